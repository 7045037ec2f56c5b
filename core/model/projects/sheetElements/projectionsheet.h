#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <functional>

class QDataStream;

/// Base of the three projection kinds (model view, scheme, scheme group): the rectangle the kinds
/// keep after a resize and whether their item was built.
class CORPUS_EXPORT ProjectionSheet : public SheetComponent
{
public:
    ProjectionSheet();
    /// The base copy; the rectangle is left for the kinds to copy.
    ProjectionSheet(const ProjectionSheet& other);
    ~ProjectionSheet() override;

    SheetComponentPtr getAttributes() override;
    void setAttributes(SheetComponentPtr other) override;
    using SheetComponent::resizeBoundingRect;
    /// Does nothing.
    virtual void resizeBoundingRect(QPointF from, QPointF to);

    bool getGraphicsItemCreated() const { return graphicsItemCreated; }
    void setGraphicsItemCreated(bool value) { graphicsItemCreated = value; }
    QRectF getProjectionRectStored() const { return projectionRect; }

protected:
    /// Resizes the connected clones (withClones), then the drawing item through resizeItem, dragging
    /// the handle from `from` to `to` while the opposite corner stays put. A resize that squeezes the
    /// drawing below a scale of 0.01 is undone. Without resizeItem (no item) only the clones change.
    void resizeDrawing(QPointF from, QPointF to, RectPosition handle, bool withClones,
                       const std::function<bool(QPointF, QPointF)>& resizeItem);
    /// The move of the component that keeps the corner opposite the handle in place, and, in `to`, the
    /// drag turned into one of the bottom-right corner (mirrored about `from` on the moving axes).
    static QVector2D handleShift(QPointF from, QPointF& to, RectPosition handle);
    /// Sets the component's own scale so that, times the item's fit factor, it gives value; a factor
    /// that is not a finite positive number is ignored.
    void setScaleOverFit(float value, float fit);
    /// The rectangle in millimetres.
    void writeProjectionRect(QDataStream& stream) const;
    /// Reads the rectangle; bodies after version 104 hold it in millimetres.
    void readProjectionRect(QDataStream& stream, int version);

    QRectF projectionRect;
    bool graphicsItemCreated = false;
};
