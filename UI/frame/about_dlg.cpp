#include "frame/about_dlg.h"

#include "app/version_info.h"
#include "common/module_paths.h"
#include "frame/version_dlg.h"
#include "skin/txt_rc.h"
#include "ui_about_dlg.h"
#include "widgets/custom_btn.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QIcon>
#include <QMouseEvent>
#include <QUrl>

AboutDlg::AboutDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AboutDlg)
{
    ui->setupUi(this);
    m_pRecord = new CDeviceBean;
    ui->copyright->setObjectName(QStringLiteral("CopyrightIcon"));
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->oCheckBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->bottomFrame->setObjectName(QStringLiteral("DialogBottomFrame"));
    // The product's pictures are installation files in the module folder.
    ui->pushButton->setStyleSheet(ModulePaths::Resolve(QStringLiteral(
        "QPushButton{    background-image:url(res/custom/logo.png);    max-height:48px;    "
        "max-width:48px;    min-height:48px;    min-width:48px;    border:0px;}")));
    setWindowIcon(QIcon(ModulePaths::File(QStringLiteral("res/custom/app_icon.png"))));
    SetDefaultButton(ui->okBtn);

    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    ui->oAppVersionBtn->setCursor(Qt::PointingHandCursor);
    ui->oNewVerBtn->setCursor(Qt::PointingHandCursor);
    if (!info.webLinkText.empty()) {
        auto* link = new CustomLinkBtn(this);
        link->setText(QString::fromUtf8(info.webLinkText.c_str()));
        connect(link, &QPushButton::clicked, this, &AboutDlg::openUrl);
        ui->leftBottomLayout->insertWidget(1, link);
    } else {
        ui->copyright->hide();
    }
    if (info.mobileApp == 0) {
        ui->lblApp->hide();
        ui->QRCode->hide();
    }

    m_bUpdateEnabled = info.updateCheck != 0;
    if (m_bUpdateEnabled) {
        CServiceManager::GetInstance()->GetCheckUpgradeInfo(*m_pRecord);
        ShowUpgradeInfo(*m_pRecord);
    } else {
        ui->oCheckFrm->hide();
        ui->oNewVerFrm->hide();
    }

    // The build date as "yy/MM/dd" from the compiler's "MMM d yyyy".
    const QDate built = QLocale::c().toDate(
        QString::fromLatin1(ClientBuild::kBuildDate).simplified(), QStringLiteral("MMM d yyyy"));
    m_strCurHeadline = QStringLiteral("%1(%2 %3 %4)")
                           .arg(tr("Updates"), QString::fromLatin1(ClientBuild::kVersionString),
                                tr("Built on"), built.toString(QStringLiteral("yy/MM/dd")));

    ui->oAppVersionBtn->installEventFilter(this);
    ui->oNewVerBtn->installEventFilter(this);
    ui->lblAppName->setText(QString::fromUtf8(info.productName.c_str()));
    setWindowTitle(tr("About %1").arg(QString::fromUtf8(info.productName.c_str())));
    connect(ui->okBtn, &QPushButton::clicked, this, &QWidget::close);
    ui->oAppVersionBtn->setText(QString::fromUtf8(info.clientVersionText.c_str()));
    ui->lblBuildTime->setText(QStringLiteral("%1 Built on %2 %3")
                                  .arg(QString::fromLatin1(ClientBuild::kVersionString),
                                       QString::fromLatin1(ClientBuild::kBuildDate),
                                       QString::fromLatin1(ClientBuild::kBuildTime)));
    ui->lblBuildTime->hide();
    ui->lblVersion->installEventFilter(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    adjustSize();
    ui->oNewVerBtn->hide();
    ui->oLatestLbl->hide();
    ui->oCheckBtn->hide();
    m_events.Attach({EVENT_GROUP_UPGRADE});
}

AboutDlg::~AboutDlg()
{
    m_events.Detach();
    delete ui;
    delete m_pRecord;
}

QString AboutDlg::PackageVersion(const QString& packageName)
{
    const int marker = packageName.indexOf(QLatin1String(ClientBuild::kBuildMarker));
    if (marker <= 0)
        return QString();
    const QString tail = packageName.mid(marker);
    const int exe = tail.indexOf(QLatin1String(".exe"));
    if (exe <= 0)
        return QString();
    QString version = tail.left(exe);
    const int in = version.indexOf(QLatin1String("(IN)"), 1);
    if (in > 0)
        version.truncate(in);
    return version;
}

void AboutDlg::ShowUpgradeInfo(CDeviceBean record)
{
    *m_pRecord = record;
    const QString package = QString::fromUtf8(record.packageName.c_str());
    if (record.upgradeKind == "halvern" && !package.isEmpty()) {
        ui->oNewVerFrm->show();
        ui->oCheckFrm->hide();
        const QDateTime released = QDateTime::fromString(
            QString::fromUtf8(record.releaseTime.c_str()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString date = released.isValid() ? released.toString(QStringLiteral("yy/MM/dd"))
                                                : QString();
        const QString version = PackageVersion(package);
        if (version.isEmpty())
            return;
        ui->oNewVerBtn->setText(
            QStringLiteral("%1(%2.%3)").arg(tr("Updates Available"), version, date));
        const QString current = QString::fromLatin1(ClientBuild::kVersionString);
        m_strNewHeadline = current;
        const int v = current.lastIndexOf(QLatin1Char('V'));
        if (v > 0)
            m_strNewHeadline = QStringLiteral("%1(%2V%3 %4 %5)")
                                   .arg(tr("Updates"), current.left(v),
                                        QString::fromUtf8(record.newVersion.c_str()),
                                        tr("Built on"), date);
        return;
    }
    ui->oCheckFrm->show();
    ui->oNewVerFrm->hide();
    ui->oLatestLbl->setEnabled(false);
    ui->oCheckBtn->setEnabled(true);
    if (record.upgradeStatus == 21) {
        ui->oLatestLbl->setText(tr("Already the latest"));
    } else {
        ui->oLatestLbl->setText(tr("Network error"));
        if (record.upgradeStatus == 20)
            CServiceManager::GetInstance()->QueryUpgradeInfo();
    }
}

void AboutDlg::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::UPGRADE_RESULT) {
        CDeviceBean record;
        CServiceManager::GetInstance()->GetCheckUpgradeInfo(record);
        ShowUpgradeInfo(record);
    } else if (event.code == SvcEvent::UPGRADE_NOTICE && event.p2 != 0) {
        ui->oCheckBtn->setEnabled(false);
        ui->oLatestLbl->setEnabled(true);
        ui->oLatestLbl->setText(tr("Checking"));
    }
}

void AboutDlg::slotCheckBtnClicked()
{
    ui->oCheckBtn->setEnabled(false);
    ui->oLatestLbl->setEnabled(true);
    ui->oLatestLbl->setText(tr("Checking"));
    CServiceManager::GetInstance()->CheckUpgradeInfo();
}

void AboutDlg::openUrl()
{
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("http://") + QString::fromUtf8(info.webAddress.c_str())));
}

bool AboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && (watched == ui->lblVersion || watched == ui->oAppVersionBtn)) {
        ui->lblBuildTime->show();
        adjustSize();
    }
    if (m_bUpdateEnabled && event->type() == QEvent::MouseButtonPress) {
        int mode = 0;
        QString headline;
        if (watched == ui->oAppVersionBtn) {
            mode = 2;
            headline = m_strCurHeadline;
        } else if (watched == ui->oNewVerBtn) {
            mode = 1;
            headline = m_strNewHeadline;
        }
        if (mode != 0) {
            auto* dlg = new CVersionDlg(this);
            dlg->SetVersionInfo(mode, headline, *m_pRecord);
            dlg->exec();
            delete dlg;
        }
    }
    return false;
}

#include "moc_about_dlg.cpp"
