// "Play To Video Wall" of the e-map: the offered walls with the first one's
// scene, the stream and mode rows by the number of channels, OK playing into
// the chosen pane (several channels by the chosen mode), and the map's action
// opening it with its channels; a video pane's "Select Video Wall" waiting
// for a wall and a pane; the hover preview of a channel.

#include "emap/map_widget.h"
#include "library_events.h"
#include "page_said.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video/video_play.h"
#include "wall/preview_widget.h"
#include "wall/wall_scene.h"
#include "wall/wall_select.h"
#include "wall/wall_select_dlg.h"
#include "wall_scene_reads.h"
#include "wall_site.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using HalvernTest::PageSaid;

// Runs against a simulated site with two cameras and three video walls, started once for the whole
// class, so the tests share one service and whatever they leave playing on a wall. Each dialog
// test builds its own dialog on the stack under the hidden host, drives it through its widgets,
// then checks the dialog's canvas or the scene read back from the library. Playing finishes later
// than the click that starts it, so those checks poll instead of comparing at once. The channel
// ids found at start-up are what the tests play and expect back.
class TestWallSelect : public QObject
{
    Q_OBJECT

    QWidget host;
    // Both ids stay -1 until initTestCase has found the cameras; real ids are above 0, which lets
    // 0 stand for "nothing playing" in the checks further down.
    qint64 m_cam1 = -1;
    qint64 m_cam2 = -1;

private slots:
    // The order matters: the site is written before the service starts, and the channels are
    // looked up after the login. A failed check here makes Qt Test skip the test functions, so
    // none of them runs with an id of -1.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 3}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_cam1 = HalvernTest::firstChannelOf("Camera 01");
        m_cam2 = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(m_cam1 > 0 && m_cam2 > 0);
        host.resize(1000, 800);
    }
    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void opensOnTheFirstWallWithTheAutomaticStream()
    {
        WallSelect dlg(1, &host);
        QVERIFY(dlg.WallBox()->count() > 0);
        QCOMPARE(dlg.WallBox()->currentIndex(), 0);
        QVERIFY(dlg.Canvas()->HasWall());
        QCOMPARE(dlg.Canvas()->Wall().lWallId, dlg.WallBox()->currentData().toLongLong());
        // Windows here are only chosen: locked, and no LED shows.
        for (const CVideoWallSceneWndBean& w : dlg.Canvas()->GetScene().listWnd)
            QCOMPARE(w.bLocked, 1);
        QVERIFY(dlg.Canvas()->GetScene().listLed.empty());
        QStringList texts;
        QList<int> values;
        for (int i = 0; i < dlg.StreamBox()->count(); ++i) {
            texts << dlg.StreamBox()->itemText(i);
            values << dlg.StreamBox()->itemData(i).toInt();
        }
        // An item's index is not its stream number: "Sub" is at index 2 and carries 1. The first
        // entry carries 255, which GetStream() returns while no stream has been picked.
        QCOMPARE(texts, (QStringList{"", "Main", "Sub", "Third"}));
        QCOMPARE(values, (QList<int>{255, 0, 1, 2}));
        QCOMPARE(dlg.GetStream(), 255);
        QVERIFY(!dlg.IsPlayOnScreen());
    }

    // A video pane's "Select Video Wall" takes no wall for the operator: OK
    // before a wall and a pane are chosen says so and keeps the dialog open;
    // with a pane chosen it closes and hands that pane over.
    void selectDialogWaitsForAWallAndAPane()
    {
        PageSaid said;
        WallSelectDlg dlg(&host);
        // show() instead of exec() keeps control in the test, which can then click OK several
        // times and look at the dialog in between.
        dlg.show();
        QVERIFY(dlg.WallBox()->count() > 0);
        QCOMPARE(dlg.WallBox()->currentIndex(), -1);
        QVERIFY(!dlg.Canvas()->HasWall());
        dlg.OkButton()->click();
        QCOMPARE(said.pops, (QList<QPair<int, QString>>{
                                qMakePair(1, QString("Please select a window that is bound to "
                                                     "a decoding channel."))}));
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.GetSelectedPane());

        dlg.WallBox()->setCurrentIndex(0);
        QVERIFY(dlg.Canvas()->HasWall());
        QCOMPARE(dlg.Canvas()->Wall().lWallId, dlg.WallBox()->itemData(0).toLongLong());
        // The wall shown, no pane picked yet: OK still asks for one.
        QVERIFY(!dlg.Canvas()->GetCurPane());
        dlg.OkButton()->click();
        // The count shows that the second click gave a message of its own; comparing last with
        // first shows that it is the same one.
        QCOMPARE(said.pops.size(), 2);
        QCOMPARE(said.pops.last(), said.pops.first());
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.Canvas()->Windows().isEmpty());
        WallPane* pane = dlg.Canvas()->Windows().first()->Pane(0);
        QVERIFY(pane);
        QTest::mouseClick(pane, Qt::LeftButton);
        QCOMPARE(dlg.Canvas()->GetCurPane(), pane);
        dlg.OkButton()->click();
        // Still two messages: the accepted OK adds none.
        QCOMPARE(said.pops.size(), 2);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.GetSelectedPane(), pane);
    }

    // The modes are 0 for one channel, 1 for several and 2 for choosing a pane without playing;
    // the two flags tell which rows must show.
    void rowsFollowTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stream");
        QTest::addColumn<bool>("playMode");
        QTest::newRow("one channel") << 0 << true << false;
        QTest::newRow("several") << 1 << true << true;
        QTest::newRow("pane only") << 2 << false << false;
    }

    void rowsFollowTheMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, stream);
        QFETCH(bool, playMode);
        WallSelect dlg(1, &host);
        dlg.SetMultiChannel(mode);
        // isVisible() is false for children of a window not yet shown, so without this the rows
        // expecting a visible widget would fail.
        dlg.show();
        QCOMPARE(dlg.StreamBox()->isVisible(), stream);
        QCOMPARE(dlg.findChild<QRadioButton*>("rdo_toScreen")->isVisible(), playMode);
        QCOMPARE(dlg.findChild<QLabel*>("lab_Model")->isVisible(), playMode);
    }

    void okPlaysTheChannelInTheChosenPaneAndStaysOpen()
    {
        WallSelect dlg(1, &host);
        dlg.SetMultiChannel(0);
        dlg.SetChannels({m_cam2});
        dlg.show();
        dlg.StreamBox()->setCurrentIndex(2); // "Sub"
        QVERIFY(!dlg.Canvas()->Windows().isEmpty());
        WallPane* pane = dlg.Canvas()->Windows().first()->Pane(0);
        QVERIFY(pane);
        QTest::mouseClick(pane, Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QCOMPARE(dlg.GetSelectedPane(), pane);
        // The channel reaches the pane some time after the click, so this polls; the stream is
        // compared once the channel is there. Index 2 of the stream box gives stream 1.
        QTRY_COMPARE(pane->Channel(), m_cam2);
        QCOMPARE(pane->Stream(), 1);
        QVERIFY(dlg.isVisible());
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
    }

    // Several channels from the chosen pane on: "Play on Screen" fills the
    // chosen window only, "Play on Wall" goes on into the next window.
    void severalChannelsFollowTheChosenMode_data()
    {
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("Play on Screen") << true;
        QTest::newRow("Play on Wall") << false;
    }

    void severalChannelsFollowTheChosenMode()
    {
        QFETCH(bool, onScreen);
        CServiceManager* mgr = CServiceManager::GetInstance();
        std::list<CVideoWallInfo> walls;
        QCOMPARE(mgr->VideoWallGetList(walls), 0);
        long long kv = -1;
        // There is no break, so the last KV wall in the list is taken; with none, kv stays -1 and
        // the check below stops the test.
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_KV)
                kv = w.lWallId;
        QVERIFY(kv > 0);
        int first = -1;
        int second = -1;
        {
            // Two windows of four panes side by side on the wall.
            WallScene setUp(true, &host);
            // h is 5040: the first window covers 0 to 5039 and the second starts at 5040, so they
            // touch without overlapping.
            const int h = 10080 / 2;
            QVERIFY(
                HalvernTest::openLiveCanvas(setUp, kv, {QRect(0, 0, h, h), QRect(h, 0, h, h)}, 3));
            // Window ids are not known beforehand, so the windows are told apart by number. The
            // ids are kept as plain ints because the canvas is gone after this block.
            for (WallScreen* w : setUp.Windows())
                (w->Window().nWndNo == 1 ? first : second) = w->WndId();
        }
        QVERIFY(first > 0 && second > 0);

        WallSelect dlg(1, &host);
        dlg.SetMultiChannel(1);
        dlg.SetChannels({m_cam1, m_cam2, m_cam1, m_cam2});
        dlg.show();
        const int index = dlg.WallBox()->findData(QVariant::fromValue(qint64(kv)));
        QVERIFY(index >= 0);
        dlg.WallBox()->setCurrentIndex(index);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the test emits it to act as the operator.
        emit dlg.WallBox()->activated(index);
        QCOMPARE(dlg.Canvas()->Wall().lWallId, kv);
        dlg.findChild<QRadioButton*>(onScreen ? "rdo_toScreen" : "rdo_toWall")->click();
        QCOMPARE(dlg.IsPlayOnScreen(), onScreen);
        dlg.Canvas()->SelectPane(first, 1);
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.Canvas()->IsBusy(), 10000);

        // Read only after the canvas is idle, so that this one snapshot holds the result for all
        // four channels.
        const CVideoWallScene scene = HalvernTest::wallSceneOf(kv);
        // Gives 0 both for a pane not found and for one with nothing playing.
        auto playing = [&](int wnd, int sub) -> qint64 {
            const CVideoWallSceneSubWndInfo* pane = HalvernTest::wallPaneOf(scene, wnd, sub);
            return pane && pane->nPlayType != 0 ? pane->lChnId : 0;
        };
        // Playing starts at pane 1, so pane 0 stays empty and panes 1 to 3 take cam1, cam2 and
        // cam1. The fourth channel, cam2, finds no room: it is dropped with "Play on Screen" and
        // goes to pane 0 of the second window with "Play on Wall".
        QCOMPARE(playing(first, 0), 0LL);
        QCOMPARE(playing(first, 1), m_cam1);
        QCOMPARE(playing(first, 2), m_cam2);
        QCOMPARE(playing(first, 3), m_cam1);
        QCOMPARE(playing(second, 0), onScreen ? 0LL : m_cam2);
        QCOMPARE(playing(second, 1), 0LL);
        // Both rows use the same wall, so its panes are stopped, and the stop waited for, before
        // the dialog goes.
        dlg.Canvas()->StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.Canvas()->IsBusy(), 10000);
    }

    void previewPlaysOnlyWhenAllowedAndStopsWhenHidden()
    {
        PreviewWidget preview;
        preview.PlayPreview(m_cam1);
        QVERIFY(!preview.isVisible());
        // Pending events are delivered first; otherwise a playback started by mistake might not
        // show in the status yet.
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(preview.Pane()->GetStatusInfo()->nPlayStatus, 0);
        preview.SetPreviewHidden(false);
        preview.PlayPreview(m_cam1);
        QVERIFY(preview.isVisible());
        QTRY_COMPARE(preview.Pane()->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(preview.Pane()->GetStatusInfo()->lChnId, m_cam1);
        // Hiding alone must end the playback; nothing else here asks it to stop.
        preview.hide();
        QTRY_COMPARE(preview.Pane()->GetStatusInfo()->nPlayStatus, 0);
    }

    void mapActionOpensThePopupWithItsChannels()
    {
        MapWidget map(&host);
        // An empty list creates no popup at all. After that the number of channels sets the mode,
        // one giving 0 and two giving 1, and the second call replaces the channels of the first.
        map.PlayToWall({});
        QVERIFY(!map.WallPopup());
        map.PlayToWall({m_cam1});
        QVERIFY(map.WallPopup() && map.WallPopup()->isVisible());
        QCOMPARE(map.WallPopup()->Mode(), 0);
        QCOMPARE(map.WallPopup()->Channels(), QList<CHN_ID>{m_cam1});
        map.PlayToWall({m_cam1, m_cam2});
        QCOMPARE(map.WallPopup()->Mode(), 1);
        QCOMPARE(map.WallPopup()->Channels(), (QList<CHN_ID>{m_cam1, m_cam2}));
        map.WallPopup()->close();
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this .cpp and not in
// a header.
HALVERN_TEST_MAIN(TestWallSelect)
#include "tst_wall_select.moc"
