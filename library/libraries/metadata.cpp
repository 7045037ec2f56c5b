/*
 * Reads, holds and writes a library's table of entries together with a tree of groups that refer
 * to the entries by identity. Reading fills the entry list and, beside it, two indexes and the set
 * of grouped identities; later edits to the lists do not update these. Groups are raw pointers
 * owned by their parent group or by the table, so copying duplicates the whole tree and
 * destruction deletes it. Older stream versions lack some parts, which the readers leave empty or
 * fill with defaults, while the writers produce the current layout.
 */
#include "library/libraries/metadata.h"

#include "library/libraries/parametermaterialmanager.h"
#include "library/libraries/readguard.h"

#include "system/exceptions/baseexception.h"

#include <QDataStream>

namespace {

/// The smallest entry record is a block head.
constexpr qint64 MIN_ENTRY_BYTES = Serializable::HEAD_SIZE;
/// The smallest group record: a bare version, an empty name, two empty lists.
constexpr qint64 MIN_GROUP_BYTES = 4 + 4 + 4 + 4 + 4;

/// Group versions from which the identities are stored as framed records.
constexpr int FIRST_GROUP_WITH_CUID_RECORDS = 23;
// Groups of a lower version carry only the first catalogue path, and the second stays empty.
constexpr int FIRST_GROUP_WITH_BRUX_HIERARCHY = 102;
// A table of version 13 ends after its entries, one of version 15 adds groups, and from 16 on
// materials follow the groups.
constexpr int FIRST_TABLE_WITH_GROUPS = 14;
constexpr int FIRST_TABLE_WITH_MATERIALS = 16;

// Each copy is made by the GroupItem copy constructor, which calls this function for its own
// sub-groups, so the whole tree is duplicated. The caller owns the returned objects, and the list
// must not hold null pointers.
QList<Metadata::GroupItem*> deepCopy(const QList<Metadata::GroupItem*>& groups)
{
    QList<Metadata::GroupItem*> copies;
    for (const Metadata::GroupItem* group : groups)
        copies.append(new Metadata::GroupItem(*group));
    return copies;
}

} // namespace

// ------------------------------------------------------------------------------------ groups

Metadata::GroupItem::GroupItem() = default;

Metadata::GroupItem::GroupItem(QDataStream& stream, int version) : GroupItem(stream, version, 0) {}

// The depth counts from 0 at the top group and grows by one per level, which lets read limit the
// recursion.
Metadata::GroupItem::GroupItem(QDataStream& stream, int version, int depth)
{
    try {
        read(stream, version, depth);
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        deleteSubGroups();
        throw;
    }
}

Metadata::GroupItem::GroupItem(const GroupItem& other)
    : Hierarchy(other), Serializable(other), cuids(other.cuids), subGroups(deepCopy(other.subGroups)), name(other.name)
{
}

// The copies are made before the old sub-groups are deleted, so a copy that throws leaves this
// group unchanged.
Metadata::GroupItem& Metadata::GroupItem::operator=(const GroupItem& other)
{
    if (this != &other) {
        QList<GroupItem*> copies = deepCopy(other.subGroups);
        deleteSubGroups();
        Hierarchy::operator=(other);
        Serializable::operator=(other);
        cuids = other.cuids;
        subGroups = copies;
        name = other.name;
    }
    return *this;
}

Metadata::GroupItem::~GroupItem()
{
    deleteSubGroups();
}

// Deleting a sub-group runs its destructor, which comes back here for the next level down. The
// list is cleared so that no dangling pointers remain when the group lives on after an assignment.
void Metadata::GroupItem::deleteSubGroups()
{
    qDeleteAll(subGroups);
    subGroups.clear();
}

void Metadata::GroupItem::read(QDataStream& stream, int version, int depth)
{
    using readguard::requireOk;
    // Checked before anything is read, so data nested too deeply ends in a read error instead of
    // exhausting the stack.
    if (depth >= readguard::MAX_GROUP_DEPTH)
        readguard::throwCorrupt(stream);
    // Two versions are in play: the caller's version decides how the record is framed and is
    // handed on to the sub-groups, while v, the record's own version, decides which fields it has.
    int v = version;
    if (version >= LAST_VERSION_WITHOUT_HEAD) {
        v = read_begin(stream, version, VERSION);
    } else {
        qint32 bare = 0;
        stream >> bare;
        requireOk(stream);
        v = bare;
    }
    stream >> name;
    requireOk(stream);
    hierarchy = readguard::readStringList(stream);
    if (v >= FIRST_GROUP_WITH_BRUX_HIERARCHY)
        bruxHierarchy = readguard::readStringList(stream);

    cuids.clear();
    const qint32 count = readguard::readCount(stream, readguard::MIN_CUID_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        CUID cuid;
        // From version 23 on each identity is a record of its own; before that it is read through
        // the plain stream operator, which needs the explicit status check.
        if (v >= FIRST_GROUP_WITH_CUID_RECORDS) {
            cuid.deserialize(stream, v);
        } else {
            stream >> cuid;
            requireOk(stream);
        }
        cuids.append(cuid);
    }

    const qint32 groupCount = readguard::readCount(stream, MIN_GROUP_BYTES);
    // If a nested read throws, the unfinished object is freed by the new expression and never
    // reaches the list. The siblings already appended are deleted by the constructor's catch
    // block.
    for (qint32 i = 0; i < groupCount; ++i)
        subGroups.append(new GroupItem(stream, version, depth + 1));
    read_end(stream);
}

// Being a set, the result drops repeats: identities A and B here with B and C in a sub-group give
// A, B and C.
QSet<CUID> Metadata::GroupItem::getAllCuids() const
{
    QSet<CUID> all(cuids.begin(), cuids.end());
    for (const GroupItem* group : subGroups)
        all.unite(group->getAllCuids());
    return all;
}

// Follows only the first sub-group at each level, so identities in a later sub-group are not found
// when the first branch is empty.
CUID Metadata::GroupItem::getFirstCuid() const
{
    if (!cuids.isEmpty())
        return cuids.first();
    if (!subGroups.isEmpty())
        return subGroups.first()->getFirstCuid();
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_OUT_OF_RANGE, 0, QStringLiteral("Group item is empty"));
}

// Sub-groups are compared by pointer, so a deep copy of a group that has sub-groups is not equal
// to its source, whereas a copy of one without them is.
bool Metadata::GroupItem::operator==(const GroupItem& other) const
{
    return cuids == other.cuids && subGroups == other.subGroups && hierarchy == other.hierarchy &&
           bruxHierarchy == other.bruxHierarchy;
}

// Writes both catalogue paths and framed identities, which is the layout read expects for version
// 102.
void Metadata::GroupItem::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << name;
    readguard::writeStringList(stream, hierarchy);
    readguard::writeStringList(stream, bruxHierarchy);
    stream << qint32(cuids.size());
    for (CUID& cuid : cuids)
        cuid.serialize(stream);
    stream << qint32(subGroups.size());
    for (GroupItem* group : subGroups)
        group->serialize(stream);
    write_end(stream);
}

// ------------------------------------------------------------------------------------ content table

Metadata::Metadata() = default;

Metadata::Metadata(QDataStream& stream, int version, const QString& libraryName)
{
    try {
        read(stream, version, libraryName);
    } catch (...) {
        // The groups are raw pointers and must be deleted by hand here, because the destructor
        // does not run. Entries, indexes and materials are released by their own members.
        deleteGroups();
        throw;
    }
}

// The indexes stay empty, so the lookup that takes latest finds nothing and only the one searching
// the list works. A material manager must be set before serialize can be used.
Metadata::Metadata(const EntryList& entries) : entries(entries) {}

// Entry objects are shared, so an edit through one table shows in the other. Groups must be
// separate because each table deletes its own.
Metadata::Metadata(const Metadata& other)
    : Serializable(other), groups(deepCopy(other.groups)), groupedCuids(other.groupedCuids), entries(other.entries),
      materialManager(other.materialManager), entriesByVersion(other.entriesByVersion),
      latestVersions(other.latestVersions)
{
}

Metadata& Metadata::operator=(const Metadata& other)
{
    if (this != &other) {
        EntryList copies;
        // Empty entries are carried over as empty pointers, so positions in the list stay the
        // same.
        for (const auto& entry : other.entries)
            copies.append(entry ? std::make_shared<CompositionData>(*entry) : nullptr);
        QList<GroupItem*> groupCopies = deepCopy(other.groups);
        deleteGroups();
        Serializable::operator=(other);
        entries = copies;
        groups = groupCopies;
    }
    return *this;
}

Metadata::~Metadata()
{
    deleteGroups();
}

void Metadata::deleteGroups()
{
    qDeleteAll(groups);
    groups.clear();
}

void Metadata::read(QDataStream& stream, int version, const QString& libraryName)
{
    const int v = read_begin(stream, version, VERSION);

    const qint32 count = readguard::readCount(stream, MIN_ENTRY_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        auto entry = std::make_shared<CompositionData>();
        entry->setParentLibraryName(libraryName);
        entry->deserialize(stream, v);
        entry->compositionDataIndex = i;
        entries.append(entry);

        const CUID cuid = entry->getCUID();
        const quint32 compositionVersion = cuid.getCompositionVersion();
        const VersionKey key(compositionVersion, cuid);
        // The first entry of a given version and identity wins here; a later duplicate is still in
        // the list but not in this index.
        if (!entriesByVersion.contains(key))
            entriesByVersion.insert(key, entry);
        // Keeps the highest version per identity whatever the file order: 3 then 5, or 5 then 3,
        // both give 5. The value is stored as int and cast back to quint32 for comparing, so
        // versions above the int range still order correctly.
        auto latest = latestVersions.find(cuid);
        if (latest == latestVersions.end())
            latestVersions.insert(cuid, int(compositionVersion));
        else if (quint32(latest.value()) < compositionVersion)
            latest.value() = int(compositionVersion);
    }

    if (v >= FIRST_TABLE_WITH_GROUPS) {
        const qint32 groupCount = readguard::readCount(stream, MIN_GROUP_BYTES);
        for (qint32 i = 0; i < groupCount; ++i) {
            auto* group = new GroupItem(stream, v);
            // Appended at once, so the constructor's catch block can delete the group if a later
            // step throws.
            groups.append(group);
            groupedCuids.unite(group->getAllCuids());
        }
    }

    if (v >= FIRST_TABLE_WITH_MATERIALS) {
        auto materials = std::make_shared<ParameterMaterialManager>();
        materials->deserialize(stream, v);
        materialManager = materials;
    } else {
        // An empty manager instead of none lets a table read from an old version be written again,
        // as serialize refuses to work without one.
        materialManager = std::make_shared<ParameterMaterialManager>();
    }
    read_end(stream);
}

std::shared_ptr<CompositionData> Metadata::getCompositionDataByCUID(const CUID& cuid) const
{
    for (const auto& entry : entries) {
        if (entry && entry->getCUID() == cuid)
            return entry;
    }
    return nullptr;
}

std::shared_ptr<CompositionData> Metadata::getCompositionDataByCUID(const CUID& cuid, bool latest) const
{
    // An unknown identity gives version 0, and the lookup then returns an empty pointer, since
    // read fills both indexes for the same entries.
    const quint32 version = latest ? quint32(latestVersions.value(cuid, 0)) : cuid.getCompositionVersion();
    return entriesByVersion.value(VersionKey(version, cuid));
}

// Depends on what read collected, so adding or removing groups afterwards does not alter the
// answer.
bool Metadata::isGrouped(const std::shared_ptr<CompositionData>& entry) const
{
    return entry && groupedCuids.contains(entry->getCUID());
}

void Metadata::addNewGoup(GroupItem* group)
{
    groups.append(group);
}

void Metadata::removeGroup(GroupItem* group)
{
    groups.removeOne(group);
}

void Metadata::setParameterMaterialManager(std::shared_ptr<ParameterMaterialManager> value)
{
    materialManager = std::move(value);
}

// Compares pointers, so two tables read from the same data are unequal as soon as they hold an
// entry or a group.
bool Metadata::operator==(const Metadata& other) const
{
    return entries == other.entries && groups == other.groups;
}

void Metadata::serialize(QDataStream& stream)
{
    // Checked before the block is opened, so a refused write leaves the stream untouched.
    if (!materialManager)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Metadata without a material manager cannot be written"));
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << qint32(entries.size());
    for (const auto& entry : entries)
        entry->serialize(stream);
    stream << qint32(groups.size());
    for (GroupItem* group : groups)
        group->serialize(stream);
    materialManager->serialize(stream);
    write_end(stream);
}
