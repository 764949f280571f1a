#pragma once

// The client's one main window: title bar with the module tab bar, page host
// and status bar; it owns the module pages (offered by the installation's
// capabilities at login, each made the first time something opens it, except
// those that keep what library events did while they were never shown), the
// auxiliary monitor windows pages are dragged
// into, the per-user window state, the alarm sound queue and the thumbnail
// runs, and it is the way out (exit, lock, switch user).

#include "app/client_types.h"
#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "svc_beans_alarm.h"
#include "svc_beans_core.h"
#include "svc_beans_view.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QProcess>

#include <functional>
#include <list>
#include <map>
#include <set>

class AccessPassFeed;
class AlarmViewWidget;
class AuxiliaryMonitorForm;
class CCustomTabWidget;
class CaptureFeed;
class FrameCentral;
class FramePop;
class FrameStatue;
class FrameTitle;
class GuideAddDev;
class PageForm;
class PlaySoundHandle;
class QSettings;
class QTimer;
class WallAlarmTasks;

class Frame : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    // Whether a module button may be offered to the logged-in user, and
    // whether a saved page may be reopened.
    static int isButtonAllowed(int button);
    static int isPageAllowed(int page);
    // The attendance program beside the attendance server: the text before
    // the last "\Server" (or "/Server") followed by "Client" and
    // "VYAccess.exe" with the same separator; empty when there is no such part.
    static QString attendanceProgramPath(const QString& imagePath);
    // Shift+Ctrl+Alt+C in July shows the celebration overlay.
    static bool isCelebrationKey(int key, Qt::KeyboardModifiers modifiers, const QDate& today);
    // The overlay, made the first time it is asked for.
    Celebrate* CelebrationOverlay();
    // Where the per-user state lives: "config.ini" of the data folder.
    static QString configPath();

    PageForm* createPage(int page);
    // Decides the pages the installation offers and makes those that must
    // exist from the login on; the others are made when first opened.
    void createPagesAfterLogin();
    // Pages made at login: the home page, which the window shows first.
    // The others are made when first opened: what comes for them before is
    // kept by their feeds (captures, passes, the latest alarms), read from
    // the library when they are made (voice state), or carried out by a
    // controller that makes the page for it (alarm-to-wall tasks).
    static bool isEagerPage(int page);
    // Whether a page other than those made with the window shows in a tab
    // or a window of its own.
    bool hasOpenedPage() const;
    bool IsPageOffered(int page) const;
    // The page if it has been made; never makes it.
    PageForm* MadePage(int page) const;
    void SetLoginState(bool loggedIn);
    bool IsLoggedIn() const { return m_loggedIn; }
    // False when another window stands in for this one (the wall-client
    // edition): a login then neither shows it nor restores the last session's
    // pages and windows, whose layout it leaves stored as it was, and alarms
    // open no alarm window.
    void SetShownAtLogin(bool shown) { m_shownAtLogin = shown; }
    void showPage(int page);

    void saveSession();
    void savePageLayout();
    void postLoginInit();
    void restorePageLayout();
    void saveLiveViews();
    void restoreLiveViews();

    // The live screens of the logged-in user ("%1_screen.ini" of the data
    // folder): layout and pane contents per screen number.
    static QString screenViewsPath();
    static void writeScreenViews(const std::map<int, CViewBean>& views);
    // Always gives the screens 0, 2, 3 and 4; a screen not in the file gets a
    // view without panes and with a fresh view's layout.
    static void readScreenViews(std::map<int, CViewBean>& views);
    static void writeScreenView(const CViewBean& view, QSettings& settings);
    // Leaves the layout alone when the screen's group holds nothing.
    static void readScreenView(int screen, CViewBean& view, QSettings& settings);
    // The screen a live page shows; -1 for any other page.
    static int liveScreenOf(int page);
    // The created live page of a screen, or null.
    PageForm* livePageOf(int screen) const;
    void hideAllWindows();
    void closeAllTabs();

    // The page, made now if it is offered and not made yet; null when the
    // installation does not offer it.
    PageForm* GetPage(int page);
    // A page whose tab the operator closed goes, with its panes, pictures
    // and models (made again when next opened); the home page stays. true
    // when the page goes.
    bool DropPage(int page);
    CCustomTabWidget* MainTabBar() const;
    FrameTitle* Title() const { return m_pTitle; }
    FrameStatue* Statue() const { return m_pStatue; }
    // The alarm and message panel above the status bar.
    FramePop* AlarmPop() const { return m_pFramePop; }
    // The link-view switch of the alarm-triggered view, as the panel's
    // "Display Link Video" check last set it.
    bool AlarmViewLink() const { return m_bAlarmViewLink; }
    AlarmViewWidget* AlarmView() const { return m_pAlarmView; }
    // The access terminals' passes of this session, kept for the access page
    // and alarmed, made or not.
    AccessPassFeed* AccessPasses() const { return m_accessPasses; }
    // The alarms of this session, kept for the alarm records page's "Latest
    // Alarm" tab, made or not.
    CaptureFeed* LatestAlarms() const { return m_latestAlarms; }
    // The alarm-to-wall tasks while the video wall page has not been made.
    WallAlarmTasks* WallAlarms() const { return m_wallAlarms; }
    QList<AuxiliaryMonitorForm*> AuxWindows() const { return m_auxList; }
    bool IsMaximized() const { return m_bMaximized; }
    int LastLivePage() const { return m_nLastLive; }
    PlaySoundHandle* SoundQueue() const { return m_pSound; }
    // The user's group of "config.ini": server address, "_", user name.
    QString userGroup() const;
    // The play history restored at the last login, kept until a live page
    // takes it.
    std::list<long long> RecoveredHistory() const { return m_recoveredHistory; }
    // The live screens restored at the last login by screen number, kept and
    // written back at the next save until a live page shows them.
    std::map<int, CViewBean> LiveViews() const { return m_liveViews; }

    // The add-device guide, built with the window and kept for its lifetime.
    GuideAddDev* AddDeviceGuide() const { return m_pGuide; }
    // How the guide is run: arms it, runs it modally and returns its result
    // (1 accepted). By default the window's own guide; null: no guide.
    void SetAddDeviceGuide(std::function<int()> runGuide) { m_runGuide = std::move(runGuide); }
    // After a login: the guide when the installation asks for it and the
    // site holds no encoding device.
    void ShowAddDeviceGuide();

    // Questions to the operator; tests answer them. Returns true for Yes.
    void SetQuestionHandler(std::function<bool(const QString&)> ask) { m_ask = std::move(ask); }

    // The open pages that need the recognition disk: those of the main tab
    // bar in its order, and those of the auxiliary windows with their window.
    void collectDiskPages(QList<int>& mainPages, QMap<int, AuxiliaryMonitorForm*>& auxPages) const;

    // The voice texts of one alarm, one sendSoundText per template, while
    // the alarm sound is on.
    void buildAlarmVoiceText(const CAlarmBean& alarm, const std::list<std::string>& templates);
    // The alarm's type, organisation, device, time and source texts; the
    // outputs are written only when the result is 0.
    int fillAlarmVoiceValues(const CAlarmBean& alarm, QString& type, QString& organisation,
                             QString& device, QString& time, QString& source);

signals:
    void sendSoundText(QString text);
    // Steps of the login progress window (27 before the restore, 28 after).
    void loginProgress(int step);
    // Hand-over to the login dialog: 1 switch user, 2 switch cloud device,
    // 3 lock; reason -1 means no reason text.
    void reloginRequested(int mode, int reason);
    // A notice for the operator (no right, program not found, ...): type 0 a
    // failure, 1 information, as the notification pop-up shows them.
    void noticeRequested(int type, QString text);
    // A page was made (once per page and window lifetime).
    void pageMade(int page);

public slots:
    void showMax(bool on);
    void showMin();
    void OnSwitchUser();
    void OnSwitchCloudDev();
    void OnLockUser();
    void OnExit();
    // Ends the client as the exit does, without its questions: the session
    // is ending (SIGTERM) and nobody is there to answer.
    void LeaveUnasked();
    void OnShowLive();
    void OnDeleteAuxScreen(WId window);
    void showTab_slot(int button);
    void OnDragTabOut(TAB_PAGE_E page);
    void resetAlarmRecordTab();
    void showViewSlot(bool on);
    void showAlarmViewSlot();
    void OnShowAlarmPage();
    void OnLocateChnOnMap(CHN_ID channel);
    void OnVideoFullScreen(TAB_PAGE_E page, bool full);
    void OnReportEvent(const ServiceEvent& event);
    void OnTransferFinished();
    void slotClearTimerOut();
    void slotConfigGuideLive();
    void slotShowConfigGuide();
    void slotStartFailed(QProcess::ProcessError error);
    void slotStartFailed();
    int GetProcessState(QString program);
    void OnHideFramePop();
    void slotPopShow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    // The live screens whose state is kept: those of existing live pages,
    // without the ones in auxiliary windows unless those are restored too.
    QList<int> storedLiveScreens() const;
    bool exitAllowed();
    bool ask(const QString& question);
    bool downloadsActive() const;
    // Yes, or no download running or waiting: switching user or cloud device
    // may go on.
    bool confirmDownloadsStop();
    // Each page asks its own user about an unsaved edit before the session
    // goes to another; false: a page's edit could not be stored.
    bool pagesMayEndSession();
    static QString downloadQuestion();
    bool confirmExit();
    void leave();
    void startAttendance();
    AuxiliaryMonitorForm* newAuxWindow();
    void placeWindow(QWidget* w, int screen, const QPoint& pos, QPoint& cascade);
    // The alarm panel as wide as the status bar, sitting on its upper edge.
    void placeFramePop();
    // Shows the alarm view, centred on the window the first time.
    void showAlarmView();

    FrameTitle* m_pTitle;
    FrameCentral* m_pBody;
    FrameStatue* m_pStatue;
    FramePop* m_pFramePop;
    bool m_bAlarmViewLink = true;
    // The alarm-triggered view (screen 5), a hidden top-level window; centred
    // on the main window the first time it shows.
    AlarmViewWidget* m_pAlarmView = nullptr;
    AccessPassFeed* m_accessPasses = nullptr;
    CaptureFeed* m_latestAlarms = nullptr;
    WallAlarmTasks* m_wallAlarms = nullptr;
    bool m_bAlarmViewFirstShow = true;
    PageForm* m_pages[TAB_PAGE_COUNT] = {};
    // Hidden; takes the pan gesture, so that what Qt keeps for the gestures
    // of a dropped page can be let go with it (ReturnFreeHeap).
    QWidget* m_gestureTaker = nullptr;
    bool m_offered[TAB_PAGE_COUNT] = {};
    // Set once the login's page refresh has run: a page made later is
    // refreshed when made.
    bool m_refreshOnMake = false;
    QList<AuxiliaryMonitorForm*> m_auxList;
    bool m_bMaximized = false;
    bool m_shownAtLogin = true;
    bool m_loggedIn = false;
    int m_nLastLive = TAB_PAGE_LIVE1;
    QPoint m_normalPos;
    QRect m_normalGeometry{0, 0, 1280, 800};
    QTimer* m_pClearTimer;
    PlaySoundHandle* m_pSound;
    QList<QThread*> m_thumbThreads;
    QMutex m_threadMutex{QMutex::Recursive};
    QProcess* m_pAttendance;
    Celebrate* m_pCelebrate = nullptr;
    std::list<long long> m_recoveredHistory;
    std::map<int, CViewBean> m_liveViews;
    // The live screens whose restored view a page of this login has shown:
    // a page made again after its tab closed starts empty, as it was left.
    std::set<int> m_liveViewsShown;
    std::function<bool(const QString&)> m_ask;
    GuideAddDev* m_pGuide;
    std::function<int()> m_runGuide;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::ALARM_PRESET_FAILED,
                                         SvcEvent::ALARM_OUTPUT_FAILED, SvcEvent::ALARM_VOICE,
                                         SvcEvent::DISK_REMOVED, SvcEvent::ERROR_NOTICE},
                                        &Frame::OnReportEvent};
};
