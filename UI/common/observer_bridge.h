#pragma once

#include "common/service_event.h"

#include "service_manager.h"
#include "svc_event_codes.h"
#include "svc_observer.h"
#include "svc_types.h"

#include <QObject>

#include <algorithm>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <type_traits>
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

protected:
    void Remember(std::function<void()> detach);
    quint64 Generation() const { return m_generation.load(std::memory_order_acquire); }

private:
    std::vector<std::function<void()>> m_detach;
    std::atomic<quint64> m_generation{0};
};

// Hands the calls of a library observer to a receiver on the receiver's own
// thread: on the library thread it filters the event codes, copies the event
// and its payload into a value and queues it; the receiver's slot then gets
// that value. A receiver destroyed first simply never sees the queued copies,
// which are freed with the bridge.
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

    void Post(Value value)
    {
        const quint64 generation = Generation();
        QMetaObject::invokeMethod(
            this,
            [this, generation, value = std::move(value)] {
                if (generation == Generation())
                    m_deliver(value);
            },
            Qt::QueuedConnection);
    }

    std::vector<int> m_codes;
    const std::function<void(const Value&)> m_deliver;
};
