/*
 * Prepares the edit on construction and reads it only when GetInterval is called, so the caller
 * can fetch the interval after the dialog was accepted.
 */
#include "panels/multi_seq_edit_dlg.h"

#include "skin/txt_rc.h"
#include "ui_multi_seq_edit_dlg.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include <algorithm>

namespace {

constexpr int kMinInterval = 5;
constexpr int kMaxInterval = 300;
constexpr int kDefaultInterval = 20;

} // namespace

MultiSeqEditDlg::MultiSeqEditDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MultiSeqEditDlg)
{
    // OK and Cancel connect by their names here.
    ui->setupUi(this);
    oInterval = ui->oInterval;
    btnOK = ui->btnOK;
    btnCancel = ui->btnCancel;
    // The maximum comes first in this call.
    oInterval->SetNumberRange(kMaxInterval, kMinInterval);
    oInterval->setText(QString::number(kDefaultInterval));
    SetDefaultButton(btnOK);
}

MultiSeqEditDlg::~MultiSeqEditDlg()
{
    delete ui;
}

// Clamps whatever the edit holds: "301" gives 300, "3" gives 5 and an empty text gives 5.
int MultiSeqEditDlg::GetInterval() const
{
    bool ok = false;
    const qlonglong value = oInterval->text().toLongLong(&ok, 10);
    return int(std::clamp<qlonglong>(ok ? value : 0, kMinInterval, kMaxInterval));
}

void MultiSeqEditDlg::on_btnOK_clicked()
{
    accept();
}

void MultiSeqEditDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_multi_seq_edit_dlg.cpp"
