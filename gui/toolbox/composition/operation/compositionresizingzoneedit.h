#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/operation/compositionoperation.h"

#include <QList>
#include <QVariant>

#include <gp_Pnt.hxx>

class CButtonsGroup;
class QCheckBox;

namespace Ui {
class CompositionResizingZoneEdit;
}

/// The panel that edits the resizing zones of one composition: per axis a list of intervals along
/// which the composition may be shortened. A zone is added by picking two points in the 3D designer
/// (vertices, control points or plane centres, optionally the middle of two picks). Edits go to the
/// composition's zone lists at once; OK keeps them, Cancel puts back the lists of the opening. No
/// command is recorded.
class WORKPANES_EXPORT CompositionResizingZoneEdit : public CompositionOperation
{
    Q_OBJECT

public:
    /// 0 idle; 1 collecting the points of a new zone.
    enum Mode : int { IdleMode = 0, AddingZoneMode = 1 };

    CompositionResizingZoneEdit(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                                CommandManager* commandManager, QWidget* parent);
    ~CompositionResizingZoneEdit() override;

    int getMode() const { return mode; }
    Ui::CompositionResizingZoneEdit* getUi() const { return ui; }
    CButtonsGroup* getPointKindButtons() const { return pointKindButtons; }
    QCheckBox* getBetweenCheckBox() const { return betweenCheckBox; }
    int getCollectedPointCount() const { return collectedPoints.size(); }
    bool isPairStarted() const { return pairStarted; }

public slots:
    void slotCancel(bool force = false) override;
    void slotClose(bool force = false) override;

protected:
    void initDesignerConnect(bool connect) override;

private slots:
    void slotChangeGettingPointMode(QVariant mode);
    void slotChangePointBetweenPointMode(bool checked);
    void slotDesignerPointSelection(gp_Pnt point);
    void slotAddNewZoneX();
    void slotAddNewZoneY();
    void slotAddNewZoneZ();
    void slotRemoveZoneX(int index);
    void slotRemoveZoneY(int index);
    void slotRemoveZoneZ(int index);

private:
    void addNewZone();
    void addNewPoint(const gp_Pnt& point);
    void finishedAddingZoneMode();
    /// The removal of zone number index of one axis list, then the refill of its table.
    void removeZone(QList<float>* zones, int index, int axis);
    /// The designer's selection mode for the current point kind and the between check box.
    int getSelectionMode();
    void saveCompositionZones();
    void restoreCompositionZones();

    CButtonsGroup* pointKindButtons = nullptr;
    QCheckBox* betweenCheckBox = nullptr;
    Ui::CompositionResizingZoneEdit* ui = nullptr;
    int mode = IdleMode;
    CompositionPtr composition;
    QList<gp_Pnt> collectedPoints;
    bool pairStarted = false;
    gp_Pnt pairFirstPoint;
    QList<float> savedXZones;
    QList<float> savedYZones;
    QList<float> savedZZones;
};
