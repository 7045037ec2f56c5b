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
        from->setElementChild(from->isElementChild());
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
    // starts from empty lists and makes the copies.
    if (replay) {
        for (int i = 0; i < newNodes.size() && i < sharedNodes.size(); ++i) {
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

    if (replay) {
        // A redo replays the very joins of the first run, so that later steps of the history still
        // find the wires those joins made.
        for (const auto& merge : getPostRelationCommands())
            merge->executeNow();
        markElectricalSchemeChanged();
        return EXECUTED;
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
    // Nothing shared and nothing joined: the scheme is as it was, and there is nothing to record.
    if (newNodes.isEmpty() && getPostRelationCommands().isEmpty())
        return NOT_EXECUTED;
    markElectricalSchemeChanged();
    return EXECUTED;
}

ExecutionStatus Disconnect::connectComponent()
{
    // The splits stay listed: the redo is built from them.
    executePreRelationCommands();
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
    if (!isReverse()) {
        const auto post = getPostRelationCommands();
        for (int i = post.size() - 1; i >= 0; --i)
            if (auto back = post.at(i)->getReversed())
                reversed->addPreRelationCommand(back);
    } else {
        // The redo: the joins again, in their first order, on the same objects.
        const auto pre = getPreRelationCommands();
        for (int i = pre.size() - 1; i >= 0; --i)
            if (auto again = pre.at(i)->getReversed())
                reversed->addPostRelationCommand(again);
        reversed->replay = true;
    }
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
