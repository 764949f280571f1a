#pragma once

#include <QDateTimeEdit>

class CustomCalendar;

// A date-time edit that opens the calendar pop-up when pressed: in the
// date-only type a day press takes the date, in the date-and-time type the
// pop-up's OK or Now takes date and time.
class CustomDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CustomDateTimeEdit(QWidget* parent = nullptr);

    void SetCalendarType(int type) { m_nCalendarType = type; }
    void SetTimeType(int type);
    void LimitDateRange(bool limit);
    void SetPopupAbove(bool above) { m_bPopupAbove = above; }
    CustomCalendar* Calendar() const { return m_pCalendar; }
    // An edit that may hold no date: the blank shows nothing, and the
    // calendar opened on it starts at calendarStart. The earliest date that
    // can be held then is the day after 1 January 1900.
    void AllowBlank(const QDate& calendarStart);
    void SetBlank();
    bool IsBlank() const;

public slots:
    void OnEditDateChanged(const QDate& date);
    void OnSelectedDateTime(const QDateTime& dateTime);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CustomCalendar* m_pCalendar = nullptr;
    bool m_bBlankAllowed = false;
    QDate m_blankCalendarStart;
    bool m_bPopupAbove = true;
    int m_nCalendarType = 0;
};

// A plain date-time edit limited to the years 2001 to 2036.
class CustomDateTime : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CustomDateTime(QWidget* parent = nullptr);
};
