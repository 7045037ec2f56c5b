// Elements: transformation, moves that carry nodes, mirroring, snap points, labels, compositions,
// the stored record and painting.

#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"

#include <cmath>

using electrictest::SwitchesGuard;

namespace {

/// A symbol whose centre of gravity is (cx, cy): one circle there.
std::shared_ptr<ElectricSymbol> symbolCentredAt(double cx, double cy)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Circle2d>(QPointF(cx, cy), 1.0f));
    symbol->removeFigure(nullptr); // recalculates the centre
    return symbol;
}

// Placement is set twice because mirroring keeps the element's centre on the scheme and may shift
// its position to do so. The second call puts a mirrored element back at exactly (x, y).
std::shared_ptr<ElectricElement> placed(std::shared_ptr<ElectricSymbol> symbol, float x, float y, float angle,
                                        bool mirrored = false)
{
    auto element = std::make_shared<ElectricElement>(CUID(), symbol);
    element->rebuildBoundingRect();
    element->setPlacement(ElectricPlacement(Vec2f(x, y), angle));
    if (mirrored)
        element->setVerticalMirror(true);
    element->setPlacement(ElectricPlacement(Vec2f(x, y), angle));
    return element;
}

// The tolerance absorbs the rounding that turning and mirroring bring in; an exact comparison
// would be brittle for angles such as 33 degrees.
void expectPoint(const QPointF& actual, double x, double y)
{
    EXPECT_NEAR(actual.x(), x, 1e-5);
    EXPECT_NEAR(actual.y(), y, 1e-5);
}

} // namespace

TEST(ElectricElement, symbolToSchemeTransformation)
{
    // Without a turn the placement is simply added: (1, 2) + (10, 5) = (11, 7).
    expectPoint(placed(symbolCentredAt(0, 0), 10, 5, 0)->mapToGlobal(QPointF(1, 2)), 11, 7);
    // Clockwise on the scheme.
    expectPoint(placed(symbolCentredAt(0, 0), 10, 5, 90)->mapToGlobal(QPointF(1, 0)), 10, 4);
    // A half turn sends (1, 0) to (-1, 0), and adding (10, 5) gives (9, 5). The quarter turn above
    // sends it to (0, -1), because the scheme's y axis points up.
    expectPoint(placed(symbolCentredAt(0, 0), 10, 5, 180)->mapToGlobal(QPointF(1, 0)), 9, 5);
    // Mirrored at the origin, whatever the centre.
    expectPoint(placed(symbolCentredAt(0, 0), 0, 0, 0, true)->mapToGlobal(QPointF(3, 1)), -3, 1);
    // Only the sign of x changes, 3 to -3. Mirroring about the symbol's centre at x = 4 would give
    // 5 instead.
    expectPoint(placed(symbolCentredAt(4, 2), 0, 0, 0, true)->mapToGlobal(QPointF(3, 1)), -3, 1);
    // There and back.
    auto turned = placed(symbolCentredAt(1, 3), 4, -2, 33, true);
    // Mirror, turn, offset and an off-origin centre are all in play here, so the inverse has to
    // undo each step in the reverse order to return to the starting point.
    expectPoint(turned->mapFromGlobal(turned->mapToGlobal(QPointF(2.5, -1.5))), 2.5, -1.5);
}

// The placement's angle and the item's own rotation must stay equal after a turn, while connected
// nodes move round the element with it.
TEST(ElectricElement, rotationWrapsOnceAndTurnsTheNodes)
{
    const struct
    {
        // The angle wraps only once it passes a full turn, and it keeps its sign: 350 + 30 = 380
        // becomes 20, and -350 - 20 = -370 becomes -10. Exactly 360 is left as it is and does not
        // become 0.
        float before, delta, after;
    } cases[] = {{350, 30, 20}, {-350, -20, -10}, {270, 90, 360}};
    for (const auto& c : cases) {
        auto element = placed(symbolCentredAt(0, 0), 0, 0, c.before);
        element->rotate(c.delta);
        EXPECT_FLOAT_EQ(element->getPlacement().getRotationAngle(), c.after);
        EXPECT_FLOAT_EQ(float(element->QGraphicsItem::rotation()), c.after);
    }
    auto element = placed(symbolCentredAt(0, 0), 10, 5, 0);
    auto node = std::make_shared<ElectricNode>(Vec2f(11, 5));
    element->addElectricNode(node);
    element->rotate(90);
    // The node starts at offset (1, 0) from the element at (10, 5). A clockwise quarter turn makes
    // that offset (0, -1), hence (10, 4).
    EXPECT_NEAR(node->x(), 10, 1e-5);
    EXPECT_NEAR(node->y(), 4, 1e-5);
    // Without a symbol only the angle and the item turn.
    auto bare = std::make_shared<ElectricElement>();
    auto loose = std::make_shared<ElectricNode>(Vec2f(1, 0));
    bare->addElectricNode(loose);
    bare->rotate(90);
    EXPECT_EQ(loose->getPosition(), Vec2f(1, 0));
    EXPECT_FLOAT_EQ(float(bare->QGraphicsItem::rotation()), 90);
    element->clearConnectedNodes();
    bare->clearConnectedNodes();
}

// Two kinds of move are told apart here: translate takes the connected nodes and their wires
// along, translateTotal leaves them where they are.
TEST(ElectricElement, translationCarriesNodesAndTheirWires)
{
    auto element = placed(electrictest::twoTerminalSymbol(), 0, 0, 0);
    auto terminal = std::make_shared<ElectricNode>(Vec2f(2, 0));
    element->addElectricNode(terminal);
    auto far = std::make_shared<ElectricNode>(Vec2f(10, 4));
    auto wire = ElectricWire::makeFromNodes(terminal, far, Segment::HORIZONTAL);
    element->translate(Vec2f(0, 1), false);
    EXPECT_EQ(element->getPlacement().getPosition(), Vec2f(0, 1));
    // The scheme's y axis points up and the graphics scene's points down, so the item's y is the
    // negated placement y.
    EXPECT_EQ(element->pos(), QPointF(0, -1));
    EXPECT_EQ(terminal->getPosition(), Vec2f(2, 1));
    EXPECT_NEAR(wire->getFirstPosition().y(), 1, 1e-9) << "the wire follows an element's node";
    // Had this move carried the node too, it would now be at (7, 1). A caller of translateTotal
    // has to move the nodes itself if they are to stay on the terminals.
    element->translateTotal(Vec2f(5, 0));
    EXPECT_EQ(terminal->getPosition(), Vec2f(2, 1)) << "translateTotal moves the element only";
    element->clearConnectedNodes();
    wire->clearConnectedNodes();
}

// A mirrored symbol extends to the other side of its origin, so the element's position must change
// to hold the centre still. Here x runs from 0 to 4 in the symbol and from -4 to 0 once mirrored,
// which moves the placement from x = 3 to x = 7.
TEST(ElectricElement, mirroringKeepsTheSceneCentreAndPairsNodes)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Rectangle2d>(QPointF(0, 0), QPointF(4, 2)));
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol->addNodePosition(Vec2f(4, 1), nullptr, QStringLiteral("2"));
    symbol->removeFigure(nullptr);
    auto element = placed(symbol, 3, 3, 0);
    auto n1 = std::make_shared<ElectricNode>(Vec2f(3, 3));
    auto n2 = std::make_shared<ElectricNode>(Vec2f(7, 4));
    element->addElectricNode(n1);
    element->addElectricNode(n2);
    const QPointF before = element->globalBoundingRect().center();
    element->setVerticalMirror(true);
    const QPointF after = element->globalBoundingRect().center();
    EXPECT_NEAR(after.x(), before.x(), 1e-5);
    EXPECT_NEAR(after.y(), before.y(), 1e-5);
    // Nodes are matched to the symbol's node positions by index, not by nearness. After mirroring,
    // node 0 is at x = 7 - 0 = 7 and node 1 at x = 7 - 4 = 3: they change sides, but each still
    // belongs to its own terminal.
    for (int i = 0; i < 2; ++i) {
        const QPointF expected =
            element->mapToGlobal(QPointF(symbol->getNodePositions().at(i).x(), symbol->getNodePositions().at(i).y()));
        const auto node = element->getConnectedNodes().at(i);
        EXPECT_NEAR(node->x(), expected.x(), 1e-4) << i;
        EXPECT_NEAR(node->y(), expected.y(), 1e-4) << i;
    }
    // Asking for the state the element already has must do nothing. A second shift of the
    // placement here would show below, as switching the mirror off would no longer lead back to
    // (3, 3).
    element->setVerticalMirror(true);
    EXPECT_TRUE(element->getVerticalMirror());
    element->setVerticalMirror(false);
    EXPECT_NEAR(element->getPlacement().x(), 3, 1e-5);
    EXPECT_NEAR(element->getPlacement().y(), 3, 1e-5);
    EXPECT_NEAR(n2->x(), 7, 1e-4);
    EXPECT_NEAR(n2->y(), 4, 1e-4);
    element->clearConnectedNodes();
}

// Snap points come from one source at a time: connected nodes if there are some, otherwise the
// symbol's node positions, and the ends of its figures only when the symbol has no node positions.
TEST(ElectricElement, snapPointsFromNodesOrFigures)
{
    auto bySegment = placed(std::make_shared<ElectricSymbol>(), 1, 1, 0);
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    // The element began with an empty symbol. The segment's ends (0, 0) and (2, 0) are offset by
    // the placement (1, 1), which gives (1, 1) and (3, 1).
    bySegment->setElectricSymbol(symbol);
    EXPECT_EQ(bySegment->getGridSnapPoints(), (QSet<QPointF>{QPointF(1, 1), QPointF(3, 1)}));

    auto byNodes = placed(electrictest::twoTerminalSymbol(), 0, 0, 0);
    byNodes->getElectricSymbol()->addFigure(std::make_shared<Segment2d>(QPointF(5, 5), QPointF(6, 6)));
    // The figure went straight into the symbol, so the points are recalculated explicitly. The
    // segment's ends (5, 5) and (6, 6) must still not appear, because this symbol has node
    // positions.
    byNodes->updateAltGridSnapPoints();
    EXPECT_EQ(byNodes->getGridSnapPoints(), (QSet<QPointF>{QPointF(0, 0), QPointF(2, 0)}));
    auto node = std::make_shared<ElectricNode>(Vec2f(9, 9));
    byNodes->addElectricNode(node);
    // A single connected node displaces both terminal positions; the sources are not merged.
    EXPECT_EQ(byNodes->getGridSnapPoints(), QSet<QPointF>{QPointF(9, 9)});
    byNodes->clearConnectedNodes();
}

TEST(ElectricElement, labelsFlipAtNinetyNotAtEightyNineOrTwoHundredTwentySix)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(-50, -50), QPointF(50, 50)));
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("K1"), QFont());
    label->setPosition(QPointF(10, 0));
    symbol->addElectricLabel(label);
    // The flipped range is closed at both ends, 90 to 225, so the cases sit on each border and one
    // degree outside it.
    const struct
    {
        float rotation;
        bool flipped;
    } cases[] = {{0, false}, {89, false}, {90, true}, {180, true}, {225, true}, {226, false}};
    for (const auto& c : cases) {
        auto element = std::make_shared<ElectricElement>(CUID(), symbol);
        element->setElectricSymbol(symbol);
        element->setPlacement(ElectricPlacement(Vec2f(0, 0), c.rotation));
        element->rebuildBoundingRect();
        const QRectF r = element->getAllElectricLabels().first()->boundingRect();
        const QRectF straight = r.translated(10, 0);
        const QRectF actual = element->getLabelsBRects()->first();
        // A flip turns the rectangle about its own centre: the same rectangle either way, so the flip
        // is seen in the painted text instead: render and compare with the unflipped picture.
        EXPECT_NEAR(actual.center().x(), straight.center().x(), 1e-6) << c.rotation;
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.translate(100, 100);
        // At 400 pixels per unit the 200-pixel image shows half a unit each way. The label's
        // centre is then moved to pixel (100, 100), which makes x = 100 the dividing line for the
        // ink count.
        painter.scale(400, 400);
        painter.translate(-straight.center());
        // Calling paint directly leaves out the position and rotation a scene would apply to the
        // item. The picture is therefore in the element's own coordinates for each angle, and only
        // the flip can change which side the ink is on.
        element->paint(&painter, nullptr, nullptr);
        painter.end();
        // The text's ink lies left of the label's centre line when it reads normally ("K1" starts at the
        // left), and right of it when the label is turned by 180.
        int left = 0, right = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (qGray(image.pixel(x, y)) > 128)
                    (x < 100 ? left : right)++;
        EXPECT_EQ(right > left, c.flipped) << c.rotation << ": left " << left << ", right " << right;
    }
}

TEST(ElectricElement, groupedOrHiddenElementPaintsNothing)
{
    SwitchesGuard guard;
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    auto symbol = std::make_shared<ElectricSymbol>();
    // The symbol's y is negated on the scene, so y from -9 to -1 is drawn from 1 to 9, inside the
    // rendered area of (0, 0) to (10, 10).
    symbol->addFigure(std::make_shared<Rectangle2d>(QPointF(1, -9), QPointF(9, -1)));
    auto element = placed(symbol, 0, 0, 0);
    QGraphicsScene scene;
    element->addToScene(&scene);
    const QRectF area(0, 0, 10, 10);
    // The area is drawn at 10 pixels per unit, so the outline of the 8 by 8 square is about 4 * 80
    // = 320 pixels. The limit of 200 leaves room for pixels blended with the background.
    EXPECT_GT(electrictest::pixelsOf(electrictest::render(scene, area, QSize(100, 100), Qt::black), Qt::white), 200);
    element->setGrouped(true);
    EXPECT_EQ(electrictest::pixelsOf(electrictest::render(scene, area, QSize(100, 100), Qt::black), Qt::white), 0);
    EXPECT_FALSE(element->isVisible());
    element->setGrouped(false);
    element->select();
    const QImage selected = electrictest::render(scene, area, QSize(100, 100), Qt::black);
    // Selection replaces the style's colour rather than drawing over part of it, so no pure white
    // pixel may remain.
    EXPECT_EQ(electrictest::pixelsOf(selected, Qt::white), 0);
    EXPECT_GT(electrictest::pixelsOf(selected, QColor(255, 0, 0)), 200);
    element->removeFromScene();
}

TEST(ElectricElement, labelsFollowTheSymbolAndTheComposition)
{
    auto composition = std::make_shared<Composition>();
    composition->setStrongElectricName(QStringLiteral("Q7"));
    composition->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerElectricScheme, false,
                                                       QStringLiteral("rated"), QStringLiteral("16 A long text")));
    auto symbol = std::make_shared<ElectricSymbol>();
    auto centred = std::make_shared<ElectricLabel>();
    centred->setExpression(QStringLiteral("$rated$"));
    centred->setTextAlignment(Qt::AlignHCenter);
    auto left = std::make_shared<ElectricLabel>();
    // Same expression as the centred label but with the default alignment, so the two differ only
    // in how they react when the text grows.
    left->setExpression(QStringLiteral("$rated$"));
    symbol->addElectricLabel(centred);
    symbol->addElectricLabel(left);

    auto element = std::make_shared<ElectricElement>();
    element->setElectricSymbol(symbol);
    ASSERT_EQ(element->getAllElectricLabels().size(), 2);
    EXPECT_NE(element->getAllElectricLabels().first(), centred) << "the element holds clones";
    EXPECT_EQ(element->getAllElectricLabels().first()->getParentElement(), element.get());
    element->setParentComposition(composition);
    EXPECT_EQ(element->getStrongElectricName(), QStringLiteral("Q7"));
    EXPECT_TRUE(element->hasStrongElectricName());
    EXPECT_FALSE(element->isSpecialElectricSymbol());
    EXPECT_TRUE(element->getSpecialElectricSymbolName().isEmpty());

    element->loadLabelsFromParameters();
    const auto filledCentre = element->getAllElectricLabels().at(0);
    const auto filledLeft = element->getAllElectricLabels().at(1);
    EXPECT_TRUE(filledCentre->getLabel().contains(QStringLiteral("16 A"))) << filledCentre->getLabel().toStdString();
    EXPECT_LT(filledCentre->getOffset().x(), 0) << "a longer centred text moves left to stay centred";
    // A label that is not centred grows away from its starting point and needs no correction.
    EXPECT_EQ(filledLeft->getOffset(), QPointF(0, 0));

    // Removing a label keeps the symbol's list parallel.
    electrictest::LogRecords log;
    // The element's clones and the symbol's labels correspond by index. Removing a clone must
    // remove its counterpart from the symbol as well, or later indexes would pair the wrong
    // labels.
    element->removeELectricLabel(filledCentre);
    EXPECT_EQ(element->getAllElectricLabels().size(), 1);
    EXPECT_EQ(symbol->getLabels()->size(), 1);
    // The label is already gone, so this call only writes a log record. The count of one below
    // also shows that the successful removal wrote none.
    element->removeELectricLabel(filledCentre);
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Cannot remove electric label form this element"), EMessage::INFO), 1);
    }

    // This drops the last owner. The element does not keep its composition alive, so the name
    // becomes empty instead of remaining Q7.
    composition.reset();
    EXPECT_TRUE(element->getStrongElectricName().isEmpty());
}

TEST(ElectricElement, nodesAndEmptiness)
{
    auto element = std::make_shared<ElectricElement>();
    EXPECT_TRUE(element->isEmpty());
    auto node = std::make_shared<ElectricNode>();
    element->insertElectricNode(0, node);
    // Inserting a node that is already listed is ignored, so the list still holds one.
    element->insertElectricNode(0, node);
    EXPECT_EQ(element->getConnectedNodes().size(), 1);
    EXPECT_FALSE(element->isEmpty());
    // Disconnecting must clear both directions: the node's link to the element and the element's
    // entry for the node.
    element->disconnectNode(node);
    EXPECT_FALSE(node->isConnectedWith(element));
    EXPECT_TRUE(element->getConnectedNodes().isEmpty());
    // connectNode appends a node that is not yet an element child, even when listed.
    element->connectNode(node);
    // connectNode goes by the node's child flag, not by a search of the list. With the flag
    // cleared by hand the same node is appended again, and the list holds it twice.
    node->setElementChild(false);
    element->connectNode(node);
    EXPECT_EQ(element->getConnectedNodes().size(), 2);

    auto withFigure = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    EXPECT_FALSE(withFigure->isEmpty());
    element->clearConnectedNodes();
}

TEST(ElectricElement, recordRoundTripNaNAndGrouping)
{
    auto element = placed(symbolCentredAt(0, 0), 12.5f, -3.25f, 45);
    element->setCustomFont(QFont(QStringLiteral("Arial"), 9));
    element->setVerticalMirror(true);
    // Mirroring may have shifted the placement, so it is set again. Both 12.5 and -3.25 are exact
    // in binary, which allows the exact comparisons after reading.
    element->setPlacement(ElectricPlacement(Vec2f(12.5f, -3.25f), 45));
    ElectricElement back;
    objectstest::readBytes(back, objectstest::storedBytes(*element), 110);
    EXPECT_EQ(back.getPlacement().getPosition(), Vec2f(12.5f, -3.25f));
    EXPECT_FLOAT_EQ(back.getPlacement().getRotationAngle(), 45);
    EXPECT_EQ(back.pos(), QPointF(12.5, 3.25));
    EXPECT_TRUE(back.getVerticalMirror());
    ASSERT_NE(back.getCustomFont(), nullptr);
    EXPECT_EQ(back.getCustomFont()->family(), QStringLiteral("Arial"));
    EXPECT_TRUE(back.QGraphicsItem::isVisible());

    // A grouped element is stored as not visible.
    element->setGrouped(true);
    ElectricElement grouped;
    objectstest::readBytes(grouped, objectstest::storedBytes(*element), 110);
    EXPECT_FALSE(grouped.QGraphicsItem::isVisible());

    // Version 108 with x not a number: x becomes 0 and one INFO record says so.
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        CUID().serialize(out);
        ZOKID().serialize(out);
        // The position and angle go out as doubles, followed by the component id. The order of
        // these writes is the record's layout, so moving one would make the reader misread all
        // that follows.
        out << std::nan("") << -3.25 << 45.0 << QStringLiteral("e_4") << true;
        CompositionPath().serialize(out);
        out << false << false;
    }
    QByteArray v108;
    {
        QDataStream out(&v108, QIODevice::WriteOnly);
        // The block head is two 32-bit version numbers and the payload's length in bytes. The
        // length comes from the finished payload, which is why the payload is built in a stream of
        // its own.
        out << qint32(108) << qint32(108) << qint64(payload.size());
        // Raw writing matters: streaming the QByteArray with << would put its own length in front,
        // and the payload would no longer start right after the head.
        out.writeRawData(payload.constData(), payload.size());
    }
    electrictest::LogRecords log;
    ElectricElement reset;
    // The caller passes 110 while the block says 108, so the reader has to take the layout from
    // the block's own head.
    objectstest::readBytes(reset, v108, 110);
    // Only the coordinate that is not a number is replaced; y and the angle keep their stored
    // values.
    EXPECT_EQ(reset.getPlacement().x(), 0.0f);
    EXPECT_FLOAT_EQ(reset.getPlacement().y(), -3.25f);
    EXPECT_FLOAT_EQ(reset.getPlacement().getRotationAngle(), 45);
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Element blednie zserializowany. Pozycja zresetowana"), EMessage::INFO), 1);
    }
}
