#include "views/view_layout.h"

#include "ui_view_layout.h"
#include "video/play_ctrl_layout.h"

ViewLayout::ViewLayout(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewLayout)
{
    // The buttons connect by the form's names here, before they take the
    // names the skins draw their pictures by.
    ui->setupUi(this);
    ui->btn1->setObjectName(QStringLiteral("btnScreen1"));
    ui->btn4->setObjectName(QStringLiteral("btnScreen4"));
    ui->btn9->setObjectName(QStringLiteral("btnScreen9"));
    ui->btn16->setObjectName(QStringLiteral("btnScreen16"));
    ui->btnLayout->setObjectName(QStringLiteral("btnSplitPanel"));

    chooser = new PlayCtrlLayout(this, true);
    chooser->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    chooser->hide();
    connect(chooser, &PlayCtrlLayout::OnClickLayout, chooser, &QWidget::hide);
}

ViewLayout::~ViewLayout()
{
    delete ui;
}

void ViewLayout::on_btnLayout_clicked()
{
    if (chooser->isVisible()) {
        chooser->hide();
        return;
    }
    chooser->adjustSize();
    const QPoint below = ui->btnLayout->mapToGlobal(QPoint(0, ui->btnLayout->height()));
    chooser->move(below);
    chooser->show();
}

#include "moc_view_layout.cpp"
