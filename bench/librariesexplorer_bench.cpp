// Search keystrokes as the library dock runs them, through LibrariesExplorer::search over the pages the
// 3D designer shows, on a library of 20,000 entries (the trees built by the frame): a keystroke that
// runs the passes, a keystroke that narrows the shown results, and the clearing of the search field.
// The last is set against what the clearing cost while an empty phrase still ran the passes: the empty
// phrase matches every title, so every entry was copied into the hidden results page.

#include "benchwidgetmain.h"

#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/tests/librarydocksupport.h"

#include "core/x/designer/lineedit.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "library/libraries/librarymanager.h"

namespace {

constexpr int ENTRIES = 20000;

/// The dock of the main window over the big library, its trees built, the 3D designer current.
struct Dock
{
    Dock() : big(ENTRIES)
    {
        widget.resize(400, 800);
        frame = new LibraryFrame2(explorer, nullptr, big.libraryManager(), &widget);
        frame->createLibraryTree();
        frame->setVisible(Designer::DESIGNER_3D);
    }

    LibraryPage* page(const char* name) const { return explorer->findChild<LibraryPage*>(QLatin1String(name)); }
    int shownResults() const
    {
        LibraryPage* found = page("found");
        return found->getLowLevelItems(found->getTreeWidget()->invisibleRootItem()).size();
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

/// A keystroke that is no narrowing. arg: found by the first pass, by the tolerance-1 pass, by none.
void BM_ExplorerKeystroke(benchmark::State& state)
{
    static const QStringList phrases{QStringLiteral("relay"), QStringLiteral("rekay"), QStringLiteral("qqqqqqqq")};
    Dock& d = dock();
    const QString phrase = phrases.at(int(state.range(0)));
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.explorer->search(QString(), false);
        state.ResumeTiming();
        d.explorer->search(phrase, false);
        state.PauseTiming();
        shown = d.shownResults();
        state.ResumeTiming();
    }
    d.explorer->search(QString(), false);
    state.SetLabel(phrase.toStdString());
    state.counters["shown"] = shown;
}
BENCHMARK(BM_ExplorerKeystroke)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

/// "re" is on show; "rel" narrows it without asking the library pages.
void BM_ExplorerNarrowingKeystroke(benchmark::State& state)
{
    Dock& d = dock();
    int before = 0;
    int after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.explorer->search(QString(), false);
        d.explorer->search(QStringLiteral("re"), false);
        before = d.shownResults();
        LibraryPage::resetCloneMatchedCallCount();
        state.ResumeTiming();
        d.explorer->search(QStringLiteral("rel"), false);
        state.PauseTiming();
        after = d.shownResults();
        if (LibraryPage::cloneMatchedCallCount() != 0)
            state.SkipWithError("the narrowing asked the pages again");
        state.ResumeTiming();
    }
    d.explorer->search(QString(), false);
    state.counters["shown"] = before;
    state.counters["left"] = after;
}
BENCHMARK(BM_ExplorerNarrowingKeystroke)->Unit(benchmark::kMillisecond);

/// Clearing the search field after "relay": the tabs come back, the results page is emptied.
void BM_ExplorerClearSearch(benchmark::State& state)
{
    Dock& d = dock();
    for (auto _ : state) {
        state.PauseTiming();
        d.explorer->search(QStringLiteral("relay"), false);
        state.ResumeTiming();
        d.explorer->search(QString(), false);
    }
    state.counters["shown"] = d.shownResults();
}
BENCHMARK(BM_ExplorerClearSearch)->Unit(benchmark::kMillisecond);

/// What the clearing added while the empty phrase still ran the passes: the first pass copies every
/// entry of the page and the copies go onto the (hidden) results page.
void BM_EmptyPhrasePass(benchmark::State& state)
{
    Dock& d = dock();
    LibraryPage* accessories = d.page("accessories");
    LibraryPage* found = d.page("found");
    int copies = 0;
    for (auto _ : state) {
        found->addIFoundedItems(accessories->cloneMatched(QString(), 0, true));
        state.PauseTiming();
        copies = d.shownResults();
        found->clear();
        state.ResumeTiming();
    }
    state.counters["copies"] = copies;
}
BENCHMARK(BM_EmptyPhrasePass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
