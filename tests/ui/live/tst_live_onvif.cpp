// A real ONVIF camera from the client, as an operator meets it: the test's
// camera (its responder on the loopback, its colour bars from the test's RTSP
// server, both behind its account) is found by the device page's Auto
// Search and added with the account typed into the prompt, after a wrong
// password that says why not; the live page plays its channel on a double
// click in its channel tree and the pane shows the served bars; the pane's
// snapshot button takes a JPEG of the stream's size, its sound button plays
// the camera's own sound; its record button records the camera's own video
// across a camera that goes away, which the pane shows, and comes back,
// which the pane plays again soon after: two whole files; the playback page plays the centre's recording of it from the
// timeline, seeks in it and downloads a clip of it; the schedule page shows
// no schedule until one is stored, and a section saved there records the
// camera on the centre, which the status window shows while it is written.

#include "download_recorder.h"
#include "library_events.h"
#include "library_under_test.h"
#include "onvif_responder.h"
#include "page_said.h"
#include "pop_reader.h"
#include "rtsp_server.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_probe.h"
#include "when_open.h"

#include "device/dev_add_encode_info.h"
#include "device/dev_encode.h"
#include "device/dev_search_form.h"
#include "device/dev_status_model.h"
#include "device/dev_table_model.h"
#include "device/status_window.h"
#include "dialogs/pop_info.h"
#include "live/live_form.h"
#include "pane/action_manager.h"
#include "pane/record_cut.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "panels/live_video_chn_panel.h"
#include "playback/playback_form.h"
#include "schedule/recplan_edit.h"
#include "schedule/recplan_form.h"
#include "service_manager.h"
#include "svc_pane_sound.h"
#include "svc_sys_config.h"
#include "timeline/playback_timeline_form.h"
#include "trees/playback_video_chn_panel.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/calendar_date.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/tableview_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "common_util.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using HalvernTest::OnvifResponder;
using HalvernTest::popText;
using HalvernTest::RtspServer;

namespace {

const QSize kMainSize(640, 360);

// The seven bars of the served picture's upper part (GStreamer's SMPTE
// pattern), left to right.
const QColor kBars[] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                        {255, 0, 255},   {255, 0, 0},   {0, 0, 255}};

bool nearColour(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 48 && qAbs(a.green() - b.green()) < 48
           && qAbs(a.blue() - b.blue()) < 48;
}

// Whether the picture shows the served bars across its upper part.
bool showsBars(const QImage& picture)
{
    if (picture.isNull())
        return false;
    const int y = picture.height() / 3;
    for (int i = 0; i < 7; ++i) {
        const int x = int((i + 0.5) * picture.width() / 7);
        if (!nearColour(picture.pixelColor(x, y), kBars[i]))
            return false;
    }
    return true;
}

// The pane's picture as the GUI shows it.
QImage shownBy(VideoPlay* pane)
{
    return pane->grab().toImage();
}

// The entries of a folder whose names end so.
QStringList filesEnding(const QString& folder, const QString& suffix)
{
    return QDir(folder).entryList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name);
}

// The library's log lines so far that say a stream could not be opened.
int failedOpenings(const QString& url)
{
    QFile log(HalvernTest::dataDir() + QStringLiteral("log/halvern.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(log.readAll()).count(QStringLiteral("Cannot open ") + url);
}

// What the status window shows in the camera's "Recording" cell after a
// click on its Refresh (which lists the devices again) and on the device.
QString recordingShown(CStatusWindow& window, const std::string& device)
{
    window.findChild<QPushButton*>(QStringLiteral("btnRefresh"))->click();
    int at = -1;
    for (int r = 0; r < window.VisibleRows().size(); ++r)
        if (window.VisibleRows().at(r).nRowType != 0
            && window.VisibleRows().at(r).devInfo.name == device)
            at = r;
    if (at < 0)
        return QStringLiteral("no device row");
    if (at + 1 >= window.VisibleRows().size() || window.VisibleRows().at(at + 1).nRowType != 0)
        window.OnExpandRow(at);
    return window.Model()
        ->data(window.Model()->index(at + 1, EncodeDevStatusModelEx::COL_RECORDING))
        .toString();
}

// The centre's recordings of the channel that end after the moment.
std::list<CRecordBean> centreRecordsAfter(CHN_ID channel, int after)
{
    std::list<CRecordBean> found;
    CServiceManager::GetInstance()->AvSearchRecord(channel, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                                                   after - 86400, after + 86400, found);
    found.remove_if([after](const CRecordBean& r) { return r.end <= after; });
    return found;
}

// The library's last log lines of channels and streams, and of the
// openings that failed, to tell a late piece's or a late stream's cause.
QString streamLogLines()
{
    QFile log(HalvernTest::dataDir() + QStringLiteral("log/halvern.log"));
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    QStringList out;
    for (const QString& l : QString::fromUtf8(log.readAll()).split('\n'))
        if (l.contains("channel") || l.contains("stream") || l.contains("Stream")
            || l.contains("Cannot open"))
            out << l;
    return out.mid(std::max(0, out.size() - 40)).join('\n');
}

// Whether the pane shows its central-recording mark, as an operator sees it.
bool showsCentralMark(VideoPlay* pane)
{
    video_playmanualstatus* mark = pane->GetCentralStrip();
    return mark->isVisible() && mark->TextLabel()->isVisible()
           && mark->TextLabel()->text() == QStringLiteral("Central Recording");
}

QString paneText(VideoPlay* pane)
{
    auto* label = pane->findChild<QLabel*>(QStringLiteral("VideoPlayLabel"));
    return label ? label->toolTip() : QString();
}

} // namespace

class TestLiveOnvif : public QObject
{
    Q_OBJECT

    QWidget host;
    std::unique_ptr<RtspServer> server;
    std::unique_ptr<OnvifResponder> camera;
    const std::string name = "FX-Cam 200_127.0.0.1";
    CHN_ID channel = -1;
    QString localFolder;
    QString snapFolder;

    // The JPEG the pane's snapshot button takes; null unless it is one.
    QImage snapshotByButton(VideoPlay* pane)
    {
        QStringList taken;
        const QMetaObject::Connection c = connect(pane, &VideoPlay::snap_finished, this,
                                                  [&taken](QString& path) { taken << path; });
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        // A snapshot decodes and writes a picture off the GUI thread: on two
        // loaded cores an H.265 one took longer than the default 5 s.
        const bool offered = QTest::qWaitFor([bar] { return bar->btnSnap->isVisibleTo(bar); },
                                             20000);
        if (offered) {
            bar->btnSnap->click();
            // The count is checked below: none, or more than one, is a fault.
            (void)QTest::qWaitFor([&taken] { return !taken.isEmpty(); }, 20000);
        }
        disconnect(c);
        if (!offered || taken.size() != 1)
            return QImage();
        QImageReader reader(taken.first());
        return reader.format() == "jpeg" ? reader.read() : QImage();
    }

    // The live page, shown, playing the camera's main stream in its first
    // pane; null unless the served bars show there.
    VideoPlay* playInFirstPane(LiveForm& page)
    {
        page.resize(1280, 800);
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            return nullptr;
        page.VideoGrid()->OnPlayStream(channel, 0, false, false);
        VideoPlay* pane = page.VideoGrid()->Pane(0);
        // Played there (a closed pane keeps its last picture a moment), and
        // with room for a loaded machine: the whole suite at once on every
        // core once took longer than 15 s here.
        const N_HWND h = pane->GetHwnd();
        const bool shows = QTest::qWaitFor(
            [this, h, pane] {
                CPlayStatusBean now;
                return lib()->AvPlayGetStatus(h, now) == 0 && now.nPlaying != 0
                       && now.lChnId == channel && showsBars(shownBy(pane));
            },
            30000);
        return shows ? pane : nullptr;
    }

    // Saves the channel's schedule on the page, enabled, with one section
    // from now to the camera's midnight; false (nothing saved) when that is
    // less than a few minutes away.
    bool saveSectionFromNow(RecPlanForm& page)
    {
        CDevTimeCfg cfg;
        if (lib()->DevGetTimeCfg(channel, cfg) != 0)
            return false;
        int devNow = int(lib()->DevGetCurrentTime(SvcDeviceOfChannel(channel)));
        CCommonUtil::SwitchTimeToDev(cfg, devNow);
        const QDateTime c = QDateTime::fromSecsSinceEpoch(devNow, Qt::UTC);
        if (c.time() > QTime(23, 55))
            return false;
        if (!page.EnableCheck()->IsChecked())
            page.EnableCheck()->CheckBox()->click();
        CPlanBean& plan = page.Editor()->EditTemplate().plan;
        plan = CPlanBean();
        plan.days[c.date().dayOfWeek()].periods[0].start =
            c.time().toString(QStringLiteral("hh:mm:ss")).toStdString();
        plan.days[c.date().dayOfWeek()].periods[0].end = "24:00:00";
        page.SaveButton()->click();
        return true;
    }

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
        // The camera's streams ask for its account, as the camera does. Its
        // main stream is joined where it is, as a camera's: a pane's and a
        // schedule's stream of it, tried again together after it comes
        // back, would otherwise each rewind the stream the server shares,
        // and two rewinds at once can stop it for every client for good.
        RtspServer::Stream main{QStringLiteral("/vs1_main"),
                                QStringLiteral("h264"),
                                kMainSize,
                                25,
                                QStringLiteral("bars"),
                                {},
                                true};
        main.live = true;
        server = std::make_unique<RtspServer>(
            QVector<RtspServer::Stream>{main,
                                        {QStringLiteral("/vs1_sub"),
                                         QStringLiteral("h264"),
                                         QSize(320, 180),
                                         25,
                                         QStringLiteral("bars"),
                                         {}}},
            QStringLiteral("admin"), QStringLiteral("Cam-Pw-1"));
        QVERIFY2(server->start(), server->errors().constData());
        OnvifResponder::Options o;
        o.discovery = true;
        o.rtsp = QStringLiteral("rtsp://127.0.0.1:%1").arg(server->port());
        o.profiles = 2;
        o.audio = true;
        o.sizes = QStringLiteral("640x360,320x180");
        camera = std::make_unique<OnvifResponder>(o);
        QVERIFY(camera->start());

        localFolder = HalvernTest::dataDir() + QStringLiteral("local/");
        snapFolder = HalvernTest::dataDir() + QStringLiteral("snaps/");
        QVERIFY(QDir().mkpath(localFolder));
        QVERIFY(QDir().mkpath(snapFolder));
        CRecordParam rec;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &rec), 0);
        rec.localFormat = 0; // MP4
        rec.localFolder = localFolder;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &rec), 0);
        CSnapshotParam snap;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::SNAPSHOT, &snap), 0);
        snap.format = 1; // JPEG
        snap.mode = 0;
        snap.folder = snapFolder;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::SNAPSHOT, &snap), 0);
    }

    void init() { HalvernTest::resetPop(&host); }

    void cleanupTestCase()
    {
        PopInfo::Release();
        lib()->CleanupService();
        CServiceManager::DelInstance();
        camera.reset();
        server.reset();
    }

    // Auto Search lists the camera; ticked and added, the prompt asks for
    // its account: a wrong password says why, the camera's own adds it.
    void autoSearchFindsTheCameraAndThePromptAddsIt()
    {
        DevEncode page;
        page.resize(1280, 800);
        page.show();
        DevSearchForm* search = page.SearchForm();
        const auto rowOfCamera = [search] {
            for (int row = 0; row < search->ShownRows().size(); ++row)
                if (search->ShownRows().at(row).bean.address == "127.0.0.1")
                    return row;
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowOfCamera() >= 0, 15000);
        QCOMPARE(search->ShownRows().at(rowOfCamera()).bean.model, std::string("FX-Cam 200"));
        auto* view = search->findChild<TableViewEx*>("oOnlineEnctableView");
        QVERIFY(view);
        const auto addWith = [&](const QString& password) {
            QVERIFY(view->model()->setData(view->model()->index(rowOfCamera(), 0), int(Qt::Checked),
                                           Qt::CheckStateRole));
            HalvernTest::WhenOpen<Dev_AddEncodeInfo> prompt([&password](Dev_AddEncodeInfo* dlg) {
                dlg->findChild<CustomEdit*>("oUserEdit")->setText("admin");
                dlg->findChild<CustomEdit*>("oPasswordEdit")->setText(password);
                dlg->on_btnOK_clicked();
            });
            search->addToDefaultGroup_slot();
            QVERIFY(prompt.opened);
        };
        addWith(QStringLiteral("Not-It-1"));
        QTRY_COMPARE_WITH_TIMEOUT(
            popText(),
            QStringLiteral("Failed to add the device.\n127.0.0.1: Incorrect username "
                           "or password."),
            15000);
        QTRY_VERIFY(!page.IsBusy());
        QCOMPARE(HalvernTest::deviceNamed(name), -1LL);

        addWith(QStringLiteral("Cam-Pw-1"));
        const auto rowOfDevice = [&page, this] {
            for (int row = 0; row < page.Devices().size(); ++row)
                if (page.Devices().at(row).name == name)
                    return row;
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowOfDevice() >= 0, 15000);
        QTRY_COMPARE(page.Model()->StatusTextOf(rowOfDevice()), QString("Online"));
        channel = HalvernTest::firstChannelOf(name);
        QVERIFY(channel > 0);
    }

    // A double click on the camera in the live page's channel tree plays it
    // in the selected pane, which shows the served bars; the pane's snapshot
    // button takes a JPEG of the stream's own size.
    void liveTreePlaysTheCameraAndThePaneSnapshotsIt()
    {
        QVERIFY(channel > 0);
        LiveForm page(0);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        LiveVideoChnPanel* tree = page.ChannelTree();
        const QModelIndex item = tree->Model()->FindIndexById(QVariant(qlonglong(channel)),
                                                              TREE_NODE_CHANNEL);
        QVERIFY(item.isValid());
        TreeViewEx* view = tree->View();
        for (QModelIndex up = item.parent(); up.isValid(); up = up.parent())
            view->expand(up);
        view->scrollTo(item);
        const QRect rect = view->visualRect(item);
        QVERIFY(rect.isValid());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());

        VideoPlay* pane = page.VideoGrid()->Pane(page.VideoGrid()->GetSelPane());
        QVERIFY(pane);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->lChnId, channel, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlaying != 0, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(showsBars(shownBy(pane)), 15000);

        // A live pane offers no clip: its scissors button cut nothing.
        QVERIFY(!pane->GetPlayCtrl()->btnCut->isVisibleTo(pane->GetPlayCtrl()));
        const QImage shot = snapshotByButton(pane);
        QCOMPARE(shot.size(), kMainSize);
        QVERIFY(showsBars(shot));
        QVERIFY(popText().startsWith(QStringLiteral("Snapshot succeeded (")));
        page.VideoGrid()->OnCloseAllInThread();
    }

    // The pane's sound button plays the camera's own sound: its G.711 at
    // 8 kHz, louder than the tone the library makes for a simulated camera
    // (16 kHz, a quarter of full scale). Off with the button, and with the
    // pane's close: the camera played again starts with its sound off, and
    // the button turns it on again.
    void soundButtonPlaysTheCamerasSound()
    {
        QVERIFY(channel > 0);
        LiveForm page(0);
        VideoPlay* pane = playInFirstPane(page);
        QVERIFY(pane);
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        QVERIFY(bar->btnSound->isVisibleTo(bar));
        QVERIFY(!SvcGetSoundOutput().running);

        bar->btnSound->click();
        QTRY_VERIFY_WITH_TIMEOUT(SvcGetSoundOutput().samples >= 8000, 15000);
        const SvcSoundOutput out = SvcGetSoundOutput();
        QVERIFY(out.running);
        QCOMPARE(out.chnId, channel);
        QCOMPARE(out.sampleRate, 8000);
        QVERIFY2(out.peak > 12000, qPrintable(QString::number(out.peak)));
        bar->btnSound->click();
        QTRY_VERIFY(!SvcGetSoundOutput().running);

        bar->btnSound->click();
        QTRY_VERIFY_WITH_TIMEOUT(SvcGetSoundOutput().running, 15000);
        page.VideoGrid()->OnCloseAllInThread();
        QTRY_VERIFY(!SvcGetSoundOutput().running);
        CVoiceStateInfo voice;
        QCOMPARE(lib()->AvGetVoiceStatus(voice), 0);
        QCOMPARE(voice.nAudioFlag, 0);

        pane = playInFirstPane(page);
        QVERIFY(pane);
        // The pane hears of the play a moment after its first picture.
        QTRY_COMPARE(pane->GetStatusInfo()->nAudio, 0);
        bar = pane->GetPlayCtrl();
        bar->btnSound->click();
        QTRY_VERIFY_WITH_TIMEOUT(SvcGetSoundOutput().samples >= 8000, 15000);
        QCOMPARE(SvcGetSoundOutput().chnId, channel);
        bar->btnSound->click();
        QTRY_VERIFY(!SvcGetSoundOutput().running);
        QCOMPARE(lib()->AvGetVoiceStatus(voice), 0);
        QCOMPARE(voice.nAudioFlag, 0);
        page.VideoGrid()->OnCloseAllInThread();
    }

    // The record button records the camera's own H.264 while it plays. The
    // camera goes away: the pane says its video resumes by itself and the
    // piece recorded so far is a whole file, and once it is back the pane
    // plays again and records a second file.
    void recordButtonKeepsTheVideoAcrossADrop()
    {
        QVERIFY(channel > 0);
        LiveForm page(0);
        VideoPlay* pane = playInFirstPane(page);
        QVERIFY(pane);

        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        QVERIFY(bar->btnRec->isVisibleTo(bar));
        bar->btnRec->click();
        QTRY_COMPARE(pane->GetStatusInfo()->nLocalRecord, 1);
        const auto growing = [this] {
            const QStringList parts = filesEnding(localFolder, QStringLiteral(".mp4.part"));
            return parts.size() == 1 && QFileInfo(localFolder + parts.first()).size() > 20000;
        };
        QTRY_VERIFY_WITH_TIMEOUT(growing(), 15000);

        const QString url = server->url(QStringLiteral("/vs1_main"));
        camera->stop();
        server->stop();
        QTRY_COMPARE_WITH_TIMEOUT(
            paneText(pane),
            QStringLiteral("An error has occurred. Video will resume in a few seconds."), 15000);
        QTRY_COMPARE(filesEnding(localFolder, QStringLiteral(".mp4")).size(), 1);
        QVERIFY(filesEnding(localFolder, QStringLiteral(".part")).isEmpty());
        // A try failed while it was away (the waits between the tries are
        // checked on the library's clock by tst_live_openings).
        QTRY_VERIFY_WITH_TIMEOUT(failedOpenings(url) >= 1, 10000);

        // The camera's services answer a moment before its stream is served.
        QVERIFY(camera->start());
        QVERIFY2(server->start(server->port()), server->errors().constData());
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlaying != 0 && showsBars(shownBy(pane)),
                                 15000);
        QTRY_VERIFY_WITH_TIMEOUT(growing(), 15000);
        bar->btnRec->click();
        QTRY_COMPARE(pane->GetStatusInfo()->nLocalRecord, 0);
        QTRY_VERIFY(filesEnding(localFolder, QStringLiteral(".part")).isEmpty());
        const QStringList files = filesEnding(localFolder, QStringLiteral(".mp4"));
        QCOMPARE(files.size(), 2);
        for (const QString& f : files) {
            const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(localFolder + f);
            QVERIFY2(probe.ok, qPrintable(f));
            // The camera's own video, and its sound kept (made AAC where it
            // comes as G.711, which MP4 does not take).
            QCOMPARE(probe.streams,
                     (QStringList{QStringLiteral("video:h264"), QStringLiteral("audio:aac")}));
            QCOMPARE(probe.size, kMainSize);
            QVERIFY2(probe.duration > 0.5, qPrintable(QString::number(probe.duration)));
        }
        page.VideoGrid()->OnCloseAllInThread();
    }

    // The pane says what keeps the camera away. Its account refused on the
    // camera (its password changed there): the wrong-credentials state once
    // its stream is down, and the tool tip clears when it plays again
    // with the camera's password back. Restarted from here: restarting while
    // it is away, in the pane as in the device list, and the pane
    // plays again once it is back.
    void paneSaysWhatKeepsTheCameraAway()
    {
        QVERIFY(channel > 0);
        LiveForm page(0);
        VideoPlay* pane = playInFirstPane(page);
        QVERIFY(pane);
        const DEV_ID device = HalvernTest::deviceNamed(name);
        const auto deviceStatus = [device] {
            CDeviceBean d;
            lib()->DevGetElement(device, d);
            return d.status;
        };

        QVERIFY(camera->setPassword(QStringLiteral("Changed-9")));
        QTRY_COMPARE_WITH_TIMEOUT(deviceStatus(), int(SvcErr::WRONG_PASSWORD), 15000);
        server->stop();
        QTRY_COMPARE_WITH_TIMEOUT(
            paneText(pane), QStringLiteral("FX-Cam 200_127.0.0.1:incorrect username or password"),
            15000);
        QVERIFY(camera->setPassword(QStringLiteral("Cam-Pw-1")));
        QVERIFY2(server->start(server->port()), server->errors().constData());
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlaying != 0 && showsBars(shownBy(pane)),
                                 15000);
        QTRY_COMPARE(paneText(pane), QString());
        QCOMPARE(deviceStatus(), 0);

        std::list<long long> ids{device};
        QCOMPARE(lib()->DevRebootSystem(ids), 0);
        QCOMPARE(deviceStatus(), int(SvcErr::DEVICE_RESTARTING));
        QCOMPARE(ModelEx::StatusText(deviceStatus(), DEV_SUB_IPC), QStringLiteral("Restarting"));
        camera->stop();
        server->stop();
        QTRY_COMPARE_WITH_TIMEOUT(paneText(pane), QStringLiteral("FX-Cam 200_127.0.0.1:restarting"),
                                  15000);
        QCOMPARE(deviceStatus(), int(SvcErr::DEVICE_RESTARTING));
        QVERIFY(camera->start());
        QVERIFY2(server->start(server->port()), server->errors().constData());
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlaying != 0 && showsBars(shownBy(pane)),
                                 15000);
        QCOMPARE(deviceStatus(), 0);
        QTRY_COMPARE(paneText(pane), QString());
        page.VideoGrid()->OnCloseAllInThread();
    }

    // "Play Local Recording" in an idle pane plays a recording of the camera
    // (H.264 640x360, the served bars) and another recorder's file (H.265
    // 1280x720, red): the pane's bar shows each file's own bit rate and
    // size, the library its codec, and the pane's snapshot is the file's
    // decoded picture at its own size.
    void playedRecordingShowsItsOwnVideo_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<int>("codec");
        QTest::addColumn<QSize>("size");
        QTest::newRow("the camera's") << QString() << int(VIDEO_ENC_H264) << kMainSize;
        QTest::newRow("H.265") << QStringLiteral("color=c=red:size=1280x720:rate=25")
                               << int(VIDEO_ENC_H265) << QSize(1280, 720);
    }

    void playedRecordingShowsItsOwnVideo()
    {
        QFETCH(QString, made);
        QFETCH(int, codec);
        QFETCH(QSize, size);
        QString file;
        if (made.isEmpty()) {
            const QStringList recorded = filesEnding(localFolder, QStringLiteral(".mp4"));
            QVERIFY(!recorded.isEmpty());
            file = localFolder + recorded.first();
        } else {
            file = localFolder + QStringLiteral("other_recorder.mp4");
            QFile::remove(file);
            QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                       {"-v", "error", "-f", "lavfi", "-i", made, "-t", "12",
                                        "-c:v", "libx265", "-preset", "ultrafast", "-x265-params",
                                        "log-level=error", "-tag:v", "hvc1", file}),
                     0);
        }
        const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(file);
        QVERIFY(probe.ok && probe.duration > 1);
        const double kbps = double(QFileInfo(file).size()) * 8.0 / probe.duration / 1000.0;

        LiveForm page(0);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        VideoPlay* pane = page.VideoGrid()->Pane(1);
        QVERIFY(pane);
        HalvernTest::WhenOpen<QFileDialog> choose([&file](QFileDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
        });
        pane->GetActions()->actPlayLocal->trigger();
        QVERIFY(choose.opened);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus,
                                  int(PlayState::RECORDED_SPEED), 10000);

        // The bar the mouse brings up over the pane: "(<rate>kbps, <size>)".
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const auto hovered = [pane, bar] {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(pane, &enter);
            return bar->labCamInfo->text();
        };
        QTRY_VERIFY_WITH_TIMEOUT(hovered().endsWith(sizeText + QLatin1Char(')')), 10000);
        const QString text = bar->labCamInfo->text();
        const double shownKbps = text.mid(1, text.indexOf(QLatin1String("kbps")) - 1).toDouble();
        QVERIFY2(qAbs(shownKbps - kbps) <= kbps * 0.1,
                 qPrintable(text + QStringLiteral(" for %1 kbps").arg(kbps)));
        tagVideoEnc enc = VIDEO_ENC_MJPEG;
        QCOMPARE(lib()->AvVideoGetEncodeType(pane->GetHwnd(), enc), 0);
        QCOMPARE(int(enc), codec);

        // As an operator does, the picture is on the pane before the click:
        // the bar and the file's facts come before its first picture is
        // decoded, which on two loaded cores took seconds for the H.265 one.
        const auto showsFile = [pane, &made] {
            const QImage shown = shownBy(pane);
            return made.isEmpty()
                       ? showsBars(shown)
                       : nearColour(shown.pixelColor(shown.width() / 2, shown.height() / 2),
                                    Qt::red);
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsFile(), 20000);
        const QImage shot = snapshotByButton(pane);
        QCOMPARE(shot.size(), size);
        if (made.isEmpty())
            QVERIFY(showsBars(shot));
        else
            QVERIFY(nearColour(shot.pixelColor(size.width() / 2, size.height() / 2), Qt::red));
        page.VideoGrid()->OnCloseAllInThread();
    }

    // A central recording from the pane's menu: on the playback page, after
    // the search of the camera's day, the timeline's centre row plays it,
    // goes where it is clicked, and a clip marked with the pane's clip button
    // downloads.
    void playbackPagePlaysSeeksAndClipsTheCentresRecording()
    {
        QVERIFY(channel > 0);
        qint64 begin = 0;
        {
            LiveForm page(0);
            VideoPlay* pane = playInFirstPane(page);
            QVERIFY(pane);
            begin = QDateTime::currentSecsSinceEpoch();
            pane->GetActions()->actCentralRecord->trigger();
            QCOMPARE(popText(), QStringLiteral("Central recording started."));
            QCOMPARE(pane->GetStatusBean()->status.nCenterRecord, 1);
            // Eight seconds of the camera's video on the centre.
            QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() >= begin + 8, 20000);
            pane->GetActions()->actCentralRecord->trigger();
            QCOMPARE(pane->GetStatusBean()->status.nCenterRecord, 0);
            page.VideoGrid()->OnCloseAllInThread();
        }

        std::list<CRecordBean> found;
        QCOMPARE(lib()->AvSearchRecord(channel, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                                       int(begin - 2 * 86400), int(begin + 2 * 86400), found),
                 0);
        QCOMPARE(found.size(), size_t(1));
        const CRecordBean rec = found.front();
        QVERIFY2(rec.end - rec.begin >= 6, qPrintable(QString::number(rec.end - rec.begin)));

        PlayBackForm form;
        form.resize(1280, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Calendar()->ShowDateTime(QDateTime::currentDateTime());
        form.ChannelPanel()->SetCheckedItems({channel}, TREE_NODE_CHANNEL);
        form.on_btnQuery_clicked();
        // The day's search asks the camera's own recordings, which the
        // library cannot ask for: it finds the centre's, on the camera's day.
        QTRY_COMPARE_WITH_TIMEOUT(form.Engine(0)->Channel(), channel, 15000);
        VideoPlay* pane = form.ScreenManager()->Pane(0);
        const N_HWND h = pane->GetHwnd();
        const auto playTime = [h] {
            int t = -1;
            return lib()->AvGetPlayTime(h, t) == 0 ? t : -1;
        };
        // What a click on the timeline's centre row asks (the slot its view's
        // click reaches): the centre's recording plays from there.
        form.Timeline()->OnPlayRecord(rec.begin + 1, RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= PlayState::RECORDED_FIRST,
                                 15000);
        QTRY_VERIFY_WITH_TIMEOUT(showsBars(shownBy(pane)), 15000);
        QTRY_COMPARE(form.Engine(0)->RecordSource(), int(RECORD_SRC_CENTER));
        QTRY_VERIFY_WITH_TIMEOUT(playTime() >= rec.begin + 1, 10000);

        // Another such click seeks near the recording's end.
        const int at = rec.end - 3;
        form.Timeline()->OnPlayRecord(at, RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(playTime() >= at && playTime() <= rec.end, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(showsBars(shownBy(pane)), 10000);

        // The clip: marked from a second after the recording's begin for
        // two seconds with the pane's clip button.
        form.Timeline()->OnPlayRecord(rec.begin + 1, RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(playTime() >= rec.begin + 1 && playTime() < rec.begin + 3, 10000);
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        QVERIFY(bar->btnCut->isVisibleTo(bar));
        bar->btnCut->click();
        const int clipFrom = playTime();
        QTRY_VERIFY_WITH_TIMEOUT(playTime() >= clipFrom + 2, 10000);
        HalvernTest::DownloadRecorder downloads;
        HalvernTest::WhenOpen<RecordCut> confirm(
            [](RecordCut* dlg) { dlg->findChild<QPushButton*>("btnDownloadCut")->click(); });
        bar->btnCut->click();
        QTRY_VERIFY(confirm.opened);
        lib()->WaitEventsDelivered();
        QTRY_VERIFY_WITH_TIMEOUT(!downloads.ids().empty(), 10000);
        const unsigned int id = downloads.ids().back();
        QVERIFY(downloads.waitState(id, DOWNLOAD_STATE_FINISHED));
        const CDownloadTaskBean done = downloads.last(id);
        const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(done.folder + done.fileName);
        QVERIFY(probe.ok);
        // The camera's sound goes with its pictures.
        QCOMPARE(probe.streams,
                 (QStringList{QStringLiteral("video:h264"), QStringLiteral("audio:aac")}));
        QCOMPARE(HalvernTest::decodeComplaints(done.folder + done.fileName), QString());
        QCOMPARE(probe.size, kMainSize);
        QVERIFY2(probe.duration >= 1.0 && probe.duration <= 5.0,
                 qPrintable(QString::number(probe.duration)));
        form.OnCloseAll();
    }

    // The camera's recording schedule. Nothing is stored: the schedule page
    // shows none and the status window no recording. A section saved on the
    // page records a piece on the centre that spans the section within a
    // key frame's distance (the camera sends one a second), which the status
    // window shows while it is written; a drop within a section gives two
    // whole pieces, and a section cut off on the page ends its recording at
    // once.
    void scheduleRecordsItsSectionsOnTheCentre()
    {
        QVERIFY(channel > 0);
        // A live pane shows the camera: its mark follows the section.
        LiveForm live(0);
        VideoPlay* pane = playInFirstPane(live);
        QVERIFY(pane);
        QVERIFY(!showsCentralMark(pane));
        HalvernTest::PageSaid said;
        CStatusWindow window;
        window.show();
        window.LoadDevices();
        QTRY_COMPARE(recordingShown(window, name), QStringLiteral("false"));

        RecPlanForm page;
        page.SelectChannel(channel);
        QVERIFY(!page.EnableCheck()->IsChecked());
        CPlanBean shown;
        page.Editor()->GetPlan(shown);
        QVERIFY(shown == CPlanBean());
        QVERIFY(page.SaveButton()->isEnabled());

        // A section from a few seconds on, in the camera's time.
        const DEV_ID device = SvcDeviceOfChannel(channel);
        CDevTimeCfg cfg;
        QCOMPARE(lib()->DevGetTimeCfg(channel, cfg), 0);
        int devNow = int(lib()->DevGetCurrentTime(device));
        CCommonUtil::SwitchTimeToDev(cfg, devNow);
        // Its stream is opened ahead of it, which on a loaded machine may
        // take a while.
        const int from = devNow + 20;
        const int to = from + 10;
        const QDateTime a = QDateTime::fromSecsSinceEpoch(from, Qt::UTC);
        const QDateTime b = QDateTime::fromSecsSinceEpoch(to, Qt::UTC);
        if (a.date() != b.date())
            QSKIP("The section would run over the camera's midnight");
        page.EnableCheck()->CheckBox()->click();
        QVERIFY(page.EnableCheck()->IsChecked());
        CPlanBean& plan = page.Editor()->EditTemplate().plan;
        plan = CPlanBean();
        plan.days[a.date().dayOfWeek()].periods[0].start =
            a.time().toString(QStringLiteral("hh:mm:ss")).toStdString();
        plan.days[a.date().dayOfWeek()].periods[0].end =
            b.time().toString(QStringLiteral("hh:mm:ss")).toStdString();
        page.SaveButton()->click();
        QCOMPARE(said.last(), QStringLiteral("Configuration succeeded"));

        QTRY_VERIFY2_WITH_TIMEOUT(recordingShown(window, name) == QStringLiteral("true"),
                                  qPrintable(streamLogLines()), 60000);
        QTRY_VERIFY(showsCentralMark(pane));
        QTRY_COMPARE_WITH_TIMEOUT(recordingShown(window, name), QStringLiteral("false"), 20000);
        QTRY_VERIFY(!showsCentralMark(pane));
        live.VideoGrid()->OnCloseAllInThread();
        QTRY_COMPARE(centreRecordsAfter(channel, from - 3).size(), size_t(1));
        const CRecordBean piece = centreRecordsAfter(channel, from - 3).front();
        QVERIFY2(
            piece.begin >= from - 2 && piece.begin <= from + 1 && piece.end >= to - 1
                && piece.end <= to + 2,
            qPrintable(
                QStringLiteral("%1-%2 for %3-%4").arg(piece.begin).arg(piece.end).arg(from).arg(to)
                + QLatin1Char('\n') + streamLogLines()));
        const QString kept = HalvernTest::dataDir()
                             + QStringLiteral("CentreRecordings/%1/").arg(channel);
        QStringList files = filesEnding(kept, QStringLiteral(".ts"));
        QVERIFY(!files.isEmpty());
        const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(kept + files.last());
        QVERIFY(probe.ok);
        QCOMPARE(probe.size, kMainSize);
        QVERIFY2(probe.duration >= 9.0 && probe.duration <= 12.0,
                 qPrintable(QString::number(probe.duration)));

        // A section from now to long after, in which the camera's stream
        // drops and comes back (two whole pieces), cut off on the page.
        if (!saveSectionFromNow(page))
            QSKIP("The section would run over the camera's midnight");
        QTRY_VERIFY2_WITH_TIMEOUT(recordingShown(window, name) == QStringLiteral("true"),
                                  qPrintable(streamLogLines()), 60000);
        const int before = files.size();
        const auto piecesAfter = [&] { return filesEnding(kept, QStringLiteral(".ts")).size(); };
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(
                kept
                + filesEnding(kept, QStringLiteral(".ts.part")).value(0, QStringLiteral("none")))
                    .size()
                > 20000,
            15000);
        server->stop();
        QTRY_COMPARE_WITH_TIMEOUT(recordingShown(window, name), QStringLiteral("false"), 20000);
        QTRY_COMPARE(piecesAfter(), before + 1);
        QVERIFY2(server->start(server->port()), server->errors().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(recordingShown(window, name) == QStringLiteral("true"),
                                  qPrintable(streamLogLines()), 60000);
        // The window shows the recording from the piece's first picture on:
        // the section is cut off once the piece holds half a second of them.
        QTRY_VERIFY_WITH_TIMEOUT(
            HalvernTest::pictureSpanOf(
                kept
                + filesEnding(kept, QStringLiteral(".ts.part")).value(0, QStringLiteral("none")))
                > 0.5,
            15000);
        page.EnableCheck()->CheckBox()->click();
        page.SaveButton()->click();
        QCOMPARE(said.last(), QStringLiteral("Configuration succeeded"));
        QTRY_COMPARE_WITH_TIMEOUT(recordingShown(window, name), QStringLiteral("false"), 5000);
        QTRY_COMPARE(piecesAfter(), before + 2);
        QVERIFY(filesEnding(kept, QStringLiteral(".part")).isEmpty());
        files = filesEnding(kept, QStringLiteral(".ts"));
        for (int i = before; i < files.size(); ++i) {
            const HalvernTest::VideoProbe piece = HalvernTest::probeVideo(kept + files.at(i));
            QVERIFY2(piece.ok && piece.duration > 0.5, qPrintable(files.at(i)));
            QCOMPARE(piece.size, kMainSize);
        }
        CLocalRecordPlanBean stored;
        QCOMPARE(lib()->CameraGetLocalRecordPlan(channel, stored), 0);
        QCOMPARE(stored.enabled, 0);
    }

    // The pane's record mark follows the schedule's recording of what it
    // shows as it follows one started from the pane. Stopping the pane's own
    // leaves the schedule's, and its mark; while the schedule alone records,
    // the menu offers neither a start (the centre records already) nor a
    // stop (the section is the schedule's to end), and offers the start
    // again once the section is over. While the camera is away no piece is written and no mark
    // shows; the section cut off on the page takes the mark away. The two
    // recordings at once are one: a single piece at a time, the pieces one
    // after the other, none over another's time (which the timeline showed
    // twice and a download copied twice).
    void paneMarkFollowsTheScheduledRecording()
    {
        QVERIFY(channel > 0);
        LiveForm live(0);
        VideoPlay* pane = playInFirstPane(live);
        QVERIFY(pane);
        const auto marked = [pane] { return showsCentralMark(pane); };
        QAction* act = pane->GetActions()->actCentralRecord;
        const auto offered = [pane, act] {
            QMenu menu;
            pane->GetStatusBean()->BuildContextMenu(menu, *pane->GetActions(), true);
            return menu.actions().contains(act) ? act->text() : QString();
        };
        const QString kept = HalvernTest::dataDir()
                             + QStringLiteral("CentreRecordings/%1/").arg(channel);
        const auto written = [&kept] {
            return filesEnding(kept, QStringLiteral(".ts.part")).size();
        };
        QVERIFY(!marked());
        QCOMPARE(offered(), QStringLiteral("Start Central Recording"));
        const QStringList piecesBefore = filesEnding(kept, QStringLiteral(".ts"));
        const QString scheduleStarted =
            QStringLiteral("Scheduled recording of channel [%1] started").arg(channel);
        const int startsBefore = streamLogLines().count(scheduleStarted);

        act->trigger();
        QCOMPARE(popText(), QStringLiteral("Central recording started."));
        QVERIFY(marked());
        HalvernTest::PageSaid said;
        RecPlanForm page;
        page.SelectChannel(channel);
        if (!saveSectionFromNow(page))
            QSKIP("The section would run over the camera's midnight");
        QCOMPARE(said.last(), QStringLiteral("Configuration succeeded"));
        // The schedule's joins the pane's: still one piece.
        QTRY_VERIFY2_WITH_TIMEOUT(streamLogLines().count(scheduleStarted) > startsBefore,
                                  qPrintable(streamLogLines()), 60000);
        QTRY_COMPARE(written(), 1);

        // The pane's stops: the schedule's goes on, from its own stream.
        HalvernTest::resetPop(&host);
        act->trigger();
        QCOMPARE(popText(), QStringLiteral("Central recording stopped."));
        QTRY_COMPARE(written(), 1);
        QTRY_VERIFY(marked());
        QTRY_COMPARE(offered(), QString());
        QCOMPARE(written(), 1);
        QCOMPARE(pane->GetStatusBean()->status.nCenterRecord, 1);

        server->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!marked(), 20000);
        // The pane hears of the drop from its stream; the piece is closed
        // by the recording's own writer, which may come a moment later.
        QTRY_COMPARE_WITH_TIMEOUT(written(), 0, 20000);
        QVERIFY2(server->start(server->port()), server->errors().constData());
        // In its first minute away the camera is tried again each second:
        // the wait is for a loaded machine's opening, as the first play's.
        QTRY_VERIFY2_WITH_TIMEOUT(pane->GetStatusInfo()->nPlaying != 0,
                                  qPrintable(streamLogLines()), 30000);
        QTRY_VERIFY2_WITH_TIMEOUT(written() == 1 && marked(), qPrintable(streamLogLines()), 60000);
        QTRY_COMPARE(offered(), QString());

        page.EnableCheck()->CheckBox()->click();
        page.SaveButton()->click();
        QCOMPARE(said.last(), QStringLiteral("Configuration succeeded"));
        QTRY_VERIFY_WITH_TIMEOUT(!marked(), 5000);
        QCOMPARE(written(), 0);
        QCOMPARE(offered(), QStringLiteral("Start Central Recording"));
        live.VideoGrid()->OnCloseAllInThread();

        // Each piece (named by its first picture's moment, in ms) ends
        // before the next begins: its pictures do. Its sound, encoded again
        // as AAC, runs a frame (128 ms at 8 kHz) either side of them, the
        // first one the encoder's lead-in before the first picture, and
        // a file's duration counts it.
        QStringList pieces = filesEnding(kept, QStringLiteral(".ts"));
        for (const QString& f : piecesBefore)
            pieces.removeAll(f);
        QVERIFY2(pieces.size() >= 3, qPrintable(pieces.join(' ')));
        for (int i = 0; i + 1 < pieces.size(); ++i) {
            const double span = HalvernTest::pictureSpanOf(kept + pieces.at(i));
            QVERIFY2(span > 0, qPrintable(pieces.at(i)));
            const qint64 end = pieces.at(i).chopped(3).toLongLong() + qint64(span * 1000);
            const qint64 next = pieces.at(i + 1).chopped(3).toLongLong();
            QVERIFY2(next >= end - 100, qPrintable(QStringLiteral("%1 (%2 s of pictures) then %3")
                                                       .arg(pieces.at(i))
                                                       .arg(span)
                                                       .arg(pieces.at(i + 1))));
        }
    }
};

HALVERN_TEST_MAIN(TestLiveOnvif)
#include "tst_live_onvif.moc"
