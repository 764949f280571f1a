#pragma once

// The tags and locks of the playback page's recordings: quick and named
// tags at the play time (centre recordings only, every playing pane in
// synchronous playback), locks of a span, their changes and deletions, and
// the lists and timeline marks that follow them.

#include "svc_beans_playback.h"
#include "svc_types.h"

#include <QString>

class PlaybackContext;
struct PlaybackWidgets;

class PlaybackMarks
{
public:
    explicit PlaybackMarks(PlaybackContext& page);

    bool IsTagAllowed() const;
    // Adds a tag named name at time: to the selected pane, or in synchronous
    // playback to every pane playing a recording.
    void AddTag(const QString& name, int time);
    void OnQuickTag();
    void OnDetailTag();
    void OnFinishAddTag(CPlaybackTagInfo& tag, int pane);
    void OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted);
    void OnModifyOrDelTag(CPlaybackTagInfo& tag, bool remove);
    void OnUnlockRecord(CPlaybackLockInfo* lock);
    void OnLockRecord(bool on);
    void OnSetRecordLockStartTime(N_TIME_T time, int pane);
    void OnSetRecordLock(N_TIME_T begin, N_TIME_T end);
    // A pane's clip began or was ended: the timeline marks it from its begin.
    void OnSetDowStartTime(N_TIME_T time, int pane);
    void OnSetDowEndTime(int pane);
    void OnFinishAddLock(CPlaybackLockInfo& lock, int pane);
    void OnFinishDelLock(int pane, CPlaybackLockInfo& lock);
    void OnShowLock(CPlaybackLockInfo* lock);

private:
    PlaybackContext& m_page;
    const PlaybackWidgets& m_w;
};
