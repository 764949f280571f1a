// Pictures of the main window at its default size after a login to the
// simulated site, in the White and in the Black skin, as the operator sees
// it: the face page's realtime tab with a camera playing and its snapshot
// and comparison cards filled by captures (main_face_live_*), the access
// terminals' realtime tab with a terminal's camera playing and pass cards
// (main_access_live_*), the visitor sign-in wizard opened by "Sign In" on the
// door access page (main_visitor_wizard_*) and the video wall page with a
// wall split 2 x 2, a camera in each window (main_wall_canvas_*); and the
// pages of the operator's last round of findings (item*_*). The
// pictures go to HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh
// sets it and runs this under a virtual display), else to the test's own
// data folder. In the Black skin no page leaves a light bar or strip
// unpainted.

#include "../../../svc/src/alarm_hooks.h"
#include "../../../svc/src/face_capture.h"
#include "access/access_live_chn_panel.h"
#include "access/access_live_form.h"
#include "access_ctrl/access_ctrl_form.h"
#include "access_ctrl/accessctrl_visitorinfo.h"
#include "access_ctrl/acs_visitor_basic.h"
#include "access_ctrl/acs_visitor_dialogs.h"
#include "access_lib/access_form.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_history.h"
#include "alarm/alarmrecord_historyrecordinfo.h"
#include "face/face_form.h"
#include "face/face_live_chn_panel.h"
#include "face/face_live_form.h"
#include "frame_walk.h"
#include "library_under_test.h"
#include "live/live_form.h"
#include "screen_looks.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_config_form.h"
#include "wall/wall_ctrl_led.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_form.h"
#include "wall/wall_layout.h"
#include "wall/wall_led_info.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_scene.h"
#include "wall/wall_split_dlg.h"
#include "wall/wall_wnd.h"
#include "wall_canvas.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QScrollBar>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::FrameWalk;

class TestLivePagesScreenshot : public QObject
{
    Q_OBJECT

    FrameWalk walk;
    QString outDir;
    long long faceChannel = -1;
    long long door = -1;
    long long member = -1;
    long long tallWall = -1;
    int alarmsRaised = 0;

    // Saves the picture of the window; in the Black skin it fails on a light
    // bar or strip the skin left unpainted.
    void save(QWidget& w, const QString& file, int skin, bool photos = false)
    {
        const QImage picture = HalvernTest::saveScreenshot(w, outDir, file);
        QVERIFY2(!picture.isNull(), qPrintable(file));
        // Light photographs in a column are no strip the skin left.
        if (skin == 1 && !photos) {
            const QString band = HalvernTest::lightBand(picture);
            QVERIFY2(band.isEmpty(), qPrintable(file + QStringLiteral(": ") + band));
        }
    }

    // Plays the channel by a double click in the page's channel tree, as the
    // operator does.
    static void play(LiveVideoChnPanel* panel, long long channel)
    {
        const QModelIndex index = panel->Model()->FindIndexById(
            QVariant::fromValue<qlonglong>(channel), TREE_NODE_CHANNEL);
        QVERIFY(index.isValid());
        emit panel->View()->mouse_double_click(index);
    }

    // The page's shown button of the text.
    static QAbstractButton* shownButton(QWidget* page, const QString& text)
    {
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == text)
                return b;
        return nullptr;
    }

    // Selects the screens as the operator does: a click on the first, a
    // Ctrl-click on each further one.
    static void selectScreens(WallWnd* grid, const QList<QPoint>& cells)
    {
        QVERIFY(grid);
        for (int i = 0; i < cells.size(); ++i) {
            WallCfgPane* pane = grid->Pane(cells.at(i).y(), cells.at(i).x());
            QVERIFY(pane);
            QTest::mouseClick(pane, Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier);
        }
        QCOMPARE(grid->Selection().size(), cells.size());
    }

    // Alarms of several channels of NVR 01, so that the history shows which
    // channel alarmed beside the device ("NVR 01 [NVR 01 CH05]").
    static int raiseChannelAlarms()
    {
        std::list<CChannelBean> channels;
        if (lib()->DevGetChannelList(HalvernTest::deviceNamed("NVR 01"), CHANNEL_TYPE_VIDEO, 0,
                                     channels)
            != 0)
            return 0;
        const int types[] = {501, 502, 503, 505};
        int raised = 0;
        int i = 0;
        for (const CChannelBean& channel : channels) {
            if (i == 8)
                break;
            if (svc::raiseAlarm(types[i % 4], channel.chnId, i % 5) == 0)
                ++raised;
            ++i;
        }
        return raised;
    }

    // The rows of the page's shown tables and lists.
    static int shownRows(QWidget* page)
    {
        int rows = 0;
        for (QAbstractItemView* v : page->findChildren<QAbstractItemView*>())
            if (v->isVisible() && v->model() && !qobject_cast<QTreeView*>(v))
                rows += v->model()->rowCount(v->rootIndex());
        return rows;
    }

public:
    explicit TestLivePagesScreenshot(SingleApplication* app)
        : walk(app, this)
    {}

public slots:
    void openLink(const QUrl&) {}

private slots:
    void initTestCase()
    {
        FrameWalk::quietPlatform();
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        QCOMPARE(FrameWalk::startSite(), 0);
        faceChannel = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(faceChannel > 0);
        member = HalvernTest::addWatchedPerson(faceChannel, "Camera 01", "Staff", "Li Wei");
        QVERIFY(member > 0);
        door = HalvernTest::accessTerminal();
        QVERIFY(door > 0);
    }

    void cleanupTestCase() { FrameWalk::stopSite(); }

    void shots_data() { HalvernTest::addSkinRows(); }

    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(walk.enter(QStringLiteral("Eng"), skin));
        Frame* frame = walk.frame();

        auto* face = qobject_cast<FaceForm*>(walk.open(PAGE_BTN_FACE));
        QVERIFY(face);
        FaceLiveForm* faceLive = face->LivePage();
        face->Tabs()->setCurrentWidget(faceLive);
        if (!faceLive->LiveChannels().contains(faceChannel)) {
            play(faceLive->Panel(), faceChannel);
            QTRY_VERIFY(faceLive->LiveChannels().contains(faceChannel));
        }
        const int snaps = faceLive->SnapList()->count();
        for (int i = 0; i < 4; ++i) {
            svc::FaceCaptureSpec spec;
            spec.seed = 40u + unsigned(i);
            if (i % 2 == 0)
                spec.personId = member;
            else
                spec.stranger = 1;
            spec.when = QDateTime::currentSecsSinceEpoch();
            QCOMPARE(svc::captureFace(faceChannel, spec), 0);
        }
        QTRY_VERIFY(faceLive->SnapList()->count() >= snaps + 4);
        save(*frame, QStringLiteral("main_face_live_%1.png").arg(name), skin);

        auto* access = qobject_cast<AccessForm*>(walk.open(PAGE_BTN_ACCESS));
        QVERIFY(access);
        AccessLiveForm* accessLive = access->LivePage();
        access->Tabs()->setCurrentWidget(accessLive);
        QList<qint64> doorChannels;
        accessLive->Panel()->Model()->GetVisibleIds(TREE_NODE_CHANNEL, doorChannels);
        QVERIFY(!doorChannels.isEmpty());
        if (!AccessLiveIsPlayingChn(doorChannels.first())) {
            play(accessLive->Panel(), doorChannels.first());
            QTRY_VERIFY(AccessLiveIsPlayingChn(doorChannels.first()));
        }
        const int passes = accessLive->PassList()->count();
        for (int i = 0; i < 3; ++i) {
            svc::FaceCaptureSpec spec;
            spec.seed = 60u + unsigned(i);
            spec.stranger = i % 2;
            spec.when = QDateTime::currentSecsSinceEpoch();
            QCOMPARE(svc::captureAccessPass(door, spec), 0);
        }
        QTRY_VERIFY(accessLive->PassList()->count() >= passes + 3);
        save(*frame, QStringLiteral("main_access_live_%1.png").arg(name), skin);

        auto* acs = qobject_cast<AccessCtrlForm*>(walk.open(PAGE_BTN_ACCESS_CTRL));
        QVERIFY(acs);
        acs->Tabs()->setCurrentWidget(acs->Visitors());
        {
            bool shot = false;
            HalvernTest::WhenOpen<AccessCtrlVisitorAppointDetail> wizard(
                [&](AccessCtrlVisitorAppointDetail* d) {
                    d->BasicStep()->NameEdit()->setText(QStringLiteral("Zo\u00eb Martin"));
                    d->BasicStep()->IdNumberEdit()->setText(QStringLiteral("P-2041"));
                    save(*d, QStringLiteral("main_visitor_wizard_%1.png").arg(name), skin);
                    shot = true;
                    d->reject();
                });
            acs->Visitors()->SignInButton()->click();
            QTRY_VERIFY(shot);
        }
        if (QTest::currentTestFailed())
            return;

        auto* wall = qobject_cast<WallForm*>(walk.open(PAGE_BTN_WALL));
        QVERIFY(wall);
        auto* operate = qobject_cast<WallOperateForm*>(wall->OperatePage());
        QVERIFY(operate);
        wall->Tabs()->setCurrentIndex(0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        long long kvWall = -1;
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_KV)
                kvWall = w.lWallId;
        QVERIFY(kvWall > 0);
        operate->WallButton(kvWall)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        QVERIFY(canvas);
        canvas->SplitByLayout(3);
        QCOMPARE(canvas->Windows().size(), 4);
        const QList<long long> cameras = HalvernTest::onlineCameras(4);
        for (int i = 0; i < canvas->Windows().size() && i < cameras.size(); ++i) {
            CVideoWallLiveParam p;
            p.lWallId = kvWall;
            p.nWndId = canvas->Windows().at(i)->WndId();
            p.lChnId = cameras.at(i);
            QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        }
        // The canvas is rebuilt as the library reports its panes.
        const auto playing = [operate](int i) {
            WallScene* c = operate->Area()->GetCurScene();
            WallScreen* w = c ? c->Windows().value(i) : nullptr;
            return w && w->Pane(0) && w->Pane(0)->Channel() > 0;
        };
        for (int i = 0; i < qMin(4, int(cameras.size())); ++i)
            QTRY_VERIFY(playing(i));
        canvas = operate->Area()->GetCurScene();
        canvas->SelectPane(canvas->Windows().first()->WndId(), 0);
        save(*frame, QStringLiteral("main_wall_canvas_%1.png").arg(name), skin);
    }

    // The main window on the pages of the operator's last round of findings,
    // each as its module button opens it, on the tab named (item*_*).
    void itemPages_data() { HalvernTest::addSkinRows(); }

    void itemPages()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(walk.enter(QStringLiteral("Eng"), skin));
        Frame* frame = walk.frame();
        struct Shot
        {
            int button;
            const char* file;
            const char* tab; // the tab's text; null keeps the page's own
            bool search;     // the last seven days searched: the site has records of them
        };
        const Shot shots[] = {
            {PAGE_BTN_REC_PLAN, "item01_recording_schedules", nullptr, false},
            {PAGE_BTN_ALARM_RECORD, "item04_alarm_history", "History Alarm", false},
            {PAGE_BTN_FACE, "item07_face_library", "Face Library Management", false},
            {PAGE_BTN_BEHAVIOR, "item09_item10_behaviour", nullptr, false},
            {PAGE_BTN_ACCESS, "item09_item10_access_live", nullptr, false},
            {PAGE_BTN_ACCESS_CTRL, "item09_entry_exit_records", "Records Search", true},
        };
        if (alarmsRaised == 0)
            alarmsRaised = raiseChannelAlarms();
        QVERIFY(alarmsRaised > 0);
        HalvernTest::deliverLibraryEvents();
        for (const Shot& shot : shots) {
            PageForm* page = walk.open(shot.button);
            QVERIFY2(page, shot.file);
            if (shot.tab) {
                bool found = false;
                for (QTabWidget* tabs : page->findChildren<QTabWidget*>())
                    for (int i = 0; i < tabs->count() && !found; ++i)
                        if (tabs->tabText(i) == QLatin1String(shot.tab)) {
                            tabs->setCurrentIndex(i);
                            found = true;
                        }
                QVERIFY2(found, shot.tab);
            }
            HalvernTest::deliverLibraryEvents();
            if (auto* records = qobject_cast<AlarmRecordForm*>(page)) {
                // Today's alarms, as "Today" then "Search" find them.
                AlarmRecordHistory* history = records->History();
                QTest::mouseClick(history->QuickButton(0), Qt::LeftButton);
                history->findChild<QPushButton*>(QStringLiteral("queryBtn"))->click();
                QTRY_VERIFY(int(history->RecordInfo()->Total()) >= alarmsRaised);
                HalvernTest::deliverLibraryEvents();
                // The alarms found show their source and type whole.
                const QStringList cut = HalvernTest::cutCellsIn(history);
                QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            }
            if (shot.search) {
                QAbstractButton* week = shownButton(page, QStringLiteral("Last 7 days"));
                QAbstractButton* search = shownButton(page, QStringLiteral("Search"));
                QVERIFY2(week && search, shot.file);
                week->click();
                search->click();
                QTRY_VERIFY2(shownRows(page) > 0, shot.file);
                HalvernTest::deliverLibraryEvents();
                // The last columns in view (the photos of the entry/exit records).
                for (QAbstractItemView* v : page->findChildren<QAbstractItemView*>())
                    if (v->isVisible())
                        v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
            }
            save(*frame, QStringLiteral("%1_%2.png").arg(QLatin1String(shot.file), name), skin,
                 shot.button == PAGE_BTN_ACCESS_CTRL);
            if (QTest::currentTestFailed())
                return;
        }

        // Live view: 16 panes, the first ones each playing a camera of the site.
        auto* live = qobject_cast<LiveForm*>(walk.open(PAGE_BTN_LIVE));
        QVERIFY(live);
        LiveVideoManager* grid = live->VideoGrid();
        grid->SetLayoutByPaneCount(16);
        QList<CHN_ID> cameras = HalvernTest::onlineCameras(16);
        QVERIFY(cameras.size() >= 4);
        grid->PlayChannelList(cameras);
        for (int i = 0; i < cameras.size(); ++i)
            QTRY_VERIFY_WITH_TIMEOUT(HalvernTest::showsPicture(grid->Pane(i)->GetHwnd()), 60000);
        save(*frame, QStringLiteral("item02_live_view_16_%1.png").arg(name), skin);
        grid->OnCloseAllInThread();
        if (QTest::currentTestFailed())
            return;

        // Screen Control: the KV wall, then a wall of 36 rows of screens.
        auto* screens = qobject_cast<WallConfigForm*>(walk.open(PAGE_BTN_SCREEN_CONTROL));
        QVERIFY(screens);
        const CVideoWallInfo kv = HalvernTest::firstKvWall();
        QVERIFY(kv.lWallId > 0);
        if (tallWall <= 0) {
            tallWall = HalvernTest::addTallKvWall(kv);
            QVERIFY(tallWall > 0);
            screens->RefreshPage();
        }
        for (const auto& [wall, file] :
             {std::make_pair(kv.lWallId, "item03_screen_control_kv_wall"),
              std::make_pair(tallWall, "item05_screen_control_36_rows")}) {
            QVERIFY(screens->Buttons().contains(wall));
            screens->Buttons().value(wall)->TextButton()->click();
            QTRY_VERIFY(screens->WallTabs()->currentWidget());
            HalvernTest::deliverLibraryEvents();
            // Screens picked to splice, outlined.
            if (wall == kv.lWallId)
                selectScreens(qobject_cast<WallWnd*>(screens->WallTabs()->currentWidget()),
                              {{0, 0}, {1, 0}, {0, 1}});
            save(*frame, QStringLiteral("%1_%2.png").arg(QLatin1String(file), name), skin);
            if (QTest::currentTestFailed())
                return;
        }

        // The video wall page on the KV wall: "Splice Screens" with screens
        // Ctrl-selected and the dialog's word why a KV wall does not splice,
        // then an LED in Auto size with a long line.
        auto* wallPage = qobject_cast<WallForm*>(walk.open(PAGE_BTN_WALL));
        QVERIFY(wallPage);
        auto* operate = qobject_cast<WallOperateForm*>(wallPage->OperatePage());
        QVERIFY(operate);
        wallPage->Tabs()->setCurrentIndex(0);
        operate->WallButton(kv.lWallId)->TextButton()->click();
        QVERIFY(operate->Area()->GetCurScene());
        HalvernTest::deliverLibraryEvents();
        {
            bool shot = false;
            HalvernTest::WhenOpen<WallSplitDlg> splice([&](WallSplitDlg* dlg) {
                selectScreens(dlg->Grid(), {{0, 0}, {1, 0}, {0, 1}});
                auto* tip = dlg->findChild<QLabel*>(QStringLiteral("TipText"));
                QVERIFY(tip && tip->isVisible());
                QVERIFY(dlg->ButtonBar()->btnSplice->isHidden());
                save(*dlg, QStringLiteral("item03_splice_screens_kv_wall_%1.png").arg(name), skin);
                shot = true;
                dlg->reject();
            });
            operate->CtrlPanel()->btnSplitJoint->click();
            QVERIFY(splice.opened);
            QVERIFY(shot);
        }
        if (QTest::currentTestFailed())
            return;
        WallCtrlPanel* panel = operate->CtrlPanel();
        panel->btnLED->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        const QString line = QStringLiteral("Welcome visitors - Gate");
        {
            bool shot = false;
            HalvernTest::WhenOpen<WallLedInfo> fill([&](WallLedInfo* dlg) {
                dlg->leWidth->setText(QString::number(canvas->OutputWidth()));
                dlg->leHeight->setText(QString::number(canvas->OutputHeight() / 6));
                dlg->ledTxt->setPlainText(line);
                const int autoSize = dlg->cbxFontSize->findData(7);
                QVERIFY(autoSize >= 0);
                dlg->cbxFontSize->setCurrentIndex(autoSize);
                save(*dlg, QStringLiteral("item09_led_auto_size_dialog_%1.png").arg(name), skin);
                shot = true;
                dlg->btnOK->click();
                if (dlg->isVisible())
                    dlg->reject();
            });
            panel->LedPage()->AddButton()->click();
            QVERIFY(fill.opened);
            QVERIFY(shot);
        }
        if (QTest::currentTestFailed())
            return;
        // The LED on the canvas shows its line whole.
        const auto ledShown = [&]() -> QLabel* {
            for (WallLedPane* led : operate->findChildren<WallLedPane*>())
                if (led->isVisible() && led->Label()->text() == line)
                    return led->Label();
            return nullptr;
        };
        QTRY_VERIFY(ledShown());
        HalvernTest::deliverLibraryEvents();
        QLabel* label = ledShown();
        QVERIFY(label);
        QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->width());
        save(*frame, QStringLiteral("item09_led_auto_size_%1.png").arg(name), skin);
        // The next skin adds its own, on the page as it was.
        panel->btnClose->click();
        panel->btnWindow->click();
    }
};

HALVERN_WALK_MAIN(TestLivePagesScreenshot)

#include "tst_live_pages_screenshot.moc"
