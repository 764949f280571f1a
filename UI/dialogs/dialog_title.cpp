#include "dialog_title.h"

#include "ui_dialog_title.h"

#include <QMouseEvent>

DialogTitle::DialogTitle(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DialogTitle)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FrameTitle"));
    ui->titleFrame->setObjectName(QStringLiteral("FrameTitle"));
    ui->titleLabel->setObjectName(QStringLiteral("FrameTitleLbl"));
    ui->closeBtn->setObjectName(QStringLiteral("TitleClose"));
    ui->videoMaxBtn->setObjectName(QStringLiteral("TitleMaxRestore"));
    ui->videoMaxBtn->setCheckable(true);
    ui->videoMaxBtn->setChecked(false);
    ui->titleFrame->setFrameShape(QFrame::NoFrame);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

DialogTitle::~DialogTitle()
{
    delete ui;
}

void DialogTitle::SetTitle(const QString& text)
{
    ui->titleLabel->setText(text);
}

QString DialogTitle::GetTitle() const
{
    return ui->titleLabel->text();
}

QPushButton* DialogTitle::GetMaxButton() const
{
    return ui->videoMaxBtn;
}

QPushButton* DialogTitle::GetCloseButton() const
{
    return ui->closeBtn;
}

void DialogTitle::SetMaxButtonVisible(bool visible)
{
    ui->videoMaxBtn->setVisible(visible);
}

void DialogTitle::SetCloseButtonHidden(bool hidden)
{
    ui->closeBtn->setHidden(hidden);
}

void DialogTitle::SetMaxChecked(bool checked)
{
    ui->videoMaxBtn->setChecked(checked);
}

void DialogTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void DialogTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}

void DialogTitle::mousePressEvent(QMouseEvent* event)
{
    if (qRound(event->localPos().x()) + kButtonArea >= width())
        return;
    pressPos = event->globalPos();
    bPressed = true;
}

void DialogTitle::mouseReleaseEvent(QMouseEvent*)
{
    bPressed = false;
}

void DialogTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (qRound(event->localPos().x()) + kButtonArea < width())
        emit maxWdtSig();
}

void DialogTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !bPressed || bMaximized)
        return;
    const QPoint now = event->globalPos();
    QWidget* top = window();
    top->move(top->pos() + (now - pressPos));
    pressPos = now;
}
