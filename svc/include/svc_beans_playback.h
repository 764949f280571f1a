#pragma once

// Records of playback searches: snapshots found for a channel.

#include "svc_types.h"

#include <QString>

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
