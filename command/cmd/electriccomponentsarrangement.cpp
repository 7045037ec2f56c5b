#include "command/cmd/electriccomponentsarrangement.h"

#include "core/model/geometry/vec2f.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/x/designer/designer.h"

namespace cmd {

namespace {

/// Group rectangles without their count labels while the items are measured and moved; put back on
/// every way out.
class GroupLabelsLeftOut
{
public:
    explicit GroupLabelsLeftOut(std::shared_ptr<ElectricScheme> scheme) : scheme(std::move(scheme)) { set(true); }
    ~GroupLabelsLeftOut() { set(false); }
    GroupLabelsLeftOut(const GroupLabelsLeftOut&) = delete;
    GroupLabelsLeftOut& operator=(const GroupLabelsLeftOut&) = delete;

private:
    void set(bool on)
    {
        ElectricGroup::bRectIgnoreGroupLabel = on;
        if (scheme)
            for (const auto& group : scheme->getElectricGroups())
                if (group)
                    group->rebuildBoundingRect();
    }

    std::shared_ptr<ElectricScheme> scheme;
};

std::shared_ptr<ElectricScheme> schemeOf(Designer* designer)
{
    return designer ? designer->getElectricScheme() : nullptr;
}

} // namespace

ElectricComponentsArrangement::ElectricComponentsArrangement(
    const QList<std::shared_ptr<ElectricComponent>>& components, ArrangementType type, Designer* designer)
{
    for (const auto& component : components) {
        // A wire has no place of its own: it is stretched by the items at its ends, and a move of the
        // wire alone could not be taken back item by item.
        if (component && !component->isElementChild() && component->getType() != ElectricComponent::ELECTRIC_WIRE_TYPE)
            electricComponents.append(component);
    }
    this->designer = designer;
    arrangementType = type;
    setGroup(GROUP_EDIT);
    setArrangementName();
}

void ElectricComponentsArrangement::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus ElectricComponentsArrangement::execute()
{
    if (places.replay) {
        places.after.put();
        markElectricalSchemeChanged();
        return EXECUTED;
    }
    if (electricComponents.size() < 2 || isDepthKind(arrangementType))
        return NOT_EXECUTED;
    // In the order given: the rule sorts the list.
    const QList<std::shared_ptr<ElectricComponent>> given = electricComponents;
    places.before = SchemePlaces::of(given);
    {
        GroupLabelsLeftOut labelsOut(schemeOf(designer));
        arrangeItems();
    }
    snapItems();
    places.after = SchemePlaces::of(given);
    // Items that stood where the rule and the grid put them: nothing to record. The wires get their very
    // segments back, should a move there and back have replaced them.
    if (places.after.sameAs(places.before)) {
        places.before.put();
        return NOT_EXECUTED;
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

void ElectricComponentsArrangement::arrangeItems()
{
    const arrangement::Plan plan = arrangement::planOf(arrangementType, false);
    QVector<arrangement::Extent> items;
    items.reserve(electricComponents.size());
    for (const auto& component : electricComponents) {
        const gp_Pnt centre = component->getCenterOfGravity();
        if (plan.axis == 0)
            items.append({component->getLeft(), component->getRight(), float(centre.X())});
        else
            items.append({component->getBottom(), component->getTop(), float(centre.Y())});
    }
    float edge = 0.0f;
    if (plan.rule == arrangement::Rule::EdgeAlignment) {
        // The union is a scene rectangle: its y values are negated to compare with the items' edges.
        const QRectF all = ElectricComponent::countBoundingRect(&electricComponents);
        const bool high = plan.reference == arrangement::Reference::High;
        edge = plan.axis == 0 ? float(high ? all.right() : all.left()) : float(high ? -all.top() : -all.bottom());
    }
    float centre = 0.0f;
    if (plan.rule == arrangement::Rule::CentreAlignment) {
        const gp_Pnt common = ElectricComponent::countCenterOfGravity(&electricComponents);
        centre = float(plan.axis == 0 ? common.X() : common.Y());
    }

    const arrangement::Outcome outcome = arrangement::arrange(plan, items, edge, centre);
    QList<std::shared_ptr<ElectricComponent>> ordered;
    translations.clear();
    for (int i = 0; i < outcome.order.size(); ++i) {
        const auto& component = electricComponents.at(outcome.order.at(i));
        const float shift = arrangement::onLattice(outcome.shifts.at(i));
        const Vec2f d = plan.axis == 0 ? Vec2f(shift, 0.0f) : Vec2f(0.0f, shift);
        if (shift != 0.0f)
            component->translate(d, false);
        ordered.append(component);
        translations.append(gp_Vec(d.x(), d.y(), 0.0));
    }
    electricComponents = ordered;
}

void ElectricComponentsArrangement::snapItems()
{
    const auto scheme = schemeOf(designer);
    if (!scheme)
        return;
    for (int i = 0; i < electricComponents.size(); ++i) {
        const auto& component = electricComponents.at(i);
        const Vec2f offset = scheme->correcPositionToGrid({component});
        if (offset.x() == 0.0f && offset.y() == 0.0f)
            continue;
        // The snap moves the item's nodes alone; the wires on them follow as they did for the rule's move.
        QList<std::shared_ptr<ElectricNode>> nodes = component->getConnectedNodes();
        if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE)
            nodes.append(std::static_pointer_cast<ElectricNode>(component));
        for (const auto& node : nodes)
            if (node)
                for (const auto& wire : node->getElectricWires())
                    if (wire)
                        wire->nodeTranslation(node, offset);
        translations[i] += gp_Vec(offset.x(), offset.y(), 0.0);
    }
}

std::shared_ptr<Base> ElectricComponentsArrangement::getReversed()
{
    if (electricComponents.isEmpty())
        return {};
    auto reversed = std::make_shared<ElectricComponentsArrangement>(electricComponents, arrangementType, designer);
    reversed->places = places.reversed();
    reversed->translations = translations;
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
