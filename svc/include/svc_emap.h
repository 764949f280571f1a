#pragma once

// The e-map: maps, their hot spots and hot zones, the alarms of placed
// sources and the picture store (records in svc_beans_emap.h).
//
// Changes need right 3 (e-map editing). Every add, modify and delete posts
// event 55 (group 9, p1 the map whose elements changed, 0 the top level; p2
// 1 when the new map should be shown); deletions that remove maps below the
// deleted ones post event 60. An alarm of a placed source and a clear post
// event 56. Map, element and picture ids stay below 2^31.

#include "svc_export.h"

#include <list>

class CBatchTaskResult;
class CEmapBean;
class CEmapPic;
class CEmapPointBean;

class HALVERN_SVC_EXPORT SvcEmap
{
public:
    static constexpr int kMaxLayer = 6; // maps of this layer take no hot zone
    static constexpr int kMaxNameChars = 64;
    static constexpr long long kMaxPictureBytes = 20971520;

    int EmapGetElement(long long id, CEmapPointBean& point) const;
    int EmapGetElement(long long mapId, CEmapBean& map) const;
    // The elements placed on a map (0: the top-level maps, the first being
    // the root map), zones first, each kind in the order added.
    int EmapGetHotZone(long long parentId, std::list<CEmapPointBean>& points) const;
    // point.lId -1 in, the new id out. A zone on a map of layer kMaxLayer:
    // RANGE_EXCEEDED; a name outside 1-64 characters: NAME_EMPTY or
    // NAME_TOO_LONG; an unknown parent map or zone picture: NOT_FOUND.
    int EmapAddElement(CEmapPointBean& point);
    // Name, linked id, position, colour and cloud flag of a stored element.
    int EmapModifyElement(CEmapPointBean& point);
    // The view of a map (needs right 3 or 4: previewing keeps it too).
    int EmapModifyMapPos(long long mapId, int h, int v, int zoom) const;
    // One transaction each; one answer per item (0 or NOT_FOUND). Deleting a
    // zone deletes its map, the map's elements and every map below it.
    int EmapDelHotZones(std::list<CBatchTaskResult>& items);
    int EmapDelHotPoints(std::list<CBatchTaskResult>& items);
    // 1 while the element's channel, device (type 13) or picture (zones)
    // exists, else 0.
    int EmapCheckLinkChannel(CEmapPointBean& point) const;
    // The hot spot of a channel; NOT_FOUND when it is on no map.
    int EmapGetRelatedPoint(long long channelId, CEmapPointBean& point) const;
    // The alarms of the element's source since its last clear, oldest first.
    int EmapGetRelatedAlarm(long long id, std::list<long long>& alarmIds) const;
    int EmapClearAlarm(long long id) const; // right 3 or 4

    int PicGetElement(long long id, CEmapPic& pic) const;
    int PicQueryElement(std::list<CEmapPic>& pics) const; // by id
    // pic.strPath names the file to import and pic.strName its name. The
    // content must decode whole as JPEG, PNG or BMP (IMAGE_OPEN_FAILED) and
    // hold at most kMaxPictureBytes and 50 megapixels, no side over 16384
    // (IMAGE_TOO_LARGE); the store keeps a copy of its
    // own in the picture folder, which the record names on return.
    int PicAddElement(CEmapPic& pic);
    // Deletes the pictures with their files, the maps showing them and
    // everything below those maps; one answer per item.
    int PicDelElements(std::list<CBatchTaskResult>& items);
};
