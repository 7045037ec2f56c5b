// The row of a running task and the summary progress bar of the status dock.
#include "widgettestsupport.h"

#include "gui/widgets/qtoverload/progressbar.h"
#include "gui/widgets/taskwidget.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// The counter is static and shared by every row made in the process, so the ids are compared with
// the first one and not with fixed numbers. If first gets n, second gets n + 1. First is destroyed
// before third is made, yet third gets n + 2 and not the freed n, and poolID stands at n + 3, the
// id of the next row.
TEST(TaskWidgetRow, idsFollowOneAnotherAndAreNeverReused)
{
    auto first = std::make_unique<TaskWidget>(QStringLiteral("a"), QString(), 10);
    auto second = std::make_unique<TaskWidget>(QStringLiteral("b"), QString(), 10);
    const quint32 firstId = first->getID();
    first.reset();
    TaskWidget third(QStringLiteral("c"), QString(), 10);
    EXPECT_EQ(second->getID(), firstId + 1);
    EXPECT_EQ(third.getID(), firstId + 2);
    EXPECT_EQ(TaskWidget::poolID, firstId + 3);
}

TEST(TaskWidgetRow, theLabelCutsLongTextsAndTheToolTipsKeepThem)
{
    struct Case
    {
        QString name;
        QString description;
        QString shown;
        QString tip;
    };
    // Exactly 50 characters is the longest text shown whole. One more and the label keeps the
    // first 47 and adds three dots, which makes 50 again.
    const QString fifty(50, QLatin1Char('x'));
    // Name and description are joined by ": " before the cut, so "Export: " with its 8 characters
    // and 52 more make 60. Neither part is too long by itself except for the 52, and the limit
    // applies to the joined text.
    const QString sixty = QStringLiteral("Export: ") + QString(52, QLatin1Char('y'));
    const Case cases[] = {
        {QStringLiteral("Export"), QString(), QStringLiteral("Export"), QStringLiteral("Export")},
        {QStringLiteral("Export"), QStringLiteral("step 2"), QStringLiteral("Export: step 2"),
         QStringLiteral("Export: step 2")},
        {fifty, QString(), fifty, fifty},
        {fifty + QLatin1Char('z'), QString(), fifty.left(47) + QStringLiteral("..."), fifty + QLatin1Char('z')},
        {QStringLiteral("Export"), QString(52, QLatin1Char('y')), sixty.left(47) + QStringLiteral("..."), sixty},
    };
    for (const Case& c : cases) {
        TaskWidget row(c.name, c.description, 5);
        EXPECT_EQ(row.getLabel()->text(), c.shown);
        EXPECT_EQ(row.getLabel()->toolTip(), c.tip);
        EXPECT_EQ(row.getProgressBar()->toolTip(), c.tip);
    }
    TaskWidget row(QStringLiteral("Export"), QString(), 5);
    // A new description replaces the empty one, and the label is built again from the name the row
    // has kept.
    row.slotChangeDescripton(QStringLiteral("now"));
    EXPECT_EQ(row.getLabel()->text(), QStringLiteral("Export: now"));
}

TEST(TaskWidgetRow, progressAndTheBusyBar)
{
    // A maximum of 0 leaves the range at 0 to 0, which QProgressBar draws as a busy indicator.
    // There is no percentage to show then, so the text is off.
    TaskWidget busy(QStringLiteral("busy"), QString(), 0);
    EXPECT_EQ(busy.getProgressBar()->minimum(), 0);
    EXPECT_EQ(busy.getProgressBar()->maximum(), 0);
    EXPECT_FALSE(busy.getProgressBar()->isTextVisible());

    TaskWidget row(QStringLiteral("r"), QString(), 10);
    EXPECT_TRUE(row.getProgressBar()->isTextVisible());
    EXPECT_EQ(row.getProgressBar()->value(), 0);
    row.update(4);
    EXPECT_EQ(row.getProgressBar()->value(), 4);
    EXPECT_EQ(row.getValue(), 4);
    // Reaching the maximum, 10 of 10, disables the cancel button. The next call raises the maximum
    // to 20 with a value of 3, so the task is running again and the button comes back.
    row.update(10, 10);
    EXPECT_FALSE(row.getToolButton()->isEnabled());
    row.update(3, 20);
    EXPECT_TRUE(row.getToolButton()->isEnabled());
    EXPECT_EQ(row.getMaximum(), 20);
    EXPECT_EQ(row.getProgressBar()->maximum(), 20);
    EXPECT_EQ(row.getLayout()->objectName(), QStringLiteral("VLayout"));
    EXPECT_EQ(row.getToolButton()->toolTip(), QStringLiteral("Cancel task"));
}

// The second click meets a disabled button and emits nothing, so the request goes out once, with
// the id of the row. The later update to 5 of 10 would leave the button of a running task enabled,
// but here it must not revive it: a cancelled row stays cancelled.
TEST(TaskWidgetRow, cancelDisablesTheButtonAndAsksOnce)
{
    TaskWidget row(QStringLiteral("r"), QString(), 10);
    row.getToolButton()->show();
    QSignalSpy destr(&row, &TaskWidget::destr);
    QTest::mouseClick(row.getToolButton(), Qt::LeftButton);
    QTest::mouseClick(row.getToolButton(), Qt::LeftButton);
    ASSERT_EQ(destr.count(), 1);
    EXPECT_EQ(destr.first().first().value<quint32>(), row.getID());
    EXPECT_FALSE(row.getToolButton()->isEnabled());
    row.update(5, 10);
    EXPECT_FALSE(row.getToolButton()->isEnabled());
}

TEST(ProgressBarEvents, pressAndLeaveAreReported)
{
    ProgressBar bar;
    bar.show();
    QSignalSpy press(&bar, &ProgressBar::signalMousePress);
    QSignalSpy leave(&bar, &ProgressBar::signalleave);
    QTest::mousePress(&bar, Qt::LeftButton);
    EXPECT_EQ(press.count(), 1);
    QEvent event(QEvent::Leave);
    // The event is sent directly, so the test doesn't depend on the real pointer, and it is
    // handled before the call returns, so the count can be read at once.
    QApplication::sendEvent(&bar, &event);
    EXPECT_EQ(leave.count(), 1);
}
