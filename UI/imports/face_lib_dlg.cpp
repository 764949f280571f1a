#include "imports/face_lib_dlg.h"

#include "ui_face_lib_dlg.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"

FaceLibDlg::FaceLibDlg(int kind, const QString& name, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLibDlg)
{
    ui->setupUi(this);
    ui->lineEdit->SetInputType(1, 20, 1);
    SetDefaultButton(ui->btnOK);
    const QString title = kind == 0 ? tr("Face Library") : tr("Vehicle Library");
    setWindowTitle(title);
    SetTitle(title);
    ui->label_2->setText(kind == 0 ? tr("Library Name") : tr(" Library Name"));
    ui->lineEdit->setText(name);
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
}

FaceLibDlg::~FaceLibDlg()
{
    delete ui;
}

void FaceLibDlg::GetLibName(QString& name) const
{
    name = ui->lineEdit->text();
}

void FaceLibDlg::on_btnOK_clicked()
{
    if (ui->lineEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Please enter a name."), QString(), -1, QString()));
        return;
    }
    accept();
}

void FaceLibDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_lib_dlg.cpp"
