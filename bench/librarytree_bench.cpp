// Building the library dock's trees from the big fixture library (20,000 entries on the accessories
// page: library branch, two catalogue levels, entry items with their thumbnails and label sizes, the
// item index and the sorting), against filling a plain QTreeWidget with the same titles under the
// same branches. The two parts of an entry item that cost most are measured on their own: the label
// sizing of every item and the reading of every thumbnail.

#include "benchwidgetmain.h"

#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/tests/librarydocksupport.h"

#include "core/x/designer/lineedit.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "library/libraries/librarymanager.h"

#include <QHash>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr int ENTRIES = 20000;

/// The dock of the main window over the big library; the private folder is an empty one of the run.
struct Dock
{
    Dock() : big(ENTRIES)
    {
        widget.resize(400, 800);
        frame = new LibraryFrame2(explorer, nullptr, big.libraryManager(), &widget);
    }

    docktest::PrivateFolder privateFolder;
    docktest::BigLibrary big;
    docktest::DockForm form{LineEditClear::SearchName | LineEditClear::SearchCatalogNumber};
    QWidget& widget = form.widget;
    LineEditClear* field = form.field;
    LibrariesExplorer* explorer = form.explorer;
    LibraryFrame2* frame = nullptr;
};

Dock& dock()
{
    static Dock d;
    return d;
}

void BM_LibraryTreeBuild(benchmark::State& state)
{
    Dock& d = dock();
    for (auto _ : state)
        d.frame->createLibraryTree();
    state.counters["items"] = d.frame->indexedItemCount();
    state.counters["entries/s"] = benchmark::Counter(double(ENTRIES) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LibraryTreeBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainTreeWidgetFill(benchmark::State& state)
{
    Dock& d = dock();
    const auto lib = d.big.manager->getLibraryByLibraryKey(docktest::ACCESSORIES_KEY);
    const auto* entries = lib->getMetaData()->getcompositionDataList();
    QTreeWidget tree;
    for (auto _ : state) {
        tree.clear();
        auto* top = new QTreeWidgetItem(&tree, QStringList{lib->getName()});
        QHash<QString, QTreeWidgetItem*> branches;
        for (const auto& entry : *entries) {
            QTreeWidgetItem* parent = top;
            QString key;
            for (const QString& element : entry->gethierarchy()) {
                key += QLatin1Char('/') + element;
                QTreeWidgetItem*& branch = branches[key];
                if (!branch)
                    branch = new QTreeWidgetItem(parent, QStringList{element});
                parent = branch;
            }
            new QTreeWidgetItem(parent, QStringList{entry->getTranslateName()});
        }
        tree.sortItems(0, Qt::AscendingOrder);
    }
    state.counters["entries/s"] = benchmark::Counter(double(ENTRIES) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainTreeWidgetFill)->Unit(benchmark::kMillisecond)->Iterations(5);

/// TreeWidgetOnLabel::setItemParameter for every entry title, as each new entry item gets it.
void BM_LabelSizingOfAllEntries(benchmark::State& state)
{
    Dock& d = dock();
    const auto lib = d.big.manager->getLibraryByLibraryKey(docktest::ACCESSORIES_KEY);
    QList<QTreeWidgetItem*> items;
    for (const auto& entry : *lib->getMetaData()->getcompositionDataList())
        items.append(new QTreeWidgetItem(QStringList{entry->getTranslateName()}));
    for (auto _ : state)
        for (QTreeWidgetItem* item : items)
            TreeWidgetOnLabel::setItemParameter(item, QSize(40, 40));
    qDeleteAll(items);
    state.counters["entries/s"] = benchmark::Counter(double(ENTRIES) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LabelSizingOfAllEntries)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The library thumbnail of every entry, read and decoded, then scaled into an icon.
void BM_ThumbnailsOfAllEntries(benchmark::State& state)
{
    Dock& d = dock();
    const auto lib = d.big.manager->getLibraryByLibraryKey(docktest::ACCESSORIES_KEY);
    for (auto _ : state) {
        for (const auto& entry : *lib->getMetaData()->getcompositionDataList()) {
            const QImage image = d.big.manager->getCompositionThumbnailFromLibrary(entry, -1);
            benchmark::DoNotOptimize(BaseLibraryFrame::buildIconFromImage(image, 40, 40));
        }
    }
    state.counters["entries/s"] = benchmark::Counter(double(ENTRIES) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThumbnailsOfAllEntries)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
