// Complex models, elements and schemes: what a switchboard scheme becomes on a complex scheme, how the
// blocks turn, copy and carry their nodes, and their records.

#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

#include "complextestsupport.h"
#include "electrictestsupport.h"
#include "figuretestutil.h"
#include "objectstreams.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

using namespace complextest;

namespace {

// Paints a model onto white with a margin of two pixels on each side. A width of 10.3 gives 11 + 4
// = 15 pixels. The image has no alpha, so two pictures can be compared pixel by pixel.
QImage painted(ComplexModel& model)
{
    const QRectF r = model.boundingRect();
    QImage image(int(std::ceil(r.width())) + 4, int(std::ceil(r.height())) + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves the model's top left corner to (2, 2), wherever its rectangle lies. With a corner at
    // (-3, -1) the shift is (5, 3).
    painter.translate(-r.topLeft() + QPointF(2, 2));
    model.paint(&painter, Qt::black);
    painter.end();
    return image;
}

// The tolerance allows for coordinates that pass through single precision on their way. Both
// coordinates are named in the message, since one alone seldom shows which point is off.
void expectNear(const QPointF& a, const QPointF& b)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-4) << "x of (" << a.x() << ", " << a.y() << ")";
    EXPECT_NEAR(a.y(), b.y(), 1e-4) << "y of (" << a.x() << ", " << a.y() << ")";
}

// Overwrites the first four bytes, where a record has its version, and leaves the length and the
// rest alone. The array comes by value, so the caller's record stays as it was.
QByteArray withVersion(QByteArray bytes, qint32 version)
{
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << version;
    return bytes;
}

} // namespace

// ---- Complex model

TEST(ComplexModel, schemeIndexOutsideTheProjectThrows)
{
    // Two schemes make 0 and 1 the valid indices, so -1 and 2 are the nearest ones outside on
    // either side.
    const auto project = switchboard(QStringLiteral("RG"), 2);
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        try {
            ComplexModel::fromProject(project, index);
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Indeks schematu poza zakresem"));
            // The two parts combine to 0x81000000. The top bit is set, so the code is compared as
            // an unsigned number.
            EXPECT_EQ(quint32(e.getCode()), 0x80000000u | 0x1000000u);
        }
    }
    // Without an index the call gives one model for each scheme of the project.
    EXPECT_EQ(ComplexModel::fromProject(project).size(), 2);
}

TEST(ComplexModel, takesTheComplexNodesOfTheSchemeRelativeToItsDrawing)
{
    const auto project = switchboard(QStringLiteral("RG"), 1);
    const auto model = ComplexModel::fromProject(project, 0);
    const auto item = model->getSchemeGraphicsItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getLineWidth(), 0.0f);
    EXPECT_FALSE(item->getWires()->isEmpty());
    // The drawing is moved by this point, and its y axis runs against that of the scheme. So x is
    // reduced by t.x while t.y is added: with t = (4, -2) the node at (5, 3) would lie at (1, 1).
    const QPointF t = item->getTransPoint();
    // The element stands at (5, 3) without a turn: its complex nodes are its symbol's moved there.
    const QList<QPointF> expected = {QPointF(5 - t.x(), 3 + t.y()), QPointF(7 - t.x(), 3 + t.y()),
                                     QPointF(6 - t.x(), 4 + t.y())};
    ASSERT_EQ(model->getNodesPositions().size(), 3);
    for (int i = 0; i < 3; ++i)
        expectNear(model->getNodesPositions().at(i), expected.at(i));
    // Names and positions are parallel lists, joined by nothing but their index, so their order is
    // part of the check.
    EXPECT_EQ(model->getNodesNames(), (QStringList{"L1", "L2", "N"}));

    // Symbols without complex nodes give none.
    auto plain = projecttest::OpenProject::make();
    auto scheme = std::make_shared<ElectricScheme>();
    auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    scheme->addElectricElement(element);
    plain->addElectricScheme(scheme);
    EXPECT_TRUE(ComplexModel::fromProject(plain, 0)->getNodesPositions().isEmpty());
}

// A model made without a project has no graphics item. Size, centre and painting must cope with
// that, and all 64 pixels of the 8 by 8 image stay white.
TEST(ComplexModel, withoutADrawingItHasNoExtentAndPaintsNothing)
{
    ComplexModel model;
    EXPECT_TRUE(model.boundingRect().isNull());
    EXPECT_EQ(model.getCenterOfGravity(), QPointF(0, 0));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    model.paint(&painter, Qt::black);
    painter.end();
    EXPECT_EQ(electrictest::pixelsOf(image, Qt::white), 64);
}

TEST(ComplexModel, recordRestoresDrawingPositionsAndNames)
{
    const auto source = ComplexModel::fromProject(switchboard(QStringLiteral("RG"), 1), 0);
    // Adds one ellipse and one rectangle before writing, so that these two lists are not empty in
    // the record and a mistake in reading them would show.
    source->getSchemeGraphicsItem()->getElectricElements()->first().ellipses.append(QRectF(1, 1, 2, 1));
    source->getSchemeGraphicsItem()->getElectricElements()->first().rectangles.append(QRectF(0, 0, 1, 1));
    const QByteArray bytes = projecttest::written(*source);

    ComplexModel read;
    bool atEnd = false;
    projecttest::readInto(read, bytes, 107, &atEnd);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(projecttest::written(read), bytes) << "written again, the same record";
    const auto a = source->getSchemeGraphicsItem();
    const auto b = read.getSchemeGraphicsItem();
    ASSERT_TRUE(b);
    // Equal bytes alone say nothing about a value that the record leaves out or that is read into
    // the wrong place, so the fields are compared one by one as well.
    EXPECT_EQ(b->getRect(), a->getRect());
    EXPECT_EQ(b->getOriginalRect(), a->getOriginalRect());
    EXPECT_EQ(b->getTransPoint(), a->getTransPoint());
    EXPECT_EQ(b->getColor(), a->getColor());
    EXPECT_EQ(b->getLineWidth(), a->getLineWidth());
    EXPECT_EQ(b->getLineScale(), a->getLineScale());
    EXPECT_EQ(*b->getWires(), *a->getWires());
    EXPECT_EQ(*b->getWireStyles(), *a->getWireStyles());
    EXPECT_EQ(*b->getNodes(), *a->getNodes());
    EXPECT_EQ(*b->getBlocks(), *a->getBlocks());
    EXPECT_EQ(*b->getBlockStyles(), *a->getBlockStyles());
    ASSERT_EQ(b->getElectricLabels()->size(), a->getElectricLabels()->size());
    EXPECT_EQ(b->getElectricLabels()->first()->getLabel(), a->getElectricLabels()->first()->getLabel());
    ASSERT_EQ(b->getElectricElements()->size(), 1);
    const auto& ra = a->getElectricElements()->first();
    const auto& rb = b->getElectricElements()->first();
    EXPECT_EQ(rb.lines, ra.lines);
    EXPECT_EQ(rb.rectangles, ra.rectangles);
    EXPECT_EQ(rb.ellipses, ra.ellipses);
    EXPECT_EQ(rb.boundingRect, ra.boundingRect);
    EXPECT_EQ(rb.center, ra.center);
    EXPECT_EQ(read.getNodesPositions(), source->getNodesPositions());
    EXPECT_EQ(read.getNodesNames(), source->getNodesNames());
    EXPECT_EQ(painted(read), painted(*source));

    // A record of version 101 holds no names for its reader: those there stay.
    ComplexModel old;
    // Puts one position and one name there beforehand, to tell replaced lists from lists that are
    // left alone or added to.
    old.addNodePosition(Vec2f(9, 9), QStringLiteral("kept"));
    projecttest::readInto(old, withVersion(bytes, 101), 107, &atEnd);
    // The bytes still contain the names, for only the version was changed. The reader ends at the
    // end of the data all the same, so it passes over what an older record would not have had.
    EXPECT_TRUE(atEnd);
    // Three positions and not four: reading replaces the list. The single name that stays shows
    // that names and positions may then differ in number.
    EXPECT_EQ(old.getNodesPositions(), source->getNodesPositions());
    EXPECT_EQ(old.getNodesNames(), QStringList{"kept"});
}

TEST(ComplexModel, copyPaintsTheSameWithAnItemOfItsOwn)
{
    const auto source = ComplexModel::fromProject(switchboard(QStringLiteral("RG"), 1), 0);
    ComplexModel copy(*source);
    ASSERT_TRUE(copy.getSchemeGraphicsItem());
    EXPECT_NE(copy.getSchemeGraphicsItem(), source->getSchemeGraphicsItem());
    EXPECT_EQ(copy.getNodesPositions(), source->getNodesPositions());
    EXPECT_EQ(copy.getNodesNames(), source->getNodesNames());
    const QImage picture = painted(*source);
    // Makes sure the picture has something on it, since two blank images would be equal as well.
    EXPECT_GT(electrictest::pixelsOf(picture, Qt::black), 10);
    EXPECT_EQ(painted(copy), picture);
    // Emptying the copy's wires must leave the source as it was, which a shared graphics item or a
    // shared list would not.
    copy.getSchemeGraphicsItem()->getWires()->clear();
    EXPECT_FALSE(source->getSchemeGraphicsItem()->getWires()->isEmpty());
}

// ---- Complex element

TEST(ComplexElement, rotationWrapsOnceAndTurnsTheNodesAboutTheModelCentre)
{
    struct Case
    {
        float start, delta, stored;
    };
    // 350 + 30 = 380 is stored as 20, and -380 as -20, so the sign is kept. 350 + 10 = 360 stays
    // 360: the angle wraps when it goes beyond a full turn, not when it reaches one.
    for (const Case c : {Case{350, 30, 20}, Case{-350, -30, -20}, Case{350, 10, 360}, Case{0, 90, 90}}) {
        SCOPED_TRACE(c.start);
        auto e = element();
        // Sets the starting angle directly, so that the turn below is the one step that can wrap
        // it.
        e->setPlacement(ElectricPlacement(Vec2f(0, 0), c.start));
        e->rotate(c.delta);
        EXPECT_FLOAT_EQ(e->getPlacement().getRotationAngle(), c.stored);
        // The graphics item must be given the same wrapped angle as the placement, or the drawing
        // and the stored data would part.
        EXPECT_FLOAT_EQ(float(e->rotation()), c.stored);
    }

    // A quarter turn moves a node a quarter about (c.x + px, -c.y + py), clockwise on the scheme.
    ComplexScheme scheme;
    auto e = element();
    e->setPosition(QPointF(10, 20));
    // Adding the element creates its nodes. The position is set before that, so the nodes start
    // where the element stands.
    scheme.addComplexElement(e);
    const QPointF c = e->getComplexModel()->getCenterOfGravity();
    // The model's centre is in drawing coordinates, where y runs the other way, so its y is
    // negated. A centre of (3, 2) gives the pivot (13, 18).
    const QPointF pivot(c.x() + 10, -c.y() + 20);
    const QPointF before = positions(e->getConnectedNodes()).first();
    e->rotate(90);
    const QPointF after = positions(e->getConnectedNodes()).first();
    // The offset from the pivot turns from (x, y) to (y, -x). With y pointing up, (1, 0) becomes
    // (0, -1), which is a quarter turn clockwise.
    const QPointF d = before - pivot;
    expectNear(after, pivot + QPointF(d.y(), -d.x()));
    // The nodes stay where the element's own mapping puts its model's nodes.
    gp_Pnt q(e->getComplexModel()->getNodesPositions().first().x(),
             e->getComplexModel()->getNodesPositions().first().y(), 0);
    // Reaches the same point by another way: the element's full transformation applied to the
    // model's node. Nodes turned step by step and nodes mapped afresh must agree.
    q.Transform(e->getTransformation());
    expectNear(after, QPointF(q.X(), q.Y()));
}

// The identity is equal by value so that a copy still leads to the same kept project, while model
// and nodes must not be shared. Nodes come from a scheme, so a copy that is in none has none.
TEST(ComplexElement, copyHasAnEqualIdentityItsOwnModelAndNoNodes)
{
    ComplexScheme scheme;
    auto source = element(QStringLiteral("RG-2"));
    source->setSchemeIndex(3);
    scheme.addComplexElement(source);
    ASSERT_EQ(source->getConnectedNodes().size(), 3);

    const auto copy = std::dynamic_pointer_cast<ComplexElement>(source->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getType(), ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE);
    EXPECT_NE(copy->getPGUID(), source->getPGUID());
    EXPECT_TRUE(*copy->getPGUID() == *source->getPGUID());
    EXPECT_NE(copy->getComplexModel(), source->getComplexModel());
    EXPECT_EQ(copy->getComplexModel()->getNodesPositions(), source->getComplexModel()->getNodesPositions());
    EXPECT_EQ(copy->getName(), QStringLiteral("RG-2"));
    EXPECT_EQ(copy->getSchemeIndex(), 3);
    EXPECT_TRUE(copy->getConnectedNodes().isEmpty());
    EXPECT_EQ(copy->boundingRect(), source->boundingRect());

    ComplexElement empty;
    EXPECT_EQ(empty.getType(), ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE);
    EXPECT_EQ(empty.getSchemeIndex(), -1) << "no scheme until one is set";
    EXPECT_TRUE(empty.boundingRect().isNull());
    // A path without elements and one with a null rectangle both count as no shape.
    EXPECT_TRUE(empty.shape().isEmpty() || empty.shape().boundingRect().isNull());
}

TEST(ComplexElement, withoutNodesSnapsByTheTopLeftCorner)
{
    auto model = ComplexModel::fromProject(switchboard(QStringLiteral("RG"), 1), 0);
    // The element is not put on a scheme and so gets no nodes, which is the case where the corner
    // has to stand in for them.
    ComplexElement e(model, std::make_shared<PGUID>(), QStringLiteral("RG"), 0);
    e.setPosition(QPointF(4, 2));
    const QRectF r = e.globalBoundingRect();
    ASSERT_FALSE(r.isEmpty());
    // The rectangle is in item coordinates with y pointing down, the snap points have y pointing
    // up. A top of -2 gives a snap point at y = 2.
    EXPECT_EQ(e.getGridSnapPoints(), (QSet<QPointF>{QPointF(r.left(), -r.top())}));
}

// ---- Complex scheme

TEST(ComplexScheme, elementsGetNodesAtTheirModelsNodePositions)
{
    ComplexScheme scheme;
    EXPECT_EQ(scheme.getSchemeType(), ElectricScheme::COMPLEX_SCHEME);
    EXPECT_TRUE(scheme.isEmpty());
    auto e = element();
    e->setPosition(QPointF(10, 20));
    ASSERT_TRUE(scheme.addComplexElement(e));
    EXPECT_FALSE(scheme.isEmpty()) << "complex elements alone make a scheme not empty";
    ASSERT_EQ(e->getConnectedNodes().size(), 3);
    // With a single element the scheme's nodes are exactly the element's, the same objects in the
    // same order.
    EXPECT_EQ(scheme.getElectricNodes(), e->getConnectedNodes());
    const auto modelNodes = e->getComplexModel()->getNodesPositions();
    for (int i = 0; i < 3; ++i)
        expectNear(positions(e->getConnectedNodes()).at(i), modelNodes.at(i) + QPointF(10, 20));
    EXPECT_TRUE(scheme.getElectricElements().isEmpty()) << "complex elements have a list of their own";

    // Its clone has no nodes: it gets three of its own.
    const auto clone = std::static_pointer_cast<ComplexElement>(e->clone());
    scheme.addComplexElement(clone);
    EXPECT_EQ(clone->getConnectedNodes().size(), 3);
    // Three nodes of the original and three of the clone. Had the clone taken over the original's
    // nodes, there would still be three.
    EXPECT_EQ(scheme.getElectricNodes().size(), 6);

    // Added again after its removal it keeps its nodes and makes none.
    scheme.removeComplexElement(e);
    EXPECT_EQ(scheme.getComplexElements(), QList<ComplexElementPtr>{clone});
    EXPECT_EQ(scheme.getElectricNodes().size(), 6) << "its nodes stay";
    // An element that already has nodes gets no new ones. They were still in the scheme after the
    // removal, so the count must stay at 6 and not rise to 9 or list any node twice.
    scheme.addComplexElement(e);
    EXPECT_EQ(e->getConnectedNodes().size(), 3);
    EXPECT_EQ(scheme.getElectricNodes().size(), 6);
}

TEST(ComplexScheme, sceneLookupsAndRemovalOfMixedLists)
{
    auto scheme = std::make_shared<ComplexScheme>();
    auto e = element();
    scheme->addComplexElement(e);
    QGraphicsScene scene;
    scheme->setScene(&scene);
    EXPECT_EQ(e->getScene(), &scene);
    EXPECT_EQ(e->zValue(), 98.0);
    // The lookup starts from a raw graphics item, as Qt hands it out, and gives back the shared
    // pointer that owns it.
    EXPECT_EQ(scheme->getComponentByGraphicsItem(e.get()), e);
    EXPECT_TRUE(scheme->containsElectricComponent(e));
    auto later = element(QStringLiteral("later"));
    scheme->addComplexElement(later);
    EXPECT_EQ(later->getScene(), &scene) << "added to the scene the scheme shows";

    // An element and one of its nodes in one list: the removal has to sort them by kind. The list
    // also holds them by shared pointer, so they stay alive for the checks after it.
    QList<std::shared_ptr<ElectricComponent>> removed = {e, e->getConnectedNodes().first()};
    scheme->removeElectricComponents(&removed);
    EXPECT_EQ(scheme->getComplexElements(), QList<ComplexElementPtr>{later});
    EXPECT_EQ(e->getScene(), nullptr);
    EXPECT_FALSE(scheme->containsElectricComponent(e));
    EXPECT_EQ(scheme->getComponentByGraphicsItem(e.get()), nullptr);
    // Two elements brought six nodes. One was named in the list and goes; the removed element's
    // other two remain.
    EXPECT_EQ(scheme->getElectricNodes().size(), 5);
    // The scene is declared after the scheme and is destroyed first. It would then delete the
    // items still in it, although shared pointers own them, so they are taken out before.
    scheme->setScene(nullptr);
}

// Copied elements must point to nodes of the copy. The source is given two nodes that have no
// counterpart there, one for a silent reason and one for a reported one.
TEST(ComplexScheme, copyBindsCopiedElementsToTheCopiedNodes)
{
    ComplexScheme source;
    auto e = element();
    e->setPosition(QPointF(3, 4));
    source.addComplexElement(e);
    auto wire =
        ElectricWire::makeFromNodes(e->getConnectedNodes().at(0), e->getConnectedNodes().at(1), Segment::HORIZONTAL);
    source.addElectricWire(wire);
    // A node the copy leaves out (blocked) is passed over silently.
    e->getConnectedNodes().at(2)->blockSerialization();

    // A node that is not the scheme's: the copied element goes without it, with a warning.
    auto stray = std::make_shared<ElectricNode>(Vec2f(50, 50));
    // The element now has four nodes: 0 and 1 are copied, 2 is blocked, and 3 is not in the
    // scheme's list. So two remain in the copy.
    e->addElectricNode(stray);

    figuretest::LogCapture log;
    ComplexScheme copy(source);
    EXPECT_EQ(copy.getSchemeType(), ElectricScheme::COMPLEX_SCHEME);
    ASSERT_EQ(copy.getComplexElements().size(), 1);
    const auto c = copy.getComplexElements().first();
    EXPECT_NE(c, e);
    ASSERT_EQ(c->getConnectedNodes().size(), 2);
    for (const auto& node : c->getConnectedNodes())
        EXPECT_TRUE(copy.getElectricNodes().contains(node));
    // The first two positions must match in order, so leaving out the later nodes does not shift
    // the others.
    EXPECT_EQ(positions(c->getConnectedNodes()), positions(e->getConnectedNodes()).mid(0, 2));
    // Wire and element were joined through this node in the source. In the copy they must meet in
    // one node object too, not in two nodes at the same place.
    EXPECT_EQ(copy.getElectricWires().first()->getNodeNo(0), c->getConnectedNodes().at(0));
    EXPECT_EQ(log.messages().filter(QStringLiteral("Nie mozna znaleść węzła w kopiowanym schemacie")).size(), 1)
        << "only the stray node is reported; a node the copy leaves out is passed over";
    // The stray node was tied to the element by hand, outside the scheme's care, so the tie is
    // undone by hand on both sides.
    e->removeElectricNode(stray, false);
    stray->clearConnectedComponents();
}

TEST(ComplexScheme, recordRebindsNodesByIndexAndSkipsIndicesOutside)
{
    ComplexScheme source;
    auto e = element(QStringLiteral("RG-7"));
    e->setSchemeIndex(1);
    e->setPosition(QPointF(2, 2));
    source.addComplexElement(e);
    const QByteArray bytes = projecttest::written(source);

    ComplexScheme read;
    bool atEnd = false;
    projecttest::readInto(read, bytes, 107, &atEnd);
    EXPECT_TRUE(atEnd);
    ASSERT_EQ(read.getComplexElements().size(), 1);
    const auto r = read.getComplexElements().first();
    EXPECT_EQ(r->getName(), QStringLiteral("RG-7"));
    EXPECT_EQ(r->getSchemeIndex(), 1);
    EXPECT_TRUE(*r->getPGUID() == *e->getPGUID());
    EXPECT_EQ(r->getPlacement().getPosition()[0], 2.0f);
    EXPECT_EQ(positions(r->getConnectedNodes()), positions(e->getConnectedNodes()));
    // The element is bound to the very node objects the scheme has read, not to separate nodes at
    // equal positions.
    EXPECT_EQ(r->getConnectedNodes(), read.getElectricNodes());
    EXPECT_EQ(r->getScene(), nullptr);
    EXPECT_EQ(projecttest::written(read), bytes);

    // The element's three indices close the record: -1 and the node count are passed over.
    QByteArray patched = bytes;
    // Opened for reading and writing, the stream keeps the existing bytes and overwrites them in
    // place.
    QDataStream out(&patched, QIODevice::ReadWrite);
    // Three indices of four bytes each make up the last 12 bytes of the record.
    out.device()->seek(patched.size() - 12);
    // With three nodes the valid indices are 0 to 2. So -1 lies just below, 3 just above, and 1 is
    // the single one that can be bound.
    out << qint32(-1) << qint32(3) << qint32(1);
    ComplexScheme skipped;
    projecttest::readInto(skipped, patched, 107);
    ASSERT_EQ(skipped.getComplexElements().size(), 1);
    EXPECT_EQ(skipped.getComplexElements().first()->getConnectedNodes(),
              QList<std::shared_ptr<ElectricNode>>{skipped.getElectricNodes().at(1)});

    // An element record whose own block is of version 101 holds no scheme index for its reader.
    QByteArray elementPart;
    {
        QBuffer buffer(&elementPart);
        buffer.open(QIODevice::WriteOnly);
        QDataStream part(&buffer);
        // Written for its length alone: the element's own block starts right behind the base part,
        // and its version is the first number there.
        e->ElectricElement::serialize(part);
    }
    QByteArray elementBytes = projecttest::written(*e);
    QDataStream head(&elementBytes, QIODevice::ReadWrite);
    head.device()->seek(elementPart.size());
    head << qint32(101);
    ComplexElement old;
    // A value that differs from the recorded index 1, so that 5 afterwards shows the index was
    // left alone and not read.
    old.setSchemeIndex(5);
    projecttest::readInto(old, elementBytes, 102, &atEnd);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(old.getSchemeIndex(), 5);
    EXPECT_EQ(old.getName(), QStringLiteral("RG-7"));
}

TEST(ComplexScheme, cutAndDamagedRecordsAreReadErrors)
{
    ComplexScheme source;
    source.addComplexElement(element());
    source.addComplexElement(element(QStringLiteral("second")));
    // The record is cut at each byte of the first 64 and of about the last 600, and at every 37th
    // in between. This covers the header and the element records closely without reading the long
    // middle part hundreds of times.
    const QByteArray bytes = projecttest::written(source);
    // Every cut of the complex part and of the element records.
    for (int size = 0; size < bytes.size(); size += (size < 64 || size > bytes.size() - 600) ? 1 : 37) {
        ComplexScheme read;
        EXPECT_THROW(projecttest::readInto(read, bytes.left(size), 107), BaseException) << "cut at " << size;
    }
    // A count of elements beyond the bytes left is refused before anything is made.
    ComplexScheme empty;
    QByteArray lone = projecttest::written(empty);
    QDataStream out(&lone, QIODevice::ReadWrite);
    // An empty scheme's record ends with its element count, so the last four bytes are the ones to
    // replace.
    out.device()->seek(lone.size() - 4);
    // The largest positive value of the type: a test for negative counts would let it through, so
    // it must be held against the bytes that are left.
    out << qint32(0x7FFFFFFF);
    ComplexScheme read;
    EXPECT_THROW(projecttest::readInto(read, lone, 107), BaseException);
}

// ---- Robustness: every prefix and seeded mutations of the complex records, alone and in a project

TEST(ComplexRobustness, damagedComplexRecordsAreReadErrors)
{
    // The scheme holds an element and its clone, so the damaged records include two elements with
    // equal identities and separate nodes.
    ComplexScheme scheme;
    auto e = element(QStringLiteral("RG-1"));
    scheme.addComplexElement(e);
    scheme.addComplexElement(std::static_pointer_cast<ComplexElement>(e->clone()));

    const QByteArray model = projecttest::written(*e->getComplexModel());
    objectstest::feedDamaged(
        model,
        [](const QByteArray& bytes) {
            ComplexModel read;
            projecttest::readInto(read, bytes, 107);
            QImage image(16, 16, QImage::Format_RGB32);
            QPainter painter(&image);
            // A damaged record may still read well and hold odd values, so the model is painted
            // too. The picture is not looked at; painting just has to get through.
            read.paint(&painter, Qt::black);
        },
        300);
    const QByteArray elementBytes = projecttest::written(*e);
    objectstest::feedDamaged(
        elementBytes,
        [](const QByteArray& bytes) {
            ComplexElement read;
            projecttest::readInto(read, bytes, 102);
        },
        300);
    const QByteArray schemeBytes = projecttest::written(scheme);
    objectstest::feedDamaged(
        schemeBytes,
        [](const QByteArray& bytes) {
            auto read = std::make_shared<ComplexScheme>();
            projecttest::readInto(*read, bytes, 107);
            // A scheme that was read from damaged bytes must also stand being copied and written
            // again, which follows its links between elements, wires and nodes.
            ComplexScheme copy(*read);
            (void)projecttest::written(copy);
        },
        300);

    // A colour of an unknown colour model reads as an invalid colour (found by the fuzz target: QColor
    // would otherwise hold a value outside its enumeration).
    const int colourAt = 16 + 4 + 16 * e->getComplexModel()->getNodesPositions().size() + 32 + 32 + 16;
    // Guards the offset: if the layout of the record changes, this stops the test before the patch
    // hits some other field.
    ASSERT_EQ(int(model.at(colourAt)), int(QColor::Rgb));
    QByteArray odd = model;
    odd[colourAt] = char(0xE2);
    ComplexModel oddRead;
    projecttest::readInto(oddRead, odd, 107);
    EXPECT_FALSE(oddRead.getSchemeGraphicsItem()->getColor().isValid());
    EXPECT_EQ(oddRead.getNodesNames(), e->getComplexModel()->getNodesNames()) << "the rest reads as before";

    // A wire style outside the pen styles reads as a solid line (found by the fuzz target as well).
    const int wireCount = e->getComplexModel()->getSchemeGraphicsItem()->getWires()->size();
    ASSERT_GT(wireCount, 0);
    // Continues from the colour, which takes 11 bytes, over 20 more to the wires at 32 bytes each.
    // With 148 and two wires that is 148 + 31 + 64 = 243, where the count of styles stands.
    const int stylesAt = colourAt + 11 + 8 + 8 + 4 + 32 * wireCount;
    QByteArray oddStyle = model;
    {
        QDataStream patch(&oddStyle, QIODevice::ReadWrite);
        patch.device()->seek(stylesAt);
        qint32 count = 0;
        // Reading the count moves the stream on to the first style, which the write below then
        // replaces. The count also confirms the offset.
        patch >> count;
        ASSERT_EQ(count, wireCount);
        patch << qint32(512);
    }
    ComplexModel styleRead;
    projecttest::readInto(styleRead, oddStyle, 107);
    EXPECT_EQ(styleRead.getSchemeGraphicsItem()->getWireStyles()->first(), Qt::SolidLine);

    // A count that would need more bytes than are left is refused before anything is made.
    QByteArray huge = model;
    QDataStream out(&huge, QIODevice::ReadWrite);
    // The count of node positions stands at byte 16, the same place from which the colour's offset
    // is worked out above.
    out.device()->seek(16);
    out << qint32(0x7FFFFFFF);
    ComplexModel read;
    EXPECT_THROW(projecttest::readInto(read, huge, 107), BaseException);
}

// Sends a project through a real file with header and body, then damages the body in memory, so
// the altered bytes go straight to the project's reader.
TEST(ComplexRobustness, complexProjectFilesReadBackAndDamagedBodiesAreReadErrors)
{
    auto complex = std::make_shared<ComplexProject>();
    complex->setProjectName(QStringLiteral("Hala"));
    complex->addComplexElement(switchboard(QStringLiteral("RG-1"), 1), 0, QStringLiteral("RG-1"), QPointF(1, 1));
    const QByteArray body = projecttest::written(*complex);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hala") + ZOKFile::getComplexProjectExtension());
    auto header = std::make_shared<ComplexProjectHeaderData>();
    complex->fillMetadataStructure(header);
    {
        auto file = std::make_shared<ZOKFile>(ZOKFile::ComplexProjectFile);
        file->setComplexProjectHeaderData(header);
        // The synchronous option makes the call return after the work is done, so the file can be
        // read right away. A result of 0 means success.
        ASSERT_EQ(file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    }
    auto file = std::make_shared<ZOKFile>(ZOKFile::ComplexProjectFile);
    ASSERT_EQ(file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    auto read = std::make_shared<ComplexProject>();
    {
        // The caller takes over the stream, so a unique pointer frees it at the end of the block.
        std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
        // The version comes from the file just read and not from a number in the test, so writer
        // and reader stay in step when the format moves on.
        read->deserialize(*in, file->getFileFormatVersion());
    }
    EXPECT_EQ(read->getProjectName(), QStringLiteral("Hala"));
    EXPECT_EQ(read->getComplexScheme()->getComplexElements().size(), 1);
    EXPECT_EQ(read->getProjects().size(), 1);
    std::shared_ptr<ComplexProjectHeaderData> readHeader;
    // Takes the path alone and fills the header pointer itself, without the project having to be
    // read.
    ASSERT_TRUE(Project::readComplexProjectDataFromPath(path, readHeader));
    EXPECT_EQ(readHeader->name, QStringLiteral("Hala"));
    EXPECT_EQ(readHeader->thumbnail.size(), QSize(64, 64));

    objectstest::feedDamaged(
        body,
        [&](const QByteArray& bytes) {
            auto damaged = std::make_shared<ComplexProject>();
            projecttest::readInto(*damaged, bytes, file->getFileFormatVersion());
        },
        300);
}
