// A pane's snapshots (single, continuous, reviewed in the Manual Snapshot
// dialog), its local recording, instant playback, recordings handed to the
// pane and local files, against the simulated site.

#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "live_witness.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"
#include "when_open.h"

#include "dialogs/pop_info.h"
#include "pane/action_manager.h"
#include "pane/manual_snap.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "pane/video_speed.h"
#include "skin/txt_err_code.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "widgets/custom_slider.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using VideoTest::channelOf;
using VideoTest::playState;

namespace {

// "WIDTHxHEIGHT FORMAT" of a picture, as ImageMagick reads it.
QString identify(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("identify"),
            {QStringLiteral("-format"), QStringLiteral("%wx%h %m"), path});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Codec and duration of the first video stream, as ffprobe reads them.
QString probe(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
             path});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

struct Shown
{
    int type;
    QString text;
};

// Every message handed to the pop-up, with its kind.
class PopKinds
{
public:
    explicit PopKinds(QWidget* host)
    {
        HalvernTest::resetPop(host);
        QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &m_context,
                         [this](PopMsg& msg) {
                             m_seen.append({msg.type, msg.text});
                         });
    }
    QList<Shown> all()
    {
        PopInfo* pop = PopInfo::GetInstance();
        while (pop->QueuedCount() > 0)
            pop->OnTimeout();
        return m_seen;
    }
    QStringList texts()
    {
        QStringList out;
        for (const Shown& s : all())
            out << s.text;
        return out;
    }

private:
    QObject m_context;
    QList<Shown> m_seen;
};

void setSnapshot(int format, int number, int interval, int mode, const QString& folder)
{
    CSnapshotParam p;
    lib()->GetSysConfig(SysConfigId::SNAPSHOT, &p);
    p.format = format;
    p.burstCount = number;
    p.burstIntervalSec = interval;
    p.mode = mode;
    p.folder = folder;
    QCOMPARE(lib()->SetSysConfig(SysConfigId::SNAPSHOT, &p), 0);
}

} // namespace

class TestVideoPlayCapture : public QObject
{
    Q_OBJECT

    QWidget host;
    CHN_ID camera = -1;
    QString folder;

    std::unique_ptr<VideoPlay> livePane(int stream = 1, PLAY_TYPE_E type = PLAY_TYPE_LIVE,
                                        CHN_ID channel = -1)
    {
        auto pane = std::make_unique<VideoPlay>(true, 0, 0);
        pane->resize(320, 180);
        pane->show();
        if (!QTest::qWaitForWindowExposed(pane.get()))
            qWarning("pane not shown");
        pane->PlayLive(channel > 0 ? channel : camera, stream, false, false, type);
        const N_HWND h = pane->GetHwnd();
        if (!QTest::qWaitFor([&] { return pane->GetStatusInfo()->nPlaying != 0; }, 10000))
            qWarning("pane does not play");
        Q_UNUSED(h);
        return pane;
    }

private slots:
    void initTestCase()
    {
        // Camera 05: a door station, which offers two-way audio.
        HalvernTest::writeSite({{"Cameras", 5}, {"DoorStationCameras", "5"}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera = channelOf("Camera 01");
        QVERIFY(camera > 0);
        host.resize(800, 600);
        folder = HalvernTest::dataDir() + QStringLiteral("snaps/");
        QVERIFY(QDir().mkpath(folder));
    }

    void cleanupTestCase()
    {
        PopInfo::Release();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // A snapshot is a real picture at the stream's size in the chosen format,
    // announced with its name (a "$" gets a blank before it).
    void singleSnapshot_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("camera"); // the camera's name for the shot
        QTest::newRow("JPEG, sub stream") << 1 << 1 << "640x360 JPEG"
                                          << "Camera 01";
        QTest::newRow("BMP, third stream") << 0 << 2 << "320x180 BMP"
                                           << "Camera 01";
        QTest::newRow("a name with $") << 1 << 1 << "640x360 JPEG"
                                       << "Cam$01";
    }
    void singleSnapshot()
    {
        QFETCH(int, format);
        QFETCH(int, stream);
        QFETCH(QString, picture);
        QFETCH(QString, camera);
        CDeviceBean device;
        QCOMPARE(lib()->DevGetElement(SvcDeviceOfChannel(this->camera), device), 0);
        const std::string oldName = device.name;
        device.name = camera.toStdString();
        device.password.clear();
        QCOMPARE(lib()->DevModifyElement(device), 0);
        const auto restore = qScopeGuard([&] {
            device.name = oldName;
            lib()->DevModifyElement(device);
        });
        setSnapshot(format, 3, 1, 0, folder);
        PopKinds pops(&host);
        auto pane = livePane(stream);
        QStringList done;
        connect(pane.get(), &VideoPlay::snap_finished, this, [&](QString& p) { done << p; });
        pane->onClickSnap();
        QCOMPARE(done.size(), 1);
        const QString path = done.first();
        QVERIFY(QFile::exists(path));
        // ImageMagick may name the BMP by its header version ("BMP3").
        QVERIFY2(identify(path).startsWith(picture), qPrintable(identify(path)));
        QString text = QStringLiteral("Snapshot succeeded (%1).").arg(QFileInfo(path).fileName());
        text.replace(QLatin1String("$"), QLatin1String(" $"));
        QCOMPARE(text.contains(QLatin1String(" $")), camera.contains(QLatin1Char('$')));
        const QList<Shown> shown = pops.all();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].type, 2);
        QCOMPARE(shown[0].text, text);
    }

    // The library may ask a pane for a picture of a handle: a null handle is
    // ignored, a refused one shows the error, a taken one its name.
    void snapshotRequestedByTheLibrary()
    {
        setSnapshot(1, 3, 1, 0, folder);
        PopKinds pops(&host);
        auto pane = livePane();
        HalvernTest::deliverEvent(pane.get(), CEventBean(71, 0, 0, 0));
        HalvernTest::deliverLibraryEvents();
        QVERIFY(pops.all().isEmpty());
        const QStringList before = QDir(folder).entryList(QDir::Files);
        HalvernTest::deliverEvent(
            pane.get(), CEventBean(71, reinterpret_cast<long long>(pane->GetHwnd()), 0, 0));
        QTRY_COMPARE(pops.all().size(), 1);
        const QStringList after = QDir(folder).entryList(QDir::Files);
        QCOMPARE(after.size(), before.size() + 1);
        QString taken;
        for (const QString& f : after)
            if (!before.contains(f))
                taken = f;
        QVERIFY2(identify(folder + taken).startsWith(QLatin1String("640x360 JPEG")),
                 qPrintable(taken));
        QCOMPARE(pops.all()[0].type, 2);
        QCOMPARE(pops.all()[0].text, QStringLiteral("Snapshot succeeded (%1).")
                                         .arg(taken)
                                         .replace(QLatin1String("$"), QLatin1String(" $")));
        // A handle that plays nothing: the library's refusal is shown.
        QWidget idle;
        HalvernTest::deliverEvent(pane.get(),
                                  CEventBean(71, static_cast<long long>(idle.winId()), 0, 0));
        QTRY_COMPARE(pops.all().size(), 2);
        QCOMPARE(pops.all()[1].type, 0);
    }

    // A continuous series takes the number asked at the interval asked and
    // stops there, also for a number below 2.
    void continuousSeries_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("interval");
        QTest::newRow("3 every 2 s") << 3 << 2;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("0 takes one") << 0 << 1;
    }
    void continuousSeries()
    {
        QFETCH(int, number);
        QFETCH(int, interval);
        setSnapshot(1, number, interval, 0, folder);
        auto pane = livePane();
        // The series is timed on this clock.
        HalvernTest::FakeClock clock;
        QList<qint64> at;
        connect(pane.get(), &VideoPlay::snap_finished, this,
                [&](QString&) { at << clock.elapsedMs(); });
        pane->onClickContinuousSnap();
        QCOMPARE(at.size(), 1);
        const int expected = qMax(1, number);
        for (int i = 1; i < expected; ++i) {
            clock.advance(interval * 1000 - 1);
            QCOMPARE(at.size(), i);
            clock.advance(1);
            QCOMPARE(at.size(), i + 1);
        }
        // Nothing more comes after the last picture.
        clock.advance(interval * 1000 + 500);
        QCOMPARE(at.size(), expected);
        for (int i = 0; i < at.size(); ++i)
            QCOMPARE(at[i], qint64(i) * interval * 1000);
    }

    // Manual review: the dialog asks for the picture when shown, record 2
    // holds BMP while it runs, no success pop-up, and closing it removes the
    // pictures and restores the operator's format.
    void manualReview()
    {
        setSnapshot(1, 3, 1, 1, folder);
        PopKinds pops(&host);
        auto pane = livePane();
        int formatDuring = -1;
        int cards = -1;
        QStringList files;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<ManualSnap*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<ManualSnap*>(QApplication::activeModalWidget());
            CSnapshotParam p;
            lib()->GetSysConfig(SysConfigId::SNAPSHOT, &p);
            formatDuring = p.format;
            QTRY_COMPARE(dialog->Items().size(), 1);
            cards = dialog->Items().size();
            files << dialog->Items()[0]->SnapshotPath() << dialog->Items()[0]->JpegPath();
            dialog->reject();
        });
        pane->onClickSnap();
        QCOMPARE(formatDuring, 0);
        QCOMPARE(cards, 1);
        QVERIFY(files[0].endsWith(".bmp"));
        for (const QString& f : files)
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        CSnapshotParam after;
        lib()->GetSysConfig(SysConfigId::SNAPSHOT, &after);
        QCOMPARE(after.format, 1);
        QCOMPARE(after.mode, 1);
        QVERIFY(pops.all().isEmpty());
        setSnapshot(1, 3, 1, 0, folder);
    }

    // A dewarped fisheye pane, and a tracking view, announce the library's
    // picture, then the one the view shows beside it; all are real pictures.
    // A fisheye shown round (display mode 0) gives only the first.
    void viewSnapshots_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("variant");
        QTest::newRow("round fisheye") << "Camera 02" << int(VIDEO_AREA_FISHEYE) << 0 << "";
        QTest::newRow("dewarped fisheye")
            << "Camera 02" << int(VIDEO_AREA_FISHEYE) << 2 << "_fisheye";
        QTest::newRow("tracking view") << "Camera 01" << int(VIDEO_AREA_TRACKING) << -1 << "_ptz";
    }
    void viewSnapshots()
    {
        QFETCH(QString, device);
        QFETCH(int, area);
        QFETCH(int, mode);
        QFETCH(QString, variant);
        setSnapshot(1, 3, 1, 0, folder);
        auto pane = livePane(1, PLAY_TYPE_LIVE, channelOf(device.toStdString()));
        const N_HWND h = pane->GetHwnd();
        QCOMPARE(lib()->AvSetVideoAreaStatus(h, tagVideoAreaStatus(area)), 0);
        if (mode >= 0)
            QCOMPARE(lib()->AvSetFishEyePtzFixMode(h, tagFisheyePlayerPtzMode(mode),
                                                   tagFisheyePlayerfFixMode(0)),
                     0);
        pane->RefreshPlayStatus();
        QStringList done;
        connect(pane.get(), &VideoPlay::snap_finished, this, [&](QString& p) { done << p; });
        pane->GetPlayCtrl()->btnSnap->click();
        lib()->AvSetVideoAreaStatus(h, VIDEO_AREA_NORMAL);
        QCOMPARE(done.size(), variant.isEmpty() ? 1 : 2);
        for (const QString& path : done) {
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.read().size(), QSize(640, 360));
        }
        if (!variant.isEmpty())
            QCOMPARE(done[1], QString(done[0]).replace(".jpg", variant + ".jpg"));
    }

    // Central recording from the context menu: started, then stopped by the
    // status record; a pane that plays nothing shows the library's reason.
    void centralRecording()
    {
        auto pane = livePane();
        PopKinds pops(&host);
        QAction* act = pane->GetActions()->actCentralRecord;
        act->trigger();
        QCOMPARE(pane->GetStatusBean()->status.nCenterRecord, 1);
        CPlayStatusBean st;
        lib()->AvPlayGetStatus(pane->GetHwnd(), st);
        QCOMPARE(st.nCenterRecord, 1);
        act->trigger();
        QCOMPARE(pane->GetStatusBean()->status.nCenterRecord, 0);
        lib()->AvPlayGetStatus(pane->GetHwnd(), st);
        QCOMPARE(st.nCenterRecord, 0);
        const QList<Shown> shown = pops.all();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].type, 1);
        QCOMPARE(shown[0].text, QStringLiteral("Central recording started."));
        QCOMPARE(shown[1].type, 1);
        QCOMPARE(shown[1].text, QStringLiteral("Central recording stopped."));

        // Stopping the video ends it; the library's event says so.
        act->trigger();
        PopKinds ended(&host);
        pane->StopPlay();
        QTRY_VERIFY(ended.texts().contains(QStringLiteral("Central recording stopped.")));
        QCOMPARE(pane->GetStatusBean()->status.nCenterRecord, 0);

        VideoPlay idle(true, 1, 0);
        PopKinds refused(&host);
        idle.OnManualRec();
        const QList<Shown> failed = refused.all();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0].type, 0);
        QCOMPARE(failed[0].text, TxtErrCode::GetInstance()->GetErrText(8));
        QCOMPARE(idle.GetStatusBean()->status.nCenterRecord, 0);
    }

    // The clip actions ask the owner for the opposite of what the pane
    // does, with the pane's index.
    void clipActions()
    {
        auto pane = std::make_unique<VideoPlay>(false, 3, 1);
        pane->resize(320, 180);
        pane->show();
        const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3 * 3600);
        CVideoRecordParam rp;
        rp.chnId = camera;
        rp.begin = base;
        rp.end = base + 119;
        rp.start = base;
        QCOMPARE(lib()->AvRecordPlay(pane->GetHwnd(), rp), 0);
        pane->RefreshPlayStatus();
        QSignalSpy cuts(pane.get(), &VideoPlay::record_cut);
        pane->GetActions()->actStartClip->trigger();
        pane->GetStatusBean()->SetClipping(true);
        pane->GetActions()->actStopClip->trigger();
        QCOMPARE(cuts.size(), 2);
        QCOMPARE(cuts[0], (QList<QVariant>{true, 3}));
        QCOMPARE(cuts[1], (QList<QVariant>{false, 3}));
    }

    // Snapshot All with manual review: every playing pane's picture reaches
    // the dialog, idle panes take none, record 2 holds BMP meanwhile and the
    // operator's format afterwards.
    void snapshotAllReviewed()
    {
        setSnapshot(1, 3, 1, 1, folder);
        VideoManager screen;
        screen.Init(0, true, 0);
        screen.resize(640, 360);
        screen.show();
        QVERIFY(screen.Pane(0) && screen.Pane(1));
        screen.Pane(0)->PlayLive(camera, 1, false, false, PLAY_TYPE_LIVE);
        QTRY_VERIFY(screen.Pane(0)->GetStatusInfo()->nPlaying != 0);
        PopKinds pops(&host);
        int formatDuring = -1;
        int cards = -1;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<ManualSnap*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<ManualSnap*>(QApplication::activeModalWidget());
            CSnapshotParam p;
            lib()->GetSysConfig(SysConfigId::SNAPSHOT, &p);
            formatDuring = p.format;
            QTRY_COMPARE(dialog->Items().size(), 1);
            cards = dialog->Items().size();
            dialog->reject();
        });
        // The pane's context action reaches the screen.
        screen.Pane(0)->GetActions()->actSnapshotAll->trigger();
        QCOMPARE(formatDuring, 0);
        QCOMPARE(cards, 1);
        CSnapshotParam after;
        lib()->GetSysConfig(SysConfigId::SNAPSHOT, &after);
        QCOMPARE(after.format, 1);
        QVERIFY(pops.all().isEmpty());
        // Without review every playing pane reports its picture itself.
        setSnapshot(1, 3, 1, 0, folder);
        screen.OnClickSnapAll();
        const QList<Shown> shown = pops.all();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].type, 2);
        screen.Pane(0)->StopPlay();
    }

    // Local recording: the clock runs from the start event to the finished
    // file, which is real video and plays back in a pane; a sequence pane
    // refuses with its text.
    void localRecording()
    {
        CRecordParam rec;
        lib()->GetSysConfig(SysConfigId::RECORD, &rec);
        rec.localFolder = HalvernTest::dataDir() + QStringLiteral("rec/");
        rec.localFormat = 0;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &rec), 0);
        PopKinds pops(&host);
        auto pane = livePane();
        pane->onClickRec(true);
        QTRY_COMPARE(pane->GetStatusInfo()->nLocalRecord, 1);
        // The bar's button and the status strip follow the library's events.
        QVERIFY(pane->GetPlayCtrl()->btnRec->isChecked());
        QLabel* clock = pane->GetStatusStrip()->RecTimeLabel();
        QVERIFY(clock->isVisibleTo(pane->GetStatusStrip()));
        QTRY_COMPARE_WITH_TIMEOUT(pane->RecordingClockText(), QStringLiteral("00:00:02"), 5000);
        QCOMPARE(clock->text(), QStringLiteral("00:00:02"));
        pane->OnRec(); // stops, as the status says it records
        QTRY_COMPARE(pane->GetStatusInfo()->nLocalRecord, 0);
        QVERIFY(!pane->GetPlayCtrl()->btnRec->isChecked());
        QVERIFY(!clock->isVisibleTo(pane->GetStatusStrip()));
        QTRY_VERIFY(!pops.all().isEmpty());
        const QList<Shown> shown = pops.all();
        QCOMPARE(shown.last().type, 2);
        QVERIFY(shown.last().text.startsWith("Recording succeeded ("));
        const QStringList made = QDir(rec.localFolder).entryList(QDir::Files);
        QCOMPARE(made.size(), 1);
        const QString file = rec.localFolder + made.first();
        QCOMPARE(probe(file), QStringLiteral("h264"));

        // The recording plays back as a local file, in the state of a file:
        // no way back to live, a speed button whose pop-up sets the speed.
        auto player = std::make_unique<VideoPlay>(false, 1, 1);
        player->resize(320, 180);
        player->show();
        player->PlayLocalFile(file);
        QTRY_COMPARE(playState(player->GetHwnd()), 5);
        QTRY_COMPARE(player->GetStatusInfo()->nPlayStatus, 5);
        VideoPlayCtrl* bar = player->GetPlayCtrl();
        QVERIFY(!bar->btnStop->isVisibleTo(bar));
        QVERIFY(bar->btnPlay->isVisibleTo(bar));
        QVERIFY(bar->btnSpeed->isVisibleTo(bar));
        // Its progress slider spans the file: a click at the start, while
        // paused, takes the file back to its beginning.
        QTRY_VERIFY(player->MadeProgressSlider() && player->MadeProgressSlider()->isVisible());
        CustomSlider* slider = player->MadeProgressSlider();
        QTRY_VERIFY(VideoTest::playTime(player->GetHwnd()) > 0);
        bar->btnPlay->click();
        QTRY_COMPARE(player->GetStatusInfo()->nPause, 1);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, slider->height() / 2));
        QTRY_COMPARE(VideoTest::playTime(player->GetHwnd()), 0);
        bar->btnPlay->click();
        bar->btnSpeed->click();
        QVERIFY(bar->SpeedPopup()->isVisible());
        QSlider* speeds = bar->SpeedPopup()->verticalSlider;
        speeds->setValue(speeds->maximum());
        QCOMPARE(bar->btnSpeed->text(), QStringLiteral("16x"));
        tagPlaybackSpeed speed = PLAYBACK_SPEED_NORMAL;
        QCOMPARE(lib()->AvGetPlaySpeed(player->GetHwnd(), speed), 0);
        QCOMPARE(int(speed), 7);
        bar->SpeedPopup()->hide();

        // With the file's sound on, two-way audio in a live pane asks about
        // that sound, which belongs to no channel.
        QVERIFY(bar->btnSound->isVisibleTo(bar));
        bar->btnSound->click();
        QTRY_COMPARE(player->GetStatusInfo()->nAudio, 1);
        auto station = livePane(1, PLAY_TYPE_LIVE, channelOf("Camera 05"));
        VideoPlayCtrl* liveBar = station->GetPlayCtrl();
        QTRY_VERIFY(liveBar->btnIntercom->isVisibleTo(liveBar));
        {
            PopKinds talkPops(&host);
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            liveBar->btnIntercom->click();
            QCOMPARE(no.texts, QStringList{QStringLiteral("Audio is playing. Stop now?")});
            QVERIFY(talkPops.all().isEmpty());
            QVERIFY(!liveBar->btnIntercom->isChecked());
        }
        lib()->AvStopSound();

        // An idle live pane's "Play Local Recording" asks for a file in the
        // local recording folder: a cancelled question plays nothing, the
        // chosen recording plays in the pane.
        auto idle = std::make_unique<VideoPlay>(true, 2, 0);
        idle->resize(320, 180);
        idle->show();
        const std::unique_ptr<QStringList> offered = VideoTest::rightClick(*idle);
        QVERIFY(offered && offered->contains(QStringLiteral("Play Local Recording")));
        {
            HalvernTest::WhenOpen<QFileDialog> cancel([](QFileDialog* d) { d->reject(); });
            idle->GetActions()->actPlayLocal->trigger();
            QVERIFY(cancel.opened);
        }
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(playState(idle->GetHwnd()), 0);
        QString askedIn;
        HalvernTest::WhenOpen<QFileDialog> choose([&](QFileDialog* d) {
            askedIn = d->directory().absolutePath();
            // Typed, as an operator may: a selection waits for the dialog's
            // folder listing, which is read on a thread of its own.
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
        });
        idle->GetActions()->actPlayLocal->trigger();
        QVERIFY(choose.opened);
        QCOMPARE(askedIn, QDir(rec.localFolder).absolutePath());
        QTRY_COMPARE(playState(idle->GetHwnd()), 5);

        auto sequence = livePane(1, PLAY_TYPE_SEQUENCE_ITEM);
        PopKinds refused(&host);
        sequence->GetPlayCtrl()->btnRec->setChecked(true);
        sequence->onClickRec(true);
        QCOMPARE(refused.texts(), QStringList{QStringLiteral(
                                      "Local recording is not supported in sequence display.")});
        QVERIFY(!sequence->GetPlayCtrl()->btnRec->isChecked());
    }

    // A file that is not playable video gives an error text; other
    // suffixes than ts and mp4 are ignored.
    void localFileNotVideo()
    {
        const QString junk = HalvernTest::dataDir() + QStringLiteral("junk.TS");
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a transport stream");
        f.close();
        PopKinds pops(&host);
        VideoPlay pane(false, 0, 1);
        pane.resize(320, 180);
        pane.show();
        pane.PlayLocalFile(HalvernTest::dataDir() + QStringLiteral("clip.avi"));
        pane.PlayLocalFile(junk);
        QTRY_COMPARE(pops.texts(), QStringList{QStringLiteral(
                                       "junk.TS is not a video file that can be played.")});
        QCOMPARE(pops.all().first().type, 0);
        QCOMPARE(playState(pane.GetHwnd()), 0);
    }

    // Instant playback replays the camera's last 330 s in the pane and
    // remembers the live channel to return to.
    void instantPlayback()
    {
        auto pane = livePane();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        const int before = int(QDateTime::currentSecsSinceEpoch());
        pane->OnClickPlayback();
        QTRY_COMPARE(playState(pane->GetHwnd()), 4);
        QCOMPARE(pane->ReturnChannel(), camera);
        QCOMPARE(pane->ReturnStream(), 1);
        int shown = 0;
        QTRY_VERIFY(lib()->AvGetPlayTime(pane->GetHwnd(), shown) == 0 && shown > 0);
        CDevTimeCfg cfg;
        lib()->DevGetTimeCfg(camera, cfg);
        int devNow = int(lib()->DevGetCurrentTime(SvcDeviceOfChannel(camera)));
        CCommonUtil::SwitchTimeToDev(cfg, devNow);
        QVERIFY2(shown >= devNow - 332 && shown <= devNow - 320,
                 qPrintable(QStringLiteral("%1 vs %2").arg(shown).arg(devNow)));
        Q_UNUSED(before);
    }

    // Instant playback carries the progress slider over the replayed span:
    // a click at its middle plays the middle of the span.
    void instantPlaybackSlider()
    {
        auto pane = livePane();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QVERIFY(!pane->MadeProgressSlider());
        pane->GetPlayCtrl()->btnPlayBack->click();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 4);
        QTRY_VERIFY(pane->MadeProgressSlider() && pane->MadeProgressSlider()->isVisible());
        CustomSlider* slider = pane->MadeProgressSlider();
        const CRecordBean& span = pane->GetPlaybackMgr()->CurrentRecord().first;
        QCOMPARE(span.end - span.begin, 330);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier,
                          QPoint(slider->width() / 2, slider->height() / 2));
        const int middle = span.begin + 165;
        QTRY_VERIFY2(qAbs(VideoTest::playTime(pane->GetHwnd()) - middle) <= 4,
                     qPrintable(QString::number(VideoTest::playTime(pane->GetHwnd()) - middle)));
        QTRY_VERIFY(qAbs(slider->value() - 500) <= 20);
    }

    // The control bar of a live pane: "Start Instant Playback" replays the
    // camera, the play button pauses and resumes it, and "Stop Instant
    // Playback" returns to the live picture and stops the play clock.
    void controlBarInstantPlaybackButtons()
    {
        // The play clock that moves the progress slider runs on this clock.
        HalvernTest::FakeClock clock;
        auto pane = livePane();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QPushButton* start = pane->GetPlayCtrl()->btnPlayBack;
        QPushButton* play = pane->GetPlayCtrl()->btnPlay;
        QPushButton* stop = pane->GetPlayCtrl()->btnStop;

        start->click();
        QTRY_COMPARE(playState(pane->GetHwnd()), 4);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 4);
        QTRY_VERIFY(play->isChecked());

        play->click(); // pause
        QVERIFY(!play->isChecked());
        QTRY_COMPARE(pane->GetStatusInfo()->nPause, 1);
        int first = 0;
        QTRY_VERIFY(lib()->AvGetPlayTime(pane->GetHwnd(), first) == 0 && first > 0);
        QVERIFY(HalvernTest::liveShowsSeconds(camera, 2));
        int later = 0;
        QCOMPARE(lib()->AvGetPlayTime(pane->GetHwnd(), later), 0);
        QCOMPARE(later, first);
        play->click(); // resume
        QVERIFY(play->isChecked());
        QTRY_COMPARE(pane->GetStatusInfo()->nPause, 0);

        stop->click();
        QTRY_COMPARE(playState(pane->GetHwnd()), 2);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(pane->GetStatusInfo()->lChnId, camera);
        // The play clock no longer moves a progress slider over live video.
        QSignalSpy sliderSteps(pane->GetPlaybackMgr(), &VideoPlaybackMgr::refresh_slider);
        QVERIFY(!pane->GetPlaybackMgr()->IsPlayTimerRunning());
        clock.advance(1500);
        HalvernTest::deliverLibraryEvents();
        for (const QList<QVariant>& step : sliderSteps)
            QCOMPARE(step.first().toInt(), -1);
    }

    // Only a recording that plays pauses the screen's running view
    // sequences; a failed search leaves them and the live picture alone.
    void instantPlaybackAnswers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pauses");
        QTest::newRow("search failed")
            << int(SvcErr::DEVICE_OFFLINE) << false
            << TxtErrCode::GetInstance()->GetErrText(SvcErr::DEVICE_OFFLINE) << false;
        QTest::newRow("nothing recorded") << 0 << false << "Instant playback failed." << false;
        QTest::newRow("found") << 0 << true << "" << true;
    }
    void instantPlaybackAnswers()
    {
        QFETCH(int, code);
        QFETCH(bool, found);
        QFETCH(QString, text);
        QFETCH(bool, pauses);
        PopKinds pops(&host);
        VideoPlay pane(true, 0, 0);
        // A screen whose view sequence runs.
        connect(&pane, &VideoPlay::sigGetMultiSeqStatus, [](bool& running, bool& paused) {
            running = true;
            paused = false;
        });
        QSignalSpy pause(&pane, &VideoPlay::sigSetMultiSeqStatus);
        pane.OnFinishInstantPlayback(code, found);
        QCOMPARE(pops.texts(), text.isEmpty() ? QStringList() : QStringList{text});
        QCOMPARE(pause.count(), pauses ? 1 : 0);
        if (pauses) {
            QCOMPARE(pause.at(0).at(0).toBool(), true); // still running
            QCOMPARE(pause.at(0).at(1).toBool(), true);
        }
    }

    // The play dialog plays a list of recordings from the time given.
    void playDialogRecords()
    {
        VideoPlayDlg dlg(false);
        dlg.resize(320, 180);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QDate day = QDate::currentDate().addDays(-1);
        std::list<CRecordBean> records;
        lib()->AvSearchRecord(camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                              int(QDateTime(day, QTime(9, 0), Qt::UTC).toSecsSinceEpoch()),
                              int(QDateTime(day, QTime(11, 0), Qt::UTC).toSecsSinceEpoch()),
                              records);
        QVERIFY(!records.empty());
        const int start = int(QDateTime(day, QTime(10, 15), Qt::UTC).toSecsSinceEpoch());
        dlg.PlayRecord(camera, start, start + 600, records);
        const N_HWND h = dlg.GetVideoPlay()->GetHwnd();
        QTRY_COMPARE(playState(h), 4);
        int shown = 0;
        QTRY_VERIFY(lib()->AvGetPlayTime(h, shown) == 0 && shown >= start);
        QVERIFY(shown <= start + 3);
    }
};

HALVERN_TEST_MAIN(TestVideoPlayCapture)
#include "tst_video_play_capture.moc"
