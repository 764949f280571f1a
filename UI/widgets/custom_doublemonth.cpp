/*
 * Shows pages of twelve month or year buttons and, with two month pages side by side, the pop-up
 * that picks a range of whole months. A press travels as the button's text to its page, which
 * turns it into numbers and signals them on; the pop-up collects two such clicks into a range.
 * Between the clicks, the page under the pointer works out a preview and the pop-up hands it to
 * both pages, so that they paint the same range. Step 1 means one end is chosen, step 2 that the
 * range is complete.
 */
#include "widgets/custom_doublemonth.h"

#include "common/client_log.h"
#include "skin/style_name.h"
#include "widgets/form_parts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>

namespace {

const int kFirstPageYear = 1917;
const int kYearPages = 16; // 1917 to 2108

// The text of the last month button the pointer moved over, shared by every
// month page, so a preview can run across both pages of the range picker.
QString g_strMonthHoverText;

} // namespace

CMonthBtn::CMonthBtn(QWidget* parent)
    : QPushButton(parent)
{
    // Without tracking, Qt sends moves only while a mouse button is held, and hovering would not
    // update the shared text.
    setMouseTracking(true);
}

// Reports on the press, not on the release. The second click of a range closes the pop-up inside
// this signal, before the base class handles the event.
void CMonthBtn::mousePressEvent(QMouseEvent* event)
{
    emit sigClicked(text());
    QPushButton::mousePressEvent(event);
}

// With no mouse button held, the base class ignores the move, so Qt offers it to the month page
// next, whose mouseMoveEvent reads the text stored here.
void CMonthBtn::mouseMoveEvent(QMouseEvent* event)
{
    g_strMonthHoverText = text();
    QPushButton::mouseMoveEvent(event);
}

void CMonthBtn::enterEvent(QEvent* event)
{
    emit sigUpdateStatus();
    QPushButton::enterEvent(event);
}

void CMonthBtn::leaveEvent(QEvent* event)
{
    emit sigUpdateStatus();
    QPushButton::leaveEvent(event);
}

CMonthWgt::CMonthWgt(QWidget* parent)
    : QWidget(parent)
    , m_nYear(QDate::currentDate().year())
    , m_oSelectedDate(QDate::currentDate())
{
    m_pLayout = new QGridLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(10, 0, 10, 0);
    for (int i = 0; i < 12; ++i) {
        auto* btn = new CMonthBtn(this);
        btn->setObjectName("CMonthBtnInCalendar");
        btn->setProperty("state", "normal");
        btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_pLayout->addWidget(btn, i / 3, i % 3);
        connect(btn, &CMonthBtn::sigClicked, this, &CMonthWgt::slotClicked);
        connect(btn, &CMonthBtn::sigUpdateStatus, this, &CMonthWgt::slotUpdateBtn);
        m_pBtns[i] = btn;
    }
    const char* names[12] = {QT_TR_NOOP("Jan"), QT_TR_NOOP("Feb"), QT_TR_NOOP("Mar"),
                             QT_TR_NOOP("Apr"), QT_TR_NOOP("May"), QT_TR_NOOP("Jun"),
                             QT_TR_NOOP("Jul"), QT_TR_NOOP("Aug"), QT_TR_NOOP("Sep"),
                             QT_TR_NOOP("Oct"), QT_TR_NOOP("Nov"), QT_TR_NOOP("Dec")};
    // The captions double as lookup keys: MonthOfCaption compares clicked and hovered texts with
    // them, so the twelve translations have to differ from each other.
    for (int i = 0; i < 12; ++i) {
        m_months[i].caption = tr(names[i]);
        // Padded to two digits because slotUpdateBtn parses it with "yyyy-MM": month 3 becomes
        // "03".
        m_months[i].number = QString("%1").arg(i + 1, 2, 10, QChar('0'));
        m_months[i].month = i + 1;
    }
}

// Type 1 shows the months and ignores the year, which SetYear supplies. Type 2 shows the block of
// years that holds the given year, or the current year when the given one is out of range.
void CMonthWgt::SetPageType(int type, int year)
{
    m_nPageType = type;
    if (type == 2) {
        if (year < kFirstPageYear || year > m_nMaxYear) {
            UiLog(4, "UI/custom_doublemonth", __LINE__, QString("Invalid year [%1]").arg(year));
            year = QDate::currentDate().year();
        }
        // Integer division finds the block: 2024 gives 107 / 12 = 8, which is 2013 to 2024.
        ShowYearPage((year - kFirstPageYear) / 12);
        return;
    }
    if (type == 1) {
        for (int i = 0; i < 12; ++i)
            m_pBtns[i]->setText(m_months[i].caption);
    }
    slotUpdateBtn();
}

// A page outside 0 to 15 is logged and the buttons keep their texts.
void CMonthWgt::ShowYearPage(int page)
{
    if (page < 0 || page >= kYearPages) {
        UiLog(3, "UI/custom_doublemonth", __LINE__, QString("Invalid year page [%1]").arg(page));
        return;
    }
    for (int i = 0; i < 12; ++i)
        m_pBtns[i]->setText(QString::number(kFirstPageYear + 12 * page + i));
    slotUpdateBtn();
}

void CMonthWgt::SetYear(int year)
{
    m_nYear = year;
    slotUpdateBtn();
}

void CMonthWgt::SetSelectedDate(const QDate& date)
{
    m_oSelectedDate = date;
    slotUpdateBtn();
}

// Qt passes a button's ignored hover moves to this page only while the page itself tracks the
// mouse, so tracking switches the preview on for step 1 and off again for steps 0 and 2.
void CMonthWgt::SetSelectStep(int step)
{
    m_nSelectStep = step;
    if (step == 1)
        setMouseTracking(true);
    else if (step == 0 || step == 2)
        setMouseTracking(false);
}

// Equal ends mean one chosen month, which becomes the fixed point mouseMoveEvent previews from. A
// wider range leaves that point alone, so previews can pass through here without moving it.
// Nothing is repainted, so slotUpdateBtn has to follow.
void CMonthWgt::SetSelectedRange(const QDate& start, const QDate& end)
{
    m_oRangeStart = start;
    m_oRangeEnd = end;
    if (start == end)
        m_oSelectedDate = start;
}

// The block on show is known only from the button texts. From 2013 to 2024, the year before is
// 2012, and 95 / 12 = 7 leads to 2001 to 2012. With a minimum year of 2001, a further call does
// nothing.
void CMonthWgt::PrevYearPage()
{
    const int first = m_pBtns[0]->text().toInt();
    if (first > m_nMinYear) {
        const int year = first - 1;
        if (year < kFirstPageYear) {
            UiLog(4, "UI/custom_doublemonth", __LINE__, QString("Invalid year [%1]").arg(year));
            return;
        }
        ShowYearPage((year - kFirstPageYear) / 12);
    }
}

// From a block ending in 2024, 108 / 12 = 9 leads to 2025 to 2036.
void CMonthWgt::NextYearPage()
{
    const int last = m_pBtns[11]->text().toInt();
    if (last < m_nMaxYear)
        ShowYearPage((last + 1 - kFirstPageYear) / 12);
}

void CMonthWgt::GetYearPageRange(QString& first, QString& last) const
{
    first = m_pBtns[0]->text();
    last = m_pBtns[11]->text();
}

// Returns 0 for a text that is no month caption, and both callers test for it.
int CMonthWgt::MonthOfCaption(const QString& caption) const
{
    for (const MonthInfo& m : m_months) {
        if (m.caption == caption)
            return m.month;
    }
    return 0;
}

void CMonthWgt::slotUpdateBtn()
{
    const QDate today = QDate::currentDate();
    if (m_nPageType == 1) {
        for (int i = 0; i < 12; ++i) {
            // The text holds no day, so the date is the first of the month. Range ends are
            // compared with it as whole dates, so an end marks its month as selected only if it is
            // a first day too.
            const QDate d = QDate::fromString(QString("%1-%2").arg(m_nYear).arg(m_months[i].number),
                                              "yyyy-MM");
            const bool thisMonth = d.year() == today.year() && d.month() == today.month();
            QString state = "normal";
            if (m_bRangeMode) {
                // The order decides overlaps: an end wins over the inside of the range, and both
                // win over the mark of the current month.
                if (d == m_oRangeStart || d == m_oRangeEnd)
                    state = "selected";
                else if (m_oRangeStart < d && d < m_oRangeEnd)
                    state = "inselected";
                else if (thisMonth)
                    state = "currentmonth";
            } else {
                if (d.year() == m_oSelectedDate.year() && d.month() == m_oSelectedDate.month())
                    state = "selected";
                else if (thisMonth)
                    state = "currentmonth";
            }
            m_pBtns[i]->setProperty("state", state);
            // Needed after the property is set, since Qt does not reapply a style sheet's property
            // selectors on its own.
            Restyle(m_pBtns[i], this);
        }
    } else if (m_nPageType == 2) {
        for (CMonthBtn* btn : m_pBtns) {
            const int y = btn->text().toInt();
            QString state = "normal";
            if (y == m_oSelectedDate.year())
                state = "selected";
            else if (y == today.year())
                state = "currentmonth";
            btn->setProperty("state", state);
            Restyle(btn, this);
        }
    }
}

// The signal with one number carries a month from a month page but a year from a year page, so a
// receiver has to know the page type. Range mode sends the year along, which tells the same month
// on two pages apart.
void CMonthWgt::slotClicked(const QString& text)
{
    if (m_nPageType == 1) {
        const int month = MonthOfCaption(text);
        if (month == 0)
            return;
        if (m_bRangeMode)
            emit sigClicked(m_nYear, month);
        else
            emit sigClicked(month);
        return;
    }
    m_nYear = text.toInt();
    emit sigClicked(m_nYear);
}

void CMonthWgt::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nSelectStep == 1) {
        // Each move starts again from the fixed month, so an earlier preview leaves nothing
        // behind. With May 2024 fixed, "Feb" on the 2024 page gives February to May 2024, and
        // "Aug" on the 2025 page gives May 2024 to August 2025.
        m_oRangeStart = m_oSelectedDate;
        m_oRangeEnd = m_oSelectedDate;
        const int month = MonthOfCaption(g_strMonthHoverText);
        // Before any month button was pointed at there is no month to preview.
        if (month != 0) {
            const QDate hovered(m_nYear, month, 1);
            if (hovered < m_oRangeEnd)
                m_oRangeStart = hovered;
            else
                m_oRangeEnd = hovered;
        }
        emit sendMonth(m_oRangeStart, m_oRangeEnd);
    }
    QWidget::mouseMoveEvent(event);
}

struct CDoubleMonth::Form
{
    QFrame* oStartFrame = nullptr;
    QFrame* oEndFrame = nullptr;
    QPushButton* btnYearPre = nullptr;
    QPushButton* btnYearNext = nullptr;
    QPushButton* btnStartYear = nullptr;
    QPushButton* btnEndYear = nullptr;
    CMonthWgt* oStartMonth = nullptr;
    CMonthWgt* oEndMonth = nullptr;

    void setupUi(QWidget* w)
    {
        w->resize(379, 212);
        auto* row = new QHBoxLayout(w);
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        // Builds one half of the pop-up and fills the form's pointers through the reference
        // parameters. The arrow sits at the outer edge of its half.
        auto makeSide = [&](bool left, QFrame*& frame, QPushButton*& arrow, QPushButton*& caption,
                            CMonthWgt*& page) {
            frame = FormParts::Panel(w);
            auto* col = new QVBoxLayout(frame);
            col->setSpacing(0);
            col->setContentsMargins(0, 0, 0, 0);
            auto* header = new QFrame(frame);
            auto* hl = new QHBoxLayout(header);
            arrow = new QPushButton(header);
            arrow->setFixedSize(24, 24);
            caption = new QPushButton(header);
            caption->setMaximumWidth(50);
            QFont f = caption->font();
            f.setPointSize(10);
            caption->setFont(f);
            if (left) {
                hl->addWidget(arrow);
                hl->addSpacerItem(FormParts::Spacer());
                hl->addWidget(caption);
                hl->addSpacerItem(FormParts::Spacer());
            } else {
                hl->addSpacerItem(FormParts::Spacer());
                hl->addWidget(caption);
                hl->addSpacerItem(FormParts::Spacer());
                hl->addWidget(arrow);
            }
            page = new CMonthWgt(frame);
            col->addWidget(header, 1);
            col->addWidget(page, 6);
            row->addWidget(frame);
        };
        makeSide(true, oStartFrame, btnYearPre, btnStartYear, oStartMonth);
        makeSide(false, oEndFrame, btnYearNext, btnEndYear, oEndMonth);
    }
};

CDoubleMonth::CDoubleMonth(QWidget* parent)
    : QWidget(parent)
    , m_pForm(new Form)
{
    m_pForm->setupUi(this);
    m_pForm->btnYearPre->setObjectName("btnYearPrevious");
    m_pForm->btnYearNext->setObjectName("btnYearNext");
    m_pForm->btnStartYear->setObjectName("btnYearInCalendar");
    m_pForm->btnEndYear->setObjectName("btnYearInCalendar");
    m_pForm->oStartFrame->setObjectName("oFrameInCalendar");
    m_pForm->oEndFrame->setObjectName("oFrameInCalendar");
    // Disabled, the caption buttons take no clicks and only show the year, which StartCaptionYear
    // and EndCaptionYear read back.
    m_pForm->btnStartYear->setEnabled(false);
    m_pForm->btnEndYear->setEnabled(false);
    for (CMonthWgt* page : {m_pForm->oStartMonth, m_pForm->oEndMonth}) {
        page->SetPageType(1, 0);
        page->SetRangeMode(true);
        page->SetMaxYear(2036);
        page->SetMinYear(2001);
    }
    ApplyCaptions(QDate::currentDate().year());
    connect(m_pForm->oStartMonth, QOverload<int, int>::of(&CMonthWgt::sigClicked), this,
            &CDoubleMonth::slotClicked);
    connect(m_pForm->oEndMonth, QOverload<int, int>::of(&CMonthWgt::sigClicked), this,
            &CDoubleMonth::slotClicked);
    connect(m_pForm->oStartMonth, &CMonthWgt::sendMonth, this, &CDoubleMonth::slotMonthDate);
    connect(m_pForm->oEndMonth, &CMonthWgt::sendMonth, this, &CDoubleMonth::slotMonthDate);
    // Either arrow moves both pages, although its slot's name mentions one side.
    connect(m_pForm->btnYearNext, &QPushButton::clicked, this,
            &CDoubleMonth::OnBtnStartYearNextClicked);
    connect(m_pForm->btnYearPre, &QPushButton::clicked, this,
            &CDoubleMonth::OnBtnEndYearPreClicked);
}

CDoubleMonth::~CDoubleMonth()
{
    // The form holds plain pointers; its widgets belong to the Qt parent tree and are deleted
    // there.
    delete m_pForm;
}

CMonthWgt* CDoubleMonth::StartPage() const
{
    return m_pForm->oStartMonth;
}

CMonthWgt* CDoubleMonth::EndPage() const
{
    return m_pForm->oEndMonth;
}

int CDoubleMonth::StartCaptionYear() const
{
    return m_pForm->btnStartYear->text().left(4).toInt();
}

int CDoubleMonth::EndCaptionYear() const
{
    return m_pForm->btnEndYear->text().left(4).toInt();
}

// Keeps the second page one year after the first. The caption texts are the pop-up's only record
// of the years shown, so they are set before the pages read them.
void CDoubleMonth::ApplyCaptions(int startYear)
{
    m_pForm->btnStartYear->setText(QString("%1").arg(startYear));
    m_pForm->btnEndYear->setText(QString("%1").arg(startYear + 1));
    m_pForm->oStartMonth->SetYear(StartCaptionYear());
    m_pForm->oEndMonth->SetYear(EndCaptionYear());
}

// Accepts the ends in either order. Step 2 marks the range as complete, so the next click starts a
// new one.
void CDoubleMonth::SetDateRange(const QDate& a, const QDate& b)
{
    m_oStart = qMin(a, b);
    m_oEnd = qMax(a, b);
    m_nSelectStep = 2;
    CMonthWgt* pages[2] = {m_pForm->oStartMonth, m_pForm->oEndMonth};
    for (CMonthWgt* page : pages)
        page->SetSelectStep(2);
    int startYear = m_oStart.year();
    // The second page shows the following year, which may not pass 2036: a range starting in 2036
    // is shown on 2035 and 2036.
    if (startYear >= 2036)
        startYear = 2035;
    ApplyCaptions(startYear);
    for (CMonthWgt* page : pages) {
        page->SetSelectedRange(m_oStart, m_oEnd);
        page->slotUpdateBtn();
    }
}

void CDoubleMonth::slotClicked(int year, int month)
{
    const QDate d(year, month, 1);
    // Both ends still equal the first click here, so one comparison sorts the pair: May 2024
    // followed by February 2024 gives February to May. Clicking the same month twice gives a range
    // of that one month.
    if (m_nSelectStep == 1) {
        if (d > m_oEnd)
            m_oEnd = d;
        else
            m_oStart = d;
        m_nSelectStep = 2;
    } else {
        m_oStart = m_oEnd = d;
        m_nSelectStep = 1;
    }
    for (CMonthWgt* page : {m_pForm->oStartMonth, m_pForm->oEndMonth}) {
        page->SetSelectStep(m_nSelectStep);
        page->SetSelectedRange(m_oStart, m_oEnd);
        page->slotUpdateBtn();
    }
    if (m_nSelectStep == 2) {
        // Sent before close(), so receivers get the range ahead of closed(true) from hideEvent.
        emit sigSelectMonth(m_oStart, m_oEnd);
        close();
    }
}

// Passes on a preview only. The pop-up's own ends stay as they are, so the second click is
// measured against the first and not against the last hover.
void CDoubleMonth::slotMonthDate(const QDate& a, const QDate& b)
{
    for (CMonthWgt* page : {m_pForm->oStartMonth, m_pForm->oEndMonth}) {
        page->SetSelectedRange(a, b);
        page->slotUpdateBtn();
    }
}

void CDoubleMonth::OnBtnEndYearPreClicked()
{
    // Tests the first page, as the next-year slot tests the second, which holds the arrows between
    // 2001/2002 and 2035/2036.
    if (StartCaptionYear() > 2001)
        ApplyCaptions(StartCaptionYear() - 1);
}

void CDoubleMonth::OnBtnStartYearNextClicked()
{
    if (EndCaptionYear() < 2036)
        ApplyCaptions(StartCaptionYear() + 1);
}

void CDoubleMonth::showEvent(QShowEvent* event)
{
    emit closed(false);
    // Repaints because the current month may have changed while the pop-up was hidden.
    m_pForm->oStartMonth->slotUpdateBtn();
    m_pForm->oEndMonth->slotUpdateBtn();
    QWidget::showEvent(event);
}

void CDoubleMonth::hideEvent(QHideEvent* event)
{
    emit closed(true);
    QWidget::hideEvent(event);
}

#include "moc_custom_doublemonth.cpp"
