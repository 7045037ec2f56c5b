/*
 * Checks how CompositionBox turns three stored sizes into a kernel solid, which changes it
 * refuses, and what survives conversion and cloning. Sizes can be set before a solid exists;
 * buildBox then creates the single model, and later accepted dimension changes replace its shape.
 * The tests therefore compare the stored size with the volume or bounds of the first model, so
 * that the two cannot drift apart unnoticed.
 */
#include "core/model/tests/compositionprobe.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>

using namespace compositiontest;

namespace {

class CompositionBoxTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so it covers all tests of this fixture.
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

Bnd_Box boxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    // The last argument false takes the bounds from the geometry and not from a mesh. The gap,
    // which would widen the box by the shape's tolerance, is then set to zero so that the limits
    // can be compared closely.
    BRepBndLib::Add(shape, box, false);
    box.SetGap(0);
    return box;
}

} // namespace

TEST_F(CompositionBoxTest, newBoxesAndTheirSolids)
{
    CompositionBox box(CompositionBox::Box, QStringLiteral("b"));
    float x, y, z;
    box.getBoxSize(x, y, z);
    EXPECT_EQ(box.getType(), Composition::CT_BOX);
    EXPECT_FLOAT_EQ(x, 200);
    EXPECT_FLOAT_EQ(y, 200);
    EXPECT_FLOAT_EQ(z, 200);
    // The sizes are present from the start, but no model exists until buildBox is called.
    EXPECT_EQ(box.getModelsCount(), 0);
    CompositionBox cylinder(CompositionBox::Cylinder, QStringLiteral("c"));
    cylinder.getBoxSize(x, y, z);
    EXPECT_FLOAT_EQ(z, 0);
    // A negative size is stored as 0 and not as given; the valid sizes in the same call are kept.
    cylinder.setBoxSize(-5, 10, 20);
    cylinder.getBoxSize(x, y, z);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(z, 20);
}

TEST_F(CompositionBoxTest, tubeLiesAlongX)
{
    auto tube = std::make_shared<CompositionBox>(CompositionBox::Cylinder, QStringLiteral("tube"));
    // For a cylinder the sizes mean length, outer radius and inner radius. The solid starts at x =
    // 0, ends at x = 300 and reaches 80 from the X axis; its volume is pi * (6400 - 2500) * 300,
    // about 3675663.
    tube->setBoxSize(300, 80, 50);
    tube->buildBox();
    ASSERT_EQ(tube->getModelsCount(), 1);
    const TopoDS_Shape shape = tube->getModels().first()->getOriginalTopoShape();
    double x0, y0, z0, x1, y1, z1;
    boxOf(shape).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x0, 0, 1e-4);
    EXPECT_NEAR(x1, 300, 1e-4);
    EXPECT_NEAR(y1, 80, 1e-4);
    EXPECT_NEAR(z0, -80, 1e-4);
    EXPECT_NEAR(modeltest::volumeOf(shape), M_PI * (80 * 80 - 50 * 50) * 300, 1);

    // An inner radius of 0 is valid for a tube and gives a full cylinder, while a box refuses a
    // zero Z dimension. The model is fetched again because the change rebuilds the solid.
    EXPECT_TRUE(tube->setZdimension(0, false));
    EXPECT_NEAR(modeltest::volumeOf(tube->getModels().first()->getOriginalTopoShape()), M_PI * 80 * 80 * 300, 1);
}

TEST_F(CompositionBoxTest, refusedDimensionsModelsAndChildren)
{
    figuretest::LogCapture log;
    auto box = std::make_shared<CompositionBox>(CompositionBox::Box, QStringLiteral("b"));
    box->buildBox();
    EXPECT_FALSE(box->setXdimension(1e-6f, false));
    EXPECT_FALSE(box->setZdimension(0, false));
    EXPECT_FLOAT_EQ(box->getXdimension(), 200);
    // The box already holds the model made by buildBox, so the count of 1 below shows that this
    // second model was turned away.
    box->addModel(boxModel(1, 1, 1));
    box->addComposition(Probe::make(), false);
    EXPECT_EQ(box->getModelsCount(), 1);
    EXPECT_EQ(box->getCompositionsCount(), 0);
    if (log.available()) {
        const QStringList messages = log.messages();
        EXPECT_EQ(messages.filter(QStringLiteral("Cannot add model. Composition type : CT_BOX")).size(), 1);
        EXPECT_EQ(messages.filter(QStringLiteral("Cannot add composition. Composition type : CT_BOX")).size(), 1);
    }
    EXPECT_TRUE(box->setXdimension(50, false));
    EXPECT_NEAR(modeltest::volumeOf(box->getModels().first()->getOriginalTopoShape()), 50.0 * 200 * 200, 1e-3);
}

TEST_F(CompositionBoxTest, boxWithHoleRefusesNewDimensions)
{
    auto box = std::make_shared<CompositionBox>(CompositionBox::Box, QStringLiteral("b"));
    box->buildBox();
    // Once there is a hole, a dimension that would otherwise be accepted is refused, and both the
    // stored size and the solid stay at 200.
    box->addHole(
        CompositionHole(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), CompositionHole::Box, 0, CompositionHole::Automatic));
    EXPECT_FALSE(box->setXdimension(50, false));
    EXPECT_FLOAT_EQ(box->getXdimension(), 200);
    EXPECT_NEAR(modeltest::volumeOf(box->getModels().first()->getOriginalTopoShape()), 200.0 * 200 * 200, 1e-3);
}

TEST_F(CompositionBoxTest, makeFromCompositionKeepsTheFirstModelOnly)
{
    auto source = Probe::make(QStringLiteral("three"));
    source->addModel(boxModel(1, 1, 1));
    source->addModel(boxModel(2, 2, 2));
    source->addModel(boxModel(3, 3, 3));
    const auto box = CompositionBox::makeFromComposition(source, false);
    // The volumes 1, 8 and 27 tell the source models apart, so a volume of 1 proves that the first
    // was kept. With false the box gets its own key, computed with 3, the source's model count,
    // and not with the one model kept; with true it takes over the source's CUID.
    ASSERT_EQ(box->getModelsCount(), 1);
    EXPECT_NEAR(modeltest::volumeOf(box->getModels().first()->getOriginalTopoShape()), 1, 1e-6);
    EXPECT_EQ(box->getCompositionName(), QStringLiteral("three"));
    EXPECT_EQ(box->getCUID().getCompositionKey(), CUID::compositionKeyOf(0, 3, QStringLiteral("three")));
    EXPECT_EQ(CompositionBox::makeFromComposition(source, true)->getCUID(), source->getCUID());
}

TEST_F(CompositionBoxTest, cloneKeepsTypeAndSize)
{
    auto tube = std::make_shared<CompositionBox>(CompositionBox::Cylinder, QStringLiteral("tube"));
    // None of these sizes equals the default of 200, so a clone that was merely built anew would
    // fail the checks.
    tube->setBoxSize(120, 30, 10);
    tube->buildBox();
    // The cast gives null if clone() returned a plain composition, and the assertion then ends the
    // test before the pointer is used.
    const auto copy = std::dynamic_pointer_cast<CompositionBox>(tube->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getBoxType(), CompositionBox::Cylinder);
    EXPECT_EQ(copy->getType(), Composition::CT_BOX);
    float x, y, z;
    copy->getBoxSize(x, y, z);
    EXPECT_FLOAT_EQ(x, 120);
    EXPECT_FLOAT_EQ(y, 30);
    EXPECT_FLOAT_EQ(z, 10);
    EXPECT_EQ(copy->getModelsCount(), 1);
    const auto library = std::dynamic_pointer_cast<CompositionBox>(tube->cloneToLibrary());
    ASSERT_TRUE(library);
    EXPECT_EQ(library->getBoxType(), CompositionBox::Cylinder);
    EXPECT_EQ(library->getType(), Composition::CT_BOX);
    EXPECT_FLOAT_EQ(library->getXdimension(), 120);
}
