#include "task/task_tree.h"

#include "service_manager.h"
#include "skin/style_sheet.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QStyle>

namespace {

QColor taskTreeColour(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

QString Picture(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

// Row background over the indentation, with the separator at its bottom.
QRect BackgroundRect(const QRect& r)
{
    return QRect(QPoint(r.left() - 40, r.top()), r.bottomRight());
}

void PaintBackground(QPainter* painter, const QRect& rect, int fill)
{
    painter->fillRect(rect, taskTreeColour(fill));
    painter->setPen(taskTreeColour(558));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

const int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

} // namespace

// ---------------------------------------------------------------------------
// TaskTreeItem

TaskTreeItem::TaskTreeItem(TaskTreeItem* parentItem)
    : parent(parentItem)
{}

TaskTreeItem::~TaskTreeItem()
{
    qDeleteAll(children);
}

void TaskTreeItem::AppendChild(TaskTreeItem* item)
{
    item->parent = this;
    children.append(item);
}

void TaskTreeItem::PrependChild(TaskTreeItem* item)
{
    item->parent = this;
    children.prepend(item);
}

void TaskTreeItem::RemoveChild(TaskTreeItem* item)
{
    if (children.removeOne(item))
        delete item;
}

TaskTreeItem* TaskTreeItem::Child(int row) const
{
    return children.value(row, nullptr);
}

int TaskTreeItem::Row() const
{
    return parent ? parent->children.indexOf(const_cast<TaskTreeItem*>(this)) : 0;
}

void TaskTreeItem::CopyFields(const TaskTreeItem& from)
{
    itemType = from.itemType;
    batchId = from.batchId;
    title = from.title;
    devType = from.devType;
    address = from.address;
    progress = from.progress;
    statusText = from.statusText;
    state = from.state;
    deviceId = from.deviceId;
    curVersion = from.curVersion;
    newVersion = from.newVersion;
}

// ---------------------------------------------------------------------------
// TaskTreeModel

TaskTreeModel::TaskTreeModel(TaskTreeViewEx* view, QObject* parent)
    : QAbstractItemModel(parent)
    , m_view(view)
    , m_root(new TaskTreeItem)
    , m_delegate(new UpgradeDelegate(view, this))
{
    if (m_view)
        m_view->setItemDelegate(m_delegate);
}

TaskTreeModel::~TaskTreeModel()
{
    delete m_root;
}

TaskTreeItem* TaskTreeModel::ItemOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<TaskTreeItem*>(index.internalPointer()) : nullptr;
}

QModelIndex TaskTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const TaskTreeItem* owner = parent.isValid() ? ItemOf(parent) : m_root;
    TaskTreeItem* item = owner->Child(row);
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex TaskTreeModel::parent(const QModelIndex& index) const
{
    const TaskTreeItem* item = ItemOf(index);
    if (!item || !item->parent || item->parent == m_root)
        return QModelIndex();
    return createIndex(item->parent->Row(), 0, item->parent);
}

int TaskTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const TaskTreeItem* owner = parent.isValid() ? ItemOf(parent) : m_root;
    return owner->ChildCount();
}

int TaskTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TaskTreeModel::data(const QModelIndex& index, int role) const
{
    const TaskTreeItem* item = ItemOf(index);
    if (!item || role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        return item->title + QStringLiteral("\nDevType:") + item->devType
               + QStringLiteral(" Address:") + item->address;
    case 1: return item->curVersion + QLatin1Char('\n') + item->newVersion;
    case 2: return 1;
    default: return QVariant();
    }
}

bool TaskTreeModel::setData(const QModelIndex&, const QVariant&, int)
{
    return true;
}

Qt::ItemFlags TaskTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

TaskTreeItem* TaskTreeModel::AddBatch(int batchId, const QList<TaskTreeItem*>& items, int rowKind)
{
    auto* batch = new TaskTreeItem;
    batch->rowKind = rowKind;
    batch->batchId = batchId;
    batch->expanded = false;
    m_root->PrependChild(batch);
    for (const TaskTreeItem* from : items) {
        auto* child = new TaskTreeItem;
        child->CopyFields(*from);
        batch->AppendChild(child);
    }
    return batch;
}

QModelIndex TaskTreeModel::FindIndex(const TaskTreeItem* item, const QModelIndex& parent) const
{
    if (!item)
        return QModelIndex();
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex idx = index(row, 0, parent);
        if (ItemOf(idx)->batchId == item->batchId)
            return idx;
        const QModelIndex below = FindIndex(item, idx);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

void TaskTreeModel::HideEmptyBatches()
{
    if (!m_view)
        return;
    for (int row = 0; row < m_root->ChildCount(); ++row)
        m_view->setRowHidden(row, QModelIndex(), !m_root->Child(row)->HasChildren());
}

// ---------------------------------------------------------------------------
// TaskTreeViewEx

TaskTreeViewEx::TaskTreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setAlternatingRowColors(false);
    connect(this, &QTreeView::collapsed, this, &TaskTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TaskTreeViewEx::on_expanded);
}

void TaskTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (TaskTreeItem* item = TaskTreeModel::ItemOf(index))
        item->SetExpanded(false);
}

void TaskTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (TaskTreeItem* item = TaskTreeModel::ItemOf(index))
        item->SetExpanded(true);
}

bool TaskTreeViewEx::IsStopZone(const QPoint& pos) const
{
    const TaskTreeItem* item = TaskTreeModel::ItemOf(indexAt(pos));
    return item && item->HasChildren() && pos.x() > width() - kStopZone;
}

void TaskTreeViewEx::mousePressEvent(QMouseEvent* event)
{
    if (IsStopZone(event->pos())) {
        const TaskTreeItem* item = TaskTreeModel::ItemOf(indexAt(event->pos()));
        CServiceManager::GetInstance()->StopCopyRecPlan(item->batchId);
    }
    QTreeView::mousePressEvent(event);
}

void TaskTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    if (indexAt(event->pos()).isValid())
        setCursor(IsStopZone(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------
// UpgradeDelegate

UpgradeDelegate::UpgradeDelegate(QTreeView* view, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_view(view)
{}

QSize UpgradeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), 30);
}

int UpgradeDelegate::MeanProgress(const TaskTreeItem* batch)
{
    const int n = batch->ChildCount();
    if (n == 0)
        return 0;
    int sum = 0;
    for (const TaskTreeItem* child : batch->children)
        sum += child->progress;
    return sum / n;
}

bool UpgradeDelegate::IsRunning(const TaskTreeItem* batch)
{
    for (const TaskTreeItem* child : batch->children)
        if (child->state == TaskTreeItem::STATE_WAITING)
            return true;
    return false;
}

QString UpgradeDelegate::BatchTitle(const TaskTreeItem* batch)
{
    return tr("Recording Schedule Configuration(") + QString::number(batch->ChildCount())
           + tr(" Items)");
}

QString UpgradeDelegate::SummaryText(const TaskTreeItem* batch)
{
    int succeeded = 0;
    for (const TaskTreeItem* child : batch->children)
        succeeded += child->state == TaskTreeItem::STATE_SUCCEEDED ? 1 : 0;
    const int failed = batch->ChildCount() - succeeded;
    return QStringLiteral("%1").arg(succeeded) + tr(" succeeded, ")
           + QStringLiteral("%1").arg(failed) + tr(" failed.");
}

QStyleOptionProgressBar UpgradeDelegate::SummaryBar(const QRect& rect, int mean)
{
    QStyleOptionProgressBar bar;
    bar.rect = rect;
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = mean;
    bar.text = QString::number(mean) + QLatin1Char('%');
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    bar.palette.setColor(QPalette::All, QPalette::Text, taskTreeColour(mean < 50 ? 75 : 76));
    return bar;
}

void UpgradeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const TaskTreeItem* item = TaskTreeModel::ItemOf(index);
    if (!item)
        return;
    if (item->HasChildren())
        PaintBatch(painter, option, item);
    else
        PaintDevice(painter, option, index, item);
}

void UpgradeDelegate::PaintDevice(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index, const TaskTreeItem* item) const
{
    const QPen pen = painter->pen();
    const int fill = (option.state & QStyle::State_Selected)    ? 430
                     : (option.state & QStyle::State_MouseOver) ? 429
                                                                : 428;
    PaintBackground(painter, BackgroundRect(option.rect), fill);
    if (index.column() != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        painter->setPen(pen);
        return;
    }
    const QRect& r = option.rect;
    painter->setPen(taskTreeColour(431));
    painter->drawText(QRect(QPoint(r.left(), r.top()), QPoint(r.left() + 350, r.top() + 30)),
                      kTextFlags, item->title);
    painter->drawText(QRect(QPoint(r.right() - 232, r.top()), QPoint(r.right() - 32, r.bottom())),
                      kTextFlags, item->statusText);
    painter->setPen(pen);
}

void UpgradeDelegate::PaintBatch(QPainter* painter, const QStyleOptionViewItem& option,
                                 const TaskTreeItem* item) const
{
    const QPen pen = painter->pen();
    const QRect& r = option.rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    PaintBackground(painter, BackgroundRect(r), 432);

    const QPixmap arrow(Picture(item->expanded ? 158 : 157));
    painter->drawPixmap(QPoint(x1 - 20, y1 + (y2 - y1 - 23) / 2), arrow);

    painter->setPen(taskTreeColour(433));
    painter->drawText(r, kTextFlags, BatchTitle(item));

    const int mean = MeanProgress(item);
    const int ym = y1 + (y2 - y1 - 14) / 2;
    if (IsRunning(item)) {
        const QStyleOptionProgressBar bar = SummaryBar(
            QRect(QPoint(x2 - 232, ym), QPoint(x2 - 32, ym + 14)), mean);
        QProgressBar widget;
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, &widget);
    } else {
        painter->setPen(taskTreeColour(433));
        painter->drawText(QRect(QPoint(x2 - 232, ym), QPoint(x2 - 32, y2)), kTextFlags,
                          SummaryText(item));
    }

    if (mean < 100) {
        const int yb = y1 + (y2 - y1 - 23) / 2;
        const QRect square(QPoint(x2 - 24, yb), QPoint(x2 - 1, yb + 23));
        int picture = 414;
        if (option.state & QStyle::State_MouseOver) {
            painter->save();
            painter->setPen(
                QPen(taskTreeColour(660), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->setBrush(taskTreeColour(658));
            painter->drawRect(square);
            painter->restore();
            picture = 415;
        }
        painter->drawPixmap(square, QPixmap(Picture(picture)));
    }
    painter->setPen(pen);
}

#include "moc_task_tree.cpp"
