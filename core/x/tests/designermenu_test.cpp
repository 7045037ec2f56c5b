/*
 * Checks the menu of tool buttons that belongs to a designer: it clicks through to the buttons it
 * was given, counts fade-ins against fade-outs, and follows the designer's width and visibility.
 * The fixture shows a designer 500 pixels wide and puts two source buttons on a separate panel.
 * The tests drive the menu through the designer or directly, and read two states: isMenuVisible,
 * which turns with the count, and the widget's own isVisible, which after a fade-out has to be
 * waited for.
 */
#include "viewtestsupport.h"

#include "core/x/designer/designermenu.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace viewtest;

namespace {

class ToolMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        designer = std::make_unique<RecordingDesigner>(makeProject(), Designer::DESIGNER_TABLE);
        designer->resize(500, 300);
        designer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
        menu = designer->getDesignerMenu();
        panel = new QWidget;
        first = new QToolButton(panel);
        first->setText(QStringLiteral("Move"));
        second = new QToolButton(panel);
        second->setText(QStringLiteral("Turn"));
    }
    // Deleting null does nothing, so a test that deletes the panel itself must also null the
    // pointer. The buttons are the panel's children and go with it.
    void TearDown() override { delete panel; }

    bool faded()
    {
        return QTest::qWaitFor([this] { return !menu->isVisible(); }, 10000);
    }

    std::unique_ptr<RecordingDesigner> designer;
    DesignerMenu* menu = nullptr;
    QWidget* panel = nullptr;
    QToolButton* first = nullptr;
    QToolButton* second = nullptr;
};

} // namespace

TEST_F(ToolMenu, aCopysClickFiresTheSuppliedButtonOnce)
{
    designer->showDesignerMenu({first, second});
    ASSERT_EQ(menu->getButtons().size(), 2);
    EXPECT_EQ(menu->getButtons()[1]->text(), QStringLiteral("Turn"));
    QSignalSpy clicked(first, &QToolButton::clicked);
    QSignalSpy other(second, &QToolButton::clicked);
    menu->getButtons()[0]->click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(other.count(), 0);

    // Replacing the buttons drops the old copies.
    QPointer<QToolButton> old = menu->getButtons()[0];
    menu->connectButtons({second});
    EXPECT_EQ(menu->getButtons().size(), 1);
    // The QPointer turns null when the copy is destroyed. That may need the event loop, so the
    // test waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }, 10000));
    menu->connectButtons({});
    EXPECT_TRUE(menu->getButtons().isEmpty());
}

TEST_F(ToolMenu, destroyingThePanelFadesTheMenuOut)
{
    designer->showDesignerMenu({first, second});
    EXPECT_TRUE(menu->isMenuVisible());
    EXPECT_TRUE(menu->isVisible());
    delete panel;
    panel = nullptr;
    EXPECT_FALSE(menu->isMenuVisible());
    EXPECT_TRUE(faded());
}

// The count goes 1, 2, 1, 0, and only the step to 0 starts the fade.
TEST_F(ToolMenu, fadeInsAndFadeOutsNest)
{
    menu->showAnimated();
    menu->showAnimated();
    menu->hideAnimated();
    EXPECT_TRUE(menu->isMenuVisible());
    EXPECT_TRUE(menu->isVisible());
    menu->hideAnimated();
    EXPECT_FALSE(menu->isMenuVisible());
    EXPECT_TRUE(faded());
}

TEST_F(ToolMenu, anUnmatchedFadeOutDoesNotMakeTheMenuStick)
{
    // Mended: the count went below zero and the menu then stayed until as many fade-ins were matched.
    menu->hideAnimated();
    EXPECT_EQ(menu->getShowCount(), 0);
    menu->showAnimated();
    menu->showAnimated();
    menu->hideAnimated();
    EXPECT_TRUE(menu->isMenuVisible());
    menu->hideAnimated();
    EXPECT_FALSE(menu->isMenuVisible());
    EXPECT_TRUE(faded());
}

TEST_F(ToolMenu, followsTheDesignersWidthAndVisibility)
{
    designer->showDesignerMenu({first});
    EXPECT_EQ(menu->width(), 500);
    EXPECT_EQ(menu->pos(), designer->mapToGlobal(QPoint(0, 0)));
    designer->resize(640, 300);
    EXPECT_EQ(menu->width(), 640);
    designer->hide();
    EXPECT_FALSE(menu->isVisible());
    // Hiding the designer leaves the menu's own state on, which is why showing the designer brings
    // the menu back without a new fade-in.
    EXPECT_TRUE(menu->isMenuVisible());
    designer->show();
    EXPECT_TRUE(menu->isVisible());

    menu->slotSetButtonsEnable(0, false);
    EXPECT_FALSE(menu->getButtons()[0]->isEnabled());
    menu->slotSetButtonsVisibility(0, false);
    EXPECT_TRUE(menu->isMenuVisible()) << "hidden this way it stays the designer's menu";
    EXPECT_TRUE(faded());
    menu->slotSetButtonsVisibility(0, true);
    EXPECT_TRUE(menu->isVisible());
}
