#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QImage>
#include <QPixmap>
#include <QString>

/// A raster picture on a sheet (component type 9): from an image file, from the 3D designer or the
/// QR code of the published project. The picture itself is stored with the sheet as PNG data. Its size
/// on the sheet is its pixel size times the scale; a corner handle scales it uniformly.
class CORPUS_EXPORT ImageSheet : public SheetComponent
{
public:
    /// Widest side and largest area of a stored or loaded picture; larger ones stay empty.
    static constexpr int MAX_IMAGE_SIDE = 16384;
    static constexpr qint64 MAX_IMAGE_PIXELS = 64LL * 1024 * 1024;

    ImageSheet();
    ImageSheet(const ImageSheet& other);
    ~ImageSheet() override;

    SheetComponentPtr clone() override;
    void addToScene(QGraphicsScene* scene) override;
    /// Scales uniformly so that the dragged corner follows the pointer; the opposite corner stays.
    void resizeBoundingRect(QPointF from, QPointF to, RectPosition corner, bool withClones) override;
    void setDepth(float value) override;
    /// The base attributes only: no picture, no path.
    SheetComponentPtr getAttributes() override;
    void setAttributes(SheetComponentPtr other) override;

    /// A component without a picture writes an empty picture (0 bytes) and reads back empty.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    /// Remembers the path and loads the picture; false (and an empty picture) when it cannot.
    bool loadImage(const QString& path);
    void setImage(const QImage& image);
    QPixmap getPixmap() const { return pixmap; }
    QString getImageFilePath() const { return imageFilePath; }
    void setImageFilePath(const QString& path) { imageFilePath = path; }
    bool isQrCode() const { return qrCode; }
    void setQRCodeType(bool value) { qrCode = value; }

    /// Decodes a picture whose declared size is within the limits; a larger one logs one WARN and
    /// gives a null image, as does data that does not decode.
    static QImage decodeBounded(QIODevice* device, const QString& origin);

private:
    QString imageFilePath;
    QPixmap pixmap;
    bool qrCode = false;
};
