// Hole cutting: a "Cut holes" command with 50 pins through a plate (copies, the cut on the command's
// own thread, the swap) against addHole and cutHoles on the plate directly; and the recut after a load
// of 200 holed plates, one "Update holes" command each through the command manager (they share the
// group bit 0x04, so the manager runs them one after another), against cutHoles called on each plate.

#include "bench/benchwidgetmain.h"
#include "command/cmd/composition/cutholes.h"
#include "command/cmd/composition/updatecompositionholes.h"
#include "command/commandmanager.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/x/tests/viewtestsupport.h"

#include <benchmark/benchmark.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

// BM_CutHolesCommand50 and BM_CutHolesDirect50 share this count for both their pins and their item
// totals, so the two rates can be compared pin for pin.
constexpr int PINS = 50;
constexpr int PLATES = 200;
constexpr int HOLES_PER_PLATE = 4;

CompositionPtr shaped(const TopoDS_Shape& shape)
{
    auto composition = std::make_shared<Composition>();
    auto model = std::make_shared<Model>();
    model->setTopoShape(shape);
    composition->addModel(model);
    return composition;
}

CompositionPtr plateAt(double x)
{
    // The box starts at corner (x, 0, 0) and reaches x + 500, 500 and 4. loadedPlates steps x by
    // 600, which leaves a gap of 100 between neighbours.
    return shaped(BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 500, 500, 4).Shape());
}

/// Pins standing through the plate at x, in rows of ten.
QList<CompositionPtr> pins(double x, int count)
{
    QList<CompositionPtr> list;
    // Pin 49 stands at x + 435, y 210, so with radius 8 all 50 pins lie inside the 500 by 500
    // plate, and steps of 45 keep them apart. Each runs from z -10 to 20, past both faces of the
    // plate. A count above 110 would start a row at y 525, beyond the edge.
    for (int i = 0; i < count; ++i)
        list << shaped(
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x + 30 + 45 * (i % 10), 30 + 45 * (i / 10), -10), gp::DZ()), 8, 30)
                .Shape());
    return list;
}

// Waits until the manager has no command running or waiting, and gives up with false after ten
// minutes. It handles events instead of blocking, so work posted to this thread still gets done
// meanwhile.
bool drain(CommandManager& manager)
{
    QElapsedTimer clock;
    clock.start();
    while (manager.runningCount() != 0 || manager.waitingCount() != 0) {
        if (clock.elapsed() > 600000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Scene
{
    Scene() : project(viewtest::makeProject()), designer(project, Designer::DESIGNER_3D)
    {
        manager.addActiveDesigner(&designer);
    }
    ~Scene()
    {
        drain(manager);
        manager.removeActiveDesigner(&designer);
    }
    // The order of these members matters: designer is built from project, so project comes first.
    // On the way out designer is destroyed before manager, which is why the destructor takes it
    // off the manager beforehand.
    ProjectPtr project;
    CommandManager manager;
    viewtest::RecordingDesigner designer;
};

void BM_CutHolesCommand50(benchmark::State& state)
{
    Scene scene;
    const CompositionPtr plate = plateAt(0);
    scene.project->addComposition(plate, false);
    const QList<CompositionPtr> cutters = pins(0, PINS);
    for (auto _ : state) {
        auto command =
            std::make_shared<cmd::CutHoles>(plate, cutters, QList<CompositionHole>{}, CompositionHole::Cylinder,
                                            CompositionHole::AlongZ, 0.0f, &scene.designer);
        scene.manager.execute(command);
        // The status is read only once the manager is idle, since a command still at work has no
        // final status yet.
        if (!drain(scene.manager) || !(command->getStatus() & cmd::STATUS_DONE)) {
            state.SkipWithError("the cut did not end");
            break;
        }
        state.PauseTiming();
        // Puts the uncut plate back in place of the cut copy, untimed, so the next iteration again
        // finds the plate in the project.
        scene.project->replaceComposition(command->getCutComposition(), plate);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * PINS);
}

void BM_CutHolesDirect50(benchmark::State& state)
{
    const CompositionPtr plate = plateAt(0);
    const QList<CompositionPtr> cutters = pins(0, PINS);
    for (auto _ : state) {
        // Empties the list left by the previous iteration. Otherwise the second round would list
        // 100 holes and the third 150.
        plate->getCompositionHoles()->clear();
        for (const auto& cutter : cutters)
            plate->addHole(cutter, CompositionHole::Cylinder, 0.0f, CompositionHole::AlongZ);
        plate->cutHoles();
    }
    state.SetItemsProcessed(state.iterations() * PINS);
}

/// PLATES plates in a row, each listing HOLES_PER_PLATE holes not yet cut, as a load leaves them.
QList<CompositionPtr> loadedPlates(const ProjectPtr& project)
{
    QList<CompositionPtr> plates;
    for (int i = 0; i < PLATES; ++i) {
        const double x = 600.0 * i;
        const CompositionPtr plate = plateAt(x);
        for (const auto& cutter : pins(x, HOLES_PER_PLATE))
            plate->addHole(cutter, CompositionHole::Cylinder, 0.0f, CompositionHole::AlongZ);
        // BM_LoadRecutDirect200 passes a null project and gets plates that belong to no project.
        if (project)
            project->addComposition(plate, false);
        plates << plate;
    }
    return plates;
}

void BM_LoadRecutCommands200(benchmark::State& state)
{
    Scene scene;
    loadedPlates(scene.project);
    for (auto _ : state) {
        state.PauseTiming();
        // Asks the project again each round, so the commands get the compositions it holds now,
        // even if an earlier round replaced some.
        const QList<CompositionPtr> current = scene.project->getCompositions(false);
        state.ResumeTiming();
        for (const auto& plate : current)
            scene.manager.execute(std::make_shared<cmd::UpdateCompositionHoles>(plate, &scene.designer));
        // One wait for the whole batch: all the plates are handed over first, so the time covers
        // queueing as well as cutting.
        if (!drain(scene.manager)) {
            state.SkipWithError("the recut did not end");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * PLATES);
}

void BM_LoadRecutDirect200(benchmark::State& state)
{
    const QList<CompositionPtr> plates = loadedPlates(nullptr);
    for (auto _ : state)
        for (const auto& plate : plates)
            plate->cutHoles();
    state.SetItemsProcessed(state.iterations() * PLATES);
}

// Real time is measured because the cut runs on another thread, which the CPU time of the main
// thread would leave out.
BENCHMARK(BM_CutHolesCommand50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CutHolesDirect50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadRecutCommands200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadRecutDirect200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runKernelQuietOffscreenBenchmarks(argc, argv);
}
