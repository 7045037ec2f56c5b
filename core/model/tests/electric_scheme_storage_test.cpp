// The stored record of a scheme: its layout, what the writer leaves out, the older versions, the repair
// of the connections after reading, and damaged records.

#include "core/model/projects/electricElements/electricidmanager.h"
#include "core/model/tests/objectstreams.h"
#include "core/model/tests/schemetestsupport.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QSet>

#include <random>

using electrictest::LogRecords;
using schemetest::readScheme;
using schemetest::schemeBytes;

namespace {

/// Writes fields the way a record lays them out.
class Fields
{
public:
    // From this stream version on, QDataStream writes a float with the stream's precision, which
    // is double by default, so 1.5f takes 8 bytes in these records.
    Fields() : out(&bytes, QIODevice::WriteOnly) { out.setVersion(QDataStream::Qt_4_6); }
    // Returns the wrapper and not the stream, so raw() can follow in the same chain.
    template <class T> Fields& operator<<(const T& value)
    {
        out << value;
        return *this;
    }
    // Adds the bytes without a length in front. Streaming the QByteArray with the operator would
    // put its 4-byte size first, and a nested record would no longer start where the reader looks
    // for it.
    Fields& raw(const QByteArray& data)
    {
        out.writeRawData(data.constData(), data.size());
        return *this;
    }
    /// The fields as the payload of a block with a head.
    QByteArray block(qint32 version, qint32 compatible) const
    {
        QByteArray result;
        QDataStream head(&result, QIODevice::WriteOnly);
        // The size is taken from the payload itself, so a head made here agrees with its bytes; a
        // test that needs a false count has to put it into the fields. The head takes 4 + 4 + 8 =
        // 16 bytes.
        head << version << compatible << qint64(bytes.size());
        return result + bytes;
    }
    // Public because the headless records of old versions are passed to the reader as they are,
    // without block().
    QByteArray bytes;

private:
    // Writes into bytes through a pointer. Members are destroyed in reverse order of declaration,
    // so it has to stay below bytes to be gone before its target.
    QDataStream out;
};

QByteArray recordOf(Serializable& component)
{
    return objectstest::storedBytes(component);
}

/// Every id is valid for its component and used once.
void expectValidUniqueIds(ElectricScheme& scheme)
{
    // Used only to parse ids. It is a fresh manager, so the check does not lean on the registry of
    // the scheme under test.
    ElectricIDManager checker;
    QSet<QString> seen;
    for (const auto& component : scheme.getAllComponentsList()) {
        QString prefix;
        int number = 0;
        EXPECT_TRUE(checker.parseComponentID(component, prefix, number))
            << component->getElectricComponentID().toStdString();
        EXPECT_FALSE(seen.contains(component->getElectricComponentID()));
        seen.insert(component->getElectricComponentID());
    }
}

} // namespace

TEST(ElectricSchemeStorage, emptySchemeIsItsNameAndSevenZeros)
{
    ElectricScheme scheme;
    scheme.setElectricSchemeName(QStringLiteral("E"));
    // Set explicitly because the expected bytes hold 0 for the line type, and a scheme that is not
    // told its type can take another one from the settings.
    scheme.setLineType(ElectricScheme::SINGLE_LINE);
    Fields expected;
    expected << QStringLiteral("E");
    // Six section counts (nodes, elements, wires, labels, blocks, groups) and the line type. With
    // 6 bytes for the name "E" the payload is 6 + 28 = 34 bytes, and the record is 50.
    for (int i = 0; i < 7; ++i)
        expected << qint32(0);
    EXPECT_EQ(schemeBytes(scheme), expected.block(102, 101));
}

TEST(ElectricSchemeStorage, roundTripKeepsComponentsConnectionsAndIds)
{
    auto source = schemetest::richScheme(QStringLiteral("main"));
    source->setLineType(ElectricScheme::MULTI_LINE);
    const QByteArray bytes = schemeBytes(*source);
    bool atEnd = false;
    // atEnd tells whether the reader used up the whole record. Without it, a reader that stopped
    // early could still return a scheme that looks right.
    auto read = readScheme(bytes, 107, &atEnd);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(read->getElectricShemeName(), QStringLiteral("main"));
    EXPECT_EQ(read->getLineType(), ElectricScheme::MULTI_LINE);
    ASSERT_EQ(read->getElectricNodes().size(), source->getElectricNodes().size());
    ASSERT_EQ(read->getElectricElements().size(), 4);
    ASSERT_EQ(read->getElectricWires().size(), 2);
    EXPECT_EQ(read->getElectricLabels().size(), 2);
    EXPECT_EQ(read->getElectricBlocks().size(), 1);
    ASSERT_EQ(read->getElectricGroups().size(), 1);
    const auto nodes = read->getElectricNodes();
    const auto elements = read->getElectricElements();
    // Compares pointers, so the element has to hold the very nodes of the read scheme's list;
    // nodes of its own at the same positions would fail.
    EXPECT_EQ(elements.at(0)->getConnectedNodes(), (QList<std::shared_ptr<ElectricNode>>{nodes.at(0), nodes.at(1)}));
    EXPECT_EQ(read->getElectricWires().at(0)->getNodeNo(0), nodes.at(1));
    EXPECT_EQ(read->getElectricWires().at(0)->getNodeNo(1), nodes.at(2));
    EXPECT_EQ(read->getElectricWires().at(1)->getName(), QStringLiteral("L1"));
    EXPECT_EQ(read->getElectricGroups().at(0)->getConnectedNodes().size(), 1);
    EXPECT_FALSE(read->getSegments().isEmpty()) << "segments are indexed after reading";
    const auto sourceAll = source->getAllComponentsList();
    const auto readAll = read->getAllComponentsList();
    // Has to be fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(readAll.size(), sourceAll.size());
    for (int i = 0; i < readAll.size(); ++i)
        EXPECT_EQ(readAll.at(i)->getElectricComponentID(), sourceAll.at(i)->getElectricComponentID());
    expectValidUniqueIds(*read);
}

TEST(ElectricSchemeStorage, randomSchemesReadBackToTheirOwnBytesAndNumbering)
{
    const ElectricComponent::ElectricComponentType kinds[] = {
        ElectricComponent::ELECTRIC_ELEMENT_TYPE, ElectricComponent::ELECTRIC_NODE_TYPE,
        ElectricComponent::ELECTRIC_WIRE_TYPE,    ElectricComponent::ELECTRIC_LABEL_TYPE,
        ElectricComponent::ELECTRIC_BLOCK_TYPE,   ElectricComponent::ELECTRIC_GROUP_TYPE};
    for (const unsigned seed : {3u, 17u, 29u, 4711u, 20261230u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Gives 0 to n - 1. The argument must be above zero, since the remainder by zero is
        // undefined; the node and component lists passed to it below are filled by the elements
        // placed first.
        const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
        auto source = std::make_shared<ElectricScheme>();
        source->setElectricSchemeName(QStringLiteral("random %1").arg(seed));
        QList<std::shared_ptr<ElectricElement>> elements;
        // Gives 4 to 33 elements, so there are terminals to wire up for every seed.
        const int count = 4 + pick(30);
        for (int i = 0; i < count; ++i)
            elements << schemetest::placeElement(*source, quint64(i + 1), float(pick(40) * 4), float(-pick(40) * 3));
        for (int i = 0, n = pick(12); i < n; ++i)
            source->addElectricNode(std::make_shared<ElectricNode>(Vec2f(float(pick(80)), float(-pick(80)))));
        const auto nodes = source->getElectricNodes();
        for (int i = 0, n = 1 + pick(40); i < n; ++i) {
            // The two draws are independent, so a wire may start and end at the same node, and
            // several wires may meet at one node.
            auto wire = schemetest::connect(*source, nodes.at(pick(nodes.size())), nodes.at(pick(nodes.size())));
            // Names come from L0 to L8 and may repeat; only component ids have to be unique.
            if (pick(2))
                wire->setName(QStringLiteral("L%1").arg(pick(9)));
            if (pick(2))
                wire->setLength(float(pick(5000)));
            if (pick(3) == 0)
                wire->setVeinsCount(1 + pick(5));
            wire->setWireType(ElectricWire::ElectricWireType(pick(3)));
            wire->setDrawName(pick(2) != 0);
        }
        for (int i = 0, n = pick(4); i < n; ++i)
            source->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("t%1").arg(i), QFont()));
        for (int i = 0, n = pick(3); i < n; ++i)
            source->addElectricBlock(std::make_shared<ElectricBlock>(QRectF(pick(20), -pick(20), 5.0, 4.0)));
        // The draw is part of the loop condition, so the first miss ends the grouping. The step of
        // 2 keeps an element out of a second group: the pairs are 0 and 1, then 2 and 3.
        for (int i = 0; i + 1 < elements.size() && pick(3) == 0; i += 2) {
            auto group = std::make_shared<ElectricGroup>();
            group->groupElements({elements.at(i), elements.at(i + 1)});
            source->addElectricGroup(group);
        }
        // Gaps in the numbering: the read scheme finds them free as the source has them.
        auto all = source->getAllComponentsList();
        // Up to five draws, of which only those that hit a wire or a label remove something. Wires
        // and labels leave their numbers free this way, while a draw of another type changes
        // nothing.
        for (int i = 0, n = pick(6); i < n; ++i) {
            const auto victim = all.at(pick(all.size()));
            if (victim->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
                source->removeElectricWire(std::static_pointer_cast<ElectricWire>(victim));
            else if (victim->getType() == ElectricComponent::ELECTRIC_LABEL_TYPE)
                source->removeElectricLabel(std::static_pointer_cast<ElectricLabel>(victim));
            // Taken again after a removal, so that a later draw cannot pick a component that has
            // already left the scheme.
            all = source->getAllComponentsList();
        }
        source->updateSegmentsList();
        const QByteArray bytes = schemeBytes(*source);
        bool atEnd = false;
        auto read = readScheme(bytes, 107, &atEnd);
        EXPECT_TRUE(atEnd);
        // Writing the read scheme again has to give the same bytes, which also shows that the
        // repair after reading changes nothing in a sound scheme.
        EXPECT_EQ(schemeBytes(*read), bytes);
        const auto wires = source->getElectricWires();
        const auto readWires = read->getElectricWires();
        ASSERT_EQ(readWires.size(), wires.size());
        for (int i = 0; i < wires.size(); ++i) {
            EXPECT_EQ(readWires.at(i)->getName(), wires.at(i)->getName());
            EXPECT_EQ(readWires.at(i)->getNameLabel()->getLabel(), wires.at(i)->getNameLabel()->getLabel());
            EXPECT_EQ(readWires.at(i)->boundingRect(), wires.at(i)->boundingRect());
        }
        auto* readIds = read->getIDManager();
        // An id still held for a removed component, or one counted twice while reading, would make
        // the two numbers differ.
        EXPECT_EQ(readIds->getUsedCount(), read->getAllComponentsList().size());
        for (const auto kind : kinds) {
            SCOPED_TRACE(int(kind));
            // What the numbers in use leave free below the highest, as a fresh registry of the same ids sees it.
            ElectricIDManager expected;
            expected.synchronizeWithComponents(read->getAllComponentsList());
            EXPECT_EQ(readIds->getNextNumber(kind), expected.getNextNumber(kind));
            EXPECT_EQ(readIds->getFreeNumbers(kind), expected.getFreeNumbers(kind));
        }
        expectValidUniqueIds(*read);
    }
}

TEST(ElectricSchemeStorage, blockedComponentsAreLeftOutAndIndicesCountWrittenNodes)
{
    ElectricScheme scheme;
    auto tool = std::make_shared<ElectricNode>(Vec2f(-5, -5));
    tool->blockSerialization();
    // Added first on purpose. In the scheme the terminals then have positions 1 and 2, but among
    // the written nodes 0 and 1. If scheme positions were stored, index 1 would name the second
    // terminal and index 2 would be out of range, so the element would come back with one node in
    // place of two.
    scheme.addElectricNode(tool);
    const auto element = schemetest::placeElement(scheme, 1, 0, 0);
    auto toolLabel = std::make_shared<ElectricLabel>(QStringLiteral("tool"), QFont());
    toolLabel->blockSerialization();
    scheme.addElectricLabel(toolLabel);

    auto read = readScheme(schemeBytes(scheme), 107);
    ASSERT_EQ(read->getElectricNodes().size(), 2);
    EXPECT_TRUE(read->getElectricLabels().isEmpty());
    const auto terminals = read->getElectricElements().at(0)->getConnectedNodes();
    ASSERT_EQ(terminals.size(), 2);
    EXPECT_EQ(terminals.at(0)->getPosition(), Vec2f(0, 0));
    EXPECT_EQ(terminals.at(1)->getPosition(), Vec2f(2, 0));
}

TEST(ElectricSchemeStorage, wireWithoutEndNodeOneIsLeftOutAndTheCountFollows)
{
    LogRecords log;
    auto scheme = schemetest::richScheme(QStringLiteral("w"));
    auto dangling = std::make_shared<ElectricWire>();
    // Only end 0 gets a node. The scheme now holds three wires, of which the record may announce
    // two; a count of 3 would make the reader take the labels that follow for a wire.
    dangling->setNodeNo(scheme->getElectricNodes().at(0), 0);
    scheme->addElectricWire(dangling);
    bool atEnd = false;
    auto read = readScheme(schemeBytes(*scheme), 107, &atEnd);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(read->getElectricWires().size(), 2);
    // The log is checked only when its records can be captured; the checks on the read scheme hold
    // without it.
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Cannot find electric node for wire. Cannot serialize wire"), 2), 1);
    }
    dangling->clearConnectedNodes();
}

TEST(ElectricSchemeStorage, groupNodeMissingFromTheSchemeIsSkippedWithAWarning)
{
    LogRecords log;
    auto scheme = schemetest::richScheme(QStringLiteral("g"));
    const auto group = scheme->getElectricGroups().at(0);
    auto stray = std::make_shared<ElectricNode>(Vec2f(30, 0));
    // Joins the group but not the scheme, so there is no node index that could be written for it.
    group->addElectricNode(stray);
    QByteArray bytes;
    ASSERT_NO_THROW(bytes = schemeBytes(*scheme)) << "one stray node does not fail the save";
    bool atEnd = false;
    auto read = readScheme(bytes, 107, &atEnd);
    EXPECT_TRUE(atEnd) << "the record is complete";
    ASSERT_EQ(read->getElectricGroups().size(), 1);
    EXPECT_EQ(read->getElectricGroups().at(0)->getConnectedNodes().size(), 1) << "the written node only";
    // The block is checked as well as the group, so the rest of the scheme has to survive the
    // skipped node.
    EXPECT_EQ(read->getElectricBlocks().size(), 1);
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Cannot find electric node of group. The node will not be serialized"), 4),
                  1);
    }
    group->removeElectricNode(stray, false);
}

TEST(ElectricSchemeStorage, olderVersionsReadTheirFields)
{
    SelectionList multi = Settings::getInstance()
                              ->getValue(QStringLiteral("Electric scheme/Electric scheme type"))
                              .value<SelectionList>();
    // Copied before setCurrent changes the list, so the last line of the test can put the old
    // setting back.
    const QVariant before = QVariant::fromValue(multi);
    // Makes MULTI_LINE the type for records that store none. The record of version 102 stores 0,
    // which reads as SINGLE_LINE, so a stored type and one from the settings can be told apart.
    multi.setCurrent(1);
    Settings::getInstance()->setValue(QStringLiteral("Electric scheme/Electric scheme type"),
                                      QVariant::fromValue(multi));

    // Appends n empty sections and returns the same Fields, so the call can wrap a chain and be
    // followed by more fields.
    const auto counts = [](Fields& f, int n) -> Fields& {
        for (int i = 0; i < n; ++i)
            f << qint32(0);
        return f;
    };
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int outer;
        QString name;
        qint32 lineType;
    };
    Fields v102, v101, v50, v18, v13, v11;
    // Six empty sections and then the line type, the field that the record of version 101 below
    // does not have.
    counts(v102 << QStringLiteral("current"), 6) << qint32(0);
    counts(v101 << QStringLiteral("no line type"), 6);
    // The leading 13 is the scheme's own version, stored as a plain number without a block head.
    // It decides the layout, so only five sections follow although the enclosing version is 50.
    counts(v50 << qint32(13) << QStringLiteral("own version 13"), 5);
    counts(v18 << QStringLiteral("eighteen"), 6);
    // Five sections, without groups. The same bytes are read as version 14 at the end of the test,
    // where a sixth count is missing and the read has to throw.
    counts(v13 << QStringLiteral("no groups"), 5);
    // Starts directly with the sections, because the record of version 11 has no name.
    counts(v11, 5);
    const Case cases[] = {
        {"102", v102.block(102, 101), 107, QStringLiteral("current"), ElectricScheme::SINGLE_LINE},
        {"101 keeps the setting's line type", v101.block(101, 101), 107, QStringLiteral("no line type"),
         ElectricScheme::MULTI_LINE},
        {"enclosing 50 reads the scheme's own version", v50.bytes, 50, QStringLiteral("own version 13"),
         ElectricScheme::MULTI_LINE},
        {"enclosing 18 has no own version", v18.bytes, 18, QStringLiteral("eighteen"), ElectricScheme::MULTI_LINE},
        {"13 has no groups", v13.bytes, 13, QStringLiteral("no groups"), ElectricScheme::MULTI_LINE},
        {"11 has no name", v11.bytes, 11, QString(), ElectricScheme::MULTI_LINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool atEnd = false;
        std::shared_ptr<ElectricScheme> read;
        EXPECT_NO_THROW(read = readScheme(c.bytes, c.outer, &atEnd));
        // A failed read leaves the pointer null. Going on with the next case, and not ending the
        // test with a fatal assertion, makes sure that the setting is restored below.
        if (!read)
            continue;
        EXPECT_TRUE(atEnd) << "every field read, none more";
        EXPECT_EQ(read->getElectricShemeName(), c.name);
        EXPECT_EQ(read->getLineType(), c.lineType);
    }
    // One field too few for the version is a read error, not a zero.
    EXPECT_THROW(readScheme(v13.bytes, 14), BaseException);
    Settings::getInstance()->setValue(QStringLiteral("Electric scheme/Electric scheme type"), before);
}

TEST(ElectricSchemeStorage, headlessRecordOfVersion18WithNodesAndAWireComesBackConnected)
{
    // A record as version 18 wrote it: no heads, floats as doubles, no own scheme version.
    Fields f;
    f << QStringLiteral("old panel");
    f << qint32(3); // nodes: x, y, element child, id, visible
    f << 0.0f << 0.0f << false << QStringLiteral("n_1") << true;
    f << 0.0f << 1.5f << false << QStringLiteral("n_2") << true; // off its wire end: placed back on it
    f << 4.0f << 4.0f << false << QStringLiteral("n_3") << false;
    f << qint32(0); // elements
    f << qint32(1); // wires
    f << qint32(2); // segments, each after a word the reader skips
    // Runs from (0, 0) to (0, 2), three coordinates for each point. The next segment starts at
    // that same point and ends at (3, 2), which is where the second node has to end up.
    f << qint32(0) << qint32(7) << qint32(Segment::VERTICAL) << 0.0f << 0.0f << 0.0f << 0.0f << 2.0f << 0.0f;
    f << qint32(0) << qint32(8) << qint32(Segment::HORIZONTAL) << 0.0f << 2.0f << 0.0f << 3.0f << 2.0f << 0.0f;
    f << QStringLiteral("w_1") << qint32(0);  // id, no parameters
    // Indices into the nodes written above. The third node is named by neither end, so it must
    // come back without connections.
    f << qint32(0) << qint32(1);              // its end nodes by index
    f << qint32(0) << qint32(0) << qint32(0); // labels, blocks, groups

    bool atEnd = false;
    std::shared_ptr<ElectricScheme> read;
    ASSERT_NO_THROW(read = readScheme(f.bytes, 18, &atEnd));
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(read->getElectricShemeName(), QStringLiteral("old panel"));
    const auto nodes = read->getElectricNodes();
    const auto wires = read->getElectricWires();
    ASSERT_EQ(nodes.size(), 3);
    ASSERT_EQ(wires.size(), 1);
    const auto& wire = wires.first();
    EXPECT_EQ(wire->getElectricComponentID(), QStringLiteral("w_1"));
    ASSERT_EQ(wire->getSegments()->size(), 2);
    EXPECT_EQ(wire->getNodeNo(0), nodes.at(0));
    EXPECT_EQ(wire->getNodeNo(1), nodes.at(1));
    EXPECT_TRUE(nodes.at(0)->isConnectedWith(wire));
    EXPECT_TRUE(nodes.at(1)->isConnectedWith(wire));
    // The node was stored at (0, 1.5); the values are now those of the wire's last point, so the
    // node follows the wire and not the reverse.
    EXPECT_FLOAT_EQ(nodes.at(1)->x(), 3.0f);
    EXPECT_FLOAT_EQ(nodes.at(1)->y(), 2.0f);
    EXPECT_FALSE(nodes.at(2)->isVisible());
    EXPECT_EQ(nodes.at(2)->getConnectedComponentsCount(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nodes.at(i)->getElectricComponentID(), QStringLiteral("n_%1").arg(i + 1));
    expectValidUniqueIds(*read);
    // The stored ids are taken: a new node gets the next free one.
    auto added = std::make_shared<ElectricNode>(Vec2f(9, 9));
    // n_1 to n_3 have to be registered by the load itself. If they were only copied into the
    // nodes, the new node could be given one of them again.
    read->addElectricNode(added);
    EXPECT_EQ(added->getElectricComponentID(), QStringLiteral("n_4"));
}

TEST(ElectricSchemeStorage, elementNodeIndexOutOfRangeIsLoggedAndSkipped)
{
    LogRecords log;
    ElectricNode node(Vec2f(1, 1));
    ElectricElement element;
    Fields f;
    f << QStringLiteral("s") << qint32(1);
    f.raw(recordOf(node));
    f << qint32(1);
    f.raw(recordOf(element));
    f << qint32(2) << qint32(1) << qint32(0); // an index equal to the node count, then a good one
    // Wires, labels, blocks, groups and the line type. They keep the record complete, so atEnd
    // shows that the reader stepped over the bad index and stayed in place.
    f << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(0);
    bool atEnd = false;
    auto read = readScheme(f.block(102, 101), 107, &atEnd);
    EXPECT_TRUE(atEnd);
    ASSERT_EQ(read->getElectricElements().size(), 1);
    // Of the indices 1 and 0 only 0 is valid with one node, so the element keeps exactly that
    // connection.
    EXPECT_EQ(read->getElectricElements().at(0)->getConnectedNodes(),
              QList<std::shared_ptr<ElectricNode>>{read->getElectricNodes().at(0)});
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Error while deserializing electric nodes"), 8), 1);
        EXPECT_EQ(log.count(QStringLiteral("Electric node index is out of range"), 1), 1);
    }
}

TEST(ElectricSchemeStorage, wireEndNodeIndexOutOfRangeDropsTheWire)
{
    LogRecords log;
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(3, 0));
    auto wire = ElectricWire::makeFromNodes(a, b, Segment::HORIZONTAL);
    // The two edges of the valid range 0 to 1: a value equal to the node count and one below zero.
    for (const qint32 bad : {2, -1}) {
        Fields f;
        f << QStringLiteral("s") << qint32(2);
        f.raw(recordOf(*a)).raw(recordOf(*b));
        f << qint32(0) << qint32(2);
        // The wire with the bad end comes first, so the good one after it is read only if dropping
        // a wire still consumes its whole record and both indices.
        f.raw(recordOf(*wire)) << qint32(0) << bad;
        f.raw(recordOf(*wire)) << qint32(0) << qint32(1);
        f << qint32(0) << qint32(0) << qint32(0) << qint32(0);
        bool atEnd = false;
        auto read = readScheme(f.block(102, 101), 107, &atEnd);
        EXPECT_TRUE(atEnd);
        ASSERT_EQ(read->getElectricWires().size(), 1) << "the good wire stays";
        EXPECT_EQ(read->getElectricWires().at(0)->getNodeNo(1), read->getElectricNodes().at(1));
    }
    if (log.available()) {
        // One message for each of the two passes, since the same log object lives across the loop.
        EXPECT_EQ(log.count(QStringLiteral("Electric node index of wire is out of range. Wire dropped")), 2);
    }
    wire->clearConnectedNodes();
}

TEST(ElectricSchemeStorage, sharedTerminalComesBackSplitByAZeroLengthWire)
{
    ElectricScheme scheme;
    const auto first = schemetest::placeElement(scheme, 1, 0, 0);
    auto second = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    second->setZOKId(ZOKID(CUID(), 2));
    second->setPlacement(ElectricPlacement(Vec2f(2, 0), 0.0f));
    const auto shared = first->getConnectedNodes().at(1);
    // Both elements now hold this node. It is already in the scheme, so only the second element's
    // other node has to be added below.
    second->addElectricNode(shared);
    auto own = std::make_shared<ElectricNode>(Vec2f(4, 0));
    scheme.addElectricNode(own);
    second->addElectricNode(own);
    scheme.addElectricElement(second);

    auto read = readScheme(schemeBytes(scheme), 107);
    // The record holds the nodes at x = 0, 2 and 4 and no wire. The fourth node and the wire are
    // made while reading, when the terminal shared at x = 2 is split.
    ASSERT_EQ(read->getElectricNodes().size(), 4) << "three read and the copy";
    ASSERT_EQ(read->getElectricWires().size(), 1);
    const auto joint = read->getElectricWires().at(0);
    const auto n0 = joint->getNodeNo(0);
    const auto n1 = joint->getNodeNo(1);
    ASSERT_TRUE(n0 && n1);
    EXPECT_NE(n0, n1);
    EXPECT_EQ(n0->getPosition(), n1->getPosition());
    EXPECT_NEAR(joint->getLenght(), 0.0f, 1e-6);
    int holders = 0;
    for (const auto& element : read->getElectricElements()) {
        const auto nodes = element->getConnectedNodes();
        holders += (nodes.contains(n0) ? 1 : 0) + (nodes.contains(n1) ? 1 : 0);
        // Needed beside the total: one element holding both halves would also add up to 2, while
        // the other was left without its terminal.
        EXPECT_FALSE(nodes.contains(n0) && nodes.contains(n1));
    }
    EXPECT_EQ(holders, 2) << "each element holds one of the two";
    expectValidUniqueIds(*read);
}

TEST(ElectricSchemeStorage, freeNodeLiesOnItsWireEnd)
{
    ElectricScheme scheme;
    auto terminal = schemetest::placeElement(scheme, 1, 0, 0)->getConnectedNodes().at(1);
    auto free = std::make_shared<ElectricNode>(Vec2f(6, 3));
    scheme.addElectricNode(free);
    schemetest::connect(scheme, terminal, free);
    // Moves the node alone, so the record holds a node at (7.5, 2) and a wire that ends at (6, 3).
    free->setPosition(Vec2f(7.5f, 2.0f)); // moved away from the wire's end without the wire

    auto read = readScheme(schemeBytes(scheme), 107);
    const auto wire = read->getElectricWires().at(0);
    const auto end = wire->getNodeNo(1);
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->x(), wire->getLastPosition().x(), 1e-6);
    EXPECT_NEAR(end->y(), wire->getLastPosition().y(), 1e-6);
    // Shows which side gave way. The comparisons above would also pass if the wire had been
    // stretched to the node at 7.5.
    EXPECT_NEAR(end->x(), 6.0f, 1e-5);
}

TEST(ElectricSchemeStorage, repeatedAndInvalidIdsAreRenumberedOnLoad)
{
    // The same node record twice (both "n_1") and one never registered ("undefined_0").
    ElectricScheme owner;
    auto registered = std::make_shared<ElectricNode>(Vec2f(1, 1));
    owner.addElectricNode(registered);
    ASSERT_EQ(registered->getElectricComponentID(), QStringLiteral("n_1"));
    ElectricNode fresh(Vec2f(2, 2));
    Fields f;
    f << QStringLiteral("ids") << qint32(3);
    // The first two records are the same bytes, so the reader gets "n_1" twice and has to give the
    // second node another number.
    f.raw(recordOf(*registered)).raw(recordOf(*registered)).raw(recordOf(fresh));
    // Elements, wires, labels, blocks, groups and the line type, each zero.
    for (int i = 0; i < 6; ++i)
        f << qint32(0);
    auto read = readScheme(f.block(102, 101), 107);
    ASSERT_EQ(read->getElectricNodes().size(), 3);
    EXPECT_EQ(read->getElectricNodes().at(0)->getElectricComponentID(), QStringLiteral("n_1")) << "kept by the first";
    expectValidUniqueIds(*read);
}

TEST(ElectricSchemeStorage, cutSchemeRecordIsAReadError)
{
    auto scheme = schemetest::richScheme(QStringLiteral("cut"));
    const QByteArray bytes = schemeBytes(*scheme);
    // Covers cuts inside the head and the name as well as in the sections; length 0 is the empty
    // record.
    for (int length = 0; length < bytes.size(); ++length) {
        bool refused = false;
        try {
            readScheme(bytes.left(length), 107);
        } catch (const BaseException&) {
            refused = true;
        }
        EXPECT_TRUE(refused) << "cut at " << length << " of " << bytes.size();
    }
    // Headless records of old versions are cut as well.
    Fields old;
    // The own version 13, the name and five empty sections. There is no block head with a size
    // here, so a cut shows only when a field runs out of bytes.
    old << qint32(13) << QStringLiteral("old") << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(0);
    for (int length = 0; length < old.bytes.size(); ++length)
        EXPECT_THROW(readScheme(old.bytes.left(length), 50), BaseException) << "cut at " << length;
}

TEST(ElectricSchemeStorage, mutatedSchemeRecordsEndInAReadErrorOrAWholeScheme)
{
    auto scheme = schemetest::richScheme(QStringLiteral("mutated"));
    const QByteArray bytes = schemeBytes(*scheme);
    // The lambda drops the scheme that comes back, since only the way the read ends matters here.
    objectstest::feedDamaged(
        bytes, [](const QByteArray& b) { readScheme(b, 107); }, 500, 23);
}

TEST(ElectricSchemeStorage, hugeCountsWithFewBytesAreReadErrors)
{
    // Moves the huge count through the six sections. For section 2 the nodes and elements are zero
    // and the wire count is 2147483632, with no bytes after it.
    for (int section = 0; section < 6; ++section) {
        Fields f;
        f << QStringLiteral("huge");
        for (int i = 0; i < section; ++i)
            f << qint32(0);
        f << qint32(0x7FFFFFF0);
        // The block head gives the true payload size, so the error has to come from the count
        // itself.
        EXPECT_THROW(readScheme(f.block(102, 101), 107), BaseException) << "section " << section;
    }
}
