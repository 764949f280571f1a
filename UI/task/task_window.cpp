#include "task/task_window.h"

#include "common/service.h"
#include "ui_task_window.h"

#include "common/clock_timer.h"
#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"
#include "task/task_tree.h"

#include "service_manager.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QListWidgetItem>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kSpeedInterval = 2000;

// The state items of the list, in list order, with the states they show.
constexpr int kPageStates[4] = {DOWNLOAD_STATE_DOWNLOADING, DOWNLOAD_STATE_WAITING,
                                DOWNLOAD_STATE_STOPPED, DOWNLOAD_STATE_FINISHED};

bool IsActive(int state)
{
    return state == DOWNLOAD_STATE_DOWNLOADING || state == DOWNLOAD_STATE_WAITING;
}

// The folder and the file name as one path, whether or not the folder ends
// with a separator.
QString JoinPath(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + fileName;
    return folder + QDir::separator() + fileName;
}

} // namespace

TaskWindow::TaskWindow(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::TaskWindow)
{
    ui->setupUi(this);
    SetResizable(false);
    SetTitle(tr("Task Management"));
    ui->verticalFrame->setObjectName(QStringLiteral("TaskWndDefBk"));
    ui->FrameTaskWndPanel->setObjectName(QStringLiteral("TaskWndPanelFrame"));
    ui->btn_Config->setObjectName(QStringLiteral("TaskWndBtn"));
    ui->btn_Download->setObjectName(QStringLiteral("TaskWndBtn"));
    ui->listWidget->setObjectName(QStringLiteral("DevListWidget"));
    ui->frameVideoDwd->setObjectName(QStringLiteral("LeftBorderFrame"));
    ui->frameClosePanel->setObjectName(QStringLiteral("TopBorderFrame"));

    ui->btn_Config->setCheckable(true);
    ui->btn_Download->setCheckable(true);
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    m_pageButtons->addButton(ui->btn_Config);
    m_pageButtons->addButton(ui->btn_Download);
    ui->btn_Download->setChecked(true);
    ui->pushButtonClose->setDefault(true);

    m_model = new DownloadInfoModel(ui->tableView_RecDownload, &m_shown);
    ui->tableView_RecDownload->setModel(m_model);
    m_treeModel = new TaskTreeModel(ui->treeView_device, this);
    ui->treeView_device->setModel(m_treeModel);
    ui->tab_devmaintenance->hide();

    const QStringList texts{tr("Downloading (%1)").arg(0), tr("Waiting (%1)").arg(0),
                            tr("Stopped (%1)").arg(0), tr("Completed (%1)").arg(0)};
    for (int i = 0; i < 4; ++i)
        new QListWidgetItem(texts[i], ui->listWidget, kPageStates[i]);

    QTableView* table = ui->tableView_RecDownload;
    table->setColumnWidth(0, 25);
    table->setColumnWidth(1, 220);
    // Wider than designed where a whole start and end time would not fit.
    table->ensurePolished();
    table->setColumnWidth(2, std::max(200, RecordDownloadDelegate::TimeColumnWidth(table->font())));
    table->setColumnWidth(3, 140);
    table->setAlternatingRowColors(false);
    ui->tableView_RecDownload->SetOperationButtons(
        {OPERAT_STOP, OPERAT_OPEN_FOLDER, OPERAT_DELETE2}, DownloadInfoModel::COL_OPERATION);

    m_page = DOWNLOAD_STATE_DOWNLOADING;
    m_speedTimer = new ClockTimer(this);

    connect(ui->listWidget, &QListWidget::itemClicked, this, &TaskWindow::slotSwitchWindows);
    connect(ui->btn_Config, &QPushButton::clicked, this, &TaskWindow::OnShowConfigTab);
    connect(ui->btn_Download, &QPushButton::clicked, this, &TaskWindow::OnShowDownloadTab);
    if (auto* header = qobject_cast<TableViewHeaderEx*>(table->horizontalHeader())) {
        connect(m_model, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType,
                Qt::UniqueConnection);
    }
    TableViewEx* view = ui->tableView_RecDownload;
    connect(view, &TableViewEx::sigPlayfile, this, &TaskWindow::slotPlay);
    connect(view, &TableViewEx::sigStartDownload, this, &TaskWindow::slotStartDownload);
    connect(view, &TableViewEx::sigStopDownload, this, &TaskWindow::slotStopDownload);
    connect(view, &TableViewEx::sigOpenfile, this, &TaskWindow::slotOpen);
    connect(view, &TableViewEx::sigItemDelete, this, &TaskWindow::slotDelete);
    connect(view, &TableViewEx::mouse_over_reset, this, &TaskWindow::OnMouseLeaveView);
    connect(table->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &TaskWindow::OnSelectAll);
    connect(this, &TaskWindow::check_event, m_model, &DownloadInfoModel::CheckAll);
    connect(m_speedTimer, &ClockTimer::timeout, this, &TaskWindow::slotUpdateSpeedTimer);
    m_events.Attach({EVENT_GROUP_TASK});
}

TaskWindow::~TaskWindow()
{
    m_events.Detach();
    ui->tableView_RecDownload->setModel(nullptr);
    delete m_model;
    ui->treeView_device->setModel(nullptr);
    delete m_treeModel;
    delete ui;
}

QPushButton* TaskWindow::ConfigButton() const
{
    return ui->btn_Config;
}
QPushButton* TaskWindow::DownloadButton() const
{
    return ui->btn_Download;
}
QPushButton* TaskWindow::StatusButton() const
{
    return ui->btnTaskStatusOperate;
}
QPushButton* TaskWindow::CloseButton() const
{
    return ui->pushButtonClose;
}
QListWidget* TaskWindow::PageList() const
{
    return ui->listWidget;
}
TableViewEx* TaskWindow::Table() const
{
    return ui->tableView_RecDownload;
}
TaskTreeViewEx* TaskWindow::Tree() const
{
    return ui->treeView_device;
}
QWidget* TaskWindow::DownloadPage() const
{
    return ui->tab_download;
}
QWidget* TaskWindow::BatchPage() const
{
    return ui->tab_devmaintenance;
}

// ---- library events ---------------------------------------------------------

void TaskWindow::onEventReport(const ServiceEvent& event)
{
    if (event.batchResult) {
        const CNewSubRecplanBean& r = *event.batchResult;
        UpdateBatchItemResult(r.batchId, r.deviceId, r.result);
    } else if (event.p3 == TASK_EVENT_BATCH_START && event.ids) {
        Notify(3, tr("Started to configure recording schedules."), 2);
        AddBatchTask(int(event.p1 & 0xffffffff), *event.ids);
    } else if (event.downloadTask) {
        const CDownloadTaskBean& reported = *event.downloadTask;
        auto found = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const DownloadTaskEntry& e) {
            return e.task.taskId == reported.taskId;
        });
        if (found != m_tasks.end()) {
            found->task = reported;
            const QString name = QString::fromUtf8(found->chnName.c_str());
            if (reported.state == DOWNLOAD_STATE_STOPPED)
                Notify(3, tr("Recording download(%1) stopped.").arg(name), 1);
            else if (reported.state == DOWNLOAD_STATE_FINISHED)
                Notify(3, tr("Recording download(%1) completed.").arg(name), 1);
        } else if (reported.state == DOWNLOAD_STATE_WAITING) {
            DownloadTaskEntry entry;
            entry.task = reported;
            CChannelBean channel;
            if (svc()->GetChnInfo(reported.chnId, channel) == 0)
                entry.chnName = channel.name;
            m_tasks.prepend(entry);
            m_model->RefreshModel();
            Notify(3,
                   tr("A recording download task is created(%1).")
                       .arg(QString::fromUtf8(entry.chnName.c_str())),
                   1);
        }
    } else {
        // Other sub-kinds, or no payload: nothing to show.
        return;
    }
    RefreshTaskList();
}

// ---- the task list ------------------------------------------------------------

void TaskWindow::RefreshTaskList()
{
    m_shown.clear();
    for (const DownloadTaskEntry& e : qAsConst(m_tasks))
        if (e.task.state == m_page)
            m_shown.append(e);
    m_model->UpdateAllChecked();
    m_model->RefreshModel();
    UpdateTaskCounts();
}

void TaskWindow::UpdateTaskCounts()
{
    int counts[4] = {};
    for (const DownloadTaskEntry& e : qAsConst(m_tasks))
        if (e.task.state >= 0 && e.task.state <= 3)
            ++counts[e.task.state];
    ui->listWidget->item(0)->setText(
        tr("Downloading (%1)").arg(counts[DOWNLOAD_STATE_DOWNLOADING]));
    ui->listWidget->item(1)->setText(tr("Waiting (%1)").arg(counts[DOWNLOAD_STATE_WAITING]));
    ui->listWidget->item(2)->setText(tr("Stopped (%1)").arg(counts[DOWNLOAD_STATE_STOPPED]));
    ui->listWidget->item(3)->setText(tr("Completed (%1)").arg(counts[DOWNLOAD_STATE_FINISHED]));

    const bool active = counts[DOWNLOAD_STATE_DOWNLOADING] + counts[DOWNLOAD_STATE_WAITING] > 0;
    if (!m_speedTimer->isActive() && active) {
        emit sigUpdateDownSpeed(SummedRate());
        m_speedTimer->start(kSpeedInterval);
        emit update_status();
    }
    // Stopped tasks keep the indicator up: they may be resumed.
    if (m_speedTimer->isActive() && !active && counts[DOWNLOAD_STATE_STOPPED] == 0) {
        m_speedTimer->stop();
        emit update_status();
    }
    emit sigUpdateDownProgress(counts[DOWNLOAD_STATE_FINISHED], m_tasks.size());
}

int TaskWindow::SummedRate() const
{
    int sum = 0;
    for (const DownloadTaskEntry& e : m_tasks) {
        if (e.task.state != DOWNLOAD_STATE_DOWNLOADING)
            continue;
        int rate = 0;
        if (svc()->AvGetRecordDownloadSpeed(e.task.handle, rate) == 0)
            sum += rate;
    }
    return sum;
}

void TaskWindow::slotUpdateSpeedTimer()
{
    emit sigUpdateDownSpeed(SummedRate());
}

bool TaskWindow::HasActiveDownload() const
{
    for (const DownloadTaskEntry& e : m_tasks)
        if (IsActive(e.task.state))
            return true;
    return false;
}

void TaskWindow::StopAllDownloads()
{
    for (const DownloadTaskEntry& e : qAsConst(m_tasks))
        if (IsActive(e.task.state))
            svc()->BatchTaskStop(e.task.taskId);
    m_model->UpdateAllChecked();
}

void TaskWindow::RemoveTask(unsigned int taskId)
{
    for (int i = m_tasks.size() - 1; i >= 0; --i) {
        if (m_tasks.at(i).task.taskId == taskId) {
            m_tasks.removeAt(i);
            return;
        }
    }
}

const DownloadTaskEntry* TaskWindow::FirstChecked() const
{
    const QList<unsigned int>& checked = m_model->CheckedIds();
    for (const DownloadTaskEntry& e : m_shown)
        if (checked.contains(e.task.taskId))
            return &e;
    return nullptr;
}

void TaskWindow::Requeue(const DownloadTaskEntry& entry)
{
    CDownloadTaskBean copy = entry.task;
    copy.fileName = CCommonUtil::GetRecordFileChnName(copy.fileName);
    copy.progress = 0;
    copy.state = DOWNLOAD_STATE_WAITING;
    copy.handle = nullptr;
    copy.segIndex = 0;
    copy.retries = 0;
    svc()->AvRecordReDownload(copy);
}

// ---- row buttons ----------------------------------------------------------------

void TaskWindow::slotPlay()
{
    const DownloadTaskEntry* e = FirstChecked();
    if (!e)
        return;
    QString converted;
    CCommonUtil::ConvertFolderPath(JoinPath(e->task.folder, e->task.fileName), converted);
    OpenLocalPath(converted);
}

void TaskWindow::slotStopDownload()
{
    if (const DownloadTaskEntry* e = FirstChecked())
        svc()->BatchTaskStop(e->task.taskId);
}

void TaskWindow::slotStartDownload()
{
    if (const DownloadTaskEntry* e = FirstChecked())
        Requeue(*e);
}

void TaskWindow::slotOpen()
{
    const DownloadTaskEntry* e = FirstChecked();
    if (!e)
        return;
    QString folder;
    CCommonUtil::ConvertFolderPath(e->task.folder, folder);
    const QString path = JoinPath(folder, e->task.fileName);
    switch (e->task.state) {
    case DOWNLOAD_STATE_FINISHED:
    case DOWNLOAD_STATE_STOPPED:
        if (CCommonUtil::FindFileExists(path) == 1)
            CCommonUtil::SelectAssignedFile(path);
        else
            OpenLocalPath(e->task.folder);
        break;
    case DOWNLOAD_STATE_DOWNLOADING: {
        // A running download is written without its final extension.
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const int separator = std::max(path.lastIndexOf(QLatin1Char('/')),
                                       path.lastIndexOf(QDir::separator()));
        const QString partial = dot > separator ? path.left(dot) : QString();
        if (CCommonUtil::FindFileExists(path) == 1)
            CCommonUtil::SelectAssignedFile(path);
        else if (!partial.isEmpty() && CCommonUtil::FindFileExists(partial) == 1)
            CCommonUtil::SelectAssignedFile(partial);
        else
            OpenLocalPath(e->task.folder);
        break;
    }
    default: OpenLocalPath(e->task.folder); break;
    }
}

void TaskWindow::slotDelete()
{
    const DownloadTaskEntry* e = FirstChecked();
    if (!e)
        return;
    const unsigned int id = e->task.taskId;
    if (IsActive(e->task.state))
        svc()->BatchTaskStop(id);
    svc()->AvRecordDownloadTaskClear(id);
    RemoveTask(id);
    RefreshTaskList();
}

void TaskWindow::OpenLocalPath(const QString& path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Notify(1, tr("Failed to open."));
}

void TaskWindow::Notify(int type, const QString& text, int page)
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(type, text, QString(), type == 3 ? page : -1, QString(), CFaceRecordLogInfo()));
}

// ---- status button, pages, hover --------------------------------------------------

void TaskWindow::on_btnTaskStatusOperate_clicked()
{
    QList<unsigned int>& checked = m_model->CheckedIds();
    if (checked.isEmpty()) {
        Notify(1, tr("Please select at least one record."));
        return;
    }
    DownloadTaskList chosen;
    for (const DownloadTaskEntry& e : qAsConst(m_shown))
        if (checked.contains(e.task.taskId))
            chosen.append(e);
    // Marks of tasks on other pages only: nothing to do here.
    if (chosen.isEmpty())
        return;
    switch (m_page) {
    case DOWNLOAD_STATE_DOWNLOADING:
    case DOWNLOAD_STATE_WAITING:
        for (const DownloadTaskEntry& e : qAsConst(chosen))
            svc()->BatchTaskStop(e.task.taskId);
        RefreshTaskList();
        checked.clear();
        break;
    case DOWNLOAD_STATE_FINISHED:
        for (const DownloadTaskEntry& e : qAsConst(chosen)) {
            svc()->AvRecordDownloadTaskClear(e.task.taskId);
            RemoveTask(e.task.taskId);
        }
        RefreshTaskList();
        break;
    case DOWNLOAD_STATE_STOPPED:
        for (const DownloadTaskEntry& e : qAsConst(chosen))
            Requeue(e);
        RefreshTaskList();
        checked.clear();
        break;
    default: break;
    }
}

void TaskWindow::SetPageButtons(int page)
{
    TableViewEx* view = ui->tableView_RecDownload;
    switch (page) {
    case DOWNLOAD_STATE_DOWNLOADING:
    case DOWNLOAD_STATE_WAITING:
        view->SetOperationButtons({OPERAT_STOP, OPERAT_OPEN_FOLDER, OPERAT_DELETE2},
                                  DownloadInfoModel::COL_OPERATION);
        ui->btnTaskStatusOperate->setText(tr("Stop Download"));
        break;
    case DOWNLOAD_STATE_FINISHED:
        view->SetOperationButtons({OPERAT_PLAY, OPERAT_OPEN_FOLDER, OPERAT_DELETE2},
                                  DownloadInfoModel::COL_OPERATION);
        ui->btnTaskStatusOperate->setText(tr("Clear All"));
        break;
    case DOWNLOAD_STATE_STOPPED:
        view->SetOperationButtons({OPERAT_PLAY, OPERAT_RESUME, OPERAT_OPEN_FOLDER, OPERAT_DELETE2},
                                  DownloadInfoModel::COL_OPERATION);
        ui->btnTaskStatusOperate->setText(tr("Start Download"));
        break;
    default: break;
    }
}

void TaskWindow::slotSwitchWindows(QListWidgetItem* item)
{
    if (!item)
        return;
    m_page = item->type();
    if (m_page < DOWNLOAD_STATE_DOWNLOADING || m_page > DOWNLOAD_STATE_WAITING)
        return;
    SetPageButtons(m_page);
    RefreshTaskList();
}

void TaskWindow::OnSelectAll()
{
    emit check_event();
}

void TaskWindow::on_tableView_RecDownload_entered(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void TaskWindow::OnMouseLeaveView()
{
    m_model->SetHoverRow(-1);
}

void TaskWindow::OnShowDownloadTab()
{
    ui->tab_devmaintenance->hide();
    ui->tab_download->show();
    ui->btn_Download->setChecked(true);
}

void TaskWindow::OnShowConfigTab()
{
    ui->tab_download->hide();
    ui->tab_devmaintenance->show();
    ui->btn_Config->setChecked(true);
}

void TaskWindow::ShowTab(int page)
{
    if (page == 1)
        OnShowDownloadTab();
    else if (page == 2)
        OnShowConfigTab();
}

void TaskWindow::on_pushButtonClose_clicked()
{
    hide();
}

// ---- batch configuration -------------------------------------------------------

void TaskWindow::AddBatchTask(int batchId, const std::list<long long>& deviceIds)
{
    QList<TaskTreeItem*> items;
    for (long long id : deviceIds) {
        CDeviceBean device;
        if (svc()->DevGetElement(id, device) != 0)
            device = CDeviceBean();
        auto* item = new TaskTreeItem;
        item->itemType = TaskTreeItem::ITEM_CONFIG;
        item->batchId = batchId;
        item->devType = QString::fromStdString(device.model);
        item->address = QString::fromStdString(device.address);
        item->title = item->devType + item->address;
        item->progress = 0;
        item->statusText = tr("Waiting");
        item->state = TaskTreeItem::STATE_WAITING;
        item->deviceId = id;
        items.append(item);
    }
    TaskTreeItem* batch = m_treeModel->AddBatch(batchId, items, TaskTreeItem::KIND_RECORD_SCHEDULE);
    qDeleteAll(items);

    const QModelIndex added = m_treeModel->index(batch->Row(), 0);
    QList<QModelIndex> expanded;
    CollectExpandedBatches(m_treeModel->Root(), expanded);
    m_treeModel->Reset();
    m_treeModel->HideEmptyBatches();
    for (const QModelIndex& index : qAsConst(expanded))
        ui->treeView_device->expand(index);
    ui->treeView_device->expand(added);
    ui->treeView_device->viewport()->update();
}

void TaskWindow::CollectExpandedBatches(TaskTreeItem* root, QList<QModelIndex>& list)
{
    if (!root)
        return;
    // By row: two batches may carry the same id.
    for (int row = 0; row < root->ChildCount(); ++row)
        if (root->Child(row)->expanded)
            list.append(m_treeModel->index(row, 0));
}

void TaskWindow::UpdateBatchItemResult(int batchId, long long deviceId, int result)
{
    const QString text = result == 0 ? tr("Succeeded.")
                                     : TxtErrCode::GetInstance()->GetErrText(result);
    TaskTreeItem* root = m_treeModel->Root();
    for (TaskTreeItem* batch : qAsConst(root->children)) {
        if (batch->batchId != batchId)
            continue;
        for (TaskTreeItem* device : qAsConst(batch->children)) {
            if (device->deviceId != deviceId)
                continue;
            device->statusText = text;
            device->state = result == 0 ? TaskTreeItem::STATE_SUCCEEDED
                                        : TaskTreeItem::STATE_FAILED;
            device->progress = 100;
            break;
        }
    }
    QList<bool> shown;
    for (int row = 0; row < root->ChildCount(); ++row)
        shown.append(ui->treeView_device->isExpanded(m_treeModel->index(row, 0)));
    ui->treeView_device->reset();
    m_treeModel->HideEmptyBatches();
    for (int row = 0; row < root->ChildCount(); ++row) {
        root->Child(row)->SetExpanded(shown.at(row));
        ui->treeView_device->setExpanded(m_treeModel->index(row, 0), shown.at(row));
    }
}

#include "moc_task_window.cpp"
