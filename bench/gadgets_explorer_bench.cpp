// The file explorer and the symbol list: the icons of a folder of 500 project files of 5 MB (one header
// read per file) against reading each file whole through the container reader, and filtering a list
// of 5,000 electrical symbols once per keystroke of a typed name. Run by hand:
//   cmake --build build --target gadgets_explorer_bench && build/bin/gadgets_explorer_bench
#include "bench/benchwidgetmain.h"
#include "gui/widgets/fileexplorer/fileiconprovider.h"
#include "gui/widgets/librarysymbolsexplorertree.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/librarysymbols.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

namespace {

constexpr int FILES = 500;
constexpr int BODY_BYTES = 5 * 1024 * 1024;
constexpr int SYMBOLS = 5000;

/// 500 project files of 5 MB with an 8 x 8 thumbnail: one written by the container writer (stored,
/// not compressed, so the file is 5 MB), the others hard links to it, so the disk holds one copy while
/// every path is a file of its own for the readers.
struct ProjectFolder
{
    QTemporaryDir dir;
    QList<QFileInfo> files;

    ProjectFolder()
    {
        QByteArray body(BODY_BYTES, Qt::Uninitialized);
        QRandomGenerator random(54);
        for (int i = 0; i < body.size(); i += 4)
            *reinterpret_cast<quint32*>(body.data() + i) = random.generate();
        auto header = std::make_shared<ProjectHeaderData>();
        header->thumbnail = QImage(8, 8, QImage::Format_ARGB32);
        header->thumbnail.fill(Qt::red);
        header->name = QStringLiteral("Rozdzielnia");
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->setCompressionLevel(0);
        file->setProjectHeaderData(header);
        const QString first = QDir(dir.path()).filePath(QStringLiteral("p0.ykp"));
        if (file->write(first, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0)
            return;
        files << QFileInfo(first);
        for (int i = 1; i < FILES; ++i) {
            const QString path = QDir(dir.path()).filePath(QStringLiteral("p%1.ykp").arg(i));
            if (::link(QFile::encodeName(first).constData(), QFile::encodeName(path).constData()) != 0)
                return;
            files << QFileInfo(path);
        }
    }
};

ProjectFolder& folder()
{
    static ProjectFolder shared;
    return shared;
}

void BM_ExplorerIconsFromHeaders(benchmark::State& state)
{
    ProjectFolder& projects = folder();
    if (projects.files.size() != FILES) {
        state.SkipWithError("the project files could not be written");
        return;
    }
    state.counters["file_MB"] = double(QFileInfo(projects.files.first()).size()) / (1024.0 * 1024.0);
    FileIconProvider provider;
    for (auto _ : state) {
        int drawn = 0;
        for (const QFileInfo& info : projects.files)
            drawn += provider.icon(info).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(drawn);
    }
    state.SetItemsProcessed(state.iterations() * FILES);
}
BENCHMARK(BM_ExplorerIconsFromHeaders)->Unit(benchmark::kMillisecond);

void BM_ExplorerIconsReadingEachFileWhole(benchmark::State& state)
{
    ProjectFolder& projects = folder();
    if (projects.files.size() != FILES) {
        state.SkipWithError("the project files could not be written");
        return;
    }
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QFileInfo& info : projects.files) {
            auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
            file->read(info.absoluteFilePath(), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
            bytes += file->getProjectHeaderData() ? file->getProjectHeaderData()->thumbnail.width() : 0;
            std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
            bytes += stream && stream->device() ? stream->device()->size() : 0;
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * FILES);
}
BENCHMARK(BM_ExplorerIconsReadingEachFileWhole)->Unit(benchmark::kMillisecond);

/// A catalogue of 5,000 current symbols of one kind with varied names.
LibraryManager& catalogue()
{
    static std::unique_ptr<LibraryManager> manager = [] {
        auto made = std::make_unique<LibraryManager>(false);
        const char* words[] = {"Relay", "Transformer", "Breaker", "Contactor", "Fuse", "Switch", "Lamp", "Motor"};
        for (int i = 0; i < SYMBOLS; ++i) {
            auto symbol = std::make_shared<ElectricSymbol>(int(ElectricSymbol::FIRST_SYMBOL));
            made->getLibrarySymbols()->addNewSymbol(symbol,
                                                    QStringLiteral("%1 %2").arg(QLatin1String(words[i % 8])).arg(i),
                                                    QStringLiteral("symbol %1").arg(i));
        }
        return made;
    }();
    return *manager;
}

void BM_SymbolFilterPerKeystroke(benchmark::State& state)
{
    LibrarySymbolsExplorerTree tree(&catalogue(), ElectricSymbol::FIRST_SYMBOL, nullptr, -1);
    const QString typed = QStringLiteral("transformer 12");
    int keystroke = 0;
    for (auto _ : state) {
        // One keystroke: the next prefix of the typed name, then back to empty after the last one.
        keystroke = (keystroke + 1) % (typed.size() + 1);
        benchmark::DoNotOptimize(tree.filterText(typed.left(keystroke)));
    }
    state.counters["symbols"] = tree.topLevelItemCount();
}
BENCHMARK(BM_SymbolFilterPerKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
