/*
 * Runs an OpenCASCADE 3D view inside a Qt widget and turns mouse and wheel events into camera
 * moves, picks and edits of the model. The view comes into being on the first paint, so methods
 * that can run earlier test it for null. Input goes from the event handlers through pixel-to-scene
 * conversions to the designer, the project or the camera. The last pointer position is kept
 * between events and overwritten only once a move has been handled, because steps are measured
 * from it. While the scene moves, small elements are hidden and multisampling is off, and two
 * timers bring both back. Bond figures and mutable areas are painted over the finished scene with
 * plain OpenGL from a callback of the view.
 */
#include "xoc3dcore.h"

#include "core/model/grid.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/object3d.h"
#include "core/model/projects/arrow.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/designer3dview.h"
#include "core/x/xcore/occtwindow.h"
#include "core/x/xcore/xoc3dcorelogic.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLFramebufferObject>
#include <QWheelEvent>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Standard_Failure.hxx>
#include <StdSelect_ViewerSelector3d.hxx>
#include <gp_Quaternion.hxx>

#include <GL/gl.h>

#include <cmath>
#include <exception>

namespace {

// Raised by a left press that leaves no 3D object selected, or by a drag that draws the band. The
// left release tests it, selects by area and lowers it.
bool rectangleSelectionInProgress = false; // process-wide, shared by every 3D core
bool pointSmoothing = true;                // cleared for good when the driver cannot draw 20 px points

using Logic = XOC3DCoreLogic;

/// Runs a step of setting up or drawing the view from a Qt event handler, which nothing may leave: a
/// kernel failure is logged; false then.
template <typename Step> bool inEventHandler(Step step)
{
    // Standard_Failure does not derive from std::exception, so it needs a handler of its own.
    try {
        step();
        return true;
    } catch (const Standard_Failure& e) {
        ZOK_LOG(EMessage::CRIT,
                QStringLiteral("Drawing the 3D view failed: ") + QString::fromLatin1(e.GetMessageString()));
    } catch (const std::exception& e) {
        ZOK_LOG(EMessage::CRIT, QStringLiteral("Drawing the 3D view failed: ") + QString::fromLocal8Bit(e.what()));
    }
    return false;
}

// Copies the bond's flags into a plain value, so the choice of colours and passes in Logic needs
// no bond. Note that oldVersion is the inverse of the bond's own flag.
Logic::BondLook lookOf(const CompositionBond& bond)
{
    Logic::BondLook look;
    look.selected = bond.isSelected();
    look.marked = bond.isMarked();
    look.oldVersion = !bond.isNewCompositionBondVersion();
    look.maxConnected = bond.isMaxConnected();
    return look;
}

void glColour(Logic::BondColour colour)
{
    float r = 0, g = 0, b = 0;
    Logic::rgb(colour, r, g, b);
    glColor3f(r, g, b);
}

void glVertex(const gp_Pnt& p)
{
    glVertex3d(p.X(), p.Y(), p.Z());
}

// GL_LINES takes the vertices in pairs, so each segment stands alone and an empty vector draws
// nothing. Colour and width are the caller's and must be set before the call, as OpenGL refuses a
// width change between glBegin and glEnd.
void glSegments(const QVector<Logic::Segment>& segments)
{
    glBegin(GL_LINES);
    for (const auto& s : segments) {
        glVertex(s.first);
        glVertex(s.second);
    }
    glEnd();
}

} // namespace

XOC3DCore::XOC3DCore(const Handle(AIS_InteractiveContext) & ctx, QMutex* /*mutex*/, Designer* designer)
    : QWidget(designer, Qt::MSWindowsOwnDC), XCore(designer), context(ctx), scrollTimer(this)
{
    // The designer's mutex is not kept: the core's scopes take no lock (see getContextMutex).
    setBackgroundRole(QPalette::NoRole);
    // Qt must neither buffer nor clear this widget: OpenCASCADE draws straight into its native
    // window, and a background painted by Qt would wipe the scene or make it flicker.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, move events come only while a button is held. setDesignerTracking switches
    // it on when pasted objects have to follow the free cursor.
    setAttribute(Qt::WA_MouseTracking, false);
    setAutoFillBackground(false);

    antialiasing = Settings::getInstance()->getValue(QStringLiteral("Designer3D/Enable antialising")).toBool();

    // One timer ends the optimisation after a drag, the other after wheel zoom. A QTimer repeats
    // by default, so each slot stops its own timer.
    optimisationTimer = new QTimer(this);
    connect(optimisationTimer, &QTimer::timeout, this, &XOC3DCore::slotDisableOptimalization);
    connect(&scrollTimer, &QTimer::timeout, this, &XOC3DCore::slotDisableOptimalizationScroll);

    rubberBand = new AIS_RubberBand(Quantity_Color(Quantity_NOC_WHITE), Aspect_TOL_SOLID, 1.0);
    rubberBand->SetFilling(Quantity_Color(Quantity_NOC_WHITE), 0.4);
    rubberBand->SetFilling(true);
    // Ties the band to the window instead of the scene: its coordinates are pixels counted from
    // the lower left corner, which is why drawRectangle turns y round.
    rubberBand->SetTransformPersistence(
        new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_LEFT_LOWER, Graphic3d_Vec2i(0, 0)));
    if (rubberBand->ZLayer() != Graphic3d_ZLayerId_TopOSD)
        rubberBand->SetZLayer(Graphic3d_ZLayerId_TopOSD);
}

// The order matters. The signal goes out while the members are still whole, the presentations
// leave the context while it can still be reached, then the view is removed and the window lets go
// of the widget, and only then are the handles dropped. The context was handed in from outside, so
// it does not end with this core and must not keep its band or box.
XOC3DCore::~XOC3DCore()
{
    emit signalRemoved();
    // The timer is also a child of this widget. Deleting it early is allowed, since a QObject
    // takes itself off its parent's list when it dies.
    delete optimisationTimer;
    optimisationTimer = nullptr;
    if (!context.IsNull() && !rubberBand.IsNull() && context->IsDisplayed(rubberBand))
        context->Remove(rubberBand, false);
    if (!context.IsNull() && !compositionBox.IsNull())
        context->Remove(compositionBox, false);
    pastedObjects.clear();
    compositionBox.Nullify();
    if (!view.IsNull())
        view->Remove();
    if (!window.IsNull())
        window->releaseWidget();
    rubberBand.Nullify();
    window.Nullify();
    context.Nullify();
    view.Nullify();
}

bool XOC3DCore::isRectangleSelectionInProgress()
{
    return rectangleSelectionInProgress;
}

// Builds the view once; a second call, or one without a context, changes nothing. The window has
// to be attached before the size, the zoom and the OpenGL queries further down, because
// glGetString and glGetFloatv answer only with a current OpenGL context.
void XOC3DCore::init()
{
    if (!view.IsNull() || context.IsNull())
        return;
    // This scope lies inside the one in paintEvent, and other methods nest in the same way, as
    // fit() does with fitCamera(). A real non-recursive mutex in contextMutex would deadlock
    // there.
    QMutexLocker lock(contextMutex);
    view = context->CurrentViewer()->CreateView();
    // The cast gives null when the viewer's driver makes another kind of view. The scene is then
    // still shown, but without the overlay and without the front buffer setting.
    Handle(Designer3DView) graphicView = Handle(Designer3DView)::DownCast(view->View());
    if (!graphicView.IsNull()) {
        graphicView->setOverlayCallback(&drawOverlay, this);
        graphicView->setRepaintTarget(this);
    }
    window = new OcctWindow(this, Quantity_NOC_MATRAGRAY);
    view->SetWindow(window);
    if (!window->IsMapped())
        window->Map();

    view->SetBackgroundColor(Quantity_NOC_WHITE);
    view->MustBeResized();
    view->SetLightOn();
    // The kernel's own grid is switched off; the designer has a separate one, sized further down.
    view->Viewer()->DeactivateGrid();
    view->SetZoom(130, true);

    // highlight and selection colours: the older numbering's 25 and 416 (see the table in designer3d.cpp)
    context->HighlightStyle()->SetColor(Quantity_NOC_BLUE4);
    context->SelectionStyle()->SetColor(Quantity_NOC_RED4);

    enableAntialiasing(antialiasing);
    if (parentDesigner && parentDesigner->getGrid())
        parentDesigner->getGrid()->setSize(100);
    // Comes after the zoom above, because the snapping radius, the grid and the limit for small
    // elements are all worked out from the view's scale.
    rescaleData();
    if (parentDesigner && parentDesigner->getProject())
        parentDesigner->getProject()->setView(view);
    view->SetImmediateUpdate(true);

    const QString version = QString::fromLatin1(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    bool toFront = false;
    // A setting that was never stored counts as enabled here, whereas the antialiasing setting is
    // simply read as a bool.
    const QVariant frontSetting =
        Settings::getInstance()->getValue(QStringLiteral("Designer3D/Enable front frame buffer"));
    if ((!frontSetting.isValid() || frontSetting.toBool()) && QOpenGLFramebufferObject::hasOpenGLFramebufferBlit() &&
        QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) {
        // Only the text before the first dot counts, and it must be a whole number: "4.6.0" gives
        // 4 and passes, "2.1" gives 2 and does not, and "OpenGL ES 3.2" starts with "OpenGL ES 3",
        // which fails to parse. An empty version gives a single part and so 0.
        const QStringList parts = version.split(QLatin1Char('.'));
        bool ok = false;
        const int major = parts.size() >= 2 ? parts.first().toInt(&ok) : 0;
        toFront = ok && major >= 3;
    }
    if (toFront)
        ZOK_LOG(EMessage::INFO, QStringLiteral("ImmediateModeDrawToFront enabled"));
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("OpenGL version: ") + version);
    if (!graphicView.IsNull())
        graphicView->SetImmediateModeDrawToFront(toFront);

    GLfloat range[2] = {0, 0};
    // The driver reports the smallest and the largest size it can draw for smoothed points. The
    // array starts at zero, so if the query writes nothing, range[1] stays 0 and smoothing is left
    // on.
    glGetFloatv(GL_POINT_SIZE_RANGE, range);
    if (range[1] > 0 && Logic::bondPointSize > range[1])
        pointSmoothing = false;
}

// Sets the view up on the first paint and otherwise only queues a draw; the drawing itself is done
// by drawPainted once control is back in the event loop.
void XOC3DCore::paintEvent(QPaintEvent*)
{
    {
        QMutexLocker lock(contextMutex);
        const bool setUp = inEventHandler([this] {
            if (!initialised) {
                // Raised before init() runs, so a paint that arrives during the set-up does not
                // start it again and a failed set-up is not repeated at every later paint.
                initialised = true;
                init();
            }
        });
        if (!setUp)
            return;
    }
    // The paints that come together (a tab put up: its window mapped, then laid out, and the paint a
    // released hold of draws asks for) draw the view once, after them: each draw is whole.
    if (drawQueued || view.IsNull() || !hasDrawableArea())
        return;
    // From here until drawPainted clears the flag, further paints return early. Passing this as
    // the context object makes Qt drop the queued call if the widget is destroyed first.
    drawQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { drawPainted(); }, Qt::QueuedConnection);
}

void XOC3DCore::drawPainted()
{
    // The paints asked for meanwhile and not delivered yet are this draw's too.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    // Cleared only now: the paints delivered by the call above still found it set and queued
    // nothing more. The view and the area are tested again because either may have changed since
    // the draw was queued.
    drawQueued = false;
    if (view.IsNull() || !hasDrawableArea())
        return;
    QMutexLocker lock(contextMutex);
    // A failed draw leaves the frame as it was.
    inEventHandler([this] { view->Redraw(); });
}

void XOC3DCore::resizeEvent(QResizeEvent*)
{
    // Shrunk to nothing (a collapsed splitter): the kernel fails to redraw a view without area, and nothing
    // may leave an event handler; the view keeps its last size until the widget has an area again.
    if (!hasDrawableArea())
        return;
    if (!view.IsNull()) {
        // A resize only marks the view for its new size: the draw comes once, after the resizes and
        // paints of the turn (a layout settling resizes the view several times over).
        const Standard_Boolean immediate = view->SetImmediateUpdate(Standard_False);
        // The new size goes in first, since rescaleData reads the scale and the centre from the
        // view.
        view->MustBeResized();
        rescaleData();
        // Puts back the mode found before instead of forcing it on, so a caller that had switched
        // immediate update off keeps it off.
        view->SetImmediateUpdate(immediate);
        update();
    }
}

// Draws at once and not through the queue. Before the first paint there is no view yet, and
// refresh() then does nothing.
void XOC3DCore::showEvent(QShowEvent*)
{
    refresh();
}

// Takes over the window's size and draws within the caller's turn. A draw already queued by
// paintEvent is not cancelled and still follows.
void XOC3DCore::refresh()
{
    // Nothing to draw into a widget without area (the kernel's depth fit fails on it).
    if (view.IsNull() || !hasDrawableArea())
        return;
    view->MustBeResized();
    view->Redraw();
}

void XOC3DCore::redraw()
{
    refresh();
}

// The wish is stored even when there is no view, and init() applies it later. With a view the
// sample count, 4 or 0, changes at once but shows only at the next draw, which the caller has to
// ask for.
void XOC3DCore::enableAntialiasing(bool on)
{
    antialiasing = on;
    if (view.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    view->ChangeRenderingParams().NbMsaaSamples = on ? 4 : 0;
}

// With all set, the whole scene is framed with a margin of 0.2. In both cases the near and far
// limits are then fitted to the scene, so that nothing is clipped. False tells the caller that the
// fit did not go through.
bool XOC3DCore::fitCamera(bool all)
{
    // A widget without area (a collapsed splitter, a designer not laid out yet) has nothing to fit into, and
    // the kernel's depth fit fails on it, as it does on a scene it cannot give a depth range (a camera
    // inside an enormous box). The callers are slots, event handlers and edits that have already changed
    // the project, so nothing may escape: the camera stays as it was.
    if (view.IsNull() || !hasDrawableArea())
        return false;
    QMutexLocker lock(contextMutex);
    try {
        if (all)
            view->FitAll(0.2, true);
        view->AutoZFit();
    } catch (const Standard_Failure& e) {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Fitting the 3D view failed: ") + QString::fromLatin1(e.GetMessageString()));
        return false;
    }
    return true;
}

void XOC3DCore::fitDepth()
{
    fitCamera(false);
}

// Framing the scene changes the scale, so everything derived from it is recomputed before the
// redraw. When the fit fails, neither step is taken.
void XOC3DCore::fit(bool redrawAfter)
{
    QMutexLocker lock(contextMutex);
    if (!fitCamera(true))
        return;
    rescaleData();
    if (redrawAfter)
        view->Redraw();
}

void XOC3DCore::setTriedronDisplay(bool display)
{
    if (view.IsNull()) {
        triedronDisplay = display;
        return;
    }
    QMutexLocker lock(contextMutex);
    if (display && !triedronDisplay)
        view->TriedronDisplay(Aspect_TOTP_LEFT_LOWER, Quantity_NOC_BLACK, 0.08, V3d_ZBUFFER);
    else if (!display && triedronDisplay)
        view->TriedronErase();
    triedronDisplay = display;
}

// ---- wheel zoom and the interaction optimisation

void XOC3DCore::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    const int delta = event->angleDelta().y();
    if (Logic::ignoresWheel(event->buttons() != Qt::NoButton, delta))
        return;
    // Started before the request is worked out. If the request is refused below, the scroll timer
    // is already running and will end the optimisation by itself.
    enableSceneInteractionOptimalizationScroll();
    Logic::WheelZoomRequest request;
    try {
        request = Logic::wheelZoomRequest(delta, reverseRoll, zoomDivisor, zoomStyle, event->position().x(),
                                          event->position().y());
    } catch (const BaseException& e) {
        // Nothing may leave a Qt event handler: a divisor of 0 or less (broken settings) zooms nowhere.
        ZOK_LOG(EMessage::WARN, e.getMessage());
        return;
    }
    if (!view.IsNull()) {
        QMutexLocker lock(contextMutex);
        switch (request.kind) {
        case Logic::WheelZoomRequest::ZoomAtCursor:
            // Zooming at the cursor takes two calls: the first fixes the screen point, the second
            // scales about it. The kernel wants the amount as a mouse drag, so the factor is given
            // as a drag from (0, 0) to (factor, factor).
            view->StartZoomAtPoint(request.startX, request.startY);
            view->ZoomAtPoint(0, 0, request.factor, request.factor);
            break;
        case Logic::WheelZoomRequest::ZoomAtCentre:
            view->Zoom(0, 0, request.factor, request.factor);
            break;
        case Logic::WheelZoomRequest::NoZoom:
            break;
        }
    }
    rescaleData();
}

QPoint XOC3DCore::getZoomPos()
{
    return XCore::getZoomPos();
}

// The first wheel step switches the optimisation on. Later steps find the timer running and only
// restart it, so the full scene returns one delay after the last step and not between two steps.
void XOC3DCore::enableSceneInteractionOptimalizationScroll()
{
    if (scrollTimer.isActive())
        scrollTimer.stop();
    else
        enableSceneInteractionOptimalization();
    scrollTimer.start(optimizationDelay);
}

// Makes the scene cheaper to draw while it moves. The flag that ends repeated calls early is
// raised only when small elements were really hidden, that is in selection mode 0 with a project;
// in other modes each call runs through again, which sets the same values once more.
void XOC3DCore::enableSceneInteractionOptimalization()
{
    if (smallElementsHidden)
        return;
    QMutexLocker lock(contextMutex);
    // With immediate update off, hiding many elements does not redraw the view for each one.
    if (!view.IsNull())
        view->SetImmediateUpdate(false);
    if (antialiasing && !view.IsNull())
        view->ChangeRenderingParams().NbMsaaSamples = 0;
    if (parentDesigner && parentDesigner->getSelectionMode() == 0 && parentDesigner->getProject()) {
        parentDesigner->getProject()->hideSmallElements();
        smallElementsHidden = true;
    }
    if (!view.IsNull())
        view->SetImmediateUpdate(true);
}

// Undoes the method above. Multisampling comes back only if the user has it enabled, and the
// elements are shown only if this core hid them. When the project has gone in the meantime, just
// the flag is lowered.
void XOC3DCore::disableSceneInteractionOptimalization()
{
    QMutexLocker lock(contextMutex);
    if (!view.IsNull())
        view->SetImmediateUpdate(false);
    if (antialiasing && !view.IsNull())
        view->ChangeRenderingParams().NbMsaaSamples = 4;
    if (smallElementsHidden) {
        if (parentDesigner && parentDesigner->getProject())
            parentDesigner->getProject()->showHiddenSmallElements();
        smallElementsHidden = false;
    }
    moving = false;
    if (!view.IsNull())
        view->SetImmediateUpdate(true);
}

// Stops a pending end of the optimisation, so it cannot fire in the middle of a drag. The moving
// flag then keeps the scroll timer from ending it either.
void XOC3DCore::enableSceneInteractionOptimalizationMove()
{
    if (optimisationTimer->isActive())
        optimisationTimer->stop();
    moving = true;
    enableSceneInteractionOptimalization();
}

// Starting a running QTimer begins its interval anew, so calls in quick succession put the end off
// until one delay after the last of them.
void XOC3DCore::disableSceneInteractionOptimalizationLater()
{
    optimisationTimer->start(optimizationDelay);
}

// The two slots leave the work to whichever fires last. If this timer runs out while the wheel is
// still turning, the scene stays light and only moving is cleared; the scroll timer later finds
// this one idle and moving false, and restores the scene.
void XOC3DCore::slotDisableOptimalization()
{
    if (!scrollTimer.isActive())
        disableSceneInteractionOptimalization();
    moving = false;
    optimisationTimer->stop();
}

void XOC3DCore::slotDisableOptimalizationScroll()
{
    // During a drag the other timer is stopped, so an idle timer alone does not mean that the drag
    // is over; moving tells the two apart.
    if (!optimisationTimer->isActive() && !moving)
        disableSceneInteractionOptimalization();
    scrollTimer.stop();
}

// Recomputes what depends on the zoom and has to be called after every change of scale. The
// snapping radius shrinks in scene units as the scale grows, and so stays the same on screen: a
// scale of 2 gives 130, a scale of 0.5 gives 520. The radius and the limit for small elements
// belong to the classes, not to one view, so the core that rescaled last decides for all of them.
void XOC3DCore::rescaleData()
{
    if (view.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    const float s = float(view->Scale());
    // Both divisions below need a scale above zero.
    if (s <= 0.0f)
        return;
    CompositionBond::setSnappingRadius(260.0f / s);
    if (parentDesigner && parentDesigner->getGrid()) {
        float cx = 0, cy = 0;
        center(cx, cy);
        const float m = recalculatePhysicalMMLength(parentDesigner->getGrid()->getStep());
        parentDesigner->getGrid()->updateGridAspect(s, cx, cy, m, true, true, false);
    }
    // For an initial part of 10 and a scale of 2 this gives 10 * 0.01 / 2 = 0.05; zooming in makes
    // the limit smaller, so fewer elements count as small.
    Project::smallElementsPercent = Project::initialSmallElementPart * 0.01f / s;
    if (Designer3D* d3 = designer3D()) {
        if (const CompositionPtr mutableComposition = d3->getMutableComposition())
            for (const auto& arrow : *mutableComposition->getArrows())
                if (arrow)
                    arrow->updateScale(s);
    }
}

// ---- conversions

gp_Pnt XOC3DCore::screenToScenePosition(int x, int y)
{
    if (view.IsNull())
        return gp_Pnt(0, 0, 0);
    QMutexLocker lock(contextMutex);
    Standard_Real px = 0, py = 0, pz = 0;
    // A pixel has no depth, so the answer is the point under it on the view plane. The overload
    // with planePoint is the one to use when the depth matters.
    view->Convert(x, y, px, py, pz);
    return gp_Pnt(px, py, pz);
}

// Finds the point under the pixel at the depth of planePoint, on the plane through that point
// which faces the viewer. The normal n comes from the view direction and d is -(n · p): with n =
// (0, 0, 1) and planePoint (5, 7, 3), d is -3, which is the plane z - 3 = 0. Without a view the
// origin comes back.
gp_Pnt XOC3DCore::screenToScenePosition(int x, int y, gp_Pnt planePoint)
{
    if (view.IsNull())
        return gp_Pnt(0, 0, 0);
    Standard_Real dx = 0, dy = 0, dz = 0;
    view->Proj(dx, dy, dz);
    const gp_Vec normal(dx, dy, dz);
    // gp_Dir throws on a vector without length, so the length is tested before one is built.
    if (normal.Magnitude() <= 0.0)
        return gp_Pnt(0, 0, 0);
    const gp_Dir n(normal);
    const double d = -(n.X() * planePoint.X() + n.Y() * planePoint.Y() + n.Z() * planePoint.Z());
    return screenPointToPlaneProjection(x, y, float(n.X()), float(n.Y()), float(n.Z()), float(d));
}

// Follows the line of sight through the pixel to the plane ax + by + cz + d = 0. Convert supplies
// a point on that line and Proj its direction, the same for each pixel; Logic works out where the
// line meets the plane.
gp_Pnt XOC3DCore::screenPointToPlaneProjection(int x, int y, float a, float b, float c, float d)
{
    if (view.IsNull())
        return gp_Pnt(0, 0, 0);
    QMutexLocker lock(contextMutex);
    Standard_Real px = 0, py = 0, pz = 0, dx = 0, dy = 0, dz = 0;
    view->Convert(x, y, px, py, pz);
    view->Proj(dx, dy, dz);
    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= 0.0)
        return gp_Pnt(0, 0, 0);
    return Logic::planeProjection(gp_Pnt(px, py, pz), gp_Dir(dx, dy, dz), a, b, c, d);
}

// Without a view x and y keep the values they came with, so the caller has to set them first.
void XOC3DCore::sceneToScreenPosition(gp_Pnt& p, int& x, int& y)
{
    if (view.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    view->Convert(p.X(), p.Y(), p.Z(), x, y);
}

void XOC3DCore::center(float& x, float& y)
{
    const gp_Pnt p = screenToScenePosition(width() / 2, height() / 2);
    x = float(p.X());
    y = float(p.Y());
}

void XOC3DCore::getMousePosition(float& x, float& y, float& z)
{
    const gp_Pnt p = screenToScenePosition(mousePosition.x(), mousePosition.y());
    x = float(p.X());
    y = float(p.Y());
    z = float(p.Z());
}

void XOC3DCore::getMousePosition(int& x, int& y)
{
    x = mousePosition.x();
    y = mousePosition.y();
}

// The next move measures its step from here, so a drag can be made to start at a point that no
// event of this widget reported.
void XOC3DCore::overrideMousePosition(const QPoint& position)
{
    mousePosition = position;
}

float XOC3DCore::getScale()
{
    return view.IsNull() ? 0.0f : float(view->Scale());
}

// Tells how many millimetres the length takes up on the physical screen. Convert returns whole
// pixels, so the length goes in a hundredfold and the result is divided by 100 to keep two
// decimals. With 300 mm over 1000 pixels and a length of 12.34 pixels, Convert gives 1234 and the
// result is 0.3 * 12.34 = 3.702.
float XOC3DCore::recalculatePhysicalMMLength(float length)
{
    if (view.IsNull() || window.IsNull())
        return 0.0f;
    Standard_Integer w = 0, h = 0;
    window->Size(w, h);
    if (h <= 0) // a window without height has no millimetres per pixel
        return 0.0f;
    QMutexLocker lock(contextMutex);
    return float(double(heightMM()) / double(h) * (double(view->Convert(100.0 * length)) / 100.0));
}

// A null point gives (0, 0, 1), the spot on the sphere that faces the viewer, so the caller still
// gets a unit vector.
Vec3f XOC3DCore::mapToSphere(QPoint* point)
{
    if (!point)
        return Vec3f(0, 0, 1);
    return Logic::mapToSphere(point->x(), point->y(), width(), height());
}

// ---- mouse

void XOC3DCore::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const QPoint p = event->pos();
    QMutexLocker lock(contextMutex);
    // Done for each button, because the designer's state may let the left button turn the scene as
    // well as the middle one, and Rotation() measures from the point recorded here.
    if (!view.IsNull())
        view->StartRotation(p.x(), p.y(), 0);
    Composition::updateSelectionOfAIS();
    Designer* d = parentDesigner;
    if ((event->buttons() & Qt::LeftButton) && d &&
        (d->getLeftBtnMouseState() == Designer::LBMS_SELECT_AND_MOVE ||
         d->getLeftBtnMouseState() == Designer::LBMS_ROTATE_SELECTION)) {
        // The pick has to come first: the designer's select() is given no position here, only the
        // kind of selection, which Ctrl changes.
        select(p.x(), p.y());
        d->select((event->modifiers() & Qt::ControlModifier) ? ControlSelection : SingleSelection, ButtonPressed, 0, 0,
                  0, 0);
        leftPressPosition = p;
        // A press that leaves nothing selected begins an area selection at once. If the button is
        // released without a move in between, mouseRelease still goes through its rectangle
        // branch, with both corners on the same pixel.
        if (d->getProject() && d->getProject()->selector() && !d->getProject()->selector()->hasSelectedObjects3D())
            rectangleSelectionInProgress = true;
        // A click puts pasted objects down: emptying the list only ends their following the
        // cursor, and they stay where the last move left them.
        pastedObjects.clear();
        if (!compositionBox.IsNull()) {
            context->Remove(compositionBox, true);
            compositionBox.Nullify();
        }
    } else if (event->buttons() & Qt::RightButton) {
        rightPressPosition = p;
    }
    mousePosition = p;
}

void XOC3DCore::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    mouseMove(event->pos(), event->buttons(), event->modifiers(), false);
}

// Lets code outside this widget feed in a drag by global position. The band is suppressed, so such
// a drag cannot turn into an area selection.
void XOC3DCore::dragMove(QPoint globalPosition, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    mouseMove(mapFromGlobal(globalPosition), buttons, modifiers, true);
}

// The button decides what a move means: left follows the designer's state, right pans, middle
// turns the scene or, with Ctrl, the selection, and with no button the pasted objects come along.
// With several buttons held, the first in that order wins. mousePosition is overwritten only after
// the branches, since it is the start of the step they measure.
void XOC3DCore::mouseMove(QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          bool suppressRubberBand)
{
    Designer* d = parentDesigner;
    if (view.IsNull() || !d) {
        mousePosition = position;
        return;
    }
    if (buttons & Qt::LeftButton) {
        QMutexLocker lock(contextMutex);
        const Designer::LeftBtnMouseState state = d->getLeftBtnMouseState();
        // A drag already active in the designer takes this path whatever the state is. Otherwise
        // only the select-and-move state without Ctrl leads there.
        bool dragPath = d->isActiveDragging();
        if (!dragPath) {
            if (state == Designer::LBMS_ROTATE_SELECTION) {
                rotateSelectedObjects(position);
                redraw();
            } else if (state == Designer::LBMS_PAN) {
                enableSceneInteractionOptimalizationMove();
                translateScene(position);
            } else if (state == Designer::LBMS_ROTATE_SCENE) {
                enableSceneInteractionOptimalizationMove();
                rotateScene(position);
            } else if (state == Designer::LBMS_SELECT_AND_MOVE && !(modifiers & Qt::ControlModifier)) {
                dragPath = true;
            }
        }
        if (dragPath) {
            auto selection = d->getProject() ? d->getProject()->selector() : nullptr;
            Designer3D* d3 = designer3D();
            // The first case that applies wins: selected 3D objects or an arrow are moved, then
            // selected figures, and only when there is nothing to move does the drag draw the
            // band.
            if ((selection && selection->hasSelectedObjects3D()) || (d3 && d3->getSelectedArrow())) {
                // The result is false for a step too short to matter, so a trembling pointer
                // neither shows the bond figures nor hides small elements.
                if (translateSelectedObjects(position) && d->getProject()) {
                    d->getProject()->showCompositionBondFigures();
                    enableSceneInteractionOptimalizationMove();
                }
                redraw();
            } else if (selection && selection->getSelectedFigures() && !selection->getSelectedFigures()->isEmpty()) {
                // Both pixels are converted on the view plane, so the figures move parallel to the
                // screen by the difference of the two points.
                const gp_Pnt a = screenToScenePosition(position.x(), position.y());
                const gp_Pnt b = screenToScenePosition(mousePosition.x(), mousePosition.y());
                d->translateSelectedFigures(Vec3f(float(a.X() - b.X()), float(a.Y() - b.Y()), float(a.Z() - b.Z())));
                redraw();
            } else if (!suppressRubberBand && position != mousePosition) {
                rectangleSelectionInProgress = true;
                drawRectangle(leftPressPosition, position, true);
            } else {
                // Reached when the band is suppressed or the pointer has not left its last
                // position. The area selection is given up, so the release will not select by
                // rectangle.
                if (d->isRectangleSelectionEnable())
                    removeRubberBand();
                rectangleSelectionInProgress = false;
            }
        }
    } else if (buttons & Qt::RightButton) {
        enableSceneInteractionOptimalizationMove();
        translateScene(position);
    } else if (buttons & Qt::MiddleButton) {
        if (modifiers & Qt::ControlModifier) {
            rotateSelectedObjects(position);
            redraw();
        } else {
            enableSceneInteractionOptimalizationMove();
            rotateScene(position);
        }
    } else if (buttons == Qt::NoButton && !pastedObjects.isEmpty()) {
        // The point is taken on the plane through pastedReference, so the objects keep their depth
        // as seen by the viewer. The reference then moves along, and the next event applies only
        // the new part of the way.
        const gp_Pnt p = screenToScenePosition(position.x(), position.y(), pastedReference);
        const gp_Vec step(pastedReference, p);
        pastedReference = p;
        if (Designer3D* d3 = designer3D()) {
            const CompositionPtr mutableComposition = d3->getMutableComposition();
            // Moved here directly, and only if it is among the pasted objects; the call after the
            // loop moves what is selected.
            for (const auto& object : pastedObjects)
                if (mutableComposition && object == mutableComposition) {
                    mutableComposition->translate(step, true);
                    break;
                }
        }
        if (translateSelectedObjects(step) && d->getProject()) {
            d->getProject()->showCompositionBondFigures();
            enableSceneInteractionOptimalizationMove();
        }
        redraw();
    }
    mousePosition = position;
    // MoveTo finds and highlights what lies under the cursor, which costs a pick at every move, so
    // it runs only while the designer asks for it. A kernel failure costs just the highlight:
    // mousePosition has already been updated.
    if (d->isMouseOnFigure()) {
        try {
            context->MoveTo(position.x(), position.y(), view, true);
        } catch (const Standard_Failure& e) {
            const QString message = QString::fromLatin1(e.GetMessageString());
            ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: OpenCASCADE exception while hilighting shape: ") +
                                        message + QStringLiteral("OpenCASCADE exception while hilighting shape: ") +
                                        message);
        }
    }
}

void XOC3DCore::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    mouseRelease(event->pos(), event->button());
}

void XOC3DCore::mouseRelease(QPoint position, Qt::MouseButton button)
{
    Designer* d = parentDesigner;
    if (!d)
        return;
    QMutexLocker lock(contextMutex);
    if (button == Qt::LeftButton) {
        if (rectangleSelectionInProgress) {
            // A band may be drawn in any direction, so the corners are sorted for the pick: a
            // press at (300, 80) and a release at (120, 200) give 120, 80, 300, 200. The designer
            // gets them unsorted and can still tell which way the band was drawn.
            select(std::min(leftPressPosition.x(), position.x()), std::min(leftPressPosition.y(), position.y()),
                   std::max(leftPressPosition.x(), position.x()), std::max(leftPressPosition.y(), position.y()));
            d->select(RectangleSelection, ButtonReleased, leftPressPosition.x(), leftPressPosition.y(), position.x(),
                      position.y());
            if (d->isRectangleSelectionEnable())
                removeRubberBand();
            rectangleSelectionInProgress = false;
        }
        auto selection = d->getProject() ? d->getProject()->selector() : nullptr;
        // The selection may have been dragged: the bond figures that mouseMove showed are hidden
        // again, and the full scene returns after the delay.
        if (selection && selection->hasSelectedObjects3D()) {
            d->getProject()->hideCompositionBondFigures();
            optimisationTimer->start(optimizationDelay);
        }
        Composition::updateSelectionOfAIS();
        redraw();
    } else if (button == Qt::MiddleButton) {
        optimisationTimer->start(optimizationDelay);
    } else if (button == Qt::RightButton) {
        optimisationTimer->start(optimizationDelay);
        // The right button both pans and selects. Released close to where it was pressed it counts
        // as a click and selects; farther away it was a pan, and the selection is left alone.
        const int t = d->getRightMBMoveTolerance();
        if (std::abs(position.x() - rightPressPosition.x()) <= t &&
            std::abs(position.y() - rightPressPosition.y()) < t) {
            select(position.x(), position.y());
            d->select(SingleSelection, ButtonReleased, 0, 0, 0, 0);
        }
        redraw();
    }
}

void XOC3DCore::mouseDoubleClickEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && parentDesigner && parentDesigner->getProject() &&
        parentDesigner->getProject()->selector()) {
        // The presses before the double click have already selected something, so the selection
        // starts from empty. The point is then handed on as a rectangle whose two corners
        // coincide.
        parentDesigner->getProject()->selector()->unselectAllObjects3D();
        processSelection(event->pos().x(), event->pos().y(), event->pos().x(), event->pos().y(), SingleSelection, true);
    }
    QWidget::mouseDoubleClickEvent(event);
}

// Only fills the context's selector with what lies under the pixel; the selection changes when the
// caller goes on to the designer. Failures are logged and kept here, since the calls come from
// mouse handlers, and the caller carries on.
void XOC3DCore::select(int x, int y)
{
    if (view.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    try {
        context->MainSelector()->Pick(x, y, view);
    } catch (const Standard_Failure& e) {
        const QString message = QString::fromLatin1(e.GetMessageString());
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + message +
                                    QStringLiteral("Opencascade exception while selecting: ") + message);
    } catch (...) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: Unknown exception while selectingUnknown exception while "
                                               "selecting"));
    }
}

// Takes the smaller coordinates first, as mouseRelease passes them.
void XOC3DCore::select(int xa, int ya, int xb, int yb)
{
    if (view.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    try {
        // A band picks what it touches (7.6 otherwise takes only what lies wholly inside); the designer
        // narrows a window selection to compositions inside the band itself.
        context->MainSelector()->AllowOverlapDetection(true);
        context->MainSelector()->Pick(xa, ya, xb, yb, view);
    } catch (const Standard_Failure& e) {
        const QString message = QString::fromLatin1(e.GetMessageString());
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + message +
                                    QStringLiteral("Opencascade exception while selecting: ") + message);
    } catch (...) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: Unknown exception while selectingUnknown exception while "
                                               "selecting"));
    }
}

void XOC3DCore::rotateScene(QPoint position)
{
    if (!sceneRotationEnabled || view.IsNull())
        return;
    // The position goes in whole and not as a step, because the kernel turns the camera by the way
    // from the point given to StartRotation at the press. Turning changes what is near and far, so
    // the depth range is fitted again.
    view->Rotation(position.x(), position.y());
    view->AutoZFit();
}

void XOC3DCore::translateScene(QPoint position)
{
    if (!sceneTranslationEnabled || view.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    // Pan counts y upwards and Qt downwards, hence the swapped difference: a move from (100, 100)
    // to (110, 130) pans by 10 and -30. The last argument makes each call start from the camera as
    // it is now, so single steps add up.
    view->Pan(position.x() - mousePosition.x(), mousePosition.y() - position.y(), 1.0, true);
}

// Works like a trackball. The old and the new pointer position become vectors a and b on a sphere;
// their cross product is the axis part of the quaternion and their dot product the scalar part.
// For unit vectors that is a turn of twice the angle between them: a = (0, 0, 1) and b = (1, 0, 0)
// give (0, 1, 0) and w = 0, half a turn about y.
void XOC3DCore::rotateSelectedObjects(QPoint position)
{
    QPoint previous = mousePosition;
    const Vec3f a = mapToSphere(&previous);
    const Vec3f b = mapToSphere(&position);
    const double cx = double(a.y()) * b.z() - double(a.z()) * b.y();
    const double cy = double(a.z()) * b.x() - double(a.x()) * b.z();
    const double cz = double(a.x()) * b.y() - double(a.y()) * b.x();
    // Parallel vectors, as from a pointer that has not moved, give no axis to turn about.
    if (std::sqrt(cx * cx + cy * cy + cz * cz) == 0.0 || !parentDesigner)
        return;
    const double w = double(a.x()) * b.x() + double(a.y()) * b.y() + double(a.z()) * b.z();
    parentDesigner->rotateSelectedCompositions(gp_Quaternion(cx, cy, cz, w));
}

bool XOC3DCore::translateSelectedObjects(QPoint position)
{
    const gp_Pnt a = screenToScenePosition(position.x(), position.y());
    const gp_Pnt b = screenToScenePosition(mousePosition.x(), mousePosition.y());
    return translateSelectedObjects(gp_Vec(b, a));
}

// Moves the selection first and then fits the depth range, so objects brought nearer or farther
// are not clipped. The result only reports whether the step was longer than 1e-5; shorter steps
// are applied all the same.
bool XOC3DCore::translateSelectedObjects(const gp_Vec& vector)
{
    if (parentDesigner)
        parentDesigner->translateSelectedCompositions(vector);
    if (!view.IsNull())
        view->AutoZFit();
    return vector.Magnitude() > 1e-5;
}

void XOC3DCore::drawRectangle(QPoint from, QPoint to, bool show)
{
    if (!parentDesigner || !parentDesigner->isRectangleSelectionEnable() || view.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    if (show) {
        // The direction of the drag shows in the band: drawn from right to left it is filled, from
        // left to right it is only an outline.
        rubberBandFilled = from.x() > to.x();
        rubberBand->SetFilling(rubberBandFilled);
        const int h = height();
        // The band counts y from the bottom edge, so in a widget 600 pixels high a pointer y of 80
        // becomes 520.
        rubberBand->SetRectangle(from.x(), h - from.y(), to.x(), h - to.y());
        // The false leaves the viewer alone; RedrawImmediate below then renews only the immediate
        // layers and not the whole scene, so the band keeps up with the pointer.
        if (context->IsDisplayed(rubberBand))
            context->Redisplay(rubberBand, false);
        else
            context->Display(rubberBand, false);
    } else {
        context->Remove(rubberBand, false);
    }
    context->CurrentViewer()->RedrawImmediate();
}

void XOC3DCore::removeRubberBand()
{
    if (context.IsNull())
        return;
    context->Remove(rubberBand, false);
    context->CurrentViewer()->RedrawImmediate();
}

bool XOC3DCore::isRubberBandShown() const
{
    return !context.IsNull() && context->IsDisplayed(rubberBand);
}

// Keeps the value of the last band drawn, even after that band has been removed.
bool XOC3DCore::isRubberBandFilled() const
{
    return rubberBandFilled;
}

// ---- pasted objects and the composition box

void XOC3DCore::setPastedObjects(QList<std::shared_ptr<Object3D>> objects, gp_Pnt point)
{
    // The objects follow the cursor with no button held, and such moves arrive only with tracking
    // on.
    setDesignerTracking(true);
    pastedObjects = objects;
    // The cursor holds the objects by their common centre of gravity. Below, that centre is
    // brought under the cursor at the depth of point, and mouseMove goes on from the same
    // reference.
    pastedReference = Object3D::calculateCenterOfGravity(pastedObjects);
    // A view without area has no scene point under the cursor (the kernel gives NaN): the objects stay
    // where they are until the cursor moves over the view.
    if (!hasDrawableArea())
        return;
    const gp_Pnt p = screenToScenePosition(mousePosition.x(), mousePosition.y(), point);
    const gp_Vec step(pastedReference, p);
    pastedReference = p;
    for (const auto& object : pastedObjects)
        if (object)
            object->translate(step, true);
    QMutexLocker lock(contextMutex);
    redraw();
}

// Lets go of the objects without moving or removing them.
void XOC3DCore::clearPastedObjects()
{
    pastedObjects.clear();
    setDesignerTracking(false);
}

bool XOC3DCore::hasDrawableArea() const
{
    // The kernel's camera asserts on a view of one pixel or less in either direction.
    return width() >= 2 && height() >= 2;
}

// Gives null for another kind of designer and for none at all, so the result has to be tested.
Designer3D* XOC3DCore::designer3D() const
{
    return qobject_cast<Designer3D*>(parentDesigner);
}

void XOC3DCore::setDesignerTracking(bool on)
{
    // The 3D designer keeps tracking on while its selection mode asks for it; another designer (a test's
    // stand-in) gets the core's own widget switched.
    if (Designer3D* d3 = designer3D())
        d3->setXCoreMouseTracking(on);
    else
        setMouseTracking(on);
}

// Shows one box at a time: the old one goes first, even when the new composition is null or has no
// volume, so passing null simply hides the box.
void XOC3DCore::showComposition(std::shared_ptr<Composition> composition)
{
    clearShowedComposition();
    if (!composition || context.IsNull())
        return;
    const Bnd_Box box = std::static_pointer_cast<Object3D>(composition)->getBoundingBox(false, true);
    // Get throws on a void box, which has no corners.
    if (box.IsVoid())
        return;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    if (x1 - x0 <= 0.0 || y1 - y0 <= 0.0 || z1 - z0 <= 0.0)
        return; // the kernel cannot build a flat box
    QMutexLocker lock(contextMutex);
    compositionBox = new AIS_Shape(BRepPrimAPI_MakeBox(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)).Shape());
    compositionBox->SetZLayer(Graphic3d_ZLayerId_TopOSD);
    compositionBox->SetColor(Quantity_Color(Quantity_NOC_BLUE4));
    compositionBox->SetTransparency(0.5);
    // Selection mode -1 keeps the box out of picking, so it cannot be hit in place of the
    // composition inside it. The false leaves the drawing to the next redraw.
    context->Display(compositionBox, AIS_Shaded, -1, false);
}

// Unlike the display, the removal updates the viewer at once, so the box does not linger until
// another redraw.
void XOC3DCore::clearShowedComposition()
{
    if (compositionBox.IsNull() || context.IsNull())
        return;
    context->Remove(compositionBox, true);
    compositionBox.Nullify();
}

// ---- overlay

void drawOverlay(XOC3DCore* core)
{
    if (!core)
        return;
    Designer3D* d3 = qobject_cast<Designer3D*>(core->getParentDesigner());
    const CompositionPtr areas = d3 ? d3->getMutableAreasComposition() : CompositionPtr();
    // The kernel relies on the OpenGL state it has set, so each change made here is undone by the
    // glPopAttrib at the end. No return may stand between the two calls.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Without the depth test the figures show through the objects in front of them, and among
    // themselves the one drawn later lies on top.
    glDisable(GL_DEPTH_TEST);
    // The two kinds of overlay exclude each other: while the designer offers a composition for
    // mutable areas, no bond figures are drawn.
    if (areas) {
        glPointSize(20.0f);
        glDisable(GL_LIGHTING);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LINE_SMOOTH);
        glEnable(GL_BLEND);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        glLineWidth(6.5f);
        core->drawMutableAreas(areas);
    } else {
        // Smoothed points are round. Where the driver cannot smooth points of the needed size,
        // plain square ones are drawn.
        if (pointSmoothing)
            glEnable(GL_POINT_SMOOTH);
        else
            glDisable(GL_POINT_SMOOTH);
        glDisable(GL_LIGHTING);
        glEnable(GL_COLOR_MATERIAL);
        core->drawCompositionBondFigures();
    }
    glPopAttrib();
}

void XOC3DCore::drawMutableAreas(std::shared_ptr<Composition> composition)
{
    if (!composition)
        return;
    const gp_Trsf placement = composition->getPlacement().getTransformation();
    const Bnd_Box box = std::static_pointer_cast<Object3D>(composition)->getBoundingBox(false, false);
    gp_Pnt centre(0, 0, 0);
    // A void box has no corners to read, so the centre then stays at the origin. Otherwise it is
    // the middle on each axis: from 2 to 10 gives 6.
    if (!box.IsVoid()) {
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        centre = gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
    }
    const QList<float>* lists[3] = {composition->getMutableXAreas(), composition->getMutableYAreas(),
                                    composition->getMutableZAreas()};
    // Only the channel that matches the axis gets 1, so the areas of x are red, those of y green
    // and those of z blue, each with an alpha of 0.5.
    for (int axis = 0; axis < 3; ++axis) {
        glColor4f(axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f, 0.5f);
        glSegments(Logic::mutableAreaSegments(*lists[axis], axis, centre, placement));
    }
}

// Takes the bonds from one of two sources. While bonds are being chosen it is the designer's list,
// with the version filter on; otherwise it is the project's two snapping lists with the filter
// off, and only while the project has its bond figures visible.
void XOC3DCore::drawCompositionBondFigures()
{
    Designer* d = parentDesigner;
    if (!d)
        return;
    if (d->getCompositionInChoosingBondsMode() || d->getSelectionMode() == 21) {
        QList<std::shared_ptr<CompositionBond>>* list = d->getBondsToDisplay();
        if (!list)
            return;
        // Each method picks out the figures of its own kind from the same list. As the depth test
        // is off, planes end up over arcs, arcs over lines and lines over points.
        drawBondPoints(list, true);
        drawBondLines(list, true);
        drawBondArcs(list);
        drawBondPlanes(list, true);
    } else if (d->getProject() && d->getProject()->areCompositionBondFiguresVisible()) {
        for (QList<std::shared_ptr<CompositionBond>>* list :
             {&d->getProject()->getSnappedList(), &d->getProject()->getSnappToList()}) {
            if (list->isEmpty())
                continue;
            drawBondPoints(list, false);
            drawBondLines(list, false);
            drawBondArcs(list);
            drawBondPlanes(list, false);
        }
    }
}

// Each point is drawn twice, a black one first and an inner one in the bond's colour over it,
// which leaves a dark rim. Points that Logic puts in the second pass wait until the others are
// done, so neighbours cannot cover them.
void XOC3DCore::drawBondPoints(QList<std::shared_ptr<CompositionBond>>* list, bool versionFilter)
{
    QList<std::pair<Logic::BondLook, gp_Pnt>> secondPass;
    for (const auto& bond : *list) {
        if (!bond)
            continue;
        const Logic::BondLook look = lookOf(*bond);
        auto point = std::dynamic_pointer_cast<Point3>(bond->getFigure());
        if (!point || !Logic::drawsBond(look, versionFilter, displayOneBondVersion, useOldVersionBonds))
            continue;
        if (Logic::pointInSecondPass(look)) {
            // The look and the position are kept together, so the second pass need not go back to
            // the bond or cast its figure again.
            secondPass.append({look, point->getPoint()});
            continue;
        }
        for (int inner = 0; inner < 2; ++inner) {
            glPointSize(inner ? Logic::innerPointSize : Logic::bondPointSize);
            glColour(inner ? Logic::pointInnerColour(look, versionFilter) : Logic::Black);
            glBegin(GL_POINTS);
            glVertex(point->getPoint());
            glEnd();
        }
    }
    for (const auto& entry : secondPass) {
        for (int inner = 0; inner < 2; ++inner) {
            glPointSize(inner ? Logic::innerPointSize : Logic::bondPointSize);
            glColour(inner ? Logic::pointInnerColour(entry.first, versionFilter) : Logic::Black);
            glBegin(GL_POINTS);
            glVertex(entry.second);
            glEnd();
        }
    }
}

// Finishes each line, black stroke and coloured core, before the next one starts. Where two lines
// cross, the later one therefore lies over the earlier one with its black edge.
void XOC3DCore::drawBondLines(QList<std::shared_ptr<CompositionBond>>* list, bool versionFilter)
{
    for (const auto& bond : *list) {
        if (!bond)
            continue;
        const Logic::BondLook look = lookOf(*bond);
        auto segment = std::dynamic_pointer_cast<Segment>(bond->getFigure());
        if (!segment || !Logic::drawsBond(look, versionFilter, displayOneBondVersion, useOldVersionBonds))
            continue;
        const QVector<Logic::Segment> line{{segment->getPoints()[0], segment->getPoints()[1]}};
        glLineWidth(Logic::bondLineWidth);
        glColour(Logic::Black);
        glSegments(line);
        glLineWidth(Logic::innerLineWidth);
        glColour(Logic::lineInnerColour(look, versionFilter));
        glSegments(line);
    }
}

// Draws the outer strokes of all arcs first and the inner ones after them, so where arcs touch, no
// outer stroke covers the coloured core of a neighbour. There is no version filter here: the look
// alone decides whether an arc is drawn.
void XOC3DCore::drawBondArcs(QList<std::shared_ptr<CompositionBond>>* list)
{
    QList<std::pair<Logic::BondLook, QVector<Logic::Segment>>> arcs;
    glLineWidth(Logic::bondLineWidth);
    for (const auto& bond : *list) {
        if (!bond)
            continue;
        const Logic::BondLook look = lookOf(*bond);
        auto arc = std::dynamic_pointer_cast<CircleArc>(bond->getFigure());
        if (!arc || !Logic::drawsArcBond(look))
            continue;
        const auto segments =
            Logic::arcSegments(arc->getCenter(), arc->getAngle(), arc->getNormal(), arc->getPointNo(0));
        glColour(Logic::arcOuterColour(look));
        glSegments(segments);
        // Kept for the second pass, so the arc is split into segments only once.
        arcs.append({look, segments});
    }
    glLineWidth(Logic::innerLineWidth);
    for (const auto& entry : arcs) {
        glColour(Logic::arcInnerColour(entry.first));
        glSegments(entry.second);
    }
}

// Outlines flat figures by their straight edges. They are told apart by the figure's type and not
// by a cast as in the other methods.
void XOC3DCore::drawBondPlanes(QList<std::shared_ptr<CompositionBond>>* list, bool versionFilter)
{
    for (const auto& bond : *list) {
        if (!bond)
            continue;
        const Logic::BondLook look = lookOf(*bond);
        const std::shared_ptr<Figure> figure = bond->getFigure();
        if (!figure || figure->getType() != Figure::SHAPE ||
            !Logic::drawsBond(look, versionFilter, displayOneBondVersion, useOldVersionBonds))
            continue;
        // Starts as the identity, so a figure without a presentation is outlined where its
        // topology lies. With one, its local transformation is added, and the outline follows the
        // shape to where it is displayed.
        gp_Trsf local;
        if (!figure->shape().IsNull())
            local = figure->shape()->LocalTransformation();
        const auto edges = Logic::straightEdges(figure->topoShape(), local);
        glLineWidth(Logic::bondLineWidth);
        glColour(Logic::planeOuterColour(look));
        glSegments(edges);
        glLineWidth(Logic::innerLineWidth);
        glColour(Logic::planeInnerColour(look, versionFilter));
        glSegments(edges);
    }
}
