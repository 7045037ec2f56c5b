#include "core/model/projects/sheetElements/projectionsheet.h"

ProjectionSheet::ProjectionSheet() = default;

ProjectionSheet::ProjectionSheet(const ProjectionSheet& other) : SheetComponent(other) {}

ProjectionSheet::~ProjectionSheet() = default;

SheetComponentPtr ProjectionSheet::getAttributes()
{
    return SheetComponent::getAttributes();
}

void ProjectionSheet::setAttributes(SheetComponentPtr other)
{
    SheetComponent::setAttributes(other);
}

void ProjectionSheet::resizeBoundingRect(QPointF, QPointF) {}
