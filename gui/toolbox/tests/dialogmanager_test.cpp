// The tool dock: the open-panel policy, permanent panels, attention notices, keys and page closing.
#include "docktestsupport.h"

#include "command/commandmanager.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/complexschemepermanent.h"
#include "gui/toolbox/permanent/electricpermament.h"
#include "gui/toolbox/permanent/exportpermanent.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "gui/toolbox/permanent/sheetpermament.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/toolbox/permanent/valuationpermanent.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/modalanswerer.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <random>

using namespace docktest;

namespace {

const QString enableTabs = QStringLiteral("Toolbox.Enable tabs");
const QString openPolicy = QStringLiteral("Toolbox/Open new tab before close previous");

// Reads the stored SelectionList, moves its current index to choice and writes the whole list back
// through the scope, so the entries of the setting are kept. value<SelectionList>() gives a
// default-constructed list when the stored variant cannot be converted, so the setting has to
// exist with that type beforehand.
void setPolicy(viewtest::SettingsScope& scope, int choice)
{
    SelectionList list = Settings::getInstance()->getValue(openPolicy).value<SelectionList>();
    list.setCurrent(choice);
    scope.set(openPolicy, QVariant::fromValue(list));
}

/// A dock over a host widget with a real command manager.
struct Dock
{
    Dock() : dock(&commands, nullptr, &host.widget) {}

    // The order is part of the contract: the set-up test compares it with the layout order, and
    // the permanent-panel table stores indexes into it, 0 for the model panel up to 5 for the
    // valuation panel. Reordering this list means changing both.
    QList<QWidget*> permanents() const
    {
        return {dock.getModelPermanent(),   dock.getComplexSchemePermanent(), dock.getElectricPermanent(),
                dock.getExportPermanent(),  dock.getSheetPermanent(),         dock.getValuationPermanet(),
                dock.getSolutionPermanent()};
    }
    /// The widgets of the host on show (tab widgets and permanent panels).
    QList<QWidget*> shownHosts() const
    {
        // The search stops at direct children, so tab widgets nested inside a panel are not
        // counted. isHidden() is used because isVisible() is false for children of a host that is
        // not itself on screen, whatever the dock did with them.
        QList<QWidget*> shown;
        for (QWidget* w : host.widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && (qobject_cast<QTabWidget*>(w) || permanents().contains(w)))
                shown << w;
        return shown;
    }
    // Creates the panel, hands it to the dock and returns a QPointer, so a test can see the moment
    // the panel is deleted. The QPointer is made after createNewDialog() returns, which relies on
    // a refused panel still being alive then; its deletion waits for flushDeletions().
    template <typename Panel = RecordingPanel>
    QPointer<Panel> open(Designer* designer, TBWidget::EditWidgetType type = TBWidget::SheetEditType,
                         int buttons = 0x400400)
    {
        auto* panel = new Panel(designer, &dock);
        dock.createNewDialog(designer, type, buttons, panel, QStringLiteral("Edit"));
        return panel;
    }

    // Declaration order matters: the constructor of dock receives pointers to the command manager
    // and the host widget, so both are built before it and destroyed after it.
    CommandManager commands;
    DockHost host;
    DialogManager dock;
};

} // namespace

TEST(DialogManagerSetUp, permanentPanelsAreBuiltHiddenInTheHostLayout)
{
    Dock d;
    EXPECT_EQ(d.dock.objectName(), QStringLiteral("DialogManager"));
    auto* layout = d.host.widget.layout();
    // Fatal on purpose: itemAt() returns null past the end, and the loop below dereferences its
    // result.
    ASSERT_EQ(layout->count(), 7);
    const QList<QWidget*> expected = d.permanents();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(layout->itemAt(i)->widget(), expected[i]);
        EXPECT_TRUE(expected[i]->isHidden());
    }
    EXPECT_EQ(d.dock.getModelPermanent()->getPropertiesBuildCount(), 1);
    EXPECT_EQ(d.dock.getElectricPermanent()->getPropertiesBuildCount(), 1);
    EXPECT_NE(qobject_cast<BasePermanent*>(d.dock.getSheetPermanent()), nullptr);
    EXPECT_EQ(d.dock.getSheetPermanent()->getCommandManager(), &d.commands);
}

// With tabs off and policy 0, opening a second panel asks a question. Yes closes the old panel, No
// cancels it and then closes it, and Cancel leaves the old one untouched while the new one is
// cancelled and closed instead. In the three cases a single page remains; the answer decides whose
// it is.
TEST(DialogManagerPolicy, theQuestionDecidesAboutTheOldPanel)
{
    struct Case
    {
        QMessageBox::StandardButton answer;
        QStringList oldCalls;
        QStringList newCalls;
        bool newShown;
    };
    const Case cases[] = {
        {QMessageBox::Yes, {"close 1"}, {}, true},
        {QMessageBox::No, {"cancel 1", "close 1"}, {}, true},
        {QMessageBox::Cancel, {}, {"cancel 0", "close 0"}, false},
    };
    for (const Case& c : cases) {
        viewtest::SettingsScope scope;
        scope.set(enableTabs, false);
        setPolicy(scope, 0);
        panetest::LogRecords log;
        Dock d;
        auto designer = makeDesigner(Designer::DESIGNER_SHEET);
        d.dock.changeCurrentMainWidget(designer.get());
        auto first = d.open(designer.get());
        // Installed after the first open, which has no previous edition to ask about, and before
        // the second, whose modal question would otherwise wait for a user. The size check below
        // then proves that exactly one question came up.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(c.answer));
        auto second = d.open(designer.get());
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Previous edition was not completed."));
        EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(answerer.seen[0].defaultButton, QMessageBox::Yes);
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Opening new toolbox tab..."));
        EXPECT_EQ(first->calls, c.oldCalls);
        // Still alive even in the Cancel case, because deletion is deferred. That is why its calls
        // can be read here, before flushDeletions() destroys the losing panel.
        ASSERT_FALSE(second.isNull());
        EXPECT_EQ(second->calls, c.newCalls);

        QTabWidget* tabs = d.dock.getCurrentTabWidget();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->count(), 1);
        panetest::flushDeletions();
        if (c.newShown) {
            EXPECT_TRUE(first.isNull());
            ASSERT_FALSE(second.isNull());
            EXPECT_EQ(d.dock.getCurrentTBWidget()->getSourceWidget(), second.data());
        } else {
            EXPECT_TRUE(second.isNull()); // the refused frame is deleted
            ASSERT_FALSE(first.isNull());
            EXPECT_EQ(d.dock.getCurrentTBWidget()->getSourceWidget(), first.data());
            if (log.available()) {
                EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Anulowanie edycji dla niebezpiecznie")), 1);
            }
            // Shows that the surviving panel is still wired to the keys after the refusal. Its
            // call list was empty until now, so the delete is its single entry.
            d.dock.mainFramePressDelete();
            EXPECT_EQ(first->calls, (QStringList{"main delete"}));
        }
    }
}

// finishedPreviousAction() goes through the same question under policy 0 but without a Cancel
// button, as no new panel is waiting that could be refused. Answering No gives the old panel the
// same cancel and close calls as in the opening case, and with its page gone the permanent model
// panel appears.
TEST(DialogManagerPolicy, finishingOffersYesAndNoOnly)
{
    viewtest::SettingsScope scope;
    scope.set(enableTabs, false);
    setPolicy(scope, 0);
    Dock d;
    auto designer = makeDesigner(Designer::DESIGNER_3D);
    d.dock.changeCurrentMainWidget(designer.get());
    auto first = d.open(designer.get());
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    d.dock.finishedPreviousAction(designer.get(), QString());
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(first->calls, (QStringList{"cancel 1", "close 1"}));
    EXPECT_FALSE(d.dock.getModelPermanent()->isHidden());
}

// Rows that must not ask. Policy 1 treats the old panel as the answer No does, policy 2 as Yes
// does. The out-of-range value 7 closes nothing, so both pages stay. Enabled tabs take precedence
// over policy 0, which would ask if they were off.
TEST(DialogManagerPolicy, settingsActWithoutAQuestion)
{
    struct Case
    {
        bool tabs;
        int policy;
        QStringList oldCalls;
        int pages;
    };
    const Case cases[] = {
        {false, 1, {"cancel 1", "close 1"}, 1},
        {false, 2, {"close 1"}, 1},
        {false, 7, {}, 2},
        {true, 0, {}, 2},
    };
    for (const Case& c : cases) {
        viewtest::SettingsScope scope;
        scope.set(enableTabs, c.tabs);
        setPolicy(scope, c.policy);
        Dock d;
        auto designer = makeDesigner(Designer::DESIGNER_ELECTRIC);
        d.dock.changeCurrentMainWidget(designer.get());
        auto first = d.open(designer.get());
        // A guard rather than an expected answer: should a question appear by mistake, it is
        // recorded and answered, so the test fails on the seen list instead of hanging in a modal
        // box.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Cancel));
        auto second = d.open(designer.get());
        EXPECT_TRUE(answerer.seen.isEmpty()) << c.policy;
        EXPECT_EQ(first->calls, c.oldCalls) << c.policy;
        EXPECT_EQ(d.dock.getCurrentTabWidget()->count(), c.pages) << c.policy;
        EXPECT_EQ(d.dock.getCurrentTBWidget()->getSourceWidget(), second.data());
    }
}

// Policy 2 asks the old panel to close, but the panel may refuse. The request is then recorded, no
// finished signal is sent, and the new panel still opens as a second page and becomes current.
TEST(DialogManagerPolicy, aPanelThatRefusesToCloseKeepsItsPageBesideTheNewOne)
{
    viewtest::SettingsScope scope;
    scope.set(enableTabs, false);
    setPolicy(scope, 2);
    Dock d;
    auto designer = makeDesigner(Designer::DESIGNER_SHEET);
    d.dock.changeCurrentMainWidget(designer.get());
    auto first = d.open(designer.get());
    first->refuseClose(true);
    QSignalSpy finished(&d.dock, &DialogManager::signalFinishedEdition);
    auto second = d.open(designer.get());
    EXPECT_EQ(first->calls, (QStringList{"close 1"}));
    EXPECT_EQ(finished.count(), 0);
    QTabWidget* tabs = d.dock.getCurrentTabWidget();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Both pages have the sheet type and the second is current, yet the lookup by type returns the
    // first. A type that no page has gives null.
    EXPECT_EQ(d.dock.getTBWidget(TBWidget::SheetEditType)->getSourceWidget(), first.data());
    EXPECT_EQ(d.dock.getTBWidget(TBWidget::ModelPropertiesType), nullptr);
}

// While a page is open, the tab widget is the one host on show. Closing the last page with Enter
// emits signalFinishedEdition once and swaps the tab widget for the permanent panel matching the
// designer type.
TEST(DialogManagerPermanent, theLastPageClosedShowsThePanelOfTheDesignerType)
{
    struct Case
    {
        Designer::DesignerType type;
        int shown; // index into permanents(), -1 none
    };
    const Case cases[] = {{Designer::DESIGNER_3D, 0},       {Designer::DESIGNER_COMPLEX, 1},
                          {Designer::DESIGNER_ELECTRIC, 2}, {Designer::DESIGNER_TABLE, 3},
                          {Designer::DESIGNER_SHEET, 4},    {Designer::DESIGNER_PRICE, 5}};
    for (const Case& c : cases) {
        Dock d;
        auto designer = makeDesigner(c.type);
        d.dock.changeCurrentMainWidget(designer.get());
        auto panel = d.open(designer.get());
        EXPECT_EQ(d.shownHosts(), (QList<QWidget*>{d.dock.getCurrentTabWidget()}));
        QSignalSpy finished(&d.dock, &DialogManager::signalFinishedEdition);
        d.dock.mainFramePressEnter();
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(d.shownHosts(), (QList<QWidget*>{d.permanents()[c.shown]})) << c.type;
    }
    {
        // Selecting a table or price designer is enough to hand it to its permanent panel; no page
        // has to be opened first.
        Dock d;
        auto table = makeDesigner(Designer::DESIGNER_TABLE);
        auto price = makeDesigner(Designer::DESIGNER_PRICE);
        d.dock.changeCurrentMainWidget(table.get());
        EXPECT_EQ(d.dock.getExportPermanent()->getDesigner(), table.get());
        d.dock.changeCurrentMainWidget(price.get());
        EXPECT_EQ(d.dock.getValuationPermanet()->getDesigner(), price.get());
    }
}

// A designer of type NONE has no permanent panel. Switching to it hides the tab widget of the
// previous designer, but a permanent panel already on show stays. The solutions tab has a panel of
// its own, and a null main widget clears the dock.
TEST(DialogManagerPermanent, noTypeChangesNothingSolutionsAndNullAreServed)
{
    Dock d;
    auto model = makeDesigner(Designer::DESIGNER_3D);
    auto none = makeDesigner(Designer::DESIGNER_NONE);
    SolutionsTab solutions;
    d.dock.changeCurrentMainWidget(model.get());
    auto panel = d.open(model.get());
    QTabWidget* modelTabs = d.dock.getCurrentTabWidget();
    d.dock.changeCurrentMainWidget(none.get());
    EXPECT_TRUE(modelTabs->isHidden());
    EXPECT_TRUE(d.shownHosts().isEmpty());
    d.dock.changeCurrentMainWidget(model.get());
    d.dock.mainFramePressEsc();
    EXPECT_EQ(d.shownHosts(), (QList<QWidget*>{d.dock.getModelPermanent()}));
    d.dock.changeCurrentMainWidget(none.get());
    EXPECT_EQ(d.shownHosts(), (QList<QWidget*>{d.dock.getModelPermanent()})); // left as it was
    d.dock.changeCurrentMainWidget(&solutions);
    EXPECT_EQ(d.shownHosts(), (QList<QWidget*>{d.dock.getSolutionPermanent()}));
    // The name is a fixed prefix, ending in a space, followed by the object name of the main
    // widget; the attention test shows the same pattern with designer0.
    EXPECT_EQ(d.dock.getTabWidget(&solutions)->objectName(), QStringLiteral("MainWidgetTabWidget "));
    // With no main widget there is no current tab widget, and lookups by type must answer null
    // rather than fail.
    d.dock.changeCurrentMainWidget(nullptr);
    EXPECT_TRUE(d.shownHosts().isEmpty());
    EXPECT_EQ(d.dock.getCurrentTabWidget(), nullptr);
    EXPECT_EQ(d.dock.getTBWidget(TBWidget::SheetEditType), nullptr);
}

// A panel of a notified type receives true when its main tab is left and false when it is shown
// again. Selecting the tab that is already current sends nothing, so the two repeated calls add no
// entry and the states end as true, false.
TEST(DialogManagerAttention, switchingMainTabsTellsTheNotifiedFamiliesOnce)
{
    panetest::LogRecords log;
    Dock d;
    auto first = makeDesigner(Designer::DESIGNER_3D);
    auto other = makeDesigner(Designer::DESIGNER_SHEET);
    d.dock.changeCurrentMainWidget(first.get());
    auto operation = d.open<AttentionPanel>(first.get(), TBWidget::CompositionOperationType);
    EXPECT_EQ(first->objectName(), QStringLiteral("designer0"));
    EXPECT_EQ(d.dock.getTabWidget(first.get())->objectName(), QStringLiteral("MainWidgetTabWidget designer0"));
    d.dock.changeCurrentMainWidget(other.get());
    EXPECT_EQ(operation->states, (QList<bool>{true}));
    d.dock.changeCurrentMainWidget(other.get());
    d.dock.changeCurrentMainWidget(first.get());
    EXPECT_EQ(operation->states, (QList<bool>{true, false}));
    d.dock.changeCurrentMainWidget(first.get());
    EXPECT_EQ(operation->states, (QList<bool>{true, false}));
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Deactivate: 1 TBWidget type: 6")), 1);
    }

    // The same leave and return with CompositionPropertiesType, which is outside the notified
    // types: its panel records no state at all.
    auto properties = makeDesigner(Designer::DESIGNER_3D);
    d.dock.changeCurrentMainWidget(properties.get());
    auto quiet = d.open<AttentionPanel>(properties.get(), TBWidget::CompositionPropertiesType);
    d.dock.changeCurrentMainWidget(first.get());
    d.dock.changeCurrentMainWidget(properties.get());
    EXPECT_TRUE(quiet->states.isEmpty());
}

// Opening b sends true to a and false to b. The first page gets no notice when it opens, which is
// why a starts with true and the signal is counted once after two opens.
TEST(DialogManagerAttention, pageChangesTellTheOldAndTheNewPanel)
{
    viewtest::SettingsScope scope;
    scope.set(enableTabs, true);
    Dock d;
    auto designer = makeDesigner(Designer::DESIGNER_SHEET);
    d.dock.changeCurrentMainWidget(designer.get());
    QSignalSpy pageChanges(&d.dock, &DialogManager::signalCurrentPageChange);
    auto a = d.open<AttentionPanel>(designer.get(), TBWidget::SheetEditType);
    auto b = d.open<AttentionPanel>(designer.get(), TBWidget::SheetEditType);
    EXPECT_EQ(pageChanges.count(), 1);
    EXPECT_EQ(a->states, (QList<bool>{true}));
    EXPECT_EQ(b->states, (QList<bool>{false}));
    // The lookup returns the first sheet page, which is a, so this makes a current again: a gets
    // false and b gets true, each state being the opposite of that panel's previous one.
    d.dock.setCurrent(d.dock.getTBWidget(TBWidget::SheetEditType));
    EXPECT_EQ(a->states, (QList<bool>{true, false}));
    EXPECT_EQ(b->states, (QList<bool>{false, true}));
}

// A panel that is turned off hears neither Enter nor Esc and keeps its page. callNewAction()
// force-closes a wire tool when it is the current panel; the sheet panel, current for the second
// call, records nothing.
TEST(DialogManagerKeys, enterClosesTheCurrentPanelUntilTurnedOff)
{
    viewtest::SettingsScope scope;
    scope.set(enableTabs, true);
    Dock d;
    auto designer = makeDesigner(Designer::DESIGNER_SHEET);
    d.dock.changeCurrentMainWidget(designer.get());
    auto panel = d.open(designer.get());
    panel->turnOff();
    d.dock.mainFramePressEnter();
    d.dock.mainFramePressEsc();
    EXPECT_TRUE(panel->calls.isEmpty());
    EXPECT_EQ(d.dock.getCurrentTabWidget()->count(), 1);

    auto wire = d.open<RecordingWireTool>(designer.get(), TBWidget::ElectricSchemeType);
    d.dock.callNewAction(DialogManager::NewAction);
    EXPECT_EQ(wire->calls, (QStringList{"force close"}));
    d.dock.setCurrent(d.dock.getTBWidget(TBWidget::SheetEditType));
    d.dock.callNewAction(DialogManager::NewActionFromMenu);
    EXPECT_EQ(wire->calls, (QStringList{"force close"})); // not the current panel
    EXPECT_TRUE(panel->calls.isEmpty());
    d.dock.removeDesignerDialog(designer.get());
    // Needed after the removal, which leaves the dock without a current tab widget. Selecting the
    // designer again gives the next panel a fresh one, holding just that page, so closing it
    // brings the permanent sheet panel back.
    d.dock.changeCurrentMainWidget(designer.get());
    auto wire2 = d.open<RecordingWireTool>(designer.get(), TBWidget::ElectricSchemeType);
    d.dock.mainFramePressEnter();
    EXPECT_EQ(wire2->calls, (QStringList{"close 0"}));
    panetest::flushDeletions();
    EXPECT_TRUE(wire2.isNull());
    EXPECT_FALSE(d.dock.getSheetPermanent()->isHidden());
}

// Removal takes effect in two stages. At once the dock has no current tab widget, no current frame
// and nothing on show, and the keys no longer reach the panel although it still exists. The panel
// and the tab widget are destroyed when deferred deletions run, which brings the host layout back
// to its seven permanent items.
TEST(DialogManagerRemoval, aRemovedDesignersTabWidgetStopsBeingCurrentAndGoesAway)
{
    Dock d;
    auto designer = makeDesigner(Designer::DESIGNER_3D);
    d.dock.changeCurrentMainWidget(designer.get());
    auto panel = d.open(designer.get());
    QPointer<QTabWidget> tabs = d.dock.getCurrentTabWidget();
    d.dock.removeDesignerDialogs({designer.get()});
    EXPECT_EQ(d.dock.getCurrentTabWidget(), nullptr);
    EXPECT_EQ(d.dock.getCurrentTBWidget(), nullptr);
    EXPECT_TRUE(d.shownHosts().isEmpty());
    d.dock.mainFramePressEnter(); // the removed panel no longer hears the keys
    EXPECT_TRUE(panel->calls.isEmpty());
    panetest::flushDeletions();
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(tabs.isNull());
    EXPECT_EQ(d.host.widget.layout()->count(), 7);
}

// Null is a valid key for a tab widget: opening a panel without a designer creates one, makes it
// current and hides the tab host of the selected designer. removeCurrentDialog() takes the page
// out without calling the panel, and the emptied tab widget is hidden.
TEST(DialogManagerRemoval, aPanelWithoutDesignerGetsATabWidgetOfItsOwn)
{
    Dock d;
    auto designer = makeDesigner(Designer::DESIGNER_3D);
    d.dock.changeCurrentMainWidget(designer.get());
    auto panel = d.open(nullptr, TBWidget::PrivateLibraryType, 0x400800);
    QTabWidget* tabs = d.dock.getTabWidget(nullptr);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(d.dock.getCurrentTabWidget(), tabs);
    EXPECT_EQ(d.shownHosts(), (QList<QWidget*>{tabs}));
    d.dock.removeCurrentDialog();
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_TRUE(tabs->isHidden());
    EXPECT_FALSE(panel.isNull()); // neither deleted nor told
    EXPECT_TRUE(panel->calls.isEmpty());
}

// Random opens, switches, keys, removals and setting changes, checked after every step: at most
// one host is on show, a current frame has a source widget, and no live panel is told the same
// state twice in a row.
TEST(DialogManagerWalk, aSeededWalkKeepsOneHostAndTellsNoStateTwice)
{
    viewtest::SettingsScope scope;
    setPolicy(scope, 1);
    Dock d;
    std::vector<std::unique_ptr<viewtest::RecordingDesigner>> designers;
    designers.push_back(makeDesigner(Designer::DESIGNER_3D));
    designers.push_back(makeDesigner(Designer::DESIGNER_SHEET));
    designers.push_back(makeDesigner(Designer::DESIGNER_ELECTRIC));
    QList<QPointer<AttentionPanel>> panels;
    const TBWidget::EditWidgetType types[] = {TBWidget::ElectricFigureType, TBWidget::ElectricSchemeType,
                                              TBWidget::CompositionOperationType, TBWidget::SheetEditType,
                                              TBWidget::ModelPropertiesType};
    // The fixed seed makes a failing step repeatable. The C++ standard defines the mt19937
    // sequence, and plain modulo avoids the distribution classes, whose results differ between
    // library implementations.
    std::mt19937 random(51);
    for (int step = 0; step < 600; ++step) {
        Designer* designer = designers[random() % 3].get();
        switch (random() % 9) {
        case 0:
        case 1:
            panels << d.open<AttentionPanel>(designer, types[random() % 5]);
            break;
        case 2:
            // About one switch in five selects no main widget, so the following steps also run
            // without a current tab widget.
            d.dock.changeCurrentMainWidget(random() % 5 ? designer : nullptr);
            break;
        case 3:
            d.dock.mainFramePressEnter();
            break;
        case 4:
            d.dock.mainFramePressEsc();
            break;
        case 5:
            d.dock.removeDesignerDialog(designer);
            break;
        case 6:
            scope.set(enableTabs, bool(random() % 2));
            break;
        case 7:
            // Limited to policies 1 and 2. Policy 0 would open a modal question, and no answerer
            // is installed here.
            setPolicy(scope, 1 + int(random() % 2));
            break;
        case 8:
            // The lookup is null when no main widget is current or no page has the chosen type;
            // the step then does nothing.
            if (TBWidget* frame = d.dock.getTBWidget(types[random() % 5]))
                d.dock.setCurrent(frame);
            break;
        }
        // Flushing on roughly a third of the steps lets the others run while removed panels and
        // frames still await deletion, so both situations are covered.
        if (random() % 3 == 0)
            panetest::flushDeletions();
        ASSERT_LE(d.shownHosts().size(), 1) << "step " << step;
        if (TBWidget* current = d.dock.getCurrentTBWidget()) {
            ASSERT_NE(current->getSourceWidget(), nullptr);
        }
        // Deleted panels stay in the list as null pointers and are skipped. For live ones,
        // neighbouring states must differ: true, false, true passes, while true, true fails.
        for (const auto& panel : panels) {
            if (!panel)
                continue;
            for (int i = 1; i < panel->states.size(); ++i)
                ASSERT_NE(panel->states[i], panel->states[i - 1]) << "step " << step;
        }
    }
    // The designers are declared after the dock and so are destroyed before it. Their pages are
    // removed and the pending deletions run here, while the designers the panels were built with
    // still exist.
    d.dock.changeCurrentMainWidget(nullptr);
    for (auto& designer : designers)
        d.dock.removeDesignerDialog(designer.get());
    panetest::flushDeletions();
}
