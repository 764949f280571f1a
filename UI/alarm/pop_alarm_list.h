#pragma once

// The latest-alarms page of the status-bar alarm pop-up: keeps the 10 newest
// alarms the library reports, newest first, and shows them at most once a
// second while visible (a hidden list collects silently and shows them when
// opened). New alarms never move the rows an operator is looking at: while
// the pointer is over the list or the list is scrolled, the list scrolls
// along with the new rows, and where it cannot the new alarms wait until the
// pointer leaves. It also turns the library's alarm-mail events into letters
// for its mail thread, for as long as it exists.

#include "alarm/alarm_record_model_ex.h"

#include "common/observer_bridge.h"

#include "svc_beans_alarm.h"

#include <QList>
#include <QWidget>

namespace Ui {
class PopAlarmList;
}

class ClockTimer;
class SendEmailThread;

class PopAlarmList : public QWidget
{
    Q_OBJECT
public:
    explicit PopAlarmList(QWidget* parent = nullptr);
    ~PopAlarmList() override;

    // Empties the list and shows it empty at once.
    void ClearAlarms();

    // The letter of one alarm to mail: subject "Alarm Mail" and the time,
    // source, type and level lines.
    static CEmailLetter ComposeLetter(const CAlarmBean& alarm);

    ALarmRecordModelEx* Model() const { return m_pModel; }
    AlarmRecordViewEx* View() const;
    // The alarms the list shows, and those that wait to be shown.
    const QList<CAlarmBean>& Alarms() const { return m_alarmList; }
    const QList<CAlarmBean>& WaitingAlarms() const { return m_waiting; }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    // Whether the operator may be looking at particular rows: the pointer is
    // over the list, or the list is scrolled.
    bool IsHeld() const;

signals:
    void showAlarmRecSig();

public slots:
    void OnAlarmReport(const CAlarmBean& alarm);
    void OnEventReport(const ServiceEvent& event);
    void showAlarmRecFromView();
    void onHeaderClicked(int section);
    void mouseEnterListView(const QModelIndex& index);
    void OnRefreshAllDelay();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the waiting alarms into the list and shows it. While held the
    // rows shown stay in place; false when that is not possible yet.
    bool ShowWaiting();
    void TakeWaiting();
    void ScheduleRefresh();

    Ui::PopAlarmList* ui;
    QList<CAlarmBean> m_alarmList;
    QList<CAlarmBean> m_waiting;
    bool m_bPointerOver = false;
    ALarmRecordModelEx* m_pModel;
    ClockTimer* m_pRefreshTimer;
    bool m_bRefreshPending = false;
    SendEmailThread* m_pMailThread;
    ObserverBridge<CAlarmBean> m_alarms{this, &PopAlarmList::OnAlarmReport};
    ObserverBridge<CEventBean> m_events{this, {SvcEvent::ALARM_MAIL}, &PopAlarmList::OnEventReport};
};
