/*
 * Builds the favourites tree from the service and turns clicks, name edits and buttons into
 * service calls. ResetModel is the one place that fills the tree; adding and removing channels or
 * deleting folders calls the service and leaves the rows alone, while creating and renaming a
 * folder rebuild at once. OnEventReport starts a delayed rebuild unless m_busy is set, which marks
 * a pending rebuild or a name being edited. The event subscription lasts while the panel is shown,
 * and showing it rebuilds the tree.
 */
#include "trees/collect_panel.h"
#include "trees/tree_types.h"

#include "ui_collect_panel.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/stream_type_text.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "trees/add_channel_dialog.h"
#include "widgets/custom_menu.h"
#include "widgets/search_edit.h"
#include "widgets/treeviewex.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>

#include <QToolTip>

#include <map>

namespace {

constexpr int kRefreshDelayMs = 500;
constexpr int kMaxFolderDepth = 10;
constexpr int kMaxNameLength = 42;
constexpr const char* kFolderIcon = ":/piccommon/tree/folder_expand.png";
constexpr const char* kAddFolderPicture = ":/piccommon/tree/add_folder_normal.png";
constexpr const char* kAddFolderHover = ":/piccommon/tree/add_folder_active.png";

enum { BUTTON_NEW_FOLDER = 0, BUTTON_RENAME = 1 };

// Ids enter the tree as qlonglong both when items are built and when one is looked up by id, so
// the two variants have the same type.
QVariant IdValue(qint64 id)
{
    return QVariant::fromValue<qlonglong>(id);
}

void ShowNotice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

} // namespace

CollectPanel::CollectPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CollectPanel)
{
    RegisterTreeTypes();
    ui->setupUi(this);
    m_model = new TreeModel(ui->TreeShowLine, false);
    ui->TreeShowLine->setModel(m_model);
    ui->TreeShowLine->EnableHorizontalScroll();
    ui->TreeShowLine->setItemDelegate(new TreeItemDelegate(true, false, ui->TreeShowLine));
    ui->TreeShowLine->SetDragEnabled(false, false, false);
    ui->oSearchEdit->SetInGroup(true);
    ui->btnAdd->SetPictures(StyleId::BUTTON_ADD_NORMAL, StyleId::BUTTON_ADD_ACTIVE,
                            StyleId::BUTTON_ADD_DISABLE);
    ui->btnDel->SetPictures(StyleId::BUTTON_DELETE_NORMAL_18, StyleId::BUTTON_DELETE_ACTIVE_19,
                            StyleId::BUTTON_DELETE_DISABLE_20);

    // The actions have no parent: each context menu borrows them, they survive its deletion, and
    // the destructor deletes them.
    m_mainAction = new QAction(StreamTypeText(0));
    m_subAction = new QAction(StreamTypeText(1));
    m_thirdAction = new QAction(StreamTypeText(2));

    connect(ui->btnAdd, &QPushButton::clicked, this, &CollectPanel::OnOpenAddChnDialog);
    connect(ui->btnDel, &QPushButton::clicked, this, &CollectPanel::OnMutiDeleteCollection);
    TreeViewEx* view = ui->TreeShowLine;
    connect(view, &TreeViewEx::mouse_double_click, this, &CollectPanel::OnDoubleClickItem);
    // Qt calls slots in the order of connection, so a click is handled here before the next
    // connection passes it on to the panel's listeners.
    connect(view, &TreeViewEx::click_left_button, this, &CollectPanel::OnLeftButtonClieck);
    connect(view, &TreeViewEx::click_left_button, this, &CollectPanel::click_left_button);
    connect(view, &TreeViewEx::mouse_over_button, this, &CollectPanel::OnMouseOverTreeButton);
    connect(view, &TreeViewEx::click_right_button, this, &CollectPanel::onTreeItemRightClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &CollectPanel::OnFilter);
    connect(m_model, &TreeModel::text_changed, this, &CollectPanel::ChangeCollectName);
    connect(m_model, &TreeModel::check_changed, this, &CollectPanel::check_changed);
    connect(m_mainAction, &QAction::triggered, this, &CollectPanel::OnMain);
    connect(m_subAction, &QAction::triggered, this, &CollectPanel::OnSub);
    connect(m_thirdAction, &QAction::triggered, this, &CollectPanel::OnThird);

    ResetModel();
}

CollectPanel::~CollectPanel()
{
    m_events.Detach();
    // The child widgets outlive this body; their last signals must not reach
    // the model deleted here.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->TreeShowLine, nullptr, this, nullptr);
    ui->TreeShowLine->setModel(nullptr);
    // This frees just the structure of pointers. The widgets are children of the panel and go
    // later, in QWidget's destructor, which is why the view was parted from the model first.
    delete ui;
    ui = nullptr;
    delete m_model;
    delete m_mainAction;
    delete m_subAction;
    delete m_thirdAction;
}

TreeViewEx* CollectPanel::View() const
{
    return ui->TreeShowLine;
}

SearchEdit* CollectPanel::SearchBox() const
{
    return ui->oSearchEdit;
}

void CollectPanel::SetCheckable(bool on)
{
    // The flag also decides what the delete button acts on: the checked items, or the current row
    // when check boxes are off.
    m_checkable = on;
    m_model->SetCheckable(on);
}

void CollectPanel::InitPanel(bool drag, bool anyStatus, bool parents)
{
    ui->TreeShowLine->SetDragEnabled(drag, anyStatus, parents);
    ResetModel();
}

bool CollectPanel::GetCheckedChannels(QList<CHN_ID>& out, bool warn)
{
    out.clear();
    QList<qint64> ids;
    m_model->GetCheckedIds(ids, TREE_NODE_CHANNEL, true, false);
    for (qint64 id : ids) {
        // Only repeats next to each other are dropped: 5, 5, 7, 5 becomes 5, 7, 5.
        if (out.isEmpty() || out.last() != id)
            out.append(id);
    }
    if (out.isEmpty() && warn)
        ShowNotice(1, tr("Please select at least one channel."));
    return !out.isEmpty();
}

// Gives -1 when no row is current or the current row is of another kind, so callers can ask for a
// folder or a channel without testing the kind themselves.
qint64 CollectPanel::GetCurrentItemId(int kind) const
{
    TreeItem* item = m_model->ItemOf(ui->TreeShowLine->currentIndex());
    if (!item || item->bean.kind != kind)
        return -1;
    return TreeIdToInt64(item->bean.id);
}

void CollectPanel::SetCheckedItems(const QList<CHN_ID>& ids, int kind)
{
    m_model->SetCheckedIds(ids, kind);
}

void CollectPanel::ClearChecked()
{
    m_model->ClearChecked();
}

void CollectPanel::HideAddButton()
{
    ui->btnAdd->hide();
}

void CollectPanel::HideDeleteButton()
{
    ui->btnDel->hide();
}

void CollectPanel::HideButtonBar()
{
    ui->LivePanelFrame->hide();
    ResetModel();
}

// Creates the items anew, so TreeItem pointers and indexes taken before a call must not be used
// after it. BeginUpdate is matched by EndUpdate on both ways out, and both clear m_busy so that
// later reports can start a rebuild again. The checks may differ after a rebuild, hence the
// closing check_changed.
void CollectPanel::ResetModel()
{
    if (!m_model)
        return;
    m_model->BeginUpdate(true);
    long long root = -1;
    if (CServiceManager::GetInstance()->GetCollectRoot(root) != 0) {
        m_model->EndUpdate(true, true);
        // A rebuild that could not run must not keep later events out.
        m_busy = false;
        return;
    }
    COrgBean record;
    record.id = root;
    record.parentId = -1;
    record.type = ORG_TYPE_FAVORITES;
    record.name = tr("My Favorites").toStdString();
    LoadFolder(CreateFolderItem(record, nullptr));
    m_model->EndUpdate(true, true);
    m_busy = false;
    emit check_changed();
}

TreeItem* CollectPanel::CreateFolderItem(const COrgBean& record, TreeItem* parent)
{
    TreeItem item(
        TreeNode(TREE_NODE_FOLDER, IdValue(record.id), QString::fromStdString(record.name)));
    item.iconPath = QString::fromLatin1(kFolderIcon);
    item.buttons.append(qMakePair(int(BUTTON_NEW_FOLDER), QString::fromLatin1(kAddFolderPicture)));
    item.hoverPictures.append(QString::fromLatin1(kAddFolderHover));
    // The top folder has no parent item and so gets no rename button. Buttons and hover pictures
    // are appended in pairs and must stay in the same order.
    if (parent) {
        StyleSheet* styles = StyleSheet::GetInstance();
        item.buttons.append(
            qMakePair(int(BUTTON_RENAME), styles->GetStyle(StyleId::BUTTON_EDIT_NORMAL_15)));
        item.hoverPictures.append(styles->GetStyle(StyleId::BUTTON_EDIT_ACTIVE_16));
    }
    return m_model->AddItem(item, parent);
}

// Adds the folder's channels first and then descends into each subfolder, so channels stand above
// folders at every level. A null folder, as from an item that could not be added, ends that
// branch.
void CollectPanel::LoadFolder(TreeItem* folder)
{
    if (!folder)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    const qint64 id = TreeIdToInt64(folder->bean.id);
    std::list<CChannelBean> channels;
    svc->OrgGetLogicChnList(id, CHANNEL_TYPE_VIDEO, static_cast<unsigned int>(m_mode), channels);
    for (const CChannelBean& channel : channels)
        CreateChannelItem(channel.chnId, folder);
    std::list<COrgBean> folders;
    svc->OrgGetSubOrgList(id, folders, 3);
    for (const COrgBean& sub : folders)
        LoadFolder(CreateFolderItem(sub, folder));
}

TreeItem* CollectPanel::CreateChannelItem(CHN_ID id, TreeItem* folder)
{
    CChannelBean channel;
    // A channel whose details cannot be read is left out of the tree, and the rest of the folder
    // still loads.
    if (CServiceManager::GetInstance()->GetChnInfo(id, channel) != 0)
        return nullptr;
    TreeItem item(TreeNode(TREE_NODE_CHANNEL, IdValue(channel.chnId),
                           QString::fromStdString(channel.name), channel.stateCode));
    item.iconPath = GetTreeNodeIcon(channel);
    return m_model->AddItem(item, folder);
}

// Gathers a burst of reports into one rebuild: the first sets m_busy and starts the 500 ms delay,
// and those that follow are dropped until ResetModel clears the flag. The flag is also set during
// a name edit, so a report arriving then does not start a rebuild under the open editor.
void CollectPanel::OnEventReport()
{
    if (m_busy)
        return;
    m_busy = true;
    ClockTimer::singleShot(kRefreshDelayMs, this, &CollectPanel::ResetModel);
}

void CollectPanel::OnLeftButtonClieck(long buttonId, const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    TreeItem* item = m_model->ItemOf(index);
    if (!item) {
        UiLog(4, "UI/collect_panel", __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // Kind and id are read now because AddSubFolder may rebuild the tree, after which item no
    // longer points to a valid row.
    const bool folder = item->bean.kind == TREE_NODE_FOLDER;
    const qint64 id = TreeIdToInt64(item->bean.id);
    if (buttonId == BUTTON_RENAME) {
        // Set before the editor opens; ChangeCollectName releases it, directly for a refused name
        // or through ResetModel.
        m_busy = true;
        ui->TreeShowLine->edit(index);
    } else if (buttonId == BUTTON_NEW_FOLDER) {
        AddSubFolder(index);
    }
    emit select_chn(folder ? -1 : id);
}

void CollectPanel::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == BUTTON_NEW_FOLDER)
        QToolTip::showText(QCursor::pos(), tr("New Folder"));
    else if (buttonId == BUTTON_RENAME)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

void CollectPanel::AddSubFolder(const QModelIndex& index)
{
    // Counts the clicked folder and its ancestors, the top folder being 1. A folder at depth 9 may
    // still get a child at depth 10, while one at depth 10 is refused.
    int depth = 0;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        ++depth;
    if (depth >= kMaxFolderDepth) {
        ShowNotice(1, tr("The level of folders reached the upper limit."));
        return;
    }
    TreeItem* parent = m_model->ItemOf(index);
    if (!parent)
        return;
    COrgBean record;
    record.parentId = TreeIdToInt64(parent->bean.id);
    record.type = ORG_TYPE_FAVORITES;
    record.name = NextFolderName(parent).toStdString();
    record.text2.clear();
    const int rc = CServiceManager::GetInstance()->AddOrgInfo(record);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    ResetModel();
    // The rebuild has replaced all rows, so the new folder is found again by the id that record
    // holds after AddOrgInfo, and becomes the current row that edit opens.
    m_model->SelectItemById(IdValue(record.id), TREE_NODE_FOLDER);
    // ResetModel has just cleared the flag, so it must be set after the rebuild and before the
    // editor opens.
    m_busy = true;
    ui->TreeShowLine->edit(ui->TreeShowLine->currentIndex());
}

// Raises the number each time a child bears the name just tried: children My Favorites1 and My
// Favorites2, in that order, give My Favorites3. Without such children the result is My
// Favorites1.
QString CollectPanel::NextFolderName(TreeItem* parent) const
{
    const QString base = tr("My Favorites");
    int counter = 1;
    for (TreeItem* child : qAsConst(parent->children)) {
        if (child->bean.name == base + QString::number(counter))
            ++counter;
    }
    return base + QString::number(counter);
}

// A refused name leaves the tree as it is and just releases m_busy. After a call to the service
// the tree is rebuilt even on an error, so that it shows the stored name instead of the typed one.
void CollectPanel::ChangeCollectName(QModelIndex index, QVariant value)
{
    COrgBean record;
    if (!CheckFolderName(index, value, record)) {
        m_busy = false;
        return;
    }
    const int rc = CServiceManager::GetInstance()->ModifyOrgInfo(record);
    if (rc != 0)
        ShowError(rc);
    ResetModel();
}

bool CollectPanel::CheckFolderName(const QModelIndex& index, const QVariant& value,
                                   COrgBean& record)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!index.isValid() || !item)
        return false;
    QString text = value.toString();
    if (text.isEmpty()) {
        ShowNotice(0, tr("The name cannot be empty."));
        return false;
    }
    // The cut comes before the comparisons, so they see the name that would be stored: of 50 typed
    // characters the first 42 count. An unchanged name is refused without a notice, as there is
    // nothing to save.
    text = text.left(kMaxNameLength);
    if (text == item->bean.name)
        return false;
    const TreeItem* parent = item->Parent();
    if (parent) {
        for (TreeItem* sibling : qAsConst(parent->children)) {
            if (sibling->bean.kind == TREE_NODE_FOLDER && sibling->bean.name == text) {
                ShowNotice(0, tr("The folder already exists. Please try another one."));
                return false;
            }
        }
    }
    // The stored record is fetched whole and just its name replaced, so the other fields go back
    // to the service as they were.
    const int rc = CServiceManager::GetInstance()->OrgGetLogicOrgBean(TreeIdToInt64(item->bean.id),
                                                                      record);
    if (rc != 0) {
        ShowError(rc);
        return false;
    }
    record.name = text.toStdString();
    return true;
}

void CollectPanel::OnOpenAddChnDialog()
{
    TreeItem* item = m_model->ItemOf(ui->TreeShowLine->currentIndex());
    if (!item || item->bean.kind != TREE_NODE_FOLDER) {
        ShowNotice(0, tr("Please select one folder."));
        return;
    }
    AddChannelDialog dialog(TreeIdToInt64(item->bean.id), m_mode, parentWidget());
    connect(&dialog, &AddChannelDialog::add_channels, this, &CollectPanel::OnMultiAddChns);
    dialog.exec();
}

void CollectPanel::OnMultiAddChns(ORG_ID folder, const QList<CHN_ID>& ids)
{
    if (ids.isEmpty()) {
        UiLog(4, "UI/collect_panel", __LINE__, QStringLiteral("collected chn size is zero"));
        return;
    }
    // The set removes repeats, as one channel may be checked in several places of the dialog's
    // tree.
    AddChannels(folder, QSet<qint64>(ids.begin(), ids.end()));
}

void CollectPanel::AddChannels(ORG_ID folder, const QSet<qint64>& ids)
{
    const int rc = CServiceManager::GetInstance()->AvAddChnsByOrg(folder, ids);
    if (rc != 0)
        ShowError(rc);
}

void CollectPanel::RemoveChannels(ORG_ID folder, const QSet<qint64>& ids)
{
    const int rc = CServiceManager::GetInstance()->AvDelChnsByOrg(folder, ids);
    if (rc != 0)
        ShowError(rc);
}

void CollectPanel::OnAddOneChn(CHN_ID id)
{
    const QModelIndex current = ui->TreeShowLine->currentIndex();
    if (!current.isValid())
        return;
    TreeItem* item = m_model->ItemOf(current);
    if (!item)
        return;
    // With a channel row current, the new channel goes into the folder that holds that row. With
    // no current row nothing is added and no notice appears.
    if (item->bean.kind != TREE_NODE_FOLDER)
        item = item->Parent();
    if (!item || m_model->IsRoot(item))
        return;
    AddChannels(TreeIdToInt64(item->bean.id), {id});
}

void CollectPanel::OnMutiDeleteCollection()
{
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?"), QString(), QString())
        != 1)
        return;
    if (m_checkable) {
        QList<TreeItem*> channels;
        m_model->GetCheckedItems(channels, TREE_NODE_CHANNEL);
        // A channel can be checked in several folders, and the service removes by folder. Channel
        // 7 checked in folders 3 and 4 gives two entries and two calls, each naming just its own
        // folder.
        std::map<qint64, QSet<qint64>> byFolder;
        for (TreeItem* channel : qAsConst(channels)) {
            if (channel->Parent())
                byFolder[TreeIdToInt64(channel->Parent()->bean.id)].insert(
                    TreeIdToInt64(channel->bean.id));
        }
        for (const auto& entry : byFolder)
            RemoveChannels(entry.first, entry.second);
        QList<TreeItem*> folders;
        m_model->GetCheckedItems(folders, TREE_NODE_FOLDER);
        DeleteFolders(folders);
        return;
    }
    TreeItem* item = m_model->ItemOf(ui->TreeShowLine->currentIndex());
    if (!item) {
        ShowNotice(0, tr("Please select at least one item."));
        return;
    }
    if (item->bean.kind == TREE_NODE_FOLDER) {
        DeleteFolders({item});
    } else if (item->Parent()) {
        RemoveChannels(TreeIdToInt64(item->Parent()->bean.id), {TreeIdToInt64(item->bean.id)});
    }
}

// Looks at direct children only: a subfolder bars the deletion, channels do not. A refused folder
// brings a notice and is skipped, while the others are still collected and go to the service in
// one call.
void CollectPanel::DeleteFolders(const QList<TreeItem*>& items)
{
    std::list<long long> ids;
    for (TreeItem* item : items) {
        bool holdsFolder = false;
        for (TreeItem* child : qAsConst(item->children))
            holdsFolder = holdsFolder || child->bean.kind == TREE_NODE_FOLDER;
        if (holdsFolder) {
            ShowNotice(0, tr("The organization contains other organization(s) and cannot be "
                             "deleted."));
            continue;
        }
        if (!item->Parent() || m_model->IsRoot(item->Parent()))
            continue; // the root folder stays
        ids.push_back(TreeIdToInt64(item->bean.id));
    }
    if (ids.empty())
        return;
    const int rc = CServiceManager::GetInstance()->BatchDeleteOrgInfo(ids);
    if (rc != 0)
        ShowError(rc);
}

void CollectPanel::OnDeleteOneChn(CHN_ID id)
{
    // Negative ids are ignored; -1 is what select_chn sends for a folder.
    if (id < 0)
        return;
    const int rc = CServiceManager::GetInstance()->AvDelOneChn(id);
    if (rc != 0)
        ShowError(rc);
}

void CollectPanel::OnDoubleClickItem(const QModelIndex& index)
{
    if (m_mode == MODE_LIVE)
        emit connect_live(index);
}

void CollectPanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E kind, QPoint pos)
{
    if (kind != TREE_NODE_CHANNEL || m_mode != MODE_LIVE)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean channel;
    // The stream menu is for playing live, so a channel that is offline or cannot be read gets
    // none.
    if (svc->GetChnInfo(TreeIdToInt64(id), channel) != 0 || !IsOnlineStatus(channel.stateCode))
        return;
    svc->ReserveSupportStream(channel);
    CustomMenu* menu = new CustomMenu(nullptr);
    for (int type : channel.streams) {
        if (type == 0)
            menu->addAction(m_mainAction);
        else if (type == 1)
            menu->addAction(m_subAction);
        else if (type == 2)
            menu->addAction(m_thirdAction);
    }
    // Must be set before exec: the actions fire while the menu is open, and OnMain, OnSub and
    // OnThird read the channel from this member.
    m_menuChannel = channel.chnId;
    menu->exec(pos);
    delete menu;
}

void CollectPanel::OnMain()
{
    emit play_stream(m_menuChannel, 0);
}

void CollectPanel::OnSub()
{
    emit play_stream(m_menuChannel, 1);
}

void CollectPanel::OnThird()
{
    emit play_stream(m_menuChannel, 2);
}

void CollectPanel::OnFilter(QString text)
{
    m_model->Filter(text);
}

void CollectPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A panel can be shown again without having been hidden, for instance when its window is
    // restored, so the subscription is made only once. The rebuild catches up with changes that
    // went unreported while the panel was hidden.
    if (!m_events.IsAttached())
        m_events.Attach({EVENT_GROUP_DEVICE});
    ResetModel();
}

void CollectPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_events.Detach();
}

void CollectPanel::ShowError(int code)
{
    ShowNotice(0, TxtErrCode::GetInstance()->GetErrText(code));
}

#include "moc_collect_panel.cpp"
