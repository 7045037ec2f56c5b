// Sheet dimensions following a resized projection: 300 dimensions (distances of every type, edge
// lengths, diameters and radii) on real box and cylinder solids, on a scene, linked to a front view
// drawn by the hidden-line item in software mode.
//  - resize: the projection's scale changes and the projection moves its connected dimensions: every
//    dimension takes the new placement of its targets and is rebuilt through its moved third point;
//  - the same rebuild through setDimensionType, as the sheet does when compositions move;
//  - the build alone, off the scene, to show what the scene's items add to the rebuild.
#include "bench/benchsheetmain.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QGraphicsScene>

#include <BRepAdaptor_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <benchmark/benchmark.h>

#include <memory>

using namespace projectiontest;

namespace {

class BenchProject : public SwitchboardProject
{
public:
    using Project::addComposition;
};

constexpr int DIMENSIONS = 300;

gp_Circ rimOf(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
        BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
        if (curve.GetType() == GeomAbs_Circle)
            return curve.Circle();
    }
    return gp_Circ();
}

/// A drawn front view of a box and a cylinder with 300 dimensions on a scene.
struct DimensionedView
{
    DimensionedView()
    {
        silenceKernel();
        Settings::getInstance()->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                                          QVariant::fromValue(TypeInt(0, 0, 2, 1)));
        project = std::make_shared<BenchProject>();
        auto boxPart = ProjectedComposition::make();
        boxPart->attach(box(0, 0, 0, 100, 50, 20));
        project->addComposition(boxPart, false);
        const TopoDS_Shape tube = cylinder(200, 0, 0, 5, 10);
        auto cylinderPart = ProjectedComposition::make();
        cylinderPart->attach(tube);
        project->addComposition(cylinderPart, false);

        projection = std::make_shared<ModelviewProjection>(project.get(), ModelviewProjection::PT_FRONT,
                                                           gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        projection->init();
        QList<std::shared_ptr<Composition>> shown{boxPart, cylinderPart};
        projection->set(project.get(), shown);
        projection->createGraphicItem();
        projection->addToScene(&scene);

        const CompositionPath boxPath = boxPart->buildInternalPath();
        const CompositionPath tubePath = cylinderPart->buildInternalPath();
        const gp_Circ rim = rimOf(tube);
        for (int i = 0; i < DIMENSIONS; ++i) {
            const double t = i % 50;
            const gp_Pnt a(t, 50 - t / 2, 20);
            const gp_Pnt b(100 - t, t / 2, i % 3 == 0 ? 0 : 20);
            const QPointF third = projection->mapFrom3D(gp_Pnt(50 + t, 60 + t, 20));
            std::shared_ptr<DimensionSheet2> dimension;
            const int kind = i % 10;
            if (kind < 7) {
                dimension = std::make_shared<DimensionSheet2>(
                    std::make_shared<DimensionGraphicsItem>(a, boxPath, gp_Trsf(), projection, QColor(Qt::black)),
                    std::make_shared<DimensionGraphicsItem>(b, boxPath, gp_Trsf(), projection, QColor(Qt::black)),
                    third, QFont(), QColor(Qt::black), i % 2 == 0, DimensionSheet2::DimensionType(i % 8),
                    DimensionSheet2::Distance);
            } else if (kind == 7) {
                dimension = std::make_shared<DimensionSheet2>(
                    std::make_shared<DimensionGraphicsItem>(a, b, boxPath, gp_Trsf(), projection, QColor(Qt::black)),
                    nullptr, third, QFont(), QColor(Qt::black), false, DimensionSheet2::Auto3D,
                    DimensionSheet2::EdgeLength);
            } else {
                dimension = std::make_shared<DimensionSheet2>(
                    std::make_shared<DimensionGraphicsItem>(rim, tubePath, gp_Trsf(), projection, QColor(Qt::black)),
                    nullptr, projection->mapFrom3D(gp_Pnt(220 + t, 30, 0)), QFont(), QColor(Qt::black), false,
                    DimensionSheet2::Auto3D, kind == 8 ? DimensionSheet2::Diameter : DimensionSheet2::Radius);
            }
            dimension->setUseOffset(i % 4 == 0);
            dimension->addToScene(&scene);
            projection->connectComponent(dimension);
            dimensions.append(dimension);
        }
    }

    /// Resizes the view by the factor; the projection moves its connected dimensions:
    /// p' = (p - o1) r + o2, targets placed anew, every dimension rebuilt.
    void resize(float factor) { projection->setScale(projection->getScale() * factor, false); }

    QGraphicsScene scene;
    std::shared_ptr<BenchProject> project;
    std::shared_ptr<ModelviewProjection> projection;
    QList<std::shared_ptr<DimensionSheet2>> dimensions;
};

DimensionedView& dimensioned()
{
    static DimensionedView view;
    return view;
}

void BM_RebuildAfterResize(benchmark::State& state)
{
    DimensionedView& view = dimensioned();
    bool grow = true;
    for (auto _ : state) {
        view.resize(grow ? 1.25f : 0.8f);
        grow = !grow;
    }
    state.counters["dimensions"] = DIMENSIONS;
    state.counters["per dimension [us]"] = benchmark::Counter(
        double(state.iterations()) * DIMENSIONS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["scene items"] = view.scene.items().size();
}
BENCHMARK(BM_RebuildAfterResize)->Unit(benchmark::kMillisecond);

void BM_RebuildThroughType(benchmark::State& state)
{
    DimensionedView& view = dimensioned();
    for (auto _ : state)
        for (const auto& dimension : qAsConst(view.dimensions))
            dimension->setDimensionType(dimension->getDimensionType());
    state.counters["dimensions"] = DIMENSIONS;
}
BENCHMARK(BM_RebuildThroughType)->Unit(benchmark::kMillisecond);

void BM_BuildOffScene(benchmark::State& state)
{
    DimensionedView& view = dimensioned();
    QList<std::shared_ptr<DimensionSheet2>> copies;
    for (const auto& dimension : qAsConst(view.dimensions))
        copies.append(std::static_pointer_cast<DimensionSheet2>(dimension->clone()));
    for (const auto& copy : qAsConst(copies))
        copy->setModelviewProjection(view.projection);
    for (auto _ : state)
        for (const auto& copy : qAsConst(copies))
            copy->buildDimension();
    state.counters["dimensions"] = DIMENSIONS;
}
BENCHMARK(BM_BuildOffScene)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
