// The library's pool of drawing threads: every queued job runs, no more than
// the pool's threads run at once, and waiting for it drains the queue before
// the threads end. Library internals, reached through svc/src.

#include "base/job_pool.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

// Feeds counting jobs to svc::JobPool and checks the totals once waitForDone or the destructor has
// returned. The jobs capture local atomics by reference, so these are declared before the pool and
// outlive it.
class JobPoolTest : public QObject
{
    Q_OBJECT

private slots:
    void runsEveryJobWithinItsThreads_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("jobs");
        QTest::newRow("one thread") << 1 << 20;
        QTest::newRow("four threads, many jobs") << 4 << 200;
    }

    void runsEveryJobWithinItsThreads()
    {
        QFETCH(int, threads);
        QFETCH(int, jobs);
        std::atomic<int> done{0};
        std::atomic<int> running{0};
        std::atomic<int> most{0};
        svc::JobPool pool(threads);
        for (int i = 0; i < jobs; ++i) {
            pool.start([&] {
                const int now = ++running;
                int seen = most.load();
                // A failed exchange reloads seen, so the loop ends once now is stored or another
                // thread has recorded at least as much.
                while (now > seen && !most.compare_exchange_weak(seen, now)) {
                }
                // Keeps the job running long enough to overlap with others, so that too many at
                // once would show in most.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                --running;
                ++done;
            });
        }
        pool.waitForDone();
        QCOMPARE(done.load(), jobs);
        // How many jobs really overlap depends on scheduling, so reaching the full thread count is
        // not required.
        QVERIFY(most.load() >= 1);
        QVERIFY(most.load() <= threads);
    }

    void startsAgainAfterWaiting()
    {
        std::atomic<int> done{0};
        svc::JobPool pool(2);
        pool.start([&] { ++done; });
        pool.waitForDone();
        QCOMPARE(done.load(), 1);
        pool.start([&] { ++done; });
        pool.waitForDone();
        QCOMPARE(done.load(), 2);
    }

    void destructionFinishesQueuedJobs()
    {
        std::atomic<int> done{0};
        {
            // There is no waitForDone here: leaving the block destroys the pool, probably with
            // jobs still queued behind its single thread, and all five must have run by then.
            svc::JobPool pool(1);
            for (int i = 0; i < 5; ++i)
                pool.start([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    ++done;
                });
        }
        QCOMPARE(done.load(), 5);
    }
};

QTEST_GUILESS_MAIN(JobPoolTest)
#include "tst_job_pool.moc"
