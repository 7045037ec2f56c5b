#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"

#include <QPainterPath>
#include <QPointF>

#include <gp_Pnt.hxx>

class CompositionArc;

/// A projected arc or circle of a composition, drawn as short segments (16 for a circle, 10 for an arc).
class CORPUS_EXPORT ArcGraphicsItem : public DimensionGraphicsElem
{
public:
    enum { Type = UserType + 12 };

    /// An arc whose circle cannot be made (a zero axis, three points on a line) has no segments.
    explicit ArcGraphicsItem(const CompositionArc& arc);
    /// The base copy, the same segments and an own copy of the arc.
    ArcGraphicsItem(const ArcGraphicsItem& other);
    ~ArcGraphicsItem() override;

    std::shared_ptr<DimensionGraphicsElem> clone() override;
    /// Same element type and an equal path.
    bool isEqual(std::shared_ptr<DimensionGraphicsElem>& other) const override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    gp_Pnt getCenter() const;
    QPointF getCenter2D() const;
    const QPainterPath& getPath() const { return path; }
    /// Item coordinates of a 3D point already in the projection's frame.
    static QPointF toItem(const gp_Pnt& point);

private:
    void buildPath(const CompositionArc& arc);

    QPainterPath path;
};
