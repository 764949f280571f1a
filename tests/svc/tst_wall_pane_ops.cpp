// What the panes of a simulated wall show and play beyond live channels: the
// decoded picture drawn into the client's pane view, recordings, the panes'
// audio outputs, sequence resources stepped on the library's clock, and the
// scene that carries them.

#include "event_recorder.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "picture_strip.h"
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

// Gives the caller its own copy of the scene. A copy taken earlier does not follow the wall, so a
// test that changes something has to call this again before comparing.
CVideoWallScene sceneOf(long long wallId)
{
    return wallSceneOf(wallId);
}

// The result can be null and lasts no longer than s. A temporary scene lives to the end of the
// full expression, which is enough for reading a member inside one QCOMPARE but not for a pointer
// kept in a variable.
const CVideoWallSceneSubWndInfo* paneOf(const CVideoWallScene& s, int wnd, int sub)
{
    return wallPaneOf(s, wnd, sub);
}

// Gives 0 both for a pane with no channel and for a pane the scene does not have, so a comparison
// with 0 does not tell an idle pane from a closed window.
long long chnOf(long long wallId, int wnd, int sub)
{
    // The scene is held here: the pane pointer points into it.
    const CVideoWallScene scene = sceneOf(wallId);
    const CVideoWallSceneSubWndInfo* p = paneOf(scene, wnd, sub);
    return p ? p->lChnId : 0;
}

// Each call renders the widget anew, so a QTRY macro wrapped round it sees the picture change from
// poll to poll.
HalvernTest::PictureStrip stripOf(QWidget& w)
{
    return HalvernTest::readPictureStrip(w.grab().toImage());
}

// A shown widget standing for a wall pane's video area.
struct PaneView
{
    // A window that is not exposed in time gives a warning and not a failure: a constructor cannot
    // end the test, so a missing picture shows up in the waits that follow.
    PaneView()
    {
        widget.resize(416, 234);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget))
            qWarning("pane view not exposed");
    }
    // winId() creates the native window if there is none yet. The tests pass the same handle to
    // VideoWallSetPaneView and later to AvGetVideoData, which looks the picture up by it.
    N_HWND handle() { return reinterpret_cast<N_HWND>(widget.winId()); }
    QWidget widget;
};

} // namespace

// Checks what one KV wall shows and plays, with all slots sharing one library session, one wall
// and the window ids read at the start. Qt Test runs the slots in the order they are declared, and
// that order matters: most of them leave their panes idle for the next, and the scene test closes
// the first window for good. Sequences are stepped through the fake clock, while live pictures and
// recordings are measured against the system time. A slot therefore advances the clock for a
// sequence and polls with a timeout for a picture.
class WallPaneOpsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The site is written and the fake clock created before StartupService, so the library
        // finds both when it comes up.
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 4}, {"VideoWalls", 3}});
        m_clock = new HalvernTest::FakeClock;
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        // If no wall is of this type, m_kv keeps its -1 and the check further down stops the run.
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_KV)
                m_kv = w.lWallId;
        // The number is padded to two digits in base 10, so i = 1 asks for "Camera 01".
        for (int i = 1; i <= 4; ++i)
            m_cams << HalvernTest::firstChannelOf(
                QString("Camera %1").arg(i, 2, 10, QChar('0')).toStdString());
        // Both -1 and 0 count as "no channel" here. A 0 in the list would also make later
        // comparisons with an idle pane pass for the wrong reason.
        QVERIFY(m_kv > 0 && !m_cams.contains(-1) && !m_cams.contains(0));
        const CVideoWallScene s = sceneOf(m_kv);
        // The slots index m_wnds up to 2, so three windows are the least they can work with.
        QVERIFY(s.listWnd.size() >= 3);
        for (const CVideoWallSceneWndBean& w : s.listWnd)
            m_wnds << w.nWndId;
    }

    // Follows one view through idle, playing, replaced, stopped and detached. AvGetVideoData tells
    // whether something is drawn in the view; the scene tells whether the pane plays.
    void paneViewShowsWhatTheDecoderPlays()
    {
        PaneView view;
        const int wnd = m_wnds[0];
        // The view is attached while the pane is still idle, so the play call below has to find it
        // by itself.
        QCOMPARE(lib()->VideoWallSetPaneView(m_kv, wnd, 0, view.handle()), 0);
        CVideoData data;
        // Idle: nothing is drawn.
        QCOMPARE(lib()->AvGetVideoData(view.handle(), data), int(SvcErr::NOT_FOUND));

        CVideoWallLiveParam p;
        p.lWallId = m_kv;
        p.nWndId = wnd;
        p.lChnId = m_cams[0];
        p.nStream = 1;
        QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        HalvernTest::PictureStrip strip;
        // The assignment sits inside the polled condition so that strip keeps the very picture
        // that passed. A second grab afterwards could already show a later second.
        QTRY_VERIFY_WITH_TIMEOUT((strip = stripOf(view.widget)).valid, 10000);
        QCOMPARE(strip.chnId, m_cams[0]);
        QCOMPARE(strip.stream, 1);
        // The live view's second: the device clock.
        QVERIFY(qAbs(strip.second - QDateTime::currentSecsSinceEpoch()) <= 2);
        // The picture moves.
        QTRY_VERIFY_WITH_TIMEOUT(stripOf(view.widget).second > strip.second, 10000);

        // Another channel replaces it; a stop leaves the pane empty.
        p.lChnId = m_cams[1];
        QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        // The old channel's picture may stay up for a moment after the call returns, hence the
        // polling.
        QTRY_COMPARE(stripOf(view.widget).chnId, m_cams[1]);
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, wnd, 0), 0);
        QTRY_COMPARE(lib()->AvGetVideoData(view.handle(), data), int(SvcErr::NOT_FOUND));

        // Detached: the pane plays on, the view shows nothing of it.
        QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        QTRY_VERIFY(stripOf(view.widget).valid);
        QCOMPARE(lib()->VideoWallSetPaneView(m_kv, wnd, 0, nullptr), 0);
        // NOT_FOUND here speaks of the view alone: the next line finds the channel still in the
        // pane.
        QTRY_COMPARE(lib()->AvGetVideoData(view.handle(), data), int(SvcErr::NOT_FOUND));
        QCOMPARE(chnOf(m_kv, wnd, 0), m_cams[1]);
        // Leaves the window idle for the slots that use it later.
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, wnd, 0), 0);

        QCOMPARE(lib()->VideoWallSetPaneView(-5, wnd, 0, view.handle()), int(SvcErr::NOT_FOUND));
    }

    // Two refusals come first, then one recording is checked in three places: the scene's pane,
    // the drawn picture and the stop by task number.
    void playbackShowsTheRecordingAtItsTime()
    {
        PaneView view;
        const int wnd = m_wnds[1];
        QCOMPARE(lib()->VideoWallSetPaneView(m_kv, wnd, 0, view.handle()), 0);
        const long long start = QDateTime::currentSecsSinceEpoch() - 3600;
        CVideoWallPlaybackParam p;
        p.lWallId = m_kv;
        p.nWndId = wnd;
        p.lChnId = m_cams[2];
        p.nStartTime = start;
        // Start and end are equal, an empty span, which is refused. The same parameters with 600
        // seconds between them are accepted below.
        p.nEndTime = start;
        QCOMPARE(lib()->VideoWallPlaybackByTime(p), int(SvcErr::INVALID_PARAM));
        p.nEndTime = start + 600;
        // The window has one pane, so number 7 lies outside it. It is put back to 0 before the
        // call that has to succeed.
        p.nSubWndId = 7;
        QCOMPARE(lib()->VideoWallPlaybackByTime(p), int(SvcErr::INVALID_PARAM));
        p.nSubWndId = 0;
        // Started before the call, so the measured time is never shorter than the time the
        // recording has really played.
        QElapsedTimer playing;
        playing.start();
        QCOMPARE(lib()->VideoWallPlaybackByTime(p), 0);
        // The call writes the task number back into p; the stop calls below need it.
        QVERIFY(p.nTaskNo > 0);
        // Kept in a local because pane points into it and is read over several statements.
        const CVideoWallScene scene = sceneOf(m_kv);
        const CVideoWallSceneSubWndInfo* pane = paneOf(scene, wnd, 0);
        QVERIFY(pane);
        QCOMPARE(pane->nPlayType, 4);
        QCOMPARE(pane->lChnId, m_cams[2]);

        HalvernTest::PictureStrip strip;
        QTRY_VERIFY_WITH_TIMEOUT((strip = stripOf(view.widget)).valid, 10000);
        QCOMPARE(strip.chnId, m_cams[2]);
        // The recording from its start, moved on by no more than the time it
        // has played (a loaded machine may draw the first picture late).
        const qint64 played = playing.elapsed() / 1000;
        QVERIFY2(strip.second >= start - 1 && strip.second <= start + played + 2,
                 qPrintable(QStringLiteral("%1 s after the start, %2 s played")
                                .arg(strip.second - start)
                                .arg(played)));

        // Another task's stop leaves the recording playing.
        QCOMPARE(lib()->VideoWallStopPlayback(m_kv, wnd, 0, p.nTaskNo + 1), 0);
        QCOMPARE(chnOf(m_kv, wnd, 0), m_cams[2]);
        QCOMPARE(lib()->VideoWallStopPlayback(m_kv, wnd, 0, p.nTaskNo), 0);
        QCOMPARE(chnOf(m_kv, wnd, 0), 0LL);
        CVideoData data;
        QTRY_COMPARE(lib()->AvGetVideoData(view.handle(), data), int(SvcErr::NOT_FOUND));
        // Detaches the view before the widget is destroyed at the end of the slot, so the library
        // is not left holding a handle to a window that is gone.
        QCOMPARE(lib()->VideoWallSetPaneView(m_kv, wnd, 0, nullptr), 0);
    }

    // Pause, speed and jumps of a pane's recording: the time the library
    // reports and the picture the pane shows follow them.
    void playbackControlsPauseSpeedAndSeek()
    {
        PaneView view;
        const int wnd = m_wnds[2];
        QCOMPARE(lib()->VideoWallSetPaneView(m_kv, wnd, 0, view.handle()), 0);
        const long long start = QDateTime::currentSecsSinceEpoch() - 7200;
        CVideoWallPlaybackParam p;
        p.lWallId = m_kv;
        p.nWndId = wnd;
        p.lChnId = m_cams[3];
        p.nStartTime = start;
        p.nEndTime = start + 3600;
        QCOMPARE(lib()->VideoWallPlaybackByTime(p), 0);
        // Kept apart from p because each control call has to name the task it means.
        const int task = p.nTaskNo;
        CVideoWallPlaybackState st;
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QCOMPARE(st.nTaskNo, task);
        // The recording is already running when the state is read, so the time may be a little
        // past the start.
        QVERIFY(qAbs(st.nTime - start) <= 2);
        QCOMPARE(st.bPaused, 0);
        QCOMPARE(st.nSpeed, 3);

        // A jump: the time and the picture go there.
        QCOMPARE(lib()->VideoWallSeekPlayback(m_kv, wnd, 0, task, start + 1800), 0);
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QVERIFY(qAbs(st.nTime - (start + 1800)) <= 2);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(stripOf(view.widget).second - (start + 1800)) <= 2, 10000);

        // Sixteen times as fast.
        QCOMPARE(lib()->VideoWallSetPlaybackSpeed(m_kv, wnd, 0, task, 204), 0);
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QCOMPARE(st.nSpeed, 204);
        // Taken after the speed change, so everything measured from here on is played at the new
        // speed.
        const long long before = st.nTime;
        // The state call stands first in the condition so that each poll reads a fresh time. At
        // sixteen times the speed 16 recorded seconds pass in about one real second, while at
        // normal speed the 5-second limit would bring only about 5.
        QTRY_VERIFY_WITH_TIMEOUT(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st) == 0
                                     && st.nTime - before >= 16,
                                 5000);
        QTRY_VERIFY_WITH_TIMEOUT(stripOf(view.widget).second - before >= 16, 5000);

        // Paused: the time and the picture stand.
        QCOMPARE(lib()->VideoWallPausePlayback(m_kv, wnd, 0, task, 1), 0);
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QCOMPARE(st.bPaused, 1);
        const long long paused = st.nTime;
        const qint64 since = QDateTime::currentMSecsSinceEpoch();
        // Waits a second and a half with the event loop running. A recording still playing at
        // sixteen times the speed would be about 24 seconds further on by then, so the exact
        // comparison below cannot pass by chance.
        QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() - since >= 1500);
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QCOMPARE(st.nTime, paused);
        // The reported time stands at once, but the last picture drawn may be older, so the view
        // is given time to catch up with it.
        QTRY_COMPARE(stripOf(view.widget).second, paused);

        // Backwards from where it stood.
        QCOMPARE(lib()->VideoWallSetPlaybackSpeed(m_kv, wnd, 0, task, 304), 0);
        QCOMPARE(lib()->VideoWallPausePlayback(m_kv, wnd, 0, task, 0), 0);
        // The subtraction is turned round, because the time now falls below paused.
        QTRY_VERIFY_WITH_TIMEOUT(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st) == 0
                                     && paused - st.nTime >= 16,
                                 5000);

        // Refusals: another task, an unknown speed, a time off the span.
        QCOMPARE(lib()->VideoWallPausePlayback(m_kv, wnd, 0, task + 1, 1), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->VideoWallSetPlaybackSpeed(m_kv, wnd, 0, task, 8),
                 int(SvcErr::INVALID_PARAM));
        // The span ends at start + 3600, so this is one second past it, and the next call is one
        // second before its start.
        QCOMPARE(lib()->VideoWallSeekPlayback(m_kv, wnd, 0, task, start + 3601),
                 int(SvcErr::INVALID_PARAM));
        QCOMPARE(lib()->VideoWallSeekPlayback(m_kv, wnd, 0, task, start - 1),
                 int(SvcErr::INVALID_PARAM));
        // The end of the span holds the time there.
        QCOMPARE(lib()->VideoWallSetPlaybackSpeed(m_kv, wnd, 0, task, 208), 0);
        QCOMPARE(lib()->VideoWallSeekPlayback(m_kv, wnd, 0, task, start + 3599), 0);
        // Demands the exact end: one second is left after the jump, and a time that ran past start
        // + 3600 would fail. The state call has to keep succeeding too, so the task is still there
        // at its end.
        QTRY_VERIFY_WITH_TIMEOUT(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st) == 0
                                     && st.nTime == start + 3600,
                                 5000);

        QCOMPARE(lib()->VideoWallStopPlayback(m_kv, wnd, 0, task), 0);
        // Once stopped, the task number that worked above is unknown to the state and control
        // calls.
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->VideoWallPausePlayback(m_kv, wnd, 0, task, 1), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->VideoWallSetPaneView(m_kv, wnd, 0, nullptr), 0);
    }

    // Creates an operator as administrator, tries the playback as that operator, then goes back to
    // the administrator's session, which the later slots need.
    void playbackNeedsThePlaybackRight()
    {
        CUserBean u;
        u.name = "wallviewer";
        u.password = "Wall-Viewer-Pw-1";
        u.level = USER_LEVEL_OPERATOR;
        u.menuRights = {8};
        QCOMPARE(lib()->UserAddElement(u), 0);
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("wallviewer", "Wall-Viewer-Pw-1", 0), 0);
        CVideoWallPlaybackParam p;
        p.lWallId = m_kv;
        p.nWndId = m_wnds[1];
        p.lChnId = m_cams[2];
        p.nStartTime = QDateTime::currentSecsSinceEpoch() - 600;
        // A valid 60-second span in a valid pane, so the refusal can come from the missing right
        // and not from the parameters.
        p.nEndTime = p.nStartTime + 60;
        QCOMPARE(lib()->VideoWallPlaybackByTime(p), int(SvcErr::NO_PERMISSION));
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(chnOf(m_kv, m_wnds[1], 0), 0LL);
    }

    // An output belongs to one pane at a time. The slot moves one output between two panes, then
    // checks that it survives a change of channel and that bad values are refused.
    void oneAudioOutputPlaysOnePane()
    {
        std::list<long long> outputs;
        QCOMPARE(lib()->VideoWallGetAudioOutChnlList(m_kv, outputs), 0);
        QVERIFY(!outputs.empty());
        std::string name;
        QCOMPARE(lib()->GetWallAudioChnName(m_kv, outputs.front(), name), 0);
        QVERIFY(!name.empty());
        // A camera's channel id is a real id but no audio output of this wall, so the lookup has
        // to fail.
        QCOMPARE(lib()->GetWallAudioChnName(m_kv, m_cams[0], name), int(SvcErr::NOT_FOUND));

        // Created before the two calls, so that neither event is missed. Each call is expected to
        // bring one.
        EventRecorder events(EVENT_GROUP_VIDEO_WALL);
        CAudioOutInfo audio;
        audio.lAudioChnId = outputs.front();
        audio.nVolume = 60;
        QCOMPARE(lib()->VideoWallSetSubWndAudioOut(m_kv, m_wnds[0], 0, audio), 0);
        QCOMPARE(lib()->VideoWallSetSubWndAudioOut(m_kv, m_wnds[1], 0, audio), 0);
        QTRY_COMPARE(events.count(SvcEvent::WALL_AUDIO_OUT), 2);
        // The second pane took the output from the first.
        const CVideoWallScene s = sceneOf(m_kv);
        QCOMPARE(paneOf(s, m_wnds[0], 0)->audio.lAudioChnId, 0LL);
        QCOMPARE(paneOf(s, m_wnds[1], 0)->audio.lAudioChnId, outputs.front());
        QCOMPARE(paneOf(s, m_wnds[1], 0)->audio.nVolume, 60);
        std::map<long long, std::list<CVideoWallAudioOut>> all;
        QCOMPARE(lib()->VideoWallGetAudioOutInfoList(all), 0);
        // The size is checked before front() is used. Indexing the map adds an empty list for a
        // wall it does not hold, so the comparison itself is valid either way.
        QCOMPARE(all[m_kv].size(), size_t(1));
        QCOMPARE(all[m_kv].front().nWndId, m_wnds[1]);

        // A live channel started in the pane keeps its audio output.
        CVideoWallLiveParam live;
        live.lWallId = m_kv;
        live.nWndId = m_wnds[1];
        live.lChnId = m_cams[0];
        QCOMPARE(lib()->VideoWallRealPlay(live), 0);
        // The scene is read again after the play call; the copy s above still shows the state
        // before it.
        QCOMPARE(paneOf(sceneOf(m_kv), m_wnds[1], 0)->audio.lAudioChnId, outputs.front());
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, m_wnds[1], 0), 0);

        // Each refusal starts from the audio accepted above with one field changed, first the
        // output and then the volume, so the changed field is what causes it.
        CAudioOutInfo wrong = audio;
        wrong.lAudioChnId = m_cams[0];
        QCOMPARE(lib()->VideoWallSetSubWndAudioOut(m_kv, m_wnds[0], 0, wrong),
                 int(SvcErr::INVALID_PARAM));
        wrong = audio;
        wrong.nVolume = 101;
        QCOMPARE(lib()->VideoWallSetSubWndAudioOut(m_kv, m_wnds[0], 0, wrong),
                 int(SvcErr::INVALID_PARAM));

        QCOMPARE(lib()->VideoWallDeleteSubWndAudioOut(m_kv, m_wnds[1], 0, audio), 0);
        QCOMPARE(paneOf(sceneOf(m_kv), m_wnds[1], 0)->audio.lAudioChnId, 0LL);
        QCOMPARE(lib()->VideoWallGetAudioOutInfoList(all), 0);
        // Holds whether the wall is listed with no outputs or is no longer in the map, since
        // indexing then adds an empty list.
        QVERIFY(all[m_kv].empty());
    }

    // Three channels on two windows make two pages: channels 0 and 1, then channel 2 beside an
    // empty pane. The slot turns them by clock and by hand, then tests how bindings share and lose
    // windows.
    void boundSequenceStepsOnTheLibrarysClock()
    {
        const long long patrol = addPatrol({m_cams[0], m_cams[1], m_cams[2]}, 10);
        // Two one-pane windows show the three channels two a page.
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = patrol;
        bind.vecWndId = {m_wnds[0], m_wnds[1]};
        bind.nWndCount = 2;
        // The call writes the binding's id back into bind. The play, pause, step and delete calls
        // below go by that id and not by the sequence's.
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv, bind), 0);
        QVERIFY(bind.lBindId > 0);
        CVideoWallScene s = sceneOf(m_kv);
        QCOMPARE(s.nPatrolBindCount, 1);
        QCOMPARE(s.vecPatrolBind.front().lBindId, bind.lBindId);
        // The control value 1 starts the sequence; further down 2 pauses it, 5 takes the next page
        // and 9 is refused.
        QCOMPARE(lib()->VideoWallPatrolPlayControl(m_kv, bind.lBindId, 1), 0);
        QCOMPARE(chnOf(m_kv, m_wnds[0], 0), m_cams[0]);
        QCOMPARE(chnOf(m_kv, m_wnds[1], 0), m_cams[1]);
        // The window's lPatrolId holds the id of the binding, not of the sequence resource.
        QCOMPARE(sceneOf(m_kv).listWnd.front().lPatrolId, bind.lBindId);

        // The clock counts milliseconds, so this is exactly the 10-second interval of the
        // sequence: one page turn.
        m_clock->advance(10000);
        QTRY_COMPARE(chnOf(m_kv, m_wnds[0], 0), m_cams[2]);
        // The second page has one channel for two windows, so the other window is emptied and does
        // not keep channel 1.
        QCOMPARE(chnOf(m_kv, m_wnds[1], 0), 0LL);
        m_clock->advance(10000);
        QTRY_COMPARE(chnOf(m_kv, m_wnds[0], 0), m_cams[0]);

        // Paused, the clock moves it no more; the next page is taken by hand.
        QCOMPARE(lib()->VideoWallPatrolPlayControl(m_kv, bind.lBindId, 2), 0);
        // Three intervals. A sequence that still ran would turn three times between its two pages
        // and end on channel 2, so the check below would notice it.
        m_clock->advance(30000);
        // To show that nothing happened, work already under way has to finish first. A polling
        // macro would pass at once, because the pane already shows the expected channel.
        QVERIFY(m_clock->settle());
        lib()->WaitEventsDelivered();
        QCOMPARE(chnOf(m_kv, m_wnds[0], 0), m_cams[0]);
        QCOMPARE(lib()->VideoWallPatrolPlayControl(m_kv, bind.lBindId, 5), 0);
        // Compared without polling: a page taken by hand is in the scene when the call returns.
        QCOMPARE(chnOf(m_kv, m_wnds[0], 0), m_cams[2]);
        QCOMPARE(lib()->VideoWallPatrolPlayControl(m_kv, bind.lBindId, 9),
                 int(SvcErr::INVALID_PARAM));

        // A new binding of one of its windows takes the window from it.
        CPatrolSceneWndsBindInfo other;
        other.lPatrolId = patrol;
        other.vecWndId = {m_wnds[1]};
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv, other), 0);
        s = sceneOf(m_kv);
        // The first binding is not dropped when it loses a window; it goes on with the one it has
        // left.
        QCOMPARE(s.nPatrolBindCount, 2);
        QVERIFY(s.vecPatrolBind.front().vecWndId == std::vector<int>{m_wnds[0]});

        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, bind.lBindId), 0);
        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, bind.lBindId), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, other.lBindId), 0);
        QCOMPARE(sceneOf(m_kv).nPatrolBindCount, 0);

        CPatrolSceneWndsBindInfo bad;
        bad.lPatrolId = patrol;
        // One value is wrong at a time: first an unknown window with a known sequence, then a
        // known window with an unknown sequence.
        bad.vecWndId = {99999};
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv, bad), int(SvcErr::NOT_FOUND));
        bad.vecWndId = {m_wnds[0]};
        bad.lPatrolId = 424242;
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv, bad), int(SvcErr::NOT_FOUND));
        clearPanes();
    }

    // The deletion itself succeeds while the sequence plays. The failure appears at the next step,
    // as a single event.
    void aDeletedResourceStopsItsSequenceWithAnError()
    {
        const long long patrol = addPatrol({m_cams[3]}, 5);
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = patrol;
        bind.vecWndId = {m_wnds[2]};
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv, bind), 0);
        QCOMPARE(lib()->VideoWallPatrolPlayControl(m_kv, bind.lBindId, 1), 0);
        QCOMPARE(chnOf(m_kv, m_wnds[2], 0), m_cams[3]);
        // Another event group than in the audio slot: the error is reported under the decoder's
        // group.
        EventRecorder errors(EVENT_GROUP_DECODER);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = patrol;
        QCOMPARE(lib()->PatrolDelElements(items), 0);
        m_clock->advance(5000);
        QTRY_COMPARE(errors.count(SvcEvent::WALL_ERROR), 1);
        const CEventBean e = errors.seen().back().event;
        QCOMPARE(e.p1, m_kv);
        QCOMPARE(e.p2, 2LL);
        QCOMPARE(e.p3, (long long)SvcErr::NOT_FOUND);
        // Stopped: the clock brings no further error.
        m_clock->advance(20000);
        QVERIFY(m_clock->settle());
        lib()->WaitEventsDelivered();
        QCOMPARE(errors.count(SvcEvent::WALL_ERROR), 1);
        // The binding outlives the resource it played and still has to be removed by its own id.
        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, bind.lBindId), 0);
        clearPanes();
    }

    // The same calls drive the whole wall and a single window; the resource type says whether the
    // id passed is the wall's display id or a window id.
    void wholeWallSequenceDisplay()
    {
        const long long patrol = addPatrol({m_cams[0], m_cams[1]}, 8);
        // Starts at -1, a value none of the checks expects, so a call that wrote nothing would be
        // noticed.
        int running = -1;
        int status = -1;
        QCOMPARE(lib()->GetPatrolStatus(m_kv, running, status), 0);
        QCOMPARE(running, 0);
        const CVideoWallScene s = sceneOf(m_kv);
        // The wall is switched to sequence display first.
        QCOMPARE(lib()->VideoWallStartSeqDisplay(m_kv, s.lSeqDisplayId, patrol,
                                                 RESOURCE_TYPE_WALL_GROUP),
                 int(SvcErr::INVALID_PARAM));
        QCOMPARE(lib()->VideoWallSetGroupPatrolStatus(m_kv, int(s.lSeqDisplayId), 1), 0);
        QCOMPARE(lib()->VideoWallStartSeqDisplay(m_kv, s.lSeqDisplayId, patrol,
                                                 RESOURCE_TYPE_WALL_GROUP),
                 0);
        QCOMPARE(lib()->GetPatrolStatus(m_kv, running, status), 0);
        QCOMPARE(running, 1);
        QCOMPARE(status, int(PATROL_STATUS_PLAYING));
        // The first channel goes to the window with the lowest number, which need not be the first
        // in the list.
        QCOMPARE(chnOf(m_kv, firstByNumber(), 0), m_cams[0]);
        QCOMPARE(lib()->VideoWallPauseSeqDisplay(m_kv, s.lSeqDisplayId, RESOURCE_TYPE_WALL_GROUP),
                 0);
        QCOMPARE(lib()->GetPatrolStatus(m_kv, running, status), 0);
        QCOMPARE(status, int(PATROL_STATUS_PAUSED));
        QCOMPARE(lib()->VideoWallResumeSeqDisplay(m_kv, s.lSeqDisplayId, RESOURCE_TYPE_WALL_GROUP),
                 0);
        // The display is stopped first, then the wall is switched back; running is checked after
        // both.
        QCOMPARE(lib()->VideoWallStopSeqDisplay(m_kv, s.lSeqDisplayId, RESOURCE_TYPE_WALL_GROUP),
                 0);
        QCOMPARE(lib()->VideoWallSetGroupPatrolStatus(m_kv, int(s.lSeqDisplayId), 0), 0);
        QCOMPARE(lib()->GetPatrolStatus(m_kv, running, status), 0);
        QCOMPARE(running, 0);
        QCOMPARE(lib()->VideoWallPauseSeqDisplay(m_kv, s.lSeqDisplayId, RESOURCE_TYPE_WALL_GROUP),
                 int(SvcErr::NOT_FOUND));

        // One window's sequence display.
        QCOMPARE(lib()->VideoWallStartSeqDisplay(m_kv, m_wnds[2], patrol, RESOURCE_TYPE_WINDOW), 0);
        QCOMPARE(chnOf(m_kv, m_wnds[2], 0), m_cams[0]);
        m_clock->advance(8000);
        QTRY_COMPARE(chnOf(m_kv, m_wnds[2], 0), m_cams[1]);
        // The loop binds to a member of the temporary scene, which keeps the whole scene alive
        // until the loop ends.
        for (const CVideoWallSceneWndBean& w : sceneOf(m_kv).listWnd)
            if (w.nWndId == m_wnds[2])
                QCOMPARE(w.nSeqDisplay, 1);
        QCOMPARE(lib()->VideoWallStopSeqDisplay(m_kv, m_wnds[2], RESOURCE_TYPE_WINDOW), 0);
        QCOMPARE(lib()->VideoWallStartSeqDisplay(m_kv, 99999, patrol, RESOURCE_TYPE_WINDOW),
                 int(SvcErr::NOT_FOUND));
        clearPanes();
    }

    // Saves the wall twice, once with a binding and an audio output and once without, then
    // switches between the two to see that each scene brings back its own state.
    void scenesKeepTheirBindingsAndAudio()
    {
        std::list<long long> outputs;
        QCOMPARE(lib()->VideoWallGetAudioOutChnlList(m_kv, outputs), 0);
        const long long patrol = addPatrol({m_cams[1]}, 5);
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = patrol;
        bind.vecWndId = {m_wnds[0]};
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv, bind), 0);
        CAudioOutInfo audio;
        audio.lAudioChnId = outputs.front();
        QCOMPARE(lib()->VideoWallSetSubWndAudioOut(m_kv, m_wnds[0], 0, audio), 0);

        CVideoWallSceneInfo a;
        a.strName = "With sequence";
        QCOMPARE(lib()->VideoWallAddScene(m_kv, a), 0);
        // Saving stores what the wall holds at this moment, so it has to come before the binding
        // and the output are removed.
        QCOMPARE(lib()->VideoWallSaveScene(m_kv, a.lSceneId), 0);
        CVideoWallSceneInfo b;
        b.strName = "Bare";
        QCOMPARE(lib()->VideoWallAddScene(m_kv, b), 0);
        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, bind.lBindId), 0);
        QCOMPARE(lib()->VideoWallDeleteSubWndAudioOut(m_kv, m_wnds[0], 0, audio), 0);
        // Saved after both removals. Any earlier and this scene would carry the binding as well.
        QCOMPARE(lib()->VideoWallSaveScene(m_kv, b.lSceneId), 0);

        // The binding was deleted from the wall above, so what appears now comes from the saved
        // scene.
        QCOMPARE(lib()->VideoWallEnableScene(m_kv, a.lSceneId), 0);
        CVideoWallScene s = sceneOf(m_kv);
        QCOMPARE(s.nPatrolBindCount, 1);
        QCOMPARE(s.vecPatrolBind.front().lPatrolId, patrol);
        QCOMPARE(paneOf(s, m_wnds[0], 0)->audio.lAudioChnId, outputs.front());
        QCOMPARE(lib()->VideoWallEnableScene(m_kv, b.lSceneId), 0);
        s = sceneOf(m_kv);
        QCOMPARE(s.nPatrolBindCount, 0);

        // A window closed leaves its binding, which goes with its last window.
        QCOMPARE(lib()->VideoWallEnableScene(m_kv, a.lSceneId), 0);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = m_wnds[0];
        // Window 0 is the binding's sole window. From here on m_wnds[0] names no open window in
        // the current scene, which is why the next slot uses another.
        QCOMPARE(lib()->VideoWallDelSceneWnd(m_kv, items), 0);
        QCOMPARE(sceneOf(m_kv).nPatrolBindCount, 0);
    }

    void sequencesPlayOnAfterARestart()
    {
        // Window 1 stays open when the scene test above closed window 0.
        const long long patrol = addPatrol({m_cams[0], m_cams[1]}, 10);
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = patrol;
        bind.vecWndId = {m_wnds[1]};
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv, bind), 0);
        QCOMPARE(lib()->VideoWallPatrolPlayControl(m_kv, bind.lBindId, 1), 0);
        QCOMPARE(chnOf(m_kv, m_wnds[1], 0), m_cams[0]);

        // The fake clock is kept across the restart, and the new instance steps on the same one.
        CServiceManager::DelInstance();
        QCOMPARE(lib()->StartupService(), 0);
        // The session does not carry over to the new instance, so a login comes before the wall is
        // read.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(sceneOf(m_kv).nPatrolBindCount, 1);
        QCOMPARE(chnOf(m_kv, m_wnds[1], 0), m_cams[0]);
        // No play control is sent after the restart: the sequence turns because it was playing
        // when the instance went away. The binding's old id is still good for the deletion below.
        m_clock->advance(10000);
        QTRY_COMPARE(chnOf(m_kv, m_wnds[1], 0), m_cams[1]);
        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, bind.lBindId), 0);
        clearPanes();
    }

    void streamForALayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("alarmStream");
        // The layout number is an index and not a pane count. The rows sit on both sides of each
        // change: the normal stream switches between four and five panes, the alarm stream between
        // nine and ten.
        QTest::newRow("one pane") << 0 << 0 << 0;
        QTest::newRow("four panes") << 3 << 0 << 0;
        QTest::newRow("five panes") << 6 << 1 << 0;
        QTest::newRow("nine panes") << 11 << 1 << 0;
        QTest::newRow("ten panes") << 12 << 1 << 1;
        QTest::newRow("64 panes") << 20 << 1 << 1;
    }
    void streamForALayout()
    {
        QFETCH(int, layout);
        QFETCH(int, stream);
        QFETCH(int, alarmStream);
        int s = -1;
        QCOMPARE(SvcWallPaneOps::SwitchStreamId(layout, s), 0);
        QCOMPARE(s, stream);
        QCOMPARE(SvcWallPaneOps::SwitchWallStreamId(layout, s), 0);
        QCOMPARE(s, alarmStream);
    }
    void unknownLayoutKeepsTheStream()
    {
        // The table above yields 0 and 1, so a 7 that survives shows that neither call wrote to s.
        // Both calls go by layouts next to the range used there: 21 and -1.
        int s = 7;
        QCOMPARE(SvcWallPaneOps::SwitchStreamId(21, s), 2);
        QCOMPARE(SvcWallPaneOps::SwitchWallStreamId(-1, s), 2);
        QCOMPARE(s, 7);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
        // Deleted last, since the library instance steps its sequences on this clock until it is
        // gone.
        delete m_clock;
    }

private:
    // Returns the new sequence's id, or -1 on failure. The failure is passed back as a value
    // because QCOMPARE holds a plain return, which does not compile in a function that returns
    // something.
    long long addPatrol(const QList<long long>& channels, int interval)
    {
        CPatrolBean p;
        // The counter gives each sequence of the run a name of its own.
        p.name = QString("Sequence %1").arg(++m_patrols).toStdString();
        p.interval = interval;
        for (long long c : channels) {
            // The list order is the order in which the channels are shown.
            CPatrolRes r;
            r.chnId = c;
            r.streamType = 255;
            p.resList.push_back(r);
        }
        if (lib()->PatrolAddElement(p) != 0)
            return -1;
        return p.id;
    }

    // The pointer refers to the local scene, so the id is taken out before the function returns.
    // On equal numbers the earlier window wins; a wall with no windows gives -1.
    int firstByNumber() const
    {
        const CVideoWallScene s = sceneOf(m_kv);
        const CVideoWallSceneWndBean* first = nullptr;
        for (const CVideoWallSceneWndBean& w : s.listWnd)
            if (!first || w.nWndNo < first->nWndNo)
                first = &w;
        return first ? first->nWndId : -1;
    }

    // Goes through a copy of the scene, so stopping panes does not disturb the loop. Results are
    // ignored: it tidies up and checks nothing.
    void clearPanes()
    {
        for (const CVideoWallSceneWndBean& w : sceneOf(m_kv).listWnd)
            for (const auto& kv : w.mapSubWnd)
                if (kv.second.lChnId > 0)
                    lib()->VideoWallStopPlay(m_kv, w.nWndId, kv.first);
    }

    HalvernTest::FakeClock* m_clock = nullptr;
    long long m_kv = -1;
    QList<long long> m_cams;
    // Window ids in the scene's order as read at the start; the list is not refreshed when a
    // window is closed.
    QList<int> m_wnds;
    int m_patrols = 0;
};

HALVERN_TEST_MAIN(WallPaneOpsTest)
#include "tst_wall_pane_ops.moc"
