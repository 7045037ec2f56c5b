// The main window: export and print actions, and the recipe sent to the web service.

#include "gui/frames/mainframe/mainframe.h"

#include "command/cmd/setprojectlabel.h"
#include "command/commandmanager.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/project.h"
#include "core/model/projects/projectmanager.h"
#include "core/x/designer/designerexport.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/recipesender.h"
#include "gui/widgets/exportdialog/exportdialog.h"
#include "gui/widgets/printdialog/printdialog.h"
#include "gui/widgets/statustip.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Opens the print and export dialogs for the current designer and sends a project's recipe under a
// code the user confirms. Printing and exporting both branch on the designer type: some types go
// straight to the dialog, while others first need a sheet or table found in the current project
// tab. The recipe path runs in a fixed order: the publication check, the code prompt, validation,
// storing the code in the project, then sending.
const QString cdnCodeKey = QStringLiteral("cdn_code");

/// Why the recipe cannot carry this CDN code, or an empty text when it can: the code names the board
/// in the buyer's system, so it is one line of printable characters.
QString cdnCodeProblem(const QString& code)
{
    // Trimming serves this test alone: a code of three spaces is refused, while " A1 " passes and
    // keeps its spaces.
    if (code.trimmed().isEmpty())
        return MainFrame::tr("The CDN code is empty. Enter the code under which the board is known.");
    // Tab and newline are control characters, so "A1\tB" is refused. U+2028 and U+2029 also break
    // lines but have categories of their own, hence the two extra tests. An ordinary space is a
    // different separator category and passes.
    for (const QChar c : code)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return MainFrame::tr("The CDN code must be one line without control characters.");
    return QString();
}

} // namespace

// Electric and sheet designers print themselves. The 3D, table and price designers print through a
// sheet of the same tab, so the number of sheets decides: none creates one, one is printed at
// once, several leave the choice to the user.
void MainFrame::print()
{
    newActionStart(true);
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_SHEET: {
        PrintDialog dialog(getCurrentDesigner(), this);
        dialog.exec();
        return;
    }
    case Designer::DESIGNER_3D:
    case Designer::DESIGNER_TABLE:
    case Designer::DESIGNER_PRICE: {
        ProjectGUI* tab = getCurrentPGUI();
        if (!tab)
            return;
        const QList<Designer*> sheets = tab->getDesignersType(Designer::DESIGNER_SHEET);
        if (sheets.isEmpty()) {
            if (statusTip)
                statusTip->showMessageInfo(tr("Create sheet designer before printing"), QString(), QString());
            // No dialog follows here; the user prints again once the new sheet is ready.
            slotProjectAddNewSheet();
        } else if (sheets.size() == 1) {
            // The sheet is brought to the front first, so the user sees what the dialog is about
            // to print.
            tab->setCurrentTab(sheets.first());
            PrintDialog dialog(sheets.first(), this);
            dialog.exec();
        } else {
            // Which sheet to print is the user's choice: the first is shown and the action is repeated.
            if (statusTip)
                statusTip->showMessageInfo(tr("Select sheet designer before printing"), QString(), QString());
            tab->setCurrentTab(sheets.first());
        }
        return;
    }
    default:
        return;
    }
}

void MainFrame::slotExport()
{
    newActionStart(true);
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_SHEET:
    case Designer::DESIGNER_TABLE:
    case Designer::DESIGNER_PRICE:
    case Designer::DESIGNER_COMPLEX: {
        ExportDialog dialog(getCurrentDesigner(), this);
        dialog.exec();
        return;
    }
    case Designer::DESIGNER_3D: {
        ProjectGUI* tab = getCurrentPGUI();
        if (!tab)
            return;
        const QList<Designer*> tables = tab->getDesignersType(Designer::DESIGNER_TABLE);
        const QList<Designer*> sheets = tab->getDesignersType(Designer::DESIGNER_SHEET);
        if (tables.isEmpty() && sheets.isEmpty()) {
            if (statusTip)
                statusTip->showMessageInfo(tr("Create sheet or table designer before export"), QString(), QString());
            // With neither table nor sheet to export, the export designer is opened instead,
            // subject to that method's own checks.
            onActionProjectExportToCsvTriggered();
            return;
        }
        if (statusTip)
            statusTip->showMessageInfo(tr("Select sheet or table designer before export"), QString(), QString());
        // Tables win over sheets: with one table and two sheets the table is exported. The return
        // above rules out both lists being empty, so first() has an element to give.
        Designer* target = tables.isEmpty() ? sheets.first() : tables.first();
        tab->setCurrentTab(target);
        ExportDialog dialog(target, this);
        dialog.exec();
        return;
    }
    default:
        return;
    }
}

void MainFrame::onActionProjectExportToCsvTriggered()
{
    // This refusal is only logged, and it also covers the call from slotExport.
    if (System::isBruxProvider()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Blocked for BRUX"));
        return;
    }
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    ProjectGUI* tab = getCurrentPGUI();
    if (!projectManager || !projectManager->getCurrent() || !tab) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Project is NULL"));
        return;
    }
    // A null result leaves the current tab as it is. Signals are connected before the designer is
    // shown.
    if (DesignerExport* designer = tab->addExportDesigner()) {
        initializeDesignerSignals(designer);
        tab->setCurrentTab(designer);
    }
}

void MainFrame::exportToXML()
{
    Designer* designer = getCurrentDesigner();
    const ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (!project)
        return;
    // Checked before the prompt, so nobody is asked for a code that could not be sent.
    if (!project->hasPublishedSheet(nullptr)) {
        QMessageBox::information(this, tr("Cannot create recipe"),
                                 tr("The project is not published. Cannot create recipe."), QMessageBox::Ok);
        return;
    }
    const std::shared_ptr<Parameter> code = project->getParameterByKey(cdnCodeKey);
    bool confirmed = false;
    const QString entered = QInputDialog::getText(
        this, tr("Creating recipe"), tr("This action will create and send a recipe with the following CDN code:"),
        QLineEdit::Normal, code ? code->getShortContainDesc() : QString(), &confirmed);
    if (!confirmed)
        return;
    const QString problem = cdnCodeProblem(entered);
    // A refused code ends the action before anything is stored or sent; the user has to start
    // again.
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Creating recipe"), problem, QMessageBox::Ok);
        return;
    }
    // A missing parameter takes the else branch, where the command receives the key and the
    // entered text. Only an existing parameter of another type skips storing, and the entered text
    // is then dropped.
    if (code && !std::dynamic_pointer_cast<PLabel>(code)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("The project's cdn_code is no label; the recipe keeps its stored code"));
    } else {
        // The code is part of the recipe of this very publication: storing it is an undoable step that
        // marks the project, recorded without the question that would withdraw the publication.
        auto store = std::make_shared<cmd::SetProjectLabel>(designer, cdnCodeKey, entered);
        store->setCommandManager(commandManager);
        // The command runs here first and is handed to the manager only if it succeeded, with its
        // first-run flag already cleared. Any other result leaves no history step, but the recipe
        // is still sent below.
        if (store->executeNow() == cmd::EXECUTED) {
            store->setExecuteFirstTime(false);
            commandManager->executeCommand(store, false);
        }
    }
    auto* recipe = new RecipeSender(project, this); // deletes itself when the upload has ended
    if (taskManager)
        taskManager->addTask(recipe);
    // Sending comes after the code is stored, because the sender works from the project itself.
    recipe->generateAndSend();
}

void MainFrame::finishedExportToXML(std::shared_ptr<BaseFile> file)
{
    Q_UNUSED(file)
}
