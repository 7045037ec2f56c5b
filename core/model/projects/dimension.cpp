/*
 * Turns two vertices of placed compositions into an Open CASCADE length dimension. The constructor
 * bakes each composition's placement into its vertex and then runs updateShape, which works from
 * the stored vertices, the type and the direction and leaves its result in presentation. Along an
 * axis, both points are moved to a side of the common bounding box, so that the line runs parallel
 * to that axis; a straight distance keeps them where they are. The static check applies the
 * placements itself and needs no object, so it can run before a Dimension is built.
 */
#include "core/model/projects/dimension.h"

#include "core/model/placement.h"
#include "core/model/projects/composition.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/unit.h"

#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Font_FontAspect.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <PrsDim_LengthDimension.hxx>
#include <Quantity_Color.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <UnitsAPI.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>

#include <QVariant>

#include <cmath>
#include <utility>

namespace {

// Serves as a length where coordinates are compared and as an angle in radians where directions
// are.
constexpr double TOLERANCE = 1e-5;
constexpr double PI = 3.141592653589793;

gp_Trsf placementOf(const std::shared_ptr<Composition>& composition)
{
    return composition ? composition->getPlacement().getTransformation() : gp_Trsf();
}

gp_Pnt placedPoint(const TopoDS_Vertex& vertex, const std::shared_ptr<Composition>& composition)
{
    return BRep_Tool::Pnt(vertex).Transformed(placementOf(composition));
}

Unit projectUnit()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Project/Units of length"));
    return value.canConvert<Unit>() ? value.value<Unit>() : Unit();
}

// The kernel's signal handler jumps back into the frame that installed it: that frame is kept free of
// locals that change, so nothing of the caller can be clobbered by the jump.
void setKernelLengthUnit(const Unit& unit)
{
    try {
        OCC_CATCH_SIGNALS
        UnitsAPI::SetCurrentUnit("LENGTH", unit.getEngName().toLatin1().constData());
    } catch (const Standard_Failure& failure) {
        // The kernel's unit table does not know every name; the displayed value does not depend on it.
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("!!!HANDLE: Length unit not set: ") + QString::fromLatin1(failure.GetMessageString()));
    }
}

/// Round half up to whole millimetres, kept as a float.
float roundedLength(double length)
{
    // Callers pass absolute differences or distances, so the argument is not negative: 12.4 gives
    // 12 and 12.5 gives 13.
    return float(std::floor(length + 0.5));
}

} // namespace

Dimension::Dimension(TopoDS_Vertex vertexA, TopoDS_Vertex vertexB, std::shared_ptr<Composition> compositionA,
                     std::shared_ptr<Composition> compositionB, gp_Vec direction, DimensionType type)
    : type(type), direction(direction)
{
    // Located replaces the location the vertex had, so BRep_Tool::Pnt later yields the point with
    // the placement applied. The placements are read before the pointers are moved away below.
    vertices[0] = TopoDS::Vertex(vertexA.Located(TopLoc_Location(placementOf(compositionA))));
    vertices[1] = TopoDS::Vertex(vertexB.Located(TopLoc_Location(placementOf(compositionB))));
    compositions[0] = std::move(compositionA);
    compositions[1] = std::move(compositionB);
    updateShape();
}

int Dimension::checkDimensionData(TopoDS_Vertex vertexA, TopoDS_Vertex vertexB,
                                  std::shared_ptr<Composition> compositionA, std::shared_ptr<Composition> compositionB,
                                  DimensionType type)
{
    const gp_Pnt p1 = placedPoint(vertexA, compositionA);
    const gp_Pnt p2 = placedPoint(vertexB, compositionB);
    // Coincident points must leave here: Angle below throws for a vector of zero length.
    if (p1.Distance(p2) < TOLERANCE)
        return 0;
    if ((type == DIMENSION_X && std::abs(p1.X() - p2.X()) < TOLERANCE) ||
        (type == DIMENSION_Y && std::abs(p1.Y() - p2.Y()) < TOLERANCE) ||
        (type == DIMENSION_Z && std::abs(p1.Z() - p2.Z()) < TOLERANCE))
        return 0;
    // With points (0,0,0) and (500,0,0), X gives angle 0 and so -1, while Y has already been
    // answered with 0 above. With (500,300,0) the angle to X is about 0.54 and the result is 1.
    // Half a turn counts like zero, since it only means that the vertices came in the other order.
    if (type == DIMENSION_X || type == DIMENSION_Y || type == DIMENSION_Z) {
        const gp_Vec v(p1, p2);
        const gp_Vec axis(type == DIMENSION_X ? 1 : 0, type == DIMENSION_Y ? 1 : 0, type == DIMENSION_Z ? 1 : 0);
        const double angle = v.Angle(axis);
        if (angle <= TOLERANCE || std::abs(angle - PI) <= TOLERANCE)
            return -1;
    }
    return 1;
}

bool Dimension::operator==(const Dimension& other) const
{
    return vertices[0].IsEqual(other.vertices[0]) && vertices[1].IsEqual(other.vertices[1]);
}

void Dimension::swapData()
{
    std::swap(vertices[0], vertices[1]);
    std::swap(compositions[0], compositions[1]);
}

void Dimension::updateShape()
{
    const Unit unit = projectUnit();
    gp_Pnt p1 = BRep_Tool::Pnt(vertices[0]);
    gp_Pnt p2 = BRep_Tool::Pnt(vertices[1]);
    gp_Dir normal(1, 0, 0);
    Quantity_NameOfColor colour = Quantity_NOC_BLACK;

    // The common box of the two top-level compositions, in world coordinates.
    Bnd_Box box;
    std::shared_ptr<Composition> topA = compositions[0] ? compositions[0]->getTopParent() : nullptr;
    std::shared_ptr<Composition> topB = compositions[1] ? compositions[1]->getTopParent() : nullptr;
    if (topA)
        box = topA->getBoundingBox(false, true);
    if (topB && topB != topA)
        box.Add(topB->getBoundingBox(false, true));
    // Get throws on a void box; without a box these zeros stay and an axis line is laid on a zero
    // plane.
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
    if (!box.IsVoid())
        box.Get(xmin, ymin, zmin, xmax, ymax, zmax);

    float value = 0.0f;
    switch (type) {
    case DIMENSION_X:
        value = roundedLength(std::abs(p1.X() - p2.X()));
        // With p1 (100,50,0), p2 (400,80,20) and zmax 700, the value is 300 and the line runs from
        // (400,50,700) to (100,50,700).
        p1.SetZ(zmax);
        p2.SetZ(zmax);
        p2.SetY(p1.Y());
        // Ordering the ends gives the line the same direction whichever vertex came first.
        if (p2.X() > p1.X()) {
            const double x = p1.X();
            p1.SetX(p2.X());
            p2.SetX(x);
        }
        // Both points now share their Y, so they lie in the plane through p1 with this normal. The
        // other two axes follow the same pattern with the coordinate they share.
        normal = gp_Dir(0, 1, 0);
        colour = Quantity_NOC_RED;
        break;
    case DIMENSION_Y:
        value = roundedLength(std::abs(p1.Y() - p2.Y()));
        p1.SetX(xmin);
        p2.SetX(xmin);
        p2.SetZ(p1.Z());
        if (p1.Y() > p2.Y()) {
            const double y = p1.Y();
            p1.SetY(p2.Y());
            p2.SetY(y);
        }
        normal = gp_Dir(0, 0, 1);
        colour = Quantity_NOC_GREEN;
        break;
    case DIMENSION_Z:
        value = roundedLength(std::abs(p1.Z() - p2.Z()));
        p1.SetX(xmax);
        p2.SetX(xmax);
        p2.SetY(p1.Y());
        if (p1.Z() > p2.Z()) {
            const double z = p1.Z();
            p1.SetZ(p2.Z());
            p2.SetZ(z);
        }
        normal = gp_Dir(0, 1, 0);
        colour = Quantity_NOC_BLUE;
        break;
    case DIMENSION_DISTANCE:
        value = roundedLength(p1.Distance(p2));
        // gp_Dir cannot be built from a zero vector; without a usable direction the X normal set
        // at the top stays.
        if (direction.Magnitude() > gp::Resolution())
            normal = gp_Dir(direction);
        break;
    }

    setKernelLengthUnit(unit);
    // Rounding came first, in millimetres: 1234.4 becomes 1234, and a multiplier of 10 then shows
    // 123.4.
    const float displayed = float(value / unit.getMultiplier());

    opencascade::handle<PrsDim_LengthDimension> dimension = new PrsDim_LengthDimension(p1, p2, gp_Pln(p1, normal));
    if (type == DIMENSION_DISTANCE)
        dimension->SetZLayer(Graphic3d_ZLayerId_TopOSD);
    // Without this the object would show the length it measures itself, which is not rounded.
    dimension->SetCustomValue(double(displayed));

    opencascade::handle<Prs3d_DimensionAspect> aspect = new Prs3d_DimensionAspect();
    aspect->SetCommonColor(Quantity_Color(colour));
    const opencascade::handle<Prs3d_TextAspect>& text = aspect->TextAspect();
    text->SetFont("Courier");
    text->SetHeight(text->Height() * 2);
    text->Aspect()->SetTextFontAspect(Font_FontAspect_Bold);
    dimension->SetDimensionAspect(aspect);
    // Each call builds a new object, so a handle taken earlier from shape() still refers to the
    // former one.
    presentation = dimension;
}
