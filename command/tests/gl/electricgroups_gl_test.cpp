// The electric group commands on a real electric designer: grouping devices of equal parameters into one
// group with its own nodes, ungrouping into members with fresh nodes, taking a member out of a group and
// putting it back; each through the manager and the history as execute, undo and redo, with the project
// and scheme bytes compared.
#include "support/commandtestsupport.h"
#include "support/devicesymbols.h"
#include "support/fixtures.h"

#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "system/settings/types/typeint.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

using namespace cmdtest;

namespace {

// The value itself is of no interest; the initializer is there for its effect. It runs during
// static initialization, before main(), because Qt reads the platform name when the application
// object is created and a later change would have no effect.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    // A missing and an empty DISPLAY are treated alike. In both cases the last argument of setenv
    // replaces a platform that was set before; with a display present the environment is left
    // alone.
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

using ElementList = QList<std::shared_ptr<ElectricElement>>;
using ComponentList = QList<std::shared_ptr<ElectricComponent>>;

using cmdtest::deviceSymbol;

/// The device symbol as a file with a name list shorter than its node list would give it: two node
/// positions, one name. Made by reading stored bytes whose name list lost its second entry.
std::shared_ptr<ElectricSymbol> symbolNamingOneOfTwoNodes()
{
    return cmdtest::withoutLastNodeName(deviceSymbol());
}

/// A real electric designer on the bench's project showing its scheme, grid level 9 (step 0.945).
class ElectricGroupCommands : public ::testing::Test
{
protected:
    // The grid level is set before open(), so the scheme and its designer already start with it.
    // The snapping checks depend on this step and would not hold for an arbitrary one.
    void SetUp() override
    {
        settings.set(QStringLiteral("Electric scheme/Grid level"), QVariant::fromValue(TypeInt(9, 5, 10, 1)));
        open();
    }

    void TearDown() override { close(); }

    // The manager gets a plain pointer while the fixture owns the designer, so each open() needs a
    // matching close() before the designer may go. The scheme is not added to the project here;
    // shoot() appends its bytes separately.
    void open()
    {
        scheme = std::make_shared<ElectricScheme>();
        scheme->setElectricSchemeName(QStringLiteral("groups"));
        designer = std::make_unique<DesignerElectric>(bench.project, scheme, nullptr);
        bench.manager.addActiveDesigner(designer.get());
    }

    // The order matters. First the manager is waited for, so that no command still works on the
    // designer; then the designer is taken off the manager, which holds only a plain pointer; only
    // then is it closed and destroyed.
    void close()
    {
        waitDrained(bench.manager);
        bench.manager.removeActiveDesigner(designer.get());
        designer->closeDesigner();
        designer.reset();
    }

    /// A new scheme in a new designer and an empty history, for the next case of a table.
    void restart()
    {
        // Commands keep the plain pointer of the designer they were built for, and close()
        // destroys that designer. The old history must therefore go as well, or an undo could
        // reach it. The project itself is kept, with the compositions of earlier cases still in
        // it.
        close();
        bench.history.removeProjectHistory(bench.project);
        bench.history.createProjectHistory(bench.project);
        open();
    }

    /// A device composition with real parameters in the project, and its element of the device symbol at
    /// (x, y) with a scheme node on each terminal.
    std::shared_ptr<ElectricElement> device(const QString& name, float x, float y, float current = 16.0f,
                                            std::shared_ptr<ElectricSymbol> symbol = deviceSymbol())
    {
        // The default current is the same for all callers that do not pass one, and the producer
        // is fixed, so devices made here have equal parameters and can be grouped. The composition
        // goes into the project, which keeps it alive after this function returns.
        auto composition = boxComposition(name, 10.0);
        composition->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                           QStringLiteral("producer"), QStringLiteral("Korvan")));
        composition->addParameter(std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerAll, false,
                                                           QStringLiteral("ratedCurrent"), current,
                                                           PValue::ElectricCurrent, PValue::NoPrefix, true));
        bench.project->addComposition(composition, false);
        return schemetest::symbolElement(*scheme, symbol, x, y, 0, composition);
    }

    ElementList threeDevices()
    {
        // The coordinates are off the grid: 0.3 and 0.2 are no multiples of the 0.945 step, so a
        // group that ends on the grid must have been snapped. The braces evaluate from left to
        // right, so the scheme lists the devices in the order Q1, Q2, Q3.
        return {device(QStringLiteral("Q1"), 0.3f, 0.2f), device(QStringLiteral("Q2"), 10.3f, 0.2f),
                device(QStringLiteral("Q3"), 20.3f, 4.2f)};
    }

    std::shared_ptr<ElectricWire> wire(const std::shared_ptr<ElectricNode>& a, const std::shared_ptr<ElectricNode>& b)
    {
        // Added to the scheme directly, without a command: it belongs to the set-up and leaves no
        // entry in the history.
        auto w = ElectricWire::makeFromNodes(a, b, Segment::HORIZONTAL);
        scheme->addElectricWire(w);
        return w;
    }

    /// The project's bytes with the scheme's own bytes and its list contents added; the scheme's node
    /// bookkeeping is checked on every shot.
    Snapshot shoot()
    {
        EXPECT_TRUE(schemetest::consistentScheme(*scheme, true));
        Snapshot shot = snapshot(*bench.project);
        // The scheme's bytes are appended to the project's, so a difference in either makes two
        // shots unequal.
        shot.bytes += schemetest::schemeBytes(*scheme);
        shot.display << QStringLiteral("elements %1 nodes %2 wires %3 groups %4")
                            .arg(scheme->getElectricElements().size())
                            .arg(scheme->getElectricNodes().size())
                            .arg(scheme->getElectricWires().size())
                            .arg(scheme->getElectricGroups().size());
        return shot;
    }

    // Only builds the command. The elements stay unmarked and on the scheme until it is run or
    // executeNow() is called.
    std::shared_ptr<cmd::GroupElectricalElements> grouping(const ElementList& elements)
    {
        return std::make_shared<cmd::GroupElectricalElements>(elements, designer.get());
    }

    // Looks for this very node by pointer, so a new node at the same place does not count.
    bool inScheme(const std::shared_ptr<ElectricNode>& node) const { return scheme->getElectricNodes().contains(node); }

    // The group's label shows the number of members, "x3" for three. The tests read it to see that
    // the label follows each change of the member list.
    static QString countText(const std::shared_ptr<ElectricGroup>& group)
    {
        return group->getGroupLabel()->getExpression();
    }

    // Snaps the point once more: a point already on the grid stays where it is. The tolerance
    // takes up the rounding of the float coordinates.
    bool onGrid(const Vec2f& p) const
    {
        const QPointF q = scheme->correctPointToGrid(QPointF(p.x(), p.y()));
        return std::abs(q.x() - p.x()) < 1e-4 && std::abs(q.y() - p.y()) < 1e-4;
    }

    // Members are destroyed from the bottom up: the designer before the scheme, and both before
    // the bench with its project and manager.
    viewtest::SettingsScope settings;
    Bench bench;
    std::shared_ptr<ElectricScheme> scheme;
    std::unique_ptr<DesignerElectric> designer;
};

} // namespace

// ------------------------------------------------------------------------------------------- grouping

TEST_F(ElectricGroupCommands, threeEqualDevicesBecomeOneCentredSnappedGroupWithItsOwnNodes)
{
    const ElementList devices = threeDevices();
    // The same elements as pointers to the base class, which is the list type countBoundingRect()
    // takes.
    ComponentList asComponents;
    for (const auto& e : devices)
        asComponents << e;
    // Must be computed before the run, since the grouping takes the elements off the scheme.
    const QPointF formerCentre = ElectricComponent::countBoundingRect(&asComponents).center();
    QList<std::shared_ptr<ElectricNode>> formerNodes;
    for (const auto& e : devices)
        formerNodes << e->getConnectedNodes();

    auto command = grouping(devices);
    bench.run(command);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Group electric elements"));
    EXPECT_TRUE(command->getChangeBits() & 0x2);

    ASSERT_EQ(scheme->getElectricGroups().size(), 1);
    const auto group = scheme->getElectricGroups().first();
    EXPECT_EQ(group, command->getGroup());
    EXPECT_EQ(countText(group), QStringLiteral("x3"));
    // The same elements in the order they were given, not copies of them.
    EXPECT_EQ(group->getElectricElements(), devices);
    for (const auto& e : devices) {
        EXPECT_TRUE(e->isGrouped());
        EXPECT_FALSE(scheme->getElectricElements().contains(e)) << "members leave the scheme";
    }
    for (const auto& n : formerNodes)
        EXPECT_FALSE(inScheme(n)) << "terminals that carried nothing else go with their elements";

    // Centred on the three within one grid step, then snapped.
    const QPointF centre = group->globalBoundingRect().center();
    // Snapping may shift the centred group by up to a step in each direction, so an exact match
    // with the former centre cannot be asked for.
    EXPECT_LE(std::abs(centre.x() - formerCentre.x()), ElectricScheme::gridStep() + 1e-4);
    EXPECT_LE(std::abs(centre.y() - formerCentre.y()), ElectricScheme::gridStep() + 1e-4);

    // One node per symbol node, named like it, at the symbol's node under the group's placement, held by
    // the group alone.
    const auto nodes = group->getConnectedNodes();
    ASSERT_EQ(nodes.size(), 2);
    const QStringList names = {nodes.at(0)->getNodeName(), nodes.at(1)->getNodeName()};
    EXPECT_EQ(names, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    // One node on the grid is enough. The two lie 2.0 apart and 2.0 / 0.945 is about 2.12, not a
    // whole number of steps, so snapping can bring one of them onto the grid but not both.
    bool anyOnGrid = false;
    for (int i = 0; i < 2; ++i) {
        const auto& node = nodes.at(i);
        EXPECT_TRUE(inScheme(node));
        EXPECT_EQ(node->getConnectedComponentsCount(), 1);
        EXPECT_TRUE(node->getConnectedComponents()->contains(group));
        // The symbol's nodes are at (0, 0) and (2, 0), so 2.0 * i gives the local x of node i. The
        // group's placement then maps it onto the scheme.
        const QPointF expected = group->mapToGlobal(QPointF(2.0 * i, 0.0));
        EXPECT_NEAR(node->getPosition().x(), expected.x(), 1e-4);
        EXPECT_NEAR(node->getPosition().y(), expected.y(), 1e-4);
        anyOnGrid = anyOnGrid || onGrid(node->getPosition());
    }
    EXPECT_TRUE(anyOnGrid) << "the group was snapped to the grid";

    // Undo: the three are back, not grouped, with their own terminals; the group and its nodes are gone.
    bench.undo();
    EXPECT_TRUE(scheme->getElectricGroups().isEmpty());
    // Compares whole lists, so the elements must be back at their former places in the scheme and
    // not merely present.
    EXPECT_EQ(scheme->getElectricElements(), devices);
    for (const auto& e : devices)
        EXPECT_FALSE(e->isGrouped());
    for (const auto& n : formerNodes)
        EXPECT_TRUE(inScheme(n));
    for (const auto& n : nodes)
        EXPECT_FALSE(inScheme(n));

    // Redo: the very same group and nodes.
    bench.redo();
    ASSERT_EQ(scheme->getElectricGroups().size(), 1);
    // Identity matters here: later commands in a history may refer to this group and its nodes, so
    // redo must bring back the same objects instead of building equal ones.
    EXPECT_EQ(scheme->getElectricGroups().first(), group);
    EXPECT_EQ(group->getConnectedNodes(), nodes);
    for (const auto& n : nodes)
        EXPECT_TRUE(inScheme(n));
    EXPECT_EQ(countText(group), QStringLiteral("x3"));
}

TEST_F(ElectricGroupCommands, groupAndUngroupGiveBackTheBytes)
{
    struct Case
    {
        const char* name;
        // Prepares the scheme and returns the command to be checked. What is done in here happens
        // before the first shot and is therefore part of the state that undo has to reach.
        std::function<std::shared_ptr<cmd::Base>()> make;
    };
    const QList<Case> cases = {
        {"three free devices", [&] { return grouping(threeDevices()); }},
        {"devices joined by wires, one to a free node",
         [&] {
             const ElementList d = threeDevices();
             // Q1's second terminal to Q2's first. A terminal that carries a wire may not vanish
             // with its element when the group is made, and undo must connect the element to it
             // again.
             wire(d.at(0)->getConnectedNodes().at(1), d.at(1)->getConnectedNodes().at(0));
             auto free = std::make_shared<ElectricNode>(Vec2f(30.0f, 10.0f));
             scheme->addElectricNode(free);
             wire(d.at(2)->getConnectedNodes().at(1), free);
             return grouping(d);
         }},
        {"two of three devices, the third stays",
         [&] {
             const ElementList d = threeDevices();
             // Given as Q3, Q1, against the order of the scheme and with Q2 between them. The
             // places to which undo returns the elements thus cannot be read off the order of the
             // selection.
             return grouping({d.at(2), d.at(0)});
         }},
        {"ungrouping a group made before",
         [&] {
             auto first = grouping(threeDevices());
             // Runs the command without the manager, so it does not enter the history. The command
             // under test is the only one there, and undoing it leads back to the existing group.
             first->executeNow();
             return std::make_shared<cmd::UngroupElectricalElements>(first->getGroup(), designer.get());
         }},
        {"removing a group made before, with a wire on one of its nodes",
         [&] {
             auto first = grouping(threeDevices());
             first->executeNow();
             const auto nodes = first->getGroup()->getConnectedNodes();
             auto free = std::make_shared<ElectricNode>(Vec2f(40.0f, -6.0f));
             scheme->addElectricNode(free);
             // Puts a wire on one of the two group nodes. Removing the group then has to deal with
             // one node that still carries something and one that carries nothing.
             wire(nodes.at(0), free);
             return std::make_shared<cmd::RemoveElectricComponent>(
                 std::shared_ptr<ElectricComponent>(first->getGroup()), designer.get());
         }},
        {"taking the first member out of a group",
         [&] {
             auto first = grouping(threeDevices());
             first->executeNow();
             return std::make_shared<cmd::RemoveElementFromElectricGroup>(
                 first->getGroup()->getElectricElements().first(), first->getGroup(), designer.get());
         }},
        {"ungrouping after a new device took a member's former id",
         [&] {
             auto first = grouping(threeDevices());
             first->executeNow();
             device(QStringLiteral("Q4"), 40.0f, 0.0f); // takes an id the members gave up
             return std::make_shared<cmd::UngroupElectricalElements>(first->getGroup(), designer.get());
         }},
        {"ungrouping a group whose nodes carry wires",
         [&] {
             auto first = grouping(threeDevices());
             first->executeNow();
             const auto nodes = first->getGroup()->getConnectedNodes();
             auto free = std::make_shared<ElectricNode>(Vec2f(40.0f, -6.0f));
             scheme->addElectricNode(free);
             // The same situation for ungrouping, this time on the second node: the members get
             // new nodes while the wire still hangs on the old one.
             wire(nodes.at(1), free);
             return std::make_shared<cmd::UngroupElectricalElements>(first->getGroup(), designer.get());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto command = c.make();
        // The command is already built, so the set-up in make() is complete and does not count as
        // a change made by the command.
        checkUndoRedo(bench, command, [&] { return shoot(); });
        // Gives the next case an empty scheme. Otherwise its devices would be put at the same
        // coordinates as those of this case.
        restart();
    }
}

// ----------------------------------------------------------------------------------------- ungrouping

TEST_F(ElectricGroupCommands, ungroupingGivesEveryMemberFreshNamedNodesOfItsOwn)
{
    const ElementList devices = threeDevices();
    // A wire on a terminal: that node stays in the scheme when the group is made.
    auto free = std::make_shared<ElectricNode>(Vec2f(0.3f, -6.0f));
    scheme->addElectricNode(free);
    wire(devices.at(0)->getConnectedNodes().at(0), free);
    auto group = grouping(devices);
    bench.run(group);
    const auto groupNodes = group->getGroup()->getConnectedNodes();
    // Collected after the grouping, while the elements are members: whatever they still hold now
    // must not turn up among their nodes once the group is dissolved.
    QList<std::shared_ptr<ElectricNode>> heldBefore;
    for (const auto& e : devices)
        heldBefore << e->getConnectedNodes();

    auto ungroup = std::make_shared<cmd::UngroupElectricalElements>(group->getGroup(), designer.get());
    bench.run(ungroup);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Ungroup electric elements"));
    EXPECT_TRUE(ungroup->getChangeBits() & 0x2);
    // The group had no wire on its own two nodes, so nothing keeps them on the scheme when it
    // goes.
    EXPECT_TRUE(scheme->getElectricGroups().isEmpty());
    for (const auto& n : groupNodes)
        EXPECT_FALSE(inScheme(n)) << "the group's nodes carried nothing else";

    for (const auto& e : devices) {
        SCOPED_TRACE(e->getElectricElementTrName().toStdString());
        EXPECT_TRUE(scheme->getElectricElements().contains(e));
        EXPECT_FALSE(e->isGrouped());
        const auto nodes = e->getConnectedNodes();
        ASSERT_EQ(nodes.size(), 2) << "fresh nodes only: none the member held before it was grouped";
        for (int i = 0; i < 2; ++i) {
            const auto& node = nodes.at(i);
            EXPECT_FALSE(heldBefore.contains(node)) << "a fresh node";
            EXPECT_TRUE(inScheme(node));
            // The device symbol names its nodes "1" and "2", hence i + 1. The names must be given
            // in the symbol's order, as the position check below uses the same index.
            EXPECT_EQ(node->getNodeName(), QString::number(i + 1));
            EXPECT_EQ(node->getConnectedComponentsCount(), 1);
            EXPECT_TRUE(node->getConnectedComponents()->contains(e));
            const QPointF expected = e->mapToGlobal(QPointF(2.0 * i, 0.0));
            EXPECT_NEAR(node->getPosition().x(), expected.x(), 1e-4);
            EXPECT_NEAR(node->getPosition().y(), expected.y(), 1e-4);
        }
    }
    // The terminal that carried the wire stayed with the wire.
    EXPECT_TRUE(inScheme(free));

    // Undo puts the same group back with its nodes; redo gives the members the same fresh nodes again.
    QList<std::shared_ptr<ElectricNode>> fresh;
    // Six nodes, two for each of the three devices, in the order of the devices. The list
    // collected after redo is built the same way, so the two can be compared as wholes.
    for (const auto& e : devices)
        fresh << e->getConnectedNodes();
    bench.undo();
    ASSERT_EQ(scheme->getElectricGroups().size(), 1);
    EXPECT_EQ(scheme->getElectricGroups().first(), group->getGroup());
    EXPECT_EQ(countText(group->getGroup()), QStringLiteral("x3"));
    for (const auto& e : devices) {
        EXPECT_TRUE(e->isGrouped());
        EXPECT_FALSE(scheme->getElectricElements().contains(e));
    }
    for (const auto& n : fresh)
        EXPECT_FALSE(inScheme(n));
    bench.redo();
    QList<std::shared_ptr<ElectricNode>> again;
    for (const auto& e : devices)
        again << e->getConnectedNodes();
    // The same node objects, not new ones in the same places: redo must reuse what the first run
    // created.
    EXPECT_EQ(again, fresh);
}

// ------------------------------------------------------------------------------- members of a group

TEST_F(ElectricGroupCommands, removingAMemberOfATwoMemberGroupLeavesOneAndUndoPutsItBack)
{
    const ElementList devices = {device(QStringLiteral("Q1"), 0.0f, 0.0f), device(QStringLiteral("Q2"), 6.0f, 0.0f)};
    auto group = grouping(devices);
    bench.run(group);
    const auto g = group->getGroup();
    ASSERT_EQ(countText(g), QStringLiteral("x2"));

    auto remove = std::make_shared<cmd::RemoveElementFromElectricGroup>(devices.at(1), g, designer.get());
    // Taken with the group already made and the removal built but not run, so it is the state that
    // undo has to restore.
    const Snapshot before = shoot();
    bench.run(remove);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Remove element from electrical group"));
    EXPECT_TRUE(remove->getChangeBits() & 0x2) << "a clean project learns that its scheme changed";
    EXPECT_EQ(countText(g), QStringLiteral("x1"));
    // The group stays with a single member; it is not dissolved when its count falls to one.
    EXPECT_EQ(g->getElectricElements(), ElementList{devices.at(0)});
    EXPECT_FALSE(devices.at(1)->isGrouped());
    const Snapshot after = shoot();
    // Shows that the removal can be seen in the shots at all. Without it, the equality checks
    // after undo and redo could hold even if nothing had ever changed.
    EXPECT_NE(before, after);

    bench.undo();
    EXPECT_EQ(countText(g), QStringLiteral("x2"));
    EXPECT_EQ(g->getElectricElements(), devices);
    EXPECT_TRUE(devices.at(1)->isGrouped());
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    bench.redo();
    EXPECT_EQ(countText(g), QStringLiteral("x1"));
    EXPECT_TRUE(sameSnapshot(after, shoot()));

    // The adding form marks the scheme too and takes the member back out when undone.
    auto add = std::make_shared<cmd::AddElementToElectricGroup>(devices.at(1), g, designer.get());
    bench.run(add);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Add element to electrical group"));
    EXPECT_TRUE(add->getChangeBits() & 0x2);
    EXPECT_EQ(countText(g), QStringLiteral("x2"));
    bench.undo();
    EXPECT_EQ(countText(g), QStringLiteral("x1"));
    EXPECT_TRUE(sameSnapshot(after, shoot()));
}

TEST_F(ElectricGroupCommands, removingAnElementThatIsNoMemberChangesNothing)
{
    const ElementList devices = {device(QStringLiteral("Q1"), 0.0f, 0.0f), device(QStringLiteral("Q2"), 6.0f, 0.0f)};
    // Has the same parameters as the two members and stands on the same scheme; it differs only in
    // not belonging to the group.
    auto outsider = device(QStringLiteral("Q3"), 12.0f, 0.0f);
    auto group = grouping(devices);
    bench.run(group);
    const Snapshot before = shoot();
    // Only the outcome is checked, the bytes and the count in the label, not the status the run
    // reports.
    bench.run(std::make_shared<cmd::RemoveElementFromElectricGroup>(outsider, group->getGroup(), designer.get()));
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_EQ(countText(group->getGroup()), QStringLiteral("x2"));
}

// ------------------------------------------------------------------------------------------ refusals

TEST_F(ElectricGroupCommands, refusedAndEmptyRunsChangeNothingAndAreNotRecorded)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<cmd::Base>()> make;
        // Two different outcomes: STATUS_NOT_EXECUTED where there is nothing to work on,
        // STATUS_FAILED where the input is refused with an error text.
        qint32 status;     ///< the status bit expected of the run
        QString errorText; ///< the start of the error text, for a refusal
    };
    const QList<Case> cases = {
        {"grouping nothing", [&] { return grouping({}); }, cmd::STATUS_NOT_EXECUTED, QString()},
        {"grouping null elements only",
         [&] {
             return grouping({nullptr, nullptr});
         },
         cmd::STATUS_NOT_EXECUTED, QString()},
        {"ungrouping no group",
         [&] { return std::make_shared<cmd::UngroupElectricalElements>(nullptr, designer.get()); },
         cmd::STATUS_NOT_EXECUTED, QString()},
        {"grouping devices whose symbol names one of its two nodes",
         [&] {
             // Both devices share the symbol, so no member could give the group a complete set of
             // named nodes.
             const auto odd = symbolNamingOneOfTwoNodes();
             return grouping({device(QStringLiteral("Q1"), 0.0f, 0.0f, 16.0f, odd),
                              device(QStringLiteral("Q2"), 6.0f, 0.0f, 16.0f, odd)});
         },
         cmd::STATUS_FAILED, QStringLiteral("Cannot group electric elements")},
        {"ungrouping a group with such a member",
         [&] {
             const auto odd = symbolNamingOneOfTwoNodes();
             // The order of the two is essential. The group is made with the fully named device
             // first and succeeds; ungrouping needs named nodes for each member and so fails at
             // the second one.
             auto named = device(QStringLiteral("Q1"), 0.0f, 0.0f);
             auto unnamed = device(QStringLiteral("Q2"), 6.0f, 0.0f, 16.0f, odd);
             auto first = grouping({named, unnamed});
             first->executeNow();
             return std::make_shared<cmd::UngroupElectricalElements>(first->getGroup(), designer.get());
         },
         cmd::STATUS_FAILED, QStringLiteral("Cannot ungroup electric elements")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto command = c.make();
        const Snapshot before = shoot();
        // The marks are read as well, because an element could be left marked as grouped by a run
        // that stopped halfway. The list follows the scheme's order, which the refused run must
        // not change.
        QList<bool> grouped;
        for (const auto& e : scheme->getElectricElements())
            grouped << e->isGrouped();
        bench.run(command);
        EXPECT_TRUE(command->getStatus() & c.status) << command->getStatus();
        // Where no text is expected the prefix is empty and any error text matches, so this check
        // bears on the refusals alone.
        EXPECT_TRUE(command->getErrorString().startsWith(c.errorText)) << command->getErrorString().toStdString();
        EXPECT_TRUE(sameSnapshot(before, shoot()));
        QList<bool> groupedAfter;
        for (const auto& e : scheme->getElectricElements())
            groupedAfter << e->isGrouped();
        EXPECT_EQ(grouped, groupedAfter) << "no element was marked";
        // Can ask for an empty history, because make() prepares groups with executeNow(), which
        // records nothing, and restart() renews the history between the cases.
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        restart();
    }
}

TEST_F(ElectricGroupCommands, aDesignerWithoutSchemeIsRefusedBeforeAnythingChanges)
{
    // The 3D designer of the bench, and no designer at all: the grouping throws the removal's "Wrong
    // designer type" before it marks an element.
    const ElementList devices = threeDevices();
    // Groups the first two and leaves the third free, so both commands below have valid input and
    // the designer is the only reason to refuse them.
    auto made = grouping({devices.at(0), devices.at(1)});
    made->executeNow();
    const Snapshot before = shoot();
    // The casts give both entries the common type Designer*, which the list needs. The null
    // pointer stands for having no designer at all.
    for (Designer* wrong : {static_cast<Designer*>(&bench.designer), static_cast<Designer*>(nullptr)}) {
        SCOPED_TRACE(wrong ? "3D designer" : "no designer");
        const QList<std::shared_ptr<cmd::Base>> commands = {
            std::make_shared<cmd::GroupElectricalElements>(ElementList{devices.at(2)}, wrong),
            std::make_shared<cmd::UngroupElectricalElements>(made->getGroup(), wrong),
        };
        for (const auto& command : commands) {
            try {
                // Called directly and not through the manager, so the exception arrives here. In
                // the refusal table above, where commands run through the bench, a refusal is read
                // from the status instead.
                command->executeNow();
                ADD_FAILURE() << "no exception: " << command->getName().toStdString();
            } catch (const BaseException& e) {
                EXPECT_TRUE(e.getMessage().contains(QStringLiteral("Wrong designer type")))
                    << e.getMessage().toStdString();
            }
            EXPECT_TRUE(sameSnapshot(before, shoot()));
            // The third device must not have been marked by the refused grouping, and the first
            // must still be a member after the refused ungrouping. Both are checked after each
            // command, so neither can hide the effect of the other.
            EXPECT_FALSE(devices.at(2)->isGrouped());
            EXPECT_TRUE(devices.at(0)->isGrouped());
        }
    }
}
