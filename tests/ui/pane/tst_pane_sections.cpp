// The sections of a video pane, each against a small context of its own
// instead of a whole pane: the context records what a section asks of the
// pane, and the tools it offers are real, on the simulated site.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "svc_codes.h"
#include "test_env.h"

#include "pane/action_manager.h"
#include "pane/pane_audio.h"
#include "pane/pane_capture.h"
#include "pane/pane_context.h"
#include "pane/pane_menu.h"
#include "pane/pane_mouse.h"
#include "pane/pane_overlay.h"
#include "pane/pane_playback.h"
#include "pane/pane_sequence.h"
#include "pane/video_background.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "pane/video_ptz_manager.h"
#include "pane/video_seq_display.h"
#include "pane/video_volume.h"
#include "svc_pane_sound.h"
#include "widgets/custom_menu.h"
#include "widgets/custom_slider.h"
#include "widgets/slider_display.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <memory>

using HalvernTest::lib;

namespace {

// A pane as its sections see it: a plain widget with the pane's tools, a
// worker on the GUI thread, and a record of what the sections asked for.
class FakePane : public PaneContext
{
public:
    // The arguments of one PlayLive() call, in the order of its parameters, as PlayLive() fills it
    // by position.
    struct Play
    {
        CHN_ID channel;
        int stream;
        bool openRecord;
        bool closeRecord;
        PLAY_TYPE_E type;
    };

    // By default a live pane with index 2 on screen 0. Tests that check an index in a signal pass
    // one of their own, so that a fixed value in a section would show.
    explicit FakePane(bool live = true, int index = 2, int screen = 0)
        : m_live(live)
        , m_index(index)
        , m_screen(screen)
    {
        // The overlay test works out its expected rectangles from this 400 by 300 size.
        widget.resize(400, 300);
        videoArea = new QWidget(&widget);
        videoArea->setGeometry(widget.rect());
        message = new QLabel(&widget);
        // winId() makes Qt create the native window, so the handle exists before the tools that
        // are given it below.
        m_handle = reinterpret_cast<N_HWND>(videoArea->winId());
        ctrl = new VideoPlayCtrl(m_handle, live, &widget);
        // The bar starts hidden, and the overlay test counts on that for the place of the slider.
        ctrl->hide();
        central = new video_playmanualstatus(&widget);
        strip = new VideoPlayStatus(central, &widget);
        bean = std::make_unique<VideoPlayStatusBean>(ctrl, strip, central, nullptr);
        slider = new CustomSlider(Qt::Horizontal, &widget);
        // A Qt slider ends at 99 by default and would clamp the positions 250 and 300 that the
        // slider test sends.
        slider->setMaximum(1000);
        slider->hide();
        ptz = std::make_unique<VideoPtzManager>(bean.get(), m_handle, index);
        playback = std::make_unique<VideoPlaybackMgr>(bean.get(), m_handle, index);
        actions = std::make_unique<ActionManager>(nullptr);
        worker = std::make_unique<VideoBackground>();
        // These are plain pointers: the widgets belong to widget as their parent, the rest to the
        // unique_ptr members. A section keeps using them, so each test declares its section after
        // the pane, which destroys the section first.
        m_tools.actions = actions.get();
        m_tools.ctrl = ctrl;
        m_tools.bean = bean.get();
        m_tools.statusStrip = strip;
        m_tools.centralStrip = central;
        m_tools.slider = slider;
        m_tools.ptz = ptz.get();
        m_tools.playback = playback.get();
        m_tools.videoArea = videoArea;
        m_tools.message = message;
    }
    // The destructor body runs before the members go, so the play is stopped while the window
    // behind the handle still exists. It is called for panes that never played too, and the answer
    // is ignored.
    ~FakePane() override { lib()->AvStopPlay(m_handle); }

    QWidget* Widget() override { return &widget; }
    N_HWND Handle() const override { return m_handle; }
    int PaneIndex() const override { return m_index; }
    int ScreenId() const override { return m_screen; }
    bool IsLive() const override { return m_live; }
    CPlayStatusBean& Status() override { return status; }
    const PaneTools& Tools() const override { return m_tools; }
    // Nothing is played here. A test that needs real video calls playNow() instead.
    void PlayLive(CHN_ID channel, int stream, bool openRecord, bool closeRecord,
                  PLAY_TYPE_E type) override
    {
        plays.push_back({channel, stream, openRecord, closeRecord, type});
    }
    void SetPlayRequested(bool requested) override { playRequested = requested; }
    void GotoPreset(CHN_ID channel, int preset) override { presets << qMakePair(channel, preset); }
    // The order matters: the library's state is read first, then a state other than -1 replaces
    // nPlayStatus, and last the result is copied to the bean. With state 1 both end up with
    // nPlayStatus 1, whatever the library said. Swapping the first two steps would lose the
    // caller's state.
    void RefreshPlayStatus(int state) override
    {
        ++refreshes;
        lib()->AvPlayGetStatus(m_handle, status);
        if (state != -1)
            status.nPlayStatus = state;
        bean->status = status;
    }
    void ShowError(int code) override { errors << code; }
    // Kept as kind and text in one string, so kind 0 with the text "Failed" becomes "0:Failed".
    // The last two arguments are dropped, so no test here can check them.
    void ShowPopup(int kind, const QString& text, const QString&, const QString&) override
    {
        popups << QStringLiteral("%1:%2").arg(kind).arg(text);
    }
    VideoBackground* Worker() override { return worker.get(); }

    // Live video of the channel in the handle, as the worker plays it.
    void playNow(CHN_ID channel)
    {
        // A failed check in this helper leaves only the helper. The test is marked as failed but
        // runs on in its caller.
        QCOMPARE(lib()->AvPlayLive(channel, m_handle, 0, 0, 0, tagWndPlayType(PLAY_TYPE_LIVE)), 0);
        // The comma expression fetches the status anew on every try. Without the refresh the loop
        // would look at the same old nPlaying until it timed out.
        QTRY_VERIFY((RefreshPlayStatus(-1), status.nPlaying != 0));
    }

    // Declared before the unique_ptr members on purpose of order: members are destroyed in
    // reverse, so the bean and the managers go while the child widgets they were given still
    // exist.
    QWidget widget;
    QWidget* videoArea = nullptr;
    QLabel* message = nullptr;
    VideoPlayCtrl* ctrl = nullptr;
    video_playmanualstatus* central = nullptr;
    VideoPlayStatus* strip = nullptr;
    CustomSlider* slider = nullptr;
    // Must stay above ptz and playback, which hold a plain pointer to it and so have to be
    // destroyed first.
    std::unique_ptr<VideoPlayStatusBean> bean;
    std::unique_ptr<VideoPtzManager> ptz;
    std::unique_ptr<VideoPlaybackMgr> playback;
    std::unique_ptr<ActionManager> actions;
    std::unique_ptr<VideoBackground> worker;
    CPlayStatusBean status;

    // What the sections asked for, oldest first. Tests compare whole lists or counts, so an
    // unexpected extra request fails them as well.
    std::vector<Play> plays;
    QList<QPair<CHN_ID, int>> presets;
    QList<int> errors;
    QStringList popups;
    int refreshes = 0;
    bool playRequested = false;

private:
    bool m_live;
    int m_index;
    int m_screen;
    N_HWND m_handle = nullptr;
    PaneTools m_tools;
};

// Mime data as the drop handler reads it: the node is described by dynamic properties, not by a
// mime format. The caller owns the result. The property names must match those the handler asks
// for, as a misspelt one just reads back as an invalid value.
QMimeData* treeNode(int kind, qlonglong id)
{
    auto* data = new QMimeData;
    data->setProperty("type", 1002);
    data->setProperty("lNodeType", kind);
    data->setProperty("id", id);
    return data;
}

} // namespace

// Each test builds a FakePane and the one section it is about, drives the section by signals,
// clicks or direct calls, and then reads the pane's records. The service and the admin login are
// shared by all tests, so a test that changes the user, the sound or the volume has to put it back
// before it ends.
class TestPaneSections : public QObject
{
    Q_OBJECT

    CHN_ID camera1 = -1;
    // Two different channels, so that the list searches have more than one to ask for and a sound
    // can be told apart by its channel.
    CHN_ID camera3 = -1;

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera1 = HalvernTest::firstChannelOf("Camera 01");
        camera3 = HalvernTest::firstChannelOf("Camera 03");
        QVERIFY(camera1 > 0 && camera3 > 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // --- sequence

    void sequencePlaysLinkedViewChannelOrNamesItOffline()
    {
        FakePane pane;
        PaneSequence seq(pane);
        // Read from the library so that the resource first carries the registration code of a
        // device the site does know. Only this code is changed for the offline half of the test.
        CChannelBean channel;
        QCOMPARE(lib()->GetChnInfo(camera1, channel), 0);
        CViewRes res;
        res.resType = 0;
        res.chnId = camera1;
        res.regCode = channel.regCode;
        res.streamType = 1;
        res.enableRecord = 1;
        res.preset = 3;
        seq.PlayViewRes(res, PLAY_TYPE_VIEW);
        QCOMPARE(int(pane.plays.size()), 1);
        QCOMPARE(pane.plays[0].channel, camera1);
        QCOMPARE(pane.plays[0].stream, 1);
        // The one enableRecord of 1 sets both flags: recording is opened with the play and closed
        // with it.
        QVERIFY(pane.plays[0].openRecord && pane.plays[0].closeRecord);
        QCOMPARE(pane.presets, (QList<QPair<CHN_ID, int>>{qMakePair(camera1, 3)}));
        QVERIFY(pane.errors.isEmpty());

        // A device the site does not know: offline, named, retried later.
        res.regCode = "NO-SUCH-DEVICE";
        seq.PlayViewRes(res, PLAY_TYPE_VIEW);
        // Still the one play from before: the unknown device must not lead to a PlayLive() call.
        QCOMPARE(int(pane.plays.size()), 1);
        QCOMPARE(pane.errors, QList<int>{SvcErr::DEVICE_OFFLINE});
        QCOMPARE(pane.status.nPlayStatus, 1);
        // The pane keeps the channel although it could not be played, so the bean still names
        // camera1.
        QCOMPARE(pane.bean->status.lChnId, camera1);
        QVERIFY(seq.SeqDisplay() && !seq.SeqDisplay()->IsRunning());
        // The device is still unknown, so the retry must not add a play.
        seq.RetryOfflineChannel();
        QCOMPARE(int(pane.plays.size()), 1);

        // The resource last given is handed back even though it did not play, with the unknown
        // code and the record flag as they were set.
        CViewRes shown;
        seq.GetViewRes(shown);
        QCOMPARE(shown.resType, 0);
        QCOMPARE(shown.chnId, camera1);
        QCOMPARE(shown.regCode, std::string("NO-SUCH-DEVICE"));
        QCOMPARE(shown.enableRecord, 1);
    }

    // --- audio

    // The sound of a channel with audio runs through the library into its
    // null sink (no output device here), the section says so, and the
    // speaker volume of the bar's pop-up reaches the sink.
    void soundPlaysIntoNullSinkAtTheSpeakerVolume()
    {
        FakePane pane;
        PaneAudio audio(pane);
        pane.playNow(camera1);
        QVERIFY(!SvcGetSoundOutput().running);
        QSignalSpy started(&audio, &PaneAudio::start_sound);
        // The signal is emitted by hand below, so the button's state has to be set by hand too, as
        // a click would have left it.
        pane.ctrl->btnSound->setChecked(true);
        emit pane.ctrl->set_sound(true);
        // The signal and the message are there at once, while the output itself needs the polling
        // below.
        QCOMPARE(started.count(), 1);
        QCOMPARE(pane.popups,
                 QStringList{"1:No audio output device was found. The sound cannot be heard."});
        QTRY_VERIFY(SvcGetSoundOutput().running);
        SvcSoundOutput out = SvcGetSoundOutput();
        QVERIFY(out.nullSink);
        QCOMPARE(out.chnId, camera1);
        // Samples alone could be silence. The peak above zero shows that real sound arrives.
        QTRY_VERIFY(SvcGetSoundOutput().samples > 0);
        QVERIFY(SvcGetSoundOutput().peak > 0);

        // Moving the slider is enough to change the volume, and it is checked without waiting, so
        // the whole path must be direct.
        pane.ctrl->SpeakerPopup()->sldSpeaker->setValue(77);
        QCOMPARE(SvcGetSoundOutput().volume, 77);
        // Outside 0 to 255 nothing changes.
        QVERIFY(lib()->AvSetSpeakerVolume(256) != 0);
        QCOMPARE(SvcGetSoundOutput().volume, 77);
        // Zero is the lowest value that is still accepted, so unlike 256 it must take effect.
        pane.ctrl->SpeakerPopup()->sldSpeaker->setValue(0);
        QCOMPARE(SvcGetSoundOutput().volume, 0);

        emit pane.ctrl->set_sound(false);
        QTRY_VERIFY(!SvcGetSoundOutput().running);
        CVoiceStateInfo voice;
        lib()->AvGetVoiceStatus(voice);
        QCOMPARE(voice.nAudioFlag, 0);
        // The volume belongs to the library and outlives this pane. Left at 0 it would carry over
        // into the tests that follow.
        lib()->AvSetSpeakerVolume(128);
    }

    void soundEndsWithThePlay()
    {
        FakePane pane;
        PaneAudio audio(pane);
        pane.playNow(camera3);
        // Started by a direct call, without the bar's button, as this test is about the end of the
        // sound.
        audio.StartSoundOnHandle();
        QTRY_VERIFY(SvcGetSoundOutput().running);
        QCOMPARE(SvcGetSoundOutput().chnId, camera3);
        // Only the play is stopped here. The sound has to end by itself, so AvStopSound() must not
        // come before the check.
        QCOMPARE(lib()->AvStopPlay(pane.Handle()), 0);
        QTRY_VERIFY(!SvcGetSoundOutput().running);
        lib()->AvStopSound();
    }

    // --- capture

    void captureFollowsTheLibrarysRecordingState()
    {
        FakePane pane;
        PaneCapture capture(pane);
        // The states are handed in directly and no recording runs. State 0 is a start: the flag
        // goes up and the clock begins at 00:00:00.
        capture.OnRecordingState(0, 0);
        QCOMPARE(pane.status.nLocalRecord, 1);
        QCOMPARE(pane.strip->RecTimeLabel()->text(), QStringLiteral("00:00:00"));
        // One call counts as one tick, so the clock moves by one second without the test having to
        // wait for it.
        capture.Ondisplay();
        QCOMPARE(capture.RecordingClockText(), QStringLiteral("00:00:01"));
        QCOMPARE(pane.strip->RecTimeLabel()->text(), QStringLiteral("00:00:01"));

        // The second argument silences the message only. The recording flag is cleared either way,
        // and the same state 23 with 0 below brings the message.
        capture.OnRecordingState(23, 1); // silent: no word
        QCOMPARE(pane.status.nLocalRecord, 0);
        QVERIFY(pane.popups.isEmpty());
        capture.OnRecordingState(23, 0);
        QCOMPARE(pane.popups, QStringList{"0:Insufficient recording space."});

        pane.popups.clear();
        // Only the file name goes into the message, not its folder. The clip is never created, so
        // the message cannot depend on the file being there.
        capture.OnRecordingFinished(QStringLiteral("/tmp/rec/clip.mp4"));
        QCOMPARE(pane.popups, QStringList{"2:Recording succeeded (clip.mp4)."});
        capture.OnCentralRecordStopped();
        QCOMPARE(pane.popups.last(), QStringLiteral("1:Central recording stopped."));
    }

    void captureTakesNothingWithoutPicture()
    {
        FakePane pane;
        PaneCapture capture(pane);
        int snaps = 0;
        connect(&capture, &PaneCapture::snap_finished, this, [&](QString&) { ++snaps; });
        // Nothing plays in this pane, so the click must end without a file and also without a
        // message.
        pane.ctrl->btnSnap->click();
        QCOMPARE(snaps, 0);
        QVERIFY(pane.popups.isEmpty());
    }

    void captureSnapsThePlayingPicture()
    {
        FakePane pane;
        PaneCapture capture(pane);
        pane.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane.widget));
        pane.playNow(camera1);
        QStringList snaps;
        connect(&capture, &PaneCapture::snap_finished, this, [&](QString& p) { snaps << p; });
        // The snapshot is complete when the call returns: the signal with the path and the message
        // are checked without waiting.
        capture.Snap();
        QCOMPARE(snaps.size(), 1);
        const QString path = snaps.first();
        // Two separate checks: the file is there, and Qt can read it as an image. An empty or
        // broken file passes the first and fails the second.
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY(!QImage(path).isNull());
        QCOMPARE(pane.popups.size(), 1);
        QVERIFY(pane.popups.first().startsWith(QLatin1String("2:Snapshot succeeded (")));
    }

    // Regression: an operator without the snapshot and the local recording
    // rights pressed the buttons without a word, and the record button stayed
    // pressed over a recording that never started.
    void captureTellsAnOperatorWithoutTheRights()
    {
        // This user may watch but has neither capture right, so the video plays and only the
        // buttons are refused. It is added while the admin is still logged in.
        CUserBean op;
        op.name = "watcher";
        op.password = "Watch-Pass-12";
        op.level = USER_LEVEL_OPERATOR;
        op.menuRights = {SvcRight::LIVE_VIEW};
        QCOMPARE(lib()->UserAddElement(op), 0);
        lib()->SessionLogout();
        QCOMPARE(lib()->SessionLogin("watcher", "Watch-Pass-12", 0), 0);
        {
            // The block ends the pane, and with it the play, before the operator is logged out
            // below.
            FakePane pane;
            PaneCapture capture(pane);
            pane.widget.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pane.widget));
            pane.playNow(camera1);
            // Built from the application's own error text, so a change of wording does not break
            // the test. The leading 0 is the kind of the message.
            const QString refused = QStringLiteral("0:")
                                    + TxtErrCode::GetInstance()->GetErrText(SvcErr::NO_PERMISSION);
            pane.ctrl->btnSnap->click();
            QCOMPARE(pane.popups, QStringList{refused});
            // A button that is not checkable never reads as checked, which would make the check
            // after the click pass for nothing.
            QVERIFY(pane.ctrl->btnRec->isCheckable());
            pane.ctrl->btnRec->click();
            QCOMPARE(pane.popups, (QStringList{refused, refused}));
            QVERIFY(!pane.ctrl->btnRec->isChecked());
            QCOMPARE(pane.status.nLocalRecord, 0);
        }
        // The tests after this one rely on the admin session again.
        lib()->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // Both conditions are needed for a cut: the pane is not live and its play state is 5. Each of
    // the first two rows breaks one of them, and only the third expects a signal.
    void clipsOnlyOfRecordings_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("cuts");
        QTest::newRow("live pane") << true << 5 << 0;
        QTest::newRow("recording not playing") << false << 2 << 0;
        QTest::newRow("recording") << false << 5 << 1;
    }
    void clipsOnlyOfRecordings()
    {
        QFETCH(bool, live);
        QFETCH(int, state);
        QFETCH(int, cuts);
        FakePane pane(live, 4);
        PaneCapture capture(pane);
        // The state is simply written into the status the section reads, so no recording has to be
        // played.
        pane.status.nPlayStatus = state;
        QSignalSpy cut(&capture, &PaneCapture::record_cut);
        capture.onClickCut(true);
        QCOMPARE(cut.count(), cuts);
        // Without a signal the spy is empty and at(0) would be out of range. The second argument
        // is the index 4 given to the pane.
        if (cuts) {
            QCOMPARE(cut.at(0).at(0).toBool(), true);
            QCOMPARE(cut.at(0).at(1).toInt(), 4);
        }
    }

    // --- playback

    void instantPlaybackRemembersTheLiveChannel()
    {
        FakePane pane;
        PanePlayback playback(pane);
        QSignalSpy instant(&playback, &PanePlayback::instant_playback);
        playback.OnClickPlayback(); // nothing plays
        QCOMPARE(instant.count(), 0);
        // From here the status says that camera1 plays live on stream 1, though no video runs. The
        // section takes the channel and stream to return to from this status.
        pane.status.nPlayStatus = 2;
        pane.status.lChnId = camera1;
        pane.status.nStream = 1;
        playback.OnClickPlayback();
        QCOMPARE(instant.count(), 1);
        QCOMPARE(instant.at(0).at(1).value<CHN_ID>(), camera1);
        QCOMPARE(playback.ReturnChannel(), camera1);
        QCOMPARE(playback.ReturnStream(), 1);

        // Without instant playback on offer the toggle goes back to live.
        QSignalSpy back(&playback, &PanePlayback::return_to_live);
        // The return carries the remembered channel and stream, so the owner can start the live
        // play again from the signal alone.
        playback.OnToggleInstant();
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.at(0).at(0).value<CHN_ID>(), camera1);
        QCOMPARE(back.at(0).at(1).toInt(), 1);
    }

    void localFilesByTheirSuffix()
    {
        FakePane pane;
        PanePlayback playback(pane);
        QSignalSpy files(&playback, &PanePlayback::play_file);
        // Refused by its suffix before anything is asked of the pane. The suffix check ignores
        // case, as .TS passes below.
        playback.PlayLocalFile(QStringLiteral("/tmp/a.avi"));
        QCOMPARE(files.count(), 0);
        QVERIFY(!pane.playRequested);
        playback.PlayLocalFile(QStringLiteral("/tmp/a.TS"));
        QCOMPARE(files.count(), 1);
        QVERIFY(pane.playRequested);
        // An error at the end has to take back the play request made when the file was accepted,
        // or the pane would look as if a play were still on its way.
        playback.OnFinishFilePlay(SvcErr::NOT_SUPPORTED, QStringLiteral("/tmp/a.TS"));
        QVERIFY(!pane.playRequested);
        QCOMPARE(pane.popups, QStringList{"0:a.TS is not a video file that can be played."});
    }

    void sliderShowsWhileTheEngineGivesAPosition()
    {
        FakePane pane(false);
        PanePlayback playback(pane);
        QSignalSpy place(&playback, &PanePlayback::place_overlays);
        QSignalSpy covered(&playback, &PanePlayback::covered_changed);
        // The first position comes as the engine's own signal, which proves that the section is
        // connected to it. The later ones call the slot directly.
        emit pane.playback->refresh_slider(250);
        // The pane's window is never shown, so isVisible() would be false in any case. isHidden()
        // tells only whether the slider itself was hidden.
        QVERIFY(!pane.slider->isHidden());
        QCOMPARE(pane.slider->value(), 250);
        QCOMPARE(place.count(), 1);
        // A slider that already shows only moves: 250 placed the overlays once, 300 must not do so
        // again. Then -1, no position, hides it.
        playback.OnRefreshSlider(300);
        QCOMPARE(place.count(), 1);
        playback.OnRefreshSlider(-1);
        QVERIFY(pane.slider->isHidden());
        QCOMPARE(covered.count(), 1);
    }

    // A day's search goes from the engine to the worker and its answer back
    // once: an answer heard twice hands the engine a freed list.
    void playbackEngineHearsEachAnswerOnce()
    {
        FakePane pane(false);
        // Not called again, but needed: the section links the engine to the pane's worker, and
        // without it the search would get no answer.
        PanePlayback playback(pane);
        // Counts the engine's answers and has nothing to do with pane.refreshes, which counts
        // status refreshes.
        int refreshes = 0;
        connect(pane.playback.get(), &VideoPlaybackMgr::refresh_record, this,
                [&](QDate, const RecSrcMap&, int) { ++refreshes; });
        const QDate yesterday = QDate::currentDate().addDays(-1);
        pane.playback->SearchRecord(camera1, 7, 21, yesterday);
        QTRY_COMPARE_WITH_TIMEOUT(refreshes, 1, 15000);
        // The wait above ends at the first answer. Handling the pending events gives a second one
        // the chance to arrive and be counted.
        QCoreApplication::processEvents();
        QCOMPARE(refreshes, 1);
        RecSrcMap cached;
        // After the answer the engine holds the day itself, so this asks it directly and no new
        // search is started.
        QVERIFY(pane.playback->GetRecordsOfDate(yesterday, cached, 0));
        QVERIFY(!cached.isEmpty());
    }

    // The playback page's searches over a channel list: the list goes to the
    // worker as a value and the answer comes back to the engine, which hands
    // the page every channel it asked for.
    void channelListSearchesComeBack_data()
    {
        // The word picks the branch in the test. A word without a branch of its own falls through
        // to the alarm search.
        QTest::addColumn<QString>("family");
        QTest::newRow("tags") << "tags";
        QTest::newRow("locks") << "locks";
        QTest::newRow("pictures") << "pictures";
        QTest::newRow("alarm records") << "alarm";
    }
    void channelListSearchesComeBack()
    {
        QFETCH(QString, family);
        FakePane pane(false);
        PanePlayback playback(pane);
        VideoPlaybackMgr* e = pane.playback.get();
        const QList<CHN_ID> channels{camera1, camera3};
        const QDate yesterday = QDate::currentDate().addDays(-1);
        // Half an hour of yesterday, a time range that has fully passed whenever the test runs.
        const QDateTime from(yesterday, QTime(10, 0));
        const QDateTime to(yesterday, QTime(10, 30));
        int answers = 0;
        QList<CHN_ID> answered;
        bool recorded = false;
        if (family == "tags") {
            // The signal is overloaded, so the map type has to be named to choose one. The same
            // holds for the locks below.
            connect(e, qOverload<TagMap&>(&VideoPlaybackMgr::refresh_recordTags), this,
                    [&](TagMap& m) {
                        ++answers;
                        for (const auto& kv : m)
                            answered << kv.first;
                    });
            e->SearchTagsOfChannels(channels, RECORD_SRC_CENTER, from, to, QString());
        } else if (family == "locks") {
            connect(e, qOverload<LockMap&>(&VideoPlaybackMgr::refresh_recordLocks), this,
                    [&](LockMap& m) {
                        ++answers;
                        for (const auto& kv : m)
                            answered << kv.first;
                    });
            e->SearchLocksOfChannels(channels, RECORD_SRC_CENTER, from, to);
        } else if (family == "pictures") {
            connect(e, &VideoPlaybackMgr::refresh_picture, this, [&](SnapMap& m) {
                ++answers;
                for (const auto& kv : m)
                    answered << kv.first;
            });
            e->SearchPictures(channels, from, to);
        } else {
            connect(e, &VideoPlaybackMgr::refresh_alarmrecord, this, [&](const ChnRecMap& m) {
                ++answers;
                answered = m.keys();
                // Only camera1 must have a device record in the range. The other channel may come
                // back empty, but has to be among the keys.
                recorded = !m.value(camera1).value(RECORD_SRC_DEVICE).empty();
            });
            e->SearchAlarmRecords(channels, RECORD_SRC_DEVICE, 21, from, to);
        }
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 15000);
        // The maps and the request may differ in order, so both lists are sorted. A missing or
        // doubled channel still fails the comparison. For pictures only the single answer is
        // checked, not which channels it holds.
        if (family != "pictures") {
            std::sort(answered.begin(), answered.end());
            QList<CHN_ID> asked = channels;
            std::sort(asked.begin(), asked.end());
            QCOMPARE(answered, asked);
        }
        if (family == "alarm")
            QVERIFY(recorded);
        QCoreApplication::processEvents();
        QCOMPARE(answers, 1);
    }

    // --- overlay

    void overlaysSitOnTheEdges()
    {
        FakePane pane;
        PaneOverlay overlay(pane);
        QSignalSpy told(&overlay, &PaneOverlay::sigRecStatusChanged);
        // The bar's height is read rather than written down, as it belongs to the widget and not
        // to this test.
        const int b = pane.ctrl->height();
        overlay.PlaceOverlays(true);
        // One pixel stays free below the bar. If it is 40 high in the pane of 300, its top is at
        // 300 - 40 - 1 = 259.
        QCOMPARE(pane.ctrl->geometry(), QRect(1, 300 - b - 1, 400, b));
        // The strip ends 3 pixels before the right edge, whatever its width.
        QCOMPARE(pane.strip->x(), 400 - pane.strip->width() - 3);
        // The hidden bar leaves the slider on the bottom edge.
        QCOMPARE(pane.slider->geometry(), QRect(1, 299 - 10, 398, 10));
        pane.slider->show();
        // The slider counts for 10 while it is shown, and the argument decides whether the bar is
        // added. With a bar 40 high the two results are 10 and 50.
        QCOMPARE(overlay.CoveredBottom(false), 10);
        QCOMPARE(overlay.CoveredBottom(true), b + 10);
        overlay.OnSetCtrlPanel();
        QCOMPARE(told.count(), 1);
        overlay.HideTools();
        QVERIFY(pane.slider->isHidden() && pane.strip->isHidden() && pane.ctrl->isHidden());
    }

    // --- mouse

    void mouseSelectsAndMaximises()
    {
        FakePane pane(true, 5);
        PaneMouse mouse(pane);
        QSignalSpy click(&mouse, &PaneMouse::click_pane);
        QSignalSpy dbl(&mouse, &PaneMouse::double_click_pane);
        // The events are built here and passed straight to the handlers, so no window has to be
        // shown and no real pointer moved.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        mouse.mousePressEvent(&press);
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(10, 10), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        mouse.mousePressEvent(&right);
        // The right button selects the pane just like the left one.
        QCOMPARE(click.count(), 2);
        QCOMPARE(click.at(0).at(0).toInt(), 5);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        mouse.mouseDoubleClickEvent(&twice);
        QCOMPARE(dbl.count(), 1);
    }

    void dropsByKind()
    {
        FakePane pane(true, 1);
        PaneMouse mouse(pane);
        QSignalSpy channel(&mouse, &PaneMouse::play_videochn);
        QSignalSpy patrol(&mouse, &PaneMouse::play_patrol);
        QSignalSpy audio(&mouse, &PaneMouse::play_audio);
        QSignalSpy file(&mouse, &PaneMouse::play_file_dropped);
        // The event does not take over the mime data, so it is deleted here once the handler has
        // returned. The handler must not keep a pointer to it.
        auto drop = [&](QMimeData* data) {
            QDropEvent event(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            mouse.dropEvent(&event);
            delete data;
        };
        // The node kind alone decides the signal: 3 plays a channel, 14 a patrol and 11 the audio.
        // Each spy must count exactly one at the end, so a drop that reached two signals would
        // show.
        drop(treeNode(3, camera1));
        drop(treeNode(14, 7));
        drop(treeNode(11, camera3));
        auto* ts = new QMimeData;
        ts->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.ts"))});
        drop(ts);
        // Refused by its suffix, which is why the file spy below still counts only the .ts file.
        auto* avi = new QMimeData;
        avi->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.avi"))});
        drop(avi);
        QCOMPARE(channel.count(), 1);
        QCOMPARE(channel.at(0).at(0).toInt(), 1);
        QCOMPARE(channel.at(0).at(1).value<CHN_ID>(), camera1);
        QCOMPARE(patrol.count(), 1);
        QCOMPARE(patrol.at(0).at(0).value<COMMON_ID>(), COMMON_ID(7));
        QCOMPARE(audio.count(), 1);
        QCOMPARE(file.count(), 1);
        QCOMPARE(file.at(0).at(0).toString(), QStringLiteral("/tmp/x.ts"));

        // Another screen's pane may not be dropped here.
        QMimeData other;
        // The pane is on screen 0 by default, so screen 3 is a different one.
        other.setProperty("type", 1001);
        other.setProperty("screenId", 3);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
        mouse.dragEnterEvent(&enter);
        QVERIFY(!enter.isAccepted());
    }

    // --- menu

    void menuHandsOffToTheOwner()
    {
        FakePane pane(true, 3);
        PaneMenu menu(pane);
        QSignalSpy ptz(&menu, &PaneMenu::show_ptz);
        QSignalSpy maximise(&menu, &PaneMenu::double_click_pane);
        QSignalSpy style(&menu, &PaneMenu::set_panestyle);
        // Triggered on the shared actions of the pane's tools, which shows that the menu listens
        // to them. It passes the request on with the pane's index, 3.
        pane.actions->actPtz->trigger();
        pane.actions->actMaximize->trigger();
        QCOMPARE(ptz.count(), 1);
        QCOMPARE(ptz.at(0).at(0).toInt(), 3);
        QCOMPARE(maximise.count(), 1);
        // Another pane's fisheye layout is not this one's.
        menu.SetFisheyeFixPtzMode(4, 1, 1);
        QCOMPARE(style.count(), 0);
        // Nothing plays here: the library's answer is shown.
        menu.SetFisheyeFixPtzMode(3, 1, 1);
        // The style signal goes out even though the library refuses, so the owner hears of the
        // choice and the user sees the error.
        QCOMPARE(style.count(), 1);
        QCOMPARE(pane.popups.size(), 1);
        QVERIFY(pane.popups.first().startsWith(QLatin1String("0:")));
    }

    void menuDisplayRatioFollowsTheLibrary()
    {
        FakePane pane;
        PaneMenu menu(pane);
        // The ratio is set on a running play, so unlike the fisheye call above there must be no
        // error message.
        pane.playNow(camera1);
        pane.actions->actScale->trigger();
        // The pane's status and the bean's copy have to agree after each change, 1 for scale and 0
        // for stretch.
        QCOMPARE(pane.status.nDisplayRatio, 1);
        QCOMPARE(pane.bean->status.nDisplayRatio, 1);
        pane.actions->actStretch->trigger();
        QCOMPARE(pane.status.nDisplayRatio, 0);
        QVERIFY(pane.popups.isEmpty());
    }
};

HALVERN_TEST_MAIN(TestPaneSections)
#include "tst_pane_sections.moc"
