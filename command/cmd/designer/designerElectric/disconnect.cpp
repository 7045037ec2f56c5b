#include "command/cmd/designer/designerElectric/disconnect.h"

#include "command/cmd/designer/designerElectric/makerelation.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

namespace cmd {

namespace {

/// The component drops one node for another at the same place of its node list or at the same wire end.
void swapNode(const std::shared_ptr<ElectricComponent>& component, const std::shared_ptr<ElectricNode>& from,
              const std::shared_ptr<ElectricNode>& to)
{
    if (component->isFromElementFamilyType()) {
        const int at = component->getConnectedNodes().indexOf(from);
        if (at < 0)
            return;
        component->disconnectNode(from);
        MakeRelation::connectElementNode(std::static_pointer_cast<ElectricElement>(component), to, at);
    } else if (component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
        auto wire = std::static_pointer_cast<ElectricWire>(component);
        const int index = wire->getNodeIndex(from);
        if (index < 0)
            return;
        wire->disconnectNode(index);
        wire->connectNode(to, index);
    }
}

} // namespace

Disconnect::Disconnect(std::shared_ptr<ElectricComponent> component, Designer* designer,
                       std::shared_ptr<ElectricScheme> scheme)
    : Base(designer), scheme(std::move(scheme)), component(std::move(component))
{
    setName(tr("Disconnect element"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ExecutionStatus Disconnect::execute()
{
    return isReverse() ? connectComponent() : disconnectComponent();
}

ExecutionStatus Disconnect::disconnectComponent()
{
    const bool family = component && component->isFromElementFamilyType();
    const bool wire = component && component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE;
    if (!family && !wire) {
        setErrorString(tr("Cannot disconnect this kind of objects"));
        return NOT_EXECUTED;
    }
    if (!scheme)
        return NOT_EXECUTED;

    // A run that received the pairs from its reversal (a redo) reuses those very nodes; a first run
    // makes the copies.
    const bool replay = !newNodes.isEmpty() && newNodes.size() == sharedNodes.size();
    if (replay) {
        for (int i = 0; i < newNodes.size(); ++i) {
            swapNode(component, sharedNodes.at(i), newNodes.at(i));
            scheme->addElectricNode(newNodes.at(i));
        }
    } else {
        newNodes.clear();
        sharedNodes.clear();
        for (const auto& shared : component->getConnectedNodes()) {
            if (!shared || shared->getConnectedComponentsCount() <= 1)
                continue;
            auto copy = std::static_pointer_cast<ElectricNode>(shared->clone());
            swapNode(component, shared, copy);
            scheme->addElectricNode(copy);
            newNodes.append(copy);
            sharedNodes.append(shared);
        }
    }

    clearPostRelationCommands();
    for (const auto& node : scheme->getElectricNodes()) {
        if (node->getConnectedComponentsCount() != 2 || node->isElementChild())
            continue;
        auto merge = std::make_shared<MergeWires>(node, designer, scheme);
        // Only the joins that happened are kept: the others have nothing to undo.
        if (merge->executeNow() == EXECUTED)
            addPostRelationCommand(merge);
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

ExecutionStatus Disconnect::connectComponent()
{
    executePreRelationCommands();
    clearPreRelationCommands();
    for (int i = 0; i < newNodes.size() && i < sharedNodes.size(); ++i) {
        const auto& copy = newNodes.at(i);
        const auto& shared = sharedNodes.at(i);
        if (component)
            swapNode(component, copy, shared);
        if (designer && designer->getProject())
            if (auto selector = designer->getProject()->selector())
                selector->unselectElectricComponent(copy);
        if (scheme)
            scheme->removeElectricNode(copy);
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> Disconnect::getReversed()
{
    auto reversed = std::make_shared<Disconnect>(component, designer, scheme);
    if (!newNodes.isEmpty()) {
        reversed->newNodes = newNodes;
        reversed->sharedNodes = sharedNodes;
    }
    const auto post = getPostRelationCommands();
    for (int i = post.size() - 1; i >= 0; --i)
        if (auto back = post.at(i)->getReversed())
            reversed->addPreRelationCommand(back);
    reversed->setReverse(!isReverse());
    return reversed;
}

void Disconnect::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void Disconnect::dispose()
{
    setDisposed(true);
    if (designer && isActive(designer))
        designer->refresh();
}

} // namespace cmd
