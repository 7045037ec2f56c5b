// The clipboard's copy from a real QTreeWidget selection: N compositions from a 3D designer against
// cloning the same compositions directly (what the copy costs beyond its deep copies), N scheme
// elements of compositions nested three library levels deep, and a technical description of N items
// whose identities are looked up in a project of N compositions.

#include "bench/benchwidgetmain.h"
#include "command/clipboard.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/tests/viewtestsupport.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>

namespace {

// Times Clipboard::copy on tree selections whose items carry shared pointers in their data, stored
// under the same constant that gives the item its type. The project, the designer, the tree and
// the compositions are made before the timed loop, so an iteration holds only the copying or the
// cloning. The benchmarks that copy initialize the clipboard before their loop and clear it after
// the last iteration, while the designer and the tree still exist. The library key of a box is set
// only when it is 0 or more, so the default of -1 leaves its CUID as it was made.
CompositionPtr box(const QString& name, int libraryKey = -1)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    if (libraryKey >= 0) {
        CUID cuid = composition->getCUID();
        cuid.setLibraryKey(libraryKey);
        composition->setCUID(cuid);
    }
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
    composition->addModel(model);
    return composition;
}

// The project is declared before the designer because the designer is constructed from it, and
// members are made in the order of their declaration.
struct ThreeDSelection
{
    explicit ThreeDSelection(int count)
        : project(std::make_shared<SwitchboardProject>(false)), designer(project, Designer::DESIGNER_3D)
    {
        for (int i = 0; i < count; ++i) {
            auto composition = box(QStringLiteral("box %1").arg(i));
            project->addComposition(composition, false);
            compositions << composition;
            // Giving the tree as parent puts the item at the top level and hands it to the tree,
            // which deletes it; the items list holds plain pointers that are valid only while the
            // tree lives.
            auto* item = new QTreeWidgetItem(&tree, ProjectTreeItem::COMPOSITION);
            item->setData(0, ProjectTreeItem::COMPOSITION, QVariant::fromValue(composition));
            items << item;
        }
    }
    ProjectPtr project;
    viewtest::RecordingDesigner designer;
    QTreeWidget tree;
    QList<CompositionPtr> compositions;
    QList<QTreeWidgetItem*> items;
};

void BM_CopyCompositions(benchmark::State& state)
{
    Clipboard::initializeClipboard();
    ThreeDSelection selection(int(state.range(0)));
    for (auto _ : state)
        Clipboard::copy(selection.items, &selection.designer);
    Clipboard::clear();
    // Counts compositions, not calls of copy: 10 iterations with the argument 200 report 2,000
    // items, which makes the rate comparable with that of the cloning alone.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyCompositions)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CloneCompositionsAlone(benchmark::State& state)
{
    ThreeDSelection selection(int(state.range(0)));
    for (auto _ : state) {
        // The list lives inside the iteration, so the measured time includes releasing the clones
        // as well as making them.
        QList<std::shared_ptr<Object3D>> copies;
        for (const auto& composition : selection.compositions)
            copies << composition->clone();
        benchmark::DoNotOptimize(copies);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CloneCompositionsAlone)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CopyNestedLibraryElements(benchmark::State& state)
{
    Clipboard::initializeClipboard();
    auto project = std::make_shared<SwitchboardProject>(false);
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_ELECTRIC);
    QTreeWidget tree;
    QList<QTreeWidgetItem*> items;
    // One symbol without figures or nodes serves all the elements, so the elements differ only in
    // their parent compositions.
    auto symbol = std::make_shared<ElectricSymbol>();
    for (int i = 0; i < state.range(0); ++i) {
        auto outer = box(QStringLiteral("outer %1").arg(i), 3);
        auto middle = box(QStringLiteral("middle"), 3);
        auto inner = box(QStringLiteral("inner"), 3);
        // The chain is outer, then middle, then inner. Only the outer one is added to the project
        // itself, and the element hangs on the innermost, two steps below it.
        outer->addComposition(middle, false, true);
        middle->addComposition(inner, false, true);
        project->addComposition(outer, false);
        auto element = std::make_shared<ElectricElement>(CUID(), symbol);
        element->setParentComposition(inner);
        auto* item = new QTreeWidgetItem(&tree, ProjectTreeItem::ELECTRIC_ELEMENT);
        item->setData(0, ProjectTreeItem::ELECTRIC_ELEMENT, QVariant::fromValue(element));
        items << item;
    }
    for (auto _ : state)
        Clipboard::copy(items, &designer);
    Clipboard::clear();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyNestedLibraryElements)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CopyDescriptionIdentities(benchmark::State& state)
{
    Clipboard::initializeClipboard();
    auto project = std::make_shared<SwitchboardProject>(false);
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_SHEET);
    auto description = std::make_shared<TechnicalDescriptionSheet>();
    for (int i = 0; i < state.range(0); ++i) {
        auto composition = box(QStringLiteral("box %1").arg(i));
        project->addComposition(composition, false);
        auto entry = std::make_shared<DescriptionItem>();
        // The path is built after the composition has joined the project, so it describes the
        // composition in its place there.
        entry->paths << composition->buildInternalPath();
        description->addItem(entry);
    }
    QTreeWidget tree;
    auto* item = new QTreeWidgetItem(&tree, ProjectTreeItem::SHEET_COMPONENT);
    // A QVariant remembers the exact type it was given, so the description is cast to the base
    // pointer first; stored as a pointer to the derived class, it would not be found by a reader
    // asking for a SheetComponent pointer.
    item->setData(0, ProjectTreeItem::SHEET_COMPONENT,
                  QVariant::fromValue(std::static_pointer_cast<SheetComponent>(description)));
    for (auto _ : state)
        Clipboard::copy({item}, &designer);
    Clipboard::clear();
    // The selection is a single tree item whatever the argument is; the count is that of the
    // description's entries, so one copy with the argument 2000 counts as 2,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyDescriptionIdentities)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Message_Printer is the base class of the Open CASCADE printers and the removal covers
    // derived types, so the kernel's default messenger has nothing left to write among the
    // benchmark results. It has to come before the run.
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_Printer));
    return runOffscreenBenchmarks(argc, argv);
}
