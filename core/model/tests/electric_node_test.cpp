// Scheme nodes: drawing rule, size, topology questions, distances and the stored record.

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"

#include <cmath>

using electrictest::SwitchesGuard;

namespace {

/// Wires made by a test; the wire <-> node links they hold both ways are undone when it ends.
struct KeptWires : QList<std::shared_ptr<ElectricWire>>
{
    // The body runs before the QList base is destroyed, so every wire is still there to be
    // unlinked. QList has no virtual destructor, so an object of this type must not be deleted
    // through a QList pointer.
    ~KeptWires()
    {
        for (const auto& wire : *this)
            wire->clearConnectedNodes();
    }
};

// Joins one new node to end 0 of the given number of new wires and leaves their other ends empty.
// The wires go into the caller's list, which has to outlive the use of the node; with 0 wires the
// node comes back without connections.
std::shared_ptr<ElectricNode> nodeWith(int wires, KeptWires& keep)
{
    auto node = std::make_shared<ElectricNode>(Vec2f(0, 0));
    for (int i = 0; i < wires; ++i) {
        auto wire = std::make_shared<ElectricWire>();
        wire->setNodeNo(node, 0);
        keep.append(wire);
    }
    return node;
}

} // namespace

TEST(ElectricNode, drawnAtLooseEndsAndJunctionsOnly)
{
    for (int wires = 0; wires <= 4; ++wires) {
        KeptWires keep;
        auto node = nodeWith(wires, keep);
        // The count alone decides while the node is visible: none, three or four wires draw it,
        // one or two do not.
        EXPECT_EQ(node->isDrawable(), wires == 0 || wires > 2) << wires;
        node->setVisible(false);
        EXPECT_FALSE(node->isDrawable()) << "hidden, " << wires;
        // The node is still hidden at this point, so the check shows that forcing outranks hiding,
        // just as hiding outranked the wire count above.
        node->setForceDraw(true);
        EXPECT_TRUE(node->isDrawable()) << "forced, " << wires;
    }
    // An element that draws all its nodes makes its hidden nodes drawable.
    auto element = std::make_shared<ElectricElement>();
    auto node = std::make_shared<ElectricNode>();
    element->addElectricNode(node);
    // This node has no wires and would be drawn if visible, so the false below comes from hiding
    // alone.
    node->setVisible(false);
    EXPECT_FALSE(node->isDrawable());
    element->setDrawAllNodesMode(true);
    EXPECT_TRUE(node->isDrawable());
    element->clearConnectedNodes();
}

TEST(ElectricNode, markShrinksWithTheZoomOnly)
{
    SwitchesGuard guard;
    // Up to zoom 60 the radius stays at 0.08; beyond that it shrinks as the zoom grows. Radius
    // times zoom is 4.8 at both 60 and 120, so the mark no longer grows on the screen, while at 30
    // it is 2.4.
    const struct
    {
        double zoom;
        double radius;
    } cases[] = {{120, 0.04}, {30, 0.08}, {60, 0.08}};
    for (const auto& c : cases) {
        electrictest::ViewedScene viewed(c.zoom);
        auto node = std::make_shared<ElectricNode>();
        // The size depends on the zoom of the view, so the node has to be in the viewed scene
        // before its rectangle is read.
        node->addToScene(&viewed.scene);
        EXPECT_NEAR(node->boundingRect().width() / 2, c.radius, 1e-7) << c.zoom;
        node->removeFromScene();
    }
}

TEST(ElectricNode, paintsAFilledCircleInTheStyleColour)
{
    SwitchesGuard guard;
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    ElectricNode::nodeSize = 2;
    QGraphicsScene scene;
    // The item's y is the negated one, so (5, -5) lands at (5, 5), the middle of the rendered
    // area.
    auto loose = std::make_shared<ElectricNode>(Vec2f(5, -5));
    loose->addToScene(&scene);
    const QImage image = electrictest::render(scene, QRectF(0, 0, 10, 10), QSize(100, 100), Qt::black);
    // Radius 2 of the 10-unit area shown on 100 pixels: a disc of radius 20 pixels, about 1257 pixels.
    EXPECT_NEAR(electrictest::pixelsOf(image, QColor(0, 255, 0)), 1257, 120);

    loose->select();
    const QImage selected = electrictest::render(scene, QRectF(0, 0, 10, 10), QSize(100, 100), Qt::black);
    EXPECT_EQ(electrictest::pixelsOf(selected, QColor(0, 255, 0)), 0);
    EXPECT_GT(electrictest::pixelsOf(selected, QColor(255, 0, 0)), 1100);

    // A node between two wires is not drawn.
    KeptWires keep;
    // The two wires must stay alive until the picture is taken, because they are what keeps the
    // node from being drawn.
    auto bend = nodeWith(2, keep);
    bend->setPosition(Vec2f(5, -5));
    QGraphicsScene other;
    bend->addToScene(&other);
    const QImage none = electrictest::render(other, QRectF(0, 0, 10, 10), QSize(100, 100), Qt::black);
    // All 10000 pixels must still be background, which also rules out a mark in some other colour.
    EXPECT_EQ(electrictest::pixelsOf(none, QColor(0, 0, 0)), 100 * 100);
    loose->removeFromScene();
    bend->removeFromScene();
}

TEST(ElectricNode, distanceToSegmentsByOrientation)
{
    // Distances are squared and count only when the foot of the perpendicular lies on the segment.
    // From (5, 3) the foot is (5, 0) and the result 9; from (12, 3) it would be (12, 0), past the
    // end at 10, which gives 1e20. On the rising diagonal (0, 2) has its foot at (1, 1), so 1 + 1
    // = 2; on the falling one (4, 4) has it at (2, 2), so 4 + 4 = 8. The vertical case lists its
    // upper end first, so the order of the ends must not matter.
    const struct
    {
        Segment::Orientation orientation;
        gp_Pnt a, b;
        float x, y;
        float result;
        bool footSet;
        gp_Pnt foot;
    } cases[] = {
        {Segment::HORIZONTAL, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), 5, 3, 9, true, gp_Pnt(5, 0, 0)},
        {Segment::HORIZONTAL, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), 12, 3, 1e20f, false, gp_Pnt()},
        {Segment::VERTICAL, gp_Pnt(0, 10, 0), gp_Pnt(0, 0, 0), -2, 4, 4, true, gp_Pnt(0, 4, 0)},
        {Segment::DIAGONAL_RISING, gp_Pnt(0, 0, 0), gp_Pnt(4, 4, 0), 0, 2, 2, true, gp_Pnt(1, 1, 0)},
        {Segment::DIAGONAL_FALLING, gp_Pnt(0, 4, 0), gp_Pnt(4, 0, 0), 4, 4, 8, true, gp_Pnt(2, 2, 0)},
        {Segment::UNDEFINED, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), 5, 3, 1e20f, false, gp_Pnt()},
    };
    for (const auto& c : cases) {
        Segment segment(c.a, c.b, false);
        // The formula is chosen by this orientation, not by the end points: the last case has
        // horizontal ends but an undefined orientation and yields 1e20.
        segment.setOrientation(c.orientation);
        ElectricNode node(Vec2f(c.x, c.y));
        // No case has its foot here, so the value shows whether foot was left alone. Resetting it
        // to the origin would be noticed as well.
        const gp_Pnt unchanged(-7, -7, -7);
        gp_Pnt foot = unchanged;
        EXPECT_FLOAT_EQ(node.distance_squared(segment, foot), c.result) << int(c.orientation) << " " << c.x;
        const gp_Pnt expected = c.footSet ? c.foot : unchanged;
        EXPECT_NEAR(foot.Distance(expected), 0, 1e-9) << int(c.orientation) << " " << c.x;
        // The plain distance is the root of the squared one, so a miss reads 1e10 here, not 1e20.
        EXPECT_FLOAT_EQ(node.distance(segment, foot), std::sqrt(c.result));
    }
    ElectricNode a(Vec2f(0, 0));
    ElectricNode b(Vec2f(3, 4));
    EXPECT_FLOAT_EQ(a.distance(b), 5);
    // Only x and y count: 9 + 16 = 25, where including z would give 106.
    EXPECT_FLOAT_EQ(a.distance_squared(gp_Pnt(3, 4, 9)), 25);
}

TEST(ElectricNode, topologyQuestions)
{
    auto element1 = std::make_shared<ElectricElement>();
    auto element2 = std::make_shared<ElectricElement>();
    auto n1 = std::make_shared<ElectricNode>();
    auto n2 = std::make_shared<ElectricNode>();
    element1->addElectricNode(n1);
    element2->addElectricNode(n2);
    EXPECT_TRUE(n1->isElementChild());
    EXPECT_EQ(n1->getParentElectricElement(), element1);
    EXPECT_FALSE(n1->canConnectWith(n2)) << "two element nodes";

    auto free1 = std::make_shared<ElectricNode>();
    auto free2 = std::make_shared<ElectricNode>();
    auto free3 = std::make_shared<ElectricNode>();
    // Building the wire joins it to both nodes, which the following questions rely on.
    auto wire = ElectricWire::makeFromNodes(free1, free2, Segment::HORIZONTAL);
    EXPECT_FALSE(free1->canConnectWith(free2)) << "same wire";
    EXPECT_TRUE(free1->canConnectWith(free3));
    EXPECT_FALSE(free1->canConnectWith(free1));
    EXPECT_TRUE(free1->isConnectedWithWire());
    EXPECT_EQ(free1->getElectricWires(), QList<std::shared_ptr<ElectricWire>>{wire});

    wire->setName(QStringLiteral("L1"));
    // The node has no name of its own; the answer comes from the wire joined to it.
    EXPECT_EQ(free2->getFirstName(), QStringLiteral("L1"));
    // Filled beforehand to show that the output is cleared even when the answer is false. The name
    // L1 on a wire alone does not make it strong.
    QString strong = QStringLiteral("left over");
    EXPECT_FALSE(free2->hasConnectionWithStrongName(strong));
    EXPECT_TRUE(strong.isEmpty());

    QList<std::shared_ptr<ElectricElement>> elements;
    QList<std::shared_ptr<ElectricWire>> wires;
    // The search starts at one end, and the wire is listed once although both of its ends belong
    // to it.
    free1->splitConnectedComponents(elements, wires);
    EXPECT_TRUE(elements.isEmpty());
    EXPECT_EQ(wires.size(), 1);

    // copyAttributes takes only from another node.
    n2->setNodeName(QStringLiteral("A1"));
    free3->copyAttributes(wire);
    EXPECT_TRUE(free3->getNodeName().isEmpty());
    free3->copyAttributes(n2);
    EXPECT_EQ(free3->getNodeName(), QStringLiteral("A1"));
    // The id is taken over along with the name, so afterwards both nodes report the same one.
    EXPECT_EQ(free3->getElectricComponentID(), n2->getElectricComponentID());

    // The list type is spelled out because elements and wires share only the base class through
    // which they are unlinked.
    for (const auto& c : QList<std::shared_ptr<ElectricComponent>>{element1, element2, wire})
        c->clearConnectedNodes();
}

TEST(ElectricNode, renamingAnElementNodeRenamesTheSymbolNodeWhereverTheElementStands)
{
    // The symbol keeps its nodes in its own coordinates: a renamed node finds its entry through the
    // element's placement, whether it is renamed directly or by taking another node's attributes.
    struct Case
    {
        const char* what;
        Vec2f position;
        float angle;
    };
    const Case cases[] = {
        {"at the origin", Vec2f(0, 0), 0.0f},
        {"moved", Vec2f(5, 5), 0.0f},
        {"moved and turned", Vec2f(5, 5), 90.0f},
    };
    for (const Case& c : cases) {
        for (const bool throughAttributes : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (throughAttributes ? ", attributes" : ", direct"));
            // Each pass needs a new symbol, because the rename is written into the symbol that the
            // element shares with this test.
            auto symbol = electrictest::twoTerminalSymbol();
            auto element = std::make_shared<ElectricElement>(CUID(), symbol);
            element->setPlacement(ElectricPlacement(c.position, c.angle));
            // The placement has to be set before this line, as the node's scheme position is
            // computed from it. An element at (5, 5) without a turn puts the symbol point (2, 0)
            // at (7, 5).
            const QPointF at = element->mapToGlobal(QPointF(2, 0));
            auto node = std::make_shared<ElectricNode>(Vec2f(float(at.x()), float(at.y())));
            element->addElectricNode(node);
            // On this path the new name is set on the attribute object and must reach the symbol
            // through copyAttributes.
            if (throughAttributes) {
                auto attributes = node->getAttributes();
                std::static_pointer_cast<ElectricNode>(attributes)->setNodeName(QStringLiteral("out"));
                node->copyAttributes(attributes);
            } else {
                node->setNodeName(QStringLiteral("out"));
            }
            EXPECT_EQ(node->getNodeName(), QStringLiteral("out"));
            // The whole list is compared, so the other terminal must keep both its name and its
            // place in the order.
            EXPECT_EQ(symbol->getNodeNames(), (QList<QString>{QStringLiteral("1"), QStringLiteral("out")}));
            element->clearConnectedNodes();
        }
    }
}

TEST(ElectricNode, takenAttributesCarryNameAndComplexFlag)
{
    auto node = std::make_shared<ElectricNode>(Vec2f(1, 1));
    auto attributes = std::static_pointer_cast<ElectricNode>(node->getAttributes());
    attributes->setNodeName(QStringLiteral("X1"));
    attributes->setComplexNode(true);
    node->copyAttributes(attributes);
    EXPECT_EQ(node->getNodeName(), QStringLiteral("X1"));
    EXPECT_TRUE(node->getComplexNode());
    EXPECT_EQ(node->getPosition(), Vec2f(1, 1)) << "the position is not an attribute";

    // The flag must be copied in both directions: a false has to clear a true set earlier.
    attributes->setComplexNode(false);
    node->copyAttributes(attributes);
    EXPECT_FALSE(node->getComplexNode());
}

TEST(ElectricNode, recordRoundTripAndOlderVersions)
{
    // Both coordinates are exact in binary, so they can be compared for equality after the round
    // trip.
    ElectricNode node(Vec2f(1.5f, -2.25f));
    node.setNodeName(QStringLiteral("X1:3"));
    node.setComplexNode(true);
    node.setNodeType(ElectricSymbol::NodeType(4));
    node.setElementChild(true);
    node.setVisible(false);
    ElectricNode back;
    objectstest::readBytes(back, objectstest::storedBytes(node), 110);
    EXPECT_EQ(back.getPosition(), Vec2f(1.5f, -2.25f));
    EXPECT_EQ(back.pos(), QPointF(1.5, 2.25));
    EXPECT_EQ(back.getNodeName(), QStringLiteral("X1:3"));
    EXPECT_TRUE(back.getComplexNode());
    EXPECT_EQ(back.getNodeType(), ElectricSymbol::NodeType(4));
    // The qualified call asks Qt's own visibility flag, so the stored value must have reached the
    // item itself.
    EXPECT_FALSE(back.QGraphicsItem::isVisible());
    EXPECT_EQ(back.getElectricComponentID(), node.getElectricComponentID());

    // A version-100 record: position, element-child flag, id and visibility only.
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        // The size must match the fields below. QDataStream writes a float as 8 bytes by default,
        // a bool as 1, and a string as a 4-byte length plus 2 bytes a character: 8 + 8 + 1 + 4 + 2
        // + 1 = 24.
        out << qint32(100) << qint32(100) << qint64(8 + 8 + 1 + 4 + 2 + 1);
        out << 3.0f << 4.0f << false << QStringLiteral("n") << true;
    }
    ElectricNode older;
    objectstest::readBytes(older, old, 110);
    EXPECT_EQ(older.getPosition(), Vec2f(3, 4));
    // Fields that the old record lacks come out as in a new node: no name, flag off, type 0.
    EXPECT_TRUE(older.getNodeName().isEmpty());
    EXPECT_FALSE(older.getComplexNode());
    EXPECT_EQ(older.getNodeType(), ElectricSymbol::NodeType(0));
}
