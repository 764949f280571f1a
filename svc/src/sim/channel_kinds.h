#pragma once

// Ability bits of the simulated cameras' video channels beyond those the
// client tests (CChannelBean::ability): the kinds of camera whose panes
// offer their own tools.

namespace svc {

constexpr unsigned int kFisheyeAbility = 0x100000;   // a fisheye lens
constexpr unsigned int kLinkBallAbility = 0x200000;  // a box camera linked with a PTZ dome
constexpr unsigned int kTrackingAbility = 0x400000;  // tracks moving objects by itself
constexpr unsigned int kIntercomAbility = 0x800000;  // two-way audio
constexpr unsigned int kAlarmOutAbility = 0x1000000; // alarm outputs of its own

} // namespace svc
