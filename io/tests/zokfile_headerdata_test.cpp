/*
 * Pins the byte layout of the container header records by comparing serialize() with bytes written
 * by hand through a QDataStream, then reading them back with unserialize(). The shared helpers
 * give both sides the same stream version, test picture, PNG encoding and dates, so a mismatch
 * points at the record code. The later tests feed unserialize() bytes that are no image, a PNG
 * with a huge declared size, cut records and random damage.
 */
#include "io/files/zokfile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QPainter>

#include <functional>
#include <random>

namespace {

// Version 12 is the number behind Qt_4_6. Qt changed how QDateTime is streamed in later versions,
// so another setting here would alter the expected bytes.
QByteArray stream12(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    write(stream);
    return bytes;
}

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(4, 4, width / 2, height / 3, QColor(200, 30, 30));
    painter.drawEllipse(QPoint(width / 2, height / 2), width / 4, height / 5);
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless, but the quality still selects the compression level. The byte-for-byte
    // comparison with a record's thumbnail holds only while serialize() encodes with an equivalent
    // setting.
    image.save(&buffer, "PNG", 100);
    return bytes;
}

const QDateTime created(QDate(2023, 3, 14), QTime(9, 26, 53), Qt::LocalTime);
const QDateTime saved(QDate(2024, 1, 2), QTime(17, 5, 0), Qt::LocalTime);

} // namespace

TEST(HeaderRecords, projectWithoutThumbnailIsFourZerosThenTheFields)
{
    ProjectHeaderData record;
    record.name = QStringLiteral("Rozdzielnica RG-1");
    record.creationDate = created;
    record.saveDate = saved;
    record.count = 12;
    const QByteArray expected =
        stream12([&](QDataStream& s) { s << qint32(0) << record.name << created << saved << qint32(12); });
    EXPECT_EQ(record.serialize(), expected);

    ComplexProjectHeaderData complex;
    complex.name = record.name;
    complex.creationDate = created;
    complex.saveDate = saved;
    complex.count = 12;
    // The complex record puts one more int32 in front of the plain layout, so without a thumbnail
    // it starts with eight zero bytes, not four.
    EXPECT_EQ(complex.serialize(), QByteArray(4, '\0') + expected);

    ProjectHeaderData back;
    // The preset 99 shows that unserialize() really writes the 0 it reads, instead of leaving the
    // member alone.
    back.thumbnailSize = 99;
    ASSERT_TRUE(back.unserialize(expected));
    EXPECT_EQ(back.name, record.name);
    EXPECT_EQ(back.creationDate, created);
    EXPECT_EQ(back.saveDate, saved);
    EXPECT_EQ(back.count, 12);
    EXPECT_EQ(back.thumbnailSize, 0);
    EXPECT_TRUE(back.thumbnail.isNull());

    ComplexProjectHeaderData complexBack;
    ASSERT_TRUE(complexBack.unserialize(QByteArray::fromHex("0000002a") + expected)); // leading int ignored
    EXPECT_EQ(complexBack.name, record.name);
    EXPECT_EQ(complexBack.count, 12);
}

TEST(HeaderRecords, thumbnailTravelsAsPngWithItsSize)
{
    const QImage image = picture(64, 64);
    ProjectHeaderData record;
    record.thumbnail = image;
    record.name = "P";
    const QByteArray bytes = record.serialize();
    const QByteArray encoded = png(image);
    // The leading int32 counts encoded PNG bytes, not pixels, and the image follows directly at
    // offset 4.
    EXPECT_EQ(bytes.left(4), stream12([&](QDataStream& s) { s << qint32(encoded.size()); }));
    EXPECT_EQ(bytes.mid(4, encoded.size()), encoded);

    ProjectHeaderData back;
    ASSERT_TRUE(back.unserialize(bytes));
    EXPECT_EQ(back.thumbnailSize, encoded.size());
    // The PNG reader picks its own pixel format, so the image is brought to the format of
    // picture() before comparing.
    EXPECT_EQ(back.thumbnail.convertToFormat(QImage::Format_ARGB32), image);
    EXPECT_EQ(back.name, "P");

    CompositionHeaderData composition;
    composition.thumbnail = image;
    CompositionHeaderData compositionBack;
    ASSERT_TRUE(compositionBack.unserialize(composition.serialize()));
    EXPECT_EQ(compositionBack.thumbnailSize, encoded.size());
    EXPECT_EQ(compositionBack.thumbnail.convertToFormat(QImage::Format_ARGB32), image);
}

TEST(HeaderRecords, compositionWithoutThumbnailIsFourZeros)
{
    EXPECT_EQ(CompositionHeaderData().serialize(), QByteArray(4, '\0'));
    CompositionHeaderData back;
    back.thumbnail = picture(8, 8);
    ASSERT_TRUE(back.unserialize(QByteArray(4, '\0')));
    EXPECT_EQ(back.thumbnailSize, 0);
    EXPECT_FALSE(back.thumbnail.isNull()); // left as it was
}

TEST(HeaderRecords, bytesThatAreNoImageGiveANullThumbnailWithTheirSize)
{
    const QByteArray bytes = stream12([](QDataStream& s) {
        s << qint32(2000);
        // Raw writing matters: streaming the QByteArray itself would put a second length in front
        // of the 2000 bytes.
        s.writeRawData(QByteArray(2000, 'x').constData(), 2000);
    });
    CompositionHeaderData record;
    // Reading succeeds because the 2000 announced bytes are all there; failing to decode them as
    // an image is not a read error.
    ASSERT_TRUE(record.unserialize(bytes));
    EXPECT_TRUE(record.thumbnail.isNull());
    EXPECT_EQ(record.thumbnailSize, 2000);
}

TEST(HeaderRecords, libraryRecordIsNameVersionAuthorDate)
{
    LibraryHeaderData record;
    record.name = "L";
    record.version = 7;
    record.author = "U";
    record.date = saved;
    // The literals are wrapped in QString because a bare one would be streamed as a char string,
    // with different bytes.
    EXPECT_EQ(record.serialize(),
              stream12([&](QDataStream& s) { s << QString("L") << qint32(7) << QString("U") << saved; }));
    LibraryHeaderData back;
    ASSERT_TRUE(back.unserialize(record.serialize()));
    EXPECT_EQ(back.name, "L");
    EXPECT_EQ(back.version, 7);
    EXPECT_EQ(back.author, "U");
    EXPECT_EQ(back.date, saved);
}

TEST(HeaderRecords, copiesCarryEveryField)
{
    ProjectHeaderData record;
    record.thumbnail = picture(4, 4);
    record.name = "n";
    record.count = 3;
    // 77 is unrelated to the picture, so the checks below fail if a copy recomputes the size
    // instead of carrying it over.
    record.thumbnailSize = 77;
    const ProjectHeaderData copy = record;
    EXPECT_EQ(copy.thumbnail, record.thumbnail);
    EXPECT_EQ(copy.thumbnailSize, 77);
    EXPECT_EQ(copy.count, 3);
    ProjectHeaderData moved = std::move(record);
    EXPECT_EQ(moved.name, "n");
    EXPECT_EQ(moved.thumbnailSize, 77);
}

// A few bytes of PNG can declare an image of gigabytes; such a thumbnail is not decoded.
TEST(HeaderRecords, oversizedThumbnailIsNotDecoded)
{
    QByteArray bomb = png(picture(16, 16));
    // IHDR width and height live at offsets 16 and 20 of a PNG file.
    const QByteArray side = QByteArray::fromHex("00009c40"); // 40000 pixels
    // Both sides become 40000, which at four bytes per pixel would need 6.4 GB once decoded.
    bomb.replace(16, 4, side);
    bomb.replace(20, 4, side);
    const QByteArray bytes = stream12([&](QDataStream& s) {
        s << qint32(bomb.size());
        s.writeRawData(bomb.constData(), bomb.size());
    });
    CompositionHeaderData record;
    record.unserialize(bytes);
    EXPECT_TRUE(record.thumbnail.isNull());
    EXPECT_EQ(record.thumbnailSize, bomb.size());
}

TEST(HeaderRecords, shortOrDamagedBytesReportFailureWithoutCrashing)
{
    ProjectHeaderData source;
    source.thumbnail = picture(32, 32);
    source.name = QStringLiteral("Projekt z miniaturą");
    source.creationDate = created;
    source.saveDate = saved;
    source.count = 4;
    const QByteArray good = source.serialize();

    // 0 and 2 end inside the size field, 4 leaves a size with no image behind it, 10 ends within
    // the PNG, and the last cut loses one byte of the final count.
    for (int cut : {0, 2, 4, 10, good.size() - 1}) {
        ProjectHeaderData back;
        EXPECT_FALSE(back.unserialize(good.left(cut))) << cut;
    }
    // A thumbnail length far beyond the bytes allocates nothing of that size.
    ProjectHeaderData huge;
    // The size field claims 2147483647 bytes while two follow. The claimed number is still kept in
    // thumbnailSize although the read fails.
    EXPECT_FALSE(huge.unserialize(QByteArray::fromHex("7fffffff0102")));
    EXPECT_EQ(huge.thumbnailSize, 0x7fffffff);

    // The fixed seed repeats the same damage on later runs, so a crash can be reproduced.
    std::mt19937 random(99);
    for (int round = 0; round < 1500; ++round) {
        QByteArray data = good;
        for (int i = 0, n = 1 + int(random() % 6); i < n; ++i)
            data[int(random() % data.size())] = char(random() % 256);
        ProjectHeaderData back;
        // The + 1 lets the full length occur too. Results are ignored here: the round passes if
        // the three calls return, and the library record even gets bytes of a foreign layout.
        back.unserialize(data.left(int(random() % (data.size() + 1))));
        LibraryHeaderData library;
        library.unserialize(data);
        ComplexProjectHeaderData complex;
        complex.unserialize(data);
    }
}
