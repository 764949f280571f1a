#pragma once

// The prompt for the user name and password with which devices found by
// discovery are added, when none is remembered for their kind. It only
// collects the two texts; the discovery panel stores and uses them.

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
