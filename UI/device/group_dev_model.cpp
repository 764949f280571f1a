#include "device/group_dev_model.h"

#include "skin/style_sheet.h"

#include <QPainter>

GroupDevModelEx::GroupDevModelEx(TableViewEx* view, QList<GroupCameraInfo>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_pRows(rows)
{
    m_headerLabels = QStringList{QStringLiteral("\u221A"), tr("Name"), tr("IP Address"),
                                 tr("Status")};
    SetColumnSortType(COL_IP, SORT_IPV4);
    connect(this, &ModelEx::changePos, this, &GroupDevModelEx::OnChangePos);
}

int GroupDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int GroupDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

const GroupCameraInfo* GroupDevModelEx::RowAt(int row) const
{
    if (!m_pRows || row < 0 || row >= m_pRows->size())
        return nullptr;
    return &m_pRows->at(row);
}

qint64 GroupDevModelEx::RowId(int row) const
{
    const GroupCameraInfo* r = RowAt(row);
    return r ? static_cast<qint64>(r->devId) : -1;
}

QString GroupDevModelEx::StatusTextOf(int row) const
{
    const GroupCameraInfo* r = RowAt(row);
    return r ? ModelEx::StatusText(r->status, 0) : QString();
}

QString GroupDevModelEx::CellText(int row, int column) const
{
    const GroupCameraInfo* r = RowAt(row);
    if (!r)
        return QString();
    switch (column) {
    case COL_NAME: return r->name;
    case COL_IP: return r->ip;
    case COL_STATUS: return StatusTextOf(row);
    default: return QString();
    }
}

QVariant GroupDevModelEx::data(const QModelIndex& index, int role) const
{
    const GroupCameraInfo* r = index.isValid() ? RowAt(index.row()) : nullptr;
    if (!r)
        return QVariant();
    switch (role) {
    case TEXT_ROLE:
        // The status cell is painted by the delegate, with its mark.
        if (index.column() == COL_STATUS)
            return QString();
        return CellText(index.row(), index.column());
    case Qt::ForegroundRole:
        return StyleSheet::GetInstance()->GetColor(DevTableModel::IsOnline(r->status) ? 556 : 557);
    default: return ModelEx::data(index, role);
    }
}

QString GroupDevModelEx::SortText(int row, int column) const
{
    return CellText(row, column);
}

void GroupDevModelEx::SetFilter(const QString& keyword)
{
    ModelEx::SetFilter(keyword);
    TableViewEx* view = GetView();
    if (!view)
        return;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        bool show = false;
        for (int column = COL_NAME; column < COL_COUNT && !show; ++column)
            show = CellText(row, column).contains(keyword, Qt::CaseInsensitive);
        if (view->isRowHidden(row) == show)
            view->setRowHidden(row, !show);
    }
    UpdateAllChecked();
}

void GroupDevModelEx::ToggleAllChecked()
{
    const bool all = IsAllChecked();
    ClearChecked();
    if (!all)
        slotSetAllChecked(true);
    RefreshModel();
}

void GroupDevModelEx::OnChangePos(int a, int b)
{
    if (!m_pRows || a < 0 || b < 0 || a >= m_pRows->size() || b >= m_pRows->size())
        return;
    m_pRows->swapItemsAt(a, b);
}

GroupDelegate::GroupDelegate(TableViewEx* view, GroupDevModelEx* model, QObject* parent)
    : NoFocusDelegate(parent)
    , m_pModel(model)
{
    SetView(view);
}

void GroupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (!m_pModel || index.column() != GroupDevModelEx::COL_STATUS)
        return;
    const GroupCameraInfo* r = m_pModel->RowAt(index.row());
    if (!r)
        return;
    const QColor colour = ModelEx::StatusColor(r->status);
    const QRect cell = option.rect;
    painter->save();
    painter->setPen(colour);
    painter->setBrush(colour);
    const int top = cell.top() + (cell.bottom() - cell.top() - 7) / 2;
    painter->drawRect(QRect(QPoint(cell.left() + 20, top), QPoint(cell.left() + 27, top + 7)));
    const int textTop = cell.top() + (cell.bottom() - cell.top() - 11) / 2;
    painter->drawText(
        QRect(cell.left() + 33, textTop, cell.width() - 33, cell.bottom() + 1 - textTop),
        Qt::AlignLeft | Qt::AlignTop, m_pModel->StatusTextOf(index.row()));
    painter->restore();
}

#include "moc_group_dev_model.cpp"
