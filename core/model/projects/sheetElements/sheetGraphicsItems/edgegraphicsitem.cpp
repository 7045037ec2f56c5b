/*
 * Shows a straight composition edge as a one-line path on the sheet. Both ends are turned into
 * item coordinates once, at construction, and kept beside the model points; the path and isEqual
 * work from these stored values. The base class holds the flags that paint obeys, and the zoom of
 * the showing view sets the line width in both boundingRect and paint.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/edgegraphicsitem.h"

#include "core/model/projects/compositionedge.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arcgraphicsitem.h"

#include <QPainter>

#include <cmath>

namespace {

bool near2d(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return float(std::sqrt(d.x() * d.x() + d.y() * d.y())) < 1e-5f;
}

} // namespace

EdgeGraphicsItem::EdgeGraphicsItem(const CompositionEdge& edge)
    : first2d(ArcGraphicsItem::toItem(edge.getStartPoint())), second2d(ArcGraphicsItem::toItem(edge.getEndPoint())),
      first3d(edge.getStartPoint()), second3d(edge.getEndPoint())
{
    // The base class starts as DGE_POINT, and isEqual compares this value before it casts.
    elementType = DGE_EDGE;
    path.moveTo(first2d);
    path.lineTo(second2d);
    primitive = std::make_shared<CompositionEdge>(edge);
}

EdgeGraphicsItem::EdgeGraphicsItem(const EdgeGraphicsItem& other)
    : DimensionGraphicsElem(other), path(other.path), first2d(other.first2d), second2d(other.second2d),
      first3d(other.first3d), second3d(other.second3d)
{
    elementType = DGE_EDGE;
    // The base copy does not carry the primitive over, so the clone gets an edge of its own; if
    // the source holds none, it stays null.
    if (auto edge = std::dynamic_pointer_cast<CompositionEdge>(other.primitive))
        primitive = std::make_shared<CompositionEdge>(*edge);
}

EdgeGraphicsItem::~EdgeGraphicsItem() = default;

std::shared_ptr<DimensionGraphicsElem> EdgeGraphicsItem::clone()
{
    return std::make_shared<EdgeGraphicsItem>(*this);
}

bool EdgeGraphicsItem::isEqual(std::shared_ptr<DimensionGraphicsElem>& other) const
{
    if (!other || other->getElementType() != elementType)
        return false;
    auto* edge = dynamic_cast<EdgeGraphicsItem*>(other.get());
    if (!edge)
        return false;
    return near2d(edge->first2d, first2d) && near2d(edge->second2d, second2d) &&
           edge->first3d.Distance(first3d) <= 1e-5 && edge->second3d.Distance(second3d) <= 1e-5;
}

gp_Pnt EdgeGraphicsItem::getMiddle3D() const
{
    return gp_Pnt((first3d.XYZ() + second3d.XYZ()) / 2.0);
}

QRectF EdgeGraphicsItem::boundingRect() const
{
    // Half the drawn width around the path: a horizontal or vertical edge has no area of its own and
    // would never be exposed.
    const double ownScale = scale() > 0.0 ? scale() : 1.0;
    // paint uses the same width, so the two must change together: with a calibration of 4, scale 2
    // and zoom 1 the line is 2 wide and half is 1.
    const double half = Sheet::calibrationMultiplier / (ownScale * viewZoom(scene())) / 2.0;
    return path.boundingRect().adjusted(-half, -half, half, half);
}

QPainterPath EdgeGraphicsItem::shape() const
{
    return path;
}

void EdgeGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // visible is the element's own flag, so the scene can still call paint while it is false.
    if (!visible)
        return;
    const double ownScale = scale() > 0.0 ? scale() : 1.0;
    QPen pen(hidden ? QColor(255, 0, 0, 255) : QColor(0, 0, 255, 255));
    pen.setWidthF(Sheet::calibrationMultiplier / (ownScale * viewZoom(scene())));
    painter->setPen(pen);
    painter->drawPath(path);
}
