#include "config/sys_config_mail.h"

#include "config/sys_config_common.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace SysConfigCommon;

namespace {

// Sends the test mails one after the other on the page's task thread; each
// result reaches the page as soon as that mail is done.
class TestMailTask : public TaskThread
{
public:
    TestMailTask(SysConfigMail* page, QList<CEmailParam> settings, QStringList recipients)
        : m_page(page)
        , m_settings(std::move(settings))
        , m_recipients(std::move(recipients))
    {}

protected:
    int RunTask() override
    {
        for (int i = 0; i < m_settings.size(); ++i) {
            CEmailLetter letter;
            letter.subject = "Test Mail";
            letter.body = SysConfigMail::tr("This is a test mail.").toStdString();
            CEmailParam settings = m_settings[i];
            const int rc = CServiceManager::GetInstance()->SendMail(settings, letter);
            QMetaObject::invokeMethod(m_page, "OnTestMailResult", Qt::QueuedConnection,
                                      Q_ARG(QString, m_recipients[i]), Q_ARG(int, rc));
        }
        return 0;
    }

private:
    QPointer<SysConfigMail> m_page;
    QList<CEmailParam> m_settings;
    QStringList m_recipients;
};

} // namespace

SysConfigMail::SysConfigMail(QWidget* parent)
    : WaitTaskWidget(parent, false, true)
{
    setObjectName(QStringLiteral("SysConfigMail"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 26, 22, 22);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(42);
    auto edit = [this](const char* name, int width = 220) {
        auto* e = new CustomEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumSize(width, 25);
        e->setMaximumHeight(25);
        return e;
    };
    SMTPSvr = edit("SMTPSvr");
    btnNotEncrypt = new QRadioButton(tr("Off"), this);
    btnNotEncrypt->setObjectName(QStringLiteral("btnNotEncrypt"));
    btnSSLEncrypt = new QRadioButton(QStringLiteral("SSL"), this);
    btnSSLEncrypt->setObjectName(QStringLiteral("btnSSLEncrypt"));
    btnTLSEncrypt = new QRadioButton(QStringLiteral("STARTTLS"), this);
    btnTLSEncrypt->setObjectName(QStringLiteral("btnTLSEncrypt"));
    Port = edit("Port");
    UseAuth = new CustomCheck(this);
    UseAuth->setObjectName(QStringLiteral("UseAuth"));
    Username = edit("Username");
    Password_ = edit("Password", 225);
    Sender = edit("Sender");
    Receiver1 = edit("Receiver1");
    Receiver2 = edit("Receiver2");
    Receiver3 = edit("Receiver3");
    auto* encryption = new QHBoxLayout;
    encryption->addWidget(btnNotEncrypt);
    encryption->addWidget(btnSSLEncrypt);
    encryption->addWidget(btnTLSEncrypt);
    encryption->addStretch();
    auto label = [this](const QString& text) {
        auto* h = new QHBoxLayout;
        h->addSpacing(27);
        h->addWidget(new QLabel(text, this));
        return h;
    };
    int row = 0;
    grid->addLayout(label(tr("SMTP Server")), row, 0);
    grid->addWidget(SMTPSvr, row++, 1);
    grid->addLayout(label(tr("Encryption Type")), row, 0);
    grid->addLayout(encryption, row++, 1);
    grid->addLayout(label(tr("Port")), row, 0);
    grid->addWidget(Port, row++, 1);
    auto* auth = new QHBoxLayout;
    auth->addSpacing(27);
    auth->addWidget(UseAuth);
    grid->addLayout(auth, row++, 0, 1, 2);
    grid->addLayout(label(tr("Username")), row, 0);
    grid->addWidget(Username, row++, 1);
    grid->addLayout(label(tr("Password")), row, 0);
    grid->addWidget(Password_, row++, 1);
    grid->setRowMinimumHeight(row++, 10);
    grid->addLayout(label(tr("Sender")), row, 0);
    grid->addWidget(Sender, row++, 1);
    grid->addLayout(label(tr("Recipient1")), row, 0);
    grid->addWidget(Receiver1, row++, 1);
    grid->addLayout(label(tr("Recipient2")), row, 0);
    grid->addWidget(Receiver2, row++, 1);
    grid->addLayout(label(tr("Recipient3")), row, 0);
    grid->addWidget(Receiver3, row++, 1);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    btnSend = new CustomMainBtn(this);
    btnSend->setObjectName(QStringLiteral("btnSend"));
    btnSend->setText(tr("Send Test Email"));
    btnSend->setFixedHeight(30);
    auto* send = new QHBoxLayout;
    send->addWidget(btnSend);
    send->addStretch();
    column->addLayout(send);
    column->addStretch();

    // Addresses need "@", ":" and "/": an explicit set of their own.
    const QRegularExpression address(QStringLiteral("[0-9a-zA-Z_.+\\-@:/]{0,64}"));
    SMTPSvr->SetInputType(1, 64, 1);
    for (CustomEdit* e : {SMTPSvr, Username, Sender, Receiver1, Receiver2, Receiver3}) {
        if (e != SMTPSvr)
            e->SetInputType(1, 64, 0);
        e->setValidator(new QRegularExpressionValidator(address, e));
    }
    Password_->SetInputType(4, 32, 0);
    Port->SetNumberRange(65535, 1);
    m_encryption = new QButtonGroup(this);
    m_encryption->addButton(btnNotEncrypt);
    m_encryption->addButton(btnSSLEncrypt);
    m_encryption->addButton(btnTLSEncrypt);
    UseAuth->SetText(tr("Enable Server Authentication"));
    setTabOrder(SMTPSvr, Port);
    setTabOrder(Port, Username);
    setTabOrder(Username, Password_);
    setTabOrder(Password_, Sender);
    setTabOrder(Sender, Receiver1);
    setTabOrder(Receiver1, Receiver2);
    setTabOrder(Receiver2, Receiver3);
    connect(Password_, &QLineEdit::textEdited, this, [this] { m_bPasswordEdited = true; });
    QMetaObject::connectSlotsByName(this);
    LoadConfig();
}

void SysConfigMail::LoadConfig()
{
    CEmailParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::EMAIL, &r);
    SMTPSvr->setText(QString::fromStdString(r.smtpServer));
    Port->setText(QString::number(r.port));
    (r.encryption == 1   ? btnSSLEncrypt
     : r.encryption == 2 ? btnTLSEncrypt
                         : btnNotEncrypt)
        ->setChecked(true);
    UseAuth->SetChecked(r.useAuth == 1);
    Username->setText(QString::fromStdString(r.user));
    // The stored password stays out of the field; left untouched, it is kept.
    Password_->clear();
    m_bPasswordEdited = false;
    Sender->setText(QString::fromStdString(r.sender));
    Receiver1->setText(QString::fromStdString(r.recipient1));
    Receiver2->setText(QString::fromStdString(r.recipient2));
    Receiver3->setText(QString::fromStdString(r.recipient3));
    Username->setEnabled(r.useAuth == 1);
    Password_->setEnabled(r.useAuth == 1);
    m_kept = r;
}

std::string SysConfigMail::Password() const
{
    return m_bPasswordEdited ? Password_->text().toStdString() : m_kept.password;
}

int SysConfigMail::SaveConfig()
{
    CEmailParam r = m_kept;
    r.smtpServer = SMTPSvr->text().toStdString();
    r.port = Port->text().toInt();
    r.encryption = btnSSLEncrypt->isChecked() ? 1 : btnTLSEncrypt->isChecked() ? 2 : 0;
    r.useAuth = UseAuth->IsChecked() ? 1 : 0;
    r.user = Username->text().toStdString();
    r.password = Password();
    r.sender = Sender->text().toStdString();
    r.recipient1 = Receiver1->text().toStdString();
    r.recipient2 = Receiver2->text().toStdString();
    r.recipient3 = Receiver3->text().toStdString();
    if (r == m_kept)
        return 0;
    const int rc = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::EMAIL, &r);
    if (rc == 0) {
        m_kept = r;
        Password_->clear();
        m_bPasswordEdited = false;
    }
    return rc;
}

void SysConfigMail::RestoreDefaults()
{
    RestoreRecord(SysConfigId::EMAIL, [this] {
        LoadConfig();
        Password_->clear();
    });
}

void SysConfigMail::on_UseAuth_clicked()
{
    const bool on = UseAuth->IsChecked();
    Username->setEnabled(on);
    Password_->setEnabled(on);
}

bool SysConfigMail::CheckTestInput()
{
    QString gap;
    if (SMTPSvr->text().isEmpty())
        gap = tr("Please enter the SMTP server address.");
    else if (UseAuth->IsChecked() && Username->text().isEmpty())
        gap = tr("Please enter the username.");
    else if (UseAuth->IsChecked() && Password().empty())
        gap = tr("Please enter the password.");
    else if (Receiver1->text().isEmpty() && Receiver2->text().isEmpty()
             && Receiver3->text().isEmpty())
        gap = tr("Please enter the recipient's address.");
    if (gap.isEmpty())
        return true;
    ShowInfo(gap, 0);
    return false;
}

CEmailParam SysConfigMail::TestSettings(const QString& recipient) const
{
    CEmailParam p;
    p.smtpServer = SMTPSvr->text().toStdString();
    p.port = Port->text().toInt();
    if (btnSSLEncrypt->isChecked())
        p.encryption = 1;
    else if (btnTLSEncrypt->isChecked())
        p.encryption = 2;
    p.useAuth = UseAuth->IsChecked() ? 1 : 0;
    p.user = Username->text().toStdString();
    p.password = Password();
    p.sender = Sender->text().toStdString();
    p.recipient1 = recipient.toStdString();
    return p;
}

void SysConfigMail::on_btnSend_clicked()
{
    if (IsBusy() || !CheckTestInput())
        return;
    QList<CEmailParam> settings;
    QStringList recipients;
    for (CustomEdit* e : {Receiver1, Receiver2, Receiver3}) {
        if (e->text().isEmpty())
            continue;
        recipients << e->text();
        settings << TestSettings(e->text());
    }
    // A send may take the library's whole mail time-out: off the GUI thread,
    // under the waiting overlay.
    StartTask(new TestMailTask(this, settings, recipients));
}

void SysConfigMail::OnTestMailResult(const QString& recipient, int code)
{
    if (code == 0)
        ShowInfo(tr("Successfully sent mail to [%1].").arg(recipient), 1);
    else
        ShowInfo(tr("Failed to send mail to [%1].(%2)")
                     .arg(recipient, TxtErrCode::GetInstance()->GetErrText(code)),
                 0);
}

void SysConfigMail::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    activateWindow();
    SetDefaultButton(btnSend);
}
