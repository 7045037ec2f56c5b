// The grid interval editor: the number it starts from, the unit it reads the number in and the step in
// sheet scene units that it reports.
#include "panetestsupport.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "gui/toolbox/component/cgridstep.h"
#include "gui/toolbox/component/cunitsetting.h"
#include "system/settings/types/unit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// Scene units per millimetre in these tests: 20 mm is 20 * 3.7792895 = 75.58579, the step used
// below.
constexpr float calibrated = 3.7792895f;

class CGridStepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy looks up argument types by name, so the alias is registered before a spy is
        // made.
        qRegisterMetaType<REAL>("REAL");
        // The multiplier is static and outlives the test, so its old value is kept for TearDown.
        formerCalibration = Sheet::calibrationMultiplier;
        Sheet::calibrationMultiplier = calibrated;
    }
    void TearDown() override { Sheet::calibrationMultiplier = formerCalibration; }

    // Finds the row by the unit stored as its data, so the order of the list does not matter.
    static void choose(CGridStep& editor, Unit::UnitType type)
    {
        QComboBox* list = editor.getUnitSetting()->getComboBox();
        list->setCurrentIndex(list->findData(int(type)));
    }

    float formerCalibration = 1.0f;
    SettingsScope settings;
};

TEST_F(CGridStepTest, StartsFromTheStepInWholeMillimetresNeverBelowOne)
{
    struct Case
    {
        float step;
        double shown;
    };
    const Case cases[] = {
        {75.58579f, 20.0}, // 20 mm
        {37.0f, 10.0},     // the editor's truncated 10 mm: 9.79 rounds to 10
        {3.0f, 1.0},       // below one millimetre
        {0.0f, 1.0},       // no grid
        {1000.0f, 100.0},  // the box's own maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The starting number comes from the constructor argument, so each case needs its own
        // editor.
        CGridStep editor(nullptr, c.step);
        EXPECT_DOUBLE_EQ(editor.getSpinBox()->value(), c.shown);
        EXPECT_EQ(editor.getSpinBox()->minimum(), 1.0);
        EXPECT_EQ(editor.getSpinBox()->decimals(), 0);
    }
}

TEST_F(CGridStepTest, ReadsInMillimetresAtStartWhateverTheProjectUnit)
{
    // An editor that followed the project unit would read this step as 2 [cm].
    settings.set(QStringLiteral("Project/Units of length"), QVariant::fromValue(Unit(Unit::CENTIMETER)));
    CGridStep editor(nullptr, 75.58579f);
    EXPECT_EQ(editor.getUnit().getType(), Unit::MILIMETER);
    EXPECT_EQ(editor.getUnitSetting()->getUnit().getType(), Unit::MILIMETER);
    EXPECT_EQ(editor.getSpinBox()->suffix(), QStringLiteral("[mm]"));
    EXPECT_EQ(editor.title(), QStringLiteral("Grid interval"));
}

TEST_F(CGridStepTest, AnotherUnitKeepsTheNumberAndReportsItInSceneUnits)
{
    CGridStep editor(nullptr, 75.58579f);
    QSignalSpy steps(&editor, &CGridStep::signalChangeStep);

    choose(editor, Unit::DECIMETER);
    // The unit change alone reports once: 20 [dm] is 2000 mm, and 2000 * 3.7792895 = 7558.579.
    ASSERT_EQ(steps.size(), 1);
    EXPECT_NEAR(steps.at(0).at(0).toFloat(), 7558.579f, 0.01f);
    EXPECT_DOUBLE_EQ(editor.getSpinBox()->value(), 20.0) << "the number stays";
    EXPECT_EQ(editor.getSpinBox()->suffix(), QStringLiteral("[dm]"));

    choose(editor, Unit::CENTIMETER);
    editor.getSpinBox()->setValue(5.0);
    // Two more reports: one for the change to centimetres, one for the number 5, which is
    // therefore at index 2.
    ASSERT_EQ(steps.size(), 3);
    EXPECT_NEAR(steps.at(2).at(0).toFloat(), calibrated * 50.0f, 0.001f) << "5 [cm] is 50 mm";

    // Zero is raised to the minimum. Going from 5 to 1 is still a change, so 1 [cm], or 10 mm, is
    // reported.
    editor.getSpinBox()->setValue(0.0);
    EXPECT_DOUBLE_EQ(editor.getSpinBox()->value(), 1.0) << "the box never shows less than 1";
    EXPECT_NEAR(steps.last().at(0).toFloat(), calibrated * 10.0f, 0.001f);
}

} // namespace
