#include "device/group_dev_model.h"

#include "skin/style_sheet.h"

#include <QPainter>

GroupDevModelEx::GroupDevModelEx(TableViewEx* view, QList<GroupCameraInfo>* rows, QObject* parent)
    : RecordTableModel<GroupCameraInfo>(
        view, rows,
        {{kCheckLabel, nullptr},
         {tr("Name"), [](const GroupCameraInfo& r) { return r.name; }},
         {tr("IP Address"), [](const GroupCameraInfo& r) { return r.ip; }, false, SORT_IPV4},
         {tr("Status"), [](const GroupCameraInfo& r) { return ModelEx::StatusText(r.status, 0); },
          true}},
        [](const GroupCameraInfo& r) { return r.devId; }, parent)
{
    SetRowColor([](const GroupCameraInfo& r) {
        return StyleSheet::GetInstance()->GetColor(DevTableModel::IsOnline(r.status) ? 556 : 557);
    });
}

QString GroupDevModelEx::StatusTextOf(int row) const
{
    return CellTextAt(row, COL_STATUS);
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
