/*
 * Loads a device record into input fields, checks what the operator typed and copies the fields
 * back into a record. The constructor keeps its own copy of the record and decides from its flags
 * and the address type which fields show. ApplyTo is the one way the edits leave the form, for a
 * caller after exec() and for OK's own store alike. OK checks the input, stores when told to,
 * remembers the account and accepts last, so an earlier return leaves the dialog open with the
 * edits.
 */
#include "device/dev_encode_manage_edit_dlg.h"
#include "dialogs/remembered_password.h"

#include "ui_dev_encode_manage_edit_dlg.h"

#include "common/std_string_conv.h"
#include "dialogs/dialog_title.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

DevEncodeManageEditDlg::DevEncodeManageEditDlg(const CDeviceBean& device, QWidget* parent,
                                               bool credentialsOnly, bool access)
    : DialogEx(parent)
    , ui(new Ui::DevEncodeManageEditDlg)
    , m_bCredentialsOnly(credentialsOnly)
    , m_bAccess(access)
    , m_device(device)
{
    ui->setupUi(this);
    ui->frameBottomPanel->setObjectName(QStringLiteral("BottomFrame"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetDefaultButton(ui->okBtn);
    // An address of type 2 is shown without a port. The hidden port field is still filled below,
    // because ApplyTo reads it back whether it is visible or not.
    const bool domainService = device.addrType == 2;
    ui->lblAddr->setText(domainService ? tr("Domain") : tr("IP/Domain"));
    ui->lblPort->setVisible(!domainService);
    ui->portEdit->setVisible(!domainService);
    // ApplyTo skips these same fields in this form. The casts give the braced list one element
    // type, which the loop needs because the widgets are of different classes.
    if (credentialsOnly) {
        for (QWidget* w :
             {static_cast<QWidget*>(ui->lblPort), static_cast<QWidget*>(ui->portEdit),
              static_cast<QWidget*>(ui->lblAddr), static_cast<QWidget*>(ui->ipWidget),
              static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->devNameEdit)})
            w->hide();
    }
    ui->devNameEdit->SetInputType(1, 64, 1);
    ui->userNameEdit->SetInputType(3, 32, 1);
    ui->passWordEdit->SetInputType(4, 32, 0);
    ui->portEdit->SetNumberRange(65535, 1);
    ui->devNameEdit->setText(QString::fromUtf8(device.name.c_str()));
    ui->ipWidget->setText(QString::fromUtf8(device.address.c_str()));
    ui->userNameEdit->setText(QString::fromUtf8(device.user.c_str()));
    ui->passWordEdit->setText(QString::fromUtf8(device.password.c_str()));
    ui->portEdit->setText(QString::number(device.port));
    ui->basicAuthCheck->setChecked(device.allowBasicAuth);
    // Several devices' credentials at once, or an access device: the flag
    // belongs to one camera's record.
    ui->basicAuthCheck->setVisible(!credentialsOnly && !access);
    ui->basicAuthNote->setVisible(!credentialsOnly && !access);
    SetResizable(false);
}

DevEncodeManageEditDlg::~DevEncodeManageEditDlg()
{
    delete ui;
}

// Overwrites just the fields this form edits and leaves the rest of the record as the caller
// passed it. That lets one credentials-only dialog be applied to many devices in turn, each
// keeping its own name, address and port.
void DevEncodeManageEditDlg::ApplyTo(CDeviceBean& device) const
{
    if (!m_bCredentialsOnly) {
        device.name = ToStdString(ui->devNameEdit->text());
        device.address = ToStdString(ui->ipWidget->text());
        // toInt() gives 0 for an empty text, so on_okBtn_clicked puts "1" into an empty port field
        // before it comes here.
        device.port = ui->portEdit->text().toInt();
        // The check box is hidden for an access device, so its record keeps the flag it had.
        if (!m_bAccess)
            device.allowBasicAuth = ui->basicAuthCheck->isChecked();
    }
    device.user = ToStdString(ui->userNameEdit->text());
    device.password = ToStdString(ui->passWordEdit->text());
}

void DevEncodeManageEditDlg::on_okBtn_clicked()
{
    const auto inform = [](int type, const QString& text) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
    };
    // The credentials-only form may be opened on a blank record, so its hidden name and address
    // are allowed to be empty.
    if (ui->devNameEdit->text().isEmpty() && !m_bCredentialsOnly) {
        inform(1, tr("The device name cannot be empty."));
        return;
    }
    // The library keeps at most 128 bytes of a name: 64 characters of a
    // script that takes three bytes each do not fit.
    if (ui->devNameEdit->text().size() >= 64 || ui->devNameEdit->text().toUtf8().size() > 128) {
        inform(1, tr("The device name too long."));
        return;
    }
    if (ui->ipWidget->text().isEmpty() && !m_bCredentialsOnly) {
        inform(0, tr("The IP/domain cannot be empty."));
        return;
    }
    // The user name is required in both forms; an empty password passes.
    if (ui->userNameEdit->text().isEmpty()) {
        inform(1, tr("Please enter the username."));
        return;
    }
    if (ui->portEdit->text().isEmpty())
        ui->portEdit->setText(QStringLiteral("1"));
    if (m_bStore && !m_bCredentialsOnly) {
        // The edits go into a fresh copy, so after a refusal m_device is still the record the
        // dialog was opened with and the next OK starts from it again.
        CDeviceBean record = m_device;
        ApplyTo(record);
        const int rc = CServiceManager::GetInstance()->DevModifyElement(record);
        if (rc != 0) {
            // The name and the port are checked above: what the library
            // finds invalid is the address.
            const QString text = TxtErrCode::GetInstance()->GetErrText(rc);
            inform(0, rc == SvcErr::INVALID_PARAM ? tr("%1: %2").arg(ui->lblAddr->text(), text)
                                                  : text);
            return;
        }
    }
    // Where the dialog stores the device itself, this is reached only after the library took the
    // record, so an account from a refused store is not remembered.
    RememberAccount(m_bAccess ? QStringLiteral("AccessUserInfo")
                              : QStringLiteral("EncoderUserInfo"),
                    ui->userNameEdit->text(), ui->passWordEdit->text());
    accept();
}

void DevEncodeManageEditDlg::on_cancleBtn_clicked()
{
    reject();
}

#include "moc_dev_encode_manage_edit_dlg.cpp"
