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
    explicit SchemeOrder(const std::shared_ptr<ElectricScheme>& scheme)
    {
        if (!scheme)
            return;
        int rank = 0;
        for (const auto& w : scheme->getElectricWires())
            ranks.insert(w.get(), rank++);
        for (const auto& e : scheme->getElectricElements())
            ranks.insert(e.get(), rank++);
        for (const auto& g : scheme->getElectricGroups())
            ranks.insert(g.get(), rank++);
        for (const auto& n : scheme->getElectricNodes())
            ranks.insert(n.get(), rank++);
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
        const int ra = ranks.value(a.get(), -1), rb = ranks.value(b.get(), -1);
        if ((ra < 0) != (rb < 0))
            return ra >= 0;
        if (ra >= 0)
            return ra < rb;
        const QString ia = a->getElectricComponentID(), ib = b->getElectricComponentID();
        if (ia != ib)
            return ia < ib;
        return std::less<const void*>()(a.get(), b.get());
    }

    QHash<const void*, int> ranks;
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
