#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "system/settings/types/unit.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <memory>

class ArrowGraphicsItem;
class CompositionGeomPrimitive;
class DimensionGraphicsElem;
class ModelviewProjection;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsTextItem;

/// The first-generation dimension on a model-view projection (component type 5): measures between
/// snap primitives of the projected compositions (a point, an arc or an edge) and draws arrows,
/// dimension and extension lines and a text centred on a third point. Sheets of older files carry it
/// until the sheet converts it into a DimensionSheet2; until then it draws, moves and stores like any
/// component.
///
/// Points are scene positions (firstPoint, secondPoint, thirdPoint) and model positions in the
/// projection's view frame (firstPoint3d, secondPoint3d). Every change of the measured geometry, type,
/// kind, offsets or third point rebuilds the items; the value is 0 between a change and the next build.
class CORPUS_EXPORT DimensionSheet : public SheetComponent
{
public:
    /// Which distance a length dimension measures; the values are those of DimensionSheet2.
    enum DimensionType : qint32 {
        Auto2D = 0,    ///< 1 or 2, from where the third point lies
        X2D = 1,       ///< |A1.x - A2.x| of the model points
        Y2D = 2,       ///< |A1.y - A2.y| of the model points
        Auto3D = 3,    ///< 4, 5 or 6, the largest difference in the view frame
        X3D = 4,       ///< x difference in the view frame
        Y3D = 5,       ///< y difference in the view frame
        Z3D = 6,       ///< z difference in the view frame
        EuclidAuto = 7 ///< the 3D distance; along a view axis drawn as 4, 5 or 6
    };
    /// What is dimensioned; the values are those of DimensionSheet2.
    enum DimensionKind : qint32 {
        Distance = 0,   ///< between two elements (point, arc centre or edge middle)
        EdgeLength = 1, ///< one edge's two ends
        Diameter = 2,   ///< an arc, text prefix "d"
        Radius = 3      ///< an arc, text prefix "R"
    };

    /// Body versions: from these on the body holds the offsets, unscaled third point, calibrated
    /// first and second points, primitives with their kind, and the dimension kind.
    static constexpr int FIRST_VERSION_WITH_OFFSET = 6;
    static constexpr int FIRST_VERSION_WITH_CALIBRATED_THIRD_POINT = 12;
    static constexpr int FIRST_VERSION_WITH_CALIBRATED_POINTS = 18;
    static constexpr int FIRST_VERSION_WITH_PRIMITIVES = 24;
    static constexpr int FIRST_VERSION_WITH_KIND = 26;
    /// Stored in place of the primitive kind when a dimension has no first primitive.
    static constexpr qint32 NO_PRIMITIVE_KIND = -1;
    /// Length of the outer arrows when the third point lies beyond the ends.
    static constexpr double OUTER_ARROW_LENGTH = 15.0;

    /// Type 3, kind 0, no primitives, no projection, millimetres, offset 7 on.
    DimensionSheet();
    /// From picked elements: the second is used by kind 0 only and may be null for the others.
    /// Kinds 2 and 3 need an arc as first element, else a BaseException "Nieprawidlowy typ elementu
    /// dla wymiarowania" (0x80000000, 0x6000000, 0). Offset 7, off.
    DimensionSheet(DimensionGraphicsElem* first, DimensionGraphicsElem* second, QPointF thirdPoint, const QFont& font,
                   const QColor& color, bool drawUnit, DimensionType type, DimensionKind kind);
    /// Shares the primitives and the projection; millimetres, no items, value 0.
    DimensionSheet(const DimensionSheet& other);
    ~DimensionSheet() override;

    /// Selection frame around the text box.
    void select() override;
    /// moveAll false: only the third point moves and the dimension is rebuilt; true: every item and
    /// point moves, nothing is rebuilt.
    void translate(const QVector2D& v, bool moveAll) override;
    QList<QPointF> getTranslatedPoints() const override { return {firstPoint, secondPoint, thirdPoint}; }
    /// Only the stored points: its items stand a rounding off at most.
    void setTranslatedPoints(const QList<QPointF>& points) override
    {
        if (points.size() != 3)
            return;
        firstPoint = points.at(0);
        secondPoint = points.at(1);
        thirdPoint = points.at(2);
    }
    void setAngle(float value) override;
    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    /// Builds the drawing and adds arrows, lines, text box and text to the scene.
    void addToScene(QGraphicsScene* scene) override;
    /// Deletes arrows, lines and text box; the text item leaves the scene.
    void removeFromScene(QGraphicsScene* scene) override;
    /// A model-view projection becomes the dimension's projection; nothing else changes.
    void connectComponent(SheetComponentPtr component) override;
    void setDepth(float value) override;
    void setColor(const QColor& value) override;
    SheetComponentPtr getAttributes() override;
    /// Unit, unit flag, type, font and offsets of the other dimension (not its kind, points or
    /// primitives).
    void setAttributes(SheetComponentPtr other) override;

    /// Version 110 (readers from 107). A dimension without a first primitive writes the count 1 and
    /// the kind -1, read back as no primitive.
    void serialize(QDataStream& stream) override;
    /// Any version up to 110; a cut or damaged body throws a BaseException and leaves the dimension's
    /// own fields as they were.
    void deserialize(QDataStream& stream, int version) override;

    DimensionKind getDimensionKind() const { return dimensionKind; }
    void setDimensionKind(DimensionKind value);
    DimensionType getDimensionType() const { return dimensionType; }
    void setDimensionType(DimensionType value);
    bool getDrawUnit() const { return drawUnit; }
    /// Rewrites the text as the bare number (without prefix) and, with the flag, the unit label.
    void setDrawUnit(bool value);
    Unit getUnit() const { return unit; }
    void setUnit(const Unit& value);
    QFont getFont() const { return font; }
    void setFont(const QFont& value);
    float getLineOffset() const { return lineOffset; }
    /// Ignored within 1e-5 of the current offset.
    void setLineOffset(float value);
    bool getUseOffset() const { return useOffset; }
    void setUseOffset(bool value);

    QPointF getFirstPoint() const { return firstPoint; }
    /// The sheet position alone, without rebuilding.
    void setFirstPoint(QPointF value) { firstPoint = value; }
    QPointF getSecondPoint() const { return secondPoint; }
    void setSecondPoint(QPointF value) { secondPoint = value; }
    QPointF getThirdPoint() const { return thirdPoint; }
    gp_Pnt getFirstPoint3d() const { return firstPoint3d; }
    gp_Pnt getSecondPoint3d() const { return secondPoint3d; }
    /// Where the two extension lines start, as the last build placed them.
    QPointF getFirstExtensionBase() const { return extensionBases[0]; }
    QPointF getSecondExtensionBase() const { return extensionBases[1]; }
    /// The measured value of the last build (rounded millimetres); 0 after a change.
    float getDimValue() const { return dimValue; }

    /// New third point, rebuilt.
    void updateDimension(QPointF third);
    /// New model points (turned into the view frame), their images and the third point; nothing
    /// without a projection.
    void updateDimension(const gp_Pnt& p1, const gp_Pnt& p2, QPointF third);
    /// Places the third point at the distance from the middle of the two ends along the direction
    /// turned into the view; nothing without a projection or for a direction seen end-on.
    void calculateAndSetThirdPoint(const gp_Vec& direction, double distance);

    std::shared_ptr<CompositionGeomPrimitive> getFirstPrimitive() const { return firstPrimitive; }
    std::shared_ptr<CompositionGeomPrimitive> getSecondPrimitive() const { return secondPrimitive; }
    /// With a projection, stores a copy turned into the view frame (the argument is never changed);
    /// without one the argument is dropped.
    void setFirstPrimitive(const std::shared_ptr<CompositionGeomPrimitive>& value);
    void setSecondPrimitive(const std::shared_ptr<CompositionGeomPrimitive>& value);
    /// A new copy of the primitive by its kind; empty for none.
    std::shared_ptr<CompositionGeomPrimitive> getFirstPrimitiveClone() const;
    std::shared_ptr<CompositionGeomPrimitive> getSecondPrimitiveClone() const;

    std::shared_ptr<ModelviewProjection> getModelviewProjection() const { return modelviewProjection; }
    void setModelviewProjection(const std::shared_ptr<ModelviewProjection>& value) { modelviewProjection = value; }

    /// The plain text of the text item; empty without one.
    QString getText() const;
    /// Every line item's line in the scene.
    QList<QLineF> getLines() const;
    /// Every arrow's shaft in the scene followed by its head outline.
    QList<QLineF> getArrows() const;
    QGraphicsTextItem* getTextItem() const;
    QGraphicsRectItem* getTextBox() const { return textBox; }
    const QList<QGraphicsLineItem*>& getLineItems() const { return lineItems; }
    const QList<ArrowGraphicsItem*>& getArrowItems() const { return arrowItems; }

    /// Lays the drawing out and makes the text item (without adding anything to a scene).
    void buildDimension();

    /// The measurement text shown beside the cursor: "x: 12[mm]" and the like, "0" for an unknown
    /// type.
    static QString calculateDimValue(DimensionGraphicsElem* first, DimensionGraphicsElem* second, DimensionType type);
    /// Halves away from zero.
    static int round(double value);

protected:
    void buildLengthDimension();
    void buildDiameterDimension();
    void buildRadiusDimension();

private:
    void rebuild();
    void deleteDrawing();
    /// Rewrites the text item without the kind prefix.
    void rewriteText();
    /// The view rotation of the projection (identity without one).
    gp_Trsf viewRotation() const;
    ArrowGraphicsItem* addArrow(QPointF from, QPointF to, bool secondHead);
    QGraphicsLineItem* addLine(QPointF from, QPointF to, bool dashed);
    /// Lays out an arc dimension; false (text only) when the third point's lift onto the arc's plane
    /// gives no direction.
    bool arcLayout(bool diameter);
    void buildAsType(DimensionType type);

    std::shared_ptr<CompositionGeomPrimitive> firstPrimitive;
    std::shared_ptr<CompositionGeomPrimitive> secondPrimitive;
    QPointF firstPoint;
    gp_Pnt firstPoint3d;
    QPointF secondPoint;
    gp_Pnt secondPoint3d;
    QPointF thirdPoint;
    QList<QGraphicsLineItem*> lineItems;
    QList<ArrowGraphicsItem*> arrowItems;
    QGraphicsRectItem* textBox = nullptr;
    Unit unit;
    bool drawUnit = false;
    QPointF extensionBases[2];
    DimensionType dimensionType = Auto3D;
    DimensionKind dimensionKind = Distance;
    QFont font;
    float dimValue = 0.0f;
    std::shared_ptr<ModelviewProjection> modelviewProjection;
    float lineOffset = 7.0f;
    bool useOffset = true;
    /// Arrows, lines, box and text were added to the recorded scene.
    bool drawingInScene = false;
};
