// A model-view projection of real solids in a real project drawn with each hardware kind of the
// visible-face search: the same drawing as the software path, found by the projector of that kind.

#include "core/model/geometry/bitmapshapeprojector.h"
#include "core/model/geometry/occlusionqueriesshapeprojector.h"
#include "core/model/geometry/shapeprojector.h"
#include "core/model/models/model.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projector/projectiontestsupport.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

using namespace projectiontest;

namespace {

// Without an X display the toolkit could not start on xcb: fall back to offscreen, where the tests
// skip for want of a context. Runs before main creates the application.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset, and the final 1 makes setenv replace a platform already
    // chosen in the environment.
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

// The using-declaration makes addComposition public, so the fixture can add solids to the project
// directly.
class ProjectionProject : public SwitchboardProject
{
public:
    using Project::addComposition;
};

CompositionPtr solid(const QString& name, const TopoDS_Shape& shape)
{
    auto c = std::make_shared<Composition>();
    c->setCompositionName(name);
    auto model = std::make_shared<Model>();
    model->setTopoShape(shape);
    c->addModel(model);
    return c;
}

// The parameter is the acceleration kind, 1 or 2. The base class restores the default factory, the
// acceleration and the sheet modes afterwards, so a test may change them freely.
class HardwareProjection : public ProjectorFixture<::testing::TestWithParam<int>>
{
protected:
    void SetUp() override
    {
        ProjectorFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only; without this check the
        // rest would still run on a skipped test.
        if (IsSkipped())
            return;
        Sheet::calibrationMultiplier = 3.7792895f;
        project = std::make_shared<ProjectionProject>();
        // top rests on base at z = 10 and covers x 10 to 30 of its 0 to 40, so their edges
        // interact; post spans x 52 to 68 and stands clear of both.
        base = solid(QStringLiteral("base"), box(0, 0, 0, 40, 30, 10));
        top = solid(QStringLiteral("top"), box(10, 5, 10, 20, 15, 10));
        post = solid(QStringLiteral("post"), cylinder(60, 15, 0, 8, 25));
        for (const auto& c : {base, top, post})
            project->addComposition(c, false);
    }

    /// The drawing of the three solids in the view, with the acceleration given.
    QVector<QLineF> drawn(ModelviewProjection::ProjectionType type, int acceleration)
    {
        // The setting is global, so it must be in place before the projection is made.
        setAcceleration(acceleration);
        auto projection =
            std::make_shared<ModelviewProjection>(nullptr, type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        projection->init();
        QList<CompositionPtr> shown{base, top, post};
        projection->set(project.get(), shown);
        QGraphicsScene scene;
        projection->addToScene(&scene);
        EXPECT_FALSE(projection->isEmpty());
        const QVector<QLineF> lines = projection->getLines();
        // The scene is destroyed before the projection and would delete items still in it, so they
        // are taken out first.
        projection->removeFromScene(&scene);
        return lines;
    }

    std::shared_ptr<ProjectionProject> project;
    CompositionPtr base;
    CompositionPtr top;
    CompositionPtr post;
};

std::string kindName(const ::testing::TestParamInfo<int>& info)
{
    return info.param == 1 ? "occlusion" : "bitmap";
}

} // namespace

TEST_P(HardwareProjection, drawsWhatTheSoftwarePathDraws)
{
    {
        // The block destroys the probe before the counting factory is installed, so it never adds
        // to made.
        std::unique_ptr<ShapeProjector> probe(ShapeProjector::create(GetParam()));
        if (!probe->isValid())
            GTEST_SKIP() << "this kind of projector cannot run on this display";
    }
    std::atomic<int> made{0};
    const int kind = GetParam();
    ShapeProjector::setFactory([&made, kind](int asked) -> ShapeProjector* {
        EXPECT_EQ(asked, kind);
        ++made;
        if (asked == 1)
            return new OcclusionQueriesShapeProjector();
        return new BitmapShapeProjector();
    });
    for (const auto type : {ModelviewProjection::PT_FRONT, ModelviewProjection::PT_ISOMETRIC}) {
        SCOPED_TRACE(int(type));
        const QVector<QLineF> software = drawn(type, 0);
        // Read after the software drawing, so that only projectors made for the hardware one can
        // raise the count.
        const int before = made.load();
        LogRecords log;
        const QVector<QLineF> hardware = drawn(type, kind);
        EXPECT_GT(made.load(), before) << "the projector of the kind ran";
        // A failed pass can fall back to software and still give matching lines; the count and
        // this message show that the hardware path ran.
        EXPECT_EQ(log.count(EMessage::DEBUG, kind == 1 ? QStringLiteral("occlusion queries")
                                                       : QStringLiteral("Wspomaganie sprzetowe - bitmap")),
                  1);
        // Both directions are needed: an empty hardware drawing would pass the second check and
        // fail only the first.
        EXPECT_TRUE(drawnWithin(software, hardware, 0.5));
        EXPECT_TRUE(drawnWithin(hardware, software, 0.5));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HardwareProjection, ::testing::Values(1, 2), kindName);
