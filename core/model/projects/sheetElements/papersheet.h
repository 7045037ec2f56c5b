#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QMap>
#include <QPair>

class QGraphicsRectItem;

/// The white paper of one sheet page (component type 0). Formats are numbered as QPageSize::PageSizeId
/// (the numbering of QPagedPaintDevice::PageSize), orientations as the printer's (0 portrait,
/// 1 landscape). Its item is a rectangle in scene coordinates; the item itself stays at (0, 0).
class CORPUS_EXPORT PaperSheet : public SheetComponent
{
public:
    using PaperFormat = qint32;
    using PaperOrientation = qint32;
    /// Width and height in millimetres, portrait, by format.
    using PaperSize = QMap<PaperFormat, QPair<double, double>>;

    enum : qint32 {
        A4 = 0,
        B5 = 1,
        LETTER = 2,
        A0 = 5,
        A3 = 8,
        LEDGER = 28,
        TABLOID = 29,
        CUSTOM = 30,
    };
    enum : qint32 { PORTRAIT = 0, LANDSCAPE = 1 };

    /// The 30 formats known to the program; any other format measures 0 x 0.
    static const PaperSize paperSize;

    explicit PaperSheet(PaperFormat format);
    PaperSheet(const PaperSheet& other);
    ~PaperSheet() override;

    SheetComponentPtr clone() override;
    /// Adds the white rectangle to the scene (depth is set by the sheet).
    void addToScene(QGraphicsScene* scene) override;
    void setDepth(float value) override;
    void setColor(const QColor& value) override;

    /// An empty block: the paper stores nothing but its framing.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    PaperFormat getPaperFormat() const { return paperFormat; }
    PaperOrientation getPaperOrientation() const { return paperOrientation; }
    int getQTPaperOrientation() const { return paperOrientation == LANDSCAPE ? 1 : 0; }
    /// Size in scene units.
    float width() const;
    float height() const;
    /// The table's millimetres, swapped in landscape; unknown orientations leave both untouched.
    void getPaperSizeMM(double& width, double& height) const;
    /// The item's rectangle, or the rectangle computed from the table without an item.
    QRectF getPaperRect() const;
    void setPaperRect(const QRectF& rect);
    void setPaperFormat(PaperFormat format);
    /// Only a different orientation changes anything (and refreshes the item).
    void setPaperOrientation(PaperOrientation orientation);

private:
    QGraphicsRectItem* rectItem() const;

    PaperFormat paperFormat;
    PaperOrientation paperOrientation = PORTRAIT;
};
