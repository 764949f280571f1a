#include "live/history_panel.h"

#include "app/app_log.h"
#include "skin/pinyin_manager.h"
#include "skin/txt_rc.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr const char* kLogSource = "UI/history_panel";
constexpr const char* kFolderIcon = ":/piccommon/tree/folder_expand.png";

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

bool isOnline(int state)
{
    return state == 0 || state == 5095 || state == 5116;
}

} // namespace

HistoryPanel::HistoryPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HistoryPanel"));
    resize(435, 413);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("framePanel"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QFrame(panel);
    top->setObjectName(QStringLiteral("ScenePanelFrame"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_delAll = new QPushButton(top);
    m_delAll->setObjectName(QStringLiteral("ScenebtnDel"));
    m_delAll->setToolTip(tr("Clear History"));
    topLayout->addWidget(m_delAll);
    panelLayout->addWidget(top);
    auto* body = new QFrame(panel);
    body->setObjectName(QStringLiteral("frame"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyLayout->setSpacing(5);
    bodyLayout->setContentsMargins(7, 7, 7, bodyLayout->contentsMargins().bottom());
    m_search = new SearchEdit(body);
    m_search->setObjectName(QStringLiteral("oSearchEdit"));
    m_search->SetInGroup(true);
    bodyLayout->addWidget(m_search);
    m_tree = new TreeViewEx(body);
    m_tree->setObjectName(QStringLiteral("TreeShowLine"));
    m_tree->setFrameShape(QFrame::NoFrame);
    bodyLayout->addWidget(m_tree, 1);
    panelLayout->addWidget(body, 1);
    outer->addWidget(panel);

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
    TreeItem folder;
    folder.bean.id = 1;
    folder.bean.name = tr("History");
    folder.bean.kind = TREE_NODE_FOLDER;
    folder.iconPath = QString::fromLatin1(kFolderIcon);
    PinyinManager::GetInstance()->pinyinOf(folder.bean.name, folder.bean.pinyin);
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
        PinyinManager::GetInstance()->pinyinOf(item.bean.name, item.bean.pinyin);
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
        AppLog(3, kLogSource, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    TreeItem* item = m_model->ItemOf(index);
    if (!item) {
        AppLog(4, kLogSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (!isOnline(item->bean.status)) {
        AppLog(2, kLogSource, __LINE__,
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
