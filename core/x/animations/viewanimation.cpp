/*
 * Moves a 3D camera frame by frame, either towards a box to fit or towards a new direction and up
 * vector, and fits a sheet view in one go. An animate call takes over the core, its view and its
 * context mutex, works out a constant step per frame and connects the timer to the matching slot.
 * Each timeout applies one step under the mutex and counts currentFrame up to its limit. The 3D
 * paths finish in animationEnd, which stops the timer, switches the core back from its interaction
 * mode and schedules deletion. An object serves one animation, since ended is never reset.
 */
#include "viewanimation.h"

#include "core/model/geometry/geometry.h"
#include "core/x/xcore/xoc3dcore.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "system/logger/emessage.h"

#include <QMutexLocker>
#include <QTimer>

#include <Bnd_Box.hxx>
#include <Graphic3d_CView.hxx>

#include <algorithm>
#include <cmath>

namespace {

// A missing view yields a void box. Callers have to test IsVoid before reading corners, because
// Bnd_Box::Get raises an exception on a void box.
Bnd_Box displayedBox(const Handle(V3d_View) & view)
{
    if (view.IsNull() || view->View().IsNull())
        return Bnd_Box();
    return view->View()->MinMaxValues(false);
}

gp_Vec scaledStep(const gp_Vec& difference, int frames, float& length)
{
    // A difference of (30, 0, 40) over 10 frames has magnitude 50, so length becomes 5 and the
    // step (3, 0, 4). Below the threshold the step is zero, which also avoids normalizing a zero
    // vector, where gp_Vec raises an exception.
    length = float(difference.Magnitude() / double(frames));
    if (length > 1e-5f)
        return difference.Normalized() * double(length);
    return gp_Vec(0, 0, 0);
}

} // namespace

ViewAnimation::ViewAnimation(int frameCount, int fps, bool on) : Animation(frameCount, fps, on)
{
    frameTimer = new QTimer(this);
}

ViewAnimation::~ViewAnimation()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Deleting ViewAnimation"));
    view.Nullify();
}

void ViewAnimation::takeCore(XOC3DCore* core)
{
    core3D = core;
    view = core ? core->getView() : Handle(V3d_View)();
    // A null core leaves a null mutex, which QMutexLocker accepts and then locks nothing.
    contextMutex = core ? core->getContextMutex() : nullptr;
    // Fits and turns both end when the core goes away: the core's pointer and view must not outlive it.
    if (core)
        connect(core, &XOC3DCore::signalRemoved, this, [this] {
            // Cleared before animationEnd runs, so that it skips its calls into the core that is
            // being removed.
            core3D = nullptr;
            view.Nullify();
            animationEnd();
        });
}

void ViewAnimation::calculateEndView(gp_Pnt* min, gp_Pnt* max)
{
    if (min && max) {
        endMin = *min;
        endMax = *max;
        return;
    }
    Bnd_Box box = displayedBox(view);
    // With nothing displayed the end equals the start. Both steps then come out as zero and
    // animateFit ends without starting the timer.
    if (box.IsVoid()) {
        endMin = startMin;
        endMax = startMax;
        return;
    }
    // A margin of 5 around the scene, but never more than a tenth of its size: a part of a tenth of a
    // millimetre would otherwise end up as a dot in the middle of an empty view.
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const double size = std::max({x1 - x0, y1 - y0, z1 - z0});
    // A scene 20 across gets a gap of 2, one 200 across gets the cap of 5. The second Get returns
    // the corners with this gap added.
    box.SetGap(size > 0.0 ? std::min(5.0, 0.1 * size) : 5.0);
    box.Get(x0, y0, z0, x1, y1, z1);
    endMin = gp_Pnt(x0, y0, z0);
    endMax = gp_Pnt(x1, y1, z1);
}

void ViewAnimation::animateFit(XOC3DCore* core, gp_Pnt* min, gp_Pnt* max)
{
    takeCore(core);
    QMutexLocker lock(contextMutex);
    if (!core || view.IsNull() || view->IsEmpty()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("3D view is empty"));
        animationEnd();
        return;
    }
    if (!enabled || !core->hasDrawableArea()) {
        core->fit(true); // nothing without area
        animationEnd();
        return;
    }
    double ax, ay, az, bx, by, bz;
    view->Convert(0, 0, ax, ay, az);
    view->Convert(core->width(), core->height(), bx, by, bz);
    // The converted window corners can come out in either order on each axis, depending on where
    // the camera looks, so they are sorted into a minimum and a maximum corner.
    startMin = gp_Pnt(std::min(ax, bx), std::min(ay, by), std::min(az, bz));
    startMax = gp_Pnt(std::max(ax, bx), std::max(ay, by), std::max(az, bz));
    calculateEndView(min, max);
    float minLength = 0, maxLength = 0;
    minStep = scaledStep(gp_Vec(startMin, endMin), frames, minLength);
    maxStep = scaledStep(gp_Vec(startMax, endMax), frames, maxLength);
    currentFrame = 1;
    // Neither corner has a noticeable way to go, so there is nothing to animate.
    if (minLength < 1e-5f && maxLength < 1e-5f) {
        animationEnd();
        return;
    }
    running = true;
    // Stays on for the length of the animation; animationEnd switches it off again.
    core->enableSceneInteractionOptimalization();
    connect(frameTimer, &QTimer::timeout, this, &ViewAnimation::animateViewFit3D);
    frameTimer->start(interval);
}

void ViewAnimation::animateViewFit3D()
{
    if (!running || view.IsNull())
        return;
    {
        // The inner block releases the mutex before the frame count is checked and animationEnd
        // may run.
        QMutexLocker lock(contextMutex);
        startMin.Translate(minStep);
        startMax.Translate(maxStep);
        double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
        // Which corners of the box lie outermost on screen depends on the camera, so all eight are
        // projected. The bits of i choose them: i = 5 takes the maximum x, the minimum y and the
        // maximum z.
        for (int i = 0; i < 8; ++i) {
            const double x = (i & 1) ? startMax.X() : startMin.X();
            const double y = (i & 2) ? startMax.Y() : startMin.Y();
            const double z = (i & 4) ? startMax.Z() : startMin.Z();
            double px = 0, py = 0;
            view->Project(x, y, z, px, py);
            lo[0] = std::min(lo[0], px);
            lo[1] = std::min(lo[1], py);
            hi[0] = std::max(hi[0], px);
            hi[1] = std::max(hi[1], py);
        }
        // A rectangle without width or height cannot be fitted. Such a frame leaves the camera
        // alone but still counts.
        if (hi[0] > lo[0] && hi[1] > lo[1])
            view->FitAll(lo[0], lo[1], hi[0], hi[1]);
    }
    ++currentFrame;
    if (currentFrame > frames) {
        running = false;
        ZOK_LOG(EMessage::INFO, QStringLiteral("Animation stopped!!"));
        animationEnd();
    }
}

void ViewAnimation::animateFit(XQTSheetCore* core)
{
    sheetCore = core;
    if (core)
        core->fit(true);
    animationEnd();
}

void ViewAnimation::animateViewFitSheet()
{
    if (!running)
        return;
    if (!sheetCore) {
        animationEnd();
        return;
    }
    startMin.Translate(minStep);
    startMax.Translate(maxStep);
    sheetCore->fit(QRectF(QPointF(startMin.X(), startMin.Y()), QPointF(startMax.X(), startMax.Y())).normalized());
    ++currentFrame;
    if (currentFrame > frames) {
        running = false;
        ZOK_LOG(EMessage::INFO, QStringLiteral("Animation stopped!!"));
        animationEnd();
    }
}

void ViewAnimation::recentre()
{
    // Pixels of a view without area give the kernel a centre at infinity, which breaks every later redraw.
    if (!core3D || view.IsNull() || !core3D->hasDrawableArea())
        return;
    // Puts the scene centre back on the pixel it had before the turn. In a window 800 wide, with
    // the centre recorded at 300 and now at 330, pixel 430 becomes the new middle, which moves the
    // picture by 30 and the centre back to 300.
    int x = 0, y = 0;
    gp_Pnt centre = sceneCentre;
    core3D->sceneToScreenPosition(centre, x, y);
    view->SetCenter(core3D->width() / 2 + x - centreScreenX, core3D->height() / 2 + y - centreScreenY);
}

void ViewAnimation::animateProjection(XOC3DCore* core, gp_Vec direction, gp_Vec up)
{
    targetProj = direction;
    targetUp = up;
    takeCore(core);
    QMutexLocker lock(contextMutex);
    // A vector of zero length gives no direction, and the angle calculations below would raise an
    // exception on it.
    if (!core || view.IsNull() || direction.Magnitude() <= 0.0 || up.Magnitude() <= 0.0) {
        animationEnd();
        return;
    }
    const Bnd_Box box = displayedBox(view);
    sceneCentre = gp_Pnt(0, 0, 0);
    if (!box.IsVoid()) {
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        sceneCentre = gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
    }
    core->sceneToScreenPosition(sceneCentre, centreScreenX, centreScreenY);

    if (!enabled) {
        // With immediate update off, direction, up vector and centre reach the screen together
        // instead of as three separate pictures.
        view->SetImmediateUpdate(false);
        view->SetProj(targetProj.X(), targetProj.Y(), targetProj.Z());
        view->SetUp(targetUp.X(), targetUp.Y(), targetUp.Z());
        recentre();
        view->SetImmediateUpdate(true);
        animationEnd();
        return;
    }
    currentFrame = 1;
    firstPhase = true;
    double dx, dy, dz, ux, uy, uz;
    view->Proj(dx, dy, dz);
    view->Up(ux, uy, uz);
    const gp_Vec d(dx, dy, dz);
    const double a = d.Angle(targetProj);
    // For parallel or opposite directions the cross product vanishes and gives no axis. A
    // perpendicular of the current direction serves instead, which makes a half turn possible.
    if (a <= 1e-5 || M_PI - a <= 1e-5)
        rotationAxis = Geometry::getPerpendicularVector(d);
    else
        rotationAxis = d.Crossed(targetProj);
    // Follows the current up vector through the first turn. What then still separates it from the
    // target up vector is the roll, made about the target direction in the second phase.
    gp_Vec u(ux, uy, uz);
    if (rotationAxis.Magnitude() > 0.0)
        u.Rotate(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(rotationAxis)), a);
    // The roll is signed, with the target direction as reference. Exactly parallel up vectors have
    // no turning sense and bypass AngleWithRef; if they point opposite ways, the roll is half a
    // turn.
    double r = 0.0;
    if (u.Magnitude() > 0.0 && !u.IsParallel(targetUp, 0.0) && !u.IsParallel(targetProj, 1e-9))
        r = u.AngleWithRef(targetUp, targetProj);
    else if (u.Magnitude() > 0.0 && u.IsOpposite(targetUp, 1e-9))
        r = M_PI;
    const float t = float(std::fabs(a) + std::fabs(r));
    rotationSteps = 0;
    rotationStep = 0.0f;
    if (std::fabs(a) >= 1e-5) {
        // Frames are shared out by angle. With 30 frames, a turn of 90 degrees and a roll of 30,
        // the turn gets 22.5 rounded up to 23 steps and the roll 7.5 rounded up to 8. Rounding up
        // also keeps the divisor below at 1 or more.
        rotationSteps = int(std::ceil(frames * std::fabs(a) / t));
        rotationStep = float(a / rotationSteps);
    }
    rollSteps = 0;
    rollStep = 0.0f;
    if (std::fabs(r) >= 1e-5) {
        rollSteps = int(std::ceil(frames * std::fabs(r) / t));
        rollStep = float(r / rollSteps);
    }
    secondAxis = targetProj;
    connect(frameTimer, &QTimer::timeout, this, &ViewAnimation::animateView);
    running = true;
    core->enableSceneInteractionOptimalization();
    frameTimer->start(interval);
}

void ViewAnimation::animateView()
{
    if (!running || view.IsNull())
        return;
    {
        QMutexLocker lock(contextMutex);
        view->SetImmediateUpdate(false);
        if (rotationAxis.Magnitude() > 0.0 && rotationStep != 0.0f) {
            // The axis runs through the origin, not through the scene, so the turn can shift the
            // scene on screen until recentre pulls it back. Each step adds to the orientation
            // reached so far.
            view->SetAxis(0, 0, 0, rotationAxis.X(), rotationAxis.Y(), rotationAxis.Z());
            view->Rotate(rotationStep, true);
        }
        recentre();
        view->SetImmediateUpdate(true);
        view->Redraw();
    }
    ++currentFrame;
    if (firstPhase) {
        // The roll reuses the same two fields, so the phase change just swaps axis and step and
        // restarts the count. A pure roll has rotationSteps 0 and passes through here after one
        // timeout without movement.
        if (currentFrame > rotationSteps) {
            rotationAxis = secondAxis;
            rotationStep = rollStep;
            firstPhase = false;
            currentFrame = 1;
            if (rollSteps == 0) {
                running = false;
                animationEnd();
            }
        }
    } else if (currentFrame > rollSteps) {
        running = false;
        animationEnd();
    }
}

void ViewAnimation::animationEnd()
{
    // The last frame, an early exit and the removal of the core can each lead here; the first one
    // to arrive does the work.
    if (ended)
        return;
    ended = true;
    running = false;
    frameTimer->stop();
    if (core3D) {
        core3D->disableSceneInteractionOptimalization();
        core3D->rescaleData();
    }
    view.Nullify();
    // Deferred, because this can run inside the object's own timer slot, which still has to
    // return.
    deleteLater();
}
