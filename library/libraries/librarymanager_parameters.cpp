// LibraryManager: the parameters of library entries (own and inherited from child entries), their
// exchangeable parameters, loading them into compositions and the libraries' exchange indexes.

#include "library/libraries/librarymanager.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "system/logger/emessage.h"

#include <QApplication>

namespace {

// Works out which parameters a library entry has once those of its child entries are merged in,
// and hands them to compositions and to the exchange indexes of the libraries. One walk goes down
// the children with an InheritedWalk shared by its levels: inheritedParameters merges the
// children's results, and getAllInheritedParameters starts the walk and applies the recorded
// owners. getAllParameters and getAllExchangeParameters join that result with the entry's own
// parameters. The loading methods write it into compositions, and updateParameterToCompositionMap
// files entries under what it yields.
constexpr int NOT_BLOCKED = 999999;

/// What one computation does to an owner table, key by key: whether the key's earlier pairs are
/// dropped, then the pairs appended in order. Replaying it gives the table the computation gives.
struct OwnerEffect
{
    bool clears = false;
    QList<std::shared_ptr<CompositionData>> added;
};
using OwnerEffects = QHash<QString, OwnerEffect>;

// Joins two effects so that one replay equals both in turn. {keep, [a]} followed by {clear, [b]}
// becomes {clear, [b]}, since the clear would wipe a anyway; a following {keep, [c]} makes it
// {clear, [b, c]}.
void appendEffects(OwnerEffects& into, const OwnerEffects& later)
{
    for (auto it = later.cbegin(); it != later.cend(); ++it) {
        if (it->clears)
            into[it.key()] = *it;
        else
            into[it.key()].added += it->added;
    }
}

} // namespace

/// State of one inherited-parameter computation: the results of entries already walked (reused
/// with their effect on the owner table), the entries on the current path and resolved children.
struct LibraryManager::InheritedWalk
{
    struct Done
    {
        ParameterList parameters;
        OwnerEffects effects;
    };

    bool recordOwners = false;
    // Keyed by raw pointer. The shared pointers in resolved keep these children alive for as long
    // as the walk lasts.
    QHash<const CompositionData*, std::shared_ptr<const Done>> done;
    QSet<const CompositionData*> path;
    QHash<CUID, std::shared_ptr<CompositionData>> resolved;
    // Children looked up without success, remembered so that the lookup, which can show the user
    // an error, is not repeated within the walk.
    QSet<CUID> unresolved;
    /// Effects of the computation running now (one level of the recursion).
    OwnerEffects* effects = nullptr;
    /// Set when a cycle was cut below: such a result depends on the path and is not reused.
    bool cut = false;
};

// Each call starts a fresh walk, so results are reused within one call and not between calls.
// owners may be null, and then no effects are recorded.
ParameterList LibraryManager::getAllInheritedParameters(const std::shared_ptr<CompositionData>& entry,
                                                        ParameterOwners* owners)
{
    if (!entry)
        return {};
    InheritedWalk walk;
    walk.recordOwners = owners != nullptr;
    OwnerEffects effects;
    walk.effects = &effects;
    ParameterList result = inheritedParameters(entry, walk);
    if (owners) {
        for (auto it = effects.cbegin(); it != effects.cend(); ++it) {
            // A clear also removes pairs that the caller's table held for this key before the
            // call.
            if (it->clears)
                owners->remove(it.key());
            for (const auto& child : it->added)
                owners->insert(it.key(), child);
        }
    }
    // Results of entries below may be shared inside the walk; the caller gets objects of its own.
    return result;
}

// Starts from the inherited parameters the entry itself reports, then merges its children depth
// first in list order. The entry must not be null and walk.effects must point to a table for this
// level.
ParameterList LibraryManager::inheritedParameters(const std::shared_ptr<CompositionData>& entry, InheritedWalk& walk)
{
    ParameterList result = entry->getInheritedParameters(true);
    QHash<QString, int> blocked;
    // Bound before the recursion points walk.effects at a child's table, so the two lambdas keep
    // writing to this entry's effects.
    OwnerEffects& effects = *walk.effects;
    auto dropOwners = [&](const QString& key) {
        if (walk.recordOwners)
            effects[key] = OwnerEffect{true, {}};
    };
    auto addOwner = [&](const QString& key, const std::shared_ptr<CompositionData>& child) {
        if (walk.recordOwners)
            effects[key].added.append(child);
    };

    // An entry is on the path only while its children are walked. A child shared by two branches
    // is no cycle, so it has to be off the path again when the second branch reaches it.
    walk.path.insert(entry.get());
    for (const CUID& childCuid : qAsConst(*entry->getCuidChildren())) {
        std::shared_ptr<CompositionData> child;
        if (walk.resolved.contains(childCuid)) {
            child = walk.resolved.value(childCuid);
        } else if (!walk.unresolved.contains(childCuid)) {
            child = getCompositionDataByCUID(childCuid, true);
            if (child)
                walk.resolved.insert(childCuid, child);
            else
                walk.unresolved.insert(childCuid);
        }
        if (!child) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Nie można odnaleźć kompozycji na podstawie CUID. Nie odnaleziono "
                                                   "bibiloteki lub element usunięty z bilioteki!!! Parent: ") +
                                        entry->getname());
            continue;
        }
        if (walk.path.contains(child.get())) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Entry %1 contains itself through %2; its parameters are not "
                                                   "inherited again")
                                        .arg(child->getname(), entry->getname()));
            walk.cut = true;
            continue;
        }

        std::shared_ptr<const InheritedWalk::Done> childDone = walk.done.value(child.get());
        if (!childDone) {
            auto computed = std::make_shared<InheritedWalk::Done>();
            OwnerEffects* outer = walk.effects;
            // The flag is reset for the child alone, so a cycle cut under an earlier sibling does
            // not keep this child from being stored. Both are joined afterwards, because the
            // result of this entry depends on either cut.
            const bool outerCut = walk.cut;
            walk.effects = &computed->effects;
            walk.cut = false;
            computed->parameters = inheritedParameters(child, walk);
            walk.effects = outer;
            // With A holding B and B holding A, B computed under A lacks what A would pass on.
            // Such a result serves this parent only and is computed again if another path reaches
            // the child.
            if (!walk.cut)
                walk.done.insert(child.get(), computed);
            walk.cut = walk.cut || outerCut;
            childDone = computed;
        }
        // Replayed for stored results too, so a child reached through two parents leaves the same
        // pairs as if it were walked twice. This comes before the merge, whose clears must also
        // drop the pairs from deeper entries.
        appendEffects(effects, childDone->effects);

        for (const auto& candidate : childDone->parameters) {
            const QString key = candidate->getKey();
            // The level counts from this entry: a candidate at level 0 in the child is compared as
            // level 1 here.
            const int level = candidate->getInheritedLevel() + 1;
            // A parameter held by the entry itself wins over the children, whatever their values.
            if (entry->findParameter(key))
                continue;
            const std::shared_ptr<Parameter> present = Parameter::findParameter(key, result);
            if (!present) {
                // Children that disagree at level 1 block the key at 1, so a later child offering
                // it at 1 or 2 is refused. After a conflict at 2 the key can still come in at 1,
                // as 2 <= 1 fails.
                if (blocked.value(key, NOT_BLOCKED) <= level)
                    continue;
                // The candidate can belong to a stored result that is used again, so its level is
                // raised on a clone.
                auto clone = candidate->clone();
                clone->increaseInheritedLevel();
                result.append(clone);
                addOwner(key, child);
            } else if (Parameter::isEqual(present, candidate)) {
                // An equal value from a nearer child changes the owner only; the parameter already
                // in the list stays.
                if (present->getInheritedLevel() > level) {
                    dropOwners(key);
                    addOwner(key, child);
                }
            } else if (present->getInheritedLevel() == level) {
                // Different values at the same level: neither is kept, and the key is blocked at
                // this level for the children that follow.
                Parameter::removeParameter(result, key);
                dropOwners(key);
                blocked.insert(key, present->getInheritedLevel());
            } else if (present->getInheritedLevel() < level) {
                // For different values at different levels the larger level stays. Present at 1
                // and candidate at 2 puts the candidate's clone in; present at 2 and candidate at
                // 1 matches no branch and changes nothing.
                Parameter::removeParameter(result, key);
                auto clone = candidate->clone();
                clone->increaseInheritedLevel();
                result.append(clone);
                dropOwners(key);
                addOwner(key, child);
            }
        }
    }
    walk.path.remove(entry.get());
    return result;
}

LibraryManager::ParameterTable LibraryManager::getAllParameters(const std::shared_ptr<CompositionData>& entry,
                                                                ParameterOwners* owners, bool useCache)
{
    if (!entry)
        return {};
    // Only calls with useCache read or fill parameterCache; the others walk the children anew.
    if (useCache) {
        const auto cached = parameterCache.constFind(entry);
        if (cached != parameterCache.constEnd())
            return cached->parameters;
    }
    ParameterList list;
    // Parameters marked as inherited are left out because the walk supplies them. The own ones are
    // cloned, so the table does not hand out these objects of the entry.
    for (const auto& parameter : entry->getParameters(false)) {
        if (!parameter->isInherited())
            list.append(parameter->clone());
    }
    list += getAllInheritedParameters(entry, owners);
    ParameterTable table;
    for (const auto& parameter : qAsConst(list))
        table.insert(parameter->getKey(), parameter);
    if (useCache)
        parameterCache.insert(entry, CachedParameters{table, owners ? *owners : ParameterOwners()});
    return table;
}

// The table is dropped: the call is made for the pairs written to owners, and passing false forces
// the walk that writes them.
void LibraryManager::getFromInheritedParameters(const std::shared_ptr<CompositionData>& entry, ParameterOwners* owners)
{
    getAllParameters(entry, owners, false);
}

ParameterList LibraryManager::getAllExchangeParameters(const std::shared_ptr<CompositionData>& entry)
{
    if (!entry)
        return {};
    ParameterList result;
    for (const auto& parameter : getAllInheritedParameters(entry, nullptr)) {
        if (parameter->getModifyType() == Parameter::Exchangeable)
            result.append(parameter);
    }
    // Own exchangeable parameters follow the inherited ones and are passed on as the entry returns
    // them, without a clone.
    for (const auto& parameter : entry->getExchangeParameters()) {
        if (!parameter->isInherited())
            result.append(parameter);
    }
    return result;
}

// Goes down the whole composition tree, also below compositions that are not from a library. The
// given entry applies to the top one only; nested ones get null and are looked up by their own
// CUID.
void LibraryManager::loadParameters(const std::shared_ptr<Composition>& composition,
                                    const std::shared_ptr<CompositionData>& entry)
{
    if (!composition)
        return;
    if (composition->isFromLibrary())
        loadParametersOfSingleComposition(composition, entry);
    for (const auto& child : composition->getLibraryCompositions())
        loadParameters(child, nullptr);
}

void LibraryManager::loadParametersOfSingleComposition(const std::shared_ptr<Composition>& composition,
                                                       const std::shared_ptr<CompositionData>& entry)
{
    std::shared_ptr<CompositionData> source = entry;
    if (!source)
        source = getCompositionDataByCUID(composition->getCUID(), false);
    if (!source) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot find CompositionData with this CUID"));
        return;
    }
    source->loadParameters(composition);
    for (const auto& parameter : getAllInheritedParameters(source, nullptr)) {
        // The walk checks the entry's keys against candidates from children, not against the list
        // it starts from, so keys the entry holds are filtered here.
        if (source->containsParameter(parameter->getKey()))
            continue;
        parameter->setInheritedFromOther(true);
        composition->addParameter(parameter);
    }
    if (source->getParameterModifyListManager() && composition->getParameterModifyListManager()) {
        composition->getParameterModifyListManager()->setCombinationMap(
            source->getParameterModifyListManager()->getCombinationMap());
    }
    composition->updateCompositionName();
}

// Converts a local list first and then replaces the composition's parameters with it as a whole.
// The composition must not be null.
void LibraryManager::convertParameters(const std::shared_ptr<Composition>& composition) const
{
    ParameterList list = composition->getParameters(false);
    Parameter::convertToNewFormat(&list);
    composition->clearParameters();
    composition->addParameters(list);
}

void LibraryManager::updateParameterToCompositionMap()
{
    static const QString EXCHANGE_GROUP = QStringLiteral("exchangeGroup");
    for (const auto& library : qAsConst(*libraries)) {
        const auto* entries = library->getCompositionDataList();
        if (!entries)
            continue;
        for (const auto& entry : *entries) {
            const ParameterTable parameters = getAllParameters(entry, nullptr, false);
            for (const auto& parameter : parameters) {
                QMap<QString, Library::EntrySet*>* index = nullptr;
                QString key;
                // The group key is tested first, so an exchangeGroup parameter is filed by its
                // content and never by its key, even when it is exchangeable.
                if (parameter->getKey() == EXCHANGE_GROUP) {
                    index = &library->exchangeGroupEntries;
                    key = parameter->getShortContainDesc();
                } else if (parameter->getModifyType() == Parameter::Exchangeable) {
                    index = &library->exchangeParameterEntries;
                    key = parameter->getKey();
                } else {
                    continue;
                }
                // The lookup creates a null pointer for a new key, and the set is allocated on
                // first use. Nothing is emptied here, so a repeated run adds to the sets already
                // present.
                Library::EntrySet*& set = (*index)[key];
                if (!set)
                    set = new Library::EntrySet();
                set->insert(entry);
            }
        }
    }
}

void LibraryManager::cacheParameter()
{
    const int count = libraries->size();
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<Library> library = libraries->at(i);
        // Sent before the library's entries are walked and counted from 1: with three libraries, i
        // = 0 reads "1 of 3".
        emit signalLoadingLibraryProgress(QApplication::translate("QApplication", "Loading parameters: %1 (%2 of %3)")
                                              .arg(library->getTranslateName())
                                              .arg(i + 1)
                                              .arg(count));
        const auto* entries = library->getCompositionDataList();
        if (!entries)
            continue;
        for (const auto& entry : *entries)
            getAllParameters(entry, nullptr, false);
    }
}
