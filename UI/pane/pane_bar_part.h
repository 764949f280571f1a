#pragma once

// The parts of a pane's control bar that the pane's status record shows,
// checks and labels. The record keeps what each part shows, so that a pane
// makes its bar only when the operator first needs it and the bar shows the
// right state from its first appearance.

#include <QString>

#include <array>

enum class BarPart {
    Play,
    Snap,
    Rec,
    Fisheye,
    Ptz,
    Zoom,
    Cut,
    Sound,
    Intercom,
    PlayBack,
    Stop,
    AlarmOut,
    ImageEnhance,
    Access,
    Tracking, // the frame is shown, its button checked
    LinkBall,
    Speed,
    Count
};

struct BarPartState
{
    bool shown = true;
    bool checked = false;
    QString tip; // null: the bar's own
};

using BarPartStates = std::array<BarPartState, static_cast<std::size_t>(BarPart::Count)>;
