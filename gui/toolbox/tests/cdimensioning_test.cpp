// Dimensioning editor: start values, the type and kind rules, offset, pages and the linked menu
// action.
#include "panetestsupport.h"

#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cdimensioning.h"
#include "gui/toolbox/component/csimplevalues.h"

#include <QAction>
#include <QActionGroup>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// Looks an entry up by the integer in its data, so the tests don't depend on menu texts. Returns
// null when no entry carries the value, and the callers use the result at once, so pass a code the
// group really holds.
QAction* actionOf(QActionGroup* group, int type)
{
    for (QAction* action : group->actions())
        if (action->data().toInt() == type)
            return action;
    return nullptr;
}

} // namespace

TEST(CDimensioningValues, startValuesAndTypes)
{
    CDimensioning editor;
    EXPECT_EQ(editor.getDimensionType(), DimensionSheet2::Auto3D);
    EXPECT_EQ(editor.getDimensionKind(), DimensionSheet2::Distance);
    EXPECT_FLOAT_EQ(editor.getLineOffset(), 10.0f);
    EXPECT_TRUE(editor.useOffset());
    EXPECT_FALSE(editor.showUnit());
    EXPECT_EQ(editor.getColor(), QColor(Qt::black));
    EXPECT_FALSE(editor.isMainDimensionMode());

    editor.setDimensionType(DimensionSheet2::X2D);
    // The button group and the menus hold different codes: the group says 1 for the 2D button and
    // 0 for the 3D one, while the menu entry says which type is meant. EuclidAuto therefore needs
    // both checks, group value 0 and entry 7 ticked in the 3D menu.
    EXPECT_EQ(editor.getButtonsDimensionType()->getCurrentData().toInt(), 1);
    EXPECT_EQ(editor.getDimensionType(), DimensionSheet2::X2D);
    editor.setDimensionType(DimensionSheet2::EuclidAuto);
    EXPECT_EQ(editor.getButtonsDimensionType()->getCurrentData().toInt(), 0);
    EXPECT_TRUE(actionOf(editor.get3DActions(), 7)->isChecked());
    EXPECT_EQ(editor.getDimensionType(), DimensionSheet2::EuclidAuto);
}

TEST(CDimensioningValues, aMenuChoiceOfTheOtherButtonDoesNotChangeTheType)
{
    CDimensioning editor;
    editor.setDimensionType(DimensionSheet2::Y2D);
    QSignalSpy spy(&editor, &CDimensioning::signalChange);
    // Entry 6 of the 3D menu is Z3D, but the 2D button is current, so the type stays Y2D although
    // the change is still signalled once.
    actionOf(editor.get3DActions(), 6)->trigger();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(editor.getDimensionType(), DimensionSheet2::Y2D);
    // Once the 3D button is current, the entry chosen in its menu counts.
    editor.getButtonsDimensionType()->setCurrent(QVariant(0), false);
    EXPECT_EQ(editor.getDimensionType(), DimensionSheet2::Z3D);
    // Making the 3D button current from code adds exactly one more signal to the one from the
    // menu.
    EXPECT_EQ(spy.count(), 2);
}

TEST(CDimensioningValues, kindRulesForCodeAndForTheUser)
{
    CDimensioning editor;
    QSignalSpy kindSpy(&editor, &CDimensioning::signalDimensionKindChange);
    // Setting the kind from code locks the type buttons without a signal. The click below on the
    // button with data 3, Radius, unlocks them and reports once.
    editor.setDimensionKind(DimensionSheet2::Diameter);
    EXPECT_FALSE(editor.getButtonsDimensionType()->isEnabled());
    EXPECT_EQ(kindSpy.count(), 0);
    EXPECT_EQ(editor.getDimensionKind(), DimensionSheet2::Diameter);
    QTest::mouseClick(editor.getButtonsDimensionKind()->getButtonFromData(3), Qt::LeftButton);
    EXPECT_TRUE(editor.getButtonsDimensionType()->isEnabled());
    EXPECT_EQ(kindSpy.count(), 1);
    EXPECT_EQ(editor.getDimensionKind(), DimensionSheet2::Radius);

    QSignalSpy modeSpy(&editor, &CDimensioning::signalMainDimensionMode);
    editor.setMainDimensionMode(true);
    EXPECT_TRUE(editor.isMainDimensionMode());
    // Main dimension mode locks the kind buttons, and the signal carries the new state as its
    // argument.
    EXPECT_FALSE(editor.getButtonsDimensionKind()->isEnabled());
    ASSERT_EQ(modeSpy.count(), 1);
    EXPECT_TRUE(modeSpy.at(0).at(0).toBool());
}

TEST(CDimensioningValues, offsetKeepsTheWholePart)
{
    CDimensioning editor;
    struct Case
    {
        float given, shown;
    };
    // 42.7 gives 42, where rounding would give 43, so the fraction is cut off. 150 comes back as
    // 100, the upper limit of the field.
    for (const Case& c : {Case{42.7f, 42}, Case{7.9f, 7}, Case{150, 100}}) {
        editor.setLineOffset(c.given);
        EXPECT_FLOAT_EQ(editor.getLineOffset(), c.shown);
    }
}

TEST(CDimensioningPages, hideBasicGreysOnlyTheBasicTab)
{
    CDimensioning editor;
    QTabWidget* tabs = editor.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    editor.hideBasicSettings(true);
    // The page is found by its title, so the order of the tabs may change. With exactly two tabs,
    // 1 - basic is the index of the other one, which is why the count is asserted first.
    const int basic = tabs->tabText(0) == QStringLiteral("Basic settings") ? 0 : 1;
    EXPECT_FALSE(tabs->isTabEnabled(basic));
    EXPECT_TRUE(tabs->isTabEnabled(1 - basic));
}

TEST(CDimensioningPages, aLinkedMenuActionTogglesTheHiddenLinesButton)
{
    CDimensioning editor;
    editor.connectMenuActions(true); // nothing linked: nothing happens
    // Declared after the editor, so the action is destroyed first, while the editor it was linked
    // to still exists.
    QAction action("Hidden lines", nullptr);
    action.setCheckable(true);
    editor.setMenuActionShowHiddenLinesAndPoints(&action);
    editor.connectMenuActions(true);
    QSignalSpy spy(&editor, &CDimensioning::signalShowHiddenLines);
    action.trigger();
    EXPECT_TRUE(editor.showHiddenLines());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    // The action stays ticked and the spy holds one signal, so the button and the action do not
    // keep switching each other.
    EXPECT_TRUE(action.isChecked());

    editor.connectMenuActions(false);
    // The trigger now unticks the action alone: the button keeps its state and no second signal
    // arrives.
    action.trigger();
    EXPECT_TRUE(editor.showHiddenLines());
    EXPECT_EQ(spy.count(), 1);
}
