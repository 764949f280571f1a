#pragma once

// When a player shows the pictures it decodes: each falls due at the pace of
// the play from where playing started, on one clock of frames shared by
// every player. Used on the player's thread only; the times are given, so
// that the pace can be followed without a clock.

#include <chrono>

namespace svc {
namespace media {

class PicturePace
{
public:
    using Clock = std::chrono::steady_clock;

    // The instant nearest t on one clock of frames shared by every player:
    // the pictures that panes playing at 1x show at the same moment fall due
    // together, and the GUI shows them with one refresh rather than one per
    // pane.
    static Clock::time_point onFrameGrid(Clock::time_point t, double frameSec);

    explicit PicturePace(double frameSec = 0.04)
        : m_frameSec(frameSec)
    {}

    // Playing starts from pos at wall (a time on the frames). shownFirst:
    // the picture of pos was shown at wall and stands for its time; else the
    // next picture is the first since a move, shown at once.
    void start(Clock::time_point wall, double pos, bool shownFirst);
    // When the picture of time `at` falls due at the speed factor (negative
    // backward), the time being now; false when it is skipped, neither
    // converted nor shown: a picture shown late, or one that another would
    // replace before a refresh showed it.
    bool due(double at, double factor, Clock::time_point now, Clock::time_point& when);
    // The picture that fell due at `when` was shown at now.
    void shown(Clock::time_point when, Clock::time_point now);

private:
    double m_frameSec;
    Clock::time_point m_anchorWall;
    double m_anchorPos = 0;
    bool m_firstAfterMove = true;
    Clock::time_point m_lastDue;   // when the picture shown last was due
    Clock::time_point m_lastShown; // and when it was shown
};

} // namespace media
} // namespace svc
