// View plans and scene plans in the store, and the one player that shows
// their items: a view plan's views on a live screen, a scene plan's scenes on
// its video wall; one run per screen and one per wall, paced by the library's
// clock.

#include "base/thread_name.h"
#include "svc_view_plans.h"

#include "core/core.h"
#include "session_hooks.h"
#include "svc_clock.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "wall_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTime>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

using svc::Statement;

namespace {

using TimePoint = SvcClock::TimePoint;
using Duration = SvcClock::Duration;

// The ceiling is counted per wall for scene plans and over the whole table for view plans. addPlan
// tests it with >= before it inserts, so 999999 rows are allowed and the next plan gets
// RANGE_EXCEEDED.
constexpr int kMaxPlans = 999999;
// Both text limits are compared with QString::size(), so they count UTF-16 units and not the UTF-8
// bytes of the std::string.
constexpr int kMaxPlanNameChars = 64;
constexpr int kMaxRemarkChars = 128;
constexpr int kMaxInterval = 86400;
constexpr int kDaySecs = 86400;

// What a run plays on: a live screen (view plans) or a wall (scene plans).
enum PlanKind { kViewPlan = 0, kScenePlan = 1 };
using RunKey = std::pair<int, long long>; // kind, screen or wall id

// The result is pasted into SQL text, where a table name can't be bound, so it has to come from
// these two literals. Any kind other than kScenePlan falls to view_plans.
const char* planTable(int kind)
{
    return kind == kScenePlan ? "scene_plans" : "view_plans";
}

// The column order is a contract with readPlan, which reads columns 0 to 7 by position. Callers
// append their own clause, which must begin with a space.
std::string planSelect(int kind)
{
    return std::string("SELECT id, number, name, remarks, select_mode, interval, timer_items, "
                       "time_table FROM ")
           + planTable(kind);
}

// Seconds into the day of an "hh:mm:ss" start time; -1 when it is none.
int secondsOfDay(const std::string& text)
{
    // The result is local to the day: "08:30:00" gives 30600, while "24:00:00" or an empty text is
    // invalid and gives -1. checkPlan refuses a plan on -1, and step drops the entry.
    const QTime t = QTime::fromString(QString::fromStdString(text), QStringLiteral("hh:mm:ss"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : -1;
}

// Ids are written as decimal strings because a JSON number is read back as a double, which is
// exact for integers only up to 2^53.
QByteArray encodeIds(const std::list<long long>& ids)
{
    QJsonArray arr;
    for (long long id : ids)
        arr.append(QString::number(id));
    return QJsonDocument(arr).toJson(QJsonDocument::Compact);
}

std::list<long long> decodeIds(const QByteArray& text)
{
    std::list<long long> ids;
    // Text that doesn't parse gives an empty array and so an empty list, with no error reported.
    // An element that isn't a string becomes id 0.
    for (const QJsonValue& v : QJsonDocument::fromJson(text).array())
        ids.push_back(v.toString().toLongLong());
    return ids;
}

QByteArray encodeTable(const std::list<CPatrolTimeTableInfo>& entries)
{
    QJsonArray arr;
    for (const CPatrolTimeTableInfo& e : entries) {
        QJsonObject o;
        o["item"] = QString::number(e.itemId);
        o["start"] = QString::fromStdString(e.startTime);
        arr.append(o);
    }
    return QJsonDocument(arr).toJson(QJsonDocument::Compact);
}

// The start text is taken over unchecked, since step parses it again and skips an entry whose time
// is not valid.
std::list<CPatrolTimeTableInfo> decodeTable(const QByteArray& text)
{
    std::list<CPatrolTimeTableInfo> entries;
    for (const QJsonValue& v : QJsonDocument::fromJson(text).array()) {
        const QJsonObject o = v.toObject();
        CPatrolTimeTableInfo e;
        e.itemId = o["item"].toString().toLongLong();
        e.startTime = o["start"].toString().toStdString();
        entries.push_back(e);
    }
    return entries;
}

void readPlan(Statement& st, CPatrolPlanInfo& plan)
{
    plan.id = st.int64(0);
    plan.number = st.int32(1);
    plan.name = st.text(2);
    plan.remarks = st.text(3);
    plan.selectMode = st.int32(4);
    plan.timer.interval = st.int32(5);
    plan.timer.itemIds = decodeIds(st.blob(6));
    plan.timeTable.entries = decodeTable(st.blob(7));
    // The select doesn't fetch a run state, so each plan leaves here as stopped. listPlans then
    // corrects it from the live runs.
    plan.runState = 1;
}

// A failed query also ends in next() returning false, so a store error reads here as a missing
// view.
bool viewExists(sqlite3* db, long long viewId)
{
    Statement st(db, "SELECT 1 FROM views WHERE id = ?");
    st.bind(1, viewId);
    return st.next();
}

// The wall is part of the condition, so a scene saved for another wall counts as missing.
bool sceneExists(sqlite3* db, long long wallId, long long sceneId)
{
    Statement st(db, "SELECT 1 FROM wall_scenes WHERE id = ? AND wall_id = ?");
    st.bind(1, sceneId).bind(2, wallId);
    return st.next();
}

// The plan is whole and plays only saved views (a view plan) or saved scenes
// of the wall (a scene plan, wallId >= 0); 0 or the refusal's code.
int checkPlan(sqlite3* db, const CPatrolPlanInfo& plan, long long wallId = -1)
{
    const QString name = QString::fromStdString(plan.name);
    if (name.isEmpty() || name.size() > kMaxPlanNameChars
        || QString::fromStdString(plan.remarks).size() > kMaxRemarkChars)
        return SvcErr::INVALID_PARAM;
    // Just the list of the selected mode is collected and checked. In mode 1 the interval goes
    // unchecked into the store, which is why code that reads it later clamps it with max(1, ...).
    std::vector<long long> items;
    if (plan.selectMode == 0) {
        if (plan.timer.interval < 1 || plan.timer.interval > kMaxInterval)
            return SvcErr::INVALID_PARAM;
        items.assign(plan.timer.itemIds.begin(), plan.timer.itemIds.end());
    } else if (plan.selectMode == 1) {
        for (const CPatrolTimeTableInfo& e : plan.timeTable.entries) {
            if (secondsOfDay(e.startTime) < 0)
                return SvcErr::INVALID_PARAM;
            items.push_back(e.itemId);
        }
    } else {
        return SvcErr::INVALID_PARAM;
    }
    // At least one item is required in either mode, so a plan that passes has something to show
    // when it starts.
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    for (long long id : items) {
        // The conditional picks the lookup by plan kind: a wall id of 0 or more means scenes of
        // that wall, and the default -1 means views.
        if (wallId >= 0 ? !sceneExists(db, wallId, id) : !viewExists(db, id))
            return SvcErr::INVALID_PARAM;
    }
    return 0;
}

// A plan of the kind; a scene plan only of its wall (wallId >= 0).
int loadPlan(long long id, CPatrolPlanInfo& plan, int kind = kViewPlan, long long wallId = -1)
{
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(
            db,
            (planSelect(kind) + " WHERE id = ?" + (wallId >= 0 ? " AND wall_id = ?" : "")).c_str());
        st.bind(1, id);
        if (wallId >= 0)
            st.bind(2, wallId);
        // next() is false both for no row and for a broken query, and failed() tells them apart.
        // The difference matters to play(), which drops a scene run on NOT_FOUND but keeps it
        // through a store error.
        if (!st.next())
            return st.failed() ? SvcErr::DB_OPERATION_FAILED : SvcErr::NOT_FOUND;
        readPlan(st, plan);
        return 0;
    });
}

// One plan playing (or paused) on one screen or wall.
struct Run
{
    // This is a copy taken at start, so a change in the store reaches a running plan only through
    // modifyPlan, which replaces it.
    CPatrolPlanInfo plan;
    bool paused = false;
    // step uses this for 24-hour plans too, as the position in the entries sorted by start time.
    // The -1 means nothing has been shown yet.
    int index = -1;         // item shown now (interval plans)
    TimePoint due;          // next change while playing
    // Used on the resume of an interval plan. A 24-hour plan works out its next change afresh
    // instead.
    Duration left{};        // what was left of the item when paused
    long long startTod = 0; // seconds into the day when the run started
    TimePoint startedAt;    // the clock then (24-hour plans keep time with it)
};

// Holds the runs and the thread that plays them. The mutex guards runs, stopping and changed;
// every caller of wake() and step() in this code already holds it, and neither locks it itself.
struct ViewPlanFamily : svc::FamilyState
{
    explicit ViewPlanFamily(svc::Core&) {}
    // The thread has to be joined before the members it uses go away, and destroying a std::thread
    // that is still joinable ends the process.
    ~ViewPlanFamily() override { stop(); }

    void stop() override
    {
        {
            // The flag is set under the mutex so the player can't test it and then fall asleep
            // past the notification. The inner scope releases the mutex before join(); holding it
            // there would deadlock, since the player needs it to leave its wait.
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        cv.notify_all();
        if (player.joinable())
            player.join();
        std::lock_guard<std::mutex> lock(mutex);
        // With the thread joined and the flag cleared, a later wake() can start a fresh player.
        // The runs are dropped, so nothing resumes by itself.
        stopping = false;
        runs.clear();
    }

    // Lets the player see a change of the runs; starts it on first use.
    void wake()
    {
        // Must be set before the notification, because the player's wait looks at this flag and
        // would otherwise go on sleeping until its old deadline.
        changed = true;
        // The new thread begins by locking the mutex that the caller still holds, so it first sees
        // the runs once the caller's change is complete.
        if (!player.joinable() && !stopping)
            player = svc::namedThread("view-plan", [this] { play(); });
        cv.notify_all();
    }

    void play();
    // Shows the item due at now on the screen or wall and sets the next
    // change.
    void step(const RunKey& key, Run& run, TimePoint now, bool first);

    std::mutex mutex;
    std::condition_variable cv;
    bool stopping = false;
    bool changed = false;
    std::thread player;
    // Keyed by kind and target, so a screen or wall holds at most one run, while the same view
    // plan may run on several screens at once.
    std::map<RunKey, Run> runs;
};

ViewPlanFamily& family()
{
    return svc::core().family<ViewPlanFamily>();
}

// fromSecsSinceEpoch yields local time, so start times in a plan are read as local times of day.
// For example, 13:00:05 gives 46805.
long long secondsIntoToday()
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(svc::clockNow());
    return at.time().msecsSinceStartOfDay() / 1000;
}

// Shows a view on a screen, or switches a wall to a scene, when it is still
// saved; false when it is gone.
bool show(const RunKey& key, long long item)
{
    // A scene is switched directly and the call's result tells whether it worked.
    if (key.first == kScenePlan)
        return svc::switchWallScene(key.second, item) == 0;
    // For a view, existence is looked up first, and then an event carries the view id and the
    // screen id to whoever draws the screen. True therefore means that the event was posted, not
    // that the view is already visible.
    const bool exists = svc::core().store().read([&](sqlite3* db) -> int {
        return viewExists(db, item) ? 1 : 0;
    }) == 1;
    if (exists)
        svc::postEvent(SvcEvent::VIEW_PLAN_SHOW, item, key.second);
    return exists;
}

void ViewPlanFamily::step(const RunKey& key, Run& run, TimePoint now, bool first)
{
    const CPatrolPlanInfo& plan = run.plan;
    if (plan.selectMode == 0) {
        const std::vector<long long> items(plan.timer.itemIds.begin(), plan.timer.itemIds.end());
        const int n = int(items.size());
        // The floor of one second keeps a stored interval of 0 or less from making the run due
        // again at once, which would have the player spin.
        const Duration each = std::chrono::seconds(std::max(1, plan.timer.interval));
        // Leaving here avoids the modulo by zero below. due is still moved on, otherwise the
        // player would find this run overdue on each pass.
        if (n == 0) {
            run.due = now + each;
            return;
        }
        // Views deleted since the plan was saved are passed over.
        for (int tries = 0; tries < n; ++tries) {
            // A first step begins at item 0, later ones at the item after the current one. With 3
            // items, index 1 and item 2 deleted, the tries are 2 and then 0, and 0 is shown. If
            // all n tries fail, the loop ends and the run tries again one interval later.
            run.index = first && tries == 0 ? 0 : (run.index + 1) % n;
            if (show(key, items[size_t(run.index)]))
                break;
        }
        // Counted from now and not from the old due time, so a late wake-up shifts the later
        // changes instead of making several fall due together.
        run.due = now + each;
        return;
    }
    // A 24-hour plan shows the entry whose start time is the latest one not
    // after the time of day (the last of the day before, before the first).
    std::vector<std::pair<int, long long>> entries;
    for (const CPatrolTimeTableInfo& e : plan.timeTable.entries) {
        const int at = secondsOfDay(e.startTime);
        if (at >= 0)
            entries.emplace_back(at, e.itemId);
    }
    // The entries may be saved in any order, and both searches below rely on ascending times.
    // Stability keeps entries with the same start in plan order, and the search for the current
    // one then settles on the last of them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The time of day is carried forward from the start of the run by the library's clock. A run
    // started at 23:00 (82800) with 7200 seconds gone gives 90000 % 86400 = 3600, which is 01:00.
    const long long elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(now - run.startedAt).count();
    const int tod = int((run.startTod + elapsed) % kDaySecs);
    if (entries.empty()) {
        run.due = now + std::chrono::seconds(kDaySecs);
        return;
    }
    // The last entry is the default for the hours before the first start. With entries at 08:00
    // and 20:00 and a time of 01:00, no start is reached yet, so the 20:00 entry still holds.
    int current = int(entries.size()) - 1;
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries[size_t(i)].first <= tod)
            current = i;
    }
    int next = -1;
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries[size_t(i)].first > tod) {
            next = entries[size_t(i)].first;
            break;
        }
    }
    // When no later start is left today, the wait runs to the first entry of tomorrow. At 21:00
    // with entries at 08:00 and 20:00 that is 28800 + 86400 - 75600 = 39600 seconds, or 11 hours.
    const int wait = next >= 0 ? next - tod : entries.front().first + kDaySecs - tod;
    // An entry that is already showing isn't sent again, which matters when a paused run resumes
    // within the same entry. The result of show is not used: if the item is gone, the screen stays
    // as it is until the next entry.
    if (first || current != run.index)
        show(key, entries[size_t(current)].second);
    run.index = current;
    run.due = now + std::chrono::seconds(std::max(1, wait));
}

void ViewPlanFamily::play()
{
    // The lock covers the whole loop and is handed to WaitUntil for the sleep. Showing items and
    // reading the store therefore happen under it, and a control call waits until the pass is
    // finished.
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        // Finds the nearest change among the runs that aren't paused. A paused run keeps its old
        // due time, which would otherwise end each wait at once.
        TimePoint due = TimePoint::max();
        for (const auto& [screen, run] : runs) {
            if (!run.paused)
                due = std::min(due, run.due);
        }
        // With nothing to play, the thread sleeps up to a day at a time, and wake() cuts that
        // short.
        if (due == TimePoint::max())
            due = SvcClock::Get().Now() + std::chrono::hours(24);
        // Cleared after the deadline was computed and under the same lock, so a change made during
        // the wait sets it again and leads to a new deadline.
        changed = false;
        SvcClock::Get().WaitUntil(cv, lock, due, [this] { return stopping || changed; });
        if (stopping)
            break;
        const TimePoint now = SvcClock::Get().Now();
        bool ended = false;
        for (auto it = runs.begin(); it != runs.end();) {
            Run& run = it->second;
            // The wait also ends when a run was merely changed, so each run is tested against the
            // clock and those not yet due are passed over.
            if (run.paused || run.due > now) {
                ++it;
                continue;
            }
            // A scene plan ends with its wall, which takes the plan along.
            CPatrolPlanInfo stored;
            // The loaded copy serves only to find out whether the row still exists; the run goes
            // on with its own plan. Any result other than NOT_FOUND, a store error included, lets
            // the run continue.
            if (it->first.first == kScenePlan
                && loadPlan(run.plan.id, stored, kScenePlan, it->first.second)
                       == SvcErr::NOT_FOUND) {
                it = runs.erase(it);
                ended = true;
                continue;
            }
            step(it->first, run, now, false);
            ++it;
        }
        // One event after the sweep covers all the runs that ended in it.
        if (ended)
            svc::postEvent(SvcEvent::SCENE_PLANS);
    }
}

int eventOf(int kind)
{
    return kind == kScenePlan ? SvcEvent::SCENE_PLANS : SvcEvent::VIEW_PLANS;
}

// Scene plans need control of the wall, while for view plans either of the two edit rights is
// enough.
int requireWriteRight(int kind)
{
    if (kind == kScenePlan)
        return svc::requireRight(SvcRight::WALL_CONTROL);
    return svc::requireAnyRight({SvcRight::VIEW_EDIT, SvcRight::SEQUENCE_EDIT});
}

// NOT_FOUND unless the wall is stored.
int requireWall(sqlite3* db, long long wallId)
{
    Statement st(db, "SELECT 1 FROM video_walls WHERE id = ?");
    st.bind(1, wallId);
    if (st.next())
        return 0;
    return st.failed() ? SvcErr::DB_OPERATION_FAILED : SvcErr::NOT_FOUND;
}

// A scene plan's play state as the store keeps it for the next start.
void storeRunState(long long planId, int runState)
{
    // The numbers are those of runState: 0 playing, 1 stopped, 2 paused. resumeScenePlans picks up
    // the rows that are not 1.
    svc::core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "UPDATE scene_plans SET run_state = ? WHERE id = ?");
        st.bind(1, runState).bind(2, planId);
        return st.exec() ? 0 : SvcErr::DB_OPERATION_FAILED;
    });
}

// The plans of a kind (scene plans of one wall) with their run states: 0
// while a run plays it, 2 while one holds it paused, else 1.
int listPlans(int kind, long long wallId, std::list<CPatrolPlanInfo>& plans)
{
    if (const int rc = svc::requireSession())
        return rc;
    plans.clear();
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        // Checking the wall first lets a caller tell an unknown wall (NOT_FOUND) from one without
        // plans, which gives an empty list and 0.
        if (kind == kScenePlan)
            if (const int r = requireWall(db, wallId))
                return r;
        Statement st(db, (planSelect(kind) + (kind == kScenePlan ? " WHERE wall_id = ?" : "")
                          + " ORDER BY id")
                             .c_str());
        if (kind == kScenePlan)
            st.bind(1, wallId);
        while (st.next()) {
            CPatrolPlanInfo plan;
            readPlan(st, plan);
            plans.push_back(plan);
        }
        return st.failed() ? SvcErr::DB_OPERATION_FAILED : 0;
    });
    // A query can fail after some rows were read, so the partial list is emptied before the error
    // is returned.
    if (rc != 0) {
        plans.clear();
        return rc;
    }
    ViewPlanFamily& f = family();
    std::lock_guard<std::mutex> lock(f.mutex);
    for (CPatrolPlanInfo& plan : plans) {
        // A view plan may run on several screens, and playing outranks paused. A paused run sets 2
        // and the search goes on; a playing one sets 0 and ends it. Paused on one screen and
        // playing on another therefore reports 0.
        for (const auto& [key, run] : f.runs) {
            if (key.first != kind || run.plan.id != plan.id)
                continue;
            if (!run.paused) {
                plan.runState = 0;
                break;
            }
            plan.runState = 2;
        }
    }
    return 0;
}

int addPlan(int kind, long long wallId, CPatrolPlanInfo& plan)
{
    if (const int rc = requireWriteRight(kind))
        return rc;
    long long newId = -1;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (kind == kScenePlan)
            if (const int r = requireWall(db, wallId))
                return r;
        // The check runs inside the write call, on the same connection as the insert, so the items
        // are looked up right before the row is stored.
        if (const int check = checkPlan(db, plan, kind == kScenePlan ? wallId : -1))
            return check;
        Statement count(db, kind == kScenePlan
                                ? "SELECT COUNT(*) FROM scene_plans WHERE wall_id = ?"
                                : "SELECT COUNT(*) FROM view_plans");
        if (kind == kScenePlan)
            count.bind(1, wallId);
        if (!count.next())
            return SvcErr::DB_OPERATION_FAILED;
        if (count.int64(0) >= kMaxPlans)
            return SvcErr::RANGE_EXCEEDED;
        // wall_id comes last in the column list, so parameters 1 to 7 are the same for both kinds
        // and a scene plan just adds an eighth.
        Statement st(db, (std::string("INSERT INTO ") + planTable(kind)
                          + "(number, name, remarks, select_mode, interval, timer_items, "
                            "time_table"
                          + (kind == kScenePlan ? ", wall_id) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"
                                                : ") VALUES(?, ?, ?, ?, ?, ?, ?)"))
                             .c_str());
        st.bind(1, plan.number).bind(2, plan.name).bind(3, plan.remarks);
        st.bind(4, plan.selectMode).bind(5, plan.timer.interval);
        st.bind(6, encodeIds(plan.timer.itemIds)).bind(7, encodeTable(plan.timeTable.entries));
        if (kind == kScenePlan)
            st.bind(8, wallId);
        if (!st.exec())
            return SvcErr::DB_OPERATION_FAILED;
        // SQLite keeps this value per connection until the next insert, so it is read inside the
        // write call.
        newId = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc == 0) {
        // The caller's plan is changed only on success, so after a refusal it holds what was
        // passed in.
        plan.id = newId;
        plan.runState = 1;
        svc::postEvent(eventOf(kind));
    }
    return rc;
}

int modifyPlan(int kind, long long wallId, CPatrolPlanInfo& plan)
{
    if (const int rc = requireWriteRight(kind))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (kind == kScenePlan)
            if (const int r = requireWall(db, wallId))
                return r;
        if (const int check = checkPlan(db, plan, kind == kScenePlan ? wallId : -1))
            return check;
        Statement st(db, (std::string("UPDATE ") + planTable(kind)
                          + " SET number = ?, name = ?, remarks = ?, select_mode = ?, "
                            "interval = ?, timer_items = ?, time_table = ? WHERE id = ?"
                          + (kind == kScenePlan ? " AND wall_id = ?" : ""))
                             .c_str());
        st.bind(1, plan.number).bind(2, plan.name).bind(3, plan.remarks);
        st.bind(4, plan.selectMode).bind(5, plan.timer.interval);
        st.bind(6, encodeIds(plan.timer.itemIds)).bind(7, encodeTable(plan.timeTable.entries));
        st.bind(8, plan.id);
        if (kind == kScenePlan)
            st.bind(9, wallId);
        if (!st.exec())
            return SvcErr::DB_OPERATION_FAILED;
        // SQLite counts the rows matched by the UPDATE even if the values stay the same, so 0
        // means that no plan has this id, or none on this wall.
        return sqlite3_changes(db) > 0 ? 0 : SvcErr::NOT_FOUND;
    });
    if (rc != 0)
        return rc;
    // The plan is read back so that the runs hold it as the store decodes it. If that read fails,
    // they keep their old copy, and the event is still posted because the write succeeded.
    CPatrolPlanInfo stored;
    if (loadPlan(plan.id, stored, kind) == 0) {
        ViewPlanFamily& f = family();
        std::lock_guard<std::mutex> lock(f.mutex);
        for (auto& [key, run] : f.runs) {
            if (key.first != kind || run.plan.id != plan.id)
                continue;
            run.plan = stored;
            // Keeps the index within a shortened list. If index 4 was showing and 2 items are
            // left, it becomes 1, and the next step goes on to (1 + 1) % 2 = 0. An item on show
            // keeps its due time.
            const int n = int(stored.timer.itemIds.size());
            if (run.index >= n)
                run.index = n - 1;
        }
        f.wake();
    }
    svc::postEvent(eventOf(kind));
    return 0;
}

int deletePlan(int kind, long long wallId, long long planId)
{
    if (const int rc = requireWriteRight(kind))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement st(db, (std::string("DELETE FROM ") + planTable(kind) + " WHERE id = ?"
                          + (kind == kScenePlan ? " AND wall_id = ?" : ""))
                             .c_str());
        st.bind(1, planId);
        if (kind == kScenePlan)
            st.bind(2, wallId);
        if (!st.exec())
            return SvcErr::DB_OPERATION_FAILED;
        return sqlite3_changes(db) > 0 ? 0 : SvcErr::NOT_FOUND;
    });
    if (rc != 0)
        return rc;
    {
        ViewPlanFamily& f = family();
        std::lock_guard<std::mutex> lock(f.mutex);
        // All runs of the plan end, on whichever screens they play. Erasing goes through the
        // returned iterator, as the erased one is no longer valid.
        for (auto it = f.runs.begin(); it != f.runs.end();) {
            if (it->first.first == kind && it->second.plan.id == planId)
                it = f.runs.erase(it);
            else
                ++it;
        }
        f.wake();
    }
    svc::postEvent(eventOf(kind));
    return 0;
}

// Command 1 starts, 2 pauses, 3 resumes, 0 stops the plan on the screen or
// wall of the key.
int controlPlan(const RunKey& key, const CSeqPlanPlayCtrlInfo& info)
{
    const int kind = key.first;
    // After this test the command is one of 0 to 3, so the default branch of the switch below
    // stands for the stop.
    if (key.second < 0 || info.command < 0 || info.command > 3)
        return SvcErr::INVALID_PARAM;
    // The plan must exist for every command, the stop included. For a scene plan the wall is part
    // of the lookup, so a plan of another wall gives NOT_FOUND.
    CPatrolPlanInfo plan;
    if (const int rc = loadPlan(info.planId, plan, kind, kind == kScenePlan ? key.second : -1))
        return rc;
    ViewPlanFamily& f = family();
    {
        std::lock_guard<std::mutex> lock(f.mutex);
        const auto it = f.runs.find(key);
        // A command acts only on a run of the plan it names; pausing, resuming or stopping a plan
        // that isn't the one on this target is refused.
        const bool mine = it != f.runs.end() && it->second.plan.id == plan.id;
        const TimePoint now = SvcClock::Get().Now();
        switch (info.command) {
        case 1: {
            // Another plan's run has to be stopped first. Starting the plan that already runs here
            // is allowed and begins it again from its first item.
            if (it != f.runs.end() && !mine)
                return SvcErr::OPERATION_FAILED;
            Run run;
            run.plan = plan;
            run.startTod = secondsIntoToday();
            run.startedAt = now;
            // The run goes into the map before the first step, because step writes the index and
            // the due time into the object it is given, and that must be the one the player reads.
            f.runs[key] = run;
            f.step(key, f.runs[key], now, true);
            break;
        }
        case 2:
            if (!mine || it->second.paused)
                return SvcErr::INVALID_PARAM;
            it->second.paused = true;
            // Remembers the rest of the current item: paused 12 seconds before the change, the
            // item gets 12 more seconds after the resume. The floor at zero covers a change that
            // was already due but not yet handled.
            it->second.left = std::max(Duration::zero(), it->second.due - now);
            break;
        case 3:
            if (!mine || !it->second.paused)
                return SvcErr::INVALID_PARAM;
            it->second.paused = false;
            // A 24-hour plan follows the time of day, which went on during the pause. step
            // therefore looks up the entry for now and shows it if it differs from the one before
            // the pause.
            if (it->second.plan.selectMode == 0)
                it->second.due = now + it->second.left;
            else
                f.step(key, it->second, now, false);
            break;
        default:
            if (!mine)
                return SvcErr::INVALID_PARAM;
            f.runs.erase(it);
            break;
        }
        f.wake();
    }
    // Done after the mutex is released. A stop stores 1, a pause 2, and a start or resume 0. View
    // plans have no such column use here, so they don't come back after a restart.
    if (kind == kScenePlan)
        storeRunState(plan.id, info.command == 0 ? 1 : info.command == 2 ? 2 : 0);
    svc::postEvent(eventOf(kind));
    return 0;
}

} // namespace

namespace svc {

void resumeScenePlans()
{
    struct Stored
    {
        long long wallId;
        int runState;
        CPatrolPlanInfo plan;
    };
    // The rows are gathered first and played after the read call has returned, so no scene is
    // switched from inside it.
    std::vector<Stored> playing;
    core().store().read([&](sqlite3* db) -> int {
        Statement st(db, (planSelect(kScenePlan) + " WHERE run_state <> 1 ORDER BY id").c_str());
        // planSelect doesn't deliver the wall and the run state, so they are fetched per plan with
        // a second statement, which is reset before each new binding.
        Statement more(db, "SELECT wall_id, run_state FROM scene_plans WHERE id = ?");
        while (st.next()) {
            Stored s;
            readPlan(st, s.plan);
            more.reset();
            more.bind(1, s.plan.id);
            if (!more.next())
                continue;
            s.wallId = more.int64(0);
            s.runState = more.int32(1);
            playing.push_back(s);
        }
        return 0;
    });
    if (playing.empty())
        return;
    ViewPlanFamily& f = family();
    std::lock_guard<std::mutex> lock(f.mutex);
    const TimePoint now = SvcClock::Get().Now();
    for (const Stored& s : playing) {
        const RunKey key(kScenePlan, s.wallId);
        // The rows come in id order, so if several name the same wall, the plan with the lowest id
        // gets it.
        if (f.runs.count(key))
            continue; // one plan per wall; the store should hold no second
        Run run;
        run.plan = s.plan;
        // The original start time isn't kept. The time of day is taken anew, and an interval plan
        // that was playing begins again at its first item.
        run.startTod = secondsIntoToday();
        run.startedAt = now;
        f.runs[key] = run;
        Run& placed = f.runs[key];
        if (s.runState == 2) {
            // The scene the wall shows is kept; the whole interval follows
            // the resume.
            placed.paused = true;
            placed.left = std::chrono::seconds(std::max(1, s.plan.timer.interval));
            // Item 0 counts as the current one, so the first change of an interval plan after its
            // resume goes to item 1.
            placed.index = 0;
        } else {
            f.step(key, placed, now, true);
        }
    }
    f.wake();
}

} // namespace svc

int SvcViewPlans::ViewPlanGetList(std::list<CPatrolPlanInfo>& plans)
{
    return listPlans(kViewPlan, -1, plans);
}

int SvcViewPlans::ViewPlanAddElement(CPatrolPlanInfo& plan)
{
    return addPlan(kViewPlan, -1, plan);
}

int SvcViewPlans::ViewPlanModifyElement(CPatrolPlanInfo& plan)
{
    return modifyPlan(kViewPlan, -1, plan);
}

int SvcViewPlans::ViewPlanDeleteElement(int planId)
{
    return deletePlan(kViewPlan, -1, planId);
}

// Three states share the return value with the error codes: 0 playing, 2 paused, 1 not running on
// this screen, even if the plan plays on another.
int SvcViewPlans::ViewPlanGetRunningPlan(long long screen, long long planId)
{
    if (const int rc = svc::requireSession())
        return rc;
    CPatrolPlanInfo plan;
    if (const int rc = loadPlan(planId, plan))
        return rc;
    ViewPlanFamily& f = family();
    std::lock_guard<std::mutex> lock(f.mutex);
    const auto it = f.runs.find(RunKey(kViewPlan, screen));
    if (it == f.runs.end() || it->second.plan.id != planId)
        return 1;
    return it->second.paused ? 2 : 0;
}

int SvcViewPlans::ViewPlanCtrled(long long screen, const CSeqPlanPlayCtrlInfo& info)
{
    // A session is enough to control a view plan on a screen, whereas a scene plan needs the wall
    // control right.
    if (const int rc = svc::requireSession())
        return rc;
    return controlPlan(RunKey(kViewPlan, screen), info);
}

int SvcViewPlans::ScenePlanGetList(long long wallId, std::list<CPatrolPlanInfo>& plans)
{
    return listPlans(kScenePlan, wallId, plans);
}

int SvcViewPlans::ScenePlanAddElement(long long wallId, CPatrolPlanInfo& plan)
{
    return addPlan(kScenePlan, wallId, plan);
}

int SvcViewPlans::ScenePlanModifyElement(long long wallId, CPatrolPlanInfo& plan)
{
    return modifyPlan(kScenePlan, wallId, plan);
}

int SvcViewPlans::ScenePlanDeleteElement(long long wallId, long long planId)
{
    return deletePlan(kScenePlan, wallId, planId);
}

int SvcViewPlans::ScenePlanCtrled(long long wallId, const CSeqPlanPlayCtrlInfo& info)
{
    if (const int rc = svc::requireRight(SvcRight::WALL_CONTROL))
        return rc;
    return controlPlan(RunKey(kScenePlan, wallId), info);
}
