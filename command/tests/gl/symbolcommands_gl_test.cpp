// The commands that change an element's symbol drawing, give a composition an electric symbol or take it
// away, exchange a composition's symbol and detach it from its library, on a project with a real 3D
// designer, two electric designers on two schemes and a sheet designer. Every recorded step is run as
// execute, undo, redo, undo with the project bytes compared.
#include "support/designersfixture.h"
#include "support/devicesymbols.h"
#include "support/droplibrary.h"
#include "support/fixtures.h"

#include "command/cmd/designer/designerElectric/addelectricalsymbol.h"
#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"
#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/schemetestsupport.h"
#include "system/exceptions/baseexception.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFont>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace cmdtest;

namespace {

using NodeList = QList<std::shared_ptr<ElectricNode>>;

/// A relay symbol: a lead with a bar, a terminal every 2 mm named from the list, and a label whose
/// expression shows the composition's producer.
std::shared_ptr<ElectricSymbol> relaySymbol(const QStringList& names, int id = -1)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    // Terminals stand 2 apart, so the lead ends at the last one: two names give a width of 2,
    // three names give 4. One name or none would give a lead of no length or a negative one, hence
    // the floor of one gap, which is 2 wide.
    const qreal width = 2.0 * qMax(1, int(names.size()) - 1);
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(width, 0)));
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(width / 2, -0.5), QPointF(width / 2, 0.5)));
    // The centre of gravity computed from the figures, as the symbol editor leaves it (a removal computes it
    // again, an addition does not).
    const auto scratch = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 0));
    // The scratch segment is out again before the symbol is returned, so exactly two figures
    // remain. The figure case further down counts them after its undo.
    symbol->addFigure(scratch);
    symbol->removeFigure(scratch);
    // Terminal n lies at (2n, 0) in the symbol's own coordinates. Tests that check placed nodes
    // map that same point through the element, so a different spacing here must be changed there
    // too.
    for (int i = 0; i < names.size(); ++i)
        symbol->addNodePosition(Vec2f(2.0f * i, 0.0f), nullptr, names.at(i));
    // The label starts with an empty text and gets its words from the expression. On an element
    // whose composition has the producer parameter set by ownComposition() it reads "Korvan".
    auto label = std::make_shared<ElectricLabel>(QString(), QFont(), gp_Pnt(0.0, 1.0, 0.0));
    label->setExpression(QStringLiteral("$producer$"));
    symbol->addElectricLabel(label);
    // The default id of -1 is also what a symbol carries after it was pulled from the library.
    // Tests that need a library symbol pass an id of their own, such as 5 or 17.
    symbol->setSymbolId(id);
    return symbol;
}

/// The relay symbol as an older file can hold it: two terminals and a name for the first only (its
/// stored name list lost the second entry).
std::shared_ptr<ElectricSymbol> symbolNamingOneOfTwoNodes()
{
    // The result has two node positions and one node name, the mismatch that AddElectricalSymbol
    // reports as "names 1 of its 2 nodes".
    return cmdtest::withoutLastNodeName(relaySymbol({QStringLiteral("A1"), QStringLiteral("A2")}));
}

// Keeps the order of the nodes, so comparing the result with a list checks the sequence of the
// terminals as well as their names.
QStringList nodeNames(const NodeList& nodes)
{
    QStringList names;
    for (const auto& node : nodes)
        names << node->getNodeName();
    return names;
}

// Common ground of the symbol tests. withSymbol() builds the starting state through a real
// command, byteCheck() takes a command through its undo and redo and leaves it undone, and
// runRefused() covers commands that must leave no trace. Both checks compare snapshots from
// shoot(), which also tests the consistency of the two schemes.
class SymbolCommands : public DesignersOnBench
{
protected:
    // The pointer is borrowed: the fixture's designers object owns the designer, so it must not be
    // deleted or kept beyond the test.
    DesignerElectric* electric(int i) const { return designers->electric[i].get(); }
    std::shared_ptr<ElectricScheme> scheme(int i) const { return designers->schemes[i]; }

    Snapshot shoot()
    {
        // Each snapshot doubles as a check of both schemes, so a command that restores the bytes
        // but leaves a scheme inconsistent on the way still fails. The failure is recorded without
        // stopping, and the snapshot is taken regardless.
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(schemetest::consistentScheme(*scheme(i))) << "scheme " << i;
        return snapshot(*bench.project);
    }

    // The last step of the check is an undo, so the command is in its undone state on return.
    // Tests look at the undone state straight away and call bench.redo() before they look at the
    // result. Pass false for expectChange when the command's effect is not expected to show in the
    // bytes.
    void byteCheck(const std::shared_ptr<cmd::Base>& command, bool expectChange = true)
    {
        checkUndoRedo(
            bench, command, [this] { return shoot(); }, expectChange);
    }

    /// A composition of the project's own whose producer parameter the labels show.
    CompositionPtr ownComposition(const QString& name)
    {
        // The producer parameter is what "$producer$" in the label expressions resolves to.
        // Without it the tests that expect "Korvan" as a label text would have nothing to fill in.
        auto composition = boxComposition(name, 10.0);
        composition->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                           QStringLiteral("producer"), QStringLiteral("Korvan")));
        bench.project->addComposition(composition, false);
        return composition;
    }

    /// An own composition given the symbol through the command: an element on both schemes.
    CompositionPtr withSymbol(const QString& name, const std::shared_ptr<ElectricSymbol>& symbol)
    {
        // The command goes through the bench and into the history, so the relay is already one
        // recorded step when a test starts its own command. Changes a test makes directly to the
        // returned composition are not recorded.
        CompositionPtr composition = ownComposition(name);
        bench.run(std::make_shared<cmd::AddElectricalSymbol>(symbol, composition, designer, container));
        return composition;
    }

    std::shared_ptr<ElectricElement> elementOn(int i, const CompositionPtr& composition) const
    {
        // Gives null when the composition has no element on that scheme. Some tests expect exactly
        // that; the others assert on the result before they use it.
        return scheme(i)->getElectricElement(composition);
    }

    /// Runs a command that must not be recorded and must change nothing; returns its result bits.
    qint32 runRefused(const std::shared_ptr<cmd::Base>& command)
    {
        // The snapshot and the command count are both taken before the run, because a refused
        // command could leave the project alone and still slip into the history as an empty undo
        // step.
        const Snapshot before = shoot();
        const int recorded = bench.projectHistory()->getCommandsCount();
        bench.run(command);
        EXPECT_TRUE(sameSnapshot(before, shoot()));
        EXPECT_EQ(bench.projectHistory()->getCommandsCount(), recorded) << "recorded";
        // Other status bits are masked out, so callers can compare the result with one of these
        // three constants by plain equality.
        return command->getStatus() & (cmd::STATUS_DONE | cmd::STATUS_NOT_EXECUTED | cmd::STATUS_FAILED);
    }
};

// ---- symbol drawing edits

TEST_F(SymbolCommands, eachSymbolEditUndoesAndRedoesToTheBytesWithItsPartsInPlace)
{
    // Filled anew for each case and handed by reference to its callbacks, so that all of them work
    // on the same composition, element and symbol.
    struct Relay
    {
        CompositionPtr composition;
        std::shared_ptr<ElectricElement> element;
        std::shared_ptr<ElectricSymbol> symbol;
    };
    // One symbol edit with its checks. The loop below calls before, make, afterUndo, afterRun and
    // afterUndo again, in that order. The callbacks return nothing to the loop, so a failed ASSERT
    // inside one ends only that callback and the loop goes on.
    struct Case
    {
        const char* name;
        std::function<void(Relay&)> before; ///< prepares the relay, outside the history
        std::function<std::shared_ptr<cmd::Base>(Relay&, Designer*)> make;
        QString caption;
        std::function<void(Relay&)> afterRun;
        std::function<void(Relay&)> afterUndo;
    };
    // These objects live outside the table because the callbacks capture them by reference: make
    // hands them to the command, and the later checks look for the very same objects. The three
    // variables without a value are filled by a case's before callback.
    auto extra = std::make_shared<ElectricNode>(Vec2f());
    auto label = std::make_shared<ElectricLabel>(QString(), QFont(), gp_Pnt(0.0, -1.0, 0.0));
    label->setExpression(QStringLiteral("K1 $producer$"));
    auto figure = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(0, 12));
    std::shared_ptr<ElectricNode> firstTerminal;
    std::shared_ptr<ElectricLabel> producerLabel;
    QRectF bounds;
    const Case cases[] = {
        {"a plain node becomes a scheme node, a terminal and a symbol position of type 0", nullptr,
         [&](Relay& r, Designer* d) {
             // The point (1, -1) is off the lead, away from the terminals at (0, 0) and (2, 0).
             // The node is positioned in scheme coordinates, so the point is mapped through the
             // element first.
             const QPointF at = r.element->mapToGlobal(QPointF(1.0, -1.0));
             extra->setPosition(Vec2f(float(at.x()), float(at.y())));
             extra->setNodeName(QStringLiteral("A3"));
             return std::make_shared<cmd::AddNodeToSymbol>(extra, r.element, d);
         },
         QStringLiteral("Add node"),
         [&](Relay& r) {
             EXPECT_TRUE(scheme(0)->getElectricNodes().contains(extra));
             EXPECT_EQ(r.element->getConnectedNodes().last(), extra);
             ASSERT_EQ(r.symbol->getNodePositions().size(), 3);
             EXPECT_EQ(r.symbol->getNodeNames().last(), QStringLiteral("A3"));
             EXPECT_EQ(int(r.symbol->getNodeTypes().last()), 0);
         },
         [&](Relay& r) {
             EXPECT_FALSE(scheme(0)->getElectricNodes().contains(extra));
             EXPECT_FALSE(r.element->getConnectedNodes().contains(extra));
             EXPECT_EQ(r.symbol->getNodePositions().size(), 2);
         }},
        {"a removed terminal of type 1 comes back as type 1 at its index",
         [&](Relay& r) {
             // A newly added node gets type 0, as the case above shows. Type 1 therefore tells a
             // true restoration apart from an undo that merely adds the terminal again.
             r.symbol->setNodeType(ElectricSymbol::NodeType(1), 0);
             firstTerminal = r.element->getConnectedNodes().first();
         },
         [&](Relay& r, Designer* d) {
             return std::make_shared<cmd::RemoveNodeFromSymbol>(firstTerminal, r.element, d);
         },
         QStringLiteral("Remove node"),
         [&](Relay& r) {
             EXPECT_FALSE(scheme(0)->getElectricNodes().contains(firstTerminal));
             EXPECT_EQ(r.symbol->getNodeNames(), QList<QString>{QStringLiteral("A2")});
         },
         [&](Relay& r) {
             // The first of two terminals was removed, so an undo that appended it would give the
             // order A2, A1 and fail here.
             EXPECT_EQ(r.element->getConnectedNodes().first(), firstTerminal);
             EXPECT_EQ(r.symbol->getNodeNames(), (QList<QString>{QStringLiteral("A1"), QStringLiteral("A2")}));
             ASSERT_EQ(r.symbol->getNodeTypes().size(), 2);
             EXPECT_EQ(int(r.symbol->getNodeTypes().at(0)), 1);
         }},
        {"a label goes onto the element and its symbol", nullptr,
         [&](Relay& r, Designer* d) { return std::make_shared<cmd::AddLabelToSymbol>(label, r.element, d); },
         QStringLiteral("Add label to symbol"),
         [&](Relay& r) {
             // Index 1 in both lists, because the label that relaySymbol() made already holds
             // index 0.
             EXPECT_EQ(r.element->getElectricLabels()->indexOf(label), 1);
             EXPECT_EQ(r.symbol->getLabels()->indexOf(label), 1);
             EXPECT_EQ(label->getLabel(), QStringLiteral("K1 Korvan")) << "filled from the parameters";
         },
         [&](Relay& r) {
             EXPECT_FALSE(r.element->getElectricLabels()->contains(label));
             EXPECT_FALSE(r.symbol->getLabels()->contains(label));
         }},
        {"a label leaves the element and its symbol at one index",
         [&](Relay& r) {
             // With a second label behind it, the producer label is not the last entry, so the
             // undo has to put it back at index 0 instead of appending it. The coil label is added
             // through the element, and the checks below find it in the symbol's list too.
             auto coil = std::make_shared<ElectricLabel>(QString(), QFont(), gp_Pnt(0.0, -1.0, 0.0));
             coil->setExpression(QStringLiteral("coil"));
             r.element->addElectricLabel(coil);
             producerLabel = r.element->getElectricLabels()->first();
             ASSERT_EQ(producerLabel->getLabel(), QStringLiteral("Korvan"));
         },
         [&](Relay& r, Designer* d) {
             return std::make_shared<cmd::RemoveLabelFromSymbol>(producerLabel, r.element, d);
         },
         QStringLiteral("Remove label from symbol"),
         [&](Relay& r) {
             ASSERT_EQ(r.element->getElectricLabels()->size(), 1);
             ASSERT_EQ(r.symbol->getLabels()->size(), 1);
             EXPECT_EQ(r.element->getElectricLabels()->first()->getLabel(), QStringLiteral("coil"));
             EXPECT_EQ(r.symbol->getLabels()->first(), r.element->getElectricLabels()->first());
         },
         [&](Relay& r) {
             EXPECT_EQ(r.element->getElectricLabels()->first(), producerLabel);
             EXPECT_EQ(r.symbol->getLabels()->size(), 2);
         }},
        {"a figure widens the element's bounds, and the undo narrows them again",
         [&](Relay& r) { bounds = r.element->boundingRect(); },
         [&](Relay& r, Designer* d) { return std::make_shared<cmd::AddFigureToSymbol>(figure, r.element, d); },
         QStringLiteral("Add figure"),
         [&](Relay& r) {
             // Going by the figures alone, the height runs from -0.5 to 0.5 before and from -0.5
             // to 12 after, so it grows from 1 to 12.5. The limit of 10 leaves slack for what the
             // label already covers.
             EXPECT_EQ(r.symbol->getFigures().last(), figure);
             EXPECT_GT(r.element->boundingRect().height(), bounds.height() + 10.0);
         },
         [&](Relay& r) {
             EXPECT_EQ(r.symbol->getFigures().size(), 2);
             EXPECT_EQ(r.element->boundingRect(), bounds);
         }},
    };
    // Numbers the relays K1, K2 and so on. The cases share one project and earlier relays stay in
    // it, so each case gets a composition with a name of its own.
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relay r;
        r.symbol = relaySymbol({QStringLiteral("A1"), QStringLiteral("A2")});
        r.composition = withSymbol(QStringLiteral("Relay K%1").arg(++number), r.symbol);
        r.element = elementOn(0, r.composition);
        ASSERT_NE(r.element, nullptr);
        // Cases with nothing to prepare leave this empty, and calling an empty std::function
        // throws. It has to run before make, which reads what it stored, and before byteCheck()
        // takes its first snapshot, since these changes are not part of the command.
        if (c.before)
            c.before(r);
        const auto command = c.make(r, electric(0));
        EXPECT_EQ(command->getName(), c.caption);
        byteCheck(command);
        // byteCheck() ended with an undo, so the undone state is checked first. The redo and
        // second undo that follow show that the parts, and not just the bytes, are right after a
        // further round.
        c.afterUndo(r);
        bench.redo();
        c.afterRun(r);
        bench.undo();
        c.afterUndo(r);
    }
}

TEST_F(SymbolCommands, aComplexNodeWhereOneStandsAddsNoSecondPositionAndIsNotRecorded)
{
    auto symbol = relaySymbol({QStringLiteral("A1"), QStringLiteral("A2")});
    // The complex node sits in the middle between the two terminals and one unit off the lead.
    // Complex positions form a list of their own, apart from the ordinary node positions.
    symbol->addComplexNodePosition(Vec2f(1.0f, 1.0f), nullptr, QStringLiteral("X"));
    CompositionPtr composition = withSymbol(QStringLiteral("Relay K1"), symbol);
    auto element = elementOn(0, composition);
    ASSERT_NE(element, nullptr);

    // The new node lands 5e-6 beside the stored position (1, 1). It must still count as the same
    // place, so the comparison needs a tolerance: an exact one would let in a second position
    // almost on top of the first.
    const QPointF at = element->mapToGlobal(QPointF(1.0, 1.0 + 5e-6));
    auto node = std::make_shared<ElectricNode>(Vec2f(float(at.x()), float(at.y())));
    node->setComplexNode(true);
    EXPECT_EQ(runRefused(std::make_shared<cmd::AddNodeToSymbol>(node, element, electric(0))), cmd::STATUS_NOT_EXECUTED);
    EXPECT_EQ(symbol->getComplexNodePositions().size(), 1);
    // The refused node must not stay tied to the element, or it would carry a link to something it
    // was never made part of.
    EXPECT_EQ(node->getConnectedComponentsCount(), 0);

    // Elsewhere it is a new complex-node position of the symbol alone: neither a terminal nor a scheme node.
    const QPointF away = element->mapToGlobal(QPointF(3.0, 1.0));
    auto second = std::make_shared<ElectricNode>(Vec2f(float(away.x()), float(away.y())));
    second->setComplexNode(true);
    // No difference in the bytes is expected here, so the comparison alone would not show whether
    // the command did anything. The count after the redo is what proves it.
    byteCheck(std::make_shared<cmd::AddNodeToSymbol>(second, element, electric(0)), false);
    bench.redo();
    EXPECT_EQ(symbol->getComplexNodePositions().size(), 2);
    EXPECT_FALSE(element->getConnectedNodes().contains(second));
    EXPECT_FALSE(scheme(0)->getElectricNodes().contains(second));
    bench.undo();
    EXPECT_EQ(symbol->getComplexNodePositions(), QList<Vec2f>{Vec2f(1.0f, 1.0f)}) << "the first one stays";
}

TEST_F(SymbolCommands, aTerminalThatAWireHoldsIsNotRemoved)
{
    // The wire is laid directly on the scheme, outside the history, so the refusal is measured
    // against a state in which the wire already exists. The far end stands at (-40, -40), well
    // away from the relay.
    CompositionPtr composition = withSymbol(QStringLiteral("Relay K1"), relaySymbol({"A1", "A2"}));
    auto element = elementOn(0, composition);
    ASSERT_NE(element, nullptr);
    const auto terminal = element->getConnectedNodes().at(1);
    auto free = std::make_shared<ElectricNode>(Vec2f(-40.0f, -40.0f));
    scheme(0)->addElectricNode(free);
    schemetest::connect(*scheme(0), terminal, free);
    // Brings the scheme's segments in line with the new wire before runRefused() takes its
    // snapshot, which checks that the scheme is consistent.
    scheme(0)->updateSegmentsList();

    EXPECT_EQ(runRefused(std::make_shared<cmd::RemoveNodeFromSymbol>(terminal, element, electric(0))),
              cmd::STATUS_NOT_EXECUTED);
    EXPECT_TRUE(element->getConnectedNodes().contains(terminal));
}

// ---- adding and removing electrical symbols

TEST_F(SymbolCommands, aSymbolGivesEachSchemeAnElementRightOfItsContentWithNamedRelatedNodes)
{
    // The two schemes get their content at different places, at x = 0 and x = 10, and the bounds
    // are noted before the command runs. The new element must be laid out by its own scheme's
    // content and not by that of the other.
    QRectF content[2];
    for (int i = 0; i < 2; ++i) {
        schemetest::placeElement(*scheme(i), 100 + i, 10.0f * i, 5.0f);
        content[i] = scheme(i)->getBoundingRect();
    }
    CompositionPtr composition = ownComposition(QStringLiteral("Relay K1"));
    auto symbol = relaySymbol({QStringLiteral("A1"), QStringLiteral("A2")});
    auto command = std::make_shared<cmd::AddElectricalSymbol>(symbol, composition, designer, container);
    EXPECT_EQ(command->getName(), QStringLiteral("Add electrical symbol"));

    byteCheck(command);
    EXPECT_EQ(command->getChangeBits(), 0x2);
    bench.redo();
    EXPECT_EQ(composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), symbol);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto element = elementOn(i, composition);
        ASSERT_NE(element, nullptr);
        // Counted by hand because a lookup by composition returns a single element and would hide
        // a duplicate. By now the command has been executed once and redone twice, so a redo that
        // adds without a matching removal shows here.
        int ofComposition = 0;
        for (const auto& e : scheme(i)->getElectricElements())
            ofComposition += e->getParentComposition() == composition ? 1 : 0;
        EXPECT_EQ(ofComposition, 1);
        EXPECT_EQ(element->getElectricSymbol(), symbol);
        // Laid beside the content, then snapped to the grid (half a step either way at most).
        EXPECT_GE(element->globalBoundingRect().left(), content[i].right() - ElectricScheme::gridStep() / 2 - 1e-3);
        // The left edge may fall back by up to half a grid step, so this makes sure that the
        // element still reaches beyond the old content.
        EXPECT_GT(element->globalBoundingRect().right(), content[i].right());
        const NodeList nodes = element->getConnectedNodes();
        EXPECT_EQ(nodeNames(nodes), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
        // Both directions of the link are checked: the scheme lists the node, and the node lists
        // the element. The position follows from the index, so "A2" with n = 1 is expected where
        // the element maps (2, 0).
        for (int n = 0; n < nodes.size(); ++n) {
            EXPECT_TRUE(scheme(i)->getElectricNodes().contains(nodes.at(n)));
            EXPECT_TRUE(nodes.at(n)->getConnectedComponents()->contains(element));
            const QPointF expected = element->mapToGlobal(QPointF(2.0 * n, 0.0));
            EXPECT_NEAR(nodes.at(n)->getPosition().x(), expected.x(), 1e-4);
            EXPECT_NEAR(nodes.at(n)->getPosition().y(), expected.y(), 1e-4);
        }
        ASSERT_EQ(element->getElectricLabels()->size(), 1);
        EXPECT_EQ(element->getElectricLabels()->first()->getLabel(), QStringLiteral("Korvan"));
    }
}

// Two of the refusals are silent and end as not executed. The incomplete name list is a failure
// with an error text that reaches the user as a warning. In each case the project and the history
// stay as they were.
TEST_F(SymbolCommands, anAddIsRefusedOnAFilledSlotALibraryCompositionOrAShortNameList)
{
    DropLibrary library;
    ASSERT_TRUE(library.ready());
    CompositionPtr fromLibrary = library.load(library.relayCuid);
    // The symbol is taken away first, so the slot is empty and the refusal can only come from the
    // composition belonging to the library. The assertion below makes sure that it still does
    // after these steps.
    fromLibrary->removeElectricSymbol(true);
    bench.project->addComposition(fromLibrary, false);
    ASSERT_TRUE(fromLibrary->isFromLibrary());
    auto symbol = relaySymbol({QStringLiteral("A1"), QStringLiteral("A2")});
    CompositionPtr filled = withSymbol(QStringLiteral("Relay K1"), symbol);
    CompositionPtr own = ownComposition(QStringLiteral("Relay K2"));

    struct Case
    {
        const char* name;
        CompositionPtr composition;
        std::shared_ptr<ElectricSymbol> symbol;
        qint32 status;
    };
    const Case cases[] = {
        {"the same symbol again", filled, symbol, cmd::STATUS_NOT_EXECUTED},
        {"a library composition", fromLibrary, relaySymbol({"A1", "A2"}), cmd::STATUS_NOT_EXECUTED},
        {"a symbol naming one of its two terminals", own, symbolNamingOneOfTwoNodes(), cmd::STATUS_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spy has to exist before the command runs, since it records only signals sent while
        // it is connected. A new one for each case starts the count at zero.
        QSignalSpy warnings(&bench.manager, &CommandManager::showWarning);
        auto command = std::make_shared<cmd::AddElectricalSymbol>(c.symbol, c.composition, designer, container);
        EXPECT_EQ(runRefused(command), c.status);
        if (c.status == cmd::STATUS_FAILED) {
            EXPECT_TRUE(command->getErrorString().contains(QStringLiteral("names 1 of its 2 nodes")))
                << command->getErrorString().toStdString();
            ASSERT_EQ(warnings.size(), 1) << "the user is told";
            EXPECT_EQ(warnings.first().first().toString(), command->getErrorString());
            EXPECT_FALSE(c.composition->hasElectricSymbol(true));
        }
    }
    // The failed command named this composition, so no element of it may be left on the scheme.
    EXPECT_EQ(elementOn(0, own), nullptr);
}

TEST_F(SymbolCommands, undoingARemovalBringsBackTheSameElementsAndNodesAtTheirPlaces)
{
    // Something after the element in every list of both schemes, so that a place is more than the end.
    CompositionPtr composition = withSymbol(QStringLiteral("Relay K1"), relaySymbol({"A1", "A2"}));
    for (int i = 0; i < 2; ++i) {
        schemetest::placeElement(*scheme(i), 200 + i, -20.0f, -20.0f);
        scheme(i)->updateSegmentsList();
    }
    // Holding the elements and nodes here keeps them alive while they are off the scheme. An equal
    // pointer after the undo therefore means the same object, not a new one that happens to reuse
    // a freed address.
    std::shared_ptr<ElectricElement> elements[2];
    NodeList nodes[2];
    int elementIndex[2], nodeIndex[2];
    for (int i = 0; i < 2; ++i) {
        elements[i] = elementOn(i, composition);
        ASSERT_NE(elements[i], nullptr);
        nodes[i] = elements[i]->getConnectedNodes();
        // The places are noted before the removal. Since other entries follow, an undo that
        // appends the element or its nodes would give a higher index than the one stored.
        elementIndex[i] = scheme(i)->getElectricElements().indexOf(elements[i]);
        nodeIndex[i] = scheme(i)->getElectricNodes().indexOf(nodes[i].first());
    }
    auto symbol = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
    auto removal = std::make_shared<cmd::RemoveElectricalSymbol>(symbol, composition, designer, container);
    EXPECT_EQ(removal->getName(), QStringLiteral("Remove electrical symbol"));

    byteCheck(removal);
    EXPECT_EQ(removal->getChangeBits(), 0x2);
    // The removal is undone at this point, so the loop looks at what the undo restored. The redo
    // further down takes the same objects out again.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(elementOn(i, composition), elements[i]) << "the same element object";
        EXPECT_EQ(elements[i]->getConnectedNodes(), nodes[i]) << "the same node objects";
        EXPECT_EQ(scheme(i)->getElectricElements().indexOf(elements[i]), elementIndex[i]);
        EXPECT_EQ(scheme(i)->getElectricNodes().indexOf(nodes[i].first()), nodeIndex[i]);
    }
    EXPECT_EQ(composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), symbol);
    bench.redo();
    EXPECT_FALSE(composition->hasElectricSymbol(true));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(scheme(i)->getElectricElements().contains(elements[i]));
        EXPECT_FALSE(scheme(i)->getElectricNodes().contains(nodes[i].first()));
    }
}

TEST_F(SymbolCommands, aRemovalThatFoundNoElementIsUndoneWithoutMakingOne)
{
    CompositionPtr composition = ownComposition(QStringLiteral("Relay K1"));
    auto symbol = relaySymbol({QStringLiteral("A1"), QStringLiteral("A2")});
    // The symbol is set on the composition directly instead of through the command, so neither
    // scheme has an element for it. The undo may restore only the symbol: creating elements would
    // add something that the removal never took away.
    composition->setElectricSymbol(symbol, ElectricSymbol::FIRST_SYMBOL);

    byteCheck(std::make_shared<cmd::RemoveElectricalSymbol>(symbol, composition, designer, container));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(elementOn(i, composition), nullptr);
    EXPECT_EQ(composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), symbol);
}

// ---- assignment and detaching from the library

TEST_F(SymbolCommands, aThreeTerminalSymbolReplacesTwoTerminalsWithNamedNodesAndUndoBringsTheTwoBack)
{
    // The ids 5 and 6 differ on purpose, because an assignment of the id already in the slot is
    // not executed.
    CompositionPtr composition = withSymbol(QStringLiteral("Relay K1"), relaySymbol({"A1", "A2"}, 5));
    std::shared_ptr<ElectricElement> elements[2];
    NodeList oldNodes[2];
    QPointF centre[2];
    for (int i = 0; i < 2; ++i) {
        // Nodes after the relay's in the scheme's list: the old ones must come back to the middle.
        schemetest::placeElement(*scheme(i), 300 + i, -20.0f, -20.0f);
        elements[i] = elementOn(i, composition);
        ASSERT_NE(elements[i], nullptr);
        oldNodes[i] = elements[i]->getConnectedNodes();
        // The centre is stored in scene coordinates before the exchange, as the element's own
        // origin may move when the new symbol has a different size.
        centre[i] = elements[i]->mapToScene(elements[i]->getElectricSymbol()->boundingRect().center());
    }
    auto three = relaySymbol({QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14")}, 6);
    auto assign =
        std::make_shared<cmd::AssignElectricSymbol>(composition, three, ElectricSymbol::FIRST_SYMBOL, electric(0));
    EXPECT_EQ(assign->getName(), QApplication::tr("Assign electric symbol"));

    byteCheck(assign);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(elements[i]->getConnectedNodes(), oldNodes[i]) << "undo reconnects the very nodes";
        for (const auto& node : oldNodes[i])
            EXPECT_TRUE(scheme(i)->getElectricNodes().contains(node));
    }
    // After this redo the element objects are the same as before, but their nodes are new ones
    // named by the three-terminal symbol. The old nodes must have left the scheme, or they would
    // stay behind as loose points.
    bench.redo();
    EXPECT_EQ(composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), three);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const NodeList nodes = elements[i]->getConnectedNodes();
        EXPECT_EQ(nodeNames(nodes), (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14")}));
        for (int n = 0; n < nodes.size(); ++n) {
            EXPECT_TRUE(scheme(i)->getElectricNodes().contains(nodes.at(n)));
            const QPointF expected = elements[i]->mapToGlobal(QPointF(2.0 * n, 0.0));
            EXPECT_NEAR(nodes.at(n)->getPosition().x(), expected.x(), 1e-4);
            EXPECT_NEAR(nodes.at(n)->getPosition().y(), expected.y(), 1e-4);
        }
        for (const auto& node : oldNodes[i])
            EXPECT_FALSE(scheme(i)->getElectricNodes().contains(node));
        // Going by the lead alone, the middle moves from x = 1 in the old symbol to x = 2 in the
        // new one. The element has to shift by that one unit for the drawing to stay centred where
        // it was.
        const QPointF now = elements[i]->mapToScene(three->boundingRect().center());
        EXPECT_NEAR(now.x(), centre[i].x(), 1e-4) << "the centre stays";
        EXPECT_NEAR(now.y(), centre[i].y(), 1e-4);
        ASSERT_EQ(elements[i]->getElectricLabels()->size(), 1);
        EXPECT_EQ(elements[i]->getElectricLabels()->first()->getLabel(), QStringLiteral("Korvan"));
    }
}

// Only the first slot is filled at the start. After the undo the second slot must be empty again,
// and the elements must show the first slot's symbol instead of holding on to the one that was
// taken back.
TEST_F(SymbolCommands, aFirstSymbolOfTheSecondSlotIsUndoneToTheFirstSlotsDrawing)
{
    CompositionPtr composition = withSymbol(QStringLiteral("Relay K1"), relaySymbol({"A1", "A2"}, 5));
    auto second = relaySymbol({QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14")}, 6);
    second->setSymbolType(ElectricSymbol::SECOND_SYMBOL);

    byteCheck(
        std::make_shared<cmd::AssignElectricSymbol>(composition, second, ElectricSymbol::SECOND_SYMBOL, electric(0)));
    EXPECT_FALSE(composition->hasElectricSymbol(false));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(elementOn(i, composition)->getElectricSymbol(),
                  composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL));
}

TEST_F(SymbolCommands, theSameLibraryIdIsNotAssignedAgain)
{
    CompositionPtr composition = withSymbol(QStringLiteral("Relay K1"), relaySymbol({"A1", "A2"}, 5));
    auto current = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
    // The offered symbol has three terminals with other names, yet it is refused: the shared id 5
    // decides, not the content.
    EXPECT_EQ(runRefused(std::make_shared<cmd::AssignElectricSymbol>(composition, relaySymbol({"X", "Y", "Z"}, 5),
                                                                     ElectricSymbol::FIRST_SYMBOL, electric(0))),
              cmd::STATUS_NOT_EXECUTED);
    EXPECT_EQ(composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), current);
}

// The command is started from the first scheme while the wire is on the second. The wiring of both
// schemes has to be checked before the first one is touched, otherwise the exception would leave
// the schemes with different symbols.
TEST_F(SymbolCommands, anElementWiredOnTheSecondSchemeRefusesTheAssignmentBeforeAnythingChanges)
{
    CompositionPtr composition = withSymbol(QStringLiteral("Relay K1"), relaySymbol({"A1", "A2"}, 5));
    auto current = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
    auto element = elementOn(1, composition);
    ASSERT_NE(element, nullptr);
    auto free = std::make_shared<ElectricNode>(Vec2f(-40.0f, -40.0f));
    scheme(1)->addElectricNode(free);
    schemetest::connect(*scheme(1), element->getConnectedNodes().first(), free);
    scheme(1)->updateSegmentsList();
    // Taken after the wire is laid, so the comparison at the end covers only what the command did.
    const Snapshot before = shoot();
    const NodeList firstSchemeNodes = elementOn(0, composition)->getConnectedNodes();

    auto assign = std::make_shared<cmd::AssignElectricSymbol>(composition, relaySymbol({"X", "Y", "Z"}, 6),
                                                              ElectricSymbol::FIRST_SYMBOL, electric(0));
    // The exception is expected to come out of execute() itself. The test pins its message, file,
    // reported line, level and type exactly, so a change to these in the command has to be matched
    // here.
    try {
        bench.manager.execute(assign);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Element jest połączony na schemacie"));
        EXPECT_EQ(e.getLineNumber(), 61);
        EXPECT_EQ(e.getFileName(), QStringLiteral("command/cmd/designer/designerElectric/assignelectricsymbol"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), BaseException::TYPE_INVALID_STATE);
        EXPECT_TRUE(e.getMethodName().contains(QStringLiteral("updateSymbols")));
    }
    // The manager must have finished its pending work before the project is compared, also after
    // an execution that ended in an exception.
    EXPECT_TRUE(waitDrained(bench.manager));
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_EQ(composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), current) << "the slot is unchanged";
    EXPECT_EQ(elementOn(0, composition)->getConnectedNodes(), firstSchemeNodes) << "the first scheme is unchanged";
}

// Pulling sets the id to -1 while the symbol object stays in its slot. The undo therefore depends
// on the command remembering the former id, here 17.
TEST_F(SymbolCommands, pullingASymbolFromTheLibraryDetachesItAndUndoGivesTheIdBack)
{
    CompositionPtr composition = withSymbol(QStringLiteral("Relay K1"), relaySymbol({"A1", "A2"}, 17));
    auto symbol = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
    auto pull = std::make_shared<cmd::PullSymbolFromLibrary>(composition, ElectricSymbol::FIRST_SYMBOL, electric(0));
    EXPECT_EQ(pull->getName(), QApplication::tr("Pull the symbol from the library"));

    byteCheck(pull);
    EXPECT_EQ(symbol->getSymbolId(), 17);
    bench.redo();
    EXPECT_EQ(symbol->getSymbolId(), -1);
    EXPECT_FALSE(symbol->isFromLibrary());
    // A second round shows that the remembered id survives the redo: a command that stored -1 as
    // the former id on its second run would fail here.
    bench.undo();
    EXPECT_EQ(symbol->getSymbolId(), 17);
    bench.redo();
    EXPECT_EQ(symbol->getSymbolId(), -1);
}

// The two compositions are refused for different reasons: the first has a symbol but belongs to
// the library itself, the second is the project's own but has an empty slot.
TEST_F(SymbolCommands, aLibraryCompositionOrAnEmptySlotHasNoSymbolToPull)
{
    DropLibrary library;
    ASSERT_TRUE(library.ready());
    CompositionPtr fromLibrary = library.load(library.relayCuid);
    bench.project->addComposition(fromLibrary, false);
    ASSERT_TRUE(fromLibrary->hasElectricSymbol(true));
    CompositionPtr bare = ownComposition(QStringLiteral("Relay K1"));
    // Kept to show at the end that the refused pull did not alter the library symbol's id.
    const int id = fromLibrary->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->getSymbolId();

    for (const CompositionPtr& c : {fromLibrary, bare}) {
        SCOPED_TRACE(c->getCompositionName().toStdString());
        EXPECT_EQ(
            runRefused(std::make_shared<cmd::PullSymbolFromLibrary>(c, ElectricSymbol::FIRST_SYMBOL, electric(0))),
            cmd::STATUS_NOT_EXECUTED);
    }
    EXPECT_EQ(fromLibrary->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->getSymbolId(), id);
}

} // namespace
