// Status-bar and library-tree widgets: pop-up decisions per mouse move, the message history, display texts,
// natural sorting, cloning and grouping of library trees, and the path after a removal. Run by hand
// (settings go to a temporary folder):
//   cmake --build build --target gadgets_status_bench && build/bin/gadgets_status_bench
#include "bench/benchwidgetmain.h"
#include "bench/stallprobe.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "gui/widgets/information/information.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/qtoverload/toolbox.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

namespace {

// Reads the VmRSS row and returns its number, or 0 when the file cannot be opened or has no such
// row. The value covers the whole process, so callers compare two readings.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Adds count top-level items, which the tree owns; the flag chooses between the library item class
// and the plain Qt one, with the same texts and data for both.
void fillLibrary(QTreeWidget* tree, int count, bool library)
{
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = library ? new LibraryTreeWidgetItem(tree, librarytree::COMPOSITION_FILE)
                                        : new QTreeWidgetItem(tree, librarytree::COMPOSITION_FILE);
        // 7919 is prime and divides neither 5000 nor 20000, so each number from 0 to count - 1
        // appears once but out of order. With 20000 items the sequence starts 0, 7919, 15838,
        // 3757, which gives the sort real work.
        item->setText(0, QStringLiteral("Item %1").arg((i * 7919) % count));
        // The same constant serves as the item type above and as the data role for the path here.
        item->setData(0, librarytree::COMPOSITION_FILE, QStringLiteral("/lib/%1.ycf").arg(i));
    }
}

// The pop-up decision reads only the stored size hint: the cost per move does not grow with the tree.
void BM_PopUpDecisionPerMove(benchmark::State& state)
{
    TreeWidgetOnLabel tree;
    tree.resize(300, 400);
    for (int i = 0; i < state.range(0); ++i) {
        auto* item = new LibraryTreeWidgetItem(&tree, 0);
        item->setText(0, QStringLiteral("Entry %1").arg(i));
        TreeWidgetOnLabel::setItemParameter(item, QSize(16, 16));
    }
    tree.show();
    const int moves = 10000;
    for (auto _ : state) {
        for (int m = 0; m < moves; ++m) {
            // The steps of 13 wrap at 380, so y runs over every value from 5 to 384, inside the
            // 400-pixel widget, and consecutive moves land at different heights.
            const QPoint pos(30, 5 + (m * 13) % 380);
            QMouseEvent event(QEvent::MouseMove, pos, tree.viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, which allows an event on the
            // stack and puts the handling inside the timed loop.
            QApplication::sendEvent(tree.viewport(), &event);
        }
    }
    state.SetItemsProcessed(state.iterations() * moves);
}
BENCHMARK(BM_PopUpDecisionPerMove)->Arg(20)->Arg(20000)->Unit(benchmark::kMillisecond);

/// A shown, active main window with the status dock and the message centre on it.
struct ShownCentre
{
    // The dock is initialised and placed in the window before the message centre is built on it.
    // Events are processed last, so that showing the window is over before a benchmark starts its
    // measurement.
    ShownCentre()
    {
        auto* dock = new StatusDockWidget(QStringLiteral("Information"), window.get());
        dock->init();
        window->addDockWidget(Qt::BottomDockWidgetArea, dock);
        tip = new StatusTip(dock, window.get());
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }

    // Being a member with an initialiser, the window exists before the constructor body uses it.
    // The dock is its child and is deleted with it.
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    StatusTip* tip = nullptr;
};

void BM_TenThousandMessages(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto centre = std::make_unique<ShownCentre>();
        StatusTip* tip = centre->tip;
        // Taken once the window is up, so the growth reported below leaves out the window itself.
        const long before = residentKiB();
        benchsupport::StallProbe probe;
        probe.start();
        state.ResumeTiming();
        // With the pop-up (the setting's default): each message flashes in it.
        for (int i = 0; i < state.range(0); ++i)
            tip->showMessageInfo(QStringLiteral("Message %1").arg(i), QStringLiteral("detail"));
        QApplication::processEvents();
        tip->getTipFrame()->showAll();
        // Revealing goes on after showAll() returns, so the wait keeps the time running until the
        // pop-up has finished.
        benchsupport::waitUntil([tip] { return !tip->getTipFrame()->isRevealing(); });
        QApplication::processEvents();
        state.PauseTiming();
        state.counters["ui_pause_ms"] = probe.stop();
        // Scaled to 1000 messages so that both arguments compare directly: a growth of 5000 KiB
        // over 10,000 messages gives 500.
        state.counters["KiB_per_1000_messages"] = double(residentKiB() - before) * 1000.0 / double(state.range(0));
        state.counters["rows"] = tip->getTipFrame()->messageCount();
        // The counters need the live message centre, so it is released only after they are read,
        // and with the timer paused.
        centre.reset();
        state.ResumeTiming();
    }
}
// A single iteration, since later ones could reuse memory freed by earlier ones and show too
// little growth.
BENCHMARK(BM_TenThousandMessages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same messages arriving one per event-loop turn, as from the other threads through the user
// messages' queued signals: the time until the last one is in the pop-up, and the longest pause between.
void BM_TenThousandQueuedMessages(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto centre = std::make_unique<ShownCentre>();
        StatusTip* tip = centre->tip;
        int delivered = 0;
        // The connection has no context object and lasts as long as tip, so the counter it refers
        // to must stay in scope while messages can still arrive.
        QObject::connect(tip, &StatusTip::signalMessageAdded, [&delivered] { ++delivered; });
        benchsupport::StallProbe probe;
        probe.start();
        state.ResumeTiming();
        const int count = int(state.range(0));
        // The calls are only queued here and run later, when the event loop turns. That is why i
        // is captured by value: by then the loop has moved on.
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(
                tip, [tip, i] { tip->showMessageInfo(QStringLiteral("Message %1").arg(i), QStringLiteral("detail")); },
                Qt::QueuedConnection);
        // The test for equality relies on one signalMessageAdded for each message.
        benchsupport::waitUntil([&] { return delivered == count; });
        QApplication::processEvents();
        state.PauseTiming();
        state.counters["ui_pause_ms"] = probe.stop();
        state.counters["rows"] = tip->getTipFrame()->messageCount();
        centre.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenThousandQueuedMessages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GetInfoCompositionsAndClones(benchmark::State& state)
{
    std::vector<std::shared_ptr<Composition>> compositions;
    std::vector<std::shared_ptr<SheetComponent>> components;
    for (int i = 0; i < 10000; ++i) {
        compositions.push_back(std::make_shared<Composition>());
        // Half of the 20,000 objects are plain compositions and half are tables marked as clones,
        // so both kinds weigh equally in the figure.
        auto table = std::make_shared<TableSheet>();
        table->setCloned(true);
        components.push_back(table);
    }
    for (auto _ : state) {
        QString text;
        QIcon icon;
        for (const auto& c : compositions)
            getInfo(c, text, icon);
        for (const auto& c : components)
            getInfo(c, text, icon);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_GetInfoCompositionsAndClones)->Unit(benchmark::kMillisecond);

void BM_SortTwentyThousand(benchmark::State& state)
{
    const bool library = state.range(0) != 0;
    for (auto _ : state) {
        // Each pass needs a new unsorted tree, since the previous one is already in order; filling
        // it stays outside the time.
        state.PauseTiming();
        QTreeWidget tree;
        fillLibrary(&tree, 20000, library);
        state.ResumeTiming();
        // The plain item compares texts character by character and puts "Item 10" before "Item 2";
        // natural order puts 2 first. The two runs show what that comparison costs.
        tree.sortItems(0, Qt::AscendingOrder);
    }
    state.SetLabel(library ? "natural order" : "plain QTreeWidgetItem");
}
BENCHMARK(BM_SortTwentyThousand)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_CloneTwentyThousand(benchmark::State& state)
{
    const bool library = state.range(0) != 0;
    QTreeWidget tree;
    QTreeWidgetItem* root = library ? new LibraryTreeWidgetItem(&tree, 0) : new QTreeWidgetItem(&tree, 0);
    // The items hang under one root, so a single clone() call covers the whole subtree.
    for (int i = 0; i < 20000; ++i) {
        QTreeWidgetItem* item = library ? new LibraryTreeWidgetItem(root, librarytree::COMPOSITION_FILE)
                                        : new QTreeWidgetItem(root, librarytree::COMPOSITION_FILE);
        item->setText(0, QStringLiteral("Item %1").arg(i));
        item->setData(0, librarytree::COMPOSITION_FILE, QStringLiteral("/lib/%1.ycf").arg(i));
    }
    for (auto _ : state) {
        // The copy belongs to no tree, so the pointer must own it. Deleting it with its children
        // is part of each pass for both item classes, which keeps them comparable.
        std::unique_ptr<QTreeWidgetItem> copy(root->clone());
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetLabel(library ? "cloneItem" : "plain QTreeWidgetItem::clone");
}
BENCHMARK(BM_CloneTwentyThousand)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_GroupAllTabsTwentyThousand(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ToolBox box;
        // Four pages of 5000 items make the 20,000. Each page is filled with the same count, so
        // the same item texts occur on all four.
        for (int p = 0; p < 4; ++p) {
            auto* page = new QTreeWidget();
            fillLibrary(page, 5000, true);
            box.addItem(page, QStringLiteral("Library %1").arg(p), p);
        }
        auto* grouped = new TreeWidgetOnLabel();
        state.ResumeTiming();
        box.groupAllTabs(grouped, QStringLiteral("All"));
    }
}
BENCHMARK(BM_GroupAllTabsTwentyThousand)->Unit(benchmark::kMillisecond);

void BM_NextItemPath(benchmark::State& state)
{
    TreeWidget tree;
    auto* top = new QTreeWidgetItem(&tree);
    for (int i = 0; i < 5000; ++i)
        new QTreeWidgetItem(top);
    QList<QTreeWidgetItem*> removed;
    // Takes children 2000 to 2999 of 5000, a closed block with remaining siblings on both sides,
    // so a search for the next item has to get past up to 1000 listed ones. This loop only
    // collects pointers; the items stay in the tree.
    for (int i = 0; i < 1000; ++i)
        removed << top->child(2000 + i);
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.getNextItemPath(removed));
}
BENCHMARK(BM_NextItemPath)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
