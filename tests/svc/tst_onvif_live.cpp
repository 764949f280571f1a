// A real ONVIF camera from end to end: the test's responder announces the
// streams of the test's RTSP server, the camera is added with its account,
// and a pane plays the served picture of its main and sub stream; a camera
// that goes away takes its device off line and comes back with it, and
// deleting the device stops the pane and finishes its recording.

#include "event_recorder.h"
#include "live_camera.h"
#include "onvif_responder.h"
#include "sim_site.h"
#include "svc_errors.h"
#include "test_env.h"
#include "video_probe.h"

#include <QDir>

#include <QtTest>

using namespace HalvernTest;

namespace {

int statusOf(DEV_ID id)
{
    CDeviceBean d;
    return manager()->DevGetElement(id, d) == 0 ? d.status : -1;
}

} // namespace

class OnvifLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 1}, {QStringLiteral("Recorders"), 0}});
        HalvernTest::writeOnvif();
        QCOMPARE(manager()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        manager()->SessionLogout();
        manager()->CleanupService();
        CServiceManager::DelInstance();
    }

    void addedCameraPlaysInAPane()
    {
        // The camera's streams ask for its account, as the camera does.
        RtspServer server({{QStringLiteral("/vs1_main"),
                            QStringLiteral("h264"),
                            QSize(640, 360),
                            25,
                            QStringLiteral("red"),
                            {}},
                           {QStringLiteral("/vs1_sub"),
                            QStringLiteral("h265"),
                            QSize(320, 180),
                            25,
                            QStringLiteral("blue"),
                            {}}},
                          QStringLiteral("admin"), QStringLiteral("Cam-Pw-1"));
        QVERIFY2(server.start(), server.errors().constData());
        OnvifResponder::Options o;
        o.rtsp = QStringLiteral("rtsp://127.0.0.1:%1").arg(server.port());
        o.profiles = 2;
        o.sizes = QStringLiteral("640x360,320x180");
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Lobby");
        d.transport = 1;
        QCOMPARE(manager()->DevAddElement(d, -1), 0);
        const CHN_ID chn = HalvernTest::firstChannelOf("Lobby");
        QVERIFY(chn > 0);

        LivePane live(QSize(320, 180));
        QVERIFY(QTest::qWaitForWindowExposed(&live.widget));
        QCOMPARE(manager()->AvPlayLive(chn, live.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(live.widget), Qt::red), 15000);
        QCOMPARE(liveStatus(live.h).nPlaying, 1);
        int w = 0;
        int h = 0;
        QCOMPARE(manager()->AvVideoGetPictureSize(live.h, w, h), 0);
        QCOMPARE(QSize(w, h), QSize(640, 360));
        // The sub stream is the camera's second profile.
        QCOMPARE(manager()->AvRealPlayChangeStream(live.h, 1), 0);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(live.widget), Qt::blue), 15000);
        tagVideoEnc enc = VIDEO_ENC_MJPEG;
        QCOMPARE(manager()->AvVideoGetEncodeType(live.h, enc), 0);
        QCOMPARE(enc, VIDEO_ENC_H265);

        // The camera goes: the stream's loss takes the device off line at
        // once, and the check finds nothing answering.
        EventRecorder events;
        camera.stop();
        const int port = server.port();
        server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(events.has(CEventBean(SvcEvent::DEVICE_STATUS, d.id, 2019)),
                                 15000);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), 2019, 15000);
        QCOMPARE(liveStatus(live.h).nPlaying, 0);
        // Back: the pane plays again and the device is on line.
        QVERIFY(camera.start());
        QVERIFY2(server.start(port), server.errors().constData());
        QTRY_VERIFY_WITH_TIMEOUT(liveStatus(live.h).nPlaying == 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(live.widget), Qt::blue), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), 0, 15000);

        // Recording locally when it is deleted: it plays no more, and the
        // recording is a whole file of the camera's video.
        const QString folder = HalvernTest::dataDir() + QStringLiteral("local/");
        QVERIFY(QDir().mkpath(folder));
        CRecordParam p;
        QCOMPARE(manager()->GetSysConfig(SysConfigId::RECORD, &p), 0);
        p.localFormat = 0;
        p.localFolder = folder;
        QCOMPARE(manager()->SetSysConfig(SysConfigId::RECORD, &p), 0);
        QCOMPARE(manager()->AvStartRecord(live.h), 0);
        const auto files = [&folder](const char* suffix) {
            return QDir(folder).entryList({QStringLiteral("*") + QLatin1String(suffix)},
                                          QDir::Files);
        };
        QTRY_VERIFY_WITH_TIMEOUT(!files(".mp4.part").isEmpty()
                                     && QFileInfo(folder + files(".mp4.part").first()).size() > 0,
                                 15000);
        QCOMPARE(manager()->DevDelElement(d.id), 0);
        QCOMPARE(liveStatus(live.h).nPlaying, 0);
        QCOMPARE(liveStatus(live.h).nLocalRecord, 0);
        QVERIFY(liveStatus(live.h).lChnId != chn);
        QTRY_VERIFY(files(".part").isEmpty());
        QCOMPARE(files(".mp4").size(), 1);
        const VideoProbe probe = probeVideo(folder + files(".mp4").first());
        QVERIFY(probe.ok);
        QCOMPARE(probe.streams, QStringList{QStringLiteral("video:hevc")});
    }
};

HALVERN_TEST_MAIN(OnvifLiveTest)
#include "tst_onvif_live.moc"
