// The sheet components that show schemes (one scheme, or several in a grid), their stored bodies, and
// the scheme's PDF export and printout drawn through a scheme projection.

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricgroupgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/model/tests/sheettestsupport.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

using electrictest::boxScheme;
using electrictest::polyWire;

// Fixture shared by the projection, group and output suites. gtest destroys the locals of a test
// body before the fixture's members, so components made inside a test are released while the scene
// that held their items still exists.
class SchemeProjection : public Calibrated
{
protected:
    electrictest::SwitchesGuard switches;
    // Declared first, destroyed last: the components' items live in it.
    QGraphicsScene scene;
};

// Two numbers multiply here: the fit of the drawing to its rectangle (getRectScale) and the factor
// set on the component. setScale divides the factor by the fit to get the item's scale, and
// getScale multiplies it back. With a fit of 0.5, a factor of 1.0 gives an item scale of 2.0, and
// 3.0 gives 6.0.
TEST_F(SchemeProjection, scaleIsTheFitTimesTheComponentsOwnFactor)
{
    auto projection = std::make_shared<ElectricSchemeProjection>(boxScheme(2, 1));
    EXPECT_EQ(projection->getSchemeIndex(), -1);
    projection->setScale(2.5f, false);
    EXPECT_FLOAT_EQ(projection->getScale(), 2.5f) << "without item the factor itself";
    projection->setScale(1.0f, false);
    projection->addToScene(&scene);
    ElectricSchemeGraphicsItem* item = projection->getSchemeItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(projection->getBoundingRect(), item->getOriginalRect()) << "an empty rectangle takes the drawing's";
    // Halving both sides keeps the proportions, so the fit is exactly 0.5 and neither width nor
    // height alone decides it.
    item->setRect(QRectF(QPointF(0, 0), item->getOriginalRect().size() * 0.5));
    ASSERT_FLOAT_EQ(item->getRectScale(), 0.5f);
    // The factor is set again after the rectangle changed, because the item scale checked next is
    // the one setScale derives from the new fit.
    projection->setScale(1.0f, false);
    EXPECT_DOUBLE_EQ(item->scale(), 2.0);
    EXPECT_FLOAT_EQ(projection->getScale(), 1.0f);
    projection->setScale(3.0f, false);
    EXPECT_DOUBLE_EQ(item->scale(), 6.0);
    EXPECT_FLOAT_EQ(projection->getScale(), 3.0f);
    // Reading gives 3.0, not the item's 6.0. If getScale returned the raw item scale, this write
    // would store 6.0 / 0.5 = 12.0 and the drawing would grow with each read and write.
    projection->setScale(projection->getScale(), false);
    EXPECT_DOUBLE_EQ(item->scale(), 6.0) << "setting the scale read changes nothing";
}

// Both projections bind the same scheme, and the scheme is changed while they are off the scene.
// The live one drops its item on removal and builds a new one from the scheme when shown again;
// the static one keeps its item, and with it the wires of the first showing.
TEST_F(SchemeProjection, aProjectionIsRebuiltOnEveryShowingAndAStaticOneKeepsItsDrawing)
{
    auto scheme = boxScheme(2, 1);
    auto live = std::make_shared<ElectricSchemeProjection>(scheme);
    auto frozen = std::make_shared<ElectricSchemeProjection>(scheme, true);
    for (const auto& projection : {live, frozen}) {
        projection->addToScene(&scene);
        ASSERT_NE(projection->getSchemeItem(), nullptr);
        EXPECT_EQ(projection->getSchemeItem()->scene(), &scene);
        EXPECT_EQ(projection->getWires().size(), 2);
    }
    // The raw pointer is kept to prove identity later: equal wire counts alone would not tell a
    // kept item from a rebuilt one.
    ElectricSchemeGraphicsItem* frozenItem = frozen->getSchemeItem();
    live->removeFromScene(&scene);
    frozen->removeFromScene(&scene);
    EXPECT_EQ(live->getSchemeItem(), nullptr);
    EXPECT_FALSE(live->getGraphicsItemCreated());
    EXPECT_EQ(frozen->getSchemeItem(), frozenItem);
    EXPECT_TRUE(frozen->getGraphicsItemCreated());
    // The kept item has left the scene but still exists, so from here on the projection, not the
    // scene, has to keep it alive.
    EXPECT_EQ(frozenItem->scene(), nullptr);

    // A two-point wire adds one segment, so a rebuilt drawing has 3 wires and a kept one still has
    // 2. That difference is what tells the two kinds apart below.
    scheme->addElectricWire(polyWire({QPointF(0, 1), QPointF(2, 1)}));
    live->addToScene(&scene);
    frozen->addToScene(&scene);
    EXPECT_EQ(live->getWires().size(), 3) << "the scheme as it is now";
    EXPECT_EQ(frozen->getSchemeItem(), frozenItem);
    EXPECT_EQ(frozen->getWires().size(), 2) << "the drawing as it was";
    EXPECT_EQ(frozenItem->scene(), &scene);

    // A changed scheme binding replaces even a static drawing at the next showing.
    frozen->setElectricScheme(boxScheme(1, 1), true);
    // The projection is shown again without being removed first, so this call also has to take the
    // old item out of the scene.
    frozen->addToScene(&scene);
    EXPECT_NE(frozen->getSchemeItem(), nullptr);
    // Two wires are what the new scheme draws. The scheme bound before has three by now, so a
    // rebuild from the old binding would show up here.
    EXPECT_EQ(frozen->getWires().size(), 2);
    // One item for the live projection and one for the static one. A replaced drawing left behind
    // in the scene would make it three.
    EXPECT_EQ(scene.items().size(), 2);
}

// The component's own rectangle keeps its top left corner whichever handle is dragged. The size
// changes at the bottom right, and the position moves so that the corner opposite the handle stays
// where it was on the sheet.
TEST_F(SchemeProjection, cornerDragsResizeAtTheBottomRightAndShiftTheComponent)
{
    // Expected results of one drag by (10, 5). At the top left handle the size loses 10 by 5 and
    // the position gains (10, 5), so the bottom right corner does not move. At the top right the
    // width grows by 10, the height loses 5, and only y shifts.
    const struct
    {
        SheetComponent::RectPosition handle;
        QSizeF growth;
        QVector2D shift;
    } cases[] = {
        {SheetComponent::RP_TOP_LEFT, QSizeF(-10, -5), QVector2D(10, 5)},
        {SheetComponent::RP_TOP_RIGHT, QSizeF(10, -5), QVector2D(0, 5)},
        {SheetComponent::RP_BOTTOM_RIGHT, QSizeF(10, 5), QVector2D(0, 0)},
        {SheetComponent::RP_BOTTOM_LEFT, QSizeF(-10, 5), QVector2D(10, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.handle));
        auto projection = std::make_shared<ElectricSchemeProjection>(boxScheme(2, 1));
        projection->setPosition(100, 100);
        projection->addToScene(&scene);
        const QRectF before = projection->getBoundingRect();
        projection->resizeBoundingRect(QPointF(100, 100), QPointF(110, 105), c.handle, false);
        const QRectF after = projection->getBoundingRect();
        EXPECT_EQ(after.topLeft(), before.topLeft());
        EXPECT_NEAR(after.width() - before.width(), c.growth.width(), 1e-6);
        EXPECT_NEAR(after.height() - before.height(), c.growth.height(), 1e-6);
        EXPECT_EQ(projection->getPosition(), QVector2D(100, 100) + c.shift);
        // The item has to follow the component's position at once; otherwise the drawing would
        // stay behind until the next showing.
        EXPECT_EQ(projection->getSchemeItem()->pos(), (QVector2D(100, 100) + c.shift).toPointF());
        // The rectangle kept for storing must match the one on screen, since it is the one read
        // back from a stored body.
        EXPECT_EQ(projection->getProjectionRectStored(), after);
        projection->removeFromScene(&scene);
    }
}

// A resize is all or nothing: when the result would be too small, neither the rectangle nor the
// position may keep a part of the change.
TEST_F(SchemeProjection, aDragBelowTheSmallestScaleIsTakenBack)
{
    auto projection = std::make_shared<ElectricSchemeProjection>(boxScheme(2, 1));
    projection->setPosition(50, 60);
    projection->addToScene(&scene);
    const QRectF before = projection->getBoundingRect();
    // Drag points are sheet coordinates while the bounding rectangle is local, so the position
    // (50, 60) is added to get the corner's place on the sheet.
    const QPointF corner = before.bottomRight() + QPointF(50, 60);
    // Pulling the corner back by 99.9 percent of both sides would leave a thousandth of the size.
    // That is below what the projection accepts, so the old rectangle has to come back.
    projection->resizeBoundingRect(corner, corner - QPointF(before.width() * 0.999, before.height() * 0.999),
                                   SheetComponent::RP_BOTTOM_RIGHT, false);
    EXPECT_EQ(projection->getBoundingRect(), before);
    EXPECT_EQ(projection->getPosition(), QVector2D(50, 60));
    // A projection without item has nothing to resize.
    ElectricSchemeProjection bare(boxScheme(1, 1));
    // The top left handle would normally shift the position by (5, 5). With no item the call has
    // to return before the shift, so the position stays at the origin.
    bare.resizeBoundingRect(QPointF(0, 0), QPointF(5, 5), SheetComponent::RP_TOP_LEFT, false);
    EXPECT_EQ(bare.getPosition(), QVector2D(0, 0));
}

// A copy shares the scheme by pointer but has an item of its own. Sharing the item would put one
// graphics object under two components, and removing either would take the drawing from both.
TEST_F(SchemeProjection, copiesOwnTheirDrawing)
{
    auto scheme = schemetest::richScheme(QStringLiteral("copied"));
    auto projection = std::make_shared<ElectricSchemeProjection>(scheme, true);
    projection->setSchemeIndex(4);
    projection->setPosition(7, 8);
    projection->setColor(Qt::darkGreen);
    projection->addToScene(&scene);
    // Both kinds of copy are held to the same rules, so the one made for storing also carries the
    // finished drawing, and not just the binding.
    for (const SheetComponentPtr& copy : {projection->clone(), projection->cloneToSerialization()}) {
        auto p = std::dynamic_pointer_cast<ElectricSchemeProjection>(copy);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->getElectricScheme(), scheme);
        EXPECT_EQ(p->getSchemeIndex(), 4);
        EXPECT_TRUE(p->isStatic());
        EXPECT_EQ(p->getColor(), QColor(Qt::darkGreen));
        EXPECT_EQ(p->getPosition(), QVector2D(7, 8));
        ASSERT_NE(p->getSchemeItem(), nullptr);
        EXPECT_NE(p->getSchemeItem(), projection->getSchemeItem());
        EXPECT_EQ(p->getWires(), projection->getWires());
        // The source is on the scene at this moment; its copies must not appear there before they
        // are shown themselves.
        EXPECT_EQ(p->getSchemeItem()->scene(), nullptr);
        ElectricSchemeGraphicsItem* own = p->getSchemeItem();
        // The first showing of a static copy must use the item it was copied with. A rebuild would
        // replace the copied drawing with the scheme's present state.
        p->addToScene(&scene);
        EXPECT_EQ(p->getSchemeItem(), own) << "not rebuilt";
        p->removeFromScene(&scene);
    }
    // The attributes record carries the look, not the scheme binding.
    projection->setAngle(30.0f);
    auto attributes = std::dynamic_pointer_cast<ElectricSchemeProjection>(projection->getAttributes());
    ASSERT_TRUE(attributes);
    // The source is static, yet the record is not: being static goes with a particular drawing,
    // which the attributes do not take along.
    EXPECT_FALSE(attributes->isStatic());
    EXPECT_FLOAT_EQ(attributes->getAngle(), 30.0f);
    EXPECT_EQ(attributes->getColor(), QColor(Qt::darkGreen));
}

// The stored bytes of a projection, which the tests below read back, relabel with another version
// or patch.
QByteArray bodyOf(ElectricSchemeProjection& projection)
{
    return written(projection);
}

// Two version limits are tried from both sides. Up to 104 the stored rectangle is divided by
// CALIBRATED on reading, from 105 it is taken as it is. The static flag and the drawing are read
// from 110 on, so a 109 body gives a projection that is not static and has no item.
TEST_F(SchemeProjection, olderBodiesKeepTheirRectangleUnitsAndAreNotStatic)
{
    auto projection = std::make_shared<ElectricSchemeProjection>(boxScheme(2, 1), true);
    projection->addToScene(&scene);
    projection->getSchemeItem()->setRect(QRectF(0, 0, 300, 150));
    // A drag of no length changes no size. It is here to bring the rectangle set directly on the
    // item into the projection's stored rectangle, which the body is written from.
    projection->resizeBoundingRect(QPointF(0, 0), QPointF(0, 0), SheetComponent::RP_BOTTOM_RIGHT, false);
    const QRectF rect = projection->getProjectionRectStored();
    ASSERT_EQ(rect, QRectF(0, 0, 300, 150));
    const QByteArray body = bodyOf(*projection);
    for (const int version : {104, 105, 107, 109, 110}) {
        SCOPED_TRACE(version);
        ElectricSchemeProjection read;
        readInto(read, withVersion(body, version));
        const QRectF got = read.getProjectionRectStored();
        // With k = 1 a width of 300 comes back as 300; for version 104 it comes back as 300 /
        // CALIBRATED. The comparison leaves room for rounding in that division.
        const double k = version > 104 ? 1.0 : 1.0 / double(CALIBRATED);
        EXPECT_NEAR(got.width(), rect.width() * k, 1e-3);
        EXPECT_NEAR(got.height(), rect.height() * k, 1e-3);
        EXPECT_EQ(read.isStatic(), version >= 110);
        EXPECT_EQ(read.getGraphicsItemCreated(), version >= 110);
    }
}

// Compares two drawings part by part. An ASSERT leaves this function but not the calling test, and
// the size checks have to be ASSERTs because the loops after them index both lists with the same
// counter.
void expectSameDrawing(ElectricSchemeGraphicsItem& a, ElectricSchemeGraphicsItem& b)
{
    EXPECT_EQ(*a.getWires(), *b.getWires());
    EXPECT_EQ(*a.getWireStyles(), *b.getWireStyles());
    EXPECT_EQ(*a.getNodes(), *b.getNodes());
    EXPECT_EQ(*a.getBlocks(), *b.getBlocks());
    EXPECT_EQ(*a.getBlockStyles(), *b.getBlockStyles());
    EXPECT_EQ(a.getOriginalRect(), b.getOriginalRect());
    EXPECT_EQ(a.getTransPoint(), b.getTransPoint());
    EXPECT_EQ(a.getRect(), b.getRect());
    ASSERT_EQ(a.getElectricElements()->size(), b.getElectricElements()->size());
    for (int i = 0; i < a.getElectricElements()->size(); ++i) {
        const ElectricElementGraphicsData& x = a.getElectricElements()->at(i);
        const ElectricElementGraphicsData& y = b.getElectricElements()->at(i);
        EXPECT_EQ(x.lines, y.lines);
        EXPECT_EQ(x.rectangles, y.rectangles);
        EXPECT_EQ(x.ellipses, y.ellipses);
        EXPECT_EQ(x.posX, y.posX);
        EXPECT_EQ(x.posY, y.posY);
        EXPECT_EQ(x.rotation, y.rotation);
        EXPECT_EQ(x.center, y.center);
        EXPECT_EQ(x.boundingRect, y.boundingRect);
        ASSERT_EQ(x.labels.size(), y.labels.size());
        for (int j = 0; j < x.labels.size(); ++j) {
            // Labels are held by pointer and the drawing read back has objects of its own, so text
            // and position are compared instead of the pointers.
            EXPECT_EQ(x.labels[j]->getLabel(), y.labels[j]->getLabel());
            EXPECT_EQ(x.labels[j]->getPosition(), y.labels[j]->getPosition());
        }
    }
    ASSERT_EQ(a.getElectricLabels()->size(), b.getElectricLabels()->size());
    for (int i = 0; i < a.getElectricLabels()->size(); ++i) {
        EXPECT_EQ(a.getElectricLabels()->at(i)->getLabel(), b.getElectricLabels()->at(i)->getLabel());
        EXPECT_EQ(a.getElectricLabels()->at(i)->getPosition(), b.getElectricLabels()->at(i)->getPosition());
    }
}

// Once stored, a static drawing must stand by itself: the reader gets no scheme, so what it shows
// can come from the body alone.
TEST_F(SchemeProjection, aStaticProjectionReadBackShowsTheSameDrawingWithoutItsScheme)
{
    auto scheme = schemetest::richScheme(QStringLiteral("kept"));
    auto projection = std::make_shared<ElectricSchemeProjection>(scheme, true);
    projection->setPosition(12, 34);
    projection->addToScene(&scene);
    projection->setColor(Qt::blue);
    // A rectangle and an ellipse are added by hand to the item, so that these lists are certain
    // not to be empty in the body. The scheme does not know about them, and a drawing rebuilt from
    // it would lack both.
    projection->getSchemeItem()->getElectricElements()->first().rectangles.append(QRectF(1, 2, 3, 4));
    projection->getSchemeItem()->getElectricElements()->first().ellipses.append(QRectF(5, 6, 7, 8));
    // Without these checks two empty drawings would compare as equal and the test would prove
    // nothing.
    ASSERT_FALSE(projection->getWires().isEmpty());
    ASSERT_FALSE(projection->getElectricElements()->isEmpty());
    ASSERT_FALSE(projection->getBlocks()->isEmpty());

    auto read = std::make_shared<ElectricSchemeProjection>();
    qint64 end = 0;
    const QByteArray body = bodyOf(*projection);
    readInto(*read, body, 110, &end);
    // The reader has to stop exactly at the end of the body. Stopping short or running over would
    // shift whatever is stored behind it.
    EXPECT_EQ(end, body.size());
    EXPECT_TRUE(read->isStatic());
    EXPECT_EQ(read->getElectricScheme(), nullptr);
    ASSERT_NE(read->getSchemeItem(), nullptr);
    EXPECT_EQ(read->getSchemeItem()->getColor(), QColor(Qt::blue));
    expectSameDrawing(*projection->getSchemeItem(), *read->getSchemeItem());

    QGraphicsScene other;
    read->addToScene(&other);
    EXPECT_EQ(read->getSchemeItem()->pos(), QPointF(12, 34));
    Sheet::drawingMode = true;
    // The same area serves both scenes because the position (12, 34) is part of the body, so both
    // drawings stand at the same place.
    const QRectF area = projection->getGlobalBoundingRect();
    ASSERT_FALSE(area.isEmpty());
    EXPECT_EQ(electrictest::render(scene, area, QSize(300, 200), Qt::white),
              electrictest::render(other, area, QSize(300, 200), Qt::white));
    // The local scene is destroyed before the projection, and a QGraphicsScene deletes the items
    // still in it. Taking the item out first keeps the projection from holding a pointer to a
    // deleted item.
    read->removeFromScene(&other);
}

// Storing must work before the first showing. With a scheme, the body still contains the drawing;
// without one there is nothing to draw, and the projection is read back as not static even though
// it was created static.
TEST_F(SchemeProjection, aStaticProjectionNeverShownLeavesWhatFollowsIntact)
{
    const std::shared_ptr<ElectricScheme> schemes[] = {schemetest::richScheme(QStringLiteral("never shown")), nullptr};
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(scheme ? "with scheme" : "without scheme");
        ElectricSchemeProjection projection(scheme, true);
        QByteArray bytes;
        {
            // The inner scope ends the writing buffer before another one is opened on the same
            // bytes for reading.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            projection.serialize(out);
            // A marker right behind the body. If writer and reader disagreed on the length by even
            // one byte, the value read back would differ.
            out << qint32(0x5A5A5A5A);
        }
        ElectricSchemeProjection read;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        read.deserialize(in, 110);
        qint32 marker = 0;
        in >> marker;
        EXPECT_EQ(marker, 0x5A5A5A5A);
        EXPECT_EQ(read.isStatic(), scheme != nullptr);
        if (scheme) {
            ASSERT_NE(read.getSchemeItem(), nullptr);
            EXPECT_EQ(read.getWires().size(), projection.getWires().size());
            EXPECT_FALSE(read.getWires().isEmpty());
        }
    }
}

// Counts in a body are input, not facts. Each list of the drawing gets a count that does not fit
// the data behind it, and reading must end in a BaseException, not in a huge allocation or a read
// past the end.
TEST_F(SchemeProjection, hostileCountsOfAStaticDrawingAreReadErrors)
{
    // A static drawing filled by hand: one wire, one style, no nodes, one record of two lines.
    auto projection = std::make_shared<ElectricSchemeProjection>(nullptr, true);
    // With no scheme to draw from, showing the static projection still creates an item, whose
    // empty lists can then be filled by hand to known lengths.
    projection->addToScene(&scene);
    ElectricSchemeGraphicsItem* item = projection->getSchemeItem();
    item->getWires()->append(QLineF(0, 0, 1, 1));
    item->getWireStyles()->append(Qt::DotLine);
    ElectricElementGraphicsData record;
    record.lines = {QLineF(0, 0, 2, 0), QLineF(2, 0, 2, 2)};
    item->getElectricElements()->append(record);
    const QByteArray body = bodyOf(*projection);
    // The unpatched body must read correctly first; otherwise the exceptions expected below could
    // come from something other than the patched count.
    ElectricSchemeProjection intact;
    readInto(intact, body);
    ASSERT_EQ(intact.getElectricElements()->size(), 1);
    EXPECT_EQ(intact.getElectricElements()->first().lines.size(), 2);
    EXPECT_EQ(*intact.getSchemeItem()->getWireStyles(), QVector<Qt::PenStyle>{Qt::DotLine});

    // Byte offset of the wire count: 16 + 61 + 32 + 1 = 110. It depends on the layout of all that
    // is written before the drawing, so a change there has to be followed here.
    const int wires = 16 + (6 * 8 + 1 + 11 + 1) + 32 + 1;
    // The later offsets add up what the hand-made drawing wrote: a 4-byte count and one line of
    // four doubles (32 bytes), a count and one 4-byte style, then an empty node list of just its
    // count. That puts the counts at 110, 146, 154, 158 and 162.
    const struct
    {
        const char* name;
        int at;
    } counts[] = {{"wires", wires},
                  {"wire styles", wires + 4 + 32},
                  {"nodes", wires + 4 + 32 + 4 + 4},
                  {"records", wires + 4 + 32 + 4 + 4 + 4},
                  {"record lines", wires + 4 + 32 + 4 + 4 + 4 + 4}};
    for (const auto& c : counts)
        for (const qint32 value : {qint32(0x7FFFFFFF), qint32(-1), qint32(1000)}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
            // The copy detaches on the first write, so each round starts from the intact body and
            // has a single wrong count.
            QByteArray hostile = body;
            QDataStream patch(&hostile, QIODevice::ReadWrite);
            patch.device()->seek(c.at);
            // Overwrites four bytes in place, so the body's length stays the same. The largest int
            // and -1 are wrong on sight; 1000 looks plausible and can be refused only by comparing
            // it with the data that is left.
            patch << value;
            ElectricSchemeProjection read;
            EXPECT_THROW(readInto(read, hostile), BaseException);
        }
}

// getOrigin answers in sheet coordinates and needs the item for that. Without one it falls back to
// the component's position.
TEST_F(SchemeProjection, theOriginIsTheDrawingsOriginOnTheSheet)
{
    LogRecords log;
    auto projection = std::make_shared<ElectricSchemeProjection>(boxScheme(2, 1));
    projection->setPosition(40, 50);
    EXPECT_EQ(projection->getOrigin(), QPointF(40, 50)) << "without item the position";
    EXPECT_EQ(projection->getNodes(), nullptr);
    EXPECT_EQ(projection->getTransPoint(), QPointF(0, 0));
    // The log checks apply only where records can be captured; the returned values are checked
    // either way.
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Returning wrong origin!!!!")), 1);
    }
    projection->addToScene(&scene);
    ElectricSchemeGraphicsItem* item = projection->getSchemeItem();
    // A rectangle twice the original size makes the fit 2, so a component factor of 2.0 gives an
    // item scale of 1.0. Using the component's factor in place of the item's scale would double
    // the translation in the result.
    item->setRect(QRectF(QPointF(0, 0), item->getOriginalRect().size() * 2.0));
    projection->setScale(2.0f, false);
    // The drawing's (0, 0) on the sheet: the item's translation, scaled by the item and moved by it.
    const QPointF expected = QPointF(40, 50) + item->getInternalTranslation() * item->scale();
    EXPECT_LT(QLineF(projection->getOrigin(), expected).length(), 1e-6);
}

// --- scheme groups ---

class SchemeGroup : public SchemeProjection
{
};

// The setter leaves the old value in place when it refuses a number, while the constructor, which
// has no old value, falls back to one column.
TEST_F(SchemeGroup, columnsBelowOneAreRefusedWithAWarning)
{
    LogRecords log;
    ElectricSchemeGroup group;
    EXPECT_EQ(group.getColumnsNumber(), 1);
    EXPECT_FLOAT_EQ(group.getSpacing(), 3.0f);
    group.setColumnsNumber(0);
    group.setColumnsNumber(-2);
    EXPECT_EQ(group.getColumnsNumber(), 1);
    group.setColumnsNumber(4);
    EXPECT_EQ(group.getColumnsNumber(), 4);
    QList<std::shared_ptr<ElectricScheme>> schemes = {boxScheme(1, 1)};
    ElectricSchemeGroup zero(&schemes, 0);
    EXPECT_EQ(zero.getColumnsNumber(), 1) << "a grid needs a column";
    if (log.available()) {
        // One warning each for the setter calls with 0 and -2 and for the constructor given 0.
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Wrong number of columns: < 1")), 3);
    }
}

// The column count is an upper limit: four schemes in a grid of six columns make one row of four
// cells. The schemes differ in width, so the cells are not all alike.
TEST_F(SchemeGroup, theGridHasNoMoreColumnsThanSchemes)
{
    QList<std::shared_ptr<ElectricScheme>> schemes;
    for (int i = 0; i < 4; ++i)
        schemes.append(boxScheme(1 + i, 1));
    auto group = std::make_shared<ElectricSchemeGroup>(&schemes, 6);
    group->addToScene(&scene);
    ElectricGroupGraphicsItem* item = group->getGroupItem();
    ASSERT_NE(item, nullptr);
    const QList<QPointF> cells = item->getCellPositions();
    ASSERT_EQ(cells.size(), 4);
    for (const QPointF& p : cells)
        EXPECT_EQ(p.y(), cells.first().y());
    EXPECT_EQ(group->getBoundingRect(), item->getGroupRect());

    // Columns and spacing reach the item; a second showing builds the grid of the list as it is then.
    group->setColumnsNumber(2);
    // With two columns the cells at index 0 and 1 fill the first row and index 2 starts the
    // second, so it must lie lower. The change takes effect without another showing.
    EXPECT_GT(item->getCellPositions()[2].y(), cells.first().y());
    group->setSpacing(1.0f);
    EXPECT_FLOAT_EQ(item->getCellSpacing(), 1.0f);
    schemes.removeLast();
    group->setElectricSchemes(&schemes);
    group->addToScene(&scene);
    // The item is asked for again because showing the group builds a new one; the pointer taken
    // earlier is not used past this point.
    ASSERT_NE(group->getGroupItem(), nullptr);
    EXPECT_EQ(group->getGroupItem()->getSchemeItems().size(), 3);
    // The scene knows the group as a single item. The count would be higher if the old grid were
    // still there or if the scheme items were in the scene as well.
    EXPECT_EQ(scene.items().size(), 1);
    group->setColor(Qt::red);
    group->setLineWidth(0.7f);
    for (const auto* scheme : group->getGroupItem()->getSchemeItems()) {
        EXPECT_EQ(scheme->getColor(), QColor(Qt::red));
        EXPECT_FLOAT_EQ(scheme->getLineWidth(), 0.7f);
    }
}

// The column count kept is the number asked for, here 3 with two schemes, not the number of
// columns in use. Limiting it when copying would lose the setting once more schemes are added.
TEST_F(SchemeGroup, attributesCarryColumnsAndSpacingButNoSchemes)
{
    QList<std::shared_ptr<ElectricScheme>> schemes = {boxScheme(1, 1), boxScheme(2, 1)};
    auto group = std::make_shared<ElectricSchemeGroup>(&schemes, 3);
    group->setSpacing(5.0f);
    auto attributes = std::dynamic_pointer_cast<ElectricSchemeGroup>(group->getAttributes());
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->getColumnsNumber(), 3);
    EXPECT_FLOAT_EQ(attributes->getSpacing(), 5.0f);
    EXPECT_TRUE(attributes->getElectricSchemes()->isEmpty());
    auto stored = std::dynamic_pointer_cast<ElectricSchemeGroup>(group->cloneToSerialization());
    // The copy made for storing keeps the schemes in memory, unlike the attributes record.
    EXPECT_EQ(stored->getElectricSchemes()->size(), 2);
    EXPECT_EQ(stored->getColumnsNumber(), 3);
}

// Column count and spacing are set to 4 and 7.0, away from the defaults 1 and 3.0, so the result
// shows whether a version read them or left the defaults. The schemes are not restored from the
// body, whatever the version.
TEST_F(SchemeGroup, bodiesOfEveryVersionReadTheirFields)
{
    QList<std::shared_ptr<ElectricScheme>> schemes = {boxScheme(1, 1), boxScheme(2, 1)};
    auto group = std::make_shared<ElectricSchemeGroup>(&schemes, 4);
    group->setSpacing(7.0f);
    group->addToScene(&scene);
    const QRectF rect = group->getProjectionRectStored();
    ASSERT_FALSE(rect.isEmpty());
    const QByteArray body = written(*group);
    const struct
    {
        int version;
        int columns;
        float spacing;
        double rectFactor;
    } cases[] = {// A body that old has a shorter common block: only the two numbers are looked at.
                 {3, 1, 3.0f, 0.0},
                 {104, 4, 7.0f, 1.0 / double(CALIBRATED)},
                 {105, 4, 7.0f, 1.0},
                 {110, 4, 7.0f, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ElectricSchemeGroup read;
        readInto(read, withVersion(body, c.version));
        EXPECT_EQ(read.getColumnsNumber(), c.columns);
        EXPECT_FLOAT_EQ(read.getSpacing(), c.spacing);
        // A factor of 0 marks the case whose rectangle is not compared.
        if (c.rectFactor > 0.0) {
            EXPECT_NEAR(read.getProjectionRectStored().width(), rect.width() * c.rectFactor, 1e-3);
        }
        EXPECT_TRUE(read.getElectricSchemes()->isEmpty());
    }
    // A stored column count below 1 is read as one column.
    LogRecords log;
    QByteArray zero = body;
    QDataStream patch(&zero, QIODevice::ReadWrite);
    // 16 + 61 + 32 = 109 is the offset of the column count, directly behind the part that groups
    // and projections store alike. It moves whenever that part changes its length.
    patch.device()->seek(16 + (6 * 8 + 1 + 11 + 1) + 32);
    patch << qint32(0);
    ElectricSchemeGroup read;
    readInto(read, zero);
    EXPECT_EQ(read.getColumnsNumber(), 1);
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Wrong number of columns: < 1")), 1);
    }
}

// Passing true as the last argument hands the same drag on to connected clones. Each member is
// shifted from its own position: the group goes from (0, 0) to (20, 10), the clone from (0, 2000)
// to (20, 2010).
TEST_F(SchemeGroup, resizingWithClonesResizesTheWholeFamily)
{
    QList<std::shared_ptr<ElectricScheme>> schemes = {boxScheme(1, 1), boxScheme(2, 1)};
    auto group = std::make_shared<ElectricSchemeGroup>(&schemes, 2);
    group->addToScene(&scene);
    auto clone = std::dynamic_pointer_cast<ElectricSchemeGroup>(group->clone());
    clone->setPosition(0, 2000);
    clone->addToScene(&scene);
    group->connectClone(clone);
    // Taken before the drag and used for both members, since the clone starts with the same size
    // as the group.
    const QRectF before = group->getBoundingRect();
    group->resizeBoundingRect(QPointF(0, 0), QPointF(20, 10), SheetComponent::RP_TOP_LEFT, true);
    for (const auto& member : {group, clone}) {
        EXPECT_NEAR(member->getBoundingRect().width(), before.width() - 20, 1e-3);
        EXPECT_NEAR(member->getBoundingRect().height(), before.height() - 10, 1e-3);
    }
    EXPECT_EQ(group->getPosition(), QVector2D(20, 10));
    EXPECT_EQ(clone->getPosition(), QVector2D(20, 2010));
    group->clearConnectedComponents();
    clone->clearConnectedComponents();
}

// --- PDF and printing ---

class SchemeOutput : public SchemeProjection
{
protected:
    // The base set-up runs first, and a fatal failure here keeps the test body from running. The
    // variable has to be set before a test creates its QPrinter.
    void SetUp() override
    {
        SchemeProjection::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Print support must not reach a real print server.
        previousCups = qgetenv("CUPS_SERVER");
        // The path lies in the temporary folder, where no server listens.
        qputenv("CUPS_SERVER", QFile::encodeName(folder.filePath(QStringLiteral("no-server.sock"))));
    }
    void TearDown() override
    {
        // A null array means the variable was not set, which differs from set but empty. Restoring
        // it with qputenv in that case would leave an empty variable behind for later tests.
        if (previousCups.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", previousCups);
        SchemeProjection::TearDown();
    }

    // Both tools are needed: one reports page count, size and title, the other turns the page into
    // pixels.
    static bool havePoppler()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    }

    // Waits up to two minutes and returns the standard output. A program that does not start, does
    // not finish in time or exits with an error gives an empty string, so a check that looks for
    // text in the result fails by itself.
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    /// The first page rendered by poppler at a low resolution.
    QImage pageImage(const QString& pdf)
    {
        const QString base = folder.filePath(QStringLiteral("page"));
        // The tool's result is a file, so its output text is ignored. With -singlefile the name is
        // the base plus ".png" without a page number, which is the name loaded next; if there is
        // no such file the image is null, and a caller can test for that.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base});
        return QImage(base + QStringLiteral(".png"));
    }

    QTemporaryDir folder;
    QByteArray previousCups;
};

// Values for the document information. The title is the one the PDF test looks for in the finished
// file.
ExportMetadata metadata()
{
    ExportMetadata data;
    data.title = QStringLiteral("Scheme title");
    data.creator = QStringLiteral("Korvan Panel Studio");
    data.producer = QStringLiteral("Korvan printing");
    data.author = QStringLiteral("tester");
    return data;
}

// Exports to PDF and measures the page as rendered pixels, since a valid file could still hold a
// drawing that is clipped, shifted or blank. Both cases run with the drawing switch on and off,
// because the export has to work from either state and put it back.
TEST_F(SchemeOutput, pdfIsOnePageOfTheFormatAskedWithTheDrawingInsideItsPrintableMargin)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler's pdfinfo and pdftoppm are not installed (Debian package poppler-utils)";
    auto scheme = schemetest::richScheme(QStringLiteral("exported"));
    ExportMetadata data = metadata();
    // Colour mode 0 must give a page without colour. Orientation 0 is upright and 1 lies on its
    // side, and the size text is what pdfinfo prints for the format number given.
    const struct
    {
        int colorMode;
        qint32 format;
        int orientation;
        const char* size;
    } cases[] = {{0, 0, 0, "(A4)"}, {1, 8, 1, "(A3)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        for (const bool screen : {true, false}) {
            Sheet::drawingMode = screen;
            const QString path = folder.filePath(QStringLiteral("scheme.pdf"));
            ASSERT_TRUE(scheme->exportToPDF(path, c.colorMode, c.format, c.orientation, data));
            EXPECT_EQ(Sheet::drawingMode, screen) << "the switch is given its value back";
            const QString info = run(QStringLiteral("pdfinfo"), {path});
            // The newline in the pattern ends the number; without it, 10 or 12 pages would match
            // as well.
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Scheme title\\n"))));
            EXPECT_TRUE(info.contains(QLatin1String(c.size))) << info.toStdString();
            const QImage page = pageImage(path);
            ASSERT_FALSE(page.isNull());
            EXPECT_EQ(page.width() > page.height(), c.orientation == 1);
            // The scheme is wider than the page's shape: fitted to the width inside the margin of 10 mm
            // (about 8 pixels at 20 per inch), it starts there.
            const int margin = qRound(10.0 / 25.4 * 20.0);
            // The bounds start inside out. On a blank page left stays at the page width and right
            // at -1, so the check that left is less than right fails.
            int left = page.width();
            int right = -1;
            int top = page.height();
            int bottom = -1;
            bool coloured = false;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const QRgb p = page.pixel(x, y);
                    // Counts pixels clearly darker than paper; the palest edge pixels left by
                    // smoothing are ignored and do not widen the bounds.
                    if (qGray(p) < 200) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                    // Colour is looked for in all pixels, pale ones included: any difference
                    // between the channels counts.
                    coloured = coloured || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
                }
            EXPECT_LT(left, right);
            // One pixel of slack for rounding in the renderer: ink may begin at column 7, not
            // before.
            EXPECT_GE(left, margin - 1);
            EXPECT_LE(right, page.width() - margin);
            EXPECT_GE(top, margin - 1);
            EXPECT_LE(bottom, page.height() - margin);
            if (c.orientation == 0) {
                // An upright A4 page is about 165 pixels wide here, so 3 percent is 4 pixels and
                // the drawing must begin by column 12. This catches a drawing that is inside the
                // margins but too small or not fitted to the width.
                EXPECT_LE(left, margin + page.width() * 3 / 100);
            }
            if (c.colorMode == 0) {
                EXPECT_FALSE(coloured);
            }
            // The next round writes to the same path. With the old file gone, an export that wrote
            // nothing cannot be judged by the page before it.
            QFile::remove(path);
        }
    }
    // The last round ran with the switch off.
    Sheet::drawingMode = true;
}

// The folder in the path does not exist, so painting cannot begin. The export reports this by
// returning false and logging one error, and the drawing switch must be back in place on this way
// out too.
TEST_F(SchemeOutput, aPdfThatCannotBeWrittenIsAFailure)
{
    auto scheme = boxScheme(2, 1);
    ExportMetadata data = metadata();
    LogRecords log;
    EXPECT_FALSE(scheme->exportToPDF(folder.filePath(QStringLiteral("missing/dir/x.pdf")), 0, 0, 0, data));
    if (log.available()) {
        EXPECT_EQ(
            log.count(EMessage::ERR, QStringLiteral("Error while exporting PDF file. QPainter::begin retun false")), 1);
    }
    EXPECT_TRUE(Sheet::drawingMode);
}

// Printing reports failure by an exception, where the PDF export returns false. Unlike the export,
// it is also expected to leave the drawing switch as the caller set it.
TEST_F(SchemeOutput, printingDrawsOnThePrinterOrThrows)
{
    auto scheme = schemetest::richScheme(QStringLiteral("printed"));
    {
        QPrinter printer(QPrinter::HighResolution);
        // A file name ending in .pdf makes QPrinter write a PDF itself, so the test needs no
        // installed printer. The missing folder then makes the start fail.
        printer.setOutputFileName(folder.filePath(QStringLiteral("missing/dir/out.pdf")));
        try {
            scheme->print(&printer);
            // Reached only when print returns normally, so a silent failure to start is reported
            // too.
            ADD_FAILURE() << "a printer that cannot start";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Error while printing"));
            // The two parts combine to 0x87000000. The cast makes the comparison unsigned, as the
            // top bit is set.
            EXPECT_EQ(unsigned(e.getCode()), 0x80000000u | 0x7000000u);
        }
    }
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    {
        // The printer lives in a block of its own and is gone before the file is opened for
        // reading.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(path);
        Sheet::drawingMode = true;
        scheme->print(&printer);
        EXPECT_TRUE(Sheet::drawingMode) << "printing leaves the switch alone";
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // This much can be checked without poppler; page count and ink are looked at when its tools
    // are installed.
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    if (havePoppler()) {
        EXPECT_TRUE(
            run(QStringLiteral("pdfinfo"), {path}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        const QImage page = pageImage(path);
        int ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                ink += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
        // A page may be valid and still blank, so some dark pixels are required. The limit is low
        // because the page is rendered at just 20 pixels per inch.
        EXPECT_GT(ink, 20);
    }
}

} // namespace
