/*
 * Hosts the alarm list and the message list as two pages of one frameless window and switches
 * between them. The slots that open a page go through ShowPage, which sets the title, the page,
 * the alarm-only controls and m_bShown together. The sound state lives in the library's alarm
 * settings: a click writes it there, and the reported change comes back through
 * OnAlarmSoundChanged to update m_bAlarmSound and the button.
 */
#include "alarm/frame_pop.h"

#include "ui_frame_pop.h"

#include "alarm/pop_alarm_list.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_info_list.h"
#include "skin/style_sheet.h"

#include "service_manager.h"
#include "svc_event_codes.h"
#include "svc_sys_config.h"

namespace {

// Both values are positions in the stacked widget; ShowPage takes any other number as a request to
// close the panel.
constexpr int kAlarmPage = 0;
constexpr int kInfoPage = 1;

} // namespace

FramePop::FramePop(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::FramePop)
{
    ui->setupUi(this);
    ui->checkLinkView->SetText(tr("Display Link Video"));
    ui->frameTitle->setObjectName(QStringLiteral("OptUpPanelBKG"));
    // Renamed only after setupUi, which connects on_pushButton_clicked by the button's name in the
    // form; an earlier change of name would lose that connection.
    ui->pushButton->setObjectName(QStringLiteral("TitleClose"));
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);

    m_pAlarmList = new PopAlarmList(this);
    m_pInfoList = new PopInfoList(this);
    // Inserting at 0 and then at 1 makes the positions match the constants, whatever pages the
    // form itself brings.
    ui->stackedWidget->insertWidget(kAlarmPage, m_pAlarmList);
    ui->stackedWidget->insertWidget(kInfoPage, m_pInfoList);
    // The panel stays above every window: alarm previews open beside it.
    m_pAlarmList->Model()->m_pPreviewAnchor = this;
    m_bLinkVideo = false;
    m_bShown = false;

    connect(PopInfo::GetInstance(), &PopInfo::show_history, this, &FramePop::OnShowHistoryMsg);
    connect(m_pAlarmList, &PopAlarmList::showAlarmRecSig, this, &FramePop::showAlarmRecord);
    connect(this, &FramePop::alarmSound_changed, this, &FramePop::UpdateAlarmSound);
    connect(ui->checkLinkView, &CustomCheck::toggled, this, &FramePop::showLinkView);
    // Set after the connection above, so that a toggle it causes reaches showLinkView and
    // m_bLinkVideo follows. Objects connected to showViewSig later miss that signal and have to
    // ask LinkVideo().
    ui->checkLinkView->SetChecked(true);

    CServiceManager* svc = CServiceManager::GetInstance();
    // Attached before the setting is read, so that a change made in between is not missed.
    m_soundEvents.Attach(&CServiceManager::AlarmSoundAttachEvent,
                         &CServiceManager::AlarmSoundDetachEvent);
    CAlarmParam param;
    svc->GetSysConfig(SysConfigId::ALARM, &param);
    m_bAlarmSound = param.soundEnabled != 0;
    UpdateAlarmSound();
    m_events.Attach({EVENT_GROUP_SKIN});
}

FramePop::~FramePop()
{
    // Both observers end up in UpdateAlarmSound, which uses ui, so they are detached before ui is
    // deleted.
    m_soundEvents.Detach();
    m_events.Detach();
    delete ui;
}

void FramePop::OnAlarmSoundChanged(const int& soundOn)
{
    m_bAlarmSound = soundOn != 0;
    // The button is redrawn through this signal, which the constructor connects to
    // UpdateAlarmSound.
    emit alarmSound_changed();
}

void FramePop::OnReportEvent(const ServiceEvent&)
{
    // The skin changed: the sound button's pictures follow it.
    UpdateAlarmSound();
}

void FramePop::SetMainFrame(QWidget* frame)
{
    m_pAlarmList->Model()->m_pPreviewParent = frame;
}

void FramePop::ClearAlarms()
{
    m_pAlarmList->ClearAlarms();
}

int FramePop::CurrentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void FramePop::ShowPage(int page)
{
    if (page == kAlarmPage) {
        show();
        ui->label->setText(tr("Latest Alarm"));
        ui->stackedWidget->setCurrentIndex(kAlarmPage);
        ui->btnAlarmSound->show();
        ui->checkLinkView->show();
        m_bShown = true;
    } else if (page == kInfoPage) {
        show();
        ui->label->setText(tr("Message"));
        ui->stackedWidget->setCurrentIndex(kInfoPage);
        ui->btnAlarmSound->hide();
        ui->checkLinkView->hide();
        m_bShown = true;
    } else {
        hide();
        m_bShown = false;
    }
}

void FramePop::showAlarmWin_slot()
{
    // Works as a toggle: a hidden panel or one on the message page goes to the alarms, while one
    // already on the alarms closes.
    if (isHidden() || CurrentPage() == kInfoPage) {
        ShowPage(kAlarmPage);
    } else {
        hide();
        m_bShown = false;
    }
}

void FramePop::showInfoWin_slot()
{
    if (isHidden() || CurrentPage() == kAlarmPage) {
        ShowPage(kInfoPage);
    } else {
        hide();
        m_bShown = false;
    }
}

void FramePop::OnShowHistoryMsg()
{
    // Unlike showInfoWin_slot this never closes the panel: if the messages already show, nothing
    // happens.
    if (isHidden() || CurrentPage() == kAlarmPage)
        ShowPage(kInfoPage);
}

void FramePop::HiddenAlarmForm()
{
    // m_bShown keeps its value, so IsAlarmWinShown still tells whether the panel should come back.
    hide();
}

void FramePop::showAlarmRecord()
{
    hide();
    emit show_alarm_record();
}

void FramePop::UpdateAlarmSound()
{
    ui->btnAlarmSound->setStyleSheet(StyleSheet::GetInstance()->GetStyle(
        m_bAlarmSound ? StyleId::SHEET_511 : StyleId::SHEET_512));
}

void FramePop::on_pushButton_clicked()
{
    hide();
    m_bShown = false;
}

void FramePop::on_btnAlarmSound_clicked()
{
    // Only the record changes here; the library's notification repaints
    // every sound button, this one included.
    const bool on = !m_bAlarmSound;
    m_bAlarmSound = on;
    CServiceManager* svc = CServiceManager::GetInstance();
    CAlarmParam param;
    // The whole record is written back below, so it is read first to keep its other fields as they
    // are.
    svc->GetSysConfig(SysConfigId::ALARM, &param);
    param.soundEnabled = on ? 1 : 0;
    svc->SetSysConfig(SysConfigId::ALARM, &param);
}

void FramePop::showLinkView(bool checked)
{
    // Stored before the signal, so that a receiver calling LinkVideo() gets the new value.
    m_bLinkVideo = checked;
    emit showViewSig(checked);
}

#include "moc_frame_pop.cpp"
