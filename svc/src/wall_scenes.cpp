// The saved scenes of the video walls in the store.

#include "svc_video_walls.h"

#include "core/core.h"
#include "core/wall_scene_codec.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "wall_panes.h"
#include "wall_records.h"
#include "wall_store.h"

#include <QString>

#include <sqlite3.h>

#include <set>
#include <string>

using namespace svc;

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
                    kv.second.nTaskNo = nextWallStreamTask();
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
    announceWallScene(wallId);
    if (!touched.empty())
        announceWallItems(SvcEvent::WALL_WINDOWS, wallId, touched, 2);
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
        const long long count = wallCountOf(
            db, "SELECT COUNT(*) FROM wall_scenes WHERE wall_id = ?", wallId);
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
