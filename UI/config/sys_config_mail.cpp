#include "config/sys_config_mail.h"

#include "config/sys_config_common.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include "ui_sys_config_mail.h"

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
    , ui(new Ui::SysConfigMail)
{
    ui->setupUi(this);
    // Addresses need "@", ":" and "/": an explicit set of their own.
    const QRegularExpression address(QStringLiteral("[0-9a-zA-Z_.+\\-@:/]{0,64}"));
    ui->SMTPSvr->SetInputType(1, 64, 1);
    for (CustomEdit* e :
         {ui->SMTPSvr, ui->Username, ui->Sender, ui->Receiver1, ui->Receiver2, ui->Receiver3}) {
        if (e != ui->SMTPSvr)
            e->SetInputType(1, 64, 0);
        e->setValidator(new QRegularExpressionValidator(address, e));
    }
    ui->Password->SetInputType(4, 32, 0);
    ui->Port->SetNumberRange(65535, 1);
    m_encryption = new QButtonGroup(this);
    m_encryption->addButton(ui->btnNotEncrypt);
    m_encryption->addButton(ui->btnSSLEncrypt);
    m_encryption->addButton(ui->btnTLSEncrypt);
    ui->UseAuth->SetText(tr("Enable Server Authentication"));
    connect(ui->Password, &QLineEdit::textEdited, this, [this] { m_bPasswordEdited = true; });
    LoadConfig();
}

SysConfigMail::~SysConfigMail()
{
    delete ui;
}

CustomMainBtn* SysConfigMail::SendButton() const
{
    return ui->btnSend;
}

void SysConfigMail::LoadConfig()
{
    CEmailParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::EMAIL, &r);
    ui->SMTPSvr->setText(QString::fromStdString(r.smtpServer));
    ui->Port->setText(QString::number(r.port));
    (r.encryption == 1   ? ui->btnSSLEncrypt
     : r.encryption == 2 ? ui->btnTLSEncrypt
                         : ui->btnNotEncrypt)
        ->setChecked(true);
    ui->UseAuth->SetChecked(r.useAuth == 1);
    ui->Username->setText(QString::fromStdString(r.user));
    // The stored password stays out of the field; left untouched, it is kept.
    ui->Password->clear();
    m_bPasswordEdited = false;
    ui->Sender->setText(QString::fromStdString(r.sender));
    ui->Receiver1->setText(QString::fromStdString(r.recipient1));
    ui->Receiver2->setText(QString::fromStdString(r.recipient2));
    ui->Receiver3->setText(QString::fromStdString(r.recipient3));
    ui->Username->setEnabled(r.useAuth == 1);
    ui->Password->setEnabled(r.useAuth == 1);
    m_kept = r;
}

std::string SysConfigMail::Password() const
{
    return m_bPasswordEdited ? ui->Password->text().toStdString() : m_kept.password;
}

int SysConfigMail::SaveConfig()
{
    CEmailParam r = m_kept;
    r.smtpServer = ui->SMTPSvr->text().toStdString();
    r.port = ui->Port->text().toInt();
    r.encryption = ui->btnSSLEncrypt->isChecked() ? 1 : ui->btnTLSEncrypt->isChecked() ? 2 : 0;
    r.useAuth = ui->UseAuth->IsChecked() ? 1 : 0;
    r.user = ui->Username->text().toStdString();
    r.password = Password();
    r.sender = ui->Sender->text().toStdString();
    r.recipient1 = ui->Receiver1->text().toStdString();
    r.recipient2 = ui->Receiver2->text().toStdString();
    r.recipient3 = ui->Receiver3->text().toStdString();
    if (r == m_kept)
        return 0;
    const int rc = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::EMAIL, &r);
    if (rc == 0) {
        m_kept = r;
        ui->Password->clear();
        m_bPasswordEdited = false;
    }
    return rc;
}

void SysConfigMail::RestoreDefaults()
{
    RestoreRecord(SysConfigId::EMAIL, [this] {
        LoadConfig();
        ui->Password->clear();
    });
}

void SysConfigMail::on_UseAuth_clicked()
{
    const bool on = ui->UseAuth->IsChecked();
    ui->Username->setEnabled(on);
    ui->Password->setEnabled(on);
}

bool SysConfigMail::CheckTestInput()
{
    QString gap;
    if (ui->SMTPSvr->text().isEmpty())
        gap = tr("Please enter the SMTP server address.");
    else if (ui->UseAuth->IsChecked() && ui->Username->text().isEmpty())
        gap = tr("Please enter the username.");
    else if (ui->UseAuth->IsChecked() && Password().empty())
        gap = tr("Please enter the password.");
    else if (ui->Receiver1->text().isEmpty() && ui->Receiver2->text().isEmpty()
             && ui->Receiver3->text().isEmpty())
        gap = tr("Please enter the recipient's address.");
    if (gap.isEmpty())
        return true;
    ShowInfo(gap, 0);
    return false;
}

CEmailParam SysConfigMail::TestSettings(const QString& recipient) const
{
    CEmailParam p;
    p.smtpServer = ui->SMTPSvr->text().toStdString();
    p.port = ui->Port->text().toInt();
    if (ui->btnSSLEncrypt->isChecked())
        p.encryption = 1;
    else if (ui->btnTLSEncrypt->isChecked())
        p.encryption = 2;
    p.useAuth = ui->UseAuth->IsChecked() ? 1 : 0;
    p.user = ui->Username->text().toStdString();
    p.password = Password();
    p.sender = ui->Sender->text().toStdString();
    p.recipient1 = recipient.toStdString();
    return p;
}

void SysConfigMail::on_btnSend_clicked()
{
    if (IsBusy() || !CheckTestInput())
        return;
    QList<CEmailParam> settings;
    QStringList recipients;
    for (CustomEdit* e : {ui->Receiver1, ui->Receiver2, ui->Receiver3}) {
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
    SetDefaultButton(ui->btnSend);
}

#include "moc_sys_config_mail.cpp"
