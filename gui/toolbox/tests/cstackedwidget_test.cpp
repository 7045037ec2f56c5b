// The keyed page stack.
#include "panetestsupport.h"

#include "gui/toolbox/component/cstackedwidget.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace panetest;

TEST(CStackedWidgetKeys, pagesSwitchByKeyAndUnknownKeysChangeNothing)
{
    CStackedWidget stack;
    auto* a = new QLabel(QStringLiteral("a"));
    auto* b = new QLabel(QStringLiteral("b"));
    EXPECT_EQ(stack.addWidget(a, QStringLiteral("a")), 0);
    EXPECT_EQ(stack.addWidget(b, QStringLiteral("b")), 1);
    EXPECT_EQ(a->parentWidget()->parentWidget(), &stack); // wrapped in a page of its own
    EXPECT_EQ(stack.getCurrentData(), QVariant(QStringLiteral("a")));
    // The spy starts after both pages are in, so nothing emitted while adding them is counted and
    // its first record belongs to the switch to b.
    QSignalSpy changed(&stack, &CStackedWidget::signalCurrentDataChange);

    stack.setCurrentData(QStringLiteral("b"));
    EXPECT_EQ(stack.currentIndex(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0), QVariant(QStringLiteral("b")));

    // A key without a page must not fall back to another page: the index stays 1 and no second
    // record appears.
    stack.setCurrentData(QStringLiteral("missing"));
    EXPECT_EQ(stack.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST(CStackedWidgetKeys, aReKeyedPageIsFoundByItsNewKey)
{
    CStackedWidget stack;
    auto* a = new QLabel(QStringLiteral("a"));
    stack.addWidget(a, QStringLiteral("a"));
    stack.addWidget(new QLabel(QStringLiteral("b")), QStringLiteral("b"));
    stack.setCurrentData(QStringLiteral("b"));
    // The setter is given the label that went into addWidget, not the page wrapped around it, so
    // the stack has to get from the label to its page before it can replace the key.
    stack.setDataForWidget(a, QStringLiteral("z"));
    stack.setDataForWidget(new QLabel(&stack), QStringLiteral("y")); // not wrapped: nothing
    // Page 1 is current, so an index that stays 1 shows that the old key no longer leads to page
    // 0. The new key then moves the index there.
    stack.setCurrentData(QStringLiteral("a"));
    EXPECT_EQ(stack.currentIndex(), 1);
    stack.setCurrentData(QStringLiteral("z"));
    EXPECT_EQ(stack.currentIndex(), 0);
    EXPECT_EQ(stack.getCurrentData(), QVariant(QStringLiteral("z")));
}

TEST(CStackedWidgetKeys, aWrappedWidgetIsNoPageButTheKeyIsStillReported)
{
    CStackedWidget stack;
    auto* a = new QLabel(QStringLiteral("a"));
    stack.addWidget(a, 1);
    stack.addWidget(new QLabel(QStringLiteral("b")), 2);
    QSignalSpy changed(&stack, &CStackedWidget::signalCurrentDataChange);
    // The label lies inside a page and is not a page itself, so the index stays 0, yet the signal
    // still goes out with the current key 1. The next call passes widget(1), a real page, and
    // reports 2.
    stack.setCurrentWidget(a);
    EXPECT_EQ(stack.currentIndex(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0), QVariant(1));
    stack.setCurrentWidget(stack.widget(1));
    EXPECT_EQ(changed.at(1).at(0), QVariant(2));
}

TEST(CStackedWidgetKeys, aPageAddedByTheToolkitHasNoKeyAndIsLogged)
{
    LogRecords log;
    CStackedWidget stack;
    auto* foreign = new QLabel(QStringLiteral("foreign"));
    // The qualified call goes past the keyed overloads of addWidget, so the page enters the stack
    // without a key. Asking for the current data must then give an invalid QVariant and write one
    // error record.
    stack.QStackedWidget::addWidget(foreign);
    EXPECT_FALSE(stack.getCurrentData().isValid());
    ASSERT_TRUE(log.available());
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Nie znaleziono wartości dla aktualnego widgetu")), 1);
}
