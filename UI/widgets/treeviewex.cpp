/*
 * Implements a tree view and the delegate that paints its rows, both working on the TreeItem an
 * index points to. While painting, the delegate stores in the node where the row, icon, text and
 * buttons landed, and the view's mouse handlers read those values to tell what the pointer is on,
 * so a hit test reflects the last paint. A left press records a position and a row, and a later
 * move past the drag distance packs that row, or the checked channels, into a drag. Expansion is
 * mirrored from the view into the nodes, where the delegate finds it.
 */
#include "widgets/treeviewex.h"

#include "skin/style_sheet.h"

#include "common/client_log.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Distance between the left edges of neighbouring buttons. Painting, hit testing, eliding and the
// size hint share it, so a clicked button is the one drawn there.
constexpr int kButtonStep = 24;
constexpr int kPictureSize = 23;

QString Style(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

QColor Colour(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

// One runner shared by all views. It is returned by reference so that SetDragRunner can replace
// it, and an empty function means the drag's own loop is used.
TreeViewEx::DragRunner& treeViewExDragRunner()
{
    static TreeViewEx::DragRunner run;
    return run;
}

int PictureTop(const QRect& row)
{
    // QRect::bottom() is top + height - 1, so a 28 pixel row starting at 0 gives (27 - 23) / 2 =
    // 2.
    return row.top() + (row.bottom() - row.top() - kPictureSize) / 2;
}

} // namespace

// ---------------------------------------------------------------------------
// TreeViewEx

TreeViewEx::TreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    // Needed for signals carrying this type to pass through queued connections.
    qRegisterMetaType<TREE_NODE_TYPE_E>("TREE_NODE_TYPE_E");
    setHeaderHidden(true);
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking, move events arrive only while a button is held, and the hover signals,
    // tooltips and button highlighting would stop.
    setMouseTracking(true);
    setAutoScroll(false);
    // Every row is 28 pixels high; a uniform height lets large trees lay out
    // without asking each row.
    setUniformRowHeights(true);
    // These two keep the node's own expanded flag in step with the view; the press handler, the
    // branch arrow and the folder icon all read that flag.
    connect(this, &QTreeView::collapsed, this, &TreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TreeViewEx::on_expanded);
    m_events.Attach({EVENT_GROUP_SKIN});
}

TreeViewEx::~TreeViewEx()
{
    m_events.Detach();
}

// Dragging needs both the flag and the drag mode, and mouseMoveEvent tests both. The other two
// arguments widen what a single-node drag accepts: nodes that are not online, and nodes with
// children. A drag of checked channels does not consult them.
void TreeViewEx::SetDragEnabled(bool drag, bool anyStatus, bool parents)
{
    m_dragEnabled = drag;
    m_dragAnyStatus = anyStatus;
    m_dragParents = parents;
    setDragDropMode(drag ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

void TreeViewEx::SetItemsExpandable(bool toggleOnPress)
{
    // Turns off Qt's own expanding by the user. The expand() and collapse() calls in
    // mousePressEvent still work, so one press cannot toggle a node twice.
    setItemsExpandable(false);
    m_toggleOnPress = toggleOnPress;
}

void TreeViewEx::EnableHorizontalScroll()
{
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The column takes the width the delegate's sizeHint reports and the last section is not
    // stretched, so long names widen the content and bring up the scroll bar.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

TreeItem* TreeViewEx::NodeAt(const QModelIndex& index) const
{
    // The internal pointer is a TreeItem only in a TreeModel. Under any other model, a proxy
    // included, the result is null rather than a wrong cast.
    if (!index.isValid() || !qobject_cast<const TreeModel*>(index.model()))
        return nullptr;
    return static_cast<TreeItem*>(index.internalPointer());
}

TreeItem* TreeViewEx::CurrentItem() const
{
    return NodeAt(currentIndex());
}

void TreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (TreeItem* node = NodeAt(index)) {
        if (node->HasChildren())
            node->SetExpanded(false);
    }
}

void TreeViewEx::on_expanded(const QModelIndex& index)
{
    if (TreeItem* node = NodeAt(index)) {
        if (node->HasChildren())
            node->SetExpanded(true);
    }
}

// A null node leaves out untouched, so callers set it to -1 first. Otherwise out is a valid
// position in node->buttons or -1.
void TreeViewEx::GetButtonIndex(TreeItem* node, const int& x, int& out) const
{
    if (!node) {
        UiLog(4, "UI/treeviewex", __LINE__, "pTreeItem is null");
        return;
    }
    int i = -1;
    if (m_buttonsRightAligned) {
        const int right = node->rowRect.right();
        // Right-aligned buttons count from the right edge: with right = 299 and x = 270, 29 / 24
        // gives 1, the second from the right.
        if (x <= right)
            i = (right - x) / kButtonStep;
    } else if (x > node->buttonsLeft) {
        // With buttonsLeft = 100 and x = 130, 30 / 24 gives 1. The comparison before it matters
        // because integer division rounds towards zero: x = 90 would give -10 / 24 = 0 and hit the
        // first button.
        i = (x - node->buttonsLeft) / kButtonStep;
    }
    out = (i >= 0 && i < node->buttons.size()) ? i : -1;
}

void TreeViewEx::GetButtonId(TreeItem* node, int index, int& out) const
{
    if (node && index >= 0 && index < node->buttons.size())
        out = node->buttons.at(index).first;
    else
        out = -1;
}

// Compares x alone, as the caller already found the row by position. Everything right of the icon,
// or of the text when there is no icon, counts, buttons and blank space included. A row with
// neither rectangle valid yields false.
bool TreeViewEx::IsOnItemText(TreeItem* node, const QPoint& pos) const
{
    if (!node)
        return false;
    int left = 0;
    if (node->iconRect.isValid())
        left = node->iconRect.left();
    else if (node->textRect.isValid())
        left = node->textRect.left();
    else
        return false;
    return pos.x() >= left;
}

void TreeViewEx::HandleButtonClick(QMouseEvent* event, TreeItem* node, const QModelIndex& index)
{
    int buttonIndex = -1;
    GetButtonIndex(node, event->pos().x(), buttonIndex);
    int buttonId = -1;
    GetButtonId(node, buttonIndex, buttonId);
    if (event->button() == Qt::RightButton) {
        emit click_right_button(node->bean.id, TREE_NODE_TYPE_E(node->bean.kind),
                                viewport()->mapToGlobal(event->pos()));
    } else if (event->button() == Qt::LeftButton) {
        // The drag distance in mouseMoveEvent is measured from here. The signal goes out for
        // presses beside the buttons too, with -1 as the button id.
        m_pressPos = event->pos();
        emit click_left_button(buttonId, index);
    }
}

void TreeViewEx::mousePressEvent(QMouseEvent* event)
{
    // Taken before the base handler runs, since that changes the selection and slots may then
    // alter the tree. The persistent index follows the row if it moves; the plain index is looked
    // up afresh afterwards.
    if (event->button() == Qt::LeftButton)
        m_pressIndex = indexAt(event->pos());
    QTreeView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    TreeItem* node = NodeAt(index);
    // Nodes without an id still get the base class's selection handling, but neither toggle nor
    // emit the click signals.
    if (!node || node->bean.id.isNull())
        return;
    if (m_toggleOnPress && node->HasChildren()) {
        if (node->expanded)
            collapse(index);
        else
            expand(index);
    }
    HandleButtonClick(event, node, index);
    emit check_expanded();
}

void TreeViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The tree's own handling is left out on purpose: a double click neither
    // expands nor edits a node here.
    const QModelIndex index = indexAt(event->pos());
    // Qt delivers the second press of a double click here instead of to mousePressEvent, so
    // toggle-on-press and the click signals act once per double click.
    TreeItem* node = NodeAt(index);
    if (!node)
        return;
    if (IsOnItemText(node, event->pos()))
        emit mouse_double_click(index);
}

void TreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: with a start distance of 10, moving 6 across and 4
    // down is enough.
    const bool dragStarted = (event->buttons() & Qt::LeftButton)
                             && (dragDropMode() == QAbstractItemView::DragOnly
                                 || dragDropMode() == QAbstractItemView::DragDrop)
                             && (event->pos() - m_pressPos).manhattanLength()
                                    >= QApplication::startDragDistance()
                             && m_dragEnabled;
    // The view's own handling of a held button makes the row under the
    // pointer current: a quick drag that has already reached the next row
    // would carry that row instead of the pressed one.
    if (dragStarted) {
        StartItemDrag();
        // The drag usually swallows the button release, so mouseReleaseEvent cannot be relied on
        // to clear the pressed row.
        m_pressIndex = QPersistentModelIndex();
    } else {
        QTreeView::mouseMoveEvent(event);
    }
    // Looked up after the drag or the base handling, because a drop may have changed the tree.
    const QModelIndex index = indexAt(event->pos());
    TreeItem* node = NodeAt(index);
    if (!node)
        return;
    int buttonIndex = -1;
    GetButtonIndex(node, event->pos().x(), buttonIndex);
    if (buttonIndex >= 0) {
        node->SetHoveredButton(buttonIndex);
        setCursor(Qt::PointingHandCursor);
        // The leave signal goes out before the new row is stored and announced, so listeners can
        // finish with the old row first. Since m_hoveredIndex changes only for online nodes, each
        // move over a button of another node that is not online emits it again.
        if (index != QModelIndex(m_hoveredIndex))
            emit sig_mouse_leave_btn();
        if (IsOnlineStatus(node->bean.status)) {
            m_previewPos = event->globalPos();
            m_hoveredIndex = index;
            emit sig_preview_change(m_previewPos, m_hoveredIndex);
        }
        // Sent after the preview signal so that a preview announced during this same move ends
        // once a drag has run.
        if (dragStarted)
            emit sig_mouse_leave_btn();
        int buttonId = -1;
        GetButtonId(node, buttonIndex, buttonId);
        emit mouse_over_button(buttonId);
        emit mouse_over_item(buttonId, index);
        update(index);
        return;
    }
    node->SetHoveredButton(-1);
    setCursor(Qt::ArrowCursor);
    // Qt hides the tip when the text is empty, so a node without a name shows none.
    QToolTip::showText(QCursor::pos(), node->bean.name, this);
    update(index);
    emit sig_mouse_leave_btn();
}

void TreeViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs while the pressed row is still known; afterwards CreateDragData falls
    // back to the current row.
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressIndex = QPersistentModelIndex();
}

void TreeViewEx::leaveEvent(QEvent* event)
{
    QTreeView::leaveEvent(event);
    emit sig_mouse_leave_btn();
}

void TreeViewEx::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this) {
        // Matches the MoveAction that StartItemDrag offers. acceptProposedAction() would put the
        // proposed action back, so it is kept for drags from elsewhere. The base class is not
        // called, so the model has no say in the acceptance.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void TreeViewEx::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

// Checked channels take precedence over the pressed row. The "id" property is a list in that drag
// and a single id in a node drag, so a receiver must read "type" first. On a null result picture
// is left unchanged.
QMimeData* TreeViewEx::CreateDragData(QString& picture, bool& checkedChannels) const
{
    checkedChannels = false;
    auto* model = qobject_cast<TreeModel*>(this->model());
    if (!model) {
        UiLog(4, "UI/treeviewex", __LINE__, "pModel is null");
        return nullptr;
    }
    if (model->IsCheckable()) {
        QList<qint64> ids;
        model->GetCheckedIds(ids, TREE_NODE_CHANNEL, true, true);
        if (!ids.isEmpty()) {
            // The ids travel by value, so a receiver never reads freed memory.
            QVariantList list;
            list.reserve(ids.size());
            for (qint64 id : qAsConst(ids))
                list.append(QVariant::fromValue<qlonglong>(id));
            auto* data = new QMimeData;
            data->setProperty("type", int(DRAG_TYPE_CHECKED));
            data->setProperty("id", list);
            data->setProperty("nCount", ids.size());
            data->setProperty("lNodeType", int(TREE_NODE_NONE));
            picture = Style(194);
            checkedChannels = true;
            return data;
        }
    }
    // The persistent index turns invalid if the pressed row is removed while the button is held,
    // and the current row is used then.
    const QModelIndex current = m_pressIndex.isValid() ? QModelIndex(m_pressIndex) : currentIndex();
    TreeItem* node = NodeAt(current);
    if (!node) {
        UiLog(4, "UI/treeviewex", __LINE__, "pTreeItem is null");
        return nullptr;
    }
    if (!IsOnlineStatus(node->bean.status) && !m_dragAnyStatus)
        return nullptr;
    if (node->HasChildren() && !m_dragParents)
        return nullptr;
    QList<qint64> ids;
    // The first kind that yields ids wins: with no channels but two alarm inputs, "chnList" holds
    // those two and outputs are not looked up. It may also end up empty.
    for (int kind : {TREE_NODE_CHANNEL, TREE_NODE_ALARM_IN, TREE_NODE_ALARM_OUT}) {
        model->GetVisibleIds(kind, ids, current);
        if (!ids.isEmpty())
            break;
    }
    QVariantList channels;
    channels.reserve(ids.size());
    for (qint64 id : qAsConst(ids))
        channels.append(QVariant::fromValue<qlonglong>(id));
    auto* data = new QMimeData;
    data->setProperty("type", int(DRAG_TYPE_NODE));
    data->setProperty("id", node->bean.id);
    // This is the node's ChildCount(), not the length of "chnList"; in the checked drag the same
    // property is the length of the id list.
    data->setProperty("nCount", node->ChildCount());
    data->setProperty("lNodeType", node->bean.kind);
    data->setProperty("chnList", channels);
    picture = node->iconPath;
    return data;
}

void TreeViewEx::StartItemDrag()
{
    QString picture;
    bool checkedChannels = false;
    QMimeData* data = CreateDragData(picture, checkedChannels);
    if (!data)
        return;
    auto* drag = new QDrag(this);
    // The drag owns the data from here on, and both go with the delete at the end, so a runner
    // must not keep either pointer after it returns.
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(picture));
    if (treeViewExDragRunner())
        treeViewExDragRunner()(drag);
    else
        drag->exec(Qt::MoveAction);
    if (checkedChannels) {
        // Taken or refused, the checked channels have been handed over.
        if (auto* model = qobject_cast<TreeModel*>(this->model()))
            model->ClearChecked();
    }
    delete drag;
}

void TreeViewEx::SetDragRunner(DragRunner run)
{
    treeViewExDragRunner() = std::move(run);
}

void TreeViewEx::StartEmptyDrag(QObject* source)
{
    auto* drag = new QDrag(source);
    drag->exec(Qt::IgnoreAction);
    delete drag;
}

// ---------------------------------------------------------------------------
// TreeItemDelegate

TreeItemDelegate::TreeItemDelegate(bool drawBranches, bool alwaysShowButtons, QObject* parent)
    : ParentDelegate(parent)
    , m_drawBranches(drawBranches)
    , m_alwaysShowButtons(alwaysShowButtons)
    , m_customBackground(Colour(86))
{}

// The name is parsed even when use is false, and an unknown name leaves an invalid colour. No
// repaint is requested here.
void TreeItemDelegate::SetCustomColor(bool use, const QString& colourName)
{
    m_useCustomBackground = use;
    m_customBackground.setNamedColor(colourName);
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!index.isValid() || !item) {
        UiLog(4, "UI/treeviewex", __LINE__, "pTreeItem is null");
        return;
    }
    // Stored for every column, before the column test, while all other geometry comes from column
    // 0. In a tree with several columns it holds the one painted last.
    item->rowRect = option.rect;
    if (index.column() != 0)
        return;
    painter->save();
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;
    DrawBackground(painter, option);
    if (m_drawBranches)
        DrawBranch(painter, option.rect, item);
    // Must come before DrawIcon and the offset below, since both depend on iconPath.
    UpdateFolderIcon(item);
    DrawIcon(painter, option.rect, item, checkable, index);
    if (checkable)
        DrawCheckBox(painter, option, index);
    // Both cases leave 30 pixels from the icon's left edge to the text. With a check box and an
    // icon the offset is 54, so a row at 40 has its text at 94; if DrawText returns 80, the
    // buttons start at 174.
    const int offset = (checkable ? 20 : 0) + (item->iconPath.isEmpty() ? 4 : 34);
    const int width = DrawText(painter, option, item, offset, index);
    DrawButtons(painter, option, item, option.rect.left() + offset + width);
    painter->restore();
}

void TreeItemDelegate::DrawBackground(QPainter* painter, const QStyleOptionViewItem& option) const
{
    QRect area = option.rect;
    // Extends the fill over the indentation. The branch arrow lies there, which is why it is drawn
    // after the background. Selection wins over hover, and hover over the custom colour.
    area.setLeft(0);
    QColor fill;
    if (option.state & QStyle::State_Selected)
        fill = Colour(87);
    else if (option.state & QStyle::State_MouseOver)
        fill = Colour(88);
    else if (m_useCustomBackground)
        fill = m_customBackground;
    else
        fill = Colour(86);
    painter->fillRect(area, fill);
}

void TreeItemDelegate::DrawBranch(QPainter* painter, const QRect& row, TreeItem* item) const
{
    if (!item->HasChildren())
        return;
    painter->drawPixmap(row.left() - 19, PictureTop(row),
                        QPixmap(Style(item->expanded ? 158 : 157)));
}

// Recomputed at each paint, so a path assigned to these two kinds elsewhere is overwritten. An
// expanded node without children gets the same icon as a collapsed one.
void TreeItemDelegate::UpdateFolderIcon(TreeItem* item) const
{
    if (item->bean.kind != TREE_NODE_ORG && item->bean.kind != TREE_NODE_VIEW_FOLDER)
        return;
    item->iconPath = Style(item->HasChildren() && item->expanded ? 152 : 151);
}

void TreeItemDelegate::DrawIcon(QPainter* painter, const QRect& row, TreeItem* item, bool checkable,
                                const QModelIndex& index) const
{
    const int x = row.left() + (checkable ? 24 : 4);
    const int y = PictureTop(row);
    int width = 0;
    bool any = false;
    if (!item->iconPath.isEmpty()) {
        const QPixmap icon(item->iconPath);
        painter->drawPixmap(x, y, icon);
        width = icon.width();
        any = true;
    }
    for (const QString& path : qAsConst(item->overlayPictures)) {
        const QPixmap overlay(path);
        painter->drawPixmap(x, y, overlay);
        width = std::max(width, overlay.width());
        any = true;
    }
    // The playing mark does not count towards the icon area, so a row with nothing else there has
    // an empty iconRect and hit tests start at the text.
    if (index.data(TreePlayingRole).toBool())
        painter->drawPixmap(x, y, QPixmap(Style(286)));
    if (!any) {
        item->iconRect = QRect();
        return;
    }
    // The area is as wide as the widest picture: an icon of 20 with an overlay of 26 gives 26.
    QRect area(x, y, width, 1);
    area.setBottom(row.top() + kPictureSize);
    item->iconRect = area;
}

void TreeItemDelegate::DrawCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    int id = 155;
    // Checked wins over hover, and a partially checked row is drawn like an unchecked one.
    if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        id = 153;
    else if (option.state & QStyle::State_MouseOver)
        id = 156;
    painter->drawPixmap(option.rect.left(), PictureTop(option.rect), QPixmap(Style(id)));
}

int TreeItemDelegate::DrawText(QPainter* painter, const QStyleOptionViewItem& option,
                               TreeItem* item, int offset, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    QRect area = option.rect;
    area.setLeft(area.left() + offset);
    // Selected and hovered rows give up room for their buttons, 72 pixels for three, so a long
    // name may be elided further as the pointer enters. If only 50 pixels were available the width
    // becomes -22, which is raised to 0 below.
    if (selected || hovered)
        area.setRight(area.right() - kButtonStep * item->buttons.size());
    painter->setPen(Colour(selected ? 90 : (hovered ? 91 : 89)));
    const QFontMetrics metrics(option.font);
    const QString text = metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                            std::max(0, area.width()));
    painter->setFont(option.font);
    painter->drawText(
        area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextWordWrap, text);
    // Measured on the elided text, so the buttons follow what is visible; the 2 extra pixels
    // separate them.
    const int width = metrics.horizontalAdvance(text) + 2;
    item->textRect = QRect(area.left(), option.rect.top(), width, option.rect.height());
    return width;
}

void TreeItemDelegate::DrawButtons(QPainter* painter, const QStyleOptionViewItem& option,
                                   TreeItem* item, int left) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    if (m_alwaysShowButtons || selected || hovered) {
        const int y = PictureTop(option.rect);
        for (int i = 0; i < item->buttons.size(); ++i) {
            const int x = left + kButtonStep * i;
            // The hover test is needed because hoveredButton is not reset when the pointer moves
            // on to another row. A button without a hover picture keeps its normal one.
            if (hovered && i == item->hoveredButton && i < item->hoverPictures.size()) {
                QPen pen(Colour(660), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
                painter->setPen(pen);
                painter->setBrush(Colour(658));
                painter->drawRect(QRect(x, y, kPictureSize + 1, kPictureSize + 1));
                painter->drawPixmap(x, y, QPixmap(item->hoverPictures.at(i)));
            } else {
                painter->drawPixmap(x, y, QPixmap(item->buttons.at(i).second));
            }
        }
    }
    // Stored even when no button was drawn, so GetButtonIndex has a position for rows that are
    // neither selected nor hovered.
    item->buttonsLeft = left;
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    if (!index.isValid() || !item) {
        UiLog(4, "UI/treeviewex", __LINE__, "pTreeItem is null");
        return QSize(option.rect.width(), 28);
    }
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;
    int base = item->HasChildren() ? 56 : 42;
    if (checkable)
        base += 28;
    const int textWidth = QFontMetrics(QApplication::font())
                              .horizontalAdvance(index.data(Qt::DisplayRole).toString());
    // Room for the buttons is always included, so the hint does not change on hover. A checkable
    // leaf with 100 pixels of text and two buttons needs 42 + 28 + 100 + 48 + 6 = 224. The height
    // stays 28 in every case, as uniform row heights require.
    const int width = base + textWidth + kButtonStep * item->buttons.size() + 6;
    return QSize(std::max(option.rect.width(), width), 28);
}

#include "moc_treeviewex.cpp"
