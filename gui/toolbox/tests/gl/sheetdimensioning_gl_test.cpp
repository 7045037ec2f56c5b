// The dimensioning panel of the sheet tools on a real sheet designer with model-view projections of
// kernel boxes (a flat front view and an isometric view), picked with mouse clicks in the sheet view,
// and the real command manager: dimensions from two picks or one fitting edge, the dimension following
// the mouse until a click places it, OK and Cancel during a placement, the type buttons that follow the
// projections, main dimensions, deletion of both dimension kinds, editing placed dimensions, and the
// designer left as it was found.
#include "sheetpanelsupport.h"

#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cdimensioning.h"
#include "gui/toolbox/sheet/sheetdimensioning.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

using namespace sheetpaneltest;

namespace {

using ProjectionPtr = std::shared_ptr<ModelviewProjection>;
using DimensionPtr = std::shared_ptr<DimensionSheet2>;

// One report of signalNewDimensionPoints, stored as it came. A lone edge arrives with add false;
// the second of two picks arrives with add true. second may be null, as newDimension is also
// called with nullptr there.
struct Pick
{
    DimensionGraphicsItemPtr first;
    DimensionGraphicsItemPtr second;
    bool add;
};

/// Scene units per millimetre of the test projections.
constexpr double UNITS_PER_MM = 2.0;
/// Where the front view puts the model origin.
const QPointF FRONT_ORIGIN(150, 300);

// Fixture for the dimensioning panel. The add helpers put projections on the sheet, openPlacing
// opens a panel on it, and pickCorners with a further click places one dimension. The connection
// made in SetUp records what the designer reports to the panel, so a test can check the picks
// apart from the dimensions made of them, or feed clones of them to newDimension directly.
class SheetDimensioningTest : public SheetPanelBench
{
protected:
    void SetUp() override
    {
        // Written before the base SetUp, so the setting is already in place when the bench is
        // built. The tests click at scene points through the view fitted in openPlacing and count
        // on that view staying put.
        settings.set(QStringLiteral("Sheets/Enable dimensioning zoom"), false);
        SheetPanelBench::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function alone. Without this test the
        // code below would go on and use a designer that a skipped bench need not have.
        if (IsSkipped())
            return;
        // The designer is also the context object, so the connection ends with it. The lambda
        // writes to the fixture's own list, which starts empty for each test because gtest builds
        // a new fixture every time.
        QObject::connect(sheetDesigner, &DesignerSheet::signalNewDimensionPoints, sheetDesigner,
                         [this](DimensionGraphicsItemPtr a, DimensionGraphicsItemPtr b, bool add) {
                             picks.append({a, b, add});
                         });
    }
    void TearDown() override
    {
        // The panel works on the bench's designer and command manager, so its host goes first,
        // while both still stand.
        host.reset();
        SheetPanelBench::TearDown();
    }

    /// A view of the box on the sheet at UNITS_PER_MM, its model origin at the point.
    ProjectionPtr addProjection(const CompositionPtr& box, ModelviewProjection::ProjectionType type, QPointF origin)
    {
        // The direction vectors are the same for both views; the projection type alone tells the
        // flat view from the isometric one.
        auto projection = std::make_shared<ModelviewProjection>(project().get(), type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0),
                                                                false, false);
        projection->init();
        QList<CompositionPtr> shown{box};
        projection->set(project().get(), shown);
        projection->createGraphicItem();
        sheet->addComponent(projection);
        // The scale is a factor on sheetview::CALIBRATED, so dividing by it makes one model
        // millimetre two scene units. front() relies on exactly this ratio.
        projection->setScale(float(UNITS_PER_MM / sheetview::CALIBRATED), false);
        // A shift by the difference, not to a position: the origin is read after scaling, so the
        // view ends with its model origin on the wanted point wherever it stood before.
        projection->translate(QVector2D(origin - projection->getOrigin()), false);
        return projection;
    }
    /// The front view of box b (20 mm, from x = 40 mm): scene = origin + 2 (X, -Y).
    ProjectionPtr addFront() { return addProjection(boxes.at(1), ModelviewProjection::PT_FRONT, FRONT_ORIGIN); }
    ProjectionPtr addIsometric()
    {
        return addProjection(boxes.at(2), ModelviewProjection::PT_ISOMETRIC, QPointF(150, 120));
    }
    /// The scene point of a model point (X, Y) of the front view.
    static QPointF front(double x, double y) { return FRONT_ORIGIN + QPointF(x, -y) * UNITS_PER_MM; }

    // Opens a placing panel and returns it; the host keeps it until the next call or TearDown.
    // Projections must be on the sheet before the call if the type buttons are to reflect them,
    // since the tests open a new panel after each added view.
    SheetDimensioning* openPlacing()
    {
        // The main window's dimensioning action puts the designer in the dimensioning selection.
        sheetDesigner->setSelectionMode(Designer::SelectionMode(DesignerSheet::DIMENSIONING_SELECTION));
        // The area spans x 60 to 480 and y 60 to 360. It holds the box corners at (230, 300) and
        // (270, 260), the isometric view's origin at (150, 120) and the placing clicks near (200,
        // 180).
        view()->fit(QRectF(60, 60, 420, 300));
        QApplication::processEvents();
        auto* panel = new SheetDimensioning(sheetDesigner, &bench.manager);
        host = std::make_unique<PanelHost>(panel);
        // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function returning
        // void and this one returns the panel.
        EXPECT_TRUE(drained());
        return panel;
    }

    // Sends a scene point through whole view pixels and back through the designer, as a mouse
    // position goes. Comparing with this result instead of the raw point keeps pixel rounding, and
    // whatever the designer does to the cursor, out of the tolerance.
    QPointF sceneOfCursor(const QPointF& scene)
    {
        const QPoint p = view()->mapFromScene(scene);
        const gp_Pnt point = sheetDesigner->cursorToScenePosition(p.x(), p.y());
        return QPointF(point.X(), point.Y());
    }

    /// Two picks on the front view's corners: the dimension that then follows the mouse.
    DimensionPtr pickCorners(SheetDimensioning* panel)
    {
        // Opposite corners of the 20 mm box: front(40, 0) is (150 + 80, 300) = (230, 300) and
        // front(60, 20) is (270, 260). The returned pointer is null if the picks gave no
        // dimension, so callers assert on it.
        click(front(40, 0));
        click(front(60, 20));
        return panel->getCurrentDimension();
    }

    // Clicks the button that carries the kind as its data, so the change takes the same way as a
    // user's. The kind must have a button, and callers drain afterwards before they look at the
    // effect.
    static void chooseKind(SheetDimensioning* panel, DimensionSheet2::DimensionKind kind)
    {
        panel->getDimensionEditor()->getButtonsDimensionKind()->getButtonFromData(QVariant(int(kind)))->click();
    }
    // Page 0 holds the 3D types and page 1 the 2D types. A missing button counts as disabled.
    static bool typeEnabled(SheetDimensioning* panel, int page)
    {
        QToolButton* button = panel->getDimensionEditor()->getButtonsDimensionType()->getButtonFromData(page);
        return button && button->isEnabled();
    }

    // Counts by component type, by default the newer kind of dimension. A dimension still
    // following the mouse is on the sheet already and is counted too.
    int dimensionsOnSheet(int type = SheetComponent::SCT_DIMENSION_SHEET2_TYPE)
    {
        int count = 0;
        for (const auto& component : *sheet->getComponents())
            if (component->getType() == type)
                ++count;
        return count;
    }
    // As int, because DIMENSIONING_SELECTION and SHEET_SELECTION are values of DesignerSheet that
    // get cast to the base designer's enumeration.
    int selectionMode() { return int(sheetDesigner->getSelectionMode()); }

    std::unique_ptr<PanelHost> host;
    QList<Pick> picks;
};

// Three panels in a row on a growing sheet: empty, with a flat view, then with an isometric view
// as well. Each panel is closed by OK before the sheet changes, so the buttons seen are those a
// newly opened panel works out.
TEST_F(SheetDimensioningTest, typeButtonsFollowTheProjectionsOfTheSheet)
{
    SheetDimensioning* panel = openPlacing();
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Dimensioning"));
    EXPECT_FALSE(typeEnabled(panel, 0)) << "no projection: no 3D type";
    EXPECT_FALSE(typeEnabled(panel, 1)) << "no projection: no 2D type";
    host->ok();
    ASSERT_TRUE(host->removed());

    addFront();
    panel = openPlacing();
    EXPECT_FALSE(typeEnabled(panel, 0));
    EXPECT_TRUE(typeEnabled(panel, 1)) << "a flat view offers the 2D types";
    host->ok();
    ASSERT_TRUE(host->removed());

    addIsometric();
    panel = openPlacing();
    EXPECT_TRUE(typeEnabled(panel, 0));
    EXPECT_TRUE(typeEnabled(panel, 1));
    EXPECT_TRUE(sheetDesigner->isDimensioningModeEnabled());
}

TEST_F(SheetDimensioningTest, twoPicksGiveADimensionThatFollowsTheMouseUntilAClickPlacesIt)
{
    addFront();
    // Taken with the projection already on the sheet, so undo has to bring back this state and not
    // an empty sheet.
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetDimensioning* panel = openPlacing();

    const DimensionPtr dimension = pickCorners(panel);
    ASSERT_TRUE(dimension) << picks.size() << " picks reported";
    ASSERT_EQ(picks.size(), 2);
    EXPECT_TRUE(picks.last().add);
    EXPECT_EQ(dimensionsOnSheet(), 1);
    EXPECT_FALSE(sheetDesigner->isDimensioningModeEnabled()) << "no picking while it is placed";
    EXPECT_EQ(dimension->getDimensionKind(), DimensionSheet2::Distance);

    // A move without a click must already carry the third point along; the click below then fixes
    // it at the same place.
    moveTo(QPointF(200, 180));
    EXPECT_LT(QLineF(dimension->getThirdPoint(), sceneOfCursor(QPointF(200, 180))).length(), 1.0)
        << "the dimension line follows the mouse";
    click(QPointF(200, 180));
    EXPECT_FALSE(panel->getCurrentDimension()) << "placed";
    EXPECT_TRUE(sheetDesigner->isDimensioningModeEnabled()) << "ready for the next pick";
    // The corners lie 20 mm apart in X and in Y, about 28.3 mm along the diagonal. A value of 20
    // shows that the placed dimension measures along one axis and in millimetres, not in the 40
    // scene units.
    EXPECT_FLOAT_EQ(dimension->getValue(), 20.0f);
    EXPECT_LT(QLineF(dimension->getThirdPoint(), sceneOfCursor(QPointF(200, 180))).length(), 1.0);

    host->ok();
    ASSERT_TRUE(drained());
    ASSERT_TRUE(host->removed());
    const Snapshot after = shoot();
    // Picking and placing add no step by themselves; OK turns the whole session into one.
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Dimensioning"));
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot())) << "after undo";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shoot())) << "after redo";
}

TEST_F(SheetDimensioningTest, twoPicksMakeADimensionWhateverTheKind)
{
    addFront();
    SheetDimensioning* panel = openPlacing();
    ASSERT_TRUE(pickCorners(panel));
    // The reported items are kept so that the loop can offer the same two corners for other kinds
    // without clicking again.
    const Pick corners = picks.last();
    ASSERT_TRUE(corners.first && corners.second);
    click(QPointF(200, 180));

    for (const auto kind : {DimensionSheet2::EdgeLength, DimensionSheet2::Diameter, DimensionSheet2::Radius}) {
        chooseKind(panel, kind);
        ASSERT_TRUE(drained());
        // Clones give each new dimension items of its own, apart from those of the dimensions
        // placed before.
        panel->newDimension(corners.first->clone(), corners.second->clone(), true);
        ASSERT_TRUE(panel->getCurrentDimension()) << "kind " << kind;
        EXPECT_EQ(panel->getCurrentDimension()->getDimensionKind(), kind);
        // Places the follower. Left unplaced, it would be removed by the next change of kind and
        // the final count would fall short: one distance plus three kinds makes four.
        click(QPointF(200, 150));
    }
    EXPECT_EQ(dimensionsOnSheet(), 4);
}

TEST_F(SheetDimensioningTest, oneEdgeFitsEdgeLengthNotRadiusAndAKindChangeDropsTheFollower)
{
    addFront();
    addIsometric();
    SheetDimensioning* panel = openPlacing();
    chooseKind(panel, DimensionSheet2::EdgeLength);
    ASSERT_TRUE(drained());
    // The middle of the bottom edge, scene point (250, 300). The corners are 20 units away on
    // either side, so the pick yields the line and not an end point.
    click(front(50, 0));
    ASSERT_FALSE(picks.isEmpty());
    const DimensionGraphicsItemPtr edge = picks.last().first;
    ASSERT_TRUE(edge);
    ASSERT_EQ(edge->getType(), DimensionGraphicsItem::Line);
    EXPECT_FALSE(picks.last().add);
    const DimensionPtr following = panel->getCurrentDimension();
    ASSERT_TRUE(following) << "one edge is enough for an edge length";
    EXPECT_EQ(following->getDimensionKind(), DimensionSheet2::EdgeLength);
    EXPECT_FALSE(sheetDesigner->isStartDrawingDimension()) << "the designer dropped its pick";

    chooseKind(panel, DimensionSheet2::Radius);
    ASSERT_TRUE(drained());
    EXPECT_FALSE(panel->getCurrentDimension());
    EXPECT_EQ(dimensionsOnSheet(), 0) << "changing the kind removed the follower";
    EXPECT_TRUE(sheetDesigner->isDimensioningModeEnabled());

    // Enables the buttons before the call, so that the disabled 3D type below must come from
    // newDimension itself. The isometric view on the sheet would otherwise allow that type; the
    // picked edge belongs to the flat view.
    panel->getDimensionEditor()->setEnableAll(true);
    panel->newDimension(edge->clone(), nullptr, false);
    EXPECT_FALSE(panel->getCurrentDimension()) << "an edge has no radius";
    EXPECT_EQ(dimensionsOnSheet(), 0);
    EXPECT_TRUE(typeEnabled(panel, 1)) << "the buttons follow the edge's flat projection";
    EXPECT_FALSE(typeEnabled(panel, 0));
}

TEST_F(SheetDimensioningTest, okDuringAPlacementDropsOnlyThatDimensionAndTheNextOkConfirms)
{
    addFront();
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetDimensioning* panel = openPlacing();
    const DimensionPtr kept = pickCorners(panel);
    ASSERT_TRUE(kept);
    click(QPointF(200, 180));
    // A second dimension on the same corners is left following the mouse, so the sheet holds one
    // placed and one unplaced when OK comes.
    ASSERT_TRUE(pickCorners(panel));
    ASSERT_EQ(dimensionsOnSheet(), 2);

    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_FALSE(host->removed()) << "the panel stays";
    EXPECT_FALSE(panel->getCurrentDimension());
    EXPECT_EQ(dimensionsOnSheet(), 1);
    // The first OK ended the placement alone; the placed dimension is still pending and not yet in
    // the history.
    EXPECT_EQ(steps(), stepsBefore);

    host->ok();
    ASSERT_TRUE(drained());
    ASSERT_TRUE(host->removed());
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(dimensionsOnSheet(), 1);
    EXPECT_TRUE(sheet->containsSheetComponent(kept));
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(SheetDimensioningTest, cancelAfterAPanelKeptOpenStillRejectsEverything)
{
    addFront();
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    struct Case
    {
        const char* first; ///< what ended the placement
    };
    // Both rounds compare with the snapshot taken before the loop. That works because the closing
    // Cancel of the first round must have emptied the sheet of dimensions again.
    for (const Case c : {Case{"ok"}, Case{"cancel"}}) {
        SCOPED_TRACE(c.first);
        SheetDimensioning* panel = openPlacing();
        ASSERT_TRUE(pickCorners(panel));
        click(QPointF(200, 180));
        ASSERT_TRUE(pickCorners(panel));
        // Wrapped in a QByteArray to compare the characters; two plain const char pointers would
        // be compared by address.
        if (QByteArray(c.first) == "ok")
            host->ok();
        else
            host->cancel();
        ASSERT_TRUE(drained());
        ASSERT_FALSE(host->removed());
        EXPECT_EQ(dimensionsOnSheet(), 1) << "only the dimension in placement went";

        host->cancel();
        ASSERT_TRUE(drained());
        ASSERT_TRUE(host->removed());
        EXPECT_EQ(dimensionsOnSheet(), 0);
        EXPECT_EQ(steps(), stepsBefore);
        EXPECT_TRUE(sameSnapshot(before, shoot()));
    }
}

TEST_F(SheetDimensioningTest, mainDimensionModeAddsAProjectionsMainDimensionsAndEnds)
{
    const ProjectionPtr projection = addFront();
    // Asked of the projection beforehand to get the expected number. Building them puts none on
    // the sheet, as the zero count after the click on empty sheet confirms.
    const int expected = projection->buildMainDimensions().size();
    ASSERT_GT(expected, 0);
    SheetDimensioning* panel = openPlacing();

    panel->getDimensionEditor()->setMainDimensionMode(true);
    EXPECT_TRUE(panel->isMainDimensionMode());
    // The mode needs a whole projection to be clicked, so edge and corner picking gives way to
    // ordinary sheet selection until it ends.
    EXPECT_EQ(selectionMode(), int(DesignerSheet::SHEET_SELECTION));
    EXPECT_FALSE(sheetDesigner->isPickingEnabled());

    click(QPointF(500, 120)); // the empty sheet
    EXPECT_EQ(dimensionsOnSheet(), 0);
    EXPECT_TRUE(panel->isMainDimensionMode());

    // Scene point (250, 280), the centre of the box's view, away from its edges. One hit on the
    // projection adds the dimensions, ends the mode in panel and editor, and brings picking back.
    click(front(50, 10));
    EXPECT_EQ(dimensionsOnSheet(), expected);
    EXPECT_FALSE(panel->isMainDimensionMode());
    EXPECT_FALSE(panel->getDimensionEditor()->isMainDimensionMode());
    EXPECT_EQ(selectionMode(), int(DesignerSheet::DIMENSIONING_SELECTION));
    EXPECT_TRUE(sheetDesigner->isPickingEnabled());
}

TEST_F(SheetDimensioningTest, closingLeavesOrdinarySelectionNoPickingAndHiddenLinesHidden)
{
    addFront();
    SheetDimensioning* panel = openPlacing();
    // Shows the hidden lines through the panel, so that closing has something to put back.
    panel->getDimensionEditor()->getHiddenLinesButton()->click();
    EXPECT_TRUE(sheet->areHiddenLineVisible());
    host->ok();
    ASSERT_TRUE(drained());
    ASSERT_TRUE(host->removed());
    EXPECT_FALSE(sheet->areHiddenLineVisible());
    EXPECT_EQ(selectionMode(), int(DesignerSheet::SHEET_SELECTION));
    EXPECT_FALSE(sheetDesigner->isDimensioningModeEnabled());
    EXPECT_FALSE(sheetDesigner->isTemporaryCommandsEnabled());
}

TEST_F(SheetDimensioningTest, deleteRemovesDimensionsOfBothKindsAndNothingElse)
{
    const ProjectionPtr projection = addFront();
    // A dimension of the older kind, built by hand because the panel makes the newer one. It joins
    // the sheet before the snapshot, so Cancel must restore it although the panel deleted it.
    auto older = std::make_shared<DimensionSheet>();
    older->setModelviewProjection(projection);
    older->setFirstPoint(front(40, 0));
    older->setSecondPoint(front(60, 0));
    older->updateDimension(front(50, -10));
    sheet->addComponent(older);
    const Snapshot before = shoot();

    SheetDimensioning* panel = openPlacing();
    const DimensionPtr newer = pickCorners(panel);
    ASSERT_TRUE(newer);
    click(QPointF(200, 180));
    ASSERT_EQ(dimensionsOnSheet(SheetComponent::SCT_DIMENSION_SHEET_TYPE), 1);

    auto selector = project()->selector();
    // The single selection starts afresh and the two control selections add to it, leaving both
    // dimensions and the projection selected together.
    selector->selectSheetComponent(older, SelectionModes::SingleSelection);
    selector->selectSheetComponent(newer, SelectionModes::ControlSelection);
    selector->selectSheetComponent(projection, SelectionModes::ControlSelection);
    panel->removeSelectedElements();
    ASSERT_TRUE(drained());
    EXPECT_EQ(dimensionsOnSheet(SheetComponent::SCT_DIMENSION_SHEET_TYPE), 0);
    EXPECT_EQ(dimensionsOnSheet(), 0);
    EXPECT_TRUE(sheet->containsSheetComponent(projection)) << "only dimensions are deleted";

    host->cancel();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(SheetDimensioningTest, editingLoadsTheDimensionLocksTheKindAndAppliesTheStyle)
{
    addFront();
    // The first panel makes a dimension and is confirmed, so the editing panel below starts from a
    // committed one with its own step in the history.
    SheetDimensioning* placing = openPlacing();
    const DimensionPtr placed = pickCorners(placing);
    ASSERT_TRUE(placed);
    click(QPointF(200, 180));
    host->ok();
    ASSERT_TRUE(host->removed());
    ASSERT_FALSE(placed->getDrawUnit());
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    // The constructor that takes a component opens the panel for editing. It is hosted here
    // directly, since openPlacing would set the dimensioning selection and build a placing panel.
    auto* panel = new SheetDimensioning(SheetComponentPtr(placed), sheetDesigner, &bench.manager);
    host = std::make_unique<PanelHost>(panel);
    ASSERT_TRUE(drained());
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Editing dimension"));
    EXPECT_FALSE(sheetDesigner->isDimensioningModeEnabled()) << "an editing panel never picks";
    EXPECT_EQ(panel->getDimensionEditor()->getDimensionKind(), placed->getDimensionKind());
    EXPECT_EQ(panel->getDimensionEditor()->getDimensionType(), placed->getDimensionType());
    ASSERT_TRUE(panel->getDimensionEditor()->getTabWidget());
    EXPECT_FALSE(panel->getDimensionEditor()->getTabWidget()->isTabEnabled(0)) << "basic settings locked";

    // The change reaches the placed dimension at once, before OK; OK then records it as one step,
    // and undo must clear the flag on this same object.
    panel->getDimensionEditor()->setShowUnit(true);
    ASSERT_TRUE(drained());
    EXPECT_TRUE(placed->getDrawUnit());
    EXPECT_FALSE(sheetDesigner->isDimensioningModeEnabled());

    host->ok();
    ASSERT_TRUE(drained());
    ASSERT_TRUE(host->removed());
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Editing dimension"));
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_FALSE(placed->getDrawUnit());
}

} // namespace
