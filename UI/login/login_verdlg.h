#pragma once

// Version prompts at login. LoginLowerVerDlg offers Download, Continue or
// Cancel for a client newer than its server; LoginVerDlg downloads the
// matching client installer over HTTP into a folder the operator chooses.
// The downloaded file is only saved, never started.

#include "dialogs/dialog_ex.h"
#include "service_manager.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>

class QNetworkReply;

namespace Ui {
class LoginLowerVerDlg;
class LoginVerDlg;
} // namespace Ui

class LoginLowerVerDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit LoginLowerVerDlg(QWidget* parent);
    ~LoginLowerVerDlg() override;

public slots:
    void on_btnDownload_clicked();
    void on_btnCancel_clicked();
    void on_btnContinue_clicked();
    void OnCloseWindow() override;

private:
    Ui::LoginLowerVerDlg* ui;
};

class LoginVerDlg : public DialogEx
{
    Q_OBJECT
public:
    LoginVerDlg(const CLoginInfo& login, CCloudDevBean device, bool cloud, QWidget* parent);
    ~LoginVerDlg() override;

    // "<marker><major>[P]<minor>..." from a short server version.
    static QString VersionToken(const QString& subVersion);
    // The installer address on the server's web base.
    static QString DownloadUrl(const QString& webBase, const QString& serverVersion);
    QString DownloadFolder() const;
    QString TargetPath() const { return m_file.fileName(); }

public slots:
    void on_btnDownload_clicked();
    void on_btnCancel_clicked();
    void on_btnBrowse_clicked();
    void downloadProgress(qint64 received, qint64 total);
    void downloadFinished();
    void downloadReadyRead();
    void on_btnStop_clicked();
    void DownLoadClientVer();

private:
    void SetDownloading(bool downloading);

    Ui::LoginVerDlg* ui;
    QString m_strDownloadUrl;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_pNetworkReply;
    QFile m_file;
    CLoginInfo m_loginInfo;
    CUserBean m_user;
    bool m_bCloud = false;
    CCloudDevBean m_device;
};
