// The project tab without a 3D view: a complex project (its scheme designer draws on a graphics view),
// the tab bar on its own, the tab position setting and the sheet-pages menu binding.

#include "support/commandtestsupport.h"

#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/tests/figuretestutil.h"
#include "core/x/designer/designercomplex.h"
#include "gui/frames/projectgui.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace {

// Builds one ProjectGUI around a complex project with its own command manager and history, then
// drives it by direct calls and by signals emitted by hand. Members are destroyed in reverse order
// of declaration, so the history, built on the address of the manager, goes before the manager
// does.
class ComplexProjectTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager knows the history, and the history knows the project, before the tab is
        // built on both.
        manager.setHistoryManager(&history);
        project = std::make_shared<ComplexProject>();
        history.createProjectHistory(project);
        tab = std::make_unique<ProjectGUI>(nullptr, project, &manager);
        tab->resize(800, 500); // not shown: the scheme view's GL viewport needs a display
    }

    void TearDown() override
    {
        // The designers are switched off and the tab is destroyed while manager, history and
        // project still live. The wait on the manager comes last, before the members themselves
        // go.
        tab->deactivateAllDesigners();
        tab.reset();
        cmdtest::waitDrained(manager);
    }

    viewtest::SettingsScope settings;
    CommandManager manager;
    HistoryManager history{&manager};
    std::shared_ptr<ComplexProject> project;
    std::unique_ptr<ProjectGUI> tab;
};

TEST_F(ComplexProjectTab, TheComplexSchemeDesignerComesFirstAndCannotBeClosed)
{
    ASSERT_FALSE(tab->getDesigners().isEmpty());
    Designer* first = tab->getDesigner(0);
    EXPECT_EQ(first->getDesignerType(), Designer::DESIGNER_COMPLEX);
    // The type number alone would pass for any designer reporting it, so the cast also checks the
    // class.
    EXPECT_NE(dynamic_cast<DesignerComplex*>(first), nullptr);
    EXPECT_EQ(tab->getTabWidget()->indexOf(first), 0);
    EXPECT_EQ(tab->getCurrentTab(), int(Designer::DESIGNER_COMPLEX));
    EXPECT_EQ(tab->getDesignersType(Designer::DESIGNER_COMPLEX), QList<Designer*>{first});
    EXPECT_TRUE(tab->getDesignersType(Designer::DESIGNER_SHEET).isEmpty());
    EXPECT_EQ(tab->getDesignersList(), tab->getDesigners());

    QTabBar* bar = tab->getTabWidget()->tabBar();
    EXPECT_EQ(bar->tabButton(0, QTabBar::LeftSide), nullptr) << "no close button that only refuses";
    EXPECT_EQ(bar->tabButton(0, QTabBar::RightSide), nullptr) << "no close button that only refuses";

    figuretest::LogCapture log;
    QSignalSpy statement(tab.get(), &ProjectGUI::signalStatement);
    QSignalSpy toRemove(tab.get(), &ProjectGUI::signalDesignerToRemove);
    // The tab has no close button to press, so the request is emitted by hand. It must end in one
    // statement to the user, with no removal signal and the designer still in place.
    emit tab->getTabWidget()->tabCloseRequested(0);
    ASSERT_EQ(statement.size(), 1);
    EXPECT_EQ(statement[0][0].toString(), QStringLiteral("This designer cannot be removed"));
    EXPECT_TRUE(toRemove.isEmpty());
    EXPECT_TRUE(tab->hasDesigner(first));
    // Log texts are compared only where the capture works; the checks above hold without it.
    if (log.available()) {
        EXPECT_FALSE(log.messages().filter(QStringLiteral("Brak obsługi usunięcia typu designera")).isEmpty());
    }
}

TEST_F(ComplexProjectTab, AskingForAForeignDesignerOrAnEmptyTabChangesNothing)
{
    figuretest::LogCapture log;
    // The stranger belongs to the same project but was not added to the tab, so the project alone
    // does not make a designer known here.
    viewtest::RecordingDesigner stranger(project, Designer::DESIGNER_ELECTRIC);
    const int current = tab->getTabWidget()->currentIndex();
    tab->setCurrentTab(&stranger);
    EXPECT_EQ(tab->getTabWidget()->currentIndex(), current);
    EXPECT_FALSE(tab->hasDesigner(&stranger));
    tab->setCurrentTab(7); // outside the list: nothing
    EXPECT_EQ(tab->getTabWidget()->currentIndex(), current);

    // In a complex project this call takes away the tab of the scheme designer, which is the only
    // one. The designer itself stays in the list, and showing it again brings back one tab with
    // the same designer.
    tab->setDesigner3DVisible(false);
    EXPECT_EQ(tab->getTabWidget()->count(), 0);
    EXPECT_EQ(tab->getCurrentDesigner(), nullptr);
    EXPECT_EQ(tab->getCurrentTab(), int(Designer::DESIGNER_NONE));
    tab->showNextTab(); // no tab at all
    tab->setDesigner3DVisible(true);
    EXPECT_EQ(tab->getTabWidget()->count(), 1);
    EXPECT_EQ(tab->getCurrentDesigner(), tab->getDesigner(0));
    if (log.available()) {
        const QStringList messages = log.messages();
        EXPECT_FALSE(messages.filter(QStringLiteral("Projekt nie zawiera projektanta")).isEmpty());
        // The expected text holds the whole signature of getCurrentTab, so it depends on the name
        // and the return type of that method.
        EXPECT_FALSE(messages
                         .filter(QStringLiteral(
                             "Nie znaleziono Designera dla aktualnej zakładki: int ProjectGUI::getCurrentTab()"))
                         .isEmpty());
    }
}

TEST_F(ComplexProjectTab, TheTabPositionFollowsTheSetting)
{
    const QString key = QStringLiteral("Window/Designers tab position");
    SelectionList choice = Settings::getInstance()->getValue(key).value<SelectionList>();
    struct Case
    {
        int current;
        QTabWidget::TabPosition expected;
    };
    // West comes first, so South for the value 1 is a real change of position. The value 9 matches
    // no known choice: the tab ends at South and the log names the setting's key.
    for (const Case& c : {Case{2, QTabWidget::West}, Case{1, QTabWidget::South}, Case{9, QTabWidget::South}}) {
        SCOPED_TRACE(c.current);
        choice.setCurrent(c.current);
        settings.set(key, QVariant::fromValue(choice));
        figuretest::LogCapture log;
        tab->settingsChage();
        EXPECT_EQ(tab->getTabWidget()->tabPosition(), c.expected);
        if (c.current == 9 && log.available()) {
            EXPECT_FALSE(log.messages().filter(QStringLiteral("Brak obsługi ") + key).isEmpty());
        }
    }
    // The loop ended with 9, which means South. Setting 2 again makes West visible as something
    // the constructor read by itself.
    choice.setCurrent(2);
    settings.set(key, QVariant::fromValue(choice));
    ProjectGUI another(nullptr, project, &manager);
    EXPECT_EQ(another.getTabWidget()->tabPosition(), QTabWidget::West) << "the constructor reads it too";
    // The list keeps the order of construction. The extra parentheses keep the comma inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(ProjectGUI::getProjectGuiList(), (QList<ProjectGUI*>{tab.get(), &another}));
    // This second tab is destroyed at the end of the test, before TearDown, so it needs its own
    // deactivation here.
    another.deactivateAllDesigners();
}

TEST_F(ComplexProjectTab, SheetPagesActionsAreBoundByObjectName)
{
    QMenu menu;
    struct Case
    {
        const char* objectName;
        void (ProjectGUI::*signal)();
    };
    const Case cases[] = {
        {"actionSheetPagesAddNew", &ProjectGUI::sigAddNewPage},
        {"actionSheetPagesRemoveCurrent", &ProjectGUI::sigRemoveCurrentPage},
        {"actionSheetPagesNext", &ProjectGUI::sigNextPage},
        {"actionSheetPagesPrevious", &ProjectGUI::sigPreviousPage},
        {"actionSheetPagesLast", &ProjectGUI::sigLastPage},
        {"actionSheetPagesFirst", &ProjectGUI::sigFirstPage},
    };
    QList<QAction*> actions;
    // The object name decides the binding; the visible text merely repeats it.
    for (const Case& c : cases) {
        QAction* action = menu.addAction(QString::fromLatin1(c.objectName));
        action->setObjectName(QString::fromLatin1(c.objectName));
        actions << action;
    }
    menu.addSeparator();
    menu.addSeparator();
    QAction* stranger = menu.addAction(QStringLiteral("other"));
    stranger->setObjectName(QStringLiteral("actionSheetPagesnext")); // the names compare exactly

    figuretest::LogCapture log;
    tab->parseSheetPagesMenu(&menu);
    tab->parseSheetPagesMenu(&menu); // a second binding adds no second emission
    if (log.available()) {
        const QStringList warnings = log.messages().filter(QStringLiteral("Nie znaleziono przycisku: "));
        // A separator is an action with an empty object name, so its warning ends right after the
        // colon. Two separators in two bindings give 2 * 2 = 4 such lines, and the one misspelt
        // name gives 2.
        EXPECT_EQ(warnings.filter(QRegularExpression(QStringLiteral("Nie znaleziono przycisku: $"))).size(), 4);
        EXPECT_EQ(warnings.filter(QStringLiteral("actionSheetPagesnext")).size(), 2);
    }
    for (int i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(cases[i].objectName);
        // The spy is made after both bindings and anew for each action, so a doubled connection
        // would show as 2.
        QSignalSpy emitted(tab.get(), cases[i].signal);
        actions[i]->trigger();
        EXPECT_EQ(emitted.size(), 1);
    }
    QSignalSpy next(tab.get(), &ProjectGUI::sigNextPage);
    stranger->trigger();
    EXPECT_TRUE(next.isEmpty());
    // There is nothing to compare here: the step passes when a null menu is survived.
    tab->parseSheetPagesMenu(nullptr);
}

// ------------------------------------------------------------------------------------------ the bar

TEST(PGTabBarTest, ClicksOnATabCarryItsIndexAndClicksBesideCarryNothing)
{
    PGTabWidget tabs;
    PGTabBar* bar = tabs.getTabBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->contextMenuPolicy(), Qt::CustomContextMenu);
    // addTab makes the tab widget the parent of the page, which then deletes it.
    tabs.addTab(new QWidget, QStringLiteral("first"));
    tabs.addTab(new QWidget, QStringLiteral("second"));
    tabs.resize(400, 300);
    tabs.show();

    // Thirty pixels to the right of the last tab, at its own height: level with the tabs but over
    // none of them. The tab rectangles are read after resize and show, when the layout is settled.
    const QPoint beside(bar->tabRect(1).right() + 30, bar->tabRect(1).center().y());
    struct Case
    {
        const char* name;
        QPoint point;
        int index; // -1: no signal
    };
    const Case cases[] = {
        {"first", bar->tabRect(0).center(), 0},
        {"second", bar->tabRect(1).center(), 1},
        {"beside", beside, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy doubleClicks(bar, &PGTabBar::signalTabIndexDoubleClick);
        QSignalSpy menus(bar, &PGTabBar::signalTabIndexContextMenuRequest);
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, c.point);
        // The context menu request is emitted directly with the point, so this tests how the bar
        // turns a point into an index, not how the platform raises a menu.
        emit bar->customContextMenuRequested(c.point);
        // The counts are asserted, not just expected, because the lines below read the first
        // emission and need it to exist.
        ASSERT_EQ(doubleClicks.size(), c.index < 0 ? 0 : 1);
        ASSERT_EQ(menus.size(), c.index < 0 ? 0 : 1);
        if (c.index >= 0) {
            EXPECT_EQ(doubleClicks[0][0].toInt(), c.index);
            EXPECT_EQ(menus[0][0].toInt(), c.index);
        }
    }
}

} // namespace
