/*
 * Keeps a table row for each finished recording file and answers searches and players from those
 * rows. Writing stores the span in whole seconds next to the exact start in milliseconds. Reading
 * goes through one query helper, whose rows become either pieces to play or record beans, so both
 * apply the same overlap and file checks. Nothing is cached: each call asks the store and the disk
 * again.
 */
#include "media/local_records.h"

#include "base/log.h"
#include "core/core.h"
#include "store/store.h"
#include "svc_beans_task.h"
#include "svc_errors.h"

#include <QFileInfo>

#include <cmath>

#include <sqlite3.h>

namespace svc {
namespace media {

void listLocalRecording(CHN_ID chnId, const QString& path, qint64 beginMs, double seconds)
{
    // Written as a negation so that a NaN length is turned away too.
    if (chnId <= 0 || path.isEmpty() || !(seconds > 0))
        return;
    // Rounded outwards so the whole seconds cover the file: a start of 10500 ms and 2.2 seconds
    // give 10 to 13.
    const qint64 begin = qint64(std::floor(double(beginMs) / 1000.0));
    const qint64 end = qint64(std::ceil(double(beginMs) / 1000.0 + seconds));
    const int rc = core().store().write([&](sqlite3* db) -> int {
        // Selecting from channels means an unknown channel adds no row, and this counts as
        // success, so nothing is logged.
        Statement st(db, "INSERT INTO local_records(chn_id, begin, end, begin_ms, path) "
                         "SELECT id, ?, ?, ?, ? FROM channels WHERE id = ?");
        st.bind(1, begin).bind(2, end).bind(3, beginMs).bind(4, path).bind(5, chnId);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        svcLog(3, "svc/media", __LINE__,
               QStringLiteral("Local recording %1 of channel [%2] not listed (%3)")
                   .arg(path, QString::number(chnId), QString::number(rc)));
}

namespace {

struct LocalRow
{
    long long id = 0;
    KeptPiece piece;
    long long begin = 0;
    long long end = 0;
};

std::vector<LocalRow> localRows(CHN_ID chnId, double from, double to)
{
    std::vector<LocalRow> rows;
    core().store().read([&](sqlite3* db) {
        // A coarse filter in whole seconds, which may let through files just outside the span.
        Statement st(db, "SELECT id, begin, end, begin_ms, path FROM local_records "
                         "WHERE chn_id = ? AND end > ? AND begin < ? ORDER BY begin_ms, id");
        st.bind(1, chnId).bind(2, qint64(std::floor(from))).bind(3, qint64(std::ceil(to)));
        while (st.next()) {
            LocalRow r;
            r.id = st.int64(0);
            r.begin = st.int64(1);
            r.end = st.int64(2);
            r.piece.path = st.qtext(4);
            r.piece.begin = double(st.int64(3)) / 1000.0;
            r.piece.end = std::max(r.piece.begin, double(r.end));
            // The exact start decides here: with to = 10.2, a file starting at 10.5 passes the
            // query (10 < 11) but is dropped. The row of a missing file stays in the table.
            if (r.piece.end > from && r.piece.begin < to && QFileInfo(r.piece.path).isFile())
                rows.push_back(r);
        }
        return 0;
    });
    return rows;
}

} // namespace

std::vector<KeptPiece> localPieces(CHN_ID chnId, double from, double to)
{
    std::vector<KeptPiece> out;
    for (const LocalRow& r : localRows(chnId, from, to))
        out.push_back(r.piece);
    return out;
}

RECORD_LIST localRecordings(CHN_ID chnId, long long from, long long to)
{
    RECORD_LIST out;
    for (const LocalRow& r : localRows(chnId, double(from), double(to))) {
        CRecordBean b;
        b.chnId = chnId;
        // Neighbours may overlap here: a file ending at 12.7 gives 13, the next from 12.8 gives
        // 12.
        b.begin = int(r.begin);
        b.end = int(r.end);
        b.src = SVC_RECORD_SRC_LOCAL;
        b.type = RECORD_TYPE_NORMAL;
        b.segmentId = r.id;
        out.push_back(b);
    }
    return out;
}

int localPlayable(CHN_ID chnId, double t, QString& path, double& base, double& length)
{
    // The search reaches 366 days past t, so a file starting later than that is not found.
    return firstPiece(localPieces(chnId, t, t + 366.0 * 86400), path, base, length);
}

} // namespace media
} // namespace svc
