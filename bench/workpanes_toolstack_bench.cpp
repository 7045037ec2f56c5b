// Tool stacks with value editors: 60 length editors on 20 CTabToolBox pages are built, and the pages
// are switched 1,000 times, against the same spin boxes on plain QWidget pages of a QTabWidget. Run by
// hand (settings go to a temporary folder):
//   cmake --build build --target workpanes_toolstack_bench && build/bin/workpanes_toolstack_bench
#include "bench/benchwidgetmain.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

constexpr int pageCount = 20;
constexpr int editorsPerPage = 3;
constexpr int switches = 1000;

// Makes 20 pages with 3 editors each, 60 in all. buildPlainTabs reads the same two constants, so
// changing a count keeps the pair of benchmarks comparable.
std::unique_ptr<CTabToolBox> buildEditorStack()
{
    auto stack = std::make_unique<CTabToolBox>();
    for (int p = 0; p < pageCount; ++p) {
        auto* page = new CToolList(QStringLiteral("Page %1").arg(p), nullptr, p);
        for (int e = 0; e < editorsPerPage; ++e)
            page->addTool(new CLength(page, QStringLiteral("Length %1").arg(e)));
        stack->addCToolList(page);
    }
    return stack;
}

// addTab reparents each page to the tab widget, and each spin box is a child of its page, so
// dropping the returned pointer frees the whole tree.
std::unique_ptr<QTabWidget> buildPlainTabs()
{
    auto tabs = std::make_unique<QTabWidget>();
    for (int p = 0; p < pageCount; ++p) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        for (int e = 0; e < editorsPerPage; ++e) {
            auto* spin = new QDoubleSpinBox(page);
            spin->setDecimals(4);
            spin->setRange(0, 999999);
            layout->addWidget(spin);
        }
        tabs->addTab(page, QStringLiteral("Page %1").arg(p));
    }
    return tabs;
}

// The returned pointer is a temporary that dies at the end of the statement, so an iteration times
// tearing the stack down as well as building it. BM_BuildPlainTabs does the same.
void BM_BuildEditorStack(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildEditorStack());
    // One iteration counts as 20 * 3 = 60 items, so the reported rate is editors per second.
    state.SetItemsProcessed(state.iterations() * pageCount * editorsPerPage);
}
BENCHMARK(BM_BuildEditorStack)->Unit(benchmark::kMillisecond);

void BM_BuildPlainTabs(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildPlainTabs());
    state.SetItemsProcessed(state.iterations() * pageCount * editorsPerPage);
}
BENCHMARK(BM_BuildPlainTabs)->Unit(benchmark::kMillisecond);

// Building and showing happen before the timed loop. The stack is shown first so that a switch has
// to swap visible pages.
void BM_SwitchEditorStack(benchmark::State& state)
{
    auto stack = buildEditorStack();
    stack->show();
    QTabWidget* tabs = stack->getTabWidget();
    // The indices run 1, 8, 15, 2, 9 and so on. As 7 and 20 share no factor, 20 switches visit
    // every page once and no index repeats the one before, which setCurrentIndex would ignore.
    for (auto _ : state)
        for (int i = 0; i < switches; ++i)
            tabs->setCurrentIndex((i * 7 + 1) % pageCount);
    state.SetItemsProcessed(state.iterations() * switches);
}
BENCHMARK(BM_SwitchEditorStack)->Unit(benchmark::kMillisecond);

void BM_SwitchPlainTabs(benchmark::State& state)
{
    auto tabs = buildPlainTabs();
    tabs->show();
    for (auto _ : state)
        for (int i = 0; i < switches; ++i)
            tabs->setCurrentIndex((i * 7 + 1) % pageCount);
    state.SetItemsProcessed(state.iterations() * switches);
}
BENCHMARK(BM_SwitchPlainTabs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
