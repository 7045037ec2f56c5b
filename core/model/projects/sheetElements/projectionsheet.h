#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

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
    QRectF projectionRect;
    bool graphicsItemCreated = false;
};
