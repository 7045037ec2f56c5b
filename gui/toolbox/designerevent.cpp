/*
 * Connects a panel to its designer through two layers: a pointer or Shift signal reaches a fixed
 * slot, and that slot calls a virtual operation with an empty default body. A subclass overrides
 * the operations without touching the connections. signalDesignerShowEvent is the exception, tied
 * directly to the virtual designerShowEvent. setConnecting opens or closes the whole set at once,
 * using the designer kept in sourceDesigner since construction.
 */
#include "gui/toolbox/designerevent.h"

#include "core/x/designer/designer.h"

DesignerEvent::DesignerEvent(Designer* designer, QWidget* parent, bool connect)
    : TBChildWidget(designer, parent), sourceDesigner(designer)
{
    // During construction this virtual call runs DesignerEvent's own setConnecting, so an override
    // in a subclass is not reached here.
    if (designer)
        setConnecting(connect);
    setFocusPolicy(Qt::ClickFocus);
}

DesignerEvent::~DesignerEvent() = default;

void DesignerEvent::setConnecting(bool connecting)
{
    // The pointer is not cleared when the designer is destroyed, so calls are valid only during
    // its lifetime; with no designer the method does nothing.
    Designer* d = sourceDesigner;
    if (!d)
        return;
    if (connecting) {
        // Qt refuses a second connection of the same signal and slot under this flag, so calling
        // with true twice still delivers one click once.
        const auto unique = Qt::UniqueConnection;
        connect(d, &Designer::signalClicked, this, &DesignerEvent::slotDesignerLeftClick, unique);
        connect(d, &Designer::signalClickRelease, this, &DesignerEvent::slotDefignerLeftClickRelease, unique);
        connect(d, &Designer::signalRightClicked, this, &DesignerEvent::slotDesignerRightClick, unique);
        connect(d, &Designer::signalRightClickReleaseWithoutDrag, this,
                &DesignerEvent::slotDesignerRightClickReleaseWithoutDrag, unique);
        connect(d, &Designer::signalDragTo, this, &DesignerEvent::slotDesignerDragTo, unique);
        connect(d, &Designer::signalMoveTo, this, &DesignerEvent::slotDesignerMoveTo, unique);
        connect(d, &Designer::signalDoubleClicked, this, &DesignerEvent::slotDesignerDoubleLeftClick, unique);
        // Press and release share one slot, so a handler learns that Shift changed but not in
        // which direction.
        connect(d, &Designer::signalPressShift, this, &DesignerEvent::slotDesignerPressOrReleaseShift, unique);
        connect(d, &Designer::signalReleaseShift, this, &DesignerEvent::slotDesignerPressOrReleaseShift, unique);
        connect(d, &Designer::signalDesignerShowEvent, this, &DesignerEvent::designerShowEvent, unique);
    } else {
        // Each pair here mirrors one connected above; a signal added to one branch has to be added
        // to the other, or it keeps arriving after unsubscribing.
        disconnect(d, &Designer::signalClicked, this, &DesignerEvent::slotDesignerLeftClick);
        disconnect(d, &Designer::signalClickRelease, this, &DesignerEvent::slotDefignerLeftClickRelease);
        disconnect(d, &Designer::signalRightClicked, this, &DesignerEvent::slotDesignerRightClick);
        disconnect(d, &Designer::signalRightClickReleaseWithoutDrag, this,
                   &DesignerEvent::slotDesignerRightClickReleaseWithoutDrag);
        disconnect(d, &Designer::signalDragTo, this, &DesignerEvent::slotDesignerDragTo);
        disconnect(d, &Designer::signalMoveTo, this, &DesignerEvent::slotDesignerMoveTo);
        disconnect(d, &Designer::signalDoubleClicked, this, &DesignerEvent::slotDesignerDoubleLeftClick);
        disconnect(d, &Designer::signalPressShift, this, &DesignerEvent::slotDesignerPressOrReleaseShift);
        disconnect(d, &Designer::signalReleaseShift, this, &DesignerEvent::slotDesignerPressOrReleaseShift);
        disconnect(d, &Designer::signalDesignerShowEvent, this, &DesignerEvent::designerShowEvent);
    }
}

void DesignerEvent::designerShowEvent() {}
void DesignerEvent::designerLeftClick(gp_Pnt) {}
void DesignerEvent::designerLeftClickRelease(gp_Pnt) {}
void DesignerEvent::designerDoubleLeftClick(gp_Pnt) {}
void DesignerEvent::designerDragTo(gp_Pnt) {}
void DesignerEvent::designerMoveTo(gp_Pnt) {}
void DesignerEvent::designerPressOrReleaseShift() {}
void DesignerEvent::designerRightClick() {}
void DesignerEvent::designerRightClickReleaseWithoutDrag() {}

void DesignerEvent::slotDesignerLeftClick(gp_Pnt point)
{
    designerLeftClick(point);
}

void DesignerEvent::slotDefignerLeftClickRelease(gp_Pnt point)
{
    designerLeftClickRelease(point);
}

void DesignerEvent::slotDesignerDoubleLeftClick(gp_Pnt point)
{
    designerDoubleLeftClick(point);
}

void DesignerEvent::slotDesignerDragTo(gp_Pnt point)
{
    designerDragTo(point);
}

void DesignerEvent::slotDesignerMoveTo(gp_Pnt point)
{
    designerMoveTo(point);
}

void DesignerEvent::slotDesignerRightClick()
{
    designerRightClick();
}

void DesignerEvent::slotDesignerRightClickReleaseWithoutDrag()
{
    designerRightClickReleaseWithoutDrag();
}

void DesignerEvent::slotDesignerPressOrReleaseShift()
{
    designerPressOrReleaseShift();
}
