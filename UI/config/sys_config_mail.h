#pragma once

// The Email settings page (record 202): the mail server, its port and
// encryption, the server login, the sender and up to three recipients, and
// a test mail with the settings on screen, sent without saving them.

#include "app/waitingdlg.h"
#include "svc_sys_config.h"

#include <QStringList>

class QButtonGroup;
class CustomMainBtn;

namespace Ui {
class SysConfigMail;
} // namespace Ui

class SysConfigMail : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit SysConfigMail(QWidget* parent = nullptr);
    ~SysConfigMail() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();
    bool CheckTestInput();
    // The settings on screen with recipient as the only recipient.
    CEmailParam TestSettings(const QString& recipient) const;
    CustomMainBtn* SendButton() const;

public slots:
    void on_btnSend_clicked();
    void on_UseAuth_clicked();
    // One test mail's result, shown as it comes in.
    void OnTestMailResult(const QString& recipient, int code);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The password to use: the typed one, else the stored one (never shown).
    std::string Password() const;

    Ui::SysConfigMail* ui;
    CEmailParam m_kept;
    QButtonGroup* m_encryption = nullptr;
    bool m_bPasswordEdited = false;
};
