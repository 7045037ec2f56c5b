// Library drops and deletions: 200 compositions with two-node symbols dropped (lined up beside the
// scene, named, their symbols put on five scheme designers) into a project of 2,000 compositions,
// against Project::addComposition alone; and 1,000 compositions removed with their elements from five
// schemes. Each iteration is undone outside the timing, so the project keeps its size.

#include "bench/benchwidgetmain.h"
#include "benchboxcomposition.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/tests/viewtestsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <memory>
#include <vector>

namespace {

// Builds a scene of a filled project, a 3D designer and a container that lists the scheme
// designers, and times batches of box compositions going in and out of it. Each benchmark keeps
// one scene for all its iterations, so every change must be taken back before the next iteration
// starts. The two adding benchmarks make new objects each time with the timer paused, while the
// removing one puts its objects in once before the loop and reuses them.
constexpr int PROJECT_SIZE = 2000;
constexpr int DROPPED = 200;
constexpr int REMOVED = 1000;
constexpr int SCHEMES = 5;

/// A scheme designer without a view.
class SchemeDesigner : public viewtest::RecordingDesigner
{
public:
    // The parameter hides the member of the same name: inside the parentheses, scheme is the
    // parameter, which is moved into the member.
    SchemeDesigner(ProjectPtr project, std::shared_ptr<ElectricScheme> scheme)
        : RecordingDesigner(std::move(project), DESIGNER_ELECTRIC), scheme(std::move(scheme))
    {
    }
    std::shared_ptr<ElectricScheme> getElectricScheme() override { return scheme; }
    std::shared_ptr<ElectricScheme> scheme;
};

// Holds plain pointers and owns none of the designers; their owner must outlive it.
class Container : public DesignerContainerWidget
{
public:
    QList<Designer*> getDesignersList() const override { return designers; }
    QList<Designer*> designers;
};

// The nodes sit on the two ends of the segment, at x = 0 and x = 2. Each call makes a new symbol,
// so no two devices share one.
std::shared_ptr<ElectricSymbol> twoNodeSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    return symbol;
}

// Places the boxes in a row along the x axis, 12 apart, beginning at x: with x = -5000 and 200
// boxes the last one stands at -5000 + 12 * 199 = -2612, still left of the project's own row,
// which begins at 0.
QList<Object3DPtr> devices(int count, bool withSymbol, double x)
{
    QList<Object3DPtr> list;
    for (int i = 0; i < count; ++i) {
        auto c = benchsupport::BoxComposition::make(gp_Pnt(x + 12.0 * i, 0, 0));
        // All devices of a batch get the same name; only those that fill the project are renamed
        // afterwards.
        c->setCompositionName(QStringLiteral("device"));
        if (withSymbol)
            c->setElectricSymbol(twoNodeSymbol(), 0);
        list.append(c);
    }
    return list;
}

/// A project of PROJECT_SIZE named compositions, a 3D designer and five scheme designers.
struct Scene
{
    // The project comes first among the members because the designers are built from it. The
    // container comes last, so it is destroyed before the scheme designers it points to.
    Scene() : project(viewtest::makeProject()), designer(project, Designer::DESIGNER_3D)
    {
        for (int i = 0; i < SCHEMES; ++i) {
            auto scheme = std::make_shared<ElectricScheme>();
            project->addElectricScheme(scheme);
            // The unique_ptr keeps each designer at a fixed address when the vector grows, so the
            // plain pointer handed to the container stays valid.
            schemeDesigners.push_back(std::make_unique<SchemeDesigner>(project, scheme));
            container.designers << schemeDesigners.back().get();
        }
        int n = 0;
        for (const auto& object : devices(PROJECT_SIZE, false, 0.0)) {
            auto c = std::static_pointer_cast<Composition>(object);
            // The numbers run from 1, giving "device (1)" to "device (2000)", so the bare name
            // "device" is not used by the filling.
            c->setCompositionName(QStringLiteral("device (%1)").arg(++n));
            project->addComposition(c, false);
        }
    }
    ProjectPtr project;
    viewtest::RecordingDesigner designer;
    std::vector<std::unique_ptr<SchemeDesigner>> schemeDesigners;
    Container container;
};

void BM_DropWithSymbols(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        // New compositions for every iteration; making their shapes and symbols is kept out of the
        // measured time.
        const auto objects = devices(DROPPED, true, -5000.0);
        state.ResumeTiming();
        auto command =
            std::make_shared<cmd::AddObject3D>(objects, &scene.designer, nullptr, false, true, &scene.container, true);
        command->executeNow();
        state.PauseTiming();
        // The reversal is asked for after the command has run and takes the dropped batch out
        // again.
        command->getReversed()->executeNow();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * DROPPED);
}

void BM_ProjectAddCompositionAlone(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        const auto objects = devices(DROPPED, true, -5000.0);
        state.ResumeTiming();
        for (const auto& object : objects)
            scene.project->addComposition(std::static_pointer_cast<Composition>(object), false);
        state.PauseTiming();
        // Takes out the same objects that were just added, so the next iteration again starts with
        // 2,000 compositions.
        for (const auto& object : objects)
            scene.project->removeComposition(std::static_pointer_cast<Composition>(object), false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * DROPPED);
}

void BM_RemoveWithElements(benchmark::State& state)
{
    Scene scene;
    const auto objects = devices(REMOVED, true, -50000.0);
    // Runs once and is not reversed: each timed removal starts with 2,000 + 1,000 = 3,000
    // compositions in the project. The row begins at -50000 and ends at -50000 + 12 * 999 =
    // -38012, clear of the project's own.
    cmd::AddObject3D(objects, &scene.designer, nullptr, false, true, &scene.container, false).executeNow();
    for (auto _ : state) {
        auto command = std::make_shared<cmd::RemoveObject3D>(objects, &scene.designer, true, &scene.container);
        command->executeNow();
        state.PauseTiming();
        // Puts the same objects back, which the next iteration needs because it removes this very
        // list again.
        command->getReversed()->executeNow();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * REMOVED);
}

BENCHMARK(BM_DropWithSymbols)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectAddCompositionAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveWithElements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietOffscreenBenchmarks(argc, argv);
}
