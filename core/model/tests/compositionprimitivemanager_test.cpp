// The program-wide cache of the snap primitives of compositions: what it lists and in which order,
// when it computes, the modified-shape rule, the separation of composition versions and its use from
// several threads.

#include "core/model/geometry/compositionprimitivemanager.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projecttestsupport.h"

#include <BRepPrimAPI_MakeCylinder.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Result lists of the cache, kept in parallel: index i in each list belongs to the same
// composition. The point numbers in edges[i] refer to points[i], not to a list shared by all
// compositions.
struct Primitives
{
    QList<CompositionPath> paths;
    QList<QList<gp_Pnt>> points;
    QList<QList<QList<int>>> edges;
    QList<QList<QList<int>>> arcs;
    QList<gp_Trsf> transformations;

    // The lists are not cleared first, so a second request on the same object appends to the
    // earlier results. Use a new object where index 0 must belong to the current request.
    void request(const QList<CompositionPtr>& compositions)
    {
        CompositionPrimitiveManager::instance()->getPrimitives(paths, points, edges, arcs, transformations,
                                                               compositions);
    }
};

std::shared_ptr<Model> modelOf(const TopoDS_Shape& shape)
{
    auto model = std::make_shared<Model>();
    model->setTopoShape(shape);
    return model;
}

CompositionPtr boxComposition(const QString& name, double dx = 100, double dy = 50, double dz = 20)
{
    auto c = projecttest::composition(name);
    c->addModel(modelOf(projectiontest::box(0, 0, 0, dx, dy, dz)));
    return c;
}

/// A composition of the identity of another.
CompositionPtr sameIdentity(const CompositionPtr& original, const QString& name)
{
    auto c = boxComposition(name);
    c->setCUID(original->getCUID());
    return c;
}

// The counter belongs to the one program-wide instance and carries over from earlier tests, so
// only differences from a value read beforehand mean anything.
quint64 computed()
{
    return CompositionPrimitiveManager::instance()->getComputationCount();
}

// Nothing here empties the cache between tests. The expected counts therefore rely on each newly
// made composition having an identity not yet cached, unless sameIdentity gives it another's.
class PrimitiveCache : public ::testing::Test
{
protected:
    void SetUp() override { projectiontest::silenceKernel(); }
};

TEST_F(PrimitiveCache, entriesComeFromCompositionsWithModelsDescendantsFirst)
{
    auto grandchild = boxComposition(QStringLiteral("grandchild"), 10, 10, 10);
    auto child = projecttest::withChildren(boxComposition(QStringLiteral("child"), 20, 20, 20), {grandchild});
    auto empty = projecttest::composition(QStringLiteral("without models"));
    auto top = projecttest::withChildren(projecttest::composition(QStringLiteral("top")), {child, empty});
    auto other = boxComposition(QStringLiteral("other"));
    // Moves the child away from the origin, so that a placement is not the identity everywhere in
    // the tree.
    child->translate(gp_Vec(5, 6, 7), false);

    Primitives out;
    // The lists are extended: an earlier entry stays first.
    out.request({other});
    ASSERT_EQ(out.paths.size(), 1);
    out.request({top});

    // The expected order is the earlier entry followed by the descendants in the order of
    // getAllLevelsCompositions, leaving out those without models.
    QList<CompositionPath> expected{other->buildInternalPath()};
    for (const auto& c : top->getAllLevelsCompositions(false))
        if (c->getModelsCount() > 0)
            expected << c->buildInternalPath();
    ASSERT_EQ(expected.size(), 3) << "child and grandchild; neither the empty one nor the top";
    EXPECT_EQ(out.paths, expected);
    EXPECT_EQ(out.points.size(), 3);
    EXPECT_EQ(out.edges.size(), 3);
    EXPECT_EQ(out.arcs.size(), 3);
    ASSERT_EQ(out.transformations.size(), 3);
    // Index 0 belongs to the earlier request, so index 1 pairs with the first descendant of top.
    EXPECT_EQ(out.transformations[1].TranslationPart().X(),
              top->getAllLevelsCompositions(false)[0]->getPlacement().getTransformation().TranslationPart().X());

    // A box: eight corners, twelve edges of two corners each, no arcs, in the composition's own frame.
    EXPECT_EQ(out.points[0].size(), 8);
    // Twelve edges with two ends each would need 24 points if nothing were shared; with 8 points
    // the edges must refer to common corners.
    EXPECT_EQ(out.edges[0].size(), 12);
    for (const QList<int>& edge : out.edges[0]) {
        ASSERT_EQ(edge.size(), 2);
        EXPECT_LT(edge[0], 8);
        EXPECT_LT(edge[1], 8);
    }
    EXPECT_TRUE(out.arcs[0].isEmpty());

    // A composition with models and a child: the child first, itself last.
    Primitives own;
    auto part =
        projecttest::withChildren(boxComposition(QStringLiteral("part")), {boxComposition(QStringLiteral("s"))});
    own.request({part});
    ASSERT_EQ(own.paths.size(), 2);
    EXPECT_EQ(own.paths.last(), part->buildInternalPath());
}

TEST_F(PrimitiveCache, oneIdentityIsComputedOnce)
{
    auto first = boxComposition(QStringLiteral("first"));
    auto second = sameIdentity(first, QStringLiteral("second"));
    const quint64 before = computed();
    Primitives out;
    out.request({first, second});
    EXPECT_EQ(computed(), before + 1);
    out.request({first});
    EXPECT_EQ(computed(), before + 1) << "a second request computes nothing";
    // Two entries from the first request and one from the second: a cached composition still adds
    // its entry, only the computation is saved.
    ASSERT_EQ(out.points.size(), 3);
    EXPECT_EQ(out.points[0].size(), out.points[1].size());
    EXPECT_TRUE(
        CompositionPrimitiveManager::instance()->isComputed(CompositionPrimitiveManager::keyOf(first->getCUID())));
}

TEST_F(PrimitiveCache, modifiedShapeComputesAnewAndTheNextPlainOneAgain)
{
    auto plain = boxComposition(QStringLiteral("plain"));
    auto other = sameIdentity(plain, QStringLiteral("other"));
    auto drilled = sameIdentity(plain, QStringLiteral("drilled"));
    // The drill has radius 5 and runs from z = -1 to z = 21, so it passes through the 20 high box
    // with 1 to spare at both ends and cuts a clean circle in each face.
    const TopoDS_Shape drill = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 25, -1), gp::DZ()), 5, 22).Shape();
    ASSERT_TRUE(drilled->getModels().first()->updateHoleShape(drill));
    // Without this precondition the steps below would only exercise the plain path.
    ASSERT_TRUE(drilled->containsModifiedShape());
    const auto key = CompositionPrimitiveManager::keyOf(plain->getCUID());
    auto* cache = CompositionPrimitiveManager::instance();

    const quint64 start = computed();
    // The order of the rows matters, since each depends on the cache state left by the one before.
    // The computations are totals since start: the second row stays at 1 because nothing was
    // computed, and the fifth reaches 4 because the drilled result must not serve the plain box.
    const struct
    {
        CompositionPtr composition;
        quint64 computations;
        bool marked;
        bool arcs;
    } steps[] = {
        {plain, 1, false, false}, // first of its identity
        {other, 1, false, false}, // the same identity: from the cache
        {drilled, 2, true, true}, // a modified shape computes its own and marks the identity
        {drilled, 3, true, true}, // and does so every time
        {plain, 4, false, false}, // the next plain one computes again and clears the mark
        {other, 4, false, false}, // cached again
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.composition->getCompositionName().toStdString());
        // New lists for each step, so that arcs[0] belongs to this step's composition and not to
        // the first one.
        Primitives out;
        out.request({step.composition});
        EXPECT_EQ(computed() - start, step.computations);
        // The mark is read after the request and belongs to the identity, so all three
        // compositions share it.
        EXPECT_EQ(cache->isModified(key), step.marked);
        ASSERT_EQ(out.arcs.size(), 1);
        EXPECT_EQ(!out.arcs[0].isEmpty(), step.arcs) << "the hole's circle gives arcs";
    }
}

// The identity's equality ignores the composition version: keyed by it alone, two versions of one library
// part shared their primitives and dimensions snapped to the other version's geometry.
TEST_F(PrimitiveCache, twoVersionsOfOneIdentityKeepTheirOwnPrimitives)
{
    auto older = boxComposition(QStringLiteral("version 1"));
    auto newer = projecttest::composition(QStringLiteral("version 2"));
    newer->addModel(modelOf(projectiontest::cylinder(0, 0, 0, 10, 30)));
    CUID cuid = older->getCUID();
    cuid.setCompositionVersion(2);
    newer->setCUID(cuid);
    // The versions differ but the identities must still compare equal; otherwise the two would be
    // kept apart anyway and the test would prove nothing.
    ASSERT_EQ(newer->getCUID(), older->getCUID());

    Primitives out;
    // The older one is asked for again after the newer, which shows that computing the second
    // version did not replace the first.
    out.request({older, newer, older});
    ASSERT_EQ(out.points.size(), 3);
    EXPECT_EQ(out.points[0].size(), 8);
    EXPECT_TRUE(out.arcs[0].isEmpty());
    EXPECT_FALSE(out.arcs[1].isEmpty()) << "the cylinder's own arcs";
    EXPECT_EQ(out.points[2].size(), 8) << "the first version's box again";
    auto* cache = CompositionPrimitiveManager::instance();
    EXPECT_TRUE(cache->isComputed(CompositionPrimitiveManager::keyOf(older->getCUID())));
    EXPECT_TRUE(cache->isComputed(CompositionPrimitiveManager::keyOf(newer->getCUID())));
}

TEST_F(PrimitiveCache, threadsShareOneCacheAndGetTheSameLists)
{
    QList<CompositionPtr> parts;
    // The widths run from 10 to 15, so the six parts differ in geometry as well as in identity.
    for (int i = 0; i < 6; ++i)
        parts << boxComposition(QStringLiteral("part %1").arg(i), 10 + i, 20, 30);
    for (int i = 0; i < 6; ++i)
        parts << sameIdentity(parts[i], QStringLiteral("copy %1").arg(i));

    constexpr int THREADS = 8;
    // Sized before any thread starts and never resized, so each thread can write its own slot
    // without a lock.
    std::vector<Primitives> results(THREADS);
    std::vector<CompositionPrimitiveManager*> instances(THREADS);
    std::vector<std::thread> threads;
    const quint64 before = computed();
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            instances[t] = CompositionPrimitiveManager::instance();
            for (int round = 0; round < 5; ++round) {
                Primitives mine;
                mine.request(parts);
                // Each round overwrites the slot, so the lists of the fifth round are the ones
                // compared.
                results[t] = mine;
            }
        });
    // All threads must be finished before the counter and the results are read.
    for (auto& thread : threads)
        thread.join();
    // Two threads may both compute an identity they missed at once, never more often than that.
    EXPECT_GE(computed() - before, 6u);
    // Six identities times 8 threads allow at most 48 computations. Without a cache, 12 parts in 5
    // rounds on 8 threads would take 480.
    EXPECT_LE(computed() - before, quint64(6 * THREADS));
    for (int t = 0; t < THREADS; ++t) {
        EXPECT_EQ(instances[t], CompositionPrimitiveManager::instance());
        // All threads are held against the first one: same order of paths and same point
        // numbering, whichever thread did the computing.
        ASSERT_EQ(results[t].paths, results[0].paths);
        ASSERT_EQ(results[t].edges, results[0].edges);
        ASSERT_EQ(results[t].points.size(), 12);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(results[t].points[i].size(), 8);
    }
    // By now the six identities are cached, so one more request for all twelve parts must leave
    // the counter where it is.
    const quint64 settled = computed();
    Primitives again;
    again.request(parts);
    EXPECT_EQ(computed(), settled);
}

} // namespace
