// A PTZ camera's live picture shows where the camera looks, picture by
// picture: while it moves with no command between, where a command stopped
// it, and on again with the next command, a preset's travel or the auto
// guard. The camera moves on the test's clock; the pictures come as they do.

#include "base/test_picture.h"
#include "core/core.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "media/frame_engine.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QSettings>
#include <QWidget>
#include <QtTest>

#include <mutex>

using HalvernTest::lib;

using HalvernTest::FakeClock;

namespace {

CPtzPosition where(CHN_ID chn)
{
    CPtzPosition p;
    p.pan = p.tilt = p.zoom = -1000; // a failed read compares unequal
    lib()->PtzGetPosition(chn, p);
    return p;
}

// Empty when the newest picture the library made for the pane, two pictures
// after the call at least (the one after may have been under way), is the
// camera's still layer of its second at that view; otherwise what it is not.
QString showsView(N_HWND pane, double pan, double tilt, double zoom, bool ir)
{
    const auto slot = svc::core().family<svc::media::FrameEngine>().slot(pane);
    if (!slot)
        return QStringLiteral("no pictures");
    const auto made = [&] {
        std::lock_guard<std::mutex> lock(slot->mutex);
        return slot->serial;
    };
    const quint64 from = made();
    if (!QTest::qWaitFor([&] { return made() >= from + 2; }, 5000))
        return QStringLiteral("no new pictures");
    QImage picture;
    svc::media::PictureInfo info;
    {
        std::lock_guard<std::mutex> lock(slot->mutex);
        picture = slot->latest.copy();
        info = slot->info;
        info.timeMs = slot->latestMotionMs;
    }
    if (info.timeMs < 0)
        return QStringLiteral("a whole picture");
    info.ptz = true;
    info.pan = pan;
    info.tilt = tilt;
    info.zoom = zoom;
    info.ir = ir;
    QImage still(picture.size(), QImage::Format_RGB32);
    svc::media::drawStill(still, info);
    if (still == picture)
        return QString();
    return QStringLiteral("not the view at pan %1, tilt %2, zoom %3%4")
        .arg(pan)
        .arg(tilt)
        .arg(zoom)
        .arg(ir ? QStringLiteral(", infrared") : QString());
}

} // namespace

class PtzPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureFollowsTheCamera();
    void cleanupTestCase();

private:
    FakeClock* m_clock = nullptr;
    CHN_ID m_ptz = -1;
};

void PtzPictureTest::initTestCase()
{
    m_clock = new FakeClock;
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Recorders"), 0);
    ini.setValue(QStringLiteral("Cameras"), 5);
    ini.setValue(QStringLiteral("OfflineCameras"), QStringLiteral("5")); // Camera 04 answers
    // No generated alarms: their thread would wait on the test's clock.
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
    ini.endGroup();
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_ptz = HalvernTest::firstChannelOf("Camera 04");
    QVERIFY(m_ptz > 0);
    QCOMPARE(where(m_ptz).pan, 0.0);
    CResourceBean home;
    home.id = 200;
    home.name = "Home";
    QCOMPARE(lib()->PtzSetPreset(m_ptz, home), 0);
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 5), 0); // 25 degrees a second
}

void PtzPictureTest::pictureFollowsTheCamera()
{
    QWidget pane;
    pane.resize(320, 180);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const auto h = reinterpret_cast<N_HWND>(pane.winId());
    QCOMPARE(lib()->AvPlayLive(m_ptz, h, 1, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(showsView(h, 0, 0, 1, false), QString());
    QCOMPARE(showsView(h, 0, 0, 1, false), QString());

    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_RIGHT), 0);
    m_clock->advance(1000);
    QCOMPARE(showsView(h, 25, 0, 1, false), QString());
    m_clock->advance(1000);
    QCOMPARE(showsView(h, 50, 0, 1, false), QString());
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    m_clock->advance(1000);
    QCOMPARE(showsView(h, 50, 0, 1, false), QString());
    QCOMPARE(showsView(h, 50, 0, 1, false), QString());
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_IR_ON), 0);
    QCOMPARE(showsView(h, 50, 0, 1, true), QString());

    // On its way to a preset, then there.
    QCOMPARE(lib()->PtzGotoPreset(m_ptz, 200), 0);
    m_clock->advance(1000);
    QCOMPARE(showsView(h, 25, 0, 1, true), QString());
    m_clock->advance(1500);
    QCOMPARE(showsView(h, 0, 0, 1, true), QString());
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_IR_OFF), 0);
    QCOMPARE(showsView(h, 0, 0, 1, false), QString());

    // The guard moves an idle camera with no command.
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_UP), 0);
    m_clock->advance(1000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    CWatchBean guard;
    guard.enable = 1;
    guard.mode = 0;
    guard.targetId = 200;
    guard.idleTime = 5;
    QCOMPARE(lib()->PtzSetGuard(m_ptz, guard), 0);
    QCOMPARE(showsView(h, 0, 25, 1, false), QString());
    m_clock->advance(5000 + 2500);
    QTRY_COMPARE(where(m_ptz).tilt, 0.0);
    QCOMPARE(showsView(h, 0, 0, 1, false), QString());

    guard.enable = 0;
    QCOMPARE(lib()->PtzSetGuard(m_ptz, guard), 0);
    QCOMPARE(lib()->AvStopPlay(h), 0);
}

void PtzPictureTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
    delete m_clock; // after the library's guard thread has ended
}

HALVERN_TEST_MAIN(PtzPictureTest)
#include "tst_ptz_picture.moc"
