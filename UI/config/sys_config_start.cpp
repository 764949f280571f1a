#include "config/sys_config_start.h"

#include "config/sys_config_common.h"
#include "service_manager.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

using namespace SysConfigCommon;

SysConfigStart::SysConfigStart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigStart"));
    QGridLayout* grid = PageGrid(this);
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    EnableAutoLogin = new CustomCheck(this);
    EnableAutoLogin->setObjectName(QStringLiteral("EnableAutoLogin"));
    EnableAutoLogin->SetText(
        tr("Enable Auto Login to %1").arg(QString::fromStdString(info.productName)));
    EnableAutoLoginSys = new CustomCheck(this);
    EnableAutoLoginSys->setObjectName(QStringLiteral("EnableAutoLoginSys"));
    EnableAutoLoginSys->SetText(tr("Enable Auto Login to Windows"));
    frameWinSysInfo = new QFrame(this);
    auto* sys = new QGridLayout(frameWinSysInfo);
    userNameEdit = new CustomEdit(frameWinSysInfo);
    userNameEdit->setObjectName(QStringLiteral("userNameEdit"));
    userNameEdit->setFixedSize(220, 25);
    passWordEdit = new CustomEdit(frameWinSysInfo);
    passWordEdit->setObjectName(QStringLiteral("passWordEdit"));
    passWordEdit->setFixedSize(220, 25);
    auto* userLabel = new QLabel(tr("Username"), frameWinSysInfo);
    userLabel->setObjectName(QStringLiteral("label_username"));
    auto* pwdLabel = new QLabel(tr("Password"), frameWinSysInfo);
    pwdLabel->setObjectName(QStringLiteral("label_pwd"));
    sys->addWidget(userLabel, 0, 0);
    sys->addWidget(userNameEdit, 0, 1);
    sys->addWidget(pwdLabel, 1, 0);
    sys->addWidget(passWordEdit, 1, 1);
    grid->addWidget(EnableAutoLogin, 0, 0);
    grid->addWidget(EnableAutoLoginSys, 1, 0);
    grid->addWidget(frameWinSysInfo, 2, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    connect(EnableAutoLoginSys, qOverload<>(&CustomCheck::clicked), this,
            &SysConfigStart::changeSysInfoState);
    userNameEdit->SetInputType(1, 32, 1);
    passWordEdit->SetInputType(4, 127, 1);
    connect(passWordEdit, &QLineEdit::textEdited, this, [this] { m_bPasswordEdited = true; });
    frameWinSysInfo->setObjectName(QStringLiteral("SysCfgFrm"));
    EnableAutoLoginSys->hide();
    frameWinSysInfo->hide();
    LoadConfig();
}

void SysConfigStart::LoadConfig()
{
    CStartupParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::STARTUP, &r);
    EnableAutoLogin->SetChecked(r.autoLogin == 1);
    EnableAutoLoginSys->SetChecked(r.osAutoLogin == 1);
    userNameEdit->setEnabled(r.osAutoLogin == 1);
    passWordEdit->setEnabled(r.osAutoLogin == 1);
    userNameEdit->setText(QString::fromStdString(r.osUser));
    // A stored password never goes back into a field: left untouched, the
    // field keeps the stored one.
    passWordEdit->clear();
    m_bPasswordEdited = false;
    m_kept = r;
}

void SysConfigStart::changeSysInfoState()
{
    const bool on = EnableAutoLoginSys->IsChecked();
    userNameEdit->setEnabled(on);
    passWordEdit->setEnabled(on);
}

int SysConfigStart::SaveConfig()
{
    CStartupParam r = m_kept;
    r.autoLogin = EnableAutoLogin->IsChecked() ? 1 : 0;
    r.osAutoLogin = EnableAutoLoginSys->IsChecked() ? 1 : 0;
    r.osUser = userNameEdit->text().toStdString();
    if (m_bPasswordEdited)
        r.osPassword = passWordEdit->text().toStdString();
    if (r == m_kept)
        return 0;
    const int rc = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::STARTUP, &r);
    if (rc == 0) {
        m_kept = r;
        passWordEdit->clear();
        m_bPasswordEdited = false;
    }
    return rc;
}

void SysConfigStart::RestoreDefaults()
{
    RestoreRecord(SysConfigId::STARTUP, [this] {
        LoadConfig();
        passWordEdit->clear();
    });
}

bool SysConfigStart::CheckInput()
{
    if (EnableAutoLoginSys->isHidden() || !EnableAutoLoginSys->IsChecked())
        return true;
    if (!userNameEdit->text().isEmpty())
        return true;
    ShowInfo(tr("Please enter the username."));
    return false;
}
