#pragma once

// Real box and cylinder compositions in a real project, drawn by the hidden-line item in software
// mode, with a front view scaled and moved so that model millimetres land on round scene numbers:
// scene = (origin.x + X / 2, origin.y - Y / 2) for the front view.

#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/sheettestsupport.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <BRepAdaptor_Curve.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <memory>

namespace dimension2test {

using projectiontest::box;
using projectiontest::cylinder;
using projectiontest::ProjectedComposition;
using projectiontest::ProjectedPtr;

/// Scene units per model millimetre in the fixture's views.
constexpr double UNITS_PER_MM = 0.5;
/// Where the model origin lies on the scene in the fixture's views.
const QPointF ORIGIN(10.0, 100.0);

/// The circle of the first circular edge of the shape (the cylinder's bottom or top rim).
inline gp_Circ firstCircle(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
        BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
        if (curve.GetType() == GeomAbs_Circle)
            return curve.Circle();
    }
    return gp_Circ();
}

/// A project with a 100 x 50 x 20 box at the origin and a cylinder of radius 5 and height 10 standing
/// on (200, 0, 0), in software projection mode and with the calibrated scene units.
class ProjectedBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        projectiontest::silenceKernel();
        Sheet::calibrationMultiplier = sheettest::CALIBRATED;
        projectiontest::setAcceleration(0);
        project = projecttest::OpenProject::make();
        boxPart = ProjectedComposition::make();
        boxPart->setCompositionName(QStringLiteral("box"));
        boxPart->attach(box(0, 0, 0, 100, 50, 20));
        project->addComposition(boxPart, false);
        cylinderShape = cylinder(200, 0, 0, 5, 10);
        cylinderPart = ProjectedComposition::make();
        cylinderPart->setCompositionName(QStringLiteral("cylinder"));
        cylinderPart->attach(cylinderShape);
        project->addComposition(cylinderPart, false);
    }
    void TearDown() override { projectiontest::setAcceleration(1); }

    /// A drawn view of both parts, scaled to UNITS_PER_MM and moved so that the model origin lies on
    /// ORIGIN; on the scene when one is given.
    std::shared_ptr<ModelviewProjection> view(ModelviewProjection::ProjectionType type = ModelviewProjection::PT_FRONT,
                                              QGraphicsScene* onScene = nullptr)
    {
        auto projection =
            std::make_shared<ModelviewProjection>(project.get(), type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        projection->init();
        QList<std::shared_ptr<Composition>> shown{boxPart, cylinderPart};
        projection->set(project.get(), shown);
        projection->createGraphicItem();
        EXPECT_FALSE(projection->getLines().isEmpty()) << "the hidden-line item drew the parts";
        if (onScene)
            projection->addToScene(onScene);
        projection->setScale(float(UNITS_PER_MM / sheettest::CALIBRATED), false);
        const QPointF shift = ORIGIN - projection->getOrigin();
        projection->translate(QVector2D(shift), false);
        return projection;
    }

    DimensionGraphicsItemPtr pointTarget(const std::shared_ptr<ModelviewProjection>& projection, const gp_Pnt& p,
                                         const CompositionPtr& owner = nullptr)
    {
        const CompositionPtr part = owner ? owner : CompositionPtr(boxPart);
        return std::make_shared<DimensionGraphicsItem>(p, part->buildInternalPath(), gp_Trsf(), projection,
                                                       QColor(Qt::black));
    }

    /// The cylinder's rim as a circle target.
    DimensionGraphicsItemPtr rimTarget(const std::shared_ptr<ModelviewProjection>& projection)
    {
        return std::make_shared<DimensionGraphicsItem>(firstCircle(cylinderShape), cylinderPart->buildInternalPath(),
                                                       gp_Trsf(), projection, QColor(Qt::black));
    }

    projectiontest::SheetModes modes;
    std::shared_ptr<projecttest::OpenProject> project;
    ProjectedPtr boxPart;
    ProjectedPtr cylinderPart;
    TopoDS_Shape cylinderShape;
};

inline void expectNear(QPointF actual, QPointF expected, double tolerance = 1e-3)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << "x of (" << actual.x() << ", " << actual.y() << ")";
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << "y of (" << actual.x() << ", " << actual.y() << ")";
}

inline void expectNear(const QLineF& actual, const QLineF& expected, double tolerance = 1e-3)
{
    expectNear(actual.p1(), expected.p1(), tolerance);
    expectNear(actual.p2(), expected.p2(), tolerance);
}

} // namespace dimension2test
