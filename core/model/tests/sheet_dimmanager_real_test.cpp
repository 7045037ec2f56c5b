// Dimensioning on real solids of a real project drawn by the real hidden-line item in software mode:
// boxes, a cylinder and a plate with holes; the manager of the projection offers what the drawing
// shows, and dimensions of both generations follow a resized projection.

#include "core/model/models/model.h"
#include "core/model/projects/compositionpoint.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/sheettestsupport.h"

#include <QGraphicsScene>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using projecttest::OpenProject;

constexpr double K = sheettest::CALIBRATED;

CompositionPtr solidComposition(const QString& name, const TopoDS_Shape& shape)
{
    auto c = projecttest::composition(name);
    auto model = std::make_shared<Model>();
    model->setTopoShape(projectiontest::meshed(shape));
    c->addModel(model);
    return c;
}

/// A plate 100 x 60 x 5 with two through holes of radius 8 at (25, 30) and (75, 30).
TopoDS_Shape plateWithHoles()
{
    TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 100, 60, 5).Shape();
    for (double x : {25.0, 75.0})
        plate = BRepAlgoAPI_Cut(plate, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, 30, -1), gp::DZ()), 8.0, 7.0).Shape())
                    .Shape();
    return plate;
}

bool near(QPointF a, QPointF b, double tolerance)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance;
}

class RealDimensioning : public sheettest::Calibrated
{
protected:
    void SetUp() override
    {
        sheettest::Calibrated::SetUp();
        projectiontest::silenceKernel();
        projectiontest::setAcceleration(0);
        savedRadius = ProjectionDimManager::pickRadius;
        ProjectionDimManager::pickRadius = 10.0f;
        project = OpenProject::make();
    }
    void TearDown() override
    {
        ProjectionDimManager::pickRadius = savedRadius;
        projectiontest::setAcceleration(1);
        sheettest::Calibrated::TearDown();
    }

    std::shared_ptr<ModelviewProjection> shown(QList<CompositionPtr> compositions,
                                               ModelviewProjection::ProjectionType type = ModelviewProjection::PT_FRONT)
    {
        for (const auto& c : compositions)
            project->addComposition(c, false);
        auto projection =
            std::make_shared<ModelviewProjection>(nullptr, type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        projection->init();
        projection->set(project.get(), compositions);
        projection->createGraphicItem();
        return projection;
    }

    /// The scene position of a model point of the projection.
    static QPointF scenePoint(ModelviewProjection& projection, const gp_Pnt& p) { return projection.mapFrom3D(p); }

    std::shared_ptr<OpenProject> project;
    float savedRadius = 10.0f;
};

} // namespace

TEST_F(RealDimensioning, frontViewOfABoxOffersItsCornersAndFrontEdges)
{
    auto projection = shown({solidComposition(QStringLiteral("box"), BRepPrimAPI_MakeBox(100, 50, 20).Shape())});
    ASSERT_FALSE(projection->isEmpty());
    auto manager = projection->getDimensionManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getModelviewProjection(), projection);
    ASSERT_EQ(manager->getPoints().size(), 1);
    manager->initialize();
    EXPECT_TRUE(manager->isInitialized());

    // Four corners, each from the front face (the greater depth, z 20).
    const QList<QPointF> points = manager->getDimPoints();
    ASSERT_EQ(points.size(), 4);
    for (const QPointF& expected :
         {QPointF(0, 0), QPointF(100 * K, 0), QPointF(0, -50 * K), QPointF(100 * K, -50 * K)}) {
        bool found = false;
        for (const QPointF& p : points)
            found = found || near(p, expected, 1e-3);
        EXPECT_TRUE(found) << expected.x() << " " << expected.y();
    }
    for (const auto& source : manager->getDimPointSources())
        EXPECT_NEAR(manager->getPoints().at(source.first).at(source.second).Z(), 20.0, 1e-6);
    // The four edges along the view are seen end-on: the front and back outlines remain.
    const QList<QLineF> lines = manager->getDimLines();
    EXPECT_EQ(lines.size(), 8);
    for (const QLineF& line : lines)
        EXPECT_GT(line.length(), 49 * K);
    EXPECT_TRUE(manager->getDimArcs().isEmpty());

    // Picking at the top-right corner gives its point target on the front face.
    const auto picked = manager->pickPoints(scenePoint(*projection, gp_Pnt(100, 50, 20)) + QPointF(1, 1));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_TRUE(picked.at(0)->getCoords3d().at(0).IsEqual(gp_Pnt(100, 50, 20), 1e-4));
    EXPECT_EQ(picked.at(0)->getColor(), QColor(0, 0, 0));
    // On the middle of the top edge: that edge, front and back.
    const auto edges = manager->pickLines(scenePoint(*projection, gp_Pnt(50, 50, 20)));
    ASSERT_EQ(edges.size(), 2);
    for (const auto& edge : edges) {
        const QList<gp_Pnt> ends = edge->getCoords3d();
        EXPECT_NEAR(ends.at(0).Y(), 50.0, 1e-4);
        EXPECT_NEAR(ends.at(1).Y(), 50.0, 1e-4);
        EXPECT_NEAR(std::abs(ends.at(0).X() - ends.at(1).X()), 100.0, 1e-4);
    }
    // Away from the drawing nothing.
    EXPECT_TRUE(manager->pickPoints(scenePoint(*projection, gp_Pnt(50, 25, 20))).isEmpty());
}

TEST_F(RealDimensioning, twoPlacedBoxesKeepTheirOwnTransformations)
{
    auto left = solidComposition(QStringLiteral("left"), BRepPrimAPI_MakeBox(40, 40, 10).Shape());
    auto right = solidComposition(QStringLiteral("right"), BRepPrimAPI_MakeBox(40, 40, 10).Shape());
    Placement moved = right->getPlacement();
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(60, 0, 0));
    moved = Placement(shift);
    right->setPlacement(moved);
    auto projection = shown({left, right});
    auto manager = projection->getDimensionManager();
    manager->initializePoints();
    ASSERT_EQ(manager->getPaths().size(), 2);
    // Both share one primitive list; the transformation tells them apart.
    EXPECT_EQ(manager->getDimPoints().size(), 8);
    const auto picked = manager->pickPoints(scenePoint(*projection, gp_Pnt(100, 40, 10)));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_TRUE(picked.at(0)->getCoords3d().at(0).IsEqual(gp_Pnt(40, 40, 10), 1e-4));
    EXPECT_TRUE(picked.at(0)->getTransformedCoords3d().at(0).IsEqual(gp_Pnt(100, 40, 10), 1e-3));
    EXPECT_EQ(picked.at(0)->getPath(), right->buildInternalPath());
}

TEST_F(RealDimensioning, cylinderAndPlateHolesAreOfferedAsArcs)
{
    auto cylinder = solidComposition(QStringLiteral("cylinder"),
                                     BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(200, 0, 0), gp::DZ()), 10.0, 30.0).Shape());
    auto plate = solidComposition(QStringLiteral("plate"), plateWithHoles());
    auto projection = shown({cylinder, plate});
    auto manager = projection->getDimensionManager();
    manager->initializeArcs();
    EXPECT_FALSE(manager->isPointsInitialized());
    EXPECT_FALSE(manager->getDimArcs().isEmpty());

    struct Case
    {
        const char* name;
        gp_Pnt onCircle;
        double radius;
        gp_Pnt centre;
    };
    for (const Case& c : {Case{"cylinder", gp_Pnt(210, 0, 30), 10.0, gp_Pnt(200, 0, 30)},
                          Case{"left hole", gp_Pnt(25, 38, 5), 8.0, gp_Pnt(25, 30, 5)},
                          Case{"right hole", gp_Pnt(67, 30, 5), 8.0, gp_Pnt(75, 30, 5)}}) {
        const auto picked = manager->pickArcs(scenePoint(*projection, c.onCircle));
        ASSERT_FALSE(picked.isEmpty()) << c.name;
        bool found = false;
        for (const auto& arc : picked) {
            EXPECT_EQ(arc->getType(), DimensionGraphicsItem::Arc) << c.name;
            if (std::abs(arc->getRadius() - c.radius) < 1e-3 && arc->getCenter3d().Distance(c.centre) < 1e-3)
                found = true;
        }
        EXPECT_TRUE(found) << c.name;
    }
    // The middle of a hole is no arc, and the plate's corner no arc either.
    EXPECT_TRUE(manager->pickArcs(scenePoint(*projection, gp_Pnt(25, 30, 5))).isEmpty());
    EXPECT_TRUE(manager->pickArcs(scenePoint(*projection, gp_Pnt(0, 0, 5))).isEmpty());

    // Points after arcs: hole centres stay among the vertices, the pruned lists still name the arcs.
    manager->initializePoints();
    const auto picked = manager->pickArcs(scenePoint(*projection, gp_Pnt(210, 0, 30)));
    ASSERT_FALSE(picked.isEmpty());
}

TEST_F(RealDimensioning, resizedProjectionMovesDimensionsOfBothGenerations)
{
    QGraphicsScene scene;
    auto box = solidComposition(QStringLiteral("box"), BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    auto projection = shown({box});
    projection->addToScene(&scene);

    auto manager = projection->getDimensionManager();
    manager->initializePoints();
    const auto first = manager->pickPoints(scenePoint(*projection, gp_Pnt(0, 50, 20)));
    const auto second = manager->pickPoints(scenePoint(*projection, gp_Pnt(100, 50, 20)));
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    const QPointF third = scenePoint(*projection, gp_Pnt(50, 70, 20));
    auto newer = std::make_shared<DimensionSheet2>(first.at(0), second.at(0), third, QFont(), Qt::black, false,
                                                   DimensionSheet2::X2D, DimensionSheet2::Distance);
    auto older = std::make_shared<DimensionSheet>();
    older->setModelviewProjection(projection);
    older->setDimensionType(DimensionSheet::X2D);
    older->updateDimension(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), third);
    projection->connectComponent(newer);
    projection->connectComponent(older);
    newer->addToScene(&scene);
    older->addToScene(&scene);
    EXPECT_EQ(older->getText(), QStringLiteral("100"));

    const QPointF o1 = projection->getOrigin();
    const double s1 = projection->getScale();
    const QPointF p1 = older->getFirstPoint();
    const QPointF t1 = older->getThirdPoint();
    const QRectF rect = projection->getGlobalBoundingRect();
    projection->resizeBoundingRect(rect.bottomRight(), rect.bottomRight() + QPointF(60, 30),
                                   SheetComponent::RP_BOTTOM_RIGHT, false);
    const QPointF o2 = projection->getOrigin();
    const double s2 = projection->getScale();
    ASSERT_GT(std::abs(s2 - s1), 1e-3);
    const double r = s2 / s1;
    EXPECT_TRUE(near(older->getFirstPoint(), (p1 - o1) * r + o2, 1e-3));
    EXPECT_TRUE(near(older->getThirdPoint(), (t1 - o1) * r + o2, 1e-3));
    // The old dimension still measures the same and reaches the moved corners.
    EXPECT_TRUE(near(older->getFirstPoint(), scenePoint(*projection, gp_Pnt(0, 50, 20)), 1e-2));
    EXPECT_TRUE(near(older->getSecondPoint(), scenePoint(*projection, gp_Pnt(100, 50, 20)), 1e-2));
    EXPECT_EQ(older->getText(), QStringLiteral("100"));
    EXPECT_TRUE(near(newer->getThirdPoint(), (t1 - o1) * r + o2, 1e-3));
    // The projection and its dimensions hold each other, as on a sheet, whose end would break the cycle.
    projection->clearConnectedComponents();
}

TEST_F(RealDimensioning, isometricViewOffersHiddenCornersButPicksOnlyDrawnOnes)
{
    auto projection = shown({solidComposition(QStringLiteral("box"), BRepPrimAPI_MakeBox(100, 50, 20).Shape())},
                            ModelviewProjection::PT_ISOMETRIC);
    auto manager = projection->getDimensionManager();
    manager->initialize();
    // Seven corners are seen; the one at the back is a hidden point of the drawing and still offered.
    EXPECT_EQ(manager->getDimPoints().size(), 8);
    const gp_Pnt back(0, 0, 0);
    QColor colour;
    int where = -2;
    gp_Trsf turn;
    turn.SetRotation(projection->getProjectionQuaternion());
    const gp_Pnt turned = back.Transformed(turn);
    ASSERT_TRUE(projection->hasPoint(QPointF(K * turned.X(), -K * turned.Y()), colour, false, &where));
    EXPECT_EQ(where, 0);
    // Picks look at what is drawn: the hidden corner is not offered while hidden lines are off.
    EXPECT_TRUE(manager->pickPoints(scenePoint(*projection, back)).isEmpty());
    projection->setDrawHiddenLines(true);
    const auto picked = manager->pickPoints(scenePoint(*projection, back));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0)->getColor(), QColor(255, 0, 0));
    projection->setDrawHiddenLines(false);
    const auto front = manager->pickPoints(scenePoint(*projection, gp_Pnt(100, 50, 20)));
    ASSERT_EQ(front.size(), 1);
    EXPECT_TRUE(front.at(0)->getCoords3d().at(0).IsEqual(gp_Pnt(100, 50, 20), 1e-4));
}
