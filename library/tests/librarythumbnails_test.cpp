// The pictures of library entries: thumbnail blocks in part files and in the entries section, the
// provider edition chosen by index, old entries with one picture file, symbol pictures from the
// resources, real JPEG files from cjpeg and pictures checked by djpeg, and damaged blocks.

#include "library/tests/librarytestsupport.h"

#include "library/libraries/libraryentry.h"

#include "io/files/streamlimits.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QResource>
#include <QSignalSpy>
#include <QStandardPaths>

#include <limits>

using namespace librarytest;

namespace {

// Settings key written by chooseProvider and given back by indexSelectsTheProviderEdition. Both
// must go through this constant, or the restore would miss the value that was set.
const QString PROVIDER_KEY = QStringLiteral("Library.Provider (application restart is required)");

/// Opens the protected block readers.
class PictureLibrary : public Library
{
public:
    using Library::getImages;
};

// Makes one flat colour, so JPEG loss stays small and a single pixel can stand for the whole
// picture. The fill is needed because a new QImage holds uninitialised pixels.
QImage picture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The sizes all differ, so a size alone tells which picture a reader returned: 30 x 20 is index 0,
// 40 x 25 is index 1 and 50 x 30 is index 2.
QList<QImage> threePictures()
{
    return {picture(30, 20, qRgb(200, 0, 0)), picture(40, 25, qRgb(0, 200, 0)), picture(50, 30, qRgb(0, 0, 200))};
}

// Gives a bare JPEG file with no count in front; block() adds the count when several files are
// joined. A failed save is reported with EXPECT because ASSERT cannot be used in a function that
// returns a value.
QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 100));
    return bytes;
}

/// A thumbnail block: the count as given, then the files back to back.
QByteArray block(const QList<QByteArray>& files, qint32 count)
{
    // The count becomes four big-endian bytes, 11 for example 00 00 00 0B. It is not compared with
    // files.size(), so a test can claim eleven pictures and supply three.
    QByteArray bytes = written([&](QDataStream& out) { out << count; });
    // The bytes are appended raw. Streaming a QByteArray would put a length before each file,
    // while in this layout the reader has to find the end of every JPEG by itself.
    for (const QByteArray& file : files)
        bytes += file;
    return bytes;
}

// Uses the library's own writer, unlike block(), which builds the layout by hand. Tests that read
// this result back therefore check writer and reader against each other.
QByteArray blockOf(const QList<QImage>& pictures)
{
    LibraryEntry entry;
    entry.setCompositionThumbnails(pictures);
    return written([&](QDataStream& out) { entry.serializeCompositionThumbnails(out); });
}

/// The JPEG file with the size in its frame header replaced.
QByteArray withDeclaredSize(QByteArray jpeg, int width, int height)
{
    // FF C0 opens the frame header of a baseline JPEG. After the two marker bytes come two length
    // bytes and one precision byte, so the height starts at offset 5 and the width at offset 7,
    // high byte first. A side of 60000 is 0xEA60 and is stored as EA 60. A progressive file has FF
    // C2 here instead, so the input must be baseline.
    const int frame = jpeg.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

// Looks the tool up in the executable search path, so tests that depend on it can skip or take
// other input where it is not installed.
bool haveTool(const char* name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

/// Runs a tool with the input on its standard input; its standard output.
QByteArray runTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    // Every failure, whether the tool does not start, does not finish in time or exits with a code
    // other than 0, gives an empty array. djpegSize relies on this to tell a refused file from a
    // decoded one.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(30000))
        return QByteArray();
    process.write(input);
    // Signals the end of input. A tool that reads standard input to its end would otherwise keep
    // waiting until the 60 second limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// Hands the picture over as PPM, which cjpeg reads from standard input, so the JPEG bytes come
// from an encoder other than Qt's. The options choose the kind of coding; without them the file is
// baseline.
QByteArray cjpeg(const QImage& image, const QStringList& options = {})
{
    QByteArray ppm;
    QBuffer buffer(&ppm);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PPM"));
    return runTool(QStringLiteral("cjpeg"), options, ppm);
}

/// The size djpeg decodes the file to (its PPM header); invalid when it refuses the file.
QSize djpegSize(const QByteArray& jpeg)
{
    const QByteArray ppm = runTool(QStringLiteral("djpeg"), {QStringLiteral("-pnm")}, jpeg);
    // A header such as "P6 30 20 255", with line breaks between its parts, is simplified to single
    // spaces and split, giving the width at index 1 and the height at index 2. Taking 64 bytes is
    // enough for the header and keeps the pixel data out of the split. P5 is the grey form, P6 the
    // coloured one.
    const QList<QByteArray> fields = ppm.left(64).simplified().split(' ');
    if (fields.size() < 3 || (fields.at(0) != "P6" && fields.at(0) != "P5"))
        return QSize();
    return QSize(fields.at(1).toInt(), fields.at(2).toInt());
}

QList<QSize> sizesOf(const QList<QImage>& pictures)
{
    QList<QSize> sizes;
    // A null picture keeps its place in the list as QSize(), which is -1 x -1. QImage::size()
    // would give 0 x 0 for it and would not compare equal to the QSize() the tests expect.
    for (const QImage& image : pictures)
        sizes << (image.isNull() ? QSize() : image.size());
    return sizes;
}

/// A library whose parts folder and entries section live in a folder of the test. The same bytes
/// are put into a part file and into the library file, so both block readers can read them.
class Thumbnails : public ::testing::Test
{
protected:
    // Filler bytes before the first block. With a start other than 0, a reader that ignored the
    // position would hit the filler and fail.
    static constexpr qint64 PREFIX = 17;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The instance has to exist before a test attaches a QSignalSpy to
        // UserInfo::getInstance().
        UserInfo::initInstance(nullptr);
        library.setLibraryKey(4);
        library.setOrgFilepath(QDir(folder.path()), QStringLiteral("lib.ydb"));
        // Both paths name the same file, so the bytes written by entryWith are found whichever of
        // the two the library opens.
        library.setTempFilepath(library.getOrgFilePath());
        // Opening a file for writing does not create its folder, so the parts folder must exist
        // before writeTo is used.
        ASSERT_TRUE(QDir().mkpath(library.getPartsDir().path()));
    }

    /// An entry of the new handling whose composition range holds the first bytes and whose
    /// electric range holds the second.
    std::shared_ptr<CompositionData> entryWith(const QByteArray& composition, const QByteArray& electric = {},
                                               bool newHandling = true)
    {
        // For a composition block of 100 bytes the composition range starts at 17 and the electric
        // range at 117. Each call overwrites both files, so an entry made earlier then points into
        // the bytes of the latest call.
        const QByteArray file = QByteArray(int(PREFIX), 'x') + composition + electric;
        EXPECT_TRUE(writeTo(library.getPartsDir().filePath(QStringLiteral("part.ydbp")), file));
        EXPECT_TRUE(writeTo(library.getOrgFilePath(), file));
        auto entry = std::make_shared<CompositionData>();
        entry->setDataFileName(QStringLiteral("part"));
        // With false the composition range is read as one picture file instead of a count followed
        // by files.
        entry->setNewThumbnailHandling(newHandling);
        entry->setCompositionThumbnailPosition(PREFIX);
        entry->setCompositionThumbnailSize(composition.size());
        entry->setElectricThumbnailPosition(PREFIX + composition.size());
        entry->setElectricThumbnailSize(electric.size());
        return entry;
    }

    // Succeeds only if the file opens and takes all the bytes. The former contents are dropped, so
    // a shorter block leaves no tail of a longer one behind, and the file is closed on return,
    // before the library reads it.
    static bool writeTo(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    // Reads through the overload that is given a path. The entry itself is not needed; entryWith
    // is called for the files it writes.
    QList<QImage> fromPartFile(const QByteArray& bytes)
    {
        entryWith(bytes);
        return library.getImages(library.getPartsDir().filePath(QStringLiteral("part.ydbp")), PREFIX, bytes.size());
    }

    // Reads the same range through the overload without a path, which takes the library's own
    // file.
    QList<QImage> fromEntriesSection(const QByteArray& bytes)
    {
        entryWith(bytes);
        return library.getImages(PREFIX, bytes.size());
    }

    // Declared before the library so that it is destroyed after it: the folder is removed once the
    // library is gone.
    QTemporaryDir folder;
    PictureLibrary library;
};

/// Chooses a provider for the rest of this process (its edition's list index becomes current).
void chooseProvider(const QString& name)
{
    // The value must be stored before initLocale runs, because that call takes the new provider
    // up.
    Settings::getInstance()->setValue(PROVIDER_KEY, name);
    System::getInstance()->initLocale();
}

} // namespace

TEST_F(Thumbnails, threePicturesRoundTripInOrder)
{
    const QList<QImage> pictures = threePictures();
    LibraryEntry electricEntry;
    // Two pictures of other sizes than the composition ones. The electric block follows the
    // composition block directly, so a wrong start or size of either range would show up as wrong
    // sizes.
    electricEntry.setElectricThumbnails({picture(12, 10, qRgb(10, 10, 10)), picture(14, 11, qRgb(90, 90, 90))});
    const QByteArray electric = written([&](QDataStream& out) { electricEntry.serializeElectricThumbnails(out); });
    const auto entry = entryWith(blockOf(pictures), electric);

    const QList<QImage> read = library.getCompositionThumbnails(entry);
    ASSERT_EQ(sizesOf(read), sizesOf(pictures));
    for (int i = 0; i < 3; ++i) {
        // Pixel (5, 5) lies inside even the smallest picture. The channels may differ by up to 8
        // because JPEG does not keep colours exactly.
        const QColor expected(pictures.at(i).pixel(5, 5));
        const QColor got(read.at(i).pixel(5, 5));
        EXPECT_NEAR(got.red(), expected.red(), 8) << i;
        EXPECT_NEAR(got.green(), expected.green(), 8) << i;
        EXPECT_NEAR(got.blue(), expected.blue(), 8) << i;
    }
    EXPECT_EQ(sizesOf(library.getElectricThumbnails(entry)), (QList<QSize>{{12, 10}, {14, 11}}));
    // The library file holds the same bytes at the same position, so the reader of the entries
    // section has to agree with the part file.
    EXPECT_EQ(sizesOf(library.getImages(PREFIX, entry->getCompositionThumbnailSize())), sizesOf(pictures));
}

TEST_F(Thumbnails, indexSelectsTheProviderEdition)
{
    const auto entry = entryWith(blockOf(threePictures()));
    struct Case
    {
        int index;
        QSize size;
    };
    // The current provider is state of the whole process, so this check runs only while no
    // provider with a list index is in force.
    if (System::getCurrentProviderListIndex() == -1) {
        // No provider with a list index: below 0 selects the first picture.
        EXPECT_EQ(library.getCompositionThumbnail(entry, -1).size(), QSize(30, 20));
    }
    chooseProvider(QStringLiteral("BRUX"));
    ASSERT_EQ(System::getCurrentProviderId(), int(System::BRUX));
    // With BRUX current, -1 means the provider's own edition, here the second picture. 0 and 2
    // select directly. 3 is the first index past the three pictures and, like 5, falls back to the
    // first picture.
    const QList<Case> cases = {{-1, {40, 25}}, {0, {30, 20}}, {2, {50, 30}}, {3, {30, 20}}, {5, {30, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(library.getCompositionThumbnail(entry, c.index).size(), c.size);
    }
    LibraryEntry own;
    own.setElectricThumbnails(threePictures());
    // A LibraryEntry asked without an index follows the current provider as well, hence the second
    // picture.
    EXPECT_EQ(own.getElectricThumbnail().size(), QSize(40, 25));
    // The provider outlives this test, so the key is restored first and the locale is then set up
    // again from it, in the same order as in chooseProvider.
    Settings::getInstance()->restoreValue(PROVIDER_KEY);
    System::getInstance()->initLocale();
}

TEST_F(Thumbnails, partFileCountOutsideZeroToTenIsShownAndGivesNoPictures)
{
    QList<QByteArray> files;
    for (const QImage& image : threePictures())
        files << jpegOf(image);
    // -1 and 11 lie just outside the accepted range of 0 to 10; 1000 lies far outside it. Three
    // real files follow in each case, so the empty result is due to the count alone.
    for (qint32 count : {-1, 11, 1000}) {
        SCOPED_TRACE(count);
        // A new spy for each count, so exactly one message has to come from this one read.
        QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
        EXPECT_TRUE(fromPartFile(block(files, count)).isEmpty());
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(
            errors.first().at(0).toString(),
            QStringLiteral("Unavailable images count: %1! Maybe your libraries is damaged... :( Try program update")
                .arg(count));
        EXPECT_TRUE(errors.first().at(1).toString().isEmpty());
        EXPECT_TRUE(errors.first().at(2).toString().isEmpty());
    }
    // The entries section takes any positive count that fits: eleven, the last eight null.
    const QList<QImage> eleven = fromEntriesSection(block(files, 11));
    // Three files hold far more than eleven bytes, so the count is accepted. The data ends after
    // the third file, and the other eight places stay in the list as null pictures.
    ASSERT_EQ(eleven.size(), 11);
    EXPECT_EQ(sizesOf(eleven.mid(0, 3)), (QList<QSize>{{30, 20}, {40, 25}, {50, 30}}));
    for (const QImage& image : eleven.mid(3))
        EXPECT_TRUE(image.isNull());
    EXPECT_TRUE(fromEntriesSection(block(files, -1)).isEmpty());
    EXPECT_TRUE(fromEntriesSection(block(files, 0)).isEmpty());
}

TEST_F(Thumbnails, entriesSectionCountBeyondTheBytesLeftGivesNoPictures)
{
    const QList<QByteArray> files = {jpegOf(picture(8, 8, qRgb(1, 2, 3)))};
    // The number of bytes after the count, which is the highest count the entries section accepts.
    const qint32 left = qint32(files.first().size());
    struct Case
    {
        qint32 count;
        int pictures;
    };
    // If the file has 600 bytes, a count of 601 is refused and gives an empty list, while 600
    // gives a list of 600. The largest qint32 also covers arithmetic on the count that might
    // overflow.
    const QList<Case> cases = {{std::numeric_limits<qint32>::max(), 0}, {left + 1, 0}, {left, left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        LogCapture log;
        const QList<QImage> read = fromEntriesSection(block(files, c.count));
        EXPECT_EQ(read.size(), c.pictures);
        // A refused count leaves one record in the log, an accepted one none, even when most of
        // its pictures are null.
        EXPECT_EQ(log.handled().size(), c.pictures == 0 ? 1 : 0);
    }
}

TEST_F(Thumbnails, pictureDeclaringASideAboveTheCeilingIsNotDecoded)
{
    const QByteArray small = jpegOf(picture(10, 6, qRgb(50, 60, 70)));
    const int ceiling = StreamLimits::MAX_THUMBNAIL_SIDE;
    struct Case
    {
        const char* what;
        QByteArray middle;
        QSize size;
    };
    // The first case only claims a large size in its header; the next two really have one side a
    // pixel too long. The last shows that the ceiling itself is still allowed.
    const QList<Case> cases = {
        {"header claims 60000 x 60000", withDeclaredSize(small, 60000, 60000), QSize()},
        {"real picture one wider than the ceiling", jpegOf(picture(ceiling + 1, 2, qRgb(9, 9, 9))), QSize()},
        {"real picture one taller than the ceiling", jpegOf(picture(2, ceiling + 1, qRgb(9, 9, 9))), QSize()},
        {"real picture at the ceiling", jpegOf(picture(ceiling, 2, qRgb(9, 9, 9))), QSize(ceiling, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tested picture stands between two small ones. Refusing it must not end the walk: the
        // third picture has to be found behind it, and the refused one keeps its place as a null
        // picture.
        const QByteArray bytes = block({small, c.middle, small}, 3);
        const QList<QSize> expected = {QSize(10, 6), c.size, QSize(10, 6)};
        EXPECT_EQ(sizesOf(fromPartFile(bytes)), expected);
        EXPECT_EQ(sizesOf(fromEntriesSection(bytes)), expected);
        // An old entry's single picture file is refused the same way.
        const auto old = entryWith(c.middle, {}, false);
        // A valid size in the table means the picture is expected to decode, so null is expected
        // exactly when the size is invalid.
        EXPECT_EQ(library.getCompositionThumbnail(old, 0).isNull(), !c.size.isValid());
    }
}

TEST_F(Thumbnails, oldEntryHoldsOnePictureFileAndSizeZeroReadsNothing)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture(21, 13, qRgb(0, 99, 0)).save(&buffer, "PNG"));
    const auto entry = entryWith(png, {}, false);
    // An old entry has a single picture, so index 2 gives that one too.
    EXPECT_EQ(library.getCompositionThumbnail(entry, 2).size(), QSize(21, 13));
    EXPECT_EQ(sizesOf(library.getCompositionThumbnails(entry)), (QList<QSize>{{21, 13}}));

    // Size 0: nothing is read, not even a part file that does not exist.
    auto empty = std::make_shared<CompositionData>();
    empty->setDataFileName(QStringLiteral("missing"));
    // Only a position is set; the size is still 0, and that is what keeps the reader from opening
    // the missing file.
    empty->setCompositionThumbnailPosition(5);
    // The capture spans the reads of size 0 and the failing read below. It must still be empty
    // after the former, so the single record found later belongs to the latter.
    LogCapture log;
    EXPECT_TRUE(library.getCompositionThumbnail(empty, 0).isNull());
    EXPECT_TRUE(library.getCompositionThumbnails(empty).isEmpty());
    EXPECT_TRUE(log.handled().isEmpty());

    // A range that cannot be read is logged once and gives a null picture.
    empty->setCompositionThumbnailSize(10);
    EXPECT_TRUE(library.getCompositionThumbnail(empty, 0).isNull());
    const QStringList handled = log.handled();
    ASSERT_EQ(handled.size(), 1);
    EXPECT_TRUE(handled.first().startsWith(QStringLiteral("!!!HANDLE: Exception while trying to read composition "
                                                          "imageException while trying to read composition image")));
    // A part file name leading out of the parts folder is not opened.
    empty->setDataFileName(QStringLiteral("../lib"));
    EXPECT_TRUE(library.getCompositionThumbnail(empty, 0).isNull());
}

TEST_F(Thumbnails, symbolIdOfZeroOrBelowHasNoElectricPicture)
{
    // The bundle does contain a picture for id 0. A null result for that id therefore comes from
    // the rule on ids and not from an absent resource.
    const QByteArray bundle = compileBundle({0, 3});
    // Qt does not copy registered data, so bundle must stay alive and unchanged until it is
    // unregistered.
    ASSERT_TRUE(QResource::registerResource(reinterpret_cast<const uchar*>(bundle.constData())));
    struct Case
    {
        bool contains;
        int id;
        bool picture;
    };
    // The last case has a picture in the bundle but no symbol flag on the entry, so the flag alone
    // must suppress it.
    const QList<Case> cases = {{true, 3, true}, {true, 0, false}, {true, -1, false}, {false, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto entry = std::make_shared<CompositionData>();
        entry->setContainElectricSymbol(c.contains);
        entry->setElectricSymbolId(c.id, ElectricSymbol::FIRST_SYMBOL);
        const QImage image = library.getElectricThumbnail(entry, ElectricSymbol::FIRST_SYMBOL);
        EXPECT_EQ(image.isNull(), !c.picture);
        if (c.picture) {
            EXPECT_EQ(image.size(), QSize(16, 12));
        }
        // Without a picture the list is empty; it does not hold one null picture.
        EXPECT_EQ(library.getElectricThumbnails(entry).size(), c.picture ? 1 : 0);
    }
    // Needs the same address as the registration. Left registered, the resource would point into
    // freed memory once bundle is destroyed.
    QResource::unregisterResource(reinterpret_cast<const uchar*>(bundle.constData()));
}

TEST_F(Thumbnails, cjpegFilesBackToBackAreEachRead)
{
    if (!haveTool("cjpeg"))
        GTEST_SKIP() << "cjpeg is not installed (libjpeg-turbo-progs)";
    // Baseline, progressive and with restart markers: each kind of entropy-coded data is walked.
    const QList<QByteArray> files = {
        cjpeg(picture(33, 17, qRgb(250, 10, 10))),
        cjpeg(picture(64, 48, qRgb(10, 250, 10)), {QStringLiteral("-progressive")}),
        cjpeg(picture(70, 40, qRgb(10, 10, 250)), {QStringLiteral("-restart"), QStringLiteral("1")}),
    };
    // runTool reports failure as an empty array, so a failing cjpeg stops the test here and is not
    // mistaken for a reader error.
    for (const QByteArray& file : files)
        ASSERT_FALSE(file.isEmpty());
    const QList<QSize> sizes = {{33, 17}, {64, 48}, {70, 40}};
    const QByteArray bytes = block(files, 3);
    EXPECT_EQ(sizesOf(fromPartFile(bytes)), sizes);
    EXPECT_EQ(sizesOf(fromEntriesSection(bytes)), sizes);
}

TEST_F(Thumbnails, picturesOfOurBlockDecodeWithDjpegAtTheirSizes)
{
    if (!haveTool("djpeg"))
        GTEST_SKIP() << "djpeg is not installed (libjpeg-turbo-progs)";
    const QList<QImage> pictures = threePictures();
    const QByteArray bytes = blockOf(pictures);
    // Cut the block after its count at the end markers.
    QList<QSize> sizes;
    // Skips the four bytes of the count.
    int from = 4;
    while (from < bytes.size()) {
        // FF D9 ends a JPEG file. In entropy-coded data an FF is followed by 00 or a restart
        // marker, so the pair does not turn up among the coded pixels.
        const int end = bytes.indexOf("\xFF\xD9", from);
        // Without a marker indexOf gives -1 and from would go back to 1, so the loop would not
        // end. ASSERT leaves the test instead.
        ASSERT_GT(end, from);
        sizes << djpegSize(bytes.mid(from, end + 2 - from));
        from = end + 2;
    }
    EXPECT_EQ(sizes, sizesOf(pictures));
}

TEST_F(Thumbnails, cutAndMutatedBlocksGiveBoundedResults)
{
    QList<QByteArray> files;
    // With cjpeg the damage also hits progressive data; without it the test still runs on files
    // written by Qt.
    if (haveTool("cjpeg")) {
        files << cjpeg(picture(20, 12, qRgb(200, 100, 0)))
              << cjpeg(picture(16, 16, qRgb(0, 100, 200)), {"-progressive"});
    } else {
        files << jpegOf(picture(20, 12, qRgb(200, 100, 0))) << jpegOf(picture(16, 16, qRgb(0, 100, 200)));
    }
    const QByteArray good = block(files, 2);
    feedDamaged(
        good,
        [&](const QByteArray& bytes) {
            QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
            const QList<QImage> fromPart = fromPartFile(bytes);
            // The part file reader accepts counts up to 10, whatever the damaged bytes claim.
            EXPECT_LE(fromPart.size(), 10);
            // fromPartFile has already written these bytes to the library file too, so the section
            // is read directly without writing them again.
            const QList<QImage> fromSection = library.getImages(PREFIX, bytes.size());
            // A count may not exceed the bytes after it, so the list cannot be longer than the
            // block less its four count bytes. qMax covers blocks cut to fewer than four bytes.
            EXPECT_LE(fromSection.size(), qMax(0, bytes.size() - 4));
            for (const QImage& image : fromPart + fromSection) {
                EXPECT_LE(image.width(), StreamLimits::MAX_THUMBNAIL_SIDE);
                EXPECT_LE(image.height(), StreamLimits::MAX_THUMBNAIL_SIDE);
            }
        },
        300, 28);
}
