#pragma once

// "Select Operation": the cameras, alarm inputs and alarm outputs of the hot
// spots the operator framed on the map, each kind on a tab of its own. An
// action chosen on the camera or alarm-input tab closes the dialog and goes
// back to the map with that tab's ticked channels; the alarm-output tab
// triggers and clears its outputs in place.

#include "dialogs/dialog_ex.h"
#include "panels/batch_process_wdt.h"
#include "svc_beans_emap.h"
#include "svc_types.h"

#include <QList>

class QTabWidget;

class MapSelectRect : public DialogEx
{
    Q_OBJECT
public:
    MapSelectRect(QList<CEmapPointBean>& points, QWidget* parent = nullptr);
    ~MapSelectRect() override;

    MAP_BATCH_ACTION_E GetAction() const { return m_action; }
    // The ticked channels of the tab the chosen action belongs to.
    QList<CHN_ID> GetSelectedChannels() const;

    QTabWidget* Tabs() const { return m_tabs; }
    BatchProcessWdt* CameraTab() const { return m_cameras; }
    BatchProcessWdt* AlarmInTab() const { return m_alarmIns; }
    BatchProcessWdt* AlarmOutTab() const { return m_alarmOuts; }

public slots:
    void slotSyncBatchProcessAction(MAP_BATCH_ACTION_E action);
    void slotCancelBtnClicked();

private:
    QTabWidget* m_tabs = nullptr;
    BatchProcessWdt* m_cameras = nullptr;
    BatchProcessWdt* m_alarmIns = nullptr;
    BatchProcessWdt* m_alarmOuts = nullptr;
    MAP_BATCH_ACTION_E m_action = MAP_BATCH_LIVE;
};
