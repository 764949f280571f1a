#pragma once

// For the simulator's recognition threads: whether a live event of a kind
// (tagSmartSubscribeInfo) is wanted for a channel. False without a session,
// so nothing is announced after a logout.

namespace svc {

bool smartSubscribed(int kind, long long channel);

} // namespace svc
