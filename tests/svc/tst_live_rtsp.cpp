// A real camera's live video in a pane, from an RTSP server on 127.0.0.1:
// the pane shows the served picture (H.264 and H.265, over TCP and UDP,
// with and without the camera's password), the stream statistics and the
// snapshot are the stream's own, a pane's decoder keeps no more pictures
// than its stream needs, and a camera that goes away shows the pane's
// "resumes by itself" state and plays again soon after it is back.

#include "live_camera.h"
#include "media/live_stream.h"
#include "media/video_reader.h"
#include "sim_site.h"
#include "test_env.h"

#include <QImageReader>

using namespace HalvernTest;

class LiveRtspTest : public QObject
{
    Q_OBJECT

    CHN_ID m_camera = -1;
    CHN_ID m_second = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 2}});
        QCOMPARE(manager()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_camera = HalvernTest::firstChannelOf("Camera 01");
        m_second = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(m_camera > 0 && m_second > 0);
    }

    void cleanupTestCase()
    {
        manager()->SessionLogout();
        manager()->CleanupService();
        CServiceManager::DelInstance();
    }

    void paneShowsTheServedPicture_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("transport");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("password");
        QTest::newRow("H.264 over TCP") << "h264" << 1 << "red" << QString();
        QTest::newRow("H.265 over TCP") << "h265" << 1 << "blue" << QString();
        QTest::newRow("H.264 over UDP") << "h264" << 0 << "green" << QString();
        QTest::newRow("digest password") << "h264" << 1 << "red" << QStringLiteral("s3:cr@t/pw");
    }

    void paneShowsTheServedPicture()
    {
        QFETCH(QString, codec);
        QFETCH(int, transport);
        QFETCH(QString, colour);
        QFETCH(QString, password);
        RtspServer server({{QStringLiteral("/live"), codec, QSize(640, 360), 25, colour, {}}},
                          password.isEmpty() ? QString() : QStringLiteral("viewer"), password);
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        auto ep = endpointOf(server, QStringLiteral("/live"), QSize(640, 360), transport,
                             codec == QLatin1String("h265") ? "H265" : "H264");
        if (!password.isEmpty()) {
            ep.user = "viewer";
            ep.password = password.toStdString();
        }
        onvif.set(m_camera, {ep});

        LivePane live(QSize(320, 180));
        QWidget& pane = live.widget;
        const N_HWND h = live.h;
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QCOMPARE(manager()->AvPlayLive(m_camera, h, 0, 0, 0, WND_PLAY_LIVE), 0);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(pane), servedColour(colour)), 15000);
        QCOMPARE(liveStatus(h).nPlaying, 1);
        QTRY_COMPARE(onvif.reports(m_camera, true), 1);

        // The statistics are the stream's own.
        tagVideoEnc enc = VIDEO_ENC_MJPEG;
        QCOMPARE(manager()->AvVideoGetEncodeType(h, enc), 0);
        QCOMPARE(enc, codec == QLatin1String("h265") ? VIDEO_ENC_H265 : VIDEO_ENC_H264);
        int w = 0, hgt = 0;
        QCOMPARE(manager()->AvVideoGetPictureSize(h, w, hgt), 0);
        QCOMPARE(QSize(w, hgt), QSize(640, 360));
        CStreamStatBean stats;
        QTRY_VERIFY_WITH_TIMEOUT(manager()->AvVideoGetStatistics(h, stats) == 0
                                     && qAbs(stats.nFrameRate - 25) <= 3,
                                 10000);
        QVERIFY2(stats.nBitRate > 0, qPrintable(QString::number(stats.nBitRate)));

        // A snapshot is a JPEG of the stream's size and colour.
        CSnapshotParam param;
        manager()->GetSysConfig(SysConfigId::SNAPSHOT, &param);
        param.format = 1;
        param.folder = HalvernTest::dataDir() + QStringLiteral("snapshots/");
        QCOMPARE(manager()->SetSysConfig(SysConfigId::SNAPSHOT, &param), 0);
        QString path;
        QCOMPARE(manager()->AvSnapshot(h, 0, path), 0);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage shot = reader.read();
        QCOMPARE(shot.size(), QSize(640, 360));
        QVERIFY(nearColour(shot.pixelColor(320, 180), servedColour(colour)));
    }

    void paneKeepsTheStreamsPicturesOnly_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("bframes");
        QTest::newRow("H.264") << "h264" << false;
        QTest::newRow("H.264 with B-frames") << "h264" << true;
        QTest::newRow("H.265 with B-frames") << "h265" << true;
    }

    // An H.264 decoder's pictures: its stream's reference pictures and
    // those it reorders, as its parameter sets give them, and two (the one
    // decoded and the pane's newest), whatever a stream of many key frames
    // and B-frames does; a closed pane gives every one back, of either codec.
    void paneKeepsTheStreamsPicturesOnly()
    {
        QFETCH(QString, codec);
        QFETCH(bool, bframes);
        RtspServer::Stream stream{QStringLiteral("/live"), codec, QSize(320, 180), 25,
                                  QStringLiteral("green"), {}};
        stream.bframes = bframes;
        stream.gop = 0.5;
        RtspServer server({stream});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), QSize(320, 180), 1,
                                        codec == QLatin1String("h265") ? "H265" : "H264")});
        QCOMPARE(svc::media::VideoReader::livePicturesKept(), 0);
        {
            LivePane live(QSize(160, 90));
            QVERIFY(QTest::qWaitForWindowExposed(&live.widget));
            QCOMPARE(manager()->AvPlayLive(m_camera, live.h, 0, 0, 0, WND_PLAY_LIVE), 0);
            svc::media::LiveStatistics st;
            // Through several key frames.
            QTRY_VERIFY_WITH_TIMEOUT(svc::media::liveStatistics(live.h, st) && st.decoded >= 60,
                                     15000);
            QVERIFY(nearColour(liveMiddle(live.widget), Qt::green));
            // The H.265 decoder counts its pictures itself: no bound is
            // known beyond it.
            const bool bounded = codec == QLatin1String("h264");
            QVERIFY2(st.picturesHeld >= 2
                         && (bounded
                                 ? st.picturesNeeded >= 3 && st.picturesHeld <= st.picturesNeeded
                                 : st.picturesNeeded == 0),
                     qPrintable(QStringLiteral("%1 held, %2 needed")
                                    .arg(st.picturesHeld)
                                    .arg(st.picturesNeeded)));
            QVERIFY(svc::media::VideoReader::livePicturesKept() >= st.picturesHeld - 1);
            QCOMPARE(manager()->AvStopPlay(live.h), 0);
        }
        QTRY_COMPARE(svc::media::VideoReader::livePicturesKept(), 0);
    }

    // A camera that goes away: the pane says its video resumes by itself,
    // the camera is reported down, and once it is back the pane plays again
    // within seconds (the first reopening comes a second after the drop).
    void droppedCameraPlaysAgainOnItsReturn()
    {
        RtspServer server({{QStringLiteral("/live"),
                            QStringLiteral("h264"),
                            QSize(320, 180),
                            25,
                            QStringLiteral("red"),
                            {}}});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_second, {endpointOf(server, QStringLiteral("/live"), QSize(320, 180))});
        LivePane live(QSize(160, 90));
        QWidget& pane = live.widget;
        const N_HWND h = live.h;
        LiveEvents& events = live.events;
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QCOMPARE(manager()->AvPlayLive(m_second, h, 0, 0, 0, WND_PLAY_LIVE), 0);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(pane), Qt::red), 15000);

        const int port = server.port();
        server.stop();
        QTRY_COMPARE_WITH_TIMEOUT(events.count(65, 2167), 1, 15000);
        QCOMPARE(liveStatus(h).nPlaying, 0);
        QCOMPARE(liveStatus(h).nPlayStatus, 2);
        QTRY_COMPARE(onvif.reports(m_second, false), 1);

        QVERIFY2(server.start(port), server.errors().constData());
        QTRY_VERIFY_WITH_TIMEOUT(liveStatus(h).nPlaying == 1, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(pane), Qt::red), 3000);
        QCOMPARE(events.count(65, 0), 1);
        QTRY_COMPARE(onvif.reports(m_second, true), 2);
    }
};

HALVERN_TEST_MAIN(LiveRtspTest)
#include "tst_live_rtsp.moc"
