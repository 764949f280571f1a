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
    // only then may the queued copies be dropped, or a call finishing late
    // would queue one that is still delivered.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        (*it)();
    DropPending();
}

bool ObserverBridgeBase::FoldKey(const CEventBean& event, quint64& key)
{
    // One key per code and the thing it is about (p1 where the code names
    // one, else the code alone).
    const auto of = [&key, &event](bool perItem) {
        key = (quint64(quint32(event.code)) << 48)
              ^ (perItem ? quint64(event.p1) & 0xFFFFFFFFFFFFull : 0);
        return true;
    };
    switch (event.code) {
    case SvcEvent::DEVICE_STATUS:    // p2: the device's status now
    case SvcEvent::CHANNELS_CHANGED: // re-read the device's channels
    case SvcEvent::PLAY_STATE:       // p2: the pane's state now
        return of(true);
    case SvcEvent::LOGIN_PROGRESS:
    case SvcEvent::UPGRADE_TRANSFER:
    // "Changed" notices whose listeners read nothing but the code: each
    // makes them read the whole state again.
    case SvcEvent::DEVICE_CHANGED:
    case SvcEvent::OPERATION_LOGS_CHANGED:
    case SvcEvent::ORG_STRUCTURE_CHANGED:
    case SvcEvent::BROADCAST_STATE:
    case SvcEvent::DECODER_BINDINGS:
    case SvcEvent::EMAP_ALARM_STATE:
    case SvcEvent::VIEWS_CHANGED:
    case SvcEvent::ALARM_PLANS_CHANGED:
    case SvcEvent::ALARM_PLANS_CHANGED2:
    case SvcEvent::ALARM_WALL_TASKS:
    case SvcEvent::PATROL_STATE:
    case SvcEvent::PERMISSION_GROUPS:
    case SvcEvent::BLACK_LIST:
    case SvcEvent::FACE_PROPERTIES:
    case SvcEvent::VEHICLE_TASKS:
    case SvcEvent::VIEW_PLANS:
    case SvcEvent::SCENE_PLANS: return of(false);
    default: return false;
    }
}

void ObserverBridgeBase::Remember(std::function<void()> detach)
{
    m_detach.push_back(std::move(detach));
}

#include "moc_observer_bridge.cpp"
