#pragma once

// The state of the one session a client holds: who is logged in where.

#include "svc_beans_device.h"
#include "svc_beans_user.h"

#include <mutex>
#include <string>

namespace svc {

struct SessionState
{
    mutable std::mutex mutex;
    bool loggedIn = false;
    bool locked = false;
    bool cloud = false;            // logged in through a cloud account
    bool cloudAccountOnly = false; // cloud account accepted, no device chosen yet
    bool standby = false;
    bool callbackSet = false;
    long long userId = -1;
    std::string userName;
    std::string server;
    int port = 0;
    int area = 1;
    std::string cloudUser;
    CCloudDevBean cloudDevice;
    // Lock state of the last login attempt, reported by SessionQueryUserInfo
    // even when that attempt failed.
    int lastLockMinutes = 0;
    int lastRemainingAttempts = 0;

    // Whether an operator is logged in now; takes the mutex.
    bool isLoggedIn() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return loggedIn;
    }
};

} // namespace svc
