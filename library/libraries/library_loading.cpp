// Library: lookup of entries (with moved entries), building compositions from their part files with
// their sub-compositions, and the cache of complete compositions.

#include "library/libraries/library.h"

#include "library/libraries/librarysymbols.h"

#include "core/model/placement.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/zokid.h"
#include "core/model/versionpack.h"
#include "io/files/libraryfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QDataStream>
#include <QMutexLocker>

namespace {

// Streams newer than deserializeVersion 100 all map to this one composition version.
constexpr int COMPOSITION_STREAM_VERSION_FROM_BLOCKS = 101;

// Translates the library's deserializeVersion into the version number that
// Composition::unserialize expects. The limits are exclusive: 2 gives 1, 3 to 7 give 2, 8 to 100
// give 3, and 101 or more gives 101. The tests run from the highest limit down, so their order
// matters.
int compositionStreamVersion(int deserializeVersion)
{
    if (deserializeVersion > 100)
        return COMPOSITION_STREAM_VERSION_FROM_BLOCKS;
    if (deserializeVersion > 7)
        return 3;
    if (deserializeVersion > 2)
        return 2;
    return 1;
}

void handled(const QString& log, const QString& message)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + log + message);
}

void showWarning(const QString& message, const QString& detailed, const QString& title)
{
    // Without a UserInfo instance the warning is dropped silently, so a load does not depend on a
    // user interface.
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageWarn(message, detailed, title);
}

// The version stands beside the CUID so that two versions of one identity take two cache slots.
// Lookup, insertion and isLoaded() must all build their key here, or they would miss each other's
// slots.
Library::CacheKey keyOf(const CUID& cuid)
{
    return qMakePair(cuid, cuid.getCompositionVersion());
}

/// Removes the device's observer entry on every path, also when reading throws.
class ObserverGuard
{
public:
    explicit ObserverGuard(QIODevice* device) : device(device) { Serializable::observerRegister(device); }
    ~ObserverGuard()
    {
        if (device)
            Serializable::observerUnregister(device);
    }
    // Reads the status once after a successful read. It clears device, so the destructor then
    // leaves the observer entry alone; call it at most once per guard.
    Serializable::ObserverStatus take()
    {
        const auto status = Serializable::getObserverStatus(device, true).first;
        device = nullptr;
        return status;
    }

private:
    QIODevice* device;
};

/// Holds the library-file lock from opening a part file until it is closed.
class PartFileLock
{
public:
    // The lock is static in LibraryFile and so shared by all Library objects, unlike the mutex
    // member that guards one library's cache.
    PartFileLock() { LibraryFile::mutexLock(); }
    ~PartFileLock() { LibraryFile::mutexUnlock(); }
    // A copy would unlock a second time in its destructor.
    PartFileLock(const PartFileLock&) = delete;
    PartFileLock& operator=(const PartFileLock&) = delete;
};

} // namespace

/// State of one load over a tree: the pack records already handed out, and the entries on the path
/// from the top, which tell a containment cycle.
struct Library::LoadWalk
{
    // Counts, per pack, how many of its children were handed out. The key is the raw pointer, so
    // the pack has to stay alive for the whole walk.
    QHash<const VersionPack*, int> packTaken;
    QList<CacheKey> path;

    // Hands out the children of a pack in order, one per call, and null once they run out or when
    // there is no pack. The counter outlives a single loop: with two plain children and one
    // library child under the same pack, the plain ones get records 0 and 1 and the library one
    // gets record 2.
    std::shared_ptr<VersionPack> takeChild(const std::shared_ptr<VersionPack>& pack)
    {
        if (!pack)
            return nullptr;
        int& taken = packTaken[pack.get()];
        if (taken >= pack->getChildren().size())
            return nullptr;
        return pack->getChildren().at(taken++);
    }
};

// Linear search that skips null elements and returns the first library with the key, or null when
// none matches or there is no list.
std::shared_ptr<Library> Library::findLibraryByLibraryKey(int key, LibraryList* libraries)
{
    if (!libraries)
        return nullptr;
    for (const auto& library : qAsConst(*libraries)) {
        if (library && library->getLibraryKey() == key)
            return library;
    }
    return nullptr;
}

std::shared_ptr<CompositionData> Library::getCompositionDataByCUID(const CUID& cuid, bool latest,
                                                                   LibraryList* libraries,
                                                                   std::shared_ptr<Library>* foundIn)
{
    // The set lives for one lookup, so following moved entries in one call cannot influence
    // another.
    QSet<QPair<int, CUID>> visited;
    return findEntry(cuid, latest, libraries, foundIn, visited);
}

std::shared_ptr<CompositionData> Library::findEntry(const CUID& cuid, bool latest, LibraryList* libraries,
                                                    std::shared_ptr<Library>* foundIn, QSet<QPair<int, CUID>>& visited)
{
    // A library that is too old is only logged; the lookup goes on and may still find the entry.
    if (version < cuid.getLibraryVersion()) {
        handled(QStringLiteral("Dependency error. Library version less then required by composition."),
                QStringLiteral("Dependencies error. Library version less then required by composition"));
    }
    // Without a library list a move cannot be followed, so even a moved CUID is then looked up in
    // this library's own metadata.
    if (!libraries || !isMoved(cuid))
        return metadata ? metadata->getCompositionDataByCUID(cuid, latest) : nullptr;

    visited.insert(qMakePair(libraryKey, cuid));
    CUID target = getMoved(cuid);
    // The move names a new identity, but the caller's requested version is carried over to it.
    target.setCompositionVersion(cuid.getCompositionVersion());
    const std::shared_ptr<Library> next = findLibraryByLibraryKey(target.getLibraryKey(), libraries);
    if (!next) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Moved entry %1 points to library %2, which is not loaded")
                                    .arg(cuid.asString())
                                    .arg(target.getLibraryKey()));
        return nullptr;
    }
    // Checked before the recursion: if A moves to B and B moves back to A, the second step finds A
    // in visited and ends with null instead of recursing forever.
    if (visited.contains(qMakePair(next->getLibraryKey(), target))) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Moved entries of %1 form a cycle").arg(cuid.asString()));
        return nullptr;
    }
    // Written on each hop, so the last library in the chain remains. When nothing was moved it is
    // left untouched, so callers should preset it with the starting library.
    if (foundIn)
        *foundIn = next;
    return next->findEntry(target, latest, libraries, foundIn, visited);
}

std::shared_ptr<Composition> Library::getCompositionByCompositionData(const std::shared_ptr<CompositionData>& entry,
                                                                      LibraryList* libraries, QList<unsigned>* versions,
                                                                      const std::shared_ptr<VersionPack>& pack,
                                                                      bool electricOnly, bool withChildren,
                                                                      bool withModels, bool latest)
{
    // One walk serves the whole tree below this entry, so pack counters and the cycle path are
    // shared by all nested loads but not by separate calls.
    LoadWalk walk;
    return loadEntry(entry, libraries, versions, pack, electricOnly, withChildren, withModels, latest, walk);
}

std::shared_ptr<Composition> Library::cachedComposition(const CacheKey& key) const
{
    // The returned shared pointer keeps the composition alive even if another thread clears the
    // cache right after the lock is released.
    QMutexLocker lock(mutex);
    return cache.value(key);
}

std::shared_ptr<Composition> Library::loadEntry(const std::shared_ptr<CompositionData>& entry, LibraryList* libraries,
                                                QList<unsigned>* versions, const std::shared_ptr<VersionPack>& pack,
                                                bool electricOnly, bool withChildren, bool withModels, bool latest,
                                                LoadWalk& walk)
{
    if (!entry)
        return nullptr;
    const CUID entryCuid = entry->getCUID();
    // An entry must be loaded by the library that owns it. For a moved child this is why the call
    // goes to the holder found by findEntry(), not to the library first asked.
    if (entryCuid.getLibraryKey() != libraryKey)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, 0,
                  QStringLiteral("Wrong library key."));
    const CacheKey key = keyOf(entryCuid);
    // Only entries still being loaded are on the path, so the same part may appear twice side by
    // side; it is refused only inside itself. Null makes the parent's load fail too.
    if (walk.path.contains(key)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Entry %1 contains itself").arg(entryCuid.asString()));
        return nullptr;
    }

    std::shared_ptr<Composition> composition;
    // For an electric-only load of an entry without a symbol no part file is read. The composition
    // is assembled from the metadata, with children that carry just their CUID.
    if (electricOnly && !entry->isContainElectricSymbol()) {
        composition = std::make_shared<Composition>();
        composition->setCUID(entryCuid);
        for (const CUID& child : qAsConst(*entry->getCuidChildren())) {
            auto skeleton = std::make_shared<Composition>();
            skeleton->setCUID(child);
            composition->addComposition(skeleton, true, false);
        }
    } else {
        // Entries of an old version skip the cache here and are not stored in it below, so they
        // are read from file on every load.
        if (!entry->isOldVersion()) {
            if (const std::shared_ptr<Composition> cached = cachedComposition(key)) {
                auto clone = std::static_pointer_cast<Composition>(cached->clone());
                // The hit replaces a whole subtree load, so the finished signal is sent once for
                // each composition counted.
                const int count = clone->getCountWithAllChildrens();
                for (int i = 0; i < count; ++i)
                    emit signalFinishedLoadComposition();
                clone->setParentCompositionDataIndex(entry->compositionDataIndex);
                // The caller's version list has one number per descendant, and a cached subtree
                // must use up its share. With a count of 4, three numbers are dropped, so the next
                // sibling reads its own; the composition's own number was already taken by the
                // caller.
                for (int i = 0; versions && i < count - 1 && !versions->isEmpty(); ++i)
                    versions->removeFirst();
                return clone;
            }
        }
        composition = readPartFile(entry, withModels, true);
        if (!composition)
            return nullptr;
    }

    // Clears the version pack and ids that came with the composition, before any child is loaded,
    // so the shared data loaded below is not wiped by this step.
    composition->clearVersionPack();
    composition->setZOKId(ZOKID());
    for (const auto& descendant : composition->getAllLevelsCompositions(false)) {
        if (descendant->isFromLibrary())
            descendant->clearParameters();
        descendant->setZOKId(ZOKID());
    }

    if (withChildren) {
        walk.path.append(key);
        QList<std::shared_ptr<Composition>> plain = composition->getCompositions(true);
        QList<std::shared_ptr<Composition>> fromLibrary = composition->getLibraryCompositions();
        // Plain children go first, then library children. Both consume the same version list and
        // pack counter, so swapping the calls would pair numbers and records with the wrong
        // children. If the first call fails, the second does not run.
        const bool loaded =
            loadCompositionsNotFromLibrary(&plain, libraries, versions, pack, electricOnly, withModels, latest, walk) &&
            loadCompositionsFromLibrary(&fromLibrary, libraries, versions, pack, electricOnly, withModels, latest,
                                        walk);
        // Popped on failure as well as success, so a later sibling with the same key is not taken
        // for a cycle.
        walk.path.removeLast();
        if (!loaded) {
            showWarning(QString(), QString(),
                        tr("Cannot load one of the internal component of:") + composition->getCompositionName());
            return nullptr;
        }
    }

    // Moves the composition so that its own location becomes the origin. This and the volume are
    // done after the children are filled in.
    composition->translate(-composition->getPlacement().getLocation(), true);
    composition->recalculateSummaryBasisVolume();
    composition->setParentCompositionDataIndex(entry->compositionDataIndex);

    // The key holds only the entry's own version, while library children also depend on the
    // versions and pack of this call. So only a complete load with models and no library children
    // may be shared.
    const bool cacheable = !entry->isOldVersion() && !electricOnly && withChildren &&
                           composition->getLibraryCompositions().isEmpty() && withModels;
    if (!cacheable) {
        emit signalFinishedLoadComposition();
        return composition;
    }
    {
        QMutexLocker lock(mutex);
        cache.insert(key, composition);
    }
    // The cached object must stay unchanged for later callers, so the caller gets a clone to
    // modify.
    auto clone = std::static_pointer_cast<Composition>(composition->clone());
    emit signalFinishedLoadComposition();
    clone->setParentCompositionDataIndex(entry->compositionDataIndex);
    return clone;
}

std::shared_ptr<Composition> Library::readPartFile(const std::shared_ptr<CompositionData>& entry, bool withModels,
                                                   bool observe)
{
    // Declared before the device, so it is destroyed after it: the file is closed while the lock
    // is still held.
    PartFileLock lock;
    std::unique_ptr<QIODevice> device;
    try {
        device.reset(LibraryFile::getLibraryFilePartIODevice(partsDir, entry->getDataFileName()));
    } catch (const BaseException& e) {
        const QString detail = observe ? QStringLiteral(" ") + entry->getDataFileName() : QString();
        handled(QStringLiteral("Error while trying to read composition from file"),
                QStringLiteral("Error while trying to read composition from file: ") + e.getMessage() + detail);
        return nullptr;
    }
    QDataStream stream(device.get());
    stream.setVersion(QDataStream::Qt_4_6);
    try {
        // Without observing, models are read regardless of withModels, and newer data raises no
        // warning.
        if (!observe)
            return Composition::unserialize(stream, compositionStreamVersion(deserializeVersion), true, true);
        // Inside the try block, so when reading throws, the observer entry is removed before the
        // device is destroyed.
        ObserverGuard observer(device.get());
        auto composition =
            Composition::unserialize(stream, compositionStreamVersion(deserializeVersion), withModels, true);
        // Newer data only warns the user; the composition is still returned.
        if (observer.take() == Serializable::OBSERVER_NEWER_DATA) {
            showWarning(tr("Please try to update the program"), QString(),
                        tr("Program version is older than version of currently loaded composition"));
        }
        return composition;
    } catch (const BaseException& e) {
        handled(QStringLiteral("Exception while reading composition"), e.getMessage());
        return nullptr;
    }
}

std::shared_ptr<Composition> Library::getCompositionWithoutLoading(const std::shared_ptr<CompositionData>& entry)
{
    if (!entry)
        return nullptr;
    return readPartFile(entry, true, false);
}

bool Library::loadCompositionsFromLibrary(QList<std::shared_ptr<Composition>>* compositions, LibraryList* libraries,
                                          QList<unsigned>* versions, const std::shared_ptr<VersionPack>& pack,
                                          bool electricOnly, bool withModels, bool latest, LoadWalk& walk)
{
    // Fills each child in place from its library entry. The first child that cannot be resolved or
    // loaded ends the loop with false, and children already filled stay so.
    for (const auto& child : qAsConst(*compositions)) {
        CUID cuid = child->getCUID();
        // The version comes from the pack record if there is one, else from the list, else it is
        // 1. The list number is taken even when a record overrides it, to keep the list aligned:
        // with 5 in the list and 7 in the record, 5 is used up and 7 counts.
        if (versions && !versions->isEmpty())
            cuid.setCompositionVersion(versions->takeFirst());
        else
            cuid.setCompositionVersion(1);
        const std::shared_ptr<VersionPack> record = walk.takeChild(pack);
        if (record)
            cuid.setCompositionVersion(unsigned(record->getCompositionVersion()));

        const std::shared_ptr<Library> library = findLibraryByLibraryKey(cuid.getLibraryKey(), libraries);
        if (!library) {
            handled(QStringLiteral("Dependency error. Cannot find library required by composition. Composition will "
                                   "not be loaded."),
                    QStringLiteral("Dependencies error. Cannot find library required by composition. Composition "
                                   "will not be loaded."));
            return false;
        }
        // Preset because findEntry() changes it only for moved entries.
        std::shared_ptr<Library> holder = library;
        QSet<QPair<int, CUID>> visited;
        const auto entry = library->findEntry(cuid, latest, libraries, &holder, visited);
        if (!entry)
            return false;
        const auto loaded =
            holder->loadEntry(entry, libraries, versions, record, electricOnly, true, withModels, latest, walk);
        if (!loaded)
            return false;
        if (librarySymbols)
            librarySymbols->loadSymbols(child, record, entry, loaded, latest);
        child->loadSharedData(loaded, false);
    }
    return true;
}

bool Library::loadCompositionsNotFromLibrary(QList<std::shared_ptr<Composition>>* compositions, LibraryList* libraries,
                                             QList<unsigned>* versions, const std::shared_ptr<VersionPack>& pack,
                                             bool electricOnly, bool withModels, bool latest, LoadWalk& walk)
{
    // These children came with their parent's file, so nothing is read for them; the recursion
    // only looks for library children deeper down.
    for (const auto& child : qAsConst(*compositions)) {
        // A plain child uses up a number without needing it. With the list 5, 7 and a plain child
        // holding one library child, 5 is dropped here and 7 becomes the version of the library
        // child.
        if (versions && !versions->isEmpty())
            versions->removeFirst();
        const std::shared_ptr<VersionPack> record = walk.takeChild(pack);
        QList<std::shared_ptr<Composition>> plain = child->getCompositions(true);
        if (!loadCompositionsNotFromLibrary(&plain, libraries, versions, record, electricOnly, withModels, latest,
                                            walk))
            return false;
        QList<std::shared_ptr<Composition>> fromLibrary = child->getLibraryCompositions();
        if (!loadCompositionsFromLibrary(&fromLibrary, libraries, versions, record, electricOnly, withModels, latest,
                                         walk))
            return false;
    }
    return true;
}

// Stores the given object itself, not a clone, and replaces whatever held the same CUID and
// version.
void Library::addComposition(const std::shared_ptr<Composition>& composition)
{
    if (!composition)
        return;
    QMutexLocker lock(mutex);
    cache.insert(keyOf(composition->getCUID()), composition);
}

bool Library::isLoaded(const CUID& cuid) const
{
    QMutexLocker lock(mutex);
    return cache.contains(keyOf(cuid));
}

void Library::clear()
{
    CompositionCache released;
    {
        QMutexLocker lock(mutex);
        released.swap(cache);
    }
    // The compositions go outside the lock: their destruction may take a while.
}

void Library::clearUnused()
{
    // Keeps erased compositions alive until the lock is released, so they are not destroyed under
    // it.
    QList<std::shared_ptr<Composition>> released;
    QMutexLocker lock(mutex);
    // Destroying a composition can free others inside it and lower their counts, so passes repeat
    // until one removes nothing.
    for (bool removed = true; removed;) {
        removed = false;
        // The cache holds one composition per slot; an identity is unused when every live
        // composition of it is one of its cached slots.
        QHash<CUID, int> slotsOf;
        for (auto it = cache.cbegin(); it != cache.cend(); ++it)
            ++slotsOf[it.key().first];
        for (auto it = cache.begin(); it != cache.end();) {
            // With two cached versions of an identity and a count of 2, both go: the first stays
            // alive in released, so neither number changes during the pass. With a count of 3
            // someone outside holds one, and both stay.
            if (Composition::refcount(it.key().first) <= slotsOf.value(it.key().first)) {
                released.append(it.value());
                it = cache.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
        // Other threads may change the cache in this gap, which is why each pass counts the slots
        // afresh.
        lock.unlock();
        released.clear();
        lock.relock();
    }
}
