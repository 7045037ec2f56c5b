// Hidden-line removal of placed parts: copies of one part share one projection of the kernel, parts
// hide one another where they overlap as the kernel's polygonal algorithm on the whole solid does,
// free edges are drawn whole, and the sheet projection of the projection benchmark's board agrees with
// the kernel in length and in what it hides.

#include "core/model/geometry/hiddenlineprojection.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/tests/projector/kernelreference.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "io/files/occ/kerneldeadline.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>
#include <gp_Quaternion.hxx>

#include <gtest/gtest.h>

#include "testsupport/testenv.h"

#include <future>
#include <memory>

// Inside the namespace of the fixtures: other test files of a unity batch bring helpers of the same
// names into the global namespace.
namespace projectiontest {
namespace {

/// The visible segments of the projection in the scene units of kernelLines with k = 1.
QVector<QLineF> asLines(const HiddenLineProjection& projection)
{
    QVector<QLineF> lines;
    for (const HiddenLineProjection::Segment& s : projection.getSegments())
        lines.append(QLineF(s.x1, -s.y1, s.x2, -s.y2));
    return lines;
}

TopoDS_Shape compoundOf(const QList<QPair<TopoDS_Shape, gp_Trsf>>& placed)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const auto& p : placed)
        builder.Add(compound, p.first.Moved(TopLoc_Location(p.second)));
    return compound;
}

gp_Trsf moved(double x, double y, double z)
{
    gp_Trsf t;
    t.SetTranslation(gp_Vec(x, y, z));
    return t;
}

gp_Trsf turned(const gp_Vec& axis, double angle)
{
    gp_Trsf t;
    gp_Quaternion q;
    q.SetVectorAndAngle(axis.Normalized(), angle);
    t.SetRotation(q);
    return t;
}

class HiddenLineProjectionTest : public ::testing::Test
{
protected:
    void SetUp() override { silenceKernel(); }

    /// The parts' drawing against the kernel's on the whole placed solid, both ways, seen after view.
    static void expectKernelDrawing(const QList<QPair<TopoDS_Shape, gp_Trsf>>& parts, const gp_Trsf& view)
    {
        HiddenLineProjection projection;
        for (const auto& part : parts)
            projection.addPart({part.first}, part.second);
        projection.compute(view);
        const QVector<QLineF> ours = asLines(projection);
        const TopoDS_Shape whole = compoundOf(parts);
        const QVector<QLineF> visible = kernelLines(whole, view, 1.0);
        const QVector<QLineF> hidden = kernelLines(whole, view, 1.0, KernelAll, false);
        EXPECT_GE(coveredShare(visible, ours, 0.2, 0.05), 0.98);
        EXPECT_GE(coveredShare(ours, visible, 0.2, 0.05), 0.98);
        EXPECT_LE(longestHiddenRun(ours, visible, hidden, 0.2, 0.05), 0.5);
    }
};

/// The board of the projection benchmark at 50 copies of the device, turned to the view.
ProjectedPtr benchBoard(ModelviewProjection::ProjectionType type, const TopoDS_Shape& device)
{
    auto board = deviceGrid(50, device);
    board->rotate(ModelviewProjection::makeRotationQuaternion(type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0)), gp_Pnt(0, 0, 0));
    board->updateTransformations(false);
    return board;
}

} // namespace

TEST_F(HiddenLineProjectionTest, copiesOfOnePartInOneOrientationShareOneProjection)
{
    const TopoDS_Shape part = cylinder(0, 0, 0, 5, 20);
    const gp_Trsf turn = turned(gp_Vec(1, 0, 0), 0.7);
    HiddenLineProjection one;
    one.addPart({part}, turn);
    one.compute(gp_Trsf());
    HiddenLineProjection many;
    for (int i = 0; i < 12; ++i)
        many.addPart({part}, moved(30.0 * i, 0, 0) * turn);
    many.addPart({part}, moved(0, 100, 0) * turned(gp_Vec(0, 1, 0), 0.3)); // another turn: a projection of its own
    many.compute(gp_Trsf());

    EXPECT_EQ(one.getProjectionCount(), 1);
    EXPECT_EQ(many.getProjectionCount(), 2);
    const QVector<QLineF> single = asLines(one);
    const QVector<QLineF> all = asLines(many);
    ASSERT_FALSE(single.isEmpty());
    // Every copy is the single drawing moved by its translation.
    for (int i = 0; i < 12; ++i) {
        QVector<QLineF> copy;
        for (const QLineF& line : single)
            copy.append(line.translated(30.0 * i, 0));
        EXPECT_GE(coveredShare(copy, all, 1e-6, 0.5), 0.999) << i;
    }
}

TEST_F(HiddenLineProjectionTest, partsHideOneAnotherAsTheKernelDoesOnTheWholeSolid)
{
    struct Case
    {
        const char* name;
        QList<QPair<TopoDS_Shape, gp_Trsf>> parts;
        gp_Trsf view;
    };
    const TopoDS_Shape plate = box(0, 0, 0, 100, 60, 5);
    const TopoDS_Shape block = box(0, 0, 0, 20, 20, 20);
    const TopoDS_Shape post = cylinder(0, 0, 0, 6, 30);
    const Case cases[] = {
        {"a block in front of a plate", {{plate, gp_Trsf()}, {block, moved(30, 20, 5)}}, gp_Trsf()},
        {"blocks and posts on a plate, turned",
         {{plate, gp_Trsf()},
          {block, moved(10, 10, 5)},
          {block, moved(40, 30, 5)},
          {post, moved(80, 40, 5)},
          {post, moved(60, 15, 5)}},
         turned(gp_Vec(1, -1, 0), 0.9)},
        {"a post through a block", {{block, moved(0, 0, 0)}, {post, moved(10, 10, -5)}}, turned(gp_Vec(1, 0, 0), 1.2)},
        {"blocks side by side, touching",
         {{block, gp_Trsf()}, {block, moved(20, 0, 0)}, {block, moved(0, 20, 0)}},
         turned(gp_Vec(1, 1, 0), 0.6)},
        {"seen from behind", {{plate, gp_Trsf()}, {block, moved(30, 20, 5)}}, turned(gp_Vec(0, 1, 0), M_PI)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectKernelDrawing(c.parts, c.view);
    }
}

TEST_F(HiddenLineProjectionTest, freeEdgesAreDrawnWholeAndHideNothing)
{
    const TopoDS_Shape block = box(0, 0, 0, 20, 20, 20);
    // A circle of radius 5 in front of the block and a segment behind it.
    const TopoDS_Edge circle = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(10, 10, 30), gp::DZ()), 5.0)).Edge();
    const TopoDS_Edge behind = BRepBuilderAPI_MakeEdge(gp_Pnt(-5, 10, -10), gp_Pnt(25, 10, -10)).Edge();
    HiddenLineProjection projection;
    projection.addPart({block}, gp_Trsf());
    projection.addFreeEdges(circle, gp_Trsf());
    projection.addFreeEdges(behind, gp_Trsf());
    projection.compute(gp_Trsf());

    const std::vector<HiddenLineProjection::Segment>& segments = projection.getSegments();
    ASSERT_GE(segments.size(), 4u + 2u);
    // The block's outline first, then the free edges in the order they came, curves in pieces that
    // stay within the deflection of the circle.
    double circleLength = 0.0;
    int pieces = 0;
    bool behindDrawn = false;
    for (const HiddenLineProjection::Segment& s : segments) {
        const double r1 = std::hypot(s.x1 - 10, s.y1 - 10);
        const double r2 = std::hypot(s.x2 - 10, s.y2 - 10);
        if (std::abs(r1 - 5) < 1e-6 && std::abs(r2 - 5) < 1e-6) {
            circleLength += std::hypot(s.x2 - s.x1, s.y2 - s.y1);
            ++pieces;
        }
        if (s.x1 == -5 && s.x2 == 25)
            behindDrawn = true;
    }
    EXPECT_GT(pieces, 8);
    EXPECT_NEAR(circleLength, 2 * M_PI * 5, 0.3); // the polygon within the deflection of 0.1
    EXPECT_TRUE(behindDrawn) << "a free edge is never hidden";
    // Nothing of the block's outline is hidden by the circle in front of it.
    const QVector<QLineF> ours = asLines(projection);
    EXPECT_GE(coveredShare(kernelLines(block, gp_Trsf(), 1.0), ours, 1e-6, 0.1), 0.999);
}

TEST_F(HiddenLineProjectionTest, nothingToProjectGivesNoSegments)
{
    HiddenLineProjection projection;
    EXPECT_TRUE(projection.isEmpty());
    projection.addPart({TopoDS_Shape()}, gp_Trsf());
    EXPECT_TRUE(projection.isEmpty());
    projection.compute(gp_Trsf());
    EXPECT_TRUE(projection.getSegments().empty());
    EXPECT_EQ(projection.getProjectionCount(), 0);
    // Faces without a triangulation draw nothing and hide nothing.
    projection.addPart({BRepPrimAPI_MakeBox(10, 10, 10).Shape()}, gp_Trsf());
    projection.compute(gp_Trsf());
    EXPECT_TRUE(projection.getSegments().empty());
}

// The board of the projection benchmark at 50 copies, in the software mode, against the kernel's
// polygonal algorithm run on the whole board as a user of the kernel would: total visible length
// within 1 %, and no visible line of ours longer than 0.5 mm at sheet scale where the kernel hides it.
// A part the kernel does not finish projecting (on a damaged stored shape it may loop) fails the
// computation at the bound, naming the part, and its thread is left to end on its own. Its shapes are
// damaged from then on: another view of them fails at once, leaving no thread behind, while other
// parts are projected whole.
TEST_F(HiddenLineProjectionTest, aPartTheKernelDoesNotFinishInTimeFailsTheComputationNamingIt)
{
    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = release->get_future().share();
    KernelDeadline::stallForTest(KernelDeadline::PROJECTION, 200, [released] { released.wait(); });
    const TopoDS_Shape damaged = box(0, 0, 0, 10, 10, 10);
    const auto failureOf = [&damaged](const gp_Trsf& view) {
        HiddenLineProjection projection;
        projection.addPart({damaged}, gp_Trsf(), QStringLiteral("enclosure"));
        try {
            projection.compute(view);
        } catch (const Standard_Failure& error) {
            EXPECT_TRUE(projection.getSegments().empty());
            return std::string(error.GetMessageString());
        }
        return std::string();
    };
    const std::string failure = failureOf(gp_Trsf());
    EXPECT_NE(failure.find("did not finish the projection of \"enclosure\" in time"), std::string::npos) << failure;
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1);
    KernelDeadline::stallForTest(KernelDeadline::PROJECTION, 0, nullptr);

    EXPECT_EQ(failureOf(turned(gp_Vec(0, 1, 0), 0.5)), failure) << "another view of the damaged shape";
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1) << "no thread more";
    HiddenLineProjection sound;
    sound.addPart({box(0, 0, 0, 10, 10, 10)}, gp_Trsf(), QStringLiteral("plate"));
    sound.compute(gp_Trsf());
    EXPECT_FALSE(sound.getSegments().empty()) << "the box's outline";

    release->set_value();
    EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
}

TEST_F(HiddenLineProjectionTest, benchBoardAgreesWithTheKernelInLengthAndInWhatItHides)
{
    const float calibration = Sheet::calibrationMultiplier;
    Sheet::calibrationMultiplier = 3.7792895f;
    const double k = Sheet::calibrationMultiplier;
    Settings::getInstance()->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                                      QVariant::fromValue(TypeInt(0, 0, 2, 1)));
    const TopoDS_Shape device = meshed(deviceShape());
    for (const auto type : {ModelviewProjection::PT_FRONT, ModelviewProjection::PT_ISOMETRIC}) {
        SCOPED_TRACE(int(type));
        const auto board = benchBoard(type, device);
        const ModelviewProjectionGraphicsItem item(board, false, 0.0f, false);
        const QVector<QLineF> ours = item.getLines();
        const TopoDS_Shape whole = board->makeCompoundShape(false, true, true);
        const QVector<QLineF> visible = kernelLines(whole, gp_Trsf(), k);
        const QVector<QLineF> hidden = kernelLines(whole, gp_Trsf(), k, KernelAll, false);
        ASSERT_FALSE(visible.isEmpty());
        EXPECT_NEAR(totalLength(ours) / totalLength(visible), 1.0, 0.01);
        EXPECT_LE(longestHiddenRun(ours, visible, hidden, 0.2 * k, 0.05 * k), 0.5 * k);
    }
    Settings::getInstance()->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                                      QVariant::fromValue(TypeInt(1, 0, 2, 1)));
    Sheet::calibrationMultiplier = calibration;
}

TEST_F(HiddenLineProjectionTest, benchBoardsEndPointsAreFoundAsAHashedSetFilledInTheConversionsOrderWould)
{
    const float calibration = Sheet::calibrationMultiplier;
    Sheet::calibrationMultiplier = 3.7792895f;
    const double k = Sheet::calibrationMultiplier;
    const TopoDS_Shape device = meshed(deviceShape());
    for (const auto type : {ModelviewProjection::PT_FRONT, ModelviewProjection::PT_ISOMETRIC}) {
        SCOPED_TRACE(int(type));
        const auto board = benchBoard(type, device);
        HiddenLineProjection projection;
        for (const auto& child : board->getCompositions(false))
            projection.addPart(child->getTopoShapes(false, false, false, true, true),
                               child->getPlacement().getTransformation());
        projection.compute(gp_Trsf());
        const std::vector<HiddenLineProjection::Segment>& segments = projection.getSegments();
        ASSERT_GT(segments.size(), 10000u);
        // The same segments stand in for the hidden ones: the hidden set is filled by its own rule.
        ModelviewProjectionGraphicsItem item(QRectF(), QRectF(), {}, {});
        item.convertResults(segments, segments, true);

        // The hashed sets, filled as the conversion fills its sets: the ends of each segment in turn,
        // a start equal to the end before it not again, visible segments of one point left out.
        QSet<ProjectionPoint> visible;
        QSet<ProjectionPoint> hidden;
        QVector<QPointF> probes;
        bool any = false;
        bool anyHidden = false;
        QPointF last;
        QPointF lastHidden;
        for (const HiddenLineProjection::Segment& s : segments) {
            const QPointF a(k * s.x1, -k * s.y1);
            const QPointF b(k * s.x2, -k * s.y2);
            probes << a << b << a + QPointF(0.06, -0.04) << b + QPointF(-0.09, 0.02);
            if (!anyHidden || a != lastHidden)
                hidden.insert(ProjectionPoint(a));
            hidden.insert(ProjectionPoint(b));
            lastHidden = b;
            anyHidden = true;
            if (ProjectionPoint(a) == ProjectionPoint(b))
                continue;
            if (!any || a != last)
                visible.insert(ProjectionPoint(a));
            visible.insert(ProjectionPoint(b));
            last = b;
            any = true;
        }
        EXPECT_EQ(item.getPointsPtr()->size(), visible.size());
        EXPECT_EQ(item.getHiddenPointsPtr()->size(), hidden.size());
        int differing = 0;
        for (const QPointF& p : qAsConst(probes)) {
            const ProjectionPoint probe(p);
            differing += item.getPointsPtr()->contains(probe) != visible.contains(probe);
            differing += item.getHiddenPointsPtr()->contains(probe) != hidden.contains(probe);
        }
        EXPECT_EQ(differing, 0);
    }
    Sheet::calibrationMultiplier = calibration;
}

} // namespace projectiontest
