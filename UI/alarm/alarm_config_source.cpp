/*
 * Lets the user pick an alarm type in a tree and add the devices or channels that raise it to the
 * plan's source list. A click on a type sets m_group and m_type and narrows the resource tree to
 * match; the add button later turns the checked ids into source records from those same two
 * values. Group numbers 5000 to 5008 drive the whole flow, so the tree building, ShowGroup,
 * SourceFor and the add button must agree on them. Adding or removing a sub-type changes the
 * service's offered set, after which the type tree is built afresh.
 */
#include "alarm/alarm_config_source.h"

#include "alarm/alarm_config_src_list.h"
#include "alarm/alarm_config_sub_type.h"
#include "common/client_log.h"
#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"
#include "texts/alarm_texts.h"
#include "trees/device_kinds.h"
#include "ui_alarm_config_source.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr int kRebuildDelayMs = 500;

} // namespace

AlarmSrcPanel::AlarmSrcPanel(QWidget* parent)
    : DevicePanel(parent)
{
    InitPanel(true, false, false, false);
}

// The three values are stored before Reload, since the overrides below read them when they choose
// devices and channels.
void AlarmSrcPanel::Configure(const QSet<int>& kinds, int channelType, int bellKind)
{
    m_kinds = kinds;
    m_channelType = channelType;
    m_bellKind = bellKind;
    Reload();
}

void AlarmSrcPanel::KeepBellKind(std::list<CChannelBean>& channels) const
{
    // The bell kind matters for doorbell channels only. With kind 1 asked, for example, a channel
    // whose extAlarmKind is 0 is removed, while kAnyBell keeps both.
    if (m_channelType != CHANNEL_TYPE_DOORBELL || m_bellKind == kAnyBell)
        return;
    channels.remove_if([this](const CChannelBean& c) { return c.extAlarmKind != m_bellKind; });
}

bool AlarmSrcPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    if (!m_kinds.contains(device.kind))
        return false;
    // In device mode no channels are fetched, so a device must show without any, and a channel
    // count would mean nothing.
    alwaysShow = m_channelType == AlarmConfigSource::kDeviceMode;
    m_bShowCount = m_channelType != AlarmConfigSource::kDeviceMode;
    return true;
}

void AlarmSrcPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                      std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    if (m_channelType == AlarmConfigSource::kDeviceMode)
        return; // the devices themselves are the sources
    const unsigned int mask = m_channelType == CHANNEL_TYPE_VIDEO ? 1 : 0;
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(
            deviceIds, tagChannelType(m_channelType), mask, channelsByDevice)) {
        PageMessages::ShowError(rc);
        return;
    }
    for (auto& entry : channelsByDevice)
        KeepBellKind(entry.second);
}

void AlarmSrcPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    // Cleared first, so device mode gives an empty list. A failed query shows no message here,
    // unlike the device query above.
    channels.clear();
    if (m_channelType == AlarmConfigSource::kDeviceMode)
        return;
    const unsigned int mask = m_channelType == CHANNEL_TYPE_VIDEO ? 1 : 0;
    if (CServiceManager::GetInstance()->OrgGetExtChnList(
            organisationId, tagChannelType(m_channelType), mask, channels)
        == 0) {
        KeepBellKind(channels);
    }
}

AlarmConfigSource::AlarmConfigSource(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigSource)
{
    // The add button connects by its name here.
    ui->setupUi(this);
    m_typeTree = ui->oAlarmTypeTree;
    m_resources = ui->oResourceTree;
    m_list = ui->oSrcList;
    btnAdd = ui->btnAdd;
    // These names replace the form's own only after setupUi, which needed the name btnAdd to
    // connect on_btnAdd_clicked.
    ui->frame->setObjectName(QStringLiteral("TableViewframe"));
    ui->btnTypeTitle->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnSrcTitle->setObjectName(QStringLiteral("PanelCtrl"));
    btnAdd->setObjectName(QStringLiteral("btnStep1"));

    m_model = new TreeModel(m_typeTree, false, this);
    m_delegate = new TreeItemDelegate(true, false, this);
    m_typeTree->setModel(m_model);
    m_typeTree->setItemDelegate(m_delegate);
    m_list->SetEditable(true);
    // Nothing picked yet: the resource tree offers nothing.
    m_resources->Configure({}, kDeviceMode);
    connect(m_typeTree, &TreeViewEx::click_left_button, this,
            &AlarmConfigSource::OnClickAlarmTypeTree);
    connect(m_typeTree, &TreeViewEx::mouse_over_button, this,
            &AlarmConfigSource::OnMouseOverTreeButton);
}

AlarmConfigSource::~AlarmConfigSource()
{
    delete ui;
}

void AlarmConfigSource::SetAlarmSrcList(const std::list<CAlarmLinkRule>& rules)
{
    // A plan may use sub-types the operator has since dropped from the offered
    // sets; they are offered again so that its sources show under their group.
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& r : rules) {
        sources.append(r.source);
        if (r.source.subType > 0)
            svc->CheckAlarmSubType(r.source.subType);
    }
    m_list->SetAlarmSrcList(sources);
    // Comes after the loop, because the tree is built from the sub-types the service offers at
    // this moment.
    InitAlarmType();
}

void AlarmConfigSource::GetAlarmSrcList(QList<CAlarmSrcBean>& sources) const
{
    m_list->GetAlarmSrcList(sources);
}

// Builds the type tree from scratch out of the service's current types. It serves the first load
// as well as each change of the sub-types, and leaves out groups this installation does not have.
void AlarmConfigSource::InitAlarmType()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceVerInfo version;
    svc->GetDevVersion(version);
    auto hasProduct = [&version](int code) {
        for (const CDeviceVerEntry& e : version.entries) {
            if (e.code == code)
                return true;
        }
        return false;
    };
    CCustomizedInfo product;
    svc->GetSysConfig(SysConfigId::CUSTOMIZED, &product);
    m_model->BeginUpdate(false);
    for (int group = 5000; group <= 5008; ++group) {
        // Groups 5005 and 5006 need their product code among the version entries, and 5007 needs
        // the external alarm flag; the other groups are shown without a condition.
        if ((group == 5005 && !hasProduct(10)) || (group == 5006 && !hasProduct(14))
            || (group == 5007 && version.externalAlarm == 0)) {
            continue;
        }
        TreeItem* parent = nullptr;
        // Group 5008 gets no heading, so its types are added at the top level with a null parent.
        if (group != 5008) {
            TreeItem g(TreeNode(TREE_NODE_ORG, qlonglong(group),
                                group == 5001 ? QString::fromStdString(product.productName)
                                              : GetAlarmGroupText(group)));
            g.iconPath = QStringLiteral(":/piccommon/tree/folder_expand.png");
            g.expanded = true;
            // Only the two groups with editable sub-types get button 100 on the heading and 101 on
            // their entries; OnClickAlarmTypeTree tells its actions apart by these ids.
            if (group == 5005 || group == 5006)
                g.SetButtons(
                    {{100, StyleSheet::GetInstance()->GetStyle(StyleId::BUTTON_ADD_NORMAL)}});
            parent = m_model->AddItem(g, nullptr);
        }
        std::list<long long> types;
        svc->GetAlarmType(group, types);
        const bool subTypes = group == 5005 || group == 5006;
        for (long long code : types) {
            // Recovery alarms are not offered. The test is skipped for 5005, 5006 and 5007, whose
            // codes are sub-types or bell kinds and not alarm types, so IsRecoverAlarm would be
            // asked about the wrong numbering.
            if (!subTypes && group != 5007 && svc->IsRecoverAlarm(int(code)) == 1)
                continue;
            TreeItem t;
            t.bean.id = qlonglong(code);
            t.bean.kind = TREE_NODE_ALARM_TYPE;
            // The texts use the same pairs as SourceFor: code 3 in group 5006 is named as sub-type
            // 3 of alarm 801, in group 5005 as sub-type 3 of alarm 701.
            if (group == 5007)
                t.bean.name = GetEmergencyBellText(int(code));
            else if (group == 5006)
                t.bean.name = GetAlarmTypeText(801, code);
            else if (group == 5005)
                t.bean.name = GetAlarmTypeText(701, code);
            else
                t.bean.name = GetAlarmTypeText(int(code), 0);
            if (subTypes)
                t.SetButtons({{101, QStringLiteral(":/piccommon/button/delete_normal.png")}});
            m_model->AddItem(t, parent);
        }
    }
    m_model->EndUpdate(true, false);
    m_typeTree->expandAll();
}

void AlarmConfigSource::ShowGroup(int group, int type)
{
    switch (group) {
    // Groups 5000 and 5001 are the ones in device mode. on_btnAdd_clicked reads checked devices
    // for exactly these two and channels for the rest, so a change here must be made there too.
    case 5000: m_resources->Configure(DeviceKinds::All(), kDeviceMode); break;
    case 5001: m_resources->Configure({32}, kDeviceMode); break;
    case 5002:
    case 5003: m_resources->Configure(DeviceKinds::Video(), CHANNEL_TYPE_VIDEO); break;
    case 5004: m_resources->Configure(DeviceKinds::AllWithSystem(), CHANNEL_TYPE_ALARM_IN); break;
    case 5005: m_resources->Configure({64, 4096}, CHANNEL_TYPE_ACCESS_POINT); break;
    case 5006: m_resources->Configure({64, 8192}, CHANNEL_TYPE_DOOR); break;
    case 5007:
        // The clicked item is the emergency-bell kind.
        m_resources->Configure(DeviceKinds::AllWithSystem(), CHANNEL_TYPE_DOORBELL, type);
        break;
    default:
        UiLog(4, __FILE__, __LINE__, QStringLiteral("Invalid alarm group %1").arg(group));
        break;
    }
}

// Serves the item buttons as well as plain clicks. The buttons are handled first and return, so
// they leave the picked group and type alone.
void AlarmConfigSource::OnClickAlarmTypeTree(long buttonId, const QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    const qint64 id = TreeIdToInt64(item->bean.id);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (buttonId == 101) {
        if (const int rc = svc->RemoveAlarmSubType(id))
            PageMessages::ShowError(rc);
        // The rebuild waits for the event loop, so the tree's items are not replaced while the
        // tree is still delivering this click. It also runs after a failed removal, which brings
        // the tree back to what the service holds.
        QTimer::singleShot(kRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    if (buttonId == 100) {
        if (id != 5005 && id != 5006) {
            UiLog(4, __FILE__, __LINE__, QStringLiteral("Invalid alarm group %1").arg(id));
            return;
        }
        const bool panelSet = id == 5005;
        AlarmConfigSubType picker(panelSet ? AlarmConfigSubType::MODE_PANEL_SET
                                           : AlarmConfigSubType::MODE_DOOR_SET,
                                  this);
        if (m_modal.Run(picker) == 1)
            QTimer::singleShot(kRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    // A click on a group heading picks no type: the state returns to its starting values and the
    // resource tree is emptied.
    if (item->bean.kind != TREE_NODE_ALARM_TYPE) {
        m_group = kNoGroup;
        m_type = -1;
        m_resources->Configure({}, kDeviceMode);
        return;
    }
    m_type = int(id);
    TreeItem* parent = item->Parent();
    if (!parent)
        return;
    // The group is read from the parent heading's id; ShowGroup needs it to know which numbering
    // the type belongs to.
    m_group = parent->bean.kind == TREE_NODE_ORG ? int(TreeIdToInt64(parent->bean.id)) : 0;
    ShowGroup(m_group, m_type);
}

void AlarmConfigSource::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == 101)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (buttonId == 100)
        QToolTip::showText(QCursor::pos(), tr("Add"));
}

// Turns a checked id into a source record using the picked group. With type 5, group 5005 gives
// alarm 701 with sub-type 5, 5006 gives 801 with sub-type 5, and a group such as 5002 gives alarm
// 5 itself. Under 5007 the alarm is 601 for either bell kind, since the kind only narrowed the
// tree.
CAlarmSrcBean AlarmConfigSource::SourceFor(qint64 id) const
{
    CAlarmSrcBean s;
    s.sourceId = id;
    switch (m_group) {
    case 5007: s.alarmType = 601; break;
    case 5006:
        s.alarmType = 801;
        s.subType = m_type;
        break;
    case 5005:
        s.alarmType = 701;
        s.subType = m_type;
        break;
    default: s.alarmType = m_type; break;
    }
    return s;
}

void AlarmConfigSource::on_btnAdd_clicked()
{
    QList<qint64> ids;
    const bool devices = m_group == 5000 || m_group == 5001;
    const bool any = devices ? m_resources->GetCheckedDevices(ids, true)
                             : m_resources->GetCheckedChannels(ids, true);
    if (!any || ids.isEmpty())
        return;
    QList<CAlarmSrcBean> present;
    m_list->GetAlarmSrcList(present);
    // Counts the sources already listed plus those accepted below, so the limit covers the whole
    // plan and not one click.
    int n = present.size();
    QList<CAlarmSrcBean> add;
    for (qint64 id : qAsConst(ids)) {
        const CAlarmSrcBean s = SourceFor(id);
        // Known sources are skipped before the limit is tested, so checking them again in a full
        // plan brings up no message.
        if (present.contains(s) || add.contains(s))
            continue;
        // With two places left and three new ids, two are kept, the message appears once and the
        // loop ends; the two are still added below.
        if (n >= SvcAlarmPlans::kMaxSources) {
            PageMessages::ShowPop(
                1, tr("Up to %1 alarm sources are allowed.").arg(SvcAlarmPlans::kMaxSources));
            break;
        }
        add.append(s);
        ++n;
    }
    m_list->AddAlarmSrc(add);
    m_resources->ClearChecked();
}

#include "moc_alarm_config_source.cpp"
