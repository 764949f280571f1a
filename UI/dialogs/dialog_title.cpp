#include "dialog_title.h"

#include "ui_dialog_title.h"

DialogTitle::DialogTitle(QWidget* parent)
    : TitleBarBase(parent)
    , ui(new Ui::DialogTitle)
{
    ui->setupUi(this);
    BindParts(ui->titleLabel, ui->videoMaxBtn, ui->closeBtn);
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

QWidget* DialogTitle::DragTarget() const
{
    return bMaximized ? nullptr : window();
}

#include "moc_dialog_title.cpp"
