/*
 * Shows or hides the canvas's hot spots by kind. A setter stores its flag and calls OnFilterMap,
 * which rebuilds m_types from the five flags, and ApplyFilter then walks the canvas's items
 * against that list. Show takes the same path after emitting the signal that ticks the matching
 * box.
 */
#include "emap/map_filters.h"

#include "emap/map_context.h"
#include "emap/map_graphics_item.h"

#include "svc_types.h"

MapFilters::MapFilters(MapContext& canvas, QObject* parent)
    : QObject(parent)
    , m_canvas(canvas)
{}

void MapFilters::OnAlarmFilter(bool on)
{
    m_alarmFilter = on;
    OnFilterMap();
}

void MapFilters::OnAlarmOutputFilter(bool on)
{
    m_outputFilter = on;
    OnFilterMap();
}

void MapFilters::OnDoorFilter(bool on)
{
    m_doorFilter = on;
    OnFilterMap();
}

void MapFilters::OnDeviceFilter(bool on)
{
    m_deviceFilter = on;
    OnFilterMap();
}

void MapFilters::OnVideoFilter(bool on)
{
    m_videoFilter = on;
    OnFilterMap();
}

void MapFilters::OnFilterMap()
{
    m_types.clear();
    if (m_alarmFilter)
        m_types << CHN_TYPE_ALARM_IN << CHN_TYPE_ACCESS_ALARM_IN;
    if (m_doorFilter)
        m_types << CHN_TYPE_DOOR;
    if (m_videoFilter)
        m_types << CHN_TYPE_VIDEO;
    if (m_deviceFilter)
        m_types << CHN_TYPE_DEVICE;
    if (m_outputFilter)
        m_types << CHN_TYPE_ALARM_OUT;
    ApplyFilter();
}

// Reads m_types alone, not the flags, so OnFilterMap must have run first: an empty list hides the
// hot spots. A device spot goes by its stored kind; another goes by the kind its channel resolved
// to, or by the stored one when that is CHN_TYPE_NONE. So a spot stored as video whose channel was
// not found still follows the video filter.
void MapFilters::ApplyFilter()
{
    for (MapGraphicsItem* item : m_canvas.Items())
        if (!item->IsZone())
            item->setVisible(
                m_types.contains(item->Point().nChnType == CHN_TYPE_DEVICE ? int(CHN_TYPE_DEVICE)
                                 : item->ChannelType() == CHN_TYPE_NONE    ? item->Point().nChnType
                                                                           : item->ChannelType()));
}

void MapFilters::Show(int type)
{
    if (type == CHN_TYPE_VIDEO) {
        emit setVideoCheck(true);
        m_videoFilter = true;
    } else if (type == CHN_TYPE_ALARM_IN || type == CHN_TYPE_ACCESS_ALARM_IN) {
        emit setAlarmCheck(true);
        m_alarmFilter = true;
    } else if (type == CHN_TYPE_ALARM_OUT) {
        emit setAlarmOutputCheck(true);
        m_outputFilter = true;
    } else if (type == CHN_TYPE_DOOR) {
        emit setDoorCheck(true);
        m_doorFilter = true;
    } else if (type == CHN_TYPE_DEVICE) {
        emit setDeviceCheck(true);
        m_deviceFilter = true;
    }
    OnFilterMap();
}

#include "moc_map_filters.cpp"
