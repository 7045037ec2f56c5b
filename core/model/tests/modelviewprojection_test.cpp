// The model-view projection item: point identity, fitting, drawing modes, the conversion of the
// kernel's edges into sheet segments and the software projection of real solids.

#include "core/model/geometry/shapeprojector.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "io/files/occ/kerneldeadline.h"
#include "testsupport/testenv.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

using namespace projectiontest;

namespace {

// Edges go into the compound in the order of the list, and tests that index into the converted
// lines rely on that. The two ends of a pair must differ, because the kernel builds no edge
// between coincident points and asking for it then throws.
TopoDS_Shape edgesCompound(const std::vector<std::pair<gp_Pnt, gp_Pnt>>& ends)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const auto& e : ends)
        builder.Add(compound, BRepBuilderAPI_MakeEdge(e.first, e.second).Edge());
    return compound;
}

// Direction does not matter: a segment matches with its ends either way round. Ends are compared
// as ProjectionPoint, so the tolerance of that type absorbs rounding from scaled coordinates.
bool hasSegment(const QVector<QLineF>& lines, const QPointF& a, const QPointF& b)
{
    for (const QLineF& l : lines)
        if ((ProjectionPoint(l.p1()) == ProjectionPoint(a) && ProjectionPoint(l.p2()) == ProjectionPoint(b)) ||
            (ProjectionPoint(l.p1()) == ProjectionPoint(b) && ProjectionPoint(l.p2()) == ProjectionPoint(a)))
            return true;
    return false;
}

/// An item drawing the outline of a 100 x 100 square, fitted into its own extent.
std::unique_ptr<ModelviewProjectionGraphicsItem> squareItem()
{
    const QVector<QLineF> lines{QLineF(0, 0, 100, 0), QLineF(100, 0, 100, 100), QLineF(0, 100, 100, 100),
                                QLineF(0, 0, 0, 100)};
    auto item = std::make_unique<ModelviewProjectionGraphicsItem>(QRectF(), QRectF(), lines, QVector<QLineF>());
    // The item was built with null rectangles, so its extent has to be derived from the lines
    // before it is painted.
    item->calculateRect();
    return item;
}

// Paints without a scene or view, so item coordinates are pixel coordinates: the item point (30,
// 50) is read back at pixel (30, 50). The painter is ended before the image is returned, so that
// nothing is still painting on it.
QImage paintedOnWhite(ModelviewProjectionGraphicsItem& item)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    return image;
}

// Accepts a range, since blending and antialiasing shift the exact colour. White (255, 255, 255)
// fails on green and blue, and a black line fails on red.
bool isMarkPink(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) < 230 && qGreen(pixel) > 150 && qBlue(pixel) < 230;
}

class ProjectionItem : public ::testing::Test
{
protected:
    void SetUp() override { silenceKernel(); }
    void TearDown() override
    {
        // Factories installed by the tests capture a local counter by reference. The factory has
        // to be cleared before another test projects something, or the call would reach a counter
        // that no longer exists.
        ShapeProjector::setFactory(ShapeProjector::Factory());
        // Acceleration and bitmap printing outlive a single test, so both go back to the values
        // that the other tests start from.
        setAcceleration(1);
        setBitmapPrint(true);
    }
    SheetModes modes;
};

} // namespace

TEST(ProjectionPoint, equalWithinATenthAndHashedOnTenths)
{
    QSet<ProjectionPoint> close;
    // Both points lie in tenth 0 on both axes and are equal, so hash and equality agree and the
    // second insertion adds nothing.
    close << ProjectionPoint(0.01, 0.01) << ProjectionPoint(0.05, 0.05);
    EXPECT_EQ(close.size(), 1);

    // Equal points in different tenths stay apart in a hashed set.
    QSet<ProjectionPoint> apart;
    // The first point hashes to (0 + 51) * 51 = 2601 and the second to (1 + 51) * 51 = 2652.
    apart << ProjectionPoint(0.09, 0) << ProjectionPoint(0.11, 0);
    EXPECT_TRUE(ProjectionPoint(0.09, 0) == ProjectionPoint(0.11, 0));
    EXPECT_EQ(apart.size(), 2);

    struct Case
    {
        double x, y;
        uint hash;
    };
    // With tx and ty as the coordinates in tenths, truncated, the expected hash is (tx + 51) * 51
    // + ty. For (-1.0, 2.0) that is 41 * 51 + 20 = 2111. For (-10.0, -0.3) it is -49 * 51 - 3 =
    // -2502, which becomes 4294964794 as an unsigned value.
    const Case cases[] = {
        {0.0, 0.0, 51u * 51u},
        {0.15, -5.15, 51u * 51u}, // (1 + 51) * 51 - 51: the hash is not injective
        {-0.05, 0.0, 51u * 51u},  // truncation toward zero
        {-1.0, 2.0, uint((-10 + 51) * 51 + 20)},
        {-10.0, -0.3, uint((-100 + 51) * 51 - 3)}, // negative intermediate values wrap as 32-bit integers
    };
    for (const Case& c : cases)
        EXPECT_EQ(qHash(ProjectionPoint(c.x, c.y)), c.hash) << c.x << ", " << c.y;
    // These two points share the hash 2601, so equality alone has to keep them apart.
    EXPECT_FALSE(ProjectionPoint(0, 0) == ProjectionPoint(0.15, -5.15));
}

// The QSet serves as the reference. Equality within a tolerance is not transitive, so which points
// survive depends on the order of insertion; both sets are therefore filled side by side and
// compared after each step.
TEST(ProjectionPoint, theItemsPointSetHoldsAndFindsWhatAHashedSetFilledInTheSameOrderWould)
{
    // Ends of a drawing: clusters of nearly equal points across tenth borders (on both sides of zero,
    // where tenths truncate toward it), points of one cell farther apart than equality reaches, points
    // whose distant cells share a hash, far coordinates whose tenths wrap the hash, and enough of
    // them to make the table grow several times.
    std::vector<ProjectionPoint> ends = {{0, 0},      {0.15, -5.15}, {0.09, 0},    {0.11, 0},   {-0.05, 0},
                                         {0.05, 0},   {0.0, 0.0},    {0.01, 0.01}, {0.099, 0},  {0.0, 0.099},
                                         {-10, -0.3}, {2e8, -2e8},   {2e8, -2e8},  {-1e8, 3.3}, {-1e8, 3.35}};
    // A fixed seed feeds the same number sequence into each run, so a mismatch can be reproduced.
    quint32 state = 12345u;
    const auto next = [&state]() {
        // The arithmetic is unsigned and wraps modulo 2^32, which the generator relies on.
        state = state * 1664525u + 1013904223u;
        // The low eight bits, the least random ones of such a generator, are dropped. The
        // remaining 24 bits divided by 2^24 give a value from 0 up to but not including 1.
        return double(state >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 20000; ++i) {
        // Cluster centres on a coarse grid, with offsets of a few hundredths around them.
        const double cx = std::floor(next() * 400.0 - 200.0) * 0.1;
        const double cy = std::floor(next() * 400.0 - 200.0) * 0.1;
        // Centres run from -20.0 to 19.9 in steps of 0.1, so they sit on the tenth borders.
        // Offsets of up to 0.08 either way then scatter points into the cells on both sides.
        ends.emplace_back(cx + (next() - 0.5) * 0.16, cy + (next() - 0.5) * 0.16);
    }
    QSet<ProjectionPoint> hashed;
    ProjectionPointSet set;
    for (const ProjectionPoint& p : ends) {
        // QSet::insert returns an iterator and does not say whether the point was new, so growth
        // of the set is used to tell.
        const int before = hashed.size();
        hashed.insert(p);
        // The assertion stops at the first difference, because once the contents diverge the later
        // comparisons mean nothing.
        ASSERT_EQ(set.insert(p), hashed.size() > before) << p.x << ", " << p.y;
    }
    EXPECT_EQ(set.size(), hashed.size());
    EXPECT_LT(set.size(), int(ends.size())); // clusters merged
    int found = 0;
    for (int i = 0; i < 40000; ++i) {
        // Probes stray up to 0.15 from a centre, farther than the stored points do, so that they
        // produce misses as well as hits.
        const ProjectionPoint probe(std::floor(next() * 400.0 - 200.0) * 0.1 + (next() - 0.5) * 0.3,
                                    std::floor(next() * 400.0 - 200.0) * 0.1 + (next() - 0.5) * 0.3);
        ASSERT_EQ(set.contains(probe), hashed.contains(probe)) << probe.x << ", " << probe.y;
        found += set.contains(probe) ? 1 : 0;
    }
    // The two bounds keep the comparison above from being hollow: of 40000 probes, more than 1000
    // must hit and more than 1000 must miss.
    EXPECT_GT(found, 1000);
    EXPECT_LT(found, 39000);
    for (const ProjectionPoint& p : ends)
        ASSERT_EQ(set.contains(p), hashed.contains(p)) << p.x << ", " << p.y;
    int visited = 0;
    set.forEach([&](const ProjectionPoint& p) {
        ++visited;
        EXPECT_TRUE(hashed.contains(p));
    });
    // Together with the membership check in the callback, the count would reveal a stored point
    // that is skipped or visited twice.
    EXPECT_EQ(visited, set.size());

    ProjectionPointSet copy = set;
    EXPECT_TRUE(copy == set);
    // The added point is far from the generated ones, which stay within about 20 of zero, so it is
    // sure to be new. The inequality below also shows that the copy does not share its contents
    // with the source.
    copy.insert(ProjectionPoint(1000.0, 1000.0));
    EXPECT_FALSE(copy == set);
    ProjectionPointSet reserved;
    reserved.reserve(int(ends.size()));
    for (const ProjectionPoint& p : ends)
        reserved.insert(p);
    // One table was reserved in advance and the other grew step by step, so equality has to depend
    // on the points and not on the layout of the table.
    EXPECT_TRUE(reserved == set);
    // A cleared set must remain usable: the origin counts as new again, and a nearby point is then
    // found through it.
    set.clear();
    EXPECT_TRUE(set.isEmpty());
    EXPECT_FALSE(set.contains(ProjectionPoint(0, 0)));
    EXPECT_TRUE(set.insert(ProjectionPoint(0, 0)));
    EXPECT_TRUE(set.contains(ProjectionPoint(0.05, 0.05)));
}

TEST_F(ProjectionItem, fitsTheOriginalIntoTheProjectionRectangle)
{
    struct Case
    {
        QRectF projection, original;
        float fit;
    };
    // The fit is the smaller of the width and height ratios. The first case gives min(200 / 100,
    // 100 / 100) = 1, the second min(100 / 100, 200 / 100) = 1, and the third 50 / 100 = 0.5 both
    // ways.
    const Case cases[] = {
        {QRectF(0, 0, 200, 100), QRectF(10, 20, 100, 100), 1.0f},
        {QRectF(0, 0, 100, 200), QRectF(-50, 0, 100, 100), 1.0f},
        {QRectF(5, 5, 50, 50), QRectF(0, 0, 100, 100), 0.5f},
    };
    for (const Case& c : cases) {
        ModelviewProjectionGraphicsItem item(c.projection, c.original, {QLineF(0, 0, 1, 1)}, {});
        EXPECT_FLOAT_EQ(item.getRectScale(), c.fit);
        // The original is scaled first and then moved, so its centre is multiplied by the fit
        // before the subtraction. In the third case this is (30, 30) - (50, 50) * 0.5 = (5, 5).
        const QPointF expected = c.projection.center() - c.original.center() * c.fit;
        EXPECT_EQ(item.getInternalTranslation(), expected);
        // The fitted original is centred on the projection rectangle.
        EXPECT_EQ(item.boundingRect().center(), c.projection.center());
        EXPECT_DOUBLE_EQ(item.boundingRect().width(), c.original.width() * c.fit);
    }
    // A horizontal line has an extent of zero height, which offers no usable height ratio. The
    // width ratio 100 / 100 must decide alone.
    ModelviewProjectionGraphicsItem flat(QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 0), {QLineF(0, 0, 100, 0)}, {});
    EXPECT_FLOAT_EQ(flat.getRectScale(), 1.0f);
}

TEST_F(ProjectionItem, resizeRefusesACornerOntoOrPastTheTopLeft)
{
    QGraphicsScene scene;
    auto* item =
        new ModelviewProjectionGraphicsItem(QRectF(0, 0, 100, 50), QRectF(0, 0, 100, 50), {QLineF(0, 0, 100, 50)}, {});
    // The scene takes ownership of the item, which is why it is created with a plain new and not
    // deleted here.
    scene.addItem(item);
    item->setPos(10, 10);
    // With the item at (10, 10) and a size of 100 x 50, its bottom right corner is at (110, 60) in
    // the scene.
    const QPointF corner(110, 60);
    EXPECT_FALSE(item->resizeRect(corner, QPointF(10, 30))); // onto the left edge
    EXPECT_FALSE(item->resizeRect(corner, QPointF(0, 0)));   // past the corner
    EXPECT_FALSE(item->resizeRect(corner, QPointF(50, 10))); // onto the top edge
    // A refused resize must leave the rectangle as it was.
    EXPECT_EQ(item->getProjectionRect(), QRectF(0, 0, 100, 50));
    EXPECT_TRUE(item->resizeRect(corner, QPointF(130, 80)));
    // The new corner (130, 80) less the position (10, 10) gives 120 x 70; the rectangle itself
    // still starts at the item's origin.
    EXPECT_EQ(item->getProjectionRect(), QRectF(0, 0, 120, 70));
}

TEST_F(ProjectionItem, emptyItemPaintsNothingAndFallsBackToItsRectangle)
{
    ModelviewProjectionGraphicsItem item(QRectF(0, 0, 40, 30), QRectF(), {}, {});
    EXPECT_TRUE(item.isEmpty());
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 40, 30));
    const QImage image = paintedOnWhite(item);
    // The middle of the 40 x 30 rectangle is sampled, so a filled background would show up as well
    // as a line.
    EXPECT_EQ(image.pixel(20, 15), QColor(Qt::white).rgb());
    ModelviewProjectionGraphicsItem none(QRectF(), QRectF(), {}, {});
    EXPECT_EQ(none.boundingRect(), QRectF());
}

TEST_F(ProjectionItem, markIsDrawnOnScreenOnlyAndNotCopied)
{
    // With bitmap printing off, painting outside drawing mode takes the vector route, which has to
    // leave out the mark by itself.
    setBitmapPrint(false);
    auto item = squareItem();
    // The mark covers 20 to 60 on both axes. The pixel (30, 50) tested below lies inside it and
    // well away from the square's outline at 0 and 100.
    item->mark(QRectF(20, 20, 40, 40), QStringLiteral("Q1"));

    Sheet::drawingMode = true;
    EXPECT_TRUE(isMarkPink(paintedOnWhite(*item).pixel(30, 50))) << std::hex << paintedOnWhite(*item).pixel(30, 50);

    Sheet::drawingMode = false; // printed as vectors
    EXPECT_EQ(paintedOnWhite(*item).pixel(30, 50), QColor(Qt::white).rgb());

    const QImage exported = item->buildImage(); // the export image, at five times the resolution
    ASSERT_FALSE(exported.isNull());
    // Fifty pixels from the centre are 10 units at five times the resolution, so this pixel shows
    // a spot near (40, 40), inside the mark. Zero alpha means that nothing was drawn there.
    EXPECT_EQ(qAlpha(exported.pixel(exported.width() / 2 - 50, exported.height() / 2 - 50)), 0);

    ModelviewProjectionGraphicsItem copy(*item);
    EXPECT_FALSE(copy.isMarked());
    EXPECT_TRUE(copy.getMarkText().isEmpty());
    // Drawing mode has to be on again here, since the mark would not appear without it and its
    // absence would prove nothing about the copy.
    Sheet::drawingMode = true;
    EXPECT_FALSE(isMarkPink(paintedOnWhite(copy).pixel(30, 50)));
    item->unmark();
    EXPECT_FALSE(item->isMarked());
}

TEST_F(ProjectionItem, printedAsABitmapOnlyWhenTheSettingAsks)
{
    auto item = squareItem();
    setBitmapPrint(true);

    LogRecords screen;
    Sheet::drawingMode = true; // on screen the setting is ignored
    paintedOnWhite(*item);
    EXPECT_EQ(screen.count(EMessage::INFO, QStringLiteral("Generowanie obrazka de eksportu")), 0);

    // A second recorder, created after the screen painting, counts the messages of the printing
    // alone.
    LogRecords printed;
    Sheet::drawingMode = false;
    const QImage image = paintedOnWhite(*item);
    EXPECT_EQ(printed.count(EMessage::INFO, QStringLiteral("Generowanie obrazka de eksportu")), 1);
    EXPECT_EQ(printed.count(EMessage::INFO, QStringLiteral("Skala obrazka (imageScale): 5")), 1);
    // The five-fold image drawn at 0.2 lands where the vectors would: on the square's outline.
    EXPECT_NE(image.pixel(50, 0), QColor(Qt::white).rgb());
    EXPECT_NE(image.pixel(0, 50), QColor(Qt::white).rgb());
    // The inside of the square stays white, so the exported image must keep a transparent
    // background when it is drawn over the page.
    EXPECT_EQ(image.pixel(50, 50), QColor(Qt::white).rgb());

    const QImage exported = item->buildImage();
    EXPECT_EQ(exported.size(), QSize(520, 520)); // 100 * 5 plus the margin of 20
    EXPECT_EQ(exported.format(), QImage::Format_ARGB32);
}

TEST_F(ProjectionItem, copyKeepsLinesPointsAndHiddenLines)
{
    Sheet::calibrationMultiplier = 1.0f;
    ModelviewProjectionGraphicsItem item(QRectF(), QRectF(), {}, {});
    item.convertResults(edgesCompound({{gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)}}),
                        edgesCompound({{gp_Pnt(0, 5, 0), gp_Pnt(10, 5, 0)}}), true);
    item.setDrawHiddenLines(true);
    item.setLineWidth(0.35f);
    item.setColor(Qt::blue);
    const ModelviewProjectionGraphicsItem copy(item);
    EXPECT_EQ(copy.getLines(), item.getLines());
    EXPECT_EQ(copy.getHiddenLines(), item.getHiddenLines()); // a copy exports the hidden lines too
    EXPECT_EQ(copy.getHiddenLines().size(), 1);
    EXPECT_EQ(copy.getHiddenPainterPath(), item.getHiddenPainterPath());
    // The const_cast is there because getPointsPtr cannot be called on a const item. The point
    // sets are compared by content, not by address.
    EXPECT_EQ(*const_cast<ModelviewProjectionGraphicsItem&>(copy).getPointsPtr(), *item.getPointsPtr());
    EXPECT_TRUE(copy.getDrawHiddenLines());
    EXPECT_FLOAT_EQ(copy.getLineWidth(), 0.35f);
    EXPECT_EQ(copy.getColor(), QColor(Qt::blue));
}

TEST_F(ProjectionItem, convertsStraightEdgesIntoSceneSegments)
{
    Sheet::calibrationMultiplier = 1.0f;
    ModelviewProjectionGraphicsItem item(QRectF(), QRectF(), {}, {});
    // Three edges go in: one shorter than the point tolerance, one whose ends collide in the hash,
    // and one running from larger to smaller x.
    const TopoDS_Shape front = edgesCompound({{gp_Pnt(0.01, 0.01, 0), gp_Pnt(0.04, 0.02, 0)},
                                              {gp_Pnt(0, 0, 0), gp_Pnt(0.15, 5.15, 0)},
                                              {gp_Pnt(3, 2, 5), gp_Pnt(1, 2, 5)}});
    const TopoDS_Shape back = edgesCompound({{gp_Pnt(0.01, 0.01, 0), gp_Pnt(0.04, 0.02, 0)}});
    item.convertResults(front, back, true);

    // The short edge has equal ends: no segment. The long one's ends share a hash value but are far
    // apart: a real segment.
    const QVector<QLineF> lines = item.getLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QLineF(0, 0, 0.15, -5.15));
    EXPECT_EQ(lines.at(1), QLineF(1, -2, 3, -2)); // smaller x first, y turned downward
    EXPECT_TRUE(item.getPointsPtr()->contains(ProjectionPoint(0.15, -5.15)));
    // Two segments make four path elements, a move and a line for each.
    EXPECT_EQ(item.getPainterPath().elementCount(), 4);

    const QVector<QLineF> hidden = item.getHiddenLines();
    // The same short edge that the visible pass drops is kept here: the hidden pass does not
    // filter out segments with equal ends.
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_EQ(hidden.at(0), QLineF(0.01, -0.01, 0.04, -0.02));
    EXPECT_TRUE(item.getHiddenPointsPtr()->contains(ProjectionPoint(0.01, -0.01)));
    EXPECT_TRUE(item.getHiddenPointsPtr()->contains(ProjectionPoint(0.04, -0.02)));

    // Hidden segments keep the kernel's order; without a back pass there are none.
    Sheet::calibrationMultiplier = 2.0f;
    // At a multiplier of 2 the ends (3, 2) and (1, 2) become (6, -4) and (2, -4). The visible pass
    // swaps them to put the smaller x first. The single line in each result also shows that a
    // conversion replaces the earlier one.
    item.convertResults(edgesCompound({{gp_Pnt(3, 2, 5), gp_Pnt(1, 2, 5)}}),
                        edgesCompound({{gp_Pnt(3, 2, 5), gp_Pnt(1, 2, 5)}}), true);
    EXPECT_EQ(item.getLines(), QVector<QLineF>{QLineF(2, -4, 6, -4)});
    EXPECT_EQ(item.getHiddenLines(), QVector<QLineF>{QLineF(6, -4, 2, -4)});
    // The back shape is passed but must be ignored, and the hidden lines left by the previous
    // conversion must be gone.
    item.convertResults(front, back, false);
    EXPECT_TRUE(item.getHiddenLines().isEmpty());
    EXPECT_TRUE(item.getHiddenPointsPtr()->isEmpty());
}

TEST_F(ProjectionItem, softwarePathDrawsTheOutlineOfABox)
{
    Sheet::calibrationMultiplier = 3.7792895f;
    setAcceleration(0);
    std::atomic<int> made{0};
    // The factory counts its calls, so the test can show that the software path does not ask for a
    // hardware projector at all.
    ShapeProjector::setFactory([&made](int) -> ShapeProjector* {
        ++made;
        return nullptr;
    });
    auto composition = ProjectedComposition::make();
    composition->attach(box(0, 0, 0, 10, 20, 30));

    LogRecords log;
    // The constructor itself runs the projection, so the log recorder has to exist before this
    // line.
    ModelviewProjectionGraphicsItem item(composition, true, 0.0f, false);
    EXPECT_EQ(made.load(), 0);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("===== PROJECTION - START ======")), 1);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Wspomaganie przetowe rzutowania wylaczone")), 1);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Projection end -- TIME[s]: ")), 1);

    const double k = Sheet::calibrationMultiplier;
    // The view runs along z, so the depth of 30 vanishes and the 10 x 20 face remains, scaled by k
    // and with y turned downward.
    const QPointF corners[4] = {QPointF(0, 0), QPointF(10 * k, 0), QPointF(10 * k, -20 * k), QPointF(0, -20 * k)};
    const QVector<QLineF> lines = item.getLines();
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(hasSegment(lines, corners[i], corners[(i + 1) % 4])) << i;
    for (const QLineF& l : lines)
        EXPECT_LE(l.p1().x(), l.p2().x());
    // Each corner is the end of two segments, and the point set merges the two into one.
    EXPECT_EQ(item.getPointsPtr()->size(), 4);
    // From behind the bottom outline is seen, mapped back onto the front view.
    EXPECT_TRUE(drawnWithin(item.getHiddenLines(), lines, 0.1));
    // Checking coverage in both directions shows that the two drawings match, however their
    // segments are split or ordered.
    EXPECT_TRUE(drawnWithin(lines, item.getHiddenLines(), 0.1));
}

TEST_F(ProjectionItem, seeThroughModelsKeptSeparateHideNothing)
{
    Sheet::calibrationMultiplier = 1.0f;
    setAcceleration(0);
    auto composition = ProjectedComposition::make();
    // The box spans 10 to 40 in x and y and ends at z = 10. The pane starts at z = 30 and spans 0
    // to 50, so it covers the box completely when seen from the front.
    composition->attach(box(10, 10, 0, 30, 30, 10));
    composition->attach(box(0, 0, 30, 50, 50, 1), true); // a glass pane in front

    const ModelviewProjectionGraphicsItem separate(composition, false, 0.0f, true);
    const QVector<QLineF> boxOutline{QLineF(10, -10, 40, -10), QLineF(40, -10, 40, -40), QLineF(10, -40, 40, -40),
                                     QLineF(10, -10, 10, -40)};
    const QVector<QLineF> paneOutline{QLineF(0, 0, 50, 0), QLineF(50, 0, 50, -50), QLineF(0, -50, 50, -50),
                                      QLineF(0, 0, 0, -50)};
    EXPECT_TRUE(drawnWithin(boxOutline, separate.getLines(), 0.1));
    EXPECT_TRUE(drawnWithin(paneOutline, separate.getLines(), 0.1));

    // Without separation the pane is an ordinary solid and hides the box.
    const ModelviewProjectionGraphicsItem opaque(composition, false, 0.0f, false);
    EXPECT_TRUE(drawnWithin(paneOutline, opaque.getLines(), 0.1));
    EXPECT_FALSE(drawnWithin(boxOutline, opaque.getLines(), 0.1));
}

TEST_F(ProjectionItem, occlusionKindWithoutAModernContextFallsBackToSoftware)
{
    // The offscreen platform offers OpenGL 2 at best: the occlusion kind is not valid there.
    Sheet::calibrationMultiplier = 1.0f;
    auto composition = ProjectedComposition::make();
    composition->attach(box(0, 0, 0, 10, 20, 30));
    setAcceleration(0);
    const ModelviewProjectionGraphicsItem software(composition, false, 0.0f, false);
    setAcceleration(1);
    const ModelviewProjectionGraphicsItem fallback(composition, false, 0.0f, false);
    // The lines are compared exactly, order included, because the fallback must run the very same
    // software projection.
    EXPECT_EQ(fallback.getLines(), software.getLines());
    // The count rules out that the two results agree merely by both being empty.
    EXPECT_EQ(fallback.getLines().size(), 4);
}

TEST_F(ProjectionItem, compositionWithoutModelsGivesAnEmptyItem)
{
    setAcceleration(1);
    auto composition = ProjectedComposition::make();
    LogRecords log;
    const ModelviewProjectionGraphicsItem item(composition, true, 0.0f, false);
    EXPECT_TRUE(item.isEmpty());
    // The start and end messages appear once even though there is nothing to project.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("===== PROJECTION - START ======")), 1);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Projection end -- TIME[s]: ")), 1);
    EXPECT_EQ(log.count(EMessage::DEBUG, QStringLiteral("Wspomaganie sprzetowe")), 0);
    // A null composition is accepted as well and gives an empty item.
    const ModelviewProjectionGraphicsItem none(nullptr, false, 0.0f, false);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(ProjectionItem, awkwardShapesGiveADrawingAndNoCrash)
{
    setAcceleration(0);
    // An empty model (void box), an untriangulated box, a cone with its degenerate apex edge.
    BRep_Builder builder;
    TopoDS_Compound nothing;
    builder.MakeCompound(nothing);
    auto composition = ProjectedComposition::make();
    composition->attach(nothing);
    composition->attach(BRepPrimAPI_MakeBox(gp_Pnt(100, 0, 0), 10, 10, 10).Shape());
    composition->attach(meshed(BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 5, 0, 10).Shape()));
    const ModelviewProjectionGraphicsItem item(composition, true, 0.0f, true);
    EXPECT_FALSE(item.isEmpty()); // the cone's base circle, at least

    // With nothing but the void model in the composition, no other shape can hide how its missing
    // extent is handled.
    auto empty = ProjectedComposition::make();
    empty->attach(nothing);
    const ModelviewProjectionGraphicsItem voidItem(empty, true, 0.0f, false);
    EXPECT_TRUE(voidItem.isEmpty());
}

TEST_F(ProjectionItem, manyTinyFacesGiveADrawing)
{
    setAcceleration(0);
    auto composition = ProjectedComposition::make();
    Sheet::calibrationMultiplier = 1.0f;
    composition->attach(tinyFaces(2000, 0.5));
    const ModelviewProjectionGraphicsItem item(composition, false, 0.0f, false);
    EXPECT_FALSE(item.isEmpty());
}

TEST_F(ProjectionItem, kernelFailureInHiddenLineRemovalIsHandled)
{
    setAcceleration(0);
    // A face whose triangulation names a node it does not have: the kernel's removal fails.
    const TopoDS_Shape damaged = box(0, 0, 0, 10, 20, 30);
    TopExp_Explorer faces(damaged, TopAbs_FACE);
    TopLoc_Location location;
    // The handle refers to the triangulation held by the face, not to a copy, so the change below
    // damages the mesh of the shape itself.
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), location);
    ASSERT_FALSE(triangulation.IsNull());
    triangulation->SetTriangle(1, Poly_Triangle(1, 2, 100000000));
    auto composition = ProjectedComposition::make();
    composition->attach(damaged);

    LogRecords log;
    const ModelviewProjectionGraphicsItem item(composition, true, 0.0f, false);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("!!!HANDLE: ")), 1);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Opencascade exception while creating modelview projection: ")),
              1);
    // The end message has to be logged on the failure path too, and the item is left empty, with
    // no partial drawing.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Projection end -- TIME[s]: ")), 1);
    EXPECT_TRUE(item.isEmpty());
    EXPECT_TRUE(item.getHiddenLines().isEmpty());
}

// A composition holding a model on whose shape bounded kernel work overran (its hole cut here) is drawn
// without that model, which the item names, and with the rest; the hardware path, whose projector reads
// the meshes of every shape, is not taken for it.
TEST_F(ProjectionItem, aModelWhoseKernelWorkOverranIsLeftOutNamedAndTheRestDrawn)
{
    Sheet::calibrationMultiplier = 1.0f;
    setAcceleration(1);
    std::atomic<int> made{0};
    ShapeProjector::setFactory([&made](int) -> ShapeProjector* {
        ++made;
        return nullptr;
    });
    auto cabinet = ProjectedComposition::make();
    cabinet->setCompositionName(QStringLiteral("cabinet"));
    cabinet->attach(box(0, 0, 0, 10, 20, 30));
    auto fan = ProjectedComposition::make();
    fan->setCompositionName(QStringLiteral("fan"));
    // The returned model is kept so that its hole can be cut later, once its composition has
    // become a child of the cabinet.
    const std::shared_ptr<Model> damaged = fan->attach(box(100, 0, 0, 10, 10, 10));
    cabinet->attachChild(fan);

    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = release->get_future().share();
    // The stalled work waits on the promise and so cannot finish before the test releases it. The
    // lambda holds its own copy of the shared future, so the waiting does not depend on the test's
    // local variables.
    KernelDeadline::stallForTest(KernelDeadline::HOLE_CUT, 200, [released] { released.wait(); });
    EXPECT_FALSE(damaged->updateHoleShape(cylinder(105, 5, -5, 2, 20)));
    // The stall is lifted before the projection, which must meet the consequences of the overrun
    // and not be held up itself.
    KernelDeadline::stallForTest(KernelDeadline::HOLE_CUT, 0, nullptr);
    ASSERT_EQ(KernelDeadline::overrunThreads(), 1);

    const ModelviewProjectionGraphicsItem item(cabinet, true, 0.0f, false);
    EXPECT_EQ(made.load(), 0) << "no hardware projector";
    // Leaving out a model is not a failure of the projection: it is reported through getLeftOut,
    // under the name of the composition that holds the model.
    EXPECT_TRUE(item.getFailure().isEmpty()) << item.getFailure().toStdString();
    EXPECT_EQ(item.getLeftOut(),
              QStringList{
                  QStringLiteral("\"fan\" is left out: the kernel did not finish earlier work on its shapes in time")});
    const QVector<QLineF> lines = item.getLines();
    ASSERT_EQ(lines.size(), 4) << "the cabinet's outline";
    // The fan's box starts at x = 100 and the cabinet ends at x = 10, so a line beyond 10 could
    // come from the fan alone.
    for (const QLineF& l : lines)
        EXPECT_LE(std::max(l.p1().x(), l.p2().x()), 10.0 + 1e-6);
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1) << "no thread more";

    // The promise is released after the projection, so the overrun lasts throughout it. Waiting
    // for the count to reach zero keeps the leftover thread from reaching into the next test.
    release->set_value();
    EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
}
