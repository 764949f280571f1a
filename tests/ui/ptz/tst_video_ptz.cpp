// The floating PTZ panel: presses move the simulated camera and releases
// send the matching stop code, switches swap their buttons, binding follows
// the channel's PTZ ability and speed, 3D positioning mirrors the pane, and
// the panel's two heights.

#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "log_lines.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"
#include "when_open.h"

#include "ptz/live_add_preset.h"
#include "ptz/patrol_point_table.h"
#include "ptz/ptz_combos.h"
#include "ptz/video_ptz.h"
#include "video/live_patrol_route.h"
#include "widgets/line_edit_ex.h"
#include "widgets/slider_display.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::FakeClock;

namespace {

// A pan of -1000 marks a position the library did not fill in. The return code is dropped here, so
// a failed query shows up through that value and not as an error at the call.
CPtzPosition where(CHN_ID chn)
{
    CPtzPosition p;
    p.pan = -1000;
    lib()->PtzGetPosition(chn, p);
    return p;
}

} // namespace

// The service, the login and the simulated cameras live for the whole class, while the panel is
// new for each test. Whatever a test stores on a camera (routes, presets, light, speed) therefore
// stays for the tests after it unless it is undone by hand.
class VideoPtzTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pressMovesAndReleaseStops_data();
    void pressMovesAndReleaseStops();
    void switchesSwapAndRebindingResetsThem();
    void bindingFollowsTheChannel();
    void speedOfTheBoundChannel();
    void threeDPositioningMirrorsThePane();
    void heightsAndWindowButtons();
    void patrolEventsOnlyOnThePatrolTab();
    void patrolRouteEditorAddsAndEdits();
    void routeEditorOverTheFloatingPanel();
    void presetsAndPatrolLimit();
    void cleanupTestCase();

private:
    // Camera movement follows this clock, so a move lasts exactly as long as advance() says and no
    // test waits in real time.
    FakeClock* m_clock = nullptr;
    // The ids stay -1 until initTestCase looks them up, and a valid one is above 0. The first two
    // channels accept PTZ and the third refuses it.
    CHN_ID m_ptz = -1;
    CHN_ID m_ptz2 = -1;
    CHN_ID m_fixed = -1;
    // Only the addresses matter: each one identifies a pane to the library and to the panel, and
    // the int behind it is not read.
    int m_paneA = 0; // stand-ins for native pane handles
    int m_paneB = 0;
    // It has no parent, so cleanup() must delete it.
    VideoPtz* m_panel = nullptr;
};

// The order matters: the clock exists before the service starts, the site is written before the
// service reads it, and channels can be looked up only after the login. If a check fails here, Qt
// Test runs none of the test functions.
void VideoPtzTest::initTestCase()
{
    m_clock = new FakeClock;
    HalvernTest::writeSite(
        {{QStringLiteral("Cameras"), 8}, {QStringLiteral("OfflineCameras"), QString()}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_ptz = HalvernTest::firstChannelOf("Camera 04");
    m_ptz2 = HalvernTest::firstChannelOf("Camera 08");
    m_fixed = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(m_ptz > 0 && m_ptz2 > 0 && m_fixed > 0);
}

// Runs before each test function and before each data row, so all of them start with a panel bound
// to m_ptz in pane 0 and shown.
void VideoPtzTest::init()
{
    m_panel = new VideoPtz(nullptr);
    m_panel->SetInfo(QStringLiteral("Window1"), m_ptz, 0, &m_paneA);
    m_panel->show();
}

// Runs after a failed test too. The stops go straight to the library, because a test that broke
// off between press and release would leave the camera turning for the next one. Moving and
// zooming need a stop each, and the pane is taken out of 3D positioning.
void VideoPtzTest::cleanup()
{
    delete m_panel;
    m_panel = nullptr;
    lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP);
    lib()->PtzSetCommand(m_ptz, PTZ_CMD_ZOOM_STOP);
    lib()->AvSetVideoAreaStatus(&m_paneA, VIDEO_AREA_NORMAL);
}

// The pan, tilt and zoom columns hold the change between the position before the press and the one
// after the release. At speed 5 a direction gives 25 degrees a second on each axis it uses, so
// btnNE expects 25 for both pan and tilt. West and south are negative.
void VideoPtzTest::pressMovesAndReleaseStops_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("zoom"); // change
    // Focus is a state of -1, 0 or 1 and not a distance, so it is compared while the button is
    // down and must be back at 0 after the release.
    QTest::addColumn<int>("focus");   // while held
    // Speed 5, held one second.
    QTest::newRow("btnNE") << "btnNE" << 25.0 << 25.0 << 0.0 << 0;
    QTest::newRow("btnW") << "btnW" << -25.0 << 0.0 << 0.0 << 0;
    QTest::newRow("btnS") << "btnS" << 0.0 << -25.0 << 0.0 << 0;
    QTest::newRow("btnZoomPlus") << "btnZoomPlus" << 0.0 << 0.0 << 2.0 << 0;
    QTest::newRow("btnFocusPlus") << "btnFocusPlus" << 0.0 << 0.0 << 0.0 << 1;
    QTest::newRow("btnFocusSub") << "btnFocusSub" << 0.0 << 0.0 << 0.0 << -1;
}

void VideoPtzTest::pressMovesAndReleaseStops()
{
    QFETCH(QString, button);
    QFETCH(double, pan);
    QFETCH(double, tilt);
    QFETCH(double, zoom);
    QFETCH(int, focus);
    // The expected distances hold for speed 5 only, and the slider passes its value on to the
    // bound camera.
    m_panel->SpeedSlider()->setValue(5);
    const CPtzPosition before = where(m_ptz);
    QPushButton* b = m_panel->Button(button);
    QVERIFY(b);
    QTest::mousePress(b, Qt::LeftButton);
    m_clock->advance(1000);
    // This has to come before the release, which sets the focus back to 0.
    QCOMPARE(where(m_ptz).focus, focus);
    QTest::mouseRelease(b, Qt::LeftButton);
    const CPtzPosition after = where(m_ptz);
    QCOMPARE(after.moving, 0);
    QCOMPARE(after.focus, 0);
    // Pan wraps at a full turn, so the plain difference can be off by 360. From 350 to 15 it is
    // -335, which becomes 25; from 10 to 345 it is 335, which becomes -25.
    double dPan = after.pan - before.pan;
    if (dPan > 180)
        dPan -= 360;
    if (dPan < -180)
        dPan += 360;
    // QCOMPARE allows doubles a relative tolerance only, so a row that expects 0.0 needs a
    // difference of exactly zero.
    QCOMPARE(dPan, pan);
    QCOMPARE(after.tilt - before.tilt, tilt);
    QCOMPARE(after.zoom - before.zoom, zoom);
    // The release held the camera.
    m_clock->advance(2000);
    // Had the release sent a code that does not fit the button, the camera would go on: two more
    // seconds at this speed are 50 degrees.
    QCOMPARE(where(m_ptz).pan, after.pan);
    QCOMPARE(where(m_ptz).zoom, after.zoom);
    if (button == QLatin1String("btnZoomPlus")) {
        // Zoom out stops at its release too, while a move goes on.
        QTest::mousePress(m_panel->Button(QStringLiteral("btnE")), Qt::LeftButton);
        // No time passes between this press and its release, so the zoom must still equal
        // after.zoom. The second that follows would show a zoom left running.
        QTest::mousePress(m_panel->Button(QStringLiteral("btnZoomSub")), Qt::LeftButton);
        QTest::mouseRelease(m_panel->Button(QStringLiteral("btnZoomSub")), Qt::LeftButton);
        m_clock->advance(1000);
        QCOMPARE(where(m_ptz).zoom, after.zoom);
        QCOMPARE(where(m_ptz).moving, 1);
        // btnE was pressed and not released, so the stop button is what ends this move.
        QTest::mouseClick(m_panel->Button(QStringLiteral("btnStop")), Qt::LeftButton);
        QCOMPARE(where(m_ptz).moving, 0);
    }
}

// Each switch is a pair of buttons of which one is hidden. The checks use isHidden(), which tells
// whether the button itself was hidden, whatever the visibility of the widgets around it.
void VideoPtzTest::switchesSwapAndRebindingResetsThem()
{
    m_panel->on_btnShowPtz_clicked();
    QPushButton* irOn = m_panel->Button(QStringLiteral("btnIROn_2"));
    QPushButton* irOff = m_panel->Button(QStringLiteral("btnIROff_2"));
    QVERIFY(!irOn->isHidden());
    QVERIFY(irOff->isHidden());
    QTest::mouseClick(irOn, Qt::LeftButton);
    QCOMPARE(where(m_ptz).ir, 1);
    QVERIFY(irOn->isHidden());
    QVERIFY(!irOff->isHidden());
    // The light stays on until the rebinding below, which shows that only the buttons are reset
    // and no command goes to the camera.
    QTest::mouseClick(m_panel->Button(QStringLiteral("btnLightOn_2")), Qt::LeftButton);
    QCOMPARE(where(m_ptz).light, 1);
    QTest::mouseClick(irOff, Qt::LeftButton);
    QCOMPARE(where(m_ptz).ir, 0);
    QVERIFY(!irOn->isHidden());

    // A new binding shows every "on" button again; the camera keeps its state.
    m_panel->SetInfo(QStringLiteral("Window1"), m_ptz, 0, &m_paneA);
    QVERIFY(!m_panel->Button(QStringLiteral("btnLightOn_2"))->isHidden());
    QVERIFY(m_panel->Button(QStringLiteral("btnLightOff_2"))->isHidden());
    QCOMPARE(where(m_ptz).light, 1);
    // cleanup() stops moves and zoom but leaves the light alone, so it is switched off here.
    lib()->PtzSetCommand(m_ptz, PTZ_CMD_LIGHT_OFF);
}

// Takes SetInfo through its three outcomes: a negative channel is ignored, a channel without PTZ
// hides the panel but keeps the binding, and a PTZ channel replaces it.
void VideoPtzTest::bindingFollowsTheChannel()
{
    CChannelBean chn;
    QCOMPARE(lib()->GetChnInfo(m_ptz, chn), 0);
    // The panel displays the channel's name, while Title() gives back the window title passed to
    // SetInfo.
    QCOMPARE(m_panel->ShownTitle(), QString::fromStdString(chn.name));
    QCOMPARE(m_panel->Title(), QStringLiteral("Window1"));

    // A negative channel changes nothing; the log says so under the panel's
    // own name.
    const HalvernTest::LogMark log;
    // Title, pane index and handle differ from the current binding as well, so a call that was
    // only partly ignored would show in the checks below.
    m_panel->SetInfo(QStringLiteral("Window3"), -5, 2, &m_paneB);
    QCOMPARE(log.From(QStringLiteral("UI/video_ptz"), QStringLiteral("Invalid Chn [-5]")).size(),
             1);
    QCOMPARE(m_panel->Channel(), m_ptz);
    QCOMPARE(m_panel->PaneIndex(), 0);
    QCOMPARE(m_panel->Title(), QStringLiteral("Window1"));
    QVERIFY(m_panel->isVisible());

    // A camera without PTZ hides the panel and keeps the old binding, after
    // switching the old pane's 3D positioning off.
    QCOMPARE(lib()->AvSetVideoAreaStatus(&m_paneA, VIDEO_AREA_3D_POSITION), 0);
    // The pane was put into 3D positioning through the library and not through btn3D, so the reset
    // cannot depend on an earlier click in the panel.
    QSignalSpy threeD(m_panel, &VideoPtz::sigSet3DStatus);
    m_panel->SetInfo(QStringLiteral("Window2"), m_fixed, 1, &m_paneB);
    QVERIFY(!m_panel->isVisible());
    QCOMPARE(m_panel->Channel(), m_ptz);
    QCOMPARE(m_panel->Handle(), static_cast<N_HWND>(&m_paneA));
    // It starts with the value the check must not find, so a read that leaves it untouched cannot
    // pass.
    tagVideoAreaStatus status = VIDEO_AREA_3D_POSITION;
    QCOMPARE(lib()->AvGetVideoAreaStatus(&m_paneA, status), 0);
    QCOMPARE(status, VIDEO_AREA_NORMAL);
    QCOMPARE(threeD.count(), 1);
    QCOMPARE(threeD.at(0).at(0).toBool(), false);

    // The hidden panel is not stuck after the refusal: the next PTZ channel is bound as usual.
    m_panel->SetInfo(QStringLiteral("Window4"), m_ptz2, 3, &m_paneB);
    QCOMPARE(m_panel->Channel(), m_ptz2);
    QCOMPARE(m_panel->PaneIndex(), 3);
}

// The two cameras get different speeds, so the slider has to change when the binding moves from
// one to the other.
void VideoPtzTest::speedOfTheBoundChannel()
{
    QCOMPARE(lib()->PtzSetSpeed(m_ptz2, 7), 0);
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 5), 0);
    // This brings the slider to 5 before the spy exists. init() bound the panel at whatever speed
    // the camera had then, and the change to 5 would otherwise be counted.
    m_panel->SetInfo(QStringLiteral("Window1"), m_ptz, 0, &m_paneA);
    QSignalSpy sent(m_panel->SpeedSlider(), &QSlider::valueChanged);
    m_panel->SetInfo(QStringLiteral("Window1"), m_ptz, 0, &m_paneA);
    QCOMPARE(sent.count(), 0); // the same speed sends nothing
    m_panel->SetInfo(QStringLiteral("Window2"), m_ptz2, 1, &m_paneB);
    QCOMPARE(sent.count(), 1);
    // One signal for the step from 5 to 7: the slider goes straight to the new speed without
    // passing through another value.
    QCOMPARE(m_panel->SpeedSlider()->value(), 7);

    // The slider sets the bound camera's speed.
    m_panel->SpeedSlider()->setValue(3);
    CChannelBean chn;
    QCOMPARE(lib()->GetChnInfo(m_ptz2, chn), 0);
    QCOMPARE(chn.ptzSpeed, 3);
    // The camera bound earlier keeps its 5, so the slider writes to the current binding only.
    QCOMPARE(lib()->GetChnInfo(m_ptz, chn), 0);
    QCOMPARE(chn.ptzSpeed, 5);
}

// The button pair, the status of the pane in the library and sigSet3DStatus must agree after each
// change, whether it comes from a click or from closing the panel.
void VideoPtzTest::threeDPositioningMirrorsThePane()
{
    QPushButton* on = m_panel->Button(QStringLiteral("btn3D"));
    QPushButton* off = m_panel->Button(QStringLiteral("btn3DOff"));
    QSignalSpy threeD(m_panel, &VideoPtz::sigSet3DStatus);
    QTest::mouseClick(on, Qt::LeftButton);
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    QCOMPARE(lib()->AvGetVideoAreaStatus(&m_paneA, status), 0);
    QCOMPARE(status, VIDEO_AREA_3D_POSITION);
    QVERIFY(on->isHidden());
    QVERIFY(!off->isHidden());
    QCOMPARE(threeD.last().at(0).toBool(), true);

    // Closing the panel switches the pane back before ptzClosed.
    m_panel->shown = true;
    bool normalAtClose = false;
    // The status is read inside the slot, which runs while the signal is being emitted. A check
    // after on_btnClose_clicked() would also pass if the pane were switched back too late for the
    // listeners of ptzClosed.
    connect(m_panel, &VideoPtz::ptzClosed, this, [&] {
        tagVideoAreaStatus s = VIDEO_AREA_3D_POSITION;
        lib()->AvGetVideoAreaStatus(&m_paneA, s);
        normalAtClose = s == VIDEO_AREA_NORMAL;
    });
    m_panel->on_btnClose_clicked();
    QVERIFY(normalAtClose);
    // Closing clears the flag, unlike the mode button, which hides the panel and leaves it set.
    QVERIFY(!m_panel->shown);
    QVERIFY(!on->isHidden());
    QCOMPARE(threeD.last().at(0).toBool(), false);
}

// The panel is 153 high when folded and 243 when unfolded, at the same width. A change of height
// is signalled only while the shown flag is set.
void VideoPtzTest::heightsAndWindowButtons()
{
    QCOMPARE(m_panel->size(), QSize(426, 153));
    QSignalSpy sized(m_panel, &VideoPtz::sizeChanged);
    m_panel->on_btnShowPtz_clicked();
    QCOMPARE(m_panel->size(), QSize(426, 243));
    QCOMPARE(sized.count(), 0); // not placed by a host
    // Set by hand, since no host places the panel in this test. The fold that follows is then the
    // one change that is signalled.
    m_panel->shown = true;
    m_panel->on_btnHidePtz_clicked();
    QCOMPARE(m_panel->size(), QSize(426, 153));
    QCOMPARE(sized.count(), 1);

    QVERIFY(m_panel->ModeButton()->isHidden());
    m_panel->SetPtzModeBtnVisible(true);
    QVERIFY(!m_panel->ModeButton()->isHidden());
    QSignalSpy suspended(m_panel, &VideoPtz::sigPtzSuspended);
    QTest::mouseClick(m_panel->ModeButton(), Qt::LeftButton);
    QCOMPARE(suspended.count(), 1);
    // The signal carries false. The panel hides itself but keeps its shown flag, so a suspended
    // panel can be told from a closed one.
    QCOMPARE(suspended.at(0).at(0).toBool(), false);
    QVERIFY(!m_panel->isVisible());
    QVERIFY(m_panel->shown);
}

// The same panel gets one event before and one after curTab becomes 1, and only the second is
// reported. That event names m_ptz2 although the panel is bound to m_ptz, so a foreign channel
// does not keep it from being reported.
void VideoPtzTest::patrolEventsOnlyOnThePatrolTab()
{
    QSignalSpy reported(m_panel, &VideoPtz::report_event);
    HalvernTest::deliverEvent(m_panel, CEventBean(SvcEvent::PATROL_STATE, m_ptz2, 1, 2));
    QCOMPARE(reported.count(), 0);
    m_panel->curTab = 1;
    HalvernTest::deliverEvent(m_panel, CEventBean(SvcEvent::PATROL_STATE2, m_ptz2, 1, 0));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(m_panel->eventRefresh.load(), 1);
}

// Follows one route through preview, saving and editing, and compares with what the library holds
// after each step.
void VideoPtzTest::patrolRouteEditorAddsAndEdits()
{
    // The points of a route refer to presets, so these must be on the camera before the editor
    // loads its list.
    for (int id : {1, 2}) {
        CResourceBean p;
        p.id = id;
        p.name = "P" + std::to_string(id);
        QCOMPARE(lib()->PtzSetPreset(m_ptz, p), 0);
    }
    m_panel->on_btnPatrol_clicked();
    m_panel->on_btnAddPatrol_clicked();
    // The panel deletes the editor by itself after closing. QPointer turns null at that moment,
    // which is what the waits below look for.
    QPointer<LivePatrolRoute> editor = qobject_cast<LivePatrolRoute*>(m_panel->RouteEditor());
    QVERIFY(editor);
    // The presets arrive some time after the editor opens, and SelectPreset needs them to be
    // there.
    QTRY_VERIFY(editor->Points()->PresetsKnown());
    editor->NumberEdit()->setText(QStringLiteral("5"));
    editor->NameEdit()->setText(QStringLiteral("Yard"));
    PatrolPointTable* points = editor->Points();
    points->AddRow();
    points->AddRow();
    // The presets are chosen in descending order, so that the saved route shows the order of the
    // rows and not one sorted by id.
    points->Row(0)->SelectPreset(2);
    points->Row(1)->SelectPreset(1);

    // Preview writes the route and runs it; stopping it removes the new route.
    editor->PreviewButton()->click();
    QVERIFY(editor->IsPreviewing());
    CCruiseStatus status;
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 1);
    QCOMPARE(status.cruiseId, 5);
    // The same button starts and stops the preview.
    editor->PreviewButton()->click();
    QVERIFY(!editor->IsPreviewing());
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 0);
    std::list<CCruiseBean> routes;
    QCOMPARE(lib()->PtzGetCruiseList(m_ptz, routes), 0);
    QVERIFY(routes.empty());

    // The preview left nothing behind, so it is OK that stores the route for good.
    editor->on_btnOk_clicked();
    QTRY_VERIFY(editor.isNull()); // deleted by the panel once closed
    QVERIFY(!m_panel->RouteEditor());
    CCruiseBean saved;
    // The id selects the route that PtzGetCruise fills in.
    saved.id = 5;
    QCOMPARE(lib()->PtzGetCruise(m_ptz, saved), 0);
    QCOMPARE(saved.name, std::string("Yard"));
    QCOMPARE(int(saved.points.size()), 2);
    QCOMPARE(saved.points.front().presetId, 2);
    QCOMPARE(m_panel->PatrolList()->currentText(), QStringLiteral("5[Yard]"));

    // Editing loads the points; a changed name is stored.
    m_panel->on_btnPatrolEdit_clicked();
    editor = qobject_cast<LivePatrolRoute*>(m_panel->RouteEditor());
    QVERIFY(editor);
    // The number identifies the route, so it is locked while editing; the new name lands on route
    // 5.
    QVERIFY(!editor->NumberEdit()->isEnabled());
    QCOMPARE(editor->Points()->RowCount(), 2);
    editor->NameEdit()->setText(QStringLiteral("Gate"));
    editor->on_btnOk_clicked();
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(lib()->PtzGetCruise(m_ptz, saved), 0);
    QCOMPARE(saved.name, std::string("Gate"));
    // Routes outlive the panel, and presetsAndPatrolLimit counts them, so this one must go.
    QCOMPARE(lib()->PtzDelCruise(m_ptz, 5), 0);
}

// The floating panel stayed above the modal patrol editor, covering it with
// a close button that did nothing, and the editor's New Preset opened
// nothing the operator could reach.
void VideoPtzTest::routeEditorOverTheFloatingPanel()
{
    m_panel->on_btnPatrol_clicked();
    QVERIFY(m_panel->isVisible());
    m_panel->on_btnAddPatrol_clicked();
    QPointer<LivePatrolRoute> editor = qobject_cast<LivePatrolRoute*>(m_panel->RouteEditor());
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QTRY_VERIFY(!m_panel->isVisible());
    QTRY_VERIFY(editor->Points()->PresetsKnown());

    // The filler is set up before the click, because the dialog has to be completed while it is
    // open. Its fields are found by object name.
    HalvernTest::WhenOpen<LiveAddPreset> fill([](LiveAddPreset* dlg) {
        dlg->findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(QStringLiteral("9"));
        dlg->findChild<CustomEdit*>(QStringLiteral("oName"))->setText(QStringLiteral("Dock"));
        dlg->findChild<QPushButton*>(QStringLiteral("oOkBtn"))->click();
    });
    auto* newPreset = editor->findChild<QPushButton*>(QStringLiteral("btnNewPreset"));
    QVERIFY(newPreset && newPreset->isVisible());
    QTest::mouseClick(newPreset, Qt::LeftButton);
    QTRY_VERIFY(fill.opened);
    // The camera holds the new preset, and a row added now offers it.
    auto stored = [this] {
        // The list is read anew on each call, so QTRY_VERIFY can poll this until the preset has
        // arrived.
        std::list<CResourceBean> presets;
        lib()->PtzGetPresetList(m_ptz, presets);
        for (const CResourceBean& p : presets)
            if (p.id == 9 && p.name == "Dock")
                return true;
        return false;
    };
    QTRY_VERIFY(stored());
    PatrolPointTable* points = editor->Points();
    points->AddRow();
    // The new row is the last one, and its combo box must know the preset that was stored while
    // the editor was open.
    TableRowData* row = points->Row(points->RowCount() - 1);
    QTRY_VERIFY(row->presetCombo->findText(QStringLiteral("9[Dock]")) >= 0);
    // The preset dialog is closed by now but the editor still blocks the panel, so the panel must
    // not come back yet.
    QVERIFY(!m_panel->isVisible());

    editor->on_btnCancel_clicked();
    QTRY_VERIFY(editor.isNull());
    // Back where it was once nothing blocks it.
    QTRY_VERIFY(m_panel->isVisible());
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 9), 0);
}

// Both refusals are read from the pop message: going to a preset with none selected, and adding a
// route when the camera holds too many.
void VideoPtzTest::presetsAndPatrolLimit()
{
    QWidget host;
    HalvernTest::resetPop(&host);
    m_panel->on_btnGotoPreset_clicked();
    QCOMPARE(HalvernTest::popText(), QStringLiteral("Please select a preset."));

    CResourceBean gate;
    gate.id = 3;
    gate.name = "Gate";
    QCOMPARE(lib()->PtzSetPreset(m_ptz, gate), 0);
    // Opening the list makes the panel fetch the presets. They may arrive after the popup has
    // closed, hence the wait.
    m_panel->PresetList()->showPopup();
    m_panel->PresetList()->hidePopup();
    QTRY_VERIFY(m_panel->PresetList()->findText(QStringLiteral("3[Gate]")) >= 0);
    const int index = m_panel->PresetList()->findText(QStringLiteral("3[Gate]"));
    QCOMPARE(m_panel->PresetList()->itemData(index).toInt(), 3);

    // Fifteen routes go straight to the library; with the recorded patrol below the list has 15 +
    // 1 = 16 entries.
    for (int id = 1; id <= 15; ++id) {
        CCruiseBean r;
        r.id = id;
        r.name = "R" + std::to_string(id);
        for (int p : {1, 2}) {
            CTrackBean t;
            t.presetId = p;
            r.points.push_back(t);
        }
        QCOMPARE(lib()->PtzAddCruise(m_ptz, r), 0);
    }
    CTrackCruiseBean track;
    track.name = "Recorded Patrol";
    QCOMPARE(lib()->PtzRecordCruiseTrackRec(m_ptz, track), 0);
    QCOMPARE(lib()->PtzRecordCruiseTrackRecStop(m_ptz, track), 0);
    m_panel->on_btnPatrol_clicked();
    // The recorded patrol is listed first, under the number 0.
    QCOMPARE(m_panel->PatrolList()->itemText(0), QStringLiteral("0[Recorded Patrol]"));
    HalvernTest::resetPop(&host);
    m_panel->on_btnAddPatrol_clicked(); // 16 with the recorded patrol
    QCOMPARE(HalvernTest::popText(),
             QStringLiteral("The patrol route number should not be greater than 15."));
    QVERIFY(!m_panel->RouteEditor());
    // The routes and the recorded patrol are removed again because they are kept by the camera and
    // not by the panel.
    for (int id = 1; id <= 15; ++id)
        QCOMPARE(lib()->PtzDelCruise(m_ptz, id), 0);
    QCOMPARE(lib()->PtzRecordCruiseTrackDel(m_ptz, track), 0);
}

// The reverse of initTestCase: the service stops first, and the clock goes last because the
// library uses it until then.
void VideoPtzTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
    delete m_clock;
}

// The class is declared in a .cpp, so the moc output has to be included here for its meta object
// to be defined.
HALVERN_TEST_MAIN(VideoPtzTest)
#include "tst_video_ptz.moc"
