#pragma once

#include "viewcraft_export.h"

#include "core/model/geometry/vec3f.h"
#include "core/x/xcore/xcore.h"

#include <QList>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <AIS_InteractiveContext.hxx>
#include <AIS_RubberBand.hxx>
#include <AIS_Shape.hxx>
#include <V3d_View.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <memory>

class Composition;
class CompositionBond;
class Object3D;
class Designer;
class Designer3D;
class OcctWindow;
class QMutex;

/// The 3D view core: a native widget on which the kernel's viewer draws the project, and the translator
/// of mouse and wheel input into camera moves, picking, rubber-band selection and calls on the designer.
/// The view is created on the first paint (or by init) on the context's viewer, which must run on a
/// Designer3DDriver so that the core can draw its overlays after every immediate-mode pass.
class VIEWCRAFT_EXPORT XOC3DCore : public QWidget, public XCore
{
    Q_OBJECT

public:
    XOC3DCore(const Handle(AIS_InteractiveContext) & context, QMutex* contextMutex, Designer* designer);
    ~XOC3DCore() override;

    Handle(V3d_View) getView() const { return view; }
    Handle(AIS_InteractiveContext) getContext() const { return context; }
    /// Null: the core's own scopes take no lock (the designer and the project lock where they need it).
    QMutex* getContextMutex() const { return contextMutex; }

    void enableAntialiasing(bool on);
    bool isAntialiasingEnabled() const { return antialiasing; }
    void fitDepth();
    void enableSceneRotation(bool on) { sceneRotationEnabled = on; }
    void enableSceneTranslation(bool on) { sceneTranslationEnabled = on; }

    void enableSceneInteractionOptimalization();
    void disableSceneInteractionOptimalization();
    void disableSceneInteractionOptimalizationLater();
    void enableSceneInteractionOptimalizationMove();
    void enableSceneInteractionOptimalizationScroll();
    bool areSmallElementsHidden() const { return smallElementsHidden; }
    bool isMoving() const { return moving; }
    bool isOptimisationTimerActive() const { return optimisationTimer && optimisationTimer->isActive(); }
    bool isScrollTimerActive() const { return scrollTimer.isActive(); }

    /// Objects that follow the cursor until they are placed, moved now to the scene point under the cursor
    /// on the plane through point facing the viewer.
    void setPastedObjects(QList<std::shared_ptr<Object3D>> objects, gp_Pnt point);
    QList<std::shared_ptr<Object3D>> getPastedObjects() const { return pastedObjects; }
    void clearPastedObjects();
    /// Shows a see-through box around the composition (replacing the previous one).
    void showComposition(std::shared_ptr<Composition> composition);
    void clearShowedComposition();
    bool isCompositionBoxShown() const { return !compositionBox.IsNull(); }

    void select(int x, int y);
    void select(int xa, int ya, int xb, int yb);
    void controlSelect(int x, int y) { select(x, y); }
    void mouseRelease(QPoint position, Qt::MouseButton button);
    /// The trackball vector of a widget point.
    Vec3f mapToSphere(QPoint* point);
    /// Whether the rubber band is shown, and whether it is filled (dragging to the left).
    bool isRubberBandShown() const;
    bool isRubberBandFilled() const;
    static bool isRectangleSelectionInProgress();
    /// At least two pixels each way: smaller views are neither resized, drawn nor fitted.
    bool hasDrawableArea() const;

    /// Draws the bonds the designer or the project wants shown (inside the kernel's rendering).
    void drawCompositionBondFigures();

    // ---- the view-core interface
    void wheelEvent(QWheelEvent* event) override;
    QPoint getZoomPos() override;
    void init() override;
    gp_Pnt screenToScenePosition(int x, int y, gp_Pnt planePoint) override;
    gp_Pnt screenToScenePosition(int x, int y) override;
    void sceneToScreenPosition(gp_Pnt& p, int& x, int& y) override;
    gp_Pnt screenPointToPlaneProjection(int x, int y, float a, float b, float c, float d) override;
    void fit(bool redraw) override;
    void refresh() override;
    void redraw() override;
    void rescaleData() override;
    float recalculatePhysicalMMLength(float length) override;
    void center(float& x, float& y) override;
    void overrideMousePosition(const QPoint& position) override;
    float getScale() override;
    void setTriedronDisplay(bool display) override;
    void getMousePosition(float& x, float& y, float& z) override;
    void getMousePosition(int& x, int& y) override;

    QPaintEngine* paintEngine() const override { return nullptr; }

    /// The drag-and-drop move: like a mouse move that never shows the rubber band.
    virtual void dragMove(QPoint globalPosition, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

signals:
    void signalRemoved();

public slots:
    void slotDisableOptimalization();
    void slotDisableOptimalizationScroll();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void mouseMove(QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool suppressRubberBand);
    void rotateScene(QPoint position);
    void translateScene(QPoint position);
    void rotateSelectedObjects(QPoint position);
    bool translateSelectedObjects(QPoint position);
    bool translateSelectedObjects(const gp_Vec& vector);
    void drawRectangle(QPoint from, QPoint to, bool show);

    void drawBondPoints(QList<std::shared_ptr<CompositionBond>>* list, bool versionFilter);
    void drawBondLines(QList<std::shared_ptr<CompositionBond>>* list, bool versionFilter);
    void drawBondPlanes(QList<std::shared_ptr<CompositionBond>>* list, bool versionFilter);
    void drawBondArcs(QList<std::shared_ptr<CompositionBond>>* list);

public:
    /// Draws the composition's mutable areas (inside the kernel's rendering).
    void drawMutableAreas(std::shared_ptr<Composition> composition);

public:
    bool reverseRoll = false;
    int zoomDivisor = 21;
    int zoomStyle = 1;
    int optimizationDelay = 1000;
    bool useOldVersionBonds = false;
    bool displayOneBondVersion = true;

private:
    void removeRubberBand();
    /// Fits the camera's depth range to the scene, after fitting the whole scene into the view if all is
    /// set; false (the camera as it was) on a view without area or a kernel failure, which is logged.
    bool fitCamera(bool all);
    /// The designer as a 3D designer, or null for another kind.
    Designer3D* designer3D() const;
    /// Mouse tracking for pasted objects, through the 3D designer when there is one.
    void setDesignerTracking(bool on);
    /// The draw that the paints since the last one asked for.
    void drawPainted();

    Handle(V3d_View) view;
    Handle(AIS_InteractiveContext) context;
    QMutex* contextMutex = nullptr;
    Handle(OcctWindow) window;
    Handle(AIS_RubberBand) rubberBand;
    Handle(AIS_Shape) compositionBox;
    QPoint mousePosition;
    QPoint rightPressPosition;
    QPoint leftPressPosition;
    bool sceneTranslationEnabled = true;
    bool sceneRotationEnabled = true;
    bool smallElementsHidden = false;
    bool antialiasing = false;
    QTimer* optimisationTimer = nullptr;
    QTimer scrollTimer;
    bool moving = false;
    bool initialised = false;
    bool drawQueued = false;
    bool rubberBandFilled = false;
    QList<std::shared_ptr<Object3D>> pastedObjects;
    gp_Pnt pastedReference;
};

/// The overlay drawn after every immediate-mode pass of the core's view: bonds or mutable areas.
VIEWCRAFT_EXPORT void drawOverlay(XOC3DCore* core);
