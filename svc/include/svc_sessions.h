#pragma once

// Sessions, cloud login and user accounts.

#include "svc_beans_device.h"
#include "svc_beans_user.h"
#include "svc_export.h"

#include <list>

class HALVERN_SVC_EXPORT SvcSessions
{
public:
    // Default (embedded) server.
    int SessionLogin(const char* user, const char* password, int serverIndex);
    int SessionLogin(const char* server, int port, const char* user, const char* password);
    // area: 1 International, 0 China
    int SessionLoginCloud(int area, const char* user, const char* password);
    int SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices);
    int SessionLoginCloudDev(CCloudDevBean& device);
    // Whether a login of the embedded server, or of a cloud account, would be
    // let in, without touching the session in force (a switch of user keeps
    // it until the new login is known to succeed): 0, or the code the login
    // would give. A wrong password counts towards the lock and is logged as a
    // failed login; SessionQueryUserInfo then tells the attempts left.
    int SessionCheckLogin(const char* user, const char* password);
    int SessionCheckCloudLogin(int area, const char* user, const char* password);
    int SessionLogout();
    int SessionUnlock(const char* password); // non-zero: wrong password
    int SessionGetLoginStatus();             // 1 = logged in
    int SessionQueryUserInfo(CUserBean& user);
    int SessionSetCallBack();
    int SwitchUserInitialize(); // blocking; run it on a worker thread
    int SubscribePushInfo();
    int IsStandby(); // non-zero: secondary server
    int GetNatType(int area, int& type);

    int UserQueryElement(std::list<CUserBean>& users);
    int UserGetElement(long long id, CUserBean& user);
    int UserAddElement(CUserBean& user);
    int UserModifyElement(CUserBean& user);
    int UserDelElements(std::list<long long>& ids);
};
