// The main window: arrange and align actions, stacking order, grouping and locking of the selection.

#include "gui/frames/mainframe/arrangementactions.h"
#include "gui/frames/mainframe/choicesetting.h"
#include "gui/frames/mainframe/mainframe.h"

#include "command/cmd/compositionarrangement.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/electriccomponentsarrangement.h"
#include "command/cmd/groupelements.h"
#include "command/cmd/sheetcomponentsarrangement.h"
#include "command/cmd/sheetcomponentstate.h"
#include "command/cmd/ungroupelements.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/object3d.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/projectgui.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// Turns the arrange, align, stacking, grouping and locking slots into commands on the current
// designer's selection. Each arrange and align slot passes its type to runArrangementAction, which
// settles running tools, marks the menu entry and lets arrangeComponents choose the command by
// designer type. The other slots settle the tools themselves and then read the designer and its
// selection afresh. Work that depends on a command's outcome, such as grouping electric symbols
// after a 3D grouping, is handed to executeThen, as the command may run later.
const QString groupSymbolsKey = QStringLiteral("Designer3D/Group electric symbols together with compositions");

// These numbers are what storeChoice is given and what currentChoice is compared with, so
// renumbering them would change the meaning of an answer already remembered.
enum GroupSymbolsChoice { GroupSymbolsNever = 0, GroupSymbolsAlways = 1, GroupSymbolsAsk = 2 };

void logUnsupportedDesigner()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("nie obsługiwany typ designera!"));
}

// Gives null for a missing designer as well as for a designer without a project; the selection
// readers below turn that into an empty list, so their callers need only test for emptiness.
std::shared_ptr<SelectionManager> selectorOf(Designer* designer)
{
    const ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    return project ? project->selector() : nullptr;
}

QList<std::shared_ptr<Object3D>> selectedObjects3D(Designer* designer)
{
    const std::shared_ptr<SelectionManager> selector = selectorOf(designer);
    return selector ? selector->getSelectedObjects3D().values() : QList<std::shared_ptr<Object3D>>();
}

QList<std::shared_ptr<ElectricComponent>> selectedElectricComponents(Designer* designer)
{
    const std::shared_ptr<SelectionManager> selector = selectorOf(designer);
    // The selection may have no electric list at all, so the pointer is tested before its values
    // are taken; the condition covers both tests, and either failing gives an empty list.
    return selector && selector->getSelectedElectricComponents() ? selector->getSelectedElectricComponents()->values()
                                                                 : QList<std::shared_ptr<ElectricComponent>>();
}

/// A copy: unselecting a component changes the selection's own list.
QList<SheetComponentPtr> selectedSheetComponents(Designer* designer)
{
    const std::shared_ptr<SelectionManager> selector = selectorOf(designer);
    return selector && selector->getSelectedSheetComponents() ? *selector->getSelectedSheetComponents()
                                                              : QList<SheetComponentPtr>();
}

} // namespace

// ---------------------------------------------------------------------------------------- the dispatcher

void MainFrame::runArrangementAction(cmd::Arrangement::ArrangementType type)
{
    // The type serves as an index into arrangementActions further down, so negative values and
    // TYPE_COUNT itself are refused before anything else happens.
    if (type < 0 || type >= cmd::Arrangement::TYPE_COUNT)
        return;
    // Asked before newActionStart, so that a No leaves the running tool and the menu as they were.
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    // With false the panels are not told to finish their previous action, but the designers still
    // finish theirs and the dialog manager still gets its new-action call.
    newActionStart(false);
    const ArrangementAction& row = arrangementActions[static_cast<std::size_t>(type)];
    // The row holds object names, and findChild looks them up among the window's children. A name
    // in the table that no longer matches the form gives a null pointer here, not a build error,
    // so rename both together.
    setActionForMenu(findChild<QMenu*>(QLatin1String(row.menu)), findChild<QAction*>(QLatin1String(row.action)));
    arrangeComponents(type);
}

// Picks the command by the designer that is current now, after the tools were settled. A selection
// too small for its designer ends the call with no command and no tree refresh.
void MainFrame::arrangeComponents(cmd::Arrangement::ArrangementType type)
{
    Designer* designer = getCurrentDesigner();
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D: {
        // The 3D rules measure every box on its own: one object is arranged as well.
        const QList<std::shared_ptr<Object3D>> objects = selectedObjects3D(designer);
        if (objects.isEmpty())
            return;
        commandManager->execute(std::make_shared<cmd::CompositionArrangement>(objects, type, designer));
        refreshProjectTree();
        return;
    }
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX: {
        const QList<std::shared_ptr<ElectricComponent>> components = selectedElectricComponents(designer);
        // Unlike in 3D, a lone symbol is not arranged: with one selected, 1 < 2 returns here,
        // while two or more go to the command. Sheets follow the same limit.
        if (components.size() < 2)
            return;
        commandManager->execute(std::make_shared<cmd::ElectricComponentsArrangement>(components, type, designer));
        refreshProjectTree();
        return;
    }
    case Designer::DESIGNER_SHEET: {
        const QList<SheetComponentPtr> components = selectedSheetComponents(designer);
        if (components.size() < 2)
            return;
        commandManager->execute(std::make_shared<cmd::SheetComponentsArrangement>(components, type, designer));
        refreshProjectTree();
        return;
    }
    // Other designer types have nothing to arrange; only the tree is refreshed.
    default:
        refreshProjectTree();
        return;
    }
}

// ---------------------------------------------------------------------------------- arrange and align

void MainFrame::arrangeHorizontal()
{
    // This slot and those down to alignToBackElement differ only in the type they pass. A new one
    // needs an enum value below TYPE_COUNT and a table row at that same index, or the wrong menu
    // entry gets marked.
    runArrangementAction(cmd::Arrangement::Horizontal);
}

void MainFrame::arrangeHorizontalEqualInterspace()
{
    runArrangementAction(cmd::Arrangement::HorizontalEqualInterspace);
}

void MainFrame::arrangeHorizontaLleft()
{
    runArrangementAction(cmd::Arrangement::HorizontalLeft);
}

void MainFrame::arrangeHorizontalRight()
{
    runArrangementAction(cmd::Arrangement::HorizontalRight);
}

void MainFrame::arrangeVertical()
{
    runArrangementAction(cmd::Arrangement::Vertical);
}

void MainFrame::arrangeVerticalEqualInterspace()
{
    runArrangementAction(cmd::Arrangement::VerticalEqualInterspace);
}

void MainFrame::arrangeVerticalTop()
{
    runArrangementAction(cmd::Arrangement::VerticalTop);
}

void MainFrame::arrangeVerticalBottom()
{
    runArrangementAction(cmd::Arrangement::VerticalBottom);
}

void MainFrame::arrangeAlongZ()
{
    runArrangementAction(cmd::Arrangement::AlongZ);
}

void MainFrame::arrangeAlongZEqualInterspace()
{
    runArrangementAction(cmd::Arrangement::AlongZEqualInterspace);
}

void MainFrame::arrangeAlongZFront()
{
    runArrangementAction(cmd::Arrangement::AlongZFront);
}

void MainFrame::arrangeAlongZBack()
{
    runArrangementAction(cmd::Arrangement::AlongZBack);
}

void MainFrame::alignHorizontal()
{
    runArrangementAction(cmd::Arrangement::AlignHorizontal);
}

void MainFrame::alignVertical()
{
    runArrangementAction(cmd::Arrangement::AlignVertical);
}

void MainFrame::alignDepth()
{
    runArrangementAction(cmd::Arrangement::AlignDepth);
}

void MainFrame::alignTop()
{
    runArrangementAction(cmd::Arrangement::AlignTop);
}

void MainFrame::alignBottom()
{
    runArrangementAction(cmd::Arrangement::AlignBottom);
}

void MainFrame::alignLeft()
{
    runArrangementAction(cmd::Arrangement::AlignLeft);
}

void MainFrame::alignRight()
{
    runArrangementAction(cmd::Arrangement::AlignRight);
}

void MainFrame::alignFront()
{
    runArrangementAction(cmd::Arrangement::AlignFront);
}

void MainFrame::alignBack()
{
    runArrangementAction(cmd::Arrangement::AlignBack);
}

void MainFrame::alignToLeftElement()
{
    // Distinct from AlignLeft: the command receives another type, and the menu entry comes from
    // another row of the table. The same holds for the five slots that follow.
    runArrangementAction(cmd::Arrangement::AlignToLeftElement);
}

void MainFrame::alignToRightElement()
{
    runArrangementAction(cmd::Arrangement::AlignToRightElement);
}

void MainFrame::alignToTopElement()
{
    runArrangementAction(cmd::Arrangement::AlignToTopElement);
}

void MainFrame::alignToBottomElement()
{
    runArrangementAction(cmd::Arrangement::AlignToBottomElement);
}

void MainFrame::alignToFrontElement()
{
    runArrangementAction(cmd::Arrangement::AlignToFrontElement);
}

void MainFrame::alignToBackElement()
{
    runArrangementAction(cmd::Arrangement::AlignToBackElement);
}

// -------------------------------------------------------------------------------------- stacking order

void MainFrame::restackSelectedSheetComponents(bool front)
{
    // The publish question comes first here too, so a refusal leaves an open tool panel unfinished
    // and untouched.
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    // Finishing a tool panel may have changed the current designer: it is read again.
    Designer* designer = getCurrentDesigner();
    if (getCurrentDesignerType() != Designer::DESIGNER_SHEET) {
        logUnsupportedDesigner();
        return;
    }
    const QList<SheetComponentPtr> components = selectedSheetComponents(designer);
    // The order of the tests matters: a null designer yields an empty list, so getSheet is reached
    // only when there is a designer to ask.
    if (components.isEmpty() || !designer->getSheet())
        return;
    commandManager->execute(std::make_shared<cmd::SheetComponentState>(
        components, front ? cmd::SheetComponentState::BRING_TO_FRONT : cmd::SheetComponentState::SEND_TO_BACK,
        designer));
}

void MainFrame::arrangeBringToFront()
{
    restackSelectedSheetComponents(true);
}

void MainFrame::arrangeSendToBack()
{
    restackSelectedSheetComponents(false);
}

// ------------------------------------------------------------------------------------------- grouping

void MainFrame::arrangeGroup()
{
    newActionStart(true);
    Designer* designer = getCurrentDesigner();
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_SHEET: {
        const QList<SheetComponentPtr> components = selectedSheetComponents(designer);
        if (components.isEmpty())
            return;
        commandManager->execute(std::make_shared<cmd::GroupElements>(components, designer));
        refreshProjectTree();
        return;
    }
    case Designer::DESIGNER_3D: {
        const QList<std::shared_ptr<Object3D>> objects = selectedObjects3D(designer);
        if (objects.isEmpty())
            return;
        ProjectGUI* tab = getCurrentPGUI();
        auto grouping = std::make_shared<cmd::GroupElements>(objects, tab, designer);
        // The manager may only queue the grouping: the schemes on which its compositions have symbols
        // are known once it has run.
        QPointer<ProjectGUI> guardedTab(tab);
        // The callback holds the command weakly and so does not prolong its life. If the command
        // is gone or did not end, neither the symbol question nor the tree refresh takes place.
        std::weak_ptr<cmd::Base> weakGrouping = grouping;
        executeThen(grouping, [this, weakGrouping, guardedTab](bool ended) {
            if (const std::shared_ptr<cmd::Base> done = weakGrouping.lock(); ended && done)
                groupSymbolsOfGrouping(done, guardedTab);
        });
        return;
    }
    default:
        // Scheme elements are grouped by the electric element actions.
        logUnsupportedDesigner();
        return;
    }
}

// Runs once the 3D grouping has ended, and groups the matching electric symbols if the stored
// choice or the user says so. Every way out refreshes the tree, because arrangeGroup leaves that
// to this method.
void MainFrame::groupSymbolsOfGrouping(const std::shared_ptr<cmd::Base>& command, QPointer<ProjectGUI> tab)
{
    auto grouping = std::dynamic_pointer_cast<cmd::GroupElements>(command);
    // The schemes are looked for among the designers of the tab: a closed tab has none left.
    if (!grouping || !(grouping->getStatus() & cmd::STATUS_DONE) || !tab) {
        refreshProjectTree();
        return;
    }
    // A designer closed while the question is open is left out, not used.
    QList<QPointer<DesignerElectric>> schemes;
    for (DesignerElectric* scheme : grouping->getElectricSchemesToGroupSymbols())
        schemes << QPointer<DesignerElectric>(scheme);
    if (schemes.isEmpty()) {
        refreshProjectTree();
        return;
    }

    // Always groups without asking, Ask opens the question, and Never, like any other stored
    // number, leaves the symbols ungrouped without asking: a stored 0 fails both comparisons.
    bool groupSymbols = currentChoice(groupSymbolsKey) == GroupSymbolsAlways;
    if (currentChoice(groupSymbolsKey) == GroupSymbolsAsk) {
        QMessageBox box(QMessageBox::Question, tr("Compositions group"),
                        tr("Do you want to group electric symbols on elektric scheme?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        // The box owns the check box as its child, so it can still be read after exec returns and
        // goes away with the box.
        box.setCheckBox(new QCheckBox(tr("Remember my choice"), &box));
        // Anything but Yes counts as No. exec runs an event loop of its own, in which designers
        // can be closed; hence the weak pointers.
        groupSymbols = box.exec() == QMessageBox::Yes;
        if (groupSymbols)
            ZOK_LOG(EMessage::INFO, QStringLiteral("Grupowanie także symboli elektrycznych"));
        // A No is remembered as well as a Yes: ticked with No it stores GroupSymbolsNever, and
        // later groupings skip both the question and the symbols.
        if (box.checkBox()->isChecked())
            storeChoice(groupSymbolsKey, groupSymbols ? GroupSymbolsAlways : GroupSymbolsNever);
    }

    if (groupSymbols) {
        for (const QPointer<DesignerElectric>& scheme : schemes) {
            if (!scheme)
                continue;
            // The scheme may have changed while the question was open: only elements that still
            // stand on it and may form a group are grouped.
            QList<std::shared_ptr<ElectricElement>> elements = grouping->getElectricElementsToGroup(scheme);
            // Empty entries go before the check, so that canBeGroup judges the same list that the
            // command receives.
            elements.removeAll(nullptr);
            if (!cmd::GroupElectricalElements::canBeGroup(elements, false, nullptr))
                continue;
            // Each scheme gets a command of its own; one whose elements cannot form a group is
            // passed over without stopping the others.
            commandManager->execute(std::make_shared<cmd::GroupElectricalElements>(elements, scheme));
        }
    }
    refreshProjectTree();
}

void MainFrame::arrangeUngroup()
{
    newActionStart(true);
    Designer* designer = getCurrentDesigner();
    const std::shared_ptr<SelectionManager> selector = selectorOf(designer);
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_SHEET: {
        const QList<SheetComponentPtr> components = selectedSheetComponents(designer);
        if (!selector)
            return;
        for (const SheetComponentPtr& component : components) {
            if (!component->isType(SheetComponent::SCT_GROUP_SHEET_TYPE))
                continue;
            auto group = std::dynamic_pointer_cast<GroupSheet>(component);
            if (!group)
                continue;
            // The group leaves the selection before the command takes it apart, so that the
            // selection does not go on holding a dissolved group. The loop runs over a copy and is
            // not disturbed by this.
            selector->unselectSheetComponent(component);
            commandManager->execute(std::make_shared<cmd::UngroupElements>(group, designer));
        }
        // One refresh serves the whole loop and depends on the selection, not on groups found:
        // three plain components run no command, yet the tree is refreshed once.
        if (!components.isEmpty())
            refreshProjectTree();
        return;
    }
    case Designer::DESIGNER_3D: {
        const QList<std::shared_ptr<Object3D>> objects = selectedObjects3D(designer);
        ProjectGUI* tab = getCurrentPGUI();
        if (!selector)
            return;
        for (const std::shared_ptr<Object3D>& object : objects) {
            // Selected objects that are not composition groups are skipped and stay selected; only
            // the groups are unselected and taken apart.
            if (!object || object->getObject3DType() != Object3D::COMPOSITION_GROUP_TYPE)
                continue;
            auto group = std::dynamic_pointer_cast<CompositionGroup>(object);
            if (!group)
                continue;
            selector->unselectObject3D(object);
            commandManager->execute(std::make_shared<cmd::UngroupElements>(group, tab, designer));
        }
        if (!objects.isEmpty())
            refreshProjectTree();
        return;
    }
    default:
        logUnsupportedDesigner();
        return;
    }
}

// -------------------------------------------------------------------------------------------- locking

void MainFrame::arrangeLock(bool lock)
{
    // Locking and unlocking both count as modifications, so a published project asks in either
    // case.
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    Designer* designer = getCurrentDesigner();
    if (getCurrentDesignerType() != Designer::DESIGNER_SHEET) {
        logUnsupportedDesigner();
        return;
    }
    const std::shared_ptr<SelectionManager> selector = selectorOf(designer);
    const QList<SheetComponentPtr> components = selectedSheetComponents(designer);
    if (components.isEmpty() || !selector)
        return;
    // A locked component cannot stay selected: it no longer takes part in the editing.
    for (const SheetComponentPtr& component : components)
        selector->unselectSheetComponent(component);
    // The command gets the list copied before the unselecting, which is why it still knows its
    // components. The tree waits for the command's end, since a queued command would not have
    // changed any state yet.
    executeThen(std::make_shared<cmd::SheetComponentState>(
                    components, lock ? cmd::SheetComponentState::LOCK : cmd::SheetComponentState::UNLOCK, designer),
                [this](bool ended) {
                    if (ended)
                        refreshProjectTree();
                });
}

void MainFrame::arrangeUnlock()
{
    // Takes the whole path of locking, so unlocking clears the selection too.
    arrangeLock(false);
}
