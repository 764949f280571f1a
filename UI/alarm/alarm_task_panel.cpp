/*
 * The choice lives in a map from wall id to task id, and the tree is only a picture of it: a click
 * changes the map, then Refresh rebuilds the nodes and picks their icons from it. Refresh also
 * drops choices that no longer match the library's tasks, so it can change the result of
 * GetSelectedTasks. SetSelectedTasks fills the map without touching the tree, so a Refresh has to
 * follow before the choice is seen.
 */
#include "alarm/alarm_task_panel.h"

#include "ui_alarm_task_panel.h"

#include "alarm/alarm_config_wall_dlg.h"
#include "common/client_log.h"
#include "skin/style_sheet.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <list>

const char* const AlarmTaskPanel::kChosenPicture =
    ":/picwhite/widget/custom_action_check_normal.png";
const char* const AlarmTaskPanel::kUnchosenPicture = ":/picwhite/widget/radio_normal.png";

AlarmTaskPanel::AlarmTaskPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmTaskPanel)
{
    ui->setupUi(this);
    m_model = new TreeModel(ui->treeView, false, this);
    m_delegate = new TreeItemDelegate(false, true, this);
    ui->treeView->setModel(m_model);
    ui->treeView->setItemDelegate(m_delegate);
    ui->treeView->SetDragEnabled(false, false, false);
    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &AlarmTaskPanel::on_pushTreeItemButton);
    // Attached last, because a report leads to Refresh, which needs the model and the view.
    m_events.Attach({EVENT_GROUP_ALARM_CONFIG});
}

// Reports are stopped first so that none starts a Refresh during destruction. Deleting ui frees
// only the struct of pointers; the view and the model are children of the panel and go later, so
// they are parted while both exist.
AlarmTaskPanel::~AlarmTaskPanel()
{
    m_events.Detach();
    ui->treeView->setModel(nullptr);
    delete ui;
}

void AlarmTaskPanel::OnEventReport(const ServiceEvent& event)
{
    if (event.code == SvcEvent::ALARM_WALL_TASKS)
        Refresh();
}

// The wall of a task is looked up in the library's list, since the caller gives only task ids.
// Unknown ids are dropped, and if the list cannot be read the choice stays empty. With tasks 7 and
// 9 on wall 1 and 12 on wall 2, the ids 9, 7, 12 give 1 -> 9 and 2 -> 12.
void AlarmTaskPanel::SetSelectedTasks(const QList<qint64>& taskIds)
{
    m_chosen.clear();
    std::list<CVideoWallSceneInfo> tasks;
    if (CServiceManager::GetInstance()->AlarmGetAllTasks(tasks) != 0)
        return;
    for (qint64 id : taskIds) {
        for (const CVideoWallSceneInfo& t : tasks) {
            if (t.lSceneId != id)
                continue;
            // Of several tasks of one wall the first one given wins.
            if (!m_chosen.contains(t.lWallId))
                m_chosen.insert(t.lWallId, t.lSceneId);
            break;
        }
    }
}

void AlarmTaskPanel::GetSelectedTasks(QList<qint64>& out) const
{
    out = m_chosen.values(); // ascending wall id
}

void AlarmTaskPanel::Refresh()
{
    m_model->BeginUpdate(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    std::list<CVideoWallSceneInfo> tasks;
    // If either list cannot be read, no nodes are added and the choice is left as it was.
    if (svc->VideoWallGetList(walls) == 0 && svc->AlarmGetAllTasks(tasks) == 0) {
        // A chosen task deleted or moved to another wall elsewhere must not
        // be handed back to the plan.
        QMap<qint64, qint64> kept;
        // Wall and task must both match: if task 9 was chosen for wall 1 and now belongs to wall
        // 2, the lookup for wall 2 does not give 9 and the choice is dropped. This runs before the
        // nodes are added because AddTaskItem reads m_chosen.
        for (const CVideoWallSceneInfo& t : tasks)
            if (m_chosen.value(t.lWallId, -1) == t.lSceneId)
                kept.insert(t.lWallId, t.lSceneId);
        m_chosen = kept;
        for (CVideoWallInfo& wall : walls) {
            CADUCapability cap;
            svc->VideoWallGetCap(wall, cap);
            // A wall skipped here gets no node, but its chosen task stays in m_chosen, as the
            // pruning above looks only at tasks.
            if (!cap.bUsable)
                continue;
            TreeItem* wallItem = AddWallItem(wall.lWallId, QString::fromStdString(wall.strName));
            for (const CVideoWallSceneInfo& t : tasks)
                if (t.lWallId == wall.lWallId)
                    AddTaskItem(wallItem, wall.lWallId, t.lSceneId,
                                QString::fromStdString(t.strName));
        }
    }
    m_model->EndUpdate(true, false);
    ui->treeView->expandAll();
}

TreeItem* AlarmTaskPanel::AddWallItem(qint64 wallId, const QString& name)
{
    TreeItem item(TreeNode(NODE_WALL, qlonglong(wallId), name));
    item.iconPath = StyleSheet::GetInstance()->GetStyle(StyleId::TREE_NODE_WALL);
    item.SetButtons(
        {qMakePair(int(BTN_ADD), QStringLiteral(":/piccommon/tree/add_folder_normal.png"))});
    item.SetHoverPictures({QStringLiteral(":/piccommon/tree/add_folder_active.png")});
    item.SetExpanded(true);
    // Refresh hangs the wall's tasks under the node returned here.
    return m_model->AddItem(item, nullptr);
}

void AlarmTaskPanel::AddTaskItem(TreeItem* wall, qint64 wallId, qint64 taskId, const QString& name)
{
    TreeItem item(TreeNode(NODE_TASK, qlonglong(taskId), name));
    item.iconPath = QLatin1String(m_chosen.value(wallId, -1) == taskId ? kChosenPicture
                                                                       : kUnchosenPicture);
    item.SetButtons(
        {qMakePair(int(BTN_EDIT), QStringLiteral(":/piccommon/button/edit_normal.png"))});
    item.SetHoverPictures({QStringLiteral(":/piccommon/button/edit_active.png")});
    m_model->AddItem(item, wall);
}

// One of the two ids is -1: a new task is given only its wall, an edited one only its own id.
int AlarmTaskPanel::RunEditor(qint64 taskId, qint64 wallId)
{
    AlarmConfigWallDlg dlg(taskId, wallId, this);
    return m_modal.Run(dlg);
}

void AlarmTaskPanel::on_pushTreeItemButton(long buttonId, const QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    // The id is copied before the editor runs. While the editor is open, a reported change can
    // rebuild the tree, so item must not be used after RunEditor.
    const qint64 id = TreeIdToInt64(item->bean.id);
    if (buttonId == BTN_ADD && item->bean.kind == NODE_WALL) {
        if (RunEditor(-1, id) == QDialog::Accepted)
            Refresh();
        return;
    }
    if (buttonId == BTN_EDIT && item->bean.kind == NODE_TASK) {
        if (RunEditor(id, -1) == QDialog::Accepted)
            Refresh();
        return;
    }
    // A click on a task that is not its edit button toggles it. Clicking the chosen task removes
    // the wall's entry; clicking another one overwrites it, which keeps the choice to one task per
    // wall.
    if (item->bean.kind == NODE_TASK) {
        TreeItem* wall = item->Parent();
        if (!wall || m_model->IsRoot(wall)) {
            UiLog(4, __FILE__, __LINE__, QStringLiteral("pWallItem is null"));
            return;
        }
        const qint64 wallId = TreeIdToInt64(wall->bean.id);
        if (m_chosen.value(wallId, -1) == id)
            m_chosen.remove(wallId);
        else
            m_chosen.insert(wallId, id);
    }
    Refresh();
}

#include "moc_alarm_task_panel.cpp"
