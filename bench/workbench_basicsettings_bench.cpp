// The program settings form: building it (set-up, loading from the store, the explicit connections)
// against the generated set-up alone, and the page filter fed one keystroke at a time.

#include "gui/frames/basicsettings.h"

#include "ui_basicsettings.h"

#include "benchwidgetmain.h"

#include "core/x/designer/lineedit.h"
#include "system/settings/settings.h"

#include <benchmark/benchmark.h>

#include <QWidget>

namespace {

void BM_SetupUiOnly(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget form;
        Ui::BasicSettings ui;
        ui.setupUi(&form);
        benchmark::DoNotOptimize(ui.stackedWidget);
    }
}
BENCHMARK(BM_SetupUiOnly)->Unit(benchmark::kMillisecond);

void BM_BuildForm(benchmark::State& state)
{
    // The store and its defaults are built once per process, as in the program.
    Settings::getInstance();
    delete new BasicSettings();
    for (auto _ : state) {
        BasicSettings form;
        benchmark::DoNotOptimize(form.pendingChanges().size());
    }
}
BENCHMARK(BM_BuildForm)->Unit(benchmark::kMillisecond);

/// One keystroke: the filter runs over the texts of all pages.
void BM_FilterKeystrokes(benchmark::State& state)
{
    BasicSettings form;
    const QString word = QStringLiteral("dimensioning");
    for (auto _ : state) {
        for (int length = 1; length <= word.size(); ++length)
            form.filterLine()->setText(word.left(length));
        form.filterLine()->clear();
    }
    state.SetItemsProcessed(state.iterations() * (word.size() + 1));
}
BENCHMARK(BM_FilterKeystrokes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
