#pragma once

#include <QDate>
#include <QPushButton>
#include <QWidget>

class QGridLayout;
class QFrame;

// One month or year button of a month page.
class CMonthBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit CMonthBtn(QWidget* parent = nullptr);

signals:
    void sigClicked(const QString& text);
    void sigUpdateStatus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A page of twelve buttons: the months of one year, or a block of twelve
// years (1917 to 2108 in sixteen blocks). Single mode marks one selected
// month or year; range mode marks a range of months with a live preview.
class CMonthWgt : public QWidget
{
    Q_OBJECT
public:
    explicit CMonthWgt(QWidget* parent = nullptr);

    void SetPageType(int type, int year);
    int GetPageType() const { return m_nPageType; }
    void SetYear(int year);
    int GetYear() const { return m_nYear; }
    void SetSelectedDate(const QDate& date);
    QDate GetSelectedDate() const { return m_oSelectedDate; }
    void SetRangeMode(bool range) { m_bRangeMode = range; }
    void SetSelectStep(int step);
    void SetSelectedRange(const QDate& start, const QDate& end);
    void SetMaxYear(int year) { m_nMaxYear = year; }
    void SetMinYear(int year) { m_nMinYear = year; }
    void PrevYearPage();
    void NextYearPage();
    void GetYearPageRange(QString& first, QString& last) const;
    CMonthBtn* Button(int index) const { return m_pBtns[index]; }

signals:
    void sendMonth(const QDate& start, const QDate& end);
    void sigClicked(int year, int month);
    void sigClicked(int value);

public slots:
    void slotClicked(const QString& text);
    void slotUpdateBtn();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct MonthInfo
    {
        QString caption;
        QString number;
        int month = 0;
    };

    void ShowYearPage(int page);
    int MonthOfCaption(const QString& caption) const;

    QGridLayout* m_pLayout = nullptr;
    CMonthBtn* m_pBtns[12] = {};
    int m_nPageType = 1;
    bool m_bRangeMode = false;
    MonthInfo m_months[12];
    int m_nYear = 0;
    int m_nSelectStep = 0;
    QDate m_oRangeStart;
    QDate m_oRangeEnd;
    QDate m_oSelectedDate;
    int m_nMaxYear = 2108;
    int m_nMinYear = 1917;
};

// The pop-up in which a range of whole months is picked on two consecutive
// years; the second click hands out the first days of both months.
class CDoubleMonth : public QWidget
{
    Q_OBJECT
public:
    explicit CDoubleMonth(QWidget* parent = nullptr);
    ~CDoubleMonth() override;

    void SetDateRange(const QDate& a, const QDate& b);
    CMonthWgt* StartPage() const;
    CMonthWgt* EndPage() const;
    int StartCaptionYear() const;
    int EndCaptionYear() const;

signals:
    void sigSelectMonth(const QDate& start, const QDate& end);
    void closed(bool hidden);

public slots:
    void slotClicked(int year, int month);
    void slotMonthDate(const QDate& a, const QDate& b);
    void OnBtnStartYearNextClicked();
    void OnBtnEndYearPreClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Form;

    void ApplyCaptions(int startYear);

    Form* m_pForm = nullptr;
    int m_nSelectStep = 0;
    QDate m_oStart;
    QDate m_oEnd;
};
