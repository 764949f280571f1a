#include "wall_client/wall_client_dev_manage_form.h"

#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "wall_client/dev_add_info.h"
#include "wall_client/wall_client_common.h"
#include "wall_client/wall_client_dev_search_form.h"
#include "wall_client/wall_client_status_window.h"
#include "widgets/custom_btn.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

void manageWarn(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void manageInform(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

} // namespace

WallClientDevManageView::WallClientDevManageView(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
}

// ---------------------------------------------------------------------------

WallClientDevManageModel::WallClientDevManageModel(WallClientDevManageView* view,
                                                   QList<CDeviceBean>* devices, QObject* parent)
    : ModelEx(view, parent)
    , m_devices(devices)
{
    m_headerLabels << QString(QChar(0x221A)) << tr("IP Address") << tr("Device Name")
                   << tr("Device Type") << tr("Protocol") << tr("Device Model") << tr("Status")
                   << tr("Operation");
    SetColumnSortType(1, SORT_IPV4);
    connect(this, &ModelEx::changePos, this, &WallClientDevManageModel::OnChangePos);
}

int WallClientDevManageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_devices->size();
}

int WallClientDevManageModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 8;
}

qint64 WallClientDevManageModel::RowId(int row) const
{
    return row >= 0 && row < m_devices->size() ? m_devices->at(row).id : -1;
}

QString WallClientDevManageModel::ProtocolText(int protocol)
{
    switch (protocol) {
    case 0: return QStringLiteral("ONVIF");
    case 1: return tr("Private");
    case 2: return QStringLiteral("GB28181");
    default: return QString();
    }
}

QString WallClientDevManageModel::TypeText(const CDeviceBean& d)
{
    if (d.devClass != DEVICE_TYPE_ENCODER)
        return QString();
    if (d.kind == DEV_SUB_NVR)
        return QStringLiteral("NVR");
    return d.kind == DEV_SUB_IPC ? QStringLiteral("IPC") : QString();
}

QString WallClientDevManageModel::CellText(const CDeviceBean& d, int column) const
{
    switch (column) {
    case 1: return QString::fromStdString(d.address2.empty() ? d.address : d.address2);
    case 2: return QString::fromStdString(d.name);
    case 3: return TypeText(d);
    case 4: return ProtocolText(d.protocol);
    case 5: return QString::fromStdString(d.model);
    case 6: return WallClient::ConnectionText(d.connState);
    default: return QString();
    }
}

QVariant WallClientDevManageModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_devices->size())
        return QVariant();
    const CDeviceBean& d = m_devices->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 7)
            return QVariant();
        return CellText(d, index.column());
    case TEXT_ROLE: return QVariant(); // no sort text: a header click keeps the order as loaded
    case Qt::ForegroundRole:
        // The rows take the skin's background here (a white one in the White
        // skin), so online devices take the skin's text colour rather than
        // the fixed white of the dark status table.
        return WallClient::IsConnected(d.connState)
                   ? StyleSheet::GetInstance()->GetColor(StyleId::COLOR_556)
                   : WallClient::OfflineTextColor();
    case Qt::FontRole: {
        QFont font;
        font.setPointSize(9);
        return font;
    }
    default: return ModelEx::data(index, role);
    }
}

void WallClientDevManageModel::OnChangePos(int a, int b)
{
    if (a < m_devices->size() && b < m_devices->size())
        m_devices->swapItemsAt(a, b);
}

// ---------------------------------------------------------------------------

WallClientDevDeleteThread::WallClientDevDeleteThread(const QList<qint64>& ids)
    : m_ids(ids)
{}

int WallClientDevDeleteThread::RunTask()
{
    for (qint64 id : m_ids) {
        const int rc = CServiceManager::GetInstance()->DevDelElement(id);
        if (rc == 0) {
            ++m_outcome.succeeded;
        } else {
            ++m_outcome.failed;
            if (m_outcome.firstError == 0)
                m_outcome.firstError = rc;
        }
    }
    return m_outcome.failed;
}

// ---------------------------------------------------------------------------

WallClientDevManageForm::WallClientDevManageForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("WallClientDevManageForm"));
    resize(818, 539);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frame"));
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(6);
    m_pNum = new QLabel(bar);
    m_pNum->setObjectName(QStringLiteral("DevManageNum"));
    row->addWidget(m_pNum);
    const auto makeButton = [&](CustomIconBtn*& button, const char* name, const QString& text) {
        button = new CustomIconBtn(bar);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(text);
        button->setMinimumHeight(30);
        row->addWidget(button);
    };
    makeButton(btnAutoSearch, "btnAutoSearch", tr("Auto Search"));
    makeButton(btnAdd, "btnAdd", tr("Add"));
    makeButton(btnDel, "btnDel", tr("Delete"));
    makeButton(btnStaust, "btnStaust", tr("Status"));
    row->addStretch();
    layout->addWidget(bar);
    auto* tableFrame = new QFrame(this);
    tableFrame->setObjectName(QStringLiteral("DevManageFrame"));
    auto* tableLayout = new QVBoxLayout(tableFrame);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new WallClientDevManageView(tableFrame);
    m_pView->setObjectName(QStringLiteral("EncTableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    tableLayout->addWidget(m_pView);
    layout->addWidget(tableFrame);

    m_pModel = new WallClientDevManageModel(m_pView, &m_devices, this);
    m_pView->setModel(m_pModel);
    m_pView->SetOperationButtons({OPERAT_EDIT, OPERAT_REMOTE}, 7);
    auto* delegate = new NoFocusDelegate(m_pView);
    delegate->SetView(m_pView);
    m_pView->setItemDelegate(delegate);
    const int widths[] = {25, 150, 150, 100, 100, 150, 150, 150};
    for (int c = 0; c < 8; ++c)
        m_pView->setColumnWidth(c, widths[c]);
    OnRefresh();

    connect(m_pView, &TableViewEx::sigDevEdit, this,
            &WallClientDevManageForm::on_oModifyEncDevBtn_clicked);
    connect(m_pView, &TableViewEx::sigRemote, this, &WallClientDevManageForm::doRemoteConfig);
    connect(m_pView, &QAbstractItemView::entered, this,
            &WallClientDevManageForm::mouseEnterRecView);
    connect(m_pView, &QAbstractItemView::doubleClicked, this,
            &WallClientDevManageForm::on_oEncTableView_doubleClicked);
    // The check column's header checks every visible row, or clears them all
    // when every row was checked.
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, m_pModel,
            &ModelEx::OnHeaderPressed);
    connect(btnAutoSearch, &QPushButton::clicked, this,
            &WallClientDevManageForm::on_btnAutoSearch_clicked);
    connect(btnAdd, &QPushButton::clicked, this, &WallClientDevManageForm::on_btnAdd_clicked);
    connect(btnDel, &QPushButton::clicked, this, &WallClientDevManageForm::on_btnDel_clicked);
    connect(btnStaust, &QPushButton::clicked, this, &WallClientDevManageForm::on_btnStaust_clicked);

    m_pRefreshTimer = new ClockTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &ClockTimer::timeout, this,
            &WallClientDevManageForm::OnRefreshDevStatus);
    m_events.Attach({EVENT_GROUP_DEVICE});
}

WallClientDevManageForm::~WallClientDevManageForm()
{
    m_events.Detach();
}

void WallClientDevManageForm::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::DEVICE_STATUS: OnDevStatusChanged(event.p1, static_cast<long>(event.p2)); break;
    case SvcEvent::DEVICE_LIST_CHANGED: OnRefresh(); break;
    case SvcEvent::CHANNELS_FULL: OnNotifyBindedFullChn(); break;
    default: break;
    }
}

void WallClientDevManageForm::OnRefresh()
{
    const int scroll = m_pView->verticalScrollBar()->value();
    m_devices.clear();
    std::list<long long> ids;
    const int rc = svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    if (rc != 0) {
        manageWarn(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    for (long long id : ids) {
        CDeviceBean d;
        if (svc()->DevGetElement(id, d) == 0)
            m_devices.append(d);
    }
    m_pModel->RefreshModel();
    m_pView->verticalScrollBar()->setValue(scroll);
    m_pNum->setText(tr("Added Device(%1)").arg(m_devices.size()));
}

int WallClientDevManageForm::FirstCheckedRow() const
{
    for (int row = 0; row < m_devices.size(); ++row)
        if (m_pModel->IsRowChecked(row))
            return row;
    return -1;
}

void WallClientDevManageForm::on_btnAdd_clicked()
{
    const int held = WallClient::EncodingDeviceCount();
    if (held >= WallClient::kMaxDevices) {
        manageInform(tr("The number of devices reached the upper limit."));
        return;
    }
    DevInFo form(CDeviceBean(), this);
    if (form.exec() != QDialog::Accepted)
        return;
    std::list<CDeviceBean> list;
    form.AppendDevice(list);
    WallClient::ShowOutcome(WallClient::AddDeviceList(list));
}

void WallClientDevManageForm::on_oModifyEncDevBtn_clicked()
{
    const int row = FirstCheckedRow();
    if (row < 0) {
        manageWarn(tr("Please select one devices."));
        return;
    }
    CDeviceBean record;
    const int read = svc()->DevGetElement(m_devices.at(row).id, record);
    if (read != 0) {
        manageWarn(TxtErrCode::GetInstance()->GetErrText(read));
        return;
    }
    DevAddInFo form(true, false, record, this);
    if (form.exec() != QDialog::Accepted)
        return;
    form.ApplyToDevice(record);
    const int rc = svc()->DevModifyElement(record);
    if (rc != 0)
        manageWarn(TxtErrCode::GetInstance()->GetErrText(rc));
}

void WallClientDevManageForm::on_oEncTableView_doubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index);
    on_oModifyEncDevBtn_clicked();
}

void WallClientDevManageForm::on_btnDel_clicked()
{
    const QList<qint64> checked = m_pModel->GetCheckedIds();
    if (checked.isEmpty()) {
        manageWarn(tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMessage(1,
                                 tr("Deleting the device may affect existing services. "
                                    "Continue?"),
                                 QString(), QString())
        != 1)
        return;
    // The list is reloaded by the library's event; the outcome is told when
    // the task ends.
    auto* task = new WallClientDevDeleteThread(checked);
    StartTask(task);
    m_pModel->ClearChecked();
}

void WallClientDevManageForm::OnTaskFinished(int result, TaskThread* pThread)
{
    Q_UNUSED(result);
    if (auto* del = dynamic_cast<WallClientDevDeleteThread*>(pThread))
        WallClient::ShowOutcome(del->Outcome());
}

void WallClientDevManageForm::doRemoteConfig()
{
    const QList<qint64> checked = m_pModel->GetCheckedIds();
    if (checked.size() != 1) {
        manageWarn(tr("Please select a device."));
        return;
    }
    const int row = FirstCheckedRow();
    if (row >= 0)
        svc()->DevGotoRemoteConfig(m_devices.at(row).id, 0);
}

void WallClientDevManageForm::on_btnAutoSearch_clicked()
{
    auto* search = new WallClientDevSearchForm(this);
    search->setModal(true);
    search->show();
    search->StartSearch();
}

void WallClientDevManageForm::on_btnStaust_clicked()
{
    WallClientStatusWindow status(this);
    status.exec();
}

void WallClientDevManageForm::OnDevStatusChanged(DEV_ID id, long status)
{
    Q_UNUSED(status);
    for (CDeviceBean& d : m_devices) {
        if (d.id != id)
            continue;
        CDeviceBean record;
        if (svc()->DevGetElement(id, record) == 0)
            d = record;
        if (!m_bRefreshPending) {
            m_bRefreshPending = true;
            m_pRefreshTimer->start(500);
        }
        return;
    }
}

void WallClientDevManageForm::OnRefreshDevStatus()
{
    m_bRefreshPending = false;
    ++m_nStatusRepaints;
    m_pView->viewport()->update();
}

void WallClientDevManageForm::OnNotifyBindedFullChn()
{
    manageInform(tr("No more channels are allowed."));
}

void WallClientDevManageForm::mouseEnterRecView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

#include "moc_wall_client_dev_manage_form.cpp"
