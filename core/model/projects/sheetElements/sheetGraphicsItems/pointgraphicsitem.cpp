/*
 * Draws a 2D point as a hollow square whose size is divided by the item's scale and the view zoom,
 * and keeps with it the 3D point and composition path that equality also compares.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/pointgraphicsitem.h"

#include <QPainter>

#include <cmath>

PointGraphicsItem::PointGraphicsItem(const QPointF& point2d, const gp_Pnt& point3d, const CompositionPath& path)
    : point2d(point2d), point3d(point3d), path(path)
{
    elementType = DGE_POINT;
}

PointGraphicsItem::PointGraphicsItem(const PointGraphicsItem& other)
    : DimensionGraphicsElem(other), point2d(other.point2d), point3d(other.point3d), color(other.color),
      label(other.label), path(other.path)
{
}

PointGraphicsItem::~PointGraphicsItem() = default;

std::shared_ptr<DimensionGraphicsElem> PointGraphicsItem::clone()
{
    return std::make_shared<PointGraphicsItem>(*this);
}

// Colour and label don't count: two points are equal when the path matches and both positions
// agree to within 1e-5.
bool PointGraphicsItem::isEqual(std::shared_ptr<DimensionGraphicsElem>& other) const
{
    if (!other || other->getElementType() != elementType)
        return false;
    auto* point = dynamic_cast<PointGraphicsItem*>(other.get());
    if (!point)
        return false;
    const QPointF d = point->point2d - point2d;
    const float distance2d = float(std::sqrt(d.x() * d.x() + d.y() * d.y()));
    return distance2d < 1e-5f && point->point3d.Distance(point3d) <= 1e-5 && point->path == path;
}

void PointGraphicsItem::setPoint2d(const QPointF& value)
{
    // Must come before the assignment, because boundingRect() is derived from point2d and the
    // scene has to index the old area first.
    prepareGeometryChange();
    point2d = value;
}

void PointGraphicsItem::setColor(const QColor& value)
{
    // The current opacity outlives a colour change; the alpha of the passed value is dropped.
    const int alpha = color.alpha();
    color = value;
    color.setAlpha(alpha);
    update();
}

QRectF PointGraphicsItem::boundingRect() const
{
    // A zero or negative scale counts as 1, which keeps the division valid. With scale 2 and zoom
    // 4, h is 5 / 8 = 0.625, a square of side 1.25.
    const double ownScale = scale() > 0.0 ? scale() : 1.0;
    const float h = float(5.0 / (ownScale * viewZoom(scene())));
    return QRectF(point2d.x() - h, point2d.y() - h, 2.0f * h, 2.0f * h);
}

void PointGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!visible)
        return;
    QPen pen(color);
    // Width 0 makes the pen cosmetic: one pixel wide at any zoom.
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect());
}
