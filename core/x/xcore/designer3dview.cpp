#include "designer3dview.h"

#include <OpenGl_Context.hxx>
#include <OpenGl_ShaderProgram.hxx>
#include <OpenGl_Workspace.hxx>

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QWidget>

IMPLEMENT_STANDARD_RTTIEXT(Designer3DView, OpenGl_View)

namespace {

/// The holds of redraws, and the views asked to draw meanwhile with the widgets that repaint them. Held
/// and released on the user-interface thread; a resize worker may redraw a view from its own thread.
struct HeldRedraws
{
    QMutex lock;
    int holds = 0;
    QHash<Designer3DView*, QPointer<QWidget>> views;
};

HeldRedraws& held()
{
    static HeldRedraws* redraws = new HeldRedraws; // outlives every view
    return *redraws;
}

} // namespace

Designer3DView::Designer3DView(const Handle(Graphic3d_StructureManager) & manager,
                               const Handle(OpenGl_GraphicDriver) & driver, const Handle(OpenGl_Caps) & caps,
                               OpenGl_StateCounter* counter)
    : OpenGl_View(manager, driver, caps, counter)
{
}

Designer3DView::~Designer3DView()
{
    QMutexLocker lock(&held().lock);
    held().views.remove(this);
}

void Designer3DView::holdRedraws()
{
    QMutexLocker lock(&held().lock);
    ++held().holds;
}

void Designer3DView::releaseRedraws()
{
    QHash<Designer3DView*, QPointer<QWidget>> views;
    {
        QMutexLocker lock(&held().lock);
        if (held().holds <= 0 || --held().holds > 0)
            return;
        views.swap(held().views);
    }
    for (const QPointer<QWidget>& widget : qAsConst(views))
        if (widget)
            widget->update();
}

bool Designer3DView::redrawsHeld()
{
    QMutexLocker lock(&held().lock);
    return held().holds > 0;
}

bool Designer3DView::deferredWhileHeld()
{
    QMutexLocker lock(&held().lock);
    if (held().holds <= 0)
        return false;
    held().views.insert(this, repaintTarget);
    return true;
}

void Designer3DView::Redraw()
{
    if (deferredWhileHeld())
        return;
    ++draws;
    OpenGl_View::Redraw();
}

void Designer3DView::RedrawImmediate()
{
    if (!deferredWhileHeld())
        OpenGl_View::RedrawImmediate();
}

void Designer3DView::setOverlayCallback(OverlayFunction function, XOC3DCore* argument)
{
    overlay = function;
    overlayArgument = argument;
}

void Designer3DView::render(Graphic3d_Camera::Projection projection, OpenGl_FrameBuffer* readDrawFbo,
                            OpenGl_FrameBuffer* oitAccumFbo, const Standard_Boolean toDrawImmediate)
{
    OpenGl_View::render(projection, readDrawFbo, oitAccumFbo, toDrawImmediate);
    if (!toDrawImmediate || !overlay)
        return;
    // The overlay draws with the fixed pipeline: no program bound, the camera's matrices loaded.
    const Handle(OpenGl_Context)& context = myWorkspace->GetGlContext();
    if (!context.IsNull()) {
        context->BindProgram(Handle(OpenGl_ShaderProgram)());
        context->ApplyProjectionMatrix();
        context->ApplyModelViewMatrix();
    }
    overlay(overlayArgument);
}
