// Dragging the projection buttons of the projections panel onto a real sheet designer: the drag data
// a button gives (seen through a recording drag runner), the drags that must not start, the drops the
// sheet designer hands back (placed under the pointer, replacing what the panel placed, following the
// arrangement of a clone family) and drops of values no button gives.
#include "sheetpanelsupport.h"

#include "command/cmd/addsheetcomponent.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cprojectionproperties.h"
#include "gui/toolbox/component/ctabeditors.h"
#include "gui/toolbox/sheet/projectiondrag.h"
#include "gui/toolbox/sheet/sheetprojection.h"

#include <QDrag>
#include <QMimeData>
#include <QToolButton>

#include <climits>

using namespace sheetpaneltest;

namespace {

/// The panel with its position computation and records opened for the tests.
class ProbeProjection : public SheetProjection
{
public:
    using SheetProjection::caluclatePositions;
    using SheetProjection::SheetProjection;

    // Overwrites the panel's records so that the position computation can be fed made-up
    // arrangements without placing any component.
    void setRecords(const QList<ComponentInfo>& records) { componentInfos = records; }
};

/// What the drag runner was given, instead of a window-system drag.
struct RecordedDrag
{
    // Values copied out of the drag while the runner has it, so a test can look at them after the
    // QDrag and its mime data are gone.
    QStringList formats;
    QByteArray bytes;
    QSize pixmapSize;
    // Kept for comparison with the panel and never dereferenced.
    QObject* parent = nullptr;
};

// A far tighter tolerance than a view on the screen would need: the positions tested here come
// from plain arithmetic, so only rounding may separate them.
bool near(const QPointF& a, const QPointF& b)
{
    return QLineF(a, b).length() < 0.01;
}

// Makes failure messages readable; two points come out as "(70, 100) (70, 1300)".
QString describe(const QList<QPointF>& points)
{
    QStringList parts;
    for (const QPointF& p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QStringLiteral(" "));
}

class SheetProjectionDragTest : public SheetPanelBench
{
protected:
    void SetUp() override
    {
        SheetPanelBench::SetUp();
        // A skip inside the bench's SetUp returns from that function alone, so this one has to
        // stop by itself before it touches anything the bench did not build.
        if (IsSkipped())
            return;
        // The lambda holds the fixture's this pointer, so it must be taken out again before the
        // fixture goes away.
        previousRunner = projectiondrag::setRunner([this](QDrag* drag) {
            RecordedDrag seen;
            seen.formats = drag->mimeData()->formats();
            // first() on an empty list is not allowed, and a drag without formats should reach the
            // test as an empty record.
            if (!seen.formats.isEmpty())
                seen.bytes = drag->mimeData()->data(seen.formats.first());
            seen.pixmapSize = drag->pixmap().size();
            seen.parent = drag->parent();
            drags << seen;
            // Returns at once as if the drop had been accepted, so no window system drag loop
            // blocks the test.
            return Qt::MoveAction;
        });
        // When SetUp stops early, previousRunner is an empty default. The flag keeps TearDown from
        // installing that in place of the real runner.
        runnerSet = true;
    }

    void TearDown() override
    {
        // A test that ended on a failed assertion may have left a projection computing, so its end
        // is awaited before the panel is destroyed.
        if (host && panel)
            waitIdle();
        // The host goes first, while the designer and the command manager its panel works with
        // still exist.
        host.reset();
        if (runnerSet)
            projectiondrag::setRunner(previousRunner);
        SheetPanelBench::TearDown();
    }

    /// An insertion panel in a dock frame shown as a window.
    ProbeProjection* openPanel()
    {
        panel = new ProbeProjection(sheetDesigner, &bench.manager);
        return hostPanel();
    }

    // Separate from openPanel so that a test can also host a panel it built for editing.
    ProbeProjection* hostPanel()
    {
        host = std::make_unique<PanelHost>(panel);
        host->frame->resize(360, 900);
        // The frame has to be really shown: the gesture needs a native window, and the buttons
        // have to be visible to receive mouse events.
        host->frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host->frame.data(), 30000));
        return panel;
    }

    /// No command runs and no projection computes.
    void waitIdle()
    {
        // A panel that is already gone counts as idle, which is the case to expect after OK closed
        // it.
        EXPECT_TRUE(cmdtest::waitFor([&] { return !panel || !panel->isBusy(); }, 60000));
        EXPECT_TRUE(drained());
    }

    // Brings the page to the front as a side effect, because a button on a page behind is not
    // visible and could not take the gesture. As in the other lookups, the result is null for an
    // unknown value.
    QToolButton* button(int page, int data)
    {
        panel->getProjectionButtons()->setCurrentPage(QVariant(page));
        CButtonsGroup* group = panel->getProjectionButtons()->getButtonGroup(QVariant(page));
        return group ? group->getButtonFromData(QVariant(data)) : nullptr;
    }

    /// Presses the left button on the button, then moves off it with the button held (the drag gesture)
    /// or releases it where it was pressed.
    void gesture(QToolButton* target, bool leave)
    {
        QWidget* top = target->window();
        // The events go to the window and not straight to the widget, so the application itself
        // keeps track of the held button, which the panel asks about when a drag may start.
        QWindow* window = top->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint centre = target->mapTo(top, target->rect().center());
        QTest::mouseMove(window, centre);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
        // The point lies 40 pixels beyond the lower right corner: on a button of 100 by 30 it is
        // (140, 70), clearly outside.
        const QPoint off = leave ? target->mapTo(top, QPoint(target->width() + 40, target->height() + 40)) : centre;
        if (leave)
            QTest::mouseMove(window, off);
        // Released wherever the pointer ended up, so no button remains held for the next gesture.
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, off);
        QCoreApplication::processEvents();
    }

    QList<SheetComponentPtr> placed() const { return panel->getComponents(); }

    QList<RecordedDrag> drags;
    projectiondrag::Runner previousRunner;
    bool runnerSet = false;
    // Turns null by itself when the closed panel is deleted, which waitIdle and TearDown rely on.
    QPointer<ProbeProjection> panel;
    std::unique_ptr<PanelHost> host;
};

TEST_F(SheetProjectionDragTest, LeavingAButtonWithTheLeftButtonHeldDragsItsPageFormatAndValue)
{
    openPanel();
    // A view button starts a drag only while compositions are selected, so the view case needs
    // this.
    panel->getProperties()->setSelectedCompositions(boxes);
    ASSERT_FALSE(panel->getProperties()->getSelectedCompositions().isEmpty());
    struct Case
    {
        const char* what;
        int page;
        int data;
        const char* format;
        // The value as a 32-bit integer with the high byte first: 8 becomes 00000008, and -1 in
        // two's complement becomes ffffffff.
        const char* hex;
    };
    const Case cases[] = {
        {"Isometric mirror", 0, 8, "ModelviewProjection", "00000008"},
        {"second scheme", 1, 1, "ElectricSchemeProjection", "00000001"},
        {"All", 1, -1, "ElectricSchemeProjection", "ffffffff"},
        {"parts list", 2, 0, "TableProjection", "00000000"},
    };
    for (const Case& c : cases) {
        // Cleared per case, so the size check below counts the drags of this one gesture.
        drags.clear();
        QToolButton* target = button(c.page, c.data);
        ASSERT_NE(target, nullptr) << c.what;
        if (!target->isVisible())
            continue; // "All" is hidden while the project has its schemes listed one by one
        gesture(target, true);
        ASSERT_EQ(drags.size(), 1) << c.what;
        // Compares the whole list, so an additional format in the mime data would fail too.
        EXPECT_EQ(drags.first().formats, QStringList{QString::fromLatin1(c.format)}) << c.what;
        EXPECT_EQ(drags.first().bytes.toHex(), QByteArray(c.hex)) << c.what;
        EXPECT_EQ(drags.first().parent, panel.data()) << c.what << ": the drag belongs to the panel";
        const QList<QSize> sizes = target->icon().availableSizes(QIcon::Normal, QIcon::Off);
        // An icon may report no sizes, and last() must not be called on an empty list; the pixmap
        // is then left unchecked.
        if (!sizes.isEmpty()) {
            EXPECT_EQ(drags.first().pixmapSize, sizes.last()) << c.what;
        }
    }
    EXPECT_TRUE(placed().isEmpty()) << "a drag gesture is no click";
}

TEST_F(SheetProjectionDragTest, AReleaseOnTheButtonOrAViewButtonWithoutSelectionStartsNoDrag)
{
    openPanel();
    QToolButton* scheme = button(1, 0);
    ASSERT_NE(scheme, nullptr);
    // Pressing and releasing in place is an ordinary click, so the scheme does get inserted; the
    // wait below lets that finish before the next gesture.
    gesture(scheme, false);
    EXPECT_TRUE(drags.isEmpty()) << "released without leaving the button";
    waitIdle();

    panel->getProperties()->setSelectedCompositions({});
    QToolButton* front = button(0, 0);
    ASSERT_NE(front, nullptr);
    gesture(front, true);
    EXPECT_TRUE(drags.isEmpty()) << "no composition selected";

    // The slot itself, with no mouse button held, starts nothing either.
    panel->getProperties()->setSelectedCompositions(boxes);
    // Tells the held mouse button apart from the selection: boxes are selected again, so the
    // missing button is all that can stop the drag here.
    panel->buttonProjectionTabGroupReleasedData(QVariant(0));
    EXPECT_TRUE(drags.isEmpty());
}

TEST_F(SheetProjectionDragTest, WithNothingPlacedTheDropPointBecomesTheCentreOfGravity)
{
    openPanel();
    panel->getProperties()->setSelectedCompositions(boxes);
    const QPointF at = onPage(0, 300, 250);
    struct Case
    {
        const char* what;
        // The lambdas reach the panel through the fixture's member, so each acts on the panel
        // opened in its own round of the loop and not on the one that was open when the table was
        // written.
        std::function<void()> drop;
        SheetComponent::SheetComponentType type;
    };
    const Case cases[] = {
        {"table", [&] { panel->slotDragTableProjection(0, at); }, SheetComponent::SCT_TABLE_SHEET_TYPE},
        {"scheme", [&] { panel->slotDragElectricSchemeProjection(1, at); },
         SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE},
        {"model view", [&] { panel->slotDragModelviewProjection(ModelviewProjection::PT_TOP, at); },
         SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE},
    };
    for (const Case& c : cases) {
        // A fresh panel each time: nothing placed yet.
        host->ok();
        waitIdle();
        openPanel();
        panel->getProperties()->setSelectedCompositions(boxes);
        c.drop();
        waitIdle();
        ASSERT_EQ(placed().size(), 1) << c.what;
        EXPECT_EQ(placed().first()->getType(), c.type) << c.what;
        // The centre of the component has to lie on the drop point, not its top-left corner.
        EXPECT_TRUE(near(placed().first()->getCenterOfGravity(), at))
            << c.what << " at " << describe({placed().first()->getCenterOfGravity()}).toStdString();
        EXPECT_TRUE(sheet->getComponents()->contains(placed().first())) << c.what;
    }
}

TEST_F(SheetProjectionDragTest, ATwentyColumnTableDroppedOnAnA4PageLiesInsideItsMarginsAtTheScaleThatFitsTheirWidth)
{
    // Every column of the Table designer: a table much wider than the page.
    QList<QList<QString>> rows;
    // Eight rows of twenty cells: row 0 holds the headings "Parametr 1" to "Parametr 20", and the
    // others hold the values.
    for (int r = 0; r < 8; ++r) {
        QList<QString> row;
        for (int c = 0; c < 20; ++c)
            row.append(r == 0 ? QStringLiteral("Parametr %1").arg(c + 1)
                              : QStringLiteral("wartość %1.%2").arg(r).arg(c));
        rows.append(row);
    }
    partsList->setTabels(rows);
    // A4 upright is the narrow case, where the width between the margins decides the scale.
    sheet->setPaperSize(PaperSheet::A4);
    sheet->setPaperOrientation(PaperSheet::PORTRAIT);
    openPanel();
    const QRectF page = sheet->getSiteNo(0).getPaperSheet()->getPaperRect();
    // A page without a frame keeps a table 10 mm inside its edges.
    const double margin = 10.0 * double(Sheet::calibrationMultiplier);
    const QRectF area = page.adjusted(margin, margin, -margin, -margin);
    // Checks the sheet's own drawing area against the rectangle computed here, so a later failure
    // points at the table's placing and not at the area.
    ASSERT_EQ(sheet->getDrawingAreas(0), QList<QRectF>{area});
    struct Case
    {
        const char* what;
        QPointF at;
    };
    // The second point matters because a table centred there would reach past the left and top
    // margins. It has to be moved inside, so its centre does not end at the drop point.
    const Case cases[] = {{"in the middle", onPage(0, 400, 500)}, {"near the top-left corner", onPage(0, 30, 20)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->slotDragTableProjection(0, c.at);
        waitIdle();
        // The second drop replaces the table of the first, so the size stays 1 in both rounds.
        ASSERT_EQ(placed().size(), 1);
        const SheetComponentPtr table = placed().first();
        ASSERT_EQ(table->getType(), SheetComponent::SCT_TABLE_SHEET_TYPE);
        const QRectF rect = table->getGlobalBoundingRect();
        EXPECT_GE(rect.left(), area.left() - 0.01) << describe({rect.topLeft(), rect.bottomRight()}).toStdString();
        EXPECT_LE(rect.right(), area.right() + 0.01) << describe({rect.topLeft(), rect.bottomRight()}).toStdString();
        EXPECT_GE(rect.top(), area.top() - 0.01);
        EXPECT_LE(rect.bottom(), area.bottom() + 0.01);
        // Lying inside the margins would also hold for a table shrunk too far; together with this
        // the scale must be the largest that fits.
        EXPECT_NEAR(rect.width(), area.width(), 0.5) << "the scale that fits the margins' width";
        // Shows that the table really had to be scaled down.
        EXPECT_LT(table->getScale(), 0.9f);
        EXPECT_EQ(sheet->findPageByComponent(table), 0);
    }
}

TEST_F(SheetProjectionDragTest, ReplacementsFollowTheRecordOnTheDropPage)
{
    addPage();
    // The pages lie one below the other, so y alone decides between these points. The cases below
    // depend on 40 being on page 0 and on 1240 and 1300 being on page 1.
    ASSERT_EQ(sheet->findPageByPosition(QPointF(50, 40)), 0);
    ASSERT_EQ(sheet->findPageByPosition(QPointF(50, 1240)), 1)
        << "page 2 spans " << sheet->getSiteNo(1).top() << " to " << sheet->getSiteNo(1).bottom();
    ASSERT_EQ(sheet->findPageByPosition(QPointF(70, 1300)), 1);
    openPanel();

    struct Case
    {
        const char* what;
        QList<ComponentInfo> records;
        QPointF drop;
        int page;
        QList<QPointF> expected;
    };
    // The last record on the drop page is the anchor, and all records move by the way from it to
    // the drop. In the first case the anchor (50, 1240) goes to (70, 1300), a shift of (20, 60),
    // so (50, 40) becomes (70, 100). In the last case (80, 60) goes to (100, 100), a shift of (20,
    // 40), which makes (70, 80). Without an anchor on the page the recorded points stay as they
    // are.
    const Case cases[] = {
        {"two records, drop on page 2",
         {{QPointF(50, 40), true}, {QPointF(50, 1240), true}},
         QPointF(70, 1300),
         1,
         {QPointF(70, 100), QPointF(70, 1300)}},
        {"nothing recorded", {}, QPointF(70, 1300), 1, {QPointF(70, 1300)}},
        {"no record on the drop page", {{QPointF(50, 40), false}}, QPointF(70, 1300), 1, {QPointF(50, 40)}},
        {"the last record on the page anchors",
         {{QPointF(50, 40), true}, {QPointF(80, 60), true}},
         QPointF(100, 100),
         0,
         {QPointF(70, 80), QPointF(100, 100)}},
    };
    for (const Case& c : cases) {
        panel->setRecords(c.records);
        const QList<QPointF> got = panel->caluclatePositions(c.drop, c.page);
        // The sizes are compared first because the loop below reads both lists by the same index.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (int i = 0; i < got.size(); ++i)
            EXPECT_TRUE(near(got.at(i), c.expected.at(i))) << c.what << ": got " << describe(got).toStdString()
                                                           << ", expected " << describe(c.expected).toStdString();
    }
    // Removes the made-up records before the panel is closed, as they describe components that
    // were never placed.
    panel->setRecords({});
}

TEST_F(SheetProjectionDragTest, WithOnePlacedComponentOnlyAViewFollowsAPointerOnAnotherPage)
{
    addPage();
    openPanel();
    panel->getProperties()->setSelectedCompositions(boxes);
    const QPointF first = onPage(0, 200, 200);
    // On the second page, while the table is placed on the first.
    const QPointF elsewhere = onPage(1, 150, 300);
    panel->slotDragTableProjection(0, first);
    waitIdle();
    ASSERT_EQ(placed().size(), 1);

    // A scheme dropped on another page takes the place of the table.
    panel->slotDragElectricSchemeProjection(0, elsewhere);
    waitIdle();
    ASSERT_EQ(placed().size(), 1);
    EXPECT_EQ(placed().first()->getType(), SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE);
    // The table's record lies on page 0 and the drop on page 1, so there is no anchor to move and
    // the scheme takes the recorded centre instead of the pointer's place.
    EXPECT_TRUE(near(placed().first()->getCenterOfGravity(), first))
        << describe({placed().first()->getCenterOfGravity()}).toStdString();

    // A view lands under the pointer whatever page the replaced component was on.
    panel->slotDragModelviewProjection(ModelviewProjection::PT_FRONT, elsewhere);
    waitIdle();
    ASSERT_EQ(placed().size(), 1);
    EXPECT_EQ(placed().first()->getType(), SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE);
    // The same drop point that the scheme ignored is followed by the view.
    EXPECT_TRUE(near(placed().first()->getCenterOfGravity(), elsewhere))
        << describe({placed().first()->getCenterOfGravity()}).toStdString();
}

TEST_F(SheetProjectionDragTest, ADropReplacesOnlyWhatItsOwnSessionPlacedNeverAConfirmedProjection)
{
    openPanel();
    panel->getProperties()->setSelectedCompositions(boxes);
    panel->slotDragModelviewProjection(ModelviewProjection::PT_FRONT, onPage(0, 200, 200));
    waitIdle();
    ASSERT_EQ(placed().size(), 1);
    // The shared pointer is kept so the projection can still be looked for on the sheet after its
    // session has ended.
    const SheetComponentPtr confirmed = placed().first();
    host->ok();
    waitIdle();

    // The next session places its own projection; a further drop in it takes that one's place (as a
    // further view button re-orients it), never the projection an earlier session confirmed.
    openPanel();
    // The selection belongs to the panel's properties, so a new panel gets it set again.
    panel->getProperties()->setSelectedCompositions(boxes);
    panel->slotDragModelviewProjection(ModelviewProjection::PT_TOP, onPage(0, 500, 500));
    waitIdle();
    ASSERT_EQ(placed().size(), 1);
    const SheetComponentPtr replaced = placed().first();
    panel->slotDragModelviewProjection(ModelviewProjection::PT_LEFT, onPage(0, 600, 300));
    waitIdle();
    ASSERT_EQ(placed().size(), 1);
    const SheetComponentPtr kept = placed().first();
    // Looks at the sheet itself, since a projection that merely left the panel's list could still
    // be lying there.
    EXPECT_FALSE(sheet->getComponents()->contains(replaced));
    EXPECT_TRUE(sheet->getComponents()->contains(confirmed));
    host->ok();
    waitIdle();

    EXPECT_TRUE(sheet->getComponents()->contains(confirmed));
    EXPECT_TRUE(sheet->getComponents()->contains(kept));
    int views = 0;
    for (const SheetComponentPtr& component : *sheet->getComponents())
        views += component->getType() == SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE ? 1 : 0;
    // The confirmed one and the last one of the second session; 3 would mean that the replaced
    // projection came back with OK.
    EXPECT_EQ(views, 2);
}

TEST_F(SheetProjectionDragTest, ADropOnAClonedTableReplacesTheFamilyUnderThePointer)
{
    addPage();
    const auto first = std::make_shared<TableSheet>(QFont(), partsList->getTabels());
    const auto second = std::make_shared<TableSheet>(QFont(), partsList->getTabels());
    // One position per table, on page 0 and page 1, the same arrangement as in the first case of
    // the position computation.
    bench.run(std::make_shared<cmd::AddSheetComponent>(QList<SheetComponentPtr>{first, second}, sheetDesigner,
                                                       QList<QPointF>{QPointF(50, 40), QPointF(50, 1240)}, true));
    // The expected places below are computed from this centre, so it is verified before the drop.
    ASSERT_TRUE(near(second->getCenterOfGravity(), QPointF(50, 1240)));
    // Built here because openPanel makes a panel for insertion; this one edits both tables as one
    // family.
    panel = new ProbeProjection(QList<SheetComponentPtr>{first, second}, sheetDesigner, &bench.manager);
    hostPanel();
    ASSERT_EQ(placed(), (QList<SheetComponentPtr>{first, second}));

    // The drop is on page 1, so the second table is the anchor and moves by (20, 60). The first
    // replacement is expected at (50, 40) plus the same shift, which is (70, 100).
    panel->slotDragElectricSchemeProjection(0, QPointF(70, 1300));
    waitIdle();

    ASSERT_EQ(placed().size(), 2);
    EXPECT_TRUE(near(placed().at(0)->getCenterOfGravity(), QPointF(70, 100)))
        << describe({placed().at(0)->getCenterOfGravity()}).toStdString();
    EXPECT_TRUE(near(placed().at(1)->getCenterOfGravity(), QPointF(70, 1300)))
        << describe({placed().at(1)->getCenterOfGravity()}).toStdString();
    for (const auto& replacement : placed()) {
        EXPECT_EQ(replacement->getType(), SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE);
        // The replacements have to form a clone family as the tables did.
        EXPECT_TRUE(replacement->isCloned());
    }
    EXPECT_FALSE(sheet->getComponents()->contains(first));
    EXPECT_FALSE(sheet->getComponents()->contains(second));
    // The records serve the one replacement and are used up by it; leftovers would steer the next
    // drop.
    EXPECT_TRUE(panel->getComponentInfos().isEmpty());
}

TEST_F(SheetProjectionDragTest, RefusedDropsLeaveThePlacedComponents)
{
    auto empty = std::make_shared<ElectricScheme>();
    empty->setElectricSchemeName(QStringLiteral("empty scheme"));
    project()->addElectricScheme(empty);
    // The new scheme was appended, so its value is the last index.
    const int emptyIndex = project()->getElectricSchemes()->size() - 1;
    openPanel();
    panel->getProperties()->setSelectedCompositions(boxes);
    // A placed table is what each refused drop below could wrongly remove.
    panel->slotDragTableProjection(0, onPage(0, 200, 200));
    waitIdle();
    ASSERT_EQ(placed().size(), 1);
    const SheetComponentPtr table = placed().first();

    compositiontest::silenceKernel();
    // Collects the log from here on, so the message about an empty scheme can be counted after all
    // cases have run.
    figuretest::LogCapture log;
    struct Case
    {
        const char* what;
        std::function<void()> drop;
    };
    const Case cases[] = {
        {"empty scheme", [&] { panel->slotDragElectricSchemeProjection(emptyIndex, onPage(0, 300, 300)); }},
        {"table outside the page", [&] { panel->slotDragTableProjection(0, QPointF(-5000, -5000)); }},
        {"scheme outside the page", [&] { panel->slotDragElectricSchemeProjection(0, QPointF(-5000, -5000)); }},
        {"view outside the page",
         [&] { panel->slotDragModelviewProjection(ModelviewProjection::PT_FRONT, QPointF(-5000, -5000)); }},
        {"view without selection",
         [&] {
             // The selection is emptied for this drop and restored at once, so that the later view
             // drop is refused because of the hidden designer and not because of a missing
             // selection.
             panel->getProperties()->setSelectedCompositions({});
             panel->slotDragModelviewProjection(ModelviewProjection::PT_FRONT, onPage(0, 300, 300));
             panel->getProperties()->setSelectedCompositions(boxes);
         }},
        {"hidden designer",
         [&] {
             // All three kinds of drop are tried while the designer is hidden. It is shown again
             // inside the case, so the snapshots and the wait that follow meet it in its usual
             // state.
             sheetDesigner->hide();
             panel->slotDragTableProjection(0, onPage(0, 300, 300));
             panel->slotDragElectricSchemeProjection(0, onPage(0, 300, 300));
             panel->slotDragModelviewProjection(ModelviewProjection::PT_FRONT, onPage(0, 300, 300));
             sheetDesigner->show();
         }},
    };
    for (const Case& c : cases) {
        // Taken anew per case, so a failure names the drop that caused the change.
        const Snapshot before = shoot();
        c.drop();
        waitIdle();
        EXPECT_EQ(placed(), QList<SheetComponentPtr>{table}) << c.what;
        EXPECT_TRUE(sheet->getComponents()->contains(table)) << c.what;
        EXPECT_TRUE(sameSnapshot(before, shoot())) << c.what;
    }
    // The text reports an empty electric scheme. Exactly one message means that the empty scheme
    // was reported once and the other refusals were not mistaken for it.
    EXPECT_EQ(log.messages().filter(QStringLiteral("Schemat elektryczny jest pusty")).size(), 1);
}

TEST_F(SheetProjectionDragTest, DroppedValuesOutsideTheButtonsChangeNothing)
{
    openPanel();
    panel->getProperties()->setSelectedCompositions(boxes);
    const int schemes = project()->getElectricSchemes()->size();
    const int exports = project()->getExports()->size();
    QList<int> values;
    // Covers both edges of the views, -1 and 0 as well as 10 and 11, and with the extremes gives
    // eighteen values for each kind of drop.
    for (int v = -3; v <= 12; ++v)
        values << v;
    values << INT_MAX << INT_MIN;

    enum Kind { View, Scheme, Table };
    struct Row
    {
        Kind kind;
        const char* name;
        // Says which values must place something: 0 to 10 for views, -1 up to the last scheme
        // index for schemes, and 0 up to the last export for tables. The two counts are read from
        // the project, so the test follows what the bench provides.
        std::function<bool(int)> valid;
        SheetComponent::SheetComponentType placedType;
    };
    const Row rows[] = {
        {View, "model view", [](int v) { return v >= 0 && v <= 10; }, SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE},
        {Scheme, "scheme", [&](int v) { return v >= -1 && v < schemes; },
         SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE},
        {Table, "table", [&](int v) { return v >= 0 && v < exports; }, SheetComponent::SCT_TABLE_SHEET_TYPE},
    };
    const QPointF at = onPage(0, 250, 250);
    for (const Row& row : rows) {
        for (const int value : values) {
            // The panel stays open through all rounds, so this is what the last accepted drop
            // left, or nothing before the first. A refused value must leave exactly that.
            const QList<SheetComponentPtr> before = placed();
            const Snapshot stored = shoot();
            switch (row.kind) {
            case View:
                panel->slotDragModelviewProjection(ModelviewProjection::ProjectionType(value), at);
                break;
            case Scheme:
                panel->slotDragElectricSchemeProjection(value, at);
                break;
            case Table:
                panel->slotDragTableProjection(value, at);
                break;
            }
            waitIdle();
            const std::string what = std::string(row.name) + " " + std::to_string(value);
            if (!row.valid(value)) {
                EXPECT_EQ(placed(), before) << what;
                EXPECT_TRUE(sameSnapshot(stored, shoot())) << what;
                continue;
            }
            // An accepted drop replaces the component of the previous one, so the panel never
            // collects more than one.
            ASSERT_EQ(placed().size(), 1) << what;
            const SheetComponentPtr now = placed().first();
            // -1 is "All": its button is hidden here, but the dropped value is still accepted and
            // places a group of the schemes instead of a single scheme projection.
            if (row.kind == Scheme && value == -1)
                EXPECT_EQ(now->getType(), SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE) << what;
            else
                EXPECT_EQ(now->getType(), row.placedType) << what;
            // Holds for replacements too, because the points dropped on are the same in each
            // round.
            EXPECT_TRUE(near(now->getCenterOfGravity(), at)) << what;
            if (row.kind == View) {
                auto projection = std::dynamic_pointer_cast<ModelviewProjection>(now);
                ASSERT_NE(projection, nullptr) << what;
                // All views share one component type, so the projection type is what shows that
                // the dropped value was used.
                EXPECT_EQ(int(projection->getProjectionType()), value) << what;
            }
        }
    }
}

} // namespace
