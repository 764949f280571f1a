// The cloud account of the device page and its devices. The cloud service is
// played by the store: the accounts and their first devices and sharings come
// from simulator.ini, are taken into the store once, and from then on every
// registration, local name, sharing and management flag lives in the store.
// A device under local management is also a site device, with channels that
// play like any simulated camera.

#include "svc_cloud.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_store.h"
#include "core/secrets.h"
#include "core/text_checks.h"
#include "oplog.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_url_opener.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QUrl>

#include <sqlite3.h>

#include <mutex>
#include <set>

using svc::Statement;

namespace {

constexpr int kNoSuchRegCode = SvcErr::NO_SUCH_REG_CODE;
constexpr int kRegistered = SvcErr::ALREADY_REGISTERED;
constexpr int kShareWithSelf = SvcErr::SHARE_WITH_SELF;
// The limit holds for the accounts together, since managedCount does not ask who owns a device.
constexpr int kMaxManaged = 64; // cloud devices under local management
// Compared with QString::size, so it counts UTF-16 units and not bytes: 64 umlauts pass although
// they take 128 bytes in UTF-8.
constexpr int kMaxCloudNameChars = 64;

// Holds the name of the logged-in cloud account, in memory only; an empty name means that nobody
// is logged in. The methods below copy the name once at their start and work with that copy, so a
// logout in between does not change the account halfway through a call.
class CloudState : public svc::FamilyState
{
public:
    explicit CloudState(svc::Core&) {}

    // Returns a copy made under the lock; a reference would be read after the lock is gone.
    std::string user() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_user;
    }
    void setUser(const std::string& user)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_user = user;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_user;
};

CloudState& state()
{
    return svc::core().family<CloudState>();
}

long long nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

// A std::string must not be built from a null pointer, so null becomes the empty string.
std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}

// The match is exact, case included. The pointer leads into the settings' own list, so it is good
// only as long as that list stays unchanged; null means no such account.
const svc::SimCloudAccount* findAccount(const std::string& user)
{
    for (const svc::SimCloudAccount& a : svc::core().settings().cloudAccounts)
        if (a.user == user)
            return &a;
    return nullptr;
}

// Notes in cloud_seeded that an ini entry was taken. A first insert changes one row and sets
// fresh; a repeated one is ignored, changes none and clears it. The marks outlive the devices: one
// that was deleted from cloud_devices does not come back from the ini at the next seeding.
bool markSeeded(sqlite3* db, const std::string& item, bool& fresh)
{
    Statement st(db, "INSERT OR IGNORE INTO cloud_seeded(item) VALUES (?)");
    st.bind(1, item);
    if (!st.exec())
        return false;
    // Has to follow the insert directly: sqlite3_changes speaks of the latest finished change on
    // the connection.
    fresh = sqlite3_changes(db) > 0;
    return true;
}

// Takes the devices and sharings of simulator.ini into the store, each once.
int seedFromSettings(sqlite3* db)
{
    const svc::SiteSettings& site = svc::core().settings();
    for (const svc::SimCloudAccount& a : site.cloudAccounts) {
        for (const svc::SimCloudDevice& d : a.devices) {
            bool fresh = false;
            if (!markSeeded(db, "dev:" + d.id, fresh))
                return SvcErr::DB_OPERATION_FAILED;
            if (!fresh)
                continue;
            // A recorder gets four channels and its own model name, every other kind a single
            // channel.
            const bool recorder = d.kind == DEV_SUB_CLOUD_NVR;
            Statement ins(db, "INSERT OR IGNORE INTO cloud_devices(serial, owner, name, online, "
                              "kind, channels, model, reg_code, permissions) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
            // The id of the ini serves as serial and as register code, so cloudAddByRegisterCode
            // finds such a device as registered already.
            ins.bind(1, d.id)
                .bind(2, a.user)
                .bind(3, d.name)
                .bind(4, d.online ? 1 : 0)
                .bind(5, d.kind)
                .bind(6, recorder ? 4 : 1)
                .bind(7, recorder ? "HN-NVR4" : "HN-B4A")
                .bind(8, d.id)
                .bind(9, site.cloudPermissions);
            if (!ins.exec())
                return SvcErr::DB_OPERATION_FAILED;
        }
    }
    // Runs after the loop over the devices, because a sharing takes its device's row id from
    // cloud_devices.
    for (const svc::SimCloudAccount& a : site.cloudAccounts) {
        for (const svc::SimCloudShare& s : a.shares) {
            bool fresh = false;
            if (!markSeeded(db, "share:" + s.serial + ">" + s.toUser, fresh))
                return SvcErr::DB_OPERATION_FAILED;
            if (!fresh || s.toUser == a.user)
                continue;
            // Inserts through a SELECT, so a serial that this account does not own yields no row
            // and no error.
            Statement ins(db, "INSERT OR IGNORE INTO cloud_shares(device, to_user, permission, "
                              "valid_until) SELECT id, ?, ?, ? FROM cloud_devices "
                              "WHERE serial = ? AND owner = ?");
            // The term starts when the entry is first taken, not at each start: 2 days give now +
            // 172800 seconds, and later seedings do not prolong it.
            ins.bind(1, s.toUser)
                .bind(2, s.permission)
                .bind(3, nowSecs() + static_cast<long long>(s.days) * 86400)
                .bind(4, s.serial)
                .bind(5, a.user);
            if (!ins.exec())
                return SvcErr::DB_OPERATION_FAILED;
        }
    }
    return 0;
}

// One cloud device as the account sees it.
struct CloudRow
{
    // The key in cloud_devices. It stays the same for the device's life there, while the id given
    // by listId changes with local management.
    long long rowId = 0;
    std::string serial;
    std::string owner;
    std::string name;
    // The name given on the site; when empty, the cloud name is shown in its place, see siteName.
    std::string alias;
    int online = 0;
    int kind = DEV_SUB_CLOUD_DEVICE;
    int channels = 1;
    std::string model;
    std::string address;
    std::string regCode;
    std::string permissions;
    long long siteId = 0; // 0: not under local management
    int siteStatus = 0;
    // Sharing to the account (shared devices) or none.
    std::string sharePermission;
    // Seconds since the epoch; filled by readRows for shared devices and 0 for the account's own.
    long long validUntil = 0;
    std::string shareRemarks;
};

// The order is fixed by readRow, which reads columns 0 to 13 by number, and by readRows, which
// appends the sharing's columns as 14 to 16. A new column here moves those numbers. COALESCE turns
// a missing site device into id 0, so a row whose site device is gone reads as not managed.
const char* const kRowColumns =
    "c.id, c.serial, c.owner, c.name, c.alias, c.online, c.kind, c.channels, c.model, "
    "c.address, c.reg_code, c.permissions, COALESCE(d.id, 0), COALESCE(d.status, 0)";

CloudRow readRow(const Statement& st)
{
    CloudRow r;
    r.rowId = st.int64(0);
    r.serial = st.text(1);
    r.owner = st.text(2);
    r.name = st.text(3);
    r.alias = st.text(4);
    r.online = st.int32(5);
    r.kind = st.int32(6);
    r.channels = st.int32(7);
    r.model = st.text(8);
    r.address = st.text(9);
    r.regCode = st.text(10);
    r.permissions = st.text(11);
    r.siteId = st.int64(12);
    r.siteStatus = st.int32(13);
    return r;
}

// A managed device goes by its site id, any other by its row id shifted into the cloud range. Row
// 7 is listed as kSvcCloudIdBase + 7 until it becomes, say, site device 12; then it is listed as
// 12, and after its removal from the site as kSvcCloudIdBase + 7 again.
long long listId(const CloudRow& r)
{
    return r.siteId != 0 ? r.siteId : kSvcCloudIdBase + r.rowId;
}

// Share fields are filled only for a shared device, where shareUser names the owner and not the
// account it is shared to. The cloud name and the local name travel separately, as name and
// prefixName; the caller gets both, even when the local one is empty.
CDeviceBean toBean(const CloudRow& r, bool shared)
{
    CDeviceBean b;
    b.id = listId(r);
    b.name = r.name;
    b.prefixName = r.alias;
    b.address = r.address;
    b.devClass = DEVICE_TYPE_ENCODER;
    b.kind = r.kind;
    b.addrType = 2;
    b.cloudOnline = r.online;
    b.managed = r.siteId != 0 ? 1 : 0;
    // A managed device answers as the site sees it (a restart takes it away
    // for a while); the others as the cloud reports them.
    b.status = r.siteId != 0 ? r.siteStatus : (r.online ? svc::kOnlineStatus : svc::kOfflineStatus);
    b.model = r.model;
    // Four channels read "4CH".
    b.config = QStringLiteral("%1CH").arg(r.channels).toStdString();
    b.code = r.serial;
    b.regCode = r.regCode;
    b.channelCount = r.channels;
    b.permissionChoices = r.permissions;
    if (shared) {
        b.shareUser = r.owner;
        b.shareValidUntil = static_cast<unsigned int>(r.validUntil);
        b.shareRemarks = r.shareRemarks;
    }
    return b;
}

// The account's own devices (shared false) or the devices shared to it whose
// sharing has not expired.
int readRows(sqlite3* db, const std::string& user, bool shared, std::vector<CloudRow>& out)
{
    // Both queries begin with kRowColumns so that readRow serves either. The LEFT JOIN keeps
    // devices without a site device in the list; an inner join would drop every unmanaged one. A
    // sharing counts while its end lies after now, so one that ends exactly now is already out,
    // which agrees with the deletion in MyCloudRefresh.
    const std::string sql =
        shared ? std::string("SELECT ") + kRowColumns
                     + ", s.permission, s.valid_until, s.remarks FROM cloud_shares s "
                       "JOIN cloud_devices c ON c.id = s.device "
                       "LEFT JOIN devices d ON d.id = c.site_id AND c.site_id <> 0 "
                       "WHERE s.to_user = ? AND s.valid_until > ? AND c.owner <> s.to_user "
                       "ORDER BY c.id"
               : std::string("SELECT ") + kRowColumns
                     + " FROM cloud_devices c "
                       "LEFT JOIN devices d ON d.id = c.site_id AND c.site_id <> 0 "
                       "WHERE c.owner = ? ORDER BY c.id";
    Statement st(db, sql.c_str());
    st.bind(1, user);
    if (shared)
        st.bind(2, nowSecs());
    // Rows are appended, out is not cleared first: findRow does that itself between its two
    // passes.
    while (st.next()) {
        CloudRow r = readRow(st);
        if (shared) {
            r.sharePermission = st.text(14);
            r.validUntil = st.int64(15);
            r.shareRemarks = st.text(16);
        }
        out.push_back(r);
    }
    // The loop also ends when a step fails, so the end of the rows has to be told apart from an
    // error here.
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// The row of a device the account sees (own or shared to it), by list id.
int findRow(sqlite3* db, const std::string& user, DEV_ID id, CloudRow& row, bool& own)
{
    // Looks through the account's own devices first and then through those shared to it, so a
    // device that is neither is NOT_FOUND even if it exists in the store. row and own are written
    // only on success. A managed device is found by its site id and also by its cloud id: with row
    // 7 as site device 12, both 12 and kSvcCloudIdBase + 7 lead to it.
    std::vector<CloudRow> rows;
    for (bool shared : {false, true}) {
        rows.clear();
        if (const int rc = readRows(db, user, shared, rows))
            return rc;
        for (const CloudRow& r : rows)
            if (listId(r) == id || (SvcIsCloudDeviceId(id) && r.rowId == id - kSvcCloudIdBase)) {
                row = r;
                own = !shared;
                return 0;
            }
    }
    return SvcErr::NOT_FOUND;
}

// Counts the managed devices of all owners. The inner join leaves out rows whose site device no
// longer exists, as readRows does by its COALESCE, so both agree on what is managed.
int managedCount(sqlite3* db, long long& count)
{
    Statement st(db, "SELECT COUNT(*) FROM cloud_devices c JOIN devices d ON d.id = c.site_id "
                     "WHERE c.site_id <> 0");
    if (!st.next())
        return SvcErr::DB_OPERATION_FAILED;
    count = st.int64(0);
    return 0;
}

// The name the device carries on the site: the local one if given, else the cloud's.
// MyCloudRenameDevice relies on it to recognise the channels that still bear the old name.
std::string siteName(const CloudRow& r)
{
    return r.alias.empty() ? r.name : r.alias;
}

// Makes the row a site device with its channels, in the caller's transaction.
int addSiteDevice(sqlite3* db, CloudRow& r)
{
    // The device goes to the first top-level organisation of type 0, by sort and then by id.
    // Without one there is no place for the device and the call ends with NOT_FOUND before
    // anything is written.
    Statement root(db, "SELECT id FROM orgs WHERE parent_id = 0 AND type = 0 "
                       "ORDER BY sort, id LIMIT 1");
    if (!root.next())
        return SvcErr::NOT_FOUND;
    const long long org = root.int64(0);
    CDeviceBean d;
    d.name = siteName(r);
    d.address = r.address;
    d.port = 0;
    d.devClass = DEVICE_TYPE_ENCODER;
    d.kind = r.kind;
    d.addrType = 2;
    d.status = r.online ? svc::kOnlineStatus : svc::kOfflineStatus;
    d.model = r.model;
    d.version = "V5.7.3 build 260930";
    d.code = r.serial;
    d.regCode = r.regCode;
    d.channelCount = r.channels;
    std::vector<CChannelBean> channels = svc::channelsForDevice(d);
    // The channels start in the same state as their device, so an offline device does not show
    // online channels.
    for (CChannelBean& ch : channels)
        ch.stateCode = d.status;
    svc::DeviceClock clock;
    clock.zoneIndex = svc::localZoneIndex();
    // The insert runs on the caller's connection, so the device, the link from the cloud row and
    // the log entry belong to one write. The id used below for the link is read from d after add
    // returns.
    svc::DeviceWriter writer(db);
    if (const int rc = writer.add(d, org, channels, clock))
        return rc;
    Statement up(db, "UPDATE cloud_devices SET site_id = ? WHERE id = ?");
    up.bind(1, d.id).bind(2, r.rowId);
    if (!up.exec())
        return SvcErr::DB_OPERATION_FAILED;
    // Callers read this to tell whether the device became managed and to announce it by its new
    // id.
    r.siteId = d.id;
    svc::OpLogEntry e;
    e.type = LOG_TYPE_CONFIG;
    e.module = LOG_MODULE_DEVICE;
    e.operation = svc::OPLOG_ADD_DEVICE;
    e.p1 = d.name;
    e.p2 = r.serial;
    e.devName = d.name;
    return svc::writeOpLog(db, e) ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

// Removes the site device of a row (channels and what hangs on them), in the
// caller's transaction.
int removeSiteDevice(sqlite3* db, CloudRow& r)
{
    if (r.siteId == 0)
        return 0;
    // The order matters: the steps for org_channels, play_history and rec_plans find their rows
    // through the channels table, so the channels must go after them; otherwise the subqueries
    // would come up empty and those rows stay behind. The device itself goes last. group_cameras
    // is matched by the low 32 bits of its key: a key of 12884901900, which is 3 * 4294967296 +
    // 12, belongs to device 12.
    static const char* const kSteps[] = {
        "DELETE FROM org_channels WHERE chn_id IN (SELECT id FROM channels WHERE device_id = ?1)",
        "DELETE FROM play_history WHERE chn_id IN (SELECT id FROM channels WHERE device_id = ?1)",
        "DELETE FROM group_cameras WHERE (key & 4294967295) = ?1",
        "DELETE FROM alarms WHERE device_id = ?1",
        "DELETE FROM rec_plans WHERE chn_id IN (SELECT id FROM channels WHERE device_id = ?1)",
        "DELETE FROM channels WHERE device_id = ?1",
        "DELETE FROM devices WHERE id = ?1",
    };
    for (const char* sql : kSteps) {
        Statement st(db, sql);
        st.bind(1, r.siteId);
        if (!st.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    // Only the table is reset; r.siteId keeps the old id, which MyCloudUnShareDevice still needs
    // to announce the deletion.
    Statement up(db, "UPDATE cloud_devices SET site_id = 0 WHERE id = ?");
    up.bind(1, r.rowId);
    if (!up.exec())
        return SvcErr::DB_OPERATION_FAILED;
    svc::OpLogEntry e;
    e.type = LOG_TYPE_CONFIG;
    e.module = LOG_MODULE_DEVICE;
    e.operation = svc::OPLOG_DELETE_DEVICE;
    e.p1 = siteName(r);
    e.p2 = r.serial;
    e.devName = siteName(r);
    return svc::writeOpLog(db, e) ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

// Announces a change of a site device: deleted is 1 when it went and 0 when it was added or
// renamed. Called after the write has returned without error, so that whoever reacts by reading
// the store finds the new state.
void postListChange(long long siteId, int deleted, int kind)
{
    svc::core().bus().post(CEventBean(SvcEvent::DEVICE_LIST_CHANGED, siteId, deleted, kind));
    svc::core().bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, siteId));
}

// For changes that touch no site device, hence the id 0.
void postCloudChange()
{
    svc::core().bus().post(CEventBean(SvcEvent::DEVICE_CHANGED, 0));
}

} // namespace

namespace svc {

// Adding a device by register code registers it to the logged-in account and
// takes it into local management. device.regCode names it; device.name is its
// name. 2036 unknown code, 2037 already registered.
int cloudAddByRegisterCode(CDeviceBean& device)
{
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    const std::string code = QString::fromStdString(device.regCode).trimmed().toStdString();
    const QString name = QString::fromStdString(device.name);
    if (code.empty() || name.isEmpty() || name.size() > kMaxCloudNameChars
        || !svc::validShownName(device.name))
        return SvcErr::INVALID_PARAM;
    const SiteSettings& site = core().settings();
    const SimCloudRegisterCode* known = nullptr;
    // Does not stop at a match: if the ini names a code twice, the later entry counts.
    for (const SimCloudRegisterCode& c : site.cloudRegisterCodes)
        if (c.code == code)
            known = &c;
    CloudRow row;
    // Seeding comes first so that the ini's devices count as registered. The check for a taken
    // code precedes the one for a known code, so a device that is registered already is reported
    // as such even if the ini lists no register code for it.
    const int rc = core().store().write([&](sqlite3* db) -> int {
        if (const int seeded = seedFromSettings(db))
            return seeded;
        Statement taken(db, "SELECT 1 FROM cloud_devices WHERE reg_code = ? OR serial = ?");
        taken.bind(1, code).bind(2, code);
        if (taken.next())
            return kRegistered;
        if (taken.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (!known)
            return kNoSuchRegCode;
        long long count = 0;
        if (const int c = managedCount(db, count))
            return c;
        Statement ins(db, "INSERT INTO cloud_devices(serial, owner, name, online, kind, channels, "
                          "model, reg_code, permissions) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?)");
        ins.bind(1, code)
            .bind(2, user)
            .bind(3, device.name)
            .bind(4, known->kind)
            .bind(5, known->channels)
            .bind(6, known->model)
            .bind(7, code)
            .bind(8, site.cloudPermissions);
        if (!ins.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // Taken right after the insert, since later inserts on the connection, such as those of
        // addSiteDevice, replace the value.
        row.rowId = sqlite3_last_insert_rowid(db);
        row.serial = code;
        row.owner = user;
        row.name = device.name;
        row.online = 1;
        row.kind = known->kind;
        row.channels = known->channels;
        row.model = known->model;
        row.regCode = code;
        // Beyond the limit the device is registered but stays out of local
        // management.
        if (count >= kMaxManaged)
            return 0;
        return addSiteDevice(db, row);
    });
    if (rc != 0)
        return rc;
    // listId gives the site id if the device became managed and the cloud id otherwise, so the
    // caller can look it up with this id at once.
    device.id = listId(row);
    device.kind = row.kind;
    device.code = row.serial;
    device.managed = row.siteId != 0 ? 1 : 0;
    if (row.siteId != 0)
        postListChange(row.siteId, 0, row.kind);
    else
        postCloudChange();
    svcLog(2, "svc/cloud", __LINE__,
           QStringLiteral("Cloud device %1 registered").arg(QString::fromStdString(row.serial)));
    return 0;
}

// Deleting cloud devices that are not under local management unregisters
// them from the account. ids not of the cloud range are left to the caller.
int cloudDeleteDevices(std::list<long long>& ids)
{
    // The caller's list is not changed; ids outside the cloud range are merely passed over. If
    // none is left, the answer is NOT_FOUND, before the login is even looked at.
    std::list<long long> cloudIds;
    for (long long id : ids)
        if (SvcIsCloudDeviceId(id))
            cloudIds.push_back(id);
    if (cloudIds.empty())
        return SvcErr::NOT_FOUND;
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        for (long long id : cloudIds) {
            CloudRow row;
            bool own = false;
            if (const int f = findRow(db, user, id, row, own))
                return f;
            // A device shared to the account is seen by findRow too, but only its owner may
            // unregister it.
            if (!own)
                return int(SvcErr::NO_PERMISSION);
            Statement del(db, "DELETE FROM cloud_devices WHERE id = ?");
            del.bind(1, row.rowId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
    if (rc == 0)
        postCloudChange();
    return rc;
}

} // namespace svc

int SvcCloud::MyCloudLogin(const char* user, const char* password)
{
    if (const int rc = svc::requireSession())
        return rc;
    // The former account is logged out before the check, so a failed login leaves nobody logged
    // in.
    state().setUser(std::string());
    const std::string name = QString::fromUtf8(user ? user : "").trimmed().toStdString();
    const svc::SimCloudAccount* acc = findAccount(name);
    static const std::string decoy = svc::hashPassword("not-a-cloud-account");
    const bool right = svc::verifyPassword(acc ? acc->passwordHash : decoy, text(password));
    // An account without a stored hash cannot log in. Unknown name and wrong password give the
    // same answer and the same log line.
    if (!acc || acc->passwordHash.empty() || !right) {
        svcLog(3, "svc/cloud", __LINE__, QStringLiteral("Cloud login refused"));
        return SvcErr::WRONG_PASSWORD;
    }
    // The account is set only after the seeding succeeded, so a logged-in account finds its ini
    // devices in the store.
    const int rc = svc::core().store().write([](sqlite3* db) { return seedFromSettings(db); });
    if (rc != 0)
        return rc;
    state().setUser(acc->user);
    svcLog(2, "svc/cloud", __LINE__,
           QStringLiteral("Cloud account %1 logged in").arg(QString::fromStdString(acc->user)));
    return 0;
}

int SvcCloud::MyCloudLogout()
{
    if (const int rc = svc::requireSession())
        return rc;
    state().setUser(std::string());
    return 0;
}

int SvcCloud::MyCloudRefresh()
{
    if (const int rc = svc::requireSession())
        return rc;
    if (state().user().empty())
        return svc::kUserOffline;
    // Besides taking in new ini entries, this removes expired sharings of all accounts. Lists do
    // not depend on it, because their queries leave out expired ones anyway.
    const int rc = svc::core().store().write([](sqlite3* db) -> int {
        if (const int seeded = seedFromSettings(db))
            return seeded;
        Statement gone(db, "DELETE FROM cloud_shares WHERE valid_until <= ?");
        gone.bind(1, nowSecs());
        return gone.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    return rc;
}

int SvcCloud::MyCloudGetLoginUser(std::string& user) const
{
    if (const int rc = svc::requireSession())
        return rc;
    user = state().user();
    return user.empty() ? svc::kUserOffline : 0;
}

int SvcCloud::MyCloudGotoWebUrl(int page) const
{
    if (const int rc = svc::requireSession())
        return rc;
    const svc::SiteSettings& site = svc::core().settings();
    // Page 0 opens the registration address, any other number the one for a forgotten password.
    const std::string& address = page == 0 ? site.cloudRegisterUrl : site.cloudForgotUrl;
    // Strict parsing and the scheme test keep anything but a well-formed http or https address
    // from reaching the opener; a file path or another scheme ends as NOT_FOUND.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (address.empty() || !url.isValid()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        svcLog(3, "svc/cloud", __LINE__,
               QStringLiteral("No cloud web address for page %1 in simulator.ini").arg(page));
        return SvcErr::NOT_FOUND;
    }
    return SvcUrlOpener::Get().Open(url) ? 0 : int(SvcErr::NETWORK_ERROR);
}

// Gives the name shown on the site, thus the cloud name if there is no local one. Nobody logged
// in, an unknown device and a failed read all give the empty string; the caller cannot tell them
// apart.
std::string SvcCloud::MyCloudGetAlias(DEV_ID dev) const
{
    const std::string user = state().user();
    std::string alias;
    if (user.empty())
        return alias;
    svc::core().store().read([&](sqlite3* db) -> int {
        CloudRow row;
        bool own = false;
        if (findRow(db, user, dev, row, own) == 0)
            alias = siteName(row);
        return 0;
    });
    return alias;
}

int SvcCloud::MyCloudRenameDevice(DEV_ID dev, const char* name, int syncToCloud) const
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::Cloud))
        return rc;
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    // A null name becomes empty and is refused like one.
    const QString newName = QString::fromUtf8(name ? name : "");
    if (newName.isEmpty() || newName.size() > kMaxCloudNameChars
        || !svc::validShownName(newName.toStdString()))
        return SvcErr::INVALID_PARAM;
    const std::string utf8 = newName.toStdString();
    CloudRow row;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        bool own = false;
        if (const int f = findRow(db, user, dev, row, own))
            return f;
        // Only the owner renames a device on the cloud; a shared device keeps
        // its owner's name there.
        Statement up(db, own && syncToCloud == 1
                             ? "UPDATE cloud_devices SET alias = ?1, name = ?1 WHERE id = ?2"
                             : "UPDATE cloud_devices SET alias = ?1 WHERE id = ?2");
        up.bind(1, utf8).bind(2, row.rowId);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // A managed device also bears the name in the site's tables. row was read before the
        // update, so siteName(row) is still the old name: if "Gate" becomes "Door", a channel
        // called "Gate" follows, while one called "Yard" keeps the name it was given.
        if (row.siteId != 0) {
            Statement site(db, "UPDATE devices SET name = ? WHERE id = ?");
            site.bind(1, utf8).bind(2, row.siteId);
            if (!site.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            Statement chn(db, "UPDATE channels SET name = ? WHERE device_id = ? AND name = ?");
            chn.bind(1, utf8).bind(2, row.siteId).bind(3, siteName(row));
            if (!chn.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    if (row.siteId != 0)
        postListChange(row.siteId, 0, row.kind);
    else
        postCloudChange();
    return 0;
}

int SvcCloud::MyCloudShareDevice(DEV_ID dev, const CShareDevInfo& info) const
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::Cloud))
        return rc;
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    const std::string to = QString::fromStdString(info.user).trimmed().toStdString();
    // Lengths are measured on the QString and so in UTF-16 units; remarks may have up to 30.
    if (to.empty() || QString::fromStdString(to).size() > kMaxCloudNameChars
        || QString::fromStdString(info.remarks).size() > 30)
        return SvcErr::INVALID_PARAM;
    if (to == user)
        return kShareWithSelf;
    // Only accounts listed in simulator.ini can receive a device.
    if (!findAccount(to))
        return SvcErr::USER_NOT_FOUND;
    if (static_cast<long long>(info.validUntil) <= nowSecs())
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CloudRow row;
        bool own = false;
        if (const int f = findRow(db, user, dev, row, own))
            return f;
        if (!own)
            return int(SvcErr::NO_PERMISSION);
        // The permission has to equal one of the owner's choices as a whole, which are parted by
        // semicolons: with "view;play" on offer, "play" is accepted and "view;play" is not.
        const QStringList offered =
            QString::fromStdString(row.permissions).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (!offered.contains(QString::fromStdString(info.permissions)))
            return int(SvcErr::INVALID_PARAM);
        // One sharing per device and receiver: sharing again replaces permission, end and remarks
        // of the existing row, so a sharing can be prolonged without ending it first.
        Statement st(db, "INSERT INTO cloud_shares(device, to_user, permission, valid_until, "
                         "remarks) VALUES (?1, ?2, ?3, ?4, ?5) "
                         "ON CONFLICT(device, to_user) DO UPDATE SET permission = ?3, "
                         "valid_until = ?4, remarks = ?5");
        st.bind(1, row.rowId)
            .bind(2, to)
            .bind(3, info.permissions)
            .bind(4, static_cast<long long>(info.validUntil))
            .bind(5, info.remarks);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        postCloudChange();
    return rc;
}

// The receiver's side: gives back a device that was shared to the account. The owner gets
// INVALID_PARAM here and ends a sharing through the overload that takes a CShareDevInfo.
int SvcCloud::MyCloudUnShareDevice(DEV_ID dev) const
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::Cloud))
        return rc;
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    CloudRow row;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        bool own = false;
        if (const int f = findRow(db, user, dev, row, own))
            return f;
        if (own)
            return int(SvcErr::INVALID_PARAM);
        Statement del(db, "DELETE FROM cloud_shares WHERE device = ? AND to_user = ?");
        del.bind(1, row.rowId).bind(2, user);
        if (!del.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // A device given back leaves the site with it.
        return removeSiteDevice(db, row);
    });
    if (rc != 0)
        return rc;
    // A managed device has also left the site, so the site's lists are told of the deletion in
    // addition to the cloud change.
    if (row.siteId != 0)
        postListChange(row.siteId, 1, row.kind);
    postCloudChange();
    return 0;
}

// The owner's side: ends the sharing to info.user. The owner is part of the condition, so an
// account cannot end sharings of devices it does not own. By name, the sharings to this user of
// all the owner's devices with that cloud name end; the local name is not looked at.
int SvcCloud::MyCloudUnShareDevice(const CShareDevInfo& info) const
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // The records handed out carry the serial; a record made by hand may
        // carry only the device name.
        Statement del(db, info.text2.empty()
                              ? "DELETE FROM cloud_shares WHERE to_user = ?1 AND device IN "
                                "(SELECT id FROM cloud_devices WHERE owner = ?2 AND name = ?3)"
                              : "DELETE FROM cloud_shares WHERE to_user = ?1 AND device IN "
                                "(SELECT id FROM cloud_devices WHERE owner = ?2 AND serial = ?3)");
        del.bind(1, info.user).bind(2, user).bind(3, info.text2.empty() ? info.name : info.text2);
        if (!del.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // A delete that hits nothing succeeds in SQLite, so the count decides whether such a
        // sharing existed.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        postCloudChange();
    return rc;
}

// Lists what the account has shared to others, not what it received; expired sharings are left out
// even if their rows still exist.
int SvcCloud::MyCloudGetShareList(std::list<CShareDevInfo>& shares) const
{
    if (const int rc = svc::requireSession())
        return rc;
    shares.clear();
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT c.name, c.serial, s.to_user, s.permission, s.valid_until, "
                         "s.remarks FROM cloud_shares s JOIN cloud_devices c ON c.id = s.device "
                         "WHERE c.owner = ? AND s.valid_until > ? ORDER BY s.id");
        st.bind(1, user).bind(2, nowSecs());
        while (st.next()) {
            CShareDevInfo s;
            s.name = st.text(0);
            // MyCloudUnShareDevice reads the serial from this field to end exactly this sharing.
            s.text2 = st.text(1);
            s.user = st.text(2);
            s.permissions = st.text(3);
            s.validUntil = static_cast<unsigned int>(st.int64(4));
            s.remarks = st.text(5);
            shares.push_back(s);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcCloud::DevGetCloudDeviceList(tagDevCloudType kind, std::list<CDeviceBean>& devices) const
{
    if (const int rc = svc::requireSession())
        return rc;
    devices.clear();
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    // The kind asks two things at once: whose devices, and whether only the managed ones. The
    // query answers the first, the loop below the second.
    const bool shared = kind == DEV_CLOUD_SHARED || kind == DEV_CLOUD_SHARED_MANAGED;
    const bool managedOnly = kind == DEV_CLOUD_MINE_MANAGED || kind == DEV_CLOUD_SHARED_MANAGED;
    if (kind < DEV_CLOUD_MINE || kind > DEV_CLOUD_SHARED_MANAGED)
        return SvcErr::INVALID_PARAM;
    std::vector<CloudRow> rows;
    const int rc = svc::core().store().read(
        [&](sqlite3* db) { return readRows(db, user, shared, rows); });
    for (const CloudRow& r : rows)
        if (!managedOnly || r.siteId != 0)
            devices.push_back(toBean(r, shared));
    return rc;
}

int SvcCloud::DevGetCloudDeviceList(std::list<CDeviceBean>& mine, std::list<CDeviceBean>& shared,
                                    std::list<CDeviceBean>& mineManaged,
                                    std::list<CDeviceBean>& sharedManaged) const
{
    if (const int rc = svc::requireSession())
        return rc;
    mine.clear();
    shared.clear();
    mineManaged.clear();
    sharedManaged.clear();
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    std::vector<CloudRow> own;
    std::vector<CloudRow> others;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (const int r = readRows(db, user, false, own))
            return r;
        return readRows(db, user, true, others);
    });
    // The managed lists are parts of the full ones: a managed device of the account appears in
    // both mine and mineManaged.
    for (const CloudRow& r : own) {
        mine.push_back(toBean(r, false));
        if (r.siteId != 0)
            mineManaged.push_back(toBean(r, false));
    }
    for (const CloudRow& r : others) {
        shared.push_back(toBean(r, true));
        if (r.siteId != 0)
            sharedManaged.push_back(toBean(r, true));
    }
    return rc;
}

// Takes devices into local management (1) or out of it (0) in two passes: the first finds the rows
// that really change, the second changes them. That way the limit is checked for the whole request
// before the first device is added. devices is only read.
int SvcCloud::DevUpdateManageState(std::list<DEV_ID>& devices, int manage)
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    if (manage != 0 && manage != 1)
        return SvcErr::INVALID_PARAM;
    std::vector<CloudRow> changed;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        std::set<long long> seen;
        std::vector<CloudRow> rows;
        for (DEV_ID id : devices) {
            CloudRow row;
            bool own = false;
            if (const int f = findRow(db, user, id, row, own))
                return f;
            // One device can be named twice, by its site id and by its cloud id, so duplicates are
            // told by the row id.
            if (!seen.insert(row.rowId).second)
                continue;
            if ((manage == 1) == (row.siteId != 0))
                continue; // already as asked: not counted again
            rows.push_back(row);
        }
        if (manage == 1) {
            long long count = 0;
            if (const int c = managedCount(db, count))
                return c;
            // All or nothing: with 62 managed devices two more are accepted, while three would
            // make 65 and none of them is added.
            if (count + static_cast<long long>(rows.size()) > kMaxManaged)
                return int(SvcErr::RANGE_EXCEEDED);
        }
        for (CloudRow& row : rows) {
            const long long siteId = row.siteId;
            if (const int r = manage == 1 ? addSiteDevice(db, row) : removeSiteDevice(db, row))
                return r;
            if (manage == 0)
                row.siteId = siteId; // the id the deletion is announced with
            changed.push_back(row);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    // Only devices whose state changed are announced; a request that changes nothing posts no
    // event and returns 0.
    for (const CloudRow& r : changed)
        postListChange(r.siteId, manage == 1 ? 0 : 1, r.kind);
    return 0;
}

// Goes by device->id; the name is not used. It fills in the permission choices and, for a device
// shared to the account, owner, end and remarks. For an own device the share fields stay as the
// caller passed them.
int SvcCloud::GetShareDevInfoByName(CDeviceBean* device)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (!device)
        return SvcErr::INVALID_PARAM;
    const std::string user = state().user();
    if (user.empty())
        return svc::kUserOffline;
    return svc::core().store().read([&](sqlite3* db) -> int {
        CloudRow row;
        bool own = false;
        if (const int f = findRow(db, user, device->id, row, own))
            return f;
        device->permissionChoices = row.permissions;
        if (!own) {
            std::vector<CloudRow> shared;
            if (const int r = readRows(db, user, true, shared))
                return r;
            for (const CloudRow& s : shared)
                if (s.rowId == row.rowId) {
                    device->shareUser = s.owner;
                    device->shareValidUntil = static_cast<unsigned int>(s.validUntil);
                    device->shareRemarks = s.shareRemarks;
                }
        }
        return 0;
    });
}
