/*
 * Keeps which owner wants live events of which kind from which channel, in one map shared through
 * the core and guarded by its own mutex. The key is kind and owner, so several owners can hold the
 * same channel independently.
 */
#include "core/smart_channels.h"

#include "core/core.h"
#include "core/device_store.h"
#include "store/store.h"
#include "svc_smart.h"
#include "user_accounts.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

using namespace svc;

namespace {

bool knownKind(int kind)
{
    return kind == SMART_SUBSCRIBE_FACE || kind == SMART_SUBSCRIBE_VEHICLE
           || kind == SMART_SUBSCRIBE_STRUCTURED;
}

SmartSubscriptions& subscriptions()
{
    return core().family<SmartSubscriptions>();
}

} // namespace

int SvcSmart::SmartSubscribe(tagSmartSubscribeInfo kind, qint64 channel, void* owner)
{
    // Here 0 means refused and 1 subscribed, unlike SmartSubscribeGetList, where 0 is success.
    if (!knownKind(kind) || !owner || requireSession() != 0)
        return 0;
    ChannelState state;
    const int rc = core().store().read(
        [&](sqlite3* db) { return readChannelState(db, channel, state); });
    if (rc != 0 || state.type != 0) // video channels only
        return 0;
    SmartSubscriptions& s = subscriptions();
    std::lock_guard<std::mutex> lock(s.mutex);
    // An owner has one channel per kind: subscribing to 7 after 5 replaces 5.
    s.byOwner[{int(kind), owner}] = channel;
    return 1;
}

bool SvcSmart::SmartUnsubscribe(tagSmartSubscribeInfo kind, void* owner)
{
    SmartSubscriptions& s = subscriptions();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.byOwner.erase({int(kind), owner}) > 0;
}

int SvcSmart::SmartSubscribeGetList(tagSmartSubscribeInfo kind, QList<qint64>& chnIds)
{
    chnIds.clear();
    if (const int rc = requireSession())
        return rc;
    // Two owners on channel 5 give it once in the list; the order follows the map's keys, not the
    // channel ids.
    std::set<long long> seen;
    SmartSubscriptions& s = subscriptions();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const auto& [key, chn] : s.byOwner) {
        if (key.first == int(kind) && seen.insert(chn).second)
            chnIds.append(chn);
    }
    return 0;
}

void SvcSmart::SmartSubscribeClear()
{
    SmartSubscriptions& s = subscriptions();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.byOwner.clear();
}
