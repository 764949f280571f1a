// A page's worker thread: idle-time preparation runs on the thread without
// making the worker busy, before the work posted after it, and a newer batch
// started before it runs skips it.

#include "test_env.h"

#include "common/superseding_worker.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

class TestSupersedingWorker : public QObject
{
    Q_OBJECT

private slots:
    void preparationRunsOnTheThreadAndIsNotBusy()
    {
        SupersedingWorker worker(QStringLiteral("prepare test"));
        QSignalSpy busy(&worker, &SupersedingWorker::busyChanged);
        std::atomic<QThread*> ranOn{nullptr};
        std::atomic<int> order{0};
        std::atomic<int> preparedAt{-1};
        worker.Prepare([&] {
            ranOn = QThread::currentThread();
            preparedAt = order++;
        });
        QVERIFY(!worker.IsBusy());
        int postedAt = -1;
        worker.Post([&]() -> std::function<void()> {
            const int at = order++;
            return [&postedAt, at] { postedAt = at; };
        });
        QVERIFY(worker.IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!worker.IsBusy(), 10000);
        QVERIFY(ranOn.load() != nullptr);
        QVERIFY(ranOn.load() != QThread::currentThread());
        QCOMPARE(ranOn.load()->objectName(), QStringLiteral("prepare test"));
        QCOMPARE(preparedAt.load(), 0);
        QCOMPARE(postedAt, 1);
        // Only the posted work made the worker busy, once.
        QCOMPARE(busy.size(), 2);
    }

    void aNewerBatchSkipsPreparationNotStarted()
    {
        SupersedingWorker worker(QStringLiteral("prepare test"));
        // The thread is held by a first job while the preparation waits.
        QSemaphore release;
        QSemaphore started;
        worker.Post([&]() -> std::function<void()> {
            started.release();
            release.tryAcquire(1, 10000);
            return {};
        });
        QVERIFY(started.tryAcquire(1, 10000));
        std::atomic<bool> prepared{false};
        worker.Prepare([&] { prepared = true; });
        worker.Supersede();
        bool answered = false;
        worker.Post([]() -> std::function<void()> { return [] {}; });
        worker.Post([&]() -> std::function<void()> { return [&answered] { answered = true; }; });
        release.release();
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QVERIFY(!prepared.load());
    }

    // A panel or page that is never used holds no thread: the first work
    // starts it, and it ends with the worker.
    void theFirstWorkStartsTheThread()
    {
        const QString name = QStringLiteral("lazy worker");
        const auto named = [&name] {
            int n = 0;
            const QDir tasks(QStringLiteral("/proc/self/task"));
            for (const QString& t : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile comm(tasks.filePath(t + QStringLiteral("/comm")));
                if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.toUtf8())
                    ++n;
            }
            return n;
        };
        {
            SupersedingWorker idle(name);
            QCOMPARE(named(), 0);
        }
        {
            SupersedingWorker worker(name);
            QCOMPARE(named(), 0);
            bool answered = false;
            worker.Post(
                [&]() -> std::function<void()> { return [&answered] { answered = true; }; });
            QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
            QCOMPARE(named(), 1);
        }
        // The thread's own end comes a moment after the wait for it.
        QTRY_COMPARE_WITH_TIMEOUT(named(), 0, 10000);
    }
};

HALVERN_TEST_MAIN(TestSupersedingWorker)
#include "tst_superseding_worker.moc"
