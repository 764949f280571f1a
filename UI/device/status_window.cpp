#include "device/status_window.h"

#include "device/dev_list_common.h"
#include "ui_status_window.h"

#include "common/std_string_conv.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "svc_group_cameras.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"

#include "service_manager.h"

#include "common/clock_timer.h"
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

bool listedKind(int kind)
{
    return kind == DEV_SUB_UNKNOWN || kind == DEV_SUB_NVR || kind == DEV_SUB_IPC
           || kind == DEV_SUB_CLOUD_DEVICE || kind == DEV_SUB_CLOUD_IPC || kind == DEV_SUB_CLOUD_NVR
           || kind == DEV_SUB_ACCESS_TERMINAL;
}

QColor colour(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

} // namespace

// ---------------------------------------------------------------------------

DevStatusTableView::DevStatusTableView(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
}

QString DevStatusTableView::GetIconPicture(int row) const
{
    return StyleSheet::GetInstance()->GetStyle(IsIconHovered(row) ? 72 : 71);
}

void DevStatusTableView::SetIconRect(const QModelIndex& index, const QRect& rect)
{
    if (index.isValid())
        m_iconRects[index.row()] = rect;
}

void DevStatusTableView::ClearIconHover()
{
    m_iconHover[m_hoverRow] = false;
    setCursor(Qt::ArrowCursor);
}

void DevStatusTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->pos());
        if (!index.isValid()) {
            if (selectionModel())
                selectionModel()->clearCurrentIndex();
            return;
        }
        viewport()->update();
        if (event->pos().x() >= 21 && event->pos().x() <= 31 && index.column() == 0)
            emit expand_row(index.row());
    }
    TableViewEx::mousePressEvent(event);
}

void DevStatusTableView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    if (!currentIndex().isValid())
        ClearIconHover();
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        emit mouse_over_reset();
        return;
    }
    if (index.row() != m_hoverRow) {
        m_iconHover[m_hoverRow] = false;
        m_hoverRow = index.row();
    }
    const QRect r = m_iconRects.value(index.row());
    const QPoint p = event->pos();
    if (index.column() == EncodeDevStatusModelEx::COL_STORAGE
        && index.data().toString().contains(QLatin1String("GB")) && p.x() > r.left() + 20
        && p.x() < r.left() + 36 && p.y() > r.top() && p.y() < r.bottom()) {
        m_iconHover[index.row()] = true;
        setCursor(Qt::PointingHandCursor);
        emit sigShowToolTip(index);
        update(index);
        return;
    }
    QToolTip::showText(QPoint(0, 0), QString());
    ClearIconHover();
}

// ---------------------------------------------------------------------------

// Owned by the view it paints: the view does not take its delegates.
DevStatusViewDelegate::DevStatusViewDelegate(DevStatusTableView* view)
    : QStyledItemDelegate(view)
    , m_pView(view)
{}

void DevStatusViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const QRect c = option.rect;
    const bool device = index.data(EncodeDevStatusModelEx::ROLE_DEVICE_ROW).toBool();
    painter->save();
    painter->setPen(colour(558));
    painter->drawLine(c.bottomLeft(), c.bottomRight());
    painter->fillRect(QRect(c.topLeft(), QPoint(c.right(), c.bottom() - 1)),
                      index.data(Qt::BackgroundRole).value<QColor>());
    const QColor fore = index.data(Qt::ForegroundRole).value<QColor>();
    painter->setPen(fore);
    const QString text = index.data().toString();
    const int dotTop = c.top() + (c.bottom() - c.top() - 7) / 2;
    const QRect dot(QPoint(c.left() + 20, dotTop), QPoint(c.left() + 27, dotTop + 7));
    const QRect textFrom33(QPoint(c.left() + 33, c.top()), c.bottomRight());
    switch (index.column()) {
    case EncodeDevStatusModelEx::COL_NAME: {
        const int state = index.data(EncodeDevStatusModelEx::ROLE_EXPAND).toInt();
        if (state != 0) {
            const int t = c.top() + (c.bottom() - c.top() - 9) / 2;
            const QRect b(QPoint(c.left() + 20, t), QPoint(c.left() + 29, t + 9));
            painter->save();
            painter->setPen(QPen(colour(560), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(b);
            const int m = b.top() + (b.bottom() - b.top() + 1) / 2;
            painter->drawLine(b.left() + 2, m, b.right() - 1, m);
            if (state == 1) {
                const int n = b.left() + (b.right() - b.left() + 1) / 2;
                painter->drawLine(n, b.top() + 2, n, b.bottom() - 1);
            }
            painter->restore();
        }
        painter->drawText(QRect(QPoint(c.left() + (device ? 35 : 55), c.top()), c.bottomRight()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        break;
    }
    case EncodeDevStatusModelEx::COL_STATUS: {
        const bool online = index.data().toBool();
        const QColor mark = colour(online ? 656 : 657);
        painter->fillRect(dot, mark);
        painter->setPen(colour(online ? 556 : 557));
        painter->drawText(textFrom33, Qt::AlignLeft | Qt::AlignVCenter,
                          online ? CStatusWindow::tr("Online") : CStatusWindow::tr("Offline"));
        break;
    }
    case EncodeDevStatusModelEx::COL_RECORDING: {
        QString shown;
        int mark = 0;
        if (text == QLatin1String("true")) {
            shown = CStatusWindow::tr("Yes");
            mark = 656;
        } else if (text == QLatin1String("false")) {
            shown = CStatusWindow::tr("No");
            mark = 657;
        } else if (text == QLatin1String("NA")) {
            shown = QStringLiteral("--");
            mark = 657;
        }
        if (mark) {
            painter->setPen(colour(mark));
            painter->setBrush(colour(mark));
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->drawEllipse(dot);
        }
        painter->drawText(textFrom33, Qt::AlignLeft | Qt::AlignVCenter, shown);
        break;
    }
    case EncodeDevStatusModelEx::COL_STORAGE: {
        if (m_pView)
            m_pView->SetIconRect(index, c);
        if (text.isEmpty())
            break;
        if (text.contains(QLatin1String("GB"))) {
            const int t = c.top() + (c.bottom() - c.top() - 15) / 2;
            if (m_pView && m_pView->IsIconHovered(index.row())) {
                painter->save();
                painter->setPen(QPen(colour(660), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
                painter->setBrush(colour(658));
                painter->drawRect(
                    QRect(QPoint(c.left() + 20, t - 1), QPoint(c.left() + 35, t + 14)));
                painter->restore();
            }
            if (m_pView)
                painter->drawPixmap(QPoint(c.left() + 20, t),
                                    QPixmap(m_pView->GetIconPicture(index.row())));
        }
        painter->drawText(QRect(QPoint(c.left() + 41, c.top()), c.bottomRight()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        break;
    }
    default:
        painter->drawText(QRect(QPoint(c.left() + 20, c.top()), c.bottomRight()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        break;
    }
    painter->restore();
}

QSize DevStatusViewDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (index.row() == 0)
        return QSize(option.rect.width(), 24);
    return option.rect.size();
}

// ---------------------------------------------------------------------------

CStatusWindow::CStatusWindow(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CStatusWindow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Dialog);
    ui->checkBox->SetText(tr("Refresh every"));
    SetDefaultButton(ui->btnRefresh);

    m_pRefreshTimer = new ClockTimer(this);
    m_pModel = new EncodeDevStatusModelEx(ui->tableView, &m_visibleRows, nullptr);
    ui->tableView->setModel(m_pModel);
    ui->tableView->setItemDelegate(new DevStatusViewDelegate(ui->tableView));
    ui->tableView->setSortingEnabled(false);
    const int widths[] = {230, 90, 100, 80, 80, 75, 200};
    for (int c = 0; c < 7; ++c)
        ui->tableView->setColumnWidth(c, widths[c]);

    connect(ui->btnRefresh, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnRefresh);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CStatusWindow::OnClickBtnCancel);
    connect(&m_refreshThread, &RefreshStatusThread::rec_status_changed, this,
            &CStatusWindow::OnRecStatusChanged, Qt::QueuedConnection);
    connect(&m_refreshThread, &RefreshStatusThread::disk_status_changed, this,
            &CStatusWindow::OnDiskChanged, Qt::QueuedConnection);
    connect(&m_refreshThread, &RefreshStatusThread::sigSDCardStatusChanged, this,
            &CStatusWindow::slotSDCardChanged, Qt::QueuedConnection);
    connect(ui->tableView, &DevStatusTableView::expand_row, this, &CStatusWindow::OnExpandRow);
    connect(ui->tableView, &QAbstractItemView::entered, this, &CStatusWindow::mouseEnterDevView);
    connect(ui->tableView, &DevStatusTableView::sigShowToolTip, this,
            &CStatusWindow::slotShowToolTip);
    connect(m_pRefreshTimer, &ClockTimer::timeout, this, &CStatusWindow::OnAutoRefresh);
}

CStatusWindow::~CStatusWindow()
{
    // Batches still running must not report to a window being destroyed.
    m_refreshThread.StopAndWait();
    delete m_pModel;
    delete ui;
}

void CStatusWindow::LoadDevices()
{
    std::map<long long, std::list<CCameraInfo>> map;
    if (CServiceManager::GetInstance()->DevGetAllDevAndCameraMap(map, true) != 0)
        return;
    m_devCameraMap.swap(map);
    const QList<CDevStatusBean> old = m_allRows;
    m_allRows.clear();
    for (const auto& dc : m_devCameraMap) {
        CDeviceBean device;
        if (CServiceManager::GetInstance()->DevGetElement(dc.first, device) != 0)
            continue;
        if (!listedKind(device.kind))
            continue;
        CDevStatusBean row;
        row.devInfo = device;
        row.bHasChild = !dc.second.empty();
        m_allRows.append(row);
        for (const CCameraInfo& cam : dc.second) {
            CDevStatusBean camera;
            camera.nRowType = 0;
            camera.cameraInfo = cam;
            camera.nParentDevId = static_cast<int>(device.id);
            m_allRows.append(camera);
        }
    }
    for (CDevStatusBean& row : m_allRows)
        for (const CDevStatusBean& before : old)
            if (row == before)
                row.nRecording = before.nRecording;
    m_refreshThread.SetDevices(m_allRows);
    m_refreshThread.start();
    ResetVisibleRows();
}

void CStatusWindow::ResetVisibleRows()
{
    m_visibleRows.clear();
    for (const CDevStatusBean& row : m_allRows)
        if (row.nRowType != 0)
            m_visibleRows.append(row);
    m_pModel->RefreshModel();
}

void CStatusWindow::OnExpandRow(int row)
{
    if (row < 0 || row >= m_visibleRows.size())
        return;
    CDevStatusBean& r = m_visibleRows[row];
    r.bExpanded = !r.bExpanded;
    if (r.nRowType == 0)
        return;
    const int devId = static_cast<int>(r.devInfo.id);
    if (r.bExpanded) {
        int at = row + 1;
        for (const CDevStatusBean& cam : m_allRows)
            if (cam.nRowType == 0 && cam.nParentDevId == devId)
                m_visibleRows.insert(at++, cam);
    } else {
        for (int i = m_visibleRows.size() - 1; i > row; --i)
            if (m_visibleRows.at(i).nRowType == 0 && m_visibleRows.at(i).nParentDevId == devId)
                m_visibleRows.removeAt(i);
    }
    m_pModel->RefreshModel();
}

void CStatusWindow::OnRecStatusChanged(const QString& code, bool recording)
{
    const std::string c = ToStdString(code);
    for (QList<CDevStatusBean>* rows : {&m_allRows, &m_visibleRows})
        for (CDevStatusBean& r : *rows)
            if (r.cameraInfo.key == c || r.devInfo.code == c)
                r.nRecording = recording ? 1 : 0;
    ui->tableView->viewport()->update();
}

void CStatusWindow::OnDiskChanged(qint64 devId, const CDiskListInfo& info)
{
    for (QList<CDevStatusBean>* rows : {&m_allRows, &m_visibleRows})
        for (CDevStatusBean& r : *rows)
            if (r.nRowType != 0 && r.devInfo.id == devId) {
                r.diskInfo = info;
                break;
            }
    ui->tableView->viewport()->update();
}

void CStatusWindow::slotSDCardChanged(qint64 devId, const CSDCardListInfo& info)
{
    for (QList<CDevStatusBean>* rows : {&m_allRows, &m_visibleRows})
        for (CDevStatusBean& r : *rows)
            if (r.nRowType != 0 && r.devInfo.id == devId) {
                r.sdCardInfo = info;
                break;
            }
    ui->tableView->viewport()->update();
}

void CStatusWindow::mouseEnterDevView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

QString CStatusWindow::StorageToolTip(int row) const
{
    if (row < 0 || row >= m_visibleRows.size())
        return QString();
    const CDevStatusBean& r = m_visibleRows.at(row);
    if (DevList::IsRecorderKind(r.devInfo.kind)) {
        if (r.diskInfo.status == -1 || r.diskInfo.status == 0 || r.diskInfo.disks.empty())
            return QString();
        QStringList lines;
        for (const CDiskEntry& d : r.diskInfo.disks) {
            const QString state = d.state == 0   ? tr("No Disk")
                                  : d.state == 3 ? tr("Running")
                                  : d.state == 5 ? tr("Abnormal")
                                                 : QStringLiteral("--");
            lines << tr("Disk") + QString::number(d.number) + QStringLiteral(" : ") + state;
        }
        return lines.join(QLatin1Char('\n'));
    }
    if (DevList::IsCameraKind(r.devInfo.kind)) {
        CSDCardListInfo info;
        CServiceManager::GetInstance()->DevGetSDCardInfo(r.devInfo.id, info);
        if (info.unit != 0 && info.unit != 1)
            return QString();
        const QString u = info.unit == 0 ? QStringLiteral("GB") : QStringLiteral("MB");
        auto line = [&u](const QString& label, int used, int total, const char* end) {
            return label + QString::number(double(total - used), 'f', 0) + u + QStringLiteral("/")
                   + QString::number(double(total), 'f', 0) + u + QLatin1String(end);
        };
        return line(tr("Video : "), info.videoUsed, info.videoTotal, "\r\n")
               + line(tr("Common SnapShot : "), info.snapshotUsed, info.snapshotTotal, "\r\n")
               + line(tr("Smart SnapShot : "), info.smartUsed, info.smartTotal, "\r");
    }
    return QString();
}

void CStatusWindow::slotShowToolTip(const QModelIndex& index)
{
    QToolTip::showText(QCursor::pos(), StorageToolTip(index.row()));
}

void CStatusWindow::OnAutoRefresh()
{
    LoadDevices();
}

void CStatusWindow::OnClickBtnRefresh()
{
    LoadDevices();
}

void CStatusWindow::on_checkBox_clicked()
{
    if (ui->checkBox->IsChecked()) {
        m_pRefreshTimer->setInterval(ui->spinBox->value() * 1000);
        m_pRefreshTimer->start();
    } else {
        m_pRefreshTimer->stop();
    }
}

void CStatusWindow::on_spinBox_valueChanged(int value)
{
    m_pRefreshTimer->setInterval(value * 1000);
}

void CStatusWindow::OnClickBtnCancel()
{
    close();
}

#include "moc_status_window.cpp"
