// LibraryManager: which library entry a library identity denotes (versions, moved entries, other
// libraries), connected entries, catalogue categories and the private-library sets.

#include "library/libraries/librarymanager.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QMutexLocker>

// Turns a library identity into the entry it stands for, following entries that were moved,
// possibly into another library, and keeps the sets of private identities. resolve and updated
// walk the chain of moves in the same way and stop at a cycle with a set of visited identities;
// the first ends in an entry, the second in an identity. Lookups for connections and categories
// build on the same libraries. The private sets are static, shared by all managers and guarded by
// one mutex; the CUID set is replaced as a whole instead of being changed.
std::shared_ptr<const QSet<CUID>> LibraryManager::privateCuids = std::make_shared<const QSet<CUID>>();
QSet<QUuid> LibraryManager::privateUuids;
// Guards both private sets. It is not recursive, so a method holding it must not call another one
// that locks it.
QMutex LibraryManager::privateMutex;

namespace {

// Shows nothing when there is no UserInfo instance.
void showError(const QString& message)
{
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageError(message, QString(), QString());
}

} // namespace

// latest is handed through the chain of moves to the final lookup. Each call starts with an empty
// visited set, so earlier lookups do not count as a cycle.
std::shared_ptr<CompositionData> LibraryManager::getCompositionDataByCUID(const CUID& cuid, bool latest)
{
    QSet<QPair<int, CUID>> visited;
    return resolve(cuid, latest, visited);
}

// Checks run from the library to the entry: known key, version, loaded library, move, then the
// lookup itself. A moved identity passes through all of them again, since its target may lie in
// another library.
std::shared_ptr<CompositionData> LibraryManager::resolve(const CUID& cuid, bool latest, QSet<QPair<int, CUID>>& visited)
{
    // The log gets both texts, the user only the translated message.
    auto report = [](const QString& log, const QString& message) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + log + message);
        showError(message);
    };
    const int key = cuid.getLibraryKey();
    if (!libraryVersions.contains(key)) {
        report(QStringLiteral("Dependency error. Cannot find library required by composition.Composition will not be "
                              "loaded."),
               tr("Dependencies error. Cannot find library required by composition. Composition will not be loaded."));
        return nullptr;
    }
    const unsigned loaded = libraryVersions.value(key);
    // An older library is reported but does not end the lookup: with version 3 loaded and 5
    // required the user sees the message and the entry may still be found.
    if (loaded < cuid.getLibraryVersion()) {
        ZOK_LOG(
            EMessage::ERR,
            QStringLiteral("Old library version! Current: %1, requred: %2").arg(loaded).arg(cuid.getLibraryVersion()));
        report(QStringLiteral("Dependency error. Library version less then required by composition. Trying to load "
                              "composition from old library."),
               tr("Dependencies error. Library version less then required by composition. Trying to load composition "
                  "from old library."));
    }
    const std::shared_ptr<Library> library = getLibraryByLibraryKey(key);
    if (!library) {
        const QString text = QStringLiteral("Failed to load composition. Cannot find required library.");
        report(text, tr("Failed to load composition. Cannot find required library.",
                        "Failed to load composition. Cannot find required library."));
        return nullptr;
    }
    if (library->isMoved(cuid)) {
        // Recorded before the target is checked, so an entry moved to itself is caught at once.
        // For A to B to A, the second step finds A in the set and gives null, with a log line but
        // no message to the user.
        visited.insert(qMakePair(key, cuid));
        CUID target = library->getMoved(cuid);
        // The move decides the entry, while the composition version stays the one that was asked
        // for.
        target.setCompositionVersion(cuid.getCompositionVersion());
        if (visited.contains(qMakePair(target.getLibraryKey(), target))) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Moved entries of %1 form a cycle").arg(cuid.asString()));
            return nullptr;
        }
        return resolve(target, latest, visited);
    }
    const auto entry = library->getCompositionDataByCUID(cuid, latest);
    if (!entry) {
        const QString text = QStringLiteral("Failed to load composition. Cannot find composition in this database.");
        report(text, tr("Failed to load composition. Cannot find composition in this database.",
                        "Failed to load composition. Cannot find composition in this database."));
    }
    return entry;
}

// Compares texts exactly and follows no moves; a text without a match gives null and no message.
std::shared_ptr<CompositionData> LibraryManager::getCompositionDataByCUID(const QString& text) const
{
    for (const auto& library : qAsConst(*libraries)) {
        // The prefix only narrows the search. A library with key text "1" also passes for a text
        // starting with "12", so the full comparison decides and the loop goes on to the next
        // library.
        if (!text.startsWith(library->getLibraryKeyAsString()))
            continue;
        const auto* entries = library->getCompositionDataList();
        if (!entries)
            continue;
        for (const auto& entry : *entries) {
            if (entry->getCUID().asString() == text)
                return entry;
        }
    }
    return nullptr;
}

// Follows no moves. An unknown library key is reported to the user, whereas a known key whose
// library is not available gives an empty list silently.
QList<std::shared_ptr<CompositionData>> LibraryManager::getCompositionDatas(const CUID& cuid)
{
    if (!libraryVersions.contains(cuid.getLibraryKey())) {
        showError(
            tr("Dependencies error. Cannot find library required by composition. Composition will not be loaded."));
        return {};
    }
    const std::shared_ptr<Library> library = getLibraryByLibraryKey(cuid.getLibraryKey());
    return library ? library->getCompositionDatas(cuid, false) : QList<std::shared_ptr<CompositionData>>();
}

CUID LibraryManager::getCUIDupdated(const CUID& cuid)
{
    QSet<QPair<int, CUID>> visited;
    // Needed because the identity returned from inside a cycle looks like any other result; the
    // flag tells the caller to discard it.
    bool cycle = false;
    const CUID result = updated(cuid, visited, cycle);
    // A cycle has no end: the identity stays as it was.
    return cycle ? cuid : result;
}

// Returns the last identity of the chain: A moved to B and B to C gives C with the composition
// version of A. If the library of B is not available, the chain ends at B.
CUID LibraryManager::updated(const CUID& cuid, QSet<QPair<int, CUID>>& visited, bool& cycle)
{
    const std::shared_ptr<Library> library = getLibraryByLibraryKey(cuid.getLibraryKey());
    if (!library) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono bilbioteki po cuid!"));
        return cuid;
    }
    if (!library->isMoved(cuid))
        return cuid;
    visited.insert(qMakePair(cuid.getLibraryKey(), cuid));
    CUID target = library->getMoved(cuid);
    target.setCompositionVersion(cuid.getCompositionVersion());
    if (visited.contains(qMakePair(target.getLibraryKey(), target))) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Moved entries of %1 form a cycle").arg(cuid.asString()));
        cycle = true;
        return cuid;
    }
    return updated(target, visited, cycle);
}

// Changes the listed compositions in place and does not go down into nested ones. Null items and
// compositions not from a library are passed over.
void LibraryManager::updateCuids(const QList<std::shared_ptr<Composition>>& compositions)
{
    for (const auto& composition : compositions) {
        if (composition && composition->isFromLibrary())
            composition->setCUID(getCUIDupdated(composition->getCUID()));
    }
}

QList<std::shared_ptr<CompositionData>> LibraryManager::getCompositionsConnections(const CUID& cuid)
{
    QList<std::shared_ptr<CompositionData>> result;
    const std::shared_ptr<Library> library = getLibraryByLibraryKey(cuid.getLibraryKey());
    if (!library) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono biblioteki o kluczu: %1").arg(cuid.getLibraryKey()));
        return result;
    }
    // An identity without connections yields an empty set and so an empty result. The order of the
    // result follows the set and is not fixed.
    const QSet<CUID> connected = library->getCompositionsConnections().value(cuid);
    for (const CUID& other : connected) {
        const std::shared_ptr<Library> holder = getLibraryByLibraryKey(other.getLibraryKey());
        if (!holder) {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Nie znaleziono biblioteki o kluczu: %1").arg(other.getLibraryKey()));
            continue;
        }
        // Connected entries that cannot be found are logged and left out, so the result can be
        // shorter than the set.
        if (const auto entry = holder->getCompositionDataByCUID(other, true)) {
            result.append(entry);
        } else {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Nieznaleziono obiektu composition data w bibliotece: %1").arg(holder->getName()));
        }
    }
    return result;
}

// True only if each element has a parent composition from a library and their entries share the
// complete hierarchy path. An empty list gives false; a single element gives true if its entry is
// found.
bool LibraryManager::hasSameCategory(const QList<std::shared_ptr<ElectricElement>>& elements)
{
    if (elements.isEmpty())
        return false;
    // All parents are gathered before the first lookup, so an element without a library parent
    // ends the check before a lookup can show an error.
    QList<std::shared_ptr<Composition>> parents;
    for (const auto& element : elements) {
        const std::shared_ptr<Composition> parent = element ? element->getParentComposition() : nullptr;
        if (!parent || !parent->isFromLibrary())
            return false;
        parents.append(parent);
    }
    const auto first = getCompositionDataByCUID(parents.first()->getCUID(), false);
    if (!first)
        return false;
    const QStringList path = first->gethierarchy();
    for (int i = 1; i < parents.size(); ++i) {
        const auto entry = getCompositionDataByCUID(parents.at(i)->getCUID(), false);
        if (!entry || entry->gethierarchy() != path)
            return false;
    }
    return true;
}

void LibraryManager::addPrivateCuid(const CUID& cuid)
{
    QMutexLocker lock(&privateMutex);
    if (privateCuids->contains(cuid))
        return;
    // The current set may be in use by a reader that has released the lock, so a copy is extended
    // and swapped in. This copies the set for each new identity; setPrivateCuids replaces many at
    // once.
    auto next = std::make_shared<QSet<CUID>>(*privateCuids);
    next->insert(cuid);
    privateCuids = next;
}

void LibraryManager::addPrivateUuid(const QUuid& uuid)
{
    QMutexLocker lock(&privateMutex);
    // Changed in place, unlike the CUID set, so readers have to hold the lock during their whole
    // lookup.
    privateUuids.insert(uuid);
}

void LibraryManager::clearPrivateCuids()
{
    // Takes no lock itself, because setPrivateCuids locks the same mutex and a second lock on this
    // thread would block forever.
    setPrivateCuids({});
}

QSet<CUID> LibraryManager::getPrivateCuids()
{
    QMutexLocker lock(&privateMutex);
    return *privateCuids;
}

void LibraryManager::setPrivateCuids(const QSet<CUID>& cuids)
{
    // Built before locking, so the mutex is held only for the swap.
    auto next = std::make_shared<const QSet<CUID>>(cuids);
    QMutexLocker lock(&privateMutex);
    privateCuids = next;
}

bool LibraryManager::isPrivateLibraryCuid(const CUID& cuid) const
{
    // Only the pointer is taken under the lock. The set behind it no longer changes, so the search
    // can run without holding up writers.
    std::shared_ptr<const QSet<CUID>> current;
    {
        QMutexLocker lock(&privateMutex);
        current = privateCuids;
    }
    return current->contains(cuid);
}

bool LibraryManager::isPrivateLibraryUuid(const QUuid& uuid) const
{
    return isPrivateUuid(uuid);
}

bool LibraryManager::isPrivateUuid(const QUuid& uuid)
{
    QMutexLocker lock(&privateMutex);
    return privateUuids.contains(uuid);
}
