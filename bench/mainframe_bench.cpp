// Start-up of the main window: from the constructor to the shown and painted window, over the library
// dock's fixture library (two libraries, twelve entries, loaded by the window's own library manager), and
// the same with the libraries skipped, which shows what the library load adds. No updater is handed in:
// its check only starts a process. The start-up anchor is below 2 s.

#include "benchwidgetmain.h"

#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/tests/librarydocksupport.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {

/// The fixture library written once for the run.
struct Libraries
{
    Libraries()
    {
        const QDir dir(folder.path());
        QHash<QString, CUID> cuids;
        for (const docktest::LibraryDef& def : docktest::dockLibraries())
            docktest::LibraryWriter::write(dir, def, &cuids);
    }
    docktest::LibraryFolder folder;
};

/// arg 0: the libraries loaded; arg 1: skipped.
void BM_MainFrameConstructionToShownWindow(benchmark::State& state)
{
    static Libraries libraries;
    const bool skip = state.range(0) == 1;
    for (auto _ : state) {
        auto frame = std::make_unique<MainFrame>(nullptr, nullptr, skip, false);
        frame->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel(skip ? "libraries skipped" : "fixture libraries loaded");
}
BENCHMARK(BM_MainFrameConstructionToShownWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
