// The commands that take a figure, a label or a connection node out of the symbol an element of a scheme
// shows, and put one in: each step undoes and redoes to the bytes, a part taken from the middle of its
// lists comes back at the same place, and a node that a wire still holds is not removed at all.

#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/editelectriccomponent.h"
#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"

#include <gtest/gtest.h>

#include <QFont>

#include <functional>

namespace {

/// An element of the two-terminal symbol with three figures and three labels, its first terminal held by
/// the element alone and its second by a wire to a free node.
struct SymbolScheme
{
    // The constructor changes the scheme directly, not through a command manager, so a bench built
    // around it afterwards starts with an empty history and the first undo step belongs to the
    // command under test.
    SymbolScheme()
    {
        element = schemetest::placeElement(*scheme, 1, 0.0f, 0.0f);
        const auto symbol = element->getElectricSymbol();
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 1), QPointF(2, 1)));
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 2), QPointF(2, 2)));
        // Taken after both figures were added, so with the one the placed element brings, index 1
        // is the middle of three. The list is a copy holding shared pointers: a figure that a
        // command takes out of the symbol stays alive here and can still be compared.
        figures = symbol->getFigures();
        for (const char* text : {"K1", "coil", "230 V"}) {
            // The same label object is kept here and handed to the element. The tests later look
            // for these very pointers in the element's label list and in the symbol's.
            labels << std::make_shared<ElectricLabel>(QString::fromLatin1(text), QFont());
            element->addElectricLabel(labels.last());
        }
        // Both terminals are picked by position now, because removing the first one moves the
        // second to index 0 in the element's list.
        lone = element->getConnectedNodes().at(0);
        wired = element->getConnectedNodes().at(1);
        auto free = std::make_shared<ElectricNode>(Vec2f(10.0f, 0.0f));
        scheme->addElectricNode(free);
        // This wire is the only difference between the two terminals. It makes the second one a
        // node that RemoveNodeFromSymbol must leave alone, while the first can go.
        schemetest::connect(*scheme, wired, free);
        scheme->updateSegmentsList();
    }

    // The initializer runs before the constructor's body, which already dereferences the scheme to
    // place the element.
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();
    std::shared_ptr<ElectricElement> element;
    QList<std::shared_ptr<Figure2d>> figures;
    QList<std::shared_ptr<ElectricLabel>> labels;
    std::shared_ptr<ElectricNode> lone, wired;
};

/// The parts of the element's symbol in their list orders: figures, the element's and the symbol's labels,
/// the element's nodes, the symbol's node positions and names, the scheme's nodes. The project's bytes
/// carry only some of them.
QStringList parts(SymbolScheme& s)
{
    const auto symbol = s.element->getElectricSymbol();
    // Objects are written by address, so the comparison is by identity and order: an undo that put
    // back an equal copy instead of the same object would give a different text. Quoting an
    // address is reliable only while its object lives, which the pointers kept in SymbolScheme
    // ensure for the parts they name.
    const auto address = [](const void* p) { return QString::number(quintptr(p), 16); };
    QStringList out;
    for (const auto& f : symbol->getFigures())
        out << QStringLiteral("figure ") + address(f.get());
    for (const auto& l : *s.element->getElectricLabels())
        out << QStringLiteral("label ") + address(l.get());
    for (const auto& l : *symbol->getLabels())
        out << QStringLiteral("symbol label ") + address(l.get());
    for (const auto& n : s.element->getConnectedNodes())
        out << QStringLiteral("node ") + address(n.get());
    // The loop follows the positions, and value(i) yields an empty name where the name list is
    // shorter, so lists that fall out of step show up as a difference instead of an index out of
    // range.
    for (int i = 0; i < symbol->getNodePositions().size(); ++i)
        out << QStringLiteral("position %1 %2 %3")
                   .arg(symbol->getNodePositions().at(i).x())
                   .arg(symbol->getNodePositions().at(i).y())
                   .arg(symbol->getNodeNames().value(i));
    // The scheme's nodes are listed too, since removing or adding a terminal must change the
    // scheme's list along with the element's, and undo must restore the order in both.
    for (const auto& n : s.scheme->getElectricNodes())
        out << QStringLiteral("scheme node ") + address(n.get());
    return out;
}

} // namespace

TEST(SymbolParts, eachStepUndoesAndRedoesToTheBytesWithThePartBackInItsPlace)
{
    struct Case
    {
        const char* name;
        // A factory instead of a finished command, because the command needs the element and
        // designer of the fresh scheme that is built for its case.
        std::function<std::shared_ptr<cmd::Base>(SymbolScheme&, Designer*)> make;
        QString caption;
        // Passed on as expectChange. False only drops the demand that the bytes differ after the
        // run; the bytes are still compared after undo and redo, and parts() covers what they
        // don't carry.
        bool changesBytes; ///< the project's file carries the change
        // Called after a redo, so it checks the state that redo produces, not just the first
        // execution.
        std::function<void(SymbolScheme&)> afterRun;
    };
    const Case cases[] = {
        {"the middle figure",
         [](SymbolScheme& s, Designer* d) {
             return std::make_shared<cmd::RemoveFigureFromSymbol>(s.figures.at(1), s.element, d);
         },
         QStringLiteral("Remove figure"), false,
         [](SymbolScheme& s) {
             // Compares pointers in order: taking index 1 out of three must leave 0 and 2 in that
             // order.
             EXPECT_EQ(s.element->getElectricSymbol()->getFigures(),
                       (QList<std::shared_ptr<Figure2d>>{s.figures.at(0), s.figures.at(2)}));
         }},
        {"the middle label",
         [](SymbolScheme& s, Designer* d) {
             return std::make_shared<cmd::RemoveLabelFromSymbol>(s.labels.at(1), s.element, d);
         },
         QStringLiteral("Remove label from symbol"), false,
         [](SymbolScheme& s) {
             const QList<std::shared_ptr<ElectricLabel>> rest{s.labels.at(0), s.labels.at(2)};
             // The label has to leave two lists, the element's and its symbol's. Checking one
             // alone would miss a label left behind in the other.
             EXPECT_EQ(*s.element->getElectricLabels(), rest);
             EXPECT_EQ(*s.element->getElectricSymbol()->getLabels(), rest);
         }},
        {"the first terminal, held by its element alone",
         [](SymbolScheme& s, Designer* d) { return std::make_shared<cmd::RemoveNodeFromSymbol>(s.lone, s.element, d); },
         QStringLiteral("Remove node"), true,
         [](SymbolScheme& s) {
             // Nothing but the element held this node, so it must leave the scheme as well as the
             // element, and the symbol goes from two node positions to one.
             EXPECT_FALSE(s.element->getConnectedNodes().contains(s.lone));
             EXPECT_FALSE(s.scheme->getElectricNodes().contains(s.lone));
             EXPECT_EQ(s.element->getElectricSymbol()->getNodePositions().size(), 1);
         }},
        {"a figure added",
         [](SymbolScheme& s, Designer* d) {
             return std::make_shared<cmd::AddFigureToSymbol>(std::make_shared<Segment2d>(QPointF(0, 3), QPointF(2, 3)),
                                                             s.element, d);
         },
         QStringLiteral("Add figure"), false,
         [](SymbolScheme& s) { EXPECT_EQ(s.element->getElectricSymbol()->getFigures().size(), 4); }},
        {"a node added",
         [](SymbolScheme& s, Designer* d) {
             // The element stands at (0, 0), so scheme and symbol coordinates coincide here. The
             // test with an element at (5, 5) covers the conversion between them.
             return std::make_shared<cmd::AddNodeToSymbol>(std::make_shared<ElectricNode>(Vec2f(1.0f, -1.0f)),
                                                           s.element, d);
         },
         QStringLiteral("Add node"), true,
         [](SymbolScheme& s) {
             EXPECT_EQ(s.element->getConnectedNodes().size(), 3);
             EXPECT_EQ(s.element->getElectricSymbol()->getNodePositions().size(), 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SymbolScheme s;
        // Declared after the scheme, so it is destroyed first, and its destructor waits for the
        // manager to drain while the scheme's parts are still held.
        cmdtest::SchemeBench bench(s.scheme);
        const auto command = c.make(s, &bench.designer);
        EXPECT_EQ(command->getName(), c.caption);
        const QStringList before = parts(s);
        // Ends on an undo, so the parts must now equal those from before the run.
        bench.checkUndoRedo(command, c.changesBytes);
        EXPECT_EQ(parts(s), before) << "after undo";
        // A further redo brings the changed state back, so that its parts can be recorded and
        // compared after one more undo and redo.
        bench.redo();
        c.afterRun(s);
        const QStringList after = parts(s);
        bench.undo();
        EXPECT_EQ(parts(s), before) << "after undo";
        bench.redo();
        EXPECT_EQ(parts(s), after) << "after redo";
    }
}

TEST(SymbolParts, aNodeThatAWireHoldsIsNotRemovedAndNotRecorded)
{
    SymbolScheme s;
    cmdtest::SchemeBench bench(s.scheme);
    const cmdtest::Snapshot before = bench.shoot();

    // Run directly, since checkUndoRedo requires the command to be recorded and this one must not
    // be.
    bench.run(std::make_shared<cmd::RemoveNodeFromSymbol>(s.wired, s.element, &bench.designer));

    // The history was empty before the run, so an available undo could only come from this
    // command.
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_TRUE(s.element->getConnectedNodes().contains(s.wired));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, bench.shoot()));
}

TEST(SymbolParts, aStepThatWouldChangeNothingIsNotRecordedSoItsUndoAddsNothing)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<cmd::Base>(SymbolScheme&, Designer*)> make;
    };
    const Case cases[] = {
        {"a figure the symbol does not hold",
         [](SymbolScheme& s, Designer* d) {
             return std::make_shared<cmd::RemoveFigureFromSymbol>(
                 std::make_shared<Segment2d>(QPointF(0, 5), QPointF(2, 5)), s.element, d);
         }},
        {"a label the element does not hold",
         [](SymbolScheme& s, Designer* d) {
             return std::make_shared<cmd::RemoveLabelFromSymbol>(
                 std::make_shared<ElectricLabel>(QStringLiteral("X"), QFont()), s.element, d);
         }},
        {"a free node that is no terminal of the element",
         [](SymbolScheme& s, Designer* d) {
             // The node joins the scheme but not the element, so the command is given a valid node
             // that simply isn't a terminal.
             auto free = std::make_shared<ElectricNode>(Vec2f(-5.0f, -5.0f));
             s.scheme->addElectricNode(free);
             return std::make_shared<cmd::RemoveNodeFromSymbol>(free, s.element, d);
         }},
        {"a figure for an element without symbol",
         [](SymbolScheme& s, Designer* d) {
             // The element is created without a symbol, so the command has no figure list to add
             // to.
             auto bare = std::make_shared<ElectricElement>();
             s.scheme->addElectricElement(bare);
             return std::make_shared<cmd::AddFigureToSymbol>(std::make_shared<Segment2d>(QPointF(0, 5), QPointF(2, 5)),
                                                             bare, d);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SymbolScheme s;
        cmdtest::SchemeBench bench(s.scheme);
        // Built before the snapshot on purpose: some factories add a node or an element to the
        // scheme, and that setup must not count as a change made by the command.
        const auto command = c.make(s, &bench.designer);
        const cmdtest::Snapshot before = bench.shoot();
        const QStringList parts0 = parts(s);

        bench.run(command);

        // The status is a set of flags, so the one bit is tested instead of comparing the whole
        // value.
        EXPECT_TRUE(command->getStatus() & cmd::STATUS_NOT_EXECUTED);
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        EXPECT_TRUE(cmdtest::sameSnapshot(before, bench.shoot()));
        // The bytes don't carry every symbol part, so equal snapshots alone would not prove that
        // the lists were left untouched.
        EXPECT_EQ(parts(s), parts0);
    }
}

TEST(SymbolParts, aStoredCentreOfGravityThatTheFiguresDoNotGiveComesBackOnUndo)
{
    // A removal computes the centre from the figures left, an add keeps the stored one: each undo must
    // put back the centre that stood before its step, or the project's bytes differ.
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<cmd::Base>(SymbolScheme&, Designer*)> make;
    };
    const Case cases[] = {
        {"an added figure",
         [](SymbolScheme& s, Designer* d) {
             return std::make_shared<cmd::AddFigureToSymbol>(std::make_shared<Segment2d>(QPointF(0, 7), QPointF(4, 7)),
                                                             s.element, d);
         }},
        {"a removed figure from the middle",
         [](SymbolScheme& s, Designer* d) {
             return std::make_shared<cmd::RemoveFigureFromSymbol>(s.figures.at(1), s.element, d);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SymbolScheme s;
        const auto symbol = s.element->getElectricSymbol();
        // A value far from the added segments, which span x from 0 to 2, so a centre recomputed on
        // undo can't be mistaken for the stored one.
        symbol->setCenterOfGravity(gp_Pnt(-13.0, 9.0, 0.0));
        cmdtest::SchemeBench bench(s.scheme);
        // The scheme's bytes need not show a symbol figure; the centre itself is the check.
        bench.checkUndoRedo(c.make(s, &bench.designer), false);
        // Compared exactly, because undo must put back the stored value and not one computed again
        // from the figures.
        EXPECT_EQ(symbol->getCenterOfGravity().X(), -13.0) << "after undo";
        EXPECT_EQ(symbol->getCenterOfGravity().Y(), 9.0);
    }
}

TEST(SymbolParts, renamingANodeOfAMovedElementRenamesItsSymbolEntryAndUndoes)
{
    // The element stands at (5, 5), so the symbol's node positions differ from the nodes' positions in
    // the scheme: the edit must find the entry in symbol coordinates, and its undo put the old name back
    // in both places.
    auto scheme = std::make_shared<ElectricScheme>();
    const auto element = schemetest::placeElement(*scheme, 1, 5.0f, 5.0f);
    const auto symbol = element->getElectricSymbol();
    // Terminals carry the names their symbol gives them, as when the element is placed from a library.
    for (int i = 0; i < 2; ++i)
        element->getConnectedNodes().at(i)->setNodeName(symbol->getNodeNames().at(i));
    ASSERT_EQ(symbol->getNodeNames(), (QList<QString>{QStringLiteral("1"), QStringLiteral("2")}));
    cmdtest::SchemeBench bench(scheme);
    auto added = std::make_shared<ElectricNode>(Vec2f(6.0f, 4.0f));
    // This step stays in the history beneath the edits. Each case below ends on an undo of its own
    // edit only, so the added node is still there for the second case.
    bench.run(std::make_shared<cmd::AddNodeToSymbol>(added, element, &bench.designer));
    ASSERT_EQ(symbol->getNodePositions().size(), 3);
    // The node at (6, 4) minus the element's place at (5, 5) gives (1, -1) in the symbol.
    EXPECT_EQ(symbol->getNodePositions().at(2), Vec2f(1.0f, -1.0f));

    struct Case
    {
        const char* what;
        std::shared_ptr<ElectricNode> node;
        int entry; ///< its place in the symbol's lists
    };
    const Case cases[] = {
        {"a terminal of the placed element", element->getConnectedNodes().at(1), 1},
        {"a node added to the symbol", added, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QString> namesBefore = symbol->getNodeNames();
        const QString oldName = c.node->getNodeName();
        // Old and new attributes come from separate calls. If both were one object, the new name
        // would also be in the old attributes and undo would have nothing to restore.
        auto oldAttributes = c.node->getAttributes();
        auto newAttributes = c.node->getAttributes();
        std::static_pointer_cast<ElectricNode>(newAttributes)->setNodeName(QStringLiteral("renamed"));
        // A copy with just the one entry replaced, so the later comparison also catches a rename
        // that hits a neighbouring entry.
        QList<QString> namesAfter = namesBefore;
        namesAfter[c.entry] = QStringLiteral("renamed");

        bench.checkUndoRedo(
            std::make_shared<cmd::EditElectricComponent>(c.node, oldAttributes, newAttributes, &bench.designer));
        EXPECT_EQ(symbol->getNodeNames(), namesBefore) << "after undo";
        EXPECT_EQ(c.node->getNodeName(), oldName);
        bench.redo();
        EXPECT_EQ(symbol->getNodeNames(), namesAfter) << "after redo";
        EXPECT_EQ(c.node->getNodeName(), QStringLiteral("renamed"));
        bench.undo();
        EXPECT_EQ(symbol->getNodeNames(), namesBefore) << "after the second undo";
    }
}

TEST(SymbolParts, anEditOfANodeCarriesItsComplexFlagAndUndoes)
{
    auto scheme = std::make_shared<ElectricScheme>();
    const auto element = schemetest::placeElement(*scheme, 1, 5.0f, 5.0f);
    cmdtest::SchemeBench bench(scheme);
    const auto node = element->getConnectedNodes().at(0);
    // The flag must start out false; otherwise setting it to true would be no edit, and the checks
    // after undo and redo could not tell the two states apart.
    ASSERT_FALSE(node->getComplexNode());
    auto oldAttributes = node->getAttributes();
    auto newAttributes = node->getAttributes();
    std::static_pointer_cast<ElectricNode>(newAttributes)->setComplexNode(true);
    // With expectChange left at true, the flag must also reach the project's bytes, not only the
    // node in memory.
    bench.checkUndoRedo(
        std::make_shared<cmd::EditElectricComponent>(node, oldAttributes, newAttributes, &bench.designer));
    EXPECT_FALSE(node->getComplexNode()) << "after undo";
    bench.redo();
    EXPECT_TRUE(node->getComplexNode()) << "after redo";
}
