// A video pane's mouse input, drops, overlays and tool commands against the
// simulated site: what is dropped plays where it should, the overlays keep
// their places, and the digital zoom, the drawn rectangle and the area zoom
// change what the library draws or where its camera looks.

#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "picture_strip.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "dialogs/pop_info.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "pane/video_ptz_manager.h"
#include "pane/video_seq_display.h"
#include "svc_pane_tools.h"
#include "svc_pane_view.h"
#include "svc_sys_config.h"
#include "video/video_play.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <list>
#include <memory>

using HalvernTest::lib;

using HalvernTest::child;
using HalvernTest::readPictureStrip;
using VideoTest::channelOf;

namespace {

std::unique_ptr<QMimeData> paneDrag(int screen, int pane)
{
    auto data = std::make_unique<QMimeData>();
    data->setProperty("type", 1001);
    data->setProperty("screenId", screen);
    data->setProperty("id", pane);
    return data;
}

std::unique_ptr<QMimeData> nodeDrag(int kind, qlonglong id, const QVariantList& channels = {})
{
    auto data = std::make_unique<QMimeData>();
    data->setProperty("type", 1002);
    data->setProperty("lNodeType", kind);
    data->setProperty("id", id);
    data->setProperty("chnList", channels);
    return data;
}

bool enterAccepted(QWidget* pane, QMimeData* data)
{
    QDragEnterEvent e(QPoint(10, 10), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton,
                      Qt::NoModifier);
    e.setAccepted(false);
    QApplication::sendEvent(pane, &e);
    return e.isAccepted();
}

// As a drag ends over a pane: Qt hands the drop to the widget that took the
// drag's entry.
void drop(QWidget* pane, QMimeData* data)
{
    enterAccepted(pane, data);
    QDropEvent e(QPointF(10, 10), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &e);
}

} // namespace

class TestPaneMouse : public QObject
{
    Q_OBJECT

    QWidget host; // the pop-up's main window
    CHN_ID fixed = -1;
    CHN_ID ptz = -1;

    std::unique_ptr<VideoPlay> shownPane(int index = 0, int screen = 0, QSize size = {640, 360})
    {
        auto pane = std::make_unique<VideoPlay>(true, index, screen);
        pane->resize(size);
        pane->show();
        if (!QTest::qWaitForWindowExposed(pane.get()))
            qFatal("pane not shown");
        return pane;
    }

    std::unique_ptr<VideoPlay> playingPane(CHN_ID channel, int screen = 0, QSize size = {640, 360})
    {
        auto pane = shownPane(0, screen, size);
        pane->PlayLive(channel, 0, false, false, PLAY_TYPE_LIVE);
        [&] { QTRY_COMPARE(pane->GetStatusInfo()->nPlaying, 1); }();
        return pane;
    }

    static QImage picture(VideoPlay* pane)
    {
        return child<QWidget>(pane, "oVideoPlayArea")->grab().toImage();
    }

    // The rows of a test run in a pane set to Scale and in one set to
    // Stretch.
    static void scaleAndStretch()
    {
        QTest::addColumn<bool>("scale");
        QTest::newRow("Scale") << true;
        QTest::newRow("Stretch") << false;
    }

    // A square pane playing the fixed camera in Scale or Stretch, its
    // picture shown; null when it did not show within the wait.
    std::unique_ptr<VideoPlay> squarePane(bool scale)
    {
        auto pane = playingPane(fixed, 0, QSize(480, 480));
        if (scale)
            pane->onScale();
        else
            pane->OnStretch();
        if (!QTest::qWaitFor([&] { return readPictureStrip(picture(pane.get())).valid; }))
            return nullptr;
        return pane;
    }

    // Digital zoom turned on and a rectangle dragged across the pane's
    // shown area, from and to a corner of its grid of quarters (0: the top
    // left, 2: the centre, 3: three quarters across and down); whether the
    // pane is zoomed then.
    static bool dragZoom(VideoPlay* pane, int from, int to)
    {
        VideoPtzManager* m = pane->GetPtzManager();
        pane->onClickZoom();
        if (!QTest::qWaitFor([m] { return m->GetDisplayRect().width() > 0; }))
            return false;
        const QRect d = m->GetDisplayRect();
        const auto at = [&d](int quarters) {
            return quarters == 2 ? d.center()
                                 : d.topLeft() + QPoint(d.width() / 4, d.height() / 4) * quarters;
        };
        m->OnMousePress(at(from));
        m->OnMouseMove(at((from + to) / 2));
        m->OnMouseRelease(at(to));
        tagVideoAreaStatus mode = VIDEO_AREA_NORMAL;
        lib()->AvGetVideoAreaStatus(pane->GetHwnd(), mode);
        return mode == VIDEO_AREA_ZOOMED;
    }

private slots:
    void initTestCase()
    {
        // Eight cameras: the eighth is an online PTZ dome.
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 8}});
        qRegisterMetaType<QDropEvent*>("QDropEvent*");
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        fixed = channelOf("Camera 01");
        ptz = channelOf("Camera 08");
        QVERIFY(fixed > 0 && ptz > 0);
        host.resize(800, 600);
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
    }

    void cleanupTestCase()
    {
        PopInfo::Release();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // --- drag and drop

    void dragEnter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("pane of the same screen") << 1001 << 0 << -1 << true;
        QTest::newRow("pane of another screen") << 1001 << 2 << -1 << false;
        for (int kind : {0, 2, 3, 11, 14, 20})
            QTest::newRow(qPrintable(QStringLiteral("tree node %1").arg(kind)))
                << 1002 << 0 << kind << true;
        QTest::newRow("alarm input node") << 1002 << 0 << 5 << false;
        QTest::newRow("checked channels") << 1004 << 0 << 3 << false;
    }

    void dragEnter()
    {
        QFETCH(int, type);
        QFETCH(int, screen);
        QFETCH(int, kind);
        QFETCH(bool, accepted);
        auto pane = shownPane(5);
        std::unique_ptr<QMimeData> data = type == 1001 ? paneDrag(screen, 3) : nodeDrag(kind, 9);
        data->setProperty("type", type);
        QCOMPARE(enterAccepted(pane.get(), data.get()), accepted);
    }

    void dropSwapsPanes()
    {
        auto pane = shownPane(5);
        QSignalSpy swap(pane.get(), &VideoPlay::swap_wnd);
        drop(pane.get(), paneDrag(0, 3).get());
        QCOMPARE(swap.count(), 1);
        QCOMPARE(swap.at(0).at(0).toInt(), 3);
        QCOMPARE(swap.at(0).at(1).toInt(), 5);
        // On itself, or onto a digitally zoomed pane: nothing.
        drop(pane.get(), paneDrag(0, 5).get());
        pane->GetPlayCtrl()->btnZoom->setChecked(true);
        drop(pane.get(), paneDrag(0, 3).get());
        QCOMPARE(swap.count(), 1);
    }

    void dropTreeNodes()
    {
        auto pane = shownPane(4);
        QSignalSpy dropped(pane.get(), &VideoPlay::video_play_dropevent);
        QList<std::list<CHN_ID>> groups;
        connect(pane.get(), &VideoPlay::play_group, this,
                [&](std::list<CHN_ID>& list) { groups << list; });
        QList<QPair<int, CHN_ID>> channels;
        connect(pane.get(), &VideoPlay::play_videochn, this,
                [&](int index, CHN_ID id, N_BOOL flag) {
                    channels << qMakePair(index, id);
                    QCOMPARE(flag, 0);
                });
        QList<CHN_ID> audio;
        connect(pane.get(), &VideoPlay::play_audio, this, [&](CHN_ID id) { audio << id; });

        // A list element that is no number plays as 0, in its place.
        drop(pane.get(), nodeDrag(20, 1,
                                  {QVariant::fromValue<qlonglong>(fixed), QStringLiteral("x"),
                                   QVariant::fromValue<qlonglong>(ptz)})
                             .get());
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first(), (std::list<CHN_ID>{fixed, 0, ptz}));
        drop(pane.get(), nodeDrag(3, fixed).get());
        QCOMPARE(channels, (QList<QPair<int, CHN_ID>>{qMakePair(4, fixed)}));
        drop(pane.get(), nodeDrag(11, 77).get());
        QCOMPARE(audio, QList<CHN_ID>{77});
        QVERIFY(!pane->SeqDisplay());
        drop(pane.get(), nodeDrag(14, 5).get());
        QVERIFY(pane->SeqDisplay()); // the pane's sequence took the resource
        // Every drop without files is handed on, whatever it carried.
        QCOMPARE(dropped.count(), 4);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(channels.size(), 1);
    }

    void dropFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("plays");
        QTest::newRow("ts in capitals") << "clip.TS" << 1;
        QTest::newRow("ts") << "clip.ts" << 1;
        QTest::newRow("mp4 is only logged") << "clip.mp4" << 0;
        QTest::newRow("no name") << "" << 0;
    }

    void dropFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, plays);
        auto pane = shownPane(1);
        QSignalSpy file(pane.get(), &VideoPlay::play_file);
        QSignalSpy dropped(pane.get(), &VideoPlay::video_play_dropevent);
        QMimeData data;
        data.setUrls({name.isEmpty() ? QUrl(QStringLiteral("http://example.invalid/"))
                                     : QUrl::fromLocalFile(QDir::temp().filePath(name))});
        QVERIFY(enterAccepted(pane.get(), &data));
        drop(pane.get(), &data);
        QCOMPARE(file.count(), plays);
        QCOMPARE(dropped.count(), 0);
    }

    void notVideoFileDropGivesAnError()
    {
        // A ".ts" that is no video: the worker's answer names the file, the
        // pane stays idle.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.ts"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a transport stream");
        f.close();
        auto pane = shownPane(1);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        HalvernTest::resetPop(&host);
        drop(pane.get(), &data);
        QTRY_COMPARE(HalvernTest::popText(),
                     QStringLiteral("broken.ts is not a video file that can be played."));
        QCOMPARE(pane->GetStatusInfo()->nPlaying, 0);
    }

    // --- mouse

    void clicksSelectAndDoubleClickMaximises()
    {
        auto pane = shownPane(2);
        QSignalSpy click(pane.get(), &VideoPlay::click_pane);
        QSignalSpy dbl(pane.get(), &VideoPlay::double_click_pane);
        QTest::mousePress(pane.get(), Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
        QTest::mouseRelease(pane.get(), Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
        QTest::mouseClick(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(click.count(), 2);
        QCOMPARE(click.at(0).at(0).toInt(), 2);
        QTest::mouseDClick(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(dbl.count(), 1);
        QTest::mouseDClick(pane.get(), Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(dbl.count(), 1);
    }

    // The video settings' short-PTZ switch turned off: a pane the mouse
    // enters no longer steers its camera; turned on again, it does.
    void mousePtzFollowsTheVideoSetting()
    {
        auto pane = playingPane(ptz, 0, QSize(400, 300));
        VideoPtzManager* steering = pane->GetPtzManager();
        QVERIFY(steering->IsMousePtzEnabled());
        CVideoParam video;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::VIDEO, &video), 0);
        video.shortPtz = 0;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        QTRY_VERIFY((steering->OnMouseEnter(), !steering->IsMousePtzEnabled()));
        video.shortPtz = 1;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        QTRY_VERIFY((steering->OnMouseEnter(), steering->IsMousePtzEnabled()));
    }

    void mousePtzSteersTheCamera()
    {
        auto pane = playingPane(ptz, 0, QSize(400, 300));
        QVERIFY(pane->GetStatusBean()->canPtz);
        QVERIFY(pane->GetPtzManager()->IsMousePtzEnabled());
        // The camera turns as this clock moves.
        HalvernTest::FakeClock clock;
        CPtzPosition before;
        QCOMPARE(lib()->PtzGetPosition(ptz, before), 0);
        // A press at the top border tilts up; a right-button press does nothing.
        QTest::mousePress(pane.get(), Qt::RightButton, Qt::NoModifier, QPoint(200, 10));
        HalvernTest::deliverLibraryEvents();
        clock.advance(200);
        CPtzPosition still;
        lib()->PtzGetPosition(ptz, still);
        QCOMPARE(still.tilt, before.tilt);
        QTest::mousePress(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
        QVERIFY(QTest::qWaitFor(
            [&] {
                clock.advance(50);
                CPtzPosition now;
                lib()->PtzGetPosition(ptz, now);
                return now.tilt > before.tilt;
            },
            5000));
        QTest::mouseRelease(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
        HalvernTest::deliverLibraryEvents();
        CPtzPosition stopped;
        lib()->PtzGetPosition(ptz, stopped);
        clock.advance(300);
        CPtzPosition later;
        lib()->PtzGetPosition(ptz, later);
        QCOMPARE(later.tilt, stopped.tilt);
    }

    // --- overlays

    void overlaysKeepTheirPlaces()
    {
        auto pane = playingPane(fixed, 0, QSize(400, 300));
        QSignalSpy sized(pane.get(), &VideoPlay::size_changed);
        QSignalSpy rec(pane.get(), &VideoPlay::sigRecStatusChanged);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(pane.get(), &enter);
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        VideoPlayStatus* strip = pane->GetStatusStrip();
        QVERIFY(!bar->IsHidden());
        QCOMPARE(bar->geometry(), QRect(1, 300 - bar->height() - 1, 400, bar->height()));
        QCOMPARE(strip->pos(), QPoint(400 - strip->width() - 3, 2));
        QCOMPARE(pane->GetCentralStrip()->pos(), QPoint(0, 1));
        // The library knows what the overlays cover.
        CPaneViewState view;
        lib()->AvGetPaneViewState(pane->GetHwnd(), view);
        QCOMPARE(view.coveredBottom, float(bar->height()));
        QCOMPARE(view.stripWidth, float(strip->width()));

        pane->resize(500, 320);
        QCOMPARE(sized.count(), 1);
        QCOMPARE(sized.at(0).at(0).toInt(), 0);
        QCOMPARE(bar->geometry(), QRect(1, 320 - bar->height() - 1, 500, bar->height()));
        QCOMPARE(strip->pos(), QPoint(500 - strip->width() - 3, 2));
        pane->RefreshPlayStatus(-1);
        QVERIFY(rec.count() >= 1);

        pane->HideOverlays();
        QVERIFY(bar->isHidden());
        QVERIFY(strip->isHidden());
    }

    void overlaysOfIdleAndAudioPanes()
    {
        auto idle = shownPane(0, 0, QSize(400, 300));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(idle.get(), &enter);
        QVERIFY(idle->GetPlayCtrl()->isHidden());
        QVERIFY(!idle->GetStatusStrip()->IsMouseOver());

        auto audio = playingPane(fixed, 6, QSize(400, 300));
        QApplication::sendEvent(audio.get(), &enter);
        QVERIFY(audio->GetPlayCtrl()->IsHidden());
        QVERIFY(!audio->GetStatusStrip()->IsMouseOver());

        // A stopped playback pane that keeps its channel: the strip (with its
        // close button) but no bar; only on the playback screens.
        for (int screen : {1, 2}) {
            VideoPlay playback(false, 0, screen);
            playback.resize(400, 300);
            playback.show();
            playback.GetPlaybackMgr()->SetChannel(fixed);
            QApplication::sendEvent(&playback, &enter);
            QCOMPARE(playback.GetStatusStrip()->IsMouseOver(), screen == 1);
            QVERIFY(playback.GetPlayCtrl()->IsHidden());
        }
    }

    // --- what the library draws

    void digitalZoomShowsAPartOfThePicture()
    {
        auto pane = playingPane(fixed);
        QTRY_VERIFY(readPictureStrip(picture(pane.get())).valid);
        QCOMPARE(readPictureStrip(picture(pane.get())).chnId, fixed);

        pane->onClickZoom();
        QCOMPARE(pane->GetStatusInfo()->nMouseMode, int(VIDEO_AREA_ZOOM_ON));
        QVERIFY(pane->GetPlayCtrl()->btnZoom->isChecked());
        VideoPtzManager* m = pane->GetPtzManager();
        QTRY_VERIFY(m->GetDisplayRect().width() > 0);
        // Drag a rectangle in the upper half: the strip at the bottom goes.
        m->OnMousePress(QPoint(100, 50));
        m->OnMouseMove(QPoint(200, 80));
        m->OnMouseRelease(QPoint(260, 140));
        tagVideoAreaStatus mode = VIDEO_AREA_NORMAL;
        lib()->AvGetVideoAreaStatus(pane->GetHwnd(), mode);
        QCOMPARE(mode, VIDEO_AREA_ZOOMED);
        QVERIFY(m->GetZoomFactor() > 3.9f);
        QTRY_VERIFY(!readPictureStrip(picture(pane.get())).valid);

        // A snapshot now holds the whole picture with the part framed, and the
        // part enlarged beside it.
        QStringList snaps;
        connect(pane.get(), &VideoPlay::snap_finished, this, [&](QString& path) { snaps << path; });
        pane->Snap();
        QCOMPARE(snaps.size(), 1);
        int w = 0;
        int h = 0;
        QCOMPARE(lib()->AvVideoGetPictureSize(pane->GetHwnd(), w, h), 0);
        const QImage shot(snaps.first());
        // The part keeps the display's proportions: at full height it is
        // about as wide as the picture (integer steps take a few pixels).
        QCOMPARE(shot.height(), h);
        QVERIFY2(qAbs(shot.width() - 2 * w) <= 8, qPrintable(QString::number(shot.width())));
        // The frame's left edge: about x = w * 100 / 640 (the pane's frame
        // leaves the picture a pixel of ground at each side), half-way down
        // the part. JPEG spreads the thin line's colour: yellow, not exactly
        // (255, 255, 0).
        QStringList colours;
        bool framed = false;
        for (int x = w * 100 / 640 - 4; x <= w * 100 / 640 + 4; ++x) {
            const QColor edge = shot.pixelColor(x, h * 95 / 360);
            framed = framed
                     || (edge.red() > 200 && edge.green() > 200
                         && edge.blue() < qMin(edge.red(), edge.green()) - 60);
            colours << edge.name();
        }
        QVERIFY2(framed, qPrintable(colours.join(' ')));

        // Off again: the whole picture, mode 0.
        pane->RefreshPlayStatus(-1);
        pane->onClickZoom();
        lib()->AvGetVideoAreaStatus(pane->GetHwnd(), mode);
        QCOMPARE(mode, VIDEO_AREA_NORMAL);
        QVERIFY(!pane->GetPlayCtrl()->btnZoom->isChecked());
        QTRY_VERIFY(readPictureStrip(picture(pane.get())).valid);
    }

    // Zoomed into the top left quarter of a square pane, the pane shows that
    // quarter of what it showed, enlarged: in Scale the 16:9 picture keeps
    // its proportions, so the band above it, half of which the quarter
    // takes in, stays the pane's ground at twice its height; in Stretch the
    // picture fills the pane before and after.
    void digitalZoomKeepsTheDisplayRatio_data() { scaleAndStretch(); }

    void digitalZoomKeepsTheDisplayRatio()
    {
        QFETCH(bool, scale);
        auto pane = squarePane(scale);
        QVERIFY(pane);
        VideoPtzManager* m = pane->GetPtzManager();
        const QImage before = picture(pane.get());
        const QRect unzoomed = HalvernTest::pictureInside(before);
        const int band = unzoomed.top();
        if (scale)
            QVERIFY2(band > 60, qPrintable(QString::number(band)));
        else
            QCOMPARE(band, 0);
        const QRgb ground = before.pixel(before.width() / 2, 0);

        QVERIFY(dragZoom(pane.get(), 0, 2));
        QTRY_VERIFY(!readPictureStrip(picture(pane.get())).valid);
        const QImage after = picture(pane.get());
        const auto plainRow = [&](int y) {
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != ground)
                    return false;
            return true;
        };
        // The band, twice as high; the picture under it across the width.
        int plain = 0;
        while (plain < after.height() && plainRow(plain))
            ++plain;
        QVERIFY2(
            qAbs(plain - 2 * band) <= 3,
            qPrintable(QStringLiteral("%1 plain rows over a band of %2").arg(plain).arg(band)));
        const QRect zoomed = HalvernTest::pictureInside(after);
        QCOMPARE(zoomed.width(), after.width());
        QCOMPARE(zoomed.bottom(), after.height() - 1);

        pane->RefreshPlayStatus(-1);
        pane->onClickZoom();
        QTRY_VERIFY(readPictureStrip(picture(pane.get())).valid);
    }

    // A snapshot taken while zoomed into the middle of a square pane frames
    // in the whole picture the part the pane shows and puts that part,
    // enlarged at its own proportions, beside it. In Scale the 16:9 picture
    // lies between bands of the pane's ground, so the part is where the
    // zoom meets the picture on screen (read as the whole picture, the zoom
    // framed rows above what the pane showed and stretched them).
    void zoomedSnapshotIsTheShownPart_data() { scaleAndStretch(); }

    void zoomedSnapshotIsTheShownPart()
    {
        QFETCH(bool, scale);
        auto pane = squarePane(scale);
        QVERIFY(pane);
        VideoPtzManager* m = pane->GetPtzManager();
        const QImage before = picture(pane.get());
        const QRect laid = HalvernTest::pictureInside(before);
        QVERIFY(!laid.isEmpty());

        QVERIFY(dragZoom(pane.get(), 1, 3));
        const QRect zoom = m->GetZoomRect();

        QStringList snaps;
        connect(pane.get(), &VideoPlay::snap_finished, this, [&](QString& path) { snaps << path; });
        pane->Snap();
        QCOMPARE(snaps.size(), 1);
        int w = 0;
        int h = 0;
        QCOMPARE(lib()->AvVideoGetPictureSize(pane->GetHwnd(), w, h), 0);
        const QImage shot(snaps.first());
        QCOMPARE(shot.height(), h);

        // The part of the picture the zoom takes in on screen, in the
        // picture's pixels.
        const QRect seen = zoom & laid;
        const double sx = double(w) / laid.width();
        const double sy = double(h) / laid.height();
        const QRectF part((seen.left() - laid.left()) * sx, (seen.top() - laid.top()) * sy,
                          seen.width() * sx, seen.height() * sy);
        const int enlarged = qRound(part.width() * h / part.height());
        QVERIFY2(
            qAbs(shot.width() - (w + enlarged)) <= 6,
            qPrintable(
                QStringLiteral("%1 wide, %2 + %3 wanted").arg(shot.width()).arg(w).arg(enlarged)));
        // The frame's top edge, half-way across the part: a line 2 px wide
        // that JPEG spreads (yellow, not exactly 255, 255, 0).
        QStringList colours;
        bool framed = false;
        for (int y = qRound(part.top()) - 2; y <= qRound(part.top()) + 2; ++y) {
            const QColor edge = shot.pixelColor(qRound(part.center().x()), qBound(0, y, h - 1));
            framed = framed
                     || (edge.red() > 200 && edge.green() > 200
                         && edge.blue() < qMin(edge.red(), edge.green()) - 60);
            colours << edge.name();
        }
        QVERIFY2(framed, qPrintable(colours.join(' ')));

        pane->RefreshPlayStatus(-1);
        pane->onClickZoom();
        QTRY_VERIFY(readPictureStrip(picture(pane.get())).valid);
    }

    void drawnRectangleIsShown()
    {
        auto pane = playingPane(fixed);
        pane->OnSelLinkType(VIDEO_LINK_BALL_RECT);
        tagVideoAreaStatus mode = VIDEO_AREA_NORMAL;
        lib()->AvGetVideoAreaStatus(pane->GetHwnd(), mode);
        QCOMPARE(mode, VIDEO_AREA_LINK_RECT);
        VideoPtzManager* m = pane->GetPtzManager();
        m->OnMousePress(QPoint(100, 100));
        m->OnMouseMove(QPoint(300, 200));
        QTRY_COMPARE(picture(pane.get()).pixelColor(200, 100), QColor(0, 255, 0));
        m->OnMouseRelease(QPoint(300, 200));
        QTRY_VERIFY(picture(pane.get()).pixelColor(200, 100) != QColor(0, 255, 0));

        // Auto-Track returns to mode 0 and mouse PTZ.
        pane->OnLinkAuto();
        lib()->AvGetVideoAreaStatus(pane->GetHwnd(), mode);
        QCOMPARE(mode, VIDEO_AREA_NORMAL);
    }

    void areaZoomMovesTheCamera()
    {
        auto pane = playingPane(ptz);
        CPtzPosition before;
        lib()->PtzGetPosition(ptz, before);
        const QRect display(0, 0, 640, 360);
        // Normal mode: no area zoom.
        QCOMPARE(lib()->AvAreaZoom(pane->GetHwnd(), 0, QRect(0, 0, 160, 90), display),
                 int(SvcErr::NOT_SUPPORTED));
        pane->OnSelLinkType(VIDEO_LINK_BALL_TRACK);
        QCOMPARE(lib()->AvAreaZoom(pane->GetHwnd(), 0, QRect(0, 0, 160, 90), display), 0);
        QTRY_VERIFY([&] {
            CPtzPosition now;
            lib()->PtzGetPosition(ptz, now);
            return now.zoom > before.zoom * 3.5 && now.pan != before.pan;
        }());
        // Dragged upwards (direction 1) zooms out by as much.
        CPtzPosition in;
        QTRY_VERIFY([&] {
            lib()->PtzGetPosition(ptz, in);
            return in.moving == 0;
        }());
        QCOMPARE(lib()->AvAreaZoom(pane->GetHwnd(), 1, QRect(240, 135, 320, 180), display), 0);
        QTRY_VERIFY([&] {
            CPtzPosition now;
            lib()->PtzGetPosition(ptz, now);
            return now.zoom < in.zoom / 1.5;
        }());
        // An empty rectangle is refused.
        QCOMPARE(lib()->AvAreaZoom(pane->GetHwnd(), 0, QRect(5, 5, 0, 10), display),
                 int(SvcErr::INVALID_PARAM));
        pane->OnLinkAuto();
    }

    // A rectangle handed to the pane for 3D zoom goes through the mouse
    // handler: a press at its one corner, a release at the other.
    void threeDZoomGoesThroughTheMouseHandler()
    {
        auto pane = playingPane(ptz, 0, QSize(400, 300));
        CPtzPosition before;
        QTRY_VERIFY([&] {
            lib()->PtzGetPosition(ptz, before);
            return before.moving == 0;
        }());
        pane->OnSelLinkType(VIDEO_LINK_BALL_TRACK);
        pane->do3DZoom(QPoint(20, 20), QPoint(120, 95));
        QTRY_VERIFY([&] {
            CPtzPosition now;
            lib()->PtzGetPosition(ptz, now);
            return now.zoom > before.zoom * 2 && now.pan != before.pan;
        }());
        pane->OnLinkAuto();
    }

    void fisheyeInputTurnsAndZoomsTheView()
    {
        int pane = 0;
        const N_HWND h = &pane;
        QPoint p(1000, 1000);
        QCOMPARE(lib()->AvMoveMouseEvent(h, MOUSE_MOVE_MOVE, 0, 0, p), 0); // hover: no turn
        QCOMPARE(lib()->AvMoveMouseEvent(h, MOUSE_MOVE_PRESS, 0, 0, p), 0);
        p = QPoint(3000, 1500);
        QCOMPARE(lib()->AvMoveMouseEvent(h, MOUSE_MOVE_MOVE, 0, 0, p), 0);
        QCOMPARE(lib()->AvMoveMouseEvent(h, MOUSE_MOVE_WHEEL, 0, 240, p), 0);
        QCOMPARE(lib()->AvMoveMouseEvent(h, MOUSE_MOVE_RELEASE, 0, 0, p), 0);
        p = QPoint(9000, 9000);
        QCOMPARE(lib()->AvMoveMouseEvent(h, MOUSE_MOVE_MOVE, 0, 0, p), 0);
        CPaneViewState view;
        QCOMPARE(lib()->AvGetPaneViewState(h, view), 0);
        QCOMPARE(view.dragOffset, QPoint(2000, 500));
        QCOMPARE(view.wheel, 240);
        QCOMPARE(view.mousePoint, QPoint(9000, 9000));
        QCOMPARE(view.mouseMode, int(MOUSE_MOVE_MOVE));
    }

    void libraryRefusesBadViewInput_data()
    {
        QTest::addColumn<QRectF>("shown");
        QTest::addColumn<QRectF>("whole");
        QTest::addColumn<int>("result");
        QTest::newRow("part") << QRectF(10, 10, 100, 50) << QRectF(0, 0, 640, 360) << 0;
        QTest::newRow("whole") << QRectF(0, 0, 640, 360) << QRectF(0, 0, 640, 360) << 0;
        QTest::newRow("empty whole") << QRectF(0, 0, 10, 10) << QRectF() << 2;
        QTest::newRow("outside") << QRectF(600, 300, 100, 100) << QRectF(0, 0, 640, 360) << 2;
    }

    void libraryRefusesBadViewInput()
    {
        QFETCH(QRectF, shown);
        QFETCH(QRectF, whole);
        QFETCH(int, result);
        int pane = 0;
        const N_HWND h = &pane;
        QCOMPARE(lib()->AvDigitalZoom(h, shown, whole), result);
        QPoint far(10001, 0);
        QCOMPARE(lib()->AvMoveMouseEvent(h, MOUSE_MOVE_MOVE, 0, 0, far),
                 int(SvcErr::INVALID_PARAM));
        QCOMPARE(lib()->AvRefreshDisplay(h, 0, 10), int(SvcErr::INVALID_PARAM));
        QCOMPARE(lib()->AvSetCtrlPanel(h, -1, 0, 0, 0, 0), int(SvcErr::INVALID_PARAM));
    }

    // --- tool commands

    void toolCommands()
    {
        auto pane = playingPane(ptz);
        QSignalSpy start(pane.get(), qOverload<N_HWND>(&VideoPlay::start_intercom));
        QSignalSpy stop(pane.get(), &VideoPlay::stop_intercom);
        pane->OnSetIntercom(true);
        QCOMPARE(start.count(), 1);
        QCOMPARE(start.at(0).at(0).value<N_HWND>(), pane->GetHwnd());
        pane->OnSetIntercom(false);
        pane->StopIntercom();
        QCOMPARE(stop.count(), 2);

        // Zoom on and off again: mode 0 and mouse PTZ back.
        pane->onClickZoom();
        QVERIFY(!pane->GetPtzManager()->IsMousePtzEnabled());
        pane->onClickZoom();
        QCOMPARE(pane->GetStatusInfo()->nMouseMode, 0);
        QVERIFY(pane->GetPtzManager()->IsMousePtzEnabled());

        QSignalSpy info(pane.get(), &VideoPlay::view_CameraInfo);
        QSignalSpy download(pane.get(), &VideoPlay::download_event);
        pane->OnViewCameraInfo();
        QCOMPARE(info.count(), 1);
        pane->OnDownload();
        QCOMPARE(download.count(), 1);
        const QDateTime begin = QDateTime::fromSecsSinceEpoch(
            download.at(0).at(0).value<N_TIME_T>());
        const QDateTime end = QDateTime::fromSecsSinceEpoch(download.at(0).at(1).value<N_TIME_T>());
        QCOMPARE(begin.time(), QTime(0, 0, 0));
        QCOMPARE(end.time(), QTime(23, 59, 59));
        QCOMPARE(begin.date(), end.date());
    }
};

HALVERN_TEST_MAIN(TestPaneMouse)
#include "tst_pane_mouse.moc"
