#pragma once

// Records of the e-map: map elements (hot spots and hot zones), maps and the
// pictures of the picture store. A map is a hot zone: its element id is the
// map's id and its linked id the id of the picture it shows.

#include "svc_types.h"

#include <QString>

#include <list>
#include <string>

// The e-map's kinds of hot spot channels (the channel types of the library,
// plus 14 for an element without a channel).
enum CHN_TYPE_E : int {
    CHN_TYPE_VIDEO = 0,
    CHN_TYPE_ALARM_IN = 2,
    CHN_TYPE_ALARM_OUT = 3,
    CHN_TYPE_ACCESS_ALARM_IN = 7,
    CHN_TYPE_DOOR = 8,
    CHN_TYPE_DEVICE = 13,
    CHN_TYPE_NONE = 14
};

// The switching state of an alarm output placed on a map.
class CAlarmOutChnStatus
{
public:
    virtual ~CAlarmOutChnStatus() = default;

    long long lChnId = -1;
    int nStatus = 2; // tagAlarmOutState: 0 triggered, 1 cleared, 2 unknown
};

// One element of a map: a hot spot (nType 0) or a hot zone (any other nType).
class CEmapPointBean
{
public:
    virtual ~CEmapPointBean() = default;

    long long lId = -1;      // a hot zone's id is the id of the map it opens
    long long lParentId = 0; // 0: a top-level map
    std::string strName;     // UTF-8
    int nType = 0;           // 0 hot spot, else hot zone
    long long lLinkId = -1;  // spot: channel (device for type 13); zone: picture
    int nX = 0;              // picture pixels from the picture centre
    int nY = 0;
    int nColor = 0; // icon colour 0-6
    int nCloud = 0;
    std::string strText1;
    std::string strText2;
    int nChnType = CHN_TYPE_NONE; // CHN_TYPE_E
    CAlarmOutChnStatus outStatus;
};

// A map as the library returns it: its own element record, the view the
// canvas last had on it, its depth in the map tree and its elements.
class CEmapBean : public CEmapPointBean
{
public:
    int nHPos = 0;
    int nVPos = 0;
    int nZoom = 400; // 300-450, scale 1.02^(zoom - 400)
    int nLayer = 0;  // 0 top level, a child one more
    std::list<CEmapPointBean> listPoints;
};

// A picture of the picture store.
class CEmapPic
{
public:
    long long lId = -1;
    QString strName;     // 1-64 characters
    QString strFileName; // the stored copy's file name
    QString strPath;     // the stored copy's full path
};
