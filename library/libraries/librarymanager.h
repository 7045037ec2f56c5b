#pragma once

// The partsbin library (library/): the component libraries. Reads and checks the library folder,
// indexes the entries by identity, resolves a project's compositions against them and loads their
// parameters and 3D models on demand.

#include "partsbin_export.h"

#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/parameter.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QThread>
#include <QUuid>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class Composition;
class CompositionData;
class ElectricElement;
class Library;
class LibraryInfo;
class LibrarySymbols;
class Material;
class Parameter;
class VersionPack;

/// The component libraries of the program: reads the library folder once, keeps one library per
/// library key, answers lookups by key and name, resolves library identities to entries (versions,
/// moved entries, other libraries) and owns the memory watcher that releases cached compositions.
class PARTSBIN_EXPORT LibraryManager : public QObject
{
    Q_OBJECT

public:
    enum Status { StatusOk = 0, StatusError = 1 };

    /// The memory-watch thread: every interval it waits until no loader holds a place of its gate,
    /// reads the memory figures and, when memory runs short, asks the manager to release cached
    /// compositions that nothing else holds.
    class PARTSBIN_EXPORT MemoryViewer : public QThread
    {
    public:
        /// Free physical memory and the process's committed memory, both in MB.
        struct MemorySource
        {
            std::function<unsigned()> freeMemory;
            std::function<unsigned()> memoryUse;
        };

        /// The bool has no effect.
        MemoryViewer(LibraryManager* manager, bool enabled);
        /// Stops the thread at once, leaving no place of the gate taken.
        ~MemoryViewer() override;

        /// One check on the calling thread: waits for the gate, then releases when memory is short.
        void checkMemory();
        /// false takes one place of the gate (waiting while a check runs); true gives it back.
        void setClearEnabled(bool enabled);
        /// Re-reads the settings and starts or stops the thread.
        void settingsChange();
        /// Ends the thread: a sleep or a wait for the gate ends at once.
        void stop();

        /// Replaces where the memory figures come from (default: System).
        void setMemorySource(const MemorySource& source);
        /// Whether the figures call for a release: free memory, or the room left under the
        /// program's budget, below the minimum.
        static bool shouldRelease(unsigned freeMemory, unsigned memoryUse, unsigned maximum, unsigned minimum);
        /// The pause before the next check for an interval in seconds: an interval of 0 still pauses
        /// briefly (MINIMUM_PAUSE_MS), so back-to-back checks never keep a processor busy.
        static qint64 pauseMs(unsigned intervalSeconds);
        static constexpr qint64 MINIMUM_PAUSE_MS = 100;

        unsigned getIntervalSeconds() const { return intervalSeconds; }
        unsigned getMinimumFreeMemory() const { return minimumFreeMemory; }
        unsigned getMaximumMemory() const { return maximumMemory; }
        /// Checks currently waiting for loaders to give their places back.
        int waitingChecks() const;

    protected:
        void run() override;

    private:
        /// Takes the whole gate; false when the thread was stopped meanwhile.
        bool takeGate(bool stoppable);
        void releaseGate();
        void checkTaken();

        LibraryManager* manager;
        const int tokenCount = 1024;
        mutable QMutex gateMutex;
        QWaitCondition gateChanged;
        int placesTaken = 0;
        int loadersWaiting = 0;
        bool checking = false;
        int waiting = 0;
        bool stopRequested = false;
        std::atomic<unsigned> intervalSeconds{5};
        std::atomic<unsigned> minimumFreeMemory{512};
        unsigned maximumMemory = 0;
        MemorySource source;
    };

    /// Holds one place of the watcher's gate for its lifetime.
    class PARTSBIN_EXPORT ClearBlocker
    {
    public:
        explicit ClearBlocker(MemoryViewer* viewer);
        ~ClearBlocker();
        ClearBlocker(const ClearBlocker&) = delete;
        ClearBlocker& operator=(const ClearBlocker&) = delete;

    private:
        MemoryViewer* viewer;
    };

    explicit LibraryManager(bool loadNow = true);
    ~LibraryManager() override;

    /// Checks the folder and reads every library of the library folder: loadSideFiles, then
    /// loadLibraryFiles.
    void loadAll();
    /// The first part of loadAll: checks the folder, then reads the bond types, the library information
    /// and the symbols.
    void loadSideFiles();
    /// The rest of loadAll: every library file of the folder. Neither waits for events nor lets any run.
    void loadLibraryFiles();
    /// Reads every "*.ydb" file of the folder; with removeTemporaryFiles first deletes the reserved
    /// copies an earlier run left behind.
    void loadLibrary(QDir dir, bool removeTemporaryFiles);

    QList<std::shared_ptr<Library>>* getlibraries() { return libraries; }
    std::shared_ptr<Library> getLibraryByLibraryKey(int key) const;
    std::shared_ptr<Library> getLibraryByName(const QString& name) const;
    QList<QPair<int, unsigned>> getLibrariesVersion() const;
    QMap<int, unsigned> getLibraryVersions() const { return libraryVersions; }
    static int getTopLibraryVersion() { return topLibraryVersion; }
    Status getStatus() const { return status; }
    QString getErrorReports() const { return errorReports; }
    QString getErrorInfo() const { return errorInfo; }
    bool containLibraryInfo() const { return libraryInfoLoaded; }
    std::shared_ptr<LibraryInfo> getLibraryInfo() const { return libraryInfo; }
    std::shared_ptr<LibrarySymbols> getLibrarySymbols() const { return librarySymbols; }
    MemoryViewer* getMemoryViewer() const { return memoryViewer; }
    void settingsChange();

    /// The key the library files are verified with; empty means the program's own key.
    void setLibraryPublicKey(const QByteArray& pem) { libraryPublicKey = pem; }
    QByteArray getLibraryPublicKey() const { return libraryPublicKey; }

    /// Every library releases the cached compositions that nothing else holds.
    void clearLoadedCompositions();
    /// Every library drops all its cached compositions.
    void forceClearLoadCompositions();

    // Resolution of identities
    std::shared_ptr<CompositionData> getCompositionDataByCUID(const CUID& cuid, bool latest);
    std::shared_ptr<CompositionData> getCompositionDataByCUID(const QString& text) const;
    QList<std::shared_ptr<CompositionData>> getCompositionDatas(const CUID& cuid);
    CUID getCUIDupdated(const CUID& cuid);
    void updateCuids(const QList<std::shared_ptr<Composition>>& compositions);
    QList<std::shared_ptr<CompositionData>> getCompositionsConnections(const CUID& cuid);
    bool hasSameCategory(const QList<std::shared_ptr<ElectricElement>>& elements);

    static void addPrivateCuid(const CUID& cuid);
    static void addPrivateUuid(const QUuid& uuid);
    static void clearPrivateCuids();
    static QSet<CUID> getPrivateCuids();
    static void setPrivateCuids(const QSet<CUID>& cuids);
    bool isPrivateLibraryCuid(const CUID& cuid) const;
    bool isPrivateLibraryUuid(const QUuid& uuid) const;
    /// The same test without an instance: it reads only the program-wide set.
    static bool isPrivateUuid(const QUuid& uuid);

    /// Name of the native-store list of reserved temporary copies.
    static const char* const TEMP_PATH_LIST_KEY;

    // Library parameters

    /// Parameter key -> the child entry that supplied the parameter; a key may hold several entries,
    /// a lookup gives the one added last.
    using ParameterOwners = QMultiHash<QString, std::shared_ptr<CompositionData>>;
    using ParameterTable = QHash<QString, std::shared_ptr<Parameter>>;

    /// The entry's own parameters and those its child entries hand upwards. With useCache a stored
    /// result is returned as it is (the same objects, owners untouched) and a new one is stored.
    ParameterTable getAllParameters(const std::shared_ptr<CompositionData>& entry, ParameterOwners* owners,
                                    bool useCache);
    /// Clones of the parameters the entry hands upwards: its own inherited-flagged ones, then those
    /// of its child entries, the nearest winning and conflicts at one depth dropping the key. Every
    /// distinct child entry is walked once per call; an entry met again on its own path adds nothing.
    ParameterList getAllInheritedParameters(const std::shared_ptr<CompositionData>& entry, ParameterOwners* owners);
    /// The exchangeable parameters the entry inherits, then its own exchangeable ones.
    ParameterList getAllExchangeParameters(const std::shared_ptr<CompositionData>& entry);
    /// Fills the owner table only.
    void getFromInheritedParameters(const std::shared_ptr<CompositionData>& entry, ParameterOwners* owners);
    /// Loads the library parameters into the composition (when it is from a library) and into its
    /// library sub-compositions; an empty entry is resolved from the identity.
    void loadParameters(const std::shared_ptr<Composition>& composition, const std::shared_ptr<CompositionData>& entry);
    /// Adds every entry to its library's indexes of exchangeable keys and exchange groups.
    void updateParameterToCompositionMap();
    /// Computes the parameters of every entry, reporting each library as progress.
    void cacheParameter();

protected:
    void loadParametersOfSingleComposition(const std::shared_ptr<Composition>& composition,
                                           const std::shared_ptr<CompositionData>& entry);
    /// Brings the composition's own parameters to the current representation.
    void convertParameters(const std::shared_ptr<Composition>& composition) const;

public:
    // End of library parameters

    // Loading project compositions from the libraries

    /// Every material of every library; a key several libraries define is there several times and a
    /// lookup gives the last library's.
    using MaterialUnion = QMultiHash<QString, std::shared_ptr<Material>>;

    /// Brings a composition read from a project up to date with the libraries: library content in
    /// the recorded (or newest) versions, library parameters under the stored values, the stored
    /// variant, the material. On a failed build ok is false and the content stays as read.
    void loadComposition(const std::shared_ptr<Composition>& composition, bool& ok, QList<unsigned>* versions,
                         std::shared_ptr<VersionPack> pack, bool electricOnly, bool withModels, bool latest);
    /// loadComposition for each; a failed one gets its load flag cleared and ok ends false.
    void loadCompositions(const QList<std::shared_ptr<Composition>>& compositions, bool& ok,
                          const QList<QList<unsigned>>& versionLists, bool withModels, bool latest);
    /// loadCompositions for the electric equipment of a project: only what the symbols need.
    void loadElectricEquipment(const QList<std::shared_ptr<Composition>>& compositions, bool& ok,
                               const QList<QList<unsigned>>& versionLists, bool withModels, bool latest);
    /// Builds the entry's composition; empty (ok false) when the library gives none. Throws
    /// (0x80000000, 0x1000000, 0) "Library not found" when the entry's library is not loaded.
    std::shared_ptr<Composition> getCompositionFromLibrary(const std::shared_ptr<CompositionData>& entry, bool& ok,
                                                           QList<unsigned>* versions,
                                                           const std::shared_ptr<VersionPack>& pack, bool electricOnly,
                                                           bool withChildren, bool withModels, bool latest);
    /// getCompositionFromLibrary, then the entry index, parameters, material, visibility and name.
    std::shared_ptr<Composition> getCompositionFromLibraryAndUpdate(const std::shared_ptr<CompositionData>& entry,
                                                                    bool& ok, QList<unsigned>* versions,
                                                                    const std::shared_ptr<VersionPack>& pack,
                                                                    bool electricOnly, bool withChildren,
                                                                    bool withModels, bool latest);
    /// The entry's own composition from its part file, without sub-compositions and outside the cache.
    std::shared_ptr<Composition> getCompositionWithouLoading(const std::shared_ptr<CompositionData>& entry, bool& ok);
    /// Gives each listed library composition shared copies of its entry's models.
    void loadModels3D(QList<std::shared_ptr<Composition>>* compositions);

    MaterialUnion getAllMaterials() const;
    /// The material of the last library defining the key; empty when none does.
    std::shared_ptr<Material> getMaterialByKey(const QString& key) const;
    /// Applies the material named by "materialCombination" to the composition and, recursively,
    /// to its sub-compositions; the libraries' materials are gathered once per call.
    void updateCompositionMaterial(const std::shared_ptr<Composition>& composition) const;

    /// Thumbnail n of the entry; a null image when the entry's library is not loaded.
    QImage getCompositionThumbnailFromLibrary(const std::shared_ptr<CompositionData>& entry, int number);
    /// The entry's electric thumbnail of symbol type 0; a null image when its library is not loaded.
    QImage getElectricThumbnailFromLibrary(const std::shared_ptr<CompositionData>& entry);

protected:
    void loadCompositionList(const QList<std::shared_ptr<Composition>>& compositions, bool& ok,
                             const QList<QList<unsigned>>& versionLists, bool electricOnly, bool withModels,
                             bool latest);
    void loadCompositionFromLibrary(const std::shared_ptr<Composition>& composition, bool& ok,
                                    QList<unsigned>* versions, std::shared_ptr<VersionPack> pack, bool electricOnly,
                                    bool withModels, bool latest);

public:
    // End of loading project compositions

    // Library information, electric symbols and bond types
    /// How long loadTypesOfBonds waits for the bond types file by default, in ms.
    static constexpr int BOND_TYPES_TIMEOUT_MS = 30000;
    /// The wait of loadTypesOfBonds; tests lower it.
    static void setBondTypesTimeout(int milliseconds);
    static int getBondTypesTimeout();

    /// Reads the bond types file into the program's bond table, waiting at most the limit while
    /// the caller's events go on. A file that exists but is not read in time is a loading problem.
    void loadTypesOfBonds(const QString& path);
    /// Reads "libraryInfo.ydi" of the folder into the exchange information.
    void loadLibraryInfo(const QDir& dir);
    /// Reads "symbols.ysy" of the folder into the electric symbols library.
    void loadLibrarySymbols(const QDir& dir);

    void addElectricSymbol(const std::shared_ptr<CompositionData>& entry);
    /// The composition of the first symbol entry whose "electricSymbol" text is the name, loaded with
    /// its parameters; empty when no entry carries it.
    std::shared_ptr<Composition> getElectricSymbolByName(const QString& name);
    QList<std::shared_ptr<CompositionData>> getElectricSymbolCompositionDataList() const { return electricSymbols; }
    /// Bond type reads given up after the limit that have not completed yet.
    int lateBondReads() const;
    // End of library information, electric symbols and bond types

signals:
    void signalLoadingLibraryProgress(QString text);
    void signalLibraryFinishedLoad();

protected:
    void checkLibraryDir();
    /// A new reserved name "<uuid>.tdb" in the private temporary folder, recorded in the list.
    QString createTempLibName();
    /// Deletes the reserved copies the list names; any other listed path is dropped untouched.
    void removeUnusedLibraryFile();

private:
    std::shared_ptr<CompositionData> resolve(const CUID& cuid, bool latest, QSet<QPair<int, CUID>>& visited);
    CUID updated(const CUID& cuid, QSet<QPair<int, CUID>>& visited, bool& cycle);
    void takeUp(const std::shared_ptr<Library>& library, QHash<int, std::shared_ptr<Library>>& byKey);

    QString errorInfo;
    QList<std::shared_ptr<Library>>* libraries = nullptr;
    Status status = StatusOk;
    QString errorReports;
    bool libraryInfoLoaded = false;
    std::shared_ptr<LibraryInfo> libraryInfo;
    std::shared_ptr<LibrarySymbols> librarySymbols;
    MemoryViewer* memoryViewer = nullptr;
    QList<std::shared_ptr<CompositionData>> electricSymbols;
    QMutex loadMutex;
    QMap<int, unsigned> libraryVersions;
    QByteArray libraryPublicKey;

    static std::shared_ptr<const QSet<CUID>> privateCuids;
    static QSet<QUuid> privateUuids;
    static QMutex privateMutex;
    static int topLibraryVersion;

    // State of library parameters

    struct CachedParameters
    {
        ParameterTable parameters;
        ParameterOwners owners;
    };
    struct InheritedWalk;
    ParameterList inheritedParameters(const std::shared_ptr<CompositionData>& entry, InheritedWalk& walk);
    /// Entry (by address) -> its complete parameters and owner table; filled by getAllParameters
    /// with useCache, on the user-interface thread only.
    QMap<std::shared_ptr<CompositionData>, CachedParameters> parameterCache;

    // End of state of library parameters

    // State of loading project compositions

    using MaterialTable = QHash<QString, std::shared_ptr<Material>>;
    struct MaterialSnapshot;
    /// Key -> the last library's material, rebuilt only when the libraries or their material
    /// tables changed since the last call.
    std::shared_ptr<const MaterialTable> currentMaterials() const;
    void applyMaterial(const std::shared_ptr<Composition>& composition, const MaterialTable& materials) const;
    mutable QMutex materialMutex;
    mutable std::shared_ptr<const MaterialSnapshot> materialSnapshot;
    void selectVariants(const std::shared_ptr<Composition>& composition);

    // End of state of loading project compositions

    // State of library information, electric symbols and bond types
    /// Reads given up after the limit, held until their completion; their results are ignored.
    QList<std::shared_ptr<QObject>> givenUpBondReads;
    mutable QMutex givenUpMutex;
    static std::atomic<int> bondTypesTimeout;
    // End of state of library information, electric symbols and bond types
};
