/*
 * Builds the page of buttons, timeline and resource list for the selected pane and keeps it in
 * step with that pane. SetCurPane does the central work: it reads the window's record and the
 * pane's play kind, then puts the page into one of four states, for a sequence, a recording, a
 * live view or an idle pane. Most clicks leave as signals for the owner, while changes made in the
 * resource list act on the pane directly. The play kind, rights and audio values stored by
 * SetCurPane decide what later clicks and hovers do. SetBarState stores the canvas mode and wall
 * kind that those states read, so new values show at the next SetCurPane.
 */
#include "wall/wall_ctrl_window.h"

#include "common/service.h"
#include "skin/txt_rc.h"
#include "timeline/playback_timeline_form.h"
#include "video/play_ctrl_layout.h"
#include "views/patrol_list.h"
#include "wall/wall_audio.h"
#include "wall/wall_pane.h"
#include "wall/wall_screen.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The window split layouts the quick buttons stand for.
constexpr int kWallCtrlWindowQuickLayouts[] = {0, 3, 11, 15};

// The play and sequence pause buttons are created with an empty tip because theirs depends on the
// check state and is set later by SetPlayToolTip and SetPatrolToolTips.
WallCtrlWinPicBtn* wallCtrlWindowIconBtn(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new WallCtrlWinPicBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}

// Every text button gets the same object name, so a lookup by name cannot tell them apart; use the
// members instead.
CustomBtn* wallCtrlWindowTextBtn(QWidget* parent, const QString& text)
{
    auto* b = new CustomBtn(parent);
    b->setObjectName(QStringLiteral("WallCtrlWinBtn"));
    b->setText(text);
    b->setMinimumSize(75, 23);
    return b;
}

// The window is taken to be the pane's direct parent. Putting another widget between the two would
// make this return null, and the page would then treat the pane as having no window.
WallScreen* wallCtrlWindowOf(WallPane* pane)
{
    return pane ? qobject_cast<WallScreen*>(pane->parentWidget()) : nullptr;
}

} // namespace

// Bit 0x1 stands for live view and bit 0x2 for playback. A bit is set only when both the channel's
// own rights and the session's permission grant it: channel rights 3 with only the live view
// permission give 1. A channel of 0 or below, or one whose lookup fails, gives 0, which disables
// the buttons that depend on it.
int WallChannelRights(CHN_ID channel)
{
    CChannelBean chn;
    if (channel <= 0 || svc()->GetChnInfo(channel, chn) != 0)
        return 0;
    int rights = 0;
    if ((chn.rights & 0x1u) && svc()->SessionQueryUserPermission(SvcRight::LIVE_VIEW) != 0)
        rights |= 0x1;
    if ((chn.rights & 0x2u) && svc()->SessionQueryUserPermission(SvcRight::PLAYBACK) != 0)
        rights |= 0x2;
    return rights;
}

WallCtrlWindow::WallCtrlWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlWindow"));
    resize(816, 161);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    oTimeline = new PlayBackTimelineForm(this);
    oTimeline->setObjectName(QStringLiteral("oTimeline"));
    oTimeline->setFixedHeight(48);
    oTimeline->SetPanelVisible(false);
    oTimeline->SetTitleVisible(false);
    oTimeline->SetSearchBtnVisible(true);
    oTimeline->SetCrossDayScroll(false);
    outer->addWidget(oTimeline);

    m_buttonFrame = new QFrame(this);
    m_buttonFrame->setObjectName(QStringLiteral("FrameCtrlWindow"));
    m_buttonFrame->setFrameShape(QFrame::NoFrame);
    auto* frameRow = new QHBoxLayout(m_buttonFrame);
    frameRow->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QVBoxLayout;
    frameRow->addLayout(rows, 1);

    auto* upper = new QHBoxLayout;
    upper->setSpacing(7);
    upper->setContentsMargins(0, 0, 20, 0);
    upper->addSpacing(60);
    btn1 = wallCtrlWindowIconBtn(m_buttonFrame, "btnScreen1", QString());
    btn4 = wallCtrlWindowIconBtn(m_buttonFrame, "btnScreen4", QString());
    btn9 = wallCtrlWindowIconBtn(m_buttonFrame, "btnScreen9", QString());
    btn16 = wallCtrlWindowIconBtn(m_buttonFrame, "btnScreen16", QString());
    btnLayout = wallCtrlWindowIconBtn(m_buttonFrame, "btnWallScreenLayout", tr("More Layout"));
    btnPlay = wallCtrlWindowIconBtn(m_buttonFrame, "btnPlayPanel", QString());
    btnPlay->setCheckable(true);
    btnStop = wallCtrlWindowIconBtn(m_buttonFrame, "btnStopPanel", tr("Stop Decoding"));
    btnAudio = wallCtrlWindowIconBtn(m_buttonFrame, "btnWallAudio", tr("Audio"));
    btnTop = wallCtrlWindowIconBtn(m_buttonFrame, "btnWallTop", tr("Top"));
    btnBottom = wallCtrlWindowIconBtn(m_buttonFrame, "btnWallBottom", tr("Bottom"));
    btnLock = wallCtrlWindowIconBtn(m_buttonFrame, "btnWallLock", tr("Lock"));
    btnLock->setCheckable(true);
    btnFull = wallCtrlWindowIconBtn(m_buttonFrame, "btnFullScreen", tr("Full Screen"));
    btnFull->setCheckable(true);
    for (QWidget* w : {btn1, btn4, btn9, btn16, btnLayout})
        upper->addWidget(w);
    upper->addStretch();
    for (QWidget* w : {btnPlay, btnStop, btnAudio})
        upper->addWidget(w);
    upper->addSpacing(20);
    for (QWidget* w : {btnTop, btnBottom, btnLock, btnFull})
        upper->addWidget(w);
    rows->addLayout(upper);

    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(0, 0, 10, 0);
    lower->addSpacing(60);
    auto* textGroup = new QHBoxLayout;
    textGroup->setSpacing(12);
    btnLive = wallCtrlWindowTextBtn(m_buttonFrame, tr("Live View"));
    btnPlayback = wallCtrlWindowTextBtn(m_buttonFrame, tr("Playback"));
    btnStatus = wallCtrlWindowTextBtn(m_buttonFrame, tr("Status"));
    btnClose = wallCtrlWindowTextBtn(m_buttonFrame, tr("Close Window"));
    btnStatus->hide();
    for (QWidget* w : {btnLive, btnPlayback, btnStatus, btnClose})
        textGroup->addWidget(w);
    lower->addLayout(textGroup);
    lower->addSpacing(13);
    auto* speedGroup = new QHBoxLayout;
    speedGroup->setSpacing(7);
    speedGroup->setContentsMargins(5, 0, 10, 0);
    speedGroup->addStretch();
    sldSpeed = new QSlider(Qt::Horizontal, m_buttonFrame);
    sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    sldSpeed->setMaximumWidth(100);
    sldSpeed->setPageStep(1);
    // Slider positions are indexes for SpeedOfPosition, not speeds, hence 0 to kSpeedPositions -
    // 1. The range is set before valueChanged is connected, so building the page emits no speed.
    sldSpeed->setRange(0, kSpeedPositions - 1);
    label_speed = new QLabel(m_buttonFrame);
    label_speed->setObjectName(QStringLiteral("WallPlayBackSpeed"));
    label_speed->setMinimumWidth(30);
    label_speed->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    btn_PatrolPause = wallCtrlWindowIconBtn(m_buttonFrame, "BtnWallPause", QString());
    btn_PatrolPrev = wallCtrlWindowIconBtn(m_buttonFrame, "liveBtnPrevious", tr("Previous"));
    btn_PatrolNext = wallCtrlWindowIconBtn(m_buttonFrame, "liveBtnNext", tr("Next"));
    // A braced list in a range-for needs one element type. These widgets differ in class, so each
    // is cast to QWidget*; the button lists above hold a single class and need no cast.
    for (QWidget* w :
         {static_cast<QWidget*>(sldSpeed), static_cast<QWidget*>(label_speed),
          static_cast<QWidget*>(btn_PatrolPause), static_cast<QWidget*>(btn_PatrolPrev),
          static_cast<QWidget*>(btn_PatrolNext)})
        speedGroup->addWidget(w);
    lower->addLayout(speedGroup);
    rows->addLayout(lower);

    auto* listFrame = new QFrame(m_buttonFrame);
    listFrame->setObjectName(QStringLiteral("frame_2"));
    listFrame->setFrameShape(QFrame::NoFrame);
    auto* listBox = new QHBoxLayout(listFrame);
    listBox->setSpacing(0);
    listBox->setContentsMargins(1, 0, 0, 0);
    oPatrolList = new PatrolList(listFrame);
    oPatrolList->setObjectName(QStringLiteral("oPatrolList"));
    oPatrolList->SetStyle(false, 1);
    oPatrolList->SetWallMode(true);
    listBox->addWidget(oPatrolList);
    frameRow->addWidget(listFrame);
    outer->addWidget(m_buttonFrame);

    // The popup flag makes the chooser a window of its own although the page is its parent. It is
    // therefore placed in screen coordinates, and a click outside closes it.
    m_chooser = new PlayCtrlLayout(this, false);
    m_chooser->setWindowFlags(Qt::Popup);
    m_chooser->hide();
    m_audioPopup = new WallAudioVolume(this);
    m_audioPopup->hide();
    // The volume popup opens on hovering over the button, which eventFilter catches; a click on
    // the same button only emits sig_Audio.
    btnAudio->installEventFilter(this);
    connect(m_audioPopup, &WallAudioVolume::setsldSpeakerValue, this,
            &WallCtrlWindow::set_SoundVolume);
    connect(m_audioPopup, &WallAudioVolume::setSpeaker, this, &WallCtrlWindow::set_Sound);

    // These four ids must stay equal to kWallCtrlWindowQuickLayouts, which SetCurPane uses to
    // enable the same buttons by position. For example, btn9 emits 11 and is enabled by entry 2,
    // which is also 11.
    connect(btn1, &QPushButton::clicked, this, [this] { emit set_layout(0); });
    connect(btn4, &QPushButton::clicked, this, [this] { emit set_layout(3); });
    connect(btn9, &QPushButton::clicked, this, [this] { emit set_layout(11); });
    connect(btn16, &QPushButton::clicked, this, [this] { emit set_layout(15); });
    connect(btnLayout, &QPushButton::clicked, this, &WallCtrlWindow::OnLayoutClicked);
    // The chooser closes before the signal goes out, so it is no longer on screen while the owner
    // handles the layout.
    connect(m_chooser, &PlayCtrlLayout::OnClickLayout, this, [this](VIDEO_LAYOUT_E layout) {
        m_chooser->hide();
        emit set_layout(layout);
    });
    // Buttons whose click must carry or show a state go through a slot of this class; the plain
    // commands are forwarded signal to signal.
    connect(btnPlay, &QPushButton::clicked, this, &WallCtrlWindow::OnPlayClicked);
    connect(btnStop, &QPushButton::clicked, this, &WallCtrlWindow::stop_play);
    connect(btnAudio, &QPushButton::clicked, this, &WallCtrlWindow::sig_Audio);
    connect(btnTop, &QPushButton::clicked, this, &WallCtrlWindow::set_top);
    connect(btnBottom, &QPushButton::clicked, this, &WallCtrlWindow::set_bottom);
    connect(btnLock, &QPushButton::clicked, this, &WallCtrlWindow::OnLockClicked);
    connect(btnFull, &QPushButton::clicked, this, &WallCtrlWindow::maximize);
    connect(btnLive, &QPushButton::clicked, this, &WallCtrlWindow::live_view);
    connect(btnPlayback, &QPushButton::clicked, this, &WallCtrlWindow::play_back);
    connect(btnClose, &QPushButton::clicked, this, &WallCtrlWindow::close_wnd);
    connect(btn_PatrolPause, &QPushButton::clicked, this, &WallCtrlWindow::OnPatrolPauseClicked);
    connect(btn_PatrolPrev, &QPushButton::clicked, this, &WallCtrlWindow::patrol_prev);
    connect(btn_PatrolNext, &QPushButton::clicked, this, &WallCtrlWindow::patrol_next);
    connect(sldSpeed, &QSlider::valueChanged, this, &WallCtrlWindow::OnSpeedChanged);
    connect(oTimeline, &PlayBackTimelineForm::playRecord, this, &WallCtrlWindow::play_record);
    connect(oTimeline, &PlayBackTimelineForm::get_play_time, this, &WallCtrlWindow::get_play_time);
    // The timeline's search button asks for the same recording search as the Playback button.
    connect(oTimeline, &PlayBackTimelineForm::click_search, this, &WallCtrlWindow::play_back);
    connect(oPatrolList, &PatrolList::change_stream, this, &WallCtrlWindow::OnChangeStream);
    connect(oPatrolList, &PatrolList::change_preset, this, &WallCtrlWindow::OnChangePreset);
    connect(oPatrolList, &PatrolList::delete_all, this, &WallCtrlWindow::OnDeleteAll);

    // This comes last because it touches nearly every widget made above, including the chooser and
    // the resource list. It starts the page in the idle state with no pane.
    SetCurPane(nullptr);
}

WallCtrlWindow::~WallCtrlWindow() = default;

// Maps a slider position to a playback speed. OnSpeedChanged takes a negative result to mean that
// there is no such speed.
int WallCtrlWindow::SpeedOfPosition(int position)
{
    return WallPlaybackSpeed::OfPosition(position);
}

// The reverse mapping, from a player's speed to a slider position; SetPlaybackState leaves the
// slider alone when the result is negative.
int WallCtrlWindow::PositionOfSpeed(int speed)
{
    return WallPlaybackSpeed::PositionOf(speed);
}

// Visibility is decided here and enabling in SetCurPane, so the two can be changed separately. The
// audio button needs the full-screen flag, wall audio and a canvas mode other than 2 all at once.
void WallCtrlWindow::SetBarState(bool fullScreen, bool windowButtons, bool wallAudio,
                                 int canvasMode, int wallKind)
{
    for (QWidget* w : {static_cast<QWidget*>(btnTop), static_cast<QWidget*>(btnBottom),
                       static_cast<QWidget*>(btnLock), static_cast<QWidget*>(btnClose)})
        w->setVisible(windowButtons);
    btnFull->setVisible(fullScreen);
    btnAudio->setVisible(fullScreen && wallAudio && canvasMode != 2);
    // The mode and kind are only stored here. ShowPlaybackButton and SetSequenceState read them,
    // so call SetCurPane afterwards to bring the Playback button up to date.
    m_canvasMode = canvasMode;
    m_wallKind = wallKind;
}

void WallCtrlWindow::SetPlayTime(N_TIME_T time)
{
    oTimeline->SetPlayPos(int(time));
}

void WallCtrlWindow::SetAudioButtonVisible(bool visible)
{
    btnAudio->setVisible(visible);
}

// Call this again after any change to the pane or its window, not just for a new selection,
// because the page copies the values it needs. Null is allowed and leads to the idle state with
// the window's commands disabled.
void WallCtrlWindow::SetCurPane(WallPane* pane)
{
    m_pane = pane;
    WallScreen* window = wallCtrlWindowOf(pane);

    if (window) {
        // Every window split is offered; the canvas refuses one it cannot open.
        QList<int> layouts;
        // This gives the 20 ids from 0 to 20 without 5. The quick ids 0, 3, 11 and 15 are all
        // among them, so the four quick buttons are enabled for every window.
        for (int layout = 0; layout <= 20; ++layout)
            if (layout != 5)
                layouts << layout;
        btn1->setEnabled(layouts.contains(kWallCtrlWindowQuickLayouts[0]));
        btn4->setEnabled(layouts.contains(kWallCtrlWindowQuickLayouts[1]));
        btn9->setEnabled(layouts.contains(kWallCtrlWindowQuickLayouts[2]));
        btn16->setEnabled(layouts.contains(kWallCtrlWindowQuickLayouts[3]));
        btnLayout->setEnabled(!layouts.isEmpty());
        m_chooser->SetLayoutList(layouts);
        btnTop->setEnabled(true);
        btnBottom->setEnabled(true);
        const CVideoWallSceneWndBean& record = window->Window();
        bool maximised = true;
        bool offered = true;
        window->GetMaxState(maximised, offered);
        // A window in full screen keeps its lock until it is restored.
        btnLock->setChecked(record.bLocked != 0);
        btnLock->setEnabled(!maximised);
        btnFull->setChecked(maximised);
        btnFull->setEnabled(offered);
        btnStatus->setEnabled(true);
        btnClose->setEnabled(true);
        // The tips are worded from the buttons' check state, so the lock's tip has to follow its
        // setChecked call above.
        SetLockToolTip();
        SetPatrolToolTips();
    } else {
        for (QWidget* w : {static_cast<QWidget*>(btn1), static_cast<QWidget*>(btn4),
                           static_cast<QWidget*>(btn9), static_cast<QWidget*>(btn16),
                           static_cast<QWidget*>(btnLayout), static_cast<QWidget*>(btnTop),
                           static_cast<QWidget*>(btnBottom), static_cast<QWidget*>(btnStatus),
                           static_cast<QWidget*>(btnClose), static_cast<QWidget*>(btnAudio)})
            w->setEnabled(false);
        // With no window there is nothing to split, so the layouts offered for the previous window
        // are dropped.
        m_chooser->SetLayoutList({});
        btnLock->setChecked(false);
        btnLock->setEnabled(false);
        btnFull->setChecked(false);
        btnFull->setEnabled(false);
    }

    // Both values are cleared first so that nothing of the previous pane remains. The kind stays 0
    // when the pane has no entry in the window's record or its entry holds no channel.
    m_paneKind = 0;
    m_rights = 0;
    if (pane && window) {
        auto it = window->Window().mapSubWnd.find(pane->Index());
        if (it != window->Window().mapSubWnd.end() && it->second.lChnId > 0)
            m_paneKind = it->second.nPlayType;
        m_rights = WallChannelRights(pane->Channel());
    }
    oPatrolList->SetPresetColumnHidden(false);

    // A sequence belongs to the whole window, so every pane of that window counts as showing it.
    // eventFilter reads this flag too, to keep the volume popup closed.
    m_sequence = false;
    if (window)
        m_sequence = window->Window().lPatrolId > 0;

    CViewRes res;
    // The sequence is tested first and overrides the pane's own kind. With lPatrolId 7 and a pane
    // of play type 4, m_paneKind becomes 6, the list loads sequence 7 and the recording branch is
    // not reached.
    if (m_sequence) {
        m_paneKind = 6;
        res.resType = 1;
        res.patrolId = int(window->Window().lPatrolId);
        oPatrolList->SetPresetColumnHidden(true);
        SetSequenceState(window);
    } else if (pane && m_paneKind == 4) {
        SetPlaybackState(pane, window);
    } else if (pane && (m_paneKind == 2 || m_paneKind == 12)) {
        // The kind is nonzero only when both pane and window exist, so the window can be used here
        // without another test.
        res.resType = 0;
        res.chnId = pane->Channel();
        res.streamType = pane->Stream();
        auto it = window->Window().mapSubWnd.find(pane->Index());
        if (it != window->Window().mapSubWnd.end())
            res.preset = it->second.nPreset;
        SetLiveState();
    } else {
        SetIdleState(pane);
    }
    oPatrolList->SetStreamsEnabled(streamFlag);
    // The recording and idle states fill in no resource, so the list receives a default CViewRes
    // for them.
    oPatrolList->LoadResource(pane, res);
}

// The button is hidden where the canvas mode or wall kind is 2. Elsewhere it stays visible but
// greyed without the playback right: m_rights 1 shows it disabled, 3 enables it if streamFlag is
// set too.
void WallCtrlWindow::ShowPlaybackButton()
{
    if (m_canvasMode == 2 || m_wallKind == 2) {
        btnPlayback->hide();
        return;
    }
    btnPlayback->show();
    btnPlayback->setEnabled((m_rights & 0x2) != 0 && streamFlag);
}

// The caller must pass a window that is not null. Speed and timeline are hidden here because they
// belong to a single recording.
void WallCtrlWindow::SetSequenceState(WallScreen* window)
{
    btnLive->hide();
    btnPlay->setEnabled(true);
    btnPlay->setCheckable(true);
    // A checked button means that the sequence is running, so the paused flag is inverted. On wall
    // kind 2 the play button shows this; on other kinds the separate pause button does.
    const bool paused = window->Window().bSeqPaused != 0;
    if (m_wallKind == 2) {
        btnPlay->setChecked(!paused);
    } else {
        btnPlayback->show();
        btnPlayback->setEnabled(false);
        btn_PatrolPause->show();
        btn_PatrolPrev->show();
        btn_PatrolNext->show();
        btn_PatrolPause->setCheckable(true);
        btn_PatrolPause->setChecked(!paused);
    }
    btnStop->setEnabled(true);
    sldSpeed->hide();
    label_speed->hide();
    oTimeline->hide();
    btnAudio->setEnabled(false);
    SetPlayToolTip();
    SetPatrolToolTips();
}

// The controls are filled from the player's reported state, not from what was last clicked, so a
// pause or speed change made elsewhere shows at the next refresh.
void WallCtrlWindow::SetPlaybackState(WallPane* pane, WallScreen* window)
{
    btnLive->show();
    btnLive->setEnabled((m_rights & 0x1) != 0);
    btnPlayback->hide();
    btnStop->setEnabled(true);
    // The decoder's player of the pane's recording: where it is and how it
    // runs.
    CVideoWallPlaybackState state;
    const int task = pane->SubWndInfo().nTaskNo;
    // The player's answer counts only if it is for the pane's own task. If the pane holds task 12
    // and the player reports 15, the pane is treated as not playing, as it is when the call fails.
    const bool playing = svc()->VideoWallGetPlaybackState(window->WallId(), pane->WndId(),
                                                          pane->Index(), state)
                             == 0
                         && state.nTaskNo == task;
    if (playing) {
        btnPlay->setEnabled(true);
        // Qt ignores setChecked on a button that is not checkable, and the live and idle states
        // turn that off, so it must be turned on again first.
        btnPlay->setCheckable(true);
        btnPlay->setChecked(state.bPaused == 0);
        // A speed without a slider position leaves the slider where it is. Setting a different
        // position fires valueChanged, so OnSpeedChanged then updates the label and also emits
        // speed_play.
        const int position = PositionOfSpeed(state.nSpeed);
        if (position >= 0)
            sldSpeed->setValue(position);
        sldSpeed->show();
        label_speed->show();
        if (const WallPanePlaybackInfo* info = WallPlaybackOf(window->WallId(), pane->WndId(),
                                                              pane->Index(), task)) {
            QMap<RECORD_SRC_E, RECORD_LIST> records = info->records;
            oTimeline->SetChannelRecords(info->channel, info->date, records, 21, -1);
            oTimeline->SetPlaySource(info->source);
            // Source 0 and kAnySource do not name one particular source, so the rows are narrowed
            // to a single source only for other values.
            if (info->source != 0 && info->source != PlayBackTimelineForm::kAnySource) {
                oTimeline->ShowSourceRows({info->source});
                oTimeline->show();
            }
        }
        oTimeline->SetPlayPos(int(state.nTime));
    } else {
        btnPlay->setEnabled(false);
        btnPlay->setChecked(false);
        sldSpeed->hide();
        label_speed->hide();
        oTimeline->hide();
    }
    SetPlayToolTip();
    btnAudio->setEnabled(true);
    // The pane's audio values are copied for the hover test in eventFilter and for the popup's
    // starting state, so they are as recent as the last SetCurPane.
    m_audio = pane->SubWndInfo().audio;
}

// A live pane is already decoding, so the play button is disabled and only Stop stays available.
void WallCtrlWindow::SetLiveState()
{
    btnLive->hide();
    ShowPlaybackButton();
    btnPlay->setCheckable(false);
    btnPlay->setEnabled(false);
    btnStop->setEnabled(true);
    sldSpeed->hide();
    label_speed->hide();
    oTimeline->hide();
    btn_PatrolPause->hide();
    btn_PatrolPrev->hide();
    btn_PatrolNext->hide();
    btnAudio->setEnabled(true);
    if (m_pane)
        m_audio = m_pane->SubWndInfo().audio;
    SetPlayToolTip();
}

// Also takes panes whose play kind is none of those handled by SetCurPane, and the case of no pane
// at all.
void WallCtrlWindow::SetIdleState(WallPane* pane)
{
    btnAudio->setEnabled(pane != nullptr);
    if (!pane) {
        // Clearing the copy keeps the last pane's volume and audio channel from being used when no
        // pane is selected.
        m_audio = CAudioOutInfo();
        m_rights = 0;
    } else {
        m_audio = pane->SubWndInfo().audio;
    }
    btnLive->hide();
    ShowPlaybackButton();
    btnPlay->setCheckable(false);
    // Play starts a live view for an idle pane, so it needs the live view right. A pane with
    // channel 0 has no rights and leaves it disabled.
    btnPlay->setEnabled((m_rights & 0x1) != 0);
    btnStop->setEnabled(false);
    sldSpeed->hide();
    label_speed->hide();
    oTimeline->hide();
    btn_PatrolPause->hide();
    btn_PatrolPrev->hide();
    btn_PatrolNext->hide();
    SetPlayToolTip();
}

// Call this after m_paneKind and the check state are set. Only kinds 4 and 6 use the button as a
// toggle, where checked means running and the tip names what a click would do.
void WallCtrlWindow::SetPlayToolTip()
{
    if (m_paneKind == 4 || m_paneKind == 6)
        btnPlay->setToolTip(btnPlay->isChecked() ? tr("Pause") : tr("Play"));
    else
        btnPlay->setToolTip(tr("Start Decoding"));
}

void WallCtrlWindow::SetLockToolTip()
{
    btnLock->setToolTip(btnLock->isChecked() ? tr("Unlock") : tr("Lock"));
}

void WallCtrlWindow::SetPatrolToolTips()
{
    btn_PatrolPause->setToolTip(btn_PatrolPause->isChecked() ? tr("Pause") : tr("Resume"));
    btn_PatrolPrev->setToolTip(tr("Previous"));
    btn_PatrolNext->setToolTip(tr("Next"));
}

// Qt flips a checkable button before it emits clicked, so isChecked() is already the new state. A
// running recording has the button checked; a click unchecks it and pause_play(true) goes out. For
// kind 0 the click asks for a live view instead.
void WallCtrlWindow::OnPlayClicked()
{
    if (m_paneKind == 0)
        emit live_view();
    else if (m_paneKind == 4 || m_paneKind == 6)
        emit pause_play(!btnPlay->isChecked());
    SetPlayToolTip();
}

void WallCtrlWindow::OnLockClicked()
{
    // The signal carries no value. The tip is set afterwards so that it matches the check state
    // left by any directly connected handler, which may have refreshed the page.
    emit set_lock();
    SetLockToolTip();
}

// As with the play button, the check state has already flipped: unchecked after the click means
// pause. The signal is sent only while the window shows a sequence.
void WallCtrlWindow::OnPatrolPauseClicked()
{
    if (m_paneKind == 6)
        emit patrol_pause(!btn_PatrolPause->isChecked());
    SetPatrolToolTips();
}

void WallCtrlWindow::OnLayoutClicked()
{
    if (m_chooser->isVisible()) {
        m_chooser->hide();
        return;
    }
    QPoint top = btnLayout->mapToGlobal(QPoint(0, 0));
    // The chooser has to take its final size before its height is used. It opens 5 pixels above
    // the button: with the button's top at 600 and a height of 120, its own top is at 475.
    m_chooser->adjustSize();
    m_chooser->move(top.x(), top.y() - m_chooser->height() - 5);
    m_chooser->show();
    m_chooser->raise();
}

// Runs for user moves and for setValue calls from SetPlaybackState alike. A position without a
// speed changes neither the label nor the player.
void WallCtrlWindow::OnSpeedChanged(int position)
{
    const int speed = SpeedOfPosition(position);
    if (speed < 0)
        return;
    label_speed->setText(TxtRc::GetPlaySpeedText(speed) + QStringLiteral("x"));
    emit speed_play(speed);
}

// The list hands back an untyped pointer, which is compared with the current pane and never
// dereferenced. Null or any other value gives null, so a late request from the list for an earlier
// pane is dropped.
WallPane* WallCtrlWindow::ListPane(N_LPVOID pane) const
{
    return pane && pane == static_cast<N_LPVOID>(m_pane.data()) ? m_pane.data() : nullptr;
}

// The pane's channel is kept and only the stream changes. The pane is called directly, with no
// signal to the owner.
void WallCtrlWindow::OnChangeStream(N_LPVOID pane, int stream)
{
    if (WallPane* p = ListPane(pane))
        p->PlayLive(p->Channel(), stream, 0);
}

void WallCtrlWindow::OnChangePreset(N_LPVOID pane, CHN_ID chn, int preset)
{
    WallPane* p = ListPane(pane);
    if (!p || chn <= 0)
        return;
    // The pane keeps the preset: its view resource carries it.
    p->GotoPreset(chn, preset);
}

// Channel 0 is what this page treats as no channel, so the pane is asked to play nothing.
void WallCtrlWindow::OnDeleteAll(N_LPVOID pane)
{
    if (WallPane* p = ListPane(pane))
        p->PlayLive(0, 0, 0);
}

void WallCtrlWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Live View becomes the default button again at each show, even if another button took that
    // role in the meantime.
    btnLive->setDefault(true);
}

void WallCtrlWindow::hideEvent(QHideEvent* event)
{
    // The popup is placed in screen coordinates over the button, so it is closed here to keep it
    // from staying behind when the page disappears.
    m_audioPopup->hide();
    QWidget::hideEvent(event);
}

// Opens the popup as the mouse enters the audio button, provided the pane has an audio channel and
// the window shows no sequence. The event is passed on in every case, so the button keeps its
// normal hover behaviour.
bool WallCtrlWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == btnAudio && event->type() == QEvent::Enter && m_audio.lAudioChnId > 0
        && !m_sequence)
        ShowAudioPopup();
    return QWidget::eventFilter(watched, event);
}

void WallCtrlWindow::ShowAudioPopup()
{
    // Hiding comes before the enabled test, so hovering over a disabled button also closes a popup
    // that was still open.
    m_audioPopup->hide();
    if (!btnAudio->isEnabled())
        return;
    const QPoint topLeft = btnAudio->mapToGlobal(QPoint(0, 0));
    const int left = topLeft.x();
    const int right = left + btnAudio->width() - 1;
    // Centres the popup over the button. With left 100 and width 41, right is 140 and the centre
    // 120; a popup 60 wide then starts at 90. Its bottom edge meets the button's top.
    const int x = (left + right) / 2 - m_audioPopup->width() / 2;
    m_audioPopup->move(x, topLeft.y() - m_audioPopup->height());
    // The popup takes "speaker on" where the record stores "muted", hence the inversion. It is
    // filled before it is shown, so it does not appear with the previous pane's values.
    m_audioPopup->SetState(m_audio.bMute == 0, m_audio.nVolume);
    m_audioPopup->show();
}

#include "moc_wall_ctrl_window.cpp"
