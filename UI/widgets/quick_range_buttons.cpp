/*
 * Turns a number of days back into a start and end time, sets them on a range and marks the button
 * used. Pages with their own buttons call ApplyQuickRange, which does both at once.
 * QuickRangeButtons splits the work: its event filter sets the range on the mouse press, and the
 * clicked signal that follows sets the check marks. The order matters, because timeChanged from
 * the range unchecks the buttons.
 */
#include "widgets/quick_range_buttons.h"

#include "widgets/custom_btn.h"
#include "widgets/scope_select_wgt.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QEvent>

namespace {

// Counts today as one of the days: on 10 March, daysBack 6 gives 4 March 00:00:00, seven days in
// all.
QDateTime QuickRangeStart(int daysBack)
{
    return QDateTime(QDate::currentDate().addDays(-daysBack), QTime(0, 0, 0));
}

QDateTime QuickRangeEnd()
{
    return QDateTime(QDate::currentDate(), QTime(23, 59, 59));
}

void CheckOnlyPressed(const QList<QPushButton*>& group, QPushButton* pressed)
{
    for (QPushButton* b : group)
        b->setChecked(b == pressed);
}

} // namespace

void ApplyQuickRange(const QList<QPushButton*>& group, QPushButton* pressed, int daysBack,
                     QDateTimeEdit* start, QDateTimeEdit* end)
{
    start->setDateTime(QuickRangeStart(daysBack));
    end->setDateTime(QuickRangeEnd());
    CheckOnlyPressed(group, pressed);
}

void ApplyQuickRange(const QList<QPushButton*>& group, QPushButton* pressed, int daysBack,
                     CScopeSelectWgt* range)
{
    range->SetTimeRange(QuickRangeStart(daysBack), QuickRangeEnd());
    CheckOnlyPressed(group, pressed);
}

QuickRangeButtons::QuickRangeButtons(CScopeSelectWgt* range, QWidget* parent)
    : QObject(parent)
    , m_range(range)
{
    for (const QString& text : {tr("Today"), tr("Last 7 days"), tr("Last 30 days")}) {
        auto* b = new CustomLinkBtn(parent);
        b->setText(text);
        b->setCheckable(true);
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        b->installEventFilter(this);
        m_buttons << b;
        // Qt has already toggled the button when clicked arrives, so a click on a checked one
        // would leave it unchecked without this.
        connect(b, &QPushButton::clicked, this, [this, b] { CheckOnlyPressed(m_buttons, b); });
    }
    connect(m_range, &CScopeSelectWgt::timeChanged, this, &QuickRangeButtons::Uncheck);
}

void QuickRangeButtons::Uncheck()
{
    for (QPushButton* b : qAsConst(m_buttons))
        b->setChecked(false);
}

bool QuickRangeButtons::eventFilter(QObject* watched, QEvent* event)
{
    const int which = m_buttons.indexOf(qobject_cast<QPushButton*>(watched));
    if (which >= 0 && event->type() == QEvent::MouseButtonPress) {
        // Days counted back from today's date, today included.
        static const int kDaysBack[] = {0, 6, 29};
        m_range->SetTimeRange(QuickRangeStart(kDaysBack[which]), QuickRangeEnd());
    }
    // The base filter returns false, so the press still reaches the button and can lead to
    // clicked.
    return QObject::eventFilter(watched, event);
}

#include "moc_quick_range_buttons.cpp"
