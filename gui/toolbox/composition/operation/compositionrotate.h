#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/operation/compositionoperation.h"

#include "core/model/placement.h"

#include <QList>
#include <QPair>

#include <gp_Quaternion.hxx>

class CAngle;
class QToolButton;

/// Rotates the selected compositions, each about its own centre of gravity, by typed angles about
/// OX, OY and OZ or by the 3D designer's rotation gizmo. Every change shows at once. OK records one
/// "Rotate" step from the orientations at opening to the final ones; Cancel puts every composition
/// back where it was when the panel opened (also after Reset).
class WORKPANES_EXPORT CompositionRotate : public CompositionOperation
{
    Q_OBJECT

public:
    /// The designer must be the 3D designer (else its "Wrong designer type" exception, before anything
    /// changes); the list holds at least one composition.
    CompositionRotate(QList<QAction*> actions, Designer* designer, QList<CompositionPtr> compositions,
                      CommandManager* commandManager, QWidget* parent);
    ~CompositionRotate() override;

    CAngle* getAngleX() const { return angleX; }
    CAngle* getAngleY() const { return angleY; }
    CAngle* getAngleZ() const { return angleZ; }
    QToolButton* getResetButton() const { return resetButton; }
    /// The partial rotations applied since opening or the last reset, oldest first.
    QList<gp_Quaternion> getRotationHistory() const { return rotationHistory; }
    float getLastAngleX() const { return lastX; }
    float getLastAngleY() const { return lastY; }
    float getLastAngleZ() const { return lastZ; }
    /// The rotations of the history composed in the order they happened.
    gp_Quaternion getTotalRotation() const;

public slots:
    void changeAngle();
    void resetAngles();
    void rotationFromDesigner(gp_Quaternion rotation);
    void slotClose(bool force = false) override;

protected:
    /// The rotation of the editors' values against the last applied ones.
    gp_Quaternion getLastRotationDelta();

private:
    using SavedPlacements = QList<QPair<CompositionPtr, Placement>>;

    /// Puts every composition (and its tree) back to its placement at opening.
    void restoreOpeningPlacements();
    /// Records the turn from the opening orientations to the present ones as one step.
    void recordRotation();

    CAngle* angleX = nullptr;
    CAngle* angleY = nullptr;
    CAngle* angleZ = nullptr;
    QToolButton* resetButton = nullptr;
    float lastX = 0.0f;
    float lastY = 0.0f;
    float lastZ = 0.0f;
    QList<gp_Quaternion> rotationHistory;
    /// Placements of the compositions' trees when the panel opened (the compositions first, in list order).
    SavedPlacements opening;
};
