// What a pane hands on from its menu and bar to the devices and to windows of
// other folders: the emergency alarm, a door station's door, the alarm output
// control, the stream sent to a video wall, the smart-search grid of
// playback, the offline view channel and a device gone from the site.

#include "alarm_recorder.h"
#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "mouse_input.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "svc_pane_view.h"
#include "test_env.h"
#include "video_test_util.h"

#include "pane/action_manager.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "panels/alarm_out_ctrl_dlg.h"
#include "panels/batch_process_wdt.h"
#include "skin/txt_err_code.h"
#include "video/smart_search.h"
#include "video/video_play.h"
#include "wall/wall_scene.h"
#include "wall/wall_select_dlg.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using HalvernTest::lib;

using VideoTest::channelOf;
using VideoTest::rightClick;

namespace {

// Looks the text up in the same table the panes' messages are compared with, so a reworded message
// does not break the tests while a wrong code still does.
QString errText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

int deviceOf(CHN_ID chn)
{
    return static_cast<int>(SvcDeviceOfChannel(chn));
}

// Answers the next modal dialog of type T with the given handler, which
// closes it; true once one was answered.
template<class T> class DialogAnswerer
{
public:
    // Must exist before the call that opens the dialog. That call blocks in the dialog's own event
    // loop, and the timer started here is what still runs there. A handler that leaves its dialog
    // open keeps the caller blocked.
    explicit DialogAnswerer(std::function<void(T*)> handler)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, handler] {
            // The cast gives null both when no modal window is up and when one of another type is,
            // so the timer goes on polling every 20 ms until a T shows.
            if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
                // Stopped and marked before the handler runs, so a handler that processes events
                // itself is not entered a second time.
                m_timer.stop();
                answered = true;
                handler(dlg);
            }
        });
        m_timer.start(20);
    }
    bool answered = false;

private:
    QTimer m_timer;
};

tagVideoAreaStatus areaStatus(N_HWND h)
{
    // Set beforehand so the helper returns a defined mode whatever the call does; its result is
    // not looked at.
    tagVideoAreaStatus mode = VIDEO_AREA_NORMAL;
    lib()->AvGetVideoAreaStatus(h, mode);
    return mode;
}

} // namespace

// The tests share one service, one simulated site and one session. The session is admin's between
// tests, so a test that logs out or changes user logs admin in again before it checks anything.
// What a test changes on the site, such as the wall scene, the added user or a preset, stays for
// the tests after it.
class TestPaneHandOffs : public QObject
{
    Q_OBJECT

    CHN_ID camera1 = -1;
    CHN_ID door = -1;    // Camera 02
    CHN_ID offline = -1; // Camera 04
    // The id of the site's VIDEO_WALL_DC wall, found in initTestCase; -1 until then.
    long long decoderWall = -1;

    // Gives a shown pane that has reached the expected state with the wanted channel, so callers
    // can act on it without waiting. The channel is checked as well as the state, and the caller
    // owns the pane.
    std::unique_ptr<VideoPlay> playing(CHN_ID channel, int expectedState = 2)
    {
        auto pane = std::make_unique<VideoPlay>(true, 3, 0);
        pane->resize(320, 240);
        pane->show();
        if (!QTest::qWaitForWindowExposed(pane.get()))
            qFatal("pane not shown");
        pane->PlayLive(channel, 0, false, false, PLAY_TYPE_LIVE);
        // QTRY_COMPARE leaves its function with a plain return, which a function returning a
        // pointer does not allow, so it sits in a lambda. A failure is recorded but leaves only
        // the lambda: the pane is still returned and the test goes on.
        [&] { QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, expectedState); }();
        [&] { QTRY_COMPARE(pane->GetStatusInfo()->lChnId, channel); }();
        return pane;
    }
    // Ends the current session first, so it also serves to change user. Without a password it
    // takes the admin's, so another user needs both arguments. A failed login is recorded, but
    // returns only from this helper.
    void login(const char* user = "admin", const char* password = nullptr)
    {
        lib()->SessionLogout();
        QCOMPARE(lib()->SessionLogin(user, password ? password : HalvernTest::adminPassword(), 0),
                 0);
    }

private slots:
    void initTestCase()
    {
        // The tests lean on these numbers: Camera 02 is the door station, Camera 08 has to exist
        // for the preset test, and of the three walls the selection dialog is expected to list
        // two.
        HalvernTest::writeSite({{"Cameras", 8}, {"DoorStationCameras", "2"}, {"VideoWalls", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        login();
        camera1 = channelOf("Camera 01");
        door = channelOf("Camera 02");
        offline = channelOf("Camera 04");
        QVERIFY(camera1 > 0 && door > 0 && offline > 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_DC)
                decoderWall = w.lWallId;
        // Still -1 if the site has no such wall. Failing here keeps the wall test from running
        // with an id that matches nothing.
        QVERIFY(decoderWall > 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // A door station's pane offers the door and its alarm output; opening
    // the door and the manual alarm reach the device.
    void doorStationMenuDoorAndManualAlarm()
    {
        auto pane = playing(door);
        // The result is null when no menu came up, so it is verified before its texts are read.
        auto texts = rightClick(*pane);
        QVERIFY(texts);
        for (const char* item : {"Manual Alarm", "Open Door", "Alarm Output Control"})
            QVERIFY2(texts->contains(QLatin1String(item)), item);
        // isHidden looks at the button's own flag, so the check holds even while the bar around it
        // is not on screen; isVisible would be false then.
        QVERIFY(!pane->GetPlayCtrl()->btnAccess->isHidden());
        QVERIFY(!pane->GetPlayCtrl()->btnAlarmOut->isHidden());

        // Both collectors start after the pane plays and before the first action, so the counts
        // below hold only what the actions cause.
        HalvernTest::PopCollector pops(pane.get());
        AlarmRecorder alarms;
        pane->GetActions()->actOpenDoor->trigger();
        // Compared without waiting: the message has to be there when trigger returns. The alarm
        // comes later as an event and is waited for.
        QCOMPARE(pops.all(), QStringList{QStringLiteral("Door opened successfully.")});
        QTRY_COMPARE(alarms.count(), 1);
        QCOMPARE(alarms.alarms().back().type, 801);
        QCOMPARE(alarms.alarms().back().sourceId, door);

        pane->GetActions()->actManualAlarm->trigger();
        QTRY_COMPARE(alarms.count(), 2);
        QCOMPARE(alarms.alarms().back().type, 1200);
        // The manual alarm names the device as its source, whereas the door's alarm above names
        // the channel.
        QCOMPARE(alarms.alarms().back().sourceId, SvcDeviceOfChannel(door));
        // Still the door's one message: a manual alarm that succeeds shows none.
        QCOMPARE(pops.total(), 1);

        // An ordinary camera offers neither the door nor an alarm output.
        auto plain = playing(camera1);
        texts = rightClick(*plain);
        QVERIFY(texts);
        QVERIFY(texts->contains(QStringLiteral("Manual Alarm")));
        QVERIFY(!texts->contains(QStringLiteral("Open Door")));
        QVERIFY(!texts->contains(QStringLiteral("Alarm Output Control")));
        QVERIFY(plain->GetPlayCtrl()->btnAccess->isHidden());
        QVERIFY(plain->GetPlayCtrl()->btnAlarmOut->isHidden());
    }

    // Tracking mode from the bar's button: the library's mode, the button,
    // the menu and the mouse follow; a second click ends it.
    void trackingModeButtonToggles()
    {
        auto pane = playing(channelOf("Camera 03"));
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        // Visibility is asked relative to the bar, because the bar itself may be hidden while the
        // mouse is not over the pane.
        QVERIFY(bar->Frm5ePTZ->isVisibleTo(bar));
        QVERIFY(bar->btnZoom->isVisibleTo(bar));

        bar->btn5ePTZ->click();
        // The mode is kept in three places, the library, the pane's status and the button's check
        // mark, and they have to agree after either click.
        QCOMPARE(areaStatus(pane->GetHwnd()), VIDEO_AREA_TRACKING);
        QCOMPARE(pane->GetStatusInfo()->nMouseMode, int(VIDEO_AREA_TRACKING));
        QVERIFY(bar->btn5ePTZ->isChecked());
        QCOMPARE(bar->btn5ePTZ->toolTip(), QStringLiteral("Disable Tracking Mode"));
        // Digital zoom and tracking both use the mouse in the picture, so the zoom button goes
        // while tracking is on and is back after the second click.
        QVERIFY(!bar->btnZoom->isVisibleTo(bar));
        auto texts = rightClick(*pane);
        QVERIFY(texts);
        QVERIFY(texts->contains(QStringLiteral("Disable Tracking Mode")));
        // A click in the picture goes to the tracking view.
        HalvernTest::sendMouse(pane.get(), QEvent::MouseButtonPress, QPoint(80, 60), Qt::LeftButton,
                               Qt::LeftButton);
        HalvernTest::sendMouse(pane.get(), QEvent::MouseButtonRelease, QPoint(80, 60),
                               Qt::LeftButton, Qt::NoButton);
        CPaneViewState view;
        lib()->AvGetPaneViewState(pane->GetHwnd(), view);
        // The view state holds the last mouse event, so the release shows here and not the press
        // before it.
        QCOMPARE(view.mouseMode, int(MOUSE_MOVE_RELEASE));
        QVERIFY(view.mousePoint.x() > 0 && view.mousePoint.y() > 0);

        bar->btn5ePTZ->click();
        QCOMPARE(areaStatus(pane->GetHwnd()), VIDEO_AREA_NORMAL);
        QCOMPARE(pane->GetStatusInfo()->nMouseMode, int(VIDEO_AREA_NORMAL));
        QVERIFY(!bar->btn5ePTZ->isChecked());
        QCOMPARE(bar->btn5ePTZ->toolTip(), QStringLiteral("Enable Tracking Mode"));
        QVERIFY(bar->btnZoom->isVisibleTo(bar));
        texts = rightClick(*pane);
        QVERIFY(texts);
        QVERIFY(texts->contains(QStringLiteral("Enable Tracking Mode")));
    }

    void refusalsShowTheErrorText_data()
    {
        QTest::addColumn<int>("camera"); // 0 Camera 01, 1 the offline Camera 04
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("doorAct"); // else the manual alarm
        QTest::addColumn<int>("code");
        QTest::newRow("door of a camera without one")
            << 0 << true << true << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("alarm of an offline camera")
            << 1 << true << false << int(SvcErr::DEVICE_OFFLINE);
        QTest::newRow("alarm without a session")
            << 0 << false << false << int(SvcErr::NO_PERMISSION);
        QTest::newRow("door without a session") << 0 << false << true << int(SvcErr::NO_PERMISSION);
    }
    void refusalsShowTheErrorText()
    {
        QFETCH(int, camera);
        QFETCH(bool, loggedIn);
        QFETCH(bool, doorAct);
        QFETCH(int, code);
        auto pane = camera == 0 ? playing(camera1) : playing(offline);
        HalvernTest::PopCollector pops(pane.get());
        AlarmRecorder alarms;
        // The session ends only once the pane plays, so the refusal comes from the action and not
        // from starting the picture.
        if (!loggedIn)
            lib()->SessionLogout();
        // The slots are called directly: an ordinary camera's door button is hidden, so the
        // refusal could not be reached by a click.
        if (doorAct)
            pane->slotBtnAccessClicked();
        else
            pane->onClickAlarm();
        // Before the comparisons, since a failed one returns at once and would leave the following
        // rows without a session.
        if (!loggedIn)
            login();
        QCOMPARE(pops.all(), QStringList{errText(code)});
        // Pending events are delivered first; otherwise a count of 0 could just mean that an alarm
        // had not arrived yet.
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(alarms.count(), 0);
    }

    // The alarm output control of the alarm pages opens for the pane's device.
    void alarmOutputControlOfThePaneDevice()
    {
        auto pane = playing(door);
        std::list<CChannelBean> outputs;
        // The library is asked for the device's alarm outputs, so that the dialog's single row can
        // be told to be this device's one output and not a list of the whole site.
        lib()->DevGetChannelList(deviceOf(door), CHANNEL_TYPE_ALARM_OUT, 1, outputs);
        QCOMPARE(int(outputs.size()), 1);
        int rows = -1;
        QWidget* parent = nullptr;
        DialogAnswerer<AlarmOutCtrlDlg> answer([&](AlarmOutCtrlDlg* dlg) {
            rows = dlg->Panel()->Model()->rowCount();
            parent = dlg->parentWidget();
            dlg->slotCancelBtnClicked();
        });
        // Returns only after the handler has cancelled the dialog, so the captured values can be
        // read straight away.
        pane->GetPlayCtrl()->btnAlarmOut->click();
        QVERIFY(answer.answered);
        QCOMPARE(rows, 1);
        QCOMPARE(parent, pane.get());
    }

    // "Play To Video Wall": the chosen pane of the chosen wall decodes the
    // pane's live stream; cancelled, nothing changes; without the video wall
    // right the library's refusal is shown.
    void playToVideoWall()
    {
        auto pane = playing(door);
        QStringList walls;
        QString title;
        DialogAnswerer<WallSelectDlg> choose([&](WallSelectDlg* dlg) {
            title = dlg->windowTitle();
            for (int i = 0; i < dlg->WallBox()->count(); ++i)
                walls << dlg->WallBox()->itemText(i);
            // The wall is found by the id stored with its entry, so the order of the list does not
            // matter.
            dlg->WallBox()->setCurrentIndex(dlg->WallBox()->findData(decoderWall));
            // The 2 is the sub-window whose channel is read back from the scene's first window
            // below.
            dlg->Canvas()->SelectPane(1, 2);
            dlg->OkButton()->click();
        });
        pane->GetActions()->actPlayToWall->trigger();
        QVERIFY(choose.answered);
        QCOMPARE(title, QStringLiteral("Select Video Wall"));
        // The card wall is worked at its decoder only.
        QCOMPARE(walls.size(), 2);
        QVERIFY(!walls.filter(QStringLiteral("Card")).size());
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(decoderWall, VIDEO_WALL_DC, scene), 0);
        QCOMPARE(scene.listWnd.front().mapSubWnd.at(2).lChnId, door);

        // A different camera from the door station already on the wall: if cancelling sent the
        // stream all the same, the sub-window would show camera1 instead of door.
        auto plain = playing(camera1);
        DialogAnswerer<WallSelectDlg> cancel([&](WallSelectDlg* dlg) {
            dlg->WallBox()->setCurrentIndex(dlg->WallBox()->findData(decoderWall));
            // The same choice as before, so only the rejection can keep the wall unchanged.
            dlg->Canvas()->SelectPane(1, 2);
            dlg->reject();
        });
        plain->GetActions()->actPlayToWall->trigger();
        QVERIFY(cancel.answered);
        QCOMPARE(lib()->VideoWallGetCurScene(decoderWall, VIDEO_WALL_DC, scene), 0);
        QCOMPARE(scene.listWnd.front().mapSubWnd.at(2).lChnId, door);

        CUserBean guard;
        guard.name = "guard";
        guard.password = "Guard-Pw-1";
        guard.level = USER_LEVEL_OPERATOR;
        guard.menuRights = {1};
        QCOMPARE(lib()->UserAddElement(guard), 0);
        // The pane goes on playing from the admin's session; only the hand-off to the wall is made
        // as guard.
        login("guard", "Guard-Pw-1");
        HalvernTest::PopCollector pops(plain.get());
        DialogAnswerer<WallSelectDlg> refused([&](WallSelectDlg* dlg) {
            dlg->WallBox()->setCurrentIndex(dlg->WallBox()->findData(decoderWall));
            dlg->Canvas()->SelectPane(1, 2);
            dlg->OkButton()->click();
        });
        plain->OnPlayToVideoWall();
        // Back to admin before the checks, so a failure does not leave the later tests with
        // guard's rights.
        login();
        QVERIFY(refused.answered);
        QCOMPARE(pops.all(), QStringList{errText(2025)});
        QCOMPARE(lib()->VideoWallGetCurScene(decoderWall, VIDEO_WALL_DC, scene), 0);
        // The scene has to be unchanged too: an error text alone would not show that the stream
        // was kept off the wall.
        QCOMPARE(scene.listWnd.front().mapSubWnd.at(2).lChnId, door);
    }

    // The playback page's drawer over a playback pane: the grid puts the
    // mouse into area drawing (not while zoomed), and while the area is
    // enabled the right button shows no menu.
    void smartSearchGrid()
    {
        VideoPlay pane(false, 0, 1);
        pane.resize(704, 576);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        CSmartSearch drawer;
        QSignalSpy opened(&drawer, &CSmartSearch::smartarea_draw);
        pane.ShowSmartArea(true); // no drawer yet: only logged
        QVERIFY(!drawer.IsEnabled());
        // Emitted by hand in place of a real search. Nothing may reach the drawer while it is not
        // attached, and the same signal opens it once it is.
        emit pane.GetPlaybackMgr()->smartplay_success();
        QCOMPARE(opened.count(), 0);

        pane.SetSmartSearch(true, &drawer);
        QVERIFY(pane.GetStatusBean()->smartSearch);
        QCOMPARE(drawer.Hwnd(), pane.GetHwnd());
        // Attaching the drawer alone does not take the right button; the menu goes only once the
        // area is enabled.
        QVERIFY(rightClick(pane));

        pane.ShowSmartArea(true);
        QVERIFY(drawer.IsEnabled());
        QCOMPARE(areaStatus(pane.GetHwnd()), VIDEO_AREA_SMART_DRAW);
        // Cells of 32 by 32 fit the pane evenly: 22 across its 704 pixels and 18 down its 576.
        QCOMPARE(QSize(drawer.CellWidth(), drawer.CellHeight()), QSize(32, 32));
        QVERIFY(!rightClick(pane));
        // Enabled twice, the area stays in drawing.
        pane.ShowSmartArea(true);
        QCOMPARE(areaStatus(pane.GetHwnd()), VIDEO_AREA_SMART_DRAW);

        emit pane.GetPlaybackMgr()->smartplay_success();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toBool(), true);

        pane.ShowSmartArea(false);
        QCOMPARE(areaStatus(pane.GetHwnd()), VIDEO_AREA_NORMAL);
        QVERIFY(rightClick(pane));

        // A digitally zoomed picture keeps the mouse for the zoom.
        pane.GetStatusBean()->status.nMouseMode = VIDEO_AREA_ZOOMED;
        pane.ShowSmartArea(true);
        QCOMPARE(areaStatus(pane.GetHwnd()), VIDEO_AREA_NORMAL);
        pane.GetStatusBean()->status.nMouseMode = VIDEO_AREA_NORMAL;
        pane.ShowSmartArea(false);

        // Detached while both objects live: the drawer is declared after the pane and so is
        // destroyed before it.
        pane.SetSmartSearch(false, &drawer);
        QVERIFY(!pane.GetStatusBean()->smartSearch);
        QCOMPARE(drawer.Hwnd(), N_HWND(nullptr));
        QVERIFY(!drawer.Layer());
    }

    // A saved view's channel that cannot play yet is named offline and saved
    // again as it was; after a stop, a channel whose device was deleted is
    // forgotten, one whose device is still there is kept.
    void offlineViewChannelAndMissingDevice()
    {
        VideoPlay pane(true, 0, 0);
        pane.resize(320, 240);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        CDeviceBean device;
        QCOMPARE(lib()->DevGetElement(camera1, device), 0);
        CViewRes res;
        res.chnId = camera1;
        res.streamType = 1;
        // The code of the device that really owns the channel. After a stop it decides whether the
        // channel is kept, as the second half shows with a code no device has.
        res.regCode = device.code;
        res.enableRecord = 1;
        pane.SetOfflineViewRes(res);
        QCOMPARE(pane.GetStatusInfo()->nPlayStatus, 1);
        QCOMPARE(pane.GetStatusBean()->status.lChnId, camera1);
        CChannelBean channel;
        QCOMPARE(lib()->GetChnInfo(camera1, channel), 0);
        auto* label = pane.findChild<QLabel*>(QStringLiteral("VideoPlayLabel"));
        QVERIFY(label);
        // Channel name, colon, then the inline error text, so the tooltip starts with "Camera
        // 01:".
        QCOMPARE(label->toolTip(), QString::fromStdString(channel.name) + QLatin1Char(':')
                                       + TxtErrCode::GetInstance()->GetErrTextInline(2019));
        CViewRes saved;
        pane.GetViewRes(saved);
        QCOMPARE(saved.resType, 0);
        QCOMPARE(saved.chnId, camera1);
        QCOMPARE(saved.streamType, 1);
        QCOMPARE(saved.regCode, device.code);
        QCOMPARE(saved.enableRecord, 1);

        pane.StopPlay();
        QCOMPARE(pane.GetStatusBean()->status.strRegCode, device.code);
        QCOMPARE(pane.GetStatusBean()->status.lChnId, camera1);

        // The channel id stays camera1, which still exists, so it is the unknown device code alone
        // that makes the pane forget the channel.
        res.regCode = "HVC-DELETED";
        pane.SetOfflineViewRes(res);
        pane.StopPlay();
        QCOMPARE(pane.GetStatusBean()->status.lChnId, CHN_ID(-1));
        QVERIFY(pane.GetStatusBean()->status.strRegCode.empty());
        QCOMPARE(pane.GetStatusInfo()->nPlayStatus, 0);
        CViewRes none;
        // A value the pane could not have put there: still 77 afterwards, it shows that an empty
        // pane leaves the caller's record untouched.
        none.chnId = 77;
        pane.GetViewRes(none);
        QCOMPARE(none.chnId, CHN_ID(77));
    }

    // A view window's preset: the camera travels there on the pane's worker.
    void presetGoesThroughTheWorker()
    {
        // The simulated camera moves with this clock, so its travel takes no real time and stands
        // still between the advances.
        HalvernTest::FakeClock clock;
        const CHN_ID dome = channelOf("Camera 08");
        auto position = [dome] {
            CPtzPosition p;
            lib()->PtzGetPosition(dome, p);
            return p;
        };
        CResourceBean gate;
        gate.id = 3;
        gate.name = "Gate";
        // The preset is stored where the camera stands now, so home, read next, is the position it
        // has to come back to.
        QCOMPARE(lib()->PtzSetPreset(dome, gate), 0);
        const CPtzPosition home = position();
        QCOMPARE(lib()->PtzPositionArea(dome, 0, 0, 0.25, 0.25), 0);
        clock.advance(5000);
        // Makes sure that the camera really left; otherwise the return to home below would pass
        // without any movement.
        QVERIFY(qAbs(position().pan - home.pan) > 1);

        VideoPlay pane(true, 0, 0);
        pane.GotoPreset(dome, 3);
        // The worker sends the command in its own time, hence the wait. The clock stands still
        // meanwhile, so the camera cannot arrive before the movement is seen.
        QTRY_COMPARE(position().moving, 1);
        clock.advance(5000);
        QVERIFY(qAbs(position().pan - home.pan) < 0.01);
        QVERIFY(qAbs(position().tilt - home.tilt) < 0.01);
    }

    // Small relays: maximise once per trigger, and a fisheye drag ended only
    // in the fisheye and tracking modes.
    void maximizeAndFisheyeRelease_data()
    {
        QTest::addColumn<int>("mouseMode");
        QTest::addColumn<int>("released"); // AvMoveMouseEvent mode seen, -1 none
        QTest::newRow("fisheye") << 8 << 0;
        QTest::newRow("tracking") << 9 << 0;
        QTest::newRow("normal") << 0 << -1;
        QTest::newRow("digital zoom") << 2 << -1;
    }
    void maximizeAndFisheyeRelease()
    {
        QFETCH(int, mouseMode);
        QFETCH(int, released);
        // A new pane for each row, so no earlier mouse event is on record and -1 can stand for
        // none sent. Its index, 5, is what the maximise signal has to carry.
        VideoPlay pane(true, 5, 0);
        QSignalSpy maximise(&pane, &VideoPlay::double_click_pane);
        pane.GetActions()->actMaximize->trigger();
        QCOMPARE(maximise.count(), 1);
        QCOMPARE(maximise.at(0).at(0).toInt(), 5);

        // Written straight into the status, so the rows need no fisheye camera and no real zoom.
        pane.GetStatusBean()->status.nMouseMode = mouseMode;
        pane.ReleaseFisheyeMouse();
        CPaneViewState view;
        lib()->AvGetPaneViewState(pane.GetHwnd(), view);
        QCOMPARE(view.mouseMode, released);
        if (released >= 0)
            QCOMPARE(view.mousePoint, QPoint(0, 0));
    }
};

HALVERN_TEST_MAIN(TestPaneHandOffs)
#include "tst_pane_hand_offs.moc"
