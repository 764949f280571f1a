// User accounts of the embedded server: storage, rights, the first-run
// administrator and the failed-login lock. Passwords are kept only as
// argon2id hashes; a clear password lives in a caller's record at most.

#include "user_accounts.h"

#include "base/log.h"
#include "core/core.h"
#include "core/secrets.h"
#include "core/text_checks.h"
#include "oplog.h"
#include "password_rule.h"
#include "session_hooks.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_rights.h"
#include "svc_sessions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sqlite3.h>

#include <map>
#include <mutex>

namespace svc {
namespace {

constexpr const char* kSelectUser =
    "SELECT id, name, pwhash, level, menu_rights, scoped_rights, enabled, remarks, "
    "failed_attempts, locked_until FROM users ";

std::string encodeMenuRights(const std::list<int>& rights)
{
    QStringList parts;
    for (int r : rights)
        parts << QString::number(r);
    return parts.join(QLatin1Char(',')).toStdString();
}

std::list<int> decodeMenuRights(const QString& text)
{
    std::list<int> out;
    for (const QString& p : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int r = p.trimmed().toInt(&ok);
        if (ok)
            out.push_back(r);
    }
    return out;
}

std::string encodeScopedRights(const std::map<int, CUserPermissionParam>& rights)
{
    QJsonObject o;
    for (const auto& kv : rights) {
        QJsonArray ids;
        for (long long id : kv.second.ids)
            ids.append(QString::number(id));
        o.insert(QString::number(kv.first), ids);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

std::map<int, CUserPermissionParam> decodeScopedRights(const QByteArray& text)
{
    std::map<int, CUserPermissionParam> out;
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool ok = false;
        const int code = it.key().toInt(&ok);
        if (!ok)
            continue;
        CUserPermissionParam p;
        p.code = code;
        for (const QJsonValue& v : it.value().toArray()) {
            bool idOk = false;
            const long long id = v.toString().toLongLong(&idOk);
            if (idOk)
                p.ids.push_back(id);
        }
        out[code] = p;
    }
    return out;
}

UserAccount readRow(const Statement& s)
{
    UserAccount a;
    a.bean.id = s.int64(0);
    a.bean.name = s.text(1);
    a.pwhash = s.text(2);
    a.bean.level = s.int32(3);
    a.bean.menuRights = decodeMenuRights(s.qtext(4));
    a.bean.scopedRights = decodeScopedRights(QByteArray::fromStdString(s.text(5)));
    a.bean.enabled = s.int32(6);
    a.bean.remarks = s.text(7);
    a.failedAttempts = s.int32(8);
    a.lockedUntil = s.int64(9);
    return a;
}

int loadWhere(const char* where, const std::function<void(Statement&)>& bind, UserAccount& out)
{
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    if (const int rc = ensureFirstAdmin())
        return rc;
    return st.read([&](sqlite3* db) {
        const std::string sql = std::string(kSelectUser) + where;
        Statement s(db, sql.c_str());
        if (!s.ok())
            return int(SvcErr::DB_OPERATION_FAILED);
        bind(s);
        if (!s.next())
            return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        out = readRow(s);
        return 0;
    });
}

int minutesLeft(long long until, long long now)
{
    return static_cast<int>((until - now + 59) / 60);
}

// Failed attempts at names that have no account, kept in memory only so that
// such names answer exactly like accounts (counts, lock) without any trace in
// the store. Bounded: the oldest entries go first.
struct ShadowEntry
{
    int failed = 0;
    long long lockedUntil = 0;
    long long touched = 0;
};

struct Shadows : FamilyState
{
    explicit Shadows(Core&) {}
    std::mutex mutex;
    std::map<std::string, ShadowEntry> entries;
};
constexpr size_t kMaxShadows = 512;

// A hash to verify against when the name is unknown, so both cases cost the same.
const std::string& decoyHash()
{
    static const std::string h = hashPassword(randomPassword(16));
    return h;
}

PasswordCheck checkUnknown(const std::string& name, const std::string& password)
{
    const SiteSettings& cfg = core().settings();
    Shadows& shadows = core().family<Shadows>();
    PasswordCheck out;
    const long long now = clockNow();
    {
        std::lock_guard<std::mutex> lock(shadows.mutex);
        auto it = shadows.entries.find(name);
        if (it != shadows.entries.end() && it->second.lockedUntil > now) {
            out.rc = SvcErr::USER_LOCKED;
            out.lockMinutes = minutesLeft(it->second.lockedUntil, now);
            return out;
        }
    }
    verifyPassword(decoyHash(), password);
    std::lock_guard<std::mutex> lock(shadows.mutex);
    if (shadows.entries.size() >= kMaxShadows && !shadows.entries.count(name)) {
        auto oldest = shadows.entries.begin();
        for (auto it = shadows.entries.begin(); it != shadows.entries.end(); ++it)
            if (it->second.touched < oldest->second.touched)
                oldest = it;
        shadows.entries.erase(oldest);
    }
    ShadowEntry& e = shadows.entries[name];
    if (e.lockedUntil != 0 && e.lockedUntil <= now) {
        e.lockedUntil = 0;
        e.failed = 0;
    }
    e.touched = now;
    ++e.failed;
    out.rc = SvcErr::WRONG_PASSWORD;
    if (e.failed >= cfg.maxFailedAttempts) {
        e.failed = 0;
        e.lockedUntil = now + cfg.lockMinutes * 60LL;
        out.lockMinutes = cfg.lockMinutes;
        out.remainingAttempts = 0;
    } else {
        out.remainingAttempts = cfg.maxFailedAttempts - e.failed;
    }
    return out;
}

OpLogEntry userLog(int operation, const CUserBean& user, const std::string& actor)
{
    OpLogEntry e;
    e.type = LOG_TYPE_CONFIG;
    e.module = LOG_MODULE_USER;
    e.operation = operation;
    e.p1 = user.name;
    e.p2 = std::to_string(user.level);
    e.user = actor;
    return e;
}

bool validLevel(int level)
{
    return level >= USER_LEVEL_SUPER_ADMIN && level <= USER_LEVEL_OPERATOR;
}

} // namespace

int actingAccount(UserAccount& out)
{
    long long id = -1;
    {
        SessionState& ss = core().session();
        std::lock_guard<std::mutex> lock(ss.mutex);
        if (!ss.loggedIn)
            return kUserOffline;
        id = ss.userId;
    }
    const int rc = loadAccountById(id, out);
    return rc == SvcErr::NOT_FOUND ? kUserOffline : rc;
}

namespace {
// The user dialogs take 1 to 32 characters.
constexpr int kMaxUserNameChars = 32;
} // namespace

int ensureFirstAdmin()
{
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    int count = 0;
    int rc = st.read([&](sqlite3* db) {
        Statement s(db, "SELECT COUNT(*) FROM users");
        if (!s.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        count = s.int32(0);
        return 0;
    });
    if (rc != 0 || count > 0)
        return rc;

    const SiteSettings& cfg = core().settings();
    std::string password;
    if (const int pw = core().firstRunPassword(password))
        return pw;
    // Never an account that an empty password opens.
    const std::string hash = password.empty() ? std::string() : hashPassword(password);
    if (hash.empty())
        return SvcErr::SYSTEM_FAILED;
    rc = st.write([&](sqlite3* db) {
        Statement c(db, "SELECT COUNT(*) FROM users");
        if (!c.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (c.int32(0) > 0)
            return 0; // another thread was first
        Statement s(db, "INSERT INTO users(name, pwhash, level, enabled) VALUES(?, ?, 0, 1)");
        s.bind(1, cfg.adminUser).bind(2, hash);
        return s.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        svcLog(2, "svc/users", __LINE__,
               QStringLiteral("Created the administrator account %1")
                   .arg(QString::fromStdString(cfg.adminUser)));
    return rc;
}

int loadAccountByName(const std::string& name, UserAccount& out)
{
    return loadWhere(
        "WHERE name = ?", [&](Statement& s) { s.bind(1, name); }, out);
}

int loadAccountById(long long id, UserAccount& out)
{
    return loadWhere(
        "WHERE id = ?", [&](Statement& s) { s.bind(1, id); }, out);
}

bool accountHasRight(const CUserBean& user, int right)
{
    if (right < 0 || right >= SVC_RIGHT_COUNT)
        return false;
    if (user.level == USER_LEVEL_SUPER_ADMIN || user.level == USER_LEVEL_ADMIN)
        return true;
    for (int r : user.menuRights)
        if (r == right)
            return true;
    return user.scopedRights.count(right) > 0;
}

bool loggedIn()
{
    SessionState& ss = core().session();
    std::lock_guard<std::mutex> lock(ss.mutex);
    return ss.loggedIn;
}

int requireSession()
{
    UserAccount acc;
    return actingAccount(acc);
}

int requireRight(int right)
{
    UserAccount acc;
    if (actingAccount(acc) != 0 || !acc.bean.enabled)
        return SvcErr::NO_PERMISSION;
    return accountHasRight(acc.bean, right) ? 0 : int(SvcErr::NO_PERMISSION);
}

int requireAnyRight(std::initializer_list<int> rights)
{
    UserAccount acc;
    if (actingAccount(acc) != 0 || !acc.bean.enabled)
        return SvcErr::NO_PERMISSION;
    for (int right : rights)
        if (accountHasRight(acc.bean, right))
            return 0;
    return SvcErr::NO_PERMISSION;
}

PasswordCheck checkUserPassword(const std::string& name, const std::string& password)
{
    PasswordCheck out;
    UserAccount acc;
    const int found = loadAccountByName(name, acc);
    if (found == SvcErr::NOT_FOUND)
        return checkUnknown(name, password);
    if (found != 0) {
        out.rc = found;
        return out;
    }
    out.userId = acc.bean.id;

    const SiteSettings& cfg = core().settings();
    const long long now = clockNow();
    if (acc.lockedUntil > now) {
        // No password test while locked: the answer must not tell a right guess.
        out.rc = SvcErr::USER_LOCKED;
        out.lockMinutes = minutesLeft(acc.lockedUntil, now);
        return out;
    }

    const bool right = verifyPassword(acc.pwhash, password);
    Store& st = core().store();
    const int rc = st.write([&](sqlite3* db) {
        // Re-read inside the transaction so concurrent attempts all count.
        Statement r(db, "SELECT failed_attempts, locked_until FROM users WHERE id = ?");
        r.bind(1, acc.bean.id);
        if (!r.next())
            return int(SvcErr::NOT_FOUND);
        int failed = r.int32(0);
        long long until = r.int64(1);
        if (until != 0 && until <= now) {
            failed = 0; // an expired lock starts a fresh count
            until = 0;
        }
        if (right) {
            failed = 0;
            until = 0;
            out.remainingAttempts = cfg.maxFailedAttempts;
        } else if (++failed >= cfg.maxFailedAttempts) {
            failed = 0;
            until = now + cfg.lockMinutes * 60LL;
            out.remainingAttempts = 0;
            out.lockMinutes = cfg.lockMinutes;
        } else {
            out.remainingAttempts = cfg.maxFailedAttempts - failed;
        }
        Statement u(db, "UPDATE users SET failed_attempts = ?, locked_until = ? WHERE id = ?");
        u.bind(1, failed).bind(2, until).bind(3, acc.bean.id);
        return u.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0) {
        out.rc = rc;
        return out;
    }
    if (!right) {
        out.rc = SvcErr::WRONG_PASSWORD;
        svcLog(3, "svc/users", __LINE__,
               QStringLiteral("Failed login of %1, %2 attempts left")
                   .arg(QString::fromStdString(name), QString::number(out.remainingAttempts)));
        return out;
    }
    if (!acc.bean.enabled)
        out.rc = SvcErr::NO_PERMISSION;
    return out;
}

std::string clearPasswordOf(const std::string& given, bool* ok)
{
    *ok = true;
    const QString q = QString::fromStdString(given);
    if (!isEncryptedSecret(q))
        return given;
    QString clear;
    *ok = decryptSecret(q, clear) && !clear.isEmpty();
    return clear.toStdString();
}

} // namespace svc

using namespace svc;

bool SvcIsStrongPassword(const std::string& clear)
{
    const QString text = QString::fromUtf8(clear.data(), int(clear.size()));
    bool letter = false;
    bool digit = false;
    for (QChar c : text) {
        letter = letter || c.isLetter();
        digit = digit || c.isDigit();
    }
    return text.toUcs4().size() >= 8 && letter && digit;
}

int SvcSessions::UserQueryElement(std::list<CUserBean>& users)
{
    users.clear();
    UserAccount me;
    if (const int rc = actingAccount(me))
        return rc;
    // Without the right to manage users an operator sees only the own
    // account: the pages that filter by user offer nobody else to them.
    if (!me.bean.enabled || !accountHasRight(me.bean, SvcRight::USER_MANAGEMENT)) {
        users.push_back(me.bean);
        return 0;
    }
    return core().store().read([&](sqlite3* db) {
        const std::string sql = std::string(kSelectUser) + "ORDER BY id";
        Statement s(db, sql.c_str());
        while (s.next())
            users.push_back(readRow(s).bean);
        return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcSessions::UserGetElement(long long id, CUserBean& user)
{
    UserAccount me;
    if (const int rc = actingAccount(me))
        return rc;
    if (id != me.bean.id
        && (!me.bean.enabled || !accountHasRight(me.bean, SvcRight::USER_MANAGEMENT)))
        return SvcErr::NO_PERMISSION;
    UserAccount acc;
    const int rc = loadAccountById(id, acc);
    if (rc == 0)
        user = acc.bean;
    return rc;
}

int SvcSessions::UserAddElement(CUserBean& user)
{
    UserAccount me;
    if (const int rc = actingAccount(me))
        return rc;
    if (!accountHasRight(me.bean, SvcRight::USER_MANAGEMENT))
        return SvcErr::NO_PERMISSION;
    if (!validUserName(user.name, kMaxUserNameChars) || !validLevel(user.level))
        return SvcErr::INVALID_PARAM;
    // Accounts are made below one's own level; there is one super administrator.
    if (user.level <= me.bean.level)
        return SvcErr::NO_PERMISSION;
    bool ok = false;
    const std::string clear = clearPasswordOf(user.password, &ok);
    if (!ok || !SvcIsStrongPassword(clear))
        return SvcErr::INVALID_PARAM;
    const std::string hash = hashPassword(clear);
    if (hash.empty())
        return SvcErr::SYSTEM_FAILED;

    long long newId = -1;
    const int rc = core().store().write([&](sqlite3* db) {
        Statement c(db, "SELECT 1 FROM users WHERE name = ?");
        c.bind(1, user.name);
        if (c.next())
            return int(SvcErr::NAME_EXISTS);
        Statement s(db, "INSERT INTO users(name, pwhash, level, menu_rights, scoped_rights, "
                        "enabled, remarks) VALUES(?, ?, ?, ?, ?, ?, ?)");
        s.bind(1, user.name).bind(2, hash).bind(3, user.level);
        s.bind(4, encodeMenuRights(user.menuRights));
        s.bind(5, encodeScopedRights(user.scopedRights));
        s.bind(6, user.enabled ? 1 : 0).bind(7, user.remarks);
        if (!s.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        newId = sqlite3_last_insert_rowid(db);
        return writeOpLog(db, userLog(OPLOG_ADD_USER, user, me.bean.name))
                   ? 0
                   : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0) {
        user.id = newId;
        svcLog(2, "svc/users", __LINE__,
               QStringLiteral("User %1 added").arg(QString::fromStdString(user.name)));
    }
    return rc;
}

int SvcSessions::UserModifyElement(CUserBean& user)
{
    UserAccount me;
    if (const int rc = actingAccount(me))
        return rc;
    UserAccount old;
    if (const int rc = loadAccountById(user.id, old))
        return rc;
    if (!validUserName(user.name, kMaxUserNameChars) || !validLevel(user.level))
        return SvcErr::INVALID_PARAM;
    const bool own = old.bean.id == me.bean.id;
    // Everybody may change their own password; managing others needs the right.
    if (!own && !accountHasRight(me.bean, SvcRight::USER_MANAGEMENT))
        return SvcErr::NO_PERMISSION;
    CUserBean stored = user;
    if (own) {
        // One's own account keeps its name, level and rights.
        if (user.level != old.bean.level || user.name != old.bean.name)
            return SvcErr::NO_PERMISSION;
        stored.menuRights = old.bean.menuRights;
        stored.scopedRights = old.bean.scopedRights;
        stored.enabled = old.bean.enabled;
        stored.remarks = old.bean.remarks;
    } else if (old.bean.level <= me.bean.level || user.level <= me.bean.level) {
        return SvcErr::NO_PERMISSION;
    }
    std::string hash = old.pwhash;
    if (!user.password.empty()) {
        bool ok = false;
        const std::string clear = clearPasswordOf(user.password, &ok);
        if (!ok || !SvcIsStrongPassword(clear))
            return SvcErr::INVALID_PARAM;
        hash = hashPassword(clear);
        if (hash.empty())
            return SvcErr::SYSTEM_FAILED;
    }
    return core().store().write([&](sqlite3* db) {
        Statement c(db, "SELECT 1 FROM users WHERE name = ? AND id <> ?");
        c.bind(1, user.name).bind(2, user.id);
        if (c.next())
            return int(SvcErr::NAME_EXISTS);
        Statement s(db, "UPDATE users SET name = ?, pwhash = ?, level = ?, menu_rights = ?, "
                        "scoped_rights = ?, enabled = ?, remarks = ? WHERE id = ?");
        s.bind(1, stored.name).bind(2, hash).bind(3, stored.level);
        s.bind(4, encodeMenuRights(stored.menuRights));
        s.bind(5, encodeScopedRights(stored.scopedRights));
        s.bind(6, stored.enabled ? 1 : 0).bind(7, stored.remarks).bind(8, stored.id);
        if (!s.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return writeOpLog(db, userLog(OPLOG_EDIT_USER, stored, me.bean.name))
                   ? 0
                   : int(SvcErr::DB_OPERATION_FAILED);
    });
}

int SvcSessions::UserDelElements(std::list<long long>& ids)
{
    UserAccount me;
    if (const int rc = actingAccount(me))
        return rc;
    if (!accountHasRight(me.bean, SvcRight::USER_MANAGEMENT))
        return SvcErr::NO_PERMISSION;
    // All or nothing: check every id before deleting any.
    std::list<CUserBean> gone;
    for (long long id : ids) {
        UserAccount acc;
        if (const int rc = loadAccountById(id, acc))
            return rc;
        if (acc.bean.id == me.bean.id || acc.bean.level <= me.bean.level)
            return SvcErr::NO_PERMISSION;
        gone.push_back(acc.bean);
    }
    return core().store().write([&](sqlite3* db) {
        Statement s(db, "DELETE FROM users WHERE id = ?");
        for (const CUserBean& u : gone) {
            s.reset();
            s.bind(1, u.id);
            if (!s.exec() || !writeOpLog(db, userLog(OPLOG_DELETE_USER, u, me.bean.name)))
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
}
