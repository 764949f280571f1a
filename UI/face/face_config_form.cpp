#include "face/face_config_form.h"

#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "dialogs/progress_bar_dialog.h"
#include "face/face_config_chn_dlg.h"
#include "face/face_config_result.h"
#include "face/face_task_tables.h"
#include "imports/face_lib_member_dlg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "texts/face_texts.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"

#include "common_util.h"
#include "svc_codes.h"
#include "svc_types.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QTextOption>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFaceTaskLimit = 16;
constexpr int kChannelNodeKind = 3;
// The task list shows every task of a channel: a channel holds at most 16.
constexpr int kFaceTaskListCount = 25;

} // namespace

// --- channel tree -------------------------------------------------------------

FaceDevicePanel::FaceDevicePanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{}

void FaceDevicePanel::onTreeItemRightClicked(QVariant, TREE_NODE_TYPE_E, QPoint) {}

void FaceDevicePanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                        std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = svc()->DevGetChannelList(deviceIds, tagChannelType(0), 0, channelsByDevice);
    if (rc != 0)
        PageMessages::ShowError(rc);
}

bool FaceDevicePanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    if ((device.capability & DEV_CAPABILITY_FACE) == 0 || !SvcIsOnlineStatus(device.status)
        || device.kind == DEV_SUB_ACCESS_TERMINAL)
        return false;
    return DevicePanel::AcceptDevice(device, alwaysShow);
}

bool FaceDevicePanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    if (!SvcIsOnlineStatus(channel.stateCode))
        return false;
    overlayPictures.clear();
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool FaceDevicePanel::GetChannelButtons(const CChannelBean&, ButtonList&, QStringList&)
{
    return false;
}

bool FaceDevicePanel::GetDeviceButtons(const CDeviceBean&, ButtonList&, QStringList&)
{
    return false;
}

void FaceDevicePanel::GetOrgChannels(qint64, std::list<CChannelBean>&) {}

// --- page ---------------------------------------------------------------------

FaceConfigForm::FaceConfigForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceConfigForm"));
    resize(876, 435);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* frameLeft = new QFrame(this);
    frameLeft->setObjectName(QStringLiteral("BehPanelBackgroud"));
    auto* leftLay = new QVBoxLayout(frameLeft);
    leftLay->setSpacing(0);
    leftLay->setContentsMargins(10, 0, 10, 0);
    auto* heading = new QPushButton(tr("Video Channel"), frameLeft);
    heading->setObjectName(QStringLiteral("PanelCtrl"));
    leftLay->addWidget(heading);
    m_tree = new FaceDevicePanel(frameLeft);
    m_tree->m_bShowCount = false;
    m_tree->InitPanel(false, false, false, false);
    leftLay->addWidget(m_tree, 1);

    m_frameRight = new QFrame(this);
    m_frameRight->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* rightLay = new QHBoxLayout(m_frameRight);
    rightLay->setSpacing(10);
    rightLay->setContentsMargins(0, 0, 0, 0);
    auto* frameTask = new QFrame(m_frameRight);
    auto* taskLay = new QVBoxLayout(frameTask);
    taskLay->setSpacing(0);
    taskLay->setContentsMargins(0, 0, 0, 0);
    auto* control = new QFrame(frameTask);
    control->setObjectName(QStringLiteral("FaceControlFrame"));
    auto* controlLay = new QHBoxLayout(control);
    controlLay->setSpacing(6);
    controlLay->setContentsMargins(10, 5, 10, 5);
    auto* add = new CustomIconBtn(control);
    add->setText(tr("Add"));
    add->SetIcons(12, 13, 14);
    auto* del = new CustomIconBtn(control);
    del->setText(tr("Delete"));
    del->SetIcons(18, 19, 20);
    auto* copy = new CustomIconBtn(control);
    copy->setText(tr("Copy To"));
    m_btnAdd = add;
    m_btnDel = del;
    m_btnCopy = copy;
    for (QPushButton* b : {m_btnAdd, m_btnDel, m_btnCopy})
        controlLay->addWidget(b);
    controlLay->addStretch();
    taskLay->addWidget(control);
    m_table = new CustomTableWdt(frameTask);
    m_table->setFrameShape(QFrame::NoFrame);
    taskLay->addWidget(m_table, 1);
    rightLay->addWidget(frameTask, 1);

    m_btnShowHide = new QPushButton(m_frameRight);
    m_btnShowHide->setObjectName(QStringLiteral("btnHideVertical"));
    m_btnShowHide->setFixedWidth(10);
    m_btnShowHide->setCheckable(true);
    m_btnShowHide->setChecked(false);
    rightLay->addWidget(m_btnShowHide);

    m_frameDetails = new QFrame(m_frameRight);
    m_frameDetails->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* detailsLay = new QVBoxLayout(m_frameDetails);
    detailsLay->setSpacing(0);
    detailsLay->setContentsMargins(0, 0, 0, 0);
    m_title = new QPushButton(m_frameDetails);
    m_title->setObjectName(QStringLiteral("PanelCtrl1"));
    m_title->hide();
    detailsLay->addWidget(m_title);
    m_tableDetails = new TaskConInfoTableView(m_frameDetails);
    m_tableDetails->setFrameShape(QFrame::NoFrame);
    m_tableDetails->setFrameShadow(QFrame::Plain);
    detailsLay->addWidget(m_tableDetails, 1);
    auto* paging = new QHBoxLayout;
    paging->setSpacing(20);
    auto* left = new QHBoxLayout;
    left->setSpacing(5);
    left->addStretch();
    m_labelTotal = new QLabel(tr("Total 0"), m_frameDetails);
    m_perPage = new CustomBaseComboBox(m_frameDetails);
    m_perPage->setMaximumWidth(50);
    m_perPage->addItem(QStringLiteral("25"));
    m_perPage->setCurrentIndex(0);
    left->addWidget(m_labelTotal);
    left->addWidget(m_perPage);
    left->addWidget(new QLabel(tr("Per Page"), m_frameDetails));
    paging->addLayout(left);
    auto* right = new QHBoxLayout;
    right->setSpacing(2);
    const char* names[] = {"FirstPage", "PrevPage", "NextPage", "LastPage"};
    for (int i = 0; i < 4; ++i) {
        m_pageButtons[i] = new QPushButton(m_frameDetails);
        m_pageButtons[i]->setObjectName(QLatin1String(names[i]));
        right->addWidget(m_pageButtons[i]);
    }
    m_pageEdit = new QLineEdit(QStringLiteral("1"), m_frameDetails);
    m_pageEdit->setValidator(new QIntValidator(this));
    m_pageEdit->setMinimumWidth(40);
    right->addWidget(m_pageEdit);
    m_totalNumber = new QLabel(QStringLiteral("/1"), m_frameDetails);
    m_totalNumber->setMinimumWidth(30);
    right->addWidget(m_totalNumber);
    paging->addLayout(right);
    detailsLay->addLayout(paging);
    rightLay->addWidget(m_frameDetails, 1);
    m_frameDetails->hide();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(frameLeft);
    splitter->addWidget(m_frameRight);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setHandleWidth(0);
    outer->addWidget(splitter);
    // Choosing a task in the list shows the details pane.
    m_btnShowHide->hide();

    m_timer = new ClockTimer(this);
    m_timer->setInterval(1000);

    // Task table: check boxes, name, times (hidden), threshold, remarks,
    // libraries, type, status (hidden), operations.
    m_table->SetCheckable(true);
    m_table->setColumnCount(10);
    m_table->SetHeaderLabels({QStringLiteral("\u221A"), tr("Task Name"), tr("Start time"),
                              tr("End time"), tr("Alarm Threshold"), tr("Remarks"),
                              tr("Face Library"), tr("Monitoring Type"), tr("Status"),
                              tr("Operation")});
    const int widths[] = {25, 130, 200, 200, 150, 200, 300, 300, 100, 150};
    for (int c = 0; c < 10; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->verticalHeader()->setDefaultSectionSize(36);
    m_table->setColumnHidden(2, true);
    m_table->setColumnHidden(3, true);
    m_table->setColumnHidden(COL_STATUS, true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_model = new TaskConInfoModelEx(m_tableDetails, &m_rows, this);
    m_tableDetails->setModel(m_model);
    m_tableDetails->setItemDelegate(new TaskConInfoViewDelegate(m_tableDetails, this));
    const int memberWidths[] = {30, 150, 140, 100};
    for (int c = 0; c < 4; ++c)
        m_tableDetails->setColumnWidth(c, memberWidths[c]);
    m_tableDetails->setSortingEnabled(false);

    UpdatePageInfo();

    connect(m_btnAdd, &QPushButton::clicked, this, &FaceConfigForm::on_btnAdd_clicked);
    connect(m_btnDel, &QPushButton::clicked, this, &FaceConfigForm::on_btnDel_clicked);
    connect(m_btnCopy, &QPushButton::clicked, this, &FaceConfigForm::on_btnCopy_clicked);
    connect(m_btnShowHide, &QPushButton::clicked, this, &FaceConfigForm::on_btnShowHide_clicked);
    connect(m_pageButtons[0], &QPushButton::clicked, this, &FaceConfigForm::on_homeBtn_clicked);
    connect(m_pageButtons[1], &QPushButton::clicked, this, &FaceConfigForm::on_prevBtn_clicked);
    connect(m_pageButtons[2], &QPushButton::clicked, this, &FaceConfigForm::on_nextBtn_clicked);
    connect(m_pageButtons[3], &QPushButton::clicked, this, &FaceConfigForm::on_lastBtn_clicked);
    connect(m_pageEdit, &QLineEdit::editingFinished, this, &FaceConfigForm::setCurrentPage);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FaceConfigForm::checkAll);
    // Choosing a task shows its members.
    connect(m_table, &QTableWidget::cellClicked, this,
            [this](int row, int) { OnSetTableDetails(row); });
    connect(m_tableDetails, &TaskConInfoTableView::expand_row, this, &FaceConfigForm::OnExpandRow);
    connect(m_tableDetails, &TaskConInfoTableView::show_member, this,
            &FaceConfigForm::OnShowMember);
    connect(m_tableDetails, &TaskConInfoTableView::start_monitor, this,
            &FaceConfigForm::OnGetMonitor);
    connect(m_timer, &ClockTimer::timeout, this, &FaceConfigForm::OnRefreshProgress);
    connect(m_tree, &DevicePanel::sel_changed, this, &FaceConfigForm::OnQueryMonitorFirstPage);
    connect(m_tree, &DevicePanel::tree_refresh, this, &FaceConfigForm::OnQueryMonitorFirstPage);
    connect(m_tree, &DevicePanel::check_changed, m_tree, &DevicePanel::sel_changed);
    connect(this, &FaceConfigForm::task_start, this, &FaceConfigForm::OnStartProgress);
    m_events.Attach({EVENT_GROUP_FACE_TASK});
}

FaceConfigForm::~FaceConfigForm()
{
    m_events.Detach();
    m_timer->stop();
}

qint64 FaceConfigForm::CurrentChannel() const
{
    // A tree not built yet has no current channel; asking would build it at
    // every login, shown or not.
    if (!m_tree->IsBuilt())
        return -1;
    return m_tree->GetCurrentItemId(TREE_NODE_TYPE_E(kChannelNodeKind));
}

int FaceConfigForm::PerPage() const
{
    const int n = m_perPage->currentText().toInt();
    return n > 0 ? n : 25;
}

int FaceConfigForm::CurrentPage() const
{
    return std::max(1, m_pageEdit->text().toInt());
}

void FaceConfigForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::FACE_TASKS)
        RefreshTaskList(event.p1);
}

void FaceConfigForm::RefreshTaskList(DEV_ID id)
{
    const qint64 channel = CurrentChannel();
    if (channel == m_lastChannel && id != m_lastChannel)
        return;
    std::list<CFaceTaskInfo> tasks;
    svc()->FaceGetTaskList(0, kFaceTaskListCount, channel, tasks);
    m_table->clearContents();
    m_table->setRowCount(0);
    m_table->slotAllCheckedChanged(0, true);
    for (const CFaceTaskInfo& t : tasks) {
        const int r = m_table->rowCount();
        m_table->setRowCount(r + 1);
        auto* check = new QCheckBox(m_table);
        connect(check, &QCheckBox::stateChanged, m_table,
                [this](int state) { m_table->slotAllCheckedChanged(state); });
        m_table->setCellWidget(r, COL_CHECK, check);
        auto cell = [&](int column, const QString& text) {
            auto* item = new TableWidgetItemEx;
            item->SetText(text);
            m_table->setItem(r, column, item);
            return item;
        };
        cell(COL_NAME, QString::fromStdString(t.name))
            ->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(t.id));
        cell(2, CCommonUtil::GetLocalTimeString(t.start));
        cell(3, CCommonUtil::GetLocalTimeString(t.end));
        cell(COL_THRESHOLD, QString::number(t.threshold));
        cell(5, QString::fromStdString(t.remarks));
        QStringList libs;
        std::list<long long> ids = t.libIds;
        if (t.libId > 0 && std::find(ids.begin(), ids.end(), t.libId) == ids.end())
            ids.push_back(t.libId);
        for (long long lib : ids) {
            CFaceLibInfo info;
            if (svc()->FaceGetLibInfo(lib, info) == 0)
                libs << info.name;
        }
        cell(COL_LIBS, libs.join(QStringLiteral(", ")))
            ->setToolTip(libs.join(QStringLiteral(", ")));
        cell(COL_TYPE, FaceTexts::MonitorTypeText(t.monitorType));
        cell(COL_STATUS, t.status == 1 ? tr("In Use") : tr("Not In Use"))
            ->setData(Qt::UserRole, t.status);

        auto* ops = new QWidget(m_table);
        auto* opsLay = new QHBoxLayout(ops);
        opsLay->setAlignment(Qt::AlignLeft);
        opsLay->setContentsMargins(20, 0, 10, 0);
        auto* edit = new CustomTranPicBtn(ops);
        edit->SetPictures(StyleId::BUTTON_EDIT_NORMAL_15, StyleId::BUTTON_EDIT_ACTIVE_16,
                          StyleId::BUTTON_EDIT_DISABLE);
        edit->setToolTip(tr("Edit"));
        auto* del = new CustomTranPicBtn(ops);
        del->SetPictures(StyleId::BUTTON_DELETE_NORMAL_18, StyleId::BUTTON_DELETE_ACTIVE_19,
                         StyleId::BUTTON_DELETE_DISABLE_20);
        del->setToolTip(tr("Delete"));
        // The switch shows the state the Status column would: in use tasks
        // offer Disable, the others Enable.
        auto* enable = new QPushButton(ops);
        enable->setFixedSize(24, 24);
        enable->setStyleSheet(TaskSwitchStyle(t.status == 1));
        enable->setToolTip(t.status == 1 ? tr("Disable") : tr("Enable"));
        for (QPushButton* b :
             {static_cast<QPushButton*>(edit), static_cast<QPushButton*>(del), enable})
            opsLay->addWidget(b);
        connect(edit, &QPushButton::clicked, this, &FaceConfigForm::OnClickEdit);
        connect(del, &QPushButton::clicked, this, &FaceConfigForm::OnClickDelete);
        connect(enable, &QPushButton::clicked, this, &FaceConfigForm::OnClickEnable);
        m_table->SetCellWidget(r, COL_OPERATION, ops, false);
        if (t.id == m_selectedTask)
            m_table->selectRow(r);
    }
    m_lastChannel = channel;
}

QPushButton* FaceConfigForm::RowButton(int row, int which) const
{
    QWidget* cell = m_table->cellWidget(row, COL_OPERATION);
    if (!cell)
        return nullptr;
    const QList<QPushButton*> buttons = cell->findChildren<QPushButton*>(
        QString(), Qt::FindDirectChildrenOnly);
    return which >= 0 && which < buttons.size() ? buttons[which] : nullptr;
}

FaceConfigResult* FaceConfigForm::ResultDialog() const
{
    return m_result.data();
}

QPushButton* FaceConfigForm::PageButton(int which) const
{
    return which >= 0 && which < 4 ? m_pageButtons[which] : nullptr;
}

int FaceConfigForm::RowOf(QObject* button) const
{
    auto* b = qobject_cast<QWidget*>(button);
    if (!b || !b->parentWidget())
        return -1;
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (m_table->cellWidget(r, COL_OPERATION) == b->parentWidget())
            return r;
    return -1;
}

void FaceConfigForm::OnQueryMonitorFirstPage()
{
    const qint64 channel = CurrentChannel();
    CDeviceBean device;
    // The channel's own device: a channel id carries it in its low half.
    const bool copyable = channel != -1
                          && svc()->DevGetElement(SvcDeviceOfChannel(channel), device) == 0;
    m_btnCopy->setEnabled(copyable);
    RefreshTaskList(-1);
}

void FaceConfigForm::on_btnAdd_clicked()
{
    if (m_table->rowCount() >= kFaceTaskLimit) {
        PageMessages::ShowError(2161);
        return;
    }
    const qint64 channel = CurrentChannel();
    if (channel == -1) {
        PageMessages::ShowError(17);
        return;
    }
    FaceConfigForChnDlg dlg(channel, -1, this);
    dlg.SetStyleType(0);
    dlg.exec();
}

void FaceConfigForm::OnClickEdit()
{
    const int row = RowOf(sender());
    QTableWidgetItem* name = row >= 0 ? m_table->item(row, COL_NAME) : nullptr;
    if (!name)
        return;
    FaceConfigForChnDlg dlg(CurrentChannel(), name->data(Qt::UserRole).toLongLong(), this);
    dlg.SetStyleType(0);
    dlg.exec();
}

void FaceConfigForm::on_btnDel_clicked()
{
    if (m_table->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> items;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        auto* check = qobject_cast<QCheckBox*>(m_table->cellWidget(r, COL_CHECK));
        if (check && check->isChecked() && m_table->item(r, COL_NAME)) {
            CBatchTaskResult item;
            item.lId = m_table->item(r, COL_NAME)->data(Qt::UserRole).toLongLong();
            items.push_back(item);
        }
    }
    if (items.empty()) {
        PageMessages::ShowPop(1, tr("Please select at least one monitoring task."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    const int rc = svc()->FaceDeleteTaskInfoList(CurrentChannel(), items);
    if (rc != 0)
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowBatchResult(items);
    m_table->slotAllCheckedChanged(0, false);
}

void FaceConfigForm::OnClickDelete()
{
    const int row = RowOf(sender());
    QTableWidgetItem* name = row >= 0 ? m_table->item(row, COL_NAME) : nullptr;
    if (!name)
        return;
    if (PageMessages::AskYesNo(tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> items(1);
    items.front().lId = name->data(Qt::UserRole).toLongLong();
    // The single delete reports its failure as the checked delete does.
    const int rc = svc()->FaceDeleteTaskInfoList(CurrentChannel(), items);
    if (rc != 0)
        PageMessages::ShowError(rc);
    else if (items.front().nResult != 0)
        PageMessages::ShowError(items.front().nResult);
}

void FaceConfigForm::on_btnCopy_clicked()
{
    const qint64 channel = CurrentChannel();
    if (channel == -1)
        return;
    QList<qlonglong> ids;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        auto* check = qobject_cast<QCheckBox*>(m_table->cellWidget(r, COL_CHECK));
        if (check && check->isChecked() && m_table->item(r, COL_NAME))
            ids << m_table->item(r, COL_NAME)->data(Qt::UserRole).toLongLong();
    }
    if (ids.isEmpty()) {
        PageMessages::ShowPop(1, tr("Please select at least one monitoring task."));
        return;
    }
    FaceConfigCopyTo dlg(&channel, &ids, this);
    dlg.exec();
}

void FaceConfigForm::OnClickEnable()
{
    const int row = RowOf(sender());
    if (row < 0) {
        CServiceManager::SysLog(0, 0, 3, "FaceConfigForm", __LINE__,
                                QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* name = m_table->item(row, COL_NAME);
    QTableWidgetItem* status = name ? m_table->item(row, COL_STATUS) : nullptr;
    if (!name || !status) {
        CServiceManager::SysLog(0, 0, 3, "FaceConfigForm", __LINE__,
                                QStringLiteral("pItem is null"));
        return;
    }
    const bool inUse = status->data(Qt::UserRole).toInt() == 1;
    CFaceTaskInfo task;
    int rc = svc()->FaceGetTaskInfo(name->data(Qt::UserRole).toLongLong(), task);
    if (rc == 0) {
        task.status = inUse ? 0 : 1;
        rc = svc()->FaceModifyTaskInfo(task);
    }
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    emit task_start(QString::fromStdString(task.name), task.id);
}

void FaceConfigForm::checkAll(int column)
{
    if (column != COL_CHECK)
        return;
    bool all = true;
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (auto* c = qobject_cast<QCheckBox*>(m_table->cellWidget(r, COL_CHECK)))
            all = all && c->isChecked();
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (auto* c = qobject_cast<QCheckBox*>(m_table->cellWidget(r, COL_CHECK)))
            c->setChecked(!all);
}

void FaceConfigForm::ResetTaskList()
{
    m_pageEdit->setText(QStringLiteral("1"));
    m_totalNumber->setText(QStringLiteral("/1"));
    m_labelTotal->setText(tr("Total 0"));
    m_members.clear();
    m_rows.clear();
    m_model->RefreshModel();
    m_table->clearContents();
    m_table->setRowCount(0);
    m_detailsShown = 0;
    RefreshTaskList(-1);
}

// --- details pane -------------------------------------------------------------

void FaceConfigForm::OnSetTableDetails(int row)
{
    QTableWidgetItem* name = m_table->item(row, COL_NAME);
    if (!name)
        return;
    m_selectedTask = name->data(Qt::UserRole).toLongLong();
    LoadTaskDetails();
    if (m_detailsShown == 0) {
        m_frameRight->show();
        m_frameDetails->show();
        m_btnShowHide->setChecked(true);
        m_detailsShown = 1;
    }
}

void FaceConfigForm::LoadTaskDetails()
{
    CFaceTaskInfo task;
    svc()->FaceGetTaskInfo(m_selectedTask, task);
    if (!task.name.empty()) {
        m_title->setText(tr("Task Name %1").arg(QString::fromStdString(task.name)));
        m_title->show();
    }
    m_pageEdit->setText(QStringLiteral("1"));
    m_totalNumber->setText(QStringLiteral("/1"));
    CAlarmQueryCond cond;
    cond.pageSize = PerPage();
    cond.startIndex = 0;
    int total = 0;
    if (const int rc = svc()->FaceTaskConfigQueryElement(cond, MONITOR_TYPE_MATCH, m_selectedTask,
                                                         total)) {
        PageMessages::ShowError(rc);
        return;
    }
    m_memberTotal = total;
    LoadMemberPage();
}

void FaceConfigForm::LoadMemberPage()
{
    const int perPage = PerPage();
    const int start = perPage * (CurrentPage() - 1);
    std::list<CFaceTaskConfigMemberInfo> members;
    if (const int rc = svc()->FaceTaskConfigGetElement(start, perPage, MONITOR_TYPE_MATCH,
                                                       m_selectedTask, members)) {
        PageMessages::ShowError(rc);
        return;
    }
    m_members.clear();
    for (CFaceTaskConfigMemberInfo& m : members) {
        for (CFaceTaskConfigDevInfo& d : m.devices) {
            CDeviceBean device;
            d.devName = svc()->DevGetElement(d.devId, device) == 0 ? device.name : std::string();
        }
        m_members.append(m);
    }
    if (!m_members.isEmpty())
        m_labelTotal->setText(
            tr("%1 - %2 Total %3").arg(start + 1).arg(start + m_members.size()).arg(m_memberTotal));
    else
        m_labelTotal->setText(tr("Total 0"));
    UpdatePageInfo();
    BuildMemberRows();
}

void FaceConfigForm::BuildMemberRows()
{
    m_rows.clear();
    for (const CFaceTaskConfigMemberInfo& m : m_members) {
        CFaceTaskConfigShowInfo row;
        row.id = m.id;
        row.name = m.name;
        row.status = m.status;
        row.rowKind = 1;
        m_rows.append(row);
    }
    m_model->RefreshModel();
}

void FaceConfigForm::UpdatePageInfo()
{
    const int perPage = PerPage();
    m_pageCount = std::max(1, (m_memberTotal + perPage - 1) / perPage);
    m_totalNumber->setText(QStringLiteral("/%1").arg(m_pageCount));
    m_currentPage = m_pageEdit->text().toInt();
    m_pageButtons[0]->setEnabled(m_currentPage != 1);
    m_pageButtons[1]->setEnabled(m_currentPage != 1);
    m_pageButtons[2]->setEnabled(m_currentPage != m_pageCount);
    m_pageButtons[3]->setEnabled(m_currentPage != m_pageCount);
}

// The paging row pages the members of the selected task.
void FaceConfigForm::GoToPage(int page)
{
    m_pageEdit->setText(QString::number(page));
    if (m_selectedTask != -1)
        LoadMemberPage();
    else
        UpdatePageInfo();
}

void FaceConfigForm::on_homeBtn_clicked()
{
    GoToPage(1);
}

void FaceConfigForm::on_prevBtn_clicked()
{
    if (CurrentPage() < 2)
        return;
    GoToPage(CurrentPage() - 1);
}

void FaceConfigForm::on_nextBtn_clicked()
{
    if (CurrentPage() >= m_pageCount)
        return;
    GoToPage(CurrentPage() + 1);
}

void FaceConfigForm::on_lastBtn_clicked()
{
    GoToPage(m_pageCount);
}

void FaceConfigForm::setCurrentPage()
{
    const int typed = m_pageEdit->text().toInt();
    const int page = std::min(std::max(typed, 1), m_pageCount);
    m_pageEdit->setText(QString::number(page));
    if (page != m_currentPage)
        GoToPage(page);
}

void FaceConfigForm::on_btnShowHide_clicked()
{
    m_detailsShown = 1;
    m_frameDetails->setVisible(!m_frameDetails->isVisible());
    m_btnShowHide->setChecked(m_frameDetails->isVisible());
    RefreshTaskList(-1);
}

void FaceConfigForm::OnExpandRow(int row)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].rowKind != 1)
        return;
    QList<CFaceTaskConfigShowInfo> devices;
    for (const CFaceTaskConfigMemberInfo& m : m_members) {
        if (m.id != m_rows[row].id)
            continue;
        for (const CFaceTaskConfigDevInfo& d : m.devices) {
            CFaceTaskConfigShowInfo r;
            r.id = m.id;
            r.name = m.name;
            r.devId = d.devId;
            r.devName = d.devName;
            r.status = d.status;
            r.rowKind = 0;
            devices.append(r);
        }
    }
    FaceTaskToggleRow(m_rows, row, 1, devices);
    m_model->RefreshModel();
}

void FaceConfigForm::OnShowMember(int row)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].rowKind != 1)
        return;
    CFaceInfo person;
    svc()->FaceGetMemberInfo(m_rows[row].id, person);
    FaceLibMemberDlg dlg(&person, FaceLibMemberDlg::MODE_VIEW, this);
    dlg.exec();
}

void FaceConfigForm::OnGetMonitor(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const CFaceTaskConfigShowInfo& r = m_rows[row];
    std::list<CFaceTaskConfigMemberInfo> request;
    if (r.rowKind == 1) {
        for (const CFaceTaskConfigMemberInfo& m : m_members) {
            if (m.id != r.id)
                continue;
            CFaceTaskConfigMemberInfo one;
            one.id = m.id;
            for (const CFaceTaskConfigDevInfo& d : m.devices)
                if (d.status == 0) {
                    CFaceTaskConfigDevInfo dev;
                    dev.devId = d.devId;
                    one.devices.push_back(dev);
                }
            request.push_back(one);
        }
    } else {
        CFaceTaskConfigMemberInfo one;
        one.id = r.id;
        CFaceTaskConfigDevInfo dev;
        dev.devId = r.devId;
        one.devices.push_back(dev);
        request.push_back(one);
    }
    OnMonitorFailedList(m_selectedTask, request);
}

void FaceConfigForm::OnMonitorFailedList(COMMON_ID taskId,
                                         std::list<CFaceTaskConfigMemberInfo>& members)
{
    if (const int rc = svc()->FaceIncrementTaskInfo(taskId, MONITOR_TYPE_MATCH, members)) {
        PageMessages::ShowError(rc);
        return;
    }
    emit task_start(QString(), taskId);
}

// --- progress of a configuration run -----------------------------------------

void FaceConfigForm::OnStartProgress(QString name, COMMON_ID taskId)
{
    m_timer->stop();
    m_timer->start(1000);
    m_progressTask = taskId;
    if (!m_progress) {
        m_progress = new ProgressBarDialog(this, 100);
        m_progress->HideStopButton();
        m_progress->SetCloseButtonHidden(true);
        m_progress->SetTaskInfo(name, taskId);
        m_progress->SetTitle(tr("Monitoring Task"));
    }
    m_progress->ResetProgress(100, false);
    // Modal for the user, without a nested loop: the ticks reach the page.
    m_progress->setModal(true);
    m_progress->show();
}

void FaceConfigForm::EndProgress(bool completed)
{
    m_timer->stop();
    if (m_progress) {
        if (completed)
            m_progress->OnChangeProgressByCurrentPos(100);
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    svc()->ReportEvent(CEventBean(SvcEvent::FACE_LIB_CHANGED, -1, 0, -1));
    svc()->ReportEvent(CEventBean(SvcEvent::FACE_TASKS, -1, 0, -1));
    if (!completed)
        return;
    auto* result = new FaceConfigResult(m_progressTask, this);
    result->setAttribute(Qt::WA_DeleteOnClose);
    connect(result, &FaceConfigResult::sig_MonitorFaliedList, this,
            &FaceConfigForm::OnMonitorFailedList);
    m_result = result;
    result->setModal(true);
    result->show();
}

void FaceConfigForm::OnRefreshProgress()
{
    int percent = 0;
    if (const int rc = svc()->FaceGetTaskProgress(percent)) {
        PageMessages::ShowError(rc);
        if (m_progress)
            EndProgress(false);
        else
            m_timer->stop();
        return;
    }
    if (percent == 100) {
        EndProgress(true);
        return;
    }
    if (m_progress)
        m_progress->OnChangeProgressByCurrentPos(percent);
    else
        m_timer->stop();
}

// --- task tables ------------------------------------------------------------

namespace {

const QColor kTaskMemberRowColour(0x25, 0x2F, 0x3F);
const QColor kTaskDeviceRowColour(0xF0, 0xF0, 0xF0);
const QColor kTaskHoverButtonColour(0x50, 0x98, 0xE0);
constexpr int kTaskExpandArea = 19; // x at or below it presses the expand picture

// The line under the row and the row's background; the rest of the cell.
void taskTablePaintBase(QPainter* painter, const QRect& r, const QModelIndex& index)
{
    painter->save();
    painter->setPen(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_558));
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->restore();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), r.height() - 1),
                      index.data(Qt::BackgroundRole).value<QColor>());
    if (index.column() == 0) {
        const int state = index.data(Qt::UserRole).toInt();
        if (state == 1 || state == 2)
            painter->drawPixmap(r.left(), r.top() + (r.height() - 20) / 2 - 2,
                                QPixmap(state == 2 ? QStringLiteral(":/pic/tree/tree_fold.png")
                                                   : QStringLiteral(":/pic/tree/tree_unfold.png")));
    }
}

void taskTablePaintName(QPainter* painter, const QRect& r, const QModelIndex& index, int width)
{
    painter->drawText(QRectF(r.left(), r.top(), width, r.height()),
                      index.data(Qt::DisplayRole).toString(), QTextOption(Qt::AlignCenter));
}

} // namespace

// --- configuration table ------------------------------------------------------

TaskConInfoTableView::TaskConInfoTableView(QWidget* parent)
    : TableViewEx(parent)
{
    verticalHeader()->setDefaultSectionSize(40);
    setMouseTracking(true);
}

QRect TaskConInfoTableView::ButtonSquare(const QRect& cell, int which)
{
    const int m = (cell.width() - 52) / 2;
    const int v = (cell.height() - 24) / 2;
    if (which == 0)
        return QRect(cell.left() + m, cell.top() + v, 24, 24);
    return QRect(cell.right() - m - 24, cell.top() + v, 24, 24);
}

int TaskConInfoTableView::ButtonAt(const QModelIndex& index, const QPoint& pos) const
{
    if (!index.isValid() || index.column() != 3)
        return 0;
    // The cell as laid out now: every row answers, not only the one painted last.
    const QRect cell = visualRect(index);
    const int m = (cell.width() - 52) / 2;
    const int v = (cell.height() - 24) / 2;
    const int x = pos.x();
    const int y = pos.y();
    if (!(cell.top() + v < y && y < cell.bottom() - v))
        return 0;
    const bool deviceRow = index.data(kFaceTaskDeviceRowRole).toBool();
    if (!deviceRow && cell.left() + m < x && x < cell.left() + m + 24)
        return 1;
    const bool active = index.data(Qt::DisplayRole).toBool();
    if (!active && cell.right() - m - 24 < x && x < cell.right() - m)
        return 2;
    return 0;
}

void TaskConInfoTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->pos();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    update();
    if (pos.x() <= kTaskExpandArea && index.column() == 0)
        emit expand_row(index.row());
    const int button = ButtonAt(index, pos);
    if (button == 1)
        emit show_member(index.row());
    else if (button == 2)
        emit start_monitor(index.row());
    TableViewEx::mousePressEvent(event);
}

void TaskConInfoTableView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    const QPoint pos = event->pos();
    const QModelIndex index = indexAt(pos);
    if (m_hoverRow >= 0)
        m_hover.remove(m_hoverRow);
    if (!index.isValid()) {
        m_hoverRow = -1;
        setCursor(Qt::ArrowCursor);
        return;
    }
    m_hoverRow = index.row();
    if (index.column() != 3) {
        setCursor(index.column() == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    const int button = ButtonAt(index, pos);
    if (button != 0) {
        m_hover[index.row()] = button;
        setCursor(Qt::PointingHandCursor);
        QToolTip::showText(QCursor::pos(), button == 1 ? tr("Details") : tr("Activate"));
    } else {
        setCursor(Qt::ArrowCursor);
        QToolTip::showText(QPoint(0, 0), QString());
    }
    dataChanged(index, index);
}

FaceTaskRowsModel::FaceTaskRowsModel(TableViewEx* view, QList<CFaceTaskConfigShowInfo>* rows,
                                     int parentKind, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
    , m_parentKind(parentKind)
{}

int FaceTaskRowsModel::rowCount(const QModelIndex&) const
{
    return m_rows ? m_rows->size() : 0;
}

QVariant FaceTaskRowsModel::data(const QModelIndex& index, int role) const
{
    const CFaceTaskConfigShowInfo* r = RowAt(index);
    if (!r)
        return QVariant();
    // Parents expand: members in the task table, devices in the result table.
    const bool member = r->rowKind == 1;
    const bool parent = r->rowKind == m_parentKind;
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 1)
            return QString::fromStdString(member ? r->name : r->devName);
        break;
    case kFaceTaskDeviceRowRole: return r->rowKind == 0;
    case Qt::UserRole:
        if (index.column() == 0)
            return parent ? (r->expanded ? 2 : 1) : 0;
        if (index.column() == 1)
            return QVariant::fromValue<qlonglong>(member ? r->id : r->devId);
        break;
    default: break;
    }
    return ModelEx::data(index, role);
}

const CFaceTaskConfigShowInfo* FaceTaskRowsModel::RowAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model()
        || index.row() >= rowCount())
        return nullptr;
    return &m_rows->at(index.row());
}

TaskConInfoModelEx::TaskConInfoModelEx(TaskConInfoTableView* view,
                                       QList<CFaceTaskConfigShowInfo>* rows, QObject* parent)
    : FaceTaskRowsModel(view, rows, 1, parent)
{
    m_headerLabels = QStringList{QString(), tr("Name"), tr("Status"), tr("Operation")};
}

int TaskConInfoModelEx::columnCount(const QModelIndex&) const
{
    return 4;
}

QVariant TaskConInfoModelEx::data(const QModelIndex& index, int role) const
{
    const CFaceTaskConfigShowInfo* r = RowAt(index);
    const int column = index.column();
    if (r && (column == 2 || column == 3)) {
        if (role == Qt::DisplayRole)
            return r->status != 0;
        if (role == ModelEx::TEXT_ROLE)
            return r->status;
    }
    if (r && role == ModelEx::TEXT_ROLE && column == 1)
        return FaceTaskRowsModel::data(index, Qt::DisplayRole);
    if (r && role == Qt::BackgroundRole)
        return r->rowKind == 1 ? kTaskMemberRowColour : kTaskDeviceRowColour;
    return FaceTaskRowsModel::data(index, role);
}

TaskConInfoViewDelegate::TaskConInfoViewDelegate(TaskConInfoTableView* view, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_view(view)
{}

void TaskConInfoViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool deviceRow = index.data(kFaceTaskDeviceRowRole).toBool();
    taskTablePaintBase(painter, r, index);
    switch (index.column()) {
    case 1: taskTablePaintName(painter, r, index, deviceRow ? r.width() : 61); break;
    case 2: {
        const bool active = index.data(Qt::DisplayRole).toBool();
        const QString text = active ? tr("Active") : tr("Inactive");
        QImage picture;
        picture.load(active ? QStringLiteral(":/pic/status/status_open.png")
                            : QStringLiteral(":/pic/status/status_close.png"));
        const int w = QFontMetrics(QApplication::font()).horizontalAdvance(text);
        painter->drawImage(
            QPoint(r.left() + (r.width() - w) / 2 - 20, r.top() + (r.height() - 16) / 2 - 2),
            picture);
        painter->drawText(QRectF(r.left() + 20, r.top(), r.width() - 20, r.height()), text,
                          QTextOption(Qt::AlignCenter));
        break;
    }
    case 3: {
        const int hover = m_view ? m_view->HoverState(index.row()) : 0;
        if (!deviceRow) {
            const QRect first = TaskConInfoTableView::ButtonSquare(r, 0);
            if (hover == 1)
                painter->fillRect(first, kTaskHoverButtonColour);
            painter->drawPixmap(first.topLeft(), QPixmap(StyleSheet::GetInstance()->GetStyle(
                                                     hover == 1 ? StyleId::BUTTON_DETAIL_ACTIVE
                                                                : StyleId::BUTTON_DETAIL_NORMAL)));
        }
        if (index.data(Qt::DisplayRole).toBool())
            break;
        const QRect second = TaskConInfoTableView::ButtonSquare(r, 1);
        if (hover == 2)
            painter->fillRect(second, kTaskHoverButtonColour);
        painter->drawPixmap(second.topLeft(),
                            QPixmap(hover == 2 ? QStringLiteral(":/pic/button/re-monitor-hover.png")
                                               : QStringLiteral(":/pic/button/re-monitor.png")));
        break;
    }
    default: break;
    }
}

// --- result table -------------------------------------------------------------

TaskResultInfoTableView::TaskResultInfoTableView(QWidget* parent)
    : TableViewEx(parent)
{
    verticalHeader()->setDefaultSectionSize(36);
    setMouseTracking(true);
}

void TaskResultInfoTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    update();
    if (event->pos().x() <= kTaskExpandArea && index.column() == 0)
        emit expand_row(index.row());
    TableViewEx::mousePressEvent(event);
}

void TaskResultInfoTableView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    setCursor(index.isValid() && index.column() == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

TaskResultInfoModelEx::TaskResultInfoModelEx(TaskResultInfoTableView* view,
                                             QList<CFaceTaskConfigShowInfo>* rows, QObject* parent)
    : FaceTaskRowsModel(view, rows, 0, parent)
{
    m_headerLabels = QStringList{QString(), tr("Name"), tr("Error Info")};
}

int TaskResultInfoModelEx::columnCount(const QModelIndex&) const
{
    return 3;
}

QVariant TaskResultInfoModelEx::data(const QModelIndex& index, int role) const
{
    const CFaceTaskConfigShowInfo* r = RowAt(index);
    if (!r)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole && index.column() == 2)
        return r->rowKind == 1 ? QString::fromStdString(r->errorText) : QString();
    if (role == Qt::DisplayRole && index.column() != 1)
        return QVariant();
    return FaceTaskRowsModel::data(index, role);
}

bool TaskResultInfoModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

TaskResultInfoViewDelegate::TaskResultInfoViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void TaskResultInfoViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool deviceRow = index.data(kFaceTaskDeviceRowRole).toBool();
    taskTablePaintBase(painter, r, index);
    if (index.column() == 1)
        taskTablePaintName(painter, r, index, deviceRow ? 101 : r.width());
    else if (index.column() == 2)
        painter->drawText(r, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
}

bool FaceTaskToggleRow(QList<CFaceTaskConfigShowInfo>& rows, int row, int parentKind,
                       const QList<CFaceTaskConfigShowInfo>& children)
{
    if (row < 0 || row >= rows.size() || rows[row].rowKind != parentKind)
        return false;
    CFaceTaskConfigShowInfo& parent = rows[row];
    parent.expanded = parent.expanded ? 0 : 1;
    if (parent.expanded) {
        int at = row + 1;
        for (const CFaceTaskConfigShowInfo& c : children)
            rows.insert(at++, c);
    } else {
        while (row + 1 < rows.size() && rows[row + 1].rowKind != parentKind)
            rows.removeAt(row + 1);
    }
    return true;
}

// --- result report ----------------------------------------------------------

namespace {

const char* const kResultWarningStyle =
    "QPushButton{background-image: url(:/pic/status/warning.png);border: 0px;}";
const char* const kResultSuccessStyle =
    "QPushButton{background-image: url(:/pic/status/success.png);border: 0px;}";

} // namespace

FaceConfigResult::FaceConfigResult(COMMON_ID taskId, QWidget* parent)
    : DialogEx(parent)
    , m_taskId(taskId)
{
    setObjectName(QStringLiteral("FaceConfigResult"));
    resize(716, 513);
    SetTitle(tr("Message"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* frame = new QFrame(this);
    outer->addWidget(frame, 1);
    auto* frameLay = new QVBoxLayout(frame);
    frameLay->setSpacing(10);
    frameLay->setContentsMargins(20, 20, 20, 20);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_status = new QPushButton(frame);
    m_status->setFixedSize(40, 40);
    m_label = new QLabel(frame);
    top->addWidget(m_status);
    top->addWidget(m_label);
    top->addStretch();
    frameLay->addLayout(top);
    m_frameDown = new QFrame(frame);
    auto* downLay = new QVBoxLayout(m_frameDown);
    downLay->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Failure Records"), m_frameDown);
    caption->setMargin(5);
    downLay->addWidget(caption);
    m_table = new TaskResultInfoTableView(m_frameDown);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFrameShadow(QFrame::Plain);
    downLay->addWidget(m_table);
    frameLay->addWidget(m_frameDown, 1);
    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* buttonLay = new QHBoxLayout(buttons);
    buttonLay->setContentsMargins(10, 10, 10, 10);
    buttonLay->addStretch();
    m_retry = new CustomComBtn(buttons);
    m_retry->setText(tr("Retry"));
    m_ok = new CustomMainBtn(buttons);
    m_ok->setText(tr("OK"));
    buttonLay->addWidget(m_retry);
    buttonLay->addWidget(m_ok);
    outer->addWidget(buttons);
    connect(m_ok, &QPushButton::clicked, this, &FaceConfigResult::on_btnOk_clicked);
    connect(m_retry, &QPushButton::clicked, this, &FaceConfigResult::on_btnReMonitor_clicked);

    if (m_taskId == -1)
        m_retry->hide();
    m_label->setText(tr("Success"));
    m_label->setObjectName(QStringLiteral("labelResult"));
    m_frameDown->hide();
    m_status->setStyleSheet(QLatin1String(kResultWarningStyle));
    m_ok->setDefault(true);

    m_model = new TaskResultInfoModelEx(m_table, &m_rows, this);
    m_table->setModel(m_model);
    m_table->setColumnWidth(0, 30);
    m_table->setColumnWidth(1, 150);
    m_table->setColumnWidth(2, 100);
    m_table->setItemDelegate(new TaskResultInfoViewDelegate(this));
    m_table->setSortingEnabled(false);

    std::list<CFaceTaskDevResultInfo> results;
    if (svc()->FaceGetTaskResult(results) != 0)
        return;
    for (const CFaceTaskDevResultInfo& dev : results) {
        CFaceTaskDevResultInfo failed;
        failed.devId = dev.devId;
        failed.value = dev.value;
        for (const CFaceTaskMemberResult& m : dev.members)
            if (m.result != 0)
                failed.members.push_back(m);
        if (!failed.members.empty())
            m_failed.push_back(failed);
    }
    if (m_failed.empty()) {
        m_label->setText(tr("Operation succeeded."));
        m_status->setStyleSheet(QLatin1String(kResultSuccessStyle));
        m_frameDown->hide();
        m_retry->hide();
        setFixedSize(400, 200);
    } else {
        m_label->setText(tr("Operations to the following devices failed."));
        m_status->setStyleSheet(QLatin1String(kResultWarningStyle));
        m_frameDown->show();
    }
    LoadDeviceRows();
    connect(m_table, &TaskResultInfoTableView::expand_row, this, &FaceConfigResult::OnExpandRow);
}

void FaceConfigResult::LoadDeviceRows()
{
    m_rows.clear();
    for (const CFaceTaskDevResultInfo& dev : m_failed) {
        CDeviceBean device;
        svc()->DevGetElement(dev.devId, device);
        CFaceTaskConfigShowInfo row;
        row.devId = dev.devId;
        row.devName = device.name;
        row.rowKind = 0;
        m_rows.append(row);
    }
    m_model->RefreshModel();
}

void FaceConfigResult::OnExpandRow(int row)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].rowKind != 0)
        return;
    QList<CFaceTaskConfigShowInfo> members;
    for (const CFaceTaskDevResultInfo& dev : m_failed) {
        if (dev.devId != m_rows[row].devId)
            continue;
        for (const CFaceTaskMemberResult& m : dev.members) {
            CFaceTaskConfigShowInfo r;
            r.id = m.memberId;
            r.name = m.memberName;
            r.devId = dev.devId;
            r.errorCode = m.result;
            r.errorText = TxtErrCode::GetInstance()->GetErrText(m.result).toStdString();
            r.rowKind = 1;
            members.append(r);
        }
    }
    FaceTaskToggleRow(m_rows, row, 0, members);
    m_model->RefreshModel();
    m_table->viewport()->update();
}

void FaceConfigResult::on_btnReMonitor_clicked()
{
    std::list<CFaceTaskConfigMemberInfo> members;
    for (const CFaceTaskDevResultInfo& dev : m_failed)
        for (const CFaceTaskMemberResult& m : dev.members) {
            CFaceTaskConfigMemberInfo info;
            info.id = m.memberId;
            CFaceTaskConfigDevInfo d;
            d.devId = dev.devId;
            info.devices.push_back(d);
            members.push_back(info);
        }
    accept();
    if (m_taskId != -1)
        emit sig_MonitorFaliedList(m_taskId, members);
}

void FaceConfigResult::on_btnOk_clicked()
{
    accept();
}

#include "moc_face_config_form.cpp"
#include "moc_face_config_result.cpp"
#include "moc_face_task_tables.cpp"
