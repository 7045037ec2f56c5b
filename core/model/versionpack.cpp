/*
 * Copies, writes and reads a tree of version records. Writing and reading both recurse through the
 * children, each record being a head, three numbers, a child count and then the child records.
 */
#include "core/model/versionpack.h"

#include "core/model/projects/parameters/streamlimits.h"

#include <QDataStream>

namespace {
// Passed to the guard in each nested deserialize call; being per thread, it keeps loads on
// different threads from adding to each other's depth.
thread_local int versionPackNesting = 0;
} // namespace

VersionPack::VersionPack() = default;

VersionPack::VersionPack(const VersionPack& other)
    : Serializable(other), compositionVersion(other.compositionVersion), firstSymbolId(other.firstSymbolId),
      secondSymbolId(other.secondSymbolId)
{
    // A null child stays null in the copy, so the positions in the list are kept.
    for (const auto& child : other.children)
        children.append(child ? std::make_shared<VersionPack>(*child) : nullptr);
}

VersionPack& VersionPack::operator=(const VersionPack& other) = default;

VersionPack::~VersionPack() = default;

void VersionPack::addChild(std::shared_ptr<VersionPack> child)
{
    children.append(std::move(child));
}

void VersionPack::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    // Null children are not written, so they must not be counted, or a reader would expect more
    // records than follow.
    qint32 count = 0;
    for (const auto& child : children)
        count += child ? 1 : 0;
    stream << compositionVersion << firstSymbolId << secondSymbolId << count;
    for (const auto& child : children) {
        if (child)
            child->serialize(stream);
    }
    write_end(stream);
}

void VersionPack::deserialize(QDataStream& stream, int version)
{
    streamlimits::NestingGuard nesting(versionPackNesting, streamlimits::MAX_VERSION_PACK_NESTING, stream);
    const int blockVersion = read_begin(stream, version, VERSION);
    qint32 count = 0;
    stream >> compositionVersion >> firstSymbolId >> secondSymbolId >> count;
    // A child is at least a head and four numbers (less in data without heads).
    Serializable::checkedCount(stream, count, blockVersion > LAST_VERSION_WITHOUT_HEAD ? HEAD_SIZE + 16 : 16);
    for (qint32 i = 0; i < count; ++i) {
        auto child = std::make_shared<VersionPack>();
        // The child is read with the version of the enclosing block, not the one this call was
        // given.
        child->deserialize(stream, blockVersion);
        children.append(child);
    }
    read_end(stream);
}
