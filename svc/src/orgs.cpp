// Organisations, favourites folders and device groups: the folders of the
// site's trees and the channels they hold, kept in the store.

#include "svc_orgs.h"

#include "svc_group_cameras.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_store.h"
#include "core/text_checks.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <sqlite3.h>

#include <map>

using svc::idArray;
using svc::Statement;

namespace {

// The limit counts bytes of UTF-8, not characters, and covers folder names and the names of
// cameras in groups. Channel names and group names have their own limit of 128 bytes in the
// methods that write them.
constexpr int kMaxNameBytes = 256;
// readOrg picks the columns by position, so their order here and its indexes 0 to 4 must change
// together.
constexpr const char* kOrgColumns = "id, parent_id, type, name, text2";

// Expects a statement already standing on a row whose first five columns are kOrgColumns.
COrgBean readOrg(const Statement& st)
{
    COrgBean o;
    o.id = st.int64(0);
    o.parentId = st.int64(1);
    o.type = st.int32(2);
    o.name = st.text(3);
    o.text2 = st.text(4);
    return o;
}

// Another account's favourites folders do not exist for the caller.
int readOrgRow(sqlite3* db, long long id, COrgBean& out, long long owner)
{
    // Organisations and channel folders pass whatever their owner is, while a type 3 row passes
    // only for its own account. Methods that take a folder id from the caller rely on this lookup
    // as their access check, because most of their later SQL does not test the owner again.
    const std::string sql = std::string("SELECT ") + kOrgColumns
                            + " FROM orgs WHERE id = ? AND (type <> 3 OR owner = ?)";
    Statement st(db, sql.c_str());
    st.bind(1, id).bind(2, owner);
    if (st.next()) {
        out = readOrg(st);
        return 0;
    }
    // next() returns false both at the end of the rows and on an error, so failed() has to tell
    // the two apart. A folder of another account gives the same NOT_FOUND as one that is missing,
    // and out is left as it was.
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
}

// Runs a statement that is already bound and appends its rows. After an error part-way, the rows
// read so far stay in the list.
int readOrgList(Statement& st, std::list<COrgBean>& orgs)
{
    while (st.next())
        orgs.push_back(readOrg(st));
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// Appends the channels of a statement whose capability bits match the mask.
int readChannels(Statement& st, const svc::ChannelFilter& filter, std::list<CChannelBean>& channels)
{
    while (st.next()) {
        if (filter.matches(st))
            channels.push_back(svc::readChannel(st));
    }
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// Lists the channels placed in a folder through org_channels, in the folder's own order, with the
// row id settling equal sort values. The aliases c and d must stay, since the shared channel
// column list is used with them here and in the other channel queries.
int memberChannels(sqlite3* db, long long org, int type, unsigned int mask,
                   std::list<CChannelBean>& channels)
{
    const std::string sql = std::string("SELECT ") + svc::kChannelColumns
                            + " FROM org_channels m JOIN channels c ON c.id = m.chn_id "
                              "JOIN devices d ON d.id = c.device_id "
                              "WHERE m.org_id = ? AND c.type = ? ORDER BY m.sort, m.rowid";
    Statement st(db, sql.c_str());
    st.bind(1, org).bind(2, type);
    return readChannels(st, svc::ChannelFilter(db, mask), channels);
}

// Strips white space at both ends and keeps it inside, so "  Gate 2 " becomes "Gate 2". Callers
// clean first and check the length afterwards, so padding neither counts towards the limit nor
// lets a blank name through as a filled one.
std::string cleanName(const std::string& name)
{
    return QString::fromStdString(name).trimmed().toStdString();
}

// With three-byte characters, 85 of them make 255 bytes and pass, while 86 make 258 and are
// refused. Expects a name that cleanName has already trimmed.
bool validName(const std::string& name)
{
    return !name.empty() && name.size() <= static_cast<size_t>(kMaxNameBytes);
}

// 7 when a sibling folder of the same kind already has the name.
int siblingNameTaken(sqlite3* db, long long parent, int type, const std::string& name,
                     long long self)
{
    // The row with id self is left out so that a folder can be saved under its present name. A new
    // folder has no id yet and passes -1. Folders of different types may share a name under one
    // parent.
    Statement st(db, "SELECT 1 FROM orgs WHERE parent_id = ? AND type = ? AND name = ? "
                     "AND id <> ? LIMIT 1");
    st.bind(1, parent).bind(2, type).bind(3, name).bind(4, self);
    if (st.next())
        return SvcErr::NAME_EXISTS;
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// Group names are unique across the whole table, not per parent. NOCASE folds only the ASCII
// letters, so "Lobby" clashes with "lobby", but accented letters that differ in case count as
// different.
int groupNameTaken(sqlite3* db, const std::string& name, long long self)
{
    Statement st(db, "SELECT 1 FROM device_groups WHERE name = ? COLLATE NOCASE AND id <> ? "
                     "LIMIT 1");
    st.bind(1, name).bind(2, self);
    if (st.next())
        return SvcErr::NAME_EXISTS;
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// A camera's key carries its group in the high 32 bits; the group's own id
// replaces whatever the caller put there.
int writeGroupCameras(sqlite3* db, long long group, const std::list<CGroupCamera>& cameras)
{
    // The list given replaces the stored one completely, so the old rows go first and an empty
    // list leaves the group without cameras. Run it inside a store write, after the group row is
    // known to exist, because nothing here checks that.
    Statement del(db, "DELETE FROM group_cameras WHERE group_id = ?");
    del.bind(1, group);
    if (!del.exec())
        return SvcErr::DB_OPERATION_FAILED;
    Statement ins(db, "INSERT OR REPLACE INTO group_cameras(group_id, key, name, value) "
                      "VALUES(?, ?, ?, ?)");
    for (const CGroupCamera& c : cameras) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset must come before the binds on each pass.
        ins.reset();
        // For group 3 and a camera whose low half is 7, the key is 3 * 4294967296 + 7 =
        // 12884901895. The mask matters: a high half left over from another group would otherwise
        // be mixed by the OR into this group's id.
        ins.bind(1, group)
            .bind(2, (group << 32) | (c.key & 0xffffffffLL))
            .bind(3, c.name)
            .bind(4, c.value);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

} // namespace

// Lists the folders directly under org, one level at a time, so a caller walks the tree by calling
// it again with the ids it gets back.
int SvcOrgs::OrgGetOrgList(ORG_ID org, std::list<COrgBean>& orgs)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    orgs.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        // 0 stands for the top of the tree and has no row to look up, so it skips the check. For
        // another id, a missing parent is reported as NOT_FOUND instead of looking like a folder
        // without children.
        if (org != 0) {
            COrgBean parent;
            if (const int rc = readOrgRow(db, org, parent, owner))
                return rc;
        }
        // Favourites folders and departments have trees of their own.
        const std::string sql = std::string("SELECT ") + kOrgColumns
                                + " FROM orgs WHERE parent_id = ? AND type IN (0, 2, 4) "
                                  "ORDER BY sort, id";
        Statement st(db, sql.c_str());
        st.bind(1, org);
        return readOrgList(st, orgs);
    });
}

// Returns the devices attached directly to org. Those of folders further down are not included.
int SvcOrgs::OrgGetDevList(ORG_ID org, std::list<CDeviceBean>& devices)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    return svc::core().store().read([&](sqlite3* db) -> int {
        COrgBean o;
        if (const int rc = readOrgRow(db, org, o, owner))
            return rc;
        const std::string sql = std::string("SELECT ") + svc::kDeviceColumns
                                + " FROM devices d WHERE d.org_id = ? ORDER BY d.id";
        Statement st(db, sql.c_str());
        st.bind(1, org);
        while (st.next())
            devices.push_back(svc::readDevice(st, false));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcOrgs::OrgGetRootOrgList(std::list<long long>& roots)
{
    if (const int rc = svc::requireSession())
        return rc;
    // The site's organisations form one physical tree; channel-holding
    // organisations (type 4) live inside it. There is no separate logical
    // tree, which the trees read as an empty root list.
    roots.clear();
    return 0;
}

// Does the same lookup as OrgGetOrgBean, with the same results for missing folders and for
// favourites of another account.
int SvcOrgs::OrgGetLogicOrgBean(long long id, COrgBean& org)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    return svc::core().store().read([&](sqlite3* db) { return readOrgRow(db, id, org, owner); });
}

// Differs from OrgGetOrgList in two ways: children of all types are returned, so this is the call
// that opens a favourites folder, and id 0 gets no exemption from the lookup.
int SvcOrgs::OrgGetSubOrgList(long long id, std::list<COrgBean>& orgs, unsigned int usage)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    Q_UNUSED(usage) // every caller asks for all sub-organisations
    orgs.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        COrgBean o;
        if (const int rc = readOrgRow(db, id, o, owner))
            return rc;
        const std::string sql = std::string("SELECT ") + kOrgColumns
                                + " FROM orgs WHERE parent_id = ? ORDER BY sort, id";
        Statement st(db, sql.c_str());
        st.bind(1, id);
        return readOrgList(st, orgs);
    });
}

// Combines two sources in a fixed order: first the channels placed in the folder itself, then, for
// the two organisation types, the channels of the devices attached to it. Both parts go through
// the same type and capability filter.
int SvcOrgs::OrgGetLogicChnList(ORG_ID org, tagChannelType type, unsigned int mask,
                                std::list<CChannelBean>& channels)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    channels.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        COrgBean o;
        if (const int rc = readOrgRow(db, org, o, owner))
            return rc;
        // Success is 0, so the early return is taken only on an error and the device channels are
        // then appended to the same list.
        if (const int rc = memberChannels(db, org, type, mask, channels))
            return rc;
        // Folders of other types, such as favourites, hold channels only by membership and are
        // finished at this point.
        if (o.type != ORG_TYPE_ORG && o.type != ORG_TYPE_SUB_ORG)
            return 0;
        // An organisation's own devices contribute their channels.
        const std::string sql = std::string("SELECT ") + svc::kChannelColumns
                                + " FROM devices d JOIN channels c ON c.device_id = d.id "
                                  "WHERE d.org_id = ? AND c.type = ? ORDER BY d.id, c.slot";
        Statement st(db, sql.c_str());
        st.bind(1, org).bind(2, static_cast<int>(type));
        return readChannels(st, svc::ChannelFilter(db, mask), channels);
    });
}

// Gives just the first half of what OrgGetLogicChnList returns: the channels placed in the folder,
// without those of attached devices, whatever the folder's type.
int SvcOrgs::OrgGetExtChnList(ORG_ID org, tagChannelType type, unsigned int mask,
                              std::list<CChannelBean>& channels)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    channels.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        COrgBean o;
        if (const int rc = readOrgRow(db, org, o, owner))
            return rc;
        return memberChannels(db, org, type, mask, channels);
    });
}

int SvcOrgs::OrgGetOrgBean(long long id, COrgBean& org)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    return svc::core().store().read([&](sqlite3* db) { return readOrgRow(db, id, org, owner); });
}

int SvcOrgs::GetCollectRoot(long long& rootId)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    long long root = -1;
    // The root id is collected in a local and handed over only once the whole write has returned
    // 0, so a failure leaves the caller's rootId alone.
    const int rc = svc::core().store().write([&](sqlite3* db) {
        root = svc::favouritesRoot(db, owner);
        return root < 0 ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        rootId = root;
    return rc;
}

int SvcOrgs::AddOrgInfo(COrgBean& org)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    // All changes are made on a copy. The caller's bean receives the cleaned name, the settled
    // parent and the new id only after the write has succeeded.
    COrgBean o = org;
    o.name = cleanName(o.name);
    if (!validName(o.name) || o.type < 0)
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // The two branches with a parent keep the trees apart: a favourites folder may only sit
        // below another favourites folder, and no other type may sit below one. A favourites
        // folder without a parent goes under the account's root.
        if (o.type == ORG_TYPE_FAVORITES) {
            if (o.parentId <= 0)
                o.parentId = svc::favouritesRoot(db, owner);
            COrgBean parent;
            if (const int r = readOrgRow(db, o.parentId, parent, owner))
                return r;
            if (parent.type != ORG_TYPE_FAVORITES)
                return int(SvcErr::INVALID_PARAM);
        } else if (o.parentId > 0) {
            COrgBean parent;
            if (const int r = readOrgRow(db, o.parentId, parent, owner))
                return r;
            if (parent.type == ORG_TYPE_FAVORITES)
                return int(SvcErr::INVALID_PARAM);
        } else {
            o.parentId = 0;
        }
        // This has to follow the choice of parent above, since the name only needs to be unique
        // below the parent finally used.
        if (const int r = siblingNameTaken(db, o.parentId, o.type, o.name, -1))
            return r;
        Statement ins(db, "INSERT INTO orgs(parent_id, type, name, text2, owner, sort) "
                          "VALUES(?1, ?2, ?3, ?4, ?5, (SELECT COALESCE(MAX(sort), -1) + 1 "
                          "FROM orgs WHERE parent_id = ?1))");
        // The sort value puts the folder after its siblings: with values 0, 1 and 4 present it
        // gets 5, and the first child gets -1 + 1 = 0. ?1 serves as both the new row's parent and
        // the subquery's. Owner 0 marks folders that belong to no single account.
        ins.bind(1, o.parentId)
            .bind(2, o.type)
            .bind(3, o.name)
            .bind(4, o.text2)
            .bind(5, o.type == ORG_TYPE_FAVORITES ? owner : 0LL);
        if (!ins.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // SQLite keeps this value per connection and the next insert overwrites it, so it must be
        // read before anything else is inserted through db.
        o.id = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc != 0)
        return rc;
    org = o;
    svc::postEvent(SvcEvent::ORG_STRUCTURE_CHANGED);
    return 0;
}

// Changes only the name and text2. A different parent or type in the bean is ignored, so this call
// cannot move a folder or turn it into another kind.
int SvcOrgs::ModifyOrgInfo(COrgBean& org)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    const std::string name = cleanName(org.name);
    if (!validName(name))
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        COrgBean old;
        if (const int r = readOrgRow(db, org.id, old, owner))
            return r;
        // Parent and type come from the stored row, not from the caller's bean, so the name is
        // compared with the folder's real siblings.
        if (const int r = siblingNameTaken(db, old.parentId, old.type, name, old.id))
            return r;
        Statement up(db, "UPDATE orgs SET name = ?, text2 = ? WHERE id = ?");
        // text2 is written on each save, so a caller who only wants to rename must send the
        // current text2 along or lose it.
        up.bind(1, name).bind(2, org.text2).bind(3, org.id);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    org.name = name;
    svc::postEvent(SvcEvent::ORG_STRUCTURE_CHANGED);
    return 0;
}

// Deletes the given folders with everything below them. All checks run before the first DELETE,
// and a single id that fails them refuses the whole batch.
int SvcOrgs::BatchDeleteOrgInfo(std::list<long long>& ids)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (ids.empty())
        return 0;
    const long long owner = svc::favouritesOwner();
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // The ids travel as one JSON array in a single bound parameter, which json_each turns back
        // into rows, so the SQL text does not depend on how many there are.
        const std::string list = idArray(ids);
        // Every id must name a folder that may go: not a top-level one (the
        // site and the favourites root), except a top-level channel group such
        // as the video walls' signal-source groups, and nothing that still
        // holds devices.
        Statement check(db, "SELECT j.value, o.parent_id, o.type FROM json_each(?) j "
                            "LEFT JOIN orgs o ON o.id = j.value AND (o.type <> 3 OR o.owner = ?)");
        check.bind(1, list).bind(2, owner);
        while (check.next()) {
            // The LEFT JOIN keeps a row for an id without a visible folder, with nulls in the
            // folder's columns. An inner join would drop such ids unnoticed.
            if (check.isNull(1))
                return int(SvcErr::NOT_FOUND);
            if (check.int64(1) == 0 && check.int32(2) != ORG_TYPE_CHANNEL_ORG)
                return int(SvcErr::INVALID_PARAM);
        }
        // The loop also ends when the query fails, so without this test an unfinished check would
        // count as passed.
        if (check.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        // Collects the given folders and all their descendants. UNION drops ids already found, so
        // overlapping input is harmless: with 6 below 5 and 9 below 6, the ids 5 and 6 yield 5, 6
        // and 9 once each. It also ends the recursion should parent links form a loop.
        static const char* const kSubtree =
            "WITH RECURSIVE sub(id) AS (SELECT value FROM json_each(?1) "
            "UNION SELECT o.id FROM orgs o JOIN sub ON o.parent_id = sub.id) ";
        {
            // One device anywhere in the subtree blocks the deletion, not just one attached to a
            // folder named in ids.
            const std::string sql = std::string(kSubtree)
                                    + "SELECT 1 FROM devices WHERE org_id IN sub LIMIT 1";
            Statement st(db, sql.c_str());
            st.bind(1, list);
            if (st.next())
                return int(SvcErr::OPERATION_FAILED);
            if (st.failed())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        // The order matters because each statement works out the subtree afresh from orgs. With
        // the folders deleted first, the descendants could no longer be found and their rows in
        // org_channels would stay behind.
        for (const char* tail :
             {"DELETE FROM org_channels WHERE org_id IN sub", "DELETE FROM orgs WHERE id IN sub"}) {
            const std::string sql = std::string(kSubtree) + tail;
            Statement st(db, sql.c_str());
            st.bind(1, list);
            if (!st.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    // Two events are posted because both the folder tree and the channel memberships have changed.
    svc::postEvent(SvcEvent::ORG_STRUCTURE_CHANGED);
    svc::postEvent(SvcEvent::CHANNELS_CHANGED);
    return 0;
}

// Adds channels to a favourites folder or a channel folder. Organisations are refused, as they get
// their channels through attached devices.
int SvcOrgs::AvAddChnsByOrg(long long folderId, QSet<qint64> chnIds)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    if (chnIds.isEmpty())
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        COrgBean folder;
        if (const int r = readOrgRow(db, folderId, folder, owner))
            return r;
        if (folder.type != ORG_TYPE_FAVORITES && folder.type != ORG_TYPE_CHANNEL_ORG)
            return int(SvcErr::INVALID_PARAM);
        const std::string list = idArray(chnIds);
        // One known channel is enough to go on. Unknown ids among the others are dropped silently,
        // because the insert below selects from channels; only a set without a single known id is
        // an error.
        Statement known(db, "SELECT COUNT(*) FROM channels "
                            "WHERE id IN (SELECT value FROM json_each(?))");
        known.bind(1, list);
        if (!known.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (known.int64(0) == 0)
            return int(SvcErr::NOT_FOUND);
        // New members go after the folder's present ones, in channel order.
        Statement ins(db, "INSERT OR IGNORE INTO org_channels(org_id, chn_id, sort) "
                          "SELECT ?1, c.id, (SELECT COALESCE(MAX(sort), 0) FROM org_channels "
                          "WHERE org_id = ?1) + ROW_NUMBER() OVER (ORDER BY c.device_id, c.slot) "
                          "FROM channels c WHERE c.id IN (SELECT value FROM json_each(?2))");
        // If the highest sort in the folder is 4, three new channels get 5, 6 and 7, ordered by
        // device and then slot; an empty folder starts at 1. OR IGNORE passes over rows that would
        // break a uniqueness rule of the table instead of failing the whole insert.
        ins.bind(1, folderId).bind(2, list);
        return ins.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::CHANNELS_CHANGED);
    return rc;
}

int SvcOrgs::AvDelChnsByOrg(long long folderId, QSet<qint64> chnIds)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        COrgBean folder;
        // The DELETE below tests only the folder id, so this lookup is what keeps one account from
        // emptying another's favourites.
        if (const int r = readOrgRow(db, folderId, folder, owner))
            return r;
        Statement del(db, "DELETE FROM org_channels WHERE org_id = ? "
                          "AND chn_id IN (SELECT value FROM json_each(?))");
        del.bind(1, folderId).bind(2, idArray(chnIds));
        // The number of deleted rows is not examined, so removing a channel that is not in the
        // folder still succeeds and still posts the event.
        return del.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::CHANNELS_CHANGED);
    return rc;
}

// Takes the channel out of all favourites folders of the calling account at once. Its places in
// channel folders and in other accounts' favourites stay, and a channel found in none of them is
// no error.
int SvcOrgs::AvDelOneChn(CHN_ID chnId)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement del(db, "DELETE FROM org_channels WHERE chn_id = ? "
                          "AND org_id IN (SELECT id FROM orgs WHERE type = 3 AND owner = ?)");
        del.bind(1, chnId).bind(2, owner);
        return del.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::CHANNELS_CHANGED);
    return rc;
}

// Renames a channel for all users, hence the device management right where the favourites calls
// need only a session. Nothing but the name is stored from the bean.
int SvcOrgs::ModifyChnInfo(CChannelBean& channel)
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    const std::string name = cleanName(channel.name);
    if (name.empty() || name.size() > 128 || !svc::validShownName(name))
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement up(db, "UPDATE channels SET name = ? WHERE id = ?");
        up.bind(1, name).bind(2, channel.chnId);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // SQLite counts the rows an UPDATE matches, even if the new value equals the old one.
        // Saving an unchanged name therefore succeeds, and 0 means that no channel has this id.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc != 0)
        return rc;
    channel.name = name;
    svc::postEvent(SvcEvent::CHANNELS_CHANGED, SvcDeviceOfChannel(channel.chnId));
    return 0;
}

// Reads the groups with one query and the cameras of all groups with a second, then joins them in
// memory, which avoids a query per group.
int SvcOrgs::GroupQueryElement(std::list<CGroupBean>& groups, int withCameras)
{
    if (const int rc = svc::requireSession())
        return rc;
    groups.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        // Holds pointers to elements of groups. That works because a std::list does not move its
        // elements when it grows; with a vector, the pointers would dangle after a reallocation.
        std::map<long long, CGroupBean*> byId;
        Statement st(db, "SELECT id, name FROM device_groups ORDER BY id");
        while (st.next()) {
            CGroupBean g;
            g.id = st.int64(0);
            g.name = st.text(1);
            groups.push_back(g);
            byId[g.id] = &groups.back();
        }
        if (st.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (!withCameras)
            return 0;
        Statement cams(db, "SELECT group_id, key, name, value FROM group_cameras "
                           "ORDER BY group_id, rowid");
        while (cams.next()) {
            const auto it = byId.find(cams.int64(0));
            // A camera row whose group is not in the list is passed over and does not fail the
            // call.
            if (it == byId.end())
                continue;
            CGroupCamera c;
            c.key = cams.int64(1);
            c.name = cams.text(2);
            c.value = cams.int64(3);
            it->second->cameras.push_back(c);
        }
        return cams.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcOrgs::GroupGetElement(long long id, CGroupBean& group)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, name FROM device_groups WHERE id = ?");
        st.bind(1, id);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        // The group is put together in a local, so the caller's bean is not left half filled when
        // reading the cameras fails.
        CGroupBean g;
        g.id = st.int64(0);
        g.name = st.text(1);
        Statement cams(db, "SELECT key, name, value FROM group_cameras WHERE group_id = ? "
                           "ORDER BY rowid");
        cams.bind(1, id);
        while (cams.next()) {
            CGroupCamera c;
            c.key = cams.int64(0);
            c.name = cams.text(1);
            c.value = cams.int64(2);
            g.cameras.push_back(c);
        }
        if (cams.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        group = g;
        return 0;
    });
}

// Stores the group and its cameras in one write, then brings the caller's bean into line with what
// was stored.
int SvcOrgs::GroupAddElement(CGroupBean& group)
{
    if (const int rc = svc::requireAnyRight(
            {SvcRight::DEVICE_MANAGEMENT, SvcRight::GROUP_MANAGEMENT}))
        return rc;
    // An empty name is the default group; there is at most one of it.
    const std::string name = cleanName(group.name);
    if (name.size() > 128)
        return SvcErr::INVALID_PARAM;
    long long id = -1;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (const int r = groupNameTaken(db, name, -1))
            return r;
        Statement ins(db, "INSERT INTO device_groups(name) VALUES(?)");
        ins.bind(1, name);
        if (!ins.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // The cameras can only be written now, because their keys contain the new group id. It
        // must also be read before their inserts replace the last row id.
        id = sqlite3_last_insert_rowid(db);
        return writeGroupCameras(db, id, group.cameras);
    });
    if (rc != 0)
        return rc;
    group.id = id;
    group.name = name;
    // Repeats the key calculation of writeGroupCameras, so the keys the caller holds match the
    // stored rows and can be passed to GroupDeleteCamera as they are.
    for (CGroupCamera& c : group.cameras)
        c.key = (id << 32) | (c.key & 0xffffffffLL);
    svc::postEvent(SvcEvent::ORG_STRUCTURE_CHANGED);
    return 0;
}

// Saves the group as a whole: the camera list replaces the stored one, so a caller who only
// renames must still send all cameras.
int SvcOrgs::GroupModifyElement(CGroupBean& group)
{
    if (const int rc = svc::requireAnyRight(
            {SvcRight::DEVICE_MANAGEMENT, SvcRight::GROUP_MANAGEMENT}))
        return rc;
    const std::string name = cleanName(group.name);
    if (name.size() > 128)
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement up(db, "UPDATE device_groups SET name = ? WHERE id = ?");
        // Passing the group's own id lets it change just the case of its name, as from "lobby" to
        // "Lobby", without clashing with itself.
        if (const int r = groupNameTaken(db, name, group.id))
            return r;
        up.bind(1, name).bind(2, group.id);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // This must stay between the UPDATE and writeGroupCameras: the statements there overwrite
        // the change count, and for an unknown group they would store cameras that belong to
        // nothing.
        if (sqlite3_changes(db) == 0)
            return int(SvcErr::NOT_FOUND);
        return writeGroupCameras(db, group.id, group.cameras);
    });
    if (rc != 0)
        return rc;
    group.name = name;
    svc::postEvent(SvcEvent::ORG_STRUCTURE_CHANGED);
    svc::postEvent(SvcEvent::CHANNELS_CHANGED);
    return 0;
}

int SvcOrgs::GroupDelElement(long long id)
{
    if (const int rc = svc::requireAnyRight(
            {SvcRight::DEVICE_MANAGEMENT, SvcRight::GROUP_MANAGEMENT}))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement cams(db, "DELETE FROM group_cameras WHERE group_id = ?");
        cams.bind(1, id);
        if (!cams.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        Statement del(db, "DELETE FROM device_groups WHERE id = ?");
        del.bind(1, id);
        if (!del.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // The count covers only the latest statement, the one on device_groups. The camera rows
        // deleted before it cannot make a missing group look as if it had been found.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::ORG_STRUCTURE_CHANGED);
    return rc;
}

namespace {

// The video channel a camera's key text names: a channel id in decimal, or a
// camera device's code (its first video channel). -1 when nothing matches.
long long cameraChannel(sqlite3* db, const std::string& key)
{
    bool numeric = false;
    // Text that does not fit 64 bits, such as a 20-digit code, leaves numeric false and goes
    // straight to the lookup by device code.
    const long long id = QString::fromStdString(key).trimmed().toLongLong(&numeric);
    if (numeric) {
        Statement st(db, "SELECT id FROM channels WHERE id = ? AND type = ?");
        st.bind(1, id).bind(2, static_cast<int>(CHANNEL_TYPE_VIDEO));
        if (st.next())
            return st.int64(0);
    }
    // Also reached by a number that is no video channel's id, so a device whose code is all digits
    // can still be found. Where both would match, the channel id wins.
    Statement byCode(db, "SELECT c.id FROM channels c JOIN devices d ON d.id = c.device_id "
                         "WHERE d.code = ? AND d.code <> '' AND c.type = ? ORDER BY c.slot "
                         "LIMIT 1");
    byCode.bind(1, key).bind(2, static_cast<int>(CHANNEL_TYPE_VIDEO));
    // A failed query gives -1 as well, so the caller reports it as a camera that was not found.
    return byCode.next() ? byCode.int64(0) : -1;
}

std::string channelName(sqlite3* db, long long chnId)
{
    Statement st(db, "SELECT name FROM channels WHERE id = ?");
    st.bind(1, chnId);
    return st.next() ? st.text(0) : std::string();
}

} // namespace

// Adds cameras to a group and keeps those already there, unlike writeGroupCameras, which replaces
// the list. The first camera that cannot be resolved or stored ends the import with an error.
int SvcGroupCameras::GroupImportCamera(long long groupId, std::list<CCameraInfo>& cameras)
{
    if (const int rc = svc::requireAnyRight(
            {SvcRight::DEVICE_MANAGEMENT, SvcRight::GROUP_MANAGEMENT}))
        return rc;
    if (cameras.empty())
        return 0;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        {
            // Settles that the group exists before any row is written for it.
            Statement exists(db, "SELECT 1 FROM device_groups WHERE id = ?");
            exists.bind(1, groupId);
            if (!exists.next())
                return exists.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        }
        Statement ins(db, "INSERT OR REPLACE INTO group_cameras(group_id, key, name, value) "
                          "VALUES(?, ?, ?, ?)");
        for (const CCameraInfo& cam : cameras) {
            const long long chn = cameraChannel(db, cam.key);
            if (chn < 0)
                return int(SvcErr::NOT_FOUND);
            // A blank name falls back to the channel's own. The length is tested after that, so it
            // applies to whichever name is stored.
            std::string name = cleanName(cam.name);
            if (name.empty())
                name = channelName(db, chn);
            if (name.size() > static_cast<size_t>(kMaxNameBytes))
                return int(SvcErr::INVALID_PARAM);
            ins.reset();
            // The low half of the key comes from SvcDeviceOfChannel, not from the channel id,
            // which is kept in full in value. Two channels for which it returns the same number
            // therefore get the same key within a group.
            ins.bind(1, groupId)
                .bind(2, (groupId << 32) | (SvcDeviceOfChannel(chn) & 0xffffffffLL))
                .bind(3, name)
                .bind(4, chn);
            if (!ins.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::CHANNELS_CHANGED);
    return rc;
}

int SvcGroupCameras::GroupSetCamera(long long cameraId, const std::string& nameUtf8)
{
    if (const int rc = svc::requireAnyRight(
            {SvcRight::DEVICE_MANAGEMENT, SvcRight::GROUP_MANAGEMENT}))
        return rc;
    const std::string name = cleanName(nameUtf8);
    if (!validName(name))
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // 4294967295 is 0xffffffff, so only the low half of the key is compared and the camera is
        // renamed in all groups that hold it. For cameraId 12884901895 the low half is 7, which
        // also matches the key with low half 7 in group 5.
        Statement up(db, "UPDATE group_cameras SET name = ? WHERE (key & 4294967295) = ?");
        up.bind(1, name).bind(2, cameraId & 0xffffffffLL);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::CHANNELS_CHANGED, SvcDeviceOfChannel(cameraId));
    return rc;
}

// Takes full keys, with the group in the high half, so a camera is removed only from the group its
// key names.
int SvcGroupCameras::GroupDeleteCamera(std::list<long long>& keys)
{
    if (const int rc = svc::requireAnyRight(
            {SvcRight::DEVICE_MANAGEMENT, SvcRight::GROUP_MANAGEMENT}))
        return rc;
    if (keys.empty())
        return 0;
    int removed = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement del(db, "DELETE FROM group_cameras WHERE group_id = ? AND key = ?");
        for (long long key : keys) {
            del.reset();
            // The group id is recovered from the key itself: 12884901895 >> 32 is 3.
            del.bind(1, key >> 32).bind(2, key);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            // The change count is that of the latest DELETE alone, so it has to be added up inside
            // the loop.
            removed += sqlite3_changes(db);
        }
        // Keys that match nothing, or repeat an earlier one, are tolerated as long as at least one
        // row was removed.
        return removed > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::CHANNELS_CHANGED);
    return rc;
}

int SvcGroupCameras::DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& devices,
                                              bool withCameras)
{
    if (const int rc = svc::requireSession())
        return rc;
    devices.clear();
    // Filled aside and swapped in at the end. Once the session check has passed, a failure leaves
    // the caller with an empty map, not a partial one.
    std::map<long long, std::list<CCameraInfo>> out;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        Statement ids(db, "SELECT id FROM devices WHERE kind IN (1, 2, 12288, 36868, 36869) "
                          "ORDER BY id");
        while (ids.next())
            out[ids.int64(0)];
        if (ids.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (!withCameras)
            return 0;
        // The list of kinds must match the one in the first query. Otherwise out[c.deviceId] would
        // add devices which that query had left out.
        const std::string sql = std::string("SELECT ") + svc::kChannelColumns
                                + " FROM channels c JOIN devices d ON d.id = c.device_id "
                                  "WHERE d.kind IN (1, 2, 12288, 36868, 36869) AND c.type = ? "
                                  "ORDER BY c.device_id, c.slot";
        Statement st(db, sql.c_str());
        st.bind(1, static_cast<int>(CHANNEL_TYPE_VIDEO));
        while (st.next()) {
            const CChannelBean c = svc::readChannel(st);
            CCameraInfo cam;
            // The key is the channel id in decimal, the first form cameraChannel understands, so
            // entries from this map can be handed to GroupImportCamera unchanged.
            cam.key = std::to_string(c.chnId);
            cam.name = c.name;
            cam.status = SvcIsOnlineStatus(c.stateCode) ? 1 : 0;
            cam.chnId = c.chnId;
            out[c.deviceId].push_back(cam);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        devices.swap(out);
    return rc;
}
