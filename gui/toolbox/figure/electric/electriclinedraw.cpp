#include "gui/toolbox/figure/electric/electriclinedraw.h"

#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "command/commandmanager.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/figures/temporaryfigure.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "gui/toolbox/component/cinvert.h"

#include <QLabel>
#include <QVBoxLayout>

ElectricLineDraw::ElectricLineDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                   CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    setUp(nullptr);
}

ElectricLineDraw::ElectricLineDraw(std::shared_ptr<Segment2d> segment, Designer* designer,
                                   std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                                   QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    setUp(segment);
}

void ElectricLineDraw::setUp(const std::shared_ptr<Segment2d>& segment)
{
    titleLabel->setText(segment ? tr("Editing segments") : tr("Drawing line segments"));
    previousSegment.reset();
    currentSegment =
        segment ? std::static_pointer_cast<Segment2d>(beginEditing(segment)) : std::make_shared<Segment2d>();
    workingFigure = currentSegment;
    temporaryFigure->figure = currentSegment;
    if (this->element)
        this->element->addTemporaryFigure(temporaryFigure);
    emit change();
    initialize();
    if (editedFigure) {
        closedSwitch->setEnabled(false);
        closedSwitch->hide();
    }
    blockSerialization();
}

ElectricLineDraw::~ElectricLineDraw()
{
    if (element)
        element->removeTemporaryFigure(closingFigure);
    delete closingFigure;
}

void ElectricLineDraw::initialize()
{
    segmentCount = 0;
    finishedByDoubleClick = false;
    lastCommand.reset();
    closingSegment = std::make_shared<Segment2d>();
    closingFigure = new TemporaryFigure(*temporaryFigure);
    closingFigure->figure = closingSegment;
    if (element)
        element->addTemporaryFigure(closingFigure);
    closingFigure->hide();
    closedSwitch = new CInvert(tr("Closed"), this);
    layout->insertWidget(1, closedSwitch);
    closedSwitch->setChecked(false);
    connect(closedSwitch, &CInvert::signalChange, this, &ElectricLineDraw::changeClosedType);
}

void ElectricLineDraw::changeClosedType(int state)
{
    Q_UNUSED(state)
    if (closedSwitch->isChecked())
        closingFigure->show();
    else
        closingFigure->hide();
    emit change();
}

void ElectricLineDraw::designerLeftClick(gp_Pnt point)
{
    Q_UNUSED(point)
}

void ElectricLineDraw::designerLeftClickRelease(gp_Pnt point)
{
    const QPointF p = toElement(point);
    if (!started) {
        currentSegment->setFirstPoint(p);
        currentSegment->setSecondPoint(p);
        emit change();
        started = true;
        closingSegment->setFirstPoint(p);
        closingSegment->setSecondPoint(p);
        lastPoint = p;
        return;
    }
    if (editedFigure) {
        // The edited segment ends where the click was; a click on its start does not finish it.
        currentSegment->setSecondPoint(p);
        if (!isDegenerate(*currentSegment))
            callOk();
        return;
    }
    // The segment ends where the click was. A click on the chain's end (the first half of a double
    // click there, or a click repeated in place) fixes nothing: a segment of zero length is no figure.
    currentSegment->setSecondPoint(p);
    if (isDegenerate(*currentSegment))
        return;
    lastPoint = p;
    lastCommand = std::make_shared<cmd::AddFigureToSymbol>(currentSegment, element, getSourceDesigner());
    ++segmentCount;
    lastCommand->setTemporary(true);
    commandManager->execute(lastCommand);
    emit change();
    previousSegment = currentSegment;
    currentSegment = std::make_shared<Segment2d>(p, p);
    workingFigure = currentSegment;
    temporaryFigure->figure = currentSegment;
}

void ElectricLineDraw::designerMoveTo(gp_Pnt point)
{
    if (!started)
        return;
    const QPointF p = toElement(point);
    currentSegment->setSecondPoint(p);
    closingSegment->setSecondPoint(p);
}

void ElectricLineDraw::designerDoubleLeftClick(gp_Pnt point)
{
    Q_UNUSED(point)
    // The release before the double click fixed its segment (or nothing, on the chain's end); the chain
    // ends at the last fixed point.
    finishedByDoubleClick = true;
    callOk();
}

void ElectricLineDraw::close()
{
    if (finished)
        return;
    finished = true;
    if (editedFigure) {
        // Nothing was fixed on the way: the base gives the edited segment its new shape.
    } else if (cancelled) {
        commandManager->rejectAllTemporary();
    } else {
        if (segmentCount > 0) {
            // The segment following the pointer is not part of the chain.
            temporaryFigure->figure.reset();
            // A chain of one segment has nothing to close; a closing line of zero length is no figure.
            closingSegment->setSecondPoint(lastPoint);
            if (closedSwitch->isChecked() && segmentCount > 1 && !isDegenerate(*closingSegment)) {
                auto closing = std::make_shared<cmd::AddFigureToSymbol>(closingSegment, element, getSourceDesigner());
                closing->setTemporary(true);
                commandManager->execute(closing);
            }
        }
        commandManager->confirmTemporaryAsOne(titleLabel->text(), true, getSourceDesigner());
    }
    if (element)
        element->removeTemporaryFigure(closingFigure);
    ElectricFigureDraw::close();
}
