#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVector>

class TableViewEx;

// The tick that a check column shows.
inline const QString kCheckLabel = QStringLiteral("\u221A");

// Base of the client's table models. It gives every list the same check
// column (marks kept by record id, so they follow the records through sorts
// and refreshes), hover row, indented header labels, keyword filter hiding rows
// in the view, and a stable sort by the displayed texts in pinyin, numeric or
// IPv4 order. Subclasses keep their records, answer the cell texts under
// TEXT_ROLE and swap two records on changePos.
class ModelEx : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum { TEXT_ROLE = Qt::UserRole + 2 };
    enum { SORT_TEXT = 0, SORT_NUMBER = 1, SORT_IPV4 = 2 };

    explicit ModelEx(TableViewEx* view, QObject* parent = nullptr);
    ~ModelEx() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    virtual void SetFilter(const QString& keyword);
    void RefreshModel();

    void SetCheckable(bool on);
    bool IsCheckable() const { return m_checkable; }
    void SetHoverRow(int row);
    int GetHoverRow() const { return m_hoverRow; }
    void SetColumnSortType(int column, int kind);
    QString GetFilterKeyword() const { return m_filter; }
    int GetSortColumn() const { return m_sortColumn; }
    Qt::SortOrder GetSortOrder() const { return m_sortOrder; }
    TableViewEx* GetView() const { return m_view; }

    static QString StatusText(int status, int deviceKind);
    static QColor StatusColor(int status);

    // Check marks by record id. A subclass that answers RowId gets them for
    // free; one that keeps its own marks leaves RowId at -1 and answers
    // Qt::CheckStateRole itself.
    virtual qint64 RowId(int row) const;
    bool IsRowHidden(int row) const;
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool on);
    // Exactly these rows end up checked (the marks of other rows are dropped).
    void SetCheckedRows(const QList<int>& rows);
    QList<qint64> GetCheckedIds() const;
    void SetCheckedIds(const QList<qint64>& ids);
    void ClearChecked();
    bool IsAllChecked() const { return m_allChecked; }
    // Re-derives the check-all state from the visible rows and announces a
    // change with AllCheckedChanged.
    void UpdateAllChecked();

signals:
    void changePos(int a, int b);
    void AllCheckedChanged(bool on);
    void sigSetAllChecked(bool on);
    void sigCheckedChanged();

public slots:
    void OnMouseLeaveView();
    // Checks or unchecks every visible row; marks of hidden rows stay.
    void slotSetAllChecked(bool on);
    // The header's check-all box was clicked (section 0).
    void OnHeaderPressed(int section);

protected:
    static int CompareText(const QString& a, const QString& b, int kind);
    // The text a row is sorted by in a column; status columns answer the
    // status text instead of what they paint.
    virtual QString SortText(int row, int column) const;
    // Whether the keyword filter shows a row: some cell's text holds the
    // keyword (any case).
    virtual bool RowShown(int row, const QString& keyword) const;
    // Puts the records into the given order (new position i takes the record
    // at old row order[i]); the default does it with changePos swaps.
    virtual void ApplyRowOrder(const QVector<int>& order);

    QStringList m_headerLabels; // one per column; "√" marks the check column

private:
    bool UsesIdChecks() const;
    void EmitCheckColumnChanged();

    TableViewEx* m_view = nullptr;
    bool m_checkable = true;
    int m_hoverRow = -1;
    QString m_filter;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QMap<int, int> m_compareKinds;
    QSet<qint64> m_checkedIds;
    bool m_allChecked = false;
};
