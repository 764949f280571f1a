/*
 * Keeps the alarm state of the map items in step with the service, clears alarms on request and
 * drives the one alarm list dialog. Refresh requests are gathered into a single delayed pass over
 * the items. Two flags carry the dialog's state between events: showAlarmDlg sets both, OnPress
 * uses up m_openedByPress, and OnShown reads m_wasOpen to bring the list back after OnHidden.
 */
#include "emap/map_alarms.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_context.h"
#include "emap/map_graphics_item.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsView>
#include <QTimer>

#include <list>

MapAlarms::MapAlarms(MapContext& canvas, QObject* parent)
    : QObject(parent)
    , m_canvas(canvas)
{
    m_dialog = new MapAlarmDlg(canvas.View());
}

void MapAlarms::RefreshAlarmLater()
{
    // Requests made while a pass is waiting are dropped, since that pass reads the state current
    // when it runs; a burst of 20 calls costs one pass.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(kLaterMs, this, &MapAlarms::OnRefreshAlarm);
}

void MapAlarms::OnRefreshAlarm()
{
    // Reset before the mode check; otherwise one pass outside review mode would block all later
    // requests.
    m_pending = false;
    if (!m_canvas.IsReviewMode())
        return;
    for (MapGraphicsItem* item : m_canvas.Items()) {
        // Alarm outputs and zones are not queried and keep the state they have.
        if (item->ChannelType() == CHN_TYPE_ALARM_OUT || item->IsZone())
            continue;
        std::list<long long> alarms;
        svc()->EmapGetRelatedAlarm(item->Point().lId, alarms);
        item->SetAlarmState(!alarms.empty());
    }
}

void MapAlarms::ClearOne(MapGraphicsItem* item)
{
    // Map element ids are 32-bit values.
    const int rc = svc()->EmapClearAlarm(static_cast<long long>(int(item->Point().lId)));
    if (rc != 0)
        PageMessages::ShowError(rc);
    // The list is closed whether or not the clearing succeeded.
    closeAlarmDlg();
}

void MapAlarms::OnClearAlarm()
{
    bool cleared = false;
    bool failed = false;
    for (MapGraphicsItem* item : m_canvas.Items()) {
        if (!item->isSelected() || !item->IsAlarming())
            continue;
        const int rc = svc()->EmapClearAlarm(static_cast<long long>(int(item->Point().lId)));
        closeAlarmDlg();
        if (rc != 0) {
            PageMessages::ShowError(rc);
            failed = true;
        } else {
            cleared = true;
        }
    }
    // The hint to select a hot spot appears only when nothing was attempted; if some items cleared
    // and others failed, both the errors and the success message are shown.
    if (cleared)
        PageMessages::ShowPop(
            1, QCoreApplication::translate("MapWidget", "Alarm cleared successfully."));
    else if (!failed)
        PageMessages::ShowPop(
            1, QCoreApplication::translate("MapWidget",
                                           "Please select the hot spot(s) where an alarm is being "
                                           "reported."));
}

void MapAlarms::clearAlarmSlot(MapGraphicsItem* item, bool showMessage)
{
    if (!item)
        return;
    // This path does not check whether the item is alarming and reports only errors.
    if (!showMessage) {
        ClearOne(item);
        return;
    }
    if (!item->IsAlarming()) {
        PageMessages::ShowPop(
            1, QCoreApplication::translate("MapWidget",
                                           "Please select the hot spot(s) where an alarm is being "
                                           "reported."));
        return;
    }
    const int rc = svc()->EmapClearAlarm(static_cast<long long>(int(item->Point().lId)));
    closeAlarmDlg();
    // Success is said only when the library cleared them.
    if (rc != 0)
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowPop(
            1, QCoreApplication::translate("MapWidget", "Alarm cleared successfully."));
}

void MapAlarms::showAlarmDlg(COMMON_ID id)
{
    const QPoint p = QCursor::pos();
    m_dialog->SetPoint(id);
    // The offset puts the pointer inside the dialog: a cursor at (300, 200) places its corner at
    // (280, 180).
    m_dialog->move(p.x() - 20, p.y() - 20);
    m_dialog->show();
    m_openedByPress = true;
    m_wasOpen = true;
}

void MapAlarms::closeAlarmDlg()
{
    m_dialog->close();
    m_openedByPress = false;
    m_wasOpen = false;
}

void MapAlarms::OnPress()
{
    // A press closes the list unless showAlarmDlg ran since the last press; then it is shown again
    // and the flag is used up, so the next press closes it. StartRefresh is needed because closing
    // stopped the timer.
    m_dialog->close();
    if (m_openedByPress) {
        m_dialog->StartRefresh();
        m_dialog->show();
        m_wasOpen = true;
    } else {
        m_wasOpen = false;
    }
    m_openedByPress = false;
}

void MapAlarms::OnShown()
{
    if (m_wasOpen) {
        m_dialog->StartRefresh();
        m_dialog->show();
    }
}

void MapAlarms::OnHidden()
{
    // Uses hide() and not closeAlarmDlg(), which would clear m_wasOpen and keep OnShown from
    // restoring the list.
    m_dialog->hide();
}

#include "moc_map_alarms.cpp"
