/*
 * Drives CommandManager with stub commands and checks when a command starts, waits, is dropped,
 * reaches the history or asks the user. A gated stub keeps its group occupied on its own thread,
 * which gives a test time to queue, reject or terminate others before it opens the gate. The
 * effects meet in a shared Ledger, whose sum shows what ran and whose entries show the order. Work
 * may finish on other threads, so a test calls waitDrained before it reads the results. The last
 * test mixes all of this in a seeded random sequence.
 */
#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/rename.h"
#include "command/cmd/showhide.h"
#include "testsupport/modalanswerer.h"

#include <QSignalSpy>

#include <random>

using namespace cmdtest;

namespace {

// Makes a stub that runs on its own thread and stops at its gate. Callers first wait for
// gate->reached, so that the command is surely running, and then act; opening the gate or
// terminating the command lets the queue drain.
std::shared_ptr<StubCommand> gated(const std::shared_ptr<Ledger>& ledger, int delta, Designer* designer,
                                   qint32 group = cmd::GROUP_EDIT)
{
    auto command = stub(ledger, delta, designer, cmd::EXEC_OWN_THREAD, group);
    command->gate = std::make_shared<Gate>();
    return command;
}

using CompositionList = QList<CompositionPtr>;

/// Gives the bench's project a published sheet.
std::shared_ptr<Sheet> publishedSheet(Bench& bench)
{
    // The published sheet is what makes the manager ask before a change. It is returned so that a
    // test can see whether the answer cleared the mark.
    auto sheet = addThreePageSheet(*bench.project).sheet;
    sheet->setPublished(true, QStringLiteral("https://example.invalid/1"));
    return sheet;
}

} // namespace

TEST(CommandManager, conflictingGroupsWaitOthersStartBeside)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto first = gated(ledger, 1, &bench.designer);
    bench.manager.execute(first);
    ASSERT_TRUE(waitFor([&] { return first->gate->reached.load(); }));

    auto same = stub(ledger, 10, &bench.designer);
    bench.manager.execute(same);
    EXPECT_EQ(bench.manager.waitingCount(), 1);
    EXPECT_EQ(same->getStatus(), 0x08);

    // Group 0x20 does not conflict with the running command, as the next test shows, so only the
    // waiting command ahead of it can hold this one back. Letting it pass would change the order
    // of the user's commands.
    auto after = stub(ledger, 100, &bench.designer, cmd::EXEC_CALLER_THREAD, 0x20);
    bench.manager.execute(after);
    EXPECT_EQ(after->getStatus(), 0x08) << "a later command must wait behind a waiting head";

    first->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));
    // 111 = 1 + 10 + 100 shows that each command ran once; the entries add that they ran in the
    // order given.
    EXPECT_EQ(ledger->value.load(), 111);
    EXPECT_EQ(ledger->entries(), (QStringList{"1", "10", "100"}));
}

TEST(CommandManager, groupZeroAndDisjointGroupsRunBesideARunningCommand)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto first = gated(ledger, 1, &bench.designer);
    bench.manager.execute(first);
    ASSERT_TRUE(waitFor([&] { return first->gate->reached.load(); }));
    // Group 0x20 shares no bit with the held command's group and group 0 shares none with any
    // group, so both finish inside execute while the first is still held.
    for (qint32 group : {0x20, 0}) {
        auto beside = stub(ledger, 10, &bench.designer, cmd::EXEC_CALLER_THREAD, group);
        bench.manager.execute(beside);
        EXPECT_EQ(beside->getStatus(), 0x21) << "group " << group;
    }
    EXPECT_TRUE(bench.manager.containExecuted(cmd::GROUP_EDIT));
    first->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_FALSE(bench.manager.containExecuted(cmd::GROUP_EDIT));
}

TEST(CommandManager, throwingOwnThreadCommandEndsFailedAndFreesItsGroup)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto thrower = stub(ledger, 1, &bench.designer, cmd::EXEC_OWN_THREAD);
    thrower->throws = true;
    auto next = stub(ledger, 5, &bench.designer);
    // The command's own signal is counted here: a throw on a worker thread must still end in
    // exactly one commandFinished, or whoever waits for the command would hang or act twice.
    SignalCounter finished(thrower.get(), &cmd::Base::commandFinished);
    QSignalSpy warnings(&bench.manager, &CommandManager::showWarning);
    bench.manager.execute(thrower);
    bench.manager.execute(next);
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(finished.count(), 1);
    // The mask keeps two bits and requires both to be set; other bits are left open.
    EXPECT_EQ(thrower->getStatus() & 0xA0, 0xA0);
    EXPECT_EQ(next->getStatus(), 0x21) << "the next same-group command must start";
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(), QStringLiteral("stub threw"));
    // Two commands were run and one entry is expected. The name check below makes sure it is the
    // second one.
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 1) << "the thrower is not recorded";
    EXPECT_EQ(bench.projectHistory()->undoName(), next->getName());
}

TEST(CommandManager, throwingCallerThreadCommandReachesTheCallerAndLeavesTheRunningSet)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto thrower = stub(ledger, 1, &bench.designer);
    thrower->throws = true;
    QSignalSpy finished(&bench.manager, &CommandManager::commandFinished);
    // On the caller's thread the exception passes through execute to the caller, unlike the
    // own-thread case, where it ends as a warning. The manager still has to remove the command
    // from the running set and report it finished on the way out.
    EXPECT_THROW(bench.manager.execute(thrower), BaseException);
    EXPECT_EQ(bench.manager.runningCount(), 0);
    EXPECT_EQ(finished.count(), 1);
    // A second command of the same group shows that the group was freed: had the thrower stayed in
    // the running set, this one would wait.
    auto next = stub(ledger, 5, &bench.designer);
    bench.run(next);
    EXPECT_EQ(next->getStatus(), 0x21);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 1);
}

TEST(CommandManager, failureWarnsOnceAndIsNotRecorded)
{
    Bench bench;
    auto failing = stub(std::make_shared<Ledger>(), 1, &bench.designer);
    failing->result = cmd::FAILED;
    QSignalSpy warnings(&bench.manager, &CommandManager::showWarning);
    bench.run(failing);
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(), QStringLiteral("stub failed 1"));
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
    // A failed command must not leave the project marked as changed, or the user would be asked to
    // save nothing.
    EXPECT_FALSE(bench.project->isChangedAny());
}

TEST(CommandManager, ownThreadCommandOfAClosedDesignerIsNotRecorded)
{
    Bench bench;
    auto command = gated(std::make_shared<Ledger>(), 1, &bench.designer);
    QSignalSpy finished(&bench.manager, &CommandManager::commandFinished);
    bench.manager.execute(command);
    ASSERT_TRUE(waitFor([&] { return command->gate->reached.load(); }));
    // The designer goes away while its command is held at the gate, so the command finishes with
    // its designer no longer active. It still reports the end once, but an undo step for a closed
    // designer must not appear.
    bench.manager.removeActiveDesigner(&bench.designer);
    command->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
}

TEST(CommandManager, terminateStopsRunningDropsWaitingAndKeepsTheHistory)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    // This edit is recorded before the others start, so the test can tell a history that was kept
    // from one that was cleared.
    bench.run(stub(ledger, 1, &bench.designer));
    ASSERT_EQ(bench.projectHistory()->getCommandsCount(), 1);
    auto running = gated(ledger, 10, &bench.designer);
    auto waiting = stub(ledger, 100, &bench.designer);
    SignalCounter terminated(running.get(), &cmd::Base::commandTerminated);
    bench.manager.execute(running);
    bench.manager.execute(waiting);
    ASSERT_TRUE(waitFor([&] { return running->gate->reached.load(); }));
    // The gate is not opened in this test: the drain below works only if termination itself
    // releases the held stub.
    bench.manager.terminateCommands(&bench.designer);
    EXPECT_EQ(bench.manager.waitingCount(), 0);
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(terminated.count(), 1);
    EXPECT_EQ(running->getStatus(), 0x48);
    // The dropped command keeps the status that a waiting command shows, since it did not start.
    // The ledger agrees: it stays at 1, without the 10 and the 100.
    EXPECT_EQ(waiting->getStatus(), 0x08);
    EXPECT_EQ(ledger->value.load(), 1);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 1) << "the edit before the stopped one stays undoable";
    bench.undo();
    EXPECT_EQ(ledger->value.load(), 0);
}

TEST(CommandManager, theCommandsOfAClosingTabGoAndTheOthersStayQueued)
{
    auto project = viewtest::makeProject();
    Bench bench(project);
    // Both designers work on the same project and share one manager, so their commands meet in one
    // queue.
    viewtest::RecordingDesigner other(project, Designer::DESIGNER_3D);
    bench.manager.addActiveDesigner(&other);
    auto ledger = std::make_shared<Ledger>();
    auto running = gated(ledger, 10, &bench.designer, cmd::GROUP_EDIT);
    auto waitingHere = stub(ledger, 100, &bench.designer);
    auto waitingThere = stub(ledger, 1000, &other);
    SignalCounter terminated(running.get(), &cmd::Base::commandTerminated);
    bench.manager.execute(running);
    bench.manager.execute(waitingHere);
    bench.manager.execute(waitingThere);
    ASSERT_TRUE(waitFor([&] { return running->gate->reached.load(); }));

    // Dropping covers the running and the waiting command of the given designer. The queue count
    // falls from 2 to 1 at once, and the remaining command starts when the running one has gone.
    bench.manager.dropCommandsOf({&bench.designer});
    EXPECT_EQ(bench.manager.waitingCount(), 1) << "only the other tab's command waits on";
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(terminated.count(), 1);
    EXPECT_EQ(ledger->value.load(), 1000) << "nothing of the closed tab ran; the other tab's command did";
}

TEST(CommandManager, longQueueOfCallerThreadCommandsRunsWithAFlatStack)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    // A delta of 0 keeps the head out of the sum, so the ledger counts the queued commands alone.
    auto head = gated(ledger, 0, &bench.designer);
    bench.manager.execute(head);
    ASSERT_TRUE(waitFor([&] { return head->gate->reached.load(); }));
    QList<std::shared_ptr<StubCommand>> queued;
    for (int i = 0; i < 2000; ++i) {
        auto command = stub(ledger, 1, &bench.designer);
        command->setUndoable(false);
        queued << command;
        bench.manager.execute(command);
    }
    EXPECT_EQ(bench.manager.waitingCount(), 2000);
    head->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(ledger->value.load(), 2000);
    // The start values are the extremes of the type, so the first address replaces both.
    quintptr low = ~quintptr(0), high = 0;
    for (const auto& command : queued) {
        low = std::min(low, command->stackAddress.load());
        high = std::max(high, command->stackAddress.load());
    }
    // If each command were started from within the end of the one before, 2000 nested calls would
    // pass 4096 bytes with little more than 2 bytes per level. A small spread therefore means that
    // the queue is worked off in a loop.
    EXPECT_LT(high - low, quintptr(4096)) << "each queued command must start from the same depth";
}

TEST(CommandManager, publishedProjectAsksOnceYesClearsThePublication)
{
    Bench bench;
    const auto sheet = publishedSheet(bench);
    // The answerer clicks the button in each message box that appears and keeps a record of it in
    // seen. It has to exist before the first run, since that run opens the box.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    auto ledger = std::make_shared<Ledger>();
    // This run asks and the Yes clears the publication, so the second run finds nothing to ask
    // about. Both edits are applied: 1 + 2 = 3.
    bench.run(stub(ledger, 1, &bench.designer));
    bench.run(stub(ledger, 2, &bench.designer));
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Project is published"));
    EXPECT_FALSE(sheet->isPublished());
    EXPECT_EQ(ledger->value.load(), 3);
    bench.undo();
    bench.redo();
    EXPECT_EQ(answerer.seen.size(), 1) << "undo and redo never ask";
}

TEST(CommandManager, publishedProjectAsksAlsoBeforeAChangeThatIsNotUndoable)
{
    Bench bench;
    const auto sheet = publishedSheet(bench);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    auto ledger = std::make_shared<Ledger>();

    // An update that only follows the model does not ask.
    auto follows = stub(ledger, 1, &bench.designer);
    follows->setUndoable(false);
    follows->setAsksOnPublishedProject(false);
    bench.run(follows);
    EXPECT_TRUE(answerer.seen.isEmpty());

    auto notUndoable = stub(ledger, 2, &bench.designer);
    notUndoable->setUndoable(false);
    bench.run(notUndoable);
    // The sum is 1, from the command that did not ask; the refused one would have made it 3. A
    // refusal also leaves the sheet published.
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Project is published"));
    EXPECT_EQ(ledger->value.load(), 1) << "No: the change is not made";
    EXPECT_TRUE(sheet->isPublished());
}

TEST(CommandManager, publishedProjectNoTakesAnAppliedEditBack)
{
    Bench bench;
    const auto sheet = publishedSheet(bench);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    auto ledger = std::make_shared<Ledger>();
    ledger->value = 7; // as if a drag had applied the edit already
    auto applied = stub(ledger, 7, &bench.designer);
    // With the first execution switched off the command only records what is already applied.
    // Refusing it therefore has to run the reversal: 7 - 7 = 0. Merely skipping the command would
    // leave the refused edit in the project.
    applied->setExecuteFirstTime(false);
    bench.manager.execute(applied);
    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(ledger->value.load(), 0);
    EXPECT_TRUE(sheet->isPublished());
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
    EXPECT_TRUE(bench.manager.queueEmpty());
}

TEST(CommandManager, threeTemporariesConfirmedAsOneStepUndoNewestFirst)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    for (int delta : {1, 2, 4}) {
        auto command = stub(ledger, delta, &bench.designer);
        // A temporary command takes effect at once but stays outside the history until it is
        // confirmed; the two counts after the loop show this.
        command->setTemporary(true);
        bench.run(command);
    }
    EXPECT_EQ(bench.manager.temporaryCount(), 3);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
    bench.manager.confirmTemporaryAsOne(QStringLiteral("X"), true, &bench.designer);
    ASSERT_TRUE(waitDrained(bench.manager));
    ASSERT_EQ(bench.projectHistory()->getCommandsCount(), 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("X"));
    // Still 7 = 1 + 2 + 4: confirming must record the commands without running them again, which
    // would give 14.
    EXPECT_EQ(ledger->value.load(), 7);
    bench.undo();
    EXPECT_EQ(ledger->value.load(), 0);
    // The reversals run newest first, -4, -2, -1, as a later preview may rest on an earlier one.
    EXPECT_EQ(ledger->entries(), (QStringList{"1", "2", "4", "-4", "-2", "-1"}));
    bench.redo();
    EXPECT_EQ(ledger->value.load(), 7);
    EXPECT_TRUE(bench.manager.queueEmpty());
}

TEST(CommandManager, oneTemporaryConfirmedIsRecordedUnderTheName)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto command = stub(ledger, 3, &bench.designer);
    command->setTemporary(true);
    bench.run(command);
    bench.manager.confirmTemporaryAsOne(QStringLiteral("Y"), true, &bench.designer);
    ASSERT_TRUE(waitDrained(bench.manager));
    // The name given at confirmation replaces the stub's own name, also when there is a single
    // command to record.
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Y"));
    EXPECT_EQ(ledger->value.load(), 3);
}

TEST(CommandManager, temporaryCommandsBelongToThePanelTheyWereAddedFor)
{
    // Two panels preview at once (one per designer tab): one panel's end must leave the other's previews.
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    QObject first;
    QObject second;
    auto preview = [&](QObject* owner, int delta) {
        // The scope must enclose the run: a temporary command belongs to the owner that is set
        // while it is added. When the scope ends, the previous owner is set again.
        CommandManager::TemporaryOwnerScope scope(&bench.manager, owner);
        auto command = stub(ledger, delta, &bench.designer);
        command->setTemporary(true);
        bench.run(command);
    };
    preview(&first, 1);
    preview(&second, 10);
    preview(&first, 100);
    ASSERT_EQ(ledger->value.load(), 111);

    // The previews of the two panels are interleaved, so the first panel's commands are not
    // neighbours: 111 - 1 - 100 = 10.
    bench.manager.rejectTemporaryOf(&first); // the first panel goes without a close
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(ledger->value.load(), 10) << "the second panel's preview stays";
    EXPECT_EQ(bench.manager.temporaryCount(), 1);

    {
        CommandManager::TemporaryOwnerScope scope(&bench.manager, &first);
        // Despite its name the call is limited to the current owner. The first panel has no
        // previews left, so the second panel's one must survive it.
        bench.manager.rejectAllTemporary(); // a refused frame cancels: it has nothing of its own
    }
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(ledger->value.load(), 10);

    {
        CommandManager::TemporaryOwnerScope scope(&bench.manager, &second);
        bench.manager.confirmTemporaryAsOne(QStringLiteral("Second"), true, &bench.designer);
    }
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Second"));
    EXPECT_EQ(bench.manager.getTemporaryOwner(), nullptr) << "the scope gave the previous owner back";
    EXPECT_TRUE(bench.manager.queueEmpty());
}

TEST(CommandManager, rejectAllTemporaryRejectsOnlyWhatWasNotAbsorbed)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto first = stub(ledger, 1, &bench.designer);
    // The first stub takes in the second and grows to a delta of 3, so one temporary command
    // stands for both effects. Reversing the second one too would bring the ledger to -2 instead
    // of 0.
    first->absorbs = true;
    first->setTemporary(true);
    auto second = stub(ledger, 2, &bench.designer);
    second->setTemporary(true);
    bench.run(first);
    bench.run(second);
    EXPECT_EQ(ledger->value.load(), 3);
    bench.manager.rejectAllTemporary();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(ledger->value.load(), 0);
    EXPECT_EQ(ledger->entries(), (QStringList{"1", "2", "-3"})) << "one reversal for both";
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);
}

TEST(CommandManager, rejectOfAWaitingCommandTakesItOutOfTheQueue)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto head = gated(ledger, 1, &bench.designer);
    bench.manager.execute(head);
    ASSERT_TRUE(waitFor([&] { return head->gate->reached.load(); }));
    auto waiting = stub(ledger, 10, &bench.designer);
    bench.manager.execute(waiting);
    // The command has not started, so rejecting it means removing it from the queue; no reversal
    // may run. The final sum is 1 + 100 = 101.
    bench.manager.reject(waiting);
    EXPECT_EQ(bench.manager.waitingCount(), 0);
    head->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));
    auto later = stub(ledger, 100, &bench.designer);
    bench.run(later);
    EXPECT_EQ(ledger->value.load(), 101);
}

TEST(CommandManager, secondHistoryManagerIsRefused)
{
    CommandManager manager;
    HistoryManager first(&manager), second(&manager);
    manager.setHistoryManager(&first);
    // The second call has to throw rather than replace the first manager, which may already hold
    // undo steps.
    EXPECT_THROW(manager.setHistoryManager(&second), BaseException);
}

TEST(CommandManager, undoRedoRunBringsItsDesignerToTheFront)
{
    Bench bench;
    bench.run(stub(std::make_shared<Ledger>(), 1, &bench.designer));
    // The spy is created after the first run, so it counts only what the undo emits.
    QSignalSpy front(&bench.manager, &CommandManager::startExecuteUndoRedoCommand);
    bench.undo();
    ASSERT_EQ(front.count(), 1);
    EXPECT_EQ(front.at(0).at(0).value<Designer*>(), &bench.designer);
}

TEST(CommandManager, thousandPartsAskingForATreeRefreshEmitOne)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto container = std::make_shared<cmd::CommandContainer>(&bench.designer, true);
    for (int i = 0; i < 1000; ++i) {
        auto part = stub(ledger, 1, &bench.designer);
        // Each part asks for a refresh when it is disposed of. The manager has to merge these 1000
        // requests into one signal, as the tree would otherwise be rebuilt for every part.
        part->refreshOnDispose = true;
        container->append(part);
    }
    container->setUndoable(true);
    QSignalSpy refreshes(&bench.manager, &CommandManager::refreshProjectTree);
    bench.run(container);
    EXPECT_EQ(ledger->value.load(), 1000);
    EXPECT_EQ(refreshes.count(), 1);
}

TEST(CommandManager, randomSequencesAlwaysDrain)
{
    auto project = viewtest::makeProject();
    Bench bench(project);
    auto f = addCompositions3D(*project);
    viewtest::RecordingDesigner other(project, Designer::DESIGNER_3D);
    bench.manager.addActiveDesigner(&other);
    bool otherOpen = true;
    auto ledger = std::make_shared<Ledger>();
    // The fixed seed repeats the same choices in each run, though the timing of the threads may
    // still differ.
    std::mt19937 random(4545);
    QList<std::shared_ptr<cmd::Base>> all;
    for (int round = 0; round < 200; ++round) {
        // The kind selects what the round does: 0 throws, 1 fails, 2 is temporary, 3 terminates, 4
        // rejects, 5 undoes, 6 closes or opens the other designer, 7 is a plain stub, 8 renames
        // and 9 shows or hides.
        const int kind = int(random() % 10);
        Designer* designer = (random() % 2) ? &bench.designer : &other;
        std::shared_ptr<cmd::Base> command;
        if (kind == 8) {
            command = std::make_shared<cmd::Rename>(f.user, f.user->getCompositionName(),
                                                    QStringLiteral("name %1").arg(round), designer, nullptr);
        } else if (kind == 9) {
            command = std::make_shared<cmd::ShowHide>(CompositionList{f.library, f.user}, random() % 2 == 0, true,
                                                      false, designer);
        } else {
            const auto execTime = (random() % 3 == 0) ? cmd::EXEC_OWN_THREAD : cmd::EXEC_CALLER_THREAD;
            // The group lies between 0 and 7, so rounds conflict in part, fully or not at all, and
            // group 0 comes up too.
            auto made = stub(ledger, 1, designer, execTime, qint32(random() % 8));
            made->viaSynchronize = random() % 2;
            made->throws = kind == 0;
            if (kind == 1)
                made->result = cmd::FAILED;
            if (kind == 2)
                made->setTemporary(true);
            command = made;
        }
        all << command;
        try {
            bench.manager.execute(command);
        } catch (const BaseException&) {
            // Only a stub that was made to throw may let an exception out of execute.
            EXPECT_EQ(kind, 0);
        }
        if (kind == 3)
            bench.manager.terminateCommands(designer);
        if (kind == 4)
            bench.manager.reject(command);
        // Undo is tried only when there is a step and nothing is running.
        if (kind == 5 && bench.projectHistory()->isUndo() && bench.manager.runningCount() == 0) {
            try {
                bench.projectHistory()->undo();
            } catch (const BaseException&) {
                // a stub recorded without reversal is not made here; anything else is a fault
                ADD_FAILURE() << "undo threw";
            }
        }
        if (kind == 6) {
            // The other designer's tab closes or opens again.
            if (otherOpen)
                bench.manager.removeActiveDesigner(&other);
            else
                bench.manager.addActiveDesigner(&other);
            otherOpen = !otherOpen;
        }
        // Events are handled in about one round in five, so work handed to this thread can pile up
        // over several rounds.
        if (random() % 5 == 0)
            QCoreApplication::processEvents();
    }
    bench.manager.rejectAllTemporary();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(bench.manager.runningCount(), 0);
    EXPECT_EQ(bench.manager.waitingCount(), 0);
    for (int i = 0; i < bench.projectHistory()->getCommandsCount(); ++i)
        EXPECT_FALSE(bench.projectHistory()->commandAt(i)->getStatus() & cmd::STATUS_FAILED);
    // The drained queue does not have to mean that each command object has come to rest, so every
    // command is polled on its own, the dropped and rejected ones included.
    for (const auto& command : all)
        EXPECT_TRUE(waitFor([&] { return !command->isRunning(); }));
}
