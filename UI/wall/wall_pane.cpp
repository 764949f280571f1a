// A pane of a wall window: what it plays, its marks and menu, its drops,
// its local preview and its sound. Its window is its host.

#include "wall/wall_pane.h"

#include "common/camera_call.h"
#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "skin/txt_err_code.h"
#include "video/video_play.h"
#include "views/view_config_pane.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_host.h"
#include "wall/wall_pane_playback.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_query_record.h"
#include "wall/wall_task_threads.h"
#include "wall/wall_wnd_info.h"
#include "widgets/custom_menu.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"
#include "svc_beans_view.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_sys_config.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The stream a pane plays for the automatic choice, as the window's split
// suits it.
int wallStreamForLayout(int layout)
{
    int stream = 0;
    SvcWallPaneOps::SwitchStreamId(layout, stream);
    return stream;
}

// Setting a style sheet polishes the widget and its children again even when
// the text is the same; a wall of 64 panes refreshed by every scene event
// would spend its GUI thread on that.
void wallPaneSetStyle(QWidget* widget, const QString& style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

// A signal source dragged from the signal-source panel; 0 for anything else.
CHN_ID wallPaneDroppedSignalSource(const QMimeData* data)
{
    // Drag sources attach their payload to the QMimeData object as dynamic properties. A property
    // that was never set reads as an invalid QVariant, which toInt() turns into 0, so a plain text
    // or file drag is told apart without looking at its formats.
    if (!data || data->property("type").toInt() != TreeViewEx::DRAG_TYPE_NODE
        || data->property("lNodeType").toInt() != TREE_NODE_WALL_LOCAL_OUTPUT)
        return 0;
    const qint64 id = TreeIdToInt64(data->property("id"));
    // An id of zero or below becomes the same 0 that means "not a signal source", so dropEvent()
    // can use the result directly as its condition.
    return id > 0 ? id : 0;
}

} // namespace

// Gives the text a pane shows for a channel. A positive id that cannot be looked up falls back to
// its number, so unknown channel 57 shows as "57", while 0 or a negative id gives an empty string.
QString WallChannelText(CHN_ID channel)
{
    CChannelBean bean;
    if (channel > 0 && CServiceManager::GetInstance()->GetChnInfo(channel, bean) == 0)
        return QString::fromStdString(bean.name);
    return channel > 0 ? QString::number(channel) : QString();
}

// The window id and index are the key under which the pane addresses itself in library calls and
// in its signals. The host may be null, so the methods here test m_host before they use it.
WallPane::WallPane(int wndId, int index, QWidget* parent, WallPaneHost* host)
    : WaitTaskWidget(parent, false, true)
    , m_host(host)
    , m_wndId(wndId)
    , m_index(index)
{
    setObjectName(QStringLiteral("WallPane"));
    // The tiny minimum lets a crowded canvas shrink its panes instead of being held open by them.
    // PlaceStatus() then has to fit the marks into whatever height is left.
    setMinimumSize(8, 8);
    setAcceptDrops(true);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_grid = new WallGrid(this);
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_grid->setMouseTracking(true);
    box->addWidget(m_grid);
    // The 2 px margins keep the video area off the grid's edge, so the frame that RefreshStyle()
    // gives the grid is not covered.
    auto* inner = new QVBoxLayout(m_grid);
    inner->setContentsMargins(2, 2, 2, 2);
    m_label = new QLabel(m_grid);
    m_label->setObjectName(QStringLiteral("labelName"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent; border: 0px;"));
    // Neither the label nor the video area takes mouse events. Presses fall through them towards
    // the pane, whose handlers do the selecting and open the menu.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The decoder's picture is drawn into the video area, the name over it.
    m_video = new QWidget(m_grid);
    m_video->setObjectName(QStringLiteral("oVideoPlayArea"));
    m_video->setMouseTracking(true);
    m_video->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* videoBox = new QVBoxLayout(m_video);
    videoBox->setContentsMargins(0, 0, 0, 0);
    // Once the label is a child of the video area, hiding m_video for the local preview hides the
    // name with it.
    m_label->setParent(m_video);
    videoBox->addWidget(m_label);
    inner->addWidget(m_video);

    // Both strips are children of the pane itself and sit in no layout. PlaceStatus() positions
    // them by hand: one carries the marks, the other only the close button.
    m_stateStrip = new WallPaneStatus(this);
    m_closeStrip = new WallPaneStatus(this);
    m_closeStrip->hide();
    connect(m_closeStrip->btnClose, &QAbstractButton::clicked, this, &WallPane::OnClose);
    // The actions belong to the pane and are connected once. QMenu::addAction() does not take
    // ownership of an existing action, so the short-lived menus only borrow them.
    m_actPreview = new QAction(tr("Preview"), this);
    m_actPtz = new QAction(tr("PTZ Control"), this);
    connect(m_actPreview, &QAction::triggered, this, &WallPane::OnPreview);
    connect(m_actPtz, &QAction::triggered, this, &WallPane::OnShowPtz);
    m_actSetAlarm = new QAction(tr("Set Alarming Window"), this);
    m_actCancelAlarm = new QAction(tr("Cancel Alarming Window"), this);
    m_actRecover = new QAction(tr("Resume Previous Video"), this);
    m_actWndInfo = new QAction(tr("Window Info"), this);
    m_actAudio = new QAction(tr("Audio"), this);
    connect(m_actSetAlarm, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->NotifyAlarmScreenChanged();
    });
    connect(m_actCancelAlarm, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->ClearAlarm();
    });
    connect(m_actRecover, &QAction::triggered, this, [this] {
        if (m_host)
            m_host->RestoreAfterAlarm();
    });
    connect(m_actWndInfo, &QAction::triggered, this, &WallPane::OnWndInfo);
    connect(m_actAudio, &QAction::triggered, this, &WallPane::OnAudio);
    // Has to come last: it runs on through RefreshStatusIcons() to PlaceStatus(), which use the
    // grid and both strips.
    RefreshStyle();
}

// Builds the menu in stages: local preview or PTZ, alarm window, the window's own entries through
// screen_contextmenuevent, then audio and window info. Canvas mode 0 stops after the first stage.
// Mode 2 gets the window's entries but neither the alarm entries nor audio and window info, which
// need mode 1.
void WallPane::FillContextMenu(QMenu& menu)
{
    // The local preview of live video; a signal source is a decoder input
    // that no local player can show.
    const int type = m_info.nPlayType;
    if ((type == 2 || type == 11) && m_info.lChnId > 0) {
        // The type is filled in before the lookup because signal sources are looked up among the
        // decoder's inputs and not among the ordinary channels.
        CChannelBean chn;
        chn.type = m_signalSource ? int(CHANNEL_TYPE_SIGNAL_SOURCE) : m_info.nChnType;
        svc()->GetChnInfo(m_info.lChnId, chn);
        if (chn.type != CHANNEL_TYPE_SIGNAL_SOURCE && !m_signalSource) {
            // Preview and PTZ exclude each other. A hidden or unmade preview offers Preview, a
            // visible one offers PTZ if its player reports canPtz, and a visible one without PTZ
            // adds neither.
            if (!m_preview || m_preview->isHidden())
                menu.addAction(m_actPreview);
            else if (m_preview->GetStatusBean()->canPtz)
                menu.addAction(m_actPtz);
        }
    }
    WallPaneHost* window = m_host;
    if (!window || m_mode == 0 || m_wallId <= 0)
        return;
    // Only the wall id is set for the capability query. Its bSupportDecode answer decides about
    // the alarm entries here and about Window Info at the end.
    CVideoWallInfo wall;
    wall.lWallId = m_wallId;
    CADUCapability cap;
    CServiceManager::GetInstance()->VideoWallGetCap(wall, cap);
    if (m_mode == 1 && cap.bSupportDecode) {
        menu.addAction(window->IsAlarmWindow() ? m_actCancelAlarm : m_actSetAlarm);
        if (window->ShowsAlarmVideo())
            menu.addAction(m_actRecover);
    }
    if (!menu.isEmpty())
        menu.addSeparator();
    // The window's own entries (layer, lock, full screen) serve the alarm
    // task's offline canvas too.
    emit screen_contextmenuevent(menu);
    menu.addSeparator();
    if (m_mode != 1)
        return;
    // The pane holds only the wall's id, so the wall record is fetched to learn its type. Audio
    // and window info are offered on walls of type VIDEO_WALL_KV alone.
    CVideoWallInfo full;
    if (CServiceManager::GetInstance()->VideoWallGetWall(m_wallId, full) != 0
        || full.nWallType != VIDEO_WALL_KV)
        return;
    // One action serves both directions, so its text is chosen from the current assignment each
    // time the menu is built. An audio channel id below 1 means the pane has no output. A pane
    // that shows a sequence gets no audio entry.
    if (!m_sequence && WallHasAudioOut()) {
        m_actAudio->setText(m_info.audio.lAudioChnId < 1 ? tr("Turn Audio On")
                                                         : tr("Turn Audio Off"));
        menu.addAction(m_actAudio);
    }
    if (cap.bSupportDecode)
        menu.addAction(m_actWndInfo);
}

void WallPane::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives on the stack and exec() blocks in its own event loop until it closes. The
    // canvas can therefore change while the menu is open, and the triggered slots have to check
    // the pane's state for themselves.
    CustomMenu menu;
    FillContextMenu(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

int WallPane::WallKind() const
{
    return m_host ? m_host->WallKind() : 0;
}

bool WallPane::WallHasAudioOut() const
{
    WallPaneHost* window = m_host;
    return window && window->HasAudioOutputs();
}

// Runs once, on the first OnPreview(). Afterwards the player is only hidden and shown again. The
// connections relay its signals under this pane's identity, so listeners need not know that a
// player lies over the pane.
void WallPane::CreatePreview()
{
    // Pane 0 of the wall-preview screen: the player offers PTZ there.
    m_preview = new VideoPlay(true, 0, 13, this, WallKind(), TAB_PAGE_COUNT);
    m_preview->setObjectName(QStringLiteral("WallPanePreview"));
    m_preview->hide();
    m_preview->SetScreenMenu(true);
    // The player covers the pane while it shows, so mouse and drag events go to it first. The
    // filter hands them back to the pane's handlers.
    m_preview->installEventFilter(this);
    // This is the second half of ClosePreview(): the player stops itself, emits close_wnd, and
    // OnHidePreview() then puts the video area back.
    connect(m_preview, &VideoPlay::close_wnd, this, &WallPane::OnHidePreview);
    // The player's own menu (a locked window's preview) takes the window's entries too.
    connect(m_preview, &VideoPlay::screen_contextmenuevent, this,
            &WallPane::screen_contextmenuevent);
    connect(m_preview, &VideoPlay::click_pane, this,
            [this] { emit pane_pressed(m_wndId, m_index); });
    VideoPlaybackMgr* playback = m_preview->GetPlaybackMgr();
    connect(playback, QOverload<>::of(&VideoPlaybackMgr::finish_playback), this,
            [this] { emit finish_playback(this); });
    connect(playback, &VideoPlaybackMgr::refresh_play_time, this,
            [this](N_TIME_T time, int) { emit refresh_play_time(time, this); });
    connect(m_preview, &VideoPlay::show_ptz, this, &WallPane::OnShowPtz);
    connect(m_preview, &VideoPlay::show_WndInfo, this, &WallPane::OnWndInfo);
    connect(m_preview, &VideoPlay::sig_Audio, this, &WallPane::OnAudio);
    // The event is valid only while it is being delivered, so it is handled inside the emission
    // and must not be kept or queued.
    connect(m_preview, &VideoPlay::video_play_dropevent, this,
            [this](QDropEvent* event) { dropEvent(event); });
    connect(m_preview, &VideoPlay::sigRecStatusChanged, this, &WallPane::UpdatePreviewCtrlArea);
}

void WallPane::OnPreview()
{
    // Tests the same play types and channel as the menu did, since the pane may have been stopped
    // or given another play while the menu was open.
    const int type = m_info.nPlayType;
    if ((type != 2 && type != 11) || m_info.lChnId <= 0)
        return;
    if (!m_preview)
        CreatePreview();
    // The video area and the preview share one layout. Hiding the first gives the preview the
    // whole room. The index test keeps the player from being added again when it is already in
    // place.
    m_video->hide();
    if (m_grid->layout()->indexOf(m_preview) < 0)
        m_grid->layout()->addWidget(m_preview);
    m_preview->SetWallAudio(true, m_info.audio.lAudioChnId > 0, WallKind(), WallHasAudioOut());
    m_preview->show();
    m_preview->PlayLive(m_info.lChnId, 0, false, true, PLAY_TYPE_LIVE);
    // Has to follow show(), because PlaceStatus() reports the control area to the player's library
    // only while the preview is not hidden.
    PlaceStatus();
    emit start_preview();
}

// Undoes OnPreview() but keeps the player for the next time. The PTZ request goes out after the
// preview is hidden, so a receiver that asks IsPtzAvailable() already gets false.
void WallPane::OnHidePreview()
{
    if (!m_preview)
        return;
    m_grid->layout()->removeWidget(m_preview);
    m_video->show();
    m_preview->hide();
    emit show_ptz(false);
}

void WallPane::ClosePreview()
{
    // The player's close stops it and hands back to OnHidePreview.
    if (m_preview && !m_preview->isHidden())
        m_preview->OnClickClose();
}

void WallPane::OnShowPtz()
{
    emit show_ptz(true);
}

// Stricter than the preview itself: play type 11 can be previewed, but only type 2 with a visible
// preview lets the PTZ panel follow the pane.
bool WallPane::IsPtzAvailable() const
{
    return m_info.nPlayType == 2 && m_preview && !m_preview->isHidden()
           && m_preview->GetStatusBean()->canPtz;
}

// The handle is given out only while the preview is visible. A hidden player still exists, but
// callers get null for it.
N_HWND WallPane::GetPreviewHwnd() const
{
    return m_preview && !m_preview->isHidden() ? m_preview->GetHwnd() : nullptr;
}

// Moves the local preview to the recording at that time and leaves the decoder's picture on the
// wall alone. It needs a preview made earlier by OnPreview(), and it keeps the player's current
// speed.
void WallPane::PlayRecordAt(N_TIME_T time, int source)
{
    if (!m_preview) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    VideoPlaybackMgr* playback = m_preview->GetPlaybackMgr();
    playback->SetSync(false);
    playback->PlayAtTime(int(time), source, m_preview->GetStatusInfo()->nPlaySpeed, false, false);
}

// Returns nothing itself. Play times reach the listeners through the refresh_play_time relay set
// up in CreatePreview().
void WallPane::RequestPlayTime()
{
    if (m_preview)
        m_preview->GetPlaybackMgr()->RequestPlayTime();
}

// Tells the video library how much of the preview the marks and controls cover. The height is that
// of the state strip, the width the larger of the two strips together and the visible play bar.
// Strips of 40 and 16 px give 56, but a visible bar of 300 px gives 300.
void WallPane::UpdatePreviewCtrlArea()
{
    if (!m_preview)
        return;
    const float h = float(m_stateStrip->height());
    float w = float(m_stateStrip->width() + m_closeStrip->width());
    QWidget* bar = m_preview->MadePlayCtrl();
    if (bar && bar->isVisible() && bar->width() > w)
        w = float(bar->width());
    svc()->AvSetCtrlPanel(m_preview->GetHwnd(), 0.0f, h, w, h, 0.0f);
}

// Works in two passes. The first switch serves locked and unlocked windows alike. The second,
// which selects the pane and opens its menu, runs only when the window is not locked. Returning
// true keeps the event from the player, returning false lets it through.
bool WallPane::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_preview || watched != m_preview)
        return WaitTaskWidget::eventFilter(watched, event);
    WallPaneHost* window = m_host;
    // On a locked window the preview keeps its own mouse and menu; the pane
    // still takes drops, hovering and double clicks.
    const bool locked = window && window->IsWindowLocked();
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Enter: enterEvent(event); return true;
    case QEvent::DragEnter: dragEnterEvent(static_cast<QDragEnterEvent*>(event)); return true;
    case QEvent::Drop: dropEvent(static_cast<QDropEvent*>(event)); return true;
    default: break;
    }
    if (locked)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press on the preview selects the pane and its window.
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    // The player never saw the press, which the pane took above, so the release and the moves are
    // withheld from it too.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return true;
    case QEvent::ContextMenu: contextMenuEvent(static_cast<QContextMenuEvent*>(event)); return true;
    default: return false;
    }
}

// Toggles the pane's sound. The library is asked first and m_info.audio changes only after it
// agreed, so a refused call leaves the record and the sound mark as they were.
void WallPane::OnAudio()
{
    if (m_mode == 2)
        return;
    CAudioOutInfo audio = m_info.audio;
    if (audio.lAudioChnId > 0) {
        if (const int rc = svc()->VideoWallDeleteSubWndAudioOut(m_wallId, m_wndId, m_index,
                                                                audio)) {
            PageMessages::ShowError(rc);
            return;
        }
        m_info.audio = CAudioOutInfo();
    } else {
        WallPaneHost* window = m_host;
        if (!window)
            return;
        // An output the wall already uses is taken without asking. Only a wall without one opens
        // the chooser, and cancelling it or getting an id of 0 or below leaves the pane silent.
        CAudioOutInfo fresh;
        if (window->HasWallAudioChn()) {
            fresh.lAudioChnId = window->GetWallAudioChn();
        } else {
            // The wall has no output yet: the operator picks the wall's.
            qint64 chosen = 0;
            if (!window->ChooseAudioChn(chosen) || chosen <= 0)
                return;
            fresh.lAudioChnId = chosen;
        }
        // The volume the wall's output already plays at; 50 for an output
        // new to the wall (a fresh record's 0 would switch the sound on mute).
        fresh.nVolume = GetAudioVolume(fresh.lAudioChnId);
        if (const int rc = svc()->VideoWallSetSubWndAudioOut(m_wallId, m_wndId, m_index, fresh)) {
            PageMessages::ShowError(rc);
            return;
        }
        m_info.audio = fresh;
        // The output went from any other pane that had it: the canvas reads
        // the wall's assignments again.
        emit refresh_audioInfo();
    }
    if (m_preview)
        m_preview->SetWallAudio(true, m_info.audio.lAudioChnId > 0, WallKind(), WallHasAudioOut());
    // Redraws the sound mark: RefreshStyle() reaches RefreshStatusIcons(), which reads the audio
    // channel just stored.
    RefreshStyle();
}

// Looks through this wall's outputs for the channel. If the wall plays channel 12 at volume 70,
// asking for 12 gives 70 and asking for 13 gives 50. The 50 also answers for a list that could not
// be read.
int WallPane::GetAudioVolume(qint64 channel) const
{
    std::map<long long, std::list<CVideoWallAudioOut>> outs;
    if (svc()->VideoWallGetAudioOutInfoList(outs) == 0) {
        auto mine = outs.find(m_wallId);
        if (mine != outs.end())
            for (const CVideoWallAudioOut& out : mine->second)
                if (out.audio.lAudioChnId == channel)
                    return out.audio.nVolume;
    }
    return 50;
}

void WallPane::OnWndInfo()
{
    WallPaneHost* window = m_host;
    if (!window) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("m_pParentScreen is null"));
        return;
    }
    // The decoder is asked before the dialog is made, so a failed query shows its error and no
    // empty dialog opens.
    CVideoWallWndDeCodeInfo info;
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetWndDecodeInfo(m_wallId, m_wndId,
                                                                                 m_index, info)) {
        PageMessages::ShowError(rc);
        return;
    }
    WallWndInfo dlg(m_wallId, m_info, info, window->Window(), window->Window().lPatrolId, this);
    dlg.exec();
}

WallPane::~WallPane()
{
    // The preview goes while the pane still filters its events.
    if (m_preview) {
        m_preview->removeEventFilter(this);
        delete m_preview;
    }
    // The dialog was created without a parent, so Qt's parent-child cleanup does not reach it.
    // Deleting a null pointer does nothing if no search was ever made.
    delete m_recordDlg;
    // Takes back the handle given out in AttachView(). The child widgets are destroyed only after
    // this body, so the video area still exists when the library is told to let go of it.
    if (m_viewAttached)
        svc()->VideoWallSetPaneView(m_wallId, m_wndId, m_index, nullptr);
}

// Goes by the shown channel and not by the play type, so a stopped pane that kept its channel can
// still be searched.
void WallPane::OnSearchRecord()
{
    if (m_channel <= 0) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("Invalid chn [%1]").arg(m_channel));
        return;
    }
    CChannelBean chn;
    svc()->GetChnInfo(m_channel, chn);
    // Two rights are needed: bit 0x2 of the channel's own rights and the user's general playback
    // permission. If either is missing, the search ends with a log line and no message box.
    if ((chn.rights & 0x2u) == 0 || svc()->SessionQueryUserPermission(SvcRight::PLAYBACK) == 0) {
        UiLog(2, "wall_pane", __LINE__,
              QStringLiteral("Chn [%1] no playback privilege").arg(m_channel));
        return;
    }
    QueryRecord(m_channel);
}

void WallPane::QueryRecord(CHN_ID channel)
{
    if (channel <= 0) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("Invalid chn [%1]").arg(channel));
        return;
    }
    // The dialog is made on the first search and used again for later ones. Only an accepted
    // dialog leads on to PlayRecord().
    if (!m_recordDlg)
        m_recordDlg = new WallQueryRecord;
    m_recordDlg->SetChannel(channel);
    if (m_recordDlg->exec() == QDialog::Accepted)
        PlayRecord(m_recordDlg);
}

// Replaces what the pane shows with a playback on the wall over the dialog's time span. Returns 0
// on success, -1 without a dialog, otherwise the library's error. Canvas mode 2 skips the playback
// request but updates the pane as if it had succeeded.
int WallPane::PlayRecord(WallQueryRecord* dialog)
{
    if (!dialog) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("Dlg is null"));
        return -1;
    }
    // Read before OnStop(), which may go through the host to end the window's sequence, so the
    // playback does not depend on what that leaves in m_channel.
    const CHN_ID channel = m_channel;
    const int stopped = OnStop();
    if (stopped != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(stopped)));
    CVideoWallPlaybackParam param;
    param.lWallId = m_wallId;
    param.nWndId = m_wndId;
    param.nSubWndId = m_index;
    param.lChnId = channel;
    param.nStartTime = dialog->GetStartTime();
    param.nEndTime = dialog->GetEndTime();
    param.nRecordSrc = int(dialog->GetRecordSource());
    // The request uses play type 21, while the pane's own record below uses 4, the value OnStop()
    // and RefreshStatusIcons() test for a playback.
    param.nPlayType = 21;
    const int rc = m_mode == 2 ? 0 : svc()->VideoWallPlaybackByTime(param);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        SetStatus(rc);
        return rc;
    }
    m_info.nSubWndId = m_index;
    m_info.lChnId = channel;
    m_info.nPlayType = 4;
    // The task number comes back in the request structure. OnStop() needs it later, since a
    // playback is stopped by pane and task together.
    m_info.nTaskNo = param.nTaskNo;
    m_info.nStream = 0;
    m_info.nPreset = 0;
    // The control panel's timeline shows the day's recordings while the
    // pane plays this task.
    WallPanePlaybackInfo played;
    dialog->GetRecords(played.records, played.source);
    played.wallId = m_wallId;
    played.wndId = m_wndId;
    played.subWnd = m_index;
    played.taskNo = param.nTaskNo;
    played.channel = channel;
    played.date = dialog->GetDate();
    // Stored before pane_pressed goes out, so a listener that reacts to the press already finds
    // the records of this task.
    WallRememberPlayback(played);
    SetContent(channel, 0, WallChannelText(channel));
    SetStatus(0);
    emit pane_pressed(m_wndId, m_index);
    return 0;
}

// May be called repeatedly. Wall id and mode are taken over on each call, but the video area is
// registered only until that has succeeded once. A failed registration leaves m_viewAttached
// false, so the next call tries again. Mode 2 and a wall id of 0 or below register nothing.
void WallPane::AttachView(long long wallId, int canvasMode)
{
    m_wallId = wallId;
    m_mode = canvasMode;
    if (m_mode == 2 || m_wallId <= 0 || m_viewAttached)
        return;
    // winId() makes Qt create a native window for the video area if it has none yet, which gives
    // the library something to draw into.
    const N_HWND handle = reinterpret_cast<N_HWND>(m_video->winId());
    m_viewAttached = svc()->VideoWallSetPaneView(m_wallId, m_wndId, m_index, handle) == 0;
}

// Takes over a scene record as the pane's new state. It only updates the display and the
// bookkeeping; no play is started or stopped on the decoder.
void WallPane::SetSubWndInfo(const CVideoWallSceneSubWndInfo& info, bool sequence)
{
    // Scene events hand every pane its record again; the name is looked up
    // in the library only when the pane's channel changed.
    if (!m_textKnown || info.lChnId != m_channel) {
        m_text = info.lChnId > 0 ? WallChannelText(info.lChnId) : QString();
        CChannelBean chn;
        chn.type = info.nChnType;
        if (info.lChnId > 0 && svc()->GetChnInfo(info.lChnId, chn) == 0 && chn.rights != 0)
            m_rights = int(chn.rights);
    }
    m_textKnown = true;
    // The preview shows what the pane played: another channel or play ends it.
    if (info.lChnId != m_info.lChnId || info.nPlayType != m_info.nPlayType)
        ClosePreview();
    m_signalSource = info.nChnType == CHANNEL_TYPE_SIGNAL_SOURCE;
    m_alarmLive = info.nPlayType == 11;
    // Must stay below the comparison that closes the preview, because that needs the previous
    // channel and play type still in m_info.
    m_info = info;
    m_sequence = sequence;
    m_channel = info.lChnId;
    m_stream = info.nStream;
    // Clears an earlier error and writes m_text to the label, so the name has to be settled above.
    // RefreshStyle() in turn reads m_info and m_sequence.
    SetStatus(0);
    RefreshStyle();
}

// A sequence runs on the window and not on one pane, so the request is passed to the host. Without
// a host it is logged and 0 is returned.
int WallPane::PlayPatrol(COMMON_ID patrolId)
{
    WallPaneHost* window = m_host;
    if (!window) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pScreen is null"));
        return 0;
    }
    return window->StartPatrol(patrolId);
}

// Stops what the pane plays and returns 0, also when nothing was playing. The play type picks the
// library call: 2 and 12 stop a live play, 4 a playback and 11 an alarm's live video, the last two
// with their task number. Mode 2 calls nothing and only resets the record. On an error the record
// stays, so the stop can be tried again.
int WallPane::OnStop()
{
    WallPaneHost* window = m_host;
    // A pane of a window that runs a sequence shows what the sequence
    // plays: stopping it stops the window's sequence.
    if (window && window->RunningPatrolId() > 0)
        return window->OnStopPatrol();
    if (m_info.nPlayType == 0)
        return 0;
    int rc = 0;
    if (m_mode != 2) {
        CServiceManager* svcMgr = CServiceManager::GetInstance();
        switch (m_info.nPlayType) {
        case 2:
        case 12: rc = svcMgr->VideoWallStopPlay(m_wallId, m_wndId, m_index); break;
        case 4:
            rc = svcMgr->VideoWallStopPlayback(m_wallId, m_wndId, m_index, m_info.nTaskNo);
            break;
        case 11:
            rc = svcMgr->VideoWallStopLinkLive(m_wallId, m_wndId, m_index, m_info.nTaskNo);
            break;
        default: break;
        }
    }
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return rc;
    }
    if (m_info.nPlayType == 11) {
        // The alarm store follows the decoder: it stops being alarming only
        // once the alarm's live video really stopped.
        m_alarmLive = false;
        if (window)
            window->ClearAlarmPlaying();
    }
    // The channel is kept on purpose for ReplayLive(). A pane playing task 7 of channel 30 ends
    // with type 0 and task 0, but lChnId is still 30.
    m_info.nPlayType = 0;
    m_info.nTaskNo = 0;
    m_info.nPreset = 0;
    RefreshStyle();
    return 0;
}

// With a preview open, two clicks are needed to empty the pane: the first closes the preview and
// leaves the wall playing, the second stops the play and clears the channel.
void WallPane::OnClose()
{
    // While the preview shows, the close button closes the preview only.
    if (m_preview && !m_preview->isHidden()) {
        ClosePreview();
    } else {
        m_closeStrip->hide();
        ClearChannel();
    }
    emit pane_pressed(m_wndId, m_index);
}

void WallPane::ClearChannel()
{
    // The decoder's stop also ends the pane's binding to its channel: once
    // stopped the pane holds nothing. A window's sequence stopped first may
    // leave its last channel in the pane, which is stopped too.
    if (OnStop() != 0 || (m_info.nPlayType != 0 && OnStop() != 0))
        return;
    // The audio output is assigned to the pane's place on the wall and not to the channel it
    // plays, so it is carried over into the blank record.
    const CAudioOutInfo audio = m_info.audio;
    m_info = CVideoWallSceneSubWndInfo();
    m_info.nSubWndId = m_index;
    m_info.audio = audio;
    m_rights = 0;
    m_signalSource = false;
    // Also resets m_channel and m_stream, which ReplayLive() and GetViewRes() would otherwise fall
    // back on.
    SetContent(0, 0, QString());
    emit pane_cleared(m_wndId, m_index);
}

// Chooses the mark from the play state. A sequence comes first, so a pane of a running sequence
// shows the sequence picture whatever its play type is. Types 2, 11 and 12 share the live picture,
// and 4 has the recording one.
void WallPane::RefreshStatusIcons()
{
    const int type = m_info.nPlayType;
    const char* picture = nullptr;
    if (m_sequence)
        picture = ":/piccommon/status/wall-seq-status.png";
    else if (type == 2 || type == 11 || type == 12)
        picture = ":/piccommon/status/wall-live-status.png";
    else if (type == 4)
        picture = ":/piccommon/status/wall-rec-status.png";
    // No picture means that nothing is playing, so a preview left open would show something the
    // wall no longer does.
    if (!picture)
        ClosePreview();
    if (picture) {
        m_stateStrip->SetStatusPicture(QLatin1String(picture));
        wallPaneSetStyle(m_stateStrip,
                         type == 4 && !m_sequence
                             ? QStringLiteral("QFrame{background: transparent;border: 0px;}")
                             : QStringLiteral("QFrame{background: transparent;}"));
    }
    m_stateStrip->btnAlarm->hide();
    // The sound mark is held back during a sequence although the pane keeps its audio assignment,
    // in line with the menu, which offers no audio entry then.
    m_stateStrip->ShowItems(false, picture != nullptr, type == 11,
                            m_info.audio.lAudioChnId > 0 && !m_sequence);
    // The strip's width depends on which marks it shows, so its position has to be worked out
    // again after ShowItems().
    PlaceStatus();
}

// Keeps px pixels at the top of the pane free of the marks and the close button. An unchanged
// value returns early and saves the repositioning.
void WallPane::SetTopInset(int px)
{
    if (px == m_topInset)
        return;
    m_topInset = px;
    PlaceStatus();
}

void WallPane::PlaceStatus()
{
    const bool close = m_hovered && m_mode != 0 && HasContent();
    // A pane lower than the close button (a screen of a wall of many rows)
    // gets a button as high as it has room for, below the inset while there
    // is room: one of 16 px ran past the pane's bottom edge.
    const int side = std::clamp(height() - 2, 1, 16);
    // With a height of 60 and an inset of 20 the button is 16 px high and sits at 21. With a
    // height of 10 and an inset of 5 it is 8 px high and is pushed up to 1. The inner max keeps
    // the upper bound from falling below 1, as std::clamp requires.
    const int top = std::clamp(m_topInset + 1, 1, std::max(1, height() - side - 1));
    m_closeStrip->SetItemSide(side);
    m_closeStrip->ShowItems(close, false, false, false);
    m_closeStrip->setVisible(close);
    m_closeStrip->move(width() - m_closeStrip->width(), top);
    // The marks end one pixel left of the close button, or of the pane's right edge when there is
    // none. In a pane 300 px wide with marks of 40 px and a close strip of 18 px, they start at
    // 241, and without the close strip at 259.
    const int x = close ? m_closeStrip->x() : width();
    // The marks beside it likewise: 16 px marks 2 px down ran past the
    // bottom of a pane lower than 18 px.
    m_stateStrip->SetItemSide(side);
    m_stateStrip->move(x - m_stateStrip->width() - 1,
                       std::clamp(m_topInset + 2, 1, std::max(1, height() - side)));
    // The strips overlap the grid and the preview inside it, so they are raised again to stay
    // visible and clickable.
    m_stateStrip->raise();
    m_closeStrip->raise();
    if (m_preview && !m_preview->isHidden())
        UpdatePreviewCtrlArea();
}

void WallPane::enterEvent(QEvent* event)
{
    WaitTaskWidget::enterEvent(event);
    // Hovering counts only if the pane has content when the pointer enters, so an empty pane shows
    // no close button. While the preview is open, this handler is reached through eventFilter().
    if (!HasContent() || m_mode == 0)
        return;
    m_hovered = true;
    PlaceStatus();
}

void WallPane::leaveEvent(QEvent* event)
{
    WaitTaskWidget::leaveEvent(event);
    m_hovered = false;
    PlaceStatus();
}

void WallPane::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    // No layout moves the strips, so they have to follow the new size here.
    PlaceStatus();
}

// A pane cannot fill its neighbours, so it only reports its own position as the starting point and
// leaves the distribution to the receiver of the signal.
void WallPane::BatchPlay(QList<CHN_ID>& channels, int stream, bool selectedOnly)
{
    emit batch_play(m_wndId, m_index, channels, stream, selectedOnly);
}

// Plays a channel chosen by hand: stop the old play, leave the window's sequence binding, then
// StartLive(). A return of 0 means that the play was started, not that it succeeded. A channel of
// 0 or below empties the pane instead and gives -1 if the old channel could not be removed.
int WallPane::PlayLive(CHN_ID channel, int stream, int channelType)
{
    if (channel <= 0) {
        ClearChannel();
        return m_info.lChnId > 0 ? -1 : 0;
    }
    // What the pane plays stops first; when it cannot, nothing new starts
    // and the stop's pop-up is the only message.
    if (const int rc = OnStop())
        return rc;
    WallPaneHost* window = m_host;
    if (!window) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pScreen is null"));
        return -1;
    }
    // A channel put in a pane by hand ends the window's sequence binding.
    window->LeaveSequenceBinding();
    return StartLive(channel, stream, channelType);
}

// Settles the stream, checks the rights and starts the play on a worker thread. It does not stop
// an earlier play, so the caller must have done that, as PlayLive() does.
int WallPane::StartLive(CHN_ID channel, int stream, int channelType)
{
    WallPaneHost* window = m_host;
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    CChannelBean chn;
    // A decoder's signal source is looked up among the decoder's inputs and
    // has one stream only.
    const bool source = channelType == CHANNEL_TYPE_SIGNAL_SOURCE;
    if (source)
        chn.type = CHANNEL_TYPE_SIGNAL_SOURCE;
    svcMgr->GetChnInfo(channel, chn);
    m_rights = int(chn.rights);
    if (source) {
        stream = 0;
    } else if (stream == SVC_ANY_STREAM) {
        // A stream given by the caller is kept. For SVC_ANY_STREAM the configured stream type is
        // used, and only if that is unreadable or itself SVC_ANY_STREAM does the window's split
        // decide.
        CVideoParam video;
        if (svcMgr->GetSysConfig(SysConfigId::VIDEO, &video) == 0
            && video.streamType != SVC_ANY_STREAM)
            stream = video.streamType;
        else
            stream = wallStreamForLayout(window ? window->Window().nLayout : 0);
    }
    // Both the channel's own live bit 0x1 and the user's general live permission are required.
    const bool liveRight = (chn.rights & 0x1u) != 0
                           && svcMgr->SessionQueryUserPermission(SvcRight::LIVE_VIEW) != 0;
    if (!liveRight) {
        // Without the channel's live right nothing reaches the decoder; the
        // pane keeps the channel so its name and the reason stay shown.
        CVideoWallSceneSubWndInfo record = m_info;
        record.nSubWndId = m_index;
        record.lChnId = channel;
        record.nStream = stream;
        record.nPlayType = 0;
        if (window)
            window->UpdatePane(record, SvcErr::NO_PERMISSION);
        else
            SetContent(channel, stream, WallChannelText(channel));
        // Has to follow the update above, since SetContent() sets the status back to 0 and would
        // wipe the reason from the label.
        SetStatus(SvcErr::NO_PERMISSION);
        UiLog(2, "wall_pane", __LINE__, QStringLiteral("Chn [%1] no live privilege").arg(channel));
        return SvcErr::NO_PERMISSION;
    }
    CVideoWallLiveParam param;
    param.lWallId = m_wallId;
    param.nWndId = m_wndId;
    param.nSubWndId = m_index;
    param.lChnId = channel;
    param.nChnType = source ? int(CHANNEL_TYPE_SIGNAL_SOURCE) : chn.type;
    // The 11 compared here is a channel type and has nothing to do with play type 11 of an alarm.
    // Play type 12 is stopped by OnStop() with the same call as type 2.
    if (chn.type == 11 || source || m_signalSource)
        param.nPlayType = 12;
    // An unsupported format is logged and noted in the record, but the request still goes out and
    // its result decides what the pane shows.
    if (!source && !svcMgr->GetRealSupportStream(chn, stream)) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("Unsupported encoding format"));
        m_info.lChnId = channel;
        m_info.nStream = stream;
    }
    param.nStream = stream;
    // The outcome arrives in OnTaskFinished(). The canvas mode goes along with the request to the
    // thread.
    StartTask(new WallDropPlayThread(param, m_mode));
    return 0;
}

void WallPane::OnTaskFinished(int result, TaskThread* thread)
{
    // Tasks of another class make the cast give null and are ignored, so a new kind of task
    // started on the pane needs its own branch here.
    auto* task = qobject_cast<WallDropPlayThread*>(thread);
    if (!task)
        return;
    CVideoWallSceneSubWndInfo record = task->Result();
    // The decoder's audio output of the pane is not part of the play.
    record.audio = m_info.audio;
    if (WallPaneHost* window = m_host)
        window->UpdatePane(record, result);
    else
        SetSubWndInfo(record, false);
    // Set after the record, because SetSubWndInfo() clears the status and a failed play would then
    // show the bare name.
    SetStatus(result);
    emit pane_pressed(m_wndId, m_index);
}

void WallPane::ReplayLive()
{
    // The arguments are passed by value, so they survive the OnStop() inside PlayLive(), which
    // resets parts of m_info. The shown channel stands in when the record has none.
    PlayLive(m_info.lChnId > 0 ? m_info.lChnId : m_channel, m_info.nStream, m_info.nChnType);
}

int WallPane::ReplayBound()
{
    // Without this test PlayLive() would receive a channel of 0 or below and clear the pane. The
    // method returns 0 whether or not a replay was started.
    if (m_info.lChnId <= 0 && m_channel <= 0)
        return 0;
    ReplayLive();
    return 0;
}

// Puts an alarm's channel into the pane. Unlike StartLive() it calls the library directly and has
// the result before it returns. It gives 1 without a host and otherwise 0, even for a refused
// play, whose error goes to the host through UpdatePane().
int WallPane::PlayAlarmLive(CHN_ID channel)
{
    OnStop();
    WallPaneHost* window = m_host;
    if (!window)
        return 1;
    m_signalSource = false;
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    CChannelBean chn;
    svcMgr->GetChnInfo(channel, chn);
    CVideoWallLiveParam param;
    param.lWallId = m_wallId;
    param.nWndId = m_wndId;
    param.nSubWndId = m_index;
    param.lChnId = channel;
    param.nPlayType = 11;
    int stream = 0;
    // The stream follows the window's split alone; the configured stream type that StartLive()
    // consults plays no part here.
    SvcWallPaneOps::SwitchWallStreamId(window->Window().nLayout, stream);
    if (!svcMgr->GetRealSupportStream(chn, stream))
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("Unsupported encoding format"));
    param.nStream = stream;
    CVideoWallSceneSubWndInfo record = m_info;
    record.nSubWndId = m_index;
    record.lChnId = channel;
    record.nChnType = 0;
    record.nStream = stream;
    const int rc = m_mode == 2 ? 0 : svcMgr->VideoWallStartLive(param);
    // A refused alarm keeps its channel in the record but with type 0 and task -1, so OnStop()
    // later finds nothing to stop.
    record.nPlayType = rc == 0 ? 11 : 0;
    record.nTaskNo = rc == 0 ? param.nTaskNo : -1;
    window->UpdatePane(record, rc);
    if (rc == 0) {
        // Only what the decoder took makes the store alarming: a refused
        // alarm leaves nothing to give back.
        CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
        ini->Load(CAlarmKVWallIni::ALL);
        // The store describes a single alarm window. It is marked only when this pane belongs to
        // that window, and the task number is saved with it.
        if (ini->wnd.lWallId == m_wallId && ini->wnd.lWndId == m_wndId) {
            ini->bIsAlarming = true;
            ini->nTaskNo = param.nTaskNo;
            ini->Save(CAlarmKVWallIni::ALARM);
        }
    }
    PlaceStatus();
    return 0;
}

// A running sequence takes precedence and is paused for the whole window. Otherwise the pause goes
// to the local preview's player, and without one it is only logged. OnResume() makes the same
// choice.
void WallPane::OnPause()
{
    WallPaneHost* window = m_host;
    if (window && window->RunningPatrolId() > 0)
        window->PauseSequence(true);
    else if (m_preview)
        m_preview->GetPlaybackMgr()->PausePlay(true);
    else
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pVideoPlay is null"));
}

void WallPane::OnResume()
{
    WallPaneHost* window = m_host;
    if (window && window->RunningPatrolId() > 0)
        window->PauseSequence(false);
    else if (m_preview)
        m_preview->GetPlaybackMgr()->PausePlay(false);
    else
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pVideoPlay is null"));
}

void WallPane::GotoPreset(CHN_ID channel, int preset)
{
    if (m_mode != 2)
        CameraCall::GotoPreset(channel, preset);
    // The preset is remembered even in mode 2, where no camera is moved, so that GetViewRes() can
    // report it. OnStop() sets it back to 0.
    m_info.nPreset = preset;
}

// Describes what the pane holds as a view resource. A running sequence gives type 1 with only its
// id. Otherwise it is type 0, with channel and stream taken from the same source: if m_info has no
// channel and m_channel is 15, the result is 15 with m_stream.
void WallPane::GetViewRes(CViewRes& res) const
{
    WallPaneHost* window = m_host;
    const long long patrol = window ? window->RunningPatrolId() : 0;
    if (patrol > 0) {
        res.resType = 1;
        res.patrolId = int(patrol);
        return;
    }
    res.resType = 0;
    res.chnId = m_info.lChnId > 0 ? m_info.lChnId : m_channel;
    res.streamType = m_info.lChnId > 0 ? m_info.nStream : m_stream;
    res.preset = m_info.nPreset;
}

void WallPane::PlayTransByWnd(N_HWND handle)
{
    emit play_trans(m_wndId, m_index, handle);
}

// Changes what is shown and clears the status, but leaves m_info alone. The play record has to be
// set separately, and before this call if the marks are to match it.
void WallPane::SetContent(CHN_ID channel, int stream, const QString& text)
{
    m_channel = channel;
    m_stream = stream;
    m_text = text;
    m_status = 0;
    m_label->setText(text);
    setToolTip(text);
    RefreshStyle();
}

void WallPane::SetAudioOut(int wndId, const CVideoWallAudioOut& out)
{
    // The pane named by the output takes it over, and one that is not named gets a blank record
    // and so loses its sound. For an output on window 2, pane 1, pane 0 of that window is cleared.
    const CAudioOutInfo audio = out.nWndId == wndId && out.nSubWndId == m_index ? out.audio
                                                                                : CAudioOutInfo();
    const CAudioOutInfo& now = m_info.audio;
    // The same assignment may arrive again for panes it does not change, and those skip the
    // restyling.
    if (now.lAudioChnId == audio.lAudioChnId && now.nVolume == audio.nVolume
        && now.bMute == audio.bMute)
        return;
    m_info.audio = audio;
    if (m_preview)
        m_preview->SetWallAudio(true, audio.lAudioChnId > 0, WallKind(), WallHasAudioOut());
    RefreshStyle();
}

// Reads the name again after channels were renamed, which SetSubWndInfo() would not do for an
// unchanged channel. Passing the current status back keeps an error text in place.
void WallPane::RefreshStatus()
{
    if (m_channel > 0)
        m_text = WallChannelText(m_channel);
    SetStatus(m_status);
}

// The error text is added for display only: a channel named Gate shows as "Gate:" followed by the
// error. m_text stays bare, so a later SetStatus(0) brings back the plain name.
void WallPane::SetStatus(int code)
{
    m_status = code;
    QString text = m_text;
    if (code != 0)
        text = m_text + QStringLiteral(":") + TxtErrCode::GetInstance()->GetErrTextInline(code);
    m_label->setText(text);
    setToolTip(text);
}

void WallPane::SetSelected(bool on)
{
    SetSelected(on, false);
}

void WallPane::SetSelected(bool on, bool related)
{
    m_selected = on;
    m_related = related;
    RefreshStyle();
}

// The common end of the state changes: frame, marks and strip positions follow from m_selected,
// m_related, m_sequence and m_info, so those must be up to date before the call. It can also close
// the preview, through RefreshStatusIcons().
void WallPane::RefreshStyle()
{
    wallPaneSetStyle(
        m_grid, WallGrid::StyleFor(m_selected, m_related, m_sequence || m_info.nPlayType != 0));
    m_grid->update();
    RefreshStatusIcons();
}

bool WallPane::ReadDrop(const QMimeData* data, QList<CHN_ID>& channels)
{
    // Only channels count for this reader, so a sequence id found in the drag is discarded and an
    // empty channel list gives false.
    long long patrolId = -1;
    return ViewConfigPane::ReadDrop(data, channels, patrolId) && !channels.isEmpty();
}

void WallPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit pane_pressed(m_wndId, m_index);
    } else {
        // Any other press selects the pane as well, so that its menu acts on
        // it; only a left click ticks the window's box in a choice of windows.
        if (m_host)
            m_host->SelectPane(m_index);
    }
    WaitTaskWidget::mousePressEvent(event);
}

void WallPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit pane_double_click();
    event->accept();
}

void WallPane::PlaySignalSource(CHN_ID channel)
{
    if (!m_host) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    // Set before PlayLive(), because StartLive() reads the flag when it picks the play type.
    m_signalSource = true;
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_SIGNAL_SOURCE;
    if (svc()->GetChnInfo(channel, chn) != 0)
        return;
    // The stream given here has no effect, as StartLive() uses stream 0 for a signal source.
    PlayLive(channel, SVC_ANY_STREAM, CHANNEL_TYPE_SIGNAL_SOURCE);
}

void WallPane::dragEnterEvent(QDragEnterEvent* event)
{
    // The payload is read only to decide on acceptance and is read again in dropEvent(). Qt
    // delivers no drop to a widget that ignored the drag on entry.
    QList<CHN_ID> channels;
    long long patrolId = -1;
    if (wallPaneDroppedSignalSource(event->mimeData()) > 0
        || ViewConfigPane::ReadDrop(event->mimeData(), channels, patrolId))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Sorts a drop into a signal source, a sequence, one channel or several channels, in that order.
// The player's drops arrive here too, through the event filter and the video_play_dropevent
// connection.
void WallPane::dropEvent(QDropEvent* event)
{
    // Whatever the pane held before, the new drop decides afresh; PlaySignalSource() sets the flag
    // again if it is a signal source.
    m_signalSource = false;
    if (const CHN_ID source = wallPaneDroppedSignalSource(event->mimeData())) {
        event->acceptProposedAction();
        emit pane_pressed(m_wndId, m_index);
        PlaySignalSource(source);
        return;
    }
    QList<CHN_ID> channels;
    long long patrolId = -1;
    if (!ViewConfigPane::ReadDrop(event->mimeData(), channels, patrolId))
        return;
    event->acceptProposedAction();
    // The pane is selected before anything plays, so listeners already work on the window that
    // receives the drop.
    emit pane_pressed(m_wndId, m_index);
    // patrolId starts at -1, so a value of 0 or more shows that the drag carried a sequence.
    if (patrolId >= 0) {
        // A sequence resource plays on the pane's window.
        emit play_patrol(m_wndId, m_index, patrolId);
        return;
    }
    // A single channel plays in this pane directly. Two or more go out as one batch request,
    // limited to the selected window by the last argument.
    if (channels.size() == 1)
        PlayLive(channels.first(), SVC_ANY_STREAM, 0);
    else
        BatchPlay(channels, SVC_ANY_STREAM, true);
}

#include "moc_wall_pane.cpp"
