// The log viewer on a 50 MB log of the current run: reading the run's part of the file alone, the
// viewer built on it, and a refresh of an open viewer. The reading is what any pager would do as
// well; the rest is the text browser taking the text.
#include "benchwidgetmain.h"
#include "stallprobe.h"

#include "gui/frames/logdialog.h"
#include "system/logger/filelog.h"
#include "system/system.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>

namespace {

constexpr qint64 logBytes = 50LL * 1024 * 1024;

/// Opens this run's file output on an empty log and appends records up to 50 MB.
FileLog& preparedLog()
{
    static std::unique_ptr<FileLog> output;
    if (output)
        return *output;
    const QString path = QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log"));
    QFile::remove(path);
    output = std::make_unique<FileLog>();
    output->init();
    QFile file(path);
    file.open(QIODevice::Append);
    const QByteArray line =
        "[2026-12-15 10:00:00.000] WARN SettingsFrame::showWidgetsSettings(const QString&) settingsframe.cpp:"
        " Nie znaleziono akcji dla skrótu (Shortcuts/actionOpen)\n";
    QByteArray block;
    while (block.size() < 1024 * 1024)
        block += line;
    while (file.size() < logBytes)
        file.write(block);
    file.close();
    return *output;
}

void BM_ReadRunLog(benchmark::State& state)
{
    preparedLog();
    for (auto _ : state) {
        const QString text = FileLog::getFileLogContains();
        benchmark::DoNotOptimize(text.size());
    }
    state.SetBytesProcessed(state.iterations() * logBytes);
}
BENCHMARK(BM_ReadRunLog)->Unit(benchmark::kMillisecond)->Iterations(3);

// The viewer built and shown, until its first text is on screen.
void BM_LogDialogBuild(benchmark::State& state)
{
    preparedLog();
    double pause = 0;
    for (auto _ : state) {
        std::unique_ptr<LogDialog> dialog;
        pause = std::max(pause, benchsupport::pauseOf([&] {
                             dialog = std::make_unique<LogDialog>();
                             dialog->show();
                         }));
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["ui_pause_ms"] = pause;
    state.SetBytesProcessed(state.iterations() * logBytes);
}
BENCHMARK(BM_LogDialogBuild)->Unit(benchmark::kMillisecond)->Iterations(2);

// A refresh of an open viewer after one more record.
void BM_LogDialogRefresh(benchmark::State& state)
{
    FileLog& output = preparedLog();
    LogDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    double pause = 0;
    int record = 0;
    for (auto _ : state) {
        state.PauseTiming();
        output.write(QStringLiteral("[now] INFO one more record %1").arg(++record));
        state.ResumeTiming();
        pause = std::max(pause, benchsupport::pauseOf([&] { dialog.updateLogContain(); }));
    }
    state.counters["ui_pause_ms"] = pause;
    state.SetBytesProcessed(state.iterations() * logBytes);
}
BENCHMARK(BM_LogDialogRefresh)->Unit(benchmark::kMillisecond)->Iterations(2);

// One slice of the records before the shown ones, put on top of an open viewer.
void BM_LogDialogEarlierSlice(benchmark::State& state)
{
    preparedLog();
    LogDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    double pause = 0;
    for (auto _ : state)
        pause = std::max(pause, benchsupport::pauseOf([&] { dialog.showEarlierRecords(); }));
    state.counters["ui_pause_ms"] = pause;
    state.SetBytesProcessed(state.iterations() * LogDialog::EARLIER_BYTES);
}
BENCHMARK(BM_LogDialogEarlierSlice)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
