#pragma once

#include "svc_beans_face.h"
#include "svc_beans_vehicle.h"

#include <QListWidgetItem>
#include <QTableWidget>

class QCheckBox;

// What the picture grid needs of a tile: its record key, its optional check
// box and its highlight. The picture tiles of the library pages implement it.
class PicTileItf
{
public:
    virtual ~PicTileItf();
    virtual qint64 GetKey() const = 0;
    virtual QCheckBox* GetCheckBox() const = 0; // null: the tile has none
    virtual void SetChecked(bool highlighted) = 0;
};

// Grid of picture tiles for library members and snapshots: highlights the tile
// last clicked and checks tiles by key, including a selection that spans pages.
class PicTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit PicTableWidget(QWidget* parent = nullptr);
    ~PicTableWidget() override;

    void SetAllChecked(bool on);
    bool IsAllChecked() const;
    void GetCheckedKeys(QList<qint64>& out) const;
    void SetCheckedKeys(const QList<qint64>& keys);
    void SelectByKey(qint64 key);
    // Merges this page's check marks into a selection kept across pages.
    void UpdateCheckedKeys(QList<qint64>& keys) const;
    PicTileItf* TileAt(int row, int column) const;
    int GetSelectedRow() const { return m_selectedRow; }
    int GetSelectedColumn() const { return m_selectedColumn; }

public slots:
    void OnCellClicked(int row, int column);
    void OnCurrentCellChanged(int row, int column, int previousRow, int previousColumn);

private:
    int m_selectedRow = -1;
    int m_selectedColumn = -1;
};

// A list item that carries a copy of the recognition record it shows, so the
// live pages can show the record's details and step through the records. The
// item adds itself to the list, which owns it.
template<typename Record> class RecordListWidgetItem : public QListWidgetItem
{
public:
    RecordListWidgetItem(QListWidget* list, const Record& record)
        : QListWidgetItem(list, QListWidgetItem::Type)
        , m_record(record)
    {}

    const Record& GetRecord() const { return m_record; }
    // A live list fills its rows again with newer records rather than making
    // new ones.
    void SetRecord(const Record& record) { m_record = record; }

private:
    Record m_record;
};

// Snapshot list item of the live face and access pages.
class CustomListWidgetItem : public RecordListWidgetItem<CFaceRecordLogInfo>
{
public:
    using RecordListWidgetItem::RecordListWidgetItem;
};

// Snapshot list item of the live vehicle page.
class CustomVehicleListWidgetItem : public RecordListWidgetItem<CVehicleRecordLogInfo>
{
public:
    using RecordListWidgetItem::RecordListWidgetItem;
};
