#include "wall_client/wall_client_status_window.h"

#include "common/service.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "wall_client/wall_client_common.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

WallClientStatusView::WallClientStatusView(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
}

void WallClientStatusView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->pos());
        if (!index.isValid()) {
            if (selectionModel())
                selectionModel()->clearCurrentIndex();
            return;
        }
        viewport()->update();
        if (event->pos().x() <= 19 && index.column() == 0)
            emit expand_row(index.row());
    }
    TableViewEx::mousePressEvent(event);
}

// ---------------------------------------------------------------------------

WallClientDevStatusModel::WallClientDevStatusModel(WallClientStatusView* view,
                                                   QList<WallClientStatusRow>* rows,
                                                   QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
    , m_view(view)
{
    m_headerLabels << tr("Device Name") << tr("Device Type") << tr("IP Address") << tr("Status");
    SetCheckable(false);
}

int WallClientDevStatusModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int WallClientDevStatusModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

bool WallClientDevStatusModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

QVariant WallClientDevStatusModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    const WallClientStatusRow& r = m_rows->at(index.row());
    const bool device = r.kind == 1;
    const bool online = device ? WallClient::IsConnected(r.device.status) : r.camera.status == 1;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return device ? QString::fromStdString(r.device.name)
                          : QString::fromStdString(r.camera.name);
        case 1:
            if (!device)
                return tr("Camera");
            return r.device.kind == DEV_SUB_IPC   ? tr("IPC")
                   : r.device.kind == DEV_SUB_NVR ? tr("NVR")
                                                  : tr("Unknown");
        case 2:
            if (!device)
                return QString();
            return QString::fromStdString(r.device.address2.empty() ? r.device.address
                                                                    : r.device.address2);
        case 3: return online;
        default: return QVariant();
        }
    case Qt::FontRole: {
        QFont font;
        font.setPointSize(9);
        return font;
    }
    case Qt::BackgroundRole:
        if (m_view->currentIndex().isValid() && m_view->currentIndex().row() == index.row())
            return WallClient::CurrentRowColor();
        return index.row() == GetHoverRow() ? WallClient::HoverRowColor()
                                            : WallClient::OtherRowColor();
    case Qt::ForegroundRole:
        if (device)
            return online ? WallClient::OnlineTextColor() : WallClient::OfflineTextColor();
        return r.camera.status != 0 ? WallClient::OnlineTextColor()
                                    : WallClient::OfflineTextColor();
    case ROW_IS_DEVICE: return device;
    case ARROW_ROLE:
        if (index.column() != 0)
            return ModelEx::data(index, role);
        if (!device || !r.hasCameras)
            return 0;
        return r.expanded ? 2 : 1;
    default: return ModelEx::data(index, role);
    }
}

// ---------------------------------------------------------------------------

WallClientStatusDelegate::WallClientStatusDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void WallClientStatusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool device = index.data(WallClientDevStatusModel::ROW_IS_DEVICE).toBool();
    painter->save();
    painter->setPen(WallClient::RowSeparatorColor());
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->restore();
    painter->save();
    painter->fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.bottom() - 1)),
                      index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->setFont(index.data(Qt::FontRole).value<QFont>());
    const int align = Qt::AlignLeft | Qt::AlignVCenter;
    switch (index.column()) {
    case 0: {
        const int arrow = index.data(WallClientDevStatusModel::ARROW_ROLE).toInt();
        if (arrow != 0) {
            const QPixmap pic(StyleSheet::GetInstance()->GetStyle(
                arrow == 2 ? StyleId::TREE_TREE_FOLD_NODE : StyleId::TREE_TREE_UNFOLD_NODE));
            painter->drawPixmap(r.left(), r.top() + (r.bottom() - r.top() - 19) / 2, pic);
        }
        const QRect text(QPoint(r.left() + TextIndent(device), r.top()), r.bottomRight());
        painter->drawText(text, align, index.data().toString());
        break;
    }
    case 1:
    case 2: painter->drawText(r, align, index.data().toString()); break;
    case 3: {
        const QString text = index.data().toBool() ? tr("Online") : tr("Offline");
        painter->drawText(QRect(r.left() + 20, r.top(), r.right() - r.left() - 19, r.height()),
                          align, text);
        break;
    }
    default:
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->restore();
}

QSize WallClientStatusDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    return QSize(option.rect.width(), index.row() == 0 ? 24 : option.rect.height());
}

// ---------------------------------------------------------------------------

WallClientStatusWindow::WallClientStatusWindow(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallClientStatusWindow"));
    resize(895, 562);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(11, 11, 11, 11);
    outer->addSpacing(35);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    m_pView = new WallClientStatusView(frame);
    m_pView->setObjectName(QStringLiteral("tableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    frameLayout->addWidget(m_pView);
    outer->addWidget(frame);
    outer->addSpacing(5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_pCancel);
    outer->addLayout(buttons);

    m_pDelegate = new WallClientStatusDelegate(this);
    m_pModel = new WallClientDevStatusModel(m_pView, &m_shown, this);
    m_pView->setModel(m_pModel);
    const int widths[] = {260, 150, 170, 150};
    for (int c = 0; c < 4; ++c)
        m_pView->setColumnWidth(c, widths[c]);
    m_pView->setItemDelegate(m_pDelegate);
    m_pView->setSortingEnabled(false);
    setWindowTitle(tr("Status"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    SetDefaultButton(m_pCancel);
    connect(m_pCancel, &QPushButton::clicked, this, &WallClientStatusWindow::OnClickBtnCancel);
    connect(m_pView, &WallClientStatusView::expand_row, this, &WallClientStatusWindow::OnExpandRow);
    connect(m_pView, &QAbstractItemView::entered, this, &WallClientStatusWindow::mouseEnterDevView);
    setWindowFlags(windowFlags() | Qt::Dialog);
    Refresh();
    m_events.Attach({EVENT_GROUP_DEVICE});
}

WallClientStatusWindow::~WallClientStatusWindow()
{
    m_events.Detach();
}

void WallClientStatusWindow::Refresh()
{
    m_cameras.clear();
    if (svc()->DevGetAllDevAndCameraMap(m_cameras, true) != 0)
        return;
    m_all.clear();
    for (const auto& entry : m_cameras) {
        WallClientStatusRow row;
        if (svc()->DevGetElement(entry.first, row.device) != 0)
            continue;
        row.hasCameras = !entry.second.empty();
        if (row.device.kind == DEV_SUB_NVR || row.device.kind == DEV_SUB_IPC)
            m_all.append(row);
        for (const CCameraInfo& camera : entry.second) {
            WallClientStatusRow cam;
            cam.kind = 0;
            cam.parentDevice = entry.first;
            cam.camera = camera;
            m_all.append(cam);
        }
    }
    m_shown.clear();
    for (const WallClientStatusRow& row : qAsConst(m_all))
        if (row.kind == 1)
            m_shown.append(row);
    m_pModel->RefreshModel();
}

void WallClientStatusWindow::OnExpandRow(int row)
{
    if (row < 0 || row >= m_shown.size())
        return;
    m_shown[row].expanded = !m_shown[row].expanded;
    const WallClientStatusRow clicked = m_shown.at(row);
    if (clicked.kind != 1)
        return;
    if (clicked.expanded) {
        int at = row + 1;
        for (const WallClientStatusRow& r : qAsConst(m_all))
            if (r.kind == 0 && r.parentDevice == clicked.device.id)
                m_shown.insert(at++, r);
    } else {
        for (int i = 0; i < m_shown.size();) {
            if (m_shown.at(i).kind == 0 && m_shown.at(i).parentDevice == clicked.device.id)
                m_shown.removeAt(i);
            else
                ++i;
        }
    }
    m_pModel->RefreshModel();
}

void WallClientStatusWindow::mouseEnterDevView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
    QToolTip::showText(QPoint(0, 0), QString());
}

void WallClientStatusWindow::OnClickBtnCancel()
{
    close();
}

#include "moc_wall_client_status_window.cpp"
