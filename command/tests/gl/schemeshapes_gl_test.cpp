// The commands that reshape scheme items and change how elements are drawn (a dragged wire segment, a
// dragged block edge, the mirror and the label font), on a real electric designer whose scene shows a
// scheme of elements with named terminals, wires and blocks; each through a real manager and history.

#include "support/commandtestsupport.h"

#include "command/cmd/designer/designerElectric/electricelementverticalmirror.h"
#include "command/cmd/designer/designerElectric/moveblockedge.h"
#include "command/cmd/designer/designerElectric/movewiresegment.h"
#include "command/cmd/designer/designerElectric/setcustomfont.h"
#include "core/model/models/figures/segment.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "system/settings/types/typeint.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

using namespace cmdtest;

/// Rectangles in failure messages as (x, y, width, height).
void PrintTo(const QRectF& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {

// Evaluated during static initialisation, ahead of main(), because Qt reads the platform variable
// when the application object is made. Without a display the platform becomes offscreen, and
// SetUp() then skips since the name is not xcb.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

// Counts how many steps fit into value and asks whether that is a whole number to within 0.001 of
// a step. It works for negative values as well: -0.945 with step 0.4725 is -2 cells.
bool onGrid(double value, double step)
{
    const double cells = value / step;
    return std::fabs(cells - std::round(cells)) < 1e-3;
}

/// Every end point of every segment of the wire, in order.
QList<QPointF> wirePoints(ElectricWire& wire)
{
    QList<QPointF> points;
    // A corner shared by two segments is listed twice: a wire of three segments gives six points.
    // Two equal lists therefore also mean the same number of segments.
    for (const auto& segment : *wire.getSegments())
        for (int end = 0; end < 2; ++end) {
            const gp_Pnt p = segment->getPointNo(end);
            points << QPointF(p.X(), p.Y());
        }
    return points;
}

/// A scheme of elements with named terminals ("1"/"2", "A1"/"A2") joined by a wire with two corners, a
/// block, and a real electric designer on it shown in a window, with a real manager and history. The test
/// draws the scheme first and then calls open().
class SchemeShapesOnDesigner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        settings.set(QStringLiteral("Electric scheme/Grid level"), QVariant::fromValue(TypeInt(8, 5, 10, 1)));
        // Read only after the grid level is set, because the step follows from that setting. Tests
        // use this value to lay elements out on the grid.
        step = ElectricScheme::gridStep();
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
    }

    void TearDown() override
    {
        // Waits before it takes the designer away, so no queued command is left to work on a
        // designer that is no longer registered. The designer is null when the test was skipped or
        // never called open().
        waitDrained(manager);
        if (designer)
            manager.removeActiveDesigner(designer.get());
    }

    // Comes after the test has drawn its scheme, since the designer is built on b.scheme here. The
    // designer is registered with the manager last, once its window is up.
    void open()
    {
        designer = std::make_unique<DesignerElectric>(project, b.scheme, nullptr);
        designer->resize(800, 600);
        designer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get(), 30000));
        manager.addActiveDesigner(designer.get());
    }

    CommandsHistory* projectHistory() { return history.getProjectHistory(project); }
    void run(const std::shared_ptr<cmd::Base>& command)
    {
        manager.execute(command);
        EXPECT_TRUE(waitDrained(manager));
    }
    void undo()
    {
        projectHistory()->undo();
        EXPECT_TRUE(waitDrained(manager));
    }
    void redo()
    {
        projectHistory()->redo();
        EXPECT_TRUE(waitDrained(manager));
    }

    // Each state that a test compares is also checked for consistency, so a command that leaves a
    // broken scheme is caught at the step where it happened.
    Snapshot shoot()
    {
        EXPECT_TRUE(schemetest::consistentScheme(*b.scheme));
        return snapshot(*project);
    }

    /// The byte helper: execute, undo, redo, undo; undo gives the bytes from before, redo those after the
    /// first run. For a recorded drag (execute-first-time off) the test passes the state from before the
    /// drag, and the recording itself must change nothing.
    void checkUndoRedo(const std::shared_ptr<cmd::Base>& command, bool expectChange = true,
                       const Snapshot* beforeDrag = nullptr)
    {
        // For a drag, the state before the command and the state to return to differ: the designer
        // has moved the item already. So before comes from the caller, while recorded is the state
        // just ahead of the run. Without a drag both are the same.
        const Snapshot before = beforeDrag ? *beforeDrag : shoot();
        const Snapshot recorded = shoot();
        run(command);
        const Snapshot after = shoot();
        if (beforeDrag) {
            EXPECT_TRUE(sameSnapshot(recorded, after)) << "recording a drag moves nothing again";
        }
        if (expectChange) {
            EXPECT_NE(before, after) << "the command changed nothing: " << command->getName().toStdString();
        } else {
            EXPECT_TRUE(sameSnapshot(before, after));
        }
        // Asserts and does not merely expect, as the undo and redo below mean nothing if the
        // history holds no entry. This also requires an entry from a command that changes nothing.
        ASSERT_TRUE(projectHistory()->isUndo()) << "not recorded: " << command->getName().toStdString();
        undo();
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "after the first undo";
        redo();
        EXPECT_TRUE(sameSnapshot(after, shoot())) << "after redo";
        // The second undo shows that the command still holds what it needs after a redo. It leaves
        // the scheme in its former state, so a test that wants the changed state calls redo()
        // afterwards.
        undo();
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "after the second undo";
    }

    /// Selects only the component, as a click does.
    void selectOnly(const std::shared_ptr<ElectricComponent>& component)
    {
        // Clears the selection first, because drag() moves whatever is selected.
        project->selector()->unselectAllElectricComponents();
        project->selector()->selectElectricComponent(component, SelectionManager::SelectionMode(0));
    }

    /// Drags the selection in the designer by the steps (no snapping) and releases the left button.
    void drag(const QList<Vec2f>& steps)
    {
        // Each step is a separate call, as in a real drag, and the whole move is the sum of the
        // steps. No mouse release is sent from here; a test that needs the end of a drag calls
        // mouseRelease() itself.
        for (const Vec2f& v : steps)
            designer->translateSelectedElectricComponents(v, false);
    }

    // The designer is last, so it is destroyed before the history, the manager, the project and
    // the scheme it refers to. The manager stands before the history, which is initialised with
    // its address.
    electrictest::SwitchesGuard switches;
    viewtest::SettingsScope settings;
    float step = 1.0f;
    schemetest::SchemeBuilder b;
    ProjectPtr project = viewtest::makeProject();
    CommandManager manager;
    HistoryManager history{&manager};
    std::unique_ptr<DesignerElectric> designer;
};

// ------------------------------------------------------------------------------------ wire segment

TEST_F(SchemeShapesOnDesigner, anInnerSegmentDragIsUndoneToEveryPointWithTheSameSegmentCount)
{
    b.namedElement(0, 0, QStringLiteral("1"), QStringLiteral("2"));
    b.namedElement(20, 0, QStringLiteral("A1"), QStringLiteral("A2"));
    // Four points make three segments: up from (2, 0) to (2, 5), across to (20, 5) and down to
    // (20, 0). Index 1 is the horizontal one between the two corners.
    auto wire = b.path({QPointF(2, 0), QPointF(2, 5), QPointF(20, 5), QPointF(20, 0)});
    open();
    selectOnly(wire);
    wire->updateEditRects();
    std::shared_ptr<Segment> inner = wire->getSegments()->at(1);
    const QList<QPointF> points = wirePoints(*wire);
    const Snapshot before = shoot();

    // The edit point with index 1 picks the segment with index 1; the assertion makes sure of that
    // before the drag relies on it.
    wire->updateMoveableSegment(wire->getEditPoints().at(1));
    ASSERT_EQ(wire->getMoveableSegment(), inner);
    // Two steps of 1.5 lift the segment by 3 in all, from y = 5 to y = 8. The command below is
    // given this sum as its vector.
    drag({Vec2f(0, 1.5f), Vec2f(0, 1.5f)});
    ASSERT_NEAR(inner->getPointNo(0).Y(), 8.0, 1e-5) << "the designer moved the segment";
    ASSERT_EQ(wire->getSegments()->size(), 3);

    // The last argument is false because the drag has moved the segment already: the first run
    // must not move it again, and only undo and redo apply the vector.
    auto move = std::make_shared<cmd::MoveWireSegment>(wire, inner, Vec2f(0, 3), designer.get(), false);
    EXPECT_EQ(move->getChangeBits(), 0x2) << "marked when made: the scheme changed already";
    EXPECT_EQ(move->getName(), QStringLiteral("Move"));
    checkUndoRedo(move, true, &before);
    EXPECT_EQ(wirePoints(*wire), points);
    EXPECT_EQ(wire->getSegments()->size(), 3);

    // The reversal is a fresh command that has done nothing yet: no change bits, a vector of
    // opposite sign, and a first run that really moves the segment.
    auto back = move->getReversed();
    EXPECT_EQ(back->getChangeBits(), 0);
    EXPECT_TRUE(back->canExecuteFirstTime());
    EXPECT_TRUE(back->isReverse());
    EXPECT_TRUE(std::static_pointer_cast<cmd::MoveWireSegment>(back)->getVector() == Vec2f(0, -3));
}

// Steps through undo and redo by hand instead of using checkUndoRedo(), because it compares
// segment objects and points between the steps.
TEST_F(SchemeShapesOnDesigner, draggingTheFirstSegmentAddsAnEndSegmentThatUndoTakesOutAndRedoPutsBack)
{
    b.namedElement(0, 0, QStringLiteral("1"), QStringLiteral("2"));
    b.namedElement(20, 0, QStringLiteral("A1"), QStringLiteral("A2"));
    auto wire = b.path({QPointF(2, 0), QPointF(2, 5), QPointF(20, 5), QPointF(20, 0)});
    open();
    selectOnly(wire);
    wire->updateEditRects();
    std::shared_ptr<Segment> first = wire->getSegments()->first();
    const QList<QPointF> points = wirePoints(*wire);
    const Snapshot before = shoot();

    wire->updateMoveableSegment(wire->getEditPoints().at(0));
    ASSERT_EQ(wire->getMoveableSegment(), first);
    // The steps add up to 3, so the first segment goes from x = 2 to x = 5. The node stays at x =
    // 2, so one more segment has to bridge the gap, which makes four.
    drag({Vec2f(1, 0), Vec2f(2, 0)});
    ASSERT_EQ(wire->getSegments()->size(), 4) << "an end segment was added at the node";
    // Copies the list of pointers and not just the coordinates, so the check after redo can tell
    // the very same segment objects from new ones with equal points.
    const QList<std::shared_ptr<Segment>> dragged = *wire->getSegments();
    const QList<QPointF> draggedPoints = wirePoints(*wire);
    EXPECT_NEAR(draggedPoints.at(0).x(), 2.0, 1e-5) << "the wire still starts at its node";
    EXPECT_NEAR(first->getPointNo(0).X(), 5.0, 1e-5);

    auto move = std::make_shared<cmd::MoveWireSegment>(wire, first, Vec2f(3, 0), designer.get(), false);
    // The wire no longer lists the segment as added once the command exists. From then on the
    // command decides when that segment leaves the wire on undo and returns on redo.
    EXPECT_TRUE(wire->getAddedSegments(false).isEmpty()) << "the command took the added segment over";
    // Taken once the command is built but before it runs; equality after the run shows that
    // recording the drag adds no movement.
    const Snapshot after = shoot();
    run(move);
    EXPECT_TRUE(sameSnapshot(after, shoot()));

    undo();
    EXPECT_EQ(wire->getSegments()->size(), 3);
    EXPECT_EQ(wirePoints(*wire), points);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    redo();
    EXPECT_EQ(*wire->getSegments(), dragged) << "the very segments, the added one included";
    EXPECT_EQ(wirePoints(*wire), draggedPoints);
    EXPECT_TRUE(sameSnapshot(after, shoot()));
    undo();
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(SchemeShapesOnDesigner, aSegmentSnapLeftByTheDragDoesNotHoldTheUndoBack)
{
    // Neighbours dragged shorter than the segment snap radius make the wire collapse them and hold the
    // next moves of that segment until they pass the radius; the recorded vector is applied whole on undo
    // and redo all the same.
    b.namedElement(0, 0, QStringLiteral("1"), QStringLiteral("2"));
    b.namedElement(20, 0, QStringLiteral("A1"), QStringLiteral("A2"));
    auto wire = b.path({QPointF(2, 0), QPointF(2, 5), QPointF(20, 5), QPointF(20, 0)});
    open();
    selectOnly(wire);
    wire->updateEditRects();
    std::shared_ptr<Segment> inner = wire->getSegments()->at(1);
    const QList<QPointF> points = wirePoints(*wire);
    const Snapshot before = shoot();

    // The segment lands on the corner height of its neighbours: both become a point and the wire snaps.
    wire->updateMoveableSegment(wire->getEditPoints().at(1));
    // From y = 5 down by 5 the segment reaches y = 0, the height of both terminals, so the two
    // vertical neighbours shrink to length zero.
    drag({Vec2f(0, -5)});
    ASSERT_NEAR(inner->getPointNo(0).Y(), 0.0, 1e-5);

    auto move = std::make_shared<cmd::MoveWireSegment>(wire, inner, Vec2f(0, -5), designer.get(), false);
    // The undo has to lift the segment by the full 5 at once and give both neighbours their length
    // back, which the point list after this call confirms.
    checkUndoRedo(move, true, &before);
    EXPECT_EQ(wirePoints(*wire), points);
}

// -------------------------------------------------------------------------------------- block edge

TEST_F(SchemeShapesOnDesigner, anEdgeDraggedAcrossTheOppositeOneIsPutBackByUndo)
{
    auto block = b.block(QRectF(0, 0, 10, 10));
    open();
    selectOnly(block);
    // Edge 0 is the left one, and selecting it makes the following drags move that side and not
    // the whole block.
    block->selectLine(0);
    const Snapshot before = shoot();

    // The left side goes from 0 to 5 and then to 15, past the right side at 10. The block then
    // spans 10 to 15, hence the rectangle (10, 0, 5, 10).
    drag({Vec2f(5, 0), Vec2f(10, 0)});
    ASSERT_EQ(block->getRect(), QRectF(10, 0, 5, 10)) << "the sides swapped";
    ASSERT_EQ(designer->getCurrentBlock(), block);
    ASSERT_EQ(designer->getCurrentBlockRectBeforeDrag(), QRectF(0, 0, 10, 10)) << "remembered at the first step";

    // The rectangle from before the drag is passed because the vector alone is not enough once the
    // sides have crossed: shifting the left side of (10, 0, 5, 10) back by 15 would put it at -5,
    // not at 0.
    auto move = std::make_shared<cmd::MoveBlockEdge>(block, 0, Vec2f(15, 0), designer.get(), false,
                                                     designer->getCurrentBlockRectBeforeDrag());
    EXPECT_EQ(move->getChangeBits(), 0x2) << "marked when made: the drag changed the scheme";
    EXPECT_EQ(move->getName(), QStringLiteral("Move"));
    checkUndoRedo(move, true, &before);
    EXPECT_EQ(block->getRect(), QRectF(0, 0, 10, 10));
    // checkUndoRedo() ends undone, so this brings the crossed state back, both for the check here
    // and for the reversal that runs below.
    redo();
    EXPECT_EQ(block->getRect(), QRectF(10, 0, 5, 10));

    // Undo and redo mark the scheme changed as well.
    auto back = move->getReversed();
    EXPECT_EQ(back->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(block->getRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(back->getChangeBits(), 0x2);
}

TEST_F(SchemeShapesOnDesigner, aDragOfAProjectThatMayNotBeEditedIsPutBackExactly)
{
    // What the main window does when the project may not be edited: the reversal of the recorded move
    // runs at once, outside the history.
    auto block = b.block(QRectF(0, 0, 10, 10));
    open();
    selectOnly(block);
    block->selectLine(0);
    const Snapshot before = shoot();
    drag({Vec2f(15, 0)});
    auto move = std::make_shared<cmd::MoveBlockEdge>(block, 0, Vec2f(15, 0), designer.get(), false,
                                                     designer->getCurrentBlockRectBeforeDrag());
    // Runs directly and not through the manager, and move itself was never executed either, so the
    // history stays empty while the block gets its rectangle back.
    move->getReversed()->executeNow();
    EXPECT_EQ(block->getRect(), QRectF(0, 0, 10, 10));
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_FALSE(projectHistory()->isUndo());
}

TEST_F(SchemeShapesOnDesigner, theDesignerForgetsTheDragStartAtTheRelease)
{
    auto block = b.block(QRectF(0, 0, 10, 10));
    open();
    selectOnly(block);
    // Edge 2 is the right side: the drag by 4 widens the block from 10 to 14.
    block->selectLine(2);
    drag({Vec2f(4, 0)});
    EXPECT_EQ(designer->getCurrentBlockRectBeforeDrag(), QRectF(0, 0, 10, 10));
    designer->mouseRelease(QPoint(1, 1), Qt::LeftButton);
    EXPECT_EQ(designer->getCurrentBlockRectBeforeDrag(), std::nullopt) << "no edge dragged now";
    // The edge is still selected after the release, so this drag moves it on. It has to remember
    // width 14, the state at its own start, and not the 10 of the earlier drag.
    drag({Vec2f(1, 0)});
    EXPECT_EQ(designer->getCurrentBlockRectBeforeDrag(), QRectF(0, 0, 14, 10)) << "the next drag starts anew";
}

TEST_F(SchemeShapesOnDesigner, anEdgeMoveChangesOnlyItsOwnSideInBothForms)
{
    struct Case
    {
        int edge;
        QRectF expected; // from (0, 0, 40, 10) moved by (5, 3); rectangle coordinates, y down
    };
    // The move is given with y up and the rectangles with y down. So +3 takes the bottom from 10
    // to 7, and the top from 0 to -3, which makes the height 13.
    const Case cases[] = {
        {0, QRectF(5, 0, 35, 10)},  // left: by x
        {1, QRectF(0, 0, 40, 7)},   // bottom: by minus y
        {2, QRectF(0, 0, 45, 10)},  // right: by x
        {3, QRectF(0, -3, 40, 13)}, // top: by minus y
    };
    // The block is 40 wide and 10 high, so a move by (5, 3) can't carry an edge across the
    // opposite one.
    auto block = b.block(QRectF(0, 0, 40, 10));
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        {
            SCOPED_TRACE("run by the command");
            auto move = std::make_shared<cmd::MoveBlockEdge>(block, c.edge, Vec2f(5, 3), designer.get(), true);
            EXPECT_EQ(move->getChangeBits(), 0);
            checkUndoRedo(move);
            EXPECT_EQ(block->getRect(), QRectF(0, 0, 40, 10));
            redo();
            EXPECT_EQ(block->getRect(), c.expected);
            EXPECT_EQ(move->getChangeBits(), 0x2) << "the run marks the scheme";
            // The next part needs the block at (0, 0, 40, 10) again, so the redo above is taken
            // back.
            undo();
        }
        {
            SCOPED_TRACE("recorded drag without the remembered rectangle");
            selectOnly(block);
            block->selectLine(c.edge);
            const Snapshot before = shoot();
            drag({Vec2f(5, 3)});
            EXPECT_EQ(block->getRect(), c.expected);
            // No rectangle is given here, so the command works the former one out by moving the
            // edge back. That gives the right answer because no sides crossed.
            auto move = std::make_shared<cmd::MoveBlockEdge>(block, c.edge, Vec2f(5, 3), designer.get(), false);
            EXPECT_EQ(move->getRectBefore(), QRectF(0, 0, 40, 10)) << "derived by the opposite move";
            checkUndoRedo(move, true, &before);
            // Ends the drag and then deselects the edge, so the next case starts without a
            // remembered rectangle and without a chosen edge.
            designer->mouseRelease(QPoint(1, 1), Qt::LeftButton);
            block->selectLine(-1);
        }
    }
}

// ------------------------------------------------------------------------------------------ mirror

TEST_F(SchemeShapesOnDesigner, mirroringTogglesEachElementAndSnapsItAndUndoMirrorsBack)
{
    // Elements on the grid whose terminals are a whole number of grid steps apart: a mirror swaps
    // their terminals, so undo gives the very bytes back.
    const float w = 4 * step;
    auto q1 = b.namedElement(2 * step, 4 * step, QStringLiteral("1"), QStringLiteral("2"), w);
    auto k1 = b.namedElement(10 * step, 4 * step, QStringLiteral("A1"), QStringLiteral("A2"), w);
    b.path({QPointF(2 * step + w, 4 * step), QPointF(10 * step, 4 * step)});
    // k1 starts mirrored and q1 does not, so the test can tell a toggle from a command that sets
    // the same value on both.
    k1->setVerticalMirror(true);
    // The flag was set directly, without the command, so the element is snapped here to make the
    // starting state a proper one on the grid.
    b.scheme->correcPositionToGrid({k1});
    open();
    const Vec2f a1Before = k1->getConnectedNodes().at(0)->getPosition();

    auto mirror = std::make_shared<cmd::ElectricElementVerticalMirror>(QList<std::shared_ptr<ElectricElement>>{q1, k1},
                                                                       designer.get());
    EXPECT_EQ(mirror->getName(), QStringLiteral("Create mirrored elements"));
    const auto checkSnapped = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const auto& e : {q1, k1})
            for (const auto& node : e->getConnectedNodes()) {
                EXPECT_TRUE(onGrid(node->x(), step)) << node->x();
                EXPECT_TRUE(onGrid(node->y(), step)) << node->y();
            }
    };
    run(mirror);
    EXPECT_TRUE(q1->getVerticalMirror());
    EXPECT_FALSE(k1->getVerticalMirror()) << "each element toggles on its own";
    EXPECT_EQ(mirror->getChangeBits(), 0x2);
    checkSnapped("after the mirror");
    EXPECT_FALSE(k1->getConnectedNodes().at(0)->getPosition() == a1Before) << "the terminals swapped";
    undo();
    EXPECT_FALSE(q1->getVerticalMirror());
    EXPECT_TRUE(k1->getVerticalMirror());
    checkSnapped("after the undo");

    checkUndoRedo(std::make_shared<cmd::ElectricElementVerticalMirror>(q1, designer.get()));
    // The reversal must be a full command too: it goes through execute, undo and redo like any
    // other.
    checkUndoRedo(mirror->getReversed());
}

TEST_F(SchemeShapesOnDesigner, aMirroredElementOffTheGridEndsOnTheGrid)
{
    // The terminals are 2 apart, about 4.23 steps, and the start is off the grid. At most one of
    // them can be on it in x, so the check below asks for one snap point and not for all.
    auto e = b.namedElement(0.3f, 0.7f, QStringLiteral("1"), QStringLiteral("2"), 2.0f);
    open();
    run(std::make_shared<cmd::ElectricElementVerticalMirror>(e, designer.get()));
    const auto points = e->getGridSnapPoints();
    bool snapped = false;
    for (const QPointF& p : points)
        snapped = snapped || (onGrid(p.x(), step) && onGrid(p.y(), step));
    EXPECT_TRUE(snapped) << "one of its snap points lies on the grid";
    // After the undo the test asks for the flag and a consistent scheme, and it does not compare
    // the bytes.
    undo();
    EXPECT_FALSE(e->getVerticalMirror());
    EXPECT_TRUE(schemetest::consistentScheme(*b.scheme));
}

// -------------------------------------------------------------------------------------------- font

TEST_F(SchemeShapesOnDesigner, aCustomFontIsUndoneToEachElementsFormerFont)
{
    auto a = b.namedElement(0, 0, QStringLiteral("1"), QStringLiteral("2"));
    auto c = b.namedElement(10, 0, QStringLiteral("A1"), QStringLiteral("A2"));
    const QFont old(QStringLiteral("Times New Roman"), 9);
    const QFont chosen(QStringLiteral("Courier New"), 17);
    // One element has a font of its own and the other has none, so the undo must restore two
    // different kinds of former state, a font and a null.
    a->setCustomFont(old);
    open();

    auto set =
        std::make_shared<cmd::SetCustomFont>(QList<std::shared_ptr<ElectricElement>>{a, c}, chosen, designer.get());
    EXPECT_EQ(set->getName(), QStringLiteral("Set custom font"));
    checkUndoRedo(set);
    ASSERT_NE(a->getCustomFont(), nullptr);
    EXPECT_EQ(*a->getCustomFont(), old);
    EXPECT_EQ(c->getCustomFont(), nullptr);

    // Needed because the helper above leaves the command undone; the checks that follow look at
    // the fonts as set.
    redo();
    ASSERT_NE(a->getCustomFont(), nullptr);
    ASSERT_NE(c->getCustomFont(), nullptr);
    EXPECT_EQ(*a->getCustomFont(), chosen);
    EXPECT_EQ(*c->getCustomFont(), chosen);
    EXPECT_EQ(set->getChangeBits(), 0x2) << "label fonts are saved with the scheme";
    EXPECT_EQ(projectHistory()->undoName(), QStringLiteral("Set custom font"));
    undo();
    EXPECT_EQ(projectHistory()->redoName(), QStringLiteral("Set custom font")) << "the undo bears the caption";
    EXPECT_EQ(set->getReversed()->getName(), QStringLiteral("Set custom font"));
}

TEST_F(SchemeShapesOnDesigner, theDefaultFontOnElementsWithoutACustomOneChangesNothing)
{
    auto a = b.namedElement(0, 0, QStringLiteral("1"), QStringLiteral("2"));
    auto c = b.namedElement(10, 0, QStringLiteral("A1"), QStringLiteral("A2"));
    open();
    auto reset = std::make_shared<cmd::SetCustomFont>(QList<std::shared_ptr<ElectricElement>>{a, c}, designer.get());
    EXPECT_EQ(reset->getName(), QStringLiteral("Set default font"));
    // Passing false means that the snapshots must be equal throughout. The helper still asks for a
    // history entry, so the command is recorded although nothing changes.
    checkUndoRedo(reset, false);
    EXPECT_EQ(a->getCustomFont(), nullptr);
    EXPECT_EQ(c->getCustomFont(), nullptr);
    // The helper ended with an undo, so the caption is now found on the redo side of the history.
    EXPECT_EQ(projectHistory()->redoName(), QStringLiteral("Set default font"));
}

TEST_F(SchemeShapesOnDesigner, theDefaultFontTakesACustomFontAwayAndUndoGivesItBack)
{
    auto a = b.namedElement(0, 0, QStringLiteral("1"), QStringLiteral("2"));
    const QFont old(QStringLiteral("Arial"), 11);
    a->setCustomFont(old);
    open();
    checkUndoRedo(std::make_shared<cmd::SetCustomFont>(QList<std::shared_ptr<ElectricElement>>{a}, designer.get()));
    ASSERT_NE(a->getCustomFont(), nullptr);
    EXPECT_EQ(*a->getCustomFont(), old);
}

} // namespace
