/*
 * Implements two tools whose read-only fields let the user pick geometry by clicking in the
 * designer. Entering a field marks it, emits signalActive, switches the model's selection mode and
 * connects the designer's click to the tool; leaving it undoes the marking, the mode and the
 * connection. CSegment shares one activeEdit between its two fields, while CAnglePlane has one
 * field and a flag. A click in the plane tool stores the plane of a selected figure, and getPlane
 * and getAngle then hand out the result. Model and designer may each be null.
 */
#include "gui/toolbox/component/cpicking.h"

#include "core/model/models/figures/figure.h"
#include "core/model/models/model.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/lineedit.h"
#include "gui/toolbox/component/cangle.h"
#include "gui/toolbox/component/ccoordinate.h"
#include "system/logger/emessage.h"

#include <QComboBox>
#include <QIcon>
#include <QVBoxLayout>

namespace {

void setModelSelection(const std::shared_ptr<Model>& model, int mode)
{
    if (model)
        model->setSelectionMode(static_cast<Selectable::SelectionMode>(mode));
}

} // namespace

// ---- CSegment

CSegment::CSegment(QString title, std::shared_ptr<Model> modelPtr, Designer* designerPtr, QWidget* parent)
    : CTool(parent), pointA(0, 0, 0), pointB(0, 0, 0), model(std::move(modelPtr)), designer(designerPtr)
{
    setTitle(title);
    auto* box = new QVBoxLayout(this);
    segmentEdit = new LineEdit(this);
    segmentEdit->setReadOnly(true);
    box->addWidget(segmentEdit);
    connect(segmentEdit, &LineEdit::signalIn, this, &CSegment::slotInSegmentA);
    connect(segmentEdit, &LineEdit::signalOut, this, &CSegment::slotOutSegmentA);
    pointBEdit = new LineEdit(this);
    pointBEdit->setReadOnly(true);
    pointBEdit->hide();
    box->addWidget(pointBEdit);
    connect(pointBEdit, &LineEdit::signalIn, this, &CSegment::slotInPointB);
    connect(pointBEdit, &LineEdit::signalOut, this, &CSegment::slotOutPointB);
    coordinateA = new CCoordinate(QStringLiteral("A"), this);
    coordinateA->hide();
    box->addWidget(coordinateA);
    coordinateB = new CCoordinate(QStringLiteral("B"), this);
    coordinateB->hide();
    box->addWidget(coordinateB);
}

void CSegment::clear()
{
    segmentEdit->clear();
    pointBEdit->clear();
    pointBEdit->hide();
    coordinateA->hide();
    coordinateB->hide();
}

void CSegment::activate(LineEdit* field)
{
    // Entering the active field again changes nothing. Entering the other field first ends the
    // running picking, so that at most one field is marked and connected.
    if (activeEdit == field)
        return;
    deactivate();
    field->setStyleSheet(CTool::getEditionStyle());
    activeEdit = field;
    // Emitted before the mode is set: a listener that ends another tool's picking on the same
    // model sets it to 128, and the 8 has to come after that.
    emit signalActive();
    setModelSelection(model, 8);
    if (designer) {
        designer->setMouseOnFigure(true);
        connect(designer, &Designer::signalClicked, this, &CSegment::slotAddingSegment, Qt::UniqueConnection);
    }
    emit signalRefresh();
}

void CSegment::endPicking(QWidget* field)
{
    // A null field ends whatever picking runs, while a given field ends only its own. If
    // pointBEdit becomes active before segmentEdit reports that it was left, the late call finds
    // another active field and leaves the new picking alone.
    if (!activeEdit || (field && activeEdit != field))
        return;
    activeEdit->setStyleSheet(QString());
    activeEdit = nullptr;
    if (designer) {
        designer->setMouseOnFigure(false);
        disconnect(designer, &Designer::signalClicked, this, &CSegment::slotAddingSegment);
    }
    setModelSelection(model, 128);
    emit signalRefresh();
}

void CSegment::deactivate()
{
    endPicking(nullptr);
}

void CSegment::slotInSegmentA()
{
    activate(segmentEdit);
}

void CSegment::slotOutSegmentA()
{
    endPicking(segmentEdit);
}

void CSegment::slotInPointB()
{
    activate(pointBEdit);
}

void CSegment::slotOutPointB()
{
    endPicking(pointBEdit);
}

void CSegment::slotAddingSegment()
{
    // Picked points do not become ends yet; the click is only recorded.
    ZOK_LOG(EMessage::INFO, QStringLiteral("todo change figure path"));
}

// ---- CAnglePlane

CAnglePlane::CAnglePlane(QString title, std::shared_ptr<Model> modelPtr, Designer* designerPtr, QWidget* parent)
    : CTool(parent), model(std::move(modelPtr)), designer(designerPtr)
{
    setTitle(title);
    turnOffGroup();
    auto* box = new QVBoxLayout(this);
    planeEdit = new LineEdit(this);
    planeEdit->setReadOnly(true);
    box->addWidget(planeEdit);
    connect(planeEdit, &LineEdit::signalIn, this, &CAnglePlane::slotActivePlane);
    connect(planeEdit, &LineEdit::signalOut, this, &CAnglePlane::slotDeactivePlane);
    relationCombo = new QComboBox(this);
    // The order is fixed: getAngle and slotChangeCurrentComboAngle go by the index, not by the
    // text.
    for (const char* text : {"Parallel", "Perpendicular", "Angle"})
        relationCombo->addItem(QIcon(), QString::fromLatin1(text));
    relationCombo->setCurrentIndex(0);
    // Stays hidden until slotAddPlane has stored a plane, since the relation refers to that plane.
    relationCombo->hide();
    box->addWidget(relationCombo);
    connect(relationCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAnglePlane::slotChangeCurrentComboAngle);
    angle = new CAngle(this, tr("Angle"), true);
    angle->turnOffGroup();
    angle->hide();
    box->addWidget(angle);
    connect(angle, &CAngle::signalChange, this, &CAnglePlane::slotAngleChange);
}

float CAnglePlane::getAngle() const
{
    // Parallel is 0 degrees and perpendicular 90, whatever the angle field holds; its value counts
    // only for the third entry.
    switch (relationCombo->currentIndex()) {
    case 0:
        return 0.0f;
    case 1:
        return 90.0f;
    default:
        return static_cast<float>(angle->getValue());
    }
}

void CAnglePlane::getPlane(float* out) const
{
    // A null target is ignored; any other must have room for four floats, the a, b, c and d of the
    // plane.
    if (!out)
        return;
    for (int i = 0; i < 4; ++i)
        out[i] = plane[i];
}

void CAnglePlane::slotChangeCurrentComboAngle(int index)
{
    angle->setVisible(index == 2);
    // The relation alone changes what getAngle returns, so it is reported even when the angle
    // field was not touched.
    emit signalChange();
}

void CAnglePlane::slotActivePlane()
{
    if (active)
        return;
    // Goes out while active is still false, so a listener that calls slotDeactivePlane on this
    // tool in response has no effect on the picking about to start.
    emit signalActive();
    planeEdit->setStyleSheet(CTool::getEditionStyle());
    active = true;
    setModelSelection(model, 4);
    if (designer) {
        designer->setMouseOnFigure(true);
        designer->setSelectionMode(static_cast<Designer::SelectionMode>(3));
        connect(designer, &Designer::signalClicked, this, &CAnglePlane::slotAddPlane, Qt::UniqueConnection);
    }
    emit signalRefresh();
}

void CAnglePlane::slotDeactivePlane()
{
    // Picking may already have ended through slotAddPlane when the field is left; the second call
    // then must not reset modes that another tool may have set since.
    if (!active)
        return;
    planeEdit->setStyleSheet(QString());
    active = false;
    if (designer) {
        designer->setMouseOnFigure(false);
        designer->setSelectionMode(static_cast<Designer::SelectionMode>(1));
        disconnect(designer, &Designer::signalClicked, this, &CAnglePlane::slotAddPlane);
    }
    setModelSelection(model, 128);
    emit signalRefresh();
}

void CAnglePlane::slotAddPlane()
{
    if (!designer)
        return;
    ProjectPtr project = designer->getProject();
    // Each failed check returns before anything is changed, so the old plane stays and picking
    // goes on for another click.
    if (!project || !project->selector())
        return;
    QList<std::shared_ptr<Figure>>* figures = project->selector()->getSelectedFigures();
    if (!figures || figures->isEmpty())
        return;
    const std::shared_ptr<Figure> figure = figures->last();
    if (!figure)
        return;
    // Read into locals first, so that a figure without a plane cannot leave the stored one half
    // overwritten.
    float a = 0, b = 0, c = 0, d = 0;
    if (!figure->getPlane(a, b, c, d))
        return;
    plane[0] = a;
    plane[1] = b;
    plane[2] = c;
    plane[3] = d;
    planeEdit->setText(QStringLiteral("Plane@ID"));
    relationCombo->show();
    // Picking ends before the change is reported, so listeners of signalChange find the selection
    // modes already put back and the clicks disconnected.
    slotDeactivePlane();
    emit signalChange();
}

void CAnglePlane::slotAngleChange()
{
    emit signalChange();
}
