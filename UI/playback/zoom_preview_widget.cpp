/*
 * Previews a moment of a recording in a small floating window with a playback pane of its own.
 * LoadSource takes channel and day from a page pane and starts playing; the first successful
 * answer marks this pane ready and pauses it. PreviewAt and PreviewSeek then move the position,
 * and a matching answer starts the settle timer, whose timeout shows the window and freezes the
 * picture. The last requested time, source and channel are kept to drop repeated requests and to
 * ignore answers that don't match.
 */
#include "playback/zoom_preview_widget.h"

#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "skin/txt_rc.h"
#include "video/video_play.h"

#include <QVBoxLayout>

ZoomPreviewWidget::ZoomPreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZoomPreviewWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(400, 300);
    // Qt::Tool makes this a window of its own despite the parent, so SetPaneGeometry works in
    // screen coordinates.
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    m_pane = new VideoPlay(false, 0, -1, this, 3, TAB_PAGE_PLAYBACK);
    m_pane->setAttribute(Qt::WA_MouseTracking, false);
    // Starting a running timer restarts it, so a quick run of answers leads to a single timeout
    // after the last one.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kSettleMs);
    VideoPlaybackMgr* e = m_pane->GetPlaybackMgr();
    // The code comes just before the play answer: a play answered with 0
    // plays, whether or not the pane's status event has arrived yet.
    connect(e, &VideoPlaybackMgr::set_err_msg, this, [this](int code) { m_lastCode = code; });
    connect(e, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
            &ZoomPreviewWidget::OnPlayBackFinish);
    connect(e, &VideoPlaybackMgr::finish_setplaypos, this, &ZoomPreviewWidget::OnFinishSetPlayPos);
    connect(&m_timer, &QTimer::timeout, this, &ZoomPreviewWidget::OnTimeOut);
    connect(m_pane, &VideoPlay::refresh_status, this, &ZoomPreviewWidget::VideoPlayDisSet);
}

ZoomPreviewWidget::~ZoomPreviewWidget()
{
    // Deleted while the timer and the other members still exist. This also takes the pane out of
    // the child list, so QWidget does not delete it again.
    delete m_pane;
    m_pane = nullptr;
}

void ZoomPreviewWidget::SetPaneGeometry(int x, int y, int width, int height)
{
    m_pane->setMinimumSize(width, height);
    m_pane->setMaximumSize(width, height);
    m_pane->resize(width, height);
    setGeometry(x, y, width, height);
}

void ZoomPreviewWidget::LoadSource(VideoPlay* source, int recordSource)
{
    if (!m_pane || !source)
        return;
    VideoPlaybackMgr* from = source->GetPlaybackMgr();
    VideoPlaybackMgr* mine = m_pane->GetPlaybackMgr();
    if (recordSource == 0 || recordSource == 0xFFFF || from->Channel() == -1) {
        m_pane->StopPlay();
        mine->ClosePlayback();
        return;
    }
    // The day is already loaded. A change of source alone needs no reload, since PreviewAt passes
    // the source along with the time.
    if (mine->Channel() == from->Channel() && mine->Date() == from->Date())
        return;
    if (mine->Channel() != from->Channel()) {
        m_pane->StopPlay();
        mine->ClosePlayback();
    }
    RecSrcMap day;
    const QDate date = from->Date();
    // Read without a search: only what the page's pane already holds.
    const bool cached = from->HasCachedDate(date, day);
    if (!cached) {
        mine->SearchAndPlay(from->Channel(), uint(recordSource), from->RecordType(), date);
    } else {
        // With no records for this source the method leaves before touching the state fields, so
        // the earlier preview stays in force.
        const auto list = day.constFind(RECORD_SRC_E(recordSource));
        if (list == day.constEnd() || list->empty())
            return;
        mine->LoadRecordMap(from->Channel(), date, day);
        int dayBegin = 0;
        int dayEnd = 0;
        GetDevDayRange(from->Channel(), date, dayBegin, dayEnd, recordSource);
        if (dayBegin != m_lastTime || recordSource != m_source) {
            mine->SetSync(false);
            mine->PlayAtTime(dayBegin, recordSource, m_pane->GetStatusInfo()->nPlaySpeed, false,
                             false);
        }
    }
    m_source = recordSource;
    m_channel = from->Channel();
    // Resetting the time to -1 keeps the next request from being taken for a repeat, and PreviewAt
    // drops requests until OnPlayBackFinish sets the ready flag again.
    m_lastTime = -1;
    m_ready = false;
    m_pending = false;
}

void ZoomPreviewWidget::PreviewAt(int time, int recordSource)
{
    if ((time == m_lastTime && recordSource == m_source) || !m_ready)
        return;
    VideoPlaybackMgr* mine = m_pane->GetPlaybackMgr();
    mine->SetSync(false);
    mine->PlayAtTime(time, recordSource, m_pane->GetStatusInfo()->nPlaySpeed, false, false);
    m_lastTime = time;
    m_source = recordSource;
    m_pending = true;
}

void ZoomPreviewWidget::PreviewSeek(int time)
{
    // Only the time is compared, as a seek stays within the recording source already playing.
    if (time == m_lastTime)
        return;
    m_pane->GetPlaybackMgr()->SeekTo(time, false, false);
    m_lastTime = time;
    m_pending = true;
}

void ZoomPreviewWidget::PlayRecordFile(const CRecordBean& record)
{
    if (!m_pane)
        return;
    m_pane->StopPlay();
    VideoPlaybackMgr* mine = m_pane->GetPlaybackMgr();
    mine->ClosePlayback();
    mine->PlayRecord(record, 0);
    mine->SetSliderFlag(false);
    m_lastTime = -1;
}

void ZoomPreviewWidget::OnPlayBackFinish()
{
    VideoPlaybackMgr* mine = m_pane->GetPlaybackMgr();
    const bool playing = m_lastCode == 0 || m_pane->GetStatusInfo()->nPlaying != 0;
    // The first answer after a load only pauses the pane; the window stays as it is until a
    // position is asked for.
    if (!m_ready && playing) {
        m_ready = true;
        mine->PausePlay(true);
        return;
    }
    // Source and channel must match the last request. Clearing the flag lets each request start
    // the timer only once from here.
    if (m_pending && m_ready && mine->RecordSource() == m_source && mine->Channel() == m_channel
        && playing) {
        m_timer.start();
        m_pending = false;
    }
}

void ZoomPreviewWidget::OnFinishSetPlayPos(N_TIME_T time)
{
    // While the user drags, answers to older seeks are skipped: after asking for 100 and then 200,
    // only the answer for 200 starts the timer.
    if (int(time) == m_lastTime)
        m_timer.start();
}

void ZoomPreviewWidget::OnTimeOut()
{
    if (!m_keepHidden)
        show();
    // Pausing happens even when the window is kept hidden, so playback does not run on unseen.
    m_pane->GetPlaybackMgr()->PausePlay(true);
}

void ZoomPreviewWidget::VideoPlayDisSet()
{
    // Repeated on every status refresh, so that overlays do not stay over the small picture.
    m_pane->HideOverlays();
}

#include "moc_zoom_preview_widget.cpp"
