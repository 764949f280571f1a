/*
 * Runs the select mode of the map: it switches the view between rubber band and scrolling hand,
 * collects the framed hot spots and carries out the action chosen for them. EndRubberBand() copies
 * the points of the selected items, RunSelection() shows the dialog, and the ticked channel ids
 * are then matched against the items on the canvas again. It works through MapContext, so opening
 * windows, playback and clearing alarms stay with the canvas and its items.
 */
#include "emap/map_selection.h"

#include "common/client_log.h"
#include "dialogs/page_messages.h"
#include "emap/map_context.h"
#include "emap/map_graphics_item.h"
#include "emap/map_select_rect.h"

#include <QGraphicsView>

namespace {

constexpr const char* kMapSelectionLog = "UI/mapwidget";

} // namespace

MapSelection::MapSelection(MapContext& canvas)
    : m_canvas(canvas)
{}

void MapSelection::OnSelect(bool on)
{
    m_selectMode = on;
    QGraphicsView* view = m_canvas.View();
    view->setDragMode(on ? QGraphicsView::RubberBandDrag : QGraphicsView::ScrollHandDrag);
    view->setCursor(on ? Qt::ArrowCursor : Qt::OpenHandCursor);
}

void MapSelection::SelectOne(MapGraphicsItem* item)
{
    if (!item) {
        UiLog(4, kMapSelectionLog, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // Clears the other selections first, so that exactly the given item ends up selected.
    for (MapGraphicsItem* other : m_canvas.Items())
        other->setSelected(false);
    item->setSelected(true);
}

void MapSelection::RunSelection(QList<CEmapPointBean>& framed)
{
    MapSelectRect dlg(framed, m_canvas.View());
    if (dlg.exec() != QDialog::Accepted)
        return;
    // exec() runs its own event loop, in which the map may be reloaded. Channel ids are therefore
    // kept across it, not item pointers, and the items are fetched anew below.
    const QList<CHN_ID> kept = dlg.GetSelectedChannels();
    // Type and id must both match, so an alarm input whose link id equals that of a ticked camera
    // is left alone. The search covers the items of the whole map, not just the framed ones.
    const auto keptItem = [&kept](const MapGraphicsItem* item, int type) {
        return item->ChannelType() == type && kept.contains(item->Point().lLinkId);
    };
    switch (int(dlg.GetAction())) {
    case MAP_BATCH_LIVE: {
        int open = m_canvas.CountLiveWindows();
        const QString full = MapGraphicsItem::tr("Up to %1 channels of live video are allowed.")
                                 .arg(MapGraphicsItem::kMaxLiveWindows);
        if (open >= MapGraphicsItem::kMaxLiveWindows) {
            PageMessages::ShowPop(0, full);
            return;
        }
        for (MapGraphicsItem* item : m_canvas.Items()) {
            if (!keptItem(item, CHN_TYPE_VIDEO))
                continue;
            // With kMaxLiveWindows - 1 windows open and two cameras ticked, the first one opens
            // and the second brings up the message; windows opened before the limit stay.
            if (open > MapGraphicsItem::kMaxLiveWindows - 1) {
                PageMessages::ShowPop(0, full);
                return;
            }
            item->preview();
            ++open;
        }
        return;
    }
    case MAP_BATCH_PLAYBACK: {
        QList<CHN_ID> channels;
        for (MapGraphicsItem* item : m_canvas.Items())
            if (keptItem(item, CHN_TYPE_VIDEO))
                channels.append(item->Point().lLinkId);
        if (!channels.isEmpty())
            m_canvas.PlaybackChannels(channels);
        return;
    }
    case MAP_BATCH_CLEAR_ALARM:
        for (MapGraphicsItem* item : m_canvas.Items())
            if (keptItem(item, CHN_TYPE_ALARM_IN) && item->IsAlarming()) {
                m_canvas.ClearAlarm(item);
                item->SetAlarmState(false);
            }
        return;
    case MAP_BATCH_LIVE_TO_WALL: {
        QList<CHN_ID> channels;
        for (MapGraphicsItem* item : m_canvas.Items())
            if (keptItem(item, CHN_TYPE_VIDEO))
                channels.append(item->Point().lLinkId);
        // An empty list may be passed on, as MapWidget::PlayToWall() returns at once for it.
        m_canvas.PlayToWall(channels);
        return;
    }
    default: return;
    }
}

void MapSelection::EndRubberBand()
{
    QList<CEmapPointBean> framed;
    // Devices and items without a channel type are left out; if nothing else was framed, no dialog
    // appears but the mode still ends.
    for (MapGraphicsItem* item : m_canvas.Items())
        if (item->isSelected() && item->ChannelType() != CHN_TYPE_DEVICE
            && item->ChannelType() != CHN_TYPE_NONE)
            framed.append(item->Point());
    if (!framed.isEmpty())
        RunSelection(framed);
    // A selection always ends the select mode, whatever came of it.
    m_canvas.SelectModeEnded();
    m_selectMode = false;
    m_canvas.View()->setDragMode(QGraphicsView::ScrollHandDrag);
    m_canvas.View()->setCursor(Qt::OpenHandCursor);
}
