// The sheet document: insertion, removal, stacking order, pages with their clone families, copies
// and the scene.

#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/sheettestsupport.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace sheettest;

namespace {

/// A calibrated A3 portrait sheet shown in a scene.
class SheetDocument : public Calibrated
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the sizes expected in these tests, STEP among them,
        // are those of a calibrated sheet. Scene and component update follow at once, so the tests
        // can ask a component for its graphics item right after placing it.
        Calibrated::SetUp();
        sheet = std::make_unique<Sheet>(PaperSheet::A3);
        sheet->setScene(&scene);
        sheet->updateComponents(true);
    }
    void TearDown() override
    {
        // The sheet is destroyed while the base fixture's state still stands and while the scene
        // exists; the scene is a member and goes later, with the fixture object. After the base
        // TearDown the sheet's destructor would run against state that had already been cleaned
        // up.
        sheet.reset();
        Calibrated::TearDown();
    }

    // Distance from the top of one page to the top of the next: an A3 portrait page is 1587.3016
    // high and a gap of 5 % follows it, so 1587.3016 * 1.05 = 1666.6667. The constant is rounded
    // to four decimals, hence the tolerances of 1e-3 and 1e-2 wherever positions are compared with
    // multiples of it.
    static constexpr double STEP = 1666.6667;
    QGraphicsScene scene;
    std::unique_ptr<Sheet> sheet;
};

TEST_F(SheetDocument, aNewSheetHasOnePageAndTheStatics)
{
    Sheet fresh(PaperSheet::A4);
    EXPECT_EQ(fresh.getPagesCount(), 1);
    EXPECT_EQ(fresh.getPagesPositions(), QList<QPointF>{QPointF(0, 0)});
    EXPECT_EQ(fresh.getCurrentPage(), 1);
    EXPECT_EQ(fresh.getPaperOrientation(), PaperSheet::PORTRAIT);
    EXPECT_TRUE(fresh.getSheetName().isEmpty());
    EXPECT_TRUE(fresh.getComponents()->isEmpty());
    EXPECT_TRUE(Sheet::drawingMode);
    EXPECT_FALSE(Sheet::zoomedMode);
    // This sheet was given no scene, so there is no view to ask and the centre falls back to the
    // origin.
    EXPECT_EQ(fresh.getScreenCenter(), QPointF(0, 0));
    EXPECT_FALSE(Sheet::isVisibleOnScreen(QRectF(0, 0, 10, 10), &scene)) << "no view";
    // A page index outside the range is clamped instead of failing: with one page, -1 and 1 both
    // lead to page 0. The paper sheets are compared because they show that it is the same page and
    // not an equal one.
    EXPECT_EQ(fresh.getSiteNo(-1).getPaperSheet(), fresh.getSiteNo(0).getPaperSheet());
    EXPECT_EQ(fresh.getSiteNo(1).getPaperSheet(), fresh.getSiteNo(0).getPaperSheet());
}

TEST_F(SheetDocument, insertionDepthsWidenTheRange)
{
    placed(*sheet, 10, 10, 2.0f);
    // Placed without a depth, a component goes 0.01 above the highest depth so far: 2.0 gives 2.01
    // here, and after the explicit 5.0 further down the last one gets 5.01. An explicit depth is
    // kept as given and widens the range at whichever end it passes.
    auto front = placed(*sheet, 10, 10);
    EXPECT_FLOAT_EQ(front->getDepth(), 2.01f);
    auto high = placed(*sheet, 10, 10, 5.0f);
    EXPECT_EQ(sheet->getMaxDepth(), 5.0f);
    auto low = placed(*sheet, 10, 10, -3.0f);
    EXPECT_EQ(sheet->getMinDepth(), -3.0f);
    EXPECT_EQ(low->getGraphicsItem()->zValue(), -3.0);
    EXPECT_EQ(low->getGraphicsItem()->scene(), &scene);
    // The expected value adds in double and rounds to float once, as the exact comparison demands;
    // adding two floats could differ in the last bit.
    EXPECT_EQ(placed(*sheet, 0, 0)->getDepth(), float(double(5.0f) + 0.01));
}

TEST_F(SheetDocument, movingFrontAndBackKeepsTheOrderAmongTheChosen)
{
    auto one = placed(*sheet, 10, 10, 1.0f);
    auto two = placed(*sheet, 10, 10, 2.0f);
    placed(*sheet, 10, 10, 4.0f);
    placed(*sheet, 10, 10, -1.0f);
    // The list names the higher component first on purpose. The result follows the present depths
    // and not the list: one (1.0) is raised before two (2.0), so above the maximum of 4.0 they
    // become 4.01 and 4.02 and two still covers one.
    QList<SheetComponentPtr> chosen{two, one};
    sheet->moveFront(chosen);
    EXPECT_FLOAT_EQ(one->getDepth(), 4.01f);
    EXPECT_FLOAT_EQ(two->getDepth(), 4.02f);
    EXPECT_EQ(two->getGraphicsItem()->zValue(), double(two->getDepth()));

    // Going back runs the other way round. The minimum is -1.0, and the higher of the chosen takes
    // the first step below it: two gets -1.01, then one gets -1.02. Lowering one first would swap
    // the pair.
    sheet->moveBack(chosen);
    EXPECT_FLOAT_EQ(two->getDepth(), -1.01f) << "the former front one goes back first";
    EXPECT_FLOAT_EQ(one->getDepth(), -1.02f);
}

TEST_F(SheetDocument, removalAndLookups)
{
    auto a = placed(*sheet, 10, 10);
    auto b = placed(*sheet, 100, 10);
    LogRecords log;
    // Removing null is tolerated and leaves the list alone, which findIndex confirms below: b is
    // still at index 1. The message is counted only where log records can be captured.
    sheet->removeComponent(nullptr);
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Component is NULL. Cannot remove")), 1);
    }
    EXPECT_EQ(sheet->findIndex(b), 1);
    EXPECT_EQ(sheet->getComponentsByGraphicsItem(b->getGraphicsItem(), QPointF(), false), QList<SheetComponentPtr>{b});
    b->select();
    // The position is an output argument. It starts with a value that neither lookup is expected
    // to give, so both results below prove that it was written: handle 2 is the bottom right one,
    // and an item that is no handle resets it to RP_NONE.
    SheetComponent::RectPosition position = SheetComponent::RP_TOP_LEFT;
    EXPECT_EQ(sheet->getComponentByGraphicsEditingRect(b->getGraphicsEditingRects()->at(2), position), b);
    EXPECT_EQ(position, SheetComponent::RP_BOTTOM_RIGHT);
    EXPECT_EQ(sheet->getComponentByGraphicsEditingRect(a->getGraphicsItem(), position), nullptr);
    EXPECT_EQ(position, SheetComponent::RP_NONE);
    EXPECT_EQ(sheet->getComponentByGraphicsSelectionRect(b->getGraphicsSelectionRect()), b);
    // A component may have no frame, as b has none after its removal below, so a null item must
    // not be matched against such a null frame.
    EXPECT_EQ(sheet->getComponentByGraphicsSelectionRect(nullptr), nullptr);

    sheet->removeComponent(a);
    EXPECT_FALSE(sheet->containsSheetComponent(a));
    EXPECT_EQ(a->getGraphicsItem()->scene(), nullptr) << "out of the scene, not destroyed";

    // A selected component takes its frame and handles along: left in the scene they would stay drawn, and
    // once the view went nobody would free them.
    auto overlays = [&] {
        // Frame and handles are recognised by their z value, the one thing that sets them apart
        // from the other items in the scene. The paper and the components lie at other depths and
        // do not count.
        int n = 0;
        for (QGraphicsItem* item : scene.items())
            n += item->zValue() == double(SheetComponent::OVERLAY_DEPTH);
        return n;
    };
    EXPECT_EQ(overlays(), 5) << "the frame and four handles";
    sheet->removeComponent(b);
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(b->getGraphicsSelectionRect(), nullptr);
    EXPECT_TRUE(b->getGraphicsEditingRects()->isEmpty());
    EXPECT_TRUE(b->isSelected()) << "still chosen: a view that selects it again draws its frame";
}

TEST_F(SheetDocument, appendingAPageClonesEachFamilyOnce)
{
    // The second page is added while the sheet is still empty, so nothing is cloned yet. The spy
    // is made later, after this call, and therefore sees one signal for the append under test.
    sheet->addNewPage(false);
    ASSERT_EQ(sheet->getPagesCount(), 2);
    auto a = placed(*sheet, 100, 200);
    auto b = placed(*sheet, 100, 200 + STEP);
    a->setCloned(true);
    b->setCloned(true);
    // Connecting a to b makes one family of two cloned components, one on each page. The append
    // must add one member for the pair and not one per component: three components become four,
    // and the uncloned one contributes nothing.
    a->connectClone(b);
    auto single = placed(*sheet, 300, 300);
    QSignalSpy added(sheet.get(), &Sheet::signalNewPageAdded);

    sheet->addNewPage(false);
    EXPECT_EQ(added.count(), 1);
    ASSERT_EQ(sheet->getPagesCount(), 3);
    EXPECT_NEAR(sheet->getSiteNo(2).top(), 3333.3334, 1e-3);
    ASSERT_EQ(sheet->getComponents()->size(), 4);
    const SheetComponentPtr made = sheet->getComponents()->last();
    EXPECT_TRUE(made->isCloned());
    // The new member keeps its family's place within the page: a lies 200 below the top of the
    // first page, the third page begins at 2 * 1666.67 = 3333.33, so the copy stands at 3533.33.
    // Taking b instead would give the same place, as b lies 200 below the top of its own page.
    EXPECT_NEAR(made->getPosition().y(), 200 + 2 * STEP, 1e-2);
    EXPECT_EQ(made->getPosition().x(), 100.0f);
    EXPECT_EQ(made->getConnectedClones(), (QSet<SheetComponentPtr>{a, b}));
    EXPECT_EQ(a->getConnectedClones().size(), 2);
    // Two ways of counting meet here. findPageByComponent gives a zero-based index, so the third
    // page is 2, while getComponentsFromPageNo counts from one, so the same page is 3. The latter
    // clamps: 99 reads the last page and 0 the first.
    EXPECT_EQ(sheet->findPageByComponent(made), 2);
    EXPECT_EQ(sheet->getComponentsFromPageNo(3), QList<SheetComponentPtr>{made});
    EXPECT_EQ(sheet->getComponentsFromPageNo(99), QList<SheetComponentPtr>{made}) << "clamped";
    EXPECT_EQ(sheet->getComponentsFromPageNo(0), (QList<SheetComponentPtr>{a, single}));
    EXPECT_EQ(sheet->getSiteNo(2).getPaperSheet()->getGraphicsItem()->zValue(), -10000.0);
}

TEST_F(SheetDocument, appendingAPageMovesWhatLiesBelowTheLastPage)
{
    // Appending is no exception: what lies under the last page stays under it, so a page at the end
    // still has every component's centre measured.
    sheet->addNewPage(false);
    // The second page spans 1666.67 to 3253.97. Its bottom is the border that decides about
    // moving, and a component is judged by its centre, not by its top edge.
    const double bottom = sheet->getSiteNo(1).bottom();
    const float step = float(sheet->getSiteNo(1).step());
    // The two cases around the border differ by 2 units: a top at bottom - 21 puts the centre 1
    // above the border and the component stays, a top at bottom - 19 puts it 1 below and it moves.
    // The case at x = 5000 shows that the horizontal position plays no part.
    const struct
    {
        const char* where;
        float x;
        float y; // the centre is 20 lower
        bool moves;
    } cases[] = {
        {"on the first page", 100, 200, false},
        {"on the last page", 100, float(STEP) + 200, false},
        {"on the last page, centre just above its bottom", 100, float(bottom) - 21, false},
        {"in the gap under the last page", 100, float(bottom) - 19, true},
        {"far below every page", 100, float(5 * STEP), true},
        {"above the first page", 100, -500, false},
        {"beside the last page", 5000, float(STEP) + 200, false},
    };
    QList<std::shared_ptr<RectComponent>> made;
    for (const auto& c : cases)
        made.append(placed(*sheet, c.x, c.y));
    sheet->addNewPage(false);
    ASSERT_EQ(sheet->getPagesCount(), 3);
    for (int i = 0; i < made.size(); ++i) {
        // Sum and step are floats like the stored positions, so the comparison below can be exact:
        // a component that should stay must not drift at all.
        const float expected = cases[i].moves ? cases[i].y + step : cases[i].y;
        EXPECT_EQ(made[i]->getPosition(), QVector2D(cases[i].x, expected)) << cases[i].where;
    }
}

TEST_F(SheetDocument, appendingAPageAfterEditsMeasuresEachCentreAsItIsThen)
{
    // The centre comes from the graphics item, which code and in-place edits change without the
    // component or the sheet being told: each append measures what lies below the last page afresh.
    sheet->addNewPage(false);
    // Taken from the fixture's sheet, which has the same format and two pages, just as the sheets
    // built in the loop have when their edit is made.
    const double bottom = sheet->getSiteNo(1).bottom(); // of the last page when the edit is made
    const float step = float(sheet->getSiteNo(1).step());
    const auto rectOf = [](RectComponent& c) { return static_cast<QGraphicsRectItem*>(c.getGraphicsItem()); };
    // The component starts at y = 1000 with its centre 20 lower. Scaling its item by (bottom + 30
    // - 1000) / 20, about 114.2, puts the centre at 1000 + 20 * 114.2 = bottom + 30. Growing the
    // rectangle to a height of 2 * (bottom - 1000) + 40 puts it at bottom + 20. A height of 200
    // leaves it at 1100, well within the first page.
    const struct
    {
        const char* edit;
        std::function<void(RectComponent&)> apply;
        bool moves;
    } cases[] = {
        {"none", [](RectComponent&) {}, false},
        {"the component placed below the last page", [&](RectComponent& c) { c.setPosition(100, float(bottom) + 10); },
         true},
        {"its item placed below the last page",
         [&](RectComponent& c) { c.getGraphicsItem()->setPos(100, bottom + 10); }, true},
        {"its item scaled so that the centre falls below the last page",
         [&](RectComponent& c) { c.getGraphicsItem()->setScale((bottom + 30 - 1000) / 20); }, true},
        {"its item's rectangle grown downwards past the last page",
         [&](RectComponent& c) { rectOf(c)->setRect(0, 0, 30, 2 * (bottom - 1000) + 40); }, true},
        {"its item grown within the first page", [&](RectComponent& c) { rectOf(c)->setRect(0, 0, 30, 200); }, false},
    };
    for (const auto& c : cases) {
        Sheet edited(PaperSheet::A3);
        QGraphicsScene shown;
        edited.setScene(&shown);
        auto component = placed(edited, 100, 1000);
        // This append makes the sheet measure the component while it still lies on the first page.
        // A centre remembered from here would be out of date after the edit, and the next append
        // would then leave the component where it is.
        edited.addNewPage(false); // measured once before the edit
        ASSERT_EQ(component->getPosition(), QVector2D(100, 1000)) << c.edit;
        c.apply(*component);
        // Centre and position are read after the edit and before the append. The expectation is
        // thus a shift from whatever the edit left behind, and both must shift by the same step:
        // moving one without the other would tear item and component apart.
        const double centre = component->getCenterOfGravity().y();
        const QVector2D position = component->getPosition();
        edited.addNewPage(false);
        ASSERT_EQ(edited.getPagesCount(), 3) << c.edit;
        const float moved = c.moves ? step : 0.0f;
        EXPECT_EQ(component->getPosition(), position + QVector2D(0, moved)) << c.edit;
        EXPECT_NEAR(component->getCenterOfGravity().y(), centre + moved, 1e-2) << c.edit;
    }
}

TEST_F(SheetDocument, insertingAPageCopiesEachFamilyFromWhereItsFirstMemberLiesAfterTheMove)
{
    sheet->addNewPage(false);
    sheet->addNewPage(false);
    ASSERT_EQ(sheet->getPagesCount(), 3);
    const auto family = [](const SheetComponentPtr& a, const SheetComponentPtr& b) {
        a->setCloned(true);
        b->setCloned(true);
        a->connectClone(b);
    };
    // In list order: the first member of one family on the second page, its other member on the first.
    auto belowFirst = placed(*sheet, 100, float(STEP) + 200);
    auto onFirst = placed(*sheet, 100, 200);
    family(belowFirst, onFirst);
    // A family whose first member lies in the first page's gap: it moves into the new page's gap, on no
    // page, so that family gets no member, though its other member is on the first page.
    auto inGap = placed(*sheet, 200, 1600);
    auto besideIt = placed(*sheet, 200, 300);
    family(inGap, besideIt);
    // A component cloned alone, on the third page.
    auto alone = placed(*sheet, 300, float(2 * STEP) + 100);
    alone->setCloned(true);
    auto plain = placed(*sheet, 400, 400);
    // A copy of the list, not a reference: getComponents points to the sheet's own list, which
    // grows during the insertion, and the old contents are needed to show that new members are
    // appended behind an unchanged order.
    const QList<SheetComponentPtr> before = *sheet->getComponents();

    // The new page takes index 1, so the former pages 1 and 2 become 2 and 3. Components move
    // first and copies are made afterwards. The lone clone thus lies at 3 * STEP + 100 on page 3,
    // and its copy stands 100 below the top of page 1.
    sheet->addNewPage(1, false);
    ASSERT_EQ(sheet->getPagesCount(), 4);
    const QList<SheetComponentPtr>& after = *sheet->getComponents();
    ASSERT_EQ(after.size(), before.size() + 2) << "one member for the first family and one for the lone clone";
    EXPECT_EQ(after.mid(0, before.size()), before);
    const struct
    {
        const char* what;
        SheetComponentPtr component;
        QPointF position;
        int page; // -1: on none
    } cases[] = {
        {"first member, moved with its page", belowFirst, {100, 2 * STEP + 200}, 2},
        {"other member, above the new page", onFirst, {100, 200}, 0},
        {"first member in the gap, moved", inGap, {200, 1600 + STEP}, -1},
        {"other member in the first page", besideIt, {200, 300}, 0},
        {"lone clone, moved with its page", alone, {300, 3 * STEP + 100}, 3},
        {"not cloned", plain, {400, 400}, 0},
        {"new member of the first family", after.at(before.size()), {100, STEP + 200}, 1},
        {"new member of the lone clone", after.at(before.size() + 1), {300, STEP + 100}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.component->getPosition().x(), c.position.x(), 1e-2) << c.what;
        EXPECT_NEAR(c.component->getPosition().y(), c.position.y(), 1e-2) << c.what;
        EXPECT_EQ(sheet->findPageByComponent(c.component), c.page) << c.what;
    }
    // A new member is linked to its whole family and not just to the member it was copied from.
    // The family without a copy keeps the links it had.
    EXPECT_EQ(after.at(before.size())->getConnectedClones(), (QSet<SheetComponentPtr>{belowFirst, onFirst}));
    EXPECT_EQ(after.at(before.size() + 1)->getConnectedClones(), QSet<SheetComponentPtr>{alone});
    EXPECT_EQ(inGap->getConnectedClones(), QSet<SheetComponentPtr>{besideIt});
}

TEST_F(SheetDocument, eachAddGivesEveryFamilyOneMemberInTheOrderOfTheFirstMembers)
{
    auto a = placed(*sheet, 100, 200);
    auto b = placed(*sheet, 150, 250);
    a->setCloned(true);
    b->setCloned(true);
    a->connectClone(b);
    auto alone = placed(*sheet, 200, 300);
    alone->setCloned(true);
    auto x = placed(*sheet, 300, 400);
    auto dropped = placed(*sheet, 350, 450);
    x->setCloned(true);
    dropped->setCloned(true);
    x->connectClone(dropped);
    // Its own links dropped, the member stands in x's family for the others but is a family of its own.
    dropped->clearConnectedComponents();
    placed(*sheet, 400, 500); // not cloned
    // Listed in the order of insertion, which is the order in which an append must create the new
    // members; the loop relies on it when it pairs made number i with family i.
    const QList<SheetComponentPtr> firsts{a, alone, x, dropped};
    // Another sheet's adds between this one's take nothing from it.
    Sheet other(PaperSheet::A3);
    QGraphicsScene otherScene;
    other.setScene(&otherScene);
    auto elsewhere = placed(other, 100, 200);
    elsewhere->setCloned(true);

    for (int add = 1; add <= 3; ++add) {
        const int before = sheet->getComponents()->size();
        sheet->addNewPage(false);
        other.addNewPage(false);
        ASSERT_EQ(sheet->getComponents()->size(), before + firsts.size()) << "add " << add;
        // The sheet starts with one page, so the page made by append number add has the index add.
        // The first members all lie on the first page, whose top is 0, so a copy's y is the first
        // member's y plus the new page's top.
        const double top = sheet->getSiteNo(add).top();
        for (int i = 0; i < firsts.size(); ++i) {
            const SheetComponentPtr made = sheet->getComponents()->at(before + i);
            EXPECT_EQ(made->getPosition().x(), firsts[i]->getPosition().x()) << "add " << add << ", family " << i;
            EXPECT_NEAR(made->getPosition().y(), firsts[i]->getPosition().y() + top, 1e-2)
                << "add " << add << ", family " << i;
            EXPECT_TRUE(made->isCloned());
            EXPECT_TRUE(firsts[i]->getConnectedClones().contains(made)) << "add " << add << ", family " << i;
        }
        EXPECT_EQ(other.getComponents()->size(), add + 1);
    }
    EXPECT_EQ(a->getConnectedClones().size(), 4) << "b and three new members";
    EXPECT_EQ(alone->getConnectedClones().size(), 3);
    EXPECT_EQ(x->getConnectedClones().size(), 4) << "the member that dropped its links and three new ones";
    // The three are the members made from this component itself, found one by one in the loop.
    // Those made for x's family do not turn up here, so the dropped link is not restored by later
    // appends.
    EXPECT_EQ(dropped->getConnectedClones().size(), 3);
}

TEST_F(SheetDocument, insertingAPageInFrontMovesEverythingDown)
{
    sheet->addNewPage(false);
    auto onFirst = placed(*sheet, 100, 200);
    auto onSecond = placed(*sheet, 100, 200 + STEP);
    // With the insertion at index 1 the first page keeps its place, and what lay on the second
    // page goes from 200 + STEP to 200 + 2 * STEP. Inserting at index 0 afterwards moves the first
    // page too.
    sheet->addNewPage(1, false);
    EXPECT_NEAR(sheet->getSiteNo(1).top(), STEP, 1e-3);
    EXPECT_NEAR(sheet->getSiteNo(2).top(), 2 * STEP, 1e-3);
    EXPECT_EQ(onFirst->getPosition().y(), 200.0f);
    EXPECT_NEAR(onSecond->getPosition().y(), 200 + 2 * STEP, 1e-2);

    sheet->addNewPage(0, false);
    EXPECT_EQ(sheet->getPagesCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(sheet->getSiteNo(i).top(), i * STEP, 1e-2) << "page " << i;
    EXPECT_NEAR(onFirst->getPosition().y(), 200 + STEP, 1e-2) << "the former first page's content moved with it";
}

TEST_F(SheetDocument, removingAPageTakesItsComponentsAndTheGapBelow)
{
    sheet->addNewPage(false);
    sheet->addNewPage(false);
    auto onFirst = placed(*sheet, 100, 200);
    // Centre 20 units below the paper's bottom, inside the 5 % gap.
    auto inGap = placed(*sheet, 100, 1587.3016f);
    auto onSecond = placed(*sheet, 100, 200 + STEP);
    auto onThird = placed(*sheet, 100, 200 + 2 * STEP);
    QSignalSpy removed(sheet.get(), &Sheet::signalPageRemoved);

    // The strip removed runs from the page's top to the next page's top, 0 to 1666.67, so the
    // component in the gap with its centre at 1607.30 goes as well. What follows moves up by one
    // step: onThird from 200 + 2 * STEP to 200 + STEP.
    sheet->removePage(0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(sheet->getPagesCount(), 2);
    EXPECT_EQ(*sheet->getComponents(), (QList<SheetComponentPtr>{onSecond, onThird}));
    EXPECT_NEAR(onSecond->getPosition().y(), 200, 1e-2);
    EXPECT_NEAR(onThird->getPosition().y(), 200 + STEP, 1e-2);
    EXPECT_NEAR(sheet->getSiteNo(1).top(), STEP, 1e-2) << "later pages move up one step";
    Q_UNUSED(onFirst);
    Q_UNUSED(inGap);

    // An index past the end is ignored without a signal. Of the two removals that follow, the
    // first takes the sheet from two pages to one and the second does nothing, so the spy ends at
    // 2: one signal from page 0 and one from here.
    sheet->removePage(5);
    sheet->removeLastPage();
    sheet->removeLastPage();
    EXPECT_EQ(sheet->getPagesCount(), 1);
    EXPECT_EQ(removed.count(), 2) << "the last page stays";
}

TEST_F(SheetDocument, aCopyHasTheComponentsAndPagesButNoParametersSceneOrProject)
{
    sheet->addNewPage(false);
    sheet->setSheetName(QStringLiteral("front"));
    sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("7"));
    EXPECT_EQ(sheet->getCatalogNumber(), QStringLiteral("7"));
    placed(*sheet, 10, 10, 3.0f);
    placed(*sheet, 10, 10 + STEP, -2.0f);
    // Placed without a depth, this one gets 3.01. The copy must take over 3.0, -2.0 and 3.01 as
    // they are; giving out depths anew on insertion would change them.
    placed(*sheet, 20, 20);
    const Sheet copy(*sheet);
    ASSERT_EQ(copy.getPagesCount(), 2);
    EXPECT_EQ(copy.getPagesPositions(), sheet->getPagesPositions());
    EXPECT_EQ(copy.getSheetName(), QStringLiteral("front"));
    EXPECT_TRUE(copy.getParameters().isEmpty());
    EXPECT_EQ(copy.getScene(), nullptr);
    EXPECT_EQ(copy.getParentProject(), nullptr);
    // getComponents is not a const member, hence the cast; the list is only read here. Its
    // components must be objects of their own, without graphics items, since the copy is in no
    // scene.
    auto* own = const_cast<Sheet&>(copy).getComponents();
    ASSERT_EQ(own->size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(own->at(i), sheet->getComponents()->at(i));
        EXPECT_EQ(own->at(i)->getDepth(), sheet->getComponents()->at(i)->getDepth());
        EXPECT_EQ(own->at(i)->getPosition(), sheet->getComponents()->at(i)->getPosition());
        EXPECT_EQ(own->at(i)->getGraphicsItem(), nullptr);
    }
    EXPECT_EQ(copy.getMaxDepth(), sheet->getMaxDepth());
}

TEST_F(SheetDocument, viewsGetTheSceneRectangleAndTheScreenCentre)
{
    QGraphicsView view(&scene);
    view.resize(400, 300);
    // Set a second time because the view did not exist when SetUp set the scene, and the sheet
    // hands its rectangle to the views present at the call. The rectangle leaves 100 units around
    // the paper: the left edge is at -100 and the height is 1587.30 + 200.
    sheet->setScene(&scene);
    const QRectF shown = view.sceneRect();
    EXPECT_NEAR(shown.left(), -100, 1e-3);
    EXPECT_NEAR(shown.height(), 1587.3016 + 200, 1e-3);
    const QPointF centre = sheet->getScreenCenter();
    EXPECT_EQ(centre, view.mapToScene(QPoint(view.width() / 2, view.height() / 2)));
    EXPECT_TRUE(Sheet::isVisibleOnScreen(QRectF(centre, QSizeF(1, 1)), &scene));
    auto far = placed(*sheet, 100000, 100000);
    EXPECT_FALSE(Sheet::isVisibleOnScreen(far, &scene));
    // The vector leads from the component's centre of gravity to the middle of the view, so adding
    // it to that centre must give the screen centre.
    const QVector2D towards = sheet->translationToCenterOfScreen(far);
    EXPECT_EQ(QPointF(far->getCenterOfGravity() + towards.toPointF()), centre);
}

} // namespace
