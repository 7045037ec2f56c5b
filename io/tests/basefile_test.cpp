/*
 * Runs BaseFile tasks against real files in temporary folders and checks what a caller can
 * observe: the return value, the status bits, the completion call and the bytes left on disk.
 * Small subclasses replace the frame steps, so a test can read plain bytes or make a chosen frame
 * fail, and Sheet supplies an object to store. Queued tasks are started, then waited for through a
 * Receiver before their results are examined; synchronous ones are checked straight away. The
 * write tests share one concern, that a failure leaves the earlier target and no sibling file
 * behind.
 */
#include "io/files/basefile.h"
#include "io/files/otherfile.h"
#include "io/files/serializable.h"

#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using zoktest::waitUntil;

// An unreadable file yields a marker text instead of empty bytes, so a comparison can tell a
// vanished file from an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The ASSERT macros return from this helper only; the calling test goes on after a failure here,
// although it is then marked as failed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Steps through the alphabet by 7, giving a, h, o, v, c and so on. As 7 and 26 share no factor,
// the letters repeat only after 26 bytes, so misplaced or lost frames show up. The result is lower
// case throughout, which lets toUpper produce content that differs in every byte.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + (i * 7) % 26);
    return bytes;
}

// Hidden entries are included so that a leftover cannot escape the check by its name.
QStringList temporaryFiles()
{
    return QDir(BaseFile::getTemporaryFilesFolder()).entryList(QDir::Files | QDir::Hidden);
}

// Everything in the folder except the names given: sibling temporaries must never be left behind.
QStringList strayFiles(const QString& folder, const QStringList& expected)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : expected)
        names.removeAll(name);
    return names;
}

// A plain reader: the file's bytes are its content, taken in small frames.
class PlainFile : public OtherFile
{
protected:
    // The return value carries the state: -1 ends the transfer, otherwise it is the number of
    // bytes delivered. A file of 12345 bytes gives twelve frames of 1000, one of 345 and then -1.
    int readStep(QByteArray* out) override
    {
        if (file.atEnd())
            return -1;
        *out = file.read(1000);
        return out->size();
    }
};

// An OtherFile whose frame steps can be watched and made to fail.
class ScriptedFile : public OtherFile
{
public:
    // 32 MiB by default, more than the bodies used here, so a device passes in one step unless a
    // test lowers it.
    int frame = 0x02000000;
    std::function<int(const QByteArray&)> onFrame; ///< returns -1 to abandon the device, 0 to write
    std::vector<QByteArray> frames;
    bool headerUpdated = false;

    int dataFrame() override { return frame; }

protected:
    int writeStep(QByteArray chunk) override
    {
        // Recorded before onFrame is asked, so a refused chunk still counts in frames. An
        // exception from onFrame leaves before OtherFile has written the chunk.
        frames.push_back(chunk);
        if (onFrame && onFrame(chunk) < 0)
            return -1;
        return OtherFile::writeStep(chunk);
    }
    // Leaves a trace that the task got as far as the header update, which a failed transfer must
    // not reach.
    void updateFileSizeInHeaderAfterWrite() override { headerUpdated = true; }
};

// Collects completions delivered through the string-based SLOT connection, which is why it needs
// Q_OBJECT and the moc include at the end. The member last shares ownership of the task: the
// task's temporary files stay until it is reset too.
class Receiver : public QObject
{
    Q_OBJECT

public:
    std::vector<int> statuses;
    std::shared_ptr<BaseFile> last;

public slots:
    void slotCompleted(std::shared_ptr<BaseFile> file)
    {
        statuses.push_back(file ? file->getStatus() : -1);
        last = file;
    }
};

// A small stored object: a name and a list of numbers, framed in one block.
class Sheet : public Serializable
{
public:
    QString name;
    QList<qint32> numbers;
    bool failWriting = false;

    void serialize(QDataStream& stream) override
    {
        write_begin(stream, 102, 101);
        stream << name << qint32(numbers.size());
        for (qint32 n : numbers)
            stream << n;
        // Throws between write_begin and write_end, with the name and numbers already streamed, so
        // the failure hits a half-written block.
        if (failWriting)
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 9, QStringLiteral("sheet refused"));
        write_end(stream);
    }

    void deserialize(QDataStream& stream, int outer) override
    {
        read_begin(stream, outer, 102);
        qint32 count = 0;
        stream >> name >> count;
        // The count comes from the file and drives the loop below, so it is checked before use;
        // each number takes 4 bytes in the stream.
        checkedCount(stream, count, 4, 1 << 20);
        // Deserializing into an object that already holds numbers must replace them, not append to
        // them.
        numbers.clear();
        for (qint32 i = 0; i < count; ++i) {
            qint32 n = 0;
            stream >> n;
            numbers.append(n);
        }
        read_end(stream);
    }
};

// The name holds a non-ASCII letter to exercise text storage. The 500 squares, 0 to 249001, take
// 2000 bytes, enough for the truncation test to cut in many places.
std::shared_ptr<Sheet> sampleSheet()
{
    auto sheet = std::make_shared<Sheet>();
    sheet->name = QStringLiteral("Pole zasilające");
    for (int i = 0; i < 500; ++i)
        sheet->numbers.append(i * i);
    return sheet;
}

// Each test gets its own folder, removed with the fixture, so strayFiles sees nothing from other
// tests.
class BaseFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

// --------------------------------------------------------------------------------------------- reading

TEST_F(BaseFileTest, readOfMissingFileFailsAtOnceWithCompletion)
{
    auto file = std::make_shared<PlainFile>();
    Receiver receiver;
    const QString missing = path(QStringLiteral("nothing.ykp"));
    EXPECT_EQ(file->read(missing, &receiver, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0), -1);
    // Emitted before read returned, not through the event loop.
    ASSERT_EQ(receiver.statuses.size(), 1u);
    EXPECT_EQ(receiver.statuses[0], BaseFile::STATUS_OPEN_FAILED);
    EXPECT_EQ(file->getStatus(), 0x10000);
    EXPECT_FALSE(file->getErrorString().isEmpty());
    // A failed set-up must also take the name off the list of files being read, or the path would
    // look busy from then on.
    EXPECT_FALSE(BaseFile::isFileToReadInWorking(missing));
}

TEST_F(BaseFileTest, secondReadOrWriteIsRefused)
{
    const QString existing = path(QStringLiteral("a.txt"));
    writeFile(existing, "abc");

    auto used = std::make_shared<PlainFile>();
    ASSERT_EQ(used->read(existing, nullptr, BaseFile::OPTION_SYNCHRONOUS), 0);
    const int status = used->getStatus();
    EXPECT_EQ(used->read(existing, nullptr, BaseFile::OPTION_SYNCHRONOUS), -1);
    // The refusal is added on top of the earlier status, so the outcome of the first run can still
    // be read from the low bits.
    EXPECT_EQ(used->getStatus(), status + 0x30000);
    EXPECT_EQ(used->write(existing, QByteArray("x"), nullptr, BaseFile::OPTION_SYNCHRONOUS), -1);
    EXPECT_EQ(contents(existing), QByteArray("abc"));

    auto failed = std::make_shared<PlainFile>();
    EXPECT_EQ(failed->read(path(QStringLiteral("missing")), nullptr, 0), -1);
    EXPECT_EQ(failed->read(existing, nullptr, 0), -1);
    // A task is used up even when its first read failed to open. The value shows that the refusal
    // is added, not or-ed: 0x10000 + 0x30000 is 0x40000, where a bitwise or would give 0x30000.
    EXPECT_EQ(failed->getStatus(), 0x10000 + 0x30000);

    // An object write refused after use serializes nothing and leaves no temporary file.
    const QStringList before = temporaryFiles();
    EXPECT_EQ(used->write(path(QStringLiteral("b")), sampleSheet(), nullptr, BaseFile::OPTION_SYNCHRONOUS), -1);
    EXPECT_EQ(temporaryFiles(), before);
}

TEST_F(BaseFileTest, queuedReadDeliversContentAndStream)
{
    const QString source = path(QStringLiteral("plan.txt"));
    const QByteArray bytes = pattern(12345);
    writeFile(source, bytes);

    auto file = std::make_shared<PlainFile>();
    Receiver receiver;
    ASSERT_EQ(file->read(source, &receiver, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0), 0);
    // The end position is already known when read returns, before completion has been reported; a
    // progress display can rely on it.
    EXPECT_EQ(file->getEnd(), bytes.size());
    ASSERT_TRUE(waitUntil([&] { return !receiver.statuses.empty(); }));
    EXPECT_EQ(receiver.statuses[0], BaseFile::STATUS_COMPLETE); // exactly 1 with a receiver
    EXPECT_EQ(file->getPos(), bytes.size());
    EXPECT_EQ(file->getData(), bytes);
    EXPECT_EQ(file->asString(), QString::fromUtf8(bytes));
    EXPECT_EQ(file->getDataSize(), bytes.size());

    // The caller owns the returned stream and must delete it.
    std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
    EXPECT_EQ(stream->version(), 12);
    EXPECT_EQ(stream->device()->pos(), 0);
    EXPECT_FALSE(BaseFile::isFileToReadInWorking(source));
}

TEST_F(BaseFileTest, synchronousReadRunsInTheCallerWithTheNameRegistered)
{
    const QString source = path(QStringLiteral("s.txt"));
    writeFile(source, "payload");
    auto file = std::make_shared<PlainFile>();
    bool called = false;
    bool registered = false;
    // The callback runs inside read, so the flags can be checked without waiting. The name is
    // still registered during the callback and is released by the time read returns.
    ASSERT_EQ(file->read(
                  source,
                  [&](std::shared_ptr<BaseFile> self) {
                      called = self == file;
                      registered = BaseFile::isFileToReadInWorking(source);
                  },
                  BaseFile::OPTION_SYNCHRONOUS),
              0);
    EXPECT_TRUE(called);
    EXPECT_TRUE(registered);
    EXPECT_FALSE(BaseFile::isFileToReadInWorking(source));
    // The running bit, 4, stays set beside the complete bit, 1, when a callback was used. Code
    // that tests for completion should mask the bit instead of comparing with 1.
    EXPECT_EQ(file->getStatus(), BaseFile::STATUS_COMPLETE | BaseFile::STATUS_RUNNING); // 5 with a callback
    EXPECT_EQ(file->getData(), QByteArray("payload"));
}

TEST_F(BaseFileTest, otherFileCannotRead)
{
    const QString source = path(QStringLiteral("s.txt"));
    writeFile(source, "payload");
    auto file = std::make_shared<OtherFile>();
    Receiver receiver;
    int errors = 0;
    QObject::connect(file.get(), &BaseFile::errorOccurred, [&] { ++errors; });
    // Setting up the read succeeds, hence 0; the failure comes from the first frame step and
    // reaches the caller as a status and a stored exception.
    ASSERT_EQ(file->read(source, &receiver, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0), 0);
    ASSERT_TRUE(waitUntil([&] { return !receiver.statuses.empty(); }));
    EXPECT_EQ(receiver.statuses[0], BaseFile::STATUS_ERROR);
    EXPECT_EQ(errors, 1);
    ASSERT_TRUE(file->getException());
    // The constant does not fit a signed int, so it is cast to the type getCode is compared in.
    EXPECT_EQ(file->getException()->getCode(), int(0x82000000u));
    EXPECT_EQ(file->getException()->getMessage(), QStringLiteral("BaseFile::readStep could not be used directly"));
}

// --------------------------------------------------------------------------------------------- writing

TEST_F(BaseFileTest, synchronousWritesTransferAndReport)
{
    const QString target = path(QStringLiteral("out.csv"));
    {
        // A receiver is never told of synchronous work.
        auto file = std::make_shared<OtherFile>();
        Receiver receiver;
        ASSERT_EQ(file->write(target, QByteArray("a;b\n"), &receiver, SLOT(slotCompleted(std::shared_ptr<BaseFile>)),
                              BaseFile::OPTION_SYNCHRONOUS),
                  0);
        // Gives a queued notification the chance to arrive; without this, the empty list would
        // prove nothing.
        QCoreApplication::processEvents();
        EXPECT_TRUE(receiver.statuses.empty());
        EXPECT_EQ(file->getStatus(), BaseFile::STATUS_COMPLETE);
        EXPECT_EQ(contents(target), QByteArray("a;b\n"));
    }
    auto file = std::make_shared<OtherFile>();
    int calls = 0;
    ASSERT_EQ(
        file->write(
            target, QByteArray("c;d\n"), [&](std::shared_ptr<BaseFile>) { ++calls; }, BaseFile::OPTION_SYNCHRONOUS),
        0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(file->getStatus(), 5);
    EXPECT_EQ(contents(target), QByteArray("c;d\n"));
    EXPECT_EQ(strayFiles(dir.path(), {QStringLiteral("out.csv")}), QStringList());
}

// With frames of 4 bytes, the ten bytes of the first device arrive as abcd, efgh and ij. The
// second device is given up at XYZ1, so 23 is never offered and nothing of that device reaches the
// target. Abandoning a device is not an error: the task completes and updates the header.
TEST_F(BaseFileTest, devicesAreWrittenInFramesAndANegativeStepAbandonsTheDevice)
{
    const QString target = path(QStringLiteral("frames.bin"));
    auto file = std::make_shared<ScriptedFile>();
    file->frame = 4;
    file->onFrame = [](const QByteArray& chunk) { return chunk.startsWith('X') ? -1 : 0; };
    // The buffers are children of the task, which therefore deletes them when it is destroyed.
    auto* first = new QBuffer(file.get());
    first->setData("abcdefghij");
    first->open(QIODevice::ReadOnly);
    auto* empty = new QBuffer(file.get());
    empty->open(QIODevice::ReadOnly);
    auto* second = new QBuffer(file.get());
    second->setData("XYZ123");
    second->open(QIODevice::ReadOnly);

    ASSERT_EQ(file->write(target, QList<QIODevice*>{first, empty, second}, nullptr, BaseFile::OPTION_SYNCHRONOUS), 0);
    ASSERT_EQ(file->frames.size(), 4u); // abcd efgh ij XYZ1; the empty device gives no call
    EXPECT_EQ(file->frames[2], QByteArray("ij"));
    EXPECT_EQ(contents(target), QByteArray("abcdefghij"));
    EXPECT_TRUE(file->getStatus() & BaseFile::STATUS_COMPLETE);
    EXPECT_TRUE(file->headerUpdated);
    // Counts the full length of the devices, 10 + 0 + 6, although the last one was abandoned.
    EXPECT_EQ(file->getDataSize(), 16);

    // A single stream cannot be made from three devices, so the call must throw. If it returned
    // instead, the stream would be deleted and the default exception would fail the message check.
    const BaseException error = [&] {
        try {
            delete file->getDataStreamToRead();
        } catch (const BaseException& e) {
            return e;
        }
        return BaseException();
    }();
    EXPECT_EQ(error.getMessage(),
              QStringLiteral("BaseFile::getDataStreamToRead() Nieprawidłowa liczba elementów QIODevice: 3"));
}

TEST_F(BaseFileTest, objectWriteAndReadBack)
{
    const QString target = path(QStringLiteral("sheet.dat"));
    auto sheet = sampleSheet();
    auto writer = std::make_shared<OtherFile>();
    Receiver written;
    QStringList announced;
    QObject::connect(writer.get(), &BaseFile::userInfo, [&](QString text, bool) { announced << text; });
    ASSERT_EQ(writer->write(target, sheet, &written, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0), 0);
    // Checked before any waiting: the announcement is made within write, and it names the target
    // without folder or extension.
    EXPECT_EQ(announced, QStringList{QStringLiteral("Writing: sheet")});
    ASSERT_TRUE(waitUntil([&] { return !written.statuses.empty(); }));
    EXPECT_EQ(written.statuses[0], BaseFile::STATUS_COMPLETE);
    EXPECT_EQ(writer->getSerializable(), sheet);

    auto reader = std::make_shared<PlainFile>();
    auto copy = std::make_shared<Sheet>();
    Receiver loaded;
    ASSERT_EQ(reader->read(target, copy, &loaded, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0), 0);
    ASSERT_TRUE(waitUntil([&] { return !loaded.statuses.empty(); }));
    std::unique_ptr<QDataStream> stream(reader->getDataStreamToRead());
    // Reading only fetches the bytes; the object given to read is handed back untouched, and the
    // caller deserializes it. The 102 is the same number serialize passes to write_begin.
    std::static_pointer_cast<Sheet>(reader->getSerializable())->deserialize(*stream, 102);
    EXPECT_EQ(copy->name, sheet->name);
    EXPECT_EQ(copy->numbers, sheet->numbers);

    // The temporary files of both tasks go with them.
    written.last.reset();
    // Receiver::last and the local pointers each hold a share of a task, so both must be released
    // before the temporary files can disappear.
    loaded.last.reset();
    writer.reset();
    reader.reset();
    EXPECT_TRUE(waitUntil([] { return temporaryFiles().isEmpty(); })) << temporaryFiles().join(' ').toStdString();
    EXPECT_EQ(strayFiles(dir.path(), {QStringLiteral("sheet.dat")}), QStringList());
}

// A plain reader cannot tell that a file was cut short, so the read itself succeeds and the damage
// surfaces in deserialize. The cuts start at 0, an empty file, and advance by 97 bytes to fall
// both between and inside fields.
TEST_F(BaseFileTest, truncatedStoredObjectIsAReadError)
{
    const QString target = path(QStringLiteral("sheet.dat"));
    auto writer = std::make_shared<OtherFile>();
    ASSERT_EQ(writer->write(target, sampleSheet(), nullptr, BaseFile::OPTION_SYNCHRONOUS), 0);
    const QByteArray whole = contents(target);
    for (int cut = 0; cut < whole.size(); cut += 97) {
        const QString part = path(QStringLiteral("part%1.dat").arg(cut));
        writeFile(part, whole.left(cut));
        auto reader = std::make_shared<PlainFile>();
        ASSERT_EQ(reader->read(part, nullptr, BaseFile::OPTION_SYNCHRONOUS), 0);
        std::unique_ptr<QDataStream> stream(reader->getDataStreamToRead());
        Sheet copy;
        EXPECT_THROW(copy.deserialize(*stream, 102), BaseException) << "cut at " << cut;
    }
}

// A QFile handed to write is deleted from disk along with the task, not merely closed. Pass only
// files that may vanish: here the source survives while the task lives and is gone after the
// scope, while the copy remains.
TEST_F(BaseFileTest, destroyingAWriteTaskDeletesItsFileDevices)
{
    const QString handed = path(QStringLiteral("handed-over.tmp"));
    writeFile(handed, "content");
    auto* device = new QFile(handed);
    ASSERT_TRUE(device->open(QIODevice::ReadOnly));
    {
        auto file = std::make_shared<OtherFile>();
        ASSERT_EQ(file->write(path(QStringLiteral("copy.txt")), device, nullptr, BaseFile::OPTION_SYNCHRONOUS), 0);
        EXPECT_TRUE(QFile::exists(handed));
    }
    EXPECT_FALSE(QFile::exists(handed));
    EXPECT_EQ(contents(path(QStringLiteral("copy.txt"))), QByteArray("content"));
}

TEST_F(BaseFileTest, writeIntoMissingFolderFailsAtSetUp)
{
    auto file = std::make_shared<OtherFile>();
    Receiver receiver;
    const QString target = path(QStringLiteral("no/such/folder/out.csv"));
    EXPECT_EQ(file->write(target, QByteArray("x"), &receiver, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0), -1);
    ASSERT_EQ(receiver.statuses.size(), 1u);
    // As with a missing source, completion is reported before write returns, so no waiting is
    // needed.
    EXPECT_EQ(receiver.statuses[0], 0x10000);
    EXPECT_FALSE(file->getErrorString().isEmpty());
    EXPECT_FALSE(BaseFile::isFileToWriteInWorking(target));
}

// Renaming a new file over the link would turn the link into a plain file and leave real.txt old.
// The write therefore has to replace the link's destination and carry its permissions over to the
// replacement.
TEST_F(BaseFileTest, writeReplacesTheFileBehindALinkAndKeepsPermissions)
{
    const QString real = path(QStringLiteral("real.txt"));
    const QString link = path(QStringLiteral("link.txt"));
    writeFile(real, "old");
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(real, link));

    auto file = std::make_shared<OtherFile>();
    ASSERT_EQ(file->write(link, QByteArray("new"), nullptr, BaseFile::OPTION_SYNCHRONOUS), 0);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(real), QByteArray("new"));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    // The mask strips the file type bits from st_mode; 0600 is the owner read and write set above.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(strayFiles(dir.path(), {QStringLiteral("real.txt"), QStringLiteral("link.txt")}), QStringList());
}

// ------------------------------------------------------------------------------- failed writes lose nothing

TEST_F(BaseFileTest, failedFrameLeavesThePreviousFile)
{
    const QString target = path(QStringLiteral("project.ykp"));
    const QByteArray old = pattern(3000);
    writeFile(target, old);

    // A BaseException, a foreign exception and a thrown text half-way through: the same outcome.
    const std::vector<std::function<void()>> failures = {
        [] { ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 5, QStringLiteral("disk gone")); },
        [] { throw std::runtime_error("disk gone"); },
        [] { throw "disk gone"; },
    };
    for (const auto& fail : failures) {
        auto file = std::make_shared<ScriptedFile>();
        // 10000 bytes make ten frames, nine of 1024 and one of 784. The throw at the third step
        // comes after 2048 bytes have been passed on, so the failure is truly half-way.
        file->frame = 1024;
        int steps = 0;
        file->onFrame = [&](const QByteArray&) {
            if (++steps == 3)
                fail();
            return 0;
        };
        Receiver receiver;
        int errors = 0;
        QObject::connect(file.get(), &BaseFile::errorOccurred, [&] { ++errors; });
        ASSERT_EQ(
            file->write(target, pattern(10000).toUpper(), &receiver, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0),
            0);
        // The frame callback refers to locals of this loop pass, so the task has to finish before
        // they go out of scope.
        ASSERT_TRUE(waitUntil([&] { return !receiver.statuses.empty(); }));
        EXPECT_EQ(receiver.statuses[0], BaseFile::STATUS_ERROR);
        EXPECT_EQ(errors, 1);
        ASSERT_TRUE(file->getException());
        EXPECT_TRUE(file->getException()->getMessage().contains(QStringLiteral("disk gone")));
        EXPECT_FALSE(file->headerUpdated);
        EXPECT_EQ(contents(target), old);
        EXPECT_EQ(strayFiles(dir.path(), {QStringLiteral("project.ykp")}), QStringList());
    }
}

TEST_F(BaseFileTest, objectThatCannotBeStoredFailsTheWrite)
{
    const QString target = path(QStringLiteral("sheet.dat"));
    writeFile(target, "previous");
    auto sheet = sampleSheet();
    sheet->failWriting = true;
    auto file = std::make_shared<OtherFile>();
    Receiver receiver;
    // The write is accepted although the object cannot be stored; a serialization failure is
    // reported through the completion, not the return value.
    ASSERT_EQ(file->write(target, sheet, &receiver, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0), 0);
    ASSERT_TRUE(waitUntil([&] { return !receiver.statuses.empty(); }));
    EXPECT_EQ(receiver.statuses[0], BaseFile::STATUS_ERROR);
    ASSERT_TRUE(file->getException());
    EXPECT_EQ(file->getException()->getMessage(), QStringLiteral("sheet refused"));
    EXPECT_EQ(contents(target), QByteArray("previous"));
    // The half-written temporary file is already gone while the task itself still exists.
    EXPECT_TRUE(temporaryFiles().isEmpty());
}

namespace {

// Limits the size of every file this process writes, as a full disk would; restores it when done.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write call fails with an error instead, as it would on a full disk.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise it
        // again without privileges.
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the signal handler returns, so no write can meet the limit
        // with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A constructor cannot use ASSERT macros, so the test checks this flag itself.
    bool active = false;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

TEST_F(BaseFileTest, writeThatRunsOutOfSpaceLeavesThePreviousFile)
{
    const QString target = path(QStringLiteral("project.ykp"));
    const QByteArray old = pattern(4000);
    writeFile(target, old);

    for (int frame : {0x02000000, 1024}) { // one large direct write, or many buffered small ones
        auto file = std::make_shared<ScriptedFile>();
        file->frame = frame;
        {
            // The limit applies to the whole process, so its scope covers only the synchronous
            // write and ends before the results are checked.
            FileSizeLimit limit(16 * 1024);
            ASSERT_TRUE(limit.active);
            // Returns 0 even though the transfer fails: the value tells only that the task was
            // accepted. The 204800 bytes go far past the limit of 16384, which 1024-byte frames
            // reach after 16 steps.
            ASSERT_EQ(file->write(target, pattern(200 * 1024), nullptr, BaseFile::OPTION_SYNCHRONOUS), 0);
        }
        EXPECT_TRUE(file->getStatus() & BaseFile::STATUS_ERROR) << frame;
        EXPECT_FALSE(file->getStatus() & BaseFile::STATUS_COMPLETE) << frame;
        EXPECT_EQ(contents(target), old) << frame;
        EXPECT_EQ(strayFiles(dir.path(), {QStringLiteral("project.ykp")}), QStringList()) << frame;
    }
}

TEST_F(BaseFileTest, writeToAFullFileSystemLeavesThePreviousFile)
{
    const QString mountPoint = path(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    // Mounting needs privileges that an ordinary user lacks, so the test is skipped there instead
    // of failing.
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    // Unmounts on every way out, including a failed ASSERT. The task and receiver are declared
    // later and so destroyed earlier, which closes their files first; a file still open would keep
    // the mount busy. The fixture removes its folder only afterwards.
    struct Unmount
    {
        QByteArray point;
        ~Unmount() { ::umount(point.constData()); }
    } unmount{QFile::encodeName(mountPoint)};

    const QString target = mountPoint + QStringLiteral("/project.ykp");
    // The old file fits in the 16 KiB and must stay there during the write, so the 64 KiB
    // replacement runs out of space beside it.
    const QByteArray old = pattern(6000);
    writeFile(target, old);

    auto file = std::make_shared<OtherFile>();
    Receiver receiver;
    ASSERT_EQ(file->write(target, pattern(64 * 1024), &receiver, SLOT(slotCompleted(std::shared_ptr<BaseFile>)), 0), 0);
    ASSERT_TRUE(waitUntil([&] { return !receiver.statuses.empty(); }));
    EXPECT_EQ(receiver.statuses[0], BaseFile::STATUS_ERROR);
    EXPECT_EQ(contents(target), old);
    EXPECT_EQ(strayFiles(mountPoint, {QStringLiteral("project.ykp")}), QStringList());
}

// ------------------------------------------------------------------------------------------------ file tools

TEST(BaseFileTools, isFileExtension)
{
    // The match asks whether the path's last extension contains the given text, ignoring case. So
    // .yd accepts .ydp, an empty text accepts anything, and neither a point in a folder name nor
    // an inner .ykp before .bak counts.
    struct Case
    {
        const char* extension;
        const char* path;
        bool expected;
    };
    const Case cases[] = {
        {".ykp", "/home/u/plan.YKP", true},  {".yd", "/home/u/plan.ydp", true}, // containment
        {"ykp", "plan.ykp", true},           {".ykp", "plan.ycf", false},
        {"", "/home/u/plan", true},          {"", "plan.ykp", true},
        {".ykp", "/home/u.ykp/plan", false}, {".ykp", "plan.ykp.bak", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaseFile::isFileExtension(QString::fromLatin1(c.extension), QString::fromLatin1(c.path)), c.expected)
            << c.extension << " " << c.path;
}

// The result has backslashes even where the platform uses slashes; a path that already has them is
// unchanged.
TEST(BaseFileTools, getPathWithSystemSeparator)
{
    EXPECT_EQ(BaseFile::getPathWithSystemSeparator(QStringLiteral("/a/b c/d.ykp")), QStringLiteral("\\a\\b c\\d.ykp"));
    EXPECT_EQ(BaseFile::getPathWithSystemSeparator(QStringLiteral("C:\\x")), QStringLiteral("C:\\x"));
}

TEST(BaseFileTools, removeDirWithContains)
{
    QTemporaryDir base;
    // A folder that does not exist counts as removed.
    EXPECT_TRUE(BaseFile::removeDirWithContains(base.filePath(QStringLiteral("missing"))));

    const QString root = base.filePath(QStringLiteral("root"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/a/b/.hidden")));
    writeFile(root + QStringLiteral("/top.txt"), "x");
    writeFile(root + QStringLiteral("/.dot"), "x");
    writeFile(root + QStringLiteral("/a/b/.hidden/deep"), "x");
    // A link to a folder outside is removed as a link; what it points to stays.
    const QString outside = base.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    writeFile(outside + QStringLiteral("/keep.txt"), "keep");
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/a/link")));

    EXPECT_TRUE(BaseFile::removeDirWithContains(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_EQ(contents(outside + QStringLiteral("/keep.txt")), QByteArray("keep"));
}

TEST(BaseFileTools, temporaryFilesHaveFreshUuidNames)
{
    // The caller owns the device, and the file already exists on disk under its generated name.
    std::unique_ptr<QFile> device(BaseFile::createFileDeviceToWrite(QIODevice::ReadWrite));
    ASSERT_TRUE(device);
    const QFileInfo info(device->fileName());
    EXPECT_EQ(info.absolutePath(), QDir(BaseFile::getTemporaryFilesFolder()).absolutePath());
    EXPECT_TRUE(info.absolutePath().endsWith(QStringLiteral("/zok2_temp_files")));
    const QRegularExpression uuid(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    EXPECT_TRUE(uuid.match(info.fileName()).hasMatch()) << info.fileName().toStdString();
    // Only produces an unused name; no file is created for it, as the check below confirms.
    const QString next = BaseFile::createFileName(info.absolutePath());
    EXPECT_NE(next, device->fileName());
    EXPECT_FALSE(QFileInfo::exists(next));

    // Removes the folder itself along with its files, here while one of them is still open.
    BaseFile::clearAllTemporaryFiles();
    EXPECT_FALSE(QFileInfo::exists(BaseFile::getTemporaryFilesFolder()));
}

#include "basefile_test.moc"
