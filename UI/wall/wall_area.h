#pragma once

// The wall tabs of the operation page: one canvas per video wall, the tab bar
// hidden (the wall buttons switch walls). Finds walls by id, relays the
// canvases' signals and hands the library's wall events to every canvas,
// which re-reads only what belongs to its wall.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QWidget>

class QTabWidget;
class ServiceEvent;
class WallScene;
class WallPane;
class WallScreen;
class WallPatrolProgress;
class WallVideoWall;

class WallArea : public QWidget
{
    Q_OBJECT
public:
    explicit WallArea(QWidget* parent = nullptr);
    ~WallArea() override;

    // The mode every canvas added from now on gets (1 live operation).
    int nWorkMode = 0;

    // A new tab: the wall's page with its canvas; with follow the canvas
    // reads the wall's current scene from the library and reloads it after
    // changes.
    WallVideoWall* AddWall(const CVideoWallInfo& wall, bool follow);
    void RemoveWall(WALL_ID wallId);
    void UpdateWall(const CVideoWallInfo& wall);
    void SelectWall(const CVideoWallInfo& wall);
    void Clear();
    int WallCount() const;
    // The current tab's page, or the first page of a wall; null when none.
    WallVideoWall* GetCurWall() const;
    WallVideoWall* GetWall(WALL_ID wallId) const;
    // The canvas of the current tab's page, or null.
    WallScene* GetCurScene() const;
    // The selected window of the current wall's canvas, or null.
    WallScreen* GetCurScreen() const;
    // That window's selected pane (null when it has none). Without a
    // selected window null, after the tip "Please select a window." when
    // showTip is set.
    WallPane* GetCurPane(bool showTip) const;
    QTabWidget* Tabs() const { return m_tabs; }
    // The area's own sequence strip: never laid out and kept hidden (the
    // page shows its own strips); its buttons reach the page through
    // stop_patrol and pause_patrol.
    WallPatrolProgress* PatrolProgress() const { return m_patrolProgress; }

    // "NO.%1 %2", or the name alone for a wall without a number.
    static QString WallLabel(const CVideoWallInfo& wall);

    void OnServiceEvent(const ServiceEvent& event);
    // Every pane of every wall shows its channel's name and status again.
    void RefreshPaneStatus();
    // The library moved audio outputs of the wall: its canvas re-reads them.
    void RefreshAudioOut(WALL_ID wallId);
    // An alarm's channel goes to the alarm window the store names, on
    // whichever wall holds it; nothing when no loaded wall does.
    void PlayAlarmChannel(CHN_ID channel);
    // The alarm is over: every loaded wall's alarm window shows again what
    // it replaced.
    void RestoreAlarmWindows();

signals:
    void select_changed();
    void sel_chn(CHN_ID channel);
    void sel_patrol(qint64 patrolId);
    void refreshctrlpanel(WALL_ID wallId);
    // A pane of the window asked for the PTZ panel (show) or closed it.
    void show_ptz(WallScreen* window, bool show);
    // A pane's preview ended its playback or reported its play time.
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    // The area's sequence strip asked to stop, or to pause (true) or resume.
    void stop_patrol();
    void pause_patrol(bool pause);

private:
    WallVideoWall* PageAt(int index) const;

    QTabWidget* m_tabs = nullptr;
    WallPatrolProgress* m_patrolProgress = nullptr;
};
