#pragma once

#include "common/observer_bridge.h"
#include "widgets/parent_delegate.h"
#include "widgets/treemodel.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeView>

#include <functional>

class QDrag;
class QMimeData;

// The tree view of every resource tree: rows with hover buttons, check boxes
// and icons painted by TreeItemDelegate; presses, double clicks and pointer
// moves become signals carrying the node's id, kind and button; channel drags
// start here. It also announces the library's skin change.
class TreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TreeViewEx(QWidget* parent = nullptr);
    ~TreeViewEx() override;

    // Drag type values of the "type" property: one node, or the checked channels.
    enum { DRAG_TYPE_NODE = 1002, DRAG_TYPE_CHECKED = 1004 };

    void SetDragEnabled(bool drag, bool anyStatus, bool parents);
    void SetButtonsRightAligned(bool on) { m_buttonsRightAligned = on; }
    void SetItemsExpandable(bool toggleOnPress);
    void SetExpandAllOnReset(bool on) { m_expandAllOnReset = on; }
    bool IsExpandAllOnReset() const { return m_expandAllOnReset; }
    void EnableHorizontalScroll();
    TreeItem* CurrentItem() const;

    void GetButtonIndex(TreeItem* node, const int& x, int& out) const;
    void GetButtonId(TreeItem* node, int index, int& out) const;
    bool IsOnItemText(TreeItem* node, const QPoint& pos) const;

    // The data a drag from the view would carry now (the caller owns it), with
    // the drag picture and whether it is the checked-channel drag; null when
    // nothing may be dragged. A node drag carries the row the left button
    // went down on while it is held, else the current row.
    QMimeData* CreateDragData(QString& picture, bool& checkedChannels) const;
    void StartItemDrag();
    void StartEmptyDrag(QObject* source);

    // Runs the drags the views start, in place of the drag's own loop, which
    // waits for the pointer (tests drop the data where they choose); null
    // restores that loop.
    using DragRunner = std::function<Qt::DropAction(QDrag*)>;
    static void SetDragRunner(DragRunner run);

signals:
    void click_left_button(long buttonId, const QModelIndex& index);
    void click_right_button(QVariant id, TREE_NODE_TYPE_E kind, QPoint globalPos);
    void mouse_double_click(const QModelIndex& index);
    void mouse_over_button(int buttonId);
    void mouse_over_item(int buttonId, const QModelIndex& index);
    void sig_mouse_leave_btn();
    void sig_preview_change(QPoint globalPos, const QModelIndex& index);
    void check_expanded();
    void sig_switch_style();

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    TreeItem* NodeAt(const QModelIndex& index) const;
    void HandleButtonClick(QMouseEvent* event, TreeItem* node, const QModelIndex& index);

    QPoint m_pressPos;
    // The row the left button went down on, while it is held.
    QPersistentModelIndex m_pressIndex;
    bool m_dragEnabled = false;
    bool m_dragAnyStatus = false;
    bool m_dragParents = false;
    bool m_buttonsRightAligned = false;
    bool m_expandAllOnReset = false;
    bool m_toggleOnPress = false;
    QPoint m_previewPos;
    QPersistentModelIndex m_hoveredIndex;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &TreeViewEx::sig_switch_style};
};

// Paints a tree row: background, branch arrow, icon with badges, check box,
// the elided name and the node's hover buttons, and stores in the node where
// each was painted so that the view's hit tests need no layout work.
class TreeItemDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    TreeItemDelegate(bool drawBranches, bool alwaysShowButtons, QObject* parent = nullptr);

    void SetCustomColor(bool use, const QString& colourName);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void DrawBackground(QPainter* painter, const QStyleOptionViewItem& option) const;
    void DrawBranch(QPainter* painter, const QRect& row, TreeItem* item) const;
    void UpdateFolderIcon(TreeItem* item) const;
    void DrawIcon(QPainter* painter, const QRect& row, TreeItem* item, bool checkable,
                  const QModelIndex& index) const;
    void DrawCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;
    int DrawText(QPainter* painter, const QStyleOptionViewItem& option, TreeItem* item, int offset,
                 const QModelIndex& index) const;
    void DrawButtons(QPainter* painter, const QStyleOptionViewItem& option, TreeItem* item,
                     int left) const;

    bool m_drawBranches = false;
    bool m_alwaysShowButtons = false;
    bool m_useCustomBackground = false;
    QColor m_customBackground;
};
