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

class GenerateSchemeRobustness : public GenerateSchemeBench
{
protected:
    /// A random tree over a pool of devices placed at random, some of them turned.
    PowerConnectionTree randomTree(QRandomGenerator& random, int cells, bool withFaults)
    {
        QList<CompositionPtr> pool;
        // Without faults every composition stands in one cell; with them the cells draw from a smaller pool.
        const int devices = withFaults ? 2 + cells * 3 / 4 : 2 + cells * 3;
        int unused = 0;
        for (int i = 0; i < devices; ++i) {
            auto element =
                device(QStringLiteral("D%1").arg(i), float(random.bounded(-40, 40)), float(random.bounded(-40, 40)),
                       random.bounded(3) * 0.5, random.bounded(4) == 0 ? 90.0f * float(random.bounded(1, 4)) : 0.0f);
            pool << element->getParentComposition();
        }
        if (withFaults) {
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
            const int entries = random.bounded(8) == 0 ? 2 + random.bounded(2) : 1;
            for (int k = 0; k < entries; ++k)
                node->addComposition(withFaults ? pool.at(random.bounded(pool.size())) : pool.at(unused++));
            if (withFaults && random.bounded(20) == 0)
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
        bool faults;
        bool bottom;
    };
    const Run runs[] = {{1, 6, false, false}, {2, 12, false, true},  {3, 25, true, false},
                        {4, 40, true, true},  {5, 60, false, false}, {6, 200, false, true}};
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
    EXPECT_GE(laidOut, 3) << "most runs lay a scheme out";
}
