#pragma once

// The live-view page of one live screen (0, 2, 3 or 4): resource panels
// switched by a side bar on the left, with the docked PTZ panel under them;
// on the right the title of a running view sequence, the video grid of the
// screen and the play control bar. The page routes what its panels ask to
// play to its grid, saves the screen as a view, records everything that
// plays and steps the sequences.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "svc_beans_seqplan.h"
#include "svc_beans_view.h"
#include "trees/sidebar.h"

#include <QList>
#include <QString>

#include <functional>
#include <list>

class CollectPanel;
class HistoryPanel;
class LivePlayCtrl;
class LiveVideoManager;
class LiveVideoChnPanel;
class PatrolPanel;
class QFrame;
class QLabel;
class QSplitter;
class QStackedWidget;
class Sidebar;
class VideoPtzFixed;
class ViewPanel;
class ViewPlanPanel;

namespace Ui {
class LiveForm;
}

class LiveForm : public PageForm
{
    Q_OBJECT
public:
    explicit LiveForm(int screen, QWidget* parent = nullptr);
    ~LiveForm() override;

    int Screen() const { return m_screen; }
    qint64 CurrentViewId() const { return m_curViewId; }
    bool IsFullScreen() const { return m_fullScreen; }
    // Back into its window from full screen (logout, closing).
    void LeaveFullScreen()
    {
        if (m_fullScreen)
            OnFullScreen();
    }
    QString ViewSeqName() const { return m_viewSeqName; }

    void RefreshPage() override;
    void ResetPage() override;

    // What the main window calls: the view stored for this screen, the
    // screen as a view for storing, and the user's saved play history.
    void GetCurrentView(CViewBean& view);
    void EmitRecoverHistory(std::list<CHN_ID>& channels);
    void RestoreScreenState(int layout, long long viewId);

    // The docked PTZ panel goes into "ptz_frame"; its signals and slots are
    // connected by name to the page and to the grid's floating panel.
    VideoPtzFixed* FixedPtzPanel() const { return m_fixedPtz; }
    bool IsFixedPtzShown() const { return m_fixedPtzShown; }

    // The PTZ show mode of every live page: true = the floating panel.
    static bool PtzShowModeFloating();
    static void SetPtzShowModeFloating(bool floating);
    // Where the page of screen 0 keeps the mode across runs ("config.ini",
    // group "PtzShowModeInfo", key "LivePtzShowMode"): the main window, which
    // owns the client's INI files, gives how to read the stored text and how
    // to write the value. Without them the mode lives for the process only.
    using PtzModeReader = std::function<QString()>;
    using PtzModeWriter = std::function<void(bool floating)>;
    static void SetPtzModeStore(PtzModeReader reader, PtzModeWriter writer);

    LiveVideoManager* VideoGrid() const { return m_grid; }
    LivePlayCtrl* PlayCtrl() const { return m_playCtrl; }
    Sidebar* SideBar() const { return m_sidebar; }
    QStackedWidget* Stack() const { return m_stack; }
    LiveVideoChnPanel* ChannelTree() const { return m_tree; }
    QLabel* TitleText() const { return m_titleText; }
    ViewPanel* Views() const { return m_viewPage; }
    PatrolPanel* Patrols() const { return m_patrolPage; }
    HistoryPanel* History() const { return m_historyPage; }
    ViewPlanPanel* ViewPlans() const { return m_viewPlanPage; }
    QWidget* TitleLine() const { return m_title; }

signals:
    void recover_history(std::list<CHN_ID>& channels);
    void sigGuidePlayLive(qlonglong deviceId);

public slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void slotSidebarClick(SIDEBAR_BTN_E item);
    void OnHideShowCollectPanel(bool show);
    void OnRefreshDeviceChn(DEV_ID device);
    void OnOpenCollectDialog(CHN_ID channel);
    void slotAlarmOutputContrlDlg(CHN_ID device);
    void slotUpdatePtzMode(bool floating);
    void slotSuspendPtzStatus(int pane);
    void slotFixedPtzShow(int pane);
    void slotCloseFixedPtz();
    void slotSwitchWindow(bool show);
    void slotHideFixedPtz();
    void OnViewPlanStart(int screen, const CPatrolPlanInfo& plan);
    void OnViewPlanStop(int screen, COMMON_ID planId);

    void OnPlayView(CViewBean& view);
    void onSaveAsView();
    void slotOpenAllRec();
    void slotCloseAllRec();
    void OnPrev();
    void OnNext();
    void OnPause();
    void OnResume();
    void updatePlayCtrl();
    void OnDeleteView(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void OnReportEvent(const ServiceEvent& event);
    void ApplyFrameState(bool active);
    void SetFixedPtzVisible(bool visible);
    void ConnectFixedPtz();

    int m_screen;
    Ui::LiveForm* ui;
    bool m_fullScreen = false;
    qint64 m_curViewId = -1;
    QString m_viewSeqName;
    bool m_fixedPtzShown = false;

    Sidebar* m_sidebar = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_leftPanel = nullptr;
    QStackedWidget* m_stack = nullptr;
    ViewPanel* m_viewPage = nullptr;
    PatrolPanel* m_patrolPage = nullptr;
    HistoryPanel* m_historyPage = nullptr;
    CollectPanel* m_collect = nullptr;
    LiveVideoChnPanel* m_tree = nullptr;
    ViewPlanPanel* m_viewPlanPage = nullptr;
    QFrame* m_ptzFrame = nullptr;
    VideoPtzFixed* m_fixedPtz = nullptr;
    QWidget* m_title = nullptr;
    QLabel* m_titleText = nullptr;
    QFrame* m_liveFrm = nullptr;
    LiveVideoManager* m_grid = nullptr;
    QFrame* m_blankFrame = nullptr;
    LivePlayCtrl* m_playCtrl = nullptr;

    ObserverBridge<CEventBean> m_events{this, {SvcEvent::VIEW_PLAN_SHOW}, &LiveForm::OnReportEvent};
};
