// The stored record of a scheme: its sections, the connections as node indices, the older versions,
// and the repair of the connections after reading.

#include "core/model/projects/electricElements/electricscheme.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QIODevice>
#include <QVector>

#include <cmath>

namespace {

/// The place of a count that is written as 0 and filled in once its section is complete.
class CountSlot
{
public:
    // The position is taken before the zero goes out, so it points at the first byte of the
    // placeholder. Without a device it becomes -1, which fill() answers with an exception.
    explicit CountSlot(QDataStream& stream) : position(stream.device() ? stream.device()->pos() : -1)
    {
        stream << qint32(0);
    }

    // Goes back to the placeholder, overwrites it and returns to the end of the section. With the
    // slot at byte 100 and the section ending at 250, the count lands in bytes 100 to 103 and the
    // next section starts at 250 again. The device must therefore be able to seek; one that cannot
    // makes the whole write throw.
    void fill(QDataStream& stream, qint32 count) const
    {
        QIODevice* device = stream.device();
        // The end has to be noted before the seek; afterwards the device no longer knows where the
        // section stopped.
        const qint64 end = device ? device->pos() : -1;
        if (!device || position < 0 || !device->seek(position))
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, Serializable::SUBCODE_WRITE_FAILED,
                      QStringLiteral("Cannot write electric scheme: the device cannot seek"));
        // The count has to stay a qint32 like the placeholder, since a wider type would run over
        // the first record behind it.
        stream << count;
        if (!device->seek(end))
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, Serializable::SUBCODE_WRITE_FAILED,
                      QStringLiteral("Cannot write electric scheme: the device cannot seek"));
    }

private:
    // Device offset of the placeholder, or -1 when the stream had no device.
    qint64 position;
};

/// The indices of the written nodes among the given ones; those not written are left out with the
/// warning given.
QVector<qint32> indicesOf(const QList<std::shared_ptr<ElectricNode>>& connected,
                          const QHash<const ElectricNode*, qint32>& index, const QString& warning)
{
    QVector<qint32> result;
    result.reserve(connected.size());
    for (const auto& node : connected) {
        // A null node is never a key of the index, so null nodes and nodes that were skipped on
        // writing both end in the warning branch.
        const auto found = index.constFind(node.get());
        if (!node || found == index.constEnd()) {
            ZOK_LOG(EMessage::WARN, warning);
            continue;
        }
        result.append(*found);
    }
    return result;
}

// Writes a count followed by the indices, four bytes each. linkIndices in readComponents() expects
// exactly this layout behind each element and group.
void writeIndices(QDataStream& stream, const QVector<qint32>& indices)
{
    stream << qint32(indices.size());
    for (const qint32 i : indices)
        stream << i;
}

// True when none of the four values is NaN. The reader uses it to drop wires whose geometry cannot
// be placed.
bool isFinite(const QRectF& r)
{
    return !std::isnan(r.x()) && !std::isnan(r.y()) && !std::isnan(r.width()) && !std::isnan(r.height());
}

} // namespace

// ---- writing

void ElectricScheme::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << name;

    // Maps each written node to its place among the written ones, which is not its place in the
    // node list: for nodes A, null, B the stream gets A as 0 and B as 1. Elements, wires and
    // groups refer to nodes by these numbers, so the node section must be finished first.
    QHash<const ElectricNode*, qint32> index;
    index.reserve(nodes.size());
    {
        // Entries may be skipped in the loop, so the number of records is known only at its end.
        // The other sections follow the same pattern.
        CountSlot count(stream);
        qint32 written = 0;
        for (const auto& node : nodes) {
            if (!node || !node->canBeSerialized())
                continue;
            node->serialize(stream);
            // The postfix increment stores the old value, so the first node gets index 0 and the
            // counter ends as the number of records.
            index.insert(node.get(), written++);
        }
        count.fill(stream, written);
    }
    {
        CountSlot count(stream);
        qint32 written = 0;
        for (const auto& element : elements) {
            if (!element || !element->canBeSerialized())
                continue;
            const auto indices = indicesOf(element->getConnectedNodes(), index,
                                           QStringLiteral("Nie mozna odnalezc wezla elementu w schemacie. Wzel nie "
                                                          "zostanie zserializowany"));
            // The record comes first and its node indices directly behind it, the order in which
            // readComponents() takes them back.
            element->serialize(stream);
            writeIndices(stream, indices);
            ++written;
        }
        count.fill(stream, written);
    }
    {
        CountSlot count(stream);
        qint32 written = 0;
        for (const auto& wire : wires) {
            if (!wire || !wire->canBeSerialized())
                continue;
            // The ends are looked up before they are tested for null, which works because a null
            // pointer is simply not found in the index.
            const auto end0 = index.constFind(wire->getNodeNo(0).get());
            const auto end1 = index.constFind(wire->getNodeNo(1).get());
            // A wire is written only with both ends known. An element with an unwritten node just
            // loses that index, but a wire has two fixed slots and no way to store an empty one,
            // so it is left out whole.
            if (!wire->getNodeNo(0) || !wire->getNodeNo(1) || end0 == index.constEnd() || end1 == index.constEnd()) {
                ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot find electric node for wire. Cannot serialize wire"));
                continue;
            }
            wire->serialize(stream);
            // No count precedes these two indices; the reader takes exactly two after every wire
            // record.
            stream << *end0 << *end1;
            ++written;
        }
        count.fill(stream, written);
    }
    {
        CountSlot count(stream);
        qint32 written = 0;
        for (const auto& label : labels) {
            if (!label || !label->canBeSerialized())
                continue;
            label->serialize(stream);
            ++written;
        }
        count.fill(stream, written);
    }
    {
        CountSlot count(stream);
        qint32 written = 0;
        for (const auto& block : blocks) {
            if (!block || !block->canBeSerialized())
                continue;
            block->serialize(stream);
            ++written;
        }
        count.fill(stream, written);
    }
    {
        CountSlot count(stream);
        qint32 written = 0;
        for (const auto& group : groups) {
            if (!group || !group->canBeSerialized())
                continue;
            // A node of the group that was not written is left out like an element's, so that one
            // stray node does not fail the whole project save.
            const auto indices = indicesOf(group->getConnectedNodes(), index,
                                           QStringLiteral("Cannot find electric node of group. The node will not "
                                                          "be serialized"));
            group->serialize(stream);
            writeIndices(stream, indices);
            ++written;
        }
        count.fill(stream, written);
    }
    // The line type closes the record behind all sections; deserialize() reads it back only for
    // versions from 102 on.
    stream << lineType;
    write_end(stream);
}

// ---- reading

void ElectricScheme::deserialize(QDataStream& stream, int version)
{
    // Comes before any reading, so it has happened even when a damaged stream makes a later step
    // throw.
    dropWiringCleanMark();
    // Fixes how QDataStream decodes Qt types and floating point values, whatever version the
    // stream was set to before.
    stream.setVersion(QDataStream::Qt_4_6);
    // The effective version comes from one of three places: from the record's head for versions
    // with heads, from a plain integer in the stream for 19 up to the last version without a head,
    // and from the caller's argument for older ones. All version tests below use v, not the
    // argument.
    int v = version;
    if (version > LAST_VERSION_WITHOUT_HEAD)
        v = read_begin(stream, version, VERSION);
    else if (version >= 19)
        v = streamlimits::readInt32(stream);
    if (v > 11) {
        stream >> name;
        streamlimits::requireOk(stream);
    }
    readComponents(stream, v);
    // Older records carry no line type, and the member then keeps the value it had.
    if (v >= 102)
        lineType = streamlimits::readInt32(stream);
    // Needs nodes, elements, wires and groups already linked. It may add nodes and wires itself,
    // so the id manager is synchronized only after it.
    repairConnections();
    read_end(stream);
    idManager.synchronizeWithComponents(getAllComponentsList());
}

// Reads the sections in the order serialize() writes them. Nodes come first because later sections
// name them by index. Those indices are resolved through the local list of nodes just read and not
// through the scheme's own list, so they also hold when the scheme already contained nodes.
void ElectricScheme::readComponents(QDataStream& stream, int v)
{
    // Smallest component record: a block head when records have heads, one byte before.
    const qint64 minRecord = v > LAST_VERSION_WITHOUT_HEAD ? HEAD_SIZE : 1;

    const qint32 nodeCount = streamlimits::readCount(stream, minRecord);
    QVector<std::shared_ptr<ElectricNode>> read;
    read.reserve(nodeCount);
    idManager.reserve(nodeCount);
    nodeSet.sync(nodes);
    nodeSet.reserve(nodeCount);
    for (qint32 i = 0; i < nodeCount; ++i) {
        auto node = std::make_shared<ElectricNode>();
        node->deserialize(stream, v);
        read.append(node);
        insertElectricNode(nodes.size(), node);
    }

    // Shared by elements and groups. An index outside the nodes read is logged and skipped, but it
    // has been consumed, so the stream stays aligned with the next record. With 3 nodes read, 0 to
    // 2 are linked while -1 and 3 are not.
    const auto linkIndices = [&stream, &read](ElectricElement& target) {
        const qint32 k = streamlimits::readCount(stream, 4);
        for (qint32 j = 0; j < k; ++j) {
            const qint32 i = streamlimits::readInt32(stream);
            if (i >= 0 && i < read.size()) {
                target.addElectricNode(read.at(i));
            } else {
                ZOK_LOG(EMessage::ERR, QStringLiteral("Error while deserializing electric nodes"));
                ZOK_LOG(EMessage::DEBUG, QStringLiteral("Electric node index is out of range"));
            }
        }
    };

    // The extra 4 bytes are the index count that follows even an element without nodes.
    const qint32 elementCount = streamlimits::readCount(stream, minRecord + 4);
    idManager.reserve(elementCount);
    for (qint32 i = 0; i < elementCount; ++i) {
        auto element = std::make_shared<ElectricElement>(ElectricElement::FromRecord());
        element->deserialize(stream, v);
        linkIndices(*element);
        registerComponent(element);
        elements.append(element);
        enterElement(element);
    }

    // The extra 8 bytes are the two node indices behind each wire.
    const qint32 wireCount = streamlimits::readCount(stream, minRecord + 8);
    idManager.reserve(wireCount);
    wireSet.sync(wires);
    wireSet.reserve(wireCount);
    for (qint32 i = 0; i < wireCount; ++i) {
        auto wire = std::make_shared<ElectricWire>(ElectricWire::FromRecord());
        wire->deserialize(stream, v);
        // Both indices are read before the wire is judged; otherwise a dropped wire would leave
        // them in the stream to be taken for the next record.
        const qint32 i0 = streamlimits::readInt32(stream);
        const qint32 i1 = streamlimits::readInt32(stream);
        if (!isFinite(wire->boundingRect())) {
            ZOK_LOG(EMessage::DEBUG, QStringLiteral("Wykryto nieprawidłowy przewód"));
            continue;
        }
        if (i0 < 0 || i0 >= read.size() || i1 < 0 || i1 >= read.size()) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Electric node index of wire is out of range. Wire dropped"));
            continue;
        }
        // The ends are set first, so that the scheme receives a wire that already knows both its
        // nodes.
        wire->setNodeNo(read.at(i0), 0);
        wire->setNodeNo(read.at(i1), 1);
        addElectricWire(wire);
    }
    updateSegmentsList();

    const qint32 labelCount = streamlimits::readCount(stream, minRecord);
    for (qint32 i = 0; i < labelCount; ++i) {
        auto label = std::make_shared<ElectricLabel>();
        label->deserialize(stream, v);
        insertElectricLabel(label, labels.size());
    }

    const qint32 blockCount = streamlimits::readCount(stream, minRecord);
    for (qint32 i = 0; i < blockCount; ++i) {
        auto block = std::make_shared<ElectricBlock>();
        block->deserialize(stream, v);
        insertElectricBlock(block, blocks.size());
    }

    // Records up to version 13 end their components with the blocks. The groups read here are
    // linked to their nodes only; their member elements are picked later by rebuildStoredGroups().
    if (v > 13) {
        const qint32 groupCount = streamlimits::readCount(stream, minRecord + 4);
        for (qint32 i = 0; i < groupCount; ++i) {
            auto group = std::make_shared<ElectricGroup>(ElectricElement::FromRecord());
            group->deserialize(stream, v);
            linkIndices(*group);
            registerComponent(group);
            groups.append(group);
        }
    }
}

// Mends each node according to whether it has a parent element. A node with one gets the relation
// restored on both sides and is shared with no other element or group; a node without one is moved
// onto the end of its wire.
void ElectricScheme::repairConnections()
{
    // The loop adds nodes to the scheme, so it walks a copy of the list; the added copies are not
    // visited themselves.
    const auto snapshot = nodes;
    for (const auto& node : snapshot) {
        const auto parent = node->getParentElectricElement();
        if (parent) {
            // The node names the parent but the parent does not list the node. The half relation
            // is dropped and made anew through the parent.
            if (!parent->getConnectedNodes().contains(node)) {
                node->removeComponent(parent);
                parent->connectNode(node);
            }
            // A terminal held by a second symbol instance: that one gets a copy of the node, joined
            // to the original by a wire of zero length.
            const auto holders = *node->getConnectedComponents();
            // Walks a copy of the set, because disconnecting and connecting below change the
            // node's relations.
            for (const auto& other : holders) {
                if (!other || other.get() == parent.get())
                    continue;
                const auto kind = other->getType();
                // Wires may share a terminal freely; only a second element or group has to be
                // separated. If E1 is the parent of N and E2 holds N too, E2 ends up on a copy of
                // N with a wire between the two.
                if (kind != ElectricComponent::ELECTRIC_ELEMENT_TYPE && kind != ElectricComponent::ELECTRIC_GROUP_TYPE)
                    continue;
                other->disconnectNode(node);
                node->setElementChild(true);
                const auto copy = std::static_pointer_cast<ElectricNode>(node->clone());
                other->connectNode(copy);
                addElectricWire(ElectricWire::makeFromNodes(node, copy, Segment::VERTICAL));
                addElectricNode(copy);
            }
            continue;
        }
        // For free nodes the geometry of the wire decides, not the stored node position. With
        // several wires the last one visited sets the place.
        for (const auto& wire : node->getElectricWires()) {
            const auto* segments = wire->getSegments();
            if (segments->isEmpty())
                continue;
            const int end = wire->getNodeIndex(node);
            // Starts at the node's own position, so that an end index other than 0 or 1 leaves the
            // node where it is.
            gp_Pnt p(node->x(), node->y(), 0.0);
            if (end == 0)
                p = segments->first()->getPointNo(0);
            else if (end == 1)
                p = segments->last()->getPointNo(1);
            node->setPosition(Vec2f(float(p.X()), float(p.Y())));
        }
    }
}
