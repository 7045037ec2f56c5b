/*
 * Checks the three nested identity values: a CUID, a ZOKID that joins a CUID to a number, and a
 * CompositionPath that adds a list of internal ids to a ZOKID. Many tests start from one fixed set
 * of fields, turned into an object by reading a hand-made block, and then compare objects in
 * memory or after a round trip. Framed records carry the composition version and old-version flag,
 * while the plain stream operators leave them out. Equality ignores library data and composition
 * version, so tests that care about those fields check them separately.
 */
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/zokid.h"

#include "figuretestutil.h"
#include "identitytestsupport.h"
#include "objectstreams.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>

using identitytest::CuidFields;
using identitytest::makeCuid;

namespace {

// A fixed salt of 36 characters makes the expected ids and record sizes below reproducible; a new
// CUID would draw a random one.
const QString SALT = QStringLiteral("6f1c2a4e-93b7-4d1e-8a55-2b7e0c9d41f3");

CuidFields sampleFields()
{
    // The values differ from the defaults, so a field lost on the way shows up. Only oldVersion
    // keeps its default, and tests that need it set it themselves.
    CuidFields f;
    f.libraryKey = 12;
    f.libraryVersion = 255;
    f.compositionKey = 1052040;
    f.salt = SALT;
    f.creationTime = 1234567890123;
    f.compositionVersion = 3;
    return f;
}

/// An unframed record as data older than blocks stored it (enclosing versions 23..100).
QByteArray innerVersionRecord(qint32 innerVersion, const CuidFields& f, bool withVersionFields)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    // The inner version takes the first four bytes, so dropping them yields the layout that has
    // none.
    out << innerVersion << f.libraryKey << f.libraryVersion << f.compositionKey << f.salt << f.creationTime;
    if (withVersionFields)
        out << f.compositionVersion << f.oldVersion;
    return bytes;
}

} // namespace

// ---- CUID

TEST(CUID, compositionKeysOfNamesAndCounts)
{
    struct Case
    {
        const char* name;
        int compositions;
        int models;
        qint32 key;
    };
    // The expected keys fit compositions * 2^20 | (models % 1023) * 2^10 | (sum of signed UTF-8
    // bytes % 1023). "Rail" sums to 392, so with 1 and 3 it gives 1048576 + 3072 + 392 = 1052040;
    // "New composition" sums to 1534 and wraps to 511; 1024 models wrap to 1. Non-ASCII bytes
    // count as negative, and a negative sum already has all the high bits set, so or-ing in the
    // counts leaves -444 unchanged.
    const Case cases[] = {
        {"Rail", 0, 0, 392}, {"Rail", 1, 3, 1052040}, {"Plate", 2, 0, 2097654},
        {"", 0, 1024, 1024}, {"Box", 1, 2, 1050921},  {"New composition", 0, 0, 511},
        {"", 0, 1023, 0},    {"Zażółć", 0, 0, -444},  {"Zażółć", 7, 300, -444},
    };
    for (const Case& c : cases) {
        CUID cuid;
        cuid.calculateCompositionKey(c.compositions, c.models, QString::fromUtf8(c.name));
        EXPECT_EQ(cuid.getCompositionKey(), c.key) << c.name << " " << c.compositions << " " << c.models;
    }
}

TEST(CUID, newIdentitiesDifferAndStartOutsideEveryLibrary)
{
    const CUID a;
    const CUID b;
    EXPECT_NE(a.getSaltKey(), b.getSaltKey());
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(a.getSaltKey())
                    .hasMatch())
        << a.getSaltKey().toStdString();
    EXPECT_FALSE(a.isFromLibrary());
    EXPECT_EQ(a.getLibraryVersion(), 0u);
    EXPECT_EQ(a.getCompositionVersion(), 1u);
    EXPECT_FALSE(a.isOlderVersion());
    // The library key of a new identity is -1, printed as a 64-bit hex number, followed by library
    // version 0.
    EXPECT_TRUE(a.getFileId().startsWith(QStringLiteral("ffffffffffffffff-0-")));
}

TEST(CUID, fileIdAndTextKey)
{
    const CUID cuid = makeCuid(sampleFields());
    // The parts are hex: library key 12 is c, library version 255 is ff, then creation time,
    // composition key 1052040 as 100d88, composition version 3 and the salt.
    EXPECT_EQ(cuid.getFileId(), QStringLiteral("c-ff-11f71fb04cb-100d88-3-") + SALT);
    // The text key is decimal without separators: 12, 1052040, the salt, 1234567890123 and 3.
    // Library version 255 does not appear in it.
    EXPECT_EQ(cuid.asString(), QStringLiteral("121052040") + SALT + QStringLiteral("12345678901233"));
}

// Equal identities used to hash apart when only their library data differed, so hashed
// containers held one composition under two keys.
TEST(CUID, libraryDataChangesNeitherEqualityNorHash)
{
    const CUID original = makeCuid(sampleFields());
    CUID copy(original);
    copy.setLibraryKey(0);
    copy.setLibraryVersion(9);
    EXPECT_TRUE(copy == original);
    EXPECT_EQ(qHash(copy), qHash(original));
    EXPECT_TRUE(copy.isEqualVersion(original));

    // The composition version counts only for isEqualVersion, not for operator==.
    copy.setCompositionVersion(4);
    EXPECT_TRUE(copy == original);
    EXPECT_FALSE(copy.isEqualVersion(original));

    // The two differ in library data and version yet collapse to one entry, which needs the hash
    // to ignore everything that equality ignores.
    QSet<CUID> set{original, copy};
    EXPECT_EQ(set.size(), 1);
}

TEST(CUID, orderIsBySaltAlone)
{
    CuidFields low = sampleFields();
    low.salt = QStringLiteral("a");
    CuidFields high = sampleFields();
    high.salt = QStringLiteral("b");
    // The smaller key sits on the identity with the greater salt, so an order that looked at keys
    // first would reverse the result.
    high.compositionKey = -5;
    EXPECT_TRUE(makeCuid(low) < makeCuid(high));
    EXPECT_FALSE(makeCuid(high) < makeCuid(low));
}

TEST(CUID, framedRoundTripKeepsEveryField)
{
    CUID cuid = makeCuid(sampleFields());
    // The sample flag is false, the same as a default, so it has to be set for its loss to be
    // noticed.
    cuid.setOldVersion(true);
    CUID read;
    objectstest::readBytes(read, objectstest::storedBytes(cuid), 107);
    EXPECT_TRUE(read.isEqualVersion(cuid));
    // isEqualVersion ignores library data, so these fields need checks of their own.
    EXPECT_EQ(read.getLibraryKey(), 12);
    EXPECT_EQ(read.getLibraryVersion(), 255u);
    EXPECT_TRUE(read.isOlderVersion());
}

TEST(CUID, olderRecordsByEnclosingVersion)
{
    const CuidFields f = sampleFields();
    struct Case
    {
        int version;
        QByteArray bytes;
        quint32 compositionVersion; // what the identity holds after the read
        bool oldVersion;
    };
    CuidFields olderFlags = f;
    olderFlags.compositionVersion = 8;
    olderFlags.oldVersion = true;
    const Case cases[] = {
        // 23..100: an int32 inner version first; inner 0 reads no version fields.
        {60, innerVersionRecord(0, f, false), 77, false},
        {60, innerVersionRecord(1, olderFlags, true), 8, true},
        {23, innerVersionRecord(2, olderFlags, true), 8, true},
        // Up to 22 there is no inner version and no version fields.
        {22, innerVersionRecord(0, f, false).mid(4), 77, false},
    };
    for (const Case& c : cases) {
        CUID cuid;
        // 77 occurs in no record, so finding it after the read proves that the version field was
        // left alone rather than read or reset.
        cuid.setCompositionVersion(77);
        objectstest::readBytes(cuid, c.bytes, c.version);
        EXPECT_EQ(cuid.getCompositionKey(), f.compositionKey) << c.version;
        EXPECT_EQ(cuid.getSaltKey(), SALT) << c.version;
        EXPECT_EQ(cuid.getCompositionVersion(), c.compositionVersion) << c.version;
        EXPECT_EQ(cuid.isOlderVersion(), c.oldVersion) << c.version;
    }
}

TEST(CUID, plainFormCarriesNoVersionFields)
{
    const CUID cuid = makeCuid(sampleFields());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << cuid;
    }
    // A string is stored as a four-byte length and two bytes per character, so the 36-character
    // salt takes 76 bytes and the whole record 4 + 4 + 4 + 76 + 8 = 96.
    EXPECT_EQ(bytes.size(), 4 + 4 + 4 + (4 + 2 * SALT.size()) + 8);
    CUID read;
    // The plain form has no version to read, so this 9 must survive.
    read.setCompositionVersion(9);
    QDataStream in(bytes);
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(read == cuid);
    EXPECT_EQ(read.getLibraryKey(), 12);
    EXPECT_EQ(read.getCompositionVersion(), 9u);
}

TEST(CUID, travelsInVariantsThroughRegisteredStreamOperators)
{
    const CUID cuid = makeCuid(sampleFields());
    const ZOKID zokid(cuid, 42);
    EXPECT_NE(QMetaType::type("CUID"), QMetaType::UnknownType);
    EXPECT_NE(QMetaType::type("ZOKID"), QMetaType::UnknownType);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // For a custom type the variant writes the type's name and then relies on its registered
        // stream operators; without them the value would not survive the trip.
        out << QVariant::fromValue(cuid) << QVariant::fromValue(zokid);
    }
    QDataStream in(bytes);
    QVariant a;
    QVariant b;
    in >> a >> b;
    EXPECT_TRUE(a.value<CUID>() == cuid);
    EXPECT_TRUE(b.value<ZOKID>() == zokid);
}

// ---- ZOKID

TEST(ZOKID, equalityOrderAndHash)
{
    const CUID cuid = makeCuid(sampleFields());
    const ZOKID a(cuid, 5);
    const ZOKID b(CUID(), 5);
    // Order looks at the number alone while equality also looks at the CUID. Neither of these is
    // less than the other, yet they differ, so a container sorted by operator< would treat them as
    // one key.
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(ZOKID(cuid, 4) < a);
    EXPECT_TRUE(ZOKID(cuid, 5) == a);

    // Identities of library 0 and unnumbered identities still spread over the hash.
    CUID library0(cuid);
    library0.setLibraryKey(0);
    QSet<uint> hashes;
    for (quint64 n = 0; n < 50; ++n)
        hashes.insert(qHash(ZOKID(library0, n)));
    // A hash that merely multiplied by the library key would give a single value for all 50
    // numbers here.
    EXPECT_EQ(hashes.size(), 50);
    EXPECT_NE(qHash(ZOKID(CUID(), 0)), qHash(ZOKID(CUID(), 0)));
}

TEST(ZOKID, zeroNumberIsLoggedAndStored)
{
    figuretest::LogCapture log;
    ZOKID zokid(CUID(), 7);
    // Starting from 7 shows that zero is really stored: the message is a warning, not a refusal.
    zokid.setNumId(0);
    EXPECT_TRUE(zokid.isEmpty());
    if (log.available()) {
        EXPECT_EQ(log.messages().filter(QStringLiteral("Wrong numID. ID is empty")).size(), 1);
    }
}

TEST(ZOKID, framedRoundTripReadsTheIdentityWithTheEnclosingVersion)
{
    // The number needs more than 32 bits, so a truncating read or write would change it.
    ZOKID zokid(makeCuid(sampleFields()), 0x1234567890ULL);
    ZOKID read;
    objectstest::readBytes(read, objectstest::storedBytes(zokid), 105);
    EXPECT_TRUE(read == zokid);
    // Equality ignores the composition version, so this alone shows that the nested CUID's version
    // fields were read.
    EXPECT_EQ(read.getCUID().getCompositionVersion(), 3u);
}

// ---- CompositionPath

TEST(CompositionPath, compareInternalIDS)
{
    struct Case
    {
        QList<int> a;
        QList<int> b;
        bool less;
    };
    // The results fit a comparison by length first and then id by id: {5} comes before {1, 2}
    // although 5 > 1, and {1, 3} comes after {1, 2}. Equal lists are not less than each other, as
    // a sort requires.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 4}, true},
        {{1, 2, 4}, {1, 2, 3}, false},
        {{2}, {2}, false},
        {{7, 1}, {3}, false},
        {{3}, {7, 1}, true},
        {{5}, {1, 2}, true},
        {{1, 3}, {1, 2}, false},
        {{-1}, {0}, true},
        {{}, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompositionPath::compareInternalIDS(c.a, c.b), c.less) << c.a.size() << " vs " << c.b.size();
}

TEST(CompositionPath, equalityOrderAndHash)
{
    CompositionPath a;
    a.zokid = ZOKID(makeCuid(sampleFields()), 3);
    a.internalIds = {2, 9};
    CompositionPath b(a);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(qHash(a), qHash(b));
    // The swapped ids have the same sum and length, so only their order tells the paths apart; 2 <
    // 9 then puts a first.
    b.internalIds = {9, 2};
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a < b);

    // Paths without ids, or whose ids add up to 0, still hash apart.
    CompositionPath top(a);
    top.internalIds.clear();
    CompositionPath zeroSum(a);
    zeroSum.internalIds = {1, -1};
    EXPECT_NE(qHash(top), qHash(a));
    EXPECT_NE(qHash(top), qHash(zeroSum));
    EXPECT_TRUE(top.isTopParent());
    EXPECT_FALSE(a.isTopParent());
    EXPECT_TRUE(CompositionPath().isEmpty());
}

TEST(CompositionPath, framedAndPlainRoundTrips)
{
    CompositionPath path;
    path.zokid = ZOKID(makeCuid(sampleFields()), 77);
    // The -1 checks that ids keep their sign in both forms.
    path.internalIds = {4, 7, -1};

    CompositionPath framed;
    objectstest::readBytes(framed, objectstest::storedBytes(path), 101);
    EXPECT_TRUE(framed == path);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << path;
    }
    CompositionPath plain;
    QDataStream in(bytes);
    in >> plain;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(plain == path);
}

// A plain record whose id count claims more than the bytes hold marks the stream corrupt and leaves
// the path as it was.
TEST(CompositionPath, plainRecordWithLyingCountIsCorrupt)
{
    CompositionPath path;
    path.zokid = ZOKID(CUID(), 5);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The count claims 2147483647 ids, but the bytes hold one.
        out << path.zokid << qint32(0x7fffffff) << qint32(1);
    }
    CompositionPath read;
    // An id already present reveals a reader that clears or fills the list before it has checked
    // the count.
    read.internalIds = {8};
    QDataStream in(bytes);
    in >> read;
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_EQ(read.internalIds, QList<int>{8});
}
