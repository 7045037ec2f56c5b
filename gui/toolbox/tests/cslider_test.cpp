// Slider and scale editors.
#include "panetestsupport.h"

#include "gui/toolbox/component/cscale.h"
#include "gui/toolbox/component/cslider.h"
#include "gui/widgets/wslider.h"

#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace panetest;

TEST(CScaleRounding, positionsFollowTheStrictHalfRule)
{
    struct Case
    {
        float scale;
        int position;
    };
    // An exact half goes down: 0.125 is 12.5 percent and gives 12, while 0.126 gives 13. Results
    // are held between 1 and 500, so -0.2 becomes 1 and 7.0 becomes 500.
    const Case cases[] = {{0.335f, 33}, {0.336f, 34}, {-0.2f, 1}, {0.125f, 12}, {0.126f, 13}, {2.0f, 200}, {7.0f, 500}};
    for (const Case& c : cases) {
        CScale scale;
        scale.setScale(c.scale);
        EXPECT_EQ(scale.getPosition(), c.position) << c.scale;
    }
}

TEST(CScaleRounding, startsAtTenPercentAndReportsBothSignals)
{
    CScale scale;
    EXPECT_EQ(scale.getPosition(), 10);
    EXPECT_FLOAT_EQ(scale.getScale(), 0.1f);
    EXPECT_EQ(scale.title(), QStringLiteral("Scale"));
    EXPECT_EQ(scale.findChild<QSpinBox*>()->suffix(), QStringLiteral("%"));

    QStringList order;
    QObject::connect(&scale, &CScale::signalsChange, [&] { order << QStringLiteral("plain"); });
    QObject::connect(&scale, &CSlider::signalValueChange, [&](int v) { order << QString::number(v); });
    scale.findChild<QSlider*>()->setValue(42);
    // The signal without a value is emitted before the one that carries the position, and
    // receivers may rely on that order.
    EXPECT_EQ(order, (QStringList{QStringLiteral("plain"), QStringLiteral("42")}));
    scale.setScale(7.0f);
    // A scale of 7.0 is limited to position 500, which reads back as 5.0.
    EXPECT_FLOAT_EQ(scale.getScale(), 5.0f);
}

TEST(CSliderForwarding, settersReachTheRowAndReportChanges)
{
    CSlider empty;
    EXPECT_EQ(empty.getPosition(), 0);
    empty.setPosition(5);
    EXPECT_EQ(empty.getPosition(), 0); // range 0 to 0 until set

    CSlider slider(3, 0, 10, 2, nullptr, QStringLiteral(" Factor "), QStringLiteral("x"));
    EXPECT_EQ(slider.title(), QStringLiteral("Factor"));
    EXPECT_TRUE(slider.isFlat());
    QSignalSpy changed(&slider, &CSlider::signalValueChange);
    // Raising the maximum must come first, as 15 would be held at 10 otherwise. It does not move
    // the position, so the single report comes from setPosition.
    slider.setMaximum(20);
    slider.setPosition(15);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 15);
    // The new minimum lies above the current 15 and pulls the position up to 16.
    slider.setMinimum(16);
    EXPECT_EQ(slider.getPosition(), 16);
    slider.setStep(4);
    EXPECT_EQ(slider.findChild<QSpinBox*>()->singleStep(), 4);
}
