// The electric scheme actions of the main window on a real window: the connection symbol placed where a
// PE/PEN bus crosses a wire, merging and disconnecting, the wire names as one step, and the entry of a
// closed scheme designer in "Find in electric scheme".

#include "mainframeactionsupport.h"
#include "mainframecompositionsupport.h"

#include "support/layoutsymbollibrary.h"

#include "command/cmd/designer/designerElectric/mergenodes.h"
#include "core/model/geometry/geometry.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "gui/frames/powermanagementframe.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricschemeaddblock.h"
#include "gui/toolbox/electric/electricschemeaddlabel.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "gui/toolbox/tbwidget.h"
#include "library/libraries/librarymanager.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

/// The warning lines of the window's status tip, oldest first.
QStringList warnMessages(MainFrame* window)
{
    // Prepending turns the order of the tip frame around. New lines then stand at the end, and a
    // caller can cut off the earlier ones with mid(count before).
    QStringList texts;
    for (MessageTip* message : window->getStatusTip()->getTipFrame()->getMessages())
        if (message->getLevel() == MessageTip::WARNING)
            texts.prepend(message->getMessageLabel()->text());
    return texts;
}

class MainFrameElectricScheme : public ::testing::Test
{
protected:
    void SetUp() override { w = std::make_unique<selectiontest::SelectionWindow>(); }

    /// The scheme project in its scheme designer, with the tree built.
    DesignerElectric* showScheme(const SchemeProject& p)
    {
        // Unlike the helper of the electric element tests, this one does not clear the changed
        // flag; a test that checks the flag has to reset it after this call.
        DesignerElectric* designer = w->showScheme(p.project, p.scheme);
        (*w)->refreshProjectTree();
        return designer;
    }

    /// Commands handed to the window's command manager from now on.
    int commandsFrom()
    {
        // Every call adds another connection, so two calls in one test would count each command
        // twice. The returned value is the count so far, and tests compare with it rather than
        // with 0.
        QObject::connect(w->get()->getCommandManager(), &CommandManager::commandAdded, &counter,
                         [this](std::shared_ptr<cmd::Base>) { ++commands; });
        return commands;
    }

    void select(const ProjectPtr& project, const QList<std::shared_ptr<ElectricComponent>>& components)
    {
        // Clears the project's whole selection, not only its electric components, before the new
        // ones are added one at a time.
        project->selector()->unselectAll();
        for (const auto& c : components)
            project->selector()->selectElectricComponent(c, SelectionModes::ControlSelection);
    }

    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
    // Receiver of the counting connections. Declared after the window, it is destroyed before it,
    // so no command can reach the counter while the window is being torn down.
    QObject counter;
    int commands = 0;
};

// ---- PE/PEN crossings

/// A window whose library knows the connection symbol "node" (a symbol with one connection node).
class MainFrameElectricSchemeCrossing : public MainFrameElectricScheme
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp ends it and keeps the test body from running, so the tests
        // never meet a half-built window or library.
        ASSERT_TRUE(symbols.ready());
        MainFrameElectricScheme::SetUp();
        LibraryManager* manager = (*w)->getLibraryManager();
        ASSERT_NE(manager, nullptr);
        manager->loadAll();
        // Of the library's entries only those with an electricSymbol parameter are registered as
        // symbols. The assertion after the loop makes sure that "node" was among them, since
        // without it no crossing gets a node.
        for (const CUID& cuid : symbols.cuids)
            if (auto entry = manager->getCompositionDataByCUID(cuid, false))
                if (entry->findParameter(QStringLiteral("electricSymbol")))
                    manager->addElectricSymbol(entry);
        ASSERT_NE(manager->getElectricSymbolByName(QStringLiteral("node")), nullptr);
        p = makeSchemeProject();
        designer = showScheme(p);
        // UniqueConnection matters in case the window has already connected the designer itself: a
        // second connection would run the slot twice for each reported crossing.
        QObject::connect(designer, SIGNAL(wirePENcollision(ElectricWirePtr, ElectricWirePtr, QPointF)), w->get(),
                         SLOT(slotConnectWires(ElectricWirePtr, ElectricWirePtr, QPointF)), Qt::UniqueConnection);
        p.project->resetChangedFlag();
    }

    int compositions() const { return p.project->getCompositions(true).size(); }

    /// One parse of the scheme reports these crossings; the next parse starts after the event loop ran.
    void parse(const QList<QPointF>& crossings)
    {
        // Signal and slot live in the same thread, so each emit runs the handler before the next
        // one. The wires stay the same and only the point differs.
        for (const QPointF& point : crossings)
            emit designer->wirePENcollision(p.wire, p.wire2, point);
        // Letting the event loop run marks the end of the parse. Without it two calls in a row
        // would look like a single parse to the handler.
        QCoreApplication::processEvents();
    }

    cmdtest::LayoutSymbolLibrary symbols{{QStringLiteral("node")}};
    SchemeProject p;
    DesignerElectric* designer = nullptr;
};

TEST_F(MainFrameElectricSchemeCrossing, aCrossingReportedOnEveryParseGetsOneNodeAndMarksTheProject)
{
    const int before = compositions();
    // The third point is off by 0.004 and 0.003, a distance of 0.005, and still counts as the same
    // crossing. An exact comparison of coordinates would add a second node.
    parse({QPointF(5, -4), QPointF(5, -4), QPointF(5.004, -4.003)});
    EXPECT_EQ(compositions(), before + 1) << "one parse reporting the crossing three times";
    EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_3D_VIEW);
    EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_ELECTRIC_SCHEME);

    p.project->resetChangedFlag();
    // The crossing at (5, -4) has its node already, while (25, -4) lies 20 further along and is
    // new. The total therefore grows by one, to before + 2.
    parse({QPointF(5, -4), QPointF(25, -4)});
    EXPECT_EQ(compositions(), before + 2) << "the next parse adds only the new crossing";
    parse({QPointF(5, -4), QPointF(25, -4)});
    EXPECT_EQ(compositions(), before + 2) << "a parse with nothing new adds nothing";
}

TEST_F(MainFrameElectricSchemeCrossing, theNodeOfACrossingIsOneUndoableStepThatPutsItsElementOnTheScheme)
{
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    const int elements = p.scheme->getElectricElements().size();
    parse({QPointF(5, -4)});
    ASSERT_TRUE(drained(w->get()));

    CommandsHistory* history = historyOf(w->get(), p.project);
    EXPECT_EQ(history->getCommandsCount(), 1);
    EXPECT_EQ(p.scheme->getElectricElements().size(), elements + 1) << "the symbol stands on the scheme";
    EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_ELECTRIC_SCHEME);
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
    // expectUndoRedo ends with the step redone, so this undo takes the placed symbol off the
    // scheme again.
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(p.scheme->getElectricElements().size(), elements);
}

TEST_F(MainFrameElectricSchemeCrossing, aPublishedProjectIsAskedBeforeTheNodeIsPlaced)
{
    publish(p.project);
    const int before = compositions();
    {
        zoktest::ModalAnswerer no(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
        parse({QPointF(5, -4)});
        // Drained inside the block, while the answerer still exists, so that a question asked late
        // would be answered and counted too.
        ASSERT_TRUE(drained(w->get()));
        ASSERT_EQ(no.seen.size(), 1);
        EXPECT_EQ(no.seen.first().title, QStringLiteral("Project is published"));
    }
    EXPECT_EQ(compositions(), before) << "No places nothing";
}

TEST_F(MainFrameElectricSchemeCrossing, aNodeRemovedFromTheProjectIsPlacedAgain)
{
    const QList<CompositionPtr> before = p.project->getCompositions(true);
    parse({QPointF(5, -4)});
    QList<CompositionPtr> after = p.project->getCompositions(true);
    ASSERT_EQ(after.size(), before.size() + 1);
    CompositionPtr node;
    // The node is found by comparing the lists before and after, which does not depend on where
    // the new composition was put in the list.
    for (const auto& c : after)
        if (!before.contains(c))
            node = c;
    ASSERT_NE(node, nullptr);
    p.project->removeComposition(node, false);

    parse({QPointF(5, -4)});
    // One more than at the start, not two: the removed node is replaced. A handler that only
    // remembered the points it had served would leave this crossing without a node.
    EXPECT_EQ(p.project->getCompositions(true).size(), before.size() + 1);
}

TEST_F(MainFrameElectricSchemeCrossing, aNodeElementStandingAtTheCrossingIsKept)
{
    // A two-terminal "node" element where the handler puts one: its connection midpoint lies g to the
    // right of and g above the crossing (g a quarter of the node distance times the square root of 2).
    auto composition = namedComposition(QStringLiteral("Node"));
    composition->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                       QStringLiteral("electricSymbol"), QStringLiteral("node")));
    p.project->addComposition(composition, false);
    auto element = placeElementOf(*p.scheme, 77, 60.0f, 30.0f, composition);
    const Vec2f a = element->getConnectedNodes().at(0)->getPosition();
    const Vec2f b = element->getConnectedNodes().at(1)->getPosition();
    // For two terminals 4 apart g is 4 * 1.414 * 0.25, about 1.414. With their midpoint at (60,
    // 30) the crossing is then (58.586, 31.414), and going g right and g up, towards smaller y,
    // leads back to the midpoint.
    const double g = Geometry::pointPointDistance(QPointF(a.x(), a.y()), QPointF(b.x(), b.y())) * 1.41421356 * 0.25;
    const QPointF crossing((a.x() + b.x()) / 2.0 - g, (a.y() + b.y()) / 2.0 + g);
    const int before = compositions();

    parse({crossing});
    EXPECT_EQ(compositions(), before);
    // Three units to the side the standing element no longer covers the crossing, which shows that
    // the handler looks at the place and not just for some "node" element on the scheme.
    parse({crossing + QPointF(3, 0)});
    EXPECT_EQ(compositions(), before + 1) << "beside it a crossing still gets its node";
}

TEST_F(MainFrameElectricSchemeCrossing, crossingsOfWiresAlreadyRemovedEndCleanly)
{
    const int before = compositions();
    p.scheme->removeElectricWire(p.wire);
    p.scheme->removeElectricWire(p.wire2);
    // The wires arrive as null. The node is still placed, so the handler may use the point but
    // must not depend on the wires.
    emit designer->wirePENcollision(nullptr, nullptr, QPointF(7, 7));
    QCoreApplication::processEvents();
    EXPECT_EQ(compositions(), before + 1);
}

TEST_F(MainFrameElectricScheme, aCrossingWithoutTheConnectionSymbolInTheLibrariesAddsNothing)
{
    SchemeProject p = makeSchemeProject();
    // Based on the plain fixture, which loads no symbol library, so the handler has no "node"
    // symbol to place. It has to leave the project without a change and without a flag.
    DesignerElectric* designer = showScheme(p);
    QObject::connect(designer, SIGNAL(wirePENcollision(ElectricWirePtr, ElectricWirePtr, QPointF)), w->get(),
                     SLOT(slotConnectWires(ElectricWirePtr, ElectricWirePtr, QPointF)), Qt::UniqueConnection);
    const int before = p.project->getCompositions(true).size();
    p.project->resetChangedFlag();
    emit designer->wirePENcollision(p.wire, p.wire2, QPointF(5, -4));
    EXPECT_EQ(p.project->getCompositions(true).size(), before);
    EXPECT_FALSE(p.project->isChangedAny());
}

// ---- drawing pages

TEST_F(MainFrameElectricScheme, eachDrawingActionOpensItsPageInTheToolDock)
{
    frametest::setPanelPolicy(settings, false, 0);
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    DialogManager* dock = (*w)->getDialogManager();
    ASSERT_NE(dock, nullptr);
    struct Case
    {
        const char* name;
        void (MainFrame::*slot)();
        std::function<bool(QWidget*)> isPage;
    };
    const Case cases[] = {
        {"block", &MainFrame::slotElectricSchemeAddBlock,
         [](QWidget* page) { return qobject_cast<ElectricSchemeAddBlock*>(page) != nullptr; }},
        {"label", &MainFrame::slotElectricSchemeAddElectricLabel,
         [](QWidget* page) { return qobject_cast<ElectricSchemeAddLabel*>(page) != nullptr; }},
        {"wire", &MainFrame::slotElectricSchemeAddWire,
         [](QWidget* page) { return qobject_cast<ElectricSchemeAddWire*>(page) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (w->get()->*c.slot)();
        TBWidget* frame = dock->getCurrentTBWidget();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(c.isPage(frame->getSourceWidget()));
        // The page is cancelled so that the next round cannot mistake it for its own and starts
        // with nothing unfinished in the dock.
        frame->slotCancel(true);
        ASSERT_TRUE(drained(w->get()));
    }
}

TEST_F(MainFrameElectricScheme, wireEditOpensThePageForTheSelectedWireOrSaysThereIsNone)
{
    frametest::setPanelPolicy(settings, false, 0);
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    DialogManager* dock = (*w)->getDialogManager();
    ASSERT_NE(dock, nullptr);

    w->electricTree()->clearSelection();
    const int shown = infoMessages(w->get()).size();
    (*w)->slotElectricWireEdit();
    EXPECT_EQ(infoMessages(w->get()).mid(shown), QStringList{QStringLiteral("Electric wire is not selected")});
    EXPECT_EQ(dock->getCurrentTBWidget(), nullptr);

    selectOnly(w->electricTree(), {itemFor(w->electricTree(), ITEM_ELECTRIC_WIRE, p.wire.get())});
    (*w)->slotElectricWireEdit();
    TBWidget* frame = dock->getCurrentTBWidget();
    ASSERT_NE(frame, nullptr);
    // Editing uses the same page class as adding a wire; there is no separate editor to look for.
    EXPECT_NE(qobject_cast<ElectricSchemeAddWire*>(frame->getSourceWidget()), nullptr);
    frame->slotCancel(true);
    ASSERT_TRUE(drained(w->get()));
}

// ---- nodes and disconnecting

TEST_F(MainFrameElectricScheme, mergeWithOneNodeSaysNoNodeIsSelected)
{
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    // One node is not enough to merge, and the slot answers as if none were selected. The text
    // comes as a warning, so it is read with warnMessages and not with infoMessages.
    select(p.project, {p.freeNode});
    const int start = commandsFrom();
    const int shown = warnMessages(w->get()).size();

    (*w)->slotElectricSchemeMergeNodes();

    EXPECT_EQ(warnMessages(w->get()).mid(shown), QStringList{QStringLiteral("No node is selected!")});
    EXPECT_EQ(commands, start);
}

TEST_F(MainFrameElectricScheme, disconnectRunsOneCommandPerElementAndSkipsNodesAndLabels)
{
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    const int start = commandsFrom();

    select(p.project, {p.freeNode, p.freeLabel1});
    (*w)->slotElectricSchemeDisconnect();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(commands, start) << "a node and a label";

    select(p.project, {p.userElement, p.libraryElement});
    (*w)->slotElectricSchemeDisconnect();
    ASSERT_TRUE(drained(w->get()));
    // The count runs on from the first half, so start + 2 also confirms that the node and the
    // label added nothing.
    EXPECT_EQ(commands, start + 2) << "two elements";
}

TEST_F(MainFrameElectricScheme, unmergeWithThreeNodesUnmergesTheFirstOnly)
{
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    // Three nodes, each joining an element's terminal and a wire.
    const QList<std::shared_ptr<ElectricNode>> joined = {p.a2, p.libraryElement->getConnectedNodes().at(1),
                                                         p.librarySymbolElement->getConnectedNodes().at(0)};
    select(p.project, {joined.at(0), joined.at(1), joined.at(2)});
    // The selector decides which node comes first, and that need not be the order of the list
    // above, so the test asks it instead of assuming joined.at(0).
    const std::shared_ptr<ElectricNode> first = p.project->selector()->getSelectedElectricNodes().first();
    QList<std::shared_ptr<cmd::Base>> handed;
    // Keeps the commands themselves instead of counting them, so that the type of the one handed
    // over can be checked.
    QObject::connect(w->get()->getCommandManager(), &CommandManager::commandAdded, &counter,
                     [&handed](std::shared_ptr<cmd::Base> command) { handed << command; });

    (*w)->slotElectricSchemeUnmergeNodes();
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(handed.size(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<cmd::UnmergeNodes>(handed.first()), nullptr);
    // The unmerged node is no longer in the scheme and the other two still are, so contains() must
    // be false for the first and true for the rest.
    for (const auto& node : joined)
        EXPECT_EQ(p.scheme->getElectricNodes().contains(node), node != first);
}

TEST_F(MainFrameElectricScheme, unmergeWithoutNodesRunsNothing)
{
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    select(p.project, {p.userElement});
    const int start = commandsFrom();
    // Both kinds of message are added up, because this slot is expected to stay silent altogether,
    // whereas merging without enough nodes gives a warning.
    const int shown = warnMessages(w->get()).size() + infoMessages(w->get()).size();

    (*w)->slotElectricSchemeUnmergeNodes();

    EXPECT_EQ(commands, start);
    EXPECT_EQ(warnMessages(w->get()).size() + infoMessages(w->get()).size(), shown);
}

// ---- scheme arrangement

TEST_F(MainFrameElectricScheme, aCancelledArrangementChangesNothing)
{
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    const int start = commandsFrom();
    int dialogs = 0;
    // Rejects the arrangement dialog and any other dialog as well, since one left open would block
    // the slot for good. Only the arrangement dialog is counted.
    zoktest::WidgetAnswerer answerer([&dialogs](QWidget* widget) {
        if (auto* dialog = qobject_cast<PowerManagementFrame*>(widget)) {
            ++dialogs;
            dialog->reject();
        } else if (auto* other = qobject_cast<QDialog*>(widget)) {
            other->reject();
        }
    });

    (*w)->slotElectricSchemeArrangement();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(commands, start);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
}

TEST_F(MainFrameElectricScheme, aDesignerClosedWhileTheArrangementDialogIsOpenEndsCleanly)
{
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "closed and deleted" : "closed");
        SchemeProject p = makeSchemeProject();
        // A QPointer turns null when its object is deleted. That tells the two rounds apart at the
        // end and keeps the callback from touching a designer that is already gone.
        QPointer<DesignerElectric> designer = showScheme(p);
        cmdtest::Snapshot closed;
        const int start = commandsFrom();
        ProjectGUI* tab = w->tab(p.project);
        zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (!dialog)
                return;
            if (qobject_cast<PowerManagementFrame*>(dialog) && designer) {
                tab->removeDesigner(designer);
                if (deleted)
                    delete designer.data();
                // Taken right after the close, because closing may change the project by itself.
                // Only what the slot does after that point is to be judged.
                closed = cmdtest::snapshot(*p.project);
            }
            // Accepted, not rejected: the slot has to carry on as if the user had agreed and then
            // find out that its designer has gone.
            dialog->accept();
        });

        (*w)->slotElectricSchemeArrangement();
        ASSERT_TRUE(drained(w->get()));

        EXPECT_EQ(designer.isNull(), deleted);
        EXPECT_EQ(commands, start);
        EXPECT_TRUE(cmdtest::sameSnapshot(closed, cmdtest::snapshot(*p.project))) << "changed after the close";
        // Drops this round's counting connection. The next round calls commandsFrom() again and
        // would otherwise count every command twice.
        QObject::disconnect(w->get()->getCommandManager(), nullptr, &counter, nullptr);
        w->close(p.project);
    }
}

// ---- wire names

TEST_F(MainFrameElectricScheme, wireNamesOfTwoWiresAreOneStep)
{
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    // Both names are switched off first, so that the action has something to change and the undo
    // has a state to return to.
    p.wire->setDrawName(false);
    p.wire2->setDrawName(false);
    (*w)->refreshProjectTree();
    selectOnly(w->electricTree(), {itemFor(w->electricTree(), ITEM_ELECTRIC_WIRE, p.wire.get()),
                                   itemFor(w->electricTree(), ITEM_ELECTRIC_WIRE, p.wire2.get())});
    CommandsHistory* history = historyOf(w->get(), p.project);
    ASSERT_NE(history, nullptr);
    const int steps = history->getCommandsCount();
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    (*w)->slotElectricWireDisplayName(true);
    ASSERT_TRUE(drained(w->get()));

    EXPECT_TRUE(p.wire->getDrawName());
    EXPECT_TRUE(p.wire2->getDrawName());
    // Two wires, one step: the single undo at the end has to switch both names off again.
    EXPECT_EQ(history->getCommandsCount(), steps + 1);
    EXPECT_EQ(history->undoName(), QStringLiteral("Display electric wire name enable"));
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_FALSE(p.wire->getDrawName());
    EXPECT_FALSE(p.wire2->getDrawName());
}

TEST_F(MainFrameElectricScheme, wireNamesWithoutSelectedWiresSaySoAndRunNothing)
{
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    w->electricTree()->clearSelection();
    const int start = commandsFrom();
    const int shown = infoMessages(w->get()).size();

    (*w)->slotElectricWireDisplayName(true);

    EXPECT_EQ(infoMessages(w->get()).mid(shown), QStringList{QStringLiteral("Electric wire is not selected")});
    EXPECT_EQ(commands, start);
}

// ---- the 3D designer's block

TEST_F(MainFrameElectricScheme, blockOutsideThe3DDesignerAddsNothing)
{
    SchemeProject p = makeSchemeProject();
    showScheme(p);
    // A scheme designer is current here, so drawing a block must end without a new composition and
    // without a command.
    const int before = p.project->getCompositions(true).size();
    const int start = commandsFrom();

    (*w)->drawBlock();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(p.project->getCompositions(true).size(), before);
    EXPECT_EQ(commands, start);
}

// ---- closed designers

TEST_F(MainFrameElectricScheme, closingASchemeDesignerRemovesExactlyItsFindEntry)
{
    SchemeProject p = makeSchemeProject();
    DesignerElectric* power = w->showScheme(p.project, p.scheme);
    DesignerElectric* control = w->showScheme(p.project, p.second);
    auto* menu = (*w)->findChild<QMenu*>(QStringLiteral("menuCompositionFind_in_electric_scheme"));
    ASSERT_NE(menu, nullptr);
    // Matches entries by the designer stored in the action's data. An action holding something
    // else yields null there and is not counted for either designer.
    auto entriesOf = [menu](Designer* designer) {
        int n = 0;
        for (QAction* action : menu->actions())
            if (action->data().value<Designer*>() == designer)
                ++n;
        return n;
    };
    for (DesignerElectric* designer : {power, control}) {
        // An entry is added only if the window has not made one, so each designer has exactly one.
        // It is stored as Designer*, the type that entriesOf reads back.
        if (entriesOf(designer) == 0) {
            auto* entry = new QAction(designer->getDesignerName(), menu);
            entry->setData(QVariant::fromValue<Designer*>(designer));
            menu->addAction(entry);
        }
        QObject::connect(designer, SIGNAL(designerClosed()), w->get(), SLOT(slotDesignerElectricRemoved()),
                         Qt::UniqueConnection);
    }
    // Entries that belong to neither designer. At the end these plus the one of `control` must
    // remain, which shows that nothing else was removed.
    const int others = menu->actions().size() - entriesOf(power) - entriesOf(control);

    // Only the signal is sent; the designer itself stays open, so the entry can disappear only
    // through the connected slot.
    emit power->designerClosed();

    EXPECT_EQ(entriesOf(power), 0);
    EXPECT_EQ(entriesOf(control), 1);
    EXPECT_EQ(menu->actions().size(), others + 1);
}

} // namespace
