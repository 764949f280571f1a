#include "widgets/custom_doublecalendar.h"

#include "common/client_log.h"
#include "widgets/calendar_date.h"
#include "widgets/custom_time_edit.h"
#include "widgets/form_parts.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kFirstYear = 2001;
const int kLastYear = 2036;

} // namespace

struct CDoubleCalendar::Form
{
    QFrame* borderframe = nullptr;
    QFrame* oFrameEdt = nullptr;
    QDateEdit* oStartDateEdt = nullptr;
    CustomTimeEdit* oStartTimeEdt = nullptr;
    QDateEdit* oEndDateEdt = nullptr;
    CustomTimeEdit* oEndTimeEdt = nullptr;
    QFrame* frame = nullptr;
    QPushButton* btnYearPre = nullptr;
    QPushButton* btnMonthPre = nullptr;
    QPushButton* btnMonthNext = nullptr;
    QPushButton* btnYearNext = nullptr;
    QPushButton* oStartYearBtn = nullptr;
    QPushButton* oStartMonthBtn = nullptr;
    QPushButton* oEndYearBtn = nullptr;
    QPushButton* oEndMonthBtn = nullptr;
    QFrame* oStartFrameWeek = nullptr;
    QFrame* oEndFrameWeek = nullptr;
    CalendarDate* oStartCalendar = nullptr;
    CalendarDate* oEndCalendar = nullptr;
    QFrame* oFrameBtn = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOk = nullptr;

    void MakePage(QWidget* parent, QHBoxLayout* row, bool left)
    {
        QFrame* side = FormParts::Panel(parent);
        side->setObjectName(left ? "Leftframe" : "Rightframe");
        auto* col = new QVBoxLayout(side);
        col->setSpacing(0);
        col->setContentsMargins(left ? 5 : 0, 0, left ? 0 : 5, 0);
        auto* header = new QHBoxLayout;
        auto small = [&] {
            auto* b = new QPushButton(side);
            b->setFixedSize(20, 20);
            return b;
        };
        auto* yearBtn = new QPushButton(side);
        auto* monthBtn = new QPushButton(side);
        if (left) {
            btnYearPre = small();
            btnMonthPre = small();
            header->addWidget(btnYearPre);
            header->addWidget(btnMonthPre);
            header->addSpacerItem(FormParts::Spacer());
            header->addWidget(yearBtn);
            header->addWidget(monthBtn);
            header->addSpacerItem(FormParts::Spacer());
            oStartYearBtn = yearBtn;
            oStartMonthBtn = monthBtn;
        } else {
            header->addSpacerItem(FormParts::Spacer());
            header->addWidget(yearBtn);
            header->addWidget(monthBtn);
            header->addSpacerItem(FormParts::Spacer());
            btnMonthNext = small();
            btnYearNext = small();
            header->addWidget(btnMonthNext);
            header->addWidget(btnYearNext);
            oEndYearBtn = yearBtn;
            oEndMonthBtn = monthBtn;
        }
        col->addLayout(header, 1);
        QFrame* week = new QFrame(side);
        auto* weekRow = new QHBoxLayout(week);
        weekRow->setContentsMargins(10, 0, 10, 0);
        const char* days[7] = {QT_TRANSLATE_NOOP("CDoubleCalendar", "Mon"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Tue"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Wed"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Thu"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Fri"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Sat"),
                               QT_TRANSLATE_NOOP("CDoubleCalendar", "Sun")};
        for (int i = 0; i < 7; ++i) {
            auto* l = new QLabel(CDoubleCalendar::tr(days[i]), week);
            l->setAlignment(Qt::AlignCenter);
            if (i == 6)
                l->setMinimumHeight(20);
            weekRow->addWidget(l);
        }
        col->addWidget(week, 1);
        auto* grid = new CalendarDate(side);
        col->addWidget(grid, 6);
        if (left) {
            oStartFrameWeek = week;
            oStartCalendar = grid;
        } else {
            oEndFrameWeek = week;
            oEndCalendar = grid;
        }
        row->addWidget(side);
    }

    void setupUi(QWidget* w)
    {
        w->resize(494, 320);
        auto* outer = new QVBoxLayout(w);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        borderframe = FormParts::Panel(w);
        outer->addWidget(borderframe);
        auto* column = new QVBoxLayout(borderframe);
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);

        oFrameEdt = new QFrame(borderframe);
        auto* edits = new QHBoxLayout(oFrameEdt);
        edits->setSpacing(6);
        edits->setContentsMargins(5, 5, 5, 5);
        auto dateEdit = [&] {
            auto* e = new QDateEdit(oFrameEdt);
            e->setFixedHeight(25);
            e->setButtonSymbols(QAbstractSpinBox::NoButtons);
            return e;
        };
        auto timeEdit = [&] {
            auto* e = new CustomTimeEdit(oFrameEdt);
            e->setFixedSize(109, 25);
            e->setButtonSymbols(QAbstractSpinBox::NoButtons);
            return e;
        };
        oStartDateEdt = dateEdit();
        oStartTimeEdt = timeEdit();
        auto* arrow = new QLabel(" >", oFrameEdt);
        oEndDateEdt = dateEdit();
        oEndTimeEdt = timeEdit();
        edits->addWidget(oStartDateEdt);
        edits->addWidget(oStartTimeEdt);
        edits->addWidget(arrow);
        edits->addWidget(oEndDateEdt);
        edits->addWidget(oEndTimeEdt);
        column->addWidget(oFrameEdt);

        frame = FormParts::Panel(borderframe);
        auto* pages = new QHBoxLayout(frame);
        pages->setSpacing(0);
        pages->setContentsMargins(0, 0, 0, 0);
        MakePage(frame, pages, true);
        MakePage(frame, pages, false);
        column->addWidget(frame);

        oFrameBtn = new QFrame(borderframe);
        auto* buttons = new QHBoxLayout(oFrameBtn);
        buttons->setSpacing(6);
        buttons->setContentsMargins(5, 5, 5, 5);
        buttons->addSpacerItem(FormParts::Spacer());
        btnCancel = new QPushButton(CDoubleCalendar::tr("Cancel"), oFrameBtn);
        btnOk = new QPushButton(CDoubleCalendar::tr("OK"), oFrameBtn);
        btnCancel->setAutoDefault(true);
        btnOk->setAutoDefault(true);
        buttons->addWidget(btnCancel);
        buttons->addWidget(btnOk);
        column->addWidget(oFrameBtn);
    }
};

CDoubleCalendar::CDoubleCalendar(QWidget* parent)
    : QWidget(parent)
    , m_pForm(new Form)
    , m_oStartDate(QDate::currentDate())
    , m_oEndDate(QDate::currentDate())
{
    m_pForm->setupUi(this);
    Form* f = m_pForm;
    f->btnYearPre->setObjectName("btnYearPrevious");
    f->btnMonthPre->setObjectName("btnMonthPrevious");
    f->btnMonthNext->setObjectName("btnMonthNext");
    f->btnYearNext->setObjectName("btnYearNext");
    f->oStartYearBtn->setObjectName("btnYearInCalendar");
    f->oEndYearBtn->setObjectName("btnYearInCalendar");
    f->oStartMonthBtn->setObjectName("btnMonthInCalendar");
    f->oEndMonthBtn->setObjectName("btnMonthInCalendar");
    f->btnCancel->setObjectName("btnCancelInCalendar");
    f->btnOk->setObjectName("btnOkInCalendar");
    f->oStartFrameWeek->setObjectName("oFrameWeekInCalendar");
    f->oEndFrameWeek->setObjectName("oFrameWeekInCalendar");
    f->oStartCalendar->setObjectName("oCalendarDateWgt");
    f->oEndCalendar->setObjectName("oCalendarDateWgt");
    f->oFrameBtn->setObjectName("oFrameBtnInCalendar");
    f->oFrameEdt->setObjectName("oFrameEdtInCalendar");
    f->frame->setObjectName("oFrameInCalendar");
    f->borderframe->setObjectName("borderInPopupFrame");
    for (QPushButton* caption :
         {f->oStartYearBtn, f->oStartMonthBtn, f->oEndYearBtn, f->oEndMonthBtn})
        caption->setEnabled(false);

    m_monthNames << tr("Jan") << tr("Feb") << tr("Mar") << tr("Apr") << tr("May") << tr("Jun")
                 << tr("Jul") << tr("Aug") << tr("Sep") << tr("Oct") << tr("Nov") << tr("Dec");
    for (QDateEdit* e : {f->oStartDateEdt, f->oEndDateEdt}) {
        e->setDisplayFormat("yyyy-MM-dd");
        e->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
    }
    f->oStartTimeEdt->setDisplayFormat("hh:mm:ss");
    f->oEndTimeEdt->setDisplayFormat("hh:mm:ss");
    f->oStartCalendar->SetRangeMode(true);
    f->oEndCalendar->SetRangeMode(true);

    connect(f->oStartCalendar, &CalendarDate::selectDate, this, &CDoubleCalendar::slotSetDate);
    connect(f->oEndCalendar, &CalendarDate::selectDate, this, &CDoubleCalendar::slotSetDate);
    connect(f->oStartCalendar, &CalendarDate::currentPageChanged, this,
            &CDoubleCalendar::slotStartPageChanged);
    connect(f->oEndCalendar, &CalendarDate::currentPageChanged, this,
            &CDoubleCalendar::slotEndPageChanged);
    connect(f->oStartCalendar, &CalendarDate::sigupdate, this, &CDoubleCalendar::slotUpdate);
    connect(f->oEndCalendar, &CalendarDate::sigupdate, this, &CDoubleCalendar::slotUpdate);
    connect(f->btnYearPre, &QPushButton::clicked, this, &CDoubleCalendar::slotBtnYearPre);
    connect(f->btnYearNext, &QPushButton::clicked, this, &CDoubleCalendar::slotBtnYearNext);
    connect(f->btnMonthPre, &QPushButton::clicked, this, &CDoubleCalendar::slotBtnMonthPre);
    connect(f->btnMonthNext, &QPushButton::clicked, this, &CDoubleCalendar::slotBtnMonthNext);
    connect(f->btnOk, &QPushButton::clicked, this, &CDoubleCalendar::OnBtnOkClick);
    connect(f->btnCancel, &QPushButton::clicked, this, &CDoubleCalendar::OnBtnCancelClick);

    const QDate today = QDate::currentDate();
    const QDate next = today.addMonths(1);
    f->oStartCalendar->SetCurrentPage(today.year(), today.month());
    f->oEndCalendar->SetCurrentPage(next.year(), next.month());
}

CDoubleCalendar::~CDoubleCalendar()
{
    delete m_pForm;
}

CalendarDate* CDoubleCalendar::StartGrid() const
{
    return m_pForm->oStartCalendar;
}
CalendarDate* CDoubleCalendar::EndGrid() const
{
    return m_pForm->oEndCalendar;
}
QDateEdit* CDoubleCalendar::StartDateEdit() const
{
    return m_pForm->oStartDateEdt;
}
QDateEdit* CDoubleCalendar::EndDateEdit() const
{
    return m_pForm->oEndDateEdt;
}
CustomTimeEdit* CDoubleCalendar::StartTimeEdit() const
{
    return m_pForm->oStartTimeEdt;
}
CustomTimeEdit* CDoubleCalendar::EndTimeEdit() const
{
    return m_pForm->oEndTimeEdt;
}
QFrame* CDoubleCalendar::EditRow() const
{
    return m_pForm->oFrameEdt;
}
QFrame* CDoubleCalendar::ButtonRow() const
{
    return m_pForm->oFrameBtn;
}

void CDoubleCalendar::GetPages(int& startYear, int& startMonth, int& endYear, int& endMonth) const
{
    CaptionPage(true, startYear, startMonth);
    CaptionPage(false, endYear, endMonth);
}

int CDoubleCalendar::MonthOfCaption(const QString& caption) const
{
    const int index = m_monthNames.indexOf(caption);
    if (index >= 0)
        return index + 1;
    UiLog(3, "UI/custom_doublecalendar", __LINE__, QString("Invalid month [%1]").arg(caption));
    return 1;
}

void CDoubleCalendar::CaptionPage(bool start, int& year, int& month) const
{
    const QPushButton* y = start ? m_pForm->oStartYearBtn : m_pForm->oEndYearBtn;
    const QPushButton* m = start ? m_pForm->oStartMonthBtn : m_pForm->oEndMonthBtn;
    year = y->text().left(4).toInt();
    month = MonthOfCaption(m->text());
}

void CDoubleCalendar::SetTimeFormatType(int type)
{
    m_nFormatType = type;
    if (type == 1 || type == 2) {
        m_pForm->oFrameEdt->show();
        m_pForm->oFrameBtn->show();
        m_pForm->oStartTimeEdt->SetTimeType(type);
        m_pForm->oEndTimeEdt->SetTimeType(type);
    } else if (type == 3) {
        m_pForm->oFrameEdt->hide();
        m_pForm->oFrameBtn->hide();
    } else {
        m_pForm->oFrameEdt->show();
        m_pForm->oFrameBtn->show();
    }
}

void CDoubleCalendar::ApplyRangeToGrids(const QDate& start, const QDate& end)
{
    for (CalendarDate* grid : {m_pForm->oStartCalendar, m_pForm->oEndCalendar}) {
        grid->SetSelectedRange(start, end);
        grid->slotBtnStatus();
    }
}

void CDoubleCalendar::SetDateTimeRange(QDateTime& start, QDateTime& end)
{
    m_nSelectStep = 2;
    m_pForm->oStartCalendar->SetSelectStep(2);
    m_pForm->oEndCalendar->SetSelectStep(2);
    auto outside = [](const QDateTime& v) {
        return !v.isValid() || v.date().year() < kFirstYear || v.date().year() > kLastYear;
    };
    if (outside(start))
        start = QDateTime(QDate::currentDate(), QTime(0, 0, 0));
    if (outside(end))
        end = QDateTime::currentDateTime();
    if (end < start)
        std::swap(start, end);
    if (m_nFormatType != 3 && m_nFormatType != 4) {
        m_pForm->oStartDateEdt->setDate(start.date());
        m_pForm->oStartTimeEdt->setTime(start.time());
        m_pForm->oEndDateEdt->setDate(end.date());
        m_pForm->oEndTimeEdt->setTime(end.time());
    }
    QDate left(start.date().year(), start.date().month(), 1);
    if (left.year() == kLastYear && left.month() == 12)
        left = left.addMonths(-1);
    const QDate right = left.addMonths(1);
    m_pForm->oStartYearBtn->setText(QString("%1").arg(left.year()));
    m_pForm->oStartMonthBtn->setText(m_monthNames[left.month() - 1]);
    m_pForm->oEndYearBtn->setText(QString("%1").arg(right.year()));
    m_pForm->oEndMonthBtn->setText(m_monthNames[right.month() - 1]);
    m_pForm->oStartCalendar->SetCurrentPage(left.year(), left.month());
    m_pForm->oEndCalendar->SetCurrentPage(right.year(), right.month());
    m_oStartDate = start.date();
    m_oEndDate = end.date();
    ApplyRangeToGrids(start.date(), end.date());
}

void CDoubleCalendar::slotSetDate(const QDate& d)
{
    if (m_nSelectStep == 1) {
        if (d > m_oEndDate)
            m_oEndDate = d;
        else
            m_oStartDate = d;
        m_nSelectStep = 2;
    } else {
        m_oStartDate = m_oEndDate = d;
        m_nSelectStep = 1;
    }
    for (CalendarDate* grid : {m_pForm->oStartCalendar, m_pForm->oEndCalendar}) {
        grid->SetSelectedDate(d);
        grid->SetSelectStep(m_nSelectStep);
    }
    ApplyRangeToGrids(m_oStartDate, m_oEndDate);
    if (m_nFormatType == 3 && m_nSelectStep == 2) {
        emit current_time(m_oStartDate, m_oEndDate);
        close();
        return;
    }
    m_pForm->oStartDateEdt->setDate(m_oStartDate);
    m_pForm->oEndDateEdt->setDate(m_oEndDate);
}

void CDoubleCalendar::slotUpdate(const QDate& start, const QDate& end)
{
    ApplyRangeToGrids(start, end);
}

void CDoubleCalendar::slotStartPageChanged(int year, int month)
{
    m_pForm->oStartYearBtn->setText(QString("%1").arg(year));
    m_pForm->oStartMonthBtn->setText(m_monthNames.value(month - 1));
}

void CDoubleCalendar::slotEndPageChanged(int year, int month)
{
    m_pForm->oEndYearBtn->setText(QString("%1").arg(year));
    m_pForm->oEndMonthBtn->setText(m_monthNames.value(month - 1));
}

void CDoubleCalendar::slotBtnYearPre()
{
    int y = 0;
    int m = 0;
    CaptionPage(true, y, m);
    if (y < kFirstYear + 1 || y > kLastYear)
        return;
    m_pForm->oStartCalendar->PrevYear();
    m_pForm->oEndCalendar->PrevYear();
}

void CDoubleCalendar::slotBtnYearNext()
{
    int y = 0;
    int m = 0;
    CaptionPage(false, y, m);
    if (y < kFirstYear || y > kLastYear - 1)
        return;
    m_pForm->oStartCalendar->NextYear();
    m_pForm->oEndCalendar->NextYear();
}

void CDoubleCalendar::slotBtnMonthPre()
{
    int y = 0;
    int m = 0;
    CaptionPage(true, y, m);
    if (y < kFirstYear || (y == kFirstYear && m == 1))
        return;
    m_pForm->oStartCalendar->PrevMonth();
    m_pForm->oEndCalendar->PrevMonth();
}

void CDoubleCalendar::slotBtnMonthNext()
{
    int y = 0;
    int m = 0;
    CaptionPage(false, y, m);
    if (y > kLastYear || (y == kLastYear && m == 12))
        return;
    m_pForm->oStartCalendar->NextMonth();
    m_pForm->oEndCalendar->NextMonth();
}

void CDoubleCalendar::OnBtnOkClick()
{
    const QDateTime start(m_pForm->oStartDateEdt->date(), m_pForm->oStartTimeEdt->time());
    const QDateTime end(m_pForm->oEndDateEdt->date(), m_pForm->oEndTimeEdt->time());
    emit current_time(start, end);
    close();
}

void CDoubleCalendar::OnBtnCancelClick()
{
    close();
}

void CDoubleCalendar::showEvent(QShowEvent* event)
{
    emit closed(false);
    QWidget::showEvent(event);
}

void CDoubleCalendar::hideEvent(QHideEvent* event)
{
    emit closed(true);
    QWidget::hideEvent(event);
}

#include "moc_custom_doublecalendar.cpp"
