#include "device/group_import.h"

#include "common/service.h"
#include "device/dev_list_common.h"
#include "ui_group_import.h"

#include "common/std_string_conv.h"
#include "dialogs/group_info.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "svc_group_cameras.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QCursor>
#include <QToolTip>

#include <map>

namespace {

void showMsg(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

const QString kFolderIcon = QStringLiteral(":/piccommon/tree/folder_expand.png");

void styleTree(TreeViewEx* view, TreeModel* model, QObject* owner, bool branches)
{
    view->setModel(model);
    const QString colour = StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94);
    auto* delegate = new TreeItemDelegate(branches, false, owner);
    delegate->SetCustomColor(true, colour);
    view->setItemDelegate(delegate);
    view->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_92).arg(colour));
}

} // namespace

GroupImport::GroupImport(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::GroupImport)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    ui->ImportLeftFrame->setObjectName(QStringLiteral("PanelDevBackgroud"));
    ui->ImportRightFrame->setObjectName(QStringLiteral("PanelDevBackgroud"));
    ui->ImportLeftTopFrame->setObjectName(QStringLiteral("PanelCtrl"));
    ui->ImportRightTopFrame->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oDevLabel->setObjectName(QStringLiteral("WallPatrolVideoBtn"));
    ui->oGroupLabel->setObjectName(QStringLiteral("WallPatrolVideoBtn"));
    ui->framePort->setObjectName(QStringLiteral("FrameLeftRightBorder"));
    ui->btnImportSel->setObjectName(QStringLiteral("BtnImportSelect"));
    ui->btnImportAll->setObjectName(QStringLiteral("BtnImportSelect"));
    ui->oEncFilter->SetInGroup(true);
    ui->oGroupFilter->SetInGroup(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(ui->oGroupTree, &TreeViewEx::click_left_button, this,
            &GroupImport::on_pushTreeItemButton);
    connect(ui->oGroupTree, &TreeViewEx::mouse_over_button, this,
            &GroupImport::OnMouseOverTreeButton);
    connect(ui->oEncFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterEnc);
    connect(ui->oGroupFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterGroup);

    m_pEncModel = new TreeModel(ui->oEncTree, true, nullptr);
    styleTree(ui->oEncTree, m_pEncModel, this, true);
    RefreshEncTree();
    m_pGroupModel = new TreeModel(ui->oGroupTree, false, nullptr);
    styleTree(ui->oGroupTree, m_pGroupModel, this, false);
    RefreshGroupTree();

    ui->btnImportAll->setEnabled(false);
    ui->btnImportSel->setEnabled(false);
    connect(m_pEncModel, &TreeModel::check_changed, this, &GroupImport::slotChangeBtnImportType);
    connect(ui->oGroupTree, &TreeViewEx::check_expanded, this,
            &GroupImport::slotChangeBtnImportType);
}

GroupImport::~GroupImport()
{
    delete m_pEncModel;
    delete m_pGroupModel;
    delete ui;
}

void GroupImport::SetCurrentGroup(qint64 groupId)
{
    m_pGroupModel->SelectItemById(QVariant(qlonglong(groupId)), 26);
}

void GroupImport::RefreshEncTree()
{
    m_pEncModel->Clear(false);
    std::map<long long, std::list<CCameraInfo>> devices;
    if (CServiceManager::GetInstance()->DevGetAllDevAndCameraMap(devices, true) != 0)
        return;

    TreeItem folder;
    folder.bean.id = QVariant(QString());
    folder.iconPath = kFolderIcon;
    folder.bean.name = tr("IPC");
    TreeItem* ipc = m_pEncModel->AddItem(folder);
    folder.bean.name = QStringLiteral("ACCESS");
    TreeItem* access = m_pEncModel->AddItem(folder);

    // Devices in the byte order of their names.
    std::multimap<std::string, CDeviceBean> byName;
    for (const auto& dc : devices) {
        CDeviceBean d;
        if (svc()->DevGetElement(dc.first, d) == 0)
            byName.emplace(d.name, d);
    }
    TreeItem* recorder = nullptr;
    bool stopped = false;
    for (const auto& nd : byName) {
        if (stopped)
            break;
        const CDeviceBean& d = nd.second;
        if (!IsOnlineStatus(d.status))
            continue;
        const std::list<CCameraInfo>& cameras = devices[d.id];
        TreeItem* parent = nullptr;
        if (DevList::IsRecorderKind(d.kind)) {
            TreeItem item(TreeNode(TREE_NODE_NONE, QString(), QString::fromUtf8(d.name.c_str())));
            item.iconPath = QStringLiteral(":/piccommon/tree_node/dev_ec_normal.png");
            recorder = m_pEncModel->AddItem(item);
            parent = recorder;
        } else if (DevList::IsCameraKind(d.kind)) {
            parent = ipc;
            if (cameras.size() >= 2) {
                TreeItem item(
                    TreeNode(TREE_NODE_NONE, QString(), QString::fromUtf8(d.name.c_str())));
                item.iconPath = StyleSheet::GetInstance()->GetStyle(
                    SvcIsCloudDeviceKind(d.kind) ? 196 : 194);
                parent = m_pEncModel->AddItem(item, ipc);
            }
        } else if (d.kind == DEV_SUB_ACCESS_TERMINAL) {
            parent = access;
        } else {
            parent = recorder;
        }
        for (const CCameraInfo& cam : cameras) {
            CChannelBean chn;
            if (svc()->GetChnInfo(cam.chnId, chn) != 0) {
                stopped = true;
                break;
            }
            TreeItem item(TreeNode(TREE_NODE_CHANNEL, QString::fromStdString(cam.key),
                                   QString::fromUtf8(cam.name.c_str()), chn.stateCode));
            item.iconPath = GetTreeNodeIcon(chn);
            if (SvcIsCloudDeviceKind(d.kind))
                item.overlayPictures << QStringLiteral(":/piccommon/status/cloud_sign.png");
            m_pEncModel->AddItem(item, parent);
        }
    }
    m_pEncModel->Reset();
    ui->oEncTree->expandAll();
}

void GroupImport::RefreshGroupTree()
{
    const QVariant current = m_pGroupModel->GetCurrentId();
    m_pGroupModel->Clear(false);
    std::list<CGroupBean> groups;
    if (svc()->GroupQueryElement(groups, 1) != 0)
        return;
    StyleSheet* style = StyleSheet::GetInstance();
    const QList<QPair<int, QString>> buttons{
        {BTN_RENAME, style->GetStyle(StyleId::BUTTON_EDIT_NORMAL_15)},
        {BTN_DELETE, style->GetStyle(StyleId::BUTTON_DELETE_NORMAL_18)}};
    const QStringList hover{style->GetStyle(StyleId::BUTTON_EDIT_ACTIVE_16),
                            style->GetStyle(StyleId::BUTTON_DELETE_ACTIVE_19)};
    for (const CGroupBean& g : groups) {
        TreeItem item(
            TreeNode(TREE_NODE_NONE, qlonglong(g.id),
                     g.name.empty() ? tr("Default Group") : QString::fromUtf8(g.name.c_str())));
        item.iconPath = kFolderIcon;
        TreeItem* group = m_pGroupModel->AddItem(item);
        for (const CGroupCamera& cam : g.cameras) {
            CDeviceBean d;
            if (svc()->DevGetElement(SvcDeviceOfChannel(cam.key), d) != 0)
                continue;
            CChannelBean chn;
            // The channel the camera stands for; its device's own record
            // when the entry carries none.
            if (svc()->GetChnInfo(cam.value > 0 ? cam.value : d.id, chn) != 0)
                continue;
            TreeItem camera(TreeNode(TREE_NODE_CHANNEL, qulonglong(cam.key),
                                     QString::fromUtf8(cam.name.c_str()), chn.stateCode));
            camera.iconPath = GetTreeNodeIcon(chn);
            if (SvcIsCloudDeviceKind(d.kind))
                camera.overlayPictures << QStringLiteral(":/piccommon/status/cloud_sign.png");
            camera.SetButtons(buttons);
            camera.SetHoverPictures(hover);
            m_pGroupModel->AddItem(camera, group);
        }
    }
    m_pGroupModel->Reset();
    ui->oGroupTree->expandAll();
    if (current.isValid())
        m_pGroupModel->SelectItemById(current, 26);
    ui->oGroupTree->viewport()->update();
}

void GroupImport::slotChangeBtnImportType()
{
    if (!ui->oGroupTree->CurrentItem()) {
        ui->btnImportAll->setEnabled(false);
        ui->btnImportSel->setEnabled(false);
        return;
    }
    ui->btnImportAll->setEnabled(true);
    QList<TreeItem*> checked;
    m_pEncModel->GetCheckedItems(checked, 3);
    ui->btnImportSel->setEnabled(!checked.isEmpty());
}

void GroupImport::on_btnImportAll_clicked()
{
    QList<TreeItem*> items;
    m_pEncModel->GetAllItems(nullptr, items);
    std::list<CCameraInfo> cameras;
    for (const TreeItem* item : items) {
        const QString key = item->bean.id.toString();
        if (key.isEmpty())
            continue;
        CCameraInfo cam;
        cam.key = ToStdString(key);
        cam.name = ToStdString(item->bean.name);
        cameras.push_back(cam);
    }
    ImportCameras(cameras);
}

void GroupImport::on_btnImportSel_clicked()
{
    QList<TreeItem*> items;
    m_pEncModel->GetCheckedItems(items, 3);
    std::list<CCameraInfo> cameras;
    for (const TreeItem* item : items) {
        CCameraInfo cam;
        cam.key = ToStdString(item->bean.id.toString());
        cam.name = ToStdString(item->bean.name);
        cameras.push_back(cam);
    }
    m_pEncModel->ClearChecked();
    ImportCameras(cameras);
}

void GroupImport::ImportCameras(std::list<CCameraInfo>& cameras)
{
    if (cameras.empty())
        return;
    TreeItem* target = ui->oGroupTree->CurrentItem();
    if (!target)
        return;
    if (target->Parent() && !m_pGroupModel->IsRoot(target->Parent()))
        target = target->Parent();
    const qint64 groupId = target->bean.id.toLongLong();
    const int rc = CServiceManager::GetInstance()->GroupImportCamera(groupId, cameras);
    RefreshGroupTree();
    showMsg(1, rc == 0 ? tr("Imported successfully.") : tr("Import failed."));
}

void GroupImport::on_pushTreeItemButton(long buttonId, const QModelIndex&)
{
    const TreeItem* item = ui->oGroupTree->CurrentItem();
    if (!item || item->bean.id.userType() != QMetaType::ULongLong)
        return;
    const qint64 cameraId = static_cast<qint64>(item->bean.id.toULongLong());
    if (buttonId == BTN_DELETE) {
        if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?")) != 1)
            return;
        std::list<long long> keys{cameraId};
        const int rc = CServiceManager::GetInstance()->GroupDeleteCamera(keys);
        if (rc != 0)
            showMsg(0, TxtErrCode::GetInstance()->GetErrText(rc));
        RefreshGroupTree();
    } else if (buttonId == BTN_RENAME) {
        GroupInfo dlg(this);
        dlg.SetName(item->bean.name);
        if (dlg.exec() != QDialog::Accepted)
            return;
        const int rc = CServiceManager::GetInstance()->GroupSetCamera(SvcDeviceOfChannel(cameraId),
                                                                      ToStdString(dlg.GetName()));
        if (rc != 0) {
            showMsg(0, TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
        RefreshGroupTree();
    }
}

void GroupImport::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == BTN_DELETE)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (buttonId == BTN_RENAME)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void GroupImport::onFilterEnc(const QString& text)
{
    m_pEncModel->Filter(text);
}

void GroupImport::onFilterGroup(const QString& text)
{
    m_pGroupModel->Filter(text);
}

void GroupImport::on_addBtn_clicked()
{
    GroupInfo dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetName();
    if (name.compare(tr("Default Group"), Qt::CaseInsensitive) == 0) {
        showMsg(0, TxtErrCode::GetInstance()->GetErrText(2032));
        return;
    }
    CGroupBean group;
    group.name = ToStdString(name);
    const int rc = svc()->GroupAddElement(group);
    if (rc != 0) {
        showMsg(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    RefreshGroupTree();
}

#include "moc_group_import.cpp"
