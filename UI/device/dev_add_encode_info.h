#pragma once

// The prompt for the user name and password with which the devices ticked
// in the discovery list are added, one account for all of them, offered
// with the account remembered for their kind. It only collects the two
// texts; the discovery panel stores and uses them.

#include "dialogs/dialog_ex.h"

namespace Ui {
class Dev_AddEncodeInfo;
}

class Dev_AddEncodeInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit Dev_AddEncodeInfo(QWidget* parent = nullptr);
    ~Dev_AddEncodeInfo() override;

    // What the fields offer when the prompt opens.
    void SetAccount(const QString& user, const QString& password);
    QString EnteredUser() const { return m_user; }
    QString EnteredPassword() const { return m_password; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::Dev_AddEncodeInfo* ui;
    QString m_user;
    QString m_password;
};
