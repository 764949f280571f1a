/*
 * Turns presses, moves and button clicks on a title bar into window moves and signals. BindParts
 * must run before the title is read or set, because both go straight through the label pointer it
 * stores.
 */
#include "widgets/title_bar_base.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

TitleBarBase::TitleBarBase(QWidget* parent)
    : QWidget(parent)
{}

void TitleBarBase::BindParts(QLabel* title, QPushButton* maxBtn, QPushButton* closeBtn)
{
    pTitleLbl = title;
    pMaxBtn = maxBtn;
    pCloseBtn = closeBtn;
    connect(pMaxBtn, &QPushButton::clicked, this, &TitleBarBase::maxWdtSig);
    connect(pCloseBtn, &QPushButton::clicked, this, &TitleBarBase::closeWdtSig);
}

void TitleBarBase::SetTitle(const QString& text)
{
    pTitleLbl->setText(text);
}

QString TitleBarBase::GetTitle() const
{
    return pTitleLbl->text();
}

void TitleBarBase::mousePressEvent(QMouseEvent* event)
{
    // In a bar 300 wide, a press at x 230 is ignored and one at 229 starts a drag.
    if (qRound(event->localPos().x()) + kButtonArea >= width())
        return;
    pressPos = event->globalPos();
    bPressed = true;
}

void TitleBarBase::mouseReleaseEvent(QMouseEvent*)
{
    bPressed = false;
}

void TitleBarBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (qRound(event->localPos().x()) + kButtonArea < width())
        emit maxWdtSig();
}

void TitleBarBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !bPressed)
        return;
    QWidget* target = DragTarget();
    if (!target)
        return;
    const QPoint now = event->globalPos();
    target->move(target->pos() + (now - pressPos));
    // Each step moves by the distance since the last event; without this the same distance would
    // be added again.
    pressPos = now;
}

#include "moc_title_bar_base.cpp"
