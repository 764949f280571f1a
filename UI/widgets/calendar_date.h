#pragma once

#include "svc_beans_media.h"

#include <QDate>
#include <QPushButton>
#include <QWidget>

class QGridLayout;

// The month a day cell belongs to.
enum DATEBTN_PROPERTY_E : int {
    DATEBTN_PREV_MONTH = 0,
    DATEBTN_CUR_MONTH = 1,
    DATEBTN_NEXT_MONTH = 2,
};

// One day cell of a month page; reports its press and the pointer passing.
class CDateBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CDateBtn(QWidget* parent = nullptr);

    void SetDateProperty(int property) { m_eProperty = static_cast<DATEBTN_PROPERTY_E>(property); }
    DATEBTN_PROPERTY_E GetDateProperty() const { return m_eProperty; }

signals:
    void sigClicked(DATEBTN_PROPERTY_E property, const QString& text);
    void sigUpdateStatus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    DATEBTN_PROPERTY_E m_eProperty = DATEBTN_CUR_MONTH;
};

// The month page of every calendar: 42 day cells, Monday first, with the
// selected day or range, today, a live range preview and recording dots. The
// owner turns the pages and shows the header; the skin draws the cells from
// their "state" property.
class CalendarDate : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarDate(QWidget* parent = nullptr);

    void SetCurrentPage(int year, int month);
    int GetPageYear() const { return m_nYear; }
    int GetPageMonth() const { return m_nMonth; }
    void PrevYear();
    void NextYear();
    void PrevMonth();
    void NextMonth();
    void SetSelectedDate(const QDate& date) { m_oSelectedDate = date; }
    QDate GetSelectedDate() const { return m_oSelectedDate; }
    void SetRangeMode(bool range) { m_bRangeMode = range; }
    void SetSelectStep(int step);
    void SetSelectedRange(const QDate& start, const QDate& end);
    QDate GetRangeStart() const { return m_oRangeStart; }
    QDate GetRangeEnd() const { return m_oRangeEnd; }
    void SetRecordMarks(const CRecMonthResult& marks);
    void ClearRecordMarks();
    QDate CellDate(int index) const { return m_oCellDates[index]; }
    CDateBtn* Cell(int index) const { return m_pCells[index]; }
    const CRecMonthResult& RecordMarks() const { return m_oMarks; }

signals:
    void selectDate(const QDate& date);
    void currentPageChanged(int year, int month);
    void sigupdate(const QDate& start, const QDate& end);

public slots:
    void slotClicked(DATEBTN_PROPERTY_E property, const QString& text);
    void slotPageChanged(int year, int month);
    void slotBtnStatus();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillPage(int year, int month);
    QDate DateOf(DATEBTN_PROPERTY_E property, int day) const;

    QGridLayout* m_pLayout = nullptr;
    CDateBtn* m_pCells[42] = {};
    int m_nYear = -1;
    int m_nMonth = -1;
    bool m_bRangeMode = false;
    int m_nSelectStep = 0;
    QDate m_oRangeStart;
    QDate m_oRangeEnd;
    QDate m_oSelectedDate;
    QDate m_oCellDates[42];
    CRecMonthResult m_oMarks;
};
