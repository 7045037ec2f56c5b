#pragma once

#include "viewcraft_export.h"

#include <OpenGl_View.hxx>

#include <QPointer>
#include <QWidget>

#include <atomic>

class XOC3DCore;

/// The kernel's OpenGL view with two additions: after every immediate-mode pass it calls the registered
/// overlay function (the 3D view core's bond and mutable-area drawing) in the same rendering context; and
/// while redraws are held (holdRedraws) it draws nothing, its widget being repainted once the last hold
/// goes when a draw was asked for meanwhile.
class VIEWCRAFT_EXPORT Designer3DView : public OpenGl_View
{
public:
    using OverlayFunction = void (*)(XOC3DCore*);

    Designer3DView(const Handle(Graphic3d_StructureManager) & manager, const Handle(OpenGl_GraphicDriver) & driver,
                   const Handle(OpenGl_Caps) & caps, OpenGl_StateCounter* counter);
    ~Designer3DView() override;

    /// Holds the draws of every view of this kind (user-interface thread only; holds nest). A step that
    /// changes a shown view many times over (a tab put up, its tree built, its camera fitted) draws it
    /// once, on the paint that follows the release, instead of after each change.
    static void holdRedraws();
    /// Ends a hold; the last one asks the widgets of the views that were to draw meanwhile for a paint.
    static void releaseRedraws();
    static bool redrawsHeld();

    void Redraw() override;
    void RedrawImmediate() override;

    void setOverlayCallback(OverlayFunction function, XOC3DCore* argument);
    /// The widget that shows this view: asked for a paint when a hold of draws ends that kept a draw back.
    void setRepaintTarget(QWidget* widget) { repaintTarget = widget; }
    OverlayFunction overlayFunction() const { return overlay; }
    /// How many whole draws the view has made; those held back are not counted.
    int wholeDraws() const { return draws.load(); }

    DEFINE_STANDARD_RTTIEXT(Designer3DView, OpenGl_View)

protected:
    void render(Graphic3d_Camera::Projection projection, OpenGl_FrameBuffer* readDrawFbo,
                OpenGl_FrameBuffer* oitAccumFbo, const Standard_Boolean toDrawImmediate) override;

private:
    /// Whether redraws are held; the view is then noted for the paint after the release.
    bool deferredWhileHeld();

    OverlayFunction overlay = nullptr;
    XOC3DCore* overlayArgument = nullptr;
    QPointer<QWidget> repaintTarget;
    std::atomic<int> draws{0};
};

DEFINE_STANDARD_HANDLE(Designer3DView, OpenGl_View)
