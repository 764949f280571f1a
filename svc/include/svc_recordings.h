#pragma once

// Recording searches: the recording segments a channel keeps in a span, the
// spans in which something moved, the days of a month holding recordings,
// snapshots taken in panes, and the tags and locks users put on recordings.

#include "svc_beans_media.h"
#include "svc_beans_playback.h"
#include "svc_beans_task.h"
#include "svc_export.h"

#include <list>
#include <map>
#include <string>

class HALVERN_SVC_EXPORT SvcRecordings
{
public:
    // The channel's recordings between begin and end (device time base), in
    // time order; type 21 finds every type. An empty list is a success.
    int AvSearchRecord(CHN_ID chnId, tagRecordSrc src, tagRecordType type, int begin, int end,
                       std::list<CRecordBean>& records);

    // The smart-search grid has kSmartCols x kSmartRows cells, row by row.
    static constexpr int kSmartCols = 22;
    static constexpr int kSmartRows = 18;
    // Spans of the channel's recordings in which something moved inside the
    // marked cells (cells: kSmartCols * kSmartRows flags). sensitivity 1 to
    // 100: the share of a cell that must be covered is 100 - sensitivity
    // percent (values outside are clamped). 2 = no cells or a bad span.
    int AvSmartRecordSearch(CHN_ID chnId, tagRecordSrc src, int begin, int end, const N_BOOL* cells,
                            int sensitivity, std::list<CRecordBean>& hits);
    // Snapshots taken in panes of the channels between begin and end (local
    // seconds), in time order; pictures whose file is gone are left out.
    int AvSearchSnap(const std::list<CHN_ID>& chnIds, int begin, int end,
                     std::map<CHN_ID, SNAP_LIST>& found);
    // Tags of a channel in a source between begin and end (device seconds),
    // in time order; a non-empty keyword keeps the tags whose name holds it.
    int AvSearchRecordTags(CHN_ID chnId, tagRecordSrc src, int begin, int end,
                           const std::string& keywords, RECORDTAG_LIST& tags);
    int AvSearchChnsRecTags(const std::list<CHN_ID>& chnIds, tagRecordSrc src, int begin, int end,
                            const std::string& keywords, std::map<CHN_ID, RECORDTAG_LIST>& tags);
    // Locks of a channel in a source that overlap [begin, end], by begin.
    int AvSearchLockedRecord(CHN_ID chnId, int begin, int end, tagRecordSrc src,
                             RECORDLOCK_LIST& locks);
    int AvSearchLockedRecord(const std::list<CHN_ID>& chnIds, int begin, int end, tagRecordSrc src,
                             std::map<CHN_ID, RECORDLOCK_LIST>& locks);
    // Per day of the month: 1 = the day holds continuous recordings of one
    // of the channels, 2 = only event recordings, 0 = nothing. The query's
    // month and requester are echoed. 2 = no such month or source.
    int AvQureryRecordMonthStatus(CRecMonthInfo& query, CRecMonthResult& result);

    // Adds a tag at tag.nTime with tag.strName and text; fills strTagId.
    int AvAddChnTag(CPlaybackTagInfo& tag, tagRecordSrc src, const std::string& text);
    // Renames (to tag.strName) or deletes the tag strTagId of the channel.
    // 8 = no such tag.
    int AvModifyTagName(CPlaybackTagInfo& tag, tagRecordSrc src);
    int AvDeleteTag(CPlaybackTagInfo& tag, tagRecordSrc src);
    // Locks [nBegin, nEnd] of the channel's recordings; fills strLockId.
    int AvAddRecordLock(CPlaybackLockInfo& lock);
    // Unlocks the lock strLockId of the channel; 8 = no such lock.
    int AvDeleteReordLock(CPlaybackLockInfo& lock);
};
