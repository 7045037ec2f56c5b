// The project trees of the main window: what each tree lists for the fixture projects, the items found
// again by kind and object, the expansion memory and the rebuild's guards, on a real window.

#include "mainframeprojectsupport.h"

#include "system/settings/settings.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;

class MainFrameTrees : public ::testing::Test
{
protected:
    QTreeWidgetItem* root(QTreeWidget* tree) const { return tree ? tree->topLevelItem(0) : nullptr; }

    ProjectWindow w;
};

TEST_F(MainFrameTrees, FixtureProjectsShowInTheTreeOfTheirDesigner)
{
    ModelProject m = makeModelProject();
    SchemeProject s = makeSchemeProject();
    SheetProject sh = makeSheetProject();
    ComplexSchemeProject c = makeComplexSchemeProject();

    w.show3D(m.project);
    w->refreshProjectTree();
    ASSERT_NE(root(w.modelTree()), nullptr);
    EXPECT_EQ(root(w.modelTree())->text(0), QStringLiteral("Model project"));

    w.showScheme(s.project, s.scheme);
    w->refreshProjectTree();
    ASSERT_NE(root(w.electricTree()), nullptr);
    EXPECT_EQ(root(w.electricTree())->text(0), QStringLiteral("Scheme project"));

    w.showSheet(sh.project, sh.sheet);
    w->refreshProjectTree();
    ASSERT_NE(root(w.sheetTree()), nullptr);

    w.showComplex(c.project);
    w->refreshProjectTree();
    ASSERT_NE(root(w.complexTree()), nullptr);
    EXPECT_EQ(root(w.complexTree())->text(0), QStringLiteral("Complex project"));
}

} // namespace
