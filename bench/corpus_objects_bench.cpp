// Selection boxes and materials.
//  - select and unselect of 1,000 objects with selection boxes in one context, against the bare
//    Display and Erase of the same box presentations, and the first select that builds the boxes;
//  - Material::getMaterialAspect (models call it on every display), against copying a kernel aspect.
// Needs an X display for the context (run under xvfb-run):
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_objects_bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bin/corpus_objects_bench
#include "core/model/material.h"
#include "core/model/tests/standins.h"

#include <benchmark/benchmark.h>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_Viewer.hxx>

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int OBJECTS = 1000;

Handle(AIS_InteractiveContext) makeContext()
{
    static Handle(AIS_InteractiveContext) context = [] {
        Handle(Aspect_DisplayConnection) connection = new Aspect_DisplayConnection();
        Handle(OpenGl_GraphicDriver) driver = new OpenGl_GraphicDriver(connection, true);
        Handle(V3d_Viewer) viewer = new V3d_Viewer(driver);
        return Handle(AIS_InteractiveContext)(new AIS_InteractiveContext(viewer));
    }();
    return context;
}

std::vector<std::shared_ptr<TestComposition>> makeObjects(Handle(AIS_InteractiveContext) context, QMutex* mutex)
{
    std::vector<std::shared_ptr<TestComposition>> objects;
    for (int i = 0; i < OBJECTS; ++i) {
        auto object = TestComposition::withBox(gp_Pnt(i * 20.0, 0, 0), gp_Pnt(i * 20.0 + 10, 10, 10));
        object->setContext(context, mutex);
        objects.push_back(object);
    }
    return objects;
}

// One select and unselect of every object; the boxes were built and shown once before timing.
void selectUnselect(benchmark::State& state)
{
    Handle(AIS_InteractiveContext) context = makeContext();
    QMutex mutex;
    auto objects = makeObjects(context, &mutex);
    for (const auto& object : objects) {
        object->select();
        object->unselect();
    }
    for (auto _ : state) {
        for (const auto& object : objects)
            object->select();
        for (const auto& object : objects)
            object->unselect();
    }
    context->RemoveAll(false);
    state.SetItemsProcessed(state.iterations() * OBJECTS);
}

// The first select of fresh objects, which also builds their box solids and presentations.
void firstSelect(benchmark::State& state)
{
    Handle(AIS_InteractiveContext) context = makeContext();
    QMutex mutex;
    for (auto _ : state) {
        state.PauseTiming();
        auto objects = makeObjects(context, &mutex);
        state.ResumeTiming();
        for (const auto& object : objects)
            object->select();
        state.PauseTiming();
        context->RemoveAll(false);
        objects.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * OBJECTS);
}

// The same presentations displayed and erased directly (built and shown once before timing).
void displayErase(benchmark::State& state)
{
    Handle(AIS_InteractiveContext) context = makeContext();
    QMutex mutex;
    auto objects = makeObjects(context, &mutex);
    std::vector<Handle(AIS_InteractiveObject)> boxes;
    for (const auto& object : objects) {
        object->updateSelectionBox(false);
        boxes.push_back(object->getSelectionBox());
    }
    auto showAndHide = [&] {
        for (const auto& box : boxes)
            context->Display(box, 0, -1, false, PrsMgr_DisplayStatus_None);
        for (const auto& box : boxes)
            context->Erase(box, false);
    };
    showAndHide();
    for (auto _ : state)
        showAndHide();
    context->RemoveAll(false);
    state.SetItemsProcessed(state.iterations() * OBJECTS);
}

void materialAspect(benchmark::State& state)
{
    const Material material(Graphic3d_NOM_BRASS, Color(0.2f, 0.4f, 0.6f));
    for (auto _ : state)
        benchmark::DoNotOptimize(material.getMaterialAspect());
}

void copyKernelAspect(benchmark::State& state)
{
    const Graphic3d_MaterialAspect aspect(Graphic3d_NameOfMaterial_Brass);
    for (auto _ : state) {
        Graphic3d_MaterialAspect copy(aspect);
        benchmark::DoNotOptimize(copy);
    }
}

} // namespace

BENCHMARK(selectUnselect)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(displayErase)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(firstSelect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(materialAspect);
BENCHMARK(copyKernelAspect);

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY")) {
        fprintf(stderr, "corpus_objects_bench needs an X display: run it under xvfb-run\n");
        return 1;
    }
    // The selection reads the settings store: keep it away from the user's.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    QCoreApplication app(argc, argv);
    Message::DefaultMessenger()->ChangePrinters().Clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
