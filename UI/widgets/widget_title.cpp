#include "widget_title.h"

#include "ui_widget_title.h"

#include <QMouseEvent>
#include <QMovie>

WidgetTitle::WidgetTitle(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetTitle)
{
    ui->setupUi(this);
    ui->titleFrame->setObjectName(QStringLiteral("FrameTitle"));
    ui->closeBtn->setObjectName(QStringLiteral("TitleClose"));
    ui->videoMaxBtn->setObjectName(QStringLiteral("TitleMaxRestore"));
    ui->videoMaxBtn->setCheckable(true);
    ui->lblAlarm->hide();
    pAlarmMovie = new QMovie(QStringLiteral(":/piccommon/gif/alarm.gif"));
    ui->lblAlarm->setMovie(pAlarmMovie);
    pAlarmMovie->start();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

WidgetTitle::~WidgetTitle()
{
    delete ui;
    delete pAlarmMovie;
}

void WidgetTitle::SetTitle(const QString& text)
{
    ui->label->setText(text);
}

QString WidgetTitle::GetTitle() const
{
    return ui->label->text();
}

QPushButton* WidgetTitle::GetMaxButton() const
{
    return ui->videoMaxBtn;
}

QPushButton* WidgetTitle::GetCloseButton() const
{
    return ui->closeBtn;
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
    return !ui->lblAlarm->isHidden();
}

void WidgetTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void WidgetTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}

void WidgetTitle::mousePressEvent(QMouseEvent* event)
{
    if (qRound(event->localPos().x()) + kButtonArea >= width())
        return;
    pressPos = event->globalPos();
    bPressed = true;
}

void WidgetTitle::mouseReleaseEvent(QMouseEvent*)
{
    bPressed = false;
}

void WidgetTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (qRound(event->localPos().x()) + kButtonArea < width())
        emit maxWdtSig();
}

void WidgetTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !bPressed || !bMovable)
        return;
    QWidget* target = parentWidget();
    if (!target)
        return;
    const QPoint now = event->globalPos();
    target->move(target->pos() + (now - pressPos));
    pressPos = now;
}
