// Kernel work under a time bound: work that ends is waited for, work that does not is left behind
// and, once a few such threads stand, further work is refused without being started.
#include "io/files/occ/kerneldeadline.h"

#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <Standard_Failure.hxx>

#include <atomic>
#include <future>
#include <memory>

TEST(KernelDeadline, workThatEndsIsWaitedForAndItsResultKept)
{
    // The lambda holds the result by shared pointer because work that overruns goes on after run()
    // has returned and must not touch a dead stack frame.
    auto result = std::make_shared<int>(0);
    EXPECT_TRUE(KernelDeadline::run(30000, [result] { *result = 42; }));
    EXPECT_EQ(*result, 42);
    EXPECT_TRUE(KernelDeadline::run(30000, [] { throw 1; })) << "an escape ends the work";
}

TEST(KernelDeadline, workThatDoesNotEndIsLeftBehindAndEnoughOfItRefusesMore)
{
    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = release->get_future().share();
    auto stuck = std::make_shared<std::atomic<int>>(0);
    // The work cannot end before the test lets it: it overruns whatever the machine's speed.
    for (int i = 0; i < KernelDeadline::MAX_OVERRUN_THREADS; ++i) {
        // Each call gives up after 20 ms and returns false while its thread stays blocked. The
        // lambda copies the shared future and the counter pointer, so the threads left behind own
        // what they use.
        EXPECT_FALSE(KernelDeadline::run(20, [released, stuck] {
            ++*stuck;
            released.wait();
        }));
    }
    EXPECT_EQ(KernelDeadline::overrunThreads(), KernelDeadline::MAX_OVERRUN_THREADS);

    // run() also returns false for work that timed out, so the flag is what shows that this call
    // was refused unstarted.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    EXPECT_FALSE(KernelDeadline::run(30000, [ran] { *ran = true; }));
    EXPECT_FALSE(*ran) << "work beyond the overrun threads is not started";

    // One set_value wakes the waiting threads. The count of overrun threads has to fall again
    // before run() takes new work.
    release->set_value();
    EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
    EXPECT_EQ(stuck->load(), KernelDeadline::MAX_OVERRUN_THREADS);
    EXPECT_TRUE(KernelDeadline::run(30000, [ran] { *ran = true; }));
    EXPECT_TRUE(*ran);
}

TEST(KernelDeadline, kernelWorkGivesBackTheKernelsComplaintAndOnlyWorkOfTheStalledKindStalls)
{
    const KernelDeadline::Outcome failed = KernelDeadline::runKernel(
        KernelDeadline::READ, 30000, [] { throw Standard_Failure("BRep_API: command not done"); });
    // A kernel exception still counts as ending in time; its message comes back in failure, which
    // is empty on success.
    EXPECT_TRUE(failed.inTime);
    EXPECT_EQ(failed.failure, "BRep_API: command not done");
    const KernelDeadline::Outcome done = KernelDeadline::runKernel(KernelDeadline::READ, 30000, [] {});
    EXPECT_TRUE(done.inTime);
    EXPECT_EQ(done.failure, "");

    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = release->get_future().share();
    // From here PROJECTION work waits on the future under a bound of 50 ms, even where the caller
    // passes 30000; HOLE_CUT is untouched.
    KernelDeadline::stallForTest(KernelDeadline::PROJECTION, 50, [released] { released.wait(); });
    auto ran = std::make_shared<std::atomic<bool>>(false);
    EXPECT_TRUE(KernelDeadline::run(KernelDeadline::HOLE_CUT, 30000, [ran] { *ran = true; }));
    EXPECT_TRUE(*ran) << "another kind runs as it would";
    EXPECT_FALSE(KernelDeadline::runKernel(KernelDeadline::PROJECTION, 30000, [] {}).inTime)
        << "the stalled kind runs under the test's bound";
    // A bound of 0 with no function lifts the stall, so the last PROJECTION run can end in time.
    KernelDeadline::stallForTest(KernelDeadline::PROJECTION, 0, nullptr);
    release->set_value();
    EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
    EXPECT_TRUE(KernelDeadline::runKernel(KernelDeadline::PROJECTION, 30000, [] {}).inTime);
}
