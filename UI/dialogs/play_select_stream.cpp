#include "dialogs/play_select_stream.h"

#include "ui_play_select_stream.h"

#include "dialogs/page_messages.h"
#include "skin/stream_type_text.h"
#include "skin/txt_rc.h"

#include <QListView>

PlaySelectStream::PlaySelectStream(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PlaySelectStream)
{
    ui->setupUi(this);
    SetTitle(tr("Select Stream"));
    ui->frameBotPanel->setObjectName(QStringLiteral("BottomFrame"));
    ui->cbxStream->setView(new QListView(this));
    SetDefaultButton(ui->btnOK);
    for (int stream = 0; stream <= 2; ++stream)
        ui->cbxStream->addItem(StreamTypeText(stream), stream);
    ui->cbxStream->setCurrentIndex(0);
}

PlaySelectStream::~PlaySelectStream()
{
    delete ui;
}

QComboBox* PlaySelectStream::StreamCombo() const
{
    return ui->cbxStream;
}

int PlaySelectStream::GetStreamType() const
{
    return ui->cbxStream->currentData().toInt();
}

void PlaySelectStream::on_btnOK_clicked()
{
    if (ui->cbxStream->currentIndex() < 0) {
        PageMessages::ShowPop(1, tr("Please select a stream."));
        return;
    }
    accept();
}

void PlaySelectStream::on_btnCancel_clicked()
{
    reject();
}

#include "moc_play_select_stream.cpp"
