#pragma once

#include "partsbin_export.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/hierarchy.h"

#include "core/model/projects/cuid.h"
#include "io/files/serializable.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

class ParameterMaterialManager;

/// The content table of one component library: its entries in file order, two indexes over them,
/// the groups of entries and the library's materials.
class PARTSBIN_EXPORT Metadata : public Serializable
{
public:
    /// A named set of entry identities with a catalogue path and nested sub-groups, which it owns.
    class PARTSBIN_EXPORT GroupItem : public Hierarchy, public Serializable
    {
    public:
        static constexpr int VERSION = 102;
        static constexpr int COMPATIBLE_VERSION = 101;

        QList<CUID> cuids;
        QList<GroupItem*> subGroups;
        QString name;

        GroupItem();
        /// Reads a group of the given version: a block from 100 on, below that a bare int32
        /// version first. Sub-groups are read with the same version. Groups nest at most
        /// readguard::MAX_GROUP_DEPTH levels; deeper data is a read error.
        GroupItem(QDataStream& stream, int version);
        /// Deep copies: every sub-group is copied, so that each group is destroyed once.
        GroupItem(const GroupItem& other);
        GroupItem& operator=(const GroupItem& other);
        ~GroupItem() override;

        /// The group's identities and those of all its sub-groups.
        QSet<CUID> getAllCuids() const;
        /// The first identity, else the first sub-group's; throws (0x40000000, 0x5000000, 0)
        /// "Group item is empty" when there is neither.
        CUID getFirstCuid() const;
        /// Identities, sub-group objects and both catalogue paths equal; names are not compared.
        bool operator==(const GroupItem& other) const;

        void serialize(QDataStream& stream) override;

    private:
        GroupItem(QDataStream& stream, int version, int depth);
        void read(QDataStream& stream, int version, int depth);
        void deleteSubGroups();
    };

    using EntryList = QList<std::shared_ptr<CompositionData>>;

    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    Metadata();
    /// Reads a content table; entries get the library name and their index in file order.
    Metadata(QDataStream& stream, int version, const QString& libraryName);
    /// Takes the list as the entry list and nothing else.
    explicit Metadata(const EntryList& entries);
    /// Copies every field; groups are deep-copied, entries and materials shared.
    Metadata(const Metadata& other);
    /// Copies the other table's entries into new entry objects and deep-copies its groups; the
    /// indexes, the grouped identities and the material manager stay as they were.
    Metadata& operator=(const Metadata& other);
    ~Metadata() override;

    EntryList* getcompositionDataList() { return &entries; }
    QList<GroupItem*>* getGroups() { return &groups; }

    /// The first entry, in list order, of that identity; empty when none.
    std::shared_ptr<CompositionData> getCompositionDataByCUID(const CUID& cuid) const;
    /// The entry of the identity's own composition version, or of the highest version read when
    /// latest is set; empty when none.
    std::shared_ptr<CompositionData> getCompositionDataByCUID(const CUID& cuid, bool latest) const;
    /// Whether the entry's identity was in a group read from the stream.
    bool isGrouped(const std::shared_ptr<CompositionData>& entry) const;

    /// Appends the group; the table owns it from then on.
    void addNewGoup(GroupItem* group);
    /// Removes the first occurrence; the group is not destroyed and belongs to the caller again.
    void removeGroup(GroupItem* group);
    /// Replaces the group list; the groups that were in it are not destroyed.
    void setGroups(const QList<GroupItem*>& value) { groups = value; }

    std::shared_ptr<ParameterMaterialManager> getParamaterMaterialManager() const { return materialManager; }
    void setParameterMaterialManager(std::shared_ptr<ParameterMaterialManager> value);

    /// The same entry objects and the same group objects, each in the same order.
    bool operator==(const Metadata& other) const;

    /// Throws when the table has no material manager.
    void serialize(QDataStream& stream) override;

private:
    using VersionKey = QPair<quint32, CUID>;

    void read(QDataStream& stream, int version, const QString& libraryName);
    void deleteGroups();

    QList<GroupItem*> groups;
    QSet<CUID> groupedCuids;
    EntryList entries;
    std::shared_ptr<ParameterMaterialManager> materialManager;
    QHash<VersionKey, std::shared_ptr<CompositionData>> entriesByVersion;
    QHash<CUID, int> latestVersions;
};
