/*
 * Runs small stub commands through a cmd::CommandContainer and checks what the container makes of
 * them as a whole: status, error text, change bits, groups, thread and reversal. The stubs add
 * their delta to a shared ledger, so its sum tells which parts ran. The tests that execute a
 * container build a Bench around it; the others only inspect it and pass a null designer.
 */
#include "support/commandtestsupport.h"

#include "command/cmd/commandcontainer.h"

#include <QSignalSpy>

using namespace cmdtest;

TEST(CommandContainer, emptyContainerRunsAndChangesNothing)
{
    Bench bench;
    auto container = std::make_shared<cmd::CommandContainer>(&bench.designer, true);
    // The container is started by hand through these calls instead of going through the manager's
    // execute.
    container->prepare();
    container->setCommandManager(&bench.manager);
    container->synchronizeStart();
    EXPECT_EQ(container->getStatus(), 0x21);
    EXPECT_EQ(container->getChangeBits(), 0);
}

TEST(CommandContainer, failingPartDoesNotStopTheOthers)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto container = std::make_shared<cmd::CommandContainer>(&bench.designer, true);
    // The deltas 1, 2 and 4 are separate bits, so the sum 5 = 1 + 4 shows that the first and third
    // part ran and the second added nothing. The change bits combine alike: 0x01 | 0x04 = 0x05.
    auto a = stub(ledger, 1, &bench.designer);
    a->bits = 0x01;
    auto b = stub(ledger, 2, &bench.designer);
    b->result = cmd::FAILED;
    auto c = stub(ledger, 4, &bench.designer);
    c->bits = 0x04;
    for (const auto& part : {a, b, c})
        container->append(part);
    container->setUndoable(true);
    QSignalSpy warnings(&bench.manager, &CommandManager::showWarning);
    bench.run(container);
    EXPECT_EQ(ledger->value.load(), 5);
    EXPECT_EQ(container->getStatus() & 0x80, 0x80);
    EXPECT_EQ(container->getErrorString(), QStringLiteral("stub failed 2"));
    EXPECT_EQ(container->getChangeBits(), 0x05);
    EXPECT_EQ(warnings.count(), 1);
    // A part succeeded: the failure changed the project and stays undoable.
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 1);
    // Undo may reverse only the parts that succeeded: 5 - 1 - 4 = 0. Reversing the failed one as
    // well would leave -2.
    bench.undo();
    EXPECT_EQ(ledger->value.load(), 0);
}

TEST(CommandContainer, reversalRunsThePartsReversalsLastFirst)
{
    auto ledger = std::make_shared<Ledger>();
    cmd::CommandContainer container(nullptr, true);
    container.setName(QStringLiteral("three"));
    for (int delta : {1, 2, 3})
        container.append(stub(ledger, delta));
    auto reversed = std::dynamic_pointer_cast<cmd::CommandContainer>(container.getReversed());
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->getName(), QStringLiteral("three"));
    QList<int> deltas;
    for (const auto& part : reversed->getCommands())
        deltas << std::static_pointer_cast<StubCommand>(part)->delta;
    // Both order and sign change: a later part may build on an earlier one, so it has to be taken
    // back first.
    EXPECT_EQ(deltas, (QList<int>{-3, -2, -1}));
}

TEST(CommandContainer, absorbedPartIsLoggedAndNotAdded)
{
    viewtest::LogRecords log;
    auto ledger = std::make_shared<Ledger>();
    cmd::CommandContainer container(nullptr, true);
    auto first = stub(ledger, 1);
    first->absorbs = true;
    container.append(first);
    // The first stub absorbs this one: its delta grows from 1 to 1 + 2 = 3 and the container keeps
    // a single part.
    container.append(stub(ledger, 2));
    EXPECT_EQ(container.count(), 1);
    EXPECT_EQ(first->delta, 3);
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::DEBUG, QStringLiteral("Kompensacja polecenia stub 2 udana")), 1);
    }
}

TEST(CommandContainer, ownThreadPartMakesTheContainerRunOnItsOwnThread)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto container = std::make_shared<cmd::CommandContainer>(&bench.designer, true);
    auto quick = stub(ledger, 1, &bench.designer);
    auto slow = stub(ledger, 2, &bench.designer, cmd::EXEC_OWN_THREAD);
    // The slow part's effect lands on the test's thread although the container executes on another
    // one; the two thread checks below tell these apart.
    slow->viaSynchronize = true;
    container->append(quick);
    EXPECT_EQ(container->getCommandExecTime(), cmd::EXEC_CALLER_THREAD);
    container->append(slow);
    EXPECT_EQ(container->getCommandExecTime(), cmd::EXEC_OWN_THREAD);
    container->setUndoable(true);
    bench.run(container);
    EXPECT_EQ(ledger->value.load(), 3);
    EXPECT_NE(quick->executingThread.load(), QThread::currentThread()) << "the container's thread runs the part";
    EXPECT_EQ(slow->effectThread.load(), QThread::currentThread());
    bench.undo();
    EXPECT_EQ(ledger->value.load(), 0);
}

/// A container runs all its parts: it waits for a command that conflicts with any of them.
TEST(CommandContainer, appendedPartsKeepTheGroupsOfEveryPart)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto container = std::make_shared<cmd::CommandContainer>(&bench.designer, true);
    container->append(stub(ledger, 1, &bench.designer, cmd::EXEC_CALLER_THREAD, 0x01));
    container->append(stub(ledger, 2, &bench.designer, cmd::EXEC_CALLER_THREAD, 0x04));
    EXPECT_EQ(container->getGroup(), 0x05);

    // The held command has group 0x01, and 0x05 & 0x01 is not zero, so the container has to wait
    // although its second part alone would not conflict.
    auto running = holdRunning(bench.manager, 0x01, &bench.designer);
    EXPECT_FALSE(bench.manager.canExecute(container)) << "its first part conflicts with the running command";
    container->setUndoable(true);
    bench.manager.execute(container);
    EXPECT_EQ(ledger->value.load(), 0) << "the container waits";
    running->gate->open();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(ledger->value.load(), 3);
}

TEST(CommandContainer, listOfDifferingGroupsStaysEmptyWithAWarning)
{
    viewtest::LogRecords log;
    auto ledger = std::make_shared<Ledger>();
    auto a = stub(ledger, 1, nullptr, cmd::EXEC_CALLER_THREAD, 0x04);
    auto b = stub(ledger, 2, nullptr, cmd::EXEC_CALLER_THREAD, 0x01);
    cmd::CommandContainer mixed({a, b}, nullptr, true);
    EXPECT_EQ(mixed.count(), 0);
    // The group comes from the first entry even though neither entry is kept.
    EXPECT_EQ(mixed.getGroup(), 0x04);
    EXPECT_FALSE(mixed.isUndoable());
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN), 1);
    }
    // Entries of equal groups are accepted, and the container takes its name from the first of
    // them.
    cmd::CommandContainer same({a, stub(ledger, 3)}, nullptr, true);
    EXPECT_EQ(same.count(), 2);
    EXPECT_EQ(same.getName(), QStringLiteral("stub 1"));
}
