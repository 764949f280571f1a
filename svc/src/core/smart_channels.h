#pragma once

// The live smart events the panes subscribed to: per kind of event
// (tagSmartSubscribeInfo) and pane, the channel it plays. The smart family
// keeps it; the simulator's recognition threads ask it before they announce.

#include "core/core.h"

#include <map>
#include <mutex>
#include <utility>

namespace svc {

// (kind, owner) -> channel. An owner is a pane: it shows one channel at a
// time, so a second subscription of the same kind moves it.
class SmartSubscriptions : public FamilyState
{
public:
    explicit SmartSubscriptions(Core&) {}

    std::mutex mutex;
    std::map<std::pair<int, void*>, long long> byOwner;
};

// Whether a live event of a kind is wanted for a channel. False without a
// session, so nothing is announced after a logout.
bool smartSubscribed(int kind, long long channel);

} // namespace svc
