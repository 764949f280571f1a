#include "wall/wall_scene.h"

#include "common/client_log.h"
#include "common/service.h"
#include "common/service_event.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "video/video_play.h"
#include "views/view_config_pane.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/custom_wall.h"
#include "wall/wall_audio.h"
#include "wall/wall_cells.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_grid.h"
#include "wall/wall_led_info.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_query_record.h"
#include "wall/wall_screen_info.h"
#include "wall/wall_screen_status.h"
#include "wall/wall_wnd_info.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_menu.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_beans_view.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_sys_config.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

int wallPaneCount(int layout)
{
    return WallPaneCells(layout).cells.size();
}

// The stream a pane plays for the automatic choice, as the window's split
// suits it.
int wallStreamForLayout(int layout)
{
    int stream = 0;
    SvcWallPaneOps::SwitchStreamId(layout, stream);
    return stream;
}

// The 16-pixel status icon of a pane strip.
QString wallStatusIconStyle(const char* picture)
{
    return QStringLiteral("QLabel{max-height:16px; min-height:16px; min-width:16px; "
                          "max-width:16px; background-image: url(%1); color: #FFFFFF; "
                          "border:0px;}")
        .arg(QLatin1String(picture));
}

bool wallChannelOnline(int state)
{
    return state == 0 || state == 5095 || state == 5116;
}

// "Selected window always on top".
bool wallSceneRaiseSelected()
{
    CWallParam param;
    if (svc()->GetSysConfig(SysConfigId::WALL, &param) != 0)
        return true;
    return param.selectedWindowOnTop != 0;
}

// Offline windows (an alarm task edited on the canvas) are numbered -1, -2,
// ... from one counter for the whole run, so two never share an id.
int wallSceneOfflineCounter = 0;

int wallSceneNextOfflineId()
{
    return --wallSceneOfflineCounter;
}

void wallScenePopError(int rc)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
}

} // namespace

QString WallChannelText(CHN_ID channel)
{
    CChannelBean bean;
    if (channel > 0 && CServiceManager::GetInstance()->GetChnInfo(channel, bean) == 0)
        return QString::fromStdString(bean.name);
    return channel > 0 ? QString::number(channel) : QString();
}

WallPane::WallPane(int wndId, int index, QWidget* parent)
    : WaitTaskWidget(parent, false, true)
    , m_wndId(wndId)
    , m_index(index)
{
    setObjectName(QStringLiteral("WallPane"));
    setMinimumSize(8, 8);
    setAcceptDrops(true);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_grid = new WallGrid(this);
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_grid->setMouseTracking(true);
    box->addWidget(m_grid);
    auto* inner = new QVBoxLayout(m_grid);
    inner->setContentsMargins(2, 2, 2, 2);
    m_label = new QLabel(m_grid);
    m_label->setObjectName(QStringLiteral("labelName"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent; border: 0px;"));
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The decoder's picture is drawn into the video area, the name over it.
    m_video = new QWidget(m_grid);
    m_video->setObjectName(QStringLiteral("oVideoPlayArea"));
    m_video->setMouseTracking(true);
    m_video->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* videoBox = new QVBoxLayout(m_video);
    videoBox->setContentsMargins(0, 0, 0, 0);
    m_label->setParent(m_video);
    videoBox->addWidget(m_label);
    inner->addWidget(m_video);

    m_stateStrip = new WallPaneStatus(this);
    m_closeStrip = new WallPaneStatus(this);
    m_closeStrip->hide();
    connect(m_closeStrip->btnClose, &QAbstractButton::clicked, this, &WallPane::OnClose);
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
        if (auto* w = qobject_cast<WallScreen*>(parentWidget()))
            w->NotifyAlarmScreenChanged();
    });
    connect(m_actCancelAlarm, &QAction::triggered, this, [this] {
        if (auto* w = qobject_cast<WallScreen*>(parentWidget()))
            w->ClearAlarm();
    });
    connect(m_actRecover, &QAction::triggered, this, [this] {
        if (auto* w = qobject_cast<WallScreen*>(parentWidget()))
            w->RestoreAfterAlarm();
    });
    connect(m_actWndInfo, &QAction::triggered, this, &WallPane::OnWndInfo);
    connect(m_actAudio, &QAction::triggered, this, &WallPane::OnAudio);
    RefreshStyle();
}

void WallPane::FillContextMenu(QMenu& menu)
{
    // The local preview of live video; a signal source is a decoder input
    // that no local player can show.
    const int type = m_info.nPlayType;
    if ((type == 2 || type == 11) && m_info.lChnId > 0) {
        CChannelBean chn;
        chn.type = m_signalSource ? int(CHANNEL_TYPE_SIGNAL_SOURCE) : m_info.nChnType;
        svc()->GetChnInfo(m_info.lChnId, chn);
        if (chn.type != CHANNEL_TYPE_SIGNAL_SOURCE && !m_signalSource) {
            if (!m_preview || m_preview->isHidden())
                menu.addAction(m_actPreview);
            else if (m_preview->GetStatusBean()->canPtz)
                menu.addAction(m_actPtz);
        }
    }
    auto* window = qobject_cast<WallScreen*>(parentWidget());
    if (!window || m_mode == 0 || m_wallId <= 0)
        return;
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
    CVideoWallInfo full;
    if (CServiceManager::GetInstance()->VideoWallGetWall(m_wallId, full) != 0
        || full.nWallType != VIDEO_WALL_KV)
        return;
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
    CustomMenu menu;
    FillContextMenu(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

int WallPane::WallKind() const
{
    WallScreen* window = Window();
    auto* canvas = window ? qobject_cast<WallScene*>(window->parentWidget()) : nullptr;
    return canvas ? canvas->Wall().nWallType : 0;
}

bool WallPane::WallHasAudioOut() const
{
    WallScreen* window = Window();
    return window && window->HasAudioOutputs();
}

void WallPane::CreatePreview()
{
    // Pane 0 of the wall-preview screen: the player offers PTZ there.
    m_preview = new VideoPlay(true, 0, 13, this, WallKind(), TAB_PAGE_COUNT);
    m_preview->setObjectName(QStringLiteral("WallPanePreview"));
    m_preview->hide();
    m_preview->SetScreenMenu(true);
    m_preview->installEventFilter(this);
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
    connect(m_preview, &VideoPlay::video_play_dropevent, this,
            [this](QDropEvent* event) { dropEvent(event); });
    connect(m_preview, &VideoPlay::sigRecStatusChanged, this, &WallPane::UpdatePreviewCtrlArea);
}

void WallPane::OnPreview()
{
    const int type = m_info.nPlayType;
    if ((type != 2 && type != 11) || m_info.lChnId <= 0)
        return;
    if (!m_preview)
        CreatePreview();
    m_video->hide();
    if (m_grid->layout()->indexOf(m_preview) < 0)
        m_grid->layout()->addWidget(m_preview);
    m_preview->SetWallAudio(true, m_info.audio.lAudioChnId > 0, WallKind(), WallHasAudioOut());
    m_preview->show();
    m_preview->PlayLive(m_info.lChnId, 0, false, true, PLAY_TYPE_LIVE);
    PlaceStatus();
    emit start_preview();
}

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

bool WallPane::IsPtzAvailable() const
{
    return m_info.nPlayType == 2 && m_preview && !m_preview->isHidden()
           && m_preview->GetStatusBean()->canPtz;
}

N_HWND WallPane::GetPreviewHwnd() const
{
    return m_preview && !m_preview->isHidden() ? m_preview->GetHwnd() : nullptr;
}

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

void WallPane::RequestPlayTime()
{
    if (m_preview)
        m_preview->GetPlaybackMgr()->RequestPlayTime();
}

void WallPane::UpdatePreviewCtrlArea()
{
    if (!m_preview)
        return;
    const float h = float(m_stateStrip->height());
    float w = float(m_stateStrip->width() + m_closeStrip->width());
    QWidget* bar = m_preview->GetPlayCtrl();
    if (bar && bar->isVisible() && bar->width() > w)
        w = float(bar->width());
    svc()->AvSetCtrlPanel(m_preview->GetHwnd(), 0.0f, h, w, h, 0.0f);
}

bool WallPane::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_preview || watched != m_preview)
        return WaitTaskWidget::eventFilter(watched, event);
    WallScreen* window = Window();
    // On a locked window the preview keeps its own mouse and menu; the pane
    // still takes drops, hovering and double clicks.
    const bool locked = window && window->IsLocked();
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
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return true;
    case QEvent::ContextMenu: contextMenuEvent(static_cast<QContextMenuEvent*>(event)); return true;
    default: return false;
    }
}

void WallPane::OnAudio()
{
    if (m_mode == 2)
        return;
    CAudioOutInfo audio = m_info.audio;
    if (audio.lAudioChnId > 0) {
        if (const int rc = svc()->VideoWallDeleteSubWndAudioOut(m_wallId, m_wndId, m_index,
                                                                audio)) {
            wallScenePopError(rc);
            return;
        }
        m_info.audio = CAudioOutInfo();
    } else {
        WallScreen* window = Window();
        if (!window)
            return;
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
            wallScenePopError(rc);
            return;
        }
        m_info.audio = fresh;
        // The output went from any other pane that had it: the canvas reads
        // the wall's assignments again.
        emit refresh_audioInfo();
    }
    if (m_preview)
        m_preview->SetWallAudio(true, m_info.audio.lAudioChnId > 0, WallKind(), WallHasAudioOut());
    RefreshStyle();
}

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
    auto* window = qobject_cast<WallScreen*>(parentWidget());
    if (!window) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("m_pParentScreen is null"));
        return;
    }
    CVideoWallWndDeCodeInfo info;
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetWndDecodeInfo(m_wallId, m_wndId,
                                                                                 m_index, info)) {
        wallScenePopError(rc);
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
    delete m_recordDlg;
    if (m_viewAttached)
        svc()->VideoWallSetPaneView(m_wallId, m_wndId, m_index, nullptr);
}

void WallPane::OnSearchRecord()
{
    if (m_channel <= 0) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("Invalid chn [%1]").arg(m_channel));
        return;
    }
    CChannelBean chn;
    svc()->GetChnInfo(m_channel, chn);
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
    if (!m_recordDlg)
        m_recordDlg = new WallQueryRecord;
    m_recordDlg->SetChannel(channel);
    if (m_recordDlg->exec() == QDialog::Accepted)
        PlayRecord(m_recordDlg);
}

int WallPane::PlayRecord(WallQueryRecord* dialog)
{
    if (!dialog) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("Dlg is null"));
        return -1;
    }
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
    WallRememberPlayback(played);
    SetContent(channel, 0, WallChannelText(channel));
    SetStatus(0);
    emit pane_pressed(m_wndId, m_index);
    return 0;
}

void WallPane::AttachView(long long wallId, int canvasMode)
{
    m_wallId = wallId;
    m_mode = canvasMode;
    if (m_mode == 2 || m_wallId <= 0 || m_viewAttached)
        return;
    const N_HWND handle = reinterpret_cast<N_HWND>(m_video->winId());
    m_viewAttached = svc()->VideoWallSetPaneView(m_wallId, m_wndId, m_index, handle) == 0;
}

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
    m_info = info;
    m_sequence = sequence;
    m_channel = info.lChnId;
    m_stream = info.nStream;
    SetStatus(0);
    RefreshStyle();
}

WallScreen* WallPane::Window() const
{
    return qobject_cast<WallScreen*>(parentWidget());
}

int WallPane::PlayPatrol(COMMON_ID patrolId)
{
    WallScreen* window = Window();
    if (!window) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pScreen is null"));
        return 0;
    }
    return window->StartPatrol(patrolId);
}

int WallPane::OnStop()
{
    WallScreen* window = Window();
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
    m_info.nPlayType = 0;
    m_info.nTaskNo = 0;
    m_info.nPreset = 0;
    RefreshStyle();
    return 0;
}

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
    const CAudioOutInfo audio = m_info.audio;
    m_info = CVideoWallSceneSubWndInfo();
    m_info.nSubWndId = m_index;
    m_info.audio = audio;
    m_rights = 0;
    m_signalSource = false;
    SetContent(0, 0, QString());
    emit pane_cleared(m_wndId, m_index);
}

namespace {

// Setting a style sheet polishes the widget and its children again even when
// the text is the same; a wall of 64 panes refreshed by every scene event
// would spend its GUI thread on that.
void wallSceneSetStyle(QWidget* widget, const QString& style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

} // namespace

void WallPane::RefreshStatusIcons()
{
    QLabel* status = m_stateStrip->labelStatus;
    const int type = m_info.nPlayType;
    const char* picture = nullptr;
    if (m_sequence)
        picture = ":/piccommon/status/wall-seq-status.png";
    else if (type == 2 || type == 11 || type == 12)
        picture = ":/piccommon/status/wall-live-status.png";
    else if (type == 4)
        picture = ":/piccommon/status/wall-rec-status.png";
    if (!picture)
        ClosePreview();
    if (picture) {
        wallSceneSetStyle(status, wallStatusIconStyle(picture));
        wallSceneSetStyle(m_stateStrip,
                          type == 4 && !m_sequence
                              ? QStringLiteral("QFrame{background: transparent;border: 0px;}")
                              : QStringLiteral("QFrame{background: transparent;}"));
    }
    m_stateStrip->btnAlarm->hide();
    m_stateStrip->ShowItems(false, picture != nullptr, type == 11,
                            m_info.audio.lAudioChnId > 0 && !m_sequence);
    PlaceStatus();
}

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
    m_closeStrip->ShowItems(close, false, false, false);
    m_closeStrip->setVisible(close);
    m_closeStrip->move(width() - m_closeStrip->width(), m_topInset + 1);
    const int x = close ? m_closeStrip->x() : width();
    m_stateStrip->move(x - m_stateStrip->width() - 1, m_topInset + 2);
    m_stateStrip->raise();
    m_closeStrip->raise();
    if (m_preview && !m_preview->isHidden())
        UpdatePreviewCtrlArea();
}

void WallPane::enterEvent(QEvent* event)
{
    WaitTaskWidget::enterEvent(event);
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
    PlaceStatus();
}

void WallPane::BatchPlay(QList<CHN_ID>& channels, int stream, bool selectedOnly)
{
    emit batch_play(m_wndId, m_index, channels, stream, selectedOnly);
}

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
    WallScreen* window = Window();
    if (!window) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pScreen is null"));
        return -1;
    }
    // A channel put in a pane by hand ends the window's sequence binding.
    if (auto* canvas = qobject_cast<WallScene*>(window->parentWidget()))
        canvas->DetachWindowsFromPatrols({window});
    return StartLive(channel, stream, channelType);
}

int WallPane::StartLive(CHN_ID channel, int stream, int channelType)
{
    WallScreen* window = Window();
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
        CVideoParam video;
        if (svcMgr->GetSysConfig(0, &video) == 0 && video.streamType != SVC_ANY_STREAM)
            stream = video.streamType;
        else
            stream = wallStreamForLayout(window ? window->Window().nLayout : 0);
    }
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
    if (chn.type == 11 || source || m_signalSource)
        param.nPlayType = 12;
    if (!source && !svcMgr->GetRealSupportStream(chn, stream)) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("Unsupported encoding format"));
        m_info.lChnId = channel;
        m_info.nStream = stream;
    }
    param.nStream = stream;
    StartTask(new WallDropPlayThread(param, m_mode));
    return 0;
}

int WallDropPlayThread::RunTask()
{
    m_result.lChnId = m_request.lChnId;
    m_result.nStream = m_request.nStream;
    m_result.nSubWndId = m_request.nSubWndId;
    if (m_mode != 2) {
        const int rc = svc()->VideoWallRealPlay(m_request);
        if (rc != 0) {
            m_result.nPlayType = 0;
            return rc;
        }
        m_result.nTaskNo = m_request.nTaskNo;
    }
    m_result.nPlayType = m_request.nPlayType;
    m_result.nChnType = m_request.nChnType;
    return 0;
}

void WallPane::OnTaskFinished(int result, TaskThread* thread)
{
    auto* task = qobject_cast<WallDropPlayThread*>(thread);
    if (!task)
        return;
    CVideoWallSceneSubWndInfo record = task->Result();
    // The decoder's audio output of the pane is not part of the play.
    record.audio = m_info.audio;
    if (WallScreen* window = Window())
        window->UpdatePane(record, result);
    else
        SetSubWndInfo(record, false);
    SetStatus(result);
    emit pane_pressed(m_wndId, m_index);
}

void WallPane::ReplayLive()
{
    PlayLive(m_info.lChnId > 0 ? m_info.lChnId : m_channel, m_info.nStream, m_info.nChnType);
}

int WallPane::ReplayBound()
{
    if (m_info.lChnId <= 0 && m_channel <= 0)
        return 0;
    ReplayLive();
    return 0;
}

int WallPane::PlayAlarmLive(CHN_ID channel)
{
    OnStop();
    WallScreen* window = Window();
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
    record.nPlayType = rc == 0 ? 11 : 0;
    record.nTaskNo = rc == 0 ? param.nTaskNo : -1;
    window->UpdatePane(record, rc);
    if (rc == 0) {
        // Only what the decoder took makes the store alarming: a refused
        // alarm leaves nothing to give back.
        CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
        ini->Load(CAlarmKVWallIni::ALL);
        if (ini->wnd.lWallId == m_wallId && ini->wnd.lWndId == m_wndId) {
            ini->bIsAlarming = true;
            ini->nTaskNo = param.nTaskNo;
            ini->Save(CAlarmKVWallIni::ALARM);
        }
    }
    PlaceStatus();
    return 0;
}

void WallPane::OnPause()
{
    WallScreen* window = Window();
    if (window && window->RunningPatrolId() > 0)
        window->PauseSequence(true);
    else if (m_preview)
        m_preview->GetPlaybackMgr()->PausePlay(true);
    else
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pVideoPlay is null"));
}

void WallPane::OnResume()
{
    WallScreen* window = Window();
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
        CServiceManager::GetInstance()->PtzGotoPreset(channel, preset);
    m_info.nPreset = preset;
}

void WallPane::GetViewRes(CViewRes& res) const
{
    WallScreen* window = Window();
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
    const CAudioOutInfo audio = out.nWndId == wndId && out.nSubWndId == m_index ? out.audio
                                                                                : CAudioOutInfo();
    const CAudioOutInfo& now = m_info.audio;
    if (now.lAudioChnId == audio.lAudioChnId && now.nVolume == audio.nVolume
        && now.bMute == audio.bMute)
        return;
    m_info.audio = audio;
    if (m_preview)
        m_preview->SetWallAudio(true, audio.lAudioChnId > 0, WallKind(), WallHasAudioOut());
    RefreshStyle();
}

void WallPane::RefreshStatus()
{
    if (m_channel > 0)
        m_text = WallChannelText(m_channel);
    SetStatus(m_status);
}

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

void WallPane::RefreshStyle()
{
    wallSceneSetStyle(
        m_grid, WallGrid::StyleFor(m_selected, m_related, m_sequence || m_info.nPlayType != 0));
    m_grid->update();
    RefreshStatusIcons();
}

bool WallPane::ReadDrop(const QMimeData* data, QList<CHN_ID>& channels)
{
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
        WallScreen* window = Window();
        if (auto* canvas = window ? qobject_cast<WallScene*>(window->parentWidget()) : nullptr)
            canvas->SelectPane(m_wndId, m_index);
    }
    WaitTaskWidget::mousePressEvent(event);
}

void WallPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit pane_double_click();
    event->accept();
}

namespace {

// A signal source dragged from the signal-source panel; 0 for anything else.
CHN_ID wallSceneDroppedSignalSource(const QMimeData* data)
{
    if (!data || data->property("type").toInt() != TreeViewEx::DRAG_TYPE_NODE
        || data->property("lNodeType").toInt() != TREE_NODE_WALL_LOCAL_OUTPUT)
        return 0;
    const qint64 id = TreeIdToInt64(data->property("id"));
    return id > 0 ? id : 0;
}

} // namespace

void WallPane::PlaySignalSource(CHN_ID channel)
{
    if (!Window()) {
        UiLog(4, "wall_pane", __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    m_signalSource = true;
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_SIGNAL_SOURCE;
    if (svc()->GetChnInfo(channel, chn) != 0)
        return;
    PlayLive(channel, SVC_ANY_STREAM, CHANNEL_TYPE_SIGNAL_SOURCE);
}

void WallPane::dragEnterEvent(QDragEnterEvent* event)
{
    QList<CHN_ID> channels;
    long long patrolId = -1;
    if (wallSceneDroppedSignalSource(event->mimeData()) > 0
        || ViewConfigPane::ReadDrop(event->mimeData(), channels, patrolId))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WallPane::dropEvent(QDropEvent* event)
{
    m_signalSource = false;
    if (const CHN_ID source = wallSceneDroppedSignalSource(event->mimeData())) {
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
    emit pane_pressed(m_wndId, m_index);
    if (patrolId >= 0) {
        // A sequence resource plays on the pane's window.
        emit play_patrol(m_wndId, m_index, patrolId);
        return;
    }
    if (channels.size() == 1)
        PlayLive(channels.first(), SVC_ANY_STREAM, 0);
    else
        BatchPlay(channels, SVC_ANY_STREAM, true);
}

namespace {

// A window outside a canvas has no wall extent and so is never placed.
int wallSceneNoExtent = 0;

int* wallSceneExtentOf(QWidget* parent, bool x)
{
    if (auto* canvas = qobject_cast<WallScene*>(parent))
        return x ? canvas->ExtentX() : canvas->ExtentY();
    return &wallSceneNoExtent;
}

} // namespace

WallScreen::WallScreen(const CVideoWallSceneWndBean& window, QWidget* parent, long long wallId,
                       int canvasMode)
    : WallPaneBase(wallSceneExtentOf(parent, true), wallSceneExtentOf(parent, false), parent)
    , m_wallId(wallId)
    , m_mode(canvasMode)
    , m_window(window)
{
    setObjectName(QStringLiteral("WallScreen"));
    setAttribute(Qt::WA_StyledBackground);
    // The base follows the pointer to offer resizing at the edges.
    setMouseTracking(true);
    connect(this, &WallPaneBase::pane_moved, this, &WallScreen::OnScreenMoved);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    m_number = new QLabel(this);
    m_number->setObjectName(QStringLiteral("labelWndNo"));
    m_number->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* canvas = qobject_cast<WallScene*>(parent);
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
    if (m_mode == 1)
        LoadAlarmState();
    RefreshLayout();
    BuildTitle();
}

void WallScreen::RefreshLayout()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    qDeleteAll(m_panes);
    m_panes.clear();
    const WallCellGrid cells = WallPaneCells(m_window.nLayout);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 0);
    for (int r = 0; r < cells.rows; ++r)
        grid->setRowStretch(r, 1);
    for (int c = 0; c < cells.cols; ++c)
        grid->setColumnStretch(c, 1);
    for (int i = 0; i < cells.cells.size(); ++i) {
        const WallCell& cell = cells.cells.at(i);
        auto* pane = new WallPane(m_window.nWndId, i, this);
        pane->AttachView(m_wallId, m_mode);
        auto it = m_window.mapSubWnd.find(i);
        if (it != m_window.mapSubWnd.end())
            pane->SetSubWndInfo(it->second, m_window.lPatrolId > 0);
        else if (m_window.lPatrolId > 0)
            pane->SetSubWndInfo(CVideoWallSceneSubWndInfo(), true);
        pane->Grid()->nLayout = m_window.nLayout;
        pane->Grid()->bDrawLines = m_window.lPatrolId > 0;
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
        connect(pane, &WallPane::pane_cleared, this,
                [this](int, int index) { m_window.mapSubWnd.erase(index); });
        grid->addWidget(pane, cell.row, cell.col, cell.rowSpan, cell.colSpan);
        m_panes.append(pane);
    }
    m_number->setText(QString::number(m_window.nWndNo));
    m_number->raise();
    m_number->adjustSize();
    PlaceTitle();
}

void WallScreen::LoadAlarmState()
{
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    m_alarmMark = m_wallId > 0 && ini->wnd.lWallId == m_wallId && ini->wnd.lWndId == WndId();
    m_alarmVideo = false;
    auto it = m_window.mapSubWnd.find(0);
    if (m_alarmMark && it != m_window.mapSubWnd.end()) {
        m_alarmVideo = ini->bIsAlarming;
        if (m_alarmVideo)
            it->second.nPlayType = 11;
    }
    setProperty("alarmWindow", m_alarmMark);
}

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
        ini->Load(CAlarmKVWallIni::ALL);
        ini->wnd.lWallId = m_wallId;
        ini->wnd.lWndId = WndId();
        ini->Save(CAlarmKVWallIni::ALARM);
        ini->Save(CAlarmKVWallIni::WALL_INFO);
    } else {
        RestoreAfterAlarm();
    }
    SetAlarmMark(on);
}

void WallScreen::ReloadWindow()
{
    CVideoWallSceneWndBean fresh;
    if (m_mode != 2
        && CServiceManager::GetInstance()->VideoWallGetSceneWnd(m_wallId, WndId(), fresh) == 0)
        m_window = fresh;
    RefreshLayout();
}

void WallScreen::ShowAlarmVideo(CHN_ID channel)
{
    if (m_mode != 1 || m_wallId <= 0)
        return;
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    // The alarm shows in the window's own place, not over the screens or
    // over the window's other panes.
    if (m_window.nMaxState != 0) {
        const int rc = m_window.nMaxState == 1
                           ? svcMgr->VideoWallMaxSubWnd(m_wallId, WndId(), m_window.nMaxSubWnd, 0)
                           : svcMgr->VideoWallMaxWnd(m_wallId, WndId(), 0);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return;
        }
        ToggleMaxState(0);
        SetArea(m_window.rcPos, false);
        RefreshInfo();
    }
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    const bool mine = ini->wnd.lWallId == m_wallId && ini->wnd.lWndId == WndId();
    if (mine && !ini->bIsAlarming && !m_alarmVideo) {
        // What the window shows now comes back after the alarm.
        ini->wnd.nPaneLayout = m_window.nLayout;
        ini->nGroupId = -1;
        if (auto* canvas = qobject_cast<WallScene*>(parentWidget())) {
            CPatrolSceneWndsBindInfo bind;
            if (canvas->GetPatrolBind(canvas->GetBindingOfWindow(WndId()), bind) == 0)
                ini->nGroupId = int(bind.lPatrolId);
        }
        ini->mapPanes = m_window.mapSubWnd;
        ini->Save(CAlarmKVWallIni::ALL);
    }
    if (auto* canvas = qobject_cast<WallScene*>(parentWidget()))
        if (canvas->GetBindingOfWindow(WndId()) != -1)
            canvas->DetachWindowsFromPatrols({this});
    if (m_window.nLayout != 0) {
        const int rc = svcMgr->VideoWallSetLayout(m_wallId, WndId(), 0);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return;
        }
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
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    if (ini->wnd.lWallId != m_wallId || ini->wnd.lWndId != WndId() || !ini->bIsAlarming)
        return;
    ini->bIsAlarming = false;
    ini->Save(CAlarmKVWallIni::ALARM);
}

long long WallScreen::RunningPatrolId() const
{
    if (m_window.lPatrolId <= 0)
        return 0;
    if (auto* canvas = qobject_cast<WallScene*>(parentWidget())) {
        CPatrolSceneWndsBindInfo bind;
        if (canvas->GetPatrolBind(canvas->GetBindingOfWindow(WndId()), bind) == 0)
            return bind.lPatrolId;
    }
    return m_window.lPatrolId;
}

int WallScreen::OnStopPatrol()
{
    auto* canvas = qobject_cast<WallScene*>(parentWidget());
    if (m_mode != 2 && canvas && canvas->Wall().nWallType == VIDEO_WALL_CARD) {
        const int rc = svc()->VideoWallStopSeqDisplay(m_wallId, WndId(), RESOURCE_TYPE_WINDOW);
        if (rc != 0) {
            wallScenePopError(rc);
            return rc;
        }
    } else if (canvas) {
        QList<WallScreen*> bound;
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
    CVideoWallSceneWndBean fresh = m_window;
    if (m_mode == 2 || svc()->VideoWallGetSceneWnd(m_wallId, WndId(), fresh) != 0)
        fresh.mapSubWnd.clear();
    fresh.lPatrolId = 0;
    if (fresh.nLayout == m_window.nLayout) {
        // The panes stay: the stop may come from one of them.
        UpdatePanes(fresh);
        for (WallPane* pane : qAsConst(m_panes)) {
            pane->Grid()->bDrawLines = false;
            pane->Grid()->update();
        }
    } else {
        m_window = fresh;
        QTimer::singleShot(0, this, &WallScreen::RefreshLayout);
    }
    if (canvas && !m_panes.isEmpty())
        canvas->SelectPane(WndId(), 0);
    return 0;
}

void WallScreen::PauseSequence(bool pause)
{
    auto* canvas = qobject_cast<WallScene*>(parentWidget());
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
        wallScenePopError(rc);
        return;
    }
    m_window.bSeqPaused = pause ? 1 : 0;
}

void WallScreen::RestoreAfterAlarm()
{
    if (m_mode != 1)
        return;
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    if (ini->wnd.lWallId != m_wallId || ini->wnd.lWndId != WndId() || !ini->bIsAlarming)
        return;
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
    auto* canvas = qobject_cast<WallScene*>(parentWidget());
    if (ini->nGroupId > 0 && canvas) {
        StartPatrol(ini->nGroupId);
    } else {
        for (const auto& kv : ini->mapPanes) {
            const CVideoWallSceneSubWndInfo& p = kv.second;
            if (p.lChnId <= 0 || !Pane(kv.first))
                continue;
            CVideoWallLiveParam param;
            param.lWallId = m_wallId;
            param.nWndId = WndId();
            param.nSubWndId = kv.first;
            param.lChnId = p.lChnId;
            param.nStream = p.nStream;
            param.nChnType = p.nChnType;
            if (p.nPlayType == 12)
                param.nPlayType = 12;
            const int played = svcMgr->VideoWallRealPlay(param);
            if (played != 0)
                Pane(kv.first)->SetStatus(played);
        }
    }
    m_alarmVideo = false;
    ini->bIsAlarming = false;
    ini->Save(CAlarmKVWallIni::ALARM);
    ReloadWindow();
}

void WallScreen::ClearAlarm()
{
    if (m_alarmVideo)
        RestoreAfterAlarm();
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::ALL);
    if (ini->wnd.lWallId == m_wallId && ini->wnd.lWndId == WndId())
        ini->Reset();
    SetAlarmMark(false);
}

bool WallScreen::HasWallAudioChn() const
{
    return GetWallAudioChn() > 0;
}

qint64 WallScreen::GetWallAudioChn() const
{
    auto* canvas = qobject_cast<WallScene*>(parentWidget());
    return canvas ? canvas->CurAudioChannel() : -1;
}

bool WallScreen::HasAudioOutputs() const
{
    auto* canvas = qobject_cast<WallScene*>(parentWidget());
    return canvas && canvas->HasAudioOutputs();
}

bool WallScreen::ChooseAudioChn(qint64& chosen)
{
    auto* canvas = qobject_cast<WallScene*>(parentWidget());
    return canvas && canvas->ChooseAudioChannel(chosen);
}

CVideoWallSceneWndInfo WallScreen::CollectPaneInfos() const
{
    return m_window;
}

void WallScreen::SetArea(const QRect& pos, bool store)
{
    if (store)
        m_window.rcPos = pos;
    SetPos(pos);
}

QString WallScreen::CoordText() const
{
    QRect px(QPoint(0, 0), QPoint(-1, -1));
    emit const_cast<WallScreen*>(this)->convert_pos_2_pixel(m_window.rcPos, px);
    return QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
        .arg(px.left())
        .arg(px.top())
        .arg(px.right())
        .arg(px.bottom());
}

int WallScreen::StartPatrol(COMMON_ID patrolId)
{
    auto* canvas = qobject_cast<WallScene*>(parentWidget());
    if (!canvas || canvas->nWorkMode == 2 || !canvas->HasWall())
        return 0;
    auto shown = [](int rc) {
        if (rc != 0)
            wallScenePopError(rc);
        return rc;
    };
    const long long wallId = canvas->Wall().lWallId;
    if (canvas->Wall().nWallType == VIDEO_WALL_CARD)
        return shown(
            svc()->VideoWallStartSeqDisplay(wallId, WndId(), patrolId, RESOURCE_TYPE_WINDOW));
    QList<WallScreen*> group;
    canvas->GetBoundWindows(this, group);
    CPatrolSceneWndsBindInfo bind;
    bind.lPatrolId = patrolId;
    if (group.isEmpty())
        group << this;
    canvas->FillBindingWindows(bind, group);
    canvas->DeletePatrolBind(canvas->GetBindingOfWindow(WndId()));
    if (const int rc = shown(svc()->VideoWallStartPatrolToScene(wallId, bind)))
        return rc;
    canvas->AddPatrolBind(bind);
    if (const int rc = shown(svc()->VideoWallPatrolPlayControl(wallId, bind.lBindId, 1)))
        return rc;
    canvas->MarkBoundWindows(bind.lBindId, group);
    canvas->SelectPane(WndId(), 0);
    return 0;
}

bool WallScreen::SetLayout(int layout)
{
    const int count = wallPaneCount(layout);
    if (count <= 0)
        return false;
    if (m_mode == 1) {
        const int rc = svc()->VideoWallSetLayout(m_wallId, WndId(), layout);
        if (rc != 0) {
            wallScenePopError(rc);
            return false;
        }
    }
    m_window.nLayout = layout;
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

bool WallScreen::ToggleLock()
{
    const bool locked = m_window.bLocked == 0;
    if (m_mode != 2) {
        const int rc = svc()->VideoWallSetLocked(m_wallId, WndId(), locked ? 1 : 0);
        if (rc != 0) {
            wallScenePopError(rc);
            return false;
        }
    }
    m_window.bLocked = locked ? 1 : 0;
    RefreshInfo();
    return true;
}

void WallScreen::RefreshInfo()
{
    bool movable = true;
    if (auto* canvas = qobject_cast<WallScene*>(parentWidget()))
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

WallScene::WallScene(QWidget* parent)
    : WallScene(true, parent)
{}

WallScene::WallScene(bool followCurrentScene, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_follow(followCurrentScene)
{
    setObjectName(QStringLiteral("WallScene"));
    setMinimumSize(200, 120);
    setAcceptDrops(true);
    // The wall's background follows the skin.
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, StyleSheet::GetInstance()->GetColor(426));
    setPalette(pal);
    setAutoFillBackground(true);
    m_preview = new WallCustomScreen(this);
    m_preview->hide();
    m_events.Attach({EVENT_GROUP_VIDEO_WALL});
    m_patrolEvents.Attach({EVENT_GROUP_PATROL});
}

void WallScene::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::WALL_ALARM_OVER)
        RestoreAlarmWindows();
}

void WallScene::RestoreAlarmWindows()
{
    if (nWorkMode != 1)
        return;
    for (WallScreen* w : QList<WallScreen*>(m_windows))
        if (w->ShowsAlarmVideo())
            w->RestoreAfterAlarm();
}

void WallScene::ClearAlarmWindows(int except)
{
    for (WallScreen* w : QList<WallScreen*>(m_windows))
        if (w->WndId() != except && w->IsAlarmWindow())
            w->SetAlarming(false);
}

void WallScene::MarkAlarmWindow(int wndId)
{
    emit alarm_window_changing();
    ClearAlarmWindows(wndId);
    if (WallScreen* w = WindowById(wndId))
        w->SetAlarming(true);
}

void WallScene::ShowAlarmChannel(CHN_ID channel)
{
    if (nWorkMode != 1 || !HasWall())
        return;
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    ini->Load(CAlarmKVWallIni::WALL_INFO);
    if (ini->wnd.lWallId != m_wall.lWallId)
        return;
    if (WallScreen* w = WindowById(int(ini->wnd.lWndId)))
        w->ShowAlarmVideo(channel);
}

void WallScene::SetWall(CVideoWallInfo& wall, CADUCapability& capability)
{
    m_wall = wall;
    m_capability = capability;
    const int cols = qMax(0, m_wall.nCols);
    const int rows = qMax(0, m_wall.nRows);
    if (m_wall.bSmallPitchLed) {
        m_outW = (cols - 1) * m_wall.nLedWidth + m_wall.nSpecLedWidth;
        m_outH = (rows - 1) * m_wall.nLedHeight + m_wall.nSpecLedHeight;
    } else {
        int w = 1;
        int h = 1;
        if (CCommonUtil::GetRealPixel(m_wall.nVideoFmt, w, h) != 0) {
            m_outW = cols * w;
            m_outH = rows * h;
        } else if (m_outW <= 0 || m_outH <= 0) {
            // A wall without a known format is drawn as 1080p screens.
            m_outW = cols * 1920;
            m_outH = rows * 1080;
        }
    }
    if (m_wall.nWallType == VIDEO_WALL_KV) {
        // A KV decoder's window limit is shared among its outputs.
        std::list<CChannelBean> outputs;
        CServiceManager::GetInstance()->DevGetChannelList(m_wall.lDevId, CHANNEL_TYPE_DECODER, 0,
                                                          outputs);
        const long long bound = static_cast<long long>(m_wall.mapBind.size());
        const long long count = static_cast<long long>(outputs.size());
        m_capability.nMaxWnd = count == 0 ? 0 : int(capability.nMaxWnd * bound / count);
    } else if (m_showType != 0)
        SetShowType(0); // LEDs are laid on KV walls only
    m_extentX = int(qBound(0LL, static_cast<long long>(cols) * WALL_SCREEN_UNITS, 1LL << 30));
    m_extentY = int(qBound(0LL, static_cast<long long>(rows) * WALL_SCREEN_UNITS, 1LL << 30));
    PlaceWindows();
    update();
}

bool WallScene::SameWindows(const CVideoWallScene& scene) const
{
    // The canvas keeps its windows in stacking order: they are matched by id.
    int i = 0;
    for (const CVideoWallSceneWndBean& bean : scene.listWnd) {
        if (bean.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
            continue;
        ++i;
        const WallScreen* window = WindowById(bean.nWndId);
        if (!window)
            return false;
        const CVideoWallSceneWndBean& shown = window->Window();
        const long long patrol = scene.nWndPatrolMode == 1 ? scene.lWndPatrolId : bean.lPatrolId;
        if (shown.nWndId != bean.nWndId || shown.nWndNo != bean.nWndNo
            || shown.nLayout != bean.nLayout || shown.nLayer != bean.nLayer
            || shown.rcPos != bean.rcPos || (shown.lPatrolId > 0) != (patrol > 0))
            return false;
    }
    return i == m_windows.size();
}

void WallScene::SetScene(CVideoWallScene& scene)
{
    if (!m_windows.isEmpty() && SameWindows(scene)) {
        // Only what the panes play changed: the panes stay (a rebuild of many
        // panes, each with a native video area, is what costs).
        m_scene = scene;
        for (CVideoWallSceneWndBean bean : m_scene.listWnd) {
            if (bean.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
                continue;
            if (m_scene.nWndPatrolMode == 1)
                bean.lPatrolId = m_scene.lWndPatrolId;
            if (WallScreen* window = WindowById(bean.nWndId))
                window->UpdatePanes(bean);
        }
        SyncLeds();
        RefreshAudioChannels();
        SelectPane(m_selWnd, m_selPane);
        return;
    }
    m_scene = scene;
    m_selWnd = 0;
    m_selPane = -1;
    RebuildWindows();
    SyncLeds();
    RefreshAudioChannels();
    // A new scene starts with nothing selected: the user picks the pane.
    emit select_changed();
}

void WallScene::SyncSceneWindows()
{
    m_scene.listWnd.clear();
    for (WallScreen* w : qAsConst(m_windows))
        m_scene.listWnd.push_back(w->Window());
}

CVideoWallScene& WallScene::GetScene()
{
    SyncSceneWindows();
    return m_scene;
}

void WallScene::RefreshScene()
{
    // An alarm task is edited offline: the wall's live scene must not replace it.
    if (nWorkMode == 2 || !m_follow || !HasWall())
        return;
    CVideoWallScene scene;
    if (CServiceManager::GetInstance()->VideoWallGetCurScene(m_wall.lWallId, m_wall.nWallType,
                                                             scene)
        == 0) {
        const int wnd = m_selWnd;
        const int pane = m_selPane;
        SetScene(scene);
        if (WindowById(wnd))
            SelectPane(wnd, pane);
    }
}

void WallScene::OnServiceEvent(const ServiceEvent& event)
{
    if (!HasWall())
        return;
    ItemPairs pairs;
    for (const CVideoWallChange& c : event.wallChanges)
        pairs.emplace_back(c.v1, c.v2);
    switch (event.code) {
    case SvcEvent::WALL_SCENES: {
        // Only a modified scene is read again, once for this wall.
        bool mine = false;
        for (const CVideoWallChange& c : event.wallChanges)
            mine = mine || c.v1 == m_wall.lWallId;
        if (mine && event.p2 == 2)
            RefreshScene();
        break;
    }
    case SvcEvent::WALL_WINDOWS: RefreshWindows(pairs, int(event.p2)); break;
    case SvcEvent::WALL_LEDS: RefreshWallLeds(pairs, int(event.p2), event.p3 != 0); break;
    case SvcEvent::DECODER_BINDINGS: UpdateScreens(); break;
    default: break;
    }
}

bool WallScene::RefreshWindows(const ItemPairs& windows, int kind)
{
    // An offline or pinned canvas keeps the windows it was given.
    if (nWorkMode == 2 || !m_follow || !HasWall())
        return false;
    bool changed = false;
    for (const auto& pair : windows)
        if (pair.second == 0 || pair.second == m_wall.lWallId)
            changed = RefreshWindow(int(pair.first), kind) || changed;
    if (changed)
        emit select_changed();
    return changed;
}

bool WallScene::RefreshWindow(int wndId, int kind)
{
    WallScreen* w = WindowById(wndId);
    CVideoWallSceneWndBean record;
    // The decoder may give a closed window's id to a window opened since:
    // a late report of the close must not take the new window away.
    if (w && kind == 1 && svc()->VideoWallGetSceneWnd(m_wall.lWallId, wndId, record) == 0)
        kind = 2;
    if (w) {
        if (kind == 1) {
            if (wndId == m_selWnd) {
                m_selWnd = 0;
                m_selPane = -1;
            }
            m_windows.removeOne(w);
            SyncSceneWindows();
            w->hide();
            w->deleteLater();
            return true;
        }
        if (kind != 2)
            return false;
        if (svc()->VideoWallGetSceneWnd(m_wall.lWallId, wndId, record) != 0) {
            UiLog(4, "wall_scene", __LINE__, QStringLiteral("Failed to get wnd %1").arg(wndId));
            return false;
        }
        if (m_scene.nWndPatrolMode == 1)
            record.lPatrolId = m_scene.lWndPatrolId;
        w->SetWndInfo(record);
        RefreshScreenArea(w);
        SyncSceneWindows();
        if (wndId == m_selWnd)
            SelectPane(m_selWnd, m_selPane);
        return true;
    }
    if (kind != 0)
        return false;
    if (svc()->VideoWallGetSceneWnd(m_wall.lWallId, wndId, record) != 0) {
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("Failed to add wnd %1").arg(wndId));
        return false;
    }
    // Windows the decoder keeps for itself are not shown on KV and card walls.
    if (record.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
        return false;
    WallScreen* added = CreateScreenWidget(record);
    if (record.nLayer >= m_nextLayer)
        m_nextLayer = record.nLayer + 1;
    SortByLayer();
    if (m_rightHeld)
        added->SetInputBlocked(true);
    SyncSceneWindows();
    return true;
}

void WallScene::RefreshScreenArea(WallScreen* window)
{
    if (!window)
        return;
    if (window->Window().nMaxState == 2) {
        window->SetArea(FullScreensRect(window->Window().rcPos), false);
    } else if (nWorkMode != 2) {
        CVideoWallSceneWndBean record;
        if (svc()->VideoWallGetSceneWnd(m_wall.lWallId, window->WndId(), record) == 0)
            window->SetArea(record.rcPos, false);
        else
            UiLog(4, "wall_scene", __LINE__,
                  QStringLiteral("Failed to get wnd (%1)").arg(window->WndId()));
    }
    window->RefreshInfo();
}

bool WallScene::RefreshWallLeds(const ItemPairs& leds, int kind, bool deviceWide)
{
    if (nWorkMode == 2 || !m_follow || !HasWall())
        return false;
    bool changed = false;
    for (const auto& pair : leds) {
        if (deviceWide && (kind == 0 || kind == 2)) {
            // An LED of another wall of the same decoder may overlap this
            // wall's LEDs: the whole list is read again.
            CVideoWallInfo other;
            svc()->VideoWallGetWall(pair.second, other);
            if (other.lDevId != m_wall.lDevId)
                continue;
            std::list<CVideoWallLEDBean> list;
            if (svc()->VideoWallGetLEDList(m_wall.lWallId, list) == 0)
                for (const CVideoWallLEDBean& led : list)
                    AddOrUpdateLed(led);
            changed = true;
            continue;
        }
        if (pair.second == 0 || pair.second == m_wall.lWallId)
            changed = RefreshLed(pair.first, kind) || changed;
    }
    return changed;
}

bool WallScene::RefreshLed(COMMON_ID ledId, int kind)
{
    const bool found = FindLed(ledId) != nullptr;
    if ((found && kind == 0) || (!found && kind != 0) || (kind < 0 || kind > 2))
        return false;
    std::list<CVideoWallLEDBean> list;
    const int rc = svc()->VideoWallGetLEDList(m_wall.lWallId, list);
    if (kind == 1) {
        // An LED made since with the deleted one's id stays.
        for (const CVideoWallLEDBean& led : list)
            if (rc == 0 && led.lLedId == ledId) {
                AddOrUpdateLed(led);
                return true;
            }
        return RemoveLed(ledId);
    }
    if (rc != 0) {
        UiLog(4, "wall_scene", __LINE__,
              QStringLiteral("Failed to get wall %1 led").arg(m_wall.lWallId));
        return false;
    }
    for (const CVideoWallLEDBean& led : list)
        if (led.lLedId == ledId) {
            AddOrUpdateLed(led);
            return true;
        }
    return false;
}

void WallScene::UpdateScreens()
{
    update();
}

// ---------------------------------------------------------------------------
// Audio outputs.

bool WallScene::FindAudioUseHere(qint64 channel, CVideoWallAudioOut& use) const
{
    if (channel <= 0)
        return false;
    for (WallScreen* w : m_windows)
        for (WallPane* pane : w->Panes()) {
            const CAudioOutInfo& audio = pane->SubWndInfo().audio;
            if (audio.lAudioChnId != channel)
                continue;
            use.lWallId = m_wall.lWallId;
            use.nWndId = w->WndId();
            use.nSubWndId = pane->Index();
            use.audio = audio;
            return true;
        }
    return false;
}

bool WallScene::FindAudioUseElsewhere(qint64 channel, const AudioOuts& outs,
                                      CVideoWallAudioOut& use) const
{
    if (channel <= 0)
        return false;
    for (const auto& kv : outs) {
        if (kv.first == m_wall.lWallId)
            continue;
        for (const CVideoWallAudioOut& out : kv.second)
            if (out.audio.lAudioChnId == channel) {
                use = out;
                return true;
            }
    }
    return false;
}

void WallScene::MarkAudioTaken(qint64 channel)
{
    for (auto& kv : m_audioChnMap)
        kv.second.taken = channel > 0 && kv.first == channel;
}

void WallScene::RefreshAudioChannels()
{
    m_audioChns.clear();
    // Audio is worked on the live wall only: the selection dialogs and the
    // offline task editor offer no audio and ask the library nothing of it.
    if (!HasWall() || nWorkMode != 1) {
        m_audioConfigured = false;
        return;
    }
    std::list<long long> ids;
    if (const int rc = svc()->VideoWallGetAudioOutChnlList(m_wall.lWallId, ids)) {
        m_audioConfigured = false;
        wallScenePopError(rc);
        return;
    }
    m_audioChns.assign(ids.begin(), ids.end());
    m_audioConfigured = !m_audioChns.empty();
    if (!m_audioConfigured)
        return;
    // Without the other walls' assignments no channel counts as theirs.
    AudioOuts outs;
    svc()->VideoWallGetAudioOutInfoList(outs);
    m_audioChnMap.clear();
    for (qint64 id : m_audioChns) {
        std::string name;
        svc()->GetWallAudioChnName(m_wall.lWallId, id, name);
        CVideoWallAudioOut use;
        bool taken = true;
        if (FindAudioUseHere(id, use))
            m_curAudioChn = use.audio.lAudioChnId;
        else if (FindAudioUseElsewhere(id, outs, use))
            m_curAudioChn = 0;
        else
            taken = false;
        m_audioChnMap.emplace(id, WallAudioChannel{QString::fromStdString(name), taken});
    }
}

void WallScene::OnRefreshAudioInfo()
{
    // An offline scene keeps the audio its task was given, whatever the wall
    // plays now.
    if (nWorkMode == 2 || !HasWall())
        return;
    AudioOuts outs;
    if (svc()->VideoWallGetAudioOutInfoList(outs) != 0)
        return;
    const std::list<CVideoWallAudioOut>& mine = outs[m_wall.lWallId];
    for (WallScreen* w : qAsConst(m_windows)) {
        CVideoWallSceneWndBean& record = w->Window();
        for (WallPane* pane : w->Panes()) {
            // Each pane its own assignment: with two outputs two panes of
            // the wall may carry sound.
            CVideoWallAudioOut own;
            for (const CVideoWallAudioOut& out : mine)
                if (out.nWndId == w->WndId() && out.nSubWndId == pane->Index())
                    own = out;
            pane->SetAudioOut(w->WndId(), own);
            auto it = record.mapSubWnd.find(pane->Index());
            if (it != record.mapSubWnd.end())
                it->second.audio = pane->SubWndInfo().audio;
        }
    }
    SyncSceneWindows();
    emit select_changed();
}

void WallScene::RefreshAudioOut()
{
    OnRefreshAudioInfo();
    AudioOuts outs;
    svc()->VideoWallGetAudioOutInfoList(outs);
    bool found = false;
    // Of two channels in use the later in the list decides.
    for (qint64 id : m_audioChns) {
        CVideoWallAudioOut use;
        if (FindAudioUseHere(id, use))
            m_curAudioChn = use.audio.lAudioChnId;
        else if (FindAudioUseElsewhere(id, outs, use))
            m_curAudioChn = 0;
        else
            continue;
        found = true;
        MarkAudioTaken(use.audio.lAudioChnId);
    }
    if (!found)
        MarkAudioTaken(0);
}

void WallScene::ConfigAudioOut()
{
    qint64 chosen = 0;
    ChooseAudioChannel(chosen);
}

bool WallScene::ChooseAudioChannel(qint64& chosen)
{
    WallAudioInfo dlg(this);
    dlg.SetAudioChannels(m_curAudioChn, m_audioChnMap);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const qint64 choice = dlg.GetSelectedChannel();
    if (choice == m_curAudioChn)
        return false;
    chosen = choice;
    // Offline the choice only marks the channels: the live walls keep their
    // sound.
    if (nWorkMode != 2 && choice > 0) {
        AudioOuts outs;
        if (const int rc = svc()->VideoWallGetAudioOutInfoList(outs)) {
            wallScenePopError(rc);
            return false;
        }
        CVideoWallAudioOut other;
        if (FindAudioUseElsewhere(choice, outs, other)) {
            CVideoWallInfo wall;
            svc()->VideoWallGetWall(other.lWallId, wall);
            const QString question =
                tr("The audio channel has been configured in %1, overwrite the configuration ?")
                    .arg(QString::fromStdString(wall.strName));
            if (MyMessagBox::ShowMessage(1, question) != 1)
                return false;
            // Whatever the other wall answers, this wall takes the channel.
            svc()->VideoWallDeleteSubWndAudioOut(other.lWallId, other.nWndId, other.nSubWndId,
                                                 other.audio);
        }
    }
    m_curAudioChn = choice;
    ApplyAudioChannel(choice > 0 ? 1 : 0);
    MarkAudioTaken(m_curAudioChn);
    return true;
}

void WallScene::ReleaseAudioChannelElsewhere()
{
    if (nWorkMode != 2) {
        AudioOuts outs;
        svc()->VideoWallGetAudioOutInfoList(outs);
        CVideoWallAudioOut other;
        if (FindAudioUseElsewhere(m_curAudioChn, outs, other))
            svc()->VideoWallDeleteSubWndAudioOut(other.lWallId, other.nWndId, other.nSubWndId,
                                                 other.audio);
    }
    MarkAudioTaken(m_curAudioChn);
}

void WallScene::ApplyAudioChannel(int on)
{
    if (nWorkMode == 2)
        return;
    QList<CVideoWallAudioOut> outs;
    for (WallScreen* w : qAsConst(m_windows))
        for (WallPane* pane : w->Panes()) {
            const CAudioOutInfo& audio = pane->SubWndInfo().audio;
            if (audio.lAudioChnId <= 0)
                continue;
            CVideoWallAudioOut out;
            out.lWallId = m_wall.lWallId;
            out.nWndId = w->WndId();
            out.nSubWndId = pane->Index();
            out.audio = audio;
            if (on == 1)
                out.audio.lAudioChnId = m_curAudioChn;
            outs << out;
        }
    if (outs.isEmpty())
        return;
    auto* task = new WallBatchOperateAudioThread(outs, on);
    connect(task, &WallBatchOperateAudioThread::opera_audio_finished, this,
            QOverload<int>::of(&WallScene::OnOperateFinished), Qt::QueuedConnection);
    StartTask(task);
}

int WallBatchOperateAudioThread::RunTask()
{
    for (CVideoWallAudioOut out : qAsConst(m_outs)) {
        m_result = m_on != 0 ? svc()->VideoWallSetSubWndAudioOut(out.lWallId, out.nWndId,
                                                                 out.nSubWndId, out.audio)
                             : svc()->VideoWallDeleteSubWndAudioOut(out.lWallId, out.nWndId,
                                                                    out.nSubWndId, out.audio);
        if (m_result != 0)
            return m_result;
    }
    emit opera_audio_finished(m_on);
    return 0;
}

void WallScene::OnOperateFinished(int on)
{
    RefreshAudioOut();
    if (on == 0)
        MarkAudioTaken(0);
}

void WallScene::RefreshPaneStatus()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->RefreshPaneStatus();
}

WallScreen* WallScene::WindowById(int wndId) const
{
    for (WallScreen* w : m_windows)
        if (w->WndId() == wndId)
            return w;
    return nullptr;
}

WallScreen* WallScene::GetCurScreen() const
{
    return WindowById(m_selWnd);
}

WallPane* WallScene::GetCurPane() const
{
    WallScreen* w = GetCurScreen();
    return w ? w->Pane(m_selPane) : nullptr;
}

void WallScene::SortWindowsByPos()
{
    if (m_wall.nWallType == VIDEO_WALL_DC)
        return;
    SyncSceneWindows();
    QList<WallScreen*> order = m_windows;
    std::stable_sort(order.begin(), order.end(), [](WallScreen* a, WallScreen* b) {
        const QRect ra = a->Window().rcPos;
        const QRect rb = b->Window().rcPos;
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    int no = 1;
    for (WallScreen* w : order) {
        const int wanted = no++;
        // Windows already numbered in place cost no library call.
        if (w->Window().nWndNo == wanted)
            continue;
        if (nWorkMode != 2) {
            CVideoWallSceneWndInfo info = w->Window();
            info.nWndNo = wanted;
            // A refused window keeps its number; the others go on.
            if (svc()->VideoWallEditSceneWnd(m_wall.lWallId, info) != 0)
                continue;
        }
        w->Window().nWndNo = wanted;
        w->RefreshLayout();
    }
    SyncSceneWindows();
    SelectPane(m_selWnd, m_selPane);
}

bool WallScene::CanSetScreenLayout(WallScreen* window, int layout)
{
    const int count = wallPaneCount(layout);
    if (!window || count <= 0)
        return false;
    if (m_capability.nMaxWnd > 0 && nWorkMode != 2) {
        int panes = 0;
        for (WallScreen* o : qAsConst(m_windows))
            panes += o == window ? count : wallPaneCount(o->Window().nLayout);
        if (panes > m_capability.nMaxWnd) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more windows allowed.")));
            return false;
        }
    }
    return true;
}

void WallScene::SetCurWindowLayout(int layout)
{
    WallScreen* w = GetCurScreen();
    if (!CanSetScreenLayout(w, layout) || !w->SetLayout(layout))
        return;
    SelectPane(w->WndId(), qBound(0, m_selPane, wallPaneCount(layout) - 1));
}

void WallScene::SelectPane(int wndId, int index)
{
    m_selWnd = wndId;
    m_selPane = index;
    // The other windows of the selected window's sequence binding are marked.
    QList<WallScreen*> bound;
    if (m_wall.nWallType != VIDEO_WALL_CARD)
        GetBoundWindows(WindowById(wndId), bound);
    WallScreen* previous = nullptr;
    WallScreen* current = nullptr;
    bool newlySelected = false;
    for (WallScreen* w : qAsConst(m_windows)) {
        const bool related = w->WndId() != wndId && bound.contains(w);
        for (WallPane* p : w->Panes())
            p->SetSelected(w->WndId() == wndId && p->Index() == index, related);
        if (w->IsSelected() && w->WndId() != wndId)
            previous = w;
        if (w->WndId() == wndId) {
            current = w;
            newlySelected = !w->IsSelected();
            // Only a window that becomes the selected one comes to the front:
            // a refresh that selects it again keeps the stacking the
            // operator chose (a window sent to the bottom stays there).
            if (newlySelected && wallSceneRaiseSelected())
                w->RaiseWithPanes();
        }
        w->SetSelected(w->WndId() == wndId);
        w->SetTitleSelected(w->WndId() == wndId && w->Pane(index));
    }
    // Only a change of window is announced; a pane of the same window or a
    // refreshed scene is not.
    if (current && newlySelected) {
        // The sequence resource the window shows: its binding's, or the
        // window's own (a card wall's window sequence, the whole-wall one).
        CPatrolSceneWndsBindInfo bind;
        long long patrolId = current->Window().lPatrolId;
        if (GetPatrolBind(GetBindingOfWindow(wndId), bind) == 0)
            patrolId = bind.lPatrolId;
        if (patrolId > 0)
            emit sel_patrol(patrolId);
        emit sig_SelectScreen(previous, current);
    }
    emit select_changed();
    if (WallPane* pane = GetCurPane())
        emit sel_chn(pane->Channel());
}

void WallScene::RebuildWindows()
{
    qDeleteAll(m_windows);
    m_windows.clear();
    int layer = 10;
    QList<WallScreen*> byLayer;
    for (CVideoWallSceneWndBean bean : m_scene.listWnd) {
        // Windows the decoder keeps for itself are not shown on KV and card walls.
        if (bean.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
            continue;
        if (m_scene.nWndPatrolMode == 1)
            bean.lPatrolId = m_scene.lWndPatrolId;
        layer = qMax(layer, bean.nLayer);
        CreateScreenWidget(bean);
    }
    m_nextLayer = layer + 1;
    // Higher layers lie in front.
    byLayer = m_windows;
    std::stable_sort(byLayer.begin(), byLayer.end(), [](WallScreen* a, WallScreen* b) {
        return a->Window().nLayer < b->Window().nLayer;
    });
    for (WallScreen* w : qAsConst(byLayer))
        w->RaiseWithPanes();
    m_windows = byLayer;
    PlaceWindows();
    for (WallLedPane* led : qAsConst(m_leds))
        led->raise();
}

int WallScene::DrawWidth() const
{
    if (m_outW <= 0 || m_outH <= 0 || m_wall.nCols <= 0 || m_wall.nRows <= 0)
        return 0;
    const long long W = width();
    const long long H = height();
    if (H * m_outW > static_cast<long long>(m_outH) * W)
        return int(W);
    return int(((H - H % m_wall.nRows) * m_outW) / m_outH);
}

int WallScene::DrawHeight() const
{
    if (m_outW <= 0 || m_outH <= 0 || m_wall.nCols <= 0 || m_wall.nRows <= 0)
        return 0;
    const long long W = width();
    const long long H = height();
    if (H * m_outW > static_cast<long long>(m_outH) * W)
        return int(((W - W % m_wall.nCols) * m_outH) / m_outW);
    return int(H);
}

namespace {

// One axis of the position to canvas conversion, 64-bit throughout: drawn
// pixels times positions pass 32 bits on large walls.
long long wallPosToCanvas(long long pos, long long drawn, long long extent, int count, int module,
                          int last, bool smallPitch)
{
    if (extent <= 0)
        return 0;
    if (smallPitch && last != module && count > 1) {
        const long long n = count - 1;
        const long long p = (static_cast<long long>(module) * n * drawn) / (last + module * n);
        if (pos > n * WALL_SCREEN_UNITS)
            return p + ((pos - n * WALL_SCREEN_UNITS) * (drawn - p)) / WALL_SCREEN_UNITS;
        return ((pos * p) / n) / WALL_SCREEN_UNITS;
    }
    return (drawn * pos) / extent;
}

} // namespace

int WallScene::PosToCanvasX(int x) const
{
    const long long extent = static_cast<long long>(m_wall.nCols) * WALL_SCREEN_UNITS;
    if (extent == 0)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == m_lMaxXPos"));
    return int(wallPosToCanvas(x, DrawWidth(), extent, m_wall.nCols, m_wall.nLedWidth,
                               m_wall.nSpecLedWidth, m_wall.bSmallPitchLed != 0));
}

int WallScene::PosToCanvasY(int y) const
{
    const long long extent = static_cast<long long>(m_wall.nRows) * WALL_SCREEN_UNITS;
    if (extent == 0)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == m_lMaxYPos"));
    return int(wallPosToCanvas(y, DrawHeight(), extent, m_wall.nRows, m_wall.nLedHeight,
                               m_wall.nSpecLedHeight, m_wall.bSmallPitchLed != 0));
}

namespace {

// One axis of the canvas to position conversion; on a small-pitch LED wall
// whose last screen differs in size the last screen has its own scale.
long long wallCanvasToPos(long long x, long long drawn, int count, int module, int last,
                          bool smallPitch)
{
    if (smallPitch && last != module && count > 1) {
        const long long n = count - 1;
        const long long p = (static_cast<long long>(module) * n * drawn) / (last + module * n);
        if (x > p || p <= 0) {
            if (drawn == p)
                return n * WALL_SCREEN_UNITS;
            return ((x - p) * WALL_SCREEN_UNITS) / (drawn - p) + count * WALL_SCREEN_UNITS
                   - WALL_SCREEN_UNITS;
        }
        return (n * x * WALL_SCREEN_UNITS) / p;
    }
    return (static_cast<long long>(count) * WALL_SCREEN_UNITS * x) / drawn;
}

} // namespace

int WallScene::Screen2PosX(int x) const
{
    const long long drawn = DrawWidth();
    if (drawn <= 0) {
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == lWidth"));
        return 0;
    }
    return int(wallCanvasToPos(x, drawn, m_wall.nCols, m_wall.nLedWidth, m_wall.nSpecLedWidth,
                               m_wall.bSmallPitchLed != 0));
}

int WallScene::Screen2PosY(int y) const
{
    const long long drawn = DrawHeight();
    if (drawn <= 0) {
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == lHeight"));
        return 0;
    }
    return int(wallCanvasToPos(y, drawn, m_wall.nRows, m_wall.nLedHeight, m_wall.nSpecLedHeight,
                               m_wall.bSmallPitchLed != 0));
}

void WallScene::OnPos2Pixel(const QRect& pos, QRect& out) const
{
    const long long ex = static_cast<long long>(m_wall.nCols) * WALL_SCREEN_UNITS;
    const long long ey = static_cast<long long>(m_wall.nRows) * WALL_SCREEN_UNITS;
    if (ex == 0 || ey == 0) {
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("Invalid param, max x or y is zero"));
        return;
    }
    const long long x1 = pos.left();
    const long long y1 = pos.top();
    const long long x2 = pos.right();
    const long long y2 = pos.bottom();
    if (m_wall.bSmallPitchLed) {
        const long long m = m_wall.nLedWidth;
        const long long l = m_wall.nSpecLedWidth;
        const long long mh = m_wall.nLedHeight;
        const long long lh = m_wall.nSpecLedHeight;
        const long long bx = (m_wall.nCols - 1LL) * WALL_SCREEN_UNITS;
        const long long by = (m_wall.nRows - 1LL) * WALL_SCREEN_UNITS;
        const long long ox1 = x1 < bx
                                  ? (x1 * m) / WALL_SCREEN_UNITS
                                  : ((x1 - bx) * l) / WALL_SCREEN_UNITS + m * (m_wall.nCols - 1);
        const long long ox2 = x2 > bx ? ((x2 - bx) * l) / WALL_SCREEN_UNITS + (m_wall.nCols - 1) * m
                                      : (m * x2) / WALL_SCREEN_UNITS;
        const long long oy1 = y1 < by
                                  ? (y1 * mh) / WALL_SCREEN_UNITS
                                  : ((y1 - by) * lh) / WALL_SCREEN_UNITS + mh * (m_wall.nRows - 1);
        const long long oy2 = y2 > by
                                  ? ((y2 - by) * lh) / WALL_SCREEN_UNITS + (m_wall.nRows - 1) * mh
                                  : (mh * y2) / WALL_SCREEN_UNITS;
        out = QRect(QPoint(int(ox1), int(oy1)), QPoint(int(ox2), int(oy2)));
        return;
    }
    out = QRect(QPoint(int((x1 * m_outW) / ex), int((m_outH * y1) / ey)),
                QPoint(int((m_outW * x2) / ex), int((m_outH * y2) / ey)));
}

void WallScene::OnPixel2Pos(const QRect& px, QRect& out) const
{
    if (m_outW == 0 || m_outH == 0) {
        UiLog(4, "wall_scene", __LINE__,
              QStringLiteral("Invalid param, real width or height is zero"));
        return;
    }
    const long long ex = static_cast<long long>(m_wall.nCols) * WALL_SCREEN_UNITS;
    const long long ey = static_cast<long long>(m_wall.nRows) * WALL_SCREEN_UNITS;
    if (m_wall.bSmallPitchLed) {
        if (m_wall.nSpecLedWidth == 0 || m_wall.nSpecLedHeight == 0) {
            UiLog(4, "wall_scene", __LINE__,
                  QStringLiteral("Invalid param, sepcial width or height is zero"));
            return;
        }
        auto axis = [](long long v, long long module, long long last, int count, int keep) {
            const long long b = (count - 1LL) * module;
            if (v < b)
                return module == 0 ? static_cast<long long>(keep)
                                   : (v * WALL_SCREEN_UNITS) / module;
            return ((v - b) * WALL_SCREEN_UNITS) / last
                   + static_cast<long long>(count) * WALL_SCREEN_UNITS - WALL_SCREEN_UNITS;
        };
        out = QRect(QPoint(int(axis(px.left(), m_wall.nLedWidth, m_wall.nSpecLedWidth, m_wall.nCols,
                                    out.left())),
                           int(axis(px.top(), m_wall.nLedHeight, m_wall.nSpecLedHeight,
                                    m_wall.nRows, out.top()))),
                    QPoint(int(axis(px.right(), m_wall.nLedWidth, m_wall.nSpecLedWidth,
                                    m_wall.nCols, out.right())),
                           int(axis(px.bottom(), m_wall.nLedHeight, m_wall.nSpecLedHeight,
                                    m_wall.nRows, out.bottom()))));
        return;
    }
    out = QRect(QPoint(int((px.left() * ex) / m_outW), int((px.top() * ey) / m_outH)),
                QPoint(int((ex * px.right()) / m_outW), int((ey * px.bottom()) / m_outH)));
}

QRect WallScene::CanvasRect(const QRect& wallRect) const
{
    const int left = PosToCanvasX(wallRect.left());
    const int top = PosToCanvasY(wallRect.top());
    const int right = PosToCanvasX(wallRect.right() + 1);
    const int bottom = PosToCanvasY(wallRect.bottom() + 1);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void WallScene::PlaceWindows()
{
    for (WallScreen* w : qAsConst(m_windows)) {
        SetScreenMinSize(w);
        // A window in full screen covers the whole screens it touches.
        const QRect& pos = w->Window().rcPos;
        w->SetArea(w->Window().nMaxState == 2 ? FullScreensRect(pos) : pos, false);
        w->RefreshInfo();
    }
    for (WallLedPane* led : qAsConst(m_leds))
        led->Relayout();
}

void WallScene::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceWindows();
}

void WallScene::PaintDrawHint(QPainter& p, int drawnWidth)
{
    // Tells the operator how windows (or LEDs, on the LED page) are opened:
    // a dark badge centred at the top of the wall.
    const QString text = m_showType == 1 ? tr("Right-click and drag to create virtual LED")
                                         : tr("Right-click and drag to open a window");
    const QPixmap icon(QStringLiteral(":/piccommon/status/right-click-icon.png"));
    const int t = p.fontMetrics().boundingRect(text).width() - 1;
    const int i = icon.width();
    const int k = icon.height();
    const int x = (drawnWidth - (t + i) - 41) / 2;
    p.save();
    p.setPen(Qt::black);
    p.setBrush(QColor(0x444444));
    p.drawRoundedRect(QRect(x, 0, t + i + 42, k + 1), 3, 3);
    p.drawPixmap(x + 16, 0, icon);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(x + 16 + i, 0), QPoint(x + t + i + 25, k)), Qt::AlignCenter, text);
    p.restore();
}

void WallScene::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const int dw = DrawWidth();
    const int dh = DrawHeight();
    if (HasWall() && m_wall.nCols > 0 && m_wall.nRows > 0 && dw > 0 && dh > 0) {
        CServiceManager* svcMgr = CServiceManager::GetInstance();
        const QColor screenOnline = StyleSheet::GetInstance()->GetColor(426);
        const QColor screenOffline = StyleSheet::GetInstance()->GetColor(427);
        for (int r = 0; r < m_wall.nRows; ++r)
            for (int c = 0; c < m_wall.nCols; ++c) {
                const QRect pos(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS, WALL_SCREEN_UNITS,
                                WALL_SCREEN_UNITS);
                const QRect cell = CanvasRect(pos);
                const long long screen = static_cast<long long>(r) * m_wall.nCols + c + 1;
                auto bind = m_wall.mapBind.find(screen);
                const long long output = bind == m_wall.mapBind.end() ? 0 : bind->second.lChnId;
                CChannelBean chn;
                const bool online = output > 0 && svcMgr->GetChnInfo(output, chn) == 0
                                    && wallChannelOnline(chn.stateCode);
                p.setPen(Qt::black);
                p.setBrush(online ? screenOnline : screenOffline);
                p.drawRect(cell);
                p.setPen(QColor(0xA6A6A6));
                QString text;
                if (online) {
                    CDeviceBean dev;
                    svcMgr->DevGetElement(chn.deviceId, dev);
                    text = QStringLiteral("%1:%2").arg(QString::fromStdString(dev.name),
                                                       QString::fromStdString(chn.name));
                } else {
                    text = output > 0 ? tr("Channel Offline") : tr("Not Bound");
                }
                p.drawText(cell, Qt::AlignCenter, text);
            }
        p.setPen(Qt::black);
        for (int r = 0; r <= m_wall.nRows; ++r) {
            const int y = PosToCanvasY(r * WALL_SCREEN_UNITS);
            p.drawLine(0, y, dw, y);
        }
        for (int c = 0; c <= m_wall.nCols; ++c) {
            const int x = PosToCanvasX(c * WALL_SCREEN_UNITS);
            p.drawLine(x, 0, x, dh);
        }
        // Everything outside the drawn wall is black.
        p.fillRect(QRect(QPoint(dw, 0), QPoint(width(), height())), Qt::black);
        p.fillRect(QRect(QPoint(0, dh), QPoint(width(), height())), Qt::black);
        if (m_showType == 1) {
            // The LED page hides the window widgets: the windows are outlined
            // so that LEDs can be laid over them, with their output pixels
            // while an LED is being edited.
            p.setBrush(screenOffline);
            for (const CVideoWallSceneWndBean& wnd : m_scene.listWnd) {
                const QRect r(
                    QPoint(PosToCanvasX(wnd.rcPos.left()), PosToCanvasY(wnd.rcPos.top())),
                    QPoint(PosToCanvasX(wnd.rcPos.right()), PosToCanvasY(wnd.rcPos.bottom())));
                p.setPen(Qt::black);
                p.drawRect(r);
                if (m_ledEditing) {
                    QRect px;
                    OnPos2Pixel(wnd.rcPos, px);
                    p.setPen(QColor(0xA6A6A6));
                    p.drawText(r, Qt::AlignLeft | Qt::AlignTop,
                               QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                                   .arg(px.left())
                                   .arg(px.top())
                                   .arg(px.right())
                                   .arg(px.bottom()));
                }
            }
            p.setBrush(Qt::NoBrush);
        }
        if (nWorkMode != 0 && m_capability.bWndMovable) {
            PaintDrawHint(p, dw);
            if (m_bandShown) {
                // The rectangle being drawn with the right button.
                p.setPen(QPen(QColor(0x646464), 1, Qt::DotLine));
                p.setBrush(Qt::black);
                p.drawRect(RubberBand());
                p.setBrush(Qt::NoBrush);
            }
        }
    }
    p.end();
    QWidget::paintEvent(event);
}

int WallScene::NewWindowNo() const
{
    QList<int> used;
    for (WallScreen* w : m_windows)
        used << w->Window().nWndNo;
    int no = 1;
    while (used.contains(no))
        ++no;
    return no;
}

int WallScene::CloseAllWindows()
{
    int rc = 0;
    if (nWorkMode == 1 && HasWall()) {
        std::list<CBatchTaskResult> items;
        for (WallScreen* w : qAsConst(m_windows)) {
            CBatchTaskResult item;
            item.lId = w->WndId();
            items.push_back(item);
        }
        if (!items.empty()) {
            // The sequences shown in the windows end with them; a binding the
            // decoder keeps (already shown) keeps the windows too.
            rc = DetachWindowsFromPatrols(m_windows);
            if (rc != 0)
                return rc;
            rc = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_wall.lWallId, items);
        }
        if (rc == 0)
            for (const CBatchTaskResult& item : items)
                if (item.nResult != 0 && item.nResult != SvcErr::NOT_FOUND)
                    rc = item.nResult;
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return rc;
        }
    }
    qDeleteAll(m_windows);
    m_windows.clear();
    m_scene.listWnd.clear();
    m_scene.vecPatrolBind.clear();
    m_scene.nPatrolBindCount = 0;
    m_selWnd = 0;
    m_selPane = -1;
    m_nextLayer = 1024;
    emit select_changed();
    return 0;
}

int WallScene::AddWindows(const QList<QRect>& rects, long long outputChnId)
{
    std::list<CVideoWallSceneWndInfo> windows;
    int no = 1;
    for (const QRect& r : rects) {
        CVideoWallSceneWndInfo w;
        w.rcPos = r;
        w.bLocked = 1;
        w.nWndNo = no++;
        w.nLayer = m_nextLayer++;
        w.lOutputChnId = outputChnId;
        windows.push_back(w);
    }
    if (nWorkMode == 1) {
        const int rc = CServiceManager::GetInstance()->VideoWallAddSceneWnds(m_wall.lWallId,
                                                                             windows);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return rc;
        }
    } else {
        for (CVideoWallSceneWndInfo& w : windows)
            w.nWndId = wallSceneNextOfflineId();
    }
    for (const CVideoWallSceneWndInfo& w : windows) {
        CVideoWallSceneWndBean bean;
        static_cast<CVideoWallSceneWndInfo&>(bean) = w;
        m_scene.listWnd.push_back(bean);
    }
    CVideoWallScene scene = m_scene;
    SetScene(scene);
    return 0;
}

bool WallScene::AskCustomGrid(int& rows, int& cols)
{
    const int minW = m_capability.nMinWndWidth;
    const int minH = m_capability.nMinWndHeight;
    int pw = 1;
    int ph = 1;
    if (minW == 0 || minH == 0 || CCommonUtil::GetRealPixel(m_wall.nVideoFmt, pw, ph) == 0
        || pw <= 0 || ph <= 0)
        return false;
    // The grid may not make a window smaller than the decoder can open.
    const long long minPosW = qMax(1LL, static_cast<long long>(minW) * WALL_SCREEN_UNITS / pw);
    const long long minPosH = qMax(1LL, static_cast<long long>(minH) * WALL_SCREEN_UNITS / ph);
    int maxRows = int(m_extentY / minPosH);
    int maxCols = int(m_extentX / minPosW);
    // A limit of 0 is a decoder that reported none.
    if (m_capability.nMaxWnd > 0) {
        maxRows = qMin(maxRows, m_capability.nMaxWnd);
        maxCols = qMin(maxCols, m_capability.nMaxWnd);
    }
    CustomWall dlg(m_wall.nRows, m_wall.nCols, maxRows, maxCols, this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    dlg.GetRowCol(rows, cols);
    return true;
}

void WallScene::SplitByLayout(int layout)
{
    if (!HasWall())
        return;
    // A limit of 0 is a decoder that reported none.
    if (m_capability.nMaxWnd > 0
        && CCommonUtil::GetWndCountByViewLayout(layout) > m_capability.nMaxWnd) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more windows allowed.")));
        return;
    }
    WallCellGrid grid;
    if (layout == 21) {
        int customRows = 0;
        int customCols = 0;
        if (!AskCustomGrid(customRows, customCols))
            return;
        if (m_capability.nMaxWnd > 0
            && static_cast<long long>(customRows) * customCols > m_capability.nMaxWnd) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(1, tr("The number of windows exceeds the upper limit.")));
            return;
        }
        if (customRows <= 0 || customCols <= 0)
            return;
        grid.rows = customRows;
        grid.cols = customCols;
        for (int r = 0; r < customRows; ++r)
            for (int c = 0; c < customCols; ++c)
                grid.cells.append(WallCell{r, c, 1, 1});
    } else {
        grid = WallLayoutCells(layout);
    }
    if (grid.cells.isEmpty())
        return;
    const int dw = DrawWidth();
    const int dh = DrawHeight();
    QList<QRect> rects;
    for (const WallCell& cell : qAsConst(grid.cells)) {
        const QRect px = WallCellRect(grid, cell, dw, dh);
        rects << QRect(QPoint(Screen2PosX(px.left()), Screen2PosY(px.top())),
                       QPoint(Screen2PosX(px.right()), Screen2PosY(px.bottom())));
    }
    // Windows never pass the decoder's limit: the old ones must go first.
    if (CloseAllWindows() != 0)
        return;
    AddWindows(rects, m_wall.lDevId);
}

void WallScene::StorePane(WallScreen* window, int index, CHN_ID channel, int stream,
                          int channelType)
{
    CVideoWallSceneSubWndInfo& sub = window->Window().mapSubWnd[index];
    sub.nSubWndId = index;
    sub.lChnId = channel;
    sub.nStream = stream;
    sub.nChnType = channelType;
    sub.nPlayType = 2;
    if (WallPane* pane = window->Pane(index))
        pane->SetSubWndInfo(sub, window->Window().lPatrolId > 0);
}

int WallScene::StopCurPane()
{
    WallScreen* w = GetCurScreen();
    WallPane* pane = GetCurPane();
    if (!w || !pane)
        return 0;
    pane->ClearChannel();
    return pane->Channel() > 0 ? -1 : 0;
}

void WallScene::OnPaneDoubleClicked(WallScreen* window)
{
    MaxWindow(window);
}

void WallScene::OnPlayTrans(int wndId, int index, N_HWND handle)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    unsigned int taskNo = 0;
    const int rc = svc->AvPlayTransByWnd(handle, m_wall.lWallId, wndId, index, taskNo);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    // The pane shows what the library now decodes there.
    CPlayStatusBean status;
    svc->AvPlayGetStatus(handle, status);
    if (WallScreen* w = WindowById(wndId)) {
        StorePane(w, index, status.lChnId, status.nStream, 0);
        w->Window().mapSubWnd[index].nTaskNo = static_cast<int>(taskNo);
    }
    if (wndId == m_selWnd && index == m_selPane)
        emit sel_chn(status.lChnId);
}

void WallScene::OnBatchPlay(int wndId, int index, QList<CHN_ID> channels, int stream,
                            bool selectedOnly)
{
    WallScreen* pressed = WindowById(wndId);
    if (!pressed || channels.isEmpty())
        return;
    // A refused task must leave sequences and bindings as they are: nothing
    // is changed while another wall task runs.
    if (nWorkMode != 2 && IsBusy())
        return;
    // The pane's window alone, or every window numbered from it on in
    // ascending number; of equal numbers the later window comes first.
    QList<WallScreen*> order;
    if (selectedOnly) {
        order << pressed;
    } else {
        QList<QPair<int, WallScreen*>> ranked;
        for (int i = 0; i < m_windows.size(); ++i)
            if (m_windows.at(i)->Window().nWndNo >= pressed->Window().nWndNo)
                ranked << qMakePair(i, m_windows.at(i));
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const QPair<int, WallScreen*>& a, const QPair<int, WallScreen*>& b) {
                             const int na = a.second->Window().nWndNo;
                             const int nb = b.second->Window().nWndNo;
                             return na != nb ? na < nb : a.first > b.first;
                         });
        for (const auto& r : qAsConst(ranked))
            order << r.second;
    }
    CServiceManager* svcMgr = svc();
    const bool userLive = svcMgr->SessionQueryUserPermission(SvcRight::LIVE_VIEW) != 0;
    QList<CVideoWallLiveParam> requests;
    int next = 0;
    for (int t = 0; t < order.size() && next < channels.size(); ++t) {
        WallScreen* x = order.at(t);
        CVideoWallSceneWndBean record = x->Window();
        bool changed = false;
        QList<QPair<int, CHN_ID>> refused;
        for (int i = (t == 0 ? index : 0); i < x->PaneCount() && next < channels.size(); ++i) {
            const CHN_ID channel = channels.at(next++);
            CChannelBean chn;
            svcMgr->GetChnInfo(channel, chn);
            int s = stream;
            if (s == SVC_ANY_STREAM)
                SvcWallPaneOps::SwitchStreamId(x->Window().nLayout, s);
            if (!svcMgr->GetRealSupportStream(chn, s))
                UiLog(4, "wall_scene", __LINE__, QStringLiteral("Unsupported encoding format"));
            if (!userLive || (chn.rights & 0x1u) == 0) {
                // Without the channel's live right its pane only names it.
                refused << qMakePair(i, channel);
                continue;
            }
            if (nWorkMode == 2) {
                CVideoWallSceneSubWndInfo& sub = record.mapSubWnd[i];
                sub.nSubWndId = i;
                sub.lChnId = channel;
                sub.nStream = s;
                sub.nChnType = chn.type;
                sub.nPlayType = 2;
            } else {
                CVideoWallLiveParam request;
                request.lWallId = m_wall.lWallId;
                request.nWndId = x->WndId();
                request.nSubWndId = i;
                request.lChnId = channel;
                request.nStream = s;
                requests << request;
            }
            // A window showing a sequence (its own or a binding's) leaves it.
            if (record.lPatrolId > 0 || GetBindingOfWindow(x->WndId()) != -1) {
                record.lPatrolId = -1;
                changed = true;
            }
        }
        if (changed || nWorkMode == 2) {
            QList<WallScreen*> bound;
            GetBoundWindows(x, bound);
            if (GetBindingOfWindow(x->WndId()) != -1)
                DetachWindowsFromPatrols({x});
            for (WallScreen* b : qAsConst(bound))
                if (b->WndId() != pressed->WndId())
                    for (WallPane* pane : b->Panes()) {
                        pane->SetSelected(pane->IsSelected(), false);
                        pane->SetStatus(0);
                    }
            record.lPatrolId = -1;
            x->UpdatePanes(record);
            if (changed)
                x->RefreshLayout();
        }
        for (const auto& r : qAsConst(refused)) {
            if (WallPane* pane = x->Pane(r.first)) {
                pane->SetContent(r.second, stream, WallChannelText(r.second));
                pane->SetStatus(SvcErr::NO_PERMISSION);
            }
            UiLog(2, "wall_scene", __LINE__,
                  QStringLiteral("Chn [%1] no live privilege").arg(r.second));
        }
    }
    if (!requests.isEmpty()) {
        auto* task = new WallBatchPlayThread(requests);
        connect(task, &WallBatchPlayThread::play_finished, this, &WallScene::OnPlayFinished,
                Qt::QueuedConnection);
        StartTask(task);
    } else {
        SyncSceneWindows();
    }
    if (WallPane* pane = GetCurPane())
        emit sel_chn(pane->Channel());
}

bool WallScene::ShowResult(int rc)
{
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
    return rc == 0;
}

long long WallScene::GetBindingOfWindow(int wndId) const
{
    if (m_scene.nPatrolBindCount <= 0)
        return -1;
    for (const CPatrolSceneWndsBindInfo& b : m_scene.vecPatrolBind)
        if (b.nWndCount != 0
            && std::find(b.vecWndId.begin(), b.vecWndId.end(), wndId) != b.vecWndId.end())
            return b.lBindId;
    return -1;
}

void WallScene::GetBoundWindows(WallScreen* window, QList<WallScreen*>& out) const
{
    if (!window)
        return;
    CPatrolSceneWndsBindInfo bind;
    if (GetPatrolBind(GetBindingOfWindow(window->WndId()), bind) != 0)
        return;
    for (WallScreen* w : m_windows)
        if (std::find(bind.vecWndId.begin(), bind.vecWndId.end(), w->WndId())
            != bind.vecWndId.end())
            out << w;
}

int WallScene::GetPatrolBind(long long bindId, CPatrolSceneWndsBindInfo& out) const
{
    for (const CPatrolSceneWndsBindInfo& b : m_scene.vecPatrolBind)
        if (b.lBindId == bindId) {
            out = b;
            return 0;
        }
    return -1;
}

bool WallScene::HasPatrolBind(const CPatrolSceneWndsBindInfo& bind) const
{
    CPatrolSceneWndsBindInfo found;
    return !m_scene.vecPatrolBind.empty() && GetPatrolBind(bind.lBindId, found) == 0;
}

void WallScene::AddPatrolBind(const CPatrolSceneWndsBindInfo& bind)
{
    if (HasPatrolBind(bind))
        return;
    m_scene.vecPatrolBind.push_back(bind);
    m_scene.nPatrolBindCount = int(m_scene.vecPatrolBind.size());
}

void WallScene::UpdatePatrolBind(const CPatrolSceneWndsBindInfo& bind)
{
    if (m_scene.vecPatrolBind.empty()) {
        AddPatrolBind(bind);
        return;
    }
    for (CPatrolSceneWndsBindInfo& b : m_scene.vecPatrolBind)
        if (b.lBindId == bind.lBindId)
            b = bind;
}

void WallScene::ShowCheckBoxes()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->ShowCheckBox();
}

void WallScene::HideCheckBoxes()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->HideCheckBox();
}

void WallScene::ClearCheckBoxes()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->Uncheck();
}

void WallScene::CheckAllWindows(bool checked)
{
    for (WallScreen* w : qAsConst(m_windows))
        w->SetChecked(checked);
}

QList<WallScreen*>& WallScene::GetCheckedWindows()
{
    m_checked.clear();
    for (WallScreen* w : qAsConst(m_windows))
        if (w->IsChecked())
            m_checked << w;
    std::stable_sort(m_checked.begin(), m_checked.end(), [](WallScreen* a, WallScreen* b) {
        return a->Window().nWndNo < b->Window().nWndNo;
    });
    return m_checked;
}

bool WallScene::DeletePatrolBind(long long bindId)
{
    return DropPatrolBind(bindId) == 0;
}

int WallScene::DropPatrolBind(long long bindId)
{
    if (bindId == -1)
        return 0;
    auto& binds = m_scene.vecPatrolBind;
    for (auto it = binds.begin(); it != binds.end();) {
        if (it->lBindId != bindId) {
            ++it;
            continue;
        }
        // A binding the decoder still runs stays on the canvas.
        if (nWorkMode != 2) {
            const int rc = svc()->VideoWallDeletePatrolToScene(m_wall.lWallId, bindId);
            if (!ShowResult(rc)) {
                m_scene.nPatrolBindCount = int(binds.size());
                return rc;
            }
        }
        it = binds.erase(it);
    }
    m_scene.nPatrolBindCount = int(binds.size());
    return 0;
}

void WallScene::GetBindsOfPatrol(long long patrolId,
                                 std::vector<CPatrolSceneWndsBindInfo>& out) const
{
    for (const CPatrolSceneWndsBindInfo& b : m_scene.vecPatrolBind)
        if (b.lPatrolId == patrolId)
            out.push_back(b);
}

void WallScene::RemoveOrphanBindings(long long patrolId)
{
    if (patrolId != -1)
        return;
    auto& binds = m_scene.vecPatrolBind;
    for (auto it = binds.begin(); it != binds.end();) {
        if (it->lPatrolId != -1) {
            ++it;
            continue;
        }
        if (nWorkMode != 2)
            svc()->VideoWallDeletePatrolToScene(m_wall.lWallId, it->lBindId);
        it = binds.erase(it);
    }
    m_scene.nPatrolBindCount = int(binds.size());
}

void WallScene::ReapplySequenceBindings(long long patrolId)
{
    if (patrolId == -1 || nWorkMode == 2)
        return;
    std::vector<CPatrolSceneWndsBindInfo> binds;
    GetBindsOfPatrol(patrolId, binds);
    for (CPatrolSceneWndsBindInfo& bind : binds) {
        // The decoder takes the dwell times from the sequence itself when
        // the binding is sent again; a sequence it cannot read is skipped.
        CPatrolBean patrol;
        if (svc()->PatrolGetElement(bind.lPatrolId, patrol) != 0)
            continue;
        if (!ShowResult(svc()->VideoWallModifyPatrolToScene(m_wall.lWallId, bind)))
            return;
        if (!ShowResult(svc()->VideoWallPatrolPlayControl(m_wall.lWallId, bind.lBindId, 1)))
            return;
    }
}

void WallScene::OnPatrolEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::PATROLS_CHANGED && HasWall()) {
        const long long id = static_cast<qint32>(event.p1);
        if (event.p2 == 1)
            RemoveOrphanBindings(id);
        else if (event.p2 == 2)
            ReapplySequenceBindings(id);
    }
    RefreshScene();
}

void WallScene::FillBindingWindows(CPatrolSceneWndsBindInfo& bind,
                                   const QList<WallScreen*>& windows) const
{
    for (WallScreen* w : windows)
        bind.vecWndId.push_back(w->WndId());
    bind.nWndCount = windows.size();
}

void WallScene::MarkBoundWindows(long long bindId, const QList<WallScreen*>& windows)
{
    for (WallScreen* w : windows) {
        if (bindId != -1)
            w->Window().lPatrolId = bindId;
        w->RefreshLayout();
    }
}

int WallScene::DetachWindowsFromPatrols(const QList<WallScreen*>& windows)
{
    if (nWorkMode == 2)
        return 0;
    QList<long long> touched;
    for (WallScreen* w : windows) {
        const long long bind = GetBindingOfWindow(w->WndId());
        if (bind != -1 && !touched.contains(bind))
            touched << bind;
    }
    // Bindings are handled one after the other; the first refusal ends the
    // whole change, so the windows of the bindings not reached yet keep
    // showing their sequences as the decoder still runs them.
    int rc = 0;
    for (long long id : qAsConst(touched)) {
        CPatrolSceneWndsBindInfo bind;
        if (GetPatrolBind(id, bind) != 0)
            continue;
        std::vector<int> kept;
        for (int wnd : bind.vecWndId)
            if (std::none_of(windows.begin(), windows.end(),
                             [wnd](WallScreen* w) { return w->WndId() == wnd; }))
                kept.push_back(wnd);
        if (kept.empty()) {
            rc = DropPatrolBind(id);
            if (rc != 0)
                break;
            continue;
        }
        bind.vecWndId = kept;
        bind.nWndCount = int(kept.size());
        rc = svc()->VideoWallModifyPatrolToScene(m_wall.lWallId, bind);
        if (!ShowResult(rc))
            break;
        UpdatePatrolBind(bind);
        rc = svc()->VideoWallPatrolPlayControl(m_wall.lWallId, id, 1);
        if (!ShowResult(rc))
            break;
    }
    for (WallScreen* w : windows)
        if (GetBindingOfWindow(w->WndId()) == -1)
            w->Window().lPatrolId = 0;
    return rc;
}

void WallScene::PreviousPatrol(WallScreen* window)
{
    if (window)
        ShowResult(svc()->VideoWallPatrolPlayControl(m_wall.lWallId,
                                                     GetBindingOfWindow(window->WndId()), 4));
}

void WallScene::NextPatrol(WallScreen* window)
{
    if (window)
        ShowResult(svc()->VideoWallPatrolPlayControl(m_wall.lWallId,
                                                     GetBindingOfWindow(window->WndId()), 5));
}

void WallScene::PausePatrol(WallScreen* window, bool pause)
{
    if (!window)
        return;
    const long long id = GetBindingOfWindow(window->WndId());
    CPatrolSceneWndsBindInfo bind;
    GetPatrolBind(id, bind);
    if (!ShowResult(svc()->VideoWallPatrolPlayControl(m_wall.lWallId, id, pause ? 2 : 3)))
        return;
    bind.nPatrolParam = pause ? 2 : 3;
    UpdatePatrolBind(bind);
    // The strip shows the state of the window's sequence from the window.
    for (int wnd : bind.vecWndId)
        if (WallScreen* w = FindScreen(wnd))
            w->Window().bSeqPaused = pause ? 1 : 0;
}

bool WallScene::SetGroupPatrolStatus(bool running)
{
    return ShowResult(svc()->VideoWallSetGroupPatrolStatus(
        m_wall.lWallId, int(m_scene.lSeqDisplayId), running ? 1 : 0));
}

bool WallScene::StartWallSeqDisplay(COMMON_ID patrolId)
{
    return ShowResult(svc()->VideoWallStartSeqDisplay(m_wall.lWallId, m_scene.lSeqDisplayId,
                                                      patrolId, RESOURCE_TYPE_WALL_GROUP));
}

bool WallScene::PauseWallSeqDisplay(bool pause)
{
    CServiceManager& ops = *svc();
    return ShowResult(pause ? ops.VideoWallPauseSeqDisplay(m_wall.lWallId, m_scene.lSeqDisplayId,
                                                           RESOURCE_TYPE_WALL_GROUP)
                            : ops.VideoWallResumeSeqDisplay(m_wall.lWallId, m_scene.lSeqDisplayId,
                                                            RESOURCE_TYPE_WALL_GROUP));
}

bool WallScene::StopWallSeqDisplay()
{
    return ShowResult(svc()->VideoWallStopSeqDisplay(m_wall.lWallId, m_scene.lSeqDisplayId,
                                                     RESOURCE_TYPE_WALL_GROUP));
}

// ---------------------------------------------------------------------------
// Coordinates asked by the windows and LEDs.

void WallScene::OnScreen2PosX(const int& x, qint32& pos)
{
    pos = Screen2PosX(x);
}

void WallScene::OnScreen2PosY(const int& y, qint32& pos)
{
    pos = Screen2PosY(y);
}

void WallScene::OnPos2Screen(const QRect& pos, QRect& px)
{
    px = CanvasRect(pos);
}

QList<WallScene::ScreenCell> WallScene::ScreenCells() const
{
    QList<ScreenCell> cells;
    for (int r = 0; r < m_wall.nRows; ++r)
        for (int c = 0; c < m_wall.nCols; ++c) {
            ScreenCell cell;
            cell.pos = QRect(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS, WALL_SCREEN_UNITS,
                             WALL_SCREEN_UNITS);
            const long long screen = static_cast<long long>(r) * m_wall.nCols + c + 1;
            auto bind = m_wall.mapBind.find(screen);
            cell.output = bind == m_wall.mapBind.end() ? 0 : bind->second.lChnId;
            cells << cell;
        }
    return cells;
}

bool WallScene::IsAreaUnbound(const QRect& pos) const
{
    const QPoint corners[] = {pos.topLeft(), pos.topRight(), pos.bottomLeft(), pos.bottomRight()};
    for (const ScreenCell& cell : ScreenCells())
        for (const QPoint& corner : corners)
            if (cell.pos.contains(corner) && cell.output <= 0)
                return true;
    return false;
}

namespace {

// A point nearer than kSnap positions to an edge of the screen holding it
// jumps onto that edge.
QPoint wallSceneSnapPoint(QPoint p, const QRect& screen)
{
    constexpr int kSnap = 500;
    if (!screen.contains(p))
        return p;
    if (p.x() - screen.left() < kSnap)
        p.setX(screen.left());
    else if (screen.right() - p.x() < kSnap)
        p.setX(screen.right());
    if (p.y() - screen.top() < kSnap)
        p.setY(screen.top());
    else if (screen.bottom() - p.y() < kSnap)
        p.setY(screen.bottom());
    return p;
}

} // namespace

void WallScene::SnapToScreenEdges(QRect& pos) const
{
    for (const ScreenCell& cell : ScreenCells()) {
        pos.setTopLeft(wallSceneSnapPoint(pos.topLeft(), cell.pos));
        pos.setBottomRight(wallSceneSnapPoint(pos.bottomRight(), cell.pos));
    }
}

void WallScene::EnsureMinWindowSize(QRect& pos) const
{
    const int minW = m_capability.nMinWndWidth;
    const int minH = m_capability.nMinWndHeight;
    int pw = 1;
    int ph = 1;
    if (minW == 0 || minH == 0 || CCommonUtil::GetRealPixel(m_wall.nVideoFmt, pw, ph) == 0)
        return;
    if (m_wall.bSmallPitchLed) {
        QRect px = pos;
        OnPos2Pixel(pos, px);
        if (px.right() - px.left() + 1 < minW) {
            px.setRight(px.left() + minW);
            if (px.right() > m_outW) {
                px.setRight(m_outW - 1);
                px.setLeft(m_outW - 1 - minW);
            }
        }
        if (px.bottom() - px.top() + 1 < minH) {
            px.setBottom(px.top() + minH);
            if (px.bottom() > m_outH) {
                px.setBottom(m_outH - 1);
                px.setTop(m_outH - 1 - minH);
            }
        }
        OnPixel2Pos(px, pos);
        return;
    }
    if (pw <= 0 || ph <= 0)
        return;
    const int mw = int(static_cast<long long>(minW) * WALL_SCREEN_UNITS / pw);
    const int mh = int(static_cast<long long>(minH) * WALL_SCREEN_UNITS / ph);
    if (pos.right() - pos.left() + 1 < mw) {
        const int x1 = pos.left();
        pos.setRight(x1 + mw);
        if (pos.right() > m_extentX) {
            pos.setRight(m_extentX);
            pos.setLeft(m_extentX - mw);
        }
    }
    if (pos.bottom() - pos.top() + 1 < mh) {
        const int y1 = pos.top();
        pos.setBottom(y1 + mh);
        if (pos.bottom() > m_extentY) {
            pos.setBottom(m_extentY);
            pos.setTop(m_extentY - mh);
        }
    }
}

QRect WallScene::FullScreensRect(const QRect& pos) const
{
    QRect out = pos;
    bool tl = false;
    bool br = false;
    for (const ScreenCell& cell : ScreenCells()) {
        if (!tl && cell.pos.contains(pos.left() + 1, pos.top() + 1)) {
            out.setTopLeft(cell.pos.topLeft());
            tl = true;
        }
        if (!br && cell.pos.contains(pos.right() - 1, pos.bottom() - 1)) {
            out.setBottomRight(cell.pos.bottomRight());
            br = true;
        }
    }
    return out;
}

int WallScene::TotalPaneCount() const
{
    int panes = 0;
    for (WallScreen* w : m_windows)
        panes += CCommonUtil::GetWndCountByViewLayout(w->Window().nLayout);
    return panes;
}

void WallScene::SetScreenMinSize(WallScreen* window)
{
    int pw = 1;
    int ph = 1;
    if (!window || m_capability.nMinWndWidth == 0 || m_capability.nMinWndHeight == 0
        || CCommonUtil::GetRealPixel(m_wall.nVideoFmt, pw, ph) == 0 || m_outW <= 0 || m_outH <= 0)
        return;
    window->setMinimumSize(
        int(static_cast<long long>(m_capability.nMinWndWidth) * DrawWidth() / m_outW),
        int(static_cast<long long>(m_capability.nMinWndHeight) * DrawHeight() / m_outH));
}

// ---------------------------------------------------------------------------
// Window widgets.

WallScreen* WallScene::CreateScreenWidget(CVideoWallSceneWndBean bean)
{
    if (m_scene.nWndPatrolMode == 1)
        bean.lPatrolId = m_scene.lWndPatrolId;
    auto* w = new WallScreen(bean, this, m_wall.lWallId, nWorkMode);
    connect(w, &WallScreen::pane_pressed, this, &WallScene::SelectPane);
    connect(w, &WallScreen::batch_play, this, &WallScene::OnBatchPlay);
    connect(w, &WallScreen::pane_double_click, this, &WallScene::OnPaneDoubleClicked);
    connect(w, &WallScreen::play_trans, this, &WallScene::OnPlayTrans);
    connect(w, &WallScreen::refresh_audioInfo, this, &WallScene::OnRefreshAudioInfo);
    connect(w, &WallScreen::alarm_screen_changed, this, &WallScene::MarkAlarmWindow);
    connect(w, &WallScreen::play_patrol, this, [this](int wndId, int, COMMON_ID patrol) {
        if (WallScreen* window = WindowById(wndId))
            window->StartPatrol(patrol);
    });
    connect(w, &WallScreen::screen_moved, this, &WallScene::OnScreenMoved);
    connect(w, &WallScreen::close_screen, this, &WallScene::OnScreenClosed);
    connect(w, &WallScreen::wnd_to_top, this, &WallScene::OnScreenToTop);
    connect(w, &WallScreen::wnd_to_bottom, this, &WallScene::OnScreenToBottom);
    connect(w, &WallScreen::edit_screen, this, &WallScene::OnEditScreen);
    connect(w, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(w, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(w, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(w, &WallPaneBase::convert_pos_2_pixel, this,
            [this](const QRect& pos, QRect& px) { OnPos2Pixel(pos, px); });
    connect(this, &WallScene::show_screen_coord, w, &WallScreen::OnShowCoord);
    connect(w, &WallScreen::show_ptz, this, &WallScene::show_ptz);
    connect(w, &WallScreen::finish_playback, this, &WallScene::finish_playback);
    connect(w, &WallScreen::refresh_play_time, this, &WallScene::refresh_play_time);
    SetScreenMinSize(w);
    m_windows.append(w);
    w->SetArea(bean.nMaxState == 2 ? FullScreensRect(bean.rcPos) : bean.rcPos, false);
    w->RefreshInfo();
    // On the LED page the windows are only outlined on the canvas.
    w->setVisible(m_showType == 0);
    w->SetInputBlocked(m_rightHeld);
    return w;
}

void WallScene::SortByLayer()
{
    QList<WallScreen*> left = m_windows;
    QList<WallScreen*> sorted;
    while (!left.isEmpty()) {
        int low = 0;
        for (int i = 1; i < left.size(); ++i)
            if (left.at(i)->Window().nLayer < left.at(low)->Window().nLayer)
                low = i;
        sorted << left.takeAt(low);
    }
    m_windows = sorted;
    bool outside = false;
    for (WallScreen* w : qAsConst(m_windows)) {
        w->RaiseWithPanes();
        const int layer = w->Window().nLayer;
        outside = outside || layer < 10 || layer > 2048;
    }
    for (WallLedPane* led : qAsConst(m_leds))
        led->raise();
    if (!outside)
        return;
    m_nextLayer = 1024;
    for (WallScreen* w : qAsConst(m_windows))
        SetLayer(w, m_nextLayer++);
}

void WallScene::SetLayer(WallScreen* window, int layer)
{
    if (!window || !m_capability.bWndMovable)
        return;
    if (nWorkMode != 2) {
        const int rc = svc()->VideoWallSetLayer(m_wall.lWallId, window->WndId(), layer);
        if (rc != 0) {
            wallScenePopError(rc);
            return;
        }
    }
    window->Window().nLayer = layer;
}

void WallScene::OnScreenToTop(WallScreen* window)
{
    if (!window || !m_capability.bWndMovable || !m_capability.bWndOverlap)
        return;
    if (window->Window().nLayer >= m_nextLayer - 1)
        return;
    SetLayer(window, m_nextLayer);
    ++m_nextLayer;
    SortByLayer();
    SyncSceneWindows();
}

void WallScene::OnScreenToBottom(WallScreen* window)
{
    if (!window || !m_capability.bWndMovable)
        return;
    int low = 2048;
    for (WallScreen* w : qAsConst(m_windows))
        low = qMin(low, w->Window().nLayer);
    SetLayer(window, low - 1);
    SortByLayer();
    SyncSceneWindows();
}

void WallScene::LockAllWindows(bool lock)
{
    for (WallScreen* w : QList<WallScreen*>(m_windows)) {
        if ((w->Window().bLocked != 0) == lock)
            continue;
        // The first refusal ends the run: the rest stay as they are.
        if (!w->ToggleLock())
            break;
    }
    SyncSceneWindows();
}

void WallScene::OnScreenMoved(CVideoWallSceneWndInfo& window)
{
    ApplyWindowMove(window, false);
}

void WallScene::ApplyWindowMove(CVideoWallSceneWndInfo& window, bool noSnap)
{
    // The scene's copy still holds where the window was before the drag.
    QRect stored = window.rcPos;
    for (const CVideoWallSceneWndBean& w : m_scene.listWnd)
        if (w.nWndId == window.nWndId)
            stored = w.rcPos;
    if (!noSnap)
        SnapToScreenEdges(window.rcPos);
    EnsureMinWindowSize(window.rcPos);
    if (window.nMaxState == 2)
        window.nMaxState = 0;
    int rc = 0;
    if (nWorkMode != 2)
        rc = svc()->VideoWallEditSceneWnd(m_wall.lWallId, window);
    QRect shown = window.rcPos;
    if (rc != 0) {
        shown = window.nMaxState == 2 ? FullScreensRect(stored) : stored;
        wallScenePopError(rc);
    }
    if (WallScreen* w = WindowById(window.nWndId)) {
        if (rc == 0)
            w->Window().nMaxState = window.nMaxState;
        w->SetArea(shown, true);
        w->RefreshInfo();
    }
    SyncSceneWindows();
}

void WallScene::OnScreenClosed(WallScreen* window)
{
    if (!window || !m_windows.contains(window))
        return;
    std::list<CBatchTaskResult> items(1);
    items.front().lId = window->WndId();
    items.front().nResult = 0;
    if (DetachWindowsFromPatrols({window}) != 0)
        return;
    if (nWorkMode != 2) {
        const int rc = svc()->VideoWallDelSceneWnd(m_wall.lWallId, items);
        if (rc != 0) {
            wallScenePopError(rc);
            return;
        }
    }
    if (window == GetCurScreen()) {
        if (window->IsAlarmWindow())
            window->ClearAlarm();
        m_selWnd = 0;
        m_selPane = -1;
    }
    for (const CBatchTaskResult& item : items) {
        if (item.nResult != 0) {
            UiLog(3, "wall_scene", __LINE__,
                  QStringLiteral("Del wall screen [%1] failed (ret: %2)")
                      .arg(item.lId)
                      .arg(item.nResult));
            continue;
        }
        if (WallScreen* w = WindowById(int(item.lId))) {
            m_windows.removeOne(w);
            // The window may have asked for its own close.
            w->hide();
            w->deleteLater();
        }
    }
    SyncSceneWindows();
    emit select_changed();
}

bool WallScene::CheckOpenArea(QRect& pos, qint64& outputChnId)
{
    if (IsAreaUnbound(pos)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Window opening is not allowed on areas that are not bound to any "
                         "decoding channel.")));
        return false;
    }
    const QList<ScreenCell> cells = ScreenCells();
    switch (m_capability.nWndOpenMode) {
    case 1:
        for (const ScreenCell& cell : cells)
            if (cell.pos.contains(pos.topLeft())) {
                outputChnId = cell.output;
                pos = cell.pos;
                return true;
            }
        return false;
    case 2: {
        if (m_wall.lDevId <= 0) {
            UiLog(4, "wall_scene", __LINE__,
                  QStringLiteral("Open window multi monitor, but is not adu."));
            return false;
        }
        outputChnId = m_wall.lDevId;
        bool tl = false;
        bool br = false;
        const QPoint topLeft = pos.topLeft();
        const QPoint bottomRight = pos.bottomRight();
        for (const ScreenCell& cell : cells) {
            if (!tl && cell.pos.contains(topLeft)) {
                pos.setTopLeft(cell.pos.topLeft());
                tl = true;
            }
            if (!br && cell.pos.contains(bottomRight)) {
                pos.setBottomRight(cell.pos.bottomRight());
                br = true;
            }
        }
        return true;
    }
    case 3:
        if (m_wall.nWallType != VIDEO_WALL_KV) {
            UiLog(4, "wall_scene", __LINE__,
                  QStringLiteral("Open window anywhere, but is not adu."));
            return false;
        }
        outputChnId = m_wall.lDevId;
        return true;
    default: return false;
    }
}

bool WallScene::OpenWindow(QRect& pos, qint64 outputChnId, bool exact)
{
    if (!exact)
        SnapToScreenEdges(pos);
    EnsureMinWindowSize(pos);
    if (m_wall.lDevId > 0 && m_capability.nMaxWnd > 0 && TotalPaneCount() >= m_capability.nMaxWnd) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more windows allowed.")));
        return false;
    }
    CVideoWallSceneWndBean bean;
    bean.rcPos = pos;
    bean.lOutputChnId = outputChnId;
    bean.nWndNo = NewWindowNo();
    bean.nLayer = m_nextLayer++;
    if (nWorkMode == 2) {
        bean.nWndId = wallSceneNextOfflineId();
    } else {
        CVideoWallSceneWndInfo& info = bean;
        const int rc = svc()->VideoWallAddSceneWnd(m_wall.lWallId, info);
        if (rc != 0) {
            wallScenePopError(rc);
            return false;
        }
    }
    WallScreen* w = CreateScreenWidget(bean);
    if (!w)
        return false;
    SyncSceneWindows();
    SortByLayer();
    SelectPane(w->WndId(), 0);
    return true;
}

void WallScene::OpenWindowByCoord()
{
    int minW = m_capability.nMinWndWidth;
    int minH = m_capability.nMinWndHeight;
    int outW = m_outW;
    int outH = m_outH;
    WallScreenInfo dlg(minW, minH, outW, outH, this);
    connect(&dlg, &WallScreenInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    m_preview->resize(0, 0);
    m_preview->show();
    BringToFront(m_preview);
    emit show_screen_coord(true);
    const int result = dlg.exec();
    emit show_screen_coord(false);
    m_preview->hide();
    if (result != QDialog::Accepted)
        return;
    QRect px;
    dlg.GetArea(px);
    QRect pos;
    OnPixel2Pos(px, pos);
    OpenWindow(pos, -1, true);
}

void WallScene::OnEditScreen(CVideoWallSceneWndInfo& window)
{
    int minW = m_capability.nMinWndWidth;
    int minH = m_capability.nMinWndHeight;
    int outW = m_outW;
    int outH = m_outH;
    WallScreenInfo dlg(minW, minH, outW, outH, this);
    connect(&dlg, &WallScreenInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    m_preview->resize(0, 0);
    m_preview->show();
    BringToFront(m_preview);
    emit show_screen_coord(true);
    QRect px;
    OnPos2Pixel(window.rcPos, px);
    dlg.SetArea(px);
    const int result = dlg.exec();
    emit show_screen_coord(false);
    m_preview->hide();
    if (result != QDialog::Accepted)
        return;
    dlg.GetArea(px);
    OnPixel2Pos(px, window.rcPos);
    ApplyWindowMove(window, true);
}

void WallScene::OnWndAreaChanged(QRect& px)
{
    if (!m_preview) {
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("Invalid param"));
        return;
    }
    if (px.left() == 0 && px.top() == 0 && px.right() == 0 && px.bottom() == 0) {
        m_preview->resize(0, 0);
        return;
    }
    QRect pos;
    OnPixel2Pos(px, pos);
    QRect c;
    OnPos2Screen(pos, c);
    m_preview->setGeometry(c);
    // Raised only: bringing it to the front would put back its old size.
    m_preview->raise();
}

// ---------------------------------------------------------------------------
// Drawing with the right mouse button.

void WallScene::SetShowType(int type)
{
    if (type != 3)
        m_showType = type;
    if (m_showType != 0 && m_showType != 1)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("Invalid show type [%1]").arg(m_showType));
    for (WallScreen* w : qAsConst(m_windows))
        w->setVisible(m_showType == 0);
    for (WallLedPane* led : qAsConst(m_leds))
        led->setVisible(m_showType == 1);
    SetRightButtonHeld(m_rightHeld);
    repaint();
}

void WallScene::SetRightButtonHeld(bool held)
{
    m_rightHeld = held;
    for (WallScreen* w : qAsConst(m_windows))
        w->SetInputBlocked(held);
    setCursor(held && m_showType == 0 ? Qt::CrossCursor : Qt::ArrowCursor);
}

QRect WallScene::RubberBand() const
{
    if (!m_bandShown)
        return QRect();
    return QRect(m_bandStart, m_curCorner).normalized();
}

bool WallScene::CheckStartDraw()
{
    if (m_capability.nWndOpenMode == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Window opening is not supported.")));
        return false;
    }
    const QRect drawn(0, 0, DrawWidth(), DrawHeight());
    if (!drawn.contains(m_pressPoint))
        return false;
    if (m_capability.bWndOverlap)
        return true;
    for (WallScreen* w : qAsConst(m_windows))
        if (w->geometry().contains(m_pressPoint) || w->geometry().contains(m_lastPoint)) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Overlapping windows is not supported.")));
            return false;
        }
    return true;
}

void WallScene::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    m_bandStart = m_pressPoint;
    m_drawing = false;
    if (nWorkMode != 0 && event->button() == Qt::RightButton)
        SetRightButtonHeld(true);
    QWidget::mousePressEvent(event);
}

void WallScene::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    m_lastPoint = p;
    if ((p - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()
        && (m_showType == 0 || m_showType == 1) && m_rightHeld)
        m_drawing = CheckStartDraw();
    if (m_drawing) {
        m_bandShown = true;
        m_curCorner = QPoint(qBound(0, p.x(), qMax(0, DrawWidth() - 1)),
                             qBound(0, p.y(), qMax(0, DrawHeight() - 1)));
    }
    repaint();
    QWidget::mouseMoveEvent(event);
}

void WallScene::mouseReleaseEvent(QMouseEvent* event)
{
    m_lastPoint = m_curCorner;
    m_bandShown = false;
    m_bandStart = QPoint();
    m_curCorner = QPoint();
    if (m_drawing) {
        const QRect px(QPoint(qMin(m_pressPoint.x(), m_lastPoint.x()),
                              qMin(m_pressPoint.y(), m_lastPoint.y())),
                       QPoint(qMax(m_pressPoint.x(), m_lastPoint.x()),
                              qMax(m_pressPoint.y(), m_lastPoint.y())));
        m_drawing = false;
        SetRightButtonHeld(false);
        FinishDraw(px);
    }
    repaint();
    m_drawing = false;
    SetRightButtonHeld(false);
    QWidget::mouseReleaseEvent(event);
}

void WallScene::FinishDraw(const QRect& px)
{
    QRect pos(QPoint(Screen2PosX(px.left()), Screen2PosY(px.top())),
              QPoint(Screen2PosX(px.right()), Screen2PosY(px.bottom())));
    if (m_showType == 1) {
        if (m_leds.size() < m_capability.nMaxLed)
            OnAddLed(pos);
        else
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more LEDs allowed.")));
        return;
    }
    pos.setLeft(qMax(0, pos.left()));
    pos.setTop(qMax(0, pos.top()));
    pos.setRight(qMin(m_extentX, pos.right()));
    pos.setBottom(qMin(m_extentY, pos.bottom()));
    qint64 chn = -1;
    if (CheckOpenArea(pos, chn))
        OpenWindow(pos, chn, false);
}

// ---------------------------------------------------------------------------
// LEDs.

WallLedPane* WallScene::FindLed(COMMON_ID ledId) const
{
    for (WallLedPane* led : m_leds)
        if (led->ledId == ledId)
            return led;
    return nullptr;
}

namespace {

void wallSceneApplyLed(WallLedPane* pane, const CVideoWallLEDBean& led, int canvasMode)
{
    pane->SetPos(led.rcArea);
    pane->SetLedInfo(led);
    pane->UpdatePalette(led);
    pane->SetAlignment(led);
    pane->SetEnabled(led.bEnable != 0);
    // A read-only canvas only shows the LEDs.
    pane->SetLocked(canvasMode == 0);
}

} // namespace

WallLedPane* WallScene::CreateLedWidget(const CVideoWallLEDBean& led)
{
    auto* pane = new WallLedPane(&m_extentX, &m_extentY, this);
    pane->ledId = led.lLedId;
    connect(pane, &WallLedPane::led_moved, this, &WallScene::onLedPaneMoved);
    connect(pane, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(pane, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(pane, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(pane, &WallPaneBase::convert_pos_2_pixel, this,
            [this](const QRect& pos, QRect& px) { OnPos2Pixel(pos, px); });
    connect(pane, &WallLedPane::cal_RealPointSize, this, &WallScene::OnCalRealPointSize);
    connect(this, &WallScene::show_led_coord, pane, &WallLedPane::OnShowCoord);
    connect(pane, &WallLedPane::led_closed, this, &WallScene::OnDellLed);
    connect(pane, &WallLedPane::led_edited, this, &WallScene::OnEditlLed);
    connect(pane, &WallLedPane::led_enabled, this, &WallScene::OnEnablelLed);
    m_leds.append(pane);
    wallSceneApplyLed(pane, led, nWorkMode);
    pane->setVisible(m_showType == 1);
    pane->raise();
    return pane;
}

void WallScene::SyncLeds()
{
    for (WallLedPane* pane : QList<WallLedPane*>(m_leds)) {
        bool kept = false;
        for (const CVideoWallLEDBean& led : m_scene.listLed)
            kept = kept || led.lLedId == pane->ledId;
        if (!kept) {
            m_leds.removeOne(pane);
            pane->hide();
            pane->deleteLater();
        }
    }
    for (const CVideoWallLEDBean& led : m_scene.listLed) {
        if (WallLedPane* pane = FindLed(led.lLedId))
            wallSceneApplyLed(pane, led, nWorkMode);
        else
            CreateLedWidget(led);
    }
}

void WallScene::AddOrUpdateLed(const CVideoWallLEDBean& led)
{
    if (WallLedPane* pane = FindLed(led.lLedId)) {
        wallSceneApplyLed(pane, led, nWorkMode);
        for (CVideoWallLEDBean& stored : m_scene.listLed)
            if (stored.lLedId == led.lLedId) {
                stored = led;
                break;
            }
        return;
    }
    CreateLedWidget(led);
    m_scene.listLed.push_back(led);
}

bool WallScene::RemoveLed(COMMON_ID ledId)
{
    bool found = false;
    if (WallLedPane* pane = FindLed(ledId)) {
        m_leds.removeOne(pane);
        pane->hide();
        pane->deleteLater();
        found = true;
    }
    for (auto it = m_scene.listLed.begin(); it != m_scene.listLed.end(); ++it)
        if (it->lLedId == ledId) {
            m_scene.listLed.erase(it);
            found = true;
            break;
        }
    return found;
}

bool WallScene::CheckLedArea(COMMON_ID ledId, const QRect& area)
{
    if (IsAreaUnbound(area)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Cannot create LED on areas not bound to a decoding channel.")));
        return false;
    }
    // LEDs may touch edge to edge: only the inside counts.
    const QRect inner = area.adjusted(1, 1, -1, -1);
    for (const CVideoWallLEDBean& led : m_scene.listLed)
        if (led.lLedId != ledId && inner.intersects(led.rcArea)) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Cannot overlap LEDs.")));
            return false;
        }
    return true;
}

void WallScene::OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok)
{
    ok = CheckLedArea(ledId, area);
}

void WallScene::OnDLedCount(qint32& scrolling, qint32& fixed)
{
    scrolling = 0;
    for (const CVideoWallLEDBean& led : m_scene.listLed)
        if (led.font.nMoveMode != 0)
            ++scrolling;
    fixed = qint32(m_scene.listLed.size()) - scrolling;
}

void WallScene::OnCalRealPointSize(qint32 px, double& out)
{
    out = 0.0;
    if (m_outH == 0)
        return;
    out = double(qint32(px * DrawHeight())) / m_outH;
}

void WallScene::onLedPaneMoved(COMMON_ID ledId, QRect& area)
{
    WallLedPane* pane = FindLed(ledId);
    if (nWorkMode != 2) {
        for (const CVideoWallLEDBean& led : m_scene.listLed) {
            if (led.lLedId != ledId)
                continue;
            if (!CheckLedArea(ledId, area))
                break;
            CVideoWallLEDBean copy = led;
            copy.rcArea = area;
            if (copy.font.nFontSize == 7 || copy.font.nLetterSpacing == 10)
                OnCalcAutoSize(copy);
            const int rc = svc()->VideoWallEditLED(m_wall.lWallId, copy);
            if (rc == 0) {
                // The pane shows the area the library stored.
                AddOrUpdateLed(copy);
                return;
            }
            wallScenePopError(rc);
            break;
        }
    }
    // Offline, refused or failed: the LED goes back where it is stored.
    if (pane)
        pane->Relayout();
}

void WallScene::OnCalcAutoSize(CVideoWallLEDBean& led)
{
    constexpr int kMinSide = 48;
    constexpr int kMargin = 8;
    QRect px = led.rcArea;
    OnPos2Pixel(led.rcArea, px);
    if (px.right() - px.left() < kMinSide)
        px.setRight(px.left() + kMinSide - 1);
    if (px.bottom() - px.top() < kMinSide)
        px.setBottom(px.top() + kMinSide - 1);
    const int height = px.bottom() - px.top();
    const int width = px.right() - px.left();
    const QString text = QString::fromUtf8(led.strText.c_str());
    const QStringList lines = text.split(QChar('\r'));
    const int lineCount = lines.size();
    const int fontLimit = m_capability.nLedFontLimit;
    int size = 0;
    int needed = height;
    if (led.font.nFontSize == 7) {
        int sizePx = 0;
        if (fontLimit != -1) {
            if (lineCount > 0) {
                size = qMin(qMax((height - 2 * kMargin) / lineCount, kMinSide), fontLimit);
                sizePx = size;
            }
        } else {
            for (int code = 6; code >= 1; --code)
                if (kMargin + lineCount * LedFontSizeToPixel(code) + kMargin <= height) {
                    size = code;
                    break;
                }
            sizePx = LedFontSizeToPixel(size);
        }
        needed = qMax(lineCount * sizePx, height);
    }
    int spacing = 0;
    const int spacingLimit = m_capability.nLedSpacingLimit;
    if (led.font.nLetterSpacing == 10 && spacingLimit != -1) {
        int fontPx = 0;
        const int code = led.font.nFontSize;
        if (code >= 0 && code <= 6)
            fontPx = LedFontSizeToPixel(code);
        else if (code == 7)
            fontPx = fontLimit != -1 ? size : LedFontSizeToPixel(size);
        else
            fontPx = code;
        int result = 2048;
        for (const QString& line : lines) {
            const int n = line.size();
            if (n < 2)
                continue;
            const int h = CountHalfWidthChars(line);
            int lineSpacing = int(((n - h) * fontPx + h * (fontPx / 2)) * (-0.9)
                                  + (width - 2 * kMargin))
                              / (n - 1);
            lineSpacing = qMin(qMax(lineSpacing, 0), spacingLimit);
            result = qMin(result, lineSpacing);
            if (result < 1) {
                result = 0;
                break;
            }
        }
        spacing = result;
    }
    led.font.nCustomFontSize = size;
    led.font.nAutoLetterSpacing = spacing;
    px.setBottom(px.top() + (led.font.nFontSize == 7 ? needed : height));
    OnPixel2Pos(px, led.rcArea);
    if (led.rcArea.bottom() > m_extentY - 1)
        led.rcArea.setBottom(m_extentY - 1);
}

void WallScene::RunLedDialog(const CVideoWallLEDBean& led)
{
    WallLedInfo dlg(this);
    dlg.BindCanvas(this);
    connect(&dlg, &WallLedInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    m_preview->resize(0, 0);
    m_preview->show();
    BringToFront(m_preview);
    emit show_led_coord(true);
    m_ledEditing = true;
    update();
    int outW = m_outW;
    int outH = m_outH;
    dlg.SetLedInfo(m_wall.lWallId, led, m_capability, &outW, &outH);
    dlg.exec();
    m_ledEditing = false;
    emit show_led_coord(false);
    update();
    m_preview->hide();
}

void WallScene::OnAddLed(QRect& area)
{
    if (m_leds.size() >= m_capability.nMaxLed) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more LEDs allowed.")));
        return;
    }
    if (area.left() == 0 && area.top() == 0 && area.right() == 0 && area.bottom() == 0)
        area = QRect(QPoint(0, 0), QPoint(m_extentX, WALL_SCREEN_UNITS / 2));
    CVideoWallLEDBean led;
    led.rcArea = area;
    RunLedDialog(led);
}

void WallScene::OnEditlLed(COMMON_ID ledId)
{
    for (const CVideoWallLEDBean& led : m_scene.listLed)
        if (led.lLedId == ledId) {
            const CVideoWallLEDBean copy = led;
            RunLedDialog(copy);
            return;
        }
}

void WallScene::OnDellLed(COMMON_ID ledId)
{
    std::list<CBatchTaskResult> items(1);
    items.front().lId = ledId;
    const int rc = svc()->VideoWallDelLED(m_wall.lWallId, items);
    if (rc != 0)
        wallScenePopError(rc);
}

void WallScene::OnEnablelLed(COMMON_ID ledId, bool enable)
{
    CVideoWallLEDBean stored;
    bool known = false;
    for (const CVideoWallLEDBean& led : m_scene.listLed)
        if (led.lLedId == ledId) {
            stored = led;
            known = true;
        }
    // The LED's button already shows the state asked for: a refusal puts the
    // pane back on the stored record.
    const auto keepStored = [&] {
        if (WallLedPane* pane = known ? FindLed(ledId) : nullptr)
            wallSceneApplyLed(pane, stored, nWorkMode);
    };
    if (enable && known && !CheckLedArea(ledId, stored.rcArea)) {
        keepStored();
        return;
    }
    const int rc = svc()->VideoWallLEDSetEnable(m_wall.lWallId, ledId, enable ? 1 : 0);
    if (rc != 0) {
        wallScenePopError(rc);
        keepStored();
    }
}

void WallScene::DeleteAllLeds()
{
    if (m_scene.listLed.empty())
        return;
    std::list<CBatchTaskResult> items;
    for (const CVideoWallLEDBean& led : m_scene.listLed) {
        CBatchTaskResult item;
        item.lId = led.lLedId;
        items.push_back(item);
    }
    const int rc = svc()->VideoWallDelLED(m_wall.lWallId, items);
    if (rc != 0) {
        wallScenePopError(rc);
        return;
    }
    m_scene.listLed.clear();
}

void WallScene::EnableAllLeds(bool enable)
{
    for (const CVideoWallLEDBean& led : std::list<CVideoWallLEDBean>(m_scene.listLed)) {
        const int rc = svc()->VideoWallLEDSetEnable(m_wall.lWallId, led.lLedId, enable ? 1 : 0);
        if (rc != 0)
            wallScenePopError(rc);
    }
}

// ---------------------------------------------------------------------------
// Whole-wall decoding.

int WallBatchPlayThread::RunTask()
{
    for (CVideoWallLiveParam request : qAsConst(m_requests)) {
        svc()->VideoWallStopPlay(request.lWallId, request.nWndId, request.nSubWndId);
        auto* record = new CVideoWallSceneSubWndInfo;
        record->nSubWndId = request.nSubWndId;
        record->lChnId = request.lChnId;
        record->nStream = request.nStream;
        const int rc = svc()->VideoWallRealPlay(request);
        record->nPlayType = rc == 0 ? 2 : 0;
        if (rc == 0)
            record->nChnType = request.nChnType;
        emit play_finished(record, request.nWndId, rc);
    }
    return 0;
}

int WallScreenStopAllThread::RunTask()
{
    for (const QPair<int, int>& pane : qAsConst(m_panes)) {
        const int rc = svc()->VideoWallStopPlay(m_wallId, pane.first, pane.second);
        if (rc != 0) {
            m_failure = rc;
            continue;
        }
        emit stop_play_finished(pane.first, pane.second);
    }
    return 0;
}

void WallScene::StartAllDecoding()
{
    QList<CVideoWallLiveParam> requests;
    for (WallScreen* w : qAsConst(m_windows)) {
        CVideoWallSceneWndBean record = w->Window();
        for (auto& kv : record.mapSubWnd) {
            CVideoWallSceneSubWndInfo& p = kv.second;
            if (p.lChnId <= 0 || p.nPlayType == 2)
                continue;
            if (nWorkMode == 2) {
                p.nPlayType = 2;
                continue;
            }
            CVideoWallLiveParam request;
            request.lWallId = m_wall.lWallId;
            request.nWndId = w->WndId();
            request.nSubWndId = kv.first;
            request.lChnId = p.lChnId;
            request.nStream = p.nStream;
            request.nChnType = p.nChnType;
            if (p.nChnType == 9)
                request.nPlayType = 12;
            requests << request;
        }
        if (nWorkMode == 2)
            w->UpdatePanes(record);
    }
    if (requests.isEmpty()) {
        SyncSceneWindows();
        return;
    }
    auto* task = new WallBatchPlayThread(requests);
    connect(task, &WallBatchPlayThread::play_finished, this, &WallScene::OnPlayFinished,
            Qt::QueuedConnection);
    StartTask(task);
}

void WallScene::OnPlayFinished(CVideoWallSceneSubWndInfo* record, int wndId, int result)
{
    if (!record) {
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("pBean is null"));
        return;
    }
    if (WallScreen* w = WindowById(wndId)) {
        w->UpdatePane(*record, result);
        if (wndId == m_selWnd && record->nSubWndId == m_selPane)
            emit sel_chn(record->lChnId);
    }
    delete record;
}

void WallScene::StopAllDecoding()
{
    QList<QPair<int, int>> panes;
    for (WallScreen* w : QList<WallScreen*>(m_windows)) {
        CVideoWallSceneWndBean record = w->Window();
        if (record.lPatrolId > 0) {
            // The binding goes: every window of it stops showing the sequence.
            const long long bind = GetBindingOfWindow(w->WndId());
            if (bind != -1 && !DeletePatrolBind(bind))
                continue;
            record.lPatrolId = -1;
            w->UpdatePanes(record);
            w->RefreshLayout();
            continue;
        }
        for (auto& kv : record.mapSubWnd) {
            if (kv.second.nPlayType == 0)
                continue;
            if (nWorkMode == 2)
                kv.second.nPlayType = 0;
            else
                panes << qMakePair(w->WndId(), kv.first);
        }
        if (nWorkMode == 2)
            w->UpdatePanes(record);
    }
    if (panes.isEmpty()) {
        SyncSceneWindows();
        return;
    }
    auto* task = new WallScreenStopAllThread(m_wall.lWallId, panes);
    connect(task, &WallScreenStopAllThread::stop_play_finished, this,
            &WallScene::OnStopPlayFinished, Qt::QueuedConnection);
    StartTask(task);
}

void WallScene::OnStopPlayFinished(int wndId, int subWndId)
{
    WallScreen* w = WindowById(wndId);
    if (!w)
        return;
    CVideoWallSceneWndBean record = w->Window();
    if (record.lPatrolId > 0) {
        record.lPatrolId = -1;
        record.mapSubWnd.clear();
        w->UpdatePanes(record);
        w->RefreshLayout();
        return;
    }
    auto it = record.mapSubWnd.find(subWndId);
    if (it == record.mapSubWnd.end())
        return;
    it->second.nPlayType = 0;
    w->UpdatePane(it->second, 0);
}

void WallScene::OnTaskFinished(int result, TaskThread* thread)
{
    if (auto* stop = qobject_cast<WallScreenStopAllThread*>(thread))
        if (stop->FailureCode() != 0)
            wallScenePopError(stop->FailureCode());
    // A refused audio assignment stopped the rest: it is shown, and the
    // canvas shows where the sound went before the refusal.
    if (qobject_cast<WallBatchOperateAudioThread*>(thread) && result != 0) {
        wallScenePopError(result);
        RefreshAudioOut();
    }
    SyncSceneWindows();
}

#include "moc_wall_scene.cpp"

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
    if (!m_title)
        return;
    m_title->setGeometry(0, 0, width(), WallScreenStatus::kHeight);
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
        const int at = grid ? grid->indexOf(pane) : -1;
        if (at >= 0)
            grid->getItemPosition(at, &row, &col, &rowSpan, &colSpan);
        pane->SetTopInset(shown && !m_showCoord && at >= 0 && row == 0 ? WallScreenStatus::kHeight
                                                                       : 0);
    }
    m_title->raise();
    m_number->move(0, top - 1);
    m_number->raise();
    if (m_alarmMarkBtn)
        m_alarmMarkBtn->raise();
}

bool WallScreen::HasSelectedPane() const
{
    return std::any_of(m_panes.begin(), m_panes.end(), [](WallPane* p) { return p->IsSelected(); });
}

void WallScreen::SetTitleSelected(bool selected)
{
    if (!m_title)
        return;
    auto* scene = qobject_cast<WallScene*>(parentWidget());
    const bool ops = scene && scene->Capability().bUsable != 0;
    if (!selected)
        m_title->hide();
    else if (ops && m_mode != 0)
        m_title->show();
    UpdateTitle();
}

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

void WallScreen::SetLockIcon(bool locked)
{
    if (!m_title)
        return;
    auto* scene = qobject_cast<WallScene*>(parentWidget());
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
    auto* scene = qobject_cast<WallScene*>(parentWidget());
    if (!m_alarmMarkBtn || !scene || scene->Wall().nWallType == VIDEO_WALL_DC) {
        if (m_alarmMarkBtn)
            m_alarmMarkBtn->hide();
        return;
    }
    if (m_alarmMark) {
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
    CVideoWallSceneWndInfo info = m_window;
    emit edit_screen(info);
}

void WallScreen::OnContextMenu(QMenu& menu)
{
    auto* scene = qobject_cast<WallScene*>(parentWidget());
    if (!scene || scene->Wall().nWallType != VIDEO_WALL_KV || scene->Capability().bUsable == 0)
        return;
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
            auto* canvas = qobject_cast<WallScene*>(parentWidget());
            if (ToggleLock() && canvas)
                canvas->SyncSceneWindows();
        });
        connect(m_actFull, &QAction::triggered, this, [this] {
            if (auto* canvas = qobject_cast<WallScene*>(parentWidget()))
                canvas->MaxWindow(this);
        });
    }
    menu.addAction(m_actTop);
    menu.addAction(m_actBottom);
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
    maximised = m_window.nMaxState != 0;
    auto* scene = qobject_cast<WallScene*>(parentWidget());
    if (m_window.nLayout == 0) {
        offered = scene && scene->Capability().bUsable != 0 && m_window.bLocked == 0;
        return;
    }
    if (m_window.lPatrolId > 0) {
        offered = false;
        return;
    }
    CVideoWallInfo wall;
    offered = m_wallId > 0 && CServiceManager::GetInstance()->VideoWallGetWall(m_wallId, wall) == 0
              && wall.nWallType == VIDEO_WALL_KV;
}

void WallScreen::ToggleMaxState(int sub)
{
    if (m_window.nMaxState == 0) {
        m_window.nMaxState = m_window.nLayout != 0 ? 1 : 2;
        m_window.nMaxSubWnd = m_window.nLayout != 0 ? sub : 0;
    } else {
        m_window.nMaxState = 0;
        m_window.nMaxSubWnd = 0;
    }
    SetLockIcon(m_window.bLocked != 0);
}

void WallScene::MaxWindow(WallScreen* window)
{
    if (!window) {
        UiLog(3, "UI/wall_scene", __LINE__, QStringLiteral("pScreen == NULL"));
        return;
    }
    bool maximised = false;
    bool offered = false;
    window->GetMaxState(maximised, offered);
    if (!offered)
        return;
    CVideoWallSceneWndBean& bean = window->Window();
    const int sub = m_selWnd == window->WndId() && m_selPane >= 0 ? m_selPane : 0;
    if (nWorkMode == 2) {
        if (bean.nLayout != 0) {
            SelectPane(window->WndId(), 0);
            SetCurWindowLayout(0);
        } else {
            bean.rcPos = FullScreensRect(bean.rcPos);
            PlaceWindows();
        }
        return;
    }
    CServiceManager* mgr = CServiceManager::GetInstance();
    int rc = 0;
    switch (bean.nMaxState) {
    case 0:
        rc = bean.nLayout != 0 ? mgr->VideoWallMaxSubWnd(m_wall.lWallId, bean.nWndId, sub, 1)
                               : mgr->VideoWallMaxWnd(m_wall.lWallId, bean.nWndId, 1);
        break;
    case 1: rc = mgr->VideoWallMaxSubWnd(m_wall.lWallId, bean.nWndId, bean.nMaxSubWnd, 0); break;
    case 2: rc = mgr->VideoWallMaxWnd(m_wall.lWallId, bean.nWndId, 0); break;
    default: break;
    }
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    window->ToggleMaxState(sub);
    PlaceWindows();
    if (WallScreen* w = WindowById(m_selWnd))
        w->raise();
    emit select_changed();
}
