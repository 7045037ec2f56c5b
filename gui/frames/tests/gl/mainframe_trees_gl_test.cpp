// The model tree of a real switchboard project tab, whose first designer is its own 3D designer.

#include "mainframeprojectsupport.h"
#include "realtabsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;

TEST(MainFrameTreesGl, TheModelTreeFollowsTheProjectsOwn3DDesignerAndEmptiesWhenTheProjectCloses)
{
    ProjectWindow w;
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(w, p.project, designer));
    ASSERT_EQ(w.tab(p.project)->getProject(), p.project);

    w->refreshProjectTree();
    QTreeWidget* tree = w.modelTree();
    ASSERT_NE(tree->topLevelItem(0), nullptr);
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

} // namespace
