#pragma once

// The e-map canvas's filters by kind of hot spot (video, alarm input, door,
// device, alarm output): the kinds shown, the hot spots shown or hidden by
// them, and a kind turned on again to show a spot that was looked for.

#include <QList>
#include <QObject>

class MapContext;

class MapFilters : public QObject
{
    Q_OBJECT
public:
    explicit MapFilters(MapContext& canvas, QObject* parent = nullptr);

    // The channel kinds shown.
    QList<int> VisibleTypes() const { return m_types; }
    // Every hot spot is shown by its kind (zones always).
    void ApplyFilter();
    // The kinds shown follow the filters.
    void OnFilterMap();
    void OnAlarmFilter(bool on);
    void OnAlarmOutputFilter(bool on);
    void OnDoorFilter(bool on);
    void OnDeviceFilter(bool on);
    void OnVideoFilter(bool on);
    // The filter of a channel kind (or the device kind) is turned on, and
    // its box ticked.
    void Show(int type);

signals:
    void setAlarmCheck(bool checked);
    void setAlarmOutputCheck(bool checked);
    void setDoorCheck(bool checked);
    void setVideoCheck(bool checked);
    void setDeviceCheck(bool checked);

private:
    MapContext& m_canvas;
    QList<int> m_types;
    bool m_alarmFilter = true;
    bool m_outputFilter = true;
    bool m_doorFilter = true;
    bool m_deviceFilter = true;
    bool m_videoFilter = true;
};
