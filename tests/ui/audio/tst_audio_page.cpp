// The audio page against the library: its one tab (none without the audio
// right), two-way audio started and
// stopped from the bar with the channel selected in the tree or started by
// a channel dropped on the video area, the talking
// channel's mark, the conflict with a broadcast, the coalesced microphone
// volume, and the hidden broadcast form's list limit, per-channel results
// and refresh after library events.

#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "audio/intercom_form.h"
#include "audio/intercom_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "svc_codes.h"
#include "test_env.h"
#include "video/video_play.h"
#include "widgets/custom_btn.h"
#include "widgets/slider_display.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::deviceNamed;

namespace {

// A cell's text, empty while the table is being refilled: the page rebuilds
// its rows on library events, so a waiting check may look between the two.
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

CHN_ID audioOf(const char* device)
{
    std::list<CChannelBean> list;
    lib()->DevGetChannelList(deviceNamed(device), CHANNEL_TYPE_AUDIO, 0, list);
    return list.size() == 1 ? list.front().chnId : -1;
}

CVoiceStateInfo voiceNow()
{
    CVoiceStateInfo s;
    lib()->AvGetVoiceStatus(s);
    return s;
}

} // namespace

class AudioPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneTabForTwoWayAudio();
    void noTabWithoutTheAudioRight();
    void startNeedsAnAudioChannel();
    void talkFromTheBar();
    void droppedChannelTalks();
    void broadcastInTheWayAsks();
    void micVolumeCoalesced();
    void broadcastListLimit();
    void broadcastShowsResults();
    void eventsEachRefresh();
    void voiceUnderWayBeforeThePageIsMade();
    void cleanupTestCase();

private:
    QWidget m_host;
    CHN_ID m_audio1 = -1, m_audio2 = -1, m_audio3 = -1;
    QList<CHN_ID> m_recorderAudio;
};

void AudioPageTest::initTestCase()
{
    // Nine recorders of sixteen audio inputs: more audio channels than a
    // broadcast takes.
    HalvernTest::writeSite({{"Recorders", 9},
                            {"RecorderChannels", 1},
                            {"RecorderAudioInputs", 16},
                            {"OfflineRecorderChannels", ""},
                            {"Cameras", 3},
                            {"OfflineCameras", 3},
                            {"AudioCameras", "1,2,3"}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_audio1 = audioOf("Camera 01");
    m_audio2 = audioOf("Camera 02");
    m_audio3 = audioOf("Camera 03");
    QVERIFY(m_audio1 > 0 && m_audio2 > 0 && m_audio3 > 0);
    for (int r = 1; r <= 9; ++r) {
        std::list<CChannelBean> list;
        lib()->DevGetChannelList(
            deviceNamed(QStringLiteral("NVR %1").arg(r, 2, 10, QLatin1Char('0')).toStdString()),
            CHANNEL_TYPE_AUDIO, 0, list);
        for (const CChannelBean& c : list)
            m_recorderAudio << c.chnId;
    }
    QCOMPARE(m_recorderAudio.size(), 144);
    m_host.resize(1280, 800);
    HalvernTest::resetPop(&m_host);
}

void AudioPageTest::oneTabForTwoWayAudio()
{
    AudioForm page;
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 1);
    QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Two-way Audio"));
    // The notice follows the library's finding of a microphone and speaker.
    QCOMPARE(!page.NoSoundNotice()->isHidden(), voiceNow().bNoSoundDevice != 0);
    QCOMPARE(page.NoSoundNotice()->text(),
             QStringLiteral("No sound device found. The audio runs without local microphone "
                            "and speaker."));
    QCOMPARE(page.Tabs()->widget(0), static_cast<QWidget*>(page.Intercom()));
    // The broadcast form is kept but never shown, and still gets the states.
    QVERIFY(page.Broadcast()->isHidden());
    lib()->AvStartBroadcast({m_audio2});
    QTRY_COMPARE(page.Broadcast()->Channels(), QList<CHN_ID>{m_audio2});
    // A new login stops it.
    page.RefreshPage();
    QTRY_COMPARE(voiceNow().bBroadcastOn, 0);
    QCOMPARE(page.Tabs()->count(), 1);
}

void AudioPageTest::noTabWithoutTheAudioRight()
{
    CUserBean u;
    u.name = "broadcast-only";
    u.password = "Audio-Pw-123";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {SvcRight::LIVE_VIEW, SvcRight::BROADCAST};
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin(u.name.c_str(), u.password.c_str(), 0), 0);

    AudioForm page;
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 0);
    QVERIFY(page.Intercom()->isHidden());
    // The forms still follow the voice state.
    QCOMPARE(lib()->AvStartBroadcast({m_audio2}), 0);
    QTRY_COMPARE(page.Broadcast()->Channels(), QList<CHN_ID>{m_audio2});
    QVERIFY(page.Broadcast()->isHidden());
    page.ResetPage();
    QTRY_COMPARE(voiceNow().bBroadcastOn, 0);

    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 1);
}

void AudioPageTest::startNeedsAnAudioChannel()
{
    IntercomForm form;
    HalvernTest::PopCollector pops(&m_host);
    // A device node clears the selection.
    emit form.Panel()->sel_changed(TREE_NODE_DEVICE, deviceNamed("Camera 01"));
    form.PlayCtrl()->MicButton()->click();
    QCOMPARE(pops.all(), QStringList{"Please select an audio channel."});
    QCOMPARE(voiceNow().nTalkFlag, 0);
    QVERIFY(!form.PlayCtrl()->MicButton()->isChecked());
}

void AudioPageTest::talkFromTheBar()
{
    AudioForm page;
    page.RefreshPage();
    page.resize(1000, 600);
    page.show();
    IntercomForm* form = page.Intercom();
    IntercomPlayCtrl* bar = form->PlayCtrl();
    QCOMPARE(bar->MicButton()->toolTip(), QStringLiteral("Start Two-way Audio"));
    QVERIFY(!bar->MicSlider()->isEnabled());

    emit form->Panel()->sel_changed(TREE_NODE_AUDIO, m_audio1);
    bar->MicButton()->click();
    QTRY_COMPARE(voiceNow().lTalkChnId, m_audio1);
    QTRY_COMPARE(form->Status()->StatusLabel()->text(), QStringLiteral("Two-way audio in use"));
    QCOMPARE(form->Status()->NameLabel()->text(), QStringLiteral("Channel: Camera 01 Audio 01"));
    QVERIFY(bar->MicButton()->isChecked());
    QCOMPARE(bar->MicButton()->toolTip(), QStringLiteral("Stop Two-way Audio"));
    // The button's picture tells talking from idle (the lit microphone),
    // not only its pressed look.
    const QIcon mic = bar->MicButton()->icon();
    QVERIFY(mic.pixmap(20, QIcon::Normal, QIcon::On).toImage()
            != mic.pixmap(20, QIcon::Normal, QIcon::Off).toImage());
    QVERIFY(bar->MicSlider()->isEnabled());
    // A camera's audio channel shows its video in the pane.
    QVERIFY(!form->PlaceholderShown());
    QTRY_COMPARE(form->Pane()->GetStatusInfo()->nPlayStatus, 2);
    // Each voice state asks the pane for that video again; it keeps playing
    // it rather than opening it anew.
    QSignalSpy replays(form->Pane(), &VideoPlay::play_live);
    CHN_ID linked = form->Pane()->GetStatusInfo()->lChnId;
    QVERIFY(linked > 0);

    // The talking channel is marked in the tree.
    const QString sign = StyleSheet::GetInstance()->GetStyle(197);
    auto marked = [&] {
        TreeModel* model = form->Panel()->Model();
        TreeItem* item = model->ItemOf(
            model->FindIndexById(QVariant::fromValue<qlonglong>(m_audio1), TREE_NODE_AUDIO));
        return item && item->overlayPictures.contains(sign);
    };
    QTRY_VERIFY_WITH_TIMEOUT(marked(), 10000);

    // Mute the microphone from the bar.
    bar->MicMuteButton()->click();
    QTRY_COMPARE(voiceNow().bMicOn, 0);
    bar->MicMuteButton()->click();
    QTRY_COMPARE(voiceNow().bMicOn, 1);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(replays.count(), 0);
    QCOMPARE(form->Pane()->GetStatusInfo()->nPlayStatus, 2);
    QCOMPARE(form->Pane()->GetStatusInfo()->lChnId, linked);

    bar->MicButton()->click();
    QTRY_COMPARE(voiceNow().nTalkFlag, 0);
    QTRY_COMPARE(form->Status()->StatusLabel()->text(), QString());
    QTRY_VERIFY(!bar->MicButton()->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!marked(), 10000);
}

// An audio channel dragged from the tree onto the video area starts two-way
// audio with it; a camera dropped there starts nothing.
void AudioPageTest::droppedChannelTalks()
{
    AudioForm page;
    page.RefreshPage();
    page.resize(1000, 600);
    page.show();
    IntercomForm* form = page.Intercom();
    QVERIFY(form->Pane()->isVisible());
    auto drop = [&](int kind, CHN_ID id) {
        QMimeData data;
        data.setProperty("type", int(TreeViewEx::DRAG_TYPE_NODE));
        data.setProperty("lNodeType", kind);
        data.setProperty("id", QVariant::fromValue<qlonglong>(id));
        const QPoint at = form->Pane()->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->Pane(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->Pane(), &dropped);
    };

    std::list<CChannelBean> cameras;
    lib()->DevGetChannelList(deviceNamed("Camera 02"), CHANNEL_TYPE_VIDEO, 0, cameras);
    QVERIFY(!cameras.empty());
    drop(TREE_NODE_CHANNEL, cameras.front().chnId);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(voiceNow().nTalkFlag, 0);

    drop(TREE_NODE_AUDIO, m_audio2);
    QTRY_COMPARE(voiceNow().lTalkChnId, m_audio2);
    QTRY_COMPARE(form->Status()->NameLabel()->text(),
                 QStringLiteral("Channel: Camera 02 Audio 01"));
    lib()->AvStopIntercom();
    QTRY_COMPARE(voiceNow().nTalkFlag, 0);
}

void AudioPageTest::broadcastInTheWayAsks()
{
    AudioForm page;
    page.RefreshPage();
    page.show();
    QCOMPARE(lib()->AvStartBroadcast({m_audio2}), 0);
    QTRY_COMPARE(page.Broadcast()->Channels(), QList<CHN_ID>{m_audio2});
    IntercomForm* form = page.Intercom();
    emit form->Panel()->sel_changed(TREE_NODE_AUDIO, m_audio1);
    {
        HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
        form->PlayCtrl()->MicButton()->click();
        QCOMPARE(no.texts, QStringList{"Broadcast is in use. Stop now?"});
    }
    HalvernTest::deliverLibraryEvents();
    QVERIFY(voiceNow().bBroadcastOn != 0);
    QCOMPARE(voiceNow().nTalkFlag, 0);
    {
        HalvernTest::MessageAnswerer yes(HalvernTest::MessageAnswerer::First);
        form->PlayCtrl()->MicButton()->click();
        QCOMPARE(yes.texts, QStringList{"Broadcast is in use. Stop now?"});
    }
    QTRY_COMPARE(voiceNow().lTalkChnId, m_audio1);
    QCOMPARE(voiceNow().bBroadcastOn, 0);
    lib()->AvStopIntercom();
    QTRY_COMPARE(voiceNow().nTalkFlag, 0);
}

void AudioPageTest::micVolumeCoalesced()
{
    AudioForm page;
    page.RefreshPage();
    page.show();
    QCOMPARE(lib()->AvStartIntercom(m_audio1), 0);
    IntercomPlayCtrl* bar = page.Intercom()->PlayCtrl();
    QTRY_VERIFY(bar->MicSlider()->isEnabled());
    // Every state of the start has reached the bar.
    HalvernTest::deliverLibraryEvents();
    const int before = voiceNow().nMicVolume;
    {
        HalvernTest::FakeClock clock;
        for (int i = 1; i <= 10; ++i) {
            bar->MicSlider()->setValue(200 + i);
            clock.advance(10);
        }
        // 100 ms after the first move nothing has been sent yet.
        QCOMPARE(voiceNow().nMicVolume, before);
        clock.advance(99);
        QCOMPARE(voiceNow().nMicVolume, before);
        clock.advance(1);
        QCOMPARE(voiceNow().nMicVolume, 210);
    }
    lib()->AvStopIntercom();
    QTRY_COMPARE(voiceNow().nTalkFlag, 0);
}

void AudioPageTest::broadcastListLimit()
{
    BroadcastForm form;
    HalvernTest::PopCollector pops(&m_host);
    const QList<qint64> first127 = m_recorderAudio.mid(0, 127);
    form.Panel()->SetCheckedItems(first127, TREE_NODE_AUDIO);
    form.on_btnAdd_clicked();
    QCOMPARE(form.Channels().size(), 127);
    QCOMPARE(form.Table()->rowCount(), 127);
    // Three more: one fits, the limit is told once.
    form.Panel()->SetCheckedItems(m_recorderAudio.mid(127, 3), TREE_NODE_AUDIO);
    form.on_btnAdd_clicked();
    QCOMPARE(form.Channels().size(), 128);
    QCOMPARE(form.Channels().last(), m_recorderAudio.at(127));
    QCOMPARE(pops.all(), QStringList{"Up to 128 channels are allowed."});
    // Channels already listed never count toward the limit.
    form.Panel()->SetCheckedItems(m_recorderAudio.mid(0, 2), TREE_NODE_AUDIO);
    form.on_btnAdd_clicked();
    QCOMPARE(pops.all().size(), 1);
    QCOMPARE(form.Channels().size(), 128);
}

void AudioPageTest::broadcastShowsResults()
{
    AudioForm page;
    page.RefreshPage();
    BroadcastForm* form = page.Broadcast();
    form->Panel()->SetCheckedItems({m_audio1, m_audio3}, TREE_NODE_AUDIO);
    form->on_btnAdd_clicked();
    QCOMPARE(form->Channels(), (QList<CHN_ID>{m_audio1, m_audio3}));
    form->PlayCtrl()->BroadcastButton()->click();
    QTRY_VERIFY(voiceNow().bBroadcastOn != 0);
    QTRY_COMPARE(cellText(form->Table(), 0, 4), QStringLiteral("Broadcast in use"));
    QCOMPARE(cellText(form->Table(), 1, 4),
             TxtErrCode::GetInstance()->GetErrTextInline(SvcErr::DEVICE_OFFLINE));
    QVERIFY(form->PlayCtrl()->BroadcastButton()->isChecked());
    QCOMPARE(form->PlayCtrl()->BroadcastButton()->toolTip(),
             QStringLiteral("Stop Voice Broadcast"));
    // The tab's close stops the broadcast.
    page.ResetPage();
    QTRY_COMPARE(voiceNow().bBroadcastOn, 0);
    QTRY_VERIFY(!form->PlayCtrl()->BroadcastButton()->isChecked());
}

void AudioPageTest::eventsEachRefresh()
{
    AudioForm page;
    page.RefreshPage();
    BroadcastForm& form = *page.Broadcast();
    form.Panel()->SetCheckedItems({m_audio1, m_audio2}, TREE_NODE_AUDIO);
    form.on_btnAdd_clicked();
    form.PlayCtrl()->BroadcastButton()->click();
    QTRY_COMPARE(form.Table()->rowCount(), 2);
    QTRY_COMPARE(cellText(form.Table(), 1, 4), QStringLiteral("Broadcast in use"));
    // Camera 02 goes away for a restart; the library learns it at the
    // broadcast's next refresh.
    std::list<long long> camera{deviceNamed("Camera 02")};
    QCOMPARE(lib()->DevRebootSystem(camera), 0);
    {
        HalvernTest::FakeClock clock;
        // A channel change, then a broadcast change within 500 ms: each
        // gets its refresh.
        HalvernTest::deliverEvent(&form, CEventBean(SvcEvent::CHANNELS_CHANGED));
        clock.advance(100);
        HalvernTest::deliverEvent(&form, CEventBean(SvcEvent::BROADCAST_STATE));
        clock.advance(500);
    }
    QTRY_COMPARE(cellText(form.Table(), 1, 4),
                 TxtErrCode::GetInstance()->GetErrTextInline(SvcErr::DEVICE_OFFLINE));
    QCOMPARE(cellText(form.Table(), 0, 4), QStringLiteral("Broadcast in use"));
    lib()->AvStopBroadcast();
}

// The page is made the first time it opens, long after the login: a talk
// or a broadcast started before (from a live pane, say) shows at once and
// goes on through the refresh that making the page runs; the next login's
// refresh ends it.
void AudioPageTest::voiceUnderWayBeforeThePageIsMade()
{
    QCOMPARE(lib()->AvStartIntercom(m_audio1), 0);
    QTRY_COMPARE(voiceNow().lTalkChnId, m_audio1);
    {
        AudioForm page;
        page.RefreshPage();
        page.resize(1000, 600);
        page.show();
        IntercomForm* form = page.Intercom();
        QVERIFY(voiceNow().nTalkFlag != 0);
        QTRY_COMPARE(form->Status()->StatusLabel()->text(), QStringLiteral("Two-way audio in use"));
        QCOMPARE(form->Status()->NameLabel()->text(),
                 QStringLiteral("Channel: Camera 01 Audio 01"));
        QVERIFY(form->PlayCtrl()->MicButton()->isChecked());
        const QString sign = StyleSheet::GetInstance()->GetStyle(197);
        auto marked = [&] {
            TreeModel* model = form->Panel()->Model();
            TreeItem* item = model->ItemOf(
                model->FindIndexById(QVariant::fromValue<qlonglong>(m_audio1), TREE_NODE_AUDIO));
            return item && item->overlayPictures.contains(sign);
        };
        QTRY_VERIFY_WITH_TIMEOUT(marked(), 10000);
        // The operator stops it from the page like one started there.
        form->PlayCtrl()->MicButton()->click();
        QTRY_COMPARE(voiceNow().nTalkFlag, 0);
        QTRY_VERIFY(!form->PlayCtrl()->MicButton()->isChecked());
    }

    QCOMPARE(lib()->AvStartBroadcast({m_audio2}), 0);
    QTRY_VERIFY(voiceNow().bBroadcastOn != 0);
    AudioForm page;
    page.RefreshPage();
    QVERIFY(voiceNow().bBroadcastOn != 0);
    QCOMPARE(page.Broadcast()->Channels(), QList<CHN_ID>{m_audio2});
    // A new login ends it.
    page.RefreshPage();
    QTRY_COMPARE(voiceNow().bBroadcastOn, 0);
}

void AudioPageTest::cleanupTestCase()
{
    lib()->AvStopBroadcast();
    lib()->AvStopIntercom();
    PopInfo::Release();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(AudioPageTest)
#include "tst_audio_page.moc"
