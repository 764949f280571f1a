/*
 * Shows saved views or a wall's scenes as checkable items and hands out the checked ones as pairs
 * of id and name. Reload queries the service according to m_kind and rebuilds the model; SetWallId
 * calls it, while SetKind merely stores the kind and needs a Reload after it. The model's check
 * signal is passed on, so that the owner can ask GetCheckedItems again.
 */
#include "views/patrol_plan_check_panel.h"

#include "ui_patrol_plan_check_panel.h"

#include "skin/style_sheet.h"
#include "views/view_display_name.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

PatrolPlanCheckPanel::PatrolPlanCheckPanel(QWidget* parent, int kind)
    : QWidget(parent)
    , ui(new Ui::PatrolPlanCheckPanel)
    , m_kind(kind)
{
    ui->setupUi(this);
    m_search = ui->oSearchEdit;
    m_tree = ui->treeView;
    // The skins style the empty bar by this name.
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));

    m_search->SetInGroup(true);
    connect(m_search, &SearchEdit::input_changed, this, &PatrolPlanCheckPanel::on_Filter);
    m_model = new TreeModel(m_tree, false);
    m_tree->setItemDelegate(new TreeItemDelegate(false, false, m_tree));
    m_model->SetCheckable(true);
    m_tree->setModel(m_model);
    m_tree->SetDragEnabled(true, true, false);
    connect(m_model, &TreeModel::check_changed, this, &PatrolPlanCheckPanel::check_changed);
}

PatrolPlanCheckPanel::~PatrolPlanCheckPanel()
{
    // The view lets go of the model before the model is deleted.
    m_tree->setModel(nullptr);
    delete m_model;
    delete ui;
}

void PatrolPlanCheckPanel::SetWallId(long long wallId)
{
    m_wallId = wallId;
    Reload();
}

void PatrolPlanCheckPanel::Reload()
{
    m_model->Clear(false);
    // Views and scenes are entered under the same node kind, which lets GetCheckedItems ask for
    // one kind whatever the panel shows.
    auto add = [this](long long id, const QString& name, const QString& icon) {
        TreeItem item;
        // Ids are kept whole: scenes and views past 2^32 stay apart.
        item.bean.id = QVariant(qlonglong(id));
        item.bean.name = name;
        item.bean.kind = TREE_NODE_WALL_SCENE;
        item.iconPath = icon;
        m_model->AddItem(item);
    };
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_kind != 0) {
        std::list<CViewBean> views;
        if (svc->ViewQueryElement(views, 1) == 0)
            for (const CViewBean& v : views)
                add(v.id, ViewDisplayName(v),
                    StyleSheet::GetInstance()->GetStyle(StyleId::CUSTOM_VIEW_CUSTOM_VIEW_ITEM));
    } else {
        std::list<CVideoWallSceneInfo> scenes;
        // The wall id matters for scenes alone; if the query fails, the list stays empty.
        if (svc->VideoWallGetSceneList(m_wallId, scenes) == 0)
            for (const CVideoWallSceneInfo& s : scenes)
                add(s.lSceneId, QString::fromUtf8(s.strName.c_str()),
                    QStringLiteral(":/piccommon/tree_node/scene_res.png"));
    }
    m_model->Reset();
    m_model->ExpandAll();
    if (!m_keyword.isEmpty())
        m_model->Filter(m_keyword);
}

void PatrolPlanCheckPanel::GetCheckedItems(std::list<PlanSourceItem>& items) const
{
    QList<TreeItem*> checked;
    m_model->GetCheckedItems(checked, TREE_NODE_WALL_SCENE);
    for (TreeItem* node : checked)
        items.push_back(PlanSourceItem{node->bean.id.toLongLong(), node->bean.name});
    // The result follows the ids, not the order shown or checked: with 9 and 4 checked it is 4, 9.
    // Entries the caller already had are sorted in as well.
    items.sort();
}

void PatrolPlanCheckPanel::ClearChecked()
{
    m_model->ClearChecked();
}

void PatrolPlanCheckPanel::on_Filter(QString keyword)
{
    // Kept for Reload, which filters the new items by it.
    m_keyword = keyword;
    m_model->Filter(keyword);
}

#include "moc_patrol_plan_check_panel.cpp"
