// The playback page's lists of its panes' recordings.

#include "playback/playback_record_lists.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "playback/playback_context.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/playback_video_manager.h"
#include "playback/zoom_preview_widget.h"
#include "timeline/playback_timeline_form.h"
#include "trees/playback_video_chn_panel.h"
#include "video/video_play.h"
#include "widgets/show_picture_widget.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_codes.h"

#include <algorithm>

namespace {

const char kPlaybackListsLogSrc[] = "UI/playback_form";

} // namespace

// m_w is bound once, but its members are read on each call, so a widget must be in place before a
// method uses it, not before construction. The page and its widget struct must outlive this
// object.
PlaybackRecordLists::PlaybackRecordLists(PlaybackContext& page)
    : m_page(page)
    , m_w(page.Widgets())
{}

// Records, tags and locks start empty and the channel at -1. Without a valid selected pane they go
// to the views like that, so the same calls serve to fill the lists and to blank them.
void PlaybackRecordLists::ShowPaneRecords(const QDate& date)
{
    RecSrcMap records;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    CHN_ID channel = -1;
    VideoPlaybackMgr* e = nullptr;
    if (m_page.SelectedPaneValid()) {
        e = m_page.Engine(m_w.video->GetSelPane());
        channel = e->Channel();
        // Tags and locks are asked for only when GetRecordsOfDate returns true; otherwise both
        // lists go on empty.
        if (e->GetRecordsOfDate(date, records, m_page.Family())) {
            e->GetTagsOfDate(date, tags);
            e->GetLocksOfDate(date, locks);
        }
    }
    m_w.timeline->SetChannelRecords(channel, date, records, e ? e->RecordType() : 21,
                                    e ? e->ClipBegin() : -1);
    m_w.timeline->SetChannelTags(channel, date, tags);
    m_w.timeline->SetChannelLocks(channel, date, locks);
    m_w.right->TagView()->SetChannelTags(channel, date, tags);
    m_w.right->LockFile()->SetChannelLocks(channel, date, locks);
    m_w.right->FileView()->SetChannelRecords(channel, date, records);
    m_w.timeline->SetPlaySource(RECORD_SRC_E(e ? e->RecordSource() : 0));
}

// The list is built anew from all panes on each call, so a channel that no pane holds any more
// drops out. Ids of 0 and below count as no channel, and a channel held by two panes is listed
// twice.
void PlaybackRecordLists::RebuildSearchedChannels()
{
    QList<CHN_ID> searched;
    for (int i = 0; i < kPlaybackPanes; ++i)
        if (VideoPlaybackMgr* e = m_page.Engine(i))
            if (e->Channel() > 0)
                searched << e->Channel();
    m_w.chnPanel->SetSearchedChannels(searched);
    m_w.chnPanel->RefreshTreeLater();
}

void PlaybackRecordLists::OnRefreshRecord(QDate date, const RecSrcMap& records, int pane)
{
    // Comes before the pane check, because an answer for a pane that is not selected can still
    // concern a channel the tree has to mark.
    RebuildSearchedChannels();
    if (pane != m_w.video->GetSelPane())
        return;
    // An answer for another day than the page's is dropped, except in the event family, where the
    // date is not compared.
    if (m_page.Family() != PlaybackFamily::EVENT && date != m_page.PageDate())
        return;
    VideoPlaybackMgr* e = m_page.Engine(pane);
    m_w.timeline->SetChannelRecords(e->Channel(), date, records, e->RecordType(), e->ClipBegin());
    m_w.right->FileView()->SetChannelRecords(e->Channel(), date, records);
    m_page.LoadPreviews(pane);
    m_page.RefreshCtrlBar();
}

// The date must match the page's in every family here, the event family included, unlike in
// OnRefreshRecord.
void PlaybackRecordLists::OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane)
{
    if (pane != m_w.video->GetSelPane() || date != m_page.PageDate())
        return;
    m_w.timeline->SetChannelTags(m_page.Engine(pane)->Channel(), date, tags);
    m_w.right->TagView()->SetChannelTags(m_page.Engine(pane)->Channel(), date, tags);
}

void PlaybackRecordLists::OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane)
{
    if (pane != m_w.video->GetSelPane() || date != m_page.PageDate())
        return;
    m_w.timeline->SetChannelLocks(m_page.Engine(pane)->Channel(), date, locks);
    m_w.right->LockFile()->SetChannelLocks(m_page.Engine(pane)->Channel(), date, locks);
}

void PlaybackRecordLists::OnFinshRecPlay(RECORD_SRC_E source, int pane)
{
    if (pane != m_w.video->GetSelPane())
        return;
    m_w.timeline->SetPlaySource(source);
    m_w.right->SetFileViewPlaySource(source);
    m_page.RefreshCtrlBar();
}

void PlaybackRecordLists::OnFinishClosePlayBack()
{
    m_w.timeline->SetPlaySource(RECORD_SRC_E(0));
    m_w.right->SetFileViewPlaySource(0);
}

// Only the selected pane moves the position; without the check, several playing panes would make
// it jump between their times.
void PlaybackRecordLists::OnSetPlayPos(N_TIME_T time, int pane)
{
    if (pane != m_w.video->GetSelPane())
        return;
    m_w.timeline->SetPlayPos(int(time));
    m_w.right->FileView()->SetPlayPos(int(time));
}

void PlaybackRecordLists::ClearRecordData()
{
    UiLog(3, kPlaybackListsLogSrc, __LINE__,
          QStringLiteral("PlaybackRecordLists::ClearRecordData"));
    m_w.right->FileView()->ClearRecords();
    m_w.right->TagView()->ClearTags();
    m_w.right->LockFile()->ClearLocks();
    m_w.timeline->ClearTimeline();
}

void PlaybackRecordLists::ClearPictures()
{
    // Found pictures belong to the picture search only; the channels the
    // panes still hold stay marked in the tree.
    m_w.picturePanel->ClearPictures();
    m_w.right->PictureView()->ClearPictures();
    RebuildSearchedChannels();
}

// The map goes to the file view whole, with no check of pane or date, and the timeline is left as
// it is.
void PlaybackRecordLists::OnRefreshAlarmRec(const ChnRecMap& records)
{
    m_w.right->FileView()->SetAllRecords(records);
    m_page.RefreshCtrlBar();
}

void PlaybackRecordLists::OnRefreshPicture(SnapMap& pictures)
{
    m_w.picturePanel->SetPictures(pictures);
    m_w.right->PictureView()->SetPictures(pictures);
}

// In the normal and local families the record plays in the selected pane. In the others pane 0
// plays it, whichever pane is selected, and the preview gets the same record.
void PlaybackRecordLists::slotPlayRecordByTime(CRecordBean* record)
{
    if (!record)
        return;
    if (m_page.Family() == PlaybackFamily::NORMAL || m_page.Family() == PlaybackFamily::LOCAL) {
        // A listed record plays from its own source row.
        PlayRecordBean(record->begin, record->end, RECORD_SRC_E(record->src));
        return;
    }
    m_page.Engine(0)->PlayRecord(*record, 0);
    m_w.preview->PlayRecordFile(*record);
}

// Differs from slotPlayRecordByTime only outside the normal and local families, where pane 0 gets
// PlayRecordFile instead of PlayRecord.
void PlaybackRecordLists::slotPlayRecordByFile(CRecordBean* record)
{
    if (!record)
        return;
    if (m_page.Family() == PlaybackFamily::NORMAL || m_page.Family() == PlaybackFamily::LOCAL) {
        slotPlayRecordByTime(record);
        return;
    }
    m_page.Engine(0)->PlayRecordFile(*record);
    m_w.preview->PlayRecordFile(*record);
}

void PlaybackRecordLists::PlayRecordBean(N_TIME_T begin, N_TIME_T end, RECORD_SRC_E source)
{
    if (!m_page.SelectedPaneValid())
        return;
    VideoPlay* pane = m_w.video->Pane(m_w.video->GetSelPane());
    // In step, the page's common speed decides the direction; otherwise the selected pane's own
    // speed does.
    const int speed = m_page.IsSync() ? m_page.Speed() : pane->GetStatusBean()->status.nPlaySpeed;
    // For a span from 100 to 160, forward play starts at 100 and any other at 160. Only this one
    // time is passed on, not the far end of the span.
    const N_TIME_T at = CCommonUtil::IsPlayForward(speed) == 1 ? begin : end;
    // In step, the timeline's common clock moves first, so that it does not
    // pull the panes back to the time they left.
    if (m_page.IsSync())
        m_w.timeline->OnPlayRecord(at, source);
    else
        m_page.PlayRecord(at, source);
}

// With time 1000 and secondsBefore 10 the span is 990 to 1010: forward play starts at 990 and
// reverse play at 1010, so either way 10 seconds of recording come before the tag.
void PlaybackRecordLists::OnPlayTagTime(N_TIME_T time, int secondsBefore)
{
    // Tags mark centre recordings; the play leads up to the tag from
    // whichever side the speed plays from.
    PlayRecordBean(time - secondsBefore, time + secondsBefore, RECORD_SRC_CENTER);
}

void PlaybackRecordLists::OnRefreshRecordTags(TagMap& tags)
{
    m_w.right->TagView()->SetTags(tags);
}

void PlaybackRecordLists::OnRefreshRecordLocks(LockMap& locks)
{
    m_w.right->LockFile()->SetLocks(locks);
}
