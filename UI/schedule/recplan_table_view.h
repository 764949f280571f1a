#pragma once

// The week schedule table: one row per weekday, the generic "Holiday" row and
// one row per dated holiday; column 1 draws the row's periods on a 24-hour
// strip, which the mouse edits in 15-minute slots. The day time-period editor
// sits under the selected row's strip for typed times, copies and deletes.

#include "svc_beans_plan.h"
#include "svc_clock.h"

#include <QHeaderView>
#include <QItemDelegate>
#include <QTableView>

class RecPlanTableViewEx;
class RecPlanTimeSection;

class RecPlanDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit RecPlanDelegate(RecPlanTableViewEx* owner);
    void SetPlan(CPlanBean* plan) { m_plan = plan; }
    void SetCurrentRow(int row) { m_currentRow = row; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    CPlanBean* m_plan = nullptr;
    int m_currentRow = -1;
    RecPlanTableViewEx* m_owner;
};

class RecPlanViewHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit RecPlanViewHeader(RecPlanTableViewEx* owner);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    RecPlanTableViewEx* m_owner;
};

class RecPlanTableViewEx : public QTableView
{
    Q_OBJECT

public:
    explicit RecPlanTableViewEx(QWidget* parent = nullptr);

    static QString GetDayName(int row);

    void SetPlan(CPlanBean* plan);
    void SetResourceMode(bool on) { m_resourceMode = on; }
    void SetEditable(bool on) { m_editable = on; }
    bool IsEditable() const { return m_editable; }
    void SetCurrentRow(int row);
    int CurrentRow() const { return m_currentRow; }
    RecPlanTimeSection* Editor() const { return m_editor; }
    RecPlanDelegate* Delegate() const { return m_delegate; }

    // The periods of a table row: nullptr for a holiday row without holiday.
    CPlanPeriod* RowPeriods(int row) const;
    // Adds or removes [a, b) seconds on a row; false when refused.
    bool AddTimeRange(CPlanPeriod* periods, int a, int b);
    bool RemoveTimeRange(CPlanPeriod* periods, int a, int b);
    static void NormalizePeriods(CPlanPeriod* periods);
    static int Seconds(const std::string& text);

    // Width of the strip in a column-1 cell of the given width.
    static int StripWidth(int cellWidth) { return cellWidth - 36; }
    int SlotAt(int x) const;
    int TimeAt(int x) const;

signals:
    void del_row();

public slots:
    void copyTo(int index);
    void setTimeSectionResource(int period);
    void OnTimeEdited();
    void AdjustTimeSectionPos(int ignored = 0);
    void sendDeleteSignal();
    void checkCombox(bool& ok);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void EditSlot(int slot, const QModelIndex& cell);
    bool InBand(const QModelIndex& index, int y) const;
    void ChooseCursor(const QModelIndex& index, const QPoint& pos);
    void LoadEditor();
    void ShowLimitMessage(bool throttle);

    int m_lastSlot = -1;
    // On the steady clock: a wall clock set back must not silence the
    // message until it catches up again.
    SvcClock::TimePoint m_lastLimitMessage;
    CPlanBean* m_plan = nullptr;
    RecPlanViewHeader* m_header;
    RecPlanDelegate* m_delegate;
    RecPlanTimeSection* m_editor;
    int m_currentRow = -1;
    int m_dragMode = 2; // 0 add, 1 erase, 2 none
    bool m_editable = true;
    bool m_resourceMode = false;
};
