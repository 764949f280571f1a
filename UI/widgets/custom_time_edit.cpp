/*
 * Links the edit to its popup of wheels. slotTimeSelectShow hands the popup the type and the time
 * and notes that time in m_oSavedTime; from then on each wheel change goes through slotTimeChange
 * into the edit. slotOk replaces the saved time with the present one and slotCancel puts the saved
 * one back, so it has to be noted before the popup shows.
 */
#include "widgets/custom_time_edit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidgetAction>

CustomTimeEdit::CustomTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    m_pTimeSelect = new CTimeSelectWgt(this);
    m_pTimeSelect->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_pTimeSelect->setFixedSize(140, 180);

    m_pBtn = new QPushButton(this);
    m_pBtn->setObjectName("btnTimeInCalendar");
    m_pBtn->setCursor(Qt::ArrowCursor);
    m_pBtn->setFixedSize(20, 20);
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(m_pBtn);
    lineEdit()->addAction(action, QLineEdit::TrailingPosition);

    connect(m_pBtn, &QPushButton::clicked, this, &CustomTimeEdit::slotTimeSelectShow);
    connect(m_pTimeSelect, &CTimeSelectWgt::sigTimeChange, this, &CustomTimeEdit::slotTimeChange);
    connect(m_pTimeSelect, &CTimeSelectWgt::sigCancel, this, &CustomTimeEdit::slotCancel);
    connect(m_pTimeSelect, &CTimeSelectWgt::sigOk, this, &CustomTimeEdit::slotOk);
    connect(m_pTimeSelect, &CTimeSelectWgt::sigClosed, this, &CustomTimeEdit::slotStyleChanged);
    setProperty("state", "Normal");
    // Style sheet rules that test a property are not evaluated again when it changes; unpolish and
    // polish force that.
    style()->unpolish(this);
    style()->polish(this);
}

void CustomTimeEdit::SetTimeType(int type)
{
    m_nTimeType = type;
    if (type == 1)
        m_strFormat = "hh:mm";
    else if (type == 2)
        m_strFormat = "hh";
    setDisplayFormat(m_strFormat);
}

void CustomTimeEdit::slotTimeSelectShow()
{
    m_pTimeSelect->SetTimeType(m_nTimeType);
    if (m_pTimeSelect->isVisible()) {
        m_pTimeSelect->hide();
        return;
    }
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The popup's fixed size makes its height right even before the first show: with the edit's
    // top at 500, above gives 500 - 180 = 320.
    const int y = m_bPopupAbove ? topLeft.y() - m_pTimeSelect->height() : topLeft.y() + height();
    m_pTimeSelect->move(topLeft.x(), y);
    if (!text().isEmpty()) {
        m_oSavedTime = time();
        m_pTimeSelect->SetTime(m_oSavedTime.toString(m_strFormat));
    } else {
        const QTime now = QTime::currentTime();
        // An empty edit has no time to return to, so the current time is set and saved, and Cancel
        // goes back to that.
        setTime(now);
        m_oSavedTime = time();
        m_pTimeSelect->SetTime(now.toString(m_strFormat));
    }
    m_pTimeSelect->show();
    m_pTimeSelect->raise();
}

void CustomTimeEdit::slotTimeChange(int value, TIME_TYPE_E which)
{
    QStringList pieces = text().split(':', Qt::KeepEmptyParts);
    const QString v = value <= 9 ? QString("0%1").arg(value) : QString::number(value);
    // The wheels are numbered from 1, the pieces from 0. With "08:30:15", value 5 and which equal
    // to 2, pieces[1] becomes "05" and type 0 gives 08:05:15.
    const int index = static_cast<int>(which) - 1;
    if (index >= 0 && index <= 2) {
        while (pieces.size() <= index)
            pieces << "0";
        pieces[index] = v;
    }
    auto piece = [&](int i) { return i < pieces.size() ? pieces[i].toInt() : 0; };
    QTime t;
    if (m_nTimeType == 2)
        t = QTime(piece(0), 0, 0);
    else if (m_nTimeType == 1)
        t = QTime(piece(0), piece(1), 0);
    else
        t = QTime(piece(0), piece(1), piece(2));
    // Pieces out of range make an invalid QTime, which setTime ignores.
    setTime(t);
}

void CustomTimeEdit::slotOk()
{
    m_oSavedTime = time();
}

void CustomTimeEdit::slotCancel()
{
    setTime(m_oSavedTime);
}

void CustomTimeEdit::slotStyleChanged(bool closed)
{
    setProperty("state", closed ? "Normal" : "Focus");
    style()->unpolish(this);
    style()->polish(this);
}

#include "moc_custom_time_edit.cpp"
