#include "device/dev_decoder_info.h"
#include "device/dev_list_common.h"
#include "dialogs/remembered_password.h"

#include "ui_dev_decoder_info.h"

#include "common/std_string_conv.h"
#include "device/dev_search_form.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

namespace {

using DevList::Warn;

const QString kGroup = QStringLiteral("DecoderUserInfo");

} // namespace

DevDecoderInfo::DevDecoderInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevDecoderInfo)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    ui->oDcNameEdit->SetInputType(1, 64, 1);
    ui->oDcUserNameEdit->SetInputType(3, 32, 1);
    ui->oDcPasswordEdit->SetInputType(4, 32, 0);
    ui->oDcPortEdit->SetNumberRange(65535, 1);
    SetDefaultButton(ui->addBtn);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_bAdd = true;
    LoadCredentials();
}

DevDecoderInfo::~DevDecoderInfo()
{
    delete ui;
}

void DevDecoderInfo::LoadCredentials()
{
    QString user;
    QString password;
    LoadAccount(kGroup, user, password);
    ui->oDcUserNameEdit->setText(user);
    ui->oDcPasswordEdit->setText(password);
}

void DevDecoderInfo::SaveCredentials()
{
    RememberAccount(kGroup, ui->oDcUserNameEdit->text(), ui->oDcPasswordEdit->text());
}

void DevDecoderInfo::SetDevice(const CDeviceBean* device)
{
    if (!device) {
        m_bAdd = true;
        ui->oDcPortEdit->setText(QStringLiteral("80"));
        ui->addBtn->setText(tr("Add"));
        return;
    }
    m_device = *device;
    m_bAdd = false;
    ui->oDcNameEdit->setText(QString::fromUtf8(device->name.c_str()));
    ui->ipWidget->setText(QString::fromUtf8(device->address.c_str()));
    ui->oDcPortEdit->setText(QString::number(device->port));
    // The device's own account, not the one remembered for new decoders:
    // saving the edit must not give the device another decoder's password.
    ui->oDcUserNameEdit->setText(QString::fromUtf8(device->user.c_str()));
    ui->oDcPasswordEdit->setText(QString::fromUtf8(device->password.c_str()));
    ui->addBtn->setText(tr("OK"));
}

void DevDecoderInfo::on_addBtn_clicked()
{
    if (ui->oDcNameEdit->text().isEmpty()) {
        Warn(tr("The device name cannot be empty."));
        return;
    }
    if (ui->ipWidget->text().isEmpty()) {
        Warn(tr("The IP/domain cannot be empty."));
        return;
    }
    if (ui->oDcUserNameEdit->text().isEmpty()) {
        Warn(tr("The username cannot be empty."));
        return;
    }
    if (ui->oDcPortEdit->text().isEmpty())
        ui->oDcPortEdit->setText(QStringLiteral("1"));
    m_device.name = ToStdString(ui->oDcNameEdit->text());
    m_device.address = ToStdString(ui->ipWidget->text());
    m_device.port = ui->oDcPortEdit->text().toInt();
    m_device.user = ToStdString(ui->oDcUserNameEdit->text());
    m_device.password = ToStdString(ui->oDcPasswordEdit->text());
    m_device.devClass = DEVICE_TYPE_DECODER;
    if (m_bAdd)
        m_device.kind =
            DEV_SUB_DECODER_BY_ADDRESS; // a decoder the client added; the edit keeps the device's own
    m_device.addrType = 1;
    CDeviceBean copy = m_device;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = m_bAdd ? svc->DevAddElement(copy, -1) : svc->DevModifyElement(copy);
    if (rc != 0) {
        Warn(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    SaveCredentials();
    accept();
}

void DevDecoderInfo::on_CancleBtn_clicked()
{
    reject();
}

#include "moc_dev_decoder_info.cpp"
