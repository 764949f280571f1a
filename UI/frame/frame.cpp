/*
 * Runs the main window, which keeps the table of pages, makes a page when it is first asked for,
 * frees it when its tab is closed, and lends it to its own tab bar or to auxiliary windows. At
 * login createPagesAfterLogin works out which pages are offered; SetLoginState then reads the
 * user's settings, refreshes the pages and reopens the last windows, so it has to come second.
 * Buttons of the home page, title and menu pass through showTab_slot to showPage, which looks for
 * an existing tab before it opens one. On logout and exit the session is saved before the tabs
 * close. Library events end up as notices, closed pages or spoken alarm texts.
 */
#include "frame/frame.h"

#include "access/access_pass_feed.h"
#include "access_ctrl/access_ctrl_form.h"
#include "access_lib/access_form.h"
#include "alarm/alarm_config_link_cfg.h"
#include "alarm/alarm_host_form.h"
#include "alarm/alarm_linkage_form.h"
#include "alarm/alarm_view_widget.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/frame_pop.h"
#include "app/page_form.h"
#include "audio/audio_form.h"
#include "behavior/behavior_form.h"
#include "common/capture_feed.h"
#include "common/client_log.h"
#include "common/heap_policy.h"
#include "common/ini_store.h"
#include "common/service.h"
#include "common/window_placement.h"
#include "common_util.h"
#include "config/sys_config_dlg.h"
#include "device/dev_manage_form.h"
#include "device/guide_adddev.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "emap/map_form.h"
#include "face/face_form.h"
#include "frame/alarm_sound.h"
#include "frame/alarm_voice.h"
#include "frame/auxiliary_monitor_form.h"
#include "frame/custom_form.h"
#include "frame/custom_tab_widget.h"
#include "frame/frame_central.h"
#include "frame/frame_statue.h"
#include "frame/frame_title.h"
#include "frame/frame_types.h"
#include "frame/menu_wdt.h"
#include "frame/module_rights.h"
#include "frame/pic_transfer_thread.h"
#include "frame/plain_page_form.h"
#include "frame/window_state.h"
#include "live/live_form.h"
#include "live/view_plan_panel.h"
#include "mix/mix_detection_form.h"
#include "panels/view_panel.h"
#include "passenger/passenger_form.h"
#include "playback/playback_form.h"
#include "schedule/recplan_form.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "svc_codes.h"
#include "task/record_download.h"
#include "task/task_window.h"
#include "texts/alarm_texts.h"
#include "users/log_form.h"
#include "users/user_form.h"
#include "vehicle/vehicle_form.h"
#include "video/live_video_manager.h"
#include "views/patrol_dlg.h"
#include "views/patrol_form.h"
#include "views/patrol_panel.h"
#include "views/patrol_plan_dlg.h"
#include "views/view_config_dlg.h"
#include "views/view_config_form.h"
#include "wall/wall_config_form.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A widget has no window handle until its native window exists; its own screen is asked then. A
// screen that is not in the list counts as 0, so the result can be saved as an index.
int screenOf(const QWidget* w)
{
    QScreen* s = w->windowHandle() ? w->windowHandle()->screen() : w->screen();
    const int index = QGuiApplication::screens().indexOf(s);
    return index < 0 ? 0 : index;
}

// Capability rows of the login-time creation: progress step (0: none),
// capability, pages.
struct CreateRow
{
    int step;
    int capability;
    std::initializer_list<int> pages;
};

// Worked through in this order at login. The second row, for instance, reports step 2 and lets
// capability 1 decide about pages 1 to 4 together. The order is not that of the page ids: page 9
// comes before page 7.
const CreateRow kCreateRows[] = {
    {1, 0, {0}},    {2, 1, {1, 2, 3, 4}}, {3, 4, {5}},    {4, 8, {10}},   {5, 9, {11}},
    {6, 15, {6}},   {7, 3, {9}},          {8, 7, {7}},    {0, 20, {8}},   {9, 2, {12}},
    {10, 11, {13}}, {0, 12, {14}},        {12, 10, {15}}, {13, 14, {16}}, {14, 18, {17}},
    {15, 23, {25}}, {16, 19, {18}},       {0, 22, {24}},  {0, 21, {19}},  {0, 5, {20}},
    {0, 6, {21}},   {0, 16, {22}},        {0, 17, {23}},
};

// Button -> page of the button slot; -1: handled apart or nothing to open.
const int kBtnPage[PAGE_BTN_COUNT] = {0,  -1, 5,  6,  7,  9,  10, 11, -1, 12, 13, 14, 15,
                                      16, 17, 18, 20, 21, 22, 23, 25, -1, 8,  19, 24};

} // namespace

// The sound player, the attendance process and the guide get no Qt parent here, so the destructor
// deletes them.
Frame::Frame(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_pTitle(new FrameTitle(this))
    , m_pBody(new FrameCentral(this))
    , m_pStatue(new FrameStatue(this))
    , m_pFramePop(nullptr)
    , m_pClearTimer(new QTimer(this))
    , m_pSound(new PlaySoundHandle(nullptr))
    , m_pAttendance(new QProcess)
    , m_pGuide(new GuideAddDev(nullptr))
{
    m_gestureTaker = new QWidget(this);
    m_gestureTaker->hide();
    m_gestureTaker->grabGesture(Qt::PanGesture);
    // Kept as a function object that may be empty, which the callers test. They open the first
    // live page when it returns 1.
    m_runGuide = [this] {
        m_pGuide->SetGuideMode(true);
        WindowPlacement::CentreOn(m_pGuide, this);
        return m_pGuide->exec();
    };
    // The live pages keep their PTZ show mode in config.ini, written whole.
    LiveForm::SetPtzModeStore(
        [] {
            return IniStore::ReadText(configPath(), QStringLiteral("PtzShowModeInfo"),
                                      QStringLiteral("LivePtzShowMode"));
        },
        [](bool floating) {
            IniStore::WriteValues(configPath(), QStringLiteral("PtzShowModeInfo"),
                                  {{QStringLiteral("LivePtzShowMode"), floating}});
        });
    // The video panes (of the grids and of the patrol route editor) open the
    // system configuration.
    VideoManager::SetSysConfigOpener([](QWidget* parent) {
        SysConfigDlg dlg(0, parent);
        dlg.exec();
    });
    // The live pages' view and sequence resource panels edit through the
    // dialogs of the view configuration pages.
    ViewPanel::SetViewEditor([](QWidget* parent, const CViewBean* view) {
        // The dialog edits a copy, as the caller's view is const. A null view is passed on as null
        // and not as a default bean, so that the dialog can tell a new view from an existing one.
        CViewBean copy = view ? *view : CViewBean();
        ViewConfigDlg dlg(view ? &copy : nullptr, parent);
        dlg.exec();
    });
    PatrolPanel::SetPatrolEditor([](QWidget* parent, const CPatrolBean* patrol, bool showPreset) {
        CPatrolBean copy = patrol ? *patrol : CPatrolBean();
        PatrolDlg dlg(patrol ? &copy : nullptr, parent, showPreset);
        dlg.exec();
    });
    ViewPlanPanel::SetPlanEditor(
        [](QWidget* parent, const CPatrolPlanInfo* plan, CPatrolPlanInfo& saved) {
            CPatrolPlanInfo copy = plan ? *plan : CPatrolPlanInfo();
            PatrolPlanDlg dlg(plan ? &copy : nullptr, -1, parent, 1, false);
            if (dlg.exec() != QDialog::Accepted)
                return false;
            // Written only when the dialog was accepted; after a cancel the caller's plan is
            // unchanged.
            saved = dlg.planInfo;
            return true;
        });
    // Set here, not when their pages are made: other pages open the same
    // editors (the e-map's playback window, linkage editors elsewhere).
    AlarmConfigLinkCfg::SetMailSettingsOpener([](QWidget* parent) {
        SysConfigDlg dlg(8, parent);
        dlg.exec();
    });
    PlayBackForm::SetDownloadOpener([](const ChnRecMap& records, const CRecordBean& current,
                                       const TagMap& tags, const LockMap& locks, int family,
                                       QWidget* parent) {
        RecordDownload dlg(records, current, tags, locks, family, parent);
        dlg.exec();
    });
    setObjectName(QStringLiteral("CustomTabPane"));
    setMinimumSize(1280, 800);
    // The window is still hidden, so Qt holds the resize event back until it is shown. The handler
    // places the alarm pop-up, which is made further down.
    resize(1280, 800);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 1);
    outer->addWidget(m_pTitle);
    outer->addWidget(m_pBody, 1);
    outer->addWidget(m_pStatue);
    // The status bar's own form is 33 to 35 high; the main window gives it 40.
    m_pStatue->setObjectName(QStringLiteral("status"));
    m_pStatue->setFixedHeight(40);

    CCustomTabWidget* tabs = MainTabBar();
    tabs->SetPageHost(m_pBody->GetStackedLayout());
    tabs->InitTabs(m_pages, true);
    // The tab bar only borrows pages: both making and freeing them come back to this window, which
    // keeps the table.
    tabs->SetPageMaker([this](int page) { return GetPage(page); });
    tabs->SetPageDropper([this](int page) { return DropPage(page); });
    tabs->InitActionGroup();

    m_pClearTimer->setSingleShot(true);
    connect(m_pClearTimer, &QTimer::timeout, this, &Frame::slotClearTimerOut);
    m_pClearTimer->start(1000);

    m_bMaximized = false;
    m_pFramePop = new FramePop(nullptr);
    m_pFramePop->hide();
    m_pFramePop->setParent(this, Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                                     | Qt::WindowStaysOnTopHint);
    m_pFramePop->SetMainFrame(this);

    placeFramePop();
    connect(m_pFramePop, &FramePop::show_alarm_record, this, &Frame::resetAlarmRecordTab);

    // Passes come whether the access page has been opened or not: the feed
    // keeps the latest for the page and raises their alarms, from the login
    // of an installation that offers the page on.
    m_accessPasses = new AccessPassFeed(this);
    // Alarms likewise, for the alarm records page's latest list.
    m_latestAlarms = new CaptureFeed({}, AlarmRecordLatest::kMaxAlarms, this);
    // An alarm-to-wall task makes the wall page if nobody has opened it; a
    // page made during the login, before its refresh, is refreshed first so
    // that it holds the walls.
    const auto wallOperation = [](PageForm* page) -> WallOperateForm* {
        auto* wall = qobject_cast<WallForm*>(page);
        return wall ? qobject_cast<WallOperateForm*>(wall->OperatePage()) : nullptr;
    };
    m_wallAlarms = new WallAlarmTasks(
        [this, wallOperation] { return wallOperation(m_pages[TAB_PAGE_WALL]); },
        [this, wallOperation] {
            // Noted before GetPage, which fills the slot. When m_refreshOnMake is set GetPage has
            // already refreshed a new page, so the refresh below covers only the time before that.
            const bool made = m_pages[TAB_PAGE_WALL] != nullptr;
            PageForm* page = GetPage(TAB_PAGE_WALL);
            if (page && !made && !m_refreshOnMake)
                page->RefreshPage();
            return wallOperation(page);
        },
        this);

    m_pAlarmView = new AlarmViewWidget(5, nullptr);
    // Its panes are made ahead in idle time, which the login is not: the
    // login hands them over once the window shows.
    m_pAlarmView->VideoManager()->HoldPreparing(true);
    connect(m_pStatue->AlarmPageButton(), &QPushButton::clicked, this, &Frame::OnShowAlarmPage);
    m_pAlarmView->hide();
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_view, this, &Frame::showAlarmViewSlot);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_pAlarmView, &AlarmViewWidget::locate_chn_on_map, this, &Frame::OnLocateChnOnMap);
    connect(m_pStatue->AlarmButton(), &QPushButton::clicked, this, &Frame::slotPopShow);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    CCustomizedInfo info;
    svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    setWindowTitle(QString::fromUtf8(info.productName.c_str()) + QString(12, QLatin1Char(' ')));

    connect(m_pTitle, &FrameTitle::showMax, this, &Frame::showMax);
    connect(m_pTitle, &FrameTitle::showMin, this, &Frame::showMin);
    connect(m_pTitle, &FrameTitle::homeBtn_clicked, this, &Frame::showTab_slot);
    connect(m_pTitle, &FrameTitle::switch_user, this, &Frame::OnSwitchUser);
    connect(m_pTitle, &FrameTitle::lock_user, this, &Frame::OnLockUser);
    connect(m_pTitle, &FrameTitle::exit_signal, this, &Frame::OnExit);
    connect(m_pTitle, &FrameTitle::switch_device, this, &Frame::OnSwitchCloudDev);
    connect(m_pTitle, &FrameTitle::sigShowConfigGuide, this, &Frame::slotShowConfigGuide);
    connect(m_pTitle, &FrameTitle::sigFrameTitleGotoLive, this, &Frame::slotConfigGuideLive);
    // The menu's button ids are of the same kind as the home page's, so one slot serves both.
    connect(m_pTitle->ModuleMenu()->ButtonGroup(), &QButtonGroup::idClicked, this,
            &Frame::showTab_slot);
    connect(m_pBody, &FrameCentral::exit_signal, this, &Frame::OnExit);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &Frame::OnDragTabOut);
    connect(m_pStatue, &FrameStatue::hide_frame_pop, this, &Frame::OnHideFramePop);
    connect(m_pFramePop, &FramePop::showViewSig, this, &Frame::showViewSlot);
    connect(this, &Frame::sendSoundText, m_pSound, &PlaySoundHandle::OnPlayAlarmSound);

    connect(this, &Frame::noticeRequested, this, [](int type, const QString& text) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
    });

    // The message box and the pop-up place themselves on the main window's
    // screen; the pop-up also holds back what was sent before this point.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() : 0;
    MyMessagBox::GetInstance()->pMainFrame = this;
    MyMessagBox::GetInstance()->nScreenWidth = width;
    PopInfo::GetInstance()->RegisterMainFrame(this, width);

    // Done last, so that an event arriving at once finds the widgets and connections its handler
    // uses. The three groups feed the branches of OnReportEvent.
    m_events.Attach(
        {EVENT_GROUP_ALARM_VOICE, EVENT_GROUP_SYSTEM_NOTICE, EVENT_GROUP_ALARM_LINK_RESULT});
}

Frame::~Frame()
{
    // First of all, so that no library event reaches a window that is being taken apart.
    m_events.Detach();
    // Before the pages: auxiliary windows host pages from this table and were given a pointer to
    // it.
    qDeleteAll(m_auxList);
    m_auxList.clear();
    for (PageForm*& page : m_pages) {
        delete page;
        page = nullptr;
    }
    delete m_pCelebrate;
    delete m_pFramePop;
    m_pFramePop = nullptr;
    delete m_pAlarmView;
    m_pAlarmView = nullptr;
    delete m_pSound;
    // quit ends the thread's event loop and wait blocks until it has returned; Qt aborts the
    // program when a QThread is deleted while it runs.
    for (QThread* t : m_thumbThreads) {
        t->quit();
        t->wait();
        delete t;
    }
    delete m_pAttendance;
    delete m_pGuide;
    // The pop-up and the message box are shared objects that were given this window in the
    // constructor; they must not keep the pointer.
    PopInfo::GetInstance()->RegisterMainFrame(nullptr, 0);
    MyMessagBox::Release();
}

int Frame::isButtonAllowed(int button)
{
    return ModuleRights::ButtonAllowed(button);
}

int Frame::isPageAllowed(int page)
{
    return ModuleRights::PageAllowed(page);
}

// Replaces everything from the last Server folder on by the client program, with the separator the
// path uses: D:\\App\\Server\\a.exe becomes D:\\App\\Client\\VYAccess.exe. An empty path, or one
// without such a folder, gives an empty string, which startAttendance reports as not installed.
QString Frame::attendanceProgramPath(const QString& imagePath)
{
    const int back = imagePath.lastIndexOf(QLatin1String("\\Server"));
    const int slash = imagePath.lastIndexOf(QLatin1String("/Server"));
    const int at = qMax(back, slash);
    if (imagePath.isEmpty() || at < 0)
        return QString();
    const QChar sep = imagePath.at(at);
    return imagePath.left(at) + sep + QLatin1String("Client") + sep + QLatin1String("VYAccess.exe");
}

QString Frame::configPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

// Read from the session at each call, so the group follows the user who is logged in. Saving and
// restoring both go through here and so meet in the same group.
QString Frame::userGroup() const
{
    CUserBean user;
    svc()->SessionQueryUserInfo(user);
    return WindowState::UserGroup(QString::fromUtf8(user.server.c_str()),
                                  QString::fromUtf8(user.name.c_str()));
}

CCustomTabWidget* Frame::MainTabBar() const
{
    return m_pTitle->TabBar();
}

// The home page is made at login and kept: DropPage refuses it and hasOpenedPage leaves it out.
// The other pages wait until GetPage is called for them.
bool Frame::isEagerPage(int page)
{
    switch (page) {
    case TAB_PAGE_HOME: return true;
    default: return false;
    }
}

bool Frame::IsPageOffered(int page) const
{
    return page >= 0 && page < TAB_PAGE_COUNT && m_offered[page];
}

PageForm* Frame::MadePage(int page) const
{
    return (page >= 0 && page < TAB_PAGE_COUNT) ? m_pages[page] : nullptr;
}

// Returns the page, making it on first use; null when this login does not offer it, so callers
// must be ready for null. The new page is entered in the table before it is refreshed or starts to
// play, so code that runs meanwhile finds it there instead of making a second one.
PageForm* Frame::GetPage(int page)
{
    if (!IsPageOffered(page))
        return nullptr;
    if (m_pages[page])
        return m_pages[page];
    PageForm* form = createPage(page);
    form->SetPageId(TAB_PAGE_E(page));
    m_pages[page] = form;
    // Off from createPagesAfterLogin until postLoginInit has refreshed the existing pages; a page
    // made in between is refreshed by that round and not twice.
    if (m_refreshOnMake)
        form->RefreshPage();
    // A live screen restored at login plays what it held once its page
    // exists, the first time.
    const int screen = liveScreenOf(page);
    const auto kept = m_liveViews.find(screen);
    auto* live = qobject_cast<LiveForm*>(form);
    // insert reports true only the first time, so a live page that is closed and opened again in
    // the same session does not start the restored view again. It comes last in the condition, so
    // a screen with nothing to play is not marked as shown.
    if (live && kept != m_liveViews.end() && !kept->second.resources.empty()
        && m_liveViewsShown.insert(screen).second) {
        CViewBean view = kept->second;
        view.kind = 1;
        live->OnPlayView(view);
    }
    emit pageMade(page);
    return form;
}

bool Frame::hasOpenedPage() const
{
    for (int page = 0; page < TAB_PAGE_COUNT; ++page)
        if (m_pages[page] && !isEagerPage(page) && m_pages[page]->IsOpened())
            return true;
    return false;
}

// True tells the tab bar that the page is on its way out and must not be given a new parent. The
// home page, an unknown id, a page not made and one opened in some window all give false.
bool Frame::DropPage(int page)
{
    if (page < 0 || page >= TAB_PAGE_COUNT || isEagerPage(page))
        return false;
    PageForm* form = m_pages[page];
    // Shown elsewhere meanwhile (a drag's drop): it stays.
    if (!form || form->IsOpened())
        return false;
    // Emptied at once, before the deferred deletion, so that opening the page again right away
    // makes a new one instead of finding the dying one.
    m_pages[page] = nullptr;
    // Its memory back to the system once it is gone; a close may come from
    // inside the page's own handlers, so it goes with the next event turn.
    // What the library and the style kept for it goes first.
    connect(
        form, &QObject::destroyed, this,
        [this] {
            svc()->ReleaseIdleMemory();
            if (!hasOpenedPage())
                DropStyleCaches();
            // The queued connection matters here: destroyed is emitted from inside the destructor,
            // while this runs in a later event turn, after the page's memory has been freed.
            ReturnFreeHeap(m_gestureTaker);
        },
        Qt::QueuedConnection);
    form->deleteLater();
    return true;
}

// Picks the form for a page id and wires the signals this window needs. Entering it in the table,
// its id and the first refresh are left to GetPage, so a page made here directly would lack them.
PageForm* Frame::createPage(int page)
{
    if (page < 0 || page >= TAB_PAGE_COUNT)
        return nullptr;
    if (page == TAB_PAGE_HOME) {
        auto* home = new CustomForm;
        for (QButtonGroup* g : {home->CommonGroup(), home->BasicGroup(), home->SmartGroup()})
            connect(g, &QButtonGroup::idClicked, this, &Frame::showTab_slot);
        connect(home, &CustomForm::sigBasicBtnClicked, this, &Frame::showTab_slot);
        return home;
    }
    if (page == TAB_PAGE_USER)
        return new UserForm;
    if (page == TAB_PAGE_REC_PLAN)
        return new RecPlanForm;
    if (page == TAB_PAGE_LOG)
        return new LogForm;
    if (page == TAB_PAGE_ALARM_RECORD)
        return new AlarmRecordForm(nullptr, m_latestAlarms);
    if (page == TAB_PAGE_DEV_MANAGE)
        return new DevManageForm;
    if (page == TAB_PAGE_PATROL)
        return new PatrolForm;
    if (page == TAB_PAGE_VIEW_CONFIG)
        return new ViewConfigForm;
    if (page == TAB_PAGE_ALARM_CONFIG)
        return new AlarmLinkageForm;
    if (liveScreenOf(page) >= 0) {
        auto* live = new LiveForm(liveScreenOf(page));
        // The guide leads to the first live page alone, so only that one listens to it.
        if (page == TAB_PAGE_LIVE1)
            connect(m_pGuide, &GuideAddDev::sigGuideGotoPlayLive, live,
                    &LiveForm::sigGuidePlayLive);
        connect(live, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen,
                Qt::UniqueConnection);
        return live;
    }
    if (page == TAB_PAGE_PLAYBACK) {
        auto* playback = new PlayBackForm(1);
        connect(playback, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen,
                Qt::UniqueConnection);
        return playback;
    }
    if (page == TAB_PAGE_ALARM_HOST)
        return new AlarmHostForm;
    if (page == TAB_PAGE_EMAP)
        return new MapForm;
    if (page == TAB_PAGE_AUDIO)
        return new AudioForm;
    if (page == TAB_PAGE_PASSENGER) {
        auto* passenger = new PassengerForm;
        connect(passenger, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen,
                Qt::UniqueConnection);
        return passenger;
    }
    if (page == TAB_PAGE_BEHAVIOR) {
        auto* behavior = new BehaviorForm;
        connect(behavior, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen,
                Qt::UniqueConnection);
        return behavior;
    }
    if (page == TAB_PAGE_MIX_DETECTION)
        return new MixDetectionForm;
    if (page == TAB_PAGE_WALL)
        return new WallForm(new WallOperateForm);
    if (page == TAB_PAGE_WALL_CONFIG)
        return new WallConfigForm;
    if (page == TAB_PAGE_ACCESS_CTRL)
        return new AccessCtrlForm;
    if (page == TAB_PAGE_VEHICLE)
        return new VehicleForm;
    if (page == TAB_PAGE_FACE) {
        auto* face = new FaceForm;
        connect(face, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen,
                Qt::UniqueConnection);
        return face;
    }
    if (page == TAB_PAGE_ACCESS)
        return new AccessForm(nullptr, m_accessPasses);
    // Reached by page ids that none of the branches above has taken.
    auto* form = new PlainPageForm(page);
    if (page <= TAB_PAGE_PLAYBACK || page == TAB_PAGE_PASSENGER)
        connect(form, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen,
                Qt::UniqueConnection);
    return form;
}

// Sets for this login what is offered, attaches or detaches the feeds to match, and removes pages
// left from an earlier login that are no longer offered. Of the pages themselves only the home
// page is made here.
void Frame::createPagesAfterLogin()
{
    m_refreshOnMake = false;
    // The last session's screens; this login's are read after the layout.
    m_liveViews.clear();
    m_liveViewsShown.clear();
    // What came before this login is no one's to see.
    m_accessPasses->Clear();
    m_latestAlarms->Clear();
    for (const CreateRow& row : kCreateRows) {
        if (row.step > 0)
            emit loginProgress(row.step);
        for (int page : row.pages) {
            const bool present = svc()->GetUiCapability(tagUiCapability(row.capability)) != 0;
            // Set anew at each login. Pages that are not made yet depend on it as well, since
            // GetPage refuses a page that is not offered.
            m_offered[page] = present;
            if (page == TAB_PAGE_ACCESS) {
                if (present)
                    m_accessPasses->Attach({EVENT_GROUP_ACCESS_PASS});
                else
                    m_accessPasses->Detach();
            }
            if (page == TAB_PAGE_WALL) {
                if (present)
                    m_wallAlarms->Attach();
                else
                    m_wallAlarms->Detach();
            }
            if (page == TAB_PAGE_ALARM_RECORD) {
                if (present)
                    m_latestAlarms->AttachAlarms();
                else
                    m_latestAlarms->Detach();
            }
            if (present && isEagerPage(page)) {
                GetPage(page);
            } else if (!present && m_pages[page]) {
                // The tab is closed in the main and the auxiliary windows before the page is
                // deleted, so that no bar keeps a button for it. A bar without the tab ignores the
                // call.
                MainTabBar()->CloseTab(page, false);
                for (AuxiliaryMonitorForm* aux : m_auxList)
                    aux->TabBar()->CloseTab(page, false);
                delete m_pages[page];
                m_pages[page] = nullptr;
            }
        }
        // Lets the progress be painted between two rows. Other pending events run here too, while
        // the rows further down still hold their former values.
        QCoreApplication::processEvents();
    }
    if (m_pages[TAB_PAGE_HOME]) {
        MainTabBar()->AddPage(TAB_PAGE_HOME);
        MainTabBar()->ShowTab(TAB_PAGE_HOME, false, true);
    }
}

void Frame::SetLoginState(bool loggedIn)
{
    // The session decides, not whether the window shows: a page shown full
    // screen keeps the main window out of sight while the user works.
    if (loggedIn == m_loggedIn)
        return;
    // Set before anything else happens: OnVideoFullScreen reads it when the pages leave full
    // screen below, and must then not bring the window back. The test above makes a repeated call
    // with the same state do nothing, so saving and restoring run once for each change.
    m_loggedIn = loggedIn;
    if (loggedIn) {
        emit loginProgress(27);
        postLoginInit();
        emit loginProgress(28);
        if (m_shownAtLogin) {
            // The window comes up maximized whatever was restored. If the layout put it somewhere
            // unmaximized, showMax keeps that position for the way back.
            showMax(true);
            show();
        }
        m_pAlarmView->VideoManager()->HoldPreparing(false);
    } else {
        // Pages shown full screen go back first: they are windows of their own.
        for (PageForm* page : m_pages) {
            if (auto* live = qobject_cast<LiveForm*>(page))
                live->LeaveFullScreen();
            else if (auto* playback = qobject_cast<PlayBackForm*>(page))
                playback->LeaveFullScreen();
        }
        hide();
        // Before the tabs close: the layout is read from the tab bars and the auxiliary windows,
        // which the next call empties.
        saveSession();
        closeAllTabs();
        // The next user sees no pass or alarm of this session.
        m_accessPasses->Clear();
        m_latestAlarms->Clear();
        // Until the next login's refresh, a page made is refreshed by it.
        m_refreshOnMake = false;
    }
}

// Maximizes by hand: the frameless window is fixed to the available area of its screen, and the
// way back is a fixed 1280 by 800 at the position kept before. The flag is set first because
// resizeEvent hands it to the home page.
void Frame::showMax(bool on)
{
    m_bMaximized = on;
    QScreen* s = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (on) {
        m_normalGeometry = QRect(QPoint(0, 0), size());
        m_normalPos = pos();
        // The limits of the last setFixedSize still hold. Without lifting them, a window fixed at
        // 1280 by 800 would keep that size whatever geometry is set next.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(s->availableGeometry());
        setFixedSize(s->availableGeometry().size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setFixedSize(1280, 800);
        move(m_normalPos);
    }
    m_pTitle->SetMaximized(on);
}

void Frame::showMin()
{
    // The pop-up is a window of its own and is hidden by hand; showEvent brings it back if its
    // alarm window still counts as shown.
    if (m_pFramePop->IsAlarmWinShown())
        m_pFramePop->hide();
    showMinimized();
}

void Frame::moveEvent(QMoveEvent* event)
{
    WaitTaskWidget::moveEvent(event);
    placeFramePop();
}

void Frame::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    if (m_pFramePop->IsAlarmWinShown())
        m_pFramePop->show();
}

// Keeps the pop-up as wide as the status bar and resting on its upper edge. With the status bar at
// y 759 and a pop-up 200 high, its top is at 559 in this window; this is mapped to the screen
// because the pop-up is a separate window.
void Frame::placeFramePop()
{
    m_pFramePop->resize(m_pStatue->width(), m_pFramePop->height());
    m_pFramePop->move(mapToGlobal(QPoint(0, m_pStatue->y() - m_pFramePop->height())));
}

void Frame::slotPopShow()
{
    placeFramePop();
    m_pFramePop->showAlarmWin_slot();
}

void Frame::OnHideFramePop()
{
    if (m_pFramePop->isVisible())
        m_pFramePop->showAlarmWin_slot();
}

void Frame::resetAlarmRecordTab()
{
    showPage(TAB_PAGE_ALARM_RECORD);
    // GetPage gives null when the page is not offered; the cast passes null on and the tab is left
    // alone.
    if (auto* records = qobject_cast<AlarmRecordForm*>(GetPage(TAB_PAGE_ALARM_RECORD)))
        records->SetCurrentTab(0);
    activateWindow();
}

void Frame::OnLocateChnOnMap(CHN_ID channel)
{
    // A channel placed on no map (or no e-map page at all) opens nothing.
    auto* map = qobject_cast<MapForm*>(GetPage(TAB_PAGE_EMAP));
    if (map && map->LocateChannel(channel))
        showPage(TAB_PAGE_EMAP);
}

// The alarm view is hidden on either change. With the link on, its next request to be shown brings
// it up through showAlarmViewSlot.
void Frame::showViewSlot(bool on)
{
    m_bAlarmViewLink = on;
    if (m_pAlarmView) {
        m_pAlarmView->m_bLinkView = on;
        m_pAlarmView->hide();
    }
}

namespace {

// Finds the dialog among the top-level windows by class name, so its type need not be known here.
bool loginDialogShown()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("LoginDlg") && w->isVisible())
            return true;
    }
    return false;
}

} // namespace

void Frame::showAlarmView()
{
    m_pAlarmView->show();
    // Only the first showing places the view; later it comes back where it was left.
    if (m_bAlarmViewFirstShow) {
        m_pAlarmView->move((width() - m_pAlarmView->width()) / 2,
                           (height() - m_pAlarmView->height()) / 2);
        m_bAlarmViewFirstShow = false;
    }
}

void Frame::showAlarmViewSlot()
{
    // The view opens by itself only while linking is on, the window belongs on screen in this
    // login and no login dialog is showing, so it does not cover the dialog of a locked session.
    if (!m_pAlarmView || !m_bAlarmViewLink || !m_shownAtLogin || loginDialogShown())
        return;
    showAlarmView();
    m_pAlarmView->raise();
    if (!m_pAlarmView->IsFullScreenState()) {
        // Only the minimized state is taken away; a maximized view stays maximized. A view in full
        // screen is raised and otherwise left alone.
        m_pAlarmView->setWindowState(m_pAlarmView->windowState() & ~Qt::WindowMinimized);
        m_pAlarmView->activateWindow();
    }
}

void Frame::OnShowAlarmPage()
{
    if (!m_pAlarmView->isHidden()) {
        m_pAlarmView->hide();
        return;
    }
    showAlarmView();
}

void Frame::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_pCelebrate)
        m_pCelebrate->setGeometry(0, 0, width(), height());
    // The slot is empty until the first login has made the home page; the cast then gives null and
    // the step is skipped.
    if (auto* home = qobject_cast<CustomForm*>(m_pages[TAB_PAGE_HOME]))
        home->AdjustToWindow(m_bMaximized, width(), height());
    placeFramePop();
}

// True for C with Shift, Ctrl and Alt together in July: the chord on 15 July matches, on 1 August
// it does not, and Ctrl+C alone does not either. The mask leaves other modifiers, such as the
// keypad flag, out of the comparison. The date is passed in, so the result depends on the
// arguments alone.
bool Frame::isCelebrationKey(int key, Qt::KeyboardModifiers modifiers, const QDate& today)
{
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return key == Qt::Key_C && (modifiers & chord) == chord && today.month() == 7;
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    // Keys are not passed on: the main window has no other shortcuts of its own.
    if (isCelebrationKey(event->key(), event->modifiers(), QDate::currentDate()))
        CelebrationOverlay()->show();
}

Celebrate* Frame::CelebrationOverlay()
{
    // Made on demand: its animation is not worth loading at every login.
    if (!m_pCelebrate) {
        m_pCelebrate = new Celebrate;
        m_pCelebrate->AttachTo(this);
        m_pCelebrate->setGeometry(0, 0, width(), height());
    }
    return m_pCelebrate;
}

void Frame::OnTaskFinished(int, TaskThread*)
{
    // The main window runs no task of its own.
}

// ---- page switching -------------------------------------------------------

void Frame::showTab_slot(int button)
{
    // Live, attendance and system configuration are handled apart, ahead of the table, since they
    // do not lead to one fixed page.
    if (button == PAGE_BTN_LIVE) {
        OnShowLive();
        return;
    }
    if (button == PAGE_BTN_ATTENDANCE) {
        startAttendance();
        return;
    }
    if (button == PAGE_BTN_SYS_CONFIG) {
        SysConfigDlg dlg(SysConfigDlg::PAGE_VIDEO, this);
        dlg.exec();
        return;
    }
    // The range is tested before the table is read. Button 2, for instance, leads to page 5, while
    // button 1 holds -1 and would only be logged here.
    if (button < 0 || button >= PAGE_BTN_COUNT || kBtnPage[button] < 0) {
        UiLog(3, "UI/frame", __LINE__, QString("Invalid btn [%1]").arg(button));
        return;
    }
    showPage(kBtnPage[button]);
}

// Opens the first live page that is not open in any window. With live 1 open and live 2 closed,
// live 2 opens and is remembered; once the offered ones are all open, the one opened last by this
// button comes forward instead.
void Frame::OnShowLive()
{
    if (!IsPageOffered(TAB_PAGE_LIVE1))
        return;
    for (int page = TAB_PAGE_LIVE1; page <= TAB_PAGE_LIVE4; ++page) {
        if (IsPageOffered(page) && !(m_pages[page] && m_pages[page]->IsOpened())) {
            showPage(page);
            m_nLastLive = page;
            return;
        }
    }
    showPage(m_nLastLive);
}

void Frame::showPage(int page)
{
    // The auxiliary windows are asked first, then the main bar, and only a page without a place is
    // opened. ShowTab answers false for a page it does not host, so a page shown in another window
    // is brought forward there and not pulled over.
    for (AuxiliaryMonitorForm* aux : m_auxList) {
        if (aux->ShowTab(page, false, true)) {
            aux->raise();
            return;
        }
    }
    if (MainTabBar()->ShowTab(page, false, true))
        return;
    MainTabBar()->OpenPage(page, false, false);
}

// The new window works on this window's page table and with the same maker and dropper, so a page
// exists once however many windows there are.
AuxiliaryMonitorForm* Frame::newAuxWindow()
{
    auto* aux = new AuxiliaryMonitorForm(m_pages);
    aux->TabBar()->SetPageMaker([this](int page) { return GetPage(page); });
    aux->TabBar()->SetPageDropper([this](int page) { return DropPage(page); });
    m_auxList.append(aux);
    connect(aux, &AuxiliaryMonitorForm::delete_aux_screen, this, &Frame::OnDeleteAuxScreen);
    connect(aux, &AuxiliaryMonitorForm::dragTab_out, this, &Frame::OnDragTabOut);
    return aux;
}

// Auxiliary windows are connected here as well, so a tab dragged out of one of them opens a
// further window.
void Frame::OnDragTabOut(TAB_PAGE_E page)
{
    AuxiliaryMonitorForm* aux = newAuxWindow();
    aux->OpenPage(page);
    aux->show();
}

void Frame::OnDeleteAuxScreen(WId window)
{
    // Backwards, since taking an entry out shifts those after it. The window leaves the list at
    // once, before its deletion, so other loops no longer meet it.
    for (int i = m_auxList.size() - 1; i >= 0; --i) {
        if (m_auxList[i]->winId() == window) {
            // Deleted later: the request comes from the window's own slot.
            m_auxList.takeAt(i)->deleteLater();
        }
    }
}

void Frame::OnVideoFullScreen(TAB_PAGE_E page, bool full)
{
    for (AuxiliaryMonitorForm* aux : m_auxList)
        if (aux->GetCurrentPage() == page)
            aux->OnVideoFullScreen(full);
    // A page shown in an auxiliary window does not concern the main window's own visibility.
    if (!MainTabBar()->GetTabPages().contains(page))
        return;
    // Only a page that shows in a window of its own may take the main
    // window out of sight: hiding the window that holds the page hid both,
    // for good.
    const auto* form = qobject_cast<const PageForm*>(sender());
    // Called directly instead of through a signal there is no sender, and the page comes from the
    // table.
    if (!form)
        form = GetPage(page);
    if (full && !(form && form->isWindow() && form->isVisible()))
        return;
    // After a logout nothing is shown: SetLoginState clears the flag before it makes the pages
    // leave full screen, and their signals arrive here.
    if (m_loggedIn)
        setVisible(!full);
}

// ---- attendance program ---------------------------------------------------

void Frame::startAttendance()
{
    const QString imagePath = IniStore::ReadText(configPath(), QStringLiteral("Attendance"),
                                                 QStringLiteral("ImagePath"));
    const QString program = attendanceProgramPath(imagePath);
    if (program.isEmpty()) {
        slotStartFailed();
        return;
    }
    // Looks through the system's processes instead of asking m_pAttendance, so a copy started by
    // other means is found too.
    if (GetProcessState(QStringLiteral("VYAccess.exe")) != 0) {
        emit noticeRequested(1, tr("The attendance management program is running."));
        return;
    }
    m_pAttendance->start(program, QStringList(), QIODevice::ReadWrite);
    // Waits up to three seconds for the start, during which this window does not respond; no start
    // within that time counts as a failure.
    if (!m_pAttendance->waitForStarted(3000))
        slotStartFailed();
}

void Frame::slotStartFailed(QProcess::ProcessError)
{
    slotStartFailed();
}

void Frame::slotStartFailed()
{
    emit noticeRequested(
        1, tr("Please check if the attendance management program is properly installed."));
}

// Returns 2 when some process has the program's name in its command line and 0 otherwise. The name
// may stand anywhere in the line, so a process that merely has it as an argument counts too.
int Frame::GetProcessState(QString program)
{
    // The process list of this system: the command line of every process.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (!numeric)
            continue;
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process may end between the listing and this line; its file then does not open and it
        // is passed over.
        if (!cmd.open(QIODevice::ReadOnly))
            continue;
        // Arguments in cmdline are separated by zero bytes; with blanks in their place the line
        // can be searched as one text.
        if (QString::fromLocal8Bit(cmd.readAll().replace('\0', ' ')).contains(program))
            return 2;
    }
    return 0;
}

// ---- window state ---------------------------------------------------------

void Frame::saveSession()
{
    // A window that only stood in during this login opened none of the saved pages; saving now
    // would overwrite the user's layout with an empty one.
    if (m_shownAtLogin)
        savePageLayout();
    const QString group = userGroup();
    if (auto* home = qobject_cast<CustomForm*>(m_pages[TAB_PAGE_HOME]))
        home->SaveBtnLayout();
    std::list<long long> panel;
    std::list<long long> door;
    svc()->GetAlarmType(5005, panel);
    svc()->GetAlarmType(5006, door);
    // The list is fetched before the library's copy is deleted, and goes into the user's group so
    // that postLoginInit can hand it back at the next login.
    std::list<long long> history;
    svc()->HisGetHistoryList(history);
    svc()->HisDelHistoryAllItems();
    IniStore::WriteValues(configPath(), group,
                          {{WindowState::kDetectorAlarm, WindowState::FormatAlarmSubTypes(panel)},
                           {WindowState::kAccessCtrlAlarm, WindowState::FormatAlarmSubTypes(door)},
                           {WindowState::kHistoryId, WindowState::FormatHistoryIds(history)}});
}

void Frame::savePageLayout()
{
    using namespace WindowState;
    QList<WindowLayout> windows;
    auto pagesOf = [](const QList<TAB_PAGE_E>& tabs) {
        QList<int> pages;
        for (TAB_PAGE_E p : tabs)
            pages << int(p);
        return pages;
    };
    // The main window comes first and the auxiliary ones after it; restorePageLayout relies on
    // that and treats group 0 as the main window.
    windows << WindowLayout{pagesOf(MainTabBar()->GetTabPages()),
                            MainTabBar()->GetCurrentPage(),
                            {screenOf(this), pos().x(), pos().y(), m_bMaximized}};
    for (AuxiliaryMonitorForm* aux : m_auxList)
        windows << WindowLayout{
            pagesOf(aux->GetTabPages()),
            aux->GetCurrentPage(),
            {screenOf(aux), aux->pos().x(), aux->pos().y(), aux->IsMaximized()}};
    const LayoutTexts t = FormatLayout(windows);
    IniStore::WriteValues(configPath(), userGroup(),
                          {{kLastOpenPage, t.lastOpenPage},
                           {kCurrentPage, t.currentPage},
                           {kLastScreenPos, t.lastScreenPos}});
    saveLiveViews();
}

// Brings the user's state back in a fixed order: button layout and alarm types, then the refresh
// of the pages already made, then the windows of the last session, and the history last, as it
// looks for a live page that the restored layout may just have made.
void Frame::postLoginInit()
{
    using namespace WindowState;
    // createPagesAfterLogin has done the same; where the home tab is already there, this only
    // selects it.
    if (m_pages[TAB_PAGE_HOME]) {
        MainTabBar()->AddPage(TAB_PAGE_HOME);
        MainTabBar()->ShowTab(TAB_PAGE_HOME, false, true);
    }
    const QString path = configPath();
    const QString group = userGroup();
    const QString detector = IniStore::ReadText(path, group, kDetectorAlarm);
    const QString access = IniStore::ReadText(path, group, kAccessCtrlAlarm);
    const QString history = IniStore::ReadText(path, group, kHistoryId);
    if (auto* home = qobject_cast<CustomForm*>(m_pages[TAB_PAGE_HOME]))
        home->LoadBtnLayout();
    // Empties the library's list, which is filled again at the end from the text read above.
    svc()->HisDelHistoryAllItems();

    std::list<long long> panel = ParseAlarmSubTypes(detector);
    std::list<long long> door = ParseAlarmSubTypes(access);
    svc()->InitAlarmSubType(panel, door);

    auto* thread = new PicTransferThread(&m_threadMutex, this);
    // Entered in the list so that OnTransferFinished can delete the thread once it ends, or the
    // destructor can stop it before.
    m_thumbThreads.append(thread);
    connect(thread, &QThread::finished, this, &Frame::OnTransferFinished);
    thread->start(QThread::InheritPriority);

    m_pStatue->refreshUserName();
    m_pTitle->RefreshMenus();
    // Refreshes the pages that exist so far. The flag set afterwards makes GetPage refresh those
    // made later, so no page is left out or done twice.
    for (PageForm* page : m_pages)
        if (page)
            page->RefreshPage();
    m_refreshOnMake = true;
    m_pFramePop->ClearAlarms();
    m_pAlarmView->ClearAll();
    m_pAlarmView->hide();
    // Standing in for another window, the window opens no page of the last
    // session (live pages would play unseen) and keeps its layout as it was.
    if (m_shownAtLogin)
        restorePageLayout();

    // Handed over once the live pages are back in their windows; until a live
    // page takes it, the library keeps it so the next save writes it again.
    m_recoveredHistory = ParseHistoryIds(history);
    if (!m_recoveredHistory.empty()) {
        // The first live page that exists takes the list; pages are only looked up here and none
        // is made for it.
        LiveForm* live = nullptr;
        for (int page = TAB_PAGE_LIVE1; page <= TAB_PAGE_LIVE4 && !live; ++page)
            live = qobject_cast<LiveForm*>(m_pages[page]);
        std::list<long long> items = m_recoveredHistory;
        if (live)
            live->EmitRecoverHistory(items);
        else
            svc()->HisAddHistoryItems(items);
    }
}

// Uses the saved position while the saved screen still exists. With screen 1 saved and one screen
// left, the window is centred on the cascade point instead: at (960, 540) a 1280 by 800 window
// goes to (320, 140), and the next is centred on (990, 570).
void Frame::placeWindow(QWidget* w, int screen, const QPoint& pos, QPoint& cascade)
{
    if (screen < QGuiApplication::screens().size()) {
        w->move(pos);
        return;
    }
    w->move(cascade - QPoint(w->width() / 2, w->height() / 2));
    cascade += QPoint(30, 30);
}

// Rebuilds the windows from three saved texts: the page groups, the current page of each group and
// the screen positions. Group 0 is the main window; the others become auxiliary windows, and only
// if the startup setting asks for them.
void Frame::restorePageLayout()
{
    using namespace WindowState;
    CStartupParam startup;
    svc()->GetSysConfig(SysConfigId::STARTUP, &startup);
    const bool restoreAux = startup.restoreWindows != 0;
    const QString path = configPath();
    const QString group = userGroup();
    QList<ScreenPos> positions = ParseScreenPositions(
        IniStore::ReadText(path, group, kLastScreenPos));
    const QList<int> currents = ParseCurrentPages(IniStore::ReadText(path, group, kCurrentPage));
    const QList<QList<int>> groups = ParsePageGroups(
        IniStore::ReadText(path, group, kLastOpenPage));
    QPoint cascade = QGuiApplication::primaryScreen()->availableGeometry().center();

    // Stops at the shorter list, so a group without a saved current page is not opened.
    for (int i = 0; i < groups.size() && i < currents.size(); ++i) {
        // What the user may no longer use, what is not offered and repeated ids fall out. A saved
        // group 0, 5, 5, 30 leaves 0 and 5 if both are still permitted, since 30 lies beyond the
        // table.
        QList<int> kept;
        for (int page : groups[i])
            if (isPageAllowed(page) && IsPageOffered(page) && !kept.contains(page))
                kept << page;
        if (kept.isEmpty())
            continue;
        // The saved current page may have been dropped by the filter above; the first page kept
        // takes its place.
        const int current = (isPageAllowed(currents[i]) && kept.contains(currents[i]))
                                ? currents[i]
                                : kept.first();
        if (i == 0) {
            // Appended one by one to keep the saved order; opened without append, each would go in
            // front of the one before. AppendTab then selects the current page, as the last one
            // opened would otherwise stay selected.
            for (int page : kept)
                MainTabBar()->OpenPage(page, true, false);
            MainTabBar()->AppendTab(current);
            if (positions.isEmpty())
                continue;
            // Without window restoring the saved position is not used and the main window comes up
            // maximized.
            if (!restoreAux) {
                showMax(true);
                continue;
            }
            const ScreenPos p = positions.takeFirst();
            placeWindow(this, p.screen, QPoint(p.x, p.y), cascade);
            if (p.maximized) {
                showMax(true);
                MainTabBar()->slotRefreshLineVisible(TAB_PAGE_E(current), false);
            }
        } else if (restoreAux) {
            AuxiliaryMonitorForm* aux = newAuxWindow();
            aux->show();
            for (int page : kept) {
                // A page is in one window only.
                MainTabBar()->CloseTab(page, false);
                aux->OpenPage(page);
            }
            aux->ShowTab(current, true, false);
            if (positions.isEmpty())
                continue;
            const ScreenPos p = positions.takeFirst();
            placeWindow(aux, p.screen, QPoint(p.x, p.y), cascade);
            if (p.maximized)
                aux->showMax(true);
        }
    }
    // Left to the end, when the pages are in their windows.
    restoreLiveViews();
}

void Frame::OnTransferFinished()
{
    // The mutex is the one the threads were given, so the list is not gone through while one of
    // them holds it.
    QMutexLocker lock(&m_threadMutex);
    // Clears out whichever threads have finished, not just the one that signalled. The index moves
    // on only when nothing was removed, since the next entry slides into the gap.
    for (int i = 0; i < m_thumbThreads.size();) {
        QThread* t = m_thumbThreads[i];
        if (t->isFinished()) {
            disconnect(t, &QThread::finished, this, &Frame::OnTransferFinished);
            delete t;
            m_thumbThreads.removeAt(i);
        } else {
            ++i;
        }
    }
}

// ---- ways out -------------------------------------------------------------

bool Frame::pagesMayEndSession()
{
    // Stops at the first page that refuses, so the pages after it are not asked.
    for (PageForm* page : m_pages)
        if (page && !page->SessionMayEnd())
            return false;
    return true;
}

void Frame::OnSwitchUser()
{
    // The pages are asked only after the operator has let the downloads stop. The first number of
    // the signal tells the ways apart: 1 switches the user, 2 the device, 3 locks.
    if (!confirmDownloadsStop() || !pagesMayEndSession())
        return;
    emit reloginRequested(1, -1);
}

void Frame::OnSwitchCloudDev()
{
    if (!confirmDownloadsStop() || !pagesMayEndSession())
        return;
    emit reloginRequested(2, -1);
}

void Frame::OnLockUser()
{
    // Locking asks neither about downloads nor the pages, unlike the two ways above.
    emit reloginRequested(3, -1);
}

bool Frame::exitAllowed()
{
    if (svc()->SessionQueryUserPermission(SvcRight::EXIT) != 0)
        return true;
    emit noticeRequested(1, tr("You do not have permission for this operation."));
    return false;
}

// m_ask, when set, answers in place of the message box. From the box, 1 counts as yes and any
// other result as no.
bool Frame::ask(const QString& question)
{
    if (m_ask)
        return m_ask(question);
    return MyMessagBox::ShowMessage(1, question, QString(), QString()) == 1;
}

bool Frame::downloadsActive() const
{
    return m_pStatue->Tasks()->HasActiveDownload();
}

// True at once when nothing is being downloaded, so the question appears only when there is
// something to stop.
bool Frame::confirmDownloadsStop()
{
    return !downloadsActive() || ask(downloadQuestion());
}

QString Frame::downloadQuestion()
{
    return tr("All current recording download task(s) will stop. Continue?");
}

bool Frame::confirmExit()
{
    // With downloads under way the one question is whether they may stop.
    return ask(downloadsActive() ? downloadQuestion() : tr("Are you sure you want to log out?"));
}

void Frame::OnExit()
{
    if (!exitAllowed() || !confirmExit())
        return;
    leave();
}

// Leaves without the right test and the question that OnExit puts first.
void Frame::LeaveUnasked()
{
    leave();
}

void Frame::closeEvent(QCloseEvent* event)
{
    // The window's own close is an exit like the menu's, right test included.
    if (!exitAllowed() || !confirmExit()) {
        // Qt closes the window unless the event is ignored, so a missing right or a no has to be
        // reported back this way.
        event->ignore();
        return;
    }
    leave();
    event->accept();
}

// The windows are hidden first, so that saving and closing go on unseen. The session is saved
// while the tabs still exist, and exit then ends the event loop with code 0.
void Frame::leave()
{
    hideAllWindows();
    saveSession();
    closeAllTabs();
    QCoreApplication::exit(0);
}

void Frame::hideAllWindows()
{
    hide();
    for (AuxiliaryMonitorForm* aux : m_auxList)
        aux->hide();
}

void Frame::closeAllTabs()
{
    m_pStatue->Tasks()->StopAllDownloads();
    // A copy taken beforehand, because CloseTab changes the bar's lists while the loop runs.
    const QList<TAB_PAGE_E> tabs = MainTabBar()->GetTabPages();
    // The home tab stays, wherever the row's fitting has put it.
    for (int i = tabs.size() - 1; i >= 0; --i)
        if (tabs[i] != TAB_PAGE_HOME)
            MainTabBar()->CloseTab(tabs[i], true);
    // Also a copy: closing an auxiliary window can lead to OnDeleteAuxScreen, which takes it out
    // of m_auxList.
    const QList<AuxiliaryMonitorForm*> windows = m_auxList;
    for (int i = windows.size() - 1; i >= 0; --i)
        windows[i]->close_slot();
}

void Frame::slotClearTimerOut()
{
    const QDir dir(CCommonUtil::GetModulePath() + QStringLiteral("UpgradeBag"));
    if (!dir.exists())
        return;
    // Sorted by name without regard to case. The loop ends at the first match, so at most one file
    // is removed per start.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        if (f.contains(QLatin1String("Halvern_"))) {
            QFile::remove(dir.filePath(f));
            return;
        }
    }
}

void Frame::ShowAddDeviceGuide()
{
    CCustomizedInfo info;
    svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    std::list<long long> encoders;
    svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, encoders);
    // The guide comes up by itself only where the installation wants it and no encoder has been
    // added yet. The menu entry goes through slotShowConfigGuide, which does not look at either.
    if (info.addDeviceGuide == 0 || !encoders.empty() || !m_runGuide)
        return;
    if (m_runGuide() == 1)
        showPage(TAB_PAGE_LIVE1);
}

void Frame::slotShowConfigGuide()
{
    // Chosen from the menu: the guide runs whatever the installation's
    // switch and the device list say.
    if (!m_runGuide) {
        UiLog(3, "UI/frame", __LINE__, QStringLiteral("No add-device guide to run"));
        return;
    }
    if (m_runGuide() == 1)
        showPage(TAB_PAGE_LIVE1);
}

void Frame::slotConfigGuideLive()
{
    showPage(TAB_PAGE_LIVE1);
}

// ---- library events -------------------------------------------------------

void Frame::OnReportEvent(const ServiceEvent& event)
{
    // p2 holds the result code, or for a removed disk the value tested below; p1 is the device in
    // the failure events.
    const int result = int(event.p2);
    if (event.code == SvcEvent::ALARM_PRESET_FAILED
        || event.code == SvcEvent::ALARM_OUTPUT_FAILED) {
        CDeviceBean device;
        svc()->DevGetElement(event.p1, device);
        const QString text = event.code == SvcEvent::ALARM_PRESET_FAILED
                                 ? tr("Failed to go to the alarm-triggered preset of %1(%2).")
                                 : tr("Failed to trigger alarm output of %1(%2).");
        // %1 is filled with the device's name and %2 with the inline text of the error code.
        emit noticeRequested(0, text.arg(QString::fromUtf8(device.name.c_str()),
                                         TxtErrCode::GetInstance()->GetErrTextInline(result)));
    } else if (event.code == SvcEvent::ERROR_NOTICE) {
        emit noticeRequested(0, TxtErrCode::GetInstance()->GetErrText(result));
    } else if (event.code == SvcEvent::DISK_REMOVED && result == 1) {
        QList<int> mainPages;
        QMap<int, AuxiliaryMonitorForm*> auxPages;
        // Collected before the message, so an operator who has none of these pages open is not
        // disturbed.
        collectDiskPages(mainPages, auxPages);
        if (mainPages.isEmpty() && auxPages.isEmpty())
            return;
        MyMessagBox::ShowMessage(
            2,
            tr("The system detected that a disk has been removed. The following functions (if "
               "in use) will stop: face recognition, vehicle recognition, access control."),
            QString(), QString());
        // The message lets events through while it is open, so a tab may be gone by now; CloseTab
        // ignores a page without a tab.
        for (int page : qAsConst(mainPages))
            MainTabBar()->CloseTab(page, true);
        for (auto it = auxPages.cbegin(); it != auxPages.cend(); ++it) {
            // The operator may have closed the window while the message showed.
            if (m_auxList.contains(it.value()))
                it.value()->CloseTab(it.key());
        }
    } else if (event.code == SvcEvent::ALARM_VOICE && event.alarm && event.voiceTemplates) {
        // Both pointers are tested above because they are dereferenced here; an event without an
        // alarm or templates is passed over.
        buildAlarmVoiceText(*event.alarm, *event.voiceTemplates);
    }
}

void Frame::collectDiskPages(QList<int>& mainPages,
                             QMap<int, AuxiliaryMonitorForm*>& auxPages) const
{
    // These four pages are the ones that have to close when a disk is removed.
    const auto needsDisk = [](int page) {
        return page == TAB_PAGE_ACCESS_CTRL || page == TAB_PAGE_FACE || page == TAB_PAGE_VEHICLE
               || page == TAB_PAGE_MIX_DETECTION;
    };
    for (TAB_PAGE_E page : MainTabBar()->GetTabPages())
        if (needsDisk(page))
            mainPages << page;
    for (AuxiliaryMonitorForm* aux : m_auxList)
        for (TAB_PAGE_E page : aux->GetTabPages())
            if (needsDisk(page))
                auxPages.insert(page, aux);
}

void Frame::buildAlarmVoiceText(const CAlarmBean& alarm, const std::list<std::string>& templates)
{
    CAlarmParam param;
    svc()->GetSysConfig(SysConfigId::ALARM, &param);
    // Tested before the lookups, so with the sound off an alarm costs no queries and its errors
    // raise no notices.
    if (param.soundEnabled != 1)
        return;
    AlarmVoiceValues values;
    const int result = fillAlarmVoiceValues(alarm, values.type, values.organisation, values.device,
                                            values.time, values.source);
    // If one lookup fails nothing is spoken for this alarm, since the templates would lack values;
    // the operator sees the error text instead.
    if (result != 0) {
        emit noticeRequested(0, TxtErrCode::GetInstance()->GetErrText(result));
        return;
    }
    for (const std::string& tpl : templates)
        emit sendSoundText(FillAlarmVoiceText(QString::fromUtf8(tpl.c_str()), values));
}

// Follows the alarm from its source to the device and on to the organisation above it. The first
// lookup that fails returns its code. The outputs are written only after all lookups have
// succeeded, so on an error the caller's strings are unchanged.
int Frame::fillAlarmVoiceValues(const CAlarmBean& alarm, QString& type, QString& organisation,
                                QString& device, QString& time, QString& source)
{
    // The source is a device or a channel, depending on the alarm type. For a channel the id is
    // replaced by that of the device it belongs to.
    long long deviceId = alarm.sourceId;
    if (!svc()->IsDeviceAlarm(alarm.type, alarm.sourceId)) {
        CChannelBean channel;
        const int result = svc()->GetChnInfo(alarm.sourceId, channel);
        if (result != 0)
            return result;
        deviceId = channel.deviceId;
    }
    CDeviceBean dev;
    int result = svc()->DevGetElement(deviceId, dev);
    if (result != 0)
        return result;
    COrgBean org;
    result = svc()->OrgGetOrgBean(dev.parentId, org);
    if (result != 0)
        return result;
    type = GetAlarmTypeText(alarm.type, -1);
    organisation = QString::fromUtf8(org.name.c_str());
    device = QString::fromUtf8(dev.name.c_str());
    time = QString::fromUtf8(alarm.alarmTime.c_str());
    source = QString::fromUtf8(alarm.sourceName.c_str());
    return 0;
}

#include "moc_frame.cpp"
