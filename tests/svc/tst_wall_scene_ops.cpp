// The current scene of a simulated wall worked pane by pane: windows opened,
// moved and split within what the decoder allows, live channels decoded in
// panes with their rights, alarm live stopped by its task, decode status of
// a pane, and the wall's LEDs.

#include "batch_items.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_video_walls.h"
#include "test_env.h"
#include "wall_scene_reads.h"

#include <QtTest>

#include <list>

using HalvernTest::lib;

namespace {

using HalvernTest::wallPaneOf;
using HalvernTest::wallSceneOf;

CVideoWallScene sceneOf(long long wallId)
{
    return wallSceneOf(wallId);
}

// Null when the window's present split does not have the pane, which the live slot uses to show
// that a pane is gone.
const CVideoWallSceneSubWndInfo* paneOf(const CVideoWallScene& s, int wnd, int sub)
{
    return wallPaneOf(s, wnd, sub);
}

// The callers keep the result in a variable because the play calls write the task number back into
// it.
CVideoWallLiveParam live(long long wallId, int wnd, int sub, long long chn, int stream = 0)
{
    CVideoWallLiveParam p;
    p.lWallId = wallId;
    p.nWndId = wnd;
    p.nSubWndId = sub;
    p.lChnId = chn;
    p.nStream = stream;
    return p;
}

} // namespace

// Works on the current scene of one KV wall through a single administrator session, with the
// decoder's limits read once at the start. The slots run in the order they are declared and share
// the wall, so those that split windows put them back to one pane at the end. Each change is made
// through a library call and then checked in a scene read anew, in the events, or in the decode
// status of a pane.
class WallSceneOpsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_KV)
                m_kv = w.lWallId;
        m_cam1 = HalvernTest::firstChannelOf("Camera 01");
        m_cam2 = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(m_kv > 0 && m_cam1 > 0 && m_cam2 > 0);
        CVideoWallInfo wall;
        // The id is the one field filled in for the query. The limits it returns decide later how
        // many panes and LEDs are expected to be accepted.
        wall.lWallId = m_kv;
        QCOMPARE(lib()->VideoWallGetCap(wall, m_cap), 0);
    }

    void windowsWithinTheDecodersLimits_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("result");
        // 1080p outputs: the smallest window, 64 px, is 336 positions.
        QTest::newRow("fits") << QRect(QPoint(100, 100), QPoint(5139, 5139)) << 0;
        QTest::newRow("right edge on the extent")
            << QRect(QPoint(20160, 10080), QPoint(30240, 20160)) << 0;
        // 299 - 0 + 1 = 300 positions wide, below the 336 needed; the height is large enough, so
        // the width decides.
        QTest::newRow("narrower than 64 px")
            << QRect(QPoint(0, 0), QPoint(299, 5000)) << int(SvcErr::INVALID_PARAM);
        // The right edge at 30300 passes 30240, the edge accepted in the row above.
        QTest::newRow("past the wall")
            << QRect(QPoint(25000, 0), QPoint(30300, 5000)) << int(SvcErr::INVALID_PARAM);
    }
    void windowsWithinTheDecodersLimits()
    {
        QFETCH(QRect, rect);
        QFETCH(int, result);
        EventRecorder events(EVENT_GROUP_VIDEO_WALL);
        // Counted before the call, so a refused window can be shown to have left nothing behind.
        const size_t before = sceneOf(m_kv).listWnd.size();
        CVideoWallSceneWndInfo w;
        w.rcPos = rect;
        QCOMPARE(lib()->VideoWallAddSceneWnd(m_kv, w), result);
        const CVideoWallScene after = sceneOf(m_kv);
        if (result != 0) {
            QCOMPARE(after.listWnd.size(), before);
            return;
        }
        QVERIFY(w.nWndId > 0);
        QVERIFY(w.nWndNo > 0);
        // A new window is added at the end of the list, and its position is kept exactly as given.
        QCOMPARE(after.listWnd.back().rcPos, rect);
        QTRY_COMPARE(events.count(SvcEvent::WALL_WINDOWS), 1);
        // Removes the window again so that each data row starts with the same wall.
        std::list<CBatchTaskResult> items = HalvernTest::items({static_cast<long long>(w.nWndId)});
        QCOMPARE(lib()->VideoWallDelSceneWnd(m_kv, items), 0);
    }

    void splitNeverPassesThePaneLimit()
    {
        // Layout 20 is 64 panes: windows take it until the decoder's limit.
        CVideoWallScene s = sceneOf(m_kv);
        int refused = -1;
        // Each window starts with one pane, so the number of windows is the number of panes.
        int panes = int(s.listWnd.size());
        for (const CVideoWallSceneWndBean& w : s.listWnd) {
            const int rc = lib()->VideoWallSetLayout(m_kv, w.nWndId, 20);
            // Splitting replaces one pane by 64. With three windows and a limit of 100, the first
            // split gives 3 - 1 + 64 = 66 and passes; the second would give 66 - 1 + 64 = 129 and
            // is refused.
            if (panes - 1 + 64 > m_cap.nMaxWnd) {
                QCOMPARE(rc, int(SvcErr::RANGE_EXCEEDED));
                refused = w.nWndId;
                break;
            }
            QCOMPARE(rc, 0);
            panes += 63;
        }
        // Fails if the windows ran out before the limit was met, since the refusal would then not
        // have been tested at all.
        QVERIFY(refused > 0);
        CVideoWallSceneWndBean back;
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, refused, back), 0);
        // A refused split leaves the window as it was, with one pane.
        QCOMPARE(back.nLayout, 0);
        QCOMPARE(lib()->VideoWallSetLayout(m_kv, refused, 5000), int(SvcErr::INVALID_PARAM));
        // Gives the panes back for the slots that follow; otherwise their own splits could meet
        // the limit.
        for (const CVideoWallSceneWndBean& w : s.listWnd)
            QCOMPARE(lib()->VideoWallSetLayout(m_kv, w.nWndId, 0), 0);
    }

    // Full screen of a window and of one pane of a split window, kept in the
    // scene and announced as a window change.
    void fullScreenOfWindowsAndPanes()
    {
        const int wnd = sceneOf(m_kv).listWnd.front().nWndId;
        EventRecorder events(EVENT_GROUP_VIDEO_WALL);
        CVideoWallSceneWndBean w;
        QCOMPARE(lib()->VideoWallMaxWnd(m_kv, wnd, 1), 0);
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        // The state is 2 for a whole window, 1 for a single pane and 0 for neither, as the checks
        // below show.
        QCOMPARE(w.nMaxState, 2);
        QTRY_COMPARE(events.count(SvcEvent::WALL_WINDOWS), 1);
        QCOMPARE(lib()->VideoWallMaxWnd(m_kv, wnd, 0), 0);
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 0);

        QCOMPARE(lib()->VideoWallSetLayout(m_kv, wnd, 3), 0);
        // Layout 3 has four panes numbered from 0, so 4 is the first number outside it.
        QCOMPARE(lib()->VideoWallMaxSubWnd(m_kv, wnd, 4, 1), int(SvcErr::INVALID_PARAM));
        QCOMPARE(lib()->VideoWallMaxSubWnd(m_kv, wnd, 2, 1), 0);
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 1);
        QCOMPARE(w.nMaxSubWnd, 2);
        // A split that loses the pane ends its full screen.
        QCOMPARE(lib()->VideoWallSetLayout(m_kv, wnd, 0), 0);
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 0);
        QCOMPARE(lib()->VideoWallMaxWnd(m_kv, 99999, 1), int(SvcErr::NOT_FOUND));
    }

    // Plays one pane of a four-pane window and compares what the scene and the decode status say
    // of it, then takes the pane away by a smaller split.
    void liveInAPaneAndItsDecodeStatus()
    {
        CVideoWallScene s = sceneOf(m_kv);
        const int wnd = s.listWnd.front().nWndId;
        QCOMPARE(lib()->VideoWallSetLayout(m_kv, wnd, 3), 0);
        EventRecorder events(EVENT_GROUP_VIDEO_WALL);
        CVideoWallLiveParam p = live(m_kv, wnd, 2, m_cam1, 1);
        QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        QVERIFY(p.nTaskNo > 0);
        // Held in a local because pane points into it for the next few checks.
        const CVideoWallScene scene = sceneOf(m_kv);
        const CVideoWallSceneSubWndInfo* pane = paneOf(scene, wnd, 2);
        QVERIFY(pane);
        QCOMPARE(pane->lChnId, m_cam1);
        QCOMPARE(pane->nStream, 1);
        QCOMPARE(pane->nPlayType, 2);
        QTRY_VERIFY(events.count(SvcEvent::WALL_SCENES) >= 1);

        CVideoWallWndDeCodeInfo info;
        QCOMPARE(lib()->VideoWallGetWndDecodeInfo(m_kv, wnd, 2, info), 0);
        QCOMPARE(info.nWndId, wnd);
        QCOMPARE(info.nSplitId, 2);
        QCOMPARE(info.nTaskId, p.nTaskNo);
        QCOMPARE(info.nStreamStatus, 1);
        QVERIFY(info.nWidth > 0 && info.nHeight > 0 && info.nFrameRate > 0);
        QCOMPARE(QString::fromStdString(info.strEncodeChn).isEmpty(), false);

        CVideoWallWndDeCodeInfo idle;
        // An idle pane is no error: the call succeeds, and the status 0 and the width -1 say that
        // nothing is decoded. A pane outside the split is refused below.
        QCOMPARE(lib()->VideoWallGetWndDecodeInfo(m_kv, wnd, 0, idle), 0);
        QCOMPARE(idle.nStreamStatus, 0);
        QCOMPARE(idle.nWidth, -1);
        QCOMPARE(lib()->VideoWallGetWndDecodeInfo(m_kv, wnd, 4, idle), int(SvcErr::INVALID_PARAM));

        // Fewer panes: the one past the new split stops.
        QCOMPARE(lib()->VideoWallSetLayout(m_kv, wnd, 1), 0);
        QVERIFY(!paneOf(sceneOf(m_kv), wnd, 2));

        // The parameters are those that worked above; they fail now because pane 2 no longer
        // exists. Pane 1 is still there and accepts the channel.
        QCOMPARE(lib()->VideoWallRealPlay(p), int(SvcErr::INVALID_PARAM));
        p.nSubWndId = 1;
        QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, wnd, 1), 0);
        QCOMPARE(paneOf(sceneOf(m_kv), wnd, 1)->lChnId, 0LL);
        QCOMPARE(lib()->VideoWallSetLayout(m_kv, wnd, 0), 0);
    }

    // Alarm live carries its own play type and is stopped by task number, so a late stop cannot
    // end what has since been started in the pane.
    void alarmLiveStopsOnlyByItsTask()
    {
        const int wnd = sceneOf(m_kv).listWnd.back().nWndId;
        CVideoWallLiveParam p = live(m_kv, wnd, 0, m_cam2);
        QCOMPARE(lib()->VideoWallStartLive(p), 0);
        QCOMPARE(paneOf(sceneOf(m_kv), wnd, 0)->nPlayType, 11);
        QCOMPARE(paneOf(sceneOf(m_kv), wnd, 0)->nTaskNo, p.nTaskNo);
        // Another task took the pane meanwhile: the old alarm leaves it alone.
        QCOMPARE(lib()->VideoWallStopLinkLive(m_kv, wnd, 0, p.nTaskNo + 1000), 0);
        QCOMPARE(paneOf(sceneOf(m_kv), wnd, 0)->lChnId, m_cam2);
        QCOMPARE(lib()->VideoWallStopLinkLive(m_kv, wnd, 0, p.nTaskNo), 0);
        QCOMPARE(paneOf(sceneOf(m_kv), wnd, 0)->lChnId, 0LL);
    }

    void decodingCapacityRunsOut()
    {
        // Main streams in every pane of the wall: past the decoder's
        // capacity the later panes wait for it.
        const CVideoWallScene s = sceneOf(m_kv);
        QList<QPair<int, int>> panes;
        for (const CVideoWallSceneWndBean& w : s.listWnd) {
            // Layout 15 has 16 panes, so three windows would make 48.
            QCOMPARE(lib()->VideoWallSetLayout(m_kv, w.nWndId, 15), 0);
            for (int i = 0; i < 16; ++i)
                panes << qMakePair(w.nWndId, i);
        }
        for (const auto& pane : qAsConst(panes)) {
            CVideoWallLiveParam p = live(m_kv, pane.first, pane.second, m_cam1, 0);
            // The call succeeds even beyond the capacity. The shortage shows in the decode status
            // alone.
            QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        }
        CVideoWallWndDeCodeInfo first;
        CVideoWallWndDeCodeInfo last;
        QCOMPARE(lib()->VideoWallGetWndDecodeInfo(m_kv, panes.first().first, 0, first), 0);
        QCOMPARE(lib()->VideoWallGetWndDecodeInfo(m_kv, panes.last().first, 15, last), 0);
        QCOMPARE(first.nStreamStatus, 1);
        // The panes were started in list order, so the first is decoded with status 1, while the
        // last, started when the capacity was used up, has status 5.
        QCOMPARE(last.nStreamStatus, 5);
        for (const CVideoWallSceneWndBean& w : s.listWnd)
            QCOMPARE(lib()->VideoWallSetLayout(m_kv, w.nWndId, 0), 0);
    }

    void ledsWithinTheDecodersLimits()
    {
        EventRecorder events(EVENT_GROUP_VIDEO_WALL);
        CVideoWallLEDBean led;
        led.rcArea = QRect(QPoint(0, 0), QPoint(30239, 5039));
        led.strText = "Welcome";
        QCOMPARE(lib()->VideoWallAddLED(m_kv, led), 0);
        QVERIFY(led.lLedId > 0);
        // Copied from the accepted LED with its id reset, so it counts as a new one. Its area lies
        // inside the first LED's, and that overlap is refused.
        CVideoWallLEDBean over = led;
        over.lLedId = -1;
        over.rcArea = QRect(QPoint(100, 100), QPoint(2000, 2000));
        QCOMPARE(lib()->VideoWallAddLED(m_kv, over), int(SvcErr::INVALID_PARAM));
        QCOMPARE(lib()->VideoWallLEDSetEnable(m_kv, led.lLedId, 0), 0);
        led.strText = "Closed";
        // The edit sends the whole LED. The call above switched it off by id and left this local
        // copy unchanged, so the flag has to be set here as well.
        led.bEnable = 0;
        // The background and text settings are kept with the LED.
        led.nBgColor = 0x0000FF;
        led.bBackground = 1;
        led.font.nFontFamily = 2;
        led.font.nFontSize = 96;
        led.font.nFontColor = 0x00FF00;
        led.font.nLetterSpacing = 3;
        led.font.nMoveMode = 4;
        led.font.nMoveSpeed = 9;
        QCOMPARE(lib()->VideoWallEditLED(m_kv, led), 0);
        const CVideoWallScene s = sceneOf(m_kv);
        // One LED, so the refused one was not stored.
        QCOMPARE(int(s.listLed.size()), 1);
        const CVideoWallLEDBean& back = s.listLed.front();
        QCOMPARE(back.strText, std::string("Closed"));
        QCOMPARE(back.bEnable, 0);
        QCOMPARE(back.nBgColor, 0x0000FF);
        QCOMPARE(back.bBackground, 1);
        QCOMPARE(back.font.nFontFamily, 2);
        QCOMPARE(back.font.nFontSize, 96);
        QCOMPARE(back.font.nFontColor, 0x00FF00);
        QCOMPARE(back.font.nLetterSpacing, 3);
        QCOMPARE(back.font.nMoveMode, 4);
        QCOMPARE(back.font.nMoveSpeed, 9);
        QCOMPARE(lib()->VideoWallLEDSetEnable(m_kv, 99999, 1), int(SvcErr::NOT_FOUND));
        // At least one event each for adding, disabling and editing.
        QTRY_VERIFY(events.count(SvcEvent::WALL_LEDS) >= 3);

        // The decoder's LED limit.
        int added = 1;
        for (int row = 1; added < m_cap.nMaxLed; ++row, ++added) {
            CVideoWallLEDBean more;
            // The first LED ends at 5039. Row 1 covers 6040 to 6939 and row 2 starts at 7040, so
            // no two areas overlap.
            more.rcArea = QRect(0, row * 1000 + 5040, 1000, 900);
            QCOMPARE(lib()->VideoWallAddLED(m_kv, more), 0);
        }
        CVideoWallLEDBean onePast;
        // Lies far to the right of the column built above, so the refusal comes from the number of
        // LEDs and not from an overlap.
        onePast.rcArea = QRect(20000, 15000, 1000, 900);
        QCOMPARE(lib()->VideoWallAddLED(m_kv, onePast), int(SvcErr::RANGE_EXCEEDED));
    }

    void panesNeedTheLiveRight()
    {
        CUserBean u;
        u.name = "wallonly";
        u.password = "Wall-Only-Pw-1";
        u.level = USER_LEVEL_OPERATOR;
        u.menuRights = {8};
        QCOMPARE(lib()->UserAddElement(u), 0);
        const int wnd = sceneOf(m_kv).listWnd.front().nWndId;
        // The capacity slot gave this pane a channel and did not stop it. It is emptied while the
        // administrator is logged in, so that the 0 below shows that the refused call started
        // nothing.
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, wnd, 0), 0);
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("wallonly", "Wall-Only-Pw-1", 0), 0);
        CVideoWallLiveParam p = live(m_kv, wnd, 0, m_cam1);
        QCOMPARE(lib()->VideoWallRealPlay(p), int(SvcErr::NO_PERMISSION));
        QCOMPARE(paneOf(sceneOf(m_kv), wnd, 0)->lChnId, 0LL);
        QCOMPARE(lib()->SessionLogout(), 0);
        // Goes back to the administrator, so a slot added after this one finds the usual session.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

private:
    long long m_kv = -1;
    long long m_cam1 = -1;
    long long m_cam2 = -1;
    // Filled once at the start; the pane and LED limits are taken from here, so those checks
    // follow the simulated decoder and not fixed numbers.
    CADUCapability m_cap;
};

HALVERN_TEST_MAIN(WallSceneOpsTest)
#include "tst_wall_scene_ops.moc"
