/*
 * Turns a drag on any corner handle into a bottom-right resize plus a move of the component, and
 * stores the resulting rectangle in millimetres. Derived kinds supply the item's resize as a
 * callback; the scale read after it decides whether the drag stands.
 */
#include "core/model/projects/sheetElements/projectionsheet.h"

#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheet.h"

#include <QDataStream>

#include <cmath>

ProjectionSheet::ProjectionSheet() = default;

// The copy starts with an empty rectangle and graphicsItemCreated false.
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

void ProjectionSheet::resizeDrawing(QPointF from, QPointF to, RectPosition handle, bool withClones,
                                    const std::function<bool(QPointF, QPointF)>& resizeItem)
{
    // Clones go first because handleShift rewrites `to`; the false keeps them from resizing their
    // own clones in turn.
    if (withClones)
        for (const SheetComponentPtr& clone : getConnectedClones())
            if (clone)
                clone->resizeBoundingRect(from, to, handle, false);
    if (!resizeItem)
        return;
    const QVector2D shift = handleShift(from, to, handle);
    resizeItem(from, to);
    // Swapping the ends reverses the drag. Returning here skips the move and keeps the previous
    // projectionRect.
    if (getScale() < 0.01f) {
        resizeItem(to, from);
        return;
    }
    updateSelections();
    translate(shift, false);
    projectionRect = getBoundingRect();
}

// Top-left dragged from (10, 10) to (4, 7) gives shift (-6, -3) and `to` (16, 13): the item grows
// by 6 and 3, then moves back by as much. Bottom-right needs neither change.
QVector2D ProjectionSheet::handleShift(QPointF from, QPointF& to, RectPosition handle)
{
    float dx = 0.0f;
    float dy = 0.0f;
    switch (handle) {
    case RP_TOP_LEFT:
        dx = float(to.x() - from.x());
        dy = float(to.y() - from.y());
        to = QPointF(2 * from.x() - to.x(), 2 * from.y() - to.y());
        break;
    case RP_TOP_RIGHT:
        dy = float(to.y() - from.y());
        to = QPointF(to.x(), 2 * from.y() - to.y());
        break;
    case RP_BOTTOM_LEFT:
        dx = float(to.x() - from.x());
        to = QPointF(2 * from.x() - to.x(), to.y());
        break;
    default:
        break;
    }
    return QVector2D(dx, dy);
}

// For value 2 and fit 0.5 the own scale becomes 4.
void ProjectionSheet::setScaleOverFit(float value, float fit)
{
    // A drawing squeezed to nothing has no factor to divide by: the value is taken as it is.
    SheetComponent::setScale(fit > 0.0f && std::isfinite(fit) ? value / fit : value, false);
}

void ProjectionSheet::writeProjectionRect(QDataStream& stream) const
{
    // Dividing by the multiplier keeps stored sizes independent of the calibration in force.
    const double k = Sheet::calibrationMultiplier;
    stream << QRectF(projectionRect.x() / k, projectionRect.y() / k, projectionRect.width() / k,
                     projectionRect.height() / k);
}

void ProjectionSheet::readProjectionRect(QDataStream& stream, int version)
{
    QRectF rect;
    stream >> rect;
    streamlimits::requireOk(stream);
    // Bodies up to version 104 are taken unconverted.
    if (version > 104) {
        const double k = Sheet::calibrationMultiplier;
        rect = QRectF(rect.x() * k, rect.y() * k, rect.width() * k, rect.height() * k);
    }
    projectionRect = rect;
}
