#pragma once

#include "viewcraft_export.h"

#include "core/x/animations/animation.h"

#include <QPointer>

#include <V3d_View.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class QMutex;
class QTimer;
class XOC3DCore;
class XQTSheetCore;

/// Moves the camera of the 3D view core in a fixed number of frames: to fit a box, or to turn to a new view
/// direction and up vector. Runs by itself on its timer and deletes itself when it ends; it also ends when
/// the view core goes away.
class VIEWCRAFT_EXPORT ViewAnimation : public Animation
{
    Q_OBJECT

public:
    ViewAnimation(int frames, int framesPerSecond, bool enabled);
    ~ViewAnimation() override;

    /// Fits the box of the two corners, or the displayed scene when either is null.
    void animateFit(XOC3DCore* core, gp_Pnt* min, gp_Pnt* max);
    /// Fits the sheet view at once and ends.
    void animateFit(XQTSheetCore* core);
    /// Turns the camera to the view direction and up vector.
    void animateProjection(XOC3DCore* core, gp_Vec direction, gp_Vec up);

    gp_Pnt getEndMin() const { return endMin; }
    gp_Pnt getEndMax() const { return endMax; }
    int getRotationSteps() const { return rotationSteps; }
    int getRollSteps() const { return rollSteps; }
    gp_Vec getRotationAxis() const { return rotationAxis; }

public slots:
    void animateView();
    void animateViewFit3D();
    void animateViewFitSheet();
    void animationEnd();

protected:
    void calculateEndView(gp_Pnt* min, gp_Pnt* max);

private:
    void takeCore(XOC3DCore* core);
    void recentre();

    QTimer* frameTimer = nullptr;
    gp_Vec targetProj;
    gp_Vec targetUp;
    QMutex* contextMutex = nullptr;
    Handle(V3d_View) view;
    QPointer<XOC3DCore> core3D;
    QPointer<XQTSheetCore> sheetCore;
    gp_Vec rotationAxis;
    gp_Vec secondAxis;
    float rotationStep = 0.0f;
    float rollStep = 0.0f;
    int rotationSteps = 0;
    int rollSteps = 0;
    bool firstPhase = false;
    int centreScreenX = 0;
    int centreScreenY = 0;
    gp_Pnt sceneCentre;
    gp_Pnt startMin;
    gp_Pnt startMax;
    gp_Pnt endMin;
    gp_Pnt endMax;
    gp_Vec minStep;
    gp_Vec maxStep;
    bool ended = false;
};
