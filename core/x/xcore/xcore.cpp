/*
 * Supplies the fallback behaviour of a view core, so that a concrete view overrides only what it
 * supports. Some fallbacks log and others do nothing silently, but none of them touches its output
 * references. Zooming is the one working path here: zoomIn and zoomOut go through zoomStep, which
 * feeds a made-up wheel event to the view's own wheelEvent.
 */
#include "core/x/xcore/xcore.h"

#include "system/logger/emessage.h"

#include <QGuiApplication>
#include <QWheelEvent>

XCore::XCore() = default;

XCore::XCore(Designer* designer) : parentDesigner(designer) {}

XCore::XCore(const XCore& other) = default;

XCore& XCore::operator=(const XCore& other) = default;

XCore::~XCore() = default;

void XCore::wheelEvent(QWheelEvent*)
{
    ZOK_LOG(EMessage::WARN, QStringLiteral("Method not implemented for this type!!!"));
}

QPoint XCore::getZoomPos()
{
    return QPoint(0, 0);
}

bool XCore::processSelection(int, int, int, int, SelectionMode, bool)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Method not implemented for this type"));
    return false;
}

void XCore::init() {}

void XCore::drawSnapLines(QList<SnapLine>&) {}

void XCore::drawGrid() {}

void XCore::drawTemporaryFigure(TemporaryFigure*) {}

gp_Pnt XCore::screenToScenePosition(int, int, gp_Pnt)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Method not implemented for this type"));
    // The origin is also a valid scene point, so a caller cannot tell this fallback from a real
    // answer.
    return gp_Pnt(0.0, 0.0, 0.0);
}

gp_Pnt XCore::screenToScenePosition(int, int)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Method not implemented for this type"));
    return gp_Pnt(0.0, 0.0, 0.0);
}

void XCore::sceneToScreenPosition(gp_Pnt&, int&, int&) {}

gp_Pnt XCore::screenPointToPlaneProjection(int, int, float, float, float, float)
{
    return gp_Pnt(0.0, 0.0, 0.0);
}

void XCore::scenePointToPlaneProjection(gp_Pnt&, float, float, float, float) {}

void XCore::fit(bool) {}

void XCore::screenCursorToSceneCursorPosition() {}

void XCore::rescaleData() {}

float XCore::recalculatePhysicalMMLength(float)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Method not implemented for this type"));
    return 0.0f;
}

void XCore::center(float&, float&) {}

void XCore::setContextAsCurrent()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Method not implemented for this type"));
}

void XCore::overrideMousePosition(const QPoint&) {}

unsigned int XCore::getSelectionIDUnderCursor(int, int)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Method not implemented for this type"));
    return 0;
}

void XCore::setTriedronDisplay(bool) {}

void XCore::getMousePosition(float&, float&, float&)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Method not implemented for this type"));
}

void XCore::getMousePosition(int&, int&) {}

void XCore::zoomIn()
{
    // Qt counts wheel rotation in eighths of a degree, so 120 is the usual 15-degree notch.
    zoomStep(120);
}

void XCore::zoomOut()
{
    zoomStep(-120);
}

void XCore::zoomStep(int delta)
{
    const QPointF p = getZoomPos();
    // The same point serves as local and global position and the pixel delta is empty, so a
    // wheelEvent override should rely on position and angleDelta. Buttons and modifiers held at
    // the moment count as with a real wheel.
    QWheelEvent event(p, p, QPoint(), QPoint(0, delta), QGuiApplication::mouseButtons(),
                      QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
    // A direct virtual call, finished before zoomStep returns; the event lives on the stack and
    // must not be kept.
    wheelEvent(&event);
}
