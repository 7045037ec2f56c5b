// Random power trees laid out on a real electric designer: up to five levels and up to 200 cells, with
// compositions shared between cells, cells of several compositions, dead compositions and compositions
// without an element. Every layout either succeeds, and then undo and redo give the scheme's bytes back,
// or refuses with nothing changed and nothing recorded.
#include "support/generateschemebench.h"

#include <QRandomGenerator>

using namespace cmdtest;

namespace {

const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

/// What a random tree may hold beyond cells of devices of their own.
enum class Faults {
    None,       ///< every composition in one cell, some cells of several compositions
    Shared,     ///< cells of one composition each, drawn from a pool, so compositions stand in several cells
    Everything, ///< shared compositions in cells of one or several, dead compositions, one without element
};

class GenerateSchemeRobustness : public GenerateSchemeBench
{
protected:
    /// A random tree over a pool of devices placed at random, some of them turned.
    PowerConnectionTree randomTree(QRandomGenerator& random, int cells, Faults faults)
    {
        // With faults the cells draw from a small pool, so that compositions stand in several cells, and
        // the pool holds a composition without an element; without faults every cell has devices of its own.
        QList<CompositionPtr> pool;
        auto newDevice = [&] {
            auto element = device(QStringLiteral("D%1").arg(pool.size()), float(random.bounded(-40, 40)),
                                  float(random.bounded(-40, 40)), random.bounded(3) * 0.5,
                                  random.bounded(4) == 0 ? 90.0f * float(random.bounded(1, 4)) : 0.0f);
            pool << element->getParentComposition();
            return pool.last();
        };
        const bool shared = faults != Faults::None;
        if (shared)
            for (int i = 0; i < 2 + cells * 3 / 4; ++i)
                newDevice();
        if (faults == Faults::Everything) {
            auto unplaced = boxComposition(QStringLiteral("unplaced"), 2.0);
            bench.project->addComposition(unplaced, false);
            pool << unplaced;
        }
        const int depth = 1 + random.bounded(5);
        PowerConnectionTree tree(depth);
        QList<QList<std::shared_ptr<LevelNode>>> byLevel;
        byLevel.reserve(depth);
        for (int i = 0; i < depth; ++i)
            byLevel.append(QList<std::shared_ptr<LevelNode>>());
        for (int i = 0; i < cells; ++i) {
            auto node = std::make_shared<LevelNode>();
            const int entries = faults != Faults::Shared && random.bounded(8) == 0 ? 2 + random.bounded(2) : 1;
            for (int k = 0; k < entries; ++k)
                node->addComposition(shared ? pool.at(random.bounded(pool.size())) : newDevice());
            if (faults == Faults::Everything && random.bounded(20) == 0)
                node->addComposition(boxComposition(QStringLiteral("dead"), 1.0)); // expires at once
            const int level = byLevel.first().isEmpty() ? 0 : random.bounded(depth);
            int placed = level;
            while (placed > 0 && byLevel.at(placed - 1).isEmpty())
                --placed;
            if (placed > 0) {
                const auto& parents = byLevel.at(placed - 1);
                parents.at(random.bounded(parents.size()))->addChild(node);
            }
            byLevel[placed].append(node);
            tree.addNode(node, placed + 1);
        }
        return tree;
    }
};

} // namespace

TEST_F(GenerateSchemeRobustness, randomTreesLayOutWithExactUndoAndRedoOrRefuseUntouched)
{
    struct Run
    {
        quint32 seed;
        int cells;
        Faults faults;
        bool bottom;
    };
    const Run runs[] = {{1, 6, Faults::None, false},        {2, 12, Faults::None, true},
                        {3, 25, Faults::Everything, false}, {4, 40, Faults::Everything, true},
                        {5, 30, Faults::Shared, false},     {6, 60, Faults::Shared, true},
                        {7, 200, Faults::None, true}};
    int laidOut = 0;
    for (const Run& run : runs) {
        SCOPED_TRACE(QStringLiteral("seed %1, %2 cells").arg(run.seed).arg(run.cells).toStdString());
        close();
        bench.history.removeProjectHistory(bench.project);
        bench.history.createProjectHistory(bench.project);
        open();
        QRandomGenerator random(run.seed);
        const PowerConnectionTree tree = randomTree(random, run.cells, run.faults);
        auto command = generation(tree, run.bottom ? cmd::GenerateElectricalScheme::ACCESS_BOTTOM
                                                   : cmd::GenerateElectricalScheme::ACCESS_TOP);
        const Snapshot before = shoot();
        bench.run(command);
        if (command->getStatus() & cmd::STATUS_FAILED) {
            EXPECT_FALSE(command->getErrorString().isEmpty());
            EXPECT_TRUE(sameSnapshot(before, shoot())) << "a refusal changes nothing";
            EXPECT_FALSE(bench.projectHistory()->isUndo());
            continue;
        }
        ++laidOut;
        const Snapshot after = shoot();
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "undo";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, shoot())) << "redo";
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "second undo";
    }
    EXPECT_GE(laidOut, 5) << "the runs without dead or unplaced compositions lay a scheme out";
}
