/*
 * Fills a title bar from its generated form and hands the label and the two buttons to the base
 * class. The alarm label starts hidden and is paired with an endlessly reusable movie owned here.
 * DragTarget returns the parent widget or null, as SetMovable last decided.
 */
#include "widget_title.h"

#include "ui_widget_title.h"

#include "widgets/label_movie.h"

#include <QMovie>

WidgetTitle::WidgetTitle(QWidget* parent)
    : TitleBarBase(parent)
    , ui(new Ui::WidgetTitle)
{
    ui->setupUi(this);
    BindParts(ui->label, ui->videoMaxBtn, ui->closeBtn);
    ui->titleFrame->setObjectName(QStringLiteral("FrameTitle"));
    ui->closeBtn->setObjectName(QStringLiteral("TitleClose"));
    ui->videoMaxBtn->setObjectName(QStringLiteral("TitleMaxRestore"));
    ui->videoMaxBtn->setCheckable(true);
    ui->lblAlarm->hide();
    pAlarmMovie = new QMovie(QStringLiteral(":/piccommon/gif/alarm.gif"));
    PlayWhileVisible(ui->lblAlarm, pAlarmMovie);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

WidgetTitle::~WidgetTitle()
{
    delete ui;
    delete pAlarmMovie;
}

void WidgetTitle::HideMaxButton()
{
    ui->videoMaxBtn->hide();
}

void WidgetTitle::SetMovable(bool movable)
{
    bMovable = movable;
}

void WidgetTitle::SetAlarmIconVisible(bool visible)
{
    ui->lblAlarm->setVisible(visible);
}

bool WidgetTitle::IsAlarmIconVisible() const
{
    // Reads the label's own hidden flag, so a switched-on icon counts as visible even while the
    // window around it is not shown.
    return !ui->lblAlarm->isHidden();
}

QWidget* WidgetTitle::DragTarget() const
{
    return bMovable ? parentWidget() : nullptr;
}

#include "moc_widget_title.cpp"
