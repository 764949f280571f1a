/*
 * Joins a day page, a month and year picker and optional date and time fields into one calendar.
 * The texts of the year and month buttons hold the current position: SetHeader writes them,
 * GetYearMonth reads them back, and the arrow and picker handlers start from that reading. The day
 * page and the picker take turns in the same place, with m_nPageKind recording which is up. A
 * clicked day is either reported at once or, in type 2, put into the date field until OK sends it.
 */
#include "widgets/custom_calendar.h"

#include "common/client_log.h"
#include "widgets/calendar_date.h"
#include "widgets/custom_doublemonth.h"
#include "widgets/custom_time_edit.h"
#include "widgets/form_parts.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Holds pointers only. The widgets belong to their Qt parents, so their lifetime follows the
// calendar and not this struct.
struct CustomCalendar::Form
{
    QFrame* borderFrame = nullptr;
    QFrame* oFrameEdt = nullptr;
    QDateEdit* oDateEdt = nullptr;
    CustomTimeEdit* oTimeEdt = nullptr;
    QFrame* oFrame = nullptr;
    QFrame* btnFrame = nullptr;
    QPushButton* btnYearPrevious = nullptr;
    QPushButton* btnMonthPrevious = nullptr;
    QFrame* showYearframe = nullptr;
    QPushButton* btnYear = nullptr;
    QPushButton* btnMonth = nullptr;
    QLabel* YearSelectLbl = nullptr;
    QPushButton* btnMonthNext = nullptr;
    QPushButton* btnYearNext = nullptr;
    CMonthWgt* oMonth = nullptr;
    QFrame* frameCalendar = nullptr;
    QFrame* oFrameWeek = nullptr;
    CalendarDate* oDateWgt = nullptr;
    QFrame* oFrameBtn = nullptr;
    QPushButton* btnNow = nullptr;
    QPushButton* btnOk = nullptr;

    void setupUi(QWidget* w)
    {
        w->resize(381, 286);
        w->setMaximumHeight(1354);
        auto* outer = new QHBoxLayout(w);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        borderFrame = FormParts::Panel(w);
        borderFrame->setLineWidth(0);
        outer->addWidget(borderFrame);
        auto* column = new QVBoxLayout(borderFrame);
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);

        oFrameEdt = FormParts::Panel(borderFrame);
        auto* edtRow = new QHBoxLayout(oFrameEdt);
        edtRow->setContentsMargins(5, 5, 5, 5);
        oDateEdt = new QDateEdit(oFrameEdt);
        oDateEdt->setFixedHeight(25);
        oDateEdt->setButtonSymbols(QAbstractSpinBox::NoButtons);
        oDateEdt->setGroupSeparatorShown(false);
        oDateEdt->setCalendarPopup(false);
        oTimeEdt = new CustomTimeEdit(oFrameEdt);
        oTimeEdt->setFixedHeight(25);
        oTimeEdt->setButtonSymbols(QAbstractSpinBox::NoButtons);
        oTimeEdt->setGroupSeparatorShown(false);
        oTimeEdt->setCalendarPopup(false);
        oTimeEdt->setCurrentSection(QDateTimeEdit::HourSection);
        oTimeEdt->setDisplayFormat("H:mm:ss");
        edtRow->addWidget(oDateEdt);
        edtRow->addWidget(oTimeEdt);
        column->addWidget(oFrameEdt);

        oFrame = FormParts::Panel(borderFrame);
        auto* body = new QVBoxLayout(oFrame);
        body->setSpacing(0);
        body->setContentsMargins(0, 0, 0, 0);
        btnFrame = FormParts::Panel(oFrame);
        auto* header = new QHBoxLayout(btnFrame);
        header->setSpacing(0);
        header->setContentsMargins(5, 5, 5, 5);
        // The three-letter style of the other widgets' naming does not apply here: the arrows get
        // their object names as they are made, the rest at the end of CustomCalendar's
        // constructor.
        auto arrow = [&](const char* name) {
            auto* b = new QPushButton(btnFrame);
            b->setObjectName(name);
            b->setFixedSize(24, 24);
            return b;
        };
        btnYearPrevious = arrow("btnYearPrevious");
        btnMonthPrevious = arrow("btnMonthPrevious");
        header->addWidget(btnYearPrevious);
        header->addWidget(btnMonthPrevious);
        header->addSpacerItem(FormParts::Spacer());
        showYearframe = new QFrame(btnFrame);
        auto* yearRow = new QHBoxLayout(showYearframe);
        yearRow->setSpacing(6);
        yearRow->setContentsMargins(0, 0, 0, 0);
        btnYear = new QPushButton(showYearframe);
        btnMonth = new QPushButton(showYearframe);
        for (QPushButton* b : {btnYear, btnMonth}) {
            b->setMaximumWidth(50);
            QFont f = b->font();
            f.setPointSize(10);
            b->setFont(f);
            yearRow->addWidget(b);
        }
        btnMonth->setLayoutDirection(Qt::RightToLeft);
        header->addWidget(showYearframe);
        YearSelectLbl = new QLabel(btnFrame);
        header->addWidget(YearSelectLbl);
        header->addSpacerItem(FormParts::Spacer());
        btnMonthNext = arrow("btnMonthNext");
        btnYearNext = arrow("btnYearNext");
        header->addWidget(btnMonthNext);
        header->addWidget(btnYearNext);
        body->addWidget(btnFrame, 1);

        // Picker and day page share this row with equal stretch; the handlers hide one whenever
        // they show the other.
        auto* pages = new QHBoxLayout;
        pages->setSpacing(0);
        oMonth = new CMonthWgt(oFrame);
        pages->addWidget(oMonth, 1);
        frameCalendar = FormParts::Panel(oFrame);
        auto* dayColumn = new QVBoxLayout(frameCalendar);
        dayColumn->setSpacing(0);
        dayColumn->setContentsMargins(0, 0, 0, 0);
        oFrameWeek = FormParts::Panel(frameCalendar);
        auto* week = new QHBoxLayout(oFrameWeek);
        week->setSpacing(0);
        week->setContentsMargins(10, 0, 10, 0);
        // The macro only marks the names for translation, and tr() looks them up below. Its
        // context has to stay "CustomCalendar", the one CustomCalendar::tr searches. The week
        // starts on Monday.
        const char* days[7] = {
            QT_TRANSLATE_NOOP("CustomCalendar", "Mon"), QT_TRANSLATE_NOOP("CustomCalendar", "Tue"),
            QT_TRANSLATE_NOOP("CustomCalendar", "Wed"), QT_TRANSLATE_NOOP("CustomCalendar", "Thu"),
            QT_TRANSLATE_NOOP("CustomCalendar", "Fri"), QT_TRANSLATE_NOOP("CustomCalendar", "Sat"),
            QT_TRANSLATE_NOOP("CustomCalendar", "Sun")};
        for (int i = 0; i < 7; ++i) {
            auto* l = new QLabel(CustomCalendar::tr(days[i]), oFrameWeek);
            l->setAlignment(Qt::AlignCenter);
            // One label is enough to keep the whole row at least 20 high, as the row takes the
            // height of its tallest item.
            if (i == 6)
                l->setMinimumHeight(20);
            week->addWidget(l);
        }
        dayColumn->addWidget(oFrameWeek, 1);
        oDateWgt = new CalendarDate(frameCalendar);
        dayColumn->addWidget(oDateWgt, 6);
        pages->addWidget(frameCalendar, 1);
        body->addLayout(pages, 6);
        column->addWidget(oFrame);

        oFrameBtn = FormParts::Panel(borderFrame);
        auto* btnRow = new QHBoxLayout(oFrameBtn);
        btnRow->setContentsMargins(5, 5, 5, 5);
        btnRow->addSpacerItem(FormParts::Spacer());
        btnNow = new QPushButton(CustomCalendar::tr("Now"), oFrameBtn);
        btnOk = new QPushButton(CustomCalendar::tr("OK"), oFrameBtn);
        btnNow->setAutoDefault(true);
        btnOk->setAutoDefault(true);
        btnRow->addWidget(btnNow);
        btnRow->addWidget(btnOk);
        column->addWidget(oFrameBtn);
    }
};

CustomCalendar::CustomCalendar(QWidget* parent, bool inPopup)
    : QWidget(parent)
    , m_pForm(new Form)
{
    m_pForm->setupUi(this);
    setMouseTracking(true);
    // Filled before OnCurCalendarPageChanged is called below, because SetHeader indexes this list.
    // The order is January to December, so month m is entry m - 1.
    m_monthNames << tr("Jan") << tr("Feb") << tr("Mar") << tr("Apr") << tr("May") << tr("Jun")
                 << tr("Jul") << tr("Aug") << tr("Sep") << tr("Oct") << tr("Nov") << tr("Dec");
    const QDate selected = m_pForm->oDateWgt->GetSelectedDate();
    // Called by hand to fill the header from the day page's initial date. The signal it emits
    // reaches nobody, since no owner can have connected during construction.
    OnCurCalendarPageChanged(selected.year(), selected.month());

    connect(m_pForm->btnYearPrevious, &QPushButton::clicked, this,
            &CustomCalendar::OnBtnYearPreClicked);
    connect(m_pForm->btnYearNext, &QPushButton::clicked, this,
            &CustomCalendar::OnBtnYearNextClicked);
    connect(m_pForm->btnMonthPrevious, &QPushButton::clicked, this,
            &CustomCalendar::OnBtnMonthPreClicked);
    connect(m_pForm->btnMonthNext, &QPushButton::clicked, this,
            &CustomCalendar::OnBtnMonthNextClicked);
    connect(m_pForm->oDateWgt, &CalendarDate::currentPageChanged, this,
            &CustomCalendar::OnCurCalendarPageChanged);
    // One selectDate runs two slots, and Qt calls them in the order they were connected:
    // selection_changed goes out before calendar_clicked.
    connect(m_pForm->oDateWgt, &CalendarDate::selectDate, this,
            &CustomCalendar::OnCalendarSelectionChanged);
    connect(m_pForm->oDateWgt, &CalendarDate::selectDate, this,
            &CustomCalendar::OnCalendarDateClicked);
    connect(m_pForm->oMonth, QOverload<int>::of(&CMonthWgt::sigClicked), this,
            &CustomCalendar::slotYearOrMonthChange);
    connect(m_pForm->btnYear, &QPushButton::clicked, this, &CustomCalendar::OnBtnYearClick);
    connect(m_pForm->btnMonth, &QPushButton::clicked, this, &CustomCalendar::OnBtnMonthClick);
    connect(m_pForm->btnOk, &QPushButton::clicked, this, &CustomCalendar::OnBtnOkClick);
    connect(m_pForm->btnNow, &QPushButton::clicked, this, &CustomCalendar::OnMomentClick);

    m_pForm->borderFrame->setObjectName(inPopup ? "borderInPopupFrame" : "borderNotInPopupFrame");
    m_pForm->oFrameEdt->setObjectName("oFrameEdtInCalendar");
    m_pForm->oDateEdt->setObjectName("oDateEdt");
    m_pForm->oTimeEdt->setObjectName("oTimeEdt");
    m_pForm->oFrame->setObjectName("oFrameInCalendar");
    m_pForm->btnFrame->setObjectName("btnFrame");
    m_pForm->showYearframe->setObjectName("showYearframe");
    m_pForm->btnYear->setObjectName("btnYearInCalendar");
    m_pForm->btnMonth->setObjectName("btnMonthInCalendar");
    m_pForm->YearSelectLbl->setObjectName("YearSelectLblInCalendar");
    m_pForm->oMonth->setObjectName("oMonth");
    m_pForm->frameCalendar->setObjectName("frameCalendar");
    m_pForm->oFrameWeek->setObjectName("oFrameWeekInCalendar");
    m_pForm->oDateWgt->setObjectName("oDateWgt");
    m_pForm->oFrameBtn->setObjectName("oFrameBtnInCalendar");
    // Style rules and findChild meet the Now button under this name, which differs from its member
    // name.
    m_pForm->btnNow->setObjectName("btnCancelInCalendar");
    m_pForm->btnOk->setObjectName("btnOkInCalendar");

    m_pForm->oDateEdt->setDisplayFormat("yyyy-MM-dd");
    m_pForm->oDateEdt->setDateRange(QDate(2001, 1, 1), QDate(2036, 12, 31));
    // The calendar starts as a plain day page; SetCalendarType(2) brings up the fields and buttons
    // hidden here.
    m_pForm->oFrameEdt->hide();
    m_pForm->oFrameBtn->hide();
    m_pForm->oMonth->hide();
    m_pForm->YearSelectLbl->hide();
}

CustomCalendar::~CustomCalendar()
{
    // Frees the struct alone; QWidget's destructor deletes the widgets afterwards.
    delete m_pForm;
}

CalendarDate* CustomCalendar::DayPage() const
{
    return m_pForm->oDateWgt;
}

CMonthWgt* CustomCalendar::Picker() const
{
    return m_pForm->oMonth;
}

QDateEdit* CustomCalendar::DateEdit() const
{
    return m_pForm->oDateEdt;
}

CustomTimeEdit* CustomCalendar::TimeEdit() const
{
    return m_pForm->oTimeEdt;
}

QLabel* CustomCalendar::YearRangeLabel() const
{
    return m_pForm->YearSelectLbl;
}

// The year's text must begin with its four digits, also in a translation, because GetYearMonth
// parses the first four characters. A month outside 1 to 12 leaves the month button as it was.
void CustomCalendar::SetHeader(int year, int month)
{
    m_pForm->btnYear->setText(tr("%1").arg(year));
    if (month >= 1 && month <= 12)
        m_pForm->btnMonth->setText(m_monthNames[month - 1]);
}

// Returns to the day page whatever picker was open, then adds the fields and the Now and OK
// buttons for type 2 only.
void CustomCalendar::SetCalendarType(int type)
{
    m_nCalendarType = type;
    m_pForm->frameCalendar->show();
    m_pForm->oMonth->hide();
    m_pForm->oFrameEdt->hide();
    m_pForm->oFrameBtn->hide();
    m_pForm->btnMonthPrevious->show();
    m_pForm->btnMonthNext->show();
    m_nPageKind = 0;
    if (type == 2) {
        m_pForm->oFrameEdt->show();
        m_pForm->oFrameBtn->show();
    }
}

// An invalid value, or one whose year lies outside the set limits, is replaced by today at
// 00:00:00. With a maximum year of 2030, for example, 2031-01-01 opens on today. Unlike
// SetDateTime, this also moves the selected day and the picker's date.
void CustomCalendar::ShowDateTime(const QDateTime& value)
{
    QDateTime v = value;
    if (!v.isValid() || v.date().year() < m_nMinYear || v.date().year() > m_nMaxYear)
        v = QDateTime(QDate::currentDate(), QTime(0, 0, 0));
    SetHeader(v.date().year(), v.date().month());
    m_pForm->oDateWgt->SetSelectedDate(v.date());
    m_pForm->oMonth->SetSelectedDate(v.date());
    SetDateTime(v);
}

void CustomCalendar::SetDateTime(const QDateTime& value)
{
    CalendarDate* page = m_pForm->oDateWgt;
    if (page->GetPageYear() != value.date().year() || page->GetPageMonth() != value.date().month())
        page->SetCurrentPage(value.date().year(), value.date().month());
    // Marks are dropped even when the month stays the same, so SetRecordMarks has to be called
    // after this method.
    page->ClearRecordMarks();
    m_pForm->oDateEdt->setDate(value.date());
    m_pForm->oTimeEdt->setTime(value.time());
}

QDate CustomCalendar::GetSelectedDate() const
{
    return m_pForm->oDateWgt->GetSelectedDate();
}

// Works while the buttons are hidden too, since hiding keeps their text; the year picker depends
// on that.
void CustomCalendar::GetYearMonth(int& year, int& month) const
{
    year = m_pForm->btnYear->text().left(4).toInt();
    month = MonthFromName(m_pForm->btnMonth->text());
}

// Compares with the translated names, so a translation must give twelve different ones: of two
// equal names the earlier month would be found. An unknown name is logged and counts as January.
int CustomCalendar::MonthFromName(const QString& name) const
{
    const int index = m_monthNames.indexOf(name);
    if (index >= 0)
        return index + 1;
    UiLog(3, "UI/custom_calendar", __LINE__, QString("Invalid month [%1]").arg(name));
    return 1;
}

void CustomCalendar::SetMaxYear(int year)
{
    m_nMaxYear = year;
    m_pForm->oMonth->SetMaxYear(year);
}

void CustomCalendar::SetMinYear(int year)
{
    m_nMinYear = year;
    m_pForm->oMonth->SetMinYear(year);
}

void CustomCalendar::SetRecordMarks(const CRecMonthResult& marks)
{
    m_pForm->oDateWgt->SetRecordMarks(marks);
}

void CustomCalendar::ClearRecordMarks()
{
    m_pForm->oDateWgt->ClearRecordMarks();
}

void CustomCalendar::SetTimeEditType(int type)
{
    m_pForm->oTimeEdt->SetTimeType(type);
}

// Serves both the day page's signal and the constructor, and passes the month on to the owner, who
// may then supply the marks for it.
void CustomCalendar::OnCurCalendarPageChanged(int year, int month)
{
    SetHeader(year, month);
    m_pForm->oDateWgt->SetCurrentPage(year, month);
    emit currentpage_changed(year, month);
}

// Reads the page the picker is on, so it has to follow any call that turns or sets that page.
void CustomCalendar::ShowYearRange()
{
    QString first;
    QString last;
    m_pForm->oMonth->GetYearPageRange(first, last);
    m_pForm->YearSelectLbl->setText(tr("%1-%2").arg(first, last));
}

void CustomCalendar::OnBtnYearPreClicked()
{
    int y = 0;
    int m = 0;
    GetYearMonth(y, m);
    if (y <= m_nMinYear)
        return;
    // With the year picker open the arrow turns its page of years; the header's year and the day
    // page stay put until a year is picked.
    if (m_nPageKind == 2) {
        m_pForm->oMonth->PrevYearPage();
        ShowYearRange();
        return;
    }
    // The header is not written here, as the month arrows do; its text changes through the day
    // page's currentPageChanged signal. The picker is told the new year directly.
    m_pForm->oDateWgt->PrevYear();
    m_pForm->oMonth->SetYear(y - 1);
}

void CustomCalendar::OnBtnYearNextClicked()
{
    int y = 0;
    int m = 0;
    GetYearMonth(y, m);
    if (y >= m_nMaxYear)
        return;
    // As with the previous-year arrow, an open year picker turns its page instead of changing the
    // year.
    if (m_nPageKind == 2) {
        m_pForm->oMonth->NextYearPage();
        ShowYearRange();
        return;
    }
    m_pForm->oDateWgt->NextYear();
    m_pForm->oMonth->SetYear(y + 1);
}

// January steps back into December of the year before, so January 2024 becomes December 2023. Only
// January of the minimum year stops the arrow; February of that year still moves.
void CustomCalendar::OnBtnMonthPreClicked()
{
    int y = 0;
    int m = 0;
    GetYearMonth(y, m);
    if (m == 1 && y <= m_nMinYear)
        return;
    if (m == 1)
        SetHeader(y - 1, 12);
    else
        SetHeader(y, m - 1);
    m_pForm->oDateWgt->PrevMonth();
}

// The mirror case: December 2024 becomes January 2025, and December of the maximum year is the
// last month reached.
void CustomCalendar::OnBtnMonthNextClicked()
{
    int y = 0;
    int m = 0;
    GetYearMonth(y, m);
    if (m == 12 && y >= m_nMaxYear)
        return;
    if (m == 12)
        SetHeader(y + 1, 1);
    else
        SetHeader(y, m + 1);
    m_pForm->oDateWgt->NextMonth();
}

// The month arrows and the year and month buttons give way to the range label, while the year
// arrows stay and now turn pages of years. The range is read after SetPageType, which sets the
// page it describes.
void CustomCalendar::OnBtnYearClick()
{
    int y = 0;
    int m = 0;
    GetYearMonth(y, m);
    m_nPageKind = 2;
    m_pForm->frameCalendar->hide();
    m_pForm->oMonth->SetPageType(2, y);
    m_pForm->oMonth->show();
    m_pForm->btnMonthPrevious->hide();
    m_pForm->btnMonthNext->hide();
    m_pForm->showYearframe->hide();
    ShowYearRange();
    m_pForm->YearSelectLbl->show();
}

// The header and the year arrows stay in use here, so the year can still be changed before a month
// is picked.
void CustomCalendar::OnBtnMonthClick()
{
    int y = 0;
    int m = 0;
    GetYearMonth(y, m);
    m_nPageKind = 1;
    m_pForm->oMonth->SetYear(y);
    m_pForm->frameCalendar->hide();
    m_pForm->oMonth->SetPageType(1, y);
    m_pForm->oMonth->show();
    m_pForm->btnMonthPrevious->hide();
    m_pForm->btnMonthNext->hide();
}

// The picker sends months and years through one signal, told apart by value: 3 sets March, 2025
// sets the year. This holds as long as no year offered is 12 or less. The other half of the header
// is kept, so 2025 picked on March 2024 leads to March 2025.
void CustomCalendar::slotYearOrMonthChange(int value)
{
    if (value < 1 || value > 12)
        m_pForm->btnYear->setText(tr("%1").arg(value));
    else
        m_pForm->btnMonth->setText(m_monthNames[value - 1]);
    // Read back after the button was changed, which joins the picked half with the kept one.
    int y = 0;
    int m = 0;
    GetYearMonth(y, m);
    CalendarDate* page = m_pForm->oDateWgt;
    if (page->GetPageYear() != y || page->GetPageMonth() != m)
        page->SetCurrentPage(y, m);
    // One pick closes either picker and restores every part that OnBtnYearClick or OnBtnMonthClick
    // hid, so no check of which was open is needed.
    m_pForm->oMonth->hide();
    m_pForm->btnMonthPrevious->show();
    m_pForm->btnMonthNext->show();
    m_pForm->frameCalendar->show();
    m_pForm->showYearframe->show();
    m_pForm->YearSelectLbl->hide();
    m_nPageKind = 0;
}

// In type 2 a click only fills the date field, and calendar_clicked is not emitted; the owner gets
// the value from OK. The picker follows the clicked day in both cases.
void CustomCalendar::OnCalendarDateClicked(const QDate& date)
{
    if (m_nCalendarType == 2)
        m_pForm->oDateEdt->setDate(date);
    else
        emit calendar_clicked(date);
    m_pForm->oMonth->SetSelectedDate(date);
}

void CustomCalendar::OnCalendarSelectionChanged()
{
    emit selection_changed(m_pForm->oDateWgt->GetSelectedDate());
}

// Takes the fields, not the day page's selection, so a date or time typed by hand counts.
void CustomCalendar::OnBtnOkClick()
{
    emit selected_datetime(QDateTime(m_pForm->oDateEdt->date(), m_pForm->oTimeEdt->time()));
    hide();
}

// Sends the present moment and ignores what the fields hold; they are not changed either.
void CustomCalendar::OnMomentClick()
{
    emit selected_datetime(QDateTime::currentDateTime());
    hide();
}

void CustomCalendar::hideEvent(QHideEvent* event)
{
    // By now the calendar itself is hidden, so isVisible() would be false for every child.
    // isVisibleTo(this) tells whether the label would show with the calendar, that is, whether it
    // was closed during the choice of a year. The header buttons then come back for the next
    // opening; SetCalendarType resets the picker and m_nPageKind.
    if (m_pForm->YearSelectLbl->isVisibleTo(this)) {
        m_pForm->YearSelectLbl->hide();
        m_pForm->showYearframe->show();
    }
    QWidget::hideEvent(event);
}

#include "moc_custom_calendar.cpp"
