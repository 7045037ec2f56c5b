// Damaged stored identities, paths, bonds and primitives: every cut-short record is a read error
// (a BaseException after the stream check), never a half-filled object, and mutated records either
// read or fail the same way, with counts bounded before anything is allocated.

#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/compositionpoint.h"
#include "system/exceptions/baseexception.h"

#include "figuretestutil.h"
#include "identitytestsupport.h"
#include "objectstreams.h"

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>

#include <QBuffer>
#include <QDataStream>

#include <functional>

namespace {

// The check receives its target as const, so it can inspect what a failed read left behind but
// cannot repair it.
template <typename T> using Check = std::function<void(const T& untouched)>;

/// Every proper prefix of the stored object must throw and leave the target as it was; mutated
/// copies must read or throw a BaseException.
template <typename T>
void expectRobust(T& stored, int version, const Check<T>& unchanged, const std::function<T()>& makeTarget)
{
    const QByteArray good = objectstest::storedBytes(stored);
    // The loop starts at 0, which covers empty input, and stops one short of the full size,
    // because the complete record is valid and would not throw.
    for (int length = 0; length < good.size(); ++length) {
        // Each prefix gets a fresh target, so a field half-written by one failed read cannot be
        // blamed on, or hidden by, the next length.
        T target = makeTarget();
        EXPECT_THROW(objectstest::readBytes(target, good.left(length), version), BaseException) << "prefix " << length;
        unchanged(target);
    }
    // Nothing is asserted about the target here: a mutated record may still read successfully and
    // then rightly holds other values.
    objectstest::feedDamaged(good, [&](const QByteArray& bytes) {
        T target = makeTarget();
        objectstest::readBytes(target, bytes, version);
    });
}

// Each call builds a new CUID with its own random salt, so two sample paths are not equal. The
// four ids matter to the huge-count test, which finds the count by stepping back over them.
CompositionPath samplePath()
{
    CompositionPath path;
    path.zokid = ZOKID(CUID(), 99);
    path.internalIds = {1, 2, 3, 4};
    return path;
}

} // namespace

TEST(IdentityRobustness, identitiesAndPaths)
{
    CUID cuid;
    cuid.setLibraryKey(4);
    // One marker is copied into every target, because each default CUID draws its own salt and
    // would never equal another default one.
    const CUID marker;
    expectRobust<CUID>(
        cuid, 101, [&](const CUID& c) { EXPECT_TRUE(c == marker); }, [&] { return marker; });

    ZOKID zokid(cuid, 1234);
    const ZOKID emptyZokid(marker, 0);
    expectRobust<ZOKID>(
        zokid, 101, [&](const ZOKID& z) { EXPECT_TRUE(z == emptyZokid); }, [&] { return emptyZokid; });

    CompositionPath path = samplePath();
    CompositionPath empty;
    // Pinning the zokid to the shared marker makes each untouched target comparable with this one
    // path.
    empty.zokid = emptyZokid;
    expectRobust<CompositionPath>(
        path, 101, [&](const CompositionPath& p) { EXPECT_TRUE(p == empty); }, [&] { return empty; });
}

TEST(IdentityRobustness, pathWithHugeIdCountIsAReadError)
{
    CompositionPath path = samplePath();
    QByteArray bytes = objectstest::storedBytes(path);
    // The count sits in the four bytes before the four ids.
    const int countAt = bytes.size() - 4 * 4 - 4;
    // The stream is big-endian, so this is the count's highest byte: 4 becomes 0x7f000004, or
    // 2130706436. The value stays positive, so a check for negative counts alone would not stop
    // it.
    bytes[countAt] = char(0x7f);
    CompositionPath read;
    EXPECT_THROW(objectstest::readBytes(read, bytes, 101), BaseException);
    EXPECT_TRUE(read.internalIds.isEmpty());
}

TEST(IdentityRobustness, bonds)
{
    figuretest::silenceKernel();
    CompositionBond segment(std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(5, 0, 0)));
    BondComplexType type;
    type.addTypes({QStringLiteral("rail"), QStringLiteral("35")});
    segment.setBondComplexType(type);
    // With a figure, a type of two names and two connectable types, the prefixes also end inside
    // nested records, not just between the bond's own fields.
    segment.setConnectsWith({type, BondComplexType({QStringLiteral("x")})});
    const auto untouched = [](const CompositionBond& b) {
        EXPECT_EQ(b.getFigure(), nullptr);
        EXPECT_TRUE(b.getConnectsWith().isEmpty());
    };
    expectRobust<CompositionBond>(segment, 101, untouched, [] { return CompositionBond(); });

    CompositionBond plane(std::make_shared<FigureShape>(BRepPrimAPI_MakeBox(1, 2, 3).Shape()));
    plane.setOldCompositionVersion();
    const QByteArray good = objectstest::storedBytes(plane);
    // Prefixes are sampled at 0, 97, 194 and so on instead of at every length; the bound still
    // keeps the complete record out.
    for (int length = 0; length < good.size(); length += 97) {
        CompositionBond target;
        EXPECT_THROW(objectstest::readBytes(target, good.left(length), 101), BaseException) << length;
        untouched(target);
    }
}

TEST(IdentityRobustness, primitives)
{
    // A default primitive has index -1 while the stored ones get 5, 6 and 7, so an index taken
    // over from a record that later failed would show.
    const auto untouchedIndex = [](const CompositionGeomPrimitive& p) { EXPECT_EQ(p.getIndex(), -1); };

    CompositionPoint point(gp_Pnt(1, 2, 3));
    point.setIndex(5);
    point.setPath(samplePath());
    expectRobust<CompositionPoint>(
        point, 101, [&](const CompositionPoint& p) { untouchedIndex(p); }, [] { return CompositionPoint(); });

    CompositionEdge edge(gp_Pnt(1, 2, 3), gp_Pnt(4, 5, 6));
    edge.setIndex(6);
    edge.setPath(samplePath());
    expectRobust<CompositionEdge>(
        edge, 101, [&](const CompositionEdge& e) { untouchedIndex(e); }, [] { return CompositionEdge(); });

    CompositionArc arc;
    arc.setIndex(7);
    arc.setPath(samplePath());
    expectRobust<CompositionArc>(
        arc, 101, [&](const CompositionArc& a) { untouchedIndex(a); }, [] { return CompositionArc(); });
}

TEST(IdentityRobustness, typeSetsWithLyingCounts)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The count claims 4294967295 strings but only one follows, so a reader must neither
        // reserve by the count nor loop on it unchecked.
        out << quint32(0xffffffff) << QStringLiteral("a");
    }
    QDataStream in(bytes);
    EXPECT_TRUE(BondComplexType::unserialize(in).getTypes().isEmpty());
    // Unlike the framed reads above, this one reports failure through the stream's status and an
    // empty result, so callers have to look at the status.
    EXPECT_NE(in.status(), QDataStream::Ok);
}
