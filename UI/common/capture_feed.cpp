/*
 * Alarms and events meet in Receive(), which filters, keeps and announces each one in that order;
 * an alarm is first wrapped in a ServiceEvent.
 */
#include "common/capture_feed.h"

#include <algorithm>

// A cap of zero or less becomes 1, so the record just appended in Receive() survives the trimming.
CaptureFeed::CaptureFeed(std::initializer_list<int> codes, int cap, QObject* parent)
    : QObject(parent)
    , m_cap(qMax(1, cap))
    , m_events(this, codes, &CaptureFeed::Receive)
    , m_alarms(this, &CaptureFeed::ReceiveAlarm)
{}

CaptureFeed::~CaptureFeed()
{
    m_alarms.Detach();
    m_events.Detach();
}

void CaptureFeed::AttachAlarms()
{
    if (!m_alarms.IsAttached())
        m_alarms.Attach(&CServiceManager::AlarmAttachEvent, &CServiceManager::AlarmDetachEvent);
}

void CaptureFeed::ReceiveAlarm(const CAlarmBean& alarm)
{
    ServiceEvent event;
    event.alarm = alarm;
    Receive(event);
}

void CaptureFeed::RemoveIf(const std::function<bool(const ServiceEvent&)>& gone)
{
    m_kept.erase(std::remove_if(m_kept.begin(), m_kept.end(), gone), m_kept.end());
}

void CaptureFeed::Attach(std::initializer_list<tagEventGroup> groups)
{
    if (!m_events.IsAttached())
        m_events.Attach(groups);
}

void CaptureFeed::Detach()
{
    // The filter stays set, so events after a later Attach() still pass through it.
    m_alarms.Detach();
    m_events.Detach();
    m_kept.clear();
}

void CaptureFeed::Receive(const ServiceEvent& event)
{
    if (m_accept && !m_accept(event))
        return;
    m_kept.append(event);
    while (m_kept.size() > m_cap)
        m_kept.removeFirst();
    // Announced last, so a directly connected slot already finds the event in Kept().
    emit arrived(event);
}

#include "moc_capture_feed.cpp"
