// Library search on the pages, 20,000 entries of the big fixture library on one 3D page: each search
// pass of the explorer (whole phrase, words, tolerance 1, tolerance 2) with the copying of its
// matches, a whole keystroke that runs the passes until one finds something and shows the results,
// and a narrowing keystroke on the results page ("term" -> "termi"). Targets for a whole keystroke:
// at most 60 ms with the default modes (name and catalogue number), at most 30 ms by name only; a
// narrowing keystroke no slower than a tenth of those.

#include "benchwidgetmain.h"

#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/tests/librarydocksupport.h"

#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include <memory>

namespace {

constexpr int ENTRIES = 20000;

/// A page with the search modes of the bench (the explorer would give those of the search field).
class BenchPage : public LibraryPage
{
public:
    explicit BenchPage(int type)
    {
        init(nullptr);
        setType(type);
    }
    int modes = 1;

protected:
    int searchModes() const override { return modes; }
};

struct Fixture
{
    Fixture() : big(ENTRIES), page(LibraryPage::General | LibraryPage::Model3D), results(LibraryPage::Found)
    {
        const auto lib = big.manager->getLibraryByLibraryKey(docktest::ACCESSORIES_KEY);
        page.setLibrary(lib);
        for (const auto& entry : *lib->getMetaData()->getcompositionDataList())
            page.addItem(lib, entry);
        page.sortItems();
    }
    docktest::BigLibrary big;
    BenchPage page;
    BenchPage results;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

int countCopies(const QList<LibraryTreeWidgetItem*>& groups)
{
    int n = 0;
    for (auto* g : groups)
        n += g->childCount();
    return n;
}

/// args: tolerance, whole phrase, search modes. The phrase has one wrong letter ("tesminal"), so the
/// exact passes find nothing and the tolerant ones find every "Terminal".
void BM_SearchPass(benchmark::State& state)
{
    Fixture& f = fixture();
    f.page.modes = int(state.range(2));
    int found = 0;
    for (auto _ : state) {
        QList<LibraryTreeWidgetItem*> groups =
            f.page.cloneMatched(QStringLiteral("tesminal"), int(state.range(0)), state.range(1) != 0);
        state.PauseTiming();
        found = countCopies(groups);
        qDeleteAll(groups);
        // A changed tree: the next pass looks keywords and catalogue numbers up again.
        f.page.sortItems();
        state.ResumeTiming();
    }
    f.page.modes = 1;
    state.counters["matches"] = found;
}
BENCHMARK(BM_SearchPass)
    ->Args({0, 1, 1})
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({2, 0, 1})
    ->Args({0, 0, 5})
    ->Args({0, 0, 7})
    ->Unit(benchmark::kMillisecond);

/// A keystroke that is no narrowing, as the explorer runs it: clear the results, run the passes
/// until one finds something, show the groups and scroll to the first. arg: phrase index: found by
/// the first pass, found by the tolerance-1 pass, found by none (all four passes run); search modes
/// (1 name, 5 name and catalogue number, the program's default).
void BM_FullKeystroke(benchmark::State& state)
{
    static const QStringList phrases{QStringLiteral("term"), QStringLiteral("tesminal"), QStringLiteral("qqqqqqqq")};
    Fixture& f = fixture();
    const QString phrase = phrases.at(int(state.range(0)));
    f.page.modes = int(state.range(1));
    int found = 0;
    int passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.page.sortItems(); // as for a new phrase: nothing is known of the keywords and numbers yet
        state.ResumeTiming();
        f.results.clear();
        QList<LibraryTreeWidgetItem*> groups;
        passes = 0;
        for (const auto& pass : {qMakePair(0, true), qMakePair(0, false), qMakePair(1, false), qMakePair(2, false)}) {
            ++passes;
            groups = f.page.cloneMatched(phrase, pass.first, pass.second);
            if (!groups.isEmpty())
                break;
        }
        found = countCopies(groups);
        f.results.addIFoundedItems(groups);
        f.results.scrollToTopLevelItem();
    }
    f.results.clear();
    f.page.modes = 1;
    state.SetLabel(phrase.toStdString());
    state.counters["matches"] = found;
    state.counters["passes"] = passes;
}
BENCHMARK(BM_FullKeystroke)->ArgsProduct({{0, 1, 2}, {1, 5}})->Unit(benchmark::kMillisecond);

/// "term" is on show; "termi" narrows it (marks, removes) without asking the library page.
void BM_NarrowingKeystroke(benchmark::State& state)
{
    Fixture& f = fixture();
    int before = 0;
    int after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.results.clear();
        f.results.addIFoundedItems(f.page.cloneMatched(QStringLiteral("term"), 0, true));
        before = f.results.getLowLevelItems(f.results.getTreeWidget()->invisibleRootItem()).size();
        state.ResumeTiming();
        if (f.results.signMismatched(QStringLiteral("termi"), 0, true))
            f.results.removeSigned();
        state.PauseTiming();
        after = f.results.getLowLevelItems(f.results.getTreeWidget()->invisibleRootItem()).size();
        state.ResumeTiming();
    }
    f.results.clear();
    state.counters["shown"] = before;
    state.counters["left"] = after;
}
BENCHMARK(BM_NarrowingKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
