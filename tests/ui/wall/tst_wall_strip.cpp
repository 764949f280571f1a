// The wall window's title strip (edit, lock and close of the selected
// window, coordinates while the canvas asks for them), the volume pop-up and
// "Audio Management", and on the live KV wall the control panel's window
// strip: full screen, the pane's sound and volume, and a pane's recording
// paused, sped up and moved through the library.

#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_rc.h"
#include "skin_switch.h"
#include "test_env.h"
#include "timeline/playback_timeline_form.h"
#include "wall/wall_audio.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_query_record.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen_status.h"
#include "wall_canvas.h"
#include "wall_scene_reads.h"
#include "wall_site.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_time_edit.h"
#include "widgets/slider_display.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using HalvernTest::lib;

namespace {

CVideoWallSceneWndBean wallStripWindow(int id, const QRect& rect, int locked = 0)
{
    CVideoWallSceneWndBean w;
    w.nWndId = id;
    w.nWndNo = id;
    w.rcPos = rect;
    w.bLocked = locked;
    return w;
}

// A canvas of a 3 x 2 wall of 1080p screens of its own, nothing of it in
// the library, with two windows.
struct StripCanvas
{
    WallScene canvas{false, nullptr};
    StripCanvas(int usable, int kind = VIDEO_WALL_KV, int lockedFirst = 0)
    {
        canvas.nWorkMode = 2;
        canvas.resize(600, 300);
        CVideoWallInfo wall;
        wall.lWallId = 9100;
        wall.nWallType = kind;
        wall.nCols = 3;
        wall.nRows = 2;
        wall.nVideoFmt = VIDEO_FMT_1080P25;
        CADUCapability cap;
        cap.bUsable = (unsigned char)usable;
        cap.nMaxWnd = 64;
        canvas.SetWall(wall, cap);
        CVideoWallScene scene;
        scene.lWallId = wall.lWallId;
        scene.listWnd.push_back(
            wallStripWindow(1, QRect(QPoint(0, 0), QPoint(10079, 10079)), lockedFirst));
        scene.listWnd.push_back(
            wallStripWindow(2, QRect(QPoint(20160, 10080), QPoint(30239, 20159))));
        canvas.SetScene(scene);
        canvas.show();
    }
    WallScreen* window(int i) { return canvas.Windows().at(i); }
};

QStringList shownTitleParts(WallScreen* w)
{
    QStringList out;
    WallScreenStatus* t = w->Title();
    if (!t->isVisibleTo(w))
        return {"hidden"};
    if (t->btnEdit->isVisibleTo(t))
        out << "edit";
    if (t->btnLock->isVisibleTo(t))
        out << "lock";
    if (t->btnClose->isVisibleTo(t))
        out << "close";
    if (t->labelArea->isVisibleTo(t))
        out << t->labelArea->text();
    return out;
}

} // namespace

class TestWallStrip : public QObject
{
    Q_OBJECT
    QWidget host;
    qint64 m_kv = -1;
    qint64 m_cam1 = -1;
    std::list<long long> m_outputs;

    // The live KV wall in a canvas with the panel bound to it; the first
    // window's first pane selected.
    void showLiveWall(WallScene& canvas, WallCtrlPanel& panel)
    {
        QVERIFY(HalvernTest::showLiveWall(canvas, m_kv));
        QVERIFY(!canvas.Windows().isEmpty());
        canvas.SelectPane(canvas.Windows().first()->WndId(), 0);
        panel.SetScene(&canvas);
        panel.resize(900, 200);
    }

    int firstWnd() { return HalvernTest::wallSceneOf(m_kv).listWnd.front().nWndId; }

    const CVideoWallSceneSubWndInfo paneNow(int wnd, int sub)
    {
        const CVideoWallScene scene = HalvernTest::wallSceneOf(m_kv);
        const CVideoWallSceneSubWndInfo* p = HalvernTest::wallPaneOf(scene, wnd, sub);
        return p ? *p : CVideoWallSceneSubWndInfo();
    }

private slots:
    void initTestCase()
    {
        HalvernTest::WallSite site;
        QVERIFY(HalvernTest::startWallSite(site));
        m_kv = site.kv.lWallId;
        m_cam1 = site.cam1;
        QVERIFY(m_kv > 0 && m_cam1 > 0);
        QCOMPARE(lib()->VideoWallGetAudioOutChnlList(m_kv, m_outputs), 0);
        QVERIFY(m_outputs.size() >= 1);
        host.resize(1200, 800);
    }

    // ---- Title strip ------------------------------------------------------

    void titleFollowsSelectionLockAndOperations_data()
    {
        QTest::addColumn<int>("usable");
        QTest::addColumn<int>("locked");
        QTest::addColumn<QStringList>("selected");
        // The canvas edits a window's place, so Edit is offered beside Close.
        QTest::newRow("unlocked") << 1 << 0 << QStringList{"edit", "close"};
        QTest::newRow("locked") << 1 << 1 << QStringList{"edit", "lock", "close"};
        // Without window operations the strip does not show on selection.
        QTest::newRow("no operations") << 0 << 0 << QStringList{"hidden"};
    }
    void titleFollowsSelectionLockAndOperations()
    {
        QFETCH(int, usable);
        QFETCH(int, locked);
        QFETCH(QStringList, selected);
        // A new scene has no window selected: no strip until a pane is clicked.
        StripCanvas c(usable, VIDEO_WALL_KV, locked);
        QCOMPARE(shownTitleParts(c.window(0)), QStringList{"hidden"});
        QTest::mouseClick(c.window(0)->Pane(0), Qt::LeftButton);
        QCOMPARE(shownTitleParts(c.window(0)), selected);
        QCOMPARE(shownTitleParts(c.window(1)), QStringList{"hidden"});
        // Another window selected: the first one's strip goes.
        c.canvas.SelectPane(2, 0);
        QCOMPARE(shownTitleParts(c.window(0)), QStringList{"hidden"});
    }

    // In either skin the selected window's strip lies inside the window along
    // its top edge with its marks whole at 16 x 16, the window number at its
    // left; the panes stay where they were, and the pane's own marks keep
    // clear of the strip.
    void titleLiesOverTheTopEdgeWithoutMovingThePanes_data() { HalvernTest::addSkinSheetRows(); }
    void titleLiesOverTheTopEdgeWithoutMovingThePanes()
    {
        QFETCH(QString, sheet);
        StripCanvas c(1, VIDEO_WALL_KV, 1);
        c.canvas.setStyleSheet(HalvernTest::skinSheet(sheet));
        WallScreen* w = c.window(0);
        QVERIFY(w->SetLayout(3));
        QCoreApplication::sendPostedEvents();
        w->layout()->activate();
        auto paneRects = [&] {
            QList<QRect> out;
            for (WallPane* p : w->Panes())
                out << QRect(p->mapTo(&c.canvas, QPoint(0, 0)), p->size());
            return out;
        };
        const QList<QRect> before = paneRects();
        QTest::mouseClick(w->Pane(1), Qt::LeftButton);
        QCOMPARE(shownTitleParts(w), (QStringList{"edit", "lock", "close"}));
        QCoreApplication::sendPostedEvents();
        w->layout()->activate();
        QCOMPARE(paneRects(), before);
        WallScreenStatus* t = w->Title();
        QVERIFY(w->rect().contains(t->geometry()));
        QCOMPARE(t->geometry().top(), 0);
        for (QWidget* b : {static_cast<QWidget*>(t->btnEdit), static_cast<QWidget*>(t->btnLock),
                           static_cast<QWidget*>(t->btnClose)}) {
            QCOMPARE(b->size(), QSize(16, 16));
            QVERIFY(t->rect().contains(QRect(b->mapTo(t, QPoint(0, 0)), b->size())));
        }
        QLabel* number = w->findChild<QLabel*>("labelWndNo", Qt::FindDirectChildrenOnly);
        QVERIFY(number && number->isVisibleTo(w));
        QCOMPARE(number->pos(), QPoint(0, 0));
        // The marks of the top row's panes sit below the strip.
        WallPaneStatus* marks = w->Pane(1)->StateStrip();
        QVERIFY(marks->mapTo(w, QPoint(0, 0)).y() >= WallScreenStatus::kHeight);
    }

    void titleShowsCoordinatesInOutputPixels()
    {
        StripCanvas c(1, VIDEO_WALL_KV, 1);
        c.canvas.SelectPane(1, 0);
        emit c.canvas.show_screen_coord(true);
        // Only the corners, even on a locked window; every window shows them.
        QCOMPARE(shownTitleParts(c.window(0)), QStringList{"(X1:0,Y1:0),(X2:1919,Y2:1079)"});
        QCOMPARE(shownTitleParts(c.window(1)), QStringList{"(X1:3840,Y1:1080),(X2:5759,Y2:2159)"});
        // The panes keep below the strip while it shows.
        QTRY_VERIFY(c.window(1)->Pane(0)->geometry().top() >= WallScreenStatus::kHeight);
        emit c.canvas.show_screen_coord(false);
        QCOMPARE(shownTitleParts(c.window(0)), (QStringList{"edit", "lock", "close"}));
        QCOMPARE(shownTitleParts(c.window(1)), QStringList{"hidden"});
        QTRY_VERIFY(c.window(1)->Pane(0)->geometry().top() < WallScreenStatus::kHeight);
    }

    void titleEditOfferedWhereTheCanvasEditsAndNotInFullScreen()
    {
        StripCanvas c(1);
        WallScreen* w = c.window(0);
        c.canvas.SelectPane(1, 0);
        // The canvas edits the window's place: the button is offered.
        QCOMPARE(shownTitleParts(w), (QStringList{"edit", "close"}));
        // With nobody to edit it a click would do nothing: no button.
        disconnect(w, &WallScreen::edit_screen, nullptr, nullptr);
        w->UpdateTitle();
        QCOMPARE(shownTitleParts(w), QStringList{"close"});
        QList<int> edited;
        connect(w, &WallScreen::edit_screen, this,
                [&](CVideoWallSceneWndInfo& b) { edited << b.nWndId; });
        w->UpdateTitle();
        QCOMPARE(shownTitleParts(w), (QStringList{"edit", "close"}));
        w->Title()->btnEdit->click();
        QCOMPARE(edited, QList<int>{1});
        w->Window().nMaxState = 2;
        w->UpdateTitle();
        QCOMPARE(shownTitleParts(w), QStringList{"close"});
    }

    void titleCloseClosesTheWindow()
    {
        StripCanvas c(1);
        c.canvas.SelectPane(2, 0);
        c.window(1)->Title()->btnClose->click();
        QTRY_COMPARE(c.canvas.Windows().size(), 1);
        QCOMPARE(c.canvas.GetScene().listWnd.size(), size_t(1));
        QCOMPARE(c.canvas.GetScene().listWnd.front().nWndId, 1);
    }

    void alarmMarkBesideTheNumber()
    {
        StripCanvas kv(1);
        WallScreen* w = kv.window(0);
        w->SetAlarmMark(true);
        QVERIFY(w->AlarmMark()->isVisibleTo(w));
        QCOMPARE(w->AlarmMark()->x(),
                 w->findChild<QLabel*>("labelWndNo", Qt::FindDirectChildrenOnly)->width());
        w->SetAlarmMark(false);
        QVERIFY(!w->AlarmMark()->isVisibleTo(w));
        StripCanvas dc(1, VIDEO_WALL_DC);
        dc.window(0)->SetAlarmMark(true);
        QVERIFY(!dc.window(0)->AlarmMark()->isVisibleTo(dc.window(0)));
    }

    // ---- Volume pop-up and audio management -----------------------------

    void volumePopupTogglesAndTells()
    {
        WallAudioVolume pop;
        QSignalSpy speaker(&pop, &WallAudioVolume::setSpeaker);
        QSignalSpy volume(&pop, &WallAudioVolume::setsldSpeakerValue);
        pop.SetState(true, 50);
        // The slider already stood at 50: nothing told.
        QCOMPARE(volume.count(), 0);
        QVERIFY(pop.Slider()->isEnabled());
        QCOMPARE(pop.SpeakerButton()->toolTip(), QString("Turn Audio Off"));
        pop.SetState(true, 70);
        QCOMPARE(volume.count(), 1);
        QCOMPARE(volume.last().first().toInt(), 70);
        pop.SpeakerButton()->click();
        QCOMPARE(speaker.count(), 1);
        QCOMPARE(speaker.last().first().toBool(), false);
        QVERIFY(!pop.Slider()->isEnabled());
        QCOMPARE(pop.SpeakerButton()->toolTip(), QString("Turn Audio On"));
        pop.SpeakerButton()->click();
        QCOMPARE(speaker.last().first().toBool(), true);
        QVERIFY(pop.Slider()->isEnabled());

        pop.show();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&pop, &leave);
        QVERIFY(!pop.isVisible());
    }

    void audioDialogChoices_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<qint64>("selected");
        QTest::newRow("no outputs") << qint64(0) << QStringList() << "No output" << qint64(0);
        QTest::newRow("current among them")
            << qint64(12) << QStringList{"Out A", "Out B"} << "Out B" << qint64(12);
        QTest::newRow("current not among them")
            << qint64(77) << QStringList{"Out A", "Out B"} << "No output" << qint64(0);
        // Chosen by name: of two outputs with one name the first is taken.
        QTest::newRow("same names")
            << qint64(12) << QStringList{"Out", "Out"} << "Out" << qint64(11);
    }
    void audioDialogChoices()
    {
        QFETCH(qint64, current);
        QFETCH(QStringList, names);
        QFETCH(QString, chosen);
        QFETCH(qint64, selected);
        std::map<qint64, WallAudioChannel> channels;
        for (int i = 0; i < names.size(); ++i)
            channels[11 + i] = WallAudioChannel{names.at(i), i == 0};
        WallAudioInfo dlg;
        dlg.SetAudioChannels(current, channels);
        QCOMPARE(dlg.Combo()->count(), names.size() + 1);
        QCOMPARE(dlg.Combo()->itemText(0), QString("No output"));
        QCOMPARE(dlg.Combo()->currentText(), chosen);
        QCOMPARE(dlg.GetSelectedChannel(), selected);
        if (!names.isEmpty()) {
            dlg.Combo()->setCurrentIndex(0);
            QCOMPARE(dlg.GetSelectedChannel(), qint64(0));
        }
    }

    // "Audio Management" moves the sound of the wall's panes to the output
    // chosen, and "No output" switches it off.
    void audioManagementMovesThePanesSound()
    {
        if (m_outputs.size() < 2)
            QSKIP("the simulated decoder has one audio output");
        WallScene canvas(true, nullptr);
        WallCtrlPanel panel;
        showLiveWall(canvas, panel);
        const int wnd = firstWnd();
        CAudioOutInfo audio;
        audio.lAudioChnId = m_outputs.front();
        audio.nVolume = 40;
        QCOMPARE(lib()->VideoWallSetSubWndAudioOut(m_kv, wnd, 0, audio), 0);
        // The library's audio event reaches the canvas through the page.
        canvas.RefreshAudioOut();
        panel.SetScene(&canvas);
        QVERIFY(panel.btnAudioManager->isVisibleTo(&panel));
        const long long second = *std::next(m_outputs.begin());
        {
            HalvernTest::WhenOpen<WallAudioInfo> choose([&](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(d->Combo()->findData(QVariant::fromValue(second)));
                d->OkButton()->click();
            });
            panel.btnAudioManager->click();
            QVERIFY(choose.opened);
        }
        // The panes are set on a task under the canvas's overlay.
        QTRY_COMPARE(paneNow(wnd, 0).audio.lAudioChnId, second);
        QTRY_VERIFY(!canvas.IsBusy());
        QCOMPARE(paneNow(wnd, 0).audio.nVolume, 40);
        {
            HalvernTest::WhenOpen<WallAudioInfo> choose([&](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(0);
                d->OkButton()->click();
            });
            panel.btnAudioManager->click();
        }
        QTRY_COMPARE(paneNow(wnd, 0).audio.lAudioChnId, 0LL);
        QTRY_VERIFY(!canvas.IsBusy());
        // With "No output" the pane's audio action asks for the wall's output;
        // cancelled, the pane stays without sound.
        canvas.RefreshScene();
        {
            HalvernTest::WhenOpen<WallAudioInfo> choose(
                [&](WallAudioInfo* d) { d->CancelButton()->click(); });
            canvas.GetCurPane()->OnAudio();
            QVERIFY(choose.opened);
        }
        QCOMPARE(paneNow(wnd, 0).audio.lAudioChnId, 0LL);
        // The output chosen while no pane has sound is the one a pane gets.
        {
            HalvernTest::WhenOpen<WallAudioInfo> choose([&](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(d->Combo()->findData(QVariant::fromValue(second)));
                d->OkButton()->click();
            });
            panel.btnAudioManager->click();
        }
        canvas.GetCurPane()->OnAudio();
        QCOMPARE(paneNow(wnd, 0).audio.lAudioChnId, second);
        CAudioOutInfo off = paneNow(wnd, 0).audio;
        QCOMPARE(lib()->VideoWallDeleteSubWndAudioOut(m_kv, wnd, 0, off), 0);
        {
            HalvernTest::WhenOpen<WallAudioInfo> choose([&](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(1);
                d->OkButton()->click();
            });
            panel.btnAudioManager->click();
        }
    }

    // The alarm task editor's canvas is offline: choosing the wall's audio
    // output there leaves the sound the wall plays now where it is.
    void offlineAudioChoiceLeavesThePanes()
    {
        if (m_outputs.size() < 2)
            QSKIP("the simulated decoder has one audio output");
        const int wnd = firstWnd();
        CAudioOutInfo audio;
        audio.lAudioChnId = m_outputs.front();
        audio.nVolume = 40;
        QCOMPARE(lib()->VideoWallSetSubWndAudioOut(m_kv, wnd, 0, audio), 0);
        WallScene canvas(false, nullptr);
        QVERIFY(HalvernTest::showLiveWall(canvas, m_kv, false, 2));
        CVideoWallScene scene = HalvernTest::wallSceneOf(m_kv);
        canvas.SetScene(scene);
        WallCtrlPanel panel;
        panel.SetScene(&canvas);
        const long long second = *std::next(m_outputs.begin());
        bool opened = false;
        {
            HalvernTest::WhenOpen<WallAudioInfo> choose([&](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(d->Combo()->findData(QVariant::fromValue(second)));
                d->OkButton()->click();
            });
            panel.btnAudioManager->click();
            opened = choose.opened;
        }
        const long long after = paneNow(wnd, 0).audio.lAudioChnId;
        CAudioOutInfo off = paneNow(wnd, 0).audio;
        QCOMPARE(lib()->VideoWallDeleteSubWndAudioOut(m_kv, wnd, 0, off), 0);
        QVERIFY(opened);
        QCOMPARE(after, m_outputs.front());
    }

    // The pop-up over "Audio" of a pane with sound: the speaker and slider
    // reach the library.
    void audioPopupSwitchesThePanesSound()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, nullptr);
        WallCtrlPanel panel;
        showLiveWall(canvas, panel);
        const int wnd = firstWnd();
        WallCtrlWindow* strip = panel.WindowPage();
        panel.show();
        // Without sound: hovering "Audio" shows nothing.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(strip->btnAudio, &enter);
        QVERIFY(!strip->AudioPopup()->isVisible());

        // The strip's "Audio" gives the pane sound on the output the operator
        // picks for the wall, which has none in use.
        QVERIFY(strip->btnAudio->isEnabled());
        {
            HalvernTest::WhenOpen<WallAudioInfo> choose([&](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(
                    d->Combo()->findData(QVariant::fromValue(m_outputs.front())));
                d->OkButton()->click();
            });
            strip->btnAudio->click();
            QVERIFY(choose.opened);
        }
        QCOMPARE(paneNow(wnd, 0).audio.lAudioChnId, m_outputs.front());
        QCOMPARE(strip->AudioValues().lAudioChnId, m_outputs.front());
        QApplication::sendEvent(strip->btnAudio, &enter);
        QVERIFY(strip->AudioPopup()->isVisible());
        QVERIFY(strip->AudioPopup()->SpeakerButton()->isChecked());
        strip->AudioPopup()->SpeakerButton()->click();
        QCOMPARE(paneNow(wnd, 0).audio.bMute, 1);
        strip->AudioPopup()->SpeakerButton()->click();
        QCOMPARE(paneNow(wnd, 0).audio.bMute, 0);
        strip->AudioPopup()->Slider()->setValue(80);
        QCOMPARE(paneNow(wnd, 0).audio.nVolume, 80);
        strip->btnAudio->click();
        QCOMPARE(paneNow(wnd, 0).audio.lAudioChnId, 0LL);
        QCOMPARE(pops.all(), QStringList());
    }

    // ---- Full screen and playback -----------------------------------------

    void fullScreenOfWindowAndPane()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, nullptr);
        WallCtrlPanel panel;
        showLiveWall(canvas, panel);
        const int wnd = firstWnd();
        WallCtrlWindow* strip = panel.WindowPage();
        strip->btn1->click();
        QVERIFY(strip->btnFull->isVisibleTo(strip));
        QVERIFY(strip->btnFull->isEnabled());
        const QRect before = canvas.Windows().first()->geometry();
        strip->btnFull->click();
        CVideoWallSceneWndBean w;
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 2);
        QVERIFY(strip->btnFull->isChecked());
        // The window covers the whole screens it touches.
        const QRect full = canvas.Windows().first()->geometry();
        QVERIFY(full.contains(before));
        // A window in full screen keeps its lock as it is.
        QVERIFY(!strip->btnLock->isEnabled());
        strip->btnFull->click();
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 0);
        QCOMPARE(canvas.Windows().first()->geometry(), before);

        // A split window: the selected pane goes full screen in it.
        strip->btn4->click();
        canvas.SelectPane(wnd, 2);
        panel.SetCurPane(canvas.GetCurPane());
        strip->btnFull->click();
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 1);
        QCOMPARE(w.nMaxSubWnd, 2);
        strip->btnFull->click();
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 0);
        strip->btn1->click();
        QCOMPARE(pops.all(), QStringList());
    }

    void playbackPagePausesSpeedsAndMoves()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, nullptr);
        WallCtrlPanel panel;
        showLiveWall(canvas, panel);
        const int wnd = firstWnd();
        const long long start = QDateTime::currentSecsSinceEpoch() - 7200;
        CVideoWallPlaybackParam p;
        p.lWallId = m_kv;
        p.nWndId = wnd;
        p.lChnId = m_cam1;
        p.nStartTime = start;
        p.nEndTime = start + 3600;
        QCOMPARE(lib()->VideoWallPlaybackByTime(p), 0);
        WallPanePlaybackInfo info;
        info.wallId = m_kv;
        info.wndId = wnd;
        info.taskNo = p.nTaskNo;
        info.channel = m_cam1;
        info.date = QDateTime::fromSecsSinceEpoch(start).date();
        info.source = RECORD_SRC_DEVICE;
        CRecordBean rec;
        rec.begin = int(start);
        rec.end = int(start + 3600);
        info.records[RECORD_SRC_DEVICE].push_back(rec);
        WallRememberPlayback(info);
        canvas.RefreshScene();
        canvas.SelectPane(wnd, 0);
        panel.SetCurPane(canvas.GetCurPane());

        WallCtrlWindow* strip = panel.WindowPage();
        QCOMPARE(strip->PaneKind(), 4);
        QVERIFY(strip->btnPlay->isEnabled());
        QVERIFY(strip->btnPlay->isChecked());
        QCOMPARE(strip->btnPlay->toolTip(), QString("Pause"));
        QVERIFY(strip->sldSpeed->isVisibleTo(strip));
        QCOMPARE(strip->sldSpeed->value(), 7);
        QVERIFY(strip->oTimeline->isVisibleTo(strip));
        QCOMPARE(strip->oTimeline->Channel(), m_cam1);
        QVERIFY(strip->btnLive->isVisibleTo(strip));
        QVERIFY(!strip->btnPlayback->isVisibleTo(strip));

        CVideoWallPlaybackState st;
        strip->btnPlay->click();
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QCOMPARE(st.bPaused, 1);
        QVERIFY(!strip->btnPlay->isChecked());
        QCOMPARE(strip->btnPlay->toolTip(), QString("Play"));
        strip->btnPlay->click();
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QCOMPARE(st.bPaused, 0);

        strip->sldSpeed->setValue(11);
        QCOMPARE(strip->label_speed->text(), QString("16x"));
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QCOMPARE(st.nSpeed, 204);

        // A time picked on the timeline: the recording goes on from there and
        // the timeline follows it.
        emit strip->oTimeline->playRecord(N_TIME_T(start + 1200), RECORD_SRC_DEVICE);
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        QVERIFY(st.nTime >= start + 1200 && st.nTime <= start + 1240);
        QVERIFY(qAbs(strip->oTimeline->PlayPos() - (start + 1200)) <= 40);

        // Stop ends the recording and the page goes idle.
        strip->btnStop->click();
        QCOMPARE(paneNow(wnd, 0).nPlayType, 0);
        QCOMPARE(strip->PaneKind(), 0);
        QVERIFY(!strip->sldSpeed->isVisibleTo(strip));
        QCOMPARE(pops.all(), QStringList());
    }

    // "Playback" of a live pane: the recording searched plays in the pane
    // from the time asked, and the strip shows its player.
    void playbackButtonPlaysTheRecordingSearched()
    {
        if (QTime::currentTime() < QTime(0, 2))
            QSKIP("the day's first recording is not there yet");
        WallScene canvas(true, nullptr);
        WallCtrlPanel panel;
        showLiveWall(canvas, panel);
        const int wnd = firstWnd();
        CVideoWallLiveParam live;
        live.lWallId = m_kv;
        live.nWndId = wnd;
        live.lChnId = m_cam1;
        QCOMPARE(lib()->VideoWallRealPlay(live), 0);
        canvas.RefreshScene();
        canvas.SelectPane(wnd, 0);
        panel.SetCurPane(canvas.GetCurPane());
        WallCtrlWindow* strip = panel.WindowPage();
        QVERIFY(strip->btnPlayback->isVisibleTo(strip));
        QVERIFY(strip->btnPlayback->isEnabled());

        // OK waits for the day's records: it is pressed until it accepts.
        QTimer clicker;
        QPointer<WallQueryRecord> query;
        connect(&clicker, &QTimer::timeout, this, [&] {
            if (query && query->isVisible())
                query->btnOK->click();
        });
        HalvernTest::WhenOpen<WallQueryRecord> open([&](WallQueryRecord* d) {
            query = d;
            d->timeEdit->setTime(QTime(0, 0, 30));
            clicker.start(50);
        });
        strip->btnPlayback->click();
        clicker.stop();
        QVERIFY(open.opened);
        const CVideoWallSceneSubWndInfo pane = paneNow(wnd, 0);
        QCOMPARE(pane.nPlayType, 4);
        QCOMPARE(pane.lChnId, m_cam1);
        CVideoWallPlaybackState st;
        QCOMPARE(lib()->VideoWallGetPlaybackState(m_kv, wnd, 0, st), 0);
        const long long asked = LocalToDevTime(m_cam1,
                                               QDateTime(QDate::currentDate(), QTime(0, 0, 30)), 0);
        QVERIFY2(st.nTime >= asked && st.nTime <= asked + 30,
                 qPrintable(QString::number(st.nTime - asked)));
        QCOMPARE(strip->PaneKind(), 4);
        QVERIFY(strip->btnPlay->isEnabled());
        QCOMPARE(strip->oTimeline->Channel(), m_cam1);
        QVERIFY(!strip->oTimeline->Records().isEmpty());
        strip->btnStop->click();
        QCOMPARE(paneNow(wnd, 0).nPlayType, 0);
    }

    void cleanupTestCase() { lib()->CleanupService(); }
};

HALVERN_TEST_MAIN(TestWallStrip)
#include "tst_wall_strip.moc"
