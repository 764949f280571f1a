// The pane's sound and two-way audio with the questions about what is in
// their way, and its right-click menu with the display and tool hand-offs,
// on the simulated site.

#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "signal_count.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "../../../svc/src/voice_hooks.h"
#include "pane/video_play_ctrl.h"
#include "video/video_play.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using HalvernTest::MessageAnswerer;
using VideoTest::channelOf;
using VideoTest::rightClick;

namespace {

QString nameOf(CHN_ID chnId)
{
    CChannelBean channel;
    lib()->GetChnInfo(chnId, channel);
    return QString::fromStdString(channel.name);
}

// Each call fills a new CVoiceStateInfo from the library, so QTRY_COMPARE(voice()...) reads the
// current state again on every retry instead of comparing an old copy.
CVoiceStateInfo voice()
{
    CVoiceStateInfo info;
    lib()->AvGetVoiceStatus(info);
    return info;
}

} // namespace

// The test functions share one started service and the three channel ids found in initTestCase.
// Voice state lives in the library rather than in a pane, so cleanup has to reset it between
// tests.
class TestPaneAudioMenu : public QObject
{
    Q_OBJECT

    CHN_ID camera1 = -1;
    // Stands for the other channel: the tests put the pending request, the two-way audio or the
    // broadcast here while the pane under test plays camera1, so the questions must name this
    // channel and not the pane's own.
    CHN_ID camera3 = -1;
    CHN_ID station = -1;

    // Returns a shown pane that has reached play status 2, so callers can use sound and tools at
    // once. A pane that never gets exposed ends the whole run through qFatal.
    std::unique_ptr<VideoPlay> playing(CHN_ID channel, int index = 0, int screen = 0)
    {
        auto pane = std::make_unique<VideoPlay>(true, index, screen);
        pane->resize(320, 240);
        pane->show();
        if (!QTest::qWaitForWindowExposed(pane.get()))
            qFatal("pane not shown");
        pane->PlayLive(channel, 0, false, false, PLAY_TYPE_LIVE);
        // QTRY_COMPARE contains a bare return, which would not compile in a function returning a
        // unique_ptr, hence the lambda. On a timeout only the lambda is left: the failure is
        // recorded, but the pane is still returned and the caller goes on.
        [&] { QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2); }();
        return pane;
    }

private slots:
    void initTestCase()
    {
        // Camera 05: a door station, whose pane offers two-way audio.
        HalvernTest::writeSite({{"Cameras", 5}, {"DoorStationCameras", "5"}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // Channel ids are looked up after startup and login have succeeded. If a check here fails,
        // Qt Test skips the test functions, so none of them runs with an id of -1.
        camera1 = channelOf("Camera 01");
        camera3 = channelOf("Camera 03");
        station = channelOf("Camera 05");
        QVERIFY(camera1 > 0 && camera3 > 0 && station > 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // Without it a pending request or a broadcast set by one row would still block or question the
    // next.
    void cleanup()
    {
        lib()->AvStopSound();
        lib()->AvStopIntercom();
        svc::setVoiceRequest(0, -1);
        svc::setVoiceBroadcast(false, {});
    }

    void pendingRequestBlocksEveryStart_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("starting")
            << 1
            << QStringLiteral("Still processing the request to start audio from %1. Please wait.");
        QTest::newRow("closing")
            << 3
            << QStringLiteral("Still processing the request to close audio from %1. Please wait.");
    }
    // The pending request belongs to camera3 while the pane plays camera1, so the block holds
    // across channels. All three ways to start are tried: sound, two-way audio for the pane, and
    // two-way audio by channel.
    void pendingRequestBlocksEveryStart()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        auto pane = playing(camera1);
        // Set only once the pane is playing, so the request is pending just for the three starts
        // below.
        svc::setVoiceRequest(state, camera3);
        QSignalSpy sound(pane.get(), &VideoPlay::start_sound);
        QSignalSpy talk(pane.get(), qOverload<N_HWND>(&VideoPlay::start_intercom));
        QSignalSpy talkByChannel(pane.get(), qOverload<CHN_ID>(&VideoPlay::start_intercom));
        MessageAnswerer answer(MessageAnswerer::First);
        pane->OnSetSound(true);
        pane->OnSetIntercom(true);
        pane->StartIntercom(camera3);
        // One message per start, in call order, each with the name of the channel that has the
        // request.
        QCOMPARE(answer.texts, (QStringList{text.arg(nameOf(camera3)), text.arg(nameOf(camera3)),
                                            text.arg(nameOf(camera3))}));
        // Counts cannot be negative, so a sum of 0 proves that none of the three signals was sent.
        QCOMPARE(sound.count() + talk.count() + talkByChannel.count(), 0);
        QVERIFY(!pane->GetPlayCtrl()->btnSound->isChecked());
        QCOMPARE(voice().nAudioFlag, 0);
    }

    // The bar's two-way audio switch while a request is pending: the
    // operator is told to wait, and the switch shows whether two-way audio
    // is starting, without a request of its own.
    void twoWayAudioSwitchWhileARequestIsPending_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checked");
        QTest::newRow("starting")
            << 1
            << QStringLiteral("Still processing the request to start audio from %1. Please wait.")
            << true;
        QTest::newRow("closing")
            << 3
            << QStringLiteral("Still processing the request to close audio from %1. Please wait.")
            << false;
    }
    void twoWayAudioSwitchWhileARequestIsPending()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, checked);
        auto pane = playing(station);
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        // isVisibleTo(bar) asks whether the button would show if the bar did, so the check does
        // not depend on the bar itself being on screen.
        QVERIFY(bar->btnIntercom->isVisibleTo(bar));
        svc::setVoiceRequest(state, station);
        QSignalSpy talk(pane.get(), qOverload<N_HWND>(&VideoPlay::start_intercom));
        QSignalSpy stop(pane.get(), &VideoPlay::stop_intercom);
        MessageAnswerer ok(MessageAnswerer::First);
        // A click flips a checkable button by itself, before any handler runs. The state is
        // therefore compared after the message: checked for state 1, unchecked for state 3.
        bar->btnIntercom->click();
        QCOMPARE(ok.texts, QStringList{text.arg(nameOf(station))});
        QCOMPARE(bar->btnIntercom->isChecked(), checked);
        QCOMPARE(talk.count() + stop.count(), 0);
    }

    void soundWhileTwoWayAudioAsks()
    {
        auto pane = playing(camera1);
        // Started through the library directly, so no pane owns this two-way audio and the
        // question has to get the channel from the voice state.
        QCOMPARE(lib()->AvStartIntercom(camera3), 0);
        {
            // The inner block ends this answerer's life before the one that says yes is created,
            // so the two never overlap.
            MessageAnswerer no(MessageAnswerer::Second);
            QSignalSpy sound(pane.get(), &VideoPlay::start_sound);
            pane->OnSetSound(true);
            QCOMPARE(no.texts, QStringList{QStringLiteral(
                                               "Two-way audio is in use with channel %1. Stop now?")
                                               .arg(nameOf(camera3))});
            QCOMPARE(sound.count(), 0);
            QVERIFY(!pane->GetPlayCtrl()->btnSound->isChecked());
            // Answering no must leave the running two-way audio alone.
            QCOMPARE(voice().nTalkFlag, 1);
        }
        MessageAnswerer yes(MessageAnswerer::First);
        pane->OnSetSound(true);
        // The library plays this pane's sound and ends two-way audio.
        QTRY_COMPARE(voice().nAudioFlag, 1);
        QCOMPARE(voice().hAudioWnd, pane->GetHwnd());
        QCOMPARE(voice().nTalkFlag, 0);
        CPlayStatusBean st;
        lib()->AvPlayGetStatus(pane->GetHwnd(), st);
        QCOMPARE(st.nAudio, 1);
        pane->OnSetSound(false);
        QTRY_COMPARE(voice().nAudioFlag, 0);
    }

    void twoWayAudioAsksAboutBroadcastThenSound_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("starts");
        QTest::newRow("no to the broadcast") << int(MessageAnswerer::Second) << 1 << 0;
        QTest::newRow("yes to both") << int(MessageAnswerer::First) << 2 << 1;
    }
    void twoWayAudioAsksAboutBroadcastThenSound()
    {
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(int, starts);
        auto other = playing(camera3, 1);
        auto pane = playing(camera1);
        QCOMPARE(lib()->AvStartSound(other->GetHwnd()), 0);
        svc::setVoiceBroadcast(true, {camera3});
        QSignalSpy talk(pane.get(), qOverload<N_HWND>(&VideoPlay::start_intercom));
        // The braces matter: with parentheses this line would declare a function taking a
        // parameter named answer. The column holds an int, so it is cast back to the enum.
        MessageAnswerer answers{MessageAnswerer::Answer(answer)};
        pane->OnSetIntercom(true);
        QCOMPARE(answers.texts.size(), questions);
        QCOMPARE(answers.texts.first(), QStringLiteral("Broadcast is in use. Stop now?"));
        // Saying no to the broadcast ends the sequence, so that row has one text and at(1) would
        // be out of range.
        if (questions > 1)
            QCOMPARE(answers.texts.at(1),
                     QStringLiteral("Audio is playing for %1, Stop now?").arg(nameOf(camera3)));
        QCOMPARE(talk.count(), starts);
        if (starts)
            QTRY_COMPARE(voice().nTalkFlag, 1);
    }

    void menuWhereThePaneHasOne_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("menu");
        QTest::newRow("live view") << true << 0 << true;
        QTest::newRow("two-way audio page") << true << 6 << false;
        QTest::newRow("playback page") << false << 1 << true;
        QTest::newRow("e-map playback") << false << 11 << true;
        QTest::newRow("play dialog") << false << 15 << true;
        QTest::newRow("other recorded pane") << false << 2 << false;
    }
    void menuWhereThePaneHasOne()
    {
        QFETCH(bool, live);
        QFETCH(int, screen);
        QFETCH(bool, menu);
        VideoPlay pane(live, 0, screen);
        pane.resize(320, 240);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // Switched on for every row, so the rows expecting 0 show that the kind of pane and its
        // screen number withhold the menu even then.
        pane.SetScreenMenu(true);
        HalvernTest::SignalCount owner(&pane, &VideoPlay::screen_contextmenuevent);
        rightClick(pane);
        QCOMPARE(owner.count(), menu ? 1 : 0);
    }

    void wallAudioPaneMenu()
    {
        VideoPlay pane(true, 0, 14);
        pane.resize(320, 240);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.SetWallAudio(true, true, 2, true);
        // With 2 as the third argument no menu opens; with 1 it does. The result is tested before
        // it is dereferenced because it can be empty.
        QVERIFY(!rightClick(pane));
        pane.SetWallAudio(true, true, 1, true);
        auto texts = rightClick(pane);
        QVERIFY(texts);
        QCOMPARE(texts->size(), 2);
        QCOMPARE(texts->first(), QStringLiteral("Turn Audio Off"));
        pane.SetWallAudio(true, false, 1, false);
        texts = rightClick(pane);
        QVERIFY(texts);
        QCOMPARE(texts->size(), 1);
    }

    void vcaRuleToggles()
    {
        auto pane = playing(camera1);
        HalvernTest::PopCollector pops(pane.get());
        CPlayStatusBean st;
        pane->OnClickIva();
        lib()->AvPlayGetStatus(pane->GetHwnd(), st);
        QCOMPARE(st.nIva, 1);
        pane->OnClickIva();
        lib()->AvPlayGetStatus(pane->GetHwnd(), st);
        QCOMPARE(st.nIva, 0);
        QCOMPARE(pops.total(), 0);
        // Refused (nothing plays any more): the display counts as off.
        pane->OnClickIva();
        pane->StopPlay();
        // The display was switched on just before StopPlay. The next click is refused only once
        // nothing plays, so the test waits for state 0 first.
        QTRY_COMPARE(VideoTest::playState(pane->GetHwnd()), 0);
        pane->OnClickIva();
        QCOMPARE(pane->GetStatusInfo()->nIva, 0);
        // The collector has counted since the start and stood at 0 after the accepted clicks, so
        // this one pop-up comes from the refusal.
        QCOMPARE(pops.total(), 1);
    }

    void displayRatioAndToolHandOffs()
    {
        // Index 4 differs from the default 0, so the checks on the signals' first argument prove
        // that the pane sends its own index.
        auto pane = playing(camera1, 4);
        CPlayStatusBean st;
        pane->onScale();
        lib()->AvPlayGetStatus(pane->GetHwnd(), st);
        QCOMPARE(st.nDisplayRatio, 1);
        pane->OnStretch();
        lib()->AvPlayGetStatus(pane->GetHwnd(), st);
        QCOMPARE(st.nDisplayRatio, 0);

        QSignalSpy fisheye(pane.get(), &VideoPlay::show_fisheye);
        QSignalSpy ptz(pane.get(), &VideoPlay::show_ptz);
        pane->GetPlayCtrl()->btnFisheye->click();
        pane->GetPlayCtrl()->btnPtz->click();
        QCOMPARE(fisheye.count(), 1);
        QCOMPARE(fisheye.at(0).at(0).toInt(), 4);
        QCOMPARE(ptz.count(), 1);
        QCOMPARE(ptz.at(0).at(0).toInt(), 4);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after its
// definition.
HALVERN_TEST_MAIN(TestPaneAudioMenu)
#include "tst_pane_audio_menu.moc"
