/*
 * Decides which window of the canvas shows alarm video: the stored settings name its wall and
 * window, and work modes other than 1 neither show nor restore any.
 */
#include "wall/wall_scene_alarms.h"

#include "wall/alarm_kv_wall_ini.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_screen.h"

WallSceneAlarms::WallSceneAlarms(WallSceneContext& canvas)
    : m_canvas(canvas)
{}

void WallSceneAlarms::RestoreAlarmWindows()
{
    if (m_canvas.CanvasMode() != 1)
        return;
    // Walks a copy, so a window call that changes the canvas's list cannot upset the loop.
    for (WallScreen* w : QList<WallScreen*>(m_canvas.Windows()))
        if (w->ShowsAlarmVideo())
            w->RestoreAfterAlarm();
}

void WallSceneAlarms::ClearAlarmWindows(int except)
{
    for (WallScreen* w : QList<WallScreen*>(m_canvas.Windows()))
        if (w->WndId() != except && w->IsAlarmWindow())
            w->SetAlarming(false);
}

void WallSceneAlarms::MarkAlarmWindow(int wndId)
{
    // With a number no window has, every mark is cleared and none set.
    ClearAlarmWindows(wndId);
    if (WallScreen* w = m_canvas.WindowById(wndId))
        w->SetAlarming(true);
}

void WallSceneAlarms::ShowAlarmChannel(CHN_ID channel)
{
    if (m_canvas.CanvasMode() != 1 || !m_canvas.HasWall())
        return;
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::WALL_INFO);
    // Without this check, a window here with the same number as another wall's alarm window would
    // take the channel.
    if (ini->wnd.lWallId != m_canvas.Wall().lWallId)
        return;
    if (WallScreen* w = m_canvas.WindowById(int(ini->wnd.lWndId)))
        w->ShowAlarmVideo(channel);
}
