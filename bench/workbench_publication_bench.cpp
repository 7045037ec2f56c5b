// Publishing a 10-page sheet of a complex project to a stand-in web service on 127.0.0.1: how long
// the user-interface thread is held while the publication runs (pictures, DXF, PDF and the project
// file are made there). A 1 ms timer on that thread records the gaps between its ticks: the longest
// gap is the longest freeze a user would feel, the sum of the gaps beyond the tick the time the
// thread was busy. The whole publication's time is dominated by the worker's 250 ms polling.

#include "benchwidgetmain.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/publication.h"
#include "system/serviceaddress.h"
#include "testsupport/httpstandin.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int PAGES = 10;

/// Gaps between the ticks of a 1 ms timer of the user-interface thread.
class StallMeter
{
public:
    StallMeter()
    {
        clock.start();
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            const double gapMs = (now - last) / 1e6;
            last = now;
            longest = std::max(longest, gapMs);
            if (gapMs > 2.0)
                busy += gapMs - 1.0;
        });
        timer.start();
    }
    double longest = 0;
    double busy = 0;

private:
    QElapsedTimer clock;
    qint64 last = 0;
    QTimer timer;
};

void BM_publishTenPageSheet(benchmark::State& state)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    zoktest::HttpStandIn server;
    if (!server.start()) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return;
    }
    server.responder = [](int index) {
        // Requests alternate: the number, then the publication.
        return zoktest::HttpStandIn::page(index % 2 == 0 ? QByteArray("status=ok\nurl=s/77\nname=R.9.31\ntoken=q1\n")
                                                         : QByteArray("status=ok\n"),
                                          "text/plain");
    };
    qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, server.address(QString()).toUtf8());

    CommandManager manager;
    HistoryManager history(&manager);
    manager.setHistoryManager(&history);
    auto project = std::make_shared<ComplexProject>();
    project->setProjectName(QStringLiteral("Bench"));
    auto sheet = std::make_shared<Sheet>(project.get(), 4);
    for (int page = 1; page < PAGES; ++page)
        sheet->addNewPage(false);
    for (int i = 0; i < 40 * PAGES; ++i)
        sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Text %1").arg(i), QFont(), QColor(Qt::black)));
    project->addSheet(sheet);
    history.createProjectHistory(project);
    auto tab = std::make_unique<ProjectGUI>(nullptr, project, &manager);
    tab->resize(1200, 800);
    tab->addDesigner(new DesignerSheet(project, sheet, nullptr, nullptr));

    double longest = 0;
    double busy = 0;
    int published = 0;
    for (auto _ : state) {
        sheet->setPublished(false, QString());
        auto* publication = new Publication(tab.get(), nullptr);
        QPointer<Publication> alive(publication);
        StallMeter meter;
        if (!publication->publish(sheet)) {
            delete publication;
            state.SkipWithError("the publication did not start");
            break;
        }
        while (alive) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        longest = std::max(longest, meter.longest);
        busy += meter.busy;
        published += sheet->isPublished() ? 1 : 0;
    }
    state.counters["ui_longest_stall_ms"] = longest;
    state.counters["ui_busy_ms_per_publication"] = state.iterations() ? busy / double(state.iterations()) : 0;
    state.counters["published"] = published;
    tab->deactivateAllDesigners();
    tab.reset();
    qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
}
BENCHMARK(BM_publishTenPageSheet)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
