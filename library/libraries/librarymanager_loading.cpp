// LibraryManager: building compositions from library entries and bringing compositions read from a
// project up to date with the libraries (versions, parameters, variants, materials, symbols).

#include "library/libraries/librarymanager.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarysymbols.h"
#include "library/libraries/metadata.h"
#include "library/libraries/parametermaterialmanager.h"

#include "core/model/material.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/versionpack.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QMutexLocker>

namespace {

// The parameter under this key decides a composition's material: applyMaterial looks its short
// contained description up in the material table.
const QString MATERIAL_KEY = QStringLiteral("materialCombination");

// Being noreturn, it lets callers use the library pointer right after their null check.
[[noreturn]] void throwLibraryNotFound()
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0, QStringLiteral("Library not found"));
}

} // namespace

// Runs one composition through the whole update: private flags, library content, parameters,
// material, visibility and finally variants. It recurses through loadCompositionFromLibrary, which
// calls back here for the children of a composition that has no library key. A null composition
// only sets ok to false.
void LibraryManager::loadComposition(const std::shared_ptr<Composition>& composition, bool& ok,
                                     QList<unsigned>* versions, std::shared_ptr<VersionPack> pack, bool electricOnly,
                                     bool withModels, bool latest)
{
    if (!composition) {
        ok = false;
        return;
    }
    // With no latest flag, no version list and no pack, nothing would say which versions to load,
    // so the composition supplies a pack of its own.
    if (!latest && (!versions || versions->isEmpty()) && !pack) {
        composition->createVersionPack();
        pack = composition->getVersionPack();
    }
    ok = true;

    // The lock is held just long enough to copy the shared pointer. The copy keeps the set alive
    // for the lookups below, which then need no lock.
    const std::shared_ptr<const QSet<CUID>> privateSet = [] {
        QMutexLocker lock(&privateMutex);
        return privateCuids;
    }();
    if (!composition->isFromLibrary())
        composition->setFromPrivateLib(privateSet->contains(composition->getCUID()));
    for (const auto& descendant : composition->getAllLevelsCompositions(false)) {
        if (!descendant->isFromLibrary())
            descendant->setFromPrivateLib(privateSet->contains(descendant->getCUID()));
    }

    // There is no early return on failure: the steps below also run on the content kept from the
    // project, and nothing after this call changes ok, so the caller still sees the failure.
    loadCompositionFromLibrary(composition, ok, versions, pack, electricOnly, withModels, latest);

    convertParameters(composition);
    updateCompositionMaterial(composition);
    composition->updateInternalVisibility();

    // The values the project stored win over the library's; keys it never stored come from the library.
    const ParameterList stored = composition->getParameters(false);
    // The stored list was read just above because this call empties the composition; the library's
    // values are then loaded as a base for the stored ones.
    composition->clearParameters();
    loadParameters(composition, nullptr);
    for (const auto& parameter : stored) {
        // Removing the key first puts the stored value in place of the library's. With A=1 stored
        // and A=2, B=3 from the library, the result is A=1, B=3.
        composition->removeParameter(parameter->getKey());
        composition->addParameter(parameter);
    }

    // Variants are matched by exchange parameters, so this has to follow the merge of stored and
    // library values; earlier it would compare against values that are not final.
    selectVariants(composition);
}

// Works in two stages. The composition first finds its own data index among the versions of its
// CUID; then each library sub-composition that supplies inherited parameters is switched to the
// version that fits them, and the supplied parameters are cloned into the composition.
void LibraryManager::selectVariants(const std::shared_ptr<Composition>& composition)
{
    if (composition->isFromLibrary()) {
        const ParameterList exchange = composition->getExchangeParameters();
        for (const auto& version : getCompositionDatas(composition->getCUID())) {
            if (version->isOldVersion())
                continue;
            // The first version that is not old and has equal keys and values wins. Without a
            // match the data index stays as it was.
            if (Parameter::isEqualKeysAndValues(version->getExchangeParameters(), exchange)) {
                composition->setParentCompositionDataIndex(version->compositionDataIndex);
                break;
            }
        }
    }

    const ParameterList fromOthers = composition->getInheritedFromOthers(false);
    if (fromOthers.isEmpty())
        return;
    QHash<QString, std::shared_ptr<Composition>> suppliers;
    // Fills suppliers with the sub-composition behind each parameter key. It is collected before
    // the loop below clears supplier parameters, and its entries are cloned into the composition
    // at the end.
    const ParameterList supplied = composition->getAllInheritedParameters(&suppliers);
    // Sub-compositions in the order they were first met, each with the parameters it must match.
    QList<std::shared_ptr<Composition>> order;
    // The raw pointer serves only as a key; the shared pointers in order keep the sub-compositions
    // alive. One that supplies three keys appears once in order and gathers up to three parameters
    // in its group.
    QHash<Composition*, ParameterList> groups;
    for (auto it = suppliers.cbegin(); it != suppliers.cend(); ++it) {
        const std::shared_ptr<Composition>& supplier = it.value();
        if (!supplier)
            continue;
        if (!groups.contains(supplier.get())) {
            groups.insert(supplier.get(), ParameterList());
            order.append(supplier);
        }
        // A key missing from the inherited list is only logged. The group then lacks that
        // parameter, and may stay empty, but its sub-composition still takes part in the matching
        // below.
        if (const auto parameter = Parameter::findParameter(it.key(), fromOthers))
            groups[supplier.get()].append(parameter);
        else
            ZOK_LOG(EMessage::INFO,
                    QStringLiteral("Nie znaleziono parametru w liście parametrów odziedziczonych: ") + it.key());
    }
    for (const auto& supplier : qAsConst(order)) {
        if (!supplier->isFromLibrary())
            continue;
        const ParameterList group = groups.value(supplier.get());
        for (const auto& version : getCompositionDatas(supplier->getCUID())) {
            // The first version that accepts the group is applied and ends the search. If none
            // does, the sub-composition keeps its index and parameters.
            if (!version->compareExchangeParameters(group))
                continue;
            supplier->setParentCompositionDataIndex(version->compositionDataIndex);
            // Clearing comes before loading so that parameters known only to the previous variant
            // do not linger beside those of the new one.
            supplier->clearParameters();
            version->loadParameters(supplier);
            break;
        }
    }
    // Clones give the composition parameter objects of its own, apart from those held by the
    // suppliers.
    for (const auto& parameter : supplied)
        composition->addParameter(parameter->clone());
}

// Replaces the composition's models and children with those of a freshly built library
// composition. A composition without a library key has no entry to build from, so its children are
// loaded one by one instead. When ok comes back false for a composition with a library key, its
// old content is still in place.
void LibraryManager::loadCompositionFromLibrary(const std::shared_ptr<Composition>& composition, bool& ok,
                                                QList<unsigned>* versions, std::shared_ptr<VersionPack> pack,
                                                bool electricOnly, bool withModels, bool latest)
{
    ok = true;
    CUID cuid = composition->getCUID();
    // The number is taken out of the caller's list, so the next composition loaded with that list
    // gets the following one. From {4, 2} this one takes 4 and leaves {2}. A pack version of 7
    // would then replace the 4, which is used up all the same.
    if (versions && !versions->isEmpty())
        cuid.setCompositionVersion(versions->takeFirst());
    if (pack)
        cuid.setCompositionVersion(unsigned(pack->getCompositionVersion()));

    if (cuid.getLibraryKey() == -1) {
        // Pack records are matched to children by position, so both must be in the same order.
        // With three children and two records the third child gets a null record, and
        // loadComposition falls back on the version list, the latest flag or a new pack.
        int taken = 0;
        for (const auto& child : composition->getCompositions(false)) {
            std::shared_ptr<VersionPack> record;
            if (pack && taken < pack->getChildren().size())
                record = pack->getChildren().at(taken++);
            // Each child needs its own flag: loadComposition resets the one it is given to true,
            // so sharing ok would wipe out an earlier child's failure. A failed child does not
            // stop its siblings from loading.
            bool childOk = true;
            loadComposition(child, childOk, versions, record, electricOnly, withModels, latest);
            if (!childOk)
                ok = false;
        }
        // There is no library entry at this level, so null is passed for it and the composition
        // itself takes the place of the built one.
        if (librarySymbols)
            librarySymbols->loadSymbols(composition, pack, nullptr, composition, latest);
        return;
    }

    const std::shared_ptr<CompositionData> entry = getCompositionDataByCUID(cuid, latest);
    // No entry for this CUID and version: the composition is left untouched and only ok reports
    // it.
    if (!entry) {
        ok = false;
        return;
    }
    const std::shared_ptr<Composition> built =
        getCompositionFromLibrary(entry, ok, versions, pack, electricOnly, true, withModels, latest);
    if (!ok || !built) {
        // The content read from the project stays: a later save must not lose it.
        ok = false;
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie udało się załadować kompozycji "));
        return;
    }

    // The content is replaced only now that the library composition exists.
    const QList<std::shared_ptr<Model>> oldModels = composition->getModels();
    // These copies serve twice: the loops below can remove items without walking a list that
    // changes under them, and the shared pointers keep the old content alive in case it must be
    // put back.
    const QList<std::shared_ptr<Composition>> oldChildren = composition->getCompositions(false);
    for (const auto& model : oldModels)
        composition->removeModel(model, true);
    for (const auto& child : oldChildren)
        composition->removeComposition(child, true, true);
    try {
        // Must come after the removals, so that the composition receives the library content in
        // place of the old models and children rather than beside them.
        composition->loadSharedData(built, true);
    } catch (const BaseException& e) {
        // Refused before anything was taken over: the content goes back.
        for (const auto& model : oldModels)
            composition->addModel(model);
        for (const auto& child : oldChildren)
            composition->addComposition(child, false, false);
        ok = false;
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie udało się załadować kompozycji ") + e.getMessage());
        return;
    }
    if (librarySymbols)
        librarySymbols->loadSymbols(composition, pack, entry, built, latest);
}

// Builds a new composition from an entry and loads its symbols, leaving parameters and material to
// the caller. A null entry or an unknown library key throws, whereas a library that returns
// nothing gives null with ok set to false, so callers have two kinds of failure to handle.
std::shared_ptr<Composition> LibraryManager::getCompositionFromLibrary(const std::shared_ptr<CompositionData>& entry,
                                                                       bool& ok, QList<unsigned>* versions,
                                                                       const std::shared_ptr<VersionPack>& pack,
                                                                       bool electricOnly, bool withChildren,
                                                                       bool withModels, bool latest)
{
    ok = true;
    const std::shared_ptr<Library> library = entry ? getLibraryByLibraryKey(entry->getCUID().getLibraryKey()) : nullptr;
    if (!library)
        throwLibraryNotFound();
    std::shared_ptr<Composition> composition;
    {
        // Library builds run one at a time under this lock. The block ends it before the symbols
        // are loaded, so that work does not hold up other builds.
        QMutexLocker lock(&loadMutex);
        composition = library->getCompositionByCompositionData(entry, libraries, versions, pack, electricOnly,
                                                               withChildren, withModels, latest);
    }
    if (!composition) {
        ok = false;
        return nullptr;
    }
    if (librarySymbols)
        librarySymbols->loadSymbols(composition, pack, entry, composition, latest);
    // The entry promises an electric symbol but the composition reports none, so the first
    // descendant that has one lends it.
    if (!composition->hasElectricSymbol(true) && entry->isContainElectricSymbol()) {
        for (const auto& descendant : composition->getAllLevelsCompositions(false)) {
            if (!descendant->hasElectricSymbol(true))
                continue;
            // A copy is made so that the composition and the descendant do not share one symbol
            // object.
            composition->setElectricSymbol(std::make_shared<ElectricSymbol>(*descendant->getElectricSymbol(0)), 0);
            break;
        }
    }
    return composition;
}

// Extends getCompositionFromLibrary for a composition that has no stored project values:
// parameters come straight from the entry, with no merge and no search for variants. On failure
// the result is passed on without these updates, and may be null.
std::shared_ptr<Composition>
LibraryManager::getCompositionFromLibraryAndUpdate(const std::shared_ptr<CompositionData>& entry, bool& ok,
                                                   QList<unsigned>* versions, const std::shared_ptr<VersionPack>& pack,
                                                   bool electricOnly, bool withChildren, bool withModels, bool latest)
{
    std::shared_ptr<Composition> composition =
        getCompositionFromLibrary(entry, ok, versions, pack, electricOnly, withChildren, withModels, latest);
    if (ok && composition) {
        composition->setParentCompositionDataIndex(entry->compositionDataIndex);
        // Parameters go before the material, because the material is chosen by one of them.
        loadParameters(composition, entry);
        updateCompositionMaterial(composition);
        composition->updateInternalVisibility();
        composition->updateCompositionName();
    }
    return composition;
}

void LibraryManager::loadCompositions(const QList<std::shared_ptr<Composition>>& compositions, bool& ok,
                                      const QList<QList<unsigned>>& versionLists, bool withModels, bool latest)
{
    loadCompositionList(compositions, ok, versionLists, false, withModels, latest);
}

// Differs from loadCompositions only in asking for the electric content alone.
void LibraryManager::loadElectricEquipment(const QList<std::shared_ptr<Composition>>& compositions, bool& ok,
                                           const QList<QList<unsigned>>& versionLists, bool withModels, bool latest)
{
    loadCompositionList(compositions, ok, versionLists, true, withModels, latest);
}

// A null entry or an unknown library gives an empty image here, where the composition builders
// would throw.
QImage LibraryManager::getCompositionThumbnailFromLibrary(const std::shared_ptr<CompositionData>& entry, int number)
{
    const std::shared_ptr<Library> library = entry ? getLibraryByLibraryKey(entry->getCUID().getLibraryKey()) : nullptr;
    return library ? library->getCompositionThumbnail(entry, number) : QImage();
}

QImage LibraryManager::getElectricThumbnailFromLibrary(const std::shared_ptr<CompositionData>& entry)
{
    const std::shared_ptr<Library> library = entry ? getLibraryByLibraryKey(entry->getCUID().getLibraryKey()) : nullptr;
    return library ? library->getElectricThumbnail(entry, ElectricSymbol::FIRST_SYMBOL) : QImage();
}

// Loads compositions independently of each other's result: a failed or null one turns ok to false
// and the loop goes on. Version lists belong to compositions by position.
void LibraryManager::loadCompositionList(const QList<std::shared_ptr<Composition>>& compositions, bool& ok,
                                         const QList<QList<unsigned>>& versionLists, bool electricOnly, bool withModels,
                                         bool latest)
{
    ok = true;
    for (int i = 0; i < compositions.size(); ++i) {
        const std::shared_ptr<Composition>& composition = compositions.at(i);
        QList<unsigned> versions;
        QList<unsigned>* list = nullptr;
        if (!versionLists.isEmpty()) {
            // Loading consumes numbers from the list, so it works on a copy and the caller's lists
            // stay whole. With three compositions and two lists, the third gets an empty list,
            // which loadComposition treats like none.
            versions = versionLists.value(i);
            list = &versions;
        }
        bool loaded = true;
        loadComposition(composition, loaded, list, composition ? composition->getVersionPack() : nullptr, electricOnly,
                        withModels, latest);
        if (!loaded) {
            if (composition)
                composition->setLibraryLoadOk(false);
            ok = false;
        }
    }
}

// Shares the lock and the failure rules of getCompositionFromLibrary, but loads no symbols and
// does not look for a descendant's electric symbol.
std::shared_ptr<Composition> LibraryManager::getCompositionWithouLoading(const std::shared_ptr<CompositionData>& entry,
                                                                         bool& ok)
{
    ok = true;
    const std::shared_ptr<Library> library = entry ? getLibraryByLibraryKey(entry->getCUID().getLibraryKey()) : nullptr;
    if (!library)
        throwLibraryNotFound();
    std::shared_ptr<Composition> composition;
    {
        QMutexLocker lock(&loadMutex);
        composition = library->getCompositionWithoutLoading(entry);
    }
    if (!composition)
        ok = false;
    return composition;
}

// Adds library models to compositions that already exist, without removing what they hold. Null
// compositions and those with no library entry are skipped.
void LibraryManager::loadModels3D(QList<std::shared_ptr<Composition>>* compositions)
{
    if (!compositions)
        return;
    for (const auto& composition : qAsConst(*compositions)) {
        if (!composition)
            continue;
        const std::shared_ptr<CompositionData> entry = getCompositionDataByCUID(composition->getCUID(), false);
        if (!entry)
            continue;
        composition->createVersionPack();
        bool ok = true;
        std::shared_ptr<Composition> built;
        try {
            // Children are left out and models asked for, as only the composition's own models are
            // taken from the build.
            built =
                getCompositionFromLibrary(entry, ok, nullptr, composition->getVersionPack(), false, false, true, false);
        } catch (const BaseException& e) {
            // An exception, such as the one for a missing library, costs only this composition its
            // models; built stays null and the loop moves on.
            ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: Cannot load models of composition") + e.getMessage());
        }
        if (!built)
            continue;
        for (const auto& model : built->getModels())
            composition->addModel(model->makeSharedModel());
    }
}

// Collects the materials anew on each call; libraries without metadata or a material manager add
// nothing. Repeated lookups are better served by currentMaterials, which keeps its table.
LibraryManager::MaterialUnion LibraryManager::getAllMaterials() const
{
    MaterialUnion all;
    for (const auto& library : qAsConst(*libraries)) {
        const Metadata* metadata = library->getMetaData();
        if (!metadata || !metadata->getParamaterMaterialManager())
            continue;
        const ParameterMaterialManager::MaterialMap materials = metadata->getParamaterMaterialManager()->getMateirals();
        for (auto it = materials.cbegin(); it != materials.cend(); ++it)
            all.insert(it.key(), it.value());
    }
    return all;
}

// An unknown key gives a null pointer. The whole union is built for this one lookup.
std::shared_ptr<Material> LibraryManager::getMaterialByKey(const QString& key) const
{
    return getAllMaterials().value(key);
}

/// The material table with what it was built from: each library's material table and its size.
struct LibraryManager::MaterialSnapshot
{
    QList<QPair<const ParameterMaterialManager*, int>> sources;
    std::shared_ptr<const MaterialTable> table;
};

// Returns a table shared by all callers and rebuilds it when the sources differ. A caller may keep
// its table: a later rebuild stores a new snapshot and leaves the old table unchanged.
std::shared_ptr<const LibraryManager::MaterialTable> LibraryManager::currentMaterials() const
{
    QList<QPair<const ParameterMaterialManager*, int>> sources;
    QList<ParameterMaterialManager::MaterialMap> maps;
    for (const auto& library : qAsConst(*libraries)) {
        const Metadata* metadata = library->getMetaData();
        const auto manager = metadata ? metadata->getParamaterMaterialManager() : nullptr;
        if (!manager)
            continue;
        maps.append(manager->getMateirals());
        sources.append(qMakePair(manager.get(), maps.last().size()));
    }
    // Comparing, building and storing happen under one lock, so two threads that find the snapshot
    // outdated do not both rebuild it.
    QMutexLocker lock(&materialMutex);
    // The lists must agree in managers, order and sizes. If two libraries had 10 and 4 materials
    // and the second now has 5, the table is rebuilt.
    if (materialSnapshot && materialSnapshot->sources == sources)
        return materialSnapshot->table;
    // A lookup in the union of all libraries gives the last library's material of a key.
    auto table = std::make_shared<MaterialTable>();
    for (const auto& map : qAsConst(maps)) {
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            table->insert(it.key(), it.value());
    }
    auto snapshot = std::make_shared<MaterialSnapshot>();
    snapshot->sources = sources;
    snapshot->table = table;
    materialSnapshot = snapshot;
    return table;
}

void LibraryManager::updateCompositionMaterial(const std::shared_ptr<Composition>& composition) const
{
    if (!composition)
        return;
    // The table is fetched once here and handed down the recursion, so the whole tree is resolved
    // against the same materials.
    const std::shared_ptr<const MaterialTable> materials = currentMaterials();
    applyMaterial(composition, *materials);
}

// Sets the material of this composition and then of its children at every depth, each by its own
// parameter.
void LibraryManager::applyMaterial(const std::shared_ptr<Composition>& composition,
                                   const MaterialTable& materials) const
{
    // Without the parameter the current material is left alone; with one whose description matches
    // no material, it is reset.
    if (const auto parameter = composition->findParameter(MATERIAL_KEY)) {
        if (const std::shared_ptr<Material> material = materials.value(parameter->getShortContainDesc()))
            composition->setCurrentMaterial(*material);
        else
            composition->resetCurrentMaterial();
    }
    for (const auto& child : composition->getCompositions(false))
        applyMaterial(child, materials);
}
