#include "widgets/custom_datetime_edit.h"

#include "widgets/custom_calendar.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// Made when an editor is, not by a static initialiser at every start: a local
// date-time asks for the time zone.
QDateTime dateTimeEditMinimum()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0));
}

QDateTime dateTimeEditMaximum()
{
    return QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59));
}

// The value that stands for no date in an edit that allows it.
QDate dateTimeEditBlank()
{
    return QDate(1900, 1, 1);
}

} // namespace

CustomDateTimeEdit::CustomDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
    m_pCalendar = new CustomCalendar(this, true);
    m_pCalendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_pCalendar->setFixedSize(239, 330);
    connect(m_pCalendar, &CustomCalendar::calendar_clicked, this,
            &CustomDateTimeEdit::OnEditDateChanged);
    connect(m_pCalendar, &CustomCalendar::selected_datetime, this,
            &CustomDateTimeEdit::OnSelectedDateTime);
    lineEdit()->installEventFilter(this);
}

bool CustomDateTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A click in the text only put the cursor into a full section, where a
    // typed digit has no room and is ignored: the section clicked is
    // selected, so that typed digits take its place.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && !lineEdit()->hasSelectedText() && currentSection() != NoSection)
        QMetaObject::invokeMethod(
            this, [this] { setSelectedSection(currentSection()); }, Qt::QueuedConnection);
    return QDateTimeEdit::eventFilter(watched, event);
}

void CustomDateTimeEdit::SetTimeType(int type)
{
    m_pCalendar->SetTimeEditType(type);
}

void CustomDateTimeEdit::LimitDateRange(bool limit)
{
    if (!limit)
        return;
    setMaximumDateTime(dateTimeEditMaximum());
    setMinimumDateTime(dateTimeEditMinimum());
    m_pCalendar->SetMinYear(2001);
    m_pCalendar->SetMaxYear(2036);
}

void CustomDateTimeEdit::AllowBlank(const QDate& calendarStart)
{
    m_bBlankAllowed = true;
    m_blankCalendarStart = calendarStart;
    setMinimumDate(dateTimeEditBlank());
    // Shown in place of the minimum, which stands for no date.
    setSpecialValueText(QStringLiteral(" "));
}

void CustomDateTimeEdit::SetBlank()
{
    if (m_bBlankAllowed)
        setDate(dateTimeEditBlank());
}

bool CustomDateTimeEdit::IsBlank() const
{
    return m_bBlankAllowed && date() == dateTimeEditBlank();
}

void CustomDateTimeEdit::OnEditDateChanged(const QDate& date)
{
    setDate(date);
    if (m_nCalendarType == 1)
        m_pCalendar->hide();
}

void CustomDateTimeEdit::OnSelectedDateTime(const QDateTime& dateTime)
{
    setDateTime(dateTime);
}

void CustomDateTimeEdit::mousePressEvent(QMouseEvent*)
{
    m_pCalendar->SetCalendarType(m_nCalendarType);
    if (m_nCalendarType == 1)
        m_pCalendar->setFixedSize(239, 240);
    if (m_pCalendar->isVisible()) {
        m_pCalendar->hide();
        return;
    }
    m_pCalendar->ShowDateTime(IsBlank() ? QDateTime(m_blankCalendarStart, time()) : dateTime());
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const int y = m_bPopupAbove ? topLeft.y() - m_pCalendar->height() : topLeft.y() + height();
    m_pCalendar->move(topLeft.x(), y);
    m_pCalendar->show();
    m_pCalendar->raise();
}

CustomDateTime::CustomDateTime(QWidget* parent)
    : QDateTimeEdit(parent)
{
    setMaximumDateTime(dateTimeEditMaximum());
    setMinimumDateTime(dateTimeEditMinimum());
}

#include "moc_custom_datetime_edit.cpp"
