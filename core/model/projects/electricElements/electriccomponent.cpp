#include "core/model/projects/electricElements/electriccomponent.h"

namespace {
// Unselected stacking level of each kind: the level the scheme gives its items. Complex elements
// keep whatever level they have.
bool stackingLevel(ElectricComponent::ElectricComponentType type, qreal& level)
{
    switch (type) {
    case ElectricComponent::ELECTRIC_NODE_TYPE:
        level = 100.0;
        return true;
    case ElectricComponent::ELECTRIC_WIRE_TYPE:
        level = 99.0;
        return true;
    case ElectricComponent::ELECTRIC_ELEMENT_TYPE:
    case ElectricComponent::ELECTRIC_LABEL_TYPE:
    case ElectricComponent::ELECTRIC_GROUP_TYPE:
        level = 98.0;
        return true;
    case ElectricComponent::ELECTRIC_BLOCK_TYPE:
        level = -100.0;
        return true;
    default:
        return false;
    }
}
} // namespace

ElectricComponent::ElectricComponent(ElectricComponentType kind) : type(kind) {}

ElectricComponent::~ElectricComponent() = default;

void ElectricComponent::select()
{
    selected = true;
    qreal level = 0.0;
    if (stackingLevel(type, level))
        setZValue(level + 0.1);
}

void ElectricComponent::unselect()
{
    selected = false;
    qreal level = 0.0;
    if (stackingLevel(type, level))
        setZValue(level);
}
