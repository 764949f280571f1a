#pragma once

// What a capture page shows of the library's records, kept from the login on
// whether the page has been made or not: the newest records of the page's
// event codes (or the library's alarm reports), at most a page's worth, and
// each one as it arrives. The page is made the first time it opens; it then
// shows what the feed kept and follows the feed's arrivals. What must happen
// once per record while nobody looks (an alarm pop-up, a mail) hangs on
// arrived() in the feed's owner, not in the page, so that it happens whether
// the page exists or not.

#include "common/observer_bridge.h"
#include "common/service_event.h"

#include <QList>
#include <QObject>

#include <functional>
#include <initializer_list>

class CaptureFeed : public QObject
{
    Q_OBJECT
public:
    // Keeps the newest `cap` events of the given codes.
    CaptureFeed(std::initializer_list<int> codes, int cap, QObject* parent = nullptr);
    ~CaptureFeed() override;

    // Starts observing the library's groups, once; until then only Receive()
    // feeds.
    void Attach(std::initializer_list<tagEventGroup> groups);
    // Starts observing the library's alarm reports, once: each alarm is a
    // record of its own, an event of code 0 carrying the alarm.
    void AttachAlarms();
    // Stops observing (an installation without the page); keeps nothing.
    void Detach();
    bool IsAttached() const { return m_events.IsAttached() || m_alarms.IsAttached(); }

    // Which events of the codes are the page's records; the others are
    // neither kept nor announced. By default all of them.
    void SetFilter(std::function<bool(const ServiceEvent&)> accept)
    {
        m_accept = std::move(accept);
    }

    // One record: kept (the oldest goes past the cap), then announced.
    void Receive(const ServiceEvent& event);
    // Oldest first.
    const QList<ServiceEvent>& Kept() const { return m_kept; }
    int Cap() const { return m_cap; }
    // A new session, or the page emptied its list: nothing is kept.
    void Clear() { m_kept.clear(); }
    // The page let records go (acknowledged, deleted): the feed forgets them
    // too, so that a page made again does not bring them back.
    void RemoveIf(const std::function<bool(const ServiceEvent&)>& gone);

signals:
    void arrived(const ServiceEvent& event);

private:
    void ReceiveAlarm(const CAlarmBean& alarm);

    const int m_cap;
    QList<ServiceEvent> m_kept;
    std::function<bool(const ServiceEvent&)> m_accept;
    ObserverBridge<CEventBean> m_events;
    ObserverBridge<CAlarmBean> m_alarms;
};
