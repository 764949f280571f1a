#pragma once

#include "skin/pinyin_manager.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

class TreeViewEx;

// Node kinds of every tree; drop targets and pages compare them by number.
enum TREE_NODE_TYPE_E : int {
    TREE_NODE_ORG = 0,    // organisation of kind 0
    TREE_NODE_FOLDER = 1, // favourites folder, play-history folder
    TREE_NODE_DEVICE = 2,
    TREE_NODE_CHANNEL = 3, // video channel
    TREE_NODE_DECODER_CHN = 4,
    TREE_NODE_ALARM_IN = 5, // also doorbell channels
    TREE_NODE_ALARM_OUT = 6,
    TREE_NODE_ACCESS_POINT = 8,
    TREE_NODE_DOOR = 9,
    TREE_NODE_AUDIO = 11,
    TREE_NODE_ALARM_TYPE = 13,
    TREE_NODE_SEQUENCE = 14,
    TREE_NODE_ALARM_TASK = 17,
    TREE_NODE_WALL_SCENE = 18,
    TREE_NODE_WALL_LOCAL_OUTPUT = 19,
    TREE_NODE_ORG_KIND2 = 20,
    TREE_NODE_VISITOR_PERMISSION = 21,
    TREE_NODE_SCENE_PLAN = 22,
    TREE_NODE_VIEW_PLAN = 23,
    TREE_NODE_VIEW_FOLDER = 24,
    TREE_NODE_ACCESS_FACE_LIB = 25,
    TREE_NODE_NONE = 26 // default of a new record; any kind in searches
};
Q_DECLARE_METATYPE(TREE_NODE_TYPE_E)

// Node kind of a library channel type in device trees; -1 for types that get
// no node.
int NodeKindOfChannelType(int channelType);

// Whether a device or channel status counts as online.
bool IsOnlineStatus(int status);

// A node id as 64 bits: the id itself when it holds one, else its conversion,
// 0 when it does not convert.
qint64 TreeIdToInt64(const QVariant& id);

// Identifies the same object again after a rebuild: the node's and its
// parent's id and kind.
struct TreeItemKey
{
    qint64 parentId = -1;
    qint64 id = -1;
    int kind = TREE_NODE_NONE;
    int parentKind = TREE_NODE_NONE;

    bool operator==(const TreeItemKey& o) const
    {
        return parentId == o.parentId && id == o.id && kind == o.kind && parentKind == o.parentKind;
    }
    bool operator!=(const TreeItemKey& o) const { return !(*this == o); }
};
uint qHash(const TreeItemKey& key, uint seed = 0);

// What a tree states of one of its nodes: its kind, id and name, and the
// status and number of the kinds that have them. Copied by value into the
// model, which owns the pinyin keys: it drops them when a node is added and
// makes them from the name when the node's level is sorted.
struct TreeNode
{
    TreeNode() = default;
    TreeNode(int kind, QVariant id, QString name, int status = 0, int number = 0)
        : id(std::move(id))
        , name(std::move(name))
        , status(status)
        , number(number)
        , kind(kind)
    {}

    QVariant id = QVariant(int(0)); // qlonglong for organisations, devices, channels
    QString name = QStringLiteral("");
    PinyinKeys pinyin;         // sort keys of the name, one per character
    int status = 0;            // 0, 5095 and 5116 are online
    int number = 0;            // channel number; orders the children of a device
    int kind = TREE_NODE_NONE; // TREE_NODE_TYPE_E, or a tree's own kinds
};

// The roles of a tree's one column, beyond the name (display and edit) and
// the check mark: one table for every tree (TreeModel::data).
enum TreeRole : int {
    // bool: a channel node playing on a live screen, which the view marks.
    // Answered only by trees whose column says what plays.
    TreePlayingRole = Qt::UserRole + 1,
};

class TreeItem;

// Makes, when they are first needed, the children of the nodes a tree added
// with them left for later (TreeModel::SetPending): a site of a hundred
// thousand channels shows its first rows without making the others. What the
// model asks of the children not made yet is answered here, so that a search
// or a selection makes only the nodes that hold what it looks for.
class TreeChildMaker
{
public:
    virtual ~TreeChildMaker() = default;
    // Adds the rest of pending's children through the model's AddItem, in
    // their order; slot is the one the node was set pending with.
    virtual void MakeChildren(TreeItem* pending, int slot) = 0;
    // Whether a node not made yet below pending has one of ids, of the kind
    // (TREE_NODE_NONE: of any kind).
    virtual bool Holds(const TreeItem* pending, int slot, const QSet<qint64>& ids,
                       int kind) const = 0;
    // Whether the name of a node not made yet below pending, folded as
    // TreeFilterFolded folds it, holds the folded keyword.
    virtual bool NamesHold(const TreeItem* pending, int slot,
                           const QString& foldedKeyword) const = 0;
};

// What a tree's column shows of a node beyond its name and check mark,
// stated once by the tree where it makes its model.
struct TreeColumn
{
    // TreePlayingRole; none: the role is not answered.
    std::function<bool(const TreeItem&)> playing;
    // The text's colour; none: white.
    std::function<QColor(const TreeItem&)> foreground;
};

// One node of a tree: the owner's record plus what the view and its delegate
// keep on it (hover buttons, pictures, check and expand flags, painted areas).
// A node owns its children.
class TreeItem
{
public:
    explicit TreeItem(TreeItem* parent = nullptr);
    // A node to add, as its tree states it.
    explicit TreeItem(TreeNode node)
        : bean(std::move(node))
    {}
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    // Nodes come from slabs of their own (see treemodel.cpp): a big site's
    // tens of thousands of rows would otherwise be megabytes of fresh heap
    // pages, each first touch a costly fault.
    static void* operator new(size_t size);
    static void operator delete(void* node, size_t size);

    void AppendChild(TreeItem* child); // the child's parent must be this node
    void RemoveChild(TreeItem* child);
    TreeItem* Child(int row) const;
    // The children made so far: a pending node has more (TreeModel::SetPending).
    int ChildCount() const { return children.size(); }
    bool HasChildren() const { return !children.isEmpty() || m_pendingSlot >= 0; }
    bool IsPending() const { return m_pendingSlot >= 0; }
    TreeItem* Parent() const { return parent; }
    int Row() const;

    void SetExpanded(bool on) { expanded = on; }
    void SetButtons(const QList<QPair<int, QString>>& list) { buttons = list; }
    void SetHoverPictures(const QStringList& list) { hoverPictures = list; }
    void SetHoveredButton(int index) { hoveredButton = index; }
    bool IsChecked() const { return checked; }

    TreeItem* parent = nullptr;
    QList<TreeItem*> children;
    TreeNode bean;
    QList<QPair<int, QString>> buttons; // (owner's button id, picture), left to right
    QStringList hoverPictures;
    bool expanded = false;
    bool checked = false;
    QRect rowRect;
    QRect textRect;
    QRect iconRect;
    int buttonsLeft = 0;
    QString iconPath;
    QStringList overlayPictures;
    bool marker = false;
    int hoveredButton = -1;
    // Hidden by the model's filter (or, in a model that drops filtered rows,
    // not presented). The filter hides the highest rows that hold no match
    // and leaves what lies below them as it was: their rows do not show
    // while they are hidden, and a later filter that shows them sets their
    // children again.
    bool filteredOut = false;

private:
    friend class TreeModel;
    mutable int m_rowHint = -1;
    // Children still to make: the slot the maker was given, or -1.
    int m_pendingSlot = -1;
    // The filter's keyword in the node's name, and anywhere below it: found
    // in one pass over the tree before the rows are shown and hidden.
    bool m_nameMatch = false;
    bool m_belowMatch = false;
    // The name folded for the filter, and the name it was folded from: a copy
    // that shares the name's text, so that a new or edited name (which no
    // longer shares it) is folded again on the next filter.
    QString m_foldedName;
    QString m_foldedFrom;
    // Where the node stands in the model's list of rows the filter hid.
    int m_filteredSlot = -1;
    // While a model that drops filtered rows has a filter: the children it
    // presents, and the node's row among its parent's.
    QVector<TreeItem*> m_shown;
    int m_shownRow = -1;
};

// The text a filter compares: every character case-folded, as a
// case-insensitive compare folds it, so that a case-sensitive search in
// folded names finds what a case-insensitive one finds in the names.
QString TreeFilterFolded(const QString& text);

// The model of every tree: one column over TreeItem nodes, showing what the
// tree's TreeColumn says, driving the one TreeViewEx it was given (hidden
// rows, expansion, current node, scroll bars).
// Owners rebuild it in one pass between BeginUpdate and EndUpdate, which keep
// expansion, check marks, the current node and the scroll position by key.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    TreeModel(TreeViewEx* view, bool checkable, QObject* parent = nullptr,
              TreeColumn column = TreeColumn());
    ~TreeModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Building
    TreeItem* AddItem(const TreeItem& item, TreeItem* parent = nullptr);
    // The same, taking what item holds: a big site's rows cost no copies.
    TreeItem* AddItem(TreeItem&& item, TreeItem* parent = nullptr);
    void RemoveItem(TreeItem* item, TreeItem* parent = nullptr);
    void BeginUpdate(bool saveState);
    void EndUpdate(bool sort, bool restore);
    void Clear(bool saveState);
    void Reset();
    void SetCheckable(bool on) { m_checkable = on; }
    bool IsCheckable() const { return m_checkable; }
    // A filter that drops the rows it does not show, instead of hiding them
    // in the view: the model then presents only the matches, the rows above
    // them and what lies below a match, laid out again as one reset.
    void SetFilterDropsRows(bool on);
    bool FilterDropsRows() const { return m_dropsRows; }
    // Children made on demand: item's, beyond those it has, are made by the
    // maker when first needed. Set during a build, on a node the view has not
    // been told of yet; the maker outlives the model's nodes.
    void SetChildMaker(TreeChildMaker* maker) { m_maker = maker; }
    void SetPending(TreeItem* item, int slot);
    // Makes item's children now if it still waits for them.
    void MakeChildren(TreeItem* item) const;
    // The node's name as TreeFilterFolded folds it, when its maker has it
    // folded already: the filter then folds it no more.
    void SetFoldedName(TreeItem* item, const QString& folded);

    // Queries and selection
    void GetAllItems(TreeItem* from, QList<TreeItem*>& out) const;
    bool IsRoot(TreeItem* item) const { return item == m_root; }
    TreeItem* GetCurrentItem() const;
    QVariant GetCurrentId() const;
    void GetCurrentKey(TreeItemKey& out) const;
    TreeItemKey KeyOf(const TreeItem* item) const;
    TreeItem* ItemOf(const QModelIndex& index) const;
    QModelIndex IndexOfItem(TreeItem* item, const QModelIndex& parent = QModelIndex()) const;
    bool SelectItemById(const QVariant& id, int kind = TREE_NODE_NONE,
                        const QModelIndex& parent = QModelIndex());
    QModelIndex FindIndexById(const QVariant& id, int kind,
                              const QModelIndex& parent = QModelIndex()) const;
    bool FindItemById(TreeItem* from, qint64 id, int kind, TreeItem** out) const;
    void GetVisibleIds(int kind, QList<qint64>& out,
                       const QModelIndex& parent = QModelIndex()) const;
    void Filter(const QString& keyword);
    void ExpandAll();
    void SetAllExpanded(bool expand);
    void SortTree(bool descending);

    // Check marks
    void GetCheckedItems(QList<TreeItem*>& out, int kind) const;
    void GetCheckedIds(QList<qint64>& out, int kind, bool inTreeOrder, bool unique) const;
    void SetCheckedIds(const QList<qint64>& ids, int kind,
                       const QModelIndex& parent = QModelIndex());
    void ClearChecked();
    bool IsAllChildrenChecked(const QModelIndex& index) const;
    bool IsAllChildrenHidden(const QModelIndex& index) const;

    // Applies an edit or a check change; fromParent is set when a parent passes
    // its new mark down to its visible children.
    void UpdateData(const QModelIndex& index, const QVariant& value, int role, bool fromParent);

signals:
    void check_changed();
    void text_changed(QModelIndex index, QVariant value);

private:
    // A new node under its parent, its record in place.
    TreeItem* Added(TreeItem* node, bool marker);
    // Whether a node not made yet below item has one of ids (TreeChildMaker::Holds).
    bool PendingHolds(const TreeItem* item, const QSet<qint64>& ids, int kind) const;
    // The nodes made so far, in tree order, none made for the walk.
    static void CollectMade(const TreeItem* from, QList<TreeItem*>& out);
    TreeItem* FindKeyBelow(TreeItem* item, const TreeItemKey& key) const;
    // The node's row in what the model presents, and its index there.
    int ModelRow(const TreeItem* item) const;
    QModelIndex ChildIndex(TreeItem* child) const;
    bool AllShownChildrenChecked(const TreeItem* item) const;
    void FilterDroppingRows(const QString& keyword);
    void ForgetKeptPicks();
    void CollectShown(TreeItem* item);
    void ExpandFromFlags(TreeItem* item);
    void ExpandShown(TreeItem* item);
    void MarkShownExpanded(TreeItem* item);
    void SetItemChecked(TreeItem* item, bool on);
    void UncheckAll();
    void UpdateParentCheck(const QModelIndex& index);
    bool FilterChildren(TreeItem* parentItem, const QModelIndex& parent, bool showAll);
    // Marks each node below item that holds keyword or has it below; counts
    // the nodes it passed. Whether any below item holds it.
    bool MarkMatches(TreeItem* item, const QString& foldedKeyword, int& nodes);
    void SetFilteredOut(TreeItem* item, int row, const QModelIndex& parent, bool hide);
    void DropFilteredOut(TreeItem* item);
    void ShowSubtree(TreeItem* item, const QModelIndex& index);
    void ShowAllFilteredOut();
    void ForgetFilteredOut();
    void MarkFromVisibleChildren(TreeItem* parentItem, const QModelIndex& parent);
    void RemarkSubtree(TreeItem* item, const QModelIndex& index);
    void SortChildren(TreeItem* item, bool descending);
    void SetCheckedIdsBelow(const QSet<qint64>& ids, int kind, TreeItem* parent);
    void RestoreChecked(TreeItem* item);
    void RestoreCheckedBelow(TreeItem* item, const QSet<qint64>& ids);
    void RestoreExpanded(TreeItem* item);
    TreeItem* FindReselectItem() const;
    void ForgetSubtree(TreeItem* item);
    void ExpandTopLevel();
    void MarkAllExpanded(TreeItem* item, bool expanded);
    void RepaintView();

    bool m_checkable = false;
    TreeChildMaker* m_maker = nullptr;
    const TreeColumn m_column;
    TreeViewEx* m_view = nullptr;
    TreeItem* m_root = nullptr;
    QSet<TreeItemKey> m_savedExpanded;
    QSet<TreeItemKey> m_savedChecked;
    TreeItemKey m_savedCurrent;
    int m_savedHScroll = 0;
    int m_savedVScroll = 0;
    QSet<TreeItem*> m_checked; // every checked node, leaves and parents
    // The rows the filter hid: a cleared filter shows these again without
    // walking the whole tree and asking the view about each row. Each node
    // knows its place, so that taking one out costs no search and no heap.
    std::vector<TreeItem*> m_filteredOut;
    bool m_dropsRows = false;
    // The current and selected nodes a filter dropped, picked again when a
    // later filter presents them, unless the user has picked rows since.
    TreeItem* m_keptCurrent = nullptr;
    QList<TreeItem*> m_keptSelected;
    // The model presents the nodes' shown lists rather than their children.
    bool m_presenting = false;
    // Between a reset's begin and end: no per-row notification.
    bool m_resetting = false;
};
