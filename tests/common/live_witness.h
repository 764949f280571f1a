#pragma once

// Time going by, as the library itself shows it: a live picture of a
// simulated camera beside what a test checks stands still. However busy the
// machine, what is checked had as much of the library's time to move as the
// live picture took to show its seconds.

#include "picture_strip.h"
#include "service_manager.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace HalvernTest {

// Plays the camera's live picture in a window of its own until it has shown
// pictures of the given number of seconds after its first; false when it has
// not within the timeout. at places the window on the screen, clear of what
// the test looks at or points to.
inline bool liveShowsSeconds(CHN_ID camera, int seconds, int timeoutMs = 30000,
                             const QPoint& at = QPoint())
{
    QWidget beside;
    beside.resize(320, 180);
    if (!at.isNull())
        beside.move(at);
    beside.show();
    if (!QTest::qWaitForWindowExposed(&beside))
        return false;
    const N_HWND h = reinterpret_cast<N_HWND>(beside.winId());
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->AvPlayLive(camera, h, 1, 0, 0, WND_PLAY_LIVE) != 0)
        return false;
    const qint64 from = shownSecond(beside, timeoutMs);
    const bool moved = from >= 0 && showsSecondsAfter(beside, from, seconds, timeoutMs);
    svc->AvStopPlay(h);
    svc->DetachPlayCtrl(h);
    return moved;
}

} // namespace HalvernTest
