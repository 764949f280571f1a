#pragma once

// Asks for a discovered device's new IPv4 address, subnet mask and default
// gateway, with the user name and password the device accepts. It only
// checks and collects them; the discovery panel makes the change.

#include "dialogs/dialog_ex.h"

namespace Ui {
class DevModifyIpAddressDlg;
}

class DevModifyIpAddressDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit DevModifyIpAddressDlg(QWidget* parent = nullptr);
    ~DevModifyIpAddressDlg() override;

    void SetAddress(const QString& ip, const QString& mask, const QString& gateway);
    // The device's present gateway, once it is known, where the operator
    // has typed none.
    void OfferGateway(const QString& gateway);
    QString GetIpAddress() const;
    QString GetSubnetMask() const;
    QString GetGateway() const;
    QString GetUserName() const;
    QString GetPassword() const;

    // The mask offered for a device's address, by its first octet.
    static QString DefaultMaskFor(const QString& address);

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

signals:
    // The operator typed the account (left the password box).
    void accountEntered();

private:
    Ui::DevModifyIpAddressDlg* ui;
};
