#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/projectionsheet.h"

#include <QLineF>
#include <QList>
#include <QVector>

#include <memory>

class ElectricLabel;
class ElectricScheme;
class ElectricSchemeGraphicsItem;
struct ElectricElementGraphicsData;

/// One electrical scheme drawn on a sheet page (component type 1). Its item freezes the scheme into a
/// drawing; a projection of one of the project's schemes rebuilds that item whenever it enters a scene,
/// a static projection (a scheme from outside the project) keeps its item and stores the whole drawing
/// in its body so that it can be shown without the scheme.
class CORPUS_EXPORT ElectricSchemeProjection : public ProjectionSheet
{
public:
    explicit ElectricSchemeProjection(std::shared_ptr<ElectricScheme> scheme = nullptr, bool isStatic = false);
    /// The base copy with scheme, index, rectangle and static flag; a drawn source gives the copy its own
    /// copy of the item, which is then not rebuilt.
    ElectricSchemeProjection(const ElectricSchemeProjection& other);
    ~ElectricSchemeProjection() override;

    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    SheetComponentPtr cloneToSerialization() override;
    /// Builds the item from the scheme unless the current one may be reused, then shows it.
    void addToScene(QGraphicsScene* scene) override;
    /// A non-static projection lets its item go; a static one keeps it.
    void removeFromScene(QGraphicsScene* scene) override;
    using ProjectionSheet::resizeBoundingRect;
    void resizeBoundingRect(QPointF from, QPointF to, RectPosition position, bool withClones) override;
    /// The item's fit factor times the component's own scale.
    float getScale() override;
    /// The item's projection rectangle; null without item.
    QRectF getBoundingRect() override;
    void setLineWidth(float value) override;
    void setDepth(float value) override;
    void setColor(const QColor& value) override;
    SheetComponentPtr getAttributes() override;
    void setAttributes(SheetComponentPtr other) override;

    /// Common data, the rectangle in millimetres, the static flag and, for a static projection, the
    /// whole drawing. A static projection never shown is drawn (without a scene) before it is written.
    void serialize(QDataStream& stream) override;
    /// Counts are bounded by the bytes left; a cut or damaged body is a BaseException.
    void deserialize(QDataStream& stream, int version) override;

    std::shared_ptr<ElectricScheme> getElectricScheme() const { return electricScheme; }
    /// The item stays until the next addToScene, which replaces it.
    void setElectricScheme(std::shared_ptr<ElectricScheme> scheme, bool isStatic);
    /// Position in the project's scheme list; -1 until set.
    int getSchemeIndex() const { return schemeIndex; }
    void setSchemeIndex(int value) { schemeIndex = value; }
    bool isStatic() const { return staticProjection; }

    // Drawing data of the item: copies or pointers into it; empty or null without item.
    QVector<QLineF> getWires() const;
    QList<QRectF>* getNodes();
    QVector<QRectF>* getBlocks();
    QList<ElectricElementGraphicsData>* getElectricElements();
    QList<std::shared_ptr<ElectricLabel>>* getElectricLabels();
    QPointF getTransPoint() const;
    /// The scene position of the drawing's origin; the component position without item.
    QPointF getOrigin();

    ElectricSchemeGraphicsItem* getSchemeItem() const;

    /// The drawing data in the layout of the stored body.
    static void writeDrawingData(QDataStream& stream, ElectricSchemeGraphicsItem& item);
    /// Reads that layout into the item; throws BaseException for a cut or damaged record.
    static void readDrawingData(QDataStream& stream, ElectricSchemeGraphicsItem& item, int version);

private:
    /// A new item drawn from the scheme, given line width and colour, owned by the component.
    void buildItem();

    std::shared_ptr<ElectricScheme> electricScheme;
    qint32 schemeIndex = -1;
    bool staticProjection = false;
};
