// The node tool on a real electric designer, placing and moving connection nodes of a relay loaded from a
// library written by our writer; the relay stands at (5, 5) on the scheme, so the node's scheme position
// and its position in the symbol differ by the placement. Every recorded step is undone and redone to
// the bytes.
#include "symboltoolbench.h"

#include "core/model/projects/electricElements/electricnode.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/electric/electricelementnodedraw.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using cmdtest::Snapshot;
using toolbench::at;
using toolbench::local;

namespace {

/// Scheme points of the clicks.
const QPointF A(15, 5), B(25, 5), C(25, 15), D(12, 21);

// Compares with a tolerance of 1e-4, a hundred times wider than the default of the bench's helper,
// for points that come back through Vec2f.
bool near(const QPointF& a, const QPointF& b)
{
    return toolbench::near(a, b, 1e-4);
}

/// The relay's bench with the nodes and node positions it started with.
struct NodeBench : toolbench::SymbolToolBench<ElectricElementNodeDraw>
{
    NodeBench()
    {
        // Without the library element and symbol are null, and both are dereferenced below.
        if (!ready())
            return;
        // The reference for addedNodes(). A test that records a node of its own first has to
        // refresh this list.
        originalNodes = element->getConnectedNodes();
        originalPositions = symbol->getNodePositions().size();
    }

    // Shared by both ways of opening, so adding and editing panels are hosted under the same
    // figure type and title.
    ElectricElementNodeDraw* dockPanel(ElectricElementNodeDraw* panel)
    {
        return host_(panel, TBWidget::ElectricFigureType, QStringLiteral("Electric node"));
    }
    ElectricElementNodeDraw* openAdding()
    {
        return dockPanel(new ElectricElementNodeDraw(designer.get(), element, &manager, &dock));
    }
    ElectricElementNodeDraw* openEditing(const std::shared_ptr<ElectricNode>& node)
    {
        return dockPanel(new ElectricElementNodeDraw(designer.get(), element, &manager, node, &dock));
    }
    /// Types into the name editor as the user does: one report for each key.
    void type(const QString& text)
    {
        // Needs an open panel. The text is cleared by one Backspace over the selection and then
        // typed key by key, so "K2" over "X" passes through an empty name and "K".
        QLineEdit* edit = tool->getNameEditor()->getLineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        // Waits for what the keys have queued, so a name checked right after this call is the
        // final one.
        EXPECT_TRUE(cmdtest::waitDrained(manager));
    }

    /// The element's nodes that it did not have at the start.
    QList<std::shared_ptr<ElectricNode>> addedNodes() const
    {
        // Nodes are told apart by pointer, so a node that replaces another counts as added even at
        // the same point with the same name.
        QList<std::shared_ptr<ElectricNode>> nodes;
        for (const auto& node : element->getConnectedNodes())
            if (!originalNodes.contains(node))
                nodes << node;
        return nodes;
    }

    /// A node the panel gave back: in plain sight and stored with its element.
    static void expectReleased(const std::shared_ptr<ElectricNode>& node)
    {
        // While a panel holds a node both flags are the other way round. A node left that way
        // would be missing from the project's bytes.
        EXPECT_FALSE(node->isSecret());
        EXPECT_TRUE(node->canBeSerialized());
    }

    QList<std::shared_ptr<ElectricNode>> originalNodes;
    int originalPositions = 0;
};

class SymbolNodeTool : public toolbench::FreshBenchTest<NodeBench>
{
};

// Each case ends with one node at the point of the last press, however many presses came before,
// and with the name that was in the editor last.
TEST_F(SymbolNodeTool, theLastPressPlacesOneNamedNodeAsOneStep)
{
    struct Case
    {
        const char* name;
        // Empty means that nothing is typed before the gesture.
        QString typedBefore;
        std::function<void(NodeBench&)> gesture; ///< ends with the panel closed
        QPointF expected;                        ///< scheme point of the node
        QString expectedName;
    };
    const Case cases[] = {
        {"three clicks and OK", QString(),
         [](NodeBench& f) {
             f.click(A);
             f.click(B);
             f.click(C);
             f.ok();
         },
         C, QString()},
        {"a name typed first, clicks, a double click", QStringLiteral("A1"),
         [](NodeBench& f) {
             f.click(A);
             f.click(B);
             // No OK follows: the double click places the node and closes the panel by itself.
             f.doubleClick(D);
         },
         D, QStringLiteral("A1")},
        {"renamed after placing", QStringLiteral("X"),
         [](NodeBench& f) {
             f.click(B);
             // The node is already placed at B, so this name has to reach an existing node,
             // replacing the "X" typed before the click.
             f.type(QStringLiteral("K2"));
             f.ok();
         },
         B, QStringLiteral("K2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renew();
        const Snapshot before = b->shoot();
        auto* panel = b->openAdding();
        EXPECT_EQ(panel->getTitleLabel()->text(), QStringLiteral("Adding node to electric element"));
        if (!c.typedBefore.isEmpty())
            b->type(c.typedBefore);
        c.gesture(*b);
        const auto added = b->addedNodes();
        // Fatal, because first() needs a non-empty list. Three clicks must still give one node, so
        // each click takes the place of the previous one.
        ASSERT_EQ(added.size(), 1);
        const auto node = added.first();
        // The node stands at the designer's point; the symbol keeps it relative to the element.
        EXPECT_TRUE(near(at(node->getPosition()), c.expected));
        // Checks the second place the node is kept: for C at (25, 15) the symbol must hold (20,
        // 10), for D at (12, 21) it must hold (7, 16).
        const QList<Vec2f> positions = b->symbol->getNodePositions();
        // The new position is expected at the end of the list, and this guard keeps last() from
        // being called on an empty one.
        ASSERT_EQ(positions.size(), b->originalPositions + 1);
        EXPECT_TRUE(near(at(positions.last()), local(c.expected)));
        EXPECT_EQ(node->getNodeName(), c.expectedName);
        EXPECT_TRUE(b->scheme->getElectricNodes().contains(node));
        NodeBench::expectReleased(node);
        EXPECT_EQ(b->steps(), 1);
        EXPECT_EQ(b->projectHistory()->undoName(), QStringLiteral("Adding node to electric element"));
        b->expectGivenBack();
        b->checkStep(before, b->shoot());
    }
}

TEST_F(SymbolNodeTool, withoutAPlacedNodeOrCancelledNothingIsRecorded)
{
    // OK without a click, OK after a name alone, and Cancel after two clicks. A name does not make
    // a node: without a press on the scheme OK has nothing to record.
    const std::function<void(NodeBench&)> gestures[] = {
        [](NodeBench& f) { f.ok(); },
        [](NodeBench& f) {
            f.type(QStringLiteral("N"));
            f.ok();
        },
        [](NodeBench& f) {
            f.click(A);
            f.click(B);
            f.cancel();
        },
    };
    for (const auto& gesture : gestures) {
        renew();
        const Snapshot before = b->shoot();
        b->openAdding();
        gesture(*b);
        EXPECT_TRUE(b->addedNodes().isEmpty());
        EXPECT_EQ(b->steps(), 0);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
        b->expectGivenBack();
    }
}

TEST_F(SymbolNodeTool, editingMovesAndRenamesTheNodeOrPutsItBackOnCancel)
{
    // Both rounds share the same setup and edit and differ just in the closing button, so Cancel
    // is tried against a real move and rename.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        renew();
        // A node placed and recorded first: the one to edit.
        b->openAdding();
        b->type(QStringLiteral("N1"));
        b->click(A);
        b->ok();
        ASSERT_EQ(b->addedNodes().size(), 1);
        const auto edited = b->addedNodes().first();
        // The node to edit now belongs to the starting set, so addedNodes() returns just a node
        // that replaced it; one moved in place would give an empty list.
        b->originalNodes = b->element->getConnectedNodes();
        // Name, switch and place are copied before the panel opens, because the panel renames the
        // node itself and not a copy.
        const QString name = edited->getNodeName();
        const bool complex = edited->getComplexNode();
        const QPointF place = at(edited->getPosition());
        // Must precede opening too: while the panel holds the node it is not serialized, and the
        // bytes would lack it.
        const Snapshot before = b->shoot();

        auto* panel = b->openEditing(edited);
        EXPECT_EQ(panel->getTitleLabel()->text(), QStringLiteral("Editing electric element node"));
        EXPECT_EQ(panel->getNameEditor()->getText(), name);
        EXPECT_EQ(panel->getComplexSwitch()->isChecked(), complex);
        EXPECT_TRUE(edited->isSecret());
        EXPECT_FALSE(edited->canBeSerialized());

        b->type(QStringLiteral("Z9"));
        EXPECT_EQ(edited->getNodeName(), QStringLiteral("Z9")) << "renamed in place before any click";
        b->click(D);
        // The click takes the edited node out of the element and a different one stands at the new
        // point, so Cancel has to bring back the old object along with its old name.
        EXPECT_FALSE(b->element->getConnectedNodes().contains(edited)) << "a click moves the node";
        if (confirm)
            b->ok();
        else
            b->cancel();

        // Required after OK as well, although the node is then out of the element: undo puts this
        // same object back, and it has to be stored again for the bytes to match.
        NodeBench::expectReleased(edited);
        b->expectGivenBack();
        if (!confirm) {
            // The one step is the node placed during the setup; the cancelled edit has added none.
            EXPECT_EQ(b->steps(), 1);
            EXPECT_TRUE(b->element->getConnectedNodes().contains(edited));
            EXPECT_EQ(edited->getNodeName(), name);
            EXPECT_EQ(edited->getComplexNode(), complex);
            EXPECT_TRUE(near(at(edited->getPosition()), place));
            EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
            continue;
        }
        const auto added = b->addedNodes();
        ASSERT_EQ(added.size(), 1);
        EXPECT_TRUE(near(at(added.first()->getPosition()), D));
        EXPECT_EQ(added.first()->getNodeName(), QStringLiteral("Z9"));
        NodeBench::expectReleased(added.first());
        // The setup's step and the edit: move and rename together make a single step.
        EXPECT_EQ(b->steps(), 2);
        EXPECT_EQ(b->projectHistory()->undoName(), QStringLiteral("Editing electric element node"));
        b->checkStep(before, b->shoot());
        // The check above leaves the edit undone, so the original object is expected back, with
        // the name "N1" instead of "Z9".
        EXPECT_TRUE(b->element->getConnectedNodes().contains(edited));
        EXPECT_EQ(edited->getNodeName(), name);
    }
}

TEST_F(SymbolNodeTool, aHiddenPageHidesTheHeldNodeAndIgnoresPresses)
{
    auto* panel = b->openAdding();
    b->click(A);
    ASSERT_EQ(panel->getNodes().size(), 1);
    const auto node = panel->getNodes().first();
    EXPECT_TRUE(node->isSecret());
    EXPECT_FALSE(node->canBeSerialized());
    // Two rounds show that hiding and showing can be repeated. The click at C comes while the page
    // is hidden, so it must not move the node, which is still expected at A after OK.
    for (int round = 0; round < 2; ++round) {
        panel->deactivated(true);
        EXPECT_FALSE(node->isVisible());
        b->click(C);
        panel->deactivated(false);
        EXPECT_TRUE(node->isVisible());
        EXPECT_TRUE(b->element->isEdited()) << "the page's state leaves the element's mode alone";
    }
    b->ok();
    const auto added = b->addedNodes();
    ASSERT_EQ(added.size(), 1);
    // The node recorded by OK is the very object the panel was holding, not a copy made on
    // closing.
    EXPECT_EQ(added.first(), node);
    EXPECT_TRUE(near(at(node->getPosition()), A));
    b->expectGivenBack();
}

TEST_F(SymbolNodeTool, seededGesturesLeaveAtMostOneNodeAndUndoToTheBytes)
{
    const QPointF grid[] = {A, B, C, D};
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        renew();
        QRandomGenerator random(seed);
        const Snapshot before = b->shoot();
        auto* panel = b->openAdding();
        const int gestures = 1 + random.bounded(6);
        bool hidden = false;
        // A double click can close the panel in mid-sequence. The loop then stops on the null
        // b->tool, because the raw panel pointer must not be used any more.
        for (int i = 0; i < gestures && b->tool; ++i) {
            const QPointF p = grid[random.bounded(int(std::size(grid)))];
            switch (random.bounded(4)) {
            case 0:
                b->click(p);
                break;
            case 1:
                b->doubleClick(p);
                break;
            case 2:
                b->type(QString::number(i));
                break;
            default:
                // The hidden state carries over to the following gestures, so clicks, double
                // clicks and typing also meet a hidden page, sometimes several in a row.
                hidden = !hidden;
                panel->deactivated(hidden);
                break;
            }
        }
        // The dock shows the page again before its buttons can be pressed.
        if (b->tool && hidden)
            panel->deactivated(false);
        // One chance in three for Cancel, otherwise OK. If a double click has closed the panel
        // there is no button left to press, and the bench just finishes.
        if (b->tool)
            random.bounded(3) == 0 ? b->cancel() : b->ok();
        else
            b->finish();
        EXPECT_LE(b->addedNodes().size(), 1);
        for (const auto& node : b->addedNodes())
            NodeBench::expectReleased(node);
        b->expectGivenBack();
        EXPECT_LE(b->steps(), 1);
        // With no step the gestures must have left no trace, with one step its undo must remove
        // it; the same comparison of bytes covers both.
        if (b->steps() == 1)
            b->undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
    }
}

} // namespace
