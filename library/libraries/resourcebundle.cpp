/*
 * Validates a compiled Qt resource bundle held in memory and keeps it registered with QResource
 * for as long as a ResourceBundle object lives. The check walks the node tree from the root and
 * tests each range before reading from it. Registration runs that check first and creates the
 * object only when it passes. Offsets are widened to 64 bits, so sums of the 32-bit fields stored
 * in the data cannot wrap.
 */
#include "library/libraries/resourcebundle.h"

#include "io/files/streamlimits.h"
#include "system/logger/emessage.h"

#include <QResource>
#include <QVector>
#include <QtEndian>

namespace {

constexpr quint16 FLAG_COMPRESSED = 0x01;
constexpr quint16 FLAG_DIRECTORY = 0x02;
constexpr quint16 FLAG_COMPRESSED_ZSTD = 0x04;
constexpr quint32 ZSTD_MAGIC = 0xFD2FB528u;

/// Bounds-checked big-endian reads over the bundle.
class Reader
{
public:
    explicit Reader(const QByteArray& data)
        : bytes(reinterpret_cast<const uchar*>(data.constData())), size(quint64(data.size()))
    {
    }

    // Subtracts instead of adding, so a huge length cannot wrap: with size 100, offset 90 and
    // length 20 the test is 20 <= 10, which fails. The offset test must come first, or the
    // subtraction would underflow.
    bool inside(quint64 offset, quint64 length) const { return offset <= size && length <= size - offset; }
    // Neither this read nor the two accessors below check the range; the caller must have asked
    // inside first.
    quint16 u16(quint64 offset) const { return qFromBigEndian<quint16>(bytes + offset); }
    quint32 u32(quint64 offset) const { return qFromBigEndian<quint32>(bytes + offset); }
    const uchar* at(quint64 offset) const { return bytes + offset; }

private:
    const uchar* bytes;
    quint64 size;
};

bool refuse(QString* fault, const QString& why)
{
    if (fault)
        *fault = why;
    return false;
}

// Expects a name whose range is already checked. The UTF-16 units start 6 bytes in, after the
// 16-bit length and four bytes that are not read here.
bool isPathStep(const Reader& in, quint64 name)
{
    const quint16 length = in.u16(name);
    if (length == 0)
        return false;
    // Only names of one or two units can be "." or ".."; a name such as "..." starts out false
    // here and is accepted.
    bool onlyDots = length <= 2;
    for (quint16 i = 0; i < length; ++i) {
        const quint16 unit = in.u16(name + 6 + 2 * quint64(i));
        if (unit == '/' || unit == 0)
            return false;
        onlyDots = onlyDots && unit == '.';
    }
    return !onlyDots;
}

/// The content size a zstd frame declares; false when the frame does not state it.
bool zstdContentSize(const uchar* frame, quint64 length, quint64& contentSize)
{
    if (length < 5 || qFromLittleEndian<quint32>(frame) != ZSTD_MAGIC)
        return false;
    const uchar descriptor = frame[4];
    const int sizeFlag = descriptor >> 6;
    const bool singleSegment = descriptor & 0x20;
    static const int dictionaryBytes[4] = {0, 1, 2, 4};
    // Flags 1, 2 and 3 give fields of 2, 4 and 8 bytes. Flag 0 gives one byte in a single-segment
    // frame and otherwise no field at all.
    const int fieldBytes = sizeFlag == 0 ? (singleSegment ? 1 : 0) : (1 << sizeFlag);
    if (fieldBytes == 0)
        return false;
    // The field follows the magic and descriptor (5 bytes), a window byte unless the frame is
    // single-segment, and the dictionary id. Descriptor 0x60 has size flag 1, a single segment and
    // no dictionary, so two bytes are read at offset 5.
    const quint64 offset = 5 + (singleSegment ? 0 : 1) + quint64(dictionaryBytes[descriptor & 0x03]);
    if (offset + quint64(fieldBytes) > length)
        return false;
    const uchar* field = frame + offset;
    switch (fieldBytes) {
    case 1:
        contentSize = field[0];
        break;
    case 2:
        // The two-byte form is stored less 256, so a stored 16 means 272 bytes.
        contentSize = quint64(qFromLittleEndian<quint16>(field)) + 256;
        break;
    case 4:
        contentSize = qFromLittleEndian<quint32>(field);
        break;
    default:
        contentSize = qFromLittleEndian<quint64>(field);
        break;
    }
    return true;
}

} // namespace

bool ResourceBundle::check(const QByteArray& data, QString* fault)
{
    const Reader in(data);
    // These 20 bytes cover the magic, the version and the three section offsets, which can then be
    // read without further tests.
    if (!in.inside(0, 20) || !data.startsWith("qres"))
        return refuse(fault, QStringLiteral("no resource magic"));
    const quint32 version = in.u32(4);
    if (version < 1 || version > 3)
        return refuse(fault, QStringLiteral("unknown format %1").arg(version));
    if (version >= 3 && !in.inside(0, 24))
        return refuse(fault, QStringLiteral("header cut short"));
    const quint64 tree = in.u32(8);
    const quint64 payloads = in.u32(12);
    const quint64 names = in.u32(16);
    // A node's fields read below end at byte 14; from format 2 on each node is 8 bytes longer,
    // which changes the stride of the whole tree.
    const quint64 nodeSize = version >= 2 ? 22 : 14;
    const quint64 size = quint64(data.size());
    if (tree >= size || payloads >= size || names >= size)
        return refuse(fault, QStringLiteral("section outside the data"));

    struct Pending
    {
        quint64 node;
        int depth;
    };
    // An explicit stack replaces recursion, so the nesting in the data does not use up the call
    // stack.
    QVector<Pending> pending{{0, 0}};
    qint64 visited = 0;
    while (!pending.isEmpty()) {
        const Pending current = pending.takeLast();
        // Counts visits, not distinct nodes: two folders may name the same children, and those are
        // then walked and counted twice.
        if (++visited > MAX_NODES)
            return refuse(fault, QStringLiteral("too many nodes"));
        if (current.depth > MAX_DEPTH)
            return refuse(fault, QStringLiteral("folders nested too deep"));
        const quint64 node = tree + current.node * nodeSize;
        if (current.node >= size || !in.inside(node, nodeSize))
            return refuse(fault, QStringLiteral("node %1 outside the data").arg(current.node));
        const quint16 flags = in.u16(node + 4);
        if (current.node != 0) {
            // The root's name is never looked at; every other name is compared while searching.
            const quint64 name = names + in.u32(node);
            if (!in.inside(name, 6) || !in.inside(name + 6, quint64(in.u16(name)) * 2))
                return refuse(fault, QStringLiteral("name of node %1 outside the data").arg(current.node));
            // A name that is no single path step ("", ".", "..", one holding '/') would make a path
            // name another node, or a folder contain itself for whoever walks the tree.
            if (!isPathStep(in, name))
                return refuse(fault, QStringLiteral("name of node %1 is not a path step").arg(current.node));
        }
        if (flags & FLAG_DIRECTORY) {
            if (flags & ~FLAG_DIRECTORY)
                return refuse(fault, QStringLiteral("folder %1 with file flags").arg(current.node));
            const quint64 count = in.u32(node + 6);
            const quint64 first = in.u32(node + 10);
            if (count == 0)
                continue;
            // Child indexes must be greater than their parent's, which rules out cycles: node 5
            // naming 5 or 3 as its first child is refused.
            if (first <= current.node)
                return refuse(fault, QStringLiteral("children of node %1 stored before it").arg(current.node));
            // The count is limited before the loop below pushes one entry per child, so a single
            // folder cannot blow up the stack.
            if (count > quint64(MAX_NODES) || !in.inside(tree + first * nodeSize, count * nodeSize))
                return refuse(fault, QStringLiteral("children of node %1 outside the data").arg(current.node));
            for (quint64 child = first; child < first + count; ++child)
                pending.append({child, current.depth + 1});
            continue;
        }
        if (current.node == 0)
            return refuse(fault, QStringLiteral("the root is not a folder"));
        // A file may carry no flag, 0x01 or 0x04. Both together (0x05) are refused, as is an
        // unknown bit.
        if (flags & ~(FLAG_COMPRESSED | FLAG_COMPRESSED_ZSTD) ||
            (flags & (FLAG_COMPRESSED | FLAG_COMPRESSED_ZSTD)) == (FLAG_COMPRESSED | FLAG_COMPRESSED_ZSTD))
            return refuse(fault, QStringLiteral("unknown flags of node %1").arg(current.node));
        const quint64 payload = payloads + in.u32(node + 10);
        // The 32-bit length must itself lie inside the data before it is read to test the bytes
        // behind it.
        if (!in.inside(payload, 4) || !in.inside(payload + 4, in.u32(payload)))
            return refuse(fault, QStringLiteral("data of node %1 outside the data").arg(current.node));
        const quint64 length = in.u32(payload);
        // The limit grows with the stored length, so an empty payload gets a ceiling of 0.
        const quint64 ceiling = quint64(StreamLimits::MAX_INFLATE_RATIO) * length;
        if (flags & FLAG_COMPRESSED) {
            // qCompress form: the expanded length, big-endian, then the zlib stream.
            if (length < 4 || in.u32(payload + 4) > ceiling)
                return refuse(fault, QStringLiteral("compressed data of node %1 declares too much").arg(current.node));
        } else if (flags & FLAG_COMPRESSED_ZSTD) {
            quint64 expanded = 0;
            if (!zstdContentSize(in.at(payload + 4), length, expanded) || expanded > ceiling)
                return refuse(fault, QStringLiteral("compressed data of node %1 declares too much").arg(current.node));
        }
    }
    return true;
}

std::shared_ptr<ResourceBundle> ResourceBundle::registerBundle(const QByteArray& data, const QString& owner)
{
    QString fault;
    std::shared_ptr<ResourceBundle> bundle;
    if (check(data, &fault)) {
        bundle.reset(new ResourceBundle(data));
        // QResource keeps the pointer and does not copy the data, so it gets the bundle's own
        // array and not the caller's. If it declines, the INFO line below shows 0 without a
        // warning.
        if (!QResource::registerResource(reinterpret_cast<const uchar*>(bundle->bytes.constData()), QString()))
            bundle.reset();
    } else {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Resource data of %1 refused: %2").arg(owner, fault));
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("Register resource %1:%2").arg(owner).arg(bundle ? 1 : 0));
    return bundle;
}

ResourceBundle::ResourceBundle(const QByteArray& data) : bytes(data) {}

ResourceBundle::~ResourceBundle()
{
    // Unregistering needs the same pointer as registering; constData does not detach and the
    // member is const, so it has not changed.
    QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes.constData()), QString());
}
