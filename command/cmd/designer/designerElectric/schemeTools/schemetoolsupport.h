#pragma once

// Small helpers shared by the scheme commands (not exported): an edit's set-up, the designer's scheme, the
// unselection through the project's selection manager, and a node's connections in scheme order, so
// that every run walks them in the same order.

#include "command/cmd/base.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <memory>

namespace cmd {
namespace schemecmd {

/// Names a scheme edit that runs at once on the caller's thread, in the edit group.
inline void setUpEdit(Base& command, const QString& name)
{
    command.setName(name);
    command.setGroup(GROUP_EDIT);
    command.setExecTime(EXEC_CALLER_THREAD);
}

inline std::shared_ptr<ElectricScheme> schemeOf(Designer* designer)
{
    return designer ? designer->getElectricScheme() : nullptr;
}

inline void unselect(Designer* designer, const std::shared_ptr<ElectricComponent>& component)
{
    if (!component)
        return;
    if (designer && designer->getProject() && designer->getProject()->selector())
        designer->getProject()->selector()->unselectElectricComponent(component);
    else if (component->isSelected())
        component->unselect();
}

/// Where a component stands in the scheme's lists: kind first (wires, elements, groups, nodes, others),
/// then its index; components the scheme no longer holds come last, by their id text.
class SchemeOrder
{
public:
    /// The order of the lists as they stand now. The lists are kept as shared copies; while the scheme's
    /// own wire and node lists are still those copies, wires and nodes take their places from the
    /// scheme's position index, so that a step near a few components costs no walk of the whole scheme.
    explicit SchemeOrder(const std::shared_ptr<ElectricScheme>& scheme) : scheme(scheme)
    {
        if (!scheme)
            return;
        wireList = scheme->getElectricWires();
        wireCount = wireList.size();
        elementList = scheme->getElectricElements();
        groupList = scheme->getElectricGroups();
        nodeList = scheme->getElectricNodes();
    }

    /// The order for a step that only takes wires out of the scheme while it sorts: the wires still
    /// listed keep their order among themselves, so each wire takes its place from the scheme as it
    /// stands, and the lists of wires still listed (or never listed) sort as the order made before the
    /// removals sorts them; a wire taken out ranks as one never listed. No copy of the wire list is
    /// held, so that a removal does not copy the scheme's list.
    static SchemeOrder whileWiresOnlyLeave(const std::shared_ptr<ElectricScheme>& scheme)
    {
        SchemeOrder order(scheme);
        order.wireList.clear();
        order.wiresLive = true;
        return order;
    }

    template <class T> QList<std::shared_ptr<T>> sorted(QList<std::shared_ptr<T>> list) const
    {
        std::stable_sort(list.begin(), list.end(), [this](const auto& a, const auto& b) { return less(a, b); });
        return list;
    }

    /// A copy of the node's connected set in scheme order.
    QList<std::shared_ptr<ElectricComponent>> connected(const std::shared_ptr<ElectricNode>& node) const
    {
        QList<std::shared_ptr<ElectricComponent>> list;
        for (const auto& c : *node->getConnectedComponents())
            if (c)
                list.append(c);
        return sorted(list);
    }

    /// The node's wires in scheme order.
    QList<std::shared_ptr<ElectricWire>> wires(const std::shared_ptr<ElectricNode>& node) const
    {
        return sorted(node->getElectricWires());
    }

private:
    template <class A, class B> bool less(const A& a, const B& b) const
    {
        const int ra = rank(a.get()), rb = rank(b.get());
        if ((ra < 0) != (rb < 0))
            return ra >= 0;
        if (ra >= 0)
            return ra < rb;
        const QString ia = a->getElectricComponentID(), ib = b->getElectricComponentID();
        if (ia != ib)
            return ia < ib;
        return std::less<const void*>()(a.get(), b.get());
    }

    /// Wires first, then elements, groups and nodes, each by its last place in its list as it stood
    /// when the order was made; -1 for a component none of them held.
    int rank(const ElectricComponent* component) const
    {
        if (!scheme || !component)
            return -1;
        const auto type = component->getType();
        if (wiresLive && type == ElectricComponent::ELECTRIC_WIRE_TYPE)
            return scheme->lastIndexOfElectricComponent(component);
        if (!allRanked && type == ElectricComponent::ELECTRIC_WIRE_TYPE &&
            scheme->getElectricWires().isSharedWith(wireList))
            return scheme->lastIndexOfElectricComponent(component);
        if (!allRanked && type == ElectricComponent::ELECTRIC_NODE_TYPE &&
            scheme->getElectricNodes().isSharedWith(nodeList)) {
            const int index = scheme->lastIndexOfElectricComponent(component);
            return index < 0 ? -1 : wireCount + elementList.size() + groupList.size() + index;
        }
        if (type == ElectricComponent::ELECTRIC_WIRE_TYPE || type == ElectricComponent::ELECTRIC_NODE_TYPE)
            rankAll(); // the list changed since: its places as it stood
        else
            rankElementsAndGroups();
        return ranks.value(component, -1);
    }

    void rankElementsAndGroups() const
    {
        if (elementsRanked)
            return;
        elementsRanked = true;
        int rank = wireCount;
        for (const auto& e : elementList)
            ranks.insert(e.get(), rank++);
        for (const auto& g : groupList)
            ranks.insert(g.get(), rank++);
    }

    void rankAll() const
    {
        if (allRanked)
            return;
        rankElementsAndGroups();
        allRanked = true;
        int rank = 0;
        for (const auto& w : wireList)
            ranks.insert(w.get(), rank++);
        rank = wireCount + elementList.size() + groupList.size();
        for (const auto& n : nodeList)
            ranks.insert(n.get(), rank++);
    }

    std::shared_ptr<ElectricScheme> scheme;
    QList<std::shared_ptr<ElectricWire>> wireList;
    /// The wire list's length when the order was made.
    int wireCount = 0;
    /// Wires rank by their places in the scheme as it stands (whileWiresOnlyLeave).
    bool wiresLive = false;
    QList<std::shared_ptr<ElectricElement>> elementList;
    QList<std::shared_ptr<ElectricGroup>> groupList;
    QList<std::shared_ptr<ElectricNode>> nodeList;
    mutable QHash<const ElectricComponent*, int> ranks;
    mutable bool elementsRanked = false;
    mutable bool allRanked = false;
};

/// The step that cuts the wire at the nodes lying on it.
inline std::shared_ptr<Base> splitCommand(const std::shared_ptr<ElectricWire>& wire,
                                          const QList<std::shared_ptr<ElectricNode>>& nodes, Designer* designer)
{
    return std::make_shared<SplitElectricWire>(wire, nodes, designer);
}

/// The step that joins the two wires meeting at a free node.
inline std::shared_ptr<Base> mergeWiresCommand(const std::shared_ptr<ElectricNode>& node, Designer* designer,
                                               const std::shared_ptr<ElectricScheme>& scheme)
{
    return std::make_shared<MergeWires>(node, designer, scheme);
}

} // namespace schemecmd
} // namespace cmd
