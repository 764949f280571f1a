// The pane playback engine: its record cache per date, how a play request
// is carried out (seek, cached list or search), stale day-search answers,
// closing, clip and lock marking, tag and lock caches, and a real pane that
// searches and plays a simulated channel's day.

#include "library_under_test.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "skin/txt_rc.h"
#include "video/video_play.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using HalvernTest::popText;

namespace {

CRecordBean rec(CHN_ID chn, int begin, int end, int src)
{
    CRecordBean r;
    r.chnId = chn;
    r.begin = begin;
    r.end = end;
    r.src = src;
    return r;
}

int at(const QDate& d, int h, int m = 0, int s = 0)
{
    return int(QDateTime(d, QTime(h, m, s)).toSecsSinceEpoch());
}

// An engine over a recording pane's status record, without a worker: the
// tests read the requests it emits and answer them by calling its slots.
struct Engine
{
    Engine()
        : pane(false, 3, 1)
        , status(*pane.GetStatusBean())
        , mgr(&status, nullptr, 3)
    {}
    // Answers a day search of chn for date with the given map.
    void answer(CHN_ID chn, const QDate& date, const RecSrcMap& map, int code = 0)
    {
        mgr.OnFinishRecSearch(chn, code, date, std::make_shared<const RecSrcMap>(map));
    }
    VideoPlay pane;
    VideoPlayStatusBean& status;
    VideoPlaybackMgr mgr;
};

const CHN_ID kChn = 77;

} // namespace

class TestVideoPlaybackMgr : public QObject
{
    Q_OBJECT

    QWidget host;
    QDate day = QDate(2026, 3, 10);

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
        VideoBackground::RegisterTypes();
    }

    void init()
    {
        // Channel kChn has no device: every time here is local time.
        SetDevTimeCfgFetcher([](CHN_ID, CDevTimeCfg&) { return -1; });
    }

    void cleanup() { SetDevTimeCfgFetcher(nullptr); }

    void cleanupTestCase()
    {
        PopInfo::Release();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void closeReportsEmptyListsInOrder()
    {
        Engine e;
        e.answer(kChn, day, {{RECORD_SRC_CENTER, {rec(kChn, at(day, 1), at(day, 2), 1)}}});
        QStringList order;
        connect(&e.mgr, &VideoPlaybackMgr::refresh_record,
                [&](QDate, const RecSrcMap& m, int pane) {
                    QVERIFY(m.isEmpty());
                    QCOMPARE(pane, 3);
                    order << "record";
                });
        connect(&e.mgr,
                qOverload<QDate, RECORDTAG_LIST&, int>(&VideoPlaybackMgr::refresh_recordTags),
                [&](QDate, RECORDTAG_LIST& l, int) {
                    QVERIFY(l.empty());
                    order << "tags";
                });
        connect(&e.mgr,
                qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks),
                [&](QDate, RECORDLOCK_LIST& l, int) {
                    QVERIFY(l.empty());
                    order << "locks";
                });
        connect(&e.mgr, &VideoPlaybackMgr::finish_setchannel, [&] { order << "setchannel"; });
        connect(&e.mgr, &VideoPlaybackMgr::finish_close_playback, [&] { order << "close"; });
        connect(&e.mgr, &VideoPlaybackMgr::set_err_msg,
                [&](int c) { order << QString::number(c); });
        e.mgr.ClosePlayback();
        QCOMPARE(order, (QStringList{"record", "tags", "locks", "setchannel", "close", "0"}));
        QCOMPARE(e.mgr.Channel(), CHN_ID(-1));
        QCOMPARE(e.mgr.RecordSource(), 0);
        // Unbound: no request at all, an empty answer at once.
        QSignalSpy search(&e.mgr, &VideoPlaybackMgr::search_record);
        RecSrcMap out;
        QVERIFY(e.mgr.GetRecordsOfDate(day, out, 0));
        QVERIFY(out.isEmpty());
        QCOMPARE(search.count(), 0);
    }

    // Regression: a day-search answer arriving after the pane was closed, or
    // after a newer search, put the old channel's records back in the pane.
    void staleDayAnswerIsDropped()
    {
        Engine e;
        QSignalSpy refresh(&e.mgr, &VideoPlaybackMgr::refresh_record);
        e.mgr.SearchAndPlay(kChn, 7, 21, day);
        e.mgr.ClosePlayback();
        refresh.clear();
        e.answer(kChn, day, {{RECORD_SRC_DEVICE, {rec(kChn, at(day, 1), at(day, 2), 2)}}});
        QCOMPARE(refresh.count(), 0);
        QCOMPARE(e.mgr.Channel(), CHN_ID(-1));

        // Two searches in a row: only the second one's answer counts.
        e.mgr.SearchRecord(kChn, 7, 21, day);
        e.mgr.SearchRecord(kChn + 1, 7, 21, day);
        e.answer(kChn, day, {{RECORD_SRC_DEVICE, {rec(kChn, at(day, 1), at(day, 2), 2)}}});
        QCOMPARE(refresh.count(), 0);
        e.answer(kChn + 1, day, {{RECORD_SRC_DEVICE, {rec(kChn + 1, at(day, 3), at(day, 4), 2)}}});
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(e.mgr.Channel(), kChn + 1);
        // The same holds for the answer of a smart search.
        const std::vector<N_BOOL> cells(396, 1);
        e.mgr.SmartSearch(kChn, 2, day, cells.data(), 5, false);
        e.mgr.ClosePlayback();
        refresh.clear();
        e.mgr.OnFinishSmartSearch(
            kChn, 0, day, std::make_shared<const RecSrcMap>(),
            std::make_shared<const SmartPair>(RECORD_SRC_DEVICE, RECORD_LIST()), false);
        QCOMPARE(refresh.count(), 0);
    }

    void answersMergePerSource()
    {
        Engine e;
        const CRecordBean centre = rec(kChn, at(day, 1), at(day, 2), 1);
        const CRecordBean dev1 = rec(kChn, at(day, 3), at(day, 4), 2);
        const CRecordBean dev2 = rec(kChn, at(day, 5), at(day, 6), 2);
        e.answer(kChn, day, {{RECORD_SRC_CENTER, {centre}}, {RECORD_SRC_DEVICE, {dev1}}});
        QSignalSpy refresh(&e.mgr, &VideoPlaybackMgr::refresh_record);
        RecSrcMap shown;
        connect(&e.mgr, &VideoPlaybackMgr::refresh_record,
                [&](QDate, const RecSrcMap& m, int) { shown = m; });
        e.answer(kChn, day, {{RECORD_SRC_DEVICE, {dev2}}});
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(shown.value(RECORD_SRC_CENTER), RECORD_LIST{centre});
        QCOMPARE(shown.value(RECORD_SRC_DEVICE), RECORD_LIST{dev2});

        // A failed answer changes nothing and reports its code.
        QSignalSpy err(&e.mgr, &VideoPlaybackMgr::set_err_msg);
        e.answer(kChn, day, {}, 17);
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().at(0).toInt(), 17);
        RecSrcMap out;
        QSignalSpy reset(&e.mgr, &VideoPlaybackMgr::reset_panel);
        QVERIFY(e.mgr.GetRecordsOfDate(day, out, 0));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(out, shown);
    }

    void uncachedDateIsSearched_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<uint>("mask");
        QTest::newRow("day recordings") << 0 << 7u;
        QTest::newRow("events") << 1000 << 7u;
        QTest::newRow("local recordings") << 2000 << 8u;
    }
    void uncachedDateIsSearched()
    {
        QFETCH(int, family);
        QFETCH(uint, mask);
        Engine e;
        e.answer(kChn, day, {});
        QSignalSpy search(&e.mgr, &VideoPlaybackMgr::search_record);
        RecSrcMap out;
        QVERIFY(!e.mgr.GetRecordsOfDate(day.addDays(1), out, family));
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.first().at(0).value<CHN_ID>(), kChn);
        QCOMPARE(search.first().at(1).toDate(), day.addDays(1));
        QCOMPARE(search.first().at(2).toUInt(), mask);
    }

    // How a play request is carried out: a seek inside what the player
    // holds, the cached list, or a search of the date.
    void playAtTime_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("offset"); // seconds after 01:00 of the cached day; <0 next day
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("request");
        QTest::newRow("inside loaded range") << 2 << 600 << false << "seek";
        QTest::newRow("inside, forced") << 2 << 600 << true << "list";
        QTest::newRow("outside loaded range") << 2 << 7200 << false << "list";
        QTest::newRow("other source, cached") << 1 << 600 << false << "list";
        QTest::newRow("source not cached") << 4 << 600 << false << "search";
        QTest::newRow("date not cached") << 2 << -1 << false << "search";
        QTest::newRow("source 0") << 0 << 600 << false << "none";
        QTest::newRow("source 0xFFFF") << 0xFFFF << 600 << false << "none";
    }
    void playAtTime()
    {
        QFETCH(int, source);
        QFETCH(int, offset);
        QFETCH(bool, force);
        QFETCH(QString, request);
        Engine e;
        e.answer(kChn, day,
                 {{RECORD_SRC_CENTER, {rec(kChn, at(day, 0), at(day, 5), 1)}},
                  {RECORD_SRC_DEVICE, {rec(kChn, at(day, 0), at(day, 5), 2)}}});
        e.mgr.OnFinishPlayback(kChn, 0, 2);
        e.status.status.nBeginTime = at(day, 1);
        e.status.status.nEndTime = at(day, 1, 30);
        QSignalSpy seek(&e.mgr, &VideoPlaybackMgr::set_play_pos);
        QSignalSpy list(
            &e.mgr, qOverload<CHN_ID, RECORD_LIST, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>(
                        &VideoPlaybackMgr::play_record));
        QSignalSpy search(&e.mgr, &VideoPlaybackMgr::search_and_playback);
        const int time = offset < 0 ? at(day.addDays(1), 3) : at(day, 1) + offset;
        e.mgr.PlayAtTime(time, source, 4, false, force);
        QCOMPARE(seek.count(), request == "seek" ? 1 : 0);
        QCOMPARE(list.count(), request == "list" ? 1 : 0);
        QCOMPARE(search.count(), request == "search" ? 1 : 0);
        if (request == "list") {
            const auto l = list.first().at(1).value<RECORD_LIST>();
            QCOMPARE(l.front().src, source);
            QCOMPARE(list.first().at(2).value<N_TIME_T>(), N_TIME_T(time));
            QCOMPARE(e.status.status.nPlaySpeed, 4);
        }
        if (request == "search") {
            const auto info = search.first().at(0).value<CSearchRecordInfo>();
            QCOMPARE(info.channels, std::list<CHN_ID>{kChn});
            QCOMPARE(search.first().at(1).toUInt(), uint(source));
            QCOMPARE(search.first().at(2).toDate(), offset < 0 ? day.addDays(1) : day);
            QCOMPARE(search.first().at(5).toInt(), time); // played from there once found
        }
        if (request == "seek")
            QCOMPARE(seek.first().at(0).value<N_TIME_T>(), N_TIME_T(time));
    }

    void playWithoutChannelDoesNothing()
    {
        Engine e;
        QSignalSpy any(&e.mgr, &VideoPlaybackMgr::search_and_playback);
        e.mgr.PlayAtTime(at(day, 1), 2, 3, false, true);
        QCOMPARE(any.count(), 0);
    }

    // Day borders: a record ending exactly at the day's begin counts for the
    // choice of a source but not as a record of the day.
    void dayBorders()
    {
        Engine e;
        const int dayBegin = at(day, 0);
        e.answer(kChn, day,
                 {{RECORD_SRC_CENTER, {}},
                  {RECORD_SRC_DEVICE, {rec(kChn, dayBegin - 60, dayBegin, 2)}},
                  {RECORD_SRC_LOCAL, {}}});
        QVERIFY(e.mgr.NoRecordOnDate());
        int src = 0;
        e.mgr.SelectRecordSource(day, src);
        QCOMPARE(src, 2);
        QSignalSpy none(&e.mgr, &VideoPlaybackMgr::sig_norecord);
        QVERIFY(!e.mgr.HasRecordOfSource(day.addDays(3), 1)); // not cached: silent
        QCOMPARE(none.count(), 0);
        QVERIFY(!e.mgr.HasRecordOfSource(day, 1));
        QCOMPARE(none.count(), 1);
        QVERIFY(e.mgr.HasRecordOfSource(day, 2));

        // A current source of 1, 2 or 4 is kept even without records.
        e.mgr.OnFinishPlayback(kChn, 0, 4);
        src = 0;
        e.mgr.SelectRecordSource(day, src);
        QCOMPARE(src, 4);
    }

    void clipAndLockMarking()
    {
        Engine e;
        e.status.status.lChnId = kChn;
        QSignalSpy cut(&e.mgr, &VideoPlaybackMgr::record_cut);
        QSignalSpy locked(&e.mgr, &VideoPlaybackMgr::record_Lock);
        QSignalSpy lockBegin(&e.mgr, &VideoPlaybackMgr::setRecordLockBeginTime);
        QSignalSpy lockButton(&e.mgr, &VideoPlaybackMgr::setBtnLockStatus);

        // A stop without a start is refused with a message.
        e.mgr.MarkClip(false, false, true, 500);
        QCOMPARE(cut.count(), 0);
        QTRY_COMPARE(popText(), QStringLiteral("Invalid parameters."));
        PopInfo::Release();
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);

        // Starting a clip ends a pending lock marking first.
        e.mgr.MarkLock(true, false, true, 100);
        QVERIFY(e.status.IsLockPending());
        QCOMPARE(e.mgr.LockBegin(), 100);
        lockBegin.clear();
        e.mgr.MarkClip(true, false, true, 200);
        QVERIFY(!e.status.IsLockPending());
        QCOMPARE(e.mgr.LockBegin(), -1);
        QCOMPARE(lockButton.last().at(0).toBool(), false);
        QCOMPARE(lockBegin.last().at(0).value<N_TIME_T>(), N_TIME_T(-1));
        QVERIFY(e.status.clipping);
        e.mgr.MarkClip(false, false, true, 290);
        QCOMPARE(cut.count(), 1);
        QCOMPARE(cut.first().at(0).value<N_TIME_T>(), N_TIME_T(200));
        QCOMPARE(cut.first().at(1).value<N_TIME_T>(), N_TIME_T(290));
        QCOMPARE(e.mgr.ClipBegin(), -1);

        // And the reverse: a lock start ends the clip.
        e.mgr.MarkClip(true, false, true, 300);
        e.mgr.MarkLock(true, false, true, 310);
        QVERIFY(!e.status.clipping);
        QCOMPARE(e.mgr.ClipBegin(), -1);
        e.mgr.MarkLock(false, false, true, 400);
        QCOMPARE(locked.count(), 1);
        QCOMPARE(locked.first().at(0).value<N_TIME_T>(), N_TIME_T(310));

        // Without a given time the player's time is needed; none plays here.
        e.mgr.MarkClip(true, false, false, 0);
        QCOMPARE(e.mgr.ClipBegin(), -1);
        QTRY_COMPARE(popText(), QStringLiteral("Failed to get playing time."));
        PopInfo::Release();
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
    }

    void tagsKeepTimeOrder()
    {
        Engine e;
        e.answer(kChn, day, {});
        auto tag = [&](const char* id, int t) {
            CPlaybackTagInfo x;
            x.chnId = kChn;
            x.strTagId = id;
            x.nTime = t;
            return x;
        };
        // Equal times keep their received order; a new tag of an existing
        // time goes after it.
        e.mgr.OnFinishTagSearch(0, day,
                                std::make_shared<const RECORDTAG_LIST>(
                                    RECORDTAG_LIST{tag("c", 30), tag("a", 10), tag("b", 10)}));
        e.mgr.OnFinishAddTag(0, day, std::make_shared<const CPlaybackTagInfo>(tag("d", 10)));
        RECORDTAG_LIST out;
        e.mgr.GetTagsOfDate(day, out);
        QStringList ids;
        for (const auto& t : out)
            ids << QString::fromStdString(t.strTagId);
        QCOMPARE(ids, (QStringList{"a", "b", "d", "c"}));

        // Renaming replaces the tag found by its id; deleting removes it.
        CPlaybackTagInfo renamed = tag("b", 10);
        renamed.strName = "door";
        e.mgr.OnFinishModifyDelTag(0, day, std::make_shared<const CPlaybackTagInfo>(renamed),
                                   false);
        e.mgr.OnFinishModifyDelTag(0, day, std::make_shared<const CPlaybackTagInfo>(tag("a", 10)),
                                   true);
        e.mgr.GetTagsOfDate(day, out);
        QCOMPARE(int(out.size()), 3);
        QCOMPARE(out.front().strName, std::string("door"));

        // A failed one-day search keeps the cache and says nothing.
        QSignalSpy refresh(
            &e.mgr, qOverload<QDate, RECORDTAG_LIST&, int>(&VideoPlaybackMgr::refresh_recordTags));
        e.mgr.OnFinishTagSearch(5, day, std::make_shared<const RECORDTAG_LIST>());
        QCOMPARE(refresh.count(), 0);
        e.mgr.GetTagsOfDate(day, out);
        QCOMPARE(int(out.size()), 3);
    }

    void lockAcrossMidnight()
    {
        Engine e;
        e.answer(kChn, day, {});
        e.mgr.OnFinishLockSearch(0, day, std::make_shared<const RECORDLOCK_LIST>());
        CPlaybackLockInfo lock;
        lock.chnId = kChn;
        lock.strLockId = "L1";
        lock.nBegin = at(day, 23, 50);
        lock.nEnd = at(day.addDays(1), 0, 10);
        QList<QDate> refreshed;
        connect(&e.mgr,
                qOverload<QDate, RECORDLOCK_LIST&, int>(&VideoPlaybackMgr::refresh_recordLocks),
                [&](QDate d, RECORDLOCK_LIST& l, int) {
                    QCOMPARE(int(l.size()), 1);
                    refreshed << d;
                });
        int added = 0;
        connect(&e.mgr, &VideoPlaybackMgr::add_lockinfo, [&](CPlaybackLockInfo&, int) { ++added; });
        e.mgr.OnFinishAddLock(0, std::make_shared<const CPlaybackLockInfo>(lock));
        QCOMPARE(refreshed, (QList<QDate>{day, day.addDays(1)}));
        QCOMPARE(added, 1);

        int deleted = 0;
        connect(&e.mgr, &VideoPlaybackMgr::finish_del_lock,
                [&](int, CPlaybackLockInfo&) { ++deleted; });
        e.mgr.OnFinishDelLock(0, std::make_shared<const CPlaybackLockInfo>(lock));
        QCOMPARE(deleted, 2);
        RECORDLOCK_LIST out;
        e.mgr.GetLocksOfDate(day, out);
        QVERIFY(out.empty());
    }

    void speedAndSlider()
    {
        Engine e;
        QSignalSpy speed(&e.mgr, &VideoPlaybackMgr::set_play_speed);
        e.status.status.nPlayStatus = 0;
        e.mgr.SetPlaySpeed(5); // idle pane
        e.status.status.nPlayStatus = 4;
        e.mgr.SetPlaySpeed(3); // the pane's own code
        QCOMPARE(speed.count(), 0);
        e.mgr.SetPlaySpeed(105);
        QCOMPARE(speed.count(), 1);
        QCOMPARE(e.status.status.nPlaySpeed, 105);

        // The slider spans the current record; beyond what the player holds
        // the record is played again from that time.
        CRecordBean file = rec(kChn, 1000, 2000, 2);
        e.mgr.PlayRecord(file, 0);
        QVERIFY(e.mgr.SliderFlag() && e.mgr.ReplayFlag());
        e.status.status.nBeginTime = 1000;
        e.status.status.nEndTime = 2000;
        QSignalSpy seek(&e.mgr, &VideoPlaybackMgr::set_play_pos);
        QSignalSpy replay(&e.mgr, qOverload<FilePairPtr, N_TIME_T, N_HWND, qint32>(
                                      &VideoPlaybackMgr::play_record));
        e.mgr.OnSetPlayPos(1000);
        QCOMPARE(seek.count(), 1);
        QCOMPARE(seek.first().at(0).value<N_TIME_T>(), N_TIME_T(2000));
        e.status.status.nEndTime = 1500;
        e.mgr.OnSetPlayPos(750);
        QCOMPARE(replay.count(), 1);
        QCOMPARE(replay.first().at(1).value<N_TIME_T>(), N_TIME_T(1750));
        const FilePairPtr replayed = replay.first().at(0).value<FilePairPtr>();
        QVERIFY(replayed);
        QVERIFY(replayed->first == file);
    }

    void instantSpanSeek_data()
    {
        QTest::addColumn<int>("runBegin"); // the run the player was given, as the status tells
        QTest::addColumn<int>("runEnd");   // (0, 0: the status has not told it yet)
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("seeks"); // else played again from the recordings
        QTest::newRow("run not told yet: the span stands for it") << 0 << 0 << 500 << true;
        QTest::newRow("in the run told") << 1000 << 1330 << 500 << true;
        // The last 330 s over an hour's end: the player holds the first hour's part.
        QTest::newRow("span over an hour's end, in its first hour") << 1000 << 1100 << 200 << true;
        QTest::newRow("span over an hour's end, past the run") << 1000 << 1100 << 500 << false;
    }

    // Instant playback follows the span the worker plays (the last 330 s);
    // a click on its slider seeks where the player can, and plays the
    // recordings at that time where it cannot.
    void instantSpanSeek()
    {
        QFETCH(int, runBegin);
        QFETCH(int, runEnd);
        QFETCH(int, position);
        QFETCH(bool, seeks);
        Engine e;
        e.status.status.nPlayStatus = 4;
        e.mgr.FollowRecordList(kChn, 1000, 1330);
        e.status.status.nBeginTime = runBegin;
        e.status.status.nEndTime = runEnd;
        QSignalSpy seek(&e.mgr, &VideoPlaybackMgr::set_play_pos);
        QSignalSpy replay(&e.mgr, qOverload<FilePairPtr, N_TIME_T, N_HWND, qint32>(
                                      &VideoPlaybackMgr::play_record));
        e.mgr.OnSetPlayPos(position);
        const N_TIME_T t = N_TIME_T(1000 + 330 * position / 1000);
        QCOMPARE(seek.count(), seeks ? 1 : 0);
        QCOMPARE(replay.count(), seeks ? 0 : 1);
        const QList<QVariant>& asked = seeks ? seek.first() : replay.first();
        QCOMPARE(asked.at(seeks ? 0 : 1).value<N_TIME_T>(), t);
        if (!seeks) {
            const FilePairPtr replayed = asked.at(0).value<FilePairPtr>();
            QVERIFY(replayed);
            // The channel's device recordings of the whole span, searched anew.
            QCOMPARE(replayed->first.chnId, kChn);
            QCOMPARE(replayed->first.src, int(SVC_RECORD_SRC_DEVICE));
            QCOMPARE(replayed->first.type, int(RECORD_TYPE_ALL));
            QCOMPARE(replayed->first.begin, 1000);
            QCOMPARE(replayed->first.end, 1330);
            QVERIFY(replayed->second.empty());
        }
    }

    // A real pane searches a simulated camera's day on every source, caches
    // it and plays the first source with recordings.
    void paneSearchesAndPlays()
    {
        const CHN_ID camera = VideoTest::channelOf("Camera 01");
        QVERIFY(camera > 0);
        SetDevTimeCfgFetcher(nullptr);
        VideoPlay pane(false, 0, 1);
        pane.resize(640, 360);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();
        QVERIFY(mgr);
        QSignalSpy refresh(mgr, &VideoPlaybackMgr::refresh_record);
        QSignalSpy played(mgr, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback));
        int sources = 0;
        connect(mgr, &VideoPlaybackMgr::refresh_record,
                [&](QDate, const RecSrcMap& m, int) { sources = m.size(); });
        const QDate yesterday = QDate::currentDate().addDays(-1);
        mgr->SearchAndPlay(camera, 7, 21, yesterday);
        QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 1, 15000);
        QVERIFY(sources > 0);
        QTRY_COMPARE_WITH_TIMEOUT(played.count(), 1, 15000);
        QVERIFY(mgr->Channel() == camera);
        QVERIFY(mgr->RecordSource() != 0);
        QTRY_VERIFY_WITH_TIMEOUT(VideoTest::playState(pane.GetHwnd()) >= 3, 10000);
        RecSrcMap cached;
        QVERIFY(mgr->GetRecordsOfDate(yesterday, cached, 0));
        QCOMPARE(cached.size(), sources);
        QVERIFY(!mgr->NoRecordOnDate());
        pane.OnClickClose();
        QCOMPARE(mgr->Channel(), CHN_ID(-1));
    }
};

HALVERN_TEST_MAIN(TestVideoPlaybackMgr)
#include "tst_video_playbackmgr.moc"
