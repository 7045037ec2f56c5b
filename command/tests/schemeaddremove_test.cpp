// Adding components to a scheme (with the row, beside and point layouts) and removing them with their
// node bookkeeping, through a real manager and history.
#include "support/schemecommandsupport.h"

#include "core/model/tests/complexschemetestsupport.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/clearrelation.h"
#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/cmd/designer/designerElectric/editelectriccomponent.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"
#include "core/model/projects/electricElements/electriclabel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cmdtest;

namespace {

using ComponentList = QList<std::shared_ptr<ElectricComponent>>;

/// An element of a named symbol of that width at (x, y) with a new node at each terminal, in no scheme.
struct LooseElement
{
    std::shared_ptr<ElectricElement> element;
    QList<std::shared_ptr<ElectricNode>> nodes;

    // Builds one free node for each terminal of the symbol, at x and at x + width on the same y:
    // LooseElement(40, 0) gets nodes at (40, 0) and (42, 0). The element and its nodes are linked,
    // but nothing else knows of them until a command is given them.
    LooseElement(float x, float y, float width = 2.0f)
    {
        element = std::make_shared<ElectricElement>(
            CUID(), schemetest::SchemeBuilder::namedSymbol(QStringLiteral("1"), QStringLiteral("2"), width));
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        // The order matters: nodes.at(0) is the terminal at the placement point, and the row test
        // compares its x with the placement's x.
        for (const float dx : {0.0f, width}) {
            auto n = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
            element->connectNode(n);
            nodes << n;
        }
        // Comes last, when placement and nodes are set, because the tests read
        // globalBoundingRect() directly after construction, before a command has touched the
        // element.
        element->rebuildBoundingRect();
    }
    // No copies, so that the count in the destructor has exactly one reference of this struct to
    // allow for.
    LooseElement(const LooseElement&) = delete;
    LooseElement& operator=(const LooseElement&) = delete;
    /// An element that never entered a scheme (or left it with its command gone) is held only here and
    /// by its own nodes, which it holds in turn: that cycle is broken here, as a scheme does for its own.
    ~LooseElement()
    {
        // Counts the references that come from the element's own nodes. With both nodes linked and
        // no other holder, use_count() is 3, this struct's one plus two links, and the cycle is
        // cut. A scheme, command or list that still holds the element makes it 4, and the
        // connections are left alone.
        long links = 0;
        for (const auto& n : nodes)
            if (n->isConnectedWith(element))
                ++links;
        if (element.use_count() == 1 + links)
            element->clearConnectedNodes();
    }

    // The list holds references of its own, so a temporary LooseElement may die while the list
    // lives on: its destructor finds one holder too many and keeps the nodes connected.
    ComponentList all() const { return ComponentList{element} + ComponentList(nodes.begin(), nodes.end()); }
};

/// Half a grid step and a little: how far snapping may move a point on each axis.
double snapSlack()
{
    // Rounding to the nearest grid point shifts a coordinate by half a step at most; the 1e-4
    // takes up float rounding.
    return ElectricScheme::gridStep() / 2.0 + 1e-4;
}

// Counts by dynamic type, so a command of a class derived from T counts as well and a null entry
// does not.
template <class T> int countOf(const QList<std::shared_ptr<cmd::Base>>& commands)
{
    int n = 0;
    for (const auto& c : commands)
        if (std::dynamic_pointer_cast<T>(c))
            ++n;
    return n;
}

} // namespace

// --------------------------------------------------------------------------------------------- adding

TEST(AddElectricComponent, rowOnAnEmptySchemeStartsAtTheFirstElement)
{
    SchemeBench bench;
    // The second element starts far off and has another width, so it can only end up beside the
    // first if the row really places it.
    LooseElement first(3.3f, 1.7f), second(40.0f, -9.0f, 4.0f);
    // Read before the command is built, because building it already moves the elements.
    const QRectF firstBefore = first.element->globalBoundingRect();
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("not an element"), QFont());
    const QPointF labelBefore = label->pos();
    // The label stands between the two elements to show that the row passes over it. The layout is
    // the constructor's work: the rectangles below are read before the command runs.
    auto add = std::make_shared<cmd::AddElectricComponent>(ComponentList{first.element, label, second.element},
                                                           &bench.designer, true);
    const QRectF firstAfter = first.element->globalBoundingRect();
    const QRectF secondAfter = second.element->globalBoundingRect();
    EXPECT_NEAR(firstAfter.left(), firstBefore.left(), snapSlack()) << "only snapped";
    EXPECT_NEAR(firstAfter.top(), firstBefore.top(), snapSlack());
    EXPECT_NEAR(secondAfter.left(), firstBefore.right(), snapSlack()) << "left edge on the first one's right edge";
    EXPECT_NEAR(secondAfter.top(), firstBefore.top(), snapSlack()) << "tops level";
    EXPECT_EQ(label->pos(), labelBefore) << "other kinds neither move nor stop the row";
    EXPECT_TRUE(add->getChangeBits() & 0x2) << "marked at construction";
    bench.run(add);
    // The comparison covers the order too: elements enter the scheme in the order of the list,
    // while the label goes to a list of its own.
    EXPECT_EQ(bench.scheme->getElectricElements(),
              (QList<std::shared_ptr<ElectricElement>>{first.element, second.element}));
    EXPECT_EQ(bench.scheme->getElectricLabels(), QList<std::shared_ptr<ElectricLabel>>{label});
}

TEST(AddElectricComponent, rowBesideContentSpreadsByTheElementsWidths)
{
    schemetest::DrawnScheme f;
    SchemeBench bench(f.b.scheme);
    // Taken before the new elements are laid out, so it covers the drawn content alone; the row is
    // expected to begin at its right edge, level with its top.
    const QRectF r = f.b.scheme->getBoundingRect();
    ASSERT_FALSE(r.isEmpty());
    // Three different widths and three different heights on the sheet, so that a row which
    // advanced by a fixed step, or kept the old y, would miss the expected places.
    LooseElement a(0, 30, 10.0f), b(0, 40, 20.0f), c(0, 50, 30.0f);
    // The advance is measured on the bounding rectangles, not assumed to equal the 10 and 20 given
    // to the symbols. The third element must therefore start at r.right() + wa + wb.
    const double wa = a.element->boundingRect().width();
    const double wb = b.element->boundingRect().width();
    // This command never runs; only the placement done by its constructor is checked. Being
    // declared after the loose elements, it is destroyed before them, so its references are gone
    // when their destructors count.
    cmd::AddElectricComponent add(ComponentList{a.element, b.element, c.element}, &bench.designer, true);
    EXPECT_NEAR(a.element->globalBoundingRect().left(), r.right(), snapSlack());
    EXPECT_NEAR(b.element->globalBoundingRect().left(), r.right() + wa, snapSlack());
    EXPECT_NEAR(c.element->globalBoundingRect().left(), r.right() + wa + wb, snapSlack());
    for (const auto* e : {&a, &b, &c})
        EXPECT_NEAR(e->element->globalBoundingRect().top(), r.top(), snapSlack());
    // The terminals travel with their elements.
    EXPECT_NEAR(a.nodes.at(0)->x(), a.element->getPlacement().x(), 1e-4);
}

TEST(AddElectricComponent, singleElementBesideOrAtAPoint)
{
    {
        SCOPED_TRACE("beside an empty scheme: snapped, not moved");
        SchemeBench bench;
        LooseElement e(5.55f, 2.22f);
        // With no content there is no edge to stand beside, so the element's own place is the
        // reference and may change by the snapping alone.
        const QRectF before = e.element->globalBoundingRect();
        cmd::AddElectricComponent add(e.element, &bench.designer, true);
        EXPECT_NEAR(e.element->globalBoundingRect().left(), before.left(), snapSlack());
        EXPECT_NEAR(e.element->globalBoundingRect().top(), before.top(), snapSlack());
    }
    {
        SCOPED_TRACE("at the point (100, 50)");
        SchemeBench bench;
        LooseElement e(-7.0f, 3.0f);
        cmd::AddElectricComponent add(e.element, QPointF(100, 50), &bench.designer);
        // The point fixes the centre of the symbol's rectangle, not the placement point.
        // mapToScene() answers with y down, so a request for (100, 50) is read back as (100, -50),
        // whatever place the element had before.
        const QPointF centre = e.element->mapToScene(e.element->getElectricSymbol()->boundingRect().center());
        EXPECT_NEAR(centre.x(), 100.0, snapSlack());
        EXPECT_NEAR(centre.y(), -50.0, snapSlack()) << "the point is in the scheme frame, y up";
    }
}

TEST(AddElectricComponent, skipsComplexNodesAndComplexElementsOfAnOrdinaryScheme)
{
    SchemeBench bench;
    auto plain = std::make_shared<ElectricNode>(Vec2f(1, 1));
    auto owned = std::make_shared<ElectricNode>(Vec2f(2, 2));
    owned->setComplexNode(true);
    auto complexElement = complextest::element();
    auto add = std::make_shared<cmd::AddElectricComponent>(ComponentList{plain, owned, complexElement}, &bench.designer,
                                                           false);
    bench.run(add);
    // Passing over two of the three components is no failure: the command still counts as
    // executed, with the plain node added.
    EXPECT_EQ(add->getStatus() & 0x0F, cmd::EXECUTED);
    EXPECT_EQ(bench.scheme->getElectricNodes(), QList<std::shared_ptr<ElectricNode>>{plain});
}

TEST(AddElectricComponent, firstTimeOffAddsNothingOnTheFirstRun)
{
    SchemeBench bench;
    auto node = std::make_shared<ElectricNode>(Vec2f(1, 1));
    auto add = std::make_shared<cmd::AddElectricComponent>(node, &bench.designer, false);
    // With the switch off, the first run reports EXECUTED but leaves the scheme alone, and it
    // turns the switch on again. The second run is then an ordinary one and adds the node.
    add->setExecuteFirstTime(false);
    EXPECT_TRUE(add->getChangeBits() & 0x2);
    EXPECT_EQ(add->executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(bench.scheme->getElectricNodes().isEmpty());
    EXPECT_TRUE(add->canExecuteFirstTime());
    EXPECT_EQ(add->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(bench.scheme->getElectricNodes(), QList<std::shared_ptr<ElectricNode>>{node});
}

TEST(AddElectricComponent, undoAndRedoGiveBackTheBytes)
{
    struct Case
    {
        const char* name;
        std::function<ComponentList(schemetest::DrawnScheme&)> make;
    };
    const QList<Case> cases{
        {"an element with its nodes", [](schemetest::DrawnScheme&) { return LooseElement(40, 0).all(); }},
        {"a wire between two new nodes",
         [](schemetest::DrawnScheme&) {
             // The wire is listed before the two nodes it ends at, so the command has to cope with
             // a wire arriving ahead of its nodes.
             auto a = std::make_shared<ElectricNode>(Vec2f(40, 0));
             auto b = std::make_shared<ElectricNode>(Vec2f(50, 3));
             return ComponentList{ElectricWire::makeFromNodes(a, b, Segment::HORIZONTAL), a, b};
         }},
        {"a label and a block",
         [](schemetest::DrawnScheme&) {
             return ComponentList{std::make_shared<ElectricLabel>(QStringLiteral("new"), QFont()),
                                  std::make_shared<ElectricBlock>(QRectF(40, 0, 5, 5))};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh drawing, so that what one case leaves behind cannot enter the
        // bytes another one compares.
        schemetest::DrawnScheme f;
        SchemeBench bench(f.b.scheme);
        bench.checkUndoRedo(std::make_shared<cmd::AddElectricComponent>(c.make(f), &bench.designer, false));
    }
}

// ------------------------------------------------------------------------------------------- removing

TEST(RemoveElectricComponent, nodeRulesDecideWhatGoesAndWhatIsCut)
{
    struct Case
    {
        const char* name;
        // Runs before the bench takes its first snapshot, so whatever a case draws here belongs to
        // the state that undo must restore.
        std::function<ComponentList(schemetest::DrawnScheme&)> pick;
        // Runs after the first execution and before the undo, while the scheme still shows the
        // removal.
        std::function<void(schemetest::DrawnScheme&, cmd::RemoveElectricComponent&)> check;
    };
    const QList<Case> cases{
        {"a wire between two free nodes takes both along",
         [](schemetest::DrawnScheme& f) {
             auto a = f.b.node(60, 0);
             auto b = f.b.node(70, 0);
             f.b.path({QPointF(60, 0), QPointF(70, 0)});
             return ComponentList{f.b.scheme->getElectricWires().last()};
         },
         [](schemetest::DrawnScheme&, cmd::RemoveElectricComponent& remove) {
             // Only the wire was named. Its two nodes would be left with nothing, so they join the
             // list, which makes three; and since the whole group goes, no connection has to be
             // cut beforehand.
             EXPECT_EQ(remove.getComponents().size(), 3);
             EXPECT_TRUE(remove.getPreRelationCommands().isEmpty());
         }},
        {"one of three wires at a node: one cut, one join",
         [](schemetest::DrawnScheme& f) {
             // Draws a third wire at the corner node, where two wires already meet, and removes
             // that one.
             return ComponentList{f.b.path({QPointF(0, -6), QPointF(-5, -6)})};
         },
         [](schemetest::DrawnScheme& f, cmd::RemoveElectricComponent& remove) {
             const auto relations = remove.getPreRelationCommands();
             // The cut frees the corner from the named wire and leaves two wires there. A node
             // with just two wires is no longer needed as a junction, so the merge makes one wire
             // of them, and the corner and one of the old wires leave the scheme.
             EXPECT_EQ(countOf<cmd::ClearRelation>(relations), 1);
             EXPECT_EQ(countOf<cmd::MergeWires>(relations), 1);
             EXPECT_FALSE(f.b.scheme->getElectricNodes().contains(f.corner)) << "joined away";
             EXPECT_FALSE(f.b.scheme->getElectricWires().contains(f.down));
         }},
        {"one wire of two at a terminal: the node stays, no join",
         [](schemetest::DrawnScheme& f) { return ComponentList{f.toBus}; },
         [](schemetest::DrawnScheme& f, cmd::RemoveElectricComponent& remove) {
             EXPECT_EQ(countOf<cmd::MergeWires>(remove.getPreRelationCommands()), 0);
             // The terminal is read from k1, so the single component left on it is k1 itself. No
             // wire remains there, and without two wires there is nothing to join.
             const auto terminal = f.k1->getConnectedNodes().at(1);
             EXPECT_TRUE(f.b.scheme->getElectricNodes().contains(terminal));
             EXPECT_EQ(terminal->getConnectedComponentsCount(), 1);
         }},
        {"an element with wired terminals leaves its nodes to the wires",
         [](schemetest::DrawnScheme& f) { return ComponentList{f.k1}; },
         [](schemetest::DrawnScheme& f, cmd::RemoveElectricComponent& remove) {
             // One cut for each terminal. Each node keeps its wire and therefore stays in the
             // scheme, but a single wire has no partner to be merged with.
             EXPECT_EQ(countOf<cmd::ClearRelation>(remove.getPreRelationCommands()), 2);
             EXPECT_EQ(countOf<cmd::MergeWires>(remove.getPreRelationCommands()), 0) << "one wire at each";
             for (const auto& n : f.k1->getConnectedNodes())
                 EXPECT_TRUE(f.b.scheme->getElectricNodes().contains(n));
         }},
        {"an element between two wires: they are joined at the freed node",
         [](schemetest::DrawnScheme& f) {
             // The terminals lie at (40, 0) and (42, 0). Two wires start at the second one, so
             // after the cut they are merged there; nothing else hangs on the first, so it goes
             // along with the element. That gives one merge and two listed components.
             auto e = f.b.namedElement(40, 0);
             f.b.path({QPointF(42, 0), QPointF(50, 0)});
             f.b.path({QPointF(42, 0), QPointF(42, -4)});
             return ComponentList{e};
         },
         [](schemetest::DrawnScheme& f, cmd::RemoveElectricComponent& remove) {
             EXPECT_EQ(countOf<cmd::MergeWires>(remove.getPreRelationCommands()), 1);
             EXPECT_EQ(remove.getComponents().size(), 2) << "the element and its free terminal";
             EXPECT_TRUE(f.b.scheme->getElectricNodes().size() > 0);
         }},
        {"an element whose terminals carry nothing else takes them along",
         [](schemetest::DrawnScheme& f) { return ComponentList{f.b.namedElement(40, 20)}; },
         [](schemetest::DrawnScheme&, cmd::RemoveElectricComponent& remove) {
             // The element and its two terminals. All three go together, so there is no connection
             // to a remaining component that would need a cut.
             EXPECT_EQ(remove.getComponents().size(), 3);
             EXPECT_TRUE(remove.getPreRelationCommands().isEmpty());
         }},
        {"a component named twice goes once",
         [](schemetest::DrawnScheme& f) {
             return ComponentList{f.along, f.along};
         },
         [](schemetest::DrawnScheme& f, cmd::RemoveElectricComponent& remove) {
             // The named component stays at the head of the list, ahead of any nodes the command
             // adds, and the repeated entry is dropped.
             EXPECT_EQ(remove.getComponents().first(), f.along);
             EXPECT_EQ(remove.getComponents().count(f.along), 1);
         }},
        {"a lone free node is removed", [](schemetest::DrawnScheme& f) { return ComponentList{f.b.node(70, 70)}; },
         [](schemetest::DrawnScheme&, cmd::RemoveElectricComponent& remove) {
             EXPECT_EQ(remove.getComponents().size(), 1);
         }},
        {"a label leaves every node as it was",
         [](schemetest::DrawnScheme& f) {
             return ComponentList{f.b.scheme->getElectricLabels().first(), f.b.scheme->getElectricBlocks().first()};
         },
         [](schemetest::DrawnScheme& f, cmd::RemoveElectricComponent& remove) {
             // Labels and blocks have no part in the node rules: nothing is cut, and the corner
             // keeps its two wires.
             EXPECT_TRUE(remove.getPreRelationCommands().isEmpty());
             EXPECT_EQ(f.corner->getConnectedComponentsCount(), 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schemetest::DrawnScheme f;
        auto picked = c.pick(f);
        SchemeBench bench(f.b.scheme);
        const Snapshot before = bench.shoot();
        auto remove = std::make_shared<cmd::RemoveElectricComponent>(picked, &bench.designer);
        bench.run(remove);
        EXPECT_EQ(remove->getStatus() & 0x0F, cmd::EXECUTED);
        EXPECT_TRUE(remove->getChangeBits() & 0x2) << "a removal marks the scheme";
        for (const auto& gone : remove->getComponents())
            EXPECT_FALSE(f.b.scheme->containsElectricComponent(gone));
        // Must come before the undo, since the checks look at the scheme without the removed
        // parts.
        c.check(f, *remove);
        const Snapshot after = bench.shoot();
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, bench.shoot())) << "undo";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, bench.shoot())) << "redo";
        // Undoing again after a redo shows that the redo leaves the command with all it needs to
        // restore the scheme once more.
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, bench.shoot())) << "second undo";
    }
}

TEST(RemoveElectricComponent, nodesThatServeOnlyRemainingComponentsStay)
{
    schemetest::DrawnScheme f;
    SchemeBench bench(f.b.scheme);
    const auto terminal = f.q1->getConnectedNodes().at(1);
    // Both nodes are named without the components they serve, so nothing is left to remove. The
    // run ends as NOT_EXECUTED, the history gets no step and the bytes stay the same.
    auto onlyStaying =
        std::make_shared<cmd::RemoveElectricComponent>(ComponentList{terminal, f.corner}, &bench.designer);
    const Snapshot before = bench.shoot();
    bench.run(onlyStaying);
    EXPECT_EQ(onlyStaying->getStatus() & 0x0F, cmd::NOT_EXECUTED);
    EXPECT_FALSE(bench.projectHistory()->isUndo()) << "not recorded";
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));

    // A node listed with one of its wires, while another wire stays on it, is not taken out from under
    // the staying wire.
    const auto junction = f.b.nodeAt(0, -6);
    // The new wire to (0, -9) is drawn while the argument is built, after the snapshot above, and
    // is then removed together with the node it starts from.
    auto remove = std::make_shared<cmd::RemoveElectricComponent>(
        ComponentList{f.b.path({QPointF(0, -6), QPointF(0, -9)}), junction}, &bench.designer);
    bench.run(remove);
    EXPECT_TRUE(bench.shoot() != before);
    // The other wires at the junction stay, so it must not be on the command's list of removed
    // components. A merge of those wires may still do away with it as a separate step.
    EXPECT_FALSE(remove->getComponents().contains(junction));
}

TEST(RemoveElectricComponent, wrongDesignerTypeThrows)
{
    schemetest::DrawnScheme f;
    SchemeBench bench(f.b.scheme, Designer::DESIGNER_SHEET);
    auto remove = std::make_shared<cmd::RemoveElectricComponent>(ComponentList{f.along}, &bench.designer);
    // Caught by hand because the message is checked too; the line after execute() is reached only
    // if nothing was thrown.
    try {
        bench.manager.execute(remove);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wrong designer type"));
    }
    waitDrained(bench.manager);
}

TEST(RemoveElectricComponent, emptyListAndComponentsOutsideTheScheme)
{
    schemetest::DrawnScheme f;
    SchemeBench bench(f.b.scheme);
    const Snapshot before = bench.shoot();
    auto empty = std::make_shared<cmd::RemoveElectricComponent>(ComponentList{}, &bench.designer);
    EXPECT_TRUE(empty->isEmpty());
    // executeNow() is called directly, without manager or history; an empty list ends as
    // NOT_EXECUTED.
    EXPECT_EQ(empty->executeNow(), cmd::NOT_EXECUTED);
    auto outside = std::make_shared<ElectricNode>(Vec2f(90, 90));
    auto stranger = std::make_shared<cmd::RemoveElectricComponent>(outside, &bench.designer);
    // Unlike the empty list, a component foreign to the scheme gives EXECUTED although the bytes
    // do not change, so the status alone does not tell whether something was removed.
    EXPECT_EQ(stranger->executeNow(), cmd::EXECUTED) << "handed to the scheme as it is";
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
}

// ------------------------------------------------------------------------------- every command's bytes

TEST(SchemeCommandBytes, everyCommandGivesBackTheBytesThroughTheHistory)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<cmd::Base>(schemetest::DrawnScheme&, Designer*)> make;
    };
    const QList<Case> cases{
        {"add an element with its nodes",
         [](schemetest::DrawnScheme&, Designer* d) {
             return std::make_shared<cmd::AddElectricComponent>(LooseElement(40, 0).all(), d, true);
         }},
        {"remove an element and a wire",
         [](schemetest::DrawnScheme& f, Designer* d) {
             // The element and the wire go in one command, so the node bookkeeping has to serve
             // both kinds in a single undo step.
             return std::make_shared<cmd::RemoveElectricComponent>(ComponentList{f.q1, f.toBus}, d);
         }},
        {"disconnect an element", [](schemetest::DrawnScheme& f,
                                     Designer* d) { return std::make_shared<cmd::Disconnect>(f.k1, d, f.b.scheme); }},
        {"edit a wire",
         [](schemetest::DrawnScheme& f, Designer* d) {
             // The command takes two sets of attributes, the wire's present ones and this one, in
             // which the wire type is changed. The unchecked cast holds because the attributes
             // come from a wire.
             auto after = f.bridge->getAttributes();
             std::static_pointer_cast<ElectricWire>(after)->setWireType(ElectricWire::PE_PEN_BUS);
             return std::make_shared<cmd::EditElectricComponent>(f.bridge, f.bridge->getAttributes(), after, d);
         }},
        {"join two wires", [](schemetest::DrawnScheme& f,
                              Designer* d) { return std::make_shared<cmd::MergeWires>(f.corner, d, f.b.scheme); }},
        {"cut a wire",
         [](schemetest::DrawnScheme& f, Designer* d) {
             // The new node is in the scheme before the command exists, so undoing the cut must
             // leave it there and only give back the uncut bus.
             return std::make_shared<cmd::SplitElectricWire>(f.bus, f.b.node(10, -10), d);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schemetest::DrawnScheme f;
        SchemeBench bench(f.b.scheme);
        // The argument is evaluated first, so anything make() draws is part of the state the round
        // trip starts from.
        bench.checkUndoRedo(c.make(f, &bench.designer));
    }
}
