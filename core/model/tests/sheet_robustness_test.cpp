// Damaged sheet-component bodies: every prefix and seeded mutations of each kind's body in every
// version it can carry give a component or a BaseException, never a crash or an unbounded allocation.

#include "core/model/tests/schemetestsupport.h"
#include "core/model/tests/sheetbodies.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>
#include <sys/resource.h>

using namespace sheettest;

namespace {

// Builds valid bodies for sheet components of several kinds, damages copies of them and feeds
// these to sheetbodies::read or readInto. The bodies come from bodies() and imageBody(), and
// survives() turns the outcome of a read into a bool that loops can check or count. Damage means
// cutting, changing the version, random mutation, or patching a count, a length or a colour byte
// at a fixed offset. Those offsets follow the layout that written() gives: a 16-byte head with the
// length of the rest at byte 8, then the fields. A field added ahead of a patched one moves it,
// and the sums must follow.
class SheetBodies : public Calibrated
{
};

// A file that cannot be opened gives an empty array, so a missing picture shows up only later, as
// an image body with no picture bytes.
QByteArray fileBytes(const char* name)
{
    QFile file(QStringLiteral(ZOK_TEST_DATA_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// An image body carrying the given picture bytes as they are.
QByteArray imageBody(const QByteArray& picture)
{
    // An ImageSheet without a picture supplies the leading fields and the rest is streamed by
    // hand, so the picture is never decoded on the way in and may declare any size.
    ImageSheet image;
    const QByteArray empty = written(image);
    // The sum is 77, the offset of the picture's byte count. The 11 is a QColor as QDataStream
    // writes it: one model byte and five 16-bit values.
    const int countAt = 16 + 6 * 8 + 1 + 11 + 1;
    QByteArray body = empty.left(countAt);
    QDataStream out(&body, QIODevice::Append);
    out.setVersion(QDataStream::Qt_4_6);
    out << qint32(picture.size());
    out.writeRawData(picture.constData(), picture.size());
    out << QStringLiteral("picture.png") << true;
    // ReadWrite opens the array at its start without truncating it. The length leaves out the
    // 16-byte head, so a body of 1000 bytes stores 984.
    QDataStream length(&body, QIODevice::ReadWrite);
    length.device()->seek(8);
    length << qint64(body.size() - 16);
    return body;
}

// The kind selects the reader and has to match the component the bytes were written from; the name
// only labels failures.
struct Body
{
    const char* name;
    int kind;
    QByteArray bytes;
};

// The order counts: the mutations of the whole list are drawn from one random sequence, so an
// entry added in the middle changes those of the entries after it.
QList<Body> bodies()
{
    QList<Body> list;
    PaperSheet paper(PaperSheet::A3);
    list.append({"paper", sheetbodies::PAPER, written(paper)});
    list.append({"image png", sheetbodies::IMAGE, imageBody(fileBytes("sheet_picture_30x40.png"))});
    list.append({"image jpeg", sheetbodies::IMAGE, imageBody(fileBytes("sheet_picture_30x40.jpg"))});
    list.append({"image 100000 x 100000", sheetbodies::IMAGE, imageBody(fileBytes("sheet_huge_declared.png"))});
    TableSheet table(QFont(), {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), QString()}});
    table.setFontColor(Qt::red);
    list.append({"table", sheetbodies::TABLE, written(table)});
    GroupSheet group;
    group.setPosition(3, 4);
    list.append({"group", sheetbodies::GROUP, written(group)});
    QPen dashed(Qt::red);
    dashed.setWidthF(0.35);
    dashed.setDashPattern({2.0, 1.0, 0.5, 1.0});
    // The negative width makes the rectangle run from (10, 20) to (-20, 60), so a body with a
    // negative size is covered too.
    FigureSheet segment(Figure::SEGMENT, QRectF(10, 20, -30, 40), dashed, QBrush(Qt::yellow, Qt::Dense4Pattern));
    segment.setLineStyle(LineGraphicsItem::LGS_ARROW, LineGraphicsItem::LGS_CIRCLE);
    list.append({"segment", sheetbodies::FIGURE, written(segment)});
    FigureSheet ellipse(Figure::ELLIPSE, QRectF(5, 5, 30, 20), QPen(Qt::black), QBrush(Qt::blue));
    list.append({"ellipse", sheetbodies::FIGURE, written(ellipse)});
    CompositionPath path;
    path.zokid = ZOKID(CUID(), 9);
    path.internalIds = {1, 2, 3};
    DescriptionArrowSheet arrow(nullptr, path, QStringLiteral("14"), QPointF(40, 50), QPointF(90, 20),
                                QFont(QStringLiteral("Liberation Sans"), 12),
                                DescriptionArrowSheet::DescriptionArrowStyle(102));
    list.append({"description arrow", sheetbodies::ARROW, written(arrow)});
    // A static scheme projection carries its whole drawing: wires, nodes, element records with labels,
    // free labels and blocks.
    ElectricSchemeProjection scheme(schemetest::richScheme(QStringLiteral("stored")), true);
    scheme.setPosition(5, 6);
    list.append({"static scheme projection", sheetbodies::SCHEME_PROJECTION, written(scheme)});
    ElectricSchemeProjection plain(schemetest::richScheme(QStringLiteral("plain")), false);
    list.append({"scheme projection", sheetbodies::SCHEME_PROJECTION, written(plain)});
    QList<std::shared_ptr<ElectricScheme>> schemes = {schemetest::richScheme(QStringLiteral("a"))};
    ElectricSchemeGroup schemeGroup(&schemes, 2);
    schemeGroup.setSpacing(4.5f);
    list.append({"scheme group", sheetbodies::SCHEME_GROUP, written(schemeGroup)});
    return list;
}

using sheetdamage::dropDumps;
using sheetdamage::maxResidentKiB;

/// Reads and reports whether the read ended in a component (true) or a BaseException (false).
bool survives(int kind, const QByteArray& bytes)
{
    // The counter lives as long as the process and is shared by all callers, so the 200th read may
    // fall in any body or round.
    static int reads = 0;
    if (++reads % 200 == 0)
        dropDumps();
    // An exception of another type passes through and fails the test. A null component counts as
    // false, like a refusal.
    try {
        return sheetbodies::read(kind, bytes) != nullptr;
    } catch (const BaseException&) {
        return false;
    }
}

TEST_F(SheetBodies, everyPrefixAndMutationIsAComponentOrAReadError)
{
    // Each body is tried under all 20 numbers with 40 mutations each: 800 per body, 9600 for the
    // 12 bodies.
    const int versions[] = {2, 4, 7, 10, 11, 12, 13, 14, 15, 17, 18, 20, 21, 26, 27, 104, 105, 106, 107, 110};
    std::mt19937 random(31);
    // Taken before bodies() runs, so the cost of building the bodies counts as growth too.
    const long before = maxResidentKiB();
    int read = 0;
    int refused = 0;
    for (const Body& body : bodies()) {
        SCOPED_TRACE(body.name);
        ASSERT_GE(body.bytes.size(), 16);
        EXPECT_TRUE(survives(body.kind, body.bytes)) << "the intact body reads";
        for (int n = 0; n < body.bytes.size(); ++n)
            EXPECT_FALSE(survives(body.kind, body.bytes.left(n))) << "a cut body reads: " << n;
        for (const int version : versions) {
            const QByteArray versioned = withVersion(body.bytes, version);
            // The result is ignored, since a body relabelled with another version may either read
            // or be refused; it only has to end in one of the two.
            survives(body.kind, versioned);
            for (int round = 0; round < 40; ++round) {
                QByteArray mutated = versioned;
                sheetdamage::mutate(mutated, random);
                ++(survives(body.kind, mutated) ? read : refused);
            }
        }
    }
    dropDumps();
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
    // Nothing was allocated for what the data claims (the 100,000 x 100,000 picture included).
    EXPECT_LT(maxResidentKiB() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(SheetBodies, hostileCountsAreReadErrors)
{
    // Both kinds have their first count at byte 77. In the table body the first row's cell count
    // follows the 4-byte row count, hence countAt + 4.
    const int countAt = 16 + 6 * 8 + 1 + 11 + 1;
    const QByteArray image = imageBody(fileBytes("sheet_picture_30x40.png"));
    TableSheet table(QFont(), {{QStringLiteral("a")}});
    const QByteArray tableBytes = written(table);
    const struct
    {
        const char* what;
        int kind;
        QByteArray body;
        int at;
        // Taken as a signed 32-bit number, 0xFFFFFFFE is -2.
        quint32 count;
    } cases[] = {
        {"picture bytes past the end", sheetbodies::IMAGE, image, countAt, 0x7FFFFFFFu},
        {"negative picture bytes", sheetbodies::IMAGE, image, countAt, 0xFFFFFFFEu},
        {"rows past the end", sheetbodies::TABLE, tableBytes, countAt, 0x40000000u},
        {"cells past the end", sheetbodies::TABLE, tableBytes, countAt + 4, 0x7FFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = c.body;
        // Four bytes are overwritten in place, so the length in the head stays true and the count
        // alone makes the read fail.
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.device()->seek(c.at);
        patch << c.count;
        EXPECT_THROW(sheetbodies::read(c.kind, bytes), BaseException);
    }
}

} // namespace

namespace {

// Found by the fuzzer: a colour whose model byte is out of range was handed to QColor as it was.
TEST_F(SheetBodies, colourWithUnknownModelReadsAsInvalid)
{
    RectComponent source;
    source.setColor(Qt::red);
    QByteArray body = written(source);
    const int modelAt = 16 + 6 * 8 + 1;
    for (const char model : {char(0xFF), char(6), char(0x7F)}) {
        body[modelAt] = model;
        RectComponent back;
        // A streamed QColor takes 11 bytes whatever its model, so the fields after it can still be
        // found. A bad model therefore costs only the colour, where a bad count ends the read.
        ASSERT_NO_THROW(readInto(back, body));
        EXPECT_FALSE(back.getColor().isValid());
    }
    // 1 is QColor::Rgb. The body is whole again for the last check, which shows that the model
    // byte alone made the colour invalid.
    body[modelAt] = char(1);
    // Found by the fuzzer as well: a table block whose head claims the largest length.
    TableSheet table;
    QByteArray lying = written(table);
    // QDataStream is big-endian by default, so the hex stands in stored order. This is the largest
    // qint64: adding the 16 bytes of the head to it would overflow.
    lying.replace(8, 8, QByteArray::fromHex("7fffffffffffffff"));
    EXPECT_THROW(sheetbodies::read(sheetbodies::TABLE, lying), BaseException);

    RectComponent rgb;
    readInto(rgb, body);
    EXPECT_EQ(rgb.getColor(), QColor(Qt::red));
}

} // namespace
