// The playback page's control bar and synchronous playback.

#include "playback/playback_sync_bar.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "playback/playback_context.h"
#include "playback/playback_file_view.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_video_manager.h"
#include "timeline/playback_timeline_form.h"
#include "video/layout_manager.h"
#include "video/video_play.h"

#include "svc_codes.h"

namespace {

const char kPlaybackSyncLogSrc[] = "UI/playback_form";

} // namespace

PlaybackSyncBar::PlaybackSyncBar(PlaybackContext& page)
    : m_page(page)
    , m_w(page.Widgets())
    , m_speed(PLAYBACK_SPEED_NORMAL)
{}

// Sets this object's own state only. The timeline and the engines are not told, so a caller that
// needs them in line must set them separately.
void PlaybackSyncBar::Reset()
{
    m_sync = false;
    m_speed = PLAYBACK_SPEED_NORMAL;
    m_syncPaused = true;
}

void PlaybackSyncBar::ResetSpeed()
{
    m_speed = PLAYBACK_SPEED_NORMAL;
}

// Switches both ways. The clock is paused on entering and on leaving, and the timeline and each
// engine learn the new mode before the bar is redrawn.
void PlaybackSyncBar::OnSyncPlay(bool sync)
{
    if (sync) {
        // Synchronous play starts at a time picked on the timeline, on the
        // devices' recordings; until then no pane plays and the clock waits.
        for (int i = 0; i < kPlaybackPanes; ++i)
            if (VideoPlay* p = m_w.video->Pane(i))
                p->StopPlay();
        m_syncPaused = true;
        m_w.timeline->SetSyncPaused(true);
        m_w.timeline->SetSyncSource(RECORD_SRC_DEVICE);
        m_w.timeline->SetPlaySource(RECORD_SRC_DEVICE);
    } else {
        // Back to normal play: panes paused in step play on by themselves.
        for (int i = 0; i < kPlaybackPanes; ++i) {
            VideoPlay* p = m_w.video->Pane(i);
            // A missing pane counts as idle, so the PausePlay call below is never reached through
            // a null pointer.
            const int playState = p ? p->GetStatusBean()->status.nPlayStatus : PlayState::IDLE;
            if (playState == PlayState::RECORDED_FIRST || playState == PlayState::RECORDED)
                p->GetPlaybackMgr()->PausePlay(false);
        }
        m_w.timeline->SetSyncPaused(true);
    }
    // Must be set before RefreshCtrlBar, which picks the common clock's state or the pane's own by
    // it.
    m_sync = sync;
    m_w.timeline->SetSyncMode(sync);
    for (int i = 0; i < kPlaybackPanes; ++i)
        if (VideoPlaybackMgr* e = m_page.Engine(i))
            e->SetSync(sync);
    RefreshCtrlBar();
}

// Passes a time of the common clock to the panes of the current layout that have a channel, along
// with the common speed. Times arriving outside synchronous mode are dropped.
void PlaybackSyncBar::OnSyncPlayTime(RECORD_SRC_E source, QDateTime& time, N_TIME_T threshold)
{
    if (!m_sync)
        return;
    const int panes = LayoutManager::paneCountOf(m_w.video->Layout());
    // Both bounds matter: panes outside the layout are not driven, and a layout with more panes
    // than the page has cannot run past the last engine.
    for (int i = 0; i < panes && i < kPlaybackPanes; ++i) {
        VideoPlaybackMgr* e = m_page.Engine(i);
        if (e && e->Channel() > 0) {
            e->SetSync(true);
            e->SyncPlayTime(source, time, int(threshold), m_speed);
        }
    }
    // In step the panes ask for no play time of their own: the common time
    // moves the file list's playing mark.
    m_w.right->FileView()->SyncPlayTime(time);
}

// Picking a time is what starts synchronous play: it lifts the pause set by OnSyncPlay or
// StopSyncClock, then sends each visible pane with a channel to the same time and speed.
void PlaybackSyncBar::OnPlaySyncRecord(QDateTime& time, RECORD_SRC_E source)
{
    if (!m_sync)
        return;
    m_syncPaused = false;
    m_w.timeline->SetSyncPaused(false);
    const int panes = LayoutManager::paneCountOf(m_w.video->Layout());
    for (int i = 0; i < panes && i < kPlaybackPanes; ++i) {
        VideoPlaybackMgr* e = m_page.Engine(i);
        if (e && e->Channel() > 0) {
            e->SetSync(true);
            e->PlayAtDateTime(time, source, m_speed, false, true);
        }
    }
    RefreshCtrlBar();
    m_w.right->FileView()->SyncPlayTime(time);
}

// The argument is true for play, while PausePlay takes true for pause, hence the negations.
void PlaybackSyncBar::OnPausePlay(bool play)
{
    if (m_sync) {
        m_syncPaused = !play;
        m_w.timeline->SetSyncPaused(!play);
        // Goes over all panes, not just those of the layout, so one hidden by a smaller layout is
        // paused or resumed too.
        for (int i = 0; i < kPlaybackPanes; ++i)
            if (VideoPlaybackMgr* e = m_page.Engine(i))
                if (e->Channel() > 0)
                    e->PausePlay(!play);
    } else if (m_page.SelectedPaneValid()) {
        VideoPlay* pane = m_w.video->Pane(m_w.video->GetSelPane());
        VideoPlaybackMgr* e = pane->GetPlaybackMgr();
        const int playState = pane->GetStatusBean()->status.nPlayStatus;
        if (playState == PlayState::RECORDED_FIRST || playState == PlayState::RECORDED) {
            // A pane with a recording open is just paused or resumed and keeps its position. An
            // idle pane reacts only to play, and only if it has a channel.
            e->PausePlay(!play);
        } else if ((playState == PlayState::IDLE || playState == PlayState::NOT_LINKED) && play
                   && e->Channel() > 0) {
            // Idle: a stop forgets the play position, so play from what the
            // timeline shows, on a source that has recordings on its day.
            int source = e->RecordSource() ? e->RecordSource() : RECORD_SRC_DEVICE;
            e->SelectRecordSource(m_w.timeline->GetDate(), source);
            m_page.PlayRecord(m_w.timeline->GetViewStartTime(), RECORD_SRC_E(source));
        }
    }
    RefreshCtrlBar();
}

// The speed is remembered even if no pane can take it now, since OnSyncPlayTime and
// OnPlaySyncRecord pass m_speed on to the panes later.
void PlaybackSyncBar::OnChangeSpeed(int code)
{
    m_speed = code;
    m_w.timeline->SetPlaySpeed(code);
    if (m_sync) {
        for (int i = 0; i < kPlaybackPanes; ++i)
            if (VideoPlaybackMgr* e = m_page.Engine(i))
                e->SetPlaySpeed(code);
    } else if (m_page.SelectedPaneValid()) {
        m_page.Engine(m_w.video->GetSelPane())->SetPlaySpeed(code);
    }
}

void PlaybackSyncBar::StopSyncClock()
{
    // A stopped synchronous playback starts again from the timeline, not
    // from where the common clock was.
    m_syncPaused = true;
    m_w.timeline->SetSyncPaused(true);
    m_w.timeline->ClearSyncTime();
}

// Stopping does not leave synchronous mode: m_sync stays set, and the next time picked on the
// timeline starts the panes again through OnPlaySyncRecord.
void PlaybackSyncBar::OnStop()
{
    if (m_sync) {
        StopSyncClock();
        for (int i = 0; i < kPlaybackPanes; ++i)
            if (VideoPlay* p = m_w.video->Pane(i))
                p->StopPlay();
    } else if (m_page.SelectedPaneValid()) {
        m_w.video->Pane(m_w.video->GetSelPane())->StopPlay();
    }
    m_w.right->FileView()->ResetCurrentFile();
    RefreshCtrlBar();
    if (m_page.Family() == PlaybackFamily::EVENT)
        m_w.right->FileView()->RefreshTree();
}

// Steps move the selected pane alone, in synchronous mode as well.
void PlaybackSyncBar::OnStepBack()
{
    if (m_page.SelectedPaneValid())
        m_w.video->Pane(m_w.video->GetSelPane())->StepBack();
}

void PlaybackSyncBar::OnStepForward()
{
    if (m_page.SelectedPaneValid())
        m_w.video->Pane(m_w.video->GetSelPane())->StepForward();
}

void PlaybackSyncBar::RefreshCtrlBar()
{
    const int sel = m_w.video->GetSelPane();
    if (sel < 0 || sel >= kPlaybackPanes || !m_w.video->Pane(sel)) {
        UiLog(3, kPlaybackSyncLogSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(sel));
        return;
    }
    VideoPlay* pane = m_w.video->Pane(sel);
    // A copy, so the values put in for synchronous play below reach the bar without altering the
    // pane's own status.
    CPlayStatusBean status = *pane->GetStatusInfo();
    // The common clock stands in for the selected pane, which may have no recording at this time.
    // Paused gives nPlaying 0 and nPause 1, running gives the reverse.
    if (m_page.Family() == PlaybackFamily::NORMAL && m_sync) {
        status.nPlayStatus = PlayState::RECORDED;
        status.nPlaying = m_syncPaused ? 0 : 1;
        status.nPause = m_syncPaused ? 1 : 0;
        status.nPlaySpeed = m_speed;
    }
    // Stays true until one pane with a channel has a recording on its date, and the loop ends
    // there. If pane 0 has no channel, pane 1 no recording and pane 2 has one, the result is false
    // after pane 2.
    bool noRecords = true;
    for (int i = 0; i < kPlaybackPanes && noRecords; ++i)
        if (VideoPlaybackMgr* e = m_page.Engine(i))
            noRecords = e->Channel() <= 0 || e->NoRecordOnDate();
    m_w.ctrl->UpdateState(m_sync, RECORD_SRC_E(pane->GetPlaybackMgr()->RecordSource()), noRecords,
                          status, pane->GetStatusBean()->IsLockPending());
}
