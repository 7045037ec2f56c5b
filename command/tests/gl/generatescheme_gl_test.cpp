// The automatic scheme layout on a real electric designer: the tree placed level by level, wired along
// the tree, terminals, junction marks, "exit", "ground" and "access" symbols from a real library and the
// protective-earth bus; a second layout clearing the first; undo and redo through the manager and the
// history compared byte for byte; refusals that leave the scheme as it was.
#include "support/generateschemebench.h"

#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"

#include <QLineF>
#include <QSignalSpy>

#include <algorithm>

using namespace cmdtest;

namespace {

const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

using Generate = cmd::GenerateElectricalScheme;
using ElementList = QList<std::shared_ptr<ElectricElement>>;

class GenerateScheme : public GenerateSchemeBench
{
protected:
    /// A root with three leaves whose top nodes stand lower and lower under the tops of their symbols.
    PowerConnectionTree rootWithThreeLeaves()
    {
        root = device(QStringLiteral("R"), 20.0f, 30.0f);
        leaves = {device(QStringLiteral("C1"), -7.0f, 4.0f, 0.0), device(QStringLiteral("C2"), 3.0f, -9.0f, 1.0),
                  device(QStringLiteral("C3"), 14.0f, 2.0f, 2.0)};
        auto parent = cell(root);
        for (const auto& leaf : leaves)
            parent->addChild(cell(leaf));
        PowerConnectionTree tree(2);
        tree.addRootNode(parent);
        return tree;
    }

    double step() const { return ElectricScheme::gridStep(); }

    /// The y of the protective-earth bus, from its wires (all horizontal at one height).
    double busLevel() const
    {
        double y = NAN;
        for (const auto& wire : scheme->getElectricWires())
            if (wire->getWireType() == ElectricWire::PE_PEN_BUS)
                for (const auto& segment : *wire->getSegments()) {
                    EXPECT_NEAR(segment->getFirstPoint().Y(), segment->getLastPoint().Y(), 1e-4);
                    if (std::isnan(y))
                        y = segment->getFirstPoint().Y();
                    EXPECT_NEAR(segment->getFirstPoint().Y(), y, 1e-4);
                }
        return y;
    }

    std::shared_ptr<ElectricElement> root;
    ElementList leaves;
};

} // namespace

TEST_F(GenerateScheme, topFeedChainsTheRootToItsLeavesAndHangsTerminalsMarksExitsGroundAndFeed)
{
    const PowerConnectionTree tree = rootWithThreeLeaves();
    // Wires and a rotation the layout must clear first.
    scheme->addElectricWire(ElectricWire::makeFromNodes(root->getConnectedNodes().first(),
                                                        leaves.at(0)->getConnectedNodes().first(), Segment::VERTICAL));
    auto command = generation(tree);
    bench.run(command);
    ASSERT_EQ(command->getStatus() & cmd::STATUS_FAILED, 0) << command->getErrorString().toStdString();
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Generate electrical scheme"));
    EXPECT_EQ(command->getGroup(), cmd::GROUP_EDIT);
    EXPECT_EQ(command->getChangeBits(), 0x03) << "the scheme changed and special symbols joined the project";

    // The root's top-left corner at the origin; the first leaf under its left edge, the next ones from its
    // right edge on, side by side.
    const QRectF r = root->globalBoundingRect();
    EXPECT_LE(std::abs(r.left()), step());
    EXPECT_LE(std::abs(r.top()), step());
    EXPECT_LE(std::abs(leaves.at(0)->globalBoundingRect().left() - r.left()), step());
    EXPECT_LE(std::abs(leaves.at(1)->globalBoundingRect().left() - r.right()), step());
    EXPECT_LE(std::abs(leaves.at(2)->globalBoundingRect().left() - leaves.at(1)->globalBoundingRect().right()), step());
    for (const auto& leaf : leaves)
        EXPECT_LE(std::abs(leaf->globalBoundingRect().top() - r.bottom()), step());

    // One chain: the root's lowest node to the first leaf's highest, then leaf to leaf, each leaving
    // its first node vertically.
    QList<QPointF> chain{bottom(root)};
    for (const auto& leaf : leaves)
        chain << top(leaf);
    for (int i = 1; i < chain.size(); ++i)
        EXPECT_TRUE(routed(chain.at(i - 1), chain.at(i), true)) << "wire " << i;
    EXPECT_FALSE(onWire((chain.at(1) + QPointF(chain.at(2).x(), chain.at(1).y())) / 2))
        << "the wire between the leaves does not leave horizontally";

    // The bus lies 0.3 below everything placed (snapped), terminals 0.5 below it.
    const double bus = busLevel();
    ASSERT_FALSE(std::isnan(bus));
    for (const auto& element : ElementList{root} + leaves)
        EXPECT_LT(bus, -element->globalBoundingRect().bottom() - 0.3 + step());
    const ElementList marks = specials(QStringLiteral("node"));
    const ElementList exits = specials(QStringLiteral("exit"));
    const ElementList grounds = specials(QStringLiteral("ground"));
    const ElementList feeds = specials(QStringLiteral("access"));
    ASSERT_EQ(marks.size(), 3);
    ASSERT_EQ(exits.size(), 3);
    ASSERT_EQ(grounds.size(), 1);
    ASSERT_EQ(feeds.size(), 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QPointF end = bottom(leaves.at(i));
        const QPointF terminal = firstNode(exits.at(i));
        EXPECT_LE(std::abs(terminal.x() - end.x()), step());
        EXPECT_LE(std::abs(terminal.y() - (bus - 0.5)), step());
        EXPECT_TRUE(routed(end, terminal, true)) << "terminal wire";
        const QPointF corner = marks.at(i)->globalBoundingRect().topLeft();
        EXPECT_NEAR(corner.x(), end.x(), 1e-4);
        EXPECT_NEAR(corner.y(), -bus, 1e-4);
    }

    // Ground: 1.5 of its widths right of the rightmost exit at its height (then snapped), wired up to the bus.
    QPointF rightmost = firstNode(exits.first());
    for (const auto& exit : exits)
        if (firstNode(exit).x() > rightmost.x())
            rightmost = firstNode(exit);
    const QPointF earth = firstNode(grounds.first());
    EXPECT_LE(std::abs(earth.x() - (rightmost.x() + 1.5 * grounds.first()->boundingRect().width())), step());
    EXPECT_LE(std::abs(earth.y() - rightmost.y()), step());
    EXPECT_TRUE(routed(earth, QPointF(earth.x(), bus), true));

    // The feed, turned by 180 degrees, stands on the root's highest node; no wire reaches it.
    EXPECT_NEAR(std::abs(feeds.first()->getPlacement().getRotationAngle()), 180.0, 1e-4);
    EXPECT_NEAR(firstNode(feeds.first()).x(), top(root).x(), 1e-4);
    EXPECT_NEAR(firstNode(feeds.first()).y(), top(root).y(), 1e-4);
    // The post-move processing may join the two coinciding nodes by a zero-length wire, nothing longer.
    for (const auto& wire : scheme->getElectricWires())
        for (const auto& segment : *wire->getSegments()) {
            const QPointF a(segment->getFirstPoint().X(), segment->getFirstPoint().Y());
            const QPointF b(segment->getLastPoint().X(), segment->getLastPoint().Y());
            if (QLineF(a, b).length() > 1e-4)
                EXPECT_FALSE(onWire(top(root)) &&
                             (QLineF(a, top(root)).length() < 1e-4 || QLineF(b, top(root)).length() < 1e-4))
                    << "a wire reaches the feed";
        }

    // The bus spans the finished scheme from edge to edge.
    const QRectF all = scheme->getBoundingRect();
    EXPECT_TRUE(onWire(QPointF(all.left() + step(), bus), ElectricWire::PE_PEN_BUS));
    EXPECT_TRUE(onWire(QPointF(all.right() - step(), bus), ElectricWire::PE_PEN_BUS));
    EXPECT_TRUE(onWire(QPointF(all.center().x(), bus), ElectricWire::PE_PEN_BUS));

    // The tree copy stands on the scheme.
    ASSERT_TRUE(scheme->getPowerConnectionTree());
    EXPECT_EQ(scheme->getPowerConnectionTree()->getLevels(), tree.getLevels());
    EXPECT_EQ(designer->getWaitWidgetRequests(), 0) << "the busy overlay is taken down";
}

TEST_F(GenerateScheme, bottomFeedOfALoneRootClonesItsLowestNodeHalfItsWidthToTheRight)
{
    root = device(QStringLiteral("R"), 5.0f, 5.0f);
    PowerConnectionTree tree(1);
    tree.addRootNode(cell(root));
    auto command = generation(tree, Generate::ACCESS_BOTTOM);
    bench.run(command);
    ASSERT_EQ(command->getStatus() & cmd::STATUS_FAILED, 0) << command->getErrorString().toStdString();

    const double bus = busLevel();
    const QPointF high = top(root);
    const QPointF low = bottom(root);
    const ElementList exits = specials(QStringLiteral("exit"));
    ASSERT_EQ(exits.size(), 1);
    const QPointF terminal = firstNode(exits.first());
    // The clone: half the root's width right of its lowest node, joined to the highest node leaving
    // horizontally; the terminal hangs under it.
    const QPointF clone(terminal.x(), low.y());
    EXPECT_LE(std::abs(clone.x() - (low.x() + root->globalBoundingRect().width() / 2)), step());
    EXPECT_GT(clone.x(), low.x());
    bool cloneNode = false;
    for (const auto& node : scheme->getElectricNodes())
        cloneNode = cloneNode || (std::abs(node->getPosition().x() - clone.x()) < 1e-4 &&
                                  std::abs(node->getPosition().y() - clone.y()) < step());
    EXPECT_TRUE(cloneNode);
    EXPECT_TRUE(routed(high, clone, false)) << "the feed of a lone root leaves its top node horizontally";
    EXPECT_FALSE(onWire(QPointF(high.x(), (high.y() + clone.y()) / 2))) << "not vertically";
    EXPECT_TRUE(routed(clone, terminal, true));
    EXPECT_LE(std::abs(terminal.y() - (bus - 0.5)), step());

    // The feed from below: 0.5 under the bus, under the root's lowest node, wired up to it, marked on the bus.
    const ElementList feeds = specials(QStringLiteral("access"));
    ASSERT_EQ(feeds.size(), 1);
    EXPECT_NEAR(feeds.first()->getPlacement().getRotationAngle(), 0.0, 1e-6);
    const QPointF feed = firstNode(feeds.first());
    EXPECT_LE(std::abs(feed.x() - low.x()), step());
    EXPECT_LE(std::abs(feed.y() - (bus - 0.5)), step());
    EXPECT_TRUE(routed(low, feed, true));
    bool marked = false;
    for (const auto& mark : specials(QStringLiteral("node")))
        marked = marked || (std::abs(mark->globalBoundingRect().left() - low.x()) < 1e-4 &&
                            std::abs(mark->globalBoundingRect().top() + bus) < 1e-4);
    EXPECT_TRUE(marked) << "a junction mark where the feed wire crosses the bus";
    EXPECT_EQ(specials(QStringLiteral("node")).size(), 2);
    // The root dropped until its lowest node met the lower edge of what was placed: 0.3 over the bus.
    EXPECT_LE(std::abs(low.y() - (bus + 0.3)), step());
}

TEST_F(GenerateScheme, aSecondLayoutFirstRemovesEveryWireAndSpecialSymbolOfTheFirst)
{
    const PowerConnectionTree tree = rootWithThreeLeaves();
    bench.run(generation(tree));
    const auto firstWires = scheme->getElectricWires();
    ElementList firstSymbols;
    for (const auto& element : scheme->getElectricElements())
        if (element->isSpecialElectricSymbol())
            firstSymbols << element;
    ASSERT_EQ(firstSymbols.size(), 8);
    const Snapshot afterFirst = shoot();

    auto second = generation(tree);
    bench.run(second);
    ASSERT_EQ(second->getStatus() & cmd::STATUS_FAILED, 0) << second->getErrorString().toStdString();
    for (const auto& wire : firstWires)
        EXPECT_FALSE(scheme->getElectricWires().contains(wire));
    for (const auto& element : firstSymbols)
        EXPECT_FALSE(scheme->getElectricElements().contains(element));
    EXPECT_EQ(specials(QStringLiteral("node")).size(), 3);
    EXPECT_EQ(specials(QStringLiteral("exit")).size(), 3);
    EXPECT_EQ(specials(QStringLiteral("ground")).size(), 1);
    EXPECT_EQ(specials(QStringLiteral("access")).size(), 1);
    EXPECT_EQ(scheme->getElectricWires().size(), firstWires.size()) << "the same layout again";

    bench.undo();
    EXPECT_TRUE(sameSnapshot(afterFirst, shoot())) << "undo of the second gives the first layout back";
}

// Undo restores wires, symbols, groups, rotations, the tree and the roots' places byte for byte, and redo
// gives the first layout again; both feeds, through the manager and the history.
TEST_F(GenerateScheme, undoGivesEverythingBackAndRedoTheSameLayout)
{
    for (const auto access : {Generate::ACCESS_TOP, Generate::ACCESS_BOTTOM}) {
        SCOPED_TRACE(access == Generate::ACCESS_TOP ? "top" : "bottom");
        close();
        bench.history.removeProjectHistory(bench.project);
        bench.history.createProjectHistory(bench.project);
        open();
        // A and B grouped; the cell of B and C dissolves that group; D turned by 90 degrees; a wire from R
        // to D; an older tree on the scheme; a single element that no cell names.
        root = device(QStringLiteral("R"), 0.0f, 0.0f);
        const auto a = device(QStringLiteral("A"), 10.0f, 0.0f);
        const auto b = device(QStringLiteral("B"), 14.0f, 0.0f);
        const auto c = device(QStringLiteral("C"), 18.0f, 0.0f);
        const auto d = device(QStringLiteral("D"), 22.0f, 3.0f, 0.0, 90.0f);
        device(QStringLiteral("stray"), -30.0f, -40.0f, 0.0, 45.0f);
        scheme->addElectricWire(ElectricWire::makeFromNodes(root->getConnectedNodes().last(),
                                                            d->getConnectedNodes().first(), Segment::HORIZONTAL));
        std::make_shared<cmd::GroupElectricalElements>(ElementList{a, b}, designer.get())->executeNow();
        const auto oldGroup = scheme->getElectricGroups().value(0);
        ASSERT_TRUE(oldGroup);
        const auto oldTree = std::make_shared<PowerConnectionTree>(1);
        scheme->setPowerConnectionTree(oldTree);

        auto parent = cell(root);
        parent->addChild(cell(ElementList{b, c}));
        parent->addChild(cell(d));
        PowerConnectionTree tree(2);
        tree.addRootNode(parent);
        auto command = generation(tree, access);
        checkUndoRedo(bench, command, [this] { return shoot(); });
        EXPECT_EQ(scheme->getPowerConnectionTree(), oldTree);
        EXPECT_TRUE(scheme->getElectricGroups().contains(oldGroup));
        EXPECT_NEAR(d->getPlacement().getRotationAngle(), 90.0, 1e-4);

        // Once more, to look at the layout itself: the old group is gone, B and C form the new one.
        bench.redo();
        EXPECT_FALSE(scheme->getElectricGroups().contains(oldGroup));
        ASSERT_EQ(scheme->getElectricGroups().size(), 1);
        const auto members = scheme->getElectricGroups().first()->getElectricElements();
        EXPECT_EQ(members.size(), 2);
        EXPECT_TRUE(members.contains(b) && members.contains(c));
        EXPECT_TRUE(scheme->getElectricElements().contains(a) && !a->isGrouped()) << "A stands alone again";
        EXPECT_NEAR(d->getPlacement().getRotationAngle(), 0.0, 1e-4);
        EXPECT_NE(scheme->getPowerConnectionTree(), oldTree);
    }
}

TEST_F(GenerateScheme, refusalsNameWhatIsMissingAndChangeNothing)
{
    struct Case
    {
        const char* what;
        QStringList symbols; // the library's special symbols
        int broken;          // 0: none, 1: a cell's composition without element, 2: a dead first composition
        const char* named;   // words the error text must hold
    };
    const Case cases[] = {
        {"no ground", {"node", "exit", "access"}, 0, "\"ground\""},
        {"no access", {"node", "exit", "ground"}, 0, "\"access\""},
        {"unplaced composition", {"node", "exit", "ground", "access"}, 1, "\"ghost\""},
        {"dead composition", {"node", "exit", "ground", "access"}, 2, "first composition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        close();
        bench.history.removeProjectHistory(bench.project);
        bench.history.createProjectHistory(bench.project);
        library.reset();
        library = std::make_unique<LayoutSymbolLibrary>(c.symbols);
        ASSERT_TRUE(library->ready());
        open();
        PowerConnectionTree tree = rootWithThreeLeaves();
        scheme->addElectricWire(ElectricWire::makeFromNodes(
            root->getConnectedNodes().last(), leaves.at(2)->getConnectedNodes().first(), Segment::VERTICAL));
        auto extra = std::make_shared<LevelNode>();
        auto ghost = boxComposition(QStringLiteral("ghost"), 3.0);
        bench.project->addComposition(ghost, false);
        if (c.broken == 1)
            extra->addComposition(ghost);
        if (c.broken == 2)
            extra->addComposition(boxComposition(QStringLiteral("gone"), 3.0)); // dies at once
        if (c.broken)
            tree.getLevels().at(1)->nodes.append(extra);

        const Snapshot before = shoot();
        auto command = generation(tree);
        bench.run(command);
        EXPECT_TRUE(command->getStatus() & cmd::STATUS_FAILED);
        EXPECT_TRUE(command->getErrorString().contains(QLatin1String(c.named)))
            << command->getErrorString().toStdString();
        EXPECT_TRUE(sameSnapshot(before, shoot()));
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        EXPECT_EQ(designer->getWaitWidgetRequests(), 0);
    }
}

TEST_F(GenerateScheme, aTreeWithoutLevelsDoesNothing)
{
    rootWithThreeLeaves();
    const Snapshot before = shoot();
    auto command = generation(PowerConnectionTree(0));
    EXPECT_EQ(command->executeNow(), cmd::NOT_EXECUTED);
    bench.run(generation(PowerConnectionTree(0)));
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(GenerateScheme, aTreeOfEmptyLevelsStillGetsTheBusAcrossTheScheme)
{
    device(QStringLiteral("stray"), 3.0f, 4.0f);
    auto command = generation(PowerConnectionTree(3));
    checkUndoRedo(bench, command, [this] { return shoot(); });
    bench.redo();
    EXPECT_TRUE(specials(QStringLiteral("access")).isEmpty());
    const QRectF all = scheme->getBoundingRect();
    const double bus = busLevel();
    ASSERT_FALSE(std::isnan(bus));
    EXPECT_TRUE(onWire(QPointF(all.center().x(), bus), ElectricWire::PE_PEN_BUS));
    EXPECT_EQ(command->getChangeBits(), 0x02) << "no composition joined the project";
}

TEST_F(GenerateScheme, oneLayoutRefreshesTheProjectTreeOnce)
{
    const PowerConnectionTree tree = rootWithThreeLeaves();
    QSignalSpy refreshes(&bench.manager, &CommandManager::refreshProjectTree);
    bench.run(generation(tree));
    EXPECT_EQ(refreshes.count(), 1);
    bench.undo();
    EXPECT_EQ(refreshes.count(), 2);
}

namespace {

/// The project's designers, handed out as the tab does, noting the busy-overlay requests of the watched
/// designer each time the layout asks for them; it can also throw in place of an answer.
class ProbingContainer : public TestDesignerContainer
{
public:
    QList<Designer*> getDesignersList() const override
    {
        requests << watched->getWaitWidgetRequests();
        if (throws)
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                      QStringLiteral("the tab is gone"));
        return designers;
    }

    Designer* watched = nullptr;
    bool throws = false;
    mutable QList<int> requests;
};

} // namespace

TEST_F(GenerateScheme, theBusyOverlayStandsWhileTheLayoutRunsAndGoesAwayOnEveryExit)
{
    const PowerConnectionTree tree = rootWithThreeLeaves();
    ProbingContainer probe;
    probe.designers = {designer.get()};
    probe.watched = designer.get();
    const int idle = designer->getWaitWidgetRequests();
    auto command =
        std::make_shared<Generate>(tree, library->manager.get(), Generate::ACCESS_TOP, &probe, designer.get());
    bench.run(command);
    ASSERT_FALSE(probe.requests.isEmpty());
    for (int requests : probe.requests)
        EXPECT_EQ(requests, idle + 1);
    EXPECT_EQ(designer->getWaitWidgetRequests(), idle);

    // A failure inside the run passes out to the caller with the overlay taken down and nothing changed.
    bench.undo();
    const Snapshot before = shoot();
    probe.throws = true;
    auto failing =
        std::make_shared<Generate>(tree, library->manager.get(), Generate::ACCESS_TOP, &probe, designer.get());
    EXPECT_THROW(bench.manager.execute(failing), BaseException);
    waitDrained(bench.manager);
    EXPECT_EQ(designer->getWaitWidgetRequests(), idle);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}
