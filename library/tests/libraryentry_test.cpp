// Library entries: copies are empty, comparing is refused, electric pictures are never null, and
// the picture of a provider edition is chosen by its list index.

#include "library/tests/librarytestsupport.h"

#include "library/libraries/libraryentry.h"

#include "core/model/projects/composition.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"

#include <cstring>

namespace {

QImage picture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The sizes all differ, so a test can tell from the size alone which picture it was given.
QList<QImage> threePictures()
{
    return {picture(30, 20, qRgb(200, 0, 0)), picture(40, 25, qRgb(0, 200, 0)), picture(50, 30, qRgb(0, 0, 200))};
}

} // namespace

TEST(LibraryEntry, copyIsEmptyAssignmentKeepsTheTargetAndComparingThrows)
{
    LibraryEntry source(std::make_shared<Composition>());
    source.setCompositionThumbnails(threePictures());
    source.setElectricThumbnails(threePictures());

    // The copy constructor takes over neither the composition nor either picture list, although
    // the source has all three.
    const LibraryEntry copy(source);
    EXPECT_FALSE(copy.getComposition());
    EXPECT_TRUE(copy.getCompositionThumbnails().isEmpty());
    EXPECT_TRUE(copy.getElectricThumbnails().isEmpty());

    LibraryEntry target(std::make_shared<Composition>());
    const auto composition = target.getComposition();
    target.setCompositionThumbnails({picture(5, 5, qRgb(1, 2, 3))});
    // Assignment leaves the target as it was: the composition pointer stays the same and the list
    // still has its one picture, not the three of the source.
    target = source;
    EXPECT_EQ(target.getComposition(), composition);
    EXPECT_EQ(target.getCompositionThumbnails().size(), 1);

    try {
        (void)(source == copy);
        FAIL() << "comparing entries did not throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Not implemented");
    }
}

TEST(LibraryEntry, nullElectricPictureThrowsAndKeepsTheList)
{
    LibraryEntry entry;
    entry.setElectricThumbnails(threePictures());
    try {
        // The good picture comes before the null one, so an implementation that took pictures one
        // by one would have changed the list before throwing. The three old pictures must still be
        // there.
        entry.setElectricThumbnails({picture(4, 4, qRgb(9, 9, 9)), QImage()});
        FAIL() << "a null picture was taken";
    } catch (const char* text) {
        EXPECT_STREQ(text, "NULL IMG");
    }
    ASSERT_EQ(entry.getElectricThumbnails().size(), 3);
    EXPECT_EQ(entry.getElectricThumbnails().at(2).size(), QSize(50, 30));
}

TEST(LibraryEntry, selectionFallsBackToTheFirstPicture)
{
    // Under ctest every case runs in a process of its own, where no provider was chosen.
    if (System::getCurrentProviderListIndex() != -1)
        GTEST_SKIP() << "a provider was chosen earlier in this process";
    LibraryEntry entry;
    // With no pictures the fallback to the first one has nothing to return, and a null image comes
    // back instead of an access outside the list.
    EXPECT_TRUE(entry.getCompositionThumbnail(0).isNull());
    entry.setCompositionThumbnails(threePictures());
    struct Case
    {
        int index;
        QSize size;
    };
    // Three pictures make 0, 1 and 2 valid. The values -1, 3 and 5 lie outside and give the first
    // picture, 30 by 20.
    const QList<Case> cases = {{-1, {30, 20}}, {0, {30, 20}}, {1, {40, 25}},
                               {2, {50, 30}},  {3, {30, 20}}, {5, {30, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(entry.getCompositionThumbnail(c.index).size(), c.size);
    }
    entry.setElectricThumbnails(threePictures());
    // No index is passed here. The provider index of the process is -1, as checked at the start,
    // so the first picture is expected.
    EXPECT_EQ(entry.getElectricThumbnail().size(), QSize(30, 20));
}

TEST(LibraryEntry, blockHoldsTheCountThenJpegPictures)
{
    LibraryEntry entry;
    entry.setCompositionThumbnails(threePictures());
    const QByteArray block = librarytest::written([&](QDataStream& out) { entry.serializeCompositionThumbnails(out); });
    librarytest::Reading in(block);
    qint32 count = 0;
    in.stream >> count;
    EXPECT_EQ(count, 3);
    // The count takes the first 4 bytes, so the first picture starts at byte 4 with the JPEG start
    // marker.
    EXPECT_TRUE(block.mid(4).startsWith("\xFF\xD8"));
    // Three JPEG files back to back: three start markers.
    EXPECT_EQ(block.count("\xFF\xD8\xFF"), 3);

    const QByteArray empty =
        librarytest::written([&](QDataStream& out) { LibraryEntry().serializeElectricThumbnails(out); });
    // The length is given explicitly because a C string would end at its first zero byte.
    EXPECT_EQ(empty, QByteArray("\0\0\0\0", 4));
}

TEST(LibraryEntry, pictureThatCannotBeWrittenIsAnOutputError)
{
    LibraryEntry entry;
    // The null picture is second, so the count and the first picture are already in the buffer
    // when the write fails.
    entry.setCompositionThumbnails({picture(8, 8, qRgb(1, 1, 1)), QImage()});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    try {
        entry.serializeCompositionThumbnails(out);
        FAIL() << "a null picture was written";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getType(), BaseException::TYPE_OUTPUT);
        EXPECT_EQ(e.getSubcode(), 1);
        EXPECT_EQ(e.getMessage(), QStringLiteral("Error while serializing compositon's thumbnail."));
    }
    // The pictures before it are already written.
    EXPECT_TRUE(bytes.mid(4).startsWith("\xFF\xD8"));
}
