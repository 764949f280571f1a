// The overlays of a pane over its video: the control bar at the bottom, the
// status strip at the top right and the central-recording strip at the top
// left, shown while the mouse is over a playing pane, and the progress slider
// above the bar. The library draws the video itself, so it is told the
// rectangle it plays in and which parts the overlays cover whenever these
// change.

#include "pane/pane_overlay.h"

#include "pane/pane_context.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "pane/video_ptz_manager.h"
#include "service_manager.h"
#include "widgets/custom_slider.h"

#include <QCursor>
#include <QWidget>

namespace {

constexpr int kTwoWayAudioScreen = 6;
constexpr int kSliderHeight = 10;

bool isPlaybackToolScreen(int screen)
{
    return screen == 1 || screen == 11 || screen == 15;
}

} // namespace

PaneOverlay::PaneOverlay(PaneContext& pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{
    if (Tools().statusStrip && Tools().centralStrip)
        ConnectStrips(*Tools().statusStrip, *Tools().centralStrip);
}

void PaneOverlay::ConnectStrips(VideoPlayStatus& strip, video_playmanualstatus& central)
{
    connect(&strip, &VideoPlayStatus::size_changed, this, &PaneOverlay::ResizeCtrlStatus);
    connect(&central, &video_playmanualstatus::size_changed, this, &PaneOverlay::ResizeCtrlManual);
}

const PaneTools& PaneOverlay::Tools() const
{
    return m_pane.Tools();
}

// What covers the bottom of the video: the control bar and the progress
// slider above it, each while it shows.
int PaneOverlay::CoveredBottom(bool ctrlShown) const
{
    return (ctrlShown ? Tools().ctrl->height() : 0)
           + (!Tools().slider || Tools().slider->isHidden() ? 0 : kSliderHeight);
}

void PaneOverlay::ReportCtrlPanel(bool mouseOverStrip)
{
    const VideoPlayCtrl* bar = Tools().ctrl;
    const float bottom = float(CoveredBottom(bar && !bar->isHidden() && !bar->IsHidden()));
    const VideoPlayStatus* strip = mouseOverStrip ? Tools().statusStrip : nullptr;
    const float h = strip ? float(strip->height()) : 0.0f;
    const float w = strip ? float(strip->width()) : 0.0f;
    CServiceManager::GetInstance()->AvSetCtrlPanel(m_pane.Handle(), bottom, h, w, h, 0.0f);
}

void PaneOverlay::OnEnter()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AvSetPlayAreaRect(m_pane.Handle(), m_pane.Widget()->contentsRect());
    if (m_pane.IsLive()) {
        if (m_pane.Status().nPlayStatus == PlayState::IDLE)
            return;
    } else if (Tools().playback->Channel() <= 0 && Tools().bean->status.lChnId <= 0) {
        return;
    }
    if (m_pane.ScreenId() == kTwoWayAudioScreen)
        return;
    if (!m_pane.IsLive() && !isPlaybackToolScreen(m_pane.ScreenId()))
        return;
    if (Tools().bean->status.nPlaying != 0) {
        VideoPlayCtrl* bar = m_pane.PlayCtrl();
        bar->show();
        bar->OnEnter();
        Tools().ptz->OnMouseEnter();
    }
    Tools().bean->SetMouseOver(true);
    PlaceOverlays(true);
    ReportCtrlPanel(Tools().bean->IsMouseOver());
}

void PaneOverlay::OnLeave()
{
    if (m_pane.Status().nPlayStatus == PlayState::IDLE)
        return;
    // Leaving the pane into one of its own overlays or pop-ups keeps them.
    QWidget* pane = m_pane.Widget();
    if (!pane->rect().contains(pane->mapFromGlobal(QCursor::pos()))) {
        if (VideoPlayCtrl* bar = Tools().ctrl)
            bar->OnLeave();
        Tools().bean->SetMouseOver(false);
        PlaceOverlays(true); // the slider goes down to the edge
    }
    Tools().ptz->OnMouseLeave();
    OnSetCtrlPanel();
}

void PaneOverlay::OnSetCtrlPanel()
{
    const float bottom = float(CoveredBottom(Tools().ctrl && !Tools().ctrl->IsHidden()));
    const VideoPlayStatus* s = Tools().statusStrip;
    const bool strip = s && !s->isHidden();
    const float h = strip ? float(s->height()) : 0.0f;
    const float w = strip ? float(s->width()) : 0.0f;
    CServiceManager::GetInstance()->AvSetCtrlPanel(m_pane.Handle(), bottom, h, w, h, 0.0f);
    emit sigRecStatusChanged();
}

void PaneOverlay::PlaceOverlays(bool statusStripLayout)
{
    const int w = m_pane.Widget()->width();
    const int h = m_pane.Widget()->height();
    VideoPlayCtrl* bar = Tools().ctrl;
    const int b = bar ? bar->height() : VideoPlayCtrl::kHeight;
    if (bar) {
        bar->setGeometry(1, h - b - 1, w, b);
        if (!bar->IsHidden())
            bar->raise();
    }
    // The slider rides on the bar while the bar shows, else on the edge.
    const int barTop = !bar || bar->isHidden() || bar->IsHidden() ? h - 1 : h - b - 1;
    if (CustomSlider* slider = Tools().slider) {
        slider->setGeometry(1, barTop - kSliderHeight, qMax(0, w - 2), kSliderHeight);
        if (!slider->isHidden())
            slider->raise();
    }
    if (!Tools().statusStrip)
        return;
    if (statusStripLayout) {
        Tools().statusStrip->move(w - Tools().statusStrip->width() - 3, 2);
        Tools().statusStrip->raise();
    } else {
        Tools().centralStrip->move(0, 1);
        Tools().centralStrip->raise();
    }
}

void PaneOverlay::ResizeCtrlStatus()
{
    PlaceOverlays(true);
}

void PaneOverlay::ResizeCtrlManual()
{
    PlaceOverlays(false);
}

void PaneOverlay::OnMoved()
{
    CServiceManager::GetInstance()->AvSetPlayAreaRect(m_pane.Handle(),
                                                      m_pane.Widget()->contentsRect());
    ResizeCtrlStatus();
}

void PaneOverlay::OnResized()
{
    QWidget* pane = m_pane.Widget();
    CServiceManager::GetInstance()->AvSetPlayAreaRect(m_pane.Handle(), pane->contentsRect());
    Tools().ptz->SetPaneSize(pane->contentsRect().width(), pane->contentsRect().height());
    ResizeCtrlStatus();
    ResizeCtrlManual();
}

void PaneOverlay::HideTools()
{
    if (VideoPlayCtrl* bar = Tools().ctrl) {
        bar->OnLeave();
        bar->hide();
    }
    Tools().bean->SetMouseOver(false);
    if (Tools().statusStrip) {
        Tools().statusStrip->hide();
        Tools().centralStrip->hide();
    }
    if (Tools().slider)
        Tools().slider->hide();
}

#include "moc_pane_overlay.cpp"
