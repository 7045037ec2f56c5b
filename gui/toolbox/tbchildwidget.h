#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/toolboxbuttonmanager.h"

#include <QWidget>

class Designer;

/// The base of every tool panel hosted by the tool dock in a `TBWidget` frame. OK, Save, Close and
/// Enter reach the panel as `slotClose`; Cancel and Esc as `slotCancel` followed by `slotClose`, both
/// with the force of the call. A panel records a cancellation in slotCancel and acts in slotClose.
/// Panel families the dock notifies of losing and regaining attention declare
/// `Q_INVOKABLE void deactivated(bool)`; the dock calls it through the meta-object.
class WORKPANES_EXPORT TBChildWidget : public QWidget, public ToolBoxButtonManager
{
    Q_OBJECT

public:
    /// A panel working on the designer: the designer's Enter, Esc and Delete reach the designer hooks.
    TBChildWidget(Designer* designer, QWidget* parent);
    /// A panel without designer key connections.
    explicit TBChildWidget(QWidget* parent);
    ~TBChildWidget() override;

    /// Ends the panel's current work when the main window starts another action; nothing in the base.
    virtual void forceCloseAfterAction();

signals:
    void signalCallVisibleButton(int flag, bool visible);
    void signalCallEnableButton(int flag, bool enable);

public slots:
    virtual void designerPressEnter();
    virtual void designerPressDelete();
    virtual void designerPressEsc();
    /// Presses the frame's OK.
    virtual void mainFramePressEnter();
    /// Presses the frame's Cancel.
    virtual void mainFramePressEsc();
    virtual void mainFramePressDelete();
    virtual void slotOK();
    virtual void slotClose(bool force = false);
    virtual void slotCancel(bool force = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// Turns Esc, the keypad's Enter and Delete into designerPressEsc, designerPressEnter and
    /// designerPressDelete (Return is not Enter); other keys do nothing.
    void pressDesignerKey(int key);
};
