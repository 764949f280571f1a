// Work of many owners on one small pool of threads: each owner's jobs in the
// order posted and never two at once, an owner waiting on its job does not
// hold up another's while the pool has a thread, and the end of an owner's
// work drops what has not started, waits for what runs (never for a free
// thread) and refuses the rest.

#include "test_env.h"

#include "common/serial_work.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <pthread.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class TestSerialWork : public QObject
{
    Q_OBJECT

private slots:
    // Fault guarded: two pool threads running one owner's jobs at once, or
    // a later job overtaking an earlier one.
    void eachOwnersJobsRunInOrderOneAtATime_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("owners");
        QTest::newRow("one thread, one owner") << 1 << 1;
        QTest::newRow("two threads, 64 owners") << 2 << 64;
        QTest::newRow("eight threads, 64 owners") << 8 << 64;
    }
    void eachOwnersJobsRunInOrderOneAtATime()
    {
        QFETCH(int, threads);
        QFETCH(int, owners);
        constexpr int kJobs = 200;
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        struct Owner
        {
            std::vector<int> done; // written by the owner's jobs only
            std::atomic<int> inside{0};
            std::atomic<bool> overlapped{false};
            std::unique_ptr<SerialWork> work;
        };
        std::vector<Owner> all(static_cast<size_t>(owners));
        for (Owner& o : all)
            o.work = std::make_unique<SerialWork>(pool, "serial-test");
        QSemaphore finished;
        // Posted round by round, as panes' requests interleave.
        for (int j = 0; j < kJobs; ++j)
            for (Owner& o : all)
                QVERIFY(o.work->Post([&o, j, &finished] {
                    if (o.inside.fetch_add(1) != 0)
                        o.overlapped = true;
                    o.done.push_back(j);
                    o.inside.fetch_sub(1);
                    if (j == kJobs - 1)
                        finished.release();
                }));
        QVERIFY(finished.tryAcquire(owners, 30000));
        for (Owner& o : all) {
            QVERIFY(!o.overlapped);
            QCOMPARE(int(o.done.size()), kJobs);
            for (int j = 0; j < kJobs; ++j)
                QCOMPARE(o.done[size_t(j)], j);
        }
        QVERIFY(pool.activeThreadCount() <= threads);
    }

    // An owner whose job waits (a device that does not answer) and another
    // owner's job: the second runs on the pool's other thread, which the
    // first job waits for. With the owners on one thread, the wait fails.
    void aWaitingOwnerDoesNotHoldUpAnother()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(2);
        SerialWork slow(pool, "serial-test");
        SerialWork quick(pool, "serial-test");
        QSemaphore quickRan;
        std::atomic<bool> slowSawQuick{false};
        QSemaphore slowDone;
        QVERIFY(slow.Post([&] {
            slowSawQuick = quickRan.tryAcquire(1, 10000);
            slowDone.release();
        }));
        QVERIFY(quick.Post([&] { quickRan.release(); }));
        QVERIFY(slowDone.tryAcquire(1, 20000));
        QVERIFY(slowSawQuick.load());
    }

    // Fault guarded: jobs left queued ran after their owner had ended (a
    // pane's requests after the pane was gone), or End() returned while a
    // job still ran.
    void endDropsWhatWaitsAndWaitsForWhatRuns()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(2);
        auto work = std::make_unique<SerialWork>(pool, "serial-test");
        QSemaphore running;
        std::atomic<bool> firstReturned{false};
        std::atomic<int> laterRan{0};
        std::atomic<int> refusedInside{0};
        QVERIFY(work->Post([&] {
            running.release();
            // Until End() has begun: from then on posts are refused.
            while (work->Post([&] { ++laterRan; }))
                QThread::yieldCurrentThread();
            ++refusedInside;
            QThread::msleep(50); // End() must wait for this
            firstReturned = true;
        }));
        QVERIFY(work->Post([&] { ++laterRan; }));
        QVERIFY(running.tryAcquire(1, 10000));
        work->End();
        QVERIFY(firstReturned.load());
        QCOMPARE(refusedInside.load(), 1);
        QVERIFY(!work->Post([&] { ++laterRan; }));
        pool.waitForDone();
        QCOMPARE(laterRan.load(), 0);
    }

    // Every pool thread busy with another owner's job: ending an owner whose
    // job waits for a thread returns at once, and its job never runs.
    // Fault guarded: a pane's end waiting for another pane's device.
    void endDoesNotWaitForAFreeThread()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        SerialWork busy(pool, "serial-test");
        SerialWork waiting(pool, "serial-test");
        QSemaphore running;
        QSemaphore release;
        std::atomic<bool> released{false};
        std::atomic<bool> ran{false};
        QVERIFY(busy.Post([&] {
            running.release();
            released = release.tryAcquire(1, 10000);
        }));
        QVERIFY(running.tryAcquire(1, 10000));
        QVERIFY(waiting.Post([&] { ran = true; }));
        waiting.End();
        release.release();
        pool.waitForDone();
        QVERIFY(released.load());
        QVERIFY(!ran.load());
    }

    // A job that ends its own work (a pane going away from inside its
    // request) returns instead of waiting for itself; the jobs after it are
    // dropped.
    void endFromInsideAJobDoesNotWaitForItself()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        SerialWork work(pool, "serial-test");
        std::atomic<int> after{0};
        QSemaphore ended;
        QSemaphore hold;
        QVERIFY(work.Post([&] {
            hold.tryAcquire(1, 10000);
            work.End();
            ended.release();
        }));
        QVERIFY(work.Post([&] { ++after; }));
        hold.release();
        QVERIFY(ended.tryAcquire(1, 10000));
        pool.waitForDone();
        QCOMPARE(after.load(), 0);
    }

    // The pool's thread carries the work's name while it runs it.
    void thePoolThreadIsNamedForItsWork()
    {
        QThreadPool pool;
        SerialWork work(pool, "serial-test");
        char name[16] = {};
        QSemaphore done;
        QVERIFY(work.Post([&] {
            pthread_getname_np(pthread_self(), name, sizeof name);
            done.release();
        }));
        QVERIFY(done.tryAcquire(1, 10000));
        QCOMPARE(QByteArray(name), QByteArray("serial-test"));
    }
};

QTEST_GUILESS_MAIN(TestSerialWork)
#include "tst_serial_work.moc"
