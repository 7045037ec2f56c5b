#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/dimension.h"
#include "core/model/projects/pguid.h"
#include "core/x/designer/designer.h"
#include "core/x/xcore/designer3ddriver.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <AIS_InteractiveContext.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Vertex.hxx>
#include <V3d_TypeOfOrientation.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

#include <memory>

class Arrow;
class CompositionBond;
class ContextFill;
class RotationOrbit;
class XOC3DCore;

using CompositionBondPtr = std::shared_ptr<CompositionBond>;

/// The 3D designer: the project's compositions on the modelling kernel's viewer. It owns the viewer, the
/// interactive context shared with the project and its compositions, the recursive mutex that guards that
/// context, the 3D view core that draws the view into the widget, the 3D grid and the active plane, and the
/// state of the editing modes (selection modes, bond choosing, mutable compositions and areas, rotation
/// orbits, 3D dimensions).
///
/// Viewer, lights, settings, camera views, images and statistics live in designer3d.cpp and
/// designer3d_images.cpp; selection and picking, bonds and editing modes in their own designer3d_*.cpp
/// files. Until those land, the operations they replace keep the Designer base bodies.
class VIEWCRAFT_EXPORT Designer3D : public Designer
{
    Q_OBJECT

public:
    /// Builds the viewer, its lights, the context and its mutex, the view core and the grid, applies the
    /// settings and, for a switchboard project whose 3D model view is visible, hands the context and the
    /// mutex to the project. A project that is not a switchboard project throws BaseException. With
    /// `sceneInParts` the constructor shows a scene of up to SCENE_OBJECTS_UPFRONT objects whole and
    /// none of a bigger one, which fillScene shows; it draws neither, fillScene sets the view up (and
    /// makes it for a big scene); the filled scene is the one the constructor shows otherwise.
    Designer3D(ProjectPtr project, QWidget* parent, bool sceneInParts = false);
    /// Withdraws the context, the view and the mutex from the project, then frees the mutex.
    ~Designer3D() override;

    /// The most objects a designer built with its scene in parts shows in its constructor: a scene of
    /// more is left whole to fillScene.
    static constexpr int SCENE_OBJECTS_UPFRONT = 200;
    /// Shows further objects of a scene filled in parts, for about `budgetMs` milliseconds and one
    /// object at least (the first calls only set up the view and draw the objects shown so far); whether
    /// some still wait or the view's set-up goes on.
    bool fillScene(int budgetMs);
    /// Whether objects of the project still wait to be shown.
    bool isFillingScene() const;
    /// Whether the calls of fillScene that set up the view of a designer built with its scene in parts
    /// (its window for a big scene, the fonts, its first draws) still wait; they wait for a small scene
    /// shown whole too.
    bool isSettingUpView() const;

    /// While one lives, the 3D views draw nothing; those asked to draw meanwhile are repainted once the
    /// last goes (user-interface thread). A step that changes a shown view many times over draws it once.
    class VIEWCRAFT_EXPORT RedrawHold
    {
    public:
        RedrawHold();
        ~RedrawHold();
        RedrawHold(const RedrawHold&) = delete;
        RedrawHold& operator=(const RedrawHold&) = delete;
    };

    /// Starts building the kernel's font database (made once per program, read by the first draw of a
    /// view) on a thread of its own, unless a viewer exists already or the database was asked for before.
    /// A viewer's construction waits for that thread, so the database is never read while it is built.
    static void prepareFontDatabase();
    /// Creates the graphics driver shared by every 3D designer once (on the display of "DISPLAY").
    static void initializeGraphicsDriver(const char* display);
    /// Leaves the shared driver in place (it outlives every designer).
    static void freeGraphicsDriver();
    static Handle(Designer3DDriver) getGraphicsDriver();

    // ---- viewer, settings
    void initialize() override;
    void setSettingsValues() override;
    Handle(AIS_InteractiveContext) getContext() const { return context; }
    Handle(V3d_Viewer) getViewer() const { return viewer; }
    /// The recursive mutex guarding the context (owned by the designer).
    QMutex* getContextMutex() const { return contextMutex.get(); }
    /// The view core's view.
    Handle(V3d_View) getView() const;
    XOC3DCore* getXOC3DCore() const { return core; }
    QString getDesignerName() override;
    void setDesignerName(QString name) override;
    QList<Dimension>* getDimensions() override;
    QList<CompositionBondPtr>* getBondsToDisplay() override;
    CompositionPtr getMutableComposition() const { return mutableComposition; }
    CompositionPtr getMutableAreasComposition() const { return mutableAreasComposition; }
    std::shared_ptr<Arrow> getSelectedArrow() const { return selectedArrow; }
    std::shared_ptr<RotationOrbit> getRotationOrbit() const { return rotationOrbit; }
    bool areRotationOrbitsShown() const { return rotationOrbitsShown; }
    Handle(Geom_Plane) getActivePlaneHandle() const { return activePlane; }
    gp_Vec getArrowDragRemainder() const { return arrowDragRemainder; }
    /// Mouse tracking of the view core's widget := on, or true when the selection mode is not 0.
    void setXCoreMouseTracking(bool on);

    /// Lock the context mutex around the base refresh / repaint.
    void refresh() override;
    void repaint() override;
    /// 0 wireframe, 1 shaded on the context; other values are only stored.
    void setDisplayMode(DisplayMode mode) override;
    void fitDepth() override;
    /// Drops the objects that followed the cursor.
    void finishAction() override;
    gp_Pnt cursorToScenePosition(int x, int y) override;
    void getCurrentCursorPositionMM(float& x, float& y, float& z) override;
    void closeDesigner() override;
    void finish();

    // ---- camera views, images, statistics
    /// Turns the camera to a preset view (8, negative or above 10: no turn) and adapts the grid.
    void setCameraView(CameraView view) override;
    /// Animates the camera to show everything displayed; nothing while the left button is held.
    void fitViewToScene() override;
    gp_Vec getProj() const;
    gp_Vec getUp() const;
    QImage generateImage(int width, int height) override;
    QImage generateImageEx(int width, int height, QList<CompositionPtr> compositions, int& left, int& top,
                           int& contentWidth, int& contentHeight, QColor background, gp_Quaternion orientation);
    /// Triangles of the composition's meshed shapes (a face without a mesh counts 0).
    int countTriangles(CompositionPtr composition);
    int countProjectTriangles();

    /// P and U of a preset camera view; false for values without one (8, negative, above 10).
    static bool cameraViewVectors(int view, gp_Vec& proj, gp_Vec& up);

    // ==== 3D editing (selection and picking, bonds, editing modes): members added by that work go here.
    // ---- 3D editing: selection and picking (designer3d_selection.cpp)
    void setSelectionMode(SelectionMode mode) override;
    using Designer::select;
    void select(XCore::SelectionMode mode, XCore::ButtonState state, int startX, int startY, int endX,
                int endY) override;
    using Designer::selectCompositions;
    /// The compositions at a point of a model-view projection (the sheet designer's pick): the picked
    /// composition's user ancestors (collectUserCompositions) or the outermost library or modelled one.
    /// Camera and front elements are restored afterwards, also after a failure.
    QList<CompositionPtr> getCompositionAt(float x, float y, float z, gp_Quaternion rotation, bool hideFronts,
                                           bool collectUserCompositions, bool acceptVirtual);
    void setMouseOnFigure(bool on) override;
    gp_Pnt getLastLeftClicked_point() override;
    /// Appended virtual operations, in this order.
    virtual void designerMoveEvent(QPoint pos, Qt::MouseButtons buttons, bool flag);
    virtual void mouseRelease(QPoint pos, Qt::MouseButton button);
    virtual void selectCompositions(XCore::SelectionMode mode, XCore::ButtonState state, int startX, int startY,
                                    int endX, int endY);

    // ---- 3D editing: bonds (designer3d_bonds.cpp)
    void setChoosingBondsModeOn(CompositionPtr composition) override;
    void setChoosingBondsModeOff() override;
    void updateBondsToDisplay() override;
    /// A bond (or a mutable-area point) from the element picked in a bond mode.
    void addNewBondFigure(bool pointMode, bool cuttingArea);

    // ---- 3D editing: editing modes (designer3d_edit.cpp)
    bool translateSelectedCompositions(gp_Vec vector) override;
    bool rotateSelectedCompositions(gp_Quaternion rotation) override;
    void enableRotationOrbits(CompositionPtr composition);
    void disableRotationOrbits();
    void setMutableCompositionModeOn(CompositionPtr composition);
    void setMutableCompositionModeOff();
    void setAddingMutableAreasModeOn(CompositionPtr composition);
    void setAddingMutableAreasModeOff();
    void setDimensioning3DOn() override;
    void setDimensioning3DOff() override;
    void setTransparency(QList<CompositionPtr> compositions);
    void resetTransparency(QList<CompositionPtr> compositions);
    void showComposition(CompositionPtr composition);
    void setPastedObjects3D(QList<std::shared_ptr<Object3D>> objects);
    void setPastedObjects3D(QList<std::shared_ptr<Object3D>> objects, PGUID source);
    bool isPasteEnable() override;
    void setActivePlane(float a, float b, float c, float d) override;
    using Designer::getActivePlane;
    Handle(Geom_Plane) getActivePlane() const { return activePlane; }
    void getActivePlane(float& a, float& b, float& c, float& d) override;
    void moveGrid(Vec3f v);
    /// The picked dimension vertices so far (0, 1 or 2).
    int getPickedDimensionVertexCount() const { return pickedDimensionVertices.size(); }
    // ==== end of 3D editing

signals:
    void signalDimensioningEnd();
    void signalSelectedCompositionBond(CompositionBondPtr bond);
    void signalMutableAreaPointSelection(gp_Pnt point);
    void signalNewBondCreated(CompositionBondPtr newBond);

protected:
    // ---- 3D editing: protected handlers (designer3d_selection.cpp, designer3d_bonds.cpp, designer3d_edit.cpp)
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void clearDimensions();
    /// Mode 21/0 bond choice among the bonds to display; false when none was in reach.
    bool chooseBond(XCore::SelectionMode mode, XCore::ButtonState state, int startX, int startY, int endX, int endY);
    void pickDimensionVertex();
    void pickActivePlane();
    void pickArrow();
    /// The kernel selection mode of the level activated on every displayed shape presentation (the others
    /// deactivated); -1 deactivates everything.
    void activatePickLevel(int kernelMode);
    // ---- end of 3D editing: protected handlers

    static Handle(V3d_Viewer)
        Viewer(const char* display, Standard_ExtString name, const char* domain, double viewSize,
               V3d_TypeOfOrientation viewProj, Standard_Boolean computedMode, Standard_Boolean defaultComputedMode);
    void getProjectionData(double& projX, double& projY, double& projZ, double& atX, double& atY, double& atZ,
                           double& upX, double& upY, double& upZ, unsigned int& flags, gp_Pnt& corner1, gp_Pnt& corner2,
                           gp_Pnt& corner3, gp_Pnt& corner4, int width, int height);
    /// The widget rectangle covered by the composition's placed box; false (outputs untouched) when void.
    bool getBoundingRect(CompositionPtr composition, int& left, int& top, int& right, int& bottom);

    void showEvent(QShowEvent* event) override;

    Handle(V3d_Viewer) viewer;
    Handle(AIS_InteractiveContext) context;
    Handle(Geom_Plane) activePlane;
    std::unique_ptr<QMutex> contextMutex;
    QList<Dimension> dimensions;
    QList<TopoDS_Vertex> pickedDimensionVertices;
    QList<CompositionPtr> pickedDimensionCompositions;
    QList<CompositionBondPtr> bondsToDisplay;
    gp_Vec arrowDragRemainder;
    QString designerName;
    std::shared_ptr<RotationOrbit> rotationOrbit;
    bool rotationOrbitsShown = false;
    CompositionPtr mutableComposition;
    /// Pasted objects follow the pointer until the click that places them.
    bool placingPasted = false;
    std::shared_ptr<Arrow> selectedArrow;
    CompositionPtr mutableAreasComposition;
    XOC3DCore* core = nullptr;

private:
    /// Makes the view in its window and gives it its trihedron and the settings' values.
    void setUpView();

    std::unique_ptr<ContextFill> sceneFill;
    /// The calls of fillScene that set up the view's drawing before the first part of the scene: the
    /// view in its window (when the construction left it for later), the font database, the first draw.
    enum class SceneSetUp { WINDOW, FONTS, VIEW, TRIHEDRON, DONE };
    /// The next of them; TRIHEDRON only when the trihedron was left out of the first draw.
    SceneSetUp sceneSetUp = SceneSetUp::FONTS;
    static Handle(Designer3DDriver) graphicsDriver;
};
