/*
 * Drives a StubCommand, whose effect adds its delta to a Ledger, through the life of cmd::Base:
 * fresh, prepared, started, finished, terminated or disposed. The ledger's total tells how often
 * the effect really ran, while status bits, error text and signals tell how the run ended. A start
 * needs an earlier prepare(), so the tests that start a command call it first. Tests with a worker
 * thread wait for the signal and for isFinished() before reading results, so the worker has ended
 * before the command goes out of scope.
 */
#include "support/commandtestsupport.h"

#include "system/system.h"

#include <QSignalSpy>
#include <QThread>

using namespace cmdtest;

TEST(CommandBase, freshCommandHasTheDefaults)
{
    auto ledger = std::make_shared<Ledger>();
    StubCommand command(ledger, 1, nullptr, cmd::EXEC_CALLER_THREAD, 0);
    EXPECT_EQ(command.getStatus(), 0x08);
    EXPECT_TRUE(command.isUndoable());
    EXPECT_TRUE(command.canExecuteFirstTime());
    EXPECT_EQ(command.getCommandExecTime(), cmd::EXEC_CALLER_THREAD);
    EXPECT_EQ(command.getGroup(), 0);
    EXPECT_EQ(command.getChangeBits(), 0);
    // Qt looks types up by the text of their name, so the spelled-out pointer type and its alias
    // each need a registration of their own.
    EXPECT_TRUE(QMetaType::type("std::shared_ptr<Base>") != QMetaType::UnknownType);
    EXPECT_TRUE(QMetaType::type("BasePtr") != QMetaType::UnknownType);
}

TEST(CommandBase, resultOfExecuteBecomesTheStatus)
{
    struct Case
    {
        cmd::ExecutionStatus result;
        qint32 status;
    };
    // Each result gets a new command, because a finished one refuses to start again.
    for (const Case& c : {Case{cmd::EXECUTED, 0x21}, Case{cmd::NOT_EXECUTED, 0x28}, Case{cmd::FAILED, 0xA0}}) {
        auto command = stub(std::make_shared<Ledger>(), 1);
        command->result = c.result;
        command->prepare();
        command->synchronizeStart();
        EXPECT_EQ(command->getStatus(), c.status) << "result " << c.result;
        if (c.result == cmd::FAILED) {
            EXPECT_EQ(command->getErrorString(), QStringLiteral("stub failed 1"));
        }
    }
}

TEST(CommandBase, startStepRefusesUnpreparedDisposedAndRepeatedRuns)
{
    auto command = stub(std::make_shared<Ledger>(), 1);
    try {
        command->synchronizeStart();
        ADD_FAILURE() << "an unprepared command ran";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Could not run unprepared or disposed command."));
        EXPECT_EQ(e.getSubcode(), 2);
    }
    command->prepare();
    command->synchronizeStart();
    try {
        command->synchronizeStart();
        ADD_FAILURE() << "a finished command ran again";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Command already executed."));
        EXPECT_EQ(e.getSubcode(), 3);
    }
    // Clearing the status lifts the "already executed" refusal but leaves the command prepared, so
    // no second prepare() is needed.
    command->clearStatus();
    EXPECT_NO_THROW(command->synchronizeStart());
    command->dispose();
    // Clearing the status does not revive a disposed command: the next start still throws.
    command->clearStatus();
    EXPECT_THROW(command->synchronizeStart(), BaseException);
    // Two runs of delta 1 give 2; the three refused starts added nothing.
    EXPECT_EQ(command->ledger->value.load(), 2);
}

TEST(CommandBase, executeNowRunsForAnInactiveDesignerWithoutSignals)
{
    auto project = viewtest::makeProject();
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_3D);
    CommandManager manager; // the designer is not registered
    auto command = stub(std::make_shared<Ledger>(), 3, &designer);
    command->setCommandManager(&manager);
    bool activeInside = false;
    // The hook runs inside the command, so it records what isActive() says during the run;
    // afterwards the answer must be false again.
    command->hand = [&](StubCommand& self) { activeInside = self.isActive(&designer); };
    QSignalSpy finished(command.get(), &cmd::Base::commandFinished);
    EXPECT_EQ(command->executeNow(), cmd::EXECUTED);
    EXPECT_TRUE(activeInside);
    EXPECT_FALSE(command->isActive(&designer));
    // executeNow() leaves the command disposed, so it serves for one run only.
    EXPECT_TRUE(command->isDisposed());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(command->ledger->value.load(), 3);
}

TEST(CommandBase, synchronizeRunsOnTheOwnersThread)
{
    auto ledger = std::make_shared<Ledger>();
    // Called on the owner's thread it is a plain call.
    auto here = stub(ledger, 1);
    here->viaSynchronize = true;
    here->prepare();
    here->synchronizeStart();
    EXPECT_EQ(here->effectThread.load(), QThread::currentThread());

    // From the command's own thread the work is handed over and the worker waits for it.
    auto own = stub(ledger, 2, nullptr, cmd::EXEC_OWN_THREAD);
    own->viaSynchronize = true;
    own->prepare();
    SignalCounter finished(own.get(), &cmd::Base::commandFinished);
    own->start();
    // The worker waits for a call that runs on this thread, so the wait here has to keep handling
    // events; a plain blocking join would leave both threads waiting for each other.
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1 && own->isFinished(); }));
    EXPECT_NE(own->executingThread.load(), QThread::currentThread());
    EXPECT_EQ(own->effectThread.load(), QThread::currentThread());
    EXPECT_EQ(own->getStatus(), 0x21);
    // 1 from the plain call and 2 from the worker's, both on the same ledger.
    EXPECT_EQ(ledger->value.load(), 3);
}

TEST(CommandBase, synchronizeAfterShutDownBeganSkipsTheCall)
{
    auto command = stub(std::make_shared<Ledger>(), 1);
    bool ran = false;
    // The flag is program-wide, so it is set back right after the call; otherwise later
    // synchronize() calls would be skipped too.
    System::setProgramRunning(false);
    command->synchronize([&] { ran = true; });
    System::setProgramRunning(true);
    EXPECT_FALSE(ran);
    command->synchronize([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(CommandBase, throwOnOwnThreadEndsFailedWithTheText)
{
    auto command = stub(std::make_shared<Ledger>(), 1, nullptr, cmd::EXEC_OWN_THREAD);
    command->throws = true;
    command->prepare();
    SignalCounter finished(command.get(), &cmd::Base::commandFinished);
    command->start();
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1 && command->isFinished(); }));
    EXPECT_TRUE(command->hasThrown());
    EXPECT_EQ(command->getStatus() & 0xF0, 0xA0);
    EXPECT_EQ(command->getErrorString(), QStringLiteral("stub threw"));
    command->block(); // the execution lock is free again
}

TEST(CommandBase, terminateStopsAtTheNextCheckpoint)
{
    auto command = stub(std::make_shared<Ledger>(), 1, nullptr, cmd::EXEC_OWN_THREAD);
    command->gate = std::make_shared<Gate>();
    command->prepare();
    SignalCounter terminated(command.get(), &cmd::Base::commandTerminated);
    SignalCounter finished(command.get(), &cmd::Base::commandFinished);
    command->start();
    // Once the gate is reached the worker is known to be inside its run, so the request below
    // meets a running command and not one yet to start.
    ASSERT_TRUE(waitFor([&] { return command->gate->reached.load(); }));
    command->terminateCommand();
    ASSERT_TRUE(waitFor([&] { return terminated.count() == 1 && command->isFinished(); }));
    EXPECT_EQ(command->getStatus(), 0x48);
    // A terminated command reports through commandTerminated alone, and its effect never reached
    // the ledger.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(command->ledger->value.load(), 0);
}

TEST(CommandBase, reversedRelationCommandsSwapAndReverse)
{
    auto ledger = std::make_shared<Ledger>();
    auto command = stub(ledger, 100);
    command->addPreRelationCommand(stub(ledger, 1));  // A
    command->addPreRelationCommand(stub(ledger, 2));  // B
    command->addPostRelationCommand(stub(ledger, 3)); // C
    command->addPostRelationCommand(stub(ledger, 4)); // D
    auto target = stub(ledger, -100);
    command->makeReversedRelationalCommands(target);
    auto deltas = [](const QList<std::shared_ptr<cmd::Base>>& list) {
        QList<int> out;
        for (const auto& c : list)
            out << std::static_pointer_cast<StubCommand>(c)->delta;
        return out;
    };
    // The lists swap sides, turn round and negate: post {3, 4} becomes pre {-4, -3}, and pre {1,
    // 2} becomes post {-2, -1}. Reversing the whole sequence needs all three changes.
    EXPECT_EQ(deltas(target->getPreRelationCommands()), (QList<int>{-4, -3}));
    EXPECT_EQ(deltas(target->getPostRelationCommands()), (QList<int>{-2, -1}));
}

TEST(CommandBase, temporaryMarksTheFinishedCommandToo)
{
    auto ledger = std::make_shared<Ledger>();
    auto first = stub(ledger, 1);
    auto follow = stub(ledger, 2);
    first->setFinishedCommand(follow);
    // The follow-up is attached before the mark is set; this is the order tested here.
    first->setTemporary(true);
    EXPECT_TRUE(follow->isTemporary());
    // The link back to the parent is weak, so parent and follow-up do not keep each other alive.
    EXPECT_EQ(follow->getParentCommand().lock(), first);
}
