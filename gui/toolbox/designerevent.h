#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/tbchildwidget.h"

#include <gp_Pnt.hxx>

class Designer;

/// The base of the tool panels that work with the mouse in a designer view: subscribes to the
/// designer's pointer and Shift signals and turns each into a call of an overridable operation with
/// the scene point. Subscribing twice leaves one connection of each kind.
class WORKPANES_EXPORT DesignerEvent : public TBChildWidget
{
    Q_OBJECT

public:
    DesignerEvent(Designer* designer = nullptr, QWidget* parent = nullptr, bool connect = true);
    ~DesignerEvent() override;

    /// Subscribes to (true) or unsubscribes from (false) the designer's signals.
    virtual void setConnecting(bool connecting);

    Designer* getSourceDesigner() const { return sourceDesigner; }

public slots:
    virtual void designerShowEvent();

protected:
    virtual void designerLeftClick(gp_Pnt point);
    virtual void designerLeftClickRelease(gp_Pnt point);
    virtual void designerDoubleLeftClick(gp_Pnt point);
    virtual void designerDragTo(gp_Pnt point);
    virtual void designerMoveTo(gp_Pnt point);
    virtual void designerPressOrReleaseShift();
    virtual void designerRightClick();
    virtual void designerRightClickReleaseWithoutDrag();

protected slots:
    void slotDesignerLeftClick(gp_Pnt point);
    void slotDefignerLeftClickRelease(gp_Pnt point);
    void slotDesignerDoubleLeftClick(gp_Pnt point);
    void slotDesignerDragTo(gp_Pnt point);
    void slotDesignerMoveTo(gp_Pnt point);
    void slotDesignerRightClick();
    void slotDesignerRightClickReleaseWithoutDrag();
    void slotDesignerPressOrReleaseShift();

protected:
    Designer* sourceDesigner = nullptr;
};
