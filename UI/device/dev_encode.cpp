/*
 * Shows the library's encoding devices in a checkable table and starts operations on them. Library
 * reports reach OnReportEvent and leave it as signals: a list change starts a single-shot timer
 * whose timeout rereads m_devices and refreshes the model, while a status change rereads one
 * record and repaints later. The model is given the address of m_devices, so that list is refilled
 * in place and the model told afterwards. Adding, deleting and restarting each hand a thread to
 * StartTask and come back through OnTaskFinished; time sync has one thread that lives as long as
 * the page.
 */
#include "device/dev_encode.h"
#include "device/dev_encode_cfg.h"

#include "common/service.h"
#include "ui_dev_encode.h"

#include "app/client_types.h"
#include "common/std_string_conv.h"
#include "device/dev_encode_info.h"
#include "device/dev_list_common.h"
#include "device/dev_search_form.h"
#include "device/dev_table_model.h"
#include "device/dev_task_thread.h"
#include "device/status_window.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

using DevList::ErrText;
using DevList::IgnoredKind;
using DevList::Inform;
using DevList::Warn;

// The address column holds the longest IPv4 address whole.
const int kDevEncodeColumnWidths[] = {25, 200, 125, 200, 150, 200, 200, 150};

// The channel record of a device tells the user's rights on it.
unsigned int DeviceRights(DEV_ID id)
{
    // A failed lookup yields 0, which the callers' bit tests read as no right at all. Going
    // through quint32 widens the id without its sign: a 32-bit id of -1 is looked up as
    // 4294967295.
    CChannelBean c;
    if (svc()->GetChnInfo(static_cast<long long>(static_cast<quint32>(id)), c) != 0)
        return 0;
    return c.rights;
}

} // namespace

DevEncode::DevEncode(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::DevEncode)
{
    RegisterQueuedTypes(); // the status signal carries a DEV_ID across a queue
    ui->setupUi(this);
    ui->oSearch->SetDeviceKind(0);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    // Renaming comes after setupUi, whose automatic connections go by object name;
    // on_pushButton_clicked is attached by then and stays so.
    ui->pushButton->setObjectName(QStringLiteral("DeviceLiveHideBtn"));
    ui->pushButton->setCheckable(true);
    ui->pushButton->setChecked(true);
    ui->oAddEncDevBtn->SetIcons(12, 13, 14);
    ui->oModifyEncDevBtn->SetIcons(15, 16, 17);
    ui->oDelBtn->SetIcons(18, 19, 20);
    ui->btnTimeSync->SetIcons(56, 57, 671);
    ui->oSearch->SetTableVisible(true);

    TableViewEx* view = ui->oEncTableView;
    view->SetOperationButtons({OPERAT_EDIT, OPERAT_CONFIG, OPERAT_REMOTE, OPERAT_RESTART}, 7);
    m_pModel = new EncodeDevModelEx(view, &m_devices, nullptr);
    view->setModel(m_pModel);
    view->setItemDelegate(new DecodeDelegate(view, m_pModel, this));
    for (int c = 0; c < 8; ++c)
        view->setColumnWidth(c, kDevEncodeColumnWidths[c]);

    // Made without a parent, so the destructor has to stop, join and delete it.
    m_pSyncThread = new TimeSyncThread;

    // Queued, so the slot runs from the page's event loop and not inside the library's report. It
    // also keeps the slot from running before the timers it starts are created at the end of this
    // constructor.
    connect(this, &DevEncode::dev_status_changed, this, &DevEncode::OnDevStatusChanged,
            Qt::QueuedConnection);
    connect(this, &DevEncode::refresh_all, this, &DevEncode::OnRefreshAll, Qt::QueuedConnection);
    connect(this, &DevEncode::notifyBindedFullChn, this, &DevEncode::OnNotifyBindedFullChn);
    connect(m_pSyncThread, &QThread::finished, this, &DevEncode::TimeSyncfinished,
            Qt::QueuedConnection);
    connect(view, &TableViewEx::sigDevEdit, this, &DevEncode::on_oModifyEncDevBtn_clicked);
    connect(view, &TableViewEx::sigOpenCfgDlg, this, &DevEncode::on_oEncConfigBtn_clicked);
    connect(view, &TableViewEx::sigRemote, this, &DevEncode::doRemoteConfig);
    connect(view, &TableViewEx::sigRestart, this, &DevEncode::doRestart);
    connect(view, &QAbstractItemView::entered, this, &DevEncode::mouseEnterEncView);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevEncode::onEncTableViewHeaderClicked);
    connect(ui->oEncSearch, &SearchEdit::input_changed, this, &DevEncode::onFilter);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevEncode::addToGroup_slot);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevEncode::on_pushButton_clicked);
    if (auto* header = qobject_cast<TableViewHeaderEx*>(view->horizontalHeader()))
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);

    m_bRefreshPending = false;
    // The first load is called directly and needs no timer. Reports are attached after it, once
    // the table has its model and columns.
    OnRefreshAllDelay();
    m_events.Attach({EVENT_GROUP_DEVICE});

    m_pRefreshTimer = new ClockTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &ClockTimer::timeout, this, &DevEncode::OnRefreshAllDelay);
    m_bStatusPending = false;
    m_pStatusTimer = new ClockTimer(this);
    m_pStatusTimer->setSingleShot(true);
    connect(m_pStatusTimer, &ClockTimer::timeout, this, &DevEncode::OnRefreshDevStatus);
}

// Reports are detached first, so that none reaches a page half taken down. The sync thread is told
// to stop and then waited for, because destroying a QThread that still runs ends the program.
DevEncode::~DevEncode()
{
    m_events.Detach();
    delete m_pRefreshTimer;
    delete m_pStatusTimer;
    delete ui;
    delete m_pModel;
    m_pSyncThread->Stop();
    m_pSyncThread->wait();
    delete m_pSyncThread;
}

TableViewEx* DevEncode::View() const
{
    return ui->oEncTableView;
}

DevSearchForm* DevEncode::SearchForm() const
{
    return ui->oSearch;
}

QString DevEncode::CountText() const
{
    return ui->lblNum->text();
}

// Asks the library instead of counting m_devices, which can lag behind by the refresh delay. A
// failed query counts as 0.
int DevEncode::CountEncoders() const
{
    std::list<long long> ids;
    if (svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids) != 0)
        return 0;
    return int(ids.size());
}

void DevEncode::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::DEVICE_STATUS: emit dev_status_changed(event.p1, long(event.p2)); break;
    case SvcEvent::DEVICE_LIST_CHANGED:
        // Both conditions must hold for a change to be dropped: p2 is 0 and the kind in p3 is one
        // that DevList ignores. Any other list change leads to a reload.
        if (event.p2 == 0 && IgnoredKind(event.p3))
            break;
        emit refresh_all();
        break;
    case SvcEvent::CHANNELS_FULL: emit notifyBindedFullChn(); break;
    default: break;
    }
}

// The first change starts the timer and later ones are absorbed until it fires. Changes at 0, 100
// and 400 ms give one reload at about 500 ms; one at 600 ms opens a new wait. The running timer is
// not restarted, so a steady stream of changes cannot put the reload off.
void DevEncode::OnRefreshAll()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    m_pRefreshTimer->start(kRefreshDelayMs);
}

void DevEncode::OnRefreshAllDelay()
{
    // Cleared before the read, so a change reported from here on can schedule another reload.
    m_bRefreshPending = false;
    ++m_nReloads;
    // The scroll position is taken before the model refresh and put back after it, so the operator
    // keeps the place in the list.
    const int scroll = ui->oEncTableView->verticalScrollBar()->value();
    const int rc = DevList::ReadDevices(DEVICE_TYPE_ENCODER, m_devices);
    if (rc != 0) {
        // The table must not go on showing rows the list no longer holds.
        m_pModel->RefreshModel();
        m_pModel->PruneChecked();
        Warn(ErrText(rc));
        return;
    }
    m_pModel->RefreshModel();
    m_pModel->PruneChecked();
    ui->oEncTableView->verticalScrollBar()->setValue(scroll);
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_devices.size()));
}

void DevEncode::OnDevStatusChanged(DEV_ID id, long status)
{
    Q_UNUSED(status);
    // The reread stands first in the condition, so the record is updated even when a repaint is
    // already pending; the flag merely saves a second timer start.
    if (DevList::RereadDevice(m_devices, id) && !m_bStatusPending) {
        m_bStatusPending = true;
        m_pStatusTimer->start(kRefreshDelayMs);
    }
}

void DevEncode::OnRefreshDevStatus()
{
    m_bStatusPending = false;
    // A repaint is enough here: the records were updated in place and the set of rows has not
    // changed.
    ui->oEncTableView->viewport()->update();
}

void DevEncode::RefreshPage()
{
    const bool right = DevList::HasRight();
    TxtRc::SetRightEnabled(ui->oAddEncDevBtn, right);
    TxtRc::SetRightEnabled(ui->oDelBtn, right);
    TxtRc::SetRightEnabled(ui->btnShowStatus, right);
    ui->oSearch->ApplyRights();
}

void DevEncode::on_oAddEncDevBtn_clicked()
{
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    // With the limit of 64, a count of 63 still lets one device through and 64 is refused.
    if (CountEncoders() > kMaxEncoders - 1) {
        Inform(tr("The number of encoding devices reached the upper limit."));
        return;
    }
    DevEncodeInfo dlg(false, this);
    dlg.exec();
}

void DevEncode::addToGroup_slot(ORG_ID group, QList<CDeviceBean>& devices)
{
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    const int count = CountEncoders();
    if (!DevList::HasRoom(count, devices.size(), kMaxEncoders,
                          tr("The number of encoding devices reached the upper limit.")))
        return;
    // The thread also gets the room that is left: with 60 devices present it is passed 4.
    StartTask(new DevAddThread(devices, group, kMaxEncoders - count));
}

void DevEncode::on_oDelBtn_clicked()
{
    DevList::DeleteCheckedByTask(
        *m_pModel, tr("Please select one or more devices."),
        [this](const QList<qint64>& ids) { StartTask(new DevDeleteThread(ids)); });
}

void DevEncode::OnTaskFinished(int result, TaskThread* pThread)
{
    // The thread's class tells which task ended; qobject_cast gives null for the others, so one
    // branch runs.
    if (auto* add = qobject_cast<DevAddThread*>(pThread))
        DevList::FinishAdd(*add, QStringLiteral("EncoderUserInfo"));
    if (qobject_cast<DevDeleteThread*>(pThread))
        ui->oSearch->RefreshAddedState();
    if (qobject_cast<DevRestartThread*>(pThread))
        DevList::RestartFinished(result);
}

void DevEncode::on_oModifyEncDevBtn_clicked()
{
    const QList<qint64> ids = DevList::CheckedWithRight(*m_pModel,
                                                        tr("Please select one or more devices."));
    if (ids.isEmpty())
        return;
    DevList::EditDevices(this, ids, QStringLiteral("EncoderUserInfo"), false);
}

void DevEncode::on_oEncTableView_doubleClicked(const QModelIndex& index)
{
    // The index serves to leave out column 0, whose header toggles the checks. The edit itself
    // works on the checked rows.
    if (index.column() == 0 || !ui->oAddEncDevBtn->isEnabled())
        return;
    on_oModifyEncDevBtn_clicked();
}

const CDeviceBean* DevEncode::SingleCheckedWithRight()
{
    return DevList::SingleCheckedWithRight(*m_pModel, m_devices, tr("Please select a device."));
}

void DevEncode::doRestart()
{
    const CDeviceBean* d = SingleCheckedWithRight();
    if (!d)
        return;
    DevList::RestartByTask(d->id, tr("Restart the device now?"), [this](const QList<qint64>& ids) {
        StartTask(new DevRestartThread(ids));
    });
}

void DevEncode::doRemoteConfig()
{
    if (const CDeviceBean* d = SingleCheckedWithRight())
        svc()->DevGotoRemoteConfig(d->id, 0);
}

void DevEncode::on_oEncConfigBtn_clicked()
{
    const CDeviceBean* d = SingleCheckedWithRight();
    if (!d)
        return;
    // The first failing test decides the message: the right in bit 15 (0x8000) is looked at before
    // the online state.
    if (!(DeviceRights(d->id) & (1u << 15))) {
        Warn(ErrText(2025));
        return;
    }
    if (!DevTableModel::IsOnline(d->status)) {
        Warn(tr("The device is offline."));
        return;
    }
    const CDeviceBean device = *d; // the list may change while the dialog runs
    CDevEncodeCfg dlg;
    dlg.SetDevice(device);
    dlg.exec();
}

void DevEncode::on_btnTimeSync_clicked()
{
    DevList::SyncCheckedTime(
        *m_pModel, m_pSyncThread, tr("Please select one or more devices."),
        tr("Time sync is in progress."), tr("The device will sync time with your PC. Continue?"),
        [](long long id, const CDeviceBean& d) {
            // A checked device takes part when the user holds the right in bit 16 (0x10000) on it
            // and it is online.
            return (DeviceRights(id) & (1u << 16)) && DevTableModel::IsOnline(d.status);
        });
}

void DevEncode::TimeSyncfinished()
{
    DevList::TimeSyncFinished(*m_pSyncThread);
}

void DevEncode::OnNotifyBindedFullChn()
{
    Inform(tr("No more channels are allowed."));
}

void DevEncode::on_btnShowStatus_clicked()
{
    // The window is created once as a child of the page and then toggled. Its devices are loaded
    // each time it is opened, not when it is hidden.
    if (!m_pStatusWindow)
        m_pStatusWindow = new CStatusWindow(this);
    if (m_pStatusWindow->isVisible()) {
        m_pStatusWindow->hide();
        return;
    }
    m_pStatusWindow->show();
    m_pStatusWindow->activateWindow();
    m_pStatusWindow->LoadDevices();
}

void DevEncode::on_pushButton_clicked()
{
    const bool visible = ui->oSearch->IsTableVisible();
    ui->oSearch->SetTableVisible(!visible);
    // A click on the panel's title arrives here too, without having touched the button, so the
    // check mark is set from the panel's new state.
    ui->pushButton->setChecked(!visible);
}

void DevEncode::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevEncode::onEncTableViewHeaderClicked(int section)
{
    if (section == 0)
        m_pModel->ToggleCheckAll();
}

void DevEncode::onFilter(QString text)
{
    m_pModel->SetFilter(text);
}

#include "moc_dev_encode.cpp"
