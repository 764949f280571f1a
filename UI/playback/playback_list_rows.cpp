#include "playback/playback_list_rows.h"

#include "service_manager.h"

TreeItem* AddPlaybackChannelRow(TreeModel* model, CHN_ID channel)
{
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, bean) != 0)
        return nullptr;
    TreeItem node(
        TreeNode(TREE_NODE_CHANNEL, qlonglong(channel), QString::fromStdString(bean.name)));
    node.expanded = true;
    return model->AddItem(node);
}
