#pragma once

#include "partsbin_export.h"

#include "library/libraries/compositiondata.h"

#include "io/files/serializable.h"

#include <QMap>

/// The exchange information of the library folder: for every library key and every entry index of
/// that library, the change-pack records of the entry (which entries are alternatives of it).
class PARTSBIN_EXPORT LibraryInfo : public Serializable
{
public:
    using EntryMap = QMap<int, CompositionData::ChangePackIndexes>;

    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;
    /// The oldest layout that is kept; older ones are read and dropped.
    static constexpr int FIRST_KEPT_LAYOUT = 4;

    LibraryInfo();
    LibraryInfo(const LibraryInfo& other);
    LibraryInfo(LibraryInfo&& other) noexcept;
    LibraryInfo& operator=(const LibraryInfo& other);
    LibraryInfo& operator=(LibraryInfo&& other) noexcept;
    ~LibraryInfo() override;

    /// Empty records when either key is absent; nothing is inserted.
    CompositionData::ChangePackIndexes getCompositionChangePackIndexes(int libraryKey, int entryIndex) const;
    /// A copy of the library's map; empty when the key is absent.
    EntryMap getExchangeInfo(int libraryKey) const;
    /// Replaces the library's whole map.
    void setExchangeInfo(int libraryKey, const EntryMap& entries);
    void clearExchangeInfo();

    void serialize(QDataStream& stream) override;
    /// Reads the current layout, or consumes and drops the layouts of versions 3, 2 and 1 or less.
    void deserialize(QDataStream& stream, int version) override;

private:
    QMap<int, EntryMap> exchangeInfo;
};
