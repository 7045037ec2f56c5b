/*
 * Edits the zone lists of a composition in place and takes the edits back on Cancel from copies
 * made at opening. A request for a new zone puts the panel into adding mode; points picked in the
 * designer then pass through slotDesignerPointSelection() to addNewPoint(), which makes a zone
 * from two points and, if the composition accepts it, returns the panel to idle. Cancel and OK
 * work in two stages: while a zone is being added they only abandon it and keep the panel open,
 * and in idle mode they close the panel.
 */
#include "gui/toolbox/composition/operation/compositionresizingzoneedit.h"

#include "ui_compositionresizingzoneedit.h"

#include "core/model/geometry/geometry.h"
#include "core/model/projects/composition.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designer3d.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/titlestyle.h"
#include "gui/widgets/resizingzoneswidget.h"

#include <QCheckBox>
#include <QIcon>
#include <QLayout>

namespace {

// The designer selection modes of the point kinds, alone and as the middle of two picks.
constexpr int pointsMode = 5;
constexpr int controlPointsMode = 7;
constexpr int planeCentresMode = 8;
// These numbers are cast to Designer::SelectionMode, so they must agree with that enum. The
// distance from a kind to its middle variant is not constant (5 becomes 9, but 7 becomes 10),
// which is why getSelectionMode() maps each kind separately.
constexpr int pointsBetweenMode = 9;
constexpr int controlPointsBetweenMode = 10;
constexpr int planeCentresBetweenMode = 11;

} // namespace

CompositionResizingZoneEdit::CompositionResizingZoneEdit(QList<QAction*> actions, Designer* designer,
                                                         CompositionPtr composition, CommandManager* commandManager,
                                                         QWidget* parent)
    : CompositionOperation(actions, designer, composition, commandManager, parent, false),
      ui(new Ui::CompositionResizingZoneEdit), composition(composition)
{
    ui->setupUi(this);
    // Has to come before any edit, since restoreCompositionZones() writes back exactly these
    // copies.
    saveCompositionZones();

    panelstyle::applyTitleStyle(ui->labelTitle);
    ui->stackedWidget->setCurrentIndex(0);

    const bool xMutable = this->composition && this->composition->isXmutable();
    const bool yMutable = this->composition && this->composition->isYmutable();
    const bool zMutable = this->composition && this->composition->isZmutable();
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tabX), xMutable);
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tabY), yMutable);
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tabZ), zMutable);

    pointKindButtons = new CButtonsGroup(tr("Points"), ui->widgetGettingZone, Qt::ToolButtonIconOnly);
    pointKindButtons->addButtons(QIcon(QStringLiteral(":/icons/img/ico/composition_bond_type_point.png")), tr("Points"),
                                 QVariant(pointsMode));
    pointKindButtons->addButtons(QIcon(QStringLiteral(":/icons/img/ico/composition_bond_type_control_point.png")),
                                 tr("Controls point"), QVariant(controlPointsMode));
    pointKindButtons->addButtons(QIcon(QStringLiteral(":/icons/img/ico/composition_bond_type_center_plane.png")),
                                 tr("Center plane point"), QVariant(planeCentresMode));
    connect(pointKindButtons, &CButtonsGroup::signalCurrChangeData, this,
            &CompositionResizingZoneEdit::slotChangeGettingPointMode);
    ui->widgetGettingZone->layout()->addWidget(pointKindButtons);

    betweenCheckBox = new QCheckBox(tr("Point between points"), ui->widgetGettingZone);
    connect(betweenCheckBox, &QCheckBox::clicked, this, &CompositionResizingZoneEdit::slotChangePointBetweenPointMode);
    ui->widgetGettingZone->layout()->addWidget(betweenCheckBox);

    connect(ui->widgetXzones, &ResizingZonesWidget::signalAddNewZone, this,
            &CompositionResizingZoneEdit::slotAddNewZoneX);
    connect(ui->widgetYzones, &ResizingZonesWidget::signalAddNewZone, this,
            &CompositionResizingZoneEdit::slotAddNewZoneY);
    connect(ui->widgetZzones, &ResizingZonesWidget::signalAddNewZone, this,
            &CompositionResizingZoneEdit::slotAddNewZoneZ);
    connect(ui->widgetXzones, &ResizingZonesWidget::signalRemoveZone, this,
            &CompositionResizingZoneEdit::slotRemoveZoneX);
    connect(ui->widgetYzones, &ResizingZonesWidget::signalRemoveZone, this,
            &CompositionResizingZoneEdit::slotRemoveZoneY);
    connect(ui->widgetZzones, &ResizingZonesWidget::signalRemoveZone, this,
            &CompositionResizingZoneEdit::slotRemoveZoneZ);

    if (this->composition) {
        ui->widgetXzones->updateTree(this->composition->getMutableXAreas());
        ui->widgetYzones->updateTree(this->composition->getMutableYAreas());
        ui->widgetZzones->updateTree(this->composition->getMutableZAreas());
    }

    if (hasDesigner()) {
        this->designer->asDesigner3D()->setAddingMutableAreasModeOn(this->composition);
        // The base constructor reached only the base version of this virtual method, so the point
        // selection signal is connected here. The base's own two connections are not doubled,
        // because it checks their handles.
        initDesignerConnect(true);
    }
}

CompositionResizingZoneEdit::~CompositionResizingZoneEdit()
{
    // Frees only the object that holds the widget pointers; the widgets themselves belong to the
    // panel's Qt object tree.
    delete ui;
}

void CompositionResizingZoneEdit::initDesignerConnect(bool connectSignals)
{
    CompositionOperation::initDesignerConnect(connectSignals);
    if (!hasDesigner())
        return;
    Designer3D* view = designer->asDesigner3D();
    if (connectSignals) {
        // Unique: one delivery per picked point however often the panel is shown again.
        connect(view, &Designer3D::signalMutableAreaPointSelection, this,
                &CompositionResizingZoneEdit::slotDesignerPointSelection, Qt::UniqueConnection);
    } else {
        disconnect(view, &Designer3D::signalMutableAreaPointSelection, this,
                   &CompositionResizingZoneEdit::slotDesignerPointSelection);
    }
}

int CompositionResizingZoneEdit::getSelectionMode()
{
    int kind = pointKindButtons ? pointKindButtons->getCurrentData().toInt() : pointsMode;
    // With the box ticked each kind changes to its middle variant, so control points go from 7 to
    // 10; another number would pass through unchanged.
    if (betweenCheckBox && betweenCheckBox->isChecked()) {
        if (kind == pointsMode)
            kind = pointsBetweenMode;
        else if (kind == controlPointsMode)
            kind = controlPointsBetweenMode;
        else if (kind == planeCentresMode)
            kind = planeCentresBetweenMode;
    }
    return kind;
}

// The argument is ignored because the mode depends on the check box as well. A first pick waiting
// in pairFirstPoint is kept.
void CompositionResizingZoneEdit::slotChangeGettingPointMode(QVariant modeData)
{
    Q_UNUSED(modeData);
    if (hasDesigner())
        designer->setSelectionMode(Designer::SelectionMode(getSelectionMode()));
}

void CompositionResizingZoneEdit::slotChangePointBetweenPointMode(bool checked)
{
    Q_UNUSED(checked);
    // A half-finished pair is dropped, otherwise a later pair would start with the old pick. A
    // zone end that is already collected stays.
    pairStarted = false;
    if (hasDesigner())
        designer->setSelectionMode(Designer::SelectionMode(getSelectionMode()));
}

// The three add slots share this and pass no axis, because addNewPoint() reads it from the tab
// that is current when the second point arrives.
void CompositionResizingZoneEdit::addNewZone()
{
    collectedPoints.clear();
    pairStarted = false;
    mode = AddingZoneMode;
    ui->labelInfo->show();
    ui->stackedWidget->setCurrentWidget(ui->pageEditZone);
    if (hasDesigner())
        designer->setSelectionMode(Designer::SelectionMode(getSelectionMode()));
}

void CompositionResizingZoneEdit::slotAddNewZoneX()
{
    addNewZone();
}

void CompositionResizingZoneEdit::slotAddNewZoneY()
{
    addNewZone();
}

void CompositionResizingZoneEdit::slotAddNewZoneZ()
{
    addNewZone();
}

void CompositionResizingZoneEdit::slotDesignerPointSelection(gp_Pnt point)
{
    if (mode != AddingZoneMode)
        return;
    // Here each end of a zone takes two picks: X at 0 and 100 gives an end at 50, then 300 and 500
    // give one at 400, so four picks ask for the zone 50 to 400.
    if (betweenCheckBox && betweenCheckBox->isChecked()) {
        if (!pairStarted) {
            pairFirstPoint = point;
            pairStarted = true;
            return;
        }
        pairStarted = false;
        addNewPoint(Geometry::middlePoint(pairFirstPoint, point));
        return;
    }
    addNewPoint(point);
}

void CompositionResizingZoneEdit::addNewPoint(const gp_Pnt& point)
{
    if (!composition)
        return;
    if (collectedPoints.isEmpty()) {
        collectedPoints.append(point);
        return;
    }
    // Appended before the references are taken, since growing the list could move its elements and
    // leave them dangling.
    collectedPoints.append(point);
    const gp_Pnt& first = collectedPoints.at(0);
    const gp_Pnt& second = collectedPoints.at(1);
    const QWidget* tab = ui->tabWidget->currentWidget();
    bool accepted = false;
    ResizingZonesWidget* table = nullptr;
    QList<float>* zones = nullptr;
    // Only the coordinate along the tab's axis is used: picks at (10, 5, 0) and (200, 80, 30) ask
    // for 10 to 200 on X, but 5 to 80 on Y.
    if (tab == ui->tabY) {
        accepted = composition->addMutableYArea(float(first.Y()), float(second.Y()));
        table = ui->widgetYzones;
        zones = composition->getMutableYAreas();
    } else if (tab == ui->tabZ) {
        accepted = composition->addMutableZArea(float(first.Z()), float(second.Z()));
        table = ui->widgetZzones;
        zones = composition->getMutableZAreas();
    } else {
        accepted = composition->addMutableXArea(float(first.X()), float(second.X()));
        table = ui->widgetXzones;
        zones = composition->getMutableXAreas();
    }
    if (!accepted) {
        // Too short or overlapping: wait for two new points.
        collectedPoints.clear();
        // The mode stays AddingZoneMode, so the next pick counts as a first point again.
        return;
    }
    table->updateTree(zones);
    finishedAddingZoneMode();
}

// Runs both after a zone was accepted and to abandon an unfinished one; the composition's lists
// are not touched here.
void CompositionResizingZoneEdit::finishedAddingZoneMode()
{
    collectedPoints.clear();
    pairStarted = false;
    ui->stackedWidget->setCurrentWidget(ui->pageMain);
    if (hasDesigner())
        designer->setSelectionMode(Designer::SelectionMode(0));
    mode = IdleMode;
    ui->labelInfo->hide();
}

void CompositionResizingZoneEdit::removeZone(QList<float>* zones, int index, int axis)
{
    if (!zones)
        return;
    // A zone takes two neighbouring values, so zone 1 in a list of six sits at positions 2 and 3.
    // The higher position goes first, because removing position 2 would shift the other value. An
    // index out of range removes nothing and the table is just refilled.
    if (index >= 0 && 2 * index + 1 < zones->size()) {
        zones->removeAt(2 * index + 1);
        zones->removeAt(2 * index);
    }
    ResizingZonesWidget* table = axis == 0 ? ui->widgetXzones : axis == 1 ? ui->widgetYzones : ui->widgetZzones;
    table->updateTree(zones);
}

void CompositionResizingZoneEdit::slotRemoveZoneX(int index)
{
    if (composition)
        removeZone(composition->getMutableXAreas(), index, 0);
}

void CompositionResizingZoneEdit::slotRemoveZoneY(int index)
{
    if (composition)
        removeZone(composition->getMutableYAreas(), index, 1);
}

void CompositionResizingZoneEdit::slotRemoveZoneZ(int index)
{
    if (composition)
        removeZone(composition->getMutableZAreas(), index, 2);
}

void CompositionResizingZoneEdit::saveCompositionZones()
{
    if (!composition)
        return;
    savedXZones = *composition->getMutableXAreas();
    savedYZones = *composition->getMutableYAreas();
    savedZZones = *composition->getMutableZAreas();
}

void CompositionResizingZoneEdit::restoreCompositionZones()
{
    if (!composition)
        return;
    *composition->getMutableXAreas() = savedXZones;
    *composition->getMutableYAreas() = savedYZones;
    *composition->getMutableZAreas() = savedZZones;
}

void CompositionResizingZoneEdit::slotCancel(bool force)
{
    if (mode == AddingZoneMode) {
        finishedAddingZoneMode();
        closeAllowed = false;
        // finishedAddingZoneMode() has already set the mode to idle, so a slotClose() that follows
        // this cancel could not tell that a zone was abandoned and would close the panel. The flag
        // makes it return once without closing.
        skipNextClose = true;
        return;
    }
    closeAllowed = true;
    skipNextClose = false;
    restoreCompositionZones();
    CompositionOperation::slotCancel(force);
}

void CompositionResizingZoneEdit::slotClose(bool force)
{
    if (skipNextClose) {
        skipNextClose = false;
        return;
    }
    // OK during adding drops the unfinished zone and leaves the panel open; the next call finds
    // the idle mode and closes it.
    if (mode == AddingZoneMode) {
        finishedAddingZoneMode();
        closeAllowed = false;
        return;
    }
    closeAllowed = true;
    if (hasDesigner()) {
        designer->setSelectionMode(Designer::SelectionMode(0));
        designer->asDesigner3D()->setAddingMutableAreasModeOff();
    }
    CompositionOperation::slotClose(force);
}
