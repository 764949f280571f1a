// Sessions with the embedded management server and with cloud accounts: who
// may log in from where, the lock after failed attempts, the session
// callback's events and the per-login initialisation.

#include "svc_sessions.h"

#include "base/log.h"
#include "core/core.h"
#include "core/secrets.h"
#include "oplog.h"
#include "session_hooks.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_start_gate.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <atomic>
#include <chrono>
#include <thread>

namespace svc {
namespace {

constexpr int kLoginSteps = 28;
constexpr auto kStepPause = std::chrono::milliseconds(3);

// What the session keeps beside the shared state: the clear password of the
// last successful login (the relogin form offers it; it never leaves memory)
// and the cloud account that is logged in, which outlives a device session.
struct Private : FamilyState
{
    explicit Private(Core&) {}
    std::mutex mutex;
    std::string password;
    bool cloudAccount = false;
    std::string cloudUser;
    int cloudArea = 1;
};

Private& priv()
{
    return core().family<Private>();
}

std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}

// Ends the session under the caller's lock; the last user stays for the
// relogin form.
void endSessionLocked(SessionState& ss)
{
    ss.loggedIn = false;
    ss.locked = false;
    ss.cloud = false;
    ss.standby = false;
    ss.callbackSet = false;
    ss.userId = -1;
}

bool sameAddress(const QString& a, const QString& b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress ha, hb;
    return ha.setAddress(a) && hb.setAddress(b) && ha.isEqual(hb, QHostAddress::TolerantConversion);
}

bool isThisMachine(const QString& server)
{
    if (server.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0
        || server.compare(QHostInfo::localHostName(), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress addr;
    if (!addr.setAddress(server))
        return false;
    if (addr.isLoopback())
        return true;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.isEqual(addr, QHostAddress::TolerantConversion))
            return true;
    return false;
}

const SimCloudAccount* findCloudAccount(const SiteSettings& cfg, const std::string& user, int area)
{
    for (const SimCloudAccount& a : cfg.cloudAccounts)
        if (a.user == user && a.area == area)
            return &a;
    return nullptr;
}

// The account of the cloud login in force; null when none is logged in or the
// site no longer lists it.
const SimCloudAccount* loggedInCloudAccount()
{
    std::string user;
    int area = 1;
    {
        std::lock_guard<std::mutex> lock(priv().mutex);
        if (!priv().cloudAccount)
            return nullptr;
        user = priv().cloudUser;
        area = priv().cloudArea;
    }
    return findCloudAccount(core().settings(), user, area);
}

CCloudDevBean toBean(const SimCloudDevice& d)
{
    CCloudDevBean b;
    b.id = d.id;
    b.name = d.name;
    b.online = d.online;
    b.user = d.user;
    b.kind = d.kind;
    return b;
}

// The operation log's line of a login attempt.
void logLoginAttempt(const char* user, const PasswordCheck& c)
{
    OpLogEntry e;
    e.type = LOG_TYPE_LOGIN;
    e.module = LOG_MODULE_LOGIN;
    e.result = c.rc;
    e.operation = c.rc == 0 ? OPLOG_LOGIN : OPLOG_LOGIN_FAILED;
    e.p1 = text(user);
    if (c.rc != 0)
        e.p2 = std::to_string(c.remainingAttempts);
    e.user = text(user);
    logOperation(e);
}

// Whether the cloud account's password is right; the same time whether the
// account exists or not.
const SimCloudAccount* checkCloudAccount(int area, const char* user, const char* password)
{
    const SimCloudAccount* acc = findCloudAccount(core().settings(), text(user), area);
    static const std::string decoy = hashPassword(randomPassword(16));
    const bool right = verifyPassword(acc ? acc->passwordHash : decoy, text(password));
    return acc && right ? acc : nullptr;
}

// A server login once the address is accepted.
int loginToServer(const std::string& server, int port, bool standby, const char* user,
                  const char* password)
{
    SessionState& ss = core().session();
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        endSessionLocked(ss);
        ss.server = server;
        ss.port = port;
        ss.userName = text(user);
        ss.lastLockMinutes = 0;
        ss.lastRemainingAttempts = 0;
    }
    {
        std::lock_guard<std::mutex> lock(priv().mutex);
        priv().password.clear();
    }
    if (!user || !*user)
        return SvcErr::INVALID_PARAM;

    const PasswordCheck c = checkUserPassword(text(user), text(password));
    logLoginAttempt(user, c);
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        ss.lastLockMinutes = c.lockMinutes;
        ss.lastRemainingAttempts = c.remainingAttempts;
        if (c.rc == 0) {
            ss.loggedIn = true;
            ss.userId = c.userId;
            ss.standby = standby;
            ss.cloud = false;
            ss.cloudAccountOnly = false;
            ss.cloudUser.clear();
            ss.cloudDevice = CCloudDevBean();
        }
    }
    if (c.rc != 0)
        return c.rc;
    std::lock_guard<std::mutex> lock(priv().mutex);
    priv().password = text(password);
    priv().cloudAccount = false;
    priv().cloudUser.clear();
    svcLog(
        2, "svc/sessions", __LINE__,
        QStringLiteral("User %1 logged in at %2:%3")
            .arg(QString::fromUtf8(user), QString::fromStdString(server), QString::number(port)));
    return 0;
}

} // namespace

void loseSession(int reason)
{
    SessionState& ss = core().session();
    bool notify = false;
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        if (!ss.loggedIn)
            return;
        notify = ss.callbackSet;
        endSessionLocked(ss);
    }
    svcLog(3, "svc/sessions", __LINE__, QStringLiteral("Session lost (reason %1)").arg(reason));
    if (notify)
        core().bus().post(CEventBean(SvcEvent::SESSION_LOST, reason, 0, -1));
}

void requestPushSubscription()
{
    SessionState& ss = core().session();
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        if (!ss.loggedIn || !ss.callbackSet)
            return;
    }
    core().bus().post(CEventBean(SvcEvent::PUSH_SUBSCRIBE, 0, 0, -1));
}

} // namespace svc

using namespace svc;

int SvcSessions::SessionLogin(const char* user, const char* password, int serverIndex)
{
    // A login needs the started library (its accounts, its site): one asked
    // for while the start still runs waits for it, and gets its failure.
    // A start held back runs now: the login needs it.
    SvcReleaseBackgroundStart();
    if (const int rc = core().waitBackgroundStart())
        return rc;
    // Index 0 is the embedded site, the only server this library serves.
    if (serverIndex != 0)
        return SvcErr::SERVER_UNREACHABLE;
    return loginToServer("127.0.0.1", core().settings().serverPort, false, user, password);
}

int SvcSessions::SessionLogin(const char* server, int port, const char* user, const char* password)
{
    // A start held back runs now: the login needs it.
    SvcReleaseBackgroundStart();
    if (const int rc = core().waitBackgroundStart())
        return rc;
    const SiteSettings& cfg = core().settings();
    const QString addr = QString::fromUtf8(server ? server : "").trimmed();
    bool known = !addr.isEmpty() && isThisMachine(addr);
    for (const QString& a : cfg.serverAddresses)
        known = known || sameAddress(addr, a);
    bool standby = false;
    for (const QString& a : cfg.standbyAddresses)
        if (!known && sameAddress(addr, a))
            standby = true;
    if ((!known && !standby) || port != cfg.serverPort) {
        SessionState& ss = core().session();
        std::lock_guard<std::mutex> lock(ss.mutex);
        endSessionLocked(ss);
        ss.server = addr.toStdString();
        ss.port = port;
        ss.userName = text(user);
        ss.lastLockMinutes = 0;
        ss.lastRemainingAttempts = 0;
        svcLog(4, "svc/sessions", __LINE__,
               QStringLiteral("No server at %1:%2").arg(addr, QString::number(port)));
        return SvcErr::SERVER_UNREACHABLE;
    }
    return loginToServer(addr.toStdString(), port, standby, user, password);
}

int SvcSessions::SessionLoginCloud(int area, const char* user, const char* password)
{
    if (area != 0 && area != 1)
        return SvcErr::INVALID_PARAM;
    // A start held back runs now: the login needs it.
    SvcReleaseBackgroundStart();
    if (const int rc = core().waitBackgroundStart())
        return rc;
    SessionState& ss = core().session();
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        endSessionLocked(ss);
        ss.cloudAccountOnly = false;
        ss.cloudUser.clear();
    }
    {
        std::lock_guard<std::mutex> lock(priv().mutex);
        priv().cloudAccount = false;
        priv().cloudUser.clear();
        priv().password.clear();
    }
    const SimCloudAccount* acc = checkCloudAccount(area, user, password);
    if (!acc)
        return SvcErr::WRONG_PASSWORD;
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        ss.cloudAccountOnly = true;
        ss.cloudUser = acc->user;
        ss.area = area;
    }
    std::lock_guard<std::mutex> lock(priv().mutex);
    priv().cloudAccount = true;
    priv().cloudUser = acc->user;
    priv().cloudArea = area;
    return 0;
}

int SvcSessions::SessionCheckLogin(const char* user, const char* password)
{
    // A start held back runs now: the check needs the accounts.
    SvcReleaseBackgroundStart();
    if (const int rc = core().waitBackgroundStart())
        return rc;
    if (!user || !*user)
        return SvcErr::INVALID_PARAM;
    const PasswordCheck c = checkUserPassword(text(user), text(password));
    // A success is logged by the login that follows.
    if (c.rc == 0)
        return 0;
    logLoginAttempt(user, c);
    SessionState& ss = core().session();
    std::lock_guard<std::mutex> lock(ss.mutex);
    ss.lastLockMinutes = c.lockMinutes;
    ss.lastRemainingAttempts = c.remainingAttempts;
    return c.rc;
}

int SvcSessions::SessionCheckCloudLogin(int area, const char* user, const char* password)
{
    if (area != 0 && area != 1)
        return SvcErr::INVALID_PARAM;
    SvcReleaseBackgroundStart();
    if (const int rc = core().waitBackgroundStart())
        return rc;
    return checkCloudAccount(area, user, password) ? 0 : int(SvcErr::WRONG_PASSWORD);
}

int SvcSessions::SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices)
{
    devices.clear();
    const SimCloudAccount* acc = loggedInCloudAccount();
    if (!acc)
        return kUserOffline;
    for (const SimCloudDevice& d : acc->devices)
        devices.push_back(toBean(d));
    return 0;
}

int SvcSessions::SessionLoginCloudDev(CCloudDevBean& device)
{
    const SimCloudAccount* acc = loggedInCloudAccount();
    if (!acc)
        return kUserOffline;
    const SimCloudDevice* dev = nullptr;
    for (const SimCloudDevice& d : acc->devices)
        if (d.id == device.id)
            dev = &d;
    if (!dev)
        return SvcErr::NOT_FOUND;
    if (dev->online != 1)
        return SvcErr::DEVICE_OFFLINE;

    // The cloud account vouches for the client; the device admits it as the
    // device user the account holds, an account of this server.
    UserAccount local;
    const int found = loadAccountByName(dev->user, local);
    if (found == SvcErr::NOT_FOUND)
        return SvcErr::WRONG_PASSWORD;
    if (found != 0)
        return found;
    if (local.lockedUntil > clockNow())
        return SvcErr::USER_LOCKED;
    if (!local.bean.enabled)
        return SvcErr::NO_PERMISSION;

    SessionState& ss = core().session();
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        endSessionLocked(ss);
        ss.loggedIn = true;
        ss.cloud = true;
        ss.cloudAccountOnly = false;
        ss.userId = local.bean.id;
        ss.userName = local.bean.name;
        ss.server = dev->id;
        ss.port = 0;
        ss.area = acc->area;
        ss.cloudDevice = toBean(*dev);
        ss.lastLockMinutes = 0;
        ss.lastRemainingAttempts = core().settings().maxFailedAttempts;
    }
    {
        std::lock_guard<std::mutex> lock(priv().mutex);
        priv().password.clear();
    }
    const std::string given = device.password;
    device = toBean(*dev);
    device.password = given;
    return 0;
}

int SvcSessions::SessionLogout()
{
    SessionState& ss = core().session();
    std::string name;
    bool wasIn = false;
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        wasIn = ss.loggedIn && !ss.cloud;
        name = ss.userName;
        endSessionLocked(ss);
    }
    if (wasIn) {
        OpLogEntry e;
        e.type = LOG_TYPE_LOGIN;
        e.module = LOG_MODULE_LOGIN;
        e.operation = OPLOG_LOGOUT;
        e.p1 = name;
        e.user = name;
        logOperation(e);
    }
    return 0;
}

int SvcSessions::SessionUnlock(const char* password)
{
    SessionState& ss = core().session();
    std::string name;
    bool cloud = false;
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        if (!ss.loggedIn)
            return kUserOffline;
        name = ss.userName;
        cloud = ss.cloud;
    }
    if (cloud) {
        std::string user;
        int area = 1;
        {
            std::lock_guard<std::mutex> lock(priv().mutex);
            user = priv().cloudUser;
            area = priv().cloudArea;
        }
        const SimCloudAccount* acc = findCloudAccount(core().settings(), user, area);
        return acc && verifyPassword(acc->passwordHash, text(password))
                   ? 0
                   : int(SvcErr::WRONG_PASSWORD);
    }
    // A locked screen guards an open session: wrong guesses count as failed logins.
    const PasswordCheck c = checkUserPassword(name, text(password));
    std::lock_guard<std::mutex> lock(ss.mutex);
    ss.lastLockMinutes = c.lockMinutes;
    ss.lastRemainingAttempts = c.remainingAttempts;
    return c.rc;
}

int SvcSessions::SessionGetLoginStatus()
{
    return loggedIn() ? 1 : 0;
}

int SvcSessions::SessionQueryUserInfo(CUserBean& user)
{
    const SiteSettings& cfg = core().settings();
    SessionState& ss = core().session();
    long long id = -1;
    {
        std::lock_guard<std::mutex> lock(ss.mutex);
        user = CUserBean();
        user.name = ss.userName;
        user.server = ss.server;
        user.port = ss.port;
        user.lockMinutes = ss.lastLockMinutes;
        user.remainingAttempts = ss.lastRemainingAttempts;
        if (ss.loggedIn)
            id = ss.userId;
    }
    user.lowerVersion = cfg.lowerVersion;
    user.serverVersion = cfg.serverVersion;
    user.webBase = cfg.webBase;
    {
        std::lock_guard<std::mutex> lock(priv().mutex);
        user.password = priv().password;
    }
    if (id >= 0) {
        UserAccount acc;
        if (loadAccountById(id, acc) == 0) {
            user.id = acc.bean.id;
            user.level = acc.bean.level;
            user.menuRights = acc.bean.menuRights;
            user.scopedRights = acc.bean.scopedRights;
            user.enabled = acc.bean.enabled;
            user.remarks = acc.bean.remarks;
        }
    }
    return 0;
}

int SvcSessions::SessionSetCallBack()
{
    SessionState& ss = core().session();
    std::lock_guard<std::mutex> lock(ss.mutex);
    if (!ss.loggedIn)
        return kUserOffline;
    ss.callbackSet = true;
    return 0;
}

int SvcSessions::SwitchUserInitialize()
{
    for (int step = 1; step <= kLoginSteps; ++step) {
        if (step == 1) {
            // The account may have gone between the login and now.
            UserAccount acc;
            if (const int rc = actingAccount(acc))
                return rc;
        } else {
            std::this_thread::sleep_for(kStepPause);
        }
        if (!loggedIn())
            return kUserOffline;
        core().bus().post(CEventBean(SvcEvent::LOGIN_PROGRESS, step, 0, -1));
    }
    return 0;
}

int SvcSessions::SubscribePushInfo()
{
    return loggedIn() ? 0 : kUserOffline;
}

int SvcSessions::IsStandby()
{
    SessionState& ss = core().session();
    std::lock_guard<std::mutex> lock(ss.mutex);
    return ss.loggedIn && ss.standby ? 1 : 0;
}

int SvcSessions::GetNatType(int area, int& type)
{
    if (area != 0 && area != 1)
        return SvcErr::INVALID_PARAM;
    // Without a reachable outside address nothing can be told; a public
    // address of our own means no NAT; behind a private one the kind of NAT
    // is not knowable from this side alone.
    bool anyOutside = false;
    bool publicAddr = false;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.isLoopback() || a.isLinkLocal() || a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        anyOutside = true;
        const quint32 v = a.toIPv4Address();
        const bool priv10 = (v >> 24) == 10;
        const bool priv172 = (v >> 20) == ((172u << 4) | 1u);
        const bool priv192 = (v >> 16) == ((192u << 8) | 168u);
        const bool cgnat = (v >> 22) == ((100u << 2) | 1u);
        if (!priv10 && !priv172 && !priv192 && !cgnat)
            publicAddr = true;
    }
    if (!anyOutside)
        return SvcErr::SERVER_UNREACHABLE;
    type = publicAddr ? 2 : 0;
    return 0;
}
