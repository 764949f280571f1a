#pragma once

// The alarms of an e-map's hot spots in preview: the blinking state read
// again shortly after alarm events, alarms cleared one by one or for the
// selected spots, and the list of a spot's last alarms, which stays open
// over a press on the map.

#include "svc_types.h"

#include <QObject>

class MapAlarmDlg;
class MapContext;
class MapGraphicsItem;

class MapAlarms : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLaterMs = 500;

    explicit MapAlarms(MapContext& canvas, QObject* parent = nullptr);

    MapAlarmDlg* Dialog() const { return m_dialog; }
    // The spots' alarm states are read again once events have calmed.
    void RefreshAlarmLater();
    void OnRefreshAlarm();
    // Clears a spot's alarm without a word of success.
    void ClearOne(MapGraphicsItem* item);
    // "Clear Alarm": the selected spots that alarm.
    void OnClearAlarm();
    void clearAlarmSlot(MapGraphicsItem* item, bool showMessage);
    void showAlarmDlg(COMMON_ID id);
    void closeAlarmDlg();
    // A press on the map closes the list, which a spot's press opens again;
    // the list follows the canvas being shown and hidden.
    void OnPress();
    void OnShown();
    void OnHidden();

private:
    MapContext& m_canvas;
    MapAlarmDlg* m_dialog = nullptr;
    bool m_pending = false;
    bool m_openedByPress = false;
    bool m_wasOpen = false;
};
