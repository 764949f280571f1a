#pragma once

#include "svc_beans_alarm.h"
#include "svc_beans_core.h"

#include <QWidget>

#include <list>

class CustomBaseComboBox;
class CustomEdit;
class QCheckBox;

// The settings of a device's alarm inputs: for the input chosen, its alarm
// name and ID, its contact (N.O. or N.C.) and whether it is enabled.
class AlarmInput : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmInput(QWidget* parent = nullptr);

    // 0 when a record is shown; 1 when the device has no input or no record;
    // otherwise the library's code. Emits showInputNumberSig during the call.
    int LoadDevice(int deviceId);
    // Writes the values shown as the chosen input's record: 0 or the code.
    int SaveDevice(int deviceId);

    CustomBaseComboBox* SwitchCombo() const { return m_switchCombo; }
    CustomBaseComboBox* StatusCombo() const { return m_statusCombo; }
    CustomEdit* NameEdit() const { return m_nameEdit; }
    CustomEdit* IdEdit() const { return m_idEdit; }
    QCheckBox* EnableCheck() const { return m_enableCheck; }

signals:
    void showInputNumberSig(std::list<CResourceBean> inputs);

public slots:
    void changeBySwitchId();

private:
    void FillStatusCombo();
    void ShowRecord(const tagAlarmInputParam& record);
    void CollectRecord();

    CustomBaseComboBox* m_switchCombo = nullptr;
    CustomEdit* m_nameEdit = nullptr;
    CustomEdit* m_idEdit = nullptr;
    CustomBaseComboBox* m_statusCombo = nullptr;
    QCheckBox* m_enableCheck = nullptr;
    std::list<tagAlarmInputParam> m_records;
    tagAlarmInputParam m_current;
};
