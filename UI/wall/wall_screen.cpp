// A window of the wall canvas: its record and panes, the alarm window, its
// sequence and audio as the panes ask for them, its title strip and full
// screen. The canvas is reached through its context.

#include "wall/wall_screen.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/wall_cells.h"
#include "wall/wall_geometry.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_screen_status.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"

#include "service_manager.h"
#include "svc_codes.h"
#include "svc_errors.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QTimer>

#include <algorithm>

namespace {

// The cell count also bounds the sub-window indexes, which run from 0 to count - 1.
int wallScreenPaneCount(int layout)
{
    return WallPaneCells(layout).cells.size();
}

} // namespace

// A null canvas is allowed: the base then gets no geometry and no parent, and the methods test
// m_canvas before use. The window keeps its own copy of the record.
WallScreen::WallScreen(const CVideoWallSceneWndBean& window, WallSceneContext* canvas,
                       long long wallId, int canvasMode)
    : WallPaneBase(canvas ? &canvas->Geometry() : nullptr, canvas ? canvas->Widget() : nullptr)
    , m_canvas(canvas)
    , m_wallId(wallId)
    , m_mode(canvasMode)
    , m_window(window)
{
    setObjectName(QStringLiteral("WallScreen"));
    setAttribute(Qt::WA_StyledBackground);
    // The base follows the pointer to offer resizing at the edges.
    setMouseTracking(true);
    // The base reports a finished move with the new rectangle; OnScreenMoved decides whether it is
    // kept.
    connect(this, &WallPaneBase::pane_moved, this, &WallScreen::OnScreenMoved);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    m_number = new QLabel(this);
    m_number->setObjectName(QStringLiteral("labelWndNo"));
    // Clicks on the number go to what lies under it, so it doesn't block part of a pane.
    m_number->setAttribute(Qt::WA_TransparentForMouseEvents);
    // On a VIDEO_WALL_DC wall, or without a canvas, there is no check box; this is why the check
    // box methods test m_check.
    if (canvas && canvas->Wall().nWallType != VIDEO_WALL_DC) {
        m_check = new CustomCheck(this);
        m_check->setObjectName(QStringLiteral("ScreenCheckBox"));
        m_check->hide();
        // A click on a pane of the window ticks or clears its box.
        connect(this, &WallScreen::pane_pressed, this, [this] {
            if (m_check->isVisible())
                m_check->SetChecked(!m_check->IsChecked());
        });
    }
    // The order matters. The alarm state may change the record of sub-window 0, which
    // RefreshLayout then hands to the pane, and the title comes last because it is laid over the
    // panes.
    if (m_mode == 1)
        LoadAlarmState();
    RefreshLayout();
    BuildTitle();
}

// Rebuilds the panes from m_window. The old ones are deleted at once, so this must not run inside
// a signal sent by a pane of this window; OnStopPatrol puts it off with a timer for that reason.
void WallScreen::RefreshLayout()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    qDeleteAll(m_panes);
    m_panes.clear();
    const WallCellGrid cells = WallPaneCells(m_window.nLayout);
    // A QGridLayout doesn't give up rows or columns it once had. Going from 3x3 to 2x2 without
    // this reset, the empty third row and column would keep their stretch and a third of the
    // space.
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 0);
    for (int r = 0; r < cells.rows; ++r)
        grid->setRowStretch(r, 1);
    for (int c = 0; c < cells.cols; ++c)
        grid->setColumnStretch(c, 1);
    // The position in the cell list is at once the pane's index, the sub-window number and the key
    // in mapSubWnd.
    for (int i = 0; i < cells.cells.size(); ++i) {
        const WallCell& cell = cells.cells.at(i);
        auto* pane = new WallPane(m_window.nWndId, i, this, this);
        pane->AttachView(m_wallId, m_mode);
        // A stored record goes to its pane. Without one, a pane of a window with a sequence still
        // gets an empty record so that it learns of the sequence, and otherwise the new pane is
        // left as built.
        auto it = m_window.mapSubWnd.find(i);
        if (it != m_window.mapSubWnd.end())
            pane->SetSubWndInfo(it->second, m_window.lPatrolId > 0);
        else if (m_window.lPatrolId > 0)
            pane->SetSubWndInfo(CVideoWallSceneSubWndInfo(), true);
        pane->Grid()->nLayout = m_window.nLayout;
        pane->Grid()->bDrawLines = m_window.lPatrolId > 0;
        // Most pane signals are passed on as they are; for a double click and for PTZ the window
        // adds itself, so that the receiver knows which window was meant.
        connect(pane, &WallPane::pane_pressed, this, &WallScreen::pane_pressed);
        connect(pane, &WallPane::batch_play, this, &WallScreen::batch_play);
        connect(pane, &WallPane::pane_double_click, this, [this] { emit pane_double_click(this); });
        connect(pane, &WallPane::play_trans, this, &WallScreen::play_trans);
        connect(pane, &WallPane::play_patrol, this, &WallScreen::play_patrol);
        connect(pane, &WallPane::show_ptz, this, [this](bool show) { emit show_ptz(this, show); });
        connect(pane, &WallPane::screen_contextmenuevent, this, &WallScreen::OnContextMenu);
        connect(pane, &WallPane::finish_playback, this, &WallScreen::finish_playback);
        connect(pane, &WallPane::refresh_play_time, this, &WallScreen::refresh_play_time);
        connect(pane, &WallPane::refresh_audioInfo, this, &WallScreen::refresh_audioInfo);
        // A cleared pane also loses its record here, or the next RefreshLayout would bring the old
        // channel back.
        connect(pane, &WallPane::pane_cleared, this,
                [this](int, int index) { m_window.mapSubWnd.erase(index); });
        grid->addWidget(pane, cell.row, cell.col, cell.rowSpan, cell.colSpan);
        m_panes.append(pane);
    }
    m_number->setText(QString::number(m_window.nWndNo));
    // The new panes were created above the number in the stacking order, so it is raised again;
    // PlaceTitle does the same for the strip and the alarm mark.
    m_number->raise();
    m_number->adjustSize();
    PlaceTitle();
}

// Compares this window with the one the alarm store names and sets the mark and the alarm video
// flag from that. It edits m_window, so it has to run after a new record is taken over and before
// the records go to the panes.
void WallScreen::LoadAlarmState()
{
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    m_alarmMark = m_wallId > 0 && ini->wnd.lWallId == m_wallId && ini->wnd.lWndId == WndId();
    m_alarmVideo = false;
    auto it = m_window.mapSubWnd.find(0);
    // The alarm plays in sub-window 0, so without a record for it the window isn't taken as
    // showing alarm video, even if the store says alarming.
    if (m_alarmMark && it != m_window.mapSubWnd.end()) {
        m_alarmVideo = ini->bIsAlarming;
        // Changed in this window's copy only; nothing is saved here.
        if (m_alarmVideo)
            it->second.nPlayType = 11;
    }
    setProperty("alarmWindow", m_alarmMark);
}

// Changes only what the window shows. The store is written by SetAlarming and ClearAlarm.
void WallScreen::SetAlarmMark(bool on)
{
    m_alarmMark = on;
    setProperty("alarmWindow", on);
    UpdateAlarmMark();
    update();
}

void WallScreen::SetAlarming(bool on)
{
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    if (on) {
        // The store is read first, so that the fields not set here are saved with their current
        // values.
        ini->Load(CAlarmKVWallIni::ALL);
        ini->wnd.lWallId = m_wallId;
        ini->wnd.lWndId = WndId();
        ini->Save(CAlarmKVWallIni::ALARM);
        ini->Save(CAlarmKVWallIni::WALL_INFO);
    } else {
        // Switching off brings back what the window showed but leaves the window named in the
        // store; ClearAlarm is what resets that.
        RestoreAfterAlarm();
    }
    SetAlarmMark(on);
}

// Reads into a separate record, so a failed read leaves m_window whole. The panes are rebuilt
// either way, in mode 2 from the record already held.
void WallScreen::ReloadWindow()
{
    CVideoWallSceneWndBean fresh;
    if (m_mode != 2
        && CServiceManager::GetInstance()->VideoWallGetSceneWnd(m_wallId, WndId(), fresh) == 0)
        m_window = fresh;
    RefreshLayout();
}

// Works in a fixed order: leave full screen, save what the window shows, leave the sequence, go to
// a single pane, play. The steps after the save overwrite the binding, the layout and the pane
// records, so the save can't come later.
void WallScreen::ShowAlarmVideo(CHN_ID channel)
{
    if (m_mode != 1 || m_wallId <= 0)
        return;
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    // The alarm shows in the window's own place, not over the screens or
    // over the window's other panes.
    if (m_window.nMaxState != 0) {
        // State 1 is one pane of a split window in full screen, any other non-zero state the whole
        // window, as ToggleMaxState sets them; each has its own library call to end it.
        const int rc = m_window.nMaxState == 1
                           ? svcMgr->VideoWallMaxSubWnd(m_wallId, WndId(), m_window.nMaxSubWnd, 0)
                           : svcMgr->VideoWallMaxWnd(m_wallId, WndId(), 0);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return;
        }
        // With a non-zero state this clears it and the argument has no effect. The window then
        // goes back to its stored place without that place being written.
        ToggleMaxState(0);
        SetArea(m_window.rcPos, false);
        RefreshInfo();
    }
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    const bool mine = ini->wnd.lWallId == m_wallId && ini->wnd.lWndId == WndId();
    // Saved once per alarm. If a second alarm came while the first is showing, saving again would
    // store the alarm's own single pane: a window saved with layout 3 would come back with layout
    // 0.
    if (mine && !ini->bIsAlarming && !m_alarmVideo) {
        // What the window shows now comes back after the alarm.
        ini->wnd.nPaneLayout = m_window.nLayout;
        ini->nGroupId = -1;
        if (auto* canvas = m_canvas) {
            CPatrolSceneWndsBindInfo bind;
            // The sequence's id is kept and not the binding's, because the binding is changed or
            // deleted just below and a restore makes a new one. The -1 set before means no
            // sequence, as the restore tests for an id above 0.
            if (canvas->GetPatrolBind(canvas->GetBindingOfWindow(WndId()), bind) == 0)
                ini->nGroupId = int(bind.lPatrolId);
        }
        ini->mapPanes = m_window.mapSubWnd;
        ini->Save(CAlarmKVWallIni::ALL);
    }
    if (auto* canvas = m_canvas)
        if (canvas->GetBindingOfWindow(WndId()) != -1)
            canvas->DetachWindowsFromPatrols({this});
    if (m_window.nLayout != 0) {
        const int rc = svcMgr->VideoWallSetLayout(m_wallId, WndId(), 0);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return;
        }
        // The record follows only after the library accepted the layout. The old pane records are
        // dropped, as they belong to the former split.
        m_window.nLayout = 0;
        m_window.mapSubWnd.clear();
        RefreshLayout();
    }
    WallPane* pane = Pane(0);
    if (!pane)
        return;
    // The pane marks the store alarming once the decoder took the stream;
    // a refusal leaves the store as it was: nothing took the window over.
    pane->PlayAlarmLive(channel);
    if (pane->IsAlarmLive())
        m_alarmVideo = true;
}

void WallScreen::ClearAlarmPlaying()
{
    m_alarmVideo = false;
    // A restore stops the alarm's video itself and leaves the store
    // alarming until what the window showed is back.
    if (m_restoring)
        return;
    // The store is shared by the windows, so it is loaded anew and changed only if it still names
    // this window as alarming. Saving just the alarm part leaves the saved panes alone.
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    if (ini->wnd.lWallId != m_wallId || ini->wnd.lWndId != WndId() || !ini->bIsAlarming)
        return;
    ini->bIsAlarming = false;
    ini->Save(CAlarmKVWallIni::ALARM);
}

// For a bound window lPatrolId holds the binding's id, which is looked up to get the sequence:
// with binding 7 showing sequence 42 the field is 7 and the result 42. If no binding is found, the
// field is returned as it is.
long long WallScreen::RunningPatrolId() const
{
    if (m_window.lPatrolId <= 0)
        return 0;
    if (auto* canvas = m_canvas) {
        CPatrolSceneWndsBindInfo bind;
        if (canvas->GetPatrolBind(canvas->GetBindingOfWindow(WndId()), bind) == 0)
            return bind.lPatrolId;
    }
    return m_window.lPatrolId;
}

int WallScreen::OnStopPatrol()
{
    auto* canvas = m_canvas;
    if (m_mode != 2 && canvas && canvas->Wall().nWallType == VIDEO_WALL_CARD) {
        const int rc = svc()->VideoWallStopSeqDisplay(m_wallId, WndId(), RESOURCE_TYPE_WINDOW);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return rc;
        }
    } else if (canvas) {
        QList<WallScreen*> bound;
        // Collected before the window is detached, as the other windows can no longer be found
        // through it afterwards.
        canvas->GetBoundWindows(this, bound);
        // The other windows of the binding go on with the sequence.
        if (const int rc = canvas->DetachWindowsFromPatrols({this}))
            return rc;
        for (WallScreen* w : qAsConst(bound)) {
            if (w == this)
                continue;
            for (WallPane* pane : w->Panes()) {
                pane->SetStatus(0);
                pane->SetSelected(pane->IsSelected(), false);
            }
        }
    }
    // Starts as a copy, so that in mode 2, where nothing is read, the layout and place stay and
    // only the panes are emptied.
    CVideoWallSceneWndBean fresh = m_window;
    if (m_mode == 2 || svc()->VideoWallGetSceneWnd(m_wallId, WndId(), fresh) != 0)
        fresh.mapSubWnd.clear();
    fresh.lPatrolId = 0;
    if (fresh.nLayout == m_window.nLayout) {
        // The panes stay: the stop may come from one of them.
        UpdatePanes(fresh);
        // UpdatePanes doesn't touch the grid lines, which RefreshLayout switched on for the
        // sequence, so they are switched off here.
        for (WallPane* pane : qAsConst(m_panes)) {
            pane->Grid()->bDrawLines = false;
            pane->Grid()->update();
        }
    } else {
        m_window = fresh;
        // RefreshLayout deletes the panes, and one of them may be the sender of this very call.
        // The timer runs it once control is back in the event loop.
        QTimer::singleShot(0, this, &WallScreen::RefreshLayout);
    }
    if (canvas && !m_panes.isEmpty())
        canvas->SelectPane(WndId(), 0);
    return 0;
}

// For a bound window the canvas sets bSeqPaused on the windows of the binding together. On a
// VIDEO_WALL_CARD wall the sequence belongs to this window alone, so only its own flag changes,
// and only after the library accepted.
void WallScreen::PauseSequence(bool pause)
{
    auto* canvas = m_canvas;
    if (m_mode == 2 || !canvas)
        return;
    if (canvas->Wall().nWallType != VIDEO_WALL_CARD) {
        canvas->PausePatrol(this, pause);
        return;
    }
    CServiceManager& ops = *svc();
    const int rc = pause ? ops.VideoWallPauseSeqDisplay(m_wallId, WndId(), RESOURCE_TYPE_WINDOW)
                         : ops.VideoWallResumeSeqDisplay(m_wallId, WndId(), RESOURCE_TYPE_WINDOW);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    m_window.bSeqPaused = pause ? 1 : 0;
}

// Undoes ShowAlarmVideo from the store: stops the panes, sets the saved layout, then starts the
// saved sequence or the saved channels. Does nothing unless the store names this window and is
// alarming.
void WallScreen::RestoreAfterAlarm()
{
    if (m_mode != 1)
        return;
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    if (ini->wnd.lWallId != m_wallId || ini->wnd.lWndId != WndId() || !ini->bIsAlarming)
        return;
    // While this is set ClearAlarmPlaying leaves the store alarming. If the layout call below is
    // refused, a later SetAlarming(false) can therefore try the restore again.
    m_restoring = true;
    for (WallPane* pane : qAsConst(m_panes))
        pane->OnStop();
    m_restoring = false;
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    const int rc = svcMgr->VideoWallSetLayout(m_wallId, WndId(), ini->wnd.nPaneLayout);
    if (rc != 0) {
        // The window shows what the decoder has; the alarm is still to undo.
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        ReloadWindow();
        return;
    }
    m_window.nLayout = ini->wnd.nPaneLayout;
    m_window.mapSubWnd.clear();
    RefreshLayout();
    auto* canvas = m_canvas;
    // A sequence fills the whole window, so the single channels are played only when none was
    // saved.
    if (ini->nGroupId > 0 && canvas) {
        StartPatrol(ini->nGroupId);
    } else {
        for (const auto& kv : ini->mapPanes) {
            const CVideoWallSceneSubWndInfo& p = kv.second;
            // Skips panes that showed no channel and indexes that have no pane in the restored
            // layout.
            if (p.lChnId <= 0 || !Pane(kv.first))
                continue;
            CVideoWallLiveParam param;
            param.lWallId = m_wallId;
            param.nWndId = WndId();
            param.nSubWndId = kv.first;
            param.lChnId = p.lChnId;
            param.nStream = p.nStream;
            param.nChnType = p.nChnType;
            // Only the saved type 12 is carried over; for others the parameter keeps its default.
            if (p.nPlayType == 12)
                param.nPlayType = 12;
            const int played = svcMgr->VideoWallRealPlay(param);
            if (played != 0)
                Pane(kv.first)->SetStatus(played);
        }
    }
    m_alarmVideo = false;
    // The alarm ends in the store only after the old content was requested again; the reload then
    // shows what the library holds.
    ini->bIsAlarming = false;
    ini->Save(CAlarmKVWallIni::ALARM);
    ReloadWindow();
}

void WallScreen::ClearAlarm()
{
    // The restore reads the saved layout and panes from the store, so it has to come before the
    // reset.
    if (m_alarmVideo)
        RestoreAfterAlarm();
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    // The store holds one window. The test keeps this call from resetting it when it names another
    // one.
    if (ini->wnd.lWallId == m_wallId && ini->wnd.lWndId == WndId())
        ini->Reset();
    SetAlarmMark(false);
}

bool WallScreen::HasWallAudioChn() const
{
    return GetWallAudioChn() > 0;
}

// Returns -1 without a canvas, which HasWallAudioChn counts as no channel because it asks for an
// id above 0.
qint64 WallScreen::GetWallAudioChn() const
{
    auto* canvas = m_canvas;
    return canvas ? canvas->CurAudioChannel() : -1;
}

bool WallScreen::HasAudioOutputs() const
{
    auto* canvas = m_canvas;
    return canvas && canvas->HasAudioOutputs();
}

bool WallScreen::ChooseAudioChn(qint64& chosen)
{
    auto* canvas = m_canvas;
    return canvas && canvas->ChooseAudioChannel(chosen);
}

CVideoWallSceneWndInfo WallScreen::CollectPaneInfos() const
{
    return m_window;
}

// With store false only the widget moves and rcPos is kept, for example when the window goes back
// to its stored place.
void WallScreen::SetArea(const QRect& pos, bool store)
{
    if (store)
        m_window.rcPos = pos;
    SetPos(pos);
}

QString WallScreen::CoordText() const
{
    QRect px(QPoint(0, 0), QPoint(-1, -1));
    // A connected slot fills px in place during the emit, so the connection has to be direct. With
    // nobody connected the text reads (X1:0,Y1:0),(X2:-1,Y2:-1).
    emit const_cast<WallScreen*>(this)->convert_pos_2_pixel(m_window.rcPos, px);
    return QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
        .arg(px.left())
        .arg(px.top())
        .arg(px.right())
        .arg(px.bottom());
}

// Only mode 1 asks the library first, and a refusal leaves the window unchanged. Other modes
// change just the record. False also comes back for a layout without cells.
bool WallScreen::SetLayout(int layout)
{
    const int count = wallScreenPaneCount(layout);
    if (count <= 0)
        return false;
    if (m_mode == 1) {
        const int rc = svc()->VideoWallSetLayout(m_wallId, WndId(), layout);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return false;
        }
    }
    m_window.nLayout = layout;
    // Records past the last cell are dropped: from 9 cells to 4, indexes 0 to 3 stay and 4 to 8
    // go. Left in, they would reappear at the next larger split.
    for (auto it = m_window.mapSubWnd.begin(); it != m_window.mapSubWnd.end();)
        it = it->first >= count ? m_window.mapSubWnd.erase(it) : std::next(it);
    RefreshLayout();
    return true;
}

void WallScreen::RefreshPaneStatus()
{
    for (WallPane* pane : qAsConst(m_panes))
        pane->RefreshStatus();
}

void WallScreen::NotifyAlarmScreenChanged()
{
    emit alarm_screen_changed(WndId());
}

// The record changes only when the library accepted, or at once in mode 2. True means that the
// state has really changed, which the menu action uses to decide whether to sync the canvas.
bool WallScreen::ToggleLock()
{
    const bool locked = m_window.bLocked == 0;
    if (m_mode != 2) {
        const int rc = svc()->VideoWallSetLocked(m_wallId, WndId(), locked ? 1 : 0);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return false;
        }
    }
    m_window.bLocked = locked ? 1 : 0;
    RefreshInfo();
    return true;
}

// Any one reason locks the window in place: its own lock, a canvas that can't move windows, or
// mode 0. Call it again whenever one of these changes; without a canvas the window counts as
// movable.
void WallScreen::RefreshInfo()
{
    bool movable = true;
    if (auto* canvas = m_canvas)
        movable = canvas->Capability().bWndMovable != 0;
    // A read-only canvas (selection dialogs) only shows its windows.
    SetLocked(m_window.bLocked != 0 || !movable || m_mode == 0);
    if (m_showCoord)
        UpdateTitle();
}

void WallScreen::SetInputBlocked(bool held)
{
    m_rightHeld = held;
}

// The number goes last, or the raised panes would cover it.
void WallScreen::RaiseWithPanes()
{
    raise();
    for (WallPane* pane : qAsConst(m_panes))
        pane->raise();
    m_number->raise();
}

void WallScreen::SetSelected(bool on)
{
    m_selected = on;
    setProperty("selected", on);
}

// A move counts once at least one edge has shifted by 100 or more in stored coordinates. If just
// the left edge moves by 60 the window snaps back and no signal is sent; at 100 the new place is
// stored and reported.
void WallScreen::OnScreenMoved(QRect& pos)
{
    const QRect old = m_window.rcPos;
    if (qAbs(pos.left() - old.left()) < 100 && qAbs(pos.top() - old.top()) < 100
        && qAbs(pos.right() - old.right()) < 100 && qAbs(pos.bottom() - old.bottom()) < 100) {
        // Rounding only: the window goes back where it is stored.
        SetPos(old);
        return;
    }
    m_window.rcPos = pos;
    CVideoWallSceneWndInfo info = m_window;
    emit screen_moved(info);
}

// An index without a pane is logged and not stored, so mapSubWnd gets no record here that couldn't
// be shown. The status is set after the record so that it applies to the new content.
void WallScreen::UpdatePane(const CVideoWallSceneSubWndInfo& record, int result)
{
    WallPane* pane = Pane(record.nSubWndId);
    if (!pane) {
        UiLog(4, "wall_wnd", __LINE__,
              QStringLiteral("Invalid sub wnd id [%1]").arg(record.nSubWndId));
        return;
    }
    m_window.mapSubWnd[record.nSubWndId] = record;
    pane->SetSubWndInfo(record, m_window.lPatrolId > 0);
    pane->SetStatus(result);
}

void WallScreen::ShowCheckBox()
{
    if (!m_check)
        return;
    m_check->adjustSize();
    // The box sits beside the number and overlaps it by 5 pixels, but doesn't go left of the
    // window: a number 20 wide gives x 15, one 3 wide gives 0.
    m_check->move(qMax(0, m_number->width() - 5), 0);
    m_check->show();
    m_check->raise();
}

void WallScreen::HideCheckBox()
{
    if (m_check)
        m_check->hide();
}

void WallScreen::SetChecked(bool on)
{
    if (m_check)
        m_check->SetChecked(on);
}

void WallScreen::Uncheck()
{
    if (m_check && m_check->IsChecked())
        m_check->SetChecked(false);
}

bool WallScreen::IsChecked() const
{
    return m_check && m_check->IsChecked();
}

void WallScreen::SetWndInfo(const CVideoWallSceneWndBean& window)
{
    // The panes are rebuilt when the split changes or a sequence begins or ends, since they get
    // their layout and grid lines only in RefreshLayout. Going from lPatrolId 0 to 5 rebuilds
    // them, from 5 to 8 keeps them.
    const bool resplit = window.nLayout != m_window.nLayout
                         || (window.lPatrolId > 0) != (m_window.lPatrolId > 0);
    if (!resplit) {
        UpdatePanes(window);
    } else {
        m_window = window;
        if (m_mode == 1)
            LoadAlarmState();
        RefreshLayout();
    }
    m_number->setText(QString::number(m_window.nWndNo));
    m_number->adjustSize();
    RefreshInfo();
}

// Keeps the panes and gives them the new records, so the layout must be the one they were built
// for. A pane without a record gets an empty one, which removes what it had before.
void WallScreen::UpdatePanes(const CVideoWallSceneWndBean& window)
{
    m_window = window;
    if (m_mode == 1)
        LoadAlarmState();
    for (int i = 0; i < m_panes.size(); ++i) {
        auto it = m_window.mapSubWnd.find(i);
        m_panes.at(i)->SetSubWndInfo(it != m_window.mapSubWnd.end() ? it->second
                                                                    : CVideoWallSceneSubWndInfo(),
                                     m_window.lPatrolId > 0);
    }
}

// ---- The window's title strip --------------------------------------------

void WallScreen::BuildTitle()
{
    m_title = new WallScreenStatus(this);
    m_title->btnEdit->setToolTip(tr("Edit"));
    m_title->btnLock->setToolTip(tr("Locked"));
    m_title->btnClose->setToolTip(tr("Close"));
    // The lock icon only tells the state.
    m_title->btnLock->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_title->btnClose, &QAbstractButton::clicked, this, &WallScreen::OnClose);
    connect(m_title->btnEdit, &QAbstractButton::clicked, this, &WallScreen::OnEdit);
    // The strip stays hidden until a pane is selected or the coordinates are switched on.
    m_title->hide();
    auto* mark = new CustomBtn(this);
    mark->setObjectName(QStringLiteral("AlarmChannel"));
    mark->setFixedSize(16, 16);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->hide();
    m_alarmMarkBtn = mark;
    UpdateAlarmMark();
    PlaceTitle();
}

void WallScreen::PlaceTitle()
{
    // The first RefreshLayout runs before the title is built and comes through here with no strip
    // yet.
    if (!m_title)
        return;
    m_title->setGeometry(0, 0, width(), WallScreenStatus::kHeight);
    // isVisibleTo is used because it also holds while the window itself is still hidden; isVisible
    // would be false then and the margins would be wrong.
    const bool shown = m_title->isVisibleTo(this);
    // The coordinates run across the whole strip: the panes keep below it
    // while they show. The selected window's buttons lie over the panes'
    // top edge instead, so that selecting a window never moves its video.
    const int top = shown && m_showCoord ? WallScreenStatus::kHeight + 1 : 1;
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid)
        grid->setContentsMargins(1, top, 1, 1);
    // The marks in the top corner of the panes under the buttons move below them.
    for (WallPane* pane : qAsConst(m_panes)) {
        int row = 0;
        int col = 0;
        int rowSpan = 0;
        int colSpan = 0;
        // Only panes that start in row 0 lie under the buttons. A pane not found in the grid gives
        // -1 and gets no inset.
        const int at = grid ? grid->indexOf(pane) : -1;
        if (at >= 0)
            grid->getItemPosition(at, &row, &col, &rowSpan, &colSpan);
        pane->SetTopInset(shown && !m_showCoord && at >= 0 && row == 0 ? WallScreenStatus::kHeight
                                                                       : 0);
    }
    m_title->raise();
    // At the window's top edge this gives y 0, and with the coordinates shown it puts the number
    // just below the strip.
    m_number->move(0, top - 1);
    m_number->raise();
    if (m_alarmMarkBtn)
        m_alarmMarkBtn->raise();
}

bool WallScreen::HasSelectedPane() const
{
    return std::any_of(m_panes.begin(), m_panes.end(), [](WallPane* p) { return p->IsSelected(); });
}

// Select the pane before this call: without coordinates UpdateTitle hides the strip again if no
// pane is selected. With coordinates on, the strip stays even when selected is false.
void WallScreen::SetTitleSelected(bool selected)
{
    if (!m_title)
        return;
    auto* scene = m_canvas;
    const bool ops = scene && scene->Capability().bUsable != 0;
    if (!selected)
        m_title->hide();
    else if (ops && m_mode != 0)
        m_title->show();
    UpdateTitle();
}

// The strip has two faces, either the coordinates without buttons or the buttons without
// coordinates. PlaceTitle comes last because margins and insets depend on which one is visible.
void WallScreen::UpdateTitle()
{
    if (!m_title)
        return;
    if (m_showCoord) {
        m_title->labelArea->setText(CoordText());
        m_title->labelArea->show();
        m_title->btnClose->hide();
        m_title->btnEdit->hide();
        m_title->btnLock->hide();
        m_title->show();
    } else {
        if (!HasSelectedPane())
            m_title->hide();
        SetLockIcon(m_window.bLocked != 0);
        m_title->btnClose->show();
        m_title->labelArea->hide();
    }
    PlaceTitle();
}

// Sets the edit button too. It looks at each call whether someone is connected to edit_screen, so
// a later connection shows only after the next call.
void WallScreen::SetLockIcon(bool locked)
{
    if (!m_title)
        return;
    auto* scene = m_canvas;
    const bool ops = scene && scene->Capability().bUsable != 0;
    m_title->btnLock->setVisible(locked || !ops);
    // Editing the window's place needs the canvas's window settings; a
    // window in full screen keeps its place.
    m_title->btnEdit->setVisible(
        m_window.nMaxState == 0
        && isSignalConnected(QMetaMethod::fromSignal(&WallScreen::edit_screen)));
}

void WallScreen::UpdateAlarmMark()
{
    auto* scene = m_canvas;
    if (!m_alarmMarkBtn || !scene || scene->Wall().nWallType == VIDEO_WALL_DC) {
        if (m_alarmMarkBtn)
            m_alarmMarkBtn->hide();
        return;
    }
    if (m_alarmMark) {
        // Placed right after the number, so the number must have its final width before this.
        m_alarmMarkBtn->move(m_number->width(), -3);
        m_alarmMarkBtn->show();
        m_alarmMarkBtn->raise();
    } else {
        m_alarmMarkBtn->hide();
    }
}

void WallScreen::OnShowCoord(bool show)
{
    m_showCoord = show;
    UpdateTitle();
}

void WallScreen::OnClose()
{
    emit close_screen(this);
}

void WallScreen::OnEdit()
{
    // The receiver gets a copy, so what it edits doesn't reach this window by itself.
    CVideoWallSceneWndInfo info = m_window;
    emit edit_screen(info);
}

void WallScreen::OnContextMenu(QMenu& menu)
{
    auto* scene = m_canvas;
    if (!scene || scene->Wall().nWallType != VIDEO_WALL_KV || scene->Capability().bUsable == 0)
        return;
    // The actions belong to the window and not to the menu, so they outlive each menu and are
    // connected once. Texts that depend on the state are set again at every opening.
    if (!m_actTop) {
        // The window's own actions, made once: a pane's menu lists them
        // beside the pane's.
        m_actTop = new QAction(tr("Top"), this);
        m_actBottom = new QAction(tr("Bottom"), this);
        m_actLock = new QAction(this);
        m_actFull = new QAction(this);
        connect(m_actTop, &QAction::triggered, this, [this] { emit wnd_to_top(this); });
        connect(m_actBottom, &QAction::triggered, this, [this] { emit wnd_to_bottom(this); });
        connect(m_actLock, &QAction::triggered, this, [this] {
            auto* canvas = m_canvas;
            // After a refused lock nothing has changed, so the canvas is synced only on success.
            if (ToggleLock() && canvas)
                canvas->SyncSceneWindows();
        });
        connect(m_actFull, &QAction::triggered, this, [this] {
            if (auto* canvas = m_canvas)
                canvas->MaxWindow(this);
        });
    }
    menu.addAction(m_actTop);
    menu.addAction(m_actBottom);
    // A window in full screen gets no lock entry.
    if (m_window.nMaxState == 0) {
        m_actLock->setText(m_window.bLocked != 0 ? tr("Unlock") : tr("Lock"));
        menu.addAction(m_actLock);
    }
    bool maximised = false;
    bool offered = false;
    GetMaxState(maximised, offered);
    if (offered) {
        m_actFull->setText(maximised ? tr("Exit Full Screen") : tr("Full Screen"));
        menu.addAction(m_actFull);
    }
}

// ---- Full screen ---------------------------------------------------------

void WallScreen::GetMaxState(bool& maximised, bool& offered) const
{
    // Set before the early returns, so it is valid even when full screen isn't offered.
    maximised = m_window.nMaxState != 0;
    auto* scene = m_canvas;
    if (m_window.nLayout == 0) {
        offered = scene && scene->Capability().bUsable != 0 && m_window.bLocked == 0;
        return;
    }
    // A split window that runs a sequence is not offered full screen. For other split windows the
    // library is asked for the wall's kind, and a failed read means no offer.
    if (m_window.lPatrolId > 0) {
        offered = false;
        return;
    }
    CVideoWallInfo wall;
    offered = m_wallId > 0 && CServiceManager::GetInstance()->VideoWallGetWall(m_wallId, wall) == 0
              && wall.nWallType == VIDEO_WALL_KV;
}

// Changes the record only; the library call is up to the caller and comes first, as in
// ShowAlarmVideo. Pane 2 of a split window gives state 1 and sub-window 2, an unsplit window state
// 2 and sub-window 0.
void WallScreen::ToggleMaxState(int sub)
{
    if (m_window.nMaxState == 0) {
        m_window.nMaxState = m_window.nLayout != 0 ? 1 : 2;
        m_window.nMaxSubWnd = m_window.nLayout != 0 ? sub : 0;
    } else {
        m_window.nMaxState = 0;
        m_window.nMaxSubWnd = 0;
    }
    // The edit button depends on nMaxState, so it has to be worked out again.
    SetLockIcon(m_window.bLocked != 0);
}

int WallScreen::StartPatrol(COMMON_ID patrolId)
{
    // Without a canvas nothing is started and 0 comes back, as on success.
    return m_canvas ? m_canvas->StartPatrolIn(this, patrolId) : 0;
}

int WallScreen::WallKind() const
{
    return m_canvas ? m_canvas->Wall().nWallType : 0;
}

void WallScreen::SelectPane(int index)
{
    if (m_canvas)
        m_canvas->SelectPane(WndId(), index);
}

void WallScreen::LeaveSequenceBinding()
{
    if (m_canvas)
        m_canvas->DetachWindowsFromPatrols({this});
}

#include "moc_wall_screen.cpp"
