#include "live/history_panel.h"

#include "common/client_log.h"
#include "common/service.h"
#include "skin/txt_rc.h"
#include "ui_history_panel.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr const char* kLogSource = "UI/history_panel";
constexpr const char* kHistoryFolderIcon = ":/piccommon/tree/folder_expand.png";

bool isOnline(int state)
{
    return SvcIsOnlineStatus(state);
}

} // namespace

HistoryPanel::HistoryPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::HistoryPanel)
{
    ui->setupUi(this);
    m_delAll = ui->delAll;
    m_search = ui->oSearchEdit;
    m_tree = ui->treeView;
    // The names the skins style these by.
    ui->frame11->setObjectName(QStringLiteral("ScenePanelFrame"));
    m_delAll->setObjectName(QStringLiteral("ScenebtnDel"));
    m_tree->setObjectName(QStringLiteral("TreeShowLine"));
    m_search->SetInGroup(true);

    m_model = new TreeModel(m_tree, false);
    m_tree->EnableHorizontalScroll();
    m_tree->setModel(m_model);
    m_tree->setItemDelegate(new TreeItemDelegate(true, false, m_tree));
    m_tree->SetDragEnabled(true, false, true);
    m_tree->SetExpandAllOnReset(true);
    connect(m_delAll, &QPushButton::clicked, this, &HistoryPanel::DelAllRecords);
    connect(m_tree, &TreeViewEx::mouse_double_click, this, &HistoryPanel::OnTreeItemDoubleClicked);
    connect(m_search, &SearchEdit::input_changed, this, &HistoryPanel::OnFilter);
}

HistoryPanel::~HistoryPanel()
{
    m_tree->setModel(nullptr);
    delete m_model;
    delete ui;
}

void HistoryPanel::GetHistoryList(std::list<CHN_ID>& channels)
{
    std::list<long long> ids;
    svc()->HisGetHistoryList(ids);
    channels.assign(ids.begin(), ids.end());
}

void HistoryPanel::Refresh()
{
    if (!m_model)
        return;
    m_model->BeginUpdate(false);
    TreeItem folder(TreeNode(TREE_NODE_FOLDER, 1, tr("History")));
    folder.iconPath = QString::fromLatin1(kHistoryFolderIcon);
    TreeItem* root = m_model->AddItem(folder);
    std::list<long long> ids;
    svc()->HisGetHistoryList(ids);
    std::list<long long> stale;
    for (long long id : ids) {
        CChannelBean channel;
        if (svc()->GetChnInfo(id, channel) != 0) {
            stale.push_back(id);
            continue;
        }
        TreeItem item;
        // The whole id: its low half only names the channel's device.
        item.bean.id = qlonglong(channel.chnId);
        item.bean.name = QString::fromUtf8(channel.name.c_str());
        item.bean.kind = TREE_NODE_CHANNEL;
        item.bean.status = channel.stateCode;
        item.iconPath = GetTreeNodeIcon(channel);
        m_model->AddItem(item, root);
    }
    if (!stale.empty())
        svc()->HisDelHistoryItem(stale);
    m_model->EndUpdate(false, false);
    m_model->SetAllExpanded(true);
}

void HistoryPanel::AddHistoryItems(std::list<CHN_ID>& channels)
{
    std::list<long long> ids(channels.begin(), channels.end());
    if (svc()->HisAddHistoryItems(ids) == 0)
        Refresh();
}

void HistoryPanel::DelAllRecords()
{
    svc()->HisDelHistoryAllItems();
    Refresh();
}

void HistoryPanel::OnFilter(QString keyword)
{
    m_model->Filter(keyword);
}

void HistoryPanel::OnTreeItemDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid()) {
        UiLog(3, kLogSource, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    TreeItem* item = m_model->ItemOf(index);
    if (!item) {
        UiLog(4, kLogSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (!isOnline(item->bean.status)) {
        UiLog(2, kLogSource, __LINE__,
              QStringLiteral("Node [%1] status is offline ").arg(item->bean.name));
        return;
    }
    if (item->bean.kind == TREE_NODE_CHANNEL)
        emit play_live(TreeIdToInt64(item->bean.id));
}

void HistoryPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Refresh();
}

#include "moc_history_panel.cpp"
