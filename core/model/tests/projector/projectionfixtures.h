#pragma once

// Compositions of real kernel solids for the projection tests and benchmarks: boxes, cylinders and a
// device of about 100 faces, meshed as stored models are.

#include "core/model/material.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/tests/compositionshapes.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <memory>

namespace projectiontest {

using compositiontest::silenceKernel;

/// A composition whose models and children are attached directly; no display.
class ProjectedComposition : public compositiontest::ShapedComposition
{
public:
    static std::shared_ptr<ProjectedComposition> make() { return std::make_shared<ProjectedComposition>(); }

    /// A model of the shape; with see-through its material is half transparent.
    std::shared_ptr<Model> attach(const TopoDS_Shape& shape, bool seeThrough = false)
    {
        auto model = attachModel(shape);
        if (seeThrough)
            model->getCurrentMaterial()->setTransparency(0.5f);
        return model;
    }
};

using ProjectedPtr = std::shared_ptr<ProjectedComposition>;

/// Meshes the shape as a stored model is meshed.
inline TopoDS_Shape meshed(const TopoDS_Shape& shape, double deflection = 0.5)
{
    BRepMesh_IncrementalMesh mesh(shape, deflection, false, 0.5, false);
    return shape;
}

inline TopoDS_Shape box(double x, double y, double z, double dx, double dy, double dz)
{
    return meshed(BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), dx, dy, dz).Shape());
}

inline TopoDS_Shape cylinder(double x, double y, double z, double radius, double height)
{
    return meshed(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, z), gp::DZ()), radius, height).Shape());
}

/// count located copies of one meshed triangle of the side given, in a square grid at twice the side:
/// many faces for the price of one.
inline TopoDS_Shape tinyFaces(int count, double side)
{
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(
        BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(side, 0, 0), gp_Pnt(0, side, 0), true).Wire(), true);
    meshed(face, side / 4);
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    const int columns = int(std::ceil(std::sqrt(double(count))));
    for (int n = 0; n < count; ++n) {
        gp_Trsf shift;
        shift.SetTranslation(gp_Vec((n % columns) * 2 * side, (n / columns) * 2 * side, 0));
        builder.Add(compound, face.Moved(TopLoc_Location(shift)));
    }
    return compound;
}

/// A mounting plate 120 x 80 x 20 with a rail slot along its top and counterbored holes through it,
/// about 100 faces, unmeshed.
inline TopoDS_Shape deviceShape()
{
    const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 120, 80, 20).Shape();
    TopTools_ListOfShape tools;
    tools.Append(BRepPrimAPI_MakeBox(gp_Pnt(-1, 35, 15), 122, 10, 6).Shape()); // the rail slot
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 3; ++j) {
            if (j == 1)
                continue; // the slot's row
            const double x = 8.0 + i * 11.5;
            const double y = 12.0 + j * 28.0;
            tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -1), gp::DZ()), 2.0, 22).Shape());
            tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, 16), gp::DZ()), 3.5, 5).Shape());
        }
    TopTools_ListOfShape arguments;
    arguments.Append(plate);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    return cut.Shape();
}

/// A composition of count devices in a grid (columns of ten), each a child with its own placement.
inline ProjectedPtr deviceGrid(int count, const TopoDS_Shape& device)
{
    auto root = ProjectedComposition::make();
    for (int n = 0; n < count; ++n) {
        auto child = ProjectedComposition::make();
        child->attach(device);
        root->attachChild(child);
        child->translate(gp_Vec((n % 10) * 130.0, (n / 10) * 90.0, (n % 3) * 5.0), false);
    }
    root->updateTransformations(false);
    return root;
}

} // namespace projectiontest
