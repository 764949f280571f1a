// The alarm-to-video-wall tasks: the windows and channels an alarm sends to a
// wall, stored apart from the walls' scenes.

#include "svc_video_walls.h"

#include "core/core.h"
#include "core/wall_scene_codec.h"
#include "store/batch_delete.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "wall_panes.h"
#include "wall_records.h"
#include "wall_tasks.h"

#include <QString>

#include <sqlite3.h>

#include <set>
#include <vector>

using namespace svc;

namespace {

// Runs the checks that need only the task itself, so both AlarmAddTask and AlarmModifyTask can
// refuse bad input before the store is opened for writing. Answers 0 or an error code.
int checkWallTask(const CVideoWallScene& task)
{
    // Measured after trimming because the trimmed name is what gets stored and compared: a name of
    // blanks counts as empty, and outer blanks do not use up the length.
    const QString name = QString::fromStdString(task.strName).trimmed();
    if (name.isEmpty() || name.size() > SvcVideoWalls::kMaxTaskNameChars)
        return SvcErr::INVALID_PARAM;
    if (QString::fromStdString(task.strDescription).size() > SvcVideoWalls::kMaxTaskRemarkChars)
        return SvcErr::INVALID_PARAM;
    if (task.listWnd.size() > size_t(kMaxWallWindows))
        return SvcErr::RANGE_EXCEEDED;
    for (const CVideoWallSceneWndBean& w : task.listWnd) {
        if (wallLayoutPanes(w.nLayout) <= 0)
            return SvcErr::INVALID_PARAM;
        // Pane indexes start at 0, so a layout of four panes takes 0 to 3. Channel 0 passes and
        // stands for a pane without a channel; wallTaskChannels skips it.
        for (const auto& kv : w.mapSubWnd)
            if (kv.first < 0 || kv.first >= wallLayoutPanes(w.nLayout) || kv.second.lChnId < 0)
                return SvcErr::INVALID_PARAM;
    }
    return 0;
}

// Checks the wall and the name of a task about to be stored.
int checkWallTaskInStore(sqlite3* db, const CVideoWallScene& task, long long except)
{
    CVideoWallInfo wall;
    // A missing wall becomes INVALID_PARAM, because AlarmModifyTask uses NOT_FOUND to say that the
    // task itself is missing.
    if (const int rc = readWallRow(db, task.lWallId, wall))
        return rc == SvcErr::NOT_FOUND ? int(SvcErr::INVALID_PARAM) : rc;
    // Names are unique within a wall, not across walls. A new task passes -1 as the exception,
    // while a modified one passes its own id, so that saving it under an unchanged name is no
    // conflict.
    Statement st(db, "SELECT 1 FROM wall_tasks WHERE wall_id = ? AND name = ? AND id <> ?");
    st.bind(1, task.lWallId)
        .bind(2, QString::fromStdString(task.strName).trimmed())
        .bind(3, except);
    if (st.next())
        return SvcErr::NAME_EXISTS;
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// The event carries no task id, so a receiver has to read the tasks again. It is posted after the
// write has returned, when the new rows can be read.
void announceWallTasks()
{
    core().bus().post(CEventBean(SvcEvent::ALARM_WALL_TASKS, 0, 0, 0));
}

} // namespace

namespace svc {

// Appends to channels without clearing it, each channel once per call and in the order first met.
// Only the low 32 bits of the ids are compared, so several tasks can match and all of them
// contribute.
int wallTaskChannels(sqlite3* db, int taskIdLow, std::vector<long long>& channels)
{
    Statement st(db, "SELECT scene FROM wall_tasks WHERE (id & 4294967295) = ?");
    // The step through unsigned int keeps the value positive: -2 becomes 4294967294. Widened
    // directly it would stay -2, which a masked id cannot equal.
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

// The caller's list is emptied first and filled only once every row has been read, so a failure at
// any point leaves it empty and not half filled. The windows are left out; AlarmGetTask reads
// them.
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

// Unlike the list call, this leaves the caller's task untouched on failure, since the row is read
// into a local first.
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
    if (const int rc = checkWallTask(task))
        return rc;
    long long id = -1;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        // The wall and the name are checked in the same write as the insert, so the answer still
        // holds when the row goes in.
        if (const int r = checkWallTaskInStore(db, task, -1))
            return r;
        Statement ins(db,
                      "INSERT INTO wall_tasks(wall_id, name, remarks, scene) VALUES(?, ?, ?, ?)");
        ins.bind(1, task.lWallId)
            .bind(2, QString::fromStdString(task.strName).trimmed())
            .bind(3, task.strDescription)
            .bind(4, encodeWindows(task.listWnd));
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        // Read inside the write, on the connection that did the insert, before another insert on
        // it can replace the value.
        id = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc != 0)
        return rc;
    task.lSceneId = id;
    announceWallTasks();
    return 0;
}

int SvcVideoWalls::AlarmModifyTask(CVideoWallScene& task)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    if (const int rc = checkWallTask(task))
        return rc;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        // An UPDATE that matches no row still succeeds in SQLite, so the task's existence is asked
        // first to be able to answer NOT_FOUND.
        Statement exists(db, "SELECT 1 FROM wall_tasks WHERE id = ?");
        exists.bind(1, task.lSceneId);
        if (!exists.next())
            return exists.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        if (const int r = checkWallTaskInStore(db, task, task.lSceneId))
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
    announceWallTasks();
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
    // One event covers the whole batch, and none is posted when no task was deleted; the call
    // answers 0 in both cases.
    if (any)
        announceWallTasks();
    return 0;
}
