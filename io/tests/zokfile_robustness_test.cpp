// Damaged containers and library data files, deterministic: every load must end with a result code
// or a stored error, never a crash, and nothing may allocate far beyond what the file holds (the
// address space of the test process is capped while it runs).
#include "io/files/libraryfile.h"
#include "io/files/zokfile.h"
#include "testsupport/zokfile_testutil.h"

#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>

using namespace zokfiletest;

namespace {

// Caps the address space at what the process uses now plus a margin, for the life of the object.
class AddressSpaceCap
{
public:
    // Example: a VmSize of 200000 KiB with a margin of 768 MiB gives a limit of 204800000 +
    // 805306368 = 1010106368 bytes. Without a readable VmSize line the size stays 0 and no cap is
    // set.
    explicit AddressSpaceCap(qint64 marginBytes)
    {
        // Must come first: the saved limits supply the hard limit for the capped copy and are what
        // the destructor puts back.
        getrlimit(RLIMIT_AS, &previous);
        std::ifstream status("/proc/self/status");
        std::string line;
        qint64 sizeKiB = 0;
        while (std::getline(status, line)) {
            // rfind with position 0 is a prefix test. stoll then skips the blanks after the colon
            // and stops at the unit.
            if (line.rfind("VmSize:", 0) == 0)
                sizeKiB = std::stoll(line.substr(7));
        }
        if (sizeKiB > 0) {
            rlimit capped = previous;
            // Only the soft limit is lowered. An ordinary process may raise it again up to the
            // hard limit, which the destructor relies on.
            capped.rlim_cur = rlim_t(sizeKiB * 1024 + marginBytes);
            active = setrlimit(RLIMIT_AS, &capped) == 0;
        }
    }
    ~AddressSpaceCap()
    {
        if (active)
            setrlimit(RLIMIT_AS, &previous);
    }

private:
    rlimit previous{};
    bool active = false;
};

// An undamaged container as raw material for damage(), which finds the size field in the four
// bytes before headerLength.
struct Seed
{
    ZOKFile::Type type;
    QByteArray bytes;
    int headerLength; ///< where the size field ends
};

QImage picture()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(4, 4, 12, 20, Qt::darkGreen);
    return image;
}

// GoogleTest builds a new fixture for each test, so tests get separate temporary directories,
// deleted with the fixture.
class ZOKFileRobustness : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Sets all four header records whatever the type, so one routine serves the whole type list;
    // which of them reach the file is up to ZOKFile.
    QByteArray written(ZOKFile::Type type, const QByteArray& body)
    {
        auto file = std::make_shared<ZOKFile>(type);
        file->setDataFrame(700);
        auto project = std::make_shared<ProjectHeaderData>();
        project->thumbnail = picture();
        project->name = "P";
        auto complex = std::make_shared<ComplexProjectHeaderData>();
        complex->name = "C";
        auto composition = std::make_shared<CompositionHeaderData>();
        composition->thumbnail = picture();
        auto library = std::make_shared<LibraryHeaderData>();
        library->name = "L";
        file->setProjectHeaderData(project);
        file->setComplexProjectHeaderData(complex);
        file->setCompositionHeaderData(composition);
        file->setLibraryHeaderData(library);
        const QString target = path("seed");
        EXPECT_EQ(file->write(target, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
        return readFile(file->getFilename());
    }

    QList<Seed> seeds()
    {
        QList<Seed> list;
        const QByteArray body = realisticBody(6000, 3);
        for (ZOKFile::Type type : {ZOKFile::ProjectFile, ZOKFile::ComplexProjectFile, ZOKFile::CompositionFile,
                                   ZOKFile::LibraryDataFile, ZOKFile::LibraryInfoFile, ZOKFile::TemplateFile,
                                   ZOKFile::BondTypesFile, ZOKFile::SessionFile, ZOKFile::LibrarySymbolsFile}) {
            const QByteArray bytes = written(type, body);
            // The size field is the first place after the save time that holds the file length.
            const int sizeAt = bytes.indexOf(int32(bytes.size()), 17);
            // Adding 4 steps over the int32 itself: a size field found at offset 40 gives a
            // headerLength of 44.
            list.append({type, bytes, sizeAt + 4});
        }
        return list;
    }

    QTemporaryDir dir;
};

// A quarter of the draws cut anywhere, a quarter cut behind the header, and half overwrite bytes.
// The seed must be longer than headerLength, or the modulo in the second case would divide by
// zero.
QByteArray damage(const QByteArray& seed, int headerLength, std::mt19937& random)
{
    QByteArray data = seed;
    switch (random() % 4) {
    case 0: // cut anywhere
        data.truncate(int(random() % data.size()));
        break;
    case 1: // cut, with a size field that agrees, so that the frames are reached
        data.truncate(headerLength + int(random() % (data.size() - headerLength)));
        break;
    default: { // change a few bytes, mostly in the header
        const int changes = 1 + int(random() % 6);
        for (int i = 0; i < changes; ++i) {
            // About half of the changes fall in the first headerLength + 64 bytes, the rest
            // anywhere. With a 44-byte header that is the first 108 bytes, hit far more often than
            // chance would.
            const int limit = random() % 2 ? std::min(data.size(), headerLength + 64) : data.size();
            data[int(random() % limit)] = char(random() % 256);
        }
        break;
    }
    }
    // Mostly keep the size field right: a wrong one would stop every file at the header check.
    if (random() % 4 != 0 && data.size() >= headerLength)
        data.replace(headerLength - 4, 4, int32(data.size()));
    // Example: a 5000-byte seed cut to 3000 mostly leaves here with 3000 in its size field. One
    // draw in four keeps whatever stood there, as does data shorter than the header.
    return data;
}

} // namespace

TEST_F(ZOKFileRobustness, damagedContainersEndWithAResultOrAnError)
{
    // The seeds are written before the cap is set, so that only the loading of damaged files runs
    // under it.
    const QList<Seed> list = seeds();
    ASSERT_EQ(list.size(), 9);
    // A message box raised during a load would wait for a click and hang the test; this one is set
    // up to answer No.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    AddressSpaceCap cap(qint64(768) << 20);
    std::mt19937 random(20240501);
    int refusedAtHeader = 0;
    int failedInBody = 0;
    int loaded = 0;
    for (int round = 0; round < 2700; ++round) {
        // 2700 rounds over nine seeds give each container type 300 damaged files.
        const Seed& seed = list[round % list.size()];
        const QString file = path("damaged");
        ASSERT_TRUE(writeFile(file, damage(seed.bytes, seed.headerLength, random)));

        auto reader = std::make_shared<ZOKFile>(seed.type);
        // A non-zero result means the file was refused at once, with a reason in the error string.
        // Zero only says that reading began; how it ended is in the status.
        if (reader->read(file, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0) {
            EXPECT_FALSE(reader->getErrorString().isEmpty()) << round;
            ++refusedAtHeader;
            continue;
        }
        // Other status flags are masked out. If both remaining bits were set, or neither, the else
        // branch below would report it.
        const int status = reader->getStatus() & (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR);
        if (status == BaseFile::STATUS_ERROR) {
            ASSERT_TRUE(reader->getException()) << round;
            // The text of std::bad_alloc contains "alloc", so this catches a load that trusted a
            // damaged length and ran into the cap.
            EXPECT_FALSE(reader->getException()->getMessage().contains(QStringLiteral("alloc"))) << round;
            ++failedInBody;
        } else {
            EXPECT_EQ(status, BaseFile::STATUS_COMPLETE) << round;
            ++loaded;
        }

        // Header-only reads of the same bytes.
        ZOKFile header(seed.type);
        header.readProjectHeaderData(file);
        ZOKFile composition(seed.type);
        composition.readCompositionHeaderData(file);
    }
    // The damage reached every stage.
    EXPECT_GT(refusedAtHeader, 100);
    EXPECT_GT(failedInBody, 100);
    EXPECT_GT(loaded, 10);
}

TEST_F(ZOKFileRobustness, damagedLibraryFilesEndWithAResultCode)
{
    auto shelf = std::make_shared<Shelf>();
    shelf->names = QStringList({"a", "b", "c"});
    shelf->blob = realisticBody(5000, 9);
    auto writer = std::make_shared<LibraryFile>();
    writer->setLibraryHeaderData(std::make_shared<LibraryHeaderData>());
    ASSERT_EQ(writer->write(path("current.ydb"), std::static_pointer_cast<Serializable>(shelf), BaseFile::Callback(),
                            BaseFile::OPTION_SYNCHRONOUS),
              0);
    const QByteArray current = readFile(path("current.ydb"));

    ContainerBytes old;
    old.tag = 0x44415441;
    old.formatVersion = 24;
    old.signatureBlock = QByteArray::fromHex("00000000ffffffff");
    old.hasRecord = true;
    old.record = LibraryHeaderData().serialize();
    QByteArray headless;
    {
        QDataStream stream(&headless, QIODevice::WriteOnly);
        // The count 3 and the names reproduce the streamed form of a string list; the blob adds
        // its own length in front.
        stream << qint32(3) << QString("a") << QString("b") << QString("c") << shelf->blob;
    }
    // Pieces are compressed one by one, and mid() shortens the last: a 5026-byte body would give
    // five frames of 900 bytes and one of 526.
    for (int at = 0; at < headless.size(); at += 900)
        old.frames.append(qCompress(headless.mid(at, 900)));
    const QByteArray oldBytes = old.bytes();

    const int currentHeader = current.indexOf(int32(current.size()), 17) + 4;
    const int oldHeader = oldBytes.indexOf(int32(oldBytes.size()), 17) + 4;
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    AddressSpaceCap cap(qint64(768) << 20);
    std::mt19937 random(77);
    QMap<int, int> results;
    for (int round = 0; round < 2000; ++round) {
        // Odd rounds damage the hand-built old container and even rounds the current one, 1000 of
        // each.
        const bool useOld = round % 2;
        const QString file = path("damaged.ydb");
        ASSERT_TRUE(writeFile(file, damage(useOld ? oldBytes : current, useOld ? oldHeader : currentHeader, random)));
        LibraryFile library;
        auto target = std::make_shared<Shelf>();
        const int result = library.loadLibrary(target, file, path("copy"));
        ++results[result];
        EXPECT_TRUE(result == 1 || result == -1 || result == -2 || result == -3 || result == -4 || result == -20)
            << round << " gave " << result;
        // 1 is the only success code in the accepted set; the negative ones must come with an
        // error text.
        if (result != 1) {
            EXPECT_FALSE(library.getErrorString().isEmpty()) << round;
        }
    }
    // value() gives 0 for a code that never occurred, so a missing outcome fails here.
    EXPECT_GT(results.value(-20), 50);
    EXPECT_GT(results.value(-3), 50);
    EXPECT_GT(results.value(1), 10);
}
