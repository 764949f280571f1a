// Video walls of the simulated decoders and the alarm-to-video-wall tasks, in
// the store. A wall's scene and a task's windows are kept as one JSON object.

#include "svc_video_walls.h"

#include "base/log.h"
#include "common_util.h"
#include "core/core.h"
#include "core/site_settings.h"
#include "core/text_checks.h"
#include "core/wall_scene_codec.h"
#include "media/channel_look.h"
#include "media/play_registry.h"
#include "service_manager.h"
#include "store/batch_delete.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_devices.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "wall_panes.h"
#include "wall_store.h"
#include "wall_tasks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>

using namespace svc;

namespace {

constexpr int kLivePlayState = 2;
constexpr int kLivePlayType = 2; // a pane's play type: live video
constexpr int kMaxWindows = 64;

// Panes of a window's split layout (0 to 20); layout 5 is a 2 x 2 split.
// The built-in table only, so that a store transaction never reads custom
// layout records.
constexpr int kWallLayoutPanes[] = {1, 2,  3,  4,  4,  4,  5,  5,  6,  7, 8,
                                    9, 10, 10, 13, 16, 17, 25, 32, 36, 64};

int paneCount(int layout)
{
    if (layout < 0 || layout >= int(sizeof(kWallLayoutPanes) / sizeof(kWallLayoutPanes[0])))
        return 0;
    return kWallLayoutPanes[layout];
}

const char* kWallColumns =
    "id, kind, dev_id, name, cols, rows, video_fmt, usable, free_wnd, scene, "
    "wall_no, small_pitch, led_width, led_height, spec_led_width, "
    "spec_led_height";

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

int readWallRow(sqlite3* db, long long wallId, CVideoWallInfo& wall, int* usable = nullptr,
                int* freeWnd = nullptr, std::string* scene = nullptr)
{
    const std::string sql = std::string("SELECT ") + kWallColumns
                            + " FROM video_walls WHERE id = ?";
    Statement st(db, sql.c_str());
    st.bind(1, wallId);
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

// The model of a device, or null when the site has no such model.
const SimDecoderModel* deviceModel(sqlite3* db, long long dev, int* kind = nullptr,
                                   int* devClass = nullptr)
{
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
    if (wall.lDevId > 0 || wall.mapBind.empty())
        return wall.lDevId;
    return SvcDeviceOfChannel(wall.mapBind.begin()->second.lChnId);
}

int wallCapability(sqlite3* db, const CVideoWallInfo& wall, int usable, int freeWnd,
                   CADUCapability& cap)
{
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
    c.nMaxWnd = wall.nWallType == VIDEO_WALL_DC ? 64 : wall.nCols * wall.nRows * 16;
    c.nMinWndWidth = 64;
    c.nMinWndHeight = 64;
    c.nMaxLed = 8;
    c.nMaxLedLine = 4;
    c.nMaxLedText = 256;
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

bool hasDecodingCard(sqlite3* db, long long dev)
{
    Statement st(db, "SELECT 1 FROM channels WHERE device_id = ? AND type = ? LIMIT 1");
    st.bind(1, dev).bind(2, int(CHANNEL_TYPE_CARD_OUTPUT));
    return st.next();
}

long long countOf(sqlite3* db, const char* sql, long long a)
{
    Statement st(db, sql);
    st.bind(1, a);
    return st.next() ? st.int64(0) : -1;
}

long long countOf(sqlite3* db, const char* sql, long long a, long long b)
{
    Statement st(db, sql);
    st.bind(1, a).bind(2, b);
    return st.next() ? st.int64(0) : -1;
}

// Checks a wall about to be stored: its name, kind, device, size and
// bindings, and the limits on the number of walls. except is the wall being
// edited (-1 for a new one).
int checkWall(sqlite3* db, const CVideoWallInfo& wall, long long except)
{
    const QString name = QString::fromStdString(wall.strName).trimmed();
    if (name.isEmpty() || name.size() > SvcVideoWalls::kMaxWallNameChars
        || !validShownName(wall.strName))
        return SvcErr::INVALID_PARAM;
    if (wall.nWallType < VIDEO_WALL_DC || wall.nWallType > VIDEO_WALL_CARD)
        return SvcErr::INVALID_PARAM;
    if (wall.nVideoFmt < 0 || wall.nVideoFmt > VIDEO_FMT_NONE)
        return SvcErr::INVALID_PARAM;
    if (countOf(db, "SELECT COUNT(*) FROM video_walls WHERE id <> ?", except)
        >= SvcVideoWalls::kMaxWalls)
        return SvcErr::RANGE_EXCEEDED;
    if (wall.nWallType == VIDEO_WALL_CARD
        && countOf(db, "SELECT COUNT(*) FROM video_walls WHERE id <> ? AND kind = ?", except,
                   VIDEO_WALL_CARD)
               >= SvcVideoWalls::kMaxCardWalls)
        return SvcErr::RANGE_EXCEEDED;

    // Kinds 1 and 2 live on one device; a decoder wall may bind outputs of
    // several decoders.
    const bool oneDevice = wall.nWallType != VIDEO_WALL_DC;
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
        const long long onDevice = countOf(
            db, "SELECT COUNT(*) FROM video_walls WHERE id <> ? AND dev_id = ?", except,
            wall.lDevId);
        if (!model || onDevice >= model->cap.nMaxWall)
            return SvcErr::RANGE_EXCEEDED;
    } else {
        model = deviceModel(db, capDevice(wall));
    }
    const int maxRows = model ? model->cap.nMaxRow : 36;
    const int maxCols = model ? model->cap.nMaxCol : 36;
    if (wall.nRows < 1 || wall.nCols < 1 || wall.nRows > maxRows || wall.nCols > maxCols)
        return SvcErr::INVALID_PARAM;
    if (wall.bSmallPitchLed
        && (wall.nLedWidth <= 0 || wall.nLedHeight <= 0 || wall.nSpecLedWidth < 0
            || wall.nSpecLedHeight < 0))
        return SvcErr::INVALID_PARAM;

    const long long screens = static_cast<long long>(wall.nRows) * wall.nCols;
    std::set<long long> outputs;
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
        if (type != wanted || (oneDevice && chn.int64(0) != wall.lDevId))
            return SvcErr::INVALID_PARAM;
        taken.reset();
        taken.bind(1, out).bind(2, except);
        if (taken.next())
            return SvcErr::INVALID_PARAM;
    }
    for (const auto& kv : wall.mapScreenFmt)
        if (kv.first < 1 || kv.first > screens || kv.second < 0 || kv.second > VIDEO_FMT_NONE)
            return SvcErr::INVALID_PARAM;
    return 0;
}

// Stores the bindings of a checked wall in place of its old ones; tells
// whether they changed.
int writeBinds(sqlite3* db, const CVideoWallInfo& wall, bool& changed)
{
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
    changed = was != now;
    Statement del(db, "DELETE FROM wall_binds WHERE wall_id = ?");
    del.bind(1, wall.lWallId);
    if (!del.exec())
        return SvcErr::DB_OPERATION_FAILED;
    Statement ins(db, "INSERT INTO wall_binds(wall_id, screen, chn_id, video_fmt) "
                      "VALUES(?, ?, ?, ?)");
    for (const auto& kv : wall.mapBind) {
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

void announceWall(long long wallId, int action, bool bindingsChanged)
{
    core().bus().post(CEventBean(SvcEvent::WALL_CHANGED, wallId, action, 0));
    if (bindingsChanged)
        core().bus().post(CEventBean(SvcEvent::DECODER_BINDINGS, wallId, 0, 0));
}

// kind: 0 added, 1 deleted, 2 modified; the canvases refresh only the items named.
void announceItems(int code, long long wallId, const std::list<long long>& ids, int kind)
{
    auto* changes = new std::list<CVideoWallChange>();
    for (long long id : ids) {
        CVideoWallChange c;
        c.v1 = id;
        c.v2 = wallId;
        changes->push_back(c);
    }
    core().bus().postKept(CEventBean(code, reinterpret_cast<long long>(changes), kind, 0), changes);
    if (code == SvcEvent::WALL_WINDOWS)
        wallPanesChanged(wallId);
}

using SceneChange =
    std::function<int(const CVideoWallInfo&, const CADUCapability&,
                      std::list<CVideoWallSceneWndBean>&, std::list<CVideoWallLEDBean>&)>;

// Reads, changes and writes back a wall's current scene in one transaction,
// the change seeing what the wall's decoder can do.
int changeSceneCap(long long wallId, const SceneChange& change)
{
    return editWallScene(
        wallId, [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                    std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>& leds,
                    WallSceneSequences&) { return change(wall, cap, windows, leds); });
}

int changeScene(long long wallId,
                const std::function<int(const CVideoWallInfo&, std::list<CVideoWallSceneWndBean>&,
                                        std::list<CVideoWallLEDBean>&)>& change)
{
    return changeSceneCap(
        wallId, [&](const CVideoWallInfo& wall, const CADUCapability&,
                    std::list<CVideoWallSceneWndBean>& windows,
                    std::list<CVideoWallLEDBean>& leds) { return change(wall, windows, leds); });
}

int scenePanes(const std::list<CVideoWallSceneWndBean>& windows)
{
    int n = 0;
    for (const CVideoWallSceneWndBean& w : windows)
        n += paneCount(w.nLayout);
    return n;
}

// Two wall rectangles overlap when they share more than a border line:
// neighbouring windows of a split share their edge coordinate.
bool wallRectsOverlap(const QRect& a, const QRect& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom()
           && b.top() < a.bottom();
}

// Checks the window with id wndId of the scene against the wall's extent and
// the decoder's smallest window and overlap rule, and the scene's panes
// against the decoder's limit.
int checkWindowInScene(const CVideoWallInfo& wall, const CADUCapability& cap,
                       const std::list<CVideoWallSceneWndBean>& windows, int wndId)
{
    if (cap.nMaxWnd > 0 && scenePanes(windows) > cap.nMaxWnd)
        return SvcErr::RANGE_EXCEEDED;
    auto it = std::find_if(windows.begin(), windows.end(),
                           [&](const CVideoWallSceneWndBean& w) { return w.nWndId == wndId; });
    if (it == windows.end())
        return SvcErr::NOT_FOUND;
    const QRect r = it->rcPos;
    if (paneCount(it->nLayout) <= 0 || !r.isValid() || r.left() < 0 || r.top() < 0
        || r.right() > wall.nCols * WALL_SCREEN_UNITS
        || r.bottom() > wall.nRows * WALL_SCREEN_UNITS)
        return SvcErr::INVALID_PARAM;
    int pw = 1;
    int ph = 1;
    if (CCommonUtil::GetRealPixel(wall.nVideoFmt, pw, ph) && pw > 0 && ph > 0) {
        // The smallest size is in output pixels of one screen.
        const long long minW = static_cast<long long>(cap.nMinWndWidth) * WALL_SCREEN_UNITS / pw;
        const long long minH = static_cast<long long>(cap.nMinWndHeight) * WALL_SCREEN_UNITS / ph;
        if (r.right() - r.left() + 1 < minW || r.bottom() - r.top() + 1 < minH)
            return SvcErr::INVALID_PARAM;
    }
    if (!cap.bWndOverlap)
        for (const CVideoWallSceneWndBean& o : windows)
            if (o.nWndId != wndId && !o.bDcOnly && wallRectsOverlap(o.rcPos, r))
                return SvcErr::INVALID_PARAM;
    return 0;
}

int checkTask(const CVideoWallScene& task)
{
    const QString name = QString::fromStdString(task.strName).trimmed();
    if (name.isEmpty() || name.size() > SvcVideoWalls::kMaxTaskNameChars)
        return SvcErr::INVALID_PARAM;
    if (QString::fromStdString(task.strDescription).size() > SvcVideoWalls::kMaxTaskRemarkChars)
        return SvcErr::INVALID_PARAM;
    if (task.listWnd.size() > size_t(kMaxWindows))
        return SvcErr::RANGE_EXCEEDED;
    for (const CVideoWallSceneWndBean& w : task.listWnd) {
        if (paneCount(w.nLayout) <= 0)
            return SvcErr::INVALID_PARAM;
        for (const auto& kv : w.mapSubWnd)
            if (kv.first < 0 || kv.first >= paneCount(w.nLayout) || kv.second.lChnId < 0)
                return SvcErr::INVALID_PARAM;
    }
    return 0;
}

// Checks the wall and the name of a task about to be stored.
int checkTaskInStore(sqlite3* db, const CVideoWallScene& task, long long except)
{
    CVideoWallInfo wall;
    if (const int rc = readWallRow(db, task.lWallId, wall))
        return rc == SvcErr::NOT_FOUND ? int(SvcErr::INVALID_PARAM) : rc;
    Statement st(db, "SELECT 1 FROM wall_tasks WHERE wall_id = ? AND name = ? AND id <> ?");
    st.bind(1, task.lWallId)
        .bind(2, QString::fromStdString(task.strName).trimmed())
        .bind(3, except);
    if (st.next())
        return SvcErr::NAME_EXISTS;
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// The decoders' task numbers of the streams handed to wall panes this run.
class WallStreamTasks : public FamilyState
{
public:
    explicit WallStreamTasks(Core&) {}
    std::atomic<unsigned int> last{0};
};

void announceScene(long long wallId)
{
    wallPanesChanged(wallId);
    auto* changes = new std::list<CVideoWallChange>(1);
    changes->front().v1 = wallId;
    core().bus().postKept(
        CEventBean(SvcEvent::WALL_SCENES, reinterpret_cast<long long>(changes), 2, 0), changes);
}

void announceTasks()
{
    core().bus().post(CEventBean(SvcEvent::ALARM_WALL_TASKS, 0, 0, 0));
}

} // namespace

namespace svc {

int editWallScene(long long wallId, const WallSceneEdit& edit)
{
    return core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        int usable = 0;
        int freeWnd = 0;
        if (const int r = readWallRow(db, wallId, wall, &usable, &freeWnd, &json))
            return r;
        CADUCapability cap;
        if (const int r = wallCapability(db, wall, usable, freeWnd, cap))
            return r;
        std::list<CVideoWallSceneWndBean> windows;
        std::list<CVideoWallLEDBean> leds;
        WallSceneSequences sequences;
        decodeScene(json, windows, &leds, &sequences);
        if (const int r = edit(wall, cap, windows, leds, sequences))
            return r;
        Statement up(db, "UPDATE video_walls SET scene = ? WHERE id = ?");
        up.bind(1, encodeScene(windows, leds, &sequences)).bind(2, wallId);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

int wallLayoutPanes(int layout)
{
    return paneCount(layout);
}

int nextWallStreamTask()
{
    return static_cast<int>(++core().family<WallStreamTasks>().last & 0x7fffffff);
}

void announceWallPanes(long long wallId, const std::list<long long>& windows)
{
    announceScene(wallId);
    if (!windows.empty())
        announceItems(SvcEvent::WALL_WINDOWS, wallId, windows, 2);
}

} // namespace svc

namespace svc {

int wallTaskChannels(sqlite3* db, int taskIdLow, std::vector<long long>& channels)
{
    Statement st(db, "SELECT scene FROM wall_tasks WHERE (id & 4294967295) = ?");
    st.bind(1, static_cast<long long>(static_cast<unsigned int>(taskIdLow)));
    std::set<long long> seen;
    while (st.next()) {
        std::list<CVideoWallSceneWndBean> windows;
        decodeWindows(st.text(0), windows);
        for (const CVideoWallSceneWndBean& w : windows)
            for (const auto& kv : w.mapSubWnd)
                if (kv.second.lChnId > 0 && seen.insert(kv.second.lChnId).second)
                    channels.push_back(kv.second.lChnId);
    }
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

} // namespace svc

namespace {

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

int SvcVideoWalls::VideoWallGetList(std::list<CVideoWallInfo>& walls)
{
    return readWalls("", 0, walls);
}

int SvcVideoWalls::VideoWallGetListOfDev(DEV_ID dev, std::list<CVideoWallInfo>& walls)
{
    return readWalls("WHERE dev_id = ?", dev, walls);
}

int SvcVideoWalls::VideoWallGetWall(long long wallId, CVideoWallInfo& wall)
{
    if (const int rc = requireSession())
        return rc;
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
    CVideoWallInfo w = wall;
    w.strName = QString::fromStdString(w.strName).trimmed().toStdString();
    if (w.nWallType == VIDEO_WALL_DC)
        w.lDevId = 0;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        if (const int r = checkWall(db, w, -1))
            return r;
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
            .bind(8, freeWallNo(db))
            .bind(9, w.bSmallPitchLed ? 1 : 0)
            .bind(10, w.nLedWidth)
            .bind(11, w.nLedHeight)
            .bind(12, w.nSpecLedWidth)
            .bind(13, w.nSpecLedHeight);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        w.lWallId = sqlite3_last_insert_rowid(db);
        bool changed = false;
        return writeBinds(db, w, changed);
    });
    if (rc != 0)
        return rc;
    wall.lWallId = w.lWallId;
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
        if (const int r = readWallRow(db, w.lWallId, old))
            return r;
        // A wall keeps its kind, and a decoder wall stays without a device.
        if (w.nWallType != old.nWallType)
            return SvcErr::INVALID_PARAM;
        if (w.nWallType == VIDEO_WALL_DC)
            w.lDevId = old.lDevId;
        if (const int r = checkWall(db, w, w.lWallId))
            return r;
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
    std::list<CBatchTaskResult> answered = items;
    std::list<std::pair<long long, bool>> gone; // wall, had bindings
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement binds(db, "SELECT COUNT(*) FROM wall_binds WHERE wall_id = ?");
        // Bindings and power settings go with the row; scenes, windows and
        // LEDs live in it.
        Statement del(db, "DELETE FROM video_walls WHERE id = ?");
        for (CBatchTaskResult& item : answered) {
            binds.reset();
            binds.bind(1, item.lId);
            const bool bound = binds.next() && binds.int64(0) > 0;
            del.reset();
            del.bind(1, item.lId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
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
            if (!deviceModel(db, capDevice(wall)))
                return int(SvcErr::NOT_FOUND);
            return wallCapability(db, wall, 1, 0, found);
        }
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
    if (const int rc = requireSession())
        return rc;
    CADUCapability found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        int devClass = -1;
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
    if (requireSession() != 0)
        return 0;
    const int n = core().store().read([&](sqlite3* db) -> int {
        return int(countOf(db, "SELECT COUNT(*) FROM video_walls WHERE dev_id = ?", dev));
    });
    return std::max(0, n);
}

int SvcVideoWalls::CheckDecDevWallExist(DEV_ID dev, tagVideoWallType kind)
{
    if (requireSession() != 0)
        return 0;
    const int n = core().store().read([&](sqlite3* db) -> int {
        return int(countOf(db, "SELECT COUNT(*) FROM video_walls WHERE dev_id = ? AND kind = ?",
                           dev, int(kind)));
    });
    return n > 0 ? 1 : 0;
}

int SvcVideoWalls::GetCardVideoWallCount()
{
    if (requireSession() != 0)
        return 0;
    const int n = core().store().read([&](sqlite3* db) -> int {
        return int(countOf(db, "SELECT COUNT(*) FROM video_walls WHERE kind = ?", VIDEO_WALL_CARD));
    });
    return std::max(0, n);
}

int SvcDevices::DevCheckDevCard(DEV_ID dev)
{
    return core().store().read([&](sqlite3* db) { return hasDecodingCard(db, dev) ? 1 : 0; });
}

int SvcDevices::DevGetChannelStatus(CHN_ID chn, long long wallId, int& status)
{
    status = 0;
    if (const int rc = requireSession())
        return rc;
    int found = 0;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT 1 FROM wall_binds WHERE chn_id = ? AND wall_id <> ?");
        st.bind(1, chn).bind(2, wallId);
        found = st.next() ? 1 : 0;
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        status = found;
    return rc;
}

int SvcVideoWalls::VideoWallGetSceneWndList(long long wallId,
                                            std::list<CVideoWallSceneWndBean>& windows)
{
    windows.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallSceneWndBean> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &json))
            return r;
        decodeScene(json, found);
        return 0;
    });
    if (rc == 0)
        windows.swap(found);
    return rc;
}

int SvcVideoWalls::VideoWallAddSceneWnds(long long wallId,
                                         std::list<CVideoWallSceneWndInfo>& windows)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (windows.empty())
        return SvcErr::INVALID_PARAM;
    std::list<CVideoWallSceneWndInfo> added = windows;
    const int rc = changeSceneCap(
        wallId,
        [&](const CVideoWallInfo& wall, const CADUCapability& cap,
            std::list<CVideoWallSceneWndBean>& scene, std::list<CVideoWallLEDBean>&) -> int {
            int panes = scenePanes(scene);
            for (const CVideoWallSceneWndInfo& w : added)
                panes += paneCount(w.nLayout);
            if (cap.nMaxWnd > 0 && panes > cap.nMaxWnd)
                return int(SvcErr::RANGE_EXCEEDED);
            if (scene.size() + added.size() > size_t(kMaxWindows))
                return int(SvcErr::RANGE_EXCEEDED);
            const QRect extent(0, 0, wall.nCols * WALL_SCREEN_UNITS,
                               wall.nRows * WALL_SCREEN_UNITS);
            int nextId = 1;
            int nextNo = 1;
            for (const CVideoWallSceneWndBean& w : scene) {
                nextId = std::max(nextId, w.nWndId + 1);
                nextNo = std::max(nextNo, w.nWndNo + 1);
            }
            for (CVideoWallSceneWndInfo& w : added) {
                if (paneCount(w.nLayout) <= 0 || !w.rcPos.isValid() || w.rcPos.left() < 0
                    || w.rcPos.top() < 0 || w.rcPos.right() > extent.width()
                    || w.rcPos.bottom() > extent.height())
                    return int(SvcErr::INVALID_PARAM);
                w.nWndId = nextId++;
                if (w.nWndNo <= 0)
                    w.nWndNo = nextNo++;
                CVideoWallSceneWndBean bean;
                static_cast<CVideoWallSceneWndInfo&>(bean) = w;
                scene.push_back(bean);
            }
            return 0;
        });
    if (rc != 0)
        return rc;
    windows.swap(added);
    std::list<long long> ids;
    for (const CVideoWallSceneWndInfo& w : windows)
        ids.push_back(w.nWndId);
    announceItems(SvcEvent::WALL_WINDOWS, wallId, ids, 0);
    return 0;
}

namespace {

// Removes the listed items from one of the wall's scene lists (windows or
// LEDs), each item answered 0 or NOT_FOUND, and announces those removed.
template<class Bean, class IdOf, class ListOf>
int removeSceneItems(long long wallId, std::list<CBatchTaskResult>& items, int eventCode, IdOf idOf,
                     ListOf listOf)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    std::list<CBatchTaskResult> answered = items;
    std::list<long long> gone;
    const int rc = changeScene(
        wallId,
        [&](const CVideoWallInfo&, std::list<CVideoWallSceneWndBean>& windows,
            std::list<CVideoWallLEDBean>& leds) -> int {
            std::list<Bean>& list = listOf(windows, leds);
            for (CBatchTaskResult& item : answered) {
                const auto before = list.size();
                list.remove_if([&](const Bean& b) { return idOf(b) == item.lId; });
                item.nResult = list.size() < before ? 0 : int(SvcErr::NOT_FOUND);
                if (item.nResult == 0)
                    gone.push_back(item.lId);
            }
            return 0;
        });
    if (rc != 0)
        return rc;
    items.swap(answered);
    if (!gone.empty())
        announceItems(eventCode, wallId, gone, 1);
    return 0;
}

} // namespace

int SvcVideoWalls::VideoWallDelSceneWnd(long long wallId, std::list<CBatchTaskResult>& items)
{
    return removeSceneItems<CVideoWallSceneWndBean>(
        wallId, items, SvcEvent::WALL_WINDOWS,
        [](const CVideoWallSceneWndBean& w) { return static_cast<long long>(w.nWndId); },
        [](std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>&)
            -> std::list<CVideoWallSceneWndBean>& { return windows; });
}

int SvcVideoWalls::VideoWallGetLEDList(long long wallId, std::list<CVideoWallLEDBean>& leds)
{
    leds.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallLEDBean> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &json))
            return r;
        std::list<CVideoWallSceneWndBean> windows;
        decodeScene(json, windows, &found);
        return 0;
    });
    if (rc == 0)
        leds.swap(found);
    return rc;
}

int SvcVideoWalls::VideoWallDelLED(long long wallId, std::list<CBatchTaskResult>& items)
{
    return removeSceneItems<CVideoWallLEDBean>(
        wallId, items, SvcEvent::WALL_LEDS,
        [](const CVideoWallLEDBean& l) { return static_cast<long long>(l.lLedId); },
        [](std::list<CVideoWallSceneWndBean>&,
           std::list<CVideoWallLEDBean>& leds) -> std::list<CVideoWallLEDBean>& { return leds; });
}

int SvcVideoWalls::VideoWallGetCurScene(long long wallId, int wallType, CVideoWallScene& scene)
{
    Q_UNUSED(wallType);
    if (const int rc = requireSession())
        return rc;
    CVideoWallScene found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &json))
            return r;
        found.lSceneId = 0;
        found.lWallId = wallId;
        found.strName = wall.strName;
        WallSceneSequences sequences;
        decodeScene(json, found.listWnd, &found.listLed, &sequences);
        // One whole-wall sequence display per wall.
        found.lSeqDisplayId = 1;
        found.groupWnd.nState = sequences.groupPatrol;
        found.lWndPatrolId = sequences.wall.state != 0 ? sequences.wall.resource : 0;
        for (const WallSceneSequences::Binding& b : sequences.bindings) {
            found.vecPatrolBind.push_back(b.info);
            if (b.state == 0)
                continue;
            for (CVideoWallSceneWndBean& w : found.listWnd)
                if (std::find(b.info.vecWndId.begin(), b.info.vecWndId.end(), w.nWndId)
                    != b.info.vecWndId.end()) {
                    w.lPatrolId = b.info.lBindId;
                    w.bSeqPaused = b.state == 2;
                }
        }
        found.nPatrolBindCount = int(found.vecPatrolBind.size());
        for (CVideoWallSceneWndBean& w : found.listWnd) {
            auto d = sequences.windows.find(w.nWndId);
            if (d != sequences.windows.end() && d->second.state != 0) {
                w.nSeqDisplay = 1;
                w.bSeqPaused = d->second.state == 2;
                w.lPatrolId = d->second.resource;
            }
        }
        return 0;
    });
    if (rc == 0)
        scene = found;
    return rc;
}

int SvcVideoWalls::AvPlayTransByWnd(N_HWND hWnd, long long wallId, int wndId, int subWnd,
                                    unsigned int& taskNo)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    media::PlayCtrl play;
    if (!hWnd || !media::PlayRegistry::instance().snapshot(hWnd, play) || play.chnId <= 0)
        return SvcErr::NOT_FOUND;
    // A recording has no stream of the device that a decoder could take over.
    if (play.state != kLivePlayState || !play.playing)
        return SvcErr::NOT_SUPPORTED;
    const unsigned int task = ++core().family<WallStreamTasks>().last;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        int usable = 0;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, &usable, nullptr, &json))
            return r;
        if (!usable)
            return SvcErr::NOT_SUPPORTED;
        std::list<CVideoWallSceneWndBean> windows;
        decodeWindows(json, windows);
        auto window = std::find_if(
            windows.begin(), windows.end(),
            [&](const CVideoWallSceneWndBean& w) { return w.nWndId == wndId; });
        if (window == windows.end())
            return SvcErr::NOT_FOUND;
        if (subWnd < 0 || subWnd >= paneCount(window->nLayout))
            return SvcErr::INVALID_PARAM;
        CVideoWallSceneSubWndInfo& pane = window->mapSubWnd[subWnd];
        pane.nSubWndId = subWnd;
        pane.lChnId = play.chnId;
        pane.nChnType = 0;
        pane.nStream = play.stream;
        pane.nPlayType = kLivePlayType;
        pane.nTaskNo = static_cast<int>(task);
        Statement up(db, "UPDATE video_walls SET scene = ? WHERE id = ?");
        up.bind(1, encodeWindows(windows)).bind(2, wallId);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    taskNo = task;
    announceScene(wallId);
    return 0;
}

int SvcVideoWalls::AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks)
{
    tasks.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallSceneInfo> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, wall_id, name, remarks FROM wall_tasks ORDER BY id");
        while (st.next()) {
            CVideoWallSceneInfo t;
            t.lSceneId = st.int64(0);
            t.lWallId = st.int64(1);
            t.strName = st.text(2);
            t.strDescription = st.text(3);
            found.push_back(t);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        tasks.swap(found);
    return rc;
}

int SvcVideoWalls::AlarmGetTask(long long taskId, CVideoWallScene& task)
{
    if (const int rc = requireSession())
        return rc;
    CVideoWallScene found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, wall_id, name, remarks, scene FROM wall_tasks WHERE id = ?");
        st.bind(1, taskId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        found.lSceneId = st.int64(0);
        found.lWallId = st.int64(1);
        found.strName = st.text(2);
        found.strDescription = st.text(3);
        decodeWindows(st.text(4), found.listWnd);
        return 0;
    });
    if (rc == 0)
        task = found;
    return rc;
}

int SvcVideoWalls::AlarmAddTask(CVideoWallScene& task)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    if (const int rc = checkTask(task))
        return rc;
    long long id = -1;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        if (const int r = checkTaskInStore(db, task, -1))
            return r;
        Statement ins(db,
                      "INSERT INTO wall_tasks(wall_id, name, remarks, scene) VALUES(?, ?, ?, ?)");
        ins.bind(1, task.lWallId)
            .bind(2, QString::fromStdString(task.strName).trimmed())
            .bind(3, task.strDescription)
            .bind(4, encodeWindows(task.listWnd));
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        id = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc != 0)
        return rc;
    task.lSceneId = id;
    announceTasks();
    return 0;
}

int SvcVideoWalls::AlarmModifyTask(CVideoWallScene& task)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    if (const int rc = checkTask(task))
        return rc;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement exists(db, "SELECT 1 FROM wall_tasks WHERE id = ?");
        exists.bind(1, task.lSceneId);
        if (!exists.next())
            return exists.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        if (const int r = checkTaskInStore(db, task, task.lSceneId))
            return r;
        Statement up(db, "UPDATE wall_tasks SET wall_id = ?, name = ?, remarks = ?, scene = ? "
                         "WHERE id = ?");
        up.bind(1, task.lWallId)
            .bind(2, QString::fromStdString(task.strName).trimmed())
            .bind(3, task.strDescription)
            .bind(4, encodeWindows(task.listWnd))
            .bind(5, task.lSceneId);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    announceTasks();
    return 0;
}

int SvcVideoWalls::AlarmDelTask(std::list<CBatchTaskResult>& items)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    bool any = false;
    if (const int rc = deleteBatchById(core().store(), "DELETE FROM wall_tasks WHERE id = ?", items,
                                       any))
        return rc;
    if (any)
        announceTasks();
    return 0;
}

namespace {

CVideoWallSceneWndBean* findWindow(std::list<CVideoWallSceneWndBean>& windows, int wndId)
{
    for (CVideoWallSceneWndBean& w : windows)
        if (w.nWndId == wndId)
            return &w;
    return nullptr;
}

// Changes one window of a wall's current scene and posts 48 for it.
int changeWindow(
    long long wallId, int wndId,
    const std::function<int(const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean&)>& change)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    const int rc = changeSceneCap(wallId,
                                  [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                                      std::list<CVideoWallSceneWndBean>& windows,
                                      std::list<CVideoWallLEDBean>&) -> int {
                                      CVideoWallSceneWndBean* w = findWindow(windows, wndId);
                                      if (!w)
                                          return int(SvcErr::NOT_FOUND);
                                      return change(wall, cap, windows, *w);
                                  });
    if (rc == 0)
        announceItems(SvcEvent::WALL_WINDOWS, wallId, {wndId}, 2);
    return rc;
}

int nextWallTask()
{
    return nextWallStreamTask();
}

// Puts a live channel in a pane of the current scene, after the rights: the
// user's live view and video wall rights and the channel's own live right.
int startWallLive(CVideoWallLiveParam& param, int playType)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (const int rc = requireRight(SvcRight::LIVE_VIEW))
        return rc;
    CChannelBean chn;
    if (param.lChnId <= 0 || CServiceManager::GetInstance()->GetChnInfo(param.lChnId, chn) != 0)
        return SvcErr::NOT_FOUND;
    if (!(chn.rights & 0x1u))
        return SvcErr::NO_PERMISSION;
    const int task = nextWallTask();
    const int rc = changeSceneCap(
        param.lWallId,
        [&](const CVideoWallInfo&, const CADUCapability& cap,
            std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>&) -> int {
            if (!cap.bSupportDecode || !cap.bUsable)
                return int(SvcErr::NOT_SUPPORTED);
            CVideoWallSceneWndBean* w = findWindow(windows, param.nWndId);
            if (!w)
                return int(SvcErr::NOT_FOUND);
            if (param.nSubWndId < 0 || param.nSubWndId >= paneCount(w->nLayout))
                return int(SvcErr::INVALID_PARAM);
            CVideoWallSceneSubWndInfo& pane = w->mapSubWnd[param.nSubWndId];
            const CAudioOutInfo audio = pane.audio;
            pane = CVideoWallSceneSubWndInfo();
            pane.audio = audio;
            pane.nSubWndId = param.nSubWndId;
            pane.lChnId = param.lChnId;
            pane.nChnType = param.nChnType;
            pane.nStream = param.nStream;
            pane.nPlayType = playType;
            pane.nTaskNo = task;
            return 0;
        });
    if (rc != 0)
        return rc;
    param.nTaskNo = task;
    param.nPlayType = playType;
    announceScene(param.lWallId);
    announceItems(SvcEvent::WALL_WINDOWS, param.lWallId, {param.nWndId}, 2);
    return 0;
}

// Empties a pane; with taskNo >= 0 only while it still plays that task.
int stopWallPane(long long wallId, int wndId, int subWnd, int taskNo)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    bool stopped = false;
    const int rc = changeScene(
        wallId,
        [&](const CVideoWallInfo&, std::list<CVideoWallSceneWndBean>& windows,
            std::list<CVideoWallLEDBean>&) -> int {
            CVideoWallSceneWndBean* w = findWindow(windows, wndId);
            if (!w)
                return int(SvcErr::NOT_FOUND);
            if (subWnd < 0 || subWnd >= paneCount(w->nLayout))
                return int(SvcErr::INVALID_PARAM);
            auto it = w->mapSubWnd.find(subWnd);
            if (it == w->mapSubWnd.end() || (taskNo >= 0 && it->second.nTaskNo != taskNo))
                return 0;
            const CAudioOutInfo audio = it->second.audio;
            it->second = CVideoWallSceneSubWndInfo();
            it->second.nSubWndId = subWnd;
            it->second.audio = audio;
            stopped = true;
            return 0;
        });
    if (rc == 0 && stopped) {
        announceScene(wallId);
        announceItems(SvcEvent::WALL_WINDOWS, wallId, {wndId}, 2);
    }
    return rc;
}

// A new LED or a changed one against the wall and the decoder's limits.
int checkLed(const CVideoWallInfo& wall, const CADUCapability& cap,
             const std::list<CVideoWallLEDBean>& leds, const CVideoWallLEDBean& led)
{
    const QRect r = led.rcArea;
    if (!r.isValid() || r.left() < 0 || r.top() < 0 || r.right() > wall.nCols * WALL_SCREEN_UNITS
        || r.bottom() > wall.nRows * WALL_SCREEN_UNITS)
        return SvcErr::INVALID_PARAM;
    if (cap.nMaxLedText > 0 && QString::fromStdString(led.strText).size() > cap.nMaxLedText)
        return SvcErr::INVALID_PARAM;
    for (const CVideoWallLEDBean& o : leds)
        if (o.lLedId != led.lLedId && wallRectsOverlap(o.rcArea, r))
            return SvcErr::INVALID_PARAM;
    return 0;
}

} // namespace

int SvcVideoWalls::VideoWallGetSceneWnd(long long wallId, int wndId, CVideoWallSceneWndBean& window)
{
    std::list<CVideoWallSceneWndBean> windows;
    if (const int rc = VideoWallGetSceneWndList(wallId, windows))
        return rc;
    CVideoWallSceneWndBean* w = findWindow(windows, wndId);
    if (!w)
        return SvcErr::NOT_FOUND;
    window = *w;
    return 0;
}

int SvcVideoWalls::VideoWallAddSceneWnd(long long wallId, CVideoWallSceneWndInfo& window)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    CVideoWallSceneWndInfo added = window;
    const int rc = changeSceneCap(wallId,
                                  [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                                      std::list<CVideoWallSceneWndBean>& windows,
                                      std::list<CVideoWallLEDBean>&) -> int {
                                      if (windows.size() >= size_t(kMaxWindows))
                                          return int(SvcErr::RANGE_EXCEEDED);
                                      int nextId = 1;
                                      std::set<int> numbers;
                                      for (const CVideoWallSceneWndBean& w : windows) {
                                          nextId = std::max(nextId, w.nWndId + 1);
                                          numbers.insert(w.nWndNo);
                                      }
                                      added.nWndId = nextId;
                                      if (added.nWndNo <= 0) {
                                          added.nWndNo = 1;
                                          while (numbers.count(added.nWndNo))
                                              ++added.nWndNo;
                                      }
                                      CVideoWallSceneWndBean bean;
                                      static_cast<CVideoWallSceneWndInfo&>(bean) = added;
                                      windows.push_back(bean);
                                      return checkWindowInScene(wall, cap, windows, added.nWndId);
                                  });
    if (rc != 0)
        return rc;
    window = added;
    announceItems(SvcEvent::WALL_WINDOWS, wallId, {added.nWndId}, 0);
    return 0;
}

int SvcVideoWalls::VideoWallEditSceneWnd(long long wallId, CVideoWallSceneWndInfo& window)
{
    return changeWindow(wallId, window.nWndId,
                        [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                            std::list<CVideoWallSceneWndBean>& windows,
                            CVideoWallSceneWndBean& w) -> int {
                            w.rcPos = window.rcPos;
                            if (window.nWndNo > 0)
                                w.nWndNo = window.nWndNo;
                            w.nLayer = window.nLayer;
                            w.bLocked = window.bLocked;
                            w.strName = window.strName;
                            return checkWindowInScene(wall, cap, windows, w.nWndId);
                        });
}

int SvcVideoWalls::VideoWallSetLayer(long long wallId, int wndId, int layer)
{
    return changeWindow(wallId, wndId,
                        [&](const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean& w) {
                            w.nLayer = layer;
                            return 0;
                        });
}

int SvcVideoWalls::VideoWallSetLayout(long long wallId, int wndId, int layout)
{
    bool panesStopped = false;
    const int rc = changeWindow(wallId, wndId,
                                [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                                    std::list<CVideoWallSceneWndBean>& windows,
                                    CVideoWallSceneWndBean& w) -> int {
                                    const int count = paneCount(layout);
                                    if (count <= 0)
                                        return int(SvcErr::INVALID_PARAM);
                                    w.nLayout = layout;
                                    for (auto it = w.mapSubWnd.begin(); it != w.mapSubWnd.end();) {
                                        if (it->first >= count) {
                                            panesStopped = panesStopped || it->second.lChnId > 0;
                                            it = w.mapSubWnd.erase(it);
                                        } else {
                                            ++it;
                                        }
                                    }
                                    if (w.nMaxSubWnd >= count) {
                                        w.nMaxSubWnd = 0;
                                        w.nMaxState = 0;
                                    }
                                    return checkWindowInScene(wall, cap, windows, w.nWndId);
                                });
    if (rc == 0 && panesStopped)
        announceScene(wallId);
    return rc;
}

int SvcVideoWalls::VideoWallSetLocked(long long wallId, int wndId, int locked)
{
    return changeWindow(wallId, wndId,
                        [&](const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean& w) {
                            w.bLocked = locked ? 1 : 0;
                            return 0;
                        });
}

int SvcVideoWalls::VideoWallMaxWnd(long long wallId, int wndId, int on)
{
    return changeWindow(wallId, wndId,
                        [&](const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean& w) {
                            w.nMaxState = on ? 2 : 0;
                            w.nMaxSubWnd = 0;
                            return 0;
                        });
}

int SvcVideoWalls::VideoWallMaxSubWnd(long long wallId, int wndId, int subWnd, int on)
{
    return changeWindow(wallId, wndId,
                        [&](const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean& w) -> int {
                            if (subWnd < 0 || subWnd >= paneCount(w.nLayout))
                                return int(SvcErr::INVALID_PARAM);
                            w.nMaxState = on ? 1 : 0;
                            w.nMaxSubWnd = on ? subWnd : 0;
                            return 0;
                        });
}

int SvcVideoWalls::VideoWallRealPlay(CVideoWallLiveParam& param)
{
    // A signal source keeps its own play type; everything else plays as live.
    const int type = param.nPlayType == 12 ? 12 : kLivePlayType;
    return startWallLive(param, type);
}

int SvcVideoWalls::VideoWallStartLive(CVideoWallLiveParam& param)
{
    return startWallLive(param, 11);
}

int SvcVideoWalls::VideoWallStopPlay(long long wallId, int wndId, int subWnd)
{
    return stopWallPane(wallId, wndId, subWnd, -1);
}

int SvcVideoWalls::VideoWallStopLinkLive(long long wallId, int wndId, int subWnd, int taskNo)
{
    return stopWallPane(wallId, wndId, subWnd, std::max(0, taskNo));
}

int SvcVideoWalls::VideoWallGetWndDecodeInfo(long long wallId, int wndId, int subWnd,
                                             CVideoWallWndDeCodeInfo& info)
{
    CVideoWallScene scene;
    if (const int rc = VideoWallGetCurScene(wallId, 0, scene))
        return rc;
    CVideoWallSceneWndBean* w = findWindow(scene.listWnd, wndId);
    if (!w)
        return SvcErr::NOT_FOUND;
    if (subWnd < 0 || subWnd >= paneCount(w->nLayout))
        return SvcErr::INVALID_PARAM;
    CVideoWallInfo wall;
    if (const int rc = VideoWallGetWall(wallId, wall))
        return rc;
    CADUCapability cap;
    VideoWallGetCap(wall, cap);
    CServiceManager* svcMgr = CServiceManager::GetInstance();

    CVideoWallWndDeCodeInfo out;
    out.nWndId = wndId;
    out.nSplitId = subWnd;
    CDeviceBean decoder;
    if (wall.lDevId > 0 && svcMgr->DevGetElement(wall.lDevId, decoder) == 0)
        out.strDecodeDev = decoder.name;
    else
        out.strDecodeDev = wall.strName;

    auto pane = w->mapSubWnd.find(subWnd);
    if (pane == w->mapSubWnd.end() || pane->second.lChnId <= 0 || pane->second.nPlayType == 0) {
        info = out; // idle: no stream
        return 0;
    }
    const CVideoWallSceneSubWndInfo& p = pane->second;
    CChannelBean chn;
    CDeviceBean source;
    if (svcMgr->GetChnInfo(p.lChnId, chn) == 0) {
        out.strEncodeChn = chn.name;
        if (svcMgr->DevGetElement(chn.deviceId, source) == 0) {
            out.strEncodeDev = source.name;
            out.strStreamSrc = source.address;
        }
    }
    const int stream = p.nStream >= 0 && p.nStream < 3 ? p.nStream : 0;
    const SimStream st = channelStream(p.lChnId, stream);
    out.nTaskId = p.nTaskNo;
    out.nSrcPort = 30000 + (p.nTaskNo & 0x3fff) * 2;
    out.nDstPort = out.nSrcPort + 1;
    out.strProtocol = "TCP";
    out.strVideo = "H.264";
    out.strAudio = chn.audio ? "G.711A" : "";
    out.strStreamType = stream == 0 ? "Main Stream" : stream == 1 ? "Sub Stream" : "Third Stream";
    out.nFrameRate = st.fps;
    out.nWidth = st.width;
    out.nHeight = st.height;
    out.nStreamStatus = 1;

    // The simulated decoder decodes a quarter of its pane limit at 1080p25;
    // panes past that, in window and pane order, wait for capacity.
    const double unit = 1920.0 * 1080.0 * 25.0;
    const double capacity = std::max(1, cap.nMaxWnd / 4);
    double load = 0;
    for (const CVideoWallSceneWndBean& win : scene.listWnd)
        for (const auto& kv : win.mapSubWnd) {
            const CVideoWallSceneSubWndInfo& q = kv.second;
            if (q.lChnId <= 0 || q.nPlayType == 0)
                continue;
            const SimStream qs = channelStream(q.lChnId,
                                               q.nStream >= 0 && q.nStream < 3 ? q.nStream : 0);
            load += double(qs.width) * qs.height * qs.fps / unit;
            if (win.nWndId == wndId && kv.first == subWnd && load > capacity + 1e-9)
                out.nStreamStatus = 5;
        }
    info = out;
    return 0;
}

int SvcVideoWalls::VideoWallAddLED(long long wallId, CVideoWallLEDBean& led)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    CVideoWallLEDBean added = led;
    const int rc = changeSceneCap(wallId,
                                  [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                                      std::list<CVideoWallSceneWndBean>&,
                                      std::list<CVideoWallLEDBean>& leds) -> int {
                                      if (int(leds.size()) >= cap.nMaxLed)
                                          return int(SvcErr::RANGE_EXCEEDED);
                                      long long next = 1;
                                      for (const CVideoWallLEDBean& l : leds)
                                          next = std::max(next, l.lLedId + 1);
                                      added.lLedId = next;
                                      if (const int r = checkLed(wall, cap, leds, added))
                                          return r;
                                      leds.push_back(added);
                                      return 0;
                                  });
    if (rc != 0)
        return rc;
    led.lLedId = added.lLedId;
    announceItems(SvcEvent::WALL_LEDS, wallId, {added.lLedId}, 0);
    return 0;
}

int SvcVideoWalls::VideoWallEditLED(long long wallId, CVideoWallLEDBean& led)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    const int rc = changeSceneCap(
        wallId,
        [&](const CVideoWallInfo& wall, const CADUCapability& cap,
            std::list<CVideoWallSceneWndBean>&, std::list<CVideoWallLEDBean>& leds) -> int {
            auto it = std::find_if(leds.begin(), leds.end(), [&](const CVideoWallLEDBean& l) {
                return l.lLedId == led.lLedId;
            });
            if (it == leds.end())
                return int(SvcErr::NOT_FOUND);
            if (const int r = checkLed(wall, cap, leds, led))
                return r;
            *it = led;
            return 0;
        });
    if (rc == 0)
        announceItems(SvcEvent::WALL_LEDS, wallId, {led.lLedId}, 2);
    return rc;
}

int SvcVideoWalls::VideoWallLEDSetEnable(long long wallId, long long ledId, int enable)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    const int rc = changeScene(wallId,
                               [&](const CVideoWallInfo&, std::list<CVideoWallSceneWndBean>&,
                                   std::list<CVideoWallLEDBean>& leds) -> int {
                                   for (CVideoWallLEDBean& l : leds)
                                       if (l.lLedId == ledId) {
                                           l.bEnable = enable ? 1 : 0;
                                           return 0;
                                       }
                                   return int(SvcErr::NOT_FOUND);
                               });
    if (rc == 0)
        announceItems(SvcEvent::WALL_LEDS, wallId, {ledId}, 2);
    return rc;
}

// Saved scenes. A scene keeps the wall's current scene as the store keeps
// it; switching copies it back, with new decoder tasks for the panes that
// play, and marks it as the one the wall shows.

namespace {

void readSceneInfo(const Statement& st, long long curScene, CVideoWallSceneInfo& info)
{
    info.lSceneId = st.int64(0);
    info.lWallId = st.int64(1);
    info.nSceneNo = st.int32(2);
    info.strName = st.text(3);
    info.strDescription = st.text(4);
    info.nState = info.lSceneId == curScene ? 1 : 0;
}

constexpr const char* kSceneColumns =
    "SELECT id, wall_id, number, name, remarks FROM wall_scenes WHERE wall_id = ?";

long long currentSceneOf(sqlite3* db, long long wallId)
{
    Statement st(db, "SELECT cur_scene FROM video_walls WHERE id = ?");
    st.bind(1, wallId);
    return st.next() ? st.int64(0) : 0;
}

// Scenes of a wall (all, or the one of sceneId); NOT_FOUND for an unknown
// wall, or an unknown scene when one is asked for.
int readScenes(long long wallId, long long sceneId, std::list<CVideoWallSceneInfo>& scenes)
{
    scenes.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallSceneInfo> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        if (const int r = readWallRow(db, wallId, wall))
            return r;
        const long long cur = currentSceneOf(db, wallId);
        const std::string sql = std::string(kSceneColumns) + (sceneId > 0 ? " AND id = ?" : "")
                                + " ORDER BY number, id";
        Statement st(db, sql.c_str());
        st.bind(1, wallId);
        if (sceneId > 0)
            st.bind(2, sceneId);
        while (st.next()) {
            CVideoWallSceneInfo info;
            readSceneInfo(st, cur, info);
            found.push_back(info);
        }
        if (st.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sceneId > 0 && found.empty() ? int(SvcErr::NOT_FOUND) : 0;
    });
    if (rc == 0)
        scenes.swap(found);
    return rc;
}

int checkSceneName(const std::string& name)
{
    const QString n = QString::fromStdString(name).trimmed();
    return n.isEmpty() || n.size() > SvcVideoWalls::kMaxSceneNameChars ? int(SvcErr::INVALID_PARAM)
                                                                       : 0;
}

void announceSceneList(long long wallId)
{
    core().bus().post(CEventBean(SvcEvent::WALL_SCENE_LIST, wallId, 0, 0));
}

} // namespace

namespace svc {

int switchWallScene(long long wallId, long long sceneId)
{
    std::list<long long> touched;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string current;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &current))
            return r;
        Statement st(db, "SELECT scene FROM wall_scenes WHERE id = ? AND wall_id = ?");
        st.bind(1, sceneId).bind(2, wallId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        std::list<CVideoWallSceneWndBean> before;
        std::list<CVideoWallSceneWndBean> windows;
        std::list<CVideoWallLEDBean> leds;
        WallSceneSequences sequences;
        decodeScene(current, before);
        decodeScene(st.text(0), windows, &leds, &sequences);
        // The decoder plays the scene's streams anew: each gets a new task.
        for (CVideoWallSceneWndBean& w : windows)
            for (auto& kv : w.mapSubWnd)
                if (kv.second.lChnId > 0 && kv.second.nPlayType != 0)
                    kv.second.nTaskNo = nextWallTask();
        std::set<long long> ids;
        for (const CVideoWallSceneWndBean& w : before)
            ids.insert(w.nWndId);
        for (const CVideoWallSceneWndBean& w : windows)
            ids.insert(w.nWndId);
        touched.assign(ids.begin(), ids.end());
        Statement up(db, "UPDATE video_walls SET scene = ?, cur_scene = ? WHERE id = ?");
        up.bind(1, encodeScene(windows, leds, &sequences)).bind(2, sceneId).bind(3, wallId);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    announceSceneList(wallId);
    announceScene(wallId);
    if (!touched.empty())
        announceItems(SvcEvent::WALL_WINDOWS, wallId, touched, 2);
    return 0;
}

} // namespace svc

int SvcVideoWalls::VideoWallGetCurSceneInfo(long long wallId, CVideoWallSceneInfo& info)
{
    std::list<CVideoWallSceneInfo> scenes;
    if (const int rc = readScenes(wallId, 0, scenes))
        return rc;
    for (const CVideoWallSceneInfo& s : scenes)
        if (s.nState) {
            info = s;
            return 0;
        }
    return SvcErr::NOT_FOUND;
}

int SvcVideoWalls::VideoWallGetSceneList(long long wallId, std::list<CVideoWallSceneInfo>& scenes)
{
    return readScenes(wallId, 0, scenes);
}

int SvcVideoWalls::VideoWallGetSceneInfo(long long wallId, long long sceneId,
                                         CVideoWallSceneInfo& info)
{
    if (const int rc = requireSession())
        return rc;
    if (sceneId <= 0)
        return SvcErr::NOT_FOUND;
    std::list<CVideoWallSceneInfo> scenes;
    if (const int rc = readScenes(wallId, sceneId, scenes))
        return rc;
    info = scenes.front();
    return 0;
}

int SvcVideoWalls::VideoWallAddScene(long long wallId, CVideoWallSceneInfo& info)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    if (const int rc = checkSceneName(info.strName))
        return rc;
    CVideoWallSceneInfo added = info;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        int usable = 0;
        int freeWnd = 0;
        if (const int r = readWallRow(db, wallId, wall, &usable, &freeWnd))
            return r;
        CADUCapability cap;
        if (const int r = wallCapability(db, wall, usable, freeWnd, cap))
            return r;
        const long long count = countOf(db, "SELECT COUNT(*) FROM wall_scenes WHERE wall_id = ?",
                                        wallId);
        if (count < 0)
            return int(SvcErr::DB_OPERATION_FAILED);
        if (cap.nMaxScene > 0 && count >= cap.nMaxScene)
            return int(SvcErr::RANGE_EXCEEDED);
        Statement no(db, "SELECT COALESCE(MAX(number), 0) + 1 FROM wall_scenes WHERE wall_id = ?");
        no.bind(1, wallId);
        if (!no.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        added.nSceneNo = no.int32(0);
        added.lWallId = wallId;
        added.nState = 0;
        Statement ins(db, "INSERT INTO wall_scenes(wall_id, number, name, remarks) "
                          "VALUES(?, ?, ?, ?)");
        ins.bind(1, wallId)
            .bind(2, added.nSceneNo)
            .bind(3, QString::fromStdString(added.strName).trimmed())
            .bind(4, added.strDescription);
        if (!ins.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        added.lSceneId = sqlite3_last_insert_rowid(db);
        added.strName = QString::fromStdString(added.strName).trimmed().toStdString();
        return 0;
    });
    if (rc != 0)
        return rc;
    info = added;
    announceSceneList(wallId);
    return 0;
}

int SvcVideoWalls::VideoWallSaveScene(long long wallId, long long sceneId)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string current;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &current))
            return r;
        Statement up(db, "UPDATE wall_scenes SET scene = ? WHERE id = ? AND wall_id = ?");
        up.bind(1, current).bind(2, sceneId).bind(3, wallId);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (sqlite3_changes(db) == 0)
            return int(SvcErr::NOT_FOUND);
        Statement cur(db, "UPDATE video_walls SET cur_scene = ? WHERE id = ?");
        cur.bind(1, sceneId).bind(2, wallId);
        return cur.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        announceSceneList(wallId);
    return rc;
}

int SvcVideoWalls::VideoWallEditSceneName(long long wallId, CVideoWallSceneInfo& info)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    if (const int rc = checkSceneName(info.strName))
        return rc;
    const QString name = QString::fromStdString(info.strName).trimmed();
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement up(db, "UPDATE wall_scenes SET name = ? WHERE id = ? AND wall_id = ?");
        up.bind(1, name).bind(2, info.lSceneId).bind(3, wallId);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc != 0)
        return rc;
    info.strName = name.toStdString();
    announceSceneList(wallId);
    return 0;
}

int SvcVideoWalls::VideoWallDelScene(long long wallId, std::list<CBatchTaskResult>& items)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    std::list<CBatchTaskResult> answered = items;
    bool any = false;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        if (const int r = readWallRow(db, wallId, wall))
            return r;
        Statement del(db, "DELETE FROM wall_scenes WHERE id = ? AND wall_id = ?");
        for (CBatchTaskResult& item : answered) {
            del.reset();
            del.bind(1, item.lId).bind(2, wallId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            item.nResult = sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
            any = any || item.nResult == 0;
        }
        // The wall keeps its windows; it just shows no saved scene any more.
        Statement cur(db, "UPDATE video_walls SET cur_scene = 0 WHERE id = ? AND cur_scene NOT IN "
                          "(SELECT id FROM wall_scenes WHERE wall_id = ?)");
        cur.bind(1, wallId).bind(2, wallId);
        return cur.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    items.swap(answered);
    if (any)
        announceSceneList(wallId);
    return 0;
}

int SvcVideoWalls::VideoWallEnableScene(long long wallId, long long sceneId)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    return switchWallScene(wallId, sceneId);
}
