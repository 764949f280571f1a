/*
 * Shows a wall's scenes as a list with a play button on each row, and provides the small dialog
 * that asks for a scene's name. The list is read from the library by wall id and rebuilt whole on
 * a new wall, a library event or a style change. The panel changes no scene itself: add, edit,
 * delete and switch leave it as signals for a receiver to carry out. The dialog only collects a
 * name, which its caller can set beforehand and read after it is accepted.
 */
#include "wall/wall_scene_panel.h"

#include "common/service.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "wall/wall_led_info.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The id ties the button given to each row in RefreshScenes to the click and hover handlers, so
// all three must use the same one.
constexpr int kScenePlayButton = 0;

void noticeWallScene(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

} // namespace

WallScenePanel::WallScenePanel(QWidget* parent)
    : WallListPanel(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallScenePanel"));
    resize(349, 335);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LivePanelFrame"));
    auto* frameBox = new QHBoxLayout(frame);
    frameBox->setSpacing(0);
    frameBox->setContentsMargins(0, 0, 0, 0);
    oButtons = new QWidget(frame);
    oButtons->setObjectName(QStringLiteral("oButtons"));
    BuildButtons(oButtons, -1);
    frameBox->addWidget(oButtons);
    outer->addWidget(frame);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("framePanel"));
    auto* panelBox = new QVBoxLayout(panel);
    panelBox->setSpacing(5);
    panelBox->setContentsMargins(7, 6, 7, panelBox->contentsMargins().bottom());
    BuildList(panelBox);
    outer->addWidget(panel);

    // These connections need the tree view and the three buttons to exist, so they stay below
    // BuildButtons and BuildList.
    connect(treeView, &TreeViewEx::click_left_button, this, &WallScenePanel::On_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &WallScenePanel::OnMouseOverTreeButton);
    connect(treeView, &TreeViewEx::sig_switch_style, this, &WallScenePanel::slotSwitchStyle);
    connect(btnAdd, &QPushButton::clicked, this, &WallScenePanel::on_btnAdd_clicked);
    connect(btnEdit, &QPushButton::clicked, this, &WallScenePanel::on_btnEdit_clicked);
    connect(btnDel, &QPushButton::clicked, this, &WallScenePanel::on_btnDel_clicked);
    UpdateButtons();
    // Events are attached last, when the widgets a refresh touches are in place.
    m_events.Attach({EVENT_GROUP_VIDEO_WALL});
}

// Detaching first keeps library events from reaching a panel that is being destroyed.
WallScenePanel::~WallScenePanel()
{
    m_events.Detach();
}

// An id of -1 means no wall: the buttons are disabled and the refresh leaves the list empty.
void WallScenePanel::SetWall(COMMON_ID wallId)
{
    m_wallId = wallId;
    UpdateButtons();
    RefreshScenes();
}

void WallScenePanel::SetButtonsVisible(bool visible)
{
    oButtons->setVisible(visible);
}

void WallScenePanel::UpdateButtons()
{
    SetButtonsDisabled(m_wallId == -1);
}

void WallScenePanel::SetButtonsDisabled(bool disabled)
{
    for (QPushButton* b : {static_cast<QPushButton*>(btnAdd), static_cast<QPushButton*>(btnEdit),
                           static_cast<QPushButton*>(btnDel)})
        b->setEnabled(!disabled);
}

// Rebuilds every row between BeginUpdate and EndUpdate. The old scenes are cleared before the wall
// is tested, so without a wall no row is added. Indexes into the old rows must not be used
// afterwards.
void WallScenePanel::RefreshScenes()
{
    m_model->BeginUpdate(false);
    m_scenes.clear();
    if (m_wallId != -1)
        svc()->VideoWallGetSceneList(m_wallId, m_scenes);
    StyleSheet* style = StyleSheet::GetInstance();
    const QList<QPair<int, QString>> buttons{
        qMakePair(kScenePlayButton, style->GetStyle(StyleId::BUTTON_PLAY_NORMAL))};
    const QStringList hovers{style->GetStyle(StyleId::BUTTON_PLAY_HOVER)};
    for (const CVideoWallSceneInfo& scene : m_scenes) {
        // The scene's id travels in the tree node, so a row can be traced back to its scene
        // whatever its label shows.
        TreeItem item(TreeNode(TREE_NODE_WALL_SCENE, qlonglong(scene.lSceneId),
                               RowName(scene.nSceneNo, QString::fromUtf8(scene.strName.c_str()))));
        // A nonzero state marks the scene that is playing; the icon is fixed when the row is
        // built, so a changed state shows only after another refresh.
        item.iconPath = style->GetStyle(scene.nState != 0
                                            ? StyleId::TREE_NODE_SCENEPLAN_PLAYING_SIGN
                                            : StyleId::TREE_NODE_SCENEPLAN_PAUSE_SIGN);
        item.SetButtons(buttons);
        item.SetHoverPictures(hovers);
        m_model->AddItem(item);
    }
    m_model->EndUpdate(true, false);
    FilterAgain();
}

void WallScenePanel::On_pushTreeItemButton(long button, const QModelIndex& index)
{
    if (button != kScenePlayButton)
        return;
    // The id is taken from the index before the refresh replaces the rows. With a directly
    // connected receiver the switch is done when emit returns, so the refresh reads the new state.
    emit switch_scene(IdOf(index, 0));
    RefreshScenes();
}

void WallScenePanel::OnMouseOverTreeButton(int button)
{
    if (button == kScenePlayButton)
        QToolTip::showText(QCursor::pos(), tr("Start"));
}

void WallScenePanel::on_btnAdd_clicked()
{
    // The receiver gets the number of rows, for example 3 with three scenes listed, and not the id
    // of a scene.
    emit add_scene(m_model->rowCount());
}

// CurrentId gives -1 when no scene is selected; the operator is told and no signal goes out.
void WallScenePanel::on_btnEdit_clicked()
{
    const COMMON_ID id = CurrentId();
    if (id == -1) {
        noticeWallScene(tr("Please select a scene."));
        return;
    }
    emit edit_scene(id);
}

void WallScenePanel::on_btnDel_clicked()
{
    const COMMON_ID id = CurrentId();
    if (id == -1) {
        noticeWallScene(tr("Please select a scene."));
        return;
    }
    // Only an answer of 1 emits the signal. The row stays until a later refresh, since nothing is
    // removed from the model here.
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?")) == 1)
        emit del_scene(id);
}

// Rows hold icon paths looked up when they were built, so a new style needs them built again.
void WallScenePanel::slotSwitchStyle()
{
    RefreshScenes();
}

void WallScenePanel::OnEventReport(const ServiceEvent& event)
{
    // Events for other walls are ignored. The test for -1 keeps a panel without a wall from
    // matching an event that carries -1.
    if (event.code == SvcEvent::WALL_SCENE_LIST && m_wallId != -1 && event.p1 == m_wallId)
        RefreshScenes();
}

// Builds the name field above the OK and Cancel buttons. A name to edit is put in with
// SetSceneName before the dialog is run.
WallSceneEdit::WallSceneEdit(QWidget* parent)
    : DialogEx(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallSceneEdit"));
    resize(353, 182);
    setWindowTitle(tr("Scene Info"));
    SetTitle(tr("Scene Info"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 70, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(20, row->contentsMargins().top(), 20, row->contentsMargins().bottom());
    auto* label = new QLabel(tr("Name"), this);
    label->setObjectName(QStringLiteral("label"));
    row->addWidget(label);
    lineEdit = new CustomEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setMinimumWidth(160);
    lineEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit->SetInputType(1, 20, 1);
    row->addWidget(lineEdit);
    outer->addLayout(row);
    outer->addStretch();
    CustomMainBtn* ok = nullptr;
    CustomComBtn* cancel = nullptr;
    // WallDialogButtons fills the two pointers, which are null until then, so the members and the
    // connections below must come after it.
    outer->addWidget(WallDialogButtons(this, ok, cancel));
    btnOK = ok;
    btnCancel = cancel;
    connect(btnOK, &QPushButton::clicked, this, &WallSceneEdit::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &WallSceneEdit::on_btnCancel_clicked);
    SetDefaultButton(btnOK);
}

QString WallSceneEdit::GetSceneName() const
{
    return lineEdit->text();
}

void WallSceneEdit::SetSceneName(const QString& name)
{
    lineEdit->setText(name);
}

// An empty name keeps the dialog open with a notice, so an accepted dialog has at least one
// character. The text is not trimmed, so spaces alone count as a name.
void WallSceneEdit::on_btnOK_clicked()
{
    if (lineEdit->text().isEmpty()) {
        noticeWallScene(tr("The scene name cannot be empty."));
        return;
    }
    accept();
}

void WallSceneEdit::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_scene_panel.cpp"
