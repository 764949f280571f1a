/*
 * Lays out two rows of button and slider, hides what the chosen mode does not need, and passes
 * user changes straight to the service manager. SetState loads the current voice state into the
 * widgets; from then on the button slots open or close a device and the slider slots send its
 * volume. Each slider is enabled only while its button is checked.
 */
#include "pane/video_volume.h"
#include "service_manager.h"

#include "svc_pane_tools.h"
#include "widgets/custom_btn.h"
#include "widgets/slider_display.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int kVideoVolumeMax = 255;

} // namespace

VideoVolume::VideoVolume(bool speaker, bool mic, QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VideoVolume"));
    setWindowModality(Qt::NonModal);
    resize(199, 62);
    setMinimumSize(150, 50);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(tr("Volume"));
    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(1);
    verticalLayout_2->addWidget(frame);
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(2, 2, 2, 2);

    btnSpeaker = new CustomBtn(frame);
    btnSpeaker->setObjectName(QStringLiteral("btnSpeaker"));
    btnSpeaker->setMinimumSize(24, 24);
    btnSpeaker->setMaximumSize(24, 42);
    sldSpeaker = new SliderDisplay(frame);
    sldSpeaker->setObjectName(QStringLiteral("sldSpeaker"));
    sldSpeaker->setOrientation(Qt::Horizontal);
    sldSpeaker->setTracking(true);
    sldSpeaker->setTickPosition(QSlider::NoTicks);
    sldSpeaker->setToolTipDuration(-1);
    sldSpeaker->setFixedWidth(150);
    btnMic = new CustomBtn(frame);
    btnMic->setObjectName(QStringLiteral("btnMic"));
    btnMic->setFixedSize(24, 24);
    sldMic = new SliderDisplay(frame);
    sldMic->setObjectName(QStringLiteral("sldMic"));
    sldMic->setOrientation(Qt::Horizontal);
    sldMic->setFixedWidth(150);
    gridLayout->addWidget(btnSpeaker, 0, 0);
    gridLayout->addWidget(sldSpeaker, 0, 1);
    gridLayout->addWidget(btnMic, 1, 0);
    gridLayout->addWidget(sldMic, 1, 1);
    // Has to run while the buttons are still called btnSpeaker and btnMic, because the
    // on_..._clicked slots are matched by those names. The renaming below does no harm, as a
    // finished connection holds the object and not its name.
    QMetaObject::connectSlotsByName(this);

    frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    btnMic->setCheckable(true);
    btnMic->setObjectName(QStringLiteral("Mic"));
    btnSpeaker->setCheckable(true);
    btnSpeaker->setObjectName(QStringLiteral("Speaker"));
    // Both sliders get the same object name, so a search by name cannot tell them apart; use the
    // members.
    sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    sldMic->setObjectName(QStringLiteral("hsliderPublic"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    for (SliderDisplay* s : {sldSpeaker, sldMic}) {
        s->setRange(0, kVideoVolumeMax);
        s->setSingleStep(1);
    }
    // The on/off buttons only make sense beside a second row.
    if (!mic) {
        btnMic->hide();
        sldMic->hide();
        btnSpeaker->hide();
    }
    // With speaker alone only sldSpeaker is left, with mic alone only sldMic, and with both flags
    // false nothing in the frame is visible.
    if (!speaker) {
        btnSpeaker->hide();
        sldSpeaker->hide();
        btnMic->hide();
    }
    // These slots do not follow the on_name_signal pattern, so they are connected by hand.
    connect(sldSpeaker, &QSlider::valueChanged, this, &VideoVolume::OnSldSpeakerValueChanged);
    connect(sldMic, &QSlider::valueChanged, this, &VideoVolume::OnSldMicValueChanged);
    installEventFilter(this);
    // Comes after the hiding, since the layout leaves hidden widgets out and the window can then
    // shrink to the rows in use, though not below the minimum size set above.
    adjustSize();
}

VideoVolume::~VideoVolume() = default;

void VideoVolume::SetState(bool speakerOn, int speakerVolume, bool micOn, int micVolume)
{
    // setChecked does not emit clicked, so filling in the state opens or closes no device.
    // setValue does emit valueChanged when the value differs, so a new volume passes through the
    // slider slots and is sent to the library.
    btnSpeaker->setChecked(speakerOn);
    sldSpeaker->setEnabled(speakerOn);
    sldSpeaker->setValue(speakerVolume);
    btnMic->setChecked(micOn);
    sldMic->setEnabled(micOn);
    sldMic->setValue(micVolume);
    UpdateToolTips();
}

void VideoVolume::UpdateToolTips()
{
    // The text names what the next click will do, not the present state, so it must be refreshed
    // after each change of a button.
    btnMic->setToolTip(btnMic->isChecked() ? tr("Turn MIC Off") : tr("Turn MIC On"));
    btnSpeaker->setToolTip(btnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

void VideoVolume::on_btnSpeaker_clicked(bool checked)
{
    SvcPaneTools* svc = CServiceManager::GetInstance();
    // A checkable button has already flipped when clicked arrives, so checked is the state the
    // user wants now.
    if (checked)
        svc->AvSpeakerOpen();
    else
        svc->AvSpeakerClose();
    sldSpeaker->setEnabled(checked);
    UpdateToolTips();
}

void VideoVolume::on_btnMic_clicked(bool checked)
{
    SvcPaneTools* svc = CServiceManager::GetInstance();
    if (checked)
        svc->AvMicOpen();
    else
        svc->AvMicClose();
    sldMic->setEnabled(checked);
    UpdateToolTips();
}

void VideoVolume::OnSldSpeakerValueChanged(int)
{
    const int value = sldSpeaker->value();
    // The pop-up stays the active window while the slider is dragged.
    sldSpeaker->activateWindow();
    // Tracking is on for this slider, so a drag sends the volume at each step and not only on
    // release.
    CServiceManager::GetInstance()->AvSetSpeakerVolume(value);
}

void VideoVolume::OnSldMicValueChanged(int)
{
    const int value = sldMic->value();
    // Keeps the pop-up active during a drag, as for the speaker.
    sldMic->activateWindow();
    CServiceManager::GetInstance()->AvSetMicVolume(value);
}

bool VideoVolume::eventFilter(QObject*, QEvent*)
{
    // Lets each event go on to its normal handling.
    return false;
}

void VideoVolume::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Moving onto a button or slider inside the pop-up is no leave for the parent widget, so the
    // controls can be reached without it closing.
    hide();
}

#include "moc_video_volume.cpp"
