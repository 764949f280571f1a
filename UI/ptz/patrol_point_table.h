#pragma once

// The points of a patrol route, one table row per point: a check box, the
// preset the camera goes to, the dwell time and the row's buttons (go to the
// preset, up, down, top, bottom, delete). The route editor owns it.

#include "service_manager.h"
#include "widgets/combo_box_ex.h"

#include <QList>
#include <QObject>
#include <QWidget>

#include <list>

class QCheckBox;
class CustomEdit;
class CustomTableWdt;

// The preset list of a row: refilled from the camera just before it opens.
class PresetCmbInTabWgt : public CustomBaseComboBox
{
    Q_OBJECT

public:
    explicit PresetCmbInTabWgt(QWidget* parent = nullptr);
    void showPopup() override;
    void hidePopup() override;
    // The camera's answer filled the list: it opens now if it was asked for
    // while empty, and takes its rows' height if open.
    void ListReady();

signals:
    void showPresetList();

private:
    bool m_openWhenFilled = false;
};

// The widgets and the channel of one row; the table owns the widgets.
class TableRowData : public QObject
{
    Q_OBJECT

public:
    TableRowData();

    // Refills the combo, keeping the entry whose text is still listed.
    void FillPresetCombo(const std::list<CResourceBean>& presets);
    // The selected preset's number, or 0.
    int PresetNumber() const;
    void SelectPreset(int number, const QString& text = QString());

    QCheckBox* checkBox = nullptr;
    PresetCmbInTabWgt* presetCombo = nullptr;
    CustomEdit* dwellEdit = nullptr;
    QWidget* operationWidget = nullptr;
    CHN_ID chnId = -1;
    // A read of the camera's presets has not been answered yet.
    bool reading = false;

public slots:
    // Reads the camera's presets off the GUI thread and refills the row.
    void getPresetList();
};

// Runs the route editor's points table: the form owns the table widget, this
// sets it up and keeps one row record per row.
class PatrolPointTable : public QObject
{
    Q_OBJECT

public:
    explicit PatrolPointTable(CustomTableWdt* table);
    ~PatrolPointTable() override;

    // The channel whose presets the rows offer, and its device kind (short
    // routes on some kinds). Reads the presets off the GUI thread: the rows
    // are refilled when the camera answers (presetsRead).
    void SetChannel(CHN_ID chnId);
    int RowLimit() const;
    // The camera's presets have been read since SetChannel().
    bool PresetsKnown() const { return presetsKnown; }
    int RowCount() const { return rows.size(); }
    TableRowData* Row(int row) const { return rows.value(row); }
    CustomTableWdt* Table() const { return table; }

    // Fills the empty table from a route; points whose preset is outside 1
    // to 255 are skipped.
    void LoadPoints(const CCruiseBean& route);
    // The points in table order; false (with the reason shown) when a row
    // has no preset or the route has more points than the camera allows.
    bool CollectPoints();
    const std::list<CTrackBean>& CollectedPoints() const { return collectedPoints; }

    void AddRow();
    void DeleteCheckedRows();
    void MoveUp(int row);
    void MoveDown(int row);
    void MoveTop(int row);
    void MoveBottom(int row);
    void DeleteRow(int row);
    void GotoRowPreset(int row);
    // Exchanges the two rows' preset numbers, dwell times and checks.
    void SwapRows(int a, int b);

signals:
    // Go to this preset; selected is false when the row has none.
    void prePresetId(int presetId, bool selected);
    void presetsRead();

private:
    TableRowData* NewRow();
    void InsertRow(int row, TableRowData* record);
    int SenderRow() const;
    void Notice(const QString& text);

    CustomTableWdt* table = nullptr;
    QList<TableRowData*> rows;
    std::list<CResourceBean> presets;
    std::list<CTrackBean> collectedPoints;
    CHN_ID chnId = -1;
    int deviceKind = 0;
    int presetsAsked = 0;
    bool presetsKnown = false;
};
