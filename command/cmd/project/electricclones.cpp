/*
 * Clones scheme components onto the designers of a tab and builds the reversals of the commands
 * that did it. Nothing here changes a scheme's contents directly: each addition or relation is a
 * part command handed to `run`, which the caller executes and keeps. The order in which parts are
 * handed over therefore matters twice, first because later parts refer to what earlier ones added,
 * and again because reversedParts walks the kept list in that same order. Clones made for the
 * caller's own designer are also collected, so that handOverElectricClones can pass them on for
 * placing.
 */
#include "command/cmd/project/electricclones.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/designer/designerElectric/makerelation.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/x/designer/designerelectric.h"

namespace cmd {

namespace {

/// Adds an element or group clone X to designer D with its terminals.
void addWithTerminals(const PartRunner& run, const std::shared_ptr<ElectricElement>& x, Designer* d, bool layout)
{
    // The element goes in before its nodes. makeTerminalNodes connects the nodes to it but adds
    // none of them to a designer, so each node needs an add command of its own.
    run(std::make_shared<AddElectricComponent>(std::static_pointer_cast<ElectricComponent>(x), d, layout));
    for (const auto& node : makeTerminalNodes(x))
        run(std::make_shared<AddElectricComponent>(std::static_pointer_cast<ElectricComponent>(node), d, false));
}

/// A clone of the composition added to the project; none for none.
std::shared_ptr<Composition> newComposition(const PartRunner& run, Designer* designer,
                                            DesignerContainerWidget* designerContainer,
                                            const std::shared_ptr<Composition>& composition)
{
    // Null in gives null out, and the caller then sets that null as the clone's parent
    // composition, so an element without a composition yields a clone without one.
    auto clone = composition ? std::dynamic_pointer_cast<Composition>(composition->clone()) : nullptr;
    if (clone)
        run(std::make_shared<AddObject3D>(QList<Object3DPtr>{clone}, designer, nullptr, false, false, designerContainer,
                                          true));
    return clone;
}

} // namespace

// Without a container the list holds the given designer even if it is null; the loops in
// addElectricClone skip null entries.
QList<Designer*> tabDesigners(Designer* designer, DesignerContainerWidget* designerContainer)
{
    return designerContainer ? designerContainer->getDesignersList() : QList<Designer*>{designer};
}

// Chooses by component type how much has to be created around the clone. Parts run at once, so a
// later step may rely on what an earlier one added. Elements and groups are repeated over
// `designers`; wires and the remaining types go to `designer` alone.
void addElectricClone(const std::shared_ptr<ElectricComponent>& component, Designer* designer,
                      const QList<Designer*>& designers, DesignerContainerWidget* designerContainer,
                      const PartRunner& run, QList<std::shared_ptr<ElectricComponent>>& copies)
{
    if (!component)
        return;
    switch (component->getType()) {
    case ElectricComponent::ELECTRIC_ELEMENT_TYPE: {
        const auto element = std::static_pointer_cast<ElectricElement>(component);
        // Cloned once, before the loop, so that the element's clones on different schemes share
        // one new composition. With two electric designers in the tab, one composition is added
        // and two element clones point to it, each with its own terminal nodes.
        const auto composition = newComposition(run, designer, designerContainer, element->getParentComposition());
        for (Designer* d : designers) {
            if (!d)
                continue;
            const bool own = d == designer;
            // The caller's own designer is accepted whatever its type, which lets a complex-scheme
            // designer take the element; the others must be electric.
            if (!own && d->getDesignerType() != Designer::DESIGNER_ELECTRIC)
                continue;
            auto x = std::static_pointer_cast<ElectricElement>(element->clone());
            x->setParentComposition(composition);
            // Clones on the other designers stay out of `copies`, because the list is what gets
            // handed to this designer for placing.
            if (own)
                copies.append(x);
            addWithTerminals(run, x, d, !own);
        }
        break;
    }
    case ElectricComponent::ELECTRIC_WIRE_TYPE: {
        const auto wire = std::static_pointer_cast<ElectricWire>(component->clone());
        copies.append(wire);
        run(std::make_shared<AddElectricComponent>(std::static_pointer_cast<ElectricComponent>(wire), designer, false));
        // The ends are read from the clone and narrowed to float for the nodes' Vec2f positions.
        const QPointF first = wire->getFirstPosition();
        const QPointF last = wire->getLastPosition();
        auto n1 = std::make_shared<ElectricNode>(Vec2f(float(first.x()), float(first.y())));
        auto n2 = std::make_shared<ElectricNode>(Vec2f(float(last.x()), float(last.y())));
        auto add1 =
            std::make_shared<AddElectricComponent>(std::static_pointer_cast<ElectricComponent>(n1), designer, false);
        auto add2 =
            std::make_shared<AddElectricComponent>(std::static_pointer_cast<ElectricComponent>(n2), designer, false);
        // Wire and both nodes are in the scheme before any relation is made. Index 0 ties the node
        // at the first position to the wire, index 1 the node at the last.
        run(add1);
        run(add2);
        auto rel1 = std::make_shared<MakeRelation>(n1, wire, 0, designer);
        auto rel2 = std::make_shared<MakeRelation>(n2, wire, 1, designer);
        run(rel1);
        run(rel2);
        break;
    }
    case ElectricComponent::ELECTRIC_GROUP_TYPE: {
        const auto group = std::static_pointer_cast<ElectricGroup>(component);
        // One entry is kept per member, null included, so that compositions.at(i) belongs to
        // members.at(i). Skipping null members here would shift the later ones onto the wrong
        // composition.
        const auto members = group->getElectricElements();
        QList<std::shared_ptr<Composition>> compositions;
        for (const auto& member : members)
            compositions.append(
                newComposition(run, designer, designerContainer, member ? member->getParentComposition() : nullptr));
        // Unlike the element case, the type test here applies to the caller's own designer as
        // well.
        for (Designer* d : designers) {
            if (!d || d->getDesignerType() != Designer::DESIGNER_ELECTRIC)
                continue;
            auto g = std::static_pointer_cast<ElectricGroup>(group->clone());
            for (int i = 0; i < members.size(); ++i) {
                if (!members.at(i))
                    continue;
                // Each designer gets its own member clones, while the clones made from one member
                // share that member's new composition across the designers.
                auto x = std::static_pointer_cast<ElectricElement>(members.at(i)->clone());
                x->setParentComposition(compositions.at(i));
                g->addElectricElement(x);
            }
            // Must follow the last addElectricElement, since the symbol is formed from the
            // members, and precede addWithTerminals, which reads the node positions from that
            // symbol.
            g->updateSymbol();
            g->updateCountLabel();
            const bool own = d == designer;
            if (own)
                copies.append(g);
            addWithTerminals(run, g, d, !own);
        }
        break;
    }
    default: {
        // Nodes, labels, blocks and complex elements.
        auto clone = component->clone();
        if (!clone)
            break;
        copies.append(clone);
        run(std::make_shared<AddElectricComponent>(clone, designer, false));
        break;
    }
    }
}

// A non-empty list needs a non-null designer. With an empty list the designer is left untouched,
// including whatever it was handed before. A designer that is not a DesignerElectric is just
// refreshed.
void handOverElectricClones(Designer* designer, const QList<std::shared_ptr<ElectricComponent>>& copies)
{
    if (copies.isEmpty())
        return;
    if (auto electric = dynamic_cast<DesignerElectric*>(designer)) {
        electric->setPastedComponents(copies);
        electric->initializeSnappingData();
    }
    designer->refresh();
}

// Connects the nodes to the element but leaves them outside any scheme; the caller has to add
// them, as addWithTerminals does.
QList<std::shared_ptr<ElectricNode>> makeTerminalNodes(const std::shared_ptr<ElectricElement>& element)
{
    const QList<std::shared_ptr<ElectricNode>> nodes = GroupElectricalElements::nodesFromSymbol(element);
    for (const auto& node : nodes)
        element->connectNode(node);
    return nodes;
}

// Meant to be asked before a command changes anything, so that it can refuse and name the returned
// element in its error. A group's own symbol is tested before its members, and the search goes one
// level deep: the members of a group nested in a group are not visited.
std::shared_ptr<ElectricElement> firstWithUnnamedNodes(const QList<std::shared_ptr<ElectricComponent>>& components)
{
    for (const auto& component : components) {
        if (!component || (component->getType() != ElectricComponent::ELECTRIC_ELEMENT_TYPE &&
                           component->getType() != ElectricComponent::ELECTRIC_GROUP_TYPE))
            continue;
        const auto element = std::static_pointer_cast<ElectricElement>(component);
        if (!GroupElectricalElements::hasNodeNames(element))
            return element;
        // A group's copy takes its symbol from its members (ElectricGroup::updateSymbol).
        if (component->getType() == ElectricComponent::ELECTRIC_GROUP_TYPE)
            for (const auto& member : std::static_pointer_cast<ElectricGroup>(component)->getElectricElements())
                if (member && !GroupElectricalElements::hasNodeNames(member))
                    return member;
    }
    return nullptr;
}

QList<std::shared_ptr<Base>> reversedParts(const QList<std::shared_ptr<Base>>& commands)
{
    // Taken back in the order they ran: a new composition before its element, the element before its
    // terminals (a node is removed only once nothing holds it), a wire before its end nodes. Redo, the
    // container's own reversal, then runs them last first.
    QList<std::shared_ptr<Base>> parts;
    for (const auto& command : commands) {
        // A command without a reversal is left out, so the result can be shorter than `commands`.
        if (auto part = command->getReversed()) {
            // The flag flips on each turn: the reversal of a normal command (false) is marked
            // true, and the reversal of that one is marked false again.
            part->setReverse(!command->isReverse());
            parts.append(part);
        }
    }
    return parts;
}

std::shared_ptr<Base> reverseSequence(const QList<std::shared_ptr<Base>>& commands, Designer* designer,
                                      const QString& name)
{
    // The test is on the commands, not on their reversals: commands that all lack a reversal give
    // an empty container, not null.
    if (commands.isEmpty())
        return nullptr;
    auto reversed = std::make_shared<CommandContainer>(designer, true);
    for (const auto& part : reversedParts(commands))
        reversed->append(part);
    reversed->setName(name);
    return reversed;
}

} // namespace cmd
