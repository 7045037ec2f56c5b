#pragma once

#include "partsbin_export.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/metadata.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/cuid.h"
#include "io/files/serializable.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Composition;
class LibraryEntry;
class VersionPack;
class LibrarySymbols;
class Metadata;
class QIODevice;
class QMutex;
class ResourceBundle;
struct LibraryHeaderData;

/// One component library as read from its data base file (".ydb"): identity, catalogue flags,
/// content table, moved table, composition connections, the compiled resources with the pictures of
/// its electric symbols, the folder of its part files and the cache of compositions read from it.
class PARTSBIN_EXPORT Library : public QObject, public Serializable
{
    Q_OBJECT

public:
    using EntrySet = QSet<std::shared_ptr<CompositionData>>;

    /// The current body format; older bodies are refused.
    static constexpr int VERSION = 105;

    /// Key of an exchangeable parameter -> entries carrying it (filled by the library manager).
    QMap<QString, EntrySet*> exchangeParameterEntries;
    /// Value of the "exchangeGroup" parameter -> entries (filled by the library manager).
    QMap<QString, EntrySet*> exchangeGroupEntries;

    Library();
    /// Takes over only the priority and the symbols library of the source.
    Library(const Library& other);
    /// Not supported: throws (0x80000000, 0x4000000, 0) "Method not implemented".
    Library& operator=(const Library& other);
    bool operator==(const Library& other) const;
    /// Empties the cache, releases the resource registration and deletes the reserved temporary
    /// copy named by the temp file path (see setTempFilepath).
    ~Library() override;

    QString getName() const { return name; }
    void setName(const QString& value) { name = value; }
    /// The name translated in the context "Library".
    QString getTranslateName() const;
    int getLibraryKey() const { return libraryKey; }
    QString getLibraryKeyAsString() const { return QString::number(libraryKey); }
    void setLibraryKey(int value) { libraryKey = value; }
    quint32 getVersion() const { return version; }
    void setVersion(quint32 value) { version = value; }
    int getPriority() const { return priority; }
    void setPriority(int value) { priority = value; }
    bool isHiddenLibrary() const { return hidden; }
    void setHiddenLibrary(bool value) { hidden = value; }
    QStringList getParameterKeys() const { return parameterKeys; }
    void setParameterKeys(const QStringList& value) { parameterKeys = value; }

    Metadata* getMetaData() const { return metadata; }
    /// The library owns the table from then on; the one it held is deleted.
    void setMetaData(Metadata* value);
    QList<std::shared_ptr<CompositionData>>* getCompositionDataList() const;

    QByteArray getResource() const { return resource; }
    /// Replaces the resource bytes; they are registered when the library is read again.
    void setResource(const QByteArray& value) { resource = value; }
    /// Whether a resource bundle of this library is registered.
    bool isResourceRegistered() const { return registration != nullptr; }

    QString getTempFilePath() const { return tempFilePath; }
    /// The file holding the library's data. When it is not the library file itself, the destructor
    /// deletes it, but only when it is a reserved copy: a regular file "<uuid>.tdb" directly inside
    /// System::getTempPath.
    void setTempFilepath(const QString& value) { tempFilePath = value; }
    QString getOrgFilePath() const { return orgFilePath; }
    QDir getPartsDir() const { return partsDir; }
    /// The library file becomes folder/fileName and the parts folder folder/<library key>.
    void setOrgFilepath(const QDir& folder, const QString& fileName);

    qint64 getOffset() const { return offset; }
    int getDeserializeVersion() const { return deserializeVersion; }
    QList<std::shared_ptr<LibraryEntry>>* getLibraryEntries() const { return libraryEntries; }
    void setLibrarySymbols(std::shared_ptr<LibrarySymbols> value) { librarySymbols = std::move(value); }
    /// Deletes the mutex held and takes ownership of the given one.
    void updateMutex(QMutex* value);

    /// Reads the body; bodies below format 105 are refused after their fields were read.
    void deserialize(QDataStream& stream, int formatVersion) override;
    /// A new buffer, open and positioned at its end, holding the body in the current format; the
    /// caller owns it.
    QIODevice* serializeWithoutLibraryEntries();
    /// The header record: the library's name and version, the author the current user.
    std::shared_ptr<LibraryHeaderData> getMetadataStructure() const;

    /// Records old -> new; throws (0x80000000, 0x2000000, 0) "Cuid nie należy do bibblioteki!!!"
    /// when old belongs to another library.
    void setMoved(const CUID& oldCuid, const CUID& newCuid);
    void setMoved(const QList<QPair<CUID, CUID>>& pairs);
    /// The recorded target, or the identity itself.
    CUID getMoved(const CUID& cuid) const;
    bool isMoved(const CUID& cuid) const { return moved.contains(cuid); }
    void removeMoved(const CUID& cuid) { moved.remove(cuid); }
    QHash<CUID, CUID> getMovedHash() const { return moved; }
    void setMovedHash(const QHash<CUID, CUID>& value) { moved = value; }

    void addCompositionConnection(const CUID& key, const CUID& other);
    /// Removes other from the set of key; the set stays, even when empty.
    void removeCompositionConnection(const CUID& key, const CUID& other);
    QHash<CUID, QSet<CUID>> getCompositionsConnections() const { return connections; }
    void setCompositionConnections(const QHash<CUID, QSet<CUID>>& value) { connections = value; }

    // Loading, cache and matching
    using LibraryList = QList<std::shared_ptr<Library>>;
    /// Cache slot of a composition: its identity and its composition version.
    using CacheKey = QPair<CUID, quint32>;
    using CompositionCache = QHash<CacheKey, std::shared_ptr<Composition>>;

    /// The entry of the identity (its own composition version, or the newest with latest). With a
    /// library list, moved entries are followed into the libraries of the list, and foundIn receives
    /// the library that holds the entry. A moved cycle, or a target whose library is not in the
    /// list, gives an empty entry with one log record.
    std::shared_ptr<CompositionData> getCompositionDataByCUID(const CUID& cuid, bool latest,
                                                              LibraryList* libraries = nullptr,
                                                              std::shared_ptr<Library>* foundIn = nullptr);
    /// Builds the entry's composition with its sub-compositions; a clone of the cached one when
    /// it is cached. Empty on failure. versions and pack are consumed along the tree.
    std::shared_ptr<Composition> getCompositionByCompositionData(const std::shared_ptr<CompositionData>& entry,
                                                                 LibraryList* libraries, QList<unsigned>* versions,
                                                                 const std::shared_ptr<VersionPack>& pack,
                                                                 bool electricOnly, bool withChildren, bool withModels,
                                                                 bool latest);
    /// The composition exactly as the entry's part file holds it; empty on failure.
    std::shared_ptr<Composition> getCompositionWithoutLoading(const std::shared_ptr<CompositionData>& entry);

    /// Puts the composition into the cache slot of its identity and composition version.
    void addComposition(const std::shared_ptr<Composition>& composition);
    /// Whether the slot of the identity and its composition version is filled.
    bool isLoaded(const CUID& cuid) const;
    /// The cache; callers hold no lock, so only tests and the owner's single-threaded code use it.
    CompositionCache* getCompositions() { return &cache; }
    /// Empties the cache.
    void clear();
    /// Releases cached compositions that nothing outside the cache holds.
    void clearUnused();

    /// Entries that carry every parameter key given (and the exchange group when not empty).
    EntrySet getMatched(const QList<std::shared_ptr<Parameter>>& parameters, const QString& group) const;
    /// Entries whose exchangeable keys all lie among the keys given, or that carry all of them.
    EntrySet getMatched2(const QList<std::shared_ptr<Parameter>>& parameters, const QString& group) const;
    /// Whether neither the group nor its sub-groups hold a usable entry.
    bool groupIsEmpty(Metadata::GroupItem* group, bool skipHidden);
    /// The entry representing the group; empty when none qualifies.
    std::shared_ptr<CompositionData> getDefaultCompositinData(Metadata::GroupItem* group, bool skipHidden);
    /// Entries of the identity in list order; with sameVersion only of its composition version.
    QList<std::shared_ptr<CompositionData>> getCompositionDatas(const CUID& cuid, bool sameVersion) const;
    /// The first entry of every identity, in list order.
    QList<std::shared_ptr<CompositionData>> getBaseCompositionDatas() const;
    /// False when another base entry has the same data file name.
    bool validateCompositionDataFileName(const std::shared_ptr<CompositionData>& entry) const;

    // Pictures of the entries
    /// One composition picture; an index below 0 means the current provider's. Old entries hold
    /// one picture file, new ones a thumbnail block. A null image when there is none.
    QImage getCompositionThumbnail(const std::shared_ptr<CompositionData>& entry, int index);
    QList<QImage> getCompositionThumbnails(const std::shared_ptr<CompositionData>& entry);
    /// The resource picture of the entry's symbol of the type; null without a symbol id above 0.
    QImage getElectricThumbnail(const std::shared_ptr<CompositionData>& entry, ElectricSymbol::SymbolType type);
    QList<QImage> getElectricThumbnails(const std::shared_ptr<CompositionData>& entry);

signals:
    /// Emitted once per composition that a load produces.
    void signalFinishedLoadComposition();

protected:
    /// Registers the resource bytes (when not empty) after ResourceBundle::check accepted them.
    void registerResourceData();
    void unregisterResourceData();

    // Pictures of the entries
    /// The pictures of the thumbnail block at the range of a part file. A count below 0 or above
    /// 10 is shown to the user and gives no pictures; an unreadable range is logged and gives none.
    QList<QImage> getImages(QString filePath, qint64 position, qint64 size);
    /// The pictures of the thumbnail block at the range of the library's entries section; the
    /// count must fit into the bytes of the block.
    QList<QImage> getImages(qint64 position, qint64 size);
    /// The entry's part file in the parts folder; empty when its name would lead out of it.
    QString partFilePath(const std::shared_ptr<CompositionData>& entry) const;

    // Loading, cache and matching
    struct LoadWalk;
    static std::shared_ptr<Library> findLibraryByLibraryKey(int key, LibraryList* libraries);
    bool loadCompositionsFromLibrary(QList<std::shared_ptr<Composition>>* compositions, LibraryList* libraries,
                                     QList<unsigned>* versions, const std::shared_ptr<VersionPack>& pack,
                                     bool electricOnly, bool withModels, bool latest, LoadWalk& walk);
    bool loadCompositionsNotFromLibrary(QList<std::shared_ptr<Composition>>* compositions, LibraryList* libraries,
                                        QList<unsigned>* versions, const std::shared_ptr<VersionPack>& pack,
                                        bool electricOnly, bool withModels, bool latest, LoadWalk& walk);
    std::shared_ptr<Composition> loadEntry(const std::shared_ptr<CompositionData>& entry, LibraryList* libraries,
                                           QList<unsigned>* versions, const std::shared_ptr<VersionPack>& pack,
                                           bool electricOnly, bool withChildren, bool withModels, bool latest,
                                           LoadWalk& walk);
    std::shared_ptr<CompositionData> findEntry(const CUID& cuid, bool latest, LibraryList* libraries,
                                               std::shared_ptr<Library>* foundIn, QSet<QPair<int, CUID>>& visited);
    std::shared_ptr<Composition> readPartFile(const std::shared_ptr<CompositionData>& entry, bool withModels,
                                              bool observe);
    std::shared_ptr<Composition> cachedComposition(const CacheKey& key) const;
    CompositionCache cache;

private:
    void refuseOldFormat(int formatVersion);
    void deleteReservedTempFile() const;

    QList<std::shared_ptr<LibraryEntry>>* libraryEntries = nullptr;
    bool hidden = false;
    QString name = QStringLiteral("library1");
    Metadata* metadata = nullptr;
    int libraryKey = 1;
    QString tempFilePath;
    QString orgFilePath;
    QDir partsDir;
    QStringList parameterKeys;
    QByteArray resource;
    std::shared_ptr<LibrarySymbols> librarySymbols;
    quint32 version = 0;
    int priority = 0;
    qint64 offset = 0;
    QHash<CUID, std::shared_ptr<Composition>>* loadedCompositions = nullptr;
    int deserializeVersion = 1;
    QMutex* mutex = nullptr;
    QHash<CUID, CUID> moved;
    QHash<CUID, QSet<CUID>> connections;
    std::shared_ptr<ResourceBundle> registration;
};
