// Editors in real X windows (xcb on the test command's display): focus from the window system, pointer
// positions on a real screen, and a tab stack that shrinks to the page on show.
#include "gui/toolbox/component/cpoint.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"
#include "gui/widgets/movebar.h"
#include "gui/widgets/qtoverload/doublespinbox.h"
#include "gui/widgets/texteditwidget.h"
#include "testsupport/testenv.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Without an X display the toolkit could not start on xcb: fall back to offscreen, where the tests
// skip. Runs before main creates the application.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

class RealWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run): these tests need real windows";
    }

    static bool showActive(QWidget* window) { return zoktest::activateWindow(window); }
};

} // namespace

TEST_F(RealWindow, aClickIntoAPointStartsTheEditModeAndEscapeEndsIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* point = new CPoint(&window, QStringLiteral("Point"));
    layout->addWidget(before);
    layout->addWidget(point);
    ASSERT_TRUE(showActive(&window));
    before->setFocus();
    QSignalSpy mode(point, &CPoint::signalEditionChange);

    QTest::keyClick(before, Qt::Key_Tab); // reaching X by the keyboard is no edit
    EXPECT_EQ(mode.count(), 0);
    const QList<DoubleSpinBox*> spins = point->findChildren<DoubleSpinBox*>();
    ASSERT_EQ(spins.size(), 3);
    QTest::mouseClick(spins[1], Qt::LeftButton);
    EXPECT_TRUE(point->isEdition());
    EXPECT_FALSE(spins[2]->styleSheet().isEmpty());
    QTest::keyClick(spins[1], Qt::Key_Escape);
    EXPECT_FALSE(point->isEdition());
    EXPECT_TRUE(spins[2]->styleSheet().isEmpty());
}

TEST_F(RealWindow, draggingTheBarMovesTheTextBoxOnScreen)
{
    QWidget window;
    window.resize(800, 600);
    auto* box = new TextEditWidget(&window);
    box->setPosition(QPoint(40, 40));
    ASSERT_TRUE(showActive(&window));
    MoveBar* bar = nullptr;
    for (QObject* child : box->children())
        if (auto* candidate = dynamic_cast<MoveBar*>(child))
            bar = candidate;
    ASSERT_NE(bar, nullptr);

    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(5, 5));
    const QPoint to(65, 35);
    QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(box->pos(), QPoint(100, 70));
}

TEST_F(RealWindow, aTabStackShrinksToThePageOnShow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* stack = new CTabToolBox(&window);
    layout->addWidget(stack);
    layout->addStretch();
    auto* tall = new CToolList(QStringLiteral("Tall"));
    for (int i = 0; i < 12; ++i)
        tall->addWidget(new QLabel(QStringLiteral("row %1").arg(i)));
    auto* shortPage = new CToolList(QStringLiteral("Short"));
    shortPage->addWidget(new QLabel(QStringLiteral("one row")));
    stack->addCToolList(tall);
    stack->addCToolList(shortPage);
    ASSERT_TRUE(showActive(&window));

    // The pages not on show are ignored by the size policy: the stack can shrink to the page on show.
    QTabWidget* tabs = stack->getTabWidget();
    ASSERT_NE(tabs, nullptr);
    const int tallHeight = tabs->minimumSizeHint().height();
    tabs->setCurrentIndex(1);
    EXPECT_LT(tabs->minimumSizeHint().height(), tallHeight - 100);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->minimumSizeHint().height(), tallHeight);
}
