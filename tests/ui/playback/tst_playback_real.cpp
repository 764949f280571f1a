// A real camera's recordings on the playback page, as an operator plays
// them back: two cameras (the test's RTSP server, H.264 with B-frames and an
// AAC track, a key frame every two seconds) recorded on the centre from
// their panes are found by the Normal search on the timeline, the file list,
// with their tags and locks; a pane plays, pauses, steps, seeks from the
// timeline and from the slider of a listed file, plays slower and faster,
// two panes play in step; a clip and the downloads By File and By Time are
// files FFmpeg reads cleanly, with the sound, lasting the span within a GOP.
// The Local source lists the channels whose panes recorded locally (the
// real camera's and a simulated one's) and plays a day's files by time.

#include "download_recorder.h"
#include "live_camera.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_probe.h"
#include "when_open.h"

#include "common/playback_family.h"
#include "dialogs/pop_info.h"
#include "pane/record_cut.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "playback/playback_file_view.h"
#include "playback/playback_form.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "svc_sys_config.h"
#include "task/multi_download_chn_panel.h"
#include "task/multi_download_window.h"
#include "task/record_download.h"
#include "task/search_record_thread.h"
#include "timeline/playback_timeline_form.h"
#include "timeline/timeline_view.h"
#include "trees/playback_video_chn_panel.h"
#include "video/layout_manager.h"
#include "video/video_play.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/slider_display.h"
#include "widgets/treemodel.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <limits>
#include <memory>
#include <vector>

using namespace HalvernTest;

namespace {

constexpr double kGopSeconds = 2.0;
const QSize kSize(320, 180);

int playTimeOf(VideoPlay* pane)
{
    int t = -1;
    return manager()->AvGetPlayTime(pane->GetHwnd(), t) == 0 ? t : -1;
}

QImage pictureOf(VideoPlay* pane)
{
    QWidget* area = pane->findChild<QWidget*>(QStringLiteral("oVideoPlayArea"));
    return area ? area->grab().toImage() : QImage();
}

// The file FFmpeg reads cleanly, H.264 with the camera's AAC, lasting span
// seconds within a GOP; empty when so, else what is wrong.
QString judged(const QString& path, double span)
{
    const VideoProbe probe = probeVideo(path);
    if (!probe.ok)
        return QStringLiteral("ffprobe cannot read %1").arg(path);
    if (probe.streams != QStringList({QStringLiteral("video:h264"), QStringLiteral("audio:aac")}))
        return QStringLiteral("streams %1").arg(probe.streams.join(QLatin1Char(',')));
    if (probe.size != kSize)
        return QStringLiteral("size %1x%2").arg(probe.size.width()).arg(probe.size.height());
    if (qAbs(probe.duration - span) > kGopSeconds + 0.25)
        return QStringLiteral("lasts %1 s for a span of %2 s").arg(probe.duration).arg(span);
    const QString said = decodeComplaints(path);
    return said.isEmpty() ? QString() : QStringLiteral("ffmpeg says: %1").arg(said);
}

} // namespace

class TestPlaybackReal : public QObject
{
    Q_OBJECT

    QWidget m_host;
    FakeOnvif* m_onvif = nullptr;
    CHN_ID m_cameras[2] = {-1, -1};
    CRecordBean m_recorded[2]; // each camera's centre recording
    CHN_ID m_simulated = -1;   // a simulated camera, recorded locally too
    QString m_downloads;
    QString m_localFolder;

    void resetPops()
    {
        PopInfo::Release();
        PopInfo::GetInstance()->RegisterMainFrame(&m_host, 1920);
    }

    // The page on screen with the cameras checked and searched on today.
    static bool search(PlayBackForm& form, const QList<CHN_ID>& cameras)
    {
        form.resize(1280, 800);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
        form.Calendar()->ShowDateTime(QDateTime::currentDateTime());
        form.ChannelPanel()->SetCheckedItems(cameras, TREE_NODE_CHANNEL);
        form.on_btnQuery_clicked();
        return true;
    }

    // The download the next action starts, finished; its file, or empty.
    static QString finishedDownload(DownloadRecorder& downloads, size_t before)
    {
        manager()->WaitEventsDelivered();
        if (!QTest::qWaitFor([&] { return downloads.ids().size() > before; }, 10000))
            return QString();
        const unsigned int id = downloads.ids().back();
        if (!downloads.waitState(id, DOWNLOAD_STATE_FINISHED, 60000))
            return QString();
        const CDownloadTaskBean done = downloads.last(id);
        return done.folder + done.fileName;
    }

private slots:
    void initTestCase()
    {
        writeSite({{QStringLiteral("Cameras"), 3}});
        QCOMPARE(manager()->StartupService(), 0);
        QCOMPARE(loginAdmin(), 0);
        m_host.resize(800, 600);
        resetPops();
        m_cameras[0] = firstChannelOf("Camera 01");
        m_cameras[1] = firstChannelOf("Camera 02");
        m_simulated = firstChannelOf("Camera 03");
        QVERIFY(m_cameras[0] > 0 && m_cameras[1] > 0 && m_simulated > 0);
        // Both clocks set to the library's, so that the two recordings are
        // of the same device seconds (the site keeps its devices' clocks apart).
        QCOMPARE(manager()->DevSyncTime(deviceNamed("Camera 01")), 0);
        QCOMPARE(manager()->DevSyncTime(deviceNamed("Camera 02")), 0);
        m_downloads = dataDir() + QStringLiteral("downloads/");
        CRecordParam p;
        QCOMPARE(manager()->GetSysConfig(SysConfigId::RECORD, &p), 0);
        p.downloadFormat = 0;
        p.downloadFolder = m_downloads;
        m_localFolder = dataDir() + QStringLiteral("local/");
        p.localFormat = 0;
        p.localFolder = m_localFolder;
        QCOMPARE(manager()->SetSysConfig(SysConfigId::RECORD, &p), 0);

        RtspServer::Stream stream{
            QStringLiteral("/a"), QStringLiteral("h264"), kSize, 25, QStringLiteral("bars"), {}};
        stream.sound = true;
        stream.soundCodec = QStringLiteral("aac");
        stream.bframes = true;
        stream.gop = kGopSeconds;
        RtspServer::Stream other = stream;
        other.path = QStringLiteral("/b");
        RtspServer server({stream, other});
        QVERIFY2(server.start(), server.errors().constData());
        m_onvif = new FakeOnvif;
        m_onvif->set(m_cameras[0], {endpointOf(server, QStringLiteral("/a"), kSize)});
        m_onvif->set(m_cameras[1], {endpointOf(server, QStringLiteral("/b"), kSize)});

        // Twelve seconds of each camera on the centre, from its pane; the
        // first camera's pane and the simulated camera's record locally too.
        {
            LivePane panes[3] = {LivePane(QSize(160, 90)), LivePane(QSize(160, 90)),
                                 LivePane(QSize(160, 90))};
            const CHN_ID shown[3] = {m_cameras[0], m_cameras[1], m_simulated};
            for (int i = 0; i < 3; ++i)
                QCOMPARE(manager()->AvPlayLive(shown[i], panes[i].h, 0, 0, 0, WND_PLAY_LIVE), 0);
            for (int i = 0; i < 3; ++i)
                QTRY_VERIFY_WITH_TIMEOUT(liveStatus(panes[i].h).nPlaying != 0, 15000);
            const qint64 begin = QDateTime::currentSecsSinceEpoch();
            for (int i = 0; i < 2; ++i)
                QCOMPARE(manager()->AvStartManualRec(panes[i].h), 0);
            QCOMPARE(manager()->AvStartRecord(panes[0].h), 0);
            QCOMPARE(manager()->AvStartRecord(panes[2].h), 0);
            QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() >= begin + 12, 30000);
            for (int i = 0; i < 2; ++i)
                QCOMPARE(manager()->AvStopManualRec(panes[i].h), 0);
            QCOMPARE(manager()->AvStopRecord(panes[0].h), 0);
            QCOMPARE(manager()->AvStopRecord(panes[2].h), 0);
        }
        server.stop(); // what plays from now on is the centre's
        for (int i = 0; i < 2; ++i) {
            std::list<CRecordBean> found;
            const auto search = [&] {
                found.clear();
                return manager()->AvSearchRecord(m_cameras[i], SVC_RECORD_SRC_CENTER,
                                                 RECORD_TYPE_ALL, 0,
                                                 std::numeric_limits<int>::max(), found);
            };
            QCOMPARE(search(), 0);
            QCOMPARE(found.size(), size_t(1));
            // A piece is kept to the second after its last picture, and a
            // search lists no span past the clock's second: the span is whole
            // once the clock has passed its end.
            const qint64 keptEnd = found.front().end + 1;
            QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > keptEnd, 5000);
            QCOMPARE(search(), 0);
            QCOMPARE(found.size(), size_t(1));
            m_recorded[i] = found.front();
            QVERIFY2(m_recorded[i].end - m_recorded[i].begin >= 10,
                     qPrintable(QString::number(m_recorded[i].end - m_recorded[i].begin)));
        }
    }

    void cleanupTestCase()
    {
        delete m_onvif;
        PopInfo::Release();
        manager()->SessionLogout();
        manager()->CleanupService();
        CServiceManager::DelInstance();
    }

    // The camera's own storage is not reached: it answers so, and the
    // device's search of the page finds the centre's recording instead.
    void deviceSourceIsNotSupported()
    {
        std::list<CRecordBean> found;
        QCOMPARE(manager()->AvSearchRecord(m_cameras[0], SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                           m_recorded[0].begin - 60, m_recorded[0].end + 60, found),
                 int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(manager()->AvRecordStartDownload(m_cameras[0], SVC_RECORD_SRC_DEVICE,
                                                  RECORD_TYPE_ALL, m_recorded[0].begin,
                                                  m_recorded[0].end, DOWNLOAD_SPEED_TOP),
                 int(SvcErr::NOT_SUPPORTED));
    }

    void normalSearchPlaysTheCentreRecording()
    {
        const CHN_ID camera = m_cameras[0];
        const CRecordBean rec = m_recorded[0];
        CPlaybackTagInfo tag;
        tag.chnId = camera;
        tag.nTime = rec.begin + 4;
        tag.strName = "Door";
        QCOMPARE(manager()->AvAddChnTag(tag, SVC_RECORD_SRC_CENTER, "opened"), 0);
        CPlaybackLockInfo lock;
        lock.chnId = camera;
        lock.nSrc = SVC_RECORD_SRC_CENTER;
        lock.nBegin = rec.begin + 2;
        lock.nEnd = rec.begin + 6;
        QCOMPARE(manager()->AvAddRecordLock(lock), 0);

        PlayBackForm form;
        resetPops();
        QVERIFY(search(form, {camera}));
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        QTRY_COMPARE_WITH_TIMEOUT(form.Engine(0)->Channel(), camera, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= PlayState::RECORDED_FIRST,
                                 15000);
        QTRY_COMPARE(form.Engine(0)->RecordSource(), int(RECORD_SRC_CENTER));
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(pane) >= rec.begin, 15000);
        QCOMPARE(popText(), QString());
        // The timeline shows the centre's row with the recording, the file
        // list lists it, the tag and the lock are there.
        QCOMPARE(form.Timeline()->Records().value(RECORD_SRC_CENTER).size(), size_t(1));
        QVERIFY(!form.Timeline()->View()->isRowHidden(
            TimelineView::RecordSourceToRow(RECORD_SRC_CENTER)));
        QVERIFY(form.Timeline()->View()->isRowHidden(
            TimelineView::RecordSourceToRow(RECORD_SRC_DEVICE)));
        PlaybackFileView::RecordStore listed;
        form.RightPanel()->FileView()->GetRecords(listed);
        QCOMPARE(listed.value(camera).value(RECORD_SRC_CENTER).size(), size_t(1));
        std::map<CHN_ID, RECORDTAG_LIST> tags;
        QTRY_VERIFY_WITH_TIMEOUT(
            (form.RightPanel()->TagView()->GetTags(tags), tags[camera].size()) == 1, 10000);
        QCOMPARE(tags[camera].front().strName, std::string("Door"));
        std::map<CHN_ID, RECORDLOCK_LIST> locks;
        QTRY_VERIFY_WITH_TIMEOUT(
            (form.RightPanel()->LockFile()->GetLocks(locks), locks[camera].size()) == 1, 10000);
        QCOMPARE(locks[camera].front().nBegin, rec.begin + 2);

        // Pause and a step forward: one picture on, still paused; play again.
        form.ControlBar()->btnPlay->click();
        QTRY_VERIFY(pane->GetStatusInfo()->nPause != 0);
        const QImage paused = pictureOf(pane);
        form.ControlBar()->btnStepForward->click();
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(pane) != paused, 10000);
        QVERIFY(pane->GetStatusInfo()->nPause != 0);
        const int stepped = playTimeOf(pane);
        form.ControlBar()->btnPlay->click();
        QTRY_VERIFY(pane->GetStatusInfo()->nPause == 0);
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(pane) >= stepped + 1, 10000);

        // A click on the timeline's centre row seeks there.
        form.Timeline()->OnPlayRecord(rec.begin + 2, RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(
            playTimeOf(pane) >= rec.begin + 2 && playTimeOf(pane) <= rec.begin + 4, 10000);

        // Half speed runs slower than the clock, four times faster.
        PlaybackPlayctrl* bar = form.ControlBar();
        const auto speedAt = [bar](int code) {
            for (int i = 0; i < bar->SpeedCount(); ++i)
                if (bar->SpeedAt(i) == code) {
                    bar->sldSpeed->setValue(i);
                    return true;
                }
            return false;
        };
        const auto playSpeed = [pane] {
            tagPlaybackSpeed speed = PLAYBACK_SPEED_NORMAL;
            return manager()->AvGetPlaySpeed(pane->GetHwnd(), speed) == 0 ? int(speed) : -1;
        };
        form.Timeline()->OnPlayRecord(rec.begin + 1, RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(pane) <= rec.begin + 2, 10000);
        QVERIFY(speedAt(PLAYBACK_SPEED_HALF));
        QTRY_COMPARE(playSpeed(), int(PLAYBACK_SPEED_HALF));
        QElapsedTimer clock;
        clock.start();
        const int slowFrom = playTimeOf(pane);
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= 4000, 10000);
        QVERIFY2(playTimeOf(pane) - slowFrom <= 3,
                 qPrintable(QStringLiteral("%1 s played in 4 s").arg(playTimeOf(pane) - slowFrom)));
        QVERIFY(speedAt(PLAYBACK_SPEED_NORMAL + 2)); // 4x
        QTRY_COMPARE(playSpeed(), int(PLAYBACK_SPEED_NORMAL + 2));
        const int fastFrom = playTimeOf(pane);
        clock.restart();
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(pane) >= fastFrom + 4 || playTimeOf(pane) < fastFrom,
                                 10000);
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(speedAt(PLAYBACK_SPEED_NORMAL));

        // A clip marked over two seconds with the pane's scissors.
        form.Timeline()->OnPlayRecord(rec.begin + 3, RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(
            playTimeOf(pane) >= rec.begin + 3 && playTimeOf(pane) <= rec.begin + 5, 10000);
        VideoPlayCtrl* paneBar = pane->GetPlayCtrl();
        paneBar->btnCut->click();
        const int clipFrom = form.Timeline()->ClipBegin();
        QVERIFY(clipFrom >= rec.begin + 3);
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(pane) >= clipFrom + 3, 10000);
        DownloadRecorder downloads;
        int clipTo = -1;
        WhenOpen<RecordCut> confirm([&clipTo, pane](RecordCut* dlg) {
            clipTo = playTimeOf(pane);
            dlg->btnDownloadCut->click();
        });
        paneBar->btnCut->click();
        QTRY_VERIFY(confirm.opened);
        const QString clip = finishedDownload(downloads, 0);
        QVERIFY(!clip.isEmpty());
        const QString clipJudged = judged(clip, clipTo - clipFrom);
        QVERIFY2(clipJudged.isEmpty(), qPrintable(clipJudged));

        // The download dialog: By File lists the centre's recording, By Time
        // the pane's day; each downloads the recording whole.
        int opened = 0;
        PlayBackForm::SetDownloadOpener([&](const ChnRecMap& records, const CRecordBean& current,
                                            const TagMap& tagMap, const LockMap& lockMap,
                                            int family, QWidget* parent) {
            ++opened;
            for (const RecordDownload::Page page :
                 {RecordDownload::PAGE_FILE, RecordDownload::PAGE_TIME}) {
                RecordDownload dlg(records, current, tagMap, lockMap, family, parent);
                dlg.TabButton(page)->click();
                CustomTableWdt* table = dlg.Table(page);
                QCOMPARE(table->rowCount(), 1);
                table->SetRowChecked(0, true);
                const size_t before = downloads.ids().size();
                dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
                QCOMPARE(dlg.result(), int(QDialog::Accepted));
                const QString file = finishedDownload(downloads, before);
                QVERIFY2(!file.isEmpty(),
                         page == RecordDownload::PAGE_FILE ? "By File" : "By Time");
                const QString fileJudged = judged(file, rec.end - rec.begin);
                QVERIFY2(fileJudged.isEmpty(), qPrintable(fileJudged));
            }
        });
        form.ControlBar()->btnDownload->click();
        PlayBackForm::SetDownloadOpener(nullptr);
        QCOMPARE(opened, 1);

        // The listed file played by itself: its slider seeks within it.
        CRecordBean file = listed.value(camera).value(RECORD_SRC_CENTER).front();
        file.chnId = camera;
        file.src = SVC_RECORD_SRC_CENTER;
        form.slotPlayRecordByFile(&file);
        QTRY_VERIFY_WITH_TIMEOUT(
            playTimeOf(pane) >= file.begin && playTimeOf(pane) <= file.begin + 3, 15000);
        form.Engine(0)->OnSetPlayPos(750);
        const int wanted = file.begin + (file.end - file.begin) * 3 / 4;
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(playTimeOf(pane) - wanted) <= 2, 10000);
        QCOMPARE(popText(), QString());
        form.OnCloseAll();
    }

    // The Local source lists the channels whose panes recorded locally, the
    // real camera's and the simulated one's, and the day's files of the one
    // searched, which play from the timeline's local row and seek there.
    void localSourceListsAndPlaysLocalRecordings()
    {
        std::list<CRecordBean> files;
        QCOMPARE(manager()->AvSearchRecord(m_cameras[0], SVC_RECORD_SRC_LOCAL, RECORD_TYPE_ALL, 0,
                                           std::numeric_limits<int>::max(), files),
                 0);
        QCOMPARE(files.size(), size_t(1));
        const CRecordBean file = files.front();
        QVERIFY2(file.end - file.begin >= 10,
                 qPrintable(QStringLiteral("%1-%2").arg(file.begin).arg(file.end)));
        const QStringList written =
            QDir(m_localFolder).entryList({QStringLiteral("*.mp4")}, QDir::Files);
        QCOMPARE(written.size(), 2);

        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        resetPops();
        {
            MessageAnswerer yes(MessageAnswerer::First);
            form.findChild<QPushButton*>(QStringLiteral("btnLocalRecord"))->click();
        }
        QCOMPARE(form.Family(), int(PlaybackFamily::LOCAL));
        const auto inTree = [&form](CHN_ID channel) {
            QList<TreeItem*> all;
            form.ChannelPanel()->Model()->GetAllItems(nullptr, all);
            for (TreeItem* item : all)
                if (item->bean.kind == TREE_NODE_CHANNEL && TreeIdToInt64(item->bean.id) == channel)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(inTree(m_cameras[0]) && inTree(m_simulated), 10000);
        QVERIFY(!inTree(m_cameras[1]));

        QVERIFY(search(form, {m_cameras[0]}));
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        QTRY_COMPARE_WITH_TIMEOUT(form.Engine(0)->RecordSource(), int(RECORD_SRC_LOCAL), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(pane) >= file.begin && playTimeOf(pane) <= file.end,
                                 15000);
        QCOMPARE(popText(), QString());
        const RECORD_LIST shown = form.Timeline()->Records().value(RECORD_SRC_LOCAL);
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().begin, file.begin);
        QVERIFY(!form.Timeline()->View()->isRowHidden(
            TimelineView::RecordSourceToRow(RECORD_SRC_LOCAL)));
        PlaybackFileView::RecordStore listed;
        form.RightPanel()->FileView()->GetRecords(listed);
        QCOMPARE(listed.value(m_cameras[0]).value(RECORD_SRC_LOCAL).size(), size_t(1));
        const QImage before = pictureOf(pane);
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(pane) != before, 10000); // it plays

        form.Timeline()->OnPlayRecord(file.begin + 6, RECORD_SRC_LOCAL);
        QTRY_VERIFY_WITH_TIMEOUT(
            playTimeOf(pane) >= file.begin + 6 && playTimeOf(pane) <= file.begin + 8, 10000);
        QCOMPARE(popText(), QString());
        form.OnCloseAll();
    }

    // Both cameras in two panes, in step: a click on the timeline plays
    // both from there, and they keep together. Each pane keeps the source
    // that found its recording (the centre's, as the camera's own storage
    // is not reached): the common clock's reports search nothing again on
    // the day it found, neither while they play nor past the recordings.
    void twoPanesPlayInStep()
    {
        PlayBackForm form;
        QVERIFY(search(form, {m_cameras[0], m_cameras[1]}));
        VideoPlay* panes[2] = {form.ScreenManager()->Pane(0), form.ScreenManager()->Pane(1)};
        for (int i = 0; i < 2; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(
                panes[i]->GetStatusInfo()->nPlayStatus >= PlayState::RECORDED_FIRST, 15000);
        form.ControlBar()->btnSync->click();
        QVERIFY(form.Timeline()->SyncMode());
        for (int i = 0; i < 2; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(panes[i]->GetStatusInfo()->nPlayStatus, 0, 10000);
        const int at = std::max(m_recorded[0].begin, m_recorded[1].begin) + 2;
        QVERIFY(at + 4 <= std::min(m_recorded[0].end, m_recorded[1].end));
        form.Timeline()->OnPlayRecord(at, form.Timeline()->PlaySource());
        for (int i = 0; i < 2; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(
                panes[i]->GetStatusInfo()->nPlayStatus >= PlayState::RECORDED_FIRST, 15000);
            QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(panes[i]) >= at, 15000);
            QTRY_COMPARE_WITH_TIMEOUT(form.Engine(i)->RecordSource(), int(RECORD_SRC_CENTER),
                                      10000);
        }
        int reports = 0;
        const QMetaObject::Connection counted = connect(
            form.Timeline(), &PlayBackTimelineForm::sync_play_time, this, [&] { ++reports; });
        std::vector<std::unique_ptr<QSignalSpy>> searches;
        for (int i = 0; i < 2; ++i) {
            searches.emplace_back(new QSignalSpy(form.Engine(i), &VideoPlaybackMgr::search_record));
            searches.emplace_back(
                new QSignalSpy(form.Engine(i), &VideoPlaybackMgr::search_and_playback));
        }
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(panes[0]) >= at + 2, 10000);
        QVERIFY2(
            qAbs(playTimeOf(panes[0]) - playTimeOf(panes[1])) <= 2,
            qPrintable(
                QStringLiteral("%1 and %2").arg(playTimeOf(panes[0])).arg(playTimeOf(panes[1]))));
        QTRY_VERIFY_WITH_TIMEOUT(reports >= 1, 15000);
        for (const auto& spy : searches)
            QCOMPARE(spy->count(), 0);
        // Past both recordings nothing plays, and the reports search nothing
        // of the day already found.
        const int past = std::max(m_recorded[0].end, m_recorded[1].end) + 2;
        form.Timeline()->OnPlayRecord(past, form.Timeline()->PlaySource());
        for (const auto& spy : searches)
            spy->clear();
        reports = 0;
        QTRY_VERIFY_WITH_TIMEOUT(reports >= 2, 20000);
        for (const auto& spy : searches)
            QCOMPARE(spy->count(), 0);
        disconnect(counted);
        form.ControlBar()->btnSync->click();
        form.OnCloseAll();
    }

    void reverseSpeedsPlayTheCentreRecordingBackward_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<double>("factor");
        QTest::newRow("-1x") << int(PLAYBACK_SPEED_BACK_NORMAL) << 1.0;
        QTest::newRow("-2x") << int(PLAYBACK_SPEED_BACK_DOUBLE) << 2.0;
        QTest::newRow("-4x") << 105 << 4.0;
        QTest::newRow("-16x") << 304 << 16.0;
    }

    // The page's backward speeds on what the centre kept of a camera:
    // played from near the recording's end, the picture time goes down at
    // no more than the speed's pace, the picture changes on the way, and
    // the play ends at the recording's begin. Paused, a step back shows an
    // earlier picture.
    void reverseSpeedsPlayTheCentreRecordingBackward()
    {
        QFETCH(int, speed);
        QFETCH(double, factor);
        const CHN_ID camera = m_cameras[0];
        const CRecordBean rec = m_recorded[0];
        PlayBackForm form;
        resetPops();
        QVERIFY(search(form, {camera}));
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        QTRY_COMPARE_WITH_TIMEOUT(form.Engine(0)->RecordSource(), int(RECORD_SRC_CENTER), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= PlayState::RECORDED_FIRST,
                                 15000);
        PlaybackPlayctrl* bar = form.ControlBar();
        int position = -1;
        for (int i = 0; i < bar->SpeedCount(); ++i)
            if (bar->SpeedAt(i) == speed)
                position = i;
        QVERIFY2(position >= 0, "the page offers the speed");
        form.Timeline()->OnPlayRecord(rec.end - 2, RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(pane) >= rec.end - 3, 10000);
        bar->sldSpeed->setValue(position);
        const auto playSpeed = [pane] {
            tagPlaybackSpeed now = PLAYBACK_SPEED_NORMAL;
            return manager()->AvGetPlaySpeed(pane->GetHwnd(), now) == 0 ? int(now) : -1;
        };
        QTRY_COMPARE(playSpeed(), speed);

        // Sampled as it plays: never later than before, and the picture
        // moves.
        const int from = playTimeOf(pane);
        int last = from;
        int later = 0;
        int pictures = 0;
        int samples = 0;
        QImage shown = pictureOf(pane);
        QElapsedTimer clock;
        clock.start();
        const int down = std::min(6, from - rec.begin - 1);
        QVERIFY(down >= 4);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const int t = playTimeOf(pane);
                if (t > last)
                    ++later;
                last = t >= 0 ? t : last;
                const QImage now = pictureOf(pane);
                if (now != shown)
                    ++pictures;
                shown = now;
                ++samples;
                return t >= 0 && t <= from - down;
            }(),
            int(1000 * (down / factor) * 3) + 10000);
        QVERIFY2(clock.elapsed() >= qint64(1000 * (down - 2) / factor),
                 qPrintable(QStringLiteral("%1 s back in %2 ms").arg(down).arg(clock.elapsed())));
        QCOMPARE(later, 0);
        // The picture moves, and at the slower speeds more than once on the
        // way. At -16x six seconds go by in under half a second: a loaded
        // machine samples that a few times while the pane keeps the pace by
        // showing fewer pictures, so there one change is what can be told.
        const int moves = factor > 8 ? 1 : 2;
        QVERIFY2(
            pictures >= moves,
            qPrintable(QStringLiteral("%1 pictures in %2 samples").arg(pictures).arg(samples)));
        // Down to the begin.
        QTRY_VERIFY_WITH_TIMEOUT(playTimeOf(pane) <= rec.begin + 1,
                                 int(1000 * (rec.end - rec.begin) / factor) * 3 + 10000);
        // There the page says that nothing is before it (it does not play
        // the recording's first second again and again).
        QTRY_COMPARE_WITH_TIMEOUT(popText(), QStringLiteral("No recording for the specified time."),
                                  10000);
        QVERIFY(playTimeOf(pane) <= rec.begin + 1);

        // At 1x again, a step back from a pause in the middle: an earlier
        // picture.
        for (int i = 0; i < bar->SpeedCount(); ++i)
            if (bar->SpeedAt(i) == PLAYBACK_SPEED_NORMAL)
                bar->sldSpeed->setValue(i);
        form.Timeline()->OnPlayRecord(rec.begin + 6, RECORD_SRC_CENTER);
        QTRY_VERIFY2_WITH_TIMEOUT(
            playTimeOf(pane) >= rec.begin + 5 && playTimeOf(pane) <= rec.begin + 8,
            qPrintable(QStringLiteral("%1 for %2").arg(playTimeOf(pane)).arg(rec.begin + 6)),
            10000);
        bar->btnPlay->click();
        QTRY_VERIFY(pane->GetStatusInfo()->nPause != 0);
        const QImage paused = pictureOf(pane);
        const int pausedAt = playTimeOf(pane);
        QVERIFY(bar->btnStepBack->isEnabled());
        bar->btnStepBack->click();
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(pane) != paused, 10000);
        QVERIFY(playTimeOf(pane) <= pausedAt);
        QVERIFY(pane->GetStatusInfo()->nPause != 0);
        form.OnCloseAll();
    }

    // The status bar's Recording Download window: its search of the
    // cameras' own storage finds what the centre kept of them, By File
    // downloads the first camera's recording and By Time both cameras'
    // range, each a file of the recording whole.
    void downloadWindowFindsAndDownloadsTheCentreRecordings()
    {
        MultiDownloadWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (CHN_ID camera : m_cameras) {
            const QModelIndex at = w.ChannelPanel()->Model()->FindIndexById(
                QVariant::fromValue<qlonglong>(camera), TREE_NODE_CHANNEL);
            QVERIFY(at.isValid());
            w.ChannelPanel()->Model()->setData(at, Qt::Checked, Qt::CheckStateRole);
        }
        const auto edits = w.findChildren<CustomDateTimeEdit*>();
        QCOMPARE(edits.size(), 2);
        const QDateTime now = QDateTime::currentDateTime();
        edits.at(0)->setDateTime(now.addSecs(-3600));
        edits.at(1)->setDateTime(now.addSecs(600));
        resetPops();
        w.on_btnSearch_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsBusy(), 20000);
        QCOMPARE(popText(), QString());
        CustomTableWdt* table = w.FileTable();
        QCOMPARE(table->rowCount(), 2);
        const auto value = [table](int row, int column) {
            return static_cast<ByFileItem*>(table->item(row, column))->value;
        };
        const int first = value(0, MultiDownloadWindow::COL_NAME) == m_cameras[0] ? 0 : 1;
        QCOMPARE(value(first, MultiDownloadWindow::COL_NAME), qint64(m_cameras[0]));
        // The centre's listing of the recording, to the second.
        std::list<CRecordBean> listed;
        QCOMPARE(manager()->AvSearchRecord(m_cameras[0], SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                                           m_recorded[0].begin - 60, m_recorded[0].end + 60,
                                           listed),
                 0);
        QCOMPARE(listed.size(), size_t(1));
        QCOMPARE(value(first, MultiDownloadWindow::COL_START), qint64(listed.front().begin));
        QCOMPARE(value(first, MultiDownloadWindow::COL_END), qint64(listed.front().end));

        DownloadRecorder downloads;
        table->SetRowChecked(first, true);
        w.on_btnDownLoad_clicked();
        QCOMPARE(popText(), QString());
        QVERIFY(w.isHidden());
        const QString byFile = finishedDownload(downloads, 0);
        QVERIFY2(!byFile.isEmpty(), "By File");
        const QString fileJudged = judged(byFile, m_recorded[0].end - m_recorded[0].begin);
        QVERIFY2(fileJudged.isEmpty(), qPrintable(fileJudged));

        w.show();
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("MultiTabWdg"));
        tabs->setCurrentIndex(0);
        w.on_btnDownLoad_clicked();
        QVERIFY(w.isHidden());
        manager()->WaitEventsDelivered();
        QTRY_VERIFY_WITH_TIMEOUT(downloads.ids().size() == 3, 10000);
        for (size_t i = 1; i < 3; ++i) {
            const unsigned int id = downloads.ids().at(i);
            QVERIFY(downloads.waitState(id, DOWNLOAD_STATE_FINISHED, 60000));
            const CDownloadTaskBean done = downloads.last(id);
            const int k = done.chnId == m_cameras[0] ? 0 : 1;
            QCOMPARE(done.chnId, m_cameras[k]);
            const QString timeJudged = judged(done.folder + done.fileName,
                                              m_recorded[k].end - m_recorded[k].begin);
            QVERIFY2(timeJudged.isEmpty(), qPrintable(timeJudged));
        }
        tabs->setCurrentIndex(1);
    }
};

HALVERN_TEST_MAIN(TestPlaybackReal)
#include "tst_playback_real.moc"
