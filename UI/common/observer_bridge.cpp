#include "common/observer_bridge.h"

ObserverBridgeBase::ObserverBridgeBase(QObject* receiver)
    : QObject(receiver)
{
    Q_ASSERT(receiver);
}

ObserverBridgeBase::~ObserverBridgeBase()
{
    // The typed bridge has detached already: the library holds no pointer to it.
    Q_ASSERT(m_detach.empty());
}

void ObserverBridgeBase::Detach()
{
    std::vector<std::function<void()>> undo;
    undo.swap(m_detach);
    // Each library detach waits for a call to this bridge that is under way;
    // only then may the queued copies be declared stale, or a call finishing
    // late would queue one that still counts.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        (*it)();
    m_generation.fetch_add(1, std::memory_order_acq_rel);
}

void ObserverBridgeBase::Remember(std::function<void()> detach)
{
    m_detach.push_back(std::move(detach));
}

#include "moc_observer_bridge.cpp"
