/*
 * Edits the serial port, protocol and on/off times of one wall's screens, and switches their power
 * at once or after a delay. The constructor builds the widgets, fills the lists and then loads the
 * stored settings; OnSaveConfig writes them back through the same m_ctrl record. Power commands go
 * straight to the service and do not depend on saving. For a delayed turn-off the service receives
 * the delay, while m_delayTimer runs alongside only to take the notice down in time.
 */
#include "wall/wall_contral.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_time_edit.h"
#include "widgets/label_movie.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QMovie>
#include <QVBoxLayout>

namespace {

// Twelve hours. In milliseconds that is 720 * 60000 = 43200000, which fits the int product
// computed in OnSwitchOffAll.
constexpr int kMaxPowerDelayMinutes = 720;
// Used for both reading and writing the stored times, so the two directions must keep sharing it.
// Without an AM/PM part, Qt takes hh as 24-hour, as in 18:30:00.
const char* const kPowerTimeFormat = "hh:mm:ss";

} // namespace

// The order matters: BuildForm creates the widgets that everything else uses, and both lists must
// be filled before LoadSettings, which selects entries by their data.
WallContral::WallContral(WALL_ID wallId, QWidget* parent)
    : QWidget(parent)
    , m_wallId(wallId)
{
    BuildForm();
    pop_delayclose->hide();
    // Created without a parent, like the movie below, so the destructor has to delete both.
    m_delayTimer = new ClockTimer(nullptr);
    m_delayTimer->setSingleShot(true);
    connect(m_delayTimer, &ClockTimer::timeout, this, &WallContral::OnDelayTimeOut);
    m_movie = new QMovie(QStringLiteral(":/piccommon/gif/delaying.gif"));
    // Animated only while the delayed close is shown.
    PlayWhileVisible(icon, m_movie);

    // Serial ports are shown by position, whatever the device calls them.
    CVideoWallInfo wall;
    // Read for its device id, which the port query below needs.
    svc()->VideoWallGetWall(m_wallId, wall);
    std::list<CVideoWallComCfgInfo> ports;
    if (svc()->VideoWallGetComInfoList(wall.lDevId, ports) == 0) {
        // The number is only a label; the item data holds the device's own port id. Ports with the
        // ids 5 and 9 appear as COM1 and COM2, and choosing COM2 saves 9.
        int n = 0;
        for (const CVideoWallComCfgInfo& p : ports)
            oCOM->addItem(QStringLiteral("COM%1").arg(++n), QVariant::fromValue(p.comPortId));
    }
    // The data values are the protocol codes that are stored and looked up again, so entries may
    // be reordered but their codes must stay.
    oProtocal->addItem(QStringLiteral("UA"), 0);
    oProtocal->addItem(QStringLiteral("UA-A"), 1);
    oProtocal->addItem(QStringLiteral("MODBUS"), 2);
    delayedCheckBox->SetChecked(false);
    delayedCheckBox->SetText(tr("Turn Off In"));
    oDelayTime->setEnabled(false);

    openTimeEdit->SetTimeType(1);
    closeTimeEdit->SetTimeType(1);
    // The validator lets the field be empty while typing, so OnSwitchOffAll still has to check for
    // empty text.
    oDelayTime->setValidator(new QIntValidator(1, kMaxPowerDelayMinutes, oDelayTime));
    oDelayTime->SetNumberRange(kMaxPowerDelayMinutes, 1);
    oDelayTime->setText(QStringLiteral("10"));

    connect(oOnChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOnChkChanged);
    connect(oOffChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOffChkChanged);
    connect(delayedCheckBox->CheckBox(), &QCheckBox::stateChanged, this,
            &WallContral::OnDelayChkChanged);
    connect(saveButton, &QPushButton::clicked, this, &WallContral::OnSaveConfig);
    connect(openAllButton, &QPushButton::clicked, this, &WallContral::OnSwitchOnAll);
    connect(closeAllButton, &QPushButton::clicked, this, &WallContral::OnSwitchOffAll);
    connect(oCancelBtn, &QPushButton::clicked, this, &WallContral::OnCanelSwitchOff);

    LoadSettings();
    // stateChanged fires only when a state really changes. A box that stays unticked during
    // loading emits nothing, so these calls bring each time field in line with its box.
    OnTimingOnChkChanged();
    OnTimingOffChkChanged();
    OnDelayChkChanged();
}

WallContral::~WallContral()
{
    delete m_delayTimer;
    delete m_movie;
}

// Only creates and arranges the widgets. Values, ranges and connections are set by the constructor
// afterwards.
void WallContral::BuildForm()
{
    resize(366, 538);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelWallCtrlBackgroud"));
    outer->addWidget(frame);
    auto* body = new QVBoxLayout(frame);

    auto* settings = new QFrame(frame);
    settings->setObjectName(QStringLiteral("WallBottomFrame"));
    auto* grid = new QGridLayout(settings);
    auto* comLabel = new QLabel(tr("Serial Port"), settings);
    comLabel->setObjectName(QStringLiteral("label"));
    oCOM = new CustomBaseComboBox(settings);
    oCOM->setObjectName(QStringLiteral("oCOM"));
    oCOM->setView(new QListView(oCOM));
    auto* protocolLabel = new QLabel(tr("Protocol"), settings);
    protocolLabel->setObjectName(QStringLiteral("label_2"));
    oProtocal = new CustomBaseComboBox(settings);
    oProtocal->setObjectName(QStringLiteral("oProtocal"));
    oProtocal->setView(new QListView(oProtocal));
    grid->addWidget(comLabel, 0, 0);
    grid->addWidget(oCOM, 0, 1);
    grid->addWidget(protocolLabel, 1, 0);
    grid->addWidget(oProtocal, 1, 1);
    auto* autoLabel = new QLabel(tr("Turn On/Off Screen Automatically"), settings);
    autoLabel->setObjectName(QStringLiteral("label_3"));
    grid->addWidget(autoLabel, 2, 0, 1, 2);
    oOnChk = new QCheckBox(tr("Turn On At"), settings);
    oOnChk->setObjectName(QStringLiteral("oOnChk"));
    openTimeEdit = new CustomTimeEdit(settings);
    openTimeEdit->setObjectName(QStringLiteral("openTimeEdit"));
    oOffChk = new QCheckBox(tr("Turn Off At"), settings);
    oOffChk->setObjectName(QStringLiteral("oOffChk"));
    closeTimeEdit = new CustomTimeEdit(settings);
    closeTimeEdit->setObjectName(QStringLiteral("closeTimeEdit"));
    for (CustomTimeEdit* e : {openTimeEdit, closeTimeEdit})
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    grid->addWidget(oOnChk, 3, 0);
    grid->addWidget(openTimeEdit, 3, 1);
    grid->addWidget(oOffChk, 4, 0);
    grid->addWidget(closeTimeEdit, 4, 1);
    saveButton = new CustomMainBtn(settings);
    saveButton->setObjectName(QStringLiteral("BtnWallCtrWidthMin"));
    saveButton->setText(tr("Save"));
    grid->addWidget(saveButton, 5, 1);
    body->addWidget(settings);

    openAllButton = new CustomSecBtn(frame);
    openAllButton->setText(tr("Turn On Screen"));
    body->addWidget(openAllButton);
    auto* offRow = new QHBoxLayout;
    closeAllButton = new CustomSecBtn(frame);
    closeAllButton->setText(tr("Turn Off Screen"));
    delayedCheckBox = new CustomCheck(frame);
    delayedCheckBox->setObjectName(QStringLiteral("delayedCheckBox"));
    oDelayTime = new CustomEdit(frame);
    oDelayTime->setObjectName(QStringLiteral("oDelayTime"));
    oDelayTime->setFixedWidth(40);
    auto* minutes = new QLabel(tr("min(s)"), frame);
    minutes->setObjectName(QStringLiteral("label_4"));
    minutes->setMargin(2);
    offRow->addWidget(closeAllButton);
    offRow->addWidget(delayedCheckBox);
    offRow->addWidget(oDelayTime);
    offRow->addWidget(minutes);
    offRow->addStretch();
    body->addLayout(offRow);
    // The casts give the braced list a single element type, which the loop needs because the
    // buttons are of different classes.
    for (CustomBtn* b :
         {static_cast<CustomBtn*>(saveButton), static_cast<CustomBtn*>(openAllButton),
          static_cast<CustomBtn*>(closeAllButton)}) {
        b->setMinimumSize(120, 30);
        b->setFixedHeight(30);
        b->setObjectName(QStringLiteral("BtnWallCtrWidthMin"));
    }

    // The last widget in the column before the stretch. While hidden it takes no room in the
    // layout, so the buttons above keep their place when it appears.
    pop_delayclose = new QFrame(frame);
    pop_delayclose->setObjectName(QStringLiteral("FrameWallCtrlDelay"));
    auto* notice = new QHBoxLayout(pop_delayclose);
    icon = new QLabel(pop_delayclose);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setFixedSize(54, 54);
    icon->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    delaylabel = new QLabel(tr("A timer has been set."), pop_delayclose);
    delaylabel->setObjectName(QStringLiteral("delaylabel"));
    delaylabel->setWordWrap(true);
    delaylabel->setStyleSheet(
        QStringLiteral("background-color:transparent;color:rgb(255,255,255)"));
    oCancelBtn = new CustomMainBtn(pop_delayclose);
    oCancelBtn->setObjectName(QStringLiteral("oCancelBtn"));
    oCancelBtn->setText(tr("Cancel"));
    notice->addWidget(icon);
    notice->addWidget(delaylabel, 1);
    notice->addWidget(oCancelBtn);
    body->addWidget(pop_delayclose);
    body->addStretch();
}

// Each failed query ends the loading, and the widgets not yet reached keep their initial state.
// The times are therefore not read if the port settings could not be.
void WallContral::LoadSettings()
{
    if (m_wallId == -1) {
        UiLog(4, "UI/wall_contral", __LINE__, QStringLiteral("Invalid wall"));
        return;
    }
    if (svc()->VideoWallGetScreenCtrlInfo(m_wallId, m_ctrl) != 0)
        return;
    // findData gives -1 for a port the device does not list, which leaves the box without a
    // selection. With ports 5 and 7 listed and 9 stored, nothing is selected, and saving then
    // stores 0.
    oCOM->setCurrentIndex(oCOM->findData(QVariant::fromValue(m_ctrl.comPortId)));
    oProtocal->setCurrentIndex(oProtocal->findData(m_ctrl.ctrlProtocol));
    CVideoWallTimingSwitchInfo timing;
    if (svc()->VideoWallGetTimingSwitchInfo(m_wallId, timing) != 0)
        return;
    oOnChk->setChecked(timing.switchOnEnable != 0);
    oOffChk->setChecked(timing.switchOffEnable != 0);
    const QTime on = QTime::fromString(QString::fromStdString(timing.switchOnTime),
                                       kPowerTimeFormat);
    const QTime off = QTime::fromString(QString::fromStdString(timing.switchOffTime),
                                        kPowerTimeFormat);
    // Text that does not match the format gives an invalid QTime; the field then keeps the time it
    // already shows.
    if (on.isValid())
        openTimeEdit->setTime(on);
    if (off.isValid())
        closeTimeEdit->setTime(off);
}

// Runs each time the panel is shown, also when its tab page becomes current, so Save regains the
// focus after switching walls.
void WallContral::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    saveButton->setFocus();
    SetDefaultButton(saveButton);
}

void WallContral::ShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

void WallContral::ShowDone()
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Operation succeeded.")));
}

// Touches the notice only. Stopping m_delayTimer is left to the callers.
void WallContral::HideDelayNotice()
{
    pop_delayclose->hide();
}

// Like the next two slots, called directly by the constructor as well, so it reads the box itself
// and takes no state argument.
void WallContral::OnTimingOnChkChanged()
{
    openTimeEdit->setEnabled(oOnChk->isChecked());
}

void WallContral::OnTimingOffChkChanged()
{
    closeTimeEdit->setEnabled(oOffChk->isChecked());
}

void WallContral::OnDelayChkChanged()
{
    oDelayTime->setEnabled(delayedCheckBox->IsChecked());
}

void WallContral::OnSaveConfig()
{
    // Checked before anything is sent, so a rejected save leaves both stored records as they were.
    if (openTimeEdit->time() == closeTimeEdit->time()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The turn on/off times must be different.")));
        return;
    }
    // Only these two members of the record loaded by LoadSettings are replaced; whatever else it
    // holds goes back unchanged. Without a selection, 0 is stored.
    m_ctrl.comPortId = oCOM->currentIndex() >= 0 ? oCOM->currentData().toUInt() : 0u;
    m_ctrl.ctrlProtocol = oProtocal->currentIndex() >= 0 ? oProtocal->currentData().toInt() : 0;
    // A failed port save does not keep the times from being saved, but it is
    // reported, and success is only claimed when both were stored.
    const int portRc = svc()->VideoWallSetScreenCtrlInfo(m_wallId, m_ctrl);
    if (portRc != 0)
        ShowError(portRc);
    CVideoWallTimingSwitchInfo timing;
    timing.switchOnEnable = oOnChk->isChecked() ? 1 : 0;
    timing.switchOffEnable = oOffChk->isChecked() ? 1 : 0;
    // A time is passed on only for a ticked switch; the one shown beside an unticked box is not
    // sent.
    if (timing.switchOnEnable)
        timing.switchOnTime = openTimeEdit->time().toString(kPowerTimeFormat).toStdString();
    if (timing.switchOffEnable)
        timing.switchOffTime = closeTimeEdit->time().toString(kPowerTimeFormat).toStdString();
    const int rc = svc()->VideoWallSetTimingSwitchInfo(m_wallId, timing);
    if (rc != 0)
        ShowError(rc);
    else if (portRc == 0)
        ShowDone();
}

// Acts at once, whatever the delay box says. If the service refuses, the error is shown and the
// delay notice stays as it was.
void WallContral::OnSwitchOnAll()
{
    const int rc = svc()->VideoWallManualSwitchPower(m_wallId, SCREEN_SWITCH_ON);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    HideDelayNotice();
    ShowDone();
}

// The delay box chooses the path: ticked, the service is given the minutes and the notice appears
// in place of the success message; unticked, the screens are switched off immediately.
void WallContral::OnSwitchOffAll()
{
    if (delayedCheckBox->IsChecked()) {
        // Without this check, toInt would turn empty text into a delay of 0 minutes.
        if (oDelayTime->text().isEmpty()) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, tr("Please set a timer to turn off the screen.")));
            return;
        }
        CVideoWallDelaySwitchInfo delay;
        delay.delayEnable = 1;
        delay.delayMinutes = oDelayTime->text().toInt();
        const int rc = svc()->VideoWallDelaySwitchPower(m_wallId, delay);
        if (rc != 0) {
            ShowError(rc);
            return;
        }
        // Started only after the service accepted the delay, so the notice never announces a
        // refused one. The timer takes milliseconds: 10 minutes become 600000.
        m_delayTimer->start(delay.delayMinutes * 60000);
        pop_delayclose->show();
        return;
    }
    const int rc = svc()->VideoWallManualSwitchPower(m_wallId, SCREEN_SWITCH_OFF);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    ShowDone();
    // The screens are off already, so the countdown of an earlier delayed turn-off has nothing
    // left to announce.
    if (m_delayTimer->isActive())
        m_delayTimer->stop();
    HideDelayNotice();
}

// The service is asked first. If it refuses, the timer and the notice stay, because the delayed
// turn-off has not been cancelled.
void WallContral::OnCanelSwitchOff()
{
    const int rc = svc()->VideoWallDelDelaySwitchPower(m_wallId);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    ShowDone();
    // An inactive timer has either run out or been stopped, and the notice was hidden on that
    // occasion.
    if (m_delayTimer->isActive()) {
        m_delayTimer->stop();
        HideDelayNotice();
    }
}

// Sends no power command: the service got the delay in OnSwitchOffAll, and here only the notice
// goes.
void WallContral::OnDelayTimeOut()
{
    HideDelayNotice();
}

#include "moc_wall_contral.cpp"
