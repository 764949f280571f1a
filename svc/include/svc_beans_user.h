#pragma once

// Users, their rights and the session's view of the logged-in user.

#include "svc_types.h"

#include <list>
#include <map>
#include <string>

// A scoped right: a right code and the ids (cameras or devices) it covers.
class CUserPermissionParam
{
public:
    bool operator==(const CUserPermissionParam& o) const { return code == o.code && ids == o.ids; }

    int code = 0;
    std::list<long long> ids;
};

// A user account, and after SessionQueryUserInfo the logged-in user with the
// session's server, lock state and version flags.
class CUserBean
{
public:
    bool operator==(const CUserBean& o) const
    {
        return id == o.id && name == o.name && level == o.level && menuRights == o.menuRights
               && scopedRights == o.scopedRights && enabled == o.enabled && remarks == o.remarks;
    }

    long long id = -1;
    std::string name;
    std::string password;            // clear text in memory only (login form, add / modify)
    int level = USER_LEVEL_OPERATOR; // tagUserLevel
    std::list<int> menuRights;
    std::map<int, CUserPermissionParam> scopedRights;
    int enabled = 1;
    std::string remarks;

    // Session
    std::string server;
    int port = 0;
    int lockMinutes = 0;
    int remainingAttempts = 0;
    int lowerVersion = 0;
    std::string serverVersion;
    std::string webBase;
};
