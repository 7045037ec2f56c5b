/*
 * Runs the life of a sheet panel from a snapshot of the sheet at opening to one confirmed step, or
 * none, at closing. In between, the add and remove methods keep the list of components, send a
 * temporary command to the command manager and call refresh, which puts the listed components back
 * into edit mode. slotCancel only sets a flag; slotClose reads it, leaves edit mode, and then
 * rejects or confirms what was issued. Removal can leave records of position and clone mark, from
 * which replacements can be placed.
 */
#include "gui/toolbox/sheet/basesheetedit.h"

#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/removesheetcomponent.h"
#include "command/commandmanager.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designersheet.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
/// The OK and the Cancel button of the hosting page.
constexpr int okButtonFlag = 0x400;
constexpr int cancelButtonFlag = 0x400000;
/// The sheet bit of the project's change flags.
constexpr quint32 sheetChangedBit = 4;
} // namespace

BaseSheetEdit::BaseSheetEdit(DesignerSheet* designer, CommandManager* manager, QWidget* parent)
    : DesignerEvent(designer, parent, true), sheetDesigner(designer), commandManager(manager)
{
    initialize();
}

// listEditing tells this constructor from the single one even when the list holds one component.
// withClones is static, so it can run in the initialiser list.
BaseSheetEdit::BaseSheetEdit(const QList<SheetComponentPtr>& edited, DesignerSheet* designer, CommandManager* manager,
                             QWidget* parent)
    : DesignerEvent(designer, parent, true), sheetDesigner(designer), commandManager(manager),
      components(withClones(edited)), editing(true), listEditing(true)
{
    initialize();
}

BaseSheetEdit::BaseSheetEdit(const SheetComponentPtr& edited, DesignerSheet* designer, CommandManager* manager,
                             QWidget* parent)
    : DesignerEvent(designer, parent, true), sheetDesigner(designer), commandManager(manager),
      components(withClones({edited})), editing(true)
{
    initialize();
}

BaseSheetEdit::~BaseSheetEdit() = default;

// With A, B and C in one clone family, editing A alone gives B, C, A. Editing A and B gives C, A,
// B: B is left out of A's clones because it is itself edited, and its own turn finds A and C
// already listed. Null entries are dropped.
QList<SheetComponentPtr> BaseSheetEdit::withClones(const QList<SheetComponentPtr>& edited)
{
    QList<SheetComponentPtr> result;
    for (const SheetComponentPtr& component : edited) {
        if (!component)
            continue;
        // A set has no order of its own: the clones come by their ids so that a panel lists them
        // the same way every time.
        // Editing two members of one family lists each member once (removing one twice would fail).
        if (result.contains(component))
            continue;
        const QSet<SheetComponentPtr> family = component->getConnectedClones();
        QList<SheetComponentPtr> clones;
        for (const SheetComponentPtr& clone : family)
            if (clone && clone != component && !result.contains(clone) && !edited.contains(clone))
                clones.append(clone);
        std::sort(clones.begin(), clones.end(), [](const SheetComponentPtr& a, const SheetComponentPtr& b) {
            return a->getSheetComponentId() < b->getSheetComponentId();
        });
        result += clones;
        result.append(component);
    }
    return result;
}

QByteArray BaseSheetEdit::sheetBytes() const
{
    QByteArray bytes;
    const auto sheet = sheetDesigner ? sheetDesigner->getSheet() : nullptr;
    if (!sheet)
        return bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The fixed stream version gives both snapshots the same format, so they differ only through
    // what the sheet writes.
    stream.setVersion(QDataStream::Qt_4_6);
    sheet->serialize(stream);
    return bytes;
}

void BaseSheetEdit::initialize()
{
    // Taken before anything else: subclass constructors run later, so whatever they change on the
    // sheet counts as a change at closing.
    openingBytes = sheetBytes();
    if (sheetDesigner)
        sheetDesigner->setEnableTemporaryCommands(true);
    setFocusPolicy(Qt::ClickFocus);

    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(mainLayout);

    labelTitle = new QLabel(this);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    labelTitle->setStyleSheet(QStringLiteral("font-weight: 75; font-size: 10pt; font-family: \"MS Shell Dlg 2\";"));
    labelTitle->setTextFormat(Qt::PlainText);
    labelTitle->setScaledContents(false);
    labelTitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    labelTitle->setIndent(-1);
    mainLayout->addWidget(labelTitle);

    if (sheetDesigner)
        sheetDesigner->enableEditMode(components);
}

void BaseSheetEdit::deactivated(bool deactivate)
{
    // The meaning is inverted: deactivated(true) disconnects and deactivated(false) connects
    // again.
    setConnecting(!deactivate);
}

void BaseSheetEdit::removeSelectedElements()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented"));
}

void BaseSheetEdit::refresh()
{
    if (sheetDesigner)
        sheetDesigner->enableEditMode(components);
    emit projectIsChanged();
}

void BaseSheetEdit::slotSettingsChange() {}

void BaseSheetEdit::keyPressEvent(QKeyEvent* event)
{
    pressDesignerKey(event->key());
    // QWidget's default ignores a key it doesn't use, which lets the event travel on to the parent
    // widget.
    QWidget::keyPressEvent(event);
}

void BaseSheetEdit::designerLeftClick(gp_Pnt) {}

void BaseSheetEdit::designerDoubleLeftClick(gp_Pnt)
{
    callOk();
}

void BaseSheetEdit::slotCancel(bool)
{
    // A cancel that is refused must not leave the flag set, or a later OK would reject the user's
    // work.
    if (canClose())
        canceled = true;
}

void BaseSheetEdit::slotClose(bool)
{
    if (!canClose())
        return;
    // Done ahead of the check for a command manager and of both outcomes, so the designer leaves
    // edit mode and temporary commands whichever way the panel closes.
    if (sheetDesigner) {
        sheetDesigner->disableEditMode();
        sheetDesigner->setEnableTemporaryCommands(false);
    }
    if (!commandManager)
        return;
    if (canceled) {
        commandManager->rejectAllTemporary();
        return;
    }
    // Only a confirmed step changes the project: a panel that issued nothing, or whose commands left
    // the sheet as it found it (an OK without a change), leaves it unmarked and adds no step.
    if (commandManager->temporaryCount() > 0 && sheetBytes() == openingBytes) {
        // Two commands that undo each other give a count of 2 but equal bytes, so both are
        // rejected and no step appears in the history.
        commandManager->rejectAllTemporary();
        return;
    }
    // Asked before the confirmation, which takes up the temporary commands; afterwards the count
    // could not tell whether there had been any.
    const bool stepMade = commandManager->temporaryCount() > 0;
    commandManager->confirmTemporaryAsOne(labelTitle->text(), true, sheetDesigner);
    if (stepMade && sheetDesigner) {
        if (ProjectPtr project = sheetDesigner->getProject())
            project->updateChangedFlag(sheetChangedBit, Project::BY_HISTORY); // part of the step just confirmed
    }
}

void BaseSheetEdit::executeTemporary(const std::shared_ptr<cmd::Base>& command)
{
    // The mark has to be set before execution, since the command manager receives the command only
    // once. The command must not be null.
    command->setTemporary(true);
    if (commandManager)
        commandManager->execute(command);
}

void BaseSheetEdit::addComponent(SheetComponentPtr component, QPointF position)
{
    if (!component) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Add component is NULL"));
        return;
    }
    // Listed before refresh runs, so that the new component is in edit mode along with the others.
    components.append(component);
    executeTemporary(std::make_shared<cmd::AddSheetComponent>(component, sheetDesigner, position));
    refresh();
}

void BaseSheetEdit::addComponent(SheetComponentPtr component, bool toCenter)
{
    if (!component) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Add component is NULL"));
        return;
    }
    components.append(component);
    executeTemporary(std::make_shared<cmd::AddSheetComponent>(component, sheetDesigner));
    if (toCenter && sheetDesigner) {
        // The move is applied straight to the component after the add command has run, not as a
        // command of its own.
        if (auto sheet = sheetDesigner->getSheet())
            component->translate(sheet->translationToCenterOfScreen(component), false);
    }
    refresh();
}

void BaseSheetEdit::addComponents(const QList<SheetComponentPtr>& added, const QList<QPointF>& positions, bool cloned)
{
    QList<SheetComponentPtr> list;
    for (const SheetComponentPtr& component : added)
        if (component)
            list.append(component);
    if (list.isEmpty())
        return;
    components += list;
    executeTemporary(std::make_shared<cmd::AddSheetComponent>(list, sheetDesigner, positions, cloned));
    // Only an empty position list leads to centring, and each component then gets its own
    // translation. When positions are given, placing is left to the command.
    if (positions.isEmpty() && sheetDesigner) {
        if (auto sheet = sheetDesigner->getSheet())
            for (const SheetComponentPtr& component : list)
                component->translate(sheet->translationToCenterOfScreen(component), false);
    }
    refresh();
}

void BaseSheetEdit::addComponentInfo(const SheetComponentPtr& component)
{
    if (!component)
        return;
    componentInfos.append(ComponentInfo{component->getCenterOfGravity(), component->isCloned()});
}

void BaseSheetEdit::removeComponent(SheetComponentPtr component)
{
    if (!component)
        return;
    // Edit mode is left while the component is still listed; refresh then enters it again with the
    // remaining ones.
    if (sheetDesigner)
        sheetDesigner->disableEditMode();
    // A component that isn't in the list gives -1 and leaves the list as it is, but the command to
    // remove it from the sheet is still issued.
    const int at = components.indexOf(component);
    if (at >= 0)
        components.removeAt(at);
    executeTemporary(std::make_shared<cmd::RemoveSheetComponent>(component, sheetDesigner));
    refresh();
}

void BaseSheetEdit::removeAllComponents()
{
    if (sheetDesigner)
        sheetDesigner->disableEditMode();
    // Old records go first, so that record i belongs to component i of this removal.
    componentInfos.clear();
    // The loop runs over a copy, so a change to the member list while the commands execute can't
    // disturb it.
    const QList<SheetComponentPtr> taken = components;
    for (const SheetComponentPtr& component : taken) {
        // Recorded before the removal, while the component still stands on the sheet.
        addComponentInfo(component);
        executeTemporary(std::make_shared<cmd::RemoveSheetComponent>(component, sheetDesigner));
    }
    components.clear();
    refresh();
}

QList<QPointF> BaseSheetEdit::getPositions() const
{
    QList<QPointF> positions;
    positions.reserve(componentInfos.size());
    for (const ComponentInfo& info : componentInfos)
        positions.append(info.position);
    return positions;
}

bool BaseSheetEdit::isClonedToAllPages() const
{
    // The first record speaks for the whole set; with no records the answer is false.
    return !componentInfos.isEmpty() && componentInfos.first().cloned;
}

void BaseSheetEdit::enableToolboxButtons(bool enable)
{
    // The buttons and the permission to close change together, so closing by another route, such
    // as a double click, follows the same state.
    emit signalCallEnableButton(okButtonFlag, enable);
    emit signalCallEnableButton(cancelButtonFlag, enable);
    closeAllowed = enable;
}
