#include "common/capture_feed.h"

CaptureFeed::CaptureFeed(std::initializer_list<int> codes, int cap, QObject* parent)
    : QObject(parent)
    , m_cap(qMax(1, cap))
    , m_events(this, codes, &CaptureFeed::Receive)
{}

CaptureFeed::~CaptureFeed()
{
    m_events.Detach();
}

void CaptureFeed::Attach(std::initializer_list<tagEventGroup> groups)
{
    if (!m_events.IsAttached())
        m_events.Attach(groups);
}

void CaptureFeed::Detach()
{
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
    emit arrived(event);
}

#include "moc_capture_feed.cpp"
