// Point, coordinate and invert editors.
#include "panetestsupport.h"

#include "gui/toolbox/component/ccoordinate.h"
#include "gui/toolbox/component/cinvert.h"
#include "gui/toolbox/component/cpoint.h"
#include "gui/toolbox/component/ctool.h"
#include "gui/widgets/qtoverload/doublespinbox.h"
#include "system/settings/types/unit.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// The tests store the unit under this key before they build a CPoint, which takes its unit when it
// is constructed; a later change needs reloadUnit().
const QString projectUnitKey = QStringLiteral("Project/Units of length");

// Collects the number fields in child order, which the tests index as X, Y and Z.
QList<DoubleSpinBox*> spins(CPoint& point)
{
    return point.findChildren<DoubleSpinBox*>();
}

// Returns the label texts in child order. The title is not among them, because CPoint has it as
// its own title() and not as a label.
QStringList labels(CPoint& point)
{
    QStringList texts;
    for (QLabel* label : point.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

// setPoint() and getPoint() work in millimetres whatever unit is shown, so 1500 appears as 1.5 in
// metres and is still read back as 1500. Setting a point is silent, and the blanks around the
// title are trimmed.
TEST(CPointUnits, metresShowConvertedCoordinatesSilently)
{
    SettingsScope settings;
    settings.set(projectUnitKey, QVariant::fromValue(Unit(Unit::METER)));
    CPoint point(nullptr, QStringLiteral(" Corner "));
    EXPECT_EQ(point.title(), QStringLiteral("Corner"));
    EXPECT_FALSE(point.isFlat());
    EXPECT_EQ(labels(point), (QStringList{QStringLiteral("X [m]"), QStringLiteral("Y [m]"), QStringLiteral("Z [m]")}));
    QSignalSpy changed(&point, &CPoint::signalChange);

    point.setPoint(gp_Pnt(1500, 0, 250));
    const QList<DoubleSpinBox*> s = spins(point);
    ASSERT_EQ(s.size(), 3);
    EXPECT_DOUBLE_EQ(s[0]->value(), 1.5);
    EXPECT_DOUBLE_EQ(s[1]->value(), 0);
    EXPECT_DOUBLE_EQ(s[2]->value(), 0.25);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_DOUBLE_EQ(point.getPoint().X(), 1500);
    EXPECT_DOUBLE_EQ(point.getPoint().Z(), 250);

    // In flat mode Z reads as 0 and its field is hidden, but the field keeps its value, so
    // switching back gives 250 again.
    point.set3D(false);
    EXPECT_DOUBLE_EQ(point.getPoint().Z(), 0);
    EXPECT_TRUE(s[2]->isHidden());
    point.set3D(true);
    EXPECT_DOUBLE_EQ(point.getPoint().Z(), 250);
    EXPECT_FALSE(s[2]->isHidden());

    settings.set(projectUnitKey, QVariant::fromValue(Unit(Unit::MILIMETER)));
    // The stored setting alone does not alter the editor; this call rewrites labels and numbers.
    // Unlike setPoint() it is not silent: each field whose number changes reports once, while the
    // point in millimetres stays the same.
    point.reloadUnit();
    EXPECT_EQ(labels(point),
              (QStringList{QStringLiteral("X [mm]"), QStringLiteral("Y [mm]"), QStringLiteral("Z [mm]")}));
    EXPECT_DOUBLE_EQ(s[0]->value(), 1500);
    EXPECT_DOUBLE_EQ(s[2]->value(), 250);
    EXPECT_EQ(changed.count(), 2); // X and Z changed, Y stayed 0
    EXPECT_DOUBLE_EQ(point.getPoint().X(), 1500);
}

// A tenth of a millimetre is 0.0000001 km, so the fields need at least seven decimals in this
// unit, or -0.1 would come back as 0.
TEST(CPointUnits, kilometresKeepATenthOfAMillimetre)
{
    SettingsScope settings;
    settings.set(projectUnitKey, QVariant::fromValue(Unit(Unit::KILOMETER)));
    CPoint point(nullptr, QStringLiteral("P"));
    point.setPoint(gp_Pnt(1234.5, -0.1, 7));
    EXPECT_NEAR(point.getPoint().X(), 1234.5, 1e-6);
    EXPECT_NEAR(point.getPoint().Y(), -0.1, 1e-6);
    EXPECT_NEAR(point.getPoint().Z(), 7, 1e-6);
    point.clearValue();
    EXPECT_DOUBLE_EQ(point.getPoint().X(), 0);
}

TEST(CPointEdition, aClickHighlightsAllFieldsAndEscapeClearsThem)
{
    SettingsScope settings;
    QWidget window;
    // The window owns the editor through the Qt parent relation, so it is not deleted here.
    auto* point = new CPoint(&window, QStringLiteral("P"));
    // Entering the edit mode relies on keyboard focus, which a widget only gets in an active
    // window; without one the checks below would mean nothing, so the test stops.
    ASSERT_TRUE(showActive(&window));
    settings.set(QStringLiteral("Style.mode.edition.background-color"), QStringLiteral("background-color: red;"));
    QSignalSpy mode(point, &CPoint::signalEditionChange);
    const QList<DoubleSpinBox*> s = spins(*point);

    // The click goes to the middle field only, yet all three fields must take the edit style,
    // since the point is edited as a whole.
    QTest::mouseClick(s[1], Qt::LeftButton);
    EXPECT_TRUE(point->isEdition());
    EXPECT_EQ(mode.count(), 2);
    for (DoubleSpinBox* spin : s)
        EXPECT_EQ(spin->styleSheet(), CTool::getEditionStyle());
    EXPECT_TRUE(s[0]->styleSheet().contains(QStringLiteral("background-color: red;")));

    QTest::keyClick(s[1], Qt::Key_Escape);
    EXPECT_FALSE(point->isEdition());
    ASSERT_EQ(mode.count(), 3);
    // The third signal is the one from Escape and carries false for the ended edit mode.
    EXPECT_FALSE(mode.at(2).at(0).toBool());
    for (DoubleSpinBox* spin : s)
        EXPECT_TRUE(spin->styleSheet().isEmpty());

    point->setDisable(true);
    EXPECT_FALSE(point->isEnabled());
}

// The coordinate is turned into a float and written with six significant digits. That hides the
// float error of 0.1, and it turns the seven-digit 1234567 into 1.23457e+06. Here the title is a
// label too and comes first.
TEST(CCoordinateText, showsSixSignificantDigitsOfTheSinglePrecisionValue)
{
    CCoordinate coordinate(QStringLiteral("Start"), nullptr);
    coordinate.setCoordinate(gp_Pnt(0.1, 0, 0));
    QStringList texts;
    for (QLabel* label : coordinate.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Start"), QStringLiteral("x = 0.1"), QStringLiteral("y = 0"),
                                  QStringLiteral("z = 0")}));

    CCoordinate big(QStringLiteral("End"), 1.5f, 1234567.0f, -2.25f, nullptr);
    texts.clear();
    for (QLabel* label : big.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("End"), QStringLiteral("x = 1.5"), QStringLiteral("y = 1.23457e+06"),
                                  QStringLiteral("z = -2.25")}));
}

// The state is a sign, 1 at the start and -1 once pressed. A click reports the new sign,
// setChecked() is silent, and slotSetChangeInvert() reports the present state without toggling it,
// hence -1 a second time.
TEST(CInvertButton, aClickReportsMinusOneAndSetCheckedIsSilent)
{
    CInvert invert;
    EXPECT_EQ(invert.getText(), QStringLiteral("Invert"));
    EXPECT_EQ(invert.getState(), 1);
    QSignalSpy changed(&invert, &CInvert::signalChange);
    QTest::mouseClick(invert.findChild<QToolButton*>(), Qt::LeftButton);
    EXPECT_EQ(invert.getState(), -1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), -1);

    invert.setChecked(true);
    EXPECT_EQ(changed.count(), 1);
    invert.slotSetChangeInvert();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), -1);

    CInvert named(QStringLiteral("Flip"), nullptr);
    EXPECT_EQ(named.getText(), QStringLiteral("Flip"));
    named.setIcon(QIcon(QStringLiteral(":/icons/img/ico/rotate_left.png")));
    // Once an icon is set, the button must show it next to the text and not in place of it.
    EXPECT_EQ(named.findChild<QToolButton*>()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}
