// The drawing panel's geometry of a drag: rectangles squared with Shift keeping the start corner, and
// segments snapped with Shift to horizontal, vertical and 45-degree lines. Shift with another modifier
// changes nothing.
#include "gui/toolbox/sheet/sheetdrawing.h"

#include <QRectF>

#include <gtest/gtest.h>

namespace {

// Runs tables of drags through SheetDrawing's two static geometry functions, giving each a start
// point, an end point and the held modifiers. dragRect is checked as a normalised rectangle,
// whichever corner the drag began at. segmentRect uses its rectangle only to carry two points,
// start in topLeft and end in bottomRight, so its width and height may be negative. A last test
// pins the exact rounding of a diagonal.
struct RectCase
{
    const char* name;
    QPointF from;
    QPointF to;
    Qt::KeyboardModifiers modifiers;
    QRectF expected;
};

// The geometry functions take 3D points; a drag lies in the plane z = 0.
gp_Pnt pnt(const QPointF& p)
{
    return gp_Pnt(p.x(), p.y(), 0.0);
}

// QRectF stores a position and a size, so right and bottom are sums that can carry rounding. The
// absolute tolerance also works for edges at 0, where a relative one would not.
bool sameRect(const QRectF& a, const QRectF& b)
{
    return qAbs(a.left() - b.left()) < 1e-9 && qAbs(a.top() - b.top()) < 1e-9 && qAbs(a.right() - b.right()) < 1e-9 &&
           qAbs(a.bottom() - b.bottom()) < 1e-9;
}

const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

TEST(SheetDrawingGeometry, dragRectangleIsSquaredOnlyWithShiftAloneAndKeepsTheStartCorner)
{
    // With Shift the shorter span becomes the side. From (0,10) to (6,0) the spans are 6 and 10,
    // so the side is 6; the start corner stays at the bottom left and the top moves to 10 - 6 = 4.
    const RectCase cases[] = {
        {"no modifier, plain rectangle", {0, 10}, {6, 0}, Qt::NoModifier, QRectF(QPointF(0, 0), QPointF(6, 10))},
        {"shift, start bottom-left, tall", {0, 10}, {6, 0}, shift, QRectF(QPointF(0, 4), QPointF(6, 10))},
        {"shift and ctrl, not squared", {0, 10}, {6, 0}, shiftCtrl, QRectF(QPointF(0, 0), QPointF(6, 10))},
        {"shift and alt, not squared",
         {0, 10},
         {6, 0},
         Qt::ShiftModifier | Qt::AltModifier,
         QRectF(QPointF(0, 0), QPointF(6, 10))},
        {"ctrl alone, not squared", {0, 0}, {6, 10}, Qt::ControlModifier, QRectF(QPointF(0, 0), QPointF(6, 10))},
        {"shift, start top-left, tall", {0, 0}, {6, 10}, shift, QRectF(QPointF(0, 0), QPointF(6, 6))},
        {"shift, start top-left, wide", {0, 0}, {10, 6}, shift, QRectF(QPointF(0, 0), QPointF(6, 6))},
        {"shift, start top-right, wide", {10, 0}, {0, 6}, shift, QRectF(QPointF(4, 0), QPointF(10, 6))},
        {"shift, start top-right, tall", {6, 0}, {0, 10}, shift, QRectF(QPointF(0, 0), QPointF(6, 6))},
        {"shift, start bottom-right (drag to upper left), wide",
         {10, 6},
         {0, 0},
         shift,
         QRectF(QPointF(4, 0), QPointF(10, 6))},
        {"shift, start bottom-right (drag to upper left), tall",
         {6, 10},
         {0, 0},
         shift,
         QRectF(QPointF(0, 4), QPointF(6, 10))},
        {"shift, start bottom-left, wide", {0, 6}, {10, 0}, shift, QRectF(QPointF(0, 0), QPointF(6, 6))},
        {"shift, already square", {2, 2}, {7, 7}, shift, QRectF(QPointF(2, 2), QPointF(7, 7))},
        {"shift, no drag", {3, 3}, {3, 3}, shift, QRectF(QPointF(3, 3), QPointF(3, 3))},
    };
    for (const RectCase& c : cases) {
        const QRectF r = SheetDrawing::dragRect(pnt(c.from), pnt(c.to), c.modifiers);
        EXPECT_TRUE(sameRect(r, c.expected))
            << c.name << ": got (" << r.left() << ", " << r.top() << ")-(" << r.right() << ", " << r.bottom() << ")";
    }
}

// Holds the expected end point and not a rectangle, because the direction of a segment matters.
struct SegmentCase
{
    const char* name;
    QPointF from;
    QPointF to;
    Qt::KeyboardModifiers modifiers;
    QPointF end;
};

TEST(SheetDrawingGeometry, segmentEndSnapsToTheNearestOfHorizontalVerticalAndDiagonalWithShiftAlone)
{
    // The longer offset is kept and the shorter one becomes either 0 or equally long, whichever is
    // nearer. For (10,3) that is 3 against 7, so the end is (10,0); for (10,6) it is 6 against 4,
    // so it is (10,10). Signs are kept: (-7,10) ends at (-10,10).
    const SegmentCase cases[] = {
        {"steep down: vertical", {0, 0}, {3, -10}, shift, {0, -10}},
        {"near the diagonal to the lower left", {0, 0}, {-8, -7}, shift, {-8, -8}},
        {"flat to the right: horizontal", {5, 5}, {20, 6}, shift, {20, 5}},
        {"flat: horizontal", {0, 0}, {10, 3}, shift, {10, 0}},
        {"closer to the diagonal", {0, 0}, {10, 6}, shift, {10, 10}},
        {"steep up the y axis: vertical", {0, 0}, {3, 10}, shift, {0, 10}},
        {"steep to the left: diagonal", {0, 0}, {-7, 10}, shift, {-10, 10}},
        // b exactly between the horizontal and the diagonal candidate: the diagonal wins.
        {"tie goes to the diagonal", {0, 0}, {10, 5}, shift, {10, 10}},
        {"without shift the end is the pointer", {0, 0}, {3, -10}, Qt::NoModifier, {3, -10}},
        {"shift and ctrl: not constrained", {0, 0}, {3, -10}, shiftCtrl, {3, -10}},
        {"no move", {4, 4}, {4, 4}, shift, {4, 4}},
    };
    for (const SegmentCase& c : cases) {
        const QRectF r = SheetDrawing::segmentRect(pnt(c.from), pnt(c.to), c.modifiers);
        // Holds for drags to the upper left too, as the rectangle is not normalised.
        EXPECT_EQ(r.topLeft(), c.from) << c.name << ": the segment starts where the drag began";
        EXPECT_NEAR(r.bottomRight().x(), c.end.x(), 1e-6) << c.name;
        EXPECT_NEAR(r.bottomRight().y(), c.end.y(), 1e-6) << c.name;
    }
}

TEST(SheetDrawingGeometry, diagonalLengthIsRoundedToSinglePrecision)
{
    // A length that single precision cannot hold: the diagonal's far coordinate is the rounded one.
    const double x = 0.1;
    // 0.09 is nearer to 0.1 than to 0, so this is a diagonal. Starting at the origin keeps the
    // sums in bottomRight free of extra rounding, which allows exact comparison; the tolerance of
    // 1e-6 used above would hide the difference.
    const QRectF r = SheetDrawing::segmentRect(gp_Pnt(0, 0, 0), gp_Pnt(x, 0.09, 0), Qt::ShiftModifier);
    EXPECT_EQ(r.bottomRight().y(), double(float(x)));
    EXPECT_EQ(r.bottomRight().x(), x);
}

} // namespace
