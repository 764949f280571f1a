// The overlays of a pane over its video: the control bar at the bottom, the
// status strip at the top right and the central-recording strip at the top
// left, shown while the mouse is over a playing pane. The library draws the
// video itself, so it is told the rectangle it plays in and which parts the
// overlays cover whenever these change.

#include "video/video_play.h"

#include "ui_video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptz_manager.h"
#include "widgets/custom_slider.h"

#include <QCursor>
#include <QLabel>
#include <QMoveEvent>
#include <QResizeEvent>

namespace {

constexpr int kTwoWayAudioScreen = 6;

bool isPlaybackToolScreen(int screen)
{
    return screen == 1 || screen == 11 || screen == 15;
}

} // namespace

namespace {

constexpr int kSliderHeight = 10;

} // namespace

// What covers the bottom of the video: the control bar and the progress
// slider above it, each while it shows.
int VideoPlay::CoveredBottom(bool ctrlShown) const
{
    return (ctrlShown ? m_ctrl->height() : 0) + (m_slider->isHidden() ? 0 : kSliderHeight);
}

void VideoPlay::ReportCtrlPanel(bool mouseOverStrip)
{
    const float bottom = float(CoveredBottom(!m_ctrl->isHidden() && !m_ctrl->IsHidden()));
    const float h = mouseOverStrip ? float(m_statusStrip->height()) : 0.0f;
    const float w = mouseOverStrip ? float(m_statusStrip->width()) : 0.0f;
    CServiceManager::GetInstance()->AvSetCtrlPanel(m_hWnd, bottom, h, w, h, 0.0f);
}

void VideoPlay::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AvSetPlayAreaRect(m_hWnd, contentsRect());
    if (m_live) {
        if (m_status.nPlayStatus == 0)
            return;
    } else if (m_playback->Channel() <= 0 && m_statusBean->status.lChnId <= 0) {
        return;
    }
    if (m_screenId == kTwoWayAudioScreen)
        return;
    if (!m_live && !isPlaybackToolScreen(m_screenId))
        return;
    if (m_statusBean->status.nPlaying != 0) {
        m_ctrl->show();
        m_ctrl->OnEnter();
        m_ptzMgr->OnMouseEnter();
    }
    m_statusStrip->SetMouseOver(true);
    PlaceOverlays(true);
    ReportCtrlPanel(m_statusStrip->IsMouseOver());
}

void VideoPlay::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_status.nPlayStatus == 0)
        return;
    // Leaving the pane into one of its own overlays or pop-ups keeps them.
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
        m_ctrl->OnLeave();
        m_statusStrip->SetMouseOver(false);
        PlaceOverlays(true); // the slider goes down to the edge
    }
    m_ptzMgr->OnMouseLeave();
    OnSetCtrlPanel();
}

void VideoPlay::OnSetCtrlPanel()
{
    const float bottom = float(CoveredBottom(!m_ctrl->IsHidden()));
    const bool strip = !m_statusStrip->isHidden();
    const float h = strip ? float(m_statusStrip->height()) : 0.0f;
    const float w = strip ? float(m_statusStrip->width()) : 0.0f;
    CServiceManager::GetInstance()->AvSetCtrlPanel(m_hWnd, bottom, h, w, h, 0.0f);
    emit sigRecStatusChanged();
}

void VideoPlay::PlaceOverlays(bool statusStripLayout)
{
    const int w = width();
    const int h = height();
    const int b = m_ctrl->height();
    m_ctrl->setGeometry(1, h - b - 1, w, b);
    if (!m_ctrl->IsHidden())
        m_ctrl->raise();
    // The slider rides on the bar while the bar shows, else on the edge.
    const int barTop = m_ctrl->isHidden() || m_ctrl->IsHidden() ? h - 1 : h - b - 1;
    m_slider->setGeometry(1, barTop - kSliderHeight, qMax(0, w - 2), kSliderHeight);
    if (!m_slider->isHidden())
        m_slider->raise();
    if (statusStripLayout) {
        m_statusStrip->move(w - m_statusStrip->width() - 3, 2);
        m_statusStrip->raise();
    } else {
        m_centralStrip->move(0, 1);
        m_centralStrip->raise();
    }
}

void VideoPlay::ResizeCtrlStatus()
{
    PlaceOverlays(true);
}

void VideoPlay::ResizeCtrlManual()
{
    PlaceOverlays(false);
}

void VideoPlay::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    CServiceManager::GetInstance()->AvSetPlayAreaRect(m_hWnd, contentsRect());
    ResizeCtrlStatus();
}

void VideoPlay::resizeEvent(QResizeEvent* event)
{
    CServiceManager::GetInstance()->AvSetPlayAreaRect(m_hWnd, contentsRect());
    // The next resize of the video area, when it has its final size, hands
    // its rectangle to the mouse handler.
    m_resizePending = true;
    m_ptzMgr->SetPaneSize(contentsRect().width(), contentsRect().height());
    ResizeCtrlStatus();
    ResizeCtrlManual();
    resetErrorMsg();
    emit size_changed(m_paneIndex);
    QWidget::resizeEvent(event);
}

void VideoPlay::HideOverlays()
{
    ui->oPlayRec->hide();
    ui->label->hide();
    m_ctrl->OnLeave();
    m_ctrl->hide();
    m_statusStrip->SetMouseOver(false);
    m_statusStrip->hide();
    m_centralStrip->hide();
    m_slider->hide();
    update();
}
