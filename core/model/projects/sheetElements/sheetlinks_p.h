#pragma once

// Internal to the sheet: the kind-dependent accessors that the copy, insertion, removal and storage
// steps of Sheet share. Not exported.

#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QFont>
#include <QList>
#include <QPointF>

#include <memory>

class ModelviewProjection;

namespace sheetlinks {

/// The projection a dimension (either kind) or a description arrow stands on; null for other kinds.
std::shared_ptr<ModelviewProjection> projectionOf(const SheetComponentPtr& component);
/// Sets the projection of a dimension (either kind) or a description arrow; false for other kinds.
bool setProjection(const SheetComponentPtr& component, const std::shared_ptr<ModelviewProjection>& projection);
/// True for the kinds that stand on a projection: old dimensions, new dimensions, description arrows.
bool standsOnProjection(const SheetComponentPtr& component);

/// The arrows of every item of a technical description, item by item (empty for other kinds).
QList<QList<SheetComponentPtr>> itemArrows(const SheetComponentPtr& description);
/// Appends the arrow to item `item` of the description; false when there is no such item or the
/// arrow is no description arrow.
bool appendItemArrow(const SheetComponentPtr& description, int item, const SheetComponentPtr& arrow);

/// What a template keeps of the first technical description: font, width and position.
struct DescriptionLook
{
    QFont font;
    qint32 width = 0;
    QPointF position;
};
DescriptionLook descriptionLook(const SheetComponentPtr& description);
/// The description a template holds instead of a real one, and the one the reader fills.
SheetComponentPtr newDescription();

} // namespace sheetlinks
