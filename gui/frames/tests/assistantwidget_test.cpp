// The composition assistant's pane: the fit by size, the build along the connection table (flat and
// tree lists, cycles, entries the dock does not show), restarts, routes back to trees, search and
// navigation, and the pane's end during a build.

#include "assistantlibrarysupport.h"

#include "gui/frames/compositionAssistant/assistantwidget.h"
#include "gui/frames/taskhandle.h"

#include "core/x/designer/lineedit.h"
#include "core/x/designer/waitwidget.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

using assisttest::OBUDOWY;
using assisttest::PARTS;
using assisttest::ZESTAWY;

/// The pane with its protected operations open to the tests.
class Pane : public AssistantWidget
{
public:
    using AssistantWidget::AssistantWidget;
    using AssistantWidget::sizeCompatibility;

    // Finds the build's thread object among the pane's child objects. Tests spy on its
    // QThread::started signal to count how often a build really begins, which the finished list
    // alone can't tell.
    TaskHandle<AssistantWidget>* task() const { return findChild<TaskHandle<AssistantWidget>*>(); }
};

// Every call makes a new object, so two calls with one cuid give different pointers. A test that
// selects the same composition again, or compares it with getRequested(), must keep the pointer it
// got.
CompositionPtr compositionOf(const CUID& cuid)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(QStringLiteral("selected"));
    composition->setCUID(cuid);
    return composition;
}

// ---- fit by size

std::shared_ptr<CompositionData> entryOf(int key, const QStringList& path, const ParameterList& parameters)
{
    auto entry = std::make_shared<CompositionData>();
    // The entry has no library of its own besides this identifier. The fit test passes a library
    // key here, and that is how a base counts as an enclosure, a set or a part.
    entry->setCUID(librarytest::makeCuid(key));
    entry->setname(QStringLiteral("entry"));
    entry->sethierarchy(path);
    for (const auto& parameter : parameters)
        entry->addParameter(parameter);
    return entry;
}

// The rule checked here: a candidate fits when it is strictly smaller than the base in each
// dimension that is compared. A dimension missing on either side is not compared, and some bases
// switch off the comparison in part or in full.
TEST(AssistantFit, MeasuresOnlyEnclosuresAndSetsOutsideFoundationsAndCablePockets)
{
    assisttest::Folder folder;
    folder.add(OBUDOWY, QStringLiteral("Enclosure"));
    folder.add(ZESTAWY, QStringLiteral("Set"));
    folder.add(PARTS, QStringLiteral("Part"));
    folder.write();
    const auto manager = folder.manager();
    // The fit needs no dock, so none is given. The libraries must already be written and loaded,
    // because the set of measured libraries is asserted straight after construction.
    Pane pane(manager.get(), nullptr);
    // The parts library is in the folder too but must not be in this set. The last case below
    // depends on that.
    ASSERT_EQ(pane.getSizedLibraries(), (QSet<int>{OBUDOWY, ZESTAWY}));

    // Makes a parameter whose value is the text 700 instead of a number. It is paired with
    // size(-1, ...), which leaves the numeric width out, so the label is the sole source of a
    // width.
    const auto label = [](const char* key) {
        return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, QString::fromLatin1(key),
                                        QStringLiteral("700"));
    };
    const QStringList cabinets{QStringLiteral("Szafy")};
    // One base against one candidate. The path belongs to the base alone, since the candidate is
    // built without one, and an empty parameter list means an entry with no sizes.
    struct Case
    {
        const char* name;
        int baseKey;
        QStringList basePath;
        ParameterList base;
        ParameterList candidate;
        bool fits;
    };
    // Sizes are given as width, height, depth, and -1 leaves one out. A 600 x 1800 x 250 candidate
    // goes into 800 x 2000 x 300, while a width of 800 against 800 is refused, so equality is no
    // fit. The same equal width passes when the base lies under the cable pocket path.
    const Case cases[] = {
        {"smaller in every way", OBUDOWY, cabinets, assisttest::size(800, 2000, 300), assisttest::size(600, 1800, 250),
         true},
        {"equal width", OBUDOWY, cabinets, assisttest::size(800, 2000, 300), assisttest::size(800, 1800, 250), false},
        {"deeper", OBUDOWY, cabinets, assisttest::size(800, 2000, 300), assisttest::size(600, 1800, 300), false},
        {"cable pocket base",
         OBUDOWY,
         {QStringLiteral("Szafy"), QStringLiteral("Kieszenie kablowe")},
         assisttest::size(800, 2000, 300),
         assisttest::size(800, 1800, 250),
         true},
        {"set", ZESTAWY, cabinets, assisttest::size(600, 2000, 400), assisttest::size(500, 1800, 300), true},
        {"set, equal width", ZESTAWY, cabinets, assisttest::size(600, 2000, 400), assisttest::size(600, 1800, 300),
         false},
        {"foundation base",
         ZESTAWY,
         {QStringLiteral("Fundamenty")},
         assisttest::size(600, 2000, 400),
         assisttest::size(900, 2500, 900),
         true},
        {"path element must match whole",
         ZESTAWY,
         {QStringLiteral("Fundamenty betonowe")},
         assisttest::size(600, 2000, 400),
         assisttest::size(900, 2500, 900),
         false},
        {"base without depth", OBUDOWY, cabinets, assisttest::size(800, 2000, -1), assisttest::size(600, 1800, 900),
         true},
        {"candidate without sizes", OBUDOWY, cabinets, assisttest::size(800, 2000, 300), {}, true},
        {"base without sizes", OBUDOWY, cabinets, {}, assisttest::size(900, 2500, 900), true},
        {"candidate width held as a label", OBUDOWY, cabinets, assisttest::size(800, 2000, 300),
         ParameterList{label("modelWidth")} + assisttest::size(-1, 1800, 250), true},
        {"base width held as a label, height too big", OBUDOWY, cabinets,
         ParameterList{label("modelWidth")} + assisttest::size(-1, 2000, 300), assisttest::size(900, 2100, 250), false},
        {"another library measures nothing", PARTS, cabinets, assisttest::size(100, 100, 100),
         assisttest::size(900, 2500, 900), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto base = entryOf(c.baseKey, c.basePath, c.base);
        // The candidate is a part in all the cases, so the base's library and path decide whether
        // anything is measured.
        const auto candidate = entryOf(PARTS, {}, c.candidate);
        EXPECT_EQ(pane.sizeCompatibility(base, candidate), c.fits);
    }
}

// ---- trees of routes

TEST(AssistantTreeMerge, JoinsChainsOfTheSameEntryKeepingFirstAppearance)
{
    // Makes an entry with nothing but a name. Two calls with one name give two different entries,
    // which the merge must keep apart.
    const auto entry = [](const char* name) {
        auto made = std::make_shared<CompositionData>();
        made->setname(QString::fromLatin1(name));
        return made;
    };
    const auto x = entry("X"), y = entry("Y"), z = entry("Z"), a = entry("A"), b = entry("B"), c = entry("C"),
               d = entry("D");
    // Builds a single route from its leaf upwards. For {a, b, c} it starts with c, hangs it below
    // b, then hangs that below a. The list must not be empty, as the leaf is taken before the loop
    // looks at it.
    const auto chain = [](QList<std::shared_ptr<CompositionData>> entries) {
        AssistantTree tree(entries.takeLast());
        while (!entries.isEmpty()) {
            AssistantTree parent(entries.takeLast());
            parent.children.append(tree);
            tree = parent;
        }
        return tree;
    };

    // The merged root holds the null data passed as second argument and prints as NULL. The shared
    // X appears once with both continuations below it, in the order of the chains.
    const AssistantTree xy = AssistantTree::mergeTrees({chain({x, y}), chain({x, z})}, nullptr);
    EXPECT_EQ(AssistantTree::print_tree(xy, 0), QStringLiteral("NULL\n    X\n        Y\n        Z\n"));
    ASSERT_EQ(xy.children.size(), 1);
    EXPECT_EQ(xy.children.first().data, x);

    // Joining goes on below the first level: A and B are both shared, and the routes part only at
    // C and D.
    const AssistantTree ab = AssistantTree::mergeTrees({chain({a, b, c}), chain({a, b, d})}, nullptr);
    EXPECT_EQ(AssistantTree::print_tree(ab, 0),
              QStringLiteral("NULL\n    A\n        B\n            C\n            D\n"));

    // Entries are told apart by object, not by name.
    const auto otherX = entry("X");
    // The first and third chains start with the same object and are joined although another X
    // stands between them. D therefore lands under the first X, and the second X keeps its later
    // place.
    const AssistantTree apart = AssistantTree::mergeTrees({chain({x, y}), chain({otherX, z}), chain({x, d})}, nullptr);
    EXPECT_EQ(AssistantTree::print_tree(apart, 0),
              QStringLiteral("NULL\n    X\n        Y\n        D\n    X\n        Z\n"));

    const AssistantTree single = AssistantTree::mergeTrees({chain({a, b})}, nullptr);
    EXPECT_EQ(single.children.size(), 1);
    // Merging no routes gives an empty tree, the same state as a default-constructed one. The
    // route lookup of the pane uses that state for an unknown identifier.
    EXPECT_TRUE(AssistantTree::mergeTrees({}, nullptr).isEmpty());
    EXPECT_TRUE(AssistantTree().isEmpty());
    EXPECT_TRUE(AssistantTree(a).isLeaf());
}

// ---- the pane over a library

class AssistantPane : public ::testing::Test
{
protected:
    // The table of routes is static and so outlives the pane. Without clearing it, identifiers
    // left by one test could answer lookups in the next.
    void TearDown() override { AssistantWidget::parentHierarchy.clear(); }

    /// Writes the folder, loads it and shows the pane over a dock that shows every entry.
    void open()
    {
        // The order matters: the manager loads what has been written, the dock is built over the
        // manager, and the pane over both. Entries and connections must therefore be added to the
        // folder before this call.
        folder.write();
        manager = folder.manager();
        dock = std::make_unique<assisttest::Dock>(manager.get());
        dock->showAll();
        pane = std::make_unique<Pane>(manager.get(), dock.get());
        pane->resize(300, 400);
        pane->show();
        // Showing the pane may start a build, so it is waited for here. Spies that a test creates
        // after open() then count just the builds of the test itself.
        ZOK_TRY_VERIFY(!pane->isBuilding(), 30000);
    }

    void select(const QList<CompositionPtr>& compositions, bool force = false)
    {
        // Starts a build, if one is needed, and returns when the pane is idle again. Tests that
        // look at a running build call setCurrent directly instead.
        pane->setCurrent(compositions, force);
        ZOK_TRY_VERIFY(!pane->isBuilding(), 60000);
    }
    void selectEntry(int index) { select({compositionOf(folder.cuid(index))}); }

    QTreeWidget* tree() const { return pane->findChild<QTreeWidget*>(QStringLiteral("treeWidget")); }

    QCheckBox* flatBox() const { return pane->findChild<QCheckBox*>(QStringLiteral("checkBoxFlatList")); }
    QToolButton* upButton() const { return pane->findChild<QToolButton*>(QStringLiteral("toolButtonUp")); }

    /// The items' texts, children indented by two blanks, in tree order.
    QStringList listed() const
    {
        QStringList texts;
        // The iterator goes depth first, parent before children, and also visits collapsed and
        // hidden items. The result thus shows what was built, not what is open on screen.
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            // The depth is the number of ancestors, so Module below Rail becomes "  Module" and a
            // top item has no blanks.
            int depth = 0;
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                ++depth;
            texts << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
        }
        return texts;
    }
    QList<QTreeWidgetItem*> itemsNamed(const QString& text) const
    {
        QList<QTreeWidgetItem*> found;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if ((*it)->text(0) == text)
                found << *it;
        return found;
    }
    // The identifier stored in the first column is the key to the pane's table of routes. An item
    // without one would give 0, the result of toInt() on an empty value.
    static int idOf(QTreeWidgetItem* item) { return item->data(0, librarytree::ASSISTANT_ID).toInt(); }

    /// Enclosure R (800 x 2000 x 300) with R -> Plate, Wide (does not fit), Rail; Plate -> Module;
    /// Rail -> Module, Terminal.
    void enclosureLibrary()
    {
        // The sizes are chosen for the fit rule. Plate and Rail are smaller than the enclosure in
        // each dimension, Wide plate fails on its width of 800 against 800, and Module and
        // Terminal have no sizes, so nothing can rule them out.
        root = folder.add(OBUDOWY, QStringLiteral("Enclosure"), {QStringLiteral("Szafy")},
                          assisttest::size(800, 2000, 300));
        plate = folder.add(PARTS, QStringLiteral("Plate"), {}, assisttest::size(600, 1800, 250));
        wide = folder.add(PARTS, QStringLiteral("Wide plate"), {}, assisttest::size(800, 1800, 250));
        rail = folder.add(PARTS, QStringLiteral("Rail"), {}, assisttest::size(500, 30, 10));
        module = folder.add(PARTS, QStringLiteral("Module"));
        terminal = folder.add(PARTS, QStringLiteral("Terminal"));
        folder.connect(root, plate);
        folder.connect(root, wide);
        folder.connect(root, rail);
        folder.connect(plate, module);
        folder.connect(rail, module);
        folder.connect(rail, terminal);
    }

    // Members are destroyed in reverse order: pane, dock, manager, folder, scope. The pane and
    // dock hold raw pointers to what is declared before them, so this order must be kept.
    zoktest::SettingsScope scope;
    assisttest::Folder folder;
    std::unique_ptr<LibraryManager> manager;
    std::unique_ptr<assisttest::Dock> dock;
    std::unique_ptr<Pane> pane;
    // Positions returned by folder.add, valid after enclosureLibrary() has run; -1 marks an entry
    // that was not added.
    int root = -1, plate = -1, wide = -1, rail = -1, module = -1, terminal = -1;
};

TEST_F(AssistantPane, FlatListShowsEachFittingEntryOnceAndItsIdentifierGivesEveryRoute)
{
    enclosureLibrary();
    open();
    ASSERT_TRUE(pane->isFlatList());
    selectEntry(root);

    EXPECT_EQ(listed(), (QStringList{"Module", "Plate", "Rail", "Terminal"})) << "sorted, the wide plate left out";
    // The set must hold just the test's own thread. A copy made on the build thread would add a
    // second member and fail here.
    EXPECT_EQ(dock->copyThreads, QSet<QThread*>{QThread::currentThread()}) << "the dock's items are copied here only";
    EXPECT_TRUE(tree()->isEnabled());
    EXPECT_EQ(pane->getWaitWidget()->getState(), WaitWidget::HIDDEN);
    const QList<QTreeWidgetItem*> modules = itemsNamed(QStringLiteral("Module"));
    ASSERT_EQ(modules.size(), 1);
    EXPECT_EQ(modules.first()->data(0, librarytree::ENTRY).value<std::shared_ptr<CompositionData>>()->getCUID(),
              folder.cuid(module));

    // The flat list merges both places of Module into one item, and its identifier has to lead
    // back to both routes, through Plate and through Rail.
    const AssistantTree routes = AssistantWidget::getAsisstantTreeData(idOf(modules.first()));
    // The connection table is a set: the two routes come in its order, so compare them as a set.
    ASSERT_EQ(routes.children.size(), 2);
    QStringList chains;
    for (const AssistantTree& first : routes.children) {
        ASSERT_EQ(first.children.size(), 1);
        chains << first.data->getname() + QLatin1Char('/') + first.children.first().data->getname();
    }
    chains.sort();
    EXPECT_EQ(chains, (QStringList{"Plate/Module", "Rail/Module"}));
    // The top of a merged tree is a mere holder for the routes and carries no entry, not even the
    // selected enclosure.
    EXPECT_FALSE(routes.data);

    const AssistantTree direct = AssistantWidget::getAsisstantTreeData(idOf(itemsNamed(QStringLiteral("Plate"))[0]));
    EXPECT_EQ(AssistantTree::print_tree(direct, 0), QStringLiteral("NULL\n    Plate\n"));
    // An identifier that was never given out yields an empty tree, not an error.
    EXPECT_TRUE(AssistantWidget::getAsisstantTreeData(9999).isEmpty());
}

TEST_F(AssistantPane, TreeListShowsAnEntryAtEachPlaceWithItsOwnIdentifierAndRoute)
{
    enclosureLibrary();
    open();
    selectEntry(root);
    // Changing the kind of list rebuilds the tree for the selection already held, so no new
    // setCurrent is needed, but the build must be waited for.
    flatBox()->setChecked(false);
    ZOK_TRY_VERIFY(!pane->isBuilding(), 60000);
    ASSERT_FALSE(pane->isFlatList());

    EXPECT_EQ(listed(), (QStringList{"Plate", "  Module", "Rail", "  Module", "  Terminal"}));
    const QList<QTreeWidgetItem*> modules = itemsNamed(QStringLiteral("Module"));
    ASSERT_EQ(modules.size(), 2);
    // In the tree list the two Module items stand for different routes. Sharing one identifier
    // would make them indistinguishable to whoever looks the route up.
    EXPECT_NE(idOf(modules[0]), idOf(modules[1]));
    for (QTreeWidgetItem* item : modules) {
        // One stored parent for an identifier means one route. In the flat list the same entry
        // would gather several values under its key.
        EXPECT_EQ(AssistantWidget::parentHierarchy.values(idOf(item)).size(), 1);
        EXPECT_EQ(AssistantTree::print_tree(AssistantWidget::getAsisstantTreeData(idOf(item)), 0),
                  QStringLiteral("NULL\n    %1\n        Module\n").arg(item->parent()->text(0)));
    }
    EXPECT_EQ(pane->getInsideButtonCount(), 2) << "Plate and Rail open";

    // Into Rail and back up.
    QTreeWidgetItem* railItem = itemsNamed(QStringLiteral("Rail")).first();
    // The button for going inside sits in the second column. The cast gives null if the item has
    // no such widget, which the assertion stops on before the button is used.
    auto* button = qobject_cast<QToolButton*>(tree()->itemWidget(railItem, 1));
    ASSERT_TRUE(button);
    // A search text is left in the line on purpose, to show that entering a branch clears it.
    pane->getSearchLine()->setText(QStringLiteral("Mod"));
    emit button->released();
    EXPECT_EQ(tree()->rootIndex(), static_cast<TreeWidgetOnLabel*>(tree())->getItemModelIndex(railItem));
    EXPECT_FALSE(upButton()->isHidden());
    EXPECT_TRUE(pane->getSearchLine()->text().isEmpty());
    upButton()->released();
    // An invalid root index means the view is back at the top of the whole tree, where there is
    // nothing further up and the button is hidden.
    EXPECT_FALSE(tree()->rootIndex().isValid());
    EXPECT_TRUE(upButton()->isHidden());

    // A leaf ignores the double click.
    emit tree()->itemDoubleClicked(itemsNamed(QStringLiteral("Terminal")).first(), 0);
    EXPECT_FALSE(tree()->rootIndex().isValid());
}

// The table holds A to B, B to A, B to C and C to B. From A the walk takes B, then C, and must
// stop there: A is the selection itself, and B is already on the route. Without that check it
// would never end.
TEST_F(AssistantPane, CyclesInTheConnectionTableEndTheBuild)
{
    const int a = folder.add(PARTS, QStringLiteral("A"));
    const int b = folder.add(PARTS, QStringLiteral("B"));
    const int c = folder.add(PARTS, QStringLiteral("C"));
    folder.connect(a, b);
    folder.connect(b, a);
    folder.connect(b, c);
    folder.connect(c, b);
    open();

    for (bool flat : {true, false}) {
        SCOPED_TRACE(flat);
        // The list starts out flat, so the first pass changes nothing. In the second pass the
        // click starts a rebuild, and selectEntry then waits until the pane is idle.
        flatBox()->setChecked(flat);
        selectEntry(a);
        if (flat)
            EXPECT_EQ(listed(), (QStringList{"B", "C"}));
        else
            EXPECT_EQ(listed(), (QStringList{"B", "  C"}));
    }
}

TEST_F(AssistantPane, EntriesTheDockDoesNotShowAreLeftOutWithTheirBranch)
{
    enclosureLibrary();
    // The setup of open() is repeated by hand, because open() makes the dock show all entries and
    // this test needs Plate withheld.
    folder.write();
    manager = folder.manager();
    dock = std::make_unique<assisttest::Dock>(manager.get());
    for (const auto& entry : *manager->getLibraryByLibraryKey(PARTS)->getCompositionDataList())
        if (entry->getname() != QLatin1String("Plate"))
            dock->show(entry);
    pane = std::make_unique<Pane>(manager.get(), dock.get());
    pane->show();
    ZOK_TRY_VERIFY(!pane->isBuilding(), 30000);

    selectEntry(root);
    // Module stays because Rail also leads to it. Wide plate is shown by the dock and is still
    // missing, as its size rules it out.
    EXPECT_EQ(listed(), (QStringList{"Module", "Rail", "Terminal"}));
    const int moduleId = idOf(itemsNamed(QStringLiteral("Module")).first());
    EXPECT_EQ(AssistantTree::print_tree(AssistantWidget::getAsisstantTreeData(moduleId), 0),
              QStringLiteral("NULL\n    Rail\n        Module\n"))
        << "the route through the plate is gone";

    flatBox()->setChecked(false);
    ZOK_TRY_VERIFY(!pane->isBuilding(), 60000);
    EXPECT_EQ(listed(), (QStringList{"Rail", "  Module", "  Terminal"}));
}

TEST_F(AssistantPane, NoSingleLibraryCompositionGivesAnEmptyTree)
{
    enclosureLibrary();
    open();
    // This composition gets no CUID, so no library entry can be found for it.
    auto own = std::make_shared<Composition>();
    own->setCompositionName(QStringLiteral("drawn by the user"));
    const CompositionPtr first = compositionOf(folder.cuid(root));
    const CompositionPtr second = compositionOf(folder.cuid(rail));
    struct Case
    {
        const char* name;
        QList<CompositionPtr> selection;
    };
    const Case cases[] = {{"none", {}}, {"two", {first, second}}, {"not from a library", {own}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a filled tree. Otherwise an empty list could merely be left over
        // from the case before.
        select({first});
        ASSERT_FALSE(listed().isEmpty());
        select(c.selection);
        EXPECT_TRUE(listed().isEmpty());
        EXPECT_TRUE(tree()->isEnabled());
    }
}

TEST_F(AssistantPane, SameSelectionBuildsNothingUnlessForcedOrTheListKindChanges)
{
    enclosureLibrary();
    open();
    // The spy is created after open(), so the counts below start from zero.
    QSignalSpy starts(pane->task(), &QThread::started);
    const CompositionPtr selected = compositionOf(folder.cuid(root));
    select({selected});
    ASSERT_EQ(starts.size(), 1);
    select({selected});
    EXPECT_EQ(starts.size(), 1);
    // The force flag rebuilds for the very same pointer, which the call before showed to be
    // skipped.
    select({selected}, true);
    EXPECT_EQ(starts.size(), 2);
    flatBox()->setChecked(false);
    ZOK_TRY_VERIFY(!pane->isBuilding(), 60000);
    EXPECT_EQ(starts.size(), 3);

    // Hidden, the pane only keeps the selection; shown again, it builds for it.
    pane->hide();
    // A different composition is set while the pane is hidden. No build may start now, yet the
    // later show() must build for this one and not for the enclosure selected earlier.
    const CompositionPtr other = compositionOf(folder.cuid(rail));
    pane->setCurrent({other}, false);
    EXPECT_FALSE(pane->isBuilding());
    pane->show();
    ZOK_TRY_VERIFY(!pane->isBuilding(), 60000);
    EXPECT_EQ(pane->getRequested(), other);
    EXPECT_EQ(listed(), (QStringList{"Module", "Terminal"}));
}

/// A library whose build takes long: a complete connection graph of `count` parts below the root
/// (every order of the parts is a route).
void slowLibrary(assisttest::Folder& folder, int count, int& rootIndex)
{
    // The number of routes grows faster than the factorial of count. With 8 parts there are 8 + 56
    // + 336 + 1680 + 6720 + 20160 + 40320 + 40320 = 109600 routes from the root, out of only 64
    // connections.
    rootIndex = folder.add(PARTS, QStringLiteral("Root"));
    QList<int> parts;
    for (int i = 0; i < count; ++i)
        parts << folder.add(PARTS, QStringLiteral("Part %1").arg(i));
    for (int from : parts) {
        folder.connect(rootIndex, from);
        for (int to : parts)
            if (to != from)
                folder.connect(from, to);
    }
}

TEST_F(AssistantPane, NewSelectionsDuringABuildRestartItOnceForTheNewest)
{
    int slowRoot = -1;
    slowLibrary(folder, 8, slowRoot);
    const int quick = folder.add(PARTS, QStringLiteral("Quick"));
    const int quickChild = folder.add(PARTS, QStringLiteral("Quick child"));
    const int middle = folder.add(PARTS, QStringLiteral("Middle"));
    folder.connect(quick, quickChild);
    folder.connect(middle, quickChild);
    open();
    QSignalSpy starts(pane->task(), &QThread::started);

    pane->setCurrent({compositionOf(folder.cuid(slowRoot))}, false);
    // The slow library is what makes this hold: the build must still be running while the next
    // selections arrive, or no restart would be tested.
    ASSERT_TRUE(pane->isBuilding());
    EXPECT_EQ(pane->getWaitWidget()->getState(), WaitWidget::COVER_PARENT);
    EXPECT_EQ(pane->getWaitWidget()->getInfoString(), QStringLiteral("Updating elements tree"));
    EXPECT_FALSE(tree()->isEnabled());
    // This selection is replaced before the running build ends. It must never get a build of its
    // own, which the count of two starts below proves.
    pane->setCurrent({compositionOf(folder.cuid(middle))}, false);
    const CompositionPtr newest = compositionOf(folder.cuid(quick));
    pane->setCurrent({newest}, false);
    ZOK_TRY_VERIFY(!pane->isBuilding(), 60000);

    EXPECT_EQ(starts.size(), 2) << "the slow build and one for the newest selection";
    EXPECT_EQ(pane->getRequested(), newest);
    EXPECT_EQ(listed(), QStringList{"Quick child"});
    EXPECT_EQ(pane->getWaitWidget()->getState(), WaitWidget::HIDDEN);
}

TEST_F(AssistantPane, DestroyingThePaneDuringABuildWaitsForIt)
{
    int slowRoot = -1;
    slowLibrary(folder, 8, slowRoot);
    open();
    pane->setCurrent({compositionOf(folder.cuid(slowRoot))}, false);
    // Without a running build the reset below would show nothing about waiting, so the test stops
    // here if the build is already over.
    ASSERT_TRUE(pane->isBuilding());
    pane.reset(); // must stop the build at its next candidate and wait; a dangling build fails under ASan
    SUCCEED();
}

TEST_F(AssistantPane, SearchRefinesWhileTheTextGrowsAndReexaminesWhenItShrinks)
{
    enclosureLibrary();
    open();
    selectEntry(root);
    // Asks each item for its own hidden flag. That is enough here, since the list is flat and no
    // item can be hidden through a parent.
    const auto visible = [this] {
        QStringList shown;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if (!(*it)->isHidden())
                shown << (*it)->text(0);
        return shown;
    };

    pane->slotSearch(QStringLiteral("a"));
    EXPECT_EQ(visible(), (QStringList{"Plate", "Rail", "Terminal"}));
    EXPECT_TRUE(pane->getSearchLine()->isFound());
    // Hide Terminal behind the search's back: a refinement does not look at hidden items again.
    itemsNamed(QStringLiteral("Terminal")).first()->setHidden(true);
    // The blank separates words that must all occur: Plate has both an a and a t, Rail has no t.
    // Terminal would match too, but it was hidden by hand and a longer text does not bring items
    // back.
    pane->slotSearch(QStringLiteral("a t"));
    EXPECT_EQ(visible(), (QStringList{"Plate"}));
    // The text got shorter, so all items are examined again and Terminal returns.
    pane->slotSearch(QStringLiteral("a"));
    EXPECT_EQ(visible(), (QStringList{"Plate", "Rail", "Terminal"}));
    pane->slotSearch(QStringLiteral("zzz"));
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_FALSE(pane->getSearchLine()->isFound());
    pane->slotSearch(QString());
    EXPECT_EQ(visible(), (QStringList{"Module", "Plate", "Rail", "Terminal"}));
}

TEST_F(AssistantPane, DisabledAssistantOnlyKeepsTheSelection)
{
    enclosureLibrary();
    // The setting is changed before open(), so the pane is created with the assistant already
    // switched off.
    scope.set(QStringLiteral("Designer3D.Use composition assistant"), false);
    open();
    EXPECT_FALSE(pane->isAssistantEnabled());
    QSignalSpy starts(pane->task(), &QThread::started);
    pane->setCurrent({compositionOf(folder.cuid(root))}, false);
    EXPECT_FALSE(pane->isBuilding());
    EXPECT_EQ(starts.size(), 0);
    EXPECT_TRUE(listed().isEmpty());
}

// ---- the task helper

struct Worker
{
    void work()
    {
        ranOn = QThread::currentThread();
        // An int is thrown because it is no std::exception and carries no text. The thread must
        // catch it all the same and report it as unknown.
        if (fail)
            throw 42;
    }
    void done() { finishedOn = QThread::currentThread(); }
    QThread* ranOn = nullptr;
    QThread* finishedOn = nullptr;
    bool fail = false;
};

TEST(TaskHandleTest, RunsOnItsThreadFinishesOnTheOwnersAndReportsWhatEscapes)
{
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        Worker worker;
        worker.fail = fail;
        TaskHandle<Worker> handle(&worker, &Worker::work, &Worker::done);
        EXPECT_TRUE(handle.getDescripton().isEmpty());
        QList<QByteArray> texts;
        // The direct connection runs the lambda in the thread that emits. The list is read after
        // wait() has returned, so the two threads do not use it at the same time.
        QObject::connect(
            &handle, QOverload<const char*>::of(&Task::signalException), &handle,
            [&texts](const char* text) { texts << QByteArray(text); }, Qt::DirectConnection);
        handle.start();
        ASSERT_TRUE(handle.wait(30000));
        // The task throws a reported text again on this thread, inside the event dispatch.
        try {
            // Delivers events queued for the handle, such as the call of done() on this thread.
            // One event may post another, hence several rounds, which end as soon as done() has
            // run.
            for (int round = 0; round < 8 && !worker.finishedOn; ++round)
                QCoreApplication::sendPostedEvents(&handle, 0);
        } catch (const char*) {
        }
        // After a failure nothing is asserted about done(), so the condition lets that pass go on
        // at once.
        ZOK_TRY_VERIFY(worker.finishedOn != nullptr || fail, 30000);
        EXPECT_NE(worker.ranOn, QThread::currentThread());
        if (fail)
            EXPECT_EQ(texts, QList<QByteArray>{"Unknown exception in Thread: void TaskHandle::run()"});
        else
            EXPECT_EQ(worker.finishedOn, QThread::currentThread());
    }
}

} // namespace
