/*
 * Adds a designer to the program as a command that can be reversed. One constructor wraps a
 * designer that already exists, while the others build a new one straight away, so construction
 * itself already creates the designer. Running the command first puts the model object of a
 * wrapped designer back into its project, then announces the designer by signal to the receiver
 * widget and the command manager, and finally marks it as changed. Reversal hands the same
 * designer to a RemoveDesigner command.
 */
#include "command/cmd/adddesigner.h"

#include "command/cmd/removedesigner.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/valuation.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "system/exceptions/baseexception.h"

#include <QWidget>

namespace cmd {

namespace {

/// Moves the entry, which the list holds, to the position (the end for -1 or a position past it).
template <typename T> void moveInto(QList<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry, int position)
{
    const int at = list.indexOf(entry);
    // A negative position leaves the entry where it is, which is the end only if it has just been
    // appended.
    if (at < 0 || position < 0)
        return;
    // The limit is the last index because the entry is already counted: in a list of three,
    // position 5 becomes 2.
    list.move(at, qMin(position, list.size() - 1));
}

// Types without a text here, such as DESIGNER_NONE for a null designer, get a null string instead
// of an error.
QString addName(int type)
{
    switch (type) {
    case Designer::DESIGNER_ELECTRIC:
        return AddDesigner::tr("Add electric scheme");
    case Designer::DESIGNER_SHEET:
        return AddDesigner::tr("Add sheet");
    case Designer::DESIGNER_TABLE:
        return AddDesigner::tr("Add table");
    case Designer::DESIGNER_PRICE:
        return AddDesigner::tr("Add valuation");
    default:
        return QString();
    }
}

} // namespace

// An explicit project wins over the designer's own; with neither, owner stays null and the steps
// of restoreModel that need a project are skipped. The model object is only remembered here, and a
// valuation is not remembered at all because restoreModel asks the designer for it.
AddDesigner::AddDesigner(Designer* existing, QWidget* receiver, ProjectPtr project)
    : DesignerTabCommand(existing), readding(existing != nullptr),
      owner(project ? project : (existing ? existing->getProject() : ProjectPtr())), receiver(receiver)
{
    setGroup(0x08);
    designerType = existing ? int(existing->getDesignerType()) : int(Designer::DESIGNER_NONE);
    setName(addName(designerType));
    if (existing) {
        if (designerType == Designer::DESIGNER_SHEET)
            sheet = existing->getSheet();
        else if (designerType == Designer::DESIGNER_ELECTRIC)
            electricScheme = existing->getElectricScheme();
        else if (auto* table = dynamic_cast<DesignerExport*>(existing))
            baseExport = table->getBaseExport();
    }
    connectReceiver();
}

void AddDesigner::restoreModel()
{
    // Nothing of this happens before the command runs: building a reversal, or an undo the manager
    // refuses, leaves the project as it is.
    switch (designerType) {
    case Designer::DESIGNER_SHEET:
        // Taking the sheet again puts it back into the project and rebuilds its components.
        if (sheet)
            designer->asDesignerSheet()->setSheet(sheet, true);
        // The move has to follow setSheet, since the sheet must be in the project before it can be
        // given its old place.
        if (owner && sheet)
            owner->moveSheet(sheet, listPosition);
        break;
    case Designer::DESIGNER_ELECTRIC:
        if (auto* electric = dynamic_cast<DesignerElectric*>(designer))
            electric->reopenDesigner();
        // The scheme is looked up only after the designer was reopened; if the list does not hold
        // it, moveInto changes nothing.
        if (owner && electricScheme)
            moveInto(*owner->getElectricSchemes(), electricScheme, listPosition);
        break;
    case Designer::DESIGNER_TABLE:
        // The check keeps a table that is still in the project from being entered twice.
        if (owner && baseExport && !owner->getExports()->contains(baseExport))
            owner->addExport(baseExport);
        if (owner && baseExport)
            moveInto(*owner->getExports(), baseExport, listPosition);
        break;
    case Designer::DESIGNER_PRICE:
        // The valuation the designer's removal took out of the project comes back with it, at its place.
        if (auto* price = dynamic_cast<DesignerPrice*>(designer))
            if (owner && price->getValuation() && !owner->getValuations().contains(price->getValuation())) {
                // A copy of the list, so the removals below do not disturb the loops. The
                // valuations from the wanted place onwards are taken out and added again behind
                // the restored one, which relies on addValuation appending. With A, C and position
                // 1, C is removed, then B and C are added, giving A, B, C. A position of -1 or
                // past the end removes nothing and B goes last.
                const QList<std::shared_ptr<Valuation>> before = owner->getValuations();
                const int at = listPosition >= 0 && listPosition < before.size() ? listPosition : before.size();
                for (int i = at; i < before.size(); ++i)
                    owner->removeValuation(before.at(i));
                owner->addValuation(price->getValuation());
                for (int i = at; i < before.size(); ++i)
                    owner->addValuation(before.at(i));
            }
        break;
    default:
        break;
    }
}

// The base class is initialised before the members, so the designer receives the scheme before it
// is moved into electricScheme.
AddDesigner::AddDesigner(std::shared_ptr<ElectricScheme> scheme, ProjectPtr project, const QString& name,
                         QWidget* parent, QWidget* receiver)
    : DesignerTabCommand(new DesignerElectric(project, scheme, parent)), designerType(Designer::DESIGNER_ELECTRIC),
      designerName(name), electricScheme(std::move(scheme)), receiver(receiver)
{
    setGroup(0x08);
    setName(addName(designerType));
    applyName(name);
    connectReceiver();
}

// Accepts only the table and valuation types; any other type throws before a name is set or the
// receiver connected.
AddDesigner::AddDesigner(ProjectPtr project, const QString& name, QWidget* parent, QWidget* receiver, int type)
    : designerType(type), designerName(name), receiver(receiver)
{
    setGroup(0x08);
    if (type == Designer::DESIGNER_TABLE) {
        auto* table = new DesignerExport(project, parent);
        baseExport = table->getBaseExport();
        designer = table;
    } else if (type == Designer::DESIGNER_PRICE) {
        designer = new DesignerPrice(project, parent, true);
    } else {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Wrong designer type"));
    }
    setName(addName(designerType));
    applyName(name);
    connectReceiver();
}

// The body must use the member sheet, because newSheet is empty once it has been moved from. The
// sheet may be null, in which case the projection and label updates are skipped.
AddDesigner::AddDesigner(std::shared_ptr<Sheet> newSheet, Designer3D* designer3D, ProjectPtr project,
                         const QString& name, QWidget* parent, QWidget* receiver)
    : designerType(Designer::DESIGNER_SHEET), designerName(name), sheet(std::move(newSheet)), designer3D(designer3D),
      receiver(receiver)
{
    setGroup(0x08);
    auto* sheetDesigner = new DesignerSheet(project, sheet, designer3D, parent);
    designer = sheetDesigner;
    sheetDesigner->justAdded = true;
    if (sheet && project)
        sheet->updateCompositionsForProjections(project->getCompositions(true));
    // A sheet made from a template shows the parameters of the project it joins in its texts' tokens.
    if (sheet)
        sheet->loadLabelsFromParameters();
    setName(addName(designerType));
    applyName(name);
    connectReceiver();
}

// An empty name keeps whatever name the designer already has.
void AddDesigner::applyName(const QString& name)
{
    if (designer && !name.isEmpty())
        designer->setDesignerName(name);
}

// The text-based connection resolves the slot at run time, so any widget declaring a slot
// addDesigner(Designer*) can be the receiver. Renaming that slot would still compile, but the
// connection would fail with only a Qt warning.
void AddDesigner::connectReceiver()
{
    if (receiver)
        receiverConnection =
            QObject::connect(this, SIGNAL(addDesigner(Designer*)), receiver.data(), SLOT(addDesigner(Designer*)));
}

// Restoring comes before the signal so that listeners get a designer whose model object is already
// back in the project. A newly built designer skips that step.
ExecutionStatus AddDesigner::execute()
{
    if (readding && designer)
        restoreModel();
    emit addDesigner(designer);
    markDesignerChanged(designerType);
    return EXECUTED;
}

// The reversal carries the same designer, receiver and 3D designer, with the reverse flag flipped,
// so reversing twice returns to the original direction.
std::shared_ptr<Base> AddDesigner::getReversed()
{
    auto reversed = std::make_shared<RemoveDesigner>(designer, receiver.data());
    reversed->setDesigner3D(designer3D);
    reversed->setReverse(!isReverse());
    return reversed;
}

// Without a command manager no connection is made. A repeated call with the same manager would
// connect again, and each emission would then reach it twice.
void AddDesigner::connectCommandManagerSignals()
{
    if (auto* manager = getCommandManager())
        managerConnection =
            QObject::connect(this, &AddDesigner::addDesigner, manager, &CommandManager::sigCmdAddDesigner);
}

} // namespace cmd
