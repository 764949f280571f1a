// History searches over a million records: the alarm history page, the
// operation log page, the face record pages and the behaviour page, each
// search the pages offer, over 1,000,000 stored alarms, 1,000,000 log
// records, 1,000,000 face records and 1,000,000 behaviour alarms. For each
// search it prints, beside the
// aims: the first page, the next page, a jump to the middle and the last
// page as the page requests them (by key), the count, and on the page itself
// the time until the first page and the count are on screen with the worst
// lateness of a 10 ms GUI timer meanwhile; then SQLite's plan of every
// statement the search ran. Prints its figures; it asserts nothing.
// With BENCH_MARKS=1 in the environment it also prints the monotonic clock
// (seconds) at the start and end of each on-page search, for a profiler's
// time filter (perf record -k CLOCK_MONOTONIC, perf report --time a,b).
//
//   bench_alarm_history [records of each kind, default 1000000]
//                       [all|faces|behaviour]

#include "alarm/alarmrecord_historyrecordinfo.h"
#include "behavior/behavior_chn_panel.h"
#include "behavior/behavior_form.h"
#include "bench_aim.h"
#include "common/face_records_service.h"
#include "common/record_paged_search.h"
#include "face/face_record_pages.h"
#include "store/store.h"
#include "users/log_form.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/treemodel.h"

#include "pane_bench_util.h"
#include "service_manager.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

CServiceManager* lib()
{
    return CServiceManager::GetInstance();
}

// The statements the store prepares while a search runs, for their plans.
std::mutex g_sqlMutex;
// Distinct statements in the order first seen. rememberStatement adds to it and takeStatements
// empties it, both under g_sqlMutex, since a search may prepare statements on another thread than
// the one printing.
std::vector<std::string> g_sql;

// Installed as the store's statement observer. It keeps only statements whose text contains one of
// three FROM clauses, so a change of spacing or alias in the store's SQL would silently drop a
// search from the printed plans. sql must not be null, and its text is copied because the pointer
// is not kept.
void rememberStatement(const char* sql)
{
    const std::string text(sql);
    if (text.find("FROM alarms") == std::string::npos
        && text.find("FROM oplog") == std::string::npos
        && text.find("FROM face_records r") == std::string::npos)
        return;
    std::lock_guard<std::mutex> lock(g_sqlMutex);
    // A statement prepared again, as by the page after the direct requests, is listed once.
    if (std::find(g_sql.begin(), g_sql.end(), text) == g_sql.end())
        g_sql.push_back(text);
}

// Swapping leaves the shared list empty. main calls this before a search to throw away leftovers
// and after it to collect what that search prepared.
std::vector<std::string> takeStatements()
{
    std::lock_guard<std::mutex> lock(g_sqlMutex);
    std::vector<std::string> out;
    out.swap(g_sql);
    return out;
}

// Uses its own read-only connection and EXPLAIN QUERY PLAN, which describes a statement without
// running it. Parameters in the statement stay unbound, so the plan shown does not depend on the
// values searched for.
void printPlans(const QString& dbPath, const std::vector<std::string>& statements)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails, and that handle still has
        // to be closed.
        sqlite3_close(db);
        return;
    }
    for (const std::string& sql : statements) {
        std::printf("    plan of: %s\n", sql.c_str());
        sqlite3_stmt* st = nullptr;
        const std::string explain = "EXPLAIN QUERY PLAN " + sql;
        if (sqlite3_prepare_v2(db, explain.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            // Column 3 of a plan row is its readable description.
            while (sqlite3_step(st) == SQLITE_ROW)
                std::printf("      %s\n",
                            reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        } else {
            // A statement that cannot be prepared on this connection prints SQLite's reason and
            // the loop goes on; finalizing the null statement afterwards does nothing.
            std::printf("      (%s)\n", sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

// Runs SQL that returns no rows of interest and reports a failure on stderr. SQLite allocates the
// message, so it is released with sqlite3_free.
bool exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", sql, error ? error : "?");
    sqlite3_free(error);
    return false;
}

// fill picks types with i % 12, so the length of this list and that divisor must change together.
// main also joins the list into the condition that asks for every type.
const int kAlarmTypes[] = {501, 502, 503, 505, 601, 901, 902, 905, 1, 3, 5, 300};

// A million alarms over the last 60 days from 400 cameras of 50 devices, a
// quarter acknowledged (one in ten of those by op1); and a million log
// records over the same days, as the log query bench writes them (the log
// records alone without withAlarms).
bool fill(const QString& dbPath, int records, qint64 now, bool withAlarms)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    // The filling's own page cache: the indexes of millions of rows do not
    // fit the default one, and the filling is no figure.
    bool ok = exec(db, "PRAGMA cache_size=-262144") && exec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    // Should this prepare fail, st stays null and the first sqlite3_step in the loop reports an
    // error, which turns ok false.
    sqlite3_prepare_v2(db,
                       "INSERT INTO alarms(type, sub_type, level, source_id, device_id, "
                       "alarm_time, device_time, source_name, source_detail, acknowledged, "
                       "ack_user, ack_time, has_picture) VALUES(?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, 0)",
                       -1, &st, nullptr);
    const qint64 start = now - 60LL * 86400;
    for (int i = 0; ok && withAlarms && i < records; ++i) {
        // Evenly spaced times: 1,000,000 records over 5,184,000 s lie 5.184 s apart, the last
        // about 6 s before now. The widening to qint64 comes before the multiplication, whose
        // result does not fit 32 bits.
        const qint64 t = start + qint64(i) * (60LL * 86400) / records;
        const int camera = i % 400;
        // Eight cameras to a device: cameras 0 to 7 belong to device 0, and 392 to 399 to device
        // 49.
        const int device = camera / 8;
        // Since 4 divides 12, the acknowledged records fall on list positions 0, 4 and 8 of
        // kAlarmTypes only. Of a million alarms 250,000 are acknowledged, 25,000 of them by op1.
        const bool acked = i % 4 == 0;
        const char* user = !acked ? "" : (i % 40 == 0 ? "op1" : "admin");
        const QByteArray name = "Device " + QByteArray::number(device);
        const QByteArray detail = "Camera " + QByteArray::number(camera);
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, kAlarmTypes[i % 12]);
        sqlite3_bind_int(st, 2, i % 5);
        sqlite3_bind_int64(st, 3, 1000 + camera);
        sqlite3_bind_int64(st, 4, 100 + device);
        sqlite3_bind_int64(st, 5, t);
        sqlite3_bind_int64(st, 6, t);
        // SQLITE_TRANSIENT makes SQLite copy the text, as these byte arrays end with the
        // iteration. The literals bound below outlive the statement, so SQLITE_STATIC is enough
        // for them.
        sqlite3_bind_text(st, 7, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 8, detail.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 9, acked ? 1 : 0);
        sqlite3_bind_text(st, 10, user, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 11, acked ? "2026-01-01 00:00:00" : "", -1, SQLITE_STATIC);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db,
                       "INSERT INTO oplog(type, module, result, time, user, operation, p1, p2, "
                       "devname) VALUES(?, ?, ?, ?, ?, 4, ?, '192.168.1.10', ?)",
                       -1, &st, nullptr);
    const char* const others[] = {"adm1", "adm2", "op2", "op3", "op4", "op5"};
    for (int i = 0; ok && i < records; ++i) {
        // One record in ten is op1's; the others take their user from i % 6, for example i = 7
        // gives adm2 and i = 8 gives op2.
        const char* user = i % 10 == 0 ? "op1" : others[i % 6];
        // Stored as UTC text in a fixed-width form that sorts in time order. The utc helper in
        // main writes its range bounds in the same form, so the two compare correctly as strings.
        const QByteArray time = QDateTime::fromSecsSinceEpoch(
                                    start + qint64(i) * (60LL * 86400) / records, Qt::UTC)
                                    .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                    .toLatin1();
        const QByteArray dev = "Camera " + QByteArray::number(i % 200);
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, i % 3);
        sqlite3_bind_int(st, 2, i % 11);
        // One record in seven has a result other than 0, 142,858 of a million; these are what the
        // search for failed results looks for.
        sqlite3_bind_int(st, 3, i % 7 == 0 ? 2019 : 0);
        sqlite3_bind_text(st, 4, time.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, user, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, dev.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, dev.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    // A failed insert skips the COMMIT, and closing the connection then discards the whole
    // transaction.
    ok = ok && exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// A million face records over the last 60 days from 100 face cameras: four
// in five pass-through records, the rest alarms of the monitoring tasks (three
// in five matches of a named person), every capture drawn again from its seed.
bool fillFaces(const QString& dbPath, int records, qint64 now)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    bool ok = exec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    // Numbered parameters let ?1 serve both as id and as capture_id, so every row's two ids are
    // equal.
    sqlite3_prepare_v2(db,
                       "INSERT INTO face_records(id, type, kind, capture_id, time, chn_id, "
                       "chn_name, temp100, mask, similarity, person_id, person_name, id_no, "
                       "lib_id, stranger, seed) VALUES(?1, ?2, ?3, ?1, ?4, ?5, ?6, 0, ?7, ?8, "
                       "?9, ?10, ?11, 0, ?12, ?13)",
                       -1, &st, nullptr);
    const qint64 start = now - 60LL * 86400;
    const char* const names[] = {"Alice Moore", "Bruno Lind", "Chen Wei",   "Dana Ortiz",
                                 "Emil Sauer",  "Farah Aziz", "Goran Ilic", "Hana Sato"};
    for (int i = 0; ok && i < records; ++i) {
        const qint64 t = start + qint64(i) * (60LL * 86400) / records;
        const int camera = i % 100;
        // Cameras repeat every 100 records, so alarms come only from camera numbers divisible by
        // 5: channels 2000, 2005 and on to 2095. Every other camera has pass-through records
        // alone.
        const bool alarm = i % 5 == 0;
        // Alarms have i % 25 of 0, 5, 10, 15 or 20, and 5 and 15 are left out. Record 10 is thus a
        // match and record 15 is not. Channel 2015 always lands on 15, so all of its alarms are
        // non-matches.
        const bool match = alarm && i % 25 != 5 && i % 25 != 15;
        const QByteArray chn = "Camera " + QByteArray::number(camera);
        // The name and the person_id bound below use the same (i / 5) % 8, so they stay paired:
        // record 10 gives Chen Wei with id 3. Records that are not matches carry an empty name and
        // id 0.
        const QByteArray name = match ? QByteArray(names[(i / 5) % 8]) : QByteArray();
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, 10000000LL + i);
        sqlite3_bind_int(st, 2, alarm ? 1 : 0);
        // The stored kind is 4 for pass-through, 0 for a match and 1 for a non-match. These are
        // not the kind strings the searches in main send, where "0", "1" and "2" stand for the
        // same three.
        sqlite3_bind_int(st, 3, !alarm ? 4 : (match ? 0 : 1));
        sqlite3_bind_int64(st, 4, t);
        sqlite3_bind_int64(st, 5, 2000 + camera);
        sqlite3_bind_text(st, 6, chn.constData(), -1, SQLITE_TRANSIENT);
        // A tenth of the rolls store 0, four tenths 1 and half 2. Dividing by 7 first keeps the
        // value from being tied to the camera: with plain i % 10 each camera would have one mask
        // value for all its records.
        const int maskRoll = (i / 7) % 10;
        sqlite3_bind_int(st, 7, maskRoll == 0 ? 0 : (maskRoll < 5 ? 1 : 2));
        sqlite3_bind_int(st, 8, match ? 90 : 0);
        sqlite3_bind_int64(st, 9, match ? 1 + (i / 5) % 8 : 0);
        sqlite3_bind_text(st, 10, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 11, match ? "ID-1" : "", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 12, i % 40);
        // The row number is the seed, so a repeated run fills the same seeds.
        sqlite3_bind_int64(st, 13, i);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    ok = ok && exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// The site's channels that analyse behaviour: (channel, intrusion, cross line).
struct BehaviourChannel
{
    long long id;
    bool intrusion;
    bool crossLine;
};

// Reads the channels from the store the library has set up. The order by chn_id fixes both the
// rotation in fillBehaviour and which channels count as the first ones in main. Failure to open or
// prepare gives an empty list, which fillBehaviour refuses.
std::vector<BehaviourChannel> behaviourChannels(const QString& dbPath)
{
    std::vector<BehaviourChannel> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT chn_id, intrusion, cross_line FROM behaviour_channels "
                               "WHERE intrusion != 0 OR cross_line != 0 ORDER BY chn_id",
                               -1, &st, nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                out.push_back({sqlite3_column_int64(st, 0), sqlite3_column_int(st, 1) != 0,
                               sqlite3_column_int(st, 2) != 0});
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// A million behaviour alarms over the last 60 days from the site's behaviour
// channels in turn, each of a kind its channel analyses (a channel of both
// kinds alternates them), as the site stores them with a picture.
bool fillBehaviour(const QString& dbPath, const std::vector<BehaviourChannel>& channels,
                   int records, qint64 now)
{
    // The list's size is a divisor below, so without channels there is nothing to fill and the run
    // stops.
    if (channels.empty())
        return false;
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    bool ok = exec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO alarms(type, sub_type, level, source_id, device_id, "
                       "alarm_time, device_time, source_name, source_detail, has_picture) "
                       "VALUES(?, 0, 1, ?, 0, ?, ?, ?, '', 1)",
                       -1, &st, nullptr);
    const qint64 start = now - 60LL * 86400;
    for (int i = 0; ok && i < records; ++i) {
        const qint64 t = start + qint64(i) * (60LL * 86400) / records;
        const BehaviourChannel& c = channels[size_t(i) % channels.size()];
        // The number of completed turns through the channels. Alternating on it rather than on i
        // matters with an even number of channels, where i % 2 would give a channel the same kind
        // every time. With 32 channels, records 0 to 31 are intrusions and 32 to 63 line
        // crossings.
        const int round = i / int(channels.size());
        // A channel of one kind keeps to it. Those with neither flag set were left out by the
        // query, so the fallback to 905 below fits the channel.
        const bool intrusion = c.intrusion && (!c.crossLine || round % 2 == 0);
        const QByteArray name = "Channel " + QByteArray::number(c.id);
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, intrusion ? 904 : 905);
        sqlite3_bind_int64(st, 2, c.id);
        sqlite3_bind_int64(st, 3, t);
        sqlite3_bind_int64(st, 4, t);
        sqlite3_bind_text(st, 5, name.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    ok = ok && exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// The lateness of a 10 ms GUI timer while it runs.
class Lateness
{
public:
    // Starts the clock and the timer together. Ticks arrive only while this thread's event loop
    // runs, so work that blocks the loop shows up as a late tick.
    Lateness()
    {
        m_clock.start();
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            // Lateness counts from the previous tick. If ticks come at 10 and then at 65 ms, the
            // second is 45 ms late and the next is expected at 75, so one stall is counted once
            // and does not carry over into later ticks.
            const qint64 at = m_clock.elapsed();
            m_worst = std::max(m_worst, at - m_expected);
            m_expected = at + 10;
        });
        m_tick.start(10);
    }
    // A reading of 0 means no tick came late, or that none came at all.
    double worst() const { return double(std::max<qint64>(0, m_worst)); }

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_expected = 10;
    qint64 m_worst = 0;
};

// Set when a search did not end, failed, or a page showed nothing of what
// it counted: the program then exits non-zero, its figures measured nothing.
bool g_failed = false;

// Records the failure without stopping, so the remaining searches still print their figures; main
// turns the flag into its exit code.
void fail(const char* what)
{
    std::printf("    FAILED: %s\n", what);
    g_failed = true;
}

// The search being timed: its name leads each figure's, so that every
// search's figures keep rows of their own in the table of figures.
std::string g_search;

// g_search must be set beforehand. The verdict that printAim returns is dropped on purpose of the
// exit code: a missed aim is printed but does not set g_failed.
void figure(const char* what, double ms, double aim, const char* note = nullptr)
{
    const std::string name = g_search + ": " + what;
    printAim(name.c_str(), ms, "ms", aim, AimKind::AtMost, note);
}

// The page's requests by key, timed on this thread: first, next, a jump to
// the middle from the nearest known page, and the last.
using PageRead = std::function<int(const CRecordPageQuery&, CRecordPageSpan&, size_t&)>;
using Count = std::function<int(unsigned int&)>;

// read fills the span with the first and last keys of the page and sets the row count. Pages that
// were read are handed to the cursor with Remember, so that it knows their keys when asked for a
// later page. count must come before SetTotal and SetTotal before PageCount, as the page numbers
// below depend on them.
void timeRequests(const PageRead& read, const Count& count, int pageSize)
{
    RecordPageCursor cursor;
    cursor.Reset(pageSize);
    CRecordPageSpan span;
    size_t rows = 0;
    auto t = Clock::now();
    int rc = read(cursor.RequestFor(1), span, rows);
    figure("first page", msSince(t), 100);
    cursor.Remember(1, span);
    t = Clock::now();
    unsigned int total = 0;
    // Keeps the first error: once rc is not 0 the later requests are skipped. Their figures are
    // still printed, near 0 ms, and the check at the end marks the search as failed.
    rc = rc ? rc : count(total);
    figure("count", msSince(t), 1000, "on the search thread");
    cursor.SetTotal(total);
    const int pages = cursor.PageCount();
    // With a single page there is no second one to ask for.
    if (pages >= 2) {
        t = Clock::now();
        rc = rc ? rc : read(cursor.RequestFor(2), span, rows);
        figure("next page", msSince(t), 50);
        cursor.Remember(2, span);
    }
    // From four pages on, pages / 2 is at least 2, so the jump does not land on the first page
    // again. A million matches at 20 a page make 50,000 pages and a jump to page 25,000.
    if (pages >= 4) {
        t = Clock::now();
        rc = rc ? rc : read(cursor.RequestFor(pages / 2), span, rows);
        figure("middle page (a jump)", msSince(t), 100, "set at 1,000,000 records");
        // The same page counted from the oldest record, untimed: a jump that
        // landed on another row than the offset's gives other keys.
        const CRecordPageSpan middle = span;
        // Kept because the next read overwrites both span and rows.
        const size_t middleRows = rows;
        CRecordPageQuery fromOldest;
        fromOldest.move = RECORD_PAGE_OLDEST;
        fromOldest.count = pageSize;
        // The number of records older than the middle page. With 1,000 matches at 20 a page, page
        // 25 holds the newest records 481 to 500, so 500 older ones are skipped and the next 20
        // are the same rows.
        fromOldest.skip = (long long)(total) - (long long)(pages / 2) * pageSize;
        rc = rc ? rc : read(fromOldest, span, rows);
        // The middle page is not the last, so it must be full. Both reads must also agree on the
        // number of rows and on the first and last keys.
        if (rc == 0
            && (rows != size_t(pageSize) || middleRows != rows || !(span.first == middle.first)
                || !(span.last == middle.last)))
            fail("the middle page differs from the same page counted from the oldest record");
    }
    t = Clock::now();
    // A search without matches still sends a request, for page 1, instead of asking for page 0.
    rc = rc ? rc : read(cursor.RequestFor(std::max(1, pages)), span, rows);
    figure("last page", msSince(t), 50);
    std::printf("    %u matches, %d pages of %d, last page %zu rows (rc %d)\n", total, pages,
                pageSize, rows, rc);
    // An empty last page is an error only when the count found something; a search that matches
    // nothing is a valid result.
    if (rc != 0)
        fail("a request of the search failed");
    else if (total > 0 && rows == 0)
        fail("the last page of a search with matches came back empty");
}

// Runs the event loop until done() or 60 s; whether done() held.
bool waitFor(const std::function<bool()>& done)
{
    return PaneBench::waitUntil(done, 60000);
}

// Half a second of events: a shown window paints and lays itself out.
void settle()
{
    PaneBench::wait(500);
}

// Times one search as the page runs it: start sets it off, and the page's searcher reports the
// first page and the count through two signals in either order. It must run on the GUI thread,
// whose event loop waitFor keeps turning.
void timeOnPage(RecordPagedSearch* search, const std::function<void()> start)
{
    bool shown = false;
    bool counted = false;
    double shownMs = 0;
    double countedMs = 0;
    const auto t = Clock::now();
    QMetaObject::Connection a = QObject::connect(search, &RecordPagedSearch::pageRead, [&] {
        // Only the first pageRead sets the time; a later one, from another page being read, leaves
        // it alone.
        if (!shown)
            shownMs = msSince(t);
        shown = true;
    });
    QMetaObject::Connection b = QObject::connect(search, &RecordPagedSearch::counted, [&] {
        countedMs = msSince(t);
        counted = true;
    });
    // Created just before start, so time that start itself spends blocking the GUI thread is
    // counted with the first tick after it.
    Lateness lateness;
    // Static, so the environment is read once for the whole run.
    static const bool marks = qEnvironmentVariableIntValue("BENCH_MARKS") != 0;
    auto mark = [](const char* what) {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        // Microseconds padded to six digits: 5,000,000 ns after second 12 prints as 12.005000,
        // where unpadded digits would read as a different fraction.
        std::printf("    mark %s %ld.%06ld\n", what, long(ts.tv_sec), ts.tv_nsec / 1000);
    };
    if (marks)
        mark("on-page search from");
    start();
    // Both signals can arrive while the searcher is still busy, so the wait also covers its
    // finishing; otherwise its remaining work could run into the next search. On a timeout a
    // signal that did not come leaves its figure at 0, next to the failure line.
    if (!waitFor([&] { return shown && counted && !search->IsBusy(); }))
        fail("the search on the page did not end in a minute");
    if (marks)
        mark("on-page search to");
    // The slots refer to local variables, while the searcher lives on with its page, so they must
    // be disconnected before returning.
    QObject::disconnect(a);
    QObject::disconnect(b);
    figure("on the page: first page shown", shownMs, 100);
    figure("on the page: count shown", countedMs, 1000);
    figure("on the page: GUI timer lateness, worst", lateness.worst(), 50);
}

CAlarmQueryCondItem item(int code, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = op;
    i.value = value;
    return i;
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first in main and so destroyed last, after the application object and everything
    // that uses the directory.
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    // Qt reads this variable when the QApplication is built, so it is set before that. A value
    // already present is kept, which allows a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        // The site raises no alarms of its own while the figures are taken.
        QSettings ini(data.filePath(QStringLiteral("simulator.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("AlarmPanels"), 0);
        ini.setValue(QStringLiteral("PassagesPerHour"), 0);
        ini.setValue(QStringLiteral("BehaviourAlarmsPerHour"), 0);
        ini.setValue(QStringLiteral("DetectionsPerMinute"), 0);
        ini.setValue(QStringLiteral("BehaviourHistoryDays"), 0);
        ini.setValue(QStringLiteral("PlatesPerMinute"), 0);
        ini.setValue(QStringLiteral("FaceCaptureMs"), 0);
        ini.setValue(QStringLiteral("AccessPassMs"), 0);
        // Two recorders whose sixteen channels all analyse both behaviours.
        ini.setValue(QStringLiteral("Recorders"), 2);
        ini.setValue(QStringLiteral("RecorderChannels"), 16);
        QStringList all;
        for (int n = 1; n <= 16; ++n)
            all << QString::number(n);
        // One string, "1,2,3" and on to "16", goes under both keys, not a list value.
        ini.setValue(QStringLiteral("IntrusionRecorderChannels"), all.join(QLatin1Char(',')));
        ini.setValue(QStringLiteral("CrossLineRecorderChannels"), all.join(QLatin1Char(',')));
        ini.endGroup();
    }
    QApplication app(argc, argv);
    // Text that is not a number becomes 0 and is raised to 100, so the count used as a divisor in
    // the filling is not zero.
    const int records = argc > 1 ? std::max(100, std::atoi(argv[1])) : 1000000;
    // Besides the words in the usage text, "log" runs the operation log alone. A word that matches
    // none of the three selects everything, just as "all" does.
    const std::string only = argc > 2 ? std::string(argv[2]) : std::string("all");
    const bool facesOnly = only == "faces";
    const bool behaviourOnly = only == "behaviour";
    const bool logOnly = only == "log";
    const bool allKinds = !facesOnly && !behaviourOnly && !logOnly;

    if (lib()->StartupService() != 0 || lib()->SessionLogin("admin", "Bench-Admin-1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    // Only adm1 starts with 'a' and gets level 1; the five operators get level 2. The operation
    // log part logs in as adm1 later, so these accounts must exist by then.
    for (const char* name : {"adm1", "op1", "op2", "op3", "op4", "op5"}) {
        CUserBean u;
        u.name = name;
        u.password = "Bench-Pass-1";
        u.level = name[0] == 'a' ? 1 : 2;
        lib()->UserAddElement(u);
    }
    // Taken once and shared by the filling and the search ranges, so both refer to the same moment
    // however long the filling takes.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString dbPath = data.filePath(QStringLiteral("halvern.db"));
    auto t0 = Clock::now();
    if (allKinds || logOnly) {
        if (!fill(dbPath, records, now, !logOnly)) {
            std::fprintf(stderr, "could not fill the store\n");
            return 1;
        }
        std::printf("filled %d alarms and %d log records in %.0f ms\n", logOnly ? 0 : records,
                    records, msSince(t0));
    }
    t0 = Clock::now();
    if (!behaviourOnly && !logOnly) {
        if (!fillFaces(dbPath, records, now)) {
            std::fprintf(stderr, "could not fill the face records\n");
            return 1;
        }
        std::printf("filled %d face records in %.0f ms\n", records, msSince(t0));
    }
    // Installed after the filling, so that only statements prepared from here on are collected.
    svc::setStatementObserver(&rememberStatement);
    if (allKinds || logOnly) {
        // ---- alarm history ------------------------------------------------------
        if (!logOnly)
            std::printf("\nalarm history, %d alarms, 20 a page\n", records);
        // Joins the types with commas, "501,502" and so on. It must be complete before the search
        // table below, which copies it into the conditions.
        std::string allTypes;
        for (int t : kAlarmTypes)
            allTypes += (allTypes.empty() ? "" : ",") + std::to_string(t);
        // Adds the time conditions after the given ones. The range runs from local midnight the
        // given number of days ago to the end of today: 0 covers today alone, and 30 covers today
        // and the 30 dates before it.
        const auto range = [now](std::vector<CAlarmQueryCondItem> items, int days) {
            CAlarmQueryCond c;
            c.items.assign(items.begin(), items.end());
            const QDateTime end = QDateTime::fromSecsSinceEpoch(now);
            const qint64 from =
                QDateTime(end.date().addDays(-days), QTime(0, 0)).toSecsSinceEpoch();
            const qint64 to = QDateTime(end.date(), QTime(23, 59, 59)).toSecsSinceEpoch();
            c.items.push_back(item(5, 3, std::to_string(from)));
            c.items.push_back(item(5, 4, std::to_string(to)));
            c.items.push_back(item(5, 7, std::to_string(to)));
            return c;
        };
        struct AlarmSearch
        {
            const char* name;
            CAlarmQueryCond cond;
        };
        // The searches differ widely in how much they match. "Device 17" is one device of 50, type
        // 905 one record in 12, and op1 acknowledged one in 40. The last entry finds none of the
        // filled alarms, since fill stores sub_type 0 throughout; it measures a search with an
        // empty result.
        const std::vector<AlarmSearch> alarmSearches = {
            {"30 days, every type (the defaults)", range({item(6, 9, allTypes)}, 30)},
            {"reset: today, every type", range({item(6, 9, allTypes)}, 0)},
            {"source name contains \"Device 17\"",
             range({item(7, 5, "Device 17"), item(6, 9, allTypes)}, 30)},
            {"one alarm type", range({item(6, 9, "905")}, 30)},
            {"not acknowledged", range({item(6, 9, allTypes), item(9, 0, "0")}, 30)},
            {"acknowledged by op1",
             range({item(6, 9, allTypes), item(9, 0, "1"), item(10, 0, "op1")}, 30)},
            {"levels 1 and 3", range({item(6, 9, allTypes), item(8, 9, "1,3")}, 30)},
            {"a sub-type", range({item(6, 9, allTypes), item(14, 9, "7")}, 30)},
        };
        // One page serves all the searches, so each starts from a window that is already laid out.
        AlarmRecordHistoryRecordInfo alarmPage;
        alarmPage.resize(1200, 700);
        alarmPage.show();
        settle(); // the window's first paint is no part of a search
        for (const AlarmSearch& s : alarmSearches) {
            if (logOnly)
                break;
            std::printf("  %s\n", s.name);
            g_search = s.name;
            // Drops whatever was prepared since the last search, such as statements of a page
            // being opened.
            takeStatements();
            const CAlarmQueryCond cond = s.cond;
            timeRequests(
                [&cond](const CRecordPageQuery& q, CRecordPageSpan& span, size_t& rows) {
                    std::list<CAlarmBean> page;
                    const int rc = lib()->AlarmQueryPage(cond, q, page, span);
                    rows = page.size();
                    return rc;
                },
                [&cond](unsigned int& total) { return lib()->AlarmQueryElement(cond, total); }, 20);
            timeOnPage(alarmPage.Searcher(), [&alarmPage, &cond] {
                // Search gets a copy of its own, since cond is const.
                CAlarmQueryCond c = cond;
                alarmPage.Search(c);
            });
            // Covers the direct requests and the page's own search together, as both have run by
            // now.
            printPlans(dbPath, takeStatements());
        }

        // ---- operation log ------------------------------------------------------
        std::printf(
            "\noperation log, %d records, 10 a page (as adm1: its own and the operators')\n",
            records);
        // The log is searched as adm1, so the session changes here and goes back to admin after
        // this part; the later parts run as admin.
        lib()->SessionLogout();
        lib()->SessionLogin("adm1", "Bench-Pass-1", 0);
        const auto utc = [](qint64 secs) {
            return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC)
                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        };
        // adm2 is missing from the list, so its records are not matched: they are those with i % 6
        // = 1, about 167,000 of a million, which leaves some 833,000 for the search without a
        // filter.
        const QString rights = QStringLiteral(
            "fl_log_user IN ('adm1','op1','op2','op3','op4','op5')");
        const QString days30 = QStringLiteral("fl_log_time BETWEEN '%1' AND '%2'")
                                   .arg(utc(now - 30 * 86400), utc(now));
        struct LogSearch
        {
            const char* name;
            QString condition;
            int filter; // the page's filter to tick for the on-page figure (-1 none)
        };
        // In the entry with every filter, type 1, module 4 and a result other than 0 need i % 3 =
        // 1, i % 11 = 4 and i % 7 = 0 together. That is one filled record in 231 before the user,
        // device and time conditions narrow it further.
        const std::vector<LogSearch> logSearches = {
            {"no filter (the page's first query)", rights, -1},
            {"every filter",
             QStringLiteral("fl_log_type= 1 AND fl_log_module= 4 AND fl_log_user LIKE "
                            "'%op%'AND fl_log_result!= 0 AND fl_log_devname LIKE "
                            "'%Camera 1%'AND ")
                 + days30 + QStringLiteral(" AND ") + rights,
             -2},
            {"user contains \"op1\"", QStringLiteral("fl_log_user LIKE '%op1%'AND ") + rights,
             LogForm::FILTER_USER},
            {"object: configuration", QStringLiteral("fl_log_type= 1 AND ") + rights,
             LogForm::FILTER_TYPE},
            {"device name contains \"Camera 17\"",
             QStringLiteral("fl_log_devname LIKE '%Camera 17%'AND ") + rights,
             LogForm::FILTER_DEVNAME},
            {"operation: user management", QStringLiteral("fl_log_module= 4 AND ") + rights,
             LogForm::FILTER_MODULE},
            {"result: failed", QStringLiteral("fl_log_result!= 0 AND ") + rights,
             LogForm::FILTER_RESULT},
            {"30 days", days30 + QStringLiteral(" AND ") + rights, LogForm::FILTER_TIME},
        };
        LogForm logPage;
        logPage.resize(1200, 700);
        logPage.show();
        // Waits until the page is no longer busy after being shown, so that its opening work does
        // not overlap the first timed search.
        waitFor([&logPage] { return !logPage.IsBusy(); });
        settle();
        // The filter values are entered once and stay for all searches; the loop below only ticks
        // and unticks the boxes that put them to use.
        logPage.UserEdit()->setText(QStringLiteral("op1"));
        logPage.TypeCombo()->setCurrentIndex(logPage.TypeCombo()->findData(1));
        logPage.DevNameEdit()->setText(QStringLiteral("Camera 17"));
        logPage.ModuleCombo()->setCurrentIndex(logPage.ModuleCombo()->findData(4));
        logPage.ResultCombo()->setCurrentIndex(logPage.ResultCombo()->findData(0));
        logPage.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(now - 30 * 86400),
                                          QDateTime::fromSecsSinceEpoch(now));
        for (const LogSearch& s : logSearches) {
            std::printf("  %s\n", s.name);
            g_search = s.name;
            takeStatements();
            // Holds the UTF-8 bytes for the whole iteration, because the two lambdas pass a bare
            // pointer into them.
            const QByteArray condition = s.condition.toUtf8();
            timeRequests(
                [&condition](const CRecordPageQuery& q, CRecordPageSpan& span, size_t& rows) {
                    std::list<CLogBean> page;
                    const int rc = lib()->LogQueryPage(condition.constData(), q, page, span);
                    rows = page.size();
                    return rc;
                },
                [&condition](unsigned int& total) {
                    return lib()->LogCountElement(condition.constData(), &total);
                },
                10);
            // -2 marks a search that is timed by request only. The loop below ticks the single box
            // whose index equals the filter, so -1 clears all six, but several at once cannot be
            // expressed.
            if (s.filter != -2) {
                for (int f = 0; f < 6; ++f)
                    logPage.Check(f)->SetChecked(f == s.filter);
                timeOnPage(logPage.Searcher(), [&logPage] { logPage.on_queryBtn_clicked(); });
            }
            printPlans(dbPath, takeStatements());
        }
        lib()->SessionLogout();
        lib()->SessionLogin("admin", "Bench-Admin-1", 0);
    } // allKinds || logOnly

    if (!behaviourOnly && !logOnly) {
        // ---- face records -------------------------------------------------------
        std::printf("\nface records, %d records, 16 a page\n", records);
        struct FaceSearch
        {
            const char* name;
            tagFaceRecordType type;
            int days;         // back from today, 0 = today
            const char* kind; // "0" pass-through, "1" match, "2" not match
            const char* source;
            int mask; // the mask box's index, 0 = All
            const char* person;
            bool channels; // three cameras ticked (timed by request only)
        };
        // Each person has an eighth of the matches, which are three in 25 of all records, so
        // "Chen" narrows the match alarms to one in eight. "Camera 17" names one camera of the
        // 100.
        const std::vector<FaceSearch> faceSearches = {
            {"pass-through, today (the defaults)", FACE_RECORD_PASS, 0, "0", "", 0, "", false},
            {"pass-through, 30 days", FACE_RECORD_PASS, 30, "0", "", 0, "", false},
            {"pass-through, source contains \"Camera 17\"", FACE_RECORD_PASS, 30, "0", "Camera 17",
             0, "", false},
            {"pass-through, mask unknown", FACE_RECORD_PASS, 30, "0", "", 3, "", false},
            {"pass-through, no mask", FACE_RECORD_PASS, 30, "0", "", 1, "", false},
            {"pass-through, three cameras", FACE_RECORD_PASS, 30, "0", "", 0, "", true},
            {"match alarms, 30 days", FACE_RECORD_ALARM, 30, "1", "", 0, "", false},
            {"match alarms, name contains \"Chen\"", FACE_RECORD_ALARM, 30, "1", "", 0, "Chen",
             false},
            {"not-match alarms, 30 days", FACE_RECORD_ALARM, 30, "2", "", 0, "", false},
            {"not-match alarms, three cameras", FACE_RECORD_ALARM, 30, "2", "", 0, "", true},
        };
        FaceRecordPassing passPage;
        FaceRecordForm alarmFacePage;
        // The casts give both pages the same pointer type, which the braced list needs.
        for (FaceRecordSearch* p : {static_cast<FaceRecordSearch*>(&passPage),
                                    static_cast<FaceRecordSearch*>(&alarmFacePage)}) {
            p->resize(1400, 800);
            p->show();
        }
        settle();
        // Turns the index of the mask box into the condition's value. The order differs from the
        // stored numbers: index 3, unknown, sends "0", which a tenth of the records carry, and
        // index 1, no mask, sends "1", carried by four tenths.
        static const char* const kMaskValues[] = {"", "1", "2", "0"};
        for (const FaceSearch& s : faceSearches) {
            std::printf("  %s\n", s.name);
            g_search = s.name;
            takeStatements();
            const QDateTime end = QDateTime::fromSecsSinceEpoch(now);
            const QDateTime from(end.date().addDays(-s.days), QTime(0, 0));
            const QDateTime to(end.date(), QTime(23, 59, 59));
            // The condition as the page builds it.
            CAlarmQueryCond cond;
            cond.items.push_back(
                faceQueryItem(SvcFaceRecords::kCondKind, SvcFaceRecords::kOpEqual, s.kind));
            cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime,
                                               SvcFaceRecords::kOpAtLeast,
                                               std::to_string(from.toSecsSinceEpoch())));
            cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtMost,
                                               std::to_string(to.toSecsSinceEpoch())));
            // Source, mask and name are added only when set, so an unset field puts no condition
            // in the query instead of an empty one.
            if (*s.source)
                cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondSource,
                                                   SvcFaceRecords::kOpContains, s.source));
            if (s.mask > 0)
                cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondMask,
                                                   SvcFaceRecords::kOpEqual, kMaskValues[s.mask]));
            if (*s.person)
                cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondName,
                                                   SvcFaceRecords::kOpContains, s.person));
            // Only 2015 is divisible by 5 once 2000 is taken off, so 2042 and 2093 have
            // pass-through records alone. All alarms of 2015 are non-matches, which is what the
            // alarm search over three cameras asks for.
            if (s.channels)
                cond.idList = {2015, 2042, 2093}; // alarms come from the first
            cond.items.push_back(
                faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpEnd, ""));
            const tagFaceRecordType type = s.type;
            timeRequests(
                [&cond, type](const CRecordPageQuery& q, CRecordPageSpan& span, size_t& rows) {
                    std::list<CFaceRecordLogInfo> page;
                    const int rc = lib()->FaceRecordQueryPage(cond, type, q, page, span);
                    rows = page.size();
                    return rc;
                },
                [&cond, type](unsigned int& total) {
                    return lib()->FaceRecordCount(cond, type, total);
                },
                16);
            // The searches over chosen cameras stop at the direct requests; the code below sets no
            // cameras on a page.
            if (!s.channels) {
                FaceRecordSearch* page = type == FACE_RECORD_PASS
                                             ? static_cast<FaceRecordSearch*>(&passPage)
                                             : static_cast<FaceRecordSearch*>(&alarmFacePage);
                // From here the page's own controls are set to the values used in cond, so that
                // the page search asks for what the direct requests asked for.
                page->StartEdit()->setDateTime(from);
                page->EndEdit()->setDateTime(to);
                if (type == FACE_RECORD_PASS) {
                    // Set for every pass-through search, so an empty source also clears the text
                    // left by the search before.
                    passPage.SourceEdit()->setText(QString::fromLatin1(s.source));
                    passPage.MaskButton(s.mask)->setChecked(true);
                } else {
                    // Kind "1", match, is the box's first entry, and "2", not match, its second.
                    alarmFacePage.TypeCombo()->setCurrentIndex(s.kind[0] == '1' ? 0 : 1);
                    // A name is one of the further conditions; any similarity.
                    if (*s.person && !alarmFacePage.MoreShown())
                        alarmFacePage.MoreButton()->click();
                    alarmFacePage.MatchSpin()->setValue(0);
                    // Written for searches without a name too; otherwise "Chen" would stay and
                    // narrow the searches after it.
                    alarmFacePage.NameEdit()->setText(QString::fromLatin1(s.person));
                }
                timeOnPage(page->Searcher(), [page] { page->Search(); });
            }
            printPlans(dbPath, takeStatements());
        }
    } // !behaviourOnly

    if (!facesOnly && !logOnly) {
        // ---- behaviour records ----------------------------------------------
        // Stored after the other pages' figures: they are alarms too, and the
        // alarm history's figures are those of its own million.
        const std::vector<BehaviourChannel> channels = behaviourChannels(dbPath);
        // Restarted here, so the time printed for the filling leaves out the searches before it.
        t0 = Clock::now();
        if (!fillBehaviour(dbPath, channels, records, now)) {
            std::fprintf(stderr, "could not fill the behaviour records\n");
            return 1;
        }
        std::printf("\nfilled %d behaviour alarms of %zu channels in %.0f ms\n", records,
                    channels.size(), msSince(t0));
        std::printf("behaviour records, %d alarms, 12 a page\n", records);
        BehaviorForm behaviourPage;
        behaviourPage.resize(1400, 800);
        behaviourPage.show();
        QList<qint64> offered;
        // Polls until the page's channel tree shows channels. The list is cleared before each
        // reading, so it holds the result of the latest one only.
        if (!waitFor([&behaviourPage, &offered] {
                offered.clear();
                behaviourPage.ChannelPanel()->Model()->GetVisibleIds(TREE_NODE_DECODER_CHN,
                                                                     offered);
                return !offered.isEmpty();
            })) {
            std::fprintf(stderr, "the behaviour page offered no channel\n");
            return 1;
        }
        settle();
        std::printf("  the page offers the %d channels of its first device\n", int(offered.size()));
        // The page shows the channels of one device at a time.
        const auto ofKind = [&channels, &offered](bool intrusion, int count) {
            // channels is sorted by id, so this picks the lowest ids of the wanted kind that the
            // page also offers. It may return fewer than count.
            QList<qint64> ids;
            for (const BehaviourChannel& c : channels) {
                if ((intrusion ? c.intrusion : c.crossLine) && offered.contains(c.id)
                    && ids.size() < count)
                    ids.append(c.id);
            }
            return ids;
        };
        struct BehaviourSearch
        {
            const char* name;
            bool intrusion;
            int daysBack; // the range starts that many days before today
            int channels; // the first channels of the kind, 0 = every offered one
        };
        // The range includes today, so six days back makes seven dates and two days back makes
        // three.
        const std::vector<BehaviourSearch> behaviourSearches = {
            {"cross line, today, every channel of a device (the page's range)", false, 0, 0},
            {"cross line, last 7 days, every channel of a device", false, 6, 0},
            {"intrusion, last 3 days, every channel of a device", true, 2, 0},
            {"intrusion, 30 days, one channel", true, 30, 1},
            {"cross line, 60 days, three channels", false, 60, 3},
            {"intrusion, 60 days, every channel of a device", true, 60, 0},
        };
        for (const BehaviourSearch& s : behaviourSearches) {
            std::printf("  %s\n", s.name);
            g_search = s.name;
            takeStatements();
            const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
            const QDateTime from(today.addDays(-s.daysBack), QTime(0, 0));
            const QDateTime to(today, QTime(23, 59, 59));
            // 0 takes all the offered channels without looking at their kind; a number takes that
            // many which do analyse the kind searched for.
            const QList<qint64> ids = s.channels > 0 ? ofKind(s.intrusion, s.channels) : offered;
            CBehaviorStartCond cond;
            for (qint64 id : ids)
                cond.chnIds.append(id);
            // The count is passed beside the list, so it is taken from the list once that is
            // complete.
            cond.chnCount = cond.chnIds.size();
            cond.begin = uint32_t(from.toSecsSinceEpoch());
            cond.end = uint32_t(to.toSecsSinceEpoch());
            const tagAlarmType type = s.intrusion ? ALARM_TYPE_INTRUSION : ALARM_TYPE_CROSS_LINE;
            timeRequests(
                [&cond, type](const CRecordPageQuery& q, CRecordPageSpan& span, size_t& rows) {
                    std::list<CBehaviorPicInfo> page;
                    const int rc = lib()->BehaviorGetRecordPage(type, cond, q, page, span);
                    rows = page.size();
                    return rc;
                },
                [&cond, type](unsigned int& total) {
                    return lib()->BehaviorCountRecords(type, cond, total);
                },
                12);
            // Clearing first keeps channels ticked for the previous search out of this one, which
            // may use fewer.
            behaviourPage.ChannelPanel()->Model()->ClearChecked();
            behaviourPage.ChannelPanel()->Model()->SetCheckedIds(ids, TREE_NODE_DECODER_CHN);
            (s.intrusion ? behaviourPage.IntrusionRadio() : behaviourPage.CrossLineRadio())
                ->setChecked(true);
            behaviourPage.RangeSelector()->SetTimeRange(from, to);
            // Clicks the page's button, so the time includes what the page does to build the query
            // from its controls.
            timeOnPage(behaviourPage.Searcher(),
                       [&behaviourPage] { behaviourPage.SearchButton()->click(); });
            // Printed as a cross-check that the page took the ticks and holds records; it is for
            // the reader alone and does not mark the search as failed.
            QList<qint64> ticked;
            behaviourPage.ChannelPanel()->GetCheckedChannels(ticked, false);
            std::printf("    on the page: %d channels ticked, %d records shown\n",
                        int(ticked.size()), int(behaviourPage.Records().size()));
            printPlans(dbPath, takeStatements());
        }
    }

    // Removed before logging out and shutting down, so statements prepared in those steps are not
    // collected.
    svc::setStatementObserver(nullptr);
    lib()->SessionLogout();
    lib()->CleanupService();
    CServiceManager::DelInstance();
    // Failed searches decide the exit code; missed aims do not.
    return g_failed ? 1 : 0;
}
