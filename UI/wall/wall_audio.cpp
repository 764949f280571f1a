/*
 * Implements two windows that show and report sound settings but apply none themselves. The volume
 * pop-up works through signals: SetState fills it, and the user's changes leave as setSpeaker and
 * setsldSpeakerValue. The audio dialog works through its result: SetAudioChannels fills the list,
 * the user ends the dialog with OK or Cancel, and GetSelectedChannel gives the choice. Output ids
 * are stored as item data, so names serve only for display and for preselecting the current
 * output.
 */
#include "wall/wall_audio.h"

#include "skin/txt_rc.h"
#include "wall/wall_led_info.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/slider_display.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

// The window flags make this a top-level window although it has a parent, which still owns it.
WallAudioVolume::WallAudioVolume(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("WallAudioVolume"));
    resize(199, 62);
    setMinimumSize(150, 50);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(tr("Volume"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(1);
    frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(2, 2, 2, 2);
    btnSpeaker = new CustomBtn(frame);
    btnSpeaker->setObjectName(QStringLiteral("Speaker"));
    btnSpeaker->setCheckable(true);
    btnSpeaker->setFixedWidth(24);
    btnSpeaker->setMinimumHeight(24);
    btnSpeaker->setMaximumHeight(42);
    sldSpeaker = new SliderDisplay(frame);
    sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    sldSpeaker->setFixedWidth(150);
    sldSpeaker->setOrientation(Qt::Horizontal);
    sldSpeaker->setTickPosition(QSlider::NoTicks);
    // With tracking on, the volume is reported at each step of a drag, not just on release.
    sldSpeaker->setTracking(true);
    sldSpeaker->setRange(0, 100);
    sldSpeaker->setSingleStep(1);
    sldSpeaker->setValue(50);
    grid->addWidget(btnSpeaker, 0, 0);
    grid->addWidget(sldSpeaker, 0, 1);
    outer->addWidget(frame);
    // Connected after the initial value of 50 is set, so construction reports no volume.
    connect(sldSpeaker, &QSlider::valueChanged, this, &WallAudioVolume::OnSldSpeakerValueChanged);
    connect(btnSpeaker, &QPushButton::clicked, this, &WallAudioVolume::on_btnSpeaker_clicked);
    UpdateToolTip();
    adjustSize();
}

// Setting a different volume also runs OnSldSpeakerValueChanged: from 50, a call with 70 emits
// setsldSpeakerValue(70), while a call with 50 emits nothing. The slider limits values to its
// range, so 120 becomes 100. setChecked does not raise clicked, so setSpeaker is not emitted.
void WallAudioVolume::SetState(bool on, int volume)
{
    sldSpeaker->setValue(volume);
    btnSpeaker->setChecked(on);
    sldSpeaker->setEnabled(on);
    UpdateToolTip();
}

// The button has already toggled when clicked arrives, so the tooltip matches the new state. The
// slider keeps its value while disabled.
void WallAudioVolume::on_btnSpeaker_clicked(bool on)
{
    emit setSpeaker(on);
    sldSpeaker->setEnabled(on);
    UpdateToolTip();
}

void WallAudioVolume::OnSldSpeakerValueChanged(int)
{
    activateWindow();
    emit setsldSpeakerValue(sldSpeaker->value());
}

void WallAudioVolume::UpdateToolTip()
{
    // The text names what the next click will do, not the present state.
    btnSpeaker->setToolTip(btnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

void WallAudioVolume::leaveEvent(QEvent* event)
{
    // Hiding keeps the object and its slider value for the next time it is shown. Moving onto the
    // button or slider does not count as leaving, since they are children.
    hide();
    QWidget::leaveEvent(event);
}

WallAudioInfo::WallAudioInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallAudioInfo"));
    resize(392, 185);
    setMinimumWidth(370);
    setWindowTitle(tr("Audio Management"));
    SetTitle(tr("Audio Management"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    grid->setContentsMargins(30, 15, 30, 20);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    auto* label = new QLabel(tr("Audio Channel"), this);
    label->setObjectName(QStringLiteral("labAudioChn"));
    audioComBox = new CustomBaseComboBox(this);
    audioComBox->setObjectName(QStringLiteral("audioComBox"));
    audioComBox->setMinimumHeight(25);
    // As wide as its longest output's name.
    audioComBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    audioComBox->setView(new QListView(audioComBox));
    grid->addWidget(label, 0, 0);
    grid->addWidget(audioComBox, 0, 1);
    outer->addLayout(grid);
    auto* outFrame = new QFrame(this);
    outFrame->setObjectName(QStringLiteral("AudioOutframe"));
    outFrame->setFrameShape(QFrame::NoFrame);
    auto* outBox = new QVBoxLayout(outFrame);
    outBox->setContentsMargins(0, 0, 0, 0);
    // WallDialogButtons hands back the buttons through these two pointers. They have the derived
    // types it expects, so the QPushButton members are assigned afterwards, before the connections
    // use them.
    CustomMainBtn* ok = nullptr;
    CustomComBtn* cancel = nullptr;
    outBox->addWidget(WallDialogButtons(outFrame, ok, cancel));
    btnOK = ok;
    btnCancel = cancel;
    outer->addWidget(outFrame);
    connect(btnOK, &QPushButton::clicked, this, &WallAudioInfo::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &WallAudioInfo::on_btnCancel_clicked);
    SetResizable(false);
    adjustSize();
    SetDefaultButton(btnOK);
}

// Refills the list from scratch, in ascending id order because of the map. A taken output differs
// only in its icon and can still be chosen. If currentId is not among the channels, for example 0
// or an output that is gone, "No output" is selected.
void WallAudioInfo::SetAudioChannels(qint64 currentId,
                                     const std::map<qint64, WallAudioChannel>& channels)
{
    audioComBox->clear();
    // This item carries no data, which is how GetSelectedChannel tells it from an output.
    audioComBox->insertItem(0, tr("No output"));
    audioComBox->setIconSize(QSize(24, 24));
    QString current;
    bool found = false;
    for (const auto& kv : channels) {
        const QIcon icon(kv.second.taken
                             ? QStringLiteral(":/piccommon/tree_node/wall_unitedaudio.png")
                             : QStringLiteral(":/piccommon/tree_node/chn_audio_cam_normal.png"));
        audioComBox->addItem(icon, kv.second.name, QVariant::fromValue<qint64>(kv.first));
        if (kv.first == currentId) {
            current = kv.second.name;
            found = true;
        }
    }
    // By name, as the operator reads it: of two outputs with one name the
    // first is chosen.
    if (found)
        audioComBox->setCurrentText(current);
    else
        audioComBox->setCurrentIndex(0);
    // Wide enough for the longest name: the dialog's own minimum width keeps
    // its layout from growing it, and the layout measures the new names once
    // it is activated.
    layout()->activate();
    adjustSize();
}

// An empty combo box also gives 0. No real output may therefore use the id 0, as it would read as
// "No output".
qint64 WallAudioInfo::GetSelectedChannel() const
{
    const QVariant data = audioComBox->currentData(Qt::UserRole);
    return data.isValid() ? data.toLongLong() : 0;
}

void WallAudioInfo::on_btnOK_clicked()
{
    accept();
}

void WallAudioInfo::on_btnCancel_clicked()
{
    // The combo box keeps whatever was picked before cancelling, so GetSelectedChannel counts as a
    // choice only after OK.
    reject();
}

#include "moc_wall_audio.cpp"
