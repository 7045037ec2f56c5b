// Power-connection trees: levels, adding nodes and whole subtrees breadth-first, removal, and shared copies.

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/powerconnectiontree.h"
#include "core/model/projects/levelnode.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

namespace {

using Nodes = QList<std::shared_ptr<LevelNode>>;

// The parent's child list shares ownership, so the node lives on with its parent even if the
// caller drops the returned pointer.
std::shared_ptr<LevelNode> child(const std::shared_ptr<LevelNode>& parent)
{
    auto node = std::make_shared<LevelNode>();
    parent->addChild(node);
    return node;
}

// Levels are numbered from 1 but the list is indexed from 0, so number 1 reads entry 0. The number
// must lie between 1 and the level count, since at() does not accept an index out of range.
Nodes levelNodes(const PowerConnectionTree& tree, int number)
{
    return tree.getLevels().at(number - 1)->nodes;
}

} // namespace

TEST(PowerConnectionTree, startsWithNumberedEmptyLevels)
{
    PowerConnectionTree tree;
    const auto levels = tree.getLevels();
    // Fatal on purpose: the loop below indexes five entries and must not run on a shorter list.
    ASSERT_EQ(levels.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(levels.at(i)->level, i + 1);
        EXPECT_TRUE(levels.at(i)->nodes.isEmpty());
    }
    EXPECT_EQ(PowerConnectionTree(2).getLevels().size(), 2);
    EXPECT_TRUE(PowerConnectionTree(0).getLevels().isEmpty());
    // A negative count is treated like zero and gives a tree without levels.
    EXPECT_TRUE(PowerConnectionTree(-3).getLevels().isEmpty());
}

TEST(PowerConnectionTree, levelNumbersOutsideTheTreeAreRefused)
{
    PowerConnectionTree tree;
    auto node = std::make_shared<LevelNode>();
    // With the default five levels the valid numbers are 1 to 5; 0 and 6 are the nearest values
    // outside that range.
    for (int level : {0, 6, -1}) {
        try {
            tree.addNode(node, level);
            // Reached only when addNode returns normally, so a missing exception is reported and
            // the loop goes on to the next number.
            ADD_FAILURE() << "level " << level << " was accepted";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Nieprawidlowe numer poziomu"));
            // This level belongs to the exception, not to the tree. The cast lets a value with the
            // top bit set be compared as unsigned.
            EXPECT_EQ(unsigned(e.getLevel()), 0x80000000u);
            EXPECT_EQ(e.getType(), 0x1000000);
        }
    }
    for (const auto& level : tree.getLevels())
        EXPECT_TRUE(level->nodes.isEmpty()) << "nothing changed";
    // The highest level is still accepted, and the node refused three times before can be added
    // without any reset.
    tree.addNode(node, 5);
    EXPECT_EQ(levelNodes(tree, 5), Nodes{node});
}

// Adding a root places it on level 1 and walks down its children: c1 and c2 land on level 2 in the
// order they were attached, and g, a child of c1, on level 3.
TEST(PowerConnectionTree, aRootAndItsDescendantsGoLevelByLevel)
{
    auto root = std::make_shared<LevelNode>();
    auto c1 = child(root);
    auto c2 = child(root);
    auto g = child(c1);
    EXPECT_EQ(c1->getParent(), root);
    EXPECT_EQ(g->getParent(), c1);
    EXPECT_EQ(root->getParent(), nullptr);

    PowerConnectionTree tree;
    tree.addRootNode(root);
    EXPECT_EQ(levelNodes(tree, 1), Nodes{root});
    EXPECT_EQ(levelNodes(tree, 2), (Nodes{c1, c2}));
    EXPECT_EQ(levelNodes(tree, 3), Nodes{g});
    EXPECT_TRUE(levelNodes(tree, 4).isEmpty());

    // A second root goes behind the first on each level.
    auto other = std::make_shared<LevelNode>();
    auto otherChild = child(other);
    tree.addRootNode(other);
    EXPECT_EQ(levelNodes(tree, 1), (Nodes{root, other}));
    EXPECT_EQ(levelNodes(tree, 2), (Nodes{c1, c2, otherChild}));
}

// The chain has six nodes for five levels, so the sixth has no place. The nodes are stored as the
// walk proceeds and are not rolled back when it throws, so a caller that catches the error holds a
// partly filled tree.
TEST(PowerConnectionTree, aTreeDeeperThanTheLevelsStopsWithAnError)
{
    auto top = std::make_shared<LevelNode>();
    Nodes chain{top};
    for (int i = 1; i < 6; ++i)
        chain.append(child(chain.last()));
    PowerConnectionTree tree;
    EXPECT_THROW(tree.addRootNode(top), BaseException);
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(levelNodes(tree, level), Nodes{chain.at(level - 1)}) << "the five added stay";
}

// Level 2 holds a, b, a and level 3 holds a. One removal takes the first a of level 2, leaving b,
// a there and the entry on level 3 untouched. A node entered several times therefore needs one
// call per entry.
TEST(PowerConnectionTree, removalTakesTheFirstEntryOfThatNodeOnly)
{
    PowerConnectionTree tree;
    auto a = std::make_shared<LevelNode>();
    auto b = std::make_shared<LevelNode>();
    auto kid = child(a);
    tree.addNode(a, 2);
    tree.addNode(b, 2);
    tree.addNode(a, 2);
    tree.addNode(a, 3);
    tree.addNode(kid, 4);
    tree.removeNode(a);
    EXPECT_EQ(levelNodes(tree, 2), (Nodes{b, a}));
    EXPECT_EQ(levelNodes(tree, 3), Nodes{a});
    EXPECT_EQ(levelNodes(tree, 4), Nodes{kid}) << "children stay where they are";
    // Removing a node that the tree does not hold changes nothing and does not throw.
    tree.removeNode(std::make_shared<LevelNode>());
    EXPECT_EQ(levelNodes(tree, 2).size(), 2);
}

// Copying and assigning share the level objects, so an addition through the copy shows in the
// source, and a removal from the source shows in the assigned tree. Code that needs an independent
// tree cannot get one by copying.
TEST(PowerConnectionTree, copiesShareTheirLevels)
{
    PowerConnectionTree tree(3);
    PowerConnectionTree copy(tree);
    auto node = std::make_shared<LevelNode>();
    copy.addNode(node, 2);
    EXPECT_EQ(levelNodes(tree, 2), Nodes{node});
    PowerConnectionTree assigned(1);
    // The assignment also replaces the level count: the target had one level, and level 2 can be
    // read from it afterwards.
    assigned = tree;
    tree.removeNode(node);
    EXPECT_TRUE(levelNodes(assigned, 2).isEmpty());
}

TEST(LevelNode, parentsAreWeakAndCompositionsMayExpire)
{
    std::weak_ptr<LevelNode> watchRoot;
    std::weak_ptr<LevelNode> watchChild;
    {
        auto root = std::make_shared<LevelNode>();
        auto kid = child(root);
        watchRoot = root;
        watchChild = kid;
        EXPECT_EQ(root->getChildren(), Nodes{kid});
    }
    // With an owning parent link, root and child would hold each other and neither would be freed
    // at the end of the scope.
    EXPECT_TRUE(watchRoot.expired()) << "the child's parent link keeps nothing alive";
    EXPECT_TRUE(watchChild.expired());

    LevelNode node;
    {
        auto composition = std::make_shared<Composition>();
        node.addComposition(composition);
        EXPECT_FALSE(node.getCompositions().first().expired());
    }
    // The node does not own its compositions and does not drop dead entries, so a reader of the
    // list has to check each weak pointer before using it.
    ASSERT_EQ(node.getCompositions().size(), 1) << "an expired entry still counts";
    EXPECT_TRUE(node.getCompositions().first().expired());
}
