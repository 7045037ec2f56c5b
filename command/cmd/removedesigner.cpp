/*
 * Removes a designer by announcing it: a run notes where the designer's model object stands in the
 * project, then emits a signal that the receiver and, once connected, the command manager get. The
 * constructor picks up the scheme, sheet or export behind the designer, which also decides the
 * list searched for the position. The reversal is an AddDesigner given that position, so it has to
 * be built after the run.
 */
#include "command/cmd/removedesigner.h"

#include "command/cmd/adddesigner.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/valuation.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"

#include <QWidget>

namespace cmd {

RemoveDesigner::RemoveDesigner(Designer* target, QWidget* receiver) : RemoveDesigner(target, nullptr, receiver) {}

RemoveDesigner::RemoveDesigner(Designer* target, Designer3D* designer3D, QWidget* receiver)
    : DesignerTabCommand(target), designer3D(designer3D), receiver(receiver)
{
    setGroup(GROUP_EDIT);
    designerType = target ? int(target->getDesignerType()) : int(Designer::DESIGNER_NONE);
    // A null target leaves the model pointers empty and the type at DESIGNER_NONE, which gets the
    // general name below.
    if (target) {
        project = target->getProject();
        if (designerType == Designer::DESIGNER_ELECTRIC)
            electricScheme = target->getElectricScheme();
        else if (designerType == Designer::DESIGNER_SHEET)
            sheet = target->getSheet();
        else if (auto* table = dynamic_cast<DesignerExport*>(target))
            baseExport = table->getBaseExport();
    }
    switch (designerType) {
    case Designer::DESIGNER_ELECTRIC:
        setName(tr("Remove electric scheme"));
        break;
    case Designer::DESIGNER_SHEET:
        setName(tr("Remove sheet"));
        break;
    case Designer::DESIGNER_TABLE:
        setName(tr("Remove table"));
        break;
    default:
        setName(tr("Remove designer"));
        break;
    }
    // The receiver is known only as a QWidget, so the slot is looked up by its name at run time;
    // the compiler does not check that it exists.
    if (this->receiver)
        receiverConnection = QObject::connect(this, SIGNAL(removeDesigner(Designer*)), this->receiver.data(),
                                              SLOT(removeDesigner(Designer*)));
}

ExecutionStatus RemoveDesigner::execute()
{
    // Where the model object stands among the project's: its undo puts it back there.
    listPosition = -1;
    // Read before the signal goes out, because its handling may take the object off these lists.
    // An object that is not listed gives -1.
    if (project) {
        if (electricScheme)
            listPosition = project->getElectricSchemes()->indexOf(electricScheme);
        else if (sheet)
            listPosition = project->getSheets()->indexOf(sheet);
        else if (baseExport)
            listPosition = project->getExports()->indexOf(baseExport);
        else if (auto* price = dynamic_cast<DesignerPrice*>(designer))
            listPosition = project->getValuations().indexOf(price->getValuation());
    }
    emit removeDesigner(designer);
    markDesignerChanged(designerType);
    return EXECUTED;
}

std::shared_ptr<Base> RemoveDesigner::getReversed()
{
    // The receiver is held by a QPointer, so a widget destroyed in the meantime arrives here as
    // null and not as a dangling pointer.
    auto reversed = std::make_shared<AddDesigner>(designer, receiver.data(), project);
    reversed->setDesigner3D(designer3D);
    reversed->setListPosition(listPosition);
    reversed->setReverse(!isReverse());
    return reversed;
}

void RemoveDesigner::connectCommandManagerSignals()
{
    if (auto* manager = getCommandManager())
        managerConnection =
            QObject::connect(this, &RemoveDesigner::removeDesigner, manager, &CommandManager::sigCmdRemoveDesigner);
}

} // namespace cmd
