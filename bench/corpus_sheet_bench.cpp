// Sheets with many components: the sheet's linear scans against the same work on a plain QList, and
// pages added to a sheet whose components are all cloned on every page.
//
// 1. 20 A3 pages, 1,000 components (50 a page), shown in a scene: insertion of all of them, moveFront
//    of 500, getComponentsFromPageNo of every page and removePage of a middle page; the plain-list
//    variants do the same bookkeeping on a QList of (centre y, depth) records.
// 2. addNewPage 50 times on a sheet of 200 components, each cloned on every page (connectClone costs
//    the product of both families): the time per page at 10, 25 and 50 pages and the heap the clone
//    sets hold. The benchmark's time is the processor time of the adding thread per page, so that the
//    growth lines at the end give the ratio per page between the sizes, and a machine busy with other
//    work stretches it less than the wall clock.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_sheet_bench
//   build-bench/bin/corpus_sheet_bench
#include "bench/benchsheetmain.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <time.h>

namespace {

constexpr int PAGES = 20;
constexpr int COMPONENTS = 1000;
constexpr double STEP = 420.0 * 3.7792895 * 1.05; // A3 portrait page and its gap

/// A 30 x 40 rectangle.
class Box : public SheetComponent
{
public:
    Box() : SheetComponent(SCT_FIGURE_SHEET_TYPE) {}
    Box(const Box& other) = default;
    SheetComponentPtr clone() override { return std::make_shared<Box>(*this); }
    void addToScene(QGraphicsScene* target) override
    {
        SheetComponent::addToScene(target);
        if (!scene)
            return;
        auto* item = new QGraphicsRectItem(0, 0, 30, 40);
        setOwnedGraphicsItem(item);
        item->setPos(position.toPointF());
    }
    void setDepth(float value) override
    {
        SheetComponent::setDepth(value);
        if (graphicsItem)
            graphicsItem->setZValue(value);
    }
};

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

qint64 heapInUseKiB()
{
    return qint64(mallinfo2().uordblks) / 1024;
}

/// Place of component i: 50 on each page, in rows.
QPointF placeOf(int i)
{
    const int page = i % PAGES;
    const int slot = i / PAGES;
    return QPointF(40.0 * (slot % 20), page * STEP + 60.0 * (slot / 20) + 10.0);
}

struct ShownSheet
{
    QGraphicsScene scene;
    std::unique_ptr<Sheet> sheet;

    explicit ShownSheet(bool filled)
    {
        sheet = std::make_unique<Sheet>(PaperSheet::A3);
        sheet->setScene(&scene);
        for (int p = 1; p < PAGES; ++p)
            sheet->addNewPage(false);
        if (filled)
            fill();
    }
    ~ShownSheet() { sheet.reset(); }

    void fill()
    {
        for (int i = 0; i < COMPONENTS; ++i) {
            auto box = std::make_shared<Box>();
            const QPointF at = placeOf(i);
            box->setPosition(float(at.x()), float(at.y()));
            sheet->addComponent(box);
        }
    }
};

/// What the plain list keeps of a component.
struct Record
{
    double y;
    float depth;
};

void sheetInsertion(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownSheet>(false);
        state.ResumeTiming();
        shown->fill();
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * COMPONENTS);
}

void listInsertion(benchmark::State& state)
{
    for (auto _ : state) {
        QList<Record> list;
        float maxDepth = 0.0f;
        for (int i = 0; i < COMPONENTS; ++i) {
            maxDepth += 0.01f;
            list.append({placeOf(i).y() + 20.0, maxDepth});
        }
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * COMPONENTS);
}

void sheetMoveFront(benchmark::State& state)
{
    ShownSheet shown(true);
    const QList<SheetComponentPtr> all = *shown.sheet->getComponents();
    for (auto _ : state) {
        QList<SheetComponentPtr> chosen;
        for (int i = 0; i < COMPONENTS; i += 2)
            chosen.append(all[i]);
        shown.sheet->moveFront(chosen);
    }
    state.SetItemsProcessed(state.iterations() * COMPONENTS / 2);
}

void listMoveFront(benchmark::State& state)
{
    QList<Record> list;
    for (int i = 0; i < COMPONENTS; ++i)
        list.append({placeOf(i).y() + 20.0, 0.01f * i});
    float maxDepth = 10.0f;
    for (auto _ : state) {
        QList<Record*> chosen;
        for (int i = 0; i < COMPONENTS; i += 2)
            chosen.append(&list[i]);
        std::sort(chosen.begin(), chosen.end(), [](Record* a, Record* b) { return a->depth < b->depth; });
        for (Record* r : chosen)
            r->depth = (maxDepth += 0.01f);
    }
    state.SetItemsProcessed(state.iterations() * COMPONENTS / 2);
}

void sheetComponentsOfEveryPage(benchmark::State& state)
{
    ShownSheet shown(true);
    for (auto _ : state)
        for (int p = 1; p <= PAGES; ++p)
            benchmark::DoNotOptimize(shown.sheet->getComponentsFromPageNo(p));
    state.SetItemsProcessed(state.iterations() * PAGES);
}

void listComponentsOfEveryPage(benchmark::State& state)
{
    QList<Record> list;
    for (int i = 0; i < COMPONENTS; ++i)
        list.append({placeOf(i).y() + 20.0, 0.0f});
    const double height = 420.0 * 3.7792895;
    for (auto _ : state)
        for (int p = 0; p < PAGES; ++p) {
            QList<const Record*> found;
            for (const Record& r : list)
                if (r.y > p * STEP && r.y < p * STEP + height)
                    found.append(&r);
            benchmark::DoNotOptimize(found);
        }
    state.SetItemsProcessed(state.iterations() * PAGES);
}

void sheetRemovePage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownSheet>(true);
        state.ResumeTiming();
        shown->sheet->removePage(PAGES / 2);
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}

void listRemovePage(benchmark::State& state)
{
    QList<Record> source;
    for (int i = 0; i < COMPONENTS; ++i)
        source.append({placeOf(i).y() + 20.0, 0.0f});
    const double height = 420.0 * 3.7792895;
    const double gap = 0.05 * height;
    for (auto _ : state) {
        state.PauseTiming();
        QList<Record> list = source;
        list.detach();
        state.ResumeTiming();
        const double top = (PAGES / 2) * STEP;
        const double bottom = top + height;
        for (int i = list.size() - 1; i >= 0; --i) {
            if (top - gap < list[i].y && list[i].y < bottom + gap)
                list.removeAt(i);
            else if (list[i].y > bottom + gap)
                list[i].y -= height + gap;
        }
        benchmark::DoNotOptimize(list);
    }
}

/// addNewPage until the sheet has range(0) pages, 200 components cloned on every page; the time is that
/// of one page.
void addPagesWithClones(benchmark::State& state)
{
    const int pages = int(state.range(0));
    double heldKiB = 0.0;
    double setEntries = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        QGraphicsScene scene;
        auto sheet = std::make_unique<Sheet>(PaperSheet::A3);
        sheet->setScene(&scene);
        for (int i = 0; i < 200; ++i) {
            auto box = std::make_shared<Box>();
            box->setPosition(float(40 * (i % 20)), float(60 * (i / 20) + 10));
            box->setCloned(true);
            sheet->addComponent(box);
        }
        const qint64 before = heapInUseKiB();
        state.ResumeTiming();
        const double start = threadSeconds();
        for (int p = 1; p < pages; ++p)
            sheet->addNewPage(false);
        state.SetIterationTime((threadSeconds() - start) / double(pages - 1));
        state.PauseTiming();
        // The clone sets alone: the sheet's components minus what the same components hold without them.
        const qint64 withSets = heapInUseKiB();
        double entries = 0.0;
        for (const SheetComponentPtr& c : *sheet->getComponents())
            c->forEachConnectedClone([&](const SheetComponentPtr&) { entries += 1.0; });
        for (const SheetComponentPtr& c : *sheet->getComponents())
            c->clearConnectedComponents();
        heldKiB += double(withSets - heapInUseKiB());
        setEntries += entries;
        (void)before;
        sheet.reset();
        state.ResumeTiming();
    }
    state.counters["clone_sets_KiB"] = heldKiB / double(state.iterations());
    state.counters["set_entries"] = setEntries / double(state.iterations());
}

} // namespace

BENCHMARK(sheetInsertion)->Unit(benchmark::kMillisecond);
BENCHMARK(listInsertion)->Unit(benchmark::kMicrosecond);
BENCHMARK(sheetMoveFront)->Unit(benchmark::kMicrosecond);
BENCHMARK(listMoveFront)->Unit(benchmark::kMicrosecond);
BENCHMARK(sheetComponentsOfEveryPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(listComponentsOfEveryPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(sheetRemovePage)->Unit(benchmark::kMillisecond);
BENCHMARK(listRemovePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(addPagesWithClones)->Arg(10)->Arg(25)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
