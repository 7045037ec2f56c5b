#pragma once

// Curved parts for the drawing tests, each made, reshaped and placed by the model's own operations
// as the resize command and the move and rotate commands call them: the cylinder of Draw › Cylinder
// given a new length and radius, and a cone, a sphere, a torus, a filleted box and a relay with round
// pins shortened along X through a mutable area, and an imported cylinder that keeps a turned location
// of its own. The models carry the normals that the 3D view's shaded display leaves on their
// triangulations.

#include "core/model/models/model.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/tests/projector/kernelreference.h"
#include "core/model/tests/projector/projectionfixtures.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Quaternion.hxx>

#include <functional>

namespace projectiontest {

/// A box 60 x 40 x 30 with every edge rounded by 5.
inline TopoDS_Shape filletedBox()
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(60, 40, 30).Shape();
    BRepFilletAPI_MakeFillet fillet(box);
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(box, TopAbs_EDGE, edges);
    for (int i = 1; i <= edges.Extent(); ++i)
        fillet.Add(5.0, TopoDS::Edge(edges(i)));
    return fillet.Shape();
}

/// A relay body 70 x 30 x 25 with a round knob on top and four round pins under it.
inline TopoDS_Shape relayShape()
{
    TopTools_ListOfShape arguments;
    arguments.Append(BRepPrimAPI_MakeBox(70, 30, 25).Shape());
    TopTools_ListOfShape tools;
    tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(55, 15, 25), gp::DZ()), 6, 4).Shape());
    for (double x : {6.0, 64.0})
        for (double y : {6.0, 24.0})
            tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -8), gp::DZ()), 1.2, 8).Shape());
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    fuse.Build();
    return fuse.Shape();
}

/// Shortens the composition along X to the length through the mutable area [from, to], as the
/// resize command's workers do.
inline void shortenAlongX(const ProjectedPtr& c, float from, float to, float length)
{
    c->setMutable(true, false, false);
    c->resetDimensionsToOriginal(false);
    c->addMutableXArea(from, to);
    c->setXdimension(length, false);
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> moves;
    c->calculateBoxesForResizing(boxes, moves);
    for (const auto& model : c->getModels())
        model->updateMutableShape(boxes, moves, false);
    c->updateTransformations(false);
}

/// Turned about an axis and moved, as the rotate and move commands leave it.
inline void place(const CompositionPtr& c)
{
    gp_Quaternion turn;
    turn.SetVectorAndAngle(gp_Vec(1, 1, 0).Normalized(), 0.5);
    c->rotate(turn, gp_Pnt(0, 0, 0));
    c->translate(gp_Vec(120, -40, 35), false);
    c->updateTransformations(false);
}

inline void addDisplayNormals(const CompositionPtr& c)
{
    for (const auto& model : c->getModels())
        addDisplayNormals(model->getCurrentTopoShape());
}

struct CurvedPart
{
    const char* name;
    std::function<CompositionPtr()> make;
};

inline ProjectedPtr shortened(const TopoDS_Shape& shape, float from, float to, float length)
{
    auto c = ProjectedComposition::make();
    c->attach(meshed(shape, 0.1));
    place(c);
    shortenAlongX(c, from, to, length);
    addDisplayNormals(c);
    return c;
}

inline QList<CurvedPart> curvedParts()
{
    return {
        {"cylinder",
         [] {
             // Draw › Cylinder, then length 300 and radius 40 in the resize panel.
             auto c = std::make_shared<CompositionBox>(CompositionBox::Cylinder, QStringLiteral("New cylinder"));
             c->buildBox();
             c->setXdimension(300.0f, false);
             c->setYdimension(40.0f, false);
             c->updateMutableDimensions();
             place(c);
             addDisplayNormals(c);
             return CompositionPtr(c);
         }},
        {"cone",
         [] {
             return shortened(BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(0, 0, 0), gp::DX()), 30, 8, 90).Shape(), 30, 60, 75);
         }},
        {"sphere", [] { return shortened(BRepPrimAPI_MakeSphere(gp_Pnt(30, 0, 0), 30).Shape(), 25, 35, 55); }},
        {"torus",
         [] {
             return shortened(BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(50, 0, 0), gp::DZ()), 40, 10).Shape(), 40, 60, 85);
         }},
        {"filleted box", [] { return shortened(filletedBox(), 20, 40, 45); }},
        {"relay", [] { return shortened(relayShape(), 20, 50, 50); }},
        {"cylinder in a turned location",
         [] {
             // An imported part whose solid keeps a turned location of its own.
             gp_Trsf own;
             own.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 1)), 1.1);
             auto c = ProjectedComposition::make();
             c->attach(meshed(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp::DX()), 15, 80).Shape(), 0.1)
                           .Located(TopLoc_Location(own)));
             place(c);
             addDisplayNormals(c);
             return CompositionPtr(c);
         }},
    };
}

/// The solid of the composition's models as placed in the world.
inline TopoDS_Shape placedSolid(const CompositionPtr& c)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    const TopLoc_Location placement(c->getPlacement().getTransformation());
    for (const auto& model : c->getModels())
        builder.Add(compound, model->getCurrentTopoShape().Moved(placement));
    return compound;
}

} // namespace projectiontest
