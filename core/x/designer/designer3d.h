#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/dimension.h"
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
    /// mutex to the project. A project that is not a switchboard project throws BaseException.
    Designer3D(ProjectPtr project, QWidget* parent);
    /// Withdraws the context, the view and the mutex from the project, then frees the mutex.
    ~Designer3D() override;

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
    // ==== end of 3D editing

signals:
    void signalDimensioningEnd();
    void signalSelectedCompositionBond(CompositionBondPtr bond);
    void signalMutableAreaPointSelection(gp_Pnt point);
    void signalNewBondCreated(CompositionBondPtr newBond);

protected:
    static Handle(V3d_Viewer) Viewer(const char* display, Standard_ExtString name, const char* domain, double viewSize,
                                     V3d_TypeOfOrientation viewProj, Standard_Boolean computedMode,
                                     Standard_Boolean defaultComputedMode);
    void getProjectionData(double& projX, double& projY, double& projZ, double& atX, double& atY, double& atZ,
                           double& upX, double& upY, double& upZ, unsigned int& flags, gp_Pnt& corner1,
                           gp_Pnt& corner2, gp_Pnt& corner3, gp_Pnt& corner4, int width, int height);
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
    std::shared_ptr<Arrow> selectedArrow;
    CompositionPtr mutableAreasComposition;
    XOC3DCore* core = nullptr;

private:
    static Handle(Designer3DDriver) graphicsDriver;
};
