/*
 * Checks Object3D and Composition through TestComposition objects: selection and its displayed
 * box, centres and bounds over lists, assignment, hashing, the parent tree and the registry of
 * connected presentations. Tests that inspect something displayed obtain a viewer first and hand
 * its context to the object, because select() without a context only sets a flag. Two pieces of
 * state outlive a single object: the Settings singleton, which decides whether a box is built, and
 * the static registry in Composition. Tests that change either one put it back before they end, so
 * their order does not matter.
 */
#include "core/model/object3d.h"
#include "standins.h"
#include "viewerfixture.h"

#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TColStd_ListOfInteger.hxx>

#include <QDataStream>
#include <QMutex>
#include <QSequentialIterable>
#include <QSet>
#include <QVariant>

namespace {

const QString BOX_SELECTION = QStringLiteral("Designer3D/Bounding box selection");

// Switches "Designer3D/Bounding box selection" for the life of the object.
class BoxSelectionSetting
{
public:
    // The value goes straight into the shared Settings singleton, so it applies to every object
    // selected while this one lives, not just to one composition.
    explicit BoxSelectionSetting(bool on) { Settings::getInstance()->setValue(BOX_SELECTION, on); }
    // Writes true rather than the value found at construction. The tests that expect a box do not
    // set the option themselves, so they need it to be on.
    ~BoxSelectionSetting() { Settings::getInstance()->setValue(BOX_SELECTION, true); }
};

// Half extents are 1, 2 and 3, different on each axis, so a mix-up of axes changes the numbers.
// For example, centredAt(1, 1, 1) spans -2 to 4 in Z.
std::shared_ptr<TestComposition> centredAt(double x, double y, double z)
{
    return TestComposition::withBox(gp_Pnt(x - 1, y - 2, z - 3), gp_Pnt(x + 1, y + 2, z + 3));
}

} // namespace

TEST(Object3DTest, newObjectHasTypeIdentityPlacementAndNoContext)
{
    const auto c = TestComposition::make();
    EXPECT_EQ(c->getObject3DType(), Object3D::COMPOSITION_TYPE);
    EXPECT_FALSE(c->isGroupType());
    EXPECT_FALSE(c->isGrouped());
    EXPECT_TRUE(c->getPlacement().isIdentity());
    EXPECT_TRUE(c->getContext().IsNull());
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isSelected());
}

TEST(Object3DTest, selectWithoutContextSetsTheFlagAndShowsNoBox)
{
    // The bounding box is not void here, so the null selection box below is due to the absent
    // context alone.
    const auto c = centredAt(0, 0, 0);
    c->select();
    EXPECT_TRUE(c->isSelected());
    EXPECT_TRUE(c->getSelectionBox().IsNull());
    // Without a context the transformation update is not reached either; the same call with a
    // context counts one.
    EXPECT_EQ(c->updateTransformationsCalls, 0);
    c->unselect();
    EXPECT_FALSE(c->isSelected());
}

TEST(Object3DTest, selectionBoxOfAPointBoxIsANonSelectableWireFrameCube)
{
    ZOK_REQUIRE_VIEWER(f, false);
    // A box shrunk to a point leaves only the margin to measure: the drawn cube runs from -5 to 5
    // on each axis, so the margin is 5 per side.
    const auto c = TestComposition::withBox(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0));
    QMutex mutex;
    c->setContext(f->context, &mutex);
    c->select();
    c->select(); // already selected: nothing more

    const Handle(AIS_Shape) box = Handle(AIS_Shape)::DownCast(c->getSelectionBox());
    ASSERT_FALSE(box.IsNull());
    EXPECT_TRUE(f->context->IsDisplayed(box));
    // Display mode 0 of AIS_Shape is wireframe, 1 is shaded.
    EXPECT_EQ(box->DisplayMode(), 0);
    TColStd_ListOfInteger modes;
    // ActivatedModes appends the selection modes active for the presentation; with none active,
    // the box cannot be picked in place of the object it surrounds.
    f->context->ActivatedModes(box, modes);
    EXPECT_TRUE(modes.IsEmpty()) << "the box is not selectable";
    // Still one after two select() calls, which shows that the second one returned before doing
    // any work.
    EXPECT_EQ(c->updateTransformationsCalls, 1);

    Bnd_Box bounds;
    // The two false arguments leave out triangulation and shape tolerance. The bounds are then
    // those of the bare geometry, and comparing within 1e-7 works; with tolerance included they
    // would be slightly larger.
    BRepBndLib::AddOptimal(box->Shape(), bounds, false, false);
    Standard_Real xmin, ymin, zmin, xmax, ymax, zmax;
    bounds.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    for (double v : {xmin, ymin, zmin})
        EXPECT_NEAR(v, -5.0, 1e-7);
    for (double v : {xmax, ymax, zmax})
        EXPECT_NEAR(v, 5.0, 1e-7);
    // Edges shared by two faces are drawn with the unfree boundary aspect and edges of a single
    // face with the free one, so both must be red for the whole frame to be red.
    EXPECT_EQ(box->Attributes()->UnFreeBoundaryAspect()->Aspect()->Color(), Quantity_Color(Quantity_NOC_RED));
    EXPECT_EQ(box->Attributes()->FreeBoundaryAspect()->Aspect()->Color(), Quantity_Color(Quantity_NOC_RED));

    c->unselect();
    EXPECT_FALSE(f->context->IsDisplayed(box));
}

TEST(Object3DTest, settingOffShowsNoBoxButUnselectStillErasesOne)
{
    ZOK_REQUIRE_VIEWER(f, false);
    // Selected while the setting is still on, so that there is a displayed box left to erase after
    // it goes off.
    const auto shown = centredAt(0, 0, 0);
    shown->setContext(f->context, nullptr);
    shown->select();
    ASSERT_TRUE(f->context->IsDisplayed(shown->getSelectionBox()));

    // Declared after the first selection and alive until the test ends, so both plain->select()
    // and shown->unselect() run with the setting off.
    BoxSelectionSetting off(false);
    const auto plain = centredAt(10, 0, 0);
    plain->setContext(f->context, nullptr);
    plain->select();
    EXPECT_TRUE(plain->isSelected());
    EXPECT_TRUE(plain->getSelectionBox().IsNull());

    // Erasing must not depend on the setting; otherwise a box shown earlier would stay in the
    // viewer once the user turned the option off.
    shown->unselect();
    EXPECT_FALSE(f->context->IsDisplayed(shown->getSelectionBox()));
}

TEST(Object3DTest, selectionBoxFollowsRedisplay)
{
    ZOK_REQUIRE_VIEWER(f, false);
    const auto c = centredAt(0, 0, 0);
    c->setContext(f->context, nullptr);
    c->select();
    const Handle(AIS_InteractiveObject) first = c->getSelectionBox();
    // The box becomes a segment from 0 to 100 on X. With the margin of 5 the frame must end at X =
    // 105.
    c->setBox(gp_Pnt(0, 0, 0), gp_Pnt(100, 0, 0));
    c->updateSelectionBox(true);
    // Handles compare by identity: the same presentation gets a new shape, so handles held
    // elsewhere stay valid.
    EXPECT_EQ(c->getSelectionBox(), first) << "the presentation is reused";
    Bnd_Box bounds;
    BRepBndLib::AddOptimal(Handle(AIS_Shape)::DownCast(first)->Shape(), bounds, false, false);
    EXPECT_NEAR(bounds.CornerMax().X(), 105.0, 1e-7);

    const auto empty = TestComposition::make();
    empty->updateSelectionBox(true);
    EXPECT_TRUE(empty->getSelectionBox().IsNull()) << "a void box builds nothing";
}

TEST(Object3DTest, centresAreAveragedAndVoidBoxesCountAsTheOrigin)
{
    QList<Object3DPtr> objects;
    // A tolerance of 0.0 demands the exact origin; an empty list must not lead to a division by
    // its size.
    EXPECT_TRUE(Object3D::calculateCenterOfGravity(objects).IsEqual(gp_Pnt(0, 0, 0), 0.0));
    EXPECT_TRUE(Object3D::calculateBoundingBox(objects).IsVoid());

    objects << centredAt(0, 0, 0) << centredAt(1, 1, 1);
    const gp_Pnt mean = Object3D::calculateCenterOfGravity(objects);
    EXPECT_NEAR(mean.X(), 0.5, 1e-7);
    EXPECT_NEAR(mean.Y(), 0.5, 1e-7);
    EXPECT_NEAR(mean.Z(), 0.5, 1e-7);

    // The union takes the extremes of both: Z runs -3 to 3 in the first box and -2 to 4 in the
    // second, giving -3 to 4.
    const Bnd_Box all = Object3D::calculateBoundingBox(objects);
    EXPECT_NEAR(all.CornerMin().Z(), -3.0, 1e-7);
    EXPECT_NEAR(all.CornerMax().Z(), 4.0, 1e-7);

    // Each step of the sum is rounded to single precision.
    QList<Object3DPtr> fine;
    fine << centredAt(0.1, 0, 0) << centredAt(0.2, 0, 0);
    // The expected value repeats the roundings: 0.1 becomes a float, 0.2 is added in double, the
    // sum is rounded to float, and the division by 2.0f stays in float. The comparison is exact,
    // so summing in double throughout would fail.
    EXPECT_EQ(Object3D::calculateCenterOfGravity(fine).X(), double(float(float(0.1) + 0.2) / 2.0f));

    EXPECT_TRUE(TestComposition::make()->getCenterOfGravity(false).IsEqual(gp_Pnt(0, 0, 0), 0.0));
}

TEST(Object3DTest, centreOfGravityIsInWorldCoordinates)
{
    const auto c = centredAt(0, 0, 0);
    // The box is centred on the origin and the placement moves it by 10, so the reported X of 10
    // must include the placement.
    c->translate(gp_Vec(10, 0, 0), false);
    EXPECT_NEAR(c->getCenterOfGravity(false).X(), 10.0, 1e-7);
}

TEST(Object3DTest, copySharesContextMutexAndSelectionBox)
{
    ZOK_REQUIRE_VIEWER(f, false);
    const auto c = centredAt(0, 0, 0);
    QMutex mutex;
    c->setContext(f->context, &mutex);
    // Selecting before the assignment gives the source a box, so the shared handle compared below
    // is not null.
    c->select();
    c->setGrouped(true);
    TestComposition copy;
    // The cast makes only the assignment of Object3D run; what Composition and TestComposition add
    // is left as it was in the copy.
    static_cast<Object3D&>(copy) = *c;
    EXPECT_EQ(copy.getContext(), f->context);
    EXPECT_EQ(copy.getContextMutex(), &mutex);
    EXPECT_EQ(copy.getSelectionBox(), c->getSelectionBox());
    EXPECT_TRUE(copy.isGrouped());
    EXPECT_TRUE(copy.isSelected());
}

TEST(Object3DTest, metaTypesAreRegistered)
{
    // An object is made before the names are looked up, so registration that happens on
    // construction is enough.
    TestComposition::make();
    // type() returns 0 for an unregistered name, so equality with the id of the real type proves
    // that the alias is registered for that very type.
    const int ptr = QMetaType::type("Object3DPtr");
    const int list = QMetaType::type("QList<Object3DPtr >");
    EXPECT_EQ(ptr, qMetaTypeId<std::shared_ptr<Object3D>>());
    EXPECT_EQ(list, qMetaTypeId<QList<std::shared_ptr<Object3D>>>());
    // This converter is what lets a QVariant holding the list be turned into a QVariantList or
    // walked as a QSequentialIterable.
    EXPECT_TRUE(
        QMetaType::hasRegisteredConverterFunction(list, qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>()));

    QList<Object3DPtr> objects{centredAt(0, 0, 0), centredAt(1, 1, 1)};
    const QVariant value = QVariant::fromValue(objects);
    ASSERT_TRUE(value.canConvert<QVariantList>());
    EXPECT_EQ(value.value<QSequentialIterable>().size(), 2);
}

TEST(Object3DTest, hashesFoldThePointer)
{
    const Object3DPtr object = centredAt(0, 0, 0);
    const quintptr p = reinterpret_cast<quintptr>(object.get());
    // The bits from 31 upwards are XORed onto the lower ones and 32 bits are kept. For p =
    // 0x7f0000001000 the shift gives 0xfe00, and the result is 0xee00.
    EXPECT_EQ(qHash(object), uint(((p >> 31) ^ p) & 0xffffffffu));
    QSet<Object3DPtr> set{object, object};
    EXPECT_EQ(set.size(), 1);

    // A null handle folds to 0, and the final + 1 makes it 1, the lowest value of the range.
    EXPECT_EQ(hashInteractiveObject(Handle(AIS_InteractiveObject)()), 1);
    const Handle(AIS_InteractiveObject) shape = new AIS_Shape(TopoDS_Shape());
    const quint64 a = quint64(reinterpret_cast<quintptr>(shape.get()));
    // The mask clears the sign bit, the remainder lies in 0 to 999999, and adding 1 gives 1 to
    // 1000000. The shift is 32 here, not 31 as in qHash above.
    const int expected = int((((a >> 32) ^ a) & 0x7fffffffu) % 1000000u) + 1;
    EXPECT_EQ(hashInteractiveObject(shape), expected);
    EXPECT_GE(expected, 1);
    EXPECT_LE(expected, 1000000);
}

TEST(Object3DTest, compositionTreeParentsAndLevels)
{
    const auto root = TestComposition::make(QStringLiteral("root"));
    const auto a = TestComposition::make(QStringLiteral("a"));
    const auto b = TestComposition::make(QStringLiteral("b"));
    const auto a1 = TestComposition::make(QStringLiteral("a1"));
    root->addChild(a);
    root->addChild(b);
    a->addChild(a1);

    EXPECT_EQ(a1->getParentComposition(), a);
    EXPECT_EQ(a1->getTopParent(), root);
    EXPECT_EQ(root->getTopParent(), root);
    EXPECT_FALSE(root->getParentComposition());

    QStringList names;
    for (const CompositionPtr& c : root->getAllLevelsCompositions(false))
        names << c->getCompositionName();
    // The order is level by level: both children of root come before the grandchild, where a
    // depth-first walk would give a, a1, b. The root itself is not listed.
    EXPECT_EQ(names, (QStringList{"a", "b", "a1"}));
    EXPECT_EQ(TestComposition().getCompositionName(), QStringLiteral("New composition"));
    EXPECT_TRUE(TestComposition().isWireframeDisplayed());
    EXPECT_FALSE(TestComposition().isTransparencyOn());
}

TEST(Object3DTest, compositionParentSetUnblocksAndMarksAncestorsUpToTheFirstMarked)
{
    const auto root = TestComposition::make();
    const auto middle = TestComposition::make();
    const auto leaf = TestComposition::make();
    root->addChild(middle);
    middle->addChild(leaf);
    // All three marks are cleared first, so those checked below can only come from
    // setParentComposition.
    for (const auto& c : {root, middle, leaf})
        c->clearBoundingBoxOutdated();

    leaf->setTransformationsBlocked(true);
    // The parent is the one it already has; setting it again must still lift the block and mark
    // the whole chain.
    leaf->setParentComposition(middle);
    EXPECT_FALSE(leaf->getTransformationsBlocked());
    EXPECT_TRUE(leaf->isBoundingBoxOutdated());
    EXPECT_TRUE(middle->isBoundingBoxOutdated());
    EXPECT_TRUE(root->isBoundingBoxOutdated());

    // Only middle keeps its mark. The climb from leaf meets it and stops, so root stays unmarked;
    // an ancestor cleared on its own therefore misses later changes below it.
    root->clearBoundingBoxOutdated();
    leaf->clearBoundingBoxOutdated();
    leaf->setRecalculateBoundingBoxLater();
    EXPECT_FALSE(root->isBoundingBoxOutdated()) << "the climb stops at an ancestor already marked";
}

TEST(Object3DTest, compositionRegistryFollowsTheAncestors)
{
    const auto root = TestComposition::make();
    const auto child = TestComposition::make();
    root->addChild(child);
    // Empty shapes will do, since the registry is keyed by the handle and nothing is displayed.
    const Handle(AIS_InteractiveObject) object = new AIS_Shape(TopoDS_Shape());
    const Handle(AIS_InteractiveObject) other = new AIS_Shape(TopoDS_Shape());

    EXPECT_FALSE(Composition::getConnected(object));
    // A composition with nothing connected yields a null pointer rather than an empty set, so
    // callers must test it before use.
    EXPECT_EQ(Composition::getConnected(CompositionPtr(root)), nullptr);

    Composition::connect(object, child);
    Composition::connect(other, root);
    EXPECT_EQ(Composition::getConnected(object), child);
    ASSERT_NE(Composition::getConnected(CompositionPtr(child)), nullptr);
    EXPECT_TRUE(Composition::getConnected(CompositionPtr(child))->contains(object));
    // Root counts its own object and the one connected to its child, hence 2.
    EXPECT_EQ(Composition::getConnected(CompositionPtr(root))->size(), 2);

    Composition::disconnect(object);
    EXPECT_FALSE(Composition::getConnected(object));
    EXPECT_EQ(Composition::getConnected(CompositionPtr(child)), nullptr) << "an emptied set is dropped";
    EXPECT_EQ(Composition::getConnected(CompositionPtr(root))->size(), 1);
    Composition::disconnect(object); // not registered: nothing changes
    // Removing the last entry also leaves the static registry without anything from this test.
    Composition::disconnect(other);
    EXPECT_EQ(Composition::getConnected(CompositionPtr(root)), nullptr);
}
