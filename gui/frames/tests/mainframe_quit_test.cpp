// Quitting the main window: the questions about changed projects and the final question, saving on
// Yes, a failed save that keeps the program running, and quitting while writes run.

#include "gui/frames/tests/mainframesavesupport.h"

#include "command/cmd/base.h"
#include "command/commandmanager.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "system/signals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <csignal>

namespace {

using savetest::QuitAccess;
using savetest::readProject;
using savetest::SaveFixture;

/// Background work that stops when asked.
class StoppableTask : public Task
{
public:
    StoppableTask() : Task(QStringLiteral("work"), QStringLiteral("background"), 0) {}
    ~StoppableTask() override
    {
        stop.store(true);
        wait();
    }
    void cancel() override
    {
        asked.store(true);
        stop.store(true);
    }
    std::atomic<bool> asked{false};

protected:
    void run() override
    {
        while (!stop.load())
            QThread::msleep(1);
    }

private:
    std::atomic<bool> stop{false};
};

/// A command on its own thread that, asked to stop, still hands work to the user-interface thread a few
/// times on its way out (as a stopped projection update gives its drawings back), or, with ignoreStop,
/// runs on until it is released.
class HandingOverCommand : public cmd::Base
{
public:
    static constexpr int HAND_OVERS = 5;
    explicit HandingOverCommand(bool ignoreStop = false) : ignoreStop(ignoreStop)
    {
        setName(QStringLiteral("work"));
        setExecTime(cmd::EXEC_OWN_THREAD);
        setGroup(0);
        setUndoable(false);
        setAsksOnPublishedProject(false);
    }
    std::shared_ptr<cmd::Base> getReversed() override { return {}; }

    /// Lets a run that ignores the stop end, serving a hand-over under way.
    void finish()
    {
        release.store(true);
        while (isRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::atomic<bool> started{false};
    std::atomic<int> handedOver{0};

protected:
    cmd::ExecutionStatus execute() override
    {
        started.store(true);
        while (!release.load() && (ignoreStop || !shouldStop()))
            QThread::msleep(1);
        for (int i = 0; i < HAND_OVERS; ++i) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this] { ++handedOver; }, Qt::BlockingQueuedConnection);
            QThread::msleep(20);
        }
        return cmd::NOT_EXECUTED;
    }

private:
    const bool ignoreStop;
    std::atomic<bool> release{false};
};

class MainFrameQuit : public SaveFixture
{
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        settings.set("Confirmation messages showing/Project save", true);
        settings.set("Confirmation messages showing/Quit", true);
    }

    /// Answers the boxes in turn with the given buttons (Cancel once they are used up).
    void answerInTurn(QList<QMessageBox::StandardButton> buttons)
    {
        answer = [buttons](QMessageBox* box) mutable {
            const QMessageBox::StandardButton next = buttons.isEmpty() ? QMessageBox::Cancel : buttons.takeFirst();
            zoktest::ModalAnswerer::clickButton(next)(box);
        };
    }
};

TEST_F(MainFrameQuit, NoToAllOnTheFirstChangedProjectSavesNothingAndAsksNoMore)
{
    auto first = changedProject(QStringLiteral("First"), path(QStringLiteral("First.ykp")));
    auto second = changedProject(QStringLiteral("Second"), path(QStringLiteral("Second.ykp")));
    answerInTurn({QMessageBox::NoToAll});

    EXPECT_TRUE(QuitAccess::call(frame(), false));

    ASSERT_EQ(boxes.seen.size(), 1) << "no question about the second project and no quit question";
    const zoktest::SeenMessageBox& box = boxes.seen.first();
    EXPECT_EQ(box.title, QStringLiteral("Closing ZOK2..."));
    EXPECT_EQ(box.text, QStringLiteral("The project: \"First\" has been modified since the last save."));
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::Cancel);
    EXPECT_EQ(box.defaultButton, QMessageBox::Yes);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("First.ykp"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Second.ykp"))));
    EXPECT_TRUE(first->isChangedAny());
}

TEST_F(MainFrameQuit, YesSavesTheChangedProjectAndAsksNoQuitQuestion)
{
    auto project = changedProject(QStringLiteral("Kept"), path(QStringLiteral("Kept.ykp")));
    answerInTurn({QMessageBox::Yes});

    EXPECT_TRUE(QuitAccess::call(frame(), false));

    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen.first().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
        << "one open project: no \"No to All\"";
    EXPECT_FALSE(project->isChangedAny());
    const savetest::ReadBack back = readProject(path(QStringLiteral("Kept.ykp")));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.project->getProjectName(), QStringLiteral("Kept"));
}

TEST_F(MainFrameQuit, FailedSaveKeepsTheProgramRunning)
{
    auto project = changedProject(QStringLiteral("Lost"), fileAsFolder() + QStringLiteral("/Lost.ykp"));
    answerInTurn({QMessageBox::Yes, QMessageBox::Ok});
    frame()->show();

    EXPECT_FALSE(frame()->close());

    EXPECT_TRUE(frame()->isVisible());
    ASSERT_EQ(boxes.seen.size(), 2);
    EXPECT_EQ(boxes.seen.at(1).title, QStringLiteral("Save project"));
    EXPECT_TRUE(project->isChangedAny());
}

TEST_F(MainFrameQuit, TheQuitQuestionByTheSettingsAndTheFlag)
{
    struct Case
    {
        const char* name;
        bool quitSetting;
        bool noFinalQuestion;
        QMessageBox::StandardButton answer;
        bool asked;
        bool quits;
    };
    const Case cases[] = {
        {"asked, Yes", true, false, QMessageBox::Yes, true, true},
        {"asked, No", true, false, QMessageBox::No, true, false},
        {"the updater's restart", true, true, QMessageBox::No, false, true},
        {"setting off", false, false, QMessageBox::No, false, true},
    };
    auto unchanged = changedProject(QStringLiteral("Unchanged"));
    unchanged->resetChangedFlag();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.set("Confirmation messages showing/Quit", c.quitSetting);
        answerInTurn({c.answer});
        boxes.seen.clear();

        EXPECT_EQ(QuitAccess::call(frame(), c.noFinalQuestion), c.quits);

        ASSERT_EQ(boxes.seen.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(boxes.seen.first().text, QStringLiteral("Do you want to quit now?"));
            EXPECT_EQ(boxes.seen.first().buttons, QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(boxes.seen.first().defaultButton, QMessageBox::No);
        }
    }
}

TEST_F(MainFrameQuit, CancelOnAChangedProjectStopsTheQuit)
{
    changedProject(QStringLiteral("Changed"), path(QStringLiteral("Changed.ykp")));
    answerInTurn({QMessageBox::Cancel});
    EXPECT_FALSE(QuitAccess::call(frame(), true));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Changed.ykp"))));
}

TEST_F(MainFrameQuit, QuittingWhileAWriteRunsLetsTheWriteFinish)
{
    settings.set("Confirmation messages showing/Quit", false);
    auto project = changedProject(QStringLiteral("Running"), path(QStringLiteral("Running.ykp")));
    // The break question (shown when the write's task is already registered) is answered Yes.
    answerInTurn({QMessageBox::Yes});
    ASSERT_TRUE(frame()->saveProject(project, false));

    EXPECT_TRUE(QuitAccess::call(frame(), false));

    EXPECT_FALSE(frame()->isWriteRunning()) << "the quit returns only after the write has ended";
    const savetest::ReadBack back = readProject(path(QStringLiteral("Running.ykp")));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.project->getProjectName(), QStringLiteral("Running"));
    EXPECT_FALSE(project->isChangedAny());
}

TEST_F(MainFrameQuit, AQuitAskedWhileAQuitWaitsIsRefused)
{
    auto unchanged = changedProject(QStringLiteral("Unchanged"));
    unchanged->resetChangedFlag();
    // The window is closed again while the quit question stands (its box runs an event loop).
    int inner = -1;
    answer = [this, &inner](QMessageBox* box) {
        if (inner < 0)
            inner = QuitAccess::call(frame(), true) ? 1 : 0;
        zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)(box);
    };

    EXPECT_TRUE(QuitAccess::call(frame(), false));

    EXPECT_EQ(inner, 0) << "the second quit is refused while the first one runs";
    EXPECT_EQ(boxes.seen.size(), 1);
    EXPECT_TRUE(QuitAccess::call(frame(), true)) << "a later quit runs again";
}

TEST_F(MainFrameQuit, RunningTasksQuestionCancelledKeepsTheProgram)
{
    // A registered task that has not finished stands for background work.
    auto task = std::make_unique<StoppableTask>();
    frame()->getTaskManager()->addTaskToQueue(task.get(), 4711);
    ZOK_TRY_VERIFY(frame()->getTaskManager()->getCountTask() > 0, 10000);
    answerInTurn({QMessageBox::Cancel});

    EXPECT_FALSE(QuitAccess::call(frame(), true));

    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(
        boxes.seen.first().text,
        QStringLiteral("Application is currently executing tasks. Do you want to break all tasks and force to quit?"));
    EXPECT_EQ(boxes.seen.first().defaultButton, QMessageBox::Cancel);

    // Yes asks the task to stop; the quit goes on.
    answerInTurn({QMessageBox::Yes});
    EXPECT_TRUE(QuitAccess::call(frame(), true));
    EXPECT_TRUE(task->asked.load());
    ZOK_TRY_VERIFY(!task->isRunning(), 10000);
}

// A command asked to stop may still change its project on its way out: the quit waits for its end,
// serving its hand-overs meanwhile, before it asks about the changed project and saves it.
TEST_F(MainFrameQuit, AStoppedCommandEndsBeforeAnyProjectIsSaved)
{
    settings.set("Confirmation messages showing/Quit", false);
    auto project = changedProject(QStringLiteral("Kept"), path(QStringLiteral("Kept.ykp")));
    auto command = std::make_shared<HandingOverCommand>();
    frame()->getCommandManager()->execute(command);
    ZOK_TRY_VERIFY(command->started.load() && frame()->getTaskManager()->getCountTask() > 0, 10000);
    bool endedBeforeTheSaveQuestion = false;
    answer = [&](QMessageBox* box) {
        if (box->text().contains(QLatin1String("has been modified")))
            endedBeforeTheSaveQuestion =
                !command->isRunning() && command->handedOver.load() == HandingOverCommand::HAND_OVERS;
        zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)(box);
    };

    EXPECT_TRUE(QuitAccess::call(frame(), false));

    ASSERT_EQ(boxes.seen.size(), 2) << "the tasks question and the project's";
    EXPECT_TRUE(endedBeforeTheSaveQuestion) << "the command had ended, every hand-over served";
    const savetest::ReadBack back = readProject(path(QStringLiteral("Kept.ykp")));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.project->getProjectName(), QStringLiteral("Kept"));
}

// One that does not end within the wait keeps the program running, and nothing is saved under it.
TEST_F(MainFrameQuit, AStoppedCommandThatDoesNotEndKeepsTheProgramAndSavesNothing)
{
    settings.set("Confirmation messages showing/Quit", false);
    auto project = changedProject(QStringLiteral("Busy"), path(QStringLiteral("Busy.ykp")));
    auto command = std::make_shared<HandingOverCommand>(true);
    frame()->getCommandManager()->execute(command);
    ZOK_TRY_VERIFY(command->started.load() && frame()->getTaskManager()->getCountTask() > 0, 10000);
    frame()->setQuitTaskWaitLimit(100);
    answerInTurn({QMessageBox::Yes, QMessageBox::Yes});

    EXPECT_FALSE(QuitAccess::call(frame(), false));

    EXPECT_EQ(boxes.seen.size(), 1) << "no question about the project";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Busy.ykp"))));
    EXPECT_TRUE(project->isChangedAny());
    EXPECT_TRUE(command->isRunning());
    command->finish();
}

} // namespace

namespace {

// The answer Yes to the running tasks turns the error reports off for a forced quit; a quit that is
// refused after it leaves them as they were, whichever later step refuses.
TEST_F(MainFrameQuit, AQuitRefusedAfterTheTasksQuestionLeavesTheErrorReportsAsTheyWere)
{
    struct Case
    {
        const char* name;
        bool stuckCommand;
        bool changedProject;
        QList<QMessageBox::StandardButton> answers;
    };
    const Case cases[] = {
        {"a stopped command that does not end", true, false, {QMessageBox::Yes}},
        {"Cancel on the changed project", false, true, {QMessageBox::Yes, QMessageBox::Cancel}},
        {"No to the quit question", false, false, {QMessageBox::Yes, QMessageBox::No}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signals_setErrorReportSending(true);
        ProjectPtr project;
        if (c.changedProject)
            project = changedProject(QStringLiteral("Open"), path(QStringLiteral("Open.ykp")));
        auto task = std::make_unique<StoppableTask>();
        std::shared_ptr<HandingOverCommand> command;
        if (c.stuckCommand) {
            command = std::make_shared<HandingOverCommand>(true);
            frame()->getCommandManager()->execute(command);
            ZOK_TRY_VERIFY(command->started.load(), 10000);
            frame()->setQuitTaskWaitLimit(100);
        } else {
            frame()->getTaskManager()->addTaskToQueue(task.get(), 4712);
        }
        ZOK_TRY_VERIFY(frame()->getTaskManager()->getCountTask() > 0, 10000);
        answerInTurn(c.answers);

        EXPECT_FALSE(QuitAccess::call(frame(), false));

        EXPECT_TRUE(signals_isErrorReportSending());
        if (command)
            command->finish();
        if (project)
            frame()->removeProject(project);
        ZOK_TRY_VERIFY(frame()->getTaskManager()->getCountTask() == 0, 10000);
    }
    // The quit that goes through keeps them off.
    auto task = std::make_unique<StoppableTask>();
    frame()->getTaskManager()->addTaskToQueue(task.get(), 4713);
    ZOK_TRY_VERIFY(frame()->getTaskManager()->getCountTask() > 0, 10000);
    answerInTurn({QMessageBox::Yes, QMessageBox::Yes});
    EXPECT_TRUE(QuitAccess::call(frame(), false));
    EXPECT_FALSE(signals_isErrorReportSending());
    signals_setErrorReportSending(true);
}

} // namespace

namespace {

// An end by SIGTERM asks nothing: it stops the running commands and waits for them, a bounded time,
// before the session takes its copy of the projects, which a command on its way out may still change.
TEST_F(MainFrameQuit, AnEndByTerminationWaitsForTheStoppedCommandsWithABound)
{
    auto project = changedProject(QStringLiteral("Kept"), path(QStringLiteral("Kept.ykp")));
    const struct
    {
        const char* what;
        bool ignoresStop;
    } cases[] = {{"a command that stops", false}, {"a command that does not", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto command = std::make_shared<HandingOverCommand>(c.ignoresStop);
        frame()->getCommandManager()->execute(command);
        ZOK_TRY_VERIFY(command->started.load() && frame()->getTaskManager()->getCountTask() > 0, 10000);
        frame()->setQuitTaskWaitLimit(c.ignoresStop ? 200 : 30000);
        QElapsedTimer clock;
        clock.start();

        frame()->endOnTerminationSignal(SIGTERM);

        EXPECT_TRUE(boxes.seen.isEmpty()) << "nothing is asked";
        if (c.ignoresStop) {
            EXPECT_LT(clock.elapsed(), 20000) << "the wait has its bound";
            EXPECT_TRUE(command->isRunning());
            command->finish();
        } else {
            EXPECT_FALSE(command->isRunning()) << "the command ended before the session was written";
            EXPECT_EQ(command->handedOver.load(), HandingOverCommand::HAND_OVERS);
        }
        ZOK_TRY_VERIFY(frame()->getTaskManager()->getCountTask() == 0, 10000);
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kept.ykp")))) << "nothing is saved over a project";
}

} // namespace
