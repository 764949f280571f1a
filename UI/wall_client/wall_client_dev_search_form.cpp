#include "wall_client/wall_client_dev_search_form.h"

#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "wall_client/dev_add_info.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/ip_edit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void searchInform(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

} // namespace

WallClientDevSearchView::WallClientDevSearchView(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
}

void WallClientDevSearchView::FitRows()
{
    const int rows = model() ? model()->rowCount() : 0;
    if (m_iconLeft.size() != rows) {
        m_iconLeft.fill(-1, rows);
        m_iconState.fill(0, rows);
    }
}

void WallClientDevSearchView::SetIconLeft(int row, int left)
{
    FitRows();
    if (row >= 0 && row < m_iconLeft.size())
        m_iconLeft[row] = left;
}

void WallClientDevSearchView::mousePressEvent(QMouseEvent* event)
{
    // The base checks exactly the selected rows first, so the pressed row is
    // the one added.
    TableViewEx::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.column() != 8)
        return;
    bool added = true;
    emit sigIsAdded(index.row(), added);
    const int left = IconLeft(index.row());
    if (!added && left >= 0 && event->pos().x() > left && event->pos().x() < left + kIconSize)
        emit sigDevAdd();
}

void WallClientDevSearchView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    FitRows();
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (m_lastRow < m_iconState.size())
            m_iconState[m_lastRow] = 0;
        setCursor(Qt::ArrowCursor);
        emit mouse_over_reset();
        return;
    }
    const int row = index.row();
    if (row != m_lastRow) {
        if (m_lastRow < m_iconState.size())
            m_iconState[m_lastRow] = 0;
        m_lastRow = row;
    }
    if (row >= m_iconState.size())
        return;
    if (index.column() != 8) {
        m_iconState[row] = 0;
        setCursor(Qt::ArrowCursor);
        return;
    }
    const int left = m_iconLeft[row];
    if (left >= 0 && event->pos().x() > left && event->pos().x() < left + kIconSize) {
        m_iconState[row] = 4;
        setCursor(Qt::PointingHandCursor);
        update(index);
    }
}

void WallClientDevSearchView::leaveEvent(QEvent* event)
{
    TableViewEx::leaveEvent(event);
    emit mouse_over_reset();
    viewport()->update();
}

// ---------------------------------------------------------------------------

WallClientOnlineDevModel::WallClientOnlineDevModel(WallClientDevSearchView* view,
                                                   QList<OnLineDevItem>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    m_headerLabels << QString() << tr("Added") << tr("IP Address") << tr("Port")
                   << tr("Device Type") << tr("Device Model") << tr("Device ID") << tr("Serial No.")
                   << tr("Operation");
    connect(this, &ModelEx::changePos, this, &WallClientOnlineDevModel::OnChangePos);
}

int WallClientOnlineDevModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int WallClientOnlineDevModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 9;
}

QVariant WallClientOnlineDevModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_rows->size())
        return QVariant();
    const OnLineDevItem& r = m_rows->at(index.row());
    const CDiscoveryBean& b = r.bean;
    switch (role) {
    case TEXT_ROLE: return QVariant(); // the delegate draws the display text
    case Qt::DisplayRole:
        switch (index.column()) {
        case 1: return r.added ? tr("Yes") : tr("No");
        case 2: return QString::fromStdString(b.address);
        case 3: return QString::number(b.port);
        case 4:
            if (b.devClass != DEVICE_TYPE_ENCODER || b.protocol == 2)
                return QString();
            return b.kind == DEV_SUB_NVR   ? QStringLiteral("NVR")
                   : b.kind == DEV_SUB_IPC ? QStringLiteral("IPC")
                                           : QString();
        case 5: return QString::fromStdString(b.model);
        case 6: return QString::fromStdString(b.deviceId);
        case 7: return QString::fromStdString(b.serial);
        default: return QString();
        }
    case Qt::FontRole: {
        QFont font;
        font.setPointSize(9);
        return font;
    }
    case Qt::CheckStateRole:
        if (index.column() != 0 || r.added)
            return QVariant();
        return int(r.checked ? Qt::Checked : Qt::Unchecked);
    default: return ModelEx::data(index, role);
    }
}

bool WallClientOnlineDevModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return false;
    if (index.column() == 0 && role == Qt::CheckStateRole) {
        (*m_rows)[index.row()].checked = value.toInt() == Qt::Checked;
        emit dataChanged(index, index);
    }
    return true;
}

void WallClientOnlineDevModel::OnChangePos(int a, int b)
{
    if (a < m_rows->size() && b < m_rows->size())
        m_rows->swapItemsAt(a, b);
}

// ---------------------------------------------------------------------------

DevServerDelegate::DevServerDelegate(WallClientDevSearchView* view)
    : NoFocusDelegate(view)
    , m_searchView(view)
{}

void DevServerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != 8)
        return;
    bool added = true;
    emit m_searchView->sigIsAdded(index.row(), added);
    if (added) {
        m_searchView->SetIconLeft(index.row(), -1);
        return;
    }
    const int size = WallClientDevSearchView::kIconSize;
    const QRect r = option.rect;
    const int x = r.left() + (r.width() - size) / 2;
    const int y = r.top() + (r.height() - size) / 2;
    m_searchView->SetIconLeft(index.row(), x);
    const int picture = m_searchView->IconState(index.row()) == 4 ? 13 : 12;
    painter->drawPixmap(x, y, QPixmap(StyleSheet::GetInstance()->GetStyle(picture)));
}

// ---------------------------------------------------------------------------

SendProbeThread::SendProbeThread(const DevSearchCond& cond,
                                 const std::list<CDiscoveryBean>& initial)
{
    QMutexLocker lock(&m_mutex);
    m_cond = cond;
    m_results = initial;
}

int SendProbeThread::RunTask()
{
    QMutexLocker lock(&m_mutex);
    const DevSearchCond cond = m_cond;
    return CServiceManager::GetInstance()->DevDiscovery(cond, m_results);
}

std::list<CDiscoveryBean> SendProbeThread::Results() const
{
    QMutexLocker lock(&m_mutex);
    return m_results;
}

DevBatchAddThread::DevBatchAddThread(const std::list<CDeviceBean>& devices)
    : m_devices(devices)
{}

int DevBatchAddThread::RunTask()
{
    m_outcome = WallClient::AddDeviceList(m_devices);
    return m_outcome.failed == 0 ? 0 : m_outcome.firstError;
}

// ---------------------------------------------------------------------------

WallClientDevSearchForm::WallClientDevSearchForm(QWidget* parent)
    : WaitTaskDialog(parent)
{
    setFixedSize(1178, 721);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("FrameBorder"));
    outer->addWidget(border);
    auto* borderLayout = new QVBoxLayout(border);
    borderLayout->setContentsMargins(0, 0, 0, 0);
    auto* background = new QFrame(border);
    background->setObjectName(QStringLiteral("FrameBackGound"));
    background->setMinimumHeight(100);
    borderLayout->addWidget(background);
    auto* body = new QVBoxLayout(background);
    body->setContentsMargins(0, 0, 0, 15);

    m_pTitle = new QFrame(background);
    m_pTitle->setObjectName(QStringLiteral("FrameTitle2"));
    m_pTitle->setFixedHeight(32);
    auto* title = new QHBoxLayout(m_pTitle);
    title->setContentsMargins(2, 0, 0, 0);
    title->addWidget(new QLabel(tr("Auto Search"), m_pTitle));
    title->addStretch();
    btn_Close = new QPushButton(m_pTitle);
    btn_Close->setObjectName(QStringLiteral("TitleClose"));
    btn_Close->setFixedSize(20, 22);
    title->addWidget(btn_Close);
    body->addWidget(m_pTitle);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(15, 3, 15, 3);
    tools->setSpacing(6);
    btnBatchAdd = new CustomIconBtn(background);
    btnBatchAdd->setObjectName(QStringLiteral("btnBatchAdd"));
    btnBatchAdd->setText(tr("Batch Add"));
    btnBatchAdd->setMinimumSize(100, 30);
    tools->addWidget(btnBatchAdd);
    tools->addStretch();
    auto* ipLabel = new QLabel(tr("IP Address"), background);
    ipLabel->setObjectName(QStringLiteral("IPlabel"));
    tools->addWidget(ipLabel);
    oStartAddress = new IpAddress(background);
    oStartAddress->setObjectName(QStringLiteral("StartAddress"));
    oStartAddress->setFixedSize(160, 30);
    tools->addWidget(oStartAddress);
    auto* dash = new QLabel(QStringLiteral("-"), background);
    dash->setObjectName(QStringLiteral("IPlabels"));
    tools->addWidget(dash);
    oEndAddress = new IpAddress(background);
    oEndAddress->setObjectName(QStringLiteral("EndAddress"));
    oEndAddress->setFixedSize(160, 30);
    tools->addWidget(oEndAddress);
    auto* statusLabel = new QLabel(tr("Status"), background);
    statusLabel->setObjectName(QStringLiteral("labels"));
    tools->addWidget(statusLabel);
    comStatus = new CustomBaseComboBox(background);
    comStatus->setObjectName(QStringLiteral("Combox"));
    tools->addWidget(comStatus);
    auto* typeLabel = new QLabel(tr("Device Type"), background);
    typeLabel->setObjectName(QStringLiteral("labels"));
    tools->addWidget(typeLabel);
    comType = new CustomBaseComboBox(background);
    comType->setObjectName(QStringLiteral("Combox"));
    tools->addWidget(comType);
    btnSearch = new CustomIconBtn(background);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(tr("Search"));
    btnSearch->setMinimumHeight(30);
    tools->addWidget(btnSearch);
    body->addLayout(tools);

    auto* tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(15, 0, 15, 0);
    m_pView = new WallClientDevSearchView(background);
    m_pView->setObjectName(QStringLiteral("tableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    tableRow->addWidget(m_pView);
    body->addLayout(tableRow, 1);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    m_pModel = new WallClientOnlineDevModel(m_pView, &m_rows, this);
    m_pView->setModel(m_pModel);
    m_pView->setItemDelegate(new DevServerDelegate(m_pView));
    const int widths[] = {25, 120, 150, 100, 100, 170, 170, 170, 50};
    for (int c = 0; c < 9; ++c)
        m_pView->setColumnWidth(c, widths[c]);
    comType->addItem(tr("All"), 0);
    comType->addItem(QStringLiteral("NVR"), 1);
    comType->addItem(QStringLiteral("IPC"), 2);
    comStatus->addItem(tr("All"), 2);
    comStatus->addItem(tr("Not Added"), 0);
    comStatus->addItem(tr("Added"), 1);
    comType->setView(new QListView(comType));
    comStatus->setView(new QListView(comStatus));

    connect(btn_Close, &QPushButton::clicked, this, &WallClientDevSearchForm::on_btn_Close_clicked);
    connect(btnBatchAdd, &QPushButton::clicked, this,
            &WallClientDevSearchForm::on_btnBatchAdd_clicked);
    connect(btnSearch, &QPushButton::clicked, this, &WallClientDevSearchForm::on_btnSearch_clicked);
    connect(m_pView, &WallClientDevSearchView::sigDevAdd, this, &WallClientDevSearchForm::doDevAdd);
    connect(m_pView, &WallClientDevSearchView::sigIsAdded, this, &WallClientDevSearchForm::IsAdded,
            Qt::DirectConnection);
    connect(comStatus, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WallClientDevSearchForm::StatusChanged);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &WallClientDevSearchForm::onOnlineTableViewHeaderClicked);
    connect(comType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WallClientDevSearchForm::TypeChanged);
    connect(oStartAddress, &IpAddress::text_changed, this,
            &WallClientDevSearchForm::OnStartChanged);
    connect(oEndAddress, &IpAddress::text_changed, this, &WallClientDevSearchForm::OnEndChanged);
    m_events.Attach({EVENT_GROUP_DEVICE});
}

WallClientDevSearchForm::~WallClientDevSearchForm()
{
    m_events.Detach();
}

void WallClientDevSearchForm::OnStartChanged(const QString& a, const QString& b, const QString& c,
                                             const QString&)
{
    const QSignalBlocker block(oEndAddress);
    oEndAddress->SetPartText(a, 0);
    oEndAddress->SetPartText(b, 1);
    oEndAddress->SetPartText(c, 2);
}

void WallClientDevSearchForm::OnEndChanged(const QString& a, const QString& b, const QString& c,
                                           const QString&)
{
    const QSignalBlocker block(oStartAddress);
    oStartAddress->SetPartText(a, 0);
    oStartAddress->SetPartText(b, 1);
    oStartAddress->SetPartText(c, 2);
}

void WallClientDevSearchForm::on_btnSearch_clicked()
{
    m_bUserDriven = true;
    if (oEndAddress->ToULongIp() < oStartAddress->ToULongIp()) {
        searchInform(tr("Start IP should be less than end IP."));
        return;
    }
    StartSearch();
}

void WallClientDevSearchForm::StartSearch()
{
    DevSearchCond cond;
    if (m_bUserDriven) {
        const QString start = oStartAddress->GetText();
        const QString end = oEndAddress->GetText();
        if (start != QLatin1String("0.0.0.0") || end != QLatin1String("0.0.0.0")) {
            cond.startIp = start.toStdString();
            cond.endIp = end.toStdString();
        }
    }
    m_lastCond = cond;
    StartTask(new SendProbeThread(cond, std::list<CDiscoveryBean>()));
}

void WallClientDevSearchForm::OnTaskFinished(int result, TaskThread* pThread)
{
    if (auto* probe = dynamic_cast<SendProbeThread*>(pThread)) {
        if (result == 0) {
            std::list<CDiscoveryBean> found = probe->Results();
            SetSearchResult(found);
        }
        m_pModel->RefreshModel();
    } else if (auto* batch = dynamic_cast<DevBatchAddThread*>(pThread)) {
        WallClient::ShowOutcome(batch->Outcome());
    }
}

void WallClientDevSearchForm::SetSearchResult(std::list<CDiscoveryBean>& found)
{
    m_found = found;
    if (m_bUserDriven) {
        m_nStatus = comStatus->currentData().toInt();
        m_nType = comType->currentData().toInt();
        std::list<CDiscoveryBean> shown;
        FilterFound(m_nStatus, m_nType, shown);
        FillRows(shown);
    } else {
        FillRows(m_found);
    }
}

void WallClientDevSearchForm::FilterFound(int status, int type,
                                          std::list<CDiscoveryBean>& out) const
{
    out.clear();
    for (const CDiscoveryBean& b : m_found)
        if ((status == 2 || int(b.added) == status) && (type == 0 || b.kind == type))
            out.push_back(b);
}

void WallClientDevSearchForm::FillRows(const std::list<CDiscoveryBean>& list)
{
    m_rows.clear();
    m_rows.reserve(static_cast<int>(list.size()));
    for (const CDiscoveryBean& b : list) {
        OnLineDevItem item;
        item.bean = b;
        item.added = b.added;
        m_rows.append(item);
    }
}

void WallClientDevSearchForm::ApplyFilters()
{
    m_bUserDriven = true;
    m_nStatus = comStatus->currentData().toInt();
    m_nType = comType->currentData().toInt();
    std::list<CDiscoveryBean> shown;
    FilterFound(m_nStatus, m_nType, shown);
    FillRows(shown);
    m_pModel->RefreshModel();
}

void WallClientDevSearchForm::StatusChanged()
{
    ApplyFilters();
}

void WallClientDevSearchForm::TypeChanged()
{
    ApplyFilters();
}

void WallClientDevSearchForm::IsAdded(int row, bool& added)
{
    added = row >= 0 && row < m_rows.size() && m_rows.at(row).added;
}

void WallClientDevSearchForm::OnRefresh()
{
    for (OnLineDevItem& row : m_rows) {
        CDeviceBean probe;
        probe.address = row.bean.address;
        probe.deviceId = row.bean.deviceId;
        probe.port = row.bean.port;
        probe.kind = -1;
        row.added = svc()->DevCheckExist(probe) == 7;
        for (CDiscoveryBean& b : m_found) {
            const bool same = row.bean.protocol == 2
                                  ? b.deviceId == row.bean.deviceId
                                  : b.port == row.bean.port && b.address == row.bean.address;
            if (same)
                b.added = row.added;
        }
    }
    m_pModel->RefreshModel();
}

void WallClientDevSearchForm::GetCheckedDevices(std::list<CDeviceBean>& out)
{
    out.clear();
    for (const OnLineDevItem& row : qAsConst(m_rows)) {
        if (!row.checked || row.added)
            continue;
        const CDiscoveryBean& b = row.bean;
        CDeviceBean d;
        d.name = svc()->MakeupDevCamName(1, b.model, b.address.empty() ? b.deviceId : b.address);
        d.address = b.address;
        d.port = b.port;
        d.devClass = b.devClass;
        d.kind = b.kind;
        d.deviceId = b.deviceId;
        d.model = b.model;
        d.config = b.config;
        d.version = b.version;
        d.protocol = b.protocol;
        out.push_back(d);
    }
    if (out.empty())
        searchInform(tr("Please select one or more devices."));
}

void WallClientDevSearchForm::doDevAdd()
{
    if (WallClient::EncodingDeviceCount() >= WallClient::kMaxDevices) {
        searchInform(tr("The number of devices reached the upper limit."));
        return;
    }
    std::list<CDeviceBean> list;
    GetCheckedDevices(list);
    if (list.empty())
        return;
    CDeviceBean shown;
    for (const CDeviceBean& d : list) {
        shown.address = d.address;
        shown.name = d.name;
        shown.deviceId = d.deviceId;
        shown.kind = d.kind;
        shown.protocol = d.protocol;
        shown.port = d.port;
    }
    DevAddInFo form(false, true, shown, this);
    if (form.exec() != QDialog::Accepted)
        return;
    form.ApplyToDevices(list);
    WallClient::ShowOutcome(WallClient::AddDeviceList(list));
}

void WallClientDevSearchForm::on_btnBatchAdd_clicked()
{
    const int held = WallClient::EncodingDeviceCount();
    std::list<CDeviceBean> list;
    GetCheckedDevices(list);
    if (list.empty())
        return;
    if (held + static_cast<int>(list.size()) > WallClient::kMaxDevices) {
        searchInform(tr("The number of devices reached the upper limit."));
        return;
    }
    CDeviceBean record;
    BatchAddInFo form(record, this);
    if (form.exec() != QDialog::Accepted)
        return;
    form.ApplyToDevices(list);
    StartTask(new DevBatchAddThread(list));
}

void WallClientDevSearchForm::onOnlineTableViewHeaderClicked(int section)
{
    if (section != 0)
        return;
    for (OnLineDevItem& row : m_rows)
        row.checked = m_bNextCheckAll;
    m_pModel->RefreshModel();
    m_bNextCheckAll = !m_bNextCheckAll;
}

void WallClientDevSearchForm::mouseEnterOnlineView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void WallClientDevSearchForm::on_btn_Close_clicked()
{
    accept();
}

void WallClientDevSearchForm::mousePressEvent(QMouseEvent* event)
{
    if (event->pos().y() <= m_pTitle->height()) {
        m_dragOrigin = event->globalPos();
        m_bDragging = true;
    }
    WaitTaskDialog::mousePressEvent(event);
}

void WallClientDevSearchForm::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        move(pos() + event->globalPos() - m_dragOrigin);
        m_dragOrigin = event->globalPos();
    }
    WaitTaskDialog::mouseMoveEvent(event);
}

void WallClientDevSearchForm::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    WaitTaskDialog::mouseReleaseEvent(event);
}

#include "moc_wall_client_dev_search_form.cpp"
