// Library: questions about the entries of one library that need no composition: variants by their
// exchangeable parameters, groups, identities and data file names.

#include "library/libraries/library.h"

#include "core/model/projects/parameters/parameter.h"

namespace {

/// Entries that carry every key of the parameters (absent later keys restrict nothing).
Library::EntrySet allKeysMatched(const QMap<QString, Library::EntrySet*>& byKey,
                                 const QList<std::shared_ptr<Parameter>>& parameters)
{
    // The list must not be empty; both callers check that. An unknown first key gives an empty
    // result, while an unknown later key is skipped. With A in entries 1, 2, 3, B unknown and C in
    // 2, 3, 4, asking for A, B, C gives 2 and 3.
    const Library::EntrySet* first = byKey.value(parameters.first()->getKey());
    if (!first)
        return {};
    Library::EntrySet result = *first;
    for (int i = 1; i < parameters.size() && !result.isEmpty(); ++i) {
        if (const Library::EntrySet* set = byKey.value(parameters.at(i)->getKey()))
            result.intersect(*set);
    }
    return result;
}

void restrictToGroup(Library::EntrySet& result, const QMap<QString, Library::EntrySet*>& byGroup, const QString& group)
{
    // An empty group name means no restriction, whereas a name that is not in the map matches
    // nothing and empties the result.
    if (group.isEmpty() || result.isEmpty())
        return;
    const Library::EntrySet* members = byGroup.value(group);
    if (!members) {
        result.clear();
        return;
    }
    result.intersect(*members);
}

} // namespace

Library::EntrySet Library::getMatched(const QList<std::shared_ptr<Parameter>>& parameters, const QString& group) const
{
    if (parameters.isEmpty())
        return {};
    EntrySet result = allKeysMatched(exchangeParameterEntries, parameters);
    restrictToGroup(result, exchangeGroupEntries, group);
    return result;
}

// Wider than getMatched(): it also accepts entries that carry only some of the keys, provided they
// carry no other. Asked for A and B, an entry with A alone passes, one with A and C fails, and one
// with A, B and C passes through the full match.
Library::EntrySet Library::getMatched2(const QList<std::shared_ptr<Parameter>>& parameters, const QString& group) const
{
    if (parameters.isEmpty())
        return {};
    QSet<QString> keys;
    for (const auto& parameter : parameters)
        keys.insert(parameter->getKey());
    EntrySet inside;
    EntrySet outside;
    for (auto it = exchangeParameterEntries.cbegin(); it != exchangeParameterEntries.cend(); ++it) {
        if (!it.value())
            continue;
        (keys.contains(it.key()) ? inside : outside).unite(*it.value());
    }
    // The subtraction must come before the union, or entries with all the keys plus an extra one
    // would be lost.
    EntrySet result = inside.subtract(outside);
    result.unite(allKeysMatched(exchangeParameterEntries, parameters));
    restrictToGroup(result, exchangeGroupEntries, group);
    return result;
}

// A group counts as empty when neither it nor any nested subgroup has an entry that is present,
// not removed and of the current provider. Hidden entries fill a group unless skipHidden is set. A
// null group is empty.
bool Library::groupIsEmpty(Metadata::GroupItem* group, bool skipHidden)
{
    if (!group)
        return true;
    for (const CUID& cuid : qAsConst(group->cuids)) {
        const auto entry = getCompositionDataByCUID(cuid, true);
        if (entry && !entry->isRemoved() && entry->isCurrentProvider() && !(skipHidden && entry->isHide()))
            return false;
    }
    for (Metadata::GroupItem* sub : qAsConst(group->subGroups)) {
        if (!groupIsEmpty(sub, skipHidden))
            return false;
    }
    return true;
}

std::shared_ptr<CompositionData> Library::getDefaultCompositinData(Metadata::GroupItem* group, bool skipHidden)
{
    auto acceptable = [&](const std::shared_ptr<CompositionData>& entry) {
        return entry && !entry->isRemoved() && !(skipHidden && entry->isHide());
    };
    // The group's first CUID is preferred; the others are tried in order only if it is missing,
    // removed or hidden while skipHidden is set.
    const auto first = getCompositionDataByCUID(group->getFirstCuid(), true);
    if (acceptable(first))
        return first;
    for (const CUID& cuid : group->getAllCuids()) {
        const auto entry = getCompositionDataByCUID(cuid, true);
        if (acceptable(entry))
            return entry;
    }
    return nullptr;
}

QList<std::shared_ptr<CompositionData>> Library::getCompositionDatas(const CUID& cuid, bool sameVersion) const
{
    QList<std::shared_ptr<CompositionData>> result;
    const auto* entries = getCompositionDataList();
    if (!entries)
        return result;
    for (const auto& entry : *entries) {
        const CUID other = entry->getCUID();
        // The version is compared separately, so without sameVersion every version of the identity
        // is returned, in list order.
        if (other == cuid && (!sameVersion || other.getCompositionVersion() == cuid.getCompositionVersion()))
            result.append(entry);
    }
    return result;
}

QList<std::shared_ptr<CompositionData>> Library::getBaseCompositionDatas() const
{
    QList<std::shared_ptr<CompositionData>> result;
    const auto* entries = getCompositionDataList();
    if (!entries)
        return result;
    // Keeps the first entry of each CUID in list order and drops later ones, so the order of the
    // list decides which entry stands for an identity.
    QSet<CUID> seen;
    for (const auto& entry : *entries) {
        if (!seen.contains(entry->getCUID())) {
            seen.insert(entry->getCUID());
            result.append(entry);
        }
    }
    return result;
}

bool Library::validateCompositionDataFileName(const std::shared_ptr<CompositionData>& entry) const
{
    for (const auto& base : getBaseCompositionDatas()) {
        // Compares pointers, so an entry does not clash with itself. Only the first entry of each
        // CUID is examined, so a name used solely by a later one is not noticed.
        if (base != entry && base->getDataFileName() == entry->getDataFileName())
            return false;
    }
    return true;
}
