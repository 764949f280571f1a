// The client's timer on the installed clock: on the real clock it behaves as
// a QTimer; on a clock the test moves, timers fire in order of their moment,
// repeat, restart, stop, die with their receiver, and go back to the real
// clock when the test's clock goes.

#include "fake_clock.h"
#include "test_env.h"

#include "common/clock_timer.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using HalvernTest::FakeClock;

class TestClockTimer : public QObject
{
    Q_OBJECT

private slots:
    void realClockFires()
    {
        ClockTimer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &ClockTimer::timeout);
        timer.start(10);
        QVERIFY(timer.isActive());
        QVERIFY(fired.wait(5000));
        QVERIFY(!timer.isActive());

        QObject receiver;
        int calls = 0;
        ClockTimer::singleShot(10, &receiver, [&] { ++calls; });
        QTRY_COMPARE(calls, 1);
    }

    void firesInOrderOfTheirMoment()
    {
        FakeClock clock;
        QStringList order;
        ClockTimer late, early, repeating;
        late.setSingleShot(true);
        early.setSingleShot(true);
        connect(&late, &ClockTimer::timeout, this, [&] { order << "late"; });
        connect(&early, &ClockTimer::timeout, this, [&] { order << "early"; });
        connect(&repeating, &ClockTimer::timeout, this,
                [&] { order << QString::number(clock.elapsedMs()); });
        late.start(250);
        early.start(100);
        repeating.start(120);
        clock.advance(99);
        QVERIFY(order.isEmpty());
        clock.advance(300);
        QCOMPARE(order, (QStringList{"early", "120", "240", "late", "360"}));
        QVERIFY(!early.isActive() && !late.isActive());
        QVERIFY(repeating.isActive());
        repeating.stop();
        clock.advance(1000);
        QCOMPARE(order.size(), 5);
    }

    void restartAndNewIntervalCountFromNow()
    {
        FakeClock clock;
        ClockTimer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &ClockTimer::timeout);
        timer.start(100);
        clock.advance(80);
        timer.start(); // again: a whole interval from now
        clock.advance(80);
        QCOMPARE(fired.count(), 0);
        timer.setInterval(50); // running: starts again with the new interval
        clock.advance(49);
        QCOMPARE(fired.count(), 0);
        clock.advance(1);
        QCOMPARE(fired.count(), 1);
        QCOMPARE(clock.armedTimers(), 0);
    }

    void singleShotDiesWithItsReceiver()
    {
        FakeClock clock;
        int calls = 0;
        auto receiver = std::make_unique<QObject>();
        ClockTimer::singleShot(100, receiver.get(), [&] { ++calls; });
        ClockTimer::singleShot(100, this, [&] { ++calls; });
        QCOMPARE(clock.armedTimers(), 2);
        receiver.reset();
        QCOMPARE(clock.armedTimers(), 1);
        clock.advance(100);
        QCOMPARE(calls, 1);
    }

    // A timer armed on a test's clock goes on on the real clock once that
    // clock has gone, so that a pop-up shared by later tests keeps moving.
    void armedTimerGoesBackToTheRealClock()
    {
        ClockTimer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &ClockTimer::timeout);
        {
            FakeClock clock;
            timer.start(20);
        }
        QVERIFY(timer.isActive());
        QVERIFY(fired.wait(5000));
    }
};

HALVERN_TEST_MAIN(TestClockTimer)
#include "tst_clock_timer.moc"
