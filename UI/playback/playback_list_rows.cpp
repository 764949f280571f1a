#include "playback/playback_list_rows.h"

#include "skin/pinyin_manager.h"

#include "service_manager.h"

TreeItem* AddPlaybackChannelRow(TreeModel* model, CHN_ID channel)
{
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, bean) != 0)
        return nullptr;
    TreeItem node(
        TreeNode(TREE_NODE_CHANNEL, qlonglong(channel), QString::fromStdString(bean.name)));
    PinyinManager::GetInstance()->pinyinOf(node.bean.name, node.bean.pinyin);
    node.expanded = true;
    return model->AddItem(node);
}
