// Files made from what a pane shows, and the picture itself: the live picture
// carries its channel, stream and second in its strip; snapshots are real
// JPEG or BMP pictures at the stream's size; local recordings are real H.264
// files reported by events 126 and 69, refused for sequences and over the
// channel limit.

#include "picture_strip.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_probe.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <mutex>

#include <sys/stat.h>

namespace {

// Permission bits of a file or folder; -1 when it is missing.
int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

N_HWND handleOf(QWidget* w)
{
    return reinterpret_cast<N_HWND>(w->winId());
}

struct Seen
{
    int code = 0;
    long long p2 = 0;
    long long p3 = 0;
    QString path;
};

// The events of one handle; the path of event 69 copied as a pane would.
class HandleEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        Seen s{e->code, e->p2, e->p3, {}};
        if (e->code == SvcEvent::LOCAL_RECORD_DONE && e->p2)
            s.path = *reinterpret_cast<const QString*>(static_cast<quintptr>(e->p2));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(s);
    }
    std::vector<Seen> of(int code) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Seen> out;
        for (const Seen& s : m_seen)
            if (s.code == code)
                out.push_back(s);
        return out;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

// A shown pane whose handle's events are recorded.
struct Pane
{
    Pane()
    {
        widget.resize(416, 234);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget))
            qWarning("pane not exposed");
        svc()->AttachVideoPlayEvent(&events, handleOf(&widget));
    }
    ~Pane()
    {
        const N_HWND h = handleOf(&widget);
        svc()->DetachVideoPlayEvent(h);
        svc()->AvStopPlay(h);
        svc()->DetachPlayCtrl(h);
    }
    N_HWND handle() { return handleOf(&widget); }

    QWidget widget;
    HandleEvents events;
};

} // namespace

class MediaFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stripNamesChannelStreamAndSecond();
    void snapshots_data();
    void snapshots();
    void snapshotOfAnIdlePane();
    void fisheyeSnapshot_data();
    void fisheyeSnapshot();
    void trackingSnapshot();
    void centralRecording();
    void centralRecordingRefusals();
    void localRecording_data();
    void localRecording();
    void localRecordingRefusals();
    void recordedVideoPlaysItsTime();
    void seekIntoAMinuteNotMade_data();
    void seekIntoAMinuteNotMade();
    void playTimeIsTheShownPicture();
    void playingFiles();

private:
    void setSnapshot(int format);
    void setRecord(int format, unsigned int maxChannels);

    CHN_ID m_camera = -1;
    QString m_folder;
};

void MediaFilesTest::initTestCase()
{
    HalvernTest::writeSite({{QStringLiteral("Cameras"), 2}, {QStringLiteral("Recorders"), 0}});
    HalvernTest::writeVideo({{QStringLiteral("SubStream"), QStringLiteral("640x360@25,1024")}});
    QCOMPARE(svc()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_camera = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(m_camera > 0);
    m_folder = HalvernTest::dataDir() + QStringLiteral("files/");
}

void MediaFilesTest::setSnapshot(int format)
{
    CSnapshotParam p;
    QCOMPARE(svc()->GetSysConfig(SysConfigId::SNAPSHOT, &p), 0);
    p.format = format;
    p.folder = m_folder + QStringLiteral("Snapshot/");
    QCOMPARE(svc()->SetSysConfig(SysConfigId::SNAPSHOT, &p), 0);
}

void MediaFilesTest::setRecord(int format, unsigned int maxChannels)
{
    CRecordParam p;
    QCOMPARE(svc()->GetSysConfig(SysConfigId::RECORD, &p), 0);
    p.localFormat = format;
    p.maxLocalRecordings = maxChannels;
    p.localFolder = m_folder + QStringLiteral("Record/");
    QCOMPARE(svc()->SetSysConfig(SysConfigId::RECORD, &p), 0);
}

void MediaFilesTest::stripNamesChannelStreamAndSecond()
{
    Pane pane;
    QCOMPARE(svc()->AvPlayLive(m_camera, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    HalvernTest::PictureStrip strip;
    QTRY_VERIFY((strip = HalvernTest::readPictureStrip(pane.widget.grab().toImage())).valid);
    QCOMPARE(strip.chnId, m_camera);
    QCOMPARE(strip.stream, 1);
    QVERIFY2(qAbs(strip.second - QDateTime::currentSecsSinceEpoch()) <= 2,
             qPrintable(QString::number(strip.second)));
    // The picture moves on with the clock.
    const qint64 first = strip.second;
    QTRY_VERIFY_WITH_TIMEOUT(
        HalvernTest::readPictureStrip(pane.widget.grab().toImage()).second > first, 4000);
}

void MediaFilesTest::snapshots_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("magick"); // what identify names the format
    QTest::addColumn<QSize>("size");
    QTest::newRow("JPEG of the main stream") << 1 << 0 << "JPEG" << QSize(1920, 1080);
    QTest::newRow("BMP of the sub stream") << 0 << 1 << "BMP3" << QSize(640, 360);
}

void MediaFilesTest::snapshots()
{
    QFETCH(int, format);
    QFETCH(int, stream);
    QFETCH(QString, magick);
    QFETCH(QSize, size);
    setSnapshot(format);
    Pane pane;
    QCOMPARE(svc()->AvPlayLive(m_camera, pane.handle(), stream, 0, 0, WND_PLAY_LIVE), 0);
    QString path;
    QCOMPARE(svc()->AvSnapshot(pane.handle(), 0, path), 0);
    QVERIFY(path.startsWith(m_folder + QStringLiteral("Snapshot/Camera 01")));
    QVERIFY(QFileInfo(path).isFile());
    // Regression: snapshots were 0644 in 0755 folders; what the cameras saw
    // is the owner's alone.
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(modeOf(QFileInfo(path).absolutePath()), 0700);

    // An outside reader agrees on the format and the size.
    QProcess identify;
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
    QVERIFY(identify.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(identify.readAllStandardOutput()).trimmed(),
             QStringLiteral("%1 %2 %3").arg(magick).arg(size.width()).arg(size.height()));
    const HalvernTest::PictureStrip strip = HalvernTest::readPictureStrip(QImage(path));
    QVERIFY(strip.valid);
    QCOMPARE(strip.chnId, m_camera);
    QCOMPARE(strip.stream, stream);

    // Two at once get two files.
    QString second;
    QCOMPARE(svc()->AvSnapshot(pane.handle(), 1, second), 0);
    QVERIFY(second != path && QFileInfo(second).isFile());
}

void MediaFilesTest::snapshotOfAnIdlePane()
{
    Pane pane;
    QString path = QStringLiteral("left over");
    QCOMPARE(svc()->AvSnapshot(pane.handle(), 0, path), int(SvcErr::NOT_FOUND));
    QVERIFY(path.isEmpty());
    QCOMPARE(svc()->AvSnapshot(nullptr, 0, path), int(SvcErr::INVALID_PARAM));
}

void MediaFilesTest::fisheyeSnapshot_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("reader"); // what QImageReader names the format
    QTest::newRow("round picture: one file") << 1 << 0 << QByteArray("jpeg");
    QTest::newRow("dewarped JPEG") << 1 << 3 << QByteArray("jpeg");
    QTest::newRow("dewarped BMP") << 0 << 1 << QByteArray("bmp");
}

// A fisheye shown dewarped: the library writes the round picture and, named
// with "_fisheye" before the suffix, the dewarped one the pane shows.
void MediaFilesTest::fisheyeSnapshot()
{
    QFETCH(int, format);
    QFETCH(int, mode);
    QFETCH(QByteArray, reader);
    setSnapshot(format);
    const CHN_ID fisheye = HalvernTest::firstChannelOf("Camera 02");
    Pane pane;
    QCOMPARE(svc()->AvPlayLive(fisheye, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    unsigned int caps = 0;
    svc()->AvPlayGetCapability(pane.handle(), &caps);
    QVERIFY(caps & 0x1);
    QCOMPARE(svc()->AvSetFishEyePtzFixMode(pane.handle(), tagFisheyePlayerPtzMode(mode),
                                           tagFisheyePlayerfFixMode(0)),
             0);
    QString path;
    QCOMPARE(svc()->AvSnapshot(pane.handle(), 0, path), 0);
    const int dot = path.lastIndexOf('.');
    const QString dewarped = path.left(dot) + QStringLiteral("_fisheye") + path.mid(dot);
    QImageReader round(path);
    QCOMPARE(round.format(), reader);
    const QImage whole = round.read();
    QCOMPARE(whole.size(), QSize(640, 360));
    if (mode == 0) {
        QVERIFY(!QFile::exists(dewarped));
        return;
    }
    QImageReader second(dewarped);
    QCOMPARE(second.format(), reader);
    const QImage laidOut = second.read();
    QCOMPARE(laidOut.size(), whole.size());
    // The dewarped layout is another picture: its cells have dark frames
    // and the round picture's corners are black where the layout is not.
    int differing = 0;
    for (int y = 0; y < whole.height(); y += 9)
        for (int x = 0; x < whole.width(); x += 9)
            if (qAbs(qGray(whole.pixel(x, y)) - qGray(laidOut.pixel(x, y))) > 40)
                ++differing;
    QVERIFY2(differing > 100, qPrintable(QString::number(differing)));
}

// A tracking view: the part the dome follows, enlarged, beside the whole
// picture; around the middle until the operator points elsewhere.
void MediaFilesTest::trackingSnapshot()
{
    setSnapshot(1);
    Pane pane;
    QCOMPARE(svc()->AvPlayLive(m_camera, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(svc()->AvSetVideoAreaStatus(pane.handle(), VIDEO_AREA_TRACKING), 0);
    QString path;
    QCOMPARE(svc()->AvSnapshot(pane.handle(), 0, path), 0);
    svc()->AvSetVideoAreaStatus(pane.handle(), VIDEO_AREA_NORMAL);
    const int dot = path.lastIndexOf('.');
    const QImage whole(path);
    QImageReader reader(path.left(dot) + QStringLiteral("_ptz") + path.mid(dot));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage followed = reader.read();
    QCOMPARE(followed.size(), whole.size());
    // The middle third of the whole picture, three times as large: its
    // centre is the whole picture's centre.
    const QPoint mid(whole.width() / 2, whole.height() / 2);
    QVERIFY(qAbs(qGray(whole.pixel(mid)) - qGray(followed.pixel(mid))) < 40);
    int differing = 0;
    for (int y = 0; y < whole.height(); y += 9)
        for (int x = 0; x < whole.width(); x += 9)
            if (qAbs(qGray(whole.pixel(x, y)) - qGray(followed.pixel(x, y))) > 40)
                ++differing;
    QVERIFY2(differing > 100, qPrintable(QString::number(differing)));
    // Without the tracking view, a single file.
    QString plain;
    QCOMPARE(svc()->AvSnapshot(pane.handle(), 0, plain), 0);
    const int pdot = plain.lastIndexOf('.');
    QVERIFY(!QFile::exists(plain.left(pdot) + QStringLiteral("_ptz") + plain.mid(pdot)));
}

// Central recording: started and stopped from a live pane, shown in the
// play status, kept as a span of the centre's recordings that plays back;
// the pane's play ending ends it with event 70.
void MediaFilesTest::centralRecording()
{
    // Nothing is recorded on a schedule without periods: only the manual
    // recording fills the centre from now on.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    CLocalRecordPlanBean none;
    none.enabled = 1;
    QCOMPARE(svc()->CameraSetLocalRecordPlan(m_camera, none), 0);
    const auto centre = [&](tagRecordSrc src) {
        const int now = int(QDateTime::currentSecsSinceEpoch());
        std::list<CRecordBean> found;
        svc()->AvSearchRecord(m_camera, src, RECORD_TYPE_ALL, now - 86400, now + 86400, found);
        return found;
    };
    QTest::qWait(1100);
    const std::list<CRecordBean> before = centre(SVC_RECORD_SRC_CENTER);

    Pane pane;
    QCOMPARE(svc()->AvPlayLive(m_camera, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(svc()->AvStartManualRec(pane.handle()), 0);
    QCOMPARE(svc()->AvStartManualRec(pane.handle()), 0); // already running
    CPlayStatusBean st;
    QCOMPARE(svc()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nCenterRecord, 1);
    QTest::qWait(2100);
    QCOMPARE(svc()->AvStopManualRec(pane.handle()), 0);
    QCOMPARE(svc()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nCenterRecord, 0);
    QCOMPARE(svc()->AvStopManualRec(pane.handle()), int(SvcErr::NOT_FOUND));
    // Stopped by the pane: no event 70 for it.
    QTest::qWait(200);
    QVERIFY(pane.events.of(SvcEvent::CENTRAL_RECORD_STOPPED).empty());

    const std::list<CRecordBean> after = centre(SVC_RECORD_SRC_CENTER);
    QCOMPARE(after.size(), before.size() + 1);
    const CRecordBean span = after.back();
    QCOMPARE(span.src, int(SVC_RECORD_SRC_CENTER));
    QVERIFY2(span.end - span.begin >= 2 && span.end - span.begin <= 4,
             qPrintable(QStringLiteral("%1-%2").arg(span.begin).arg(span.end)));
    // Only the centre recorded it.
    QCOMPARE(centre(SVC_RECORD_SRC_DEVICE).size(), before.size());

    // The span plays back from the centre.
    Pane player;
    CVideoRecordParam rp;
    rp.chnId = m_camera;
    rp.src = SVC_RECORD_SRC_CENTER;
    rp.begin = span.begin;
    rp.end = span.end;
    rp.start = span.begin;
    QCOMPARE(svc()->AvRecordPlay(player.handle(), rp), 0);

    // Stopping the play ends a running central recording, told by event 70.
    QCOMPARE(svc()->AvStartManualRec(pane.handle()), 0);
    QTest::qWait(1100);
    QCOMPARE(svc()->AvStopPlay(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::CENTRAL_RECORD_STOPPED).size(), size_t(1));
    // Kept as well (joined to the first span when it follows it at once).
    QVERIFY(centre(SVC_RECORD_SRC_CENTER).back().end >= span.end + 1);

    CLocalRecordPlanBean allDay;
    QCOMPARE(svc()->CameraGetDefaultLocalRecordPlan(m_camera, allDay), 0);
    QCOMPARE(svc()->CameraSetLocalRecordPlan(m_camera, allDay), 0);
}

void MediaFilesTest::centralRecordingRefusals()
{
    Pane pane;
    QCOMPARE(svc()->AvStartManualRec(nullptr), int(SvcErr::INVALID_PARAM));
    QCOMPARE(svc()->AvStopManualRec(nullptr), int(SvcErr::INVALID_PARAM));
    // Nothing plays, or recorded video plays: nothing to record.
    QCOMPARE(svc()->AvStartManualRec(pane.handle()), int(SvcErr::NOT_FOUND));
    QCOMPARE(svc()->AvStopManualRec(pane.handle()), int(SvcErr::NOT_FOUND));
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3 * 3600);
    CVideoRecordParam rp;
    rp.chnId = m_camera;
    rp.begin = base;
    rp.end = base + 119;
    rp.start = base;
    QCOMPARE(svc()->AvRecordPlay(pane.handle(), rp), 0);
    QCOMPARE(svc()->AvStartManualRec(pane.handle()), int(SvcErr::NOT_FOUND));
    CPlayStatusBean st;
    svc()->AvPlayGetStatus(pane.handle(), st);
    QCOMPARE(st.nCenterRecord, 0);
}

void MediaFilesTest::localRecording_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("container");
    QTest::newRow("mp4") << 0 << "mp4"
                         << "mov,mp4,m4a,3gp,3g2,mj2";
    QTest::newRow("ts") << 1 << "ts"
                        << "mpegts";
}

void MediaFilesTest::localRecording()
{
    QFETCH(int, format);
    QFETCH(QString, suffix);
    QFETCH(QString, container);
    setRecord(format, 16);
    Pane pane;
    QCOMPARE(svc()->AvPlayLive(m_camera, pane.handle(), 0, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(svc()->AvStartRecord(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::PANE_RECORD_STATE).size(), size_t(1));
    QCOMPARE(pane.events.of(SvcEvent::PANE_RECORD_STATE).front().p3, 0LL);
    CPlayStatusBean st;
    QCOMPARE(svc()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nLocalRecord, 1);
    QTest::qWait(2200);
    QCOMPARE(svc()->AvStopRecord(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::LOCAL_RECORD_DONE).size(), size_t(1));
    const QString path = pane.events.of(SvcEvent::LOCAL_RECORD_DONE).front().path;
    QVERIFY2(path.startsWith(m_folder + QStringLiteral("Record/Camera 01_")), qPrintable(path));
    QCOMPARE(QFileInfo(path).suffix(), suffix);
    QCOMPARE(svc()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nLocalRecord, 0);

    const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(path);
    QVERIFY(probe.ok);
    QCOMPARE(probe.streams, QStringList{QStringLiteral("video:h264")});
    QCOMPARE(probe.format, container);
    QVERIFY2(probe.duration >= 1.5 && probe.duration <= 3.5,
             qPrintable(QString::number(probe.duration)));
    // The file holds the picture the pane's information names.
    int width = 0;
    int height = 0;
    QCOMPARE(svc()->AvVideoGetPictureSize(pane.handle(), width, height), 0);
    QCOMPARE(probe.size, QSize(width, height));

    // Stopping the play ends a running recording with its file.
    QCOMPARE(svc()->AvStartRecord(pane.handle()), 0);
    QCOMPARE(svc()->AvStopPlay(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::LOCAL_RECORD_DONE).size(), size_t(2));
    QVERIFY(QFileInfo(pane.events.of(SvcEvent::LOCAL_RECORD_DONE).back().path).isFile());
}

void MediaFilesTest::localRecordingRefusals()
{
    setRecord(0, 1);
    Pane a;
    Pane b;
    // A sequence's pane does not record.
    QCOMPARE(svc()->AvPlayLive(m_camera, a.handle(), 0, 0, 0, WND_PLAY_SEQUENCE_ITEM), 0);
    QCOMPARE(svc()->AvStartRecord(a.handle()), int(SvcErr::NOT_SUPPORTED));
    // Nothing plays: nothing to record.
    QCOMPARE(svc()->AvStartRecord(b.handle()), int(SvcErr::NOT_FOUND));

    // Over record 3's channel limit: refused and reported as 24.
    QCOMPARE(svc()->AvPlayLive(m_camera, a.handle(), 0, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(svc()->AvPlayLive(m_camera, b.handle(), 0, 0, 0, WND_PLAY_VIEW), 0);
    QCOMPARE(svc()->AvStartRecord(a.handle()), 0);
    QCOMPARE(svc()->AvStartRecord(b.handle()), int(SvcErr::RANGE_EXCEEDED));
    QTRY_COMPARE(b.events.of(SvcEvent::PANE_RECORD_STATE).size(), size_t(1));
    QCOMPARE(b.events.of(SvcEvent::PANE_RECORD_STATE).front().p3, 24LL);
    QCOMPARE(svc()->AvStopRecord(a.handle()), 0);
    QCOMPARE(svc()->AvStartRecord(b.handle()), 0);
    QCOMPARE(svc()->AvStopRecord(b.handle()), 0);
    QTRY_COMPARE(b.events.of(SvcEvent::LOCAL_RECORD_DONE).size(), size_t(1));
}

namespace {

// The second the pane's picture shows, once its strip reads.
qint64 shownSecond(QWidget& w)
{
    HalvernTest::PictureStrip s;
    QElapsedTimer t;
    t.start();
    while (!(s = HalvernTest::readPictureStrip(w.grab().toImage())).valid && t.elapsed() < 5000)
        QTest::qWait(20);
    return s.valid ? s.second : -1;
}

} // namespace

// The play time a pane's clip marks read is the second of the picture the
// pane shows, while it plays and across the piece made before its minute.
void MediaFilesTest::playTimeIsTheShownPicture()
{
    Pane pane;
    pane.widget.resize(640, 360);
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 5 * 3600);
    CVideoRecordParam rp;
    rp.chnId = m_camera;
    rp.begin = base;
    rp.end = base + 119;
    rp.start = base + 3;
    QCOMPARE(svc()->AvRecordPlay(pane.handle(), rp), 0);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) >= 0, 30000);
    for (int i = 0; i < 12; ++i) {
        int before = 0;
        int after = 0;
        QCOMPARE(svc()->AvGetPlayTime(pane.handle(), before), 0);
        const qint64 shown = shownSecond(pane.widget);
        QCOMPARE(svc()->AvGetPlayTime(pane.handle(), after), 0);
        QVERIFY2(shown >= before - 1 && shown <= after,
                 qPrintable(QStringLiteral("shown %1, play time %2 to %3")
                                .arg(shown - base)
                                .arg(before - base)
                                .arg(after - base)));
        QTest::qWait(500);
    }
}

// A recorded span plays the recorded minutes: a seek to T shows T, reverse
// speeds and steps go backwards, the end is reported as event 68.
void MediaFilesTest::recordedVideoPlaysItsTime()
{
    Pane pane;
    pane.widget.resize(640, 360);
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3 * 3600);
    CVideoRecordParam rp;
    rp.chnId = m_camera;
    rp.begin = base;
    rp.end = base + 119;
    rp.start = base + 10;
    QCOMPARE(svc()->AvRecordPlay(pane.handle(), rp), 0);
    CPlayStatusBean st;
    QCOMPARE(svc()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nPlayStatus, 4);
    QCOMPARE(st.lChnId, m_camera);
    // The first recorded minute is made before it shows.
    qint64 shown = -1;
    QTRY_VERIFY_WITH_TIMEOUT((shown = shownSecond(pane.widget)) >= 0, 30000);
    QVERIFY2(shown >= base + 10 && shown <= base + 13, qPrintable(QString::number(shown - base)));
    // Time goes on.
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) >= shown + 1, 4000);

    // A seek into the next recorded minute, which is made first.
    QCOMPARE(svc()->AvSetPlayTime(pane.handle(), base + 75), 0);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(shownSecond(pane.widget) - (base + 75)) <= 1, 20000);

    // Backward at double speed: the picture's time falls.
    QCOMPARE(svc()->AvSpeedPlay(pane.handle(), PLAYBACK_SPEED_BACK_DOUBLE), 0);
    shown = shownSecond(pane.widget);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) <= shown - 2, 10000);
    tagPlaybackSpeed speed = PLAYBACK_SPEED_NORMAL;
    QCOMPARE(svc()->AvGetPlaySpeed(pane.handle(), speed), 0);
    QCOMPARE(int(speed), int(PLAYBACK_SPEED_BACK_DOUBLE));

    // Steps pause and move one picture each way.
    QCOMPARE(svc()->AvPausePlay(pane.handle(), 1), 0);
    QCOMPARE(svc()->AvSetPlayTime(pane.handle(), base + 30), 0);
    QCOMPARE(svc()->AvStepForward(pane.handle()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownSecond(pane.widget), qint64(base + 30), 20000);
    int at = 0;
    QCOMPARE(svc()->AvStepBack(pane.handle()), 0);
    QCOMPARE(svc()->AvStepBack(pane.handle()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownSecond(pane.widget), qint64(base + 29), 20000);
    QTRY_VERIFY(svc()->AvGetPlayTime(pane.handle(), at) == 0 && at == base + 29);
    QCOMPARE(svc()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nPause, 1);

    // Forward to the end: event 68 names the end of the span.
    QCOMPARE(svc()->AvSpeedPlay(pane.handle(), 5), 0);
    QCOMPARE(svc()->AvPausePlay(pane.handle(), 0), 0);
    QCOMPARE(svc()->AvSetPlayTime(pane.handle(), base + 116), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pane.events.of(SvcEvent::PLAYBACK_CONTINUE).size(), size_t(1), 8000);
    QCOMPARE(pane.events.of(SvcEvent::PLAYBACK_CONTINUE).front().p3, qint64(base + 120));

    // Bad requests.
    rp.speed = 99;
    QCOMPARE(svc()->AvRecordPlay(pane.handle(), rp), int(SvcErr::INVALID_PARAM));
    rp.speed = PLAYBACK_SPEED_NORMAL;
    rp.begin = rp.end;
    QCOMPARE(svc()->AvRecordPlay(pane.handle(), rp), int(SvcErr::INVALID_PARAM));
    QCOMPARE(svc()->AvStopPlay(pane.handle()), 0);
    QCOMPARE(svc()->AvSetPlayTime(pane.handle(), base), int(SvcErr::NOT_FOUND));
}

void MediaFilesTest::seekIntoAMinuteNotMade_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("hoursAgo"); // a span of its own: none of its minutes made yet
    QTest::newRow("the middle of the minute") << 30 << 7;
    QTest::newRow("its first second") << 0 << 8;
    QTest::newRow("its last second, then on into the next minute") << 59 << 9;
}

// A seek into a minute that nothing has read yet shows the picture of the
// asked second itself, plays on from it through the pieces made meanwhile,
// and the whole minute is made behind it as a real video file.
void MediaFilesTest::seekIntoAMinuteNotMade()
{
    QFETCH(int, second);
    QFETCH(int, hoursAgo);
    Pane pane;
    pane.widget.resize(640, 360);
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - hoursAgo * 3600);
    CVideoRecordParam rp;
    rp.chnId = m_camera;
    rp.begin = base;
    rp.end = base + 300;
    rp.start = base + 5;
    QCOMPARE(svc()->AvRecordPlay(pane.handle(), rp), 0);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) >= 0, 30000);
    // Playing reads one minute ahead: two minutes on is not made.
    const int minute = base + 120;
    const QString minuteFile = HalvernTest::dataDir()
                               + QStringLiteral("RecordCache/%1/%2.mp4").arg(m_camera).arg(minute);
    QVERIFY(!QFileInfo::exists(minuteFile));
    const int target = minute + second;
    // Paused, the pane holds the sought picture: exactly the asked second.
    QCOMPARE(svc()->AvPausePlay(pane.handle(), 1), 0);
    QCOMPARE(svc()->AvSetPlayTime(pane.handle(), target), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownSecond(pane.widget), qint64(target), 20000);
    int at = 0;
    QCOMPARE(svc()->AvGetPlayTime(pane.handle(), at), 0);
    QCOMPARE(at, target);
    // Playing on goes through the seconds after it, in order.
    QCOMPARE(svc()->AvPausePlay(pane.handle(), 0), 0);
    qint64 last = target;
    QElapsedTimer played;
    played.start();
    while (last < target + 3 && played.elapsed() < 30000) {
        const qint64 shown = shownSecond(pane.widget);
        QVERIFY2(shown >= last && shown <= target + 5,
                 qPrintable(QStringLiteral("%1 after %2").arg(shown - minute).arg(last - minute)));
        last = shown;
        QTest::qWait(100);
    }
    QVERIFY2(last >= target + 3, qPrintable(QString::number(last - minute)));
    // A piece given up because the play was paused or moved is no end of it.
    QVERIFY(pane.events.of(SvcEvent::PLAYBACK_CONTINUE).empty());
    // The whole minute is made behind the piece, and plays on its own.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(minuteFile), 60000);
    const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(minuteFile);
    QVERIFY(probe.ok);
    QCOMPARE(probe.streams, QStringList{QStringLiteral("video:h264")});
    QVERIFY2(qAbs(probe.duration - 60) < 0.5, qPrintable(QString::number(probe.duration)));
}

// A local recording plays as a file; what is not video is refused, not
// crashed on.
void MediaFilesTest::playingFiles()
{
    setRecord(1, 16);
    Pane pane;
    QCOMPARE(svc()->AvPlayLive(m_camera, pane.handle(), 0, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(svc()->AvStartRecord(pane.handle()), 0);
    QTest::qWait(2100);
    QCOMPARE(svc()->AvStopRecord(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::LOCAL_RECORD_DONE).size(), size_t(1));
    const QString path = pane.events.of(SvcEvent::LOCAL_RECORD_DONE).front().path;

    QCOMPARE(svc()->AvFilePlay(pane.handle(), path), 0);
    int length = 0;
    QCOMPARE(svc()->AvGetFileTime(pane.handle(), &length), 0);
    QVERIFY2(length >= 2 && length <= 4, qPrintable(QString::number(length)));
    HalvernTest::PictureStrip s;
    QTRY_VERIFY_WITH_TIMEOUT(
        (s = HalvernTest::readPictureStrip(pane.widget.grab().toImage())).valid, 4000);
    QCOMPARE(s.chnId, m_camera);

    const QString text = m_folder + QStringLiteral("not-video.ts");
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is text, not a transport stream\n");
    f.close();
    QCOMPARE(svc()->AvFilePlay(pane.handle(), text), int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(svc()->AvFilePlay(pane.handle(), m_folder + QStringLiteral("missing.mp4")),
             int(SvcErr::NOT_FOUND));
    length = 0;
    QCOMPARE(svc()->AvGetFileTime(pane.handle(), &length), 0); // the earlier file plays on
}

HALVERN_TEST_MAIN(MediaFilesTest)
#include "tst_media_files.moc"
