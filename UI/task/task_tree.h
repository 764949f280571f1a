#pragma once

// The batch-configuration page of the task window: a two-level tree whose
// top rows are batches (one configuration sent to several devices) and whose
// rows below are the devices with their results; the view's stop zone and
// expansion bookkeeping, and the painter of both row kinds.

#include "svc_types.h"

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QStyleOptionProgressBar>
#include <QStyledItemDelegate>
#include <QTreeView>

// One node; the parent owns its children.
class TaskTreeItem
{
public:
    explicit TaskTreeItem(TaskTreeItem* parent = nullptr);
    ~TaskTreeItem();

    TaskTreeItem(const TaskTreeItem&) = delete;
    TaskTreeItem& operator=(const TaskTreeItem&) = delete;

    void AppendChild(TaskTreeItem* item);
    void PrependChild(TaskTreeItem* item);
    // Takes the item out of the children and deletes it.
    void RemoveChild(TaskTreeItem* item);
    TaskTreeItem* Child(int row) const;
    int ChildCount() const { return children.size(); }
    TaskTreeItem* Parent() const { return parent; }
    int Row() const;
    bool HasChildren() const { return !children.isEmpty(); }
    void SetExpanded(bool on) { expanded = on; }

    // Copies the record fields (not the links, the expanded flag or the row kind).
    void CopyFields(const TaskTreeItem& from);

    enum { ITEM_CONFIG = 2 };
    enum { STATE_SUCCEEDED = 0, STATE_WAITING = 1, STATE_FAILED = 2 };
    enum { KIND_RECORD_SCHEDULE = 2 };

    TaskTreeItem* parent = nullptr;
    QList<TaskTreeItem*> children;
    int itemType = ITEM_CONFIG;
    int batchId = 0;
    QString title;
    QString devType;
    QString address;
    int progress = 0;
    QString statusText;
    int state = 0;
    DEV_ID deviceId = 0;
    QString curVersion;
    QString newVersion;
    bool expanded = false;
    int rowKind = 0;
};

class TaskTreeViewEx;
class UpgradeDelegate;

class TaskTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    TaskTreeModel(TaskTreeViewEx* view, QObject* parent = nullptr);
    ~TaskTreeModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A new batch row, first among the batches, with a copy of each item as
    // its device rows. Rows are not announced; the caller resets the model.
    TaskTreeItem* AddBatch(int batchId, const QList<TaskTreeItem*>& items, int rowKind);
    // The first row, depth first below parent, with the item's batch id.
    QModelIndex FindIndex(const TaskTreeItem* item, const QModelIndex& parent) const;
    // Batch rows without device rows are hidden in the view.
    void HideEmptyBatches();
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

    TaskTreeItem* Root() const { return m_root; }
    static TaskTreeItem* ItemOf(const QModelIndex& index);

private:
    TaskTreeViewEx* m_view;
    TaskTreeItem* m_root;
    UpgradeDelegate* m_delegate;
};

class TaskTreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TaskTreeViewEx(QWidget* parent = nullptr);

    // Width of the strip at the right that holds a batch row's stop button.
    static constexpr int kStopZone = 33;
    // Whether a point of the viewport lies on a batch row's stop zone.
    bool IsStopZone(const QPoint& pos) const;

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class UpgradeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit UpgradeDelegate(QTreeView* view, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // What a batch row shows at its right: the mean progress of its device
    // rows, and whether one of them still waits.
    static int MeanProgress(const TaskTreeItem* batch);
    static bool IsRunning(const TaskTreeItem* batch);
    static QString BatchTitle(const TaskTreeItem* batch);
    // "n succeeded, m failed." once no device row waits.
    static QString SummaryText(const TaskTreeItem* batch);
    static QStyleOptionProgressBar SummaryBar(const QRect& rect, int mean);

private:
    void PaintDevice(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index, const TaskTreeItem* item) const;
    void PaintBatch(QPainter* painter, const QStyleOptionViewItem& option,
                    const TaskTreeItem* item) const;

    QTreeView* m_view;
};
