#include "device/dev_modify_ip_address_dlg.h"

#include "ui_dev_modify_ip_address_dlg.h"

#include "dialogs/dialog_title.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_rc.h"

DevModifyIpAddressDlg::DevModifyIpAddressDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevModifyIpAddressDlg)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->UserNameEdit->SetInputType(3, 32, 0);
    ui->passwordEdit->SetInputType(4, 32, 0);
    connect(ui->passwordEdit, &QLineEdit::editingFinished, this,
            &DevModifyIpAddressDlg::accountEntered);
    SetResizable(false);
    SetDefaultButton(ui->okBtn);
}

DevModifyIpAddressDlg::~DevModifyIpAddressDlg()
{
    delete ui;
}

QString DevModifyIpAddressDlg::DefaultMaskFor(const QString& address)
{
    const int first = address.section(QLatin1Char('.'), 0, 0).toInt();
    if (first >= 2 && first <= 125)
        return QStringLiteral("255.0.0.0");
    if (first >= 129 && first <= 190)
        return QStringLiteral("255.255.0.0");
    return QStringLiteral("255.255.255.0");
}

void DevModifyIpAddressDlg::SetAddress(const QString& ip, const QString& mask,
                                       const QString& gateway)
{
    ui->ipwidget->SetText(ip);
    ui->maskWidget->SetText(mask);
    ui->gatewaWidget->SetText(gateway);
}

void DevModifyIpAddressDlg::OfferGateway(const QString& gateway)
{
    if (!gateway.isEmpty() && ui->gatewaWidget->GetText() == QLatin1String("0.0.0.0"))
        ui->gatewaWidget->SetText(gateway);
}

QString DevModifyIpAddressDlg::GetIpAddress() const
{
    return ui->ipwidget->GetText();
}

QString DevModifyIpAddressDlg::GetSubnetMask() const
{
    return ui->maskWidget->GetText();
}

QString DevModifyIpAddressDlg::GetGateway() const
{
    return ui->gatewaWidget->GetText();
}

QString DevModifyIpAddressDlg::GetUserName() const
{
    return ui->UserNameEdit->text();
}

QString DevModifyIpAddressDlg::GetPassword() const
{
    return ui->passwordEdit->text();
}

void DevModifyIpAddressDlg::on_okBtn_clicked()
{
    // Cameras reached on this machine's loopback only move within it.
    const bool loopback = CServiceManager::GetInstance()->DevOnvifLoopbackOnly();
    QString refusal;
    if (!ui->ipwidget->IsValidHostIp(loopback))
        refusal = tr("Please enter a valid host IP.");
    else if (!ui->maskWidget->IsValidSubnetMask())
        refusal = tr("Please enter a valid subnet mask address.");
    else if (!ui->gatewaWidget->IsValidHostIp(loopback))
        refusal = tr("The default gateway should be a valid host IP.");
    else if (ui->UserNameEdit->text().isEmpty())
        refusal = tr("The username cannot be empty.");
    if (!refusal.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, refusal));
        return;
    }
    accept();
}

void DevModifyIpAddressDlg::on_cancleBtn_clicked()
{
    close();
}

#include "moc_dev_modify_ip_address_dlg.cpp"
