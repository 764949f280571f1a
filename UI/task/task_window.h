#pragma once

// The task window: follows the recording downloads the library reports, by
// state on four pages with live counts, lets the operator stop, resume,
// delete, clear, play and find them, and feeds the status bar with download
// progress and speed; its second page shows the batch configurations of
// several devices. It keeps its own list of tasks from the library's task
// events and never asks the library for one.

#include "dialogs/dialog_ex.h"
#include "task/download_info_model.h"

#include "common/observer_bridge.h"

#include <QList>
#include <QModelIndex>

#include <list>

class QButtonGroup;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ClockTimer;
class TaskTreeItem;
class TaskTreeModel;
class TaskTreeViewEx;

namespace Ui {
class TaskWindow;
}

class TaskWindow : public DialogEx
{
    Q_OBJECT
public:
    explicit TaskWindow(QWidget* parent = nullptr);
    ~TaskWindow() override;

    // 1 the download page, 2 the batch page; other values change nothing.
    void ShowTab(int page);
    // Whether a download is running or waiting.
    bool HasActiveDownload() const;
    // Asks the library to stop every running or waiting download; the list
    // changes when the library reports the stops.
    void StopAllDownloads();

    // Batch configuration (event 72, sub-kinds 2 and 3).
    void AddBatchTask(int batchId, const std::list<long long>& deviceIds);
    void UpdateBatchItemResult(int batchId, long long deviceId, int result);
    void CollectExpandedBatches(TaskTreeItem* root, QList<QModelIndex>& list);

    // What the window shows, for its owner and tests.
    const DownloadTaskList& TaskList() const { return m_tasks; }
    const DownloadTaskList& ShownList() const { return m_shown; }
    DownloadInfoModel* Model() const { return m_model; }
    TaskTreeModel* TreeModel() const { return m_treeModel; }
    int CurrentPage() const { return m_page; }
    ClockTimer* SpeedTimer() const { return m_speedTimer; }
    QPushButton* ConfigButton() const;
    QPushButton* DownloadButton() const;
    QPushButton* StatusButton() const;
    QPushButton* CloseButton() const;
    QListWidget* PageList() const;
    TableViewEx* Table() const;
    TaskTreeViewEx* Tree() const;
    QWidget* DownloadPage() const;
    QWidget* BatchPage() const;

signals:
    void check_event();
    void update_status();
    void sigUpdateDownProgress(int completed, int total);
    void sigUpdateDownSpeed(int rate);

public slots:
    void onEventReport(const ServiceEvent& event);
    void on_tableView_RecDownload_entered(const QModelIndex& index);
    void OnMouseLeaveView();
    void slotPlay();
    void slotStopDownload();
    void slotStartDownload();
    void slotOpen();
    void slotDelete();
    void on_pushButtonClose_clicked();
    void OnShowConfigTab();
    void OnShowDownloadTab();
    void OnSelectAll();
    void slotSwitchWindows(QListWidgetItem* item);
    void on_btnTaskStatusOperate_clicked();
    void slotUpdateSpeedTimer();

private:
    void RefreshTaskList();
    void UpdateTaskCounts();
    int SummedRate() const;
    // The first shown entry whose task is checked; null when none is.
    const DownloadTaskEntry* FirstChecked() const;
    void Requeue(const DownloadTaskEntry& entry);
    // Removes the last entry of the task list with this id.
    void RemoveTask(unsigned int taskId);
    void OpenLocalPath(const QString& path);
    void Notify(int type, const QString& text, int page = -1);
    void SetPageButtons(int page);

    Ui::TaskWindow* ui;
    DownloadTaskList m_tasks;
    DownloadTaskList m_shown;
    DownloadInfoModel* m_model = nullptr;
    TaskTreeModel* m_treeModel = nullptr;
    QButtonGroup* m_pageButtons = nullptr;
    ClockTimer* m_speedTimer = nullptr;
    int m_page = 0;
    ObserverBridge<CEventBean> m_events{this, {SvcEvent::TASK_EVENT}, &TaskWindow::onEventReport};
};
