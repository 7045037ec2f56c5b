// The main window: drawing actions.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/commandmanager.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3d.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/figure/electric/electricarcdraw.h"
#include "gui/toolbox/figure/electric/electriccircledraw.h"
#include "gui/toolbox/figure/electric/electriclinedraw.h"
#include "gui/toolbox/figure/electric/electricrectangledraw.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/widgets/statustip.h"

#include <QAction>
#include <QPointer>

// ---- figures drawn into the symbol of an electric element

bool MainFrame::startFigureDrawing(FigureGate gate)
{
    // The order is edit check, newActionStart(true), then the gate. A refusal by the gate thus
    // comes after the previous action has already been closed, whereas a refusal by the edit check
    // leaves it alone.
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return false;
    newActionStart(true);
    switch (gate) {
    case FigureGate::NoKeepingPanelOpen: {
        // Only a panel of kind 1 keeps the dock; the pending panels were finished above.
        constexpr int keepingKind = 1;
        TBWidget* current = dialogManager ? dialogManager->getCurrentTBWidget() : nullptr;
        // Drawing is refused when the current panel is of kind 1. Another kind, no panel, or no
        // dialog manager lets it go on.
        return !(current && int(current->getEditWidgetType()) == keepingKind);
    }
    case FigureGate::SchemeDesigner: {
        ProjectGUI* tab = getCurrentPGUI();
        return tab && tab->getCurrentTab() == Designer::DESIGNER_ELECTRIC;
    }
    }
    // Reached only with a gate value outside the two enumerators handled above; such a value
    // refuses the drawing.
    return false;
}

std::shared_ptr<ElectricElement> MainFrame::electricElementToDrawInto(QAction* action)
{
    // The cast gives null when the focused component is not an electric element. The message is
    // shown here, prefixed with the action's text, so the drawing slots just return on null.
    auto element =
        std::dynamic_pointer_cast<ElectricElement>(getProjectElectricElementFromFocus(ITEM_ELECTRIC_ELEMENT));
    if (!element && statusTip)
        statusTip->showMessageInfo(tr("%1: Electric element is not selected").arg(action->text()), QString(),
                                   QString());
    return element;
}

void MainFrame::openFigurePanel(TBChildWidget* panel, const std::shared_ptr<ElectricElement>& element)
{
    // The element's item stays open at the next tree refresh, so that the new figure shows below it.
    electricElementExpanded.set(element, true);
    initEditElectricFigure(panel);
}

void MainFrame::drawRectangle()
{
    // This gate requires an electric designer in front. The segment and arc slots use the other
    // gate, which looks at the open panel and does not test the designer's type.
    if (!startFigureDrawing(FigureGate::SchemeDesigner))
        return;
    auto element = electricElementToDrawInto(ui->actionRectangle);
    if (!element)
        return;
    openFigurePanel(new ElectricRectangleDraw(getCurrentDesigner(), element, commandManager, dialogManager), element);
}

void MainFrame::drawCircle()
{
    if (!startFigureDrawing(FigureGate::SchemeDesigner))
        return;
    auto element = electricElementToDrawInto(ui->actionCircle);
    if (!element)
        return;
    openFigurePanel(new ElectricCircleDraw(getCurrentDesigner(), element, commandManager, dialogManager), element);
}

void MainFrame::drawSegment()
{
    if (!startFigureDrawing(FigureGate::NoKeepingPanelOpen))
        return;
    auto element = electricElementToDrawInto(ui->actionSegment);
    if (!element)
        return;
    openFigurePanel(new ElectricLineDraw(getCurrentDesigner(), element, commandManager, dialogManager), element);
}

void MainFrame::drawArc()
{
    if (!startFigureDrawing(FigureGate::NoKeepingPanelOpen))
        return;
    auto element = electricElementToDrawInto(ui->actionArc);
    if (!element)
        return;
    openFigurePanel(new ElectricArcDraw(getCurrentDesigner(), element, commandManager, dialogManager), element);
}

// ---- cylinder

void MainFrame::drawCylinder()
{
    addBoxForResizing(CompositionBox::Cylinder, tr("New cylinder"));
}

void MainFrame::addBoxForResizing(int boxType, const QString& name)
{
    Designer* current = getCurrentDesigner();
    // The box can only go into a 3D designer; elsewhere the call does nothing. There is no
    // newActionStart() here, because the resizing action triggered below calls it.
    if (!checkProjectCanBeEdited(current) || !current || current->getDesignerType() != Designer::DESIGNER_3D)
        return;
    QPointer<Designer3D> designer = current->asDesigner3D();
    auto box = std::make_shared<CompositionBox>(CompositionBox::BoxType(boxType), name);
    const QList<Object3DPtr> objects{box};
    auto add =
        std::make_shared<cmd::AddObject3D>(objects, designer.data(), libraryManager, false, false, nullptr, false);
    // The manager may only queue the command (another edit still runs): the box is selected, resized
    // and put on the cursor once it is in the project.
    std::weak_ptr<cmd::AddObject3D> waitedFor = add;
    executeThen(add, [this, waitedFor, designer, box, objects](bool ended) {
        const auto done = waitedFor.lock();
        // Having ended is not enough: without the STATUS_DONE bit the box may not be in the
        // project, and selecting it would be wrong.
        if (!ended || !done || !(done->getStatus() & cmd::STATUS_DONE) || !designer)
            return;
        const ProjectPtr project = designer->getProject();
        if (project && project->selector())
            project->selector()->selectObject3D(box, SelectionModes::SelectionMode(0));
        // The resizing slot reads its composition from the tree selection, so the box has to be
        // selected and the tree refreshed before the action is triggered.
        refreshProjectTree();
        ui->actionCompositionResizing->trigger();
        // The resizing page may have asked a question meanwhile: the designer can be gone.
        if (designer)
            designer->setPastedObjects3D(objects);
    });
}
