// The image component: pictures from files written by other programs, storage of every version,
// resizing by a corner and pictures too large to decode.

#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

// The directory macro has to be a string literal, because it is joined with the slash at compile
// time.
QString dataFile(const char* name)
{
    return QStringLiteral(ZOK_TEST_DATA_DIR "/") + QLatin1String(name);
}

class ImageSheets : public Calibrated
{
};

TEST_F(ImageSheets, picturesOfOtherProgramsLoadAndRoundTripWithTheirSizes)
{
    for (const char* name : {"sheet_picture_30x40.png", "sheet_picture_30x40.jpg"}) {
        SCOPED_TRACE(name);
        ImageSheet image;
        EXPECT_EQ(image.getImageFilePath(), QStringLiteral("Image"));
        EXPECT_FALSE(image.isQrCode());
        ASSERT_TRUE(image.loadImage(dataFile(name)));
        EXPECT_EQ(image.getPixmap().size(), QSize(30, 40));
        image.setQRCodeType(true);
        image.setScale(2.0f, false);

        ImageSheet back;
        readInto(back, written(image));
        EXPECT_EQ(back.getPixmap().size(), QSize(30, 40));
        EXPECT_FLOAT_EQ(back.getScale(), 2.0f);
        EXPECT_TRUE(back.isQrCode());
        EXPECT_EQ(back.getImageFilePath(), dataFile(name));
        // The picture is red on the left and blue on the right. The limit of 200 leaves room for
        // the losses of the JPEG, which rarely returns exact colours.
        const QImage left = back.getPixmap().toImage();
        EXPECT_GT(qRed(left.pixel(2, 20)), 200);
        EXPECT_GT(qBlue(left.pixel(27, 20)), 200);
    }
}

TEST_F(ImageSheets, theScaleIsStoredInMillimetresFromVersion107)
{
    ImageSheet image;
    image.setImage(QImage(4, 4, QImage::Format_RGB32));
    image.setScale(3.0f, false);
    image.setQRCodeType(true);
    const QByteArray body = written(image);
    // Skips the header of 16 bytes and three numbers of 8 to reach the scale. The stream keeps its
    // own copy of the array, so the temporary from mid may go.
    QDataStream peek(body.mid(16 + 3 * 8));
    peek.setVersion(QDataStream::Qt_4_6);
    double stored = 0;
    peek >> stored;
    EXPECT_FLOAT_EQ(float(stored), 3.0f / CALIBRATED);
    EXPECT_EQ(image.getScale(), 3.0f) << "the component keeps its own scale";

    // The same bytes are read under four version numbers. They hold 3 / CALIBRATED, about 0.79:
    // from 107 on this is multiplied back to 3, while 106 and 105 take it as it stands. The QR
    // flag is read from 106 on, so 105 keeps the default false.
    const struct
    {
        int version;
        float scale;
        bool qr;
    } versions[] = {
        {110, 3.0f, true}, {107, 3.0f, true}, {106, 3.0f / CALIBRATED, true}, {105, 3.0f / CALIBRATED, false}};
    for (const auto& c : versions) {
        SCOPED_TRACE(c.version);
        ImageSheet back;
        readInto(back, withVersion(body, c.version));
        EXPECT_NEAR(back.getScale(), c.scale, 1e-5);
        EXPECT_EQ(back.isQrCode(), c.qr);
    }
}

TEST_F(ImageSheets, imageWithoutPictureWritesNoBytesAndReadsBackEmpty)
{
    ImageSheet image;
    LogRecords log;
    const QString missing = dataFile("no_such_picture.png");
    EXPECT_FALSE(image.loadImage(missing));
    EXPECT_TRUE(image.getPixmap().isNull());
    EXPECT_EQ(image.getImageFilePath(), missing);
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Error while loading image file: ") + missing), 1);
    }

    QByteArray body;
    ASSERT_NO_THROW(body = written(image));
    ImageSheet back;
    // The target starts with a picture, so the null check below proves that reading clears it. The
    // text appended after the body shows that reading stops exactly at the body's end.
    back.setImage(QImage(2, 2, QImage::Format_RGB32));
    qint64 end = 0;
    readInto(back, body + "next", 110, &end);
    EXPECT_EQ(end, body.size());
    EXPECT_TRUE(back.getPixmap().isNull());
    EXPECT_EQ(back.getImageFilePath(), missing);
}

TEST_F(ImageSheets, storedImageBytesAreBoundedAndOversizedPicturesStayEmpty)
{
    ImageSheet image;
    ASSERT_TRUE(image.loadImage(dataFile("sheet_picture_30x40.png")));
    const QByteArray body = written(image);
    // The common data ends here, at byte 77, and the image's own data begins with the byte count
    // of the picture.
    const int countAt = 16 + 6 * 8 + 1 + 11 + 1;

    // A picture that declares 100,000 x 100,000 pixels: refused on its header, one WARN.
    QFile huge(dataFile("sheet_huge_declared.png"));
    ASSERT_TRUE(huge.open(QIODevice::ReadOnly));
    const QByteArray hugeBytes = huge.readAll();
    QByteArray hostile = body.left(countAt);
    {
        QDataStream out(&hostile, QIODevice::Append);
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(hugeBytes.size());
        out.writeRawData(hugeBytes.constData(), hugeBytes.size());
        out << QStringLiteral("huge") << false;
    }
    {
        // The body has grown, so its length must be put right. It sits at byte 8, behind the two
        // version numbers, and does not include the header of 16.
        QDataStream length(&hostile, QIODevice::ReadWrite);
        length.device()->seek(8);
        length << qint64(hostile.size() - 16);
    }
    LogRecords log;
    ImageSheet back;
    // A picture that is too large is no read error: the file path behind it is still read, and
    // only the picture stays empty.
    ASSERT_NO_THROW(readInto(back, hostile));
    EXPECT_TRUE(back.getPixmap().isNull());
    EXPECT_EQ(back.getImageFilePath(), QStringLiteral("huge"));
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("100000 x 100000")), 1);
    }

    // A count beyond the bytes left, and a negative one: read errors before anything is allocated.
    for (const qint32 count : {qint32(0x7FFFFFF0), qint32(-5), qint32(body.size())}) {
        // The last count looks harmless but is also too large, since part of the body lies before
        // the picture bytes.
        SCOPED_TRACE(count);
        QByteArray lying = body;
        QDataStream patch(&lying, QIODevice::ReadWrite);
        patch.device()->seek(countAt);
        patch << count;
        ImageSheet target;
        EXPECT_THROW(readInto(target, lying), BaseException);
    }

    // Bytes that are no picture: an empty picture, reading goes on.
    QByteArray garbage = body;
    // Overwrites the first 16 bytes after the count, where a picture names its format, and leaves
    // the count itself valid.
    for (int i = countAt + 4; i < countAt + 20; ++i)
        garbage[i] = char(0x5A);
    ImageSheet undecoded;
    ASSERT_NO_THROW(readInto(undecoded, garbage));
    EXPECT_TRUE(undecoded.getPixmap().isNull());
}

// The scale follows the diagonal. A picture of 30 by 40 has a diagonal of 50; pulling a corner out
// by 10 along x gives 40 by 40 with a diagonal of 56.57, and 56.57 / 50 is 1.1313708. All four
// corners must give this factor, each with the opposite corner at rest.
TEST_F(ImageSheets, cornerDragsScaleUniformlyAndKeepTheOppositeCorner)
{
    QGraphicsScene scene;
    QImage picture(30, 40, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const struct
    {
        SheetComponent::RectPosition corner;
        QPointF drag;  // outwards by 10 along x
        QPointF fixed; // which corner of the rectangle must stay
    } drags[] = {
        {SheetComponent::RP_BOTTOM_RIGHT, QPointF(10, 0), QPointF(0, 0)},
        {SheetComponent::RP_TOP_LEFT, QPointF(-10, 0), QPointF(1, 1)},
        {SheetComponent::RP_TOP_RIGHT, QPointF(10, 0), QPointF(0, 1)},
        {SheetComponent::RP_BOTTOM_LEFT, QPointF(-10, 0), QPointF(1, 0)},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(int(d.corner));
        auto image = std::make_shared<ImageSheet>();
        image->setImage(picture);
        image->addToScene(&scene);
        const QRectF before = image->getGlobalBoundingRect();
        ASSERT_EQ(before, QRectF(0, 0, 30, 40));
        image->resizeBoundingRect(QPointF(100, 100), QPointF(100, 100) + d.drag, d.corner, true);
        EXPECT_NEAR(image->getScale(), 1.1313708, 1e-6);
        const QRectF after = image->getGlobalBoundingRect();
        // A 1 in fixed picks the right or bottom edge, a 0 the left or top one.
        const auto pick = [&](const QRectF& r) {
            return QPointF(d.fixed.x() ? r.right() : r.left(), d.fixed.y() ? r.bottom() : r.top());
        };
        EXPECT_NEAR(pick(after).x(), pick(before).x(), 1e-3);
        EXPECT_NEAR(pick(after).y(), pick(before).y(), 1e-3);
        image->removeFromScene(&scene);
    }
}

// An attribute record carries settings such as the line width but neither the picture nor its
// path, which stays at the default. A clone, by contrast, takes the picture along.
TEST_F(ImageSheets, attributesCarryNoPicture)
{
    auto image = std::make_shared<ImageSheet>();
    image->setImage(QImage(3, 3, QImage::Format_RGB32));
    image->setImageFilePath(QStringLiteral("a.png"));
    image->setLineWidth(4.0f);
    auto record = std::dynamic_pointer_cast<ImageSheet>(image->getAttributes());
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->getPixmap().isNull());
    EXPECT_EQ(record->getImageFilePath(), QStringLiteral("Image"));
    EXPECT_EQ(record->getLineWidth(), 4.0f);
    auto copy = std::dynamic_pointer_cast<ImageSheet>(image->clone());
    EXPECT_EQ(copy->getPixmap().size(), QSize(3, 3));
}

} // namespace
