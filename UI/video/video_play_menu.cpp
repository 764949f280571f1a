// The pane's right-click menu and what its display and tool actions hand on:
// the display ratio, the PTZ and fisheye tool windows of the screen manager,
// the tracking mode, the fisheye layout, the image adjustment dialog, the VCA
// rule overlay and the result of a stream change.

#include "video/video_play.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "video/action_manager.h"
#include "video/image_adjust_dlg.h"
#include "video/video_background.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_ptz_manager.h"
#include "widgets/custom_menu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int kWallScreen = 14;
constexpr int kAudioPageScreen = 6;
constexpr int kDecodingCardWall = 2;

QString errorText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// The device id of a channel: its low 32 bits, sign-extended.
int deviceIdOf(CHN_ID chnId)
{
    return static_cast<int>(static_cast<qint32>(chnId & 0xffffffffLL));
}

} // namespace

void VideoPlay::ConnectPaneTools()
{
    // Sound and two-way audio go through the conflict checks first.
    connect(m_ctrl, &VideoPlayCtrl::set_sound, this, &VideoPlay::OnSetSound);
    connect(m_ctrl, &VideoPlayCtrl::set_intercom, this, &VideoPlay::OnSetIntercom);
    connect(this, &VideoPlay::start_sound, m_worker, &VideoBackground::OnStartSound,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::stop_sound, m_worker, &VideoBackground::OnStopSound,
            Qt::QueuedConnection);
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

    // Display and tool hand-offs of the context menu and the control bar.
    connect(m_actions->actStretch, &QAction::triggered, this, &VideoPlay::OnStretch);
    connect(m_actions->actScale, &QAction::triggered, this, &VideoPlay::onScale);
    connect(m_actions->actPtz, &QAction::triggered, this, &VideoPlay::onClickPtz);
    connect(m_actions->actFisheye, &QAction::triggered, this, &VideoPlay::onClickFisheye);
    connect(m_actions->actTracking, &QAction::triggered, this, &VideoPlay::onClick5ePTZ);
    connect(m_actions->actVideoSettings, &QAction::triggered, this, &VideoPlay::OnImageEnhance);
    connect(m_actions->actVcaRule, &QAction::triggered, this, &VideoPlay::OnClickIva);
    connect(m_ctrl->btnPtz, &QPushButton::clicked, this, &VideoPlay::onClickPtz);
    connect(m_ctrl->btnFisheye, &QPushButton::clicked, this, &VideoPlay::onClickFisheye);
    connect(m_ctrl->btn5ePTZ, &QPushButton::clicked, this, &VideoPlay::onClick5ePTZ);
    connect(m_ctrl->btnImageEnhance, &QPushButton::clicked, this, &VideoPlay::OnImageEnhance);
}

void VideoPlay::SetWallAudio(bool audioPane, bool audioOn, int wallType, bool audioEnabled)
{
    m_wallAudioPane = audioPane;
    m_wallAudioOn = audioOn;
    m_wallType = wallType;
    m_wallAudioEnabled = audioEnabled;
    m_statusBean->SetWallInfo(wallType, audioEnabled);
    m_statusBean->SetAudioPaneFlags(audioPane, audioOn);
}

void VideoPlay::ShowContextMenu(const QPoint& global)
{
    QMenu* menu = nullptr;
    if (m_screenId == kWallScreen && m_wallAudioPane) {
        if (m_wallType == kDecodingCardWall)
            return;
        menu = new CustomMenu(this);
        if (m_wallAudioEnabled) {
            m_actions->actAudio->setText(m_wallAudioOn ? tr("Turn Audio Off")
                                                       : tr("Turn Audio On"));
            menu->addAction(m_actions->actAudio);
        }
        menu->addAction(m_actions->actWindowInfo);
    } else {
        if (m_live && m_screenId == kAudioPageScreen)
            return;
        if (!m_live && m_screenId != 1 && m_screenId != 11 && m_screenId != 15)
            return;
        menu = CreateContextMenu();
        if (m_screenMenu)
            emit screen_contextmenuevent(*menu);
    }
    if (!menu->isEmpty())
        menu->exec(global);
    delete menu;
}

void VideoPlay::OnStretch()
{
    const int rc = CServiceManager::GetInstance()->AvSetRenderScale(m_hWnd, 0);
    if (rc != 0) {
        ShowPopup(0, errorText(rc));
        return;
    }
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

void VideoPlay::onClick5ePTZ()
{
    const bool tracking = m_statusBean->status.nMouseMode == VIDEO_AREA_TRACKING;
    CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, tracking ? VIDEO_AREA_NORMAL
                                                                          : VIDEO_AREA_TRACKING);
}

void VideoPlay::SetFisheyeFixPtzMode(int pane, int fixMode, int ptzMode)
{
    if (pane != m_paneIndex)
        return;
    const int mouse = m_statusBean->status.nMouseMode;
    m_ctrl->btnZoom->setVisible(mouse != VIDEO_AREA_FISHEYE && mouse != VIDEO_AREA_TRACKING);
    emit set_panestyle(m_paneIndex);
    const int rc = CServiceManager::GetInstance()->AvSetFishEyePtzFixMode(
        m_hWnd, tagFisheyePlayerPtzMode(ptzMode), tagFisheyePlayerfFixMode(fixMode));
    if (rc != 0)
        ShowPopup(0, errorText(rc));
}

void VideoPlay::OnImageEnhance()
{
    ImageEnhance dialog(deviceIdOf(m_status.lChnId), this);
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
    m_status.nIva = m_statusBean->status.nIva;
    m_ctrl->SetIvaState(m_statusBean->status.nIva != 0);
}

void VideoPlay::OnFinishChangeStream(int stream)
{
    switch (stream) {
    case 0: ShowPopup(0, tr("Switched to main stream successfully.")); break;
    case 1: ShowPopup(0, tr("Switched to sub stream successfully.")); break;
    case 2: ShowPopup(0, tr("Switched to third stream successfully.")); break;
    default: break;
    }
}
