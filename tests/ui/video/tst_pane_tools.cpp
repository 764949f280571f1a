// The tools of a video pane: its status strips, the linkage, speed and volume
// pop-ups, the stream statistics window, the control bar and the status
// record that sets them from the play status and the capability word, on
// the simulated site (Camera 02 a fisheye, Camera 03 a box camera linked
// with a dome, Camera 05 a door station).

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "pane/action_manager.h"
#include "pane/video_camera_info.h"
#include "pane/video_link_ball.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_speed.h"
#include "pane/video_volume.h"
#include "svc_pane_tools.h"
#include "video/video_play.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_menu.h"
#include "widgets/slider_display.h"
#include "widgets/widget_title.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using VideoTest::channelOf;

namespace {

// A bar, two strips and the record over them, as a pane builds them.
struct Tools
{
    // Members are initialised in the order they stand here, and the order matters: the three
    // widgets take the address of host, the strip also takes central, and the record takes all
    // three. On destruction the record goes first, while the widgets it points to still exist.
    QWidget host;
    VideoPlayCtrl* ctrl = new VideoPlayCtrl(nullptr, true, &host);
    video_playmanualstatus* central = new video_playmanualstatus(&host);
    VideoPlayStatus* strip = new VideoPlayStatus(central, &host);
    VideoPlayStatusBean bean{ctrl, strip, central};

    // The host is shown at once so that a later visibility check depends on the tools themselves
    // and not on a hidden window around them.
    Tools() { host.show(); }
    // Plays one status refresh: the play status goes in first, the capability word second. The
    // screen travels with the capabilities alone, so SetStatus still works with the screen of the
    // call before; playButtons therefore applies the capabilities once beforehand. Any state other
    // than 0 counts as playing.
    void apply(int state, unsigned caps, bool live, int screen, int mouseMode = 0)
    {
        CPlayStatusBean st;
        st.nPlayStatus = state;
        st.nPlaying = state != 0;
        st.nMouseMode = mouseMode;
        bean.SetStatus(st, live);
        bean.ApplyCapabilities(caps, live, screen);
    }
    // Asks whether the widget would show once its parent does. isVisible() would also be false
    // when an ancestor, such as the bar, is hidden, which says nothing about a single button.
    static bool shown(QWidget* w) { return w->isVisibleTo(w->parentWidget()); }
};

// The texts of a built menu's entries, separators left out.
QStringList menuTexts(QMenu& menu)
{
    // The order of the menu is kept, because idleMenu and streamTypeMenu compare whole lists and
    // not just single entries.
    QStringList texts;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

// The menu is gone on return and the texts are what is left of it. Tests that go on to look at a
// sub-menu or at its checked entries build into a QMenu of their own.
QStringList builtMenu(Tools& t, ActionManager& actions, bool live)
{
    QMenu menu;
    t.bean.BuildContextMenu(menu, actions, live);
    return menuTexts(menu);
}

} // namespace

// Lets a QVariant carry the enum, so that linkBallChoices can unpack the signal's argument with
// value(). The macro has to stand outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(VIDEO_LINK_BALL_E)

class TestPaneTools : public QObject
{
    Q_OBJECT

    CHN_ID camera1 = -1;
    CHN_ID fisheye = -1;
    CHN_ID linked = -1;
    CHN_ID doorStation = -1;

    // Gives a shown pane that has reached play status 2 on live video; the caller owns it. Stream
    // 0 is the main stream and 1 the sub stream, as the texts expected by the tests show.
    std::unique_ptr<VideoPlay> playingPane(CHN_ID channel, int stream = 0)
    {
        auto pane = std::make_unique<VideoPlay>(true, 0, 0);
        pane->resize(640, 360);
        pane->show();
        // QVERIFY cannot be used here: on failure it does a plain return, which does not compile
        // in a function that returns a value. qFatal ends the whole run instead.
        if (!QTest::qWaitForWindowExposed(pane.get()))
            qFatal("pane not shown");
        pane->PlayLive(channel, stream, false, false, PLAY_TYPE_LIVE);
        // The lambda returns void, so the bare return inside QTRY_COMPARE compiles. A timeout
        // marks the test as failed but leaves just the lambda: the pane is still returned and the
        // calling test runs on.
        [&] { QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2); }();
        return pane;
    }

private slots:
    void initTestCase()
    {
        // Registers the enum at run time under the name used in the signals. QSignalSpy looks
        // argument types up by name, so this has to come before the first spy on sig_SelLinkType
        // or sigSelLinkType.
        qRegisterMetaType<VIDEO_LINK_BALL_E>("VIDEO_LINK_BALL_E");
        // The site and the video settings are written before StartupService, so that the service
        // comes up with them in place.
        HalvernTest::writeSite({{"Cameras", 5}, {"DoorStationCameras", "5"}});
        // The loss is in hundredths of a percent: 1234 is the 12.34% that the statistics window
        // has to show later.
        HalvernTest::writeVideo({{"PacketLoss", 1234}});
        // The order is service, login, channel lookup. A failed check returns from this slot, and
        // QtTest then runs none of the tests.
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera1 = channelOf("Camera 01");
        fisheye = channelOf("Camera 02");
        linked = channelOf("Camera 03");
        doorStation = channelOf("Camera 05");
        // The members start at -1, so a camera that was not looked up fails here and not later in
        // some unrelated test.
        QVERIFY(camera1 > 0 && fisheye > 0 && linked > 0 && doorStation > 0);
    }

    void cleanupTestCase()
    {
        // The service is shut down while the CServiceManager instance still exists; the instance
        // is deleted afterwards.
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // --- status strip and central-recording strip

    void statusStripWidth_data()
    {
        // The widths add up from parts: 70 for recording, 16 more for the pause icon (70 + 16 =
        // 86), 16 for the close button under the mouse and 16 for two-way audio (16 + 16 = 32). An
        // empty strip is 1 wide.
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("mouseOver");
        QTest::addColumn<bool>("intercom");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("timeShown");
        QTest::newRow("recording alone") << true << false << false << false << 70 << true;
        // Pausing takes the recording time away, yet the expected width still holds the full 70 of
        // the recording part.
        QTest::newRow("recording and paused") << true << true << false << false << 86 << false;
        QTest::newRow("idle, mouse over") << false << false << true << false << 16 << false;
        QTest::newRow("two-way audio, mouse over") << false << false << true << true << 32 << false;
        QTest::newRow("nothing") << false << false << false << false << 1 << false;
    }

    void statusStripWidth()
    {
        QFETCH(bool, recording);
        QFETCH(bool, paused);
        QFETCH(bool, mouseOver);
        QFETCH(bool, intercom);
        QFETCH(int, width);
        QFETCH(bool, timeShown);
        QWidget host;
        video_playmanualstatus central(&host);
        VideoPlayStatus strip(&central, &host);
        host.show();
        QCOMPARE(strip.objectName(), QStringLiteral("VideoFrame"));
        // Start from everything on, so that turning flags off is covered.
        strip.SetRecording(true);
        strip.SetPaused(true);
        strip.SetIntercom(true);
        strip.SetMouseOver(true);
        // The spy is made after the flags were switched on, so it counts the signals of the four
        // calls below and none of the preparation.
        QSignalSpy sized(&strip, &VideoPlayStatus::size_changed);
        strip.SetRecording(recording);
        strip.SetPaused(paused);
        strip.SetIntercom(intercom);
        strip.SetMouseOver(mouseOver);
        // Four setter calls have to give at least four signals, also in rows where a call repeats
        // the value already set, such as SetRecording(true) in the first row.
        QVERIFY(sized.count() >= 4);
        QCOMPARE(strip.width(), width);
        // Width 1 is the mark of an empty strip, which is hidden; from 16 upwards it shows.
        QCOMPARE(strip.isVisible(), width > 1);
        QCOMPARE(strip.RecTimeLabel()->isVisible(), timeShown);
        // The close button follows the mouse alone, whatever the other three flags are.
        QCOMPARE(strip.CloseButton()->isVisible(), mouseOver);
        QCOMPARE(strip.CloseButton()->toolTip(), QStringLiteral("Close"));
    }

    // Regression: every pane's recording, pause, two-way audio and central
    // recording icons animated from the pane's creation on, shown or not, so
    // that an idle client with its pages' panes woke many times a second.
    void stripIconsAnimateOnlyWhileShown()
    {
        QWidget host;
        video_playmanualstatus central(&host);
        VideoPlayStatus strip(&central, &host);
        host.show();
        // A label that has no movie counts as not running, so the check also works before an icon
        // has been given its animation.
        const auto running = [](QLabel* label) {
            return label->movie() && label->movie()->state() == QMovie::Running;
        };
        // Three icons belong to the status strip and one to the central-recording strip; both
        // strips have to keep the same rule.
        QLabel* icons[] = {strip.RecordLabel(), strip.PauseLabel(), strip.IntercomLabel(),
                           central.IconLabel()};
        // The host is visible at this point, so what keeps the icons still is that no flag has
        // been set.
        for (QLabel* icon : icons)
            QVERIFY(!running(icon));

        strip.SetRecording(true);
        central.SetCentralRecording(true);
        QVERIFY(running(strip.RecordLabel()));
        QVERIFY(running(central.IconLabel()));
        // Starting one icon must not start its neighbours: pause was not set and stays still while
        // recording runs.
        QVERIFY(!running(strip.PauseLabel()));
        strip.SetIntercom(true);
        QVERIFY(running(strip.IntercomLabel()));

        // The window going away stops them; coming back starts them again.
        host.hide();
        // The flags are still set here. It is the loss of visibility that has to stop the movies,
        // so an implementation that follows the flags alone would fail.
        for (QLabel* icon : icons)
            QVERIFY(!running(icon));
        host.show();
        QVERIFY(running(strip.RecordLabel()));

        // Now the window stays visible and the flags go off, the other way in which an icon has to
        // stop.
        strip.SetRecording(false);
        strip.SetIntercom(false);
        central.SetCentralRecording(false);
        for (QLabel* icon : icons)
            QVERIFY(!running(icon));
    }

    void centralStrip()
    {
        QWidget host;
        video_playmanualstatus central(&host);
        host.show();
        // The host is already shown, so the strip is invisible by its own doing: with no central
        // recording it hides itself.
        QVERIFY(!central.isVisible());
        QSignalSpy sized(&central, &video_playmanualstatus::size_changed);
        central.SetCentralRecording(true);
        QCOMPARE(central.width(), 80);
        QVERIFY(central.isVisible());
        QCOMPARE(central.TextLabel()->text(), QStringLiteral("Central Recording"));
        central.SetCentralRecording(false);
        QVERIFY(!central.isVisible());
        // Same convention as in the status strip: 1 is the width of a hidden, empty strip.
        QCOMPARE(central.width(), 1);
        // One signal for switching on (width 80) and one for switching off (width 1); a pane that
        // places its strips by this signal would otherwise miss a change.
        QCOMPARE(sized.count(), 2);
    }

    // --- linkage, speed and volume pop-ups

    void linkBallChoices_data()
    {
        // The first column holds object names, by which the test finds the buttons; the second
        // holds the numeric values of VIDEO_LINK_BALL_E. Renaming a button or reordering the enum
        // therefore shows up here.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("type");
        QTest::newRow("auto") << "LinkAuto" << 0;
        QTest::newRow("track") << "LinkManual" << 1;
        QTest::newRow("link") << "LinkClick" << 2;
        QTest::newRow("rectangle") << "LinkRect" << 3;
    }

    void linkBallChoices()
    {
        QFETCH(QString, button);
        QFETCH(int, type);
        VideoLinkBall pop;
        pop.show();
        QSignalSpy chosen(&pop, &VideoLinkBall::sig_SelLinkType);
        auto* b = pop.findChild<QPushButton*>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        // The spy stores the argument as a QVariant; value() gets the enum back, and the cast
        // makes it comparable with the plain number of the row.
        QCOMPARE(int(chosen.at(0).at(0).value<VIDEO_LINK_BALL_E>()), type);
        // Making a choice also closes the pop-up, with no further click.
        QVERIFY(pop.isHidden());
    }

    void linkBallDeactivationAndTrack()
    {
        VideoLinkBall pop;
        pop.show();
        QSignalSpy chosen(&pop, &VideoLinkBall::sig_SelLinkType);
        // The event is sent by hand, so the result does not depend on how the window system moves
        // the focus.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&pop, &deactivate);
        QVERIFY(pop.isHidden());
        // Losing the focus is a way to cancel: the pop-up closes and the mode chosen before stays
        // in force.
        QCOMPARE(chosen.count(), 0);

        // Taken while all four choices are offered, as the measure that the pop-up has to fall
        // below once Track is gone.
        const int fourHigh = pop.sizeHint().height();
        pop.SetTrackVisible(false);
        int shown = 0;
        // The pop-up is hidden by now, so the buttons are counted by isVisibleTo(); isVisible()
        // would be false for each of them. Four less Track leaves three.
        for (QPushButton* b : pop.findChildren<QPushButton*>())
            shown += b->isVisibleTo(&pop) ? 1 : 0;
        QCOMPARE(shown, 3);
        QVERIFY(pop.btnManual->isHidden());
        QVERIFY(pop.height() < fourHigh);
    }

    // The speed sent is the slider position plus 3, and the factor shown is 2 to the power of the
    // position. Position 4 sends 7 and reads 16x; position 1 sends 4 and reads 2x.
    void speedPopup()
    {
        VideoSpeed pop;
        QSignalSpy speed(&pop, &VideoSpeed::setPlaySpeed);
        pop.verticalSlider->setValue(4);
        QCOMPARE(speed.count(), 1);
        QCOMPARE(speed.at(0).at(0).toInt(), 7);
        QCOMPARE(pop.labelSpeed->text(), QStringLiteral("16x"));
        pop.SetSliderValue(4); // the same position: nothing new
        QCOMPARE(speed.count(), 1);
        pop.SetSliderValue(1);
        QCOMPARE(speed.count(), 2);
        QCOMPARE(speed.at(1).at(0).toInt(), 4);
        // Calls the slot directly, because a QSlider would clamp the value to its range first. A
        // position with no speed sends nothing and leaves the text at 2x.
        pop.on_verticalSlider_valueChanged(9);
        QCOMPARE(speed.count(), 2);
        QCOMPARE(pop.labelSpeed->text(), QStringLiteral("2x"));
    }

    void volumePopup()
    {
        VideoVolume both(true, true);
        both.show();
        // The arguments are pairs of switch and volume, speaker first and microphone second.
        both.SetState(true, 200, true, 90);
        CVoiceStateInfo voice;
        // The structure is a copy of the state at the time of the call, so it has to be fetched
        // again after each click below.
        CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
        // Filling the sliders sends their volumes to the library.
        QCOMPARE(voice.nSpeakerVolume, 200);
        QCOMPARE(voice.nMicVolume, 90);
        // The tip names what a click would do next, not the present state: with the microphone on
        // it offers to turn it off.
        QCOMPARE(both.btnMic->toolTip(), QStringLiteral("Turn MIC Off"));
        QTest::mouseClick(both.btnMic, Qt::LeftButton);
        CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
        QCOMPARE(voice.bMicOn, 0);
        // The slider is locked while the microphone is off, and the click has gone through to the
        // library as well as to the pop-up.
        QVERIFY(!both.sldMic->isEnabled());
        QCOMPARE(both.btnMic->toolTip(), QStringLiteral("Turn MIC On"));
        QTest::mouseClick(both.btnMic, Qt::LeftButton);
        CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
        QCOMPARE(voice.bMicOn, 1);

        // Built for the speaker alone, the pop-up shows just the speaker slider, without a switch
        // beside it; the microphone values passed to SetState reach no visible control.
        VideoVolume speakerOnly(true, false);
        speakerOnly.show();
        speakerOnly.SetState(true, 40, false, 90);
        QVERIFY(speakerOnly.sldSpeaker->isVisible());
        QVERIFY(speakerOnly.sldSpeaker->isEnabled());
        QVERIFY(!speakerOnly.btnSpeaker->isVisible());
        QVERIFY(!speakerOnly.btnMic->isVisible());
        QVERIFY(!speakerOnly.sldMic->isVisible());
        // Out-of-range volumes are refused by the library.
        QCOMPARE(CServiceManager::GetInstance()->AvSetSpeakerVolume(256),
                 int(SvcErr::INVALID_PARAM));
        // The refused 256 must leave the volume as it was: still the 40 that SetState sent through
        // the slider.
        CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
        QCOMPARE(voice.nSpeakerVolume, 40);
    }

    // --- stream statistics

    void statisticsTexts_data()
    {
        // Rates come in bits per second and are cut to whole kbps, not rounded: 1000999 gives 1000
        // and 999 gives 0. From 1001 kbps on the text changes to Mbps with two decimals, so
        // 1001000 reads 1.00Mbps.
        QTest::addColumn<int>("bitRate");
        QTest::addColumn<QString>("rateText");
        QTest::newRow("limit") << 1000999 << "1000kbps";
        QTest::newRow("above") << 1001000 << "1.00Mbps";
        QTest::newRow("small") << 999 << "0kbps";
        QTest::newRow("main") << 2500000 << "2.50Mbps";
    }

    void statisticsTexts()
    {
        QFETCH(int, bitRate);
        QFETCH(QString, rateText);
        QCOMPARE(VideoCameraInfo::BitRateText(bitRate), rateText);
    }

    void lossAndEncodingTexts()
    {
        // The loss is counted in hundredths of a percent: 1234 / 100 = 12.34. Zero is a real
        // measurement and gets its two decimals; a negative value means there is none and reads as
        // two dashes.
        QCOMPARE(VideoCameraInfo::PacketLossText(1234), QStringLiteral("12.34%"));
        QCOMPARE(VideoCameraInfo::PacketLossText(0), QStringLiteral("0.00%"));
        QCOMPARE(VideoCameraInfo::PacketLossText(-1), QStringLiteral("--"));
        QCOMPARE(VideoCameraInfo::GetEncodeTypeText(0), QStringLiteral("MJPEG"));
        QCOMPARE(VideoCameraInfo::GetEncodeTypeText(1), QStringLiteral("H.264"));
        QCOMPARE(VideoCameraInfo::GetEncodeTypeText(2), QStringLiteral("H.265"));
        // An unknown encoding gives an empty text, unlike an unknown loss, which gives dashes.
        QCOMPARE(VideoCameraInfo::GetEncodeTypeText(3), QString());
    }

    void statisticsWindowOfPlayingPane()
    {
        // Plays the main stream, which is why the expected size is 1920x1080 and not the 640x360
        // of the sub stream.
        auto pane = playingPane(camera1);
        VideoCameraInfo info;
        info.ShowPaneInfo(camera1, pane->GetHwnd(), 0, 2); // hidden: ignored
        // The labels are still empty and do not even hold dashes: a hidden window skips the whole
        // update, so show() has to come before ShowPaneInfo().
        QCOMPARE(info.FrameRateLabel()->text(), QString());
        info.show();
        info.ShowPaneInfo(camera1, pane->GetHwnd(), 0, 2);
        QCOMPARE(info.Title()->GetTitle(), QStringLiteral("Camera 01"));
        QCOMPARE(info.ResolutionLabel()->text(), QStringLiteral("1920x1080"));
        QCOMPARE(info.BitRateLabel()->text(), QStringLiteral("4.10Mbps"));
        QCOMPARE(info.EncodeLabel()->text(), QStringLiteral("H.264"));
        QVERIFY(info.RefreshTimer()->isActive());
        // With a refresh every 2000 ms, the 8000 ms allowed below leave room for about four
        // refreshes, enough for a frame rate to be measured.
        QCOMPARE(info.RefreshTimer()->interval(), 2000);
        // The frame rate is measured over the pictures drawn; the loss is
        // the simulated network's share of them.
        QTRY_VERIFY_WITH_TIMEOUT(info.FrameRateLabel()->text() != QStringLiteral("0fps")
                                     && info.PacketLossLabel()->text() == QStringLiteral("12.34%"),
                                 8000);
        auto* reset = info.findChild<QPushButton*>(QStringLiteral("btnResetPLR"));
        QVERIFY(reset);
        QTest::mouseClick(reset, Qt::LeftButton);
        // The label drops to zero at once with the click, before any refresh has run.
        QCOMPARE(info.PacketLossLabel()->text(), QStringLiteral("0.00%"));
        // The next refresh shows what the library reports again.
        info.OnUpdateTimeout();
        QTRY_COMPARE(info.PacketLossLabel()->text(), QStringLiteral("12.34%"));

        auto* close = info.findChild<QPushButton*>(QStringLiteral("btnCloseDlg"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(info.isHidden());
        // The refresh is called by hand so that the test need not wait two seconds. With the
        // window hidden, it has to leave the timer stopped.
        info.OnUpdateTimeout();
        QVERIFY(!info.RefreshTimer()->isActive());
    }

    void statisticsWindowOfIdleOrUnknown()
    {
        VideoCameraInfo info;
        info.show();
        // The last argument is the play status, here 0 for an idle pane, and the one before it is
        // the zero-based pane number. An idle pane is titled by its position, 3 + 1 = 4, although
        // a camera is passed too.
        info.ShowPaneInfo(camera1, reinterpret_cast<N_HWND>(0x5150), 3, 0);
        QCOMPARE(info.Title()->GetTitle(), QStringLiteral("Window 4"));
        for (QLabel* l : {info.FrameRateLabel(), info.ResolutionLabel(), info.BitRateLabel(),
                          info.EncodeLabel(), info.PacketLossLabel()})
            QCOMPARE(l->text(), QStringLiteral("--"));
        // The timer runs for an idle pane as well; dashes do not mean that refreshing has stopped.
        QVERIFY(info.RefreshTimer()->isActive());
        // A pane said to play whose handle the library does not know.
        info.ShowPaneInfo(camera1, reinterpret_cast<N_HWND>(0x5150), 3, 2);
        QCOMPARE(info.FrameRateLabel()->text(), QStringLiteral("--"));
        // The same handle is refused by the library, which confirms that the dashes above come
        // from a failed query and not from an empty result.
        QCOMPARE(CServiceManager::GetInstance()->AvVideoResetLostPacketRate(
                     reinterpret_cast<N_HWND>(0x5150)),
                 int(SvcErr::NOT_FOUND));
    }

    // --- control bar

    void camInfoText_data()
    {
        // The text is put together from what is known: live video puts the stream name in front, a
        // recording or an unknown stream number leaves it out, and a missing size drops the comma
        // with it. Without a rate the whole text is empty, even if the size is known.
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("live main") << true << 0 << "2.50Mbps"
                                   << "1920x1080"
                                   << "Main(2.50Mbps, 1920x1080)";
        QTest::newRow("recorded") << false << 0 << "256kbps"
                                  << "640x360"
                                  << "(256kbps, 640x360)";
        QTest::newRow("unknown stream") << true << 7 << "1.00Mbps"
                                        << ""
                                        << "(1.00Mbps)";
        QTest::newRow("no rate") << true << 1 << ""
                                 << "640x360"
                                 << "";
    }

    void camInfoText()
    {
        QFETCH(bool, live);
        QFETCH(int, stream);
        QFETCH(QString, rate);
        QFETCH(QString, size);
        QFETCH(QString, text);
        QCOMPARE(VideoPlayCtrl::CamInfoText(live, stream, rate, size), text);
    }

    void controlBarOfPlayingPane()
    {
        auto pane = playingPane(camera1, 1);
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        // The Enter event is sent by hand, so the bar appears wherever the real pointer happens to
        // be.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(pane.get(), &enter);
        QVERIFY(bar->isVisible());
        // IsHidden() is the bar's own answer and isHidden() is that of QWidget; the two have to
        // agree both here and after OnLeave().
        QVERIFY(!bar->IsHidden());
        QCOMPARE(bar->labCamInfo->text(), QStringLiteral("Sub(1.02Mbps, 640x360)"));
        QCOMPARE(bar->labCamInfo->objectName(), QStringLiteral("LabVideoPlayCtrl"));
        QVERIFY(pane->GetStatusStrip()->CloseButton()->isVisible());
        // The bar ends one pixel above the lower edge of the pane: in a pane 360 high, its top
        // plus its height is 359.
        QCOMPARE(bar->y() + bar->height(), pane->height() - 1);
        QVERIFY(pane->MadeStatusStrip() && pane->MadeStatusStrip()->CloseButton()->isVisible());
        bar->OnLeave();
        QVERIFY(bar->isHidden());
        QVERIFY(bar->IsHidden());
    }

    // A pane makes its bar and its strips when the operator first hovers
    // it: status refreshes and the context menu make none. What the operator
    // turned on from the menu before shows on the bar's first appearance,
    // and the bar's button turns it off again.
    void barMadeOnFirstHover_data()
    {
        // The action column is an index into the entries table of the test, so the two must stay
        // in the same order. BarPart travels as an int and is cast back there.
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("tip");
        QTest::newRow("local recording")
            << "Camera 01" << 0 << int(BarPart::Rec) << "Stop Local Recording";
        QTest::newRow("digital zoom")
            << "Camera 01" << 1 << int(BarPart::Zoom) << "Disable Digital Zoom";
        // This row needs Camera 03, because tracking is offered for the camera linked with a dome.
        QTest::newRow("tracking mode")
            << "Camera 03" << 2 << int(BarPart::Tracking) << "Disable Tracking Mode";
    }

    void barMadeOnFirstHover()
    {
        QFETCH(QString, camera);
        QFETCH(int, action);
        QFETCH(int, part);
        QFETCH(QString, tip);
        const auto barPart = static_cast<BarPart>(part);
        CRecordParam rec;
        // The whole record is read first, so that writing it back changes the folder and leaves
        // the other settings as they were. Local recordings of this test then land in its data
        // folder.
        lib()->GetSysConfig(SysConfigId::RECORD, &rec);
        rec.localFolder = HalvernTest::dataDir() + QStringLiteral("rec/");
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &rec), 0);

        auto pane = playingPane(channelOf(camera.toStdString()));
        // A refresh by hand, to show that handing the status on does not need a bar and does not
        // make one.
        pane->RefreshPlayStatus();
        // MadePlayCtrl() hands out the bar if there is one and null otherwise, which makes it the
        // way to ask without bringing a bar about.
        QVERIFY(!pane->MadePlayCtrl());
        QVERIFY(!pane->MadeStatusStrip());
        // Pointers to members of ActionManager, as the actions differ from pane to pane; the row's
        // index picks one and the pane's own manager supplies the object.
        QAction* ActionManager::*const entries[] = {&ActionManager::actLocalRecord,
                                                    &ActionManager::actDigitalZoom,
                                                    &ActionManager::actTracking};
        QAction* entry = pane->GetActions()->*entries[action];
        // The caller owns the menu, while the entries belong to the pane's ActionManager and can
        // be reached through it.
        std::unique_ptr<QMenu> menu(pane->CreateContextMenu());
        QVERIFY(menu->actions().contains(entry));
        // Runs the entry as if it had been picked, without opening the menu, which would block the
        // test.
        entry->trigger();
        // The status record keeps the checked state of each part by itself, so it can answer while
        // no bar exists.
        QTRY_VERIFY(pane->GetStatusBean()->IsPartChecked(barPart));
        QVERIFY(!pane->MadePlayCtrl());
        // Looks through the children as well, in case a bar had been built without being reported.
        QVERIFY(pane->findChildren<VideoPlayCtrl*>().isEmpty());

        // From outside the pane, so that the pointer enters it.
        QTest::mouseMove(pane.get(), QPoint(-50, -50));
        QTest::mouseMove(pane.get(), pane->rect().center());
        QTRY_VERIFY(pane->MadePlayCtrl() && pane->MadePlayCtrl()->isVisible());
        VideoPlayCtrl* bar = pane->MadePlayCtrl();
        QCOMPARE(pane->findChildren<VideoPlayCtrl*>().size(), 1);
        QCOMPARE(bar->y() + bar->height(), pane->height() - 1);
        QVERIFY(pane->MadeStatusStrip() && pane->MadeStatusStrip()->CloseButton()->isVisible());
        QAbstractButton* button = bar->PartButton(barPart);
        QVERIFY(bar->PartWidget(barPart)->isVisible());
        // The button did not exist when the entry was triggered, so its state and its tip have to
        // be taken from the status record while the bar is made.
        QVERIFY(button->isChecked());
        QCOMPARE(button->toolTip(), tip);

        // The way back: the click has to travel from the bar through the pane to the record, which
        // then clears the button.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!pane->GetStatusBean()->IsPartChecked(barPart));
        QVERIFY(!button->isChecked());
        QCOMPARE(pane->findChildren<VideoPlayCtrl*>().size(), 1);
    }

    void controlBarSpeedAndLink()
    {
        VideoPlayCtrl bar(nullptr, false);
        QCOMPARE(bar.btnPlay->objectName(), QStringLiteral("Resume1"));
        QCOMPARE(bar.btnSpeed->objectName(), QStringLiteral("PlaybackSpeed"));
        QVERIFY(bar.btnImageEnhance->isHidden());
        QSignalSpy speed(&bar, &VideoPlayCtrl::setPlaySpeed);
        // Speed 7 belongs to slider position 7 - 3 = 4, so the button text and the pop-up have to
        // move together.
        bar.SetSpeedButton(7);
        QCOMPARE(bar.btnSpeed->text(), QStringLiteral("16x"));
        QCOMPARE(bar.SpeedPopup()->verticalSlider->value(), 4);
        QCOMPARE(speed.count(), 1); // relayed from the pop-up
        // Speeds 2 and 8 have no place on the slider; both calls are ignored, and the button and
        // the pop-up stay at 16x.
        bar.SetSpeedButton(2);
        bar.SetSpeedButton(8);
        QCOMPARE(bar.btnSpeed->text(), QStringLiteral("16x"));
        QCOMPARE(bar.SpeedPopup()->verticalSlider->value(), 4);

        QSignalSpy link(&bar, &VideoPlayCtrl::sigSelLinkType);
        // The pop-up's signal is raised directly, in place of a click on it. The bar has to do two
        // things with it: pass it on and change its own button.
        emit bar.LinkBallPopup()->sig_SelLinkType(VIDEO_LINK_BALL_RECT);
        QCOMPARE(link.count(), 1);
        QCOMPARE(bar.btnLinkBall->toolTip(), QStringLiteral("Drag to Zoom"));
        // A value outside the enum falls back to auto-track. The space at the end belongs to the
        // text compared.
        bar.SetLinkBallButton(static_cast<VIDEO_LINK_BALL_E>(9));
        QCOMPARE(bar.btnLinkBall->toolTip(), QStringLiteral("Auto-Track "));
        // A status refresh asks again for what shows; a change still shows.
        bar.SetLinkBallButton(VIDEO_LINK_BALL_AUTO);
        QVERIFY(bar.btnLinkBall->styleSheet().contains(QLatin1String("link_auto.png")));
        // Guards the shortcut for repeated calls: if the bar skips work when the mode is
        // unchanged, it still has to replace the tip and the picture when the mode does change.
        bar.SetLinkBallButton(VIDEO_LINK_BALL_RECT);
        QCOMPARE(bar.btnLinkBall->toolTip(), QStringLiteral("Drag to Zoom"));
        QVERIFY(bar.btnLinkBall->styleSheet().contains(QLatin1String("link_rect.png")));
        bar.SetIvaState(false);
        QVERIFY(bar.LinkBallPopup()->btnManual->isHidden());
    }

    // The bar's pop-ups are made when first needed, with what the bar was
    // told before: the speed shown, the tracking choice offered.
    void controlBarPopupsMadeWhenFirstNeeded()
    {
        QWidget host;
        VideoPlayCtrl bar(nullptr, false, &host);
        host.resize(700, 100);
        host.show();
        bar.show();
        // The children are searched because asking through SpeedPopup() or LinkBallPopup() counts
        // as needing the pop-up and would spoil the check.
        QVERIFY(bar.findChildren<VideoVolume*>().isEmpty());
        QVERIFY(bar.findChildren<VideoSpeed*>().isEmpty());
        QVERIFY(bar.findChildren<VideoLinkBall*>().isEmpty());
        QSignalSpy speed(&bar, &VideoPlayCtrl::setPlaySpeed);
        bar.SetSpeedButton(5); // 4x
        // With no pop-up to relay from, the speed still has to be sent exactly once.
        QCOMPARE(speed.count(), 1);
        QCOMPARE(speed.at(0).at(0).toInt(), 5);
        bar.SetIvaState(true);

        QTest::mouseClick(bar.btnSpeed, Qt::LeftButton);
        QCOMPARE(bar.findChildren<VideoSpeed*>().size(), 1);
        QVERIFY(bar.SpeedPopup()->isVisible());
        // Speed 5 is slider position 5 - 3 = 2. Moving the new slider there must not be reported
        // as a choice of the operator, as the next check shows.
        QCOMPARE(bar.SpeedPopup()->verticalSlider->value(), 2);
        QCOMPARE(speed.count(), 1); // made at the speed shown: nothing relayed
        bar.SpeedPopup()->verticalSlider->setValue(3);
        QCOMPARE(speed.count(), 2);
        QCOMPARE(speed.at(1).at(0).toInt(), 6);

        // No capability word was applied to this bar, so the test shows the button itself before
        // clicking it.
        bar.btnLinkBall->show();
        QTest::mouseClick(bar.btnLinkBall, Qt::LeftButton);
        QVERIFY(bar.LinkBallPopup()->isVisible());
        // SetIvaState(true) was called before this pop-up existed, so the bar has to remember it
        // and apply it on creation.
        QVERIFY(bar.LinkBallPopup()->btnManual->isVisibleTo(bar.LinkBallPopup()));
    }

    void controlBarSoundPopups()
    {
        QWidget host;
        VideoPlayCtrl bar(nullptr, true, &host);
        host.resize(700, 100);
        host.show();
        bar.show();
        QSignalSpy sound(&bar, &VideoPlayCtrl::set_sound);
        // Shown by hand, since no capabilities are applied here that would show them.
        bar.btnSound->show();
        bar.btnIntercom->show();
        QEvent enter(QEvent::Enter);
        // Unchecked: hovering opens nothing.
        QApplication::sendEvent(bar.btnIntercom, &enter);
        QVERIFY(bar.IntercomPopup()->isHidden());
        // setChecked() does not emit clicked(), so this prepares the button without raising
        // set_sound; the single signal counted below comes from the mouse click.
        bar.btnSound->setChecked(true);
        QApplication::sendEvent(bar.btnSound, &enter);
        QVERIFY(bar.SpeakerPopup()->isVisible());
        QTest::mouseClick(bar.btnSound, Qt::LeftButton); // unchecks
        QCOMPARE(sound.count(), 1);
        QCOMPARE(sound.at(0).at(0).toBool(), false);
        QVERIFY(bar.SpeakerPopup()->isHidden());
    }

    // --- status record and capabilities

    void capabilityRules()
    {
        // One set of tools runs through all the steps, so each starts from the buttons the last
        // one left. Moving a step can change what the next one proves.
        Tools t;
        // Fisheye with PTZ: fisheye control, no PTZ.
        t.apply(2, PANE_CAP_PTZ | PANE_CAP_FISHEYE, true, 0);
        QVERIFY(Tools::shown(t.ctrl->btnFisheye));
        QVERIFY(!Tools::shown(t.ctrl->btnPtz));
        QVERIFY(t.bean.canFisheye && !t.bean.canPtz);

        // Everything on, then nothing: every capability button goes.
        t.apply(2, 0x3FFFF & ~PANE_CAP_FISHEYE, true, 0);
        QVERIFY(Tools::shown(t.ctrl->btnPtz));
        QVERIFY(Tools::shown(t.ctrl->btnSound));
        QCOMPARE(t.ctrl->btnSound->toolTip(), QStringLiteral("Turn Audio On"));
        QVERIFY(Tools::shown(t.ctrl->btnIntercom));
        QVERIFY(Tools::shown(t.ctrl->btnLinkBall));
        t.apply(2, 0, true, 0);
        // The casts give the list a single element type; the buttons are of different classes, and
        // a braced list in a range for cannot be deduced from mixed pointers.
        for (QWidget* w :
             {static_cast<QWidget*>(t.ctrl->btnZoom), static_cast<QWidget*>(t.ctrl->btnSnap),
              static_cast<QWidget*>(t.ctrl->btnRec), static_cast<QWidget*>(t.ctrl->btnPtz),
              static_cast<QWidget*>(t.ctrl->btnFisheye), static_cast<QWidget*>(t.ctrl->btnCut),
              static_cast<QWidget*>(t.ctrl->btnSound), static_cast<QWidget*>(t.ctrl->btnIntercom),
              static_cast<QWidget*>(t.ctrl->btnPlayBack),
              static_cast<QWidget*>(t.ctrl->btnAlarmOut),
              static_cast<QWidget*>(t.ctrl->btnImageEnhance),
              static_cast<QWidget*>(t.ctrl->btnAccess), static_cast<QWidget*>(t.ctrl->Frm5ePTZ),
              static_cast<QWidget*>(t.ctrl->btnLinkBall)})
            QVERIFY2(!Tools::shown(w), qPrintable(w->objectName()));

        // Wall preview: PTZ yes, the fisheye button left as it was.
        t.apply(2, PANE_CAP_PTZ, true, 13);
        QVERIFY(Tools::shown(t.ctrl->btnPtz));
        t.apply(2, PANE_CAP_FISHEYE, true, 13);
        // The button was hidden by the empty word earlier, and on screen 13 the fisheye bit does
        // not bring it back.
        QVERIFY(!Tools::shown(t.ctrl->btnFisheye));

        // Tracking mode hides digital zoom and checks the tracking button.
        // (The record sets the tracking button with the flags of the last
        // refresh, so the second refresh shows it.)
        t.apply(2, PANE_CAP_ZOOM | PANE_CAP_TRACKING, true, 0, VIDEO_AREA_TRACKING);
        t.apply(2, PANE_CAP_ZOOM | PANE_CAP_TRACKING, true, 0, VIDEO_AREA_TRACKING);
        QVERIFY(!Tools::shown(t.ctrl->btnZoom));
        QVERIFY(Tools::shown(t.ctrl->Frm5ePTZ));
        QVERIFY(t.ctrl->btn5ePTZ->isChecked());
        QCOMPARE(t.ctrl->btn5ePTZ->toolTip(), QStringLiteral("Disable Tracking Mode"));
        // Leaving tracking for zoom brings the zoom button back, and checked, since the mouse mode
        // is what it reflects.
        t.apply(2, PANE_CAP_ZOOM, true, 0, VIDEO_AREA_ZOOMED);
        QVERIFY(Tools::shown(t.ctrl->btnZoom));
        QVERIFY(t.ctrl->btnZoom->isChecked());

        // Sound without the capability stays hidden.
        t.bean.SetAudio(true);
        QVERIFY(!Tools::shown(t.ctrl->btnSound));
    }

    void playButtons_data()
    {
        // Stop belongs to state 4 in a live pane. Play shows there too and in the play dialog
        // (screen 15), but in state 4 not on the playback page (screen 1), where state 5 does show
        // it.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("stop");
        QTest::newRow("instant playback") << 4 << true << 0 << true << true;
        QTest::newRow("playback page") << 4 << false << 1 << false << false;
        QTest::newRow("play dialog") << 4 << false << 15 << true << false;
        QTest::newRow("speed state") << 5 << false << 1 << true << false;
        QTest::newRow("live") << 2 << true << 0 << false << false;
    }

    void playButtons()
    {
        QFETCH(int, state);
        QFETCH(bool, live);
        QFETCH(int, screen);
        QFETCH(bool, play);
        QFETCH(bool, stop);
        Tools t;
        // Recording and clipping are allowed on purpose: when their buttons are missing below,
        // instant playback has hidden them and not a missing capability.
        const unsigned all = PANE_CAP_LOCAL_RECORD | PANE_CAP_CLIP;
        t.bean.ApplyCapabilities(all, live, screen); // the screen first
        t.apply(state, all, live, screen);
        QCOMPARE(Tools::shown(t.ctrl->btnPlay), play);
        QCOMPARE(Tools::shown(t.ctrl->btnStop), stop);
        // The instant playback mark on the strip goes together with the stop button, so both are
        // checked against the same column.
        QCOMPARE(t.strip->InstantLabel()->isVisibleTo(t.strip), stop);
        if (state == 4 && live) {
            QVERIFY(!Tools::shown(t.ctrl->btnRec));
            QVERIFY(!Tools::shown(t.ctrl->btnCut));
        }
        if (play)
            QCOMPARE(t.ctrl->btnPlay->toolTip(), QStringLiteral("Pause"));
    }

    void statusRecordSetters()
    {
        Tools t;
        t.apply(2, PANE_CAP_LOCAL_RECORD | PANE_CAP_INTERCOM | PANE_CAP_LINK_BALL, true, 0);
        // One call has to reach two places: the tip of the bar's button and the strip, which grows
        // to the 70 of a recording.
        t.bean.SetLocalRecording(true);
        QCOMPARE(t.ctrl->btnRec->toolTip(), QStringLiteral("Stop Local Recording"));
        QCOMPARE(t.strip->width(), 70);
        t.bean.SetTwoWayAudio(true);
        QCOMPARE(t.ctrl->btnIntercom->toolTip(), QStringLiteral("Stop Two-way Audio"));
        QVERIFY(t.strip->IntercomLabel()->isVisibleTo(t.strip));
        t.bean.SetCentralRecording(true);
        QCOMPARE(t.central->width(), 80);
        // The setter also writes the value into the record's own status, not just to the strip.
        QCOMPARE(t.bean.status.nCenterRecord, 1);
        // The linkage button follows the mouse mode.
        t.apply(2, PANE_CAP_LINK_BALL, true, 0, VIDEO_AREA_LINK_CLICK);
        QCOMPARE(t.ctrl->btnLinkBall->toolTip(), QStringLiteral("Link"));
    }

    // --- context menu

    void idleMenu_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("texts");
        // The administrator is logged in: the settings are offered.
        QTest::newRow("live view") << 0
                                   << QStringList{"Close All", "Maximize", "Full screen",
                                                  "System Configuration", "Play Local Recording"};
        // These pages differ from the live view by one entry: they offer no full screen. addRow()
        // is used because the row name is formatted from the page number.
        for (int page : {9, 10, 12}) {
            QTest::addRow("page of screen %d", page)
                << page
                << QStringList{"Close All", "Maximize", "System Configuration",
                               "Play Local Recording"};
        }
        // On screens 6, 8 and 15 an idle pane gets no entries at all, not even for an
        // administrator.
        QTest::newRow("two-way audio page") << 6 << QStringList();
        QTest::newRow("patrol editor") << 8 << QStringList();
        QTest::newRow("play dialog") << 15 << QStringList();
    }

    void idleMenu()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, texts);
        Tools t;
        ActionManager actions;
        // State 0 and an empty capability word: what remains in the menu depends on the screen and
        // on the rights of the user.
        t.apply(0, 0, true, screen);
        QCOMPARE(builtMenu(t, actions, true), texts);
    }

    void playingMenu()
    {
        // The record and the actions are reused for all the menus below, so rebuilding also has to
        // clear what an earlier state had offered.
        Tools t;
        ActionManager actions;
        // A wall preview offers Close and PTZ, none of the screen's tools.
        t.apply(2, PANE_CAP_PTZ, true, 13);
        QStringList texts = builtMenu(t, actions, true);
        QVERIFY(texts.contains("Close"));
        QVERIFY(texts.contains("PTZ Control"));
        for (const char* absent : {"Close All", "Maximize", "Full screen", "Start Clipping",
                                   "Camera Info", "System Configuration"})
            QVERIFY2(!texts.contains(absent), absent);

        // State 5 has no camera information; state 4 in a live pane without
        // instant playback offers to stop it.
        t.apply(5, PANE_CAP_SNAPSHOT, false, 1);
        QVERIFY(!builtMenu(t, actions, false).contains("Camera Info"));
        t.apply(4, 0, true, 0);
        QVERIFY(builtMenu(t, actions, true).contains("Stop Instant Playback"));
        t.apply(4, PANE_CAP_INSTANT_PLAYBACK, true, 0);
        QVERIFY(builtMenu(t, actions, true).contains("Start Instant Playback"));

        // The linkage sub-menu leaves out Track while the VCA rule is off.
        t.apply(2, PANE_CAP_LINK_BALL, true, 0, VIDEO_AREA_LINK_RECT);
        // This menu is kept in the test, since the sub-menu is looked at after it has been built.
        QMenu menu;
        t.bean.BuildContextMenu(menu, actions, true);
        QVERIFY(actions.actLinkBall->menu());
        QCOMPARE(menuTexts(*actions.actLinkBall->menu()),
                 (QStringList{"Auto-Track", "Drag to Zoom", "Link"}));
        // The checked entry comes from the mouse mode passed in the status, in the same way as the
        // picture on the bar's linkage button.
        QVERIFY(actions.actLinkRect->isChecked());
    }

    void streamTypeMenu()
    {
        Tools t;
        ActionManager actions;
        // Filled by hand, because Tools::apply() sets neither a channel nor a stream, and this
        // sub-menu depends on both.
        CPlayStatusBean st;
        st.nPlayStatus = 2;
        st.nPlaying = 1;
        st.lChnId = channelOf("NVR 01"); // a recorder channel: main and sub only
        st.nStream = 1;
        t.bean.SetStatus(st, true);
        t.bean.ApplyCapabilities(0, true, 0);
        QMenu menu;
        t.bean.BuildContextMenu(menu, actions, true);
        QVERIFY(menu.actions().contains(actions.actStreamType));
        QMenu* streams = actions.actStreamType->menu();
        QVERIFY(streams);
        QCOMPARE(menuTexts(*streams), (QStringList{"Main", "Sub"}));
        // Stream 1 in the status is the sub stream, so that entry carries the mark and the main
        // one does not.
        QVERIFY(actions.actSubStream->isChecked());
        QVERIFY(!actions.actMainStream->isChecked());
        // An unknown channel gets an empty sub-menu, the rest as usual.
        st.lChnId = 987654321;
        t.bean.SetStatus(st, true);
        // A second menu, so that its texts are not mixed with those of the first; the stream
        // action itself is shared and has its sub-menu replaced.
        QMenu other;
        t.bean.BuildContextMenu(other, actions, true);
        // The entry keeps a sub-menu, just without choices, so code that opens it does not meet a
        // null pointer.
        QVERIFY(actions.actStreamType->menu()->isEmpty());
        QVERIFY(menuTexts(other).contains("Close"));
    }

    void systemConfigurationRight()
    {
        Tools t;
        ActionManager actions;
        t.apply(2, 0, true, 0);
        // The right is looked up when the menu is built: the same record gives different menus
        // before and after the login, with no refresh in between.
        QCOMPARE(lib()->SessionLogout(), 0);
        QVERIFY(!builtMenu(t, actions, true).contains("System Configuration"));
        // The session is shared by the whole class, so the administrator has to be logged in again
        // for the tests that follow.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QVERIFY(builtMenu(t, actions, true).contains("System Configuration"));
        // The right alone is not enough: on screen 6 the entry is missing even for the
        // administrator, while an idle pane on screen 12 has it.
        t.apply(2, 0, true, 6);
        QVERIFY(!builtMenu(t, actions, true).contains("System Configuration"));
        t.apply(0, 0, true, 12);
        QVERIFY(builtMenu(t, actions, true).contains("System Configuration"));
    }

    void paneMenuReachesPane()
    {
        auto pane = playingPane(camera1);
        QSignalSpy info(pane.get(), &VideoPlay::show_camera_info);
        std::unique_ptr<QMenu> menu(pane->CreateContextMenu());
        QVERIFY(menuTexts(*menu).contains("Camera Info"));
        // The action was wired up by the pane, so triggering it has to come out as the pane's own
        // signal.
        pane->GetActions()->actCameraInfo->trigger();
        QCOMPARE(info.count(), 1);
        QSignalSpy closed(pane.get(), &VideoPlay::close_wnd);
        pane->GetActions()->actClose->trigger();
        QCOMPARE(closed.count(), 1);
        // Playing ends some time after the signal, so the status is polled and not read once.
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
    }

    // --- the library's capability word of the simulated cameras

    void libraryCapabilities_data()
    {
        // Bits named in neither column are left open. The fisheye row, for example, makes no
        // statement about PTZ.
        QTest::addColumn<QString>("camera");
        QTest::addColumn<uint>("present");
        QTest::addColumn<uint>("absent");
        const uint common = PANE_CAP_SNAPSHOT | PANE_CAP_LOCAL_RECORD | PANE_CAP_CENTRAL_RECORD
                            | PANE_CAP_ZOOM | PANE_CAP_AUDIO | PANE_CAP_IMAGE_ENHANCE;
        // Camera 01 records all day: instant playback finds the last minutes.
        QTest::newRow("box camera") << "Camera 01" << (common | PANE_CAP_INSTANT_PLAYBACK)
                                    << uint(PANE_CAP_FISHEYE | PANE_CAP_PTZ | PANE_CAP_LINK_BALL
                                            | PANE_CAP_DOOR | PANE_CAP_CLIP);
        QTest::newRow("fisheye") << "Camera 02" << (common | PANE_CAP_FISHEYE)
                                 << uint(PANE_CAP_LINK_BALL);
        QTest::newRow("linked with a dome")
            << "Camera 03" << (common | PANE_CAP_LINK_BALL | PANE_CAP_TRACKING)
            << uint(PANE_CAP_FISHEYE);
        // A door station adds door control, two-way audio and alarm output to what the other
        // cameras have.
        QTest::newRow("door station")
            << "Camera 05" << (common | PANE_CAP_DOOR | PANE_CAP_INTERCOM | PANE_CAP_ALARM_OUT)
            << uint(PANE_CAP_FISHEYE);
    }

    void libraryCapabilities()
    {
        QFETCH(QString, camera);
        QFETCH(uint, present);
        QFETCH(uint, absent);
        auto pane = playingPane(channelOf(camera.toStdString()));
        unsigned caps = 0;
        QCOMPARE(lib()->AvPlayGetCapability(pane->GetHwnd(), &caps), 0);
        // Masking with the expected bits and comparing with them demands that all of them are set;
        // the next line demands that none of the unwanted ones is.
        QCOMPARE(caps & present, present);
        QCOMPARE(caps & absent, 0u);
        // The pane's status record has been given the same word.
        QCOMPARE(pane->GetStatusBean()->canSnapshot, true);
        // The expected value comes from the first mask. The door station row has the linkage bit
        // in neither mask, so this line is what demands that it is off there.
        QCOMPARE(pane->GetStatusBean()->canLinkBall, bool(present & PANE_CAP_LINK_BALL));
        pane->StopPlay();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
        // The call still succeeds on a stopped pane. The variable holds the old word until then,
        // so the zero checked next has to be written by the library.
        QCOMPARE(lib()->AvPlayGetCapability(pane->GetHwnd(), &caps), 0);
        QCOMPARE(caps, 0u);
    }
};

// The moc file included after this line holds the meta-object code of the class; it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
HALVERN_TEST_MAIN(TestPaneTools)
#include "tst_pane_tools.moc"
