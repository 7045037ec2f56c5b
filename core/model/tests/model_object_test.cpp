/*
 * Pins down what a Model owns and what it shares when it is copied, assigned or shared, along with
 * its materials, box volume, centre and instance count. A shared model is shown through a
 * connected AIS object that refers to the presentation of the model it came from, and the tests
 * tell the two kinds apart by that reference. Only a model with its own presentation accepts a new
 * shape; a sharing one throws BaseException.
 */
#include "core/model/tests/modeltestsupport.h"

#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <AIS_ConnectedInteractive.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>

using namespace modeltest;

namespace {

// Returns the presentation a shared model refers to. For an own model the DownCast gives a null
// handle, so a null result means that nothing is shared.
Handle(AIS_InteractiveObject) referenceOf(const Model& model)
{
    Handle(AIS_ConnectedInteractive) connected = Handle(AIS_ConnectedInteractive)::DownCast(model.getAISShape());
    return connected.IsNull() ? Handle(AIS_InteractiveObject)() : connected->ConnectedTo();
}

class ModelObject : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
};

} // namespace

TEST_F(ModelObject, copyOfASharedModelIsSharedWithTheSameReference)
{
    Model own;
    own.setTopoShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
    std::shared_ptr<Model> shared = own.makeSharedModel();
    const Model copy(*shared);
    ASSERT_FALSE(referenceOf(copy).IsNull());
    EXPECT_EQ(referenceOf(copy), referenceOf(*shared));
    EXPECT_EQ(referenceOf(copy), own.getAISShape());
    // The copy gets a connected object of its own; both connected objects point straight at the
    // owner's presentation, not at each other.
    EXPECT_NE(copy.getAISShape(), shared->getAISShape());
    // The copy is const, so a temporary made from it takes the call. It throws even for a null
    // shape.
    EXPECT_THROW(Model(copy).setTopoShape(TopoDS_Shape()), BaseException);
}

TEST_F(ModelObject, copyOfAnOwnModelHasItsOwnPresentationOfTheSameShape)
{
    Model own;
    own.setTopoShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
    own.select();
    own.Hideable::hide();
    const Model copy(own);
    EXPECT_TRUE(referenceOf(copy).IsNull());
    EXPECT_NE(copy.getAISShape(), own.getAISShape());
    // IsEqual needs the same underlying shape, location and orientation, so the geometry is shared
    // between the copies, while presentation and material are separate objects. Selection and
    // hiding stay behind with the source.
    EXPECT_TRUE(copy.getCurrentTopoShape().IsEqual(own.getCurrentTopoShape()));
    EXPECT_FALSE(copy.isSelected());
    EXPECT_TRUE(copy.isVisible());
    EXPECT_NE(copy.getMaterial(), own.getMaterial());
}

TEST_F(ModelObject, assignmentKeepsTheTargetsModifiedShape)
{
    auto parent = composition();
    auto target = modelIn(parent, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    ASSERT_TRUE(target->updateHoleShape(BRepPrimAPI_MakeBox(gp_Pnt(2, 2, -1), 2, 2, 12).Shape()));
    const TopoDS_Shape holed = target->getCurrentTopoShape();

    Model source;
    source.setTopoShape(BRepPrimAPI_MakeBox(5, 5, 5).Shape());
    source.select();
    *target = source;
    EXPECT_TRUE(target->hasModifiedShape());
    // Assignment replaces the stored shape but not the modified one, so the target goes on showing
    // the holed 10 x 10 x 10 box over a base that is now 5 x 5 x 5.
    EXPECT_TRUE(target->getCurrentTopoShape().IsSame(holed));
    EXPECT_TRUE(target->getOriginalTopoShape().IsSame(source.getOriginalTopoShape()));
    // Unlike copy construction, assignment does carry the selection over.
    EXPECT_TRUE(target->isSelected());
}

TEST_F(ModelObject, equalityIsNotImplemented)
{
    Model a;
    try {
        (void)(a == a);
        // FAIL() records the failure and returns from the test; it does not throw, so the handler
        // below sees nothing but the model's own exception.
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Model::operator== not implemented"));
        EXPECT_EQ(static_cast<unsigned>(e.getCode()), 0x40000000u | 0x4000000u);
    }
}

TEST_F(ModelObject, setTopoShapeOnASharedModelThrowsAndChangesNothing)
{
    Model own;
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 2, 3).Shape();
    own.setTopoShape(box);
    std::shared_ptr<Model> shared = own.makeSharedModel();
    try {
        shared->setTopoShape(BRepPrimAPI_MakeBox(4, 4, 4).Shape());
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Nie mozna zmieniac kształtu w modelu wspoldzielajacym prezentacje"));
        EXPECT_EQ(static_cast<unsigned>(e.getCode()), 0x40000000u | 0x2000000u);
    }
    // The rejected shape must not get in: the shared model still refers to the very box its owner
    // was given.
    EXPECT_TRUE(shared->getOriginalTopoShape().IsSame(box));
}

TEST_F(ModelObject, boundingBoxVolumeOfAFlatPartIsRecomputedAndStaysZero)
{
    Model model;
    model.setTopoShape(BRepBuilderAPI_MakeFace(gp_Pln(), 0, 10, 0, 20).Shape());
    // The 10 x 20 face has no height. The comparison with zero leaves almost no slack, so even a
    // box widened by a small tolerance would fail.
    EXPECT_FLOAT_EQ(model.getBoundingBoxVolume(), 0.0f);
    EXPECT_NEAR(model.getMaximumDimension(), 20.0f, 1e-3); // the recomputation did run
    EXPECT_FLOAT_EQ(model.getBoundingBoxVolume(), 0.0f);

    // A void box leaves the cache as it was.
    Model box;
    box.setTopoShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
    EXPECT_NEAR(box.getBoundingBoxVolume(), 6.0f, 1e-3);
    box.setTopoShape(TopoDS_Shape());
    box.recalculateBoundingBoxVolume();
    EXPECT_NEAR(box.getBoundingBoxVolume(), 6.0f, 1e-3);
}

TEST_F(ModelObject, materialsAreAssignedIntoTheirObjects)
{
    Model model;
    const std::shared_ptr<Material> library = model.getMaterial();
    Material override;
    override.setTransparency(0.5f);
    model.setCurrentMaterial(override, false);
    EXPECT_TRUE(model.hasTransparentMaterial());
    Material plain;
    model.setMaterial(plain);
    // setMaterial() copies the values into the existing Material object, so pointers taken
    // earlier, such as library, remain the model's material.
    EXPECT_EQ(model.getMaterial(), library);
    EXPECT_FALSE(model.hasTransparentMaterial()); // the override is gone

    model.setLastHideTransparency(0.25f);
    model.resetTransparency();
    // resetTransparency() brings back the value stored by setLastHideTransparency(), not full
    // opacity.
    EXPECT_NEAR(model.getCurrentMaterial()->getTransparency(), 0.25f, 1e-6);

    const Model clone = model.cloneProperties();
    // The clone takes over the appearance but no shape.
    EXPECT_TRUE(clone.isEmpty());
    EXPECT_NEAR(clone.getCurrentMaterial()->getTransparency(), 0.25f, 1e-6);
}

TEST_F(ModelObject, instanceCounterFollowsLiveModels)
{
    // The counter is static, so the test compares with its starting value and does not assume
    // zero. Plain construction, copying and sharing must each add one, and each destructor must
    // take one away.
    const int before = Model::dbg_instaceCounter;
    {
        Model a;
        Model b(a);
        std::shared_ptr<Model> c = a.makeSharedModel();
        EXPECT_EQ(Model::dbg_instaceCounter, before + 3);
    }
    EXPECT_EQ(Model::dbg_instaceCounter, before);
}

TEST_F(ModelObject, centreOfGravityIsTheCentreOfTheBaseBox)
{
    Model model;
    // A model without a shape gives the origin and does not fail.
    EXPECT_TRUE(model.countCenterOfGravity().IsEqual(gp_Pnt(0, 0, 0), 1e-9));
    model.setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(2, 4, 6), 2, 4, 6).Shape());
    // The box runs from (2, 4, 6) to (4, 8, 12), which puts its middle at (3, 6, 9).
    EXPECT_TRUE(model.countCenterOfGravity().IsEqual(gp_Pnt(3, 6, 9), 1e-6));
}
