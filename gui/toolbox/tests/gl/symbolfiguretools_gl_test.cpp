// The line, rectangle, circle and arc tools on a real electric designer, drawing into the symbol of a
// relay loaded from a library written by our writer; the relay stands at (5, 5) on the scheme, so the
// figures land in the element's own coordinates. Each tool also edits one existing figure of its kind.
// Every recorded step is undone and redone to the bytes.
#include "symboltoolbench.h"

#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/figures/temporaryfigure.h"
#include "core/model/tests/objectstreams.h"
#include "gui/toolbox/component/cinvert.h"
#include "gui/toolbox/figure/electric/electricarcdraw.h"
#include "gui/toolbox/figure/electric/electriccircledraw.h"
#include "gui/toolbox/figure/electric/electriclinedraw.h"
#include "gui/toolbox/figure/electric/electricrectangledraw.h"

#include <QLabel>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

using cmdtest::Snapshot;
using toolbench::local;
using toolbench::near;

namespace {

/// Scheme points of the drawings; the element sees each shifted by the placement.
const QPointF A(15, 5), B(25, 5), C(25, 15), D(15, 20), E(35, 5);

using Pair = QPair<QPointF, QPointF>;

// A new kind needs a branch in open(), openEditing() and figureToEdit(). The seeded tests print
// these values as numbers, Line as 0 up to Arc as 3.
enum class Tool { Line, Rectangle, Circle, Arc };

/// The relay's bench with the figures its symbol started with.
struct FigureBench : toolbench::SymbolToolBench<ElectricFigureDraw>
{
    // The figure count is taken while no tool is open, and only on a bench that is ready, because
    // symbol is read here. added() treats everything behind this count as drawn by the tool.
    FigureBench()
    {
        if (ready())
            originalFigures = symbol->getFigures().size();
    }

    // Builds the tool in its drawing form, without a figure to edit, and hands it to the bench.
    // From then on the member tool tells whether the panel is still open; it turns null once a
    // gesture, OK or Cancel has closed it.
    ElectricFigureDraw* open(Tool kind)
    {
        ElectricFigureDraw* panel = nullptr;
        switch (kind) {
        case Tool::Line:
            panel = new ElectricLineDraw(designer.get(), element, &manager, &dock);
            break;
        case Tool::Rectangle:
            panel = new ElectricRectangleDraw(designer.get(), element, &manager, &dock);
            break;
        case Tool::Circle:
            panel = new ElectricCircleDraw(designer.get(), element, &manager, &dock);
            break;
        case Tool::Arc:
            panel = new ElectricArcDraw(designer.get(), element, &manager, &dock);
            break;
        }
        return host_(panel, TBWidget::ElectricFigureType, QStringLiteral("Electric figure"));
    }
    /// Opens the tool of the figure's kind on that figure of the symbol.
    ElectricFigureDraw* openEditing(const std::shared_ptr<Figure2d>& figure)
    {
        // The kind is found from the figure's run-time type, so the caller only passes the figure.
        // It has to be a segment, polygon, circle or arc; for any other type the panel would stay
        // null.
        ElectricFigureDraw* panel = nullptr;
        if (auto segment = std::dynamic_pointer_cast<Segment2d>(figure))
            panel = new ElectricLineDraw(segment, designer.get(), element, &manager, &dock);
        else if (auto polygon = std::dynamic_pointer_cast<Polygon2d>(figure))
            panel = new ElectricRectangleDraw(polygon, designer.get(), element, &manager, &dock);
        else if (auto circle = std::dynamic_pointer_cast<Circle2d>(figure))
            panel = new ElectricCircleDraw(circle, designer.get(), element, &manager, &dock);
        else if (auto arc = std::dynamic_pointer_cast<Arc2d>(figure))
            panel = new ElectricArcDraw(arc, designer.get(), element, &manager, &dock);
        return host_(panel, TBWidget::ElectricFigureType, QStringLiteral("Electric figure"));
    }
    // The switch starts off, so one inversion turns closing on. It has to happen before the first
    // click only if the whole chain is to be drawn closed; a test may also flip it halfway.
    ElectricLineDraw* openLine(bool closed)
    {
        // The cast holds because open() builds an ElectricLineDraw for Tool::Line.
        auto* line = static_cast<ElectricLineDraw*>(open(Tool::Line));
        if (closed)
            line->getClosedSwitch()->slotSetChangeInvert();
        return line;
    }

    /// One to eight random moves, clicks, double clicks and presses on a few grid points (so repeated and
    /// collinear clicks are frequent), then OK or Cancel unless a gesture already ended the tool.
    void playSeededGestures(QRandomGenerator& random)
    {
        // Several points share a row or column: A, B and E lie on y = 5, and A, D and (15, 15) on
        // x = 15. Flat rectangles and arcs with three points in a line therefore come up among the
        // random gestures.
        const QPointF grid[] = {A, B, C, D, E, QPointF(15, 15), QPointF(25, 25)};
        // bounded(8) yields 0 to 7, so there is at least one gesture and at most eight.
        const int gestures = 1 + random.bounded(8);
        // A click can complete the figure and close the tool, so tool is tested before each
        // gesture and the rest of the sequence is dropped.
        for (int i = 0; i < gestures && tool; ++i) {
            const QPointF p = grid[random.bounded(int(std::size(grid)))];
            switch (random.bounded(4)) {
            case 0:
                move(p);
                break;
            case 1:
                click(p);
                break;
            case 2:
                doubleClick(p);
                break;
            default:
                // The pointer is moved first because a press finishes a figure at the last moved
                // position, not at its own.
                move(p);
                press(p);
                break;
            }
        }
        // An open tool is cancelled in about one run of three and confirmed otherwise. If a
        // gesture has already closed it there is no panel left for OK or Cancel, so only finish()
        // is called.
        if (tool)
            random.bounded(3) == 0 ? cancel() : ok();
        else
            finish();
    }

    // Relies on new figures being appended behind the original ones. With nothing added, mid()
    // starts at the end of the list and gives an empty one.
    QList<std::shared_ptr<Figure2d>> added() const { return symbol->getFigures().mid(originalFigures); }
    // Returns the end points in the order the segments stand in the symbol. A figure of another
    // type is reported and skipped, which also makes the count differ from the expected one.
    QList<Pair> addedSegments() const
    {
        QList<Pair> pairs;
        for (const auto& figure : added()) {
            auto segment = std::dynamic_pointer_cast<Segment2d>(figure);
            // EXPECT is used here because a gtest ASSERT returns without a value and so cannot
            // stand in a function that returns a list.
            EXPECT_TRUE(segment) << "not a segment";
            if (segment)
                pairs << Pair(segment->getFirstPoint(), segment->getSecondPoint());
        }
        return pairs;
    }

    /// After any close as for every symbol tool, and no temporary figure left.
    void expectGivenBack()
    {
        // The call is qualified because this method hides the one of the base; without the prefix
        // it would call itself forever.
        SymbolToolBench::expectGivenBack();
        EXPECT_TRUE(element->getTemporaryFigures()->isEmpty());
    }

    /// The symbol written and read back is the same drawing.
    ::testing::AssertionResult symbolRoundTrips()
    {
        // Two checks complement each other: writing the copy again must give the same bytes, and
        // isEqualWith() must find the two symbols equal. The second one supplies a readable report
        // when they differ.
        ElectricSymbol copy;
        const QByteArray bytes = symbol->getStoredBlock();
        objectstest::readBytes(copy, bytes, 110);
        if (copy.getStoredBlock() != bytes)
            return ::testing::AssertionFailure() << "the record read back writes other bytes";
        QString report;
        // isEqualWith() is given a shared pointer, so the local copy is duplicated into one for
        // the comparison.
        if (!symbol->isEqualWith(std::make_shared<ElectricSymbol>(copy), report))
            return ::testing::AssertionFailure() << report.toStdString();
        return ::testing::AssertionSuccess();
    }

    // Number of figures that do not count as drawn. The editing fixture sets it again after it has
    // put its own figure into the symbol.
    int originalFigures = 0;
};

// The fixture owns the bench as b. Tests that loop over cases replace it for each case, so that
// undo steps and figures of one case cannot leak into the next.
class SymbolFigureTools : public toolbench::FreshBenchTest<FigureBench>
{
};

// ---- line chains

TEST_F(SymbolFigureTools, aLineChainEndsWhereItWasClickedAndIsOneStep)
{
    // In the element's coordinates these are (10, 0), (20, 0), (20, 10) and (10, 15), each scheme
    // point less (5, 5). The second is called bb because b is the fixture's bench.
    const QPointF a = local(A), bb = local(B), c = local(C), d = local(D);
    struct Case
    {
        const char* name;
        bool closed;
        std::function<void(FigureBench&)> draw; ///< ends with the chain closed (by a double click or OK)
        // Segments in the order they must stand in the symbol, with their direction. The closing
        // one comes last and runs from the chain's first point to its last, as in {a, c}.
        QList<Pair> expected;
    };
    const Case cases[] = {
        {"double click on the last point",
         false,
         [](FigureBench& f) {
             f.click(A);
             f.click(B);
             f.click(C);
             // The click before has already fixed the segment from B to C, so the double click
             // only ends the chain. A segment from C to C must not appear.
             f.doubleClick(C);
         },
         {{a, bb}, {bb, c}}},
        {"double click on the last point, closed",
         true,
         [](FigureBench& f) {
             f.click(A);
             f.click(B);
             f.click(C);
             // Closing adds a third segment from the start (10, 0) to the last fixed point (20,
             // 10).
             f.doubleClick(C);
         },
         {{a, bb}, {bb, c}, {a, c}}},
        {"double click elsewhere keeps the real last segment",
         false,
         [](FigureBench& f) {
             f.click(A);
             f.click(B);
             // The double click lands away from B, so it fixes a segment of its own, from (20, 0)
             // to (10, 15), before it ends the chain.
             f.doubleClick(D);
         },
         {{a, bb}, {bb, d}}},
        {"double click elsewhere, closed",
         true,
         [](FigureBench& f) {
             f.click(A);
             f.click(B);
             f.doubleClick(D);
         },
         {{a, bb}, {bb, d}, {a, d}}},
        {"a chain of one segment has nothing to close",
         true,
         [](FigureBench& f) {
             f.click(A);
             // Closing a single segment would lay a second one over it between the same two
             // points, so the switch has no effect here.
             f.doubleClick(B);
         },
         {{a, bb}}},
        {"a click and OK: the segment to the pointer",
         false,
         [](FigureBench& f) {
             f.click(A);
             // With only the start fixed there is no finished segment yet, so OK takes the one
             // that reaches to the pointer.
             f.move(D);
             f.ok();
         },
         {{a, d}}},
        {"OK after clicks leaves out the segment at the pointer",
         true,
         [](FigureBench& f) {
             f.click(A);
             f.click(B);
             f.click(C);
             // Two segments are already fixed, so OK drops the one from C to the pointer. The
             // closing segment must then start from C and not from D, where the pointer is.
             f.move(D);
             f.ok();
         },
         {{a, bb}, {bb, c}, {a, c}}},
        {"clicks repeated in place add nothing of zero length",
         false,
         [](FigureBench& f) {
             f.click(A);
             // A second click on the start would make a segment from A to A. It is ignored and the
             // chain still begins at A.
             f.click(A);
             f.click(B);
             f.click(B);
             f.doubleClick(B);
         },
         {{a, bb}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old bench is destroyed before the new one is built. Assigning the new one alone
        // would build it first, and two benches would exist for a moment.
        b.reset();
        b = std::make_unique<FigureBench>();
        ASSERT_TRUE(b->ready());
        // Taken before the tool opens, so that it is the state an undo has to restore.
        const Snapshot before = b->shoot();
        auto* line = b->openLine(c.closed);
        EXPECT_EQ(line->getTitleLabel()->text(), QStringLiteral("Drawing line segments"));
        c.draw(*b);
        // The chain may have been ended by a double click or by OK; both ways come through here
        // before the symbol is examined.
        b->finish();
        const QList<Pair> got = b->addedSegments();
        // This has to stop the test on a mismatch, because the loop below indexes both lists with
        // the same number.
        ASSERT_EQ(got.size(), c.expected.size());
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(near(got.at(i).first, c.expected.at(i).first) &&
                        near(got.at(i).second, c.expected.at(i).second))
                << "segment " << i << ": (" << got.at(i).first.x() << "," << got.at(i).first.y() << ")-("
                << got.at(i).second.x() << "," << got.at(i).second.y() << ")";
        }
        // The segments go into the symbol one after another while drawing, yet the whole chain
        // must be undone at once. Three segments still make one step.
        EXPECT_EQ(b->steps(), 1);
        EXPECT_EQ(b->projectHistory()->undoName(), QStringLiteral("Drawing line segments"));
        b->expectGivenBack();
        // This comes last because it leaves the step undone; looking at the added segments
        // afterwards would find none.
        b->checkStep(before, b->shoot());
    }
}

TEST_F(SymbolFigureTools, theClosingLineShowsWithTheSwitchAndFollowsThePointer)
{
    auto* line = b->openLine(false);
    EXPECT_FALSE(line->getClosingFigure()->isVisible());
    b->click(A);
    b->click(B);
    b->move(C);
    // The switch is flipped in the middle of the chain, after the pointer has reached C. The
    // closing line must appear at the pointer at once, without waiting for another move.
    line->getClosedSwitch()->slotSetChangeInvert();
    EXPECT_TRUE(line->getClosingFigure()->isVisible());
    EXPECT_TRUE(near(line->getClosingSegment()->getSecondPoint(), local(C)));
    // The current segment and the closing one meet at the pointer, which is what makes the preview
    // a closed outline: both end at (20, 10).
    EXPECT_TRUE(near(line->getCurrentSegment()->getSecondPoint(), local(C)));
    line->getClosedSwitch()->slotSetChangeInvert();
    EXPECT_FALSE(line->getClosingFigure()->isVisible());
    // Only the fixed segment is in the symbol until OK.
    EXPECT_EQ(b->added().size(), 1);
    b->cancel();
}

// ---- what adds nothing

TEST_F(SymbolFigureTools, nothingDegenerateIsAddedAndCancelChangesNothing)
{
    struct Case
    {
        const char* name;
        Tool tool;
        // May be empty: a nullptr in the table gives an empty std::function, which the loop tests
        // before calling it.
        std::function<void(FigureBench&)> draw;
        bool cancel;
    };
    const Case cases[] = {
        {"line, OK before any click", Tool::Line, nullptr, false},
        {"rectangle, OK before any click", Tool::Rectangle, nullptr, false},
        {"circle, OK before any click", Tool::Circle, nullptr, false},
        {"arc, OK before any click", Tool::Arc, nullptr, false},
        {"line, a double click on its start", Tool::Line, [](FigureBench& f) { f.doubleClick(A); }, false},
        {"rectangle of no height", Tool::Rectangle,
         [](FigureBench& f) {
             // A and B share y = 5, so the rectangle would be 10 wide and 0 high.
             f.click(A);
             f.move(B);
         },
         false},
        {"circle without radius", Tool::Circle, [](FigureBench& f) { f.click(A); }, false},
        {"arc on a line", Tool::Arc,
         [](FigureBench& f) {
             f.click(A);
             f.move(E);
             f.click(E);
             // The middle point B lies on the straight line between the ends A and E, all at y =
             // 5, and no circle passes through three such points.
             f.move(B);
         },
         false},
        {"line, Cancel after segments", Tool::Line,
         [](FigureBench& f) {
             // The segments A to B and B to C are already in the symbol when Cancel comes, so
             // Cancel has to take them out again and not merely drop the preview.
             f.click(A);
             f.click(B);
             f.click(C);
         },
         true},
        {"rectangle, Cancel", Tool::Rectangle,
         [](FigureBench& f) {
             f.click(A);
             f.move(C);
         },
         true},
        {"circle, Cancel", Tool::Circle,
         [](FigureBench& f) {
             f.click(A);
             f.move(C);
         },
         true},
        {"arc, Cancel", Tool::Arc,
         [](FigureBench& f) {
             f.click(A);
             f.move(E);
             f.click(E);
             f.move(C);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.reset();
        b = std::make_unique<FigureBench>();
        ASSERT_TRUE(b->ready());
        const Snapshot before = b->shoot();
        b->open(c.tool);
        if (c.draw)
            c.draw(*b);
        // Some drawings may close the tool by themselves, so OK or Cancel is sent only while it is
        // still open.
        if (b->tool)
            c.cancel ? b->cancel() : b->ok();
        else
            b->finish();
        EXPECT_TRUE(b->added().isEmpty());
        // A refused or cancelled drawing must not leave an empty entry that the user would have to
        // undo.
        EXPECT_EQ(b->steps(), 0);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
        b->expectGivenBack();
    }
}

// ---- rectangle, circle, arc

TEST_F(SymbolFigureTools, eachShapeFollowsThePointerInTheElementsCoordinates)
{
    struct Case
    {
        const char* name;
        Tool tool;
        // The same text is expected on the panel's label and as the name of the undo step.
        QString title;
        std::function<void(FigureBench&)> draw; ///< ends at the finishing click
        // Receives the one figure that was added. A failed ASSERT inside leaves only this
        // function; the checks after the call still run.
        std::function<void(const std::shared_ptr<Figure2d>&)> check;
    };
    const Case cases[] = {
        {"a rectangle drawn up and left", Tool::Rectangle, QStringLiteral("Rectangle"),
         [](FigureBench& f) {
             f.press(C);
             f.move(B);
             f.move(A);
             f.press(A);
         },
         [](const std::shared_ptr<Figure2d>& figure) {
             auto polygon = std::dynamic_pointer_cast<Polygon2d>(figure);
             ASSERT_TRUE(polygon);
             EXPECT_TRUE(polygon->isClosed());
             // The corners run from the start (20, 10) vertically to (20, 0), then to the opposite
             // corner (10, 0) and on to (10, 10). Drawing up and left keeps the start as the first
             // corner; the points are not sorted.
             const QList<QPointF> expected{local(C), QPointF(local(C).x(), local(A).y()), local(A),
                                           QPointF(local(A).x(), local(C).y())};
             const QList<QPointF> points = polygon->getPoints();
             ASSERT_EQ(points.size(), 4);
             for (int i = 0; i < 4; ++i) {
                 EXPECT_TRUE(near(points.at(i), expected.at(i))) << "corner " << i;
                 const QPointF& p = points.at(i);
                 // The remainder takes the last corner back to the first, so the closing edge is
                 // checked as well.
                 const QPointF& q = points.at((i + 1) % 4);
                 EXPECT_TRUE(std::fabs(p.x() - q.x()) < 1e-9 || std::fabs(p.y() - q.y()) < 1e-9)
                     << "edge " << i << " is not axis-parallel";
             }
         }},
        {"a circle whose radius is the pointer's distance", Tool::Circle, QStringLiteral("Circle"),
         [](FigureBench& f) {
             f.press(A);
             f.move(E);
             // From A at (15, 5) this is 3 across and 4 down, which gives the radius 5. The
             // earlier move to E would have given 20, so the radius must follow the latest move.
             f.move(QPointF(18, 9));
             // The press only finishes the circle. If its own position counted, the radius would
             // be about 43.
             f.press(QPointF(40, 40));
         },
         [](const std::shared_ptr<Figure2d>& figure) {
             auto circle = std::dynamic_pointer_cast<Circle2d>(figure);
             ASSERT_TRUE(circle);
             EXPECT_TRUE(near(circle->getCenter(), local(A)));
             EXPECT_NEAR(circle->getRadius(), 5.0f, 1e-5f);
         }},
        {"an arc whose end stays while its middle follows", Tool::Arc, QStringLiteral("Arc"),
         [](FigureBench& f) {
             f.press(A);
             f.move(B);
             f.move(E);
             // The second press fixes the end of the arc. The moves after it shape the middle
             // point only, and the last press at (40, 40) does not shift it.
             f.press(E);
             f.move(QPointF(25, 9));
             f.move(QPointF(25, 15));
             f.press(QPointF(40, 40));
         },
         [](const std::shared_ptr<Figure2d>& figure) {
             auto arc = std::dynamic_pointer_cast<Arc2d>(figure);
             ASSERT_TRUE(arc);
             EXPECT_TRUE(near(arc->getFirstPoint(), local(A)));
             EXPECT_TRUE(near(arc->getThirdPoint(), local(E)));
             // The middle is drawn last but is stored as the second point, between the two ends.
             EXPECT_TRUE(near(arc->getSecondPoint(), local(C)));
             // The circle through (10, 0), (20, 10) and (30, 0) has its centre at (20, 0).
             EXPECT_TRUE(near(arc->getCenter(), QPointF(20, 0)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.reset();
        b = std::make_unique<FigureBench>();
        ASSERT_TRUE(b->ready());
        const Snapshot before = b->shoot();
        b->open(c.tool);
        EXPECT_EQ(b->tool->getTitleLabel()->text(), c.title);
        c.draw(*b);
        b->finish();
        // Must stop the test when nothing was added, since first() needs a list that is not empty.
        ASSERT_EQ(b->added().size(), 1);
        c.check(b->added().first());
        EXPECT_EQ(b->steps(), 1);
        EXPECT_EQ(b->projectHistory()->undoName(), c.title);
        EXPECT_TRUE(b->symbolRoundTrips());
        b->expectGivenBack();
        b->checkStep(before, b->shoot());
    }
}

// Hiding the page, deactivated(true), takes the element out of its editing state, and showing it
// again restores that state along with the temporary figure. A half-drawn rectangle has to survive
// this.
TEST_F(SymbolFigureTools, thePanelPutsTheElementIntoItsEditingStateWhileItsPageIsShown)
{
    auto* panel = b->open(Tool::Rectangle);
    EXPECT_TRUE(b->element->isEdited());
    EXPECT_EQ(int(b->designer->getSelectionMode()), 25);
    EXPECT_EQ(b->designer->getCursorSnappingMode(), DesignerElectric::SNAP_TO_SYMBOL_FIGURES);
    EXPECT_FALSE(b->designer->isElementsTranslationAllowed());
    b->click(A);
    b->move(C);
    // Two rounds show that hiding and showing can be repeated without losing the drawing or
    // doubling its effect.
    for (int round = 0; round < 2; ++round) {
        panel->deactivated(true);
        EXPECT_FALSE(b->element->isEdited());
        // Clicks on the scheme while the page is hidden do not reach the tool.
        b->click(D);
        panel->deactivated(false);
        EXPECT_TRUE(b->element->isEdited());
        EXPECT_TRUE(b->element->getTemporaryFigures()->contains(panel->getTemporaryFigure()));
    }
    b->press(C);
    b->finish();
    ASSERT_EQ(b->added().size(), 1);
    auto polygon = std::dynamic_pointer_cast<Polygon2d>(b->added().first());
    ASSERT_TRUE(polygon);
    // The corner opposite the start is still C, (20, 10). The clicks at D while the page was
    // hidden neither finished the rectangle nor moved its corner.
    EXPECT_TRUE(near(polygon->getPoints().at(2), local(C)));
    b->expectGivenBack();
}

// ---- editing a figure of the symbol

/// One figure of each kind, in the element's coordinates, put into the symbol before a test opens it.
std::shared_ptr<Figure2d> figureToEdit(Tool kind)
{
    switch (kind) {
    case Tool::Line:
        // This shape and the ones below differ from what the editing cases draw, so a tool that
        // left the figure alone would be noticed.
        return std::make_shared<Segment2d>(QPointF(0, 0), QPointF(4, 3));
    case Tool::Rectangle:
        // Three points: the rectangle drawn over it has four.
        return std::make_shared<Polygon2d>(QList<QPointF>{QPointF(0, 0), QPointF(4, 0), QPointF(0, 3)}, true);
    case Tool::Circle:
        return std::make_shared<Circle2d>(QPointF(1, 1), 2.0f);
    case Tool::Arc:
        // The last argument is the centre: (5, 0) is 5 away from each of the three points.
        return std::make_shared<Arc2d>(QPointF(0, 0), QPointF(5, 5), QPointF(10, 0), QPointF(5, 0));
    }
    // Not reached for the four kinds above; it gives the function a result on every path.
    return nullptr;
}

/// The figure's shape as text, for comparing shapes and reporting them.
QString shapeOf(const std::shared_ptr<Figure2d>& figure)
{
    // The points alone do not tell two circles or arcs apart fully, so a circle adds its radius
    // and an arc its centre. The figures made above end in "r2" and "c(5,0)".
    QStringList parts;
    for (QPointF* p : figure->as_points())
        parts << QStringLiteral("(%1,%2)").arg(p->x()).arg(p->y());
    if (auto circle = std::dynamic_pointer_cast<Circle2d>(figure))
        parts << QStringLiteral("r%1").arg(double(circle->getRadius()));
    if (auto arc = std::dynamic_pointer_cast<Arc2d>(figure))
        parts << QStringLiteral("c(%1,%2)").arg(arc->getCenter().x()).arg(arc->getCenter().y());
    return parts.join(QLatin1Char(' '));
}

class SymbolFigureEditing : public SymbolFigureTools
{
protected:
    /// A fresh bench whose symbol holds the figure to edit; the snapshot is taken after it went in.
    std::shared_ptr<Figure2d> prepare(Tool kind)
    {
        b.reset();
        b = std::make_unique<FigureBench>();
        // Returns null instead of asserting, because ASSERT needs a void function; each test
        // asserts on the result.
        if (!b->ready())
            return nullptr;
        auto figure = figureToEdit(kind);
        // The figure is put in directly, without an undo step, so the step counts in the tests
        // concern the tool alone.
        b->symbol->addFigure(figure);
        // The count now includes the figure to edit, so any growth beyond it means the tool added
        // one instead of reshaping it.
        b->originalFigures = b->symbol->getFigures().size();
        return figure;
    }
};

TEST_F(SymbolFigureEditing, okReshapesTheFigureInOneStepAndShowsIt)
{
    struct Case
    {
        const char* name;
        Tool tool;
        QString title;
        std::function<void(FigureBench&)> draw; ///< ends at the finishing click
        std::function<void(const std::shared_ptr<Figure2d>&)> check;
    };
    const Case cases[] = {
        {"a segment gets a new start and end", Tool::Line, QStringLiteral("Editing segments"),
         [](FigureBench& f) {
             f.click(C);
             f.move(A);
             // A click on the start does not finish the edit.
             f.click(C);
             EXPECT_FALSE(f.tool.isNull());
             f.click(D);
         },
         [](const std::shared_ptr<Figure2d>& figure) {
             auto segment = std::dynamic_pointer_cast<Segment2d>(figure);
             ASSERT_TRUE(segment);
             EXPECT_TRUE(near(segment->getFirstPoint(), local(C)));
             EXPECT_TRUE(near(segment->getSecondPoint(), local(D)));
         }},
        {"a polygon becomes the rectangle drawn", Tool::Rectangle, QStringLiteral("Rectangle"),
         [](FigureBench& f) {
             f.press(A);
             f.move(C);
             f.press(C);
         },
         [](const std::shared_ptr<Figure2d>& figure) {
             auto polygon = std::dynamic_pointer_cast<Polygon2d>(figure);
             ASSERT_TRUE(polygon);
             // The polygon had three corners and now gets four: (10, 0), (10, 10), (20, 10) and
             // (20, 0). As when drawing, the first edge leaves the start vertically.
             const QList<QPointF> expected{local(A), QPointF(local(A).x(), local(C).y()), local(C),
                                           QPointF(local(C).x(), local(A).y())};
             const QList<QPointF> points = polygon->getPoints();
             ASSERT_EQ(points.size(), 4);
             for (int i = 0; i < 4; ++i)
                 EXPECT_TRUE(near(points.at(i), expected.at(i))) << "corner " << i;
             EXPECT_TRUE(polygon->isClosed());
         }},
        {"a circle gets a new centre and radius", Tool::Circle, QStringLiteral("Circle"),
         [](FigureBench& f) {
             f.press(B);
             // B to E is 10 along the x axis, which becomes the new radius in place of 2.
             f.move(E);
             f.press(E);
         },
         [](const std::shared_ptr<Figure2d>& figure) {
             auto circle = std::dynamic_pointer_cast<Circle2d>(figure);
             ASSERT_TRUE(circle);
             EXPECT_TRUE(near(circle->getCenter(), local(B)));
             EXPECT_NEAR(circle->getRadius(), 10.0f, 1e-5f);
         }},
        {"an arc gets new points and its centre", Tool::Arc, QStringLiteral("Arc"),
         [](FigureBench& f) {
             f.press(A);
             f.move(E);
             f.press(E);
             f.move(C);
             f.press(QPointF(40, 40));
         },
         [](const std::shared_ptr<Figure2d>& figure) {
             auto arc = std::dynamic_pointer_cast<Arc2d>(figure);
             ASSERT_TRUE(arc);
             EXPECT_TRUE(near(arc->getFirstPoint(), local(A)));
             EXPECT_TRUE(near(arc->getSecondPoint(), local(C)));
             EXPECT_TRUE(near(arc->getThirdPoint(), local(E)));
             // The old centre was (5, 0). It has to be worked out again from the new points, or
             // the arc would keep a centre that does not fit them.
             EXPECT_TRUE(near(arc->getCenter(), QPointF(20, 0)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto figure = prepare(c.tool);
        ASSERT_TRUE(figure);
        // Kept as text because the tool reshapes this very object; a second pointer to it would
        // show the new shape too.
        const QString oldShape = shapeOf(figure);
        const Snapshot before = b->shoot();
        auto* panel = b->openEditing(figure);
        EXPECT_EQ(panel->getTitleLabel()->text(), c.title);
        EXPECT_EQ(panel->getEditedFigure(), figure);
        EXPECT_FALSE(figure->isVisible()) << "the edited figure is hidden while the tool shapes its copy";
        // The tool works on a separate copy that starts with the old shape, so dragging leaves the
        // symbol's figure untouched until the edit is accepted.
        EXPECT_NE(panel->getWorkingFigure(), figure);
        EXPECT_EQ(shapeOf(panel->getWorkingFigure()), oldShape);
        EXPECT_TRUE(panel->getTemporaryFigure()->isVisible());
        if (c.tool == Tool::Line) {
            // Closing makes sense for a chain only, and an edit concerns one segment. isHidden()
            // tells whether the switch itself was hidden, whatever the state of the panel around
            // it.
            EXPECT_TRUE(static_cast<ElectricLineDraw*>(panel)->getClosedSwitch()->isHidden());
        }
        c.draw(*b);
        b->finish();

        EXPECT_EQ(b->symbol->getFigures().size(), b->originalFigures) << "nothing is added";
        // Compares pointers: the same object must still stand in the last place, where prepare()
        // put it.
        EXPECT_EQ(b->symbol->getFigures().last(), figure) << "the figure itself is reshaped";
        c.check(figure);
        EXPECT_TRUE(figure->isVisible());
        EXPECT_EQ(b->steps(), 1);
        EXPECT_EQ(b->projectHistory()->undoName(), c.title);
        EXPECT_TRUE(b->symbolRoundTrips());
        b->expectGivenBack();
        const QString newShape = shapeOf(figure);
        b->checkStep(before, b->shoot());
        // checkStep() has left the step undone, so the figure shows its old shape here, and it
        // must be visible although the tool had hidden it.
        EXPECT_EQ(shapeOf(figure), oldShape);
        EXPECT_TRUE(figure->isVisible());
        // Redo must bring back the whole new shape in the same object, including radius or centre,
        // and again without adding a figure.
        b->redo();
        EXPECT_EQ(shapeOf(figure), newShape);
        EXPECT_EQ(b->symbol->getFigures().size(), b->originalFigures);
    }
}

TEST_F(SymbolFigureEditing, cancelOrNoRealChangeShowsTheFigureAsItWas)
{
    struct Case
    {
        const char* name;
        Tool tool;
        std::function<void(FigureBench&)> draw;
        bool cancel;
    };
    const Case cases[] = {
        {"segment, Cancel while dragging", Tool::Line,
         [](FigureBench& f) {
             f.click(C);
             // The pointer is away from the new start, so the working copy already has another
             // shape when Cancel drops it.
             f.move(D);
         },
         true},
        {"polygon, Cancel while dragging", Tool::Rectangle,
         [](FigureBench& f) {
             f.press(A);
             f.move(C);
         },
         true},
        {"circle, Cancel while dragging", Tool::Circle,
         [](FigureBench& f) {
             f.press(A);
             f.move(C);
         },
         true},
        {"arc, Cancel while dragging", Tool::Arc,
         [](FigureBench& f) {
             f.press(A);
             f.move(E);
             f.press(E);
             f.move(C);
         },
         true},
        {"segment, OK before any click", Tool::Line, nullptr, false},
        {"polygon, OK before any click", Tool::Rectangle, nullptr, false},
        {"circle, OK before any click", Tool::Circle, nullptr, false},
        {"arc, OK before any click", Tool::Arc, nullptr, false},
        {"segment, a double click on its new start", Tool::Line, [](FigureBench& f) { f.doubleClick(C); }, false},
        {"polygon of no height", Tool::Rectangle,
         [](FigureBench& f) {
             f.press(A);
             f.move(B);
         },
         false},
        {"circle without radius", Tool::Circle,
         [](FigureBench& f) {
             f.press(A);
             // The move stays on the centre, so the radius is 0 and the circle keeps its old
             // centre as well.
             f.move(A);
         },
         false},
        {"arc on a line", Tool::Arc,
         [](FigureBench& f) {
             f.press(A);
             f.move(E);
             f.press(E);
             // The new middle B is in line with A and E, so the three points define no circle and
             // the old arc stays.
             f.move(B);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto figure = prepare(c.tool);
        ASSERT_TRUE(figure);
        const QString oldShape = shapeOf(figure);
        const Snapshot before = b->shoot();
        b->openEditing(figure);
        if (c.draw)
            c.draw(*b);
        if (b->tool)
            c.cancel ? b->cancel() : b->ok();
        else
            b->finish();
        // The tool hid the figure when it opened, so every way of closing it has to show the
        // figure again, even when nothing changed.
        EXPECT_TRUE(figure->isVisible());
        EXPECT_EQ(shapeOf(figure), oldShape);
        EXPECT_EQ(b->symbol->getFigures().size(), b->originalFigures);
        EXPECT_EQ(b->steps(), 0);
        // The old shape is not enough: the snapshot shows that opening and closing the tool left
        // no other trace.
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
        b->expectGivenBack();
    }
}

// ---- seeded robustness

TEST_F(SymbolFigureTools, seededGesturesAddNothingDegenerateAndUndoToTheBytes)
{
    const Tool tools[] = {Tool::Line, Tool::Rectangle, Tool::Circle, Tool::Arc};
    for (const Tool kind : tools) {
        for (quint32 seed = 1; seed <= 12; ++seed) {
            // The generator depends on the seed alone, so the tool and seed named in a failure are
            // enough to play the same gestures again.
            SCOPED_TRACE(testing::Message() << "tool " << int(kind) << " seed " << seed);
            b.reset();
            b = std::make_unique<FigureBench>();
            ASSERT_TRUE(b->ready());
            QRandomGenerator random(seed);
            const Snapshot before = b->shoot();
            b->open(kind);
            b->playSeededGestures(random);
            // With nothing added the loop has nothing to check. For a chain it looks at each
            // segment, since one of zero length could hide among good ones.
            for (const auto& figure : b->added())
                EXPECT_FALSE(ElectricFigureDraw::isDegenerate(*figure));
            EXPECT_TRUE(b->symbolRoundTrips());
            b->expectGivenBack();
            // A random sequence may be refused or cancelled, which gives no step, but it never
            // gives more than one.
            EXPECT_LE(b->steps(), 1);
            if (b->steps() == 1) {
                b->undo();
                EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
            } else {
                // Without a step there is nothing to undo, and the state must equal the first
                // snapshot as it is.
                EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
            }
        }
    }
}

TEST_F(SymbolFigureEditing, seededGesturesNeverAddAndUndoToTheBytes)
{
    const Tool tools[] = {Tool::Line, Tool::Rectangle, Tool::Circle, Tool::Arc};
    for (const Tool kind : tools) {
        for (quint32 seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "tool " << int(kind) << " seed " << seed);
            const auto figure = prepare(kind);
            ASSERT_TRUE(figure);
            QRandomGenerator random(seed);
            const Snapshot before = b->shoot();
            b->openEditing(figure);
            b->playSeededGestures(random);
            EXPECT_EQ(b->symbol->getFigures().size(), b->originalFigures);
            EXPECT_TRUE(figure->isVisible());
            // Holds whether the edit was taken or refused: the figure has either a usable new
            // shape or its old one.
            EXPECT_FALSE(ElectricFigureDraw::isDegenerate(*figure));
            EXPECT_TRUE(b->symbolRoundTrips());
            b->expectGivenBack();
            EXPECT_LE(b->steps(), 1);
            // After this the state must equal the snapshot in both cases, either because the step
            // was undone or because there was none.
            if (b->steps() == 1)
                b->undo();
            EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
            // Checked once more because undoing an edit must not bring back the hidden state the
            // figure had while the tool was open.
            EXPECT_TRUE(figure->isVisible());
        }
    }
}

} // namespace
