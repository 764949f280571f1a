// The tags and locks of the playback page's recordings.

#include "playback/playback_marks.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "pane/video_playbackmgr.h"
#include "playback/playback_context.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/playback_video_manager.h"
#include "skin/txt_rc.h"
#include "timeline/playback_timeline_form.h"
#include "video/video_play.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_codes.h"

#include <algorithm>

namespace {

const char kPlaybackMarksLogSrc[] = "UI/playback_form";

} // namespace

// Keeps references only, so the page and its widgets have to outlive this object.
PlaybackMarks::PlaybackMarks(PlaybackContext& page)
    : m_page(page)
    , m_w(page.Widgets())
{}

bool PlaybackMarks::IsTagAllowed() const
{
    // Tags are kept with centre recordings only.
    if (m_w.timeline->PlaySource() == RECORD_SRC_CENTER)
        return true;
    UiLog(2, kPlaybackMarksLogSrc, __LINE__, QStringLiteral("Dev tag record not support"));
    return false;
}

// Times of 0 or less are dropped, which also covers the -1 that OnQuickTag and OnDetailTag start
// from when the timeline sets no position.
void PlaybackMarks::AddTag(const QString& name, int time)
{
    if (time <= 0)
        return;
    const std::string utf8 = name.toStdString();
    if (m_page.IsSync()) {
        for (int i = 0; i < kPlaybackPanes; ++i) {
            VideoPlay* pane = m_w.video->Pane(i);
            // Panes that are not playing a recording are passed over, so one call adds as many
            // tags as there are playing panes.
            if (!pane || pane->GetStatusInfo()->nPlayStatus != PlayState::RECORDED)
                continue;
            CPlaybackTagInfo tag;
            tag.chnId = pane->GetStatusInfo()->lChnId;
            tag.nTime = time;
            tag.strName = utf8;
            tag.lReserved = pane->GetStatusInfo()->lReserved;
            pane->GetPlaybackMgr()->AddTag(tag, uint(m_w.timeline->PlaySource()));
        }
        return;
    }
    if (!m_page.SelectedPaneValid())
        return;
    VideoPlay* pane = m_w.video->Pane(m_w.video->GetSelPane());
    VideoPlaybackMgr* e = pane->GetPlaybackMgr();
    CPlaybackTagInfo tag;
    tag.chnId = pane->GetStatusInfo()->lChnId;
    tag.nTime = time;
    tag.strName = utf8;
    tag.lReserved = pane->GetStatusInfo()->lReserved;
    // Here the source comes from the pane's own playback, whereas the synchronous branch takes it
    // from the timeline for all panes.
    e->AddTag(tag, uint(e->RecordSource()));
}

void PlaybackMarks::OnQuickTag()
{
    if (!IsTagAllowed())
        return;
    int time = -1;
    m_w.timeline->GetPlayPos(time);
    AddTag(QStringLiteral("TAG"), time);
}

// Reads the play time once, before the dialog opens, so the tag gets that moment however long the
// user takes to type a name. PausePlay(true) runs after both OK and Cancel to match the
// PausePlay(false) at the start.
void PlaybackMarks::OnDetailTag()
{
    if (!IsTagAllowed() || !m_page.SelectedPaneValid())
        return;
    m_page.PausePlay(false);
    int time = -1;
    m_w.timeline->GetPlayPos(time);
    PlaybackCustomTag dialog(m_page.Widget());
    // std::max keeps an unset time of -1 from turning into 4294967295 in the unsigned conversion;
    // the dialog then shows time 0.
    dialog.SetTexts(QString(), GetDevTimeText(m_page.Engine(m_w.video->GetSelPane())->Channel(),
                                              unsigned(std::max(time, 0))));
    if (dialog.exec() == 1) {
        QString name;
        dialog.GetTagName(name);
        AddTag(name, time);
    }
    m_page.PausePlay(true);
}

// Results from a pane that is no longer selected are ignored, since the lists should not jump to a
// recording the user has left. The tag is handed to the view for its next refresh.
void PlaybackMarks::OnFinishAddTag(CPlaybackTagInfo& tag, int pane)
{
    if (pane != m_w.video->GetSelPane())
        return;
    m_w.right->TagView()->SelectTagOnRefresh(tag);
    m_w.right->SetTagSectionChecked(true);
}

void PlaybackMarks::OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted)
{
    m_w.right->TagView()->ApplyTagChange(tag, deleted);
}

void PlaybackMarks::OnModifyOrDelTag(CPlaybackTagInfo& tag, bool remove)
{
    // The last argument tells the engine whether the page is showing the tag list family.
    if (m_page.SelectedPaneValid())
        m_page.Engine(m_w.video->GetSelPane())
            ->ModifyOrDeleteTag(tag, remove, m_page.Family() == PlaybackFamily::TAGS);
}

void PlaybackMarks::OnUnlockRecord(CPlaybackLockInfo* lock)
{
    if (lock && m_page.SelectedPaneValid())
        m_page.Engine(m_w.video->GetSelPane())->DeleteLock(*lock);
}

void PlaybackMarks::OnLockRecord(bool on)
{
    if (!m_page.SelectedPaneValid())
        return;
    // Stays 0 in normal playback; in synchronous playback it carries the timeline's position to
    // MarkLock.
    int given = 0;
    if (m_page.IsSync())
        m_w.timeline->GetPlayPos(given);
    m_page.Engine(m_w.video->GetSelPane())->MarkLock(on, false, m_page.IsSync(), given);
}

void PlaybackMarks::OnSetRecordLockStartTime(N_TIME_T time, int pane)
{
    // Only the begin is known at this point, so the end goes in as 0.
    if (pane == m_w.video->GetSelPane())
        m_w.timeline->SetLockRange(int(time), 0);
}

void PlaybackMarks::OnSetDowStartTime(N_TIME_T time, int pane)
{
    if (pane == m_w.video->GetSelPane())
        m_w.timeline->SetClipBegin(int(time));
}

void PlaybackMarks::OnSetDowEndTime(int)
{
    // -1 replaces the begin that OnSetDowStartTime set.
    m_w.timeline->SetClipBegin(-1);
}

// Lets the user confirm a marked span before it is locked. The lock has no id yet, which keeps the
// dialog editable, and its channel is filled in before SetLockInfo because the dialog converts
// times with it. The source set here comes back unchanged in LockInfo, next to the edited times
// and remarks.
void PlaybackMarks::OnSetRecordLock(N_TIME_T begin, N_TIME_T end)
{
    if (!m_page.SelectedPaneValid())
        return;
    VideoPlay* pane = m_w.video->Pane(m_w.video->GetSelPane());
    VideoPlaybackMgr* e = pane->GetPlaybackMgr();
    CPlaybackLockInfo lock;
    lock.chnId = pane->GetStatusInfo()->lChnId;
    lock.nSrc = e->RecordSource();
    lock.nBegin = int(begin);
    lock.nEnd = int(end);
    PlaybackLockDetail dialog(m_page.Widget());
    dialog.SetLockInfo(lock);
    if (dialog.exec() == 1)
        e->AddLock(dialog.LockInfo());
}

// Selects the new lock in the list, marks it on the timeline and opens the lock section, for the
// selected pane only. The list finds the lock by value, so it must already hold an equal one;
// otherwise its selection is cleared.
void PlaybackMarks::OnFinishAddLock(CPlaybackLockInfo& lock, int pane)
{
    if (pane != m_w.video->GetSelPane())
        return;
    m_w.right->LockFile()->SelectLock(&lock);
    m_w.timeline->OnShowLock(&lock);
    m_w.right->SetLockSectionChecked(true);
}

// Takes the lock out of the list and off the timeline, but only when the deletion came from the
// selected pane.
void PlaybackMarks::OnFinishDelLock(int pane, CPlaybackLockInfo& lock)
{
    if (pane != m_w.video->GetSelPane())
        return;
    m_w.right->LockFile()->RemoveLock(lock);
    m_w.timeline->OnDelLock(lock);
}

void PlaybackMarks::OnShowLock(CPlaybackLockInfo* lock)
{
    if (!lock) {
        UiLog(4, kPlaybackMarksLogSrc, __LINE__, QStringLiteral("pLockInfo is null"));
        return;
    }
    // List and timeline are updated together so that both point to the same lock.
    m_w.right->LockFile()->SelectLock(lock);
    m_w.timeline->OnShowLock(lock);
}
