/*
 * Passes one time value too large for 32 bits through a queued connection to a receiver on a
 * worker thread and checks that it arrives unchanged, its type having first been registered by
 * name.
 */
#include "app/client_types.h"
#include "test_env.h"

#include <QThread>
#include <QtTest>

// Times travel between threads in queued signals; they are 64-bit seconds
// and must arrive whole, also beyond 2038.
class TimeSender : public QObject
{
    Q_OBJECT
signals:
    void sendTime(N_TIME_T t);
};

class TimeReceiver : public QObject
{
    Q_OBJECT
public slots:
    void takeTime(N_TIME_T t) { received = t; }

public:
    N_TIME_T received = 0;
};

class TestQueuedTypes : public QObject
{
    Q_OBJECT
private slots:
    void timesCrossThreadsWhole()
    {
        RegisterQueuedTypes();
        QCOMPARE(QMetaType::type("N_TIME_T"), qMetaTypeId<qlonglong>());
        QThread worker;
        TimeReceiver receiver;
        receiver.moveToThread(&worker);
        worker.start();
        TimeSender sender;
        // A queued string-based connection looks the argument type up by name, so the registration
        // has to come first.
        connect(&sender, SIGNAL(sendTime(N_TIME_T)), &receiver, SLOT(takeTime(N_TIME_T)),
                Qt::QueuedConnection);
        // Cut to 32 bits this would arrive as 705032704.
        const N_TIME_T later = 5000000000LL;
        emit sender.sendTime(later);
        QTRY_COMPARE(receiver.received, later);
        worker.quit();
        worker.wait();
    }
};

HALVERN_TEST_MAIN(TestQueuedTypes)
#include "tst_queued_types.moc"
