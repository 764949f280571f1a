/*
 * Builds the view tree from what ViewQueryElement returns and acts on clicks, double clicks and
 * row buttons. Reload picks one of two builders by mode, and runs at construction, after
 * setCurView and on each event report, so rows live only until the next rebuild. Actions therefore
 * carry a view's id and fetch the full bean from the service before they play or edit it.
 * m_curView decides which row gets the "current" picture, and m_filter is put back after a
 * rebuild. Results leave as signals or through the registered editor.
 */
#include "panels/view_panel.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/group_info.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "panels/multi_seq_edit_dlg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "ui_view_panel.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_menu.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QAction>
#include <QCursor>
#include <QStyle>
#include <QToolTip>

namespace {

constexpr const char* kViewPanelLogSource = "UI/view_panel";
// The folders share the id field with the views, so their ids are negative; the click handlers
// compare against these two before they treat an id as a view's.
constexpr int kDefaultFolder = -1;
constexpr int kCustomFolder = -2;

// The values are the rows of the picture table in addButton and also come back as kind in
// on_pushTreeItemButton. A new kind needs its own row there, in the same position.
enum ButtonKind { kBtnMenu = 0, kBtnPlay = 1, kBtnAdd = 2, kBtnSequence = 3 };

// One editor for all panels in the process. It is empty until SetViewEditor runs, so callers test
// it first and an edit click does nothing until then.
ViewPanel::ViewEditor g_viewPanelEditor;

QString viewPanelSkinStyle(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

// Here type 0 goes with errors and refused actions, and type 1 with success.
void viewPanelNotify(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

void notifyError(int code)
{
    viewPanelNotify(0, TxtErrCode::GetInstance()->GetErrText(code));
}

// Ids 1 to 5 stand for square layouts, id n having n times n windows: id 3 gives "9-Split". Other
// ids give a null string.
QString defaultViewName(qint64 id)
{
    switch (id) {
    case 1: return ViewPanel::tr("1-Split");
    case 2: return ViewPanel::tr("4-Split");
    case 3: return ViewPanel::tr("9-Split");
    case 4: return ViewPanel::tr("16-Split");
    case 5: return ViewPanel::tr("25-Split");
    default: return QString();
    }
}

// Each call adds one entry to buttons and one to hoverPictures, which keeps the two lists the same
// length and in the same order. The kind indexes the table unchecked, so it must be 0 to 3.
void addButton(TreeItem& item, int kind)
{
    static const int pictures[][2] = {{262, 263}, {290, 291}, {12, 13}, {293, 294}};
    item.buttons.append(qMakePair(kind, viewPanelSkinStyle(pictures[kind][0])));
    item.hoverPictures.append(viewPanelSkinStyle(pictures[kind][1]));
}

} // namespace

void ViewPanel::SetViewEditor(ViewEditor editor)
{
    g_viewPanelEditor = std::move(editor);
}

ViewPanel::ViewPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewPanel)
{
    // The bar's buttons and the tree's clicks connect by their names here.
    ui->setupUi(this);
    // These pointers are shortcuts to widgets that setupUi created as children of the panel; they
    // own nothing and are valid only after that call.
    m_bar = ui->LivePanelFrame;
    m_btnAdd = ui->btnAdd;
    m_btnEdit = ui->btnEdit;
    m_btnDel = ui->btnDel;
    m_search = ui->oSearchEdit;
    m_tree = ui->treeView;
    SetAddEditDeletePictures(m_btnAdd, m_btnEdit, m_btnDel);
    m_search->SetInGroup(true);

    m_model = new TreeModel(m_tree, false);
    m_tree->setModel(m_model);
    m_tree->setItemDelegate(new TreeItemDelegate(true, false, m_tree));
    // Both actions belong to the panel, not to the menu, because the row menu is built anew for
    // each click and destroyed afterwards.
    m_rename = new QAction(tr("Rename"), this);
    m_delete = new QAction(tr("Delete"), this);
    connect(m_rename, &QAction::triggered, this, &ViewPanel::OnEdit);
    connect(m_delete, &QAction::triggered, this, &ViewPanel::OnDelete);

    connect(m_tree, &TreeViewEx::click_left_button, this, &ViewPanel::on_pushTreeItemButton);
    connect(m_tree, &TreeViewEx::mouse_over_button, this, &ViewPanel::OnMouseOverTreeButton);
    connect(m_tree, &TreeViewEx::mouse_double_click, this, &ViewPanel::OnPlayView);
    connect(m_search, &SearchEdit::input_changed, this, &ViewPanel::on_Filter);

    mode = 0;
    Reload();
    // Attached last, as a report leads straight to Reload, which needs the model and the widgets
    // in place.
    m_events.Attach({EVENT_GROUP_VIEW, EVENT_GROUP_SKIN});
}

// Teardown runs in dependency order: no more reports first, then the tree lets go of the model,
// then the model is deleted. Deleting ui frees only the holder of pointers; the widgets go with
// the panel as its children.
ViewPanel::~ViewPanel()
{
    m_events.Detach();
    m_tree->setModel(nullptr);
    delete m_model;
    delete ui;
}

// Must be called after mode is changed, since nothing watches that field. The playback branch
// hides the bar; the live branch leaves the bar as it is, and SetEditBarVisible is what shows it.
void ViewPanel::Reload()
{
    if (mode == 0) {
        BuildLiveTree();
    } else {
        m_bar->hide();
        BuildCustomOnly();
    }
}

void ViewPanel::SetEditBarVisible(bool visible)
{
    m_editBar = visible;
    m_bar->setVisible(visible && mode == 0);
}

// Uses isHidden rather than isVisible, so the answer tells whether the bar itself was hidden, even
// while the whole panel is not on screen.
bool ViewPanel::IsEditBarShown() const
{
    return !m_bar->isHidden();
}

// The returned item is the parent to pass to AddItem for the views of that folder.
TreeItem* ViewPanel::AddFolder(int id, const QString& name, bool withButtons)
{
    TreeItem folder(TreeNode(TREE_NODE_VIEW_FOLDER, id, name));
    if (withButtons) {
        addButton(folder, kBtnSequence);
        addButton(folder, kBtnAdd);
    }
    return m_model->AddItem(folder);
}

// Every way out after BeginUpdate has to pass through EndUpdate, including the early return when
// the query fails; in that case the two folders stand there empty.
void ViewPanel::BuildLiveTree()
{
    m_model->BeginUpdate(true);
    TreeItem* defaults = AddFolder(kDefaultFolder, tr("Default View"), false);
    TreeItem* customs = AddFolder(kCustomFolder, tr("Custom View"), true);
    std::list<CViewBean> views;
    if (svc()->ViewQueryElement(views, 1) != 0) {
        m_model->EndUpdate(false, true);
        return;
    }
    static const int defaultPictures[][2] = {
        {266, 267}, {268, 269}, {270, 271}, {272, 273}, {274, 275}};
    for (const CViewBean& view : views) {
        const bool current = view.id == m_curView.id;
        TreeItem item;
        item.bean.id = static_cast<qint32>(view.id);
        item.bean.kind = TREE_NODE_NONE;
        if (view.kind == 0) {
            // Guards the picture table below, which has five rows read at id - 1: id 3 reads row
            // 2, and an id of 0 or 6 would read outside it.
            if (view.id < 1 || view.id > 5)
                continue;
            item.bean.name = defaultViewName(view.id);
            item.iconPath = viewPanelSkinStyle(defaultPictures[view.id - 1][current ? 0 : 1]);
            addButton(item, kBtnSequence);
            addButton(item, kBtnPlay);
            m_model->AddItem(item, defaults);
        } else {
            item.bean.name = QString::fromUtf8(view.name.c_str());
            item.iconPath = viewPanelSkinStyle(current ? 276 : 277);
            addButton(item, kBtnMenu);
            addButton(item, kBtnPlay);
            m_model->AddItem(item, customs);
        }
    }
    m_model->EndUpdate(false, true);
    // The items are new, so the keyword typed earlier has to be applied to them again.
    if (!m_filter.isEmpty())
        m_model->Filter(m_filter);
    m_tree->style()->polish(m_tree);
}

// The playback tree has no row or folder buttons and takes only views of kind 1. Playing is left
// to the double click, which goes through OnPlayView.
void ViewPanel::BuildCustomOnly()
{
    m_model->BeginUpdate(true);
    TreeItem* customs = AddFolder(kCustomFolder, tr("Custom View"), false);
    std::list<CViewBean> views;
    if (svc()->ViewQueryElement(views, 1) != 0) {
        m_model->EndUpdate(false, true);
        return;
    }
    for (const CViewBean& view : views) {
        if (view.kind != 1)
            continue;
        TreeItem item(TreeNode(TREE_NODE_NONE, static_cast<qint32>(view.id),
                               QString::fromUtf8(view.name.c_str())));
        item.iconPath = viewPanelSkinStyle(view.id == m_curView.id ? 276 : 277);
        m_model->AddItem(item, customs);
    }
    m_model->EndUpdate(false, true);
    if (!m_filter.isEmpty())
        m_model->Filter(m_filter);
}

// Stores the view before rebuilding, because the builders compare each id with m_curView to choose
// the picture. TreeItem pointers taken before this call must not be used after it.
void ViewPanel::setCurView(CViewBean view)
{
    m_curView = view;
    Reload();
}

// When the lookup fails the current view stays and no signal is sent. The signal passes a
// reference to a local bean, so a receiver must copy what it wants to keep.
void ViewPanel::PlayViewById(int id)
{
    CViewBean view;
    if (svc()->ViewGetElement(id, view) != 0)
        return;
    setCurView(view);
    emit play_view(view);
}

// Tells which row is selected, while CurrentViewId tells which view was last made current. A
// selected folder gives its negative id, so -1 can mean no selection or the default folder.
int ViewPanel::GetCurrentViewId() const
{
    TreeItem* item = m_model->GetCurrentItem();
    return item ? item->bean.id.toInt() : -1;
}

// Expanding comes last because resetting the tree drops its expanded state.
void ViewPanel::ResetFilter()
{
    m_search->Clear();
    m_tree->reset();
    m_model->SetAllExpanded(true);
}

// Both events need a full rebuild: one changes the list itself, the other the picture paths, which
// are stored in the items when they are built.
void ViewPanel::OnEventReport(const ServiceEvent& event)
{
    Q_UNUSED(event);
    Reload();
}

void ViewPanel::on_Filter(QString keyword)
{
    m_filter = keyword;
    m_model->Filter(keyword);
}

void ViewPanel::OnPlayView(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        UiLog(3, kViewPanelLogSource, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    TreeItem* item = m_model->ItemOf(index);
    if (!item) {
        UiLog(4, kViewPanelLogSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // A folder row gets here as well, with its negative id; nothing plays unless the service
    // returns a view for it.
    PlayViewById(item->bean.id.toInt());
}

// On cancel it returns false and leaves seconds untouched, so callers must check the result before
// using the value.
bool ViewPanel::AskInterval(int& seconds)
{
    MultiSeqEditDlg dlg(this);
    if (m_modal.Run(dlg) != QDialog::Accepted)
        return false;
    seconds = dlg.GetInterval();
    return true;
}

void ViewPanel::on_pushTreeItemButton(long kind, const QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    // Copied out of the item at once, since the code below may rebuild the tree.
    const int id = item->bean.id.toInt();
    if (id == kDefaultFolder)
        return;
    if (id == kCustomFolder) {
        if (kind == kBtnAdd) {
            on_btnAdd_clicked();
        } else if (kind == kBtnSequence) {
            // The ids are collected before the question opens, so the list does not depend on tree
            // items while the dialog is running. They follow the order of the rows.
            QList<qint32> ids;
            for (TreeItem* child : item->children)
                ids << child->bean.id.toInt();
            int seconds = 0;
            if (AskInterval(seconds))
                emit seq_display_custom_views(ids, seconds);
        }
        return;
    }
    if (kind == kBtnMenu) {
        CustomMenu menu(this);
        menu.addAction(m_rename);
        menu.addAction(m_delete);
        // Blocks until the menu closes. The choice arrives through the actions' triggered signals
        // in OnEdit or OnDelete, which work on the tree's current item rather than on index.
        menu.exec(QCursor::pos());
        return;
    }
    if (kind != kBtnPlay && kind != kBtnSequence)
        return;
    CViewBean view;
    if (svc()->ViewGetElement(id, view) != 0)
        return;
    if (kind == kBtnPlay) {
        setCurView(view);
        emit play_view(view);
    } else if (view.kind == 0) {
        int seconds = 0;
        if (!AskInterval(seconds))
            return;
        // Here the signal goes out before the view becomes current, whereas the play branch does
        // it the other way round. A directly connected receiver that reads CurrentViewId sees the
        // previous id here and the new one there.
        emit seq_display_default_view(view, seconds);
        setCurView(view);
    }
}

void ViewPanel::OnMouseOverTreeButton(int kind)
{
    QString tip;
    switch (kind) {
    case kBtnMenu: tip = tr("Menu"); break;
    case kBtnPlay: tip = tr("Play"); break;
    case kBtnAdd: tip = tr("Add View"); break;
    case kBtnSequence: tip = tr("Sequence Display"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

// setupUi connects this slot by its name, so renaming it would silently cut the connection.
// Selecting the custom folder is reported too; only the default folder is left out.
void ViewPanel::on_treeView_clicked(const QModelIndex& index)
{
    Q_UNUSED(index);
    TreeItem* item = m_model->GetCurrentItem();
    if (item && item->bean.id.toInt() != kDefaultFolder)
        emit selview_changed();
}

void ViewPanel::on_btnAdd_clicked()
{
    if (g_viewPanelEditor)
        g_viewPanelEditor(this, nullptr);
}

// Tells folders from views by position: a folder sits directly under the model's root and is
// refused without a notice. A view whose parent has id -1 is refused with one, and a view under -2
// is returned.
TreeItem* ViewPanel::EditableCurrent()
{
    TreeItem* item = m_model->GetCurrentItem();
    if (!item) {
        viewPanelNotify(0, tr("Please select one item."));
        return nullptr;
    }
    TreeItem* parent = item->Parent();
    if (!parent || m_model->IsRoot(parent))
        return nullptr; // a folder
    if (parent->bean.id.toInt() == kDefaultFolder) {
        viewPanelNotify(0, tr("Cannot edit or delete a default view."));
        return nullptr;
    }
    return item;
}

void ViewPanel::on_btnEdit_clicked()
{
    TreeItem* item = EditableCurrent();
    if (!item)
        return;
    // The tree keeps little more than id and name, so the editor gets the complete bean read from
    // the service at this moment.
    CViewBean view;
    const int rc = svc()->ViewGetElement(item->bean.id.toInt(), view);
    if (rc != 0) {
        notifyError(rc);
        return;
    }
    if (g_viewPanelEditor)
        g_viewPanelEditor(this, &view);
}

void ViewPanel::on_btnDel_clicked()
{
    OnDelete();
}

void ViewPanel::OnDelete()
{
    TreeItem* item = EditableCurrent();
    if (!item)
        return;
    // Taken before the question is shown, so that the rest of the deletion does not need the item.
    const int id = item->bean.id.toInt();
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?"), QString(), QString())
        != 1)
        return;
    // Deleting is a batch call, used here with a single entry. The return value covers the call as
    // a whole and nResult the entry, so both must be 0 before delete_view is sent.
    CBatchTaskResult entry;
    entry.lId = id;
    std::list<CBatchTaskResult> items{entry};
    const int rc = svc()->ViewDelElements(items);
    if (rc != 0) {
        notifyError(rc);
        return;
    }
    if (items.front().nResult != 0) {
        notifyError(items.front().nResult);
        return;
    }
    emit delete_view(id);
}

void ViewPanel::OnEdit()
{
    TreeItem* item = m_model->GetCurrentItem();
    if (!item)
        return;
    GroupInfo dlg(this);
    dlg.setWindowTitle(tr("Edit View Name"));
    dlg.SetName(item->bean.name);
    if (m_modal.Run(dlg) != QDialog::Accepted)
        return;
    CViewBean view;
    if (svc()->ViewGetElement(item->bean.id.toInt(), view) != 0)
        return;
    view.name = dlg.GetName().toUtf8().toStdString();
    // The row's text is not changed here; the new name appears when the tree is next rebuilt.
    const int rc = svc()->ViewModifyElement(view);
    if (rc != 0)
        notifyError(rc);
    else
        viewPanelNotify(1, tr("View modified successfully."));
}

#include "moc_view_panel.cpp"
