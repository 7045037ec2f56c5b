// The group component: members, nesting held weakly, scaling about the group's corner and copies.

#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/tests/sheettestsupport.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

class GroupSheets : public Calibrated
{
protected:
    /// A 10 x 10 member at (x, y), shown in the scene.
    std::shared_ptr<RectComponent> member(float x, float y)
    {
        auto c = std::make_shared<RectComponent>(QRectF(0, 0, 10, 10));
        c->setPosition(x, y);
        c->addToScene(&scene);
        return c;
    }

    // Belongs to the fixture, so it outlives the components a test body holds in local variables.
    QGraphicsScene scene;
};

// With the group's left edge at 0, scaling by 3 multiplies the centres: 15 becomes 45 and 40
// becomes 120. The factor goes into the members and the group's own scale stays 1, so a second
// call with 2 multiplies again and gives 6, not 2.
TEST_F(GroupSheets, scalingMovesMembersFromTheGroupsCornerAndKeepsTheGroupScale)
{
    auto group = std::make_shared<GroupSheet>();
    auto a = member(0, 0); // 30 wide: left edge 0, centre 15
    // Assigning the field does not touch the item that member() has already put into the scene, so
    // the component is added again to show the width of 30.
    a->rect = QRectF(0, 0, 30, 10);
    a->addToScene(&scene);
    auto b = member(35, 0); // centre 40
    group->connectComponent(a);
    group->connectComponent(b);
    ASSERT_EQ(group->getGlobalBoundingRect().left(), 0.0);

    group->setScale(3.0f, false);
    EXPECT_FLOAT_EQ(float(a->getCenterOfGravity().x()), 45.0f);
    EXPECT_FLOAT_EQ(float(b->getCenterOfGravity().x()), 120.0f);
    EXPECT_EQ(a->getScale(), 3.0f);
    EXPECT_EQ(b->getScale(), 3.0f);
    EXPECT_EQ(group->getScale(), 1.0f);
    group->setScale(2.0f, false);
    EXPECT_EQ(a->getScale(), 6.0f) << "every call applies to the current sizes";

    const QVector2D before = a->getPosition();
    group->translate(QVector2D(5, -3), false);
    EXPECT_EQ(a->getPosition(), before + QVector2D(5, -3));
    EXPECT_EQ(group->getPosition(), QVector2D(5, -3));
}

// A group owns its members, so a member that owned its parent in return would keep both alive for
// good. The weak pointers are declared outside the block to see whether anything survives once the
// sheet and the local pointers are gone.
TEST_F(GroupSheets, groupAndMemberHoldParentGroupWeakly)
{
    std::weak_ptr<SheetComponent> outerSeen;
    std::weak_ptr<SheetComponent> innerSeen;
    std::weak_ptr<SheetComponent> leafSeen;
    {
        auto outer = std::make_shared<GroupSheet>();
        auto inner = std::make_shared<GroupSheet>();
        auto leaf = member(0, 0);
        inner->connectComponent(leaf);
        outer->connectComponent(inner);
        EXPECT_EQ(inner->getParentGroup(), outer);
        EXPECT_TRUE(outer->containsGraphicsItem(leaf->getGraphicsItem())) << "a nested member's item";
        EXPECT_FALSE(GroupSheet().containsGraphicsItem(leaf->getGraphicsItem()));

        auto other = std::make_shared<GroupSheet>();
        // The leaf already belongs to inner. The refusal must leave both groups as they were,
        // without moving the leaf.
        other->connectComponent(leaf);
        EXPECT_TRUE(other->getGroupedComponents().isEmpty()) << "an already grouped component is refused";
        EXPECT_EQ(inner->getGroupedComponents().size(), 1);

        // A sheet that holds both groups and is destroyed without dissolving them frees them all.
        auto sheet = std::make_unique<Sheet>(0);
        sheet->addComponent(leaf);
        sheet->addComponent(inner);
        sheet->addComponent(outer);
        outerSeen = outer;
        innerSeen = inner;
        leafSeen = leaf;
    }
    EXPECT_TRUE(outerSeen.expired());
    EXPECT_TRUE(innerSeen.expired());
    EXPECT_TRUE(leafSeen.expired());
}

TEST_F(GroupSheets, unconnectingReleasesTheMemberAndItsParent)
{
    auto outer = std::make_shared<GroupSheet>();
    auto inner = std::make_shared<GroupSheet>();
    outer->connectComponent(inner);
    outer->unconnectComponent(inner);
    EXPECT_EQ(inner->getParentGroup(), nullptr);
    EXPECT_FALSE(inner->isGrouped());

    auto a = member(0, 0);
    auto b = member(20, 0);
    outer->connectComponent(a);
    outer->connectComponent(b);
    outer->unconnectAllComponents();
    EXPECT_TRUE(outer->getGroupedComponents().isEmpty());
    EXPECT_FALSE(a->isGrouped());
    EXPECT_TRUE(outer->getBoundingRect().isNull());
}

TEST_F(GroupSheets, aCopyHasCopiedMembersWithNewIdsAndNoParent)
{
    auto outer = std::make_shared<GroupSheet>();
    auto inner = std::make_shared<GroupSheet>();
    auto leaf = member(0, 0);
    inner->connectComponent(leaf);
    outer->connectComponent(inner);
    outer->connectComponent(member(30, 0));

    auto copy = std::dynamic_pointer_cast<GroupSheet>(inner->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getParentGroup(), nullptr);
    ASSERT_EQ(copy->getGroupedComponents().size(), 1);
    EXPECT_NE(copy->getGroupedComponents().first()->getSheetComponentId(), leaf->getSheetComponentId());

    // Copying goes down into nested groups. The copied inner group counts as grouped but reports
    // no parent, so isGrouped must not be taken as proof that getParentGroup returns something.
    auto whole = std::dynamic_pointer_cast<GroupSheet>(outer->clone());
    ASSERT_EQ(whole->getGroupedComponents().size(), 2);
    auto copiedInner = std::dynamic_pointer_cast<GroupSheet>(whole->getGroupedComponents().first());
    ASSERT_TRUE(copiedInner);
    EXPECT_EQ(copiedInner->getParentGroup(), nullptr);
    EXPECT_TRUE(copiedInner->isGrouped());
}

// The 77 bytes are the header of 16, six numbers of 8, a flag, a colour of 11 and another flag.
// Members leave no trace in the body, which is why the group read back is empty.
TEST_F(GroupSheets, theStoredBodyHoldsOnlyTheCommonData)
{
    GroupSheet group;
    group.setPosition(37.792895f, 3.7792895f);
    group.connectComponent(member(0, 0));
    const QByteArray body = written(group);
    EXPECT_EQ(body.size(), 16 + 6 * 8 + 1 + 11 + 1);
    GroupSheet back;
    readInto(back, body);
    EXPECT_NEAR(back.getPosition().y(), 3.7792895, 1e-5);
    EXPECT_TRUE(back.getGroupedComponents().isEmpty());

    // An empty group can still be selected: it has a selection rectangle of no size and no
    // handles.
    QGraphicsScene own;
    GroupSheet empty;
    empty.addToScene(&own);
    empty.select();
    ASSERT_NE(empty.getGraphicsSelectionRect(), nullptr);
    EXPECT_TRUE(empty.getGraphicsSelectionRect()->rect().isEmpty());
    EXPECT_TRUE(empty.getGraphicsEditingRects()->isEmpty());
}

} // namespace
