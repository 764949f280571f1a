// The pane's right-click menu and what its display and tool actions hand on:
// the display ratio, the PTZ and fisheye tool windows of the screen manager,
// the tracking mode, the fisheye layout, digital zoom, the box-dome linkage
// modes, the image adjustment and alarm output dialogs, the VCA rule overlay,
// the emergency alarm, the door of a door station, the stream sent to a wall
// window, the shown day's download, the relays to the pane's owner (camera
// and window information, wall audio) and the result of a stream change.

#include "pane/pane_menu.h"

#include "common/client_log.h"
#include "pane/action_manager.h"
#include "pane/image_adjust_dlg.h"
#include "pane/pane_context.h"
#include "pane/pane_hand_offs.h"
#include "pane/video_background.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "pane/video_ptz_manager.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "svc_pane_tools.h"
#include "widgets/custom_menu.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QMenu>
#include <QPushButton>
#include <QTime>
#include <QWidget>

namespace {

// ShowContextMenu compares the first two with the context's ScreenId() and the third with the wall
// type that SetWallAudio stored.
constexpr int kWallScreen = 14;
constexpr int kAudioPageScreen = 6;
constexpr int kDecodingCardWall = 2;
const char kPaneMenuLogSrc[] = "UI/video_play";

QString errorText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// The device id of a channel: its low 32 bits, sign-extended.
int deviceIdOf(CHN_ID chnId)
{
    // The mask drops the upper half of the channel id: 0x0000000300000007 gives 7, and a low half
    // of 0xFFFFFFFF gives -1, not 4294967295.
    return static_cast<int>(static_cast<qint32>(chnId & 0xffffffffLL));
}

} // namespace

namespace {

// Automatic linkage has no case of its own: it falls to the default with any other mode and
// becomes VIDEO_AREA_NORMAL, which OnSelLinkType takes as the sign to re-evaluate mouse PTZ.
tagVideoAreaStatus areaStatusOfLink(VIDEO_LINK_BALL_E mode)
{
    switch (mode) {
    case VIDEO_LINK_BALL_TRACK: return VIDEO_AREA_LINK_TRACK;
    case VIDEO_LINK_BALL_LINK: return VIDEO_AREA_LINK_CLICK;
    case VIDEO_LINK_BALL_RECT: return VIDEO_AREA_LINK_RECT;
    default: return VIDEO_AREA_NORMAL;
    }
}

} // namespace

PaneMenu::PaneMenu(PaneContext& pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{
    // The worker does its work off the GUI thread, so the connection is queued and the pop-up is
    // raised in this object's own thread.
    if (VideoBackground* worker = pane.Worker())
        connect(worker, &VideoBackground::finish_changestream, this,
                &PaneMenu::OnFinishChangeStream, Qt::QueuedConnection);
    // The actions and the bar may still be null here, because the pane makes them on first use.
    // Each must then be passed to its Connect method exactly once: a second connect would run
    // every slot twice per click, and toggles such as onClickZoom would undo themselves.
    if (ActionManager* a = Tools().actions)
        ConnectActions(*a);
    if (VideoPlayCtrl* c = Tools().ctrl)
        ConnectBar(*c);
}

void PaneMenu::ConnectBar(VideoPlayCtrl& c)
{
    connect(c.btnAlarmOut, &QPushButton::clicked, this, &PaneMenu::OnAlarmOut);
    connect(c.btnAccess, &QPushButton::clicked, this, &PaneMenu::slotBtnAccessClicked);
    connect(c.btnPtz, &QPushButton::clicked, this, &PaneMenu::onClickPtz);
    connect(c.btnFisheye, &QPushButton::clicked, this, &PaneMenu::onClickFisheye);
    connect(c.btn5ePTZ, &QPushButton::clicked, this, &PaneMenu::onClick5ePTZ);
    connect(c.btnImageEnhance, &QPushButton::clicked, this, &PaneMenu::OnImageEnhance);
    connect(c.btnZoom, &QPushButton::clicked, this, &PaneMenu::onClickZoom);
    // The bar sends the linkage mode as an argument, while the menu has one action per mode; both
    // ways end in OnSelLinkType.
    connect(&c, &VideoPlayCtrl::sigSelLinkType, this, &PaneMenu::OnSelLinkType);
}

void PaneMenu::ConnectActions(ActionManager& a)
{
    connect(a.actStretch, &QAction::triggered, this, &PaneMenu::OnStretch);
    connect(a.actScale, &QAction::triggered, this, &PaneMenu::onScale);
    connect(a.actPtz, &QAction::triggered, this, &PaneMenu::onClickPtz);
    connect(a.actFisheye, &QAction::triggered, this, &PaneMenu::onClickFisheye);
    connect(a.actTracking, &QAction::triggered, this, &PaneMenu::onClick5ePTZ);
    connect(a.actVideoSettings, &QAction::triggered, this, &PaneMenu::OnImageEnhance);
    connect(a.actVcaRule, &QAction::triggered, this, &PaneMenu::OnClickIva);
    connect(a.actMaximize, &QAction::triggered, this, &PaneMenu::OnMaximize);
    connect(a.actAlarmOut, &QAction::triggered, this, &PaneMenu::OnAlarmOut);
    connect(a.actManualAlarm, &QAction::triggered, this, &PaneMenu::onClickAlarm);
    connect(a.actOpenDoor, &QAction::triggered, this, &PaneMenu::slotBtnAccessClicked);
    connect(a.actDigitalZoom, &QAction::triggered, this, &PaneMenu::onClickZoom);
    connect(a.actLinkAuto, &QAction::triggered, this, &PaneMenu::OnLinkAuto);
    connect(a.actLinkTrack, &QAction::triggered, this, &PaneMenu::OnLinkManual);
    connect(a.actLinkClick, &QAction::triggered, this, &PaneMenu::OnLinkClick);
    connect(a.actLinkRect, &QAction::triggered, this, &PaneMenu::OnLinkRect);
    connect(a.actDownload, &QAction::triggered, this, &PaneMenu::OnDownload);
    connect(a.actCameraInfo, &QAction::triggered, this, &PaneMenu::OnViewCameraInfo);
    connect(a.actWindowInfo, &QAction::triggered, this, &PaneMenu::OnWndInfo);
    connect(a.actAudio, &QAction::triggered, this, &PaneMenu::OnAudio);
    connect(a.actPlayToWall, &QAction::triggered, this, &PaneMenu::OnPlayToVideoWall);
}

const PaneTools& PaneMenu::Tools() const
{
    // Asked for anew on every use, since pointers in the struct turn from null to valid when the
    // pane makes its bar or actions.
    return m_pane.Tools();
}

QMenu* PaneMenu::CreateContextMenu()
{
    auto* menu = new CustomMenu(m_pane.Widget());
    // The setters for these two flags change only this object, so the bean's copies are brought up
    // to date here, before it builds the menu from them.
    Tools().bean->maximised = m_maximized;
    Tools().bean->fullScreen = m_fullScreen;
    // Actions() is used instead of Tools().actions because it makes the actions on the first right
    // click, when the pointer may still be null.
    Tools().bean->BuildContextMenu(*menu, *m_pane.Actions(), m_pane.IsLive());
    return menu;
}

// The copies kept here decide the wall branch of ShowContextMenu; the bean gets the same values
// for the parts it shows itself.
void PaneMenu::SetWallAudio(bool audioPane, bool audioOn, int wallType, bool audioEnabled)
{
    m_wallAudioPane = audioPane;
    m_wallAudioOn = audioOn;
    m_wallType = wallType;
    m_wallAudioEnabled = audioEnabled;
    Tools().bean->SetWallInfo(wallType, audioEnabled);
    Tools().bean->SetAudioPaneFlags(audioPane, audioOn);
}

// An audio pane of the wall screen gets a short menu of its own; every other pane gets the full
// one, unless its screen or the area drawing rules it out. An early return happens before a menu
// is made, so there is nothing to free on those paths.
void PaneMenu::ShowContextMenu(const QPoint& global, bool drawing)
{
    QMenu* menu = nullptr;
    if (m_pane.ScreenId() == kWallScreen && m_wallAudioPane) {
        if (m_wallType == kDecodingCardWall)
            return;
        menu = new CustomMenu(m_pane.Widget());
        ActionManager* actions = m_pane.Actions();
        if (m_wallAudioEnabled) {
            // The action is reused from one opening to the next, so its text is set each time:
            // with audio on it offers to turn it off.
            actions->actAudio->setText(m_wallAudioOn ? tr("Turn Audio Off") : tr("Turn Audio On"));
            menu->addAction(actions->actAudio);
        }
        menu->addAction(actions->actWindowInfo);
    } else {
        if (m_pane.IsLive() && m_pane.ScreenId() == kAudioPageScreen)
            return;
        // Recorded video has a menu only on screens 1, 11 and 15; live panes pass this test on any
        // screen.
        if (!m_pane.IsLive() && m_pane.ScreenId() != 1 && m_pane.ScreenId() != 11
            && m_pane.ScreenId() != 15)
            return;
        // The right button belongs to the drawing of the search area.
        if (!m_pane.IsLive() && drawing)
            return;
        menu = CreateContextMenu();
        // The receiver must add its items while the signal is being delivered: the menu is shown
        // right afterwards and deleted at the end, so the reference must not be kept.
        if (m_screenMenu)
            emit screen_contextmenuevent(*menu);
    }
    if (!menu->isEmpty())
        menu->exec(global);
    // exec() returns only once the menu is closed, so it can be deleted here. The pane's actions
    // survive, because adding an existing action to a menu does not hand over its ownership.
    delete menu;
}

void PaneMenu::OnStretch()
{
    const int rc = CServiceManager::GetInstance()->AvSetRenderScale(m_pane.Handle(), 0);
    // On failure the method leaves before either copy of the ratio or the zoom rectangle changes,
    // so they still match the picture on screen.
    if (rc != 0) {
        m_pane.ShowPopup(0, errorText(rc));
        return;
    }
    // The ratio is held twice, in the pane's status and in the bean's; both are written so that
    // they agree without a new read from the library.
    m_pane.Status().nDisplayRatio = 0;
    Tools().bean->status.nDisplayRatio = 0;
    // A new display ratio starts the digital zoom rectangle afresh.
    Tools().ptz->ResetZoomRect();
}

// The counterpart of OnStretch with ratio 1, keeping the same order: library first, then both
// copies, then the zoom rectangle.
void PaneMenu::onScale()
{
    const int rc = CServiceManager::GetInstance()->AvSetRenderScale(m_pane.Handle(), 1);
    if (rc != 0) {
        m_pane.ShowPopup(0, errorText(rc));
        return;
    }
    m_pane.Status().nDisplayRatio = 1;
    Tools().bean->status.nDisplayRatio = 1;
    // A new display ratio starts the digital zoom rectangle afresh.
    Tools().ptz->ResetZoomRect();
}

void PaneMenu::onClickPtz()
{
    // Only the pane's index goes out; the PTZ window belongs to the screen manager, as does the
    // fisheye window below.
    emit show_ptz(m_pane.PaneIndex());
}

void PaneMenu::onClickFisheye()
{
    emit show_fisheye(m_pane.PaneIndex());
}

void PaneMenu::onClick5ePTZ()
{
    // The click is a toggle judged by the bean's mouse mode: tracking goes back to normal, and any
    // other mode, digital zoom included, changes to tracking.
    const bool tracking = Tools().bean->status.nMouseMode == VIDEO_AREA_TRACKING;
    CServiceManager::GetInstance()->AvSetVideoAreaStatus(
        m_pane.Handle(), tracking ? VIDEO_AREA_NORMAL : VIDEO_AREA_TRACKING);
    // The library keeps the mode; the button, the mouse forwarding and the
    // next click go by the pane's copy of it.
    m_pane.RefreshPlayStatus(-1);
}

void PaneMenu::SetFisheyeFixPtzMode(int pane, int fixMode, int ptzMode)
{
    // A layout meant for another pane must not touch this one, so the index is checked before
    // anything is shown or sent.
    if (pane != m_pane.PaneIndex())
        return;
    const int mouse = Tools().bean->status.nMouseMode;
    // The zoom button is hidden while the fisheye or tracking mode holds the mouse.
    Tools().bean->ShowPart(BarPart::Zoom,
                           mouse != VIDEO_AREA_FISHEYE && mouse != VIDEO_AREA_TRACKING);
    const int rc = CServiceManager::GetInstance()->AvSetFishEyePtzFixMode(
        m_pane.Handle(), tagFisheyePlayerPtzMode(ptzMode), tagFisheyePlayerfFixMode(fixMode));
    // A dewarped view takes the mouse (mode 8), the round picture gives it
    // back: the bar, the mouse handler and then the frame follow the mode.
    if (rc == 0)
        m_pane.RefreshPlayStatus(-1);
    // Sent after the status refresh, so that receivers find the new mouse mode, and sent on
    // failure too; the error pop-up comes last.
    emit set_panestyle(m_pane.PaneIndex());
    if (rc != 0)
        m_pane.ShowPopup(0, errorText(rc));
}

void PaneMenu::OnImageEnhance()
{
    // The channel is taken once, when the dialog opens, and exec() holds this call until it is
    // closed.
    ImageEnhance dialog(m_pane.Status().lChnId, m_pane.Widget());
    dialog.exec();
}

void PaneMenu::OnClickIva()
{
    const bool on = Tools().bean->status.nIva != 0;
    const int rc = CServiceManager::GetInstance()->AvSetIvaState(m_pane.Handle(), on ? 0 : 1);
    if (rc == 0) {
        Tools().bean->status.nIva = on ? 0 : 1;
    } else {
        Tools().bean->status.nIva = 0;
        m_pane.ShowPopup(0, errorText(rc));
    }
    // The bean's flag is settled first, then copied to the pane's status and shown on the bar, so
    // all three agree whichever way the call went.
    m_pane.Status().nIva = Tools().bean->status.nIva;
    Tools().bean->SetIvaState(Tools().bean->status.nIva != 0);
}

void PaneMenu::OnFinishChangeStream(int stream)
{
    // Stream numbers other than 0, 1 and 2 show no message.
    switch (stream) {
    case 0: m_pane.ShowPopup(0, tr("Switched to main stream successfully.")); break;
    case 1: m_pane.ShowPopup(0, tr("Switched to sub stream successfully.")); break;
    case 2: m_pane.ShowPopup(0, tr("Switched to third stream successfully.")); break;
    default: break;
    }
}

void PaneMenu::OnMaximize()
{
    // Maximising uses the same signal as a double click. m_maximized does not change here; it
    // follows when SetMaximized is called.
    emit double_click_pane(m_pane.PaneIndex());
}

void PaneMenu::OnAlarmOut()
{
    const PaneHandOffs::AlarmOutRunner& run = PaneHandOffs::AlarmOut();
    // Calling an empty std::function throws, so an unregistered runner is logged and the click
    // ends here.
    if (!run) {
        UiLog(3, kPaneMenuLogSrc, __LINE__,
              QStringLiteral("Alarm output control is not available"));
        return;
    }
    run(deviceIdOf(m_pane.Status().lChnId), m_pane.Widget());
}

void PaneMenu::onClickAlarm()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CPlayStatusBean status;
    // The status is read fresh from the library, not from the pane's mirror, so the alarm goes to
    // the device of the channel the library reports now. Either call's failure is shown; success
    // shows nothing.
    if (const int rc = svc->AvPlayGetStatus(m_pane.Handle(), status)) {
        m_pane.ShowPopup(0, errorText(rc));
        return;
    }
    if (const int rc = svc->AlarmTriggerEmergency(deviceIdOf(status.lChnId)))
        m_pane.ShowPopup(0, errorText(rc));
}

void PaneMenu::slotBtnAccessClicked()
{
    const int rc = CServiceManager::GetInstance()->AvRemoteOpenDoor(m_pane.Handle());
    if (rc == 0)
        m_pane.ShowPopup(1, tr("Door opened successfully."));
    else
        m_pane.ShowPopup(0, errorText(rc));
}

void PaneMenu::do3DZoom(QPoint from, QPoint to)
{
    // Press must come before release, as the PTZ manager gets the two corners as one mouse drag;
    // no move is sent in between.
    Tools().ptz->OnMousePress(from);
    Tools().ptz->OnMouseRelease(to);
}

void PaneMenu::OnPlayToVideoWall()
{
    const PaneHandOffs::WallPlayRunner& run = PaneHandOffs::WallPlay();
    // As with the alarm output, the runner is tested first because calling an empty one throws.
    if (!run) {
        UiLog(3, kPaneMenuLogSrc, __LINE__,
              QStringLiteral("Video wall selection is not available"));
        return;
    }
    run(m_pane.Handle());
}

void PaneMenu::ReleaseFisheyeMouse()
{
    const int mouse = Tools().bean->status.nMouseMode;
    // In other mouse modes there is no fisheye drag to end, so nothing is sent to the library.
    if (mouse != VIDEO_AREA_FISHEYE && mouse != VIDEO_AREA_TRACKING)
        return;
    QPoint point(0, 0);
    CServiceManager::GetInstance()->AvMoveMouseEvent(m_pane.Handle(), MOUSE_MOVE_MOVE, 0, 0, point);
}

void PaneMenu::onClickZoom()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int mode = Tools().bean->status.nMouseMode;
    // Both zoom modes count as on, so one click leaves zoom whether or not a part has been
    // enlarged. For example, VIDEO_AREA_ZOOMED gives on = false, which sets VIDEO_AREA_NORMAL and
    // digital zoom 0.
    const bool on = mode != VIDEO_AREA_ZOOM_ON && mode != VIDEO_AREA_ZOOMED;
    svc->AvSetVideoAreaStatus(m_pane.Handle(), on ? VIDEO_AREA_ZOOM_ON : VIDEO_AREA_NORMAL);
    svc->AvSetDigitalZoom(m_pane.Handle(), on ? 1 : 0);
    if (on) {
        // 3D positioning is switched off as digital zoom starts, and the rectangle is reset so
        // that no earlier selection carries over.
        svc->AvSet3DPosition(m_pane.Handle(), 0);
        Tools().ptz->ResetZoomRect();
    } else {
        // The reset must precede AvDigitalZoom, which takes its rectangles from the manager;
        // otherwise it would be given the part that was last enlarged.
        Tools().ptz->ResetZoomRect();
        // The whole picture again, and mouse PTZ may steer again.
        svc->AvDigitalZoom(m_pane.Handle(), Tools().ptz->GetRealZoomRect(),
                           Tools().ptz->GetRealZoomRect());
        Tools().ptz->RefreshMousePtz();
    }
    // The mode was changed in the library, so the pane's copy is read again; the next click
    // decides by that copy.
    m_pane.RefreshPlayStatus(-1);
    Tools().bean->SetDigitalZoom(on);
}

// Unlike onClickZoom, this makes no library call of its own to change the mouse mode or the zoom.
// It resets the manager's rectangle and then reads the status again.
void PaneMenu::ResetZoom(bool keepMousePtz)
{
    Tools().ptz->ResetZoomRect();
    if (!keepMousePtz)
        Tools().ptz->RefreshMousePtz();
    m_pane.RefreshPlayStatus(-1);
}

void PaneMenu::OnSelLinkType(VIDEO_LINK_BALL_E mode)
{
    const tagVideoAreaStatus status = areaStatusOfLink(mode);
    const int code = CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_pane.Handle(), status);
    // A refused mode leaves both copies as they were, so the mouse keeps working in the old mode.
    if (code != 0) {
        m_pane.ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    // The record follows the library at once: the mouse draws in the new mode.
    Tools().bean->status.nMouseMode = status;
    m_pane.Status().nMouseMode = status;
    // Only the normal mode, which automatic linkage maps to, has mouse PTZ evaluated again; the
    // track, click and rectangle modes skip it.
    if (status == VIDEO_AREA_NORMAL)
        Tools().ptz->RefreshMousePtz();
}

void PaneMenu::OnLinkAuto()
{
    OnSelLinkType(VIDEO_LINK_BALL_AUTO);
}

void PaneMenu::OnLinkManual()
{
    // The manual entry is the tracking mode, reached from the action actLinkTrack.
    OnSelLinkType(VIDEO_LINK_BALL_TRACK);
}

void PaneMenu::OnLinkClick()
{
    OnSelLinkType(VIDEO_LINK_BALL_LINK);
}

void PaneMenu::OnLinkRect()
{
    OnSelLinkType(VIDEO_LINK_BALL_RECT);
}

void PaneMenu::OnDownload()
{
    // The span is the whole local day of the playback date, with its last second as the end:
    // 23:59:59 lies 86399 seconds after 00:00:00 on a day without a clock change.
    const QDate date = Tools().playback->GetPlayDate();
    const QDateTime begin(date, QTime(0, 0, 0), Qt::LocalTime);
    const QDateTime end(date, QTime(23, 59, 59), Qt::LocalTime);
    emit download_event(begin.toSecsSinceEpoch(), end.toSecsSinceEpoch());
}

void PaneMenu::OnViewCameraInfo()
{
    emit view_CameraInfo(m_pane.PaneIndex());
}

void PaneMenu::OnWndInfo()
{
    // Neither this signal nor sig_Audio carries an index, unlike view_CameraInfo, so a receiver
    // serving several panes must tell them apart by the connection.
    emit show_WndInfo();
}

void PaneMenu::OnAudio()
{
    // The request is only passed on. m_wallAudioOn, and with it the menu text, changes when the
    // owner calls SetWallAudio.
    emit sig_Audio();
}

#include "moc_pane_menu.cpp"
