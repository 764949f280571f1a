// Event delivery: library thread, routing by group, once per observer, and
// nothing after detach even while another thread keeps posting.

#include "library_under_test.h"
#include "service_manager.h"
#include "test_env.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using HalvernTest::lib;

namespace {

// Sends events through the service facade and checks who receives them, on which thread, how often
// and in what order. A typical test attaches a Recorder to one or more groups, reports events,
// polls until the deliveries show up, and detaches before the observer is destroyed. Update runs
// on a library thread while the test thread reads the counts, so what Recorder gathers is guarded
// by its mutex or atomic. The tests share one service, started before the first and cleaned up
// after the last, so an observer left attached would still be called during later tests.
class Recorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        // The test sets this flag only after DetachServiceEvent has returned, so a call that finds
        // it set began too late.
        if (detached.load())
            lateCalls.fetch_add(1);
        std::lock_guard<std::mutex> lock(mutex);
        codes.push_back(e->code);
        threads.push_back(std::this_thread::get_id());
        // The pause is taken with the mutex held, so count() and total() may wait for it. It lets
        // a backlog build up behind the observer.
        if (slow) // an observer that takes its time over each event
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    int count(int code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (int c : codes)
            n += c == code;
        return n;
    }
    int total()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return int(codes.size());
    }

    std::mutex mutex;
    // Grows in step with threads: entry i of both belongs to the same call.
    std::vector<int> codes;
    std::vector<std::thread::id> threads;
    std::atomic<bool> detached{false};
    std::atomic<int> lateCalls{0};
    bool slow = false;
};

} // namespace

class TestEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(lib()->StartupService(), 0); }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void deliveredOnALibraryThreadToItsGroupOnly()
    {
        Recorder skin, devices;
        QCOMPARE(lib()->AttachServiceEvent(&skin, EVENT_GROUP_SKIN), 0);
        QCOMPARE(lib()->AttachServiceEvent(&devices, EVENT_GROUP_DEVICE), 0);
        QCOMPARE(lib()->ReportEvent(CEventBean(SvcEvent::SKIN_CHANGED, 0, 0, -1)), 0);
        QCOMPARE(lib()->ReportEvent(CEventBean(SvcEvent::ORG_STRUCTURE_CHANGED)), 0);
        QTRY_COMPARE(skin.count(SvcEvent::SKIN_CHANGED), 1);
        QTRY_COMPARE(devices.count(SvcEvent::ORG_STRUCTURE_CHANGED), 1);
        // QTRY_COMPARE stops at the first match; draining the queues first makes the totals below
        // final.
        lib()->WaitEventsDelivered();
        // 36 of group 0 and 134 of group 36 are different things.
        QCOMPARE(skin.total(), 1);
        QCOMPARE(devices.total(), 1);
        QVERIFY(skin.threads.front() != std::this_thread::get_id());
        lib()->DetachServiceEvent(&skin, EVENT_GROUP_SKIN);
        lib()->DetachServiceEvent(&devices, EVENT_GROUP_DEVICE);
    }

    void codeOfTwoGroupsArrivesOnce()
    {
        Recorder both;
        std::list<tagEventGroup> groups = {EVENT_GROUP_VEHICLE_LIB, EVENT_GROUP_VEHICLE_TASK};
        QCOMPARE(lib()->AttachServiceEvent(&both, groups), 0);
        lib()->ReportEvent(CEventBean(SvcEvent::VEHICLE_TASKS, -1, 0, -1));
        lib()->ReportEvent(CEventBean(SvcEvent::VEHICLE_LIBS));
        // VEHICLE_LIBS was reported last and order is kept, so once it is here VEHICLE_TASKS has
        // been delivered too, and a second copy queued for the other group would show as 2.
        QTRY_COMPARE(both.count(SvcEvent::VEHICLE_LIBS), 1);
        QCOMPARE(both.count(SvcEvent::VEHICLE_TASKS), 1);
        lib()->DetachServiceEvent(&both, groups);
    }

    void orderIsKept()
    {
        Recorder r;
        lib()->AttachServiceEvent(&r, EVENT_GROUP_SESSION);
        // Even i sends PUSH_SUBSCRIBE and odd i SESSION_LOST, so two neighbours that change places
        // show up in the codes alone.
        for (int i = 0; i < 200; ++i)
            lib()->ReportEvent(
                CEventBean(i % 2 ? SvcEvent::SESSION_LOST : SvcEvent::PUSH_SUBSCRIBE, i));
        QTRY_COMPARE(r.total(), 200);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(r.codes[size_t(i)],
                     i % 2 ? int(SvcEvent::SESSION_LOST) : int(SvcEvent::PUSH_SUBSCRIBE));
        lib()->DetachServiceEvent(&r, EVENT_GROUP_SESSION);
    }

    void noCallAfterDetachDuringABurst()
    {
        for (int round = 0; round < 5; ++round) {
            auto* r = new Recorder;
            r->slow = true;
            QCOMPARE(lib()->AttachServiceEvent(r, EVENT_GROUP_SKIN), 0);
            std::atomic<bool> stop{false};
            std::atomic<int> posted{0};
            std::thread poster([&] {
                while (!stop.load()) {
                    lib()->ReportEvent(CEventBean(SvcEvent::SKIN_CHANGED, 0, 0, -1));
                    ++posted;
                }
            });
            // Waits until calls are really coming in, so that the detach falls in the middle of
            // the burst.
            QTRY_VERIFY(r->total() > 3);
            QCOMPARE(lib()->DetachServiceEvent(r, EVENT_GROUP_SKIN), 0);
            r->detached = true;
            // The burst goes on well past the detach, and all of it is delivered.
            const int atDetach = posted.load();
            QTRY_VERIFY(posted.load() > atDetach + 200);
            stop = true;
            poster.join();
            // Comes after the join, when nothing more is posted. Any late call has then happened
            // before lateCalls is read and the observer deleted.
            lib()->WaitEventsDelivered();
            QCOMPARE(r->lateCalls.load(), 0);
            delete r; // would crash a late call
        }
    }

    void detachFromInsideUpdateDoesNotDeadlock()
    {
        struct SelfDetach : IObserver<CEventBean>
        {
            void Update(CEventBean*) override
            {
                // A detach from another thread waits for the call under way; here that call is the
                // caller itself, so waiting would never end.
                CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_SKIN);
                // Counted after the detach, so a count of 1 also shows that the detach returned.
                ++calls;
            }
            std::atomic<int> calls{0};
        } obs;
        lib()->AttachServiceEvent(&obs, EVENT_GROUP_SKIN);
        lib()->ReportEvent(CEventBean(SvcEvent::SKIN_CHANGED));
        lib()->ReportEvent(CEventBean(SvcEvent::SKIN_CHANGED));
        QTRY_COMPARE(obs.calls.load(), 1);
        lib()->WaitEventsDelivered(); // the second event too
        QCOMPARE(obs.calls.load(), 1);
    }

    void invalidAttachIsRefused()
    {
        Recorder r;
        QVERIFY(lib()->AttachServiceEvent(nullptr, EVENT_GROUP_SKIN) != 0);
        QVERIFY(lib()->AttachServiceEvent(&r, static_cast<tagEventGroup>(99)) != 0);
    }
};

HALVERN_TEST_MAIN(TestEvents)
#include "tst_events.moc"
