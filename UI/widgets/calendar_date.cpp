/*
 * Computes the dates behind a fixed grid of day buttons and turns selection, range and today into
 * a style state for each. FillPage writes texts, month properties and dates of the cells, and
 * slotBtnStatus derives the states from those dates, so it has to run after a page is filled or a
 * selection changes. A press travels from the cell to slotClicked, which selects the date and
 * announces it. During a range selection the cells record the hovered day in file-wide variables,
 * and the page's mouseMoveEvent reads them to build the preview.
 */
#include "widgets/calendar_date.h"

#include "skin/style_name.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// The last cell the pointer moved over, shared by every month page: a range
// preview may run across the two pages of a range calendar.
QString g_strHoverText;
int g_nHoverProperty = DATEBTN_PREV_MONTH;

} // namespace

CDateBtn::CDateBtn(QWidget* parent)
    : QPushButton(parent)
{
    // Makes the cell receive moves with no button held; without it the hover variables would
    // change only during a drag.
    setMouseTracking(true);
}

void CDateBtn::mousePressEvent(QMouseEvent* event)
{
    emit sigClicked(m_eProperty, text());
    QPushButton::mousePressEvent(event);
}

void CDateBtn::mouseMoveEvent(QMouseEvent* event)
{
    // Recorded for CalendarDate::mouseMoveEvent. A button ignores moves while it is not pressed,
    // so Qt passes the event on to the page, which then reads the day and month noted here.
    g_strHoverText = text();
    g_nHoverProperty = m_eProperty;
    QPushButton::mouseMoveEvent(event);
}

void CDateBtn::enterEvent(QEvent* event)
{
    emit sigUpdateStatus();
    QPushButton::enterEvent(event);
}

void CDateBtn::leaveEvent(QEvent* event)
{
    emit sigUpdateStatus();
    QPushButton::leaveEvent(event);
}

CalendarDate::CalendarDate(QWidget* parent)
    : QWidget(parent)
    , m_oRangeStart(QDate::currentDate())
    , m_oRangeEnd(QDate::currentDate())
    , m_oSelectedDate(QDate::currentDate())
{
    m_pLayout = new QGridLayout(this);
    m_pLayout->setVerticalSpacing(6);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setContentsMargins(10, 0, 10, 0);
    // Six rows of seven: index 9 lands in row 1, column 2. The same index addresses m_oCellDates,
    // so button and date must stay in step.
    for (int i = 0; i < 42; ++i) {
        auto* cell = new CDateBtn(this);
        cell->setObjectName("CDateBtnInCalendar");
        cell->SetDateProperty(DATEBTN_CUR_MONTH);
        cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_pLayout->addWidget(cell, i / 7, i % 7);
        connect(cell, &CDateBtn::sigClicked, this, &CalendarDate::slotClicked);
        connect(cell, &CDateBtn::sigUpdateStatus, this, &CalendarDate::slotBtnStatus);
        m_pCells[i] = cell;
    }
}

// Setting the page already shown does nothing and emits no currentPageChanged, so an owner that
// answers the signal by setting the same page starts no loop. The cell states are left to
// slotBtnStatus, which showEvent also calls.
void CalendarDate::SetCurrentPage(int year, int month)
{
    if (year == m_nYear && month == m_nMonth)
        return;
    m_nYear = year;
    m_nMonth = month;
    FillPage(year, month);
}

void CalendarDate::slotPageChanged(int year, int month)
{
    FillPage(year, month);
}

void CalendarDate::PrevYear()
{
    --m_nYear;
    FillPage(m_nYear, m_nMonth);
    // Comes after FillPage because it reads the cell dates written there; the other page-turning
    // methods keep the same order.
    slotBtnStatus();
}

void CalendarDate::NextYear()
{
    ++m_nYear;
    FillPage(m_nYear, m_nMonth);
    slotBtnStatus();
}

void CalendarDate::PrevMonth()
{
    if (--m_nMonth < 1) {
        m_nMonth = 12;
        --m_nYear;
    }
    FillPage(m_nYear, m_nMonth);
    slotBtnStatus();
}

void CalendarDate::NextMonth()
{
    if (++m_nMonth > 12) {
        m_nMonth = 1;
        ++m_nYear;
    }
    FillPage(m_nYear, m_nMonth);
    slotBtnStatus();
}

// Step 1 is the phase with a live preview. Qt delivers moves without a held button only to widgets
// that track the mouse, so the page needs tracking just then. Values other than 0, 1 and 2 leave
// tracking unchanged.
void CalendarDate::SetSelectStep(int step)
{
    m_nSelectStep = step;
    if (step == 1)
        setMouseTracking(true);
    else if (step == 0 || step == 2)
        setMouseTracking(false);
}

// Only stores the two ends; the cells show them after the next slotBtnStatus.
void CalendarDate::SetSelectedRange(const QDate& start, const QDate& end)
{
    m_oRangeStart = start;
    m_oRangeEnd = end;
}

void CalendarDate::SetRecordMarks(const CRecMonthResult& marks)
{
    m_oMarks = marks;
    update();
}

void CalendarDate::ClearRecordMarks()
{
    SetRecordMarks(CRecMonthResult());
}

// Lays out the tail of the previous month, the whole month and the head of the next. An invalid
// year or month leaves the cells as they are and emits nothing.
void CalendarDate::FillPage(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    const int dow = first.dayOfWeek();
    // Count of leading cells from the previous month. A month starting on a Monday gets a full
    // week of them instead of none, so at least one such cell always exists. At most 7 + 31 = 38
    // cells are then used, which leaves room for the next month.
    const int lead = dow == 1 ? 7 : dow - 1;
    const int n = first.daysInMonth();
    const QDate prevFirst = first.addMonths(-1);
    const QDate nextFirst = first.addMonths(1);
    const int p = prevFirst.daysInMonth();
    for (int i = 0; i < 42; ++i) {
        int day = 0;
        DATEBTN_PROPERTY_E property;
        QDate date;
        if (i < lead) {
            // With a 31-day month starting on a Wednesday after one of 30 days, lead is 2: cells 0
            // and 1 show 29 and 30, cells 2 to 32 show 1 to 31, and cells 33 to 41 show 1 to 9.
            day = p - lead + 1 + i;
            property = DATEBTN_PREV_MONTH;
            date = QDate(prevFirst.year(), prevFirst.month(), day);
        } else if (i < lead + n) {
            day = i - lead + 1;
            property = DATEBTN_CUR_MONTH;
            date = QDate(year, month, day);
        } else {
            day = i - lead - n + 1;
            property = DATEBTN_NEXT_MONTH;
            date = QDate(nextFirst.year(), nextFirst.month(), day);
        }
        m_pCells[i]->SetDateProperty(property);
        m_pCells[i]->setText(QString::number(day));
        m_oCellDates[i] = date;
    }
    emit currentPageChanged(year, month);
}

// Shifts the first of the month before setting the day, so December and January carry the year
// along and day 31 is not cut by a shorter month. Text that is no number arrives as day 0 and
// gives an invalid date, which callers must test for.
QDate CalendarDate::DateOf(DATEBTN_PROPERTY_E property, int day) const
{
    QDate first(m_nYear, m_nMonth, 1);
    if (property == DATEBTN_NEXT_MONTH)
        first = first.addMonths(1);
    else if (property == DATEBTN_PREV_MONTH)
        first = first.addMonths(-1);
    return QDate(first.year(), first.month(), day);
}

void CalendarDate::slotBtnStatus()
{
    const QDate today = QDate::currentDate();
    for (int i = 0; i < 42; ++i) {
        const QDate& date = m_oCellDates[i];
        // Comparing the month alone is enough, since the neighbouring months on a page never share
        // its number.
        const bool pageMonth = date.isValid() && date.month() == m_nMonth;
        QString state = pageMonth ? "currentMonth" : "nocurrentMonth";
        if (pageMonth) {
            // Later tests overwrite earlier ones: an end of the range beats today, and today beats
            // the inside of the range. For a range from 10 to 14 with today on 12, 10 and 14 are
            // selected, 11 and 13 inselected and 12 currentday.
            if (m_bRangeMode) {
                if (m_oRangeStart < date && date < m_oRangeEnd)
                    state = "inselected";
                if (date == today)
                    state = "currentday";
                if (date == m_oRangeStart || date == m_oRangeEnd)
                    state = "selected";
            } else {
                if (date == today)
                    state = "currentday";
                if (date == m_oSelectedDate)
                    state = "selected";
            }
        }
        m_pCells[i]->setProperty("state", state);
        // Qt does not evaluate style sheet selectors again when a dynamic property changes, so the
        // cell has to be restyled explicitly.
        Restyle(m_pCells[i], this);
    }
}

void CalendarDate::slotClicked(DATEBTN_PROPERTY_E property, const QString& text)
{
    const QDate date = DateOf(property, text.toInt());
    if (!date.isValid())
        return;
    // Stored before the signal, so receivers can already read it, and the states follow last to
    // include a range that a receiver sets. A day of a neighbouring month is accepted too, without
    // turning the page here.
    m_oSelectedDate = date;
    emit selectDate(m_oSelectedDate);
    slotBtnStatus();
}

void CalendarDate::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bRangeMode && m_nSelectStep == 1) {
        // Both ends restart at the selected day and the hovered day moves one of them, which keeps
        // start no later than end. With 15 selected, hovering 10 gives 10 to 15 and hovering 20
        // gives 15 to 20.
        m_oRangeStart = m_oSelectedDate;
        m_oRangeEnd = m_oSelectedDate;
        const QDate hovered = DateOf(static_cast<DATEBTN_PROPERTY_E>(g_nHoverProperty),
                                     g_strHoverText.toInt());
        if (hovered.isValid()) {
            if (hovered < m_oSelectedDate)
                m_oRangeStart = hovered;
            else
                m_oRangeEnd = hovered;
        }
        emit sigupdate(m_oRangeStart, m_oRangeEnd);
    }
    QWidget::mouseMoveEvent(event);
}

void CalendarDate::paintEvent(QPaintEvent* event)
{
    if (!m_bRangeMode) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 42; ++i) {
            const QDate& date = m_oCellDates[i];
            if (!date.isValid() || date.month() != m_nMonth || date.year() != m_nYear)
                continue;
            // Marks are indexed by day only, so those of another month would put dots on the wrong
            // dates.
            if (date.year() != m_oMarks.nYear || date.month() != m_oMarks.nMonth)
                continue;
            QColor color;
            switch (m_oMarks.nStatus[date.day()]) {
            case 1: color = QColor("#F06178"); break; // colours are data of the marks
            case 2: color = QColor("#519AED"); break;
            default: continue;
            }
            const QRect cell = m_pCells[i]->geometry();
            const int cx = cell.x() + cell.width() / 2;
            const int b = cell.bottom();
            painter.setPen(color);
            painter.setBrush(color);
            // A dot four pixels wide and high just below the cell. The buttons are children and
            // paint over this widget, so it has to lie outside them; the vertical spacing of 6
            // leaves room between rows.
            painter.drawEllipse(QRect(QPoint(cx - 2, b + 2), QPoint(cx + 1, b + 5)));
        }
    }
    QWidget::paintEvent(event);
}

void CalendarDate::showEvent(QShowEvent* event)
{
    slotBtnStatus();
    QWidget::showEvent(event);
}

#include "moc_calendar_date.cpp"
