/*
 * Shows two trees side by side, importable devices and channels on one and channel groups on the
 * other, and moves channels from the first into the second through the service. Both import
 * buttons collect channel ids into a set and hand it to ImportChannels, which works out the target
 * group from the selected row. Group and channel edits also go straight to the service, and their
 * handlers do not touch the trees; a device event refills both. Since such an event can arrive
 * while a dialog is open, values needed afterwards are read from the tree row beforehand.
 */
#include "wall/signal_source_group_import.h"

#include "ui_signal_source_group_import.h"

#include "common/service.h"
#include "common/std_string_conv.h"
#include "dialogs/group_info.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QCursor>
#include <QToolTip>

#include <map>

namespace {

// The callers here pass type 0 for service errors and 1 for prompts and for the outcome of imports
// and deletions.
void signalGroupMsg(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

void signalGroupError(int code)
{
    signalGroupMsg(0, TxtErrCode::GetInstance()->GetErrText(code));
}

bool signalGroupOnline(int status)
{
    return SvcIsOnlineStatus(status);
}

// The group tree's node type of a channel type; -1: the channel is counted
// in its group's totals but not listed.
int signalGroupNodeType(int channelType)
{
    // A doorbell shares node type 5 with alarm inputs. Channel types without a case fall to -1,
    // which AddGroup takes as a sign to add no row.
    switch (channelType) {
    case CHANNEL_TYPE_VIDEO: return 3;
    case CHANNEL_TYPE_DECODER: return 4;
    case CHANNEL_TYPE_ALARM_IN: return 5;
    case CHANNEL_TYPE_ALARM_OUT: return 6;
    case CHANNEL_TYPE_AUDIO: return 11;
    case CHANNEL_TYPE_ACCESS_POINT: return 8;
    case CHANNEL_TYPE_DOOR: return 9;
    case CHANNEL_TYPE_DOORBELL: return 5;
    case CHANNEL_TYPE_SIGNAL_SOURCE: return 19;
    default: return -1;
    }
}

// The channel types a group may hold, in the order they are listed.
constexpr int kSignalGroupChannelTypes = 14;

const char* const kSignalSourcePicture = ":/piccommon/tree_node/DVI_D.png";
const char* const kSignalSourceOffPicture = ":/piccommon/tree_node/DVI_D_offline.png";
const char* const kSignalGroupFolder = ":/piccommon/tree/folder_expand.png";
const char* const kSignalGroupCloudSign = ":/piccommon/status/cloud_sign.png";

// A Qt view owns neither its model nor its delegate. The delegate is handed the dialog as owner,
// and the dialog's destructor deletes the models.
void signalGroupTree(TreeViewEx* view, TreeModel* model, QObject* owner)
{
    view->setModel(model);
    view->setItemDelegate(new TreeItemDelegate(false, false, owner));
}

} // namespace

SignalSourceGroupImport::SignalSourceGroupImport(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::SignalSourceGroupImport)
{
    // The generated setupUi also connects slots by object name, which is why the add and import
    // buttons have no connect call below.
    ui->setupUi(this);
    SetTitle(windowTitle());
    ui->ImportLeftFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->ImportLeftTopFrame->setObjectName(QStringLiteral("PanelCtrl"));
    ui->ImportRightFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->ImportRightTopFrame->setObjectName(QStringLiteral("PanelCtrl"));

    connect(ui->oGroupTree, &TreeViewEx::click_left_button, this,
            &SignalSourceGroupImport::on_pushTreeItemButton);
    connect(ui->oGroupTree, &TreeViewEx::mouse_over_button, this,
            &SignalSourceGroupImport::OnMouseOverTreeButton);
    connect(ui->oEncFilter, &SearchEdit::input_changed, this,
            &SignalSourceGroupImport::onFilterEnc);
    connect(ui->oGroupFilter, &SearchEdit::input_changed, this,
            &SignalSourceGroupImport::onFilterGroup);

    m_devModel = new TreeModel(ui->oEncTree, true, nullptr);
    signalGroupTree(ui->oEncTree, m_devModel, this);
    FillDeviceTree();
    m_groupModel = new TreeModel(ui->oGroupTree, false, nullptr);
    signalGroupTree(ui->oGroupTree, m_groupModel, this);
    FillGroupTree();
    // Attached last, so that the first report finds both models created and filled.
    m_events.Attach({EVENT_GROUP_DEVICE});
}

SignalSourceGroupImport::~SignalSourceGroupImport()
{
    // Reports are cut off first, because OnReportEvent uses the two models deleted next.
    m_events.Detach();
    delete m_devModel;
    delete m_groupModel;
    delete ui;
}

void SignalSourceGroupImport::OnReportEvent()
{
    FillDeviceTree();
    FillGroupTree();
}

void SignalSourceGroupImport::FillDeviceTree()
{
    // Rebuilt from nothing: ticks made before a change would name channels
    // that may be gone.
    m_devModel->Clear(false);
    m_devModel->BeginUpdate(true);
    std::map<long long, std::list<CCameraInfo>> devices;
    if (svc()->DevGetAllDevAndCameraMap(devices, true) != 0) {
        // The early return also has to close the update begun above.
        m_devModel->EndUpdate(false, true);
        return;
    }
    StyleSheet* style = StyleSheet::GetInstance();

    TreeItem root(TreeNode(TREE_NODE_NONE, qlonglong(kSignalSourceGroup), tr("Signal Source")));
    root.iconPath = style->GetStyle(StyleId::COMMON_TREE_NODE_DEV_DC_NORMAL_180);
    TreeItem* sources = m_devModel->AddItem(root);
    // The decoders' signal sources, which the map of recording devices lacks.
    std::list<long long> decoders;
    svc()->DevGetDeviceList(DEVICE_TYPE_DECODER, decoders);
    for (long long id : decoders) {
        std::list<CChannelBean> channels;
        svc()->DevGetChannelList(id, CHANNEL_TYPE_SIGNAL_SOURCE, 0, channels);
        for (const CChannelBean& c : channels) {
            TreeItem item(TreeNode(TREE_NODE_WALL_LOCAL_OUTPUT, qlonglong(c.chnId),
                                   QString::fromUtf8(c.name.c_str()), c.stateCode));
            item.iconPath = style->GetStyle(StyleId::TREE_NODE_DVI_D);
            m_devModel->AddItem(item, sources);
        }
    }

    // The item used for the first folder is filled again for the second; its node kind stays
    // TREE_NODE_NONE.
    root.bean.id = QVariant(qlonglong(kIpcGroup));
    root.bean.name = tr("IPC");
    root.iconPath = style->GetStyle(StyleId::TREE_FOLDER_EXPAND);
    TreeItem* cameras = m_devModel->AddItem(root);

    // Each device takes one of three paths: it is skipped if its details cannot be read, its
    // channels go straight under the IPC folder if it is a network camera, or it becomes a node of
    // its own with its cameras below.
    for (const auto& [deviceId, entries] : devices) {
        CDeviceBean d;
        if (svc()->DevGetElement(deviceId, d) != 0)
            continue;
        const bool cloud = SvcIsCloudDeviceKind(d.kind);
        if (d.kind == DEV_SUB_IPC || d.kind == DEV_SUB_CLOUD_IPC) {
            // For a network camera the channels are queried afresh instead of using the map's
            // entries; this gives numeric ids and a state code. The camera gets no device row of
            // its own.
            std::list<CChannelBean> channels;
            svc()->DevGetChannelList(deviceId, CHANNEL_TYPE_VIDEO, 0, channels);
            for (const CChannelBean& c : channels) {
                TreeItem item(TreeNode(TREE_NODE_CHANNEL, qlonglong(c.chnId),
                                       QString::fromUtf8(c.name.c_str()), c.stateCode));
                item.iconPath = style->GetStyle(signalGroupOnline(c.stateCode) ? 194 : 195);
                if (cloud)
                    item.overlayPictures << QString::fromLatin1(kSignalGroupCloudSign);
                m_devModel->AddItem(item, cameras);
            }
        } else {
            TreeItem device(
                TreeNode(TREE_NODE_NONE, qlonglong(deviceId), QString::fromUtf8(d.name.c_str())));
            device.iconPath = style->GetStyle(IsOnlineStatus(d.status) ? 166 : 167);
            TreeItem* parent = m_devModel->AddItem(device);
            for (const CCameraInfo& cam : entries) {
                // The id is the camera's text key here, not a number as in the other rows. Reading
                // it with toLongLong yields 0 for a key that is not numeric, and the import of
                // ticked rows skips such an id.
                TreeItem item(TreeNode(TREE_NODE_CHANNEL, QString::fromStdString(cam.key),
                                       QString::fromUtf8(cam.name.c_str())));
                item.iconPath = style->GetStyle(cam.status == 1
                                                    ? StyleId::TREE_NODE_CHN_VIDEO
                                                    : StyleId::TREE_NODE_CHN_VIDEO_OFFLINE);
                if (cloud)
                    item.overlayPictures << QString::fromLatin1(kSignalGroupCloudSign);
                m_devModel->AddItem(item, parent);
            }
        }
    }
    m_devModel->EndUpdate(false, true);
}

void SignalSourceGroupImport::FillGroupTree()
{
    m_groupModel->BeginUpdate(true);
    std::list<COrgBean> groups;
    const int rc = svc()->OrgGetOrgList(0, groups);
    if (rc != 0) {
        signalGroupError(rc);
        m_groupModel->EndUpdate(false, true);
        return;
    }
    for (const COrgBean& g : groups) {
        // Id 0 is not a group to show; it is also what on_btnAddOrg_clicked sets as the parent of
        // a new group.
        if (g.id == 0)
            continue;
        int online = 0;
        int total = 0;
        TreeItem* item = AddGroup(g, nullptr, online, total);
        // The counts are known only after the whole subtree has been added, so the name is
        // completed afterwards. A group with 2 of 3 channels online and a subgroup with 1 of 4
        // reads (3/7). Subgroup rows show no counts.
        item->bean.name += QStringLiteral("(%1/%2)").arg(online).arg(total);
    }
    m_groupModel->EndUpdate(false, true);
}

// Adds a group, then its subgroups by recursion, then its channels, and returns the new row. The
// counts are added to online and total rather than assigned, so the caller must pass them in as
// zero.
TreeItem* SignalSourceGroupImport::AddGroup(const COrgBean& group, TreeItem* parent, int& online,
                                            int& total)
{
    std::list<CChannelBean> channels;
    // One query per channel type puts the channels in order of type number. If a type fails, its
    // error is shown and the remaining types are still loaded.
    for (int type = 0; type < kSignalGroupChannelTypes; ++type) {
        std::list<CChannelBean> ofType;
        const int rc = svc()->OrgGetLogicChnList(group.id, tagChannelType(type), 0, ofType);
        if (rc != 0) {
            signalGroupError(rc);
            continue;
        }
        channels.splice(channels.end(), ofType);
    }
    std::list<COrgBean> subGroups;
    svc()->OrgGetSubOrgList(group.id, subGroups, 3);

    StyleSheet* style = StyleSheet::GetInstance();
    // The two built-in groups show translated names instead of stored ones, and offer no buttons
    // to rename or delete them or to remove their channels. Their channels can still be renamed.
    const bool fixed = group.id == kSignalSourceGroup || group.id == kIpcGroup;
    TreeItem item(TreeNode(TREE_NODE_NONE, qlonglong(group.id),
                           group.id == kSignalSourceGroup ? tr("Signal Source")
                           : group.id == kIpcGroup        ? tr("IPC")
                                                          : QString::fromUtf8(group.name.c_str())));
    item.iconPath = style->GetStyle(StyleId::TREE_FOLDER_EXPAND);
    if (!fixed)
        item.SetButtons({{BTN_RENAME_GROUP, style->GetStyle(StyleId::BUTTON_ADD_NORMAL)},
                         {BTN_DELETE_GROUP, style->GetStyle(StyleId::BUTTON_DELETE_NORMAL_18)}});
    TreeItem* added = m_groupModel->AddItem(item, parent);

    // Subgroups are added before the channels and so come first under their parent. Each gets
    // fresh counters, whose results are then summed into this group's.
    for (const COrgBean& sub : subGroups) {
        int subOnline = 0;
        int subTotal = 0;
        AddGroup(sub, added, subOnline, subTotal);
        online += subOnline;
        total += subTotal;
    }
    QList<QPair<int, QString>> channelButtons{
        {BTN_RENAME_CHANNEL, style->GetStyle(StyleId::BUTTON_EDIT_NORMAL_15)}};
    if (!fixed)
        channelButtons.append(
            {BTN_REMOVE_CHANNEL, style->GetStyle(StyleId::BUTTON_DELETE_NORMAL_18)});
    for (const CChannelBean& c : channels) {
        // Counted before the node type is checked, so a group can read (1/2) and yet list a single
        // channel.
        ++total;
        if (signalGroupOnline(c.stateCode))
            ++online;
        const int node = signalGroupNodeType(c.type);
        if (node < 0)
            continue;
        TreeItem chn(TreeNode(node, qlonglong(c.chnId), QString::fromUtf8(c.name.c_str()),
                              c.stateCode, c.number));
        if (c.type == CHANNEL_TYPE_SIGNAL_SOURCE)
            chn.iconPath = QString::fromLatin1(c.stateCode != 0 ? kSignalSourcePicture
                                                                : kSignalSourceOffPicture);
        else
            chn.iconPath = GetTreeNodeIcon(c);
        chn.SetButtons(channelButtons);
        m_groupModel->AddItem(chn, added);
    }
    return added;
}

// Refuses the names under which the built-in groups appear, in the current language and ignoring
// case: "ipc" is refused, "IPC 1" is not.
bool SignalSourceGroupImport::ReservedName(const QString& name) const
{
    return name.compare(tr("IPC"), Qt::CaseInsensitive) == 0
           || name.compare(tr("Signal Source"), Qt::CaseInsensitive) == 0;
}

void SignalSourceGroupImport::on_btnAddOrg_clicked()
{
    GroupInfo dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString name = dlg.GetName();
    if (ReservedName(name)) {
        signalGroupError(2032);
        return;
    }
    COrgBean group;
    // A new group goes in with id 0 and parent 0, whichever row is selected in the tree.
    group.id = 0;
    group.parentId = 0;
    group.type = ORG_TYPE_CHANNEL_ORG;
    group.name = ToStdString(name);
    if (const int rc = svc()->AddOrgInfo(group))
        signalGroupError(rc);
}

// Acts on the tree's current row; the index sent with the click is ignored.
void SignalSourceGroupImport::on_pushTreeItemButton(long buttonId, const QModelIndex&)
{
    const TreeItem* item = ui->oGroupTree->CurrentItem();
    if (!item)
        return;
    // Copied out before a dialog opens: a report handled during the dialog can rebuild the tree,
    // after which item may no longer exist. The cases below use only this copy once their dialog
    // has closed.
    const qint64 id = item->bean.id.toLongLong();
    switch (buttonId) {
    case BTN_RENAME_GROUP: {
        COrgBean group;
        // The full group is fetched so that it goes back with its other fields unchanged and only
        // the name replaced.
        if (const int rc = svc()->OrgGetOrgBean(id, group)) {
            signalGroupError(rc);
            return;
        }
        GroupInfo dlg(this);
        dlg.SetTitle(tr("Group Info"));
        // The name comes from the service, not from the row, because a top-level row's text ends
        // in its counts; saving that text would make "(3/7)" part of the name.
        dlg.SetName(QString::fromUtf8(group.name.c_str()));
        if (dlg.exec() != QDialog::Accepted)
            return;
        if (ReservedName(dlg.GetName())) {
            signalGroupError(2032);
            return;
        }
        group.name = ToStdString(dlg.GetName());
        if (const int rc = svc()->ModifyOrgInfo(group))
            signalGroupError(rc);
        return;
    }
    case BTN_DELETE_GROUP: {
        if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?")) != 1)
            return;
        std::list<long long> ids{id};
        const int rc = svc()->BatchDeleteOrgInfo(ids);
        signalGroupMsg(1, rc == 0 ? tr("Deleted successfully.") : tr("Delete failed."));
        return;
    }
    case BTN_RENAME_CHANNEL: {
        GroupInfo dlg(this);
        dlg.SetTitle(tr("Channel Info"));
        dlg.SetName(item->bean.name);
        if (dlg.exec() != QDialog::Accepted)
            return;
        CChannelBean channel;
        channel.chnId = id;
        channel.name = ToStdString(dlg.GetName());
        if (const int rc = svc()->ModifyChnInfo(channel))
            signalGroupError(rc);
        return;
    }
    case BTN_REMOVE_CHANNEL: {
        const TreeItem* parent = item->Parent();
        // The channel's group is the row above it; a channel without a group row above gives 0. It
        // is worked out before the question is shown, while item is still valid.
        const qint64 groupId = parent && !m_groupModel->IsRoot(const_cast<TreeItem*>(parent))
                                   ? parent->bean.id.toLongLong()
                                   : 0;
        if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?")) != 1)
            return;
        const int rc = svc()->AvDelChnsByOrg(groupId, QSet<qint64>{id});
        signalGroupMsg(1, rc == 0 ? tr("Deleted successfully.") : tr("Delete failed."));
        return;
    }
    default: return;
    }
}

void SignalSourceGroupImport::on_btnImportAll_clicked()
{
    QList<TreeItem*> items;
    m_devModel->GetAllItems(nullptr, items);
    QSet<qint64> channels;
    for (const TreeItem* item : items) {
        // Ticks are ignored and rows are chosen by kind. 3 and 19 are the numbers
        // signalGroupNodeType gives to video channels and signal sources.
        if (item->bean.kind == 3 || item->bean.kind == 19)
            channels.insert(item->bean.id.toLongLong());
    }
    // Ticks are cleared before the import is tried, so they are gone even if it is refused, for
    // example because no group is selected.
    m_devModel->ClearChecked();
    ImportChannels(channels);
}

// Turns ticked rows into channel ids. A row's kind is not consulted; its id is looked up both as a
// device and as a channel. The set keeps one copy of a channel that is reached twice, through its
// device and through its own tick.
void SignalSourceGroupImport::on_btnImportSel_clicked()
{
    QList<TreeItem*> items;
    m_devModel->GetAllItems(nullptr, items);
    QSet<qint64> channels;
    for (const TreeItem* item : items) {
        if (!item->IsChecked())
            continue;
        bool ok = false;
        const qint64 id = item->bean.id.toLongLong(&ok);
        // Drops rows whose id is not a positive number before the service is asked about them.
        if (!ok || id <= 0)
            continue;
        // A ticked device brings its video channels, unless it is a
        // recorder, whose cameras are ticked one by one below it.
        CDeviceBean d;
        if (svc()->DevGetElement(id, d) == 0 && d.kind != DEV_SUB_NVR
            && d.kind != DEV_SUB_CLOUD_NVR) {
            std::list<CChannelBean> list;
            if (svc()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, list) == 0) {
                for (const CChannelBean& c : list)
                    channels.insert(c.chnId);
            }
        }
        // This second lookup catches rows that are channels themselves. An id the service does not
        // know as a channel adds nothing here.
        CChannelBean chn;
        if (svc()->GetChnInfo(id, chn) == 0)
            channels.insert(id);
    }
    m_devModel->ClearChecked();
    ImportChannels(channels);
}

// Shared end of both import buttons. It checks for channels first and for a selected group second,
// so with neither present the user is asked for a channel.
void SignalSourceGroupImport::ImportChannels(const QSet<qint64>& channels)
{
    if (channels.isEmpty()) {
        signalGroupMsg(1, tr("Please select a channel."));
        return;
    }
    const TreeItem* current = ui->oGroupTree->CurrentItem();
    if (!current) {
        signalGroupMsg(1, tr("Please select a group."));
        return;
    }
    TreeItem* parent = current->Parent();
    // A top-level row is itself the target; for a lower row it is the parent. Selecting a channel
    // inside group 12 therefore imports into group 12.
    const TreeItem* target = !parent || m_groupModel->IsRoot(parent) ? current : parent;
    bool ok = false;
    const qint64 groupId = target->bean.id.toLongLong(&ok);
    // The library's own groups take no imports.
    if (!ok || groupId < 3)
        return;
    // Only the outcome is reported here; the new channels appear in the group tree when a device
    // event refills it.
    const int rc = svc()->AvAddChnsByOrg(groupId, channels);
    signalGroupMsg(1, rc == 0 ? tr("Imported successfully.") : tr("Import failed."));
}

// Groups and channels have separate button ids but share the same two tips. Other buttons show
// none.
void SignalSourceGroupImport::OnMouseOverTreeButton(int buttonId)
{
    switch (buttonId) {
    case BTN_RENAME_GROUP:
    case BTN_RENAME_CHANNEL: QToolTip::showText(QCursor::pos(), tr("Rename")); break;
    case BTN_DELETE_GROUP:
    case BTN_REMOVE_CHANNEL: QToolTip::showText(QCursor::pos(), tr("Delete")); break;
    default: break;
    }
}

// The two search boxes work independently, each on the model of its own tree.
void SignalSourceGroupImport::onFilterEnc(const QString& text)
{
    m_devModel->Filter(text);
}

void SignalSourceGroupImport::onFilterGroup(const QString& text)
{
    m_groupModel->Filter(text);
}

#include "moc_signal_source_group_import.cpp"
