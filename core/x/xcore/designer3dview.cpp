#include "designer3dview.h"

#include <OpenGl_Context.hxx>
#include <OpenGl_ShaderProgram.hxx>
#include <OpenGl_Workspace.hxx>

IMPLEMENT_STANDARD_RTTIEXT(Designer3DView, OpenGl_View)

Designer3DView::Designer3DView(const Handle(Graphic3d_StructureManager) & manager,
                               const Handle(OpenGl_GraphicDriver) & driver, const Handle(OpenGl_Caps) & caps,
                               OpenGl_StateCounter* counter)
    : OpenGl_View(manager, driver, caps, counter)
{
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
