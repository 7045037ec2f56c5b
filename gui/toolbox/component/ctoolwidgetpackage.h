#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

/// Wraps any widget in a titled, flat value-editor group so that it lines up with the editors.
class WORKPANES_EXPORT CToolWidgetPackage : public CTool
{
    Q_OBJECT

public:
    CToolWidgetPackage(QString title, QWidget* widget, QWidget* parent = nullptr);
};
