#pragma once

#include "viewcraft_export.h"

#include "core/model/selectionmodes.h"

#include <QList>
#include <QPoint>

#include <gp_Pnt.hxx>

class Designer;
class QWheelEvent;
struct SnapLine;
struct TemporaryFigure;

/// The interface every view core realises beside its widget class: mapping between widget pixels and
/// scene coordinates, zooming, fitting and repainting. Tools and commands reach the active view only
/// through these operations. An operation a view does not provide logs and answers a neutral value;
/// output references are left as the caller set them, so callers initialise them first.
///
/// The order of the virtual operations is part of the interface and must not change.
class VIEWCRAFT_EXPORT XCore : public SelectionModes
{
public:
    /// Whether a selection request comes from a button press or from its release.
    enum ButtonState : qint32 {
        ButtonPressed = 0,
        ButtonReleased = 1,
    };

    /// A core without a designer (the designer pointer is null).
    XCore();
    explicit XCore(Designer* designer);
    XCore(const XCore& other);
    XCore& operator=(const XCore& other);

    Designer* getParentDesigner() const { return parentDesigner; }
    void setParentDesigner(Designer* designer) { parentDesigner = designer; }

protected:
    /// Zooms the view for a wheel event.
    virtual void wheelEvent(QWheelEvent* event);
    /// The widget point about which zoomIn and zoomOut zoom.
    virtual QPoint getZoomPos();

public:
    virtual ~XCore();

    /// Selects what lies in the widget rectangle between the corners (a click passes one point twice).
    virtual bool processSelection(int firstX, int firstY, int secondX, int secondY, SelectionMode mode, bool flag);
    /// Creates what the view needs before its first paint.
    virtual void init();
    virtual void drawSnapLines(QList<SnapLine>& lines);
    virtual void drawGrid();
    virtual void drawTemporaryFigure(TemporaryFigure* figure);
    /// The scene point under widget pixel (x, y) on the plane through planePoint facing the viewer.
    virtual gp_Pnt screenToScenePosition(int x, int y, gp_Pnt planePoint);
    /// The scene point under widget pixel (x, y).
    virtual gp_Pnt screenToScenePosition(int x, int y);
    virtual void sceneToScreenPosition(gp_Pnt& p, int& x, int& y);
    /// Where the line of sight under (x, y) meets the plane a·x + b·y + c·z + d = 0.
    virtual gp_Pnt screenPointToPlaneProjection(int x, int y, float a, float b, float c, float d);
    /// Projects p onto the plane in place.
    virtual void scenePointToPlaneProjection(gp_Pnt& p, float a, float b, float c, float d);
    virtual void fit(bool redraw);
    virtual void refresh() = 0;
    virtual void redraw() = 0;
    virtual void screenCursorToSceneCursorPosition();
    /// Recomputes what depends on the view scale after it changed.
    virtual void rescaleData();
    /// The length in millimetres on the screen of a scene length.
    virtual float recalculatePhysicalMMLength(float length);
    /// Scene x and y of the widget's centre.
    virtual void center(float& x, float& y);
    virtual void setContextAsCurrent();
    virtual void overrideMousePosition(const QPoint& position);
    virtual float getScale() = 0;
    virtual unsigned int getSelectionIDUnderCursor(int x, int y);
    virtual void setTriedronDisplay(bool display);
    /// Whether the orientation trihedron is shown (or will be, once the view exists).
    bool isTriedronDisplayed() const { return triedronDisplay; }
    /// Scene coordinates of the remembered mouse position.
    virtual void getMousePosition(float& x, float& y, float& z);
    /// Widget coordinates of the remembered mouse position.
    virtual void getMousePosition(int& x, int& y);
    /// One wheel step (+120) about getZoomPos, through this core's wheelEvent.
    virtual void zoomIn();
    /// One wheel step (-120) about getZoomPos, through this core's wheelEvent.
    virtual void zoomOut();

protected:
    Designer* parentDesigner = nullptr;
    /// Whether the orientation trihedron is shown; only the 3D core uses it.
    bool triedronDisplay = true;

private:
    void zoomStep(int delta);
};
