// The main window: sheet actions.
//
// The slots that work on drawing sheets open the sheet tool panels in the tool dock (the panels issue
// their own commands and confirm them as one undo step), run the page, clone and scaling commands, put
// the project's QR code, an image file or another project's electric scheme on the sheet, and add sheet
// and valuation designers to the current project.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/base.h"
#include "command/cmd/clonecommands.h"
#include "command/cmd/scale.h"
#include "command/cmd/sheetpages.h"
#include "command/commandmanager.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/sheettemplatedialog.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/sheet/sheetdimensioning.h"
#include "gui/toolbox/sheet/sheetdrawing.h"
#include "gui/toolbox/sheet/sheetimage.h"
#include "gui/toolbox/sheet/sheetprojection.h"
#include "gui/toolbox/sheet/sheetsettings.h"
#include "gui/toolbox/sheet/sheettechnicaldescription.h"
#include "gui/toolbox/sheet/sheettext.h"
#include "io/files/zokfile.h"
#include "system/logger/emessage.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QSet>

namespace {

/// The selected sheet components of the project, in selection order.
QList<SheetComponentPtr> selectedSheetComponents(const ProjectPtr& project)
{
    // No project or no selector gives an empty list, so callers need only test isEmpty().
    if (!project || !project->selector())
        return {};
    // The selector hands out a pointer to its list; returning a copy keeps the caller's selection
    // fixed even if the selector's list changes while open panels are being finished.
    const QList<SheetComponentPtr>* selected = project->selector()->getSelectedSheetComponents();
    return selected ? *selected : QList<SheetComponentPtr>();
}

/// The texts to edit: each selected text once, a clone on another page of an earlier one left out.
QList<SheetComponentPtr> withoutLaterClones(const QList<SheetComponentPtr>& selected)
{
    QList<SheetComponentPtr> edited;
    QSet<SheetComponentPtr> seen;
    for (const SheetComponentPtr& component : selected) {
        if (!component)
            continue;
        // Order decides which copy stays. With A, its clone A2 and B selected in that order, A is
        // kept and A2 goes into the seen set, so A2 is skipped and B is kept: the result is A, B.
        // With A2 selected first, A2 would be kept instead.
        if (!seen.contains(component))
            edited << component;
        const QSet<SheetComponentPtr> clones = component->getConnectedClones();
        seen.unite(clones);
    }
    return edited;
}

/// The designer as a sheet designer; null for a designer of another type (the downcast would throw).
DesignerSheet* asSheet(Designer* designer)
{
    return designer && designer->getDesignerType() == Designer::DESIGNER_SHEET ? designer->asDesignerSheet() : nullptr;
}

} // namespace

// ------------------------------------------------------------------------------------------ the frame

DesignerSheet* MainFrame::beginSheetAction()
{
    // The common start of the sheet slots. Both refusals, an edit that is not permitted and a
    // designer that is no sheet, come before newActionStart(), so they leave the open panels as
    // they are. A null result means the caller must simply stop.
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return nullptr;
    DesignerSheet* sheetDesigner = asSheet(designer);
    if (!sheetDesigner)
        return nullptr;
    // Has to be taken before newActionStart(): a plain pointer could not tell afterwards that the
    // designer was deleted.
    QPointer<DesignerSheet> guarded(sheetDesigner);
    newActionStart(true);
    // Finishing the open panels runs their commands, which may close the designer.
    return guarded.data();
}

// The common end of the panel slots: the panel goes into the tool dock with Ok and Cancel first
// and is then initialised for editing. Without a dialog manager only the initialisation runs.
void MainFrame::openSheetPanel(DesignerSheet* designer, BaseSheetEdit* panel)
{
    if (!panel)
        return;
    if (dialogManager)
        dialogManager->createNewDialog(designer, TBWidget::SheetEditType, TBWidget::ButtonOk | TBWidget::ButtonCancel,
                                       panel, tr("Edit"));
    initEditSheet(panel);
}

// ------------------------------------------------------------------------------------------ panels

void MainFrame::slotSheetProjections()
{
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    auto* panel = new SheetProjection(designer, commandManager, dialogManager);
    // The panel is told of designers that commands add or remove while it is open. The connections
    // are made before the panel is shown, so it misses no change from then on.
    connectChecked(commandManager, SIGNAL(sigCmdRemoveDesigner(Designer*)), panel, SLOT(slotRemoveDesigner(Designer*)));
    connectChecked(commandManager, SIGNAL(sigCmdAddDesigner(Designer*)), panel, SLOT(slotAddDesigner(Designer*)));
    openSheetPanel(designer, panel);
}

void MainFrame::slotSheetDrawing()
{
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    // The actions of the Draw menu are handed to the panel; the edit slot below passes the same
    // ones, so new and existing drawings are edited with the same set.
    openSheetPanel(designer, new SheetDrawing(designer, commandManager, ui->menuDraw->actions(), dialogManager));
}

void MainFrame::slotSheetText()
{
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    openSheetPanel(designer, new SheetText(designer, commandManager, QList<QAction*>(), dialogManager));
}

void MainFrame::slotSheetImage3DModel()
{
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    openSheetPanel(designer, new SheetImage(designer, commandManager, dialogManager));
}

void MainFrame::slotSheetSettings()
{
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    openSheetPanel(designer, new SheetSettings(designer, commandManager, dialogManager));
}

void MainFrame::slotSheetDimensioning()
{
    Designer* current = getCurrentDesigner();
    if (!current)
        return;
    // Tested before beginSheetAction(), so a refusal for a complex project does not finish the
    // panels already open. A designer without a project passes this test.
    if (current->getProject() && current->getProject()->isComplex()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak możliwości wymiarowania dla projektu kompleksowego"));
        return;
    }
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    openSheetPanel(designer, new SheetDimensioning(designer, commandManager, dialogManager));
}

void MainFrame::slotSheetTechnicalDescriptions()
{
    Designer* current = getCurrentDesigner();
    if (!current)
        return;
    // The same early refusal as for dimensioning: it must stay ahead of beginSheetAction() to
    // leave the open panels alone.
    if (current->getProject() && current->getProject()->isComplex()) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Brak możliwości wstawiania opisu technicznego dla projektu kompleksowego"));
        return;
    }
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    openSheetPanel(designer, new SheetTechnicalDescription(designer, commandManager, dialogManager));
}

// ------------------------------------------------------------------------------------------ direct inserts

void MainFrame::slotSheetAddProjectQrCode()
{
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    // No panel is opened for this insert, so the slot itself refreshes the project tree
    // afterwards.
    SheetDrawing::insetProjectQrCode(designer, commandManager);
    refreshProjectTree();
}

void MainFrame::slotSheetImage()
{
    DesignerSheet* designer = beginSheetAction();
    if (!designer)
        return;
    SheetDrawing::loadImage(designer, commandManager);
    refreshProjectTree();
}

void MainFrame::slotSheetImportElectricalScheme()
{
    Designer* current = getCurrentDesigner();
    // Unlike beginSheetAction(), a designer of another type does not end the slot here: the open
    // panels are still finished and the null guard below stops it.
    DesignerSheet* sheetDesigner = asSheet(current);
    // Placing another project's scheme changes this sheet like every sheet action: the publication
    // question is asked first.
    if (sheetDesigner && !checkProjectCanBeEdited(sheetDesigner))
        return;
    QPointer<DesignerSheet> guarded(sheetDesigner);
    newActionStart(true);
    // Covers two cases: the current designer was no sheet, or it was closed while the panels were
    // finished.
    if (!guarded)
        return;
    // The project file is read at once; its scheme is placed when its compositions have loaded.
    open(QString(), true, false, false, false, guarded.data(), QPoint(0, 0));
}

// ------------------------------------------------------------------------------------------ pages and clones

void MainFrame::slotSheetAddNewPage()
{
    DesignerSheet* designer = beginSheetAction();
    // The null test must come first because the dock question takes the designer. Without a dialog
    // manager nothing is asked and the page is added directly.
    if (!designer || (dialogManager && !dialogManager->canBeCreateNewAction(designer, tr("Adding new page"), false)))
        return;
    commandManager->execute(std::make_shared<cmd::AddNewPage>(designer, -1));
}

void MainFrame::slotSheetRemoveCurrentPage()
{
    DesignerSheet* designer = beginSheetAction();
    if (!designer ||
        (dialogManager && !dialogManager->canBeCreateNewAction(designer, tr("Removing current page"), false)))
        return;
    commandManager->execute(std::make_shared<cmd::RemovePage>(designer, -1));
}

void MainFrame::slotSheetElementClone(bool enable)
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return;
    // Guarded as a plain Designer because its type is tested only after newActionStart();
    // asSheet() accepts the null left by a closed designer.
    QPointer<Designer> guarded(current);
    newActionStart(true);
    DesignerSheet* designer = asSheet(guarded.data());
    if (!designer)
        return;
    if (!designer->getSheet()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Sheet is null"));
        return;
    }
    // Read after the open panels were finished, so the command gets the selection as their
    // commands left it.
    const QList<SheetComponentPtr> selected =
        selectedSheetComponents(projectManager ? projectManager->getCurrent() : ProjectPtr());
    if (enable)
        commandManager->execute(std::make_shared<cmd::CloneToAllPages>(selected, designer));
    else
        commandManager->execute(std::make_shared<cmd::DisableCloneToAllPages>(selected, designer));
    refreshProjectTree();
}

// ------------------------------------------------------------------------------------------ element edit

void MainFrame::slotSheetElementEdit()
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return;
    DesignerSheet* designer = asSheet(current);
    if (!designer)
        return;
    // The selection comes from the designer's own project, and holding the shared pointer keeps
    // that project alive through the steps below.
    const ProjectPtr project = designer->getProject();
    const QList<SheetComponentPtr> selected = selectedSheetComponents(project);
    // The first component chooses the panel, so a null first entry counts as no selection.
    if (selected.isEmpty() || !selected.first()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak zaznaczonego elementu wydruku do edycji"));
        return;
    }
    // Asked before any dock question, so an unfinished edit is not disturbed by a second one. The
    // user is told as well as the log; without a UserInfo instance only the message is dropped.
    if (designer->isInEditMode()) {
        ZOK_LOG(EMessage::DEBUG,
                QStringLiteral("Nie można wywołać ponownej edycji ponieważ projektant już jest w trakcie edycji!"));
        if (UserInfo* info = UserInfo::getInstance())
            info->showMessageInfo(tr("Previous edition was not completed!"), QString(), tr("Sheet element edit"));
        return;
    }

    // A shared pointer of its own: the component stays valid even if finishing a panel removes it
    // from the project.
    const SheetComponentPtr first = selected.first();
    const bool several = selected.size() > 1;
    QPointer<DesignerSheet> guarded(designer);
    // The tool-dock question (it may finish the open panel) and the new action; false ends the slot.
    auto begin = [&]() -> bool {
        // Both this question and newActionStart() can finish a panel and close the designer, hence
        // a check after each. The cases below may use the raw designer pointer only after begin()
        // returned true.
        if (dialogManager && !dialogManager->canBeCreateNewAction(designer, QString(), false))
            return false;
        if (!guarded)
            return false;
        newActionStart(true);
        return !guarded.isNull();
    };

    BaseSheetEdit* panel = nullptr;
    // The type of the first component decides for the whole selection. With a text first and a
    // figure second, the text panel opens and gets both.
    switch (first->getType()) {
    case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE: {
        // The steps of begin() are written out here because the 3D tests must stand between the
        // dock question and newActionStart(): a new action starts only once the projection is
        // known to be editable.
        if (dialogManager && !dialogManager->canBeCreateNewAction(designer, QString(), false))
            return;
        if (!guarded)
            return;
        // The cast gives null for a project of another kind, which is refused just like a
        // switchboard whose 3D model is not visible.
        auto* switchboard = dynamic_cast<SwitchboardProject*>(project.get());
        if (!switchboard || !switchboard->isModelview3dVisible()) {
            ZOK_LOG(EMessage::DEBUG,
                    QStringLiteral("Nie można wywołać edycji ponieważ projekt nie obsługuje modelu 3D!"));
            if (UserInfo* info = UserInfo::getInstance())
                info->showMessageWarn(tr("Editing modelview projection is not allowed at current mode"), QString(),
                                      tr("Sheet element edit"));
            return;
        }
        // Only the first selected projection is tested for a running update. If the cast fails,
        // the test is passed over and the panel still opens.
        const auto projection = std::dynamic_pointer_cast<ModelviewProjection>(first);
        if (projection && projection->isUpdating()) {
            ZOK_LOG(EMessage::DEBUG,
                    QStringLiteral("Nie można wywołać edycji ponieważ rzut jest w trakcie aktualizacji!"));
            if (UserInfo* info = UserInfo::getInstance())
                info->showMessageWarn(tr("Wait for modelview projection update finished"), QString(),
                                      tr("Sheet element edit"));
            return;
        }
        newActionStart(true);
        // newActionStart() may have closed the designer since the last check, and the panel
        // constructors below take the raw pointer.
        if (!guarded)
            return;
        panel = several ? new SheetProjection(selected, designer, commandManager, dialogManager)
                        : new SheetProjection(first, designer, commandManager, dialogManager);
        break;
    }
    case SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE:
    case SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE:
    case SheetComponent::SCT_TABLE_SHEET_TYPE:
        if (!begin())
            return;
        panel = several ? new SheetProjection(selected, designer, commandManager, dialogManager)
                        : new SheetProjection(first, designer, commandManager, dialogManager);
        break;
    case SheetComponent::SCT_FIGURE_SHEET_TYPE:
        if (!begin())
            return;
        panel = several ? new SheetDrawing(selected, designer, commandManager, ui->menuDraw->actions(), dialogManager)
                        : new SheetDrawing(first, designer, commandManager, ui->menuDraw->actions(), dialogManager);
        break;
    case SheetComponent::SCT_TEXT_SHEET_TYPE:
        if (!begin())
            return;
        // The choice follows the size of the original selection. A text selected together with its
        // clone counts as several, so the list constructor is used even though the filtered list
        // holds one text.
        panel = several ? new SheetText(withoutLaterClones(selected), designer, commandManager, QList<QAction*>(),
                                        dialogManager)
                        : new SheetText(first, designer, commandManager, QList<QAction*>(), dialogManager);
        break;
    case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
        if (!begin())
            return;
        panel = several ? new SheetDimensioning(selected, designer, commandManager, dialogManager)
                        : new SheetDimensioning(first, designer, commandManager, dialogManager);
        break;
    case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
        if (!begin())
            return;
        // Only the first selected description, whatever else is selected.
        panel = new SheetTechnicalDescription(first, designer, commandManager, dialogManager);
        break;
    default:
        // Other types have no editor here; the slot ends before any panel is finished or new
        // action started.
        return;
    }
    // The panel is set on every path that reaches this point, since each case either creates one
    // or returns.
    openSheetPanel(designer, panel);
}

// ------------------------------------------------------------------------------------------ scaling

void MainFrame::slotSheetComponentScaled(SheetComponentPtr component, REAL scaleX, REAL scaleY, gp_Vec translation,
                                         bool temporary)
{
    // The factors are narrowed to float for the command; the translation is passed on as it came.
    auto command =
        std::make_shared<cmd::Scale>(component, float(scaleX), float(scaleY), translation, getCurrentDesigner());
    // The flag has to be set before execute(), which hands the command to the manager.
    if (temporary)
        command->setTemporary(true);
    // The designer has shown the change already: the manager only records it.
    command->setExecuteFirstTime(false);
    commandManager->execute(command);
}

void MainFrame::slotSheetComponentScaled(SheetComponentPtr component, QPointF from, QPointF to,
                                         SheetComponent::RectPosition position, bool temporary)
{
    // The variant for a change given by two points and a rectangle position instead of factors;
    // the rest follows the overload above.
    auto command = std::make_shared<cmd::Scale>(component, from, to, position, getCurrentDesigner());
    if (temporary)
        command->setTemporary(true);
    // As above, the change is already visible on the sheet, and executing it now would apply it a
    // second time.
    command->setExecuteFirstTime(false);
    commandManager->execute(command);
}

// ------------------------------------------------------------------------------------------ new designers

void MainFrame::slotProjectAddNewSheet()
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return;
    newActionStart(true);
    // Fetched again because finishing the panels may have closed the designer or made another one
    // current. With none left the dialog simply gets no project.
    current = getCurrentDesigner();

    SheetTemplateDialog dialog(this, current ? current->getProject().get() : nullptr);
    // An empty path does not mean cancel: accepted with an empty path adds a sheet without a
    // template, accepted with a path reads that template. The dialog's result must therefore be
    // checked separately.
    const QString path = dialog.getTemplate();
    if (dialog.result() != QDialog::Accepted)
        return;

    if (!path.isEmpty()) {
        auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        // Registered before read(), so the task manager already knows the file when reading
        // starts.
        if (taskManager)
            taskManager->addTask(file.get());
        // The finished file is delivered to slotFinishedReadTemplate, so this branch adds no
        // designer itself. The slot is named by text and looked up at run time: a changed
        // signature would still compile but no longer connect. A non-zero result is only logged.
        if (file->read(path, this, SLOT(slotFinishedReadTemplate(std::shared_ptr<BaseFile>)), 0) != 0)
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Odczyt pliku %1 zakończony błędem: %2").arg(path, file->getErrorString()));
        return;
    }
    ProjectGUI* tab = getCurrentPGUI();
    if (!tab)
        return;
    // The designer's signals are connected before its tab becomes current, so whatever it emits
    // during the switch already reaches the window.
    if (DesignerSheet* designer = tab->addSheetDesigner(nullptr)) {
        initializeDesignerSignals(designer);
        tab->setCurrentTab(designer);
    }
}

void MainFrame::slotProjectAddNewValuation()
{
    // The provider test precedes newActionStart(), so a blocked command leaves the open panels
    // untouched.
    if (System::isBruxProvider()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Blocked for BRUX"));
        return;
    }
    newActionStart(true);
    // Looked up after newActionStart(), whose commands may have changed what is open. The project
    // serves only as a test here; the designer is added through the project's tab.
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!project) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Project is NULL"));
        return;
    }
    ProjectGUI* tab = getCurrentPGUI();
    if (!tab)
        return;
    // A null result means no valuation designer was added, and the current tab then stays as it
    // is.
    if (Designer* designer = tab->addPriceDesigner()) {
        initializeDesignerSignals(designer);
        tab->setCurrentTab(designer);
    }
}
