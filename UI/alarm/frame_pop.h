#pragma once

// The panel that opens above the main window's status bar: the pop-up list
// of the newest alarms and the notification history, the alarm sound switch
// it shares with the alarm records page through the library, and the check
// that lets alarms with linked views open the alarm-triggered view.

#include "common/observer_bridge.h"

#include <QDialog>

namespace Ui {
class FramePop;
}

class PopAlarmList;
class PopInfoList;

class FramePop : public QDialog
{
    Q_OBJECT
public:
    explicit FramePop(QWidget* parent = nullptr);
    ~FramePop() override;

    // Preview windows of the alarm list belong to the main window.
    void SetMainFrame(QWidget* frame);
    void ClearAlarms();
    // Whether the panel is open by its own choice (the main window hides it
    // while minimised and brings it back afterwards).
    bool IsAlarmWinShown() const { return m_bShown; }
    bool LinkVideo() const { return m_bLinkVideo; }
    bool AlarmSoundOn() const { return m_bAlarmSound; }
    int CurrentPage() const;

    PopAlarmList* AlarmList() const { return m_pAlarmList; }
    PopInfoList* InfoList() const { return m_pInfoList; }

signals:
    void show_alarm_record();
    void alarmSound_changed();
    void showViewSig(bool on);

public slots:
    void showAlarmWin_slot();
    void showInfoWin_slot();
    void OnShowHistoryMsg();
    void HiddenAlarmForm();
    void showAlarmRecord();
    void UpdateAlarmSound();
    void on_pushButton_clicked();
    void on_btnAlarmSound_clicked();
    void showLinkView(bool checked);
    void OnReportEvent(const ServiceEvent& event);
    void OnAlarmSoundChanged(const int& soundOn);

private:
    void ShowPage(int page);

    bool m_bLinkVideo = false;
    Ui::FramePop* ui;
    PopAlarmList* m_pAlarmList;
    PopInfoList* m_pInfoList;
    bool m_bAlarmSound = false;
    bool m_bShown = false;
    ObserverBridge<int> m_soundEvents{this, &FramePop::OnAlarmSoundChanged};
    ObserverBridge<CEventBean> m_events{this, {SvcEvent::SKIN_CHANGED}, &FramePop::OnReportEvent};
};
