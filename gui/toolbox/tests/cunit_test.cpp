// Unit, length and angle editors and the unit chooser.
#include "panetestsupport.h"

#include "gui/toolbox/component/cangle.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/cunitsetting.h"
#include "gui/widgets/qtoverload/doublespinbox.h"
#include "system/settings/settings.h"
#include "system/settings/types/unit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// The first key belongs to editors that are given a unit setting of their own; the second is the
// project unit, which an editor without such a key reads.
const QString wireUnitKey = QStringLiteral("Electric scheme.Wire length unit");
const QString projectUnitKey = QStringLiteral("Project/Units of length");

QVariant unitValue(Unit::UnitType type)
{
    return QVariant::fromValue(Unit(type));
}

// If the stored value does not convert to Unit, value<Unit>() returns a default-constructed Unit
// and no error.
Unit::UnitType storedUnit(const QString& key)
{
    return Settings::getInstance()->getValue(key).value<Unit>().getType();
}

DoubleSpinBox* spinOf(QWidget* editor)
{
    return editor->findChild<DoubleSpinBox*>();
}

// The choice goes through the combo box, as a user's would, by the unit type kept as item data.
// Selecting the entry that is already current emits no index change, and a type that is not listed
// gives -1, which clears the selection.
void choose(CUnitSetting* chooser, Unit::UnitType type)
{
    QComboBox* list = chooser->getComboBox();
    list->setCurrentIndex(list->findData(static_cast<int>(type)));
}

// Returns the first match or nullptr. The test of an angle editor without quick buttons relies on
// the nullptr.
QToolButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QToolButton* b : parent->findChildren<QToolButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST(CLengthUnits, ownKeyEditorShowsConvertsAndRewritesTheUnit)
{
    qRegisterMetaType<Unit>();
    SettingsScope settings;
    settings.set(wireUnitKey, unitValue(Unit::CENTIMETER));
    CLength length(nullptr, QStringLiteral("Width"), wireUnitKey);
    EXPECT_EQ(length.title(), QStringLiteral("Width [cm]"));
    ASSERT_NE(length.getUnitChooser(), nullptr);
    EXPECT_EQ(length.getUnitChooser()->getUnit().getType(), Unit::CENTIMETER);
    QSignalSpy changed(&length, &CUnit::signalChange);

    // The setter and getValue work in millimetres, while the spin box shows the chosen unit: 25 mm
    // is 2.5 cm. A length editor does not report its own setter, so the spy stays at zero.
    length.setValue(25);
    EXPECT_DOUBLE_EQ(spinOf(&length)->value(), 2.5);
    EXPECT_DOUBLE_EQ(length.getValue(), 25);
    EXPECT_DOUBLE_EQ(length.getDisplayValue(), 2.5);
    EXPECT_EQ(changed.count(), 0);
    // Bounds are given in millimetres too, so 100 becomes a maximum of 10 cm.
    length.setMaxValue(100);
    EXPECT_DOUBLE_EQ(spinOf(&length)->maximum(), 10);

    // A choice made here is stored under the editor's own key, and title, number and range follow
    // it. The box goes from 2.5 to 25 while the length stays 25 mm; the new number in the box is
    // reported once.
    choose(length.getUnitChooser(), Unit::MILIMETER);
    EXPECT_EQ(storedUnit(wireUnitKey), Unit::MILIMETER);
    EXPECT_EQ(length.title(), QStringLiteral("Width [mm]"));
    EXPECT_DOUBLE_EQ(spinOf(&length)->value(), 25);
    EXPECT_DOUBLE_EQ(spinOf(&length)->maximum(), 100); // the range moved with the unit
    EXPECT_DOUBLE_EQ(length.getValue(), 25);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storedUnit(projectUnitKey), Unit::MILIMETER);
}

TEST(CLengthUnits, choosingTheShownUnitWritesNothing)
{
    SettingsScope settings;
    settings.set(wireUnitKey, unitValue(Unit::CENTIMETER));
    CLength length(nullptr, QStringLiteral("Width"), wireUnitKey);
    // Another writer changes the key meanwhile; the editor must not write over it.
    settings.set(wireUnitKey, unitValue(Unit::INCH));
    // Centimetre is already selected, so the combo box stays silent. The slot is therefore also
    // called by name, which reaches its own comparison with the shown unit.
    choose(length.getUnitChooser(), Unit::CENTIMETER);
    QMetaObject::invokeMethod(&length, "slotChangedUnit", Q_ARG(Unit, Unit(Unit::CENTIMETER)));
    EXPECT_EQ(storedUnit(wireUnitKey), Unit::INCH);
    EXPECT_EQ(length.title(), QStringLiteral("Width [cm]"));
}

TEST(CLengthUnits, projectUnitEditorHasNoChooserAndRereadsTheProjectUnit)
{
    SettingsScope settings;
    settings.set(projectUnitKey, unitValue(Unit::METER));
    CLength length(nullptr, QStringLiteral("Length"));
    EXPECT_EQ(length.getUnitChooser(), nullptr);
    EXPECT_EQ(length.title(), QStringLiteral("Length [m]"));
    length.setValue(1500);
    EXPECT_DOUBLE_EQ(spinOf(&length)->value(), 1.5);
    EXPECT_DOUBLE_EQ(length.getValue(), 1500);
    // In metres this is 1.23456789, which a box with four decimals rounds to 1.2346. Reading it
    // back gives 1234.6 mm, so the getter returns what the box shows and not the number that was
    // set.
    length.setValue(1234.56789);
    EXPECT_DOUBLE_EQ(spinOf(&length)->value(), 1.2346);
    EXPECT_NEAR(length.getValue(), 1234.6, 1e-9);

    QSignalSpy changed(&length, &CUnit::signalChange);
    // The box is back at 1.5 and the setter is silent, so the one record expected below comes from
    // reloadUnit, when 1.5 turns into 1500.
    length.setValue(1500);
    settings.set(projectUnitKey, unitValue(Unit::MILIMETER));
    length.reloadUnit();
    EXPECT_EQ(length.title(), QStringLiteral("Length [mm]"));
    EXPECT_DOUBLE_EQ(spinOf(&length)->value(), 1500);
    EXPECT_EQ(changed.count(), 1);
}

TEST(CLengthUnits, aBoundSetInOneUnitDoesNotClampInTheNext)
{
    SettingsScope settings;
    settings.set(projectUnitKey, unitValue(Unit::MILIMETER));
    CLength length(nullptr, QStringLiteral("Depth"));
    length.setMinValue(10);
    length.setMaxValue(1000);
    // The value sits exactly on its upper bound, where changing range and number one after the
    // other could clamp it. In centimetres the range becomes 1 to 100 and the number 100, which is
    // still 1000 mm.
    length.setValue(1000);
    settings.set(projectUnitKey, unitValue(Unit::CENTIMETER));
    QSignalSpy changed(&length, &CUnit::signalChange);
    length.reloadUnit();
    EXPECT_DOUBLE_EQ(spinOf(&length)->minimum(), 1);
    EXPECT_DOUBLE_EQ(spinOf(&length)->maximum(), 100);
    EXPECT_DOUBLE_EQ(length.getValue(), 1000);
    // The number shown went from 1000 to 100 even though the bound met it on the way.
    EXPECT_EQ(changed.count(), 1);
}

TEST(CLengthUnits, largeUnitsKeepATenthOfAMillimetre)
{
    struct Case
    {
        Unit::UnitType unit;
        int decimals;
    };
    // The last decimal must stand for a tenth of a millimetre or less. Four decimals of a metre
    // are 0.1 mm, but four decimals of a kilometre would be 100 mm, so the kilometre needs seven.
    const Case cases[] = {
        {Unit::MILIMETER, 4}, {Unit::CENTIMETER, 4}, {Unit::METER, 4}, {Unit::INCH, 4}, {Unit::KILOMETER, 7}};
    for (const Case& c : cases) {
        SettingsScope settings;
        settings.set(projectUnitKey, unitValue(c.unit));
        CLength length(nullptr, QStringLiteral("L"));
        EXPECT_EQ(spinOf(&length)->decimals(), c.decimals) << c.unit;
        // In inches this is 48.60236..., shown as 48.6024, which reads back as about 1234.501 mm
        // and stays well within the tolerance of 0.05.
        length.setValue(1234.5);
        EXPECT_NEAR(length.getValue(), 1234.5, 0.05) << c.unit; // opening and confirming keeps it
    }
}

TEST(CLengthUnits, aStoredValueThatIsNoUnitGivesTheMillimetre)
{
    SettingsScope settings;
    // A string that names no unit must not leave the editor without a usable factor, so it falls
    // back to the millimetre.
    settings.set(wireUnitKey, QStringLiteral("not a unit"));
    CLength length(nullptr, QStringLiteral("Width"), wireUnitKey);
    EXPECT_EQ(length.getUnit().getType(), Unit::MILIMETER);
    EXPECT_EQ(length.title(), QStringLiteral("Width [mm]"));
}

TEST(CLengthUnits, anEmptyTitleIsTheShortFormAlone)
{
    CLength length(nullptr, QString());
    // With an empty title the blank between title and unit has to go as well.
    EXPECT_EQ(length.title(), QStringLiteral("[mm]"));
    CAngle angle(nullptr, QString());
    EXPECT_EQ(angle.title(), QStringLiteral("[°]"));
}

TEST(CLengthEdition, aClickStartsTheModeTwiceAndEscapeEndsItOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    layout->addWidget(before);
    auto* length = new CLength(&window, QStringLiteral("Width"));
    layout->addWidget(length);
    ASSERT_TRUE(showActive(&window));
    // The focus starts in another field, so the click on the spin box really moves it. That needs
    // a shown and active window, hence the assertion before.
    before->setFocus();
    QSignalSpy mode(length, &CUnit::signalEditionChange);
    QTest::mouseClick(spinOf(length), Qt::LeftButton);
    EXPECT_TRUE(length->isEdition());
    // One click sends two notifications, so a receiver of this signal must cope with hearing about
    // the same start more than once.
    ASSERT_EQ(mode.count(), 2);
    EXPECT_TRUE(mode.at(0).at(0).toBool());
    QTest::keyClick(spinOf(length), Qt::Key_Escape);
    EXPECT_FALSE(length->isEdition());
    ASSERT_EQ(mode.count(), 3);
    EXPECT_FALSE(mode.at(2).at(0).toBool());
    // Ending a mode that is already over must send nothing; the count stays 3.
    length->slotEndEdition();
    EXPECT_EQ(mode.count(), 3);
    EXPECT_EQ(length->getwidget(), length);
}

TEST(CAngleSteps, quickButtonsStepByNinetyWithinTheRange)
{
    CAngle angle(nullptr, QStringLiteral("Rotation"), true);
    EXPECT_EQ(angle.title(), QStringLiteral("Rotation [°]"));
    QSignalSpy changed(&angle, &CUnit::signalChange);
    QToolButton* plus = buttonWithText(&angle, QStringLiteral("+90°"));
    QToolButton* minus = buttonWithText(&angle, QStringLiteral("-90°"));
    ASSERT_TRUE(plus && minus);

    // The steps stop at the ends of the range and do not wrap: -300 - 90 gives -360 and 300 + 90
    // gives 360. The final count of five is made up of two setter calls and three clicks.
    angle.setValue(-300);
    EXPECT_EQ(changed.count(), 1); // an angle editor reports its setter
    QTest::mouseClick(minus, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(angle.getValue(), -360);
    angle.setValue(300);
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(angle.getValue(), 360);
    QTest::mouseClick(minus, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(angle.getValue(), 270);
    EXPECT_EQ(changed.count(), 5);
}

TEST(CAngleSteps, withoutQuickButtonsThereIsNoRowAndNoEditMode)
{
    QWidget window;
    auto* angle = new CAngle(&window, QStringLiteral("A"));
    ASSERT_TRUE(showActive(&window));
    EXPECT_EQ(buttonWithText(angle, QStringLiteral("+90°")), nullptr);
    QSignalSpy mode(angle, &CUnit::signalEditionChange);
    // The same click that opens the edit mode of a length editor does nothing here, because this
    // angle editor was made without quick buttons.
    QTest::mouseClick(spinOf(angle), Qt::LeftButton);
    EXPECT_EQ(mode.count(), 0);
    EXPECT_FALSE(angle->isEdition());
}

TEST(CUnitSettingChoice, showsTheStoredUnitAndReportsAChoiceWithoutWriting)
{
    // The spy keeps the Unit argument in a QVariant, so the type has to be known to Qt's meta-type
    // system.
    qRegisterMetaType<Unit>();
    SettingsScope settings;
    settings.set(projectUnitKey, unitValue(Unit::DECIMETER));
    CUnitSetting chooser;
    EXPECT_EQ(chooser.getComboBox()->currentData().toInt(), static_cast<int>(Unit::DECIMETER));
    EXPECT_EQ(chooser.getComboBox()->count(), 6);
    EXPECT_TRUE(chooser.isFlat());
    QSignalSpy reported(&chooser, &CUnitSetting::changeUnit);

    // The chooser only reports the new unit and the project key keeps DECIMETER. Storing it is up
    // to the receiver, as CLength does for its own key. The multiplier is the number of
    // millimetres in one unit, 1000000 for a kilometre.
    choose(&chooser, Unit::KILOMETER);
    ASSERT_EQ(reported.count(), 1);
    const Unit unit = reported.at(0).at(0).value<Unit>();
    EXPECT_EQ(unit.getType(), Unit::KILOMETER);
    EXPECT_EQ(unit.getShortcut(), QStringLiteral("[km]"));
    EXPECT_DOUBLE_EQ(unit.getMultiplier(), 1000000);
    EXPECT_EQ(chooser.getUnit().getType(), Unit::KILOMETER);
    EXPECT_EQ(storedUnit(projectUnitKey), Unit::DECIMETER);

    // Setting the unit from code is reported like a user's choice, but only if it differs from the
    // current one.
    chooser.setUnitType(Unit::KILOMETER);
    EXPECT_EQ(reported.count(), 1);
    chooser.setUnitType(Unit::INCH);
    EXPECT_EQ(reported.count(), 2);
}
