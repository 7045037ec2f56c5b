// The weak record of components that left a scheme, and their unlinking when the scheme goes.

#include "core/model/projects/electricElements/departedcomponents.h"

#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace departedcomponents {

namespace {

struct Departed
{
    const ElectricScheme* scheme = nullptr;
    std::weak_ptr<ElectricComponent> component;
};

// Keyed by the component's address: a component that leaves again replaces its old entry, and an
// expired entry whose address is taken by a new component is simply overwritten.
struct Registry
{
    QMutex mutex;
    QHash<const ElectricComponent*, Departed> departed;
    int pruneAt = 256;
};

Registry& registry()
{
    static Registry* const instance = new Registry; // outlives every scheme, static ones included
    return *instance;
}

// Drops expired entries once the record has doubled since the last pass, so that a long session of
// removals does not keep the storage of freed components (the weak references hold it) for good.
void pruneIfLarge(Registry& r)
{
    if (r.departed.size() < r.pruneAt)
        return;
    for (auto it = r.departed.begin(); it != r.departed.end();) {
        if (it->component.expired())
            it = r.departed.erase(it);
        else
            ++it;
    }
    r.pruneAt = qMax(256, 2 * r.departed.size());
}

void unlink(const std::shared_ptr<ElectricComponent>& component)
{
    switch (component->getType()) {
    case ElectricComponent::ELECTRIC_NODE_TYPE: {
        // The node lets go of its components; a component that still holds the node no longer
        // closes a cycle through it.
        std::static_pointer_cast<ElectricNode>(component)->clearConnectedComponents();
        break;
    }
    case ElectricComponent::ELECTRIC_ELEMENT_TYPE: {
        const auto element = std::static_pointer_cast<ElectricElement>(component);
        element->clearConnectedNodes();
        element->setParentComposition(nullptr);
        break;
    }
    case ElectricComponent::ELECTRIC_GROUP_TYPE: {
        const auto group = std::static_pointer_cast<ElectricGroup>(component);
        group->clearConnectedNodes();
        group->setParentComposition(nullptr);
        for (const auto& member : group->getElectricElements()) {
            if (!member)
                continue;
            member->clearConnectedNodes();
            member->setParentComposition(nullptr);
        }
        break;
    }
    default:
        component->clearConnectedNodes();
        break;
    }
}

} // namespace

void noteDeparted(const ElectricScheme* scheme, const std::shared_ptr<ElectricComponent>& component)
{
    if (!scheme || !component)
        return;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.departed.insert(component.get(), Departed{scheme, component});
    pruneIfLarge(r);
}

void noteEntered(const ElectricComponent* component)
{
    if (!component)
        return;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.departed.remove(component);
}

void releaseDeparted(const ElectricScheme* scheme)
{
    QList<std::shared_ptr<ElectricComponent>> alive;
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        for (auto it = r.departed.begin(); it != r.departed.end();) {
            if (it->scheme != scheme) {
                ++it;
                continue;
            }
            if (auto component = it->component.lock())
                alive.append(std::move(component));
            it = r.departed.erase(it);
        }
    }
    // Unlinked outside the lock: dropping the last links frees components, whose destructors may
    // reach other schemes.
    for (const auto& component : alive)
        unlink(component);
}

int aliveDepartedCount(const ElectricScheme* scheme)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    int count = 0;
    for (const auto& entry : qAsConst(r.departed))
        if (entry.scheme == scheme && !entry.component.expired())
            ++count;
    return count;
}

} // namespace departedcomponents
