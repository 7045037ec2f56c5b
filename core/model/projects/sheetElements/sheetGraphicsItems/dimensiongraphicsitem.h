#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "io/files/serializable.h"

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <memory>

class ModelviewProjection;

/// One measured target of a sheet dimension: a point, a straight edge or a circular arc of a
/// composition seen in a model-view projection. The target is kept in the composition's own frame with
/// the composition's path and transformation, so that a dimension follows the composition when it
/// moves, and projected into item coordinates: (c·X, −c·Y) of the view-frame point, c being the sheet
/// calibration. The item sits at the projection's origin, angle and scale, so mapToScene of the item
/// coordinates gives scene coordinates. While offered for picking it draws the target.
class CORPUS_EXPORT DimensionGraphicsItem : public QGraphicsItem, public Serializable
{
public:
    enum DimensionGraphicsType : qint32 { Point = 1, Line = 2, Arc = 3, Unset = 100 };
    enum { Type = UserType + 13 };

    /// Stored body version and the oldest reader that understands it.
    static constexpr int BODY_VERSION = 110;
    static constexpr int BODY_COMPATIBLE_VERSION = 107;
    /// Segments of the polyline an arc target is drawn with.
    static constexpr int ARC_SEGMENTS = 32;

    /// A point target.
    DimensionGraphicsItem(const gp_Pnt& point, const CompositionPath& path, const gp_Trsf& ownerTransformation,
                          std::shared_ptr<ModelviewProjection> projection, const QColor& color);
    /// A straight edge between two points.
    DimensionGraphicsItem(const gp_Pnt& first, const gp_Pnt& second, const CompositionPath& path,
                          const gp_Trsf& ownerTransformation, std::shared_ptr<ModelviewProjection> projection,
                          const QColor& color);
    /// A whole circle, sampled from its first to its last parameter.
    DimensionGraphicsItem(const gp_Circ& circle, const CompositionPath& path, const gp_Trsf& ownerTransformation,
                          std::shared_ptr<ModelviewProjection> projection, const QColor& color);
    /// An arc through start, a point between and end, around centre.
    DimensionGraphicsItem(const gp_Pnt& start, const gp_Pnt& middle, const gp_Pnt& end, const gp_Pnt& centre,
                          const CompositionPath& path, const gp_Trsf& ownerTransformation,
                          std::shared_ptr<ModelviewProjection> projection, const QColor& color);
    /// Unset, empty, identity transformation, no projection: the form that reads a stored target.
    DimensionGraphicsItem();
    /// Every field, and the item's position, rotation and scale.
    DimensionGraphicsItem(const DimensionGraphicsItem& other);
    DimensionGraphicsItem& operator=(const DimensionGraphicsItem&) = delete;
    ~DimensionGraphicsItem() override;

    std::shared_ptr<DimensionGraphicsItem> clone() const;

    DimensionGraphicsType getType() const { return dimensionType; }
    QList<QPointF> getCoords2d() const { return coords2d; }
    QList<gp_Pnt> getCoords3d() const { return coords3d; }
    QPointF getCenter2d() const { return center2d; }
    gp_Pnt getCenter3d() const { return center3d; }
    float getRadius() const { return radius; }
    gp_Vec getNormal() const { return normal; }
    CompositionPath getPath() const { return path; }
    std::shared_ptr<ModelviewProjection> getProjection() const { return projection; }
    QColor getColor() const { return color; }
    /// Bounding rectangle of a line or arc target in item coordinates.
    QRectF getRect() const { return rect; }
    gp_Trsf getOwnerTransformation() const { return ownerTransformation; }

    /// The coords 2D mapped to the scene, in order.
    QList<QPointF> getGlobalCoords2d() const;
    /// Midpoint of a line target's two item points; (0, 0) for the other types.
    QPointF getMiddle2d() const;
    /// The coords 3D in the projection's view frame (millimetres).
    QList<gp_Pnt> getTransformedCoords3d() const;
    gp_Pnt getTransformedCenter3d() const;
    gp_Vec getNormalTransformed() const;

    /// Places the item at the projection's origin, angle and scale; the projected data stays.
    void setProjection(const std::shared_ptr<ModelviewProjection>& value);
    /// Stores the composition's new transformation and projects the target again.
    void updateOwnerTransformations(const gp_Trsf& value);

    /// The same target: same type, coinciding projected points (point and line), 3D points within 1e-5
    /// and equal paths.
    bool isEqual(const std::shared_ptr<DimensionGraphicsItem>& other) const;

    int type() const override { return Type; }
    /// A point target: a square of 10 screen pixels around it; the others: the stored rectangle.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// A cut or damaged body, or a non-finite transformation, is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

private:
    /// Projection rotation times owner transformation (identity rotation without a projection).
    gp_Trsf viewTransformation() const;
    /// Item coordinates of a point of the composition's frame.
    QPointF toItem(const gp_Pnt& point) const;
    /// Projects the sampled curve points (33 of them) into coords 2D as 32 segments and the rectangle.
    void setArcSamples(const QList<gp_Pnt>& samples);
    /// Samples the arc through the three points of coords 3D anew.
    void resampleArc();
    void placeOnProjection();
    /// m11 of the view that shows the item (second view in the magnifier); 1 without one.
    double zoom() const;

    QList<QPointF> coords2d;
    QPointF center2d;
    QList<gp_Pnt> coords3d;
    gp_Pnt center3d;
    CompositionPath path;
    float radius = 0.0f;
    gp_Vec normal;
    DimensionGraphicsType dimensionType = Unset;
    QColor color = QColor(0, 0, 0, 255);
    std::shared_ptr<ModelviewProjection> projection;
    QRectF rect;
    gp_Trsf ownerTransformation;
};

using DimensionGraphicsItemPtr = std::shared_ptr<DimensionGraphicsItem>;
