// The main window opens the program settings form as one tab and loses the tab when the form closes.
#include "mainframeprojectsupport.h"

#include "gui/frames/basicsettings.h"

#include <QAction>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;

TEST(MainFrameBasicSettings, theSettingsActionOpensOneTabThatGoesWithTheForm)
{
    ProjectWindow pw;
    QTabWidget* tabs = pw.mainTabs();
    ASSERT_NE(tabs, nullptr);
    auto* action = pw->findChild<QAction*>(QStringLiteral("actionBasicSettings"));
    ASSERT_NE(action, nullptr);
    const int before = tabs->count();

    action->trigger();
    QPointer<BasicSettings> form = qobject_cast<BasicSettings*>(tabs->currentWidget());
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(tabs->count(), before + 1);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Basic settings"));

    // A second opening only shows the form that is open.
    tabs->setCurrentIndex(0);
    action->trigger();
    EXPECT_EQ(tabs->count(), before + 1);
    EXPECT_EQ(tabs->currentWidget(), form.data());

    form->findChild<QToolButton*>(QStringLiteral("toolButtonCancel"))->click();
    QTRY_VERIFY(form.isNull());
    EXPECT_EQ(tabs->count(), before);

    action->trigger();
    EXPECT_NE(qobject_cast<BasicSettings*>(tabs->currentWidget()), nullptr);
    EXPECT_EQ(tabs->count(), before + 1);
}

} // namespace
