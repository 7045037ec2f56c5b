// The main window: the frame every action slot runs in; undo and redo.

#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/mainframe/refreshblock.h"

#include "ui_mainframe.h"

#include "command/cmd/base.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/widgets/statustip.h"
#include "system/userinfo.h"

#include <QAction>
#include <QPointer>

// Settles the tool work in progress before another action starts, steps the project history back
// or forth, and offers the publish question and the command call that other slots go through. Undo
// and redo share one path: newActionStart settles panels and designers first, then stepHistory
// either deals with a panel still open or moves the current project's history. The current
// designer is read only after the settling, since that may close designers and tabs.
void MainFrame::newActionStart(bool finishToolPanels)
{
    // Finishing a panel runs its commands, which may close designers or whole tabs: every designer is
    // held weakly and looked at again before it is used.
    QList<QPointer<Designer>> designers;
    for (ProjectGUI* tab : ProjectGUI::getProjectGuiList())
        if (tab)
            for (Designer* designer : tab->getDesigners())
                if (designer)
                    designers << designer;

    for (const QPointer<Designer>& designer : designers) {
        if (finishToolPanels && designer && dialogManager)
            dialogManager->finishedPreviousAction(designer, QString());
        if (designer)
            designer->finishAction();
    }

    if (dialogManager) {
        // The block covers just the dialog manager's call and ends with this scope, so refreshes
        // are let through again before the caller's own command runs.
        RefreshBlock block(this);
        dialogManager->callNewAction(DialogManager::NewAction);
    }
    contextMenuBlocked = true;
}

void MainFrame::finishWireToolForLoadResult()
{
    RefreshBlock block(this);
    if (dialogManager)
        dialogManager->callNewAction(static_cast<DialogManager::MainframeNewActionType>(2));
}

// Call it before changing anything. No designer or no project gives false, and an unpublished
// project passes without a question. For a published one only UI_NO refuses; any other answer
// clears the public attribute here, before the caller has made its change.
bool MainFrame::checkProjectCanBeEdited(Designer* designer)
{
    if (!designer)
        return false;
    ProjectPtr project = designer->getProject();
    if (!project)
        return false;
    if (!project->hasPublishedSheet(nullptr))
        return true;

    const UserInfo::UI_Status answer =
        UserInfo::questionYES_NO(tr("Project is published"),
                                 tr("Any modification on this project will cause removing previously assigned "
                                    "unique sheet number. Do you want to proceed?"),
                                 QMessageBox::Yes);
    if (answer == UserInfo::UI_NO)
        return false;
    project->clearPublicAttribute();
    return true;
}

void MainFrame::executeCmd(std::shared_ptr<cmd::Base> command)
{
    commandManager->execute(std::move(command));
}

namespace {

enum class HistoryStep { Undo, Redo };

void stepHistory(MainFrame* window, DialogManager* dialogs, HistoryManager* histories, Designer* designer,
                 const QString& title, HistoryStep step)
{
    // A panel still on show (the policy may leave it open) owns the pending changes: this press only
    // settles the panel and steps nowhere.
    if (dialogs && dialogs->getCurrentTBWidget()) {
        dialogs->canBeCreateNewAction(designer, title, false);
        return;
    }
    // Without a history manager or a current project history the press does nothing, and neither
    // the history display nor the tree is refreshed.
    CommandsHistory* history = histories ? histories->getCurrentProjectHistory() : nullptr;
    if (!history)
        return;
    if (step == HistoryStep::Undo)
        history->undo();
    else
        history->redo();
    // Both refreshes come after the step, so that they show the project as the step left it.
    window->updateHistory();
    window->refreshProjectTree();
}

} // namespace

void MainFrame::slotEditUndo()
{
    newActionStart(true);
    stepHistory(this, dialogManager, historyManager, getCurrentDesigner(), tr("Undo"), HistoryStep::Undo);
}

void MainFrame::slotEditRedo()
{
    newActionStart(true);
    stepHistory(this, dialogManager, historyManager, getCurrentDesigner(), tr("Redo"), HistoryStep::Redo);
}

void MainFrame::updateError(QString text)
{
    if (statusTip)
        statusTip->showMessageWarn(text, QString(), QString());
    // The action is enabled again even when there is no status tip to show the text, so that
    // another check can be started.
    ui->actionCheck_Update->setEnabled(true);
}
