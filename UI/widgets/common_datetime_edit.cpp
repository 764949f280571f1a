/*
 * Presets a date-and-time editor's range and format and can move it to either end of the current
 * day.
 */
#include "widgets/common_datetime_edit.h"

CommonDateTimeEdit::CommonDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
    setMaximumDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    setMinimumDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
    setDateTime(QDateTime::currentDateTime());
    setDisplayFormat("yyyy/MM/dd HH:mm:ss");
}

void CommonDateTimeEdit::SetTodayBegin()
{
    setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
}

void CommonDateTimeEdit::SetTodayEnd()
{
    // Milliseconds are zero, so the day's last 999 ms lie after this value.
    setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59, 0)));
}

#include "moc_common_datetime_edit.cpp"
