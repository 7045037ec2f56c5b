/*
 * Checks the collector that gathers log records for an error report, first alone and then as an
 * output of Logger. Records enter through write() and leave in order through takeRaports(), which
 * empties the collector. Logger takes the collector's level filter, and whether there is a
 * collector at all, from the settings. The tests that change the shared Settings instance do so
 * before they build the Logger.
 */
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// Gives every record the same line, file and function, so that tests tell records apart by text
// and level alone.
EMessage record(const QString& text, unsigned short level = EMessage::ERR)
{
    return EMessage(level, 7, QStringLiteral("file.cpp"), QStringLiteral("void f()"), text);
}

} // namespace

TEST(ErrorRaportLog, takeRaportsEmptiesTheCollector)
{
    ErrorRaportLog collector(0);
    EXPECT_EQ(collector.getLogType(), LogOutput::RAPORT_LOG);
    for (const char* text : {"one", "two"}) {
        // The record is a local that dies at the end of each pass, so the collector has to keep a
        // copy and not the pointer it is given.
        EMessage m = record(QString::fromLatin1(text));
        collector.write(&m);
    }
    const QList<EMessage> first = collector.takeRaports();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].getMessage(), QStringLiteral("one"));
    EXPECT_EQ(first[1].getMessage(), QStringLiteral("two"));
    EXPECT_TRUE(collector.takeRaports().isEmpty());
}

TEST(ErrorRaportLog, keepsAcceptingRecordsAfterStop)
{
    ErrorRaportLog collector;
    EXPECT_FALSE(collector.getStopFlag());
    collector.stop();
    EXPECT_TRUE(collector.getStopFlag());
    EMessage m = record(QStringLiteral("late"));
    // stop() raises a flag and closes nothing: a record written afterwards is still there for the
    // next take.
    collector.write(&m);
    EXPECT_EQ(collector.takeRaports().size(), 1);
}

TEST(ErrorRaportLog, linesAreRefused)
{
    ErrorRaportLog collector;
    // A formatted line arrives as plain text, without the separate fields of a record, and none of
    // it is kept.
    collector.write(QStringLiteral("[time] INFO f: text"));
    EXPECT_TRUE(collector.takeRaports().isEmpty());
}

TEST(ErrorRaportLog, keptRecordOutlivesTheException)
{
    ErrorRaportLog collector;
    {
        const BaseException exception(BaseException::LEVEL_ERROR, BaseException::TYPE_REPORT, 3, QStringLiteral("gone"),
                                      12, QStringLiteral("a.cpp"), QStringLiteral("g"));
        // The message is built from the address of an exception that dies with this block, so the
        // kept record has to own what getBaseException() returns later.
        EMessage m(&exception);
        collector.write(&m);
    }
    const QList<EMessage> kept = collector.takeRaports();
    ASSERT_EQ(kept.size(), 1);
    ASSERT_NE(kept[0].getBaseException(), nullptr);
    EXPECT_EQ(kept[0].getBaseException()->getSubcode(), 3);
    EXPECT_EQ(kept[0].getBaseException()->getMessage(), QStringLiteral("gone"));
}

// The program log keeps one collector for the whole run and nothing drains it: unbounded, it grows
// with every record of a long session.
TEST(ErrorRaportLog, collectorIsBoundedKeepingTheNewestRecords)
{
    ErrorRaportLog collector;
    // With 25 records too many, numbers 0 to 24 are pushed out: the first one kept is 25 and the
    // last is MAX_RECORDS + 24.
    const int total = ErrorRaportLog::MAX_RECORDS + 25;
    for (int i = 0; i < total; ++i) {
        EMessage m = record(QString::number(i));
        collector.write(&m);
    }
    const QList<EMessage> kept = collector.takeRaports();
    ASSERT_EQ(kept.size(), ErrorRaportLog::MAX_RECORDS);
    EXPECT_EQ(kept.first().getMessage(), QString::number(total - ErrorRaportLog::MAX_RECORDS));
    EXPECT_EQ(kept.last().getMessage(), QString::number(total - 1));
}

TEST(ErrorRaportLog, recordsFromManyThreadsAreAllKept)
{
    ErrorRaportLog collector;
    constexpr int threads = 8;
    constexpr int perThread = 100;
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        // The loop variable t is captured by value because the loop goes on changing it while the
        // threads run.
        workers.emplace_back(QThread::create([&collector, t] {
            for (int i = 0; i < perThread; ++i) {
                EMessage m = record(QStringLiteral("%1/%2").arg(t).arg(i));
                collector.write(&m);
            }
        }));
        workers.back()->start();
    }
    int taken = 0;
    for (auto& worker : workers)
        worker->wait();
    // Taken after every wait(), so no write can still be under way. The 8 * 100 = 800 records must
    // fit within MAX_RECORDS, or the oldest would be dropped and the sum would fall short.
    taken += collector.takeRaports().size();
    EXPECT_EQ(taken, threads * perThread);
}

TEST(ErrorRaportLog, loggerHandsTheCollectorRecordsPrefixedWithTheTime)
{
    Logger logger(0);
    logger.addLogOutput(Logger::RAPORT, QStringLiteral("unused"));
    const auto collector = logger.getRaportLog();
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(collector->getTypeFilter(), 8); // "System/Error handle/Raporting level" by default: ERROR

    EMessage kept = record(QStringLiteral("old text"), EMessage::ERR);
    EMessage dropped = record(QStringLiteral("below the filter"), EMessage::WARN);
    // log() gets the record's address and puts the time into the record itself. The caller's kept
    // therefore changes, while dropped, stopped by the filter, keeps its text.
    logger.log(&kept);
    logger.log(&dropped);
    // The time takes 23 characters and is joined to the text without a separator.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}old text$"))
                    .match(kept.getMessage())
                    .hasMatch())
        << kept.getMessage().toStdString();
    EXPECT_EQ(dropped.getMessage(), QStringLiteral("below the filter"));
    const QList<EMessage> taken = collector->takeRaports();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.first().getMessage(), kept.getMessage());

    // A second request keeps the one collector.
    logger.addLogOutput(Logger::RAPORT, QStringLiteral("unused"));
    EXPECT_EQ(logger.getRaportLog(), collector);
    EXPECT_EQ(logger.getOutputs().size(), 1u);
}

TEST(ErrorRaportLog, collectorFilterComesFromTheReportingLevel)
{
    Settings* settings = Settings::getInstance();
    SelectionList level =
        settings->getValue(QStringLiteral("System/Error handle/Raporting level")).value<SelectionList>();
    // value() returned a copy, so the changed list has to be stored back before the Logger can see
    // level 16.
    level.setCurrent(16);
    settings->setValue(QStringLiteral("System/Error handle/Raporting level"), QVariant::fromValue(level));
    Logger logger(0);
    logger.addLogOutput(Logger::RAPORT, QString());
    ASSERT_NE(logger.getRaportLog(), nullptr);
    EXPECT_EQ(logger.getRaportLog()->getTypeFilter(), 16);
}

TEST(ErrorRaportLog, switchedOffReportsAddNoCollectorEvenLater)
{
    Settings* settings = Settings::getInstance();
    settings->setValue(QStringLiteral("System/Error handle/Turn off"), true);
    Logger logger(0);
    logger.addLogOutput(Logger::RAPORT, QString());
    EXPECT_EQ(logger.getRaportLog(), nullptr);
    // The kind is noted as requested although no output was made. Asking again with reports
    // switched on still adds none, so the setting counts at the first request.
    EXPECT_TRUE(logger.getKinds() & Logger::RAPORT);

    settings->setValue(QStringLiteral("System/Error handle/Turn off"), false);
    logger.addLogOutput(Logger::RAPORT, QString());
    EXPECT_EQ(logger.getRaportLog(), nullptr);
    EXPECT_TRUE(logger.getOutputs().empty());
}
