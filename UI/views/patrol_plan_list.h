#pragma once

// The ordered items of a sequence plan as a table: the saved views of a view
// plan (or the scenes of a scene plan) in play order, each with its start
// time in a 24-hour plan; rows move up, down, to the top or the bottom and
// are deleted with their row tools, checked rows with the tool bar.

#include "svc_beans_seqplan.h"

#include <QString>
#include <QWidget>

#include <vector>

class CustomTableWdt;
class QPushButton;

namespace Ui {
class PatrolPlanList;
}

class PatrolPlanList : public QWidget
{
    Q_OBJECT
public:
    explicit PatrolPlanList(QWidget* parent = nullptr);
    ~PatrolPlanList() override;

    static constexpr int kMaxRows = 1024;

    void SetCheckColumn(bool on) { m_checkColumn = on; }
    void SetTimeEditable(bool on) { m_timeEditors = on; }
    void SetPlanKind(int kind) { m_kind = kind; }
    // Hides the tool bar of a list that only shows a plan.
    void SetToolbarVisible(bool visible);
    // Rebuilds the header for the mode; the rows are reloaded by the caller.
    void SetSelectMode(int mode);
    int SelectMode() const { return m_mode; }
    long long wallId = -1;

    void AddItem(qint64 id, const QString& name, const QString& startTime);
    void LoadFromTimer(const CPatrolPlanTimerInfo& timer);
    void LoadFromTimeTable(const CPatrolPlanTimeTableInfo& table);
    // Append the rows top to bottom; false when there is none.
    bool GetItemIds(CPatrolPlanTimerInfo& timer) const;
    bool GetTimeTable(CPatrolPlanTimeTableInfo& table) const;

    // count start times spread evenly over the day from 08:00:00.
    static void BuildStartTimes(int count, std::vector<QString>& out);
    void ApplyStartTimes();

    int GetRowCount() const;
    qint64 ItemId(int row) const;
    QString StartTime(int row) const;
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool on);
    bool ContainsItem(qint64 id) const;

    CustomTableWdt* Table() const { return m_table; }
    // Moves and deletes the row at its index (the row tools' work).
    void MoveRow(int row, int to);
    void DeleteRow(int row);

public slots:
    void on_btnDel_clicked();

private:
    void InitHeader();
    void LoadRows(const std::vector<std::pair<long long, QString>>& items);
    void SwapRows(int a, int b);
    int RowOfTool(QObject* button) const;
    void ClearRows();

    int m_mode = 0;
    int m_kind = 0;
    bool m_checkColumn = true;
    bool m_timeEditors = true;
    int m_colCheck = 0;
    int m_colName = 1;
    int m_colTime = -1;
    int m_colOper = 2;

    Ui::PatrolPlanList* ui;
    QPushButton* m_btnDel = nullptr;
    CustomTableWdt* m_table = nullptr;
};
