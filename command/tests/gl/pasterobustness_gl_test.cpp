// Paste and duplicate under conditions the user can reach but the ordinary cases do not: the clipboard
// outliving the designer or the whole project it was filled from, project-tree items that carry no
// object, one clipboard pasted many times over, and long seeded sequences of copy, cut, paste, duplicate
// and undo across two projects, each undone to the very bytes the projects started with. Real designers
// (a 3D designer in an X window, two scheme designers, a sheet designer) on each project.
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/designersfixture.h"
#include "support/fixtures.h"

#include "command/clipboard.h"
#include "command/cmd/project/duplicate.h"
#include "command/cmd/project/paste.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "system/settings/types/typeint.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

using namespace cmdtest;

namespace {

using Items = QList<QTreeWidgetItem*>;
using Code = ProjectTreeItem::Type;

/// One project of the test: its real designers known to the bench's manager and its history kept by the
/// bench's history manager, and the content every case starts from: two compositions drawn by
/// two-terminal elements on the first scheme joined by a wire, a wire to a free node, a label, a plain
/// composition and a group of two more.
struct Side
{
    // When the designers cannot be set up, this returns early with the project unfilled and no
    // history created for it; ready() then reads false, which callers must check before using
    // scheme() or the designers.
    Side(Bench& bench, ProjectPtr project) : bench(bench), project(std::move(project))
    {
        designers = std::make_unique<ProjectDesigners>(this->project);
        if (!designers->ready())
            return;
        // The bench's own project is left out here and in the destructor by the same test, so a
        // history is removed only where one was created.
        if (this->project != bench.project)
            bench.history.createProjectHistory(this->project);
        for (Designer* d : designers->container.designers)
            bench.manager.addActiveDesigner(d);
        // The content goes straight into the model and not through commands, so the history starts
        // empty and the index counts only what a test runs.
        fill();
    }

    ~Side()
    {
        // Commands still queued may use the designers, so the manager has to drain before close()
        // deletes them; the history goes last.
        waitDrained(bench.manager);
        close();
        if (project && project != bench.project)
            bench.history.removeProjectHistory(project);
    }

    bool ready() const { return designers && designers->ready(); }

    /// Takes the designers off the manager and deletes them (the sheet designer first: it knows the 3D one).
    void close()
    {
        // Tests may close a side early and let the destructor call this again. Resetting the
        // holder at the end makes the second call return here.
        if (!designers)
            return;
        // The manager holds plain pointers, so each designer is taken off it before any is
        // deleted. The project itself is untouched and stays alive through this side's own
        // pointer.
        for (Designer* d : designers->container.designers)
            bench.manager.removeActiveDesigner(d);
        designers->electric[0]->closeDesigner();
        designers->electric[1]->closeDesigner();
        designers->sheetDesigner.reset();
        designers->electric[0].reset();
        designers->electric[1].reset();
        designers->designer3D.reset();
        designers.reset();
    }

    Designer3D* designer3D() const { return designers->designer3D.get(); }
    DesignerElectric* electric(int i) const { return designers->electric[i].get(); }
    ElectricScheme& scheme(int i) const { return *designers->schemes[i]; }
    DesignerContainerWidget* container() const { return &designers->container; }
    CommandsHistory* history() const { return bench.history.getProjectHistory(project); }

    // The symbol gives the composition its scheme form, so elements placed on a scheme can name it
    // as their parent. It is already in the project when returned.
    CompositionPtr device(const QString& name, double size)
    {
        auto composition = boxComposition(name, size);
        composition->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        project->addComposition(composition, false);
        return composition;
    }

    // Only the first scheme is filled; the second stays empty, so pastes into it start from
    // nothing. In the model there are five compositions: two devices and a plain one at the top
    // level, and two inside the group.
    void fill()
    {
        const auto a = device(QStringLiteral("device A"), 10.0);
        const auto b = device(QStringLiteral("device B"), 12.0);
        ElectricScheme& s = scheme(0);
        auto first = schemetest::placeElement(s, 1, 0.0f, 0.0f);
        auto second = schemetest::placeElement(s, 2, 10.0f, 0.0f);
        // Tying the elements to the devices links the 3D and scheme sides: removing a device must
        // also remove its element, which orphans() checks for.
        first->setParentComposition(a);
        second->setParentComposition(b);
        // The wire runs from the second terminal of the first element to the first terminal of the
        // second. The first element's other terminal goes to the free node, so both of its
        // terminals are used while the second element keeps one open.
        schemetest::connect(s, first->getConnectedNodes().at(1), second->getConnectedNodes().at(0));
        auto free = std::make_shared<ElectricNode>(Vec2f(0.0f, -4.0f));
        s.addElectricNode(free);
        schemetest::connect(s, first->getConnectedNodes().at(0), free);
        s.addElectricNode(std::make_shared<ElectricNode>(Vec2f(20.0f, -4.0f))); // nothing on it
        s.addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("title"), QFont()));
        project->addComposition(boxComposition(QStringLiteral("plain"), 6.0), false);
        const auto g1 = boxComposition(QStringLiteral("grouped one"), 7.0);
        const auto g2 = boxComposition(QStringLiteral("grouped two"), 8.0);
        project->addComposition(g1, false);
        project->addComposition(g2, false);
        project->addCompositionGroup({g1, g2}, nullptr)->setName(QStringLiteral("the group"));
    }

    /// Every scheme of the project keeps its node bookkeeping.
    ::testing::AssertionResult consistent() const
    {
        // The result of the first scheme that fails is returned as it is, so its message reaches
        // the test output.
        for (const auto& s : *project->getElectricSchemes()) {
            auto result = schemetest::consistentScheme(*s);
            if (!result)
                return result;
        }
        return ::testing::AssertionSuccess();
    }

    // Held by reference and used in the destructor, so the bench must outlive the side. The
    // fixture ensures it by declaring the bench before both sides.
    Bench& bench;
    ProjectPtr project;
    std::unique_ptr<ProjectDesigners> designers;
};

// Holds two filled projects: "here" is the bench's own, whose history bench.run, undo and redo
// work on, and "there" is a second one with a separate history. Tree items made by the helpers
// belong to the tree and last until it is cleared.
class PasteRobustness : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        settings.set(QStringLiteral("General/Enable animations"), false);
        // Every paste of the long runs stays undoable (the history keeps ten steps by default).
        settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(500, 0, 500, 1)));
        Clipboard::initializeClipboard();
        // The clipboard is static and shared by all tests of the process, so whatever an earlier
        // test left in it has to go first.
        Clipboard::clear();
        here = std::make_unique<Side>(bench, bench.project);
        // A skip returns from SetUp at once, so "there" may still be null when TearDown runs;
        // resetting a null pointer is harmless.
        if (!here->ready())
            GTEST_SKIP() << here->designers->reason.toStdString();
        there = std::make_unique<Side>(bench, viewtest::makeProject());
        if (!there->ready())
            GTEST_SKIP() << there->designers->reason.toStdString();
        // Filling the projects changes them. Clearing the flags afterwards lets a test tell its
        // own changes from the setup's.
        bench.project->resetChangedFlag();
        there->project->resetChangedFlag();
    }

    void TearDown() override
    {
        // The order matters: queued commands finish first, then the clipboard and the tree items
        // let go of the model objects they refer to, and only then are the projects and their
        // designers torn down.
        waitDrained(bench.manager);
        Clipboard::clear();
        tree.clear();
        there.reset();
        here.reset();
    }

    // The object's shared pointer is stored under the role that belongs to the code, so the item
    // keeps the object alive. Nothing checks that T fits the code, and the test of mismatched
    // items relies on that.
    template <typename T> QTreeWidgetItem* item(int code, const std::shared_ptr<T>& object)
    {
        auto* treeItem = new QTreeWidgetItem(&tree, code);
        treeItem->setData(0, ProjectTreeItem::role(code), QVariant::fromValue(object));
        return treeItem;
    }
    // With no data set, reading the item's object gives an invalid variant, although its type
    // still names a kind of object.
    QTreeWidgetItem* bareItem(int code) { return new QTreeWidgetItem(&tree, code); }
    QTreeWidgetItem* projectItem() { return bareItem(Code::PROJECT); }

    /// The top-level compositions (not grouped) and the groups of the side's project.
    Items items3D(const Side& side)
    {
        Items items;
        for (const auto& composition : side.project->getCompositions(false))
            items << item(Code::COMPOSITION, composition);
        for (const auto& group : side.project->getCompositionGroups())
            items << item(Code::COMPOSITION_GROUP, group);
        return items;
    }

    /// The elements, wires, nodes and labels of a scheme of the side's project.
    Items schemeItems(const Side& side, int schemeIndex)
    {
        const ElectricScheme& s = side.scheme(schemeIndex);
        Items items;
        for (const auto& element : s.getElectricElements())
            items << item(Code::ELECTRIC_ELEMENT, element);
        for (const auto& wire : s.getElectricWires())
            items << item(Code::ELECTRIC_WIRE, wire);
        for (const auto& node : s.getElectricNodes())
            items << item(Code::ELECTRIC_NODE, node);
        for (const auto& label : s.getElectricLabels())
            items << item(Code::ELECTRIC_LABEL, label);
        return items;
    }

    /// The project's bytes and display state without the selection marks: a paste selects what it
    /// pasted and unselects the rest, which no undo is asked to give back.
    static Snapshot shot(Project& project) { return snapshotWithoutSelection(project); }

    /// The scheme elements of the side's project whose composition is no longer in it, by id.
    static QStringList orphans(const Side& side)
    {
        // The list is taken from the whole project, so an element whose composition sits in a
        // group is not reported by mistake.
        const auto compositions = side.project->getAllCompositions();
        QStringList found;
        for (const auto& s : *side.project->getElectricSchemes())
            for (const auto& element : s->getElectricElements())
                if (!compositions.contains(element->getParentComposition()))
                    found << element->getElectricComponentID();
        return found;
    }

    // Only builds the command; the caller runs it. The designer has to be one of the given side's,
    // because the container passed along is that side's.
    std::shared_ptr<cmd::Paste> paste(Designer* designer, QTreeWidgetItem* target, const Side& side)
    {
        return std::make_shared<cmd::Paste>(designer, target, side.container());
    }

    viewtest::SettingsScope settings;
    // Members are destroyed in reverse order, so the bench outlives both sides, whose destructors
    // call into it.
    Bench bench;
    QTreeWidget tree;
    std::unique_ptr<Side> here;
    std::unique_ptr<Side> there;
};

// ------------------------------------------------------------------------ a source that went away

TEST_F(PasteRobustness, aClipboardOutlivesTheDesignerItCameFromAndTheCutSourcesStay)
{
    // One row per round: "scheme" picks both the designers and the kind of selection, "cut" picks
    // how the clipboard is filled.
    struct Case
    {
        const char* name;
        bool scheme;
        bool cut;
    };
    const Case cases[] = {
        {"3D copy", false, false},
        {"3D cut", false, true},
        {"scheme copy", true, false},
        {"scheme cut", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round needs a source with live designers, since the round before closed them. In
        // the first round this replaces the side made in SetUp.
        there = std::make_unique<Side>(bench, viewtest::makeProject());
        ASSERT_TRUE(there->ready());
        Designer* source = c.scheme ? static_cast<Designer*>(there->electric(0)) : there->designer3D();
        const Items selection = c.scheme ? schemeItems(*there, 0) : items3D(*there);
        if (c.cut)
            Clipboard::cut(selection, source);
        else
            Clipboard::copy(selection, source);
        // Only the designers go away here; the source project and its objects live on in the side.
        // Any change to them by the paste would therefore show in the snapshot taken next.
        there->close();
        const Snapshot sourceBefore = shot(*there->project);
        // The clipboard was filled with a pointer to a designer that is now deleted, so it must
        // report null and not the old address.
        EXPECT_EQ(Clipboard::getCurrentDesigner(), nullptr) << "a closed designer reads as none";

        Designer* target = c.scheme ? static_cast<Designer*>(here->electric(0)) : here->designer3D();
        auto command = paste(target, projectItem(), *here);
        checkUndoRedo(bench, command, [&] { return shot(*bench.project); });
        // This matters most in the cut rounds: with the source designer closed, a cut pastes like
        // a copy and its sources stay where they were.
        EXPECT_TRUE(sameSnapshot(sourceBefore, shot(*there->project))) << "nothing is taken from the source";
        EXPECT_TRUE(here->consistent());
        // Dropping the recorded paste before the source side is destroyed keeps the history from
        // holding on to anything of that round, and the next round starts at index zero.
        bench.history.getProjectHistory(bench.project)->clearCommandList();
        there.reset();
    }
}

TEST_F(PasteRobustness, aClipboardOutlivesTheWholeProjectItCameFrom)
{
    for (const bool scheme : {false, true}) {
        SCOPED_TRACE(scheme ? "scheme" : "3D");
        there = std::make_unique<Side>(bench, viewtest::makeProject());
        ASSERT_TRUE(there->ready());
        Designer* source = scheme ? static_cast<Designer*>(there->electric(0)) : there->designer3D();
        // Both rounds cut, the harder case: the paste would normally have sources to remove, but
        // their project no longer exists.
        Clipboard::cut(scheme ? schemeItems(*there, 0) : items3D(*there), source);
        // A weak pointer watches the project without keeping it alive. If the clipboard, a history
        // or a command held a strong one, expired() would be false after the reset.
        std::weak_ptr<Project> dropped = there->project;
        there.reset();
        EXPECT_TRUE(dropped.expired()) << "the source project is gone";

        Designer* target = scheme ? static_cast<Designer*>(here->electric(0)) : here->designer3D();
        const int before = bench.project->getAllCompositions().size();
        auto command = paste(target, projectItem(), *here);
        checkUndoRedo(bench, command, [&] { return shot(*bench.project); });
        // Makes sure the paste is applied when the compositions are counted, whatever state the
        // undo and redo check ended in.
        bench.redo();
        EXPECT_GT(bench.project->getAllCompositions().size(), before) << "the pasted copies are there";
        EXPECT_TRUE(here->consistent());
        bench.history.getProjectHistory(bench.project)->clearCommandList();
    }
}

// A second paste of one cut finds the sources gone: it removes nothing, so its undo brings nothing back.
TEST_F(PasteRobustness, aCutPastedTwiceTakesItsSourcesAwayOnce)
{
    for (const bool scheme : {false, true}) {
        SCOPED_TRACE(scheme ? "scheme" : "3D");
        Designer* source = scheme ? static_cast<Designer*>(there->electric(0)) : there->designer3D();
        Designer* target = scheme ? static_cast<Designer*>(here->electric(0)) : here->designer3D();
        Clipboard::cut(scheme ? schemeItems(*there, 0) : items3D(*there), source);
        // Both snapshots are taken after the cut and before any paste, so they are the states the
        // two undos have to give back.
        const Snapshot startHere = shot(*here->project);
        const Snapshot startThere = shot(*there->project);

        // One command changes both projects but is recorded in the target's history alone, so
        // undoing here must also repair the source project.
        bench.run(paste(target, projectItem(), *here));
        const Snapshot cutThere = shot(*there->project);
        EXPECT_NE(cutThere, startThere) << "the first paste takes the sources away";
        bench.run(paste(target, projectItem(), *here));
        EXPECT_TRUE(sameSnapshot(cutThere, shot(*there->project))) << "the second finds nothing left to take";
        EXPECT_TRUE(there->consistent());
        // The second paste still adds copies to this project, so it counts as a step of its own
        // even though it takes nothing from the source.
        ASSERT_EQ(bench.projectHistory()->getCurrentIndex(), 2);

        bench.undo();
        // Were the second command to claim the sources as its own, they would return one undo too
        // early, and the first undo would then add them twice.
        EXPECT_TRUE(sameSnapshot(cutThere, shot(*there->project))) << "undoing the second brings nothing back";
        EXPECT_TRUE(there->consistent());
        bench.undo();
        EXPECT_TRUE(sameSnapshot(startThere, shot(*there->project))) << "undoing the first brings the sources back";
        EXPECT_TRUE(sameSnapshot(startHere, shot(*here->project)));
        EXPECT_TRUE(there->consistent());
        bench.projectHistory()->clearCommandList();
    }
}

// A 3D cut pasted into another project takes the cut compositions' elements off the schemes they stood on.
TEST_F(PasteRobustness, aThreeDCutPastedIntoAnotherProjectTakesTheElementsOffTheSourceSchemes)
{
    const auto device = there->project->getCompositions(false).first();
    // A precondition for the check below: had the device no element on the scheme, there would be
    // nothing to orphan and the test would pass without proving anything.
    ASSERT_TRUE(there->scheme(0).getElectricElement(device));
    Clipboard::cut({item(Code::COMPOSITION, device)}, there->designer3D());
    const Snapshot startThere = shot(*there->project);

    bench.run(paste(here->designer3D(), projectItem(), *here));
    ASSERT_TRUE(bench.projectHistory()->isUndo());
    // The local shared pointer keeps the composition alive after it leaves the project, so it can
    // still be looked up.
    EXPECT_FALSE(there->project->getAllCompositions().contains(device)) << "the cut composition left its project";
    EXPECT_TRUE(orphans(*there).isEmpty())
        << "elements left on the source schemes for compositions gone: " << orphans(*there).join(", ").toStdString();
    EXPECT_TRUE(there->consistent());

    // The command sits in this project's history, yet its undo has to return both the composition
    // and its scheme element to the other project.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(startThere, shot(*there->project)));
}

// --------------------------------------------------------------------------- items without objects

TEST_F(PasteRobustness, treeItemsWithoutTheirObjectsGiveNothingToCopyOrDuplicate)
{
    const QList<int> codes = {Code::PROJECT,           Code::COMPOSITION,      Code::MODEL,
                              Code::COMPOSITION_GROUP, Code::ELECTRIC_ELEMENT, Code::SYMBOL_FIGURE,
                              Code::ELECTRIC_BLOCK,    Code::ELECTRIC_LABEL,   Code::ELECTRIC_WIRE,
                              Code::ELECTRIC_NODE,     Code::ELECTRIC_GROUP,   Code::SHEET_COMPONENT,
                              Code::DESCRIPTION_ITEM,  Code::COMPLEX_ELEMENT};
    // The leading null stands for a missing item in a selection. The list also serves as paste
    // targets below, where the null is skipped.
    Items bare{nullptr};
    for (int code : codes)
        bare << bareItem(code);
    // Items holding an object of another kind than their code names: a wire under an element's code, a
    // composition under a wire's, a label under a composition's.
    const auto wire = here->scheme(0).getElectricWires().first();
    const auto composition = here->project->getCompositions(false).first();
    const auto label = here->scheme(0).getElectricLabels().first();
    Items wrong{item(Code::ELECTRIC_ELEMENT, wire), item(Code::ELECTRIC_WIRE, composition),
                item(Code::COMPOSITION, label), item(Code::ELECTRIC_GROUP, label)};

    const Snapshot start = shot(*bench.project);
    const QList<Designer*> designers = here->designers->container.designers;
    // Every selection is tried with every designer, both copied and cut, since each designer may
    // pick its objects from the items in its own way.
    for (const Items& selection : {bare, wrong}) {
        for (Designer* d : designers) {
            SCOPED_TRACE(int(d->getDesignerType()));
            for (const bool cut : {false, true}) {
                if (cut)
                    Clipboard::cut(selection, d);
                else
                    Clipboard::copy(selection, d);
                // The unusable items must be dropped when the clipboard is filled, so that all
                // five lists are already empty before any paste looks at them.
                EXPECT_TRUE(Clipboard::getObjects3D().isEmpty());
                EXPECT_TRUE(Clipboard::getModels().isEmpty());
                EXPECT_TRUE(Clipboard::getElectricComponents().isEmpty());
                EXPECT_TRUE(Clipboard::getFigures().isEmpty());
                EXPECT_TRUE(Clipboard::getSheetComponents().isEmpty());
                for (QTreeWidgetItem* target : bare) {
                    if (!target || target->type() == Code::ELECTRIC_ELEMENT)
                        continue; // the element target pastes into the scheme; see the next test
                    auto command = paste(d, target, *here);
                    bench.run(command);
                    // The history has been empty since SetUp and no paste may add to it, so one
                    // undoable step here means some empty paste was recorded.
                    EXPECT_FALSE(bench.projectHistory()->isUndo()) << "an empty paste is not recorded";
                }
            }
            // Duplicate takes the selection directly and not through the clipboard, so it has to
            // reject the same items by itself. It is run without the manager to read its return
            // value.
            auto duplicate = std::make_shared<cmd::Duplicate>(selection, d, here->container());
            EXPECT_EQ(duplicate->elementsToDuplicateCount(), 0);
            EXPECT_EQ(duplicate->executeNow(), cmd::NOT_EXECUTED);
        }
    }
    EXPECT_TRUE(sameSnapshot(start, shot(*bench.project)));
    // Only the three lowest bits are compared (0x7 is binary 111); SetUp cleared the flag, so a
    // set bit comes from this test.
    EXPECT_EQ(bench.project->getChangedFlag() & 0x7u, 0u) << "nothing was pasted, nothing is marked";
}

TEST_F(PasteRobustness, pastingOntoAnElementItemWithoutItsElementPastesIntoTheScheme)
{
    Clipboard::copy(schemeItems(*here, 0), here->electric(0));
    // The item's type asks for an element as the target but it holds none, so the paste has to
    // fall back to the scheme itself, still undoable.
    auto command = paste(here->electric(0), bareItem(Code::ELECTRIC_ELEMENT), *here);
    checkUndoRedo(bench, command, [&] { return shot(*bench.project); });
    EXPECT_TRUE(here->consistent());
}

// --------------------------------------------------------------------------------- many pastes

TEST_F(PasteRobustness, oneClipboardPastedFiftyTimesIsUndoneAndRedoneToTheSameBytes)
{
    constexpr int times = 50;
    for (const bool scheme : {false, true}) {
        SCOPED_TRACE(scheme ? "scheme" : "3D");
        Designer* d = scheme ? static_cast<Designer*>(here->electric(0)) : here->designer3D();
        Clipboard::copy(scheme ? schemeItems(*here, 0) : items3D(*here), d);
        const Snapshot start = shot(*bench.project);
        const int compositions = bench.project->getAllCompositions().size();
        for (int i = 0; i < times; ++i) {
            bench.run(paste(d, projectItem(), *here));
            // The index grows by one with every paste only because SetUp raised the history
            // length; with ten steps kept, the fifty undos below could not all be made.
            ASSERT_EQ(bench.projectHistory()->getCurrentIndex(), i + 1) << "paste " << i << " was not recorded";
        }
        const int added = bench.project->getAllCompositions().size() - compositions;
        EXPECT_GT(added, 0);
        // Five compositions per paste would add 250, and 250 % 50 is 0; if one paste had added a
        // composition less, 249 % 50 would leave 49.
        EXPECT_EQ(added % times, 0) << "every paste adds as many compositions as the first";
        QSet<QString> names;
        for (const auto& composition : bench.project->getCompositions(false))
            names.insert(composition->getCompositionName());
        if (!scheme) {
            // A set drops repeats, so the sizes match only when no two top-level compositions
            // share a name.
            EXPECT_EQ(names.size(), bench.project->getCompositions(false).size()) << "user copies get free names";
        }
        EXPECT_TRUE(here->consistent());
        // Taken with all fifty pastes applied; the redos must reach it exactly, so redone objects
        // have to come back with the same content as the first time.
        const Snapshot full = shot(*bench.project);

        for (int i = 0; i < times; ++i)
            bench.undo();
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        EXPECT_TRUE(sameSnapshot(start, shot(*bench.project))) << "all undone";
        for (int i = 0; i < times; ++i)
            bench.redo();
        EXPECT_TRUE(sameSnapshot(full, shot(*bench.project))) << "all redone";
        EXPECT_TRUE(here->consistent());
        // A second full undo shows that the commands can still be undone after a redo, not just
        // after their first run.
        for (int i = 0; i < times; ++i)
            bench.undo();
        EXPECT_TRUE(sameSnapshot(start, shot(*bench.project))) << "all undone again";
        bench.projectHistory()->clearCommandList();
    }
}

// ------------------------------------------------------------------------------ seeded sequences

class PasteSequences : public PasteRobustness, public ::testing::WithParamInterface<unsigned>
{
protected:
    /// A random part of the items, in a random order; at least one when there are any.
    Items someOf(Items items)
    {
        // The list came in by value, so shuffling it leaves the caller's order alone; the paste
        // step picks its target from that list.
        Items chosen;
        std::shuffle(items.begin(), items.end(), rng);
        // Gives one to four items, never more than there are: with two items the remainder is 0 or
        // 1, so one or two are chosen. The empty case is handled apart because a remainder by zero
        // is undefined.
        const int count = items.isEmpty() ? 0 : 1 + int(rng() % unsigned(std::min<int>(items.size(), 4)));
        for (int i = 0; i < count; ++i)
            chosen << items.at(i);
        return chosen;
    }
    Side& side(unsigned pick) { return pick % 2 ? *there : *here; }
    /// One of the side's 3D designer and two scheme designers, with the items it shows.
    Designer* designerOf(Side& s, unsigned pick, Items* items)
    {
        switch (pick % 3) {
        case 0:
            if (items)
                *items = items3D(s);
            return s.designer3D();
        default: {
            // Remainders 1 and 2 map to schemes 0 and 1: a pick of 5 gives 5 % 3 = 2, hence the
            // second scheme.
            const int i = int(pick % 3) - 1;
            if (items)
                *items = schemeItems(s, i);
            return s.electric(i);
        }
        }
    }

    // The single source of all random choices, so one seed fixes the whole run. Adding, removing
    // or reordering draws gives every seed a different sequence.
    std::mt19937 rng;
};

TEST_P(PasteSequences, copyCutPasteDuplicateAndUndoEndWhereTheyStarted)
{
    const unsigned seed = GetParam();
    rng.seed(seed);
    constexpr int steps = 40;
    const Snapshot startHere = shot(*here->project);
    const Snapshot startThere = shot(*there->project);
    QStringList trail;
    QList<Side*> recorded; // the side whose history took each recorded command, oldest first
    // Lists the seed and every step so far, so a failure can be replayed and read from the message
    // alone.
    auto trace = [&] {
        return QStringLiteral("seed %1: %2").arg(seed).arg(trail.join(QStringLiteral("; "))).toStdString();
    };
    auto record = [&](Side& s, const std::shared_ptr<cmd::Base>& command) {
        // Whether a command was recorded is read from the index, as a paste may do nothing. That
        // works because the run's 40 steps stay well below the history length of 500. The caller
        // must have added a trail entry, which is extended here.
        const int before = s.history()->getCurrentIndex();
        bench.manager.execute(command);
        ASSERT_TRUE(waitDrained(bench.manager)) << trace();
        const int after = s.history()->getCurrentIndex();
        trail.last() += after > before ? QStringLiteral(" [recorded]") : QStringLiteral(" [not recorded]");
        if (after > before)
            recorded << &s;
    };
    // A cut pasted across projects changes both, so steps must be undone in the reverse of their
    // overall order, not one project at a time. The list must not be empty; both callers check
    // that.
    auto undoLast = [&] {
        Side* s = recorded.takeLast();
        s->history()->undo();
        ASSERT_TRUE(waitDrained(bench.manager)) << trace();
    };

    for (int step = 0; step < steps; ++step) {
        Side& s = side(rng());
        const unsigned which = rng();
        Items items;
        Designer* d = designerOf(s, which, &items);
        // Two of the six values paste, and copy, cut, duplicate and undo get one each. The
        // clipboard survives from step to step, so a paste may use content whose sources have
        // since been changed, removed or restored.
        const unsigned op = rng() % 6;
        const QString where = QStringLiteral("%1/%2").arg(&s == here.get() ? "here" : "there").arg(which % 3);
        switch (op) {
        case 0:
        case 1: {
            const Items chosen = someOf(items);
            trail << QStringLiteral("%1 %2 of %3").arg(op ? "cut" : "copy").arg(chosen.size()).arg(where);
            if (op)
                Clipboard::cut(chosen, d);
            else
                Clipboard::copy(chosen, d);
            break;
        }
        case 2:
        case 3: {
            // Mostly onto the project; sometimes onto an item of the designer's own kind.
            QTreeWidgetItem* target = projectItem();
            // About one paste in three goes onto an existing item, if the designer shows any.
            if (rng() % 3 == 0 && !items.isEmpty())
                target = items.at(int(rng() % unsigned(items.size())));
            trail << QStringLiteral("paste into %1 onto %2").arg(where).arg(target->type());
            record(s, paste(d, target, s));
            break;
        }
        case 4: {
            const Items chosen = someOf(items);
            trail << QStringLiteral("duplicate %1 in %2").arg(chosen.size()).arg(where);
            auto duplicate = std::make_shared<cmd::Duplicate>(chosen, d, s.container());
            // A selection that gives nothing to duplicate is not run; the trail still shows the
            // attempt.
            if (duplicate->elementsToDuplicateCount() > 0)
                record(s, duplicate);
            break;
        }
        default:
            trail << QStringLiteral("undo");
            if (!recorded.isEmpty())
                undoLast();
            break;
        }
        // Deletes the step's items, which is possible only now that the command using them as
        // targets has finished. A clipboard filled in this step has to work later without them.
        tree.clear();
        ASSERT_TRUE(here->consistent()) << trace();
        ASSERT_TRUE(there->consistent()) << trace();
    }
    // Undoes whatever the random undo steps left, bringing both histories back to their start
    // before the snapshots are compared.
    while (!recorded.isEmpty())
        undoLast();
    EXPECT_TRUE(sameSnapshot(startHere, shot(*here->project))) << "this project: " << trace();
    EXPECT_TRUE(sameSnapshot(startThere, shot(*there->project))) << "the other project: " << trace();
}

// Each seed runs as a test of its own with fresh projects, so one failing sequence does not affect
// the others.
INSTANTIATE_TEST_SUITE_P(Seeds, PasteSequences, ::testing::Values(1u, 7u, 42u, 1234u, 99991u));

} // namespace
