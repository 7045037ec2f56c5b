#include "core/model/rotationorbit.h"

#include "core/model/occcontextmng.h"

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <GC_MakeCircle.hxx>
#include <Quantity_Color.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>

#include <algorithm>
#include <cmath>

namespace {

/// The sphere's linear mesh deflection: absolute for an ordinary box, a share of the radius for a large one.
constexpr double MESH_DEFLECTION = 0.5;
constexpr double MESH_RELATIVE_DEFLECTION = 0.005;

Handle(AIS_Shape) makeRing(const gp_Pnt& centre, const gp_Dir& normal, double radius, Quantity_NameOfColor colour)
{
    const Handle(Geom_Circle) circle = GC_MakeCircle(centre, normal, radius).Value();
    Handle(AIS_Shape) ring = new AIS_Shape(BRepBuilderAPI_MakeEdge(circle).Edge());
    ring->SetColor(Quantity_Color(colour));
    ring->SetWidth(4.0);
    return ring;
}

} // namespace

RotationOrbit::~RotationOrbit() = default;

void RotationOrbit::show(opencascade::handle<AIS_InteractiveContext> ctx, float xmin, float ymin, float zmin,
                         float xmax, float ymax, float zmax)
{
    const gp_Pnt centre((xmin + xmax) * 0.5, (ymin + ymax) * 0.5, (zmin + zmax) * 0.5);
    const float dx = xmax - xmin;
    const float dy = ymax - ymin;
    const float dz = zmax - zmin;
    const double halfDiagonal =
        std::sqrt(double(dx / 2) * (dx / 2) + double(dy / 2) * (dy / 2) + double(dz / 2) * (dz / 2));
    const float halfMax = 0.5f * std::max({dx, dy, dz});
    const float margin = 0.2f * halfMax;
    const float radius = float(halfDiagonal + margin);
    // A box without a finite size (an empty composition, overflowing coordinates) has no orbit to show.
    if (!std::isfinite(radius) || !(radius > 0.0f) || !std::isfinite(centre.X() + centre.Y() + centre.Z())) {
        Hideable::hide();
        selection = NOTHING;
        return;
    }
    Hideable::show();
    context = ctx;

    // Older releases named the ring colours by numbers 412, 229 and 22: red, green and blue.
    xRing = makeRing(centre, gp_Dir(1, 0, 0), radius, Quantity_NOC_RED);
    yRing = makeRing(centre, gp_Dir(0, 1, 0), radius, Quantity_NOC_GREEN);
    zRing = makeRing(centre, gp_Dir(0, 0, 1), radius, Quantity_NOC_BLUE);

    TopoDS_Shape ball = BRepPrimAPI_MakeSphere(centre, radius - 0.05 * radius).Shape();
    BRepTools::Clean(ball);
    // The sphere's mesh follows its size: a fixed deflection would give a box of some kilometres
    // millions of triangles and keep the page meshing for minutes.
    BRepMesh_IncrementalMesh(ball, std::max(MESH_DEFLECTION, MESH_RELATIVE_DEFLECTION * double(radius)), Standard_False,
                             0.5, Standard_False);
    Handle(AIS_Shape) sphereShape = new AIS_Shape(ball);
    // The sphere's colour was number 509 of older releases, white smoke in their naming.
    sphereShape->SetColor(Quantity_Color(Quantity_NOC_WHITESMOKE));
    sphereShape->SetTransparency(0.7);
    // Shaded: the one further presentation attribute the handle sets.
    sphereShape->SetDisplayMode(AIS_Shaded);
    sphere = sphereShape;

    OCCContextMng state(context);
    state.pushState();
    context->Display(xRing, false);
    context->Display(yRing, false);
    context->Display(zRing, false);
    context->Display(sphere, true);
    state.popState();

    selection = NOTHING;
}

void RotationOrbit::hide()
{
    Hideable::hide();
    if (context.IsNull())
        return;
    OCCContextMng state(context);
    state.pushState();
    context->Remove(xRing, false);
    context->Remove(yRing, false);
    context->Remove(zRing, false);
    context->Remove(sphere, true);
    state.popState();
}

void RotationOrbit::select(const opencascade::handle<AIS_InteractiveObject>& picked)
{
    if (picked.IsNull())
        selection = NOTHING;
    else if (picked == xRing)
        selection = X_RING;
    else if (picked == yRing)
        selection = Y_RING;
    else if (picked == zRing)
        selection = Z_RING;
    else if (picked == sphere)
        selection = SPHERE;
    else
        selection = NOTHING;
}
