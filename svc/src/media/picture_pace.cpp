#include "media/picture_pace.h"

#include <QtGlobal>

#include <algorithm>

namespace svc {
namespace media {

namespace {

// Behind by more than two pictures at 1x: late.
constexpr auto kLate = std::chrono::milliseconds(80);
// Behind by more: the play was held up (the next recorded minute was being
// made), and goes on from where it is.
constexpr auto kHeldUp = std::chrono::seconds(1);

} // namespace

PicturePace::Clock::time_point PicturePace::onFrameGrid(Clock::time_point t, double frameSec)
{
    static const Clock::time_point epoch = Clock::now();
    const auto period = std::chrono::microseconds(qint64(frameSec * 1000000.0));
    if (period.count() <= 0)
        return t;
    const auto frames = (t - epoch + period / 2) / period;
    return epoch + frames * period;
}

void PicturePace::start(Clock::time_point wall, double pos, bool shownFirst)
{
    m_anchorWall = wall;
    m_anchorPos = pos;
    m_firstAfterMove = !shownFirst;
    if (shownFirst) {
        m_lastDue = wall;
        m_lastShown = wall;
    }
}

bool PicturePace::due(double at, double factor, Clock::time_point now, Clock::time_point& when)
{
    when = m_anchorWall
           + std::chrono::microseconds(qint64((at - m_anchorPos) / factor * 1000000.0));
    // The picture sought is shown at once, not at the next frame of the
    // shared clock.
    const bool first = m_firstAfterMove;
    m_firstAfterMove = false;
    if (first)
        when = std::min(when, now);
    if (now - when > kHeldUp) {
        m_anchorWall = onFrameGrid(now, m_frameSec);
        m_anchorPos = at;
        when = std::min(m_anchorWall, now);
    }
    // A late picture is skipped, not converted nor shown late, while the
    // pane has a picture of a moment ago: the next one is nearer its time.
    // Else it is shown now, for a player that stays behind (its decoder
    // slower than the speed on a loaded machine; backward, the pictures of
    // each second are decoded before its first is shown) would skip every
    // one and leave the pane on one picture while the play time ran on.
    bool late = now - when > kLate && now - when <= kHeldUp;
    if (late && now - m_lastShown > kLate) {
        when = now;
        late = false;
    }
    // Faster than 1x, pictures fall due more often than the panes show
    // frames: one picture a frame of the shared clock is converted and
    // shown, the others would be replaced before a refresh showed them.
    // (Three quarters of a frame: at 1x they fall a frame apart, give or
    // take the rounding of their times.)
    const bool unseen = !first
                        && when - m_lastDue
                               < std::chrono::microseconds(qint64(m_frameSec * 750000.0));
    return !late && !unseen;
}

void PicturePace::shown(Clock::time_point when, Clock::time_point now)
{
    m_lastDue = when;
    m_lastShown = now;
}

} // namespace media
} // namespace svc
