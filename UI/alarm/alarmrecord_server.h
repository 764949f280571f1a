#pragma once

// The query page of the server's own alarms (group 5001): a time range with
// quick ranges, a grid of the group's alarm types, status and levels above
// the history record table in its server mode. The alarm records page keeps
// it as a hidden child; it works whenever it is shown.

#include "alarm/alarm_config_sub_type.h"

#include "svc_beans_core.h"

#include <QList>
#include <QWidget>

#include <list>

class AlarmRecordHistoryRecordInfo;
class AlarmRecordLevel;
class CustomBaseComboBox;
class CustomCheck;
class QDateTimeEdit;
class QGridLayout;
class QPushButton;

// Alarm types as check boxes, seven a row, at most 64.
class CustomCheckManager : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxTypes = 64;
    static constexpr int kColumns = 7;

    explicit CustomCheckManager(QWidget* parent = nullptr);

    // Shows the types as unchecked boxes; a list longer than 64 is refused
    // (logged) and the grid stays as it was.
    void SetAlarmTypes(const QList<AlarmTypeItem>& types);
    // The codes of the checked boxes in grid order, joined by ",".
    void GetCheckedTypes(QString& out) const;
    int Count() const { return m_nCount; }
    CustomCheck* Box(int i) const { return i >= 0 && i < kMaxTypes ? m_boxes[i] : nullptr; }
    QGridLayout* Grid() const { return m_pGrid; }

public slots:
    void OnCheckAllAlarmType(bool checked);

private:
    QGridLayout* m_pGrid = nullptr;
    CustomCheck* m_boxes[kMaxTypes] = {};
    int m_nCount = 0;
};

// The types of the server's alarm group with their texts.
QList<AlarmTypeItem> GetServerAlarmTypes();

class AlarmRecordServer : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordServer(QWidget* parent = nullptr);

    void InitConditions();
    void ResetConditions();
    void BuildQueryCond(std::list<CAlarmQueryCondItem>& items);

    AlarmRecordHistoryRecordInfo* RecordInfo() const { return m_pRecordInfo; }
    CustomCheckManager* TypeGrid() const { return m_pGrid; }
    CustomCheck* SelectAll() const { return m_pSelectAll; }
    AlarmRecordLevel* LevelWidget() const { return m_pLevel; }
    CustomBaseComboBox* StatusCombo() const { return m_pStatusCombo; }
    QDateTimeEdit* StartEdit() const { return m_pStart; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QPushButton* QuickButton(int index) const;

public slots:
    void OnQueryServerAlarmLogs();
    void OnResetQuery();
    void OnBtnTodayClicked();
    void OnBtnLast3DayClicked();
    void OnBtnLast7DayClicked();

private:
    // The quick ranges count back from today, today included.
    void QuickRange(int index, int daysBack);

    QDateTimeEdit* m_pStart = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_quick[3] = {nullptr, nullptr, nullptr};
    CustomCheck* m_pSelectAll = nullptr;
    CustomCheckManager* m_pGrid = nullptr;
    CustomBaseComboBox* m_pStatusCombo = nullptr;
    AlarmRecordLevel* m_pLevel = nullptr;
    AlarmRecordHistoryRecordInfo* m_pRecordInfo = nullptr;
};
