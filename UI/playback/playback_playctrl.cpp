/*
 * Builds the playback control bar and translates between its widgets and the page: clicks and
 * slider moves go out as signals, and the page's state comes back through SetPlaybackType and
 * UpdateState. SetPlaybackType decides which controls a family shows, and UpdateState then decides
 * which of them are enabled and checked. The speed slider holds only a position; m_speedList gives
 * it its meaning, so list, count and slider range have to change together, which SwitchSpeedList
 * does.
 */
#include "playback/playback_playctrl.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "service_manager.h"
#include "skin/txt_rc.h"
#include "video/play_ctrl_layout.h"
#include "widgets/slider_display.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

const char kPlaybackPlayctrlLogSrc[] = "UI/playback_playctrl";

// Slider positions to speed codes: -16x .. 16x, and 1x .. 16x for local
// recordings.
const int kNormalSpeeds[] = {304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 6, 204};
// Same codes in the same order as kNormalSpeeds, so a slider position keeps its meaning when
// synchronous playback is switched on or off.
const int kSyncSpeeds[] = {304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 6, 204};
// A shorter list with its own positions: code 4 is at position 1 here but at position 8 in
// kNormalSpeeds.
const int kLocalSpeeds[] = {3, 4, 5, 6, 7};

// The named families plus two number ranges with both ends included. LOCAL is not among them;
// SetPlaybackType treats it separately.
bool IsListFamily(int family)
{
    return family == PlaybackFamily::TAGS || family == PlaybackFamily::LOCKS
           || family == PlaybackFamily::EVENT || family == PlaybackFamily::VCA
           || (family >= 1001 && family <= 1004) || (family >= 3002 && family <= 3010);
}

void SetShown(QWidget* w, bool shown)
{
    if (shown)
        w->show();
    else
        w->hide();
}

} // namespace

// Lays out the bar from left to right in the order the widgets are added. The widgets are children
// of the frame or of boxes inside it, so Qt deletes them with the bar.
PlaybackPlayctrl::PlaybackPlayctrl(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LivePlayCtrl"));
    frame->setFixedHeight(42);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(4);

    // A null name leaves the object name empty, so a style rule written for a name does not apply
    // to that button.
    auto button = [this](const char* name, const QString& tip) {
        auto* b = new VideoCtrlPanelBtn(frame);
        if (name)
            b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        return b;
    };
    auto divide = [this](const char* name = "PlayCtrlDivider") {
        auto* l = new QLabel(frame);
        l->setObjectName(QLatin1String(name));
        l->setFixedHeight(40);
        return l;
    };

    btnLayout = button("btnSplitPanel", tr("Layout"));
    btnCloseAll = button("btnClosePanel", tr("Close All Windows"));
    btnSnapAll = button("btnSnapAll", tr("Snapshot All"));
    divider = divide();
    btnLock = button(nullptr, tr("Start Locking"));
    btnTag = button(nullptr, tr("Default Tag"));
    btnTagDetail = button(nullptr, tr("Custom Tag"));
    for (QWidget* w : {static_cast<QWidget*>(btnLayout), static_cast<QWidget*>(btnCloseAll),
                       static_cast<QWidget*>(btnSnapAll), static_cast<QWidget*>(divider),
                       static_cast<QWidget*>(btnLock), static_cast<QWidget*>(btnTag),
                       static_cast<QWidget*>(btnTagDetail)})
        row->addWidget(w);

    smart_frame = new QFrame(frame);
    auto* smartRow = new QHBoxLayout(smart_frame);
    smartRow->setContentsMargins(0, 0, 0, 0);
    smartRow->setSpacing(4);
    btnSmartEdit = new VideoCtrlPanelBtn(smart_frame);
    btnSmartEdit->setObjectName(QStringLiteral("SmartAreaEdit"));
    btnSmartAll = new VideoCtrlPanelBtn(smart_frame);
    btnSmartAll->setObjectName(QStringLiteral("SmartAreaAll"));
    btnSmartAll->setToolTip(tr("Motion Detection: Full Screen"));
    btnSmartClear = new VideoCtrlPanelBtn(smart_frame);
    btnSmartClear->setObjectName(QStringLiteral("SmartAreaClear"));
    btnSmartClear->setToolTip(tr("Clear All"));
    label_sensitive = new QLabel(tr("Sensitivity"), smart_frame);
    label_sensitive->setStyleSheet(QStringLiteral("color: rgb(249, 251, 252);"));
    btnSenMinus = new QPushButton(smart_frame);
    btnSenMinus->setObjectName(QStringLiteral("btnSpeedDe"));
    btnSenMinus->setFixedSize(18, 18);
    sldSmart = new SliderDisplay(smart_frame, false);
    sldSmart->setObjectName(QStringLiteral("PlaybackSpeed"));
    sldSmart->setOrientation(Qt::Horizontal);
    sldSmart->setFixedWidth(80);
    sldSmart->setPageStep(1);
    btnSenPlus = new QPushButton(smart_frame);
    btnSenPlus->setObjectName(QStringLiteral("btnSpeedIn"));
    btnSenPlus->setFixedSize(18, 18);
    divider_smart = new QLabel(smart_frame);
    divider_smart->setObjectName(QStringLiteral("PlayCtrlDivider"));
    btnSmartSearch = new VideoCtrlPanelBtn(smart_frame);
    btnSmartSearch->setObjectName(QStringLiteral("SmartAreaSearch"));
    btnSmartSearch->setToolTip(tr("Search"));
    for (QWidget* w : {static_cast<QWidget*>(btnSmartEdit), static_cast<QWidget*>(btnSmartAll),
                       static_cast<QWidget*>(btnSmartClear), static_cast<QWidget*>(label_sensitive),
                       static_cast<QWidget*>(btnSenMinus), static_cast<QWidget*>(sldSmart),
                       static_cast<QWidget*>(btnSenPlus), static_cast<QWidget*>(divider_smart),
                       static_cast<QWidget*>(btnSmartSearch)})
        smartRow->addWidget(w);
    row->addWidget(smart_frame);
    // This stretch and the equal one after the speed label share the free width, which keeps the
    // play group between the left and right groups.
    row->addStretch(1);

    btnSync = button("btnSync", tr("Synchronous Playback"));
    btnStepBack = button("btnStepBack", tr("Rewind by Frame"));
    divider_2 = divide();
    btnPlay = button("btnResume", tr("Play"));
    btnPlay->setMaximumWidth(60);
    divider_3 = divide();
    btnStop = button("btnStopPanel", tr("Stop"));
    btnStepForward = button("btnStepForward", tr("Forward by Frame"));
    auto* speedBox = new QWidget(frame);
    auto* speedCol = new QVBoxLayout(speedBox);
    speedCol->setContentsMargins(0, 0, 0, 0);
    speedCol->setSpacing(0);
    auto* above = new QLabel(speedBox);
    above->setFixedSize(105, 1);
    sldSpeed = new SliderDisplay(speedBox, false);
    sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    sldSpeed->setToolTip(tr("Speed"));
    sldSpeed->setOrientation(Qt::Horizontal);
    sldSpeed->setFixedWidth(105);
    sldSpeed->setSingleStep(1);
    sldSpeed->setPageStep(1);
    sldSpeed->setTickPosition(QSlider::NoTicks);
    speedCol->addWidget(above);
    speedCol->addWidget(sldSpeed);
    label_speed = new QLabel(QStringLiteral("1x"), frame);
    label_speed->setFixedWidth(30);
    label_speed->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_speed->setStyleSheet(QStringLiteral("color: rgb(249, 251, 252);"));
    for (QWidget* w :
         {static_cast<QWidget*>(btnSync), static_cast<QWidget*>(btnStepBack),
          static_cast<QWidget*>(divider_2), static_cast<QWidget*>(btnPlay),
          static_cast<QWidget*>(divider_3), static_cast<QWidget*>(btnStop),
          static_cast<QWidget*>(btnStepForward), speedBox, static_cast<QWidget*>(label_speed)})
        row->addWidget(w);
    row->addStretch(1);
    btnDownload = button("btnDownload", tr("Download"));
    divider_4 = divide();
    btnFull = button("btnFullScreen", tr("Full Screen"));
    row->addWidget(btnDownload);
    row->addWidget(divider_4);
    row->addWidget(btnFull);

    btnSync->setCheckable(true);
    btnPlay->setCheckable(true);
    btnFull->setCheckable(true);
    sldSpeed->SetShowValueTip(false);
    sldSmart->SetShowValueTip(false);

    // Hidden from the start. SetPlaybackType hides these three again for families other than
    // NORMAL but does not show them for it.
    btnLock->hide();
    btnTag->hide();
    btnTagDetail->hide();
    // Sensitivity runs from 1 to 8 and starts at 5; GetSensitivity returns this value as it is.
    sldSmart->setRange(1, 8);
    sldSmart->setValue(5);

    m_layout = new PlayCtrlLayout(this, false);
    m_layout->SetLayoutList({0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    m_layout->hide();

    m_family = PlaybackFamily::NORMAL;
    // Sets the look of the sync button. It runs before the connections below, so the slider
    // changes it causes do not reach OnSpeedChanged.
    SetSyncPlay(false);
    // No speed list until the page names its family.
    m_speedList = nullptr;
    // While the list is null, SetSpeed and OnSpeedChanged only log, and SpeedAt returns -1.
    // SetPlaybackType or SetSyncPlay puts a list in place.
    m_speedCount = 0;
    m_keepSpeed = false;

    btnSmartEdit->setCheckable(true);
    btnLock->setCheckable(true);
    SetFullScreenState(false);

    // The buttons are connected through clicked, which setChecked does not fire, so setting a
    // button from code is not taken for a user action. The slider's valueChanged is different: it
    // fires for changes from code too, but only when the position really changes.
    connect(btnDownload, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnDownLoad);
    connect(sldSpeed, &QSlider::valueChanged, this, &PlaybackPlayctrl::OnSpeedChanged);
    connect(btnSmartEdit, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(btnLock, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnLockRecord);
    connect(btnSmartAll, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartAll);
    connect(btnSmartClear, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartClear);
    connect(btnSmartSearch, &QPushButton::clicked, this, &PlaybackPlayctrl::OnSmartRecordSearch);
    connect(btnPlay, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnPlayClicked);
    connect(btnSync, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSyncClicked);
    connect(btnLayout, &QPushButton::clicked, this, &PlaybackPlayctrl::on_btnLayout_clicked);

    UpdateSmartEditState();
}

PlaybackPlayctrl::~PlaybackPlayctrl() = default;

// Gives -1 for a position outside the list or when there is no list.
int PlaybackPlayctrl::SpeedAt(int position) const
{
    if (!m_speedList || position < 0 || position >= m_speedCount)
        return -1;
    return m_speedList[position];
}

// Looks a code up in the current list and moves the slider there: code 4 in kNormalSpeeds gives
// position 8. A code that is not in the list leaves the slider where it is. A real move runs
// OnSpeedChanged and so also emits changePlaySpeed.
void PlaybackPlayctrl::SetSpeed(int code)
{
    if (!m_speedList) {
        UiLog(4, kPlaybackPlayctrlLogSrc, __LINE__, QStringLiteral("pSpeedList is null"));
        return;
    }
    for (int i = 0; i < m_speedCount; ++i) {
        if (m_speedList[i] == code) {
            sldSpeed->setValue(i);
            return;
        }
    }
}

// Reached by the user's moves and by SetSpeed or a range change alike; it updates the label and
// reports the code, not the position.
void PlaybackPlayctrl::OnSpeedChanged(int position)
{
    if (!m_speedList) {
        UiLog(3, kPlaybackPlayctrlLogSrc, __LINE__,
              QStringLiteral("Invalid param (pSpeedList: %1)")
                  .arg(reinterpret_cast<quintptr>(m_speedList), 0, 16));
        return;
    }
    if (position < 0 || position >= m_speedCount)
        return;
    const int code = m_speedList[position];
    label_speed->setText(TxtRc::GetPlaySpeedText(code) + QLatin1Char('x'));
    emit changePlaySpeed(code);
}

void PlaybackPlayctrl::SwitchSpeedList(const int* list, int count)
{
    // List and count are set before the range, because setRange can push the slider back into
    // range and call OnSpeedChanged at once. From position 8, a range of 0 to 4 moves it to 4,
    // which has to be read from the new list.
    m_speedList = list;
    m_speedCount = count;
    sldSpeed->setRange(0, count - 1);
    if (!m_keepSpeed)
        SetSpeed(PLAYBACK_SPEED_NORMAL);
    // The flag holds for one switch only; the next one returns to normal speed again.
    m_keepSpeed = false;
}

void PlaybackPlayctrl::SetSyncButton(bool sync)
{
    // The button works in reverse: checked means normal playback, unchecked means synchronous. The
    // tooltip names the current mode.
    btnSync->setChecked(!sync);
    btnSync->setToolTip(sync ? tr("Synchronous Playback") : tr("Normal Playback"));
}

void PlaybackPlayctrl::SetSyncPlay(bool sync)
{
    SetSyncButton(sync);
    // Sent before the speed list changes, so receivers know the new mode before a speed change
    // that the switch may cause.
    emit sync_play(sync);
    if (sync)
        SwitchSpeedList(kSyncSpeeds, int(std::size(kSyncSpeeds)));
    else
        SwitchSpeedList(kNormalSpeeds, int(std::size(kNormalSpeeds)));
}

// Qt has already toggled the button when this runs, and checked means normal. A click in
// synchronous playback therefore gives true: the speed is kept and SetSyncPlay(false) follows. A
// click in normal playback gives false, and entering synchronous playback returns to normal speed.
void PlaybackPlayctrl::OnBtnSyncClicked()
{
    const bool normal = btnSync->isChecked();
    if (normal)
        m_keepSpeed = true;
    SetSyncPlay(!normal);
}

// Checked stands for running playback, so idle is inverted; the tooltip names what a click would
// do.
void PlaybackPlayctrl::SetPlayButton(bool idle)
{
    btnPlay->setChecked(!idle);
    btnPlay->setToolTip(idle ? tr("Play") : tr("Pause"));
}

// Puts back the toggle that Qt made before the signal. On an idle, unchecked button a click checks
// it, so play is true; SetPlayButton(true) unchecks it again and play_record(true) goes out.
void PlaybackPlayctrl::OnBtnPlayClicked()
{
    const bool play = btnPlay->isChecked();
    // The look follows the pane's state through UpdateState, not the click.
    SetPlayButton(play);
    emit play_record(play);
}

void PlaybackPlayctrl::on_btnLayout_clicked()
{
    if (m_layout->isVisible()) {
        m_layout->hide();
        return;
    }
    const QPoint topLeft = btnLayout->mapToGlobal(QPoint(0, 0));
    // The size has to be settled first, because the height places the popup 5 pixels above the
    // button: with the button at y 700 and a height of 120, it opens at 575. A second click on the
    // button hides it.
    m_layout->adjustSize();
    m_layout->move(topLeft.x(), topLeft.y() - m_layout->height() - 5);
    m_layout->show();
    m_layout->raise();
}

void PlaybackPlayctrl::OnBtnDownLoad()
{
    emit download_event();
}

void PlaybackPlayctrl::UpdateSmartEditState()
{
    btnSmartEdit->setToolTip(btnSmartEdit->isChecked() ? tr("Motion Detection: Finish Drawing")
                                                       : tr("Motion Detection: Draw Area"));
    EnableSmartButtons();
}

// Selecting the whole picture and clearing it are possible only while drawing is on and the edit
// button is itself enabled, so this has to run after a change to either.
void PlaybackPlayctrl::EnableSmartButtons()
{
    const bool on = btnSmartEdit->isChecked() && btnSmartEdit->isEnabled();
    btnSmartClear->setEnabled(on);
    btnSmartAll->setEnabled(on);
}

// Ends or starts drawing. The state is true only when both the argument and the button say so; a
// call with false always unchecks the button.
void PlaybackPlayctrl::OnBtnSmartCusotm(bool on)
{
    const bool state = on && btnSmartEdit->isChecked();
    btnSmartEdit->setChecked(state);
    UpdateSmartEditState();
    emit smart_area(state);
}

void PlaybackPlayctrl::OnBtnSmartAll()
{
    // The same signal serves both buttons: true selects the whole picture, false clears the area.
    emit clear_all_area(true);
}

void PlaybackPlayctrl::OnBtnSmartClear()
{
    emit clear_all_area(false);
}

void PlaybackPlayctrl::OnSmartRecordSearch()
{
    // The search request goes out while drawing is still on; only then is the edit button released
    // and smart_area(false) sent, so a search always ends the drawing.
    emit samrtrecord_search(true);
    btnSmartEdit->setChecked(false);
    UpdateSmartEditState();
    emit smart_area(false);
}

void PlaybackPlayctrl::UpdateLockTip()
{
    btnLock->setToolTip(btnLock->isChecked() ? tr("Stop Locking") : tr("Start Locking"));
}

void PlaybackPlayctrl::OnBtnLockRecord(bool checked)
{
    // The click has already changed the check state, so the tooltip can be taken from it directly.
    UpdateLockTip();
    emit rec_lock(checked);
}

// Shows a lock state decided elsewhere. It emits no rec_lock, since setChecked does not fire
// clicked.
void PlaybackPlayctrl::OnSetBtnLockStatus(bool locked)
{
    btnLock->setChecked(locked);
    UpdateLockTip();
}

void PlaybackPlayctrl::SetFullScreenState(bool full)
{
    btnFull->setChecked(full);
    btnFull->setToolTip(full ? tr("Exit Full Screen") : tr("Full Screen"));
}

int PlaybackPlayctrl::GetSensitivity() const
{
    return sldSmart->value();
}

void PlaybackPlayctrl::SetSmartEditChecked(bool on)
{
    // Changes the check mark without emitting smart_area.
    btnSmartEdit->setChecked(on);
}

// Switches the bar to another family: first the normal speed list, then the visibility of each
// control. An unknown family is logged and keeps the controls as they were, apart from showing
// three dividers.
void PlaybackPlayctrl::SetPlaybackType(int family)
{
    m_family = family;
    SwitchSpeedList(kNormalSpeeds, int(std::size(kNormalSpeeds)));
    const bool known = family == PlaybackFamily::NORMAL || family == PlaybackFamily::SMART
                       || family == PlaybackFamily::LOCAL || family == PlaybackFamily::PICTURES
                       || IsListFamily(family);
    if (!known) {
        UiLog(3, kPlaybackPlayctrlLogSrc, __LINE__,
              QStringLiteral("Invalid playback type [%1]").arg(family));
        for (QWidget* w : {divider_2, divider_3, divider_4})
            w->show();
        update();
        return;
    }
    // One flag is true for a known family, and the lines below combine them. LOCAL, for instance,
    // shows layout, close all, play, stop and speed, but no snapshot, sync, frame steps or
    // download.
    const bool day = family == PlaybackFamily::NORMAL;
    const bool list = IsListFamily(family);
    const bool smart = family == PlaybackFamily::SMART;
    const bool local = family == PlaybackFamily::LOCAL;
    const bool pictures = family == PlaybackFamily::PICTURES;

    SetShown(btnLayout, day || local);
    SetShown(btnCloseAll, day || local);
    SetShown(btnSnapAll, day);
    if (!day) {
        btnLock->hide();
        btnTag->hide();
        btnTagDetail->hide();
    }
    SetShown(smart_frame, smart);
    if (smart)
        EnableSmartButtons();
    SetShown(btnSync, day);
    SetShown(btnStepBack, day || list);
    SetShown(btnStepForward, day || list);
    SetShown(btnPlay, !pictures);
    for (QWidget* w : {static_cast<QWidget*>(btnStop), static_cast<QWidget*>(sldSpeed),
                       static_cast<QWidget*>(label_speed)})
        SetShown(w, day || list || local);
    SetShown(btnDownload, day || list);
    if (!pictures)
        SetShown(divider, day || local);
    for (QWidget* w : {divider_2, divider_3, divider_4})
        SetShown(w, !pictures);
    // Replaces the normal list set at the top, since local recordings have a shorter range.
    if (local)
        SwitchSpeedList(kLocalSpeeds, int(std::size(kLocalSpeeds)));
    update();
}

// Brings the enabled and checked states in line with the selected pane's status. PICTURES has no
// play controls, so it returns at once.
void PlaybackPlayctrl::UpdateState(bool sync, RECORD_SRC_E source, bool noRecords,
                                   const CPlayStatusBean& status, bool lockPending)
{
    if (m_family == PlaybackFamily::PICTURES)
        return;
    const bool day = m_family == PlaybackFamily::NORMAL;
    const bool list = m_family == PlaybackFamily::TAGS || m_family == PlaybackFamily::LOCKS
                      || m_family == PlaybackFamily::EVENT || m_family == PlaybackFamily::LOCAL
                      || m_family == PlaybackFamily::VCA;
    if (!day && !list && m_family != PlaybackFamily::SMART) {
        UiLog(3, kPlaybackPlayctrlLogSrc, __LINE__,
              QStringLiteral("Invalid playback type [%1]").arg(m_family));
        return;
    }
    const bool playing = status.nPlaying != 0;
    // A paused recording counts as playing and idle at once: the button offers Play while stop and
    // speed stay enabled.
    const bool idle = !playing || status.nPause != 0;

    if (m_family == PlaybackFamily::SMART) {
        SetPlayButton(status.nPause != 0);
        btnPlay->setEnabled(playing);
        btnSmartEdit->setEnabled(playing);
        // Runs after btnSmartEdit is enabled or disabled, because it reads that state.
        EnableSmartButtons();
        btnSmartSearch->setEnabled(playing);
        sldSmart->setEnabled(playing);
        return;
    }

    // Centre and backup recordings can be stepped regardless of the channel; for other sources the
    // channel's video ability decides.
    bool stepping = source == RECORD_SRC_CENTER || source == RECORD_SRC_BACKUP;
    if (!stepping) {
        // The library decodes every recording it plays, so a video channel
        // steps frame by frame.
        CChannelBean channel;
        CServiceManager::GetInstance()->GetChnInfo(status.lChnId, channel);
        stepping = (channel.ability & CHN_ABILITY_VIDEO) != 0;
    }
    SetPlayButton(idle);
    if (day) {
        // Locks and tags need a running centre recording, the same source rule that
        // PlaybackMarks::IsTagAllowed applies to tags.
        const bool centrePlaying = source == RECORD_SRC_CENTER && playing;
        btnLock->setEnabled(centrePlaying);
        btnLock->setChecked(lockPending);
        UpdateLockTip();
        btnTag->setEnabled(centrePlaying);
        btnTagDetail->setEnabled(centrePlaying);
        // While playing, the button is enabled so that the user can pause. When idle it needs
        // something to play: without records it is disabled in normal playback but enabled in
        // synchronous playback.
        btnPlay->setEnabled(idle ? (!noRecords || sync) : true);
        btnStop->setEnabled(playing || sync);
        // If the slider is not yet at the status speed, this moves it and emits changePlaySpeed
        // with that same code; an unchanged speed emits nothing.
        SetSpeed(status.nPlaySpeed);
        sldSpeed->setEnabled(playing || sync);
        // Only the button's look is set. SetSyncPlay would also emit sync_play and switch the
        // speed list on each update.
        SetSyncButton(sync);
        // Frame steps are for a single pane's playback, so synchronous playback disables them.
        btnStepBack->setEnabled(playing && stepping && !sync);
        btnStepForward->setEnabled(playing && stepping && !sync);
    } else {
        // In these families the button only pauses and resumes what is already open, so it is
        // disabled when nothing plays.
        btnPlay->setEnabled(playing);
        btnStop->setEnabled(playing);
        SetSpeed(status.nPlaySpeed);
        sldSpeed->setEnabled(playing);
        btnStepBack->setEnabled(playing && stepping);
        btnStepForward->setEnabled(playing && stepping);
    }
}

#include "moc_playback_playctrl.cpp"
