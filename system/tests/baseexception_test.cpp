/*
 * Pins down how an exception joins level, type and subcode into one code, when building one writes
 * a dump file, and what a log record keeps of it. The dump tests count the *.dmp files in the
 * program's temp folder, which is state they share, so those that count from zero first assert
 * that it is empty. A dump belongs to a failure site, made up of code and place, and repeated
 * failures at one site share a dump for a limited time. Some tests call the dump writer directly
 * and pass the clock value, so no test has to wait for that time to run out.
 */
#include "system/debug/dumpwriter.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

BaseException make(int level, int type, int subcode, const QString& message = QStringLiteral("m"))
{
    return BaseException(level, type, subcode, message, 12, QStringLiteral("loader"), QStringLiteral("f"));
}

// Lists the folder afresh at each call, so a count taken after a step includes what that step
// wrote.
QStringList dumps()
{
    return QDir(System::getTempPath()).entryList({QStringLiteral("*.dmp")}, QDir::Files);
}

} // namespace

// The level sits in the top two bits and the subcode in the low 24, with the type between them.
// The parts are not cut to their fields: type 0x02000000 with subcode 0x01000000 reads back as
// type 0x03000000 and subcode 0.
TEST(BaseExceptionCode, levelTypeAndSubcodeAreJoinedWithoutMasking)
{
    struct Case
    {
        int level, type, subcode;
        int code, expectedLevel, expectedType, expectedSubcode;
        const char* levelStr;
    };
    // The code is a signed int, so the error and critical levels make it negative: 0x80000000,
    // 0x08000000 and 2 give 0x88000002, which is -2013265918.
    const Case cases[] = {
        {BaseException::LEVEL_ERROR, 0x08000000, 2, -2013265918, BaseException::LEVEL_ERROR, 0x08000000, 2, "Error"},
        {BaseException::LEVEL_WARNING, 0x01000000, 1, 0x41000001, 0x40000000, 0x01000000, 1, "Warning"},
        {BaseException::LEVEL_CRITICAL, 0x0C000000, 0, static_cast<int>(0xCC000000u), BaseException::LEVEL_CRITICAL,
         0x0C000000, 0, "Critical"},
        {0, 0x02000000, 7, 0x02000007, 0, 0x02000000, 7, "Unknown exception level"},
        // A subcode wider than 24 bits spills into the type.
        {BaseException::LEVEL_ERROR, 0x02000000, 0x01000000, static_cast<int>(0x83000000u), BaseException::LEVEL_ERROR,
         0x03000000, 0, "Error"},
    };
    for (const Case& c : cases) {
        const BaseException e = make(c.level, c.type, c.subcode);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(e.getCode(), c.code);
        EXPECT_EQ(e.getLevel(), c.expectedLevel);
        EXPECT_EQ(e.getType(), c.expectedType);
        EXPECT_EQ(e.getSubcode(), c.expectedSubcode);
        EXPECT_EQ(e.getLevelStr(), QString::fromLatin1(c.levelStr));
    }
}

// The record has a level scale of its own: 4, 8 and 16 are the values that levelName calls WARN,
// ERR and CRIT, and an exception without a level gives 0.
TEST(BaseExceptionCode, recordLevelFollowsExceptionLevel)
{
    const std::pair<int, unsigned short> cases[] = {{0, 0},
                                                    {BaseException::LEVEL_WARNING, 4},
                                                    {BaseException::LEVEL_ERROR, 8},
                                                    {BaseException::LEVEL_CRITICAL, 16}};
    for (const auto& c : cases) {
        // The report type is used because it writes no dump, so this test leaves nothing in the
        // folder that other tests count.
        const BaseException e = make(c.first, BaseException::TYPE_REPORT, 0);
        const EMessage record(&e);
        EXPECT_EQ(record.getType(), c.second);
    }
    const BaseException unknown = make(0, BaseException::TYPE_REPORT, 0);
    EXPECT_EQ(EMessage(&unknown).getStringType(), QStringLiteral("UNKNOWN"));
}

// Two exceptions are equal when code and place agree. Code that compares them cannot tell apart
// two failures that differ only in their text.
TEST(BaseExceptionCode, equalityIgnoresMessageAndCallStack)
{
    BaseException a = make(BaseException::LEVEL_ERROR, 0x08000000, 2, QStringLiteral("first"));
    const BaseException b = make(BaseException::LEVEL_ERROR, 0x08000000, 2, QStringLiteral("second"));
    EXPECT_TRUE(a == b);
    // Changes the call stack of one side only; the comparison must not notice.
    a.generateCallStack(QStringLiteral("other"));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == make(BaseException::LEVEL_ERROR, 0x08000000, 3));
    EXPECT_FALSE(a == BaseException(BaseException::LEVEL_ERROR, 0x08000000, 2, QString(), 13, QStringLiteral("loader"),
                                    QStringLiteral("f")));
}

TEST(BaseExceptionDump, oneDumpPerConstructedExceptionAndNoneForCopies)
{
    ASSERT_TRUE(dumps().isEmpty());
    const BaseException first = make(BaseException::LEVEL_ERROR, 0x08000000, 1);
    const BaseException second = make(BaseException::LEVEL_WARNING, 0x01000000, 2);
    // Copy construction and assignment are both tried. Exceptions are copied when they travel
    // through queued signals, and a dump for each copy would multiply the files.
    BaseException copy(first);
    copy = second;
    EXPECT_EQ(dumps().size(), 2);

    // The call stack is the path of a text dump of the throwing thread.
    const QString path = first.getCallStack();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".dmp")));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(System::getTempPath()).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith(DumpWriter::HEADER));
    EXPECT_TRUE(text.contains("\npid: "));
    EXPECT_TRUE(text.contains("\ntid: "));
    EXPECT_TRUE(text.contains("\nframes:\n"));
    EXPECT_TRUE(text.contains("\nmaps:\n"));
    // The place given to the constructor is written into the dump as file and line.
    EXPECT_TRUE(text.contains("loader:12"));
}

// A damaged library of many parts refuses each part at the same place: one dump stands for all of
// them in a while, and each exception keeps that dump's path.
TEST(BaseExceptionDump, oneDumpPerFailureSiteInAWhile)
{
    // The count below is absolute, so a dump left by another test would spoil it.
    ASSERT_TRUE(dumps().isEmpty());
    QStringList paths;
    for (int i = 0; i < 1000; ++i)
        paths << make(BaseException::LEVEL_ERROR, 0x08000000, 4, QStringLiteral("part %1").arg(i)).getCallStack();
    EXPECT_EQ(dumps().size(), 1);
    // Exceptions that wrote nothing themselves still return the path of the shared dump.
    EXPECT_EQ(paths.toSet().size(), 1);
    QFile file(paths.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("part 0")); // the first failure's reason

    // Another code or another place is another site.
    make(BaseException::LEVEL_ERROR, 0x08000000, 5);
    // Building the object is what writes the dump, so an unnamed temporary is enough. Here only
    // the line differs, 13 instead of 12.
    BaseException(BaseException::LEVEL_ERROR, 0x08000000, 4, QString(), 13, QStringLiteral("loader"),
                  QStringLiteral("f"));
    EXPECT_EQ(dumps().size(), 3);
}

// The last argument is the current time in milliseconds. The window is counted from the dump at
// 1000: 59999 ms later the old path comes back, and at exactly REPEAT_WINDOW_MS a new dump is due.
TEST(DumpWriter, aSiteDumpsAgainAfterTheWindowOrWhenItsDumpIsGone)
{
    const QString folder = System::getTempPath();
    const QString first = DumpWriter::writeDumpOnce(folder, QStringLiteral("site"), QStringLiteral("r"), 1000);
    EXPECT_EQ(DumpWriter::writeDumpOnce(folder, QStringLiteral("site"), QStringLiteral("r"), 1000 + 59999), first);
    const QString later = DumpWriter::writeDumpOnce(folder, QStringLiteral("site"), QStringLiteral("r"),
                                                    1000 + DumpWriter::REPEAT_WINDOW_MS);
    EXPECT_NE(later, first);
    // The new dump gets a name of its own and does not replace the earlier one.
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(later));
    // Swept away (reports sent, old files cleared): the next failure there writes a new one.
    QFile::remove(later);
    // Only 1 ms after the previous dump, so well inside its window: the missing file alone causes
    // the new one.
    const QString again = DumpWriter::writeDumpOnce(folder, QStringLiteral("site"), QStringLiteral("r"),
                                                    1000 + DumpWriter::REPEAT_WINDOW_MS + 1);
    EXPECT_NE(again, later);
    EXPECT_TRUE(QFile::exists(again));
    // The window is kept per site, so another key gets its own dump even at a time already used.
    EXPECT_NE(DumpWriter::writeDumpOnce(folder, QStringLiteral("other"), QStringLiteral("r"), 1000), first);
}

// Even the critical level does not bring a dump when the type is TYPE_REPORT, so callers must
// expect an empty call stack.
TEST(BaseExceptionDump, reportTypeWritesNoDump)
{
    const BaseException e = make(BaseException::LEVEL_CRITICAL, BaseException::TYPE_REPORT, 0);
    EXPECT_TRUE(e.getCallStack().isEmpty());
    EXPECT_TRUE(dumps().isEmpty());
}

// A text passed in is stored and returned as it stands, even where no such file was written.
TEST(BaseExceptionDump, generateCallStackWithTextKeepsIt)
{
    BaseException e = make(0, BaseException::TYPE_REPORT, 0);
    EXPECT_EQ(e.generateCallStack(QStringLiteral("/tmp/x.dmp")), QStringLiteral("/tmp/x.dmp"));
    EXPECT_EQ(e.getCallStack(), QStringLiteral("/tmp/x.dmp"));
}

// A failed write is not signalled: the caller still gets the path that was meant, and must check
// that the file exists before reading it.
TEST(BaseExceptionDump, unwritableFolderStillGivesAPath)
{
    const QString path = DumpWriter::writeDump(QStringLiteral("/nonexistent/folder"), QStringLiteral("r"));
    EXPECT_TRUE(path.startsWith(QStringLiteral("/nonexistent/folder/")));
    EXPECT_FALSE(QFile::exists(path));
}

// The place recorded is assert_raise itself and not its caller, so the message has to say what
// went wrong.
TEST(AssertRaise, throwsAnAssertionErrorWithTheSubcode)
{
    try {
        assert_raise(5, QStringLiteral("Assertion: object is null"));
        FAIL() << "assert_raise returned";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), BaseException::TYPE_ASSERTION);
        EXPECT_EQ(e.getSubcode(), 5);
        EXPECT_EQ(e.getMessage(), QStringLiteral("Assertion: object is null"));
        EXPECT_TRUE(e.getMethodName().contains(QStringLiteral("assert_raise")));
    }
}

TEST(BaseExceptionMetaType, registeredForQueuedSignals)
{
    const BaseException e = make(0, BaseException::TYPE_REPORT, 0);
    // Looked up by name, as queued connections do, and before fromValue below, which would
    // register the type by itself and hide a missing registration.
    const int id = QMetaType::type("BaseException");
    ASSERT_NE(id, QMetaType::UnknownType);
    const QVariant v = QVariant::fromValue(e);
    EXPECT_EQ(v.value<BaseException>().getCode(), e.getCode());
}

TEST(EMessageRecord, constructorsAndPrefix)
{
    EMessage plain(QStringLiteral("hello"));
    EXPECT_EQ(plain.getType(), EMessage::INFO);
    EXPECT_EQ(plain.getLineNumber(), 0);
    // Null and empty differ for QString: a record without a place must give empty strings that are
    // not null.
    EXPECT_FALSE(plain.getFileName().isNull());
    EXPECT_TRUE(plain.getFileName().isEmpty());
    EXPECT_FALSE(plain.getMethodName().isNull());
    EXPECT_EQ(plain.getBaseException(), nullptr);

    // The prefix goes directly before the text, with no separator added.
    plain.setMessagePrefix(QStringLiteral("P"));
    EXPECT_EQ(plain.getMessage(), QStringLiteral("Phello"));

    // The index is the level. Levels are single bits, so 1, 2, 4 and 8 have names, while 0 and
    // mixed values such as 3 or 6 are unknown.
    const char* names[] = {"UNKNOWN", "DEBUG", "INFO", "UNKNOWN", "WARN", "UNKNOWN", "UNKNOWN", "UNKNOWN", "ERR"};
    for (unsigned short level = 0; level <= 8; ++level)
        EXPECT_EQ(EMessage::levelName(level), QString::fromLatin1(names[level])) << level;
    EXPECT_EQ(EMessage::levelName(16), QStringLiteral("CRIT"));
    EXPECT_EQ(EMessage::levelName(32), QStringLiteral("UNKNOWN"));
}

// A record may be formatted after the exception it was made from is gone, so it must not lean on
// the caller's object; a copy of the record must hold up as well.
TEST(EMessageRecord, recordOutlivesItsException)
{
    auto* e = new BaseException(static_cast<int>(0x80000000u), 0x04000000, 0, QStringLiteral("m"), 12,
                                QStringLiteral("loader"), QStringLiteral("f"));
    EMessage record(e);
    const EMessage copy = record;
    delete e;
    ASSERT_NE(copy.getBaseException(), nullptr);
    // The double hyphen is a separator followed by the minus sign of the code: 0x80000000 with
    // 0x04000000 is 0x84000000, or -2080374784 as a signed int.
    EXPECT_EQ(Logger::formatLine(copy, QStringLiteral("T")), QStringLiteral("[T] ERR f: m (loader:f:12--2080374784)"));
}
