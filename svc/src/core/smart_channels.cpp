/*
 * Answers whether a pane subscribes to a kind of live event on a channel, scanning the map under
 * the subscriptions' own mutex.
 */
#include "core/smart_channels.h"

namespace svc {

bool smartSubscribed(int kind, long long channel)
{
    Core* c = existingCore();
    if (!c || !c->session().isLoggedIn())
        return false;
    SmartSubscriptions& s = c->family<SmartSubscriptions>();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const auto& [key, chn] : s.byOwner) {
        if (key.first == kind && chn == channel)
            return true;
    }
    return false;
}

} // namespace svc
