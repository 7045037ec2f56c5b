// Creating projects in the main window: the new-project form and the direct menu entries, on a real
// window without libraries. Complex projects get their real tab here; the switchboard tabs (a 3D
// designer needs OpenGL) are checked by the display tests.

#include "gui/frames/tests/mainframeopensupport.h"
#include "gui/frames/tests/mainframeprojectsupport.h"

#include "core/model/projects/parameters/plabel.h"
#include "gui/frames/newproject.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/welcomewidget.h"
#include "testsupport/settingsscope.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Every test gets a fresh fixture, so projects and tabs do not carry over. The settings scope is
// declared before the window and therefore exists before it and outlasts it, covering what the
// window reads and writes from construction to teardown.
class MainFrameCreate : public ::testing::Test
{
protected:
    QTabWidget* tabs() const { return window.mainTabs(); }
    // Asked from the window on each call and not kept, since the result is null as long as there
    // is no form.
    NewProject* form() const { return qobject_cast<NewProject*>(window->getNewProjectForm()); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabs()->count(); ++i)
            texts << tabs()->tabText(i);
        return texts;
    }
    /// Fills the shown form: name, complex type, one attribute of our own.
    void fillForm(const QString& name)
    {
        // A failed ASSERT leaves only this helper, not the calling test, and it requires the
        // function to return void.
        ASSERT_TRUE(form());
        form()->findChild<QLineEdit*>(QStringLiteral("projectName"))->setText(name);
        form()->findChild<QRadioButton*>(QStringLiteral("radioButtonComplexScheme"))->setChecked(true);
        form()->addParameter(QStringLiteral("Shelf depth"), QStringLiteral("400"));
    }

    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
};

TEST_F(MainFrameCreate, NewComplexProjectTwiceGivesTwoTabsNamedFromTheForm)
{
    window->newComplexProject();
    window->newComplexProject();

    const QList<ProjectPtr> projects = window.manager.getAllProjects();
    ASSERT_EQ(projects.size(), 2);
    EXPECT_NE(projects.at(0), projects.at(1));
    for (const ProjectPtr& project : projects) {
        EXPECT_TRUE(project->isComplex());
        EXPECT_EQ(project->getProjectName(), QStringLiteral("New project"));
        auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
        ASSERT_TRUE(tab);
        EXPECT_GE(tabs()->indexOf(tab), 0);
        // Stops before getDesigner(0) is called if the tab does not hold exactly one designer.
        ASSERT_EQ(tab->getDesigners().size(), 1);
        EXPECT_EQ(tab->getDesigner(0)->getDesignerType(), Designer::DESIGNER_COMPLEX);
        EXPECT_FALSE(project->isChangedAny()) << "filling a new project records no change";
    }
    EXPECT_EQ(tabs()->currentWidget(), projects.at(1)->getGUI());
    // The welcome page leaves the tab bar, but the widget lives on hidden, which is why it can
    // still be asked for its state.
    EXPECT_EQ(tabs()->indexOf(window->getWelcomeWidget()), -1);
    EXPECT_TRUE(window->getWelcomeWidget()->isHidden());
    ASSERT_TRUE(window->getHistoryManager());
}

TEST_F(MainFrameCreate, ConfirmedFormNamesTheProjectAndAddsItsAttributes)
{
    window->newProject();
    ASSERT_TRUE(form());
    EXPECT_EQ(tabs()->currentWidget(), form());
    EXPECT_TRUE(tabTexts().contains(QStringLiteral("Creating new project")));
    window->newProject();
    EXPECT_EQ(tabTexts().count(QStringLiteral("Creating new project")), 1) << "a shown form is not added again";

    fillForm(QStringLiteral("Cab 7"));
    // fillForm() added one attribute of its own, so the rest are the form's defaults; 5 rows in
    // the form mean 4 default ones. Counted now, because the form is reset once the project is
    // created.
    const int defaultRows = form()->getAttributes().size() - 1;
    form()->createNewProject();

    const QList<ProjectPtr> projects = window.manager.getAllProjects();
    ASSERT_EQ(projects.size(), 1);
    const ProjectPtr project = projects.first();
    EXPECT_EQ(project->getProjectName(), QStringLiteral("Cab 7"));
    const ParameterList parameters = project->getParameters();
    ASSERT_FALSE(parameters.isEmpty());
    // The form's own attribute was added last and must keep that place behind the defaults.
    auto* own = dynamic_cast<PLabel*>(parameters.last().get());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getKey(), QStringLiteral("Shelf depth"));
    // A lower bound only: with 4 default rows the project must have at least 5 parameters, and it
    // may bring further ones.
    EXPECT_GE(parameters.size(), defaultRows + 1);

    // Compares the whole list, so exactly one tab may remain, the one labelled with the project's
    // file name.
    EXPECT_EQ(tabTexts(), QStringList{project->getFileName()}) << "form and welcome tabs are gone";
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(form()->getProjectName(), QStringLiteral("New project")) << "the form is reset";

    // The next menu project carries the reset form's name.
    window->newComplexProject();
    EXPECT_EQ(window.manager.getAllProjects().last()->getProjectName(), QStringLiteral("New project"));
}

TEST_F(MainFrameCreate, CancelledFormLeavesNoProjectAndNoFormTab)
{
    window->newProject();
    // The name differs from the default, so finding "New project" after the form is reopened shows
    // that the entry was discarded.
    fillForm(QStringLiteral("Never"));
    form()->cancel();

    EXPECT_TRUE(window.manager.getAllProjects().isEmpty());
    EXPECT_EQ(tabs()->indexOf(form()), -1);
    EXPECT_FALSE(form()->isVisible());
    EXPECT_GE(tabs()->indexOf(window->getWelcomeWidget()), 0) << "the welcome page stays";

    // Shown again, the form starts from its defaults.
    window->newProject();
    EXPECT_EQ(form()->getProjectName(), QStringLiteral("New project"));
}

} // namespace
