/*
 * Lets the user pick a time on up to three number wheels. A wheel's mouse handlers only change its
 * value or pixel offset and ask for a repaint; paintEvent turns the offset into a value step,
 * draws the numbers and emits the value. CTimeSelectWgt passes these values on, tagged as hour,
 * minute or second, and reports OK, Cancel, showing and hiding as signals of its own. A change is
 * therefore announced only once the wheel has been painted.
 */
#include "widgets/time_select.h"

#include "skin/style_sheet.h"
#include "widgets/form_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QColor SkinColor(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

} // namespace

CScrollBarWgt::CScrollBarWgt(QWidget* parent, int direction)
    : QWidget(parent)
    , m_nDirection(direction)
{
    // The size is taken once, so the parent must have its final size before the wheel is created.
    if (parent)
        setFixedSize(parent->size());
    // mousePressEvent uses the position of the last move, so moves must arrive without a button
    // held.
    setMouseTracking(true);
}

// Splits the height into five rows, 0 at the top, and gives -1 outside. At height 140 the rows end
// at 28, 56, 84, 112 and 140, so y = 28 is row 0 and y = 29 is row 1.
int CScrollBarWgt::RowAt(int y) const
{
    const int h = height();
    if (y < 0 || y > h)
        return -1;
    // A boundary belongs to the upper row.
    for (int k = 0; k < 5; ++k) {
        if (y <= (k + 1) * h / 5)
            return k;
    }
    return -1;
}

void CScrollBarWgt::mousePressEvent(QMouseEvent* event)
{
    const int row = RowAt(m_oLastPos.y());
    if (row >= 0) {
        // Row 2 is the middle and changes nothing. A press on row 4 at value 10 gives 12; a result
        // outside the range leaves the value as it is.
        const int change = row - 2;
        const int v = m_nValue + change;
        if (v < m_nMin || v > m_nMax)
            return; // the press is dropped
        m_nValue = v;
    }
    QWidget::mousePressEvent(event);
    update();
}

void CScrollBarWgt::mouseMoveEvent(QMouseEvent* event)
{
    m_oLastPos = event->pos();
    m_bOutside = false;
    QWidget::mouseMoveEvent(event);
    update();
}

void CScrollBarWgt::wheelEvent(QWheelEvent* event)
{
    const int pitch = height() / m_nRows;
    // One notch of a common mouse wheel is 120 units, so a notch up sets an offset of one pitch.
    // paintEvent then converts it to a step.
    m_nOffset = (event->angleDelta().y() / 120) * pitch;
    update();
}

void CScrollBarWgt::leaveEvent(QEvent* event)
{
    m_bOutside = true;
    QWidget::leaveEvent(event);
    update();
}

void CScrollBarWgt::paintEvent(QPaintEvent*)
{
    m_oMiddleColor = SkinColor(548);
    m_oOtherColor = SkinColor(549);
    m_oLineColor = SkinColor(550);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (m_nMax == m_nMin)
        return;

    const int H = height();
    const int W = width();
    const int pitch = H / m_nRows;
    // Smaller numbers stand above the middle, so a positive offset, which slides the numbers down,
    // brings in the next smaller value. The offset shrinks by the pitch that the step has used up.
    if (m_nOffset >= pitch && m_nValue > m_nMin) {
        m_nValue -= m_nStep;
        m_nOffset -= pitch;
    } else if (m_nOffset <= -pitch && m_nValue < m_nMax) {
        m_nValue += m_nStep;
        m_nOffset += pitch;
    }
    // At either end there is nothing to slide in, so the leftover offset is dropped and the end
    // value sits in the middle.
    if (m_nValue == m_nMin || m_nValue == m_nMax)
        m_nOffset = 0;

    if (!m_bOutside) {
        const int row = RowAt(m_oLastPos.y());
        const int shown = m_nValue + row - 2;
        // The band marks rows a press would act on. With a minimum of 0 and value 0, row 1 stands
        // for -1 and gets none; the middle row is the current value already.
        if (row >= 0 && row != 2 && shown >= m_nMin && shown <= m_nMax) {
            const QColor band = SkinColor(551);
            const int top = row * H / 5;
            painter.setPen(band);
            painter.setBrush(band);
            painter.drawRect(QRect(QPoint(0, top), QPoint(W - 1, top + H / 5 - 3)));
        }
    }

    QPen linePen(m_oLineColor, 1, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(linePen);
    // These two lines frame the middle row: at height 140 they lie at 56 and 84.
    painter.drawLine(0, 2 * H / 5, W, 2 * H / 5);
    painter.drawLine(0, 3 * H / 5, W, 3 * H / 5);

    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    auto drawNumber = [&](int number, int centreY) {
        // Only a number centred exactly at half height gets the middle colour.
        painter.setPen(centreY == H / 2 ? m_oMiddleColor : m_oOtherColor);
        const QRect box(0, centreY - pitch / 2, W, pitch);
        painter.drawText(box, Qt::AlignCenter, QString::number(number));
    };
    drawNumber(m_nValue, H / 2 + m_nOffset);
    for (int i = 1; i <= m_nRows / 2; ++i) {
        if (m_nValue - i * m_nStep >= m_nMin)
            drawNumber(m_nValue - i * m_nStep, H / 2 + m_nOffset - i * pitch);
        if (m_nValue + i * m_nStep <= m_nMax)
            drawNumber(m_nValue + i * m_nStep, H / 2 + m_nOffset + i * pitch);
    }
    // Emitted at the end of each full paint, changed or not, so receivers must cope with repeated
    // values. A hidden wheel is not painted and reports nothing.
    emit sigcurrentValueChange(m_nValue);
}

// The widgets belong to their Qt parents; deleting the form frees only these pointers.
struct CTimeSelectWgt::Form
{
    QFrame* frame = nullptr;
    CScrollBarWgt* pWidgetHour = nullptr;
    CScrollBarWgt* pWidgetMin = nullptr;
    CScrollBarWgt* pWidgetSec = nullptr;
    QFrame* frame_2 = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOk = nullptr;

    void setupUi(QWidget* w)
    {
        w->setObjectName("CTimeSelectWgt");
        w->setWindowTitle("CTimeSelectWgt");
        w->resize(182, 199);
        auto* outer = new QVBoxLayout(w);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        frame = FormParts::Panel(w);
        outer->addWidget(frame);
        auto* inner = new QVBoxLayout(frame);
        inner->setSpacing(5);
        inner->setContentsMargins(0, 0, 0, 0);
        auto* wheels = new QHBoxLayout;
        wheels->setSpacing(0);
        wheels->setContentsMargins(0, 0, 0, 10);
        // Each wheel sits in a holder 140 pixels high, whose size it takes.
        auto makeWheel = [&](const char* name) {
            auto* holder = new QWidget(frame);
            holder->setFixedHeight(140);
            // No layout has run yet, so this explicit size is what the wheel copies in its
            // constructor.
            holder->resize(46, 140);
            auto* wheel = new CScrollBarWgt(holder, 1);
            wheel->setObjectName(name);
            wheel->setFocusPolicy(Qt::NoFocus);
            wheels->addWidget(holder);
            return wheel;
        };
        pWidgetHour = makeWheel("pWidgetHour");
        pWidgetMin = makeWheel("pWidgetMin");
        pWidgetSec = makeWheel("pWidgetSec");
        inner->addLayout(wheels);
        frame_2 = new QFrame(frame);
        auto* buttons = new QHBoxLayout(frame_2);
        // Narrow margins: the three wheels leave about 140 pixels for Cancel
        // and OK.
        buttons->setSpacing(4);
        buttons->setContentsMargins(4, 5, 4, 5);
        buttons->addSpacerItem(FormParts::Spacer());
        btnCancel = new QPushButton(CTimeSelectWgt::tr("Cancel"), frame_2);
        btnCancel->setFixedHeight(25);
        btnOk = new QPushButton(CTimeSelectWgt::tr("OK"), frame_2);
        btnOk->setFixedHeight(25);
        buttons->addWidget(btnCancel);
        buttons->addWidget(btnOk);
        inner->addWidget(frame_2);
    }
};

CTimeSelectWgt::CTimeSelectWgt(QWidget* parent)
    : QWidget(parent)
    , m_pForm(new Form)
{
    qRegisterMetaType<TIME_TYPE_E>("TIME_TYPE_E");
    m_pForm->setupUi(this);
    m_pForm->pWidgetHour->setMaximum(23);
    m_pForm->pWidgetMin->setMaximum(59);
    m_pForm->pWidgetSec->setMaximum(59);
    m_pForm->frame->setObjectName("borderInPopupFrame");
    m_pForm->frame_2->setObjectName("BottomFrame");
    m_pForm->btnCancel->setObjectName("btnCancelInTime");
    m_pForm->btnOk->setObjectName("btnOkInTime");
    connect(m_pForm->pWidgetHour, &CScrollBarWgt::sigcurrentValueChange, this,
            &CTimeSelectWgt::slotPwidgetHour);
    connect(m_pForm->pWidgetMin, &CScrollBarWgt::sigcurrentValueChange, this,
            &CTimeSelectWgt::slotPwidgetMin);
    connect(m_pForm->pWidgetSec, &CScrollBarWgt::sigcurrentValueChange, this,
            &CTimeSelectWgt::slotPwidgetSec);
    connect(m_pForm->btnOk, &QPushButton::clicked, this, &CTimeSelectWgt::slotOk);
    connect(m_pForm->btnCancel, &QPushButton::clicked, this, &CTimeSelectWgt::slotCancel);
}

CTimeSelectWgt::~CTimeSelectWgt()
{
    delete m_pForm;
}

CScrollBarWgt* CTimeSelectWgt::HourWheel() const
{
    return m_pForm->pWidgetHour;
}

CScrollBarWgt* CTimeSelectWgt::MinuteWheel() const
{
    return m_pForm->pWidgetMin;
}

CScrollBarWgt* CTimeSelectWgt::SecondWheel() const
{
    return m_pForm->pWidgetSec;
}

// Type 1 shows hours and minutes, type 2 hours alone, any other value all three. Everything is
// shown first to undo an earlier type. Hiding the holder, not just the wheel, lets the layout
// close the gap.
void CTimeSelectWgt::SetTimeType(int type)
{
    QWidget* holders[3] = {m_pForm->pWidgetHour->parentWidget(),
                           m_pForm->pWidgetMin->parentWidget(),
                           m_pForm->pWidgetSec->parentWidget()};
    for (QWidget* h : holders)
        h->show();
    m_nTimeType = type;
    if (type == 1) {
        holders[2]->hide();
    } else if (type == 2) {
        holders[1]->hide();
        holders[2]->hide();
    }
}

// "08:30" sets hours to 8 and minutes to 30 and leaves the seconds alone. More than three parts
// change nothing, and a part that is not a number counts as 0.
void CTimeSelectWgt::SetTime(const QString& text)
{
    const QStringList parts = text.split(':', Qt::KeepEmptyParts);
    CScrollBarWgt* wheels[3] = {m_pForm->pWidgetHour, m_pForm->pWidgetMin, m_pForm->pWidgetSec};
    if (parts.size() < 1 || parts.size() > 3)
        return;
    for (int i = 0; i < parts.size(); ++i)
        wheels[i]->setValue(parts[i].toInt());
}

void CTimeSelectWgt::slotPwidgetHour(int value)
{
    emit sigTimeChange(value, TIME_TYPE_HOUR);
}

void CTimeSelectWgt::slotPwidgetMin(int value)
{
    emit sigTimeChange(value, TIME_TYPE_MINUTE);
}

void CTimeSelectWgt::slotPwidgetSec(int value)
{
    emit sigTimeChange(value, TIME_TYPE_SECOND);
}

void CTimeSelectWgt::slotOk()
{
    // Sent before close(), so a receiver gets the decision first and sigClosed(true) from
    // hideEvent after it. Cancel keeps the same order.
    emit sigOk();
    close();
}

void CTimeSelectWgt::slotCancel()
{
    emit sigCancel();
    close();
}

void CTimeSelectWgt::showEvent(QShowEvent* event)
{
    emit sigClosed(false);
    QWidget::showEvent(event);
}

// Runs for every way of hiding the widget, not only for the two buttons, so sigClosed(true) alone
// does not tell whether the time was accepted.
void CTimeSelectWgt::hideEvent(QHideEvent* event)
{
    emit sigClosed(true);
    QWidget::hideEvent(event);
}

#include "moc_time_select.cpp"
