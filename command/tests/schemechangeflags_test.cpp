// Every edit of an electric scheme marks the scheme as changed, when it runs alone through the manager
// as much as inside another command: symbol drawings, symbol assignment and detaching, recorded drags
// of wire segments and block edges, the wire clean-up steps and removals. Each is one undo step whose
// undo and redo give back the stored bytes, with the unsaved mark following the saved state.
#include "support/commandroundtrip.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/addelectricalsymbol.h"
#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"
#include "command/cmd/designer/designerElectric/moveblockedge.h"
#include "command/cmd/designer/designerElectric/movewiresegment.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergeoverlappingnodes.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "command/cmd/designer/designerElectric/schemeTools/removeclosedwireloop.h"
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"
#include "command/cmd/designer/designerElectric/schemeTools/wiresegmentsedit.h"
#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QFont>

#include <functional>

using namespace cmdtest;
using schemetest::SchemeBuilder;

namespace {

// The wire() calls below take one direction per segment, hence one fewer than points: {0, 0}, {5,
// 0}, {9, 0} goes with {Across, Across}.
constexpr auto Across = Segment::HORIZONTAL;
constexpr auto Upright = Segment::VERTICAL;
using ComponentList = QList<std::shared_ptr<ElectricComponent>>;
using EditMaker = std::function<std::shared_ptr<cmd::Base>()>;

// The smallest container that can answer which designers are open; it holds plain pointers and
// owns none of them.
struct RelayTab : DesignerContainerWidget
{
    QList<Designer*> list;
    QList<Designer*> getDesignersList() const override { return list; }
};

/// A user composition of the project whose symbol (terminals "1" and "2", a label) stands on the bench's
/// scheme. The composition holds the symbol; the project's bytes carry its drawing unless it comes from
/// the library (a library id), whose drawing the library holds.
std::shared_ptr<ElectricElement> relayOnBench(SchemeBench& bench, CompositionPtr* made = nullptr, int libraryId = -1)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(QStringLiteral("Relay K1"));
    // The composition joins the project first, so that the command below gives its symbol to a
    // composition the project already has.
    bench.project->addComposition(composition, false);
    auto symbol = SchemeBuilder::namedSymbol(QStringLiteral("1"), QStringLiteral("2"));
    // The default -1 stands for no library id, so the drawing is stored with the project; a case
    // that needs a library symbol passes an id of its own.
    symbol->setSymbolId(libraryId);
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("K1"), QFont());
    symbol->addElectricLabel(label);
    RelayTab tab;
    tab.list = {&bench.designer};
    // The symbol is placed by a command of its own, run before the edit under test. The element on
    // the scheme is then looked up through the composition.
    bench.run(std::make_shared<cmd::AddElectricalSymbol>(symbol, composition, &bench.designer, &tab));
    if (made)
        *made = composition;
    return bench.scheme->getElectricElement(composition);
}

} // namespace

TEST(SchemeChangeFlags, everyEditRecordedAloneMarksTheSchemeAndFollowsTheSavedState)
{
    struct Case
    {
        const char* name;
        /// Draws the scheme; what it returns makes the edit inside the round trip (after the first save).
        std::function<EditMaker(SchemeBench&, SchemeBuilder&)> draw;
    };
    const Case cases[] = {
        {"add figure to symbol",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             const auto e = relayOnBench(b);
             // The element is captured by value because this local is gone when the round trip
             // calls the lambda. The bench may be captured by reference, as it lives until the end
             // of the loop pass. The other cases do the same.
             return [&b, e] {
                 return std::make_shared<cmd::AddFigureToSymbol>(
                     std::make_shared<Segment2d>(QPointF(0, 0), QPointF(0, 9)), e, &b.designer);
             };
         }},
        {"remove figure from symbol",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             const auto e = relayOnBench(b);
             return [&b, e] {
                 // The figure is looked up when the edit is made, not when the scheme is drawn, so
                 // it is the one the symbol holds at that moment.
                 return std::make_shared<cmd::RemoveFigureFromSymbol>(e->getElectricSymbol()->getFigures().first(), e,
                                                                      &b.designer);
             };
         }},
        {"add label to symbol",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             const auto e = relayOnBench(b);
             return [&b, e] {
                 return std::make_shared<cmd::AddLabelToSymbol>(
                     std::make_shared<ElectricLabel>(QStringLiteral("coil"), QFont()), e, &b.designer);
             };
         }},
        {"remove label from symbol",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             const auto e = relayOnBench(b);
             return [&b, e] {
                 // Relies on the label "K1" that relayOnBench() puts into the symbol; without it,
                 // first() would be called on an empty list.
                 return std::make_shared<cmd::RemoveLabelFromSymbol>(e->getElectricLabels()->first(), e, &b.designer);
             };
         }},
        {"add node to symbol",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             const auto e = relayOnBench(b);
             return [&b, e] {
                 // The node is given in scheme coordinates, so the point (1, -1) of the symbol's
                 // own frame is mapped through the element's placement first.
                 const QPointF at = e->mapToGlobal(QPointF(1.0, -1.0));
                 return std::make_shared<cmd::AddNodeToSymbol>(
                     std::make_shared<ElectricNode>(Vec2f(float(at.x()), float(at.y()))), e, &b.designer);
             };
         }},
        {"remove node from symbol",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             const auto e = relayOnBench(b);
             return [&b, e] {
                 return std::make_shared<cmd::RemoveNodeFromSymbol>(e->getConnectedNodes().first(), e, &b.designer);
             };
         }},
        {"assign electric symbol",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             CompositionPtr composition;
             relayOnBench(b, &composition);
             return [&b, composition] {
                 // Other terminal names and twice the width, 4 instead of 2, set the new symbol
                 // clearly apart from the one it replaces.
                 auto three = SchemeBuilder::namedSymbol(QStringLiteral("11"), QStringLiteral("14"), 4.0f);
                 // With an id the new symbol counts as a library one, whereas the old drawing lies
                 // in the project's bytes; undo has to bring that drawing back in full.
                 three->setSymbolId(6);
                 return std::make_shared<cmd::AssignElectricSymbol>(composition, three, ElectricSymbol::FIRST_SYMBOL,
                                                                    &b.designer);
             };
         }},
        {"pull the symbol from the library",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             CompositionPtr composition;
             // A symbol can only be pulled if it comes from the library, so this relay gets an id
             // in place of the default -1.
             relayOnBench(b, &composition, 5);
             return [&b, composition] {
                 return std::make_shared<cmd::PullSymbolFromLibrary>(composition, ElectricSymbol::FIRST_SYMBOL,
                                                                     &b.designer);
             };
         }},
        {"a recorded wire segment drag",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             const auto wire = s.path({{0, 0}, {0, 5}, {9, 5}, {9, 0}});
             return [&b, wire] {
                 // Four points make three segments; index 1 is the middle one, from (0, 5) to (9,
                 // 5), which touches neither end node.
                 const auto inner = wire->getSegments()->at(1);
                 // The drag is done on the wire itself, and the command, given false, only records
                 // it. Moving again on its first run would shift the segment by 6 instead of 3.
                 wire->translateSegmentByPointer(Vec2f(0, 3), inner);
                 return std::make_shared<cmd::MoveWireSegment>(wire, inner, Vec2f(0, 3), &b.designer, false);
             };
         }},
        {"a recorded block edge drag",
         [](SchemeBench& b, SchemeBuilder&) -> EditMaker {
             auto block = std::make_shared<ElectricBlock>(QRectF(0, 0, 40, 10));
             // Added straight to the scheme without a command, so the block belongs to the first
             // saved state and undo does not take it away.
             b.scheme->addElectricBlock(block);
             return [&b, block] {
                 // Must be read before the edge is moved: afterwards the block shows only its new
                 // rectangle, and the command needs the old one to go back to.
                 const QRectF before = block->getRect();
                 block->moveEge(Vec2f(5, 0), 0);
                 return std::make_shared<cmd::MoveBlockEdge>(block, 0, Vec2f(5, 0), &b.designer, false, before);
             };
         }},
        {"fix wire",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             const auto a = s.path({{0, 0}, {10, 0}});
             // Leads from the end of the first wire round through (10, 4) and (6, 4) to (6, 0),
             // then back over the first wire to its start. The doubled (6, 0) is a segment of no
             // length, and -0.0f equals zero in comparisons but has a different sign bit.
             s.path({{10, 0}, {10, 4}, {6, 4}, {6, 0}, {6, 0}, {0, -0.0f}});
             return [&b, a] { return std::make_shared<cmd::FixWire>(ComponentList{a}, &b.designer); };
         }},
        {"merge wires",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             s.path({{0, 0}, {0, -6}});
             s.path({{0, -6}, {8, -6}});
             // The two paths share this node, and nothing else is attached to it, so they can
             // become one wire from (0, 0) to (8, -6).
             const auto corner = s.nodeAt(0, -6);
             return [&b, corner] { return std::make_shared<cmd::MergeWires>(corner, &b.designer, b.scheme); };
         }},
        {"split wire",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             const auto wire = s.path({{0, 0}, {10, 0}});
             // The node lies on the wire's line but is no end of it; the command is what divides
             // the wire there.
             const auto middle = s.node(5, 0);
             return [&b, wire, middle] { return std::make_shared<cmd::SplitElectricWire>(wire, middle, &b.designer); };
         }},
        {"remove zero-length segments",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             // The repeated (5, 0) gives an upright segment of no length between two horizontal
             // ones.
             const auto wire =
                 s.wire(s.node(0, 0), s.node(9, 0), {{0, 0}, {5, 0}, {5, 0}, {9, 0}}, {Across, Upright, Across});
             return [&b, wire] { return std::make_shared<cmd::RemoveZeroLenSegments>(wire, &b.designer); };
         }},
        {"merge segments of one orientation",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             // Two horizontal segments meet at (5, 0) on one straight line, so a single segment
             // from 0 to 9 can replace them.
             const auto wire = s.wire(s.node(0, 0), s.node(9, 0), {{0, 0}, {5, 0}, {9, 0}}, {Across, Across});
             return [&b, wire] { return std::make_shared<cmd::MergeSegmentsWithSameOrientation>(wire, &b.designer); };
         }},
        {"remove closed wire loops",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             const auto p = s.node(0, 0);
             const auto q = s.node(6, 4);
             s.wire(p, q, {{0, 0}, {6, 0}, {6, 4}}, {Across, Upright});
             // Runs the same way as the wire above, over (6, 0), but from q to p, so the two close
             // a loop. The command gets only the designer and has to find the loop itself.
             s.wire(q, p, {{6, 4}, {6, 0}, {0, 0}}, {Upright, Across});
             return [&b] { return std::make_shared<cmd::RemoveClosedWireLoop>(&b.designer); };
         }},
        {"merge overlapping nodes",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             // Two separate nodes on the same point: one wire ends at the first, the other starts
             // at the second, so the wires touch on the drawing without being connected.
             const auto a = s.node(5, 0);
             const auto c = s.node(5, 0);
             s.wire(s.node(0, 0), a, {{0, 0}, {5, 0}}, {Across});
             s.wire(c, s.node(5, 7), {{5, 0}, {5, 7}}, {Upright});
             return [&b] { return std::make_shared<cmd::MergeOverlappingNodes>(&b.designer); };
         }},
        {"remove an element with a free terminal",
         [](SchemeBench& b, SchemeBuilder& s) -> EditMaker {
             // Nothing is wired to the element, so its terminals have no reason to stay once it is
             // gone.
             const auto element = s.namedElement(0, 0);
             return [&b, element] { return std::make_shared<cmd::RemoveElectricComponent>(element, &b.designer); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SchemeBench bench;
        SchemeBuilder builder(bench.scheme);
        // Draws before the round trip starts, so the setup is part of the first saved state and
        // not of the edit.
        const EditMaker make = c.draw(bench, builder);
        std::shared_ptr<cmd::Base> command;
        EXPECT_TRUE(commandRoundTrip(roundTripDriver(bench),
                                     [&] {
                                         // The edit is made in here, after the first save. For the
                                         // recorded drags this matters, since make() itself
                                         // already changes the scheme.
                                         command = make();
                                         bench.run(command);
                                     },
                                     {true, Project::CHANGED_ELECTRIC_SCHEME}));
        // Equal bytes would not show broken links between the objects in memory, so the scheme's
        // consistency is checked as well.
        EXPECT_TRUE(schemetest::consistentScheme(*bench.scheme));
    }
}

/// A removal through a designer that shows no scheme is refused before the preparation cuts a single
/// node connection: the scheme stays whole.
TEST(SchemeChangeFlags, aRemovalRefusedForItsDesignerLeavesEveryConnection)
{
    SchemeBench bench;
    SchemeBuilder s(bench.scheme);
    const auto element = s.namedElement(0, 0);
    // The path starts at (2, 0), on the element's second terminal, so that node has two
    // connections a removal would have to cut apart.
    s.path({{2, 0}, {2, 5}, {9, 5}});
    SchemeDesigner view3D(bench.project, bench.scheme, Designer::DESIGNER_3D);
    // The manager gets a plain pointer to a local that is destroyed before the bench, so the
    // designer is taken out again at the end of the test.
    bench.manager.addActiveDesigner(&view3D);
    const QByteArray before = cmdtest::storedBytes(*bench.project);
    const auto terminal = element->getConnectedNodes().at(1);
    ASSERT_EQ(terminal->getConnectedComponentsCount(), 2);

    EXPECT_THROW(bench.manager.execute(std::make_shared<cmd::RemoveElectricComponent>(element, &view3D)),
                 BaseException);
    // Waits for the manager to finish before the scheme is read, so that no work still under way
    // can blur the comparison.
    ASSERT_TRUE(waitDrained(bench.manager));
    // A cut made before the designer was checked would leave 1 here, even though the command
    // itself was refused.
    EXPECT_EQ(terminal->getConnectedComponentsCount(), 2) << "the wire and the element still meet";
    EXPECT_EQ(cmdtest::storedBytes(*bench.project), before);
    EXPECT_TRUE(schemetest::consistentScheme(*bench.scheme));
    bench.manager.removeActiveDesigner(&view3D);
}
