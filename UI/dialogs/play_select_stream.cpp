#include "dialogs/play_select_stream.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

PlaySelectStream::PlaySelectStream(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("PlaySelectStream"));
    setWindowTitle(tr("Select Stream"));
    SetTitle(tr("Select Stream"));
    resize(360, 180);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 45, 20, 20);
    outer->setSpacing(20);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Stream"), this));
    cbxStream = new CustomBaseComboBox(this);
    cbxStream->setObjectName(QStringLiteral("cbxStream"));
    cbxStream->setView(new QListView(cbxStream));
    cbxStream->addItem(tr("Main Stream"), 0);
    cbxStream->addItem(tr("Sub Stream"), 1);
    cbxStream->addItem(tr("Third Stream"), 2);
    cbxStream->setCurrentIndex(0);
    row->addWidget(cbxStream, 1);
    outer->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new CustomMainBtn(this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    SetDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &PlaySelectStream::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int PlaySelectStream::GetStreamType() const
{
    return cbxStream->currentData().toInt();
}

void PlaySelectStream::on_btnOK_clicked()
{
    if (cbxStream->currentIndex() < 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a stream.")));
        return;
    }
    accept();
}

#include "moc_play_select_stream.cpp"
