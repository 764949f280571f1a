// Video walls of the simulated decoders in the store: the walls, their
// screens' bindings and the decoders' capability. A wall's scene is kept as
// one JSON object (wall_windows.cpp changes it, wall_scenes.cpp saves it).

#include "svc_video_walls.h"

#include "base/log.h"
#include "core/core.h"
#include "core/site_settings.h"
#include "core/text_checks.h"
#include "core/wall_scene_codec.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_devices.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "wall_panes.h"
#include "wall_records.h"
#include "wall_store.h"

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <set>

using namespace svc;

namespace {

// The order matters: readWall and readWallRow fetch these columns by index, so a new column
// belongs at the end or the indexes must change with it.
const char* kWallColumns =
    "id, kind, dev_id, name, cols, rows, video_fmt, usable, free_wnd, scene, "
    "wall_no, small_pitch, led_width, led_height, spec_led_width, "
    "spec_led_height";

// Columns 7 to 9 (usable, free_wnd, scene) are skipped because CVideoWallInfo is not filled with
// them; readWallRow hands them out separately. The bindings come from readBinds.
void readWall(const Statement& st, CVideoWallInfo& w)
{
    w.lWallId = st.int64(0);
    w.nWallType = st.int32(1);
    w.lDevId = st.int64(2);
    w.strName = st.text(3);
    w.nCols = st.int32(4);
    w.nRows = st.int32(5);
    w.nVideoFmt = st.int32(6);
    w.nWallNo = st.int32(10);
    w.bSmallPitchLed = st.int32(11);
    w.nLedWidth = st.int32(12);
    w.nLedHeight = st.int32(13);
    w.nSpecLedWidth = st.int32(14);
    w.nSpecLedHeight = st.int32(15);
}

// Needs lWallId and nVideoFmt to be filled in already: the first selects the rows, the second
// decides which screens have a format of their own. With wall format 3, a screen stored with 3 or
// VIDEO_FMT_NONE gets no entry in mapScreenFmt, and one stored with 5 does.
int readBinds(sqlite3* db, CVideoWallInfo& wall)
{
    wall.mapBind.clear();
    wall.mapScreenFmt.clear();
    Statement st(db, "SELECT screen, chn_id, video_fmt FROM wall_binds WHERE wall_id = ? "
                     "ORDER BY screen");
    st.bind(1, wall.lWallId);
    while (st.next()) {
        CVideoWallBindInfo b;
        b.lChnId = st.int64(1);
        wall.mapBind[st.int64(0)] = b;
        const int fmt = st.int32(2);
        if (fmt != VIDEO_FMT_NONE && fmt != wall.nVideoFmt)
            wall.mapScreenFmt[st.int64(0)] = fmt;
    }
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// The model of a device, or null when the site has no such model.
const SimDecoderModel* deviceModel(sqlite3* db, long long dev, int* kind = nullptr,
                                   int* devClass = nullptr)
{
    // kind and devClass are written only when the device exists. A caller that starts devClass at
    // -1 can therefore tell an unknown device (still -1) from a known one whose model the site
    // lacks, since both return null.
    Statement st(db, "SELECT model, kind, dev_class FROM devices WHERE id = ?");
    st.bind(1, dev);
    if (!st.next())
        return nullptr;
    if (kind)
        *kind = st.int32(1);
    if (devClass)
        *devClass = st.int32(2);
    return core().settings().decoderModel(st.text(0));
}

// The device whose capability a wall has: its own, else (a decoder wall)
// that of its first bound output.
long long capDevice(const CVideoWallInfo& wall)
{
    // A decoder wall without bindings has no device to ask, so its own lDevId is returned and
    // callers then find no model.
    if (wall.lDevId > 0 || wall.mapBind.empty())
        return wall.lDevId;
    return SvcDeviceOfChannel(wall.mapBind.begin()->second.lChnId);
}

bool hasDecodingCard(sqlite3* db, long long dev)
{
    Statement st(db, "SELECT 1 FROM channels WHERE device_id = ? AND type = ? LIMIT 1");
    st.bind(1, dev).bind(2, int(CHANNEL_TYPE_CARD_OUTPUT));
    return st.next();
}

// Checks a wall about to be stored: its name, kind, device, size and
// bindings, and the limits on the number of walls. except is the wall being
// edited (-1 for a new one).
int checkWall(sqlite3* db, const CVideoWallInfo& wall, long long except)
{
    // Length is measured on the trimmed name. The add and edit calls trim before they come here,
    // so what is checked is what gets stored.
    const QString name = QString::fromStdString(wall.strName).trimmed();
    if (name.isEmpty() || name.size() > SvcVideoWalls::kMaxWallNameChars
        || !validShownName(wall.strName))
        return SvcErr::INVALID_PARAM;
    if (wall.nWallType < VIDEO_WALL_DC || wall.nWallType > VIDEO_WALL_CARD)
        return SvcErr::INVALID_PARAM;
    if (wall.nVideoFmt < 0 || wall.nVideoFmt > VIDEO_FMT_NONE)
        return SvcErr::INVALID_PARAM;
    // The edited wall is left out of the count, so it can still be saved when the site is already
    // at the limit. For a new wall except is -1 and the existing walls count.
    if (wallCountOf(db, "SELECT COUNT(*) FROM video_walls WHERE id <> ?", except)
        >= SvcVideoWalls::kMaxWalls)
        return SvcErr::RANGE_EXCEEDED;
    // Card walls have a limit of their own on top of the general one.
    if (wall.nWallType == VIDEO_WALL_CARD
        && wallCountOf(db, "SELECT COUNT(*) FROM video_walls WHERE id <> ? AND kind = ?", except,
                       VIDEO_WALL_CARD)
               >= SvcVideoWalls::kMaxCardWalls)
        return SvcErr::RANGE_EXCEEDED;

    // Kinds 1 and 2 live on one device; a decoder wall may bind outputs of
    // several decoders.
    const bool oneDevice = wall.nWallType != VIDEO_WALL_DC;
    // Stays -1 when deviceModel finds no device, which the test below turns into INVALID_PARAM.
    int devClass = -1;
    const SimDecoderModel* model = nullptr;
    if (oneDevice) {
        model = deviceModel(db, wall.lDevId, nullptr, &devClass);
        if (devClass < 0)
            return SvcErr::INVALID_PARAM;
        if (wall.nWallType == VIDEO_WALL_KV && devClass != DEVICE_TYPE_DECODER)
            return SvcErr::INVALID_PARAM;
        if (wall.nWallType == VIDEO_WALL_CARD && !hasDecodingCard(db, wall.lDevId))
            return SvcErr::INVALID_PARAM;
        const long long onDevice = wallCountOf(
            db, "SELECT COUNT(*) FROM video_walls WHERE id <> ? AND dev_id = ?", except,
            wall.lDevId);
        // A device whose model is unknown has no limit to compare with and is refused the same way
        // as one that is full.
        if (!model || onDevice >= model->cap.nMaxWall)
            return SvcErr::RANGE_EXCEEDED;
    } else {
        model = deviceModel(db, capDevice(wall));
    }
    // Without a model, as for a decoder wall that has no bindings yet, the grid may be up to 36 by
    // 36.
    const int maxRows = model ? model->cap.nMaxRow : 36;
    const int maxCols = model ? model->cap.nMaxCol : 36;
    if (wall.nRows < 1 || wall.nCols < 1 || wall.nRows > maxRows || wall.nCols > maxCols)
        return SvcErr::INVALID_PARAM;
    // LED sizes matter only for a small pitch wall. The screen size must be positive, while the
    // special sizes may be zero.
    if (wall.bSmallPitchLed
        && (wall.nLedWidth <= 0 || wall.nLedHeight <= 0 || wall.nSpecLedWidth < 0
            || wall.nSpecLedHeight < 0))
        return SvcErr::INVALID_PARAM;

    // Screens are numbered from 1 to rows times columns, so a wall of 2 rows and 3 columns accepts
    // 1 to 6 and refuses 0 and 7. The cast makes the product 64 bits wide, like the screen keys.
    const long long screens = static_cast<long long>(wall.nRows) * wall.nCols;
    // Collects the outputs seen so far; a failed insert means the same output is bound to two
    // screens of this wall.
    std::set<long long> outputs;
    // Both statements are prepared once and run for each binding, which is why the loop resets
    // them before it binds new values.
    Statement chn(db, "SELECT device_id, type FROM channels WHERE id = ?");
    Statement taken(db, "SELECT 1 FROM wall_binds WHERE chn_id = ? AND wall_id <> ?");
    for (const auto& kv : wall.mapBind) {
        const long long out = kv.second.lChnId;
        if (kv.first < 1 || kv.first > screens || !outputs.insert(out).second)
            return SvcErr::INVALID_PARAM;
        chn.reset();
        chn.bind(1, out);
        if (!chn.next())
            return SvcErr::INVALID_PARAM;
        const int type = chn.int32(1);
        const int wanted = wall.nWallType == VIDEO_WALL_CARD ? int(CHANNEL_TYPE_CARD_OUTPUT)
                                                             : int(CHANNEL_TYPE_DECODER);
        // Besides the right channel type, walls of one device accept only that device's own
        // outputs.
        if (type != wanted || (oneDevice && chn.int64(0) != wall.lDevId))
            return SvcErr::INVALID_PARAM;
        // An output can serve one wall at a time. The wall's own rows are left out, so an edit may
        // keep its outputs or move them between screens.
        taken.reset();
        taken.bind(1, out).bind(2, except);
        if (taken.next())
            return SvcErr::INVALID_PARAM;
    }
    // Formats are checked even for screens that have no binding, but writeBinds stores them only
    // for bound screens.
    for (const auto& kv : wall.mapScreenFmt)
        if (kv.first < 1 || kv.first > screens || kv.second < 0 || kv.second > VIDEO_FMT_NONE)
            return SvcErr::INVALID_PARAM;
    return 0;
}

// Stores the bindings of a checked wall in place of its old ones; tells
// whether they changed.
int writeBinds(sqlite3* db, const CVideoWallInfo& wall, bool& changed)
{
    // The copy carries the id and the format because readBinds works from both. The old bindings
    // have to be read before the DELETE below removes them.
    CVideoWallInfo before;
    before.lWallId = wall.lWallId;
    before.nVideoFmt = wall.nVideoFmt;
    if (const int rc = readBinds(db, before))
        return rc;
    std::map<long long, long long> was;
    std::map<long long, long long> now;
    for (const auto& kv : before.mapBind)
        was[kv.first] = kv.second.lChnId;
    for (const auto& kv : wall.mapBind)
        now[kv.first] = kv.second.lChnId;
    // Only the pairs of screen and output are compared. Moving output 12 from screen 1 to screen 2
    // counts as a change; giving screen 1 another video format does not.
    changed = was != now;
    Statement del(db, "DELETE FROM wall_binds WHERE wall_id = ?");
    del.bind(1, wall.lWallId);
    if (!del.exec())
        return SvcErr::DB_OPERATION_FAILED;
    Statement ins(db, "INSERT INTO wall_binds(wall_id, screen, chn_id, video_fmt) "
                      "VALUES(?, ?, ?, ?)");
    for (const auto& kv : wall.mapBind) {
        // A screen without a format of its own is stored as VIDEO_FMT_NONE, which readBinds takes
        // to mean the wall's format.
        const auto fmt = wall.mapScreenFmt.find(kv.first);
        ins.reset();
        ins.bind(1, wall.lWallId)
            .bind(2, kv.first)
            .bind(3, kv.second.lChnId)
            .bind(4, fmt == wall.mapScreenFmt.end() ? VIDEO_FMT_NONE : fmt->second);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

// The callers pass action 0 for an added wall, 1 for a deleted one and 2 for an edited one, and
// call this only after the write has succeeded.
void announceWall(long long wallId, int action, bool bindingsChanged)
{
    core().bus().post(CEventBean(SvcEvent::WALL_CHANGED, wallId, action, 0));
    if (bindingsChanged)
        core().bus().post(CEventBean(SvcEvent::DECODER_BINDINGS, wallId, 0, 0));
}

// where becomes part of the SQL text, so it must be a fixed string from the code: either empty or
// a clause with exactly one placeholder, which arg fills. The list is cleared at the start and
// filled only on full success; one wall whose bindings cannot be read fails the whole call.
int readWalls(const char* where, long long arg, std::list<CVideoWallInfo>& walls)
{
    walls.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallInfo> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        const std::string sql = std::string("SELECT ") + kWallColumns + " FROM video_walls " + where
                                + " ORDER BY id";
        Statement st(db, sql.c_str());
        if (*where)
            st.bind(1, arg);
        while (st.next()) {
            CVideoWallInfo w;
            readWall(st, w);
            found.push_back(w);
        }
        if (st.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        for (CVideoWallInfo& w : found)
            if (const int r = readBinds(db, w))
                return r;
        return 0;
    });
    if (rc == 0)
        walls.swap(found);
    return rc;
}

// The lowest wall number no wall has.
int freeWallNo(sqlite3* db)
{
    // Gaps are used again: with 1, 2 and 4 taken the result is 3, and with no walls it is 1.
    std::set<int> used;
    Statement st(db, "SELECT wall_no FROM video_walls");
    while (st.next())
        used.insert(st.int32(0));
    int n = 1;
    while (used.count(n))
        ++n;
    return n;
}

} // namespace

namespace svc {

// The three pointers may be null when the caller has no use for the value. wall is already partly
// filled if reading the bindings fails, so callers that must leave their argument alone pass a
// local.
int readWallRow(sqlite3* db, long long wallId, CVideoWallInfo& wall, int* usable, int* freeWnd,
                std::string* scene)
{
    const std::string sql = std::string("SELECT ") + kWallColumns
                            + " FROM video_walls WHERE id = ?";
    Statement st(db, sql.c_str());
    st.bind(1, wallId);
    // No row and a failed query look the same to next(); failed() tells them apart.
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    readWall(st, wall);
    if (usable)
        *usable = st.int32(7);
    if (freeWnd)
        *freeWnd = st.int32(8);
    if (scene)
        *scene = st.text(9);
    return readBinds(db, wall);
}

int wallCapability(sqlite3* db, const CVideoWallInfo& wall, int usable, int freeWnd,
                   CADUCapability& cap)
{
    // When a model is found, usable and freeWnd are ignored; they only shape the fallback below.
    if (const SimDecoderModel* m = deviceModel(db, capDevice(wall))) {
        cap = m->cap;
        return 0;
    }
    // A wall stored before walls had devices.
    CADUCapability c;
    c.bUsable = usable ? 1 : 0;
    c.nMaxWall = 4;
    c.nMaxScene = 32;
    c.nMaxRow = 8;
    c.nMaxCol = 8;
    // A decoder wall gets a flat 64 windows, the other kinds 16 for each screen: 2 rows by 3
    // columns give 96.
    c.nMaxWnd = wall.nWallType == VIDEO_WALL_DC ? 64 : wall.nCols * wall.nRows * 16;
    c.nMinWndWidth = 64;
    c.nMinWndHeight = 64;
    c.nMaxLed = 8;
    c.nMaxLedLine = 4;
    c.nMaxLedText = 256;
    // One flag drives the whole group: free windows may overlap and move, and without them
    // nWndSecond is set instead.
    c.bWndOverlap = freeWnd;
    c.bWndMovable = freeWnd;
    c.nWndOpenMode = wall.nWallType == VIDEO_WALL_DC ? 2 : 1;
    c.nFreeWnd = freeWnd;
    c.nWndSecond = freeWnd ? 0 : 1;
    c.nDefVideoFmt = wall.nVideoFmt;
    c.listVideoFmt = {wall.nVideoFmt};
    c.bSupportDecode = wall.nWallType != VIDEO_WALL_CARD;
    cap = c;
    return 0;
}

// COUNT(*) yields one row even for an empty table, so -1 means that the query itself did not work.
// The public counting calls turn it into 0.
long long wallCountOf(sqlite3* db, const char* sql, long long a)
{
    Statement st(db, sql);
    st.bind(1, a);
    return st.next() ? st.int64(0) : -1;
}

long long wallCountOf(sqlite3* db, const char* sql, long long a, long long b)
{
    Statement st(db, sql);
    st.bind(1, a).bind(2, b);
    return st.next() ? st.int64(0) : -1;
}

void announceWallItems(int code, long long wallId, const std::list<long long>& ids, int kind)
{
    // The list lives on the heap because the event carries its address as a number and is read
    // after this function has returned. It is passed to postKept along with the event and must not
    // be deleted here.
    auto* changes = new std::list<CVideoWallChange>();
    for (long long id : ids) {
        CVideoWallChange c;
        c.v1 = id;
        c.v2 = wallId;
        changes->push_back(c);
    }
    core().bus().postKept(CEventBean(code, reinterpret_cast<long long>(changes), kind, 0), changes);
    // Of the codes passed in, only a change of windows also refreshes the wall's panes.
    if (code == SvcEvent::WALL_WINDOWS)
        wallPanesChanged(wallId);
}

void announceWallScene(long long wallId)
{
    wallPanesChanged(wallId);
    // A list with a single entry whose v1 is the wall itself, unlike announceWallItems, where v1
    // is the item and v2 the wall.
    auto* changes = new std::list<CVideoWallChange>(1);
    changes->front().v1 = wallId;
    core().bus().postKept(
        CEventBean(SvcEvent::WALL_SCENES, reinterpret_cast<long long>(changes), 2, 0), changes);
}

} // namespace svc

int SvcVideoWalls::VideoWallGetList(std::list<CVideoWallInfo>& walls)
{
    return readWalls("", 0, walls);
}

int SvcVideoWalls::VideoWallGetListOfDev(DEV_ID dev, std::list<CVideoWallInfo>& walls)
{
    // Refused before readWalls runs, so in that case the caller's list keeps its old content.
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::Wall))
        return rc;
    return readWalls("WHERE dev_id = ?", dev, walls);
}

int SvcVideoWalls::VideoWallGetWall(long long wallId, CVideoWallInfo& wall)
{
    if (const int rc = requireSession())
        return rc;
    // Read into a local, as readWallRow may fail after it has filled in part of the wall.
    CVideoWallInfo found;
    const int rc = core().store().read([&](sqlite3* db) { return readWallRow(db, wallId, found); });
    if (rc == 0)
        wall = found;
    return rc;
}

int SvcVideoWalls::VideoWallAddWall(CVideoWallInfo& wall)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    // The work is done on a copy. The caller's wall receives only the new id and number, and only
    // on success; its name is not replaced by the trimmed one.
    CVideoWallInfo w = wall;
    w.strName = QString::fromStdString(w.strName).trimmed().toStdString();
    // Clearing the device makes capDevice fall back to the first bound output.
    if (w.nWallType == VIDEO_WALL_DC)
        w.lDevId = 0;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        if (const int r = checkWall(db, w, -1))
            return r;
        // Picked in the same write as the INSERT, so that the number is still free when the row
        // goes in.
        w.nWallNo = freeWallNo(db);
        Statement ins(db, "INSERT INTO video_walls(kind, dev_id, name, cols, rows, video_fmt, "
                          "usable, free_wnd, scene, wall_no, small_pitch, led_width, led_height, "
                          "spec_led_width, spec_led_height) "
                          "VALUES(?, ?, ?, ?, ?, ?, 1, 0, ?, ?, ?, ?, ?, ?, ?)");
        ins.bind(1, w.nWallType)
            .bind(2, w.lDevId)
            .bind(3, w.strName)
            .bind(4, w.nCols)
            .bind(5, w.nRows)
            .bind(6, w.nVideoFmt)
            .bind(7, encodeScene({}))
            .bind(8, w.nWallNo)
            .bind(9, w.bSmallPitchLed ? 1 : 0)
            .bind(10, w.nLedWidth)
            .bind(11, w.nLedHeight)
            .bind(12, w.nSpecLedWidth)
            .bind(13, w.nSpecLedHeight);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        // Read before writeBinds, whose own inserts could replace the last row id.
        w.lWallId = sqlite3_last_insert_rowid(db);
        // Not needed here: a new wall had no bindings, so the announcement below only asks whether
        // it has any now.
        bool changed = false;
        return writeBinds(db, w, changed);
    });
    if (rc != 0)
        return rc;
    wall.lWallId = w.lWallId;
    // The number is part of the wall's label: the caller shows the wall
    // as a restart will.
    wall.nWallNo = w.nWallNo;
    svcLog(2, "svc/video_walls", __LINE__,
           QStringLiteral("Video wall %1 added (%2)")
               .arg(w.lWallId)
               .arg(QString::fromStdString(w.strName)));
    announceWall(w.lWallId, 0, !w.mapBind.empty());
    return 0;
}

int SvcVideoWalls::VideoWallEditWall(CVideoWallInfo& wall)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    CVideoWallInfo w = wall;
    w.strName = QString::fromStdString(w.strName).trimmed().toStdString();
    bool bindsChanged = false;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo old;
        // An unknown id ends here with NOT_FOUND.
        if (const int r = readWallRow(db, w.lWallId, old))
            return r;
        // A wall keeps its kind, and a decoder wall stays without a device.
        if (w.nWallType != old.nWallType)
            return SvcErr::INVALID_PARAM;
        if (w.nWallType == VIDEO_WALL_DC)
            w.lDevId = old.lDevId;
        if (const int r = checkWall(db, w, w.lWallId))
            return r;
        // Kind, wall number, usable, free_wnd and scene are not in the list, so an edit leaves the
        // wall's windows and scenes as they are.
        Statement up(db, "UPDATE video_walls SET dev_id = ?, name = ?, cols = ?, rows = ?, "
                         "video_fmt = ?, small_pitch = ?, led_width = ?, led_height = ?, "
                         "spec_led_width = ?, spec_led_height = ? WHERE id = ?");
        up.bind(1, w.lDevId)
            .bind(2, w.strName)
            .bind(3, w.nCols)
            .bind(4, w.nRows)
            .bind(5, w.nVideoFmt)
            .bind(6, w.bSmallPitchLed ? 1 : 0)
            .bind(7, w.nLedWidth)
            .bind(8, w.nLedHeight)
            .bind(9, w.nSpecLedWidth)
            .bind(10, w.nSpecLedHeight)
            .bind(11, w.lWallId);
        if (!up.exec())
            return SvcErr::DB_OPERATION_FAILED;
        return writeBinds(db, w, bindsChanged);
    });
    if (rc != 0)
        return rc;
    announceWall(w.lWallId, 2, bindsChanged);
    return 0;
}

int SvcVideoWalls::VideoWallCheckWallExist(CVideoWallInfo& wall)
{
    if (const int rc = requireSession())
        return rc;
    return core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT 1 FROM video_walls WHERE id = ?");
        st.bind(1, wall.lWallId);
        if (st.next())
            return 0;
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    });
}

int SvcVideoWalls::VideoWallDelWall(std::list<CBatchTaskResult>& items)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    // Results go into a copy that is swapped in at the end, so a failed write leaves the caller's
    // items without half-filled answers.
    std::list<CBatchTaskResult> answered = items;
    std::list<std::pair<long long, bool>> gone; // wall, had bindings
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement binds(db, "SELECT COUNT(*) FROM wall_binds WHERE wall_id = ?");
        // Bindings and power settings go with the row; scenes, windows and
        // LEDs live in it.
        Statement del(db, "DELETE FROM video_walls WHERE id = ?");
        for (CBatchTaskResult& item : answered) {
            // Counted before the delete, because the bindings disappear together with the wall's
            // row.
            binds.reset();
            binds.bind(1, item.lId);
            const bool bound = binds.next() && binds.int64(0) > 0;
            del.reset();
            del.bind(1, item.lId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            // sqlite3_changes counts the rows of the DELETE just run, so 0 means there was no such
            // wall. For the ids 4, 4 and 9 with 9 unknown, the answers are 0, NOT_FOUND and
            // NOT_FOUND; the call still returns 0 and wall 4 is announced once.
            item.nResult = sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
            if (item.nResult == 0)
                gone.emplace_back(item.lId, bound);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    items.swap(answered);
    for (const auto& g : gone) {
        cancelWallPowerDelay(g.first);
        announceWall(g.first, 1, g.second);
    }
    return 0;
}

int SvcVideoWalls::VideoWallGetCap(CVideoWallInfo& wall, CADUCapability& cap)
{
    if (const int rc = requireSession())
        return rc;
    CADUCapability found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        // A wall not stored yet has the capability of its device.
        if (wall.lWallId <= 0) {
            // Without this test wallCapability would answer with its fallback values for a device
            // that has no model.
            if (!deviceModel(db, capDevice(wall)))
                return int(SvcErr::NOT_FOUND);
            return wallCapability(db, wall, 1, 0, found);
        }
        // For a stored wall only the id is taken from the caller; the rest comes from the store.
        CVideoWallInfo w;
        int usable = 0;
        int freeWnd = 0;
        if (const int r = readWallRow(db, wall.lWallId, w, &usable, &freeWnd))
            return r;
        return wallCapability(db, w, usable, freeWnd, found);
    });
    if (rc == 0)
        cap = found;
    return rc;
}

int SvcVideoWalls::KvDevGetCap(DEV_ID dev, CADUCapability& cap)
{
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::Wall))
        return rc;
    if (const int rc = requireSession())
        return rc;
    CADUCapability found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        int devClass = -1;
        // Three outcomes: no such device gives NOT_FOUND, a device with an unknown model gives
        // NOT_SUPPORTED, and otherwise the model's capability is copied out.
        const SimDecoderModel* m = deviceModel(db, dev, nullptr, &devClass);
        if (devClass < 0)
            return int(SvcErr::NOT_FOUND);
        if (!m)
            return int(SvcErr::NOT_SUPPORTED);
        found = m->cap;
        return 0;
    });
    if (rc == 0)
        cap = found;
    return rc;
}

int SvcVideoWalls::VideoWallGetDevWallNum(DEV_ID dev)
{
    // The return value is a count, not an error code, so a missing session and a failed query both
    // read as 0.
    if (requireSession() != 0)
        return 0;
    const int n = core().store().read([&](sqlite3* db) -> int {
        return int(wallCountOf(db, "SELECT COUNT(*) FROM video_walls WHERE dev_id = ?", dev));
    });
    return std::max(0, n);
}

int SvcVideoWalls::CheckDecDevWallExist(DEV_ID dev, tagVideoWallType kind)
{
    if (requireSession() != 0)
        return 0;
    const int n = core().store().read([&](sqlite3* db) -> int {
        return int(wallCountOf(db, "SELECT COUNT(*) FROM video_walls WHERE dev_id = ? AND kind = ?",
                               dev, int(kind)));
    });
    // Reduced to yes or no; the -1 of a failed query counts as no.
    return n > 0 ? 1 : 0;
}

int SvcVideoWalls::GetCardVideoWallCount()
{
    if (requireSession() != 0)
        return 0;
    const int n = core().store().read([&](sqlite3* db) -> int {
        return int(
            wallCountOf(db, "SELECT COUNT(*) FROM video_walls WHERE kind = ?", VIDEO_WALL_CARD));
    });
    return std::max(0, n);
}

int SvcDevices::DevCheckDevCard(DEV_ID dev)
{
    // The answer travels as the return value of the read: 1 when the device has a card output
    // channel, 0 when not.
    return core().store().read([&](sqlite3* db) { return hasDecodingCard(db, dev) ? 1 : 0; });
}

int SvcDevices::DevGetChannelStatus(CHN_ID chn, long long wallId, int& status)
{
    status = 0;
    if (const int rc = requireSession())
        return rc;
    int found = 0;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        // Only other walls count: an output bound to wallId itself gives status 0, one bound
        // elsewhere gives 1. status also stays 0 when the call fails, so the return code has to be
        // checked first.
        Statement st(db, "SELECT 1 FROM wall_binds WHERE chn_id = ? AND wall_id <> ?");
        st.bind(1, chn).bind(2, wallId);
        found = st.next() ? 1 : 0;
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        status = found;
    return rc;
}
