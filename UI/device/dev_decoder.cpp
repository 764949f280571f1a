#include "device/dev_decoder.h"

#include "common/service.h"
#include "ui_dev_decoder.h"

#include "device/dev_decoder_info.h"
#include "device/dev_list_common.h"
#include "device/dev_search_form.h"
#include "device/dev_table_model.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/custom_menu.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>

namespace {

using DevList::ErrText;
using DevList::Inform;
using DevList::Warn;

// Kind codes of decoders.
bool DecoderKind(long long kind)
{
    return kind == DEV_SUB_ADU || kind == DEV_SUB_ADU_KV || kind == DEV_SUB_DECODER_BY_ADDRESS;
}

} // namespace

DevDecoder::DevDecoder(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevDecoder)
{
    ui->setupUi(this);
    ui->oSearch->SetDeviceKind(1);
    ui->oTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->pushButton->setObjectName(QStringLiteral("DeviceLiveHideBtn"));
    ui->pushButton->setCheckable(true);
    ui->pushButton->setChecked(true);
    ui->btnAdd->SetIcons(12, 13, 14);
    ui->btnEdit->SetIcons(15, 16, 17);
    ui->btnDel->SetIcons(18, 19, 20);
    ui->btnCfg->SetIcons(400, 401, 402);
    ui->oSearch->SetTableVisible(true);

    TableViewEx* view = ui->oTableView;
    m_pModel = new DecoderDevModelEx(view, &m_devices, nullptr);
    view->setModel(m_pModel);
    view->setItemDelegate(new DecoderDevDelegate(view, m_pModel, this));
    for (int c = 0; c < 5; ++c)
        view->setColumnWidth(c, c == 0 ? 25 : 220);

    m_pCfgAction = new QAction(tr("Configuration"), this);
    connect(m_pCfgAction, &QAction::triggered, this, &DevDecoder::on_remoteCfg);
    connect(view, &QWidget::customContextMenuRequested, this, &DevDecoder::show_ViewContextMenu);
    if (auto* header = qobject_cast<TableViewHeaderEx*>(view->horizontalHeader()))
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(view, &QAbstractItemView::entered, this, &DevDecoder::mouseEnterRecView);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevDecoder::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &DevDecoder::onFilter);
    connect(this, &DevDecoder::update_signal, this, &DevDecoder::OnUpdate, Qt::QueuedConnection);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevDecoder::on_pushButton_clicked);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevDecoder::addToGroup_slot);
    RefreshDeviceList();
    m_events.Attach({EVENT_GROUP_DEVICE});
}

DevDecoder::~DevDecoder()
{
    m_events.Detach();
    delete m_pCfgAction;
    delete ui;
    delete m_pModel;
}

TableViewEx* DevDecoder::View() const
{
    return ui->oTableView;
}

DevSearchForm* DevDecoder::SearchForm() const
{
    return ui->oSearch;
}

QString DevDecoder::CountText() const
{
    return ui->lblNum->text();
}

void DevDecoder::UpdatePermission()
{
    const bool right = DevList::HasRight();
    TxtRc::SetRightEnabled(ui->btnAdd, right);
    TxtRc::SetRightEnabled(ui->btnCfg, right);
    TxtRc::SetRightEnabled(ui->btnDel, right);
    TxtRc::SetRightEnabled(ui->btnEdit, right);
    ui->oSearch->ApplyRights();
}

void DevDecoder::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::DEVICE_STATUS
        || (event.code == SvcEvent::DEVICE_LIST_CHANGED
            && (event.p2 != 0 || DecoderKind(event.p3))))
        emit update_signal();
}

void DevDecoder::OnUpdate()
{
    RefreshDeviceList();
}

void DevDecoder::RefreshDeviceList()
{
    const int rc = DevList::ReadDevices(DEVICE_TYPE_DECODER, m_devices);
    if (rc != 0) {
        Warn(ErrText(rc));
        m_pModel->RefreshModel();
        m_pModel->PruneChecked();
        return;
    }
    m_pModel->RefreshModel();
    m_pModel->PruneChecked();
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_devices.size()));
}

void DevDecoder::on_btnAdd_clicked()
{
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    if (m_devices.size() >= kMaxDecoders) {
        Inform(tr("The number of decoding devices reached the upper limit."));
        return;
    }
    DevDecoderInfo dlg(this);
    dlg.SetDevice(nullptr);
    dlg.exec();
}

void DevDecoder::addToGroup_slot(ORG_ID group, QList<CDeviceBean>& devices)
{
    Q_UNUSED(group);
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEVICE_TYPE_DECODER, ids);
    const int n = int(ids.size());
    if (!DevList::HasRoom(n, devices.size(), kMaxDecoders,
                          tr("The number of decoding devices reached the upper limit.")))
        return;
    StartTask(new DevAddDcThread(devices, kMaxDecoders - n));
}

void DevDecoder::OnTaskFinished(int result, TaskThread* pThread)
{
    Q_UNUSED(result);
    if (auto* add = qobject_cast<DevAddThread*>(pThread))
        DevList::FinishAdd(*add, QStringLiteral("DecoderUserInfo"));
}

const CDeviceBean* DevDecoder::SingleCheckedWithRight()
{
    return DevList::SingleCheckedWithRight(*m_pModel, m_devices, tr("Please select a device."));
}

void DevDecoder::on_btnEdit_clicked()
{
    const CDeviceBean* d = SingleCheckedWithRight();
    if (!d || !ui->btnAdd->isEnabled())
        return;
    // The list holds no passwords: the edit starts from the stored record.
    CDeviceBean record;
    if (svc()->DevGetElement(d->id, record) != 0)
        return;
    DevDecoderInfo dlg(this);
    dlg.SetDevice(&record);
    dlg.exec();
}

void DevDecoder::on_oTableView_doubleClicked(const QModelIndex& index)
{
    if (index.column() != 0)
        on_btnEdit_clicked();
}

void DevDecoder::on_btnDel_clicked()
{
    if (DevList::DeleteCheckedNow(*m_pModel, tr("Please select one or more devices.")))
        m_pModel->ClearChecked();
}

void DevDecoder::on_btnCfg_clicked()
{
    if (const CDeviceBean* d = SingleCheckedWithRight())
        svc()->DevGotoRemoteConfig(d->id, 0);
}

void DevDecoder::on_remoteCfg()
{
    on_btnCfg_clicked();
}

QList<QAction*> DevDecoder::ContextActions(int row) const
{
    const CDeviceBean* d = m_pModel->DeviceAt(row);
    if (!d || !DevTableModel::IsOnline(d->status))
        return {};
    return {m_pCfgAction};
}

void DevDecoder::show_ViewContextMenu(QPoint)
{
    const QList<QAction*> actions = ContextActions(ui->oTableView->currentIndex().row());
    if (!ui->oTableView->currentIndex().isValid())
        return;
    CustomMenu menu(nullptr);
    menu.addActions(actions);
    menu.exec(QCursor::pos());
}

void DevDecoder::mouseEnterRecView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevDecoder::onTableViewHeaderClicked(int section)
{
    if (section == 0)
        m_pModel->ToggleCheckAll();
}

void DevDecoder::onFilter(QString text)
{
    m_pModel->SetFilter(text);
}

void DevDecoder::on_pushButton_clicked()
{
    const bool visible = ui->oSearch->IsTableVisible();
    ui->oSearch->SetTableVisible(!visible);
    ui->pushButton->setChecked(!visible);
}

#include "moc_dev_decoder.cpp"
