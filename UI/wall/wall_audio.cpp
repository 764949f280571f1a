#include "wall/wall_audio.h"

#include "common/service.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/slider_display.h"

#include "service_manager.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <QHash>

#include <algorithm>
#include <list>

namespace {

// The output chosen in "Audio Management" for each wall, -1 for "No output";
// kept while no pane of the wall has sound to carry it.
QHash<qint64, qint64>& wallAudioChoices()
{
    static QHash<qint64, qint64> choices;
    return choices;
}

void wallAudioShowError(int rc)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
}

} // namespace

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
    sldSpeaker->setTracking(true);
    sldSpeaker->setRange(0, 100);
    sldSpeaker->setSingleStep(1);
    sldSpeaker->setValue(50);
    grid->addWidget(btnSpeaker, 0, 0);
    grid->addWidget(sldSpeaker, 0, 1);
    outer->addWidget(frame);
    connect(sldSpeaker, &QSlider::valueChanged, this, &WallAudioVolume::OnSldSpeakerValueChanged);
    connect(btnSpeaker, &QPushButton::clicked, this, &WallAudioVolume::on_btnSpeaker_clicked);
    UpdateToolTip();
    adjustSize();
}

void WallAudioVolume::SetState(bool on, int volume)
{
    sldSpeaker->setValue(volume);
    btnSpeaker->setChecked(on);
    sldSpeaker->setEnabled(on);
    UpdateToolTip();
}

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
    btnSpeaker->setToolTip(btnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

void WallAudioVolume::leaveEvent(QEvent* event)
{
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
    audioComBox->setView(new QListView(audioComBox));
    grid->addWidget(label, 0, 0);
    grid->addWidget(audioComBox, 0, 1);
    outer->addLayout(grid);
    auto* outFrame = new QFrame(this);
    outFrame->setObjectName(QStringLiteral("AudioOutframe"));
    outFrame->setFrameShape(QFrame::NoFrame);
    auto* outBox = new QVBoxLayout(outFrame);
    outBox->setContentsMargins(0, 0, 0, 0);
    auto* bottom = new QFrame(outFrame);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outBox->addWidget(bottom);
    outer->addWidget(outFrame);
    connect(btnOK, &QPushButton::clicked, this, &WallAudioInfo::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &WallAudioInfo::on_btnCancel_clicked);
    SetResizable(false);
    adjustSize();
    SetDefaultButton(btnOK);
}

void WallAudioInfo::SetAudioChannels(qint64 currentId,
                                     const std::map<qint64, WallAudioChannel>& channels)
{
    audioComBox->clear();
    audioComBox->insertItem(0, tr("No output"));
    audioComBox->setIconSize(QSize(24, 24));
    QString current;
    bool found = false;
    for (const auto& kv : channels) {
        const QIcon icon(kv.second.active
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
}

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
    reject();
}

namespace {

// Who sends sound to an output: this wall's pane, or another wall's.
struct WallAudioUse
{
    bool here = false;
    bool elsewhere = false;
    CVideoWallAudioOut other;
};

WallAudioUse wallAudioUseOf(qint64 wallId, qint64 channel,
                            const std::map<long long, std::list<CVideoWallAudioOut>>& outs)
{
    WallAudioUse use;
    if (channel <= 0)
        return use;
    for (const auto& kv : outs)
        for (const CVideoWallAudioOut& out : kv.second) {
            if (out.audio.lAudioChnId != channel)
                continue;
            if (kv.first == wallId) {
                use.here = true;
            } else if (!use.elsewhere) {
                use.elsewhere = true;
                use.other = out;
            }
        }
    return use;
}

} // namespace

bool WallReadAudioChannels(qint64 wallId, qint64& current,
                           std::map<qint64, WallAudioChannel>& channels)
{
    channels.clear();
    current = 0;
    std::list<long long> ids;
    if (const int rc = svc()->VideoWallGetAudioOutChnlList(wallId, ids)) {
        wallAudioShowError(rc);
        return false;
    }
    std::map<long long, std::list<CVideoWallAudioOut>> outs;
    if (const int rc = svc()->VideoWallGetAudioOutInfoList(outs)) {
        wallAudioShowError(rc);
        return false;
    }
    for (long long id : ids) {
        std::string name;
        svc()->GetWallAudioChnName(wallId, id, name);
        const WallAudioUse use = wallAudioUseOf(wallId, id, outs);
        // The output that carries this wall's sound is the wall's.
        if (use.here)
            current = id;
        channels.emplace(id,
                         WallAudioChannel{QString::fromStdString(name), use.here || use.elsewhere});
    }
    // While no pane has sound, the wall keeps the output last chosen for it.
    const qint64 choice = wallAudioChoices().value(wallId, 0);
    if (current == 0 && choice > 0 && channels.count(choice))
        current = choice;
    return true;
}

bool WallConfigAudioOut(qint64 wallId, QWidget* parent, bool movePanes)
{
    qint64 current = 0;
    std::map<qint64, WallAudioChannel> channels;
    if (!WallReadAudioChannels(wallId, current, channels))
        return false;
    WallAudioInfo dlg(parent);
    dlg.SetAudioChannels(current, channels);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const qint64 chosen = dlg.GetSelectedChannel();
    if (chosen == current)
        return false;

    std::map<long long, std::list<CVideoWallAudioOut>> outs;
    if (const int rc = svc()->VideoWallGetAudioOutInfoList(outs)) {
        wallAudioShowError(rc);
        return false;
    }
    const WallAudioUse use = wallAudioUseOf(wallId, chosen, outs);
    if (use.elsewhere) {
        CVideoWallInfo other;
        svc()->VideoWallGetWall(use.other.lWallId, other);
        const QString question = QObject::tr(
                                     "The audio channel has been configured in %1, overwrite the "
                                     "configuration ?")
                                     .arg(QString::fromStdString(other.strName));
        if (MyMessagBox::ShowMessage(1, question) != 1)
            return false;
        CVideoWallAudioOut taken = use.other;
        if (const int rc = svc()->VideoWallDeleteSubWndAudioOut(taken.lWallId, taken.nWndId,
                                                                taken.nSubWndId, taken.audio))
            wallAudioShowError(rc);
    }

    // The choice is the live wall's: an offline canvas does not change it.
    if (movePanes)
        wallAudioChoices().insert(wallId, chosen > 0 ? chosen : -1);
    // The panes of this wall that have sound move to the chosen output, or
    // lose their sound with "No output".
    auto mine = outs.find(wallId);
    if (!movePanes || mine == outs.end())
        return true;
    for (CVideoWallAudioOut out : mine->second) {
        int rc = 0;
        if (chosen > 0) {
            out.audio.lAudioChnId = chosen;
            rc = svc()->VideoWallSetSubWndAudioOut(wallId, out.nWndId, out.nSubWndId, out.audio);
        } else {
            rc = svc()->VideoWallDeleteSubWndAudioOut(wallId, out.nWndId, out.nSubWndId, out.audio);
        }
        if (rc != 0) {
            wallAudioShowError(rc);
            break;
        }
    }
    return true;
}

qint64 WallAudioOutOf(qint64 wallId)
{
    std::list<long long> ids;
    if (svc()->VideoWallGetAudioOutChnlList(wallId, ids) != 0 || ids.empty())
        return 0;
    std::map<long long, std::list<CVideoWallAudioOut>> outs;
    if (svc()->VideoWallGetAudioOutInfoList(outs) == 0) {
        auto mine = outs.find(wallId);
        if (mine != outs.end() && !mine->second.empty())
            return mine->second.back().audio.lAudioChnId;
    }
    const qint64 choice = wallAudioChoices().value(wallId, 0);
    if (choice < 0)
        return 0;
    if (choice > 0 && std::find(ids.begin(), ids.end(), choice) != ids.end())
        return choice;
    return ids.front();
}

#include "moc_wall_audio.cpp"
