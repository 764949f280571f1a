// What the playback page finds besides recordings: tags and locks kept in the
// store, the recording status of a month, snapshots taken in panes, the
// spans in which the simulated picture moved in a marked area, a transfer
// play of a span, and the speed helpers.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QDateTime>
#include <QFile>
#include <QWidget>
#include <QtTest>

#include <vector>

using HalvernTest::lib;

namespace {

// Device seconds (the device's wall clock read as UTC) of a day and time.
int devTime(const QDate& day, int h, int m = 0, int s = 0)
{
    return int(QDateTime(day, QTime(h, m, s), Qt::UTC).toSecsSinceEpoch());
}

std::vector<N_BOOL> noCells()
{
    return std::vector<N_BOOL>(SvcRecordings::kSmartCols * SvcRecordings::kSmartRows, 0);
}

} // namespace

class TestPlaybackMarks : public QObject
{
    Q_OBJECT

    CHN_ID camera = -1;
    CHN_ID camera2 = -1;
    CHN_ID offline = -1;
    QDate yesterday;

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera = HalvernTest::firstChannelOf("Camera 01");
        camera2 = HalvernTest::firstChannelOf("Camera 02");
        offline = HalvernTest::firstChannelOf("Camera 04");
        QVERIFY(camera > 0 && camera2 > 0 && offline > 0);
        yesterday = QDateTime::currentDateTimeUtc().date().addDays(-1);
        RECORDTAG_LIST tags;
        QCOMPARE(lib()->SessionLogout(), 0); // nobody logged in: no marks
        QCOMPARE(lib()->AvSearchRecordTags(camera, SVC_RECORD_SRC_CENTER, 0, 1, "", tags),
                 int(SvcErr::NO_PERMISSION));
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void speedHelpers_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("forward");
        QTest::addColumn<double>("times");
        QTest::newRow("quarter") << 1 << 1 << 0.25;
        QTest::newRow("normal") << 3 << 1 << 1.0;
        QTest::newRow("16x") << 7 << 1 << 16.0;
        QTest::newRow("256x") << 208 << 1 << 256.0;
        QTest::newRow("back normal") << 103 << 0 << 1.0;
        QTest::newRow("back 2x") << 104 << 0 << 2.0;
        QTest::newRow("back 256x") << 308 << 0 << 256.0;
        QTest::newRow("unknown") << 150 << 0 << 0.0;
    }
    void speedHelpers()
    {
        QFETCH(int, speed);
        QFETCH(int, forward);
        QFETCH(double, times);
        QCOMPARE(CCommonUtil::IsPlayForward(speed), forward);
        QCOMPARE(CCommonUtil::GetPlaybackSpeedMagnification(speed), times);
    }

    // Tags: added with an id, found in their span, by key word, renamed and
    // deleted; a tag that is gone is not found again.
    void tags()
    {
        CPlaybackTagInfo a;
        a.chnId = camera;
        a.nTime = devTime(yesterday, 10, 5);
        a.strName = "Gate opened";
        QCOMPARE(lib()->AvAddChnTag(a, SVC_RECORD_SRC_CENTER, "by the guard"), 0);
        QVERIFY(!a.strTagId.empty());
        CPlaybackTagInfo b = a;
        b.nTime = devTime(yesterday, 9, 0);
        b.strName = "Van parks";
        QCOMPARE(lib()->AvAddChnTag(b, SVC_RECORD_SRC_CENTER, ""), 0);
        QVERIFY(b.strTagId != a.strTagId);
        CPlaybackTagInfo other = a;
        other.chnId = camera2;
        QCOMPARE(lib()->AvAddChnTag(other, SVC_RECORD_SRC_DEVICE, ""), 0);

        RECORDTAG_LIST found;
        QCOMPARE(lib()->AvSearchRecordTags(camera, SVC_RECORD_SRC_CENTER, devTime(yesterday, 0),
                                           devTime(yesterday, 23, 59, 59), "", found),
                 0);
        QCOMPARE(int(found.size()), 2);
        QCOMPARE(found.front().strName, std::string("Van parks")); // in time order
        QCOMPARE(found.back().strText, std::string("by the guard"));
        QCOMPARE(lib()->AvSearchRecordTags(camera, SVC_RECORD_SRC_CENTER, devTime(yesterday, 0),
                                           devTime(yesterday, 23), "GATE", found),
                 0);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front().strTagId, a.strTagId);
        // A key word is text, not a pattern.
        QCOMPARE(lib()->AvSearchRecordTags(camera, SVC_RECORD_SRC_CENTER, devTime(yesterday, 0),
                                           devTime(yesterday, 23), "%", found),
                 0);
        QVERIFY(found.empty());

        std::map<CHN_ID, RECORDTAG_LIST> byChannel;
        QCOMPARE(lib()->AvSearchChnsRecTags({camera, camera2}, SVC_RECORD_SRC_DEVICE,
                                            devTime(yesterday, 0), devTime(yesterday, 23), "",
                                            byChannel),
                 0);
        QCOMPARE(int(byChannel.size()), 1);
        QCOMPARE(int(byChannel[camera2].size()), 1);

        a.strName = "Gate closed";
        QCOMPARE(lib()->AvModifyTagName(a, SVC_RECORD_SRC_CENTER), 0);
        QCOMPARE(lib()->AvDeleteTag(b, SVC_RECORD_SRC_CENTER), 0);
        QCOMPARE(lib()->AvDeleteTag(b, SVC_RECORD_SRC_CENTER), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->AvSearchRecordTags(camera, SVC_RECORD_SRC_CENTER, devTime(yesterday, 0),
                                           devTime(yesterday, 23), "", found),
                 0);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front().strName, std::string("Gate closed"));

        CPlaybackTagInfo bad = a;
        bad.strTagId = "1 OR 1=1";
        QCOMPARE(lib()->AvDeleteTag(bad, SVC_RECORD_SRC_CENTER), int(SvcErr::INVALID_PARAM));
        bad.chnId = 4242;
        bad.strTagId.clear();
        QCOMPARE(lib()->AvAddChnTag(bad, SVC_RECORD_SRC_CENTER, ""), int(SvcErr::NOT_FOUND));
    }

    // Locks: found where they overlap the span, per channel, and unlocked.
    void locks()
    {
        CPlaybackLockInfo lock;
        lock.chnId = camera;
        lock.nSrc = SVC_RECORD_SRC_CENTER;
        lock.nBegin = devTime(yesterday, 11);
        lock.nEnd = devTime(yesterday, 11, 30);
        lock.strRemarks = "evidence";
        QCOMPARE(lib()->AvAddRecordLock(lock), 0);
        QVERIFY(!lock.strLockId.empty());
        CPlaybackLockInfo reversed = lock;
        reversed.nBegin = lock.nEnd;
        reversed.nEnd = lock.nBegin;
        QCOMPARE(lib()->AvAddRecordLock(reversed), int(SvcErr::INVALID_PARAM));

        RECORDLOCK_LIST found;
        QCOMPARE(lib()->AvSearchLockedRecord(camera, devTime(yesterday, 11, 20),
                                             devTime(yesterday, 12), SVC_RECORD_SRC_CENTER, found),
                 0);
        QCOMPARE(int(found.size()), 1);
        QVERIFY(found.front() == lock);
        QCOMPARE(lib()->AvSearchLockedRecord(camera, devTime(yesterday, 11, 31),
                                             devTime(yesterday, 12), SVC_RECORD_SRC_CENTER, found),
                 0);
        QVERIFY(found.empty());
        std::map<CHN_ID, RECORDLOCK_LIST> byChannel;
        QCOMPARE(lib()->AvSearchLockedRecord(std::list<CHN_ID>{camera, camera2},
                                             devTime(yesterday, 0), devTime(yesterday, 23),
                                             SVC_RECORD_SRC_CENTER, byChannel),
                 0);
        QCOMPARE(int(byChannel[camera].size()), 1);

        QCOMPARE(lib()->AvDeleteReordLock(lock), 0);
        QCOMPARE(lib()->AvDeleteReordLock(lock), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->AvSearchLockedRecord(camera, devTime(yesterday, 0), devTime(yesterday, 23),
                                             SVC_RECORD_SRC_CENTER, found),
                 0);
        QVERIFY(found.empty());
    }

    // Month status: recorded days up to today are 1, later days and the
    // empty backup source 0; the query is echoed; a bad month is refused.
    void monthStatus()
    {
        const QDate today = QDateTime::currentDateTimeUtc().date();
        CRecMonthInfo query;
        query.chnIds = {camera, offline};
        query.nSrc = SVC_RECORD_SRC_DEVICE;
        query.nYear = today.year();
        query.nMonth = today.month();
        query.lRequester = 77;
        CRecMonthResult result;
        QCOMPARE(lib()->AvQureryRecordMonthStatus(query, result), 0);
        QCOMPARE(result.nYear, today.year());
        QCOMPARE(result.lRequester, 77LL);
        // The camera's clock may be a day ahead or behind: today and its
        // neighbours are left out.
        for (int day = 1; day <= today.daysInMonth(); ++day) {
            if (qAbs(day - today.day()) > 1)
                QCOMPARE(result.nStatus[day], day < today.day() ? 1 : 0);
        }

        query.nSrc = SVC_RECORD_SRC_BACKUP;
        QCOMPARE(lib()->AvQureryRecordMonthStatus(query, result), 0);
        QCOMPARE(result.nStatus[today.day()], 0);
        query.nMonth = 13;
        QCOMPARE(lib()->AvQureryRecordMonthStatus(query, result), int(SvcErr::INVALID_PARAM));
    }

    // A pane's snapshot is found by its channel and time; once its file is
    // gone it is not offered any more.
    void snapshotSearch()
    {
        QWidget pane;
        pane.resize(320, 180);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const N_HWND h = reinterpret_cast<N_HWND>(pane.winId());
        QCOMPARE(lib()->AvPlayLive(camera, h, 1, 0, 0, WND_PLAY_LIVE), 0);
        const int before = int(QDateTime::currentSecsSinceEpoch());
        QString path;
        QCOMPARE(lib()->AvSnapshot(h, 0, path), 0);
        QString second;
        QCOMPARE(lib()->AvSnapshot(h, 0, second), 0);
        lib()->AvStopPlay(h);
        lib()->DetachPlayCtrl(h);

        std::map<CHN_ID, SNAP_LIST> found;
        QCOMPARE(lib()->AvSearchSnap({camera, camera2}, before - 1, before + 60, found), 0);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(int(found[camera].size()), 2);
        QCOMPARE(found[camera].front().path, path);
        QVERIFY(QFile::remove(path));
        QCOMPARE(lib()->AvSearchSnap({camera}, before - 1, before + 60, found), 0);
        QCOMPARE(int(found[camera].size()), 1);
        QCOMPARE(found[camera].front().path, second);
        QCOMPARE(lib()->AvSearchSnap({camera}, before + 61, before + 120, found), 0);
        QVERIFY(found.empty());
    }

    // Smart search follows the picture's moving bar and ball: the whole grid
    // moves all the time; the top-left cell only while the bar passes it
    // (every 4 s), and not at all when more of the cell than the bar covers
    // must move.
    void smartSearch()
    {
        const int from = devTime(yesterday, 10);
        const int to = devTime(yesterday, 10, 10);
        std::list<CRecordBean> hits;
        std::vector<N_BOOL> cells = noCells();
        QCOMPARE(lib()->AvSmartRecordSearch(camera, SVC_RECORD_SRC_DEVICE, from, to, cells.data(),
                                            50, hits),
                 int(SvcErr::INVALID_PARAM));
        QCOMPARE(
            lib()->AvSmartRecordSearch(camera, SVC_RECORD_SRC_DEVICE, from, to, nullptr, 50, hits),
            int(SvcErr::INVALID_PARAM));

        std::fill(cells.begin(), cells.end(), 1);
        QCOMPARE(lib()->AvSmartRecordSearch(camera, SVC_RECORD_SRC_DEVICE, from, to, cells.data(),
                                            100, hits),
                 0);
        QCOMPARE(int(hits.size()), 1);
        QCOMPARE(hits.front().begin, from);
        QCOMPARE(hits.front().end, to);

        cells = noCells();
        cells[0] = 1;
        QCOMPARE(lib()->AvSmartRecordSearch(camera, SVC_RECORD_SRC_DEVICE, from, to, cells.data(),
                                            50, hits),
                 0);
        QCOMPARE(int(hits.size()), 600 / 4);
        for (const CRecordBean& hit : hits) {
            QCOMPARE(hit.end - hit.begin, 1);
            QCOMPARE(hit.begin % 4, 0);
        }
        QCOMPARE(lib()->AvSmartRecordSearch(camera, SVC_RECORD_SRC_DEVICE, from, to, cells.data(),
                                            10, hits),
                 0);
        QVERIFY(hits.empty());
        QCOMPARE(lib()->AvSmartRecordSearch(offline, SVC_RECORD_SRC_DEVICE, from, to, cells.data(),
                                            50, hits),
                 int(SvcErr::DEVICE_OFFLINE));
    }

    // A transfer play shows the span from its begin.
    void transferPlay()
    {
        QWidget pane;
        pane.resize(320, 180);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const N_HWND h = reinterpret_cast<N_HWND>(pane.winId());
        const int begin = devTime(yesterday, 14, 10);
        QCOMPARE(lib()->AvPlayTransByTime(h, camera, begin, begin + 120, SVC_RECORD_SRC_DEVICE, 99),
                 0);
        CPlayStatusBean st;
        lib()->AvPlayGetStatus(h, st);
        QCOMPARE(st.nPlayStatus, 4);
        int shown = 0;
        QTRY_VERIFY(lib()->AvGetPlayTime(h, shown) == 0 && shown >= begin);
        QVERIFY(shown <= begin + 5);
        QCOMPARE(lib()->AvPlayTransByTime(h, camera, begin, begin - 1, SVC_RECORD_SRC_DEVICE, 1),
                 int(SvcErr::INVALID_PARAM));
        lib()->AvStopPlay(h);
        lib()->DetachPlayCtrl(h);
    }
};

HALVERN_TEST_MAIN(TestPlaybackMarks)
#include "tst_playback_marks.moc"
