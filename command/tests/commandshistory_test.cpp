#include "support/commandtestsupport.h"

#include "system/settings/types/typeint.h"

#include <QSignalSpy>

using namespace cmdtest;

namespace {

void appendSteps(Bench& bench, const std::shared_ptr<Ledger>& ledger, int count)
{
    for (int i = 0; i < count; ++i)
        bench.run(stub(ledger, 1, &bench.designer));
}

} // namespace

TEST(CommandsHistory, loweredLengthTakesEffectAtTheNextAppend)
{
    viewtest::SettingsScope settings;
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 8);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 8);
    settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(3, 0, 20, 1)));
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 8);
    appendSteps(bench, ledger, 1);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 3);
    EXPECT_EQ(bench.projectHistory()->getCurrentIndex(), 3);
}

TEST(CommandsHistory, lengthZeroKeepsNothingButStillMarksTheProject)
{
    viewtest::SettingsScope settings;
    settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(0, 0, 20, 1)));
    Bench bench;
    appendSteps(bench, std::make_shared<Ledger>(), 1);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_TRUE(bench.project->isChangedAny());
}

TEST(CommandsHistory, appendingAfterUndosDiscardsThem)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 4);
    bench.undo();
    bench.undo();
    EXPECT_TRUE(bench.projectHistory()->isRedo());
    appendSteps(bench, ledger, 1);
    EXPECT_FALSE(bench.projectHistory()->isRedo());
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 3);
    EXPECT_EQ(ledger->value.load(), 3);
}

TEST(CommandsHistory, namesAtTheEnds)
{
    Bench bench;
    EXPECT_TRUE(bench.projectHistory()->undoName().isEmpty());
    EXPECT_TRUE(bench.projectHistory()->redoName().isEmpty());
    appendSteps(bench, std::make_shared<Ledger>(), 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("stub 1"));
    EXPECT_TRUE(bench.projectHistory()->redoName().isEmpty());
    bench.undo();
    EXPECT_TRUE(bench.projectHistory()->undoName().isEmpty());
    EXPECT_EQ(bench.projectHistory()->redoName(), QStringLiteral("stub -1"));
}

TEST(CommandsHistory, changedMarkFollowsTheFirstChange)
{
    Bench bench;
    QSignalSpy marks(&bench.manager, &CommandManager::projectChangedFlagChanged);
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 2);
    EXPECT_TRUE(bench.project->isChangedAny());
    EXPECT_EQ(marks.count(), 1);
    bench.undo();
    EXPECT_TRUE(bench.project->isChangedAny()) << "undo of a later change keeps the mark";
    bench.undo();
    EXPECT_FALSE(bench.project->isChangedAny()) << "undo of the first change lowers it";
    bench.redo();
    EXPECT_TRUE(bench.project->isChangedAny()) << "redo of the first change raises it again";
}

TEST(CommandsHistory, cleanPointMovesWithASave)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 2);
    bench.project->resetChangedFlag(); // the save
    bench.history.projectSaved(bench.project);
    bench.undo();
    EXPECT_TRUE(bench.project->isChangedAny()) << "undoing a change from before the save changes the file";
    bench.undo();
    EXPECT_TRUE(bench.project->isChangedAny()) << "the state before the first change is not what was saved";
    bench.redo();
    bench.redo();
    EXPECT_FALSE(bench.project->isChangedAny()) << "back at the saved state";
    appendSteps(bench, ledger, 1);
    EXPECT_TRUE(bench.project->isChangedAny());
    bench.undo();
    EXPECT_FALSE(bench.project->isChangedAny());
}

/// A project brought back from a crash session differs from its file from the start: undoing every
/// change made since must not make it look saved.
TEST(CommandsHistory, projectChangedFromTheStartStaysChangedAfterEveryUndo)
{
    ProjectPtr restored = viewtest::makeProject();
    restored->markUnsaved();
    Bench bench(restored);
    EXPECT_EQ(bench.projectHistory()->getCleanIndex(), -1);
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 2);
    bench.undo();
    bench.undo();
    EXPECT_TRUE(bench.project->isChangedAny());
    bench.redo();
    EXPECT_TRUE(bench.project->isChangedAny());

    bench.project->resetChangedFlag(); // the save
    bench.history.projectSaved(bench.project);
    bench.undo();
    EXPECT_TRUE(bench.project->isChangedAny());
    bench.redo();
    EXPECT_FALSE(bench.project->isChangedAny()) << "once saved, the saved step is clean";
}

TEST(CommandsHistory, stepWithoutReversalThrowsBeforeAnythingChanges)
{
    Bench bench;
    auto command = stub(std::make_shared<Ledger>(), 1, &bench.designer);
    command->noReversal = true;
    bench.run(command);
    try {
        bench.projectHistory()->undo();
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Reversed command is NULL: stub 1"));
    }
    EXPECT_EQ(bench.projectHistory()->getCurrentIndex(), 1);
}

TEST(CommandsHistory, undoThatMayNotRunYetChangesNothing)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 1);
    auto running = holdRunning(bench.manager, cmd::GROUP_EDIT, &bench.designer);
    bench.projectHistory()->undo();
    EXPECT_EQ(bench.projectHistory()->getCurrentIndex(), 1);
    // Building a reversal may already touch the project (the re-adding of a designer does).
    EXPECT_EQ(ledger->reversalsBuilt.load(), 0) << "a refused undo builds no reversal";
    running->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(ledger->value.load(), 1);
}

TEST(HistoryManager, currentHistoryFollowsTheProjects)
{
    CommandManager manager;
    HistoryManager history(&manager);
    auto first = viewtest::makeProject();
    auto second = viewtest::makeProject();
    history.createProjectHistory(first);
    history.createProjectHistory(second);
    EXPECT_EQ(history.getCurrentProjectHistory(), history.getProjectHistory(second));
    history.changeCurrentProject(first);
    EXPECT_EQ(history.getCurrentProjectHistory(), history.getProjectHistory(first));
    history.changeCurrentProject(nullptr);
    EXPECT_EQ(history.getCurrentProjectHistory(), nullptr);
    history.changeCurrentProject(first);
    history.removeProjectHistory(first);
    EXPECT_EQ(history.getCurrentProjectHistory(), nullptr);
    EXPECT_EQ(history.getProjectHistory(first), nullptr);
    try {
        history.changeCurrentProject(first);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Brak historii dla projektu"));
    }
    EXPECT_EQ(history.getCurrentProjectHistory(), nullptr);
}

TEST(CommandsHistory, slotOfTheChangedMarkMayAskTheManager)
{
    Bench bench;
    int seenRunning = -1;
    QObject::connect(&bench.manager, &CommandManager::projectChangedFlagChanged, &bench.manager,
                     [&](ProjectPtr) { seenRunning = bench.manager.runningCount() + bench.manager.waitingCount(); });
    appendSteps(bench, std::make_shared<Ledger>(), 1);
    EXPECT_EQ(seenRunning, 1) << "the recorded command is still in the running set while it is recorded";
}

/// A save through Project::markSaved, as the main window's save does, moves the clean point without a
/// word to the history: undoing past it marks the project changed again.
TEST(CommandsHistory, aSaveOfTheProjectMovesTheCleanPoint)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 1);
    bench.project->markSaved();
    EXPECT_EQ(bench.projectHistory()->getCleanIndex(), 1);
    bench.undo();
    EXPECT_TRUE(bench.project->isChangedAny()) << "the file holds the change that was undone";
    bench.redo();
    EXPECT_FALSE(bench.project->isChangedAny()) << "back at the saved state";
}

/// The redo of a command that runs later (queued here behind a waiting command) has no change bits
/// when it is handed over; the mark is taken once it has run.
TEST(CommandsHistory, aRedoThatRunsLaterMarksTheProjectWhenItHasRun)
{
    for (const cmd::CommandExecTime execTime : {cmd::EXEC_CALLER_THREAD, cmd::EXEC_OWN_THREAD}) {
        SCOPED_TRACE(execTime == cmd::EXEC_OWN_THREAD ? "on its own thread" : "in the caller's thread");
        Bench bench;
        auto ledger = std::make_shared<Ledger>();
        bench.run(stub(ledger, 1, &bench.designer, execTime));
        bench.undo();
        ASSERT_FALSE(bench.project->isChangedAny());

        // A projection update runs; an edit of both groups waits for it, and the redo behind the edit.
        auto running = holdRunning(bench.manager, 0x20, &bench.designer);
        auto waiting = stub(std::make_shared<Ledger>(), 0, &bench.designer, cmd::EXEC_CALLER_THREAD, 0x24);
        waiting->setUndoable(false);
        waiting->bits = 0;
        bench.manager.execute(waiting);
        bench.projectHistory()->redo();
        EXPECT_EQ(ledger->value.load(), 0) << "the redo waits";
        running->gate->open();
        ASSERT_TRUE(waitDrained(bench.manager));
        EXPECT_EQ(ledger->value.load(), 1);
        EXPECT_TRUE(bench.project->isChangedAny()) << "the redo changed the clean project";
        EXPECT_EQ(bench.project->getChangedFlag(), 0x01u);
    }
}

/// Stopping a long command takes only that command's step: the history before it stays undoable.
TEST(CommandsHistory, stoppingALongCommandKeepsTheStepsBeforeIt)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 2);
    auto longOne = stub(ledger, 10, &bench.designer, cmd::EXEC_OWN_THREAD);
    longOne->gate = std::make_shared<Gate>();
    bench.manager.execute(longOne);
    ASSERT_TRUE(waitFor([&] { return longOne->gate->reached.load(); }));
    longOne->terminateCommand();
    ASSERT_TRUE(waitDrained(bench.manager));

    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 2);
    EXPECT_EQ(bench.projectHistory()->getCurrentIndex(), 2);
    bench.undo();
    bench.undo();
    EXPECT_EQ(ledger->value.load(), 0);
    EXPECT_FALSE(bench.project->isChangedAny());
}

/// An undo stopped before it changed anything did not happen: the step stays where it was, still
/// undoable, and the project stays marked.
TEST(CommandsHistory, anUndoStoppedBeforeItChangedAnythingLeavesTheStep)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto step = stub(ledger, 1, &bench.designer, cmd::EXEC_OWN_THREAD);
    step->reversalGate = std::make_shared<Gate>();
    bench.run(step);
    bench.projectHistory()->undo();
    ASSERT_TRUE(waitFor([&] { return step->reversalGate->reached.load(); }));
    auto undoRun = bench.projectHistory()->commandAt(0);
    ASSERT_TRUE(undoRun && undoRun->isUndoRegoExecute());
    undoRun->terminateCommand();
    ASSERT_TRUE(waitDrained(bench.manager));

    EXPECT_EQ(ledger->value.load(), 1);
    EXPECT_EQ(bench.projectHistory()->getCurrentIndex(), 1);
    EXPECT_EQ(bench.projectHistory()->commandAt(0), step);
    EXPECT_TRUE(bench.project->isChangedAny());
    step->reversalGate->open();
    bench.undo();
    EXPECT_EQ(ledger->value.load(), 0);
    EXPECT_FALSE(bench.project->isChangedAny());
}

/// A change made outside the history (before it was a command, a price typed in the valuation was one;
/// the publication's clearing of the project's public data is one) is one that no undo takes back:
/// undoing to the saved step must keep the mark, or closing would ask nothing and the change be lost.
TEST(CommandsHistory, aChangeOutsideTheHistoryDropsTheCleanPoint)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    bench.project->markSaved();                  // opened and saved
    bench.run(stub(ledger, 1, &bench.designer)); // a move in 3D
    bench.project->updateChangedFlag(Project::CHANGED_VALUATION);
    bench.undo();
    EXPECT_TRUE(bench.project->isChangedAny()) << "the change made outside the history is still there";
    EXPECT_EQ(bench.projectHistory()->getCleanIndex(), -1);
    bench.redo();
    EXPECT_TRUE(bench.project->isChangedAny());

    // Saved again before the history has looked: the step it stands on is the saved one.
    bench.project->updateChangedFlag(Project::CHANGED_PROJECT_INFORMATION);
    bench.project->markSaved();
    EXPECT_FALSE(bench.project->isChangedAny());
    EXPECT_EQ(bench.projectHistory()->getCleanIndex(), 1);
    bench.undo();
    EXPECT_TRUE(bench.project->isChangedAny());
    bench.redo();
    EXPECT_FALSE(bench.project->isChangedAny()) << "back at the saved step";

    // A change of the history's own (a step confirmed by a panel) keeps the clean point.
    bench.run(stub(ledger, 1, &bench.designer));
    bench.project->updateChangedFlag(Project::CHANGED_SHEET, Project::BY_HISTORY);
    bench.undo();
    EXPECT_FALSE(bench.project->isChangedAny());
}

/// A save takes the project's bytes at once and writes them on a task: what is edited meanwhile is
/// not in the file. Its end marks saved only the project as it was taken.
TEST(CommandsHistory, aSaveMarksSavedOnlyWhatItWrote)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 1);
    const Project::SavePoint taken = bench.project->savePoint();
    bench.run(stub(ledger, 1, &bench.designer)); // edited while the write runs
    bench.project->markSaved(taken);             // the write ends
    EXPECT_TRUE(bench.project->isChangedAny()) << "the edit made during the write is not in the file";
    EXPECT_EQ(bench.projectHistory()->getCleanIndex(), 1) << "the step written is the saved one";
    bench.undo();
    EXPECT_FALSE(bench.project->isChangedAny()) << "undoing the later edit gives the file's state";
    bench.redo();
    EXPECT_TRUE(bench.project->isChangedAny());

    // The other way round: a change undone while the write runs.
    const Project::SavePoint second = bench.project->savePoint();
    bench.undo();
    EXPECT_FALSE(bench.project->isChangedAny()) << "at the step of the first save";
    bench.project->markSaved(second);
    EXPECT_TRUE(bench.project->isChangedAny()) << "the file now holds the change that was undone";
    bench.redo();
    EXPECT_FALSE(bench.project->isChangedAny()) << "back at the step written";

    // An edit taken back before the write ends leaves the project as written.
    const Project::SavePoint third = bench.project->savePoint();
    bench.undo();
    bench.redo();
    bench.project->markSaved(third);
    EXPECT_FALSE(bench.project->isChangedAny());
}

/// An undo waiting in the manager's queue has taken nothing back yet: the mark follows only once it
/// has run, and an undo dropped unrun (its tab closing) leaves the step and the mark as they were.
TEST(CommandsHistory, theMarkFollowsAnUndoOnlyOnceItHasRun)
{
    Bench bench;
    viewtest::RecordingDesigner other(bench.project, Designer::DESIGNER_3D);
    bench.manager.addActiveDesigner(&other);
    auto ledger = std::make_shared<Ledger>();
    appendSteps(bench, ledger, 1);
    ASSERT_TRUE(bench.project->isChangedAny());

    // A projection update runs; an edit of both groups waits for it, and the undo behind the edit.
    auto running = holdRunning(bench.manager, 0x20, &other);
    auto waiting = stub(std::make_shared<Ledger>(), 0, &other, cmd::EXEC_CALLER_THREAD, 0x24);
    waiting->setUndoable(false);
    waiting->bits = 0;
    bench.manager.execute(waiting);
    bench.projectHistory()->undo();
    EXPECT_EQ(ledger->value.load(), 1) << "the undo waits";
    EXPECT_TRUE(bench.project->isChangedAny()) << "nothing is undone yet";

    bench.manager.dropCommandsOf({&bench.designer});
    running->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(ledger->value.load(), 1) << "the dropped undo never ran";
    EXPECT_TRUE(bench.project->isChangedAny()) << "the dropped undo took nothing back";
    EXPECT_EQ(bench.projectHistory()->getCurrentIndex(), 1);
    EXPECT_TRUE(bench.projectHistory()->isUndo());

    bench.undo();
    EXPECT_EQ(ledger->value.load(), 0);
    EXPECT_FALSE(bench.project->isChangedAny());
    bench.redo();
    EXPECT_TRUE(bench.project->isChangedAny());
}
