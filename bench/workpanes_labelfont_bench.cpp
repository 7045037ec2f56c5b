// The label-font panel of scheme elements in a real electric designer, off screen:
//  - BM_LabelFontPreviewsThenOk/N: the panel on N elements (two labels each), 200 font previews (each a
//    temporary "Set custom font" over all N elements, kept by the manager until the end) and OK (the
//    previews and one last run confirmed as one step);
//  - BM_SetCustomFontOnce/N: one "Set custom font" command over the same elements, the yardstick.
// Besides the time, each reports peak_rss_MiB: the growth of the resident-set high-water mark over the
// timed part (the mark is reset through /proc/self/clear_refs before it), the largest of all iterations.
// Run (off screen, settings in a throw-away folder):
//   cmake --build build --target workpanes_labelfont_bench && build/bin/workpanes_labelfont_bench

#include "bench/benchscheme.h"
#include "bench/benchwidgetmain.h"
#include "command/cmd/designer/designerElectric/setcustomfont.h"
#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerelectric.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/electric/electricelementslabeledit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontComboBox>

#include <algorithm>
#include <memory>

namespace {

constexpr int PREVIEWS = 200;

/// A value of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
qint64 statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

/// Resets the high-water mark to the present resident set; false where the kernel does not allow it.
bool resetHighWaterMark()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

/// Measures the growth of the high-water mark between start and stop.
struct PeakMeter
{
    void start()
    {
        resettable = resetHighWaterMark();
        base = statusKiB("VmRSS");
        hwmBefore = statusKiB("VmHWM");
    }
    void stop()
    {
        const qint64 hwm = statusKiB("VmHWM");
        // Without a reset the mark only tells the growth above the former peak.
        const qint64 grown = resettable ? hwm - base : hwm - hwmBefore;
        largest = std::max(largest, grown);
    }
    void report(benchmark::State& state) const
    {
        state.counters["peak_rss_MiB"] = double(largest) / 1024.0;
        state.counters["hwm_reset"] = resettable ? 1 : 0;
    }

    bool resettable = false;
    qint64 base = 0;
    qint64 hwmBefore = 0;
    qint64 largest = 0;
};

/// A shown electric designer over a scheme of count elements in rows, two terminals and two labels each,
/// with a command manager and a history.
struct Stage
{
    explicit Stage(int count) : project(std::make_shared<SwitchboardProject>(false)), history(&manager)
    {
        const auto symbol = benchscheme::symbol();
        for (int i = 0; i < count; ++i) {
            auto element = benchscheme::gridElement(*scheme, symbol, i, 25);
            for (const QString& text : {QStringLiteral("Q%1").arg(i + 1), QStringLiteral("230 V")})
                element->addElectricLabel(std::make_shared<ElectricLabel>(text, QFont()));
            scheme->addElectricElement(element);
            elements.append(element);
        }
        scheme->updateSegmentsList();
        project->addElectricScheme(scheme);
        designer = std::make_unique<DesignerElectric>(project, scheme, nullptr);
        designer->resize(800, 600);
        designer->show();
        QCoreApplication::processEvents();
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
    }
    ~Stage()
    {
        drain();
        manager.removeActiveDesigner(designer.get());
    }

    void drain()
    {
        while (manager.runningCount() != 0 || manager.waitingCount() != 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    ProjectPtr project;
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();
    QList<std::shared_ptr<ElectricElement>> elements;
    std::unique_ptr<DesignerElectric> designer;
    CommandManager manager;
    HistoryManager history;
};

/// A font of a family the panel's family box offers, so that every preview is applied.
QFont offeredFont(CFontSetting* editor, int pointSize)
{
    QFont font(editor->getFamilyField()->count() > 0 ? editor->getFamilyField()->itemText(0) : QString());
    font.setPointSize(pointSize);
    return font;
}

void BM_LabelFontPreviewsThenOk(benchmark::State& state)
{
    PeakMeter meter;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>(int(state.range(0)));
        meter.start();
        state.ResumeTiming();

        auto* panel = new ElectricElementsLabelEdit(stage->designer.get(), stage->elements, &stage->manager, nullptr);
        CFontSetting* editor = panel->getFontEditor();
        for (int i = 0; i < PREVIEWS; ++i) {
            editor->setFontValue(offeredFont(editor, 6 + i % 20));
            panel->slotFontChange();
        }
        stage->drain();
        panel->slotClose(false);
        stage->drain();

        state.PauseTiming();
        meter.stop();
        delete panel;
        stage.reset();
        state.ResumeTiming();
    }
    meter.report(state);
}
BENCHMARK(BM_LabelFontPreviewsThenOk)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SetCustomFontOnce(benchmark::State& state)
{
    PeakMeter meter;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>(int(state.range(0)));
        QFont font;
        font.setPointSize(14);
        meter.start();
        state.ResumeTiming();

        stage->manager.execute(std::make_shared<cmd::SetCustomFont>(stage->elements, font, stage->designer.get()));
        stage->drain();

        state.PauseTiming();
        meter.stop();
        stage.reset();
        state.ResumeTiming();
    }
    meter.report(state);
}
BENCHMARK(BM_SetCustomFontOnce)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
