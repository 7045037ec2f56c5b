/*
 * Gathers error records into a map of named report fields, saves the map to disk and posts it to
 * the service. Records come from the collector, through the loop in run or a last forceSave, or
 * from addMessage; loadRaportFile replaces the fields with those of a saved file. sendErrorRaport
 * passes a masked copy to the network manager by signal, and finishedSending parses the answer,
 * clears the files of a report that was taken and signals the outcome. One mutex guards the
 * fields, the logger note and the running flag.
 */
#include "system/errraportmanager.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/errorraportlog.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"
#include "system/system.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writers and reader must use the same version, as it fixes the byte layout of the saved map.
constexpr int STREAM_VERSION = QDataStream::Qt_4_6; // 12
// The program log is read from its end only: the note needs its newest lines.
constexpr qint64 LOG_TAIL_BYTES = 256 * 1024;
// Counts the empty end marker too, so the note holds at most 79 lines of the log itself.
constexpr int LOG_NOTE_LINES = 80;

QByteArray number(int value)
{
    return QByteArray::number(value);
}

} // namespace

ErrRaportManager::ErrRaportManager(ErrorRaportLog* collector, QObject* parent)
    : Task(QCoreApplication::translate("Application", "Error reports manager"), QString(), -1, parent),
      collector(collector), programVersion(System::getInstance()->getZokVersion())
{
    setType(-1);
    // Registered by name so that signals can carry these types across threads in queued
    // connections.
    qRegisterMetaType<ErrRaportManager::SendingResulteportStatus>("ErrRaportManager::SendingResulteportStatus");
    qRegisterMetaType<QHash<QString, QByteArray>>("QHash<QString,QByteArray>");
    networkManager = new NetworkManager(this);
    connect(
        this, &ErrRaportManager::signalSendPost, networkManager,
        QOverload<const QString&, const QHash<QString, QByteArray>&, const QString&>::of(&NetworkManager::sendPost));
    connect(networkManager, &NetworkManager::downloadCompleted, this, &ErrRaportManager::finishedSending);
}

ErrRaportManager::~ErrRaportManager()
{
    // run uses this object's members: stop it before they go.
    forceFinish();
    // forceFinish merely clears a flag; the members may go once run has seen it and returned.
    wait();
}

// ------------------------------------------------------------------------------------ report fields

void ErrRaportManager::addMessage(EMessage message)
{
    serializeReports({message});
}

void ErrRaportManager::serializeReports(const QList<EMessage>& records)
{
    QMutexLocker lock(&mutex);
    serializeReportsLocked(records);
}

// Expects the caller to hold the mutex, so that forceSave and run can do more under the same lock.
// An empty list leaves the fields alone: an idle round of run does not wipe the report gathered
// before.
void ErrRaportManager::serializeReportsLocked(const QList<EMessage>& records)
{
    if (records.isEmpty())
        return;
    reportData.insert(QStringLiteral("userid"), QByteArray()); // no client identifier is collected
    reportData.insert(QStringLiteral("verUpdater"), number(updaterVersion));
    reportData.insert(QStringLiteral("verZOK2"), number(programVersion));
    reportData.insert(QStringLiteral("verLibrary"), number(System::getInstance()->getTopLibraryVersion()));
    reportData.insert(QStringLiteral("sysInfo"), QByteArrayLiteral("WIN64"));
    // The comment is emptied with each new batch of records, so appendUserComment has to come
    // after the last serialization.
    reportData.insert(QStringLiteral("userMSG"), QByteArray());

    QString text;
    if (records.size() > 1)
        text = QStringLiteral("#UWAGA: raport zawiera kilka błedow (level, typ, subcode oraz numer lini dotycza "
                              "ostatniego z tych błedow)!!!\r");
    int level = 0;
    int line = 0;
    QString file;
    QString function;
    int type = -1;
    int subcode = -1;
    QString callStack;
    // Messages add up, while the single-valued fields keep what the last record set. Type, subcode
    // and call stack change only with a record that carries an exception: if the first of two
    // records has one and the second has not, the line is the second's and the type the first's.
    for (const EMessage& record : records) {
        text += record.getMessage() + QLatin1Char('\n');
        level = record.getType();
        line = record.getLineNumber();
        file = record.getFileName();
        function = record.getMethodName();
        if (const BaseException* exception = record.getBaseException()) {
            type = exception->getType();
            subcode = exception->getSubcode();
            callStack = exception->getCallStack();
        }
    }
    reportData.insert(QStringLiteral("exceptionLevel"), number(level));
    reportData.insert(QStringLiteral("exceptionType"), number(type));
    reportData.insert(QStringLiteral("exceptionSubcode"), number(subcode));
    reportData.insert(QStringLiteral("exceptionFileName"), file.toUtf8());
    reportData.insert(QStringLiteral("exceptionLine"), number(line));
    reportData.insert(QStringLiteral("exceptionFuncName"), function.toUtf8());
    reportData.insert(QStringLiteral("exceptionMsg"), text.toUtf8());
    // Overwrites a dump path set earlier, so appendMinidump has to follow the serialization.
    reportData.insert(QStringLiteral("backTrace"), callStack.toUtf8());
}

void ErrRaportManager::appendMinidump(const QString& path)
{
    QMutexLocker lock(&mutex);
    // The field holds the path, not the dump; the file is read when the report is shown or sent.
    reportData.insert(QStringLiteral("backTrace"), path.toUtf8());
}

void ErrRaportManager::appendUserComment(const QString& comment)
{
    QMutexLocker lock(&mutex);
    reportData.insert(QStringLiteral("userMSG"), comment.toUtf8());
}

ErrRaportManager::ReportData ErrRaportManager::getReportData() const
{
    // The copy is made under the lock, so callers can go through it while run keeps changing the
    // fields.
    QMutexLocker lock(&mutex);
    return reportData;
}

namespace {

/// The dump file that goes with the report, with private data replaced; empty when none goes.
QByteArray sentDumpText(const QString& sendable)
{
    if (sendable.isEmpty())
        return QByteArray();
    QFile file(sendable);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // A dump longer than the limit is cut there, before masking. The path is expected to have
    // passed sendableBackTrace.
    return ErrRaportManager::hidePrivateData(file.read(ErrRaportManager::MAX_REPORT_FILE_SIZE));
}

const char* const USER_COMMENT_FIELD = "userMSG";

} // namespace

QByteArray ErrRaportManager::hidePrivateData(const QByteArray& text)
{
    QString result = QString::fromUtf8(text);
    // A name character on either side means a longer name that merely starts or ends the same way.
    static const QString nameCharacter = QStringLiteral("[\\w.-]");
    // The two differ when the home folder is reached through a link, and a text may hold either
    // form.
    QStringList homes{QDir::homePath(), QDir(QDir::homePath()).canonicalPath()};
    // Longest first, since one path may lie inside the other: with /home/ann and /data/home/ann,
    // replacing the short one first would turn the long one into /data~.
    std::sort(homes.begin(), homes.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& home : homes) {
        if (home.size() < 2)
            continue; // "/" or nothing: no folder of the user's own
        // Escaping makes a dot in the path match just a dot. With home /home/ann, /home/ann/x
        // becomes ~/x, while /home/anna/x stays as it is.
        result.replace(QRegularExpression(QRegularExpression::escape(home) + QStringLiteral("(?!") + nameCharacter +
                                          QLatin1Char(')')),
                       QStringLiteral("~"));
    }
    const QString user = System::getUserName();
    // Runs after the home folders, whose paths would no longer match once the name inside them was
    // replaced. One-letter names are skipped because they would hit unrelated text. For ann,
    // "ann:" is replaced and "joann" is not.
    if (user.size() >= 2 && user != QLatin1String("unknown"))
        result.replace(QRegularExpression(QStringLiteral("(?<!") + nameCharacter + QLatin1Char(')') +
                                          QRegularExpression::escape(user) + QStringLiteral("(?!") + nameCharacter +
                                          QLatin1Char(')')),
                       QStringLiteral("<user>"));
    return result.toUtf8();
}

ErrRaportManager::ReportData ErrRaportManager::getSentData() const
{
    ReportData data = getReportData();
    // Field names stay as they are, and the user's comment goes out as typed; the other values are
    // masked.
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != QLatin1String(USER_COMMENT_FIELD))
            it.value() = hidePrivateData(it.value());
    return data;
}

QString ErrRaportManager::getSentContents() const
{
    const ReportData data = getSentData();
    QString text;
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        text += it.key() + QLatin1Char('=') + QString::fromUtf8(it.value()) + QLatin1Char('\n');
    // The path comes from the unmasked fields: in the masked ones the home folder reads ~ and the
    // file would not be found.
    const QByteArray dump =
        sentDumpText(sendableBackTrace(QString::fromUtf8(getReportData().value(QStringLiteral("backTrace")))));
    if (!dump.isEmpty())
        text += QStringLiteral("\n[backTrace file]\n") + QString::fromUtf8(dump);
    return text;
}

QString ErrRaportManager::getLoggerNote() const
{
    QMutexLocker lock(&mutex);
    return loggerNote;
}

// ------------------------------------------------------------------------------------ report files

QString ErrRaportManager::getTemporaryName()
{
    // Opening creates the file under a unique name in place of XXXXXX. Without auto-removal it
    // stays after this function and keeps the name taken until the report is written into it.
    QTemporaryFile file(
        QDir(System::getTempPath()).absoluteFilePath(QLatin1String(FILE_PREFIX) + QStringLiteral("XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open())
        return QDir(System::getTempPath()).absoluteFilePath(QLatin1String(FILE_PREFIX) + QStringLiteral("unsaved"));
    return file.fileName();
}

QString ErrRaportManager::forceSave()
{
    QMutexLocker lock(&mutex);
    // Stays 1 until the file is closed, beyond the time the lock is held.
    busy.store(1);
    const QString name = getTemporaryName();
    // Fetches what the collector still holds, so the saved report does not have to wait for the
    // next round of run.
    if (collector)
        serializeReportsLocked(collector->takeRaports());
    const ReportData data = reportData;
    lock.unlock();
    // Written outside the lock from a copy: the file is the same either way.
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Nie można otworzyć pliku do zapisu raportu błędów";
    } else {
        QDataStream stream(&file);
        stream.setVersion(STREAM_VERSION);
        // The map is written as a count followed by key and value pairs, the layout loadRaportFile
        // takes apart by hand.
        stream << data;
        file.close();
    }
    busy.store(0);
    // Returned even when the file could not be opened for writing, so the name alone does not
    // prove that a report was saved.
    return name;
}

// Saves the fields as they stand; unlike forceSave it does not fetch waiting records from the
// collector.
void ErrRaportManager::createReportFile(const QString& path)
{
    const ReportData data = getReportData();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Nie można otworzyć pliku do zapisu raportu błędów";
        return;
    }
    QDataStream stream(&file);
    stream.setVersion(STREAM_VERSION);
    stream << data;
}

bool ErrRaportManager::loadRaportFile(const QString& path)
{
    QFile file(path);
    // A file that is missing or cannot be opened leaves the current fields untouched, whereas a
    // damaged one empties them further down.
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Nie można otworzyć pliku z raportem błędu";
        return false;
    }
    ReportData loaded;
    bool ok = file.size() <= MAX_REPORT_FILE_SIZE;
    if (ok) {
        // One byte more than allowed is asked for, so a file that grew after the size check is
        // still noticed.
        const QByteArray bytes = file.read(MAX_REPORT_FILE_SIZE + 1);
        ok = bytes.size() <= MAX_REPORT_FILE_SIZE;
        QDataStream stream(bytes);
        stream.setVersion(STREAM_VERSION);
        qint32 count = -1;
        stream >> count;
        // The count is checked before any pair is read. A stored count beyond the signed range
        // arrives as a negative number and is refused too.
        ok = ok && stream.status() == QDataStream::Ok && count >= 0 && count <= MAX_REPORT_FIELDS;
        for (qint32 i = 0; ok && i < count; ++i) {
            QString key;
            QByteArray value;
            // With a count of 3 and two pairs in the file, the third read runs past the end, the
            // status changes and the loop stops.
            stream >> key >> value;
            ok = stream.status() == QDataStream::Ok;
            if (ok)
                loaded.insert(key, value);
        }
        // Bytes left over after the last pair mean that the count and the content disagree, so the
        // file is refused.
        ok = ok && stream.atEnd();
    }
    file.close();
    if (!ok) {
        qDebug() << "Uszkodzony plik z raportem błędu:" << path;
        loaded.clear();
    }
    {
        QMutexLocker lock(&mutex);
        reportData = loaded;
    }
    if (!ok)
        return false;

    // The dump is a text file of its own that travels with the report unchanged; there is no
    // stack-walk tool to run over it.
    ZOK_LOG(EMessage::INFO, QStringLiteral("Exception message: "));
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        ZOK_LOG(EMessage::INFO, it.key() + QStringLiteral(" = ") + QString::fromUtf8(it.value()));
    return true;
}

void ErrRaportManager::clearReportFiles()
{
    QDir dir(System::getTempPath());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // Both dumps and saved reports go, whichever run of the program wrote them.
        if (!name.endsWith(QLatin1String(".dmp")) && !name.startsWith(QLatin1String(FILE_PREFIX)))
            continue;
        // A running error-report program holds its files with an exclusive lock: those stay. The lock
        // is kept while the file is removed, so the program cannot take it in between.
        const QByteArray path = QFile::encodeName(dir.absoluteFilePath(name));
        // O_NONBLOCK keeps a pipe with a matching name from blocking the open, and O_NOFOLLOW
        // makes a link fail with ELOOP, which is handled below.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ELOOP)
                dir.remove(name); // a link in the private folder: remove the link, never its target
            continue;
        }
        int locked;
        do {
            // Does not wait: a file locked elsewhere fails at once and is left in place, while a
            // call interrupted by a signal is repeated.
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked == 0)
            dir.remove(name);
        ::close(fd);
    }
}

// ------------------------------------------------------------------------------------ logger note

void ErrRaportManager::createLoggerNote()
{
    QString note;
    bool haveNote = false;
    QFile file(QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log")));
    if (file.open(QIODevice::ReadOnly)) {
        const qint64 size = file.size();
        // For a log of 300 KiB reading starts at 300 - 256 = 44 KiB, most likely in the middle of
        // a line.
        const bool partial = size > LOG_TAIL_BYTES;
        if (partial)
            file.seek(size - LOG_TAIL_BYTES);
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        QStringList lines;
        if (partial)
            stream.readLine(); // a line cut by the seek
        while (!stream.atEnd())
            lines.append(stream.readLine());
        lines.append(QString()); // the end marker, taken first below
        note = QStringLiteral("Logger:");
        // Walks backwards, so the newest line comes first in the note, after the empty end marker.
        for (int i = lines.size() - 1, taken = 0; i >= 0 && taken < LOG_NOTE_LINES; --i, ++taken)
            note += QLatin1Char('\n') + lines.at(i);
        haveNote = true;
    }
    // The log and the system information are gathered before the lock is taken, so other threads
    // do not wait for them.
    const QString systemInfo = System::getSystemInfo();
    QMutexLocker lock(&mutex);
    if (haveNote)
        loggerNote = note;
    // Without a readable log the information is added to whatever note was there before.
    loggerNote += systemInfo;
}

void ErrRaportManager::appenLoggerNote()
{
    QMutexLocker lock(&mutex);
    const QString old = QString::fromUtf8(reportData.value(QStringLiteral("exceptionMsg")));
    // Needs createLoggerNote to have run, and has to follow the serialization, which rewrites this
    // field. The two-argument arg fills both places in one pass, so a %2 inside the old message is
    // left as text.
    reportData.insert(QStringLiteral("exceptionMsg"), QStringLiteral("%1\n%2").arg(old, loggerNote).toUtf8());
}

// ------------------------------------------------------------------------------------ collector task

void ErrRaportManager::forceFinish()
{
    QMutexLocker lock(&mutex);
    // A request, not a stop: run notices it at its next check, normally after a slice of about 100
    // ms.
    running = false;
}

void ErrRaportManager::run()
{
    {
        QMutexLocker lock(&mutex);
        running = true;
    }
    if (!collector)
        return;
    runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void ErrRaportManager::run()"), [this] {
        for (;;) {
            {
                QMutexLocker lock(&mutex);
                if (!running)
                    return;
            }
            // Ten slices of 100 ms make about one second between rounds and still let a stop
            // request through quickly.
            for (int slice = 0; slice < 10; ++slice) {
                msleep(100);
                QMutexLocker lock(&mutex);
                if (!running)
                    break;
            }
            const QList<EMessage> records = collector->takeRaports();
            {
                QMutexLocker lock(&mutex);
                busy.store(1);
                serializeReportsLocked(records);
                busy.store(0);
            }
            // Looked at after the round, so the records just taken are in the fields before the
            // task ends.
            if (collector->getStopFlag())
                return;
        }
    });
}

// ------------------------------------------------------------------------------------ sending

QString ErrRaportManager::sendableBackTrace(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    // Links and ".." are resolved first, so the checks below look at the real file; a missing file
    // gives an empty path.
    const QString canonical = info.canonicalFilePath();
    const QString folder = QDir(System::getTempPath()).canonicalPath();
    struct stat st = {};
    const bool regular =
        !canonical.isEmpty() && ::stat(QFile::encodeName(canonical).constData(), &st) == 0 && S_ISREG(st.st_mode);
    const QFileInfo target(canonical);
    // The path may come from a loaded report file, so it must not name just any file. The parent
    // has to be the folder itself: for /tmp, /tmp/a.dmp passes and /tmp/x/a.dmp does not. A
    // refused dump is logged and the report goes without it.
    if (regular && !folder.isEmpty() && target.absolutePath() == folder &&
        target.fileName().endsWith(QLatin1String(".dmp")))
        return canonical;
    ZOK_LOG(EMessage::WARN,
            QStringLiteral("Back trace not sent: %1 is not a dump file of the temporary folder").arg(path));
    return QString();
}

void ErrRaportManager::sendErrorRaport()
{
    const ReportData data = getReportData();
    // With no fields nothing is posted, and signalFinishedSending does not follow either.
    if (data.isEmpty())
        return;
    // What goes is what the dialog shows: the fields and the dump with the private data replaced.
    const ReportData sent = getSentData();
    QHash<QString, QByteArray> values;
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        values.insert(it.key(), it.value());
    // Taken from the unmasked fields, as the masked path may no longer lead to the file.
    const QString backTrace = sendableBackTrace(QString::fromUtf8(data.value(QStringLiteral("backTrace"))));
    QString attached;
    if (!backTrace.isEmpty()) {
        // A copy outside the names of report files and dumps, so that it is no report of its own.
        sentBackTrace = std::make_unique<QTemporaryFile>(
            QDir(System::getTempPath()).absoluteFilePath(QStringLiteral("sent-backtrace-XXXXXX")));
        // Flushed because the copy is handed on by name and read from disk. The member keeps the
        // temporary file after this method returns, as the upload may still need it.
        if (sentBackTrace->open() && sentBackTrace->write(sentDumpText(backTrace)) >= 0 && sentBackTrace->flush())
            attached = sentBackTrace->fileName();
        else
            ZOK_LOG(EMessage::WARN, QStringLiteral("Back trace not sent: its copy could not be written"));
    }
    emit signalSendPost(ServiceAddress::resolve(QLatin1String(REPORT_PATH)).toString(QUrl::FullyEncoded), values,
                        attached);
}

ErrRaportManager::SendingResulteportStatus ErrRaportManager::parseReply(const QByteArray& body, int* reportId,
                                                                        int* revision)
{
    QHash<QString, QString> fields;
    const QStringList lines = QString::fromUtf8(body).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (!line.contains(QLatin1Char('=')))
            continue;
        const QStringList parts = line.split(QLatin1Char('='));
        // Lower case on both sides makes "Status = OK" match the comparisons below; a key that
        // comes twice keeps its last value.
        fields.insert(parts.at(0).trimmed().toLower(), parts.at(1).trimmed().toLower());
    }
    const auto numberOf = [&fields](const char* key) {
        const QString name = QLatin1String(key);
        // A missing key gives -1, while a value that is not a number gives 0 from toInt.
        return fields.contains(name) ? fields.value(name).toInt() : -1;
    };
    SendingResulteportStatus status = NOT_ACCEPTED;
    int id = -1;
    int rev = -1;
    // Without status=ok the result stays NOT_ACCEPTED with both numbers -1. With status=ok,
    // report_id=12, already_fixed=true and fixed_in_rev=40 it is ALREADY_FIXED, 12 and 40; fixed
    // is tested before rejected and wins if both are true.
    if (fields.value(QStringLiteral("status")) == QLatin1String("ok")) {
        id = numberOf("report_id");
        if (fields.value(QStringLiteral("already_fixed")) == QLatin1String("true")) {
            status = ALREADY_FIXED;
            rev = numberOf("fixed_in_rev");
        } else {
            status = fields.value(QStringLiteral("already_rejected")) == QLatin1String("true") ? ALREADY_REJECTED
                                                                                               : NEW_REPORT;
        }
    }
    if (reportId)
        *reportId = id;
    if (revision)
        *revision = rev;
    return status;
}

void ErrRaportManager::finishedSending(QNetworkReply* reply)
{
    // A null reply gives an empty body, which parseReply turns into NOT_ACCEPTED.
    const QByteArray body = reply ? reply->readAll() : QByteArray();
    const bool delivered = reply && reply->error() == QNetworkReply::NoError;
    // Deleted later rather than here, because this slot may be running inside a signal that
    // concerns the reply.
    if (reply)
        reply->deleteLater();
    int reportId = -1;
    int revision = -1;
    const SendingResulteportStatus status = parseReply(body, &reportId, &revision);
    // A report the service did not take stays on disk for a later attempt.
    if (status != NOT_ACCEPTED && delivered)
        clearReportFiles();
    // Sent for failures as well, and after the files are cleared, so a listener finds the folder
    // in its final state.
    emit signalFinishedSending(status, reportId, revision);
}
