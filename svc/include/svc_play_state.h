#pragma once

// What a pane's native handle plays: the first field of CPlayStatusBean, the
// p2 of a play-state event (SvcEvent::PLAY_STATE), and the library's own
// record of each handle's play.

namespace PlayState {
enum Value : int {
    IDLE = 0,
    NOT_LINKED = 1, // a saved view's channel not reached yet; set by the pane itself
    LIVE = 2,
    RECORDED_FIRST = 3, // the recorded states run from here to RECORDED_SPEED
    RECORDED = 4,       // recorded video of a device or the centre
    RECORDED_SPEED = 5, // recorded video with the speed control (a local file)
};

inline bool isRecorded(int state)
{
    return state >= RECORDED_FIRST && state <= RECORDED_SPEED;
}
} // namespace PlayState
