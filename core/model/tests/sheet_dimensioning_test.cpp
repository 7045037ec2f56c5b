// The sheet's dimension pass at the end of a projection update, the update of one projection's
// dimensions, the paths of technical descriptions and the dimension element the sheet view shows.

#include "core/model/models/model.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/refreshtestsupport.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/userinfo.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>

#include <QGraphicsScene>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace sheettest;
using projecttest::composition;
using projecttest::OpenProject;
using projecttest::withChildren;

namespace {

// Compared for equality with the first argument of the sigShowMessageWarn signal, so any change to
// the sheet's wording has to be repeated here.
const QString warningText = QStringLiteral("Some of dimensions are incorrect. Incorrect dimensions will be removed");
// Counted among the INFO records, and only where the log can be read at all.
const QString logText = QStringLiteral("Nie mozna zaktualizowac niektorych wymiarow. Bledne wymiary zostana usuniete");

/// Tables a test gives a composition instead of exploring its shapes.
struct Tables
{
    // Keyed by primitive number, the same number that a dimension's primitive carries as its
    // index.
    QHash<int, CompositionPoint> points;
    // Maps the number of a duplicated vertex to the number whose point is stored. With 9 -> 2, a
    // lookup of 9 ends at points[2].
    QHash<int, int> aliases;
    QHash<int, CompositionArc> arcs;
    QHash<int, CompositionEdge> edges;
};

/// A sheet whose primitive tables come from the test (or from the shapes when none are given), and
/// which counts how often a composition's tables are computed.
class CountingSheet : public Sheet
{
public:
    // Opens a protected method, so that tests can update one dimension and read the failed
    // components it returns without running a whole pass.
    explicit CountingSheet(Project* project) : Sheet(project, 0) {}
    using Sheet::updateDimension;
    // Appends to the inherited list and does nothing else. The order of the add calls is therefore
    // the starting order of the components, which the tests on the list's content rely on.
    void add(const SheetComponentPtr& component) { components.append(component); }

    // Keyed by the address of the composition, so the test has to keep that composition alive for
    // as long as its entry is used.
    QHash<const Composition*, Tables> given;
    // Holds an entry only for compositions whose tables were asked for, so an empty hash proves
    // that no lookup took place.
    QHash<const Composition*, int> computed;

protected:
    // Replaces the exploration of shapes for compositions listed in given and leaves it to Sheet
    // for the others. Both ways are counted, so computed also works for tests on real shapes.
    void computePrimitiveTables(const PrimitiveSource& source, QHash<int, CompositionPoint>* points,
                                QHash<int, int>* aliases, QHash<int, CompositionArc>* arcs,
                                QHash<int, CompositionEdge>* edges) override
    {
        // The operator inserts a zero for an owner seen for the first time, so the first call
        // leaves 1.
        ++computed[source.owner.get()];
        const auto found = given.constFind(source.owner.get());
        // A missing entry and an empty one differ: an entry with empty tables means a composition
        // without primitives and does not fall back to its shapes.
        if (found == given.constEnd()) {
            Sheet::computePrimitiveTables(source, points, aliases, arcs, edges);
            return;
        }
        *points = found->points;
        *aliases = found->aliases;
        *arcs = found->arcs;
        *edges = found->edges;
    }
};

// Builds a numbered point bound to its owner by path only. The path is taken at the time of the
// call, so a test that wants a lost composition makes the point first and removes the composition
// afterwards.
std::shared_ptr<CompositionPoint> pointOf(const CompositionPtr& owner, int number, const gp_Pnt& at)
{
    auto point = std::make_shared<CompositionPoint>(at);
    point->setIndex(number);
    // Without an owner the path stays as constructed, which gives a primitive bound to no
    // composition.
    if (owner)
        point->setPath(owner->buildInternalPath());
    return point;
}

// Makes an arc from a full circle lying parallel to the XY plane, since its axis points along Z.
// The caller still has to set the number and the path before a lookup can match it.
CompositionArc arcAt(const gp_Pnt& centre, double radius)
{
    const gp_Circ circle(gp_Ax2(centre, gp_Dir(0, 0, 1)), radius);
    // The edge maker is a temporary, but the adaptor keeps its own handle to the edge, so the
    // curve is still usable on the next line.
    const BRepAdaptor_Curve curve(BRepBuilderAPI_MakeEdge(circle).Edge());
    return CompositionArc(curve);
}

/// A user composition holding one meshed box model.
CompositionPtr boxComposition(const QString& name, double x, double dx)
{
    auto c = composition(name);
    auto model = std::make_shared<Model>();
    model->setTopoShape(projectiontest::box(x, 0, 0, dx, 30, 20));
    c->addModel(model);
    return c;
}

// Each test puts compositions in the project and dimensions on the sheet, changes or removes the
// compositions, then runs an update and looks at what the sheet kept. Most go through refresh for
// the whole pass, while others call updateDimension or updateDimensionsByProjection directly to
// see one step. The sheet starts with a single component, the front projection, which is given no
// compositions.
class SheetDimensioning : public Calibrated
{
protected:
    void SetUp() override
    {
        Calibrated::SetUp();
        compositiontest::silenceKernel();
        // This setting lives outside the fixture, so TearDown puts it back to 1; otherwise the
        // value would carry over into tests that run later.
        refreshtest::setAcceleration(0);
        projection->init();
        // The tests attach signal spies to the instance, so it has to exist before their bodies
        // start.
        UserInfo::initInstance(nullptr);
        projection->addToScene(&scene);
        sheet.setScene(&scene);
        // Makes the projection the first component, which is why the expected lists begin with it.
        sheet.add(projection);
    }
    void TearDown() override
    {
        // The sheet is closed while the scene, the project and the projection still exist, and
        // before the base class takes down its own state.
        sheet.close();
        refreshtest::setAcceleration(1);
        Calibrated::TearDown();
    }

    /// A drawn projection of the compositions, on the sheet.
    std::shared_ptr<ModelviewProjection> shown(ModelviewProjection::ProjectionType type, QList<CompositionPtr> list)
    {
        // Unlike the fixture's own projection, this one receives compositions. They are set before
        // the graphic item is created, so the item is made for a projection that already has
        // content.
        auto made =
            std::make_shared<ModelviewProjection>(project.get(), type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        made->init();
        made->set(project.get(), list);
        made->createGraphicItem();
        sheet.add(made);
        return made;
    }

    /// A distance between two points of the composition (by its path) on the projection.
    std::shared_ptr<DimensionSheet2> newDimension(const std::shared_ptr<ModelviewProjection>& on,
                                                  const CompositionPath& path, DimensionSheet2::DimensionType type)
    {
        // Both targets carry the same path and an identity transformation. Whatever owner
        // transformation they show after an update was therefore put there by that update.
        auto first = std::make_shared<DimensionGraphicsItem>(gp_Pnt(0, 0, 0), path, gp_Trsf(), on, Qt::black);
        auto second = std::make_shared<DimensionGraphicsItem>(gp_Pnt(10, 0, 0), path, gp_Trsf(), on, Qt::black);
        auto dimension = std::make_shared<DimensionSheet2>(first, second, QPointF(0, -20), QFont(), Qt::black, false,
                                                           type, DimensionSheet2::Distance);
        sheet.add(dimension);
        return dimension;
    }

    /// An old dimension on the front projection measuring the primitives (the second may be null).
    std::shared_ptr<DimensionSheet> oldDimension(const std::shared_ptr<CompositionGeomPrimitive>& first,
                                                 const std::shared_ptr<CompositionGeomPrimitive>& second)
    {
        // Nothing here computes the measured points or puts the dimension on a scene, so a test
        // that finds either afterwards sees the work of the update.
        auto dimension = std::make_shared<DimensionSheet>();
        dimension->setModelviewProjection(projection);
        dimension->setFirstPrimitive(first);
        dimension->setSecondPrimitive(second);
        sheet.add(dimension);
        return dimension;
    }

    /// Runs a whole update: prepare takes the dimensions off the scene, finish runs the pass.
    void refresh()
    {
        // The refresh is requested first, because the preparation is expected to answer true
        // before the finishing step may run.
        sheet.refreshModlviewsLater();
        // A fatal assertion leaves only this helper: the finishing step is skipped and the failure
        // is recorded, but the calling test goes on with its own checks.
        ASSERT_TRUE(sheet.prepareToUpdateModelviewProjections(false));
        sheet.finishUpdatingModelviewProjections();
    }

    // The order of these members matters. The sheet is constructed from the project pointer, so
    // the project must come before it, and destruction in reverse order removes the sheet before
    // the project and the scene it uses.
    QGraphicsScene scene;
    std::shared_ptr<OpenProject> project = OpenProject::make();
    CountingSheet sheet{project.get()};
    std::shared_ptr<ModelviewProjection> projection = std::make_shared<ModelviewProjection>();
};

TEST_F(SheetDimensioning, failingDimensionsGoTogetherWithOneWarning)
{
    auto box = composition("box");
    auto gone = composition("gone");
    project->addComposition(box, false);
    project->addComposition(gone, false);
    // The box knows number 1 and nothing else, which makes number 7 below a failed lookup.
    sheet.given[box.get()].points.insert(1, *pointOf(box, 1, gp_Pnt(0, 0, 0)));

    // The spy and the log both start before the first refresh, so the counts of one checked later
    // cover the two passes together.
    QSignalSpy warnings(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn);
    LogRecords log;
    refresh();
    EXPECT_EQ(warnings.count(), 0) << "a pass without failing dimensions warns of nothing";

    // The three dimensions fail for different reasons: a composition no longer in the project, a
    // single point with nothing to measure to, and a number missing from the tables.
    auto ofGone = oldDimension(pointOf(gone, 1, gp_Pnt(0, 0, 0)), pointOf(gone, 2, gp_Pnt(3, 0, 0)));
    auto pointAlone = oldDimension(pointOf(box, 1, gp_Pnt(0, 0, 0)), nullptr);
    auto unknownNumber = oldDimension(pointOf(box, 1, gp_Pnt(0, 0, 0)), pointOf(box, 7, gp_Pnt(0, 3, 0)));
    // Removed only now, since the points above needed the composition to build their paths.
    project->removeComposition(gone, false);
    // With length checks off, a changed distance cannot be the cause of a failure, which leaves
    // the three reasons above.
    sheet.setCheckDimensionLengths(false);
    refresh();

    ASSERT_EQ(warnings.count(), 1) << "one warning however many fail";
    EXPECT_EQ(warnings.first().at(0).toString(), warningText);
    EXPECT_EQ(warnings.first().at(1).toString(), QString());
    EXPECT_EQ(warnings.first().at(2).toString(), QString());
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::INFO, logText), 1);
    }
    // Comparing the whole list also shows that the projection survives when the dimensions around
    // it are removed.
    EXPECT_EQ(*sheet.getComponents(), (QList<SheetComponentPtr>{projection})) << "all three removed";
    for (const auto& dimension : {ofGone, pointAlone, unknownNumber})
        EXPECT_EQ(dimension->getScene(), nullptr);
}

TEST_F(SheetDimensioning, anOldDimensionWithoutCompositionGoesBackUnchanged)
{
    // Neither point has an owner, so there is no path to look up. Such a dimension counts as
    // neither failed nor updated.
    auto loose = oldDimension(pointOf(nullptr, 1, gp_Pnt(0, 0, 0)), pointOf(nullptr, 2, gp_Pnt(4, 0, 0)));
    QSignalSpy warnings(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn);
    refresh();
    EXPECT_EQ(warnings.count(), 0);
    EXPECT_TRUE(sheet.containsSheetComponent(loose));
    EXPECT_EQ(loose->getScene(), &scene) << "put back on the scene";
    EXPECT_TRUE(sheet.computed.isEmpty()) << "no tables for a dimension bound to nothing";
}

TEST_F(SheetDimensioning, aPairThatChangedLengthFailsWhileLengthsAreChecked)
{
    auto box = composition("box");
    project->addComposition(box, false);
    // A reference into the hash stays valid only until another entry is inserted, so the tables
    // are filled before the hash is touched again.
    Tables& tables = sheet.given[box.get()];
    tables.points.insert(1, *pointOf(box, 1, gp_Pnt(0, 0, 0)));
    // Point 2 now lies at 1.5, while the dimensions below remember it at 3. The measured length
    // thus drops from 3 to 1.5.
    tables.points.insert(2, *pointOf(box, 2, gp_Pnt(1.5, 0, 0)));

    // The same mismatch is run in both modes: with the check on it is a failure, with the check
    // off the dimension takes the new positions.
    for (const bool check : {true, false}) {
        auto dimension = oldDimension(pointOf(box, 1, gp_Pnt(0, 0, 0)), pointOf(box, 2, gp_Pnt(3, 0, 0)));
        sheet.setCheckDimensionLengths(check);
        // Fresh tables for each round, so nothing looked up in the first mode is reused in the
        // second.
        Sheet::PrimitiveTables pass;
        std::shared_ptr<Composition> first = box;
        std::shared_ptr<Composition> second = box;
        // The update receives clones, and the dimension's own primitives change only on success.
        // That is why a failed one still reports X = 3.
        std::shared_ptr<CompositionGeomPrimitive> firstCopy = dimension->getFirstPrimitiveClone();
        std::shared_ptr<CompositionGeomPrimitive> secondCopy = dimension->getSecondPrimitiveClone();
        const QList<SheetComponentPtr> failed =
            sheet.updateDimension(dimension, first, second, firstCopy, secondCopy, pass);
        if (check) {
            EXPECT_EQ(failed, (QList<SheetComponentPtr>{dimension})) << "3 before, 1.5 now";
            EXPECT_DOUBLE_EQ(dimension->getSecondPrimitive()->getMainPoint().X(), 3.0) << "primitives unchanged";
        } else {
            EXPECT_TRUE(failed.isEmpty());
            EXPECT_DOUBLE_EQ(dimension->getSecondPrimitive()->getMainPoint().X(), 1.5) << "re-bound";
            EXPECT_EQ(dimension->getScene(), &scene);
        }
        // Taken off again so that each round, and the steps after the loop, start without an
        // earlier dimension.
        sheet.removeComponent(dimension);
    }

    // A sheet without project cannot look anything up: its dimensions stay as they are.
    auto kept = oldDimension(pointOf(box, 1, gp_Pnt(0, 0, 0)), pointOf(box, 2, gp_Pnt(3, 0, 0)));
    // The check is on deliberately: if the update could still reach the box, 3 against 1.5 would
    // remove this dimension.
    sheet.setCheckDimensionLengths(true);
    sheet.setParentProject(nullptr);
    refresh();
    EXPECT_TRUE(sheet.containsSheetComponent(kept));
    EXPECT_EQ(kept->getScene(), &scene);
    EXPECT_DOUBLE_EQ(kept->getSecondPrimitive()->getMainPoint().X(), 3.0);
    sheet.removeComponent(kept);
    // The project has to be back before the last step, which expects a real lookup.
    sheet.setParentProject(project.get());

    // The first update after loading checks lengths; later ones do not.
    auto dimension = oldDimension(pointOf(box, 1, gp_Pnt(0, 0, 0)), pointOf(box, 2, gp_Pnt(3, 0, 0)));
    sheet.setCheckDimensionLengths(true);
    // This pass compares 3 with 1.5, removes the dimension and then switches the check off itself,
    // as the last expectation shows.
    refresh();
    EXPECT_FALSE(sheet.containsSheetComponent(dimension));
    EXPECT_FALSE(sheet.isCheckDimensionLengths());
}

// One unnumbered primitive is enough to skip the lookup for the whole pair, even though the other
// one has a number.
TEST_F(SheetDimensioning, primitivesWithoutNumbersAreReboundWithoutLookingThemUp)
{
    auto box = composition("box");
    project->addComposition(box, false);
    // The box has no entry in given and no point 4, so looking up the second primitive would raise
    // the counter.
    auto dimension = oldDimension(pointOf(box, -1, gp_Pnt(0, 0, 0)), pointOf(box, 4, gp_Pnt(3, 0, 0)));
    Sheet::PrimitiveTables pass;
    std::shared_ptr<Composition> first = box;
    std::shared_ptr<Composition> second = box;
    std::shared_ptr<CompositionGeomPrimitive> firstCopy = dimension->getFirstPrimitiveClone();
    std::shared_ptr<CompositionGeomPrimitive> secondCopy = dimension->getSecondPrimitiveClone();
    EXPECT_TRUE(sheet.updateDimension(dimension, first, second, firstCopy, secondCopy, pass).isEmpty());
    EXPECT_TRUE(sheet.computed.isEmpty()) << "no tables for unnumbered primitives";
    // The dimension is still rebuilt, from the positions its primitives already had.
    EXPECT_TRUE(dimension->getSecondPoint3d().IsEqual(gp_Pnt(3, 0, 0), 1e-6));
}

TEST_F(SheetDimensioning, oneArcIsRebuiltFromItsCentreAndTheOrigin)
{
    auto drum = composition("drum");
    project->addComposition(drum, false);
    // The arc keeps number 4 and radius 8 while its centre moves from (1, 2, 0) to (10, 20, 0), so
    // the centre alone tells the old arc from the new one.
    CompositionArc now = arcAt(gp_Pnt(10, 20, 0), 8.0);
    now.setIndex(4);
    now.setPath(drum->buildInternalPath());
    sheet.given[drum.get()].arcs.insert(4, now);
    auto before = std::make_shared<CompositionArc>(arcAt(gp_Pnt(1, 2, 0), 8.0));
    before->setIndex(4);
    before->setPath(drum->buildInternalPath());
    auto onArc = oldDimension(before, nullptr);
    Sheet::PrimitiveTables pass;
    std::shared_ptr<Composition> first = drum;
    // A dimension on one primitive passes null for both the second composition and the second
    // clone. For an arc that is valid, unlike for a single point.
    std::shared_ptr<Composition> none;
    std::shared_ptr<CompositionGeomPrimitive> copy = onArc->getFirstPrimitiveClone();
    std::shared_ptr<CompositionGeomPrimitive> noCopy;
    EXPECT_TRUE(sheet.updateDimension(onArc, first, none, copy, noCopy, pass).isEmpty());
    EXPECT_TRUE(onArc->getFirstPoint3d().IsEqual(gp_Pnt(10, 20, 0), 1e-6));
    // With no second primitive the second point falls to the origin, not to a point on the circle.
    EXPECT_TRUE(onArc->getSecondPoint3d().IsEqual(gp_Pnt(0, 0, 0), 1e-6));
    EXPECT_TRUE(onArc->getFirstPrimitive()->getMainPoint().IsEqual(gp_Pnt(10, 20, 0), 1e-6));
    EXPECT_EQ(onArc->getSecondPrimitive(), nullptr);
}

TEST_F(SheetDimensioning, aPointNowDuplicatedTakesTheFirstVertexAndKeepsItsNumber)
{
    auto box = composition("box");
    project->addComposition(box, false);
    Tables& tables = sheet.given[box.get()];
    // Only numbers 0 and 2 have points. Number 9 is reachable through the alias alone, so the test
    // fails if aliases are ignored.
    tables.points.insert(0, *pointOf(box, 0, gp_Pnt(0, 0, 0)));
    tables.points.insert(2, *pointOf(box, 2, gp_Pnt(5, 0, 0)));
    tables.aliases.insert(9, 2);
    // The second point is remembered at 4.5 while vertex 2 lies at 5, which makes a re-bound point
    // distinguishable from an untouched one.
    auto dimension = oldDimension(pointOf(box, 0, gp_Pnt(0, 0, 0)), pointOf(box, 9, gp_Pnt(4.5, 0, 0)));
    Sheet::PrimitiveTables pass;
    std::shared_ptr<Composition> first = box;
    std::shared_ptr<Composition> second = box;
    std::shared_ptr<CompositionGeomPrimitive> firstCopy = dimension->getFirstPrimitiveClone();
    std::shared_ptr<CompositionGeomPrimitive> secondCopy = dimension->getSecondPrimitiveClone();
    EXPECT_TRUE(sheet.updateDimension(dimension, first, second, firstCopy, secondCopy, pass).isEmpty());
    // Position comes from vertex 2, but the index is not rewritten to 2.
    EXPECT_EQ(dimension->getSecondPrimitive()->getIndex(), 9) << "keeps its own number";
    EXPECT_TRUE(dimension->getSecondPrimitive()->getMainPoint().IsEqual(gp_Pnt(5, 0, 0), 1e-6));
    EXPECT_TRUE(dimension->getSecondPoint3d().IsEqual(gp_Pnt(5, 0, 0), 1e-6)) << "rebuilt on the new place";
}

/// Old dimensions on real primitives of one box: two on a pair of vertices, one on an edge, with a
/// plain component behind them.
class RealBox : public SheetDimensioning
{
protected:
    // The base set-up has to run first, because the box is added to its project and the dimensions
    // to its sheet. No entry is put in given, so the sheet explores the real shape.
    void SetUp() override
    {
        SheetDimensioning::SetUp();
        box = compositiontest::ShapedComposition::withBox(gp_Pnt(0, 0, 0), 30, 20, 10);
        project->addComposition(box, false);
        // Real tables, explored from the box's shape.
        QHash<int, CompositionPoint> points;
        QHash<int, int> aliases;
        QHash<int, CompositionArc> arcs;
        QHash<int, CompositionEdge> edges;
        // Called on the box itself and not through the sheet, so this exploration does not count
        // and the tests can expect exactly one computation per pass.
        box->calculateCompositionPointsAndArcs(&points, &aliases, &arcs, &edges);
        // These assertions protect the at(1) and begin() accesses below. A fatal failure in SetUp
        // also keeps the test body from running.
        ASSERT_GE(points.size(), 2);
        ASSERT_FALSE(edges.isEmpty());
        // The keys of a QHash come in no fixed order, so a and b may be any two vertices. The
        // tests rely only on their numbers being different.
        const QList<int> numbers = points.keys();
        const CompositionPoint a = points.value(numbers.at(0));
        const CompositionPoint b = points.value(numbers.at(1));
        const auto copyOf = [&](const CompositionPoint& p) { return pointOf(box, p.getIndex(), p.getPoint()); };
        // The first two measure the same vertices in opposite directions. The third has an edge
        // and no second primitive, which is enough for a dimension.
        dimensions = {oldDimension(copyOf(a), copyOf(b)), oldDimension(copyOf(b), copyOf(a)),
                      oldDimension(std::make_shared<CompositionEdge>(edges.begin().value()), nullptr)};
        // Added last, so the list starts as projection, three dimensions, text. Any dimension
        // replaced at the end then shows up behind the text.
        sheet.add(text);
    }

    std::shared_ptr<compositiontest::ShapedComposition> box;
    QList<std::shared_ptr<DimensionSheet>> dimensions;
    std::shared_ptr<RectComponent> text = std::make_shared<RectComponent>();
};

TEST_F(RealBox, dimensionsOfOneCompositionShareItsTables)
{
    QSignalSpy warnings(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn);
    refresh();
    EXPECT_EQ(warnings.count(), 0) << "every dimension is re-attached";
    // Three dimensions with five primitives between them lead to a single computation.
    EXPECT_EQ(sheet.computed.value(box.get()), 1) << "once per composition per pass";
    // The projection, the text and three dimensions: none is lost and none is doubled by the
    // replacement.
    EXPECT_EQ(sheet.getComponents()->size(), 5);
}

TEST_F(RealBox, reattachedOldDimensionsBecomeNewOnesAtTheEnd)
{
    refresh();
    const QList<SheetComponentPtr>& now = *sheet.getComponents();
    ASSERT_EQ(now.size(), 5);
    EXPECT_EQ(now.at(0), projection);
    EXPECT_EQ(now.at(1), text);
    // Positions 2 to 4 hold the replacements, because removing the old dimensions moved the text
    // up from position 4 to 1.
    for (int i = 2; i < 5; ++i) {
        EXPECT_TRUE(now.at(i)->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE)) << i;
        EXPECT_EQ(now.at(i)->getScene(), &scene) << i;
    }
    for (const auto& dimension : dimensions)
        EXPECT_FALSE(sheet.containsSheetComponent(dimension));
}

TEST_F(SheetDimensioning, aNewDimensionFollowsItsCompositionOrGoesWhenNothingIsShown)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 40);
    auto gone = boxComposition(QStringLiteral("gone"), 60, 20);
    project->addComposition(box, false);
    project->addComposition(gone, false);
    auto drawn = shown(ModelviewProjection::PT_FRONT, {box});
    // The two lost dimensions below differ only in whether their projection shows something, so an
    // empty drawing here would make the comparison meaningless.
    ASSERT_FALSE(drawn->isEmpty());
    auto followed = newDimension(drawn, box->buildInternalPath(), DimensionSheet2::Auto2D);
    auto lostOnDrawn = newDimension(drawn, gone->buildInternalPath(), DimensionSheet2::Auto2D);
    auto lostOnEmpty = newDimension(projection, gone->buildInternalPath(), DimensionSheet2::Auto2D);
    // The dimensions already hold the path of this composition, so from here on that path leads
    // nowhere.
    project->removeComposition(gone, false);
    gp_Trsf moved;
    moved.SetTranslation(gp_Vec(5, 7, 0));
    // The targets started with an identity transformation, so following the box must give them
    // exactly the translation (5, 7, 0).
    box->setPlacement(Placement(moved));

    QSignalSpy warnings(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn);
    refresh();
    // Only the dimension on the empty projection fails. The one on the drawn projection is kept
    // without adding a warning.
    EXPECT_EQ(warnings.count(), 1);
    EXPECT_FALSE(sheet.containsSheetComponent(lostOnEmpty)) << "its projection shows nothing";
    EXPECT_TRUE(sheet.containsSheetComponent(lostOnDrawn)) << "its projection still shows compositions";
    ASSERT_TRUE(sheet.containsSheetComponent(followed));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(
            followed->getDimensionItems()[i]->getOwnerTransformation().TranslationPart().IsEqual(gp_XYZ(5, 7, 0), 1e-9))
            << "target " << i;
    EXPECT_EQ(followed->getScene(), &scene);
    EXPECT_EQ(lostOnDrawn->getScene(), &scene);
}

// A front view keeps a 2D type and turns a 3D or true distance type into Auto2D. An isometric view
// ends at Auto3D from either kind, so Z3D loses its axis there while Y2D keeps its own on the
// front.
TEST_F(SheetDimensioning, oneProjectionsDimensionsFitTheirTypeToItsView)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 40);
    auto gone = boxComposition(QStringLiteral("gone"), 60, 20);
    project->addComposition(box, false);
    project->addComposition(gone, false);
    auto front = shown(ModelviewProjection::PT_FRONT, {box});
    auto iso = shown(ModelviewProjection::PT_ISOMETRIC, {box});
    struct Case
    {
        std::shared_ptr<ModelviewProjection> on;
        DimensionSheet2::DimensionType before;
        DimensionSheet2::DimensionType after;
        const char* name;
    };
    const Case cases[] = {
        {front, DimensionSheet2::X3D, DimensionSheet2::Auto2D, "a 3D type on a front view"},
        {front, DimensionSheet2::EuclidAuto, DimensionSheet2::Auto2D, "the true distance on a front view"},
        {front, DimensionSheet2::Y2D, DimensionSheet2::Y2D, "a 2D type on a front view"},
        {iso, DimensionSheet2::Auto2D, DimensionSheet2::Auto3D, "a 2D type on an isometric view"},
        {iso, DimensionSheet2::Z3D, DimensionSheet2::Auto3D, "a 3D type on an isometric view"},
    };
    // Filled in the order of cases, since the loops below pair the two lists by index.
    QList<std::shared_ptr<DimensionSheet2>> made;
    for (const Case& c : cases)
        made.append(newDimension(c.on, box->buildInternalPath(), c.before));
    auto lost = newDimension(front, gone->buildInternalPath(), DimensionSheet2::X3D);
    project->removeComposition(gone, false);

    sheet.updateDimensionsByProjection(front);
    for (int i = 0; i < made.size(); ++i) {
        const Case& c = cases[i];
        // After the front update alone, dimensions on the isometric view must still have their old
        // type.
        const auto expected = c.on == front ? c.after : c.before;
        EXPECT_EQ(made.at(i)->getDimensionType(), expected) << c.name << " (front updated)";
    }
    EXPECT_EQ(lost->getDimensionType(), DimensionSheet2::X3D) << "a dimension whose composition is gone is left";
    // The second update must finish the isometric rows and leave the front rows as the first one
    // set them.
    sheet.updateDimensionsByProjection(iso);
    for (int i = 0; i < made.size(); ++i)
        EXPECT_EQ(made.at(i)->getDimensionType(), cases[i].after) << cases[i].name;
}

// --- technical descriptions ---

std::shared_ptr<Parameter> label(const QString& key, const QString& text)
{
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, key, text);
}

TEST_F(SheetDimensioning, descriptionItemsGainThePathsOfIdenticalCompositionsOnce)
{
    // The number, the CUID and the label k = v are shared by the twins. One composition differs in
    // nothing but the label's value, w, which is enough to exclude it.
    auto device = composition("device", 5);
    device->addParameter(label(QStringLiteral("k"), QStringLiteral("v")));
    const auto same = [&](const char* name, const char* value) {
        auto c = composition(name, 5);
        c->setCUID(device->getCUID());
        c->addParameter(label(QStringLiteral("k"), QString::fromLatin1(value)));
        return c;
    };
    auto twin = same("twin", "v");
    auto other = same("other value", "w");
    // This twin sits one level down, so it is found only if the search also goes into child
    // compositions.
    auto holder = withChildren(composition("holder"), {same("inner twin", "v")});
    auto gone = composition("gone", 6);
    for (const auto& c : {device, twin, other, holder, gone})
        project->addComposition(c, false);

    auto description = std::make_shared<TechnicalDescriptionSheet>();
    auto item = std::make_shared<DescriptionItem>();
    item->paths = {device->buildInternalPath()};
    auto lost = std::make_shared<DescriptionItem>();
    lost->paths = {gone->buildInternalPath()};
    auto empty = std::make_shared<DescriptionItem>();
    // The three items cover a path with twins, a path whose composition is removed below, and no
    // path at all.
    description->getItems()->append({item, lost, empty});
    EXPECT_FALSE(sheet.containsTechnicalDescription());
    sheet.add(description);
    EXPECT_TRUE(sheet.containsTechnicalDescription());
    project->removeComposition(gone, false);

    // Run twice because after the first call the item lists all three identical compositions, and
    // each of them could lead to the others again.
    sheet.updateTechnicalDescriptionPaths(project);
    sheet.updateTechnicalDescriptionPaths(project);
    QStringList found;
    // Paths are turned back into names through the project, which also proves that every added
    // path can be resolved.
    for (const CompositionPath& path : item->paths)
        found.append(project->getCompositionByCompositionPath(path)->getCompositionName());
    EXPECT_EQ(found, (QStringList{"device", "twin", "inner twin"})) << "no path twice, no other value";
    EXPECT_EQ(lost->paths.size(), 1) << "an item whose composition is gone stays";
    EXPECT_TRUE(empty->paths.isEmpty());
}

// --- the element shown ---

class Elem : public DimensionGraphicsElem
{
public:
    std::shared_ptr<DimensionGraphicsElem> clone() override { return std::make_shared<Elem>(*this); }
    // Equality is identity here, so two separate elements are never taken for the same one.
    bool isEqual(std::shared_ptr<DimensionGraphicsElem>& other) const override { return other.get() == this; }
    QRectF boundingRect() const override { return QRectF(0, 0, 1, 1); }
    // Nothing is drawn, as the test reads only the visibility flag.
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

TEST_F(SheetDimensioning, oneDimensionElementIsShownAtATime)
{
    Elem a;
    Elem b;
    sheet.unsetVisibleDimElem();
    EXPECT_EQ(sheet.getVisibleDimElem(), nullptr) << "nothing shown: nothing happens";
    sheet.setVisibleDimElem(&a);
    EXPECT_TRUE(a.isVisible());
    // Set without an unset in between, so hiding the previous element is left to the sheet.
    sheet.setVisibleDimElem(&b);
    EXPECT_FALSE(a.isVisible()) << "the second hides the first";
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(sheet.getVisibleDimElem(), &b);
    // The sheet is left without a pointer to the local elements, which are destroyed before
    // TearDown closes it.
    sheet.unsetVisibleDimElem();
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(sheet.getVisibleDimElem(), nullptr);
}

} // namespace
