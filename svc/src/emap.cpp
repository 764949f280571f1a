// Maps, their elements and the picture store, in the store. A map is the hot
// zone that opens it, so one table holds maps, zones and spots: a map's
// elements are the rows whose parent is the map, and deleting a map is
// deleting the subtree below its zone.

#include "svc_emap.h"

#include "base/picture_check.h"
#include "common_util.h"
#include "core/core.h"
#include "core/text_checks.h"
#include "emap_hooks.h"
#include "store/store.h"
#include "svc_beans_core.h"
#include "svc_beans_emap.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sqlite3.h>

#include <climits>
#include <set>

using namespace svc;

namespace {

// pointFrom() reads these by position, parent_id as column 1 and chn_type as column 11, so the
// order here and the indexes there have to change together. The map read in EmapGetElement()
// appends its view columns behind them and starts at index 12, so one more column here shifts
// those too.
constexpr const char* kElementColumns =
    "id, parent_id, name, kind, link_id, x, y, colour, cloud, text1, text2, chn_type";

// Expects a statement that stands on a row and selects kElementColumns first. Further columns
// behind them are left to the caller.
CEmapPointBean pointFrom(const Statement& st)
{
    CEmapPointBean p;
    p.lId = st.int64(0);
    p.lParentId = st.int64(1);
    p.strName = st.text(2);
    p.nType = st.int32(3);
    p.lLinkId = st.int64(4);
    p.nX = st.int32(5);
    p.nY = st.int32(6);
    p.nColor = st.int32(7);
    p.nCloud = st.int32(8);
    p.strText1 = st.text(9);
    p.strText2 = st.text(10);
    p.nChnType = st.int32(11);
    // The link of a zone is a picture id, so the kind is tested along with the channel type before
    // the link is taken as the channel of the output status.
    if (p.nType == 0 && p.nChnType == CHN_TYPE_ALARM_OUT)
        p.outStatus.lChnId = p.lLinkId;
    return p;
}

// The where text goes into the SQL as it stands. Callers pass fixed text with placeholders and
// bind the values themselves.
std::string selectElements(const char* where)
{
    return std::string("SELECT ") + kElementColumns + " FROM emap_elements " + where;
}

// A missing row and a failed read both end next(), and failed() tells them apart: callers treat
// NOT_FOUND as an answer and the store error as a reason to stop. out is written only on success.
int readElement(sqlite3* db, long long id, CEmapPointBean& out)
{
    Statement st(db, selectElements("WHERE id = ?").c_str());
    st.bind(1, id);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out = pointFrom(st);
    return 0;
}

int readElements(sqlite3* db, long long parentId, std::list<CEmapPointBean>& out)
{
    // Zones (the child maps) first, then the spots, each in the order added.
    Statement st(db, selectElements("WHERE parent_id = ? ORDER BY kind = 0, id").c_str());
    st.bind(1, parentId);
    // Rows are gathered aside and swapped in at the end, so after an error halfway the caller's
    // list keeps its old content. A parent without children, or one that does not exist, is no
    // error: it gives an empty list and 0.
    std::list<CEmapPointBean> got;
    while (st.next())
        got.push_back(pointFrom(st));
    if (st.failed())
        return SvcErr::DB_OPERATION_FAILED;
    out.swap(got);
    return 0;
}

int checkName(const std::string& name)
{
    // The length is counted in QString units, not in the bytes of the std::string: ten two-byte
    // letters count as 10, not 20. A character outside the basic Unicode plane takes two units and
    // counts as 2.
    const int chars = QString::fromStdString(name).size();
    if (chars == 0)
        return SvcErr::NAME_EMPTY;
    if (chars > SvcEmap::kMaxNameChars)
        return SvcErr::NAME_TOO_LONG;
    return validShownName(name) ? 0 : int(SvcErr::INVALID_PARAM);
}

// sql needs exactly one placeholder, which takes the id.
bool rowExists(sqlite3* db, const char* sql, long long id)
{
    Statement st(db, sql);
    st.bind(1, id);
    return st.next();
}

bool pictureExists(sqlite3* db, long long id)
{
    return rowExists(db, "SELECT 1 FROM emap_pictures WHERE id = ?", id);
}

// The newest alarm id: an element cleared now has no alarm up to it.
long long newestAlarm(sqlite3* db)
{
    Statement st(db, "SELECT COALESCE(MAX(id), 0) FROM alarms");
    return st.next() ? st.int64(0) : 0;
}

// Deletes the zone (or map) id with everything below it. maps gets the
// number of maps removed below the zone itself.
int deleteSubtree(sqlite3* db, long long id, int& mapsBelow)
{
    // The walk starts with the id itself and adds the rows whose parent is already in the set.
    // With spot 6 and zone 7 on zone 5, and spot 8 on zone 7, sub holds 5, 6, 7 and 8. UNION ALL
    // drops no duplicates, so the walk ends only because the parent links form a tree;
    // EmapModifyElement() keeps it one by never touching parent_id.
    static const char* kSubtree = "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL "
                                  "SELECT e.id FROM emap_elements e JOIN sub ON e.parent_id = "
                                  "sub.id) ";
    // Has to run before the delete, while the rows still exist. For zone 5 above it finds only
    // zone 7 and adds 1: spots and the zone itself do not count. The result is added to mapsBelow,
    // not assigned, so that a batch can sum over several zones.
    Statement count(db, (std::string(kSubtree)
                         + "SELECT COUNT(*) FROM emap_elements WHERE kind <> 0 AND id <> ?1 "
                           "AND id IN sub")
                            .c_str());
    count.bind(1, id);
    if (!count.next())
        return SvcErr::DB_OPERATION_FAILED;
    mapsBelow += count.int32(0);
    Statement del(db,
                  (std::string(kSubtree) + "DELETE FROM emap_elements WHERE id IN sub").c_str());
    del.bind(1, id);
    return del.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

// The set makes a map that lost several elements announce itself once: three spots deleted from
// map 4 give one event. Id 0 stands for the top level, where a zone has no parent map.
void postChanged(const std::set<long long>& maps, long long flag = 0)
{
    for (long long m : maps)
        core().bus().post(CEventBean(SvcEvent::EMAP_CHANGED, m, flag, 0));
}

// Seeing maps is enough for saving a view position and for clearing alarms. Both write to the
// store but leave the names, places and links of the elements alone, which need EMAP_EDIT.
int requireViewer()
{
    return requireAnyRight({SvcRight::EMAP_EDIT, SvcRight::EMAP_PREVIEW});
}

} // namespace

int SvcEmap::EmapGetElement(long long id, CEmapPointBean& point) const
{
    if (const int rc = requireSession())
        return rc;
    CEmapPointBean got;
    const int rc = core().store().read([&](sqlite3* db) { return readElement(db, id, got); });
    if (rc == 0)
        point = got;
    return rc;
}

// Reads the map's row, its saved view and its elements in one store call. The id of a spot answers
// NOT_FOUND, because only rows with kind <> 0 open a map. map is assigned only when both queries
// succeeded.
int SvcEmap::EmapGetElement(long long mapId, CEmapBean& map) const
{
    if (const int rc = requireSession())
        return rc;
    CEmapBean got;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, (std::string("SELECT ") + kElementColumns
                          + ", view_h, view_v, view_zoom, layer FROM emap_elements "
                            "WHERE id = ? AND kind <> 0")
                             .c_str());
        st.bind(1, mapId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        // Only the base part of got is assigned here; the view fields come from the columns after
        // the twelve shared ones, and the elements from the second query.
        static_cast<CEmapPointBean&>(got) = pointFrom(st);
        got.nHPos = st.int32(12);
        got.nVPos = st.int32(13);
        got.nZoom = st.int32(14);
        got.nLayer = st.int32(15);
        return readElements(db, mapId, got.listPoints);
    });
    if (rc == 0)
        map = got;
    return rc;
}

// Parent 0 lists the top-level zones, which EmapAddElement() stores under that id. points can be
// handed straight on, as readElements() changes it only on success.
int SvcEmap::EmapGetHotZone(long long parentId, std::list<CEmapPointBean>& points) const
{
    if (const int rc = requireSession())
        return rc;
    return core().store().read([&](sqlite3* db) { return readElements(db, parentId, points); });
}

// On success point comes back with its new id and, for a zone, with kind 1, whatever nonzero kind
// it came with. On failure it is left as it was.
int SvcEmap::EmapAddElement(CEmapPointBean& point)
{
    if (const int rc = requireRight(SvcRight::EMAP_EDIT))
        return rc;
    if (const int rc = checkName(point.strName))
        return rc;
    const bool zone = point.nType != 0;
    long long id = -1;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        // The layer is the depth of a map: a top-level zone gets 0, a zone placed on a map of
        // layer 2 gets 3, and a spot takes the layer of its map. A map at kMaxLayer therefore
        // still takes spots but no further zones.
        int layer = 0;
        if (point.lParentId != 0) {
            Statement parent(db, "SELECT layer FROM emap_elements WHERE id = ? AND kind <> 0");
            parent.bind(1, point.lParentId);
            if (!parent.next())
                return parent.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
            layer = parent.int32(0);
            if (zone && layer >= kMaxLayer)
                return SvcErr::RANGE_EXCEEDED;
            if (zone)
                ++layer;
        } else if (!zone) {
            // Spots stand on a map, never at the top level.
            return SvcErr::INVALID_PARAM;
        }
        // The link of a zone names the picture its map shows, so that picture must exist. The link
        // of a spot is not looked up here; EmapCheckLinkChannel() answers that question.
        if (zone && !pictureExists(db, point.lLinkId))
            return SvcErr::NOT_FOUND;
        Statement ins(db, "INSERT INTO emap_elements(parent_id, name, kind, link_id, x, y, "
                          "colour, cloud, text1, text2, chn_type, layer, cleared_after) "
                          "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        ins.bind(1, point.lParentId)
            .bind(2, point.strName)
            .bind(3, zone ? 1 : 0)
            .bind(4, point.lLinkId)
            .bind(5, point.nX)
            .bind(6, point.nY)
            .bind(7, point.nColor)
            .bind(8, point.nCloud)
            .bind(9, point.strText1)
            .bind(10, point.strText2)
            .bind(11, zone ? int(CHN_TYPE_NONE) : point.nChnType)
            .bind(12, layer)
            // A spot placed now shows the alarms from now on, not the history.
            .bind(13, zone ? 0LL : newestAlarm(db));
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        // SQLite keeps this id per connection, so it is read within the same write, before another
        // insert can replace it.
        id = sqlite3_last_insert_rowid(db);
        // The client keeps map, element and picture ids as 32-bit values.
        return id > INT_MAX ? int(SvcErr::RANGE_EXCEEDED) : 0;
    });
    if (rc != 0)
        return rc;
    point.lId = id;
    if (zone)
        point.nType = 1;
    // Posted after the write has returned, so that a listener who reads the map again finds the
    // new row.
    postChanged({point.lParentId});
    return 0;
}

// Changes the name, link, place, colours and texts. Parent, kind, channel type and layer stay as
// stored, whatever point says, so an element can neither move to another map nor turn from a spot
// into a zone.
int SvcEmap::EmapModifyElement(CEmapPointBean& point)
{
    if (const int rc = requireRight(SvcRight::EMAP_EDIT))
        return rc;
    if (const int rc = checkName(point.strName))
        return rc;
    // Holds the row as it was before the update. Its kind decides whether the link must be a
    // picture, and its parent and old link decide which maps are announced afterwards.
    CEmapPointBean stored;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        if (const int r = readElement(db, point.lId, stored))
            return r;
        if (stored.nType != 0 && !pictureExists(db, point.lLinkId))
            return SvcErr::NOT_FOUND;
        Statement up(db, "UPDATE emap_elements SET name = ?, link_id = ?, x = ?, y = ?, "
                         "colour = ?, cloud = ?, text1 = ?, text2 = ? WHERE id = ?");
        up.bind(1, point.strName)
            .bind(2, point.lLinkId)
            .bind(3, point.nX)
            .bind(4, point.nY)
            .bind(5, point.nColor)
            .bind(6, point.nCloud)
            .bind(7, point.strText1)
            .bind(8, point.strText2)
            .bind(9, point.lId);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    // If map 7 on map 3 changes from picture 2 to picture 5, both 3 and 7 are announced; if it is
    // only renamed, just 3 is.
    std::set<long long> maps{stored.lParentId};
    // A map that shows another picture is redrawn where it is open.
    if (stored.nType != 0 && stored.lLinkId != point.lLinkId)
        maps.insert(stored.lId);
    postChanged(maps);
    return 0;
}

// Saves where a map was last scrolled and zoomed to, for EmapGetElement() to hand out. Zoom may be
// 300 to 450, both included, while h and v are stored as given. No event is posted.
int SvcEmap::EmapModifyMapPos(long long mapId, int h, int v, int zoom) const
{
    if (const int rc = requireViewer())
        return rc;
    if (zoom < 300 || zoom > 450)
        return SvcErr::INVALID_PARAM;
    return core().store().write([&](sqlite3* db) -> int {
        Statement up(db, "UPDATE emap_elements SET view_h = ?, view_v = ?, view_zoom = ? "
                         "WHERE id = ? AND kind <> 0");
        up.bind(1, h).bind(2, v).bind(3, zoom).bind(4, mapId);
        if (!up.exec())
            return SvcErr::DB_OPERATION_FAILED;
        // SQLite counts the rows the update matched, even when the values stay the same, so saving
        // the same position twice succeeds both times. 0 means that no map has this id.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
}

namespace {

// Deletes zones (zones true) or spots, one answer per item, in one transaction.
int deleteElements(std::list<CBatchTaskResult>& items, bool zones)
{
    if (const int rc = requireRight(SvcRight::EMAP_EDIT))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    // The answers go into a copy, because a store error can end the batch halfway; the caller's
    // list then keeps the results it came with.
    std::list<CBatchTaskResult> answered = items;
    std::set<long long> parents;
    int mapsBelow = 0;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        for (CBatchTaskResult& item : answered) {
            CEmapPointBean p;
            const int r = readElement(db, item.lId, p);
            if (r != 0 && r != SvcErr::NOT_FOUND)
                return r;
            // An element of the other kind counts as missing, so a batch of spots cannot take a
            // zone and its subtree along. The same answer goes to an id listed twice and to a zone
            // that went with an earlier one: with zone 7 below zone 5, the list 5, 7 gives 0 and
            // NOT_FOUND, while 7, 5 gives 0 for both.
            if (r == SvcErr::NOT_FOUND || (p.nType != 0) != zones) {
                item.nResult = SvcErr::NOT_FOUND;
                continue;
            }
            if (zones) {
                if (const int d = deleteSubtree(db, p.lId, mapsBelow))
                    return d;
            } else {
                Statement del(db, "DELETE FROM emap_elements WHERE id = ?");
                del.bind(1, p.lId);
                if (!del.exec())
                    return SvcErr::DB_OPERATION_FAILED;
            }
            item.nResult = 0;
            parents.insert(p.lParentId);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    items.swap(answered);
    postChanged(parents);
    // The parents cover the maps the listed elements stood on. Maps deeper in a deleted subtree
    // are not among them, so one event without an id stands for them all.
    if (mapsBelow > 0)
        core().bus().post(CEventBean(SvcEvent::EMAP_RELOAD, 0, 0, 0));
    return 0;
}

} // namespace

int SvcEmap::EmapDelHotZones(std::list<CBatchTaskResult>& items)
{
    return deleteElements(items, true);
}

int SvcEmap::EmapDelHotPoints(std::list<CBatchTaskResult>& items)
{
    return deleteElements(items, false);
}

// Answers 1 or 0, not an error code, so a caller without a session gets the same 0 as for a dead
// link. The kind and channel type choose the table to look in: pictures for a zone, devices for a
// device spot, channels for other spots.
int SvcEmap::EmapCheckLinkChannel(CEmapPointBean& point) const
{
    if (requireSession() != 0)
        return 0;
    bool valid = false;
    core().store().read([&](sqlite3* db) -> int {
        if (point.nType != 0)
            valid = pictureExists(db, point.lLinkId);
        else if (point.nChnType == CHN_TYPE_DEVICE)
            valid = rowExists(db, "SELECT 1 FROM devices WHERE id = ?", point.lLinkId);
        else
            valid = rowExists(db, "SELECT 1 FROM channels WHERE id = ?", point.lLinkId);
        return 0;
    });
    return valid ? 1 : 0;
}

int SvcEmap::EmapGetRelatedPoint(long long channelId, CEmapPointBean& point) const
{
    if (const int rc = requireSession())
        return rc;
    CEmapPointBean got;
    // The comparison in ORDER BY is 0 or 1, so spots of type 13 sort last. If id 9 is the link of
    // such a spot 3 and of a channel's spot 8, spot 8 is returned despite its higher id.
    const int rc = core().store().read([&](sqlite3* db) -> int {
        // A channel's own spot first; a device id finds the device's spot.
        Statement st(db, selectElements("WHERE kind = 0 AND link_id = ? "
                                        "ORDER BY chn_type = 13, id LIMIT 1")
                             .c_str());
        st.bind(1, channelId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        got = pointFrom(st);
        return 0;
    });
    if (rc == 0)
        point = got;
    return rc;
}

int SvcEmap::EmapGetRelatedAlarm(long long id, std::list<long long>& alarmIds) const
{
    if (const int rc = requireSession())
        return rc;
    std::list<long long> got;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement el(db, "SELECT kind, link_id, chn_type, cleared_after FROM emap_elements "
                         "WHERE id = ?");
        el.bind(1, id);
        if (!el.next())
            return el.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        if (el.int32(0) != 0)
            return 0; // zones carry no alarms of their own
        // The link of a device spot is a device id, so it collects the alarms of the whole device;
        // other spots match the alarm's source itself.
        const bool device = el.int32(2) == CHN_TYPE_DEVICE;
        Statement st(db, device ? "SELECT id FROM alarms WHERE device_id = ? AND id > ? "
                                  "ORDER BY id"
                                : "SELECT id FROM alarms WHERE source_id = ? AND id > ? "
                                  "ORDER BY id");
        // Only alarms above the spot's mark count: with cleared_after at 120, alarms 118, 121 and
        // 125 give 121 and 125.
        st.bind(1, el.int64(1)).bind(2, el.int64(3));
        while (st.next())
            got.push_back(st.int64(0));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        alarmIds.swap(got);
    return rc;
}

// Deletes no alarm but moves the spot's mark up to the newest one. If that is 120,
// EmapGetRelatedAlarm() leaves out everything up to 120 and lists 121 again when it comes. A zone
// has no mark to move and answers NOT_FOUND.
int SvcEmap::EmapClearAlarm(long long id) const
{
    if (const int rc = requireViewer())
        return rc;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement up(db, "UPDATE emap_elements SET cleared_after = ? WHERE id = ? AND kind = 0");
        up.bind(1, newestAlarm(db)).bind(2, id);
        if (!up.exec())
            return SvcErr::DB_OPERATION_FAILED;
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        core().bus().post(CEventBean(SvcEvent::EMAP_ALARM_STATE, 0, 0, 0));
    return rc;
}

namespace {

// Both picture queries select id, name, file_name and path in this order.
CEmapPic picFrom(const Statement& st)
{
    CEmapPic p;
    p.lId = st.int64(0);
    p.strName = st.qtext(1);
    p.strFileName = st.qtext(2);
    p.strPath = st.qtext(3);
    return p;
}

} // namespace

int SvcEmap::PicGetElement(long long id, CEmapPic& pic) const
{
    if (const int rc = requireSession())
        return rc;
    CEmapPic got;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, name, file_name, path FROM emap_pictures WHERE id = ?");
        st.bind(1, id);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        got = picFrom(st);
        return 0;
    });
    if (rc == 0)
        pic = got;
    return rc;
}

int SvcEmap::PicQueryElement(std::list<CEmapPic>& pics) const
{
    if (const int rc = requireSession())
        return rc;
    // Filled aside, so pics is replaced only after a complete read. With no pictures stored it
    // becomes empty and the answer is 0.
    std::list<CEmapPic> got;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, name, file_name, path FROM emap_pictures ORDER BY id");
        while (st.next())
            got.push_back(picFrom(st));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        pics.swap(got);
    return rc;
}

// Works in a fixed order: check the name and the file, insert a row to get an id, write the file
// under that id, then complete the row. On success pic describes the stored copy, its path
// included, and no longer the file it was made from.
int SvcEmap::PicAddElement(CEmapPic& pic)
{
    if (const int rc = requireRight(SvcRight::EMAP_EDIT))
        return rc;
    const QString name = pic.strName;
    if (name.isEmpty())
        return SvcErr::NAME_EMPTY;
    if (name.size() > kMaxNameChars)
        return SvcErr::NAME_TOO_LONG;
    if (!validShownName(name.toStdString()))
        return SvcErr::INVALID_PARAM;
    // Holds the content that passed the check. The same bytes are written below, so the source
    // file is not opened a second time, when it could have changed.
    QByteArray bytes;
    unsigned format = 0;
    if (const int refused = mapFileRefusal(pic.strPath, bytes, format))
        return refused;
    const QString ext = QLatin1String(pictureExtension(format));

    const QString dir = CCommonUtil::GetPicTempDir();
    CEmapPic stored;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        // The row starts with the name alone, because the file name is built from the id this
        // insert yields: id 12 with the extension png becomes 12.png. That also keeps two pictures
        // of the same name apart.
        Statement ins(db, "INSERT INTO emap_pictures(name) VALUES(?)");
        ins.bind(1, name);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        const long long id = sqlite3_last_insert_rowid(db);
        if (id > INT_MAX)
            return SvcErr::RANGE_EXCEEDED;
        stored.lId = id;
        stored.strName = name;
        stored.strFileName = QStringLiteral("%1.%2").arg(id).arg(ext);
        // The two parts are joined as they are, so the directory has to end with its separator.
        stored.strPath = dir + stored.strFileName;
        // QSaveFile writes to a temporary file and puts it in place only in commit(), so a short
        // write or a full disk leaves no half picture under the final name.
        QSaveFile out(stored.strPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return SvcErr::IO_FAILED;
        Statement up(db, "UPDATE emap_pictures SET file_name = ?, path = ? WHERE id = ?");
        up.bind(1, stored.strFileName).bind(2, stored.strPath).bind(3, id);
        // The file is already in place by now. It is taken away again, as no row would point to
        // it.
        if (!up.exec()) {
            QFile::remove(stored.strPath);
            return SvcErr::DB_OPERATION_FAILED;
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    pic = stored;
    return 0;
}

// Deleting a picture also deletes each map that shows it, with everything below that map. An id
// listed twice is answered with NOT_FOUND the second time, because its row is gone by then.
int SvcEmap::PicDelElements(std::list<CBatchTaskResult>& items)
{
    if (const int rc = requireRight(SvcRight::EMAP_EDIT))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    std::list<CBatchTaskResult> answered = items;
    std::set<long long> parents;
    QStringList files;
    int mapsRemoved = 0;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        for (CBatchTaskResult& item : answered) {
            Statement pic(db, "SELECT path FROM emap_pictures WHERE id = ?");
            pic.bind(1, item.lId);
            if (!pic.next()) {
                if (pic.failed())
                    return SvcErr::DB_OPERATION_FAILED;
                item.nResult = SvcErr::NOT_FOUND;
                continue;
            }
            files << pic.qtext(0);
            Statement maps(db, "SELECT id, parent_id FROM emap_elements WHERE kind <> 0 AND "
                               "link_id = ?");
            maps.bind(1, item.lId);
            // Collected in full before anything is deleted: deleteSubtree() removes rows from the
            // table this query walks, and SQLite does not define whether a row deleted during a
            // select still turns up in it.
            std::list<std::pair<long long, long long>> zones;
            while (maps.next())
                zones.emplace_back(maps.int64(0), maps.int64(1));
            if (maps.failed())
                return SvcErr::DB_OPERATION_FAILED;
            for (const auto& z : zones) {
                // The map itself is counted here, as deleteSubtree() adds only those below it. If
                // maps 4 and 6 both show the picture and 6 lies below 4, 6 is counted twice and
                // its own deletion then finds no rows. That does no harm, as the total is only
                // compared with 0.
                ++mapsRemoved;
                parents.insert(z.second);
                if (const int d = deleteSubtree(db, z.first, mapsRemoved))
                    return d;
            }
            Statement del(db, "DELETE FROM emap_pictures WHERE id = ?");
            del.bind(1, item.lId);
            if (!del.exec())
                return SvcErr::DB_OPERATION_FAILED;
            item.nResult = 0;
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    // The rows are gone for good: only now may their files go.
    for (const QString& f : files)
        QFile::remove(f);
    items.swap(answered);
    postChanged(parents);
    // Unlike in deleteElements(), a single map without others below it is enough for the reload
    // event, since the caller named a picture and not the maps that went with it.
    if (mapsRemoved > 0)
        core().bus().post(CEventBean(SvcEvent::EMAP_RELOAD, 0, 0, 0));
    return 0;
}

namespace svc {

// One bound id serves all three places of ?1. For channel 40 of device 9, a spot linked to 40
// matches, and so does a type 13 spot linked to 9. If no channel has the id, COALESCE falls back
// to the id itself, so an alarm raised by a device finds the device's spot.
bool emapShowsSource(sqlite3* db, long long sourceId)
{
    // The spot of the channel, or of the device the alarm came from.
    Statement st(db, "SELECT 1 FROM emap_elements WHERE kind = 0 AND ((chn_type <> 13 AND "
                     "link_id = ?1) OR (chn_type = 13 AND link_id = COALESCE((SELECT "
                     "device_id FROM channels WHERE id = ?1), ?1))) LIMIT 1");
    st.bind(1, sourceId);
    return st.next();
}

// Takes the answer of emapShowsSource() as a flag, so the lookup can run within the alarm's write
// and the event can follow later without another read. The event names no map or spot.
void emapAlarmRaised(Core& c, bool shown)
{
    if (shown)
        c.bus().post(CEventBean(SvcEvent::EMAP_ALARM_STATE, 0, 0, 0));
}

} // namespace svc
