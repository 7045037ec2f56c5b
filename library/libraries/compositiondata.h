#pragma once

#include "partsbin_export.h"

#include "library/libraries/hierarchy.h"

#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/parameterscontainer.h"
#include "io/files/serializable.h"

#include <QList>
#include <QMetaType>
#include <QMultiMap>
#include <QPair>
#include <QString>

#include <memory>

class Composition;
class ParameterModifyListManager;

/// One entry of a component library: the identity of a library composition, its name, catalogue
/// path and parameters, where its data and thumbnails lie, its electric symbol ids, child entries and
/// flags. Libraries keep entries as shared pointers; sets and hashes of them go by object identity.
class PARTSBIN_EXPORT CompositionData : public Serializable, public Hierarchy, public ParametersContainer
{
public:
    /// The alternative entries (change packs) of an entry: (library key, entry index) -> key of the
    /// parameter in which the alternative differs. Equal keys may repeat and keep their order.
    class PARTSBIN_EXPORT ChangePackIndexes
    {
    public:
        using Key = QPair<qint32, qint32>;
        using Records = QMultiMap<Key, QString>;

        /// Adds one more record (an equal key keeps its earlier records).
        void addRecord(qint32 libraryKey, qint32 entryIndex, const QString& parameterKey);
        const Records& getRecords() const { return records; }
        bool isEmpty() const { return records.isEmpty(); }
        int size() const { return records.size(); }
        bool operator==(const ChangePackIndexes& other) const { return records == other.records; }
        bool operator!=(const ChangePackIndexes& other) const { return !(*this == other); }

        /// An int32 count, then (int32 library key, int32 entry index, QString parameter key) from
        /// the greatest key to the smallest.
        friend PARTSBIN_EXPORT QDataStream& operator<<(QDataStream& stream, const ChangePackIndexes& value);
        /// Empties the records and reads them back in the written order. A count that the stream
        /// cannot hold, or a record cut short, empties the records and leaves the stream failed.
        friend PARTSBIN_EXPORT QDataStream& operator>>(QDataStream& stream, ChangePackIndexes& value);

    private:
        Records records;
    };

    static constexpr int VERSION = 105;
    static constexpr int COMPATIBLE_VERSION = 101;

    /// Position of the entry in its library's entry list; set by the content-table reader, not stored.
    int compositionDataIndex = -1;

    /// An empty entry. Registers the meta-types "std::shared_ptr<CompositionData>" and
    /// "CompositionData::ChangePackIndexes" with their stream operators.
    CompositionData();
    /// Copies every field; the copy owns a copy of the parameter modification lists.
    CompositionData(const CompositionData& other);
    CompositionData& operator=(const CompositionData& other);
    ~CompositionData() override;

    /// A new entry equal to the source, with clones of its parameters and empty modification lists.
    static std::shared_ptr<CompositionData> copy(const std::shared_ptr<CompositionData>& source);

    QString getname() const { return name; }
    void setname(const QString& value) { name = value; }
    /// The name translated in the context "Composition", cached on first use.
    QString getTranslateName();

    CUID getCUID() const { return cuid; }
    void setCUID(const CUID& value) { cuid = value; }
    bool isOldVersion() const { return cuid.isOlderVersion(); }
    /// Both identities equal including the composition version.
    bool isParameterPack(const std::shared_ptr<CompositionData>& other) const;

    bool isHide() const { return hide; }
    void setHide(bool value) { hide = value; }
    bool isRemoved() const { return removed; }
    void setRemoved(bool value) { removed = value; }
    bool isNewThumbnailHandling() const { return newThumbnailHandling; }
    void setNewThumbnailHandling(bool value) { newThumbnailHandling = value; }
    bool isContainElectricSymbol() const { return containElectricSymbol; }
    void setContainElectricSymbol(bool value) { containElectricSymbol = value; }

    /// The entry's own change-pack records (only old library files fill them).
    ChangePackIndexes* getChangePackIndexes() { return &changePackIndexes; }
    void setChangePackIndexes(const ChangePackIndexes& value) { changePackIndexes = value; }

    qint64 getsize() const { return size; }
    void setsize(qint64 value) { size = value; }
    qint64 getpos() const { return pos; }
    void setpos(qint64 value) { pos = value; }

    QString getDataFileName() const { return dataFileName; }
    void setDataFileName(const QString& value) { dataFileName = value; }
    /// Sets the data file name to the identity's file id and returns it.
    QString generateNewFileId();

    qint64 getCompositionThumbnailPosition() const { return compositionThumbnailPosition; }
    void setCompositionThumbnailPosition(qint64 value) { compositionThumbnailPosition = value; }
    qint64 getCompositionThumbnailSize() const { return compositionThumbnailSize; }
    void setCompositionThumbnailSize(qint64 value) { compositionThumbnailSize = value; }
    qint64 getElectricThumbnailPosition() const { return electricThumbnailPosition; }
    void setElectricThumbnailPosition(qint64 value) { electricThumbnailPosition = value; }
    qint64 getElectricThumbnailSize() const { return electricThumbnailSize; }
    void setElectricThumbnailSize(qint64 value) { electricThumbnailSize = value; }

    /// Symbol type 0 uses the first id, every other type the second; -1 when none.
    int getElectricSymbolId(int symbolType) const;
    void setElectricSymbolId(int id, int symbolType);
    int getAncientElectricSymbolId(int symbolType) const;
    /// Stores the id while the slot holds 0 or less; a positive id already there is kept and the call
    /// throws (0x80000000, 0x3000000, 0) "Próba zmiany ancientSymbolId!!".
    void setAncientElectricSymbolId(int id, int symbolType);

    /// The entry's parameter modification lists; the entry keeps ownership.
    ParameterModifyListManager* getParameterModifyListManager() const { return modifyListManager.get(); }

    QList<CUID>* getCuidChildren() { return &cuidChildren; }
    void addChildCUID(const CUID& child) { cuidChildren.append(child); }
    void clearCuidChildren() { cuidChildren.clear(); }

    QString getParentLibraryName() const { return parentLibraryName; }
    void setParentLibraryName(const QString& value) { parentLibraryName = value; }

    /// True when every given parameter has an equal own parameter of the same key (true when empty).
    bool compareExchangeParameters(const ParameterList& parameters) const;
    /// Adds clones of the entry's parameters to the composition (keys it has keep their parameter).
    /// Throws (0x80000000, 0x1000000, 0) "Composition NULL pointer" or "Wrong CUID".
    void loadParameters(const std::shared_ptr<Composition>& composition) const;

    void serialize(QDataStream& stream) override;
    /// Reads by the block's version, or by version itself when it is 100 or less (no block).
    void deserialize(QDataStream& stream, int version) override;

    /// The parameter format of entries of the given version: 1, 2, 3 or 101.
    static int parameterFormatVersion(int entryVersion);

private:
    static void registerMetaTypes();

    CUID cuid;
    bool hide = false;
    bool removed = false;
    bool newThumbnailHandling = false;
    ChangePackIndexes changePackIndexes;
    bool containElectricSymbol = true;
    qint64 size = 0;
    qint64 pos = 0;
    QString dataFileName;
    qint64 compositionThumbnailSize = 0;
    qint64 compositionThumbnailPosition = 0;
    qint64 electricThumbnailSize = 0;
    qint64 electricThumbnailPosition = 0;
    qint32 electricSymbolIds[2] = {-1, -1};
    qint32 ancientElectricSymbolIds[2] = {-1, -1};
    QString name;
    QString translatedName;
    std::unique_ptr<ParameterModifyListManager> modifyListManager;
    QList<CUID> cuidChildren;
    QString parentLibraryName;
};

/// Entry pointers travel through queued signals and variants; streaming them is refused.
PARTSBIN_EXPORT QDataStream& operator<<(QDataStream& stream, const std::shared_ptr<CompositionData>& value);
PARTSBIN_EXPORT QDataStream& operator>>(QDataStream& stream, std::shared_ptr<CompositionData>& value);

/// Hash of the entry's address: sets and hashes of entries go by object identity.
PARTSBIN_EXPORT uint qHash(const std::shared_ptr<CompositionData>& value, uint seed = 0);

Q_DECLARE_METATYPE(std::shared_ptr<CompositionData>)
Q_DECLARE_METATYPE(CompositionData::ChangePackIndexes)
