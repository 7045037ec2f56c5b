#include "core/model/geometry/hiddenlineprojection.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/viewerfixture.h"
#include "io/files/occ/kerneldeadline.h"
#include "io/files/occ/overrunshapes.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <BRepMesh_IncrementalMesh.hxx>

#include <QMutex>

#include <functional>
#include <future>
#include <memory>
#include <random>

using namespace modeltest;

namespace {

class ModelOverrun : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }

    QMutex mutex{QMutex::Recursive};
};

TopoDS_Shape drill(double x, double y)
{
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -5), gp::DZ()), 5, 40).Shape();
}

} // namespace

// Once bounded kernel work on a model's shape overran, its abandoned thread may still write into the
// shape (a mesh above all). No later reader touches it: the save writes the bytes the model was read
// from, the projection leaves the part out and names it while it draws the rest, a hole cut in it or
// a cutter made from it is refused, and none of them leaves a thread behind.
TEST_F(ModelOverrun, aShapeWhoseWorkOverranIsWrittenAsReadLeftOutOfProjectionsAndNotCut)
{
    using Cause = std::function<bool(Model&)>; // false when the cause cannot be made here
    std::shared_ptr<ViewerFixture> viewer;
    const struct
    {
        const char* what;
        KernelDeadline::Kind kind;
        Cause overrun;
    } causes[] = {
        {"the display's mesh", KernelDeadline::DISPLAY_MESH,
         [&](Model& model) {
             viewer = ViewerFixture::make(false);
             if (!viewer)
                 return false;
             model.setContext(viewer->context, &mutex);
             model.fillContext();
             EXPECT_FALSE(viewer->context->IsDisplayed(model.getAISShape()));
             return true;
         }},
        {"a hole cut", KernelDeadline::HOLE_CUT,
         [](Model& model) {
             EXPECT_FALSE(model.updateHoleShape(drill(20, 25)));
             return true;
         }},
    };
    for (const auto& cause : causes) {
        SCOPED_TRACE(cause.what);
        // Stored without meshes, as another writer may store it: a save that read the shape would mesh it.
        int index = 0;
        const QByteArray set = shapeSetBytes(BRepPrimAPI_MakeBox(100, 50, 20).Shape(), 0, &index);
        const QByteArray block = modelBlock(index, set.size(), set);
        std::shared_ptr<Model> model = deserialized(block);
        ASSERT_FALSE(model->isEmpty());
        auto parent = composition();
        parent->setCompositionName(QStringLiteral("enclosure"));
        model->setParentComposition(parent);

        auto release = std::make_shared<std::promise<void>>();
        const std::shared_future<void> released = release->get_future().share();
        KernelDeadline::stallForTest(cause.kind, 200, [released] { released.wait(); });
        const bool made = cause.overrun(*model);
        KernelDeadline::stallForTest(cause.kind, 0, nullptr);
        if (!made) {
            release->set_value();
            continue;
        }
        ASSERT_EQ(KernelDeadline::overrunThreads(), 1);

        EXPECT_EQ(serialized(*model), block) << "the bytes it was read from";

        HiddenLineProjection projection;
        projection.addPart({model->getCurrentTopoShape()}, gp_Trsf(), QStringLiteral("enclosure"));
        TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(200, 0, 0), 100, 50, 20).Shape();
        BRepMesh_IncrementalMesh(plate, 0.1);
        projection.addPart({plate}, gp_Trsf(), QStringLiteral("plate"));
        projection.compute(gp_Trsf());
        EXPECT_EQ(projection.getLeftOut(),
                  QStringList{QStringLiteral(
                      "\"enclosure\" is left out: the kernel did not finish earlier work on its shapes in time")});
        ASSERT_FALSE(projection.getSegments().empty()) << "the plate is drawn";
        for (const HiddenLineProjection::Segment& s : projection.getSegments())
            EXPECT_GE(std::min(s.x1, s.x2), 200.0 - 1e-6) << "nothing of the enclosure";

        EXPECT_FALSE(model->updateHoleShape(drill(70, 25)));
        EXPECT_FALSE(model->hasModifiedShape());
        auto sound = modelIn(composition(), BRepPrimAPI_MakeBox(100, 50, 20).Shape());
        TopoDS_Shape cutter;
        EXPECT_FALSE(sound->calculateCommonPart(model, cutter)) << "no cutter made of the enclosure";
        EXPECT_TRUE(cutter.IsNull());
        EXPECT_EQ(KernelDeadline::overrunThreads(), 1) << "no thread more";

        release->set_value();
        EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
    }
}

// A shape that was never stored (an imported one, say) has no bytes to write in its place once work on it
// overran: the save fails with an error that names the composition, so that the file on disk stays as it
// was, rather than read the shape or write the model empty.
TEST_F(ModelOverrun, aShapeNeverStoredWhoseWorkOverranFailsTheSaveNamingItsComposition)
{
    auto parent = composition();
    parent->setCompositionName(QStringLiteral("cable duct"));
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = release->get_future().share();
    KernelDeadline::stallForTest(KernelDeadline::HOLE_CUT, 200, [released] { released.wait(); });
    EXPECT_FALSE(model->updateHoleShape(drill(20, 25)));
    KernelDeadline::stallForTest(KernelDeadline::HOLE_CUT, 0, nullptr);
    ASSERT_EQ(KernelDeadline::overrunThreads(), 1);

    QString failure;
    try {
        serialized(*model);
    } catch (const BaseException& e) {
        failure = e.getMessage();
    }
    EXPECT_TRUE(failure.contains(QStringLiteral("The model of cable duct cannot be written"))) << failure.toStdString();
    EXPECT_FALSE(model->isEmpty()) << "the model keeps its shape";

    release->set_value();
    EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
}

// The guard holds whatever the arrangement: a model read from a file, with or without its meshes, with
// or without a hole, its own or a share of another, of which one shape (the stored one or the shown one,
// wherever it is placed) is held by the registry of any kind of bounded work. The save writes the bytes
// read; no hole is cut in it or made from it; it is not boxed, snapped to or reshaped. The same work on
// a sound model is done.
TEST_F(ModelOverrun, noArrangementOfAShapeWhoseWorkOverranIsReadAgain)
{
    const KernelDeadline::Kind kinds[] = {KernelDeadline::READ, KernelDeadline::PROJECTION, KernelDeadline::HOLE_CUT,
                                          KernelDeadline::DISPLAY_MESH};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto between = [&random](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
        const double dx = between(20, 100), dy = between(20, 100), dz = between(5, 40);
        TopoDS_Shape stored = BRepPrimAPI_MakeBox(dx, dy, dz).Shape();
        if (chance(0.5))
            BRepMesh_IncrementalMesh(stored, 0.5);
        int index = 0;
        const QByteArray set = shapeSetBytes(stored, 0, &index);
        const QByteArray block = modelBlock(index, set.size(), set);
        auto parent = composition();
        parent->setCompositionName(QStringLiteral("part %1").arg(seed));
        std::shared_ptr<Model> model = deserialized(block);
        model->setParentComposition(parent);
        const TopoDS_Shape cutter =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(dx / 2, dy / 2, -5), gp::DZ()), 2, dz + 10).Shape();
        if (chance(0.5))
            ASSERT_TRUE(model->updateHoleShape(cutter));
        if (chance(0.3)) {
            model = model->makeSharedModel();
            model->setParentComposition(parent);
        }
        const TopoDS_Shape chosen = chance(0.5) ? model->getOriginalTopoShape() : model->getCurrentTopoShape();
        gp_Trsf somewhere;
        somewhere.SetTranslation(gp_Vec(between(-500, 500), between(-500, 500), between(-500, 500)));
        const KernelDeadline::Kind kind = kinds[random() % 4];
        OverrunShapes::of(kind).add({chosen.Located(TopLoc_Location(somewhere))});

        const bool holed = model->hasModifiedShape();
        const TopoDS_Shape shown = model->getCurrentTopoShape();
        EXPECT_EQ(serialized(*model), block) << "kind " << kind;
        const TopoDS_Shape second =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(dx / 4, dy / 4, -5), gp::DZ()), 2, dz + 10).Shape();
        EXPECT_FALSE(model->updateHoleShape(second)) << "kind " << kind;
        EXPECT_EQ(model->hasModifiedShape(), holed);
        EXPECT_TRUE(model->getCurrentTopoShape().IsEqual(shown));
        auto sound = modelIn(composition(), BRepPrimAPI_MakeBox(dx, dy, dz).Shape());
        TopoDS_Shape made;
        EXPECT_FALSE(sound->calculateCommonPart(model, made)) << "kind " << kind;
        EXPECT_FALSE(model->calculateCommonPart(sound, made)) << "kind " << kind;

        // Nor is it boxed, snapped to or reshaped: it has no box, no points, and keeps what it shows.
        EXPECT_TRUE(model->getBoundingBox(gp_Trsf()).IsVoid());
        EXPECT_TRUE(model->getOriginalBoundingBox(gp_Trsf()).IsVoid());
        QList<gp_Pnt> points;
        QList<QList<int>> segments, arcs;
        model->getPrimitives(points, segments, arcs, true);
        EXPECT_TRUE(points.isEmpty() && segments.isEmpty() && arcs.isEmpty());
        const TopoDS_Solid area = BRepPrimAPI_MakeBox(gp_Pnt(-1, -1, -1), dx / 2 + 1, dy + 2, dz + 2).Solid();
        EXPECT_FALSE(model->updateMutableShape(area));
        EXPECT_TRUE(model->getCurrentTopoShape().IsEqual(shown));

        // The same work on a sound model of the same arrangement is done.
        auto twin = modelIn(composition(), BRepPrimAPI_MakeBox(dx, dy, dz).Shape());
        EXPECT_TRUE(twin->updateHoleShape(second));
        EXPECT_TRUE(sound->calculateCommonPart(twin, made));
        EXPECT_FALSE(twin->getBoundingBox(gp_Trsf()).IsVoid());
        twin->getPrimitives(points, segments, arcs, true);
        EXPECT_FALSE(points.isEmpty());
        EXPECT_TRUE(twin->updateMutableShape(area));
        EXPECT_EQ(KernelDeadline::overrunThreads(), 0);
    }
}
