// Bond snapping on a drag step.
//  - one drag step: 50 moving bonds (projected afresh) against 500 target bonds of mixed kinds (points,
//    segments, arcs and planes spread over a 1000 x 1000 panel, half of them of a type that does not
//    join), as the project runs it on every mouse move;
//  - the same pairs' cheap tests alone (types, limits, connections);
//  - one bare BRepExtrema_DistShapeShape per pair of projected shapes;
//  - buildProjectedShape of 500 plane bonds.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target corpus_bondsnap_bench
//   build-bench/bin/corpus_bondsnap_bench
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/tests/compositionshapes.h"

#include "bench/benchgrowth.h"

#include <benchmark/benchmark.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepExtrema_DistShapeShape.hxx>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace compositiontest;

namespace {

using BondPtr = std::shared_ptr<CompositionBond>;

// Builds bonds with repeatable positions and times how they are projected and tested against each
// other. Each benchmark calls scene(), which sets the static projection vector and snapping radius
// and then fills one Scene through figureOfKind() and bondOn(). Projected shapes are not made
// there, so a benchmark that needs them calls buildProjectedShape() first, inside or outside the
// timed loop depending on what it measures. The Scene holds the bonds together with the
// compositions they were added to.
struct Scene
{
    QList<std::shared_ptr<Composition>> owners;
    QList<BondPtr> moving;
    QList<BondPtr> targets;
};

BondComplexType typeNamed(const char* name)
{
    BondComplexType type;
    type.addType(QString::fromLatin1(name));
    return type;
}

std::shared_ptr<Figure> figureOfKind(int kind, double x, double y, double z)
{
    // The remainder lets callers pass a plain index: i = 6 gives 6 % 4 = 2, an arc whose three
    // points lie on a circle of radius 10 around (x, y).
    switch (kind % 4) {
    case 0:
        return std::make_shared<Point3>(gp_Pnt(x, y, z));
    case 1:
        return std::make_shared<Segment>(gp_Pnt(x, y, z), gp_Pnt(x + 40, y + 5, z + 3));
    case 2:
        return std::make_shared<CircleArc>(gp_Pnt(x + 10, y, z), gp_Pnt(x, y + 10, z), gp_Pnt(x - 10, y, z));
    default: {
        BRepBuilderAPI_MakePolygon outline(gp_Pnt(x, y, z), gp_Pnt(x + 30, y, z), gp_Pnt(x + 30, y + 20, z),
                                           gp_Pnt(x, y + 20, z), true);
        return std::make_shared<FigureShape>(BRepBuilderAPI_MakeFace(outline.Wire()).Face());
    }
    }
}

BondPtr bondOn(Scene& scene, const std::shared_ptr<Figure>& figure, bool joins)
{
    auto bond = std::make_shared<CompositionBond>(figure);
    bond->setMaxConnectionNumber(0);
    bond->setBondComplexType(typeNamed(joins ? "rail" : "plate"));
    bond->setConnectsWith({typeNamed("rail")});
    auto owner = ShapedComposition::make();
    owner->addCompositionBond(bond);
    // bondOn() returns just the bond, and the local owner goes away at its end, so the scene takes
    // its own reference to the composition.
    scene.owners.append(owner);
    return bond;
}

/// A deterministic spread over the panel.
double spread(int i, int salt)
{
    // For a fixed salt, 1000 consecutive values of i give 1000 different results, because 7919
    // shares no factor with 1000. Example: i = 1, salt = 1 gives 112648 % 1000 = 648.
    return double((i * 7919 + salt * 104729) % 1000);
}

Scene scene(int movingCount, int targetCount, bool planesOnly = false)
{
    CompositionBond::setProjectionVector(gp_Vec(0.1, 0.2, 1));
    CompositionBond::setSnappingRadius(2.0f);
    Scene s;
    for (int i = 0; i < targetCount; ++i) {
        const int kind = planesOnly ? 3 : i;
        // Kind and type both follow i: i = 0 and 2 give a point and an arc of type "rail", i = 1
        // and 3 a segment and a plane of type "plate". Changing either remainder changes which
        // kinds can join.
        s.targets.append(bondOn(s, figureOfKind(kind, spread(i, 1), spread(i, 2), 0), i % 2 == 0));
    }
    // Targets start at whole coordinates with z = 0. The added 0.5 and z = 25 keep a moving
    // figure's base point from coinciding with a target's.
    for (int i = 0; i < movingCount; ++i)
        s.moving.append(bondOn(s, figureOfKind(i, spread(i, 3) + 0.5, spread(i, 4) + 0.5, 25), true));
    return s;
}

void dragStep(benchmark::State& state)
{
    Scene s = scene(50, 500);
    // Targets stay still during a drag, so they are projected once, outside the timed loop.
    for (const BondPtr& target : s.targets)
        target->buildProjectedShape();
    int snaps = 0;
    for (auto _ : state) {
        for (const BondPtr& moving : s.moving) {
            moving->buildProjectedShape();
            for (const BondPtr& target : s.targets) {
                gp_Vec v;
                gp_Pnt m, n;
                if (moving->snap(target, v, m, n)) {
                    ++snaps;
                    // Runs before the next pair is tried, and its cost counts in the timed step.
                    // The call is static and is given no pair.
                    CompositionBond::initializeSnappingMechanism();
                }
            }
        }
    }
    state.counters["pairs"] = double(s.moving.size()) * s.targets.size();
    // snaps adds up over all iterations; kAvgIterations divides it back to the hits of one drag
    // step.
    state.counters["snaps"] = benchmark::Counter(snaps, benchmark::Counter::kAvgIterations);
}

void cheapTestsOnly(benchmark::State& state)
{
    Scene s = scene(50, 500);
    int passed = 0;
    for (auto _ : state)
        for (const BondPtr& moving : s.moving)
            for (const BondPtr& target : s.targets)
                if (moving->checkConnectivity(target) && !moving->isMaxConnected() && !target->isMaxConnected() &&
                    !moving->isConnectedWith(target))
                    ++passed;
    benchmark::DoNotOptimize(passed);
}

void bareKernelDistance(benchmark::State& state)
{
    Scene s = scene(50, 500);
    for (const BondPtr& b : s.targets + s.moving)
        b->buildProjectedShape();
    // Shapes are collected beforehand so that the timed loop holds the distance calls and no bond
    // access.
    QList<TopoDS_Shape> targets, moving;
    for (const BondPtr& b : s.targets)
        targets.append(b->getProjectedShape());
    for (const BondPtr& b : s.moving)
        moving.append(b->getProjectedShape());
    double sum = 0;
    for (auto _ : state)
        for (const TopoDS_Shape& m : moving)
            for (const TopoDS_Shape& t : targets) {
                // The constructor already runs the computation. Value() throws if it did not
                // finish, hence the IsDone() check.
                BRepExtrema_DistShapeShape extrema(m, t);
                if (extrema.IsDone())
                    sum += extrema.Value();
            }
    benchmark::DoNotOptimize(sum);
}

void projectPlanes(benchmark::State& state)
{
    Scene s = scene(0, 500, true);
    for (auto _ : state)
        for (const BondPtr& plane : s.targets)
            plane->buildProjectedShape();
}

} // namespace

BENCHMARK(dragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(cheapTestsOnly)->Unit(benchmark::kMillisecond);
// One pass is already 50 x 500 = 25,000 distance computations, so the iteration count is fixed.
BENCHMARK(bareKernelDistance)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(projectPlanes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Declared before the application so that it is destroyed after it. The variables are set
    // first, so that paths looked up from then on lead into the temporary directory.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    QCoreApplication app(argc, argv);
    silenceKernel();
    benchmark::Initialize(&argc, argv);
    benchgrowth::runWithGrowth();
    return 0;
}
