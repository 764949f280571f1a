// The docked PTZ panel wired to a floating panel as the live page wires them:
// its buttons make the floating panel steer the camera, its switches and
// heights, its binding and speed, and its presets and patrols.

#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "log_lines.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"

#include "ptz/patrol_point_table.h"
#include "ptz/ptz_combos.h"
#include "ptz/video_ptz.h"
#include "ptz/video_ptzfixed.h"
#include "video/live_patrol_route.h"
#include "widgets/line_edit_ex.h"
#include "widgets/slider_display.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::FakeClock;

namespace {

// As long as the library fills nothing in, the pan stays at -1000, which is not an angle a camera
// reports.
CPtzPosition where(CHN_ID chn)
{
    CPtzPosition p;
    p.pan = -1000;
    lib()->PtzGetPosition(chn, p);
    return p;
}

// What the live page connects.
void wire(VideoPtzFixed* fixed, VideoPtz* floating)
{
    using F = VideoPtzFixed;
    using P = VideoPtz;
    // The docked panel only signals a press; the slot of the floating panel sends the command. The
    // camera that moves is therefore the one the floating panel is bound to, so both must have the
    // same binding.
    QObject::connect(fixed, &F::sigBtnNPressed, floating, &P::on_btnN_pressed);
    QObject::connect(fixed, &F::sigBtnSPressed, floating, &P::on_btnS_pressed);
    QObject::connect(fixed, &F::sigBtnEPressed, floating, &P::on_btnE_pressed);
    QObject::connect(fixed, &F::sigBtnWPressed, floating, &P::on_btnW_pressed);
    QObject::connect(fixed, &F::sigBtnNEPressed, floating, &P::on_btnNE_pressed);
    QObject::connect(fixed, &F::sigBtnNWPressed, floating, &P::on_btnNW_pressed);
    QObject::connect(fixed, &F::sigBtnSEPressed, floating, &P::on_btnSE_pressed);
    QObject::connect(fixed, &F::sigBtnSWPressed, floating, &P::on_btnSW_pressed);
    QObject::connect(fixed, &F::sigBtnZoomPlusPressed, floating, &P::on_btnZoomPlus_pressed);
    QObject::connect(fixed, &F::sigBtnZoomSubPressed, floating, &P::on_btnZoomSub_pressed);
    QObject::connect(fixed, &F::sigBtnFocusPlusPressed, floating, &P::on_btnFocusPlus_pressed);
    QObject::connect(fixed, &F::sigBtnFocusSubPressed, floating, &P::on_btnFocusSub_pressed);
    // Twelve press signals share this single release. The floating panel has to pick the stop code
    // from the press it saw before, so a release must follow its own press.
    QObject::connect(fixed, &F::sigReleased, floating, &P::OnBtnReleased);
    QObject::connect(fixed, &F::sigBtnStopClicked, floating, &P::on_btnStop_clicked);
    QObject::connect(fixed, &F::sigBtn3DClicked, floating, &P::on_btn3D_clicked);
    QObject::connect(fixed, &F::sigBtn3DOffClicked, floating, &P::on_btn3DOff_clicked);
    QObject::connect(fixed, &F::sigBtnLightOn_2Clicked, floating, &P::on_btnLightOn_2_clicked);
    QObject::connect(fixed, &F::sigBtnLightOff_2Clicked, floating, &P::on_btnLightOff_2_clicked);
    QObject::connect(fixed, &F::sigBtnIROn_2Clicked, floating, &P::on_btnIROn_2_clicked);
    QObject::connect(fixed, &F::sigBtnIROff_2Clicked, floating, &P::on_btnIROff_2_clicked);
    // The one connection that runs the other way: the docked panel learns the 3D state from the
    // floating one and swaps its buttons accordingly.
    QObject::connect(floating, &P::sigSet3DStatus, fixed, &F::slotSet3DState);
}

} // namespace

// Both panels are created anew for each test, while service, cameras and host window last for the
// class. Qt Test runs the functions in the order they are declared, which presets() relies on: it
// expects a camera with no other presets, and the later tests store some.
class VideoPtzFixedTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buttonsSteerThroughTheFloatingPanel();
    void switchesHeightsAndMode();
    void binding();
    void threeDFollowsTheFloatingPanel();
    void presets();
    void patrols();
    void routeEditorPreviewDrivesThePatrolButtons();
    void cleanupTestCase();

private:
    // Private but not a slot, so Qt Test does not run it as a test.
    void bind(CHN_ID chn, int pane);

    FakeClock* m_clock = nullptr;
    CHN_ID m_ptz = -1;
    CHN_ID m_ptz2 = -1;
    CHN_ID m_fixedCam = -1;
    // Their addresses serve as the handles of pane 0 and pane 1.
    int m_paneA = 0;
    int m_paneB = 0;
    // Parent of the docked panel. It is a plain member, so it outlives each panel created in
    // init().
    QWidget m_host;
    VideoPtzFixed* m_fixed = nullptr;
    VideoPtz* m_floating = nullptr;
};

// The clock comes before the service and the site before its start. The channel lookups come last,
// since they need a running service and a login.
void VideoPtzFixedTest::initTestCase()
{
    m_clock = new FakeClock;
    HalvernTest::writeSite(
        {{QStringLiteral("Cameras"), 8}, {QStringLiteral("OfflineCameras"), QString()}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_ptz = HalvernTest::firstChannelOf("Camera 04");
    m_ptz2 = HalvernTest::firstChannelOf("Camera 08");
    m_fixedCam = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(m_ptz > 0 && m_ptz2 > 0 && m_fixedCam > 0);
    m_host.resize(800, 600);
    // A child counts as visible only while its ancestors are, so without this the isVisible()
    // checks on the docked panel could not succeed.
    m_host.show();
}

// Binds both panels to the same channel and pane. Pane 0 gives the title "Window1" and the handle
// &m_paneA; any other pane gives &m_paneB.
void VideoPtzFixedTest::bind(CHN_ID chn, int pane)
{
    N_HWND h = pane == 0 ? static_cast<N_HWND>(&m_paneA) : static_cast<N_HWND>(&m_paneB);
    const QString title = QStringLiteral("Window%1").arg(pane + 1);
    m_floating->SetInfo(title, chn, pane, h);
    m_fixed->slotSetInfo(title, chn, pane, h);
}

// The panels are wired before they are bound, so a 3D state signalled during the binding already
// reaches the docked panel. Neither is shown here, and tests that check visibility call show()
// themselves.
void VideoPtzFixedTest::init()
{
    m_fixed = new VideoPtzFixed(&m_host);
    m_floating = new VideoPtz(nullptr);
    wire(m_fixed, m_floating);
    bind(m_ptz, 0);
}

// The docked panel is a child of m_host, but deleting it removes it from its parent, so it is not
// deleted twice. The floating one has no parent and must be deleted here.
void VideoPtzFixedTest::cleanup()
{
    delete m_fixed;
    delete m_floating;
    lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP);
    lib()->AvSetVideoAreaStatus(&m_paneA, VIDEO_AREA_NORMAL);
}

void VideoPtzFixedTest::buttonsSteerThroughTheFloatingPanel()
{
    // The distance below depends on this: at speed 5 one second of turning is 25 degrees.
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 5), 0);
    QPushButton* focus = m_fixed->Button(QStringLiteral("btnFocusPlus"));
    QTest::mousePress(focus, Qt::LeftButton);
    QCOMPARE(where(m_ptz).focus, 1); // 0x204
    QTest::mouseRelease(focus, Qt::LeftButton);
    QCOMPARE(where(m_ptz).focus, 0); // 0x201

    // Read after the focus test and just before the press, as the starting point for the distance.
    const double pan = where(m_ptz).pan;
    QPushButton* ne = m_fixed->Button(QStringLiteral("btnNE"));
    QTest::mousePress(ne, Qt::LeftButton);
    m_clock->advance(1000);
    QTest::mouseRelease(ne, Qt::LeftButton);
    const CPtzPosition p = where(m_ptz);
    QCOMPARE(p.moving, 0);
    // Adding a full turn before fmod keeps the result positive across the wrap. From 350 to 15 it
    // is 15 - 350 + 360 = 25; from 10 to 35 it is 385, which fmod brings back to 25.
    QCOMPARE(std::fmod(p.pan - pan + 360.0, 360.0), 25.0);
}

// The docked panel is 270 high when folded and 379 when unfolded, and its speed slider shows only
// in the unfolded state.
void VideoPtzFixedTest::switchesHeightsAndMode()
{
    QCOMPARE(m_fixed->height(), 270);
    QCOMPARE(m_fixed->width(), 252);
    m_fixed->show();
    QVERIFY(!m_fixed->SpeedSlider()->isVisible());
    QTest::mouseClick(m_fixed->Button(QStringLiteral("btnShowPtz")), Qt::LeftButton);
    QCOMPARE(m_fixed->height(), 379);
    QVERIFY(m_fixed->SpeedSlider()->isVisible());

    QPushButton* lightOn = m_fixed->Button(QStringLiteral("btnLightOn_2"));
    // One click has two effects: the docked panel swaps its own buttons, and the floating panel
    // switches the light on the camera.
    QTest::mouseClick(lightOn, Qt::LeftButton);
    QCOMPARE(where(m_ptz).light, 1);
    QVERIFY(lightOn->isHidden());
    QVERIFY(!m_fixed->Button(QStringLiteral("btnLightOff_2"))->isHidden());
    bind(m_ptz, 0);
    QVERIFY(!lightOn->isHidden()); // a binding shows the On buttons again
    QCOMPARE(where(m_ptz).light, 1);
    // cleanup() does not touch the light, so it is switched off here.
    lib()->PtzSetCommand(m_ptz, PTZ_CMD_LIGHT_OFF);

    QSignalSpy mode(m_fixed, &VideoPtzFixed::sigSwitchPtzMode);
    QTest::mouseClick(m_fixed->Button(QStringLiteral("btnPtzMode")), Qt::LeftButton);
    QCOMPARE(mode.count(), 1);
    // The signal carries true, the opposite of the false that the floating panel sends with
    // sigPtzSuspended. Switching the mode also folds the panel back to 270.
    QCOMPARE(mode.at(0).at(0).toBool(), true);
    QCOMPARE(m_fixed->height(), 270);
    QSignalSpy closed(m_fixed, &VideoPtzFixed::sigCloseFixedPtz);
    QTest::mouseClick(m_fixed->Button(QStringLiteral("btnClose")), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
}

// Covers the title, the two refused kinds of channel and the speed. A channel number below zero
// leaves the panel visible, while a camera without PTZ hides it; both keep the old binding.
void VideoPtzFixedTest::binding()
{
    // The title shows a channel name outside ASCII as it is stored (UTF-8).
    const std::string utf8Name = "Kamera S\xc3\xbc"
                                 "d \xe5\x8d\x97\xe9\x97\xa8";
    CDeviceBean dev;
    QCOMPARE(lib()->DevGetElement(SvcDeviceOfChannel(m_ptz), dev), 0);
    // The device is shared by the tests that follow, so its name is kept and put back below.
    const std::string oldName = dev.name;
    dev.name = utf8Name;
    dev.password.clear();
    QCOMPARE(lib()->DevModifyElement(dev), 0);
    // The title is checked after a new binding, because that is when the panel gets the channel's
    // current name.
    bind(m_ptz, 0);
    CChannelBean chn;
    QCOMPARE(lib()->GetChnInfo(m_ptz, chn), 0);
    QCOMPARE(chn.name, utf8Name);
    // The literal is split before the "d" because a hex escape takes in all hex digits that follow
    // it, and "d" is one. Joined up, the last byte would be read together with the letter.
    QCOMPARE(m_fixed->ShownTitle(), QString::fromUtf8("Kamera S\xc3\xbc"
                                                      "d \xe5\x8d\x97\xe9\x97\xa8"));
    dev.name = oldName;
    QCOMPARE(lib()->DevModifyElement(dev), 0);
    m_fixed->show();
    const HalvernTest::LogMark log;
    // Sent to the docked panel alone, with another title and pane, so that the log line comes from
    // it and a partly changed binding would be noticed.
    m_fixed->slotSetInfo(QStringLiteral("Window2"), -1, 1, &m_paneB);
    QCOMPARE(
        log.From(QStringLiteral("UI/video_ptzfixed"), QStringLiteral("Invalid Chn [-1]")).size(),
        1);
    QCOMPARE(m_fixed->Channel(), m_ptz);
    QVERIFY(m_fixed->isVisible());
    m_fixed->slotSetInfo(QStringLiteral("Window2"), m_fixedCam, 1, &m_paneB);
    QVERIFY(!m_fixed->isVisible());
    QCOMPARE(m_fixed->Channel(), m_ptz);
    // The pane index belongs to the binding and stays at 0, although the refused call asked for 1.
    QCOMPARE(m_fixed->PaneIndex(), 0);

    // A binding sends the channel's own speed once.
    QCOMPARE(lib()->PtzSetSpeed(m_ptz2, 8), 0);
    // The spy starts after the earlier bindings, so it counts only what the two bindings of m_ptz2
    // cause.
    QSignalSpy speed(m_fixed->SpeedSlider(), &QSlider::valueChanged);
    m_fixed->slotSetInfo(QStringLiteral("Window2"), m_ptz2, 1, &m_paneB);
    QCOMPARE(speed.count(), 1);
    QCOMPARE(m_fixed->SpeedSlider()->value(), 8);
    m_fixed->slotSetInfo(QStringLiteral("Window2"), m_ptz2, 1, &m_paneB);
    // Binding again at the same speed leaves the slider at 8, so the count stays at 1.
    QCOMPARE(speed.count(), 1);
    // The speed is stored with the channel and would otherwise remain at 8 after this test.
    QCOMPARE(lib()->PtzSetSpeed(m_ptz2, 5), 0);
}

void VideoPtzFixedTest::threeDFollowsTheFloatingPanel()
{
    m_fixed->show();
    // The click takes a round trip: the docked panel signals it, the floating panel switches the
    // pane, and sigSet3DStatus comes back to swap the docked buttons.
    QTest::mouseClick(m_fixed->Button(QStringLiteral("btn3D")), Qt::LeftButton);
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    QCOMPARE(lib()->AvGetVideoAreaStatus(&m_paneA, status), 0);
    QCOMPARE(status, VIDEO_AREA_3D_POSITION);
    QVERIFY(m_fixed->Button(QStringLiteral("btn3D"))->isHidden());
    QVERIFY(!m_fixed->Button(QStringLiteral("btn3DOff"))->isHidden());
    // Refused channel: the old pane leaves 3D positioning.
    m_fixed->slotSetInfo(QStringLiteral("Window2"), m_fixedCam, 1, &m_paneB);
    // status still holds the 3D value from the read above, so this check passes only if the
    // library really reports a change.
    QCOMPARE(lib()->AvGetVideoAreaStatus(&m_paneA, status), 0);
    QCOMPARE(status, VIDEO_AREA_NORMAL);
    QVERIFY(!m_fixed->Button(QStringLiteral("btn3D"))->isHidden());
}

// Goes to a preset and deletes it through the docked panel. Both act on the current selection of
// the list, and both send their request in the background.
void VideoPtzFixedTest::presets()
{
    CResourceBean gate;
    gate.id = 3;
    gate.name = "Gate";
    QCOMPARE(lib()->PtzSetPreset(m_ptz, gate), 0);
    HalvernTest::resetPop(&m_host);
    m_fixed->slotGotoPreset();
    QCOMPARE(HalvernTest::popText(), QStringLiteral("Please select a preset."));

    m_fixed->PresetList()->showPopup();
    m_fixed->PresetList()->hidePopup();
    // The list is filled some time after it was opened. The count of 1 also requires that no
    // earlier test left a preset on this camera.
    QTRY_COMPARE(m_fixed->PresetList()->count(), 1);
    QCOMPARE(m_fixed->PresetList()->itemText(0), QStringLiteral("3[Gate]"));
    QCOMPARE(m_fixed->PresetList()->itemData(0).toInt(), 3);
    m_fixed->PresetList()->setCurrentIndex(0);
    // The preset was stored at the present position, so the camera is turned away first; otherwise
    // going to the preset would change nothing.
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_RIGHT), 0);
    m_clock->advance(1000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    const double away = where(m_ptz).pan;
    m_fixed->slotGotoPreset();
    // Sent on the panel's own thread; the camera turns on the library's clock.
    QTRY_VERIFY(!m_fixed->RequestsPending());
    // The clock may advance only once the request has gone out, because time that passes before it
    // does not move the camera.
    m_clock->advance(3000);
    // The camera turned 25 degrees to the right, so the way back subtracts 25. With away at 15
    // that gives 15 - 25 + 360 = 350, the pan where the preset was stored.
    QCOMPARE(where(m_ptz).pan, std::fmod(away - 25.0 + 360.0, 360.0));

    m_fixed->slotDelPreset();
    QTRY_VERIFY(!m_fixed->RequestsPending());
    // After the deletion nothing is selected, so a further request cannot reach the deleted preset
    // by way of the list.
    QCOMPARE(m_fixed->PresetList()->currentIndex(), -1);
    std::list<CResourceBean> left;
    QCOMPARE(lib()->PtzGetPresetList(m_ptz, left), 0);
    QVERIFY(left.empty());
}

// Takes a stored route through start, stop and deletion, and checks that the buttons also follow a
// patrol the panel did not start itself.
void VideoPtzFixedTest::patrols()
{
    // The two points of the route refer to these presets, so they are stored first.
    for (int id : {1, 2}) {
        CResourceBean p;
        p.id = id;
        p.name = "P" + std::to_string(id);
        QCOMPARE(lib()->PtzSetPreset(m_ptz, p), 0);
    }
    CCruiseBean route;
    route.id = 4;
    route.name = "Yard";
    for (int id : {1, 2}) {
        CTrackBean t;
        t.presetId = id;
        t.dwellTime = 5;
        route.points.push_back(t);
    }
    QCOMPARE(lib()->PtzAddCruise(m_ptz, route), 0);

    m_fixed->show();
    // Opening the patrol tab loads the routes but selects none, which is why the start below is
    // refused with a message.
    m_fixed->slotBtnPatrolClicked();
    QCOMPARE(m_fixed->PatrolList()->count(), 1);
    QCOMPARE(m_fixed->PatrolList()->itemText(0), QStringLiteral("4[Yard]"));
    HalvernTest::resetPop(&m_host);
    m_fixed->slotStartPatrol();
    QCOMPARE(HalvernTest::popText(), QStringLiteral("Please select a valid patrol route."));

    m_fixed->PatrolList()->setCurrentIndex(0);
    m_fixed->slotStartPatrol();
    CCruiseStatus status;
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 1);
    QCOMPARE(status.cruiseId, 4);
    // The start and stop buttons share one place: while the route runs only the stop button is
    // shown.
    QVERIFY(!m_fixed->Button(QStringLiteral("stopBtn"))->isHidden());
    QVERIFY(m_fixed->Button(QStringLiteral("btnStartPatrol"))->isHidden());
    m_fixed->slotStopPatrol();
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 0);
    QVERIFY(m_fixed->Button(QStringLiteral("stopBtn"))->isHidden());

    // The library reports a patrol started elsewhere.
    QCOMPARE(lib()->PtzStartCruise(m_ptz, 4), 0);
    // The patrol was started in the library without using the panel, so the buttons can change
    // only through the event delivered here. The wait allows for the panel handling it later.
    HalvernTest::deliverLibraryEvents();
    QTRY_VERIFY(!m_fixed->Button(QStringLiteral("stopBtn"))->isHidden());
    QCOMPARE(lib()->PtzStopCruise(m_ptz, 4), 0);
    HalvernTest::deliverLibraryEvents();
    QTRY_VERIFY(m_fixed->Button(QStringLiteral("stopBtn"))->isHidden());

    {
        // The answerer has to exist before the call that asks the question. This one picks the
        // second button, which declines, and the block ends it before the other answer is tried.
        HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
        m_fixed->PatrolList()->setCurrentIndex(0);
        m_fixed->slotDelPatrol();
        QCOMPARE(no.texts, QStringList{QStringLiteral("Do you want to delete it?")});
    }
    std::list<CCruiseBean> routes;
    QCOMPARE(lib()->PtzGetCruiseList(m_ptz, routes), 0);
    // Declining leaves the route on the camera.
    QCOMPARE(int(routes.size()), 1);
    {
        // The default answer confirms. The selection made before the refused deletion is still in
        // place, so the same route is deleted now.
        HalvernTest::MessageAnswerer yes;
        m_fixed->slotDelPatrol();
    }
    QCOMPARE(lib()->PtzGetCruiseList(m_ptz, routes), 0);
    QVERIFY(routes.empty());
}

// A preview in the route editor opened from the docked panel runs the
// route as the panel's Start does, and its end gives the panel back its
// Start button and no selection; the previewed new route is deleted.
void VideoPtzFixedTest::routeEditorPreviewDrivesThePatrolButtons()
{
    // Stored again although patrols() uses the same ids, so this test also works when it is run
    // alone.
    for (int id : {1, 2}) {
        CResourceBean p;
        p.id = id;
        p.name = "P" + std::to_string(id);
        QCOMPARE(lib()->PtzSetPreset(m_ptz, p), 0);
    }
    m_fixed->show();
    m_fixed->slotBtnPatrolClicked();
    m_fixed->Button(QStringLiteral("btnAddPatrol"))->click();
    // QPointer turns null once the editor is deleted, and the last check waits for that.
    QPointer<LivePatrolRoute> editor = qobject_cast<LivePatrolRoute*>(m_fixed->RouteEditor());
    QVERIFY(editor);
    // Rows can select a preset only after the list has arrived.
    QTRY_VERIFY(editor->Points()->PresetsKnown());
    editor->NumberEdit()->setText(QStringLiteral("6"));
    editor->NameEdit()->setText(QStringLiteral("Dock"));
    PatrolPointTable* points = editor->Points();
    points->AddRow();
    points->AddRow();
    points->Row(0)->SelectPreset(1);
    points->Row(1)->SelectPreset(2);

    // The preview stores route 6 on the camera and starts it, so the status must name the number
    // typed into the editor.
    editor->PreviewButton()->click();
    CCruiseStatus status;
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 1);
    QCOMPARE(status.cruiseId, 6);
    QVERIFY(m_fixed->Button(QStringLiteral("btnStartPatrol"))->isHidden());
    QVERIFY(!m_fixed->Button(QStringLiteral("stopBtn"))->isHidden());
    // The list is locked during the preview, so no other route can be selected while this one
    // runs.
    QVERIFY(!m_fixed->PatrolList()->isEnabled());

    editor->PreviewButton()->click();
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 0);
    QVERIFY(!m_fixed->Button(QStringLiteral("btnStartPatrol"))->isHidden());
    QVERIFY(m_fixed->Button(QStringLiteral("stopBtn"))->isHidden());
    QVERIFY(m_fixed->PatrolList()->isEnabled());
    std::list<CCruiseBean> routes;
    // The route existed only for the preview. With it gone, cancelling the editor leaves no route
    // behind.
    QCOMPARE(lib()->PtzGetCruiseList(m_ptz, routes), 0);
    QVERIFY(routes.empty());
    editor->on_btnCancel_clicked();
    QTRY_VERIFY(editor.isNull());
}

// The clock is deleted last, after the service has stopped and its manager is gone, since the
// library runs on it.
void VideoPtzFixedTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
    delete m_clock;
}

// The generated .moc is included after this because the Q_OBJECT class is declared in a .cpp and
// not in a header.
HALVERN_TEST_MAIN(VideoPtzFixedTest)
#include "tst_video_ptzfixed.moc"
