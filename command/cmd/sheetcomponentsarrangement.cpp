#include "command/cmd/sheetcomponentsarrangement.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/move.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QVector2D>

namespace cmd {

SheetComponentsArrangement::SheetComponentsArrangement(const QList<std::shared_ptr<SheetComponent>>& components,
                                                       ArrangementType type, Designer* designer)
{
    for (const auto& component : components)
        if (component)
            sheetComponents.append(component);
    this->designer = designer;
    arrangementType = type;
    setGroup(GROUP_EDIT);
    setArrangementName();
}

void SheetComponentsArrangement::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus SheetComponentsArrangement::execute()
{
    if (isDepthKind(arrangementType))
        return NOT_EXECUTED;
    const arrangement::Plan plan = arrangement::planOf(arrangementType, true);
    QVector<arrangement::Extent> items;
    items.reserve(sheetComponents.size());
    for (const auto& component : sheetComponents) {
        const QRectF rect = component->getGlobalBoundingRect();
        const QPointF centre = component->getCenterOfGravity();
        if (plan.axis == 0)
            items.append({float(rect.left()), float(rect.right()), float(centre.x())});
        else
            items.append({float(rect.top()), float(rect.bottom()), float(centre.y())});
    }
    float edge = 0.0f;
    if (plan.rule == arrangement::Rule::EdgeAlignment) {
        const QRectF all = SheetComponent::countBoundingRect(&sheetComponents);
        const bool high = plan.reference == arrangement::Reference::High;
        edge = plan.axis == 0 ? float(high ? all.right() : all.left()) : float(high ? all.bottom() : all.top());
    }
    float centre = 0.0f;
    if (plan.rule == arrangement::Rule::CentreAlignment) {
        const QPointF common = SheetComponent::countCenterOfGravity(sheetComponents);
        centre = float(plan.axis == 0 ? common.x() : common.y());
    }

    const arrangement::Outcome outcome = arrangement::arrange(plan, items, edge, centre);
    QList<std::shared_ptr<SheetComponent>> ordered;
    translations.clear();
    bool moved = false;
    for (int i = 0; i < outcome.order.size(); ++i) {
        const auto& component = sheetComponents.at(outcome.order.at(i));
        const float shift = arrangement::onLattice(outcome.shifts.at(i));
        const QVector2D d = plan.axis == 0 ? QVector2D(shift, 0.0f) : QVector2D(0.0f, shift);
        if (shift != 0.0f) {
            component->translate(d, false);
            moved = true;
        }
        ordered.append(component);
        translations.append(gp_Vec(d.x(), d.y(), 0.0));
    }
    sheetComponents = ordered;
    // Components that stand as the arrangement asks already: nothing changed, nothing to record.
    if (!moved)
        return NOT_EXECUTED;
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> SheetComponentsArrangement::getReversed()
{
    if (sheetComponents.isEmpty())
        return {};
    auto container = std::make_shared<CommandContainer>(designer, true);
    container->setName(getName());
    for (int i = 0; i < sheetComponents.size(); ++i) {
        const gp_Vec back = translations.value(i, gp_Vec(0.0, 0.0, 0.0)).Reversed();
        auto move =
            std::make_shared<Move>(QList<std::shared_ptr<SheetComponent>>{sheetComponents.at(i)}, back, designer, true);
        move->setReverse(!isReverse());
        container->append(move);
    }
    return container;
}

} // namespace cmd
