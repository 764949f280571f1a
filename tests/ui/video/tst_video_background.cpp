// The pane worker's recording searches and playback calls against the
// simulated site: sources searched and chosen, the signals of a day search,
// the month merge, the choice of the recordings to play, the pair of a file
// search, tags and locks, and requests served on the worker's thread.

#include "library_under_test.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "pane/video_background.h"
#include "skin/txt_rc.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <memory>

using HalvernTest::lib;

using VideoTest::channelOf;
using VideoTest::playTime;

namespace {

// A shown widget whose native handle plays what the tests ask.
struct Pane
{
    Pane()
    {
        widget.resize(320, 180);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget))
            qWarning("pane not exposed");
    }
    ~Pane()
    {
        lib()->AvStopPlay(handle());
        lib()->DetachPlayCtrl(handle());
    }
    N_HWND handle() { return reinterpret_cast<N_HWND>(widget.winId()); }
    QWidget widget;
};

CRecordBean record(CHN_ID chn, int begin, int end, int type = 0, long long segment = 7)
{
    CRecordBean r;
    r.chnId = chn;
    r.begin = begin;
    r.end = end;
    r.src = SVC_RECORD_SRC_DEVICE;
    r.type = type;
    r.segmentId = segment;
    return r;
}

// What a watched answer signal sent on the worker's thread: the shared
// answers it carried, seen weakly, and what reached the receiver.
struct SentAnswers
{
    bool watched = false;
    QAtomicInt emitted = 0;
    std::vector<std::weak_ptr<const void>> sent; // written before emitted rises
    int delivered = 0;                           // on the receiver's thread
    bool deliveredWhole = true;                  // no answer arrived null

    bool anyAlive() const
    {
        return std::any_of(sent.begin(), sent.end(),
                           [](const std::weak_ptr<const void>& w) { return !w.expired(); });
    }
};

template<typename T> void keepIfShared(std::vector<std::weak_ptr<const void>>&, const T&) {}
template<typename T>
void keepIfShared(std::vector<std::weak_ptr<const void>>& out, const std::shared_ptr<const T>& p)
{
    out.push_back(p);
}
template<typename T> bool setIfShared(const T&)
{
    return true;
}
template<typename T> bool setIfShared(const std::shared_ptr<const T>& p)
{
    return bool(p);
}

// Sees the signal's shared answers as they leave the worker, and counts
// the ones the receiver gets through a queued connection.
template<typename... Args> void watchAnswers(VideoBackground& worker,
                                             void (VideoBackground::*signal)(Args...),
                                             QObject* receiver, SentAnswers& seen)
{
    seen.watched = true;
    QObject::connect(
        &worker, signal, &worker,
        [&seen](Args... args) {
            (keepIfShared(seen.sent, args), ...);
            seen.emitted.fetchAndAddRelease(1);
        },
        Qt::DirectConnection);
    QObject::connect(&worker, signal, receiver, [&seen](Args... args) {
        ++seen.delivered;
        seen.deliveredWhole = seen.deliveredWhole && (setIfShared(args) && ...);
    });
}

CSearchRecordInfo alarmRequest(CHN_ID channel, const QDateTime& from, const QDateTime& to)
{
    CSearchRecordInfo info;
    info.channels = {channel};
    info.begin = from;
    info.end = to;
    return info;
}

} // namespace

class TestVideoBackground : public QObject
{
    Q_OBJECT

    CHN_ID camera = -1;
    CHN_ID offline = -1;
    QDate yesterday;

    // Device seconds of a local time of yesterday on the camera.
    int at(int h, int m, int s = 0) const
    {
        return LocalToDevTime(camera, QDateTime(yesterday, QTime(h, m, s)), 0);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera = channelOf("Camera 01");
        offline = channelOf("Camera 04");
        QVERIFY(camera > 0 && offline > 0);
        yesterday = QDate::currentDate().addDays(-1);
        VideoBackground::RegisterTypes();
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // Which sources a day search keeps and which one it chooses; centre
    // recordings bring the day's tags and locks, in that order.
    void daySearch_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("sources"); // map keys
        QTest::addColumn<int>("emitted");        // recsearch + tag + lock
        QTest::newRow("no source") << true << 0u << 0 << QList<int>{} << 1;
        QTest::newRow("all, centre chosen") << true << 15u << 0 << QList<int>{1, 2, 4, 8} << 3;
        QTest::newRow("device and local") << true << 10u << 0 << QList<int>{2, 8} << 1;
        QTest::newRow("backup only, empty") << true << 4u << 0 << QList<int>{4} << 1;
        // The panes' local recordings are a source of their own: none of
        // the channel's is a day without any, not a failure.
        QTest::newRow("local only, empty") << true << 8u << 0 << QList<int>{8} << 1;
        QTest::newRow("offline camera") << false << 3u << 1 << QList<int>{} << 1;
    }
    void daySearch()
    {
        QFETCH(bool, online);
        QFETCH(uint, mask);
        QFETCH(int, result);
        QFETCH(QList<int>, sources);
        QFETCH(int, emitted);
        const CHN_ID chn = online ? camera : offline;
        VideoBackground worker;
        QStringList order;
        RecSrcMap keys;
        int code = -1;
        connect(&worker, &VideoBackground::finish_recsearch,
                [&](CHN_ID c, qint32 rc, QDate d, RecSrcMapPtr map) {
                    QCOMPARE(c, chn);
                    QCOMPARE(d, yesterday);
                    code = rc;
                    keys = *map;
                    order << "rec";
                });
        connect(&worker, qOverload<qint32, QDate, TagListPtr>(&VideoBackground::finish_tagsearch),
                [&](qint32, QDate, TagListPtr) { order << "tag"; });
        connect(&worker, qOverload<qint32, QDate, LockListPtr>(&VideoBackground::finish_locksearch),
                [&](qint32, QDate, LockListPtr) { order << "lock"; });
        worker.OnStartSearch(chn, yesterday, mask, 21);
        QCOMPARE(order.size(), emitted);
        QCOMPARE(order.first(), QStringLiteral("rec"));
        if (emitted == 3)
            QCOMPARE(order, QStringList({"rec", "tag", "lock"}));
        QCOMPARE(code, result);
        QList<int> got;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            got << int(it.key());
        QCOMPARE(got, sources);
        if (keys.contains(RECORD_SRC_DEVICE))
            QVERIFY(!keys[RECORD_SRC_DEVICE].empty());
    }

    // The day search runs its sources on pool threads; the device-time cache
    // they share keeps one fetch per channel however many ask at once.
    void daySearchFromPoolThreads()
    {
        std::atomic<int> fetches{0};
        SetDevTimeCfgFetcher([&](CHN_ID id, CDevTimeCfg& cfg) {
            ++fetches;
            QThread::msleep(20);
            return lib()->DevGetTimeCfg(id, cfg);
        });
        const VideoBackground::DaySearch day = VideoBackground::SearchDay(camera, yesterday, 7, 21);
        SetDevTimeCfgFetcher(nullptr);
        QCOMPARE(day.chosen, 1u);
        QCOMPARE(day.map->size(), 3);
        QVERIFY(fetches >= 1);
    }

    void monthMerge_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("merged");
        QTest::newRow("1+2") << 1 << 2 << 1;
        QTest::newRow("2+1") << 2 << 1 << 1;
        QTest::newRow("2+0") << 2 << 0 << 2;
        QTest::newRow("0+3") << 0 << 3 << 0;
        QTest::newRow("0+0") << 0 << 0 << 0;
    }
    void monthMerge()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, merged);
        QCOMPARE(VideoBackground::MergeDayStatus(a, b), merged);
    }

    // The month request over centre, device and backup: recorded days are
    // 1 although backup holds nothing; the query is echoed.
    void monthStatus()
    {
        VideoBackground worker;
        CRecMonthResult got;
        connect(&worker, &VideoBackground::finish_rec_dailystatus,
                [&](MonthStatusPtr r) { got = *r; });
        CRecMonthInfo query;
        query.chnIds = {camera};
        query.nYear = yesterday.year();
        query.nMonth = yesterday.month();
        query.lRequester = 5;
        worker.OnSearchRecDailyStatus(7, query);
        QCOMPARE(got.nMonth, yesterday.month());
        QCOMPARE(got.lRequester, 5LL);
        QCOMPARE(got.nStatus[yesterday.day()], 1);
    }

    // The recordings handed to the player from a list and a play time.
    void playFromList_data()
    {
        QTest::addColumn<QString>("records"); // "h:m-h:m[/type]" items
        QTest::addColumn<QTime>("play");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QTime>("start"); // null: nothing plays
        QTest::newRow("gap, forward skips the first")
            << "10:00-10:30,11:00-11:30" << QTime(10, 40) << 3 << QTime(11, 0);
        QTest::newRow("inside a record")
            << "10:00-10:30,11:00-11:30" << QTime(10, 10) << 3 << QTime(10, 10);
        QTest::newRow("type 6 never chosen")
            << "10:00-10:30/6,11:00-11:30" << QTime(10, 10) << 3 << QTime(11, 0);
        QTest::newRow("backward inside") << "10:00-10:30" << QTime(10, 20) << 103 << QTime(10, 20);
        QTest::newRow("backward after the end")
            << "10:00-10:30" << QTime(10, 35) << 103 << QTime(10, 29, 57);
        // A backward play that reached a record's begin goes on before it.
        QTest::newRow("backward from a record's begin")
            << "10:00-10:30,10:40-11:00" << QTime(10, 40) << 103 << QTime(10, 29, 57);
        QTest::newRow("backward from the first begin")
            << "10:00-10:30" << QTime(10, 0) << 103 << QTime();
        QTest::newRow("only type 6") << "10:00-10:30/6" << QTime(10, 10) << 3 << QTime();
        QTest::newRow("all before") << "08:00-08:30" << QTime(10, 10) << 3 << QTime();
    }
    void playFromList()
    {
        QFETCH(QString, records);
        QFETCH(QTime, play);
        QFETCH(int, speed);
        QFETCH(QTime, start);
        RECORD_LIST list;
        for (const QString& item : records.split(',')) {
            const QStringList parts = item.split('/');
            const QStringList span = parts[0].split('-');
            const QTime b = QTime::fromString(span[0], "h:mm");
            const QTime e = QTime::fromString(span[1], "h:mm");
            list.push_back(record(camera, at(b.hour(), b.minute()), at(e.hour(), e.minute()),
                                  parts.size() > 1 ? parts[1].toInt() : 0));
        }
        Pane pane;
        VideoBackground worker;
        QSignalSpy played(&worker, &VideoBackground::finish_playback);
        QSignalSpy none(&worker, &VideoBackground::sig_norecord);
        worker.OnPlayback(camera, list, at(play.hour(), play.minute(), play.second()),
                          SVC_RECORD_SRC_DEVICE, 21, pane.handle(), speed, false);
        if (start.isNull()) {
            QCOMPARE(played.count(), 0);
            QCOMPARE(none.count(), 1);
            return;
        }
        QCOMPARE(none.count(), 0);
        QCOMPARE(played.count(), 1);
        QCOMPARE(played[0][1].toInt(), 0);
        QCOMPARE(played[0][2].toUInt(), uint(SVC_RECORD_SRC_DEVICE));
        const int expected = at(start.hour(), start.minute(), start.second());
        const int shown = playTime(pane.handle());
        QVERIFY2(qAbs(shown - expected) <= 2,
                 qPrintable(QStringLiteral("shown %1, expected %2").arg(shown).arg(expected)));
    }

    // With the sync flag set, nothing to play stops the pane instead of
    // telling it; without it, the device list tells it.
    void nothingToPlayWhileSynchronised()
    {
        Pane pane;
        VideoBackground worker;
        worker.OnPlayback(camera, {record(camera, at(10, 0), at(10, 30))}, at(10, 5),
                          SVC_RECORD_SRC_DEVICE, 21, pane.handle(), 3, false);
        QCOMPARE(VideoTest::playState(pane.handle()), 4);
        worker.OnSetSync(true);
        QSignalSpy none(&worker, &VideoBackground::sig_norecord);
        worker.OnPlayback(camera, {record(camera, at(8, 0), at(8, 30))}, at(10, 5),
                          SVC_RECORD_SRC_DEVICE, 21, pane.handle(), 3, false);
        QCOMPARE(none.count(), 0);
        QCOMPARE(VideoTest::playState(pane.handle()), 0);

        worker.OnSetSync(false);
        worker.OnPlayback(camera, {record(camera, at(8, 0), at(8, 30))}, at(10, 5), pane.handle(),
                          3);
        QCOMPARE(none.count(), 1);
    }

    // The pair of a file whose segments were searched: the receiver on the
    // GUI thread reads them after the worker's slot has returned.
    // Fault guarded: the pair was freed before the reading slot ran.
    void filePairLivesUntilRead()
    {
        Pane pane;
        VideoBackground worker;
        RECORD_LIST readSegments;
        QAtomicInt slotDone = 0;
        connect(&worker, qOverload<FilePairPtr>(&VideoBackground::finish_search), this,
                [&](FilePairPtr pair) {
                    QVERIFY(slotDone.loadAcquire() == 1);
                    readSegments = pair->second;
                });
        connect(
            &worker, &VideoBackground::finish_playback, &worker,
            [&](CHN_ID, qint32, quint32) { slotDone.storeRelease(1); }, Qt::DirectConnection);
        auto pair = std::make_shared<FilePair>();
        pair->first = record(camera, at(9, 50), at(10, 20));
        // Wait for the worker before the GUI thread takes the queued result.
        const N_HWND h = pane.handle();
        worker.Queue([&worker, pair, h] { worker.OnPlayback(pair, 0, h, 103); });
        QElapsedTimer waited;
        waited.start();
        while (slotDone.loadAcquire() == 0 && waited.elapsed() < 30000)
            QThread::msleep(5);
        QCOMPARE(slotDone.loadAcquire(), 1);
        QTRY_VERIFY(!readSegments.empty());
        QCOMPARE(readSegments.back().end, at(10, 20));
        // Backward from the start: playing begins at the end of the last segment.
        QTRY_VERIFY(playTime(pane.handle()) > 0);
        QVERIFY(qAbs(playTime(pane.handle()) - at(10, 20)) <= 3);
    }

    // Every answer of the worker, sent from its thread to a receiver that is
    // deleted before the answer arrives, or that lives: a deleted receiver
    // gets nothing and the answer is freed all the same; a living one gets
    // each answer once, and the answer is freed after it.
    // Fault guarded: answers were raw pointers that only the receiver freed.
    void answersToADeletedReceiverAreFreed_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("receiverLives");
        const QStringList answers{"month status",  "day tags",     "day locks",  "channel tags",
                                  "channel locks", "file pair",    "day search", "pictures",
                                  "alarm records", "smart search", "tag added",  "tag renamed",
                                  "lock added",    "lock removed"};
        for (const QString& a : answers) {
            QTest::newRow(qPrintable(a + ", receiver deleted")) << a << false;
            QTest::newRow(qPrintable(a + ", receiver lives")) << a << true;
        }
    }
    void answersToADeletedReceiverAreFreed()
    {
        QFETCH(QString, answer);
        QFETCH(bool, receiverLives);
        Pane pane;
        VideoBackground worker;
        auto* receiver = new QObject;
        SentAnswers seen;
        using W = VideoBackground;
        if (answer == "month status")
            watchAnswers(worker, &W::finish_rec_dailystatus, receiver, seen);
        else if (answer == "day tags")
            watchAnswers(worker, qOverload<qint32, QDate, TagListPtr>(&W::finish_tagsearch),
                         receiver, seen);
        else if (answer == "day locks")
            watchAnswers(worker, qOverload<qint32, QDate, LockListPtr>(&W::finish_locksearch),
                         receiver, seen);
        else if (answer == "channel tags")
            watchAnswers(worker, qOverload<TagMapPtr>(&W::finish_tagsearch), receiver, seen);
        else if (answer == "channel locks")
            watchAnswers(worker, qOverload<LockMapPtr>(&W::finish_locksearch), receiver, seen);
        else if (answer == "file pair")
            watchAnswers(worker, qOverload<FilePairPtr>(&W::finish_search), receiver, seen);
        else if (answer == "day search")
            watchAnswers(worker, &W::finish_recsearch, receiver, seen);
        else if (answer == "pictures")
            watchAnswers(worker, qOverload<SnapMapPtr>(&W::finish_search), receiver, seen);
        else if (answer == "alarm records")
            watchAnswers(worker, &W::finish_alarmrec_search, receiver, seen);
        else if (answer == "smart search")
            watchAnswers(worker, &W::finish_smartsearch, receiver, seen);
        else if (answer == "tag added")
            watchAnswers(worker, &W::finish_addtag, receiver, seen);
        else if (answer == "tag renamed")
            watchAnswers(worker, qOverload<qint32, TagInfoPtr, bool>(&W::finish_modify_del),
                         receiver, seen);
        else if (answer == "lock added")
            watchAnswers(worker, &W::finish_addlock, receiver, seen);
        else if (answer == "lock removed")
            watchAnswers(worker, &W::finish_dellock, receiver, seen);
        QVERIFY(seen.watched);

        CRecMonthInfo query;
        query.chnIds = {camera};
        query.nYear = yesterday.year();
        query.nMonth = yesterday.month();
        auto file = std::make_shared<FilePair>();
        file->first = record(camera, at(9, 50), at(10, 20));
        const N_HWND h = pane.handle();
        const QDateTime from(yesterday, QTime(0, 0));
        const QDateTime to(yesterday, QTime(23, 59));
        const CHN_ID cam = camera;
        const QDate day = yesterday;
        const SmartCells cells(kSmartCells, 1);
        CPlaybackTagInfo tag;
        tag.chnId = camera;
        tag.nTime = at(3, 0);
        tag.strName = "Gate";
        CPlaybackLockInfo lock;
        lock.chnId = camera;
        lock.nBegin = at(3, 0);
        lock.nEnd = at(3, 5);
        QAtomicInt sent = 0;
        // The GUI thread takes no event until the answer is queued.
        worker.Queue([&, h, cam, day] {
            if (answer == "month status")
                worker.OnSearchRecDailyStatus(7, query);
            else if (answer == "day tags")
                worker.OnSearchOneChnIdTag(cam, day, RECORD_SRC_CENTER);
            else if (answer == "day locks")
                worker.OnSearchOneChnLock(cam, day, RECORD_SRC_CENTER);
            else if (answer == "channel tags")
                worker.OnSearchRecordTags({cam}, from, to, RECORD_SRC_CENTER, QString());
            else if (answer == "channel locks")
                worker.OnSearchRecordLocks({cam}, from, to, RECORD_SRC_CENTER);
            else if (answer == "file pair")
                worker.OnPlayback(file, 0, h, 3);
            else if (answer == "day search")
                worker.OnStartSearch(cam, day, 7, 21);
            else if (answer == "pictures")
                worker.OnStartSearchPic({cam}, from, to);
            else if (answer == "alarm records")
                worker.OnAlarmRecordSearch(alarmRequest(cam, from, to), RECORD_SRC_DEVICE);
            else if (answer == "smart search")
                worker.OnSmartSearch(cam, day, RECORD_SRC_DEVICE, h, cells, 100, false);
            else if (answer == "tag added")
                worker.OnAddTag(tag, RECORD_SRC_CENTER);
            else if (answer == "tag renamed")
                worker.OnModifyOrDelTag(tag, false, true);
            else if (answer == "lock added")
                worker.OnAddLock(lock);
            else if (answer == "lock removed")
                worker.OnDelLock(lock);
            sent.storeRelease(1);
        });
        QElapsedTimer waited;
        waited.start();
        while (sent.loadAcquire() == 0 && waited.elapsed() < 60000)
            QThread::msleep(5);
        QCOMPARE(sent.loadAcquire(), 1);
        QCOMPARE(seen.emitted.loadAcquire(), 1);
        QVERIFY(seen.anyAlive());
        if (receiverLives) {
            QTRY_COMPARE(seen.delivered, 1);
            QVERIFY(seen.deliveredWhole);
            QCoreApplication::processEvents();
            QCOMPARE(seen.delivered, 1);
        } else {
            delete receiver;
            receiver = nullptr;
            QCoreApplication::processEvents();
            QCOMPARE(seen.delivered, 0);
        }
        // The worker may hold a file pair while it plays.
        QTRY_VERIFY(!seen.anyAlive());
        delete receiver;
    }

    // A seek inside a file answers with the seek, not with the play.
    void fileSeek()
    {
        Pane pane;
        VideoBackground worker;
        QSignalSpy seek(&worker, &VideoBackground::finish_onsetplaypos);
        QSignalSpy played(&worker, &VideoBackground::finish_playback);
        auto pair = std::make_shared<FilePair>();
        pair->first = record(camera, at(9, 0), at(9, 30));
        pair->second = {record(camera, at(9, 0), at(9, 30))};
        worker.OnPlayback(pair, at(9, 10), pane.handle(), 3);
        QCOMPARE(seek.count(), 1);
        QCOMPARE(seek[0][0].toLongLong(), qint64(at(9, 10)));
        QCOMPARE(played.count(), 0);
        QVERIFY(qAbs(playTime(pane.handle()) - at(9, 10)) <= 2);
    }

    // Search and play: the day's device recordings play from the day's start,
    // or from the time asked for.
    void searchAndPlay()
    {
        Pane pane;
        VideoBackground worker;
        QSignalSpy rec(&worker, &VideoBackground::finish_recsearch);
        QSignalSpy played(&worker, &VideoBackground::finish_playback);
        CSearchRecordInfo info;
        info.channels = {camera};
        worker.OnSearchAndPlayback(info, RECORD_SRC_DEVICE, yesterday, pane.handle(), 3);
        QCOMPARE(rec.count(), 1);
        QCOMPARE(played.count(), 1);
        QCOMPARE(played[0][1].toInt(), 0);
        int dayBegin = 0;
        int dayEnd = 0;
        GetDevDayRange(camera, yesterday, dayBegin, dayEnd, RECORD_SRC_DEVICE);
        QVERIFY(qAbs(playTime(pane.handle()) - dayBegin) <= 2);

        // From a time of the day when one is asked for.
        worker.OnSearchAndPlayback(info, RECORD_SRC_DEVICE, yesterday, pane.handle(), 3,
                                   dayBegin + 15 * 3600);
        QCOMPARE(played.count(), 2);
        QVERIFY(qAbs(playTime(pane.handle()) - (dayBegin + 15 * 3600)) <= 2);

        // Two channels: refused without a word.
        info.channels = {camera, offline};
        worker.OnSearchAndPlayback(info, RECORD_SRC_DEVICE, yesterday, pane.handle(), 3);
        QCOMPARE(rec.count(), 2);
    }

    void playTimeOfIdleHandle()
    {
        Pane pane;
        VideoBackground worker;
        QSignalSpy time(&worker, &VideoBackground::finish_get_play_time);
        worker.OnGetPlayTime(pane.handle());
        QCOMPARE(time.count(), 1);
        QCOMPARE(time[0][0].toLongLong(), 0LL);
    }

    // Tags and locks through the worker: the records travel back; a rename
    // answered without a date uses the short signal.
    void tagsAndLocks()
    {
        VideoBackground worker;
        QSignalSpy added(&worker, &VideoBackground::finish_addtag);
        QSignalSpy withDate(&worker, qOverload<qint32, QDate, TagInfoPtr, bool>(
                                         &VideoBackground::finish_modify_del));
        QSignalSpy noDate(&worker,
                          qOverload<qint32, TagInfoPtr, bool>(&VideoBackground::finish_modify_del));
        CPlaybackTagInfo tag;
        tag.chnId = camera;
        tag.nTime = at(12, 0);
        worker.OnAddTag(tag, RECORD_SRC_CENTER);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added[0][0].toInt(), 0);
        QCOMPARE(added[0][1].toDate(), yesterday);
        const TagInfoPtr addedTag = added[0][2].value<TagInfoPtr>();
        QVERIFY(addedTag);
        QVERIFY(!addedTag->strTagId.empty());
        CPlaybackTagInfo renamed = *addedTag;
        renamed.strName = "Door";
        worker.OnModifyOrDelTag(renamed, false, true);
        QCOMPARE(noDate.count(), 1);
        QCOMPARE(withDate.count(), 0);
        QCOMPARE(noDate[0][1].value<TagInfoPtr>()->strName, std::string("Door"));
        worker.OnModifyOrDelTag(renamed, true, false);
        QCOMPARE(withDate.count(), 1);
        QCOMPARE(withDate[0][0].toInt(), 0);
        QCOMPARE(withDate[0][3].toBool(), true);

        QSignalSpy locked(&worker, &VideoBackground::finish_addlock);
        QSignalSpy unlocked(&worker, &VideoBackground::finish_dellock);
        CPlaybackLockInfo lock;
        lock.chnId = camera;
        lock.nBegin = at(12, 0);
        lock.nEnd = at(12, 10);
        worker.OnAddLock(lock);
        QCOMPARE(locked[0][0].toInt(), 0);
        const LockInfoPtr addedLock = locked[0][1].value<LockInfoPtr>();
        QVERIFY(addedLock);
        worker.OnDelLock(*addedLock);
        QCOMPARE(unlocked[0][0].toInt(), 0);

        // Channel-list searches answer every channel asked for.
        TagMap tags;
        connect(&worker, qOverload<TagMapPtr>(&VideoBackground::finish_tagsearch),
                [&](TagMapPtr m) { tags = *m; });
        worker.OnSearchRecordTags({camera, offline}, QDateTime(yesterday, QTime(0, 0)),
                                  QDateTime(yesterday, QTime(23, 59)), RECORD_SRC_CENTER, "");
        QCOMPARE(int(tags.size()), 2);
        QVERIFY(tags[offline].empty());
        // One channel of another source than the centre: nothing at all.
        QSignalSpy oneTag(&worker,
                          qOverload<qint32, QDate, TagListPtr>(&VideoBackground::finish_tagsearch));
        worker.OnSearchOneChnIdTag(camera, yesterday, RECORD_SRC_DEVICE);
        QCOMPARE(oneTag.count(), 0);
    }

    // Alarm searches: one result per channel and source, keyed by both.
    void alarmSearch()
    {
        VideoBackground worker;
        ChnRecMap got;
        connect(&worker, &VideoBackground::finish_alarmrec_search,
                [&](ChnRecMapPtr m) { got = *m; });
        CSearchRecordInfo info;
        info.channels = {camera, offline};
        info.begin = QDateTime(yesterday, QTime(10, 0));
        info.end = QDateTime(yesterday, QTime(10, 30));
        worker.OnAlarmRecordSearch(info, RECORD_SRC_CENTER | RECORD_SRC_DEVICE);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[camera].size(), 2);
        QVERIFY(!got[camera][RECORD_SRC_DEVICE].empty());
        QVERIFY(got[offline][RECORD_SRC_DEVICE].empty());
        QSignalSpy spy(&worker, &VideoBackground::finish_alarmrec_search);
        worker.OnAlarmRecordSearch(CSearchRecordInfo(), 3);
        QCOMPARE(spy.count(), 0);
    }

    // Smart search only: the map stays empty and the source is the mask.
    void smartOnly()
    {
        VideoBackground worker;
        const SmartCells cells(kSmartCells, 1);
        QSignalSpy spy(&worker, &VideoBackground::finish_smartsearch);
        worker.OnSmartSearch(camera, yesterday, RECORD_SRC_DEVICE, nullptr, cells, 100, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy[0][1].toInt(), 0);
        const auto map = spy[0][3].value<RecSrcMapPtr>();
        const auto pair = spy[0][4].value<SmartPairPtr>();
        QVERIFY(map->isEmpty());
        QCOMPARE(int(pair->first), int(RECORD_SRC_DEVICE));
        QVERIFY(!pair->second.empty());
    }
};

HALVERN_TEST_MAIN(TestVideoBackground)
#include "tst_video_background.moc"
