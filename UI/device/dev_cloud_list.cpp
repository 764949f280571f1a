#include "device/dev_cloud_list.h"

#include "device/dev_encode_cfg.h"
#include "widgets/model_ex.h"

#include "common/service.h"
#include "common_util.h"
#include "device/dev_cloud_info.h"
#include "device/dev_list_common.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_menu.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include "ui_dev_cloud_mine.h"
#include "ui_dev_cloud_mine_manage.h"
#include "ui_dev_cloud_share.h"
#include "ui_dev_cloud_share_manage.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

using DevList::ErrText;
using DevList::Inform;
using DevList::Warn;

} // namespace

// ---------------------------------------------------------------------------
// Table models

CloudTableModel::CloudTableModel(TableViewEx* view, QList<CDeviceBean>* rows,
                                 const QVector<Column>& columns, const QStringList& labels,
                                 bool manage, QObject* parent)
    : RecordTableModel<CDeviceBean>(
        view, rows, MakeColumns(columns, labels, manage), [](const CDeviceBean& d) { return d.id; },
        parent)
    , m_columns(columns)
    , m_bManage(manage)
{
    SetRowColor([manage](const CDeviceBean& d) {
        return StyleSheet::GetInstance()->GetColor(IsOnline(d, manage) ? 556 : 557);
    });
}

CloudTableModel::Columns CloudTableModel::MakeColumns(const QVector<Column>& ids,
                                                      const QStringList& labels, bool manage)
{
    auto text = [](std::string CDeviceBean::*field) {
        return [field](const CDeviceBean& d) { return QString::fromStdString(d.*field); };
    };
    Columns columns;
    for (int i = 0; i < ids.size(); ++i) {
        RecordTableModel<CDeviceBean>::Column c;
        c.header = labels.value(i);
        switch (ids.at(i)) {
        case COL_CLOUD_NAME: c.text = text(&CDeviceBean::name); break;
        case COL_LOCAL_NAME:
            // Asked on every read: a rename elsewhere shows at once.
            c.text = [](const CDeviceBean& d) {
                return QString::fromStdString(svc()->MyCloudGetAlias(d.id));
            };
            break;
        case COL_MODEL: c.text = text(&CDeviceBean::model); break;
        case COL_CONFIG: c.text = text(&CDeviceBean::config); break;
        case COL_ADDRESS:
            c.text = text(&CDeviceBean::address);
            c.sortKind = SORT_IPV4;
            break;
        case COL_ADDED:
            c.text = [](const CDeviceBean& d) { return d.managed ? tr("Yes") : tr("No"); };
            break;
        case COL_OWNER: c.text = text(&CDeviceBean::shareUser); break;
        case COL_VALID_UNTIL:
            c.text = [](const CDeviceBean& d) {
                return CCommonUtil::GetLocalTimeString(int(d.shareValidUntil));
            };
            break;
        case COL_STATUS:
            c.text = [manage](const CDeviceBean& d) { return StatusText(d, manage); };
            c.painted = true;
            break;
        default: break;
        }
        columns << c;
    }
    return columns;
}

bool CloudTableModel::IsOnline(const CDeviceBean& device, bool manage)
{
    return manage ? device.cloudOnline != 0 : IsOnlineStatus(device.status);
}

QString CloudTableModel::StatusText(const CDeviceBean& device, bool manage)
{
    if (manage)
        return device.cloudOnline ? tr("Online") : tr("Offline");
    return ModelEx::StatusText(device.status, device.devClass);
}

bool CloudTableModel::IsRowOnline(int row) const
{
    const CDeviceBean* d = DeviceAt(row);
    return d && IsOnline(*d, m_bManage);
}

QString CloudTableModel::StatusTextOf(int row) const
{
    const CDeviceBean* d = DeviceAt(row);
    return d ? StatusText(*d, m_bManage) : QString();
}

QColor CloudTableModel::StatusColorOf(int row) const
{
    return StyleSheet::GetInstance()->GetColor(IsRowOnline(row) ? 656 : 657);
}

void CloudTableModel::SetStatusFilter(int which)
{
    const bool manage = m_bManage;
    if (which == 1)
        SetRowCondition([manage](const CDeviceBean& d) { return IsOnline(d, manage); });
    else if (which == 2)
        SetRowCondition([manage](const CDeviceBean& d) { return !IsOnline(d, manage); });
    else
        SetRowCondition(nullptr);
}

CloudDevModelEx::CloudDevModelEx(TableViewEx* view, QList<CDeviceBean>* rows, QObject* parent)
    : CloudTableModel(view, rows,
                      {COL_CHECK, COL_CLOUD_NAME, COL_LOCAL_NAME, COL_MODEL, COL_CONFIG,
                       COL_ADDRESS, COL_STATUS, COL_OPERATION},
                      {kCheckLabel, tr("Cloud Name"), tr("Local Name"), tr("Model"),
                       tr("Device Configuration"), tr("IP Address"), tr("Status"), tr("Operation")},
                      false, parent)
{}

CloudDevManageModelEx::CloudDevManageModelEx(TableViewEx* view, QList<CDeviceBean>* rows,
                                             QObject* parent)
    : CloudTableModel(
        view, rows,
        {COL_CHECK, COL_ADDED, COL_CLOUD_NAME, COL_LOCAL_NAME, COL_MODEL, COL_ADDRESS, COL_STATUS},
        {kCheckLabel, tr("Added"), tr("Cloud Name"), tr("Local Name"), tr("Model"),
         tr("IP Address"), tr("Status")},
        true, parent)
{}

CloudShareDevModelEx::CloudShareDevModelEx(TableViewEx* view, QList<CDeviceBean>* rows,
                                           QObject* parent)
    : CloudTableModel(view, rows,
                      {COL_CHECK, COL_CLOUD_NAME, COL_MODEL, COL_CONFIG, COL_ADDRESS, COL_STATUS,
                       COL_OWNER, COL_VALID_UNTIL, COL_OPERATION},
                      {kCheckLabel, tr("Device Name"), tr("Model"), tr("Device Configuration"),
                       tr("IP Address"), tr("Status"), tr("Owner"), tr("Valid Until"),
                       tr("Operation")},
                      false, parent)
{}

CloudShareDevManageModelEx::CloudShareDevManageModelEx(TableViewEx* view, QList<CDeviceBean>* rows,
                                                       QObject* parent)
    : CloudTableModel(view, rows,
                      {COL_CHECK, COL_ADDED, COL_CLOUD_NAME, COL_MODEL, COL_ADDRESS, COL_OWNER,
                       COL_VALID_UNTIL, COL_STATUS},
                      {kCheckLabel, tr("Added"), tr("Device Name"), tr("Model"), tr("IP Address"),
                       tr("Owner"), tr("Valid Until"), tr("Status")},
                      true, parent)
{}

CloudStatusDelegate::CloudStatusDelegate(TableViewEx* view, CloudTableModel* model, bool elide,
                                         QObject* parent)
    : NoFocusDelegate(parent)
    , m_pModel(model)
    , m_bElide(elide)
{
    SetView(view);
}

void CloudStatusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (!m_pModel || index.column() != m_pModel->StatusColumn())
        return;
    const QColor colour = m_pModel->StatusColorOf(index.row());
    const QRect r = option.rect;
    QString text = m_pModel->StatusTextOf(index.row());
    const int width = r.width() - 33;
    if (m_bElide && option.fontMetrics.horizontalAdvance(text) > width)
        text = option.fontMetrics.elidedText(text, Qt::ElideRight, width);
    painter->save();
    painter->setClipRect(r);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(colour);
    painter->drawText(QRect(r.left() + 33, r.top(), width, r.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->setBrush(colour);
    painter->drawRoundedRect(QRect(r.left() + 20, r.top() + (r.height() - 8) / 2, 8, 8), 2, 2);
    painter->restore();
}

// ---------------------------------------------------------------------------
// The lists

namespace {

template<class Form> std::shared_ptr<void> setUpForm(QWidget* list)
{
    auto form = std::make_shared<Form>();
    form->setupUi(list);
    return form;
}

} // namespace

DevCloudList::DevCloudList(tagDevCloudType kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    qRegisterMetaType<std::list<DEV_ID>>("std::list<DEV_ID>");
}

DevCloudMine::DevCloudMine(QWidget* parent)
    : DevCloudList(DEV_CLOUD_MINE_MANAGED, parent)
{
    Build(setUpForm<Ui::DevCloudMine>(this));
}

DevCloudShare::DevCloudShare(QWidget* parent)
    : DevCloudList(DEV_CLOUD_SHARED_MANAGED, parent)
{
    Build(setUpForm<Ui::DevCloudShare>(this));
}

DevCloudMineManage::DevCloudMineManage(QWidget* parent)
    : DevCloudList(DEV_CLOUD_MINE, parent)
{
    Build(setUpForm<Ui::DevCloudMineManage>(this));
}

DevCloudShareManage::DevCloudShareManage(QWidget* parent)
    : DevCloudList(DEV_CLOUD_SHARED, parent)
{
    Build(setUpForm<Ui::DevCloudShareManage>(this));
}

void DevCloudList::Build(std::shared_ptr<void> form)
{
    m_form = std::move(form);
    m_pCount = findChild<QLabel*>(QStringLiteral("lblNum"));
    // A press on the tool strip (its empty parts and the count) folds the
    // list; the buttons and the search box take their presses themselves.
    if (QWidget* strip = findChild<QWidget*>(QStringLiteral("ToolPanel")))
        strip->installEventFilter(this);
    m_pView = findChild<TableViewEx*>(QStringLiteral("oTableView"));
    for (CustomIconBtn* b : findChildren<CustomIconBtn*>())
        SetUpButton(b);
    // The lists on the cloud page leave adding, editing, deleting and sharing
    // to the details window and renaming to the rows' edit button.
    if (!Manage())
        for (const char* name : {"oAddBtn", "oModifyBtn", "oDelBtn", "oShareBtn", "oRecordBtn",
                                 "oRenameBtn", "oCancelShareBtn"})
            if (QWidget* b = findChild<QWidget*>(QLatin1String(name)))
                b->hide();
    m_pStatus = findChild<QComboBox*>(QStringLiteral("filterBox"));
    if (m_pStatus) {
        m_pStatus->setView(new QListView(this));
        m_pStatus->addItems({tr("All"), tr("Online"), tr("Offline")});
    }
    m_pSearch = findChild<SearchEdit*>(QStringLiteral("oSearchWidget"));

    QVector<int> widths;
    switch (m_kind) {
    case DEV_CLOUD_MINE_MANAGED:
        m_pModel = new CloudDevModelEx(m_pView, &m_rows);
        widths = {25, 150, 150, 200, 200, 120, 250, 120};
        break;
    case DEV_CLOUD_MINE:
        m_pModel = new CloudDevManageModelEx(m_pView, &m_rows);
        widths = {25, 80, 150, 150, 150, 120};
        break;
    case DEV_CLOUD_SHARED_MANAGED:
        m_pModel = new CloudShareDevModelEx(m_pView, &m_rows);
        widths = {25, 120, 150, 200, 120, 200, 100, 150, 120};
        break;
    case DEV_CLOUD_SHARED:
        m_pModel = new CloudShareDevManageModelEx(m_pView, &m_rows);
        widths = {25, 80, 120, 120, 120, 100, 120};
        break;
    }
    m_pView->setItemDelegate(new CloudStatusDelegate(m_pView, m_pModel, !Manage(), this));
    m_pView->setModel(m_pModel);
    for (int c = 0; c < widths.size(); ++c)
        m_pView->setColumnWidth(c, widths[c]);
    if (auto* header = qobject_cast<TableViewHeaderEx*>(m_pView->horizontalHeader()))
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    if (!Manage()) {
        m_pView->SetOperationButtons({OPERAT_EDIT, OPERAT_CONFIG, OPERAT_REMOTE, OPERAT_RESTART},
                                     m_pModel->columnCount() - 1);
        connect(m_pView, &TableViewEx::sigDevEdit, this, &DevCloudList::EditChecked);
        connect(m_pView, &TableViewEx::sigOpenCfgDlg, this, &DevCloudList::doConfig);
        connect(m_pView, &TableViewEx::sigRemote, this, &DevCloudList::doRemoteConfig);
        connect(m_pView, &TableViewEx::sigRestart, this, &DevCloudList::doRestart);
        m_pSyncThread = new CloudTimeSyncThread;
        connect(m_pSyncThread, &QThread::finished, this, &DevCloudList::TimeSyncfinished,
                Qt::QueuedConnection);
    } else {
        m_pMenu = new CustomMenu(this);
        m_pMenu->addAction(tr("Configuration"), this, &DevCloudList::doRemoteConfig);
        m_pMenu->addAction(tr("Restart"), this, &DevCloudList::doRestart);
        m_pView->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_pView, &QWidget::customContextMenuRequested, this,
                &DevCloudList::show_ViewContextMenu);
        connect(m_pStatus, &QComboBox::currentTextChanged, this, &DevCloudList::onFilter);
    }
    if (m_pSearch)
        connect(m_pSearch, &SearchEdit::input_changed, this, &DevCloudList::onFilter);
    connect(m_pView, &QAbstractItemView::entered, this, &DevCloudList::mouseEnterView);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevCloudList::onTableViewHeaderClicked);
    UpdateCount(false);
    UpdatePermission();
}

DevCloudList::~DevCloudList()
{
    if (m_pSyncThread) {
        m_pSyncThread->Stop();
        m_pSyncThread->wait();
        delete m_pSyncThread;
    }
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void DevCloudList::SetUpButton(CustomIconBtn* b)
{
    const struct
    {
        const char* name;
        QString text;
        int normal, hover, disabled;
        bool needsRight;
    } kButtons[] = {
        {"oBatchManageBtn", tr("Add Manage"), 400, 401, 671, true},
        {"oCancelManageBtn", tr("Cancel"), 62, 63, 671, true},
        {"oAddBtn", tr("Add"), 12, 13, 14, false},
        {"oModifyBtn", tr("Edit"), 15, 16, 17, false},
        {"oRenameBtn", tr("Edit"), 15, 16, 671, false},
        {"oDelBtn", tr("Delete"), 18, 19, 20, true},
        {"oShareBtn", tr("Share"), 59, 60, 671, true},
        {"oRecordBtn", tr("Sharing Records"), 65, 66, 671, false},
        {"oCancelShareBtn", tr("Cancel Sharing"), 68, 69, 671, true},
        {"btnTimeSync", tr("Time Sync"), 56, 57, 671, true},
    };
    for (const auto& k : kButtons) {
        if (b->objectName() != QLatin1String(k.name))
            continue;
        b->setText(k.text);
        b->SetIcons(k.normal, k.hover, k.disabled);
        if (k.needsRight)
            m_rightButtons.append(b);
        return;
    }
}

void DevCloudList::UpdatePermission()
{
    const bool right = DevList::HasRight();
    for (CustomIconBtn* b : qAsConst(m_rightButtons))
        TxtRc::SetRightEnabled(b, right);
}

void DevCloudList::SetTableVisible(bool visible)
{
    m_pView->setVisible(visible);
}

bool DevCloudList::IsTableVisible() const
{
    return !m_pView->isHidden();
}

void DevCloudList::UpdateCount(bool refreshed)
{
    QString text;
    if (Manage())
        text = Mine() ? tr("My Cloud Device(%1)") : tr("Shared Cloud Device(%1)");
    else if (refreshed)
        text = Mine() ? tr("My Cloud Device(Added %1)") : tr("Shared Cloud Device(Added %1)");
    else
        text = Mine() ? tr("My Cloud Device(%1)") : tr("Shared Cloud Device(%1)");
    m_pCount->setText(text.arg(m_rows.size()));
}

void DevCloudList::LoadDevices()
{
    std::list<CDeviceBean> devices;
    svc()->DevGetCloudDeviceList(m_kind, devices);
    SetDevices(devices, true, m_nManaged);
    UpdateCount(false);
}

void DevCloudList::SetDevices(const std::list<CDeviceBean>& devices, bool clearChecked, int managed)
{
    m_rows = QList<CDeviceBean>(devices.begin(), devices.end());
    m_nManaged = managed;
    if (clearChecked)
        m_pModel->ClearChecked();
    m_pModel->RefreshModel();
    m_pModel->SetFilter(m_pModel->GetFilterKeyword());
    // Checks of devices no longer listed are dropped.
    m_pModel->SetCheckedIds(m_pModel->GetCheckedIds());
    UpdateCount(true);
}

const CDeviceBean* DevCloudList::SingleChecked()
{
    return DevList::SingleChecked(*m_pModel, m_rows, tr("Please select a device."));
}

const CDeviceBean* DevCloudList::SingleCheckedWithRight()
{
    return DevList::SingleCheckedWithRight(*m_pModel, m_rows, tr("Please select a device."));
}

bool DevCloudList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == "ToolPanel")
        emit click_title();
    return QWidget::eventFilter(watched, event);
}

void DevCloudList::show_ViewContextMenu(const QPoint& pos)
{
    const QModelIndex index = m_pView->indexAt(pos);
    if (QMenu* menu = ContextMenuFor(index.row())) {
        m_pModel->SetCheckedRows({index.row()});
        menu->exec(m_pView->viewport()->mapToGlobal(pos));
    }
}

QMenu* DevCloudList::ContextMenuFor(int row)
{
    // The menu opens by the same online test as the status the row shows.
    if (!m_pMenu || !m_pModel->DeviceAt(row) || !m_pModel->IsRowOnline(row))
        return nullptr;
    return m_pMenu;
}

void DevCloudList::AddDevice()
{
    if (m_kind != DEV_CLOUD_MINE) {
        emit click_AddBtn();
        return;
    }
    if (m_rows.size() >= kMaxCloudDevices) {
        Inform(tr("The number of cloud devices reached the upper limit."));
        return;
    }
    DevCloudInfo dlg(this);
    dlg.SetDevice(nullptr);
    if (dlg.exec() == QDialog::Accepted)
        LoadDevices();
}

void DevCloudList::EditChecked()
{
    const CDeviceBean* d = SingleChecked();
    if (!d)
        return;
    DevCloudInfo dlg(this);
    dlg.SetDevice(d);
    if (dlg.exec() == QDialog::Accepted)
        LoadDevices();
}

void DevCloudList::on_oTableView_doubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.column() == 0)
        return;
    if (QWidget* add = findChild<QWidget*>(QStringLiteral("oAddBtn")); add && !add->isEnabled())
        return;
    m_pModel->SetCheckedRows({index.row()});
    EditChecked();
}

void DevCloudList::DeleteChecked()
{
    if (DevList::DeleteCheckedNow(*m_pModel, tr("Please select one or more devices.")))
        LoadDevices();
}

void DevCloudList::ShareChecked()
{
    const CDeviceBean* d = SingleCheckedWithRight();
    if (!d)
        return;
    CDeviceBean device = *d;
    svc()->GetShareDevInfoByName(&device);
    DevCloudShareInfo dlg(this);
    dlg.SetDevice(&device);
    if (dlg.exec() == QDialog::Accepted)
        LoadDevices();
}

void DevCloudList::ShowShareRecords()
{
    DevCloudShareList dlg(this);
    dlg.exec();
}

void DevCloudList::CancelShareChecked()
{
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    QList<qint64> ids = m_pModel->GetCheckedIds();
    if (Manage()) {
        // The management view cancels one share and reports its failure.
        const CDeviceBean* d = SingleChecked();
        if (!d)
            return;
        ids = {d->id};
    } else if (ids.isEmpty()) {
        Warn(tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Cancel sharing the device?")) != 1)
        return;
    for (qint64 id : qAsConst(ids)) {
        const int rc = svc()->MyCloudUnShareDevice(id);
        if (rc != 0 && Manage()) {
            Warn(ErrText(rc));
            return;
        }
    }
    LoadDevices();
}

void DevCloudList::BatchManage()
{
    const QList<qint64> ids = DevList::CheckedWithRight(*m_pModel,
                                                        tr("Please select one or more devices."));
    if (ids.isEmpty())
        return;
    // Devices already under management do not count again.
    int fresh = 0;
    for (qint64 id : ids)
        for (const CDeviceBean& d : qAsConst(m_rows))
            if (d.id == id && !d.managed)
                ++fresh;
    if (m_nManaged + fresh > kMaxManaged) {
        Inform(tr("The number of managed cloud devices reached the upper limit."));
        return;
    }
    emit devManage_sig(std::list<DEV_ID>(ids.begin(), ids.end()), true);
    m_pModel->ClearChecked();
    m_pModel->RefreshModel();
}

void DevCloudList::on_oCancelManageBtn_clicked()
{
    const QList<qint64> ids = DevList::CheckedWithRight(*m_pModel,
                                                        tr("Please select one or more devices."));
    if (ids.isEmpty())
        return;
    emit devManage_sig(std::list<DEV_ID>(ids.begin(), ids.end()), false);
    // The management views start afresh; the lists keep their checks until
    // the devices leave them at the next status refresh.
    if (Manage()) {
        m_pModel->ClearChecked();
        m_pModel->RefreshModel();
    }
}

void DevCloudList::TimeSync()
{
    const bool started = DevList::SyncCheckedTime(
        *m_pModel, m_pSyncThread, tr("Please select one or more devices."),
        tr("Time sync is in progress."), tr("The device will sync time with your PC. Continue?"),
        [](long long id, const CDeviceBean& d) {
            if (!CloudTableModel::IsOnlineStatus(d.status))
                return false;
            CChannelBean channel;
            svc()->GetChnInfo(static_cast<quint32>(id), channel);
            return (channel.rights & 0x10000) != 0;
        });
    if (started)
        m_pModel->RefreshModel();
}

void DevCloudList::TimeSyncfinished()
{
    DevList::TimeSyncFinished(*m_pSyncThread);
}

void DevCloudList::doConfig()
{
    const CDeviceBean* d = SingleCheckedWithRight();
    if (!d)
        return;
    if (!CloudTableModel::IsOnlineStatus(d->status)) {
        Warn(tr("The device is offline."));
        return;
    }
    const CDeviceBean device = *d; // the list may change while the dialog runs
    CDevEncodeCfg dlg;
    dlg.SetDevice(device);
    dlg.exec();
}

void DevCloudList::doRemoteConfig()
{
    const CDeviceBean* d = SingleCheckedWithRight();
    if (!d)
        return;
    // A cloud device has no address of its own to open: say why no page comes.
    if (const int rc = svc()->DevGotoRemoteConfig(d->id, 0))
        Warn(ErrText(rc));
}

void DevCloudList::doRestart()
{
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    const QList<qint64> checked = m_pModel->GetCheckedIds();
    if (checked.size() != 1) {
        Warn(tr("Please select a device."));
        return;
    }
    DevList::Restart(checked.first(), tr("Restart the device now?"));
}

void DevCloudList::mouseEnterView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevCloudList::onTableViewHeaderClicked(int section)
{
    if (section == 0)
        m_pModel->ToggleCheckAll();
}

void DevCloudList::onFilter(const QString& keyword)
{
    if (m_pStatus) {
        m_pModel->SetStatusFilter(m_pStatus->currentIndex());
        return;
    }
    m_pModel->SetFilter(keyword);
}

void DevCloudList::upateCheckedList(CHN_ID device)
{
    QList<qint64> ids = m_pModel->GetCheckedIds();
    ids.removeAll(device);
    m_pModel->SetCheckedIds(ids);
}

#include "moc_dev_cloud_list.cpp"
