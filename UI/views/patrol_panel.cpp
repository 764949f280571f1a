/*
 * Fills a tree with the enabled sequence resources the service reports and turns actions on it
 * into signals for the host. ResetModel rebuilds the tree from a fresh query; the constructor,
 * service events, the delayed refresh and OnSetSelectPatrol all lead there. The edit and delete
 * slots find their target through CurrentId, and none of the button slots touches the tree itself,
 * so a change shows up with a later rebuild. The search text is kept in m_filter so that it
 * outlives the items it was applied to.
 */
#include "views/patrol_panel.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "ui_patrol_panel.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr const char* kPatrolPanelLogSource = "UI/patrol_panel";
constexpr int kRefreshDelayMs = 500;

// Shared by all panels, since it is set through a static method; while it is empty, add and edit
// open nothing.
PatrolPanel::PatrolEditor g_editor;

QString skinStyle(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

void patrolPanelNotify(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

} // namespace

void PatrolPanel::SetPatrolEditor(PatrolEditor editor)
{
    g_editor = std::move(editor);
}

PatrolPanel::PatrolPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PatrolPanel)
{
    ui->setupUi(this);
    m_bar = ui->LivePanelFrame;
    btnAdd = ui->btnAdd;
    btnEdit = ui->btnEdit;
    btnDel = ui->btnDel;
    btnPatrolToSel = ui->btnPatrolToSel;
    btnPatrolToAll = ui->btnPatrolToAll;
    m_treeFrame = ui->LiveLeftPanel;
    m_search = ui->oSearchEdit;
    m_tree = ui->treeView;
    SetAddEditDeletePictures(btnAdd, btnEdit, btnDel);
    btnPatrolToSel->SetPictures(StyleId::BUTTON_PLAYSCREEN_NORMAL, StyleId::BUTTON_PLAYSCREEN_HOVER,
                                StyleId::BUTTON_PLAYSCREEN_DISABLE);
    btnPatrolToAll->SetPictures(StyleId::BUTTON_PLAYWALL_NORMAL, StyleId::SHEET_25,
                                StyleId::BUTTON_PLAYWALL_DISABLE);
    m_search->SetInGroup(true);

    connect(m_tree, &TreeViewEx::click_left_button, this, &PatrolPanel::on_pushTreeItemButton);
    connect(m_tree, &TreeViewEx::mouse_double_click, this, &PatrolPanel::OnDoubleClickItem);
    connect(m_tree, &TreeViewEx::mouse_over_button, this, &PatrolPanel::OnMouseOverTreeButton);
    connect(m_search, &SearchEdit::input_changed, this, &PatrolPanel::on_Filter);
    connect(btnAdd, &QPushButton::clicked, this, &PatrolPanel::OnAdd);
    connect(btnEdit, &QPushButton::clicked, this, &PatrolPanel::OnEdit);
    connect(btnDel, &QPushButton::clicked, this, &PatrolPanel::OnDelete);
    // The play buttons are wired straight to signals of the panel: what a click does is up to
    // whoever connected to them.
    connect(btnPatrolToSel, &QPushButton::clicked, this, &PatrolPanel::PatrolToSel);
    connect(btnPatrolToAll, &QPushButton::clicked, this, &PatrolPanel::PatrolToAll);

    m_model = new TreeModel(m_tree, false);
    m_tree->setModel(m_model);
    m_delegate = new TreeItemDelegate(false, false, m_tree);
    m_tree->setItemDelegate(m_delegate);
    m_tree->SetDragEnabled(true, true, false);
    ResetModel();
    // Events start after the first load, once the model they rebuild exists.
    m_events.Attach({EVENT_GROUP_PATROL});
}

PatrolPanel::~PatrolPanel()
{
    // Events are cut off first, because OnEventReport would rebuild a model that is about to go.
    // The view then lets go of the model before it is deleted.
    m_events.Detach();
    m_tree->setModel(nullptr);
    delete m_model;
    delete ui;
}

// Outside wall mode the bar has no buttons left to show once the edit buttons go, so it is hidden
// as a whole; in wall mode it stays for the play buttons. SetWallMode just stores the flag, so
// call this after it for the buttons to follow.
void PatrolPanel::SetEditButtonsVisible(bool visible)
{
    if (!wallMode && !visible) {
        m_bar->hide();
        return;
    }
    m_bar->show();
    btnAdd->setVisible(visible);
    btnEdit->setVisible(visible);
    btnDel->setVisible(visible);
    // Both play commands belong to the wall page: "Play on Screen" to chosen
    // windows, "Play on Wall" across the whole wall.
    btnPatrolToSel->setVisible(wallMode);
    btnPatrolToAll->setVisible(wallMode);
}

// btnPatrolToSel is left out and keeps its own enabled state.
void PatrolPanel::SetButtonsEnabled(bool enabled)
{
    for (CustomTranPicBtn* b : {btnAdd, btnEdit, btnDel, btnPatrolToAll})
        b->setEnabled(enabled);
}

// Without a current item the result is -1 and found is false; callers test found, not the number.
int PatrolPanel::CurrentId(bool& found) const
{
    TreeItem* item = m_model->GetCurrentItem();
    found = item != nullptr;
    return item ? item->bean.id.toInt() : -1;
}

// When nothing is selected, id keeps the caller's value.
bool PatrolPanel::GetSelectedPatrol(COMMON_ID& id, bool warn)
{
    bool found = false;
    const int current = CurrentId(found);
    if (!found) {
        if (warn)
            patrolPanelNotify(1, tr("Please select one sequence resource."));
        return false;
    }
    id = current;
    return true;
}

// Works one way: false does not bring the bar back, which is left to SetEditButtonsVisible.
void PatrolPanel::HideButtonBar(bool hide)
{
    if (hide)
        m_bar->hide();
}

void PatrolPanel::SetThemeColor(const QString& colour)
{
    m_delegate->SetCustomColor(true, colour);
    m_tree->setStyleSheet(skinStyle(92).arg(colour));
    m_bar->setStyleSheet(skinStyle(307));
    m_treeFrame->setStyleSheet(skinStyle(307));
}

void PatrolPanel::SelectPatrol(int id)
{
    m_model->SelectItemById(QVariant(id), TREE_NODE_SEQUENCE);
}

// Gathers a burst of calls into one rebuild: the first starts the timer, and later ones are
// dropped without extending it. Calls at 0, 100 and 400 ms give a single rebuild at about 500 ms.
void PatrolPanel::RefreshLater()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // The panel is the timer's context object, so the callback is dropped if the panel is
    // destroyed first.
    QTimer::singleShot(kRefreshDelayMs, this, [this] {
        m_refreshPending = false;
        ResetModel();
    });
}

void PatrolPanel::AddPatrolItem(const CPatrolBean& patrol)
{
    TreeItem item(TreeNode(TREE_NODE_SEQUENCE, static_cast<qint32>(patrol.id),
                           QString::fromUtf8(patrol.name.c_str())));
    item.iconPath = skinStyle(280);
    // The extra button is decided while the item is built, so MarkBound and UnmarkBound show their
    // effect after the next ResetModel.
    if (boundIds.contains(static_cast<qint32>(patrol.id)))
        item.buttons.append(qMakePair(0, skinStyle(279)));
    m_model->AddItem(item);
}

void PatrolPanel::ResetModel()
{
    if (!m_model) {
        UiLog(4, kPatrolPanelLogSource, __LINE__, QStringLiteral("pModel is null"));
        return;
    }
    // A failed query adds no items but still reaches EndUpdate, which closes the update begun
    // here.
    m_model->BeginUpdate(true);
    std::list<CPatrolBean> patrols;
    if (svc()->PatrolQueryElement(patrols, 1) == 0)
        for (const CPatrolBean& p : patrols)
            if (p.enabled != 0)
                AddPatrolItem(p);
    m_model->EndUpdate(true, true);
    // The rebuilt items have not been through the earlier search, so it is applied again.
    if (!m_filter.isEmpty())
        m_model->Filter(m_filter);
}

void PatrolPanel::on_Filter(QString keyword)
{
    m_filter = keyword;
    m_model->Filter(keyword);
}

void PatrolPanel::OnAdd()
{
    if (g_editor)
        g_editor(this, nullptr, showPreset);
}

void PatrolPanel::OnEdit()
{
    bool found = false;
    const int id = CurrentId(found);
    if (!found) {
        patrolPanelNotify(0, tr("Please select one item."));
        return;
    }
    // The record is read again by id, so the editor starts from what the service holds now; if
    // that read fails, no editor opens.
    CPatrolBean patrol;
    if (svc()->PatrolGetElement(id, patrol) != 0)
        return;
    if (g_editor)
        g_editor(this, &patrol, showPreset);
}

void PatrolPanel::OnDelete()
{
    bool found = false;
    const int id = CurrentId(found);
    if (!found) {
        patrolPanelNotify(0, tr("Please select one item."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?"), QString(), QString())
        != 1)
        return;
    // The delete call takes a batch, here of one. It can fail as a whole (rc) or for the item
    // (nResult): rc 0 with nResult 7 gives code 7, the error is shown and delete_Patrol is not
    // sent.
    CBatchTaskResult entry;
    entry.lId = id;
    std::list<CBatchTaskResult> items{entry};
    const int rc = svc()->PatrolDelElements(items);
    const int code = rc != 0 ? rc : items.front().nResult;
    if (code != 0) {
        patrolPanelNotify(0, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    emit delete_Patrol(id);
}

void PatrolPanel::OnMouseOverTreeButton(int button)
{
    if (button == 0)
        QToolTip::showText(QCursor::pos(), tr("Menu"));
    else if (button == 1)
        QToolTip::showText(QCursor::pos(), tr("Play"));
}

void PatrolPanel::OnDoubleClickItem(const QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    const int id = item->bean.id.toInt();
    if (id >= 0)
        emit play_Patrol(id);
}

// The rebuild comes first so that a resource added a moment ago is in the tree when it is to be
// selected.
void PatrolPanel::OnSetSelectPatrol(int id)
{
    ResetModel();
    SelectPatrol(id);
}

void PatrolPanel::on_pushTreeItemButton(long button, const QModelIndex& index)
{
    Q_UNUSED(button);
    Q_UNUSED(index);
}

// The event's content is not used: whatever changed, the whole list is read again.
void PatrolPanel::OnEventReport(const ServiceEvent& event)
{
    Q_UNUSED(event);
    ResetModel();
}

#include "moc_patrol_panel.cpp"
