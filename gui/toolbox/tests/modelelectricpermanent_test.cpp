// The permanent panels of the 3D designer and of the electric scheme designer: pages by selection
// count, the page-2 twins of the buttons, the tabs kept across panels, the grid level setting, and the
// properties widgets and exchange widgets behind the Properties tabs.

#include "panetestsupport.h"

#include "command/commandmanager.h"
#include "gui/toolbox/composition/parameter/compositionproperties.h"
#include "gui/toolbox/composition/parameter/wexchange.h"
#include "gui/toolbox/permanent/electricpermament.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds the permanent panels of the two designers on their own, feeds them selection counts,
// menus, settings and clicks, and reads the result from their child widgets and from the settings
// store. Children without a getter are found by object name, so renaming one in a form breaks
// these tests. The fixture resets six keys before each test, because a panel takes its tabs and
// grid level from the store and writes its tabs back when destroyed. Where a setting matters, it
// is therefore written before the panel is built. Property rows depend on two calls: a selection
// count picks the page, then updateProperties fills the exchange widget of that page.
const QString modelSingleKey = QStringLiteral("Toolbox.Model3D.Current tab for single selected");
const QString modelFewKey = QStringLiteral("Toolbox.Model3D.Current tab for few selected");
const QString assistantKey = QStringLiteral("Designer3D.Use composition assistant");
const QString electricSingleKey = QStringLiteral("Toolbox.Electric scheme.Current tab for single selected");
const QString electricFewKey = QStringLiteral("Toolbox.Electric scheme.Current tab for few selected");
const QString gridKey = QStringLiteral("Electric scheme/Grid level");

// A missing child is recorded as a failure but does not end the test: the null pointer is still
// returned and callers use it at once. The name printed with the failure tells which object name
// no longer matches.
template <class T> T* child(const QWidget& panel, const char* name)
{
    T* found = panel.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

/// The stored value of the key put back to its default when the test ends; starts from the default.
void keepDefault(viewtest::SettingsScope& scope, const QString& key)
{
    // The key goes through the scope before it is reset, so the scope already knows it when
    // restoreValue changes the store directly.
    scope.set(key, Settings::getInstance()->getValue(key));
    Settings::getInstance()->restoreValue(key);
}

/// An exchange menu with one sub-menu "Size" of "S", "M" (checked) and "L".
struct SizeMenu
{
    SizeMenu()
    {
        QMenu* size = menu.addMenu(QStringLiteral("Size"));
        size->addAction(QStringLiteral("S"));
        QAction* m = size->addAction(QStringLiteral("M"));
        // Only a checkable action can be checked, so this comes before setChecked.
        m->setCheckable(true);
        m->setChecked(true);
        size->addAction(QStringLiteral("L"));
    }
    // Owns the sub-menu, which in turn owns its actions. Panels keep the pointer given to
    // updateProperties for later reloads, so a SizeMenu has to live until the last reload of the
    // test.
    QMenu menu;
};

// Collects column 0 of the top-level items and does not descend into children. SizeMenu therefore
// gives the single row "Size", and an exchange that was not filled gives an empty list.
QStringList rows(WExchange* exchange)
{
    QStringList texts;
    QTreeWidget* tree = exchange->getTreeWidget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

class PermanentPanels : public ::testing::Test
{
protected:
    // Puts all six keys at their defaults, so tabs stored by a panel of an earlier test cannot
    // decide which tab opens here.
    void SetUp() override
    {
        for (const QString& key :
             {modelSingleKey, modelFewKey, assistantKey, electricSingleKey, electricFewKey, gridKey})
            keepDefault(settings, key);
    }

    // Panels are locals of the test bodies, so they are destroyed, and write their tabs, while
    // this scope still exists. Being declared before the command manager, it is also destroyed
    // after it.
    viewtest::SettingsScope settings;
    CommandManager commands;
};

} // namespace

// ---------------------------------------------------------------------------------------- 3D model

TEST_F(PermanentPanels, modelPagesFollowTheSelectionCount)
{
    ModelPermanent panel(&commands, nullptr);
    auto* pages = child<QStackedWidget>(panel, "stackedWidget");
    // The 3D panel starts on the page for several elements, unlike the scheme panel, which starts
    // on page 0.
    EXPECT_EQ(pages->currentIndex(), 2) << "until the first count";
    EXPECT_TRUE(panel.getTBAddValuation()->isHidden());
    // Pairs of count and expected page: negative and zero counts share page 0, one element has
    // page 1, and everything from two up lands on page 2, so 5 gives the same page as 2.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {5, 2}};
    for (const auto& [count, page] : cases) {
        panel.setCompositionSelectionCount(count);
        EXPECT_EQ(pages->currentIndex(), page) << count;
    }
}

TEST_F(PermanentPanels, modelGettersReturnTheNamedButtons)
{
    ModelPermanent panel(&commands, nullptr);
    const std::pair<QToolButton*, const char*> cases[] = {
        {panel.getTBAddElectricScheme(), "toolButtonAddElectricScheme"},
        {panel.getTBAddSheet(), "toolButtonAddSheet"},
        {panel.getTBAddTable(), "toolButtonAddTable"},
        {panel.getTBAddValuation(), "toolButtonAddValuation"},
        {panel.getTBCabinetSelectionWizard(), "toolButtonCabinetSelectionWizard"},
        {panel.getTBSampleSolutions(), "toolButtonSampleSolutions"},
        {panel.getTBRotate(), "toolButtonRotate"},
        {panel.getTBResize(), "toolButtonResize"},
        {panel.getTBCutHoles(), "toolButtonCutHoles"},
        {panel.getTBUnmerge(), "toolButtonUnmerge"},
        {panel.getTBHide(), "toolButtonHide"},
        {panel.getTBTransparent(), "toolButtonTransparent"},
        {panel.getTBFindComposition(), "toolButtonFindComposition"},
        {panel.getTBMerge(), "toolButtonMerge"},
        {panel.getTBRotateSecond(), "toolButtonRotateSecond"},
    };
    for (const auto& [button, name] : cases) {
        ASSERT_NE(button, nullptr) << name;
        // Comparing the object name, not just testing for null, catches a getter that returns a
        // neighbouring button.
        EXPECT_EQ(button->objectName(), QLatin1String(name));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << name;
    }
    EXPECT_TRUE(panel.getTBHide()->isCheckable());
    EXPECT_TRUE(panel.getTBTransparent()->isCheckable());

    // The spy sits on the page-1 button while its twin is clicked, so the count of 1 can come only
    // from the forwarded click.
    QSignalSpy rotated(panel.getTBRotate(), &QToolButton::clicked);
    panel.getTBRotateSecond()->click();
    EXPECT_EQ(rotated.count(), 1) << "the page-2 rotate passes its click on";
}

// Runs four times: two actions, each clicked through the page-1 button and through its page-2
// twin. Whichever one is clicked, the action and both buttons have to end in the same state.
TEST_F(PermanentPanels, bothHideAndTransparentButtonsAgreeWithTheirAction)
{
    struct Case
    {
        const char* name;
        // A function and not a button, because a new panel is built for each run and the table
        // exists before any of them.
        std::function<QToolButton*(ModelPermanent&)> first;
        const char* second;
    };
    const Case cases[] = {
        {"hide", [](ModelPermanent& p) { return p.getTBHide(); }, "toolButtonHideSecond"},
        {"transparent", [](ModelPermanent& p) { return p.getTBTransparent(); }, "toolButtonTransparentSecond"}};
    for (const Case& c : cases) {
        for (bool clickSecond : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (clickSecond ? " second" : " first"));
            ModelPermanent panel(&commands, nullptr);
            QToolButton* first = c.first(panel);
            auto* second = child<QToolButton>(panel, c.second);
            // As the main window wires the checkable buttons to their action.
            QAction action;
            action.setCheckable(true);
            QObject::connect(first, &QToolButton::clicked, &action, &QAction::triggered);
            QObject::connect(first, &QToolButton::clicked, &action, &QAction::setChecked);
            // This closes the circle from the action back to the button. It does not run on
            // forever, since setChecked with the state already held emits no toggled signal.
            QObject::connect(&action, &QAction::toggled, first, &QToolButton::setChecked);
            // setChecked does not emit triggered, so this counts just the clicks passed on by the
            // first button. Two clicks must give 2; a twin that forwarded each click twice would
            // give 4.
            QSignalSpy triggered(&action, &QAction::triggered);

            // Everything starts unchecked, so the first click switches on and the second switches
            // off again.
            for (bool expected : {true, false}) {
                (clickSecond ? second : first)->click();
                EXPECT_EQ(action.isChecked(), expected);
                EXPECT_EQ(first->isChecked(), expected);
                EXPECT_EQ(second->isChecked(), expected);
            }
            EXPECT_EQ(triggered.count(), 2);
        }
    }
}

TEST_F(PermanentPanels, modelTabsWithoutTheAssistantKeepTheFirst)
{
    settings.set(assistantKey, false);
    // Index 2 is the assistant's tab. With the assistant switched off there are two tabs, 0 and 1,
    // so the stored 2 points past the end and the panel is expected to open on 0.
    settings.set(modelSingleKey, 2);
    ModelPermanent panel(&commands, nullptr);
    auto* single = child<QTabWidget>(panel, "tabWidgetSingle");
    EXPECT_EQ(single->count(), 2);
    EXPECT_EQ(single->currentIndex(), 0);
}

TEST_F(PermanentPanels, modelTabsAtDestructionOpenTheNextPanel)
{
    {
        // The inner block ends the panel's life before the store is read, as the tabs are written
        // at destruction.
        ModelPermanent panel(&commands, nullptr);
        auto* single = child<QTabWidget>(panel, "tabWidgetSingle");
        EXPECT_EQ(single->count(), 3);
        EXPECT_EQ(single->tabText(2), QStringLiteral("Compositions assistant"));
        single->setCurrentIndex(2);
        // The two tab widgets get different indexes, 2 and 1, so mixing up their keys would show
        // in the checks below.
        child<QTabWidget>(panel, "tabWidgetFew")->setCurrentIndex(1);
    }
    EXPECT_EQ(Settings::getInstance()->getValue(modelSingleKey).toInt(), 2);
    EXPECT_EQ(Settings::getInstance()->getValue(modelFewKey).toInt(), 1);
    ModelPermanent next(&commands, nullptr);
    EXPECT_EQ(child<QTabWidget>(next, "tabWidgetSingle")->currentIndex(), 2);
    EXPECT_EQ(child<QTabWidget>(next, "tabWidgetFew")->currentIndex(), 1);
}

TEST_F(PermanentPanels, modelPropertiesGoToThePageShownAndReloadUsesTheKeptArguments)
{
    ModelPermanent panel(&commands, nullptr);
    // This call creates the properties widgets. The build count of 1 covers both of them, and a
    // null manager is enough for it.
    panel.setLibraryManager(nullptr);
    EXPECT_EQ(panel.getPropertiesBuildCount(), 1);
    for (WExchange* exchange : {panel.getExchangeSingle(), panel.getExchangeFew()}) {
        CompositionProperties* properties = exchange->getPropertiesWidget();
        ASSERT_NE(properties, nullptr);
        EXPECT_TRUE(properties->isInitialized());
        EXPECT_EQ(properties->getPropertiesType(), CompositionProperties::TypeModel3D);
        // The widgets exist before anything has asked to see them, so they must stay hidden; as
        // children of the panel they would otherwise show up on top of it.
        EXPECT_TRUE(properties->isHidden());
        EXPECT_EQ(properties->parentWidget(), &panel);
    }
    EXPECT_NE(panel.getExchangeSingle()->getPropertiesWidget(), panel.getExchangeFew()->getPropertiesWidget());

    SizeMenu menu;
    panel.setCompositionSelectionCount(0);
    // With nothing selected neither tree is filled, yet the arguments are kept: the reload below
    // has no arguments of its own and still produces the "Size" row.
    panel.updateProperties(&menu.menu, nullptr, {});
    EXPECT_TRUE(rows(panel.getExchangeSingle()).isEmpty());
    EXPECT_TRUE(rows(panel.getExchangeFew()).isEmpty());

    panel.setCompositionSelectionCount(1);
    // The count was changed to 1 first, so the kept menu now goes to the single page and the other
    // tree stays empty.
    panel.reloadProperties();
    EXPECT_EQ(rows(panel.getExchangeSingle()), QStringList{QStringLiteral("Size")});
    EXPECT_TRUE(rows(panel.getExchangeFew()).isEmpty());

    // The properties widget asks for a reload: the page shown now is refreshed.
    panel.setCompositionSelectionCount(3);
    // A count of 3 shows the page for several elements, whose tree was empty until now. The row
    // can only come from the panel answering this signal with a reload.
    emit panel.getExchangeFew()->getPropertiesWidget()->signalUpdate();
    EXPECT_EQ(rows(panel.getExchangeFew()), QStringList{QStringLiteral("Size")});
}

TEST_F(PermanentPanels, assistantWidgetJoinsItsTab)
{
    ModelPermanent panel(&commands, nullptr);
    // Created without a parent and not deleted here: once it has joined the tab page, Qt deletes
    // it together with the panel.
    auto* assistant = new QWidget;
    panel.setAssistantWidget(assistant);
    EXPECT_EQ(assistant->parentWidget(), child<QWidget>(panel, "CompositionAssistant"));
}

// ---------------------------------------------------------------------------------- electric scheme

TEST_F(PermanentPanels, schemeGridSpinStoresTheValueOnlyAndSignalsOnce)
{
    ElectricPermament panel(&commands, nullptr);
    auto* spin = child<QSpinBox>(panel, "spinBoxGridStep");
    EXPECT_EQ(spin->value(), 6);
    QSignalSpy changed(&panel, &ElectricPermament::settingsChange);
    // One change of the spin box must give one signal. Only the value moves to 7; the limits 5 and
    // 10 and the step 1 are stored as they were.
    spin->setValue(7);
    EXPECT_EQ(changed.count(), 1);
    const auto stored = Settings::getInstance()->getValue(gridKey).value<TypeInt>();
    EXPECT_EQ(stored.getValue(), 7);
    EXPECT_EQ(stored.getMin(), 5);
    EXPECT_EQ(stored.getMax(), 10);
    EXPECT_EQ(stored.getScrollStep(), 1);

    // The main window answers with a settings reload: the value stays, nothing is written again.
    panel.loadCurrentSettings();
    // Reloading must not count as an edit. If it signalled, each settings change would lead to a
    // reload and that reload to another change.
    EXPECT_EQ(spin->value(), 7);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PermanentPanels, schemeStoredGridBelowTheFloorShowsFiveAndWritesNothing)
{
    // The arguments are value 2, minimum 1, maximum 8 and step 2. The panel raises the minimum
    // from 1 to its floor of 5, which lifts the shown value from 2 to 5, while 8 and 2 are taken
    // over unchanged.
    settings.set(gridKey, QVariant::fromValue(TypeInt(2, 1, 8, 2)));
    ElectricPermament panel(&commands, nullptr);
    QSignalSpy changed(&panel, &ElectricPermament::settingsChange);
    panel.loadCurrentSettings();
    auto* spin = child<QSpinBox>(panel, "spinBoxGridStep");
    EXPECT_EQ(spin->minimum(), 5);
    EXPECT_EQ(spin->maximum(), 8);
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(spin->singleStep(), 2);
    EXPECT_EQ(changed.count(), 0);
    const auto stored = Settings::getInstance()->getValue(gridKey).value<TypeInt>();
    // The correction lives in the spin box alone: the store still holds 2 with minimum 1, so
    // opening a panel does not alter the user's setting.
    EXPECT_EQ(stored.getValue(), 2);
    EXPECT_EQ(stored.getMin(), 1);
}

TEST_F(PermanentPanels, schemeTabsOpenOnPropertiesAndComeBackAfterDestruction)
{
    {
        ElectricPermament panel(&commands, nullptr);
        for (const char* name : {"tabWidgetSingle", "tabWidgetFew"}) {
            auto* tabs = child<QTabWidget>(panel, name);
            EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Properties")) << name;
        }
        // Just the single tab widget is moved. The other one must come back on index 1, which
        // shows that the two are stored separately.
        child<QTabWidget>(panel, "tabWidgetSingle")->setCurrentIndex(0);
    }
    ElectricPermament next(&commands, nullptr);
    EXPECT_EQ(child<QTabWidget>(next, "tabWidgetSingle")->currentIndex(), 0);
    EXPECT_EQ(child<QTabWidget>(next, "tabWidgetFew")->currentIndex(), 1);
}

TEST_F(PermanentPanels, schemeRotateLeftAloneFollowsTheAction)
{
    ElectricPermament panel(&commands, nullptr);
    // Only the page-1 rotate-left button reacts. Rotate-right, both page-2 twins and the mirror
    // button stay enabled, so none of them can be used to tell whether rotating is allowed.
    panel.setEnabledRotate(false);
    EXPECT_FALSE(panel.getTBRotateLeft()->isEnabled());
    EXPECT_TRUE(panel.getTBRotateRight()->isEnabled());
    EXPECT_TRUE(child<QToolButton>(panel, "toolButtonRotateLeftSecond")->isEnabled());
    EXPECT_TRUE(child<QToolButton>(panel, "toolButtonRotateRightSecond")->isEnabled());
    EXPECT_TRUE(panel.getTElectricMirror()->isEnabled());
    panel.setEnabledRotate(true);
    EXPECT_TRUE(panel.getTBRotateLeft()->isEnabled());
}

TEST_F(PermanentPanels, schemePagesGettersAndTwins)
{
    ElectricPermament panel(&commands, nullptr);
    auto* pages = child<QStackedWidget>(panel, "stackedWidget");
    EXPECT_EQ(pages->currentIndex(), 0) << "until the first count";
    // A negative count is treated like zero, here -3 to page 0, and 4 stands for any larger
    // selection on page 2.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 1}, {4, 2}};
    for (const auto& [count, page] : cases) {
        panel.setElectricElementCount(count);
        EXPECT_EQ(pages->currentIndex(), page) << count;
    }
    const std::pair<QToolButton*, const char*> getters[] = {
        {panel.getTBRotateRight(), "toolButtonRotateRight"},
        {panel.getTBRotateLeft(), "toolButtonRotateLeft"},
        {panel.getTElectricMirror(), "toolButtonElectricElementMirror"},
        {panel.getTArrangement(), "toolButtonSchemeArrangement"},
    };
    for (const auto& [button, name] : getters) {
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->objectName(), QLatin1String(name));
    }
    // As in the 3D panel, the spies listen to the page-1 buttons while the page-2 twins are
    // clicked.
    QSignalSpy left(panel.getTBRotateLeft(), &QToolButton::clicked);
    QSignalSpy right(panel.getTBRotateRight(), &QToolButton::clicked);
    child<QToolButton>(panel, "toolButtonRotateLeftSecond")->click();
    child<QToolButton>(panel, "toolButtonRotateRightSecond")->click();
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 1);
}

TEST_F(PermanentPanels, schemePropertiesAreOfTheElectricKind)
{
    ElectricPermament panel(&commands, nullptr);
    panel.setLibraryManager(nullptr);
    for (WExchange* exchange : {panel.getExchangeSingle(), panel.getExchangeFew()}) {
        ASSERT_NE(exchange->getPropertiesWidget(), nullptr);
        EXPECT_EQ(exchange->getPropertiesWidget()->getPropertiesType(), CompositionProperties::TypeElectricScheme);
    }
    SizeMenu menu;
    // The count has to be set before the update, because it decides which exchange is filled: 2
    // selects the page for several elements and leaves the single one empty.
    panel.setElectricElementCount(2);
    panel.updateProperties(&menu.menu, nullptr, {});
    EXPECT_EQ(rows(panel.getExchangeFew()), QStringList{QStringLiteral("Size")});
    EXPECT_TRUE(rows(panel.getExchangeSingle()).isEmpty());
}
