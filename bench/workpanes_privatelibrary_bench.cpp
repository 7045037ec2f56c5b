// The private library panel on a library of 2,000 files in 200 folders (ten composition files with a
// header thumbnail in each folder), off screen:
//  - BM_PrivateLibraryOpen: the panel reads the folder, every file's header and thumbnail;
//  - BM_PrivateLibraryOkAfterRename: the panel opened, one folder renamed in its tree, OK (the
//    synchronisation moves the folder's ten files); the folder is renamed back between iterations;
//  - BM_ListLibraryRecursively: the yardstick, listing the folder recursively.
// Run (off screen, settings in a throw-away folder):
//   cmake --build build --target workpanes_privatelibrary_bench && build/bin/workpanes_privatelibrary_bench

#include "bench/benchwidgetmain.h"
#include "gui/toolbox/library/privatelibraryedit.h"
#include "gui/toolbox/library/privlibtreewidget.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <memory>

namespace {

constexpr int FOLDERS = 200;
constexpr int FILES_PER_FOLDER = 10;

/// The library of the run, written once.
class BenchLibrary
{
public:
    static BenchLibrary& instance()
    {
        static BenchLibrary library;
        return library;
    }

    QString path() const { return dir.path() + QStringLiteral("/library"); }

private:
    BenchLibrary()
    {
        QImage thumbnail(64, 64, QImage::Format_ARGB32);
        thumbnail.fill(QColor(0, 120, 200));
        for (int f = 0; f < FOLDERS; ++f) {
            const QString folder = path() + QStringLiteral("/Folder %1").arg(f, 3, 10, QLatin1Char('0'));
            QDir().mkpath(folder);
            for (int i = 0; i < FILES_PER_FOLDER; ++i) {
                auto header = std::make_shared<CompositionHeaderData>();
                header->thumbnail = thumbnail;
                auto file = std::make_shared<ZOKFile>(ZOKFile::CompositionFile);
                file->setCompositionHeaderData(header);
                file->write(folder + QStringLiteral("/Composition %1.ycf").arg(i), QByteArray(512, char('a' + i)),
                            BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
            }
        }
        Settings::getInstance()->setValue(QStringLiteral("Library.Private library dir"), path());
    }

    QTemporaryDir dir;
};

void BM_PrivateLibraryOpen(benchmark::State& state)
{
    BenchLibrary::instance();
    for (auto _ : state) {
        PrivateLibraryEdit panel;
        benchmark::DoNotOptimize(panel.getTree()->topLevelItemCount());
    }
    state.counters["files"] = FOLDERS * FILES_PER_FOLDER;
}
BENCHMARK(BM_PrivateLibraryOpen)->Unit(benchmark::kMillisecond);

void BM_PrivateLibraryOkAfterRename(benchmark::State& state)
{
    const QString root = BenchLibrary::instance().path();
    for (auto _ : state) {
        PrivateLibraryEdit panel;
        QTreeWidgetItem* first = panel.getTree()->topLevelItem(0);
        first->setText(0, QStringLiteral("Renamed"));
        panel.slotClose(false);
        state.PauseTiming();
        QDir(root).rename(QStringLiteral("Renamed"), QStringLiteral("Folder 000"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrivateLibraryOkAfterRename)->Unit(benchmark::kMillisecond);

void BM_ListLibraryRecursively(benchmark::State& state)
{
    const QString root = BenchLibrary::instance().path();
    for (auto _ : state) {
        int count = 0;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_ListLibraryRecursively)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
