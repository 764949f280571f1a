// The pane's right-click menu and what its display and tool actions hand on:
// the display ratio, the PTZ and fisheye tool windows of the screen manager,
// the tracking mode, the fisheye layout, the image adjustment and alarm
// output dialogs, the VCA rule overlay, the emergency alarm, the door of a
// door station, the smart-search grid of playback, the offline view channel
// and the result of a stream change.

#include "video/video_play.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "svc_codes.h"
#include "video/action_manager.h"
#include "video/image_adjust_dlg.h"
#include "video/pane_hand_offs.h"
#include "video/smart_search.h"
#include "video/video_background.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptz_manager.h"
#include "widgets/custom_menu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int kWallScreen = 14;
// On this screen a live pane has no context menu at all; ShowContextMenu returns before building
// one.
constexpr int kAudioPageScreen = 6;
// The value of m_wallType for which an audio pane of the wall gets no menu.
constexpr int kDecodingCardWall = 2;
// The code SetOfflineViewRes gives to setErrMsg, so that the pane shows why it has no picture.
constexpr int kCameraOffline = 2019;
const char kLogSrc[] = "UI/video_play";

QString errorText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// The device id of a channel: its low 32 bits, sign-extended.
int deviceIdOf(CHN_ID chnId)
{
    // The mask drops the high half and the cast to qint32 restores the sign: 0x500000007 gives 7,
    // and a cleared channel of -1 stays -1 instead of becoming 4294967295.
    return static_cast<int>(static_cast<qint32>(chnId & 0xffffffffLL));
}

} // namespace

// Call this once, after m_ctrl, m_worker, m_playback and m_actions exist. A second call would
// connect everything again, and a toggle such as OnClickIva would then run twice for one click and
// undo itself.
void VideoPlay::ConnectPaneTools()
{
    // Sound and two-way audio go through the conflict checks first.
    connect(m_ctrl, &VideoPlayCtrl::set_sound, this, &VideoPlay::OnSetSound);
    connect(m_ctrl, &VideoPlayCtrl::set_intercom, this, &VideoPlay::OnSetIntercom);
    // Queued, so the emit returns at once and the slot runs later from the event loop of the
    // worker's thread. Results come back the same way, which lets their slots touch widgets.
    connect(this, &VideoPlay::start_sound, m_worker, &VideoBackground::OnStartSound,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::stop_sound, m_worker, &VideoBackground::OnStopSound,
            Qt::QueuedConnection);
    // Signal and slot both exist for a window handle and for a channel id, so qOverload has to
    // name the same argument type on both sides.
    connect(this, qOverload<N_HWND>(&VideoPlay::start_intercom), m_worker,
            qOverload<N_HWND>(&VideoBackground::OnStartIntercom), Qt::QueuedConnection);
    connect(this, qOverload<CHN_ID>(&VideoPlay::start_intercom), m_worker,
            qOverload<CHN_ID>(&VideoBackground::OnStartIntercom), Qt::QueuedConnection);
    connect(this, &VideoPlay::stop_intercom, m_worker, &VideoBackground::OnStopIntercom,
            Qt::QueuedConnection);
    connect(m_worker, &VideoBackground::finish_playsound, this, &VideoPlay::OnFinishPlaySound,
            Qt::QueuedConnection);
    connect(m_worker, &VideoBackground::finish_changestream, this, &VideoPlay::OnFinishChangeStream,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::goto_preset, m_worker, &VideoBackground::OnGotoPreset,
            Qt::QueuedConnection);
    connect(m_playback, &VideoPlaybackMgr::smartplay_success, this,
            &VideoPlay::OnOpenSmartAreaDrea);

    // Display and tool hand-offs of the context menu and the control bar.
    connect(m_actions->actStretch, &QAction::triggered, this, &VideoPlay::OnStretch);
    connect(m_actions->actScale, &QAction::triggered, this, &VideoPlay::onScale);
    connect(m_actions->actPtz, &QAction::triggered, this, &VideoPlay::onClickPtz);
    connect(m_actions->actFisheye, &QAction::triggered, this, &VideoPlay::onClickFisheye);
    connect(m_actions->actTracking, &QAction::triggered, this, &VideoPlay::onClick5ePTZ);
    connect(m_actions->actVideoSettings, &QAction::triggered, this, &VideoPlay::OnImageEnhance);
    connect(m_actions->actVcaRule, &QAction::triggered, this, &VideoPlay::OnClickIva);
    connect(m_actions->actMaximize, &QAction::triggered, this, &VideoPlay::OnMaximize);
    connect(m_actions->actAlarmOut, &QAction::triggered, this, &VideoPlay::OnAlarmOut);
    connect(m_actions->actManualAlarm, &QAction::triggered, this, &VideoPlay::onClickAlarm);
    connect(m_actions->actOpenDoor, &QAction::triggered, this, &VideoPlay::slotBtnAccessClicked);
    // The bar buttons share their slots with the menu actions, so a check put into a slot holds
    // for both ways in.
    connect(m_ctrl->btnAlarmOut, &QPushButton::clicked, this, &VideoPlay::OnAlarmOut);
    connect(m_ctrl->btnAccess, &QPushButton::clicked, this, &VideoPlay::slotBtnAccessClicked);
    connect(m_ctrl->btnPtz, &QPushButton::clicked, this, &VideoPlay::onClickPtz);
    connect(m_ctrl->btnFisheye, &QPushButton::clicked, this, &VideoPlay::onClickFisheye);
    connect(m_ctrl->btn5ePTZ, &QPushButton::clicked, this, &VideoPlay::onClick5ePTZ);
    connect(m_ctrl->btnImageEnhance, &QPushButton::clicked, this, &VideoPlay::OnImageEnhance);
}

// Keeps the wall's audio state twice: in the members that ShowContextMenu reads and in the status
// bean. Change it through here, or the two drift apart.
void VideoPlay::SetWallAudio(bool audioPane, bool audioOn, int wallType, bool audioEnabled)
{
    m_wallAudioPane = audioPane;
    m_wallAudioOn = audioOn;
    m_wallType = wallType;
    m_wallAudioEnabled = audioEnabled;
    m_statusBean->SetWallInfo(wallType, audioEnabled);
    m_statusBean->SetAudioPaneFlags(audioPane, audioOn);
}

// Builds the menu afresh for each request, since its entries depend on the screen, the wall audio
// state and live or playback. The early returns all come before a menu is allocated, so they have
// nothing to free.
void VideoPlay::ShowContextMenu(const QPoint& global)
{
    QMenu* menu = nullptr;
    if (m_screenId == kWallScreen && m_wallAudioPane) {
        if (m_wallType == kDecodingCardWall)
            return;
        menu = new CustomMenu(this);
        // Without enabled audio the menu still opens, with the window information as its one
        // entry.
        if (m_wallAudioEnabled) {
            m_actions->actAudio->setText(m_wallAudioOn ? tr("Turn Audio Off")
                                                       : tr("Turn Audio On"));
            menu->addAction(m_actions->actAudio);
        }
        menu->addAction(m_actions->actWindowInfo);
    } else {
        if (m_live && m_screenId == kAudioPageScreen)
            return;
        // Playback panes have a menu on these three screens, the same ones on which enterEvent
        // shows the overlays for playback.
        if (!m_live && m_screenId != 1 && m_screenId != 11 && m_screenId != 15)
            return;
        // The right button belongs to the drawing of the search area.
        if (!m_live && m_smart && m_smart->IsEnabled())
            return;
        // From here the menu belongs to this method. The signal after it passes the menu by
        // reference before it opens, so a directly connected slot can still change its entries.
        menu = CreateContextMenu();
        if (m_screenMenu)
            emit screen_contextmenuevent(*menu);
    }
    if (!menu->isEmpty())
        menu->exec(global);
    // exec() has returned by now, so the menu is closed. The actions from m_actions survive,
    // because QMenu::addAction does not take ownership of an existing action.
    delete menu;
}

// Asks the library first and records ratio 0 only on success, so a refused change leaves the
// stored ratio and the zoom rectangle as they were. onScale does the same with ratio 1.
void VideoPlay::OnStretch()
{
    const int rc = CServiceManager::GetInstance()->AvSetRenderScale(m_hWnd, 0);
    if (rc != 0) {
        ShowPopup(0, errorText(rc));
        return;
    }
    // The pane holds its status in m_status and in the bean; both copies must get the new value.
    m_status.nDisplayRatio = 0;
    m_statusBean->status.nDisplayRatio = 0;
    // A new display ratio starts the digital zoom rectangle afresh.
    m_ptzMgr->ResetZoomRect();
}

void VideoPlay::onScale()
{
    const int rc = CServiceManager::GetInstance()->AvSetRenderScale(m_hWnd, 1);
    if (rc != 0) {
        ShowPopup(0, errorText(rc));
        return;
    }
    m_status.nDisplayRatio = 1;
    m_statusBean->status.nDisplayRatio = 1;
    // A new display ratio starts the digital zoom rectangle afresh.
    m_ptzMgr->ResetZoomRect();
}

void VideoPlay::onClickPtz()
{
    emit show_ptz(m_paneIndex);
}

void VideoPlay::onClickFisheye()
{
    emit show_fisheye(m_paneIndex);
}

// Toggles on the current mouse mode: tracking goes to normal, and everything else, fisheye
// included, goes to tracking. Leaving tracking therefore does not lead back to fisheye.
void VideoPlay::onClick5ePTZ()
{
    const bool tracking = m_statusBean->status.nMouseMode == VIDEO_AREA_TRACKING;
    CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, tracking ? VIDEO_AREA_NORMAL
                                                                          : VIDEO_AREA_TRACKING);
}

void VideoPlay::SetFisheyeFixPtzMode(int pane, int fixMode, int ptzMode)
{
    // A call meant for another pane is ignored, so one signal can serve several panes.
    if (pane != m_paneIndex)
        return;
    const int mouse = m_statusBean->status.nMouseMode;
    // Digital zoom is not offered while the mouse steers a fisheye or tracking view.
    m_ctrl->btnZoom->setVisible(mouse != VIDEO_AREA_FISHEYE && mouse != VIDEO_AREA_TRACKING);
    emit set_panestyle(m_paneIndex);
    // The library takes the PTZ mode before the fix mode, the reverse of this method's parameters.
    // The casts would hide a mix-up of the two ints.
    const int rc = CServiceManager::GetInstance()->AvSetFishEyePtzFixMode(
        m_hWnd, tagFisheyePlayerPtzMode(ptzMode), tagFisheyePlayerfFixMode(fixMode));
    if (rc != 0)
        ShowPopup(0, errorText(rc));
}

void VideoPlay::OnImageEnhance()
{
    ImageEnhance dialog(m_status.lChnId, this);
    dialog.exec();
}

void VideoPlay::OnClickIva()
{
    const bool on = m_statusBean->status.nIva != 0;
    const int rc = CServiceManager::GetInstance()->AvSetIvaState(m_hWnd, on ? 0 : 1);
    if (rc == 0) {
        m_statusBean->status.nIva = on ? 0 : 1;
    } else {
        m_statusBean->status.nIva = 0;
        ShowPopup(0, errorText(rc));
    }
    // Runs after a failed call too, so the second status copy and the button follow the stored
    // state and not the click.
    m_status.nIva = m_statusBean->status.nIva;
    m_ctrl->SetIvaState(m_statusBean->status.nIva != 0);
}

void VideoPlay::OnFinishChangeStream(int stream)
{
    // Only 0, 1 and 2 bring a message; any other value passes silently.
    switch (stream) {
    case 0: ShowPopup(0, tr("Switched to main stream successfully.")); break;
    case 1: ShowPopup(0, tr("Switched to sub stream successfully.")); break;
    case 2: ShowPopup(0, tr("Switched to third stream successfully.")); break;
    default: break;
    }
}

void VideoPlay::OnMaximize()
{
    emit double_click_pane(m_paneIndex);
}

void VideoPlay::OnAlarmOut()
{
    // The runner is supplied through PaneHandOffs and may be unset. A click then leaves a log line
    // and opens nothing.
    const PaneHandOffs::AlarmOutRunner& run = PaneHandOffs::AlarmOut();
    if (!run) {
        UiLog(3, kLogSrc, __LINE__, QStringLiteral("Alarm output control is not available"));
        return;
    }
    run(deviceIdOf(m_status.lChnId), this);
}

void VideoPlay::onClickAlarm()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CPlayStatusBean status;
    // The channel is asked from the library at the moment of the click instead of taken from
    // m_status. If that fails, no alarm is triggered, as the default-made status names no real
    // channel.
    if (const int rc = svc->AvPlayGetStatus(m_hWnd, status)) {
        ShowPopup(0, errorText(rc));
        return;
    }
    if (const int rc = svc->AlarmTriggerEmergency(deviceIdOf(status.lChnId)))
        ShowPopup(0, errorText(rc));
}

void VideoPlay::slotBtnAccessClicked()
{
    // The door is addressed by the pane's window handle, not by a device id as in the alarm calls.
    const int rc = CServiceManager::GetInstance()->AvRemoteOpenDoor(m_hWnd);
    if (rc == 0)
        ShowPopup(1, tr("Door opened successfully."));
    else
        ShowPopup(0, errorText(rc));
}

// Replays a drag as its two ends. The press must come first, since it sets the corner from which
// the release is measured.
void VideoPlay::do3DZoom(QPoint from, QPoint to)
{
    m_ptzMgr->OnMousePress(from);
    m_ptzMgr->OnMouseRelease(to);
}

void VideoPlay::OnPlayToVideoWall()
{
    const PaneHandOffs::WallPlayRunner& run = PaneHandOffs::WallPlay();
    if (!run) {
        UiLog(3, kLogSrc, __LINE__, QStringLiteral("Video wall selection is not available"));
        return;
    }
    run(m_hWnd);
}

void VideoPlay::SetSmartSearch(bool on, CSmartSearch* drawer)
{
    // Switching on without a drawer counts as switching off. The drawer can serve several panes in
    // turn, so it is unbound below only while it still holds this pane's handle; otherwise another
    // pane would lose it.
    if (on && drawer) {
        m_smart = drawer;
        drawer->SetPane(m_statusBean, this);
    } else {
        // A drawer still bound here would keep taking the pane's mouse.
        if (m_smart && m_smart->Hwnd() == m_hWnd)
            m_smart->SetPane(nullptr, nullptr);
        m_smart = nullptr;
    }
    m_statusBean->smartSearch = m_smart != nullptr;
}

// Needs a drawer from an earlier SetSmartSearch. The pane rectangle is handed over only when
// switching on.
void VideoPlay::ShowSmartArea(bool on)
{
    if (!m_smart) {
        UiLog(3, kLogSrc, __LINE__, QStringLiteral("SmartSearch is null"));
        return;
    }
    m_smart->SetEnabled(on);
    CServiceManager::GetInstance()->AvSetSmartAreaStatus(m_hWnd, on ? 1 : 0);
    m_smart->UpdateVideoAreaStatus();
    if (on)
        m_smart->SetPaneRect(QRect(0, 0, width(), height()));
}

void VideoPlay::OnOpenSmartAreaDrea()
{
    if (!m_smart) {
        UiLog(3, kLogSrc, __LINE__, QStringLiteral("SmartSearch is null"));
        return;
    }
    m_smart->OpenDrawing(true);
}

void VideoPlay::ReleaseFisheyeMouse()
{
    // In the other mouse modes no move is sent, so their state is not disturbed.
    const int mouse = m_statusBean->status.nMouseMode;
    if (mouse != VIDEO_AREA_FISHEYE && mouse != VIDEO_AREA_TRACKING)
        return;
    QPoint point(0, 0);
    CServiceManager::GetInstance()->AvMoveMouseEvent(m_hWnd, MOUSE_MOVE_MOVE, 0, 0, point);
}

void VideoPlay::SetOfflineViewRes(const CViewRes& res)
{
    for (CPlayStatusBean* st : {&m_status, &m_statusBean->status}) {
        st->lChnId = res.chnId;
        st->strRegCode = res.regCode;
        st->nStream = res.streamType;
        st->lReserved = res.enableRecord;
        // Counts as playing although no video runs: with 0 here, enterEvent would return early on
        // a live pane and never show the status strip.
        st->nPlayStatus = 1;
    }
    setErrMsg(kCameraOffline);
}

void VideoPlay::ForgetMissingDevice()
{
    // A copy, not a reference: the loop below clears the bean's own string.
    const std::string key = m_statusBean->status.strRegCode;
    if (key.empty())
        return;
    // The library finds the device by its key; a key it no longer finds
    // names a device deleted from the site.
    long long channel = m_statusBean->status.lChnId;
    if (CServiceManager::GetInstance()->ViewCheckLinkChannel(false, key, channel) == 1)
        return;
    for (CPlayStatusBean* st : {&m_status, &m_statusBean->status}) {
        // Without a channel and key the pane is empty again; enterEvent treats ids of 0 or less as
        // no channel in playback.
        st->lChnId = -1;
        st->strRegCode.clear();
        st->nPlayStatus = 0;
        st->nStream = SVC_ANY_STREAM;
    }
    RefreshPlayStatus(0);
}

// Only emits; the queued connection from ConnectPaneTools carries the request to the worker, so
// the caller does not wait for the camera.
void VideoPlay::GotoPreset(CHN_ID channel, int preset)
{
    emit goto_preset(channel, preset);
}
