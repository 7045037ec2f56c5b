#include "core/model/projects/composition.h"

#include "standins.h"

#include <gtest/gtest.h>

#include <QVector>

#include <thread>
#include <vector>

// Loader threads create and drop compositions while others do the same: the registry and the
// instance counter stay exact. Run under ThreadSanitizer too (ZOK2_SANITIZE=thread).
TEST(CompositionRegistry, concurrentCreationAndDestructionLeavesItEmpty)
{
    constexpr int THREADS = 8;
    constexpr int PER_THREAD = 10000;
    const int before = Composition::registeredCount();
    const int livingBefore = Composition::dbg_instanceCounter;
    // A few identities shared by every thread.
    const QVector<CUID> shared{CUID(), CUID(), CUID()};

    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t, &shared] {
            std::vector<std::shared_ptr<TestComposition>> batch;
            for (int i = 0; i < PER_THREAD; ++i) {
                auto composition = std::make_shared<TestComposition>();
                if ((i + t) % 4 == 0)
                    composition->setCUID(shared[(i + t) % shared.size()]);
                batch.push_back(std::move(composition));
                if (batch.size() == 64)
                    batch.clear();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(Composition::registeredCount(), before);
    EXPECT_EQ(Composition::dbg_instanceCounter, livingBefore);
    for (const CUID& cuid : shared)
        EXPECT_EQ(Composition::refcount(cuid), 0);
}
