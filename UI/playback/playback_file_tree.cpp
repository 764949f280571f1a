/*
 * Stores recording files as a tree of nodes and paints them as rows of start time, span and type.
 * The model, which the adopting page supplies, must put a FileTreeItem pointer into each index's
 * internalPointer; the view and the delegate reach the node through it. The view writes fold and
 * hover state into the nodes, and the delegate takes its texts from the model's display role. A
 * parent node owns its children.
 */
#include "playback/playback_file_tree.h"

#include "common/client_log.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"

#include "common_util.h"

#include <QColor>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace {

const QColor kHeaderFill(0xDC, 0xE1, 0xE4);
const QColor kHeaderText(0x3F, 0x44, 0x47);
const QColor kHeaderLine(0xB2, 0xB6, 0xB9);
const QColor kRowSelected(0xB6, 0xD9, 0xE9);
const QColor kRowHovered(0xD4, 0xEA, 0xF4);
const QColor kRowFill(0xF4, 0xF5, 0xF7);
const QColor kRowLine(0xD5, 0xD9, 0xDC);
const QColor kRowText(0x00, 0x00, 0x00);

// One past the three titled columns; the header paints it without a label.
constexpr int kDownloadColumn = 3;

// The cast is unchecked, so these classes work only with a model whose indexes carry FileTreeItem
// pointers. Null means either an invalid index or an index without a node.
FileTreeItem* NodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<FileTreeItem*>(index.internalPointer()) : nullptr;
}

} // namespace

// --- FileTreeItem -----------------------------------------------------------

FileTreeItem::FileTreeItem(FileTreeItem* parent)
    : m_parent(parent)
{}

// Deleting a node does not take it out of its parent's list, so a single child must go through
// RemoveChild or the parent would delete it a second time.
FileTreeItem::~FileTreeItem()
{
    qDeleteAll(m_children);
    m_children.clear();
}

// Takes ownership but does not set the child's m_parent: construct the child with this node as its
// parent, or Row() and Parent() will not agree with the list.
void FileTreeItem::AppendChild(FileTreeItem* child)
{
    m_children.append(child);
}

void FileTreeItem::PrependChild(FileTreeItem* child)
{
    m_children.prepend(child);
}

// Deletes the child only if it is in this node's own list; another node's child is left alone.
// After a successful call the caller's pointer is dangling.
void FileTreeItem::RemoveChild(FileTreeItem* child)
{
    if (m_children.removeOne(child))
        delete child;
}

FileTreeItem* FileTreeItem::Child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

// Searches the parent's list, so the cost grows with the number of siblings. A root gives 0, and a
// node built with a parent but not yet added to it gives -1. The const_cast is needed only because
// the list holds non-const pointers.
int FileTreeItem::Row() const
{
    if (!m_parent)
        return 0;
    return m_parent->m_children.indexOf(const_cast<FileTreeItem*>(this));
}

// 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05". A negative
// span, from an end before its begin, shows as "00:00:00".
QString FileTreeItem::SpanText(int seconds)
{
    const int s = std::max(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// A group node has text in column 0 only. For a file, columns outside 0 to 2 give an empty
// QVariant, so the download column shows no text.
QVariant FileTreeItem::Data(int column) const
{
    if (m_bean.kind != 0)
        return column == 0 ? QVariant(m_bean.name) : QVariant();
    switch (column) {
    case 0:
        // A local recording's time is this computer's; any other is in its
        // device's base and read as a moment would be off by the device's
        // distance from UTC.
        if (m_bean.record.src == SVC_RECORD_SRC_LOCAL)
            return CCommonUtil::GetLocalTimeString(m_bean.record.begin);
        return GetDevTimeText(m_bean.record.chnId, unsigned(m_bean.record.begin));
    case 1: return SpanText(m_bean.record.end - m_bean.record.begin);
    case 2:
        return m_bean.record.type == 1 ? QCoreApplication::translate("QObject", "Alarm")
                                       : QCoreApplication::translate("QObject", "General");
    default: return QVariant();
    }
}

// --- FileTreeViewHeader ------------------------------------------------------

FileTreeViewHeader::FileTreeViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(30);
}

// Replaces the base painting entirely: the titles come from here and not from the model's
// headerData, and nothing the base class would draw, such as a sort arrow, appears.
void FileTreeViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, kHeaderFill);
    QString label;
    switch (logicalIndex) {
    case 0: label = tr("Start Time"); break;
    case 1: label = tr("Time Span"); break;
    case 2: label = tr("Recording Type"); break;
    default: break;
    }
    painter->setPen(kHeaderText);
    painter->drawText(rect, Qt::AlignCenter, label);
    painter->setPen(kHeaderLine);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

// --- FileTreeViewEx -----------------------------------------------------------

FileTreeViewEx::FileTreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, move events arrive only while a button is held, and the "Download" tip
    // would not show on plain hovering.
    setMouseTracking(true);
    setHeader(new FileTreeViewHeader(this));
    // These two signals keep the node's m_expanded in step with the view; DrawFoldAndText picks
    // its picture from that flag.
    connect(this, &QTreeView::collapsed, this, &FileTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &FileTreeViewEx::on_expanded);
}

FileTreeItem* FileTreeViewEx::CurrentNode() const
{
    return NodeOf(currentIndex());
}

void FileTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (FileTreeItem* node = NodeOf(index))
        node->SetExpanded(false);
}

void FileTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (FileTreeItem* node = NodeOf(index))
        node->SetExpanded(true);
}

void FileTreeViewEx::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // Swallows a press on a row that has no node. A press on empty space has an invalid index and
    // still goes on to QTreeView.
    if (index.isValid() && !NodeOf(index))
        return;
    QTreeView::mousePressEvent(event);
}

void FileTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (FileTreeItem* node = NodeOf(index)) {
        if (index.column() == kDownloadColumn && node->m_bean.download != 0) {
            QToolTip::showText(event->globalPos(), tr("Download"), this);
            node->SetHoverButton(0);
            update(index);
        } else {
            node->SetHoverButton(-1);
        }
    }
    QTreeView::mouseMoveEvent(event);
}

// --- FileTreeDelegate ----------------------------------------------------------

FileTreeDelegate::FileTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void FileTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    if (!NodeOf(index)) {
        // Leaves before painter->save(), so save and restore stay paired.
        UiLog(4, "UI/playback_filedelegate", __LINE__, QStringLiteral("pTreeItem is null"));
        return;
    }
    painter->save();
    QRect area = option.rect;
    // Widens only the background of column 0, by 50 pixels to the left, so that the row's colour
    // also covers the indentation. Text and icon keep to option.rect.
    if (index.column() == 0)
        area.setLeft(area.left() - 50);
    QColor fill = kRowFill;
    // Selection is tested first, so a selected row keeps its colour under the mouse.
    if (option.state & QStyle::State_Selected)
        fill = kRowSelected;
    else if (option.state & QStyle::State_MouseOver)
        fill = kRowHovered;
    painter->fillRect(area, fill);
    painter->setPen(kRowLine);
    painter->drawLine(area.bottomLeft(), area.bottomRight());
    painter->setPen(kRowText);
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (index.column() == 0) {
        const QRect& r = option.rect;
        // Centres a picture 19 pixels high: for a row of 24 at top 48, bottom() is 71 and (71 - 48
        // - 19) / 2 = 2, so it starts at 50.
        const QPoint at(r.left() + 20, r.top() + (r.bottom() - r.top() - 19) / 2);
        painter->drawPixmap(at, QPixmap(QStringLiteral(":/piccommon/tree_node/chn_video.png")));
        // The model has to answer UserRole with true for the playing file; FileTreeItem::Data
        // knows no roles. The sign is drawn second, at the same point, to lie over the icon.
        if (index.data(Qt::UserRole).toBool())
            painter->drawPixmap(
                at, QPixmap(StyleSheet::GetInstance()->GetStyle(StyleId::STATUS_PLAYING_SIGN)));
    }
    painter->restore();
}

QSize FileTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), 24);
}

// Draws the mark 20 pixels left of the cell, in the indentation. It sets no pen or font and does
// not save the painter, so the caller's settings apply.
void FileTreeDelegate::DrawFoldAndText(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    FileTreeItem* node = NodeOf(index);
    if (!node || index.column() != 0)
        return;
    const QRect& r = option.rect;
    // The skin's tree branch pictures (open, closed).
    const QString mark = StyleSheet::GetInstance()->GetStyle(
        node->m_expanded ? StyleId::TREE_TREE_UNFOLD_NODE : StyleId::TREE_TREE_FOLD_NODE);
    painter->drawPixmap(r.left() - 20, r.top() + (r.bottom() - r.top() - 19) / 2, QPixmap(mark));
    painter->drawText(QRect(QPoint(r.left() + 20, r.top()), r.bottomRight()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}

#include "moc_playback_file_tree.cpp"
