/*
 * Turns a composition arc into a path of short straight segments and paints it on the sheet. The
 * constructor keeps its own copy of the arc as the primitive and builds the path once; bounds,
 * shape, comparison and painting then read that path, while the centre comes from the primitive.
 * Path points and the 2D centre both pass through toItem, so they share one coordinate frame.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/arcgraphicsitem.h"

#include "core/model/geometry/geometry.h"
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/sheetElements/sheet.h"

#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Trsf.hxx>

#include <QPainter>

#include <cmath>

ArcGraphicsItem::ArcGraphicsItem(const CompositionArc& arc)
{
    elementType = DGE_ARC;
    primitive = std::make_shared<CompositionArc>(arc);
    buildPath(arc);
}

ArcGraphicsItem::ArcGraphicsItem(const ArcGraphicsItem& other) : DimensionGraphicsElem(other), path(other.path)
{
    // The base copy constructor does not take the primitive over, so it is set here. A fresh
    // CompositionArc keeps the copy and its source from sharing one object.
    if (auto arc = std::dynamic_pointer_cast<CompositionArc>(other.primitive))
        primitive = std::make_shared<CompositionArc>(*arc);
}

ArcGraphicsItem::~ArcGraphicsItem() = default;

QPointF ArcGraphicsItem::toItem(const gp_Pnt& point)
{
    // Item y grows downwards, so y changes sign: with multiplier c the point (2, 3) becomes (2c,
    // -3c). Z is dropped.
    const double c = Sheet::calibrationMultiplier;
    return QPointF(c * point.X(), -c * point.Y());
}

void ArcGraphicsItem::buildPath(const CompositionArc& arc)
{
    try {
        if (arc.isClosed()) {
            const gp_Vec axis = arc.getNormal();
            // A zero axis makes gp_Dir throw; the catch below then leaves an empty path.
            const gp_Dir across(Geometry::getPerpendicularVector(axis));
            gp_Pnt current = arc.getCenter().Translated(gp_Vec(across) * double(arc.getRadius()));
            gp_Trsf turn;
            // One turn is 22.5 degrees, so 16 of them close the circle.
            turn.SetRotation(gp_Ax1(arc.getCenter(), gp_Dir(axis)), double(float(M_PI / 8.0)));
            for (int i = 0; i < 16; ++i) {
                const gp_Pnt next = current.Transformed(turn);
                path.moveTo(toItem(current));
                path.lineTo(toItem(next));
                current = next;
            }
        } else {
            const gp_Pnt a = arc.getStartPoint();
            const gp_Pnt b = arc.getMiddlePoint();
            const gp_Pnt c = arc.getEndPoint();
            // Points on one spot make no circle (the kernel would work on unset values to say so).
            if (a.Distance(b) <= Precision::Confusion() || b.Distance(c) <= Precision::Confusion() ||
                a.Distance(c) <= Precision::Confusion())
                return;
            GC_MakeArcOfCircle maker(a, b, c);
            if (!maker.IsDone())
                return;
            const Handle(Geom_TrimmedCurve) curve = maker.Value();
            const double first = curve->FirstParameter();
            // For a quarter circle the parameter range is pi/2, which gives ten steps of 9
            // degrees.
            const double step = (curve->LastParameter() - first) / 10.0;
            for (int i = 0; i < 10; ++i) {
                path.moveTo(toItem(curve->Value(first + i * step)));
                path.lineTo(toItem(curve->Value(first + (i + 1) * step)));
            }
        }
    } catch (const Standard_Failure&) {
        // No circle to draw (a zero axis): the arc stays without segments.
        path = QPainterPath();
    }
}

std::shared_ptr<DimensionGraphicsElem> ArcGraphicsItem::clone()
{
    return std::make_shared<ArcGraphicsItem>(*this);
}

bool ArcGraphicsItem::isEqual(std::shared_ptr<DimensionGraphicsElem>& other) const
{
    if (!other || other->getElementType() != elementType)
        return false;
    auto* arc = dynamic_cast<ArcGraphicsItem*>(other.get());
    return arc && arc->path == path;
}

gp_Pnt ArcGraphicsItem::getCenter() const
{
    auto arc = std::dynamic_pointer_cast<CompositionArc>(primitive);
    return arc ? arc->getCenter() : gp_Pnt(0, 0, 0);
}

QPointF ArcGraphicsItem::getCenter2D() const
{
    return toItem(getCenter());
}

QRectF ArcGraphicsItem::boundingRect() const
{
    return path.boundingRect();
}

QPainterPath ArcGraphicsItem::shape() const
{
    return path;
}

void ArcGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!visible)
        return;
    // Dividing by the item's scale and the view zoom keeps the line equally thick on screen: at
    // scale 2 and zoom 4 the pen is an eighth as wide and is magnified eight times.
    const double ownScale = scale() > 0.0 ? scale() : 1.0;
    // A hidden element is still drawn, in red; visible is the flag that suppresses painting.
    QPen pen(hidden ? QColor(255, 0, 0) : QColor(0, 0, 255));
    pen.setWidthF(Sheet::calibrationMultiplier * 1.0 / (ownScale * viewZoom(scene())));
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}
