#pragma once

// The Email settings page (record 202): the mail server, its port and
// encryption, the server login, the sender and up to three recipients, and
// a test mail with the settings on screen, sent without saving them.

#include "app/waitingdlg.h"
#include "svc_sys_config.h"

#include <QStringList>

class QButtonGroup;
class QRadioButton;
class CustomCheck;
class CustomEdit;
class CustomMainBtn;

class SysConfigMail : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit SysConfigMail(QWidget* parent = nullptr);
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();
    bool CheckTestInput();
    // The settings on screen with recipient as the only recipient.
    CEmailParam TestSettings(const QString& recipient) const;
    CustomMainBtn* SendButton() const { return btnSend; }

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

    CEmailParam m_kept;
    QButtonGroup* m_encryption = nullptr;
    CustomEdit* SMTPSvr = nullptr;
    QRadioButton* btnNotEncrypt = nullptr;
    QRadioButton* btnSSLEncrypt = nullptr;
    QRadioButton* btnTLSEncrypt = nullptr;
    CustomEdit* Port = nullptr;
    CustomCheck* UseAuth = nullptr;
    CustomEdit* Username = nullptr;
    CustomEdit* Password_ = nullptr;
    CustomEdit* Sender = nullptr;
    CustomEdit* Receiver1 = nullptr;
    CustomEdit* Receiver2 = nullptr;
    CustomEdit* Receiver3 = nullptr;
    CustomMainBtn* btnSend = nullptr;
    bool m_bPasswordEdited = false;
};
