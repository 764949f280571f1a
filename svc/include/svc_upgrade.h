#pragma once

// Client update check and package download (events of group 29).

#include "svc_beans_device.h"
#include "svc_export.h"

#include <QString>

class HALVERN_SVC_EXPORT SvcUpgrade
{
public:
    int CheckUpgradeInfo();
    int QueryUpgradeInfo();
    int GetCheckUpgradeInfo(CDeviceBean& record);
    int Statistics(CDeviceBean record);
    int Download(CDeviceBean record);
    int CancelDownload();
    int GetFilePath(QString& path);
    // 0 = the downloaded package matches the checksum of the upgrade record.
    int VerifyDownloadedPackage(const QString& path);
    int GetVODVersionInfo(CLoginInfo login, CCloudDevBean device, bool cloud, CVMSVerInfo& info);
};
