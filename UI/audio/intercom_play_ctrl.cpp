/*
 * Shows one control bar for either two-way audio or a broadcast, as m_bIntercomMode says.
 * SetVoiceStatus sets the buttons, tooltips and sliders from a voice state; clicks and slider
 * moves leave as signals, and the receiver does the actual work. Checked means "running" on the
 * two big buttons but "off" on the two volume buttons. The sliders report changes only while
 * enabled, which ties them to their volume buttons.
 */
#include "audio/intercom_play_ctrl.h"

#include "widgets/custom_btn.h"
#include "widgets/slider_display.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>

namespace {

QFrame* intercomBarFrame(QWidget* parent, const char* name, int width)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    // A width of 0 leaves the frame's width to the layout.
    if (width > 0)
        frame->setFixedWidth(width);
    return frame;
}

SliderDisplay* intercomBarSlider(QWidget* parent)
{
    auto* slider = new SliderDisplay(parent, true);
    slider->setOrientation(Qt::Horizontal);
    slider->setFixedWidth(120);
    // Set before any value arrives, as a QSlider starts with a range of 0 to 99 and would cut 100
    // down to 99. Values above 255 are cut to 255.
    slider->setRange(0, 255);
    slider->setSingleStep(1);
    slider->setObjectName(QStringLiteral("PlaybackSpeed"));
    return slider;
}

// A checkable button's picture: off unchecked, on checked.
QIcon intercomBarIcon(const char* off, const char* on)
{
    // One icon holds both pictures and Qt picks by the checked state, so no handler has to swap
    // them.
    QIcon icon;
    icon.addFile(QStringLiteral(":/piccommon/pane_ctrl/%1.png").arg(QLatin1String(off)), QSize(),
                 QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/piccommon/pane_ctrl/%1.png").arg(QLatin1String(on)), QSize(),
                 QIcon::Normal, QIcon::On);
    return icon;
}

// A slider between two spacers, so that it sits in the middle of the bar.
QVBoxLayout* intercomBarCentred(QWidget* slider)
{
    // Made without a parent; the caller's addLayout takes ownership.
    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    box->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    box->addWidget(slider);
    box->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return box;
}

} // namespace

// Builds the widgets of both modes at once. Which of them show is settled by SetVoiceStatus, since
// the mode is not known yet.
IntercomPlayCtrl::IntercomPlayCtrl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("IntercomPlayCtrl"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(40);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = intercomBarFrame(this, "AudioPlayCtrlPanel", 0);
    m_frame->setFixedHeight(40);
    outer->addWidget(m_frame);

    auto* row = new QHBoxLayout(m_frame);
    row->setSpacing(60);
    row->setContentsMargins(0, 0, 0, 0);
    // This expanding spacer and the one at the end of the row keep the controls in the middle.
    row->addSpacerItem(new QSpacerItem(101, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* speaker = new QHBoxLayout;
    speaker->setSpacing(10);
    m_label = new QLabel(m_frame);
    m_label->setObjectName(QStringLiteral("NoneLabel"));
    m_btnSpeakerVol = new CustomTranPicBtn(m_frame);
    m_btnSpeakerVol->setObjectName(QStringLiteral("AudioSpeaker"));
    m_sldSpeaker = intercomBarSlider(m_frame);
    m_label2 = new QLabel(m_frame);
    m_label2->setFixedWidth(100);
    speaker->addWidget(m_label);
    speaker->addWidget(m_btnSpeakerVol);
    speaker->addLayout(intercomBarCentred(m_sldSpeaker));
    speaker->addWidget(m_label2);
    row->addLayout(speaker);

    // Two pixels wider than the 40 pixel button inside.
    m_micFrame = intercomBarFrame(m_frame, "AudioMicFrame", 42);
    auto* micRow = new QHBoxLayout(m_micFrame);
    micRow->setSpacing(0);
    micRow->setContentsMargins(0, 0, 0, 0);
    m_btnMic = new CustomTranPicBtn(m_micFrame);
    m_btnMic->setObjectName(QStringLiteral("AudioBigMic"));
    m_btnMic->setFixedSize(40, 40);
    micRow->addWidget(m_btnMic);
    row->addWidget(m_micFrame);

    m_speakerFrame = intercomBarFrame(m_frame, "AudioMicFrame", 42);
    auto* speakerRow = new QHBoxLayout(m_speakerFrame);
    speakerRow->setSpacing(0);
    speakerRow->setContentsMargins(0, 0, 0, 0);
    m_btnSpeaker = new CustomTranPicBtn(m_speakerFrame);
    m_btnSpeaker->setObjectName(QStringLiteral("AudioBigSpeaker"));
    m_btnSpeaker->setFixedWidth(40);
    m_btnSpeaker->setMinimumHeight(40);
    speakerRow->addWidget(m_btnSpeaker);
    row->addWidget(m_speakerFrame);

    auto* mic = new QHBoxLayout;
    mic->setSpacing(10);
    m_btnMicVol = new CustomTranPicBtn(m_frame);
    m_btnMicVol->setObjectName(QStringLiteral("AudioMicVol"));
    m_sldMic = intercomBarSlider(m_frame);
    mic->addWidget(m_btnMicVol);
    mic->addLayout(intercomBarCentred(m_sldMic));
    row->addLayout(mic);
    row->addSpacerItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Shown only in broadcast mode, where they stand beside the place of the hidden speaker
    // controls.
    m_label->hide();
    m_label2->hide();
    // Style sheets can select on this property. "intercom" is the starting value, which showEvent
    // replaces for a broadcast bar.
    for (QWidget* w : {static_cast<QWidget*>(m_frame), static_cast<QWidget*>(m_speakerFrame),
                       static_cast<QWidget*>(m_micFrame), static_cast<QWidget*>(m_btnMicVol)})
        w->setProperty("enPane", QVariant(QStringLiteral("intercom")));
    // Needed by the handlers: a click flips the checked state first, so isChecked() then tells
    // what the user asks for.
    for (CustomTranPicBtn* b : {m_btnMic, m_btnSpeaker, m_btnMicVol, m_btnSpeakerVol})
        b->setCheckable(true);
    // The pane bar's talk and sound pictures, light on the dark bar in both
    // skins: talking shows the lit microphone, a muted side the silent speaker.
    m_btnMic->setIcon(intercomBarIcon("intercom_normal", "intercom_on_normal"));
    m_btnSpeaker->setIcon(intercomBarIcon("intercom_normal", "intercom_on_normal"));
    m_btnMicVol->setIcon(intercomBarIcon("sound_on_normal", "sound_normal"));
    m_btnSpeakerVol->setIcon(intercomBarIcon("sound_on_normal", "sound_normal"));
    for (CustomTranPicBtn* b : {m_btnMic, m_btnSpeaker, m_btnMicVol, m_btnSpeakerVol})
        b->setIconSize(QSize(20, 20));
    // clicked is used because setChecked does not emit it, so showing a reported state cannot
    // start or stop anything.
    connect(m_btnMic, &QPushButton::clicked, this, &IntercomPlayCtrl::on_btnMic_clicked);
    connect(m_btnSpeaker, &QPushButton::clicked, this, &IntercomPlayCtrl::on_btnSpeaker_clicked);
    connect(m_btnMicVol, &QPushButton::clicked, this, &IntercomPlayCtrl::on_btnMicVol_clicked);
    connect(m_btnSpeakerVol, &QPushButton::clicked, this,
            &IntercomPlayCtrl::on_btnSpeakerVol_clicked);
    // valueChanged also fires when setValue changes the slider from code, which is why the
    // handlers test for enabled.
    connect(m_sldMic, &QSlider::valueChanged, this, &IntercomPlayCtrl::onMicVolChanged);
    connect(m_sldSpeaker, &QSlider::valueChanged, this, &IntercomPlayCtrl::onSpeakerVolChanged);
}

void IntercomPlayCtrl::SetVoiceStatus(const CVoiceStateInfo& state)
{
    if (m_bIntercomMode) {
        const bool talking = state.lTalkChnId > 0 && state.nTalkFlag;
        // Without a talk the button is checked and disabled. In a talk with bMicOn set it is
        // unchecked, which enables the slider further down.
        m_btnMicVol->setChecked(!talking || !state.bMicOn);
        m_btnMicVol->setEnabled(talking);
        m_btnSpeakerVol->setChecked(!talking || !state.bSpeakerOn);
        m_btnSpeakerVol->setEnabled(talking);
        m_btnMic->setChecked(talking);
        // Stays usable without a talk, as it is also the way to start one.
        m_btnMic->setEnabled(true);
        m_btnMic->setToolTip(talking ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
        m_btnMic->show();
        m_micFrame->show();
        m_btnSpeaker->hide();
        m_speakerFrame->hide();
    } else {
        // A broadcast flag with an empty channel list counts as not broadcasting.
        const bool broadcasting = state.bBroadcastOn && !state.broadcastChns.empty();
        // Broadcasts have their own microphone flag, bBcMicOn, apart from the bMicOn of a talk.
        m_btnMicVol->setChecked(!broadcasting || !state.bBcMicOn);
        m_btnMicVol->setEnabled(broadcasting);
        m_btnSpeaker->setChecked(broadcasting);
        m_btnSpeaker->setEnabled(true);
        m_btnSpeaker->setToolTip(broadcasting ? tr("Stop Voice Broadcast")
                                              : tr("Start Voice Broadcast"));
        m_btnSpeaker->show();
        m_speakerFrame->show();
        m_btnMic->hide();
        m_micFrame->hide();
    }
    // Read from the button after either branch has set it, so this part serves both modes.
    m_btnMicVol->setToolTip(m_btnMicVol->isChecked() ? tr("Turn MIC On") : tr("Turn MIC Off"));
    // Enabled before the value: a changed volume is passed on while enabled.
    m_sldMic->setEnabled(!m_btnMicVol->isChecked());
    m_sldMic->setValue(state.nMicVolume);
    // Set here as well because onMicVolChanged is skipped when the value is unchanged or the
    // slider is disabled.
    m_sldMic->setToolTip(QString::number(state.nMicVolume));
    if (m_bIntercomMode) {
        m_btnSpeakerVol->setToolTip(m_btnSpeakerVol->isChecked() ? tr("Turn Audio On")
                                                                 : tr("Turn Audio Off"));
        // Enabled first for the same reason as the microphone slider.
        m_sldSpeaker->setEnabled(!m_btnSpeakerVol->isChecked());
        m_sldSpeaker->setValue(state.nSpeakerVolume);
    } else {
        // A broadcast has no speaker volume here; the two labels are shown in place of the button
        // and slider.
        m_btnSpeakerVol->hide();
        m_sldSpeaker->hide();
        m_label->show();
        m_label2->show();
    }
}

void IntercomPlayCtrl::on_btnMic_clicked()
{
    // The second argument forces the stop, so this button also ends a talk that an unforced stop
    // would spare.
    emit ctrl_intercom(m_btnMic->isChecked(), true);
}

void IntercomPlayCtrl::on_btnSpeaker_clicked()
{
    emit ctrl_broadcast(m_btnSpeaker->isChecked());
}

void IntercomPlayCtrl::on_btnMicVol_clicked()
{
    // Checked means muted, so the state goes out without being inverted.
    emit set_mute(m_btnMicVol->isChecked());
}

void IntercomPlayCtrl::on_btnSpeakerVol_clicked()
{
    emit set_silent(m_btnSpeakerVol->isChecked());
}

void IntercomPlayCtrl::onMicVolChanged(int volume)
{
    // With the microphone off, a state with volume 80 moves the slider to 80 and nothing is sent.
    // With it on, a change from 100 to 80 is emitted just like a move by the user.
    if (!m_sldMic->isEnabled())
        return;
    m_sldMic->setToolTip(QString::number(volume));
    emit set_mic_vol(volume);
}

void IntercomPlayCtrl::onSpeakerVolChanged(int volume)
{
    // Keeps a volume shown while the speaker is off from going out as a request.
    if (!m_sldSpeaker->isEnabled())
        return;
    emit set_speaker_vol(volume);
}

// Qt does not apply property or name selectors again by itself after a change; unpolish and polish
// make the style look at the widget anew.
void IntercomPlayCtrl::Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void IntercomPlayCtrl::showEvent(QShowEvent* event)
{
    // Tested at show time, since the owner can set m_nPaneKind only after construction. Repeating
    // it on a later show sets the same values again.
    if (m_nPaneKind == 1) {
        for (QWidget* w : {static_cast<QWidget*>(m_frame), static_cast<QWidget*>(m_speakerFrame),
                           static_cast<QWidget*>(m_btnMicVol)}) {
            w->setProperty("enPane", QVariant(QStringLiteral("broadcast")));
            Repolish(w);
        }
        // Without its name the slider no longer matches style rules written for "PlaybackSpeed".
        m_sldMic->setObjectName(QString());
        Repolish(m_sldMic);
    }
    QWidget::showEvent(event);
}

#include "moc_intercom_play_ctrl.cpp"
