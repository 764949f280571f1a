#pragma once

// Records of saved views: a view's layout and what each of its windows shows.

#include "svc_types.h"

#include <map>
#include <string>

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
