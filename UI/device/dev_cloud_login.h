#pragma once

// The cloud login dialog of the cloud device page, and the task threads that
// log a cloud account in and refresh its devices. The account name, and the
// password while "Auto Login" is on, are remembered in the group
// "DevCloudUser" of config.ini; the password only through the library's
// encryption helper, never in the clear.

#include "app/waitingdlg.h"

#include <QString>

class CustomCheck;
class CustomEdit;

namespace Ui {
class DevCloudLogin;
} // namespace Ui

class DevCloudLoginThread : public TaskThread
{
    Q_OBJECT
public:
    DevCloudLoginThread(const QString& user, const QString& password);

protected:
    int RunTask() override;

private:
    QString m_user;
    QString m_password;
};

class DevCloudRefreshThread : public TaskThread
{
    Q_OBJECT
protected:
    int RunTask() override;
};

// The remembered cloud account of config.ini.
struct DevCloudAccount
{
    QString user;
    QString password; // clear, in memory only; empty when not remembered
    bool remember = false;

    static DevCloudAccount Load();
    // remember false stores an empty password.
    static void Save(const QString& user, const QString& password, bool remember);
};

class DevCloudLogin : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudLogin(QWidget* parent = nullptr);
    ~DevCloudLogin() override;

    CustomEdit* NameEdit() const;
    CustomEdit* PasswordEdit() const;
    CustomCheck* RememberBox() const;

signals:
    void sig_Finish(int result, TaskThread* thread);

public slots:
    void on_btnForget_clicked();
    void on_btnReg_clicked();
    void on_oLogin_clicked();

public:
    // Ends the dialog without a login. Not a slot: the form has no Cancel
    // button, and a slot of that name would have no signal to take.
    void on_oCancel_clicked();

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LoadAccount();
    void SaveAccount();

    Ui::DevCloudLogin* ui;
};
