// Paging by key: the history alarm and operation log searches read page after
// page from the key of a row already read, forwards, backwards, from either
// end and with jumps, and every way gives the rows that counting from the
// newest gives, also where a page edge falls between rows of one second, and
// the count of each search is the number of its matches.
// Both ways of reading a page are checked: through the time index and
// through the filter's own index.

#include "../../svc/src/alarm_hooks.h"
#include "../../svc/src/core/library_clock.h"
#include "../../svc/src/face_capture.h"
#include "../../svc/src/store/keyset_page.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QApplication>
#include <QtTest>

#include <functional>
#include <vector>

using HalvernTest::lib;

namespace {

// The clock hook is installed as a plain function pointer and so cannot carry state, which is why
// the time lives in a global. It moves when a test assigns it and stands still otherwise.
long long g_pagesNow = 0;
long long pagesFakeNow()
{
    return g_pagesNow;
}

// Values travel as text whatever the condition means, so times and comma lists are turned into
// strings by the caller.
CAlarmQueryCondItem condItem(int code, int op, const std::string& value)
{
    CAlarmQueryCondItem it;
    it.condCode = code;
    it.opCode = op;
    it.value = value;
    return it;
}

// One search as a list of row ids: the reference (counting from the newest,
// as the pages were read before), a page by key and the search's count.
struct Search
{
    // A count of 0 asks for every match in one go. The returned int of all three functions is the
    // library's result code, 0 on success.
    std::function<int(int start, int count, std::vector<long long>& ids)> byOffset;
    // The span receives the keys of the first and last row of the page, which is what the next
    // call needs to go on in either direction.
    std::function<int(const CRecordPageQuery&, std::vector<long long>&, CRecordPageSpan&)> byKey;
    std::function<int(unsigned int& total)> count;
};

} // namespace

// The slots share one running service and one set of rows built in initTestCase. Qt Test runs them
// in the order of declaration, and each slot that changes the page budget or the session leaves
// that change behind, so a slot sets what it depends on or puts it back at its end.
class RecordPagesTest : public QObject
{
    Q_OBJECT

    long long m_base = 1700000000;
    // Ids of the first camera's alarms in the order they were raised, so that an index here is the
    // loop number that chose the alarm's type and second.
    std::vector<long long> m_alarms;
    long long m_faceChannel = 0;

    // The condition is captured by value in each lambda, so the Search stays usable after this
    // function has returned.
    Search alarmSearch(std::vector<CAlarmQueryCondItem> items) const
    {
        CAlarmQueryCond cond;
        cond.items.assign(items.begin(), items.end());
        // The window starts ten seconds before the first fixture row. The service is started with
        // the clock at m_base - 1000, so alarms stamped during startup fall outside the search.
        cond.items.push_back(condItem(5, 3, std::to_string(m_base - 10)));
        cond.items.push_back(condItem(5, 4, std::to_string(m_base + 10000)));
        Search s;
        s.byOffset = [cond](int start, int count, std::vector<long long>& ids) {
            // A captured value is const inside the lambda, so the offset and page size are set on
            // a copy. The page by key gets the condition without them, since its place and size
            // come from the query.
            CAlarmQueryCond c = cond;
            c.startIndex = start;
            c.pageSize = count;
            std::list<CAlarmBean> rows;
            const int rc = lib()->AlarmQueryElement(c, rows);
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
        // The type of the second argument picks the overload: an unsigned int gets the number of
        // matches, a list gets the rows.
        s.count = [cond](unsigned int& total) { return lib()->AlarmQueryElement(cond, total); };
        return s;
    }

    // Built like alarmSearch, with the channels as a separate id list. An empty list leaves the
    // search open to all channels, as the plain "faces" search needs.
    Search faceSearch(std::vector<CAlarmQueryCondItem> items,
                      std::vector<long long> channels = {}) const
    {
        CAlarmQueryCond cond;
        cond.items.assign(items.begin(), items.end());
        cond.items.push_back(condItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtLeast,
                                      std::to_string(m_base - 10)));
        cond.items.push_back(condItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtMost,
                                      std::to_string(m_base + 10000)));
        cond.idList.assign(channels.begin(), channels.end());
        Search s;
        s.byOffset = [cond](int start, int count, std::vector<long long>& ids) {
            CAlarmQueryCond c = cond;
            c.startIndex = start;
            c.pageSize = count;
            // The call demands a total, but it is dropped here because the test checks the
            // separate count function instead.
            unsigned int total = 0;
            std::list<CFaceRecordLogInfo> rows;
            const int rc = lib()->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, rows);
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

    // The condition is a piece of text rather than a list of items, and no time window is added.
    // Logs written while the fixture was being built, such as those of the acknowledgements,
    // therefore count as matches too.
    static Search logSearch(const std::string& condition)
    {
        Search s;
        s.byOffset = [condition](int start, int count, std::vector<long long>& ids) {
            unsigned int total = 0;
            // Reading by offset takes two calls: the first sets the search and the second, which
            // is given no condition, reads rows from it. They must stay together and in this
            // order, and rows are read only when the first call succeeded.
            int rc = lib()->LogQueryElement(condition.c_str(), &total);
            std::list<CLogBean> rows;
            if (rc == 0)
                rc = lib()->LogGetElement(start, unsigned(count), rows);
            ids.clear();
            for (const CLogBean& l : rows)
                ids.push_back(l.id);
            return rc;
        };
        s.byKey = [condition](const CRecordPageQuery& q, std::vector<long long>& ids,
                              CRecordPageSpan& span) {
            std::list<CLogBean> rows;
            const int rc = lib()->LogQueryPage(condition.c_str(), q, rows, span);
            ids.clear();
            for (const CLogBean& l : rows)
                ids.push_back(l.id);
            return rc;
        };
        s.count = [condition](unsigned int& total) {
            return lib()->LogCountElement(condition.c_str(), &total);
        };
        return s;
    }

    // The data rows carry a name because a QString fits a Qt Test column as it is, while a Search
    // would first have to be made known as a metatype. The Search is built when its row runs.
    Search searchNamed(const QString& name) const
    {
        if (name == "alarms")
            return alarmSearch({});
        if (name == "alarms of type 505")
            return alarmSearch({condItem(6, 9, "505")});
        if (name == "alarms at levels 1 and 3")
            return alarmSearch({condItem(8, 9, "1,3")});
        if (name == "alarms acknowledged by admin")
            return alarmSearch({condItem(10, 0, "admin")});
        if (name == "alarms not acknowledged")
            return alarmSearch({condItem(9, 0, "0")});
        if (name == "alarms of two types, not acknowledged")
            return alarmSearch({condItem(6, 9, "501,505"), condItem(9, 0, "0")});
        if (name == "alarms of a type acknowledged by admin")
            return alarmSearch(
                {condItem(6, 9, "501"), condItem(9, 0, "1"), condItem(10, 0, "admin")});
        if (name == "alarms at three levels, acknowledged")
            return alarmSearch({condItem(8, 9, "1,2,3"), condItem(9, 0, "1")});
        if (name == "alarms from a source")
            return alarmSearch({condItem(7, 5, "Camera")});
        // The text is matched as a part of the source, so "era 02" picks Camera 02 and leaves out
        // Camera 01. Its 16 alarms alternate between 501 and 505, so the type condition keeps them
        // all, still enough for two pages of ten.
        if (name == "alarms from the second camera, of two types")
            return alarmSearch({condItem(7, 5, "era 02"), condItem(6, 9, "501,505")});
        if (name == "faces")
            return faceSearch({});
        if (name == "faces without a mask")
            return faceSearch({condItem(SvcFaceRecords::kCondMask, SvcFaceRecords::kOpEqual, "1")});
        if (name == "faces of a source")
            return faceSearch(
                {condItem(SvcFaceRecords::kCondSource, SvcFaceRecords::kOpContains, "era 0")});
        if (name == "faces of a channel")
            return faceSearch({}, {m_faceChannel});
        if (name == "logs")
            return logSearch("");
        if (name == "logs of the alarm module")
            return logSearch("fl_log_module= 3");
        // Any name without a branch above ends up here, so a new name in the data table needs its
        // own branch before this line.
        return logSearch("fl_log_user LIKE '%adm%'");
    }

private slots:
    // When a check fails in here, Qt Test skips the test slots, so none of them runs on a
    // half-built fixture.
    void initTestCase()
    {
        HalvernTest::writeSite({{"FaceCaptureMs", 0}});
        g_pagesNow = m_base - 1000;
        // The clock is replaced before the service starts, so that nothing is stamped with the
        // real time, which lies far outside the search windows.
        svc::setClockForTests(&pagesFakeNow);
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        const long long camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        // 47 alarms, three to a second, so that page edges fall inside a
        // second; then every second one acknowledged, four to a second, which
        // writes one log each.
        for (int i = 0; i < 47; ++i) {
            // Integer division puts i = 0, 1, 2 into second 0 and i = 45, 46 into second 15, so
            // the newest second holds two of these alarms and the others three.
            g_pagesNow = m_base + i / 3;
            long long id = 0;
            QCOMPARE(svc::raiseAlarm(i % 2 ? 505 : 501, camera, i % 5, 0, &id), 0);
            m_alarms.push_back(id);
        }
        // 16 more from a second camera in the same seconds, for the searches
        // by source.
        const long long second = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(second > 0);
        for (int i = 0; i < 16; ++i) {
            g_pagesNow = m_base + i;
            QCOMPARE(svc::raiseAlarm(i % 2 ? 505 : 501, second, i % 5, 0), 0);
        }
        // Even numbers were raised as type 501, so every acknowledged alarm has that type. The
        // steps 0 to 46 give 24 acknowledgements, the number the log count is compared with later.
        for (int i = 0; i < 47; i += 2) {
            // The steps 0, 2, 4 and 6 share second 100, and 46 falls into second 105. The clock
            // stays there for the rest of the run.
            g_pagesNow = m_base + 100 + i / 8;
            std::list<long long> one{m_alarms[size_t(i)]};
            QCOMPARE(lib()->AlarmCheck(one, "seen"), 0);
        }
        // 47 face captures on two cameras, three to a second.
        m_faceChannel = camera;
        const long long other = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(other > 0);
        for (int i = 0; i < 47; ++i) {
            svc::FaceCaptureSpec spec;
            spec.seed = unsigned(i * 7 + 1);
            spec.stranger = i % 5;
            // The capture brings its own time instead of using the clock. Newest first the seconds
            // hold 2, 3, 3 rows and so on, so a page of seven ends after two rows of the third
            // second and the next page must begin with that second's remaining row.
            spec.when = m_base + 200 + i / 3;
            // Every third capture goes to the other camera, 16 in all, which leaves 31 for the
            // channel that the "faces of a channel" search asks for.
            QCOMPARE(svc::captureFace(i % 3 ? camera : other, spec), 0);
        }
    }

    void cleanupTestCase()
    {
        // The budget is set for the whole process, and the last data row leaves it at 0, so it
        // goes back to 25 here.
        svc::setKeysetDenseBudgetForTests(25);
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
        // The clock hook is cleared last, so that logout and shutdown still run on the test's
        // time.
        svc::setClockForTests(nullptr);
    }

    // Each of the 17 searches runs with two page sizes and two budgets, 68 rows in all. The
    // strings must match those in searchNamed exactly. A budget of 0 is the run labelled "filter
    // index".
    void pagesByKeyMatchPagesByOffset_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("budgetMs");
        const char* searches[] = {"alarms",
                                  "alarms of type 505",
                                  "alarms at levels 1 and 3",
                                  "alarms acknowledged by admin",
                                  "alarms not acknowledged",
                                  "alarms of two types, not acknowledged",
                                  "alarms of a type acknowledged by admin",
                                  "alarms at three levels, acknowledged",
                                  "alarms from a source",
                                  "alarms from the second camera, of two types",
                                  "faces",
                                  "faces without a mask",
                                  "faces of a source",
                                  "faces of a channel",
                                  "logs",
                                  "logs of the alarm module",
                                  "logs of a user"};
        for (const char* s : searches) {
            for (int size : {7, 10}) {
                for (int budget : {25, 0}) {
                    const QByteArray row = QByteArray(s) + ", " + QByteArray::number(size)
                                           + (budget ? " a page" : " a page, filter index");
                    QTest::newRow(row.constData()) << QString(s) << size << budget;
                }
            }
        }
    }

    // The pages read by offset are the expected values. The spans collected on the way forwards
    // then serve as starting keys for the jumps and as expected keys for the way back, so the
    // forward pass has to come first.
    void pagesByKeyMatchPagesByOffset()
    {
        QFETCH(QString, search);
        QFETCH(int, pageSize);
        QFETCH(int, budgetMs);
        svc::setKeysetDenseBudgetForTests(budgetMs);
        const Search s = searchNamed(search);

        std::vector<long long> all;
        QCOMPARE(s.byOffset(0, 0, all), 0); // every match
        // With a single page the jump loops below would not run once and the test would pass
        // without checking them.
        QVERIFY2(all.size() > size_t(pageSize), "the fixture spans two pages at least");
        const int total = int(all.size());
        unsigned int counted = 0;
        QCOMPARE(s.count(counted), 0);
        QCOMPARE(int(counted), total);
        // Rounds up, so that a short last page counts: 47 rows in pages of 7 give 53 / 7 = 7
        // pages, the last with 5 rows.
        const int pages = (total + pageSize - 1) / pageSize;
        std::vector<std::vector<long long>> expected;
        for (int p = 0; p < pages; ++p) {
            std::vector<long long> ids;
            QCOMPARE(s.byOffset(p * pageSize, pageSize, ids), 0);
            expected.push_back(ids);
        }

        // Forwards from the first page, each from the last row of the one before.
        std::vector<CRecordPageSpan> spans;
        // The move and key keep their defaults for the first round, which has to give the newest
        // page.
        CRecordPageQuery q;
        q.count = pageSize;
        for (int p = 0; p < pages; ++p) {
            std::vector<long long> ids;
            CRecordPageSpan span;
            QCOMPARE(s.byKey(q, ids, span), 0);
            QCOMPARE(ids, expected[size_t(p)]);
            spans.push_back(span);
            q.move = RECORD_PAGE_OLDER;
            // After the last round this is the key of the oldest row, and the call after the loop
            // uses it to ask for rows beyond the end.
            q.key = span.last;
        }
        std::vector<long long> none;
        CRecordPageSpan noneSpan;
        QCOMPARE(s.byKey(q, none, noneSpan), 0); // past the oldest row
        QVERIFY(none.empty());
        // An empty page must come with a default key, not with one left over from another page.
        QCOMPARE(noneSpan.first, CRecordPageKey());

        // The last page from the oldest row, then backwards.
        q = CRecordPageQuery();
        q.move = RECORD_PAGE_OLDEST;
        // Just the rows of the short last page are asked for, 47 - 6 * 7 = 5. A full page from the
        // oldest end would shift every edge by two rows and no page would match the expected ones.
        // With an exact multiple this gives a full page.
        q.count = total - (pages - 1) * pageSize;
        for (int p = pages - 1; p >= 0; --p) {
            std::vector<long long> ids;
            CRecordPageSpan span;
            QCOMPARE(s.byKey(q, ids, span), 0);
            // The rows are expected newest first within the page, also when the reading goes from
            // old to new.
            QCOMPARE(ids, expected[size_t(p)]);
            QCOMPARE(span.first, spans[size_t(p)].first);
            QCOMPARE(span.last, spans[size_t(p)].last);
            q.move = RECORD_PAGE_NEWER;
            q.key = span.first;
            q.count = pageSize;
        }

        // Jumps: from the first page's key over the pages between, from the
        // newest row, and counted from the oldest row.
        for (int p = 1; p < pages; ++p) {
            std::vector<long long> ids;
            CRecordPageSpan span;
            CRecordPageQuery jump;
            jump.count = pageSize;
            jump.move = RECORD_PAGE_OLDER;
            jump.key = spans[0].last;
            // The skip counts rows, not pages, and starts behind the key's row. From the last row
            // of page 0, page 3 of size 7 lies behind pages 1 and 2, so 14 rows are skipped.
            // Counted from the newest row, without a key, it is 21.
            jump.skip = (p - 1) * pageSize;
            QCOMPARE(s.byKey(jump, ids, span), 0);
            QCOMPARE(ids, expected[size_t(p)]);
            jump.move = RECORD_PAGE_FIRST;
            jump.key = CRecordPageKey();
            jump.skip = p * pageSize;
            QCOMPARE(s.byKey(jump, ids, span), 0);
            QCOMPARE(ids, expected[size_t(p)]);
            const int end = qMin((p + 1) * pageSize, total);
            jump.move = RECORD_PAGE_OLDEST;
            // From the oldest end the skip is the number of rows older than the page. With 47 rows
            // in pages of 7, page 3 ends at 28, so 19 are skipped and 7 read. The last page ends
            // at 47, so none are skipped and 5 are read.
            jump.skip = total - end;
            jump.count = end - p * pageSize;
            QCOMPARE(s.byKey(jump, ids, span), 0);
            QCOMPARE(ids, expected[size_t(p)]);
            QCOMPARE(span.first, spans[size_t(p)].first);
            QCOMPARE(span.last, spans[size_t(p)].last);
        }
        // Back from the last page's key over the pages between.
        for (int p = 0; p + 1 < pages; ++p) {
            std::vector<long long> ids;
            CRecordPageSpan span;
            CRecordPageQuery jump;
            jump.count = pageSize;
            jump.move = RECORD_PAGE_NEWER;
            jump.key = spans[size_t(pages - 1)].first;
            // Of 7 pages, reaching page 2 from the first row of page 6 passes pages 5, 4 and 3, so
            // (7 - 2 - 2) * 7 = 21 rows are skipped. The target is never the last page, so a full
            // page is always right as the count.
            jump.skip = (pages - 2 - p) * pageSize;
            QCOMPARE(s.byKey(jump, ids, span), 0);
            QCOMPARE(ids, expected[size_t(p)]);
            QCOMPARE(span.first, spans[size_t(p)].first);
        }
        // A jump past the last match finds an empty page, whichever way.
        for (int move : {int(RECORD_PAGE_FIRST), int(RECORD_PAGE_OLDER), int(RECORD_PAGE_OLDEST)}) {
            std::vector<long long> ids{1};
            CRecordPageSpan span;
            CRecordPageQuery jump;
            jump.count = pageSize;
            jump.move = move;
            jump.key = move == RECORD_PAGE_OLDER ? spans[0].last : CRecordPageKey();
            // Skipping as many rows as there are matches leaves nothing from either end, and all
            // the more so from the key, which already lies one page in.
            jump.skip = total;
            QCOMPARE(s.byKey(jump, ids, span), 0);
            QVERIFY(ids.empty());
            QCOMPARE(span.first, CRecordPageKey());
        }
    }

    void emptySearchesAndBadRequests()
    {
        // The paging test before this one ends with a budget of 0.
        svc::setKeysetDenseBudgetForTests(25);
        for (const Search& s : {alarmSearch({condItem(7, 5, "no such source")}),
                                faceSearch({condItem(SvcFaceRecords::kCondSource,
                                                     SvcFaceRecords::kOpContains, "nowhere")}),
                                logSearch("fl_log_user = 'nobody'")}) {
            for (int move : {RECORD_PAGE_FIRST, RECORD_PAGE_OLDEST}) {
                CRecordPageQuery q;
                q.move = move;
                std::vector<long long> ids{1};
                CRecordPageSpan span;
                // A leftover id is planted so that the checks below show the call resets the span
                // even when it finds nothing.
                span.first.id = 9;
                QCOMPARE(s.byKey(q, ids, span), 0);
                QVERIFY(ids.empty());
                QCOMPARE(span.first, CRecordPageKey());
                QCOMPARE(span.last, CRecordPageKey());
            }
            // Returns the result code of one request whose key stays at its default. The searches
            // used here match nothing, so the checks also show that a bad request is refused and
            // not answered with an empty page.
            const auto bad = [&s](int move, int count, long long skip) {
                CRecordPageQuery q;
                q.move = move;
                q.count = count;
                q.skip = skip;
                std::vector<long long> ids;
                CRecordPageSpan span;
                return s.byKey(q, ids, span);
            };
            QCOMPARE(bad(RECORD_PAGE_FIRST, 0, 0), int(SvcErr::INVALID_PARAM));
            // The largest page is 1000 rows: 1001 is refused here, while the operator's log test
            // reads with 1000.
            QCOMPARE(bad(RECORD_PAGE_FIRST, 1001, 0), int(SvcErr::INVALID_PARAM));
            QCOMPARE(bad(RECORD_PAGE_OLDER, 20, -1), int(SvcErr::INVALID_PARAM));
            QCOMPARE(bad(7, 20, 0), int(SvcErr::INVALID_PARAM));
        }
        // A condition outside the grammar is refused, as the query refuses it.
        std::list<CLogBean> logs;
        CRecordPageSpan span;
        QCOMPARE(lib()->LogQueryPage("1=1; DROP TABLE oplog", CRecordPageQuery(), logs, span),
                 int(SvcErr::INVALID_PARAM));
        // Starts at a wrong number, so the 24 must come from the call. It is one log for each
        // alarm acknowledged in initTestCase.
        unsigned int total = 7;
        QCOMPARE(lib()->LogCountElement("fl_log_module= 3", &total), 0);
        QCOMPARE(total, 24u);
    }

    void logsFollowTheRightsOfTheUser()
    {
        // Without a session nothing is read; an operator sees their own logs only.
        lib()->SessionLogout();
        std::list<CLogBean> logs;
        CRecordPageSpan span;
        QVERIFY(lib()->LogQueryPage("", CRecordPageQuery(), logs, span) != 0);
        unsigned int total = 0;
        QVERIFY(lib()->LogCountElement("", &total) != 0);
        std::list<CAlarmBean> alarms;
        QVERIFY(lib()->AlarmQueryPage(CAlarmQueryCond(), CRecordPageQuery(), alarms, span) != 0);
        // The new user is added under the admin login, since the session was closed for the checks
        // above.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CUserBean op;
        op.name = "pager";
        op.password = "Pass-Word-1";
        op.level = USER_LEVEL_OPERATOR;
        QCOMPARE(lib()->UserAddElement(op), 0);
        lib()->SessionLogout();
        QCOMPARE(lib()->SessionLogin("pager", "Pass-Word-1", 0), 0);
        CRecordPageQuery q;
        // The largest page allowed, so that one read holds all of the operator's logs and its size
        // can be compared with the count.
        q.count = 1000;
        QCOMPARE(lib()->LogQueryPage("", q, logs, span), 0);
        // Without this check the loop below would pass on an empty list. Signing in is all that
        // this user has done so far.
        QVERIFY(!logs.empty());
        for (const CLogBean& l : logs)
            QCOMPARE(QString::fromStdString(l.user), QStringLiteral("pager"));
        QCOMPARE(lib()->LogCountElement("", &total), 0);
        QCOMPARE(total, unsigned(logs.size()));
        lib()->SessionLogout();
        // Leaves the admin signed in, as the fixture did, for whatever slot runs next.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
};

HALVERN_TEST_MAIN(RecordPagesTest)
#include "tst_record_pages.moc"
