// A program that ends while a command still runs on its own thread: the application object must
// stop the command and destroy it on this thread before the object goes, neither hanging nor
// leaving the command behind. The test that runs it reads the order of the lines it prints.

#include "command/cmd/base.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

std::atomic<bool> reached{false};

class EndlessCommand : public cmd::Base
{
public:
    EndlessCommand() { setExecTime(cmd::EXEC_OWN_THREAD); }
    ~EndlessCommand() override
    {
        std::printf("command destroyed on the %s thread\n",
                    QThread::currentThread() == QCoreApplication::instance()->thread() ? "main" : "other");
        std::fflush(stdout);
    }

    std::shared_ptr<cmd::Base> getReversed() override { return {}; }

    cmd::ExecutionStatus execute() override
    {
        reached.store(true);
        while (!shouldStop())
            QThread::msleep(5);
        return cmd::NOT_EXECUTED;
    }
};

} // namespace

int main(int argc, char** argv)
{
    {
        QCoreApplication app(argc, argv);
        auto command = std::make_shared<EndlessCommand>();
        command->prepare();
        command->start();
        while (!reached.load())
            QThread::msleep(1);
        command.reset(); // the command's thread holds the last reference now
        std::printf("application closing\n");
        std::fflush(stdout);
    }
    std::printf("application gone\n");
    std::fflush(stdout);
    return 0;
}
