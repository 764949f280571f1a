/*
 * Turns drops and menu commands on the open map into service calls that add, edit or delete its
 * hot spots and zones. A drop passes Accepts first, and Drop then sorts it by node type into one
 * spot, a row of spots or the device wizard. AddHotSpot is where all of these end, and it takes
 * its channel type partly from the flags that SetTreeTypes keeps, so those have to match the tree
 * being dragged from. The canvas's items are only read here, never created or removed.
 */
#include "emap/map_editing.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "emap/map_context.h"
#include "emap/map_device_add_edit.h"
#include "emap/map_graphics_item.h"
#include "emap/map_zone_edit.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QMimeData>

namespace {

constexpr const char* kMapEditingLog = "UI/mapwidget";

// Node types of the resource trees that a drop onto the map understands.
bool mapEditingSingleChannelNode(int type)
{
    // A node of these types carries its channel in the "id" property, not in a list, and Drop
    // makes one spot of it.
    return type == 3 || type == 5 || type == 6 || type == 8 || type == 9;
}

} // namespace

MapEditing::MapEditing(MapContext& canvas)
    : m_canvas(canvas)
{}

void MapEditing::SetTreeTypes(const QList<CHN_TYPE_E>& types)
{
    m_treeAlarmIn = types.contains(CHN_TYPE_ALARM_IN);
    m_treeDevice = types.contains(CHN_TYPE_DEVICE);
    m_treeAlarmOut = types.contains(CHN_TYPE_ALARM_OUT);
}

bool MapEditing::AddHotSpot(COMMON_ID id, bool video, bool alarmIn, bool alarmOut, double x,
                            double y)
{
    CChannelBean channel;
    // Later tests win: alarm output replaces alarm input, and a device tree replaces both and goes
    // by the arguments. With that tree, a call with only alarmIn set asks for an alarm input, and
    // one with no flag set asks for the device.
    if (m_treeAlarmIn)
        channel.type = CHN_TYPE_ALARM_IN;
    if (m_treeAlarmOut)
        channel.type = CHN_TYPE_ALARM_OUT;
    if (m_treeDevice)
        channel.type = alarmIn    ? CHN_TYPE_ALARM_IN
                       : video    ? CHN_TYPE_VIDEO
                       : alarmOut ? CHN_TYPE_ALARM_OUT
                                  : CHN_TYPE_DEVICE;
    // Remembered before GetChnInfo, which gets the channel to fill in and may change its type.
    const int preset = channel.type;
    if (svc()->GetChnInfo(id, channel) != 0)
        return false;
    // A spot past a side edge is put 100 units inside it: with the right edge at 800, an x of 850
    // becomes 700. Long rows from AddRow can run that far.
    const QRectF s = m_canvas.View()->sceneRect();
    if (x > s.right())
        x = s.right() - 100;
    else if (x < s.left())
        x = s.left() + 100;
    CEmapPointBean point;
    point.nType = 0;
    point.lLinkId = id;
    point.lParentId = m_canvas.CurrentMap().lId;
    point.nX = int(x);
    point.nY = int(y);
    point.strName = channel.name;
    // A device placed as such keeps the device kind, whatever record the
    // library answered with.
    point.nChnType = preset == CHN_TYPE_DEVICE && !video && !alarmIn && !alarmOut
                         ? int(CHN_TYPE_DEVICE)
                         : channel.type;
    const int rc = svc()->EmapAddElement(point);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return false;
    }
    return true;
}

void MapEditing::AddRow(const QList<COMMON_ID>& ids, bool video, bool alarmIn, bool alarmOut,
                        QPointF at)
{
    const QRectF s = m_canvas.View()->sceneRect();
    // The row grows towards the side with more room. In a scene from -400 to 400, a start at 100
    // has 300 to the right and 500 to the left, so the step is -50.
    const double step = s.right() - at.x() > at.x() - s.left() ? 50 : -50;
    double x = at.x();
    // x moves on only after a spot was added, so a failed one leaves no gap in the row.
    for (COMMON_ID id : ids)
        if (AddHotSpot(id, video, alarmIn, alarmOut, x, at.y()))
            x += step;
}

void MapEditing::AddDeviceResources(DEV_ID device)
{
    // A device while the side tree lists devices: the wizard picks its
    // channels for a child map; the device itself is always placed.
    if (LayerFull())
        return;
    // Taken while the parent map is still shown: it places the child map on it, or the device
    // itself when nothing is picked.
    const QPointF centre = m_canvas.View()->mapToScene(m_canvas.View()->width() / 2,
                                                       m_canvas.View()->height() / 2);
    CEmapPointBean zone;
    zone.nType = 1;
    zone.lParentId = m_canvas.CurrentMap().lId;
    zone.nX = int(centre.x());
    zone.nY = int(centre.y());
    MapDeviceAddEdit wizard(zone, device, m_canvas.View());
    if (wizard.exec() != QDialog::Accepted)
        return;
    QList<qint64> video;
    QList<qint64> alarmIn;
    QList<qint64> alarmOut;
    wizard.GetSelectedChannels(video, alarmIn, alarmOut);
    if (video.isEmpty() && alarmIn.isEmpty() && alarmOut.isEmpty()) {
        AddHotSpot(device, false, false, false, centre.x(), centre.y());
        return;
    }
    // AddHotSpot files each spot under the current map, so the child map has to be open first. If
    // the switch didn't happen, going on would put the spots on the wrong map.
    m_canvas.ShowMap(wizard.m_point.lId, false);
    if (m_canvas.CurrentMap().lId != wizard.m_point.lId)
        return;
    const int cx = m_canvas.View()->width() / 2;
    const int cy = m_canvas.View()->height() / 2;
    // The centre is worked out again because the view now shows another map. The rows lie 60, 120
    // and 180 view pixels below the device, whatever the scene's scale.
    const QPointF at = m_canvas.View()->mapToScene(cx, cy);
    AddHotSpot(device, false, false, false, at.x(), at.y());
    AddRow(video, true, false, false, m_canvas.View()->mapToScene(cx, cy + 60));
    AddRow(alarmIn, false, true, false, m_canvas.View()->mapToScene(cx, cy + 120));
    AddRow(alarmOut, false, false, true, m_canvas.View()->mapToScene(cx, cy + 180));
}

bool MapEditing::LayerFull()
{
    // Shows the message itself, so callers just return on true.
    if (m_canvas.CurrentMap().nLayer < SvcEmap::kMaxLayer)
        return false;
    PageMessages::ShowPop(
        1, QCoreApplication::translate("MapWidget", "Up to seven layers of maps are allowed."));
    return true;
}

void MapEditing::AddMap()
{
    // The parent is 0 and not the open map, so neither the layer check nor a position on the map
    // applies, as they do in AddZone.
    CEmapPointBean point;
    point.nType = 1;
    point.lParentId = 0;
    MapZoneEdit dlg(point, m_canvas.View());
    dlg.exec();
}

void MapEditing::AddZone()
{
    if (LayerFull())
        return;
    CEmapPointBean point;
    point.nType = 1;
    point.lParentId = m_canvas.CurrentMap().lId;
    const QPointF c = m_canvas.View()->mapToScene(m_canvas.View()->width() / 2,
                                                  m_canvas.View()->height() / 2);
    point.nX = int(c.x());
    point.nY = int(c.y());
    MapZoneEdit dlg(point, m_canvas.View());
    dlg.exec();
}

void MapEditing::EditSelected()
{
    // Exactly one item has to be selected; a second one ends the search with the same message as
    // none.
    const MapGraphicsItem* found = nullptr;
    for (const MapGraphicsItem* item : m_canvas.Items()) {
        if (!item->isSelected())
            continue;
        if (found) {
            found = nullptr;
            PageMessages::ShowPop(
                0, QCoreApplication::translate("MapWidget", "Please select one hot zone or spot."));
            return;
        }
        found = item;
    }
    if (!found) {
        PageMessages::ShowPop(
            0, QCoreApplication::translate("MapWidget", "Please select one hot zone or spot."));
        return;
    }
    // Copied before the dialog runs, since its event loop could let the canvas's items change
    // meanwhile.
    const CEmapPointBean point = found->Point();
    if (point.nType != 0) {
        MapZoneEdit dlg(point, m_canvas.View());
        dlg.exec();
    } else {
        MapPointEdit dlg(point, m_canvas.View());
        dlg.exec();
    }
}

void MapEditing::DeleteSelected()
{
    // Zones and spots are deleted by different service calls, hence the two lists.
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> spots;
    for (const MapGraphicsItem* item : m_canvas.Items()) {
        if (!item->isSelected())
            continue;
        CBatchTaskResult r;
        r.lId = item->Point().lId;
        (item->IsZone() ? zones : spots).push_back(r);
    }
    DelItems(zones, spots);
}

void MapEditing::Delete(MapGraphicsItem* item)
{
    if (!item) {
        UiLog(4, kMapEditingLog, __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> spots;
    CBatchTaskResult r;
    r.lId = item->Point().lId;
    (item->IsZone() ? zones : spots).push_back(r);
    DelItems(zones, spots);
}

void MapEditing::DelItems(std::list<CBatchTaskResult>& zones, std::list<CBatchTaskResult>& spots)
{
    if (zones.empty() && spots.empty()) {
        PageMessages::ShowPop(0, QCoreApplication::translate(
                                     "MapWidget", "Please select at least one hot zone or spot."));
        return;
    }
    // Any answer but 1 leaves everything in place. The empty case is handled before, so the
    // question is never asked about nothing.
    if (PageMessages::AskYesNo(
            QCoreApplication::translate("MapWidget", "Are you sure you want to delete it?"))
        != 1)
        return;
    if (!zones.empty()) {
        const int rc = svc()->EmapDelHotZones(zones);
        if (rc != 0)
            PageMessages::ShowError(rc);
    }
    // Runs even if deleting the zones failed; each call reports its own error.
    if (!spots.empty()) {
        const int rc = svc()->EmapDelHotPoints(spots);
        if (rc != 0)
            PageMessages::ShowError(rc);
    }
}

bool MapEditing::Accepts(const QMimeData* data, const QPointF& at) const
{
    const int nodeType = data->property("lNodeType").toInt();
    // The picture is centred on the origin, so it reaches half its size each way: 800 by 600 takes
    // x between -400 and 400, edges excluded. An empty picture takes no drop.
    const QSize picture = m_canvas.PictureSize();
    const double w = picture.width();
    const double h = picture.height();
    return m_canvas.CurrentMap().lId != -1 && at.x() > -w / 2 && at.x() < w / 2 && at.y() > -h / 2
           && at.y() < h / 2 && nodeType >= 0 && nodeType <= 20;
}

void MapEditing::Drop(const QMimeData* data, const QPointF& at)
{
    const int nodeType = data->property("lNodeType").toInt();
    if (mapEditingSingleChannelNode(nodeType)) {
        AddHotSpot(data->property("id").toLongLong(), true, false, false, at.x(), at.y());
        return;
    }
    // Type 2 has two readings: with a device tree it is a whole device for the wizard below,
    // otherwise a node with a channel list that is laid out as a row. Types that fit no branch,
    // such as 4, add nothing.
    if (nodeType == 0 || nodeType == 20 || (nodeType == 2 && !m_treeDevice)) {
        QList<COMMON_ID> ids;
        for (const QVariant& v : data->property("chnList").toList())
            ids << v.toLongLong();
        AddRow(ids, true, false, false, at);
        return;
    }
    if (nodeType == 2)
        AddDeviceResources(data->property("id").toLongLong());
}
