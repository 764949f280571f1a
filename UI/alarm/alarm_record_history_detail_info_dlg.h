#pragma once

// "Alarm Details": one alarm record shown read-only (type, device, alarm and
// device time, acknowledgement and remarks).

#include "dialogs/dialog_ex.h"

#include "svc_beans_alarm.h"

namespace Ui {
class ALarmRecordHistoryDetailInfoDlg;
}

class ALarmRecordHistoryDetailInfoDlg : public DialogEx
{
    Q_OBJECT
public:
    ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm, QWidget* parent = nullptr);
    ~ALarmRecordHistoryDetailInfoDlg() override;

    // The shown text of a field by its object name (for tests and screenshots).
    QString FieldText(const QString& objectName) const;

public slots:
    void on_hCloseBtn_clicked();

private:
    Ui::ALarmRecordHistoryDetailInfoDlg* ui = nullptr;
};
