#pragma once

// The report of a face task's configuration run: "Operation succeeded.", or
// the devices members failed on, each expandable to the failed members with
// the error text, and Retry, which hands the failed (member, device) pairs
// back to the task page.

#include "dialogs/dialog_ex.h"

#include "svc_beans_face.h"

#include <QList>

#include <list>

class QLabel;
class QPushButton;
class QWidget;
class TaskResultInfoModelEx;
class TaskResultInfoTableView;

class FaceConfigResult : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigResult(COMMON_ID taskId, QWidget* parent = nullptr);

    QLabel* ResultLabel() const { return m_label; }
    QPushButton* RetryButton() const { return m_retry; }
    QPushButton* OkButton() const { return m_ok; }
    QWidget* FailureFrame() const { return m_frameDown; }
    TaskResultInfoTableView* Table() const { return m_table; }
    const QList<CFaceTaskConfigShowInfo>& Rows() const { return m_rows; }

signals:
    void sig_MonitorFaliedList(COMMON_ID taskId, std::list<CFaceTaskConfigMemberInfo>& members);

public slots:
    void on_btnOk_clicked();
    void on_btnReMonitor_clicked();
    void OnExpandRow(int row);

private:
    void LoadDeviceRows();

    COMMON_ID m_taskId;
    std::list<CFaceTaskDevResultInfo> m_failed;
    QList<CFaceTaskConfigShowInfo> m_rows;
    QLabel* m_label = nullptr;
    QPushButton* m_status = nullptr;
    QPushButton* m_retry = nullptr;
    QPushButton* m_ok = nullptr;
    QWidget* m_frameDown = nullptr;
    TaskResultInfoTableView* m_table = nullptr;
    TaskResultInfoModelEx* m_model = nullptr;
};
