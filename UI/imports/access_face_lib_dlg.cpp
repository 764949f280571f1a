#include "imports/access_face_lib_dlg.h"

#include "ui_access_face_lib_dlg.h"

#include "dialogs/pop_info.h"

AccessFaceLibDlg::AccessFaceLibDlg(const QString& name, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AccessFaceLibDlg)
{
    ui->setupUi(this);
    ui->lineEdit->SetInputType(1, 20, 1);
    setWindowTitle(tr("Library"));
    ui->label_2->setText(tr("Library Name"));
    // The edit's length limit cuts a longer present name.
    ui->lineEdit->setText(name);
    ui->frameTopPanel->setObjectName(QStringLiteral("BottomFrame"));
    connect(ui->btnOK, &QPushButton::clicked, this, &AccessFaceLibDlg::slotBtnOKClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AccessFaceLibDlg::slotBtnCancelClicked);
}

AccessFaceLibDlg::~AccessFaceLibDlg()
{
    delete ui;
}

void AccessFaceLibDlg::GetLibName(QString& name) const
{
    name = ui->lineEdit->text();
}

void AccessFaceLibDlg::slotBtnOKClicked()
{
    if (ui->lineEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please enter a name.")));
        return;
    }
    accept();
}

void AccessFaceLibDlg::slotBtnCancelClicked()
{
    reject();
}

#include "moc_access_face_lib_dlg.cpp"
