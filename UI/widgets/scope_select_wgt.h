#pragma once

#include <QDateTime>
#include <QFrame>
#include <QWidget>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class CDoubleCalendar;
class CDoubleMonth;

// The frame of the range field, lit while the pointer is over it or while
// the field is being edited.
class CDateTimeFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CDateTimeFrame(QWidget* parent = nullptr);

    void SetHover(bool hover) { m_bHover = hover; }
    bool IsHover() const { return m_bHover; }
    bool IsFocus() const { return m_bFocus; }

signals:
    void statusChange(bool lit);

public slots:
    void slotSetProperty(bool off);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetState(const char* state);

    bool m_bHover = false;
    bool m_bFocus = false;
};

// The one-line time-range field of the record and log searches: a start and
// an end edit and a button opening the day-range calendar or, for month
// and year ranges, the month-range picker.
class CScopeSelectWgt : public QWidget
{
    Q_OBJECT
public:
    explicit CScopeSelectWgt(QWidget* parent = nullptr);
    ~CScopeSelectWgt() override;

    // 0 full, 1 to the minute, 2 to the hour, 3 to the day, 4 to the month,
    // 5 to the year.
    void SetTimeFormatType(int type) { m_nFormatType = type; }
    int GetTimeFormatType() const { return m_nFormatType; }
    void SetTimeRange(const QDateTime& start, const QDateTime& end);
    bool GetTimeRange(QDateTime& start, QDateTime& end);
    void ApplyTimeFormat();

    QDateTimeEdit* StartEdit() const { return m_pStartEdit; }
    QDateTimeEdit* EndEdit() const { return m_pEndEdit; }
    QPushButton* CalendarButton() const { return m_pCalendarBtn; }
    CDoubleCalendar* Calendar() const { return m_pCalendar; }
    CDoubleMonth* MonthPicker() const { return m_pMonth; }
    CDateTimeFrame* Frame() const;

signals:
    void timeChanged();

public slots:
    void slotShowCalendar();
    void OnScopeSelectedDate(const QDate& a, const QDate& b);
    void OnScopeSelectedDateTime(const QDateTime& a, const QDateTime& b);
    void slotStatusChange(bool lit);
    void slotDateFormatChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form;

    QPoint PopupPos() const;

    Form* m_pForm = nullptr;
    CDoubleMonth* m_pMonth = nullptr;
    CDoubleCalendar* m_pCalendar = nullptr;
    int m_nFormatType = 0;
    QPushButton* m_pCalendarBtn = nullptr;
    QLabel* m_pSeparator = nullptr;
    QDateTimeEdit* m_pStartEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
};
