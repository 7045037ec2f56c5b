// The commands that record a dragged wire segment or block edge, and those that give a composition an
// electric symbol or exchange it, through a real manager and history.
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/addelectricalsymbol.h"
#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"
#include "command/cmd/designer/designerElectric/moveblockedge.h"
#include "command/cmd/designer/designerElectric/movewiresegment.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

/// The designers of a project tab, as the symbol commands reach them.
struct Designers : DesignerContainerWidget
{
    // Plain pointers that own nothing: the designers put in here must outlive the commands' use of
    // this container.
    QList<Designer*> list;
    QList<Designer*> getDesignersList() const override { return list; }
};

// The composition starts without a symbol and without a library key. Tests that need a refused
// composition set one of these afterwards.
CompositionPtr userComposition(const ProjectPtr& project, const QString& name)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    project->addComposition(composition, false);
    return composition;
}

/// A user composition "Relay K1" given a symbol with terminals "1" and "2" through the command.
CompositionPtr relayWithSymbol(SchemeBench& bench, Designers& tab)
{
    // The symbol is added by a recorded command and not set directly, so the scheme gets its
    // element as well and the history already holds one step when the caller goes on.
    CompositionPtr composition = userComposition(bench.project, QStringLiteral("Relay K1"));
    bench.run(std::make_shared<cmd::AddElectricalSymbol>(
        schemetest::SchemeBuilder::namedSymbol(QStringLiteral("1"), QStringLiteral("2")), composition, &bench.designer,
        &tab));
    return composition;
}

TEST(SchemeMoveCommands, aBlockEdgeMoveChangesOnlyThatSideAndUndoesExactly)
{
    struct Case
    {
        int edge;
        QRectF expected; // from (0, 0, 40, 10) moved by (5, 3)
    };
    // For these two upright sides only the x of the shift (5, 3) counts. Edge 0 takes the left
    // side from 0 to 5 while the right stays at 40, leaving a width of 35; edge 2 takes the right
    // side from 40 to 45 while the left stays at 0. The top and the height of 10 are untouched in
    // both.
    const Case cases[] = {{0, QRectF(5, 0, 35, 10)}, {2, QRectF(0, 0, 45, 10)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        SchemeBench bench;
        auto block = std::make_shared<ElectricBlock>(QRectF(0, 0, 40, 10));
        bench.scheme->addElectricBlock(block);
        // Nothing has moved the edge beforehand, so the first run of the command makes the change
        // itself, unlike the recorded segment drag in the next test.
        bench.checkUndoRedo(std::make_shared<cmd::MoveBlockEdge>(block, c.edge, Vec2f(5, 3), &bench.designer, true));
        // checkUndoRedo leaves the scheme in its undone state, so the move has to be redone before
        // the rectangle is read.
        bench.redo();
        EXPECT_EQ(block->getRect(), c.expected);
    }
}

TEST(SchemeMoveCommands, aRecordedSegmentDragRunsOnlyOnUndoAndRedoAndMarksTheScheme)
{
    SchemeBench bench;
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(40, 20));
    bench.scheme->addElectricNode(a);
    bench.scheme->addElectricNode(b);
    auto wire = schemetest::connect(*bench.scheme, a, b);
    // From (0, 0) to (40, 20) the wire needs one horizontal and one vertical segment; the vertical
    // one, at index 1, ends at node b.
    ASSERT_EQ(wire->getSegments()->size(), 2);
    // Has to be taken before the direct drag below, which changes the scheme without the history
    // knowing.
    const Snapshot before = bench.shoot();
    // The drag of the vertical end segment: the wire adds a segment of no length at that end.
    std::shared_ptr<Segment> inner = wire->getSegments()->at(1);
    wire->translateSegmentByPointer(Vec2f(5, 0), inner);
    const Snapshot after = bench.shoot();

    // The last argument false tells the command that the drag was already made. Moving on the
    // first run too would shift the segment by 10 instead of 5, which the comparison with the
    // state after the drag would show.
    auto move = std::make_shared<cmd::MoveWireSegment>(wire, inner, Vec2f(5, 0), &bench.designer, false);
    // Checked before the command is run, since the bits must already be there from construction.
    EXPECT_TRUE(move->getChangeBits() & 0x2) << "marked when made: the scheme changed already";
    bench.run(move);
    EXPECT_TRUE(sameSnapshot(after, bench.shoot())) << "recording moves nothing again";
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
    EXPECT_EQ(wire->getSegments()->size(), 2) << "the added segment left again";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, bench.shoot()));
}

TEST(SchemeSymbolCommands, addingASymbolPutsAnElementWithNamedNodesOnEverySchemeAndUndoTakesThemOff)
{
    SchemeBench bench;
    auto otherScheme = std::make_shared<ElectricScheme>();
    bench.project->addElectricScheme(otherScheme);
    SchemeDesigner other(bench.project, otherScheme);
    // A designer without a scheme stands between the two others in the list, so the command has to
    // pass over it and still reach the last one.
    SchemeDesigner flat(bench.project, nullptr, Designer::DESIGNER_COMPLEX);
    bench.manager.addActiveDesigner(&other);
    Designers tab;
    tab.list = {&bench.designer, &flat, &other};
    CompositionPtr composition = userComposition(bench.project, QStringLiteral("Relay K1"));
    auto symbol = schemetest::SchemeBuilder::namedSymbol(QStringLiteral("A1"), QStringLiteral("A2"));

    bench.checkUndoRedo(std::make_shared<cmd::AddElectricalSymbol>(symbol, composition, &bench.designer, &tab));
    // The round trip ended undone, with the symbol and the elements gone again; redo brings them
    // back for the checks.
    bench.redo();
    EXPECT_EQ(composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), symbol);
    for (const auto& scheme : {bench.scheme, otherScheme}) {
        std::shared_ptr<ElectricElement> element = scheme->getElectricElement(composition);
        ASSERT_NE(element, nullptr);
        QStringList names;
        for (const auto& node : element->getConnectedNodes())
            names << node->getNodeName();
        // The order counts too: the nodes take their names from the symbol's terminals, in the
        // sequence in which the symbol holds them.
        EXPECT_EQ(names, (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    }
}

// Each composition fails for one reason only: the first has a library key but an empty slot, the
// second has no key but a symbol in the slot.
TEST(SchemeSymbolCommands, aSymbolForALibraryCompositionOrAFilledSlotIsRefused)
{
    SchemeBench bench;
    Designers tab;
    tab.list = {&bench.designer};
    CompositionPtr library = userComposition(bench.project, QStringLiteral("Breaker"));
    CUID cuid;
    cuid.setLibraryKey(7);
    library->setCUID(cuid);
    CompositionPtr filled = userComposition(bench.project, QStringLiteral("Relay"));
    // Set directly and not by a command, so the history stays empty and the loop can expect that
    // there is no step to undo.
    filled->setElectricSymbol(std::make_shared<ElectricSymbol>(), ElectricSymbol::FIRST_SYMBOL);

    for (const CompositionPtr& c : {library, filled}) {
        SCOPED_TRACE(c->getCompositionName().toStdString());
        const Snapshot before = bench.shoot();
        // This refusal is quiet: no exception comes out of the run, the command just leaves no
        // change and no step. Assigning to a connected element, tested further below, throws
        // instead.
        bench.run(
            std::make_shared<cmd::AddElectricalSymbol>(std::make_shared<ElectricSymbol>(), c, &bench.designer, &tab));
        EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
        EXPECT_FALSE(bench.projectHistory()->isUndo());
    }
}

TEST(SchemeSymbolCommands, assigningASymbolRebuildsTheElementsNodesAndUndoBringsTheOldNodesBack)
{
    SchemeBench bench;
    Designers tab;
    tab.list = {&bench.designer};
    CompositionPtr composition = relayWithSymbol(bench, tab);
    std::shared_ptr<ElectricElement> element = bench.scheme->getElectricElement(composition);
    ASSERT_NE(element, nullptr);
    // Holds the node objects themselves, not only their names, so nodes built anew with equal
    // names and places would not pass the comparison after undo.
    const QList<std::shared_ptr<ElectricNode>> oldNodes = element->getConnectedNodes();

    auto three = schemetest::SchemeBuilder::namedSymbol(QStringLiteral("1"), QStringLiteral("2"), 4.0f);
    // The third terminal makes the new symbol differ from the old one in its number of nodes, so
    // the element's nodes cannot simply be renamed: two become three on redo.
    three->addNodePosition(Vec2f(2, 2), nullptr, QStringLiteral("3"));
    three->setSymbolId(42);
    bench.checkUndoRedo(
        std::make_shared<cmd::AssignElectricSymbol>(composition, three, ElectricSymbol::FIRST_SYMBOL, &bench.designer));
    EXPECT_EQ(element->getConnectedNodes(), oldNodes) << "undo reconnects the very nodes";
    bench.redo();
    EXPECT_EQ(element->getConnectedNodes().size(), 3);
}

TEST(SchemeSymbolCommands, assigningToAConnectedElementIsRefusedBeforeAnythingChanges)
{
    SchemeBench bench;
    Designers tab;
    tab.list = {&bench.designer};
    CompositionPtr composition = relayWithSymbol(bench, tab);
    std::shared_ptr<ElectricElement> element = bench.scheme->getElectricElement(composition);
    ASSERT_NE(element, nullptr);
    auto free = std::make_shared<ElectricNode>(Vec2f(-30, -30));
    bench.scheme->addElectricNode(free);
    // The wire on the first terminal is what makes the element connected. Without it the
    // assignment would go through, as in the previous test.
    schemetest::connect(*bench.scheme, element->getConnectedNodes().first(), free);
    const Snapshot before = bench.shoot();

    auto other = schemetest::SchemeBuilder::namedSymbol(QStringLiteral("X"), QStringLiteral("Y"));
    other->setSymbolId(43);
    auto assign =
        std::make_shared<cmd::AssignElectricSymbol>(composition, other, ElectricSymbol::FIRST_SYMBOL, &bench.designer);
    // Given straight to the manager because the exception itself is under test; a type derived
    // from BaseException would pass as well.
    EXPECT_THROW(bench.manager.execute(assign), BaseException);
    // The manager has to finish its work after the throw before the scheme is compared, otherwise
    // the snapshot could be taken too early.
    EXPECT_TRUE(waitDrained(bench.manager));
    EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
}

} // namespace
