/*
 * Lets the user pick a valid time and permission groups for a visitor, shows the same choice in a
 * dialog that only closes, and supplies a device panel with door channels. The groups are loaded
 * into a checkable tree when the step is built, and the tree model then holds the choice that the
 * check, read and fill methods share. Times are edited as local date and time and travel as
 * seconds since the epoch. The door panel is independent of the step and answers its base class's
 * requests for channels and devices.
 */
#include "access_ctrl/acs_visitor_permission.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"
#include "widgets/common_datetime_edit.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A single bit, used by both channel queries of the door panel so that the device view and the
// group view are filtered alike.
constexpr unsigned int kVisitorDoorMask = 128;

} // namespace

// Builds the name and time fields above the searchable group tree, then sets the default time and
// loads the groups, so the step is ready for SetInfo as soon as it is constructed.
AccessCtrlVisitorPermissionInfo::AccessCtrlVisitorPermissionInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorPermissionInfo"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(20);
    outer->setContentsMargins(30, 10, 30, 10);
    m_frameTop = new QFrame(this);
    m_frameTop->setObjectName(QStringLiteral("frameTop"));
    auto* topRow = new QHBoxLayout(m_frameTop);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    m_name = new QLineEdit(m_frameTop);
    m_name->setObjectName(QStringLiteral("lineEdit_name"));
    // The name belongs to the basic step; here it is only displayed and changes through
    // SetVisitorName.
    m_name->setReadOnly(true);
    m_begin = new CommonDateTimeEdit(m_frameTop);
    m_begin->setObjectName(QStringLiteral("dateTimeEdit_Begin"));
    m_end = new CommonDateTimeEdit(m_frameTop);
    m_end->setObjectName(QStringLiteral("dateTimeEdit_End"));
    grid->addWidget(new QLabel(tr("Visitor's Name"), m_frameTop), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(new QLabel(tr("Valid Time"), m_frameTop), 1, 0);
    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(4);
    timeRow->addWidget(m_begin);
    auto* tilde = new QLabel(QStringLiteral("~"), m_frameTop);
    tilde->setAlignment(Qt::AlignCenter);
    timeRow->addWidget(tilde);
    timeRow->addWidget(m_end);
    grid->addLayout(timeRow, 1, 1);
    topRow->addLayout(grid);
    topRow->addStretch();
    outer->addWidget(m_frameTop);

    auto* lower = new QVBoxLayout;
    lower->setSpacing(0);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(4);
    auto* groupButton = new QPushButton(tr("Permission Group"), this);
    groupButton->setObjectName(QStringLiteral("BtnDoorPermission"));
    buttonRow->addWidget(groupButton);
    buttonRow->addStretch();
    lower->addLayout(buttonRow);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelFrame5"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    m_search = new SearchEdit(frame);
    m_search->setObjectName(QStringLiteral("oSearchEdit"));
    m_tree = new TreeViewEx(frame);
    m_tree->setObjectName(QStringLiteral("TreeShowLine"));
    m_tree->setMinimumWidth(220);
    m_tree->setFrameShape(QFrame::NoFrame);
    frameLayout->addWidget(m_search);
    frameLayout->addWidget(m_tree, 1);
    lower->addWidget(frame, 1);
    outer->addLayout(lower, 1);

    m_model = new TreeModel(m_tree, true);
    m_tree->setModel(m_model);
    m_tree->setItemDelegate(new TreeItemDelegate(true, false, m_tree));
    m_tree->SetExpandAllOnReset(true);
    connect(m_search, &SearchEdit::input_changed, this,
            &AccessCtrlVisitorPermissionInfo::on_Filter);
    ResetTime();
    // Loading fills the model and reads the search box, so both must exist by now.
    LoadPermissionGroups();
    m_search->SetInGroup(true);
}

AccessCtrlVisitorPermissionInfo::~AccessCtrlVisitorPermissionInfo()
{
    // The tree is a child widget and is destroyed only after this body has run. It is detached
    // first so that it never holds a pointer to the deleted model.
    m_tree->setModel(nullptr);
    delete m_model;
}

// Adds one checkable row per group between BeginUpdate and EndUpdate, then applies the current
// search text again so that the new rows obey it too.
void AccessCtrlVisitorPermissionInfo::LoadPermissionGroups()
{
    m_model->BeginUpdate(true);
    QList<CAcsPermissionGroupInfo> groups;
    svc()->AcsGetPermissionGroupList(groups);
    const QString icon = StyleSheet::GetInstance()->GetStyle(StyleId::TREE_FOLDER_EXPAND);
    for (const CAcsPermissionGroupInfo& g : groups) {
        // Group ids travel in 32 bits; one beyond cannot be granted.
        if (g.groupId < 0 || g.groupId > 0xFFFFFFFFLL)
            continue;
        // The id is stored in the row as a 64-bit value, and GetInfo turns it back with
        // TreeIdToInt64.
        TreeItem item(TreeNode(TREE_NODE_VISITOR_PERMISSION,
                               QVariant::fromValue<qlonglong>(g.groupId), g.name));
        item.iconPath = icon;
        m_model->AddItem(item);
    }
    m_model->EndUpdate(true, true);
    m_model->Filter(m_search->GetKeyword());
}

// The default is the whole current day, 00:00:00 to 23:59:59 local time. A visitor signed in at
// 15:00 is therefore covered at once, and the permission ends the same night.
void AccessCtrlVisitorPermissionInfo::ResetTime()
{
    // The date is read once for both ends; two reads around midnight could give different days.
    const QDate today = QDate::currentDate();
    m_begin->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

// Clears the name, the times and the ticks. The loaded groups and the search text stay as they
// are.
void AccessCtrlVisitorPermissionInfo::ResetData()
{
    m_name->clear();
    ResetTime();
    m_model->ClearChecked();
}

void AccessCtrlVisitorPermissionInfo::SetVisitorName(const QString& name)
{
    m_name->setText(name);
}

// Reports the first problem found and stops there, so the user sees one message at a time. It
// changes no data and must pass before GetInfo is used for storing.
bool AccessCtrlVisitorPermissionInfo::CheckInput()
{
    // The comparison is strict: 08:00 to 08:00 is refused as well, since such a period would be
    // empty.
    if (!(m_begin->dateTime() < m_end->dateTime())) {
        PageMessages::ShowPop(0, tr("The start time should be earlier than the end time."));
        m_end->setFocus();
        return false;
    }
    QList<TreeItem*> checked;
    m_model->GetCheckedItems(checked, TREE_NODE_VISITOR_PERMISSION);
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select a permission group."));
        return false;
    }
    return true;
}

// Appends the ticked groups without clearing the list, so the caller passes a fresh structure; a
// reused one would collect groups twice. The person id is left for the caller to set.
void AccessCtrlVisitorPermissionInfo::GetInfo(CAcsPersonPermissionInfo& permission) const
{
    permission.validStart = uint(m_begin->dateTime().toSecsSinceEpoch());
    permission.validEnd = uint(m_end->dateTime().toSecsSinceEpoch());
    QList<TreeItem*> all;
    m_model->GetAllItems(nullptr, all);
    for (TreeItem* i : all) {
        // The walk covers the entire tree, so rows of another kind and unticked ones are passed
        // over.
        if (i->bean.kind != TREE_NODE_VISITOR_PERMISSION || !i->IsChecked())
            continue;
        CAcsPermissionGroup g;
        g.groupId = TreeIdToInt64(i->bean.id);
        g.groupName = i->bean.name;
        permission.groups << g;
    }
}

// The reverse of GetInfo: seconds become local date and time again, and the groups are matched to
// rows by id, not by name. The tree must already be loaded, which the constructor sees to.
void AccessCtrlVisitorPermissionInfo::SetInfo(const CAcsPersonPermissionInfo& permission)
{
    m_begin->setDateTime(QDateTime::fromSecsSinceEpoch(permission.validStart));
    m_end->setDateTime(QDateTime::fromSecsSinceEpoch(permission.validEnd));
    QList<qint64> ids;
    for (const CAcsPermissionGroup& g : permission.groups)
        ids << g.groupId;
    m_model->SetCheckedIds(ids, TREE_NODE_VISITOR_PERMISSION);
}

// Disabling the frame disables the name and both time fields inside it. The search box and the
// tree lie outside the frame and remain usable for looking through the groups.
void AccessCtrlVisitorPermissionInfo::SetReadOnly()
{
    m_frameTop->setEnabled(false);
}

void AccessCtrlVisitorPermissionInfo::on_Filter(QString keyword)
{
    m_model->Filter(keyword);
}

// Wraps the wizard's permission step for display. The only button closes the dialog, and nothing
// is read back from the step or stored.
AccessCtrlVisitorPermissionDisplay::AccessCtrlVisitorPermissionDisplay(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorPermissionDisplay"));
    SetTitle(tr("Visitor Permissions"));
    setWindowTitle(tr("Visitor Permissions"));
    resize(686, 550);
    setMinimumHeight(550);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight, 0, 0);
    m_step = new AccessCtrlVisitorPermissionInfo(this);
    m_step->setObjectName(QStringLiteral("wdt_permissionInfo"));
    layout->addWidget(m_step, 1);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(frame);
    row->addStretch();
    m_ok = new CustomComBtn(frame);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setText(tr("Close"));
    // Enter closes the dialog.
    m_ok->setDefault(true);
    row->addWidget(m_ok);
    layout->addWidget(frame);
    connect(m_ok, &QPushButton::clicked, this, &AccessCtrlVisitorPermissionDisplay::OnBtnOkClicked);
}

void AccessCtrlVisitorPermissionDisplay::SetVisitorName(const QString& name)
{
    m_step->SetVisitorName(name);
}

// Fills the step before locking it, so a caller needs no separate call to make the times
// read-only.
void AccessCtrlVisitorPermissionDisplay::SetInfo(const CAcsPersonPermissionInfo& permission)
{
    m_step->SetInfo(permission);
    m_step->SetReadOnly();
}

void AccessCtrlVisitorPermissionDisplay::OnBtnOkClicked()
{
    close();
}

// A device panel limited to doors. The overrides below supply its channels and decide which
// devices it accepts.
DoorVideoChnPanel::DoorVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(true, false, false, false);
}

// The channels are returned through the map. The method has no result of its own, so a failure is
// shown to the user here and the caller is not told.
void DoorVideoChnPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    if (const int rc = svc()->DevGetChannelList(deviceIds, CHANNEL_TYPE_DOOR, kVisitorDoorMask,
                                                channelsByDevice))
        PageMessages::ShowError(rc);
}

// Applies the class test first and then the base rules, so a device needs to pass both. Class 8 or
// 0 goes on to the base check, while class 3, for example, is refused at once.
bool DoorVideoChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // Door controllers carry class 8; class 0 is a device whose class is
    // not known yet.
    if (device.devClass != 0 && device.devClass != DEVICE_TYPE_ACCESS)
        return false;
    // DevicePanel is named directly, so the call does not go through LogicDevicePanel, the
    // immediate base.
    return DevicePanel::AcceptDevice(device, alwaysShow);
}

// The counterpart of GetDeviceChannels for one group of the organization view: same channel type
// and mask, and an error is likewise shown here.
void DoorVideoChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    if (const int rc = svc()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_DOOR, kVisitorDoorMask,
                                                 channels))
        PageMessages::ShowError(rc);
}

#include "moc_acs_visitor_permission.cpp"
