#include "widgets/treemodel.h"

#include "widgets/treeviewex.h"

#include "common/client_log.h"
#include "svc_types.h"

#include <QColor>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>
#include <mutex>
#include <new>

#include <sys/mman.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kNodesFromHeap = true;
#else
constexpr bool kNodesFromHeap = false;
#endif

// Fixed-size places for tree nodes, carved from slabs whose pages are made
// present a window at a time by one call, ahead of their use: a tree of
// 40,000 channels is some two thousand fresh pages, and on a virtual machine
// a fault on each first touch cost nearly twice what the call does. (Huge
// pages were tried: zeroing each was slower still there.) Freed places are
// reused by the next build; slabs are kept for the life of the process, as
// the heap keeps its own.
class TreeItemSlabs
{
public:
    static TreeItemSlabs& instance()
    {
        // Never destroyed: models may be deleted during static destruction.
        static TreeItemSlabs* slabs = new TreeItemSlabs;
        return *slabs;
    }

    void* allocate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_free) {
            FreePlace* place = m_free;
            m_free = place->next;
            return place;
        }
        if (m_next + kPlace > m_end && !addSlab())
            return nullptr;
        if (m_next + kPlace > m_present)
            makePresent();
        void* place = m_next;
        m_next += kPlace;
        return place;
    }

    void release(void* node)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto* place = static_cast<FreePlace*>(node);
        place->next = m_free;
        m_free = place;
    }

private:
    struct FreePlace
    {
        FreePlace* next;
    };
    static constexpr size_t kPlace = (sizeof(TreeItem) + alignof(std::max_align_t) - 1)
                                     & ~(alignof(std::max_align_t) - 1);
    static constexpr size_t kSlab = size_t(2) << 20;
    // A small tree takes one window, not the whole slab.
    static constexpr size_t kWindow = size_t(256) << 10;

    bool addSlab()
    {
        void* mapped = mmap(nullptr, kSlab, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1,
                            0);
        if (mapped == MAP_FAILED)
            return false;
        m_next = static_cast<char*>(mapped);
        m_present = m_next;
        m_end = m_next + kSlab;
        return true;
    }

    void makePresent()
    {
        const size_t length = std::min(kWindow, size_t(m_end - m_present));
#ifdef MADV_POPULATE_WRITE
        // Only a hint: a kernel without it leaves the pages to their faults.
        madvise(m_present, length, MADV_POPULATE_WRITE);
#endif
        m_present += length;
    }

    std::mutex m_mutex;
    FreePlace* m_free = nullptr;
    char* m_next = nullptr;
    char* m_present = nullptr;
    char* m_end = nullptr;
};

bool ItemLessThan(const TreeItem* a, const TreeItem* b)
{
    if (a->bean.kind != b->bean.kind)
        return a->bean.kind < b->bean.kind;
    if (a->parent && a->parent->bean.kind == TREE_NODE_DEVICE)
        return a->bean.number < b->bean.number;
    return PinyinManager::GetInstance()->CompareKeys(a->bean.pinyin, b->bean.pinyin) < 0;
}

bool ItemGreaterThan(const TreeItem* a, const TreeItem* b)
{
    return ItemLessThan(b, a);
}

// A keyword's filter opens the rows it shows, one by one: the view's
// expand-all laid out the whole tree at once, before the layout that the
// newly hidden rows had already asked for.
void treeModelExpandShown(TreeViewEx* view, const TreeItem* item, const QModelIndex& index)
{
    if (view && item->HasChildren() && !view->isExpanded(index))
        view->expand(index);
}

} // namespace

int NodeKindOfChannelType(int channelType)
{
    switch (channelType) {
    case 0: return TREE_NODE_CHANNEL;
    case 1: return TREE_NODE_DECODER_CHN;
    case 2: return TREE_NODE_ALARM_IN;
    case 3: return TREE_NODE_ALARM_OUT;
    case 5: return TREE_NODE_AUDIO;
    case 7: return TREE_NODE_ACCESS_POINT;
    case 8: return TREE_NODE_DOOR;
    case 10: return TREE_NODE_ALARM_IN;
    case 11: return TREE_NODE_WALL_LOCAL_OUTPUT;
    default: return -1;
    }
}

bool IsOnlineStatus(int status)
{
    return SvcIsOnlineStatus(status);
}

qint64 TreeIdToInt64(const QVariant& id)
{
    if (id.type() == QVariant::LongLong)
        return id.toLongLong();
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    return ok ? value : 0;
}

uint qHash(const TreeItemKey& key, uint seed)
{
    // Channel ids share their low 32 bits with their device, so the whole id
    // and the kinds take part; otherwise one device's channels all collide.
    return qHash(qMakePair(key.id, key.parentId), seed) ^ uint(key.kind * 31 + key.parentKind);
}

QString TreeFilterFolded(const QString& text)
{
    // Most names are plain ASCII: folded by lowering A-Z, and shared as they
    // are when they hold no capital.
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    bool ascii = true;
    bool capitals = false;
    for (const QChar* c = begin; c < end && ascii; ++c) {
        ascii = c->unicode() < 0x80;
        capitals = capitals || (c->unicode() >= 'A' && c->unicode() <= 'Z');
    }
    if (ascii) {
        if (!capitals)
            return text;
        QString out(text.size(), Qt::Uninitialized);
        QChar* o = out.data();
        for (const QChar* c = begin; c < end; ++c, ++o) {
            const ushort u = c->unicode();
            *o = QChar(ushort(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u));
        }
        return out;
    }
    // Otherwise folded a code point at a time with the table a
    // case-insensitive compare uses; a pair of surrogates is one code point.
    QString out;
    out.reserve(text.size());
    for (const QChar* c = begin; c < end; ++c) {
        uint code = c->unicode();
        if (c->isHighSurrogate() && c + 1 < end && c[1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(*c, c[1]);
            ++c;
        }
        const uint folded = QChar::toCaseFolded(code);
        if (QChar::requiresSurrogates(folded)) {
            out.append(QChar(QChar::highSurrogate(folded)));
            out.append(QChar(QChar::lowSurrogate(folded)));
        } else {
            out.append(QChar(ushort(folded)));
        }
    }
    return out == text ? text : out;
}

// ---------------------------------------------------------------------------
// TreeItem

TreeItem::TreeItem(TreeItem* parent)
    : parent(parent)
{}

TreeItem::~TreeItem()
{
    qDeleteAll(children);
}

void* TreeItem::operator new(size_t size)
{
    // A class derived from TreeItem is of another size: the heap's. Under
    // AddressSanitizer every node is the heap's too, so that a node used
    // after its delete is still caught.
    if (size != sizeof(TreeItem) || kNodesFromHeap)
        return ::operator new(size);
    if (void* place = TreeItemSlabs::instance().allocate())
        return place;
    throw std::bad_alloc();
}

void TreeItem::operator delete(void* node, size_t size)
{
    if (!node)
        return;
    if (size == sizeof(TreeItem) && !kNodesFromHeap)
        TreeItemSlabs::instance().release(node);
    else
        ::operator delete(node);
}

void TreeItem::AppendChild(TreeItem* child)
{
    children.append(child);
    child->m_rowHint = children.size() - 1;
}

void TreeItem::RemoveChild(TreeItem* child)
{
    const int at = children.indexOf(child);
    if (at < 0)
        return;
    children.removeAt(at);
    delete child;
}

TreeItem* TreeItem::Child(int row) const
{
    return children.value(row, nullptr);
}

int TreeItem::Row() const
{
    if (!parent)
        return 0;
    // Views ask for rows all the time; a remembered position, checked before
    // use, keeps that constant-time for wide trees.
    const QList<TreeItem*>& siblings = parent->children;
    if (m_rowHint >= 0 && m_rowHint < siblings.size() && siblings.at(m_rowHint) == this)
        return m_rowHint;
    m_rowHint = siblings.indexOf(const_cast<TreeItem*>(this));
    return m_rowHint;
}

// ---------------------------------------------------------------------------
// TreeModel: item-model contract

TreeModel::TreeModel(TreeViewEx* view, bool checkable, QObject* parent, TreeColumn column)
    : QAbstractItemModel(parent)
    , m_checkable(checkable)
    , m_column(std::move(column))
    , m_view(view)
    , m_root(new TreeItem(nullptr))
{}

TreeModel::~TreeModel()
{
    delete m_root;
}

TreeItem* TreeModel::ItemOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    return static_cast<TreeItem*>(index.internalPointer());
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem* parentItem = parent.isValid() ? ItemOf(parent) : m_root;
    TreeItem* child = nullptr;
    if (parentItem)
        child = m_presenting ? parentItem->m_shown.value(row, nullptr) : parentItem->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    TreeItem* item = ItemOf(index);
    if (!item)
        return QModelIndex();
    TreeItem* parentItem = item->Parent();
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(ModelRow(parentItem), 0, parentItem);
}

int TreeModel::ModelRow(const TreeItem* item) const
{
    return m_presenting ? item->m_shownRow : item->Row();
}

QModelIndex TreeModel::ChildIndex(TreeItem* child) const
{
    // Only for a child that the model presents: one not filtered out, below
    // a presented node.
    return createIndex(ModelRow(child), 0, child);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    TreeItem* parentItem = parent.isValid() ? ItemOf(parent) : m_root;
    if (!parentItem) {
        UiLog(4, "UI/treemodel", __LINE__, "pParentItem is null");
        return 0;
    }
    if (m_presenting)
        return parentItem->m_shown.size();
    // Asked first when the view opens the row: the view has not been told of
    // any child yet, so they are made here without notifying it.
    MakeChildren(parentItem);
    return parentItem->ChildCount();
}

bool TreeModel::hasChildren(const QModelIndex& parent) const
{
    // Asked of every row the view lays out; answered without rowCount()'s
    // checks and log.
    if (parent.column() > 0)
        return false;
    const TreeItem* item = parent.isValid() ? ItemOf(parent) : m_root;
    if (!item)
        return false;
    return m_presenting ? !item->m_shown.isEmpty() : item->HasChildren();
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    TreeItem* item = ItemOf(index);
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return item->bean.name;
    case Qt::ForegroundRole:
        return m_column.foreground ? m_column.foreground(*item) : QColor(Qt::white);
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return int(item->checked ? Qt::Checked : Qt::Unchecked);
        return QVariant();
    case TreePlayingRole: return m_column.playing ? QVariant(m_column.playing(*item)) : QVariant();
    default: return QVariant();
    }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    UpdateData(index, value, role, false);
    if (role == Qt::CheckStateRole) {
        emit check_changed();
        RepaintView();
    }
    return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (index.column() == 0 && m_checkable)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool TreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    TreeItem* parentItem = ItemOf(parent);
    if (!parentItem)
        return false;
    const int last = std::min(row + count, rowCount(parent)) - 1;
    if (row < 0 || last < row)
        return true;
    beginRemoveRows(parent, row, last);
    for (int i = row; i <= last; ++i) {
        TreeItem* child = m_presenting ? parentItem->m_shown.at(row) : parentItem->Child(row);
        ForgetSubtree(child);
        if (m_presenting) {
            parentItem->m_shown.removeAt(row);
            for (int at = row; at < parentItem->m_shown.size(); ++at)
                parentItem->m_shown.at(at)->m_shownRow = at;
        }
        parentItem->RemoveChild(child);
    }
    endRemoveRows();
    return true;
}

// ---------------------------------------------------------------------------
// Building

TreeItem* TreeModel::AddItem(const TreeItem& item, TreeItem* parent)
{
    TreeItem* parentItem = parent ? parent : m_root;
    auto* node = new TreeItem(parentItem);
    node->bean = item.bean;
    node->buttons = item.buttons;
    node->hoverPictures = item.hoverPictures;
    node->iconPath = item.iconPath;
    node->overlayPictures = item.overlayPictures;
    return Added(node, item.marker);
}

TreeItem* TreeModel::AddItem(TreeItem&& item, TreeItem* parent)
{
    TreeItem* parentItem = parent ? parent : m_root;
    auto* node = new TreeItem(parentItem);
    node->bean = std::move(item.bean);
    node->buttons = std::move(item.buttons);
    node->hoverPictures = std::move(item.hoverPictures);
    node->iconPath = std::move(item.iconPath);
    node->overlayPictures = std::move(item.overlayPictures);
    return Added(node, item.marker);
}

TreeItem* TreeModel::Added(TreeItem* node, bool marker)
{
    node->marker = marker;
    // The sort keys are made when the node's level is first sorted, from the
    // name it has then: most trees are never sorted, and on a big site a key
    // lookup for each of tens of thousands of nodes is half the build.
    node->bean.pinyin = PinyinKeys(); // not clear(): that copies a shared list first
    node->parent->AppendChild(node);
    return node;
}

void TreeModel::SetPending(TreeItem* item, int slot)
{
    if (item && item != m_root && m_maker)
        item->m_pendingSlot = slot;
}

void TreeModel::MakeChildren(TreeItem* item) const
{
    if (!item || item->m_pendingSlot < 0)
        return;
    const int slot = item->m_pendingSlot;
    item->m_pendingSlot = -1;
    const int before = item->children.size();
    m_maker->MakeChildren(item, slot);
    // A ticked node's children are ticked: the node was ticked as a whole.
    if (item->checked) {
        auto* self = const_cast<TreeModel*>(this);
        for (int row = before; row < item->children.size(); ++row) {
            TreeItem* child = item->children.at(row);
            self->SetItemChecked(child, true);
            MakeChildren(child);
        }
    }
}

void TreeModel::SetFoldedName(TreeItem* item, const QString& folded)
{
    item->m_foldedName = folded;
    item->m_foldedFrom = item->bean.name;
}

bool TreeModel::PendingHolds(const TreeItem* item, const QSet<qint64>& ids, int kind) const
{
    return item->m_pendingSlot >= 0 && !ids.isEmpty()
           && m_maker->Holds(item, item->m_pendingSlot, ids, kind);
}

void TreeModel::CollectMade(const TreeItem* from, QList<TreeItem*>& out)
{
    for (TreeItem* child : from->children) {
        out.append(child);
        CollectMade(child, out);
    }
}

TreeItem* TreeModel::FindKeyBelow(TreeItem* item, const TreeItemKey& key) const
{
    if (PendingHolds(item, {key.id}, key.kind))
        MakeChildren(item);
    for (TreeItem* child : qAsConst(item->children)) {
        if (KeyOf(child) == key)
            return child;
        if (TreeItem* found = FindKeyBelow(child, key))
            return found;
    }
    return nullptr;
}

void TreeModel::ForgetSubtree(TreeItem* item)
{
    if (!item)
        return;
    ForgetKeptPicks();
    m_checked.remove(item);
    DropFilteredOut(item);
    for (TreeItem* child : qAsConst(item->children))
        ForgetSubtree(child);
}

void TreeModel::RemoveItem(TreeItem* item, TreeItem* parent)
{
    if (!item)
        return;
    while (!item->children.isEmpty())
        RemoveItem(item->children.last(), item);
    ForgetKeptPicks();
    m_checked.remove(item);
    DropFilteredOut(item);
    TreeItem* parentItem = parent ? parent : m_root;
    // Nothing presented may point at a deleted node.
    const int shownAt = parentItem->m_shown.indexOf(item);
    if (shownAt >= 0) {
        parentItem->m_shown.removeAt(shownAt);
        for (int at = shownAt; at < parentItem->m_shown.size(); ++at)
            parentItem->m_shown.at(at)->m_shownRow = at;
    }
    parentItem->RemoveChild(item);
}

void TreeModel::BeginUpdate(bool saveState)
{
    Clear(saveState);
    beginResetModel();
}

void TreeModel::Clear(bool saveState)
{
    if (!m_root->HasChildren()) {
        ForgetKeptPicks();
        m_presenting = false;
        return;
    }
    m_savedVScroll = 0;
    m_savedHScroll = 0;
    if (saveState) {
        // Nodes not made yet hold no marks and no open rows of their own.
        QList<TreeItem*> all;
        CollectMade(m_root, all);
        if (m_checkable) {
            m_savedChecked.clear();
            for (TreeItem* item : qAsConst(all)) {
                if (item->checked && !item->HasChildren())
                    m_savedChecked.insert(KeyOf(item));
            }
        }
        GetCurrentKey(m_savedCurrent);
        // A current row the filter dropped is still the current one.
        if (m_savedCurrent == TreeItemKey() && m_keptCurrent)
            m_savedCurrent = KeyOf(m_keptCurrent);
        m_savedExpanded.clear();
        for (TreeItem* item : qAsConst(all)) {
            if (item->expanded)
                m_savedExpanded.insert(KeyOf(item));
        }
        if (m_view) {
            m_savedVScroll = m_view->verticalScrollBar()->value();
            m_savedHScroll = m_view->horizontalScrollBar()->value();
        }
    }
    ForgetKeptPicks();
    // A filter that dropped rows presents fewer, perhaps none.
    const int rows = rowCount();
    if (rows > 0)
        beginRemoveRows(QModelIndex(), 0, rows - 1);
    qDeleteAll(m_root->children);
    m_root->children.clear();
    m_root->m_shown.clear();
    m_presenting = false;
    if (rows > 0)
        endRemoveRows();
    m_checked.clear();
    m_filteredOut.clear();
}

void TreeModel::RestoreChecked(TreeItem* item)
{
    QSet<qint64> ids;
    for (const TreeItemKey& key : qAsConst(m_savedChecked))
        ids.insert(key.id);
    RestoreCheckedBelow(item, ids);
}

void TreeModel::RestoreCheckedBelow(TreeItem* item, const QSet<qint64>& ids)
{
    for (TreeItem* child : qAsConst(item->children)) {
        if (PendingHolds(child, ids, TREE_NODE_NONE))
            MakeChildren(child);
        if (child->HasChildren()) {
            RestoreCheckedBelow(child, ids);
            // Children not made yet were not ticked.
            bool all = !child->IsPending();
            for (TreeItem* grandChild : qAsConst(child->children))
                all = all && grandChild->checked;
            if (all)
                SetItemChecked(child, true);
        } else {
            const TreeItemKey key = KeyOf(child);
            auto it = m_savedChecked.find(key);
            if (it != m_savedChecked.end()) {
                m_savedChecked.erase(it);
                SetItemChecked(child, true);
            }
        }
    }
}

void TreeModel::RestoreExpanded(TreeItem* item)
{
    for (TreeItem* child : qAsConst(item->children)) {
        auto it = m_savedExpanded.find(KeyOf(child));
        if (it == m_savedExpanded.end())
            continue;
        m_savedExpanded.erase(it);
        MakeChildren(child);
        RestoreExpanded(child);
        if (m_view)
            m_view->expand(IndexOfItem(child));
    }
}

TreeItem* TreeModel::FindReselectItem() const
{
    if (m_savedCurrent == TreeItemKey())
        return nullptr;
    return FindKeyBelow(m_root, m_savedCurrent);
}

void TreeModel::EndUpdate(bool sort, bool restore)
{
    if (sort)
        SortChildren(m_root, false);
    endResetModel();
    if (!restore) {
        ExpandTopLevel();
        return;
    }
    if (m_checkable && !m_savedChecked.isEmpty())
        RestoreChecked(m_root);
    if (!m_savedExpanded.isEmpty()) {
        RestoreExpanded(m_root);
    } else if (m_view) {
        for (TreeItem* child : qAsConst(m_root->children))
            m_view->expand(IndexOfItem(child));
    }
    if (m_view) {
        // The scroll ranges follow the layout, so lay the rows out first.
        m_view->doItemsLayout();
        m_view->verticalScrollBar()->setValue(m_savedVScroll);
        m_view->horizontalScrollBar()->setValue(m_savedHScroll);
        if (TreeItem* item = FindReselectItem())
            m_view->setCurrentIndex(IndexOfItem(item));
    }
}

void TreeModel::ExpandTopLevel()
{
    if (!m_view)
        return;
    if (m_view->IsExpandAllOnReset()) {
        ExpandAll();
        return;
    }
    for (int row = 0; row < m_root->ChildCount(); ++row)
        m_view->expand(index(row, 0));
}

void TreeModel::Reset()
{
    beginResetModel();
    m_presenting = false;
    ForgetKeptPicks();
    endResetModel();
    // A reset view shows every row again.
    ForgetFilteredOut();
    ExpandTopLevel();
}

void TreeModel::SetFilterDropsRows(bool on)
{
    if (on == m_dropsRows)
        return;
    // Whatever the last filter did is undone first; the owner filters again.
    if (m_presenting || !m_filteredOut.empty())
        Filter(QString());
    m_dropsRows = on;
}

// ---------------------------------------------------------------------------
// Queries and selection

void TreeModel::GetAllItems(TreeItem* from, QList<TreeItem*>& out) const
{
    TreeItem* start = from ? from : m_root;
    MakeChildren(start);
    for (TreeItem* child : qAsConst(start->children)) {
        out.append(child);
        GetAllItems(child, out);
    }
}

TreeItem* TreeModel::GetCurrentItem() const
{
    if (!m_view)
        return nullptr;
    const QModelIndex current = m_view->currentIndex();
    if (current.model() != this)
        return nullptr;
    return ItemOf(current);
}

QVariant TreeModel::GetCurrentId() const
{
    TreeItem* item = GetCurrentItem();
    return item ? item->bean.id : QVariant(int(-1));
}

TreeItemKey TreeModel::KeyOf(const TreeItem* item) const
{
    TreeItemKey key;
    if (!item)
        return key;
    key.id = TreeIdToInt64(item->bean.id);
    key.kind = item->bean.kind;
    const TreeItem* p = item->parent;
    if (!p || p == m_root) {
        key.parentId = 0;
        key.parentKind = TREE_NODE_NONE;
    } else {
        key.parentId = TreeIdToInt64(p->bean.id);
        key.parentKind = p->bean.kind;
    }
    return key;
}

void TreeModel::GetCurrentKey(TreeItemKey& out) const
{
    TreeItem* item = GetCurrentItem();
    out = item ? KeyOf(item) : TreeItemKey();
}

QModelIndex TreeModel::IndexOfItem(TreeItem* item, const QModelIndex& parent) const
{
    if (!item || item == m_root)
        return QModelIndex();
    // Walk up from the node instead of searching the whole tree; the result is
    // the same node, but only if it lies below the given parent.
    TreeItem* parentItem = parent.isValid() ? ItemOf(parent) : m_root;
    // A row the filter dropped, or one below it, has no index.
    if (m_presenting) {
        for (const TreeItem* p = item; p && p != m_root; p = p->parent) {
            if (p->filteredOut)
                return QModelIndex();
        }
    }
    for (TreeItem* p = item->parent; p; p = p->parent) {
        if (p == parentItem) {
            const int row = ModelRow(item);
            return row < 0 ? QModelIndex() : createIndex(row, 0, item);
        }
    }
    return QModelIndex();
}

bool TreeModel::SelectItemById(const QVariant& id, int kind, const QModelIndex& parent)
{
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex idx = index(row, 0, parent);
        TreeItem* item = ItemOf(idx);
        if (item && item->bean.id == id && (kind == TREE_NODE_NONE || item->bean.kind == kind)) {
            if (m_view) {
                m_view->setCurrentIndex(idx);
                m_view->scrollTo(idx, QAbstractItemView::EnsureVisible);
            }
            return true;
        }
        // Below a node whose children are not made, only one that holds it.
        if (item && item->IsPending() && !PendingHolds(item, {TreeIdToInt64(id)}, kind))
            continue;
        if (SelectItemById(id, kind, idx))
            return true;
    }
    return false;
}

QModelIndex TreeModel::FindIndexById(const QVariant& id, int kind, const QModelIndex& parent) const
{
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex idx = index(row, 0, parent);
        TreeItem* item = ItemOf(idx);
        if (item && item->bean.id == id) {
            if (kind == TREE_NODE_NONE || item->bean.kind == kind)
                return idx;
            continue; // same id, other kind: its subtree is passed over
        }
        if (item && item->IsPending() && !PendingHolds(item, {TreeIdToInt64(id)}, kind))
            continue;
        const QModelIndex found = FindIndexById(id, kind, idx);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

bool TreeModel::FindItemById(TreeItem* from, qint64 id, int kind, TreeItem** out) const
{
    if (!out)
        return false;
    TreeItem* start = from ? from : m_root;
    if (start != m_root && start->bean.kind == kind && TreeIdToInt64(start->bean.id) == id) {
        *out = start;
        return true;
    }
    if (PendingHolds(start, {id}, kind))
        MakeChildren(start);
    for (TreeItem* child : qAsConst(start->children)) {
        if (FindItemById(child, id, kind, out))
            return true;
    }
    return false;
}

void TreeModel::GetVisibleIds(int kind, QList<qint64>& out, const QModelIndex& parent) const
{
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex idx = index(row, 0, parent);
        TreeItem* item = ItemOf(idx);
        // A hidden row hides what lies below it.
        if (!item || item->filteredOut)
            continue;
        // Top-level nodes themselves are not tested, only what lies below them.
        if (parent.isValid() && item->bean.kind == kind)
            out.append(TreeIdToInt64(item->bean.id));
        GetVisibleIds(kind, out, idx);
    }
}

void TreeModel::SetFilteredOut(TreeItem* item, int row, const QModelIndex& parent, bool hide)
{
    // Without a view nothing hides; with one, the view is told of changes
    // only: each hidden row costs the view a persistent index. Dropped rows
    // are told in one reset.
    if (!m_view || item->filteredOut == hide)
        return;
    item->filteredOut = hide;
    if (hide) {
        item->m_filteredSlot = int(m_filteredOut.size());
        m_filteredOut.push_back(item);
    } else {
        DropFilteredOut(item);
    }
    if (!m_dropsRows)
        m_view->setRowHidden(row, parent, hide);
}

void TreeModel::DropFilteredOut(TreeItem* item)
{
    const int slot = item->m_filteredSlot;
    if (slot < 0)
        return;
    TreeItem* last = m_filteredOut.back();
    m_filteredOut[size_t(slot)] = last;
    last->m_filteredSlot = slot;
    m_filteredOut.pop_back();
    item->m_filteredSlot = -1;
}

void TreeModel::ShowSubtree(TreeItem* item, const QModelIndex& index)
{
    // Below a match every row shows.
    MakeChildren(item);
    for (int row = 0; row < item->ChildCount(); ++row) {
        TreeItem* child = item->children.at(row);
        const QModelIndex idx = createIndex(row, 0, child);
        SetFilteredOut(child, row, index, false);
        if (!m_dropsRows)
            treeModelExpandShown(m_view, child, idx);
        ShowSubtree(child, idx);
        // Shown again, the children may include unchecked ones that were
        // hidden when this node was ticked.
        MarkFromVisibleChildren(child, idx);
    }
}

void TreeModel::ShowAllFilteredOut()
{
    // Walked as it is and emptied once, keeping its room for the next filter.
    for (TreeItem* item : m_filteredOut) {
        item->filteredOut = false;
        item->m_filteredSlot = -1;
        const QModelIndex idx = IndexOfItem(item);
        if (m_view && idx.isValid())
            m_view->setRowHidden(idx.row(), idx.parent(), false);
    }
    m_filteredOut.clear();
}

void TreeModel::ForgetFilteredOut()
{
    for (TreeItem* item : m_filteredOut) {
        item->filteredOut = false;
        item->m_filteredSlot = -1;
    }
    m_filteredOut.clear();
}

bool TreeModel::MarkMatches(TreeItem* item, const QString& foldedKeyword, int& nodes)
{
    bool any = false;
    for (TreeItem* child : qAsConst(item->children)) {
        ++nodes;
        // The node's name is what the row shows; read directly, not through
        // a QVariant per row, and folded once rather than on every keystroke.
        const QString& name = child->bean.name;
        if (child->m_foldedFrom.constData() != name.constData()
            || child->m_foldedFrom.size() != name.size()) {
            child->m_foldedName = TreeFilterFolded(name);
            child->m_foldedFrom = name;
        }
        child->m_nameMatch = child->m_foldedName.contains(foldedKeyword, Qt::CaseSensitive);
        // Children not made yet are made only where a name among them matches.
        if (child->m_pendingSlot >= 0 && !child->m_nameMatch
            && m_maker->NamesHold(child, child->m_pendingSlot, foldedKeyword))
            MakeChildren(child);
        child->m_belowMatch = MarkMatches(child, foldedKeyword, nodes);
        any = any || child->m_nameMatch || child->m_belowMatch;
    }
    return any;
}

void TreeModel::MarkFromVisibleChildren(TreeItem* parentItem, const QModelIndex& parent)
{
    if (!m_checkable || !parentItem || parentItem == m_root || !parentItem->HasChildren())
        return;
    // A node whose children are all hidden keeps its own mark: nothing
    // visible below it says otherwise.
    bool anyVisible = false;
    bool allChecked = true;
    for (const TreeItem* child : qAsConst(parentItem->children)) {
        if (child->filteredOut)
            continue;
        anyVisible = true;
        allChecked = allChecked && child->checked;
    }
    if (anyVisible && parentItem->checked != allChecked) {
        SetItemChecked(parentItem, allChecked);
        if (!m_resetting)
            emit dataChanged(parent, parent);
    }
}

void TreeModel::RemarkSubtree(TreeItem* item, const QModelIndex& index)
{
    if (!m_checkable)
        return;
    for (int row = 0; row < item->ChildCount(); ++row) {
        TreeItem* child = item->children.at(row);
        if (child->HasChildren())
            RemarkSubtree(child, createIndex(row, 0, child));
    }
    MarkFromVisibleChildren(item, index);
}

bool TreeModel::FilterChildren(TreeItem* parentItem, const QModelIndex& parent, bool showAll)
{
    bool matched = false;
    for (int row = 0; row < parentItem->ChildCount(); ++row) {
        TreeItem* child = parentItem->children.at(row);
        const QModelIndex idx = createIndex(row, 0, child);
        if (showAll || child->m_nameMatch) {
            SetFilteredOut(child, row, parent, false);
            if (!m_dropsRows)
                treeModelExpandShown(m_view, child, idx);
            ShowSubtree(child, idx);
            // A match shows all of its children: its own mark follows them.
            MarkFromVisibleChildren(child, idx);
        } else if (child->m_belowMatch) {
            SetFilteredOut(child, row, parent, false);
            if (!m_dropsRows)
                treeModelExpandShown(m_view, child, idx);
            FilterChildren(child, idx, false);
        } else {
            // Only the highest row without a match is hidden; hiding each row
            // below it too cost the view a persistent index per row.
            SetFilteredOut(child, row, parent, true);
            continue;
        }
        matched = true;
    }
    MarkFromVisibleChildren(parentItem, parent);
    return matched;
}

void TreeModel::Filter(const QString& keyword)
{
    if (m_dropsRows && m_view) {
        FilterDroppingRows(keyword);
        return;
    }
    if (keyword.isEmpty()) {
        // Every row shows again; only those the filter hid are touched.
        ShowAllFilteredOut();
        // Lower nodes first: a device ticked while some of its cameras were
        // hidden is no longer all ticked, and neither is its organisation.
        for (int row = 0; row < m_root->ChildCount(); ++row) {
            TreeItem* item = m_root->children.at(row);
            RemarkSubtree(item, createIndex(row, 0, item));
        }
        return;
    }
    int nodes = 0;
    MarkMatches(m_root, TreeFilterFolded(keyword), nodes);
    if (m_filteredOut.capacity() < size_t(nodes))
        m_filteredOut.reserve(size_t(nodes));
    FilterChildren(m_root, QModelIndex(), false);
}

void TreeModel::FilterDroppingRows(const QString& keyword)
{
    if (keyword.isEmpty() && !m_presenting) {
        // Nothing was dropped: only the marks follow the rows, as below.
        ForgetFilteredOut();
        for (int row = 0; row < m_root->ChildCount(); ++row) {
            TreeItem* item = m_root->children.at(row);
            RemarkSubtree(item, createIndex(row, 0, item));
        }
        return;
    }
    // What the user picked stays picked where it is still presented; with
    // nothing picked that shows, what an earlier filter dropped is picked
    // still, as a hidden row stays current.
    TreeItem* current = GetCurrentItem();
    QList<TreeItem*> selected;
    if (QItemSelectionModel* selection = m_view->selectionModel()) {
        const QModelIndexList indexes = selection->selectedIndexes();
        for (const QModelIndex& idx : indexes) {
            if (idx.model() == this)
                selected.append(ItemOf(idx));
        }
    }
    if (!current && selected.isEmpty()) {
        current = m_keptCurrent;
        selected = m_keptSelected;
    }
    m_keptCurrent = nullptr;
    m_keptSelected.clear();

    beginResetModel();
    m_resetting = true;
    if (keyword.isEmpty()) {
        ForgetFilteredOut();
        m_presenting = false;
    } else {
        int nodes = 0;
        MarkMatches(m_root, TreeFilterFolded(keyword), nodes);
        if (m_filteredOut.capacity() < size_t(nodes))
            m_filteredOut.reserve(size_t(nodes));
        FilterChildren(m_root, QModelIndex(), false);
        CollectShown(m_root);
        m_presenting = true;
    }
    m_resetting = false;
    endResetModel();

    if (m_presenting) {
        // A filter opens every row it presents that has rows below it. Laid
        // out once, on the next paint: the reset left the view's layout
        // pending, and an expand then only notes the row (the view's
        // expand-all would note every channel too).
        ExpandShown(m_root);
    } else {
        // Lower nodes first: a device ticked while some of its cameras were
        // dropped is no longer all ticked, and neither is its organisation.
        for (int row = 0; row < m_root->ChildCount(); ++row) {
            TreeItem* item = m_root->children.at(row);
            RemarkSubtree(item, createIndex(row, 0, item));
        }
        // The rows open as they were before and during the filter.
        ExpandFromFlags(m_root);
    }
    QItemSelectionModel* selection = m_view->selectionModel();
    for (TreeItem* item : qAsConst(selected)) {
        const QModelIndex idx = IndexOfItem(item);
        if (selection && idx.isValid())
            selection->select(idx, QItemSelectionModel::Select);
        else
            m_keptSelected.append(item);
    }
    const QModelIndex idx = IndexOfItem(current);
    if (selection && idx.isValid())
        selection->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    else
        m_keptCurrent = current;
}

void TreeModel::ForgetKeptPicks()
{
    m_keptCurrent = nullptr;
    m_keptSelected.clear();
}

void TreeModel::CollectShown(TreeItem* item)
{
    item->m_shown.clear();
    for (TreeItem* child : qAsConst(item->children)) {
        if (child->filteredOut)
            continue;
        child->m_shownRow = item->m_shown.size();
        item->m_shown.append(child);
        CollectShown(child);
    }
}

void TreeModel::ExpandFromFlags(TreeItem* item)
{
    // Nodes below a closed one keep their own state too, as the view keeps
    // it for rows it does not lay out.
    for (TreeItem* child : qAsConst(item->children)) {
        if (!child->HasChildren())
            continue;
        if (child->expanded)
            m_view->expand(ChildIndex(child));
        ExpandFromFlags(child);
    }
}

void TreeModel::ExpandShown(TreeItem* item)
{
    for (TreeItem* child : qAsConst(item->m_shown)) {
        if (!child->m_shown.isEmpty()) {
            m_view->expand(ChildIndex(child));
            child->SetExpanded(true);
            ExpandShown(child);
        }
    }
}

void TreeModel::MarkShownExpanded(TreeItem* item)
{
    for (TreeItem* child : qAsConst(item->m_shown)) {
        if (!child->m_shown.isEmpty()) {
            child->SetExpanded(true);
            MarkShownExpanded(child);
        }
    }
}

void TreeModel::MarkAllExpanded(TreeItem* item, bool expanded)
{
    // The view's expand-all and collapse-all send no per-node notification,
    // so the nodes' flags are brought in line here.
    for (TreeItem* child : qAsConst(item->children)) {
        if (child->HasChildren()) {
            child->SetExpanded(expanded);
            MarkAllExpanded(child, expanded);
        }
    }
}

void TreeModel::ExpandAll()
{
    SetAllExpanded(true);
}

void TreeModel::SetAllExpanded(bool expand)
{
    if (!m_view)
        return;
    if (expand)
        m_view->expandAll();
    else
        m_view->collapseAll();
    // Opened while a filter drops rows, only the presented rows open; the
    // others keep their state for when they show again.
    if (expand && m_presenting)
        MarkShownExpanded(m_root);
    else
        MarkAllExpanded(m_root, expand);
}

void TreeModel::SortChildren(TreeItem* item, bool descending)
{
    MakeChildren(item);
    // Children of a device are ordered by number, not by name.
    if (item->bean.kind != TREE_NODE_DEVICE) {
        PinyinManager* pinyin = PinyinManager::GetInstance();
        for (TreeItem* child : qAsConst(item->children))
            if (child->bean.pinyin.isEmpty() && !child->bean.name.isEmpty())
                pinyin->pinyinOf(child->bean.name, child->bean.pinyin);
    }
    // Stable, so siblings that compare equal keep the order they were added in.
    std::stable_sort(item->children.begin(), item->children.end(),
                     descending ? ItemGreaterThan : ItemLessThan);
    for (int row = 0; row < item->children.size(); ++row) {
        TreeItem* child = item->children.at(row);
        child->m_rowHint = row;
        SortChildren(child, descending);
    }
}

void TreeModel::SortTree(bool descending)
{
    // A layout change keeps the view's expanded, hidden and selected rows.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QList<TreeItem*> items;
    items.reserve(before.size());
    for (const QModelIndex& idx : before)
        items.append(ItemOf(idx));
    SortChildren(m_root, descending);
    if (m_presenting)
        CollectShown(m_root);
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i) {
        TreeItem* item = items.at(i);
        after.append(item ? createIndex(ModelRow(item), before.at(i).column(), item)
                          : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

// ---------------------------------------------------------------------------
// Check marks

void TreeModel::SetItemChecked(TreeItem* item, bool on)
{
    item->checked = on;
    if (on)
        m_checked.insert(item);
    else
        m_checked.remove(item);
}

void TreeModel::GetCheckedItems(QList<TreeItem*>& out, int kind) const
{
    out.clear();
    for (TreeItem* item : m_checked) {
        if (item->bean.kind == kind)
            out.append(item);
    }
}

void TreeModel::GetCheckedIds(QList<qint64>& out, int kind, bool inTreeOrder, bool unique) const
{
    out.clear();
    if (m_checked.isEmpty())
        return;
    QList<qint64> ids;
    if (inTreeOrder) {
        // A ticked node has its children made: those not made are not ticked.
        QList<TreeItem*> all;
        CollectMade(m_root, all);
        for (TreeItem* item : qAsConst(all)) {
            if (item->checked && item->bean.kind == kind)
                ids.append(TreeIdToInt64(item->bean.id));
        }
    } else {
        for (TreeItem* item : m_checked) {
            if (item->bean.kind == kind)
                ids.append(TreeIdToInt64(item->bean.id));
        }
    }
    if (unique)
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    out = ids;
}

void TreeModel::UncheckAll()
{
    const QSet<TreeItem*> checked = m_checked;
    for (TreeItem* item : checked) {
        const QModelIndex idx = IndexOfItem(item);
        if (idx.isValid())
            UpdateData(idx, int(Qt::Unchecked), Qt::CheckStateRole, true);
        else
            SetItemChecked(item, false);
    }
}

void TreeModel::ClearChecked()
{
    if (m_checked.isEmpty())
        return;
    UncheckAll();
    RepaintView();
    emit check_changed();
}

void TreeModel::SetCheckedIds(const QList<qint64>& ids, int kind, const QModelIndex& parent)
{
    if (ids.isEmpty()) {
        if (m_checked.isEmpty())
            return;
        UncheckAll();
        RepaintView();
        return;
    }
    if (!parent.isValid())
        m_checked.clear();
    const QSet<qint64> idSet(ids.begin(), ids.end());
    TreeItem* from = parent.isValid() ? ItemOf(parent) : m_root;
    if (from)
        SetCheckedIdsBelow(idSet, kind, from);
}

void TreeModel::SetCheckedIdsBelow(const QSet<qint64>& ids, int kind, TreeItem* parent)
{
    // Every node takes its mark, filtered out or not.
    for (TreeItem* item : qAsConst(parent->children)) {
        SetItemChecked(item, item->bean.kind == kind && ids.contains(TreeIdToInt64(item->bean.id)));
        if (PendingHolds(item, ids, kind))
            MakeChildren(item);
        if (item->HasChildren()) {
            SetCheckedIdsBelow(ids, kind, item);
            SetItemChecked(item, AllShownChildrenChecked(item));
        }
    }
}

bool TreeModel::AllShownChildrenChecked(const TreeItem* item) const
{
    // Children not made yet are not ticked; under a filter they are not shown.
    if (item->IsPending() && !m_presenting)
        return false;
    for (const TreeItem* child : qAsConst(item->children)) {
        if (!child->filteredOut && !child->checked)
            return false;
    }
    return true;
}

bool TreeModel::IsAllChildrenChecked(const QModelIndex& index) const
{
    const TreeItem* item = ItemOf(index);
    return item && AllShownChildrenChecked(item);
}

bool TreeModel::IsAllChildrenHidden(const QModelIndex& index) const
{
    const TreeItem* item = ItemOf(index);
    if (!item || !item->HasChildren())
        return false;
    for (const TreeItem* child : qAsConst(item->children)) {
        if (!child->filteredOut)
            return false;
    }
    return true;
}

void TreeModel::UpdateParentCheck(const QModelIndex& index)
{
    QModelIndex parentIdx = index.parent();
    while (parentIdx.isValid()) {
        TreeItem* parentItem = ItemOf(parentIdx);
        const bool all = IsAllChildrenChecked(parentIdx);
        if (parentItem->checked == all)
            return;
        SetItemChecked(parentItem, all);
        parentIdx = parentIdx.parent();
    }
}

void TreeModel::UpdateData(const QModelIndex& index, const QVariant& value, int role,
                           bool fromParent)
{
    TreeItem* item = ItemOf(index);
    if (!item || index.column() != 0)
        return;
    if (role == Qt::EditRole) {
        emit text_changed(index, value);
        return;
    }
    if (role != Qt::CheckStateRole)
        return;
    const int state = value.toInt();
    if (item->checked == (state == Qt::Checked))
        return;
    // Ticking a device ticks its channels: they are made first.
    MakeChildren(item);
    if (state == Qt::Unchecked)
        SetItemChecked(item, false);
    else if (state == Qt::Checked)
        SetItemChecked(item, true);
    if (!fromParent)
        UpdateParentCheck(index);
    for (TreeItem* child : qAsConst(item->children)) {
        if (!child->filteredOut)
            UpdateData(ChildIndex(child), value, role, true);
    }
}

void TreeModel::RepaintView()
{
    if (m_view)
        m_view->viewport()->update();
}

#include "moc_treemodel.cpp"
