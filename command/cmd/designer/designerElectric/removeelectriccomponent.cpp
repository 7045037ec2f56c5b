#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/clearrelation.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace cmd {

namespace {

/// A set that remembers the order in which its members came in.
class OrderedSet
{
public:
    bool contains(const ElectricComponent* component) const { return index.contains(component); }
    void insert(const std::shared_ptr<ElectricComponent>& component)
    {
        if (!component || index.contains(component.get()))
            return;
        index.insert(component.get(), order.size());
        order.append(component);
    }
    void remove(const ElectricComponent* component)
    {
        const auto it = index.find(component);
        if (it == index.end())
            return;
        order[it.value()].reset();
        index.erase(it);
    }
    int rank(const ElectricComponent* component) const { return index.value(component, -1); }
    QList<std::shared_ptr<ElectricComponent>> members() const
    {
        QList<std::shared_ptr<ElectricComponent>> result;
        result.reserve(index.size());
        for (const auto& component : order)
            if (component)
                result.append(component);
        return result;
    }

private:
    QHash<const ElectricComponent*, int> index;
    QList<std::shared_ptr<ElectricComponent>> order;
};

} // namespace

RemoveElectricComponent::RemoveElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components,
                                                 Designer* designer)
    : Base(designer), components(components), scheme(designer ? designer->getElectricScheme() : nullptr)
{
    setName(tr("Remove electric component"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

RemoveElectricComponent::RemoveElectricComponent(std::shared_ptr<ElectricComponent> component, Designer* designer)
    : RemoveElectricComponent(QList<std::shared_ptr<ElectricComponent>>{component}, designer)
{
}

void RemoveElectricComponent::prepareToRemove()
{
    if (!getPreRelationCommands().isEmpty())
        return;
    OrderedSet set;
    for (const auto& component : components)
        set.insert(component);
    QList<std::shared_ptr<ElectricComponent>> walk = set.members();
    QList<std::shared_ptr<ElectricNode>> listedNodes;
    // A node shared by two removed components is met twice: it gets one join, not two.
    QSet<const ElectricNode*> joined;
    const auto currentScheme = designer ? designer->getElectricScheme() : scheme;

    for (const auto& component : walk) {
        switch (component->getType()) {
        case ElectricComponent::ELECTRIC_NODE_TYPE: {
            auto node = std::static_pointer_cast<ElectricNode>(component);
            const auto* connected = node->getConnectedComponents();
            bool touchesRemoved = false;
            for (const auto& other : *connected)
                if (set.contains(other.get())) {
                    touchesRemoved = true;
                    break;
                }
            // A node without any connection is removed as listed; one that only serves components
            // that stay is not.
            if (!touchesRemoved && !connected->isEmpty())
                set.remove(node.get());
            else
                listedNodes.append(node);
            break;
        }
        case ElectricComponent::ELECTRIC_ELEMENT_TYPE:
        case ElectricComponent::ELECTRIC_GROUP_TYPE:
        case ElectricComponent::ELECTRIC_WIRE_TYPE:
        case ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE:
            for (const auto& node : component->getConnectedNodes()) {
                if (!node)
                    continue;
                auto* connected = node->getConnectedComponents();
                QList<std::shared_ptr<ElectricComponent>> removed;
                for (const auto& other : *connected)
                    if (set.contains(other.get()))
                        removed.append(other);
                // The undo of an add (reverse flag set) takes out exactly what the add put in: a node
                // it did not add stays, cut from the removed components, as it was before the add. The
                // nodes of a complex element came with it (the complex scheme makes them).
                const bool owned = component->getType() == ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE;
                if (removed.size() == connected->size() && (!isReverse() || owned || set.contains(node.get()))) {
                    set.insert(node);
                    continue;
                }
                // In the order the components entered the set, so that the relations come out the same
                // on every run.
                std::sort(
                    removed.begin(), removed.end(),
                    [&set](const std::shared_ptr<ElectricComponent>& a, const std::shared_ptr<ElectricComponent>& b) {
                        return set.rank(a.get()) < set.rank(b.get());
                    });
                for (const auto& other : removed)
                    addPreRelationCommand(std::make_shared<ClearRelation>(node, other, designer));
                for (const auto& other : removed)
                    connected->remove(other);
                // Nor does it join wires that were not joined before the add.
                if (connected->size() == 2 && !isReverse() && !joined.contains(node.get())) {
                    bool bothWires = true;
                    for (const auto& other : *connected)
                        bothWires = bothWires && other->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE;
                    if (bothWires) {
                        joined.insert(node.get());
                        addPreRelationCommand(std::make_shared<MergeWires>(node, designer, currentScheme));
                    }
                }
            }
            break;
        default:
            break; // labels and blocks take no part in the node rules
        }
    }
    // A listed node that still serves components which stay after the cuts would leave their ends
    // pointing at a node outside the scheme: it stays.
    for (const auto& node : listedNodes)
        if (node->getConnectedComponentsCount() > 0) {
            bool allRemoved = true;
            for (const auto& other : *node->getConnectedComponents())
                if (!set.contains(other.get())) {
                    allRemoved = false;
                    break;
                }
            if (!allRemoved)
                set.remove(node.get());
        }
    components = set.members();
}

QList<int> RemoveElectricComponent::findListPositions(const std::shared_ptr<ElectricScheme>& target) const
{
    QList<int> positions;
    positions.reserve(components.size());
    if (!target) {
        for (int i = 0; i < components.size(); ++i)
            positions.append(-1);
        return positions;
    }
    // One pass over each list of the scheme.
    QHash<const ElectricComponent*, int> at;
    const auto index = [&at](const auto& list) {
        for (int i = 0; i < list.size(); ++i)
            at.insert(list.at(i).get(), i);
    };
    index(target->getElectricNodes());
    index(target->getElectricWires());
    index(target->getElectricElements());
    index(target->getElectricLabels());
    index(target->getElectricBlocks());
    index(target->getElectricGroups());
    for (const auto& component : components)
        positions.append(at.value(component.get(), -1));
    return positions;
}

ExecutionStatus RemoveElectricComponent::execute()
{
    // Checked before anything changes: the preparation already cuts node connections.
    if (!designer)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Wrong designer type"));
    designer->checkDesignerKind(Designer::KIND_ELECTRIC); // throws for a designer that shows no scheme
    prepareToRemove();
    if (components.isEmpty())
        return NOT_EXECUTED;
    executePreRelationCommands();
    if (designer->getProject())
        if (auto selector = designer->getProject()->selector())
            selector->unselectAllElectricComponents();
    const auto target = designer->getElectricScheme();
    listPositions = findListPositions(target);
    if (target)
        target->removeElectricComponents(&components);
    executePostRelationCommands();
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveElectricComponent::getReversed()
{
    auto reversed = std::make_shared<AddElectricComponent>(components, designer, false);
    reversed->setListPositions(listPositions);
    reversed->setReverse(!isReverse());
    makeReversedRelationalCommands(reversed);
    return reversed;
}

void RemoveElectricComponent::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void RemoveElectricComponent::dispose()
{
    if (designer && designer->getDesignerType() == Designer::DESIGNER_ELECTRIC)
        designer->refresh();
    setDisposed(true);
}

bool RemoveElectricComponent::isEmpty()
{
    return components.isEmpty();
}

} // namespace cmd
