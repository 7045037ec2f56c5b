#pragma once

#include "viewcraft_export.h"

#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>

/// The OpenGL driver of the 3D designer: every view it creates is a Designer3DView, so that the 3D view
/// core can draw its overlays after each immediate-mode pass.
class VIEWCRAFT_EXPORT Designer3DDriver : public OpenGl_GraphicDriver
{
public:
    Designer3DDriver(const Handle(Aspect_DisplayConnection) & display, const Standard_Boolean initialize);

    /// The kernel's view factory with Designer3DView in place of its own view class.
    Handle(Graphic3d_CView) CreateView(const Handle(Graphic3d_StructureManager) & manager) override;

    DEFINE_STANDARD_RTTIEXT(Designer3DDriver, OpenGl_GraphicDriver)
};

DEFINE_STANDARD_HANDLE(Designer3DDriver, OpenGl_GraphicDriver)
