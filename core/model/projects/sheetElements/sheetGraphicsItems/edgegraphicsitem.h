#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"

#include <QPainterPath>
#include <QPointF>

#include <gp_Pnt.hxx>

class CompositionEdge;

/// A straight edge of a composition projected on a sheet, a target of first-generation dimensions.
class CORPUS_EXPORT EdgeGraphicsItem : public DimensionGraphicsElem
{
public:
    enum { Type = UserType + 4 };

    explicit EdgeGraphicsItem(const CompositionEdge& edge);
    EdgeGraphicsItem(const EdgeGraphicsItem& other);
    ~EdgeGraphicsItem() override;

    std::shared_ptr<DimensionGraphicsElem> clone() override;
    /// Same element type and both ends (sheet and model) within 1e-5, in the same order.
    bool isEqual(std::shared_ptr<DimensionGraphicsElem>& other) const override;

    int type() const override { return Type; }
    /// The path's rectangle grown by half the drawn width.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    /// Nothing until shown; red when hidden, else blue, one screen pixel per millimetre.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// The second end when index is not 0, else the first.
    QPointF getPoint2D(int index) const { return index ? second2d : first2d; }
    gp_Pnt getPoint3D(int index) const { return index ? second3d : first3d; }
    QPointF getMiddle2D() const { return (first2d + second2d) / 2.0; }
    gp_Pnt getMiddle3D() const;
    const QPainterPath& getPath() const { return path; }

private:
    QPainterPath path;
    QPointF first2d;
    QPointF second2d;
    gp_Pnt first3d;
    gp_Pnt second3d;
};
