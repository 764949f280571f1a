#include "device/dev_manage_group.h"

#include "common/service.h"
#include "ui_dev_manage_group.h"

#include "common/std_string_conv.h"
#include "dialogs/group_info.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/pinyin_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "svc_codes.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QTimer>

namespace {

void showError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

DevManageGroup::DevManageGroup(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevManageGroup)
{
    // Group ids travel in signals under their own name.
    qRegisterMetaType<qlonglong>("ORG_ID");
    ui->setupUi(this);
    SetAddEditDeletePictures(ui->oAddGroupBtn, ui->oModifyGroupBtn, ui->oDelGroupBtn);
    ui->ToolPanel->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->oAddGroupBtn->setToolTip(tr("Add"));
    ui->oModifyGroupBtn->setToolTip(tr("Edit"));
    ui->oDelGroupBtn->setToolTip(tr("Delete"));

    m_pModel = new TreeModel(ui->treeView, false, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->setItemDelegate(new TreeItemDelegate(false, false, this));
    ui->treeView->SetDragEnabled(true, true, false);

    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &DevManageGroup::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::sig_switch_style, this, &DevManageGroup::slotSwitchStyle);
    refreshGroupList();
    m_events.Attach({EVENT_GROUP_DEVICE});
}

DevManageGroup::~DevManageGroup()
{
    m_events.Detach();
    delete m_pModel;
    delete ui;
}

void DevManageGroup::refreshGroupList()
{
    m_pModel->BeginUpdate(true);
    std::list<CGroupBean> groups;
    if (svc()->GroupQueryElement(groups, 1) == 0) {
        StyleSheet* style = StyleSheet::GetInstance();
        const QList<QPair<int, QString>> buttons{
            {0, style->GetStyle(StyleId::BUTTON_EDIT_NORMAL_15)},
            {1, style->GetStyle(StyleId::BUTTON_DELETE_NORMAL_18)}};
        const QStringList hover{style->GetStyle(StyleId::BUTTON_EDIT_ACTIVE_16),
                                style->GetStyle(StyleId::BUTTON_DELETE_ACTIVE_19)};
        for (const CGroupBean& g : groups) {
            TreeItem item;
            // The whole 64-bit id: a group is never mistaken for another.
            item.bean.id = QVariant(qlonglong(g.id));
            item.bean.name = g.name.empty() ? tr("Default Group")
                                            : QString::fromUtf8(g.name.c_str());
            item.bean.kind = 20;
            item.iconPath = QStringLiteral(":/piccommon/tree/folder_expand.png");
            item.SetButtons(buttons);
            item.SetHoverPictures(hover);
            m_pModel->AddItem(item);
        }
    }
    m_pModel->EndUpdate(false, true);
}

void DevManageGroup::slotSwitchStyle()
{
    refreshGroupList();
}

bool DevManageGroup::HasRight() const
{
    return svc()->SessionQueryUserPermission(SvcRight::DEVICE_MANAGEMENT) == 1;
}

void DevManageGroup::UpdatePermission()
{
    const bool allowed = HasRight();
    TxtRc::SetRightEnabled(ui->oAddGroupBtn, allowed);
    TxtRc::SetRightEnabled(ui->oModifyGroupBtn, allowed);
    TxtRc::SetRightEnabled(ui->oDelGroupBtn, allowed);
    if (allowed) {
        ui->oAddGroupBtn->setToolTip(tr("Add"));
        ui->oModifyGroupBtn->setToolTip(tr("Edit"));
        ui->oDelGroupBtn->setToolTip(tr("Delete"));
    }
}

bool DevManageGroup::NameReserved(const QString& name) const
{
    std::list<CGroupBean> groups;
    svc()->GroupQueryElement(groups, 1);
    bool hasDefault = false;
    for (const CGroupBean& g : groups)
        hasDefault = hasDefault || g.name.empty();
    if (!hasDefault || name.compare(tr("Default Group"), Qt::CaseInsensitive) != 0)
        return false;
    showError(TxtErrCode::GetInstance()->GetErrText(2032));
    return true;
}

void DevManageGroup::on_oAddGroupBtn_clicked()
{
    if (!HasRight())
        return;
    GroupInfo dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetName();
    if (NameReserved(name))
        return;
    CGroupBean group;
    group.name = ToStdString(name);
    const int rc = svc()->GroupAddElement(group);
    if (rc != 0) {
        showError(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    refreshGroupList();
}

void DevManageGroup::on_oModifyGroupBtn_clicked()
{
    const TreeItem* item = ui->treeView->CurrentItem();
    if (!item) {
        showError(tr("Please select one item."));
        return;
    }
    EditGroup(item->bean.id.toLongLong());
}

void DevManageGroup::on_oDelGroupBtn_clicked()
{
    const TreeItem* item = ui->treeView->CurrentItem();
    if (!item) {
        showError(tr("Please select one item."));
        return;
    }
    DeleteGroup(item->bean.id.toLongLong());
}

void DevManageGroup::on_pushTreeItemButton(long type, const QModelIndex& index)
{
    const TreeItem* item = m_pModel->ItemOf(index);
    if (!item)
        return;
    const qint64 id = item->bean.id.toLongLong();
    emit sendGroupId(id);
    if (type == 0)
        EditGroup(id);
    else if (type == 1)
        DeleteGroup(id);
}

void DevManageGroup::EditGroup(qint64 id)
{
    // The hover buttons are not gated by the tool strip, so the right is
    // checked here as well.
    if (!HasRight()) {
        showError(tr("No Rights"));
        return;
    }
    CGroupBean group;
    if (svc()->GroupGetElement(id, group) != 0)
        return;
    const QString shown = group.name.empty() ? tr("Default Group")
                                             : QString::fromUtf8(group.name.c_str());
    QString name;
    if (!GroupInfo::AskNewName(this, shown, name))
        return;
    if (NameReserved(name))
        return;
    group.name = ToStdString(name);
    const int rc = svc()->GroupModifyElement(group);
    if (rc != 0) {
        showError(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    refreshGroupList();
}

void DevManageGroup::DeleteGroup(qint64 id)
{
    if (!HasRight()) {
        showError(tr("No Rights"));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?")) != 1)
        return;
    svc()->GroupDelElement(id);
    refreshGroupList();
}

void DevManageGroup::OnEventReport(const ServiceEvent& event)
{
    if (event.code != SvcEvent::CHANNELS_CHANGED && event.code != SvcEvent::ORG_STRUCTURE_CHANGED)
        return;
    // A site coming back on line sends one event per device: one rebuild,
    // once the events in hand are handled.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        refreshGroupList();
    });
}

#include "moc_dev_manage_group.cpp"
