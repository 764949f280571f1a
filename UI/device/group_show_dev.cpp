#include "device/group_show_dev.h"

#include "common/service.h"
#include "ui_group_show_dev.h"

#include "common/std_string_conv.h"
#include "device/group_import.h"
#include "dialogs/group_info.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "svc_codes.h"
#include "svc_group_cameras.h"
#include "widgets/custom_menu.h"
#include "widgets/search_edit.h"

#include <QAction>
#include <QCursor>

namespace {

void groupShowDevError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

GroupShowDev::GroupShowDev(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::GroupShowDev)
{
    ui->setupUi(this);
    ui->oGroupAddBtn->SetIcons(12, 13, 14);
    ui->oGroupModifyBtn->SetIcons(15, 16, 17);
    ui->oGroupDelBtn->SetIcons(18, 19, 20);
    ui->oGroupConfigBtn->SetIcons(400, 401, 402);
    ui->verticalFrame->setObjectName(QStringLiteral("PanelBackgroud"));

    m_pConfigAction = new QAction(tr("Configuration"), this);
    m_pRestartAction = new QAction(tr("Restart"), this);
    connect(m_pConfigAction, &QAction::triggered, this, &GroupShowDev::on_remoteCfg);
    connect(m_pRestartAction, &QAction::triggered, this, &GroupShowDev::on_restart);

    TableViewEx* view = ui->oGroupTableView;
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            &GroupShowDev::showGroupViewContextMenu);
    m_pModel = new GroupDevModelEx(view, &m_rows, nullptr);
    view->setModel(m_pModel);
    view->setItemDelegate(new GroupDelegate(view, m_pModel, this));
    const int widths[] = {25, 220, 180, 200};
    for (int c = 0; c < 4; ++c)
        view->setColumnWidth(c, widths[c]);

    if (auto* header = qobject_cast<TableViewHeaderEx*>(view->horizontalHeader()))
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(view, &QAbstractItemView::entered, this, &GroupShowDev::mouseEnterGroupDevView);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &GroupShowDev::onGroupTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &GroupShowDev::onFilter);
    m_events.Attach({EVENT_GROUP_DEVICE});
}

GroupShowDev::~GroupShowDev()
{
    m_events.Detach();
    delete m_pModel;
    delete ui;
}

bool GroupShowDev::HasRight() const
{
    return svc()->SessionQueryUserPermission(SvcRight::DEVICE_MANAGEMENT) == 1;
}

void GroupShowDev::UpdatePermission()
{
    const bool allowed = HasRight();
    for (QWidget* b :
         {static_cast<QWidget*>(ui->oGroupAddBtn), static_cast<QWidget*>(ui->oGroupConfigBtn),
          static_cast<QWidget*>(ui->oGroupDelBtn), static_cast<QWidget*>(ui->oGroupModifyBtn)})
        TxtRc::SetRightEnabled(b, allowed);
}

void GroupShowDev::showCamera(ORG_ID groupId)
{
    m_rows.clear();
    m_pModel->ClearChecked();
    m_groupId = groupId;
    CGroupBean group;
    if (svc()->GroupGetElement(groupId, group) == 0) {
        for (const CGroupCamera& cam : group.cameras) {
            CDeviceBean device;
            const qint64 devId = SvcDeviceOfChannel(cam.key);
            // A camera whose device cannot be read is left out; the others
            // still show.
            if (svc()->DevGetElement(devId, device) != 0)
                continue;
            GroupCameraInfo row;
            row.name = QString::fromUtf8(cam.name.c_str());
            row.ip = QString::fromUtf8(device.address2.empty() ? device.address.c_str()
                                                               : device.address2.c_str());
            row.status = device.status;
            row.devId = devId;
            row.groupId = groupId;
            m_rows.append(row);
        }
    }
    m_pModel->RefreshModel();
    m_pModel->UpdateAllChecked();
}

const GroupCameraInfo* GroupShowDev::SingleChecked() const
{
    const QList<qint64> checked = m_pModel->GetCheckedIds();
    if (checked.size() != 1) {
        groupShowDevError(tr("Please select a record."));
        return nullptr;
    }
    for (const GroupCameraInfo& row : m_rows)
        if (static_cast<qint64>(row.devId) == checked.first())
            return &row;
    groupShowDevError(tr("Please select a record."));
    return nullptr;
}

void GroupShowDev::on_remoteCfg()
{
    if (!HasRight()) {
        groupShowDevError(tr("No Rights"));
        return;
    }
    const GroupCameraInfo* row = SingleChecked();
    if (!row)
        return;
    const int rc = svc()->DevGotoRemoteConfig(static_cast<qint64>(row->devId), 0);
    if (rc != 0)
        groupShowDevError(TxtErrCode::GetInstance()->GetErrText(rc));
}

void GroupShowDev::on_oGroupConfigBtn_clicked()
{
    on_remoteCfg();
}

void GroupShowDev::on_restart()
{
    if (!HasRight()) {
        groupShowDevError(tr("No Rights"));
        return;
    }
    const GroupCameraInfo* row = SingleChecked();
    if (!row)
        return;
    const qint64 id = row->devId;
    if (MyMessagBox::ShowMessage(1, tr("Restart the device now?")) != 1) {
        m_pModel->ClearChecked();
        return;
    }
    m_pModel->ClearChecked();
    // The page's task restarts it: a real camera is asked over the network.
    emit restart_devices({id});
}

void GroupShowDev::on_oGroupModifyBtn_clicked()
{
    const GroupCameraInfo* row = SingleChecked();
    if (!row)
        return;
    const qint64 id = row->devId;
    GroupInfo dlg(this);
    dlg.setWindowTitle(tr("Camera Info"));
    dlg.SetName(row->name);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const int rc = CServiceManager::GetInstance()->GroupSetCamera(id, ToStdString(dlg.GetName()));
    if (rc != 0)
        groupShowDevError(TxtErrCode::GetInstance()->GetErrText(rc));
}

void GroupShowDev::on_oGroupDelBtn_clicked()
{
    const QList<qint64> checked = m_pModel->GetCheckedIds();
    if (checked.isEmpty()) {
        groupShowDevError(tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Deleting a device may affect existing services. Continue?"))
        != 1)
        return;
    std::list<long long> keys;
    for (qint64 devId : checked)
        keys.push_back((static_cast<long long>(m_groupId) << 32) | (devId & 0xffffffffLL));
    if (CServiceManager::GetInstance()->GroupDeleteCamera(keys) != 0)
        return;
    m_pModel->ClearChecked();
    showCamera(m_groupId);
}

void GroupShowDev::on_oGroupAddBtn_clicked()
{
    GroupImport dlg(this);
    dlg.SetCurrentGroup(m_groupId);
    dlg.exec();
}

void GroupShowDev::on_oGroupTableView_doubleClicked(const QModelIndex& index)
{
    if (ui->oGroupModifyBtn->isEnabled() && index.column() != 0)
        on_oGroupModifyBtn_clicked();
}

void GroupShowDev::mouseEnterGroupDevView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void GroupShowDev::onGroupTableViewHeaderClicked(int section)
{
    if (section == 0)
        m_pModel->ToggleCheckAll();
}

void GroupShowDev::onFilter(const QString& text)
{
    m_pModel->SetFilter(text);
}

void GroupShowDev::showGroupViewContextMenu()
{
    const int row = ui->oGroupTableView->currentIndex().row();
    if (row < 0 || row >= m_rows.size())
        return;
    CustomMenu menu;
    if (DevTableModel::IsOnline(m_rows.at(row).status))
        menu.addAction(m_pConfigAction);
    if (!menu.isEmpty())
        menu.exec(QCursor::pos());
}

void GroupShowDev::OnEventReport(const ServiceEvent& event)
{
    if (event.code == SvcEvent::DEVICE_STATUS) {
        for (GroupCameraInfo& row : m_rows) {
            if (row.devId == event.p1) {
                row.status = static_cast<qint32>(event.p2 & 0xffffffffLL);
                ui->oGroupTableView->viewport()->update();
                break;
            }
        }
    } else if (event.code == SvcEvent::CHANNELS_CHANGED) {
        showCamera(m_groupId);
    }
}

#include "moc_group_show_dev.cpp"
