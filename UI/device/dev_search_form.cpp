#include "device/dev_search_form.h"

#include "common/ini_store.h"
#include "common/service.h"
#include "dialogs/remembered_password.h"
#include "ui_dev_search_form.h"

#include "common/std_string_conv.h"
#include "device/dev_add_encode_info.h"
#include "device/dev_modify_ip_address_dlg.h"
#include "device/dev_search_config.h"
#include "device/dev_select_group_dlg.h"
#include "device/dev_table_model.h"
#include "device/dev_task_thread.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "svc_codes.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_menu.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QHeaderView>
#include <QHostAddress>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr int kProbePeriodMs = 15000;
constexpr int kExistsCode = 7;

const int kSearchColumnWidths[] = {25, 150, 200, 200, 200, 250, 100};

QString fromStd(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

bool existsInLibrary(const std::string& address)
{
    CDeviceBean probe;
    probe.address = address;
    probe.kind = -1;
    return svc()->DevCheckExist(probe) == kExistsCode;
}

// How long answers may gather before the table shows them: short enough to
// look at once, long enough that a burst costs one layout.
constexpr int kTableBatchMs = 50;

} // namespace

QString OnlineDevItem::Key() const
{
    return QString::fromStdString(bean.address) + QLatin1Char(':') + QString::number(bean.port)
           + QLatin1Char('/') + QString::fromStdString(bean.serial);
}

// ---------------------------------------------------------------------------
// OnLineDevModelEx

OnLineDevModelEx::OnLineDevModelEx(TableViewEx* view, QList<OnlineDevItem>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_pRows(rows)
    , m_pView(view)
{
    m_headerLabels << QStringLiteral("\u221A") << tr("IP Address") << tr("Model")
                   << tr("Device Configuration") << tr("Serial No.") << tr("Version Info")
                   << tr("Added");
    SetColumnSortType(1, SORT_IPV4);
    connect(this, &ModelEx::changePos, this, &OnLineDevModelEx::OnChangePos);
    connect(this, &ModelEx::sigSetAllChecked, this, &OnLineDevModelEx::slotSetAllChecked);
}

int OnLineDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int OnLineDevModelEx::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_bHideAdded ? 6 : 7;
}

QVariant OnLineDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    const OnlineDevItem& item = m_pRows->at(index.row());
    if (role == Qt::CheckStateRole) {
        if (index.column() != 0)
            return QVariant();
        if (item.checked)
            return int(Qt::Checked);
        // An unchecked row ends the check-all state of the header.
        if (m_bAllChecked)
            emit const_cast<OnLineDevModelEx*>(this)->sigSetAllChecked(false);
        return int(Qt::Unchecked);
    }
    if (role == TEXT_ROLE) {
        switch (index.column()) {
        case 1: return fromStd(item.bean.address);
        case 2: return fromStd(item.bean.model);
        case 3: return DevTableModel::ConfigTextOf(item.bean.config);
        case 4: return fromStd(item.bean.serial);
        case 5: return fromStd(item.bean.version);
        case 6: return item.added ? tr("Yes") : tr("No");
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

bool OnLineDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    (*m_pRows)[index.row()].checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index);
    bool anyVisible = false;
    bool all = true;
    for (int row = 0; row < m_pRows->size(); ++row) {
        if (IsRowHidden(row))
            continue;
        anyVisible = true;
        all = all && m_pRows->at(row).checked;
    }
    if (anyVisible)
        SetAllCheckedFlag(all);
    return true;
}

void OnLineDevModelEx::SetHideAdded(bool on)
{
    beginResetModel();
    m_bHideAdded = on;
    endResetModel();
}

void OnLineDevModelEx::SetAllCheckedFlag(bool on)
{
    if (m_bAllChecked == on)
        return;
    m_bAllChecked = on;
    emit AllCheckedChanged(on);
}

void OnLineDevModelEx::SyncAllChecked()
{
    bool anyVisible = false;
    bool anyChecked = false;
    bool all = true;
    for (int row = 0; m_pRows && row < m_pRows->size(); ++row) {
        if (IsRowHidden(row))
            continue;
        anyVisible = true;
        const bool checked = m_pRows->at(row).checked;
        anyChecked = anyChecked || checked;
        all = all && checked;
    }
    SetAllCheckedFlag(anyVisible && anyChecked && all);
}

void OnLineDevModelEx::ToggleAllChecked()
{
    if (!m_pRows || m_pRows->isEmpty())
        return;
    bool anyVisible = false;
    for (int row = 0; row < m_pRows->size() && !anyVisible; ++row)
        anyVisible = !IsRowHidden(row);
    if (!anyVisible)
        return;
    const bool check = !m_bAllChecked;
    for (int row = 0; row < m_pRows->size(); ++row)
        (*m_pRows)[row].checked = IsRowHidden(row) ? false : check;
    SetAllCheckedFlag(check);
    RefreshModel();
}

void OnLineDevModelEx::OnChangePos(int a, int b)
{
    if (!m_pRows || a < 0 || b < 0 || a >= m_pRows->size() || b >= m_pRows->size())
        return;
    m_pRows->swapItemsAt(a, b);
}

void OnLineDevModelEx::slotSetAllChecked(bool on)
{
    SetAllCheckedFlag(on);
}

// ---------------------------------------------------------------------------
// DevSearchForm

DevSearchForm::DevSearchForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevSearchForm)
{
    ui->setupUi(this);
    ui->btnAdd->SetIcons(12, 13, 14);
    ui->btnRefresh->SetIcons(53, 54, 55);
    ui->btnConfig->SetIcons(400, 401, 402);
    ui->ToolPanel->installEventFilter(this);

    TableViewEx* view = ui->oOnlineEnctableView;
    m_pModel = new OnLineDevModelEx(view, &m_shown, nullptr);
    view->setModel(m_pModel);
    auto* delegate = new NoFocusDelegate(this);
    delegate->SetView(view);
    view->setItemDelegate(delegate);
    for (int c = 0; c < 7; ++c)
        view->setColumnWidth(c, kSearchColumnWidths[c]);

    connect(view, &QAbstractItemView::entered, this, &DevSearchForm::mouseEnterOnlineView);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevSearchForm::onOnlineTableViewHeaderClicked);
    connect(ui->oOnlineSearchWidget, &SearchEdit::input_changed, this,
            &DevSearchForm::onLineDevFilter);
    if (auto* header = qobject_cast<TableViewHeaderEx*>(view->horizontalHeader()))
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType,
                Qt::UniqueConnection);

    m_pWebAction = new QAction(tr("Access Web Page"), this);
    connect(m_pWebAction, &QAction::triggered, this, &DevSearchForm::doBrowseWebPage);
    m_pAddressAction = new QAction(tr("Edit Network Address"), this);
    connect(m_pAddressAction, &QAction::triggered, this, &DevSearchForm::doEditNetworkAddress);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            &DevSearchForm::show_OnlineViewContextMenu);

    m_pProbeTimer = new QTimer(this);
    connect(m_pProbeTimer, &QTimer::timeout, this, &DevSearchForm::OnTimeOut);
    m_pTableTimer = new QTimer(this);
    m_pTableTimer->setSingleShot(true);
    m_pTableTimer->setInterval(kTableBatchMs);
    connect(m_pTableTimer, &QTimer::timeout, this, &DevSearchForm::RefreshTable);
}

DevSearchForm::~DevSearchForm()
{
    m_pProbeTimer->stop();
    delete m_pProbeTimer;
    m_pProbeTimer = nullptr;
    m_answers.Detach();
    for (QFuture<void>& probe : m_probes)
        probe.waitForFinished();
    delete ui;
    delete m_pWebAction;
    delete m_pModel;
}

QString DevSearchForm::ConfigPath()
{
    return DevicePagesConfig();
}

QString DevSearchForm::SearchGroupOf(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("DevSearch");
    case 1: return QStringLiteral("DevDcSearch");
    case 8: return QStringLiteral("DevAccessSearch");
    default: return QString();
    }
}

QString DevSearchForm::UserGroupOf(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("EncoderUserInfo");
    case 1: return QStringLiteral("DecoderUserInfo");
    case 8: return QStringLiteral("AccessUserInfo");
    default: return QString();
    }
}

void DevSearchForm::SetDeviceKind(int kind)
{
    m_nKind = kind;
    InitSearchConfig();

    auto* add = new QAction(tr("Add"), this);
    connect(add, &QAction::triggered, this, &DevSearchForm::addToDefaultGroup_slot);
    auto* menu = new CustomMenu(this);
    menu->addAction(add);
    // Decoders go into no group.
    if (kind == 0 || kind == 8) {
        auto* toGroup = new QAction(tr("Add to Group..."), this);
        connect(toGroup, &QAction::triggered, this, &DevSearchForm::addToGroup_slot);
        menu->addAction(toGroup);
    }
    ui->btnAdd->setMenu(menu);
    connect(menu, &QMenu::aboutToHide, ui->btnAdd, &CustomIconBtn::slotHideMenu);
    connect(menu, &QMenu::aboutToShow, ui->btnAdd, &CustomIconBtn::slotShowMenu);
}

void DevSearchForm::InitSearchConfig()
{
    const QString path = ConfigPath();
    const QString group = SearchGroupOf(m_nKind);
    const auto kept = [&](const char* key, const QVariant& fallback) {
        return IniStore::ReadValue(path, group, QLatin1String(key), fallback);
    };
    IniStore::WriteValues(
        path, group,
        {{QStringLiteral("EnableAuto"), kept("EnableAuto", true).toBool()},
         {QStringLiteral("EnableSection"), kept("EnableSection", false).toBool()},
         {QStringLiteral("StartAddress"), kept("StartAddress", "192.168.0.1").toString()},
         {QStringLiteral("EndAddress"), kept("EndAddress", "192.168.0.255").toString()}});
}

void DevSearchForm::HideAddButton()
{
    ui->btnAdd->hide();
}

void DevSearchForm::SetTableVisible(bool visible)
{
    ui->oOnlineEnctableView->setVisible(visible);
}

bool DevSearchForm::IsTableVisible() const
{
    return ui->oOnlineEnctableView->isVisible();
}

void DevSearchForm::ApplyRights()
{
    const bool granted = svc()->SessionQueryUserPermission(SvcRight::DEVICE_MANAGEMENT) == 1;
    TxtRc::SetRightEnabled(ui->btnAdd, granted);
    TxtRc::SetRightEnabled(ui->btnRefresh, granted);
    TxtRc::SetRightEnabled(ui->btnConfig, granted);
}

QString DevSearchForm::OnlineInfoText() const
{
    return ui->lblOnlineInfo->text();
}

bool DevSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ToolPanel && event->type() == QEvent::MouseButtonPress)
        emit click_title();
    return WaitTaskWidget::eventFilter(watched, event);
}

void DevSearchForm::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    if (!m_answers.IsAttached())
        m_answers.Attach(&CServiceManager::DevOnvifAttachEvent,
                         &CServiceManager::DevOnvifDetachEvent);
    m_pProbeTimer->start(kProbePeriodMs);
    Restart();
    UpdateOnlineInfo();
}

void DevSearchForm::hideEvent(QHideEvent* event)
{
    WaitTaskWidget::hideEvent(event);
    m_answers.Detach();
    m_pProbeTimer->stop();
}

void DevSearchForm::Restart()
{
    m_pProbeTimer->start(kProbePeriodMs);
    m_bLive = true;
    m_shown.clear();
    m_collected.clear();
    m_shownKeys.clear();
    m_collectedKeys.clear();
    UpdateOnlineInfo();
    StartProbe();
}

void DevSearchForm::StartProbe()
{
    const QString path = ConfigPath();
    const QString group = SearchGroupOf(m_nKind);
    auto* param = new SendProbeParam;
    param->automatic = IniStore::ReadValue(path, group, QStringLiteral("EnableAuto")).toBool();
    param->segment = IniStore::ReadValue(path, group, QStringLiteral("EnableSection")).toBool();
    param->startAddress = IniStore::ReadText(path, group, QStringLiteral("StartAddress"));
    param->endAddress = IniStore::ReadText(path, group, QStringLiteral("EndAddress"));
    m_probes.erase(std::remove_if(m_probes.begin(), m_probes.end(),
                                  [](const QFuture<void>& f) { return f.isFinished(); }),
                   m_probes.end());
    m_probes.append(QtConcurrent::run(&DevSearchForm::SendProbe, param));
}

void DevSearchForm::SendProbe(SendProbeParam* param)
{
    if (param->automatic == 1)
        svc()->DevOnvifDiscovery();
    if (param->segment == 1)
        svc()->DevOnvifDiscovery(CCommonUtil::ToULongIp(ToStdString(param->startAddress)),
                                 CCommonUtil::ToULongIp(ToStdString(param->endAddress)));
    delete param;
}

void DevSearchForm::onLineDevUpdate_slot(const CDiscoveryBean& result)
{
    const bool hideAdded = m_pModel->IsHideAdded();
    if (hideAdded && existsInLibrary(result.address))
        return;
    OnlineDevItem item;
    item.bean = result;
    item.checked = hideAdded;
    item.added = false;

    const std::string& type = result.type;
    switch (m_nKind) {
    case 0:
        if (type == "ADU" || type == "ACCESS")
            return;
        break;
    case 1:
        if (type != "ADU")
            return;
        break;
    case 8:
        if (type != "ACCESS")
            return;
        break;
    default: break;
    }

    const QString key = item.Key();
    if (m_bLive && !m_shownKeys.contains(key)) {
        // Only this row's state is asked of the library; the rest stand.
        item.added = !hideAdded && existsInLibrary(result.address);
        if (hideAdded)
            m_shown.prepend(item);
        else
            m_shown.append(item);
        m_shownKeys.insert(key);
        ScheduleTableRefresh();
    }
    if (!m_collectedKeys.contains(key)) {
        if (hideAdded)
            m_collected.prepend(item);
        else
            m_collected.append(item);
        m_collectedKeys.insert(key);
    }
    m_pModel->SyncAllChecked();
}

void DevSearchForm::OnTimeOut()
{
    m_bLive = false;
    // The devices that answered this period, in the order they are shown:
    // those already there keep their place, the new ones follow.
    QList<OnlineDevItem> next;
    QSet<QString> nextKeys;
    next.reserve(m_collected.size());
    for (const OnlineDevItem& item : qAsConst(m_shown)) {
        const QString key = item.Key();
        if (m_collectedKeys.contains(key)) {
            next.append(item);
            nextKeys.insert(key);
        }
    }
    for (const OnlineDevItem& item : qAsConst(m_collected)) {
        const QString key = item.Key();
        if (!nextKeys.contains(key)) {
            next.append(item);
            nextKeys.insert(key);
        }
    }
    m_shown = next;
    m_shownKeys = nextKeys;
    UpdateOnlineInfo();
    m_collected.clear();
    m_collectedKeys.clear();
    StartProbe();
}

void DevSearchForm::ShowOnlineCount()
{
    ui->lblOnlineInfo->setText(tr("Online Device ") + QStringLiteral("(")
                               + QString::number(m_shown.size()) + QStringLiteral(")"));
}

void DevSearchForm::UpdateOnlineInfo()
{
    ShowOnlineCount();
    RefreshAddedState();
}

void DevSearchForm::RefreshAddedState()
{
    for (OnlineDevItem& item : m_shown)
        item.added = existsInLibrary(item.bean.address);
    RefreshTable();
}

void DevSearchForm::ScheduleTableRefresh()
{
    ShowOnlineCount();
    if (!m_pTableTimer->isActive())
        m_pTableTimer->start();
}

void DevSearchForm::FlushTable()
{
    if (m_pTableTimer->isActive())
        RefreshTable();
}

void DevSearchForm::RefreshTable()
{
    m_pTableTimer->stop();
    m_pModel->RefreshModel();
    m_pModel->SyncAllChecked();
}

void DevSearchForm::mouseEnterOnlineView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevSearchForm::onOnlineTableViewHeaderClicked(int section)
{
    FlushTable();
    if (section == 0)
        m_pModel->ToggleAllChecked();
}

void DevSearchForm::onLineDevFilter(QString text)
{
    FlushTable();
    m_pModel->SetFilter(text);
    m_pModel->SyncAllChecked();
}

void DevSearchForm::on_btnRefresh_clicked()
{
    Restart();
}

void DevSearchForm::on_btnConfig_clicked()
{
    DevSearchConfig dlg(this);
    dlg.SetDeviceKind(m_nKind);
    if (dlg.exec() == QDialog::Accepted)
        Restart();
}

CDeviceBean DevSearchForm::RecordOf(const CDiscoveryBean& bean) const
{
    CDeviceBean d;
    d.name = svc()->MakeupDevCamName(1, bean.model, bean.address);
    d.address = bean.address;
    d.port = bean.port;
    d.model = bean.model;
    d.config = bean.config;
    d.version = bean.version;
    switch (m_nKind) {
    case 1:
        d.devClass = 1;
        d.kind = DEV_SUB_DECODER_BY_ADDRESS;
        break;
    case 8:
        d.devClass = 8;
        d.kind = DEV_SUB_ACCESS_TERMINAL;
        break;
    default:
        d.devClass = 0;
        d.kind = DEV_SUB_UNKNOWN;
        break;
    }
    return d;
}

void DevSearchForm::GetSelectedDevices(QList<CDeviceBean>& out, bool askAccount)
{
    FlushTable();
    out.clear();
    QList<int> rows;
    for (int row = 0; row < m_shown.size(); ++row) {
        if (!m_shown.at(row).checked)
            continue;
        out.append(RecordOf(m_shown.at(row).bean));
        rows.append(row);
    }
    if (out.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select the desired device to add.")));
        return;
    }

    if (!askAccount) {
        for (int row : qAsConst(rows))
            m_shown[row].checked = false;
        return;
    }
    // The cameras found are asked with the account the operator confirms,
    // not silently with the last one kept: each may have its own.
    QString keptUser;
    QString keptPassword;
    LoadAccount(UserGroupOf(m_nKind), keptUser, keptPassword);
    Dev_AddEncodeInfo prompt(this);
    prompt.SetAccount(keptUser, keptPassword);
    if (prompt.exec() != QDialog::Accepted) {
        out.clear();
        return;
    }
    // The page keeps them once a device accepts them.
    const QString user = prompt.EnteredUser();
    const QString password = prompt.EnteredPassword();
    for (CDeviceBean& d : out) {
        d.user = ToStdString(user);
        d.password = ToStdString(password);
    }
    // The prompt ran a nested event loop: positions may have moved on.
    for (int row : qAsConst(rows)) {
        if (row < m_shown.size())
            m_shown[row].checked = false;
    }
}

void DevSearchForm::addToDefaultGroup_slot()
{
    QList<CDeviceBean> list;
    GetSelectedDevices(list);
    if (!list.isEmpty())
        emit add_to_group(-1, list);
}

void DevSearchForm::addToGroup_slot()
{
    QList<CDeviceBean> list;
    GetSelectedDevices(list);
    if (list.isEmpty())
        return;
    DevSelectGroupDlg dlg(this);
    if (dlg.exec() == QDialog::Accepted)
        emit add_to_group(dlg.m_groupId, list);
}

void DevSearchForm::show_OnlineViewContextMenu(QPoint pos)
{
    FlushTable();
    // The menu's actions are for the row clicked, which need not be the
    // current one: it becomes the current row.
    const QModelIndex clicked = ui->oOnlineEnctableView->indexAt(pos);
    if (!ui->btnAdd->isEnabled() || !clicked.isValid())
        return;
    ui->oOnlineEnctableView->setCurrentIndex(clicked);
    CustomMenu menu(nullptr);
    menu.addAction(m_pWebAction);
    menu.addAction(m_pAddressAction);
    menu.exec(QCursor::pos());
}

void DevSearchForm::doEditNetworkAddress()
{
    const QModelIndex index = ui->oOnlineEnctableView->currentIndex();
    if (!index.isValid() || index.row() >= m_shown.size())
        return;
    const CDiscoveryBean bean = m_shown.at(index.row()).bean;
    CDeviceMarker marker;
    marker.serial = bean.serial;
    marker.identifier = bean.identifier;
    marker.address = bean.address;
    marker.port = bean.port;
    const QString address = fromStd(bean.address);
    DevModifyIpAddressDlg dlg(this);
    dlg.SetAddress(address, DevModifyIpAddressDlg::DefaultMaskFor(address),
                   QStringLiteral("0.0.0.0"));
    // The camera's present gateway fills the box, asked off the GUI thread:
    // at once without an account (some cameras answer anyone), and with the
    // account once it is typed.
    const auto askGateway = [&dlg, marker](const QString& user, const QString& password) {
        auto* watcher = new QFutureWatcher<QString>(&dlg);
        connect(watcher, &QFutureWatcherBase::finished, &dlg, [watcher, &dlg] {
            dlg.OfferGateway(watcher->result());
            watcher->deleteLater();
        });
        const std::string u = ToStdString(user);
        const std::string p = ToStdString(password);
        watcher->setFuture(QtConcurrent::run([marker, u, p] {
            std::string gateway;
            const int rc = CServiceManager::GetInstance()->DevOnvifGetGateway(marker, u, p,
                                                                              gateway);
            return rc == 0 ? fromStd(gateway) : QString();
        }));
    };
    askGateway(QString(), QString());
    connect(&dlg, &DevModifyIpAddressDlg::accountEntered, &dlg,
            [&dlg, askGateway] { askGateway(dlg.GetUserName(), dlg.GetPassword()); });
    if (dlg.exec() != QDialog::Accepted)
        return;
    CDeviceAddrBean target;
    target.address = ToStdString(dlg.GetIpAddress());
    target.mask = ToStdString(dlg.GetSubnetMask());
    target.gateway = ToStdString(dlg.GetGateway());
    // On the form's task, under its waiting cover: the device is asked over
    // the network. The password goes to the library for this call only; it
    // is neither kept nor written anywhere.
    StartTask(new DevModifyAddressThread(marker, dlg.GetUserName(), dlg.GetPassword(), target));
}

void DevSearchForm::OnTaskFinished(int result, TaskThread* pThread)
{
    if (!qobject_cast<DevModifyAddressThread*>(pThread))
        return;
    if (result != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(result)));
        return;
    }
    Restart();
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Configuration succeeded")));
}

void DevSearchForm::doBrowseWebPage()
{
    const QModelIndex index = ui->oOnlineEnctableView->currentIndex();
    if (!index.isValid() || index.row() >= m_shown.size())
        return;
    const CDiscoveryBean& bean = m_shown.at(index.row()).bean;
    const QUrl url = WebPageUrl(fromStd(bean.address), bean.port);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

QUrl DevSearchForm::WebPageUrl(const QString& address, int port)
{
    // A device's answer is outside input: only a plain IPv4 address and a
    // real port make the address, never the texts as they came.
    const QHostAddress host(address);
    if (address.count(QLatin1Char('.')) != 3 || host.protocol() != QAbstractSocket::IPv4Protocol
        || host.toString() != address || port < 1 || port > 65535)
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.toString());
    url.setPort(port);
    return url;
}

#include "moc_dev_search_form.cpp"
