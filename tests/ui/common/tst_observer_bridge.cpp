// The hand-over of library observer calls to a receiver's thread: copies of
// the payloads outlive the library's originals, filtered codes cost nothing,
// a detach drops what is still queued, and a receiver deleted in the middle
// of a burst from a library thread is never called again and leaks no copy.

#include "common/observer_bridge.h"
#include "library_events.h"
#include "service_manager.h"
#include "svc_event_codes.h"
#include "test_env.h"

#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The library's side of an observer list as a widget meets it: calls come from
// its own thread, and removing an observer waits for a call under way.
template<typename Observer> class FakeLibrary
{
public:
    void add(Observer* o)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_observers.push_back(o);
    }
    void removeAll(Observer* o)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o),
                          m_observers.end());
    }
    bool empty()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_observers.empty();
    }
    template<typename Pred, typename Fn> void forEach(Pred, Fn fn)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Observer* o : m_observers)
            fn(o);
    }

private:
    std::mutex m_mutex;
    std::vector<Observer*> m_observers;
};

// A payload that counts its live instances: originals and copies.
struct Counted
{
    static std::atomic<int> live;
    int serial = 0;

    explicit Counted(int s = 0)
        : serial(s)
    {
        ++live;
    }
    Counted(const Counted& o)
        : serial(o.serial)
    {
        ++live;
    }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }
};
std::atomic<int> Counted::live{0};

// What a receiver saw, kept outside it so that it can be read after the
// receiver is gone.
struct Tally
{
    std::atomic<int> delivered{0};
    std::atomic<int> afterDeath{0};
    std::atomic<bool> dead{false};
    std::atomic<bool> ordered{true};
    int lastSerial = 0;
};

class CountedReceiver : public QObject
{
public:
    explicit CountedReceiver(Tally* tally)
        : m_tally(tally)
    {}
    ~CountedReceiver() override { m_tally->dead = true; }

    void Take(const Counted& c)
    {
        if (m_tally->dead)
            ++m_tally->afterDeath;
        if (c.serial <= m_tally->lastSerial)
            m_tally->ordered = false;
        m_tally->lastSerial = c.serial;
        ++m_tally->delivered;
    }

    Tally* m_tally;
    ObserverBridge<Counted> events{this, &CountedReceiver::Take};
};

class EventReceiver : public QObject
{
public:
    explicit EventReceiver(Tally* tally, std::initializer_list<int> codes = {})
        : m_tally(tally)
        , events(this, codes, &EventReceiver::Take)
    {}
    ~EventReceiver() override { m_tally->dead = true; }

    void Take(const ServiceEvent& e)
    {
        if (m_tally->dead)
            ++m_tally->afterDeath;
        if (e.p1 <= m_tally->lastSerial)
            m_tally->ordered = false;
        m_tally->lastSerial = int(e.p1);
        ++m_tally->delivered;
        received.push_back(e);
        if (slotMs > 0)
            QThread::msleep(slotMs);
        if (deleteOnFirst)
            delete this;
    }

    Tally* m_tally;
    std::vector<ServiceEvent> received;
    bool deleteOnFirst = false;
    int slotMs = 0; // a slot that takes its time
    ObserverBridge<CEventBean> events;
};

// Counts the queued calls that reach an object.
class MetaCallCounter : public QObject
{
public:
    int calls = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};

template<typename P> long long param(const P* p)
{
    return reinterpret_cast<long long>(p);
}

ObserverBridgeBase* bridgeOf(QObject* receiver)
{
    return receiver->findChild<ObserverBridgeBase*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestObserverBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }

    // A library thread keeps calling while the receiver is deleted: before the
    // deletion every copy arrives in order; afterwards nothing reaches the
    // receiver, and the copies still queued are freed with its bridge.
    void burstWithReceiverDeletedMidway()
    {
        FakeLibrary<IObserver<Counted>> library;
        Tally tally;
        auto* receiver = new CountedReceiver(&tally);
        QCOMPARE(receiver->events.AttachWith(
                     [&](IObserver<Counted>* o) {
                         library.add(o);
                         return 0;
                     },
                     [&](IObserver<Counted>* o) { library.removeAll(o); }),
                 0);

        std::atomic<int> sent{0};
        std::atomic<bool> stop{false};
        std::thread feeder([&] {
            for (int serial = 1; !stop || serial <= 5000; ++serial) {
                Counted original(serial); // the library's, valid during the call only
                library.forEach([](const int&) { return true; },
                                [&](IObserver<Counted>* o) { o->Update(&original); });
                sent = serial;
            }
        });

        QTRY_VERIFY(tally.delivered >= 200);
        delete receiver;
        const int deliveredAtDeath = tally.delivered;
        const int sentAtDeath = sent;
        QTRY_VERIFY(sent >= sentAtDeath + 2000); // still calling after the deletion
        stop = true;
        feeder.join();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        QVERIFY(library.empty());
        QCOMPARE(tally.afterDeath.load(), 0);
        QCOMPARE(tally.delivered.load(), deliveredAtDeath);
        QVERIFY(tally.ordered);
        QVERIFY(sent > tally.delivered);
        QCOMPARE(Counted::live.load(), 0);
    }

    // The same through the library's own event bus and its detach.
    void burstThroughTheServiceBus()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        Tally tally;
        auto* receiver = new EventReceiver(&tally, {SvcEvent::OPERATION_LOGS_CHANGED});
        QCOMPARE(receiver->events.Attach({EVENT_GROUP_OPERATION_LOG}), 0);

        std::atomic<int> sent{0};
        std::atomic<bool> stop{false};
        std::thread poster([&] {
            for (int serial = 1; !stop || serial <= 3000; ++serial) {
                svc->ReportEvent(CEventBean(SvcEvent::OPERATION_LOGS_CHANGED, serial));
                sent = serial;
            }
        });

        QTRY_VERIFY(tally.delivered >= 100);
        delete receiver;
        const int deliveredAtDeath = tally.delivered;
        const int sentAtDeath = sent;
        QTRY_VERIFY(sent >= sentAtDeath + 1000);
        stop = true;
        poster.join();
        // Whatever the library still held is delivered (or dropped) by now.
        HalvernTest::deliverLibraryEvents();

        QCOMPARE(tally.afterDeath.load(), 0);
        QCOMPARE(tally.delivered.load(), deliveredAtDeath);
        QVERIFY(tally.ordered);
    }

    // The library frees (or reuses) its payloads once the call returns; the
    // receiver reads its own copies, and no parameter still points at the
    // library's memory.
    void payloadsAreCopiedBeforeTheCallReturns()
    {
        Tally tally;
        EventReceiver receiver(&tally);
        IObserver<CEventBean>& observer = receiver.events;

        auto alarm = std::make_unique<CAlarmBean>();
        alarm->id = 77;
        alarm->sourceName = "Gate 3";
        auto templates = std::make_unique<std::list<std::string>>(
            std::list<std::string>{"${4} at ${1}", "${0}"});
        CEventBean voice(SvcEvent::ALARM_VOICE, param(alarm.get()), param(templates.get()));
        observer.Update(&voice);

        auto links = std::make_unique<std::list<CLinkLiveBean>>(2);
        links->front().channelId = 1001;
        CEventBean live(SvcEvent::ALARM_LIVE_VIEW, param(alarm.get()), param(links.get()));
        observer.Update(&live);

        CEventBean mail(SvcEvent::ALARM_MAIL, 0, param(alarm.get()));
        observer.Update(&mail);

        auto task = std::make_unique<CDownloadTaskBean>();
        task->taskId = 5;
        task->fileName = QStringLiteral("cam1.mp4");
        CEventBean download(SvcEvent::TASK_EVENT, 0, param(task.get()), TASK_EVENT_DOWNLOAD);
        observer.Update(&download);

        auto devices = std::make_unique<std::list<long long>>(std::list<long long>{11, 12});
        CEventBean batch(SvcEvent::TASK_EVENT, 4, param(devices.get()), TASK_EVENT_BATCH_START);
        observer.Update(&batch);

        auto path = std::make_unique<QString>(QStringLiteral("/tmp/rec/cam1.mp4"));
        CEventBean recorded(SvcEvent::LOCAL_RECORD_DONE, 0, param(path.get()));
        observer.Update(&recorded);

        auto report = std::make_unique<CStructDataInfo>();
        report->chnName = QStringLiteral("Crossing");
        report->persons.append(CStructPersonInfo());
        CEventBean structured(SvcEvent::STRUCT_DATA, 0, param(report.get()));
        observer.Update(&structured);

        // The library's originals go (and their memory is reused) first.
        alarm.reset();
        templates.reset();
        links.reset();
        task.reset();
        devices.reset();
        path.reset();
        report.reset();
        std::vector<std::string> reuse(64, std::string(200, 'x'));
        QCoreApplication::processEvents();

        QCOMPARE(int(receiver.received.size()), 7);
        const ServiceEvent& v = receiver.received[0];
        QCOMPARE(v.code, int(SvcEvent::ALARM_VOICE));
        QVERIFY(v.alarm && v.alarm->id == 77 && v.alarm->sourceName == "Gate 3");
        QVERIFY(v.voiceTemplates);
        QCOMPARE(v.voiceTemplates->size(), size_t(2));
        QCOMPARE(v.voiceTemplates->front(), std::string("${4} at ${1}"));
        QCOMPARE(v.p1, 0LL);
        QCOMPARE(v.p2, 0LL);

        const ServiceEvent& l = receiver.received[1];
        QVERIFY(l.alarm && l.alarm->id == 77);
        QCOMPARE(l.liveLinks.size(), 2);
        QCOMPARE(l.liveLinks.first().channelId, 1001LL);

        QVERIFY(receiver.received[2].alarm);
        QCOMPARE(receiver.received[2].alarm->sourceName, std::string("Gate 3"));

        const ServiceEvent& d = receiver.received[3];
        QVERIFY(d.downloadTask && d.downloadTask->taskId == 5);
        QCOMPARE(d.downloadTask->fileName, QStringLiteral("cam1.mp4"));
        QCOMPARE(d.p3, (long long)TASK_EVENT_DOWNLOAD);

        const ServiceEvent& b = receiver.received[4];
        QVERIFY(b.ids);
        QCOMPARE(*b.ids, (std::list<long long>{11, 12}));
        QCOMPARE(b.p1, 4LL);
        QVERIFY(!b.downloadTask && !b.batchResult);

        QCOMPARE(receiver.received[5].path, QStringLiteral("/tmp/rec/cam1.mp4"));
        QCOMPARE(receiver.received[5].p2, 0LL);

        const ServiceEvent& sd = receiver.received[6];
        QVERIFY(sd.structData);
        QCOMPARE(sd.structData->chnName, QStringLiteral("Crossing"));
        QCOMPARE(sd.structData->persons.size(), 1);
        QCOMPARE(sd.p2, 0LL);
    }

    // A receiver-owned record becomes the receiver's copy; the one of a code
    // the receiver filtered out is freed at once (a leak checker sees it
    // otherwise).
    void receiverOwnedRecordsAreTaken()
    {
        Tally tally;
        EventReceiver receiver(&tally, {SvcEvent::ACCESS_PASS});
        IObserver<CEventBean>& observer = receiver.events;

        auto* pass = new CFaceRecordLogInfo;
        pass->id = 31;
        CEventBean taken(SvcEvent::ACCESS_PASS, 1, param(pass));
        observer.Update(&taken);
        auto* face = new CFaceRecordLogInfo;
        CEventBean dropped(SvcEvent::FACE_RECORD, 2, param(face));
        observer.Update(&dropped);
        QCoreApplication::processEvents();

        QCOMPARE(int(receiver.received.size()), 1);
        QVERIFY(receiver.received[0].faceRecord);
        QCOMPARE(receiver.received[0].faceRecord->id, 31LL);
        QCOMPARE(receiver.received[0].p2, 0LL);
    }

    // Codes nobody asked for are dropped on the library's thread: no copy is
    // queued for them.
    void filteredCodesQueueNothing()
    {
        Tally tally;
        EventReceiver receiver(&tally, {SvcEvent::CHANNELS_CHANGED});
        MetaCallCounter counter;
        bridgeOf(&receiver)->installEventFilter(&counter);
        IObserver<CEventBean>& observer = receiver.events;

        CEventBean other(SvcEvent::DEVICE_LIST_CHANGED, 1);
        observer.Update(&other);
        QCoreApplication::processEvents();
        QCOMPARE(counter.calls, 0);

        CEventBean wanted(SvcEvent::CHANNELS_CHANGED, 2);
        observer.Update(&wanted);
        QCoreApplication::processEvents();
        QCOMPARE(counter.calls, 1);
        QCOMPARE(int(receiver.received.size()), 1);
        QCOMPARE(receiver.received[0].p1, 2LL);
    }

    // Detaching drops the copies still queued; attached again, the receiver
    // gets what comes next.
    void detachDropsQueuedCopies()
    {
        FakeLibrary<IObserver<Counted>> library;
        Tally tally;
        CountedReceiver receiver(&tally);
        auto attach = [&] {
            return receiver.events.AttachWith(
                [&](IObserver<Counted>* o) {
                    library.add(o);
                    return 0;
                },
                [&](IObserver<Counted>* o) { library.removeAll(o); });
        };
        QCOMPARE(attach(), 0);
        QVERIFY(receiver.events.IsAttached());
        for (int serial = 1; serial <= 3; ++serial) {
            Counted c(serial);
            library.forEach([](const int&) { return true; },
                            [&](IObserver<Counted>* o) { o->Update(&c); });
        }
        receiver.events.Detach();
        QVERIFY(!receiver.events.IsAttached());
        QVERIFY(library.empty());
        QCoreApplication::processEvents();
        QCOMPARE(tally.delivered.load(), 0);
        QCOMPARE(Counted::live.load(), 0);

        QCOMPARE(attach(), 0);
        Counted c(4);
        library.forEach([](const int&) { return true; },
                        [&](IObserver<Counted>* o) { o->Update(&c); });
        QCoreApplication::processEvents();
        QCOMPARE(tally.delivered.load(), 1);
        QCOMPARE(tally.lastSerial, 4);
    }

    // A flood of states and other events from the library, faster than the
    // receiver's thread takes them: every other event arrives, in order; of
    // each device's statuses only the newest, after what came before it;
    // and what waits never holds more than one status per device.
    void statesFoldOthersStay()
    {
        Tally tally;
        EventReceiver receiver(&tally);
        IObserver<CEventBean>& observer = receiver.events;
        size_t most = 0;
        for (int i = 1; i <= 3000; ++i) {
            CEventBean e = i % 10 == 0 ? CEventBean(SvcEvent::ERROR_NOTICE, i, 0, 0)
                                       : CEventBean(SvcEvent::DEVICE_STATUS, i % 3 + 1, i, 0);
            observer.Update(&e);
            most = std::max(most, receiver.events.Pending());
        }
        QVERIFY2(most <= 300 + 3, qPrintable(QString::number(most)));
        QTRY_COMPARE(receiver.events.Pending(), size_t(0));
        QCOMPARE(int(receiver.received.size()), 300 + 3);
        int notices = 0;
        std::vector<long long> statuses;
        for (const ServiceEvent& e : receiver.received) {
            if (e.code == SvcEvent::ERROR_NOTICE) {
                QCOMPARE(e.p1, 10LL * ++notices);
            } else {
                QCOMPARE(notices, 299); // after notice 2990, before 3000
                QCOMPARE(e.p2 % 3 + 1, e.p1);
                statuses.push_back(e.p2);
            }
        }
        std::sort(statuses.begin(), statuses.end());
        QCOMPARE(statuses, (std::vector<long long>{2997, 2998, 2999}));
    }

    // Regression: a flood of live records into a receiver's thread that is
    // busy queued every copy. The oldest records beyond the bound now go,
    // counted in a report where they were; changes are never dropped.
    void liveRecordsBeyondTheBoundGoWithACount()
    {
        Tally tally;
        EventReceiver receiver(&tally);
        IObserver<CEventBean>& observer = receiver.events;
        const int posted = 3000;
        size_t most = 0;
        for (int i = 1; i <= posted; ++i) {
            CEventBean e = i % 100 == 0 ? CEventBean(SvcEvent::ERROR_NOTICE, i, 0, 0)
                                        : CEventBean(SvcEvent::VEHICLE_RECORD, i, 0, 0);
            observer.Update(&e);
            most = std::max(most, receiver.events.Pending());
        }
        const size_t bound = ObserverBridgeBase::kMaxRecords;
        QVERIFY2(most <= bound + 1 + posted / 100, qPrintable(QString::number(most)));
        QTRY_COMPARE(receiver.events.Pending(), size_t(0));
        int records = 0;
        int notices = 0;
        long long dropped = 0;
        long long lastRecord = 0;
        for (const ServiceEvent& e : receiver.received) {
            if (e.code == SvcEvent::RECORDS_DROPPED) {
                QCOMPARE(e.p1, (long long)SvcEvent::VEHICLE_RECORD);
                QCOMPARE(records, 0); // where the oldest went, before the kept ones
                dropped += e.p2;
            } else if (e.code == SvcEvent::ERROR_NOTICE) {
                ++notices;
            } else {
                QVERIFY(e.p1 > lastRecord);
                lastRecord = e.p1;
                ++records;
            }
        }
        QCOMPARE(notices, posted / 100);
        QCOMPARE(records, int(bound));
        QCOMPARE(records + dropped, (long long)(posted - posted / 100));
        QCOMPARE(lastRecord, (long long)posted - 1);

        // A receiver that does not take the report still keeps the bound.
        Tally quiet;
        EventReceiver plates(&quiet, {SvcEvent::VEHICLE_RECORD});
        IObserver<CEventBean>& plateObserver = plates.events;
        for (int i = 1; i <= posted; ++i) {
            CEventBean e(SvcEvent::VEHICLE_RECORD, i, 0, 0);
            plateObserver.Update(&e);
        }
        QCOMPARE(plates.events.Pending(), bound);
        QTRY_COMPARE(plates.events.Pending(), size_t(0));
        QCOMPARE(int(plates.received.size()), int(bound));
        QCOMPARE(plates.received.front().p1, (long long)(posted - bound + 1));
    }

    // The receiver's thread hands the queue over in turns: between two, the
    // rest of the GUI (timers, painting) runs, and nothing is lost.
    void longQueuesAreTakenInTurns()
    {
        Tally tally;
        EventReceiver receiver(&tally);
        receiver.slotMs = 2;
        IObserver<CEventBean>& observer = receiver.events;
        for (int i = 1; i <= 100; ++i) {
            CEventBean e(SvcEvent::ERROR_NOTICE, i, 0, 0);
            observer.Update(&e);
        }
        bool timerRan = false;
        QTimer::singleShot(0, [&timerRan] { timerRan = true; });
        QCoreApplication::processEvents();
        QVERIFY(tally.delivered.load() > 0);
        QVERIFY(tally.delivered.load() < 100);
        QTRY_COMPARE(tally.delivered.load(), 100);
        QVERIFY(timerRan);
        QVERIFY(tally.ordered);
    }

    // Fault guarded: a slot that deletes its receiver must not be followed by
    // a delivery of the next copy into the deleted object.
    void slotMayDeleteItsReceiver()
    {
        Tally tally;
        auto* receiver = new EventReceiver(&tally);
        receiver->deleteOnFirst = true;
        IObserver<CEventBean>& observer = receiver->events;
        CEventBean first(SvcEvent::SKIN_CHANGED, 1);
        CEventBean second(SvcEvent::SKIN_CHANGED, 2);
        observer.Update(&first);
        observer.Update(&second);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(tally.dead);
        QCOMPARE(tally.delivered.load(), 1);
        QCOMPARE(tally.afterDeath.load(), 0);
    }
};

HALVERN_TEST_MAIN(TestObserverBridge)
#include "tst_observer_bridge.moc"
