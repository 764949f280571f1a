#pragma once

// The editing of an e-map: channels and devices dropped from the side tree
// become hot spots on the picture (a device through the wizard that picks
// its channels for a child map), new maps and hot zones, the edit dialog
// of one element, and deletions after a question. It changes the library
// only; the canvas is rebuilt from its events.

#include "svc_beans_core.h"
#include "svc_beans_emap.h"
#include "svc_types.h"

#include <QList>
#include <QPointF>

#include <list>

class MapContext;
class MapGraphicsItem;
class QMimeData;

class MapEditing
{
public:
    explicit MapEditing(MapContext& canvas);

    // The kinds the side tree offers now: what a drop from it places.
    void SetTreeTypes(const QList<CHN_TYPE_E>& types);
    bool AddHotSpot(COMMON_ID id, bool video, bool alarmIn, bool alarmOut, double x, double y);
    // A drop of the side tree at a scene point is taken: the map is shown,
    // the point lies on its picture and the node is of a kind placed; then
    // what it holds becomes hot spots there.
    bool Accepts(const QMimeData* data, const QPointF& at) const;
    void Drop(const QMimeData* data, const QPointF& at);
    void AddMap();
    void AddZone();
    void EditSelected();
    void DeleteSelected();
    void Delete(MapGraphicsItem* item);
    void DelItems(std::list<CBatchTaskResult>& zones, std::list<CBatchTaskResult>& spots);

private:
    void AddRow(const QList<COMMON_ID>& ids, bool video, bool alarmIn, bool alarmOut, QPointF at);
    bool LayerFull();
    // The device dropped while the side tree lists devices, with the
    // channels the wizard picks for it.
    void AddDeviceResources(DEV_ID device);

    MapContext& m_canvas;
    bool m_treeAlarmIn = false;
    bool m_treeDevice = false;
    bool m_treeAlarmOut = false;
};
