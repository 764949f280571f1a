/*
 * Collects a tag name in a modal-style exchange: the caller fills the fields with SetTexts, shows
 * the dialog and reads GetTagName once it is accepted. OK accepts only a non-empty name, while
 * Cancel and the title bar's close button both reject.
 */
#include "playback/playback_custom_tag.h"

#include "ui_playback_custom_tag.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"

#include <QPushButton>

PlaybackCustomTag::PlaybackCustomTag(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PlaybackCustomTag)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    setWindowTitle(QString());
    ui->widgetTitle->SetTitle(tr("Add Tag"));
    ui->widgetTitle->HideMaxButton();
    ui->lineEdit_tagName->SetInputType(1, kMaxName, 1);
    connect(ui->btnOK, &QPushButton::clicked, this, &PlaybackCustomTag::OnBtnOk);
    connect(ui->btnCancel, &QPushButton::clicked, this, &PlaybackCustomTag::OnCancel);
    // The window is frameless, so closing comes from this title widget and has to be routed to the
    // same rejection as Cancel.
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &PlaybackCustomTag::OnCancel);
}

PlaybackCustomTag::~PlaybackCustomTag()
{
    // The Ui object is no QObject and has no parent, so it is freed by hand; the widgets it points
    // to are the dialog's children.
    delete ui;
}

void PlaybackCustomTag::SetTexts(const QString& name, const QString& timeText)
{
    ui->lineEdit_tagName->setText(name);
    ui->lineEdit_tagTime->setText(timeText);
}

void PlaybackCustomTag::GetTagName(QString& out) const
{
    out = ui->lineEdit_tagName->text();
}

void PlaybackCustomTag::OnBtnOk()
{
    if (ui->lineEdit_tagName->text().isEmpty()) {
        // Returning without accept() leaves the dialog open for another try.
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter the tag name.")));
        return;
    }
    accept();
}

void PlaybackCustomTag::OnCancel()
{
    reject();
}

void PlaybackCustomTag::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window that bypasses the X11 window manager gets no keyboard input until it is activated
    // explicitly.
    activateWindow();
    ui->lineEdit_tagName->setFocus();
    ui->btnOK->setFocus();
    SetDefaultButton(ui->btnOK);
}

#include "moc_playback_custom_tag.cpp"
