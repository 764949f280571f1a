#pragma once

// What the playback page lists of its panes' recordings: the selected
// pane's day on the timeline and in the right panel's families (the files,
// tags and locks of its channel, the alarm records and pictures a range
// search found), the engines' answers that fill them, and the plays started
// from a listed record, tag or lock.

#include "app/client_types.h"
#include "pane/video_background.h"

#include "svc_beans_playback.h"
#include "svc_types.h"

#include <QDate>

class PlaybackContext;
struct PlaybackWidgets;

class PlaybackRecordLists
{
public:
    explicit PlaybackRecordLists(PlaybackContext& page);

    // The selected pane's records, tags and locks of the day.
    void ShowPaneRecords(const QDate& date);
    // The tree marks the channels the panes hold.
    void RebuildSearchedChannels();
    // Empties the right panel's file, tag and lock lists and the timeline.
    void ClearRecordData();
    void ClearPictures();
    // Plays a span of the selected pane's channel from the end the speed
    // starts at.
    void PlayRecordBean(N_TIME_T begin, N_TIME_T end, RECORD_SRC_E source);

    void OnRefreshRecord(QDate date, const RecSrcMap& records, int pane);
    void OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane);
    void OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane);
    void OnRefreshRecordTags(TagMap& tags);
    void OnRefreshRecordLocks(LockMap& locks);
    void OnRefreshAlarmRec(const ChnRecMap& records);
    void OnRefreshPicture(SnapMap& pictures);
    void OnFinshRecPlay(RECORD_SRC_E source, int pane);
    void OnFinishClosePlayBack();
    void OnSetPlayPos(N_TIME_T time, int pane);
    void OnPlayTagTime(N_TIME_T time, int secondsBefore);
    void slotPlayRecordByTime(CRecordBean* record);
    void slotPlayRecordByFile(CRecordBean* record);

private:
    PlaybackContext& m_page;
    const PlaybackWidgets& m_w;
};
