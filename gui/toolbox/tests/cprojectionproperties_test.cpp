// The projection properties page: scale rounding, line-size bounds and units, rotation, the four display
// modes, the advanced-visibility flag, change forwarding from each editor, setters and getters, and the
// compositions tree on a small project.
#include "panetestsupport.h"

#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/tests/tablestestsupport.h"
#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/cinvert.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/cprojectionproperties.h"
#include "gui/toolbox/component/crotate.h"
#include "gui/toolbox/component/cscale.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoolwidgetpackage.h"
#include "gui/widgets/qtoverload/colorbutton.h"
#include "system/settings/settings.h"
#include "system/settings/types/unit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace panetest;

namespace {

// Chooses the unit in which the line size is shown; the page's getters and setters stay in
// millimetres.
const QString unitKey = QStringLiteral("Project/Units of length");
// changeAdvancedVisible() writes this flag, so the tests read it back from the settings to see
// what was stored.
const QString advancedKey = QStringLiteral("Sheet.Show expanded advanced projection properties");

/// The page in the project unit millimetres, with the advanced flag restored afterwards.
class ProjectionProperties : public ::testing::Test
{
protected:
    // The settings come first because the page takes its unit while it is built; set afterwards,
    // the title and the shown numbers would still follow the old unit until
    // slotUserSettingsChange() is called.
    void SetUp() override
    {
        settings.set(unitKey, QVariant::fromValue(Unit(Unit::MILIMETER)));
        settings.set(advancedKey, false);
        page = std::make_unique<CProjectionProperties>();
    }

    // The number field inside the line size editor. Its value is in the shown unit, which equals
    // millimetres only under the fixture's settings.
    QDoubleSpinBox* lineSizeBox() const { return page->getLineSizeEditor()->findChild<QDoubleSpinBox*>(); }

    // Declared before the page and therefore destroyed after it, so the page is gone by the time
    // the settings are put back.
    SettingsScope settings;
    std::unique_ptr<CProjectionProperties> page;
};

// What a mode shows: one column of the page's visibility table; -1 means "left as it was".
struct Visibility
{
    // Each value is 1 for shown and 0 for hidden; -1 occurs only in expected rows. Rows are filled
    // by position, so the order must match visibilityOf() and the table of cases.
    int lineSize, scale, modelBox, modelSwitches, electricBox, tableBox, color;
};

// Reads the present state in the form of the table. isVisibleTo() asks whether a widget would show
// if the page did, so the page need not be on screen. The two model switches are read by their own
// hidden flag, apart from the box around them, and count as shown only if neither is hidden.
Visibility visibilityOf(const CProjectionProperties& page)
{
    auto shown = [&page](const QWidget* w) { return w->isVisibleTo(&page) ? 1 : 0; };
    return {shown(page.getLineSizeEditor()),
            shown(page.getScaleEditor()),
            shown(page.getModelBox()),
            (!page.getHideFrontsEditor()->isHidden() && !page.getTransparencyEditor()->isHidden()) ? 1 : 0,
            shown(page.getElectricBox()),
            shown(page.getTableBox()),
            shown(page.getColorEditor())};
}

// Maps the numbers 0 to 3, which getMode() returns, to the calls that enter the modes. Any other
// number ends in the table mode.
void applyMode(CProjectionProperties& page, int mode)
{
    switch (mode) {
    case 0:
        page.showAllAdvancedSettings();
        break;
    case 1:
        page.showOnlyModelAdvancedSettings();
        break;
    case 2:
        page.showOnlyElectricAdvancedSettings();
        break;
    default:
        page.showOnlyTableAdvancedSettings();
        break;
    }
}

} // namespace

// Pins the values of a fresh page, which other tests take as their starting point: a line size of
// 0.1 mm, a scale of 0.1, no rotation, and borders switched on.
TEST_F(ProjectionProperties, BuildsThePageWithItsTitlesRangesAndStartValues)
{
    EXPECT_EQ(page->getTitle(), QStringLiteral("Properties"));
    EXPECT_EQ(page->getData(), QVariant(0));
    EXPECT_EQ(page->getLineSizeEditor()->title(), QStringLiteral("Line size [mm]"));
    EXPECT_FLOAT_EQ(page->getLineSize(), 0.1f);
    // Two decimals make 0.01 the smallest step above zero that the field can show, which is also
    // the lower bound of the line size in millimetres.
    EXPECT_EQ(lineSizeBox()->decimals(), 2);
    EXPECT_DOUBLE_EQ(lineSizeBox()->singleStep(), 0.1);
    EXPECT_FLOAT_EQ(page->getScale(), 0.1f);
    // The slider counts in percent, so a scale of 0.1 stands at position 10.
    EXPECT_EQ(page->getScaleEditor()->getPosition(), 10);
    EXPECT_FALSE(page->isHideFronts());
    EXPECT_FALSE(page->isTransparencyEnabled());
    EXPECT_TRUE(page->getDrawBorder());
    EXPECT_FLOAT_EQ(page->getRotate(), 0.0f);
    EXPECT_EQ(page->getElectricSchemesGroupColumnsCount(), 1);
    EXPECT_EQ(page->getElectricSchemesGroupSpacing(), 3);
    EXPECT_FLOAT_EQ(page->getTableWidth(), 1.0f);
    EXPECT_FLOAT_EQ(page->getTableCellsWidth(), 1.0f);
    EXPECT_EQ(page->getTablePenStyle(), Qt::SolidLine);
    EXPECT_EQ(page->getBorderColor(), QColor(Qt::black));
    EXPECT_EQ(page->getFillColor(), QColor(Qt::gray));
    EXPECT_EQ(page->getColor(), QColor(Qt::black));
    // Bold cannot be switched in the table font, which is why the later font tests use italic and
    // underline.
    EXPECT_FALSE(page->getFontEditor()->getBoldButton()->isEnabled());
    EXPECT_TRUE(page->getElectricGroupBox()->isHidden());
    EXPECT_EQ(page->getTreeWidgetCompositionsWidget(), page->getCompositionsPackage());
    EXPECT_EQ(page->getHideFrontWidget(), page->getHideFrontsEditor());
    EXPECT_EQ(page->getTransparencyEnabledWidget(), page->getTransparencyEditor());
    // "Color" stands on the page, after the boxes
    EXPECT_EQ(page->getColorEditor()->parentWidget(), page.get());
    EXPECT_TRUE(page->getTools().contains(page->getColorEditor()));
}

// The scale is kept as a whole percent. 0.376 is 37.6 percent and goes up to 38, while 0.375 is
// exactly 37.5 and goes down to 37; ordinary rounding would give 38 there.
TEST_F(ProjectionProperties, ScaleRoundsToTheNearestPercentWithAnExactHalfDownwards)
{
    struct Case
    {
        float scale;
        int position;
    };
    for (const Case& c : std::vector<Case>{{0.374f, 37},
                                           {0.375f, 37},
                                           {0.376f, 38},
                                           {0.125f, 12},
                                           {0.126f, 13},
                                           {0.01f, 1},
                                           {1.0f, 100},
                                           {24.995f, 2499},
                                           {25.0f, 2500},
                                           // decimal halves whose float lies just above or below the half
                                           {0.155f, 15},
                                           {0.285f, 28},
                                           {0.565f, 56},
                                           {0.575f, 57},
                                           {0.995f, 99}}) {
        page->setScale(c.scale);
        EXPECT_EQ(page->getScaleEditor()->getPosition(), c.position) << c.scale;
        // The getter returns the rounded scale and not the one passed in: 0.374 is stored as
        // position 37 and read back as 0.37.
        EXPECT_FLOAT_EQ(page->getScale(), c.position / 100.0f) << c.scale;
    }
    // the raised maximum holds; beyond it the slider stops at 25
    page->setScale(40.0f);
    // A scale of 40 would be position 4000, but the slider ends at 2500.
    EXPECT_EQ(page->getScaleEditor()->getPosition(), 2500);
}

// The line size is held between 0.01 and 20 mm, zero and negative values included, and both bounds
// themselves are allowed. The setter must not emit signalChange, or loading a value into the page
// would look like an edit by the user.
TEST_F(ProjectionProperties, LineSizeIsHeldAtItsBoundsAndSetSilently)
{
    QSignalSpy changes(page.get(), &CProjectionProperties::signalChange);
    struct Case
    {
        float set, expected;
    };
    for (const Case& c : std::vector<Case>{{0.001f, 0.01f},
                                           {0.0f, 0.01f},
                                           {-3.0f, 0.01f},
                                           {25.0f, 20.0f},
                                           {20.0f, 20.0f},
                                           {0.01f, 0.01f},
                                           {1.25f, 1.25f}}) {
        page->setLineSize(c.set);
        EXPECT_NEAR(page->getLineSize(), c.expected, 1e-6) << c.set;
    }
    EXPECT_EQ(changes.count(), 0);

    // the user's value in the field is held as well, and reported
    lineSizeBox()->setValue(30.0);
    EXPECT_NEAR(page->getLineSize(), 20.0, 1e-6);
    // Pulling 30 back to 20 must not count as a second change, so one entry gives one signal.
    EXPECT_EQ(changes.count(), 1);
}

// In centimetres the two decimals are coarser: the starting 0.1 mm appears as 0.01 cm, the
// smallest value that can be shown. A request for 0.001 mm therefore ends at 0.1 mm and not at the
// bound of 0.01 mm, while the upper bound of 20 mm still holds.
TEST_F(ProjectionProperties, LineSizeShowsTheProjectUnit)
{
    settings.set(unitKey, QVariant::fromValue(Unit(Unit::CENTIMETER)));
    // A second page is needed because the fixture's page was already built in millimetres.
    CProjectionProperties centimetres;
    CLength* editor = centimetres.getLineSizeEditor();
    EXPECT_TRUE(editor->title().endsWith(QStringLiteral("[cm]"))) << editor->title().toStdString();
    EXPECT_TRUE(editor->title().startsWith(QStringLiteral("Line size ")));
    EXPECT_NEAR(editor->getDisplayValue(), 0.01, 1e-9);
    EXPECT_EQ(editor->findChild<QDoubleSpinBox*>()->text(), QStringLiteral("0.01"));
    EXPECT_NEAR(centimetres.getLineSize(), 0.1, 1e-6);
    // the bounds stay in millimetres
    centimetres.setLineSize(30.0f);
    EXPECT_NEAR(centimetres.getLineSize(), 20.0, 1e-5);
    centimetres.setLineSize(0.001f);
    EXPECT_NEAR(centimetres.getLineSize(), 0.1, 1e-5) << "0.01 mm cannot be shown in centimetres";
}

// A change of unit converts the shown number and leaves the length alone: 2.5 mm becomes 0.25 cm
// and, after switching back, is 2.5 mm again. The bracketed unit in the title must be replaced and
// not appended, hence the check that the old one is gone.
TEST_F(ProjectionProperties, AChangedUnitKeepsTheLengthAndRenamesTheTitle)
{
    page->setLineSize(2.5f);
    settings.set(unitKey, QVariant::fromValue(Unit(Unit::CENTIMETER)));
    page->slotUserSettingsChange();
    EXPECT_TRUE(page->getLineSizeEditor()->title().endsWith(QStringLiteral("[cm]")));
    EXPECT_FALSE(page->getLineSizeEditor()->title().contains(QStringLiteral("[mm]")));
    EXPECT_NEAR(page->getLineSize(), 2.5, 1e-5);
    EXPECT_NEAR(page->getLineSizeEditor()->getDisplayValue(), 0.25, 1e-9);

    settings.set(unitKey, QVariant::fromValue(Unit(Unit::MILIMETER)));
    page->slotUserSettingsChange();
    EXPECT_EQ(page->getLineSizeEditor()->title(), QStringLiteral("Line size [mm]"));
    EXPECT_NEAR(page->getLineSize(), 2.5, 1e-5);
}

// Button 0 turns by +45 degrees and button 1 by -45. Two right and three left give 90 - 135 = -45;
// three right and one left give 135 - 45 = 90. Each click reports once, even when the turns cancel
// out.
TEST_F(ProjectionProperties, RotationAccumulatesTheClicks)
{
    CRotate* rotate = page->getRotateEditor();
    QSignalSpy changes(page.get(), &CProjectionProperties::signalChange);
    struct Case
    {
        int right, left;
        float angle;
    };
    for (const Case& c : std::vector<Case>{{2, 3, -45.0f}, {3, 1, 90.0f}, {0, 0, 0.0f}}) {
        page->setRotate(0.0f);
        // Cleared after the angle is reset, so that only the clicks are counted.
        changes.clear();
        for (int i = 0; i < c.right; ++i)
            rotate->getButton(0)->click();
        for (int i = 0; i < c.left; ++i)
            rotate->getButton(1)->click();
        EXPECT_FLOAT_EQ(page->getRotate(), c.angle) << c.right << " right, " << c.left << " left";
        EXPECT_EQ(changes.count(), c.right + c.left);
    }
    // Clicks go on from an angle that was set, not from zero: 180 - 45 = 135.
    page->setRotate(180.0f);
    rotate->getButton(1)->click();
    EXPECT_FLOAT_EQ(page->getRotate(), 135.0f);
}

// Enters each mode from each of the four, itself included, and compares the page with one row of
// the table. Re-entering the present mode must emit sigHideModelSetting once as well.
TEST_F(ProjectionProperties, EachModeShowsOnlyItsEditors)
{
    struct Case
    {
        int mode;
        Visibility shown;
        // The argument sigHideModelSetting has to carry: true for the electric and table modes,
        // which hide the model switches, and false for the other two.
        bool hideModel;
    };
    // Columns follow the fields of Visibility. Mode 0 has -1 for line size and scale, since it
    // does not touch them: entered from mode 3 they stay hidden, entered from mode 1 or 2 they
    // stay shown.
    const std::vector<Case> cases{
        {0, {-1, -1, 1, 1, 1, 1, 1}, false},
        {1, {1, 1, 1, 1, 0, 0, 1}, false},
        {2, {1, 1, 0, 0, 1, 0, 1}, true},
        {3, {0, 0, 0, 0, 0, 1, 0}, true},
    };
    // every mode is entered from every mode, so "left as it was" is seen from both states
    for (const Case& c : cases) {
        for (int before = 0; before < 4; ++before) {
            applyMode(*page, before);
            const Visibility old = visibilityOf(*page);
            // Created after the preceding mode was applied, so its signal is not counted here.
            QSignalSpy hide(page.get(), &CProjectionProperties::sigHideModelSetting);
            applyMode(*page, c.mode);
            const Visibility now = visibilityOf(*page);
            // A negative expectation is replaced by the value from before the switch, so an
            // untouched editor is checked as well and not skipped.
            auto expect = [&](int want, int oldValue, int got, const char* what) {
                EXPECT_EQ(got, want < 0 ? oldValue : want) << what << " in mode " << c.mode << " after " << before;
            };
            expect(c.shown.lineSize, old.lineSize, now.lineSize, "line size");
            expect(c.shown.scale, old.scale, now.scale, "scale");
            expect(c.shown.modelBox, old.modelBox, now.modelBox, "model box");
            expect(c.shown.modelSwitches, old.modelSwitches, now.modelSwitches, "model switches");
            expect(c.shown.electricBox, old.electricBox, now.electricBox, "electric box");
            expect(c.shown.tableBox, old.tableBox, now.tableBox, "table box");
            expect(c.shown.color, old.color, now.color, "colour");
            EXPECT_EQ(page->getMode(), c.mode);
            ASSERT_EQ(hide.count(), 1);
            EXPECT_EQ(hide.at(0).at(0).toBool(), c.hideModel) << "mode " << c.mode;
        }
    }
}

// Follows the electric mode in detail, then the box with the group values, which a fresh page
// hides and which only showElectricSchemesGroupProperties() turns on or off.
TEST_F(ProjectionProperties, SchemeModeShowsTheSchemeEditorsAndHidesTheModelSwitches)
{
    QSignalSpy hide(page.get(), &CProjectionProperties::sigHideModelSetting);
    page->showOnlyElectricAdvancedSettings();
    EXPECT_TRUE(page->getLineSizeEditor()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->getScaleEditor()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->getElectricBox()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->getRotateEditor()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->getColorEditor()->isVisibleTo(page.get()));
    EXPECT_EQ(page->getColorEditor()->title(), QStringLiteral("Color"));
    EXPECT_FALSE(page->getModelBox()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->getTableBox()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->getHideFrontsEditor()->isHidden());
    EXPECT_TRUE(page->getTransparencyEditor()->isHidden());
    ASSERT_EQ(hide.count(), 1);
    EXPECT_TRUE(hide.at(0).at(0).toBool());

    // the group values keep their own visibility through the modes
    EXPECT_FALSE(page->getElectricGroupBox()->isVisibleTo(page.get()));
    page->showElectricSchemesGroupProperties(true);
    EXPECT_TRUE(page->getElectricGroupBox()->isVisibleTo(page.get()));
    // The table mode hides the electric box and with it the group values inside. Coming back must
    // show them again without another call, so a mode switch may not reset the group's own flag.
    page->showOnlyTableAdvancedSettings();
    page->showOnlyElectricAdvancedSettings();
    EXPECT_TRUE(page->getElectricGroupBox()->isVisibleTo(page.get()));
    page->showElectricSchemesGroupProperties(false);
    EXPECT_FALSE(page->getElectricGroupBox()->isVisibleTo(page.get()));
}

// The box itself has to stay visible although the tree package and both switches are hidden in it.
TEST_F(ProjectionProperties, ComplexProjectsHideTheTreeAndTheModelSwitchesButNotTheBox)
{
    // Starts in the mode that shows the box and the switches, so the hiding seen below comes from
    // the complex-project call alone.
    page->showOnlyModelAdvancedSettings();
    page->showOnlyComplexProjectWidgets();
    EXPECT_TRUE(page->getCompositionsPackage()->isHidden());
    EXPECT_TRUE(page->getHideFrontsEditor()->isHidden());
    EXPECT_TRUE(page->getTransparencyEditor()->isHidden());
    EXPECT_TRUE(page->getModelBox()->isVisibleTo(page.get()));
}

// Passing false to changeAdvancedVisible() only stores the flag: the mode, the visible editors and
// sigHideModelSetting all stay untouched. The flag starts as true so that the first stored false
// is a real change.
TEST_F(ProjectionProperties, HidingTheAdvancedSettingsChangesNoVisibilityAndIsStored)
{
    settings.set(advancedKey, true);
    for (int mode = 0; mode < 4; ++mode) {
        applyMode(*page, mode);
        // a hand-made difference that a re-applied mode would undo
        page->getColorEditor()->setHidden(mode != 3);
        const Visibility before = visibilityOf(*page);
        // Created after applyMode(), whose own signal would otherwise spoil the expected zero.
        QSignalSpy hide(page.get(), &CProjectionProperties::sigHideModelSetting);
        page->changeAdvancedVisible(false);
        const Visibility after = visibilityOf(*page);
        // Visibility has no comparison operator, so its seven fields are compared as vectors in
        // the same order.
        EXPECT_EQ(std::vector<int>({before.lineSize, before.scale, before.modelBox, before.modelSwitches,
                                    before.electricBox, before.tableBox, before.color}),
                  std::vector<int>({after.lineSize, after.scale, after.modelBox, after.modelSwitches, after.electricBox,
                                    after.tableBox, after.color}))
            << "mode " << mode;
        EXPECT_EQ(hide.count(), 0);
        EXPECT_EQ(Settings::getInstance()->getValue(advancedKey), QVariant(false));
        EXPECT_EQ(page->getMode(), mode);
    }
}

// Passing true applies the current mode again, which brings back an editor that was hidden by
// hand. Mode 0 is the exception: there the call stores the flag, shows nothing and emits nothing.
TEST_F(ProjectionProperties, ShowingTheAdvancedSettingsReappliesTheModeExceptAll)
{
    page->showOnlyElectricAdvancedSettings();
    // Hidden by hand, so that its return below proves the electric mode was applied again.
    page->getColorEditor()->setHidden(true);
    page->changeAdvancedVisible(true);
    EXPECT_TRUE(page->getColorEditor()->isVisibleTo(page.get()));
    EXPECT_EQ(Settings::getInstance()->getValue(advancedKey), QVariant(true));

    page->showAllAdvancedSettings();
    page->getColorEditor()->setHidden(true);
    QSignalSpy hide(page.get(), &CProjectionProperties::sigHideModelSetting);
    page->changeAdvancedVisible(true);
    EXPECT_TRUE(page->getColorEditor()->isHidden()) << "mode 0 changes nothing";
    EXPECT_EQ(hide.count(), 0);
    EXPECT_EQ(Settings::getInstance()->getValue(advancedKey), QVariant(true));
}

// Operates one editor per row and checks all eight page signals: the expected one must come
// exactly once and the other seven not at all. A crossed, doubled or lost connection therefore
// shows in the row of its editor. A new editor on the page needs a row here.
TEST_F(ProjectionProperties, EachEditorReportsThroughItsOwnPageSignal)
{
    // Serves as the key of the spies below, and its number appears in the failure text, so the
    // order decides how a message is to be read.
    enum Sig { Change, Scale, Front, Transparency, Electric, Compositions, Marked, Color };
    struct Row
    {
        const char* editor;
        // The action that stands for the user. Colour buttons and the tree have their signal
        // emitted directly, so no colour or composition has to be chosen.
        std::function<void()> act;
        Sig signal;
    };
    // A plain pointer that the lambdas can copy; the fixture keeps the page alive until the test
    // is over.
    CProjectionProperties* p = page.get();
    const std::vector<Row> rows{
        {"line size", [p] { p->getLineSizeEditor()->findChild<QDoubleSpinBox*>()->setValue(1.5); }, Change},
        {"rotation", [p] { p->getRotateEditor()->getButton(0)->click(); }, Change},
        {"table font", [p] { p->getFontEditor()->getItalicButton()->click(); }, Change},
        {"font colour", [p] { emit p->getFontEditor()->getColorButton()->signalColorChange(); }, Change},
        {"borders", [p] { p->getBordersEditor()->slotSetChangeInvert(); }, Change},
        {"table line width", [p] { p->getTableWidthEditor()->setValue(4); }, Change},
        {"cells line width", [p] { p->getCellsWidthEditor()->setValue(5); }, Change},
        {"table line style", [p] { p->getTablePenStyleEditor()->getList()->setCurrentIndex(2); }, Change},
        {"cells line style", [p] { p->getCellsPenStyleEditor()->getList()->setCurrentIndex(3); }, Change},
        {"border colour", [p] { emit p->getBorderColorEditor()->getColorButton()->signalColorChange(); }, Change},
        {"fill colour", [p] { emit p->getFillColorEditor()->getColorButton()->signalColorChange(); }, Change},
        {"scale", [p] { p->getScaleEditor()->setPosition(55); }, Scale},
        {"hide fronts", [p] { p->getHideFrontsEditor()->slotSetChangeInvert(); }, Front},
        {"transparency", [p] { p->getTransparencyEditor()->slotSetChangeInvert(); }, Transparency},
        {"group columns", [p] { p->getGroupColumnsEditor()->setValue(4); }, Electric},
        {"group spacing", [p] { p->getGroupSpacingEditor()->setValue(8); }, Electric},
        {"compositions", [p] { emit p->getTreeWidgetCompositions()->sigCompositionSelectionChange(); }, Compositions},
        {"marked", [p] { emit p->getTreeWidgetCompositions()->sigCompositionMarked(ZOKID()); }, Marked},
        {"colour", [p] { emit p->getColorEditor()->getColorButton()->signalColorChange(); }, Color},
    };
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the map holds it through a
    // pointer.
    std::map<Sig, std::unique_ptr<QSignalSpy>> spies;
    spies[Change] = std::make_unique<QSignalSpy>(p, &CProjectionProperties::signalChange);
    spies[Scale] = std::make_unique<QSignalSpy>(p, &CProjectionProperties::sigChangeScale);
    spies[Front] = std::make_unique<QSignalSpy>(p, &CProjectionProperties::sigChangeFrontOption);
    spies[Transparency] = std::make_unique<QSignalSpy>(p, &CProjectionProperties::sigChangeTransparencyOption);
    spies[Electric] = std::make_unique<QSignalSpy>(p, &CProjectionProperties::sigChangeElectricScheme);
    spies[Compositions] = std::make_unique<QSignalSpy>(p, &CProjectionProperties::sigChangeCompositions);
    spies[Marked] = std::make_unique<QSignalSpy>(p, &CProjectionProperties::sigCompositionMarked);
    spies[Color] = std::make_unique<QSignalSpy>(p, &CProjectionProperties::sigChangeColor);
    // Kept apart from the map and not cleared between rows, since no editor may cause this signal
    // at any point.
    QSignalSpy hide(p, &CProjectionProperties::sigHideModelSetting);

    for (const Row& row : rows) {
        // All spies are emptied before each action, so the counts belong to this row alone.
        for (auto& spy : spies)
            spy.second->clear();
        row.act();
        for (auto& spy : spies)
            EXPECT_EQ(spy.second->count(), spy.first == row.signal ? 1 : 0) << row.editor << " -> signal " << spy.first;
    }
    EXPECT_EQ(hide.count(), 0);
}

// Sets every value first and reads them only afterwards, so a setter that overwrites the value of
// another one is noticed too, for example the font overwriting the font colour set just before it.
TEST_F(ProjectionProperties, GettersReturnWhatTheSettersShowed)
{
    // Takes the page's own font and changes only italic and underline, so the family must come
    // back unchanged.
    QFont font = page->getTableFont();
    font.setItalic(true);
    font.setUnderline(true);

    // 0.35 fits the two decimals of the field and 0.5 is a whole percent, so neither is altered by
    // rounding.
    page->setLineSize(0.35f);
    page->setScale(0.5f);
    page->setRotate(-90.0f);
    page->setHideFronts(true);
    page->setTransparencyEnabled(true);
    page->setDrawBorder(false);
    page->setColor(Qt::red);
    page->setBorderColor(Qt::blue);
    page->setFillColor(Qt::yellow);
    page->setFontColor(Qt::darkGreen);
    page->setTableFont(font);
    page->setTableWidth(7.0f);
    page->setTableCellsWidth(3.0f);
    page->setTablePenStyle(Qt::DashDotLine);
    page->setTableCellsPenStyle(Qt::NoPen);
    page->setElectricSchemesGroupColumnsCount(4);
    page->setElectricSchemesGroupSpacing(12);

    EXPECT_NEAR(page->getLineSize(), 0.35, 1e-6);
    EXPECT_FLOAT_EQ(page->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(page->getRotate(), -90.0f);
    EXPECT_TRUE(page->isHideFronts());
    EXPECT_TRUE(page->isTransparencyEnabled());
    EXPECT_FALSE(page->getDrawBorder());
    EXPECT_EQ(page->getColor(), QColor(Qt::red));
    EXPECT_EQ(page->getBorderColor(), QColor(Qt::blue));
    EXPECT_EQ(page->getFillColor(), QColor(Qt::yellow));
    EXPECT_EQ(page->getFontColor(), QColor(Qt::darkGreen));
    EXPECT_EQ(page->getTableFont().family(), font.family());
    EXPECT_TRUE(page->getTableFont().italic());
    EXPECT_TRUE(page->getTableFont().underline());
    EXPECT_FLOAT_EQ(page->getTableWidth(), 7.0f);
    EXPECT_FLOAT_EQ(page->getTableCellsWidth(), 3.0f);
    EXPECT_EQ(page->getTablePenStyle(), Qt::DashDotLine);
    EXPECT_EQ(page->getTableCellsPenStyle(), Qt::NoPen);
    EXPECT_EQ(page->getElectricSchemesGroupColumnsCount(), 4);
    EXPECT_EQ(page->getElectricSchemesGroupSpacing(), 12);

    // the switches go back as well
    page->setHideFronts(false);
    page->setDrawBorder(true);
    EXPECT_FALSE(page->isHideFronts());
    EXPECT_TRUE(page->getDrawBorder());
    // group values outside their ranges are held at the bounds
    page->setElectricSchemesGroupColumnsCount(40);
    page->setElectricSchemesGroupSpacing(-5);
    // The column count is held at 10 at most and the spacing at 0 at least, so 40 and -5 end at
    // those bounds.
    EXPECT_EQ(page->getElectricSchemesGroupColumnsCount(), 10);
    EXPECT_EQ(page->getElectricSchemesGroupSpacing(), 0);
}

namespace {

using tabletest::names;

/// The page bound to a project of A(B(D), E) and C.
class ProjectionPropertiesTree : public ProjectionProperties
{
protected:
    // The base class builds the page first. The project is only prepared here; each test binds it
    // with setProject(), so the tree can be filled from finished compositions.
    void SetUp() override
    {
        ProjectionProperties::SetUp();
        proj = tabletest::project();
        A = tabletest::comp(QStringLiteral("A"));
        // addChild() hands the child back, so B can at once serve as the parent of D.
        B = tabletest::addChild(A, tabletest::comp(QStringLiteral("B")));
        D = tabletest::addChild(B, tabletest::comp(QStringLiteral("D")));
        E = tabletest::addChild(A, tabletest::comp(QStringLiteral("E")));
        C = tabletest::comp(QStringLiteral("C"));
        // Only A and C are added to the project; B, D and E belong to it through A.
        proj->addComposition(A, false);
        proj->addComposition(C, false);
    }

    std::shared_ptr<SwitchboardProject> proj;
    CompositionPtr A, B, C, D, E;
};

} // namespace

// Binding a project checks its top-level entries, and the selection lists just those: A and C are
// reported, while B, D and E inside A are not listed separately.
TEST_F(ProjectionPropertiesTree, AProjectChecksItsTopLevelCompositions)
{
    page->setProject(proj);
    CTreeWidgetCompositions* tree = page->getTreeWidgetCompositions();
    EXPECT_EQ(tree->getVisibleType(), CTreeWidgetCompositions::VisibleWithVirtual);
    EXPECT_EQ(names(page->getSelectedCompositions()), (QStringList{"A", "C"}));
    EXPECT_EQ(tree->getTreeWidget()->topLevelItemCount(), 2);
    for (int i = 0; i < tree->getTreeWidget()->topLevelItemCount(); ++i)
        EXPECT_EQ(tree->getTreeWidget()->topLevelItem(i)->checkState(0), Qt::Checked);
    // the tree sits in its package inside the model box
    EXPECT_TRUE(page->getModelBox()->isAncestorOf(tree));
    EXPECT_TRUE(page->getCompositionsPackage()->isAncestorOf(tree));
}

// Each call replaces the previous choice and does not add to it. A nested composition can be
// chosen without its parent, so {B, C} does not bring in A, and an empty list leaves nothing
// checked.
TEST_F(ProjectionPropertiesTree, ChosenCompositionsAreCheckedExactly)
{
    page->setProject(proj);
    page->setSelectedCompositions({C});
    EXPECT_EQ(names(page->getSelectedCompositions()), QStringList{"C"});
    page->setSelectedCompositions({B, C});
    EXPECT_EQ(names(page->getSelectedCompositions()), (QStringList{"B", "C"}));
    page->setSelectedCompositions({});
    EXPECT_TRUE(page->getSelectedCompositions().isEmpty());

    // by paths: a dead path is skipped
    CompositionPath dead;
    // The default-constructed path leads to no composition; it must neither stop the loop nor
    // empty the choice, so E remains.
    page->setSelectedCompositionPaths({E->buildInternalPath(), dead});
    EXPECT_EQ(names(page->getSelectedCompositions()), QStringList{"E"});
    page->setSelectedCompositionPaths({A->buildInternalPath(), C->buildInternalPath()});
    EXPECT_EQ(names(page->getSelectedCompositions()), (QStringList{"A", "C"}));
}

// A rebuild is not a new binding: setProject() checks all top-level entries, but
// updateProjectCompositions() keeps the choice. F appears as the third entry yet stays unchecked,
// and A is not checked again.
TEST_F(ProjectionPropertiesTree, ARebuildKeepsTheChoiceAndTakesNewCompositions)
{
    page->setProject(proj);
    page->setSelectedCompositions({C});
    CompositionPtr F = tabletest::comp(QStringLiteral("F"));
    proj->addComposition(F, false);
    page->updateProjectCompositions();
    EXPECT_EQ(page->getTreeWidgetCompositions()->getTreeWidget()->topLevelItemCount(), 3);
    EXPECT_EQ(names(page->getSelectedCompositions()), QStringList{"C"});

    // The argument has the opposite sense of setEnabled(): true locks the tree.
    page->disableCompositionTree(true);
    EXPECT_FALSE(page->getTreeWidgetCompositions()->isEnabled());
    page->disableCompositionTree(false);
    EXPECT_TRUE(page->getTreeWidgetCompositions()->isEnabled());
}
