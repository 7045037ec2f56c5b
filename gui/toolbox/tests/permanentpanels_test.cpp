// The sheet, valuation, complex-scheme and solutions panels of the dock: their forms, the buttons the
// main window wires to its actions, the CSV options passed to a real valuation designer, the opened-
// project buttons and grid level, and the filters of the solutions browser.
#include "panetestsupport.h"

#include "gui/toolbox/component/cfilters.h"
#include "gui/toolbox/permanent/complexschemepermanent.h"
#include "gui/toolbox/permanent/sheetpermament.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/toolbox/permanent/valuationpermanent.h"
#include "gui/widgets/wexportcsv.h"

#include "core/x/designer/designerprice.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace panetest;

// ---- sheet panel

TEST(SheetPanel, EveryButtonTriggersItsActionOnce)
{
    SheetPermament panel(nullptr, nullptr);
    EXPECT_EQ(panel.objectName(), QStringLiteral("SheetPermament"));
    // qobject_cast goes by the meta-object and gives null when the class chain does not lead to
    // BasePermanent, so equality with the static_cast pointer proves the inheritance is known to
    // Qt as well.
    EXPECT_EQ(qobject_cast<BasePermanent*>(&panel), static_cast<BasePermanent*>(&panel));

    // One expected button. The position of a row in the table matters too: it is the index of the
    // row's action and spy, and the order the buttons must have in the layout.
    struct Row
    {
        QToolButton* button;
        const char* name;
        const char* text;
        const char* tip;
    };
    const Row rows[] = {
        {panel.getTBProjections(), "toolButtonProjections", "Projections", ""},
        {panel.getTBImportScheme(), "toolButtonImportScheme", "Import scheme...", ""},
        {panel.getTBDrawing(), "toolButtonDrawing", "Drawing", ""},
        {panel.getTBText(), "toolButtonText", "Text", ""},
        {panel.getTBImage(), "toolButtonImage", "Image...", "Insert image from file"},
        {panel.getTBImage3DModel(), "toolButtonImage3DModel", "Image 3D model", "Insert image from 3D designer"},
        {panel.getTBDimensioning(), "toolButtonDimensioning", "Dimensioning", ""},
        {panel.getTBTechnicalDescriptions(), "toolButtonTechnicalDescriptions", "Technical descriptions", ""},
        {panel.getTBSettings(), "toolButtonSettings", "Settings", ""},
        {panel.getTBExport(), "toolButtonExport", "Export", ""},
        {panel.getTBPrint(), "toolButtonPrint", "Print", ""},
    };

    // Wired as the main window wires them: clicked() to the action's triggered().
    std::vector<std::unique_ptr<QAction>> actions;
    // Held by pointer because a QSignalSpy can be neither copied nor moved into a growing vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // All buttons are connected before the first click, so that each click can be checked against
    // every action and not just its own.
    for (const Row& row : rows) {
        ASSERT_NE(row.button, nullptr) << row.name;
        actions.push_back(std::make_unique<QAction>(QString::fromLatin1(row.name)));
        // Signal to signal: the action emits triggered() without trigger() being called. The forms
        // without an argument exist because both signals have a default for their bool, and the
        // spy on triggered(bool) still counts them.
        QObject::connect(row.button, SIGNAL(clicked()), actions.back().get(), SIGNAL(triggered()));
        spies.push_back(std::make_unique<QSignalSpy>(actions.back().get(), &QAction::triggered));
    }
    // indexOf() gives -1 for a widget that is not in the layout, so starting at -1 makes a missing
    // button fail the comparison while index 0 passes.
    int previousOrder = -1;
    auto* layout = qobject_cast<QVBoxLayout*>(panel.layout());
    ASSERT_NE(layout, nullptr);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(row.button->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(row.button->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(row.button->toolTip(), QString::fromUtf8(row.tip));
        EXPECT_EQ(row.button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        EXPECT_EQ(row.button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(row.button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        const int order = layout->indexOf(row.button);
        EXPECT_GT(order, previousOrder) << row.name;
        previousOrder = order;

        row.button->click();
        // The counts add up over the loop: after the click on row 2 the spies 0, 1 and 2 stand at
        // 1 and the rest at 0. A button wired twice, or to the action of another row, breaks the
        // pattern.
        for (size_t j = 0; j < spies.size(); ++j)
            EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0) << row.name << " clicked, action " << j;
    }
}

// ---- valuation panel

namespace {

/// A real valuation designer on a real project, with the header row switched off.
struct ValuationBench
{
    // Header off and the separator "|" are starting values that the tests never choose in the
    // panel, so a later header row or another separator must have come from the panel.
    ValuationBench()
    {
        project = viewtest::makeProject();
        designer = std::make_unique<DesignerPrice>(project);
        designer->setIncludeHeader(false);
        designer->setCsvSeparator(QStringLiteral("|"));
    }

    std::shared_ptr<SwitchboardProject> project;
    // Declared after the project and therefore destroyed before it. A test may also reset it early
    // to close the designer while the panel still exists.
    std::unique_ptr<DesignerPrice> designer;
};

// Finds the box by its object name in the form. The callers use the result unchecked, so renaming
// the box in the form means changing the name here.
QCheckBox* headerBox(ValuationPermanent& panel)
{
    return panel.getExportCSV()->findChild<QCheckBox*>(QStringLiteral("checkBoxHeader"));
}

// Uses click() rather than setting a value on the designer, so the choice takes the same signal
// path as a user's. The name must be that of a radio button in the form, since the result is not
// checked.
void clickSeparator(ValuationPermanent& panel, const char* name)
{
    panel.getExportCSV()->findChild<QRadioButton*>(QString::fromLatin1(name))->click();
}

} // namespace

TEST(ValuationPanel, FormHidesTheDiscountAndTheRefreshButtonIsThere)
{
    ValuationPermanent panel(nullptr, nullptr);
    EXPECT_EQ(panel.objectName(), QStringLiteral("ValuationPermanent"));
    EXPECT_EQ(panel.getTBRefresh()->objectName(), QStringLiteral("toolButtonRefresh"));
    EXPECT_EQ(panel.getTBRefresh()->text(), QStringLiteral("Refresh"));
    EXPECT_EQ(panel.getExportCSV()->objectName(), QStringLiteral("widgetWExportCSV"));
    auto* discount = panel.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBoxDiscount"));
    ASSERT_NE(discount, nullptr);
    // The panel is never shown, so isVisible() would be false for any child. isHidden() is true
    // only for a widget that was itself hidden.
    EXPECT_TRUE(discount->isHidden());
    EXPECT_TRUE(panel.findChild<QLabel*>(QStringLiteral("labelDiscount"))->isHidden());
    EXPECT_EQ(discount->suffix(), QStringLiteral("%"));

    LogRecords log;
    ASSERT_TRUE(log.available());
    discount->setValue(12.5);
    EXPECT_EQ(log.count(EMessage::DEBUG, QStringLiteral("TODO: zmieniono rabat")), 1);
    EXPECT_EQ(panel.getDesigner(), nullptr);
}

// The panel and the designer start with different options, so each check after binding shows which
// side won: the separator is taken from the panel, while the header is forced on although both
// sides had it off.
TEST(ValuationPanel, ShowingItSwitchesTheHeaderOnAndOptionsReachTheDesignerAtOnce)
{
    ValuationBench bench;
    ValuationPermanent panel(nullptr, nullptr);
    clickSeparator(panel, "radioButtonSemicolon");
    headerBox(panel)->setChecked(false);

    panel.setDesigner(bench.designer.get());
    EXPECT_EQ(panel.getDesignerPrice(), bench.designer.get());
    EXPECT_TRUE(bench.designer->isIncludeHeader());
    EXPECT_TRUE(headerBox(panel)->isChecked());
    EXPECT_EQ(bench.designer->getCsvSeparator(), QStringLiteral(";"));

    // The designer is not set again here: with one bound, each change in the form must reach it
    // directly.
    clickSeparator(panel, "radioButtonTab");
    EXPECT_EQ(bench.designer->getCsvSeparator(), QStringLiteral("\t"));
    headerBox(panel)->setChecked(false);
    EXPECT_FALSE(bench.designer->isIncludeHeader());

    // Every activation starts with the header row on.
    panel.setDesigner(bench.designer.get());
    EXPECT_TRUE(bench.designer->isIncludeHeader());
    EXPECT_TRUE(headerBox(panel)->isChecked());

    // The export button opens the export dialog of the bound designer.
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
    // The answerer has to exist before this click, because a modal dialog would otherwise keep
    // click() from returning until somebody closed it.
    panel.getExportCSV()->findChild<QToolButton*>(QStringLiteral("toolButtonExport"))->click();
    EXPECT_EQ(answerer.seen, QStringList{"ExportDialog"});
}

// Runs the same controls in two states, before a designer was ever set and after the bound one was
// destroyed. The answerer's empty list shows that no dialog was opened in either.
TEST(ValuationPanel, WithoutADesignerOrAfterItWasClosedNothingHappens)
{
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
    ValuationPermanent panel(nullptr, nullptr);
    QToolButton* exportButton = panel.getExportCSV()->findChild<QToolButton*>(QStringLiteral("toolButtonExport"));

    exportButton->click();
    headerBox(panel)->setChecked(false);
    clickSeparator(panel, "radioButtonSemicolon");
    EXPECT_TRUE(answerer.seen.isEmpty());

    ValuationBench bench;
    panel.setDesigner(bench.designer.get());
    // The panel is not told about this by the test. It has to notice the destruction itself, or
    // getDesigner() would return a dangling pointer.
    bench.designer.reset(); // the designer is closed
    EXPECT_EQ(panel.getDesigner(), nullptr);
    EXPECT_EQ(panel.getDesignerPrice(), nullptr);
    exportButton->click();
    headerBox(panel)->setChecked(true);
    clickSeparator(panel, "radioButtonSepComa");
    // Called directly, past the button, so the check for a missing designer has to hold in the
    // slot itself.
    panel.slotExportClicked();
    // Lets queued events run first, so a dialog opened with a delay would also be seen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.seen.isEmpty());

    panel.setDesigner(nullptr);
    EXPECT_EQ(panel.getDesigner(), nullptr);
}

// ---- complex-scheme panel

namespace {

const QString gridLevel = QStringLiteral("Electric scheme/Grid level");

// Reads the setting afresh, so the tests compare what was stored and not what the spin box shows.
// value() gives a default TypeInt if the variant holds something that cannot be converted to it.
TypeInt storedGridLevel()
{
    return Settings::getInstance()->getValue(gridLevel).value<TypeInt>();
}

QStringList buttonTexts(const QList<QToolButton*>& buttons)
{
    QStringList texts;
    for (QToolButton* button : buttons)
        texts << button->text();
    return texts;
}

} // namespace

TEST(ComplexSchemePanel, FormAndButtons)
{
    ComplexSchemePermanent panel(nullptr, nullptr);
    EXPECT_EQ(panel.objectName(), QStringLiteral("ComplexSchemePermanent"));
    auto* stacked = panel.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(stacked->currentWidget()->objectName(), QStringLiteral("noSelect"));
    const std::pair<QToolButton*, const char*> buttons[] = {
        {panel.getTBOpenProject(), "Open project"},   {panel.getTBAddSheet(), "Add new sheet"},
        {panel.getTBSampleSolutions(), "Sample solutions"}, {panel.getTBRotateRight(), "Rotate right"},
        {panel.getTBRotateLeft(), "Rotate left"},
    };
    for (const auto& b : buttons) {
        ASSERT_NE(b.first, nullptr);
        EXPECT_EQ(b.first->text(), QString::fromLatin1(b.second));
        EXPECT_FALSE(b.first->autoRaise());
        EXPECT_EQ(b.first->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
}

// The menu's opening action and its separators get no button; the remaining actions get one each,
// in menu order. Four entries, one of them a separator, therefore give two buttons.
TEST(ComplexSchemePanel, OpenedProjectButtonsFollowTheMenu)
{
    ComplexSchemePermanent panel(nullptr, nullptr);
    // isVisible() is true only when all parents are shown as well, so the checks of the line and
    // the label need a shown panel.
    panel.show();
    auto* line = panel.findChild<QWidget*>(QStringLiteral("lineOpenedProjects"));
    auto* label = panel.findChild<QLabel*>(QStringLiteral("labelOpenedProjects"));
    // The form's own buttons, counted before any project button exists. Later totals are compared
    // with this number, which reveals old project buttons that were left behind.
    const int formButtons = panel.findChildren<QToolButton*>().size();

    QMenu menu;
    menu.addAction(QStringLiteral("Open project..."));
    QAction* first = menu.addAction(QStringLiteral("Project A"));
    menu.addSeparator();
    QAction* second = menu.addAction(QStringLiteral("Project B"));

    // The second round passes the same menu again: the buttons must be replaced, not added to, so
    // the total stays at two above the form's own.
    for (int round = 0; round < 2; ++round) {
        panel.updateProjectsAction(&menu);
        // A widget given to deleteLater() remains a child until its deletion is handled, and
        // findChildren() would still count it.
        flushDeletions();
        EXPECT_EQ(buttonTexts(panel.getProjectButtons()), (QStringList{"Project A", "Project B"})) << round;
        EXPECT_EQ(panel.findChildren<QToolButton*>().size(), formButtons + 2) << "no buttons left over, round " << round;
        EXPECT_TRUE(line->isVisible());
        EXPECT_TRUE(label->isVisible());
    }
    QSignalSpy firstSpy(first, &QAction::triggered);
    QSignalSpy secondSpy(second, &QAction::triggered);
    panel.getProjectButtons().at(1)->click();
    EXPECT_EQ(firstSpy.count(), 0);
    EXPECT_EQ(secondSpy.count(), 1);

    // A menu without projects: the buttons must go, and the line and the label with them.
    QMenu lonely;
    lonely.addAction(QStringLiteral("Open project..."));
    lonely.addSeparator();
    panel.updateProjectsAction(&lonely);
    flushDeletions();
    EXPECT_TRUE(panel.getProjectButtons().isEmpty());
    EXPECT_EQ(panel.findChildren<QToolButton*>().size(), formButtons);
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(label->isVisible());
}

TEST(ComplexSchemePanel, GridLevelComesFromTheSettingAndAChangeStoresOnlyTheValue)
{
    SettingsScope settings;
    // Value, minimum, maximum and step, in that order. It is set before the panel is built because
    // the spin box is checked without a call to loadCurrentSettings().
    settings.set(gridLevel, QVariant::fromValue(TypeInt(3, 2, 8, 2)));
    ComplexSchemePermanent panel(nullptr, nullptr);
    QSignalSpy changed(&panel, &ComplexSchemePermanent::settingsChange);
    auto* spin = panel.findChild<QSpinBox*>(QStringLiteral("spinBoxGridStep"));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), 2) << "no floor of its own";
    EXPECT_EQ(spin->maximum(), 8);
    EXPECT_EQ(spin->value(), 3);
    EXPECT_EQ(spin->singleStep(), 2);

    // The old value 3 lies below the new minimum 5, so a spin box given this range moves to 5 and
    // emits valueChanged() on its way to 6. Loading must not pass that on as a change by the user.
    settings.set(gridLevel, QVariant::fromValue(TypeInt(6, 5, 10, 1)));
    panel.loadCurrentSettings();
    EXPECT_EQ(changed.count(), 0) << "loading is silent";
    EXPECT_EQ(spin->value(), 6);
    EXPECT_EQ(spin->minimum(), 5);

    // A change in the spin box is reported once and replaces only the value: the range 5 to 10 and
    // the step 1 must survive the write.
    spin->setValue(7);
    EXPECT_EQ(changed.count(), 1);
    const TypeInt stored = storedGridLevel();
    EXPECT_EQ(stored.getValue(), 7);
    EXPECT_EQ(stored.getMin(), 5);
    EXPECT_EQ(stored.getMax(), 10);
    EXPECT_EQ(stored.getScrollStep(), 1);

    spin->setValue(42); // out of range: the spin box keeps its maximum
    EXPECT_EQ(storedGridLevel().getValue(), 10);
}

// ---- solutions panel

TEST(SolutionsPanel, ProgramChangesAreSilentAndOnlyTheUserSignals)
{
    SolutionPermanent panel(nullptr, nullptr);
    EXPECT_EQ(panel.objectName(), QStringLiteral("SolutionPermanent"));
    // Both spies exist before the first category is added, so their zero counts cover all the
    // changes made by the program below.
    QSignalSpy categorySpy(&panel, &SolutionPermanent::sigChangeCategory);
    QSignalSpy filterSpy(&panel, &SolutionPermanent::sigChangeFilter);

    panel.addCategory(10, QStringLiteral("Distribution"));
    panel.addCategory(20, QStringLiteral("Control"));
    // Adding categories selects none of them, which shows as an invalid QVariant.
    EXPECT_FALSE(panel.getCurrentCategory().isValid());
    panel.setCurrentCategory(20);
    EXPECT_EQ(panel.getCurrentCategory(), QVariant(20));
    // Filter 2 is added before filter 1 on purpose: the current values must come in the order of
    // the ids, "small" before "230V". "400V" is missing there because it was added unselected.
    panel.addFilterName(2, QStringLiteral("Voltage"));
    panel.addFilterName(1, QStringLiteral("Size"));
    panel.addFilterValue(2, QStringLiteral("230V"), QStringLiteral("230 V"), true);
    panel.addFilterValue(2, QStringLiteral("400V"), QStringLiteral("400 V"), false);
    panel.addFilterValue(1, QStringLiteral("small"), QStringLiteral("Small"), true);
    EXPECT_EQ(panel.getCurrentFilters(), (QList<QVariant>{"small", "230V"})) << "filter 1 first";
    panel.unselectAllFilters();
    EXPECT_TRUE(panel.getCurrentFilters().isEmpty());
    EXPECT_EQ(categorySpy.count(), 0);
    EXPECT_EQ(filterSpy.count(), 0);

    // A user's click reports.
    QAbstractButton* distribution = panel.getCategoryFilter()->getOptionButton(10);
    ASSERT_NE(distribution, nullptr);
    QTest::mouseClick(distribution, Qt::LeftButton);
    ASSERT_EQ(categorySpy.count(), 1);
    EXPECT_EQ(categorySpy.first().at(0), QVariant(10));
    // The box is found by its shown text "400 V", while the signal must carry the value "400V".
    QCheckBox* box = nullptr;
    for (QCheckBox* candidate : panel.getFilters().value(2)->findChildren<QCheckBox*>())
        if (candidate->text() == QStringLiteral("400 V"))
            box = candidate;
    ASSERT_NE(box, nullptr);
    // All filters were unselected above, so this click switches the box on and the second argument
    // of the signal is true.
    box->click();
    ASSERT_EQ(filterSpy.count(), 1);
    EXPECT_EQ(filterSpy.first().at(0), QVariant(QStringLiteral("400V")));
    EXPECT_EQ(filterSpy.first().at(1), QVariant(true));

    panel.setEnabledFilters(false);
    EXPECT_FALSE(panel.getFilters().value(1)->isEnabled());
    EXPECT_FALSE(panel.getFilters().value(2)->isEnabled());
}

TEST(SolutionsPanel, RefusedFiltersAreLoggedAndClearTakesWhatItIsAskedFor)
{
    LogRecords log;
    SolutionPermanent panel(nullptr, nullptr);
    panel.addCategory(1, QStringLiteral("Distribution"));
    panel.addFilterName(5, QStringLiteral("Voltage"));
    // The text "5" counts as the same id as the number 5, so this filter is refused and the first
    // one keeps its number as data.
    panel.addFilterName(QStringLiteral("5"), QStringLiteral("Again"));
    // No filter has the id 7. The value is dropped with a warning, and although it was passed as
    // selected it must not appear among the current filters.
    panel.addFilterValue(7, QStringLiteral("x"), QStringLiteral("X"), true);
    ASSERT_TRUE(log.available());
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Filtr o podanym id już istnieje!")), 1);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Brak filtru o podanym ID")), 1);
    EXPECT_EQ(panel.getFilters().size(), 1);
    EXPECT_EQ(panel.getFilters().value(5)->getData(), QVariant(5));
    EXPECT_TRUE(panel.getCurrentFilters().isEmpty());

    // The first flag clears the categories, the second the filters. With both false nothing may
    // change.
    panel.clear(false, false);
    EXPECT_EQ(panel.getFilters().size(), 1);
    EXPECT_NE(panel.getCategoryFilter()->getOptionButton(1), nullptr);

    panel.clear(false, true);
    // The filter widgets may still be waiting for their deletion, and the search for CFilter
    // children would find them.
    flushDeletions();
    EXPECT_TRUE(panel.getFilters().isEmpty());
    EXPECT_TRUE(panel.findChildren<CFilter*>().isEmpty());
    EXPECT_NE(panel.getCategoryFilter()->getOptionButton(1), nullptr) << "categories stay";

    panel.clear(true, false);
    EXPECT_EQ(panel.getCategoryFilter()->getOptionButton(1), nullptr);

    // A filter of a cleared id may come back.
    panel.addFilterName(5, QStringLiteral("Voltage"));
    // The id 5 was refused as a duplicate earlier. A size of 1 shows that clearing also released
    // the id.
    EXPECT_EQ(panel.getFilters().size(), 1);
}
