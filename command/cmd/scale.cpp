/*
 * Rescales a single component in one of two modes, fixed by the constructor: from one scale to
 * another with a shift, or by moving a handle between two points. Undo needs no saved state, as
 * getReversed swaps the scales or the points and execute runs as before.
 */
#include "command/cmd/scale.h"

#include "core/x/designer/designer.h"

#include <QVector2D>

#include <cmath>

namespace cmd {

Scale::Scale(std::shared_ptr<SheetComponent> component, float oldScale, float newScale, const gp_Vec& translation,
             Designer* designer)
    : Base(designer), component(std::move(component)), oldScale(oldScale), newScale(newScale), translation(translation)
{
    setName(tr("Scale"));
    setGroup(GROUP_EDIT);
}

Scale::Scale(std::shared_ptr<SheetComponent> component, QPointF fromPoint, QPointF toPoint,
             SheetComponent::RectPosition rectPosition, Designer* designer)
    : Base(designer), component(std::move(component)), fromPoint(fromPoint), toPoint(toPoint),
      rectPosition(rectPosition), rectMode(true)
{
    setName(tr("Scale"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus Scale::execute()
{
    if (component) {
        if (rectMode) {
            component->resizeBoundingRect(fromPoint, toPoint, rectPosition, true);
        } else if (!(newScale == oldScale)) { // an unordered comparison counts as different
            // The scale is set before the shift is applied, and shifts of length 1e-5 or less are
            // skipped. With equal scales neither step runs.
            component->setScale(newScale, false);
            if (translation.Magnitude() > 1e-5)
                component->translate(
                    QVector2D(static_cast<float>(translation.X()), static_cast<float>(translation.Y())), false);
        }
    }
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> Scale::getReversed()
{
    if (!component)
        return {};
    std::shared_ptr<Scale> reversed;
    // The handle stays the same while its points change places. In the other mode, 1 to 2 with
    // shift (3, 4) reverses to 2 to 1 with shift (-3, -4).
    if (rectMode)
        reversed = std::make_shared<Scale>(component, toPoint, fromPoint, rectPosition, designer);
    else
        reversed = std::make_shared<Scale>(component, newScale, oldScale, translation.Reversed(), designer);
    reversed->setReverse(!isReverse());
    return reversed;
}

void Scale::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void Scale::dispose()
{
    setDisposed(true);
}

} // namespace cmd
