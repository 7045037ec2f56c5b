#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QPointF>

#include <gp_Vec.hxx>

#include <memory>

namespace cmd {

/// Changes the scale of one sheet component (with an optional shift), or resizes it by one of its
/// editing handles.
class EDITKIT_EXPORT Scale : public Base
{
    Q_OBJECT

public:
    Scale(std::shared_ptr<SheetComponent> component, float oldScale, float newScale, const gp_Vec& translation,
          Designer* designer);
    Scale(std::shared_ptr<SheetComponent> component, QPointF fromPoint, QPointF toPoint,
          SheetComponent::RectPosition rectPosition, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

private:
    std::shared_ptr<SheetComponent> component;
    float oldScale = 1.0f;
    float newScale = 1.0f;
    gp_Vec translation;
    QPointF fromPoint;
    QPointF toPoint;
    SheetComponent::RectPosition rectPosition = SheetComponent::RP_NONE;
    bool rectMode = false;
};

} // namespace cmd
