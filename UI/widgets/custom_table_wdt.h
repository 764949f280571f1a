#pragma once

#include <QTableWidget>
#include <QTableWidgetItem>

class QCheckBox;

// Item-based table for small lists that dialogs fill row by row: the check-all
// header of the record lists, and check marks held by real check boxes in
// column 0 (placed directly or wrapped in a container).
class CustomTableWdt : public QTableWidget
{
    Q_OBJECT
public:
    explicit CustomTableWdt(QWidget* parent = nullptr);
    ~CustomTableWdt() override;

    void SetCheckable(bool on) { m_checkable = on; }
    bool IsCheckable() const { return m_checkable; }
    void SetHeaderLabels(const QStringList& labels);
    void SetCellWidget(int row, int column, QWidget* widget, bool wrap);
    QWidget* GetCellWidget(int row, int column) const;
    QTableWidgetItem* GetItem(int row, int column) const { return item(row, column); }
    // A check box for the row in column 0, centred in the check column
    // however narrow it is, that keeps the header's check-all mark true.
    QCheckBox* AddRowCheckBox(int row);
    QCheckBox* GetRowCheckBox(int row) const;
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool on);
    bool IsAllChecked() const;
    void GetCheckedRowData(QList<int>& out) const;
    bool GetAllCheckedState() const { return m_allChecked; }

signals:
    void AllCheckedChanged(bool on);

public slots:
    void CheckAllTableRow(int section);
    void slotAllCheckedChanged(int lstate = 0, bool bupdate = false);

private:
    bool m_checkable = false;
    bool m_allChecked = false;
};

// Table cell item with the record lists' three-space indent.
class TableWidgetItemEx : public QTableWidgetItem
{
public:
    TableWidgetItemEx();
    explicit TableWidgetItemEx(const QString& text);
    ~TableWidgetItemEx() override;

    void SetText(const QString& text);
    QString GetText() const;
};
