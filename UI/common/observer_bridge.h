#pragma once

#include "common/service_event.h"

#include "service_manager.h"
#include "svc_event_codes.h"
#include "svc_observer.h"
#include "svc_types.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <list>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// What the receiver gets for one call of an observer of T: a copy of the
// object; for CEventBean the event with its payload copied (ServiceEvent).
template<typename T> struct ObserverValue
{
    using Type = T;
    static Type Copy(const T& event) { return event; }
    static void Drop(const T&) {}
};

template<> struct ObserverValue<CEventBean>
{
    using Type = ServiceEvent;
    static Type Copy(const CEventBean& event) { return ServiceEvent::FromLibrary(event); }
    static void Drop(const CEventBean& event) { ServiceEvent::Release(event); }
};

// The part of a bridge that does not depend on the observed type. It is a
// child of its receiver: it lives on the receiver's thread, goes before the
// receiver's QObject part does, and the copies queued to it go with it.
class ObserverBridgeBase : public QObject
{
    Q_OBJECT
public:
    explicit ObserverBridgeBase(QObject* receiver);
    ~ObserverBridgeBase() override;

    bool IsAttached() const { return !m_detach.empty(); }

    // Ends every attachment. On return no library call to this bridge is
    // under way any more, and copies still queued are dropped (freed, never
    // delivered). Call on the receiver's thread.
    void Detach();

    // Copies waiting for the receiver's thread.
    virtual size_t Pending() const = 0;

    // An event that only says what the state of something is now (a device's
    // status, a progress, "the list changed" without details): a newer one of
    // the same key makes the older one that has not been delivered yet
    // worthless. False for everything else (alarms, records, payloads), which
    // is always delivered.
    static bool FoldKey(const CEventBean& event, quint64& key);

    // How long the receiver's thread hands queued copies to the receiver in
    // one turn before it lets timers and painting run.
    static constexpr int kTurnMs = 8;
    // Live records waiting for the receiver at most.
    static constexpr size_t kMaxRecords = 1000;

protected:
    void Remember(std::function<void()> detach);
    // The receiver's thread: drops what is queued (Detach).
    virtual void DropPending() = 0;

private:
    std::vector<std::function<void()>> m_detach;
};

// Hands the calls of a library observer to a receiver on the receiver's own
// thread: on the library thread it filters the event codes, copies the event
// and its payload into a value and queues it; the receiver's slot then gets
// that value. A receiver destroyed first simply never sees the queued copies,
// which are freed with the bridge.
//
// However fast the library calls, the receiver's queue stays bounded: a state
// that a newer one of the same key supersedes (ObserverBridgeBase::FoldKey)
// is replaced by it, live records (captures, plates, passages, which are in
// the store) beyond kMaxRecords waiting go oldest first, counted in a
// RECORDS_DROPPED report where the first of them was (for a receiver that
// takes that code), and the receiver's thread takes the queue in turns of a
// few milliseconds, so that a flood of events neither grows memory nor
// freezes the GUI. Nothing else is ever dropped.
//
// Usage: a member `ObserverBridge<CEventBean> m_events{this, {codes}, &Widget::OnReportEvent};`
// and `m_events.Attach({EVENT_GROUP_...});` as the constructor's last step.
// Declared as the receiver's last member, it detaches before any other member
// goes; the destructor may call Detach() earlier still.
template<typename T> class ObserverBridge final : public ObserverBridgeBase, public IObserver<T>
{
public:
    using Value = typename ObserverValue<T>::Type;
    using MemberAttach = int (CServiceManager::*)(IObserver<T>*);

    // Every event reaches slot: a member function of receiver taking
    // `const Value&` (or nothing), or a function taking `const Value&`.
    template<typename Receiver, typename Slot> ObserverBridge(Receiver* receiver, Slot slot)
        : ObserverBridgeBase(receiver)
        , m_deliver(MakeDeliver(receiver, std::move(slot)))
    {}

    // Only the given codes reach slot (CEventBean); the others cost the
    // library thread a comparison and nothing more.
    template<typename Receiver, typename Slot>
    ObserverBridge(Receiver* receiver, std::initializer_list<int> codes, Slot slot)
        : ObserverBridgeBase(receiver)
        , m_codes(codes)
        , m_deliver(MakeDeliver(receiver, std::move(slot)))
    {
        static_assert(std::is_same<T, CEventBean>::value, "only events have codes to filter");
        std::sort(m_codes.begin(), m_codes.end());
    }

    ~ObserverBridge() override { Detach(); }

    size_t Pending() const override
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        return m_queue.size();
    }

    ObserverBridge(const ObserverBridge&) = delete;
    ObserverBridge& operator=(const ObserverBridge&) = delete;

    // The service's event groups; 0 or the first failure's code.
    int Attach(std::initializer_list<tagEventGroup> groups)
    {
        static_assert(std::is_same<T, CEventBean>::value, "event groups carry CEventBean");
        int result = 0;
        for (tagEventGroup group : groups) {
            const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, group);
            if (rc != 0) {
                result = result ? result : rc;
                continue;
            }
            Remember(
                [this, group] { CServiceManager::GetInstance()->DetachServiceEvent(this, group); });
        }
        return result;
    }

    // The events of one pane, by its native handle.
    int AttachVideoPlay(N_HWND hWnd)
    {
        static_assert(std::is_same<T, CEventBean>::value, "pane events carry CEventBean");
        const int rc = CServiceManager::GetInstance()->AttachVideoPlayEvent(this, hWnd);
        if (rc == 0)
            Remember([hWnd] { CServiceManager::GetInstance()->DetachVideoPlayEvent(hWnd); });
        return rc;
    }

    // A specific observer list, e.g.
    // Attach(&CServiceManager::AlarmAttachEvent, &CServiceManager::AlarmDetachEvent).
    int Attach(MemberAttach attach, MemberAttach detach)
    {
        const int rc = (CServiceManager::GetInstance()->*attach)(this);
        if (rc == 0)
            Remember([this, detach] { (CServiceManager::GetInstance()->*detach)(this); });
        return rc;
    }

    // Any other attach operation of the library: attach(observer) returns 0
    // on success, detach(observer) undoes it in Detach().
    int AttachWith(std::function<int(IObserver<T>*)> attach,
                   std::function<void(IObserver<T>*)> detach)
    {
        const int rc = attach(this);
        if (rc == 0)
            Remember([this, detach = std::move(detach)] { detach(this); });
        return rc;
    }

    // Library thread.
    void Update(T* event) override
    {
        if (!event)
            return;
        if (!Wanted(*event)) {
            ObserverValue<T>::Drop(*event);
            return;
        }
        Post(ObserverValue<T>::Copy(*event));
    }

private:
    template<typename Receiver, typename Slot>
    static std::function<void(const Value&)> MakeDeliver(Receiver* receiver, Slot slot)
    {
        static_assert(std::is_base_of<QObject, Receiver>::value, "the receiver is a QObject");
        if constexpr (std::is_member_function_pointer<Slot>::value) {
            if constexpr (std::is_invocable<Slot, Receiver*, const Value&>::value)
                return [receiver, slot](const Value& v) { (receiver->*slot)(v); };
            else
                return [receiver, slot](const Value&) { (receiver->*slot)(); };
        } else {
            return std::function<void(const Value&)>(std::move(slot));
        }
    }

    bool Wanted(const T& event) const
    {
        if constexpr (std::is_same<T, CEventBean>::value)
            return m_codes.empty()
                   || std::binary_search(m_codes.begin(), m_codes.end(), event.code);
        else
            return true;
    }

    struct Entry
    {
        Value value;
        bool folds;
        quint64 key;
        int record = -1;     // the code of a live record that may be dropped
        bool notice = false; // a report of dropped records made here
    };
    using Queue = std::list<Entry>;

    static bool Folds(const Value& value, quint64& key)
    {
        if constexpr (std::is_same<T, CEventBean>::value)
            return FoldKey(value, key);
        else
            return false;
    }

    static int RecordCode(const Value& value)
    {
        if constexpr (std::is_same<T, CEventBean>::value)
            return SvcEvent::isLiveRecord(value.code) ? value.code : -1;
        else
            return -1;
    }

    // The record code a report of dropped records is about.
    static int NoticeCode(const Value& value)
    {
        if constexpr (std::is_same<T, CEventBean>::value)
            return int(value.p1);
        else
            return -1;
    }

    // Library thread, queue locked: the oldest waiting record goes; where it
    // was, a report counts it, unless a report of its code waits already.
    void DropOldestRecordLocked()
    {
        const typename Queue::iterator oldest = m_records.front();
        m_records.pop_front();
        const int code = oldest->record;
        if constexpr (std::is_same<T, CEventBean>::value) {
            const auto waiting = m_notices.find(code);
            if (waiting != m_notices.end()) {
                ++waiting->second->value.p2;
            } else if (Wanted(CEventBean(SvcEvent::RECORDS_DROPPED))) {
                Entry notice{ServiceEvent(CEventBean(SvcEvent::RECORDS_DROPPED, code, 1, 0)), false,
                             0};
                notice.notice = true;
                m_notices[code] = m_queue.insert(oldest, std::move(notice));
            }
        }
        m_queue.erase(oldest);
    }

    // Library thread.
    void Post(Value value)
    {
        quint64 key = 0;
        const bool folds = Folds(value, key);
        bool schedule = false;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (folds) {
                // The newer state goes where the newest event is, after what
                // came between; the older one is never delivered.
                auto older = m_latest.find(key);
                if (older != m_latest.end())
                    m_queue.erase(older->second);
            }
            const int record = RecordCode(value);
            m_queue.push_back(Entry{std::move(value), folds, key});
            if (folds)
                m_latest[key] = std::prev(m_queue.end());
            if (record >= 0) {
                m_queue.back().record = record;
                m_records.push_back(std::prev(m_queue.end()));
                if (m_records.size() > kMaxRecords)
                    DropOldestRecordLocked();
            }
            schedule = !m_scheduled;
            m_scheduled = true;
        }
        if (schedule)
            QMetaObject::invokeMethod(this, &ObserverBridge::Drain, Qt::QueuedConnection);
    }

    // Receiver's thread: one turn of deliveries.
    void Drain()
    {
        QPointer<QObject> alive(this);
        QElapsedTimer turn;
        turn.start();
        for (;;) {
            Queue one;
            {
                std::lock_guard<std::mutex> lock(m_queueMutex);
                if (m_queue.empty()) {
                    m_scheduled = false;
                    return;
                }
                if (turn.elapsed() >= kTurnMs) {
                    // The rest in a later turn: what else waits runs first.
                    QMetaObject::invokeMethod(this, &ObserverBridge::Drain, Qt::QueuedConnection);
                    return;
                }
                one.splice(one.end(), m_queue, m_queue.begin());
                if (one.front().folds)
                    m_latest.erase(one.front().key);
                // Records leave the queue in their order: the first waiting is this one.
                if (one.front().record >= 0)
                    m_records.pop_front();
                if (one.front().notice)
                    m_notices.erase(NoticeCode(one.front().value));
            }
            m_deliver(one.front().value);
            // The slot may have deleted the receiver, and this bridge with it.
            if (!alive)
                return;
        }
    }

    void DropPending() override
    {
        Queue dropped;
        std::lock_guard<std::mutex> lock(m_queueMutex);
        dropped.swap(m_queue);
        m_latest.clear();
        m_records.clear();
        m_notices.clear();
    }

    std::vector<int> m_codes;
    const std::function<void(const Value&)> m_deliver;
    mutable std::mutex m_queueMutex;
    Queue m_queue;
    std::unordered_map<quint64, typename Queue::iterator> m_latest;
    std::deque<typename Queue::iterator> m_records; // live records waiting, oldest first
    std::unordered_map<int, typename Queue::iterator> m_notices; // by record code
    bool m_scheduled = false;
};
