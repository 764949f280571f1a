#pragma once

// The cloud account of the device page and its cloud devices: the account's
// own devices, those other accounts share with it, local names, sharing, and
// taking devices into or out of the site's local management.
//
// Devices under local management carry their site device id; the others an id
// of the cloud range (SvcIsCloudDeviceId). Every operation takes either.

#include "svc_beans_device.h"
#include "svc_export.h"

#include <list>
#include <string>

// Ids of cloud devices that are not under local management.
constexpr long long kSvcCloudIdBase = 0x40000000LL;
inline bool SvcIsCloudDeviceId(long long id)
{
    return id > kSvcCloudIdBase && id < 0x80000000LL;
}

class HALVERN_SVC_EXPORT SvcCloud
{
public:
    // 0, or 5013 for an unknown account or a wrong password. Blocking: run it
    // on a worker thread.
    int MyCloudLogin(const char* user, const char* password);
    int MyCloudLogout();
    // Reads the account's devices and shares again; 2022 when logged out.
    int MyCloudRefresh();
    int MyCloudGetLoginUser(std::string& user) const;
    // Opens the cloud's web page: 0 registration, 1 forgotten password.
    int MyCloudGotoWebUrl(int page) const;
    // The device's local name; its cloud name until one is given.
    std::string MyCloudGetAlias(DEV_ID dev) const;
    // Sets the local name; syncToCloud 1 renames an own device on the cloud too.
    int MyCloudRenameDevice(DEV_ID dev, const char* name, int syncToCloud) const;
    // Shares an own device: 2051 with oneself, 5012 for an unknown account,
    // 2 for a permission the device does not offer or an expiry not ahead.
    int MyCloudShareDevice(DEV_ID dev, const CShareDevInfo& info) const;
    // Gives back a device shared to the account.
    int MyCloudUnShareDevice(DEV_ID dev) const;
    // Cancels one of the account's sharing records (as MyCloudGetShareList
    // handed it out).
    int MyCloudUnShareDevice(const CShareDevInfo& info) const;
    int MyCloudGetShareList(std::list<CShareDevInfo>& shares) const;
    int DevGetCloudDeviceList(tagDevCloudType kind, std::list<CDeviceBean>& devices) const;
    int DevGetCloudDeviceList(std::list<CDeviceBean>& mine, std::list<CDeviceBean>& shared,
                              std::list<CDeviceBean>& mineManaged,
                              std::list<CDeviceBean>& sharedManaged) const;
    // manage 1: the devices join the site's devices (channels, live video);
    // 0: they leave it. 14 when more than 64 would be under management.
    int DevUpdateManageState(std::list<DEV_ID>& devices, int manage);
    // Brings the record's permission choices and sharing fields up to date.
    int GetShareDevInfoByName(CDeviceBean* device);
};
