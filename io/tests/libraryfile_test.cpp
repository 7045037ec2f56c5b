/*
 * Writes library files, or assembles them in older layouts, and loads them back to pin down
 * LibraryFile's results, messages and use of the temporary copy. The fixture's shelf is the common
 * payload: writeLibrary sends it through the real writer in the current format, while
 * headlessShelf and oldFormat build the older layouts by hand. Other tests leave out the container
 * and address plain files by position, with expectPositionError checking the exception. The last
 * ones query the highest version in a folder named by the shared settings, which they set before
 * asking.
 */
#include "io/files/libraryfile.h"
#include "testsupport/zokfile_testutil.h"

#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

using namespace zokfiletest;

namespace {

// oldFormat puts this tag in the container; loadResults leaves the default one and expects the
// load to refuse the file with -2.
constexpr qint64 DATA_TAG = 0x44415441;

class LibraryFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        shelf = std::make_shared<Shelf>();
        shelf->names =
            QStringList({QStringLiteral("Wyłącznik S301"), QStringLiteral("Obudowa XB"), QStringLiteral("Szyna TH35")});
        // Large enough to need several frames: with its names and length fields the headless body
        // takes 70088 bytes, so frames of 7000 give eleven, the last holding 88.
        shelf->blob = realisticBody(70000);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QByteArray serializedShelf() const
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        // The stream version must match the one LibraryFile writes with, since these bytes are
        // compared with the end of a written file.
        stream.setVersion(QDataStream::Qt_4_6);
        shelf->serialize(stream);
        return bytes;
    }

    /// The shelf as files of old format versions hold it: the fields without a block head.
    QByteArray headlessShelf() const
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_6);
        stream << qint32(shelf->names.size());
        for (const QString& name : shelf->names)
            stream << name;
        stream << shelf->blob;
        return bytes;
    }

    /// An old-format library: record, then the body in compressed frames of the given sizes.
    ContainerBytes oldFormat(int formatVersion, const QByteArray& body, int frame) const
    {
        ContainerBytes container;
        container.tag = DATA_TAG;
        container.formatVersion = formatVersion;
        container.signatureBlock = QByteArray::fromHex("00000000ffffffff");
        // Formats below 18 have no record; topLibraryVersionIsTheHighestAndComputedOnce uses 17 to
        // get a library without a version.
        container.hasRecord = formatVersion >= 18;
        LibraryHeaderData record;
        record.name = "stara";
        record.version = 4;
        container.record = record.serialize();
        // mid() cuts the last frame short where the body runs out, and an empty body adds no
        // frame. The frame size must be above 0, or the loop would not advance.
        for (int at = 0; at < body.size(); at += frame)
            container.frames.append(qCompress(body.mid(at, frame)));
        return container;
    }

    QString writeLibrary(const QString& name, int version = 9)
    {
        auto file = std::make_shared<LibraryFile>();
        auto record = std::make_shared<LibraryHeaderData>();
        record->name = name;
        record->version = version;
        record->author = "tester";
        file->setLibraryHeaderData(record);
        const QString target = path(name + ".ydb");
        // The write is synchronous, so the file is complete on return. EXPECT is used because
        // ASSERT would need a function returning void.
        EXPECT_EQ(file->write(target, std::static_pointer_cast<Serializable>(shelf), BaseFile::Callback(),
                              BaseFile::OPTION_SYNCHRONOUS),
                  0)
            << file->getErrorString().toStdString();
        // The mask looks at two flags: complete must be set and error clear, whatever the other
        // status bits hold.
        EXPECT_EQ(file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR), BaseFile::STATUS_COMPLETE);
        return target;
    }

    QTemporaryDir dir;
    std::shared_ptr<Shelf> shelf;
};

// Runs the call and requires a BaseException with this subcode. Only the end of the message is
// compared, and a call that returns normally is recorded as a failure without stopping the test.
void expectPositionError(const std::function<void()>& call, int subcode, const QString& text)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), BaseException::TYPE_UNREADABLE_DATA);
        EXPECT_EQ(e.getSubcode(), subcode);
        EXPECT_TRUE(e.getMessage().endsWith(text)) << e.getMessage().toStdString();
    }
}

} // namespace

TEST_F(LibraryFileTest, currentFormatIsWrittenUncompressedAndLoadedInPlace)
{
    const QString file = writeLibrary("glowna");
    const QByteArray bytes = readFile(file);
    const QByteArray body = serializedShelf();
    EXPECT_TRUE(bytes.endsWith(body)); // the body right after the header, as it is
    EXPECT_EQ(bytes.mid(17, 8).toHex(), QByteArray("00000000ffffffff"));

    LibraryFile library;
    auto loaded = std::make_shared<Shelf>();
    const QString temp = path("temp.bin");
    ASSERT_EQ(library.loadLibrary(loaded, file, temp), 1) << library.getErrorString().toStdString();
    EXPECT_EQ(library.getFileFormatVersion(), 105);
    EXPECT_EQ(loaded->names, shelf->names);
    EXPECT_EQ(loaded->blob, shelf->blob);
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_TRUE(library.verifySignatureState());
    ASSERT_TRUE(library.getLibraryHeaderData());
    EXPECT_EQ(library.getLibraryHeaderData()->name, "glowna");
    EXPECT_EQ(library.getLibraryHeaderData()->author, "tester");

    // Entry data is read from the data base file itself, by position.
    const qint64 headerLength = bytes.size() - body.size();
    // The last argument is added to the position: position 0 with the header's length as base
    // reads the first 40 bytes of the body.
    EXPECT_EQ(LibraryFile::readDataAtPosition(file, 0, 40, headerLength), body.left(40));
}

TEST_F(LibraryFileTest, oldFormatLoadsThroughATemporaryCopyOfTheFrames)
{
    const QByteArray body = headlessShelf();
    ContainerBytes container = oldFormat(24, body, 7000);
    container.frames.insert(2, QByteArray());            // an empty frame adds nothing
    container.frames.insert(3, qCompress(QByteArray())); // nor does a frame of nothing
    const QString file = path("stara.ydb");
    ASSERT_TRUE(writeFile(file, container.bytes()));
    const QString temp = path("copy.tmp");
    // 200000 bytes against a body of 70088: the later comparison with body fails if the old tail
    // is left in place.
    ASSERT_TRUE(writeFile(temp, QByteArray(200000, 'z'))); // a longer copy from an earlier load

    LibraryFile library;
    auto loaded = std::make_shared<Shelf>();
    ASSERT_EQ(library.loadLibrary(loaded, file, temp), 1) << library.getErrorString().toStdString();
    EXPECT_EQ(library.getFileFormatVersion(), 24);
    EXPECT_EQ(loaded->blob, shelf->blob);
    EXPECT_EQ(readFile(temp), body);
    EXPECT_EQ(library.getLibraryHeaderData()->name, "stara");
}

TEST_F(LibraryFileTest, format25IsTheFirstReadInPlace)
{
    // The same headless body, once framed (24) and once as it is (25).
    const QByteArray body = headlessShelf();
    // An empty body yields no frames, so the container carries just the raw body set next.
    ContainerBytes inPlace = oldFormat(25, QByteArray(), 1);
    inPlace.rawBody = body;
    ASSERT_TRUE(writeFile(path("v25.ydb"), inPlace.bytes()));
    ASSERT_TRUE(writeFile(path("v24.ydb"), oldFormat(24, body, 4096).bytes()));

    for (const char* name : {"v25.ydb", "v24.ydb"}) {
        LibraryFile library;
        auto loaded = std::make_shared<Shelf>();
        const QString temp = path(QStringLiteral("%1.tmp").arg(name));
        ASSERT_EQ(library.loadLibrary(loaded, path(name), temp), 1) << name;
        EXPECT_EQ(loaded->blob, shelf->blob) << name;
        EXPECT_EQ(QFile::exists(temp), QByteArray(name) == "v24.ydb") << name;
    }
}

TEST_F(LibraryFileTest, damagedOldFormatFrameFailsTheLoad)
{
    const QByteArray body = headlessShelf();
    ContainerBytes container = oldFormat(20, body, 10000);
    // One bit is flipped in the middle of the compressed data, leaving the frame's length as it
    // was. Index 3 is the fourth frame, and the message counts from one, hence "frame 4".
    QByteArray& frame = container.frames[3];
    frame[frame.size() / 2] = char(frame[frame.size() / 2] ^ 0x40);
    const QString file = path("zla.ydb");
    ASSERT_TRUE(writeFile(file, container.bytes()));

    LibraryFile library;
    auto loaded = std::make_shared<Shelf>();
    EXPECT_EQ(library.loadLibrary(loaded, file, path("t")), -20);
    EXPECT_TRUE(library.getErrorString().contains(QStringLiteral("frame 4"))) << library.getErrorString().toStdString();
}

// The results tell the causes apart: 0 for a missing file, -2 for the wrong container tag, -10
// when the copy cannot be created, -20 when the body cannot be read whole.
TEST_F(LibraryFileTest, loadResults)
{
    LibraryFile missing;
    auto target = std::make_shared<Shelf>();
    EXPECT_EQ(missing.loadLibrary(target, path("none.ydb"), path("t")), 0);

    ContainerBytes info; // a library information file is not library data
    ASSERT_TRUE(writeFile(path("info.ydb"), info.bytes()));
    LibraryFile wrongType;
    EXPECT_EQ(wrongType.loadLibrary(target, path("info.ydb"), path("t")), -2);

    // The temporary copy cannot be made: its folder does not exist.
    ASSERT_TRUE(writeFile(path("old.ydb"), oldFormat(24, headlessShelf(), 5000).bytes()));
    LibraryFile noCopy;
    EXPECT_EQ(noCopy.loadLibrary(target, path("old.ydb"), path("missing/folder/copy")), -10);

    // A current-format body cut short after the header.
    const QString file = writeLibrary("cut");
    QByteArray bytes = readFile(file);
    bytes.chop(5000);
    // The file stores its own length. After chop, size() + 5000 is the old length; its four bytes
    // are found by value and replaced by the new one, so the stored length agrees with the file
    // and the load fails in the body instead.
    bytes.replace(bytes.indexOf(int32(bytes.size() + 5000)), 4, int32(bytes.size()));
    ASSERT_TRUE(writeFile(file, bytes));
    LibraryFile cut;
    EXPECT_EQ(cut.loadLibrary(target, file, path("t")), -20);
    EXPECT_EQ(cut.getErrorString(),
              QStringLiteral("There was a problem during loading library from: %1. Please update the program and try "
                             "again.")
                  .arg(file));
}

TEST_F(LibraryFileTest, newerLibraryAsksBeforeLoading)
{
    // Makes the shelf's block claim a version above the reader's, which is what brings up the
    // question.
    shelf->writerVersion = 102;
    const QString file = writeLibrary("nowa");
    struct Case
    {
        QMessageBox::StandardButton answer;
        int result;
    };
    for (const Case& c : {Case{QMessageBox::No, -1}, Case{QMessageBox::Yes, 1}}) {
        // The answerer must exist before loadLibrary, because the modal question blocks inside
        // that call.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(c.answer));
        LibraryFile library;
        auto loaded = std::make_shared<Shelf>();
        EXPECT_EQ(library.loadLibrary(loaded, file, path("t")), c.result);
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Loading file"));
        if (c.result == -1) {
            EXPECT_TRUE(library.getErrorString().startsWith(QStringLiteral("Library not loaded: ") + file))
                << library.getErrorString().toStdString();
        }
    }
}

TEST_F(LibraryFileTest, symbolsAreABareStream)
{
    // The serialized shelf is the whole file, with no container header in front; a missing file
    // again gives 0.
    const QByteArray body = serializedShelf();
    ASSERT_TRUE(writeFile(path("symbols.ysy"), body));
    LibraryFile library;
    Shelf loaded;
    EXPECT_EQ(library.loadLibrarySymbols(&loaded, path("symbols.ysy")), 1);
    EXPECT_EQ(loaded.names, shelf->names);
    EXPECT_EQ(library.loadLibrarySymbols(&loaded, path("none.ysy")), 0);
}

TEST_F(LibraryFileTest, positionReadsEndExactlyAtTheFileEnd)
{
    const QString file = path("part.ydbp");
    const QByteArray content = realisticBody(1000);
    ASSERT_TRUE(writeFile(file, content));

    // Base 10 + position 900 + length 90 ends at 1000, the file's size, and is allowed; a length
    // of 91 ends at 1001 and is refused. An empty range at the very end also passes.
    EXPECT_EQ(LibraryFile::readDataAtPosition(file, 900, 90, 10), content.mid(910, 90));
    EXPECT_EQ(LibraryFile::readDataAtPosition(file, 1000, 0, 0), QByteArray());
    const QString beyond = QStringLiteral("File size less then data end position");
    expectPositionError([&] { LibraryFile::readDataAtPosition(file, 900, 91, 10); }, 2, beyond);
    expectPositionError([&] { LibraryFile::readDataAtPosition(file, -5, 10, 0); }, 2, beyond);
    expectPositionError([&] { LibraryFile::readDataAtPosition(file, 10, -1, 0); }, 2, beyond);
    // Adding 10 to the largest qint64 would overflow, so the range check has to refuse this
    // without relying on the plain sum.
    expectPositionError([&] { LibraryFile::readDataAtPosition(file, std::numeric_limits<qint64>::max(), 10, 10); }, 2,
                        beyond);
    expectPositionError([&] { LibraryFile::readDataAtPosition(path("none"), 0, 1, 0); }, 1,
                        QStringLiteral(" Can't open file"));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    out.write("head:");
    LibraryFile::writeDataAtPosition(&out, file, 0, 1000, 0);
    EXPECT_EQ(out.data(), "head:" + content);
    expectPositionError([&] { LibraryFile::writeDataAtPosition(&out, file, 1, 1000, 0); }, 2, beyond);

    // The lock is free again after every failure.
    LibraryFile::mutexLock();
    LibraryFile::mutexUnlock();
}

TEST_F(LibraryFileTest, rangeCopiesGoIn32MiBPieces)
{
    class Counting : public QIODevice
    {
    public:
        Counting() { open(QIODevice::WriteOnly); }
        QList<qint64> pieces;

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64 length) override
        {
            // Reports the whole piece as accepted and keeps only its size, so the 100 MiB are not
            // collected in memory.
            pieces.append(length);
            return length;
        }
    };
    const QString file = path("big.ydbp");
    {
        QFile big(file);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(100 * 1024 * 1024 + 16)); // sparse: nothing is written
    }
    // Base 10 and position 6 start the range at byte 16, so 100 MiB end exactly at the file's end;
    // the copy takes three pieces of 32 MiB and a rest of 4.
    Counting device;
    LibraryFile::writeDataAtPosition(&device, file, 6, 100 * 1024 * 1024, 10);
    const qint64 mib = 1024 * 1024;
    EXPECT_EQ(device.pieces, QList<qint64>({32 * mib, 32 * mib, 32 * mib, 4 * mib}));
}

TEST_F(LibraryFileTest, partFilesStayInTheLibraryFolder)
{
    ASSERT_TRUE(writeFile(path("entries.ydbp"), "part data"));
    // The caller owns the returned device, which is already open and positioned at the start.
    std::unique_ptr<QIODevice> part(LibraryFile::getLibraryFilePartIODevice(QDir(dir.path()), "entries"));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->pos(), 0);
    EXPECT_EQ(part->readAll(), QByteArray("part data"));

    expectPositionError([&] { delete LibraryFile::getLibraryFilePartIODevice(QDir(dir.path()), "missing"); }, 1,
                        QStringLiteral(" Can't open library file internal"));
    QDir(dir.path()).mkdir("sub");
    ASSERT_TRUE(writeFile(path("sub/x.ydbp"), "elsewhere"));
    // Seen from sub, "../entries" points to the part file that exists, so its refusal comes from
    // the name and not from a missing file.
    for (const char* name : {"../entries", "sub/x", "/etc/passwd", "sub\\x"}) {
        expectPositionError([&] { delete LibraryFile::getLibraryFilePartIODevice(QDir(path("sub")), name); }, 1,
                            QStringLiteral(" Can't open library file internal"));
    }
}

TEST_F(LibraryFileTest, topLibraryVersionIsTheHighestAndComputedOnce)
{
    QDir(dir.path()).mkdir("db");
    // The folder is set before the first query, because the answer is kept for later calls.
    Settings::getInstance()->setValue(QStringLiteral("Library/Data base dir"), path("db"));
    for (int version : {3, 7, 5}) {
        writeLibrary(QStringLiteral("lib%1").arg(version), version);
        QFile::rename(path(QStringLiteral("lib%1.ydb").arg(version)),
                      path(QStringLiteral("db/lib%1.ydb").arg(version)));
    }
    // An unreadable file and one without a record have to be passed over without spoiling the
    // result.
    ASSERT_TRUE(writeFile(path("db/broken.ydb"), "not a library"));
    ASSERT_TRUE(writeFile(path("db/old.ydb"), oldFormat(17, "x", 10).bytes())); // no record

    EXPECT_EQ(LibraryFile::getTopLibraryVersion(), 7);
    EXPECT_EQ(System::getInstance()->getTopLibraryVersion(), 7);
    // Version 9 arrives after the first query; still getting 7 shows that the folder is not
    // searched again.
    writeLibrary("lib9", 9);
    QFile::rename(path("lib9.ydb"), path("db/lib9.ydb"));
    EXPECT_EQ(LibraryFile::getTopLibraryVersion(), 7);
}

TEST_F(LibraryFileTest, emptyLibraryFolderGivesMinusOne)
{
    QDir(dir.path()).mkdir("empty");
    Settings::getInstance()->setValue(QStringLiteral("Library/Data base dir"), path("empty"));
    EXPECT_EQ(LibraryFile::getTopLibraryVersion(), -1);
}
