// The tool dock: 1,000 panels opened and closed on one designer, and 1,000 switches between ten
// designers that each have a panel open, against adding and removing pages of a plain QTabWidget and
// showing one of ten plain tab widgets. The resident memory after each run is reported as a counter.
// Run by hand (settings go to a temporary folder):
//   cmake --build build --target workpanes_dock_bench && build/bin/workpanes_dock_bench
#include "bench/benchwidgetmain.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/tbchildwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// One loop iteration is a batch of this many operations, so the reported milliseconds per
// iteration read directly as microseconds per operation: 25 ms for a batch is 25 µs each. Keep it
// a multiple of designerCount, or the switching runs no longer change designer on every call.
constexpr int operations = 1000;
constexpr int designerCount = 10;

class BenchDesigner : public Designer
{
public:
    explicit BenchDesigner(DesignerType type) : Designer(std::make_shared<SwitchboardProject>(false), nullptr, true)
    {
        // The member is inherited, so the initializer list cannot name it; it is set once the base
        // constructor has run.
        designerType = type;
    }
    void fitViewToScene() override {}
    // Passes the cursor through unscaled on the plane z = 0: (10, 20) becomes (10, 20, 0).
    gp_Pnt cursorToScenePosition(int x, int y) override { return gp_Pnt(x, y, 0); }
};

// Resident memory of the whole process, including what earlier benchmarks in the same run still
// hold. Gives 0 where /proc/self/status cannot be opened or has no VmRSS line.
double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// Delivers only the pending deleteLater() requests. The timed loops do not return to an event
// loop, so without this call such widgets would pile up and inflate the memory figure.
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_DockOpenClose(benchmark::State& state)
{
    // Declared before the dock and the designer, so it is destroyed after both.
    QWidget host;
    new QVBoxLayout(&host);
    DialogManager dock(nullptr, nullptr, &host);
    BenchDesigner designer(Designer::DESIGNER_3D);
    dock.changeCurrentMainWidget(&designer);
    for (auto _ : state) {
        for (int i = 0; i < operations; ++i) {
            // The panel is constructed inside the timed loop, so its creation counts towards the
            // operation.
            dock.createNewDialog(&designer, TBWidget::SheetEditType, 0x400400, new TBChildWidget(&dock),
                                 QStringLiteral("Edit"));
            dock.mainFramePressEnter();
            flush();
        }
    }
    // An inverted rate is elapsed time divided by the count: with 5 iterations, the time is
    // divided by 5,000 operations.
    state.counters["per_op_us"] = benchmark::Counter(double(operations) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rss_KiB"] = residentKiB();
}
BENCHMARK(BM_DockOpenClose)->Unit(benchmark::kMillisecond);

void BM_PlainTabAddRemove(benchmark::State& state)
{
    QTabWidget tabs;
    for (auto _ : state) {
        for (int i = 0; i < operations; ++i) {
            auto* page = new QWidget();
            tabs.addTab(page, QStringLiteral("Edit"));
            // removeTab() takes the page out without deleting it, hence the deleteLater() and
            // flush() that follow.
            tabs.removeTab(tabs.indexOf(page));
            page->deleteLater();
            flush();
        }
    }
    state.counters["per_op_us"] = benchmark::Counter(double(operations) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rss_KiB"] = residentKiB();
}
BENCHMARK(BM_PlainTabAddRemove)->Unit(benchmark::kMillisecond);

void BM_DockSwitchDesigners(benchmark::State& state)
{
    QWidget host;
    new QVBoxLayout(&host);
    DialogManager dock(nullptr, nullptr, &host);
    // Each designer is allocated separately, so the raw pointers handed to the dock stay valid
    // while the vector grows.
    std::vector<std::unique_ptr<BenchDesigner>> designers;
    for (int i = 0; i < designerCount; ++i) {
        designers.push_back(std::make_unique<BenchDesigner>(Designer::DESIGNER_SHEET));
        dock.changeCurrentMainWidget(designers.back().get());
        dock.createNewDialog(designers.back().get(), TBWidget::SheetEditType, 0x400400, new TBChildWidget(&dock),
                             QStringLiteral("Edit"));
    }
    for (auto _ : state)
        for (int i = 0; i < operations; ++i)
            dock.changeCurrentMainWidget(designers[i % designerCount].get());
    state.counters["per_op_us"] = benchmark::Counter(double(operations) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rss_KiB"] = residentKiB();
}
BENCHMARK(BM_DockSwitchDesigners)->Unit(benchmark::kMillisecond);

void BM_PlainTabWidgetsSwitch(benchmark::State& state)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    std::vector<QTabWidget*> tabs;
    for (int i = 0; i < designerCount; ++i) {
        // The host owns the tab widgets; the vector only borrows them.
        auto* t = new QTabWidget(&host);
        t->addTab(new QWidget(), QStringLiteral("Edit"));
        t->hide();
        layout->addWidget(t);
        tabs.push_back(t);
    }
    // Kept across iterations, so the widget left visible by one batch is hidden at the start of
    // the next. It is null only before the very first switch.
    QTabWidget* shown = nullptr;
    for (auto _ : state)
        for (int i = 0; i < operations; ++i) {
            if (shown)
                shown->hide();
            shown = tabs[i % designerCount];
            shown->show();
        }
    state.counters["per_op_us"] = benchmark::Counter(double(operations) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rss_KiB"] = residentKiB();
}
BENCHMARK(BM_PlainTabWidgetsSwitch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The BENCHMARK lines register their functions during static initialization, before main runs.
    return runSandboxedWidgetBenchmarks(argc, argv);
}
