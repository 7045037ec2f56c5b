// The projection dimension manager on a drawing of 50,000 visible points: the three initialisations
// (one hit test per vertex), and picking points through the pick cells against a scan of every point.
// Run by hand: build/bin/corpus_dimmanager_bench

#include "bench/benchsheetmain.h"
#include "core/model/geometry/geometry.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/tests/dimmanagertestsupport.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <memory>
#include <vector>

namespace {

// Times a projection dimension manager on one shared drawing, a grid of vertices joined by edges
// and arcs. The drawing is built once, on first use. The three initialisation benchmarks take a
// fresh copy of its manager in each iteration and keep the copying out of the timing. The two pick
// benchmarks initialise the points of the shared manager itself and then pick at the same sequence
// of random positions, one through pickPoints and the other by measuring the points in turn, so
// their times and found/pick counters can be compared.
constexpr int COLUMNS = 250;
constexpr int ROWS = 200;
constexpr double SPACING = 2.0;

/// 50,000 vertices 2 mm apart, all drawn; an edge to the right neighbour of each and an arc over every
/// other pair of columns.
struct Drawing
{
    Drawing()
    {
        const double k = Sheet::calibrationMultiplier;
        // The rectangle spans x from 0 to 500 and y from -400 to 0, both times k: 250 columns and
        // 200 rows, 2 apart, with y negative on the sheet.
        projection =
            dimtest::StubProjection::make(QRectF(0, -ROWS * SPACING * k, COLUMNS * SPACING * k, ROWS * SPACING * k));
        dimtest::StoredComposition c;
        for (int j = 0; j < ROWS; ++j)
            for (int i = 0; i < COLUMNS; ++i) {
                const gp_Pnt p(i * SPACING, j * SPACING, 0.0);
                c.points.push_back(p);
                projection->show(dimtest::sheetOf(p));
            }
        // Must follow the order in which the points were pushed, row by row: column 3 of row 2 is
        // 2 * 250 + 3 = 503.
        auto index = [](int i, int j) { return j * COLUMNS + i; };
        for (int j = 0; j < ROWS; ++j)
            for (int i = 0; i + 1 < COLUMNS; ++i)
                c.edges.push_back({index(i, j), index(i + 1, j)});
        // The first three vertices of an arc lie one spacing from the fourth, its centre: for i =
        // 0 and j = 0 they are (0, 0), (2, 2) and (4, 0) around (2, 0). The bounds keep i + 2 and
        // j + 1 inside the grid, which gives 124 arcs in each of 100 rows.
        for (int j = 0; j + 1 < ROWS; j += 2)
            for (int i = 0; i + 2 < COLUMNS; i += 2)
                c.arcs.push_back({{index(i, j), index(i + 1, j + 1), index(i + 2, j), index(i + 1, j)}});
        manager = dimtest::managerOn(projection, {c});
    }

    std::shared_ptr<dimtest::StubProjection> projection;
    std::shared_ptr<ProjectionDimManager> manager;
};

Drawing& drawing()
{
    static Drawing shared;
    return shared;
}

// The fixed seed makes both pick benchmarks use the same positions. They are drawn in model
// coordinates, x below 500 and y below 400, then taken through the sheet to the scene, where
// picking happens.
std::vector<QPointF> pickPositions(int count)
{
    Drawing& d = drawing();
    QRandomGenerator random(35);
    std::vector<QPointF> positions;
    for (int n = 0; n < count; ++n) {
        const gp_Pnt p(random.bounded(COLUMNS * SPACING), random.bounded(ROWS * SPACING), 0.0);
        positions.push_back(dimtest::sceneOf(*d.projection, dimtest::sheetOf(p)));
    }
    return positions;
}

void initializePoints(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // If this is the first call of drawing(), the whole drawing is built here, while the timer
        // is paused.
        ProjectionDimManager fresh(*drawing().manager);
        state.ResumeTiming();
        fresh.initializePoints();
        benchmark::DoNotOptimize(fresh.getDimPoints().size());
    }
    state.counters["vertices"] = COLUMNS * ROWS;
}

void initializeLines(benchmark::State& state)
{
    // The first initialisation of a manager also prunes: lines first pay for it here.
    for (auto _ : state) {
        state.PauseTiming();
        ProjectionDimManager fresh(*drawing().manager);
        state.ResumeTiming();
        fresh.initializeLines();
        benchmark::DoNotOptimize(fresh.getDimLines().size());
    }
}

// The copy has had neither its points nor its lines initialised here, so the arcs meet the same
// starting state in each iteration.
void initializeArcs(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ProjectionDimManager fresh(*drawing().manager);
        state.ResumeTiming();
        fresh.initializeArcs();
        benchmark::DoNotOptimize(fresh.getDimArcs().size());
    }
}

void pickPointsThroughCells(benchmark::State& state)
{
    ProjectionDimManager& manager = *drawing().manager;
    manager.initializePoints();
    const std::vector<QPointF> positions = pickPositions(1000);
    size_t n = 0;
    size_t found = 0;
    for (auto _ : state) {
        // The index wraps round: the 1001st pick uses position 0 again.
        found += size_t(manager.pickPoints(positions[n++ % positions.size()]).size());
    }
    state.counters["found/pick"] = double(found) / double(state.iterations());
}

/// What a pick without cells costs: every point measured, the near ones hit-tested and made targets.
void pickPointsByScan(benchmark::State& state)
{
    ProjectionDimManager& manager = *drawing().manager;
    manager.initializePoints();
    ModelviewProjection& projection = *drawing().projection;
    // These lists are fetched before the loop, so the scan is not charged for getting them.
    const QList<QPointF> points = manager.getDimPoints();
    const auto sources = manager.getDimPointSources();
    const auto vertices = manager.getPoints();
    const auto transformations = manager.getTransformations();
    const auto paths = manager.getPaths();
    const std::vector<QPointF> positions = pickPositions(1000);
    size_t n = 0;
    size_t found = 0;
    for (auto _ : state) {
        const QPointF position = positions[n++ % positions.size()];
        const double scale = projection.getScale();
        const QPointF origin = projection.getOrigin();
        // Undoes the projection's origin and scale: with origin 100 and scale 2, scene x 140
        // becomes 20. The pick radius is divided by the same scale, so it covers the same distance
        // in the scene at any zoom.
        const QPointF local((position.x() - origin.x()) / scale, (position.y() - origin.y()) / scale);
        const float e = ProjectionDimManager::pickRadius / float(scale);
        QList<std::shared_ptr<DimensionGraphicsItem>> result;
        for (int u = 0; u < points.size(); ++u) {
            QColor colour;
            // The distance is compared first, so the hit test runs just for points inside the
            // radius.
            if (Geometry::pointPointDistance(local, points.at(u)) < e &&
                projection.hasPoint(points.at(u), colour, true)) {
                // A source is a pair of indices: first selects the vertex list, path and
                // transformation, second the vertex in that list.
                const auto source = sources.at(u);
                result.append(std::make_shared<DimensionGraphicsItem>(
                    vertices.at(source.first).at(source.second), paths.at(source.first),
                    transformations.at(source.first), drawing().projection, colour));
            }
        }
        found += size_t(result.size());
    }
    state.counters["found/pick"] = double(found) / double(state.iterations());
}

} // namespace

BENCHMARK(initializePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(initializeLines)->Unit(benchmark::kMillisecond);
BENCHMARK(initializeArcs)->Unit(benchmark::kMillisecond);
BENCHMARK(pickPointsThroughCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(pickPointsByScan)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
