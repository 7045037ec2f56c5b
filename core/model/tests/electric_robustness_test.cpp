// Damaged records of scheme components and symbols: every cut record is a read error, mutated records
// end in a BaseException or a whole object, and memory stays bounded by the input.

#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"

#include <functional>

namespace {

// Stores one filled object for each of five scheme component kinds and feeds the bytes back to
// their readers whole, cut short, mutated and with absurd counts. records() pairs the bytes with a
// closure that hides the type, so the test loops need no templates. A closure reports a refused
// record only by letting the exception out; returning means the record was accepted.
struct Record
{
    const char* kind;
    QByteArray bytes;
    std::function<void(const QByteArray&)> read;
};

// The lambda makes a new T on each call, so a read that stops halfway leaves no state behind for
// the next damaged copy.
template <class T> std::function<void(const QByteArray&)> reader()
{
    return [](const QByteArray& bytes) {
        T object;
        objectstest::readBytes(object, bytes, 110);
    };
}

QList<Record> records()
{
    ElectricNode node(Vec2f(1, 2));
    node.setNodeName(QStringLiteral("X1"));
    auto wire = ElectricWire::makeFromNodes(std::make_shared<ElectricNode>(Vec2f(0, 0)),
                                            std::make_shared<ElectricNode>(Vec2f(4, 3)), Segment::VERTICAL);
    wire->setName(QStringLiteral("L1"));
    ElectricElement element;
    element.setCustomFont(QFont(QStringLiteral("Arial"), 7));
    ElectricLabel label{QString(), QFont()};
    label.setExpression(QStringLiteral("$a$"));
    ElectricSymbol symbol;
    symbol.addFigure(std::make_shared<Polygon2d>(QList<QPointF>{{0, 0}, {1, 0}, {1, 1}}, true));
    symbol.addFigure(std::make_shared<Arc2d>(QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, 0)));
    symbol.addFigure(std::make_shared<Circle2d>(QPointF(0, 0), 1));
    symbol.addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
    symbol.addComplexNodePosition(Vec2f(1, 1), nullptr, QStringLiteral("C"));
    symbol.addElectricLabel(std::make_shared<ElectricLabel>(label));
    const QList<Record> list{
        {"node", objectstest::storedBytes(node), reader<ElectricNode>()},
        {"wire", objectstest::storedBytes(*wire), reader<ElectricWire>()},
        {"element", objectstest::storedBytes(element), reader<ElectricElement>()},
        {"label", objectstest::storedBytes(label), reader<ElectricLabel>()},
        {"symbol", objectstest::storedBytes(symbol), reader<ElectricSymbol>()},
    };
    // Untied only after the list is built: the wire's bytes are already stored there, so dropping
    // its two nodes cannot change the record.
    wire->clearConnectedNodes();
    return list;
}

} // namespace

TEST(ElectricRecords, cutRecordsAreReadErrorsNeverZeros)
{
    for (const Record& record : records()) {
        record.read(record.bytes); // the whole record reads
        // Starts at the empty record and stops one byte short of the whole, so a 10-byte record is
        // tried at lengths 0 to 9.
        for (int length = 0; length < record.bytes.size(); ++length) {
            bool refused = false;
            try {
                record.read(record.bytes.left(length));
            } catch (const BaseException&) {
                refused = true;
            }
            EXPECT_TRUE(refused) << record.kind << " cut at " << length << " of " << record.bytes.size();
        }
    }
}

TEST(ElectricRecords, mutatedRecordsEndInAReadErrorOrAWholeObject)
{
    for (const Record& record : records()) {
        SCOPED_TRACE(record.kind);
        objectstest::feedDamaged(record.bytes, record.read, 400, 17);
    }
}

TEST(ElectricRecords, hugeCountsWithFewBytesAreReadErrors)
{
    // A segment count, a figure count and a polygon's point count of two thousand million.
    QByteArray wire;
    {
        QDataStream out(&wire, QIODevice::WriteOnly);
        // The payload size of 4 covers exactly the count that follows, so the head agrees with the
        // bytes and only the count, 2147483632, is false.
        out << qint32(109) << qint32(108) << qint64(4) << qint32(0x7FFFFFF0);
    }
    EXPECT_THROW(reader<ElectricWire>()(wire), BaseException);
    QByteArray symbol;
    {
        QDataStream out(&symbol, QIODevice::WriteOnly);
        // The size adds up to 17: 4 for the null string's length marker, 4 and 4 for the two
        // integers, 1 for the bool and 4 for the point count.
        out << qint32(108) << qint32(107) << qint64(4 + 4 + 4 + 1 + 4) << QString() << qint32(1) << qint32(6) << true
            << qint32(0x7FFFFFF0);
    }
    EXPECT_THROW(reader<ElectricSymbol>()(symbol), BaseException);
}
