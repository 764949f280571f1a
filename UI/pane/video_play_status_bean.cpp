/*
 * Keeps one pane's play record, capability flags and screen, and turns them into what the control
 * bar, the two strips and the right-click menu show. Part and strip changes are stored in m_parts
 * or m_strips first and then passed to the widget if there is one, so AttachBar and AttachStrips
 * can bring a later widget up to date. ApplyCapabilities and SetStatus lean on each other: the
 * first reads play state and mouse mode from status, the second reads the screen and the can flags
 * set by the first. BuildContextMenu works from the same record on each call and asks
 * CServiceManager for the user's right and the channel's streams.
 */
#include "pane/video_play_status_bean.h"

#include "pane/action_manager.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_speed.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "widgets/custom_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QMenu>

namespace {

// Screens 0 to 12 but the two-way audio page.
bool isConfigScreen(int screen)
{
    return screen >= 0 && screen <= 12 && screen != 6;
}

bool maySysConfig(int screen)
{
    // The screen is tested first, so no permission query is made for a screen that does not offer
    // the entry.
    return isConfigScreen(screen)
           && CServiceManager::GetInstance()->SessionQueryUserPermission(SvcRight::SYSTEM_CONFIG)
                  != 0;
}

bool inMask(int screen, unsigned int mask, int last)
{
    // Bit n of the mask stands for screen n. The range test must come before the shift, which is
    // undefined for a negative count; screen -1, the default, thus gives false.
    return screen >= 0 && screen <= last && (mask >> screen) & 1u;
}

} // namespace

// Bar and strips may both be null: the setters below still fill m_parts and m_strips. No strip
// maker is set at this point, so none are made here.
VideoPlayStatusBean::VideoPlayStatusBean(VideoPlayCtrl* bar, VideoPlayStatus* strip,
                                         video_playmanualstatus* central, QObject* parent)
    : QObject(parent)
{
    // As the bar makes itself.
    State(BarPart::ImageEnhance).shown = false;
    if (bar)
        AttachBar(bar);
    // Both are needed, because SetStripFlag tests statusStrip alone before it uses either strip.
    if (strip && central)
        AttachStrips(strip, central);
    // This shows the Rec button without asking canLocalRecord; the next ApplyCapabilities decides
    // whether it stays.
    SetLocalRecording(false);
    SetClipping(false);
    lockPending = false;
    // Without capabilities these hide the sound and two-way audio buttons.
    SetAudio(false);
    // The argument has no effect here: canIntercom is still false, so the call hides the button
    // and returns before using it.
    SetTwoWayAudio(true);
}

// Pushes the stored state of each part to the bar, then listens, so that later clicks are written
// back into m_parts.
void VideoPlayStatusBean::AttachBar(VideoPlayCtrl* bar)
{
    ctrl = bar;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const auto part = static_cast<BarPart>(i);
        const BarPartState& st = m_parts[i];
        QAbstractButton* button = bar->PartButton(part);
        bar->PartWidget(part)->setVisible(st.shown);
        button->setChecked(st.checked);
        // A tip that was never set is a null string; the bar then keeps its own tooltip.
        if (!st.tip.isNull())
            button->setToolTip(st.tip);
        // Connected after setChecked, so the push above does not come back as a click. The context
        // object ends the connection when this object is destroyed.
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this,
                    [this, part](bool on) { State(part).checked = on; });
    }
    bar->SetLinkBallButton(m_linkBall);
    bar->SetIvaState(m_ivaOn);
    // A speed of -1 means none was stored, and the bar keeps the text it has.
    if (m_speed >= 0)
        bar->SetSpeedButton(m_speed, false);
}

// Neither pointer may be null, as ApplyStrips uses both at once.
void VideoPlayStatusBean::AttachStrips(VideoPlayStatus* strip, video_playmanualstatus* central)
{
    statusStrip = strip;
    centralStrip = central;
    ApplyStrips();
}

// Each setter lays its strip out again and emits size_changed, so one attach emits it several
// times.
void VideoPlayStatusBean::ApplyStrips()
{
    statusStrip->SetRecording(m_strips.recording);
    statusStrip->SetPaused(m_strips.paused);
    statusStrip->SetInstantPlayback(m_strips.instant);
    statusStrip->SetIntercom(m_strips.intercom);
    statusStrip->SetMouseOver(m_strips.mouseOver);
    centralStrip->SetCentralRecording(m_strips.central);
}

void VideoPlayStatusBean::SetStripFlag(bool StripFlags::*flag, bool on)
{
    // Stored before the maker runs: attaching the strips pushes all flags, this one included,
    // which is why the branch below can return at once.
    m_strips.*flag = on;
    // The strips are attached together, so this one test stands for both. Turning a flag off
    // without strips only stores it.
    if (!statusStrip) {
        // A strip that would show nothing stays unmade.
        if (on && m_makeStrips)
            m_makeStrips(); // attaches them, with every flag
        return;
    }
    // Only the changed flag goes out; mouseOver is the one left for the last branch.
    if (flag == &StripFlags::central)
        centralStrip->SetCentralRecording(on);
    else if (flag == &StripFlags::recording)
        statusStrip->SetRecording(on);
    else if (flag == &StripFlags::paused)
        statusStrip->SetPaused(on);
    else if (flag == &StripFlags::instant)
        statusStrip->SetInstantPlayback(on);
    else if (flag == &StripFlags::intercom)
        statusStrip->SetIntercom(on);
    else
        statusStrip->SetMouseOver(on);
}

// Without strips, the mouse coming over the pane is reason enough to make them, since the close
// button sits on the status strip.
void VideoPlayStatusBean::SetMouseOver(bool on)
{
    SetStripFlag(&StripFlags::mouseOver, on);
}

void VideoPlayStatusBean::ShowPart(BarPart part, bool shown)
{
    State(part).shown = shown;
    if (ctrl)
        ctrl->PartWidget(part)->setVisible(shown);
}

// With a bar, setChecked may fire the toggled handler from AttachBar, which writes the same value
// again and goes no further. On a button that is not checkable setChecked does nothing, but the
// record still keeps the value.
void VideoPlayStatusBean::CheckPart(BarPart part, bool checked)
{
    State(part).checked = checked;
    if (ctrl)
        ctrl->PartButton(part)->setChecked(checked);
}

void VideoPlayStatusBean::TipPart(BarPart part, const QString& tip)
{
    State(part).tip = tip;
    if (ctrl)
        ctrl->PartButton(part)->setToolTip(tip);
}

void VideoPlayStatusBean::SetLinkBall(VIDEO_LINK_BALL_E type)
{
    m_linkBall = type;
    if (ctrl)
        ctrl->SetLinkBallButton(type);
}

void VideoPlayStatusBean::SetIvaState(bool on)
{
    m_ivaOn = on;
    if (ctrl)
        ctrl->SetIvaState(on);
}

// An existing bar gets the speed directly and m_speed stays as it was; m_speed only serves a bar
// still to be attached.
void VideoPlayStatusBean::SetSpeed(int speed)
{
    if (ctrl) {
        ctrl->SetSpeedButton(speed);
        return;
    }
    // What the bar shows once made; what it would refuse stays as it was.
    if (VideoSpeed::PositionOf(speed) >= 0)
        m_speed = speed;
}

bool VideoPlayStatusBean::IsToolScreen(int s)
{
    // Bits 0 to 5, 7 and 9 to 12 are set. Screen 7: 0x1EBF >> 7 is 0x3D, odd, so true; screen 8
    // gives 0x1E, even, so false.
    return inMask(s, 0x1EBF, 12);
}

bool VideoPlayStatusBean::IsPtzScreen(int s)
{
    // The tool mask plus bit 13 (0x2000), hence the higher limit.
    return inMask(s, 0x3EBF, 13);
}

bool VideoPlayStatusBean::IsTrackingScreen(int s)
{
    // The tool mask plus bit 15 (0x8000). Bits 13 and 14 are clear, so 13 is a PTZ screen but not
    // a tracking one.
    return inMask(s, 0x9EBF, 15);
}

// Works from status as it stands: called before SetStatus has stored a new record, it judges by
// the old play state and mouse mode.
void VideoPlayStatusBean::ApplyCapabilities(unsigned int caps, bool live, int scr)
{
    screen = scr;
    // Recorded video in a live pane is instant playback, as in UpdatePlayButtons. It rules out
    // local recording, central recording and clipping below.
    const bool recordedInLive = live && status.nPlayStatus == PlayState::RECORDED;
    const int mode = status.nMouseMode;
    const bool noZoomMode = mode == VIDEO_AREA_FISHEYE || mode == VIDEO_AREA_TRACKING;

    canZoom = caps & PANE_CAP_ZOOM;
    if (!canZoom || noZoomMode) {
        ShowPart(BarPart::Zoom, false);
    } else {
        ShowPart(BarPart::Zoom, true);
        CheckPart(BarPart::Zoom, mode == VIDEO_AREA_ZOOM_ON || mode == VIDEO_AREA_ZOOMED);
    }
    canSnapshot = caps & PANE_CAP_SNAPSHOT;
    ShowPart(BarPart::Snap, canSnapshot);
    canOpenDoor = (caps & PANE_CAP_DOOR) && live;
    ShowPart(BarPart::Access, canOpenDoor);
    canLocalRecord = (caps & PANE_CAP_LOCAL_RECORD) && !recordedInLive;
    // The test belongs here because SetLocalRecording shows the button unconditionally.
    if (canLocalRecord)
        SetLocalRecording(status.nLocalRecord != 0); // shows the button
    else
        ShowPart(BarPart::Rec, false);
    canCentralRecord = (caps & PANE_CAP_CENTRAL_RECORD) && !recordedInLive;
    canAlarmOut = (caps & PANE_CAP_ALARM_OUT) && live;
    ShowPart(BarPart::AlarmOut, canAlarmOut);
    // canAudio, like canIntercom below, must be set before its setter is called, because the
    // setter tests it.
    canAudio = caps & PANE_CAP_AUDIO;
    SetAudio(status.nAudio != 0); // hides the button without the capability
    canIntercom = (caps & PANE_CAP_INTERCOM) && live;
    SetTwoWayAudio(status.nTalk != 0);
    // A fisheye camera is steered by its own dialog, not by PTZ.
    canPtz = (caps & PANE_CAP_PTZ) && !(caps & PANE_CAP_FISHEYE);
    // canPtz itself leaves the screen out, so the menu tests the screen again.
    ShowPart(BarPart::Ptz, canPtz && IsPtzScreen(screen));
    canFisheye = caps & PANE_CAP_FISHEYE;
    // With the capability but on another screen neither branch runs, and the button stays as it
    // was. Tracking and PlayBack below follow the same pattern.
    if (!canFisheye)
        ShowPart(BarPart::Fisheye, false);
    else if (IsToolScreen(screen))
        ShowPart(BarPart::Fisheye, true);
    canTracking = caps & PANE_CAP_TRACKING;
    if (!canTracking)
        ShowPart(BarPart::Tracking, false);
    else if (IsTrackingScreen(screen))
        ShowPart(BarPart::Tracking, true);
    canLinkBall = caps & PANE_CAP_LINK_BALL;
    ShowPart(BarPart::LinkBall, canLinkBall);
    canClip = (caps & PANE_CAP_CLIP) && IsToolScreen(screen) && !recordedInLive;
    if (canClip) {
        ShowPart(BarPart::Cut, true);
        // A clip under way is remembered in clipping, so the button comes back checked.
        CheckPart(BarPart::Cut, clipping);
    } else {
        ShowPart(BarPart::Cut, false);
    }
    canIntercomMenu = (caps & PANE_CAP_INTERCOM) && live;
    // There is no branch for showing: the condition equals that of canIntercom, so SetTwoWayAudio
    // above has already shown the button.
    if (!canIntercomMenu)
        ShowPart(BarPart::Intercom, false);
    canInstantPlayback = caps & PANE_CAP_INSTANT_PLAYBACK;
    if (!canInstantPlayback)
        ShowPart(BarPart::PlayBack, false);
    else if (IsToolScreen(screen))
        ShowPart(BarPart::PlayBack, true);
    canImageEnhance = (caps & PANE_CAP_IMAGE_ENHANCE) && live;
    ShowPart(BarPart::ImageEnhance, canImageEnhance);
    // Depends on the screen alone; the menu also asks for canSnapshot.
    canSnapshotAll = IsToolScreen(screen);
}

void VideoPlayStatusBean::SetStatus(const CPlayStatusBean& record, bool live)
{
    // Copied first, because UpdatePlayButtons, SetDigitalZoom and SetTrackingMode read the pause
    // flag and mouse mode from status, not from the argument.
    status = record;
    UpdatePlayButtons(live, status.nPlayStatus);
    SetStripFlag(&StripFlags::paused, status.nPause != 0);
    SetTwoWayAudio(status.nTalk != 0);
    SetAudio(status.nAudio != 0);
    // Goes to the strip directly: SetLocalRecording would also show the Rec button, whatever
    // canLocalRecord says.
    SetStripFlag(&StripFlags::recording, status.nLocalRecord != 0);
    SetStripFlag(&StripFlags::central, status.nCenterRecord != 0);
    // A nonzero value such as 2 becomes 1, the form SetCentralRecording writes.
    status.nCenterRecord = status.nCenterRecord != 0 ? 1 : 0;
    const int mode = status.nMouseMode;
    SetDigitalZoom(mode == VIDEO_AREA_ZOOM_ON || mode == VIDEO_AREA_ZOOMED);
    SetTrackingMode(mode == VIDEO_AREA_TRACKING);
    VIDEO_LINK_BALL_E link = VIDEO_LINK_BALL_AUTO;
    // Without the capability the picture falls back to Auto, even if the mode is a link one.
    if (canLinkBall) {
        if (mode == VIDEO_AREA_LINK_TRACK)
            link = VIDEO_LINK_BALL_TRACK;
        else if (mode == VIDEO_AREA_LINK_RECT)
            link = VIDEO_LINK_BALL_RECT;
        else if (mode == VIDEO_AREA_LINK_CLICK)
            link = VIDEO_LINK_BALL_LINK;
    }
    SetLinkBall(link);
}

// Recorded video in a live pane gets Play and Stop, RECORDED_SPEED gets Play alone, and idle or
// live panes get neither.
void VideoPlayStatusBean::UpdatePlayButtons(bool live, int playState)
{
    bool play = false;
    bool stop = false;
    if (playState == PlayState::RECORDED && live) {
        play = stop = true;
    } else if (playState == PlayState::RECORDED_SPEED) {
        play = true;
    } else if (playState == PlayState::RECORDED) {
        // These are exactly the screens for which IsToolScreen is false, including the default -1.
        play = screen == 6 || screen == 8 || screen < 0 || screen > 12;
    }
    ShowPart(BarPart::Play, play);
    if (play) {
        const bool paused = status.nPause != 0;
        // Checked means playing, while the tip names what a click would do: paused gives an
        // unchecked button with "Play".
        CheckPart(BarPart::Play, !paused);
        TipPart(BarPart::Play, paused ? tr("Play") : tr("Pause"));
    }
    ShowPart(BarPart::Stop, stop);
    SetStripFlag(&StripFlags::instant, stop);
}

// Writes the state back into status, so the menu text and the next ApplyCapabilities agree with
// the button.
void VideoPlayStatusBean::SetLocalRecording(bool on)
{
    ShowPart(BarPart::Rec, true);
    CheckPart(BarPart::Rec, on);
    TipPart(BarPart::Rec, on ? tr("Stop Local Recording") : tr("Start Local Recording"));
    SetStripFlag(&StripFlags::recording, on);
    status.nLocalRecord = on ? 1 : 0;
}

void VideoPlayStatusBean::SetClipping(bool on)
{
    // Kept even while the button is hidden; the menu chooses between starting and stopping a clip
    // by it.
    clipping = on;
    // Only what the play offers to clip (recorded video) shows the button.
    ShowPart(BarPart::Cut, canClip);
    CheckPart(BarPart::Cut, on);
    TipPart(BarPart::Cut, on ? tr("Stop Clipping") : tr("Start Clipping"));
}

void VideoPlayStatusBean::SetAudio(bool on)
{
    if (!canAudio) {
        ShowPart(BarPart::Sound, false);
        return;
    }
    ShowPart(BarPart::Sound, true);
    CheckPart(BarPart::Sound, on);
    TipPart(BarPart::Sound, on ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

void VideoPlayStatusBean::SetTwoWayAudio(bool on)
{
    // The strip's icon must go with the button; status.nTalk keeps its reported value here.
    if (!canIntercom) {
        ShowPart(BarPart::Intercom, false);
        SetStripFlag(&StripFlags::intercom, false);
        return;
    }
    ShowPart(BarPart::Intercom, true);
    CheckPart(BarPart::Intercom, on);
    SetStripFlag(&StripFlags::intercom, on);
    status.nTalk = on ? 1 : 0;
    TipPart(BarPart::Intercom, on ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
}

// Touches no part of the bar: the state shows on the central strip and in the menu text, which
// reads nCenterRecord.
void VideoPlayStatusBean::SetCentralRecording(bool on)
{
    SetStripFlag(&StripFlags::central, on);
    status.nCenterRecord = on ? 1 : 0;
}

void VideoPlayStatusBean::SetDigitalZoom(bool on)
{
    CheckPart(BarPart::Zoom, on);
    TipPart(BarPart::Zoom, on ? tr("Disable Digital Zoom") : tr("Enable Digital Zoom"));
    // In these two modes the button's visibility is left alone; its check and tip are still
    // updated.
    const int mode = status.nMouseMode;
    if (mode != VIDEO_AREA_FISHEYE && mode != VIDEO_AREA_TRACKING)
        ShowPart(BarPart::Zoom, true);
}

void VideoPlayStatusBean::SetTrackingMode(bool on)
{
    if (!canTracking) {
        ShowPart(BarPart::Tracking, false);
        return;
    }
    CheckPart(BarPart::Tracking, on);
    ShowPart(BarPart::Tracking, true);
    TipPart(BarPart::Tracking, on ? tr("Disable Tracking Mode") : tr("Enable Tracking Mode"));
}

// Only stored, like the flags in SetAudioPaneFlags: they take effect when the next menu is built.
void VideoPlayStatusBean::SetWallInfo(int type, bool audioEnabled)
{
    wallType = type;
    wallAudioEnabled = audioEnabled;
}

void VideoPlayStatusBean::SetAudioPaneFlags(bool audioPane, bool audioOn)
{
    wallAudioPane = audioPane;
    wallAudioOn = audioOn;
}

// Adds entries in display order. The actions stay with their owner, as QMenu does not take them
// over, and keep text and checks between menus, so those that vary are set again before they are
// added.
void VideoPlayStatusBean::BuildContextMenu(QMenu& menu, ActionManager& a, bool live)
{
    const int playState = status.nPlayStatus;
    const int mode = status.nMouseMode;
    const bool tools = IsToolScreen(screen);
    auto addSizeActions = [&] {
        a.actMaximize->setText(maximised ? tr("Restore Size") : tr("Maximize"));
        menu.addAction(a.actMaximize);
        // The mixed-traffic and vehicle pages have no full screen of their
        // own: the entry would do nothing there.
        if (screen != 9 && screen != 10 && screen != 12) {
            a.actFullScreen->setText(fullScreen ? tr("Exit Full Screen") : tr("Full screen"));
            menu.addAction(a.actFullScreen);
        }
    };

    if (playState == PlayState::IDLE) {
        // An idle pane on another screen leaves the menu empty.
        if (!tools)
            return;
        menu.addAction(a.actCloseAll);
        menu.addSeparator();
        addSizeActions();
        menu.addSeparator();
        if (maySysConfig(screen))
            menu.addAction(a.actSysConfig);
        if (live)
            menu.addAction(a.actPlayLocal);
        return;
    }

    menu.addAction(a.actClose);
    if (tools)
        menu.addAction(a.actCloseAll);
    menu.addSeparator();
    if (!smartSearch) {
        a.actScale->setChecked(status.nDisplayRatio == 1);
        a.actStretch->setChecked(status.nDisplayRatio == 0);
        // Submenus are made anew for each menu and are its children, so they are deleted with it.
        auto* ratio = new QMenu(&menu);
        ratio->addAction(a.actScale);
        ratio->addAction(a.actStretch);
        a.actDisplayRatio->setMenu(ratio);
        menu.addAction(a.actDisplayRatio);
    }
    if (tools)
        addSizeActions();
    if (canZoom && mode != VIDEO_AREA_FISHEYE && mode != VIDEO_AREA_TRACKING) {
        const bool zoomed = mode == VIDEO_AREA_ZOOM_ON || mode == VIDEO_AREA_ZOOMED;
        a.actDigitalZoom->setText(zoomed ? tr("Disable Digital Zoom") : tr("Enable Digital Zoom"));
        menu.addAction(a.actDigitalZoom);
    }
    if (tools && canFisheye)
        menu.addAction(a.actFisheye);
    if (IsTrackingScreen(screen) && canTracking) {
        a.actTracking->setText(mode == VIDEO_AREA_TRACKING ? tr("Disable Tracking Mode")
                                                           : tr("Enable Tracking Mode"));
        menu.addAction(a.actTracking);
    }
    if (canLinkBall) {
        // Auto stands for all modes but the three link ones, as in SetStatus.
        QAction* checked = a.actLinkAuto;
        if (mode == VIDEO_AREA_LINK_TRACK)
            checked = a.actLinkTrack;
        else if (mode == VIDEO_AREA_LINK_RECT)
            checked = a.actLinkRect;
        else if (mode == VIDEO_AREA_LINK_CLICK)
            checked = a.actLinkClick;
        checked->setChecked(true);
        auto* link = new QMenu(&menu);
        link->addAction(a.actLinkAuto);
        // Tracking is offered only while the record's nIva is nonzero.
        if (status.nIva != 0)
            link->addAction(a.actLinkTrack);
        link->addAction(a.actLinkRect);
        link->addAction(a.actLinkClick);
        a.actLinkBall->setMenu(link);
        menu.addAction(a.actLinkBall);
    }
    if (canInstantPlayback && tools) {
        a.actInstantPlayback->setText(tr("Start Instant Playback"));
        menu.addAction(a.actInstantPlayback);
    } else if (playState == PlayState::RECORDED && live) {
        a.actInstantPlayback->setText(tr("Stop Instant Playback"));
        menu.addAction(a.actInstantPlayback);
    }
    if (canIntercomMenu) {
        a.actIntercom->setText(status.nTalk != 0 ? tr("Stop Two-way Audio")
                                                 : tr("Start Two-way Audio"));
        menu.addAction(a.actIntercom);
    }
    menu.addSeparator();
    if (playState == PlayState::LIVE) {
        // Cleared first, so a stream number outside 0 to 2 leaves none checked; the test below
        // also keeps it from indexing past the array. A value of 1 checks actSubStream.
        for (QAction* s : {a.actMainStream, a.actSubStream, a.actThirdStream})
            s->setChecked(false);
        QAction* const byStream[] = {a.actMainStream, a.actSubStream, a.actThirdStream};
        if (status.nStream >= 0 && status.nStream < 3)
            byStream[status.nStream]->setChecked(true);
        auto* streams = new QMenu(&menu);
        CServiceManager* svc = CServiceManager::GetInstance();
        CChannelBean channel;
        // Zero means success. On failure the submenu stays empty, but its entry is still added.
        if (svc->GetChnInfo(status.lChnId, channel) == 0) {
            svc->ReserveSupportStream(channel);
            for (int type : channel.streams)
                if (type >= 0 && type < 3)
                    streams->addAction(byStream[type]);
        }
        a.actStreamType->setMenu(streams);
        menu.addAction(a.actStreamType);
    }
    if (canSnapshot) {
        menu.addAction(a.actSnapshot);
        menu.addAction(a.actContinuousSnapshot);
        if (canSnapshotAll)
            menu.addAction(a.actSnapshotAll);
    }
    if (canLocalRecord) {
        a.actLocalRecord->setText(status.nLocalRecord != 0 ? tr("Stop Local Recording")
                                                           : tr("Start Local Recording"));
        menu.addAction(a.actLocalRecord);
    }
    if (canCentralRecord) {
        a.actCentralRecord->setText(status.nCenterRecord != 0 ? tr("Stop Central Recording")
                                                              : tr("Start Central Recording"));
        menu.addAction(a.actCentralRecord);
    }
    if (live) {
        if (playState == PlayState::LIVE)
            menu.addAction(a.actManualAlarm);
        if (canOpenDoor)
            menu.addAction(a.actOpenDoor);
        if (canAlarmOut)
            menu.addAction(a.actAlarmOut);
        if (canPtz && IsPtzScreen(screen))
            menu.addAction(a.actPtz);
    }
    if (canImageEnhance)
        menu.addAction(a.actVideoSettings);
    // Window information needs no enabled audio, unlike the audio entry before it.
    if (wallAudioPane && wallType != 2) {
        if (wallAudioEnabled) {
            a.actAudio->setText(wallAudioOn ? tr("Turn Audio Off") : tr("Turn Audio On"));
            menu.addAction(a.actAudio);
        }
        menu.addAction(a.actWindowInfo);
    }
    if (canClip && tools) {
        menu.addAction(clipping ? a.actStopClip : a.actStartClip);
        if (!smartSearch)
            menu.addAction(a.actDownload);
    }
    // By default QMenu collapses neighbouring separators, so an empty group leaves no double line.
    menu.addSeparator();
    // Wider than the tool screens: screen 8 gets the camera information too.
    if (isConfigScreen(screen) && playState != PlayState::RECORDED_SPEED)
        menu.addAction(a.actCameraInfo);
    if (maySysConfig(screen))
        menu.addAction(a.actSysConfig);
    if (live && tools)
        menu.addAction(a.actPlayLocal);
}

#include "moc_video_play_status_bean.cpp"
