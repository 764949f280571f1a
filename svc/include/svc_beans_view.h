#pragma once

// Records of saved views: a view's layout and what each of its windows shows.

#include "svc_types.h"

#include <QList>
#include <QPixmap>

#include <map>
#include <string>
#include <vector>

// The resource of one window of a view: a channel (resType 0) or a view
// sequence (resType non-zero, patrolId naming it).
class CViewRes
{
public:
    int resType = 0;
    int patrolId = 0;
    CHN_ID chnId = 0;
    int streamType = 0; // 0, 1, 2 a stream; 255 the default stream
    int preset = 0;
    int reserved[8] = {};
    std::string regCode; // UTF-8
    int enableRecord = 0;
};

// A saved view (kind 0 a default view, 1 a custom one), or the state of one
// live screen: its layout and the resources of its windows by window index.
class CViewBean
{
public:
    long long id = -1;
    int layout = 0; // 0-29
    std::string name;
    int kind = 0;
    std::string remarks;
    std::map<int, CViewRes> resources;
};

// One item of a sequence resource: the channel shown and how. The fields
// from chnId on match those of a view window's resource one to one.
class CPatrolRes
{
public:
    CHN_ID chnId = 0;
    int streamType = 255; // 0, 1, 2 a stream; 255 the default stream
    int preset = 0;
    int reserved[8] = {};
    std::string regCode; // UTF-8
    int enableRecord = 0;
};

// A sequence resource: channels shown one after another in one window, each
// for interval seconds.
class CPatrolBean
{
public:
    COMMON_ID id = -1;
    int enabled = 1;
    int interval = 20;
    std::string name;
    std::string remarks;
    std::vector<CPatrolRes> resList;
};

// A custom screen layout (ids 22-29): rows x cols cells in row-major order;
// -1 is a window of its own, cells sharing another value (0-63) form one
// merged window. windowCount 0 marks a free record.
class CCustomLayout
{
public:
    unsigned int id = 0;
    int rows = 0;
    int cols = 0;
    unsigned int windowCount = 0;
    QList<int> cells;
    QPixmap icon;
};
