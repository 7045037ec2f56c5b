// A switchboard scheme shown as one block of a complex scheme: geometry, drawing and its record.

#include "core/model/projects/complexScheme/complexelement.h"

#include "core/model/geometry/geometry.h"
#include "core/model/geometry/vec3f.h"
#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/pguid.h"

#include <QDataStream>
#include <QPainter>
#include <QPen>

#include <gce_MakeRotation.hxx>
#include <gp_Ax1.hxx>

namespace {
/// Degrees to radians, clockwise on the scheme.
constexpr float DEGREE = -0.017453292f;
} // namespace

ComplexElement::ComplexElement()
{
    setType(ELECTRIC_COMPLEX_ELEMENT_TYPE);
}

// The model parameter is already moved from when the body runs; modelCentre reads the member,
// which is set by then.
ComplexElement::ComplexElement(std::shared_ptr<ComplexModel> model, std::shared_ptr<PGUID> pguid, const QString& name,
                               int schemeIndex)
    : model(std::move(model)), pguid(std::move(pguid)), name(name), schemeIndex(schemeIndex)
{
    setType(ELECTRIC_COMPLEX_ELEMENT_TYPE);
    setTransformOriginPoint(modelCentre());
}

// The model is copied deeply because painting sets a colour on its drawing, which two elements
// must not share.
ComplexElement::ComplexElement(const ComplexElement& other)
    : ElectricElement(other), model(other.model ? std::make_shared<ComplexModel>(*other.model) : nullptr),
      pguid(other.pguid ? std::make_shared<PGUID>(*other.pguid) : nullptr), name(other.name),
      schemeIndex(other.schemeIndex)
{
    setType(ELECTRIC_COMPLEX_ELEMENT_TYPE);
    setTransformOriginPoint(modelCentre());
}

ComplexElement::~ComplexElement() = default;

QPointF ComplexElement::modelCentre() const
{
    return model ? model->getCenterOfGravity() : QPointF(0, 0);
}

QRectF ComplexElement::boundingRect() const
{
    return model ? model->boundingRect() : QRectF();
}

// The whole rectangle counts as the shape, so a click between the drawn lines still hits the
// element.
QPainterPath ComplexElement::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void ComplexElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!model || !painter)
        return;
    QColor color;
    // Highlighting wins over selection when both are set.
    if (isHilighted())
        color = ElectricSchemeStyler::getHilightedColor(ELECTRIC_ELEMENT_TYPE);
    else if (isSelected())
        color = ElectricSchemeStyler::getSelectedColor(ELECTRIC_ELEMENT_TYPE);
    else
        color = ElectricSchemeStyler::getNormalColor(ELECTRIC_ELEMENT_TYPE);
    QPen pen(color);
    // Width 0 makes a cosmetic pen: one pixel wide at any zoom.
    pen.setWidth(0);
    painter->setPen(pen);
    model->paint(painter, painter->pen().color());
}

std::shared_ptr<ElectricComponent> ComplexElement::clone() const
{
    return std::make_shared<ComplexElement>(*this);
}

// The item's y axis points down and the scheme's up, hence the negated y of the centre. The turn
// is applied first, then the shift: with centre (10, 20), position (100, 50) and angle 90, the
// point (20, -20) turns clockwise about (10, -20) to (10, -30) and lands on (110, 20).
gp_Trsf ComplexElement::getTransformation() const
{
    const QPointF c = modelCentre();
    const gp_Trsf turn = gce_MakeRotation(gp_Ax1(gp_Pnt(c.x(), -c.y(), 0.0), gp_Dir(0, 0, 1)),
                                          double(placement.getRotationAngle() * DEGREE))
                             .Value();
    gp_Trsf result;
    result.SetTranslation(gp_Vec(placement.x(), placement.y(), 0.0));
    result.Multiply(turn);
    return result;
}

void ComplexElement::rotate(float delta)
{
    float a = placement.getRotationAngle() + delta;
    // One full turn is taken off when the sum passes 360 either way: 350 + 20 gives 10, while
    // exactly 360 stays.
    if (a > 360.0f)
        a -= 360.0f;
    else if (a < -360.0f)
        a += 360.0f;
    placement.setRotationAngle(a);

    const QPointF c = modelCentre();
    // The model's centre in scheme coordinates, the same point getTransformation turns about, so
    // the nodes stay on the drawing.
    const gp_Pnt pivot(c.x() + placement.x(), -c.y() + placement.y(), 0.0);
    for (const auto& node : connectedNodes) {
        if (!node)
            continue;
        // The nodes already stand at the previous angle, so they turn by delta and not by the
        // total. translate takes an offset, hence the difference between the turned and the old
        // position.
        const gp_Pnt old(node->x(), node->y(), 0.0);
        gp_Pnt turned = old;
        Geometry::rotatePointAroundPoint(turned, pivot, delta * DEGREE, Vec3f(0, 0, 1));
        node->translate(Vec2f(float(turned.X() - old.X()), float(turned.Y() - old.Y())), true);
    }
    // The item gets the total angle; Qt turns clockwise for positive degrees with y pointing down,
    // which matches the negative DEGREE used with y up.
    QGraphicsItem::setRotation(a);
}

void ComplexElement::rebuildBoundingRect()
{
    prepareGeometryChange();
    setTransformOriginPoint(modelCentre());
}

QSet<QPointF> ComplexElement::getGridSnapPoints() const
{
    QSet<QPointF> points = ElectricComponent::getGridSnapPoints();
    if (points.isEmpty()) {
        // Scene y points down, so the top is negated to give a point in scheme coordinates.
        const QRectF r = globalBoundingRect();
        points.insert(QPointF(r.left(), -r.top()));
    }
    return points;
}

void ComplexElement::serialize(QDataStream& stream)
{
    ElectricElement::serialize(stream);
    // The base class's record comes first, then this class's own block; deserialize reads in the
    // same order.
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    if (model)
        model->serialize(stream);
    else
        ComplexModel().serialize(stream);
    // A missing PGUID is created and kept by the element, so saving can change it; a missing model
    // is only replaced by a temporary empty one in the stream.
    if (!pguid)
        pguid = std::make_shared<PGUID>();
    pguid->serialize(stream);
    stream << name << schemeIndex;
    write_end(stream);
}

void ComplexElement::deserialize(QDataStream& stream, int version)
{
    ElectricElement::deserialize(stream, version);
    // The version of this class's own block, which decides about the fields below and is handed on
    // to the nested records.
    const int v = read_begin(stream, version, VERSION);
    if (!model)
        model = std::make_shared<ComplexModel>();
    model->deserialize(stream, v);
    if (!pguid)
        pguid = std::make_shared<PGUID>();
    pguid->deserialize(stream, v);
    streamlimits::requireOk(stream);
    readChecked(stream, name);
    // Records up to version 101 hold no index; the element then keeps the one it had, -1 when
    // newly made.
    if (v > 101)
        schemeIndex = streamlimits::readInt32(stream);
    read_end(stream);
    // The model's centre is known only now, so the transform origin is set last.
    rebuildBoundingRect();
}
