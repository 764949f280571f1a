#include "frame/version_dlg.h"

#include "common/client_log.h"
#include "dialogs/dialog_title.h"
#include "dialogs/my_messag_box.h"
#include "ui_version_dlg.h"

#include <QPushButton>

QString g_strUpgradePackage;
bool g_bInstallOnExit = false;

CVersionDlg::CVersionDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CVersionDlg)
{
    ui->setupUi(this);
    setWindowTitle(tr("Updates"));
    SetTitle(tr("Updates"));
    ui->oDownloadBar->setAlignment(Qt::AlignCenter);
    ui->oDownloadBtn->setObjectName(QStringLiteral("btnOk"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    m_bDownloading = false;
    connect(this, &CVersionDlg::sigStatistics, this, &CVersionDlg::slotStatistics);
    connect(this, &CVersionDlg::sigDownload, this, &CVersionDlg::slotDownload);
    connect(this, &CVersionDlg::sigCancelDownload, this, &CVersionDlg::slotCancelDownload);
    connect(Title(), &DialogTitle::closeWdtSig, this, &CVersionDlg::slotCloseWindow);
    connect(ui->oDownloadBtn, &QPushButton::clicked, this, &CVersionDlg::slotDownloadBtnClicked);
    connect(ui->oCancelBtn, &QPushButton::clicked, this, &CVersionDlg::slotCancelBtnClicked);
    m_events.Attach({EVENT_GROUP_UPGRADE});
}

CVersionDlg::~CVersionDlg()
{
    m_events.Detach();
    disconnect(this, &CVersionDlg::sigStatistics, this, &CVersionDlg::slotStatistics);
    disconnect(this, &CVersionDlg::sigDownload, this, &CVersionDlg::slotDownload);
    disconnect(this, &CVersionDlg::sigCancelDownload, this, &CVersionDlg::slotCancelDownload);
    MyMessagBox::Release();
    delete ui;
}

void CVersionDlg::SetVersionInfo(int mode, const QString& headline, CDeviceBean record)
{
    ui->oVerDesLbl->setText(headline);
    ui->oDownLoadFrm->hide();
    m_record = record;
    if (mode == 2) {
        ui->oDownloadBtn->hide();
        ui->oDownloadBar->hide();
        ui->oVerLogEdt->setHtml(tr("<p>1.Supports switching between dark and light themes.<br>"
                                   "2.Supports alarm output control.</p>"));
    } else {
        ui->oVerLogEdt->setHtml(QString::fromUtf8(record.changeLog.c_str()));
        ui->oDownloadBtn->show();
        ui->oDownloadBar->show();
    }
}

bool CVersionDlg::IsValidRecord(const CDeviceBean& record)
{
    return record.upgradeKind == "halvern" && !record.packageName.empty();
}

void CVersionDlg::slotDownloadBtnClicked()
{
    ui->oDownloadBar->setValue(0);
    ui->oDownloadBar->resetFormat();
    if (ui->oDownloadBtn->text() == tr("Download")) {
        if (m_bDownloading)
            return;
        m_bDownloading = true;
        m_record.percent = 0;
        ui->oDownLoadFrm->show();
        emit sigStatistics(m_record);
    } else {
        emit sigCancelDownload();
        ui->oDownloadBtn->setText(tr("Download"));
        m_record.percent = 0;
        ui->oDownLoadFrm->hide();
    }
}

void CVersionDlg::slotCancelBtnClicked()
{
    if (ui->oDownloadBtn->text() == tr("Stop")) {
        ui->oDownloadBtn->setText(tr("Download"));
        emit sigCancelDownload();
    }
    close();
}

void CVersionDlg::slotCloseWindow()
{
    if (ui->oDownloadBtn->text() == tr("Stop")) {
        ui->oDownloadBtn->setText(tr("Download"));
        emit sigCancelDownload();
    }
}

void CVersionDlg::slotDownload(CDeviceBean record)
{
    CServiceManager::GetInstance()->Download(record);
}

void CVersionDlg::slotCancelDownload()
{
    CServiceManager::GetInstance()->CancelDownload();
}

void CVersionDlg::slotStatistics(CDeviceBean record)
{
    CServiceManager::GetInstance()->Statistics(record);
}

void CVersionDlg::OnReportEvent(const ServiceEvent& event)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean record;
    switch (event.code) {
    case SvcEvent::UPGRADE_TRANSFER:
        svc->GetCheckUpgradeInfo(record);
        if (!IsValidRecord(record))
            break;
        if (record.statusChar == '$') {
            ui->oDownloadBar->setValue(record.percent);
            ui->oDownloadBar->resetFormat();
            ui->oDownloadBtn->setText(tr("Stop"));
        } else if (record.statusChar == '%') {
            ui->oDownloadBar->setValue(100);
            ui->oDownloadBar->resetFormat();
            m_bDownloading = false;
        } else if (record.statusChar == '&') {
            ui->oDownloadBtn->setText(tr("Download"));
            ui->oDownloadBar->setFormat(tr("Download failed."));
            m_bDownloading = false;
        }
        break;
    case SvcEvent::UPGRADE_READY:
        svc->GetCheckUpgradeInfo(record);
        AskInstall();
        break;
    case SvcEvent::UPGRADE_INTERRUPTED:
        if (ui->oDownloadBtn->text() == tr("Stop")) {
            ui->oDownloadBtn->setText(tr("Download"));
            emit sigCancelDownload();
        }
        break;
    case SvcEvent::UPGRADE_STATISTICS:
        svc->GetCheckUpgradeInfo(record);
        if (!IsValidRecord(record))
            break;
        if (record.statusChar == '&') {
            ui->oDownloadBtn->setText(tr("Download"));
            ui->oDownloadBtn->setEnabled(true);
            ui->oDownloadBar->setFormat(tr("Download failed."));
            m_bDownloading = false;
        } else if (record.statusChar == '$') {
            emit sigDownload(record);
        }
        break;
    case SvcEvent::UPGRADE_OVER: m_bDownloading = false; break;
    default: break;
    }
}

void CVersionDlg::AskInstall()
{
    QString path;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->GetFilePath(path);
    ui->oDownloadBtn->setText(tr("Download"));
    ui->oDownLoadFrm->hide();
    m_bDownloading = false;
    // The package reaches the system only when it matches the checksum the
    // upgrade record announced.
    if (path.isEmpty() || svc->VerifyDownloadedPackage(path) != 0) {
        UiLog(4, "UI/version_dlg", __LINE__,
              QStringLiteral("Upgrade package failed verification: %1").arg(path));
        g_strUpgradePackage.clear();
        g_bInstallOnExit = false;
        MyMessagBox::ShowMessage(2,
                                 tr("The downloaded package could not be verified and will "
                                    "not be installed. Please download it again."),
                                 QString(), QString());
        return;
    }
    g_strUpgradePackage = path;

    // The box answers 0 for its second button and for its title-bar close
    // alike; only a press on the second button means "Install Later".
    bool laterPressed = false;
    QMetaObject::Connection watch;
    watch = connect(MyMessagBox::GetInstance()->SecondButton(), &QPushButton::clicked, this,
                    [&laterPressed] { laterPressed = true; });
    const int answer = MyMessagBox::ShowMessage(
        1, tr("Download completed. Choosing Install Now will close the software automatically."),
        tr("Install Now"), tr("Install Later"));
    disconnect(watch);
    if (answer == 1) {
        g_bInstallOnExit = false;
        QCoreApplication::quit();
        return;
    }
    g_bInstallOnExit = laterPressed;
}

#include "moc_version_dlg.cpp"
