// Far jumps through the counts per day: the alarm history, the face records
// and the behaviour records of several days (three records to a second, some
// at the first and the last second of a day) give, for every jump, the page
// that counting from the newest gives, as written, after removals and after
// a trim; the day counts stay those of the records; and a store of the
// schema before them gets them from its records.

#include "../../svc/src/alarm_hooks.h"
#include "../../svc/src/core/library_clock.h"
#include "../../svc/src/face_capture.h"
#include "../../svc/src/store/keyset_page.h"
#include "../../svc/src/store/store.h"
#include "library_under_test.h"
#include "record_jumps.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "test_env.h"

#include <QDir>
#include <QtTest>

#include <functional>
#include <vector>

using HalvernTest::lib;

namespace {

using HalvernTest::sqlOn;

// The time the library sees once recordDaysFakeNow is installed. It stands still until a test sets
// it, so it must be set before each alarm is raised.
long long g_recordDaysNow = 0;
long long recordDaysFakeNow()
{
    return g_recordDaysNow;
}

// 2026-03-01 00:00:00 UTC: the first of the four days of the fixture.
const long long kRecordDay0 = 1772323200;

// The i-th record's time: 27 a day, nine at midnight, nine at noon and nine
// in the day's last three seconds, three to a second.
long long recordDaysTime(int i)
{
    // Offsets of midnight, noon and the last three seconds of a day. Record 40 is on day 1 (40 /
    // 27), in the noon group (13 / 9 = 1) and one second in (4 / 3 = 1), so at 12:00:01. Record
    // 107, the last, falls on the final second of day 3.
    static const long long kStarts[] = {0, 43200, 86397};
    return kRecordDay0 + (i / 27) * 86400LL + kStarts[(i % 27) / 9] + (i % 9) / 3;
}

QString recordDaysStore()
{
    return HalvernTest::dataDir() + QStringLiteral("halvern.db");
}

// The rows of a day-count table that the records do not make, either way.
long long recordDaysAmiss(const QString& path, const std::string& days, const std::string& table,
                          const std::string& time, const std::string& columns)
{
    // SQLite's integer division drops the fraction towards zero, which would put -5 on day 0.
    // Taking 86399 off first makes it a floor: (-5 - 86399) / 86400 is -1, the day before 1970,
    // while -86400 still gives -1 and not -2.
    const std::string day = "CASE WHEN " + time + " >= 0 THEN " + time + " / 86400 ELSE (" + time
                            + " - 86399) / 86400 END";
    // Both selects name day, the columns and the count in the same order, because EXCEPT compares
    // by position.
    const std::string counted = "SELECT day, " + columns + ", n FROM " + days;
    const std::string made = "SELECT " + day + " AS day, " + columns + ", COUNT(*) FROM " + table
                             + " GROUP BY day, " + columns;
    // Each EXCEPT sits in a select of its own, since SQLite takes compound operators from left to
    // right. A row with a wrong count appears twice, once either way. A count left at 0 appears
    // too, because GROUP BY makes no such row. The result is 0 when both sides agree.
    const std::string sql = "SELECT COUNT(*) FROM (SELECT * FROM (" + counted + " EXCEPT " + made
                            + ") UNION ALL SELECT * FROM (" + made + " EXCEPT " + counted + "))";
    return sqlOn(path, sql.c_str());
}

// The columns that tell one count of a day from another. Alarms that differ in any of them, such
// as in who acknowledged them, are counted in separate rows of the same day.
const char* const kAlarmDayColumns =
    "type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail";
const char* const kFaceDayColumns = "type, kind, mask, chn_id, chn_name, person_name";

long long alarmDaysAmiss(const QString& path)
{
    return recordDaysAmiss(path, "alarm_days", "alarms", "alarm_time", kAlarmDayColumns);
}

long long faceDaysAmiss(const QString& path)
{
    return recordDaysAmiss(path, "face_record_days", "face_records", "time", kFaceDayColumns);
}

// For numbers such as times. The overload below takes text and lists such as "1,3" as they stand.
CAlarmQueryCondItem recordDaysItem(int code, int op, long long value)
{
    CAlarmQueryCondItem it;
    it.condCode = code;
    it.opCode = op;
    it.value = std::to_string(value);
    return it;
}

CAlarmQueryCondItem recordDaysItem(int code, int op, const char* value)
{
    CAlarmQueryCondItem it;
    it.condCode = code;
    it.opCode = op;
    it.value = value;
    return it;
}

// A search: its every match in the reference order, and its pages by key.
struct DaySearch
{
    // Gives the ids of all matches, newest first. It is the reference that the pages by key are
    // checked against.
    std::function<int(std::vector<long long>& ids)> all;
    // Reads one page from a key, a direction and a number of records to skip, and gives the span
    // of keys it covers.
    std::function<int(const CRecordPageQuery&, std::vector<long long>&, CRecordPageSpan&)> byKey;
    std::function<int(unsigned int& total)> count;
};

} // namespace

// One library and one set of 108 records per kind serve the jump tests, which step through the
// stages of removal. The two older-store tests work on database files of their own and don't touch
// that set. A DaySearch hides which kind of record is read, so one test body checks alarms, faces
// and behaviour records alike.
class RecordDaysTest : public QObject
{
    Q_OBJECT

    long long m_cam1 = 0;
    long long m_cam2 = 0;
    // The furthest stage reached. Removed records don't come back, so it can only grow.
    int m_stage = 0;

    static DaySearch alarmSearch(std::vector<CAlarmQueryCondItem> items)
    {
        CAlarmQueryCond cond;
        cond.items.assign(items.begin(), items.end());
        DaySearch s;
        // The condition is captured by value, as the functions outlive this call.
        s.all = [cond](std::vector<long long>& ids) {
            std::list<CAlarmBean> rows;
            const int rc = lib()->AlarmQueryElement(cond, rows); // every match, by offset
            ids.clear();
            for (const CAlarmBean& a : rows)
                ids.push_back(a.id);
            return rc;
        };
        s.byKey = [cond](const CRecordPageQuery& q, std::vector<long long>& ids,
                         CRecordPageSpan& span) {
            std::list<CAlarmBean> rows;
            const int rc = lib()->AlarmQueryPage(cond, q, rows, span);
            ids.clear();
            for (const CAlarmBean& a : rows)
                ids.push_back(a.id);
            return rc;
        };
        s.count = [cond](unsigned int& total) { return lib()->AlarmQueryElement(cond, total); };
        return s;
    }

    static DaySearch faceSearch(std::vector<CAlarmQueryCondItem> items,
                                std::vector<long long> channels = {})
    {
        CAlarmQueryCond cond;
        cond.items.assign(items.begin(), items.end());
        cond.idList.assign(channels.begin(), channels.end());
        DaySearch s;
        // The call needs a total, but it isn't used here: the number of ids is compared with the
        // result of count instead.
        s.all = [cond](std::vector<long long>& ids) {
            unsigned int total = 0;
            std::list<CFaceRecordLogInfo> rows;
            const int rc = lib()->FaceAlarmGetElement(cond, FACE_RECORD_PASS, total, rows);
            ids.clear();
            for (const CFaceRecordLogInfo& r : rows)
                ids.push_back(r.id);
            return rc;
        };
        s.byKey = [cond](const CRecordPageQuery& q, std::vector<long long>& ids,
                         CRecordPageSpan& span) {
            std::list<CFaceRecordLogInfo> rows;
            const int rc = lib()->FaceRecordQueryPage(cond, FACE_RECORD_PASS, q, rows, span);
            ids.clear();
            for (const CFaceRecordLogInfo& r : rows)
                ids.push_back(r.id);
            return rc;
        };
        s.count = [cond](unsigned int& total) {
            return lib()->FaceRecordCount(cond, FACE_RECORD_PASS, total);
        };
        return s;
    }

    // Behaviour records have no search by offset: the reference is the one
    // page of every match, which no jump reads.
    static DaySearch behaviourSearch(QList<CHN_ID> channels, long long from, long long to)
    {
        CBehaviorStartCond cond;
        cond.chnIds = channels;
        cond.chnCount = channels.size();
        // The times are narrowed to 32 bits, which the fixture's dates in 2026 fit.
        cond.begin = uint32_t(from);
        cond.end = uint32_t(to);
        DaySearch s;
        s.byKey = [cond](const CRecordPageQuery& q, std::vector<long long>& ids,
                         CRecordPageSpan& span) {
            std::list<CBehaviorPicInfo> rows;
            const int rc = lib()->BehaviorGetRecordPage(ALARM_TYPE_INTRUSION, cond, q, rows, span);
            ids.clear();
            // The record's number follows the first six characters of the picture's id.
            for (const CBehaviorPicInfo& r : rows)
                ids.push_back(std::stoll(r.picture.id.substr(6)));
            return rc;
        };
        // Copies byKey as it is now, so byKey has to be assigned first; an empty function would
        // throw when called.
        s.all = [read = s.byKey](std::vector<long long>& ids) {
            CRecordPageQuery q;
            // The whole result has to fit in this one page to serve as the reference, so the
            // fixture must not grow past the page limit.
            q.count = svc::kKeysetMaxCount;
            CRecordPageSpan span;
            return read(q, ids, span);
        };
        s.count = [cond](unsigned int& total) {
            return lib()->BehaviorCountRecords(ALARM_TYPE_INTRUSION, cond, total);
        };
        return s;
    }

    // Builds the search when a row runs, from the name in that row. The names here and in
    // jumpsMatchTheOffsets_data have to agree: one that matches no branch falls through to the
    // behaviour search of one channel at the end.
    DaySearch searchNamed(const QString& name) const
    {
        const long long day = 86400;
        const long long d0 = kRecordDay0;
        using F = SvcFaceRecords;
        // Both ends belong to the range, which is why a range of whole days ends one second before
        // the next midnight.
        const auto alarmRange = [](long long from, long long to) {
            return std::vector<CAlarmQueryCondItem>{recordDaysItem(5, 3, from),
                                                    recordDaysItem(5, 4, to)};
        };
        const auto with = [](std::vector<CAlarmQueryCondItem> a, CAlarmQueryCondItem b) {
            a.push_back(b);
            return a;
        };
        const auto faceRange = [](long long from, long long to) {
            return std::vector<CAlarmQueryCondItem>{
                recordDaysItem(F::kCondTime, F::kOpAtLeast, from),
                recordDaysItem(F::kCondTime, F::kOpAtMost, to)};
        };
        if (name == "alarms")
            return alarmSearch({});
        // Exactly days 1 and 2, with no day cut at either end.
        if (name == "alarms, whole days")
            return alarmSearch(alarmRange(d0 + day, d0 + 3 * day - 1));
        // From noon of day 0 to the first second of noon on day 3: two cut days with two whole
        // ones between. The second at the upper end holds three records, which all belong to the
        // range.
        if (name == "alarms, parts of days at both ends")
            return alarmSearch(alarmRange(d0 + 43200, d0 + 3 * day + 43200));
        // The smallest parts of days possible: a single second of day 0 and one of day 3 around
        // two whole days. An error of one second at either end loses or adds records here.
        if (name == "alarms, last second to first second")
            return alarmSearch(alarmRange(d0 + day - 1, d0 + 3 * day));
        // No whole day at all. Of the 27 records a kind has on day 1, the three in its first
        // second and the three in its last drop out, which leaves 21.
        if (name == "alarms, within one day")
            return alarmSearch(alarmRange(d0 + day + 1, d0 + 2 * day - 2));
        // The last second of day 1, where records share one time and the time alone can't order
        // them.
        if (name == "alarms, one second")
            return alarmSearch({recordDaysItem(5, 0, d0 + 2 * day - 1)});
        // Has to give no match and a count of 0, not an error.
        if (name == "alarms, a range the wrong way round")
            return alarmSearch(alarmRange(d0 + 3 * day, d0 + day));
        if (name == "alarms of a type, levels 1 and 3")
            return alarmSearch({recordDaysItem(6, 9, "505"), recordDaysItem(8, 9, "1,3")});
        if (name == "alarms not acknowledged, parts of days")
            return alarmSearch(
                with(alarmRange(d0 + 43200, d0 + 3 * day + 100), recordDaysItem(9, 0, "0")));
        if (name == "alarms acknowledged by admin")
            return alarmSearch({recordDaysItem(9, 0, "1"), recordDaysItem(10, 0, "admin")});
        // "era 02" is from the middle of the camera's name, so a match on its beginning wouldn't
        // find it.
        if (name == "alarms from a source containing")
            return alarmSearch(
                with(alarmRange(d0 + 43200, d0 + 4 * day), recordDaysItem(7, 5, "era 02")));
        if (name == "faces")
            return faceSearch({});
        if (name == "faces, parts of days at both ends")
            return faceSearch(faceRange(d0 + 43200, d0 + 3 * day + 43200));
        if (name == "faces of a source containing, whole days")
            return faceSearch(with(faceRange(d0 + day, d0 + 3 * day - 1),
                                   recordDaysItem(F::kCondSource, F::kOpContains, "era 01")));
        // Every third face is of this camera, 36 of the 108 as written, so the search still spans
        // several pages.
        if (name == "faces of a channel")
            return faceSearch({}, {m_cam2});
        // Similarity isn't among the columns of the face day counts, so they can't answer this
        // search, and its jumps must come out right without them. The value is 0LL because a plain
        // 0 would fit the overload for text as well as the one for numbers.
        if (name == "faces by similarity (no day counts)")
            return faceSearch(with(faceRange(d0, d0 + 4 * day),
                                   recordDaysItem(F::kCondSimilarity, F::kOpAtMost, 0LL)));
        if (name == "behaviour, two channels, parts of days")
            return behaviourSearch({CHN_ID(m_cam1), CHN_ID(m_cam2)}, d0 + 43200,
                                   d0 + 3 * day + 43200);
        // The second camera has two of every three behaviour records, 72 as written. The upper end
        // lies past the last record.
        return behaviourSearch({CHN_ID(m_cam2)}, d0, d0 + 4 * day);
    }

    // 0: as written; 1: every fifth record removed; 2: then the alarms and
    // face records before noon of the second day trimmed.
    void reachStage(int stage)
    {
        const QString path = recordDaysStore();
        // Each step runs once and builds on the one before, so a row of stage 2 run alone still
        // goes through stage 1. The stage is noted after the checks, which leave this function
        // when they fail.
        if (m_stage < 1 && stage >= 1) {
            // The rows are deleted straight in the database, past the library, so its day counts
            // can only follow through the store's triggers. changes() gives the rows of the last
            // delete, the face records'.
            QVERIFY(sqlOn(path, "DELETE FROM alarms WHERE id % 5 = 0; DELETE FROM face_records "
                                "WHERE id % 5 = 0; SELECT changes()")
                    > 0);
            m_stage = 1;
        }
        if (m_stage < 2 && stage >= 2) {
            // The alarms by their retention (30 days), the face records as
            // their cap removes the oldest.
            g_recordDaysNow = kRecordDay0 + 86400 + 43200 + 30 * 86400LL;
            QCOMPARE(svc::pruneAlarms(), 0);
            const std::string noon = std::to_string(kRecordDay0 + 86400 + 43200);
            QCOMPARE(
                sqlOn(path, ("SELECT COUNT(*) FROM alarms WHERE alarm_time < " + noon).c_str()),
                0LL);
            QVERIFY(
                sqlOn(path, ("DELETE FROM face_records WHERE time < " + noon + "; SELECT changes()")
                                .c_str())
                > 0);
            m_stage = 2;
        }
    }

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"FaceCaptureMs", 0}});
        // The clock is set and installed before StartupService, so the library starts at a time
        // shortly before the first record.
        g_recordDaysNow = kRecordDay0 - 1000;
        svc::setClockForTests(&recordDaysFakeNow);
        svc::setKeysetFarJumpForTests(1); // every jump through the day counts
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_cam1 = HalvernTest::firstChannelOf("Camera 01");
        m_cam2 = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(m_cam1 > 0 && m_cam2 > 0);
        std::vector<long long> alarms;
        QString behaviour = QStringLiteral("BEGIN;");
        // Four days of 27 records. Alarms, faces and behaviour records share the same times, so
        // the alarms table holds two sets of records for each second in use.
        for (int i = 0; i < 108; ++i) {
            g_recordDaysNow = recordDaysTime(i);
            long long id = 0;
            // The type alternates, and every fourth alarm is of the second camera. Those have odd
            // numbers, so all 27 of that camera's alarms are of type 505.
            QCOMPARE(
                svc::raiseAlarm(i % 2 ? 505 : 501, i % 4 == 3 ? m_cam2 : m_cam1, i % 5, 0, &id), 0);
            alarms.push_back(id);
            svc::FaceCaptureSpec spec;
            spec.seed = unsigned(i * 7 + 1);
            spec.stranger = i % 5;
            spec.when = recordDaysTime(i);
            QCOMPARE(svc::captureFace(i % 3 ? m_cam1 : m_cam2, spec), 0);
            // Behaviour records are written as alarm rows with a picture, by SQL and not through
            // raiseAlarm. The statements are gathered here and run after the loop in one
            // transaction. The time fills both places marked %2.
            behaviour += QStringLiteral("INSERT INTO alarms(type, source_id, device_id, "
                                        "alarm_time, device_time, has_picture) "
                                        "VALUES(904, %1, 0, %2, %2, 1);")
                             .arg(i % 3 ? m_cam2 : m_cam1)
                             .arg(recordDaysTime(i));
        }
        behaviour += QStringLiteral("COMMIT; SELECT COUNT(*) FROM alarms WHERE type = 904");
        QCOMPARE(sqlOn(recordDaysStore(), behaviour.toUtf8().constData()), 108LL);
        // Every third acknowledged, which moves it to other day counts.
        g_recordDaysNow = kRecordDay0 + 5 * 86400;
        // Acknowledges 36 of the 108 raised alarms. The count of a day has to lose each in its old
        // row and gain it in another, with the total unchanged.
        for (size_t i = 0; i < alarms.size(); i += 3) {
            std::list<long long> one{alarms[i]};
            QCOMPARE(lib()->AlarmCheck(one, "seen"), 0);
        }
    }

    void cleanupTestCase()
    {
        // Puts the threshold for far jumps back. The clock is removed last, after the service has
        // gone down, so that nothing in it sees the time change.
        svc::setKeysetFarJumpForTests(1000);
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
        svc::setClockForTests(nullptr);
    }

    void jumpsMatchTheOffsets_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("search");
        const char* const searches[] = {"alarms",
                                        "alarms, whole days",
                                        "alarms, parts of days at both ends",
                                        "alarms, last second to first second",
                                        "alarms, within one day",
                                        "alarms, one second",
                                        "alarms, a range the wrong way round",
                                        "alarms of a type, levels 1 and 3",
                                        "alarms not acknowledged, parts of days",
                                        "alarms acknowledged by admin",
                                        "alarms from a source containing",
                                        "faces",
                                        "faces, parts of days at both ends",
                                        "faces of a source containing, whole days",
                                        "faces of a channel",
                                        "faces by similarity (no day counts)",
                                        "behaviour, two channels, parts of days",
                                        "behaviour, one channel"};
        static const char* const stages[] = {"as written", "after removals", "after a trim"};
        // The stage is the outer loop because the removals can't be undone: all searches must run
        // on one stage before the next begins. 18 searches on 3 stages make 54 rows.
        for (int stage : {0, 1, 2}) {
            for (const char* s : searches) {
                const QByteArray row = QByteArray(stages[stage]) + ": " + s;
                QTest::newRow(row.constData()) << stage << QString(s);
            }
        }
    }

    // The day counts are those of the records; the count is the number of
    // matches, and every jump (from a page's key either way, from the newest
    // and from the oldest record, and past the last match) gives the page
    // that counting from the newest gives.
    void jumpsMatchTheOffsets()
    {
        QFETCH(int, stage);
        QFETCH(QString, search);
        reachStage(stage);
        // Checked in each row before the search, so that wrong counts show up as such and not as a
        // wrong page.
        QCOMPARE(alarmDaysAmiss(recordDaysStore()), 0LL);
        QCOMPARE(faceDaysAmiss(recordDaysStore()), 0LL);
        const DaySearch s = searchNamed(search);
        std::vector<long long> all;
        QCOMPARE(s.all(all), 0);
        const int total = int(all.size());
        // Starts at a value that no search gives, so a count the call leaves unset doesn't pass
        // for 0.
        unsigned int counted = 12345;
        QCOMPARE(s.count(counted), 0);
        QCOMPARE(int(counted), total);
        const int size = 5;
        // Rounded up, so a last page that isn't full counts: 108 matches make 22 pages. No match
        // makes none.
        const int pages = (total + size - 1) / size;
        // A search that fits on one page would test no jump. The three named here are small or
        // empty on purpose.
        QVERIFY2(pages >= 2 || search.contains("one second") || search.contains("one day")
                     || search.contains("wrong way"),
                 "the fixture spans pages");
        // Wraps byKey in the form that checkRecordJumps calls. A failed read gives one negative
        // id, its code, which matches no expected page.
        const HalvernTest::RecordPageRead page = [&s](int move, CRecordPageKey key, long long skip,
                                                      int count, CRecordPageSpan* span) {
            CRecordPageQuery q;
            q.move = move;
            q.key = key;
            q.skip = skip;
            q.count = count;
            std::vector<long long> ids;
            CRecordPageSpan got;
            const int rc = s.byKey(q, ids, got);
            if (span)
                *span = got;
            return rc == 0 ? ids : std::vector<long long>{-rc};
        };
        HalvernTest::checkRecordJumps(all, size, page);
        // A check that fails inside the helper leaves the helper alone, so this test has to stop
        // by itself.
        if (QTest::currentTestFailed())
            return;
        // From a key inside the list: a row of the second page.
        CRecordPageSpan second;
        // Skips the first five rows and reads one, so second.first is the key of row 5, counted
        // from 0.
        page(RECORD_PAGE_FIRST, {}, size, 1, &second);
        // Rows older than that key begin at row 6, hence the extra 1 in the skip. For page 2 it is
        // 10 - 5 - 1 = 4, and 6 + 4 gives row 10, where that page begins. The last page may be
        // shorter, so its end is held to the total.
        for (int p = 2; p < pages; ++p)
            QCOMPARE(page(RECORD_PAGE_OLDER, second.first, p * size - size - 1, size, nullptr),
                     std::vector<long long>(all.begin() + p * size,
                                            all.begin() + qMin(total, (p + 1) * size)));
    }

    // A store of the schema before the alarms' and face records' day counts
    // gets them from its records, and keeps them with the records written,
    // changed and removed after.
    void olderStoreCountsItsDays()
    {
        const QString path = QDir(HalvernTest::dataDir()).filePath(QStringLiteral("older.db"));
        // Makes a store of the current schema. The temporary closes at the end of the statement,
        // before the SQL below changes the file.
        QCOMPARE(svc::Store().open(path), 0);
        // Turns it into an older store: records go in first, then the counts and their triggers
        // are dropped and the version is set back. The times are the first and last second of day
        // 20513, the first of day 20514, and five seconds before 1970.
        QCOMPARE(sqlOn(path, "INSERT INTO alarms(type, source_id, device_id, alarm_time, "
                             "device_time, acknowledged, ack_user) VALUES "
                             "(501, 7, 1, 1772323200, 1772323200, 0, ''), "
                             "(501, 7, 1, 1772409599, 1772409599, 1, 'admin'), "
                             "(505, 8, 1, 1772409600, 1772409600, 0, ''), "
                             "(505, 8, 1, -5, -5, 0, '');"
                             "INSERT INTO face_records(type, kind, time, chn_id, chn_name) VALUES "
                             "(0, 4, 1772323200, 7, 'Camera 07'), (0, 4, 1772409599, 7, "
                             "'Camera 07'), (1, 0, 1772409600, 8, 'Camera 08');"
                             "DROP TRIGGER alarm_days_of_insert; DROP TRIGGER alarm_days_of_delete;"
                             "DROP TRIGGER alarm_days_of_update; DROP TABLE alarm_days;"
                             "DROP TRIGGER face_record_days_of_insert;"
                             "DROP TRIGGER face_record_days_of_delete;"
                             "DROP TRIGGER face_record_days_of_update; DROP TABLE face_record_days;"
                             "DROP TRIGGER face_record_counts_of_insert;"
                             "DROP TRIGGER face_record_counts_of_delete;"
                             "DROP TRIGGER face_record_counts_of_update;"
                             "DROP TABLE face_record_counts;"
                             "PRAGMA user_version=39; SELECT COUNT(*) FROM alarms"),
                 4LL);
        svc::Store store;
        // Opening has to bring the store up to the current schema and count the records already in
        // it, which no trigger saw.
        QCOMPARE(store.open(path), 0);
        QCOMPARE(store.schemaVersion(), svc::Store::kSchemaVersion);
        store.close();
        QCOMPARE(sqlOn(path, "SELECT SUM(n) FROM alarm_days"), 4LL);
        // Four rows of one alarm each: the two of day 20513 have the same source and type, but
        // only one is acknowledged.
        QCOMPARE(sqlOn(path, "SELECT COUNT(*) FROM alarm_days"), 4LL);
        // The value compared is that of the last row. Ascending order therefore ends on the latest
        // day, 1772409600 / 86400 = 20514, and descending order on the earliest.
        QCOMPARE(sqlOn(path, "SELECT day FROM alarm_days WHERE source_id = 8 ORDER BY day"),
                 20514LL);
        QCOMPARE(sqlOn(path, "SELECT day FROM alarm_days WHERE source_id = 8 ORDER BY day DESC"),
                 -1LL); // before 1970: the day before
        QCOMPARE(sqlOn(path, "SELECT SUM(n) FROM face_record_days"), 3LL);
        // The counts of each type: ten times the pass-through records' and the alarms'.
        QCOMPARE(sqlOn(path, "SELECT 10 * (SELECT n FROM face_record_counts WHERE type = 0) + "
                             "(SELECT n FROM face_record_counts WHERE type = 1)"),
                 21LL);
        QCOMPARE(alarmDaysAmiss(path), 0LL);
        QCOMPARE(faceDaysAmiss(path), 0LL);
        // Takes the recreated triggers through each kind of change: an insert, a new
        // acknowledgement, a move to another day and a delete. One alarm comes and one goes, so
        // the sum stays 4. The faces lose one of three, and another moves to day 20515.
        QCOMPARE(sqlOn(path, "INSERT INTO alarms(type, source_id, device_id, alarm_time, "
                             "device_time) VALUES (501, 7, 1, 1772323201, 1772323201);"
                             "UPDATE alarms SET acknowledged = 1, ack_user = 'op1' WHERE "
                             "alarm_time = 1772323200;"
                             "UPDATE alarms SET alarm_time = 1772500000 WHERE alarm_time = -5;"
                             "DELETE FROM alarms WHERE alarm_time = 1772409599;"
                             "UPDATE face_records SET kind = 1, time = 1772500000 WHERE chn_id = 8;"
                             "DELETE FROM face_records WHERE time = 1772323200;"
                             "SELECT SUM(n) FROM alarm_days"),
                 4LL);
        // The alarm moved from -5 was alone on its day, so its old row has to be gone and not stay
        // at 0, which would show here as a difference.
        QCOMPARE(alarmDaysAmiss(path), 0LL);
        QCOMPARE(faceDaysAmiss(path), 0LL);
        QCOMPARE(sqlOn(path, "SELECT SUM(n) FROM face_record_days"), 2LL);
        // The counts of each type: ten times the pass-through records' and the alarms'.
        QCOMPARE(sqlOn(path, "SELECT 10 * (SELECT n FROM face_record_counts WHERE type = 0) + "
                             "(SELECT n FROM face_record_counts WHERE type = 1)"),
                 11LL);
    }

    // A store of the schema before the passes' counts gets each terminal's
    // from its passes, and keeps them with the passes written and removed
    // after, a terminal's going with it.
    void olderStoreCountsItsPasses()
    {
        const QString path =
            QDir(HalvernTest::dataDir()).filePath(QStringLiteral("older_passes.db"));
        QCOMPARE(svc::Store().open(path), 0);
        // Device 901 has the passes at 10, 12 and 13, and 902 the one at 11. The counts are then
        // dropped with their triggers, the one on devices included, so that opening the store must
        // make them again.
        QCOMPARE(sqlOn(path, "INSERT INTO devices(id, name) VALUES (901, 'Door'), (902, 'Gate');"
                             "INSERT INTO access_passes(dev_id, chn_id, time, match) VALUES "
                             "(901, 1, 10, 1), (902, 2, 11, 2), (901, 1, 12, 1), (901, 1, 13, 2);"
                             "DROP TRIGGER access_pass_counts_of_insert;"
                             "DROP TRIGGER access_pass_counts_of_delete;"
                             "DROP TRIGGER access_pass_counts_of_update;"
                             "DROP TRIGGER access_pass_counts_of_device;"
                             "DROP INDEX access_passes_by_device; DROP TABLE access_pass_counts;"
                             "PRAGMA user_version=41; SELECT COUNT(*) FROM access_passes"),
                 4LL);
        svc::Store store;
        QCOMPARE(store.open(path), 0);
        QCOMPARE(store.schemaVersion(), svc::Store::kSchemaVersion);
        store.close();
        // Ten times the door's and the gate's.
        const char* const counts = "SELECT 10 * (SELECT n FROM access_pass_counts WHERE dev_id = "
                                   "901) + (SELECT n FROM access_pass_counts WHERE dev_id = 902)";
        // Three passes of the door and one of the gate.
        QCOMPARE(sqlOn(path, counts), 31LL);
        // The gate gains two new passes and the one moved from the door, 1 + 2 + 1 = 4, while the
        // door loses all three. Its row stays at 0, so there are still two rows, unlike the day
        // counts, where an empty row must go.
        QCOMPARE(sqlOn(path, "INSERT INTO access_passes(dev_id, chn_id, time, match) VALUES "
                             "(902, 2, 14, 1), (902, 2, 15, 1);"
                             "DELETE FROM access_passes WHERE time IN (10, 12);"
                             "UPDATE access_passes SET dev_id = 902 WHERE time = 13;"
                             "SELECT COUNT(*) FROM access_pass_counts"),
                 2LL);
        QCOMPARE(sqlOn(path, counts), 4LL);
        // Removing the device takes its count along. The door's row, at 0, must not go with it.
        QCOMPARE(sqlOn(path, "DELETE FROM devices WHERE id = 902;"
                             "SELECT COUNT(*) FROM access_pass_counts WHERE dev_id = 902"),
                 0LL);
        QCOMPARE(sqlOn(path, "SELECT n FROM access_pass_counts WHERE dev_id = 901"), 0LL);
    }
};

HALVERN_TEST_MAIN(RecordDaysTest)
#include "tst_record_days.moc"
