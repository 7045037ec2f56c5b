// The zoom slider row and the zoom control.
#include "widgettestsupport.h"

#include "gui/widgets/wslider.h"
#include "gui/widgets/wzoom.h"

#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace widgettest;

namespace {

// Returns the first descendant tool button whose text matches exactly, or null when there is none,
// so a caller has to check the result before clicking it.
QToolButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QToolButton* b : parent->findChildren<QToolButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST(WSliderSteps, plusStepsOnceAndNothingAtTheMaximum)
{
    // Starts at 20 in the range 0 to 50 with step 5, so one click on plus has to land on 25.
    WSlider row(20, 0, 50, 5);
    QSignalSpy changed(&row, &WSlider::signalValueChange);
    QToolButton* plus = buttonWithText(&row, QStringLiteral("+"));
    QToolButton* minus = buttonWithText(&row, QStringLiteral("-"));
    ASSERT_TRUE(plus && minus);
    EXPECT_TRUE(plus->font().bold());

    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(row.getPosition(), 25);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 25);
    // The spin box has to follow a change made by the button, not just the row's own position.
    EXPECT_EQ(row.findChild<QSpinBox*>()->value(), 25);

    row.setPosition(50);
    // Moving from 25 to 50 was itself a change, so the spy is emptied to count the click alone.
    changed.clear();
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_EQ(row.getPosition(), 50);
    EXPECT_EQ(changed.count(), 0);

    QTest::mouseClick(minus, Qt::LeftButton);
    EXPECT_EQ(row.getPosition(), 45);
}

TEST(WSliderSteps, setPositionClampsAndReportsOnlyChanges)
{
    WSlider row(20, 0, 50, 5);
    QSignalSpy changed(&row, &WSlider::signalValueChange);
    // Setting the value the row already has must stay silent.
    row.setPosition(20);
    EXPECT_EQ(changed.count(), 0);
    // 80 is cut to the maximum, and the signal carries the clamped 50. The later 999 is cut to 50
    // as well, which is no change, so the count stays at 1.
    row.setPosition(80);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 50);
    row.setPosition(999);
    EXPECT_EQ(changed.count(), 1);
}

TEST(WSliderSteps, aStepOfTenMovesTheButtonsButNotTheSliderKeys)
{
    WSlider row(20, 0, 100, 5);
    // Overrides the step of 5 from the constructor, so plus goes from 20 to 30.
    row.setStep(10);
    QTest::mouseClick(buttonWithText(&row, QStringLiteral("+")), Qt::LeftButton);
    EXPECT_EQ(row.getPosition(), 30);
    EXPECT_EQ(row.findChild<QSlider*>()->singleStep(), 1);
}

TEST(WSliderEdit, finishingAnEditReportsTheValueAgain)
{
    QWidget window;
    auto* row = new WSlider(20, 0, 50, 5, &window, QStringLiteral(" mm"), QStringLiteral("L="));
    // The spin box can take the keyboard focus only in an active window.
    ASSERT_TRUE(showActive(&window));
    auto* spin = row->findChild<QSpinBox*>();
    EXPECT_EQ(spin->text(), QStringLiteral("L=20 mm"));
    EXPECT_EQ(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QSignalSpy changed(row, &WSlider::signalValueChange);

    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Return);
    ASSERT_EQ(changed.count(), 1); // nothing changed, still reported
    EXPECT_EQ(changed.at(0).at(0).toInt(), 20);

    // In a spin box this selects the number without prefix and suffix, so the typed digits replace
    // just the 20.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("33"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(row->getPosition(), 33);
    // Once through the slider while typing "33" (3, then 33), once at the end of the edit.
    ASSERT_GE(changed.count(), 3);
    EXPECT_EQ(changed.last().at(0).toInt(), 33);
    EXPECT_EQ(changed.at(changed.count() - 2).at(0).toInt(), 33);
}

TEST(WSliderRange, boundsReachBothTheSliderAndTheSpinBox)
{
    WSlider row(20, 0, 50, 5);
    // Both new bounds leave the position 20 inside the range.
    row.setMaximum(30);
    row.setMinimum(10);
    EXPECT_EQ(row.findChild<QSlider*>()->maximum(), 30);
    EXPECT_EQ(row.findChild<QSpinBox*>()->maximum(), 30);
    EXPECT_EQ(row.findChild<QSlider*>()->minimum(), 10);
    EXPECT_EQ(row.findChild<QSpinBox*>()->minimum(), 10);
}

TEST(WZoomButton, theHundredPercentButtonSetsOneHundred)
{
    WZoom zoom(10, nullptr, 10, 500, 5);
    QSignalSpy changed(&zoom, &WSlider::signalValueChange);
    EXPECT_EQ(zoom.findChild<QSpinBox*>()->suffix(), QStringLiteral("%"));
    // This button is recognised by its tooltip and is expected to carry an icon.
    QToolButton* hundred = nullptr;
    for (QToolButton* b : zoom.findChildren<QToolButton*>())
        if (b->toolTip() == QStringLiteral("100%"))
            hundred = b;
    ASSERT_NE(hundred, nullptr);
    EXPECT_FALSE(hundred->icon().isNull());
    // The zoom starts at 10, so the jump to 100 is a real change and is reported once.
    QTest::mouseClick(hundred, Qt::LeftButton);
    EXPECT_EQ(zoom.getPosition(), 100);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 100);
}
