#pragma once

// The "Latest Alarm" tab of the alarm records page: every alarm the library
// reports from the login on, newest first and at most 300, in a table that
// the operator filters by level and type. Alarms are acknowledged here (one
// by a double click, several by their checks), and acknowledged ones leave
// the list. The alarms come through a feed that may have kept them before the
// tab was made (the main window's, from the login on), or through one of the
// tab's own. Under a burst the table is rebuilt at most once a second, and
// never while the tab is hidden; showing it rebuilds at once.

#include "common/observer_bridge.h"

#include "svc_beans_alarm.h"

#include <QList>
#include <QWidget>

#include <list>

class ALarmRecordModelEx;
class AlarmConfigSubType;
class CaptureFeed;
class AlarmRecordLinkAction;
class ClockTimer;
class CustomCheck;
class QPushButton;

namespace Ui {
class AlarmRecordLatest;
}

class AlarmRecordLatest : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 300;
    static constexpr int kRefreshDelayMs = 1000;

    // feed: the alarms kept so far and those to come (made and attached
    // here when null).
    explicit AlarmRecordLatest(QWidget* parent = nullptr, CaptureFeed* feed = nullptr);
    ~AlarmRecordLatest() override;

    // After every login: the feed's alarms (none when the login emptied it),
    // all levels, the acknowledge button by the user's right.
    void ResetPage();

    const QList<CAlarmBean>& Alarms() const { return m_alarmList; }
    const QList<CAlarmBean>& ShownAlarms() const { return m_shownList; }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    bool IsSoundOn() const { return m_bSoundOn; }
    ALarmRecordModelEx* Model() const { return m_pModel; }
    AlarmConfigSubType* TypePicker() const { return m_pTypePicker; }
    CustomCheck* SelectAllCheck() const { return m_pSelectAll; }
    QList<QPushButton*> LevelButtons() const { return m_levelButtons; }
    QString TypeFieldText() const;
    AlarmRecordLinkAction* LinkAction() const { return m_pLinkAction; }
    CaptureFeed* Feed() const { return m_feed; }

signals:
    void alarmSound_changed();
    void ResetCtrlSignal();
    void getAlarmInfoSignal(int row);

public slots:
    void OnAlarmReport(const CAlarmBean& alarm);
    void OnAlarmArrived(const ServiceEvent& event);
    void OnAlarmSoundChanged(const int& soundOn);
    void OnReportEvent(const ServiceEvent& event);
    void OnRefreshAllDelay();
    void OnSelectLevelAll();
    void OnSelectLevel();
    void slotAlarmType();
    void latestConfirmBtn_slot();
    void doubleClickedLatest_slot(const QModelIndex& index);
    void removeData_slot();
    void onLateViewHeaderClicked(int column);
    void mouseEnterLatestTableView(const QModelIndex& index);
    void OnClickAlarmSound();
    void UpdateAlarmSound();
    void OnGetAlarmInfoSlot(int row);
    void OnPressAlarmInfoSlot(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs the acknowledge dialog over the ids; true when they were acknowledged.
    bool Acknowledge(std::list<long long>& ids);
    void BuildLevelButtons();
    // The list as the feed holds it, newest first.
    void LoadFromFeed();

    Ui::AlarmRecordLatest* ui = nullptr;
    ALarmRecordModelEx* m_pModel = nullptr;
    QList<CAlarmBean> m_alarmList;
    QList<CAlarmBean> m_shownList;
    bool m_bSoundOn = false;
    bool m_bRefreshPending = false;
    ClockTimer* m_pRefreshTimer = nullptr;
    int m_nLastHeaderColumn = 1;
    int m_nInfoRow = -1;
    CustomCheck* m_pSelectAll = nullptr;
    QList<QPushButton*> m_levelButtons;
    AlarmConfigSubType* m_pTypePicker = nullptr;
    QList<int> m_chosenTypes;
    AlarmRecordLinkAction* m_pLinkAction = nullptr;
    CaptureFeed* m_feed = nullptr;
    bool m_ownFeed = false;

    ObserverBridge<int> m_sound{this, &AlarmRecordLatest::OnAlarmSoundChanged};
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &AlarmRecordLatest::OnReportEvent};
};
