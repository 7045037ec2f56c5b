/*
 * Holds sixteen threads at a spin barrier until the last has started, then lets them all format
 * dates at the same moment; the results are checked after the join.
 */
#include <gtest/gtest.h>

#include <QCalendar>
#include <QDateTime>

#include <atomic>
#include <thread>
#include <vector>

TEST(DateTextThreads, firstDatesFormattedByThreadsStartingTogetherAreWhole)
{
    // Each test runs in a process of its own, so these are the first dates the process formats.
    constexpr int threads = 16;
    std::atomic<int> waiting{threads};
    std::vector<QString> iso(threads), custom(threads);
    // Elements are char because vector<bool> packs them into bits, so threads writing neighbouring
    // entries would race.
    std::vector<char> calendarValid(threads, 0);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            --waiting;
            while (waiting.load() > 0)
                std::this_thread::yield();
            calendarValid[t] = QCalendar().isValid();
            const QDateTime now = QDateTime::currentDateTime();
            iso[t] = now.toString(Qt::ISODate);
            custom[t] = now.toString(QStringLiteral("yyyy/MM/dd"));
        });
    }
    for (auto& w : workers)
        w.join();
    for (int t = 0; t < threads; ++t) {
        EXPECT_TRUE(calendarValid[t]) << t;
        // Four year digits, five two-digit parts and five separators make 19.
        EXPECT_EQ(iso[t].size(), 19) << iso[t].toStdString();
        EXPECT_EQ(custom[t].size(), 10) << custom[t].toStdString();
    }
}
