/*
 * Offers manual control of alarm outputs in two forms: a dialog that reads a device's output
 * channels and hands them to a BatchProcessWdt, and a single row that drives one output by itself.
 * Static initialization here also registers with PaneHandOffs a function that opens the dialog for
 * a device id. The row works on its own copy of the channel, and ApplyState turns that copy's
 * alarmOutState into the button text, the icon and the blinking, so it has to follow each change
 * of the state.
 */
#include "panels/alarm_out_ctrl_dlg.h"

#include "dialogs/pop_info.h"
#include "pane/pane_hand_offs.h"
#include "panels/batch_process_wdt.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"
#include "svc_alarm_outputs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <list>

namespace {

// A video pane's alarm output control: the panes do not include this folder.
const bool g_paneRunner = (PaneHandOffs::SetAlarmOutRunner([](int deviceId, QWidget* parent) {
                               // The dialog can live on the stack because exec returns only once
                               // it is closed. The comma expression around the registration exists
                               // to give the constant a value; the call is what matters.
                               AlarmOutCtrlDlg dialog(deviceId, parent);
                               dialog.exec();
                           }),
                           true);

} // namespace

AlarmOutCtrlDlg::AlarmOutCtrlDlg(qint64 id, QWidget* parent)
    : DialogEx(parent)
{
    // Nothing reads the constant, so this mention stops a warning about an unused variable.
    Q_UNUSED(g_paneRunner);
    setObjectName(QStringLiteral("AlarmOutCtrlDlg"));
    resize(725, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(30); // the title bar
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(frame);
    m_pTabs->setObjectName(QStringLiteral("oBatchProcessWdt"));
    frameLayout->addWidget(m_pTabs);
    layout->addWidget(frame, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("TopBorderFrame"));
    bottom->setFixedHeight(50);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 8, 23, 12);
    bottomLayout->addStretch(1);
    auto* close = new CustomComBtn(bottom);
    close->setObjectName(QStringLiteral("oCancelBtn"));
    close->setText(tr("Close"));
    bottomLayout->addWidget(close);
    layout->addWidget(bottom);
    setWindowTitle(tr("Alarm Output Control"));
    SetTitle(windowTitle());

    std::list<CChannelBean> outputs;
    // The return code is not looked at: if the list stays empty, the panel below has no kind and
    // shows no action buttons.
    CServiceManager::GetInstance()->DevGetChannelList(id, CHANNEL_TYPE_ALARM_OUT, 1, outputs);
    connect(close, &QPushButton::clicked, this, &AlarmOutCtrlDlg::slotCancelBtnClicked);
    // The panel takes a reference and writes the states it reads into this list, so it needs a
    // named, changeable one. It then keeps its own copy, which lets this one go at the end of the
    // constructor.
    QList<CChannelBean> list(outputs.begin(), outputs.end());
    m_pPanel = new BatchProcessWdt(list, frame);
    // For a list of alarm outputs this unhides the Device column; for an empty list it only sets
    // the flag.
    m_pPanel->Model()->SetShowDevice(true);
    m_pTabs->addTab(m_pPanel, QString());
    // There is one tab with an empty title, so the bar would offer no choice.
    m_pTabs->tabBar()->hide();
}

AlarmOutCtrlDlg::~AlarmOutCtrlDlg() = default;

void AlarmOutCtrlDlg::slotCancelBtnClicked()
{
    close();
}

// ---------------------------------------------------------------- menu row

AlarmOutActionWdt::AlarmOutActionWdt(const CChannelBean& output, QWidget* parent)
    : QWidget(parent)
    , m_output(output)
{
    setObjectName(QStringLiteral("AlarmOutActionWdt"));
    setMinimumHeight(32);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(4, 0, 12, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(4);
    row->setContentsMargins(0, 0, 0, 0);
    m_pIcon = new QLabel(frame);
    m_pIcon->setObjectName(QStringLiteral("oOutIconLbl"));
    m_pIcon->setFixedSize(24, 24);
    m_pName = new QLabel(frame);
    m_pName->setObjectName(QStringLiteral("oOutChnNameLbl"));
    auto* separator = new QLabel(QStringLiteral("|"), frame);
    separator->setObjectName(QStringLiteral("AlarmOutSeparatorLbl"));
    separator->setFixedSize(10, 24);
    separator->setAlignment(Qt::AlignCenter);
    m_pButton = new QPushButton(frame);
    m_pButton->setObjectName(QStringLiteral("QuickSearchBtn"));
    row->addWidget(m_pIcon);
    row->addWidget(m_pName);
    row->addWidget(separator);
    row->addWidget(m_pButton);
    outer->addWidget(frame);

    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(m_output.chnId, device);
    // 0 stands for no icon. Kinds other than the four tested here leave both pixmaps null, and the
    // icon label then stays blank in each state.
    int normal = 0;
    int active = 0;
    if (device.kind == DEV_SUB_DOOR_STATION || device.kind == DEV_SUB_INTERCOM_36866) {
        normal = 238;
        active = 239;
    } else if (device.kind == DEV_SUB_CLOUD_INTERCOM_36870
               || device.kind == DEV_SUB_CLOUD_DOOR_STATION) {
        normal = 240;
        active = 241;
    }
    if (normal) {
        m_normal = QPixmap(StyleSheet::GetInstance()->GetStyle(normal));
        m_active = QPixmap(StyleSheet::GetInstance()->GetStyle(active));
    }
    m_pIcon->setPixmap(m_normal);
    // The number shown counts within the output's group, as its device
    // reports it.
    const int number = m_output.number;
    // Starts at 0 so that an output without a group keeps its number. In group 2 the number 203 is
    // shown as 203 - 100 * 2 = 3; a number of -1 gives the bare name.
    int group = 0;
    SvcAlarmOutputs::OutputGroup(m_output.chnId, group);
    m_pName->setText(number == -1 ? tr("Alarm Output")
                                  : tr("Alarm Output %1").arg(number - 100 * group));
    connect(m_pButton, &QPushButton::clicked, this, &AlarmOutActionWdt::slotOutOperationBtn);
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kBlinkMs);
    connect(m_pTimer, &QTimer::timeout, this, &AlarmOutActionWdt::slotShowHideDot);
    // Must come last, because it uses the button, the pixmaps and the timer created above.
    ApplyState();
}

AlarmOutActionWdt::~AlarmOutActionWdt() = default;

QString AlarmOutActionWdt::NameText() const
{
    return m_pName->text();
}

bool AlarmOutActionWdt::IsBlinking() const
{
    return m_pTimer->isActive();
}

void AlarmOutActionWdt::ApplyState()
{
    // State 0 is triggered and 1 is cleared. The button carries the action that is possible and
    // not the state, so a triggered output reads Clear.
    switch (m_output.alarmOutState) {
    case 0:
        m_pButton->setText(tr("Clear"));
        m_pButton->setEnabled(true);
        // Starting a running QTimer restarts its interval, so applying state 0 twice still leaves
        // one steady blink.
        m_pTimer->start();
        m_pIcon->setPixmap(m_active);
        break;
    case 1:
        m_pButton->setText(tr("Trigger"));
        m_pButton->setEnabled(true);
        m_pTimer->stop();
        m_pIcon->setPixmap(m_normal);
        break;
    default:
        m_pButton->setText(tr("Unknown"));
        // With the state not known, neither triggering nor clearing is offered.
        m_pButton->setEnabled(false);
        m_pTimer->stop();
        m_pIcon->setPixmap(m_normal);
        break;
    }
}

void AlarmOutActionWdt::slotOutOperationBtn()
{
    // A triggered output is cleared, a cleared one triggered; one in another
    // state is asked for its state again.
    const int action = m_output.alarmOutState == 0 ? 1 : m_output.alarmOutState == 1 ? 0 : 2;
    // The service call works on a list and reports through it, so the output goes in as a list of
    // one.
    std::list<CChannelBean> list{m_output};
    const int rc = CServiceManager::GetInstance()->SetAlarmOutputStatus(action, list);
    // The new state comes from the record and not from the action that was sent, and it is taken
    // over on failure too, so the row shows what the record holds after the call.
    m_output.alarmOutState = list.front().alarmOutState;
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
    ApplyState();
}

void AlarmOutActionWdt::slotShowHideDot()
{
    // A tick swaps the picture each 500 ms, so a full blink takes one second. The phase starts
    // false with the active icon showing, so the first tick brings the normal one.
    m_bPhase = !m_bPhase;
    m_pIcon->setPixmap(m_bPhase ? m_normal : m_active);
}

#include "moc_alarm_out_ctrl_dlg.cpp"
