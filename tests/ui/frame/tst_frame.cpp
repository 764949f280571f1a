// The main window: pages created by capability, opened by module buttons,
// dragged into auxiliary windows and back, the per-user window state across
// logins, and the exit's right test. Door access control (14) and face
// recognition (18) are switched off in this installation.

#include "../../../svc/src/alarm_hooks.h"
#include "../../../svc/src/face_capture.h"
#include "access/access_live_form.h"
#include "access/access_pass_feed.h"
#include "access_lib/access_form.h"
#include "alarm/alarm_record_model_ex.h"
#include "alarm/alarm_view_widget.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "app/page_form.h"
#include "common/capture_feed.h"
#include "common/heap_policy.h"
#include "common/ini_store.h"
#include "config/sys_config_dlg.h"
#include "device/guide_adddev.h"
#include "emap/map_form.h"
#include "event_count.h"
#include "frame/auxiliary_monitor_form.h"
#include "frame/custom_form.h"
#include "frame/custom_tab_widget.h"
#include "frame/frame.h"
#include "frame/frame_title.h"
#include "frame/frame_types.h"
#include "frame/maintabbutton.h"
#include "library_events.h"
#include "live/live_form.h"
#include "message_answerer.h"
#include "mouse_input.h"
#include "pane/action_manager.h"
#include "playback/playback_form.h"
#include "playback/playback_playctrl.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "skin_switch.h"
#include "test_env.h"
#include "vehicle/vehicle_form.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/wall_area.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_scene.h"
#include "wall/wall_video_wall.h"
#include "wall_scene_reads.h"
#include "widgets/custom_menu.h"
#include "widgets/pic_table_widget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGesture>
#include <QListWidget>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

namespace {

// A task that runs until the test lets it end.
class GateTask : public TaskThread
{
public:
    void release() { m_gate.release(); }

protected:
    int RunTask() override
    {
        m_gate.acquire();
        return 0;
    }

private:
    QSemaphore m_gate;
};

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    Frame* frame = nullptr;

    QList<int> mainTabs() const
    {
        QList<int> pages;
        for (TAB_PAGE_E p : frame->MainTabBar()->GetTabPages())
            pages << int(p);
        return pages;
    }

    QString stored(const char* key) const
    {
        return IniStore::ReadText(Frame::configPath(), frame->userGroup(), key);
    }

    void store(const char* key, const QString& value)
    {
        QVERIFY(IniStore::WriteValues(Frame::configPath(), frame->userGroup(), {{key, value}}));
    }

    void login(const char* user, const char* password)
    {
        frame->SetLoginState(false);
        svc->SessionLogout();
        QCOMPARE(svc->SessionLogin(user, password, 0), 0);
        frame->createPagesAfterLogin();
        frame->SetLoginState(true);
        QVERIFY(frame->isVisible());
    }

    // A window of its own for the page, as a tab dropped outside every bar
    // makes it, shown.
    AuxiliaryMonitorForm* openAuxWindow(TAB_PAGE_E page)
    {
        frame->MainTabBar()->CloseTab(page, false);
        frame->OnDragTabOut(page);
        AuxiliaryMonitorForm* aux = frame->AuxWindows().last();
        if (!QTest::qWaitForWindowExposed(aux))
            qWarning("auxiliary window not exposed");
        return aux;
    }

    void closeAuxWindow(AuxiliaryMonitorForm* aux)
    {
        QPointer<AuxiliaryMonitorForm> watch(aux);
        aux->close_slot();
        QTRY_VERIFY(watch.isNull());
    }

private slots:
    void initTestCase()
    {
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.setValue("Installation/DisabledCapabilities", "14,18");
        ini.setValue("Installation/DiskMode", 1);
        ini.sync();
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CUserBean op;
        op.name = "viewer";
        op.password = "View-Pass-12";
        op.level = USER_LEVEL_OPERATOR;
        op.menuRights = {0, 1};
        QCOMPARE(svc->UserAddElement(op), 0);
        frame = new Frame;
        frame->SetQuestionHandler([](const QString&) { return false; });
    }

    void cleanupTestCase()
    {
        delete frame;
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    // The live pages keep their PTZ show mode in "config.ini" through the
    // main window: none stored means the floating panel; the page of
    // screen 0 writes the operator's choice when it closes.
    void ptzShowModeLivesInConfigIni()
    {
        const QString path = HalvernTest::dataDir() + "config.ini";
        QSettings(path, QSettings::IniFormat).remove("PtzShowModeInfo");
        const auto stored = [&path] {
            return QSettings(path, QSettings::IniFormat)
                .value("PtzShowModeInfo/LivePtzShowMode")
                .toString();
        };
        LiveForm::SetPtzShowModeFloating(false);
        {
            LiveForm page(0);
            QVERIFY(LiveForm::PtzShowModeFloating());
            page.slotUpdatePtzMode(false);
        }
        QCOMPARE(stored(), QString("false"));
        {
            LiveForm page(0);
            QVERIFY(!LiveForm::PtzShowModeFloating());
            page.slotUpdatePtzMode(true);
        }
        QCOMPARE(stored(), QString("true"));
    }

    // A page is made the first time it is opened, and once; the pages that
    // keep what the library reports while hidden exist from the login on.
    void pagesMadeWhenFirstOpened()
    {
        // The alarm view's panes made ahead wait for the login to end.
        LiveVideoManager* alarmPanes = frame->AlarmView()->VideoManager();
        const int lastReady = AlarmViewWidget::kReadyPanes - 1;
        for (int i = 0; i < 2 * AlarmViewWidget::kReadyPanes; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!alarmPanes->Pane(lastReady));

        QSignalSpy made(frame, &Frame::pageMade);
        login("admin", HalvernTest::adminPassword());
        QTRY_VERIFY(alarmPanes->Pane(lastReady));
        for (int page = 0; page < TAB_PAGE_COUNT; ++page) {
            const bool offered = page != TAB_PAGE_ACCESS_CTRL && page != TAB_PAGE_FACE;
            QCOMPARE(frame->IsPageOffered(page), offered);
            QCOMPARE(frame->MadePage(page) != nullptr, offered && Frame::isEagerPage(page));
        }
        QVERIFY(!frame->MadePage(TAB_PAGE_ALARM_RECORD));
        QVERIFY(!frame->MadePage(TAB_PAGE_AUDIO));
        QVERIFY(!frame->MadePage(TAB_PAGE_PLAYBACK));
        QVERIFY(!frame->MadePage(TAB_PAGE_LIVE2));

        auto* home = qobject_cast<CustomForm*>(frame->MadePage(TAB_PAGE_HOME));
        QVERIFY(home);
        QAbstractButton* playbackButton = home->CommonGroup()->button(PAGE_BTN_PLAYBACK);
        QVERIFY(playbackButton);
        made.clear();
        playbackButton->click();
        auto* playback = qobject_cast<PlayBackForm*>(frame->MadePage(TAB_PAGE_PLAYBACK));
        QVERIFY(playback);
        QCOMPARE(playback->GetPageId(), TAB_PAGE_PLAYBACK);
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), int(TAB_PAGE_PLAYBACK));
        QTRY_VERIFY(playback->isVisible());
        QCOMPARE(made.count(), 1);
        QCOMPARE(made.at(0).at(0).toInt(), int(TAB_PAGE_PLAYBACK));
        // Closed and opened again: the same page, nothing made.
        frame->MainTabBar()->CloseTab(TAB_PAGE_PLAYBACK, true);
        playbackButton->click();
        QCOMPARE(frame->MadePage(TAB_PAGE_PLAYBACK), static_cast<PageForm*>(playback));
        QCOMPARE(made.count(), 1);

        // A page first opened in a window of its own is made there.
        QVERIFY(!frame->MadePage(TAB_PAGE_VIEW_CONFIG));
        frame->OnDragTabOut(TAB_PAGE_VIEW_CONFIG);
        QCOMPARE(frame->AuxWindows().size(), 1);
        AuxiliaryMonitorForm* aux = frame->AuxWindows().first();
        QCOMPARE(aux->GetTabPages(), QList<TAB_PAGE_E>{TAB_PAGE_VIEW_CONFIG});
        QVERIFY(frame->MadePage(TAB_PAGE_VIEW_CONFIG));
        QCOMPARE(made.count(), 2);
        QPointer<AuxiliaryMonitorForm> watch(aux);
        aux->close_slot();
        QTRY_VERIFY(watch.isNull());
        frame->MainTabBar()->CloseTab(TAB_PAGE_PLAYBACK, true);
        frame->SetLoginState(false);
        QCOMPARE(mainTabs(), QList<int>{0});
    }

    // A page whose tab the operator closes goes with its panes and models;
    // opened again it is made anew and shows. The home page has no close
    // button and stays.
    void closedTabGivesBackItsPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("live") << int(TAB_PAGE_LIVE1);
        QTest::newRow("alarm records") << int(TAB_PAGE_ALARM_RECORD);
        QTest::newRow("playback") << int(TAB_PAGE_PLAYBACK);
    }

    void closedTabGivesBackItsPage()
    {
        QFETCH(int, page);
        login("admin", HalvernTest::adminPassword());
        frame->closeAllTabs();
        QTRY_VERIFY(frame->AuxWindows().isEmpty());
        CCustomTabWidget* bar = frame->MainTabBar();
        frame->showPage(page);
        QPointer<PageForm> form = frame->MadePage(page);
        QVERIFY(form);
        QTRY_VERIFY(form->isVisible());
        QList<QPointer<QObject>> heavy;
        if (auto* live = qobject_cast<LiveForm*>(form.data())) {
            QTRY_VERIFY(live->VideoGrid()->Pane(0));
            heavy << live->VideoGrid() << live->VideoGrid()->Pane(0);
        }
        for (QAbstractItemModel* model : form->findChildren<QAbstractItemModel*>())
            heavy << model;
        QVERIFY(!heavy.isEmpty());

        // On its way out the page is not moved to the main window, where its
        // whole style was worked out again.
        HalvernTest::EventCount moves(form, QEvent::ParentChange);
        bar->Button(page)->CloseButton()->click();
        QVERIFY(!bar->HasPage(TAB_PAGE_E(page)));
        QTRY_VERIFY(form.isNull());
        QCOMPARE(moves.count, 0);
        for (const QPointer<QObject>& part : heavy)
            QVERIFY(part.isNull());
        QVERIFY(!frame->MadePage(page));

        QSignalSpy made(frame, &Frame::pageMade);
        // Held weakly: a gesture deleted meanwhile may leave its address to
        // one of the new page's.
        QList<QPointer<QGesture>> gesturesBefore;
        for (QGesture* gesture : qApp->findChildren<QGesture*>())
            gesturesBefore << gesture;
        frame->showPage(page);
        QCOMPARE(made.count(), 1);
        QPointer<PageForm> again = frame->MadePage(page);
        QVERIFY(again);
        QTRY_VERIFY(again->isVisible());
        // The states Qt keeps for the gestures of the page's scroll areas go
        // with it too.
        QList<QPointer<QGesture>> gestures;
        for (QGesture* gesture : qApp->findChildren<QGesture*>())
            if (!gesturesBefore.contains(QPointer<QGesture>(gesture)))
                gestures << gesture;
        QVERIFY(!gestures.isEmpty());
        QVERIFY(bar->Button(TAB_PAGE_HOME)->CloseButton()->isHidden());
        bar->Button(page)->CloseButton()->click();
        QTRY_VERIFY(again.isNull());
        QTRY_VERIFY(std::all_of(gestures.cbegin(), gestures.cend(),
                                [](const QPointer<QGesture>& g) { return g.isNull(); }));
        QVERIFY(frame->MadePage(TAB_PAGE_HOME));
    }

    // The style's caches go when the last page shown beside the home page has
    // gone, not while another still shows (it would work its rules out again).
    void lastPageGoneLetsTheStyleCachesGo()
    {
        login("admin", HalvernTest::adminPassword());
        frame->closeAllTabs();
        CCustomTabWidget* bar = frame->MainTabBar();
        QPointer<PageForm> pages[2];
        const int opened[2] = {TAB_PAGE_ALARM_RECORD, TAB_PAGE_PLAYBACK};
        for (int i = 0; i < 2; ++i) {
            frame->showPage(opened[i]);
            pages[i] = frame->MadePage(opened[i]);
            QVERIFY(pages[i]);
            QTRY_VERIFY(pages[i]->isVisible());
        }
        // What the page's going runs comes queued after it.
        const auto gone = [this](const QPointer<PageForm>& page) {
            QTRY_VERIFY(page.isNull());
            QCoreApplication::sendPostedEvents(frame, QEvent::MetaCall);
        };
        QCoreApplication::sendPostedEvents(frame, QEvent::MetaCall);
        const int before = StyleCachesDropped();
        bar->Button(opened[0])->CloseButton()->click();
        gone(pages[0]);
        QCOMPARE(StyleCachesDropped(), before);
        bar->Button(opened[1])->CloseButton()->click();
        gone(pages[1]);
        QCOMPARE(StyleCachesDropped(), before + 1);
        QVERIFY(frame->MadePage(TAB_PAGE_HOME));
    }

    // The alarms of the session that come before the alarm records page is
    // first opened are in its latest list when the home button opens it;
    // those of an earlier session are not.
    void alarmBeforeTheRecordsPageOpensIsInItsList()
    {
        login("admin", HalvernTest::adminPassword());
        const long long camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        long long earlier = 0;
        QCOMPARE(svc::raiseAlarm(501, camera, 2, 0, &earlier), 0);
        const auto keptIds = [&] {
            QList<long long> ids;
            for (const ServiceEvent& e : frame->LatestAlarms()->Kept())
                ids.prepend(e.alarm->id);
            return ids;
        };
        QTRY_VERIFY(keptIds().contains(earlier));
        // A new login: what came before it is no one's to see.
        login("admin", HalvernTest::adminPassword());
        QVERIFY(!keptIds().contains(earlier));
        long long first = 0;
        long long second = 0;
        QCOMPARE(svc::raiseAlarm(501, camera, 2, 0, &first), 0);
        QCOMPARE(svc::raiseAlarm(502, camera, 3, 0, &second), 0);
        QTRY_VERIFY(keptIds().contains(second));
        QVERIFY(!frame->MadePage(TAB_PAGE_ALARM_RECORD));

        auto* home = qobject_cast<CustomForm*>(frame->MadePage(TAB_PAGE_HOME));
        QVERIFY(home);
        QAbstractButton* recordsButton = home->CommonGroup()->button(PAGE_BTN_ALARM_RECORD);
        QVERIFY(recordsButton);
        recordsButton->click();
        auto* records = qobject_cast<AlarmRecordForm*>(frame->MadePage(TAB_PAGE_ALARM_RECORD));
        QVERIFY(records);
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), int(TAB_PAGE_ALARM_RECORD));
        const auto shownIds = [&] {
            QList<long long> ids;
            for (const CAlarmBean& a : records->Latest()->ShownAlarms())
                ids << a.id;
            return ids;
        };
        // What the table shows once the tab is up, not only what it holds.
        QTRY_VERIFY(shownIds().contains(second));
        QVERIFY(!shownIds().contains(earlier));
        QVERIFY(shownIds().contains(first));
        QCOMPARE(records->Latest()->Model()->rowCount(), shownIds().size());

        // From then on the page follows the alarms.
        long long later = 0;
        QCOMPARE(svc::raiseAlarm(503, camera, 1, 0, &later), 0);
        QTRY_VERIFY_WITH_TIMEOUT(shownIds().contains(later), 5000);
        frame->MainTabBar()->CloseTab(TAB_PAGE_ALARM_RECORD, false);
        frame->SetLoginState(false);
        QVERIFY(frame->LatestAlarms()->Kept().isEmpty());
    }

    // An alarm's channel for the alarm window while nobody has opened the
    // wall page: the window makes the page, which plays it on the wall.
    void alarmToWallBeforeTheWallPageOpens()
    {
        login("admin", HalvernTest::adminPassword());
        QVERIFY(frame->IsPageOffered(TAB_PAGE_WALL));
        QVERIFY(!frame->MadePage(TAB_PAGE_WALL));
        std::list<CVideoWallInfo> walls;
        QCOMPARE(svc->VideoWallGetList(walls), 0);
        CVideoWallInfo kv;
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_KV)
                kv = w;
        QVERIFY(kv.lWallId > 0);
        const CVideoWallScene before = HalvernTest::wallSceneOf(kv.lWallId);
        QVERIFY(!before.listWnd.empty());
        const int wnd = before.listWnd.front().nWndId;
        CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
        ini->Reset();
        ini->wnd.lWallId = kv.lWallId;
        ini->wnd.lWndId = wnd;
        ini->Save(CAlarmKVWallIni::ALARM);
        ini->Save(CAlarmKVWallIni::WALL_INFO);
        const long long camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);

        HalvernTest::deliverEvent(
            frame->WallAlarms(),
            CEventBean(SvcEvent::WALL_ALARM_CHANNEL, camera & 0xffffffffLL, camera >> 32, 0));
        auto* page = qobject_cast<WallForm*>(frame->MadePage(TAB_PAGE_WALL));
        QVERIFY(page);
        const CVideoWallScene alarmed = HalvernTest::wallSceneOf(kv.lWallId);
        const CVideoWallSceneSubWndInfo* pane = HalvernTest::wallPaneOf(alarmed, wnd, 0);
        QVERIFY(pane);
        QCOMPARE(pane->lChnId, camera);
        QCOMPARE(pane->nPlayType, 11);

        auto* operate = qobject_cast<WallOperateForm*>(page->OperatePage());
        QVERIFY(operate);
        operate->Area()->GetWall(kv.lWallId)->Canvas()->FindScreen(wnd)->ClearAlarm();
        ini->Reset();
        frame->SetLoginState(false);
    }

    // The access terminals' passes that come before the access page is first
    // opened are its cards when the home button opens it, the newest on top
    // and at most a page's worth; a pass after that comes in on top.
    void passesBeforeTheAccessPageOpensAreItsCards()
    {
        // More than the page shows: the oldest are not kept.
        const int passes = AccessLiveForm::kMaxCards + 3;
        login("admin", HalvernTest::adminPassword());
        QVERIFY(!frame->MadePage(TAB_PAGE_ACCESS));
        std::list<long long> doors;
        svc->DevGetDeviceList(DEVICE_TYPE_ACCESS, doors);
        QVERIFY(!doors.empty());
        const auto pass = [&](int seed) {
            svc::FaceCaptureSpec spec;
            spec.seed = seed;
            spec.stranger = 3;
            long long id = 0;
            return svc::captureAccessPass(doors.front(), spec, &id) == 0 ? id : -1LL;
        };
        QList<long long> sent;
        for (int i = 0; i < passes; ++i) {
            sent.prepend(pass(70 + i));
            QVERIFY(sent.first() > 0);
        }
        // Newest first, as the cards show them.
        const auto shownIds = [](AccessLiveForm* live) {
            QList<long long> ids;
            for (int i = live->PassList()->count() - 1; i >= 0; --i)
                ids << static_cast<CustomListWidgetItem*>(live->PassList()->item(i))
                           ->GetRecord()
                           .id;
            return ids;
        };
        const auto keptIds = [&] {
            QList<long long> ids;
            for (const ServiceEvent& e : frame->AccessPasses()->Kept())
                ids.prepend(e.faceRecord->id);
            return ids;
        };
        QTRY_VERIFY(keptIds().contains(sent.first()));
        QVERIFY(!frame->MadePage(TAB_PAGE_ACCESS));
        // The terminal's own passes may come between ours: what counts is
        // that the page shows what was kept, a page's worth, ours the newest.
        const QList<long long> kept = keptIds();
        QCOMPARE(kept.size(), AccessLiveForm::kMaxCards);
        QVERIFY(kept.contains(sent.first()));
        QVERIFY(!kept.contains(sent.last()));

        auto* home = qobject_cast<CustomForm*>(frame->MadePage(TAB_PAGE_HOME));
        QVERIFY(home);
        QAbstractButton* accessButton = nullptr;
        for (QButtonGroup* g : {home->CommonGroup(), home->BasicGroup(), home->SmartGroup()})
            if (!accessButton)
                accessButton = g->button(PAGE_BTN_ACCESS);
        QVERIFY(accessButton);
        accessButton->click();
        auto* page = qobject_cast<AccessForm*>(frame->MadePage(TAB_PAGE_ACCESS));
        QVERIFY(page);
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), int(TAB_PAGE_ACCESS));
        AccessLiveForm* live = page->LivePage();
        QCOMPARE(shownIds(live), kept);

        // The page follows the passes from then on.
        const long long later = pass(99);
        QVERIFY(later > 0);
        QTRY_VERIFY(!shownIds(live).isEmpty() && shownIds(live).first() == later);
        QVERIFY(shownIds(live).size() <= AccessLiveForm::kMaxCards);

        frame->MainTabBar()->CloseTab(TAB_PAGE_ACCESS, false);
        frame->SetLoginState(false);
        QVERIFY(frame->AccessPasses()->Kept().isEmpty());
    }

    void pagesByCapability()
    {
        QSignalSpy steps(frame, &Frame::loginProgress);
        frame->createPagesAfterLogin();
        QList<int> reported;
        for (const QList<QVariant>& s : steps)
            reported << s.at(0).toInt();
        QCOMPARE(reported, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}));
        for (int page = 0; page < TAB_PAGE_COUNT; ++page) {
            const bool expected = page != TAB_PAGE_ACCESS_CTRL && page != TAB_PAGE_FACE;
            QCOMPARE(frame->GetPage(page) != nullptr, expected);
            if (expected)
                QCOMPARE(int(frame->GetPage(page)->GetPageId()), page);
        }
        QVERIFY(qobject_cast<CustomForm*>(frame->GetPage(0)));
        // The live pages show screens 0, 2, 3 and 4.
        const int liveScreens[][2] = {
            {TAB_PAGE_LIVE1, 0}, {TAB_PAGE_LIVE2, 2}, {TAB_PAGE_LIVE3, 3}, {TAB_PAGE_LIVE4, 4}};
        for (const auto& pair : liveScreens) {
            auto* live = qobject_cast<LiveForm*>(frame->GetPage(pair[0]));
            QVERIFY(live);
            QCOMPARE(live->Screen(), pair[1]);
        }
        QVERIFY(qobject_cast<PlayBackForm*>(frame->GetPage(TAB_PAGE_PLAYBACK)));
        QVERIFY(qobject_cast<MapForm*>(frame->GetPage(TAB_PAGE_EMAP)));
        QVERIFY(qobject_cast<VehicleForm*>(frame->GetPage(TAB_PAGE_VEHICLE)));
        QCOMPARE(mainTabs(), QList<int>{0});
        QVERIFY(!frame->createPage(26));

        // A second round keeps the same objects.
        PageForm* before = frame->GetPage(TAB_PAGE_PLAYBACK);
        frame->createPagesAfterLogin();
        QCOMPARE(frame->GetPage(TAB_PAGE_PLAYBACK), before);
    }

    void buttonsOpenTabs()
    {
        frame->showTab_slot(2); // playback
        QCOMPARE(mainTabs(), (QList<int>{0, 5}));
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), 5);
        QVERIFY(frame->GetPage(5)->IsOpened());
        frame->showTab_slot(22); // screen control opens its page
        QCOMPARE(mainTabs(), (QList<int>{0, 8, 5}));
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), int(TAB_PAGE_WALL_CONFIG));
        frame->MainTabBar()->CloseTab(TAB_PAGE_WALL_CONFIG, false);
        frame->showTab_slot(13); // door access: no page in this installation
        frame->showTab_slot(25);
        QCOMPARE(mainTabs(), (QList<int>{0, 5}));
        frame->showTab_slot(0);
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), 0);

        // A page opened by its module button gets its tab right after the home tab.
        frame->showTab_slot(1);
        frame->showTab_slot(1);
        QCOMPARE(mainTabs(), (QList<int>{0, 2, 1, 5}));
        frame->showTab_slot(1);
        QCOMPARE(frame->LastLivePage(), 3);
        frame->showTab_slot(1);
        QCOMPARE(frame->LastLivePage(), 4);
        frame->showTab_slot(0);
        frame->showTab_slot(1); // all four open: the last one again
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), 4);
        QCOMPARE(mainTabs(), (QList<int>{0, 4, 3, 2, 1, 5}));
    }

    // The title bar's settings button opens the dialog over the window; a
    // live pane's "System Configuration" entry opens it over the pane's grid.
    void settingsButtonOpensTheDialog_data()
    {
        QTest::addColumn<bool>("fromPane");
        QTest::newRow("settings button") << false;
        QTest::newRow("live pane's entry") << true;
    }

    void settingsButtonOpensTheDialog()
    {
        QFETCH(bool, fromPane);
        int page = -1;
        QWidget* parent = nullptr;
        bool modal = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            page = dlg->Pages()->currentIndex();
            parent = dlg->parentWidget();
            modal = dlg->isModal();
            dlg->reject();
        });
        poll.start(20);
        QWidget* over = frame;
        if (fromPane) {
            auto* live = qobject_cast<LiveForm*>(frame->GetPage(TAB_PAGE_LIVE1));
            QVERIFY(live);
            VideoPlay* pane = live->VideoGrid()->Pane(0);
            QVERIFY(pane);
            over = live->VideoGrid();
            pane->GetActions()->actSysConfig->trigger();
        } else {
            frame->showTab_slot(8);
        }
        QCOMPARE(page, 0);
        QCOMPARE(parent, over);
        QVERIFY(modal);
    }

    void dragOutAndBack()
    {
        CCustomTabWidget* bar = frame->MainTabBar();
        bar->CloseTab(TAB_PAGE_PLAYBACK, false);
        frame->OnDragTabOut(TAB_PAGE_PLAYBACK);
        QCOMPARE(frame->AuxWindows().size(), 1);
        AuxiliaryMonitorForm* aux = frame->AuxWindows().first();
        QCOMPARE(aux->GetTabPages(), QList<TAB_PAGE_E>{TAB_PAGE_PLAYBACK});
        QVERIFY(!bar->HasPage(TAB_PAGE_PLAYBACK));
        QVERIFY(frame->GetPage(TAB_PAGE_PLAYBACK)->IsOpened());

        // Showing the page finds it in the auxiliary window.
        bar->ShowTab(0, false, true);
        frame->showTab_slot(2);
        QVERIFY(!bar->HasPage(TAB_PAGE_PLAYBACK));
        QCOMPARE(bar->GetCurrentPage(), 0);

        // Closing a tab there selects its neighbour, never the closed page.
        frame->showTab_slot(5); // view: opens in the main window
        QVERIFY(aux->TabBar()->MovePageFrom(bar, TAB_PAGE_VIEW_CONFIG));
        aux->OpenPage(TAB_PAGE_ALARM_CONFIG);
        aux->ShowTab(TAB_PAGE_VIEW_CONFIG, false, true);
        aux->CloseTab(TAB_PAGE_VIEW_CONFIG);
        QCOMPARE(aux->GetCurrentPage(), int(TAB_PAGE_ALARM_CONFIG));
        aux->CloseTab(TAB_PAGE_ALARM_CONFIG);
        QCOMPARE(aux->GetCurrentPage(), int(TAB_PAGE_PLAYBACK));
        QVERIFY(!frame->GetPage(TAB_PAGE_ALARM_CONFIG)->IsOpened());

        // Back into the main bar: the emptied window goes away.
        QPointer<AuxiliaryMonitorForm> watch(aux);
        QVERIFY(bar->MovePageFrom(aux->TabBar(), TAB_PAGE_PLAYBACK));
        QVERIFY(bar->HasPage(TAB_PAGE_PLAYBACK));
        QTRY_VERIFY(watch.isNull());
        QVERIFY(frame->AuxWindows().isEmpty());
        QVERIFY(frame->GetPage(TAB_PAGE_PLAYBACK));
    }

    // A window of pages dragged out: its frameless title moves it by the
    // pointer's way from any spot the tabs leave free, and a double click
    // there maximises and restores it.
    void auxiliaryWindowTitleMovesAndMaximises()
    {
        login("admin", HalvernTest::adminPassword());
        AuxiliaryMonitorForm* aux = openAuxWindow(TAB_PAGE_VIEW_CONFIG);
        aux->move(100, 100);
        CCustomTabWidget* tabs = aux->TabBar();
        QWidget* title = tabs->parentWidget();
        // Right of the one tab: the tab row's empty space.
        const QPoint spot(tabs->geometry().right() - 10, title->height() / 2);
        QWidget* under = title->childAt(spot);
        QVERIFY(under);
        const QPoint at = under->mapFrom(title, spot);

        using HalvernTest::sendMouse;
        sendMouse(under, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(under, QEvent::MouseMove, at + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(aux->pos(), QPoint(140, 125));
        sendMouse(under, QEvent::MouseButtonRelease, at + QPoint(40, 25), Qt::LeftButton,
                  Qt::NoButton);
        sendMouse(under, QEvent::MouseMove, at + QPoint(90, 25), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(aux->pos(), QPoint(140, 125));

        const QRect normal = aux->geometry();
        HalvernTest::doubleClick(under, at);
        QVERIFY(aux->IsMaximized());
        QCOMPARE(aux->geometry(), aux->screen()->availableGeometry());
        HalvernTest::doubleClick(under, at);
        QVERIFY(!aux->IsMaximized());
        QCOMPARE(aux->geometry(), normal);

        // The strip's own button does the same, drawn by the skin as the
        // main window's is.
        QPushButton* max = aux->findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"));
        QVERIFY(max);
        aux->setStyleSheet(HalvernTest::skinSheet(QStringLiteral("style_white.qss")));
        QVERIFY(HalvernTest::drawsPicture(max));
        QTest::mouseClick(max, Qt::LeftButton);
        QVERIFY(aux->IsMaximized());
        QTest::mouseClick(max, Qt::LeftButton);
        QVERIFY(!aux->IsMaximized());
        QCOMPARE(aux->geometry(), normal);
        QVERIFY(
            HalvernTest::drawsPicture(aux->findChild<QPushButton*>(QStringLiteral("FrameClose"))));
        aux->setStyleSheet(QString());
        closeAuxWindow(aux);
    }

    // While a page runs a task, the waiting overlay covers every window
    // that shows pages, the auxiliary ones too.
    void pageTaskCoversTheAuxiliaryWindow()
    {
        login("admin", HalvernTest::adminPassword());
        AuxiliaryMonitorForm* aux = openAuxWindow(TAB_PAGE_VIEW_CONFIG);
        auto* task = new GateTask;
        frame->GetPage(TAB_PAGE_VIEW_CONFIG)->StartTask(task);
        QVERIFY(aux->Overlay());
        QVERIFY(aux->Overlay()->isVisible());
        task->release();
        QTRY_VERIFY(!aux->Overlay()->isVisible());
        closeAuxWindow(aux);
    }

    // The tabs of an auxiliary window take the new skin's styles when the
    // theme is switched from the main window's menu.
    void themeSwitchRestylesAuxiliaryTabs()
    {
        login("admin", HalvernTest::adminPassword());
        AuxiliaryMonitorForm* aux = openAuxWindow(TAB_PAGE_VIEW_CONFIG);
        QWidget* middle =
            aux->TabBar()->Button(TAB_PAGE_VIEW_CONFIG)->findChild<QWidget*>("middle");
        QVERIFY(middle);
        const QString before = middle->styleSheet();
        int skin = 0;
        QCOMPARE(svc->GetSysConfig(SysConfigId::SKIN, &skin), 0);
        const auto switchTo = [this](int theme) {
            FrameTitle* title = frame->Title();
            QAction* action = theme == 0 ? static_cast<QAction*>(title->LightThemeAction())
                                         : static_cast<QAction*>(title->DarkThemeAction());
            action->trigger();
            // As the application reloads the skin's style registry.
            StyleSheet::GetInstance()->Init();
            HalvernTest::deliverLibraryEvents();
        };
        switchTo(skin == 0 ? 1 : 0);
        QVERIFY(middle->styleSheet() != before);
        // The tab is the window's current one.
        QCOMPARE(middle->styleSheet(), StyleSheet::GetInstance()->GetStyle(519));
        switchTo(skin);
        QCOMPARE(middle->styleSheet(), before);
        closeAuxWindow(aux);
    }

    // A removed disk stops the recognition pages wherever they are open,
    // after telling the operator; a report without the removal changes nothing.
    void diskRemovalClosesTheRecognitionPages_data()
    {
        QTest::addColumn<bool>("openPages");
        QTest::addColumn<int>("state");
        QTest::newRow("removed") << true << 1;
        QTest::newRow("not removed") << true << 0;
        QTest::newRow("removed, none open") << false << 1;
    }

    void diskRemovalClosesTheRecognitionPages()
    {
        QFETCH(bool, openPages);
        QFETCH(int, state);
        login("admin", HalvernTest::adminPassword());
        // The login brings back what the last row left open.
        frame->closeAllTabs();
        QTRY_VERIFY(frame->AuxWindows().isEmpty());
        CCustomTabWidget* bar = frame->MainTabBar();
        frame->showPage(TAB_PAGE_LIVE1);
        QPointer<AuxiliaryMonitorForm> aux;
        if (openPages) {
            frame->showPage(TAB_PAGE_VEHICLE);
            QVERIFY(bar->HasPage(TAB_PAGE_VEHICLE));
            aux = openAuxWindow(TAB_PAGE_MIX_DETECTION);
        }
        const QList<int> before = mainTabs();

        HalvernTest::MessageAnswerer answer;
        HalvernTest::deliverEvent(frame, CEventBean(SvcEvent::DISK_REMOVED, 0, state, -1));
        const bool closes = openPages && state == 1;
        QCOMPARE(answer.texts,
                 closes ? QStringList{"The system detected that a disk has been removed. The "
                                      "following functions (if in use) will stop: face "
                                      "recognition, vehicle recognition, access control."}
                        : QStringList());
        QVERIFY(bar->HasPage(TAB_PAGE_LIVE1));
        QCOMPARE(bar->HasPage(TAB_PAGE_VEHICLE), openPages && !closes);
        if (closes) {
            QTRY_VERIFY(aux.isNull());
            QVERIFY(frame->AuxWindows().isEmpty());
            QVERIFY(!frame->GetPage(TAB_PAGE_MIX_DETECTION)->IsOpened());
        } else {
            QCOMPARE(mainTabs(), before);
            QCOMPARE(frame->AuxWindows().size(), openPages ? 1 : 0);
        }
        if (aux)
            closeAuxWindow(aux);
        bar->CloseTab(TAB_PAGE_VEHICLE, true);
    }

    // Regression: "Full Screen" on the playback page hid the main window,
    // and the page with it, for good while the process ran on.
    void playbackFullScreenStaysInSight()
    {
        login("admin", HalvernTest::adminPassword());
        frame->showTab_slot(2);
        auto* playback = qobject_cast<PlayBackForm*>(frame->GetPage(TAB_PAGE_PLAYBACK));
        QVERIFY(playback);
        QTRY_VERIFY(playback->isVisible());
        playback->ControlBar()->btnFull->click();
        QVERIFY(playback->IsFullScreen());
        QVERIFY(playback->isWindow());
        QTRY_VERIFY(playback->isVisible());
        QVERIFY(!frame->isVisible());
        QTest::keyClick(playback, Qt::Key_Escape);
        QVERIFY(!playback->IsFullScreen());
        QVERIFY(!playback->isWindow());
        QVERIFY(frame->isVisible());
        QTRY_VERIFY(playback->isVisible());

        // Logged out while a page is full screen: the next login shows the
        // main window again.
        playback->ControlBar()->btnFull->click();
        QVERIFY(!frame->isVisible());
        login("admin", HalvernTest::adminPassword());
        QVERIFY(frame->isVisible());
        QVERIFY(!playback->IsFullScreen());
        QVERIFY(!playback->isWindow());
    }

    void windowStateRoundTrip()
    {
        login("admin", HalvernTest::adminPassword());
        frame->closeAllTabs();
        QCOMPARE(mainTabs(), QList<int>{0});
        frame->showTab_slot(2);
        frame->showTab_slot(5);
        frame->MainTabBar()->CloseTab(TAB_PAGE_VIEW_CONFIG, false);
        frame->OnDragTabOut(TAB_PAGE_VIEW_CONFIG);
        frame->showTab_slot(2);
        // Channels of the site: the live page's history drops ids the
        // library does not know.
        const long long a = HalvernTest::firstChannelOf("Camera 01");
        const long long b = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(a > 0 && b > 0);
        const QString ids = QStringLiteral("%1_%2").arg(a).arg(b);
        std::list<long long> history{a, b};
        svc->HisDelHistoryAllItems();
        QCOMPARE(svc->HisAddHistoryItems(history), 0);

        frame->SetLoginState(false); // saves, closes every tab and window
        QVERIFY(!frame->isVisible());
        QCOMPARE(stored("LastOpenPage"), QString("0_5%9"));
        QCOMPARE(stored("CurrentPage"), QString("5%9"));
        QCOMPARE(stored("LastScreenPos").count('%'), 1);
        QCOMPARE(stored("HistoryId"), ids);
        QCOMPARE(mainTabs(), QList<int>{0});
        QTRY_VERIFY(frame->AuxWindows().isEmpty());
        const QString layout = stored("LastOpenPage");
        frame->SetLoginState(false); // already out: nothing saved again
        QCOMPARE(stored("LastOpenPage"), layout);

        svc->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        frame->createPagesAfterLogin();
        frame->SetLoginState(true);
        QCOMPARE(mainTabs(), (QList<int>{0, 5}));
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), 5);
        QCOMPARE(frame->AuxWindows().size(), 1);
        QCOMPARE(frame->AuxWindows().first()->GetTabPages(),
                 QList<TAB_PAGE_E>{TAB_PAGE_VIEW_CONFIG});
        // The history survives the login and the next save.
        QCOMPARE(frame->RecoveredHistory(), (std::list<long long>{a, b}));
        frame->SetLoginState(false);
        QCOMPARE(stored("HistoryId"), ids);
    }

    void malformedState()
    {
        store("LastOpenPage", "0_x_5_17_99%abc%23");
        store("CurrentPage", "17%%zz");
        store("LastScreenPos", "garbage%0_1_2%5_10_10_0");
        store("HistoryId", "12_34__56");
        store("DetectorAlarm", "7%%9");
        frame->SetLoginState(true);
        // The face page is not in this installation; 99 is no page; the current
        // page falls back to the first kept one.
        QCOMPARE(mainTabs(), (QList<int>{0, 5}));
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), 0);
        // "abc" keeps no page: that window is skipped; the third gets page 23.
        QCOMPARE(frame->AuxWindows().size(), 1);
        QCOMPARE(frame->AuxWindows().first()->GetTabPages(), QList<TAB_PAGE_E>{TAB_PAGE_LOG});
        QCOMPARE(frame->RecoveredHistory(), (std::list<long long>{12, 34}));
        frame->SetLoginState(false);
        // No channel of the site has these ids: the live page's history
        // drops them once it takes them over.
        QCOMPARE(stored("HistoryId"), QString());
    }

    void homeLayoutFollowsTheUser()
    {
        login("admin", HalvernTest::adminPassword());
        auto* home = qobject_cast<CustomForm*>(frame->GetPage(0));
        QVERIFY(home);
        // Door access (13) and face (14) are not in this installation.
        QCOMPARE(home->CommonBtns(), (QList<int>{1, 2, 4, 10, 3, 11, 7, 16}));
        QCOMPARE(home->BasicBtns(), (QList<int>{5, 6, 8, 9, 12, 15, 17, 18, 19, 21, 22, 24}));
        QCOMPARE(home->SmartBtns(), (QList<int>{20, 23}));
        frame->SetLoginState(false);
        QCOMPARE(stored("Base_btn"), QString("5_6_8_9_12_15_17_18_19_21_22_24_20_23"));
        store("Common_btn", "19_2");
        login("admin", HalvernTest::adminPassword());
        QCOMPARE(home->CommonBtns(), (QList<int>{19, 2}));

        // Another user has a group of its own and sees only what it may use.
        login("viewer", "View-Pass-12");
        QCOMPARE(home->CommonBtns(), (QList<int>{1, 2, 7}));
        QCOMPARE(home->SmartBtns(), QList<int>{});
        frame->showTab_slot(1);
        QVERIFY(frame->MainTabBar()->HasPage(TAB_PAGE_LIVE1));
    }

    // Every way out asks for the exit right first.
    void exitNeedsTheRight()
    {
        QSignalSpy notices(frame, &Frame::noticeRequested);
        int asked = 0;
        frame->SetQuestionHandler([&](const QString&) {
            ++asked;
            return false;
        });
        QCloseEvent close;
        QCoreApplication::sendEvent(frame, &close);
        QVERIFY(!close.isAccepted());
        frame->OnExit();
        QCOMPARE(asked, 0);
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices.first().at(1).toString(),
                 QString("You do not have permission for this operation."));
        QVERIFY(frame->isVisible());

        login("admin", HalvernTest::adminPassword());
        QCloseEvent again;
        QCoreApplication::sendEvent(frame, &again);
        QVERIFY(!again.isAccepted()); // "No"
        QCOMPARE(asked, 1);
        QVERIFY(frame->isVisible());
    }

    void lockAndSwitchHandOver()
    {
        QSignalSpy relogin(frame, &Frame::reloginRequested);
        frame->OnLockUser();
        frame->OnSwitchUser();
        frame->OnSwitchCloudDev();
        QCOMPARE(relogin.size(), 3);
        QCOMPARE(relogin[0], (QList<QVariant>{3, -1}));
        QCOMPARE(relogin[1], (QList<QVariant>{1, -1}));
        QCOMPARE(relogin[2], (QList<QVariant>{2, -1}));
    }

    void homeLayoutRules_data()
    {
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QList<int>>("commonOut");
        QTest::addColumn<QList<int>>("baseOut");
        QList<int> rest;
        for (int b = 1; b <= 24; ++b)
            if (!QList<int>{1, 2, 4, 10, 3, 11, 7, 16, 14}.contains(b))
                rest << b;
        QTest::newRow("default") << ""
                                 << "" << QList<int>{1, 2, 4, 10, 3, 11, 7, 16, 14} << rest;
        QList<int> without31{2};
        for (int b = 4; b <= 24; ++b)
            without31 << b;
        QTest::newRow("duplicates and junk") << "3_3_x_25_1"
                                             << "" << QList<int>{3, 1} << without31;
        QList<int> base2{2, 1};
        for (int b = 3; b <= 24; ++b)
            base2 << b;
        QTest::newRow("base only") << ""
                                   << "2" << QList<int>{} << base2;
        QList<int> baseFill{5};
        for (int b = 1; b <= 24; ++b)
            if (b != 5 && b != 9)
                baseFill << b;
        QTest::newRow("base skips common") << "9"
                                           << "9_5_0_-4" << QList<int>{9} << baseFill;
    }

    void homeLayoutRules()
    {
        QFETCH(QString, common);
        QFETCH(QString, base);
        QFETCH(QList<int>, commonOut);
        QFETCH(QList<int>, baseOut);
        QList<int> c;
        QList<int> b;
        CustomForm::ReadBtnLayout(common, base, c, b);
        QCOMPARE(c, commonOut);
        QCOMPARE(b, baseOut);
        QVERIFY(CustomForm::IsSmartBtn(11) && CustomForm::IsSmartBtn(23));
        QVERIFY(!CustomForm::IsSmartBtn(13) && !CustomForm::IsSmartBtn(0));
    }

    void celebrationKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("shows");
        const int chord = int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("July") << int(Qt::Key_C) << chord << QDate(2026, 7, 14) << true;
        QTest::newRow("extra modifier")
            << int(Qt::Key_C) << (chord | int(Qt::MetaModifier)) << QDate(2026, 7, 1) << true;
        QTest::newRow("June") << int(Qt::Key_C) << chord << QDate(2026, 6, 30) << false;
        QTest::newRow("no Alt") << int(Qt::Key_C) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                << QDate(2026, 7, 14) << false;
        QTest::newRow("other key") << int(Qt::Key_D) << chord << QDate(2026, 7, 14) << false;
    }

    void celebrationKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QDate, today);
        QFETCH(bool, shows);
        QCOMPARE(Frame::isCelebrationKey(key, Qt::KeyboardModifiers(modifiers), today), shows);
    }

    // The overlay covers the whole window, a press removes it, and while it
    // shows the window cannot be closed.
    void celebrationOverlay()
    {
        WaitWidget* overlay = frame->CelebrationOverlay();
        QVERIFY(overlay->Animation()->isValid());
        QCOMPARE(overlay->geometry(), QRect(0, 0, frame->width(), frame->height()));
        int asked = 0;
        frame->SetQuestionHandler([&](const QString&) {
            ++asked;
            return true;
        });
        overlay->show();
        QCloseEvent close;
        QCoreApplication::sendEvent(frame, &close);
        QCOMPARE(asked, 0);
        QVERIFY(frame->isVisible());
        QTest::mouseClick(overlay, Qt::LeftButton);
        QVERIFY(!overlay->isVisible());
        frame->SetQuestionHandler([](const QString&) { return false; });
    }

    void attendancePath_data()
    {
        QTest::addColumn<QString>("imagePath");
        QTest::addColumn<QString>("program");
        QTest::newRow("windows") << "C:\\App\\Server\\svc.exe"
                                 << "C:\\App\\Client\\VYAccess.exe";
        QTest::newRow("last one") << "C:\\Server\\A\\Server\\x"
                                  << "C:\\Server\\A\\Client\\VYAccess.exe";
        QTest::newRow("posix") << "/opt/att/Server/svc"
                               << "/opt/att/Client/VYAccess.exe";
        QTest::newRow("no server part") << "C:\\App\\svc.exe"
                                        << "";
        QTest::newRow("case matters") << "C:\\App\\server\\svc.exe"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void attendancePath()
    {
        QFETCH(QString, imagePath);
        QFETCH(QString, program);
        QCOMPARE(Frame::attendanceProgramPath(imagePath), program);
    }

    void attendanceNotInstalled()
    {
        QSignalSpy notices(frame, &Frame::noticeRequested);
        frame->showTab_slot(21);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().at(1).toString(),
                 QString("Please check if the attendance management program is properly "
                         "installed."));
        QVERIFY(frame->GetProcessState(QCoreApplication::applicationName()) == 2);
        QVERIFY(frame->GetProcessState("no-such-program-here.exe") == 0);
    }

    void titleBarRequestsReachTheWindow()
    {
        FrameTitle* title = frame->Title();
        CCustomTabWidget* bar = frame->MainTabBar();
        frame->showTab_slot(0);
        emit title->sigFrameTitleGotoLive();
        QCOMPARE(bar->GetCurrentPage(), int(TAB_PAGE_LIVE1));

        // The configuration guide shows live view only when it ends accepted.
        frame->showTab_slot(0);
        // The window's own guide, cancelled: armed for the run, then not.
        bool armed = false;
        QTimer::singleShot(0, frame, [&] {
            GuideAddDev* guide = frame->AddDeviceGuide();
            armed = guide->isVisible() && guide->IsGuideMode();
            QTest::mouseClick(HalvernTest::child<QPushButton>(guide, "btnCancel"), Qt::LeftButton);
        });
        emit title->sigShowConfigGuide();
        QVERIFY(armed);
        QVERIFY(!frame->AddDeviceGuide()->IsGuideMode());
        QCOMPARE(bar->GetCurrentPage(), 0);
        int runs = 0;
        int result = 0;
        frame->SetAddDeviceGuide([&] {
            ++runs;
            return result;
        });
        emit title->sigShowConfigGuide();
        QCOMPARE(runs, 1);
        QCOMPARE(bar->GetCurrentPage(), 0);
        result = 1;
        emit title->sigShowConfigGuide();
        QCOMPARE(runs, 2);
        QCOMPARE(bar->GetCurrentPage(), int(TAB_PAGE_LIVE1));
        frame->SetAddDeviceGuide(nullptr);

        QSignalSpy relogin(frame, &Frame::reloginRequested);
        emit title->lock_user();
        emit title->switch_user();
        emit title->switch_device();
        QCOMPARE(relogin.size(), 3);
        QCOMPARE(relogin[0], (QList<QVariant>{3, -1}));
        QCOMPARE(relogin[1], (QList<QVariant>{1, -1}));
        QCOMPARE(relogin[2], (QList<QVariant>{2, -1}));

        // The window and the bar's maximise button agree.
        emit title->showMax(true);
        QVERIFY(frame->IsMaximized());
        QVERIFY(title->MaxButton()->isChecked());
        emit title->showMax(false);
        QVERIFY(!frame->IsMaximized());
        QVERIFY(!title->MaxButton()->isChecked());
    }
};

HALVERN_TEST_MAIN(TestFrame)
#include "tst_frame.moc"
