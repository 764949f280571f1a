/*
 * Builds the tree from the roots the service returns and falls back to the base panel when there
 * are none. Groups are built recursively: a row is added first because its children need it as
 * their parent, then its sub-groups and channels follow, and a row left without children is
 * removed again. Online and total counts travel up through reference parameters. GetOrgChannels is
 * the hook by which a subclass narrows what a group holds.
 */
#include "trees/logic_device_panel.h"

#include "service_manager.h"
#include "skin/style_sheet.h"

namespace {

constexpr long long kPhysicalRoot = 1;
constexpr int kLastChannelType = 13;

} // namespace

LogicDevicePanel::LogicDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{}

void LogicDevicePanel::LoadTree()
{
    std::list<long long> roots;
    const int rc = CServiceManager::GetInstance()->OrgGetRootOrgList(roots);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    if (roots.empty()) {
        DevicePanel::LoadTree();
        return;
    }
    LoadLogicRoots(roots);
}

// The two kinds of root fail differently: an error on the physical list ends the loading, while a
// logical group that cannot be read is skipped and the later roots still load.
void LogicDevicePanel::LoadLogicRoots(const std::list<long long>& roots)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (long long id : roots) {
        int online = 0;
        int total = 0;
        if (id == kPhysicalRoot) {
            std::list<COrgBean> organisations;
            const int rc = svc->OrgGetOrgList(0, organisations);
            if (rc != 0) {
                ShowError(rc);
                return;
            }
            for (const COrgBean& org : organisations)
                CreateOrgItem(org, nullptr, online, total);
            continue;
        }
        COrgBean group;
        if (svc->OrgGetLogicOrgBean(id, group) != 0)
            continue;
        CreateLogicOrgItem(group, nullptr, online, total);
    }
}

TreeItem* LogicDevicePanel::CreateLogicOrgItem(COrgBean& group, TreeItem* parent, int& online,
                                               int& total)
{
    // Both counts start from zero here, so a caller passes separate variables and adds them up
    // itself. A group with 2 channels of its own, 1 online, and a sub-group with 3, 2 online,
    // reports 3 online of 5.
    online = 0;
    total = 0;
    std::list<CChannelBean> channels;
    GetOrgChannels(group.id, channels);
    std::list<COrgBean> subGroups;
    CServiceManager::GetInstance()->OrgGetSubOrgList(group.id, subGroups, 3);
    if (channels.empty() && subGroups.empty())
        return nullptr;

    TreeItem item(TreeNode(TREE_NODE_NONE, QVariant::fromValue<qlonglong>(group.id),
                           group.id == -1 ? tr("Group") : QString::fromStdString(group.name)));
    if (group.type == ORG_TYPE_ORG)
        item.bean.kind = TREE_NODE_ORG;
    else if (group.type == ORG_TYPE_SUB_ORG)
        item.bean.kind = TREE_NODE_ORG_KIND2;
    item.iconPath = StyleSheet::GetInstance()->GetStyle(StyleId::TREE_FOLDER_UNEXPAND);
    TreeItem* groupItem = m_model->AddItem(item, parent);

    for (COrgBean& sub : subGroups) {
        if (sub.name.empty())
            sub.name = tr("Default Group").toStdString();
        int subOnline = 0;
        int subTotal = 0;
        CreateLogicOrgItem(sub, groupItem, subOnline, subTotal);
        online += subOnline;
        total += subTotal;
    }
    for (const CChannelBean& channel : channels) {
        if (!CreateChannelItem(channel, groupItem))
            continue;
        ++total;
        if (IsOnlineStatus(channel.stateCode))
            ++online;
    }

    // CreateChannelItem may have turned down the channels and the sub-groups may have been pruned,
    // which is known only now.
    if (!groupItem->HasChildren()) {
        m_model->RemoveItem(groupItem, parent);
        return nullptr;
    }
    if (m_bShowCount)
        AppendCount(groupItem, online, total);
    return groupItem;
}

void LogicDevicePanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    channels.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    // Asks once per type, 0 to 13, so 14 queries for each group. A failing type is reported and
    // the others are still listed.
    for (int type = 0; type <= kLastChannelType; ++type) {
        std::list<CChannelBean> part;
        const int rc = svc->OrgGetLogicChnList(groupId, tagChannelType(type), 0, part);
        if (rc != 0) {
            ShowError(rc);
            continue;
        }
        channels.splice(channels.end(), part);
    }
}

#include "moc_logic_device_panel.cpp"
