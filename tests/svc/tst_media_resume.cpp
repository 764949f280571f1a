// A camera that drops while it plays: the library stops drawing, tells the
// pane that the video will resume, and once the camera answers again asks the
// pane to hand an event back, on which the stream reopens by itself.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QWidget>
#include <QtTest>
#include <mutex>

using HalvernTest::lib;

namespace {

class HandleEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.append({event->code, event->p2});
    }
    QList<QPair<int, long long>> seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    int indexOf(int code, long long p2, int from = 0) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = from; i < m_seen.size(); ++i)
            if (m_seen[i].first == code && (code == 67 || m_seen[i].second == p2))
                return i;
        return -1;
    }

private:
    mutable std::mutex m_mutex;
    QList<QPair<int, long long>> m_seen;
};

CPlayStatusBean statusOf(N_HWND h)
{
    CPlayStatusBean st;
    lib()->AvPlayGetStatus(h, st);
    return st;
}

} // namespace

class MediaResumeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The first camera goes off and on line every three seconds.
        QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("Site/Cameras"), 2);
        ini.setValue(QStringLiteral("Site/OfflineCameras"), QString());
        ini.setValue(QStringLiteral("Site/StatusFlapSeconds"), 3);
        ini.sync();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void droppedStreamResumesWhenTheCameraAnswers()
    {
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);

        QWidget pane;
        pane.resize(200, 150);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const N_HWND h = reinterpret_cast<N_HWND>(pane.winId());
        HandleEvents events;
        QCOMPARE(lib()->AttachVideoPlayEvent(&events, h), 0);

        // Start while the camera answers.
        QTRY_VERIFY_WITH_TIMEOUT(lib()->AvPlayLive(camera, h, 1, 0, 0, WND_PLAY_LIVE) == 0, 10000);
        QCOMPARE(statusOf(h).nPlaying, 1);

        // It drops: no stream, the channel kept, "video will resume".
        QTRY_VERIFY_WITH_TIMEOUT(events.indexOf(65, 2167) >= 0, 10000);
        const int dropped = events.indexOf(65, 2167);
        QCOMPARE(events.seen().at(dropped - 1), (QPair<int, long long>(64, 2)));
        CPlayStatusBean st = statusOf(h);
        QCOMPARE(st.nPlayStatus, 2);
        QCOMPARE(st.nPlaying, 0);
        QCOMPARE(st.lChnId, camera);
        unsigned int caps = 1;
        lib()->AvPlayGetCapability(h, &caps);
        QCOMPARE(caps, 0u);

        // The camera answers: the library asks for a hand-back, which the
        // pane's worker gives; the stream reopens on the stream asked for.
        int from = dropped;
        QElapsedTimer clock;
        clock.start();
        while (statusOf(h).nPlaying == 0 && clock.elapsed() < 20000) {
            QTRY_VERIFY_WITH_TIMEOUT(events.indexOf(67, 0, from) >= 0, 10000);
            from = events.indexOf(67, 0, from) + 1;
            CEventBean back(67);
            QCOMPARE(lib()->AvOnReportEvent(h, &back), 0);
        }
        st = statusOf(h);
        QCOMPARE(st.nPlaying, 1);
        QCOMPARE(st.nStream, 1);
        QTRY_VERIFY(events.indexOf(65, 0, dropped) >= 0);

        // A stopped pane is not reopened however often the camera returns.
        QCOMPARE(lib()->AvStopPlay(h), 0);
        CEventBean late(67);
        QCOMPARE(lib()->AvOnReportEvent(h, &late), 0);
        QCOMPARE(statusOf(h).nPlayStatus, 0);
        lib()->DetachVideoPlayEvent(h);
        lib()->DetachPlayCtrl(h);
    }
};

HALVERN_TEST_MAIN(MediaResumeTest)
#include "tst_media_resume.moc"
