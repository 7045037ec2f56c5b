// Wires: attributes, parameters, names, end nodes, stored record, drawing and copies.

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"

using electrictest::SwitchesGuard;

namespace {

// Checks wires from construction to painting, mostly by setting a value through one call and
// reading its effect back through another. Routes are laid by hand from segments or derived from
// two end nodes, and node-joined rows of wires serve the tests on names and descriptions. The
// stored-record tests write a wire to bytes, or assemble the bytes by hand for older versions, and
// read them into another wire. Segment coordinates have y pointing up while scene rectangles and
// handles have it pointing down, so expected y values change sign between the two. Tests that link
// wires to nodes undo the links before they return.
std::shared_ptr<ElectricWire> straightWire(const gp_Pnt& a, const gp_Pnt& b, Segment::Orientation orientation)
{
    auto wire = std::make_shared<ElectricWire>();
    auto s = std::make_shared<Segment>(a, b, false);
    s->setOrientation(orientation);
    wire->addSegment(s);
    return wire;
}

/// Wires joined end to start at shared nodes; the nodes are returned too.
QList<std::shared_ptr<ElectricWire>> chain(int count, QList<std::shared_ptr<ElectricNode>>& nodes)
{
    QList<std::shared_ptr<ElectricWire>> wires;
    nodes.append(std::make_shared<ElectricNode>(Vec2f(0, 0)));
    // Wire i takes node i in slot 0 and node i + 1 in slot 1, so count wires need count + 1 nodes:
    // two wires give nodes at x = 0, 1 and 2, with the one at x = 1 shared. The indexes count from
    // the start of the list, so the caller must pass in an empty one.
    for (int i = 0; i < count; ++i) {
        nodes.append(std::make_shared<ElectricNode>(Vec2f(float(i + 1), 0)));
        auto wire = std::make_shared<ElectricWire>();
        wire->setNodeNo(nodes.at(i), 0);
        wire->setNodeNo(nodes.at(i + 1), 1);
        wires.append(wire);
    }
    return wires;
}

// Clears the links from the wire side, so a node shared by two wires is let go by both once the
// whole list is done. The wires themselves stay in the caller's list.
void detach(const QList<std::shared_ptr<ElectricWire>>& wires)
{
    for (const auto& wire : wires)
        wire->clearConnectedNodes();
}

} // namespace

TEST(ElectricWire, newWireParametersAndLength)
{
    ElectricWire wire;
    const auto parameters = wire.getParameters();
    // The assertion stops the test on a wrong count, before the indexed reads below can run past
    // the end. Reading by index also pins the order of the parameters.
    ASSERT_EQ(parameters.size(), 3);
    EXPECT_EQ(parameters.at(0)->getKey(), QStringLiteral("electricWireLength"));
    EXPECT_EQ(parameters.at(1)->getKey(), QStringLiteral("electricWireName"));
    EXPECT_EQ(parameters.at(2)->getKey(), QStringLiteral("electricWireVeinsCount"));
    EXPECT_EQ(wire.getName(), QString());
    EXPECT_EQ(wire.getLenght(), 0.0f);
    EXPECT_EQ(wire.getVeinsCount(), 1);
    EXPECT_EQ(wire.getColor(), QColor(0, 255, 0, 255));
    EXPECT_EQ(wire.getDescriptionFont().pointSize(), 6);

    // The length given to the setter is a thousand times the base value kept in the parameter:
    // 2500 reads back as 2500 from the wire but as 2.5 from getValueBase.
    wire.setLength(2500);
    EXPECT_FLOAT_EQ(wire.getLenght(), 2500);
    EXPECT_FLOAT_EQ(
        std::static_pointer_cast<PValue>(wire.findParameter(QStringLiteral("electricWireLength")))->getValueBase(),
        2.5f);
    wire.setVeinsCount(5);
    EXPECT_EQ(wire.getVeinsCount(), 5);

    // Missing parameters read as defaults and come back through the setters.
    wire.removeParameter(QStringLiteral("electricWireLength"));
    wire.removeParameter(QStringLiteral("electricWireVeinsCount"));
    EXPECT_EQ(wire.getLenght(), 0.0f);
    EXPECT_EQ(wire.getVeinsCount(), 1);
    wire.setLength(12);
    wire.setVeinsCount(3);
    EXPECT_FLOAT_EQ(wire.getLenght(), 12);
    EXPECT_EQ(wire.getVeinsCount(), 3);
}

TEST(ElectricWire, typePresetsAndUserDefinedSetters)
{
    ElectricWire wire;
    wire.setWireType(ElectricWire::PE_PEN_BUS);
    EXPECT_EQ(wire.getDescription(), QStringLiteral("PE/PEN"));
    EXPECT_FLOAT_EQ(wire.getLineWidth(), 1.0f);
    EXPECT_EQ(wire.getLineStyle(), Qt::DashLine);
    EXPECT_EQ(wire.getColor(), QColor(0, 255, 0));
    // A preset type owns its colour, text and width, so these three setters must leave the wire
    // unchanged.
    wire.setColor(Qt::red);
    wire.setDescription(QStringLiteral("x"));
    wire.setLineWidth(3);
    EXPECT_EQ(wire.getColor(), QColor(0, 255, 0));
    EXPECT_EQ(wire.getDescription(), QStringLiteral("PE/PEN"));
    EXPECT_FLOAT_EQ(wire.getLineWidth(), 1.0f);

    // Switching to the user-defined type resets the description as well, and from here on the
    // colour and width setters take effect.
    wire.setWireType(ElectricWire::USER_DEFINED);
    EXPECT_EQ(wire.getDescription(), QStringLiteral("user defined"));
    wire.setColor(Qt::red);
    wire.setLineWidth(3);
    EXPECT_EQ(wire.getColor(), QColor(Qt::red));
    EXPECT_FLOAT_EQ(wire.getLineWidth(), 3);
    EXPECT_EQ(wire.getWirePen().widthF(), 3.0);

    // The cast forces in an arbitrary number. The wire keeps it as its type and still has a usable
    // line style, the solid one.
    wire.setWireType(ElectricWire::ElectricWireType(7));
    EXPECT_EQ(wire.getWireType(), ElectricWire::ElectricWireType(7));
    EXPECT_EQ(wire.getLineStyle(), Qt::SolidLine);
    EXPECT_EQ(ElectricWire::getElectricWireTypesList().value(ElectricWire::PE_PEN_BUS), QStringLiteral("PE/PEN bus"));
}

TEST(ElectricWire, nameSpreadsOverNodeJoinedWiresOnly)
{
    QList<std::shared_ptr<ElectricNode>> nodes;
    const auto wires = chain(3, nodes);
    // A fourth wire meets the chain only through an element.
    auto element = std::make_shared<ElectricElement>();
    auto elementIn = std::make_shared<ElectricNode>(Vec2f(3, 0));
    auto elementOut = std::make_shared<ElectricNode>(Vec2f(4, 0));
    element->addElectricNode(elementIn);
    element->addElectricNode(elementOut);
    auto beyond = std::make_shared<ElectricWire>();
    beyond->setNodeNo(elementOut, 0);
    wires.last()->setNodeNo(elementIn, 1);
    // The outside wire gets its own name before the chain is named, so a name that crossed the
    // element would overwrite it and show up below.
    beyond->setName(QStringLiteral("other"));

    // Naming starts at the middle wire, so the name has to travel through both of its end nodes to
    // reach the other two.
    wires.at(1)->setName(QStringLiteral("L2"));
    for (const auto& wire : wires) {
        EXPECT_EQ(wire->getName(), QStringLiteral("L2"));
        EXPECT_EQ(wire->getNameLabel()->getLabel(), QStringLiteral("L2"));
    }
    EXPECT_EQ(beyond->getName(), QStringLiteral("other"));
    detach(wires);
    detach({beyond});
    element->clearConnectedNodes();
}

// The last wire lies 99,999 joints away from the first, so a walk that made one nested call for
// each wire would need about that many stack frames.
TEST(ElectricWire, namingAHundredThousandChainedWiresDoesNotExhaustTheStack)
{
    QList<std::shared_ptr<ElectricNode>> nodes;
    const auto wires = chain(100000, nodes);
    wires.first()->setName(QStringLiteral("N"));
    EXPECT_EQ(wires.last()->getName(), QStringLiteral("N"));
    EXPECT_EQ(wires.at(50000)->getName(), QStringLiteral("N"));
    detach(wires);
}

TEST(ElectricWire, endNodeSlots)
{
    auto wire = std::make_shared<ElectricWire>();
    auto a = std::make_shared<ElectricNode>();
    auto b = std::make_shared<ElectricNode>();
    // The two values lie just outside the valid slots 0 and 1, one on each side.
    for (int bad : {-1, 2}) {
        try {
            wire->getNodeNo(bad);
            // Reached only if the call returns instead of throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << bad;
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Index out of bounds"));
        }
        EXPECT_THROW(wire->setNodeNo(a, bad), BaseException);
    }
    // Unlike setNodeNo, connectNode ignores a bad slot without throwing.
    wire->connectNode(a, 2);
    EXPECT_TRUE(wire->getConnectedNodes().isEmpty());
    wire->connectNode(a, 0);
    wire->connectNode(a, 1);
    EXPECT_EQ(wire->getNodeNo(1), nullptr) << "a node sits in one slot only";
    wire->connectNode(b, 1);
    EXPECT_EQ(wire->getNodeIndex(b), 1);
    EXPECT_TRUE(b->isConnectedWith(wire));
    // Here the node already sits in slot 0 and slot 1 is taken; the call must neither move it nor
    // push out the other node.
    wire->connectNode(a, 1);
    EXPECT_EQ(wire->getNodeNo(1), b);
    // This call takes a slot number, while removeNode below takes the node itself. Both must also
    // drop the link held on the node's side.
    wire->disconnectNode(0);
    EXPECT_FALSE(a->isConnectedWith(wire));
    // Empty slots are left out of the list, so it has one entry even though that node sits in slot
    // 1.
    EXPECT_EQ(wire->getConnectedNodes(), QList<std::shared_ptr<ElectricNode>>{b});
    wire->removeNode(b);
    EXPECT_FALSE(wire->containsNode(b));
    EXPECT_EQ(b->getConnectedComponentsCount(), 0);
}

TEST(ElectricWire, copyHasEqualRouteButNoNodesOrId)
{
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(10, 5));
    auto wire = ElectricWire::makeFromNodes(a, b, Segment::VERTICAL);
    wire->setName(QStringLiteral("W7"));
    wire->setWireType(ElectricWire::USER_DEFINED);
    wire->setColor(QColor(1, 2, 3));
    wire->copyAttributes(std::make_shared<ElectricNode>()); // another kind: nothing happens
    const auto copy = std::static_pointer_cast<ElectricWire>(wire->clone());
    EXPECT_TRUE(*copy == *wire);
    EXPECT_TRUE(*wire == *copy);
    EXPECT_TRUE(copy->getConnectedNodes().isEmpty());
    EXPECT_EQ(copy->getElectricComponentID(), QStringLiteral("undefined_0"));
    EXPECT_EQ(copy->getName(), QStringLiteral("W7"));
    EXPECT_EQ(copy->getColor(), QColor(1, 2, 3));
    // The pointers are compared, not the contents: the copy must own separate segments, or moving
    // one in the copy would also move it in the source.
    EXPECT_NE(copy->getSegments()->first(), wire->getSegments()->first());
    wire->clearConnectedNodes();
}

TEST(ElectricWire, recordRoundTripAndOlderVersions)
{
    auto wire = straightWire(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), Segment::HORIZONTAL);
    auto second = std::make_shared<Segment>(gp_Pnt(10, 0, 0), gp_Pnt(10, 5, 0), false);
    second->setOrientation(Segment::VERTICAL);
    wire->addSegment(second);
    // The type has to be set before the colour, width and description, because a preset type
    // ignores those setters.
    wire->setWireType(ElectricWire::USER_DEFINED);
    wire->setColor(QColor(10, 20, 30));
    wire->setLineWidth(2.5f);
    wire->setDescription(QStringLiteral("N/PE"));
    wire->setName(QStringLiteral("L3"));
    wire->setLength(1500);
    wire->setDrawName(true);
    ElectricWire back;
    objectstest::readBytes(back, objectstest::storedBytes(*wire), 110);
    ASSERT_EQ(back.getSegments()->size(), 2);
    EXPECT_TRUE(back == *wire);
    // Fields are also checked one by one, so the test does not depend on which of them the
    // equality operator compares.
    EXPECT_EQ(back.getSegments()->at(1)->getOrientation(), Segment::VERTICAL);
    EXPECT_EQ(back.getWireType(), ElectricWire::USER_DEFINED);
    EXPECT_EQ(back.getColor(), QColor(10, 20, 30));
    EXPECT_FLOAT_EQ(back.getLineWidth(), 2.5f);
    EXPECT_EQ(back.getDescription(), QStringLiteral("N/PE"));
    EXPECT_EQ(back.getName(), QStringLiteral("L3"));
    // The label holds its own text, so reading has to update it along with the name parameter.
    EXPECT_EQ(back.getNameLabel()->getLabel(), QStringLiteral("L3"));
    EXPECT_FLOAT_EQ(back.getLenght(), 1500);
    EXPECT_TRUE(back.getDrawName());
    EXPECT_EQ(back.boundingRect(), wire->boundingRect());

    // Version 19: no type or pen fields; version 103: no name flag.
    QByteArray v19;
    {
        QDataStream out(&v19, QIODevice::WriteOnly);
        // The header holds the number 19 twice and then the body length in bytes. The body is 4 +
        // 4 + 4 = 12: a segment count of zero, a null string, which QDataStream writes as a bare
        // 4-byte marker, and a parameter count of zero.
        out << qint32(19) << qint32(19) << qint64(4 + 4 + 4);
        out << qint32(0) << QString() << qint32(0);
    }
    ElectricWire older;
    // The reader is told 110, yet the fields must be taken as version 19, so the number inside the
    // record decides.
    objectstest::readBytes(older, v19, 110);
    EXPECT_EQ(older.getWireType(), ElectricWire::DEFAULT);
    EXPECT_EQ(older.getLineWidth(), 0.0f);
    EXPECT_EQ(older.getColor(), QColor(0, 255, 0));
    EXPECT_EQ(older.getLineStyle(), Qt::SolidLine);
    EXPECT_FALSE(older.getDrawName());
    EXPECT_TRUE(older.getParameters().isEmpty()) << "the stored list replaces the defaults";
    EXPECT_EQ(older.getName(), QString());
    EXPECT_EQ(older.getVeinsCount(), 1);
}

TEST(ElectricWire, readersWireHoldsTheRecordsParametersOrTheDefaultsOfAnOlderRecord)
{
    auto wire = straightWire(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), Segment::HORIZONTAL);
    wire->setName(QStringLiteral("N7"));
    wire->setLength(250);
    wire->setVeinsCount(3);
    const QByteArray current = objectstest::storedBytes(*wire);
    // Version 12: segments and the id only, no parameter list.
    QByteArray v12;
    {
        QDataStream out(&v12, QIODevice::WriteOnly);
        // No header comes before these fields, so the version passed to the reader is what tells
        // it how to read them.
        out << qint32(0) << QStringLiteral("w_4");
    }
    const ElectricWire fresh;
    // Collects the keys in list order, so a comparison also notices a repeated or reordered
    // parameter.
    const auto keys = [](const ElectricWire& w) {
        QStringList list;
        for (const auto& parameter : w.getParameters())
            list << parameter->getKey();
        return list;
    };
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int version;
    };
    const Case cases[] = {{"current record", current, 110}, {"record of version 12", v12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ElectricWire plain;
        objectstest::readBytes(plain, c.bytes, c.version);
        // One wire is built the ordinary way and the other with the FromRecord argument; after
        // reading the same bytes they must not differ.
        ElectricWire reader{ElectricWire::FromRecord()};
        objectstest::readBytes(reader, c.bytes, c.version);
        EXPECT_EQ(keys(reader), keys(plain));
        EXPECT_EQ(reader.getName(), plain.getName());
        EXPECT_EQ(reader.getNameLabel()->getLabel(), plain.getNameLabel()->getLabel());
        EXPECT_FLOAT_EQ(reader.getLenght(), plain.getLenght());
        EXPECT_EQ(reader.getVeinsCount(), plain.getVeinsCount());
        // Storing both again and comparing the bytes covers stored fields that the getters above
        // do not look at.
        EXPECT_EQ(objectstest::storedBytes(reader), objectstest::storedBytes(plain));
    }
    ElectricWire older{ElectricWire::FromRecord()};
    objectstest::readBytes(older, v12, 12);
    EXPECT_EQ(keys(older), keys(fresh)) << "a record without a list keeps the defaults";
    ElectricWire back{ElectricWire::FromRecord()};
    objectstest::readBytes(back, current, 110);
    EXPECT_EQ(back.getName(), QStringLiteral("N7"));
    EXPECT_EQ(back.getVeinsCount(), 3);
}

TEST(ElectricWire, unknownStoredColourModelAndPenStyleReadAsTheWiresOwn)
{
    auto wire = straightWire(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), Segment::HORIZONTAL);
    wire->setWireType(ElectricWire::USER_DEFINED);
    wire->setColor(QColor(10, 20, 30));
    QByteArray bytes = objectstest::storedBytes(*wire);
    // The colour as the stream holds it: model Rgb, alpha, the three components doubled, padding.
    const QByteArray colour = QByteArray::fromHex("01ffff0a0a14141e1e0000");
    const int at = bytes.indexOf(colour);
    ASSERT_GE(at, 0);
    // The pattern must occur exactly once, otherwise the patch below could damage some other
    // field.
    ASSERT_EQ(bytes.indexOf(colour, at + 1), -1);
    bytes[at] = char(0x7F); // no such colour model
    QByteArray style;
    QDataStream(&style, QIODevice::WriteOnly) << qint32(512); // no such pen style
    // The pen style is the 4-byte integer right after the 11 colour bytes. Replacing four bytes
    // with four keeps the record length and the place of each later field.
    bytes.replace(at + colour.size(), 4, style);

    ElectricWire back;
    objectstest::readBytes(back, bytes, 110);
    EXPECT_EQ(back.getColor(), QColor(0, 255, 0)) << "an unknown model leaves the wire its own colour";
    EXPECT_EQ(back.getLineStyle(), Qt::SolidLine);
    EXPECT_EQ(back.getWireType(), ElectricWire::USER_DEFINED) << "the fields before and after are read in place";
    EXPECT_EQ(back.getSegments()->size(), 1);
}

TEST(ElectricWire, boundingRectangleAndShape)
{
    auto wire = straightWire(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), Segment::HORIZONTAL);
    // A flat route has no height, so the rectangle is given 2e-5 there. In the empty and
    // zero-length cases below it is the width that gets this amount, and the height stays 0.
    EXPECT_EQ(wire->boundingRect(), QRectF(0, 0, 10, 2e-5));
    // One segment makes two path elements, a move to its start and a line to its end.
    EXPECT_EQ(wire->shape().elementCount(), 2);
    ElectricWire empty;
    empty.rebuildBoundingRect();
    EXPECT_EQ(empty.boundingRect(), QRectF(0, 0, 2e-5, 0));
    // A zero-length segment enters the rectangle.
    auto zero = straightWire(gp_Pnt(3, -4, 0), gp_Pnt(3, -4, 0), Segment::VERTICAL);
    EXPECT_EQ(zero->boundingRect(), QRectF(3, 4, 2e-5, 0));
}

TEST(ElectricWire, paintsInTheStyleColourOrItsOwnPen)
{
    SwitchesGuard guard;
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::LIGHT);
    QGraphicsScene scene;
    auto wire = straightWire(gp_Pnt(1, -5, 0), gp_Pnt(9, -5, 0), Segment::HORIZONTAL);
    wire->addToScene(&scene);
    // Ten units map to 100 pixels, so the wire of length 8 covers about 80 pixels in a row. Its y
    // of -5 becomes 5 in the scene, the middle of the area. The limit of 60 leaves room for
    // blurred ends.
    const QRectF area(0, 0, 10, 10);
    QImage image = electrictest::render(scene, area, QSize(100, 100), Qt::white);
    // The light style's wire colour, not the wire's own green.
    EXPECT_GT(electrictest::pixelsOf(image, QColor(0, 0, 200)), 60);
    EXPECT_EQ(electrictest::pixelsOf(image, QColor(0, 255, 0)), 0);

    wire->select();
    image = electrictest::render(scene, area, QSize(100, 100), Qt::white);
    EXPECT_GT(electrictest::pixelsOf(image, QColor(255, 0, 0)), 60);
    // The selection colour would hide the wire's own pen in the next picture, so it is cleared
    // first.
    wire->unselect();

    wire->setWireType(ElectricWire::PE_PEN_BUS);
    image = electrictest::render(scene, area, QSize(100, 100), Qt::white);
    const int dashed = electrictest::pixelsOf(image, QColor(0, 255, 0));
    EXPECT_GT(dashed, 20);
    EXPECT_LT(dashed, 80) << "a dashed line leaves gaps";
    wire->removeFromScene();
}

TEST(ElectricWire, descriptionOnlyAtTheLastWireOfOneType)
{
    QList<std::shared_ptr<ElectricNode>> nodes;
    const auto wires = chain(2, nodes);
    EXPECT_FALSE(wires.at(0)->canDrawDescription());
    EXPECT_TRUE(wires.at(1)->canDrawDescription());
    // Once the types differ, each wire is the last of its own type, and the first one may show its
    // text too.
    wires.at(1)->setWireType(ElectricWire::PE_PEN_BUS);
    EXPECT_TRUE(wires.at(0)->canDrawDescription()) << "a wire of another type does not hide it";
    detach(wires);
}

TEST(ElectricWire, selectedWireShowsHandlesAtSegmentMiddles)
{
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(10, 4));
    auto wire = ElectricWire::makeFromNodes(a, b, Segment::HORIZONTAL);
    EXPECT_TRUE(wire->getEditPoints().isEmpty());
    wire->select();
    // The route runs from (0, 0) to (10, 0) and on to (10, 4). The middles are (5, 0) and (10, 2),
    // and the second becomes (10, -2) in scene coordinates.
    EXPECT_EQ(wire->getEditPoints(), (QList<QPointF>{QPointF(5, 0), QPointF(10, -2)}));
    // A point 0.1 off on both axes still picks the second handle, while a point near none of them
    // clears the earlier choice.
    wire->updateMoveableSegment(QPointF(10.1, -2.1));
    EXPECT_EQ(wire->getMoveableSegmentIndex(), 1);
    wire->updateMoveableSegment(QPointF(3, 3));
    EXPECT_EQ(wire->getMoveableSegment(), nullptr);
    wire->unselect();
    wire->clearConnectedNodes();
}

TEST(ElectricWire, nameLabelSitsAboveTheMiddleSegment)
{
    auto wire = straightWire(gp_Pnt(0, 0, 0), gp_Pnt(0, 4, 0), Segment::VERTICAL);
    auto h = std::make_shared<Segment>(gp_Pnt(0, 4, 0), gp_Pnt(8, 4, 0), false);
    h->setOrientation(Segment::HORIZONTAL);
    wire->addSegment(h);
    auto v = std::make_shared<Segment>(gp_Pnt(8, 4, 0), gp_Pnt(8, 0, 0), false);
    v->setOrientation(Segment::VERTICAL);
    wire->addSegment(v);
    wire->setName(QStringLiteral("L1"));
    wire->setDrawName(true);
    const auto label = wire->getNameLabel();
    // The label's width depends on its font, so it is measured instead of written as a number.
    const double w = label->getRight() - label->getLeft();
    // The middle one of the three segments runs from x = 0 to x = 8 at y = 4. Centring the label
    // on x = 4 puts its left edge at 4 - w / 2, and a larger y means higher up here.
    EXPECT_NEAR(label->getPosition().x(), 4 - w / 2, 1e-4);
    EXPECT_GT(label->getPosition().y(), 4);
}
