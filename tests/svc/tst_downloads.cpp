// Recording downloads through the facade: a task's reported life from waiting
// through downloading to finished with the file written, its pace and
// measured speed on a clock the test moves, the limit of running downloads,
// stopping, queueing again and clearing, the spans without recordings, the
// refusals, and the two file formats, which hold real H.264 video copied
// from the recorded minutes, the same bytes every time.

#include "common_util.h"
#include "download_recorder.h"
#include "fake_clock.h"
#include "media/video_reader.h"
#include "media/video_writer.h"
#include "picture_strip.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_probe.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <vector>

#include <sys/stat.h>

namespace {

CServiceManager* manager()
{
    return CServiceManager::GetInstance();
}

using TaskRecorder = HalvernTest::DownloadRecorder;
using HalvernTest::FakeClock;

// The longest any test lets the downloads' clock run at once.
constexpr qint64 kRunToTheEnd = 3600 * 1000;

// A speed is measured over the last quarter of a second in 4 KiB blocks: a
// block on the window's edge may be counted at either end.
constexpr int kOneBlockBits = 4096 * 8 * 4;

int now()
{
    return int(QDateTime::currentSecsSinceEpoch());
}

} // namespace

class DownloadsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void lifeFromWaitingToFinished();
    void measuredSpeed_data();
    void measuredSpeed();
    void heldUpRunDoesNotCatchUp();
    void fileGrowsBeforeLaterMinutesAreMade();
    void limitStopRequeueAndClear();
    void spansWithoutRecordings_data();
    void spansWithoutRecordings();
    void silentChannelStops();
    void transportStreamAndTakenNames();
    void recordingSearch_data();
    void recordingSearch();
    void requeueName_data();
    void requeueName();
    void realVideo_data();
    void realVideo();
    void clipHoldsTheMarkedSeconds();
    void writerSlotsKeepTheTime_data();
    void writerSlotsKeepTheTime();
    void changedCachedMinuteIsMadeAgain_data();
    void changedCachedMinuteIsMadeAgain();
    void cacheIsWithinItsSizeAfterADownload();
    void downloadRight_data();
    void downloadRight();
    void cleanupTestCase();

private:
    CHN_ID channelOf(const std::string& deviceName, tagChannelType type = CHANNEL_TYPE_VIDEO);
    // Starts one download and returns the id the library reported for it.
    unsigned int start(CHN_ID chn, int from, int to, tagDownloadSpeed speed = DOWNLOAD_SPEED_NORMAL,
                       tagRecordSrc src = SVC_RECORD_SRC_DEVICE,
                       tagRecordType type = RECORD_TYPE_ALL);
    void setFormat(int format);

    FakeClock* m_clock = nullptr;
    TaskRecorder* m_rec = nullptr;
    QString m_folder;
    CHN_ID m_camera = -1;
    CHN_ID m_camera2 = -1;
    CHN_ID m_offline = -1;
    CHN_ID m_door = -1;
};

CHN_ID DownloadsTest::channelOf(const std::string& deviceName, tagChannelType type)
{
    for (tagDeviceType cls : {DEVICE_TYPE_ENCODER, DEVICE_TYPE_ACCESS}) {
        std::list<long long> ids;
        manager()->DevGetDeviceList(cls, ids);
        for (long long id : ids) {
            CDeviceBean d;
            manager()->DevGetElement(id, d);
            if (d.name != deviceName)
                continue;
            std::list<CChannelBean> chans;
            manager()->DevGetChannelList(d.id, type, 0, chans);
            return chans.empty() ? -1 : chans.front().chnId;
        }
    }
    return -1;
}

unsigned int DownloadsTest::start(CHN_ID chn, int from, int to, tagDownloadSpeed speed,
                                  tagRecordSrc src, tagRecordType type)
{
    const size_t before = m_rec->ids().size();
    if (manager()->AvRecordStartDownload(chn, src, type, from, to, speed) != 0)
        return 0;
    // The task is reported waiting before the call returns.
    manager()->WaitEventsDelivered();
    const auto ids = m_rec->ids();
    return ids.size() > before ? ids.back() : 0;
}

void DownloadsTest::setFormat(int format)
{
    CRecordParam p;
    QCOMPARE(manager()->GetSysConfig(SysConfigId::RECORD, &p), 0);
    p.downloadFormat = format;
    p.downloadFolder = m_folder;
    QCOMPARE(manager()->SetSysConfig(SysConfigId::RECORD, &p), 0);
}

void DownloadsTest::initTestCase()
{
    m_clock = new FakeClock;
    // A small recorded stream: the test reads some hundred recorded minutes.
    // The smallest recording cache: some 45 of these minutes.
    HalvernTest::writeVideo({{QStringLiteral("RecordStream"), QStringLiteral("160x96@5,48")},
                             {QStringLiteral("RecordCacheMB"), 16}});
    // The downloads are the only threads on the test's clock: no door
    // passages or simulated alarms pace themselves on it meanwhile.
    HalvernTest::writeSite({});
    QCOMPARE(manager()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_rec = new TaskRecorder;
    m_camera = channelOf("Camera 01");
    m_camera2 = channelOf("Camera 02");
    m_offline = channelOf("Camera 04");
    m_door = channelOf("Door Controller", CHANNEL_TYPE_DOOR);
    QVERIFY(m_camera > 0 && m_camera2 > 0 && m_offline > 0 && m_door > 0);

    // Nobody logged in: no download.
    QCOMPARE(manager()->SessionLogout(), 0);
    QCOMPARE(manager()->AvRecordStartDownload(m_camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                              now() - 60, now(), DOWNLOAD_SPEED_NORMAL),
             int(SvcErr::NO_PERMISSION));
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_folder = HalvernTest::dataDir() + QStringLiteral("downloads/");
    setFormat(0);
}

void DownloadsTest::init()
{
    // Every test starts with the downloads held where they are.
    m_clock->holdThreads();
}

void DownloadsTest::cleanup()
{
    // A failed test leaves its tasks held on the clock, where they would
    // keep the later tests' downloads waiting behind them: clear them.
    if (!QTest::currentTestFailed())
        return;
    m_clock->allowThreads(kRunToTheEnd);
    for (unsigned int id : m_rec->ids())
        manager()->AvRecordDownloadTaskClear(id);
    manager()->WaitEventsDelivered();
}

void DownloadsTest::refusals_data()
{
    QTest::addColumn<int>("which"); // 0 camera, 1 door, 2 unknown channel
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("expected");
    const int t = now() - 3600;
    QTest::newRow("empty span") << 0 << t << t << 2 << 21 << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("reversed span")
        << 0 << t << t - 10 << 2 << 21 << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("bad speed") << 0 << t << t + 60 << 2 << 21 << 3 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("bad source") << 0 << t << t + 60 << 3 << 21 << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("bad type") << 0 << t << t + 60 << 2 << 5 << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("unknown channel") << 2 << t << t + 60 << 2 << 21 << 0 << int(SvcErr::NOT_FOUND);
    QTest::newRow("door channel") << 1 << t << t + 60 << 2 << 21 << 0 << int(SvcErr::NOT_SUPPORTED);
}

void DownloadsTest::refusals()
{
    QFETCH(int, which);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, src);
    QFETCH(int, type);
    QFETCH(int, speed);
    QFETCH(int, expected);
    const CHN_ID chn = which == 0 ? m_camera : which == 1 ? m_door : SvcMakeChannelId(9999, 1);
    const size_t before = m_rec->ids().size();
    QCOMPARE(manager()->AvRecordStartDownload(chn, tagRecordSrc(src), tagRecordType(type), from, to,
                                              tagDownloadSpeed(speed)),
             expected);
    manager()->WaitEventsDelivered();
    QCOMPARE(m_rec->ids().size(), before);
}

void DownloadsTest::lifeFromWaitingToFinished()
{
    int to = now() - 60;
    // Within one recorded hour: a span across an hour's start is two
    // recordings.
    if ((to - 30) / 3600 != to / 3600)
        to = to / 3600 * 3600 - 5;
    const unsigned int id = start(m_camera, to - 30, to);
    QVERIFY(id != 0);
    // Some 180 kB of video at 64 KiB a second: still running after a second.
    QVERIFY(m_clock->runThreads(1000, 1));
    QCOMPARE(m_rec->last(id).state, int(DOWNLOAD_STATE_DOWNLOADING));
    m_clock->allowThreads(kRunToTheEnd);
    QVERIFY(m_rec->waitState(id, DOWNLOAD_STATE_FINISHED));
    manager()->WaitEventsDelivered();

    const auto seen = m_rec->of(id);
    QCOMPARE(seen.front().state, int(DOWNLOAD_STATE_WAITING));
    QCOMPARE(seen.front().progress, 0);
    QCOMPARE(seen.front().chnId, m_camera);
    QCOMPARE(seen.front().start, N_TIME_T(to - 30));
    QCOMPARE(seen.front().end, N_TIME_T(to));
    QCOMPARE(seen.front().folder, m_folder);
    QVERIFY2(seen.front().fileName.startsWith(QStringLiteral("Camera 01_")),
             qPrintable(seen.front().fileName));
    QVERIFY(seen.front().fileName.endsWith(QStringLiteral(".mp4")));
    // Downloading reports carry a handle and rising progress below 100.
    int last = -1;
    int downloading = 0;
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        QCOMPARE(seen[i].state, int(DOWNLOAD_STATE_DOWNLOADING));
        QVERIFY(seen[i].handle != nullptr);
        QVERIFY(seen[i].progress >= last && seen[i].progress < 100);
        last = seen[i].progress;
        ++downloading;
    }
    QVERIFY(downloading >= 2);
    const CDownloadTaskBean done = seen.back();
    QCOMPARE(done.progress, 100);
    QCOMPARE(done.records.size(), size_t(1));
    QCOMPARE(done.records.front().begin, to - 30);

    // 30 s of H.264 video in an ISO media file.
    QFile file(done.folder + done.fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(8).mid(4), QByteArray("ftyp"));
    const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(file.fileName());
    QCOMPARE(probe.streams, QStringList{QStringLiteral("video:h264")});
    QVERIFY2(qAbs(probe.duration - 30) <= 1, qPrintable(QString::number(probe.duration)));
    QVERIFY(!QFile::exists(done.folder + done.fileName.chopped(4)));

    int rate = -1;
    QCOMPARE(manager()->AvGetRecordDownloadSpeed(seen[1].handle, rate), int(SvcErr::NOT_FOUND));
    QCOMPARE(rate, 0);
}

void DownloadsTest::measuredSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("pace"); // bytes per second
    QTest::newRow("normal") << int(DOWNLOAD_SPEED_NORMAL) << 60 << 64 * 1024;
    QTest::newRow("high") << int(DOWNLOAD_SPEED_HIGH) << 240 << 256 * 1024;
    QTest::newRow("top") << int(DOWNLOAD_SPEED_TOP) << 900 << 1024 * 1024;
}

void DownloadsTest::measuredSpeed()
{
    QFETCH(int, speed);
    QFETCH(int, seconds);
    QFETCH(int, pace);
    const int to = now() - 7200;
    const unsigned int id = start(m_camera2, to - seconds, to, tagDownloadSpeed(speed));
    QVERIFY(id != 0);
    QVERIFY(m_rec->waitState(id, DOWNLOAD_STATE_DOWNLOADING));
    void* handle = m_rec->last(id).handle;
    // No quarter of a second measured yet.
    QVERIFY(m_clock->waitBlocked(1));
    int rate = -1;
    QCOMPARE(manager()->AvGetRecordDownloadSpeed(handle, rate), 0);
    QCOMPARE(rate, 0);
    // Bits per second over the last quarter of a second, counted in 4 KiB
    // blocks: a block that lands on the window's edge may be counted at
    // either end, so the rate may be one block off the pace.
    QVERIFY(m_clock->runThreads(1000, 1));
    QCOMPARE(manager()->AvGetRecordDownloadSpeed(handle, rate), 0);
    QVERIFY2(qAbs(rate - pace * 8) <= kOneBlockBits, qPrintable(QString::number(rate)));
    // Everything written so far at that pace, of the file's whole size.
    manager()->WaitEventsDelivered();
    const CDownloadTaskBean running = m_rec->last(id);
    m_clock->allowThreads(kRunToTheEnd);
    QVERIFY(m_rec->waitState(id, DOWNLOAD_STATE_FINISHED));
    const CDownloadTaskBean done = m_rec->last(id);
    const qint64 total = QFileInfo(done.folder + done.fileName).size();
    QVERIFY(total > 2 * pace);
    const qint64 least = qint64(pace) * 100 / total;
    const qint64 most = (qint64(pace) + 2 * 4096) * 100 / total + 1;
    QVERIFY2(running.progress >= least && running.progress <= most,
             qPrintable(QString::number(running.progress)));
    QCOMPARE(manager()->AvRecordDownloadTaskClear(id), 0);
    QCOMPARE(manager()->AvGetRecordDownloadSpeed(handle, rate), int(SvcErr::NOT_FOUND));
}

// A run held up by a busy machine goes on at its pace instead of writing the
// missed time at once.
void DownloadsTest::heldUpRunDoesNotCatchUp()
{
    const int to = now() - 5 * 3600;
    const unsigned int id = start(m_camera2, to - 600, to); // some 3.6 MB at 64 KiB a second
    QVERIFY(id != 0);
    QVERIFY(m_clock->runThreads(1000, 1));
    manager()->WaitEventsDelivered();
    const int before = m_rec->last(id).progress;
    QVERIFY(before > 0);
    m_clock->advance(20000); // the worker gets no time for 20 s
    QVERIFY(m_clock->runThreads(1000, 1));
    manager()->WaitEventsDelivered();
    const int after = m_rec->last(id).progress;
    // A second's worth (about 2 %), not 21 seconds' (about 40 %).
    QVERIFY2(after - before <= 5, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    // The pace over the last quarter of a second, give or take the one block
    // on the window's edge; catching up would show megabytes a second.
    int rate = 0;
    QCOMPARE(manager()->AvGetRecordDownloadSpeed(m_rec->last(id).handle, rate), 0);
    QVERIFY2(rate <= 64 * 1024 * 8 + kOneBlockBits, qPrintable(QString::number(rate)));
    QCOMPARE(manager()->AvRecordDownloadTaskClear(id), 0);
}

// The download streams: its file grows from the first recorded minute on,
// and a later minute is made only when the copy comes near it.
void DownloadsTest::fileGrowsBeforeLaterMinutesAreMade()
{
    const int to = now() / 60 * 60 - 11 * 3600; // minutes nothing has read
    const unsigned int id = start(m_camera, to - 600, to);
    QVERIFY(id != 0);
    QVERIFY(m_rec->waitState(id, DOWNLOAD_STATE_DOWNLOADING));
    QVERIFY(m_clock->runThreads(1000, 1));
    manager()->WaitEventsDelivered();
    const CDownloadTaskBean running = m_rec->last(id);
    QCOMPARE(running.state, int(DOWNLOAD_STATE_DOWNLOADING));
    // A second at 64 KiB a second, in 4 KiB blocks.
    const qint64 written = QFileInfo(running.folder + running.fileName.chopped(4)).size();
    QVERIFY2(written >= 60 * 1024 && written <= 72 * 1024, qPrintable(QString::number(written)));
    QVERIFY(running.progress > 0);
    const QString cache = HalvernTest::dataDir() + QStringLiteral("RecordCache/%1/").arg(m_camera);
    QVERIFY(QFile::exists(cache + QStringLiteral("%1.mp4").arg(to - 600)));
    QVERIFY(!QFile::exists(cache + QStringLiteral("%1.mp4").arg(to - 60)));
    QCOMPARE(manager()->AvRecordDownloadTaskClear(id), 0);
}

void DownloadsTest::limitStopRequeueAndClear()
{
    const int to = now() - 3 * 86400;
    std::vector<unsigned int> ids;
    for (int i = 0; i < SVC_MAX_RUNNING_DOWNLOADS + 1; ++i) {
        // Three minutes each (some 1 MB): long enough to be running throughout.
        ids.push_back(start(i % 2 ? m_camera2 : m_camera, to - 180 - i * 3600, to - i * 3600));
        QVERIFY(ids.back() != 0);
    }
    for (int i = 0; i < SVC_MAX_RUNNING_DOWNLOADS; ++i)
        QVERIFY(m_rec->waitState(ids[size_t(i)], DOWNLOAD_STATE_DOWNLOADING));
    const unsigned int waiting = ids.back();
    // A second on, the others still run and it still waits.
    QVERIFY(m_clock->runThreads(1000, SVC_MAX_RUNNING_DOWNLOADS));
    manager()->WaitEventsDelivered();
    QCOMPARE(m_rec->last(waiting).state, int(DOWNLOAD_STATE_WAITING));

    // A waiting task stops at once, without having run.
    QCOMPARE(manager()->BatchTaskStop(waiting), 0);
    QVERIFY(m_rec->waitState(waiting, DOWNLOAD_STATE_STOPPED));
    QCOMPARE(m_rec->of(waiting).size(), size_t(2));

    // Stopping a running one keeps its unfinished file, without extension.
    const unsigned int first = ids.front();
    QCOMPARE(manager()->BatchTaskStop(first), 0);
    QVERIFY(m_rec->waitState(first, DOWNLOAD_STATE_STOPPED));
    const CDownloadTaskBean stopped = m_rec->last(first);
    QVERIFY(stopped.progress < 100);
    QVERIFY(stopped.handle == nullptr);
    const QString final = stopped.folder + stopped.fileName;
    QVERIFY(!QFile::exists(final));
    QVERIFY(QFile::exists(final.chopped(4)));
    // Stopping what is over changes nothing; an unknown task is refused.
    const size_t reports = m_rec->of(first).size();
    QCOMPARE(manager()->BatchTaskStop(first), 0);
    QCOMPARE(manager()->BatchTaskStop(999999), int(SvcErr::NOT_FOUND));

    // Queued again: reported waiting with progress 0 and the name asked for,
    // then it runs from the start.
    CDownloadTaskBean again = stopped;
    again.fileName = CCommonUtil::GetRecordFileChnName(stopped.fileName);
    QCOMPARE(manager()->AvRecordReDownload(again), 0);
    QVERIFY(m_rec->waitState(first, DOWNLOAD_STATE_DOWNLOADING));
    const auto after = m_rec->of(first);
    QCOMPARE(after[reports].state, int(DOWNLOAD_STATE_WAITING));
    QCOMPARE(after[reports].progress, 0);
    QCOMPARE(after[reports].fileName, again.fileName);

    // Clearing stops what runs and removes the unfinished files.
    for (unsigned int id : ids)
        QCOMPARE(manager()->AvRecordDownloadTaskClear(id), 0);
    for (unsigned int id : ids) {
        const CDownloadTaskBean t = m_rec->last(id);
        QVERIFY2(!QFile::exists(t.folder + t.fileName.chopped(4)), qPrintable(t.fileName));
    }
    QCOMPARE(manager()->AvRecordDownloadTaskClear(first), int(SvcErr::NOT_FOUND));
    QCOMPARE(manager()->AvRecordReDownload(again), int(SvcErr::NOT_FOUND));
}

void DownloadsTest::spansWithoutRecordings_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("type");
    const int t = now();
    QTest::newRow("future") << t + 3600 << t + 7200 << 2 << 21;
    QTest::newRow("backup") << t - 600 << t - 500 << 4 << 21;
    QTest::newRow("analytics") << t - 600 << t - 500 << 2 << 11;
    // Event recordings fill only the first five minutes of each hour.
    const int hour = (t - 86400) / 3600 * 3600;
    QTest::newRow("between events") << hour + 600 << hour + 1200 << 2 << 1;
}

void DownloadsTest::spansWithoutRecordings()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, src);
    QFETCH(int, type);
    const unsigned int id = start(m_camera, from, to, DOWNLOAD_SPEED_TOP, tagRecordSrc(src),
                                  tagRecordType(type));
    QVERIFY(id != 0);
    QVERIFY(m_rec->waitState(id, DOWNLOAD_STATE_NO_RECORDING));
    const CDownloadTaskBean t = m_rec->last(id);
    QVERIFY(t.records.empty());
    QVERIFY(!QFile::exists(t.folder + t.fileName));
    QCOMPARE(manager()->AvRecordDownloadTaskClear(id), 0);
}

void DownloadsTest::silentChannelStops()
{
    const unsigned int id = start(m_offline, now() - 600, now() - 500);
    QVERIFY(id != 0);
    QVERIFY(m_rec->waitState(id, DOWNLOAD_STATE_STOPPED));
    const CDownloadTaskBean t = m_rec->last(id);
    QVERIFY(!QFile::exists(t.folder + t.fileName));
    QVERIFY(!QFile::exists(t.folder + t.fileName.chopped(4)));
    QCOMPARE(manager()->AvRecordDownloadTaskClear(id), 0);
}

void DownloadsTest::transportStreamAndTakenNames()
{
    setFormat(1);
    // Event recordings of one hour: 300 s, padded to whole packets.
    const int hour = (now() - 2 * 86400) / 3600 * 3600;
    const unsigned int a = start(m_camera, hour, hour + 3600, DOWNLOAD_SPEED_TOP,
                                 SVC_RECORD_SRC_CENTER, RECORD_TYPE_EVENT);
    QVERIFY(a != 0);
    m_clock->allowThreads(kRunToTheEnd);
    QVERIFY(m_rec->waitState(a, DOWNLOAD_STATE_FINISHED));
    const CDownloadTaskBean ta = m_rec->last(a);
    QVERIFY(ta.fileName.endsWith(QStringLiteral(".ts")));
    QFile file(ta.folder + ta.fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size() % 188, 0);
    QVERIFY(bytes.size() >= 300 * 4000);
    for (int i = 0; i < bytes.size(); i += 188)
        QCOMPARE(bytes.at(i), char(0x47));

    // The same span again: the finished file keeps its name, the new one
    // gets a free one.
    const unsigned int b = start(m_camera, hour, hour + 3600, DOWNLOAD_SPEED_TOP,
                                 SVC_RECORD_SRC_CENTER, RECORD_TYPE_EVENT);
    QVERIFY(m_rec->waitState(b, DOWNLOAD_STATE_FINISHED));
    const CDownloadTaskBean tb = m_rec->last(b);
    QCOMPARE(tb.fileName, ta.fileName.chopped(3) + QStringLiteral("(1).ts"));
    QVERIFY(QFile::exists(tb.folder + tb.fileName));
    // Clearing a finished task leaves its file.
    QCOMPARE(manager()->AvRecordDownloadTaskClear(a), 0);
    QVERIFY(QFile::exists(ta.folder + ta.fileName));
    setFormat(0);
}

void DownloadsTest::recordingSearch_data()
{
    QTest::addColumn<int>("which"); // 0 camera, 1 silent camera, 2 door, 3 unknown
    QTest::addColumn<int>("from");  // hours before the present hour
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("segments");
    QTest::newRow("all types, three hours") << 0 << 3 << 0 << 2 << 21 << 0 << 3;
    QTest::newRow("events") << 0 << 3 << 0 << 1 << 1 << 0 << 3;
    QTest::newRow("analytics") << 0 << 3 << 0 << 2 << 11 << 0 << 0;
    QTest::newRow("backup") << 0 << 3 << 0 << 4 << 21 << 0 << 0;
    QTest::newRow("future") << 0 << -2 << -3 << 2 << 21 << 0 << 0;
    QTest::newRow("empty span") << 0 << 1 << 1 << 2 << 21 << int(SvcErr::INVALID_PARAM) << 0;
    QTest::newRow("bad type") << 0 << 3 << 0 << 2 << 7 << int(SvcErr::INVALID_PARAM) << 0;
    QTest::newRow("silent camera") << 1 << 3 << 0 << 2 << 21 << int(SvcErr::DEVICE_OFFLINE) << 0;
    QTest::newRow("door") << 2 << 3 << 0 << 2 << 21 << int(SvcErr::NOT_SUPPORTED) << 0;
    QTest::newRow("unknown") << 3 << 3 << 0 << 2 << 21 << int(SvcErr::NOT_FOUND) << 0;
}

void DownloadsTest::recordingSearch()
{
    QFETCH(int, which);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, src);
    QFETCH(int, type);
    QFETCH(int, expected);
    QFETCH(int, segments);
    const CHN_ID chn = which == 0   ? m_camera
                       : which == 1 ? m_offline
                       : which == 2 ? m_door
                                    : SvcMakeChannelId(9999, 1);
    // Whole hours of the camera's own clock: it runs up to a minute off this
    // computer's, so an hour just begun here may not have begun there yet.
    const int hour = int(manager()->DevGetCurrentTime(SvcDeviceOfChannel(m_camera))) / 3600 * 3600;
    QVERIFY(hour > 0);
    std::list<CRecordBean> found{CRecordBean()};
    QCOMPARE(manager()->AvSearchRecord(chn, tagRecordSrc(src), tagRecordType(type),
                                       hour - from * 3600, hour - to * 3600, found),
             expected);
    QCOMPARE(int(found.size()), segments);
    int last = hour - from * 3600;
    for (const CRecordBean& r : found) {
        // In time order, within the span, of the kind asked for.
        QVERIFY(r.begin >= last && r.end > r.begin && r.end <= hour - to * 3600);
        QCOMPARE(r.chnId, chn);
        QCOMPARE(r.src, src);
        QCOMPARE(r.type, type == 1 ? 1 : 0);
        QCOMPARE(r.end - r.begin, type == 1 ? 300 : 3600);
        last = r.end;
    }
}

void DownloadsTest::requeueName_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Cam_1.mp4"
                           << "Cam_1.mp4";
    QTest::newRow("counter") << "Cam_1(3).mp4"
                             << "Cam_1.mp4";
    QTest::newRow("folder dropped") << "/x/y/Cam_1(12).ts"
                                    << "Cam_1.ts";
    QTest::newRow("counter inside kept") << "Cam(2)_1.mp4"
                                         << "Cam(2)_1.mp4";
    QTest::newRow("only a counter") << "(1).mp4"
                                    << "(1).mp4";
}

void DownloadsTest::requeueName()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QCOMPARE(CCommonUtil::GetRecordFileChnName(given), expected);
}

void DownloadsTest::realVideo_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("container");
    QTest::newRow("150 s mp4") << 0 << 150 << "mov,mp4,m4a,3gp,3g2,mj2";
    QTest::newRow("150 s ts") << 1 << 150 << "mpegts";
    QTest::newRow("37 s mp4") << 0 << 37 << "mov,mp4,m4a,3gp,3g2,mj2";
    QTest::newRow("37 s ts") << 1 << 37 << "mpegts";
}

// Downloads copy the recorded minutes without encoding them again: one
// H.264 stream lasting the span, and the same bytes from a cache made anew.
void DownloadsTest::realVideo()
{
    QFETCH(int, format);
    QFETCH(int, seconds);
    QFETCH(QString, container);
    setFormat(format);
    // Starts mid-minute, so that the span cuts two recorded minutes.
    const int to = (now() - 6 * 3600) / 60 * 60 + 23;
    const auto fetch = [&]() -> QByteArray {
        const unsigned int id = start(m_camera, to - seconds, to, DOWNLOAD_SPEED_TOP);
        m_clock->allowThreads(kRunToTheEnd);
        if (!m_rec->waitState(id, DOWNLOAD_STATE_FINISHED))
            return QByteArray();
        const CDownloadTaskBean done = m_rec->last(id);
        const QString path = done.folder + done.fileName;
        const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(path);
        if (probe.streams != QStringList{QStringLiteral("video:h264")} || probe.format != container
            || qAbs(probe.duration - seconds) > 1) {
            qWarning() << path << probe.streams << probe.format << probe.duration;
            return QByteArray();
        }
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray first = fetch();
    QVERIFY(!first.isEmpty());
    QCOMPARE(fetch(), first);
    QVERIFY(QDir(HalvernTest::dataDir() + QStringLiteral("RecordCache")).removeRecursively());
    QCOMPARE(fetch(), first);
    setFormat(0);
}

// A clip marked from second a to second b of a recording holds the pictures
// the player showed at those seconds: its first picture is the one recorded
// at a, its last the one before b.
void DownloadsTest::clipHoldsTheMarkedSeconds()
{
    const int minute = (now() - 5 * 3600) / 60 * 60;
    const int a = minute + 6;
    const int b = minute + 27;
    const unsigned int id = start(m_camera, a, b, DOWNLOAD_SPEED_TOP);
    m_clock->allowThreads(kRunToTheEnd);
    QVERIFY(m_rec->waitState(id, DOWNLOAD_STATE_FINISHED));
    const CDownloadTaskBean done = m_rec->last(id);
    svc::media::VideoReader clip;
    QCOMPARE(clip.open(done.folder + done.fileName), 0);
    QImage first;
    double firstAt = -1;
    QVERIFY(clip.read(first, firstAt));
    QImage last = first;
    double lastAt = firstAt;
    QImage pic;
    double at = 0;
    while (clip.read(pic, at)) {
        last = pic;
        lastAt = at;
    }
    const unsigned int whole = start(m_camera, minute, minute + 60, DOWNLOAD_SPEED_TOP);
    m_clock->allowThreads(kRunToTheEnd);
    QVERIFY(m_rec->waitState(whole, DOWNLOAD_STATE_FINISHED));
    const CDownloadTaskBean wholeDone = m_rec->last(whole);
    svc::media::VideoReader recorded;
    QCOMPARE(recorded.open(wholeDone.folder + wholeDone.fileName), 0);
    QCOMPARE(recorded.seek(6), 0);
    QImage expected;
    QVERIFY(recorded.read(expected, at));
    QCOMPARE(firstAt, 0.0);
    QCOMPARE(at, 6.0);
    QVERIFY(first == expected);
    QVERIFY2(lastAt >= b - a - 1 && lastAt < b - a, qPrintable(QString::number(lastAt)));
    // The seconds the pictures themselves show are the ones marked: the
    // clip starts and ends where the pane's clock stood.
    const HalvernTest::PictureStrip firstShown = HalvernTest::readPictureStrip(first);
    const HalvernTest::PictureStrip lastShown = HalvernTest::readPictureStrip(last);
    QVERIFY(firstShown.valid && lastShown.valid);
    QCOMPARE(firstShown.chnId, qint64(m_camera));
    QCOMPARE(firstShown.second, qint64(a));
    QCOMPARE(lastShown.second, qint64(b - 1));
}

namespace {

QByteArray digestOfFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace

void DownloadsTest::writerSlotsKeepTheTime_data()
{
    QTest::addColumn<int>("container");
    QTest::newRow("mp4") << int(svc::media::Container::Mp4);
    QTest::newRow("ts") << int(svc::media::Container::Ts);
}

// A recorder too slow to draw every picture writes fewer, each in the frame
// slot of its own time: the file lasts as long as the recording ran (three
// pictures over two seconds play two seconds, not three frames' worth), and a
// slot given twice takes the next one rather than going back in time.
void DownloadsTest::writerSlotsKeepTheTime()
{
    QFETCH(int, container);
    const QString path = HalvernTest::dataDir() + QStringLiteral("slots.")
                         + QLatin1String(container == 0 ? "mp4" : "ts");
    svc::media::VideoWriter writer;
    QCOMPARE(writer.open(path, svc::media::Container(container), 160, 96, 25, 256), 0);
    QImage picture(160, 96, QImage::Format_RGB32);
    for (const qint64 slot : {0, 25, 50, 50}) {
        picture.fill(QColor::fromHsv(int(slot) * 3, 200, 200));
        QCOMPARE(writer.write(picture, slot), 0);
    }
    QCOMPARE(writer.close(), 0);
    QCOMPARE(writer.framesWritten(), qint64(4));
    const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(path);
    QVERIFY(probe.ok);
    QVERIFY2(probe.duration >= 2.0 && probe.duration <= 2.2,
             qPrintable(QString::number(probe.duration)));
}

void DownloadsTest::changedCachedMinuteIsMadeAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("media overwritten, header intact") << "overwrite";
    QTest::newRow("another valid minute in its place") << "swap";
}

// Regression: a cached minute changed behind the library was copied into a
// download reported finished (thousands of decode errors).
void DownloadsTest::changedCachedMinuteIsMadeAgain()
{
    QFETCH(QString, change);
    setFormat(0);
    const mode_t oldMask = ::umask(022);
    const int minute = (now() - (change == QLatin1String("swap") ? 7 : 8) * 3600) / 60 * 60;
    const auto fetch = [&](int from, int to) -> QByteArray {
        const unsigned int id = start(m_camera, from, to, DOWNLOAD_SPEED_TOP);
        m_clock->allowThreads(kRunToTheEnd);
        if (!m_rec->waitState(id, DOWNLOAD_STATE_FINISHED))
            return QByteArray();
        const CDownloadTaskBean done = m_rec->last(id);
        return digestOfFile(done.folder + done.fileName);
    };
    const QByteArray first = fetch(minute + 5, minute + 35);
    QVERIFY(!first.isEmpty());
    const QString folder = HalvernTest::dataDir() + QStringLiteral("RecordCache/");
    const QString cached = folder + QStringLiteral("%1/%2.mp4").arg(m_camera).arg(minute);
    const QByteArray made = digestOfFile(cached);
    QVERIFY(!made.isEmpty());
    ::umask(oldMask);
    // Owner-only like the rest of the data folder (regression: 0755 and 0644).
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(folder + QString::number(m_camera)), 0700);
    QCOMPARE(modeOf(cached), 0600);

    if (change == QLatin1String("overwrite")) {
        QFile f(cached);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        QVERIFY(f.seek(size / 3));
        f.write(QByteArray(int(size / 3), '\x55'));
        f.close();
        QCOMPARE(QFileInfo(cached).size(), size);
    } else {
        QVERIFY(!fetch(minute - 55, minute - 25).isEmpty());
        const QString other = folder + QStringLiteral("%1/%2.mp4").arg(m_camera).arg(minute - 60);
        QVERIFY(QFile::remove(cached));
        QVERIFY(QFile::copy(other, cached));
    }
    QVERIFY(digestOfFile(cached) != made);
    QCOMPARE(fetch(minute + 5, minute + 35), first);
    QCOMPARE(digestOfFile(cached), made);
}

// Regression: a 20-minute download left the 16 MB cache at 33 MB: every
// minute it made was recent, and only older minutes were removed.
void DownloadsTest::cacheIsWithinItsSizeAfterADownload()
{
    setFormat(0);
    const QString cache = HalvernTest::dataDir() + QStringLiteral("RecordCache/");
    // Minutes of another channel, used just now, fill the cache.
    const QString filler = cache + QStringLiteral("999999/");
    QVERIFY(QDir().mkpath(filler));
    for (int i = 0; i < 17; ++i) {
        QFile f(filler + QStringLiteral("%1.mp4").arg(i * 60));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(1024 * 1024, 'm')), qint64(1024 * 1024));
    }
    const int to = (now() - 9 * 3600) / 60 * 60;
    const unsigned int id = start(m_camera, to - 180, to, DOWNLOAD_SPEED_TOP);
    QVERIFY(id != 0);
    m_clock->allowThreads(kRunToTheEnd);
    QVERIFY(m_rec->waitState(id, DOWNLOAD_STATE_FINISHED));
    qint64 total = 0;
    QDirIterator it(cache, {QStringLiteral("*.mp4")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    QVERIFY2(total <= 16 * 1024 * 1024, qPrintable(QString::number(total)));
    // What the download made is what goes last.
    QVERIFY(QFile::exists(cache + QStringLiteral("%1/%2.mp4").arg(m_camera).arg(to - 60)));
}

// The library itself refuses a channel the logged-in account may not
// download, whichever window asks.
void DownloadsTest::downloadRight_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("scope"); // -1 no right, 0 right without channels, 1 camera, 2 camera 2
    QTest::addColumn<bool>("allowed");
    QTest::newRow("operator without the right") << int(USER_LEVEL_OPERATOR) << -1 << false;
    QTest::newRow("operator, right for all") << int(USER_LEVEL_OPERATOR) << 0 << true;
    QTest::newRow("operator, right for the camera") << int(USER_LEVEL_OPERATOR) << 1 << true;
    QTest::newRow("operator, right for another") << int(USER_LEVEL_OPERATOR) << 2 << false;
    QTest::newRow("administrator") << int(USER_LEVEL_ADMIN) << -1 << true;
    QTest::newRow("administrator, camera left out") << int(USER_LEVEL_ADMIN) << 1 << false;
}

void DownloadsTest::downloadRight()
{
    QFETCH(int, level);
    QFETCH(int, scope);
    QFETCH(bool, allowed);
    const int right = CCommonUtil::ConvertPermToNormal(202, 0);
    CUserBean user;
    user.name = "dl" + std::to_string(level) + "_" + std::to_string(scope + 1);
    user.password = "Down-Load-1";
    user.level = tagUserLevel(level);
    if (scope >= 0) {
        CUserPermissionParam p;
        p.code = right;
        if (scope > 0)
            p.ids.push_back(scope == 1 ? m_camera : m_camera2);
        user.scopedRights[right] = p;
    }
    QCOMPARE(manager()->UserAddElement(user), 0);
    manager()->SessionLogout();
    QCOMPARE(manager()->SessionLogin(user.name.c_str(), "Down-Load-1", 0), 0);
    const size_t before = m_rec->ids().size();
    const int rc = manager()->AvRecordStartDownload(m_camera, SVC_RECORD_SRC_DEVICE,
                                                    RECORD_TYPE_ALL, now() - 120, now() - 60,
                                                    DOWNLOAD_SPEED_NORMAL);
    manager()->WaitEventsDelivered();
    if (allowed) {
        QCOMPARE(rc, 0);
        QCOMPARE(m_rec->ids().size(), before + 1);
        QCOMPARE(manager()->AvRecordDownloadTaskClear(m_rec->ids().back()), 0);
    } else {
        QCOMPARE(rc, int(SvcErr::NO_PERMISSION));
        QCOMPARE(m_rec->ids().size(), before);
    }
    manager()->SessionLogout();
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void DownloadsTest::cleanupTestCase()
{
    delete m_rec;
    m_rec = nullptr;
    manager()->CleanupService();
    delete m_clock; // after the library's download threads have ended
    m_clock = nullptr;
}

HALVERN_TEST_MAIN(DownloadsTest)
#include "tst_downloads.moc"
