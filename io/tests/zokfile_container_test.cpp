/*
 * Exercises how ZOKFile writes and reads its container: a header, in some types followed by a
 * record, then a body cut into compressed frames. Some tests save through the fixture and then
 * inspect the raw bytes or load them back; others build the bytes by hand with ContainerBytes, so
 * that single header fields or frames can be wrong. The fixture's temporary directory holds the
 * files, and Probe calls the header check directly to see its result code. Reads and writes run
 * synchronously, so status, error text and exception can be examined as soon as the call returns.
 * The last tests cover file name rules, saves that must leave an old file alone, and the message
 * boxes shown before opening or saving.
 */
#include "io/files/zokfile.h"
#include "testsupport/zokfile_testutil.h"

#include "system/exceptions/baseexception.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <QtEndian>

#include <functional>
#include <unistd.h>

using namespace zokfiletest;

namespace {

// Gives the tests the header calls that the file task makes.
class Probe : public ZOKFile
{
public:
    using ZOKFile::checkFilename;
    using ZOKFile::ZOKFile;

    // Returns the code of checkHeader, or 0 when the file cannot be opened. The tests expect 1 or
    // a negative code, so 0 cannot pass for either. Only the header is read here; no frame is
    // decompressed.
    int check(const QString& path)
    {
        // The name must be set before the header check, because the error texts quote it.
        setFilename(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        QDataStream stream(&file);
        return checkHeader(stream);
    }
};

// googletest builds a new fixture for each test, so every test starts with its own empty directory
// and file names can be reused between tests.
class ZOKFileTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // directory.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes the body and expects success. The prepare function runs after construction and before
    // the write, which is the moment to attach header records or set a frame size. The returned
    // object still holds the status of the save.
    std::shared_ptr<ZOKFile> save(ZOKFile::Type type, const QString& target, const QByteArray& body,
                                  const std::function<void(ZOKFile&)>& prepare = {})
    {
        auto file = std::make_shared<ZOKFile>(type);
        if (prepare)
            prepare(*file);
        // The return value alone does not prove a good save: a write whose source breaks midway
        // also returns 0 and reports the failure in the status. Hence the second check below.
        const int result = file->write(target, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        EXPECT_EQ(result, 0) << file->getErrorString().toStdString();
        // Both bits are masked out and compared with COMPLETE alone, so the check also fails when
        // COMPLETE and ERROR are set together.
        EXPECT_EQ(file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR), BaseFile::STATUS_COMPLETE)
            << (file->getException() ? file->getException()->getMessage().toStdString() : std::string());
        return file;
    }

    // Reads the file without expecting anything of the result, since several tests load damaged
    // files on purpose. The caller has to look at loadedWhole or the exception before using the
    // data.
    std::shared_ptr<ZOKFile> load(ZOKFile::Type type, const QString& source,
                                  const std::function<void(ZOKFile&)>& prepare = {})
    {
        auto file = std::make_shared<ZOKFile>(type);
        if (prepare)
            prepare(*file);
        file->read(source, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        return file;
    }

    // True only when COMPLETE is set and ERROR is clear.
    static bool loadedWhole(const std::shared_ptr<ZOKFile>& file)
    {
        return (file->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR)) == BaseFile::STATUS_COMPLETE;
    }

    // Removes the directory and its files when the fixture is destroyed at the end of the test.
    QTemporaryDir dir;
};

QImage thumbnail()
{
    // The image constructor leaves the pixels uninitialised, so the fill has to come before the
    // drawing. ARGB32 matters too: QImage comparison takes the format into account, which is why
    // images read back are converted to ARGB32 before they are compared.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(240, 240, 230));
    QPainter painter(&image);
    painter.fillRect(8, 8, 30, 40, QColor(20, 60, 160));
    painter.drawLine(0, 63, 63, 0);
    return image;
}

} // namespace

TEST_F(ZOKFileTest, emptyLibraryInfoContainerIsTheBareHeader)
{
    const QString target = path("info.ydi");
    // The two clock readings enclose the save, so the stored time can be checked without knowing
    // it exactly.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    save(ZOKFile::LibraryInfoFile, target, QByteArray());
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    // An empty body produces no frame at all, which leaves the header: 5 bytes of magic, 4 of
    // container version, 4 of tag, 4 of format version, 8 of date and 4 of total size, 29
    // together.
    const QByteArray bytes = readFile(target);
    ASSERT_EQ(bytes.size(), 29);
    // The first 17 bytes in order: the magic with its closing zero byte, container version 1, the
    // tag DINF, and format version 0x65, which is 101.
    EXPECT_EQ(bytes.left(17).toHex(), QByteArray("5a4f4b3200") + "00000001" + QByteArray("DINF").toHex() + "00000065");
    // The date is a 64-bit count of milliseconds at offset 17. QDataStream reads big-endian by
    // default, matching the other header numbers.
    QDataStream time(bytes.mid(17, 8));
    qint64 saved = 0;
    time >> saved;
    EXPECT_GE(saved, before);
    EXPECT_LE(saved, after);
    // 0x1d is 29: the size field counts the whole file, header included.
    EXPECT_EQ(bytes.right(4).toHex(), QByteArray("0000001d"));

    Probe probe(ZOKFile::LibraryInfoFile);
    EXPECT_EQ(probe.check(target), 1);
    EXPECT_EQ(probe.getFileDate().toMSecsSinceEpoch(), saved);
    EXPECT_EQ(probe.getFileFormatVersion(), 101);

    auto loaded = load(ZOKFile::LibraryInfoFile, target);
    EXPECT_TRUE(loadedWhole(loaded));
    EXPECT_TRUE(loaded->getData().isEmpty());

    // One extra byte makes the file 30 bytes long while its size field still says 29. The two must
    // be equal, so trailing data is refused as well.
    ASSERT_TRUE(writeFile(target, bytes + "x"));
    Probe longer(ZOKFile::LibraryInfoFile);
    EXPECT_EQ(longer.check(target), -3);
    EXPECT_EQ(longer.getErrorString(), QStringLiteral("Incorrect file size: ") + target);
}

TEST_F(ZOKFileTest, headerResultCodes)
{
    // One change to a container that is otherwise acceptable, the type it is opened as, and the
    // expected code: 1 accepted, -1 wrong magic, -2 wrong tag, -3 size mismatch, -4 container
    // version too high.
    struct Case
    {
        const char* name;
        std::function<void(ContainerBytes&)> change;
        ZOKFile::Type openedAs;
        int result;
    };
    // The magic is given with an explicit length of 5 because its last byte counts: a zero is
    // accepted, 0x07 is not. Container version 0 passes, so only versions above 1 are refused. The
    // size 0xFFFFFFE3 is -29 as a signed number, the negated true size. The session tag has its
    // top bit set and must still match.
    const Case cases[] = {
        {"accepted", [](ContainerBytes&) {}, ZOKFile::LibraryInfoFile, 1},
        {"magic followed by 0x07", [](ContainerBytes& c) { c.magic = QByteArray("ZOK2\x07", 5); },
         ZOKFile::LibraryInfoFile, -1},
        {"other magic", [](ContainerBytes& c) { c.magic = QByteArray("ZOK1", 5); }, ZOKFile::LibraryInfoFile, -1},
        {"container version 0", [](ContainerBytes& c) { c.containerVersion = 0; }, ZOKFile::LibraryInfoFile, 1},
        {"container version 2", [](ContainerBytes& c) { c.containerVersion = 2; }, ZOKFile::LibraryInfoFile, -4},
        {"container version 0xFFFFFFFF", [](ContainerBytes& c) { c.containerVersion = 0xFFFFFFFF; },
         ZOKFile::LibraryInfoFile, -4},
        {"unknown tag", [](ContainerBytes& c) { c.tag = 0x41424344; }, ZOKFile::LibraryInfoFile, -2},
        {"tag of another type", [](ContainerBytes&) {}, ZOKFile::TemplateFile, -2},
        {"size field too small", [](ContainerBytes& c) { c.sizeField = 28; }, ZOKFile::LibraryInfoFile, -3},
        {"negative size field", [](ContainerBytes& c) { c.sizeField = 0xFFFFFFE3; }, ZOKFile::LibraryInfoFile, -3},
        {"session tag", [](ContainerBytes& c) { c.tag = 0x970AAE03; }, ZOKFile::SessionFile, 1},
    };
    for (const Case& c : cases) {
        // A fresh container for each case keeps one change from leaking into the next.
        ContainerBytes container;
        c.change(container);
        // The same name serves all types, since the header check goes by the tag and not by the
        // extension.
        const QString file = path("case.ydi");
        ASSERT_TRUE(writeFile(file, container.bytes()));
        Probe probe(c.openedAs);
        EXPECT_EQ(probe.check(file), c.result) << c.name;
    }
}

TEST_F(ZOKFileTest, failureTextsNameTheFileAndTheValues)
{
    const QString file = path("texts.ykp");
    ContainerBytes version;
    // The largest 32-bit value shows that the text prints the version unsigned, as 4294967295; a
    // signed number would appear as -1.
    version.containerVersion = 0xFFFFFFFF;
    ASSERT_TRUE(writeFile(file, version.bytes()));
    Probe probe(ZOKFile::LibraryInfoFile);
    EXPECT_EQ(probe.check(file), -4);
    EXPECT_EQ(
        probe.getErrorString(),
        QStringLiteral("Unsupported file version.\nFile: %1, required version: 4294967295, your version: 1").arg(file));

    // A project opened as a complex project: the tag shows as a signed number.
    ContainerBytes project;
    // These four bytes spell PROJ, and read as one big-endian number they give the 1347571530
    // expected in the text.
    project.tag = 0x50524F4A;
    project.formatVersion = 3;
    ASSERT_TRUE(writeFile(file, project.bytes()));
    Probe complex(ZOKFile::ComplexProjectFile);
    EXPECT_EQ(complex.check(file), -2);
    EXPECT_EQ(complex.getErrorString(), QStringLiteral("Unsupported file format: %1 (format: 1347571530)").arg(file));

    ContainerBytes magic;
    magic.magic = QByteArray("ZOK2\x07", 5);
    ASSERT_TRUE(writeFile(file, magic.bytes()));
    Probe unknown(ZOKFile::LibraryInfoFile);
    EXPECT_EQ(unknown.check(file), -1);
    EXPECT_EQ(unknown.getErrorString(), QStringLiteral("Unknown file format: %1").arg(file));
}

// The automatic frame size is the body length divided by 30, rounded down, but not less than 1024.
// The last frame takes whatever remains.
TEST_F(ZOKFileTest, automaticFramesAreAThirtiethOfTheBodyAtLeast1024)
{
    struct Case
    {
        int body;
        int fixedFrame; ///< 0: automatic
        int frames;
        int first;
        int last;
    };
    // For 10000 bytes, 10000 / 30 = 333 is raised to 1024; nine frames hold 9216 bytes and the
    // tenth the other 784. For 30719 bytes, 1023 is raised to 1024, and 29 frames leave 1023. For
    // 3000000 bytes, the result is 30 equal frames of 100000. With a fixed 4096, two frames hold
    // 8192 and the third 1808. A one-byte body gives one frame of one byte.
    const Case cases[] = {
        {10000, 0, 10, 1024, 784},
        {30719, 0, 30, 1024, 1023},
        {3000000, 0, 30, 100000, 100000},
        {10000, 4096, 3, 4096, 1808},
        {1, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const QString file = path("frames.ytm");
        const QByteArray body = realisticBody(c.body);
        // With fixedFrame 0 the setter is not called at all, which leaves the object in its
        // automatic mode.
        save(ZOKFile::TemplateFile, file, body, [&](ZOKFile& f) {
            if (c.fixedFrame)
                f.setDataFrame(c.fixedFrame);
        });
        // Template files have no header record, so the frames begin at offset 29. The lengths
        // compared are those of the uncompressed data.
        const QList<int> lengths = frameLengths(readFile(file), 29);
        // Stops the test on a wrong count, because first and last may not be called on an empty
        // list.
        ASSERT_EQ(lengths.size(), c.frames) << c.body;
        EXPECT_EQ(lengths.first(), c.first) << c.body;
        EXPECT_EQ(lengths.last(), c.last) << c.body;
        for (int i = 0; i + 1 < lengths.size(); ++i)
            EXPECT_EQ(lengths[i], c.first) << c.body << " frame " << i;

        auto loaded = load(ZOKFile::TemplateFile, file);
        ASSERT_TRUE(loadedWhole(loaded));
        EXPECT_EQ(loaded->getData(), body);
    }
}

TEST_F(ZOKFileTest, everyContainerTypeRoundTrips)
{
    // The names already have the ending the writer wants for their type, so the file is found
    // again under the same path. The session file has none.
    struct Case
    {
        ZOKFile::Type type;
        const char* tag;
        int formatVersion;
        const char* name;
    };
    // The session tag is four raw bytes rather than text; the tags are therefore compared with an
    // explicit length of 4.
    const Case cases[] = {
        {ZOKFile::ProjectFile, "PROJ", 105, "a.ykp"},        {ZOKFile::ComplexProjectFile, "CPRO", 102, "a.ydp"},
        {ZOKFile::CompositionFile, "COMP", 109, "a.ycf"},    {ZOKFile::LibraryDataFile, "DATA", 105, "a.ydb"},
        {ZOKFile::LibraryInfoFile, "DINF", 101, "a.ydi"},    {ZOKFile::TemplateFile, "STEM", 103, "a.ytm"},
        {ZOKFile::BondTypesFile, "BOND", 101, "a.ycb"},      {ZOKFile::SessionFile, "\x97\x0A\xAE\x03", 102, "session"},
        {ZOKFile::LibrarySymbolsFile, "DSYM", 101, "a.ysy"},
    };
    const QDateTime created(QDate(2022, 6, 1), QTime(8, 0), Qt::LocalTime);
    for (const Case& c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        const QByteArray body = realisticBody(50000 + int(c.type) * 1000, quint32(c.type) + 1);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        auto project = std::make_shared<ProjectHeaderData>();
        project->thumbnail = thumbnail();
        project->name = QStringLiteral("Rozdzielnica główna");
        project->creationDate = created;
        project->count = 7;
        auto complex = std::make_shared<ComplexProjectHeaderData>();
        complex->name = QStringLiteral("Hala");
        complex->count = 3;
        auto composition = std::make_shared<CompositionHeaderData>();
        composition->thumbnail = thumbnail();
        auto library = std::make_shared<LibraryHeaderData>();
        library->name = "Biblioteka";
        library->version = 42;
        library->author = "jan";
        // All the records are handed over whatever the type. The writer has to pick the one that
        // belongs to the file, and the checks below confirm that an unrelated record does not come
        // back.
        save(c.type, file, body, [&](ZOKFile& f) {
            f.setProjectHeaderData(project);
            f.setComplexProjectHeaderData(complex);
            f.setCompositionHeaderData(composition);
            f.setLibraryHeaderData(library);
        });

        const QByteArray bytes = readFile(file);
        EXPECT_EQ(bytes.mid(9, 4), QByteArray(c.tag, 4)) << c.name;
        EXPECT_EQ(bytes.mid(13, 4), int32(c.formatVersion)) << c.name;
        // A header record or signature block shifts the size field, so it is looked up by its
        // value instead of at a fixed offset.
        EXPECT_EQ(bytes.mid(bytes.indexOf(int32(bytes.size())), 4), int32(bytes.size())) << c.name;

        auto loaded = load(c.type, file);
        // A failed load ends the test here, before the switch looks at records that might not be
        // there.
        ASSERT_TRUE(loadedWhole(loaded)) << c.name << " " << loaded->getErrorString().toStdString();
        EXPECT_EQ(loaded->getData(), body) << c.name;
        EXPECT_EQ(loaded->getFileFormatVersion(), c.formatVersion) << c.name;
        EXPECT_GE(loaded->getFileDate().toMSecsSinceEpoch(), before) << c.name;
        EXPECT_LE(loaded->getFileDate().toMSecsSinceEpoch(), QDateTime::currentMSecsSinceEpoch()) << c.name;

        switch (c.type) {
        case ZOKFile::ProjectFile: {
            auto read = loaded->getProjectHeaderData();
            ASSERT_TRUE(read);
            EXPECT_EQ(read->name, project->name);
            EXPECT_EQ(read->creationDate, created);
            EXPECT_EQ(read->saveDate, project->saveDate); // set by the writer on the caller's record
            EXPECT_TRUE(project->saveDate.isValid());
            EXPECT_EQ(read->count, 7);
            // The stored thumbnail may come back in another pixel format, and images of different
            // formats compare unequal even with the same pixels.
            EXPECT_EQ(read->thumbnail.convertToFormat(QImage::Format_ARGB32), project->thumbnail);
            EXPECT_GT(read->thumbnailSize, 0);
            break;
        }
        case ZOKFile::ComplexProjectFile:
            ASSERT_TRUE(loaded->getComplexProjectHeaderData());
            EXPECT_EQ(loaded->getComplexProjectHeaderData()->name, "Hala");
            EXPECT_EQ(loaded->getComplexProjectHeaderData()->count, 3);
            // The project record was given to the writer too, yet the complex project file must
            // not yield one.
            EXPECT_FALSE(loaded->getProjectHeaderData());
            break;
        case ZOKFile::CompositionFile:
            ASSERT_TRUE(loaded->getCompositionHeaderData());
            EXPECT_EQ(loaded->getCompositionHeaderData()->thumbnail.convertToFormat(QImage::Format_ARGB32),
                      composition->thumbnail);
            break;
        case ZOKFile::LibraryDataFile:
            ASSERT_TRUE(loaded->getLibraryHeaderData());
            EXPECT_EQ(loaded->getLibraryHeaderData()->name, "Biblioteka");
            EXPECT_EQ(loaded->getLibraryHeaderData()->version, 42);
            EXPECT_EQ(loaded->getLibraryHeaderData()->author, "jan");
            EXPECT_EQ(loaded->getLibraryHeaderData()->date, library->date);
            // In library data files a signature block follows the format version, where other
            // types have the date. Here it is kind 0 followed by length 0xFFFFFFFF, which is how
            // QDataStream writes a null byte array, so the signature reads back as null.
            EXPECT_EQ(bytes.mid(17, 8).toHex(), QByteArray("00000000ffffffff"));
            EXPECT_TRUE(loaded->getSignature().isNull());
            break;
        default:
            // No record in these headers: the body starts right after the 29 bytes.
            EXPECT_EQ(bytes.mid(25, 4), int32(bytes.size())) << c.name;
            EXPECT_FALSE(loaded->getProjectHeaderData());
            break;
        }
    }
}

// The signature block starts with a 32-bit kind. Kind 0 is followed by a length-prefixed signature
// and kind 1 by nothing, so a reader that mixes them up would take the record for signature bytes
// or the reverse.
TEST_F(ZOKFileTest, libraryHeaderSignatureKinds)
{
    LibraryHeaderData record;
    record.name = "L";
    record.version = 3;
    const QString file = path("kinds.ydb");

    ContainerBytes kindOne;
    kindOne.tag = 0x44415441;
    kindOne.formatVersion = 24;
    kindOne.signatureBlock = int32(1); // nothing follows kind 1: the record comes next
    kindOne.hasRecord = true;
    kindOne.record = record.serialize();
    ASSERT_TRUE(writeFile(file, kindOne.bytes()));
    Probe probe(ZOKFile::LibraryDataFile);
    EXPECT_EQ(probe.check(file), 1);
    EXPECT_TRUE(probe.getSignature().isNull());
    ASSERT_TRUE(probe.getLibraryHeaderData());
    EXPECT_EQ(probe.getLibraryHeaderData()->name, "L");

    ContainerBytes signedOne = kindOne;
    // Kind 0 with a real signature of 256 bytes; the record that follows is the same as before.
    signedOne.signatureBlock = int32(0) + byteArray(QByteArray(256, '\x5a'));
    ASSERT_TRUE(writeFile(file, signedOne.bytes()));
    Probe withSignature(ZOKFile::LibraryDataFile);
    EXPECT_EQ(withSignature.check(file), 1);
    EXPECT_EQ(withSignature.getSignature(), QByteArray(256, '\x5a'));

    // A signature length beyond the file is a cut file, not an allocation.
    ContainerBytes hostile = kindOne;
    // The block claims 2147483632 bytes of signature. The code is the same -3 that a wrong size
    // field gets.
    hostile.signatureBlock = int32(0) + int32(0x7FFFFFF0);
    ASSERT_TRUE(writeFile(file, hostile.bytes()));
    Probe cut(ZOKFile::LibraryDataFile);
    EXPECT_EQ(cut.check(file), -3);
}

// Checks both sides of the version at which each type gained its record: 4 for projects, 11 for
// compositions, 18 for library data.
TEST_F(ZOKFileTest, headerRecordsDependOnTheFormatVersion)
{
    ProjectHeaderData project;
    project.name = "P";
    struct Case
    {
        ZOKFile::Type type;
        qint64 tag;
        int formatVersion;
        bool hasRecord;
    };
    const Case cases[] = {
        {ZOKFile::ProjectFile, 0x50524F4A, 3, false},      {ZOKFile::ProjectFile, 0x50524F4A, 4, true},
        {ZOKFile::CompositionFile, 0x434F4D50, 10, false}, {ZOKFile::CompositionFile, 0x434F4D50, 11, true},
        {ZOKFile::LibraryDataFile, 0x44415441, 17, false}, {ZOKFile::LibraryDataFile, 0x44415441, 18, true},
    };
    for (const Case& c : cases) {
        ContainerBytes container;
        container.tag = c.tag;
        container.formatVersion = c.formatVersion;
        // The signature block does not depend on the record: library data has it in version 17 as
        // well as in 18. The bytes mean kind 0 with a null signature.
        if (c.type == ZOKFile::LibraryDataFile)
            container.signatureBlock = QByteArray::fromHex("00000000ffffffff");
        container.hasRecord = c.hasRecord;
        container.record = c.type == ZOKFile::ProjectFile       ? project.serialize()
                           : c.type == ZOKFile::CompositionFile ? CompositionHeaderData().serialize()
                                                                : LibraryHeaderData().serialize();
        const QString file = path("records.bin");
        ASSERT_TRUE(writeFile(file, container.bytes()));

        ZOKFile reader(c.type);
        const bool found = c.type == ZOKFile::ProjectFile       ? reader.readProjectHeaderData(file)
                           : c.type == ZOKFile::CompositionFile ? reader.readCompositionHeaderData(file)
                                                                : reader.readLibraryHeaderData(file);
        // Without a record the call returns false, but the header itself was read, so the format
        // version is set in both cases.
        EXPECT_EQ(found, c.hasRecord) << c.type << " v" << c.formatVersion;
        EXPECT_EQ(reader.getFileFormatVersion(), c.formatVersion);
    }

    // Reading a project header through a complex-project object refuses the file.
    ContainerBytes container;
    container.tag = 0x50524F4A;
    // This version carries a record, so the refusal can come only from the type of the reading
    // object. The matching object below reads the very same file and shows that it is sound.
    container.formatVersion = 105;
    container.hasRecord = true;
    container.record = project.serialize();
    ASSERT_TRUE(writeFile(path("p.ykp"), container.bytes()));
    ZOKFile complex(ZOKFile::ComplexProjectFile);
    EXPECT_FALSE(complex.readProjectHeaderData(path("p.ykp")));
    ZOKFile right(ZOKFile::ProjectFile);
    ASSERT_TRUE(right.readProjectHeaderData(path("p.ykp")));
    EXPECT_EQ(right.getProjectHeaderData()->name, "P");
}

TEST_F(ZOKFileTest, fileSavedWithoutItsRecordOpensAgain)
{
    // Project, complex project and composition files always carry a header record: one saved
    // without the caller's record must still be a file the reader accepts.
    const std::pair<ZOKFile::Type, const char*> cases[] = {{ZOKFile::ProjectFile, "bare.ykp"},
                                                           {ZOKFile::ComplexProjectFile, "bare.ydp"},
                                                           {ZOKFile::CompositionFile, "bare.ycf"}};
    for (const auto& [type, name] : cases) {
        const QString file = path(QString::fromLatin1(name));
        // No prepare function is passed, so the writer has no record from the caller and has to
        // supply one itself. Library data files behave differently: without a record their save
        // throws.
        save(type, file, "body");
        auto loaded = load(type, file);
        ASSERT_TRUE(loadedWhole(loaded)) << int(type) << " " << loaded->getErrorString().toStdString();
        EXPECT_EQ(loaded->getData(), QByteArray("body")) << int(type);
        ZOKFile header(type);
        // Projects and complex projects share readProjectHeaderData; compositions have a method of
        // their own.
        EXPECT_TRUE(type == ZOKFile::CompositionFile ? header.readCompositionHeaderData(file)
                                                     : header.readProjectHeaderData(file))
            << int(type);
    }
}

// A record set before the read is filled in place instead of being replaced, so a caller that
// keeps the pointer sees the values. The test compares addresses as well as content.
TEST_F(ZOKFileTest, headerReadsFillTheCallersRecord)
{
    auto written = std::make_shared<CompositionHeaderData>();
    written->thumbnail = thumbnail();
    const QString file = path("c.ycf");
    save(ZOKFile::CompositionFile, file, "body", [&](ZOKFile& f) { f.setCompositionHeaderData(written); });

    auto mine = std::make_shared<CompositionHeaderData>();
    ZOKFile reader(ZOKFile::CompositionFile);
    reader.setCompositionHeaderData(mine);
    ASSERT_TRUE(reader.readCompositionHeaderData(file));
    EXPECT_EQ(reader.getCompositionHeaderData().get(), mine.get());
    EXPECT_EQ(mine->thumbnail.convertToFormat(QImage::Format_ARGB32), written->thumbnail);
}

TEST_F(ZOKFileTest, undecompressableFrameIsAReadError)
{
    const QString file = path("broken.ytm");
    const QByteArray body = realisticBody(10000);
    save(ZOKFile::TemplateFile, file, body);
    QByteArray bytes = readFile(file);
    // Inside the zlib data of the fifth frame; the size field stays right.
    int position = 29;
    // Each frame is a 4-byte big-endian length followed by that many bytes. Four steps from offset
    // 29 end at the length field of the fifth frame; a body of 10000 bytes has ten, so it exists.
    for (int frame = 0; frame < 4; ++frame)
        position += 4 + int(qFromBigEndian<quint32>(bytes.constData() + position));
    // The first 4 skips the frame length, the second the uncompressed length that qCompress puts
    // in front, and 20 reaches past the 2-byte zlib header. XOR with a nonzero value is certain to
    // change the byte.
    bytes[position + 4 + 4 + 20] = char(bytes[position + 4 + 4 + 20] ^ 0x55);
    ASSERT_TRUE(writeFile(file, bytes));

    auto loaded = load(ZOKFile::TemplateFile, file);
    EXPECT_FALSE(loadedWhole(loaded));
    EXPECT_TRUE(loaded->getStatus() & BaseFile::STATUS_ERROR);
    ASSERT_TRUE(loaded->getException());
    // Frames are counted from 1 in the message, so the fifth one is Frame 5.
    EXPECT_TRUE(loaded->getException()->getMessage().contains(QStringLiteral("Frame 5")))
        << loaded->getException()->getMessage().toStdString();
}

TEST_F(ZOKFileTest, hostileLengthsAreBoundedByTheFile)
{
    struct Case
    {
        const char* name;
        QList<QByteArray> frames;
    };
    // qCompress output begins with the uncompressed length as 4 big-endian bytes, here 10.
    // Replacing just those bytes leaves valid zlib data with a false claim in front.
    const QByteArray small = qCompress(QByteArray("0123456789"));
    QByteArray claimsTooMuch = small;
    claimsTooMuch.replace(0, 4, QByteArray::fromHex("7ffffff0")); // far beyond what 10 zlib bytes yield
    QByteArray claimsTooLittle = small;
    claimsTooLittle.replace(0, 4, QByteArray::fromHex("00000005"));
    // In the last case each frame's claim fits in 31 bits, but 10 + 2147483642 = 2147483652
    // exceeds 2147483647. Its 3000000 zero bytes keep the claim within deflate's ratio of about
    // 1032 to 1, so the ratio alone does not rule it out and the sum has to be checked.
    const Case cases[] = {
        {"declared length beyond deflate's ratio", {claimsTooMuch}},
        {"declared length below the data", {claimsTooLittle}},
        {"frame shorter than its length field", {QByteArray("ab")}},
        {"body past 2^31-1", {small, QByteArray::fromHex("7ffffffa") + QByteArray(3000000, '\0')}},
    };
    for (const Case& c : cases) {
        ContainerBytes container;
        container.frames = c.frames;
        const QString file = path("hostile.ydi");
        ASSERT_TRUE(writeFile(file, container.bytes()));
        auto loaded = load(ZOKFile::LibraryInfoFile, file);
        EXPECT_FALSE(loadedWhole(loaded)) << c.name;
        ASSERT_TRUE(loaded->getException()) << c.name;
    }

    // A frame length field far past the end of the file: the file is cut, nothing is allocated.
    ContainerBytes container;
    container.frames = {small};
    QByteArray bytes = container.bytes();
    // The field announces 2147483632 bytes, and three follow.
    bytes += QByteArray::fromHex("7ffffff0") + "abc";
    // The size field at offset 25 must match the longer file; otherwise the header check would
    // refuse it and the frame length would never be looked at.
    bytes.replace(25, 4, int32(bytes.size()));
    ASSERT_TRUE(writeFile(path("cut.ydi"), bytes));
    auto loaded = load(ZOKFile::LibraryInfoFile, path("cut.ydi"));
    EXPECT_FALSE(loadedWhole(loaded));
    ASSERT_TRUE(loaded->getException());
    EXPECT_TRUE(loaded->getException()->getMessage().contains(QStringLiteral("cut short")));
}

// The two name checks treat case differently. checkFilename wants the exact lower-case ending, so
// plan.YKP becomes plan.YKP.ykp, while getProjectType and isProjectFile accept any case.
TEST_F(ZOKFileTest, checkFilenameAndProjectType)
{
    Probe probe(ZOKFile::ProjectFile);
    probe.setFilename("plan.YKP");
    EXPECT_EQ(probe.checkFilename(), QStringLiteral("plan.YKP.ykp"));
    // The completed name is also stored in the object, not just returned.
    EXPECT_EQ(probe.getFilename(), QStringLiteral("plan.YKP.ykp"));
    probe.setFilename("plan.ykp");
    EXPECT_EQ(probe.checkFilename(), QStringLiteral("plan.ykp"));
    // Session and unsupported types have no extension to add, so their names stay as they are.
    Probe session(ZOKFile::SessionFile);
    session.setFilename("recovery");
    EXPECT_EQ(session.checkFilename(), QStringLiteral("recovery"));
    Probe unsupported(ZOKFile::UnsupportedFile);
    unsupported.setFilename("x");
    EXPECT_EQ(unsupported.checkFilename(), QStringLiteral("x"));

    // The numbers returned are 0 for a project, 1 for a complex project and 8 for a composition.
    EXPECT_EQ(ZOKFile::getProjectType("plan.YKP"), 0);
    EXPECT_EQ(ZOKFile::getProjectType("/a/b.Ydp"), 1);
    EXPECT_EQ(ZOKFile::getProjectType("b.ycf"), 8);
    EXPECT_TRUE(ZOKFile::isProjectFile("x.YKP"));
    EXPECT_TRUE(ZOKFile::isCompositionFile("x.ycf"));
    EXPECT_FALSE(ZOKFile::isComplexProjectFile("x.ykp"));
    EXPECT_EQ(ZOKFile::getProjectExtension(), ".ykp");
    EXPECT_EQ(ZOKFile::getComplexProjectExtension(), ".ydp");
    EXPECT_EQ(ZOKFile::getCompositionExtension(), ".ycf");
    EXPECT_EQ(ZOKFile::getLibraryInfoExtension(), ".ydi");
    EXPECT_EQ(ZOKFile::getLibrarySymbolsExtension(), ".ysy");
}

TEST_F(ZOKFileTest, writingAddsTheExtension)
{
    save(ZOKFile::ProjectFile, path("plan"), "x",
         [](ZOKFile& f) { f.setProjectHeaderData(std::make_shared<ProjectHeaderData>()); });
    // The file exists under the completed name alone; a caller that needs the path afterwards
    // cannot rely on the one it passed in.
    EXPECT_TRUE(QFileInfo::exists(path("plan.ykp")));
    EXPECT_FALSE(QFileInfo::exists(path("plan")));
}

TEST(ZOKFileNames, correctFileName)
{
    // Pairs of input and expected result. Characters such as / : * ? " < > | each become an
    // underscore, and a single trailing dot is dropped, so "x.." keeps one. Tabs, commas and
    // non-ASCII letters are left alone, and an empty name stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b:c.", "a_b_c"},
        {"x..", "x."},
        {"Rozdzielnica główna, v2+.ykp", "Rozdzielnica główna, v2+.ykp"},
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {"", ""},
        {"tab\there", "tab\there"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZOKFile::correctFileName(QString::fromUtf8(c.first)), QString::fromUtf8(c.second)) << c.first;
}

TEST_F(ZOKFileTest, failedSaveKeepsThePreviousFile)
{
    const QString target = path("keep.ytm");
    // This file is what the failed save further down must leave untouched, byte for byte.
    save(ZOKFile::TemplateFile, target, "previous content");
    const QByteArray previous = readFile(target);

    // A device that breaks in the middle of the body.
    class Failing : public QIODevice
    {
    public:
        // Opened in the constructor, so the device is ready to read when it is handed to the
        // writer.
        Failing() { open(QIODevice::ReadOnly); }
        // Promises 100000 bytes, of which only about the first half can be read. The size looks
        // plausible up front, so the failure comes while the body is being written.
        qint64 size() const override { return 100000; }
        bool isSequential() const override { return false; }

    protected:
        qint64 readData(char* data, qint64 max) override
        {
            // A read that starts below 50000 succeeds in full; from there on, -1 reports a device
            // error.
            if (pos() >= 50000)
                return -1;
            if (max > 0)
                memset(data, 'a', size_t(max));
            return max;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
    };
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    // Frames of 4096 bytes are much shorter than the readable half, so the error does not fall in
    // the first one.
    file->setDataFrame(4096);
    // The call itself still returns 0. The broken body shows up in the status, so callers must
    // check both.
    EXPECT_EQ(
        file->write(target, static_cast<QIODevice*>(new Failing), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS),
        0);
    EXPECT_TRUE(file->getStatus() & BaseFile::STATUS_ERROR);
    EXPECT_EQ(readFile(target), previous);
    // Besides the old content, the directory must show no leftover from the failed attempt.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"keep.ytm"}));

    // A library data file without its record is refused before anything is written.
    const QString library = path("lib.ydb");
    ASSERT_TRUE(writeFile(library, "old library"));
    auto unrecorded = std::make_shared<ZOKFile>(ZOKFile::LibraryDataFile);
    // This refusal is a thrown C string, neither a return code nor a status, so callers saving
    // library data need a handler for const char*.
    try {
        unrecorded->write(library, QByteArray("x"), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        // Reached only if write returns normally, which has to count as a failure.
        ADD_FAILURE() << "no exception";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Brak danych dla nagłówka biblioteki!");
    }
    EXPECT_EQ(readFile(library), QByteArray("old library"));
}

// A body above the 32-bit size field is refused before anything is written, never wrapped.
TEST_F(ZOKFileTest, bodyOver2GiBIsRefused)
{
    class Huge : public QIODevice
    {
    public:
        Huge() { open(QIODevice::ReadOnly); }
        // 2^31 is 2147483648, one more than a signed 32-bit field can hold.
        qint64 size() const override { return qint64(1) << 31; }

    protected:
        qint64 readData(char* data, qint64 max) override
        {
            // Would deliver zeros without end; the expected refusal rests on the reported size,
            // not on a read error.
            memset(data, 0, size_t(max));
            return max;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
    };
    const QString target = path("huge.ytm");
    ASSERT_TRUE(writeFile(target, "previous"));
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    // Here the return value is -1, unlike the device that breaks midway, because the save is
    // turned down before it starts.
    EXPECT_EQ(
        file->write(target, static_cast<QIODevice*>(new Huge), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), -1);
    EXPECT_TRUE(file->getErrorString().contains(QStringLiteral("too large"))) << file->getErrorString().toStdString();
    EXPECT_EQ(readFile(target), QByteArray("previous"));
}

TEST_F(ZOKFileTest, unsupportedTypeIsNeverWritten)
{
    // Constructed without a type, so there is no container format to write; the call returns -1
    // and creates no file.
    auto file = std::make_shared<ZOKFile>();
    EXPECT_EQ(file->write(path("none"), QByteArray("x"), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), -1);
    EXPECT_FALSE(QFileInfo::exists(path("none")));
}

TEST(ZOKFileCompression, compressAndBoundedDecompress)
{
    const QByteArray data = realisticBody(5000);
    EXPECT_EQ(ZOKFile::decompress(ZOKFile::compress(data, 9)), data);
    // An empty array survives the round trip. As the next two checks expect an empty result for
    // refused input, emptiness alone does not tell a caller which of the two happened.
    EXPECT_EQ(ZOKFile::decompress(ZOKFile::compress(QByteArray(), -1)), QByteArray());
    // Claims 2147483647 bytes with nothing behind it but the 2-byte zlib header. The "xy" below is
    // even shorter than the 4-byte length prefix.
    EXPECT_TRUE(ZOKFile::decompress(QByteArray::fromHex("7fffffff789c")).isEmpty());
    EXPECT_TRUE(ZOKFile::decompress("xy").isEmpty());
}

TEST_F(ZOKFileTest, openAndSaveChecks)
{
    const QString existing = path("exists.ykp");
    ASSERT_TRUE(writeFile(existing, "x"));
    // Presses Ok on message boxes as they appear and records them in seen. Without it a modal box
    // would wait for a user and block the test.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));

    // An empty name is refused silently; the check on seen below confirms that none of these five
    // calls opened a box.
    EXPECT_FALSE(ZOKFile::canOpenFile(QString(), nullptr));
    EXPECT_FALSE(ZOKFile::canSaveFile(QString(), nullptr));
    EXPECT_TRUE(ZOKFile::canOpenFile(existing, nullptr));
    EXPECT_TRUE(ZOKFile::canSaveFile(existing, nullptr));
    // Saving does not require the file to exist yet, whereas opening does.
    EXPECT_TRUE(ZOKFile::canSaveFile(path("new.ykp"), nullptr));
    EXPECT_TRUE(answerer.seen.isEmpty());

    EXPECT_FALSE(ZOKFile::canOpenFile(path("missing.ykp"), nullptr));
    // Exactly one box must have appeared. The check is fatal because last may not be called on an
    // empty list.
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.last().title, QStringLiteral("Open file..."));
    EXPECT_EQ(answerer.seen.last().text, path("missing.ykp"));
    EXPECT_EQ(answerer.seen.last().icon, QMessageBox::Warning);

    if (::geteuid() != 0) { // root reads and writes whatever the permissions say
        // setPermissions replaces the whole set, so the file is first writable but not readable,
        // then readable but not writable. Each state blocks just the operation tested after it.
        QFile::setPermissions(existing, QFileDevice::WriteOwner);
        EXPECT_FALSE(ZOKFile::canOpenFile(existing, nullptr));
        QFile::setPermissions(existing, QFileDevice::ReadOwner);
        EXPECT_FALSE(ZOKFile::canSaveFile(existing, nullptr));
        EXPECT_EQ(answerer.seen.last().title, QStringLiteral("Save file..."));
    }
}
