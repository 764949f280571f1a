/*
 * Two checkable trees are filled from the service's list of sub types, and the checked ids of each
 * are copied into a list that GetSubTypeCond turns into a query condition. IsDoorSubType decides
 * by id range which tree a sub type goes to, so no sub type appears in both. A check in either
 * tree ends in OnCheckChange, which adds the tree's checked ids to the other tree's kept ones and
 * either keeps the new state or puts the old one back. The kept lists, not the trees, are what a
 * query reads, so code that changes checks must leave the two in agreement.
 */
#include "alarm/alarm_sub_type.h"

#include "dialogs/pop_info.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <list>

AlarmSubType::AlarmSubType(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmSubType"));
    resize(725, 636);
    setWindowTitle(tr("Alarm Sub Type"));
    SetTitle(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 40, 20, 10);
    auto* columns = new QHBoxLayout;
    struct Column
    {
        const char* frame;
        const char* caption;
        const char* captionName;
        const char* search;
        const char* tree;
    };
    // The order matters: the loop takes index 0 as the panel column and index 1 as the door column
    // when it sets the model pointers and picks the filter slots. The captions are only marked for
    // translation here; tr() looks them up when the buttons are made.
    const Column defs[2] = {{"frameCenter_Left", QT_TR_NOOP("Alarm Control Panel"), "btnAlarmPanel",
                             "oPanelSearchEdit", "oAlarmPanelTree"},
                            {"frameCenter_right", QT_TR_NOOP("Door Access Control"), "btnAlarmDoor",
                             "oDoorSearchEdit", "oAlarmDoorTree"}};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QString::fromLatin1(defs[i].frame));
        frame->setMinimumSize(300, 477);
        auto* col = new QVBoxLayout(frame);
        auto* caption = new QPushButton(tr(defs[i].caption), frame);
        caption->setObjectName(QString::fromLatin1(defs[i].captionName));
        auto* search = new SearchEdit(frame);
        search->setObjectName(QString::fromLatin1(defs[i].search));
        auto* tree = new TreeViewEx(frame);
        tree->setObjectName(QString::fromLatin1(defs[i].tree));
        tree->setMinimumWidth(220);
        tree->setRootIsDecorated(false);
        col->addWidget(caption);
        col->addWidget(search);
        col->addWidget(tree, 1);
        columns->addWidget(frame);
        auto* model = new TreeModel(tree, true, this);
        tree->setModel(model);
        tree->setItemDelegate(new TreeItemDelegate(false, false, this));
        (i == 0 ? m_pPanelModel : m_pDoorModel) = model;
        connect(search, &SearchEdit::input_changed, this,
                i == 0 ? &AlarmSubType::on_FilterAlarm : &AlarmSubType::on_FilterDoor);
    }
    layout->addLayout(columns, 1);
    auto* note = new QLabel(tr("Note: Up to %1 alarm sub types are allowed.").arg(kMaxSubTypes),
                            this);
    note->setObjectName(QStringLiteral("label_illustration"));
    layout->addWidget(note);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frameBottom"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    auto* reset = new CustomComBtn(bottom);
    reset->setObjectName(QStringLiteral("btnReset"));
    reset->setText(tr("Reset"));
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(tr("OK"));
    buttons->addWidget(reset);
    buttons->addWidget(ok);
    layout->addWidget(bottom);

    // Both trees are filled before check_changed is connected, so filling them cannot reach the
    // limit check.
    Load(m_pPanelModel, false);
    Load(m_pDoorModel, true);
    connect(m_pPanelModel, &TreeModel::check_changed, this, &AlarmSubType::OnAlarmPanelCheckChange);
    connect(m_pDoorModel, &TreeModel::check_changed, this, &AlarmSubType::OnAlarmDoorCheckChange);
    connect(reset, &QPushButton::clicked, this, &AlarmSubType::OnBtnResetClicked);
    connect(ok, &QPushButton::clicked, this, &AlarmSubType::on_btnOK_clicked);
}

// The models and delegates are children of the dialog, as the trees are through their frames. The
// trees let go of them here, so none refers to a deleted one while the base class destroys the
// children.
AlarmSubType::~AlarmSubType()
{
    for (TreeViewEx* tree : findChildren<TreeViewEx*>()) {
        tree->setItemDelegate(nullptr);
        tree->setModel(nullptr);
    }
}

// Fills one tree: id 100399 belongs to the panel tree, 100400 to the door tree. A sub type whose
// name cannot be read is left out. The loop skips with continue, never return, so that EndUpdate
// closes the update begun above it.
void AlarmSubType::Load(TreeModel* model, bool door)
{
    model->BeginUpdate(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    svc->AlarmGetSubTypeList(ids);
    for (long long id : ids) {
        if (IsDoorSubType(id) != door)
            continue;
        std::string name;
        if (svc->AlarmGetSubTypeName(id, name) != 0)
            continue;
        TreeItem item(
            TreeNode(TREE_NODE_ALARM_TYPE, qlonglong(id), QString::fromUtf8(name.c_str())));
        model->AddItem(item, nullptr);
    }
    model->EndUpdate(true, false);
}

// Appends to out without clearing it, and appends nothing when no id is kept. Panel ids 5 and 7
// with door id 100401 add "5,7,100401".
void AlarmSubType::GetSubTypeCond(QString& out) const
{
    QStringList ids;
    for (qint64 id : m_panel)
        ids << QString::number(id);
    for (qint64 id : m_door)
        ids << QString::number(id);
    out += ids.join(QLatin1Char(','));
}

void AlarmSubType::OnCheckChange(TreeModel* model, QList<qint64>& kept, const QList<qint64>& other)
{
    // Putting the old checks back can raise check_changed again. Without this guard a
    // half-restored state could be written to kept while SetCheckedIds is still working from it.
    if (m_bRestoring)
        return;
    QList<qint64> checked;
    model->GetCheckedIds(checked, TREE_NODE_ALARM_TYPE, true, true);
    // With 10 panel ids and 6 door ids kept, an 11th panel check gives 11 + 6 = 17, above 16, so
    // the panel tree goes back to its 10. The other tree is not touched.
    if (checked.size() + other.size() <= kMaxSubTypes) {
        kept = checked;
        return;
    }
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(1, tr("The number of selected alarm sub types reached the upper limit.")));
    m_bRestoring = true;
    model->SetCheckedIds(kept, TREE_NODE_ALARM_TYPE);
    m_bRestoring = false;
}

void AlarmSubType::OnAlarmPanelCheckChange()
{
    OnCheckChange(m_pPanelModel, m_panel, m_door);
}

void AlarmSubType::OnAlarmDoorCheckChange()
{
    OnCheckChange(m_pDoorModel, m_door, m_panel);
}

// The lists are emptied after the trees, so they end empty whatever the check handlers stored
// while the checks were being cleared.
void AlarmSubType::OnBtnResetClicked()
{
    m_pDoorModel->ClearChecked();
    m_pPanelModel->ClearChecked();
    m_panel.clear();
    m_door.clear();
}

void AlarmSubType::on_FilterAlarm(const QString& keyword)
{
    m_pPanelModel->Filter(keyword);
}

void AlarmSubType::on_FilterDoor(const QString& keyword)
{
    m_pDoorModel->Filter(keyword);
}

void AlarmSubType::on_btnOK_clicked()
{
    accept();
}

#include "moc_alarm_sub_type.cpp"
