// The event bus on its own: a queue per observer (a slow observer holds no
// other), delivery only to the observers attached when an event was posted,
// bounded queues that drop superseded states and, past that, the oldest live
// records with a count of them, and nothing else, and payloads that are freed
// exactly once whether delivered, dropped or left at stop.

#include "../../svc/src/core/event_bus.h"
#include "svc_beans_task.h"
#include "svc_event_codes.h"
#include "test_env.h"

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

using svc::EventBus;

namespace {

// Counts the payloads alive, to see each freed once.
struct Payload
{
    static std::atomic<int> alive;
    Payload() { ++alive; }
    ~Payload() { --alive; }
};
std::atomic<int> Payload::alive{0};

// A download report's record, counted.
struct CountedTask : CDownloadTaskBean, Payload
{};

void postDownload(EventBus& bus, unsigned int taskId, int percent)
{
    auto* t = new CountedTask;
    t->taskId = taskId;
    t->progress = percent;
    bus.postKept(CEventBean(SvcEvent::TASK_EVENT, 0,
                            reinterpret_cast<long long>(static_cast<CDownloadTaskBean*>(t)),
                            TASK_EVENT_DOWNLOAD),
                 t);
}

class Recorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_blocked) {
            m_entered = true;
            m_cv.notify_all();
            m_cv.wait(lock, [this] { return !m_blocked; });
        }
        m_seen.push_back(*e);
        // A report of dropped records carries a count, not a record.
        if (deletesPayload && e->p2 && e->code != SvcEvent::RECORDS_DROPPED)
            delete reinterpret_cast<Payload*>(e->p2);
    }
    // The next call waits in Update until release().
    void block()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_blocked = true;
        m_entered = false;
    }
    bool waitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return m_entered; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_blocked = false;
        m_cv.notify_all();
    }
    std::vector<CEventBean> seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    int count() const { return int(seen().size()); }

    bool deletesPayload = false;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_blocked = false;
    bool m_entered = false;
    std::vector<CEventBean> m_seen;
};

// The process's threads as the system counts them.
int processThreads()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

CEventBean status(long long device, long long state)
{
    return CEventBean(SvcEvent::DEVICE_STATUS, device, state);
}

} // namespace

class TestEventBus : public QObject
{
    Q_OBJECT

private slots:
    // Regression: one delivery thread for all; a slow observer of one group
    // held the device-status events of every other observer.
    void slowObserverHoldsNoOther()
    {
        EventBus bus;
        Recorder slowSameGroup, slowOtherGroup, fast;
        bus.attach(&slowSameGroup, EVENT_GROUP_DEVICE);
        bus.attach(&slowOtherGroup, EVENT_GROUP_SESSION);
        bus.attach(&fast, EVENT_GROUP_DEVICE);
        slowSameGroup.block();
        slowOtherGroup.block();
        bus.post(CEventBean(SvcEvent::SESSION_LOST, 1));
        bus.post(status(7, 5116));
        QVERIFY(slowSameGroup.waitEntered());
        QVERIFY(slowOtherGroup.waitEntered());
        bus.post(status(7, 0));
        QTRY_COMPARE(fast.count(), 2);
        QCOMPARE(fast.seen()[1].p2, 0LL);
        slowSameGroup.release();
        slowOtherGroup.release();
        bus.flush();
        QCOMPARE(slowSameGroup.count(), 2);
        QCOMPARE(slowOtherGroup.count(), 1);
    }

    // Regression: an observer that attached while earlier events still
    // waited for delivery received them too.
    void onlyObserversAttachedAtPostTimeReceive()
    {
        EventBus bus;
        Recorder busy, late;
        bus.attach(&busy, EVENT_GROUP_SKIN);
        busy.block();
        bus.post(CEventBean(SvcEvent::SKIN_CHANGED, 1));
        QVERIFY(busy.waitEntered());
        bus.post(CEventBean(SvcEvent::SKIN_CHANGED, 2));
        bus.attach(&late, EVENT_GROUP_SKIN);
        bus.post(CEventBean(SvcEvent::SKIN_CHANGED, 3));
        busy.release();
        bus.flush();
        QCOMPARE(busy.count(), 3);
        QCOMPARE(late.count(), 1);
        QCOMPARE(late.seen()[0].p1, 3LL);
        bus.detach(&busy, EVENT_GROUP_SKIN);
        bus.detach(&late, EVENT_GROUP_SKIN);
    }

    // A full queue drops older states that a newer one of the same device
    // replaces; everything else arrives, in order.
    void fullQueueDropsOnlySupersededStates()
    {
        EventBus bus;
        bus.setBound(100);
        Recorder slow;
        bus.attach(&slow, EVENT_GROUP_DEVICE);
        slow.block();
        bus.post(CEventBean(SvcEvent::DEVICE_CHANGED));
        QVERIFY(slow.waitEntered());
        std::map<long long, long long> lastState;
        int kept = 0;
        for (int i = 0; i < 2000; ++i) {
            if (i % 4 == 0) {
                bus.post(CEventBean(SvcEvent::DEVICE_LIST_CHANGED, i, 0, 2));
                ++kept;
            } else {
                bus.post(status(i % 10, i));
                lastState[i % 10] = i;
            }
        }
        QVERIFY(bus.droppedCount() > 0);
        slow.release();
        bus.flush();

        const std::vector<CEventBean> seen = slow.seen();
        QCOMPARE(int(seen.size()), 1 + 2000 - int(bus.droppedCount()));
        std::map<long long, long long> finalState;
        std::vector<long long> listChanges;
        for (const CEventBean& e : seen) {
            if (e.code == SvcEvent::DEVICE_STATUS) {
                QVERIFY(e.p2 > finalState[e.p1] || finalState[e.p1] == 0);
                finalState[e.p1] = e.p2;
            } else if (e.code == SvcEvent::DEVICE_LIST_CHANGED) {
                listChanges.push_back(e.p1);
            }
        }
        QCOMPARE(finalState, lastState);
        QCOMPARE(int(listChanges.size()), kept);
        QVERIFY(std::is_sorted(listChanges.begin(), listChanges.end()));
    }

    // Regression: the records of a flood into a slow observer queued without
    // bound (3 MB a second). The oldest now go, and the observer is told how
    // many, per kind; the newest and every change still arrive, in order.
    void fullQueueDropsOldestRecordsWithACount()
    {
        const auto freePayload = [](const CEventBean& e) {
            delete reinterpret_cast<Payload*>(e.p2);
        };
        {
            EventBus bus;
            bus.setBound(100);
            Recorder slow;
            slow.deletesPayload = true;
            for (int g : {EVENT_GROUP_FACE_LIVE, EVENT_GROUP_VEHICLE_LIVE, EVENT_GROUP_DEVICE})
                bus.attach(&slow, g);
            slow.block();
            bus.post(CEventBean(SvcEvent::DEVICE_CHANGED));
            QVERIFY(slow.waitEntered());
            std::map<int, int> posted;
            std::map<int, long long> newest;
            int changes = 0;
            size_t most = 0;
            for (int i = 0; i < 3000; ++i) {
                if (i % 100 == 0) {
                    bus.post(CEventBean(SvcEvent::DEVICE_LIST_CHANGED, i, 0, 2));
                    ++changes;
                } else if (i % 2) {
                    bus.post(CEventBean(SvcEvent::FACE_RECORD, i,
                                        reinterpret_cast<long long>(new Payload)),
                             freePayload);
                    ++posted[SvcEvent::FACE_RECORD];
                    newest[SvcEvent::FACE_RECORD] = i;
                } else {
                    bus.postKept(CEventBean(SvcEvent::VEHICLE_RECORD, i), new Payload);
                    ++posted[SvcEvent::VEHICLE_RECORD];
                    newest[SvcEvent::VEHICLE_RECORD] = i;
                }
                most = std::max(most, bus.queuedCount());
            }
            QVERIFY2(most <= 100, qPrintable(QString::number(most)));
            slow.release();
            bus.flush();

            std::map<int, int> arrived;
            std::map<int, long long> dropped;
            std::map<int, long long> last;
            std::vector<long long> listChanges;
            for (const CEventBean& e : slow.seen()) {
                if (e.code == SvcEvent::RECORDS_DROPPED) {
                    QVERIFY(e.p2 > 0);
                    dropped[int(e.p1)] += e.p2;
                } else if (e.code == SvcEvent::DEVICE_LIST_CHANGED) {
                    listChanges.push_back(e.p1);
                } else if (SvcEvent::isLiveRecord(e.code)) {
                    QVERIFY(e.p1 > last[e.code]);
                    last[e.code] = e.p1;
                    ++arrived[e.code];
                }
            }
            QCOMPARE(int(listChanges.size()), changes);
            QVERIFY(std::is_sorted(listChanges.begin(), listChanges.end()));
            for (int code : {int(SvcEvent::FACE_RECORD), int(SvcEvent::VEHICLE_RECORD)}) {
                QVERIFY(dropped[code] > 0);
                QCOMPARE(arrived[code] + dropped[code], (long long)posted[code]);
                QCOMPARE(last[code], newest[code]);
            }
            QCOMPARE(bus.droppedCount(),
                     quint64(dropped[SvcEvent::FACE_RECORD] + dropped[SvcEvent::VEHICLE_RECORD]));
            for (int g : {EVENT_GROUP_FACE_LIVE, EVENT_GROUP_VEHICLE_LIVE, EVENT_GROUP_DEVICE})
                bus.detach(&slow, g);
        }
        QCOMPARE(Payload::alive.load(), 0);
    }

    void fullQueueNeverDropsAlarms_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("alarm mail") << int(SvcEvent::ALARM_MAIL);
        QTest::newRow("alarm live view") << int(SvcEvent::ALARM_LIVE_VIEW);
        QTest::newRow("alarm voice") << int(SvcEvent::ALARM_VOICE);
        QTest::newRow("preset failed") << int(SvcEvent::ALARM_PRESET_FAILED);
    }
    void fullQueueNeverDropsAlarms()
    {
        QFETCH(int, code);
        EventBus bus;
        bus.setBound(10);
        Recorder slow;
        bus.attach(&slow, EVENT_GROUP_ALARM_MAIL);
        bus.attach(&slow, EVENT_GROUP_ALARM_LIVE);
        bus.attach(&slow, EVENT_GROUP_ALARM_VOICE);
        bus.attach(&slow, EVENT_GROUP_ALARM_LINK_RESULT);
        slow.block();
        bus.post(CEventBean(code, -1));
        QVERIFY(slow.waitEntered());
        for (int i = 0; i < 100; ++i)
            bus.post(CEventBean(code, i));
        slow.release();
        bus.flush();
        QCOMPARE(slow.count(), 101);
        QCOMPARE(bus.droppedCount(), quint64(0));
    }

    // Library-owned payloads are freed once, after every observer had them or
    // when they were dropped; nobody listening frees them at once.
    void libraryPayloadsFreedOnce()
    {
        {
            EventBus bus;
            bus.setBound(10);
            Recorder a, b;
            bus.attach(&a, EVENT_GROUP_TASK);
            bus.attach(&b, EVENT_GROUP_TASK);
            a.block();
            bus.postKept(CEventBean(SvcEvent::TASK_EVENT, 1, 0, 2), new Payload);
            QVERIFY(a.waitEntered());
            for (int i = 0; i < 50; ++i)
                bus.postKept(CEventBean(SvcEvent::TASK_EVENT, i, 0, 2), new Payload);
            QTRY_COMPARE(b.count(), 51);
            QVERIFY(Payload::alive.load() > 0); // a has not had them yet
            a.release();
            bus.flush();
            QCOMPARE(Payload::alive.load(), 0);

            bus.postKept(CEventBean(SvcEvent::FACE_LIBS_PERSONS), new Payload);
            QCOMPARE(Payload::alive.load(), 0);

            // Progress reports of a download that a newer one replaced are
            // dropped with their records.
            a.block();
            postDownload(bus, 1, 0);
            QVERIFY(a.waitEntered());
            for (int i = 1; i <= 100; ++i)
                postDownload(bus, 1 + i % 2, i);
            QVERIFY(bus.droppedCount() > 0);
            QVERIFY(Payload::alive.load() < 101);
            a.release();
            bus.flush();
            QCOMPARE(Payload::alive.load(), 0);
        }
        QCOMPARE(Payload::alive.load(), 0);
    }

    // A receiver-owned record goes to exactly one observer, which frees it;
    // with no observer, or one that detaches first, the bus frees it.
    void receiverOwnedGoesToExactlyOne()
    {
        const auto freePayload = [](const CEventBean& e) {
            delete reinterpret_cast<Payload*>(e.p2);
        };
        EventBus bus;
        bus.post(CEventBean(SvcEvent::FACE_RECORD, 0, reinterpret_cast<long long>(new Payload)),
                 freePayload);
        QCOMPARE(Payload::alive.load(), 0);

        Recorder first, second;
        first.deletesPayload = second.deletesPayload = true;
        bus.attach(&first, EVENT_GROUP_FACE_LIVE);
        bus.attach(&second, EVENT_GROUP_FACE_LIVE);
        for (int i = 0; i < 20; ++i)
            bus.post(CEventBean(SvcEvent::FACE_RECORD, i, reinterpret_cast<long long>(new Payload)),
                     freePayload);
        bus.flush();
        QCOMPARE(first.count() + second.count(), 20);
        QCOMPARE(Payload::alive.load(), 0);

        first.block();
        bus.post(CEventBean(SvcEvent::FACE_RECORD, 98, reinterpret_cast<long long>(new Payload)),
                 freePayload);
        QVERIFY(first.waitEntered());
        bus.post(CEventBean(SvcEvent::FACE_RECORD, 99, reinterpret_cast<long long>(new Payload)),
                 freePayload);
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            first.release();
        });
        bus.detach(&first, EVENT_GROUP_FACE_LIVE); // waits for the call under way
        releaser.join();
        bus.flush();
        QCOMPARE(Payload::alive.load(), 0);
        bus.detach(&second, EVENT_GROUP_FACE_LIVE);
    }

    // Regression: stopping the bus dropped the queued events without freeing
    // their payloads. Now what is queued is delivered, what comes later freed.
    void stopDeliversOrFreesEveryPayload()
    {
        Recorder slow;
        {
            EventBus bus;
            bus.attach(&slow, EVENT_GROUP_TASK);
            slow.block();
            bus.postKept(CEventBean(SvcEvent::TASK_EVENT), new Payload);
            QVERIFY(slow.waitEntered());
            for (int i = 0; i < 10; ++i)
                bus.postKept(CEventBean(SvcEvent::TASK_EVENT, i), new Payload);
            std::thread releaser([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                slow.release();
            });
            bus.stop();
            releaser.join();
            QCOMPARE(slow.count(), 11);
            QCOMPARE(Payload::alive.load(), 0);
            bus.postKept(CEventBean(SvcEvent::TASK_EVENT), new Payload);
            QCOMPARE(Payload::alive.load(), 0);
            QCOMPARE(slow.count(), 11);
        }
    }

    // An observer detached from one of its groups no longer gets the events
    // queued for it, and still gets those of the other group, once.
    void detachFromOneGroupKeepsTheOther()
    {
        EventBus bus;
        Recorder r;
        bus.attach(&r, EVENT_GROUP_VEHICLE_LIB);
        bus.attach(&r, EVENT_GROUP_VEHICLE_TASK);
        r.block();
        bus.post(CEventBean(SvcEvent::VEHICLE_LIBS, 1));
        QVERIFY(r.waitEntered());
        bus.post(CEventBean(SvcEvent::VEHICLE_LIBS, 2));  // group 19 only
        bus.post(CEventBean(SvcEvent::VEHICLE_TASKS, 3)); // groups 19 and 26
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            r.release();
        });
        bus.detach(&r, EVENT_GROUP_VEHICLE_LIB);
        releaser.join();
        bus.flush();
        const std::vector<CEventBean> seen = r.seen();
        QCOMPARE(int(seen.size()), 2);
        QCOMPARE(seen[0].p1, 1LL);
        QCOMPARE(seen[1].p1, 3LL);
    }
    // Regression: the delivery threads a burst started stayed for the whole
    // session (seven at 64 live panes); idle ones now end, down to one, and a
    // later burst starts them again.
    void idleThreadsEndAfterABurst()
    {
        const int before = processThreads();
        EventBus bus;
        bus.setIdleEnd(std::chrono::milliseconds(50));
        Recorder slow[5];
        for (Recorder& r : slow) {
            bus.attach(&r, EVENT_GROUP_DEVICE);
            r.block();
        }
        bus.post(status(7, 1));
        for (Recorder& r : slow)
            QVERIFY(r.waitEntered());
        QCOMPARE(bus.threadCount(), 5);
        QVERIFY(processThreads() >= before + 5);
        for (Recorder& r : slow)
            r.release();
        bus.flush();
        QTRY_COMPARE_WITH_TIMEOUT(bus.threadCount(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(processThreads() <= before + 1, 20000);

        for (Recorder& r : slow)
            r.block();
        bus.post(status(7, 2));
        for (Recorder& r : slow)
            QVERIFY(r.waitEntered());
        QCOMPARE(bus.threadCount(), 5);
        for (Recorder& r : slow)
            r.release();
        bus.stop();
        for (Recorder& r : slow)
            QCOMPARE(r.count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(processThreads() <= before, 20000);
    }
};

HALVERN_TEST_MAIN(TestEventBus)
#include "tst_event_bus.moc"
