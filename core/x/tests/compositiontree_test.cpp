// The composition tree: items per visible type, the level and two-state tick rules driven by keyboard
// ticks and header clicks, the filter, path selection and random click walks.

#include "tablestestsupport.h"
#include "viewtestsupport.h"

#include "core/x/designer/component/checkedheaderview.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/designer/lineedit.h"
#include "system/exceptions/baseexception.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <random>

using namespace tabletest;
using namespace viewtest;

namespace {

// Searches depth first and tests each child before its descendants. The root itself is not
// compared, so the invisible root can be passed in. The first match in tree order wins, so a test
// needs unique names to reach a given item. The result is null when no item below the root has the
// name.
QTreeWidgetItem* findItem(QTreeWidgetItem* root, const QString& name)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* child = root->child(i);
        if (child->text(0) == name)
            return child;
        if (QTreeWidgetItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Appends every descendant in tree order, a parent before its children. For A(B(D, E), C) the list
// reads A, B, D, E, C, which is why the expected name lists below put C after D and E. The list is
// not cleared first, so a caller that reuses one has to clear it.
void collect(QTreeWidgetItem* root, QList<QTreeWidgetItem*>& all)
{
    for (int i = 0; i < root->childCount(); ++i) {
        all.append(root->child(i));
        collect(root->child(i), all);
    }
}

// Drives the widget as a user would, with Space on the current item and clicks on the header, then
// reads the result back from the items, the saved selection and the signal spy. The project is
// filled here but not bound, so a test can add compositions to it before it calls setProject with
// the visible type it needs.
class CompositionTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        proj = project();
        // A(B(D, E), C)
        A = comp(QStringLiteral("A"));
        B = addChild(A, comp(QStringLiteral("B")));
        D = addChild(B, comp(QStringLiteral("D")));
        E = addChild(B, comp(QStringLiteral("E")));
        C = addChild(A, comp(QStringLiteral("C")));
        proj->addComposition(A, false);
        tree = std::make_unique<CTreeWidgetCompositions>();
        tree->resize(400, 400);
        tree->show();
        // Key and mouse events are sent to a window that is really on screen. When this assertion
        // fails in SetUp, GoogleTest skips the test body, so no test runs against an unexposed
        // tree.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
        // The spy counts from here on, so its count includes any report raised by a later
        // setProject or selectAllComposition as well as those from ticks.
        changes = std::make_unique<QSignalSpy>(tree.get(), &CTreeWidgetCompositions::sigCompositionSelectionChange);
    }

    QTreeWidget* view() { return tree->getTreeWidget(); }
    // Looks the item up again on each call, so no test has to keep an item pointer across a
    // rebuild of the tree. Hidden items are found too, which the filter test relies on.
    QTreeWidgetItem* item(const QString& name) { return findItem(view()->invisibleRootItem(), name); }
    // A name without an item reads as not ticked, so a false result alone does not prove that the
    // item exists. A partially checked item does not count as ticked either.
    bool ticked(const QString& name)
    {
        QTreeWidgetItem* i = item(name);
        return i && i->checkState(0) == Qt::Checked;
    }
    /// The names of the ticked items, in tree order.
    QStringList tickedNames()
    {
        QList<QTreeWidgetItem*> all;
        collect(view()->invisibleRootItem(), all);
        QStringList names;
        for (QTreeWidgetItem* i : all)
            if (i->checkState(0) == Qt::Checked)
                names << i->text(0);
        return names;
    }
    /// A user's tick or untick: the item made current, then Space.
    void toggle(QTreeWidgetItem* i)
    {
        // A fatal assertion returns from this function only, which therefore has to be void. The
        // calling test carries on after the failure is recorded.
        ASSERT_NE(i, nullptr);
        // Space acts on the current item of the view, so the item must be made current before the
        // key is sent. Without this step the key would go to whichever item was current before.
        view()->setCurrentItem(i);
        QTest::keyClick(view(), Qt::Key_Space);
    }
    // An unknown name gives a null item, which the assertion in the other overload reports.
    void toggle(const QString& name) { toggle(item(name)); }
    void clickHeader()
    {
        CheckedHeaderView* header = tree->getHeader();
        // A header view is a scroll area and takes its mouse input through the viewport, so the
        // click is sent there and not to the header itself. The point lies near the left edge,
        // halfway down.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    }

    std::shared_ptr<SwitchboardProject> proj;
    CompositionPtr A, B, C, D, E;
    std::unique_ptr<CTreeWidgetCompositions> tree;
    // Declared after the tree and so destroyed before it, because members are destroyed in reverse
    // order.
    std::unique_ptr<QSignalSpy> changes;
};

// Under VisibleLevels a ticked item stands for its whole subtree. Ticking something below it
// therefore replaces that one tick by several which together still cover the same leaves.
TEST_F(CompositionTree, LevelsTickingAChildOfATickedAssemblyMovesTheTickDown)
{
    tree->setProject(proj, CTreeWidgetCompositions::VisibleLevels);
    tree->selectAllComposition();
    // A alone is ticked because it already covers B, C, D and E.
    EXPECT_EQ(tickedNames(), QStringList{"A"});
    EXPECT_EQ(tree->getHeader()->getCheckState(), Qt::Checked);
    EXPECT_TRUE(tree->getHeader()->isThreeState());

    // The tick leaves A and goes to D. E and C take ticks as well, since they would otherwise no
    // longer be covered; B stays unticked because D and E below it now carry the ticks.
    toggle(QStringLiteral("D"));
    EXPECT_EQ(tickedNames(), (QStringList{"D", "E", "C"}));
    // A tick is reported from the event loop, once.
    EXPECT_EQ(changes->count(), 0);
    // The wait ends at the first report. Running the event loop once more lets a second queued
    // report arrive, so the count of one shows that the four changed items (A off; D, E and C on)
    // are reported together.
    ASSERT_TRUE(changes->wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes->count(), 1);
    EXPECT_EQ(names(tree->getSelectedCompositions()), (QStringList{"D", "E", "C"}));
    EXPECT_EQ(tree->getSelectionMode(), int(CTreeWidgetCompositions::SelectCustom));
    // The header reads unchecked although items are ticked, because a hand-made selection matches
    // none of the header's own modes.
    EXPECT_EQ(tree->getHeader()->getCheckState(), Qt::Unchecked);
    // The saved selection follows the items, so a rebuild shows the same ticks.
    tree->updateCompositions(true);
    EXPECT_EQ(tickedNames(), (QStringList{"D", "E", "C"}));

    // Unticking a ticked leaf leaves it ticked.
    toggle(QStringLiteral("C"));
    EXPECT_TRUE(ticked(QStringLiteral("C")));
    EXPECT_EQ(tickedNames(), (QStringList{"D", "E", "C"}));

    // Ticking A again takes the ticks below it away.
    toggle(QStringLiteral("A"));
    // A was unticked at this point, so Space ticks it, and the ticks of D, E and C go because A
    // covers all three.
    EXPECT_EQ(tickedNames(), QStringList{"A"});

    // Unticking A ticks its children.
    toggle(QStringLiteral("A"));
    // The tick moves down by one level only. B covers D and E, so those two stay unticked.
    EXPECT_EQ(tickedNames(), (QStringList{"B", "C"}));
}

// The three-state header runs through unchecked, partially checked and checked in that order.
// selectAllComposition leaves it checked, so the first click here clears the selection.
TEST_F(CompositionTree, LevelsPartialHeaderTicksExactlyTheLeaves)
{
    tree->setProject(proj, CTreeWidgetCompositions::VisibleLevels);
    tree->selectAllComposition();
    clickHeader(); // checked -> unchecked: nothing
    EXPECT_TRUE(tickedNames().isEmpty());
    clickHeader(); // -> partially checked: the leaves
    EXPECT_EQ(tree->getHeader()->getCheckState(), Qt::PartiallyChecked);
    EXPECT_EQ(tickedNames(), (QStringList{"D", "E", "C"}));
    clickHeader(); // -> checked: the top level
    EXPECT_EQ(tickedNames(), QStringList{"A"});
    // Three clicks have given three reports, read here without waiting for the event loop, unlike
    // the report of an item tick. Binding the project and selecting everything have added none to
    // the count.
    EXPECT_EQ(changes->count(), 3);

    // From nothing ticked (mode none), a tick first ticks the top level, then moves down as usual.
    clickHeader();
    EXPECT_TRUE(tickedNames().isEmpty());
    EXPECT_EQ(tree->getSelectionMode(), int(CTreeWidgetCompositions::SelectNone));
    // Nothing is ticked before this step, yet E and C end up ticked too. A is ticked first, and
    // its tick is then split exactly as in the test above.
    toggle(QStringLiteral("D"));
    EXPECT_EQ(tickedNames(), (QStringList{"D", "E", "C"}));
    // These two ask the saved selection and not the items, so they show that the split has reached
    // it: A is out and C is in.
    EXPECT_FALSE(tree->isSavedSelected(A));
    EXPECT_TRUE(tree->isSavedSelected(C));
}

// Under VisibleCompact an item is either ticked or not, and a parent is ticked exactly when all
// its children are. A tick on a parent is passed on to everything below it, and a change in a
// child is passed up to its ancestors.
TEST_F(CompositionTree, TwoStateParentsFollowTheirChildren)
{
    // P(X, Y, Z) beside A's tree.
    CompositionPtr P = comp(QStringLiteral("P"));
    for (const char* n : {"X", "Y", "Z"})
        addChild(P, comp(QString::fromLatin1(n)));
    proj->addComposition(P, false);
    tree->setProject(proj, CTreeWidgetCompositions::VisibleCompact);
    tree->selectAllComposition();
    EXPECT_FALSE(tree->getHeader()->isThreeState());
    // Parents and children are ticked together here, whereas under VisibleLevels only the top item
    // would be.
    EXPECT_TRUE(ticked("P") && ticked("X") && ticked("Y") && ticked("Z"));

    // Unticking Y leaves P with two of three children ticked, so P loses its tick while X and Z
    // keep theirs. Ticking Y again completes the set and P is ticked without being touched.
    toggle(QStringLiteral("Y"));
    EXPECT_FALSE(ticked("P"));
    EXPECT_TRUE(ticked("X") && ticked("Z"));
    EXPECT_FALSE(ticked("Y"));
    toggle(QStringLiteral("Y"));
    EXPECT_TRUE(ticked("P"));

    // A parent spreads downwards.
    toggle(QStringLiteral("A"));
    EXPECT_FALSE(ticked("B") || ticked("C") || ticked("D") || ticked("E"));
    toggle(QStringLiteral("D"));
    toggle(QStringLiteral("E"));
    // D and E are both ticked, which completes B. A still lacks C, so it stays unticked until C is
    // ticked, and the rule then works its way up one level further.
    EXPECT_TRUE(ticked("B"));
    EXPECT_FALSE(ticked("A"));
    toggle(QStringLiteral("C"));
    EXPECT_TRUE(ticked("A"));
}

TEST_F(CompositionTree, VisibleTypesDecideWhichCompositionsGetItems)
{
    // V: a virtual composition with two sub-compositions; H: a part of A hidden inside its assembly.
    CompositionPtr V = comp(QStringLiteral("V"));
    makeVirtual(V);
    addChild(V, comp(QStringLiteral("V1")));
    addChild(V, comp(QStringLiteral("V2")));
    proj->addComposition(V, false);
    CompositionPtr H = addChild(A, comp(QStringLiteral("H")));
    H->setInternalVisibility(false);

    struct Case
    {
        CTreeWidgetCompositions::VisibleType type;
        bool virtualItem;
        bool hiddenItem;
    };
    // The same widget is bound again for each type, so a pass also shows that the items of the
    // previous type are gone. H has an item in the third pass, for example, and must have none in
    // the fourth.
    for (const Case& c : {Case{CTreeWidgetCompositions::VisibleCompact, false, false},
                          Case{CTreeWidgetCompositions::VisibleWithVirtual, true, false},
                          Case{CTreeWidgetCompositions::VisibleWithHidden, true, true},
                          Case{CTreeWidgetCompositions::VisibleLevels, false, false}}) {
        tree->setProject(proj, c.type);
        EXPECT_EQ(item("V") != nullptr, c.virtualItem) << "type " << c.type;
        EXPECT_EQ(item("H") != nullptr, c.hiddenItem) << "type " << c.type;
        // V1 has an item under every one of these types, whether or not V has one. The assertion
        // also guards the call on the item below. QTreeWidgetItem::parent() is null for a
        // top-level item, which is how the next check tells the two places apart.
        ASSERT_NE(item("V1"), nullptr);
        // Replaced virtual compositions give their sub-compositions as top-level entries.
        EXPECT_EQ(item("V1")->parent() == nullptr, !c.virtualItem) << "type " << c.type;
    }
}

// With the two additions the tree is A(B(D(Mounting PLATE 600), E), C(Rail)). One match therefore
// keeps the chain D, B and A visible, while E and the branch of C have nothing to show.
TEST_F(CompositionTree, FilterKeepsMatchesWithTheirAncestors)
{
    addChild(D, comp(QStringLiteral("Mounting PLATE 600")));
    addChild(C, comp(QStringLiteral("Rail")));
    tree->setProject(proj, CTreeWidgetCompositions::VisibleLevels);
    LineEditClear* filter = tree->getFilterLine();
    filter->setText(QStringLiteral("pLaTe"));
    // The filter may take effect some time after the text is set, so the test waits for an item
    // that has to disappear before it checks the others. The mixed case of the text shows that
    // matching ignores case and accepts a part of the name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("Rail")->isHidden(); }, 5000));
    EXPECT_FALSE(item("Mounting PLATE 600")->isHidden());
    for (const char* kept : {"A", "B", "D"})
        EXPECT_FALSE(item(kept)->isHidden()) << kept;
    for (const char* gone : {"C", "E", "Rail"})
        EXPECT_TRUE(item(gone)->isHidden()) << gone;
    EXPECT_TRUE(filter->isFound());

    filter->setText(QStringLiteral("nothing like it"));
    // With no match even the top item is hidden, since there is no descendant left to keep it
    // visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("A")->isHidden(); }, 5000));
    EXPECT_FALSE(filter->isFound());

    filter->clear();
    // Rail was hidden by the earlier text, so its return shows that the cleared filter has been
    // applied.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item("Rail")->isHidden(); }, 5000));
    EXPECT_FALSE(item("A")->isHidden());
}

TEST_F(CompositionTree, PathsThatNameNothingAreSkippedWithOneWarning)
{
    LogRecords log;
    tree->setProject(proj, CTreeWidgetCompositions::VisibleLevels);
    CompositionPath dead1 = C->buildInternalPath();
    // Starts from a real path and replaces only its internal ids, so the path fails at that step.
    // The second dead path has an identity that the project does not hold.
    dead1.internalIds = {999};
    CompositionPath dead2;
    dead2.zokid = ZOKID(CUID(), 4242);
    // The valid path stands between the two dead ones. This shows that a failed path neither ends
    // the loop nor discards what is found after it, and that two failures still give a single
    // warning.
    tree->selectCompositionsByZokID({dead1, B->buildInternalPath(), dead2});
    EXPECT_EQ(tickedNames(), QStringList{"B"});
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie znaleziono kompozycji po CompositionPath")), 1);
    EXPECT_EQ(tree->getCompositionPathSelectedCompositions(), QList<CompositionPath>{B->buildInternalPath()});

    // Without a project only the other warning is given and the selection stays.
    CTreeWidgetCompositions loose;
    // Binds a single composition instead of a project. C is selected first, so the refused call
    // has a selection that it could have disturbed.
    loose.setComposition(A, CTreeWidgetCompositions::VisibleWithVirtual);
    loose.selectCompositions({C});
    loose.selectCompositionsByZokID({B->buildInternalPath()});
    EXPECT_EQ(names(loose.getSelectedCompositions()), QStringList{"C"});
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Brak obsługi metody dla innego obiektu niż projekt")), 1);
}

TEST_F(CompositionTree, AnUnsupportedVisibleTypeThrows)
{
    tree->setProject(proj, CTreeWidgetCompositions::VisibleLevels);
    try {
        tree->setProject(proj, CTreeWidgetCompositions::VisibleType(7));
        // Reached only when setProject returns normally. FAIL then leaves the test at once.
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Visible type is not supported"));
        // Compared as unsigned because the code has its top bit set: the two flags together make
        // 0xC0000000, which does not fit a signed 32-bit integer.
        EXPECT_EQ(unsigned(e.getCode()), 0x80000000u | 0x4000000u);
    }
    // Stored before it was checked: rebuilds of the project bound before throw too, until a valid
    // type is bound.
    EXPECT_THROW(tree->updateCompositions(false), BaseException);
    EXPECT_THROW(tree->updateCompositions(true), BaseException);
    tree->setProject(proj, CTreeWidgetCompositions::VisibleLevels);
    EXPECT_NE(item("A"), nullptr);
}

TEST_F(CompositionTree, MarkingReportsTheIdentityOfTheFirstSelectedItem)
{
    tree->setProject(proj, CTreeWidgetCompositions::VisibleLevels);
    QList<ZOKID> marked;
    // Connected after the project is bound, so that the single entry expected below comes from
    // setCurrentItem.
    QObject::connect(tree.get(), &CTreeWidgetCompositions::sigCompositionMarked, [&](ZOKID id) { marked.append(id); });
    view()->setCurrentItem(item("A"));
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked.first(), A->getZOKID());
}

// ---- random click walks

/// Builds a random tree of library compositions below parent, depth levels deep.
void grow(std::mt19937& random, const CompositionPtr& parent, int depth, int& counter)
{
    // The depth falls by one with each call, and this ends the recursion. A branch may also end
    // sooner, when no children are drawn.
    if (depth == 0)
        return;
    const int n = std::uniform_int_distribution<int>(0, 3)(random);
    for (int i = 0; i < n; ++i) {
        // The counter is shared by reference across the whole tree, so the names n1, n2 and so on
        // do not repeat and a failure message points to one item.
        CompositionPtr child = addChild(parent, comp(QStringLiteral("n%1").arg(++counter)));
        grow(random, child, depth - 1, counter);
    }
}

// Shows walkProject in place of proj, so the fixed tree of A does not appear in the walks.
class RandomWalk : public CompositionTree
{
protected:
    void build(unsigned seed)
    {
        // A seed repeats the same tree with the same standard library. The generator is fixed by
        // the standard, but the numbers that the distributions draw from it are not.
        std::mt19937 random(seed);
        walkProject = project();
        int counter = 0;
        // At least one top-level composition is drawn, so the walks have an item to pick. With
        // three levels below it a top has at most 1 + 3 + 9 + 27 = 40 items, which makes 160 for
        // four tops.
        const int tops = std::uniform_int_distribution<int>(1, 4)(random);
        for (int i = 0; i < tops; ++i) {
            CompositionPtr top = comp(QStringLiteral("t%1").arg(i));
            grow(random, top, 3, counter);
            walkProject->addComposition(top, false);
        }
    }

    std::shared_ptr<SwitchboardProject> walkProject;
};

/// How many items on the path from the root to the leaf are ticked.
int tickedOnPath(QTreeWidgetItem* leaf)
{
    int n = 0;
    // The walk upwards includes the leaf itself and ends after the top-level item, whose parent is
    // null.
    for (QTreeWidgetItem* i = leaf; i; i = i->parent())
        n += i->checkState(0) == Qt::Checked ? 1 : 0;
    return n;
}

// The rule checked after every step is that each leaf has exactly one ticked item on its path to
// the top. A count of zero would mean an uncovered leaf, and a count of two a tick both on an item
// and on one of its ancestors.
TEST_F(RandomWalk, LevelsKeepEveryLeafCoveredExactlyOnce)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        build(seed);
        tree->setProject(walkProject, CTreeWidgetCompositions::VisibleLevels);
        tree->selectAllComposition();
        // The walk has a generator of its own, so its clicks depend on the seed but not on how
        // many numbers build() has drawn.
        std::mt19937 random(seed * 7919u);
        for (int step = 0; step < 60; ++step) {
            QList<QTreeWidgetItem*> all;
            collect(view()->invisibleRootItem(), all);
            // An empty list would ask the distribution below for the range 0 to -1, which is
            // undefined.
            ASSERT_FALSE(all.isEmpty());
            toggle(all.at(std::uniform_int_distribution<int>(0, all.size() - 1)(random)));
            // Collected again so that the checks read the tree as the toggle left it, without
            // relying on earlier pointers. Without the clear, collect would append a second copy.
            all.clear();
            collect(view()->invisibleRootItem(), all);
            for (QTreeWidgetItem* i : all) {
                if (i->childCount() == 0) {
                    ASSERT_EQ(tickedOnPath(i), 1)
                        << "seed " << seed << " step " << step << " leaf " << i->text(0).toStdString();
                }
                // The saved selection agrees with the items.
                ASSERT_EQ(tree->isSavedSelected(CTreeWidgetCompositions::itemComposition(i)),
                          i->checkState(0) == Qt::Checked);
            }
        }
    }
}

TEST_F(RandomWalk, TwoStateParentsAreTickedExactlyWhenAllChildrenAre)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        build(seed);
        tree->setProject(walkProject, CTreeWidgetCompositions::VisibleCompact);
        tree->selectAllComposition();
        std::mt19937 random(seed * 104729u);
        for (int step = 0; step < 60; ++step) {
            QList<QTreeWidgetItem*> all;
            collect(view()->invisibleRootItem(), all);
            // The checks below use the list taken before this toggle, so they rely on a tick
            // changing the check states while the items themselves stay in place.
            toggle(all.at(std::uniform_int_distribution<int>(0, all.size() - 1)(random)));
            for (QTreeWidgetItem* i : all) {
                // A leaf has no children, so the rule would count it as complete and demand a tick
                // on it.
                if (i->childCount() == 0)
                    continue;
                bool allChildren = true;
                for (int c = 0; c < i->childCount(); ++c)
                    allChildren = allChildren && i->child(c)->checkState(0) == Qt::Checked;
                ASSERT_EQ(i->checkState(0) == Qt::Checked, allChildren)
                    << "seed " << seed << " step " << step << " item " << i->text(0).toStdString();
            }
        }
    }
}

} // namespace
