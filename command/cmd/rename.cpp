/*
 * Changes the name of whichever target its constructor was given and reports it through bits
 * passed to markProjectChanged. Four optional pointers tell the targets apart; with none of them
 * set, the command's designer is renamed. execute applies the new name and then emits
 * refreshNames, which setUp has connected to the widget if that has such a slot. getReversed
 * builds the same command with the two names swapped, so undo is just another run of execute.
 */
#include "command/cmd/rename.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/x/designer/designer.h"

namespace cmd {

Rename::Rename(Designer* designer, std::shared_ptr<ElectricElement> element, const QString& oldName,
               const QString& newName, QWidget* namesWidget)
    : Base(designer), oldName(oldName), newName(newName), electricElement(std::move(element)), namesWidget(namesWidget)
{
    setUp(tr("Rename electric element"));
}

Rename::Rename(Designer* designer, const QString& oldName, const QString& newName, QWidget* namesWidget)
    : Base(designer), oldName(oldName), newName(newName), namesWidget(namesWidget)
{
    setUp(tr("Rename designer"));
}

Rename::Rename(CompositionPtr composition, const QString& oldName, const QString& newName, Designer* designer,
               QWidget* namesWidget)
    : Base(designer), oldName(oldName), newName(newName), composition(std::move(composition)), namesWidget(namesWidget)
{
    setUp(tr("Rename composition"));
}

Rename::Rename(std::shared_ptr<CompositionGroup> group, const QString& oldName, const QString& newName,
               Designer* designer, QWidget* namesWidget)
    : Base(designer), oldName(oldName), newName(newName), compositionGroup(std::move(group)), namesWidget(namesWidget)
{
    setUp(tr("Rename group"));
}

Rename::Rename(ProjectPtr project, const QString& oldName, const QString& newName, Designer* designer,
               QWidget* namesWidget)
    : Base(designer), oldName(oldName), newName(newName), project(std::move(project)), namesWidget(namesWidget)
{
    setUp(tr("Rename project"));
}

void Rename::setUp(const QString& caption)
{
    setName(caption);
    setGroup(GROUP_EDIT);
    // The widget is known here just as a QWidget, so the slot is looked up by name at run time;
    // without the check, connecting to a missing slot would fail with a Qt warning. A null widget
    // skips the connection.
    if (namesWidget && namesWidget->metaObject()->indexOfMethod("refreshNames()") >= 0)
        connect(this, SIGNAL(refreshNames()), namesWidget.data(), SLOT(refreshNames()));
}

ExecutionStatus Rename::execute()
{
    qint32 bits = 0;
    if (composition) {
        composition->setCompositionName(newName);
        bits = 0x01;
    } else if (project) {
        project->setProjectName(newName);
        bits = 0x20;
    } else if (electricElement) {
        // The name goes to the composition behind the element, so the bits join that of a
        // composition with that of the electric designer: 0x01 | 0x02 = 0x03.
        if (CompositionPtr owner = electricElement->getParentComposition())
            owner->setCompositionName(newName);
        bits = 0x03;
    } else if (compositionGroup) {
        compositionGroup->setName(newName);
        bits = 0x01;
    } else if (designer) {
        designer->setDesignerName(newName);
        switch (designer->getDesignerType()) {
        case Designer::DESIGNER_ELECTRIC:
            bits = 0x02;
            break;
        case Designer::DESIGNER_SHEET:
            bits = 0x04;
            break;
        case Designer::DESIGNER_TABLE:
            bits = 0x08;
            break;
        // Other designer types add no bit, yet are renamed all the same.
        default:
            break;
        }
    }
    markProjectChanged(bits);
    emit refreshNames();
    return EXECUTED;
}

std::shared_ptr<Base> Rename::getReversed()
{
    // The targets are tested in the order execute uses, so both pick the same one. Renaming "A" to
    // "B" gives a reversal with old name "B" and new name "A".
    std::shared_ptr<Rename> reversed;
    if (composition)
        reversed = std::make_shared<Rename>(composition, newName, oldName, designer, namesWidget.data());
    else if (project)
        reversed = std::make_shared<Rename>(project, newName, oldName, designer, namesWidget.data());
    else if (electricElement)
        reversed = std::make_shared<Rename>(designer, electricElement, newName, oldName, namesWidget.data());
    else if (compositionGroup)
        reversed = std::make_shared<Rename>(compositionGroup, newName, oldName, designer, namesWidget.data());
    else
        reversed = std::make_shared<Rename>(designer, newName, oldName, namesWidget.data());
    reversed->setReverse(!isReverse());
    return reversed;
}

void Rename::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void Rename::dispose()
{
    setDisposed(true);
    refreshProjectTree();
}

} // namespace cmd
