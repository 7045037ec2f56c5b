#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QHash>

uint qHash(const std::shared_ptr<SheetComponent>& component, uint seed)
{
    return ::qHash(static_cast<const void*>(component.get()), seed);
}

SheetComponent::SheetComponent() = default;

SheetComponent::SheetComponent(SheetComponentType type) : type(type) {}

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

void SheetComponent::serialize(QDataStream& stream)
{
    storedBlock.write(stream);
}

void SheetComponent::deserialize(QDataStream& stream, int version)
{
    storedBlock.read(stream, version);
}
