#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"

#include "command/cmd/designer/designerElectric/editelectriccomponent.h"

#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergeoverlappingnodes.h"
#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"
#include "tools/electriccomponenttools.h"

namespace cmd {

PostEditElectricComponent::PostEditElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components,
                                                     Designer* designer)
    : Base(designer), components(components)
{
    setGroup(GROUP_EDIT);
}

void PostEditElectricComponent::dispose()
{
    refreshProjectTree();
    if (designer)
        designer->refresh();
    setDisposed(true);
}

void PostEditElectricComponent::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus PostEditElectricComponent::execute()
{
    if (replay || !subCommands.isEmpty()) {
        for (const auto& command : subCommands) // a command run again replays its own steps
            command->executeNow();
    } else {
        firstRun();
    }
    // The steps kept are those that changed the scheme; recorded alone, this command carries their marks.
    for (const auto& command : subCommands)
        markProjectChanged(command->getChangeBits());
    return EXECUTED;
}

void PostEditElectricComponent::rememberNames()
{
    if (const auto scheme = schemecmd::schemeOf(designer))
        for (const auto& wire : scheme->getElectricWires())
            if (wire)
                knownNames.insert(wire, wire->getName());
}

void PostEditElectricComponent::keepRenames()
{
    for (auto it = knownNames.begin(); it != knownNames.end(); ++it) {
        const QString now = it.key()->getName();
        if (now == it.value())
            continue;
        auto before = std::static_pointer_cast<ElectricWire>(it.key()->getAttributes());
        before->setName(it.value()); // a detached holder: the name spreads nowhere
        auto edit = std::make_shared<EditElectricComponent>(it.key(), before, it.key()->getAttributes(), designer);
        edit->setExecuteFirstTime(false);
        subCommands.append(edit);
        it.value() = now;
    }
    rememberNames();
}

void PostEditElectricComponent::keep(const std::shared_ptr<Base>& command, ExecutionStatus result)
{
    keepRenames();
    if (!command)
        return;
    if (!afterMove() || result == EXECUTED)
        subCommands.append(command);
}

bool PostEditElectricComponent::hasOverlappingNodes(const std::shared_ptr<ElectricScheme>& scheme) const
{
    QList<std::shared_ptr<ElectricNode>> nodes;
    for (const auto& component : components) {
        if (!component)
            continue;
        if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE)
            nodes << std::static_pointer_cast<ElectricNode>(component);
        else
            nodes << component->getConnectedNodes();
    }
    nodes.removeAll(nullptr);
    if (nodes.isEmpty())
        return false;
    return !ElectricComponentTools(scheme).findOverlapingNodes(&nodes).isEmpty();
}

void PostEditElectricComponent::firstRun()
{
    const auto scheme = schemecmd::schemeOf(designer);
    if (!scheme)
        return;
    rememberNames();
    if (afterMove() || hasOverlappingNodes(scheme)) {
        // After drawing, nodes of the given wires lying on another node (a drawn wire that started or
        // ended on a node of a wire that was there, on a node of its own) become that node first: two
        // nodes at one place would let the joins below fold the drawn wire back onto the old one.
        auto merge = std::make_shared<MergeOverlappingNodes>(components, designer);
        keep(merge, merge->executeNow());
    }

    // Every wire of the scheme on which a node now lies is split there.
    ElectricComponentTools tools(scheme);
    for (const auto& wire : scheme->getElectricWires()) {
        QList<std::shared_ptr<ElectricNode>> nodes;
        if (!wire || !tools.findNodesOnWire(wire, nodes))
            continue;
        if (auto split = schemecmd::splitCommand(wire, nodes, designer))
            keep(split, split->executeNow());
    }

    // The given wires join their neighbours at free two-way nodes.
    for (const auto& component : components) {
        if (!component || component->getType() != ElectricComponent::ELECTRIC_WIRE_TYPE)
            continue;
        for (const auto& node : component->getConnectedNodes()) {
            if (!node || node->getConnectedComponentsCount() != 2 || node->isElementChild())
                continue;
            if (auto merge = schemecmd::mergeWiresCommand(node, designer, scheme))
                keep(merge, merge->executeNow());
        }
    }

    auto fix = std::make_shared<FixWire>(components, designer);
    keep(fix, fix->executeNow());
    keepRenames();
    knownNames.clear();
}

std::shared_ptr<Base> PostEditElectricComponent::makeReversed() const
{
    auto reversed = makeSame();
    reversed->replay = true;
    for (int i = subCommands.size() - 1; i >= 0; --i)
        if (auto r = subCommands.at(i)->getReversed())
            reversed->subCommands.append(r);
    return reversed;
}

PostAddElectricComponent::PostAddElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components,
                                                   Designer* designer)
    : PostEditElectricComponent(components, designer)
{
}

std::shared_ptr<Base> PostAddElectricComponent::getReversed()
{
    return makeReversed();
}

std::shared_ptr<PostEditElectricComponent> PostAddElectricComponent::makeSame() const
{
    return std::make_shared<PostAddElectricComponent>(getComponents(), designer);
}

PostMoveElectricComponent::PostMoveElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components,
                                                     Designer* designer)
    : PostEditElectricComponent(components, designer)
{
}

std::shared_ptr<Base> PostMoveElectricComponent::getReversed()
{
    return makeReversed();
}

std::shared_ptr<PostEditElectricComponent> PostMoveElectricComponent::makeSame() const
{
    return std::make_shared<PostMoveElectricComponent>(getComponents(), designer);
}

} // namespace cmd
