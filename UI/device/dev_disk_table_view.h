#pragma once

// A table in which the operator hands out disk space: each row shows a
// disk's name, a bar of its capacity (used otherwise, already assigned,
// being added, free) and the amount assigned after the change. Dragging
// along the bar sets the amount to add. The embedding page owns both lists
// and keeps an entry in each for every model row.

#include <QList>
#include <QModelIndex>
#include <QStyledItemDelegate>
#include <QTableView>

#include <string>

class QMouseEvent;
class QPainter;

// One disk row. All amounts share one unit; the part used otherwise is
// total - assigned - free.
struct DiskDistributeInfo
{
    std::string name;
    int total = 0;
    int free = 0;
    int assigned = 0;
};

class DiskDistributeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DiskDistributeDelegate(QObject* parent = nullptr);

    void SetData(QList<DiskDistributeInfo>* disks, QList<int>* added);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void PaintBar(QPainter* painter, const QRect& r, const DiskDistributeInfo& disk,
                  unsigned added) const;

    QList<DiskDistributeInfo>* m_disks = nullptr;
    QList<int>* m_added = nullptr;
};

class DevDiskTableView : public QTableView
{
    Q_OBJECT
public:
    explicit DevDiskTableView(QWidget* parent = nullptr);

    void SetData(QList<DiskDistributeInfo>* disks, QList<int>* added);

signals:
    // A drag changed the added amount of the index's row.
    void data_changed(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QList<DiskDistributeInfo>* m_disks = nullptr;
    QList<int>* m_added = nullptr;
    DiskDistributeDelegate* m_delegate = nullptr;
};
