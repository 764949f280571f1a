#pragma once

// Records of playback searches: snapshots found for a channel, tags and
// locked spans of its recordings.

#include "svc_types.h"

#include <QString>

#include <string>

#include <list>

// One snapshot of a channel: when it was taken, its name and its file.
class CSnapBean
{
public:
    bool operator==(const CSnapBean& o) const
    {
        return chnId == o.chnId && time == o.time && name == o.name && path == o.path;
    }

    CHN_ID chnId = 0;
    N_TIME_T time = 0;
    QString name;
    QString path;
};

typedef std::list<CSnapBean> SNAP_LIST;

// A tag a user put on a channel's recordings at one moment.
class CPlaybackTagInfo
{
public:
    bool operator==(const CPlaybackTagInfo& o) const
    {
        return chnId == o.chnId && strTagId == o.strTagId && nTime == o.nTime
               && strName == o.strName && strText == o.strText && lReserved == o.lReserved;
    }

    CHN_ID chnId = 0;
    std::string strTagId; // filled by the library when the tag is added
    int nTime = 0;        // device seconds
    std::string strName;  // UTF-8
    std::string strText;  // free text stored with the tag (UTF-8)
    long long lReserved = 0;
};

// A locked span of a channel's recordings in one record source: a locked
// span is kept when the recorder overwrites old video.
class CPlaybackLockInfo
{
public:
    bool operator==(const CPlaybackLockInfo& o) const
    {
        return chnId == o.chnId && nSrc == o.nSrc && strLockId == o.strLockId && nBegin == o.nBegin
               && nEnd == o.nEnd && strRemarks == o.strRemarks && lReserved == o.lReserved;
    }

    CHN_ID chnId = 0;
    int nSrc = 1;          // tagRecordSrc
    std::string strLockId; // empty for a lock not yet created
    int nBegin = 0;        // device seconds
    int nEnd = 0;
    std::string strRemarks; // UTF-8
    long long lReserved = 0;
};

typedef std::list<CPlaybackTagInfo> RECORDTAG_LIST;
typedef std::list<CPlaybackLockInfo> RECORDLOCK_LIST;
