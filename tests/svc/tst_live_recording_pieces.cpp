// A real camera's recording as its stream goes on: a hidden pane records
// without decoding, a stream behind its pool or stopped while behind keeps
// every picture that came before the stop, a camera that drops leaves two
// whole files, and a recording handed over to a schedule's stream keeps
// each picture once; each piece is named and listed where its first
// picture was taken, and the centre's recording is found by the search,
// plays back in a pane and after a seek, and downloads.

#include "download_recorder.h"
#include "live_camera.h"
#include "live_recordings_fixture.h"
#include "media/ffmpeg_lib.h"
#include "media/kept_recordings.h"
#include "media/live_recording.h"
#include "media/live_stream.h"
#include "media/local_records.h"
#include "media/video_reader.h"
#include "test_env.h"
#include "video_probe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

using namespace HalvernTest;

namespace {

// Takes a live stream's packets beside its recordings, and holds up the
// stream's job at its first until the stream has dropped pictures from its
// decoding, as a pool too busy for the stream would: the packets meanwhile
// wait in the stream's queue. holds: on after that, until letGo().
class StallingSink : public svc::media::LivePacketSink
{
public:
    explicit StallingSink(N_HWND h, bool holds = false)
        : m_h(h)
        , m_holds(holds)
    {
        svc::media::LiveStatistics now;
        svc::media::liveStatistics(h, now);
        m_droppedBefore = now.dropped;
    }
    void packet(const AVPacket* packet, const AVStream* stream, const QSize& size,
                const AVStream* sound) override
    {
        (void)packet;
        (void)stream;
        (void)size;
        (void)sound;
        if (!m_stalled.exchange(true)) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            svc::media::LiveStatistics now;
            while (svc::media::liveStatistics(m_h, now)
                   && (now.dropped == m_droppedBefore || (m_holds && !m_letGo))
                   && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            m_behind = now.dropped > m_droppedBefore;
            m_released = true;
        }
        if (m_released)
            ++m_packetsAfter;
    }
    void lost() override {}

    bool released() const { return m_released; }
    bool behind() const { return m_behind; }
    int packetsAfter() const { return m_packetsAfter; }
    qint64 droppedBefore() const { return m_droppedBefore; }
    void letGo() { m_letGo = true; }

private:
    N_HWND m_h;
    const bool m_holds;
    std::atomic<bool> m_letGo{false};
    qint64 m_droppedBefore = 0;
    std::atomic<bool> m_stalled{false};
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_behind{false};
    std::atomic<int> m_packetsAfter{0};
};

// The tests' server as a camera of 320x180 pictures (with AAC sound when
// asked), what it sends written down, played on a pane of its own or on a
// headless stream as the centre's schedule plays one.
struct WrittenDownCamera
{
    QTemporaryDir served;
    const QString sent = served.filePath(QStringLiteral("sent.es"));
    RtspServer server;
    FakeOnvif onvif;
    std::unique_ptr<LivePane> shown;
    char byte = 0;
    N_HWND h = reinterpret_cast<N_HWND>(&byte);

    explicit WrittenDownCamera(bool sound)
        : server({streamOf(sent, sound)})
    {}

    static RtspServer::Stream streamOf(const QString& sent, bool sound)
    {
        RtspServer::Stream stream{QStringLiteral("/live"),
                                  QStringLiteral("h264"),
                                  QSize(320, 180),
                                  25,
                                  QStringLiteral("bars"),
                                  sent,
                                  sound};
        stream.soundCodec = QStringLiteral("aac");
        return stream;
    }

    // Empty once the camera plays (its stream opened, not yet up); else why not.
    QString play(CHN_ID camera, bool pane)
    {
        if (!server.start())
            return QString::fromUtf8(server.errors());
        onvif.set(camera, {endpointOf(server, QStringLiteral("/live"), QSize(320, 180))});
        if (!pane) {
            svc::media::startHeadlessStream(h, camera, 0);
            return QString();
        }
        shown = std::make_unique<LivePane>(QSize(160, 90));
        h = shown->h;
        const int rc = manager()->AvPlayLive(camera, h, 0, 0, 0, WND_PLAY_LIVE);
        return rc == 0 ? QString() : QStringLiteral("the pane's play failed: %1").arg(rc);
    }

    svc::media::LiveStatistics statistics() const
    {
        svc::media::LiveStatistics now;
        svc::media::liveStatistics(h, now);
        return now;
    }

    QList<QByteArray> sentPictures() const
    {
        QFile file(sent);
        return file.open(QIODevice::ReadOnly) ? codedPictures(file.readAll(), false)
                                              : QList<QByteArray>();
    }
};

} // namespace

class LiveRecordingPiecesTest : public QObject, protected LiveRecordingSite
{
    Q_OBJECT

private slots:
    void initTestCase() { startSite(); }
    void cleanupTestCase() { endSite(); }
    void init() { newLocalFolder(); }

    // What nothing shows is not decoded. A pane hidden while it records
    // (another page shown) decodes no picture, while its recording grows on
    // and a snapshot of it is still the camera's picture; shown again, it
    // decodes from the last key frame and paints at once. A pane that never
    // showed records at the stream's own size (taken from its parameter
    // sets), and a stream read for the centre alone decodes nothing at all.
    void hiddenStreamsRecordWithoutDecoding()
    {
        RtspServer::Stream stream{QStringLiteral("/live"), QStringLiteral("h264"),
                                  QSize(480, 270),         25,
                                  QStringLiteral("red"),   {}};
        stream.bframes = true;
        stream.gop = 2.0;
        RtspServer server({stream});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), QSize(480, 270))});
        setLocalFormat(0);
        const auto decoded = [](N_HWND h) {
            svc::media::LiveStatistics st;
            return svc::media::liveStatistics(h, st) ? st.decoded : -1;
        };
        const auto partSize = [this] {
            const QStringList parts = filesIn(m_local, QStringLiteral(".mp4.part"));
            return parts.size() == 1 ? QFileInfo(m_local + parts.first()).size() : qint64(-1);
        };
        // The file is written out at each key frame: grown through n more.
        const auto growsThrough = [&partSize](int n) {
            for (int i = 0; i < n; ++i) {
                const qint64 from = partSize();
                if (!QTest::qWaitFor([&] { return partSize() > from; }, 15000))
                    return false;
            }
            return true;
        };
        {
            LivePane pane(QSize(240, 135));
            QCOMPARE(manager()->AvPlayLive(m_camera, pane.h, 0, 0, 0, WND_PLAY_LIVE), 0);
            QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(pane.widget), Qt::red), 15000);
            QCOMPARE(manager()->AvStartRecord(pane.h), 0);
            QTRY_VERIFY_WITH_TIMEOUT(partSize() > 0, 15000);

            pane.widget.hide();
            // What was on its way when the pane went: one picture at most.
            QVERIFY(growsThrough(1));
            const qint64 hidden = decoded(pane.h);
            // Two key frames on: the file grows, nothing is decoded.
            QVERIFY(growsThrough(2));
            QCOMPARE(decoded(pane.h), hidden);
            // Its size comes from a parser of its own meanwhile.
            QCOMPARE(svc::media::VideoReader::liveSizeParsers(), 1);

            QString snapshot;
            QCOMPARE(manager()->AvSnapshot(pane.h, 0, snapshot), 0);
            const QImage picture(snapshot);
            QCOMPARE(picture.size(), QSize(480, 270));
            QVERIFY(nearColour(picture.pixelColor(240, 135), Qt::red));
            QVERIFY(decoded(pane.h) > hidden);

            pane.widget.show();
            QTRY_VERIFY_WITH_TIMEOUT(decoded(pane.h) > hidden + 25, 15000);
            // Decoded again: the parser and the parameter sets it kept beside
            // the decoder's are let go.
            QCOMPARE(svc::media::VideoReader::liveSizeParsers(), 0);
            QTRY_VERIFY(nearColour(liveMiddle(pane.widget), Qt::red));
            QCOMPARE(manager()->AvStopRecord(pane.h), 0);
            QTRY_COMPARE(pane.events.count(69, -1), 1);
        }
        QStringList files = filesIn(m_local, QStringLiteral(".mp4"));
        QCOMPARE(files.size(), 1);
        VideoProbe probe = probeVideo(m_local + files.first());
        QVERIFY(probe.ok);
        QCOMPARE(probe.size, QSize(480, 270));
        QCOMPARE(decodeComplaints(m_local + files.first()), QString());

        // Never shown: played and recorded hidden.
        QVERIFY(QFile::remove(m_local + files.first()));
        {
            LivePane pane(QSize(240, 135));
            pane.widget.hide();
            QCOMPARE(manager()->AvPlayLive(m_camera, pane.h, 0, 0, 0, WND_PLAY_LIVE), 0);
            QTRY_VERIFY_WITH_TIMEOUT(liveStatus(pane.h).nPlaying != 0, 15000);
            QCOMPARE(manager()->AvStartRecord(pane.h), 0);
            QTRY_VERIFY_WITH_TIMEOUT(partSize() > 0, 15000);
            QVERIFY(growsThrough(2));
            QCOMPARE(decoded(pane.h), qint64(0));
            QCOMPARE(manager()->AvStopRecord(pane.h), 0);
            QTRY_COMPARE(pane.events.count(69, -1), 1);
        }
        files = filesIn(m_local, QStringLiteral(".mp4"));
        QCOMPARE(files.size(), 1);
        probe = probeVideo(m_local + files.first());
        QVERIFY(probe.ok);
        QCOMPARE(probe.size, QSize(480, 270));
        QVERIFY2(probe.duration >= 1.0, qPrintable(QString::number(probe.duration)));

        // The centre's stream of a schedule: no pane at all.
        const QString centre = HalvernTest::dataDir()
                               + QStringLiteral("CentreRecordings/%1/").arg(m_camera);
        char byte = 0;
        const auto key = reinterpret_cast<N_HWND>(&byte);
        svc::media::startHeadlessStream(key, m_camera, 0);
        QVERIFY(svc::media::startKeptRecording(key, m_camera));
        const auto centrePart = [&centre] {
            const QStringList parts = filesIn(centre, QStringLiteral(".ts.part"));
            return parts.size() == 1 ? QFileInfo(centre + parts.first()).size() : qint64(-1);
        };
        QTRY_VERIFY_WITH_TIMEOUT(centrePart() > 0, 15000);
        for (int i = 0; i < 2; ++i) {
            const qint64 from = centrePart();
            QTRY_VERIFY_WITH_TIMEOUT(centrePart() > from, 15000);
        }
        svc::media::LiveStatistics headless;
        QVERIFY(svc::media::liveStatistics(key, headless));
        QVERIFY(headless.up && headless.frameRate > 0);
        QCOMPARE(headless.decoded, qint64(0));
        QVERIFY(svc::media::endKeptRecording(key));
        svc::media::stopLiveStream(key);
    }

    // A recording of a stream that its pool falls behind (a pane busier to
    // decode than the machine can keep up with, or the pool held up by the
    // other panes) keeps every picture the camera sent: only the pane's
    // decoding skips to the next key frame. Regression: what the stream
    // dropped from its queue was lost to its recordings too, a gap of up to
    // two seconds in the file.
    void recordingKeepsEveryPictureWhileItsStreamIsBehind_data()
    {
        QTest::addColumn<bool>("pane"); // else the centre's stream of a schedule
        QTest::addColumn<bool>("sound");
        QTest::newRow("shown pane with sound, local MP4") << true << true;
        QTest::newRow("centre stream, transport stream") << false << false;
    }

    void recordingKeepsEveryPictureWhileItsStreamIsBehind()
    {
        QFETCH(bool, pane);
        QFETCH(bool, sound);
        WrittenDownCamera camera(sound);
        setLocalFormat(0);
        const QString centre = HalvernTest::dataDir()
                               + QStringLiteral("CentreRecordings/%1/").arg(m_camera);
        const QStringList centreBefore = filesIn(centre, QStringLiteral(".ts"));
        const QString folder = pane ? m_local : centre;
        const QString suffix = pane ? QStringLiteral(".mp4") : QStringLiteral(".ts");
        const QString played = camera.play(m_camera, pane);
        QVERIFY2(played.isEmpty(), qPrintable(played));
        const N_HWND h = camera.h;
        const auto statistics = [&camera] { return camera.statistics(); };
        QTRY_VERIFY_WITH_TIMEOUT(statistics().up && statistics().frameRate > 0, 15000);
        QVERIFY(pane ? manager()->AvStartRecord(h) == 0
                     : svc::media::startKeptRecording(h, m_camera));
        QTRY_VERIFY_WITH_TIMEOUT(filesIn(folder, suffix + QStringLiteral(".part")).size() == 1,
                                 15000);

        const auto stall = std::make_shared<StallingSink>(h);
        QVERIFY(svc::media::addLiveSink(h, stall, false));
        QTRY_VERIFY_WITH_TIMEOUT(stall->released(), 40000);
        QVERIFY2(stall->behind(), "the stream never fell behind");
        const qint64 decodedAtRelease = statistics().decoded;
        // What waited in its queue (two seconds of pictures), and on past
        // the next key frames.
        QTRY_VERIFY_WITH_TIMEOUT(stall->packetsAfter() >= 110, 15000);
        if (pane) // the pane shows pictures again
            QTRY_VERIFY_WITH_TIMEOUT(statistics().decoded > decodedAtRelease + 25, 15000);
        svc::media::removeLiveSink(h, stall);
        if (pane) {
            QCOMPARE(manager()->AvStopRecord(h), 0);
            QTRY_COMPARE(camera.shown->events.count(69, -1), 1);
        } else {
            QVERIFY(svc::media::endKeptRecording(h));
            svc::media::stopLiveStream(h);
        }
        QStringList files = filesIn(folder, suffix);
        for (const QString& f : centreBefore)
            files.removeAll(f);
        QCOMPARE(files.size(), 1);
        const QString path = folder + files.first();
        camera.server.stop();

        const QList<QByteArray> sentPictures = camera.sentPictures();
        QVERIFY(!sentPictures.isEmpty());
        const QList<QByteArray> recorded = codedPictures(annexBOf(path, false), false);
        QVERIFY2(recorded.size() >= 110, qPrintable(QString::number(recorded.size())));
        QCOMPARE(runWithin(recorded, sentPictures), recorded.size());
        const VideoProbe probe = probeVideo(path);
        QVERIFY(probe.ok);
        QCOMPARE(probe.streams.contains(QStringLiteral("audio:aac")), sound);
        QCOMPARE(decodeComplaints(path), QString());
    }

    // A recording stopped while its stream is behind (the pool held up)
    // keeps what had come from the camera before the stop: the pictures and
    // sound still waiting in the stream's queue are written before the file
    // is finished, and none that came after. The stop does not wait for the
    // pool. Regression: what waited was lost to the file, which ended two
    // seconds and more before the moment it was stopped.
    void stoppedRecordingKeepsWhatCameBeforeItsStop_data()
    {
        QTest::addColumn<int>("kind"); // 0 a pane's own, 1 a pane's on the centre, 2 a schedule's
        QTest::newRow("pane's local recording, MP4") << 0;
        QTest::newRow("pane's centre recording") << 1;
        QTest::newRow("centre stream of a schedule") << 2;
    }

    void stoppedRecordingKeepsWhatCameBeforeItsStop()
    {
        QFETCH(int, kind);
        WrittenDownCamera camera(true);
        setLocalFormat(0);
        const QString centre = HalvernTest::dataDir()
                               + QStringLiteral("CentreRecordings/%1/").arg(m_camera);
        const QStringList centreBefore = filesIn(centre, QStringLiteral(".ts"));
        const QString folder = kind == 0 ? m_local : centre;
        const QString suffix = kind == 0 ? QStringLiteral(".mp4") : QStringLiteral(".ts");
        const auto sentPictures = [&camera] { return camera.sentPictures(); };
        const QString played = camera.play(m_camera, kind < 2);
        QVERIFY2(played.isEmpty(), qPrintable(played));
        const N_HWND h = camera.h;
        const auto statistics = [&camera] { return camera.statistics(); };
        QTRY_VERIFY_WITH_TIMEOUT(statistics().up && statistics().frameRate > 0, 15000);
        QVERIFY(kind == 0   ? manager()->AvStartRecord(h) == 0
                : kind == 1 ? manager()->AvStartManualRec(h) == 0
                            : svc::media::startKeptRecording(h, m_camera));
        QTRY_VERIFY_WITH_TIMEOUT(filesIn(folder, suffix + QStringLiteral(".part")).size() == 1,
                                 15000);

        const auto stall = std::make_shared<StallingSink>(h, true);
        QVERIFY(svc::media::addLiveSink(h, stall, false));
        // Two seconds of pictures dropped from the decoding, a second more
        // queued behind them.
        QTRY_VERIFY_WITH_TIMEOUT(statistics().dropped > stall->droppedBefore(), 40000);
        const int behind = sentPictures().size();
        QTRY_VERIFY_WITH_TIMEOUT(sentPictures().size() >= behind + 25, 15000);
        const int sentBefore = sentPictures().size();
        // Held by the piece's end, which may come after a failed check.
        const auto ended = std::make_shared<std::atomic<bool>>(false);
        if (kind == 0) {
            QCOMPARE(manager()->AvStopRecord(h), 0);
            QCOMPARE(liveStatus(h).nLocalRecord, 0);
            *ended = true;
        } else if (kind == 1) {
            QCOMPARE(manager()->AvStopManualRec(h), 0);
            *ended = true;
        } else {
            // As the schedule ends its section: the stream is stopped once
            // the piece is finished.
            QVERIFY(svc::media::stopKeptRecording(h, [ended] { *ended = true; }));
        }
        const int sentAfter = sentPictures().size();
        const bool waited = stall->released();
        stall->letGo();
        if (kind == 0)
            QTRY_COMPARE_WITH_TIMEOUT(camera.shown->events.count(69, -1), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(*ended && filesIn(folder, QStringLiteral(".part")).isEmpty(),
                                 15000);
        svc::media::removeLiveSink(h, stall);
        if (kind == 2)
            svc::media::stopLiveStream(h);
        QStringList files = filesIn(folder, suffix);
        for (const QString& f : centreBefore)
            files.removeAll(f);
        QCOMPARE(files.size(), 1);
        const QString path = folder + files.first();
        camera.server.stop();

        const QList<QByteArray> sentAll = sentPictures();
        const QList<QByteArray> recorded = codedPictures(annexBOf(path, false), false);
        QCOMPARE(runWithin(recorded, sentAll), recorded.size());
        // Up to the last picture sent before the stop, but for those on
        // their way (half a second on a loaded machine).
        const int upTo = sentAll.indexOf(recorded.first()) + recorded.size();
        QVERIFY2(upTo >= sentBefore - 13 && upTo <= sentAfter + 3,
                 qPrintable(QStringLiteral("%1 pictures kept, %2 sent before the stop, %3 after")
                                .arg(upTo)
                                .arg(sentBefore)
                                .arg(sentAfter)));
        // Its sound as far as its pictures: AAC at 16 kHz, 1024 a packet.
        const double pictureSeconds = recorded.size() / 25.0;
        const double soundSeconds = soundPacketsOf(path) * 1024 / 16000.0;
        QVERIFY2(soundSeconds >= pictureSeconds - 1.0,
                 qPrintable(QStringLiteral("%1 s of sound, %2 s of pictures")
                                .arg(soundSeconds)
                                .arg(pictureSeconds)));
        QCOMPARE(decodeComplaints(path), QString());
        QVERIFY2(!waited, "the stop waited for the pool");
    }

    // A pane closed while its stopped recording still waits for the stream
    // to hand it what came before the stop: the file is finished with the
    // pane's stream, whole and listed, with what it had been handed.
    void recordingStoppedBehindEndsWithItsPane()
    {
        WrittenDownCamera camera(false);
        setLocalFormat(0);
        const QString played = camera.play(m_camera, true);
        QVERIFY2(played.isEmpty(), qPrintable(played));
        LivePane& pane = *camera.shown;
        QTRY_VERIFY_WITH_TIMEOUT(liveStatus(pane.h).nPlaying != 0, 15000);
        QCOMPARE(manager()->AvStartRecord(pane.h), 0);
        // A second of pictures written out at its next key frame.
        QTRY_VERIFY_WITH_TIMEOUT(
            filesIn(m_local, QStringLiteral(".mp4.part")).size() == 1
                && QFileInfo(m_local + filesIn(m_local, QStringLiteral(".mp4.part")).first()).size()
                       > 0,
            15000);
        const auto stall = std::make_shared<StallingSink>(pane.h, true);
        QVERIFY(svc::media::addLiveSink(pane.h, stall, false));
        const auto dropped = [&pane] {
            svc::media::LiveStatistics now;
            svc::media::liveStatistics(pane.h, now);
            return now.dropped;
        };
        QTRY_VERIFY_WITH_TIMEOUT(dropped() > stall->droppedBefore(), 40000);
        QCOMPARE(manager()->AvStopRecord(pane.h), 0);
        QCOMPARE(pane.events.count(69, -1), 0); // it waits for what was queued
        stall->letGo();
        QCOMPARE(manager()->AvStopPlay(pane.h), 0);
        QTRY_COMPARE(pane.events.count(69, -1), 1);
        QVERIFY(filesIn(m_local, QStringLiteral(".part")).isEmpty());
        const QStringList files = filesIn(m_local, QStringLiteral(".mp4"));
        QCOMPARE(files.size(), 1);
        const QString path = m_local + files.first();
        camera.server.stop();
        const QList<QByteArray> recorded = codedPictures(annexBOf(path, false), false);
        QVERIFY(!recorded.isEmpty());
        QCOMPARE(runWithin(recorded, camera.sentPictures()), recorded.size());
        QCOMPARE(decodeComplaints(path), QString());
        const std::vector<svc::media::KeptPiece> listed = svc::media::localPieces(
            m_camera, 0, std::numeric_limits<int>::max());
        QVERIFY(std::any_of(listed.begin(), listed.end(),
                            [&path](const svc::media::KeptPiece& p) { return p.path == path; }));
    }

    // The camera drops while the pane records: the file is finished where
    // the stream stopped, and the next begins once it is back.
    void droppedCameraLeavesTwoWholeFiles()
    {
        RtspServer server({{QStringLiteral("/live"),
                            QStringLiteral("h264"),
                            QSize(320, 180),
                            25,
                            QStringLiteral("bars"),
                            {}}});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), QSize(320, 180))});
        setLocalFormat(0);
        LivePane pane(QSize(160, 90));
        QCOMPARE(manager()->AvPlayLive(m_camera, pane.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        QTRY_COMPARE_WITH_TIMEOUT(onvif.reports(m_camera, true), 1, 15000);
        // A pane records what it plays: its stream is open some time after the
        // camera answers, the longer the busier the machine.
        QTRY_VERIFY_WITH_TIMEOUT(liveStatus(pane.h).nPlaying != 0, 15000);
        QCOMPARE(manager()->AvStartRecord(pane.h), 0);
        const auto growing = [&] {
            const QStringList parts = filesIn(m_local, QStringLiteral(".mp4.part"));
            return parts.size() == 1 && QFileInfo(m_local + parts.first()).size() > 10000;
        };
        QTRY_VERIFY_WITH_TIMEOUT(growing(), 15000);

        const int port = server.port();
        server.stop();
        QTRY_COMPARE_WITH_TIMEOUT(pane.events.count(65, 2167), 1, 15000);
        QTRY_COMPARE(filesIn(m_local, QStringLiteral(".mp4")).size(), 1);
        QVERIFY(filesIn(m_local, QStringLiteral(".part")).isEmpty());
        QCOMPARE(liveStatus(pane.h).nLocalRecord, 1); // it records on once the camera is back

        QVERIFY2(server.start(port), server.errors().constData());
        QTRY_VERIFY_WITH_TIMEOUT(growing(), 15000);
        QCOMPARE(manager()->AvStopRecord(pane.h), 0);
        QTRY_COMPARE(pane.events.count(69, -1), 1);
        const QStringList files = filesIn(m_local, QStringLiteral(".mp4"));
        QCOMPARE(files.size(), 2);
        for (const QString& f : files) {
            const VideoProbe probe = probeVideo(m_local + f);
            QVERIFY2(probe.ok && probe.streams == QStringList{QStringLiteral("video:h264")},
                     qPrintable(f));
            QCOMPARE(probe.size, QSize(320, 180));
            QVERIFY2(probe.duration > 0.2, qPrintable(QString::number(probe.duration)));
        }
    }

    // The centre's recording of a camera that a pane and a schedule's stream
    // (a second later) both play, as a camera serves them: each joins the
    // stream where it is, and the first is sent at once what the camera
    // held back before it played. When the pane's recording ends, the
    // schedule's stream takes it over at its next key frame: no picture is
    // kept twice, and each piece is named by its first picture's moment, so
    // that one ends before the next begins, in the store as on the disk.
    // Regression: a piece was named when its first picture came, and the
    // pane's, whose first second came at once, ran 0.9 s over the next.
    void handedOverRecordingKeepsEachPictureOnceAtItsMoment()
    {
        const QString served = HalvernTest::dataDir() + QStringLiteral("handover-served.h264");
        RtspServer::Stream stream{QStringLiteral("/live"),
                                  QStringLiteral("h264"),
                                  QSize(320, 180),
                                  25,
                                  QStringLiteral("bars"),
                                  served,
                                  true};
        stream.live = true;
        // The next piece begins a moment after the last ends, not up to a
        // second later, which would hide a name a second late.
        stream.gop = 0.2;
        RtspServer server({stream});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), QSize(320, 180))});
        const QString centre = HalvernTest::dataDir()
                               + QStringLiteral("CentreRecordings/%1/").arg(m_camera);
        const QStringList before = filesIn(centre, QStringLiteral(".ts"));
        const auto written = [&centre] {
            const QStringList parts = filesIn(centre, QStringLiteral(".ts.part"));
            return parts.size() == 1 ? QFileInfo(centre + parts.first()).size() : qint64(-1);
        };
        char byte = 0;
        const auto key = reinterpret_cast<N_HWND>(&byte);
        const auto sent = [&served] {
            QFile file(served);
            return file.open(QIODevice::ReadOnly) ? codedPictures(file.readAll(), false)
                                                  : QList<QByteArray>();
        };
        // The camera has made a second of its video before anyone plays it.
        QTRY_VERIFY_WITH_TIMEOUT(sent().size() > 25, 15000);
        {
            LivePane pane(QSize(160, 90));
            QCOMPARE(manager()->AvPlayLive(m_camera, pane.h, 0, 0, 0, WND_PLAY_LIVE), 0);
            // Recorded from its first picture on, the held back ones with it.
            QCOMPARE(manager()->AvStartManualRec(pane.h), 0);
            // A second of its video written (the header waits for it).
            QTRY_VERIFY_WITH_TIMEOUT(written() > 0, 15000);
            svc::media::startHeadlessStream(key, m_camera, 0);
            QVERIFY(svc::media::startKeptRecording(key, m_camera));
            QTRY_VERIFY_WITH_TIMEOUT(
                [key] {
                    svc::media::LiveStatistics st;
                    return svc::media::liveStatistics(key, st) && st.up;
                }(),
                15000);
            QCOMPARE(manager()->AvStopManualRec(pane.h), 0);
        }
        // The schedule's piece, a second of it written.
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(centre, QStringLiteral(".ts")).size(), before.size() + 1,
                                  15000);
        QTRY_VERIFY_WITH_TIMEOUT(written() > 0, 15000);
        QVERIFY(svc::media::endKeptRecording(key));
        svc::media::stopLiveStream(key);
        QTRY_VERIFY(filesIn(centre, QStringLiteral(".part")).isEmpty());
        server.stop();

        QStringList pieces = filesIn(centre, QStringLiteral(".ts"));
        for (const QString& f : before)
            pieces.removeAll(f);
        QCOMPARE(pieces.size(), 2);
        const QList<QByteArray> sentAll = sent();
        const std::vector<svc::media::KeptPiece> listed = svc::media::keptPieces(
            m_camera, 0, std::numeric_limits<int>::max());
        int after = -1; // the last picture kept so far, in the order sent
        QString last;
        double lastSpan = 0;
        for (const QString& name : pieces) {
            const QList<QByteArray> kept = codedPictures(annexBOf(centre + name, false), false);
            QVERIFY2(runWithin(kept, sentAll) > 0, qPrintable(name));
            const int first = sentAll.indexOf(kept.first());
            QVERIFY2(first > after, qPrintable(QStringLiteral("%1 begins with picture %2, %3 kept")
                                                   .arg(name)
                                                   .arg(first)
                                                   .arg(after)));
            after = first + kept.size() - 1;
            // Named by its first picture's moment: after the last piece's
            // pictures, but for how late a picture may come on the way.
            const double span = pictureSpanOf(centre + name);
            if (!last.isEmpty())
                QVERIFY2(name.chopped(3).toLongLong()
                             >= last.chopped(3).toLongLong() + qint64(lastSpan * 1000) - 100,
                         qPrintable(QStringLiteral("%1 (%2 s of pictures) then %3")
                                        .arg(last)
                                        .arg(lastSpan)
                                        .arg(name)));
            last = name;
            lastSpan = span;
            // Listed (in whole seconds) under its name, up to its last
            // picture's moment: the time that picture is shown, 1/25 s, aside.
            const auto row = std::find_if(
                listed.begin(), listed.end(),
                [&](const svc::media::KeptPiece& p) { return p.path == centre + name; });
            QVERIFY2(row != listed.end(), qPrintable(name));
            QVERIFY2(row->end >= row->begin + span - 0.041,
                     qPrintable(QStringLiteral("%1: %2 s listed, %3 of pictures")
                                    .arg(name)
                                    .arg(row->end - row->begin)
                                    .arg(span)));
        }
    }

    // A pane's own recording of a camera that sends, when asked to play,
    // what it held back: playback finds it where its pictures were taken, so
    // it never holds a picture of a moment after it was stopped. The file
    // keeps the name the start gave it. Regression: it was listed from when
    // its first picture came, a second of pictures after they were taken.
    void localRecordingIsListedWhereItsPicturesWereTaken()
    {
        const QString served = HalvernTest::dataDir() + QStringLiteral("local-served.h264");
        RtspServer::Stream stream{QStringLiteral("/live"), QStringLiteral("h264"),
                                  QSize(320, 180),         25,
                                  QStringLiteral("bars"),  served};
        stream.live = true;
        RtspServer server({stream});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), QSize(320, 180))});
        setLocalFormat(1);
        const auto sent = [&served] {
            QFile file(served);
            return file.open(QIODevice::ReadOnly) ? codedPictures(file.readAll(), false).size() : 0;
        };
        // The camera has made a second of its video before anyone plays it.
        QTRY_VERIFY_WITH_TIMEOUT(sent() > 25, 15000);
        qint64 stoppedAt = 0;
        {
            LivePane pane(QSize(160, 90));
            QCOMPARE(manager()->AvPlayLive(m_camera, pane.h, 0, 0, 0, WND_PLAY_LIVE), 0);
            // Recorded from its first picture on, the held back ones with it.
            QCOMPARE(manager()->AvStartRecord(pane.h), 0);
            QTRY_VERIFY_WITH_TIMEOUT(!filesIn(m_local, QStringLiteral(".ts.part")).isEmpty(),
                                     15000);
            const int before = sent();
            QTRY_VERIFY_WITH_TIMEOUT(sent() > before + 25, 15000);
            QCOMPARE(manager()->AvStopRecord(pane.h), 0);
            stoppedAt = QDateTime::currentMSecsSinceEpoch();
            QTRY_COMPARE(pane.events.count(69, -1), 1);
        }
        server.stop();
        const QStringList files = filesIn(m_local, QStringLiteral(".ts"));
        QCOMPARE(files.size(), 1);
        const std::vector<svc::media::KeptPiece> listed = svc::media::localPieces(
            m_camera, 0, std::numeric_limits<int>::max());
        const auto row = std::find_if(
            listed.begin(), listed.end(),
            [&](const svc::media::KeptPiece& p) { return p.path == m_local + files.first(); });
        QVERIFY2(row != listed.end(), qPrintable(files.first()));
        const double span = pictureSpanOf(m_local + files.first());
        QVERIFY(span > 1.0);
        // Its last picture was taken before the stop, but for how late a
        // picture may come on the way.
        const qint64 lastTaken = qint64(std::llround((row->begin + span) * 1000.0));
        QVERIFY2(lastTaken <= stoppedAt + 150,
                 qPrintable(QStringLiteral("%1 s of pictures from %2, stopped at %3")
                                .arg(span, 0, 'f', 3)
                                .arg(qint64(std::llround(row->begin * 1000.0)))
                                .arg(stoppedAt)));
    }

    // A piece is named by its first picture's moment, which the pictures'
    // times and when they came tell, whatever a camera asked to play sends
    // at once: what it held back, even a picture from seconds before the
    // rest (a server that kept the one its encoder made before anyone
    // played, and sent nothing of the time between); a gap in a stream
    // that came as it was taken names nothing again. Its last picture is
    // then placed no later than it came. Regression: a step of the times of
    // more than a second was taken for a jump of the camera's clock, the
    // piece kept the moment its first picture came, and the pictures after
    // the step were placed seconds after they came, over the next piece.
    void pieceIsNamedWhereItsFirstPictureWasTaken_data()
    {
        // Of the camera's pictures of six seconds, those taken in
        // (gapFrom, gapTo) s are not sent; those taken before playAt s come
        // at once when it plays.
        QTest::addColumn<double>("gapFrom");
        QTest::addColumn<double>("gapTo");
        QTest::addColumn<double>("playAt");
        QTest::newRow("a second held back") << 0.0 << 0.0 << 1.0;
        QTest::newRow("a picture held back three seconds before the rest") << 0.0 << 3.0 << 4.0;
        QTest::newRow("a gap of two seconds in a stream that came as taken") << 1.0 << 3.0 << 0.0;
    }

    void pieceIsNamedWhereItsFirstPictureWasTaken()
    {
        using namespace svc::media;
        QFETCH(double, gapFrom);
        QFETCH(double, gapTo);
        QFETCH(double, playAt);
        const QString source = m_local + QStringLiteral("camera.mkv");
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   QStringLiteral("-v error -y -f lavfi -i "
                                                  "testsrc=size=320x180:rate=25 -t 6 -c:v "
                                                  "libx264 -g 25 -bf 0 -x264-params log=-1")
                                           .split(QLatin1Char(' '))
                                       << source),
                 0);
        const AVStream* video = nullptr;
        const FormatInput in = openMade(source, 1, &video);
        QVERIFY(in);

        // The first picture taken then; each comes 5 ms after it was taken,
        // or after the play.
        const qint64 firstTaken = 1800000000000LL;
        const qint64 way = 5;
        qint64 now = 0;
        LiveRecording::Setup setup;
        setup.container = Container::Ts;
        setup.nowMs = [&now] { return now; };
        setup.reserve = [this](qint64) { return m_local + QStringLiteral("reserved.ts"); };
        setup.rebegin = [this](const LiveRecording::Piece&, qint64 beginMs) {
            return m_local + QString::number(beginMs) + QStringLiteral(".ts");
        };
        LiveRecording::Piece kept;
        int whole = -1;
        setup.finished = [&](const LiveRecording::Piece& p, bool w) {
            kept = p;
            whole = w ? 1 : 0;
        };
        qint64 lastCame = 0;
        {
            LiveRecording recording(setup);
            AVPacket* p = ffmpeg().av_packet_alloc();
            while (ffmpeg().av_read_frame(in.get(), p) >= 0) {
                const double taken = double(p->pts) * av_q2d(video->time_base);
                if (taken <= gapFrom || taken >= gapTo) {
                    now = firstTaken + qint64(std::llround(std::max(taken, playAt) * 1000.0)) + way;
                    lastCame = now;
                    p->dts = AV_NOPTS_VALUE; // a camera's RTP brings none
                    recording.packet(p, video, QSize(320, 180), nullptr);
                }
                ffmpeg().av_packet_unref(p);
            }
            ffmpeg().av_packet_free(&p);
            recording.close();
        }
        QCOMPARE(whole, 1);
        const QString said = QStringLiteral("%1 s of pictures named %2 ms after the first was "
                                            "taken, the last came %3 ms after it")
                                 .arg(kept.seconds, 0, 'f', 3)
                                 .arg(kept.beginMs - firstTaken)
                                 .arg(lastCame - firstTaken);
        QVERIFY2(kept.seconds > 5.9, qPrintable(said));
        QVERIFY2(std::abs(kept.beginMs - (firstTaken + way)) <= 2, qPrintable(said));
        QVERIFY2(kept.beginMs + qint64(std::llround(kept.seconds * 1000.0)) <= lastCame,
                 qPrintable(said));
        // Named again only where its first picture came later than taken.
        QCOMPARE(kept.path == m_local + QStringLiteral("reserved.ts"), playAt == 0.0);
        QVERIFY(QFileInfo::exists(kept.path));
    }

    // Recorded on the centre from a pane: the search finds the span, a pane
    // plays it and goes where a seek sends it, a clip of it downloads.
    void centreRecordingPlaysBackAndDownloads()
    {
        RtspServer server({{QStringLiteral("/live"),
                            QStringLiteral("h264"),
                            QSize(320, 180),
                            25,
                            QStringLiteral("red"),
                            {}}});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), QSize(320, 180))});
        setLocalFormat(0);
        std::list<CRecordBean> centreBefore;
        QCOMPARE(manager()->AvSearchRecord(m_camera, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL, 0,
                                           std::numeric_limits<int>::max(), centreBefore),
                 0);
        qint64 begin = 0;
        {
            LivePane pane(QSize(160, 90));
            QCOMPARE(manager()->AvPlayLive(m_camera, pane.h, 0, 0, 0, WND_PLAY_LIVE), 0);
            QTRY_COMPARE_WITH_TIMEOUT(onvif.reports(m_camera, true), 1, 15000);
            QTRY_VERIFY_WITH_TIMEOUT(liveStatus(pane.h).nPlaying != 0, 15000);
            begin = QDateTime::currentSecsSinceEpoch();
            QCOMPARE(manager()->AvStartManualRec(pane.h), 0);
            QCOMPARE(liveStatus(pane.h).nCenterRecord, 1);
            // Six seconds of the camera's video on the centre.
            QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() >= begin + 6, 15000);
            QCOMPARE(manager()->AvStopManualRec(pane.h), 0);
        }
        const qint64 end = QDateTime::currentSecsSinceEpoch();
        std::list<CRecordBean> found;
        QCOMPARE(manager()->AvSearchRecord(m_camera, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                                           int(begin - 2 * 86400), int(end + 2 * 86400), found),
                 0);
        // One more than the pieces the tests before recorded: the newest.
        QCOMPARE(found.size(), centreBefore.size() + 1);
        const CRecordBean rec = *std::max_element(
            found.begin(), found.end(),
            [](const CRecordBean& a, const CRecordBean& b) { return a.begin < b.begin; });
        // In the device's time, which the site may keep apart from the system's.
        QVERIFY2(rec.end - rec.begin >= 4 && rec.end - rec.begin <= end - begin + 1,
                 qPrintable(QStringLiteral("%1-%2").arg(rec.begin).arg(rec.end)));
        // The camera's own storage is not asked for: nothing made up there.
        std::list<CRecordBean> onDevice;
        QCOMPARE(manager()->AvSearchRecord(m_camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                           rec.begin - 60, rec.end + 60, onDevice),
                 int(SvcErr::NOT_SUPPORTED));
        QVERIFY(onDevice.empty());

        server.stop(); // what plays now is the centre's
        LivePane pane(QSize(160, 90));
        CVideoRecordParam param;
        param.chnId = m_camera;
        param.begin = rec.begin;
        param.end = rec.end;
        param.start = rec.begin;
        param.src = SVC_RECORD_SRC_CENTER;
        param.type = RECORD_TYPE_ALL;
        QCOMPARE(manager()->AvRecordPlay(pane.h, param), 0);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(pane.widget), Qt::red), 15000);
        QCOMPARE(manager()->AvPausePlay(pane.h, 1), 0);
        QCOMPARE(manager()->AvSetPlayTime(pane.h, rec.begin + 3), 0);
        int shown = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            manager()->AvGetPlayTime(pane.h, shown) == 0 && shown == rec.begin + 3, 10000);
        QCOMPARE(manager()->AvPausePlay(pane.h, 0), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            manager()->AvGetPlayTime(pane.h, shown) == 0 && shown >= rec.begin + 4, 10000);

        // A clip of two seconds of it downloads as real video.
        DownloadRecorder downloads;
        QCOMPARE(manager()->AvRecordStartDownload(m_camera, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                                                  rec.begin + 1, rec.begin + 3, DOWNLOAD_SPEED_TOP),
                 0);
        manager()->WaitEventsDelivered();
        QVERIFY(!downloads.ids().empty());
        const unsigned int id = downloads.ids().back();
        QVERIFY(downloads.waitState(id, DOWNLOAD_STATE_FINISHED));
        const CDownloadTaskBean done = downloads.last(id);
        const VideoProbe probe = probeVideo(done.folder + done.fileName);
        QCOMPARE(probe.streams, QStringList{QStringLiteral("video:h264")});
        QCOMPARE(probe.size, QSize(320, 180));
        QVERIFY2(probe.duration >= 1.0 && probe.duration <= 4.5,
                 qPrintable(QString::number(probe.duration)));
    }
};

HALVERN_TEST_MAIN(LiveRecordingPiecesTest)
#include "tst_live_recording_pieces.moc"
