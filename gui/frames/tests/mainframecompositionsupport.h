#pragma once

// Helpers of the tests of the composition actions and of the recorded drags: a project window (the
// selection probe of mainframeselectionsupport.h), the selection of tree items, a published sheet, the
// project's history and its snapshots, and the status tip's information lines.

#include "mainframeselectionsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "support/commandtestsupport.h"
#include "testsupport/testenv.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace compositiontest {

/// Selects exactly these items of their tree, in this order.
inline void selectOnly(QTreeWidget* tree, const QList<QTreeWidgetItem*>& items)
{
    tree->clearSelection();
    for (QTreeWidgetItem* item : items) {
        ASSERT_NE(item, nullptr);
        item->setSelected(true);
    }
}

/// Gives the project a published sheet: every change then asks "Project is published".
inline std::shared_ptr<Sheet> publish(const ProjectPtr& project)
{
    auto sheet = std::make_shared<Sheet>(0);
    sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
    sheet->setPublished(true, QStringLiteral("https://example.invalid/p/7"));
    project->addSheet(sheet);
    return sheet;
}

/// The information lines of the window's status tip, oldest first.
inline QStringList infoMessages(MainFrame* window)
{
    QStringList texts;
    for (MessageTip* message : window->getStatusTip()->getTipFrame()->getMessages())
        if (message->getLevel() == MessageTip::INFORMATION)
            texts.prepend(message->getMessageLabel()->text());
    return texts;
}

inline CommandsHistory* historyOf(MainFrame* window, const ProjectPtr& project)
{
    return window->getHistoryManager()->getProjectHistory(project);
}

/// Waits until the window's command manager has nothing waiting or running.
inline bool drained(MainFrame* window)
{
    return zoktest::waitUntil(
        [window] {
            CommandManager* manager = window->getCommandManager();
            return manager->runningCount() == 0 && manager->waitingCount() == 0;
        },
        10000);
}

/// Undo and redo of the last step of the project give the snapshots before and after it.
inline void expectUndoRedo(MainFrame* window, const ProjectPtr& project, const cmdtest::Snapshot& before,
                           const cmdtest::Snapshot& after)
{
    CommandsHistory* history = historyOf(window, project);
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(history->isUndo());
    history->undo();
    ASSERT_TRUE(drained(window));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*project))) << "after undo";
    history->redo();
    ASSERT_TRUE(drained(window));
    EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*project))) << "after redo";
}

} // namespace compositiontest
