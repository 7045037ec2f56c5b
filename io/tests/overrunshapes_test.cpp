// The shapes on which bounded kernel work overran: a shape is held by the kind it overran on, wherever it
// is placed and however it is turned, and by no other kind; asked across kinds, any kind's hold counts.
#include "io/files/occ/kerneldeadline.h"
#include "io/files/occ/overrunshapes.h"

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

#include <random>
#include <vector>

TEST(OverrunShapes, aShapeIsHeldByItsKindWhereverItIsPlacedAndAcrossKindsOnly)
{
    const int kinds[] = {KernelDeadline::READ, KernelDeadline::PROJECTION, KernelDeadline::HOLE_CUT,
                         KernelDeadline::DISPLAY_MESH};
    std::mt19937 random(140);
    std::vector<TopoDS_Shape> held;
    std::vector<int> heldKind;
    std::vector<TopoDS_Shape> free;
    for (int i = 0; i < 200; ++i) {
        const TopoDS_Shape shape = BRepPrimAPI_MakeBox(1 + i, 2, 3).Shape();
        if (random() % 2) {
            const int kind = kinds[random() % 4];
            OverrunShapes::of(kind).add({shape});
            held.push_back(shape);
            heldKind.push_back(kind);
        } else {
            free.push_back(shape);
        }
    }
    ASSERT_FALSE(held.empty());
    EXPECT_TRUE(OverrunShapes::anyOverran());
    const auto placed = [&random](const TopoDS_Shape& shape) {
        gp_Trsf move;
        move.SetRotation(gp::OZ(), double(random() % 628) / 100.0);
        move.SetTranslationPart(gp_Vec(double(random() % 1000), -double(random() % 1000), 7.0));
        TopoDS_Shape copy = shape.Located(TopLoc_Location(move));
        copy.Reverse();
        return copy;
    };
    for (size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(i);
        const TopoDS_Shape shape = placed(held[i]);
        for (const int kind : kinds)
            EXPECT_EQ(OverrunShapes::of(kind).holdsAnyOf({shape}), kind == heldKind[i]) << kind;
        const TopoDS_Shape other = free[i % free.size()];
        EXPECT_TRUE(OverrunShapes::anyKindHoldsAnyOf({placed(other), shape, TopoDS_Shape()}));
        EXPECT_FALSE(OverrunShapes::anyKindHoldsAnyOf({placed(other), TopoDS_Shape()}));
    }
}
