// The main window: adding library compositions.
//
// A drag that enters a designer pre-loads its library entry on a loader thread; the drop (or an add
// action of the library dock) asks the loading manager for the compositions; the manager's queued
// answer becomes one cmd::AddObject3D in slotFinishedCompositionLoad. No slot waits for a load.

#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/mainframe/refreshblock.h"

#include "ui_mainframe.h"

#include "command/cmd/composition/updatecompositionholes.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/xcore/xcore.h"
#include "gui/frames/compositionAssistant/assistantcompositionload.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "gui/toolbox/library/privatelibraryedit.h"
#include "gui/widgets/dialogdropoptions.h"
#include "gui/widgets/statustip.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QIcon>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidgetItem>

namespace {

// Item kinds and data roles of the library trees.
constexpr int LIBRARY_ENTRY_ITEM = 1100;
// This number and the two file kinds are used twice: as the type of the tree item and as the role
// under which the item stores its value. They lie above both QTreeWidgetItem::UserType (1000) and
// Qt::UserRole (256), so they clash with neither range of Qt.
constexpr int COMPOSITION_FILE_ITEM = 1200;
constexpr int GROUP_FILE_ITEM = 1400;
// This one is used only as a role. An item that has a valid value under it comes from the
// assistant and is loaded by loadByAssistant, whatever its type.
constexpr int ASSISTANT_INDEX_ROLE = 1300;

/// Kind of DialogManager::callNewAction that also closes an open wire tool.
constexpr auto NEW_ACTION_CLOSING_WIRE_TOOL = static_cast<DialogManager::MainframeNewActionType>(2);

/// Whether the drop asks for the number of copies: the right button, or Control without any other
/// modifier.
bool asksForCopies(Qt::MouseButtons buttons)
{
    // The buttons are tested as a mask, so right together with left counts. The modifiers are
    // compared as a whole, so Control with Shift does not ask.
    return (buttons & Qt::RightButton) || QApplication::keyboardModifiers() == Qt::ControlModifier;
}

/// The 3D-view flag of the designer's project handed to the loader. Only a switchboard project has
/// one; the complex scheme's project loads without its 3D view.
bool modelViewFlag(Designer* designer)
{
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    if (!project || project->getProjectType() != Project::SWITCHBOARD_PROJECT)
        return false;
    // The type is checked first and the cast result again, so a project that only claims the type
    // gives false instead of a null access.
    auto switchboard = std::dynamic_pointer_cast<SwitchboardProject>(project);
    return switchboard && switchboard->isModelview3dVisible();
}

} // namespace

void MainFrame::closeToolPanelsForAdd()
{
    // The block lives until the method returns and so spans the whole of callNewAction.
    RefreshBlock block(this);
    if (dialogManager)
        dialogManager->callNewAction(NEW_ACTION_CLOSING_WIRE_TOOL);
}

// Returns the number of copies to load, or 0 when the user cancelled the dialog. Callers must stop
// on 0. The dialog runs an event loop, so they must also check afterwards that the designer's tab
// is still open.
int MainFrame::askDropCopies(const CUID& cuid, Qt::MouseButtons buttons)
{
    // The drop that ends a drag is served by the drag's own pre-load (one copy): a number asked for
    // it would be ignored.
    if (dragPreloads.remove(cuid))
        return 1;
    // An ordinary drop needs no dialog and means one copy.
    if (!asksForCopies(buttons))
        return 1;
    DialogDropOptions dialog(this);
    dialog.move(QCursor::pos());
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // An accepted dialog never gives less than 1, so a count of 0 typed by the user cannot be
    // mistaken for a cancel.
    return qMax(1, dialog.getCompositionsCount());
}

void MainFrame::slotLibraryChangeMiniatureVisibleButtonClick()
{
    // The arrow on the button doubles as the state: pointing up, it means that this click shows
    // the miniature, otherwise that it hides it.
    setVisibleLibraryMiniatureWidget(ui->toolButtonShowHideLibraryMiniature->arrowType() == Qt::UpArrow);
}

// Receives the result of a load and puts it into the project. A null point means that the caller
// gave no place. With atPointer set the result belongs to a drag still under way, so the point is
// replaced by the current cursor position. The steps are ordered: check that the target still
// exists, add the objects, cut the holes, then adjust snapping, selection or view.
void MainFrame::slotFinishedCompositionLoad(Designer* designer, QList<CompositionPtr> compositions, bool loadOk,
                                            QPoint point, bool atPointer)
{
    // The designer travelled as a plain pointer through the loaders: it is touched only while one of
    // the open tabs still holds it.
    ProjectGUI* tab = getProjectGui(designer);
    if (!tab) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty, wynik ładowania pominięty"));
        return;
    }
    const ProjectPtr project = designer->getProject();
    if (!project) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projektant bez projektu, wynik ładowania pominięty"));
        return;
    }
    // The cursor has moved on while the entry was loading, so its position is read now and
    // converted to the designer's coordinates.
    if (atPointer) {
        point = designer->mapFromGlobal(QCursor::pos());
        // The loading manager keeps no failed pre-load: a later drop of that entry loads on its own.
        if (!loadOk) {
            // A returned composition tells which entry failed, and only that one is forgotten.
            // Without it the failed entry is unknown, so all are dropped. If an entry stayed in
            // the set, askDropCopies would take its next drop for one already served.
            if (!compositions.isEmpty() && compositions.first())
                dragPreloads.remove(compositions.first()->getCUID());
            else
                dragPreloads.clear();
        }
    }
    // Read before the objects are added, because afterwards the scene is no longer empty. The view
    // is fitted at the end on the strength of this value.
    const bool sceneWasEmpty = project->isScene3DEmpty();
    closeToolPanelsForAdd();

    try {
        // The first composition stands for the whole result. Null entries further back do not stop
        // the load and are left out by the loops below.
        if (compositions.isEmpty() || !compositions.first()) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Failure loading composition!"));
            statusTip->showMessageWarn(tr("Failure loading composition!"), QString(), QString());
            emit signalProjectIsReady(project);
            return;
        }
        if (!loadOk) {
            // A load with errors may still have given usable compositions, so the user decides
            // whether to go on. The project is held by a shared pointer and can therefore still be
            // announced after its tab has closed.
            const bool goOn = canContinueLoadCompositionFromLib(libraryManager->getErrorInfo());
            // The question ran an event loop: the tab may have been closed meanwhile.
            tab = getProjectGui(designer);
            if (!goOn || !tab) {
                // Whoever waits for this project must not wait for good.
                emit signalProjectIsReady(project);
                return;
            }
        }
        // The project may have been closed although this method still holds it. Only one that the
        // manager still lists receives the objects.
        if (!projectManager || !projectManager->getAllProjects().contains(project))
            return;

        QList<Object3DPtr> objects;
        for (const CompositionPtr& composition : compositions)
            if (composition)
                objects << composition;
        // QPoint::isNull is true for (0, 0), the value that callers pass when there is no drop
        // position. The command is then built without a point.
        if (!point.isNull())
            commandManager->execute(
                std::make_shared<cmd::AddObject3D>(objects, designer, libraryManager, point, false, true, tab));
        else
            commandManager->execute(
                std::make_shared<cmd::AddObject3D>(objects, designer, libraryManager, false, true, tab, true));

        // The holes are cut into the shapes the library load has just given, each on a thread of its own.
        for (const CompositionPtr& composition : compositions)
            if (composition && composition->hasHoles())
                commandManager->execute(std::make_shared<cmd::UpdateCompositionHoles>(composition, designer));

        const Designer::DesignerType type = designer->getDesignerType();
        // An object at the pointer is still being dragged, so the snapping data is rebuilt to take
        // it into account. Objects added without a drag need only a suitable view.
        if (atPointer) {
            if (type == Designer::DESIGNER_3D) {
                project->initializeSnappingLists();
            } else if (type == Designer::DESIGNER_ELECTRIC || type == Designer::DESIGNER_COMPLEX) {
                const std::shared_ptr<ElectricScheme> scheme = designer->getElectricScheme();
                QList<std::shared_ptr<ElectricComponent>> elements;
                for (const CompositionPtr& composition : compositions) {
                    // The element is looked up by its composition, which works only now that
                    // AddObject3D has run. A composition without an element on this scheme is
                    // passed over.
                    std::shared_ptr<ElectricElement> element =
                        scheme && composition ? scheme->getElectricElement(composition) : nullptr;
                    if (element)
                        elements << element;
                }
                // The new elements become the selection before the snapping data is initialized.
                designer->selectElectricComponents(elements, XCore::SingleSelection);
                if (auto* electric = qobject_cast<DesignerElectric*>(designer))
                    electric->initializeSnappingData();
            }
        } else if (type == Designer::DESIGNER_3D) {
            // Only the first content of an empty scene is fitted to the view. With objects already
            // there fitDepth is used, so the view the user has chosen is not replaced by a full
            // fit.
            if (sceneWasEmpty && designer->getXCore())
                designer->getXCore()->fit(true);
            else
                designer->fitDepth();
        }
    } catch (const BaseException& e) {
        // The exception is logged and goes no further, so the signal below is still sent and
        // whoever waits for the project is released.
        zokLog(EMessage(&e));
    }
    emit signalProjectIsReady(project);
}

// Adds the symbol like any other composition, then ends the wire with it. The called slot returns
// nothing, so success is worked out afterwards from the open tab and the scheme.
void MainFrame::slotFinishedCompositionToElectricWireLoad(Designer* designer, ElectricSchemePtr scheme,
                                                          CompositionPtr composition, ElectricWirePtr wire, bool status)
{
    slotFinishedCompositionLoad(designer, {composition}, status, QPoint(0, 0), false);
    // The symbol ends the wire only when it was added: its designer is still open and the load gave it.
    if (!getProjectGui(designer) || !scheme || !composition || !wire)
        return;
    // The composition has no element here when the load failed or the user chose not to go on. The
    // wire is then left as it was.
    if (!scheme->getElectricElement(composition))
        return;
    try {
        scheme->endsWithSymbol(wire, composition);
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
}

// Finishes a project whose 3D models have been loaded: it connects the project to the designer's
// context, then cuts the holes. As in slotFinishedCompositionLoad, the designer is used only after
// an open tab has been found for it.
void MainFrame::slotModelsLoadingFinished(ProjectPtr project, Designer* designer)
{
    if (!project || !getProjectGui(designer)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty, wynik ładowania pominięty"));
        return;
    }
    Designer3D* designer3D = designer->asDesigner3D();
    if (!designer3D) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Modele 3D załadowane dla projektanta innego niż 3D"));
        return;
    }
    // The mutex is handed over along with the context it belongs to. Both must be set before
    // updateContext works with them.
    project->setContext(designer3D->getContext(), designer3D->getContextMutex());
    project->updateContext();
    if (ProjectGUI* tab = getCurrentPGUI())
        tab->setDesigner3DVisible(true);
    // The holes come last, when the models are loaded and the context is in place. One command is
    // issued for each composition that has any.
    for (const CompositionPtr& composition : project->getCompositions(true))
        if (composition && composition->hasHoles() && commandManager)
            commandManager->execute(std::make_shared<cmd::UpdateCompositionHoles>(composition, designer));
}

// Common end of both drag-enter slots. It starts loading one copy while the user is still dragging
// and notes the entry, so that askDropCopies recognises the drop. A project with a published sheet
// gets no pre-load, nor does a drag without an entry or a designer.
void MainFrame::startDragPreload(const std::shared_ptr<CompositionData>& entry)
{
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : nullptr;
    if (project && project->hasPublishedSheet(nullptr))
        return;
    Designer* designer = getCurrentDesigner();
    if (!entry || !designer)
        return;
    // Each use of compositionLoadingManager here is preceded by this call. Keep that order when
    // adding another.
    _initTaskCompositionLoad();
    // Noted before the load starts, so that a failure reported later finds the entry and can
    // remove it.
    dragPreloads.insert(entry->getCUID());
    compositionLoadingManager->startLoadingComposition(entry, designer, LOAD_LIBRARY_ITEMS, 1, true);
}

void MainFrame::slotDesignerDragEnterItem(QTreeWidgetItem* item)
{
    closeToolPanelsForAdd();
    // Only library entries are pre-loaded. Files and assistant items are loaded when they are
    // dropped. The tool panels have been closed by then for every kind of item.
    if (!item || item->type() != LIBRARY_ENTRY_ITEM || item->data(0, ASSISTANT_INDEX_ROLE).isValid())
        return;
    startDragPreload(item->data(0, LIBRARY_ENTRY_ITEM).value<std::shared_ptr<CompositionData>>());
}

void MainFrame::slotDesignerDragEnterCuid(CUID cuid)
{
    closeToolPanelsForAdd();
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : nullptr;
    // startDragPreload makes the same test. Here it saves looking up the library entry for a drag
    // that will not be pre-loaded.
    if (project && project->hasPublishedSheet(nullptr))
        return;
    startDragPreload(libraryManager->getCompositionDataByCUID(cuid, true));
}

// Serves both a real drop and the add actions of the library dock. The dock passes withoutPoint,
// because the cursor is then over the dock and not over the scene.
void MainFrame::slotDesignerDropItem(QTreeWidgetItem* item, Qt::MouseButtons buttons, bool withoutPoint)
{
    Designer* designer = getCurrentDesigner();
    if (!item || !checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);
    closeToolPanelsForAdd();

    // Tested before the item type, since an assistant item would otherwise be loaded as an
    // ordinary library entry, without the data of its assistant.
    if (item->data(0, ASSISTANT_INDEX_ROLE).isValid()) {
        loadByAssistant(item->data(0, LIBRARY_ENTRY_ITEM).value<std::shared_ptr<CompositionData>>(),
                        item->data(0, ASSISTANT_INDEX_ROLE).toInt(), designer);
        return;
    }
    switch (item->type()) {
    case LIBRARY_ENTRY_ITEM: {
        const auto entry = item->data(0, LIBRARY_ENTRY_ITEM).value<std::shared_ptr<CompositionData>>();
        if (!entry)
            return;
        // Remembered before the dialog opens: the user may have let go of Control by the time it
        // closes, and the same question would then give another answer.
        const bool asked = asksForCopies(buttons);
        const int copies = askDropCopies(entry->getCUID(), buttons);
        if (copies == 0)
            return;
        // A dialog answer or an add without a point lines the copies up beside the scene.
        QPoint point(0, 0);
        // A left-button drop gives one copy at the cursor. A right-button drop answered with 3
        // gives three copies and keeps the point at (0, 0), which slotFinishedCompositionLoad
        // takes as no point.
        if (!asked && !withoutPoint)
            point = designer->mapFromGlobal(QCursor::pos());
        // The dialog ran an event loop: the designer's tab may have gone meanwhile.
        if (!getProjectGui(designer))
            return;
        _initTaskCompositionLoad();
        compositionLoadingManager->loadComposition(entry, designer, LOAD_LIBRARY_ITEMS, copies, modelViewFlag(designer),
                                                   point);
        break;
    }
    // File items carry only a path, which is passed on with no mouse button.
    case COMPOSITION_FILE_ITEM:
        slotDesignerDropCompositionFile(item->data(0, COMPOSITION_FILE_ITEM).toString(), Qt::NoButton);
        break;
    case GROUP_FILE_ITEM:
        slotDesignerDropCompositionGroupFile(item->data(0, GROUP_FILE_ITEM).toString(), Qt::NoButton);
        break;
    default:
        break;
    }
}

void MainFrame::loadByAssistant(const std::shared_ptr<CompositionData>& entry, int assistantId, Designer* designer)
{
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    if (!entry || !project || !assistantCompositionLoad)
        return;
    const auto selector = project->selector();
    // The assistant receives the compositions selected at this moment. A project without a
    // selector counts as having none selected.
    assistantCompositionLoad->loadComposition(selector ? selector->getSelectedCompositions() : QSet<CompositionPtr>(),
                                              entry, AssistantWidget::getAsisstantTreeData(assistantId), designer);
}

// Counterpart of slotDesignerDropItem for a drop that carries only an identifier. A fromAssistant
// of 0 or more is an assistant's number, a negative value means an ordinary entry.
void MainFrame::slotDesignerDropCuid(CUID cuid, int fromAssistant, Qt::MouseButtons buttons)
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);
    closeToolPanelsForAdd();

    if (fromAssistant >= 0) {
        loadByAssistant(libraryManager->getCompositionDataByCUID(cuid, true), fromAssistant, designer);
        return;
    }
    const std::shared_ptr<CompositionData> entry = libraryManager->getCompositionDataByCUID(cuid, true);
    if (!entry)
        return; // the library manager has told the user
    const int copies = askDropCopies(cuid, buttons);
    // Two reasons to stop after the dialog: the user cancelled it, or the tab was closed while it
    // was open and the designer must no longer be used.
    if (copies == 0 || !getProjectGui(designer))
        return;
    const QPoint point = designer->mapFromGlobal(QCursor::pos());
    _initTaskCompositionLoad();
    compositionLoadingManager->loadComposition(entry, designer, LOAD_LIBRARY_ITEMS, copies, modelViewFlag(designer),
                                               point);
}

// Works only as a slot of a menu action: without a QAction as sender it does nothing. With the
// wire tool open the symbol is loaded onto the wire being drawn, otherwise the placement becomes a
// pending operation.
void MainFrame::addElectricSymbol()
{
    const Designer::DesignerType type = getCurrentDesignerType();
    if (type != Designer::DESIGNER_ELECTRIC && type != Designer::DESIGNER_COMPLEX)
        return;
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // The entry is later read from the menu's own action and not from the sender, so this call has
    // to come first.
    setActionForMenu(ui->menuAdd_electrical_symbol, action);

    TBWidget* frame = dialogManager ? dialogManager->getCurrentTBWidget() : nullptr;
    auto* wireTool = frame ? qobject_cast<ElectricSchemeAddWire*>(frame->getSourceWidget()) : nullptr;
    if (wireTool) {
        const auto entry =
            ui->menuAdd_electrical_symbol->menuAction()->data().value<std::shared_ptr<CompositionData>>();
        if (!entry) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Composition Data is null for inserting electrical symbol"));
            return;
        }
        const std::shared_ptr<ElectricWire> wire = wireTool->getCurrentElectricWire();
        if (!wire) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Electric wire is null for inserting electrical symbol"));
            statusTip->showMessageWarn(tr("Electrical symbol can not be added to this electric wire"), QString(),
                                       QString());
            return;
        }
        _initTaskCompositionLoad();
        // The tool is confirmed only if the manager accepted the request. Otherwise it stays open
        // with its wire.
        if (compositionLoadingManager->loadCompositionToElectricWire(entry, wireTool->getDesigner(), wire,
                                                                     LOAD_TO_ELECTRIC_WIRE, true))
            frame->callOk();
        return;
    }
    // A placement already pending stays as it is.
    if (pendingOperation == OPERATION_NONE)
        beginPendingOperation(OPERATION_ELECTRIC_SYMBOL, action);
}

void MainFrame::slotLibraryEditLibraryPrivate()
{
    newActionStart(true);
    // The panel over the whole private folder (no composition to save): OK and Cancel.
    openPrivateLibraryPage(new PrivateLibraryEdit(ui->toolboxPanel), TBWidget::ButtonOk | TBWidget::ButtonCancel);
}

void MainFrame::slotLibraryCollapseCurrentTree()
{
    newActionStart(true);
    if (libraryFrame)
        libraryFrame->collapseCurrentTree();
}

void MainFrame::slotLibraryCollapseAllTrees()
{
    newActionStart(true);
    if (libraryFrame)
        libraryFrame->collapseAllTrees();
}

void MainFrame::slotLibraryUpdateCompositionNameMode()
{
    // The mode is kept as the number in the data of the checked action. One known action is enough
    // to find the group, and so whichever action is checked in it.
    QActionGroup* group = ui->actionLibrariesShowCompositionName->actionGroup();
    QAction* active = group ? group->checkedAction() : nullptr;
    if (!active || !libraryFrame)
        return;
    libraryFrame->setCompositionNameMode(static_cast<BaseLibraryFrame::CompositionNameMode>(active->data().toInt()));
}

// Overload without an argument, for the plain add action: it loads without asking for options.
void MainFrame::slotLibraryAddCompositionToCurrentProject()
{
    slotLibraryAddCompositionToCurrentProject(false);
}

void MainFrame::slotLibraryAddCompositionToCurrentProject(bool withOptions)
{
    if (!getCurrentPGUI()) {
        statusTip->showMessageWarn(
            tr("Composition can not be added because no project selected :-( Select project tab first"), QString(),
            QString());
        return;
    }
    if (libraryFrame && libraryFrame->isCompositionSelected()) {
        // The add is passed off as a drop. The right button makes asksForCopies return true and so
        // opens the dialog, while the left one leaves the choice to the Control key.
        slotDesignerDropItem(libraryFrame->getCurrentItem(), withOptions ? Qt::RightButton : Qt::LeftButton, true);
        return;
    }
    statusTip->showMessageWarn(tr("Suitable composition is not selected"), QString(), QString());
}

void MainFrame::slotLibraryAddCompositionToCurrentProjectWithOptions()
{
    slotLibraryAddCompositionToCurrentProject(true);
}
