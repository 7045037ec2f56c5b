/*
 * Formats each record once and passes it to the outputs whose filters accept its level. A
 * published output list is never edited: a change copies it, alters the copy and swaps the pointer
 * under the mutex. log() can therefore walk a snapshot without holding the logger's lock, while
 * each output serialises its own writes. File and console outputs are not opened when added but at
 * their first line, and are closed on removal or when the logger is destroyed.
 */
#include "system/logger/logger.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/consolelog.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/filelog.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QDateTime>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

Logger::Logger(quint8 kinds) : outputs(std::make_shared<const OutputList>()), kinds(kinds)
{
    OutputList list;
    if (kinds & FILE)
        list.push_back(std::make_shared<FileLog>(QStringLiteral("logger.log"), 0));
    if (kinds & CONSOLE)
        list.push_back(std::make_shared<ConsoleLog>(0));
    outputs = std::make_shared<const OutputList>(std::move(list));
}

// Both loggers point to the same outputs, so a filter set through one applies to the other. Adding
// or removing an output later changes only the list of the logger it is called on.
Logger::Logger(const Logger& other)
{
    QMutexLocker lock(&other.mutex);
    outputs = other.outputs;
    kinds = other.kinds;
}

Logger& Logger::operator=(const Logger& other)
{
    if (this == &other)
        return *this;
    std::shared_ptr<const OutputList> otherOutputs;
    quint8 otherKinds;
    {
        // The two mutexes are never held together; otherwise a = b in one thread and b = a in
        // another could deadlock.
        QMutexLocker lock(&other.mutex);
        otherOutputs = other.outputs;
        otherKinds = other.kinds;
    }
    QMutexLocker lock(&mutex);
    outputs = otherOutputs;
    kinds = otherKinds;
    return *this;
}

Logger::~Logger()
{
    for (const auto& output : *snapshot())
        output->deinit();
}

// The returned pointer keeps the list and its outputs alive even if another thread replaces the
// list meanwhile.
std::shared_ptr<const Logger::OutputList> Logger::snapshot() const
{
    QMutexLocker lock(&mutex);
    return outputs;
}

// The caller must hold the mutex.
void Logger::replaceOutputs(OutputList list)
{
    outputs = std::make_shared<const OutputList>(std::move(list));
}

// Takes no lock itself: the list must be the caller's own copy, or the mutex must be held.
std::shared_ptr<LogOutput> Logger::firstOfType(const OutputList& list, int type) const
{
    for (const auto& output : list) {
        if (output->getLogType() == type)
            return output;
    }
    return nullptr;
}

void Logger::addLogOutput(quint8 newKinds, const QString& name)
{
    // The settings are read, and the refusal logged, outside the lock: both may log, possibly to
    // this very logger.
    bool collectorWanted = false;
    if (newKinds & RAPORT) {
        QMutexLocker lock(&mutex);
        collectorWanted = !(kinds & RAPORT) && !firstOfType(*outputs, LogOutput::RAPORT_LOG);
    }
    std::shared_ptr<ErrorRaportLog> collector;
    bool collectorRefused = false;
    if (collectorWanted) {
        Settings* settings = Settings::getInstance();
        if (settings->getValue(QStringLiteral("System/Error handle/Turn off")).toBool()) {
            collectorRefused = true;
        } else {
            const SelectionList level =
                settings->getValue(QStringLiteral("System/Error handle/Raporting level")).value<SelectionList>();
            collector = std::make_shared<ErrorRaportLog>(static_cast<quint16>(level.getCurrent()));
        }
    }
    {
        QMutexLocker lock(&mutex);
        OutputList list = *outputs;
        // The name matters only when there is no file output yet; an existing one keeps its file.
        if ((newKinds & FILE) && !firstOfType(list, LogOutput::FILE_LOG))
            list.push_back(std::make_shared<FileLog>(name + QStringLiteral(".log"), 0));
        if ((newKinds & CONSOLE) && !firstOfType(list, LogOutput::CONSOLE_LOG))
            list.push_back(std::make_shared<ConsoleLog>(0));
        // Checked again because another thread may have added a collector while the settings were
        // being read.
        if (collector && !(kinds & RAPORT) && !firstOfType(list, LogOutput::RAPORT_LOG))
            list.push_back(collector);
        replaceOutputs(std::move(list));
        kinds |= newKinds & (FILE | CONSOLE | RAPORT);
    }
    if (collectorRefused) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Nie można utworzyć logera dla raportowania ponieważ opcja jest "
                                               "wyłączona przez użytkownika"));
    }
}

std::shared_ptr<ErrorRaportLog> Logger::getRaportLog() const
{
    QMutexLocker lock(&mutex);
    if (!(kinds & RAPORT))
        return nullptr;
    // The bit can be set without a collector, when the settings refused it; the search then gives
    // null and the cast keeps it null.
    return std::static_pointer_cast<ErrorRaportLog>(firstOfType(*outputs, LogOutput::RAPORT_LOG));
}

void Logger::removeLogOutput(quint8 oldKinds)
{
    std::vector<std::shared_ptr<LogOutput>> removed;
    {
        QMutexLocker lock(&mutex);
        OutputList list = *outputs;
        for (int type : {int(LogOutput::FILE_LOG), int(LogOutput::CONSOLE_LOG)}) {
            const quint8 bit = type == LogOutput::FILE_LOG ? FILE : CONSOLE;
            if (!(oldKinds & bit))
                continue;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if ((*it)->getLogType() == type) {
                    removed.push_back(*it);
                    list.erase(it);
                    // Erasing invalidates the iterator, so the loop must end here.
                    break;
                }
            }
        }
        replaceOutputs(std::move(list));
        // Only the file and console bits can be cleared: kinds 7 with oldKinds 5 leaves 6, so the
        // collector and its bit stay.
        kinds &= static_cast<quint8>(~(oldKinds & (FILE | CONSOLE)));
    }
    // Closed after the lock is released, so that file work does not hold up threads that are
    // logging.
    for (const auto& output : removed)
        output->deinit();
}

// The filter is a lowest level, not a bit mask: 4 lets WARN, ERR and CRIT through and stops INFO
// and DEBUG.
void Logger::setLogTypeFilter(quint8 which, quint16 filter)
{
    QMutexLocker lock(&mutex);
    const std::pair<quint8, int> map[] = {
        {FILE, LogOutput::FILE_LOG}, {CONSOLE, LogOutput::CONSOLE_LOG}, {RAPORT, LogOutput::RAPORT_LOG}};
    for (const auto& entry : map) {
        if ((which & entry.first) && (kinds & entry.first)) {
            if (auto output = firstOfType(*outputs, entry.second))
                output->setTypeFilter(filter);
        }
    }
}

void Logger::setLogTypeFilter(quint16 filter)
{
    for (const auto& output : *snapshot())
        output->setTypeFilter(filter);
}

quint8 Logger::getKinds() const
{
    QMutexLocker lock(&mutex);
    return kinds;
}

Logger::OutputList Logger::getOutputs() const
{
    return *snapshot();
}

namespace {

// "yyyy/MM/dd hh:mm:ss" of one second, as local time; the length of the text.
int formatLocalSecond(qint64 second, char* out, std::size_t size)
{
    tzset(); // follow a changed TZ, as the toolkit's local time does
    const std::time_t moment = static_cast<std::time_t>(second);
    std::tm local{};
    if (!localtime_r(&moment, &local))
        local = std::tm{}; // a moment the C library cannot convert: zeros rather than no time at all
    const int length = std::snprintf(out, size, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // snprintf returns the length the full text would have had, so a cut text is limited to what
    // the buffer really holds.
    return length < 0 ? 0 : qMin(length, static_cast<int>(size) - 1);
}

} // namespace

QString Logger::currentTimeText()
{
    return timeText(QDateTime::currentMSecsSinceEpoch());
}

QString Logger::timeText(qint64 msecsSinceEpoch)
{
    // Each thread keeps the text of the last second it formatted, so a record costs a comparison
    // and three digits, and threads share nothing.
    struct SecondText
    {
        // No millisecond count divided by 1000 can reach this value, so the first call in each
        // thread always formats.
        qint64 second = std::numeric_limits<qint64>::min();
        int length = 0;
        char text[48];
    };
    thread_local SecondText cache;

    qint64 second = msecsSinceEpoch / 1000;
    int millis = static_cast<int>(msecsSinceEpoch % 1000);
    // Division rounds toward zero, so moments before 1970 need moving down: -1 ms gives second 0
    // and millis -1, corrected to second -1 and millis 999.
    if (millis < 0) {
        millis += 1000;
        --second;
    }
    if (second != cache.second) {
        // The four bytes held back are for the dot and three digits added below. A changed time
        // zone shows up once the second changes.
        cache.length = formatLocalSecond(second, cache.text, sizeof cache.text - 4);
        cache.second = second;
    }
    char text[sizeof cache.text];
    std::memcpy(text, cache.text, static_cast<std::size_t>(cache.length));
    // Digits are padded by hand: 7 ms becomes ".007", making the usual 19 characters 23. No
    // terminator is needed, as the length is passed on.
    char* end = text + cache.length;
    *end++ = '.';
    *end++ = static_cast<char>('0' + millis / 100);
    *end++ = static_cast<char>('0' + millis / 10 % 10);
    *end++ = static_cast<char>('0' + millis % 10);
    return QString::fromLatin1(text, static_cast<int>(end - text));
}

QString Logger::formatLine(const EMessage& message, const QString& timeText)
{
    // One arg() call with all four texts replaces the markers in a single pass, so a "%1" inside a
    // message stays as it is.
    QString line = QStringLiteral("[%1] %2 %3: %4")
                       .arg(timeText, message.getStringType(), message.getMethodName(), message.getMessage());
    // Adds " (file:method:line-code)", for example " (a.cpp:load:12-5)".
    if (const BaseException* e = message.getBaseException()) {
        line += QStringLiteral(" (") + e->getFileName() + QLatin1Char(':') + e->getMethodName() + QLatin1Char(':') +
                QString::number(e->getLineNumber()) + QLatin1Char('-') + QString::number(e->getCode()) +
                QLatin1Char(')');
    }
    return line;
}

void Logger::log(EMessage* message)
{
    if (!message)
        return;
    const auto list = snapshot();
    const quint16 level = message->getType();
    bool wanted = false;
    for (const auto& output : *list)
        wanted = wanted || output->accepts(level);
    if (!wanted)
        return; // nothing to format for a record every output drops

    // Taken once, so all outputs show the same time for a record.
    const QString timeText = currentTimeText();
    const QString line = formatLine(*message, timeText);
    for (const auto& output : *list) {
        if (!output->accepts(level))
            continue;
        if (output->getLogType() == LogOutput::RAPORT_LOG) {
            // This changes the caller's record. The line was formatted earlier, so the extra time
            // text never reaches the line outputs. No separator is added between time and message.
            message->setMessagePrefix(timeText);
            output->write(message);
        } else {
            output->write(line);
        }
    }
}

// Works on its own copy, so the prefix for a collector does not show in the caller's record.
void Logger::log(EMessage message)
{
    log(&message);
}
