#pragma once

#include "svc_beans_media.h"

#include <QDateTime>
#include <QStringList>
#include <QWidget>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class CalendarDate;
class CMonthWgt;
class CustomTimeEdit;

// The single-date calendar: a header with year and month arrows and
// buttons, a month page, a month and year picker that replaces the page
// while a month or year is chosen, and in the date-and-time type a date and
// time row with Now and OK. Serves as the date-time edit's pop-up, embedded
// in pages, and as a dialog of its own.
class CustomCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCalendar(QWidget* parent = nullptr, bool inPopup = true);
    ~CustomCalendar() override;

    void SetCalendarType(int type);
    int GetCalendarType() const { return m_nCalendarType; }
    int GetPageKind() const { return m_nPageKind; }
    void ShowDateTime(const QDateTime& value);
    void SetDateTime(const QDateTime& value);
    QDate GetSelectedDate() const;
    void GetYearMonth(int& year, int& month) const;
    void SetMaxYear(int year);
    void SetMinYear(int year);
    void SetRecordMarks(const CRecMonthResult& marks);
    void ClearRecordMarks();
    void SetTimeEditType(int type);
    int MonthFromName(const QString& name) const;

    CalendarDate* DayPage() const;
    CMonthWgt* Picker() const;
    QDateEdit* DateEdit() const;
    CustomTimeEdit* TimeEdit() const;
    QLabel* YearRangeLabel() const;

signals:
    void selection_changed(const QDate& date);
    void calendar_clicked(const QDate& date);
    void selected_datetime(const QDateTime& dateTime);
    void currentpage_changed(int year, int month);

public slots:
    void OnBtnYearPreClicked();
    void OnBtnYearNextClicked();
    void OnBtnMonthPreClicked();
    void OnBtnMonthNextClicked();
    void OnCurCalendarPageChanged(int year, int month);
    void OnCalendarSelectionChanged();
    void OnCalendarDateClicked(const QDate& date);
    void OnBtnYearClick();
    void OnBtnMonthClick();
    void OnBtnOkClick();
    void OnMomentClick();
    void slotYearOrMonthChange(int value);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Form;

    void SetHeader(int year, int month);
    void ShowYearRange();

    Form* m_pForm = nullptr;
    QStringList m_monthNames;
    int m_nCalendarType = 0;
    int m_nPageKind = 0;
    int m_nMaxYear = 2108;
    int m_nMinYear = 1917;
};
