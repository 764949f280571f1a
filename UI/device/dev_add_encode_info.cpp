#include "device/dev_add_encode_info.h"

#include "ui_dev_add_encode_info.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"

Dev_AddEncodeInfo::Dev_AddEncodeInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::Dev_AddEncodeInfo)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Device Info"));
    SetTitle(tr("Device Info"));
    ui->oUserEdit->SetInputType(3, 32, 1);
    ui->oPasswordEdit->SetInputType(4, 32, 0);
    SetDefaultButton(ui->btnOK);
}

Dev_AddEncodeInfo::~Dev_AddEncodeInfo()
{
    delete ui;
}

void Dev_AddEncodeInfo::SetAccount(const QString& user, const QString& password)
{
    ui->oUserEdit->setText(user);
    ui->oPasswordEdit->setText(password);
}

void Dev_AddEncodeInfo::on_btnOK_clicked()
{
    m_user = ui->oUserEdit->text();
    if (m_user.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The username cannot be empty.")));
        return;
    }
    m_password = ui->oPasswordEdit->text();
    accept();
}

void Dev_AddEncodeInfo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_dev_add_encode_info.cpp"
