/*
 * Holds a picture as a pixmap and shows it through a pixmap item that is created when the
 * component enters a scene. Pictures arrive from a file, from a ready image or from a stream; file
 * and stream data go through one bounded decoder that looks at the declared size before reading
 * pixels. Loading and setting change only the stored pixmap, so they belong before addToScene. On
 * disk the scale is kept free of the screen calibration, which is divided out when writing and
 * multiplied back when reading.
 */
#include "core/model/projects/sheetElements/imagesheet.h"

#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "system/logger/emessage.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImageReader>

#include <cmath>

ImageSheet::ImageSheet() : SheetComponent(SCT_IMAGE_SHEET_TYPE), imageFilePath(QApplication::tr("Image")) {}

// QPixmap is implicitly shared, so copying it does not duplicate the pixels.
ImageSheet::ImageSheet(const ImageSheet& other)
    : SheetComponent(other), imageFilePath(other.imageFilePath), pixmap(other.pixmap), qrCode(other.qrCode)
{
}

ImageSheet::~ImageSheet() = default;

SheetComponentPtr ImageSheet::clone()
{
    return std::make_shared<ImageSheet>(*this);
}

SheetComponentPtr ImageSheet::getAttributes()
{
    auto record = std::make_shared<ImageSheet>();
    record->setAttributes(shared_from_this());
    return record;
}

void ImageSheet::setAttributes(SheetComponentPtr other)
{
    SheetComponent::setAttributes(other);
}

void ImageSheet::addToScene(QGraphicsScene* target)
{
    // The base call decides which scene is in use; without one no item is made.
    SheetComponent::addToScene(target);
    if (!scene)
        return;
    setOwnedGraphicsItem(new QGraphicsPixmapItem(pixmap));
    graphicsItem->setPos(position.x(), position.y());
    // The new item starts unscaled and unturned, so the stored scale and angle are applied to it
    // again.
    setScale(scale, false);
    setAngle(angle);
}

void ImageSheet::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

void ImageSheet::resizeBoundingRect(QPointF from, QPointF to, RectPosition corner, bool)
{
    // d is how far the box grows to the right and down. For the other corners the signs are
    // flipped so that dragging outwards is positive: top left from (0, 0) to (-30, -40) gives (30,
    // 40).
    QPointF d = to - from;
    switch (corner) {
    case RP_TOP_LEFT:
        d = from - to;
        break;
    case RP_TOP_RIGHT:
        d = QPointF(to.x() - from.x(), from.y() - to.y());
        break;
    case RP_BOTTOM_LEFT:
        d = QPointF(from.x() - to.x(), to.y() - from.y());
        break;
    default:
        break;
    }
    const QRectF before = getGlobalBoundingRect();
    const QPointF tl = before.topLeft();
    const QPointF br = before.bottomRight();
    // The new diagonal against the old one gives a single factor for both axes. A box of 60 x 80
    // has a diagonal of 100; with d = (30, 40) it becomes 150, so the scale grows by 1.5. A length
    // is never negative, so the picture cannot flip.
    const float newLength =
        float(std::sqrt(std::pow(tl.x() - (br.x() + d.x()), 2.0) + std::pow(tl.y() - (br.y() + d.y()), 2.0)));
    const float oldLength = float(std::sqrt(std::pow(tl.x() - br.x(), 2.0) + std::pow(tl.y() - br.y(), 2.0)));
    if (!(oldLength > 0.0f))
        return; // nothing drawn yet: no size to scale from
    setScale(getScale() * newLength / oldLength, false);
    const QRectF after = getGlobalBoundingRect();
    // Moves the corner opposite the handle back to where it was before scaling. The remaining
    // handles need no shift and leave it at zero.
    QPointF shift;
    switch (corner) {
    case RP_TOP_LEFT:
        shift = before.bottomRight() - after.bottomRight();
        break;
    case RP_TOP_RIGHT:
        shift = before.bottomLeft() - after.bottomLeft();
        break;
    case RP_BOTTOM_LEFT:
        shift = before.topRight() - after.topRight();
        break;
    default:
        break;
    }
    translate(QVector2D(float(shift.x()), float(shift.y())), false);
}

QImage ImageSheet::decodeBounded(QIODevice* device, const QString& origin)
{
    QImageReader reader(device);
    // The size comes from the image header, before any pixel memory is taken. A format that cannot
    // tell its size gives an invalid one and ends as a null image without a log entry.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return QImage();
    // Both limits count: 16384 x 4096 is exactly the largest area and passes, 16384 x 4097 has
    // legal sides but too many pixels.
    if (size.width() > MAX_IMAGE_SIDE || size.height() > MAX_IMAGE_SIDE ||
        qint64(size.width()) * size.height() > MAX_IMAGE_PIXELS) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Image %1 declares %2 x %3 pixels: too large, left empty")
                                    .arg(origin)
                                    .arg(size.width())
                                    .arg(size.height()));
        return QImage();
    }
    return reader.read();
}

bool ImageSheet::loadImage(const QString& path)
{
    // The path is kept even when loading fails, while the previous picture is replaced by an empty
    // one.
    imageFilePath = path;
    QFile file(path);
    QImage image;
    if (file.open(QIODevice::ReadOnly))
        image = decodeBounded(&file, path);
    pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    if (pixmap.isNull()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Error while loading image file: ") + path);
        return false;
    }
    return true;
}

void ImageSheet::setImage(const QImage& image)
{
    // An item already in a scene holds its own pixmap and goes on showing the old picture until
    // addToScene builds a new one.
    pixmap = QPixmap::fromImage(image, Qt::AutoColor);
}

void ImageSheet::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    // serializeCommonData writes the member itself, so the member is changed for that one call.
    // With a multiplier of 4 a scale of 2 is stored as 0.5. Restoring the saved value, instead of
    // multiplying back, avoids rounding drift with each save.
    const float ownScale = scale;
    scale = ownScale / Sheet::calibrationMultiplier;
    serializeCommonData(stream);
    scale = ownScale;
    // A component without a picture (a failed load, undecodable stored data) still saves: its picture
    // is written as no bytes at all.
    QByteArray png;
    if (!pixmap.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!pixmap.save(&buffer, "PNG"))
            png.clear();
    }
    // Length first, then the raw bytes; deserialize reads the same two parts by hand.
    stream << qint32(png.size());
    stream.writeRawData(png.constData(), png.size());
    stream << imageFilePath << qrCode;
    write_end(stream);
}

void ImageSheet::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    // Bodies before version 107 hold the scale with the calibration still in it, so it is taken as
    // it is.
    if (v >= 107)
        scale = float(double(scale) * Sheet::calibrationMultiplier);
    const qint32 n = streamlimits::readInt32(stream);
    // The count is checked before it sizes the buffer; keep this order, since n comes straight
    // from the stream.
    Serializable::checkedCount(stream, n);
    QByteArray bytes(n, Qt::Uninitialized);
    if (n > 0 && stream.readRawData(bytes.data(), n) != n)
        streamlimits::throwCorrupt(stream);
    // Clears any earlier picture. Data that does not decode leaves the component empty, but its n
    // bytes have been consumed, so the fields after it are still read from the right place.
    pixmap = QPixmap();
    if (n > 0) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const QImage image = decodeBounded(&buffer, QStringLiteral("data"));
        if (!image.isNull())
            pixmap = QPixmap::fromImage(image);
    }
    stream >> imageFilePath;
    qrCode = false;
    if (v >= 106)
        stream >> qrCode;
    read_end(stream);
}
