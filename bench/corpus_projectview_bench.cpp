// The project in the 3D view and the session writer.
//  - Project::parseBondsConnectionStatus with 1,000 and 5,000 bonds (box broad phase before the
//    kernel's distance) against the plain all-pairs loop over the same bonds;
//  - the user-interface stall of one session pass (each project's stored record as bytes) for 1, 5
//    and 20 projects of 200 compositions, against cloning them;
//  - generateImage(64, 64) against a bare ToPixMap of the same scene, and the peak memory of
//    generateImageEx on a 1920 x 1080 window (rendered at 4x).
// The image cases need an X display:
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_projectview_bench
//   xvfb-run -a -s "-screen 0 2000x1200x24" build-bench/bin/corpus_projectview_bench
#include "bench/benchboxcomposition.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/switchboardproject.h"

#include "bench/benchgrowth.h"

#include <benchmark/benchmark.h>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Image_AlienPixMap.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMutex>

#include <cstdio>
#include <cstdlib>

namespace {

using BondPtr = std::shared_ptr<CompositionBond>;

using benchsupport::BoxComposition;

/// A project of bonds.size() / 4 compositions, four bonds each (points and short segments) on a
/// grid where neighbours come within reach of one another.
std::shared_ptr<SwitchboardProject> bondProject(int bonds)
{
    // Integer division sets the size: 1,000 bonds give 250 compositions in 5 rows of 50, and a
    // remainder below 4 is dropped.
    auto project = std::make_shared<SwitchboardProject>(true);
    BondComplexType rail;
    rail.addType(QStringLiteral("rail"));
    for (int i = 0; i < bonds / 4; ++i) {
        const double x0 = (i % 50) * 2.0;
        const double y0 = (i / 50) * 2.0;
        auto c = BoxComposition::make(gp_Pnt(x0, y0, 0));
        // Bonds 0 and 2 are points at x0, bonds 1 and 3 are segments from x0 + 1 to x0 + 1.5, with
        // the pairs one unit apart in y.
        for (int j = 0; j < 4; ++j) {
            const double x = x0 + (j % 2) * 1.0;
            const double y = y0 + (j / 2) * 1.0;
            std::shared_ptr<Figure> figure;
            if (j % 2)
                figure = std::make_shared<Segment>(gp_Pnt(x, y, 0), gp_Pnt(x + 0.5, y, 0));
            else
                figure = std::make_shared<Point3>(gp_Pnt(x, y, 0));
            auto bond = std::make_shared<CompositionBond>(figure);
            bond->setBondComplexType(rail);
            // Each bond carries the type it accepts, so the type gives no reason to reject a pair
            // and the distance decides.
            bond->setConnectsWith({rail});
            bond->setDepth(BondDepth(1, BondDepth::Equal));
            // 1.1 lies just above the grid step. Neighbours 1.0 apart in y connect, and so does a
            // segment ending at 1.5 with the next composition's point at 2.0 (gap 0.5). From that
            // same end to the point one step up the distance is about 1.118, just out of reach.
            bond->setConnectionRadius(1.1f);
            c->addCompositionBond(bond);
        }
        project->addComposition(c, false);
    }
    return project;
}

void connectionStatus(benchmark::State& state)
{
    // Built once outside the loop, so later iterations recompute a project whose bonds are already
    // connected.
    auto project = bondProject(int(state.range(0)));
    for (auto _ : state)
        project->parseBondsConnectionStatus();
    // Counted once after the timed calls: the count is no part of the status call.
    int connections = 0;
    for (const auto& bond : project->getAllBonds())
        connections += bond->getConnectedBondsNumber();
    state.counters["connections"] = connections;
}

/// The same recomputation testing every pair with the kernel's distance.
void connectionStatusAllPairs(benchmark::State& state)
{
    auto project = bondProject(int(state.range(0)));
    int connections = 0;
    for (auto _ : state) {
        // Holds the bonds already visited in this pass. Comparing a with these alone tests each
        // unordered pair once and never a bond with itself: 1,000 bonds make 499,500 pairs, 5,000
        // make 12,497,500.
        QList<BondPtr> handled;
        for (const auto& composition : project->getCompositions(true)) {
            for (const auto& a : composition->getCompositionBondsByAttributes(1, true)) {
                // Old links must go before the inner loop, or isConnectedWith would skip pairs
                // linked earlier.
                a->clearConnected();
                for (const auto& b : handled) {
                    // The cheap tests come first, so the kernel's distance is computed just for
                    // pairs that could still connect.
                    if (!a->checkConnectivity(b) || a->isConnectedWith(b) || a->isMaxConnected() || b->isMaxConnected())
                        continue;
                    // The larger of the two radii decides, so a bond with a short reach can still
                    // be connected by a partner with a longer one. A distance equal to the radius
                    // does not connect.
                    const float r = std::max(a->getConnectionRadius(), b->getConnectionRadius());
                    if (a->distance3d(b, nullptr, nullptr, r) < r) {
                        // The link is stored at both ends, so one connected pair adds 2 to the
                        // connections counter.
                        a->connect(b);
                        b->connect(a);
                    }
                }
                handled.append(a);
            }
        }
        // Starts again in each iteration, so the counter describes one pass and not their sum.
        connections = 0;
        for (const auto& bond : project->getAllBonds())
            connections += bond->getConnectedBondsNumber();
    }
    state.counters["connections"] = connections;
}

QList<ProjectPtr> sessionProjects(int count)
{
    QList<ProjectPtr> projects;
    for (int p = 0; p < count; ++p) {
        auto project = std::make_shared<SwitchboardProject>(true);
        for (int i = 0; i < 200; ++i) {
            auto c = BoxComposition::make(gp_Pnt(i * 20.0, 0, 0));
            c->setCompositionName(QStringLiteral("composition %1").arg(i));
            project->addComposition(c, false);
        }
        projects.append(project);
    }
    return projects;
}

// What the user-interface thread does for one session pass: each project's stored record as bytes.
void sessionCopyAsRecords(benchmark::State& state)
{
    const auto projects = sessionProjects(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        // Reset per iteration: the counter reports the bytes of one session pass, however many
        // iterations run.
        bytes = 0;
        for (const auto& project : projects) {
            QByteArray record;
            QDataStream out(&record, QIODevice::WriteOnly);
            // A fixed stream version keeps the encoding of Qt types the same whichever Qt the
            // bench is built with.
            out.setVersion(QDataStream::Qt_4_6);
            project->serialize(out);
            bytes += record.size();
        }
    }
    state.counters["bytes"] = double(bytes);
}

// The alternative: a deep copy of every project.
void sessionCopyAsClones(benchmark::State& state)
{
    const auto projects = sessionProjects(int(state.range(0)));
    for (auto _ : state) {
        // The list dies at the end of the iteration, so releasing the copies is timed along with
        // making them.
        QList<ProjectPtr> copies;
        for (const auto& project : projects)
            copies.append(project->clone());
        benchmark::DoNotOptimize(copies);
    }
}

// An on-screen viewer with a project of 20 boxes attached, built in dependency order: connection,
// driver, viewer, context, then the window and its view. The constructor needs a reachable X
// display.
struct Scene
{
    Handle(Aspect_DisplayConnection) connection;
    Handle(OpenGl_GraphicDriver) driver;
    Handle(V3d_Viewer) viewer;
    Handle(AIS_InteractiveContext) context;
    Handle(Xw_Window) window;
    Handle(V3d_View) view;
    std::shared_ptr<SwitchboardProject> project;
    // Recursive, so a thread that already holds it can lock it again without blocking itself.
    QMutex mutex{QMutex::Recursive};

    Scene(int width, int height)
    {
        connection = new Aspect_DisplayConnection();
        driver = new OpenGl_GraphicDriver(connection, true);
        viewer = new V3d_Viewer(driver);
        viewer->SetDefaultLights();
        viewer->SetLightOn();
        context = new AIS_InteractiveContext(viewer);
        window = new Xw_Window(connection, "bench", 0, 0, width, height);
        view = viewer->CreateView();
        view->SetWindow(window);
        window->Map();
        project = std::make_shared<SwitchboardProject>(true);
        project->setContext(context, &mutex);
        project->setView(view);
        for (int i = 0; i < 20; ++i) {
            auto c = BoxComposition::make(gp_Pnt((i % 5) * 20.0, (i / 5) * 20.0, 0));
            project->addComposition(c, false);
            // The false puts off the redraw, so the viewer is not updated once per box. FitAll
            // then frames the complete 5 by 4 grid.
            context->Display(new AIS_Shape(c->getAllModels().first()->getCurrentTopoShape()), false);
        }
        view->FitAll();
    }
};

Scene& scene()
{
    // Created on the first call, so a run filtered to the bond or session cases opens no window.
    // Both small-image cases share it.
    static Scene s(400, 300);
    return s;
}

void thumbnail(benchmark::State& state)
{
    Scene& s = scene();
    const auto shown = s.project->getCompositions(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.project->generateImage(64, 64, shown));
}

void bareToPixMap(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        Image_AlienPixMap pixels;
        // 256 x 192 keeps the 4:3 shape of the 400 x 300 window.
        s.view->ToPixMap(pixels, 256, 192, Graphic3d_BT_RGBA, Standard_True);
        benchmark::DoNotOptimize(pixels.Data());
    }
}

// VmHWM is the highest resident size the process has reached, in kB. Dropping the six characters
// of the label and trimming leaves "12345 kB", whose first word is the number. The result is -1
// when the file cannot be opened or has no such line.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void largeImagePeak(benchmark::State& state)
{
    static Scene s(1920, 1080);
    const auto shown = s.project->getCompositions(true);
    // Read after the scene exists, so its own memory is not taken for the image's. The mark never
    // falls during the run: if an earlier case reached 900 MB and this one stays below, both
    // counters show 900. Run this case alone to see its growth.
    const long before = peakKilobytes();
    for (auto _ : state) {
        int x = 0, y = 0, w = 0, h = 0;
        benchmark::DoNotOptimize(s.project->generateImageEx(shown, x, y, w, h, Qt::white, gp_Quaternion()));
    }
    state.counters["peak_before_MB"] = double(before) / 1024.0;
    state.counters["peak_after_MB"] = double(peakKilobytes()) / 1024.0;
}

} // namespace

BENCHMARK(connectionStatus)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);
// One iteration, because the pairs grow with the square of the bonds.
BENCHMARK(connectionStatusAllPairs)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(sessionCopyAsRecords)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(sessionCopyAsClones)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(thumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(bareToPixMap)->Unit(benchmark::kMillisecond);
BENCHMARK(largeImagePeak)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform when constructed. Qt itself then needs
    // no display; the scenes open their own X connection.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // With no printers left, kernel messages do not mix with the benchmark table.
    Message::DefaultMessenger()->ChangePrinters().Clear();
    benchmark::Initialize(&argc, argv);
    // An empty DISPLAY counts as none. This only warns, since the bond and session cases need no
    // display.
    const bool display = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
    if (!display)
        std::fprintf(stderr, "no X display: the image cases will fail; run under xvfb-run\n");
    benchgrowth::runWithGrowth();
    return 0;
}
