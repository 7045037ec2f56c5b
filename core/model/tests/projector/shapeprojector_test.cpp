// The OpenGL projectors on the X display: visible faces of both kinds, the void box, see-through
// models and the agreement of the accelerated pipeline with the software one.

#include "core/model/geometry/bitmapshapeprojector.h"
#include "core/model/geometry/initopenglext.h"
#include "core/model/geometry/occlusionqueriesshapeprojector.h"
#include "core/model/geometry/shapeprojector.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projector/projectiontestsupport.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace projectiontest;

namespace {

// Without an X display the toolkit could not start on xcb: fall back to offscreen, where the tests
// skip for want of a context. Runs before main creates the application.
const bool platformChosen = [] {
    // getenv gives null for an unset variable, and an empty DISPLAY is just as useless, so both
    // count as having no display. The last argument of setenv lets the fallback replace a
    // QT_QPA_PLATFORM that is already set.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The value carries nothing; initialising the constant is what makes the lambda run during
    // static initialisation.
    return true;
}();

// Identity here is the TShape pointer, which ignores location and orientation, so a face still
// matches after a projector has placed it elsewhere. Two placements of one TShape collapse into
// one entry. The pointers own nothing and are good only while some shape holds the TShape.
std::set<const TopoDS_TShape*> subShapesOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    std::set<const TopoDS_TShape*> found;
    // Indices of this map run from 1 to Extent() inclusive.
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    for (int i = 1; i <= map.Extent(); ++i)
        found.insert(map(i).TShape().get());
    return found;
}

std::set<const TopoDS_TShape*> facesOf(const TopoDS_Shape& shape)
{
    return subShapesOf(shape, TopAbs_FACE);
}

// Counts entries of the visible list, not distinct faces: a face reported twice counts twice, so
// an expected 1 also rules out duplicates.
int countFound(const ShapeProjector& projector, const std::set<const TopoDS_TShape*>& faces)
{
    int n = 0;
    for (const TopoDS_Face& face : projector.getVisibleFaces().first)
        if (faces.count(face.TShape().get()))
            ++n;
    return n;
}

/// The face of a box that lies flat at its greatest height (its top, seen from +Z).
const TopoDS_TShape* topFace(const TopoDS_Shape& boxShape)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(boxShape, TopAbs_FACE, map);
    const TopoDS_TShape* top = nullptr;
    // Starts below any real height, so the first flat face is always taken; with no flat face the
    // result stays null.
    double best = -1e300;
    for (int i = 1; i <= map.Extent(); ++i) {
        Bnd_Box b;
        BRepBndLib::Add(map(i), b);
        double x0, y0, z0, x1, y1, z1;
        b.Get(x0, y0, z0, x1, y1, z1);
        // The bounding box is widened by the shape's tolerance, so a horizontal face has a tiny
        // height rather than zero. For a box from z 0 to 10 the sides span 10 and are dropped, the
        // bottom gives about 0 and the top about 10, which wins.
        if (z1 - z0 < 1e-3 && z1 > best) {
            best = z1;
            top = map(i).TShape().get();
        }
    }
    return top;
}

// The test parameter is the projector kind handed to ShapeProjector::create and, in the pipeline
// tests, to setAcceleration.
class Projectors : public ProjectorFixture<::testing::TestWithParam<int>>
{
protected:
    // EXPECT_TRUE records a failure without leaving the test, so each caller checks isValid()
    // again and returns before using the projector.
    std::unique_ptr<ShapeProjector> make() const
    {
        std::unique_ptr<ShapeProjector> projector(ShapeProjector::create(GetParam()));
        EXPECT_TRUE(projector->isValid()) << "kind " << GetParam();
        return projector;
    }
};

// Supplies the suffix of the test's name; any kind other than 1 is named bitmap.
std::string kindName(const ::testing::TestParamInfo<int>& info)
{
    return info.param == 1 ? "occlusion" : "bitmap";
}

} // namespace

TEST_P(Projectors, findsTheFrontFacesOnlyAndNeverAnUntriangulatedFace)
{
    auto projector = make();
    if (!projector->isValid())
        return;
    const TopoDS_Shape front = box(0, 0, 0, 100, 100, 10);
    // Spans x and y 20 to 40 at z -50 to -40, wholly under the front box, which covers 0 to 100.
    const TopoDS_Shape behind = box(20, 20, -50, 20, 20, 10);
    // Stands beside the front box, at x 120 to 140, so nothing covers it: only the lack of a
    // triangulation can keep it out of the result.
    const TopoDS_Shape bare = BRepPrimAPI_MakeBox(gp_Pnt(120, 0, 20), 20, 20, 20).Shape(); // no triangulation
    auto composition = ProjectedComposition::make();
    composition->attach(front);
    composition->attach(behind);
    composition->attach(bare);
    projector->setComposition(composition);
    ASSERT_TRUE(projector->perform(false));
    EXPECT_FALSE(projector->isEmpty());

    const auto found = projector->getVisibleFaces().first;
    // Reduced to distinct TShapes so that the size can be compared with facesOf(visible), which
    // counts the same way.
    const auto foundFaces = [&found] {
        std::set<const TopoDS_TShape*> s;
        for (const TopoDS_Face& f : found)
            s.insert(f.TShape().get());
        return s;
    }();
    EXPECT_EQ(foundFaces.count(topFace(front)), 1u);
    EXPECT_EQ(countFound(*projector, facesOf(behind)), 0);
    EXPECT_EQ(countFound(*projector, facesOf(bare)), 0);

    // The visible shape holds the faces, placed.
    const TopoDS_Shape visible = projector->buildVisibleShape();
    ASSERT_FALSE(visible.IsNull());
    EXPECT_EQ(facesOf(visible).size(), foundFaces.size());

    projector->clean();
    EXPECT_TRUE(projector->isEmpty());
    EXPECT_TRUE(projector->getVisibleFaces().first.isEmpty());
    EXPECT_TRUE(projector->buildVisibleShape().IsNull());
}

TEST_P(Projectors, visibleFacesOfOneShapeShareTheirEdgesInTheVisibleShape)
{
    auto projector = make();
    if (!projector->isValid())
        return;
    const TopoDS_Shape block = box(0, 0, 0, 40, 30, 20);
    auto composition = ProjectedComposition::make();
    composition->attach(block);
    projector->setComposition(composition);
    gp_Trsf corner;
    // The tilt about a horizontal diagonal turns two sides towards the viewer along with one flat
    // face. Three faces meeting at a corner use 12 edges, of which 9 are distinct.
    corner.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, -1, 0)), 0.7);
    ASSERT_TRUE(projector->perform(corner, false));
    std::set<const TopoDS_TShape*> edgesOfFaces;
    for (const TopoDS_Face& face : projector->getVisibleFaces().first)
        for (const TopoDS_TShape* edge : subShapesOf(face, TopAbs_EDGE))
            edgesOfFaces.insert(edge);
    // A single face would share no edge with another and the comparison below would prove nothing.
    ASSERT_GE(projector->getVisibleFaces().first.size(), 2) << "a corner of the block is seen";
    // Faces placed by one location share their edges: the kernel's polygonal algorithm then treats
    // them as one body, with the edges between them drawn once.
    TopTools_IndexedMapOfShape edges;
    // This map tells edges apart by TShape and location, while edgesOfFaces goes by TShape alone.
    // An edge copied, or placed by two different locations, would therefore make the map larger
    // than the set.
    TopExp::MapShapes(projector->buildVisibleShape(), TopAbs_EDGE, edges);
    EXPECT_EQ(size_t(edges.Extent()), edgesOfFaces.size());
}

TEST_P(Projectors, voidBoundingBoxFailsThePass)
{
    auto projector = make();
    if (!projector->isValid())
        return;
    BRep_Builder builder;
    TopoDS_Compound nothing;
    builder.MakeCompound(nothing);
    auto composition = ProjectedComposition::make();
    composition->attach(nothing);
    projector->setComposition(composition);
    // Created before the pass so that the message perform() logs is among its records.
    LogRecords log;
    EXPECT_FALSE(projector->perform(false));
    EXPECT_EQ(log.count(EMessage::INFO,
                        QStringLiteral("Cannot set scene for QGLPixelBuffer. Bounding box is void. Returning false")),
              1);
    EXPECT_TRUE(projector->getVisibleFaces().first.isEmpty());
    // Left uninitialised, so the check relies on getMinimalBox writing all six values even after a
    // failed pass.
    float x0, y0, z0, x1, y1, z1;
    projector->getMinimalBox(x0, y0, z0, x1, y1, z1);
    EXPECT_EQ(x0 + y0 + z0 + x1 + y1 + z1, 0.0f);
}

TEST_P(Projectors, seeThroughModelsKeptSeparateNeitherHideNorShow)
{
    auto projector = make();
    if (!projector->isValid())
        return;
    const TopoDS_Shape solid = box(10, 10, 0, 30, 30, 10);
    // Lies at z 30 to 31 over the whole solid, whose top is at z 10; taken as opaque it would hide
    // the solid completely.
    const TopoDS_Shape pane = box(0, 0, 30, 50, 50, 1);
    auto composition = ProjectedComposition::make();
    composition->attach(solid);
    composition->attach(pane, true);
    projector->setComposition(composition);
    ASSERT_TRUE(projector->perform(true));
    EXPECT_EQ(countFound(*projector, {topFace(solid)}), 1);
    EXPECT_EQ(countFound(*projector, facesOf(pane)), 0);
    // Every edge of the pane is in the visible shape.
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(projector->buildVisibleShape(), TopAbs_EDGE, edges);
    int paneEdges = 0;
    TopTools_IndexedMapOfShape own;
    TopExp::MapShapes(pane, TopAbs_EDGE, own);
    // TShapes are compared so that the placement of the visible shape does not matter. A box has
    // 12 edges, and a total of exactly 12 means none is missing or present under a second
    // placement.
    for (int i = 1; i <= edges.Extent(); ++i)
        for (int j = 1; j <= own.Extent(); ++j)
            if (edges(i).TShape() == own(j).TShape())
                ++paneEdges;
    EXPECT_EQ(paneEdges, 12);

    // A second projector filled from the first, without separation, treats the pane as opaque.
    std::unique_ptr<ShapeProjector> second(ShapeProjector::create(GetParam()));
    second->initializeFromOther(*projector);
    ASSERT_TRUE(second->perform(false));
    EXPECT_EQ(countFound(*second, {topFace(pane)}), 1);
    EXPECT_EQ(countFound(*second, facesOf(solid)), 0);
    second.reset();
    projector.reset();

    // Through the pipeline: the pane's edges all appear and hide none of the box's.
    Sheet::calibrationMultiplier = 1.0f;
    setAcceleration(GetParam());
    const ModelviewProjectionGraphicsItem item(composition, false, 0.0f, true);
    // The sheet's y axis is opposite to the model's: the box's corner at (10, 10) is drawn at (10,
    // -10).
    const QVector<QLineF> boxOutline{QLineF(10, -10, 40, -10), QLineF(40, -10, 40, -40), QLineF(10, -40, 40, -40),
                                     QLineF(10, -10, 10, -40)};
    const QVector<QLineF> paneOutline{QLineF(0, 0, 50, 0), QLineF(50, 0, 50, -50), QLineF(0, -50, 50, -50),
                                      QLineF(0, 0, 0, -50)};
    // Checked in one direction only, because the drawing holds both outlines and each is just a
    // part of it.
    EXPECT_TRUE(drawnWithin(boxOutline, item.getLines(), 0.1));
    EXPECT_TRUE(drawnWithin(paneOutline, item.getLines(), 0.1));
}

TEST_P(Projectors, acceleratedPipelineDrawsWhatTheSoftwareOneDraws)
{
    // With a factor of 1 the drawing keeps the model's units, so the tolerance of 0.1 below is in
    // those units too.
    Sheet::calibrationMultiplier = 1.0f;
    // Stacked boxes in placed children, a box hidden below them, and a model holding a located box.
    auto stacked = ProjectedComposition::make();
    auto lower = ProjectedComposition::make();
    lower->attach(box(0, 0, 0, 40, 30, 10));
    lower->attach(box(5, 5, -20, 10, 10, 10));
    stacked->attachChild(lower);
    auto upper = ProjectedComposition::make();
    upper->attach(box(0, 0, 0, 20, 15, 10));
    stacked->attachChild(upper);
    // Lifts the upper box from z 0..10 to 10..20, so that it rests on the lower one.
    upper->translate(gp_Vec(10, 5, 10), false);

    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp::DZ()), M_PI / 6);
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(30, 0, 5));
    BRep_Builder builder;
    TopoDS_Compound imported;
    builder.MakeCompound(imported);
    // The product applies the turn first and the shift second: the corner (10, 0, 0) turns to
    // about (8.66, 5, 0) and ends at (38.66, 5, 5).
    builder.Add(imported, box(0, 0, 0, 10, 10, 10).Moved(TopLoc_Location(shift * turn)));
    builder.Add(imported, box(0, 0, 0, 60, 40, 2));
    auto located = ProjectedComposition::make();
    located->attach(imported);

    for (const ProjectedPtr& composition : {stacked, located}) {
        // The setting is global and the projection runs in the item's constructor, so it has to be
        // set ahead of each item.
        setAcceleration(0);
        const ModelviewProjectionGraphicsItem software(composition, true, 0.0f, false);
        setAcceleration(GetParam());
        LogRecords log;
        const ModelviewProjectionGraphicsItem accelerated(composition, true, 0.0f, false);
        // Shows that the accelerated path really ran; otherwise the software result could be
        // compared with itself. The log is opened after the software item, so it covers the
        // accelerated one alone.
        EXPECT_EQ(log.count(EMessage::DEBUG, QStringLiteral("Wspomaganie sprzetowe rzutowania wlaczone")), 1);
        // An empty drawing would lie within any other and the comparisons would pass without
        // meaning.
        ASSERT_FALSE(software.getLines().isEmpty());
        // Containment is tested both ways, since one direction alone would miss extra lines in the
        // other drawing.
        EXPECT_TRUE(drawnWithin(software.getLines(), accelerated.getLines(), 0.1));
        EXPECT_TRUE(drawnWithin(accelerated.getLines(), software.getLines(), 0.1));
        EXPECT_TRUE(drawnWithin(software.getHiddenLines(), accelerated.getHiddenLines(), 0.1));
        EXPECT_TRUE(drawnWithin(accelerated.getHiddenLines(), software.getHiddenLines(), 0.1));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Projectors, ::testing::Values(1, 2), kindName);

TEST(OpenglExtensions, occlusionQueryEntryPointsResolveWithACurrentContext)
{
    // The flag is shared by the whole process, so the expectation below needs that nothing has
    // resolved the entry points earlier.
    initOpenglExt(); // no current context: nothing changes
    EXPECT_FALSE(OGLEXT_occlusionQueryInitialized);
    QOpenGLContext context;
    if (!context.create())
        GTEST_SKIP() << "No OpenGL context can be made on this display";
    // Gives the context something to be made current on without opening a window.
    QOffscreenSurface surface;
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));
    initOpenglExt();
    EXPECT_TRUE(OGLEXT_occlusionQueryInitialized);
    EXPECT_NE(glBeginQueryARBPtr, nullptr);
    EXPECT_NE(glGetQueryObjectuivARBPtr, nullptr);
    context.doneCurrent();
}

TEST(ProjectionRobustness, hundredThousandTinyFacesGiveADrawing)
{
    silenceKernel();
    // Serves only to find out whether a context can be had; it is released before the pipeline is
    // run.
    std::unique_ptr<ShapeProjector> projector(ShapeProjector::create(2));
    if (!projector->isValid())
        GTEST_SKIP() << "No OpenGL context can be made on this display";
    projector.reset();
    // Faces far below a pixel: the bitmap tells only some apart, removal gets those.
    SheetModes modes;
    Sheet::calibrationMultiplier = 1.0f;
    auto composition = ProjectedComposition::make();
    composition->attach(tinyFaces(100000, 0.00025));
    setAcceleration(2);
    LogRecords log;
    const ModelviewProjectionGraphicsItem item(composition, false, 0.0f, false);
    // The item is already projected here, so changing the global setting no longer affects it, and
    // kind 2 is not left on for later tests.
    setAcceleration(1);
    // One end message means that the projection ran through to its end; an empty drawing alone
    // would not show that.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Projection end -- TIME[s]: ")), 1);
    // Every edge is shorter than the points' equality: the drawing is empty.
    EXPECT_TRUE(item.isEmpty());
}
