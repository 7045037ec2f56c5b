#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QHash>

uint qHash(const std::shared_ptr<SheetComponent>& component, uint seed)
{
    return ::qHash(static_cast<const void*>(component.get()), seed);
}

SheetComponent::SheetComponent() = default;

SheetComponent::~SheetComponent() = default;

void SheetComponent::select()
{
    Selectable::select();
}

void SheetComponent::unselect()
{
    Selectable::unselect();
}

QSet<std::shared_ptr<SheetComponent>> SheetComponent::getConnectedClones()
{
    return connectedClones;
}
