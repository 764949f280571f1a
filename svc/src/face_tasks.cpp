// Face monitoring tasks of the face-capable cameras. The store keeps a task,
// its libraries, single persons and devices, and what each device last made
// of each member. A configuration run hands members to the simulated cameras
// one by one on a library thread, at the pace the site settings give and by
// the library's clock: an offline camera refuses, a camera whose monitoring
// capacity is taken refuses further persons. One run is under way at a time;
// work started while it runs joins it.

#include "base/thread_name.h"
#include "svc_face_tasks.h"

#include "face_devices.h"
#include "face_hooks.h"
#include "vehicle_hooks.h"

#include "base/log.h"
#include "core/core.h"
#include "svc_clock.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_face_libs.h"
#include "user_accounts.h"

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using svc::FaceDevice;
using svc::readFaceDevice;
using svc::Statement;

namespace {

// Plain result codes beside the SvcErr ones. kTaskMissing has a second role: when configureMember
// gives it during a run, no state row is written for the item.
constexpr int kTaskMissing = 2122;
constexpr int kDeviceFull = 2119;
constexpr int kEmptyName = 2139;

// One member to be put on (or taken off) one device.
struct RunItem
{
    // The ids are kept rather than the records, since the item may wait in the queue a while;
    // configureMember reads task and device afresh when its turn comes.
    long long taskId = 0;
    long long personId = 0;
    DEV_ID devId = 0;
    bool monitor = true;
};

// The queue and counters of the configuration run, shared between callers, who add work and read
// progress, and one worker thread that takes items off the front. The mutex guards queue, total,
// done, stopping and results. The worker lets go of it while it uses the store, so callers can
// still ask for progress in the middle of a member.
struct FaceRuns : svc::FamilyState
{
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<RunItem> queue;
    // Counts what was queued since the run began, finished or not. Work that joins a run raises
    // it, so the percentage can drop: 3 of 4 done is 75, and with 4 more items it is 3 of 8, or
    // 37.
    int total = 0;
    // Raised by record() for refused members as well as taken ones, so a run in which every camera
    // refuses still reaches 100 percent.
    int done = 0;
    bool stopping = false;
    std::thread thread;
    // Per device in the order the run met them.
    std::vector<CFaceTaskDevResultInfo> results;

    explicit FaceRuns(svc::Core&) {}
    ~FaceRuns() override { stop(); }

    // Drops the waiting items and ends the worker. With no worker running it does little more than
    // clear the queue, so the destructor may call it again after an earlier stop.
    void stop() override
    {
        {
            // The inner scope releases the mutex before the join. The worker needs it to wake and
            // see the flag, so joining with it held would hang both threads.
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            queue.clear();
        }
        cv.notify_all();
        if (thread.joinable())
            thread.join();
        // With the flag down and the thread joined, a later start() can launch a new worker; if
        // the flag stayed up, that worker would return at once.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = false;
    }

    // Queues the items and launches the worker on first use. It takes the mutex itself, so the
    // caller must not hold it.
    void start(std::vector<RunItem> items);
    void run();
    void record(const RunItem& item, int code);
};

FaceRuns& runs()
{
    return svc::core().family<FaceRuns>();
}

// Tells listeners that the tasks of a channel changed. For a task over devices the channel id is
// -1.
void postTasks(long long chnId)
{
    svc::postEvent(SvcEvent::FACE_TASKS, chnId, 0, -1);
}

// The device of a channel that may run face tasks.
int channelDevice(sqlite3* db, long long chnId, DEV_ID& devId)
{
    // An unknown channel gives NOT_FOUND. For a known one devId is set before the device is
    // checked, so it only counts when the result is 0; the device record read here serves the
    // check and is then dropped.
    Statement st(db, "SELECT device_id FROM channels WHERE id = ?");
    st.bind(1, chnId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    devId = st.int64(0);
    FaceDevice dev;
    return readFaceDevice(db, devId, dev);
}

// Fills the whole record from the task's row and its three part tables. On a failure t may be half
// filled, which is why callers read into a local and copy it out only on success.
int readTask(sqlite3* db, long long taskId, CFaceTaskInfo& t, long long* chnId = nullptr)
{
    Statement st(db, "SELECT id, chn_id, status, lib_id, monitor_type, name, remarks, threshold, "
                     "start_sec, end_sec FROM face_tasks WHERE id = ?");
    st.bind(1, taskId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : kTaskMissing;
    // Starting from an empty record matters because the lists below are appended to; a reused t
    // would otherwise keep the libraries and devices of an earlier task.
    t = CFaceTaskInfo();
    t.id = st.int64(0);
    if (chnId)
        *chnId = st.int64(1);
    t.status = st.int32(2);
    t.libId = st.int64(3);
    t.monitorType = st.int32(4);
    t.name = st.text(5);
    t.remarks = st.text(6);
    t.threshold = st.int32(7);
    t.start = st.int32(8);
    t.end = st.int32(9);
    // Row order is insertion order here, so the libraries come back in the order they were
    // written.
    Statement libs(db, "SELECT lib_id FROM face_task_libs WHERE task_id = ? ORDER BY rowid");
    libs.bind(1, taskId);
    while (libs.next())
        t.libIds.push_back(libs.int64(0));
    Statement members(db, "SELECT person_id, name FROM face_task_members WHERE task_id = ?");
    members.bind(1, taskId);
    while (members.next())
        t.members[members.int64(0)] = members.text(1);
    // The entry ids go back to the client, not the device ids, so a task set up with channel ids
    // shows those same ids again. taskDevices() reads the other column for the run.
    Statement devs(db, "SELECT entry_id FROM face_task_devices WHERE task_id = ? ORDER BY sort");
    devs.bind(1, taskId);
    while (devs.next())
        t.devIds.push_back(devs.int64(0));
    return libs.failed() || members.failed() || devs.failed() ? int(SvcErr::DB_OPERATION_FAILED)
                                                              : 0;
}

// The devices a task runs on, in the record's order, each once.
std::vector<DEV_ID> taskDevices(sqlite3* db, long long taskId)
{
    // Entries may differ and still share a device: two channels of one camera are two rows but one
    // result here. Without that, each person would be sent to the camera twice.
    std::vector<DEV_ID> out;
    Statement st(db, "SELECT dev_id FROM face_task_devices WHERE task_id = ? ORDER BY sort");
    st.bind(1, taskId);
    while (st.next()) {
        const DEV_ID d = st.int64(0);
        if (std::find(out.begin(), out.end(), d) == out.end())
            out.push_back(d);
    }
    return out;
}

// The persons a task watches: its single persons and the persons of its
// libraries (the root library: everyone). Bound as ?1 = the task id.
const char* const kTaskMembersWhere =
    "EXISTS(SELECT 1 FROM face_task_members t WHERE t.task_id = ?1 AND t.person_id = p.id) "
    "OR EXISTS(SELECT 1 FROM face_task_libs l WHERE l.task_id = ?1 AND (l.lib_id = 1 OR "
    "EXISTS(SELECT 1 FROM face_lib_members m WHERE m.lib_id = l.lib_id AND "
    "m.person_id = p.id))) "
    "OR EXISTS(SELECT 1 FROM face_tasks f WHERE f.id = ?1 AND f.lib_id > 0 AND (f.lib_id = 1 OR "
    "EXISTS(SELECT 1 FROM face_lib_members m WHERE m.lib_id = f.lib_id AND m.person_id = p.id)))";

// Gives each person once, however many of the task's libraries hold them, because the query walks
// face_persons and only tests for membership.
std::vector<long long> taskMembers(sqlite3* db, long long taskId)
{
    std::vector<long long> out;
    // The condition is a bare chain of ORs on the alias p. It can stand alone after WHERE, but
    // adding an AND to it needs parentheses around it, or the new term would bind to the last OR
    // branch only.
    const std::string sql = std::string("SELECT p.id FROM face_persons p WHERE ")
                            + kTaskMembersWhere + " ORDER BY p.id";
    Statement st(db, sql.c_str());
    st.bind(1, taskId);
    while (st.next())
        out.push_back(st.int64(0));
    return out;
}

// 0 when the record can be stored: a name, something to watch that exists,
// devices that recognise faces (for a task over devices, 1 to 5 of them).
// Fills the devices the task runs on, as (entry, device) pairs.
int checkTask(sqlite3* db, long long chnId, const CFaceTaskInfo& t,
              std::vector<std::pair<long long, DEV_ID>>& devices)
{
    // Trimming is for the test only; a name with spaces around it is stored as given.
    if (QString::fromStdString(t.name).trimmed().isEmpty())
        return kEmptyName;
    if (t.monitorType < MONITOR_TYPE_MATCH || t.monitorType > MONITOR_TYPE_ALL || t.threshold < 0
        || t.threshold > 100 || (t.status != 0 && t.status != 1))
        return SvcErr::INVALID_PARAM;
    // The record can name libraries in two places, the list and the single libId. Both are checked
    // together, and a libId of 0 or less means none.
    std::vector<long long> libs(t.libIds.begin(), t.libIds.end());
    if (t.libId > 0)
        libs.push_back(t.libId);
    if (libs.empty() && t.members.empty())
        return SvcErr::INVALID_PARAM;
    for (long long lib : libs) {
        // The root library stands for everyone and is accepted without looking for a row in
        // face_libs.
        if (lib == SvcFaceLibs::kRootLibraryId)
            continue;
        Statement st(db, "SELECT 1 FROM face_libs WHERE id = ?");
        st.bind(1, lib);
        if (!st.next())
            return SvcErr::NOT_FOUND;
    }
    for (const auto& m : t.members) {
        Statement st(db, "SELECT 1 FROM face_persons WHERE id = ?");
        st.bind(1, m.first);
        if (!st.next())
            return SvcErr::NOT_FOUND;
    }
    devices.clear();
    // A task on a channel takes its device from the channel and ignores devIds, so the limit on
    // the number of devices does not apply to it.
    if (chnId != -1) {
        DEV_ID dev = 0;
        if (const int rc = channelDevice(db, chnId, dev))
            return rc;
        devices.emplace_back(chnId, dev);
        return 0;
    }
    // Repeats are dropped by entry, not by device. Two channels of one camera therefore count as 2
    // towards the limit, while the same entry listed twice counts once.
    std::set<long long> seen;
    for (long long entry : t.devIds) {
        if (!seen.insert(entry).second)
            continue;
        // A device id, or a channel id carrying its device in the low bits.
        const DEV_ID dev = SvcDeviceOfChannel(entry);
        FaceDevice d;
        if (const int rc = readFaceDevice(db, dev, d))
            return rc;
        devices.emplace_back(entry, dev);
    }
    // Tested after the repeats are gone, so a list of six entries with one repeated still passes
    // as five.
    if (devices.empty() || int(devices.size()) > SvcFaceTasks::kMaxTaskDevices)
        return SvcErr::INVALID_PARAM;
    return 0;
}

// Writes the record's libraries, persons and devices for the task.
int writeTaskParts(sqlite3* db, long long taskId, const CFaceTaskInfo& t,
                   const std::vector<std::pair<long long, DEV_ID>>& devices)
{
    // The parts are replaced as a whole, never merged: the old rows go first, and what the record
    // leaves out is gone from the task. The face_tasks row must already hold the new lib_id,
    // because the clean-up of states at the end reads it.
    for (const char* sql : {"DELETE FROM face_task_libs WHERE task_id = ?",
                            "DELETE FROM face_task_members WHERE task_id = ?",
                            "DELETE FROM face_task_devices WHERE task_id = ?"}) {
        Statement del(db, sql);
        del.bind(1, taskId);
        if (!del.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    // A library listed twice is stored once, the second insert being ignored. The person and
    // device inserts have no such guard: persons are keyed by id in the record, and checkTask has
    // already removed repeated entries.
    Statement lib(db, "INSERT OR IGNORE INTO face_task_libs(task_id, lib_id) VALUES(?, ?)");
    for (long long id : t.libIds) {
        lib.reset();
        lib.bind(1, taskId).bind(2, id);
        if (!lib.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    Statement member(db, "INSERT INTO face_task_members(task_id, person_id, name) "
                         "VALUES(?, ?, ?)");
    for (const auto& m : t.members) {
        member.reset();
        member.bind(1, taskId).bind(2, m.first).bind(3, m.second);
        if (!member.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    Statement dev(db, "INSERT INTO face_task_devices(task_id, entry_id, dev_id, sort) "
                      "VALUES(?, ?, ?, ?)");
    // Numbers the devices from 0 in the order of the list, which readTask and taskDevices later
    // sort by.
    int sort = 0;
    for (const auto& d : devices) {
        dev.reset();
        dev.bind(1, taskId).bind(2, d.first).bind(3, d.second).bind(4, sort++);
        if (!dev.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    // States of members or devices the task no longer has go with them.
    const std::string staleSql =
        std::string("DELETE FROM face_task_states WHERE task_id = ?1 AND (dev_id NOT IN "
                    "(SELECT dev_id FROM face_task_devices WHERE task_id = ?1) OR person_id "
                    "NOT IN (SELECT p.id FROM face_persons p WHERE ")
        + kTaskMembersWhere + "))";
    // Has to come after the inserts, since its subqueries read the new parts. If a task watched
    // persons 10 and 11 and now only 10, the row of 11 goes on every device, and with it the room
    // that row took in the camera's capacity.
    Statement stale(db, staleSql.c_str());
    stale.bind(1, taskId);
    return stale.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

// Stores the task's own row; its id in id.
int insertTask(sqlite3* db, long long chnId, const CFaceTaskInfo& task, long long& id)
{
    // A libId of 0 or less is stored as -1, so that "no library" has one form in the table; the
    // update in FaceModifyTaskInfo does the same.
    Statement ins(db, "INSERT INTO face_tasks(chn_id, status, lib_id, monitor_type, name, remarks, "
                      "threshold, start_sec, end_sec) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    ins.bind(1, chnId)
        .bind(2, task.status)
        .bind(3, task.libId > 0 ? task.libId : -1LL)
        .bind(4, task.monitorType)
        .bind(5, task.name)
        .bind(6, task.remarks)
        .bind(7, task.threshold)
        .bind(8, task.start)
        .bind(9, task.end);
    if (!ins.exec())
        return SvcErr::DB_OPERATION_FAILED;
    // Read straight after the insert on the same connection, because any further insert there
    // would change it.
    id = sqlite3_last_insert_rowid(db);
    return 0;
}

// Every member of the task on every device of it.
std::vector<RunItem> wholeRun(sqlite3* db, long long taskId, bool monitor)
{
    // Goes person by person and, within each, device by device: persons 10 and 11 on devices A and
    // B give 10A, 10B, 11A, 11B. When a camera fills up, the persons with the lowest ids therefore
    // got their place first. A task without devices or members gives an empty list.
    std::vector<RunItem> items;
    const std::vector<DEV_ID> devices = taskDevices(db, taskId);
    for (long long person : taskMembers(db, taskId))
        for (DEV_ID dev : devices)
            items.push_back({taskId, person, dev, monitor});
    return items;
}

// What the camera answers for one member: 0 taken (or let go), else why not.
int configureMember(sqlite3* db, const RunItem& item, int capacity)
{
    // The task is read only to see that it still exists, since it may have been deleted while the
    // item waited.
    CFaceTaskInfo task;
    if (const int rc = readTask(db, item.taskId, task))
        return rc;
    FaceDevice dev;
    if (const int rc = readFaceDevice(db, item.devId, dev))
        return rc;
    // Holds for letting go as well as for taking: an offline camera refuses both.
    if (!SvcIsOnlineStatus(dev.status))
        return SvcErr::DEVICE_OFFLINE;
    if (item.monitor) {
        // A person the camera already monitors for another task takes no
        // further room.
        Statement held(db, "SELECT EXISTS(SELECT 1 FROM face_task_states WHERE dev_id = ?1 AND "
                           "person_id = ?2 AND status = 1), (SELECT COUNT(DISTINCT person_id) "
                           "FROM face_task_states WHERE dev_id = ?1 AND status = 1)");
        // One query gives both figures: whether the person is already held, and how many different
        // persons are. With a capacity of 2 and persons 10 and 11 held, a second task may still
        // add 10, but 12 gets kDeviceFull. Refused members have status 0 and take no room.
        held.bind(1, item.devId).bind(2, item.personId);
        if (!held.next())
            return SvcErr::DB_OPERATION_FAILED;
        if (held.int64(0) == 0 && held.int64(1) >= capacity)
            return kDeviceFull;
    }
    return 0;
}

void FaceRuns::start(std::vector<RunItem> items)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Both tests are needed. While the worker has the last item in hand the queue is empty but
    // done is still below total, and clearing then would lose the results so far. With 3 of 4
    // done, 5 new items join and total becomes 9.
    if (queue.empty() && done >= total) {
        // The last run is over: this one starts afresh.
        total = 0;
        done = 0;
        results.clear();
    }
    for (const RunItem& i : items)
        queue.push_back(i);
    total += int(items.size());
    // The worker stays alive between runs, waiting for work, so a thread is made only the first
    // time or after stop(). It blocks on the mutex until this method returns and then finds the
    // items queued.
    if (!thread.joinable())
        thread = svc::namedThread("face-task", [this] { run(); });
    cv.notify_all();
}

// Adds one member's answer to its device's results and counts it as done. It must be called
// without the mutex, which it takes itself.
void FaceRuns::record(const RunItem& item, int code)
{
    std::string name;
    // The name is looked up before the mutex is taken, so that callers asking for progress do not
    // wait on the store. A person deleted meanwhile gets an empty name but is still recorded and
    // counted.
    svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT name FROM face_persons WHERE id = ?");
        st.bind(1, item.personId);
        if (st.next())
            name = st.text(0);
        return 0;
    });
    std::lock_guard<std::mutex> lock(mutex);
    auto it = std::find_if(results.begin(), results.end(),
                           [&](const CFaceTaskDevResultInfo& r) { return r.devId == item.devId; });
    if (it == results.end()) {
        CFaceTaskDevResultInfo r;
        r.devId = item.devId;
        results.push_back(r);
        it = results.end() - 1;
    }
    CFaceTaskMemberResult m;
    // Results are grouped by device, and a run may cover several tasks, so each entry carries its
    // task id in value.
    m.value = item.taskId;
    m.memberId = item.personId;
    m.result = code;
    m.memberName = name;
    it->members.push_back(m);
    ++done;
}

// The worker's loop: wait for an item, let the pace pass, then ask the camera and store the answer
// with the mutex released. The lock is held at the top of every round, as both waits need it.
void FaceRuns::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        SvcClock::Get().WaitIdle(cv, lock, [&] { return stopping || !queue.empty(); });
        if (stopping)
            return;
        // Copied, not referenced, because the pop on the next line destroys the queue's element.
        const RunItem item = queue.front();
        queue.pop_front();
        const auto pace = std::chrono::milliseconds(svc::core().settings().faceMemberMs);
        // The clock is looked up per member: a test may install its own.
        SvcClock& clock = SvcClock::Get();
        // A true result means that stopping was raised during the pause, so the worker ends
        // without touching the store.
        if (clock.WaitUntil(cv, lock, clock.Now() + pace, [&] { return stopping; }))
            return;
        lock.unlock();
        // Read for each member, so a changed capacity setting applies to the rest of a run already
        // under way.
        const int capacity = svc::core().settings().faceMonitorCapacity;
        int code = 0;
        const int rc = svc::core().store().write([&](sqlite3* db) -> int {
            // The camera's answer travels in code, while the lambda's own result tells only
            // whether the store worked. A refusal is thus a successful write: it is stored with
            // its reason.
            code = configureMember(db, item, capacity);
            if (code == kTaskMissing || code == SvcErr::NOT_FOUND)
                return 0; // the task or device went meanwhile: nothing to keep
            // One row per task, person and device. A refusal changes only the code and leaves the
            // status: a person monitored with status 1 whose camera is now offline stays at 1,
            // with the offline code beside it. A first attempt that is refused starts at 0.
            Statement st(db, "INSERT INTO face_task_states(task_id, person_id, dev_id, status, "
                             "code) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(task_id, person_id, "
                             "dev_id) DO UPDATE SET status = CASE WHEN ?5 = 0 THEN ?4 ELSE "
                             "status END, code = ?5");
            st.bind(1, item.taskId)
                .bind(2, item.personId)
                .bind(3, item.devId)
                .bind(4, item.monitor && code == 0 ? 1 : 0)
                .bind(5, code);
            return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
        });
        // A store failure takes precedence over the camera's answer, because then that answer was
        // not kept.
        record(item, rc != 0 ? rc : code);
        lock.lock();
    }
}

int checkTaskRight()
{
    return svc::requireRight(SvcRight::FACE_TASKS);
}

} // namespace

int SvcFaceTasks::FaceGetTaskList(int start, int count, const long long& chnId,
                                  std::list<CFaceTaskInfo>& tasks)
{
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Smart))
        return rc;
    tasks.clear();
    if (const int rc = svc::requireSession())
        return rc;
    if (start < 0)
        return SvcErr::INVALID_PARAM;
    std::list<CFaceTaskInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        // The page is cut by id order. A count of 0 or less becomes a limit of -1, which SQLite
        // reads as no limit; the LIMIT has to be there because OFFSET cannot stand without it.
        Statement st(db, "SELECT id FROM face_tasks WHERE chn_id = ? ORDER BY id LIMIT ? OFFSET ?");
        st.bind(1, chnId).bind(2, count > 0 ? static_cast<long long>(count) : -1LL).bind(3, start);
        std::vector<long long> ids;
        while (st.next())
            ids.push_back(st.int64(0));
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        for (long long id : ids) {
            CFaceTaskInfo t;
            if (const int r = readTask(db, id, t))
                return r;
            found.push_back(t);
        }
        return 0;
    });
    // Swapped in only when every task was read, so a failure halfway leaves the caller with an
    // empty list and not with part of a page.
    if (rc == 0)
        tasks.swap(found);
    return rc;
}

int SvcFaceTasks::FaceGetTaskInfo(long long taskId, CFaceTaskInfo& task)
{
    if (const int rc = svc::requireSession())
        return rc;
    CFaceTaskInfo found;
    const int rc = svc::core().store().read(
        [&](sqlite3* db) { return readTask(db, taskId, found); });
    if (rc == 0)
        task = found;
    return rc;
}

int SvcFaceTasks::FaceAddTaskInfo(long long chnId, CFaceTaskInfo& task)
{
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Smart))
        return rc;
    if (const int rc = checkTaskRight())
        return rc;
    long long id = -1;
    std::vector<RunItem> items;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // The lambda starts from an empty list, so the items stay right even if it runs more than
        // once.
        items.clear();
        std::vector<std::pair<long long, DEV_ID>> devices;
        if (const int r = checkTask(db, chnId, task, devices))
            return r;
        if (chnId != -1) {
            Statement n(db, "SELECT COUNT(*) FROM face_tasks WHERE chn_id = ?");
            n.bind(1, chnId);
            if (!n.next())
                return int(SvcErr::DB_OPERATION_FAILED);
            // Counted before the insert, so a channel can hold exactly kMaxTasksPerChannel tasks.
            // Tasks over devices, with channel -1, have no such limit here.
            if (n.int32(0) >= kMaxTasksPerChannel)
                return 2161;
        }
        // A new task is in force from the start: its run puts it on the devices.
        CFaceTaskInfo stored = task;
        stored.status = 1;
        if (const int r = insertTask(db, chnId, stored, id))
            return r;
        if (const int r = writeTaskParts(db, id, stored, devices))
            return r;
        // Built after the parts are written, because it reads members and devices back from the
        // tables and would find none earlier.
        items = wholeRun(db, id, true);
        return 0;
    });
    if (rc != 0)
        return rc;
    // The caller's record is touched only once the store has succeeded. The run starts after that
    // too, since its worker reads the task from the store.
    task.id = id;
    task.status = 1;
    postTasks(chnId);
    runs().start(std::move(items));
    return 0;
}

int SvcFaceTasks::FaceModifyTaskInfo(CFaceTaskInfo& task)
{
    if (const int rc = checkTaskRight())
        return rc;
    long long chnId = -1;
    std::vector<RunItem> items;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        items.clear();
        CFaceTaskInfo stored;
        // Gives kTaskMissing for an unknown id and fetches the channel the task was stored with,
        // which the checks, the device list and the event below all use.
        if (const int r = readTask(db, task.id, stored, &chnId))
            return r;
        // A channel's task stays on its channel whatever the record says.
        CFaceTaskInfo changed = task;
        if (chnId != -1)
            changed.devIds = {chnId};
        std::vector<std::pair<long long, DEV_ID>> devices;
        if (const int r = checkTask(db, chnId, changed, devices))
            return r;
        Statement up(db, "UPDATE face_tasks SET status = ?, lib_id = ?, monitor_type = ?, "
                         "name = ?, remarks = ?, threshold = ?, start_sec = ?, end_sec = ? "
                         "WHERE id = ?");
        up.bind(1, changed.status)
            .bind(2, changed.libId > 0 ? changed.libId : -1LL)
            .bind(3, changed.monitorType)
            .bind(4, changed.name)
            .bind(5, changed.remarks)
            .bind(6, changed.threshold)
            .bind(7, changed.start)
            .bind(8, changed.end)
            .bind(9, changed.id);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (const int r = writeTaskParts(db, changed.id, changed, devices))
            return r;
        // The new status decides the direction: 1 puts every member on every device, 0 takes them
        // off. The list holds only the members and devices the task has now; those it lost had
        // their states removed by writeTaskParts and get no item.
        items = wholeRun(db, changed.id, changed.status == 1);
        return 0;
    });
    if (rc != 0)
        return rc;
    postTasks(chnId);
    runs().start(std::move(items));
    return 0;
}

int SvcFaceTasks::FaceDeleteTaskInfoList(long long chnId, std::list<CBatchTaskResult>& items)
{
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Smart))
        return rc;
    if (const int rc = checkTaskRight())
        return rc;
    std::vector<int> codes;
    bool removed = false;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        codes.clear();
        removed = false;
        // The channel is part of the condition, so a task of another channel is not deleted and is
        // reported as missing.
        Statement del(db, "DELETE FROM face_tasks WHERE id = ? AND chn_id = ?");
        for (const CBatchTaskResult& item : items) {
            del.reset();
            del.bind(1, item.lId).bind(2, chnId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            // sqlite3_changes speaks of the latest statement, so it is read before the next
            // delete. An id listed twice gives 0 the first time and kTaskMissing the second.
            const bool gone = sqlite3_changes(db) > 0;
            removed = removed || gone;
            codes.push_back(gone ? 0 : kTaskMissing);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    // On success there is one code per item in the same order, so the two walk in step. If the
    // store failed, the method has already returned and the items keep their old results.
    auto code = codes.begin();
    for (CBatchTaskResult& item : items)
        item.nResult = *code++;
    // One event covers the whole batch, and none is sent when no task was deleted.
    if (removed)
        postTasks(chnId);
    return 0;
}

int SvcFaceTasks::FaceTaskConfigQueryElement(const CAlarmQueryCond& /*cond*/,
                                             const tagMonitorType& /*type*/,
                                             const long long& taskId, int& total)
{
    if (const int rc = svc::requireSession())
        return rc;
    int count = 0;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        CFaceTaskInfo t;
        // Needed for its result only: for an unknown task the count below would be 0, which looks
        // like a task without members.
        if (const int r = readTask(db, taskId, t))
            return r;
        const std::string sql = std::string("SELECT COUNT(*) FROM face_persons p WHERE ")
                                + kTaskMembersWhere;
        Statement st(db, sql.c_str());
        st.bind(1, taskId);
        if (!st.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        count = st.int32(0);
        return 0;
    });
    if (rc == 0)
        total = count;
    return rc;
}

int SvcFaceTasks::FaceTaskConfigGetElement(int start, int count, const tagMonitorType& /*type*/,
                                           long long taskId,
                                           std::list<CFaceTaskConfigMemberInfo>& members)
{
    members.clear();
    if (const int rc = svc::requireSession())
        return rc;
    if (start < 0)
        return SvcErr::INVALID_PARAM;
    std::list<CFaceTaskConfigMemberInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        CFaceTaskInfo t;
        if (const int r = readTask(db, taskId, t))
            return r;
        const std::vector<DEV_ID> devices = taskDevices(db, taskId);
        // Names are looked up once per device before the loop over persons, not again for each
        // person.
        std::map<DEV_ID, std::string> names;
        for (DEV_ID d : devices) {
            FaceDevice dev;
            readFaceDevice(db, d, dev);
            names[d] = dev.name;
        }
        const std::string sql = std::string("SELECT p.id, p.name FROM face_persons p WHERE ")
                                + kTaskMembersWhere + " ORDER BY p.id LIMIT ?2 OFFSET ?3";
        Statement st(db, sql.c_str());
        st.bind(1, taskId).bind(2, count > 0 ? static_cast<long long>(count) : -1LL).bind(3, start);
        Statement state(db, "SELECT status FROM face_task_states WHERE task_id = ? AND "
                            "person_id = ? AND dev_id = ?");
        while (st.next()) {
            CFaceTaskConfigMemberInfo m;
            m.id = st.int64(0);
            m.name = st.text(1);
            // A member counts as configured only when every device has it: the figure starts at 1
            // and falls to 0 at the first device with status 0 or without a state row. With states
            // 1, 1 and 0 on three devices it is 0. A task without devices gives 0.
            m.status = devices.empty() ? 0 : 1;
            for (DEV_ID d : devices) {
                CFaceTaskConfigDevInfo dev;
                dev.devId = d;
                dev.devName = names[d];
                state.reset();
                state.bind(1, taskId).bind(2, m.id).bind(3, d);
                dev.status = state.next() ? state.int32(0) : 0;
                if (dev.status == 0)
                    m.status = 0;
                m.devices.push_back(dev);
            }
            found.push_back(m);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        members.swap(found);
    return rc;
}

int SvcFaceTasks::FaceIncrementTaskInfo(long long taskId, const tagMonitorType& /*type*/,
                                        std::list<CFaceTaskConfigMemberInfo>& members)
{
    // Sends chosen members again without changing the task, for instance those that a camera
    // refused. The task's stored status decides whether they are put on or taken off.
    if (const int rc = checkTaskRight())
        return rc;
    std::vector<RunItem> items;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        items.clear();
        CFaceTaskInfo t;
        if (const int r = readTask(db, taskId, t))
            return r;
        const std::vector<DEV_ID> devices = taskDevices(db, taskId);
        const std::vector<long long> all = taskMembers(db, taskId);
        for (const CFaceTaskConfigMemberInfo& m : members) {
            // Only the task's own members on its own devices are sent.
            if (std::find(all.begin(), all.end(), m.id) == all.end())
                continue;
            // A member without a device list goes to all the task's devices; otherwise devices
            // foreign to the task are passed over silently, as foreign members are.
            if (m.devices.empty()) {
                for (DEV_ID d : devices)
                    items.push_back({taskId, m.id, d, t.status == 1});
                continue;
            }
            for (const CFaceTaskConfigDevInfo& d : m.devices)
                if (std::find(devices.begin(), devices.end(), d.devId) != devices.end())
                    items.push_back({taskId, m.id, d.devId, t.status == 1});
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    // The list may be empty if nothing matched. After a finished run that still clears the old
    // results and leaves the progress at 100; during a run it changes nothing.
    runs().start(std::move(items));
    return 0;
}

int SvcFaceTasks::FaceGetTaskProgress(int& percent)
{
    if (const int rc = svc::requireSession())
        return rc;
    // The vehicle tasks' runs report here too: a run of either kind under way
    // keeps the figure below 100. Read before the face runs' lock is taken.
    const int vehicle = svc::vehicleRunPercent();
    FaceRuns& r = runs();
    std::lock_guard<std::mutex> lock(r.mutex);
    // No work at all counts as finished. The division rounds down, so 2 of 3 gives 66, and 100
    // appears only when the last member is recorded.
    percent = r.total <= 0 || r.done >= r.total ? 100 : r.done * 100 / r.total;
    percent = std::min(percent, vehicle);
    return 0;
}

int SvcFaceTasks::FaceGetTaskResult(std::list<CFaceTaskDevResultInfo>& results)
{
    results.clear();
    if (const int rc = svc::requireSession())
        return rc;
    FaceRuns& r = runs();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Copied under the lock, as the worker may be adding to the vectors. During a run the caller
    // gets the members answered so far.
    results.assign(r.results.begin(), r.results.end());
    return 0;
}

int SvcFaceTasks::GetDevMonitorCapacity(int kind, std::list<qint64> devIds,
                                        std::list<CDevMonitorCapacityInfo>& capacities)
{
    capacities.clear();
    if (const int rc = svc::requireSession())
        return rc;
    if (kind != 0)
        return SvcErr::NOT_SUPPORTED;
    const int capacity = svc::core().settings().faceMonitorCapacity;
    std::list<CDevMonitorCapacityInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        std::set<DEV_ID> seen;
        Statement used(db, "SELECT COUNT(DISTINCT person_id) FROM face_task_states "
                           "WHERE dev_id = ? AND status = 1");
        for (qint64 entry : devIds) {
            const DEV_ID dev = SvcDeviceOfChannel(entry);
            FaceDevice d;
            // Entries that lead to the same device are reported once, and those that are not
            // readable as face devices are left out without failing the call.
            if (!seen.insert(dev).second || readFaceDevice(db, dev, d) != 0)
                continue;
            used.reset();
            used.bind(1, dev);
            if (!used.next())
                return int(SvcErr::DB_OPERATION_FAILED);
            CDevMonitorCapacityInfo info;
            info.devId = dev;
            info.capacity = capacity;
            // Counts different persons with status 1 over all tasks, the same count
            // configureMember holds against the capacity, so a person watched by two tasks uses
            // one place.
            info.used = used.int32(0);
            found.push_back(info);
        }
        return 0;
    });
    if (rc == 0)
        capacities.swap(found);
    return rc;
}

namespace svc {

// Stores a task as given: no right or session is asked for, checkTask is not run, the status is
// kept, and no event or run follows. With the empty device list the task has no devices, so
// wholeRun would give nothing for it. newId may be null and is set only on success.
int storeFaceTask(long long chnId, const CFaceTaskInfo& task, long long* newId)
{
    long long id = -1;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        if (const int r = insertTask(db, chnId, task, id))
            return r;
        return writeTaskParts(db, id, task, {});
    });
    if (rc == 0 && newId)
        *newId = id;
    return rc;
}

// Deletes by id alone, whatever the channel, and sends no event. An unknown id gives NOT_FOUND
// here, not the kTaskMissing that FaceDeleteTaskInfoList reports.
int removeFaceTask(long long taskId)
{
    return core().store().write([&](sqlite3* db) -> int {
        Statement del(db, "DELETE FROM face_tasks WHERE id = ?");
        del.bind(1, taskId);
        if (!del.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
}

} // namespace svc
