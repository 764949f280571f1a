#pragma once

// The "History Alarm" tab: the search filters (source, time range with quick
// ranges, alarm types, status, acknowledging user, levels) above the history
// record table. "Search" turns the filters into a query condition for the
// table; the page itself reads no records.

#include <QDateTime>
#include <QWidget>

#include "svc_beans_core.h"

class AlarmConfigSubType;
class AlarmRecordHistoryRecordInfo;
class AlarmRecordLevel;
class AlarmSubType;
class CScopeSelectWgt;
class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class QPushButton;
class UserComboBox;

enum ALARMRECORD_MAIN_TYPE {
    MAIN_TYPE_DEVICE = 0,
    MAIN_TYPE_VIDEO_CHANNEL = 1,
    MAIN_TYPE_VCA = 2,
    MAIN_TYPE_ALARM_INPUT = 3,
    MAIN_TYPE_DETECTOR_ACCESS = 4,
    MAIN_TYPE_EVENT = 5,
    MAIN_TYPE_ALL = 6
};

class AlarmRecordHistory : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordHistory(QWidget* parent = nullptr);
    ~AlarmRecordHistory() override;

    // After every login: default filters, empty table, no search.
    void ResetPage();
    void ResetCondition();
    // Appends the condition items of the current filters.
    void BuildQueryCond(CAlarmQueryCond& cond);

    AlarmRecordHistoryRecordInfo* RecordInfo() const { return m_pRecordInfo; }
    CScopeSelectWgt* TimeRange() const { return m_pTime; }
    CustomEdit* SourceEdit() const { return m_pSourceEdit; }
    CustomEdit* TypeEdit() const { return m_pTypeEdit; }
    CustomBaseComboBox* StatusCombo() const { return m_pStatusCombo; }
    UserComboBox* UserCombo() const { return m_pUserCombo; }
    AlarmRecordLevel* LevelWidget() const { return m_pLevel; }
    AlarmConfigSubType* TypePicker() const { return m_pTypePicker; }
    // Made on the first press of "Alarm Sub Type", then kept.
    AlarmSubType* SubTypePicker() const { return m_pSubType; }
    QPushButton* QuickButton(int index) const; // 0 today, 1 last 3 days, 2 last 7 days

public slots:
    void queryBtn_slot();
    void resetBtn_slot();
    void UpdateCheckAllStatus(ALARMRECORD_MAIN_TYPE mainType);
    void OnBtnTodayClicked();
    void OnBtnLast3DayClicked();
    void OnBtnLast7DayClicked();
    void OnShowUserTip(const QString& text);
    void slotAlarmType();
    void slotTimeChanged();
    void subTypeBtn_slot();

private:
    // The quick ranges count back from today, today included.
    void QuickRange(int index, int daysBack);

    CustomEdit* m_pSourceEdit = nullptr;
    CScopeSelectWgt* m_pTime = nullptr;
    QPushButton* m_quick[3] = {nullptr, nullptr, nullptr};
    CustomEdit* m_pTypeEdit = nullptr;
    QPushButton* m_pTypeBtn = nullptr;
    CustomCheck* m_pCheckAll = nullptr;
    CustomBaseComboBox* m_pStatusCombo = nullptr;
    UserComboBox* m_pUserCombo = nullptr;
    AlarmRecordLevel* m_pLevel = nullptr;
    QPushButton* m_pQueryBtn = nullptr;
    QPushButton* m_pResetBtn = nullptr;
    AlarmRecordHistoryRecordInfo* m_pRecordInfo = nullptr;
    AlarmConfigSubType* m_pTypePicker = nullptr;
    AlarmSubType* m_pSubType = nullptr;
    QPushButton* m_pSubTypeBtn = nullptr;
};
