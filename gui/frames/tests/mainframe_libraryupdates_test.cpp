// Bringing a project up to date with its libraries from the main window: which compositions are
// exchanged and listed, the electric symbol update as one step on every scheme (also when the manager
// had to queue it), and pulling parts and symbols out of the library.

#include "mainframecompositionsupport.h"
#include "rcdlibrarysupport.h"

#include "command/cmd/commandcontainer.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/toolbox/electric/electricelementsymboledit.h"
#include "library/libraries/librarysymbols.h"
#include "testsupport/modalanswerer.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Runs the main window's update and pull-out actions on projects whose parts come from an RCD
// library written for the test, and reads the outcome from question boxes, info messages, the
// command history and project snapshots. The library has to exist before the window's manager
// loads it, and a modal answerer has to be in place before an action that may ask. Commands can
// end after the call that issued them, so tests drain the window before they look at the project.
const QString compositionsTitle = QStringLiteral("Compositions updating");
const QString symbolsTitle = QStringLiteral("Updating electrical symbols");

class MainFrameLibraryUpdates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rcd = std::make_unique<rcdtest::RcdLibrary>();
        // A failed assertion here leaves SetUp before the window exists, which is why TearDown
        // asks for it first.
        ASSERT_TRUE(rcd->ready());
        w = std::make_unique<selectiontest::SelectionWindow>();
        manager()->loadAll(); // the window's own manager reads the RCD folder the fixture wrote
        ASSERT_NE(manager()->getLibraryByLibraryKey(rcdtest::RcdLibrary::KEY), nullptr);
    }
    void TearDown() override
    {
        if (w) {
            EXPECT_TRUE(drained(w->get()));
        }
        // The window goes before the library, so no manager is left that has read the folder when
        // the library is taken away.
        w.reset();
        rcd.reset();
    }

    // The manager the window itself uses, so symbols and marks a test sets through it are what the
    // update actions see.
    LibraryManager* manager() const { return (*w)->getLibraryManager(); }

    /// The identity of the RCD entry one composition version behind the library.
    CUID behind(int index) const
    {
        // Works on a copy of the entry's identity and lowers only the composition version: 3, say,
        // becomes 2. The entry needs a version of at least 1, since nothing lies behind 0.
        CUID cuid = rcd->cuid(index);
        EXPECT_GE(cuid.getCompositionVersion(), 1u);
        cuid.setCompositionVersion(cuid.getCompositionVersion() - 1);
        return cuid;
    }

    std::unique_ptr<rcdtest::RcdLibrary> rcd;
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

// ---------------------------------------------------------------------------- compositions

TEST_F(MainFrameLibraryUpdates, outdatedPartsAreExchangedThroughTheirTopLibraryAncestorsEachOnce)
{
    auto project = std::make_shared<SwitchboardProject>(false);
    // A user cabinet holding an outdated library kit whose library child is outdated too, a current
    // library part, and a part whose entry the libraries do not hold.
    auto cabinet = namedComposition(QStringLiteral("Cabinet"));
    auto kit = namedComposition(QStringLiteral("RCD R0"), behind(0));
    auto kitChild = namedComposition(QStringLiteral("RCD R1"), behind(1));
    kit->addComposition(kitChild, false, true);
    cabinet->addComposition(kit, false, true);
    auto current = namedComposition(QStringLiteral("RCD R2"), rcd->cuid(2));
    cabinet->addComposition(current, false, true);
    // Only the library key is set, so the library is found but holds no entry for this identity,
    // and there is no newer version to compare with.
    CUID unknown;
    unknown.setLibraryKey(rcdtest::RcdLibrary::KEY);
    auto missing = namedComposition(QStringLiteral("Gone"), unknown);
    auto outdatedTop = namedComposition(QStringLiteral("RCD R3"), behind(3));
    for (const auto& c : {cabinet, missing, outdatedTop})
        project->addComposition(c, false);
    w->show3D(project);

    struct Case
    {
        const char* name;
        QMessageBox::StandardButton answer;
        // The count the update returns: 0 after Cancel, and after OK 2, for the kit RCD R0 and the
        // top part RCD R3.
        int handedOver;
    };
    // Cancel comes first because it leaves the parts outdated, so the second pass has to list the
    // same two names.
    for (const Case& c : {Case{"cancel", QMessageBox::Cancel, 0}, Case{"ok", QMessageBox::Ok, 2}}) {
        SCOPED_TRACE(c.name);
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(c.answer));
        const int result = (*w)->updateCompositionsToLatestVersion(project->getCompositions(true));
        EXPECT_EQ(result, c.handedOver);
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen.first().title, compositionsTitle);
        // Cancel is the default, so confirming the box by habit does not start an exchange.
        EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::Cancel);
        // The kit stands for its child; the current part and the missing entry are not listed.
        EXPECT_EQ(answerer.seen.first().detailedText, QStringLiteral("Compositions to update:\nRCD R0\nRCD R3"));
    }
    // After OK the exchange panel has to work on the designer the window is showing.
    EXPECT_EQ((*w)->getExchangeCompositions()->getCurrentDesigner(), (*w)->getCurrentDesigner());
}

TEST_F(MainFrameLibraryUpdates, nothingOutdatedTellsUpToDateWithoutAsking)
{
    auto project = std::make_shared<SwitchboardProject>(false);
    // Two ways of not being outdated: this part has the library's own version, and the next one
    // has no library identity at all.
    project->addComposition(namedComposition(QStringLiteral("RCD R0"), rcd->cuid(0)), false);
    project->addComposition(namedComposition(QStringLiteral("Own part")), false);
    w->show3D(project);

    // A question that came up against expectation would be answered and recorded here, and would
    // not hold up the test.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    (*w)->findChild<QAction*>(QStringLiteral("actionProjectUpdate_all_compositions_to_latest_version"))->trigger();
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_TRUE(infoMessages(w->get()).contains(QStringLiteral("Compositions is up to date!")));
    EXPECT_EQ((*w)->updateCompositionsToLatestVersion(project->getCompositions(true)), 0);
}

TEST_F(MainFrameLibraryUpdates, aTwiceNamedAncestorIsListedOnce)
{
    auto project = std::make_shared<SwitchboardProject>(false);
    auto first = namedComposition(QStringLiteral("RCD R1"), behind(1));
    // A separate composition with the same name and identity as the first, so leaving out repeated
    // objects alone would still give two lines.
    auto second = namedComposition(QStringLiteral("RCD R1"), behind(1));
    project->addComposition(first, false);
    project->addComposition(second, false);
    w->show3D(project);

    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Cancel));
    // Three entries go in, one object twice and its twin once, and a single line comes out. Cancel
    // makes the result 0.
    EXPECT_EQ((*w)->updateCompositionsToLatestVersion({first, second, first}), 0);
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().detailedText, QStringLiteral("Compositions to update:\nRCD R1"));
}

TEST_F(MainFrameLibraryUpdates, inTheSchemeDesignerTheSelectedElementsCompositionsAreUpdated)
{
    auto project = std::make_shared<SwitchboardProject>(false);
    auto scheme = std::make_shared<ElectricScheme>();
    auto outdated = namedComposition(QStringLiteral("RCD R2"), behind(2));
    auto current = namedComposition(QStringLiteral("RCD R3"), rcd->cuid(3));
    project->addComposition(outdated, false);
    project->addComposition(current, false);
    auto first = placeElementOf(*scheme, 1, 0.0f, 0.0f, current);
    auto second = placeElementOf(*scheme, 2, 10.0f, 0.0f, outdated);
    // An element without a composition: it is selected with the others, adds nothing to the list
    // and must not stop the update.
    auto orphan = placeElementOf(*scheme, 3, 20.0f, 0.0f, nullptr);
    project->addElectricScheme(scheme);
    w->showScheme(project, scheme);
    (*w)->refreshProjectTree();
    QList<QTreeWidgetItem*> items;
    // All three elements are selected, so only the versions can narrow the list to RCD R2: the
    // element of RCD R3 is current and the third has no composition.
    for (const auto& e : {first, second, orphan})
        items << itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, e.get());
    selectOnly(w->electricTree(), items);

    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Cancel));
    (*w)->findChild<QAction*>(QStringLiteral("actionCompositionUpdate_to_latest_version"))->trigger();
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().detailedText, QStringLiteral("Compositions to update:\nRCD R2"));
}

// ---------------------------------------------------------------------------- electric symbols

/// A project with two schemes: the library composition "RCD R0" has an element with a replaced symbol
/// on both, wired to a free node on each; the library composition "RCD R1" has a replaced symbol only
/// on the second scheme. The libraries name the symbol newId as R0's replacement (and R1's).
struct SymbolProject
{
    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(false);
    std::shared_ptr<ElectricScheme> first = std::make_shared<ElectricScheme>();
    std::shared_ptr<ElectricScheme> second = std::make_shared<ElectricScheme>();
    CompositionPtr relay, onlySecond;
    std::shared_ptr<ElectricElement> relayFirst, relaySecond, onlySecondElement;
    int oldId = 0;
    int newId = 0;

    SymbolProject(LibraryManager* manager, const rcdtest::RcdLibrary& rcd)
    {
        const std::shared_ptr<LibrarySymbols> symbols = manager->getLibrarySymbols();
        oldId = symbols->addNewSymbol(electrictest::twoTerminalSymbol(), QStringLiteral("old"), QString());
        newId = symbols->addNewSymbol(electrictest::twoTerminalSymbol(), QStringLiteral("new"), QString());
        // This mark is what makes a symbol count as replaced. A later test clears it and the same
        // project is up to date, although its ids have not changed.
        symbols->setOld(oldId, true);
        // Only the library entries get the new id. The project's compositions below keep the old
        // one, and the update has to close that difference.
        for (int i : {0, 1})
            manager->getCompositionDataByCUID(rcd.cuid(i), true)
                ->setElectricSymbolId(newId, ElectricSymbol::FIRST_SYMBOL);

        first->setElectricSchemeName(QStringLiteral("Power"));
        second->setElectricSchemeName(QStringLiteral("Control"));
        relay = namedComposition(QStringLiteral("RCD R0"), rcd.cuid(0));
        onlySecond = namedComposition(QStringLiteral("RCD R1"), rcd.cuid(1));
        for (const auto& c : {relay, onlySecond}) {
            // Each composition gets a symbol object of its own, so replacing the relay's symbol
            // cannot change the other composition's by sharing.
            auto symbol = electrictest::twoTerminalSymbol();
            symbol->setSymbolId(oldId);
            c->setElectricSymbol(symbol, ElectricSymbol::FIRST_SYMBOL);
            project->addComposition(c, false);
        }
        // The relay has an element on each scheme but one composition symbol, so replacing it from
        // the first scheme also concerns the element on the second.
        relayFirst = wired(*first, 1, relay);
        relaySecond = wired(*second, 2, relay);
        onlySecondElement = wired(*second, 3, onlySecond);
        project->addElectricScheme(first);
        project->addElectricScheme(second);
    }

    // Spreads elements by their number and ties each one's first node to a free node: number 2
    // puts the element at (20, 0) and the free node at (20, 8). Numbers 2 and 3 share the second
    // scheme and so stand 10 apart.
    std::shared_ptr<ElectricElement> wired(ElectricScheme& scheme, quint64 number, const CompositionPtr& composition)
    {
        auto element = placeElementOf(scheme, number, 10.0f * number, 0.0f, composition);
        // The element's symbol gets the old id as well, so that element and composition agree
        // before the update.
        element->getElectricSymbol()->setSymbolId(oldId);
        auto free = std::make_shared<ElectricNode>(Vec2f(10.0f * number, 8.0f));
        scheme.addElectricNode(free);
        // Needs an element with at least one connected node, which the two-terminal symbol
        // provides. This connection is what the update has to undo.
        schemetest::connect(scheme, element->getConnectedNodes().first(), free);
        scheme.updateSegmentsList();
        return element;
    }

    // Tells whether the element is wired: a node it has to itself counts one component and gives
    // false, while a node with a wire counts two and gives true. Null nodes are passed over.
    static bool sharesANode(const std::shared_ptr<ElectricElement>& element)
    {
        for (const auto& node : element->getConnectedNodes())
            if (node && node->getConnectedComponents()->size() > 1)
                return true;
        return false;
    }
};

TEST_F(MainFrameLibraryUpdates, symbolsOfTheFirstSchemeAreReplacedInOneStepAfterDisconnectingOnEveryScheme)
{
    SymbolProject p(manager(), *rcd);
    // The first scheme's designer is kept while the second scheme is shown after it, so the update
    // has to go by the designer it is given and not by the one shown last.
    DesignerElectric* designer = w->showScheme(p.project, p.first);
    w->showScheme(p.project, p.second);
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    (*w)->updateElectricSymbolsToLatestVersion(designer);
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, symbolsTitle);
    EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::Cancel);
    // Only the first scheme is searched: R1 stands on the second one alone.
    EXPECT_EQ(answerer.seen.first().detailedText, QStringLiteral("Electrical symbols to update:\nRCD R0"));
    EXPECT_EQ(p.relay->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->getSymbolId(), p.newId);
    EXPECT_EQ(p.onlySecond->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->getSymbolId(), p.oldId);
    // The second scheme is not searched for symbols, yet the relay's element there loses its
    // connection, because the replaced symbol belongs to the composition both elements share.
    EXPECT_FALSE(SymbolProject::sharesANode(p.second->getElectricElement(p.relay))) << "disconnected on scheme 2";
    EXPECT_TRUE(SymbolProject::sharesANode(p.onlySecondElement));
    EXPECT_TRUE(infoMessages(w->get()).contains(QStringLiteral("Electrical symbols was updated")));

    CommandsHistory* history = historyOf(w->get(), p.project);
    ASSERT_NE(history, nullptr);
    // The disconnections on both schemes and the replacement count as one command, so a single
    // undo has to bring back the symbol together with the connections.
    EXPECT_EQ(history->getCommandsCount(), 1);
    EXPECT_EQ(history->undoName(), QStringLiteral("Updating electrical symbols to latest versions"));
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
}

TEST_F(MainFrameLibraryUpdates, aSymbolUpdateQueuedBehindARunningCommandReportsWhenItHasEnded)
{
    SymbolProject p(manager(), *rcd);
    DesignerElectric* designer = w->showScheme(p.project, p.first);
    w->showScheme(p.project, p.second);

    // A running edit on its own thread holds the queue; an edit waiting behind it keeps the update
    // waiting too.
    auto ledger = std::make_shared<cmdtest::Ledger>();
    auto running = std::make_shared<cmdtest::StubCommand>(ledger, 1, nullptr, cmd::EXEC_OWN_THREAD);
    // The gate has to be set before the command is handed over, since its thread stops there as
    // soon as it runs.
    running->gate = std::make_shared<cmdtest::Gate>();
    (*w)->getCommandManager()->execute(running);
    // Until the gate is reached the command may not have started. Waiting for it makes sure that
    // the update meets a busy queue.
    ASSERT_TRUE(zoktest::waitUntil([&] { return running->gate->reached.load(); }, 10000));
    (*w)->getCommandManager()->execute(std::make_shared<cmdtest::StubCommand>(ledger, 2));

    // The question is answered while the other command still runs. Only the replacement itself has
    // to wait.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    (*w)->updateElectricSymbolsToLatestVersion(designer);
    EXPECT_EQ(p.relay->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->getSymbolId(), p.oldId) << "still queued";
    EXPECT_FALSE(infoMessages(w->get()).contains(QStringLiteral("Electrical symbols was updated")));

    running->gate->open();
    ASSERT_TRUE(drained(w->get()));
    // The message is waited for separately, as it may appear a little after the queue has emptied.
    ASSERT_TRUE(zoktest::waitUntil(
        [&] { return infoMessages(w->get()).contains(QStringLiteral("Electrical symbols was updated")); }, 10000));
    EXPECT_EQ(p.relay->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->getSymbolId(), p.newId);
    // Having to queue is not a failure, so no error message may be among the tips.
    for (MessageTip* message : w->get()->getStatusTip()->getTipFrame()->getMessages())
        EXPECT_NE(message->getMessageLabel()->text(), QStringLiteral("Error occurred... :("));
}

TEST_F(MainFrameLibraryUpdates, noReplacedSymbolTellsUpToDateAndCancelChangesNothing)
{
    SymbolProject p(manager(), *rcd);
    DesignerElectric* designer = w->showScheme(p.project, p.first);
    w->showScheme(p.project, p.second);
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    {
        // The inner block ends this answerer before the next one is made, so each records only the
        // boxes of its own action.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Cancel));
        (*w)->updateElectricSymbolsToLatestVersion(designer);
        EXPECT_EQ(answerer.seen.size(), 1);
    }
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());

    // The project still holds the old ids, but with the mark gone nothing counts as replaced, so
    // the action has no reason to ask.
    manager()->getLibrarySymbols()->setOld(p.oldId, false);
    // OK would let an unexpected update go ahead. The empty list of seen boxes shows that no
    // question was put.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    (*w)->findChild<QAction*>(QStringLiteral("actionProjectUpdate_symbols_to_latest_versions"))->trigger();
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_TRUE(infoMessages(w->get()).contains(QStringLiteral("Electrical symbols are up to date!")));
}

// ---------------------------------------------------------------------------- pulling out

TEST_F(MainFrameLibraryUpdates, pullingOutInTheSchemeDetachesTheLibraryChainInOneStepUpToTheFirstUserComposition)
{
    auto project = std::make_shared<SwitchboardProject>(false);
    auto scheme = std::make_shared<ElectricScheme>();
    // A library rack holding a user cabinet that holds a library kit with a library part.
    auto rack = namedComposition(QStringLiteral("RCD rack"), rcd->cuid(3));
    auto cabinet = namedComposition(QStringLiteral("Cabinet"));
    auto outer = namedComposition(QStringLiteral("RCD kit"), rcd->cuid(2));
    auto inner = namedComposition(QStringLiteral("RCD R0"), rcd->cuid(0));
    outer->addComposition(inner, false, true);
    cabinet->addComposition(outer, false, true);
    rack->addComposition(cabinet, false, true);
    project->addComposition(rack, false);
    // The element stands for the innermost part, where the walk starts: it goes up through the
    // part and the kit, meets the user cabinet and stops before the rack.
    auto element = placeElementOf(*scheme, 1, 0.0f, 0.0f, inner);
    project->addElectricScheme(scheme);
    w->showScheme(project, scheme);
    (*w)->refreshProjectTree();
    selectOnly(w->electricTree(), {itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, element.get())});
    const cmdtest::Snapshot before = cmdtest::snapshot(*project);

    (*w)->findChild<QAction*>(QStringLiteral("actionCompositionPull_out_from_the_library"))->trigger();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_FALSE(inner->isFromLibrary());
    EXPECT_FALSE(outer->isFromLibrary());
    EXPECT_FALSE(cabinet->isFromLibrary());
    EXPECT_TRUE(rack->isFromLibrary()) << "the walk stops at the user cabinet";
    // Two compositions are detached, yet the history holds one command, so one undo gives both
    // back to the library.
    EXPECT_EQ(historyOf(w->get(), project)->getCommandsCount(), 1);
    expectUndoRedo(w->get(), project, before, cmdtest::snapshot(*project));
    // The undo and redo check leaves the project redone, so one more undo is needed to look at the
    // library flags themselves.
    historyOf(w->get(), project)->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(inner->isFromLibrary());
    EXPECT_TRUE(outer->isFromLibrary());
}

TEST_F(MainFrameLibraryUpdates, pullingSymbolsWithoutSelectedElementsNamesTheAction)
{
    SymbolProject p(manager(), *rcd);
    w->showScheme(p.project, p.first);
    (*w)->refreshProjectTree();
    // The scheme's element does have a library symbol to pull, so the empty selection is the only
    // reason for the action to stop.
    w->electricTree()->clearSelection();
    QAction* action = (*w)->findChild<QAction*>(QStringLiteral("actionElectricElementPull_symbol_from_library"));
    action->trigger();
    // The message starts with the action's own text, so the expected string is built from it and
    // follows a change of the menu text.
    EXPECT_TRUE(
        infoMessages(w->get()).contains(action->text() + QStringLiteral(": Electric elements are not selected")));
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
}

TEST_F(MainFrameLibraryUpdates, pullingSymbolsRunsOneStepPerSelectedElementWithALibrarySymbol)
{
    auto project = std::make_shared<SwitchboardProject>(false);
    auto scheme = std::make_shared<ElectricScheme>();
    QList<std::shared_ptr<ElectricElement>> elements;
    QList<CompositionPtr> compositions;
    for (int i = 0; i < 3; ++i) {
        auto c = namedComposition(QStringLiteral("Own %1").arg(i));
        auto symbol = electrictest::twoTerminalSymbol();
        // Ids 40 and 41 count as library symbols and -1 does not, so two of the three selected
        // elements have something to pull.
        symbol->setSymbolId(i == 2 ? -1 : 40 + i); // the third is the project's own already
        c->setElectricSymbol(symbol, ElectricSymbol::FIRST_SYMBOL);
        project->addComposition(c, false);
        compositions << c;
        elements << placeElementOf(*scheme, i + 1, 10.0f * i, 0.0f, c);
    }
    project->addElectricScheme(scheme);
    w->showScheme(project, scheme);
    (*w)->refreshProjectTree();
    QList<QTreeWidgetItem*> items;
    for (const auto& e : elements)
        items << itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, e.get());
    selectOnly(w->electricTree(), items);

    (*w)->findChild<QAction*>(QStringLiteral("actionElectricElementPull_symbol_from_library"))->trigger();
    ASSERT_TRUE(drained(w->get()));
    for (const auto& c : compositions)
        EXPECT_FALSE(c->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->isFromLibrary());
    // Two commands for three selected elements: each library symbol gets its own undo step, and
    // the element with id -1 adds none.
    EXPECT_EQ(historyOf(w->get(), project)->getCommandsCount(), 2);
}

TEST_F(MainFrameLibraryUpdates, assigningALibrarySymbolOpensThePanelForTheElementInFocus)
{
    SymbolProject p(manager(), *rcd);
    w->showScheme(p.project, p.first);
    (*w)->refreshProjectTree();
    QAction* action =
        (*w)->findChild<QAction*>(QStringLiteral("actionElectricElementAssign_the_symbol_from_the_library"));

    // The empty selection is tried first, while no panel exists yet, so the null check below shows
    // that the action opened none.
    w->electricTree()->clearSelection();
    action->trigger();
    EXPECT_TRUE(infoMessages(w->get()).contains(action->text() + QStringLiteral(": Electric element is not selected")));
    EXPECT_EQ((*w)->findChild<ElectricElementSymbolEdit*>(), nullptr);

    // With one element selected the same action opens the panel, so the selection alone makes the
    // difference.
    selectOnly(w->electricTree(), {itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, p.relayFirst.get())});
    action->trigger();
    EXPECT_NE((*w)->findChild<ElectricElementSymbolEdit*>(), nullptr);
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo()) << "the panel issues its own commands later";
}

} // namespace
