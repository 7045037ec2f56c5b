// The thumbnail generator on a shown 3D designer: 1,000 composition pictures after one begin (a box
// with a through-going cylinder, 64 x 64 from a 256 x 256 read-back with hidden-line edges), and 1,000
// symbol pictures, each with the resident memory before and after the run. Needs an X display
// (xvfb-run -a -s "-screen 0 1280x1024x24").

#include "benchwidgetmain.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "system/settings/settings.h"
#include "tools/thumbnailgenerator.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

/// Resident memory of the process in MiB, from /proc/self/status.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

CompositionPtr drilledPlate()
{
    const TopoDS_Shape plate = BRepPrimAPI_MakeBox(40, 30, 5).Shape();
    const TopoDS_Shape hole = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(20, 15, -1), gp_Dir(0, 0, 1)), 4, 7).Shape();
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(QStringLiteral("plate"));
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepAlgoAPI_Cut(plate, hole).Shape());
    composition->addModel(model);
    return composition;
}

void BM_CompositionThumbnailsAfterOneBegin(benchmark::State& state)
{
    Settings::getInstance()->setValue(QStringLiteral("General/Enable animations"), false);
    QWidget parent;
    parent.resize(200, 200);
    parent.show();
    ThumbnailGenerator generator;
    generator.begin(64, 64, &parent);
    QElapsedTimer clock;
    clock.start();
    while (!(parent.windowHandle() && parent.windowHandle()->isExposed()) && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!generator.isStarted()) {
        state.SkipWithError("no 3D view");
        return;
    }
    const CompositionPtr plate = drilledPlate();
    // One warm-up picture: shaders, the first mesh and the view's buffers.
    generator.generateThumbnailForComposition(plate, 64, 64, nullptr, nullptr, false);
    const double before = residentMiB();
    int pictures = 0;
    for (auto _ : state) {
        const QList<QImage> result = generator.generateThumbnailForComposition(plate, 64, 64, nullptr, nullptr, false);
        pictures += result.size();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double after = residentMiB();
    generator.end();
    state.counters["pictures"] = pictures;
    state.counters["RSS before MiB"] = before;
    state.counters["RSS after MiB"] = after;
}
BENCHMARK(BM_CompositionThumbnailsAfterOneBegin)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_SymbolThumbnails(benchmark::State& state)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(1, -1), QPointF(1, 1)));
    ThumbnailGenerator generator;
    generator.generateThumbnailForElectricSymbol(symbol, 64, 64);
    const double before = residentMiB();
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.generateThumbnailForElectricSymbol(symbol, 64, 64));
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["RSS before MiB"] = before;
    state.counters["RSS after MiB"] = residentMiB();
}
BENCHMARK(BM_SymbolThumbnails)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The animation switch is written to a settings store of the run's own.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return runKernelQuietBenchmarks(argc, argv);
}
