/*
 * Checks the program log, from the text of one line up to eight threads writing at once. Tests
 * that write records build an EMessage, usually with record(), hand it to a Logger and read back
 * what reached the file: readLog() gives the whole file, FileLog::getFileLogContains() the current
 * run. The default log file in the user data folder is shared state, so what a test finds there
 * depends on what was written before. Where the closing line or the exact content matters, the
 * output is destroyed before the file is read.
 */
#include "system/exceptions/baseexception.h"
#include "system/logger/consolelog.h"
#include "system/logger/emessage.h"
#include "system/logger/filelog.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

namespace {

QString logPath(const QString& name = QStringLiteral("logger.log"))
{
    return QDir(System::getUserAppDataPath()).absoluteFilePath(name);
}

// A file that can't be opened gives an empty array, just like an empty file, so a caller that
// checks for absent text also needs a check for text that must be there.
QByteArray readLog(const QString& name = QStringLiteral("logger.log"))
{
    QFile f(logPath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT macros need a void function, and a failure ends this helper, not the test that called
// it.
void writeFileOfSize(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray chunk(1 << 20, 'x');
    qint64 left = size;
    while (left > 0) {
        // The last piece may be shorter than the 1 MiB chunk: for 8 MiB + 1 the loop writes eight
        // full chunks and then one byte.
        const qint64 n = qMin<qint64>(left, chunk.size());
        ASSERT_EQ(f.write(chunk.constData(), n), n);
        left -= n;
    }
}

// The 7 and "file.cpp" don't show up in the formatted line of such a record. Expected texts
// therefore need only the level, "fn" and the message.
EMessage record(unsigned short level, const QString& text)
{
    return EMessage(level, 7, QStringLiteral("file.cpp"), QStringLiteral("fn"), text);
}

} // namespace

TEST(LoggerFormat, lineReadsTimeLevelFunctionAndMessage)
{
    // The %1 must come out untouched: the message is data and may not be taken as a pattern for
    // QString::arg().
    EXPECT_EQ(Logger::formatLine(record(EMessage::WARN, QStringLiteral("careful %1")), QStringLiteral("TIME")),
              QStringLiteral("[TIME] WARN fn: careful %1"));

    const BaseException e(static_cast<int>(0x80000000u), 0x04000000, 0, QStringLiteral("m"), 12,
                          QStringLiteral("loader"), QStringLiteral("f"));
    EXPECT_EQ(Logger::formatLine(EMessage(&e), QStringLiteral("2017/05/06 10:11:12.345")),
              QStringLiteral("[2017/05/06 10:11:12.345] ERR f: m (loader:f:12--2080374784)"));

    // The current time can't be predicted, so only its shape is checked, with three digits for the
    // milliseconds.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                    .match(Logger::currentTimeText())
                    .hasMatch());
}

namespace {

// Puts the process in a time zone for the life of the object.
class ScopedTimeZone
{
public:
    // qgetenv() returns an empty array both for an unset and for an empty variable, so hadZone
    // keeps the two apart for the destructor. Both are read before TZ is overwritten.
    explicit ScopedTimeZone(const QByteArray& zone) : previous(qgetenv("TZ")), hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it has already read; tzset() makes it read TZ again.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (hadZone)
            qputenv("TZ", previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray previous;
    bool hadZone;
};

} // namespace

// One millisecond separates the neighbours at each clock change. In March 01:59:59.999 is followed
// by 03:00:00.000, and in October 02:59:59.999 is followed by 02:00:00.000, so a cached offset or
// hour gives a wrong text. The 2040 moment is 2214131696 seconds, beyond a signed 32-bit time. The
// last case repeats the first, to show that going back in time works too.
TEST(LoggerTimeText, localTimeAcrossDaylightSavingAndDateChanges)
{
    // Central European rules, spelled out so that the test needs no time-zone database.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case
    {
        qint64 msecs;
        const char* text;
    };
    // In this order on purpose: neighbouring moments in one second, then the next second.
    const Case cases[] = {{1616893199000, "2021/03/28 01:59:59.000"},
                          {1616893199999, "2021/03/28 01:59:59.999"},
                          {1616893200000, "2021/03/28 03:00:00.000"},
                          {1635641999999, "2021/10/31 02:59:59.999"},
                          {1635642000000, "2021/10/31 02:00:00.000"},
                          {951868799500, "2000/03/01 00:59:59.500"},
                          {946681199999, "1999/12/31 23:59:59.999"},
                          {2214131696007, "2040/02/29 13:34:56.007"},
                          {0, "1970/01/01 01:00:00.000"},
                          {1616893199000, "2021/03/28 01:59:59.000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Logger::timeText(c.msecs), QLatin1String(c.text)) << c.msecs;
        // The text the logger has always written.
        EXPECT_EQ(Logger::timeText(c.msecs),
                  QDateTime::fromMSecsSinceEpoch(c.msecs).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss.zzz")))
            << c.msecs;
    }
}

// RAPORT creates no output here but still stays in getKinds(), so the kinds and the list of
// outputs can differ. With both kinds asked for, the file output comes before the console.
TEST(LoggerOutputs, constructionAndRemovalByKind)
{
    struct Case
    {
        quint8 kinds;
        std::vector<LogOutput::LOG_TYPE> types;
    };
    const Case cases[] = {{0, {}},
                          {Logger::FILE, {LogOutput::FILE_LOG}},
                          {Logger::CONSOLE, {LogOutput::CONSOLE_LOG}},
                          {Logger::FILE | Logger::CONSOLE, {LogOutput::FILE_LOG, LogOutput::CONSOLE_LOG}},
                          {Logger::RAPORT, {}}};
    for (const Case& c : cases) {
        Logger logger(c.kinds);
        std::vector<LogOutput::LOG_TYPE> types;
        for (const auto& o : logger.getOutputs())
            types.push_back(o->getLogType());
        EXPECT_EQ(types, c.types) << int(c.kinds);
        EXPECT_EQ(logger.getKinds(), c.kinds);
    }

    Logger console(Logger::CONSOLE);
    console.removeLogOutput(Logger::FILE); // no file output: nothing changes
    ASSERT_EQ(console.getOutputs().size(), 1u);
    // The console output already exists and isn't added again; only the file output is appended,
    // at index 1. The name is given without its extension, and ".log" is added to it.
    console.addLogOutput(Logger::FILE | Logger::CONSOLE, QStringLiteral("extra"));
    const auto outputs = console.getOutputs();
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[1]->getLogType(), LogOutput::FILE_LOG);
    EXPECT_EQ(static_cast<FileLog*>(outputs[1].get())->getFileName(), QStringLiteral("extra.log"));
    console.removeLogOutput(Logger::CONSOLE);
    ASSERT_EQ(console.getOutputs().size(), 1u);
    EXPECT_EQ(console.getKinds(), Logger::FILE);
}

// With filter 8 the file drops the WARN record and keeps the ERR one, while filter 1 lets both
// through to the console.
TEST(LoggerOutputs, filtersDecidePerOutput)
{
    Logger logger(Logger::FILE | Logger::CONSOLE);
    logger.setLogTypeFilter(Logger::FILE, 8);
    logger.setLogTypeFilter(Logger::CONSOLE, 1);

    // The capture starts before the first record because the console's opening line is expected in
    // it as well.
    testing::internal::CaptureStdout();
    logger.log(record(EMessage::WARN, QStringLiteral("only-console")));
    logger.log(record(EMessage::ERR, QStringLiteral("both")));
    const std::string console = testing::internal::GetCapturedStdout();

    // The logger is still alive here, so a record has to be in the file as soon as log() returns,
    // not only after closing.
    const QByteArray file = readLog();
    EXPECT_NE(console.find("WARN fn: only-console"), std::string::npos);
    EXPECT_NE(console.find("ERR fn: both"), std::string::npos);
    EXPECT_NE(console.find("Log console open"), std::string::npos);
    EXPECT_FALSE(file.contains("only-console"));
    EXPECT_TRUE(file.contains("ERR fn: both"));

    // A filter of 0 keeps everything, a level-0 record included.
    logger.setLogTypeFilter(static_cast<quint16>(0));
    // Level 0 has no name of its own and is printed as UNKNOWN. The expected code 268435456 is
    // 0x10000000.
    const BaseException unknown(0, BaseException::TYPE_REPORT, 0, QStringLiteral("lvl0"), 1, QStringLiteral("a"),
                                QStringLiteral("g"));
    // This capture only keeps the record off the test's own output; the captured text is dropped.
    testing::internal::CaptureStdout();
    logger.log(EMessage(&unknown));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(readLog().contains("UNKNOWN g: lvl0 (a:g:1-268435456)"));
}

TEST(FileLogSize, overEightMebibytesIsEmptiedAtOpening)
{
    struct Case
    {
        qint64 size;
        bool emptied;
    };
    // The limit itself is still allowed: a file of exactly MAX_SIZE bytes is appended to, and one
    // byte more empties it.
    for (const Case& c : {Case{FileLog::MAX_SIZE + 1, true}, Case{FileLog::MAX_SIZE, false}}) {
        writeFileOfSize(logPath(), c.size);
        {
            // The inner scope ends the output before the file is read, because its destructor
            // writes the "Log file close" line.
            FileLog output;
            ASSERT_TRUE(output.init());
            EXPECT_FALSE(output.init()); // already open
            output.write(QStringLiteral("line"));
        }
        const QByteArray content = readLog();
        const QByteArray expectedTail = "\nLog file open for program run ID = \nline\nLog file close\n";
        if (c.emptied) {
            EXPECT_EQ(content, expectedTail);
        } else {
            // The old bytes must all still be there, with just this run's lines added behind them.
            EXPECT_EQ(content.size(), c.size + expectedTail.size());
            EXPECT_TRUE(content.endsWith(expectedTail));
        }
    }
}

TEST(FileLogContents, onlyThisRunIsReturned)
{
    QFile old(logPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[old] INFO earlier run\n");
    // The old record has to be on disk before the logger opens the same file and appends to it.
    old.close();

    Logger logger(Logger::FILE);
    logger.log(record(EMessage::INFO, QStringLiteral("this run")));
    // The short old file isn't emptied at opening, so the earlier record is still in it and has to
    // be left out when reading.
    const QString contents = FileLog::getFileLogContains();
    EXPECT_TRUE(contents.startsWith(QStringLiteral("\nLog file open for program run ID = \n")));
    EXPECT_TRUE(contents.contains(QStringLiteral("INFO fn: this run")));
    EXPECT_FALSE(contents.contains(QStringLiteral("earlier run")));
}

// A failed opening is reported as text in place of the log, neither as an empty string nor as an
// exception.
TEST(FileLogContents, missingFileGivesOpenError)
{
    QFile::remove(logPath());
    EXPECT_EQ(FileLog::getFileLogContains(), QStringLiteral("Log open error"));
}

namespace {
// Writing to an unopened QIODevice makes Qt print a warning, which the handler would log, causing
// the next failed write. The limit of 100 ends such a loop, so the test fails on the count instead
// of overflowing the stack.
std::atomic<int> handlerCalls{0};
Logger* routedLogger = nullptr;
void routeToLogger(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // As the program does: the toolkit's own messages go back into the program log.
    if (++handlerCalls < 100 && routedLogger)
        routedLogger->log(EMessage(EMessage::WARN, 0, QString(), QStringLiteral("qt"), text));
}
} // namespace

TEST(FileLogFailure, unopenableFileDropsRecordsWithoutFeedingItself)
{
    // A folder where the log file should be: the file can never be opened.
    ASSERT_TRUE(QDir().mkpath(logPath(QStringLiteral("blocked.log"))));
    // Starting without outputs leaves the blocked file as the only one, so front() below is surely
    // that output.
    Logger logger(0);
    logger.addLogOutput(Logger::FILE, QStringLiteral("blocked"));
    routedLogger = &logger;
    const QtMessageHandler previous = qInstallMessageHandler(routeToLogger);
    for (int i = 0; i < 10; ++i)
        logger.log(record(EMessage::ERR, QStringLiteral("lost")));
    // The handler is taken out before the pointer is cleared and the logger goes out of scope, so
    // no late message can reach a dead logger.
    qInstallMessageHandler(previous);
    routedLogger = nullptr;
    EXPECT_EQ(handlerCalls.load(), 0);
    EXPECT_FALSE(logger.getOutputs().front()->isOpen());
}

// A line mixed from two threads fails the anchored pattern, a lost record leaves a gap in seen,
// and a doubled one raises the count above 8 * 10000 = 80000. Other records in the same log file
// would fail the pattern too, so the file must hold none.
TEST(LoggerThreads, linesFromManyThreadsStayWhole)
{
    constexpr int threads = 8;
    constexpr int perThread = 10000;
    {
        Logger logger(Logger::FILE);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // The thread number is captured by value because the loop changes t while the workers
            // run.
            workers.emplace_back([&logger, t] {
                for (int i = 0; i < perThread; ++i)
                    logger.log(record(EMessage::INFO, QStringLiteral("thread-%1-record-%2").arg(t).arg(i)));
            });
        }
        // The workers hold a reference to the logger, so they must end before the scope destroys
        // it and closes the file.
        for (auto& w : workers)
            w.join();
    }
    const QList<QByteArray> lines = readLog().split('\n');
    const QRegularExpression whole(QStringLiteral(
        "^\\[\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] INFO fn: thread-(\\d)-record-(\\d+)$"));
    std::vector<std::vector<bool>> seen(threads, std::vector<bool>(perThread, false));
    int records = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith("Log file"))
            continue;
        const auto m = whole.match(QString::fromUtf8(line));
        ASSERT_TRUE(m.hasMatch()) << line.constData();
        seen[m.captured(1).toInt()][m.captured(2).toInt()] = true;
        ++records;
    }
    EXPECT_EQ(records, threads * perThread);
    for (const auto& perT : seen)
        EXPECT_TRUE(std::all_of(perT.begin(), perT.end(), [](bool b) { return b; }));
}

TEST(ProgramLog, zokLogWritesToLoggerZero)
{
    // The macro supplies the function name itself. The checks below therefore look at the level
    // and the message separately and leave the name between them open.
    ZOK_LOG(EMessage::INFO, QStringLiteral("through the macro"));
    EXPECT_TRUE(FileLog::getFileLogContains().contains(QStringLiteral("INFO ")));
    EXPECT_TRUE(FileLog::getFileLogContains().contains(QStringLiteral(": through the macro")));
}
