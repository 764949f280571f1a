#include "config/sys_config_maintenance.h"

#include "config/sys_config_common.h"
#include "dialogs/modal_runner.h"
#include "service_manager.h"
#include "widgets/custom_btn.h"

#include "ui_sys_config_maintenance.h"

using namespace SysConfigCommon;

sysConfig_Maintenance::sysConfig_Maintenance(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::sysConfig_Maintenance)
{
    ui->setupUi(this);
}

sysConfig_Maintenance::~sysConfig_Maintenance()
{
    delete ui;
}

QString sysConfig_Maintenance::WithZipSuffix(const QString& path)
{
    return path.endsWith(QLatin1String(".zip")) ? path : path + QStringLiteral(".zip");
}

void sysConfig_Maintenance::on_btnImport_clicked()
{
    const QString chosen = ModalRunner::Process().OpenFile(this, tr("Select File"), QString(),
                                                           QStringLiteral("*.zip"));
    if (chosen.isEmpty())
        return;
    if (CServiceManager::GetInstance()->ImportSysConfig(WithZipSuffix(chosen)) == 0)
        ShowInfo(tr("Configuration files imported successfully. The new configuration will take "
                    "effect after your next login."));
    else
        ShowInfo(tr("Failed to import configuration files."));
}

void sysConfig_Maintenance::on_btnExport_clicked()
{
    const QString chosen = ModalRunner::Process().SaveFile(
        this, tr("Save File"), QStringLiteral("config_data"), QStringLiteral("*.zip"));
    if (chosen.isEmpty())
        return;
    if (CServiceManager::GetInstance()->ExportSysConfig(WithZipSuffix(chosen)) == 0)
        ShowInfo(tr("Configuration files exported successfully."));
    else
        ShowInfo(tr("Failed to export configuration files."));
}

#include "moc_sys_config_maintenance.cpp"
