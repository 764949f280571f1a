// What the playback page finds besides recordings: the spans in which the
// simulated picture moved inside a marked area, the recording status of each
// day of a month, the snapshots panes took, and the tags and locks users put
// on recordings (kept in the store).

#include "svc_recordings.h"

#include "base/log.h"
#include "core/core.h"
#include "media/local_records.h"
#include "sim/recordings.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

using namespace svc;

namespace {

// Callers may pass a number that is no source at all, so the public calls test it before it
// reaches a query or the recordings.
bool validSource(int src)
{
    return src == SVC_RECORD_SRC_CENTER || src == SVC_RECORD_SRC_DEVICE
           || src == SVC_RECORD_SRC_BACKUP || src == SVC_RECORD_SRC_LOCAL;
}

int checkChannelStored(sqlite3* db, CHN_ID chnId)
{
    Statement st(db, "SELECT 1 FROM channels WHERE id = ?");
    st.bind(1, chnId);
    if (st.next())
        return 0;
    // next returns false both for no row and for an error; failed tells a missing channel from a
    // broken read.
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
}

// --- Motion of the simulated picture ---------------------------------------
// The recorded picture (recordStream size) carries a bar that sweeps across
// every 4 s and a ball that bounces every 3 s (media/test_picture.cpp), so its
// motion repeats every 12 s. A second of recording counts as a hit when, in
// one of its samples, a moving object covers enough of a marked cell.

constexpr int kPeriodSec = 12;
// Samples lie 100 ms apart, so a period has 120 of them.
constexpr int kSamplesPerSec = 10;

// Edges of a cell in picture pixels. They are fractional, as the picture size need not divide
// evenly by the grid.
struct Rect
{
    double x0, y0, x1, y1;
};

// Length shared by two intervals, 0 if they are apart or one is reversed. For 0 to 64 and 60 to 76
// it is 4.
double overlap(double a0, double a1, double b0, double b1)
{
    return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

// Hits per second of the 12 s period.
std::vector<bool> motionPattern(int w, int h, const N_BOOL* cells, double needed)
{
    const int cols = SvcRecordings::kSmartCols;
    const int rows = SvcRecordings::kSmartRows;
    const double cw = double(w) / cols;
    const double ch = double(h) / rows;
    // These sizes have to match what the test picture draws, or hits would be reported where
    // nothing moves. For a 640 x 360 picture the strip is 15 high, the bar 16 wide, the ball 60
    // across with 285 to travel, and its centre stands at x = 426 after integer division.
    const int stripH = std::max(4, h / 24);
    const double visibleBottom = h - stripH;
    const int barW = std::max(4, w / 40);
    const int d = std::max(6, std::min(w, h) / 6);
    const int travel = std::max(1, h - d - stripH);
    const double r = d / 2.0;
    const double cx = w * 2 / 3;

    std::vector<bool> hit(kPeriodSec, false);
    for (int s = 0; s < kPeriodSec; ++s) {
        // One sample is enough for a second, so the tests on hit[s] leave all the inner loops as
        // soon as it is set.
        for (int k = 0; k < kSamplesPerSec && !hit[s]; ++k) {
            const long long ms = s * 1000LL + k * (1000 / kSamplesPerSec);
            // The bar moves from 0 to w - barW and then jumps back. At 640 wide it has 624 to go,
            // so after 1000 ms it stands at 156.
            const double barX = double((ms % 4000) * (w - barW) / 4000);
            // phase runs from 0 up to twice the travel, and its second half is folded back into
            // the way up. With a travel of 285, 1000 ms gives phase 190 and top 190; 2000 ms gives
            // phase 380 and again top 190.
            const long long phase = (ms % 3000) * 2 * travel / 3000;
            const int top = int(phase < travel ? phase : 2 * travel - phase);
            for (int row = 0; row < rows && !hit[s]; ++row) {
                for (int col = 0; col < cols && !hit[s]; ++col) {
                    // The mask is laid out row by row, kSmartCols entries to a row.
                    if (!cells[row * cols + col])
                        continue;
                    const Rect c{col * cw, row * ch, (col + 1) * cw, (row + 1) * ch};
                    // The bar reaches from the top of the picture to the strip, so its share of
                    // the cell is a plain rectangle.
                    double covered = overlap(c.x0, c.x1, barX, barX + barW)
                                     * overlap(c.y0, c.y1, 0, visibleBottom);
                    // The ball, row by row as it is drawn.
                    if (overlap(c.y0, c.y1, top, top + d) > 0
                        && overlap(c.x0, c.x1, cx - r, cx + r) > 0) {
                        for (int i = 0; i < d; ++i) {
                            const double y = top + i;
                            if (y < c.y0 || y >= c.y1 || y >= visibleBottom)
                                continue;
                            // Measured from the middle of the pixel row. For a ball 60 across, row
                            // 0 has dy = -29.5 and half = 5.45, so around x = 426 it spans 421 to
                            // 431, ten pixels.
                            const double dy = i + 0.5 - r;
                            const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
                            // Where bar and ball meet the pixels count once.
                            const double ballSpan = overlap(c.x0, c.x1, std::lround(cx - half),
                                                            std::lround(cx + half));
                            // The first interval is the part of the ball's row inside the cell. If
                            // the row misses the cell the interval is reversed, and overlap still
                            // returns 0.
                            const double shared = overlap(
                                std::max(c.x0, double(std::lround(cx - half))),
                                std::min(c.x1, double(std::lround(cx + half))), barX, barX + barW);
                            covered += ballSpan - shared;
                        }
                    }
                    // Compares areas in square pixels: needed is the share of the cell that has to
                    // be covered, 0.3 for a sensitivity of 70.
                    if (covered >= needed * cw * ch)
                        hit[s] = true;
                }
            }
        }
    }
    return hit;
}

// The % operator keeps the sign of a, which would index before the pattern for times below zero.
// For a = -1 and m = 12 the steps give -1, 11 and 11.
long long floorMod(long long a, long long m)
{
    return ((a % m) + m) % m;
}

} // namespace

// Works out the motion once for a single period, then walks the recorded seconds and joins
// neighbouring hits into spans. cells must hold kSmartCols * kSmartRows entries. The rights are
// tested before hits is cleared, so a refused call leaves the caller's list as it was.
int SvcRecordings::AvSmartRecordSearch(CHN_ID chnId, tagRecordSrc src, int begin, int end,
                                       const N_BOOL* cells, int sensitivity,
                                       std::list<CRecordBean>& hits)
{
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Smart))
        return rc;
    if (const int rc = requireRight(SvcRight::PLAYBACK))
        return rc;
    hits.clear();
    if (!cells || end <= begin || !validSource(src))
        return SvcErr::INVALID_PARAM;
    if (const int rc = checkRecordingChannel(chnId))
        return rc;
    // An empty mask could not match anything, so it is reported as a bad request instead of an
    // empty result.
    const bool anyCell = std::any_of(cells, cells + kSmartCols * kSmartRows,
                                     [](N_BOOL c) { return c != 0; });
    if (!anyCell)
        return SvcErr::INVALID_PARAM;
    // Higher sensitivity asks for less cover. Values outside 1 to 100 are pulled to the nearer
    // end, so 0 counts as 1 and needs 0.99 of a cell.
    const double needed = (100 - std::clamp(sensitivity, 1, 100)) / 100.0;
    const SimStream st = core().settings().recordStream;
    const std::vector<bool> pattern = motionPattern(st.width, st.height, cells, needed);

    // Continuous recordings hold every recorded second once.
    const RECORD_LIST recorded = simulatedRecordings(chnId, src, RECORD_TYPE_NORMAL, begin, end);
    for (const CRecordBean& rec : recorded) {
        // The start of the open run, with -1 for none; close does nothing while no run is open.
        long long runBegin = -1;
        const auto close = [&](long long at) {
            if (runBegin < 0)
                return;
            // The hit keeps the recording's other fields and narrows its times. The end is the
            // first second without motion: in a recording from 120 to 132 with seconds 3 to 5 of
            // the pattern set, the hit runs from 123 to 126.
            CRecordBean hit = rec;
            hit.begin = int(runBegin);
            hit.end = int(at);
            hits.push_back(hit);
            runBegin = -1;
        };
        for (long long t = rec.begin; t < rec.end; ++t) {
            // The pattern is tied to absolute time and not to the start of the recording, so the
            // same second gives the same answer whichever recording holds it.
            if (pattern[size_t(floorMod(t, kPeriodSec))]) {
                if (runBegin < 0)
                    runBegin = t;
            } else {
                close(t);
            }
        }
        // A run still open at the end of the recording is closed here. Motion that goes on into
        // the next recording therefore gives two hits.
        close(rec.end);
    }
    return SvcErr::OK;
}

// Merges the channels of the query into one status per day: 1 if any of them has a normal
// recording, 2 if there are only event recordings. Days with neither keep the value a fresh result
// has.
int SvcRecordings::AvQureryRecordMonthStatus(CRecMonthInfo& query, CRecMonthResult& result)
{
    if (const int rc = requireAnyRight({SvcRight::PLAYBACK, SvcRight::DOWNLOAD_RECORDING}))
        return rc;
    result = CRecMonthResult();
    // QDate is invalid for a month such as 13, so this one test covers both year and month.
    const QDate first(query.nYear, query.nMonth, 1);
    if (!first.isValid() || !validSource(query.nSrc))
        return SvcErr::INVALID_PARAM;
    result.nYear = query.nYear;
    result.nMonth = query.nMonth;
    result.lRequester = query.lRequester;
    for (const CHN_ID chn : query.chnIds) {
        // A channel that may not be used or has no such source is left out, so it does not spoil
        // the answer for the others.
        if (checkRecordingChannel(chn, nullptr, query.nSrc) != 0
            || recordSourceServed(chn, query.nSrc) != 0)
            continue;
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            // Status 1 is final, so later channels need not be searched. A 2 is searched again, as
            // another channel may still raise it to 1.
            if (result.nStatus[day] == 1)
                continue;
            if (query.nSrc == SVC_RECORD_SRC_LOCAL) {
                // The panes' files, on the days of the client's own clock.
                const QDate date(query.nYear, query.nMonth, day);
                const long long from = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
                // The next midnight is asked for instead of adding 86400, because a local day
                // lasts 23 or 25 hours when the clocks change.
                const long long to = QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
                if (!media::localRecordings(chn, from, to).empty())
                    result.nStatus[day] = 1;
                continue;
            }
            // Recording times count the device's wall clock read as UTC.
            const QDateTime b(QDate(query.nYear, query.nMonth, day), QTime(0, 0), Qt::UTC);
            const long long from = b.toSecsSinceEpoch();
            // Days in UTC have a fixed length, so adding the seconds is right here.
            const long long to = from + 86400;
            // Normal recordings are looked for first, so a day that has both kinds gets 1.
            if (!simulatedRecordings(chn, query.nSrc, RECORD_TYPE_NORMAL, from, to).empty())
                result.nStatus[day] = 1;
            else if (!simulatedRecordings(chn, query.nSrc, RECORD_TYPE_EVENT, from, to).empty())
                result.nStatus[day] = 2;
        }
    }
    return SvcErr::OK;
}

int SvcRecordings::AvSearchSnap(const std::list<CHN_ID>& chnIds, int begin, int end,
                                std::map<CHN_ID, SNAP_LIST>& found)
{
    if (const int rc = requireRight(SvcRight::PLAYBACK))
        return rc;
    found.clear();
    if (end < begin)
        return SvcErr::INVALID_PARAM;
    return core().store().read([&](sqlite3* db) -> int {
        // The ids travel as one JSON array, so a single statement serves any number of channels.
        // BETWEEN includes both ends, which is why begin may equal end.
        Statement st(db, "SELECT chn_id, time, name, path FROM pane_snapshots "
                         "WHERE chn_id IN (SELECT value FROM json_each(?)) "
                         "AND time BETWEEN ? AND ? ORDER BY chn_id, time, id");
        st.bind(1, idArray(chnIds)).bind(2, begin).bind(3, end);
        while (st.next()) {
            CSnapBean snap;
            snap.chnId = st.int64(0);
            snap.time = st.int64(1);
            snap.name = st.qtext(2);
            snap.path = st.qtext(3);
            // A row can outlive its picture, so snapshots whose file has gone are passed over. A
            // channel left with none gets no entry in found.
            if (QFileInfo(snap.path).isFile())
                found[snap.chnId].push_back(snap);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

namespace {

int readTags(sqlite3* db, const std::list<CHN_ID>& chnIds, int src, int begin, int end,
             const std::string& keywords, std::map<CHN_ID, RECORDTAG_LIST>& out)
{
    // An empty keyword switches the filter off; otherwise it is looked for in the name, not in the
    // text. instr takes % and _ as plain characters, and SQLite's built-in lower folds ASCII
    // letters only.
    Statement st(db, "SELECT id, chn_id, time, name, text FROM record_tags "
                     "WHERE chn_id IN (SELECT value FROM json_each(?)) AND src = ? "
                     "AND time BETWEEN ? AND ? AND (? = '' OR instr(lower(name), lower(?)) > 0) "
                     "ORDER BY chn_id, time, id");
    st.bind(1, idArray(chnIds)).bind(2, src).bind(3, begin).bind(4, end);
    st.bind(5, keywords).bind(6, keywords);
    while (st.next()) {
        CPlaybackTagInfo tag;
        tag.strTagId = std::to_string(st.int64(0));
        tag.chnId = st.int64(1);
        tag.nTime = st.int32(2);
        tag.strName = st.text(3);
        tag.strText = st.text(4);
        out[tag.chnId].push_back(tag);
    }
    // The loop also ends on an error, in which case out may hold a part of the tags.
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

int readLocks(sqlite3* db, const std::list<CHN_ID>& chnIds, int src, int begin, int end,
              std::map<CHN_ID, RECORDLOCK_LIST>& out)
{
    // Finds locks that overlap the span, even if they start before it or end after it. Both ends
    // count: a lock from 100 to 200 is found by a search from 200 to 300.
    Statement st(db, "SELECT id, chn_id, src, begin_time, end_time, remarks FROM record_locks "
                     "WHERE chn_id IN (SELECT value FROM json_each(?)) AND src = ? "
                     "AND end_time >= ? AND begin_time <= ? ORDER BY chn_id, begin_time, id");
    st.bind(1, idArray(chnIds)).bind(2, src).bind(3, begin).bind(4, end);
    while (st.next()) {
        CPlaybackLockInfo lock;
        lock.strLockId = std::to_string(st.int64(0));
        lock.chnId = st.int64(1);
        lock.nSrc = st.int32(2);
        lock.nBegin = st.int32(3);
        lock.nEnd = st.int32(4);
        lock.strRemarks = st.text(5);
        out[lock.chnId].push_back(lock);
    }
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// A stored id is the text of a positive row number; anything else names none.
long long rowIdOf(const std::string& id)
{
    // Eighteen digits stay below the limit of long long, about 9.2e18, so stoll cannot throw.
    // Signs, blanks and letters are refused before it runs.
    if (id.empty() || id.size() > 18
        || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoll(id);
}

} // namespace

int SvcRecordings::AvSearchRecordTags(CHN_ID chnId, tagRecordSrc src, int begin, int end,
                                      const std::string& keywords, RECORDTAG_LIST& tags)
{
    if (const int rc = requireAnyRight({SvcRight::PLAYBACK, SvcRight::DOWNLOAD_RECORDING}))
        return rc;
    tags.clear();
    if (end < begin || !validSource(src))
        return SvcErr::INVALID_PARAM;
    std::map<CHN_ID, RECORDTAG_LIST> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        // Checked in the same read as the tags, so an unknown channel gives NOT_FOUND and a known
        // one without tags an empty list.
        if (const int check = checkChannelStored(db, chnId))
            return check;
        return readTags(db, {chnId}, src, begin, end, keywords, found);
    });
    // On an error tags stays empty, whatever found has gathered. If the channel has no tags,
    // found[chnId] creates the empty list that is swapped in.
    if (rc == 0)
        tags.swap(found[chnId]);
    return rc;
}

int SvcRecordings::AvSearchChnsRecTags(const std::list<CHN_ID>& chnIds, tagRecordSrc src, int begin,
                                       int end, const std::string& keywords,
                                       std::map<CHN_ID, RECORDTAG_LIST>& tags)
{
    if (const int rc = requireAnyRight({SvcRight::PLAYBACK, SvcRight::DOWNLOAD_RECORDING}))
        return rc;
    tags.clear();
    if (end < begin || !validSource(src))
        return SvcErr::INVALID_PARAM;
    // No channel is checked here: an unknown id has no entry in the map, just like a channel
    // without tags.
    return core().store().read(
        [&](sqlite3* db) { return readTags(db, chnIds, src, begin, end, keywords, tags); });
}

int SvcRecordings::AvSearchLockedRecord(CHN_ID chnId, int begin, int end, tagRecordSrc src,
                                        RECORDLOCK_LIST& locks)
{
    if (const int rc = requireAnyRight({SvcRight::PLAYBACK, SvcRight::DOWNLOAD_RECORDING}))
        return rc;
    locks.clear();
    if (end < begin || !validSource(src))
        return SvcErr::INVALID_PARAM;
    std::map<CHN_ID, RECORDLOCK_LIST> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        // As with tags, an unknown channel is told apart from one that has no locks.
        if (const int check = checkChannelStored(db, chnId))
            return check;
        return readLocks(db, {chnId}, src, begin, end, found);
    });
    if (rc == 0)
        locks.swap(found[chnId]);
    return rc;
}

int SvcRecordings::AvSearchLockedRecord(const std::list<CHN_ID>& chnIds, int begin, int end,
                                        tagRecordSrc src, std::map<CHN_ID, RECORDLOCK_LIST>& locks)
{
    if (const int rc = requireAnyRight({SvcRight::PLAYBACK, SvcRight::DOWNLOAD_RECORDING}))
        return rc;
    locks.clear();
    if (end < begin || !validSource(src))
        return SvcErr::INVALID_PARAM;
    // Fills the caller's map directly, so after an error it may hold the locks read so far.
    return core().store().read(
        [&](sqlite3* db) { return readLocks(db, chnIds, src, begin, end, locks); });
}

// The text to store comes from the separate argument; what tag.strText held before is replaced
// once the row is in.
int SvcRecordings::AvAddChnTag(CPlaybackTagInfo& tag, tagRecordSrc src, const std::string& text)
{
    if (const int rc = requireRight(SvcRight::PLAYBACK))
        return rc;
    if (!validSource(src) || tag.nTime <= 0)
        return SvcErr::INVALID_PARAM;
    long long id = 0;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        // Check and insert share one write call, so a tag is not added for a channel the store
        // does not know.
        if (const int check = checkChannelStored(db, tag.chnId))
            return check;
        Statement st(db, "INSERT INTO record_tags(chn_id, src, time, name, text) "
                         "VALUES(?, ?, ?, ?, ?)");
        st.bind(1, tag.chnId).bind(2, int(src)).bind(3, tag.nTime).bind(4, tag.strName);
        st.bind(5, text);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        id = sqlite3_last_insert_rowid(db);
        return 0;
    });
    // The caller's tag gets its id only after the whole write has succeeded, not as soon as the
    // insert has.
    if (rc == 0) {
        tag.strTagId = std::to_string(id);
        tag.strText = text;
        svcLog(2, "svc/playback", __LINE__,
               QStringLiteral("Tag %1 added to channel %2").arg(id).arg(tag.chnId));
    }
    return rc;
}

int SvcRecordings::AvModifyTagName(CPlaybackTagInfo& tag, tagRecordSrc src)
{
    if (const int rc = requireRight(SvcRight::PLAYBACK))
        return rc;
    const long long id = rowIdOf(tag.strTagId);
    if (id < 0 || !validSource(src))
        return SvcErr::INVALID_PARAM;
    return core().store().write([&](sqlite3* db) -> int {
        // Channel and source have to fit as well as the id, so a tag is not renamed under the
        // wrong recording.
        Statement st(db, "UPDATE record_tags SET name = ? WHERE id = ? AND chn_id = ? AND src = ?");
        st.bind(1, tag.strName).bind(2, id).bind(3, tag.chnId).bind(4, int(src));
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // SQLite counts the rows matched, so setting the name a tag already has still succeeds; no
        // match gives NOT_FOUND.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
}

int SvcRecordings::AvDeleteTag(CPlaybackTagInfo& tag, tagRecordSrc src)
{
    if (const int rc = requireRight(SvcRight::PLAYBACK))
        return rc;
    const long long id = rowIdOf(tag.strTagId);
    if (id < 0 || !validSource(src))
        return SvcErr::INVALID_PARAM;
    return core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "DELETE FROM record_tags WHERE id = ? AND chn_id = ? AND src = ?");
        st.bind(1, id).bind(2, tag.chnId).bind(3, int(src));
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // Deleting the same tag a second time changes no row and gives NOT_FOUND.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
}

int SvcRecordings::AvAddRecordLock(CPlaybackLockInfo& lock)
{
    if (const int rc = requireRight(SvcRight::PLAYBACK))
        return rc;
    // A lock needs a length, so equal times are refused here although the searches accept them.
    if (!validSource(lock.nSrc) || lock.nEnd <= lock.nBegin)
        return SvcErr::INVALID_PARAM;
    long long id = 0;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkChannelStored(db, lock.chnId))
            return check;
        // Existing locks are not compared, so this code lets spans overlap; each insert is a lock
        // with its own id.
        Statement st(db, "INSERT INTO record_locks(chn_id, src, begin_time, end_time, remarks) "
                         "VALUES(?, ?, ?, ?, ?)");
        st.bind(1, lock.chnId).bind(2, lock.nSrc).bind(3, lock.nBegin).bind(4, lock.nEnd);
        st.bind(5, lock.strRemarks);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        id = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc == 0) {
        lock.strLockId = std::to_string(id);
        svcLog(2, "svc/playback", __LINE__,
               QStringLiteral("Recording of channel %1 locked from %2 to %3")
                   .arg(lock.chnId)
                   .arg(lock.nBegin)
                   .arg(lock.nEnd));
    }
    return rc;
}

int SvcRecordings::AvDeleteReordLock(CPlaybackLockInfo& lock)
{
    if (const int rc = requireRight(SvcRight::PLAYBACK))
        return rc;
    const long long id = rowIdOf(lock.strLockId);
    if (id < 0)
        return SvcErr::INVALID_PARAM;
    return core().store().write([&](sqlite3* db) -> int {
        // The source is not asked for: the id names the row, and the channel has to agree with it.
        Statement st(db, "DELETE FROM record_locks WHERE id = ? AND chn_id = ?");
        st.bind(1, id).bind(2, lock.chnId);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
}
