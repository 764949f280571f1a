/*
 * Runs the schedule page: a channel tree on the left and, on the right, the plan of the chosen
 * channel in a RecPlanEdit. A selection goes through SelectChannel, which first settles unsaved
 * edits and then lets showChannel load the plan into m_savedPlan and m_editPlan. The editor holds
 * the periods while they are edited, so GetPlan has to bring them back into m_editPlan before it
 * is compared, stored or copied. The enabled state of m_save doubles as the sign that the channel
 * may have edits to keep.
 */
#include "schedule/recplan_form.h"

#include "dialogs/page_messages.h"
#include "schedule/recplan_copy_to.h"
#include "schedule/recplan_edit.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"

#include "service_manager.h"
#include "svc_errors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Passed to both channel queries, so device and group views of the tree are filtered alike.
constexpr unsigned int kRecplanFormScheduleMask = 4096;

} // namespace

RecPlanChnPanel::RecPlanChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(false, false, false, false);
}

void RecPlanChnPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                        std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        deviceIds, CHANNEL_TYPE_VIDEO, kRecplanFormScheduleMask, channelsByDevice);
    if (rc != 0)
        PageMessages::ShowError(rc);
}

void RecPlanChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(
        groupId, CHANNEL_TYPE_VIDEO, kRecplanFormScheduleMask, channels);
    if (rc != 0)
        PageMessages::ShowError(rc);
}

RecPlanForm::RecPlanForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("RecPlanForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(1);
    outer->addWidget(splitter);

    // Frames created with the splitter as parent become its panes by themselves, in creation
    // order: left first, then right.
    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("PanelBackgroud1InRecplan"));
    left->setMinimumWidth(150);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(10, 10, 0, 0);
    leftLayout->setSpacing(0);
    auto* title = new QLabel(tr("Camera"), left);
    title->setObjectName(QStringLiteral("PanelCtrl1"));
    title->setFixedHeight(25);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    leftLayout->addWidget(title);
    m_panel = new RecPlanChnPanel(left);
    m_panel->setObjectName(QStringLiteral("groupPanelWidget"));
    leftLayout->addWidget(m_panel, 1);

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* rightLayout = new QVBoxLayout(right);
    auto* top = new QFrame(right);
    top->setObjectName(QStringLiteral("s2lBotTopFrame"));
    top->setFixedHeight(40);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(6);
    m_enable = new CustomCheck(top);
    m_enable->setObjectName(QStringLiteral("openCheckBox"));
    m_enable->SetText(tr("Enable"));
    m_storage = new QPushButton(tr("Storage Capacity"), top);
    m_storage->setObjectName(QStringLiteral("CommandLinkBtn"));
    m_storage->setCursor(Qt::PointingHandCursor);
    topRow->addWidget(m_enable);
    topRow->addWidget(m_storage);
    topRow->addStretch();
    rightLayout->addWidget(top);
    m_editor = new RecPlanEdit(right);
    m_editor->setObjectName(QStringLiteral("oLocalPlan"));
    m_editor->setMinimumHeight(500);
    rightLayout->addWidget(m_editor);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_save = new CustomMainBtn(right);
    m_save->setObjectName(QStringLiteral("oLocalSaveBtn"));
    m_save->setText(tr("Save"));
    m_save->setFixedHeight(30);
    m_copy = new CustomSecBtn(right);
    m_copy->setObjectName(QStringLiteral("oLocalCopyBtn"));
    m_copy->setText(tr("Copy To"));
    m_copy->setFixedHeight(30);
    buttons->addWidget(m_save);
    buttons->addWidget(m_copy);
    rightLayout->addLayout(buttons);
    rightLayout->addStretch();
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // Nothing is selected yet, so the page starts locked; the disabled m_save also makes
    // AskSaveChanges return at once.
    m_copy->setEnabled(false);
    m_save->setEnabled(false);
    m_storage->hide();
    m_enable->SetEnabled(false);
    m_editor->SetEditable(false);
    m_editor->SetPlan(m_editPlan.plan);
    m_panel->SetThemeColor(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_598));

    connect(m_panel, &DevicePanel::sel_changed, this, &RecPlanForm::OnSelChanged);
    connect(m_enable, QOverload<>::of(&CustomCheck::clicked), this,
            &RecPlanForm::on_openCheckBox_clicked);
    connect(m_save, &QPushButton::clicked, this, &RecPlanForm::on_oLocalSaveBtn_clicked);
    connect(m_copy, &QPushButton::clicked, this, &RecPlanForm::on_oLocalCopyBtn_clicked);
    connect(m_storage, &QPushButton::clicked, this, &RecPlanForm::on_localStorageBtn_clicked);
    m_events.Attach({EVENT_GROUP_SKIN});
}

RecPlanForm::~RecPlanForm()
{
    // Detaching comes first so that no skin event is delivered to a form whose parts are being
    // destroyed.
    m_events.Detach();
}

QPushButton* RecPlanForm::SaveButton() const
{
    return m_save;
}

QPushButton* RecPlanForm::CopyButton() const
{
    return m_copy;
}

void RecPlanForm::RefreshPage()
{
    // A new session: the last user's edit was asked of them, or their
    // session ended without them; the next user is never asked about it.
    m_panel->RefreshTreeLater();
    showChannel(-1);
}

bool RecPlanForm::SessionMayEnd()
{
    // Refuses only when the user chose to save and the service failed to store the plan; declining
    // to save lets the session end.
    return AskSaveChanges();
}

void RecPlanForm::showEvent(QShowEvent* event)
{
    PageForm::showEvent(event);
    activateWindow();
    SetDefaultButton(m_save);
}

void RecPlanForm::onEventReport(const ServiceEvent& event)
{
    // The colour passed in the constructor belongs to the skin of that moment, so it is fetched
    // again.
    if (event.code == SvcEvent::SKIN_CHANGED)
        m_panel->SetThemeColor(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_598));
}

void RecPlanForm::OnSelChanged()
{
    SelectChannel(m_panel->GetCurrentItemId(TREE_NODE_CHANNEL));
}

void RecPlanForm::EnableControls(bool on)
{
    m_copy->setEnabled(on);
    m_save->setEnabled(on);
    m_storage->setVisible(on);
    m_enable->SetEnabled(on);
    m_editor->SetEditable(on);
}

void RecPlanForm::SelectChannel(qint64 id)
{
    if (!AskSaveChanges()) {
        // The edits that could not be stored stay, on their own channel.
        m_panel->OnSetSelectChn(m_channelId);
        return;
    }
    showChannel(id);
}

void RecPlanForm::showChannel(qint64 id)
{
    // Everything is emptied and locked before the first query, so the early returns up to the plan
    // query leave a blank page with m_save off and no edits to ask about. An id of -1 stops right
    // there.
    m_enable->SetChecked(false);
    EnableControls(false);
    m_editor->ResetPlan();
    m_channelId = id;
    if (id == -1)
        return;
    // The low 32 bits of a channel id hold the device id, widened again with its sign. Channel
    // 0x300000007 gives device 7, and a low half of 0xffffffff gives -1.
    m_deviceId = static_cast<qint64>(static_cast<qint32>(id & 0xffffffffLL));
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    if (const int rc = svc->DevGetElement(m_deviceId, device)) {
        PageMessages::ShowError(rc);
        return;
    }
    if (!SvcIsOnlineStatus(device.status))
        return;
    CLocalRecordPlanBean plan;
    const int rc = svc->CameraGetLocalRecordPlan(m_channelId, plan);
    // NOT_SUPPORTED is not reported as an error: the flow goes on, shows what is in plan and then
    // leaves the controls locked.
    if (rc != 0 && rc != SvcErr::NOT_SUPPORTED) {
        PageMessages::ShowError(rc);
        return;
    }
    m_savedPlan = plan;
    m_editPlan = plan;
    // Has to come before SetPlan, which strips holidays according to this flag.
    if (rc == 0)
        m_editor->SetHolidayEnabled(plan.holidayFlag != 0);
    m_editor->SetPlan(m_editPlan.plan);
    if (rc == SvcErr::NOT_SUPPORTED) {
        EnableControls(false);
        return;
    }
    EnableControls(true);
    if (plan.enabled) {
        m_enable->SetChecked(true);
        m_storage->setVisible(plan.capacityFlag != 0);
    } else {
        // A switched-off plan keeps the periods locked, yet the switch, saving and copying stay
        // usable.
        EnableControls(false);
        m_save->setEnabled(true);
        m_enable->SetEnabled(true);
        m_copy->setEnabled(true);
    }
}

bool RecPlanForm::AskSaveChanges()
{
    // True means the caller may go on: nothing to save, no difference, the user declined, or the
    // plan was stored. False is left for a failed store, after which the edits must be kept.
    if (!m_save->isEnabled())
        return true;
    m_editor->GetPlan(m_editPlan.plan);
    if (m_editPlan == m_savedPlan)
        return true;
    if (PageMessages::AskYesNo(tr("The recording schedule has been changed. Save the settings?"))
        != 1)
        return true;
    const int rc = CServiceManager::GetInstance()->CameraSetLocalRecordPlan(m_channelId,
                                                                            m_editPlan);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return false;
    }
    PageMessages::ShowPop(1, tr("Configuration succeeded"));
    m_savedPlan = m_editPlan;
    return true;
}

void RecPlanForm::on_openCheckBox_clicked()
{
    if (m_enable->IsChecked()) {
        EnableControls(true);
        // The defaults go into a copy, so a failed query leaves m_editPlan as it was.
        CLocalRecordPlanBean plan = m_editPlan;
        const int rc = CServiceManager::GetInstance()->CameraGetDefaultLocalRecordPlan(m_channelId,
                                                                                       plan);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return;
        }
        m_editPlan = plan;
        m_editPlan.storeSrc.fields[0] = 0;
        // Set by hand, whatever the default plan says. Nothing is stored yet: m_savedPlan still
        // holds the old state, so AskSaveChanges can notice the change.
        m_editPlan.enabled = 1;
        m_storage->setVisible(m_editPlan.capacityFlag != 0);
        m_editor->SetHolidayEnabled(m_editPlan.holidayFlag != 0);
        m_editor->SetPlan(m_editPlan.plan);
        return;
    }
    // Switched off: saving stores the disabled state with an empty plan;
    // switching on again starts from the library's default plan.
    m_editPlan.enabled = 0;
    EnableControls(false);
    // The emptied plan enters m_editPlan through GetPlan when the user saves, copies or leaves the
    // channel.
    m_editor->ResetPlan();
    m_save->setEnabled(true);
    m_enable->SetEnabled(true);
    m_copy->setEnabled(true);
}

void RecPlanForm::on_oLocalSaveBtn_clicked()
{
    // GetPlan supplies just the schedule; the enabled flag and other settings already sit in
    // m_editPlan.
    m_editor->GetPlan(m_editPlan.plan);
    const int rc = CServiceManager::GetInstance()->CameraSetLocalRecordPlan(m_channelId,
                                                                            m_editPlan);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    PageMessages::ShowPop(1, tr("Configuration succeeded"));
    // Reached after success only; a failed save leaves the difference in place, so AskSaveChanges
    // will still ask.
    m_savedPlan = m_editPlan;
}

void RecPlanForm::on_oLocalCopyBtn_clicked()
{
    // Declared outside the block because the selection must outlive the dialog, which is destroyed
    // before the copy starts.
    QList<qint64> chosen;
    {
        RecPlanCopyTo dlg(QList<qint64>{m_deviceId}, this);
        if (m_modal.Run(dlg) != 1)
            return;
        dlg.GetSelected(chosen);
    }
    std::list<long long> ids(chosen.begin(), chosen.end());
    // Takes the plan as it stands in the editor, saved or not; m_savedPlan is left alone, so
    // copying does not count as saving.
    m_editor->GetPlan(m_editPlan.plan);
    // The copy runs as a batch task; a refusal (no right) is said at once.
    if (const int rc = CServiceManager::GetInstance()->CopyRecplan(ids, m_editPlan, 0))
        PageMessages::ShowError(rc);
}

void RecPlanForm::on_localStorageBtn_clicked()
{
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(m_deviceId, device);
}

#include "moc_recplan_form.cpp"
