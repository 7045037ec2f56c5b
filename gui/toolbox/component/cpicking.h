#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include <gp_Pnt.hxx>

#include <memory>

class CAngle;
class CCoordinate;
class Designer;
class LineEdit;
class Model;
class QComboBox;

/// Fields that switch the designer into picking the ends of a segment, one field at a time.
class WORKPANES_EXPORT CSegment : public CTool
{
    Q_OBJECT

public:
    CSegment(QString title, std::shared_ptr<Model> model, Designer* designer, QWidget* parent = nullptr);

    gp_Pnt getpointA() const { return pointA; }
    gp_Pnt getpointB() const { return pointB; }
    void clear();
    /// Ends the active picking; nothing without one.
    void deactivate();
    LineEdit* getSegmentEdit() const { return segmentEdit; }
    LineEdit* getPointBEdit() const { return pointBEdit; }
    QWidget* getActiveEdit() const { return activeEdit; }

signals:
    void signalActive();
    void signalChange();
    void signalRefresh();

public slots:
    void slotInSegmentA();
    void slotOutSegmentA();
    void slotInPointB();
    void slotOutPointB();
    void slotAddingSegment();

private:
    void activate(LineEdit* field);
    void endPicking(QWidget* field);

    gp_Pnt pointA;
    gp_Pnt pointB;
    LineEdit* segmentEdit = nullptr;
    LineEdit* pointBEdit = nullptr;
    QWidget* activeEdit = nullptr;
    CCoordinate* coordinateA = nullptr;
    CCoordinate* coordinateB = nullptr;
    std::shared_ptr<Model> model;
    Designer* designer = nullptr;
};

/// A plane taken from the figures selected in the designer, and how a result relates to it:
/// parallel, perpendicular or at an angle.
class WORKPANES_EXPORT CAnglePlane : public CTool
{
    Q_OBJECT

public:
    CAnglePlane(QString title, std::shared_ptr<Model> model, Designer* designer, QWidget* parent = nullptr);

    /// 0, 90 or the angle editor's degrees.
    float getAngle() const;
    void getPlane(float* out) const;
    bool isActive() const { return active; }
    LineEdit* getPlaneEdit() const { return planeEdit; }
    QComboBox* getRelationCombo() const { return relationCombo; }
    CAngle* getAngleEditor() const { return angle; }

signals:
    void signalRefresh();
    void signalChange();
    void signalActive();

public slots:
    void slotChangeCurrentComboAngle(int index);
    void slotActivePlane();
    void slotDeactivePlane();
    void slotAddPlane();
    void slotAngleChange();

private:
    float plane[4] = {0, 0, 0, 0};
    LineEdit* planeEdit = nullptr;
    QComboBox* relationCombo = nullptr;
    CAngle* angle = nullptr;
    std::shared_ptr<Model> model;
    Designer* designer = nullptr;
    bool active = false;
};
