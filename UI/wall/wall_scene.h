#pragma once

// The wall canvas: a wall's screens drawn to scale with the windows of a scene
// over them, each window split into its panes. In mode 2 (offline editing of
// an alarm-to-video-wall task) it only keeps what the operator lays out in the
// scene it holds; nothing reaches the decoder.
//
// The canvas keeps the scene, its windows (WallScreen, each with its panes,
// WallPane), the selection, the opening of drawn windows and the window
// operations; the right button's rubber band is WallSceneDrawing's. Its sections do the rest and see it only through a
// WallSceneContext: the audio outputs (WallSceneAudio), the sequence
// bindings (WallSceneSequences), the virtual LEDs (WallSceneLeds) and the
// plays on many panes at once (WallSceneDecoding); the canvas keeps their
// operations as forwards.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "wall/wall_audio.h"
#include "wall/wall_geometry.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene_alarms.h"
#include "wall/wall_scene_audio.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_scene_decoding.h"
#include "wall/wall_scene_drawing.h"
#include "wall/wall_scene_layouts.h"
#include "wall/wall_scene_leds.h"
#include "wall/wall_scene_sequences.h"
#include "wall/wall_screen.h"

#include <QList>
#include <QPoint>
#include <QWidget>

#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class ServiceEvent;
class WallCustomScreen;
class WallLedPane;

class WallScene : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit WallScene(QWidget* parent = nullptr);
    WallScene(bool followCurrentScene, QWidget* parent);
    ~WallScene() override;

    // 0 read-only selection, 1 live operation, 2 offline editing of a task.
    int nWorkMode = 1;

    void SetWall(CVideoWallInfo& wall, CADUCapability& capability);
    void SetScene(CVideoWallScene& scene);
    // The held scene with the windows as the canvas shows them now.
    CVideoWallScene& GetScene();
    // The scene's window list becomes the windows' records in canvas order.
    void SyncSceneWindows();
    // Reads the wall's current scene again; nothing in mode 2.
    void RefreshScene();
    WallPane* GetCurPane() const;
    WallScreen* GetCurScreen() const;
    QList<WallScreen*> Windows() const { return m_windows; }
    bool HasNoWindows() const { return m_windows.isEmpty(); }
    // Renumbers the windows by position, top to bottom then left to right;
    // nothing on decoder walls (kind 0).
    void SortWindowsByPos() { m_layouts->SortWindowsByPos(); }
    WallScreen* FindScreen(int wndId) const { return WindowById(wndId); }
    // An alarm's channel for this wall's alarm window, if it is on this wall.
    void ShowAlarmChannel(CHN_ID channel) { m_alarms->ShowAlarmChannel(channel); }
    // The alarm is over: the alarm window shows again what it replaced.
    void RestoreAlarmWindows() { m_alarms->RestoreAlarmWindows(); }
    // The windows of this wall marked as the alarm window lose the mark and
    // show again what an alarm replaced; except keeps its mark.
    void ClearAlarmWindows(int except = -1) { m_alarms->ClearAlarmWindows(except); }
    // Changes the split of the selected window; its panes beyond the new
    // count lose their channels.
    void SetCurWindowLayout(int layout);
    // The window may take the split layout: a known layout whose panes keep
    // the wall within its pane limit ("No more windows allowed." otherwise).
    bool CanSetScreenLayout(WallScreen* window, int layout)
    {
        return m_layouts->CanSetScreenLayout(window, layout);
    }
    void SelectPane(int wndId, int index);
    // No window selected; select_changed tells the panels.
    void ClearSelection() { SelectPane(0, -1); }

    const CVideoWallInfo& Wall() const { return m_wall; }
    const CVideoWallInfo& GetWall() const { return m_wall; }
    const CADUCapability& Capability() const { return m_capability; }
    bool HasWall() const { return m_wall.lWallId > 0; }

    // Where things lie on the canvas: the wall's extent, the canvas size and
    // the output pixels with their conversions (the canvas's size as it is
    // now). The windows and LEDs read it through a pointer.
    const WallGeometry& Geometry() const { return Geo(); }
    // The wall drawn in the canvas's top-left corner, keeping the aspect of
    // the wall's output pixels.
    int DrawWidth() const { return Geo().DrawWidth(); }
    int DrawHeight() const { return Geo().DrawHeight(); }
    int OutputWidth() const { return m_geometry.OutputWidth(); }
    int OutputHeight() const { return m_geometry.OutputHeight(); }
    // Wall positions to canvas pixels and back.
    int PosToCanvasX(int x) const;
    int PosToCanvasY(int y) const;
    int Screen2PosX(int x) const;
    int Screen2PosY(int y) const;
    // Wall positions to the decoder's output pixels and back; out stays as
    // it was while the wall's extent or output size is unknown.
    void OnPos2Pixel(const QRect& pos, QRect& out) const;
    void OnPixel2Pos(const QRect& px, QRect& out) const;
    // The layer the next window opened gets.
    int NextLayer() const { return m_nextLayer; }
    // The smallest window number from 1 up that no window has.
    int NewWindowNo() const;

    // Replaces every window by the windows of a split layout (0 to 20, 21 a
    // custom grid of rows x cols the operator enters in the "Custom" dialog),
    // opened on the decoder in mode 1.
    void SplitByLayout(int layout) { m_layouts->SplitByLayout(layout); }
    // Closes every window (on the decoder in mode 1); the library's code.
    int CloseAllWindows();
    // Opens windows at the rectangles, locked and numbered in list order.
    int AddWindows(const QList<QRect>& rects, long long outputChnId);
    // Stops the selected pane.
    int StopCurPane();
    // "Start All Decoding": every pane that holds a channel and does not play
    // it live plays it again, on a task under the waiting overlay (offline:
    // only the records change).
    void StartAllDecoding() { m_decoding->StartAllDecoding(); }
    // "Stop All Decoding": every pane that plays stops and every window that
    // shows a sequence leaves its binding; failures make one pop-up after
    // the task.
    void StopAllDecoding() { m_decoding->StopAllDecoding(); }

    // What a right-button drag draws: 0 a window, 1 an LED.
    void SetShowType(int type);
    int ShowType() const { return m_draw->ShowType(); }
    bool RightButtonHeld() const { return m_draw->RightButtonHeld(); }
    bool IsDrawing() const { return m_draw->IsDrawing(); }
    // The rubber band of a drag, in canvas pixels; null when none is shown.
    QRect RubberBand() const { return m_draw->Band(); }

    // Opens a window over a rectangle in positions: snapped to screen edges
    // unless exact, grown to the decoder's minimum, within the pane limit.
    // true when a window was created.
    bool OpenWindow(QRect& pos, qint64 outputChnId, bool exact);
    // May a window open there? Moves the rectangle as the decoder's opening
    // mode asks and gives the output channel to open it on.
    bool CheckOpenArea(QRect& pos, qint64& outputChnId);
    // A corner nearer than 500 positions to its screen's edge jumps onto it.
    void SnapToScreenEdges(QRect& pos) const { m_geometry.SnapToScreenEdges(pos); }
    // The decoder's minimum window size, grown inside the wall.
    void EnsureMinWindowSize(QRect& pos) const
    {
        m_geometry.EnsureMinSize(pos, QSize(m_capability.nMinWndWidth, m_capability.nMinWndHeight));
    }
    // The whole screens under a rectangle.
    QRect FullScreensRect(const QRect& pos) const { return m_geometry.FullScreensRect(pos); }
    int TotalPaneCount() const;
    // A corner of the rectangle lies on a screen without a bound output.
    bool IsAreaUnbound(const QRect& pos) const;
    // Window stacking: lowest layer first, renumbered from 1024 when a layer
    // left 10 .. 2048.
    void SortByLayer();
    void SetLayer(WallScreen* window, int layer);
    // Locks or unlocks every window; the first refusal is shown and ends it.
    void LockAllWindows(bool lock);
    // "Open Window by Coordinates": the window-coordinates dialog, then a
    // window over the typed area, exactly.
    void OpenWindowByCoord();
    // Moves a window record: snapped unless noSnap, never below the minimum
    // size; a refusal puts the window back where the scene has it.
    void ApplyWindowMove(CVideoWallSceneWndInfo& window, bool noSnap);

    // The scene's LEDs as panes on the canvas.
    QList<WallLedPane*> LedPanes() const { return m_leds->LedPanes(); }
    WallLedPane* FindLed(COMMON_ID ledId) const { return m_leds->FindLed(ledId); }
    void AddOrUpdateLed(const CVideoWallLEDBean& led) { m_leds->AddOrUpdateLed(led); }
    bool RemoveLed(COMMON_ID ledId) { return m_leds->RemoveLed(ledId); }
    // Refuses (shown) an area with a corner on an unbound screen or whose
    // inside meets another LED.
    bool CheckLedArea(COMMON_ID ledId, const QRect& area)
    {
        return m_leds->CheckLedArea(ledId, area);
    }
    void DeleteAllLeds() { m_leds->DeleteAllLeds(); }
    void EnableAllLeds(bool enable) { m_leds->EnableAllLeds(enable); }
    bool IsLedEditing() const { return m_leds->IsEditing(); }
    WallCustomScreen* AreaPreview() const { return m_preview; }
    // Full screen of the window, or of its selected pane when it is split,
    // and back; offline (mode 2) a split window becomes one pane and a
    // single pane takes the whole screens it touches.
    void MaxWindow(WallScreen* window);

    // A library event of groups 7 and 11: a changed scene reloads, changed
    // windows and LEDs are refreshed one by one.
    void OnServiceEvent(const ServiceEvent& event);
    // (item id, wall id) pairs of a window or LED change; wall 0 is any wall.
    using ItemPairs = WallItemPairs;
    // kind 0 added, 1 deleted, 2 modified; true when the canvas changed.
    bool RefreshWindows(const ItemPairs& windows, int kind);
    bool RefreshWallLeds(const ItemPairs& leds, int kind, bool deviceWide);
    // The decoder's bindings changed: the screens are drawn again.
    void UpdateScreens();
    // Every pane of every window shows its channel's name and status again.
    void RefreshPaneStatus();
    // The wall's audio outputs. The current channel is the one this wall's
    // panes send their sound to (or the one the operator chose while none
    // does), 0 when none; a channel is marked taken while it carries sound.
    // Read again with every scene shown.
    qint64 CurAudioChannel() const { return m_audio->CurAudioChannel(); }
    // The wall has audio outputs (false after a failed or empty query).
    bool HasAudioOutputs() const { return m_audio->HasAudioOutputs(); }
    const std::list<qint64>& AudioChannels() const { return m_audio->AudioChannels(); }
    const std::map<qint64, WallAudioChannel>& AudioChannelMap() const
    {
        return m_audio->AudioChannelMap();
    }
    // The panes take the library's assignments, then the current channel and
    // the taken marks follow what carries sound now.
    void RefreshAudioOut() { m_audio->RefreshAudioOut(); }
    // "Audio Management": the operator's choice of the wall's audio output,
    // applied to every pane with sound on a task under the waiting overlay.
    void ConfigAudioOut() { m_audio->ConfigAudioOut(); }
    // The same choice for a pane: true with the channel when it changed.
    bool ChooseAudioChannel(qint64& chosen) { return m_audio->ChooseAudioChannel(chosen); }
    // The current channel is taken off another wall that uses it too.
    void ReleaseAudioChannelElsewhere() { m_audio->ReleaseAudioChannelElsewhere(); }
    // Places a window where the library has it (a maximised one over its
    // whole screens) and lays its panes out again.
    void RefreshScreenArea(WallScreen* window);

    // Sequence bindings of the scene's windows. Binding and sequence ids are
    // 64-bit throughout; -1 is none.
    long long GetBindingOfWindow(int wndId) const { return m_sequences->GetBindingOfWindow(wndId); }
    // Every window of the binding that shows the window, itself included.
    void GetBoundWindows(WallScreen* window, QList<WallScreen*>& out) const
    {
        m_sequences->GetBoundWindows(window, out);
    }
    int GetPatrolBind(long long bindId, CPatrolSceneWndsBindInfo& out) const
    {
        return m_sequences->GetPatrolBind(bindId, out);
    }
    bool HasPatrolBind(const CPatrolSceneWndsBindInfo& bind) const
    {
        return m_sequences->HasPatrolBind(bind);
    }
    void AddPatrolBind(const CPatrolSceneWndsBindInfo& bind) { m_sequences->AddPatrolBind(bind); }
    void UpdatePatrolBind(const CPatrolSceneWndsBindInfo& bind)
    {
        m_sequences->UpdatePatrolBind(bind);
    }
    // Deleted in the library, then in the scene; a refusal is shown and
    // the binding kept (false).
    bool DeletePatrolBind(long long bindId) { return m_sequences->DeletePatrolBind(bindId); }
    // The same, giving 0 or the library's code.
    int DropPatrolBind(long long bindId) { return m_sequences->DropPatrolBind(bindId); }
    // Copies of the bindings that show a sequence, in list order.
    void GetBindsOfPatrol(long long patrolId, std::vector<CPatrolSceneWndsBindInfo>& out) const
    {
        m_sequences->GetBindsOfPatrol(patrolId, out);
    }
    // A deleted sequence (-1): the bindings left without one are deleted.
    void RemoveOrphanBindings(long long patrolId) { m_sequences->RemoveOrphanBindings(patrolId); }
    // A changed sequence: its bindings take its dwell time and start again.
    void ReapplySequenceBindings(long long patrolId)
    {
        m_sequences->ReapplySequenceBindings(patrolId);
    }
    void FillBindingWindows(CPatrolSceneWndsBindInfo& bind, const QList<WallScreen*>& windows) const
    {
        m_sequences->FillBindingWindows(bind, windows);
    }
    void MarkBoundWindows(long long bindId, const QList<WallScreen*>& windows)
    {
        m_sequences->MarkBoundWindows(bindId, windows);
    }
    // Takes the windows out of their bindings: a binding left without windows
    // is deleted, the others are changed and played again. The first refusal
    // is shown and ends it; 0 or that code.
    int DetachWindowsFromPatrols(const QList<WallScreen*>& windows)
    {
        return m_sequences->DetachWindowsFromPatrols(windows);
    }
    // Play control of the window's binding; failures are shown.
    void PreviousPatrol(WallScreen* window) { m_sequences->PreviousPatrol(window); }
    void NextPatrol(WallScreen* window) { m_sequences->NextPatrol(window); }
    void PausePatrol(WallScreen* window, bool pause) { m_sequences->PausePatrol(window, pause); }
    // The whole-wall sequence display of the scene; true on success.
    bool SetGroupPatrolStatus(bool running) { return m_sequences->SetGroupPatrolStatus(running); }
    bool StartWallSeqDisplay(COMMON_ID patrolId)
    {
        return m_sequences->StartWallSeqDisplay(patrolId);
    }
    bool PauseWallSeqDisplay(bool pause) { return m_sequences->PauseWallSeqDisplay(pause); }
    bool StopWallSeqDisplay() { return m_sequences->StopWallSeqDisplay(); }

    // Choosing several windows by their check boxes.
    void SetSelectMode(bool on) { m_selectMode = on; }
    bool IsSelectMode() const { return m_selectMode; }
    void ShowCheckBoxes();
    void HideCheckBoxes();
    void ClearCheckBoxes();
    void CheckAllWindows(bool checked);
    // The checked windows in ascending window number.
    QList<WallScreen*>& GetCheckedWindows();

public slots:
    // Canvas pixels to wall positions and back, answered during the
    // emission of the windows' and LEDs' conversion signals.
    void OnScreen2PosX(const int& x, qint32& pos);
    void OnScreen2PosY(const int& y, qint32& pos);
    void OnPos2Screen(const QRect& pos, QRect& px);
    void OnScreenMoved(CVideoWallSceneWndInfo& window);
    void OnEditScreen(CVideoWallSceneWndInfo& window);
    void OnScreenClosed(WallScreen* window);
    void OnScreenToTop(WallScreen* window);
    void OnScreenToBottom(WallScreen* window);
    // The area typed in a coordinate dialog (output pixels) previewed on
    // the canvas; an empty area hides the preview's size.
    void OnWndAreaChanged(QRect& px);
    // The LED dialog for a new LED over an area in positions.
    void OnAddLed(QRect& area) { m_leds->OnAddLed(area); }
    void OnEditlLed(COMMON_ID ledId) { m_leds->OnEditlLed(ledId); }
    void OnDellLed(COMMON_ID ledId) { m_leds->OnDellLed(ledId); }
    void OnEnablelLed(COMMON_ID ledId, bool enable) { m_leds->OnEnablelLed(ledId, enable); }
    void OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok)
    {
        m_leds->OnCheckLedArea(ledId, area, ok);
    }
    void OnDLedCount(qint32& scrolling, qint32& fixed) { m_leds->OnDLedCount(scrolling, fixed); }
    void OnCalRealPointSize(qint32 px, double& out) { m_leds->OnCalRealPointSize(px, out); }
    void onLedPaneMoved(COMMON_ID ledId, QRect& area) { m_leds->onLedPaneMoved(ledId, area); }
    // The automatic font size and letter spacing of an LED, and its area
    // fitted to the text.
    void OnCalcAutoSize(CVideoWallLEDBean& led) { m_leds->OnCalcAutoSize(led); }
    // Every pane takes its audio assignment; the scene's windows follow.
    void OnRefreshAudioInfo() { m_audio->OnRefreshAudioInfo(); }

signals:
    void select_changed();
    void sel_chn(CHN_ID channel);
    void sig_SelectScreen(WallScreen* previous, WallScreen* current);
    // A window of this wall is about to become the alarm window: there is
    // one for all walls, so the other walls give up theirs first.
    void alarm_window_changing();
    // A newly selected window shows this sequence resource.
    void sel_patrol(qint64 patrolId);
    // A window's pane asked for the PTZ panel (show) or closed it.
    void show_ptz(WallScreen* window, bool show);
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    // The windows show their coordinates (while a window is drawn or set).
    void show_screen_coord(bool show);
    void show_led_coord(bool show);

protected:
    // A screen's name, shortened to fit its cell, is given whole as a tip.
    bool event(QEvent* event) override;
    void OnTaskFinished(int result, TaskThread* thread) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    // A double click on a pane: the window to full screen and back.
    void OnPaneDoubleClicked(WallScreen* window);

private:
    class Context;
    // The geometry with the canvas's size as it is now.
    const WallGeometry& Geo() const
    {
        m_geometry.SetCanvasSize(size());
        return m_geometry;
    }
    void RebuildWindows();
    WallScreen* CreateScreenWidget(CVideoWallSceneWndBean bean);
    void SetScreenMinSize(WallScreen* window);
    void FinishDraw(const QRect& px);
    // The coordinate dialog of a window's area (output pixels), from pos
    // (positions) when given, the preview following what is typed; false
    // when cancelled.
    bool AskWindowArea(const QRect* pos, QRect& px);
    // The wall's screens in positions, row by row, with their outputs.
    struct ScreenCell
    {
        QRect pos;
        long long output = 0;
    };
    QList<ScreenCell> ScreenCells() const;
    // The scene's windows are those shown, in the same places and splits:
    // only their panes changed.
    bool SameWindows(const CVideoWallScene& scene) const;
    void PlaceWindows();
    QRect CanvasRect(const QRect& wallRect) const { return Geo().CanvasRect(wallRect); }
    WallScreen* WindowById(int wndId) const;
    // The area preview of the coordinate dialogs (output pixels).
    void BeginAreaPreview();
    void EndAreaPreview();

    void OnReportEvent(const ServiceEvent& event);
    // Sequence resources changed: the bindings follow, then the scene.
    void OnPatrolEvent(const ServiceEvent& event);
    void MarkAlarmWindow(int wndId);
    bool RefreshWindow(int wndId, int kind);

    bool m_follow = true;
    WallCustomScreen* m_preview = nullptr;
    mutable WallGeometry m_geometry;
    int m_nextLayer = 1024;
    CVideoWallInfo m_wall;
    CADUCapability m_capability;
    CVideoWallScene m_scene;
    QList<WallScreen*> m_windows;
    QList<WallScreen*> m_checked;
    bool m_selectMode = false;
    int m_selWnd = 0;
    int m_selPane = -1;
    // What the sections see of the canvas, and the sections.
    std::unique_ptr<Context> m_context;
    std::unique_ptr<WallSceneDrawing> m_draw;
    WallSceneAudio* m_audio = nullptr;
    std::unique_ptr<WallSceneSequences> m_sequences;
    WallSceneLeds* m_leds = nullptr;
    WallSceneDecoding* m_decoding = nullptr;
    std::unique_ptr<WallSceneAlarms> m_alarms;
    std::unique_ptr<WallSceneLayouts> m_layouts;
    // The end of an alarm that took a window over (live operation only).
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::WALL_ALARM_OVER}, &WallScene::OnReportEvent};
    ObserverBridge<CEventBean> m_patrolEvents{
        this, {SvcEvent::PATROLS_CHANGED}, &WallScene::OnPatrolEvent};
};
