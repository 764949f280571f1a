#include "login/login_verdlg.h"

#include "app/version_info.h"
#include "common/client_log.h"
#include "dialogs/my_messag_box.h"
#include "skin/txt_rc.h"
#include "ui_login_lower_ver_dlg.h"
#include "ui_login_ver_dlg.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QNetworkReply>
#include <QUrl>

// ---------------------------------------------------------- LoginLowerVerDlg

LoginLowerVerDlg::LoginLowerVerDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginLowerVerDlg)
{
    ui->setupUi(this);
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    ui->label->setText(ui->label->text().arg(
        CCommonUtil::GetSubVersion(QString::fromUtf8(info.clientVersionText.c_str()))));
    SetDefaultButton(ui->btnContinue);
    // Style selectors, set after the slots were connected by their form names.
    ui->btnDownload->setObjectName(QStringLiteral("btnStep"));
    ui->btnContinue->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
}

LoginLowerVerDlg::~LoginLowerVerDlg()
{
    delete ui;
}

void LoginLowerVerDlg::on_btnDownload_clicked()
{
    setResult(0);
    hide();
}

void LoginLowerVerDlg::on_btnCancel_clicked()
{
    OnCloseWindow();
}

void LoginLowerVerDlg::on_btnContinue_clicked()
{
    setResult(1);
    hide();
}

void LoginLowerVerDlg::OnCloseWindow()
{
    setResult(2);
    hide();
}

// --------------------------------------------------------------- LoginVerDlg

LoginVerDlg::LoginVerDlg(const CLoginInfo& login, CCloudDevBean device, bool cloud, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginVerDlg)
    , m_loginInfo(login)
    , m_bCloud(cloud)
    , m_device(device)
{
    ui->setupUi(this);
    ui->lineEdit->setText(CCommonUtil::GetModulePath());
    CServiceManager::GetInstance()->SessionQueryUserInfo(m_user);
    ui->label->setText(ui->label->text().arg(
        CCommonUtil::GetSubVersion(QString::fromUtf8(m_user.serverVersion.c_str()))));
    SetDefaultButton(ui->btnDownload);
    SetDownloading(false);
}

LoginVerDlg::~LoginVerDlg()
{
    if (m_pNetworkReply) {
        m_pNetworkReply->disconnect(this);
        m_pNetworkReply->abort();
    }
    delete ui;
}

QString LoginVerDlg::VersionToken(const QString& subVersion)
{
    const QStringList parts = subVersion.split(QLatin1Char('.'));
    QString token = subVersion;
    if (!parts.isEmpty())
        token = QString::fromLatin1(ClientBuild::kBuildMarker).left(3) + parts.at(0);
    if (parts.size() >= 2) {
        const QString& p1 = parts.at(1);
        if (p1.size() >= 2 && p1.at(0).isDigit() && p1.at(0).unicode() < 128)
            token += QLatin1Char('P');
        token += p1;
    }
    for (int i = 2; i < parts.size(); ++i)
        token += parts.at(i);
    return token;
}

QString LoginVerDlg::DownloadUrl(const QString& webBase, const QString& serverVersion)
{
    return QStringLiteral("%1/doc/VOD_%2.exe")
        .arg(webBase, VersionToken(CCommonUtil::GetSubVersion(serverVersion)));
}

QString LoginVerDlg::DownloadFolder() const
{
    return ui->lineEdit->text();
}

void LoginVerDlg::SetDownloading(bool downloading)
{
    ui->btnBrowse->setEnabled(!downloading);
    ui->ProgressBarUpdate->setVisible(downloading);
    if (downloading)
        ui->ProgressBarUpdate->setValue(0);
    ui->btnDownload->setVisible(!downloading);
    ui->btnCancel->setVisible(!downloading);
    ui->btnStop->setVisible(downloading);
}

void LoginVerDlg::on_btnDownload_clicked()
{
    CVMSVerInfo info;
    CServiceManager::GetInstance()->GetVODVersionInfo(m_loginInfo, m_device, m_bCloud, info);
    m_strDownloadUrl = DownloadUrl(QString::fromUtf8(m_user.webBase.c_str()),
                                   QString::fromUtf8(m_user.serverVersion.c_str()));

    QString name = QFileInfo(QUrl(m_strDownloadUrl).path(QUrl::FullyDecoded)).fileName();
    if (name.isEmpty())
        name = QStringLiteral("download.exe");
    const QString folder = ui->lineEdit->text();
    // The free name is looked for with the extension, so that a file of that
    // name already in the folder is kept rather than overwritten. Only the
    // file name part of the generated name is used, so nothing of the
    // server's answer can lead outside the chosen folder.
    const QString unique = QFileInfo(CCommonUtil::GenSameFileName(folder, name)).fileName();
    const QString path = folder + unique;
    UiLog(2, "UI/login_verdlg", __LINE__, QStringLiteral(" (basename: %1)").arg(path));
    m_file.setFileName(path);
    UiLog(2, "UI/login_verdlg", __LINE__,
          QStringLiteral("Get vod info succeed (m_strDownloadUrl: %1)").arg(m_strDownloadUrl));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MyMessagBox::ShowMessage(2,
                                 tr("You have no write permission to the directory. Please "
                                    "choose a different path."),
                                 QString(), QString());
        MyMessagBox::ShowMessage(2, tr("Download failed. Please download from the Web client."),
                                 QString(), QString());
        return;
    }
    DownLoadClientVer();
    SetDownloading(true);
}

void LoginVerDlg::DownLoadClientVer()
{
    m_pNetworkReply = m_network.get(QNetworkRequest(QUrl(m_strDownloadUrl)));
    UiLog(2, "UI/login_verdlg", __LINE__,
          QStringLiteral("DownLoadClientVer (m_strDownloadUrl: %1)").arg(m_strDownloadUrl));
    connect(m_pNetworkReply, &QNetworkReply::downloadProgress, this,
            &LoginVerDlg::downloadProgress);
    connect(m_pNetworkReply, &QNetworkReply::finished, this, &LoginVerDlg::downloadFinished);
    connect(m_pNetworkReply, &QNetworkReply::readyRead, this, &LoginVerDlg::downloadReadyRead);
}

void LoginVerDlg::downloadReadyRead()
{
    if (m_pNetworkReply && m_file.isOpen())
        m_file.write(m_pNetworkReply->readAll());
}

void LoginVerDlg::downloadProgress(qint64 received, qint64 total)
{
    if (total == 0) {
        UiLog(4, "UI/login_verdlg", __LINE__, QStringLiteral("Total byte is 0"));
        return;
    }
    ui->ProgressBarUpdate->setValue(static_cast<int>(received * 100 / total));
    ui->ProgressBarUpdate->repaint();
}

void LoginVerDlg::downloadFinished()
{
    m_file.close();
    if (!m_pNetworkReply)
        return;
    if (m_pNetworkReply->error() != QNetworkReply::NoError) {
        UiLog(2, "UI/login_verdlg", __LINE__,
              QStringLiteral(" (m_pNetworkReply->error(): %1)").arg(m_pNetworkReply->error()));
        MyMessagBox::ShowMessage(2, tr("Download failed. Please download from the Web client."),
                                 QString(), QString());
        m_file.remove();
        SetDownloading(false);
        return;
    }
    m_pNetworkReply->close();
    accept();
}

void LoginVerDlg::on_btnStop_clicked()
{
    if (m_pNetworkReply)
        m_pNetworkReply->abort();
    SetDownloading(false);
}

void LoginVerDlg::on_btnCancel_clicked()
{
    reject();
}

void LoginVerDlg::on_btnBrowse_clicked()
{
    QString folder = QFileDialog::getExistingDirectory(
        this, tr("Download Path"), ui->lineEdit->text(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ui->lineEdit->setText(folder);
}

#include "moc_login_verdlg.cpp"
