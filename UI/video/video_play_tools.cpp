// The small commands of a pane that its control bar and context actions
// trigger: digital zoom on and off, the box-dome linkage modes, two-way
// audio, the instant-playback toggle, the stream sent to a wall window, the
// shown day's download and the relays to the pane's owner (camera and window
// information, wall audio).

#include "video/video_play.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "svc_pane_tools.h"
#include "video/action_manager.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptz_manager.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QPushButton>
#include <QTime>

namespace {

// Translates a linkage mode into the library's mouse area status. A mode without a case of its
// own, such as the automatic one sent by OnLinkAuto(), becomes VIDEO_AREA_NORMAL.
tagVideoAreaStatus areaStatusOfLink(VIDEO_LINK_BALL_E mode)
{
    switch (mode) {
    case VIDEO_LINK_BALL_TRACK: return VIDEO_AREA_LINK_TRACK;
    case VIDEO_LINK_BALL_LINK: return VIDEO_AREA_LINK_CLICK;
    case VIDEO_LINK_BALL_RECT: return VIDEO_AREA_LINK_RECT;
    default: return VIDEO_AREA_NORMAL;
    }
}

} // namespace

// Ties buttons and menu actions to the same slots, so zoom behaves alike from both. The checked
// flag that clicked and triggered carry is dropped: the toggles work out their next state from the
// recorded status. m_ctrl and m_actions must exist already.
void VideoPlay::ConnectToolCommands()
{
    connect(m_ctrl->btnZoom, &QPushButton::clicked, this, &VideoPlay::onClickZoom);
    connect(m_ctrl, &VideoPlayCtrl::sigSelLinkType, this, &VideoPlay::OnSelLinkType);
    connect(m_actions->actDigitalZoom, &QAction::triggered, this, &VideoPlay::onClickZoom);
    connect(m_actions->actLinkAuto, &QAction::triggered, this, &VideoPlay::OnLinkAuto);
    connect(m_actions->actLinkTrack, &QAction::triggered, this, &VideoPlay::OnLinkManual);
    connect(m_actions->actLinkClick, &QAction::triggered, this, &VideoPlay::OnLinkClick);
    connect(m_actions->actLinkRect, &QAction::triggered, this, &VideoPlay::OnLinkRect);
    connect(m_actions->actInstantPlayback, &QAction::triggered, this, &VideoPlay::OnToggleInstant);
    connect(m_actions->actIntercom, &QAction::triggered, this, &VideoPlay::OnToggleIntercom);
    connect(m_actions->actDownload, &QAction::triggered, this, &VideoPlay::OnDownload);
    connect(m_actions->actCameraInfo, &QAction::triggered, this, &VideoPlay::OnViewCameraInfo);
    connect(m_actions->actWindowInfo, &QAction::triggered, this, &VideoPlay::OnWndInfo);
    connect(m_actions->actAudio, &QAction::triggered, this, &VideoPlay::OnAudio);
    connect(m_actions->actPlayToWall, &QAction::triggered, this, &VideoPlay::OnPlayToVideoWall);
}

void VideoPlay::onClickZoom()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int mode = m_statusBean->status.nMouseMode;
    // Both zoom states count as on, so a click in either one leaves zoom. From any other mode, a
    // linkage mode included, the click turns zoom on and replaces that mode.
    const bool on = mode != VIDEO_AREA_ZOOM_ON && mode != VIDEO_AREA_ZOOMED;
    svc->AvSetVideoAreaStatus(m_hWnd, on ? VIDEO_AREA_ZOOM_ON : VIDEO_AREA_NORMAL);
    svc->AvSetDigitalZoom(m_hWnd, on ? 1 : 0);
    if (on) {
        // 3D positioning is switched off while digital zoom has the mouse, and a rectangle left
        // from an earlier zoom is dropped.
        svc->AvSet3DPosition(m_hWnd, 0);
        m_ptzMgr->ResetZoomRect();
    } else {
        // Must precede the library call below, which reads the rectangle back through
        // GetRealZoomRect().
        m_ptzMgr->ResetZoomRect();
        // The whole picture again, and mouse PTZ may steer again.
        svc->AvDigitalZoom(m_hWnd, m_ptzMgr->GetRealZoomRect(), m_ptzMgr->GetRealZoomRect());
        m_ptzMgr->RefreshMousePtz();
    }
    RefreshPlayStatus(-1);
    m_statusBean->SetDigitalZoom(on);
}

// Drops the pane's zoom rectangle without calling the library's zoom functions itself. With
// keepMousePtz set, mouse PTZ is left as it is.
void VideoPlay::ResetZoom(bool keepMousePtz)
{
    m_ptzMgr->ResetZoomRect();
    if (!keepMousePtz)
        m_ptzMgr->RefreshMousePtz();
    RefreshPlayStatus(-1);
}

// Asks the library first. If it refuses, the operator sees the error and both status records keep
// the old mode, so pane and library still agree.
void VideoPlay::OnSelLinkType(VIDEO_LINK_BALL_E mode)
{
    const tagVideoAreaStatus status = areaStatusOfLink(mode);
    const int code = CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, status);
    if (code != 0) {
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    // The record follows the library at once: the mouse draws in the new mode.
    m_statusBean->status.nMouseMode = status;
    // The mode is held twice, in the status bean and in the pane's own copy, and both must change
    // together.
    m_status.nMouseMode = status;
    if (status == VIDEO_AREA_NORMAL)
        m_ptzMgr->RefreshMousePtz();
}

// Ends in the normal area status, so this is also the way out of the track, click and rectangle
// modes.
void VideoPlay::OnLinkAuto()
{
    OnSelLinkType(VIDEO_LINK_BALL_AUTO);
}

void VideoPlay::OnLinkManual()
{
    OnSelLinkType(VIDEO_LINK_BALL_TRACK);
}

void VideoPlay::OnLinkClick()
{
    OnSelLinkType(VIDEO_LINK_BALL_LINK);
}

void VideoPlay::OnLinkRect()
{
    OnSelLinkType(VIDEO_LINK_BALL_RECT);
}

// One command for both directions: a pane whose capabilities include instant playback starts it,
// and another one returns to the live channel remembered by OnClickPlayback(). Without a
// remembered channel nothing happens.
void VideoPlay::OnToggleInstant()
{
    // Starts at 0, so if the call sets no bits the way back to live is taken.
    unsigned int caps = 0;
    CServiceManager::GetInstance()->AvPlayGetCapability(m_hWnd, &caps);
    if (caps & PANE_CAP_INSTANT_PLAYBACK) {
        OnClickPlayback();
        return;
    }
    // Not live with recordings: the pane plays instant playback, back to live.
    if (m_returnChannel > 0)
        StopAndPlayLive(m_returnChannel, m_returnStream, false, false, PLAY_TYPE_LIVE);
}

// A talk status of 0 asks for intercom on, and any other value asks for it off.
void VideoPlay::OnToggleIntercom()
{
    OnSetIntercom(m_statusBean->status.nTalk == 0);
}

void VideoPlay::StopIntercom()
{
    emit stop_intercom();
}

void VideoPlay::StartIntercomOnHandle()
{
    emit start_intercom(m_hWnd);
}

void VideoPlay::StartSoundOnHandle()
{
    emit start_sound(m_hWnd);
}

// Returns the path the library filled in, or an empty string if the snapshot failed; callers have
// to test for that.
QString VideoPlay::SnapshotPath()
{
    QString path;
    if (CServiceManager::GetInstance()->AvSnapshot(m_hWnd, m_snapReview ? 1 : 0, path) != 0)
        return QString();
    return path;
}

// Asks for the whole day being played, in this computer's local time, as seconds since the epoch.
// On a day of 24 hours the two ends lie 86399 seconds apart.
void VideoPlay::OnDownload()
{
    const QDate date = m_playback->GetPlayDate();
    const QDateTime begin(date, QTime(0, 0, 0), Qt::LocalTime);
    const QDateTime end(date, QTime(23, 59, 59), Qt::LocalTime);
    emit download_event(begin.toSecsSinceEpoch(), end.toSecsSinceEpoch());
}

// Passes the pane's index along, so that the receiver knows which pane asked.
void VideoPlay::OnViewCameraInfo()
{
    emit view_CameraInfo(m_paneIndex);
}

void VideoPlay::OnWndInfo()
{
    emit show_WndInfo();
}

void VideoPlay::OnAudio()
{
    emit sig_Audio();
}
