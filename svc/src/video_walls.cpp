// Video walls of the simulated decoders and the alarm-to-video-wall tasks, in
// the store. A wall's scene and a task's windows are kept as one JSON object.

#include "svc_video_walls.h"

#include "core/core.h"
#include "media/play_registry.h"
#include "store/batch_delete.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "wall_tasks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

using namespace svc;

namespace {

constexpr int kLivePlayState = 2;
constexpr int kLivePlayType = 2; // a pane's play type: live video
constexpr int kMaxWindows = 64;

QString j64(long long v)
{
    // Ids travel as text: a double would lose the upper bits of 64-bit ids.
    return QString::number(v);
}

long long i64(const QJsonValue& v)
{
    return v.toString().toLongLong();
}

int paneCount(int layout)
{
    const int side = qBound(0, layout, 3) + 1;
    return side * side;
}

QJsonObject encodeWindow(const CVideoWallSceneWndBean& w)
{
    QJsonObject o;
    o["id"] = w.nWndId;
    o["no"] = w.nWndNo;
    o["dcOnly"] = w.bDcOnly;
    o["locked"] = w.bLocked;
    o["layout"] = w.nLayout;
    o["layer"] = w.nLayer;
    o["rect"] = QJsonArray{w.rcPos.left(), w.rcPos.top(), w.rcPos.right(), w.rcPos.bottom()};
    o["output"] = j64(w.lOutputChnId);
    o["noEdit"] = w.bNoEdit;
    o["name"] = QString::fromStdString(w.strName);
    o["patrol"] = j64(w.lPatrolId);
    QJsonArray panes;
    for (const auto& kv : w.mapSubWnd) {
        const CVideoWallSceneSubWndInfo& p = kv.second;
        QJsonObject po;
        po["index"] = kv.first;
        po["id"] = p.nSubWndId;
        po["chn"] = j64(p.lChnId);
        po["chnType"] = p.nChnType;
        po["stream"] = p.nStream;
        po["playType"] = p.nPlayType;
        po["taskNo"] = p.nTaskNo;
        panes.append(po);
    }
    o["panes"] = panes;
    return o;
}

CVideoWallSceneWndBean decodeWindow(const QJsonObject& o)
{
    CVideoWallSceneWndBean w;
    w.nWndId = o["id"].toInt();
    w.nWndNo = o["no"].toInt();
    w.bDcOnly = o["dcOnly"].toInt();
    w.bLocked = o["locked"].toInt();
    w.nLayout = o["layout"].toInt();
    w.nLayer = o["layer"].toInt();
    const QJsonArray r = o["rect"].toArray();
    if (r.size() == 4)
        w.rcPos = QRect(QPoint(r[0].toInt(), r[1].toInt()), QPoint(r[2].toInt(), r[3].toInt()));
    w.lOutputChnId = i64(o["output"]);
    w.bNoEdit = o["noEdit"].toInt();
    w.strName = o["name"].toString().toStdString();
    w.lPatrolId = i64(o["patrol"]);
    for (const QJsonValue& v : o["panes"].toArray()) {
        const QJsonObject po = v.toObject();
        CVideoWallSceneSubWndInfo p;
        p.nSubWndId = po["id"].toInt();
        p.lChnId = i64(po["chn"]);
        p.nChnType = po["chnType"].toInt();
        p.nStream = po["stream"].toInt();
        p.nPlayType = po["playType"].toInt();
        p.nTaskNo = po["taskNo"].toInt();
        w.mapSubWnd[po["index"].toInt()] = p;
    }
    return w;
}

std::string encodeWindows(const std::list<CVideoWallSceneWndBean>& windows)
{
    QJsonArray a;
    for (const CVideoWallSceneWndBean& w : windows)
        a.append(encodeWindow(w));
    QJsonObject o;
    o["windows"] = a;
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

void decodeWindows(const std::string& json, std::list<CVideoWallSceneWndBean>& windows)
{
    windows.clear();
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    for (const QJsonValue& v : o["windows"].toArray())
        windows.push_back(decodeWindow(v.toObject()));
}

// The scene a simulated wall starts with: a decoder wall one window over the
// whole wall split in four, a KV wall one window per screen.
std::list<CVideoWallSceneWndBean> initialWindows(int kind, int cols, int rows)
{
    std::list<CVideoWallSceneWndBean> out;
    if (kind == VIDEO_WALL_DC) {
        CVideoWallSceneWndBean w;
        w.nWndId = 1;
        w.nWndNo = 1;
        w.nLayout = 1;
        w.rcPos = QRect(QPoint(0, 0),
                        QPoint(cols * WALL_SCREEN_UNITS - 1, rows * WALL_SCREEN_UNITS - 1));
        out.push_back(w);
        return out;
    }
    int id = 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            CVideoWallSceneWndBean w;
            w.nWndId = id;
            w.nWndNo = id++;
            w.rcPos = QRect(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS, WALL_SCREEN_UNITS,
                            WALL_SCREEN_UNITS);
            out.push_back(w);
        }
    return out;
}

// Whether this run has put the simulated decoders' walls into the store.
class WallSeed : public FamilyState
{
public:
    explicit WallSeed(Core&) {}
    std::mutex mutex;
    bool done = false;
};

// Adds the walls of the simulated decoders that the store lacks, once a run.
void ensureSimulatedWalls()
{
    WallSeed& seed = core().family<WallSeed>();
    std::lock_guard<std::mutex> lock(seed.mutex);
    if (seed.done)
        return;
    const int wanted = core().settings().videoWalls;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement ins(db, "INSERT OR IGNORE INTO video_walls(sim_no, kind, name, cols, rows, "
                          "video_fmt, usable, free_wnd, scene) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 1; i <= wanted; ++i) {
            const int kind = i % 3 == 1   ? VIDEO_WALL_DC
                             : i % 3 == 2 ? VIDEO_WALL_KV
                                          : VIDEO_WALL_CARD;
            const int cols = kind == VIDEO_WALL_DC ? 2 : 3;
            const int rows = 2;
            const QString name = kind == VIDEO_WALL_DC   ? QStringLiteral("Decoder Wall %1").arg(i)
                                 : kind == VIDEO_WALL_KV ? QStringLiteral("KV Wall %1").arg(i)
                                                         : QStringLiteral("Card Wall %1").arg(i);
            ins.reset();
            ins.bind(1, i)
                .bind(2, kind)
                .bind(3, name)
                .bind(4, cols)
                .bind(5, rows)
                .bind(6, 18)
                // Card walls are worked at the decoder itself.
                .bind(7, kind == VIDEO_WALL_CARD ? 0 : 1)
                .bind(8, kind == VIDEO_WALL_DC ? 1 : 0)
                .bind(9, encodeWindows(initialWindows(kind, cols, rows)));
            if (!ins.exec())
                return SvcErr::DB_OPERATION_FAILED;
        }
        return 0;
    });
    seed.done = rc == 0;
}

const char* kWallColumns = "id, kind, dev_id, name, cols, rows, video_fmt, usable, free_wnd, scene";

void readWall(const Statement& st, CVideoWallInfo& w)
{
    w.lWallId = st.int64(0);
    w.nWallType = st.int32(1);
    w.lDevId = st.int64(2);
    w.strName = st.text(3);
    w.nCols = st.int32(4);
    w.nRows = st.int32(5);
    w.nVideoFmt = st.int32(6);
    w.nWallNo = 0;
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
        if (w.nLayout < 0 || w.nLayout > 3)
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

int SvcVideoWalls::VideoWallGetList(std::list<CVideoWallInfo>& walls)
{
    walls.clear();
    if (const int rc = requireSession())
        return rc;
    ensureSimulatedWalls();
    std::list<CVideoWallInfo> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        const std::string sql = std::string("SELECT ") + kWallColumns
                                + " FROM video_walls ORDER BY id";
        Statement st(db, sql.c_str());
        while (st.next()) {
            CVideoWallInfo w;
            readWall(st, w);
            found.push_back(w);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        walls.swap(found);
    return rc;
}

int SvcVideoWalls::VideoWallGetWall(long long wallId, CVideoWallInfo& wall)
{
    if (const int rc = requireSession())
        return rc;
    ensureSimulatedWalls();
    CVideoWallInfo found;
    const int rc = core().store().read([&](sqlite3* db) { return readWallRow(db, wallId, found); });
    if (rc == 0)
        wall = found;
    return rc;
}

int SvcVideoWalls::VideoWallGetCap(CVideoWallInfo& wall, CADUCapability& cap)
{
    if (const int rc = requireSession())
        return rc;
    ensureSimulatedWalls();
    CVideoWallInfo found;
    int usable = 0;
    int freeWnd = 0;
    const int rc = core().store().read(
        [&](sqlite3* db) { return readWallRow(db, wall.lWallId, found, &usable, &freeWnd); });
    if (rc != 0)
        return rc;
    CADUCapability c;
    c.bUsable = usable ? 1 : 0;
    c.nMaxWall = 4;
    c.nMaxScene = 32;
    c.nMaxRow = 8;
    c.nMaxCol = 8;
    c.nMaxWnd = found.nWallType == VIDEO_WALL_DC ? 64 : found.nCols * found.nRows * 16;
    c.nMinWndWidth = 64;
    c.nMinWndHeight = 64;
    c.nMaxLed = 8;
    c.nMaxLedLine = 4;
    c.nMaxLedText = 256;
    c.bWndOverlap = freeWnd;
    c.bWndMovable = freeWnd;
    c.nWndOpenMode = found.nWallType == VIDEO_WALL_DC ? 2 : 1;
    c.nFreeWnd = freeWnd;
    c.nWndSecond = freeWnd ? 0 : 1;
    c.nDefVideoFmt = found.nVideoFmt;
    c.listVideoFmt = {found.nVideoFmt};
    c.bSupportDecode = found.nWallType != VIDEO_WALL_CARD;
    cap = c;
    return 0;
}

int SvcVideoWalls::VideoWallGetCurScene(long long wallId, int wallType, CVideoWallScene& scene)
{
    Q_UNUSED(wallType);
    if (const int rc = requireSession())
        return rc;
    ensureSimulatedWalls();
    CVideoWallScene found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &json))
            return r;
        found.lSceneId = 0;
        found.lWallId = wallId;
        found.strName = wall.strName;
        decodeWindows(json, found.listWnd);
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
    ensureSimulatedWalls();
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
    ensureSimulatedWalls();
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
    ensureSimulatedWalls();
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
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    bool any = false;
    if (const int rc = deleteBatchById(core().store(), "DELETE FROM wall_tasks WHERE id = ?", items,
                                       any))
        return rc;
    if (any)
        announceTasks();
    return 0;
}
