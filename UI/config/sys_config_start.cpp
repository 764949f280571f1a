#include "config/sys_config_start.h"

#include "config/sys_config_common.h"
#include "service_manager.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include "ui_sys_config_start.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

using namespace SysConfigCommon;

SysConfigStart::SysConfigStart(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigStart)
{
    ui->setupUi(this);
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    ui->EnableAutoLogin->SetText(
        tr("Enable Auto Login to %1").arg(QString::fromStdString(info.productName)));
    ui->EnableAutoLoginSys->SetText(tr("Enable Auto Login to Windows"));
    connect(ui->EnableAutoLoginSys, qOverload<>(&CustomCheck::clicked), this,
            &SysConfigStart::changeSysInfoState);
    ui->userNameEdit->SetInputType(1, 32, 1);
    ui->passWordEdit->SetInputType(4, 127, 1);
    connect(ui->passWordEdit, &QLineEdit::textEdited, this, [this] { m_bPasswordEdited = true; });
    ui->frameWinSysInfo->setObjectName(QStringLiteral("SysCfgFrm"));
    ui->EnableAutoLoginSys->hide();
    ui->frameWinSysInfo->hide();
    LoadConfig();
}

SysConfigStart::~SysConfigStart()
{
    delete ui;
}

void SysConfigStart::LoadConfig()
{
    CStartupParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::STARTUP, &r);
    ui->EnableAutoLogin->SetChecked(r.autoLogin == 1);
    ui->EnableAutoLoginSys->SetChecked(r.osAutoLogin == 1);
    ui->userNameEdit->setEnabled(r.osAutoLogin == 1);
    ui->passWordEdit->setEnabled(r.osAutoLogin == 1);
    ui->userNameEdit->setText(QString::fromStdString(r.osUser));
    // A stored password never goes back into a field: left untouched, the
    // field keeps the stored one.
    ui->passWordEdit->clear();
    m_bPasswordEdited = false;
    m_kept = r;
}

void SysConfigStart::changeSysInfoState()
{
    const bool on = ui->EnableAutoLoginSys->IsChecked();
    ui->userNameEdit->setEnabled(on);
    ui->passWordEdit->setEnabled(on);
}

int SysConfigStart::SaveConfig()
{
    CStartupParam r = m_kept;
    r.autoLogin = ui->EnableAutoLogin->IsChecked() ? 1 : 0;
    r.osAutoLogin = ui->EnableAutoLoginSys->IsChecked() ? 1 : 0;
    r.osUser = ui->userNameEdit->text().toStdString();
    if (m_bPasswordEdited)
        r.osPassword = ui->passWordEdit->text().toStdString();
    if (r == m_kept)
        return 0;
    const int rc = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::STARTUP, &r);
    if (rc == 0) {
        m_kept = r;
        ui->passWordEdit->clear();
        m_bPasswordEdited = false;
    }
    return rc;
}

void SysConfigStart::RestoreDefaults()
{
    RestoreRecord(SysConfigId::STARTUP, [this] {
        LoadConfig();
        ui->passWordEdit->clear();
    });
}

bool SysConfigStart::CheckInput()
{
    if (ui->EnableAutoLoginSys->isHidden() || !ui->EnableAutoLoginSys->IsChecked())
        return true;
    if (!ui->userNameEdit->text().isEmpty())
        return true;
    ShowInfo(tr("Please enter the username."));
    return false;
}

#include "moc_sys_config_start.cpp"
