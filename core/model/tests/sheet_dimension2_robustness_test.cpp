// Damaged sheet dimensions and dimension targets: every prefix and seeded mutations of their bodies in
// the versions they can carry give a component (or target) or a BaseException, never a crash or an
// unbounded allocation; what reads is linked to a real projection and drawn.

#include "core/model/tests/dimension2testsupport.h"
#include "core/model/tests/sheetbodies.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include <QDir>

#include <random>
#include <sys/resource.h>

using namespace dimension2test;

namespace {

// Feeds stored dimensions and dimension targets to their readers whole, cut short, under other
// version numbers and with damaged bytes, and accepts an object or a BaseException as the outcome.
// The bodies are written from live objects on a front view; one lambda reads each, links it to
// that view, exercises it and counts it as read or refused. The scene is shared by all the bodies,
// so a drawn dimension is taken off again before the next one. A second test overwrites the stored
// target count and still expects two targets.
class DimensionBodies : public ProjectedBoxes
{
};

using sheetdamage::dropDumps;
using sheetdamage::maxResidentKiB;
using sheetdamage::mutate;

struct Body
{
    const char* name;
    bool dimension; // else a target alone
    QByteArray bytes;
};

} // namespace

TEST_F(DimensionBodies, everyPrefixAndMutationIsAComponentOrAReadError)
{
    QGraphicsScene scene;
    auto projection = view(ModelviewProjection::PT_FRONT, &scene);
    auto first = pointTarget(projection, gp_Pnt(0, 50, 20));
    auto second = pointTarget(projection, gp_Pnt(100, 0, 20));
    auto edge = std::make_shared<DimensionGraphicsItem>(
        gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), boxPart->buildInternalPath(), gp_Trsf(), projection, QColor(Qt::black));
    auto rim = rimTarget(projection);

    QList<Body> bodies;
    DimensionSheet2 distance(first, second, QPointF(30, 40), QFont(), QColor(Qt::red), true,
                             DimensionSheet2::EuclidAuto, DimensionSheet2::Distance);
    bodies.append({"distance", true, sheettest::written(distance)});
    DimensionSheet2 length(edge, nullptr, QPointF(30, 40), QFont(), QColor(Qt::red), false, DimensionSheet2::X3D,
                           DimensionSheet2::EdgeLength);
    bodies.append({"edge length", true, sheettest::written(length)});
    DimensionSheet2 diameter(rim, nullptr, QPointF(110, 50), QFont(), QColor(Qt::red), false, DimensionSheet2::Auto3D,
                             DimensionSheet2::Diameter);
    bodies.append({"diameter", true, sheettest::written(diameter)});
    DimensionSheet2 empty;
    bodies.append({"no targets", true, sheettest::written(empty)});
    bodies.append({"point target", false, projecttest::written(*first)});
    bodies.append({"edge target", false, projecttest::written(*edge)});
    bodies.append({"arc target", false, projecttest::written(*rim)});

    int read = 0;
    int refused = 0;
    // Reads, then links and draws what was read; true for a component, false for a read error.
    auto survives = [&](const Body& body, const QByteArray& bytes) {
        // Runs before body 1, 201, 401 and so on, since read + refused counts the bodies finished
        // so far.
        if ((read + refused) % 200 == 0)
            dropDumps();
        try {
            if (body.dimension) {
                SheetComponentPtr component = sheetbodies::read(sheetbodies::DIMENSION2, bytes);
                auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component);
                dimension->connectComponent(projection);
                dimension->addToScene(&scene);
                dimension->getLines();
                dimension->getArrows();
                dimension->removeFromScene(&scene);
            } else {
                auto target = std::make_shared<DimensionGraphicsItem>();
                projecttest::readInto(*target, bytes, 110);
                target->setProjection(projection);
                target->boundingRect();
                target->getGlobalCoords2d();
                target->updateOwnerTransformations(gp_Trsf());
                // The result is not checked; like the calls above it, this one has to return or
                // throw a BaseException.
                target->isEqual(target->clone());
            }
            ++read;
            return true;
        } catch (const BaseException&) {
            // An exception of another type is not caught here and fails the test.
            ++refused;
            return false;
        }
    };

    const int versions[] = {100, 104, 106, 107, 110, 111};
    // The fixed seed gives the same random numbers on each run. Each body gets 6 * 61 = 366
    // versioned reads besides its intact form and its cuts.
    std::mt19937 random(34);
    const long before = maxResidentKiB();
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.name);
        ASSERT_GE(body.bytes.size(), 16);
        EXPECT_TRUE(survives(body, body.bytes)) << "the intact body reads";
        // Even a body that lacks just its last byte must be refused, so the reader may not treat
        // the tail as optional.
        for (int n = 0; n < body.bytes.size(); ++n)
            EXPECT_FALSE(survives(body, body.bytes.left(n))) << "a cut body reads: " << n;
        for (const int version : versions) {
            const QByteArray versioned = sheettest::withVersion(body.bytes, version);
            // The result is dropped: under a changed version the body may be read or refused.
            survives(body, versioned);
            for (int round = 0; round < 60; ++round) {
                // Each round starts from the undamaged versioned body, so damage does not add up
                // over the 60 rounds.
                QByteArray mutated = versioned;
                mutate(mutated, random);
                survives(body, mutated);
            }
        }
    }
    dropDumps();
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
    // The base figure is 256 * 1024 KiB = 256 MiB of growth, counted from just before the first
    // body, so what the setup used is left out.
    EXPECT_LT(maxResidentKiB() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(DimensionBodies, itemCountsBeyondTwoReadTwoTargets)
{
    auto projection = view();
    DimensionSheet2 source(pointTarget(projection, gp_Pnt(0, 50, 20)), pointTarget(projection, gp_Pnt(100, 0, 20)),
                           QPointF(30, 40), QFont(), QColor(Qt::red), false, DimensionSheet2::X2D,
                           DimensionSheet2::Distance);
    const QByteArray bytes = sheettest::written(source);
    // The count stands right before the first target's block, whose head starts with version 110 and
    // oldest reader 107.
    QByteArray head;
    {
        QDataStream out(&head, QIODevice::WriteOnly);
        // QDataStream writes big-endian by default, so the pattern is the eight bytes 00 00 00 6E
        // 00 00 00 6B.
        out << qint32(110) << qint32(107);
    }
    const int firstTarget = bytes.indexOf(head, 16);
    // indexOf() gives -1 when nothing matches; stopping here keeps firstTarget - 4 from being a
    // negative position.
    ASSERT_GT(firstTarget, 4);
    for (const qint32 count : {qint32(3), qint32(1000000)}) {
        QByteArray patched = bytes;
        QDataStream patch(&patched, QIODevice::ReadWrite);
        patch.device()->seek(firstTarget - 4);
        // Overwrites four bytes in place, so the body keeps its length and its two target blocks.
        // A reader that looped up to 1000000 would run past them.
        patch << count;
        auto back = std::make_shared<DimensionSheet2>();
        sheettest::readInto(*back, patched);
        EXPECT_NE(back->getDimensionItems()[0], nullptr) << count;
        EXPECT_NE(back->getDimensionItems()[1], nullptr) << count;
    }
}
