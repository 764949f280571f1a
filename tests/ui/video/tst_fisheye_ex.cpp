// The fisheye dialog of a screen: its mount and display-mode buttons, the
// styles that mark the chosen ones, what it emits, how the screen manager
// binds it to the selected pane, and how the pane hands the choice to the
// library, which lays the fisheye camera's picture out by it (Camera 02 of
// the simulated site is a fisheye camera).

#include "library_under_test.h"
#include "mouse_input.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "pane/action_manager.h"
#include "pane/video_play_ctrl.h"
#include "svc_pane_view.h"
#include "video/fisheye_ex.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using VideoTest::channelOf;

namespace {

bool isActive(QPushButton* b)
{
    return b->styleSheet().contains(QLatin1String("_active.png);border:0px;}"))
           && !b->styleSheet().contains(QLatin1String("hover"));
}

// The modes whose buttons the dialog shows.
QList<int> shownModes(const CFisheyeEx& dlg)
{
    QList<int> modes;
    for (int m = 0; m <= 12; ++m)
        if (QPushButton* b = dlg.ModeButton(m))
            if (b->isVisibleTo(const_cast<CFisheyeEx*>(&dlg)))
                modes << m;
    return modes;
}

QList<int> activeModes(const CFisheyeEx& dlg)
{
    QList<int> modes;
    for (int m = 0; m <= 12; ++m)
        if (QPushButton* b = dlg.ModeButton(m))
            if (isActive(b))
                modes << m;
    return modes;
}

// The luma plane of the newest picture the library drew into the handle.
QByteArray lumaOf(N_HWND h)
{
    CVideoData data;
    lib()->AvGetVideoData(h, data);
    return data.nValid ? data.y : QByteArray();
}

// A shown page with a screen manager of four panes.
struct FourPanes
{
    QWidget page;
    VideoManager* m = new VideoManager(&page);

    FourPanes()
    {
        m->Init(0, true, 4);
        page.resize(800, 600);
        m->resize(800, 600);
        page.show();
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(&page); }
};

} // namespace

Q_DECLARE_METATYPE(FISHEYE_FIX_MODE_E)
Q_DECLARE_METATYPE(FISHEYE_PTZ_MODE_E)

class TestFisheyeEx : public QObject
{
    Q_OBJECT

    CHN_ID camera1 = -1;
    CHN_ID fisheye = -1;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<FISHEYE_FIX_MODE_E>("FISHEYE_FIX_MODE_E");
        qRegisterMetaType<FISHEYE_PTZ_MODE_E>("FISHEYE_PTZ_MODE_E");
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera1 = channelOf("Camera 01");
        fisheye = channelOf("Camera 02");
        QVERIFY(camera1 > 0 && fisheye > 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void newDialogShowsCeilingModes()
    {
        CFisheyeEx dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Fisheye Mode"));
        QCOMPARE(dlg.objectName(), QStringLiteral("PopWindBackgroud"));
        QCOMPARE(shownModes(dlg), (QList<int>{0, 1, 2, 3, 4, 7, 8}));
        QCOMPARE(activeModes(dlg), QList<int>{0});
        QCOMPARE(dlg.ModeButton(2)->toolTip(), QStringLiteral("360° Panoramic + 1PTZ"));
        QCOMPARE(dlg.ModeButton(2)->size(), QSize(40, 40));
        QCOMPARE(dlg.Pane(), -1);
        QVERIFY(!dlg.ModeButton(5) && !dlg.ModeButton(6));
        // Every picture a button's style names is compiled in.
        const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
        int pictures = 0;
        for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
            auto it = url.globalMatch(b->styleSheet());
            while (it.hasNext()) {
                const QString path = it.next().captured(1);
                QVERIFY2(QFile::exists(path), qPrintable(path));
                ++pictures;
            }
        }
        QCOMPARE(pictures, 2 * 1 + 12 * 2); // two buttons active (one picture), twelve normal
    }

    void wallMountFallsBackToOriginal()
    {
        CFisheyeEx dlg;
        dlg.SetPane(3, QStringLiteral("Camera 02"));
        dlg.SetMode(0, 2);
        dlg.show();
        const int before = dlg.sizeHint().width();
        QSignalSpy spy(&dlg, &CFisheyeEx::fisheye_fixptzmode);
        dlg.findChild<QPushButton*>(QStringLiteral("btnWall"))->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
        QCOMPARE(spy.at(0).at(1).value<FISHEYE_FIX_MODE_E>(), FISHEYE_FIX_WALL);
        QCOMPARE(spy.at(0).at(2).value<FISHEYE_PTZ_MODE_E>(), FISHEYE_PTZ_ORIGINAL);
        QCOMPARE(spy.at(0).at(3).toBool(), false);
        QCOMPARE(shownModes(dlg), (QList<int>{0, 9, 10, 11, 12}));
        QCOMPARE(activeModes(dlg), QList<int>{0});
        QVERIFY(dlg.sizeHint().width() < before);

        // The chosen mount and mode again: nothing to tell.
        dlg.findChild<QPushButton*>(QStringLiteral("btnWall"))->click();
        dlg.ModeButton(0)->click();
        QCOMPARE(spy.count(), 1);
        dlg.ModeButton(10)->click();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(2).value<FISHEYE_PTZ_MODE_E>(), FISHEYE_PTZ_PANORAMA_3PTZ);
        QCOMPARE(spy.at(1).at(3).toBool(), true);
    }

    void libraryModesStyleOneButton_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("active");
        QTest::newRow("360 + 6PTZ") << 0 << 3 << QList<int>{3};
        QTest::newRow("desk 180") << 1 << 1 << QList<int>{1};
        QTest::newRow("reserved 5") << 0 << 5 << QList<int>{};
        QTest::newRow("reserved 6") << 2 << 6 << QList<int>{};
    }
    void libraryModesStyleOneButton()
    {
        QFETCH(int, mount);
        QFETCH(int, mode);
        QFETCH(QList<int>, active);
        CFisheyeEx dlg;
        QSignalSpy spy(&dlg, &CFisheyeEx::fisheye_fixptzmode);
        dlg.SetMode(mount, mode);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(activeModes(dlg), active);
        // A later choice restyles normally, also after a mode without a button.
        const int next = mount == 2 ? 9 : 4;
        dlg.ModeButton(next)->click();
        QCOMPARE(activeModes(dlg), QList<int>{next});
        QCOMPARE(spy.count(), 1);
    }

    void closeClearsOpenAndDragMovesOnlyByTitle()
    {
        CFisheyeEx dlg;
        dlg.SetOpen(true);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.move(100, 100);
        const QPoint start = dlg.pos();
        QWidget* body = dlg.findChild<QWidget*>(QStringLiteral("widget"));
        QTest::mousePress(&dlg, Qt::LeftButton, {}, body->geometry().center());
        QMouseEvent move(QEvent::MouseMove, body->geometry().center() + QPoint(30, 30),
                         dlg.mapToGlobal(body->geometry().center() + QPoint(30, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &move);
        QTest::mouseRelease(&dlg, Qt::LeftButton, {}, body->geometry().center());
        QCOMPARE(dlg.pos(), start);

        dlg.findChild<QPushButton*>(QStringLiteral("MiniCloseBtn"))->click();
        QVERIFY(!dlg.IsOpen());
        QVERIFY(!dlg.isVisible());
    }

    // The manager binds the dialog to the selected fisheye pane with the
    // library's setting, relays choices to it, and hides the dialog for a
    // pane without a fisheye camera.
    void managerFollowsSelectionAndAppliesModes()
    {
        FourPanes panes;
        QVERIFY(panes.Exposed());
        VideoManager* m = panes.m;
        VideoPlay* fish = m->Pane(0);
        VideoPlay* plain = m->Pane(1);
        fish->PlayLive(fisheye, 0, false, false, PLAY_TYPE_LIVE);
        plain->PlayLive(camera1, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(fish->GetStatusInfo()->nPlayStatus, 2);
        QTRY_COMPARE(plain->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(lib()->AvSetFishEyePtzFixMode(fish->GetHwnd(), FISHEYE_PTZ_FISH_3PTZ,
                                               FISHEYE_FIX_TABLE),
                 0);

        CFisheyeEx* dlg = m->GetFisheye();
        QVERIFY(dlg);
        emit fish->show_fisheye(0);
        QVERIFY(dlg->isVisible());
        QVERIFY(dlg->IsOpen());
        QCOMPARE(dlg->Pane(), 0);
        int mount = -1, mode = -1;
        dlg->GetMode(&mount, &mode);
        QCOMPARE(mount, 1);
        QCOMPARE(mode, 4);
        CChannelBean channel;
        QCOMPARE(lib()->GetChnInfo(fisheye, channel), 0);
        QCOMPARE(dlg->Title(), QString::fromStdString(channel.name));

        // A choice reaches the library for that pane, and its picture follows.
        QTRY_VERIFY(!lumaOf(fish->GetHwnd()).isEmpty());
        dlg->findChild<QPushButton*>(QStringLiteral("btnWall"))->click();
        dlg->ModeButton(9)->click();
        tagFisheyePlayerPtzMode ptz = FISHEYE_PTZ_ORIGINAL;
        tagFisheyePlayerfFixMode fix = FISHEYE_FIX_CEIL;
        QCOMPARE(lib()->AvGetFishEyePtzFixMode(fish->GetHwnd(), ptz, fix), 0);
        QCOMPARE(int(fix), 2);
        QCOMPARE(int(ptz), 9);

        // Selecting the plain camera hides the dialog but keeps it open.
        m->SetSelPane(1);
        QVERIFY(!dlg->isVisible());
        QVERIFY(dlg->IsOpen());
        // Back on the fisheye pane it comes back with that pane's setting.
        m->SetSelPane(0);
        QVERIFY(dlg->isVisible());
        dlg->GetMode(&mount, &mode);
        QCOMPARE(mount, 2);
        QCOMPARE(mode, 9);
        // The button toggles it off for the selected pane.
        emit fish->show_fisheye(0);
        QVERIFY(!dlg->isVisible());
        QVERIFY(!dlg->IsOpen());
        // Regression: a pane that does not exist left the dialog shown and
        // bound to nothing.
        m->onShowFisheye(40);
        QVERIFY(!dlg->isVisible());
        QVERIFY(!dlg->IsOpen());
    }

    // A dewarped view takes the pane's mouse: a drag turns the view, the
    // bar offers no digital zoom and a snapshot also keeps the view shown.
    // The round picture gives the mouse back, and so does the next play.
    void dewarpedViewTakesTheMouse()
    {
        FourPanes panes;
        QVERIFY(panes.Exposed());
        VideoManager* m = panes.m;
        VideoPlay* fish = m->Pane(0);
        fish->PlayLive(fisheye, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(fish->GetStatusInfo()->nPlayStatus, 2);
        QVERIFY(fish->GetPlayCtrl()->btnZoom->isVisibleTo(fish->GetPlayCtrl()));
        fish->GetPlayCtrl()->btnFisheye->click();
        CFisheyeEx* dlg = m->GetFisheye();
        QVERIFY(dlg->isVisible());

        dlg->ModeButton(2)->click(); // "360° Panoramic + 1PTZ"
        QCOMPARE(fish->GetStatusInfo()->nMouseMode, int(VIDEO_AREA_FISHEYE));
        QVERIFY(!fish->GetPlayCtrl()->btnZoom->isVisibleTo(fish->GetPlayCtrl()));
        HalvernTest::drag(fish, QPoint(100, 100), QPoint(160, 130));
        CPaneViewState view;
        lib()->AvGetPaneViewState(fish->GetHwnd(), view);
        QCOMPARE(view.mouseMode, int(MOUSE_MOVE_RELEASE));
        QVERIFY(view.dragOffset.x() > 0 && view.dragOffset.y() > 0);
        QStringList shots;
        connect(fish, &VideoPlay::snap_finished, this, [&](QString& p) { shots << p; });
        fish->GetPlayCtrl()->btnSnap->click();
        QCOMPARE(shots.size(), 2);
        const int dot = shots[0].lastIndexOf(QLatin1Char('.'));
        QCOMPARE(shots[1], shots[0].left(dot) + QStringLiteral("_fisheye") + shots[0].mid(dot));
        QVERIFY(QFile::exists(shots[1]));

        dlg->ModeButton(0)->click(); // "Original Image"
        QCOMPARE(fish->GetStatusInfo()->nMouseMode, int(VIDEO_AREA_NORMAL));
        QVERIFY(fish->GetPlayCtrl()->btnZoom->isVisibleTo(fish->GetPlayCtrl()));

        // Dewarped again, then another camera in the pane: it starts with
        // the ordinary mouse.
        dlg->ModeButton(2)->click();
        QCOMPARE(fish->GetStatusInfo()->nMouseMode, int(VIDEO_AREA_FISHEYE));
        fish->PlayLive(camera1, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(fish->GetStatusInfo()->lChnId, camera1);
        QCOMPARE(fish->GetStatusInfo()->nMouseMode, int(VIDEO_AREA_NORMAL));
    }

    // The dialog serves one pane: a swap closes it, and after Close All the
    // next play and click of that pane do not bring it back.
    void swapAndCloseAllCloseTheDialog()
    {
        FourPanes panes;
        QVERIFY(panes.Exposed());
        VideoManager* m = panes.m;
        VideoPlay* fish = m->Pane(0);
        fish->PlayLive(fisheye, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(fish->GetStatusInfo()->nPlayStatus, 2);
        CFisheyeEx* dlg = m->GetFisheye();
        fish->GetPlayCtrl()->btnFisheye->click();
        QVERIFY(dlg->isVisible());

        m->OnSwapWnd(0, 1);
        QVERIFY(!dlg->isVisible());
        m->OnSwapWnd(1, 0);
        fish->GetPlayCtrl()->btnFisheye->click();
        QVERIFY(dlg->isVisible());

        fish->GetActions()->actCloseAll->trigger();
        QVERIFY(!dlg->isVisible());
        QVERIFY(!dlg->IsOpen());
        fish->PlayLive(fisheye, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(fish->GetStatusInfo()->nPlayStatus, 2);
        HalvernTest::sendMouse(fish, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton,
                               Qt::LeftButton);
        HalvernTest::sendMouse(fish, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton,
                               Qt::NoButton);
        QCOMPARE(m->GetSelPane(), 0);
        QVERIFY(!dlg->isVisible());
    }

    void paneIgnoresOtherIndexesAndShowsRefusals()
    {
        VideoPlay pane(true, 2, 0);
        pane.resize(320, 240);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.PlayLive(fisheye, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane.GetStatusInfo()->nPlayStatus, 2);
        QSignalSpy style(&pane, &VideoPlay::set_panestyle);
        pane.SetFisheyeFixPtzMode(1, 0, 3);
        QCOMPARE(style.count(), 0);
        tagFisheyePlayerPtzMode ptz = FISHEYE_PTZ_ORIGINAL;
        tagFisheyePlayerfFixMode fix = FISHEYE_FIX_CEIL;
        lib()->AvGetFishEyePtzFixMode(pane.GetHwnd(), ptz, fix);
        QCOMPARE(int(ptz), 0);
        pane.SetFisheyeFixPtzMode(2, 0, 3);
        QCOMPARE(style.count(), 1);
        QCOMPARE(style.at(0).at(0).toInt(), 2);
        lib()->AvGetFishEyePtzFixMode(pane.GetHwnd(), ptz, fix);
        QCOMPARE(int(ptz), 3);
    }

    // The library: only a fisheye camera's live play takes a layout, and
    // only one that suits the mount; the drawn picture changes with it.
    void libraryLaysOutTheFisheyePicture()
    {
        VideoPlay fish(true, 0, 0);
        VideoPlay plain(true, 1, 0);
        for (VideoPlay* p : {&fish, &plain}) {
            p->resize(320, 240);
            p->show();
            QVERIFY(QTest::qWaitForWindowExposed(p));
        }
        fish.PlayLive(fisheye, 0, false, false, PLAY_TYPE_LIVE);
        plain.PlayLive(camera1, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(fish.GetStatusInfo()->nPlayStatus, 2);
        QTRY_COMPARE(plain.GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(lib()->AvSetFishEyePtzFixMode(plain.GetHwnd(), FISHEYE_PTZ_180, FISHEYE_FIX_CEIL),
                 8);
        QCOMPARE(
            lib()->AvSetFishEyePtzFixMode(fish.GetHwnd(), FISHEYE_PTZ_360_1PTZ, FISHEYE_FIX_WALL),
            2);
        QCOMPARE(lib()->AvSetFishEyePtzFixMode(fish.GetHwnd(), tagFisheyePlayerPtzMode(5),
                                               FISHEYE_FIX_CEIL),
                 2);
        QCOMPARE(lib()->AvSetFishEyePtzFixMode(nullptr, FISHEYE_PTZ_ORIGINAL, FISHEYE_FIX_CEIL),
                 int(SvcErr::INVALID_PARAM));

        // The round picture leaves its corners black; the panorama fills them.
        const auto cornerLuma = [&fish] {
            CVideoData d;
            lib()->AvGetVideoData(fish.GetHwnd(), d);
            return d.nValid ? int(static_cast<unsigned char>(d.y.at(2 * d.nWidth + 2))) : -1;
        };
        QTRY_VERIFY(cornerLuma() >= 0);
        QTRY_VERIFY(cornerLuma() <= 17);
        QCOMPARE(
            lib()->AvSetFishEyePtzFixMode(fish.GetHwnd(), FISHEYE_PTZ_PANORAMA, FISHEYE_FIX_WALL),
            0);
        QTRY_VERIFY(cornerLuma() > 17);
    }
};

HALVERN_TEST_MAIN(TestFisheyeEx)
#include "tst_fisheye_ex.moc"
