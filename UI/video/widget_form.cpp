#include "video/widget_form.h"

#include "ui_widget_form.h"
#include "video/video_play_dlg.h"

#include <QCloseEvent>
#include <QPushButton>

WidgetForm::WidgetForm(bool paneOption, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::FramelessWindowHint)
    , ui(new Ui::WidgetForm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WidgetBK"));
    m_playDlg = new VideoPlayDlg(paneOption, this);
    ui->verticalLayout->addWidget(m_playDlg);
    connect(ui->widgetTitle, &WidgetTitle::maxWdtSig, this, &WidgetForm::maxWdtSlot);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &WidgetForm::closeWdtSlot);
    connect(m_playDlg, &VideoPlayDlg::closePlayView, this, &WidgetForm::closePlayView);
}

WidgetForm::~WidgetForm()
{
    delete ui;
}

void WidgetForm::SetTitle(const QString& text)
{
    ui->widgetTitle->SetTitle(text);
}

QString WidgetForm::GetTitle() const
{
    return ui->widgetTitle->GetTitle();
}

void WidgetForm::StopPlay()
{
    m_playDlg->Stop();
}

void WidgetForm::maxWdtSlot()
{
    if (m_maximised) {
        showNormal();
        m_maximised = false;
        ui->widgetTitle->GetMaxButton()->setChecked(false);
    } else {
        showMaximized();
        m_maximised = true;
        ui->widgetTitle->GetMaxButton()->setChecked(true);
    }
}

void WidgetForm::closeWdtSlot()
{
    close();
}

void WidgetForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The owner may delete the frame in its slot: the signal comes last, and
    // nothing here touches the frame after it.
    emit wdtClosedSelf(this);
}

#include "moc_widget_form.cpp"
