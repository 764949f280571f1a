#include "pane/pane_hand_offs.h"

namespace PaneHandOffs {
namespace {

// Function statics: the registering folders run their static initialisers
// in an order of their own.
AlarmOutRunner& alarmOut()
{
    static AlarmOutRunner runner;
    return runner;
}

WallPlayRunner& wallPlay()
{
    static WallPlayRunner runner;
    return runner;
}

} // namespace

void SetAlarmOutRunner(AlarmOutRunner runner)
{
    alarmOut() = std::move(runner);
}

const AlarmOutRunner& AlarmOut()
{
    return alarmOut();
}

void SetWallPlayRunner(WallPlayRunner runner)
{
    wallPlay() = std::move(runner);
}

const WallPlayRunner& WallPlay()
{
    return wallPlay();
}

} // namespace PaneHandOffs
