// Real switchboard project tabs (their own 3D designer needs OpenGL): the selection carried from the 3D
// view to a scheme, and a tab closed with its project's entry of the complex-scheme menu.

#include "mainframeprojectsupport.h"

#include "core/model/selectionmanager.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>

namespace {

using namespace projecttest;

// The tab's current-tab signal is connected to the window's slot by hand, so each setCurrentTab
// call below makes the window carry the selection from the old view to the new one. Without that
// connection the tab would change and the window would never hear of it.
TEST(MainFrameTabsGl, SwitchingFromThe3DViewToASchemeSelectsTheElementsOfTheSelectedCompositionGroupsOnce)
{
    ProjectWindow w;
    w.realSwitchboardTabs = true;
    SchemeProject p = makeSchemeProject();
    p.project->setModelview3dVisible(true);
    Designer* model = w.showReal3D(p.project);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(w->getCurrentDesigner(), model);
    ProjectGUI* tab = w.tab(p.project);
    QObject::connect(tab, SIGNAL(signalCurrentTabChange(Designer*, Designer*)), w.get(),
                     SLOT(slotCurrentPguiTabChange(Designer*, Designer*)));
    Designer* power = nullptr;
    // The tab may hold several electric designers, so the one wanted is found by comparing its
    // scheme with the project's.
    for (Designer* designer : tab->getDesignersType(Designer::DESIGNER_ELECTRIC))
        if (designer->getElectricScheme() == p.scheme)
            power = designer;
    ASSERT_NE(power, nullptr);

    SelectionManager& selection = *p.project->selector();
    selection.selectObject3D(p.userComposition, SelectionModes::SingleSelection);
    tab->setCurrentTab(power);

    // Raw pointers go into a set so that the comparison does not depend on the order in which the
    // window selected the elements.
    QSet<ElectricComponent*> selected;
    for (const auto& component : *selection.getSelectedElectricComponents())
        selected.insert(component.get());
    EXPECT_EQ(selected, (QSet<ElectricComponent*>{p.userElement.get(), p.group.get()}));
    EXPECT_TRUE(selection.getSelectedCompositions().isEmpty());
    EXPECT_EQ(w->getCurrentDesigner(), power);

    // And back: the element's composition is selected in the 3D view, the scheme's selection cleared.
    tab->setCurrentTab(model);
    EXPECT_TRUE(selection.getSelectedCompositions().contains(p.userComposition));
    EXPECT_TRUE(selection.getSelectedElectricComponents()->isEmpty());
}

// The window must be the last owner of the project when it closes it. The inner block therefore
// drops the test's own references, and only a weak pointer stays to tell whether the project has
// gone.
TEST(MainFrameTabsGl, ClosingASwitchboardTabTakesItsComplexMenuEntryAndLetsTheProjectGo)
{
    zoktest::SettingsScope settings;
    settings.set(QStringLiteral("Confirmation messages showing/Project save"), true);
    // The answerer has to exist before closeProject, whose question about the changed project
    // would otherwise wait for a user.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    std::weak_ptr<Project> watched;
    {
        ProjectWindow w;
        w.realSwitchboardTabs = true;
        {
            SchemeProject p = makeSchemeProject();
            p.project->setFilePath(QStringLiteral("/projects/Panel.ykp"));
            watched = p.project;
            w.showReal3D(p.project);
            ProjectGUI* tab = w.tab(p.project);
            p.project->setGUI(tab);
            w->initializePguiSignals(tab); // adds the project's entry to the complex-scheme menu
            // Raising the flag marks the project as changed, which puts the asterisk after the
            // file's base name: Panel.ykp becomes "Panel*". It also brings up the question on
            // closing.
            p.project->updateChangedFlag(1);
            w->slotProjectChangedFlagChanged(p.project);
            EXPECT_EQ(w.mainTabs()->tabText(w.mainTabs()->indexOf(tab)), QStringLiteral("Panel*"));
            w.tabs.clear(); // the window closes the tab from here on
        }
        QMenu* menu = w->findChild<QMenu*>(QStringLiteral("menuComplexProjectAdd_scheme_from_project"));
        ASSERT_NE(menu, nullptr);
        // The entry is fetched while the project still lives. The pointer from lock() is a
        // temporary that ends with the statement, so it does not prolong the project's life.
        QAction* entry = watched.lock()->getActionOpenToComplex();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(menu->actions().contains(entry));

        w->closeProject(false);

        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("The project: \"Scheme project\" has been modified since the "
                                                        "last save."));
        EXPECT_FALSE(menu->actions().contains(entry));
        // The entry's data carries a shared project pointer, so an action that kept it would also
        // keep the project alive.
        EXPECT_FALSE(entry->data().isValid());
        EXPECT_TRUE(watched.expired()) << "nothing of the window keeps a closed project";
        EXPECT_EQ(w.mainTabs()->count(), 1); // the welcome page
    }
}

} // namespace
