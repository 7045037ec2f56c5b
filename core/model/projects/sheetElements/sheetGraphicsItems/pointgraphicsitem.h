#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <gp_Pnt.hxx>

/// A projected point of a composition: a square outline of 10 screen pixels whatever the zoom.
class CORPUS_EXPORT PointGraphicsItem : public DimensionGraphicsElem
{
public:
    enum { Type = UserType + 2 };

    PointGraphicsItem(const QPointF& point2d, const gp_Pnt& point3d, const CompositionPath& path);
    /// The base copy and the point's own data; no primitive.
    PointGraphicsItem(const PointGraphicsItem& other);
    ~PointGraphicsItem() override;

    std::shared_ptr<DimensionGraphicsElem> clone() override;
    /// Same element type, 2D point closer than 1e-5, 3D point within 1e-5 and equal paths.
    bool isEqual(std::shared_ptr<DimensionGraphicsElem>& other) const override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPointF getPoint2d() const { return point2d; }
    void setPoint2d(const QPointF& value);
    gp_Pnt getPoint3d() const { return point3d; }
    void setPoint3d(const gp_Pnt& value) { point3d = value; }
    CompositionPath getCompositionPath() const { return path; }
    void setLabel(const QString& value) { label = value; }
    QString getLabel() const { return label; }
    QColor getColor() const { return color; }
    /// Takes red, green and blue; the alpha stays.
    void setColor(const QColor& value);

private:
    QPointF point2d;
    gp_Pnt point3d;
    QColor color = QColor(0, 0, 0, 255);
    QString label;
    CompositionPath path;
};
