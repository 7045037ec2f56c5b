#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "system/settings/types/unit.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

class ModelviewProjection;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsTextItem;

/// A dimension on a sheet (component type 13) measured in 3D on the targets of a model-view
/// projection: the distance between two targets, the length of an edge, or the diameter or radius of
/// an arc. It draws a dimension line with arrows through its third point, two extension lines,
/// optional dashed construction lines and the value's text centred on the third point; the text item is
/// the component's main graphics item. The drawing is rebuilt, never edited, whenever the projection,
/// the third point or a setting changes.
class CORPUS_EXPORT DimensionSheet2 : public SheetComponent
{
public:
    /// How the distance is measured. The automatic types stay stored as such; each build resolves them.
    enum DimensionType : qint32 {
        Auto2D = 0,     ///< X2D or Y2D by the position of the third point
        X2D = 1,        ///< along the projection's horizontal axis
        Y2D = 2,        ///< along the projection's vertical axis
        Auto3D = 3,     ///< the model axis with the largest difference
        X3D = 4,        ///< along the model X axis
        Y3D = 5,        ///< along the model Y axis
        Z3D = 6,        ///< along the model Z axis
        EuclidAuto = 7, ///< true distance, or X3D/Y3D/Z3D for points on a line parallel to an axis
    };
    /// What is measured.
    enum DimensionKind : qint32 {
        Distance = 0,   ///< first point of each of the two targets
        EdgeLength = 1, ///< the two ends of the first target (an edge)
        Diameter = 2,   ///< the first target (an arc), text prefix "d"
        Radius = 3,     ///< the first target (an arc), text prefix "R"
    };

    /// Gap between a measured point and its extension line at construction, in scene units.
    static constexpr float DEFAULT_LINE_OFFSET = 7.0f;
    /// Length of the outer arrows drawn when the third point lies outside the measured span.
    static constexpr float OUTER_ARROW_LENGTH = 15.0f;

    /// No targets, Auto3D distance, millimetres, use offset on.
    DimensionSheet2();
    /// From two picked targets (the second may be null for the kinds of one target); the projection is
    /// the first target's; use offset off.
    DimensionSheet2(const DimensionGraphicsItemPtr& first, const DimensionGraphicsItemPtr& second, QPointF thirdPoint,
                    const QFont& font, const QColor& color, bool drawUnit, DimensionType type, DimensionKind kind);
    /// Copies of the targets and the settings; value 0 and no scene items.
    DimensionSheet2(const DimensionSheet2& other);
    ~DimensionSheet2() override;

    // --- overrides of SheetComponent ---
    void select() override;
    /// With the flag the drawing moves as it is (the projection moved it); without, the third point
    /// moves and the drawing is rebuilt.
    void translate(const QVector2D& v, bool withProjection) override;
    QList<QPointF> getTranslatedPoints() const override { return {thirdPoint}; }
    /// Only the stored point: its items stand a rounding off at most.
    void setTranslatedPoints(const QList<QPointF>& points) override
    {
        if (points.size() == 1)
            thirdPoint = points.first();
    }
    void setAngle(float value) override;
    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    /// Builds the drawing and adds lines, text and arrows to the scene.
    void addToScene(QGraphicsScene* scene) override;
    /// Removes and deletes lines, arrows, text frame and text; forgets the scene.
    void removeFromScene(QGraphicsScene* scene) override;
    /// A model-view projection becomes the dimension's projection; anything else is ignored.
    void connectComponent(SheetComponentPtr component) override;
    void setDepth(float value) override;
    void setColor(const QColor& value) override;
    SheetComponentPtr getAttributes() override;
    /// Unit, draw unit, type, font, line offset and use offset (not the kind or the targets).
    void setAttributes(SheetComponentPtr other) override;

    /// A cut or damaged body is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    // --- queries ---
    /// The first and the second target (in place; the second is never set without the first).
    DimensionGraphicsItemPtr* getDimensionItems() { return dimensionItems; }
    DimensionKind getDimensionKind() const { return dimensionKind; }
    DimensionType getDimensionType() const { return dimensionType; }
    bool getDrawUnit() const { return drawUnit; }
    QFont getFont() const { return font; }
    float getLineOffset() const { return lineOffset; }
    bool getUseOffset() const { return useOffset; }
    Unit getUnit() const { return unit; }
    QPointF getThirdPoint() const { return thirdPoint; }
    std::shared_ptr<ModelviewProjection> getModelviewProjection() const { return modelviewProjection; }
    /// The last measured value in millimetres (whole after a build; 0 before one).
    float getValue() const { return value; }
    /// Ends of the dimension line of the last length build.
    void getABPrimPoints(QPointF& a, QPointF& b) const;
    /// The text item's plain text; empty without one.
    QString getText() const;
    /// Every line item's line moved by its position, in list order.
    QList<QLineF> getLines() const;
    /// For each arrow: its shaft moved by its position, then its heads.
    QList<QLineF> getArrows() const;
    /// The arrow items, in build order (read only).
    const QList<ArrowGraphicsItem*>& getArrowItems() const { return arrows; }
    /// The line items, in build order (read only).
    const QList<QGraphicsLineItem*>& getLineItems() const { return lines; }
    QGraphicsTextItem* getTextItem() const;
    QGraphicsRectItem* getTextFrame() const { return textFrame; }

    // --- settings (each rebuilds on a scene where the Rebuild rule says so) ---
    void setDimensionKind(DimensionKind value);
    void setDimensionType(DimensionType value);
    /// Ignored when it differs from the current offset by less than 1e-5.
    void setLineOffset(float value);
    void setUseOffset(bool value);
    /// Moves the third point (a NaN coordinate gives (0, 0)) and rebuilds.
    void updateDimension(QPointF point);
    void setDrawUnit(bool value);
    void setUnit(const Unit& value);
    void setFont(const QFont& value);
    /// Stores the projection and hands it to the targets.
    void setModelviewProjection(const std::shared_ptr<ModelviewProjection>& value);
    /// Places the targets at the projection's origin, angle and scale.
    void updatePositionsUsingProjection();

    /// Builds the drawing for the current settings (the text item always; lines and arrows need a
    /// projection).
    void buildDimension();

    /// The measurement shown beside the cursor while a second target is hovered.
    static QString calculateDimValue(const DimensionGraphicsItemPtr& first, const DimensionGraphicsItemPtr& second,
                                     DimensionType type);
    /// The nearest int, halves away from zero.
    static int round(double x);

protected:
    void buildLengthDimension();
    void buildDiameterDimension();
    void buildRadiusDimension();

private:
    /// The length build with a concrete type (automatic types resolved by the caller).
    void buildLength(DimensionType concrete);
    /// Resolves an automatic type to the concrete one the length build draws.
    DimensionType resolveType(DimensionType type) const;
    /// Prefix, value in the unit and the optional unit shortcut.
    QString composeText() const;
    QString prefix() const;
    void addArrow(QPointF from, QPointF to, bool secondHead);
    void addLine(QPointF from, QPointF to, Qt::PenStyle style = Qt::SolidLine);
    /// Changes after a setting: value 0 and, on a scene, the whole drawing anew.
    void rebuild();
    /// Deletes arrows, lines and the text frame (wherever they are).
    void destroyDrawing();
    static QPointF finitePoint(QPointF point);
    /// The third point lies on an arc's centre (model offset from it, centre on the scene).
    bool thirdPointOnCentre(const gp_Vec& fromCentre, QPointF centreOnScene) const;

    DimensionGraphicsItemPtr dimensionItems[2];
    QPointF thirdPoint;
    QList<QGraphicsLineItem*> lines;
    QList<ArrowGraphicsItem*> arrows;
    QGraphicsRectItem* textFrame = nullptr;
    Unit unit;
    bool drawUnit = false;
    DimensionType dimensionType = Auto3D;
    DimensionKind dimensionKind = Distance;
    QFont font;
    float value = 0.0f;
    std::shared_ptr<ModelviewProjection> modelviewProjection;
    float lineOffset = DEFAULT_LINE_OFFSET;
    bool useOffset = true;
    QPointF aPrim;
    QPointF bPrim;
    /// The scene that took lines, arrows and the text frame; when it is gone they went with it.
    QPointer<QGraphicsScene> drawingScene;
    bool drawingAdded = false;
};

using DimensionSheet2Ptr = std::shared_ptr<DimensionSheet2>;
