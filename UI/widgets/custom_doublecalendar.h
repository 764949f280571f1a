#pragma once

#include <QDateTime>
#include <QStringList>
#include <QWidget>

class QDateEdit;
class QFrame;
class QPushButton;
class CalendarDate;
class CustomTimeEdit;

// The pop-up in which a range of days, and optionally the times of its two
// ends, is picked on two month pages one month apart, kept within January
// 2001 to December 2036.
class CDoubleCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit CDoubleCalendar(QWidget* parent = nullptr);
    ~CDoubleCalendar() override;

    void SetTimeFormatType(int type);
    void SetDateTimeRange(QDateTime& start, QDateTime& end);
    int GetSelectStep() const { return m_nSelectStep; }
    QDate GetStartDate() const { return m_oStartDate; }
    QDate GetEndDate() const { return m_oEndDate; }
    CalendarDate* StartGrid() const;
    CalendarDate* EndGrid() const;
    QDateEdit* StartDateEdit() const;
    QDateEdit* EndDateEdit() const;
    CustomTimeEdit* StartTimeEdit() const;
    CustomTimeEdit* EndTimeEdit() const;
    QFrame* EditRow() const;
    QFrame* ButtonRow() const;
    // The page captions as shown: year and month of each page.
    void GetPages(int& startYear, int& startMonth, int& endYear, int& endMonth) const;

signals:
    void current_time(const QDateTime& start, const QDateTime& end);
    void current_time(const QDate& start, const QDate& end);
    void closed(bool hidden);

public slots:
    void slotSetDate(const QDate& date);
    void slotUpdate(const QDate& start, const QDate& end);
    void slotStartPageChanged(int year, int month);
    void slotEndPageChanged(int year, int month);
    void slotBtnYearPre();
    void slotBtnYearNext();
    void slotBtnMonthPre();
    void slotBtnMonthNext();
    void OnBtnOkClick();
    void OnBtnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Form;

    int MonthOfCaption(const QString& caption) const;
    void CaptionPage(bool start, int& year, int& month) const;
    void ApplyRangeToGrids(const QDate& start, const QDate& end);

    Form* m_pForm = nullptr;
    QStringList m_monthNames;
    QDate m_oStartDate;
    QDate m_oEndDate;
    int m_nSelectStep = 0;
    int m_nFormatType = 0;
};
