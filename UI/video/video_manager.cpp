/*
 * Runs the video panes of one screen: it makes them on demand, gives their native handles to the
 * library and their widgets to LayoutManager, and keeps the selected pane that the floating panels
 * follow. Init() has to run before a layout is applied, as it makes the layout manager and the PTZ
 * panel. The panes' signals, wired in ConnectPane(), come back as selection, maximizing, swapping
 * and closing. m_panes and m_handles share one index, so they change together and SendHandles()
 * follows.
 */
#include "video/video_manager.h"

#include "common/client_log.h"
#include "pane/manual_snap.h"
#include "pane/video_camera_info.h"
#include "pane/video_ptz_manager.h"
#include "pane/video_seq_display.h"
#include "ptz/video_ptz.h"
#include "skin/style_sheet.h"
#include "svc_codes.h"
#include "svc_sys_config.h"
#include "ui_video_manager.h"
#include "video/video_play.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QThreadPool>

#include <vector>

namespace {

constexpr const char* kVideoManagerSrc = "UI/video/video_manager.cpp";
constexpr int kStyleNormal = 299;
constexpr int kStyleSelected = 298;

bool isCustom(int id)
{
    return id >= VIDEO_LAYOUT_CUSTOM_FIRST && id <= VIDEO_LAYOUT_CUSTOM_LAST;
}

// A local static is constructed at its first use, so an opener can be set at start-up whatever the
// order in which other statics are initialized.
std::function<void(QWidget*)>& sysConfigOpener()
{
    static std::function<void(QWidget*)> opener;
    return opener;
}

} // namespace

void VideoManager::SetSysConfigOpener(std::function<void(QWidget*)> opener)
{
    sysConfigOpener() = std::move(opener);
}

void VideoManager::OpenSysConfig(QWidget* parent)
{
    // Without an opener the request does nothing; calling an empty std::function would throw.
    if (sysConfigOpener())
        sysConfigOpener()(parent);
}

void VideoManager::OnSysCfg()
{
    OpenSysConfig(this);
}

VideoManager::VideoManager(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoManager)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VideoManager"));
    ui->setupUi(this);
}

VideoManager::~VideoManager()
{
    // The last state is written before the library may be shut down.
    if (m_stateWriter)
        m_stateWriter->waitForDone();
    // Each slot is nulled after its delete, so that code running later in the teardown finds no
    // pane instead of a dangling pointer.
    for (VideoPlay*& pane : m_panes) {
        delete pane;
        pane = nullptr;
    }
    delete m_layoutMgr;
    // The panel's parent is another widget than this page, so it would not go with the page's own
    // children.
    delete m_ptz;
    delete m_fisheye;
    delete m_prevBtn;
    delete m_nextBtn;
    delete m_posLabel;
    delete ui;
}

// The results are layout ids for SetPaneLayout(), not pane counts; 0 for screen 9 is an ordinary
// layout.
int VideoManager::StartLayout(int screen)
{
    switch (screen) {
    case 9: return 0;
    case 10: return 1;
    case 16: return 2;
    default: return 3;
    }
}

void VideoManager::Init(int screen, bool live, int n)
{
    m_screen = screen;
    m_live = live;

    // The arrows float above the panes as tool windows of their own.
    const Qt::WindowFlags tool = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    m_prevBtn = new QPushButton(this);
    m_nextBtn = new QPushButton(this);
    m_posLabel = new QLabel(this);
    // setParent() with flags makes each of the three a window that still belongs to this page.
    // Their positions are global from then on, which PlaceStepButtons() and leaveEvent() rely on.
    for (QWidget* w : {static_cast<QWidget*>(m_prevBtn), static_cast<QWidget*>(m_nextBtn),
                       static_cast<QWidget*>(m_posLabel)})
        w->setParent(this, tool);
    connect(m_prevBtn, &QPushButton::clicked, this, &VideoManager::OnPre);
    connect(m_nextBtn, &QPushButton::clicked, this, &VideoManager::OnNext);
    m_prevBtn->setFixedSize(64, 64);
    m_nextBtn->setFixedSize(64, 64);
    m_posLabel->setFixedSize(48, 22);
    m_posLabel->setAlignment(Qt::AlignCenter);
    m_prevBtn->setObjectName(QStringLiteral("btnPrevInPlay"));
    m_nextBtn->setObjectName(QStringLiteral("btnNextInPlay"));
    m_posLabel->setObjectName(QStringLiteral("PerLabel"));
    ShowStepButtons(false);

    m_layoutMgr = new LayoutManager(ui->gridLayout);

    // The PTZ panel floats above the page.
    m_ptz = new VideoPtz(nullptr);
    m_ptz->setParent(parentWidget(), tool);
    m_ptz->hide();
    // A panel that changes height may no longer fit below its pane, so its place is worked out
    // again.
    connect(m_ptz, &VideoPtz::sizeChanged, this, qOverload<>(&VideoManager::resetPtzPos));
    connect(m_ptz, &VideoPtz::sigPtzSuspended, this, &VideoManager::sigPtzSuspendedShow);
    connect(m_ptz, &VideoPtz::sigSet3DStatus, this, &VideoManager::sigMgrSet3DStatus);
    m_camInfo = new VideoCameraInfo(this);
    m_camInfo->hide();
    CreateFisheye();

    // Has to follow the creation of the layout manager and the PTZ panel. This call creates the
    // first panes, and ConnectPane() links them to ptzClosed only if the panel exists by then.
    SetPaneLayout(StartLayout(screen));

    // The start layout has already made its own panes; CreatePane() returns at once for those and
    // adds the rest up to n.
    if (n > 0) {
        for (int i = 0; i < n; ++i)
            CreatePane(i);
        SendHandles();
        HandPanesToLayout();
        for (int i = 0; i < n && i < kMaxPanes; ++i) {
            if (m_panes[i])
                m_panes[i]->RefreshPlayStatus(-1);
        }
    } else {
        SendHandles();
        HandPanesToLayout();
    }
}

void VideoManager::CreatePane(int index)
{
    if (index < 0 || index >= kMaxPanes) {
        UiLog(3, kVideoManagerSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(index));
        return;
    }
    if (m_panes[index])
        return;
    // Made where the layout will hold it: a pane made on its own and moved
    // in later is a top-level window first and has its whole tree restyled
    // on the move, which stalls the screen for tens of milliseconds when an
    // alarm asks for 25 panes at once.
    auto* pane = new VideoPlay(m_live, index, m_screen, ui->gridLayout->parentWidget(), 3,
                               TAB_PAGE_COUNT);
    pane->hide(); // until the layout places it
    // Stored before ConnectPane() is called, which looks the pane up by index and would wire
    // nothing for an empty slot.
    m_panes[index] = pane;
    pane->setStyleSheet(StyleSheet::GetInstance()->GetStyle(kStyleNormal));
    m_handles[index] = pane->GetHwnd();
    ConnectPane(index);
}

void VideoManager::EnsurePanes(int n)
{
    bool created = false;
    for (int i = 0; i < n && i < kMaxPanes; ++i) {
        if (!m_panes[i]) {
            CreatePane(i);
            created = true;
        }
    }
    // Handed over once after the loop: growing from 4 to 9 panes makes five but sends the table a
    // single time, and not at all when nothing was missing.
    if (created) {
        SendHandles();
        HandPanesToLayout();
    }
}

void VideoManager::CreatePanes(int n)
{
    EnsurePanes(n);
}

// Makes panes ahead of need, one for each turn of the event loop: a timer with interval 0 fires
// once pending events are handled, so the GUI keeps responding between two panes. A later call
// with a smaller n lowers the goal but deletes nothing.
void VideoManager::PreparePanes(int n)
{
    m_prepareUpTo = qBound(0, n, kMaxPanes);
    if (!m_prepareTimer) {
        m_prepareTimer = new QTimer(this);
        m_prepareTimer->setInterval(0);
        connect(m_prepareTimer, &QTimer::timeout, this, &VideoManager::PrepareNextPane);
    }
    // While preparing is held only the goal is noted; HoldPreparing(false) starts the timer later.
    if (!m_prepareHeld)
        m_prepareTimer->start();
}

// From this call on, screen states are written by a worker thread; before it, RecordScreenState()
// writes them on the caller's thread. A second call changes nothing.
void VideoManager::RecordScreenStateAside()
{
    if (m_stateWriter)
        return;
    m_stateWriter = new QThreadPool(this);
    m_stateWriter->setMaxThreadCount(1); // one at a time: the last applied stays last
}

void VideoManager::RecordScreenState(int layout, long long viewId)
{
    // Copied to a local so that the task below captures plain values and never reads this object
    // from the worker thread.
    const int screen = m_screen;
    if (!m_stateWriter) {
        CServiceManager::GetInstance()->SetLastScreenState(screen, layout, viewId);
        return;
    }
    m_stateWriter->start([screen, layout, viewId] {
        CServiceManager::GetInstance()->SetLastScreenState(screen, layout, viewId);
    });
}

void VideoManager::HoldPreparing(bool hold)
{
    m_prepareHeld = hold;
    if (!m_prepareTimer)
        return;
    // Letting go starts the timer even if no pane is left to make; PrepareNextPane() then finds no
    // gap and stops it.
    if (hold)
        m_prepareTimer->stop();
    else
        m_prepareTimer->start();
}

// Makes the lowest missing pane below the goal and returns, so that one tick costs one pane.
// Getting through the loop means that none is missing, and the timer stops. The goal never exceeds
// kMaxPanes, so CreatePane() does not refuse the index and the slot is filled afterwards.
void VideoManager::PrepareNextPane()
{
    for (int i = 0; i < m_prepareUpTo; ++i) {
        if (m_panes[i])
            continue;
        CreatePane(i);
        // Polished now rather than when first shown: the style sheet's
        // work on the pane's widgets is most of what showing it costs.
        m_panes[i]->ensurePolished();
        // Its layout is worked out now as well: a pane shown for the first
        // time lays out its children on the way, which for an alarm's 25
        // panes at once was a good part of the turn that shows them.
        if (QLayout* layout = m_panes[i]->layout())
            layout->activate();
        // Done for each pane rather than at the end, as a layout may need this one before the
        // others are ready.
        SendHandles();
        HandPanesToLayout();
        return;
    }
    m_prepareTimer->stop();
}

// Passes the whole table, empty slots included. Whoever fills or swaps a handle has to call this
// afterwards, or the library goes on with a table that does not match m_panes.
void VideoManager::SendHandles()
{
    CServiceManager::GetInstance()->AvSetScreenWnd(m_screen, reinterpret_cast<void**>(m_handles));
}

// Empty slots are left out, so a pane's place in the list equals its index only while the slots
// are filled from 0 upwards without gaps, as EnsurePanes() and PrepareNextPane() do.
void VideoManager::HandPanesToLayout()
{
    QList<QWidget*> panes;
    for (VideoPlay* pane : m_panes) {
        if (pane)
            panes << pane;
    }
    m_layoutMgr->setPanes(panes);
}

// Called once for a pane, from CreatePane(); a second call would double the connections and run
// their slots twice. The connections belong to the pane object, not to its slot, so they stay
// right when OnSwapWnd() moves panes and gives them new indices.
void VideoManager::ConnectPane(int index)
{
    if (!IsValidPane(index))
        return;
    VideoPlay* pane = m_panes[index];
    connect(pane, &VideoPlay::swap_wnd, this, &VideoManager::OnSwapWnd);
    connect(pane, &VideoPlay::click_pane, this, &VideoManager::SetSelPane);
    connect(pane, &VideoPlay::double_click_pane, this, &VideoManager::OnDoubleClickPane);
    connect(pane, &VideoPlay::full_screen, this, &VideoManager::sig_full_screen);
    connect(pane, &VideoPlay::close_all_inthread, this, &VideoManager::OnCloseAllInThread);
    connect(pane, &VideoPlay::sys_config, this, &VideoManager::OnSysCfg);
    connect(pane, &VideoPlay::close_wnd, this, &VideoManager::OnCloseWnd);
    connect(pane, &VideoPlay::snap_all, this, &VideoManager::OnClickSnapAll);
    connect(pane, &VideoPlay::refresh_status, this, &VideoManager::OnRefreshPlayStatus);
    connect(pane, &VideoPlay::playstatus_changed, this, &VideoManager::playstatus_changed);
    connect(pane, &VideoPlay::mouse_move_in_pane, this, &VideoManager::OnMouseMoveInPane);
    connect(pane, &VideoPlay::view_CameraInfo, this, &VideoManager::OnViewCameraInfo);
    // The tool windows stay by the selected pane when it changes size; a
    // fisheye mode change gives the pane the frame of its new mode.
    connect(pane, &VideoPlay::size_changed, this, qOverload<int>(&VideoManager::resetPtzPos));
    connect(pane, &VideoPlay::set_panestyle, this, &VideoManager::UpdatePaneSelStatus);
    // The mouse draws for 3D positioning only while the PTZ panel is open.
    connect(this, &VideoManager::ptzOpened, pane->GetPtzManager(), &VideoPtzManager::ptzOpenedSlot);
    if (m_ptz)
        connect(m_ptz, &VideoPtz::ptzClosed, pane->GetPtzManager(),
                &VideoPtzManager::ptzClosedSlot);
    connect(pane, &VideoPlay::show_fisheye, this, &VideoManager::onShowFisheye);
    // The page hears of the request first, so that a docked panel closed
    // before is shown again when the manager binds it.
    connect(pane, &VideoPlay::show_ptz, this, &VideoManager::sigLivePtzShowMode);
    connect(pane, &VideoPlay::show_ptz, this, &VideoManager::OnShowPtz);
}

// Logs a refused index, whereas Pane() quietly returns null for callers that can do without the
// pane.
bool VideoManager::IsValidPane(int index) const
{
    if (index >= 0 && index < kMaxPanes && m_panes[index])
        return true;
    UiLog(3, kVideoManagerSrc, __LINE__, QStringLiteral("Invalid pane [%1]").arg(index));
    return false;
}

VideoPlay* VideoManager::Pane(int index) const
{
    return index >= 0 && index < kMaxPanes ? m_panes[index] : nullptr;
}

VideoPlay* VideoManager::GetSelPaneWidget() const
{
    return Pane(m_selPane);
}

// Only custom layouts get the substitute count. Another layout without a count still gives 0, so a
// caller that divides by the result has to test for it.
int VideoManager::ClampedPaneCount(int layout) const
{
    int n = CCommonUtil::GetWndCountByViewLayout(layout);
    if (n == 0 && isCustom(layout))
        n = 9; // shown as the 3 x 3 grid while unknown
    return n;
}

// Touches neither the streams nor the step buttons: SetPaneLayout() reselects the streams itself,
// and ResetAfterCloseAll() hides the buttons.
void VideoManager::LeaveSingleWindow()
{
    if (!m_maximized)
        return;
    m_layoutMgr->restoreLayout();
    m_maximized = false;
    for (VideoPlay* pane : m_panes) {
        if (pane)
            pane->SetMaximized(false);
    }
}

void VideoManager::SetPaneLayout(VIDEO_LAYOUT_E id)
{
    // The unsigned cast rejects negative ids with the same test, as -1 becomes 4294967295. Ids 0
    // to 29 pass.
    if (static_cast<unsigned int>(id) >= 30u) {
        UiLog(3, kVideoManagerSrc, __LINE__, QStringLiteral("Invalid layout [%1]").arg(id));
        return;
    }
    // Coming from a maximized pane, the layout is applied even if its id is unchanged. Otherwise
    // the same id is skipped, but only when the layout manager agrees that it is in place.
    if (m_maximized) {
        LeaveSingleWindow();
    } else if (id == m_layout && m_layoutMgr->currentLayout() == id) {
        return;
    }
    const int n = ClampedPaneCount(id);
    // The panes must exist before the layout can show them, and the layout must be set before the
    // steps below ask visibleCount() which panes it shows.
    EnsurePanes(n);
    m_layoutMgr->setLayout(id, false);
    m_layout = id;
    StopPanesOutOfLayout();
    // A layout applied by itself shows no view.
    RecordScreenState(id, -1);
    ReselectStreams();
    // A selection that the new layout no longer shows moves to the first pane, such as pane 6
    // after a change from 9 panes to 4.
    if (m_selPane >= n)
        SetSelPane(0);
    // The selected pane may have moved or changed size, so a visible panel is placed beside it
    // again.
    if (m_ptz && m_ptz->isVisible())
        PlacePtzPanel(m_selPane);
    if (m_fisheye && m_fisheye->isVisible())
        PlaceFisheye(m_selPane);
}

void VideoManager::StopPanesOutOfLayout()
{
    // Live video that no pane of the layout shows is stopped: hidden panes
    // kept their streams, their pictures' memory and their channels'
    // "playing" marks in the trees after 64 panes went back to 4.
    if (!m_live)
        return;
    // Indices below this number are on show. With 4 visible panes the loop starts at 4; the limit
    // keeps it inside the array for a layout with more places than there are slots.
    const int shown = qMin(m_layoutMgr->visibleCount(), kMaxPanes);
    for (int i = shown; i < kMaxPanes; ++i) {
        if (m_panes[i])
            m_panes[i]->StopPlay();
    }
}

void VideoManager::ReselectStreams()
{
    const int visible = qMin(m_layoutMgr->visibleCount(), kMaxPanes);
    for (int i = 0; i < visible; ++i) {
        if (m_panes[i])
            m_panes[i]->ChangeStream(SVC_ANY_STREAM, true);
    }
}

void VideoManager::SetLayoutByPaneCount(int n)
{
    SetPaneLayout(LayoutManager::layoutForPaneCount(n));
}

void VideoManager::ResetToStartLayout()
{
    SetPaneLayout(StartLayout(m_screen));
}

// Closes through OnCloseAllInThread() before it returns to the start layout, whereas
// ResetToStartLayout() only applies the layout and leaves panes that still fit playing.
void VideoManager::ResetLayout()
{
    if (m_screen < 0) {
        UiLog(3, kVideoManagerSrc, __LINE__, QStringLiteral("Invalid screen [%1]").arg(m_screen));
        return;
    }
    OnCloseAllInThread();
    SetPaneLayout(StartLayout(m_screen));
}

// Writes an entry for every slot up to kMaxPanes. A pane outside the layout, or one not made yet,
// gets a default CViewRes, so a reader finds each index present and nothing is left from an
// earlier fill.
void VideoManager::FillViewResources(CViewBean& view)
{
    view.resources.clear();
    const int current = m_layoutMgr ? m_layoutMgr->currentLayout() : m_layout;
    const int n = CCommonUtil::GetWndCountByViewLayout(current);
    for (int i = 0; i < kMaxPanes; ++i) {
        CViewRes res;
        if (i < n && m_panes[i])
            m_panes[i]->GetViewRes(res);
        view.resources[i] = res;
    }
    view.layout = current;
}

void VideoManager::OnClickSnapAll()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CSnapshotParam param;
    svc->GetSysConfig(SysConfigId::SNAPSHOT, &param);
    // Any mode but 1 takes the pictures at once, without the review dialog.
    if (param.mode != 1) {
        SnapAll();
        return;
    }
    // The dialog converts what it keeps; the library writes BMP meanwhile.
    CSnapshotParam during = param;
    during.format = 0;
    svc->SetSysConfig(SysConfigId::SNAPSHOT, &during);
    {
        // The enclosing block destroys the dialog before the saved settings are put back.
        ManualSnap dialog(param.format, nullptr);
        connect(&dialog, &ManualSnap::start_Snap, this, &VideoManager::SnapAll);
        std::vector<QMetaObject::Connection> links;
        for (VideoPlay* pane : m_panes) {
            if (!pane)
                continue;
            // The links are kept so that they can be cut as soon as exec() returns, while the
            // dialog still exists; later snaps then no longer reach it.
            links.push_back(
                connect(pane, &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem));
            pane->SetSnapReview(true);
        }
        dialog.exec();
        for (const QMetaObject::Connection& link : links)
            disconnect(link);
        for (VideoPlay* pane : m_panes)
            if (pane)
                pane->SetSnapReview(false);
    }
    // param still holds the settings read at the start. Leaving the function between the two
    // SetSysConfig() calls would keep format 0 in force, so any new early return has to restore
    // them as well.
    svc->SetSysConfig(SysConfigId::SNAPSHOT, &param);
}

void VideoManager::SnapAll()
{
    for (VideoPlay* pane : m_panes)
        if (pane && pane->GetStatusInfo()->nPlaying != 0)
            pane->Snap();
}

// Live panes are stopped here, one after the other. A page that is not live only passes the
// request on as a signal: no pane is stopped and ResetAfterCloseAll() does not run.
void VideoManager::OnCloseAllInThread()
{
    if (!m_live) {
        emit close_all_panel();
        return;
    }
    for (VideoPlay* pane : m_panes) {
        if (pane)
            pane->StopPlay();
    }
    ResetAfterCloseAll();
}

// Clears the open flags as well as hiding the panels, so they do not come back with the next
// selection as they do after OnCloseWnd().
void VideoManager::ResetAfterCloseAll()
{
    if (m_maximized) {
        LeaveSingleWindow();
        ShowStepButtons(false);
    }
    if (m_ptz) {
        m_ptz->SetOpen(false);
        m_ptz->hide();
    }
    if (m_fisheye) {
        m_fisheye->SetOpen(false);
        m_fisheye->hide();
    }
    emit sigCloseFixedPtz();
}

void VideoManager::ClosePane(int index)
{
    if (!IsValidPane(index))
        return;
    m_panes[index]->StopPlay();
    // repaint() draws at once, while update() would wait for the event loop.
    m_panes[index]->repaint();
    OnCloseWnd(index);
}

// Compares with the pane each panel is bound to, so closing another pane leaves the panels alone.
void VideoManager::OnCloseWnd(int nWndId)
{
    // The open flag stays: the panel comes back with the next selection.
    if (m_ptz && nWndId == m_ptz->PaneIndex()) {
        emit sigHideFixedPtz();
        m_ptz->hide();
    }
    if (m_fisheye && nWndId == m_fisheye->Pane())
        m_fisheye->hide();
}

// Follows the selected pane only. The PTZ panel is bound again, so that it gets the present
// channel, when the pane is not idle, the panel is open or docked and the pane can do PTZ;
// otherwise it is hidden. PaneCanPtz() stands last in the test because it asks the library.
void VideoManager::OnRefreshPlayStatus(int nId)
{
    if (nId != m_selPane || !Pane(m_selPane))
        return;
    const int playState = m_panes[m_selPane]->GetStatusInfo()->nPlayStatus;
    if (playState != PlayState::IDLE && m_ptz && (m_ptz->IsOpen() || m_fixedPtzShown)
        && PaneCanPtz(m_selPane)) {
        BindPtzPanel(m_selPane);
    } else {
        if (m_ptz)
            m_ptz->hide();
        if (m_fixedPtzShown && playState == PlayState::NOT_LINKED)
            emit sigLivePtzShowMode(m_selPane);
    }
    if (m_fisheye) {
        if (playState != PlayState::IDLE && m_fisheye->IsOpen() && PaneCanFisheye(m_selPane))
            BindFisheye(m_selPane);
        else
            m_fisheye->hide();
    }
    emit sel_pane_refresh();
}

VideoPtz* VideoManager::GetPtzPanel() const
{
    return m_ptz;
}

bool VideoManager::PaneCanPtz(int index) const
{
    VideoPlay* pane = Pane(index);
    if (!pane)
        return false;
    // Starts at 0, so a call that writes nothing counts as no PTZ. Only bit 0x80 decides: 0x81
    // passes, 0x01 does not.
    unsigned int caps = 0;
    CServiceManager::GetInstance()->AvPlayGetCapability(pane->GetHwnd(), &caps);
    return (caps & 0x80u) != 0;
}

void VideoManager::SetPtzModeBtnVisible(bool visible)
{
    if (m_ptz)
        m_ptz->SetPtzModeBtnVisible(visible);
}

void VideoManager::BindPtzPanel(int index)
{
    if (!IsValidPane(index) || !m_ptz)
        return;
    const QString title = tr("Window%1").arg(index + 1);
    VideoPlay* pane = m_panes[index];
    const CHN_ID chn = pane->GetStatusInfo()->lChnId;
    // A docked panel is informed by signal and the floating one directly, so both serve the same
    // pane. Pane 0 is titled as window 1.
    if (m_fixedPtzShown)
        emit sigUpdatePtzInfo(title, chn, index, pane->GetHwnd());
    m_ptz->SetInfo(title, chn, index, pane->GetHwnd());
}

QPoint VideoManager::PanelPosition(int index, const QSize& frame) const
{
    VideoPlay* pane = Pane(index);
    if (!pane)
        return QPoint();
    // Mapped through the widgets' own geometry up to the window: a pane
    // shown again by the layout gets its new size before its native window
    // is moved, and mapToGlobal would go by that window's old place.
    const QWidget* top = window();
    const QPoint p = top->mapToGlobal(pane->mapTo(top, QPoint(0, 0)));
    const int ph = pane->height();
    const int h = frame.height();
    const int my = top->mapToGlobal(mapTo(top, QPoint(0, 0))).y();
    const int mh = height();
    // Below the pane if it fits, else above it, else at the bottom of the page. Take a page from y
    // = 100 to 700 and a panel 200 high. A pane from 400 to 700 would put it at 700, past the end,
    // so it goes to 400 - 200 = 200. A pane that fills the page gives 100 - 200 = -100, so it
    // lands at 700 - 200 = 500, over the pane.
    int y = p.y() + ph;
    if (y + h > my + mh) {
        y = p.y() - h;
        if (y < my)
            y = my + mh - h;
    }
    return QPoint(p.x(), y);
}

void VideoManager::PlacePtzPanel(int index)
{
    if (!m_ptz)
        return;
    if (!IsValidPane(index)) {
        m_ptz->hide();
        return;
    }
    m_ptz->SetOpen(true);
    // A tool window of the window the panes show in (the main window, or the
    // page's own window full screen): the window manager keeps it above that
    // window. Without one it went under the window that had the focus.
    if (QWidget* host = window(); host != this && m_ptz->parentWidget() != host) {
        // setParent() without flags would turn the panel into an ordinary child, so the flags are
        // saved and passed on. Changing the parent also hides a widget, hence the show() below.
        const Qt::WindowFlags flags = m_ptz->windowFlags();
        m_ptz->setParent(host, flags);
    }
    m_ptz->move(PanelPosition(index, m_ptz->frameGeometry().size()));
    // In docked mode the floating panel is moved but stays hidden, and ptzOpened is not sent from
    // here.
    if (m_ptzFloating) {
        m_ptz->show();
        m_ptz->raise();
        emit ptzOpened();
    }
}

// Decides on the floating panel first and on the docked one after it, and sends sigWindowFixedPtz
// once on each path. Hiding does not clear the open flag, so selecting a playing pane with PTZ
// later brings the panel back.
void VideoManager::UpdatePtzForSelection(int index, int playState)
{
    if (!m_ptz)
        return;
    if (playState == PlayState::IDLE) {
        m_ptz->hide();
        emit sigWindowFixedPtz(false);
        return;
    }
    const bool canPtz = PaneCanPtz(index);
    if (!m_ptz->IsOpen() || !canPtz) {
        m_ptz->hide();
    } else {
        BindPtzPanel(index);
        PlacePtzPanel(index);
    }
    if (m_fixedPtzShown && canPtz && !m_ptzFloating) {
        BindPtzPanel(index);
        emit sigWindowFixedPtz(true);
    } else {
        emit sigWindowFixedPtz(false);
    }
}

void VideoManager::OnShowPtz(int nId)
{
    if (!m_ptz)
        return;
    if (!IsValidPane(nId)) {
        m_ptz->SetOpen(false);
        m_ptz->hide();
        return;
    }
    // A second request on the selected pane works as a switch and closes the visible panel.
    if (nId == m_selPane && m_ptz->isVisible()) {
        m_ptz->SetOpen(false);
        m_ptz->hide();
        return;
    }
    // The flag has to be set before the selection below, where UpdatePtzForSelection() reads it to
    // choose between showing and hiding.
    if (m_ptzFloating) {
        m_ptz->SetOpen(true);
        m_ptz->show();
    } else {
        m_ptz->SetOpen(false);
    }
    SetSelPane(nId);
    emit ptzOpened();
    // SetSelPane() skips the PTZ part when the pane was already selected, so it is done here in
    // any case.
    UpdatePtzForSelection(nId, m_panes[nId]->GetStatusInfo()->nPlayStatus);
}

void VideoManager::OnViewCameraInfo(int nId)
{
    if (!m_camInfo)
        return;
    // Shown first, because BindCameraInfo() ignores a hidden panel and would leave it unfilled.
    m_camInfo->show();
    const QPoint centre = mapToGlobal(QPoint(width() / 2, height() / 2));
    m_camInfo->move(centre - QPoint(m_camInfo->width() / 2, m_camInfo->height() / 2));
    BindCameraInfo(nId);
}

void VideoManager::BindCameraInfo(int index)
{
    if (!m_camInfo || m_camInfo->isHidden() || !IsValidPane(index))
        return;
    VideoPlay* pane = m_panes[index];
    const CPlayStatusBean* st = pane->GetStatusInfo();
    m_camInfo->ShowPaneInfo(st->lChnId, pane->GetHwnd(), index, st->nPlayStatus);
}

// The panels stand by the selected pane, so size changes of other panes do not matter.
void VideoManager::resetPtzPos(int paneId)
{
    if (paneId == m_selPane)
        resetPtzPos();
}

void VideoManager::resetPtzPos()
{
    if (m_ptz && m_ptz->isVisible())
        PlacePtzPanel(m_selPane);
    if (m_fisheye && m_fisheye->isVisible())
        PlaceFisheye(m_selPane);
}

// The PTZ panel is a window of its own and would stay on the screen after the page is hidden.
void VideoManager::hideEvent(QHideEvent* event)
{
    emit sigHideFixedPtz();
    if (m_ptz)
        m_ptz->hide();
    if (m_camInfo)
        m_camInfo->hide();
    if (m_fisheye)
        m_fisheye->hide();
    QWidget::hideEvent(event);
}

void VideoManager::SetPanesFlag(bool fullScreen)
{
    for (VideoPlay* pane : m_panes) {
        if (pane)
            pane->SetFullScreen(fullScreen);
    }
}

void VideoManager::SetSelPane(int nPaneId)
{
    if (!IsValidPane(nPaneId))
        return;
    // Worked out before UpdatePaneSelStatus() overwrites m_selPane. Selecting the same pane again
    // leaves its frame and the PTZ panel alone, but still refreshes the fisheye panel and sends
    // the signals.
    const bool changed = nPaneId != m_selPane;
    if (changed)
        UpdatePaneSelStatus(nPaneId);
    UpdateFisheyeForSelection(m_panes[nPaneId]->GetStatusInfo()->nPlayStatus);
    if (changed)
        UpdatePtzForSelection(nPaneId, m_panes[nPaneId]->GetStatusInfo()->nPlayStatus);
    if (changed)
        BindCameraInfo(nPaneId);
    emit sel_chn(m_panes[nPaneId]->GetStatusInfo()->lChnId);
    emit sel_pane_refresh();
    // A sequence id of -1 is not announced.
    if (const VideoSeqDisplay* seq = m_panes[nPaneId]->SeqDisplay()) {
        if (seq->Id() != -1)
            emit sel_patrol(static_cast<int>(seq->Id()));
    }
}

void VideoManager::UpdatePaneSelStatus(int nPaneId)
{
    if (!IsValidPane(nPaneId))
        return;
    StyleSheet* skin = StyleSheet::GetInstance();
    // Must run while m_selPane still names the old pane. When set_panestyle brings the selected
    // pane itself, it gets the plain frame here and the frame of its mode below.
    if (VideoPlay* old = Pane(m_selPane)) {
        old->setStyleSheet(skin->GetStyle(kStyleNormal));
        // A fisheye drag must not go on in a pane that lost the selection.
        old->ReleaseFisheyeMouse();
    }
    m_selPane = nPaneId;
    const int mouse = m_panes[nPaneId]->GetStatusInfo()->nMouseMode;
    // Fisheye display modes keep the plain frame.
    const bool fisheye = mouse == 8 || mouse == 9;
    m_panes[nPaneId]->setStyleSheet(skin->GetStyle(fisheye ? kStyleNormal : kStyleSelected));
}

void VideoManager::SwitchToMainStream(int index, bool tip)
{
    VideoPlay* pane = Pane(index);
    if (!pane)
        return;
    const CPlayStatusBean* st = pane->GetStatusInfo();
    // Noted before any of the early returns, so that RestoreStream() and the way back from a
    // maximized pane compare with the right stream even if no switch takes place.
    m_streamBeforeMax = st->nStream;
    if (m_streamBeforeMax == 0)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoParam video;
    svc->GetSysConfig(SysConfigId::VIDEO, &video);
    // The stream stays as it is while the pane records locally or centrally, when it is not in
    // playing state 1, when the setting is off, or on a page that is not live.
    if (st->nLocalRecord || st->nCenterRecord || st->nPlaying != 1
        || video.mainStreamOnMaximize != 1 || !m_live)
        return;
    CChannelBean channel;
    if (svc->GetChnInfo(st->lChnId, channel) != 0)
        return;
    // The channel has to list stream 0: one with streams 1 and 2 keeps what it plays.
    if (std::find(channel.streams.begin(), channel.streams.end(), 0) == channel.streams.end())
        return;
    pane->ChangeStream(0, tip);
}

void VideoManager::RestoreStream(int index, bool tip)
{
    VideoPlay* pane = Pane(index);
    // A pane that is still on the noted stream gets no request.
    if (pane && pane->GetStatusInfo()->nStream != m_streamBeforeMax)
        pane->ChangeStream(m_streamBeforeMax, tip);
}

void VideoManager::SetPositionText(int current, int count, int extra)
{
    // The index counts from 0 and the text from 1, so pane 3 of 9 reads "4/9".
    const QString text = QStringLiteral("%1/%2").arg(current + 1).arg(count);
    m_posLabel->setText(text);
    m_posLabel->setFixedWidth(QFontMetrics(QApplication::font()).boundingRect(text).width()
                              + extra);
}

// Switches between the grid and the single pane. Going in, SwitchToMainStream() notes the stream;
// going back, that note is used to return to it. Every pane is then told the new state, and the
// selection comes last, when layout and flag are settled.
void VideoManager::OnDoubleClickPane(int index)
{
    if (!IsValidPane(index))
        return;
    if (m_maximized) {
        const int current = m_layoutMgr->currentLayout();
        if (isCustom(current))
            EnsurePanes(ClampedPaneCount(current));
        m_layoutMgr->restoreLayout();
        m_maximized = false;
        const CPlayStatusBean* st = m_panes[index]->GetStatusInfo();
        if (st->nPlaying && st->nStream != m_streamBeforeMax)
            m_panes[index]->ChangeStream(m_streamBeforeMax, true);
        ShowStepButtons(false);
    } else {
        m_layoutMgr->maximizePane(index);
        m_maximized = true;
        SwitchToMainStream(index, true);
        SetPositionText(index, CCommonUtil::GetWndCountByViewLayout(m_layoutMgr->currentLayout()),
                        6);
    }
    for (VideoPlay* pane : m_panes) {
        if (pane)
            pane->SetMaximized(m_maximized);
    }
    SetSelPane(index);
}

void VideoManager::OnPre()
{
    StepSingleWindow(-1);
}

void VideoManager::OnNext()
{
    StepSingleWindow(1);
}

void VideoManager::StepSingleWindow(int step)
{
    if (m_selPane < 0)
        return;
    // Has to come before SwitchToMainStream(), which replaces the noted stream with that of the
    // next pane.
    RestoreStream(m_selPane, false);
    const int n = ClampedPaneCount(m_layoutMgr->currentLayout());
    // Without a pane count the remainder below would divide by zero, so the page leaves the single
    // pane for layout 11 with nine panes.
    if (n == 0) {
        EnsurePanes(9);
        m_layoutMgr->setLayout(11, true);
        m_maximized = false;
        ShowStepButtons(false);
        return;
    }
    // Adding n keeps the sum from going negative: with 4 panes, a step back from pane 0 gives (4 +
    // 0 - 1) % 4 = 3, and a step on from pane 3 gives 8 % 4 = 0.
    const int next = (n + m_selPane + step) % n;
    SwitchToMainStream(next, false);
    m_layoutMgr->maximizePane(next);
    SetPositionText(next, n, 12);
    SetSelPane(next);
}

void VideoManager::ShowStepButtons(bool show)
{
    for (QWidget* w : {static_cast<QWidget*>(m_prevBtn), static_cast<QWidget*>(m_nextBtn),
                       static_cast<QWidget*>(m_posLabel)}) {
        if (!w)
            continue;
        w->setVisible(show);
        if (show)
            w->raise();
    }
    if (show)
        PlaceStepButtons();
}

void VideoManager::PlaceStepButtons()
{
    const int w = width();
    const int h = height();
    const int y = (h - m_prevBtn->height()) / 2;
    // The buttons are windows of their own, so page coordinates are turned into global ones.
    m_prevBtn->move(mapToGlobal(QPoint(2, y)));
    m_nextBtn->move(mapToGlobal(QPoint(w - m_nextBtn->width() - 2, y)));
    m_posLabel->move(
        mapToGlobal(QPoint((w - m_posLabel->width()) / 2, h - m_posLabel->height() - 2)));
}

void VideoManager::OnMouseMoveInPane(QPoint pos)
{
    const int w = width();
    const int h = height();
    // The outer quarters of the page call up the buttons: at a width of 1000, x from 0 to 249 and
    // from 750 to 999.
    const int q = static_cast<int>(0.25 * w);
    const int r = static_cast<int>(0.75 * w);
    const bool inY = pos.y() >= 0 && pos.y() < h;
    const bool inStrip = inY
                         && ((pos.x() >= 0 && pos.x() < q) || (pos.x() >= r && pos.x() < r + q));
    // A layout of one pane has nothing to step to.
    const bool single = ClampedPaneCount(m_layoutMgr->currentLayout()) == 1;
    ShowStepButtons(!single && m_maximized && inStrip);
}

void VideoManager::leaveEvent(QEvent* event)
{
    if (m_prevBtn) {
        // Moving onto a step button leaves this widget, because the button is a separate window.
        // Without the test the buttons would vanish just as the cursor reaches them. Their
        // geometry and the cursor position are both global, so they compare directly.
        const QPoint cursor = QCursor::pos();
        if (!m_prevBtn->geometry().contains(cursor) && !m_nextBtn->geometry().contains(cursor)
            && !m_posLabel->geometry().contains(cursor))
            ShowStepButtons(false);
    }
    QWidget::leaveEvent(event);
}

void VideoManager::OnSwapWnd(int a, int b)
{
    if (!IsValidPane(a) || !IsValidPane(b))
        return;
    // The panes learn their new indices before the slots are exchanged, while m_panes[a] is still
    // the one that goes to b.
    m_panes[a]->SetPaneIndex(b);
    m_panes[b]->SetPaneIndex(a);
    std::swap(m_panes[a], m_panes[b]);
    std::swap(m_handles[a], m_handles[b]);
    m_layoutMgr->swapPanes(m_panes[a], m_panes[b]);
    // The selection goes with the pane that was in slot a.
    m_selPane = b;
    SendHandles();
    // Both tool windows served a pane that is now elsewhere.
    if (m_ptz)
        m_ptz->close();
    if (m_fisheye)
        m_fisheye->close();
}

// Picks the pane for the next video: the maximized one, else the selected pane if it is free and
// shown, else the first free one in the layout. With pane 2 selected and only pane 1 free, the
// result is 1. If all are busy, the selected pane is used again, or pane 0 when the selection lies
// outside the layout.
int VideoManager::GetPlayPane() const
{
    if (m_maximized)
        return m_selPane;
    const int n = m_layoutMgr ? m_layoutMgr->visibleCount() : 0;
    VideoPlay* sel = Pane(m_selPane);
    if (sel && sel->IsFree() && !sel->isHidden())
        return m_selPane;
    for (int i = 0; i < n && i < kMaxPanes; ++i) {
        if (m_panes[i] && m_panes[i]->IsFree())
            return i;
    }
    return m_selPane >= 0 && m_selPane < n ? m_selPane : 0;
}

#include "moc_video_manager.cpp"
