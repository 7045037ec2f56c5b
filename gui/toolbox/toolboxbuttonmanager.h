#pragma once

#include "workpanes_export.h"

class QWidget;
class TBWidget;

/// The tool-panel mix-in: lets a panel press its own frame's OK or Cancel, refuse being closed and
/// drop the frame's bottom spacer. The frame is found as the owner's fourth ancestor (panel, content
/// widget, viewport, scroll area, frame).
class WORKPANES_EXPORT ToolBoxButtonManager
{
public:
    explicit ToolBoxButtonManager(QWidget* owner);
    ToolBoxButtonManager(const ToolBoxButtonManager& other) = default;
    ToolBoxButtonManager& operator=(const ToolBoxButtonManager& other) = default;
    virtual ~ToolBoxButtonManager();

    /// Presses the frame's OK (force clear) while the manager is enabled; without a frame logs a warning.
    virtual void callOk();
    /// Presses the frame's Cancel (force clear) while the manager is enabled; without a frame logs a warning.
    virtual void callCancel();

    /// Whether the panel lets its page be closed.
    bool canClose() const { return closeAllowed; }
    /// Makes callOk and callCancel inert for good.
    void turnOff() { enabled = false; }
    bool isEnabled() const { return enabled; }
    /// Asks the frame to drop its bottom spacer (regardless of the enabled flag).
    void removeSpacerItemFromTBWidget();

    /// The hosting frame, or null when the owner is not (or no longer) inside one.
    TBWidget* findTBWidget() const;

protected:
    bool enabled = true;
    bool closeAllowed = true;
    bool skipNextClose = false;
    QWidget* owner = nullptr;
};
