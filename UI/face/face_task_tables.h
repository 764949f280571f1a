#pragma once

// Two-level tables of the face monitoring tasks shown flat: parent rows that
// expand into child rows inserted below them. The configuration table lists a
// task's members (parents) and the devices each is configured on (children),
// with a details button on members and an activate button on every inactive
// row; the result table lists the devices a run failed on (parents) and the
// members that failed there (children) with the error text. The owners keep
// the row lists, change them on expand and reset the models.

#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "svc_beans_face.h"

#include <QHash>
#include <QList>
#include <QStyledItemDelegate>

// Role answering whether a row is a device row.
constexpr int kFaceTaskDeviceRowRole = 255;

class TaskConInfoTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit TaskConInfoTableView(QWidget* parent = nullptr);

    // 0 none, 1 the pointer is on the details button, 2 on the activate button.
    int HoverState(int row) const { return m_hover.value(row, 0); }
    int HoverRow() const { return m_hoverRow; }

    // The two 24 x 24 buttons of an Operation cell: 0 details, 1 activate.
    static QRect ButtonSquare(const QRect& cell, int which);
    // Which button of the row's Operation cell a point is on: 0 none, 1
    // details (member rows), 2 activate (inactive rows).
    int ButtonAt(const QModelIndex& index, const QPoint& pos) const;

signals:
    void expand_row(int row);
    void show_member(int row);
    void start_monitor(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Kept for every row the pointer visited, however long the table.
    QHash<int, int> m_hover;
    int m_hoverRow = -1;
};

// A model over a row list its owner keeps.
class FaceTaskRowsModel : public ModelEx
{
    Q_OBJECT
public:
    // parentKind: the row kind that expands (1 members, 0 devices).
    FaceTaskRowsModel(TableViewEx* view, QList<CFaceTaskConfigShowInfo>* rows, int parentKind,
                      QObject* parent);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The name in column 1, the device-row flag, the expand state and the
    // id; the rest as ModelEx answers.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    // The index's row; null for an index outside the list.
    const CFaceTaskConfigShowInfo* RowAt(const QModelIndex& index) const;

private:
    QList<CFaceTaskConfigShowInfo>* m_rows;
    int m_parentKind;
};

class TaskConInfoModelEx : public FaceTaskRowsModel
{
    Q_OBJECT
public:
    TaskConInfoModelEx(TaskConInfoTableView* view, QList<CFaceTaskConfigShowInfo>* rows,
                       QObject* parent = nullptr);
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

class TaskConInfoViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TaskConInfoViewDelegate(TaskConInfoTableView* view, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    TaskConInfoTableView* m_view;
};

class TaskResultInfoTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit TaskResultInfoTableView(QWidget* parent = nullptr);

signals:
    void expand_row(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class TaskResultInfoModelEx : public FaceTaskRowsModel
{
    Q_OBJECT
public:
    TaskResultInfoModelEx(TaskResultInfoTableView* view, QList<CFaceTaskConfigShowInfo>* rows,
                          QObject* parent = nullptr);
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};

class TaskResultInfoViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TaskResultInfoViewDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Expands or collapses the parent row of a two-level row list: children
// (rows of the other kind) are inserted below it, or the run of them that
// follows it is removed. parentKind is the row kind of parents. True when
// the list changed.
bool FaceTaskToggleRow(QList<CFaceTaskConfigShowInfo>& rows, int row, int parentKind,
                       const QList<CFaceTaskConfigShowInfo>& children);
