#pragma once

// "Alarm Output Control": the alarm outputs of one device or camera in the
// alarm-output panel, to trigger and clear them by hand.

#include "dialogs/dialog_ex.h"

class BatchProcessWdt;
class QTabWidget;

class AlarmOutCtrlDlg : public DialogEx
{
    Q_OBJECT
public:
    AlarmOutCtrlDlg(qint64 id, QWidget* parent = nullptr);
    ~AlarmOutCtrlDlg() override;

    BatchProcessWdt* Panel() const { return m_pPanel; }

public slots:
    void slotCancelBtnClicked();

private:
    QTabWidget* m_pTabs = nullptr;
    BatchProcessWdt* m_pPanel = nullptr;
};
