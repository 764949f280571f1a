/*
 * A label that swaps its style sheet and shows a close button as the pointer enters and leaves,
 * and turns clicks and its context menu into signals for the owner. It deletes no picture itself.
 */
#include "clicked_label.h"

#include "custom_menu.h"
#include "skin/style_sheet.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPushButton>

ClickedLabel::ClickedLabel(QWidget* parent)
    : QLabel(parent)
{
    pDeleteAction = new QAction(tr("Delete"), this);
    pCloseBtn = new QPushButton(this);
    pCloseBtn->setObjectName(QStringLiteral("CloseBtn5"));
    pCloseBtn->hide();
    connect(pCloseBtn, &QPushButton::clicked, this, &ClickedLabel::sig_Close);
    connect(pDeleteAction, &QAction::triggered, this, &ClickedLabel::sigDeletePic);
}

ClickedLabel::~ClickedLabel()
{
    // Deleting a child removes it from its QObject parent, so the base destructor does not delete
    // it again.
    delete pDeleteAction;
    delete pCloseBtn;
}

void ClickedLabel::showEvent(QShowEvent* event)
{
    setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_604));
    QLabel::showEvent(event);
}

void ClickedLabel::enterEvent(QEvent* event)
{
    if (clickable)
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_605));
    if (closeEnabled) {
        // Shown first: a first show gives the button its real size.
        pCloseBtn->show();
        pCloseBtn->move(width() - pCloseBtn->width(), 1);
    }
    QLabel::enterEvent(event);
}

void ClickedLabel::leaveEvent(QEvent* event)
{
    if (clickable)
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_604));
    // Hidden without testing closeEnabled, so a button shown earlier also goes away when the flag
    // was cleared meanwhile.
    pCloseBtn->hide();
    QLabel::leaveEvent(event);
}

void ClickedLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && clickable)
        emit Clicked();
}

void ClickedLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // exec blocks until the menu closes, so it can be deleted right after. The action belongs to
    // the label and outlives each menu.
    auto* menu = new CustomMenu(nullptr);
    menu->addAction(pDeleteAction);
    menu->exec(mapToGlobal(event->pos()));
    delete menu;
}

#include "moc_clicked_label.cpp"
