#include "widgets/scope_select_wgt.h"

#include "skin/style_name.h"
#include "widgets/custom_doublecalendar.h"
#include "widgets/custom_doublemonth.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

QString DisplayFormat(int type)
{
    switch (type) {
    case 1: return "yyyy-MM-dd hh:mm";
    case 2: return "yyyy-MM-dd hh";
    case 3: return "yyyy-MM-dd";
    case 4: return "yyyy-MM";
    case 5: return "yyyy";
    default: return "yyyy-MM-dd hh:mm:ss";
    }
}

// The range's times in an edit that a layout never makes narrower than
// its whole text: a search range cut to "2026-12-19 00:0" hides the time.
class ScopeSelectTimeEdit : public QDateTimeEdit
{
public:
    using QDateTimeEdit::QDateTimeEdit;
    QSize minimumSizeHint() const override
    {
        return QSize(sizeHint().width(), QDateTimeEdit::minimumSizeHint().height());
    }
};

} // namespace

CDateTimeFrame::CDateTimeFrame(QWidget* parent)
    : QFrame(parent)
{
    SetState("normal");
}

void CDateTimeFrame::SetState(const char* state)
{
    setProperty("state", state);
    Restyle(this, this);
}

void CDateTimeFrame::enterEvent(QEvent* event)
{
    if (isEnabled() && !m_bFocus && !m_bHover) {
        SetState("hover");
        emit statusChange(true);
    }
    QFrame::enterEvent(event);
}

void CDateTimeFrame::leaveEvent(QEvent* event)
{
    if (isEnabled() && !m_bFocus && m_bHover) {
        SetState("normal");
        emit statusChange(false);
    }
    QFrame::leaveEvent(event);
}

void CDateTimeFrame::slotSetProperty(bool off)
{
    if (!isEnabled())
        return;
    if (off) {
        SetState("normal");
        emit statusChange(false);
    } else {
        SetState("focus");
        emit statusChange(true);
    }
    m_bFocus = !off;
}

struct CScopeSelectWgt::Form
{
    CDateTimeFrame* oScopeWgt = nullptr;

    void setupUi(QWidget* w)
    {
        w->resize(308, 34);
        auto* lay = new QHBoxLayout(w);
        lay->setSpacing(0);
        lay->setContentsMargins(0, 0, 0, 0);
        oScopeWgt = new CDateTimeFrame(w);
        oScopeWgt->setObjectName("oScopeWgt");
        oScopeWgt->setFrameShape(QFrame::StyledPanel);
        oScopeWgt->setFrameShadow(QFrame::Raised);
        oScopeWgt->setFixedHeight(25);
        oScopeWgt->setToolTip(QString());
        lay->addWidget(oScopeWgt);
    }
};

CScopeSelectWgt::CScopeSelectWgt(QWidget* parent)
    : QWidget(parent)
    , m_pForm(new Form)
{
    m_pForm->setupUi(this);
    // As wide as both times need, never wider: a page lays it out beside
    // its quick ranges.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    CDateTimeFrame* frame = m_pForm->oScopeWgt;
    auto* lay = new QHBoxLayout(frame);
    lay->setContentsMargins(1, 1, 1, 1);
    const QDateTime minimum(QDate(2001, 1, 1), QTime(0, 0, 0));
    const QDateTime maximum(QDate(2036, 12, 31), QTime(23, 59, 59));
    auto makeEdit = [&] {
        auto* e = new ScopeSelectTimeEdit(frame);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        e->setDateTimeRange(minimum, maximum);
        return e;
    };
    m_pStartEdit = makeEdit();
    m_pSeparator = new QLabel("~", frame);
    m_pSeparator->setObjectName("ScopeWgtLblInSelectWgt");
    m_pEndEdit = makeEdit();
    m_pCalendarBtn = new QPushButton(frame);
    m_pCalendarBtn->setObjectName("btnCalendarInSelectWgt");
    // A narrow drop-down mark: the edits keep the width for both times.
    m_pCalendarBtn->setText(QStringLiteral("\u25BE"));
    m_pCalendarBtn->setFixedWidth(20);
    m_pCalendarBtn->setFlat(true);
    lay->addWidget(m_pStartEdit);
    lay->addWidget(m_pSeparator);
    lay->addWidget(m_pEndEdit);
    lay->addWidget(m_pCalendarBtn);

    slotStatusChange(false);
    const Qt::WindowFlags popup = Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    m_pMonth = new CDoubleMonth(this);
    m_pMonth->setWindowFlags(popup);
    m_pMonth->setFixedSize(400, 200);
    m_pCalendar = new CDoubleCalendar(this);
    m_pCalendar->setWindowFlags(popup);
    m_nFormatType = 0;
    ApplyTimeFormat();
    m_pStartEdit->setDateTime(QDateTime::currentDateTime());
    m_pEndEdit->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    m_pStartEdit->installEventFilter(this);
    m_pEndEdit->installEventFilter(this);

    connect(m_pCalendar, QOverload<const QDate&, const QDate&>::of(&CDoubleCalendar::current_time),
            this, &CScopeSelectWgt::OnScopeSelectedDate);
    connect(m_pCalendar,
            QOverload<const QDateTime&, const QDateTime&>::of(&CDoubleCalendar::current_time), this,
            &CScopeSelectWgt::OnScopeSelectedDateTime);
    connect(m_pMonth, &CDoubleMonth::sigSelectMonth, this, &CScopeSelectWgt::OnScopeSelectedDate);
    connect(m_pCalendar, &CDoubleCalendar::closed, frame, &CDateTimeFrame::slotSetProperty);
    connect(m_pMonth, &CDoubleMonth::closed, frame, &CDateTimeFrame::slotSetProperty);
    connect(m_pCalendarBtn, &QPushButton::clicked, this, &CScopeSelectWgt::slotShowCalendar);
    connect(m_pStartEdit, &QDateTimeEdit::dateTimeChanged, this, &CScopeSelectWgt::timeChanged);
    connect(m_pEndEdit, &QDateTimeEdit::dateTimeChanged, this, &CScopeSelectWgt::timeChanged);
    connect(frame, &CDateTimeFrame::statusChange, this, &CScopeSelectWgt::slotStatusChange);
}

CScopeSelectWgt::~CScopeSelectWgt()
{
    delete m_pForm;
}

CDateTimeFrame* CScopeSelectWgt::Frame() const
{
    return m_pForm->oScopeWgt;
}

void CScopeSelectWgt::ApplyTimeFormat()
{
    const QString format = DisplayFormat(m_nFormatType);
    m_pStartEdit->setDisplayFormat(format);
    m_pEndEdit->setDisplayFormat(format);
}

void CScopeSelectWgt::SetTimeRange(const QDateTime& start, const QDateTime& end)
{
    ApplyTimeFormat();
    m_pStartEdit->setDateTime(start);
    m_pEndEdit->setDateTime(end);
}

bool CScopeSelectWgt::GetTimeRange(QDateTime& start, QDateTime& end)
{
    ApplyTimeFormat();
    start = m_pStartEdit->dateTime();
    end = m_pEndEdit->dateTime();
    return true;
}

QPoint CScopeSelectWgt::PopupPos() const
{
    const QPoint global = parentWidget() ? parentWidget()->mapToGlobal(pos())
                                         : mapToGlobal(QPoint(0, 0));
    return global + QPoint(0, height());
}

void CScopeSelectWgt::slotShowCalendar()
{
    m_pForm->oScopeWgt->SetHover(false);
    // Years are chosen as the months they hold.
    if (m_nFormatType == 4 || m_nFormatType == 5) {
        m_pMonth->SetDateRange(m_pStartEdit->date(), m_pEndEdit->date());
        m_pMonth->move(PopupPos());
        m_pMonth->show();
        m_pMonth->raise();
        return;
    }
    m_pCalendar->setFixedSize(480, m_nFormatType == 3 ? 250 : 330);
    m_pCalendar->SetTimeFormatType(m_nFormatType);
    QDateTime start = m_pStartEdit->dateTime();
    QDateTime end = m_pEndEdit->dateTime();
    m_pCalendar->SetDateTimeRange(start, end);
    if (m_pCalendar->isVisible()) {
        m_pCalendar->hide();
        return;
    }
    m_pCalendar->move(PopupPos());
    m_pCalendar->show();
    m_pCalendar->raise();
}

void CScopeSelectWgt::OnScopeSelectedDate(const QDate& a, const QDate& b)
{
    ApplyTimeFormat();
    m_pStartEdit->setDateTime(QDateTime(a, QTime(0, 0, 0)));
    m_pEndEdit->setDateTime(QDateTime(b, QTime(0, 0, 0)));
}

void CScopeSelectWgt::OnScopeSelectedDateTime(const QDateTime& a, const QDateTime& b)
{
    ApplyTimeFormat();
    m_pStartEdit->setDateTime(a);
    m_pEndEdit->setDateTime(b);
}

void CScopeSelectWgt::slotStatusChange(bool lit)
{
    const char* state = lit ? "hover" : "normal";
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pStartEdit, m_pEndEdit, m_pSeparator, m_pCalendarBtn}) {
        w->setProperty("state", state);
        Restyle(w, this);
    }
    m_pForm->oScopeWgt->SetHover(lit);
}

void CScopeSelectWgt::slotDateFormatChanged()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pStartEdit, m_pEndEdit, m_pSeparator, m_pCalendarBtn})
        Restyle(w, this);
}

bool CScopeSelectWgt::eventFilter(QObject* watched, QEvent* event)
{
    // A picker opening or closing moves the focus for a moment only; the
    // picker's own show and hide light and dim the field then.
    const bool popupFocus = (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
                            && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
    if ((watched == m_pStartEdit || watched == m_pEndEdit) && !popupFocus) {
        if (event->type() == QEvent::FocusIn)
            m_pForm->oScopeWgt->slotSetProperty(false);
        else if (event->type() == QEvent::FocusOut)
            m_pForm->oScopeWgt->slotSetProperty(true);
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_scope_select_wgt.cpp"
