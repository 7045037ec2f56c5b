// Links between sheet components when a sheet is copied and components come and go, grouping, and
// texts filled from parameters.

#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/sheettestsupport.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

/// A plain component of any kind (drawn as a rectangle).
class KindComponent : public RectComponent
{
public:
    // Only the inherited type field changes; the object stays a plain rectangle. Code that decides
    // by kind can so be shown a dimension, for example, without a projection or end points being
    // built for it.
    explicit KindComponent(SheetComponentType kind) { type = kind; }
    KindComponent(const KindComponent& other) = default;
    // The copy goes through the defaulted copy constructor, so the kind set above travels with it.
    // Inheriting the base's clone could lose this class and its type.
    SheetComponentPtr clone() override { return std::make_shared<KindComponent>(*this); }
};

std::shared_ptr<TextSheet> text(const QString& value)
{
    return std::make_shared<TextSheet>(value, QFont(), QColor(Qt::black));
}

// A project parameter whose key and value alone vary. The limit, the owner and the flag are the
// same for each label, so the tests below differ by key and value only.
std::shared_ptr<PLabel> label(const QString& key, const QString& value)
{
    return std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key, value);
}

// Each test starts from a newly opened project that already holds one sheet without test
// components. Selection and project parameters are reached through the project, components and
// sheet parameters through the sheet.
class SheetLinks : public Calibrated
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the project and the sheet are created under the
        // conditions it prepares.
        Calibrated::SetUp();
        project = projecttest::OpenProject::make();
        sheet = std::make_shared<Sheet>(project.get(), 0);
        project->addSheet(sheet);
    }

    // Declared before the sheet, so it is released after it. The sheet was given this project as a
    // raw pointer, which by itself does not keep the project alive.
    std::shared_ptr<projecttest::OpenProject> project;
    std::shared_ptr<Sheet> sheet;
};

// Four candidates go in and two come out: one is dropped because it is marked as grouped already,
// one because of its kind. What is left still makes a group, so unsuitable entries are skipped
// instead of failing the call.
TEST_F(SheetLinks, groupingTakesOnlyFreeComponentsOfGroupableKinds)
{
    auto grouped = text(QStringLiteral("grouped"));
    grouped->setGrouped(true);
    auto dimension = std::make_shared<KindComponent>(SheetComponent::SCT_DIMENSION_SHEET_TYPE);
    auto first = text(QStringLiteral("one"));
    auto second = text(QStringLiteral("two"));
    for (const auto& c : QList<SheetComponentPtr>{grouped, dimension, first, second})
        sheet->addComponent(c);
    // One future member is selected beforehand, so the test can see the new group take its place
    // in the selection.
    project->selector()->selectSheetComponent(first, SelectionManager::SelectionMode(0));

    auto group = sheet->groupComponents({grouped, dimension, first, second});
    ASSERT_TRUE(group);
    // Comparing lists also compares order: {grouped, dimension, first, second} becomes {first,
    // second}, in the order in which they were passed.
    EXPECT_EQ(group->getGroupedComponents(), (QList<SheetComponentPtr>{first, second}));
    EXPECT_TRUE(first->isGrouped() && second->isGrouped());
    EXPECT_FALSE(dimension->isGrouped());
    EXPECT_TRUE(sheet->containsSheetComponent(group));
    const auto* selected = project->selector()->getSelectedSheetComponents();
    EXPECT_TRUE(selected->contains(group));
    EXPECT_FALSE(selected->contains(first)) << "members leave the selection";
}

TEST_F(SheetLinks, fewerThanTwoComponentsMakeNoGroup)
{
    LogRecords log;
    auto only = text(QStringLiteral("alone"));
    sheet->addComponent(only);
    // The result is judged by the sheet and not by the returned pointer: one component before and
    // one after means that no group was added and the lone text was not taken away.
    sheet->groupComponents({only});
    EXPECT_EQ(sheet->getComponents()->size(), 1);
    EXPECT_FALSE(only->isGrouped());
    // The message is checked only where log records can be had; the checks above hold either way.
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Cannot group less then 2 components")), 1);
    }
}

// Two levels are built, inner = {a, b} and outer = {inner, c}, and then taken apart from the
// inside out. Dissolving the inner group must hand its members to the parent, dissolving the outer
// one must set them free.
TEST_F(SheetLinks, ungroupingANestedGroupMovesItsMembersUpAndRemovesIt)
{
    auto a = text(QStringLiteral("a"));
    auto b = text(QStringLiteral("b"));
    auto c = text(QStringLiteral("c"));
    for (const auto& t : {a, b, c})
        sheet->addComponent(t);
    auto inner = sheet->groupComponents({a, b});
    auto outer = sheet->groupComponents({inner, c});
    // An assertion, because the steps below mean nothing unless the inner group knows its parent.
    ASSERT_EQ(inner->getParentGroup(), outer);

    sheet->ungroupComponents(inner);
    EXPECT_FALSE(sheet->containsSheetComponent(inner));
    EXPECT_TRUE(sheet->containsSheetComponent(a) && sheet->containsSheetComponent(b));
    // The members go from {inner, c} to a, b and c. Only membership is checked, so the place at
    // which the freed members enter the list is left open here.
    const QList<SheetComponentPtr> members = outer->getGroupedComponents();
    EXPECT_TRUE(members.contains(a) && members.contains(b) && members.contains(c));
    EXPECT_FALSE(members.contains(inner));
    // The dissolved group has to let go of its members, otherwise a and b would belong to two
    // groups at once for as long as somebody holds the old one.
    EXPECT_TRUE(inner->getGroupedComponents().isEmpty());

    // This group has no parent, so its members lose the grouped mark instead of moving up a level.
    // They stay on the sheet throughout.
    sheet->ungroupComponents(outer);
    for (const auto& t : {a, b, c}) {
        EXPECT_FALSE(t->isGrouped());
        EXPECT_TRUE(sheet->containsSheetComponent(t));
    }
}

// A wrong kind of component is a warning, not an error: the call returns normally and the
// component stays where it was.
TEST_F(SheetLinks, ungroupingAnythingButAGroupOnlyWarns)
{
    LogRecords log;
    auto lone = text(QStringLiteral("lone"));
    sheet->addComponent(lone);
    sheet->ungroupComponents(lone);
    EXPECT_TRUE(sheet->containsSheetComponent(lone));
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Wrong component type.")), 1);
    }
}

TEST_F(SheetLinks, copiedGroupHoldsTheCopiesOfItsMembers)
{
    auto a = text(QStringLiteral("a"));
    auto b = text(QStringLiteral("b"));
    auto c = text(QStringLiteral("c"));
    for (const auto& t : {a, b, c})
        sheet->addComponent(t);
    auto inner = sheet->groupComponents({a, b});
    auto outer = sheet->groupComponents({inner, c});

    const Sheet copy(*sheet);
    const QList<SheetComponentPtr>& copies = *const_cast<Sheet&>(copy).getComponents();
    // Members stay in the sheet's own list while grouped, and each new group is appended: a, b, c,
    // inner, outer. The copy keeps this order, which is why the indices 3 and 4 below are the
    // groups.
    ASSERT_EQ(copies.size(), 5);
    auto innerCopy = std::dynamic_pointer_cast<GroupSheet>(copies[3]);
    auto outerCopy = std::dynamic_pointer_cast<GroupSheet>(copies[4]);
    ASSERT_TRUE(innerCopy && outerCopy);
    // Shared pointers compare by address, so this demands the very objects that the copied sheet
    // holds. Members that merely look equal, or the source's own, would not do.
    EXPECT_EQ(innerCopy->getGroupedComponents(), (QList<SheetComponentPtr>{copies[0], copies[1]}));
    EXPECT_EQ(outerCopy->getGroupedComponents(), (QList<SheetComponentPtr>{innerCopy, copies[2]}));
    EXPECT_EQ(innerCopy->getParentGroup(), outerCopy);
    // The first four are the copies of a, b, c and the inner group. The outer group at index 4 is
    // left out because it has no parent.
    for (const auto& member : copies.mid(0, 4))
        EXPECT_TRUE(member->isGrouped());
    EXPECT_EQ(inner->getGroupedComponents(), (QList<SheetComponentPtr>{a, b})) << "the source is untouched";
    EXPECT_EQ(outer->getGroupedComponents().size(), 2);
}

// The test never connects the two by hand: adding the arrow to the sheet must enter it in the
// projection's list, and removing it must take it out again.
TEST_F(SheetLinks, insertedArrowJoinsItsProjectionAndLeavesItWhenRemoved)
{
    auto projection = std::make_shared<ModelviewProjection>();
    sheet->addComponent(projection);
    auto arrow =
        std::make_shared<DescriptionArrowSheet>(projection, CompositionPath(), QStringLiteral("1"), QPointF(10, 10),
                                                QPointF(40, 40), QFont(), DescriptionArrowSheet::DAS_HEAD_ARROW);
    sheet->addComponent(arrow);
    EXPECT_TRUE(projection->getConnectedComponents()->contains(arrow));
    sheet->removeComponent(arrow);
    EXPECT_FALSE(projection->getConnectedComponents()->contains(arrow));
}

std::shared_ptr<ModelviewProjection> newProjection()
{
    // Construction and init are two steps; projections that get dimensions in these tests come
    // from here with both done.
    auto projection = std::make_shared<ModelviewProjection>();
    projection->init();
    return projection;
}

// Only the dimension learns about the projection here. The link back is expected once the
// dimension is added to a sheet, which the tests below check.
std::shared_ptr<DimensionSheet2> dimensionOn(const std::shared_ptr<ModelviewProjection>& projection)
{
    auto dimension = std::make_shared<DimensionSheet2>();
    dimension->setModelviewProjection(projection);
    return dimension;
}

TEST_F(SheetLinks, insertedDimensionJoinsItsProjectionAndLeavesItWhenRemoved)
{
    auto projection = newProjection();
    sheet->addComponent(projection);
    auto dimension = dimensionOn(projection);
    sheet->addComponent(dimension);
    EXPECT_TRUE(projection->getConnectedComponents()->contains(dimension));
    sheet->removeComponent(dimension);
    EXPECT_FALSE(projection->getConnectedComponents()->contains(dimension));
}

TEST_F(SheetLinks, copiedProjectionAndItsDimensionsAreLinkedBothWays)
{
    auto projection = newProjection();
    sheet->addComponent(projection);
    auto first = dimensionOn(projection);
    auto second = dimensionOn(projection);
    sheet->addComponent(first);
    sheet->addComponent(second);
    // A description holding an arrow on the projection: the copied item holds the copied arrow.
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(), 0, QStringLiteral("parts"));
    // The same arrow is both an entry of the description's item and a component of the sheet.
    // After copying, both places must again name one object.
    auto arrow =
        std::make_shared<DescriptionArrowSheet>(projection, CompositionPath(), QStringLiteral("1"), QPointF(10, 10),
                                                QPointF(40, 40), QFont(), DescriptionArrowSheet::DAS_HEAD_ARROW);
    auto item = std::make_shared<DescriptionItem>();
    item->arrows.append(arrow);
    description->getItems()->append(item);
    sheet->addComponent(description);
    // The arrow follows the description in the list, so a copy made in list order meets the
    // description before the arrow it refers to. The links have to come out right in this order
    // too.
    sheet->addComponent(arrow);

    Sheet copy(*sheet);
    const QList<SheetComponentPtr>& copies = *copy.getComponents();
    // The order is projection 0, dimensions 1 and 2, description 3 and arrow 4; the casts below
    // rely on it.
    ASSERT_EQ(copies.size(), 5);
    auto projectionCopy = std::dynamic_pointer_cast<ModelviewProjection>(copies[0]);
    ASSERT_TRUE(projectionCopy);
    EXPECT_NE(projectionCopy, projection);
    for (int i : {1, 2}) {
        auto dimensionCopy = std::dynamic_pointer_cast<DimensionSheet2>(copies[i]);
        ASSERT_TRUE(dimensionCopy);
        EXPECT_EQ(dimensionCopy->getModelviewProjection(), projectionCopy) << i;
        EXPECT_TRUE(projectionCopy->getConnectedComponents()->contains(dimensionCopy)) << i;
    }
    EXPECT_FALSE(projection->getConnectedComponents()->contains(copies[1])) << "the source is untouched";
    auto descriptionCopy = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(copies[3]);
    ASSERT_TRUE(descriptionCopy);
    ASSERT_EQ(descriptionCopy->getItems()->size(), 1);
    // Equality of these lists is identity of the arrows: the copied item must hold the object at
    // index 4, not a further copy of the arrow.
    EXPECT_EQ(
        descriptionCopy->getItems()->at(0)->arrows,
        QList<std::shared_ptr<DescriptionArrowSheet>>{std::dynamic_pointer_cast<DescriptionArrowSheet>(copies[4])});
    // The source item keeps its own arrow; relinking must work on the copied items only.
    EXPECT_EQ(item->arrows, QList<std::shared_ptr<DescriptionArrowSheet>>{arrow});
}

TEST_F(SheetLinks, partialSceneUpdateKeepsTheProjectionUnderAPlaceholder)
{
    QGraphicsScene scene;
    // The scene is set before the projection is added, so the updates below have a scene on which
    // to show the placeholder and the drawing.
    sheet->setScene(&scene);
    auto projection = newProjection();
    sheet->addComponent(projection);
    sheet->updateComponents(false);
    EXPECT_TRUE(projection->isUpdating()) << "a placeholder stands in for the drawing";
    EXPECT_TRUE(scene.items().contains(projection->getTemporaryImage()));
    sheet->updateComponents(true);
    EXPECT_FALSE(projection->isUpdating()) << "a full update rebuilds the drawing";
    // The sheet belongs to the fixture and outlives the scene, which is local to this test. It has
    // to let go of the scene before the scene is destroyed.
    sheet->clearScene();
    sheet->close();
}

// --- labels ---

TEST_F(SheetLinks, tokensAreFilledOnceAndMissingKeysLeaveNothing)
{
    LogRecords log;
    sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
    auto numbered = text(QString());
    // The key between two dollar signs is replaced and the rest kept: the known key gives K-7, the
    // slash stays, the missing key gives nothing, so the text is "No K-7/".
    numbered->setExpression(QStringLiteral("No $sheetNumber$/$nokey$"), true);
    sheet->addComponent(numbered);
    sheet->loadLabelsFromParameters();
    EXPECT_EQ(numbered->getText(), QStringLiteral("No K-7/"));
    // The expression is kept as it was written beside the filled text, so the tokens are still
    // there for a later filling.
    EXPECT_EQ(numbered->getExpression(), QStringLiteral("No $sheetNumber$/$nokey$"));
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Parameters key $nokey$ not found.")), 1);
    }
}

TEST_F(SheetLinks, aValueThatLooksLikeATokenStaysLiteral)
{
    sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("$nokey$"));
    sheet->setLabelParameterValue(QStringLiteral("nokey"), QStringLiteral("filled twice"));
    auto numbered = text(QString());
    // The value put in is itself shaped like a token whose key exists. One pass gives "[$nokey$]";
    // looking at the result again would give "[filled twice]". The token stands twice to show that
    // each occurrence is filled and neither is looked at again.
    numbered->setExpression(QStringLiteral("[$sheetNumber$] [$sheetNumber$]"), true);
    sheet->addComponent(numbered);
    sheet->loadLabelsFromParameters();
    EXPECT_EQ(numbered->getText(), QStringLiteral("[$nokey$] [$nokey$]"));
}

TEST_F(SheetLinks, sheetParametersWinOverProjectParametersAndClearingRefills)
{
    project->addParameter(label(QStringLiteral("author"), QStringLiteral("project author")));
    project->addParameter(label(QStringLiteral("site"), QStringLiteral("Gdansk")));
    // The author key now exists in both places and the site key in the project only, so one text
    // shows the precedence and the fallback together.
    sheet->setLabelParameterValue(QStringLiteral("author"), QStringLiteral("sheet author"));
    auto t = text(QString());
    t->setExpression(QStringLiteral("$author$ @ $site$"), true);
    auto plain = text(QStringLiteral("no tokens"));
    sheet->addComponent(t);
    sheet->addComponent(plain);
    sheet->loadLabelsFromParameters();
    EXPECT_EQ(t->getText(), QStringLiteral("sheet author @ Gdansk"));
    // A text without an expression must come through the loading unchanged.
    EXPECT_EQ(plain->getText(), QStringLiteral("no tokens"));

    // Clearing leaves the key on the sheet with an empty value, so the lookup still ends there and
    // "project author" does not come back. The text changes without another call of
    // loadLabelsFromParameters.
    sheet->clearParameterValue(QStringLiteral("author"));
    EXPECT_EQ(t->getText(), QStringLiteral(" @ Gdansk")) << "the cleared sheet value still wins";
    // Clearing a key that nobody set is allowed and leaves the texts as they are.
    sheet->clearParameterValue(QStringLiteral("unknown key"));
    EXPECT_EQ(t->getText(), QStringLiteral(" @ Gdansk"));
}

} // namespace
