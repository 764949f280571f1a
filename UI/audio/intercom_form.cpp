/*
 * Turns requests to talk into calls on the video pane and draws the page from the last voice state
 * it was given. Tree double clicks, drops and the bar's talk button end in StartIntercom or
 * StopIntercom on the pane. SetVoiceStatus then stores the reported state, picks either the pane
 * or the placeholder for the video area and calls RefreshStatus. m_state is shared by the drawing,
 * the stop rules and the conflict check, so a changed copy needs a RefreshStatus to become
 * visible. Volume moves take a separate path through two timers.
 */
#include "audio/intercom_form.h"

#include "audio/intercom_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/pane_audio.h"
#include "skin/txt_err_code.h"
#include "video/video_play.h"
#include "widgets/custom_btn.h"
#include "widgets/treeviewex.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Used by both volume timers, so one slider causes at most about five service calls a second.
constexpr int kIntercomVolumeDelayMs = 200;

void intercomPopError(int code)
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code), QString(), -1, QString()));
}

// The audio channel a tree-node drag carries, -1 for any other drag.
CHN_ID intercomDraggedChannel(const QMimeData* data)
{
    // Both properties have to match, because the id alone does not tell an audio channel from
    // another kind of node.
    if (!data || data->property("type").toInt() != TreeViewEx::DRAG_TYPE_NODE
        || data->property("lNodeType").toInt() != TREE_NODE_AUDIO)
        return -1;
    return TreeIdToInt64(data->property("id"));
}

} // namespace

// Both labels start empty and are filled by RefreshStatus through the accessors. The fixed height
// keeps the strip's place in the layout while there is no text.
IntercomStatus::IntercomStatus(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("IntercomStatus"));
    setFixedHeight(25);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("IntercomStatus"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(20);
    row->setContentsMargins(2, 0, 0, 0);
    m_name = new QLabel(frame);
    m_name->setObjectName(QStringLiteral("lblName"));
    m_status = new QLabel(frame);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    row->addWidget(m_name);
    row->addWidget(m_status);
    row->addStretch(1);
}

IntercomDevice::IntercomDevice(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("IntercomDevice"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("VideoFrame"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("IntercomDevice"));
    row->addStretch(1);
    row->addWidget(picture);
    row->addStretch(1);
    // Qt sends no drag or drop events to a widget without this.
    setAcceptDrops(true);
}

void IntercomDevice::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepting the enter event is what makes Qt deliver the drop later. A drag of anything but an
    // audio channel is ignored here and never reaches dropEvent.
    event->setDropAction(Qt::MoveAction);
    if (intercomDraggedChannel(event->mimeData()) >= 0)
        event->accept();
    else
        event->ignore();
}

void IntercomDevice::dropEvent(QDropEvent* event)
{
    // The channel is read again from the drop's own data, as nothing is remembered from the enter
    // event.
    const CHN_ID chnId = intercomDraggedChannel(event->mimeData());
    if (chnId >= 0)
        emit play_audio(chnId);
}

IntercomForm::IntercomForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("IntercomForm"));
    // Values for the first drawing at the end of this constructor. The first reported state
    // replaces the whole structure.
    m_state.nSpeakerVolume = 100;
    m_state.nMicVolume = 100;
    m_state.bSpeakerOn = 0;
    m_state.bMicOn = 0;

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("AudioFrame"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* frameBox = new QVBoxLayout(frame);
    frameBox->setSpacing(0);
    frameBox->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, frame);
    splitter->setHandleWidth(0);
    frameBox->addWidget(splitter);

    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("BehPanelBackgroud"));
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setSpacing(0);
    leftBox->setContentsMargins(10, 0, 1, 0);
    auto* title = new QPushButton(tr("Audio Channel"), left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    m_panel = new IntercomPanel(left);
    m_panel->setObjectName(QStringLiteral("oGroup"));
    leftBox->addWidget(title);
    leftBox->addWidget(m_panel);

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("BehTopRightFrame"));
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setSpacing(0);
    rightBox->setContentsMargins(0, 0, 0, 0);
    m_grid = new QGridLayout;
    m_status = new IntercomStatus(right);
    m_status->setObjectName(QStringLiteral("oStatus"));
    m_playCtrl = new IntercomPlayCtrl(right);
    m_playCtrl->setObjectName(QStringLiteral("oPlayCtrl"));
    // Has to be set before the first SetVoiceStatus on the bar, which RefreshStatus makes below. A
    // pass in broadcast mode would hide the speaker button and slider, and the talk branch does
    // not show them again.
    m_playCtrl->m_bIntercomMode = true;
    rightBox->addLayout(m_grid, 1);
    rightBox->addWidget(m_status);
    rightBox->addWidget(m_playCtrl);

    // Hidden and outside the grid at first; RefreshStatus puts it into the cell when a talk needs
    // it.
    m_device = new IntercomDevice(right);
    m_device->hide();
    m_pane = new VideoPlay(true, 0, 6, right, 3, TAB_PAGE_AUDIO);
    m_pane->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
    // The video area's ground is the skin's, as behind the live screens.
    m_pane->setAutoFillBackground(false);
    m_grid->addWidget(m_pane, 0, 0);
    // Extra width goes to the right side, while the tree keeps its own.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    m_micTimer = new ClockTimer(this);
    m_micTimer->setSingleShot(true);
    m_micTimer->setInterval(kIntercomVolumeDelayMs);
    connect(m_micTimer, &ClockTimer::timeout, this, &IntercomForm::SendMicVolume);
    m_speakerTimer = new ClockTimer(this);
    m_speakerTimer->setSingleShot(true);
    m_speakerTimer->setInterval(kIntercomVolumeDelayMs);
    connect(m_speakerTimer, &ClockTimer::timeout, this, &IntercomForm::SendSpeakerVolume);

    connect(m_panel, &IntercomPanel::play_audio, this, &IntercomForm::OnPlayAudio);
    connect(m_panel, &IntercomPanel::sel_changed, this, &IntercomForm::OnSelChanged);
    connect(m_playCtrl, &IntercomPlayCtrl::set_mute, this, &IntercomForm::OnSetMute);
    connect(m_playCtrl, &IntercomPlayCtrl::set_silent, this, &IntercomForm::OnSetSilent);
    connect(m_playCtrl, &IntercomPlayCtrl::set_mic_vol, this, &IntercomForm::OnSetMicVol);
    connect(m_playCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &IntercomForm::OnSetSpeakerVol);
    connect(m_playCtrl, &IntercomPlayCtrl::ctrl_intercom, this, &IntercomForm::OnCtrlIntercom);
    connect(m_device, &IntercomDevice::play_audio, this, &IntercomForm::OnPlayAudio);
    // An audio channel dropped on the video area talks as one dropped on the
    // placeholder does.
    connect(m_pane, &VideoPlay::play_audio, this, &IntercomForm::OnPlayAudio);
    // Comes last because it touches the strip, the grid, both video area widgets and the bar.
    RefreshStatus();
}

// Draws from m_state, m_talkChannel and m_bPlaceholder, so callers set these first.
void IntercomForm::RefreshStatus()
{
    QString name;
    QString status;
    // A talk whose channel could not be looked up has chnId -1; the strip then stays blank
    // although the talk runs.
    if (Talking() && m_talkChannel.chnId != -1) {
        name = tr("Channel: %1").arg(QString::fromStdString(m_talkChannel.name));
        status = tr("Two-way audio in use");
    }
    m_status->NameLabel()->setText(name);
    m_status->StatusLabel()->setText(status);
    m_status->update();
    // The pane and the placeholder take turns in cell (0, 0). With m_bPlaceholder true, the pane
    // is hidden and taken out, then the placeholder is added.
    QWidget* shown = m_bPlaceholder ? static_cast<QWidget*>(m_device) : m_pane;
    QWidget* hidden = m_bPlaceholder ? static_cast<QWidget*>(m_pane) : m_device;
    hidden->hide();
    m_grid->removeWidget(hidden);
    // indexOf gives -1 for a widget outside the grid, so repeated refreshes do not add the same
    // widget twice.
    if (m_grid->indexOf(shown) < 0)
        m_grid->addWidget(shown, 0, 0);
    shown->show();
    m_playCtrl->SetVoiceStatus(m_state);
}

// A talk ends in one of three ways here: a failed lookup keeps the pane, ipcFlag 0 brings the
// placeholder, and any other channel plays its linked video. Without a talk the pane is closed. A
// null state changes nothing.
void IntercomForm::SetVoiceStatus(CVoiceStateInfo* state)
{
    if (!state)
        return;
    m_state = *state;
    if (Talking()) {
        CChannelBean channel;
        channel.type = CHANNEL_TYPE_AUDIO;
        channel.chnId = m_state.lTalkChnId;
        if (svc()->GetChnInfo(m_state.lTalkChnId, channel) != 0) {
            // chnId -1 blanks the name in RefreshStatus, and linkedVideo -1 is what PlayLive gets
            // below.
            channel.chnId = -1;
            channel.ipcFlag = 1;
            channel.linkedVideo = -1;
            m_bPlaceholder = false;
        } else if (channel.ipcFlag == 0) {
            m_talkChannel = channel;
            m_bPlaceholder = true;
            // Closes a picture left from an earlier talk; the early return keeps PlayLive from
            // running for this channel.
            m_pane->OnClickClose();
            RefreshStatus();
            return;
        } else {
            m_bPlaceholder = false;
        }
        m_talkChannel = channel;
        m_pane->PlayLive(m_talkChannel.linkedVideo, 0, false, false, PLAY_TYPE_LIVE);
    } else {
        // Drops the old channel so that its name cannot appear with a later talk.
        m_talkChannel = CChannelBean();
        m_bPlaceholder = false;
        m_pane->OnClickClose();
    }
    RefreshStatus();
}

void IntercomForm::showEvent(QShowEvent* event)
{
    // Renews m_state only. m_talkChannel and m_bPlaceholder stay as the last SetVoiceStatus left
    // them.
    svc()->AvGetVoiceStatus(m_state);
    RefreshStatus();
    QWidget::showEvent(event);
}

void IntercomForm::OnSelChanged(TREE_NODE_TYPE_E kind, CHN_ID chnId)
{
    // Selecting a device or group clears the choice, so a start from the bar then asks for a
    // channel.
    m_selected = kind == TREE_NODE_AUDIO ? chnId : -1;
}

// True lets the caller start the talk. The lambda hands the shared check a way to show its message
// as a popup.
bool IntercomForm::CheckAudioConflicts()
{
    return PaneAudio::ConfirmTalkOver(m_state, [](const QString& text) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, QString(), -1, QString()));
    });
}

// m_state is not changed here, so Talking() keeps going by the last reported state until a new one
// is stored.
void IntercomForm::StopTalk()
{
    m_pane->StopIntercom();
    m_pane->OnClickClose();
    m_bPlaceholder = false;
    RefreshStatus();
}

void IntercomForm::OnCtrlIntercom(bool start, bool force)
{
    if (!start) {
        // nCloseExempt protects a talk from an unforced stop: with it set, force false leaves the
        // talk running and force true ends it.
        if (Talking() && (force || !m_state.nCloseExempt))
            StopTalk();
        return;
    }
    if (m_selected == -1) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Please select an audio channel."), QString(), -1, QString()));
        // The click has already checked the bar's button; this sets it back to the reported state.
        RefreshStatus();
        return;
    }
    CChannelBean channel;
    // The order matters: the conflict check runs only for a channel that was found and is online.
    if (svc()->GetChnInfo(m_selected, channel) == 0 && SvcIsOnlineStatus(channel.stateCode)
        && CheckAudioConflicts())
        m_pane->StartIntercom(m_selected);
    RefreshStatus();
}

// Talks with the channel it is given and leaves m_selected alone.
void IntercomForm::OnPlayAudio(CHN_ID chnId)
{
    if (CheckAudioConflicts())
        m_pane->StartIntercom(chnId);
}

// Only asks the service. The button and slider are redrawn with the next state.
void IntercomForm::OnSetMute(bool mute)
{
    if (mute)
        svc()->AvMicClose();
    else
        svc()->AvMicOpen();
}

void IntercomForm::OnSetSilent(bool silent)
{
    if (silent)
        svc()->AvSpeakerClose();
    else
        svc()->AvSpeakerOpen();
}

void IntercomForm::OnSetMicVol(int volume)
{
    m_micVolume = volume;
    // A running timer is not restarted, or a long drag would send nothing until it paused. Moves
    // to 100 at 0 ms, 120 at 50 ms and 140 at 150 ms give one call with 140 at about 200 ms.
    if (!m_micTimer->isActive())
        m_micTimer->start();
}

void IntercomForm::OnSetSpeakerVol(int volume)
{
    // Has its own value and timer, so moving one slider neither delays nor overwrites the other.
    m_speakerVolume = volume;
    if (!m_speakerTimer->isActive())
        m_speakerTimer->start();
}

void IntercomForm::SendMicVolume()
{
    // Takes the value stored last, not the one that started the timer. A result other than 0 is
    // shown as an error text.
    if (const int rc = svc()->AvSetMicVolume(m_micVolume))
        intercomPopError(rc);
}

void IntercomForm::SendSpeakerVolume()
{
    if (const int rc = svc()->AvSetSpeakerVolume(m_speakerVolume))
        intercomPopError(rc);
}

void IntercomForm::ResetPage()
{
    // Spares a talk marked nCloseExempt, unlike RefreshPage.
    if (Talking() && !m_state.nCloseExempt)
        StopTalk();
}

void IntercomForm::RefreshPage(bool endVoice)
{
    // Ends even an exempt talk. The tree is reloaded whether or not a talk was stopped.
    if (endVoice && Talking())
        StopTalk();
    m_panel->Reload();
}

#include "moc_intercom_form.cpp"
