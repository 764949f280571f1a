// Files made from what a pane shows, and the picture itself: the live picture
// carries its channel, stream and second in its strip; snapshots are real
// JPEG or BMP pictures at the stream's size; local recordings are real H.264
// files reported by events 126 and 69, refused for sequences and over the
// channel limit.

#include "base/test_picture.h"
#include "core/core.h"
#include "library_under_test.h"
#include "media/frame_engine.h"
#include "media/picture_looks.h"
#include "media/player.h"
#include "media/recorded_video.h"
#include "media/video_file.h"
#include "picture_strip.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_probe.h"

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

#include <sys/stat.h>

using HalvernTest::lib;

namespace {

// Permission bits of a file or folder; -1 when it is missing.
int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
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
        lib()->AttachVideoPlayEvent(&events, handleOf(&widget));
    }
    ~Pane()
    {
        const N_HWND h = handleOf(&widget);
        lib()->DetachVideoPlayEvent(h);
        lib()->AvStopPlay(h);
        lib()->DetachPlayCtrl(h);
    }
    N_HWND handle() { return handleOf(&widget); }

    QWidget widget;
    HandleEvents events;
};

using HalvernTest::shownSecond;
using HalvernTest::showsSecondsAfter;

// The names and sizes of the files below the recorded-video cache: what its
// maker has written so far.
QString cacheWritten()
{
    QStringList files;
    QDirIterator it(HalvernTest::dataDir() + QStringLiteral("RecordCache"), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << QStringLiteral("%1 %2").arg(it.fileInfo().fileName()).arg(it.fileInfo().size());
    }
    files.sort();
    return files.join(QStringLiteral(", "));
}

// Waits for a recorded minute that the library makes behind its players, one
// minute after another, the newest wish first: on loaded cores the minutes a
// player wished after this one can take minutes to make before it. The wait
// ends as a failure only when the maker wrote nothing for a minute. Empty
// when the minute is there, else what the cache held.
QString waitForMinute(const QString& path)
{
    QString written = cacheWritten();
    while (!QFileInfo::exists(path)) {
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(path) || cacheWritten() != written; },
                             60000))
            return QStringLiteral("%1 not made, and nothing written for 60 s: %2")
                .arg(path, written);
        written = cacheWritten();
    }
    return QString();
}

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
    void fisheyePaneShowsEachSecondLaidOut();
    void trackingSnapshot();
    void centralRecording();
    void centralRecordingRefusals();
    void localRecording_data();
    void localRecording();
    void localRecordingRefusals();
    void recordedVideoPlaysItsTime();
    void seekIntoAMinuteNotMade_data();
    void seekIntoAMinuteNotMade();
    void seekShowsTheRecordedPictureOfItsTime_data();
    void seekShowsTheRecordedPictureOfItsTime();
    void seekWhileAPieceStartsIsShownAtOnce();
    void playTimeIsTheShownPicture();
    void hiddenOrPausedPanesMakeNoPictures();
    void resizedPaneGetsPicturesOfItsSize();
    void playingFiles();
    void playSourceIsTheOnePlayed();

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
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_camera = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(m_camera > 0);
    m_folder = HalvernTest::dataDir() + QStringLiteral("files/");
}

void MediaFilesTest::setSnapshot(int format)
{
    CSnapshotParam p;
    QCOMPARE(lib()->GetSysConfig(SysConfigId::SNAPSHOT, &p), 0);
    p.format = format;
    p.folder = m_folder + QStringLiteral("Snapshot/");
    QCOMPARE(lib()->SetSysConfig(SysConfigId::SNAPSHOT, &p), 0);
}

void MediaFilesTest::setRecord(int format, unsigned int maxChannels)
{
    CRecordParam p;
    QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &p), 0);
    p.localFormat = format;
    p.maxLocalRecordings = maxChannels;
    p.localFolder = m_folder + QStringLiteral("Record/");
    QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &p), 0);
}

void MediaFilesTest::stripNamesChannelStreamAndSecond()
{
    Pane pane;
    // The picture is made after the play starts and before it is read, however
    // long either takes.
    const qint64 asked = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(lib()->AvPlayLive(m_camera, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    HalvernTest::PictureStrip strip;
    QTRY_VERIFY((strip = HalvernTest::readPictureStrip(pane.widget.grab().toImage())).valid);
    const qint64 read = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(strip.chnId, m_camera);
    QCOMPARE(strip.stream, 1);
    QVERIFY2(
        strip.second >= asked && strip.second <= read,
        qPrintable(QStringLiteral("%1 not in %2 to %3").arg(strip.second).arg(asked).arg(read)));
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
    QCOMPARE(lib()->AvPlayLive(m_camera, pane.handle(), stream, 0, 0, WND_PLAY_LIVE), 0);
    QString path;
    QCOMPARE(lib()->AvSnapshot(pane.handle(), 0, path), 0);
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
    QCOMPARE(lib()->AvSnapshot(pane.handle(), 1, second), 0);
    QVERIFY(second != path && QFileInfo(second).isFile());
}

void MediaFilesTest::snapshotOfAnIdlePane()
{
    Pane pane;
    QString path = QStringLiteral("left over");
    QCOMPARE(lib()->AvSnapshot(pane.handle(), 0, path), int(SvcErr::NOT_FOUND));
    QVERIFY(path.isEmpty());
    QCOMPARE(lib()->AvSnapshot(nullptr, 0, path), int(SvcErr::INVALID_PARAM));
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
    QCOMPARE(lib()->AvPlayLive(fisheye, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    unsigned int caps = 0;
    lib()->AvPlayGetCapability(pane.handle(), &caps);
    QVERIFY(caps & 0x1);
    QCOMPARE(lib()->AvSetFishEyePtzFixMode(pane.handle(), tagFisheyePlayerPtzMode(mode),
                                           tagFisheyePlayerfFixMode(0)),
             0);
    QString path;
    QCOMPARE(lib()->AvSnapshot(pane.handle(), 0, path), 0);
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
    QCOMPARE(lib()->AvPlayLive(m_camera, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(lib()->AvSetVideoAreaStatus(pane.handle(), VIDEO_AREA_TRACKING), 0);
    QString path;
    QCOMPARE(lib()->AvSnapshot(pane.handle(), 0, path), 0);
    lib()->AvSetVideoAreaStatus(pane.handle(), VIDEO_AREA_NORMAL);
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
    QCOMPARE(lib()->AvSnapshot(pane.handle(), 0, plain), 0);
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
    QCOMPARE(lib()->CameraSetLocalRecordPlan(m_camera, none), 0);
    // One window for every search: a window that moved with the clock would
    // lose its oldest hour's piece when an hour begins between two searches.
    const int now = int(QDateTime::currentSecsSinceEpoch());
    const auto centre = [&](tagRecordSrc src) {
        std::list<CRecordBean> found;
        lib()->AvSearchRecord(m_camera, src, RECORD_TYPE_ALL, now - 86400, now + 86400, found);
        return found;
    };
    Pane pane;
    QCOMPARE(lib()->AvPlayLive(m_camera, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    // The manual span begins a second after the schedule's ended, not joined to it.
    QVERIFY(showsSecondsAfter(pane.widget, now, 2));
    const std::list<CRecordBean> before = centre(SVC_RECORD_SRC_CENTER);

    const qint64 started = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(lib()->AvStartManualRec(pane.handle()), 0);
    QCOMPARE(lib()->AvStartManualRec(pane.handle()), 0); // already running
    CPlayStatusBean st;
    QCOMPARE(lib()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nCenterRecord, 1);
    // Two whole seconds after the start, whichever part of its second it fell in.
    QVERIFY(showsSecondsAfter(pane.widget, started, 3));
    QCOMPARE(lib()->AvStopManualRec(pane.handle()), 0);
    QCOMPARE(lib()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nCenterRecord, 0);
    QCOMPARE(lib()->AvStopManualRec(pane.handle()), int(SvcErr::NOT_FOUND));
    // Stopped by the pane: no event 70 for it.
    lib()->WaitEventsDelivered();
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
    QCOMPARE(lib()->AvRecordPlay(player.handle(), rp), 0);

    // Stopping the play ends a running central recording, told by event 70.
    const qint64 again = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(lib()->AvStartManualRec(pane.handle()), 0);
    QVERIFY(showsSecondsAfter(pane.widget, again, 1));
    QCOMPARE(lib()->AvStopPlay(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::CENTRAL_RECORD_STOPPED).size(), size_t(1));
    // Kept as well (joined to the first span when it follows it at once).
    QVERIFY(centre(SVC_RECORD_SRC_CENTER).back().end >= span.end + 1);

    CLocalRecordPlanBean allDay;
    QCOMPARE(lib()->CameraGetDefaultLocalRecordPlan(m_camera, allDay), 0);
    QCOMPARE(lib()->CameraSetLocalRecordPlan(m_camera, allDay), 0);
}

void MediaFilesTest::centralRecordingRefusals()
{
    Pane pane;
    QCOMPARE(lib()->AvStartManualRec(nullptr), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->AvStopManualRec(nullptr), int(SvcErr::INVALID_PARAM));
    // Nothing plays, or recorded video plays: nothing to record.
    QCOMPARE(lib()->AvStartManualRec(pane.handle()), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->AvStopManualRec(pane.handle()), int(SvcErr::NOT_FOUND));
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3 * 3600);
    CVideoRecordParam rp;
    rp.chnId = m_camera;
    rp.begin = base;
    rp.end = base + 119;
    rp.start = base;
    QCOMPARE(lib()->AvRecordPlay(pane.handle(), rp), 0);
    QCOMPARE(lib()->AvStartManualRec(pane.handle()), int(SvcErr::NOT_FOUND));
    CPlayStatusBean st;
    lib()->AvPlayGetStatus(pane.handle(), st);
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
    QCOMPARE(lib()->AvPlayLive(m_camera, pane.handle(), 0, 0, 0, WND_PLAY_LIVE), 0);
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(lib()->AvStartRecord(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::PANE_RECORD_STATE).size(), size_t(1));
    QCOMPARE(pane.events.of(SvcEvent::PANE_RECORD_STATE).front().p3, 0LL);
    CPlayStatusBean st;
    QCOMPARE(lib()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nLocalRecord, 1);
    // Two whole seconds after the start, whichever part of its second it fell in.
    QVERIFY(showsSecondsAfter(pane.widget, started, 3));
    QCOMPARE(lib()->AvStopRecord(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::LOCAL_RECORD_DONE).size(), size_t(1));
    const QString path = pane.events.of(SvcEvent::LOCAL_RECORD_DONE).front().path;
    QVERIFY2(path.startsWith(m_folder + QStringLiteral("Record/Camera 01_")), qPrintable(path));
    QCOMPARE(QFileInfo(path).suffix(), suffix);
    QCOMPARE(lib()->AvPlayGetStatus(pane.handle(), st), 0);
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
    QCOMPARE(lib()->AvVideoGetPictureSize(pane.handle(), width, height), 0);
    QCOMPARE(probe.size, QSize(width, height));

    // Stopping the play ends a running recording with its file.
    QCOMPARE(lib()->AvStartRecord(pane.handle()), 0);
    QCOMPARE(lib()->AvStopPlay(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::LOCAL_RECORD_DONE).size(), size_t(2));
    QVERIFY(QFileInfo(pane.events.of(SvcEvent::LOCAL_RECORD_DONE).back().path).isFile());
}

void MediaFilesTest::localRecordingRefusals()
{
    setRecord(0, 1);
    Pane a;
    Pane b;
    // A sequence's pane does not record.
    QCOMPARE(lib()->AvPlayLive(m_camera, a.handle(), 0, 0, 0, WND_PLAY_SEQUENCE_ITEM), 0);
    QCOMPARE(lib()->AvStartRecord(a.handle()), int(SvcErr::NOT_SUPPORTED));
    // Nothing plays: nothing to record.
    QCOMPARE(lib()->AvStartRecord(b.handle()), int(SvcErr::NOT_FOUND));

    // Over record 3's channel limit: refused and reported as 24.
    QCOMPARE(lib()->AvPlayLive(m_camera, a.handle(), 0, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(lib()->AvPlayLive(m_camera, b.handle(), 0, 0, 0, WND_PLAY_VIEW), 0);
    QCOMPARE(lib()->AvStartRecord(a.handle()), 0);
    QCOMPARE(lib()->AvStartRecord(b.handle()), int(SvcErr::RANGE_EXCEEDED));
    QTRY_COMPARE(b.events.of(SvcEvent::PANE_RECORD_STATE).size(), size_t(1));
    QCOMPARE(b.events.of(SvcEvent::PANE_RECORD_STATE).front().p3, 24LL);
    QCOMPARE(lib()->AvStopRecord(a.handle()), 0);
    QCOMPARE(lib()->AvStartRecord(b.handle()), 0);
    QCOMPARE(lib()->AvStopRecord(b.handle()), 0);
    QTRY_COMPARE(b.events.of(SvcEvent::LOCAL_RECORD_DONE).size(), size_t(1));
}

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
    QCOMPARE(lib()->AvRecordPlay(pane.handle(), rp), 0);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) >= 0, 30000);
    for (int i = 0; i < 12; ++i) {
        int before = 0;
        int after = 0;
        QCOMPARE(lib()->AvGetPlayTime(pane.handle(), before), 0);
        const qint64 shown = shownSecond(pane.widget);
        QCOMPARE(lib()->AvGetPlayTime(pane.handle(), after), 0);
        QVERIFY2(shown >= before - 1 && shown <= after,
                 qPrintable(QStringLiteral("shown %1, play time %2 to %3")
                                .arg(shown - base)
                                .arg(before - base)
                                .arg(after - base)));
        // The next look is at another picture.
        QVERIFY(QTest::qWaitFor([&] { return shownSecond(pane.widget) != shown; }, 5000));
    }
}

namespace {

// The pictures the library made for the handle so far (0: none).
quint64 picturesMade(N_HWND h)
{
    const auto slot = svc::core().family<svc::media::FrameEngine>().slot(h);
    if (!slot)
        return 0;
    std::lock_guard<std::mutex> lock(slot->mutex);
    return slot->serial;
}

// The newest picture the library made for the handle.
QImage latestPicture(N_HWND h)
{
    const auto slot = svc::core().family<svc::media::FrameEngine>().slot(h);
    if (!slot)
        return QImage();
    std::lock_guard<std::mutex> lock(slot->mutex);
    return slot->latest.copy();
}

// Plays a span of a channel's recorded minutes, from its fourth second.
int playRecordedSpan(N_HWND h, CHN_ID channel, int base)
{
    CVideoRecordParam rp;
    rp.chnId = channel;
    rp.begin = base;
    rp.end = base + 119;
    rp.start = base + 3;
    return lib()->AvRecordPlay(h, rp);
}

} // namespace

// A fisheye pane's pictures laid out from one frame to the next and from
// one second to the next show what the whole picture of their moment laid
// out shows: the new second's time and strip, the moving parts where they are.
void MediaFilesTest::fisheyePaneShowsEachSecondLaidOut()
{
    const CHN_ID fisheye = HalvernTest::firstChannelOf("Camera 02");
    Pane pane;
    QCOMPARE(lib()->AvPlayLive(fisheye, pane.handle(), 1, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(lib()->AvSetFishEyePtzFixMode(pane.handle(), tagFisheyePlayerPtzMode(3),
                                           tagFisheyePlayerfFixMode(0)),
             0);
    const auto slot = svc::core().family<svc::media::FrameEngine>().slot(pane.handle());
    QVERIFY(slot);
    // The moment a picture shows is found among those of the last moments:
    // the still layer of each second drawn once, the moving parts over it.
    std::map<qint64, QImage> stills;
    const auto shownAt = [&](const QImage& picture, svc::media::PictureInfo info, qint64 untilMs) {
        for (qint64 ms = untilMs; ms > untilMs - 400; --ms) {
            QImage& still = stills[ms / 1000];
            if (still.isNull()) {
                info.timeMs = ms;
                still = QImage(picture.size(), QImage::Format_RGB32);
                svc::media::drawStill(still, info);
            }
            QImage whole = still.copy();
            svc::media::drawMotion(whole, ms);
            if (svc::media::fisheyeLayout(whole, info.fisheyeMount, info.fisheyeMode) == picture)
                return ms;
        }
        return qint64(-1);
    };
    quint64 last = 0;
    QSet<qint64> seconds;
    for (int checked = 0; seconds.size() < 3; ++checked) {
        QVERIFY(checked < 100);
        QTRY_VERIFY_WITH_TIMEOUT(picturesMade(pane.handle()) > last, 5000);
        QImage picture;
        svc::media::PictureInfo info;
        bool current = false;
        {
            std::lock_guard<std::mutex> lock(slot->mutex);
            last = slot->serial;
            picture = slot->latest.copy();
            info = slot->info;
            // The first pictures may have been drawn before the pane's
            // mode was set (the play starts drawing at once).
            current = slot->stillInfoSerial == slot->infoSerial;
            QCOMPARE(slot->latestMotionMs, qint64(-1));
        }
        QVERIFY(info.fisheye);
        if (!current)
            continue;
        const qint64 ms = shownAt(picture, info, svc::media::FrameEngine::deviceNowMs());
        QVERIFY2(ms >= 0, qPrintable(QStringLiteral("picture %1 shows no moment").arg(checked)));
        seconds.insert(ms / 1000);
    }
}

// A hidden pane's play goes on without a picture made for it, and a paused
// pane makes the picture it stops at and no more, while another pane plays.
void MediaFilesTest::hiddenOrPausedPanesMakeNoPictures()
{
    Pane hidden;
    Pane paused;
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 4 * 3600);
    QCOMPARE(playRecordedSpan(hidden.handle(), m_camera, base), 0);
    QCOMPARE(playRecordedSpan(paused.handle(), m_camera, base), 0);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(hidden.widget) >= 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(paused.widget) >= 0, 30000);

    QCOMPARE(lib()->AvPausePlay(paused.handle(), 1), 0);
    QCOMPARE(lib()->AvSetPlayTime(paused.handle(), base + 20), 0);
    int at = 0;
    // The picture it stops at is made once.
    QTRY_VERIFY(svc::media::playerShownTime(paused.handle(), at) == 0 && at == base + 20);
    const quint64 pausedMade = picturesMade(paused.handle());
    hidden.widget.hide();
    const quint64 hiddenMade = picturesMade(hidden.handle());
    int from = 0;
    QCOMPARE(lib()->AvGetPlayTime(hidden.handle(), from), 0);
    QTRY_VERIFY_WITH_TIMEOUT(lib()->AvGetPlayTime(hidden.handle(), at) == 0 && at >= from + 3,
                             10000);
    // One picture may have been on its way when the pane was hidden.
    QVERIFY2(picturesMade(hidden.handle()) <= hiddenMade + 1,
             qPrintable(QString::number(picturesMade(hidden.handle()) - hiddenMade)));
    QCOMPARE(picturesMade(paused.handle()), pausedMade);
    CStreamStatBean stats;
    QCOMPARE(lib()->AvVideoGetStatistics(hidden.handle(), stats), 0);
    QCOMPARE(stats.nFrameRate, 0);

    // Shown again, it has pictures of the time it reached.
    hidden.widget.show();
    QTRY_VERIFY(picturesMade(hidden.handle()) > hiddenMade + 2);
    QVERIFY(shownSecond(hidden.widget) >= from + 2);
}

// A pane resized while it plays gets pictures made at its new size, which
// show the recorded picture of the play time.
void MediaFilesTest::resizedPaneGetsPicturesOfItsSize()
{
    Pane pane;
    pane.widget.resize(640, 360);
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 6 * 3600);
    QCOMPARE(playRecordedSpan(pane.handle(), m_camera, base), 0);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) >= 0, 30000);
    for (const QSize size : {QSize(481, 271), QSize(320, 180)}) {
        pane.widget.resize(size);
        QTRY_COMPARE(latestPicture(pane.handle()).size(), size);
        int before = 0;
        int after = 0;
        QCOMPARE(lib()->AvGetPlayTime(pane.handle(), before), 0);
        const HalvernTest::PictureStrip strip = HalvernTest::readPictureStrip(
            latestPicture(pane.handle()));
        QCOMPARE(lib()->AvGetPlayTime(pane.handle(), after), 0);
        QVERIFY(strip.valid);
        QCOMPARE(strip.chnId, qint64(m_camera));
        QVERIFY2(strip.second >= before - 1 && strip.second <= after,
                 qPrintable(
                     QStringLiteral("%1 against %2").arg(strip.second - base).arg(before - base)));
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
    QCOMPARE(lib()->AvRecordPlay(pane.handle(), rp), 0);
    CPlayStatusBean st;
    QCOMPARE(lib()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nPlayStatus, 4);
    QCOMPARE(st.lChnId, m_camera);
    // The first recorded minute is made before it shows.
    qint64 shown = -1;
    QTRY_VERIFY_WITH_TIMEOUT((shown = shownSecond(pane.widget)) >= 0, 30000);
    QVERIFY2(shown >= base + 10 && shown <= base + 13, qPrintable(QString::number(shown - base)));
    // Time goes on.
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) >= shown + 1, 10000);

    // A seek into the next recorded minute, which is made first.
    QCOMPARE(lib()->AvSetPlayTime(pane.handle(), base + 75), 0);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(shownSecond(pane.widget) - (base + 75)) <= 1, 20000);

    // Backward at double speed: the picture's time falls.
    QCOMPARE(lib()->AvSpeedPlay(pane.handle(), PLAYBACK_SPEED_BACK_DOUBLE), 0);
    shown = shownSecond(pane.widget);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) <= shown - 2, 10000);
    tagPlaybackSpeed speed = PLAYBACK_SPEED_NORMAL;
    QCOMPARE(lib()->AvGetPlaySpeed(pane.handle(), speed), 0);
    QCOMPARE(int(speed), int(PLAYBACK_SPEED_BACK_DOUBLE));

    // Steps pause and move one picture each way.
    QCOMPARE(lib()->AvPausePlay(pane.handle(), 1), 0);
    QCOMPARE(lib()->AvSetPlayTime(pane.handle(), base + 30), 0);
    QCOMPARE(lib()->AvStepForward(pane.handle()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownSecond(pane.widget), qint64(base + 30), 20000);
    int at = 0;
    QCOMPARE(lib()->AvStepBack(pane.handle()), 0);
    QCOMPARE(lib()->AvStepBack(pane.handle()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownSecond(pane.widget), qint64(base + 29), 20000);
    QTRY_VERIFY(lib()->AvGetPlayTime(pane.handle(), at) == 0 && at == base + 29);
    QCOMPARE(lib()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nPause, 1);

    // Forward to the end: event 68 names the end of the span.
    QCOMPARE(lib()->AvSpeedPlay(pane.handle(), 5), 0);
    QCOMPARE(lib()->AvPausePlay(pane.handle(), 0), 0);
    QCOMPARE(lib()->AvSetPlayTime(pane.handle(), base + 116), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pane.events.of(SvcEvent::PLAYBACK_CONTINUE).size(), size_t(1), 8000);
    QCOMPARE(pane.events.of(SvcEvent::PLAYBACK_CONTINUE).front().p3, qint64(base + 120));

    // Bad requests.
    rp.speed = 99;
    QCOMPARE(lib()->AvRecordPlay(pane.handle(), rp), int(SvcErr::INVALID_PARAM));
    rp.speed = PLAYBACK_SPEED_NORMAL;
    rp.begin = rp.end;
    QCOMPARE(lib()->AvRecordPlay(pane.handle(), rp), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->AvStopPlay(pane.handle()), 0);
    QCOMPARE(lib()->AvSetPlayTime(pane.handle(), base), int(SvcErr::NOT_FOUND));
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
    QCOMPARE(lib()->AvRecordPlay(pane.handle(), rp), 0);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) >= 0, 30000);
    // Playing reads one minute ahead: two minutes on is not made.
    const int minute = base + 120;
    const QString minuteFile = HalvernTest::dataDir()
                               + QStringLiteral("RecordCache/%1/%2.mp4").arg(m_camera).arg(minute);
    QVERIFY(!QFileInfo::exists(minuteFile));
    const int target = minute + second;
    // Paused, the pane holds the sought picture: exactly the asked second.
    QCOMPARE(lib()->AvPausePlay(pane.handle(), 1), 0);
    QCOMPARE(lib()->AvSetPlayTime(pane.handle(), target), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownSecond(pane.widget), qint64(target), 20000);
    int at = 0;
    QCOMPARE(lib()->AvGetPlayTime(pane.handle(), at), 0);
    QCOMPARE(at, target);
    // Playing on goes through the seconds after it, in order. The next
    // second may wait for its piece to be made, as long as the sought
    // picture may (on two loaded cores, over 5 s).
    QCOMPARE(lib()->AvPausePlay(pane.handle(), 0), 0);
    qint64 last = target;
    QElapsedTimer played;
    played.start();
    while (last < target + 3 && played.elapsed() < 60000) {
        const qint64 shown = shownSecond(pane.widget);
        QVERIFY2(shown >= last && shown <= target + 5,
                 qPrintable(QStringLiteral("%1 after %2").arg(shown - minute).arg(last - minute)));
        last = shown;
        QVERIFY(QTest::qWaitFor([&] { return shownSecond(pane.widget) != last; }, 20000));
    }
    QVERIFY2(last >= target + 3, qPrintable(QString::number(last - minute)));
    // A piece given up because the play was paused or moved is no end of it.
    QVERIFY(pane.events.of(SvcEvent::PLAYBACK_CONTINUE).empty());
    // The whole minute is made behind the piece, and plays on its own.
    const QString notMade = waitForMinute(minuteFile);
    QVERIFY2(notMade.isEmpty(), qPrintable(notMade));
    const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(minuteFile);
    QVERIFY(probe.ok);
    QCOMPARE(probe.streams, QStringList{QStringLiteral("video:h264")});
    QVERIFY2(qAbs(probe.duration - 60) < 0.5, qPrintable(QString::number(probe.duration)));
}

void MediaFilesTest::seekShowsTheRecordedPictureOfItsTime_data()
{
    QTest::addColumn<QSize>("paneSize");
    QTest::addColumn<int>("steps"); // taken after the seek, paused
    QTest::addColumn<int>("hoursAgo");
    QTest::newRow("a seek, at the recorded size") << QSize(640, 360) << 0 << 10;
    QTest::newRow("a seek, smaller pane of odd width and height") << QSize(417, 235) << 0 << 11;
    QTest::newRow("a seek and two steps on, larger pane") << QSize(701, 397) << 2 << 12;
    QTest::newRow("a seek and a step back") << QSize(417, 235) << -1 << 13;
}

namespace {

// The mean difference of a channel of two pictures of one size inside r,
// 0 to 255.
double meanDifferenceIn(const QImage& a, const QImage& b, const QRect& r)
{
    qint64 sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q))
                   + qAbs(qBlue(p) - qBlue(q));
        }
    return r.isEmpty() ? 0 : double(sum) / (3.0 * r.width() * r.height());
}

} // namespace

// A seek into a minute not made yet, and steps from there, show the picture
// of their own time at the pane's size: the one the recorded minute, once
// made, decodes for that time, not one a frame before or after it.
void MediaFilesTest::seekShowsTheRecordedPictureOfItsTime()
{
    QFETCH(QSize, paneSize);
    QFETCH(int, steps);
    QFETCH(int, hoursAgo);
    Pane pane;
    pane.widget.resize(paneSize);
    QTRY_COMPARE(pane.widget.size(), paneSize);
    const N_HWND h = pane.handle();
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - hoursAgo * 3600);
    CVideoRecordParam rp;
    rp.chnId = m_camera;
    rp.begin = base;
    rp.end = base + 300;
    rp.start = base + 5;
    QCOMPARE(lib()->AvRecordPlay(h, rp), 0);
    QTRY_VERIFY_WITH_TIMEOUT(shownSecond(pane.widget) >= 0, 30000);
    QCOMPARE(lib()->AvPausePlay(h, 1), 0);
    // Playing reads one minute ahead: the second minute after it is not made.
    const int minute = base + 120;
    const QString minuteFile = HalvernTest::dataDir()
                               + QStringLiteral("RecordCache/%1/%2.mp4").arg(m_camera).arg(minute);
    QVERIFY(!QFileInfo::exists(minuteFile));
    const int target = minute + 17;
    QCOMPARE(lib()->AvSetPlayTime(h, target), 0);
    int at = 0;
    QTRY_VERIFY_WITH_TIMEOUT(svc::media::playerShownTime(h, at) == 0 && at == target, 20000);
    quint64 made = picturesMade(h);
    for (int i = 0; i < qAbs(steps); ++i) {
        QCOMPARE(steps > 0 ? lib()->AvStepForward(h) : lib()->AvStepBack(h), 0);
        QTRY_VERIFY_WITH_TIMEOUT(picturesMade(h) == made + 1, 20000);
        made = picturesMade(h);
    }
    const QImage shown = latestPicture(h);
    QCOMPARE(shown.size(), paneSize);

    // The minute made behind it, decoded: the pictures around the one asked.
    const QString notMade = waitForMinute(minuteFile);
    QVERIFY2(notMade.isEmpty(), qPrintable(notMade));
    const int fps = svc::core().settings().recordStream.fps;
    const int picture = 17 * fps + steps;
    svc::media::VideoReader reader;
    QCOMPARE(reader.open(minuteFile), 0);
    QCOMPARE(reader.seek(double(picture - 1) / fps), 0);
    std::vector<QImage> around; // pictures picture - 1, picture and picture + 1
    double sec = 0;
    while (around.size() < 3 && reader.decode(sec))
        around.push_back(reader.picture(paneSize));
    QCOMPARE(around.size(), size_t(3));
    QVERIFY(qAbs(sec - double(picture + 1) / fps) < 1e-3);

    // Compared where the moving parts of the three pictures are, scaled to
    // the pane: elsewhere the pictures of one second are alike.
    const QSize recorded(svc::core().settings().recordStream.width,
                         svc::core().settings().recordStream.height);
    QRect moving;
    for (int k = picture - 1; k <= picture + 1; ++k)
        for (const QRect& r :
             svc::media::motionRects(recorded, qint64(target - 17) * 1000 + qint64(k) * 1000 / fps))
            moving |= r;
    const QRect inPane = QRect(moving.x() * paneSize.width() / recorded.width(),
                               moving.y() * paneSize.height() / recorded.height(),
                               moving.width() * paneSize.width() / recorded.width(),
                               moving.height() * paneSize.height() / recorded.height())
                             .intersected(QRect(QPoint(0, 0), paneSize));
    const QRect whole(QPoint(0, 0), paneSize);
    const double own = meanDifferenceIn(shown, around[1], inPane);
    const QString what = QStringLiteral("own %1, before %2, after %3, whole %4")
                             .arg(own)
                             .arg(meanDifferenceIn(shown, around[0], inPane))
                             .arg(meanDifferenceIn(shown, around[2], inPane))
                             .arg(meanDifferenceIn(shown, around[1], whole));
    QVERIFY2(meanDifferenceIn(shown, around[1], whole) < 10, qPrintable(what));
    QVERIFY2(own < meanDifferenceIn(shown, around[0], inPane), qPrintable(what));
    QVERIFY2(own < meanDifferenceIn(shown, around[2], inPane), qPrintable(what));
}

namespace {

// Holds the pieces of minutes not made yet before their encoders start,
// while it is closed: as long as a slow encoder start takes.
std::mutex g_pieceGateMutex;
std::condition_variable g_pieceGateWake;
bool g_pieceGateClosed = false;
int g_piecesHeld = 0;

void pieceGateHook()
{
    std::unique_lock<std::mutex> lock(g_pieceGateMutex);
    ++g_piecesHeld;
    g_pieceGateWake.wait(lock, [] { return !g_pieceGateClosed; });
    --g_piecesHeld;
}

int piecesHeld()
{
    std::lock_guard<std::mutex> lock(g_pieceGateMutex);
    return g_piecesHeld;
}

void setPieceGate(bool closed)
{
    {
        std::lock_guard<std::mutex> lock(g_pieceGateMutex);
        g_pieceGateClosed = closed;
    }
    g_pieceGateWake.notify_all();
}

} // namespace

// A seek that lands while the player starts the encoder of a piece to play
// on shows the sought second's picture without waiting for that encoder,
// and playing goes on from it, decoded, once pieces are made again.
void MediaFilesTest::seekWhileAPieceStartsIsShownAtOnce()
{
    Pane pane;
    pane.widget.resize(640, 360);
    // Opened before the pane goes (its player ends once its pieces can).
    setPieceGate(true);
    svc::media::setPieceStartHookForTests(&pieceGateHook);
    struct OpenGate
    {
        ~OpenGate()
        {
            setPieceGate(false);
            svc::media::setPieceStartHookForTests(nullptr);
        }
    } openAtEnd;
    const N_HWND h = pane.handle();
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 14 * 3600);
    CVideoRecordParam rp;
    rp.chnId = m_camera;
    rp.begin = base;
    rp.end = base + 300;
    rp.start = base + 5;
    QCOMPARE(lib()->AvRecordPlay(h, rp), 0);
    // The first picture is drawn at once; the piece to play on from it
    // waits before its encoder starts.
    int at = 0;
    QTRY_VERIFY_WITH_TIMEOUT(svc::media::playerShownTime(h, at) == 0 && at == base + 5, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(piecesHeld() > 0, 20000);
    // Playing reads one minute ahead: the fourth minute is not made.
    const int target = base + 200;
    QVERIFY(!QFileInfo::exists(svc::media::RecordedVideo::minutePath(m_camera, base + 180)));
    QCOMPARE(lib()->AvSetPlayTime(h, target), 0);
    QTRY_VERIFY_WITH_TIMEOUT(svc::media::playerShownTime(h, at) == 0 && at == target, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(shownSecond(pane.widget), qint64(target), 20000);
    QVERIFY(piecesHeld() > 0);
    // What shows is drawn for the minute not made: nothing is decoded yet.
    double decoded = 0;
    QCOMPARE(svc::media::playerDecodedShownTime(h, decoded), int(SvcErr::NOT_FOUND));

    setPieceGate(false);
    QTRY_VERIFY_WITH_TIMEOUT(svc::media::playerDecodedShownTime(h, decoded) == 0, 30000);
    QVERIFY2(decoded >= target && decoded < target + 2, qPrintable(QString::number(decoded)));
    QTRY_VERIFY_WITH_TIMEOUT(lib()->AvGetPlayTime(h, at) == 0 && at >= target + 2, 30000);
    QVERIFY(at <= target + 10);
    QVERIFY(pane.events.of(SvcEvent::PLAYBACK_CONTINUE).empty());
}

// A local recording plays as a file; what is not video is refused, not
// crashed on.
void MediaFilesTest::playingFiles()
{
    setRecord(1, 16);
    Pane pane;
    QCOMPARE(lib()->AvPlayLive(m_camera, pane.handle(), 0, 0, 0, WND_PLAY_LIVE), 0);
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(lib()->AvStartRecord(pane.handle()), 0);
    // Two whole seconds after the start, whichever part of its second it fell in.
    QVERIFY(showsSecondsAfter(pane.widget, started, 3));
    QCOMPARE(lib()->AvStopRecord(pane.handle()), 0);
    QTRY_COMPARE(pane.events.of(SvcEvent::LOCAL_RECORD_DONE).size(), size_t(1));
    const QString path = pane.events.of(SvcEvent::LOCAL_RECORD_DONE).front().path;

    QCOMPARE(lib()->AvFilePlay(pane.handle(), path), 0);
    // A file plays in its own state, both as read and as announced.
    CPlayStatusBean st;
    QCOMPARE(lib()->AvPlayGetStatus(pane.handle(), st), 0);
    QCOMPARE(st.nPlayStatus, 5);
    QTRY_VERIFY(!pane.events.of(SvcEvent::PLAY_STATE).empty()
                && pane.events.of(SvcEvent::PLAY_STATE).back().p2 == 5);
    int length = 0;
    QCOMPARE(lib()->AvGetFileTime(pane.handle(), &length), 0);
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
    QCOMPARE(lib()->AvFilePlay(pane.handle(), text), int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(lib()->AvFilePlay(pane.handle(), m_folder + QStringLiteral("missing.mp4")),
             int(SvcErr::NOT_FOUND));
    length = 0;
    QCOMPARE(lib()->AvGetFileTime(pane.handle(), &length), 0); // the earlier file plays on
    tagRecordSrc src = SVC_RECORD_SRC_DEVICE;
    QCOMPARE(lib()->AvGetPlaySrc(pane.handle(), src), 0);
    QCOMPARE(src, SVC_RECORD_SRC_LOCAL);
}

// The source read back is the one the play was asked for; a live or idle
// pane plays none.
void MediaFilesTest::playSourceIsTheOnePlayed()
{
    Pane pane;
    tagRecordSrc src = SVC_RECORD_SRC_BACKUP;
    QCOMPARE(lib()->AvGetPlaySrc(pane.handle(), src), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->AvPlayLive(m_camera, pane.handle(), 0, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(lib()->AvGetPlaySrc(pane.handle(), src), int(SvcErr::NOT_FOUND));
    const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 5 * 3600);
    for (const tagRecordSrc asked : {SVC_RECORD_SRC_CENTER, SVC_RECORD_SRC_DEVICE}) {
        CVideoRecordParam rp;
        rp.chnId = m_camera;
        rp.begin = base;
        rp.end = base + 119;
        rp.start = base;
        rp.src = asked;
        QCOMPARE(lib()->AvRecordPlay(pane.handle(), rp), 0);
        QCOMPARE(lib()->AvGetPlaySrc(pane.handle(), src), 0);
        QCOMPARE(src, asked);
    }
    QCOMPARE(lib()->AvStopPlay(pane.handle()), 0);
    QCOMPARE(lib()->AvGetPlaySrc(pane.handle(), src), int(SvcErr::NOT_FOUND));
}

HALVERN_TEST_MAIN(MediaFilesTest)
#include "tst_media_files.moc"
