// The model tree of a real switchboard project tab, whose first designer is its own 3D designer.

#include "mainframeprojectsupport.h"
#include "realtabsupport.h"

#include "command/commandmanager.h"
#include "support/commandtestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;

/// A window showing a model project in the project's own 3D designer, with the model tree built.
class MainFrameTreesGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showOwn3D(w, p.project, designer));
        w->refreshProjectTree();
        tree = w.modelTree();
        ASSERT_NE(tree->topLevelItem(0), nullptr);
    }

    ProjectWindow w;
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
    QTreeWidget* tree = nullptr;
};

TEST_F(MainFrameTreesGl, TheModelTreeFollowsTheProjectsOwn3DDesignerAndEmptiesWhenTheProjectCloses)
{
    ASSERT_EQ(w.tab(p.project)->getProject(), p.project);
    EXPECT_EQ(objectAddress(tree->topLevelItem(0)), p.project.get());
    EXPECT_FALSE(tree->isHidden());
    EXPECT_NE(itemFor(tree, ITEM_COMPOSITION_GROUP, p.subGroup.get()), nullptr);
    EXPECT_NE(w->findProjectTreeItem(ITEM_MODEL, p.childModel, nullptr), nullptr);

    std::weak_ptr<Project> watched = p.project;
    w.close(p.project);
    w->refreshProjectTree();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    p = ModelProject();
    EXPECT_TRUE(watched.expired()) << "neither the tree nor its memory keeps a closed project";
}

// A command on its own thread may be changing the compositions the tree reads (a resize closed and at once
// undone goes on putting its composition back): every rebuild asked meanwhile waits for the commands to end
// and comes once.
TEST_F(MainFrameTreesGl, rebuildsAskedWhileACommandRunsComeOnceWhenItEnds)
{
    const std::string before = tree->topLevelItem(0)->text(0).toStdString();
    CommandManager& manager = *w->getCommandManager();
    QSignalSpy rebuilds(&manager, &CommandManager::refreshProjectTree);
    auto running = cmdtest::holdRunning(manager, cmd::GROUP_EDIT, designer);
    p.project->setProjectName(QString::fromStdString(before + " renamed"));
    w->refreshProjectTree();
    w->refreshProjectTree();
    ASSERT_NE(tree->topLevelItem(0), nullptr);
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), before) << "no rebuild while the command runs";
    EXPECT_EQ(rebuilds.count(), 0);

    running->gate->open();
    ASSERT_TRUE(cmdtest::waitDrained(manager));
    EXPECT_EQ(rebuilds.count(), 1) << "one rebuild for all that were asked";
    ASSERT_NE(tree->topLevelItem(0), nullptr);
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), before + " renamed");
}

} // namespace
