#pragma once

// "Today", "Last 7 days" and "Last 30 days" beside a time range. A press sets
// the range (today, or six or 29 days back, from 00:00:00 to today 23:59:59);
// the click that follows leaves only that button checked, and any later change
// of the range by hand unchecks all three, so a checked button always says
// what the range is.

#include <QList>
#include <QObject>

class CScopeSelectWgt;
class QDateTimeEdit;
class QPushButton;
class QWidget;

// For pages with two date-time editors and their own buttons: sets the editors
// from daysBack days before today, 00:00:00, to today 23:59:59, then leaves
// only the pressed button of the group checked (after the range, so a page
// that unchecks its buttons on a change of the range keeps the pressed one).
void ApplyQuickRange(const QList<QPushButton*>& group, QPushButton* pressed, int daysBack,
                     QDateTimeEdit* start, QDateTimeEdit* end);
// The same for a page whose range is a time-range selector.
void ApplyQuickRange(const QList<QPushButton*>& group, QPushButton* pressed, int daysBack,
                     CScopeSelectWgt* range);

class QuickRangeButtons : public QObject
{
    Q_OBJECT
public:
    // The buttons are children of parent, for the owner to place.
    QuickRangeButtons(CScopeSelectWgt* range, QWidget* parent);

    // 0 "Today", 1 "Last 7 days", 2 "Last 30 days".
    QPushButton* Button(int which) const { return m_buttons.value(which); }
    const QList<QPushButton*>& Buttons() const { return m_buttons; }
    void Uncheck();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CScopeSelectWgt* m_range;
    QList<QPushButton*> m_buttons;
};
