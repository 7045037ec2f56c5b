#pragma once

#include "viewcraft_export.h"

#include <OpenGl_View.hxx>

class XOC3DCore;

/// The kernel's OpenGL view with one addition: after every immediate-mode pass it calls the registered
/// overlay function (the 3D view core's bond and mutable-area drawing) in the same rendering context.
class VIEWCRAFT_EXPORT Designer3DView : public OpenGl_View
{
public:
    using OverlayFunction = void (*)(XOC3DCore*);

    Designer3DView(const Handle(Graphic3d_StructureManager) & manager, const Handle(OpenGl_GraphicDriver) & driver,
                   const Handle(OpenGl_Caps) & caps, OpenGl_StateCounter* counter);

    void setOverlayCallback(OverlayFunction function, XOC3DCore* argument);
    OverlayFunction overlayFunction() const { return overlay; }

    DEFINE_STANDARD_RTTIEXT(Designer3DView, OpenGl_View)

protected:
    void render(Graphic3d_Camera::Projection projection, OpenGl_FrameBuffer* readDrawFbo,
                OpenGl_FrameBuffer* oitAccumFbo, const Standard_Boolean toDrawImmediate) override;

private:
    OverlayFunction overlay = nullptr;
    XOC3DCore* overlayArgument = nullptr;
};

DEFINE_STANDARD_HANDLE(Designer3DView, OpenGl_View)
