// Building the main window over a library of 5,000 electric-symbol entries (each becomes an action
// with its symbol picture in the electric-symbol menu), against filling a plain QMenu with the same
// texts and icons. The window without libraries gives the part of the construction that the symbols
// do not cost.

#include "benchwidgetmain.h"

#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/tests/librarydocksupport.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"

#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include <memory>

namespace {

constexpr int SYMBOLS = 5000;
constexpr int SYMBOL_KEY = docktest::EQUIPMENT_KEY;
constexpr int PICTURES = 64;

/// One library of SYMBOLS electric-symbol entries, their pictures from a pool of PICTURES symbol ids.
class SymbolLibrary
{
public:
    SymbolLibrary()
    {
        const QDir dir(folder.path());
        QList<QPair<QString, QImage>> resources;
        for (int p = 0; p < PICTURES; ++p)
            resources.append({QStringLiteral("symbols/%1.png").arg(p + 1),
                              docktest::colourPicture(docktest::symbolColour(p + 1), 24, 18)});
        QList<std::shared_ptr<CompositionData>> entries;
        entries.reserve(SYMBOLS);
        for (int i = 0; i < SYMBOLS; ++i) {
            auto data = std::make_shared<CompositionData>();
            data->setCUID(librarytest::makeCuid(SYMBOL_KEY));
            data->setname(QStringLiteral("Symbol %1").arg(i));
            data->sethierarchy({QStringLiteral("Symbols"), QStringLiteral("Series %1").arg(i % 10)});
            data->setDataFileName(QStringLiteral("part_%1").arg(i % PICTURES));
            data->addParameter(
                docktest::LibraryWriter::label(QStringLiteral("electricSymbol"), QStringLiteral("S%1").arg(i)));
            data->setContainElectricSymbol(true);
            data->setElectricSymbolId(i % PICTURES + 1, 0);
            entries.append(data);
        }
        Library library;
        library.setLibraryKey(SYMBOL_KEY);
        library.setVersion(1);
        library.setName(QStringLiteral("Symbols"));
        library.setMetaData(new Metadata(entries));
        library.setResource(docktest::compileResources(resources));
        ok = zokfiletest::writeFile(
            dir.filePath(QStringLiteral("%1.ydb").arg(SYMBOL_KEY)),
            managertest::libraryFile(librarytest::bodyBytes(library), QByteArray(), 105, QStringLiteral("Symbols")));
    }

    docktest::LibraryFolder folder;
    bool ok = false;
};

SymbolLibrary& symbolLibrary()
{
    static SymbolLibrary library;
    return library;
}

void BM_MainFrameWithSymbols(benchmark::State& state)
{
    if (!symbolLibrary().ok) {
        state.SkipWithError("the symbol library could not be written");
        return;
    }
    int symbols = 0;
    for (auto _ : state) {
        MainFrame window(nullptr, nullptr, false, false);
        symbols = window.findChild<QMenu*>(QStringLiteral("menuAdd_electrical_symbol"))->actions().size();
    }
    state.counters["symbols"] = symbols;
}
BENCHMARK(BM_MainFrameWithSymbols)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainFrameWithoutLibraries(benchmark::State& state)
{
    for (auto _ : state)
        MainFrame window(nullptr, nullptr, true, false);
}
BENCHMARK(BM_MainFrameWithoutLibraries)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The same texts and pictures into a plain menu: what the electric-symbol menu costs at least.
void BM_PlainMenuWithSymbols(benchmark::State& state)
{
    if (!symbolLibrary().ok) {
        state.SkipWithError("the symbol library could not be written");
        return;
    }
    LibraryManager manager(false);
    manager.loadAll();
    auto library = manager.getLibraryByLibraryKey(SYMBOL_KEY);
    if (!library) {
        state.SkipWithError("the symbol library did not load");
        return;
    }
    const QList<std::shared_ptr<CompositionData>> entries = *library->getMetaData()->getcompositionDataList();
    for (auto _ : state) {
        QMenu menu;
        for (const std::shared_ptr<CompositionData>& entry : entries) {
            const QImage picture = manager.getElectricThumbnailFromLibrary(entry);
            menu.addAction(QIcon(QPixmap::fromImage(picture)), entry->getTranslateName());
        }
        benchmark::DoNotOptimize(menu.actions().size());
    }
}
BENCHMARK(BM_PlainMenuWithSymbols)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
