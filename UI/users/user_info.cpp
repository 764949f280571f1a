/*
 * Builds and runs the dialog that adds or edits an account: level, name, password, a checkable
 * list of permissions and, beside it, trees of cameras and devices that narrow the selected
 * permission. The dialog works on its own record, m_user, which goes to the service once OK has
 * passed its checks. LoadPermissions turns the rights in that record into rows and ticks; clicks
 * in the list and the trees write back into it through OnClickCheck and OnSelPanel. The model
 * reads the dialog's row list through a pointer, so the two change together and the model must be
 * reset after a refill. Administrators' scopes list the ids left out, operators' scopes the ids
 * granted, and code that reads or writes a scope has to respect that.
 */
#include "users/user_info.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/model_ex.h"
#include "widgets/treemodel.h"

#include "password_rule.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "svc_sys_config.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

// ---- PrivilegeView --------------------------------------------------------

PrivilegeView::PrivilegeView(QWidget* parent)
    : TableViewEx(parent)
{}

// Press, move and release go straight to QAbstractItemView, past the handlers of TableViewEx and
// QTableView, so whatever those add to mouse handling doesn't happen in this list.
void PrivilegeView::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
}

void PrivilegeView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
}

// Turns a finished click into the two signals the dialog listens to: switch_row for a click in a
// row, and click_check as well when it hit the check column.
void PrivilegeView::mouseReleaseEvent(QMouseEvent* event)
{
    // Runs first because the base class hands the release to the delegate, which may toggle the
    // check through setData. OnClickCheck reads the checked codes afterwards and so has to see the
    // new state.
    QAbstractItemView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() == 0)
        setCurrentIndex(index);
    // The order matters: switch_row makes the row the current one and shows its scope, then
    // click_check changes the right and shows the scope again with the new marks.
    emit switch_row(index);
    if (index.column() == 0)
        emit click_check(index);
}

// ---- PrivilegeModel -------------------------------------------------------

PrivilegeModel::PrivilegeModel(PrivilegeView* view, QList<PrivilegeItem>* rows)
    : ModelEx(view)
    , m_rows(rows)
{
    // Column 0 holds the check, column 1 is given zero width by the dialog, and column 2 carries
    // the name.
    m_headerLabels = QStringList{kCheckLabel, QStringLiteral(" "), tr("User Permissions")};
    connect(this, &ModelEx::sigSetAllChecked, this, &PrivilegeModel::SetAllChecked);
}

int PrivilegeModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a cell, and cells have no children. Qt's views expect 0
    // there, and columnCount follows the same rule.
    return parent.isValid() ? 0 : m_rows->size();
}

int PrivilegeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant PrivilegeModel::data(const QModelIndex& index, int role) const
{
    // The row list belongs to the dialog and can shrink between a refill and the reset, so an
    // index from before may point past its end; at() would assert on it.
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    const PrivilegeItem& row = m_rows->at(index.row());
    // The list's delegate draws the text role; the name as display text too
    // was drawn a second time, a few pixels off.
    if (role == TEXT_ROLE) {
        if (index.column() == 2)
            return row.text;
        return index.column() == 1 ? ModelEx::data(index, role) : QVariant();
    }
    // The check isn't stored in the row but derived from whether its code is in m_checked, so
    // ticks can be replaced as a whole without touching the rows.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return int(m_checked.contains(row.code) ? Qt::Checked : Qt::Unchecked);
    if (role == Qt::CheckStateRole)
        return QVariant();
    return ModelEx::data(index, role);
}

// Stores a tick by the row's permission code and keeps the header check in step. Rights in the
// user record aren't changed here; the dialog does that when click_check arrives.
bool PrivilegeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const int code = m_rows->at(index.row()).code;
    if (value.toInt() == Qt::Unchecked)
        m_checked.removeAll(code);
    else if (value.toInt() == Qt::Checked)
        m_checked.append(code);
    emit dataChanged(index, index);
    // Comparing sizes is enough as long as m_checked holds no code twice and none without a row:
    // with 3 rows, 2 codes give false and 3 give true. An empty list never counts as all checked.
    const bool all = !m_rows->isEmpty() && m_checked.size() == m_rows->size();
    // Announced only when the state flips, so ticking a second row of ten doesn't disturb the
    // header.
    if (all != m_allChecked) {
        m_allChecked = all;
        emit AllCheckedChanged(all);
    }
    return true;
}

Qt::ItemFlags PrivilegeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Sets and announces the header state alone; m_checked stays as it is. The caller has to bring the
// ticks in line itself, as LoadPermissions does before calling it.
void PrivilegeModel::SetAllChecked(bool on)
{
    m_allChecked = on;
    emit AllCheckedChanged(on);
}

// Header click: a full list is emptied, and a partly or wholly unticked one is filled. With 3 rows
// and 2 ticks the first click gives 3 ticks, the next one none. m_allGranted records which way it
// went, so that the dialog can change the rights to match.
void PrivilegeModel::ToggleAllChecked()
{
    // The state is worked out from the ticks again rather than taken from the flag, which another
    // caller may have set. Without rows there is nothing to count, so the flag simply flips.
    if (!m_rows->isEmpty())
        m_allChecked = m_checked.size() == m_rows->size();
    else
        m_allChecked = !m_allChecked;
    m_checked.clear();
    if (m_allChecked) {
        m_allGranted = false;
        if (!m_rows->isEmpty())
            m_allChecked = false;
    } else {
        m_allGranted = true;
        for (const PrivilegeItem& r : *m_rows)
            m_checked.append(r.code);
        if (!m_rows->isEmpty())
            m_allChecked = true;
    }
    emit AllCheckedChanged(m_allChecked);
    Reset();
}

// Rows and ticks are changed from outside, so there is nothing to do between the two calls; they
// make the attached view read everything again. The view loses its selection and current index by
// it.
void PrivilegeModel::Reset()
{
    beginResetModel();
    endResetModel();
}

// ---- Choice panels --------------------------------------------------------

PermissionDevicePanel::PermissionDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{
    m_bShowCount = false;
    // A tick in the tree is passed on as sel_changed, the signal the dialog connects to
    // OnSelDevice.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void PermissionDevicePanel::GetDeviceChannels(const QSet<qint64>&,
                                              std::map<qint64, std::list<CChannelBean>>&)
{
    // Devices only.
}

// Keeps out devices of another class than 0 and three sub-cloud kinds. For a refused device
// alwaysShow stays as the caller set it.
bool PermissionDevicePanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    if (device.devClass != 0 || device.kind == DEV_SUB_CLOUD_DEVICE
        || device.kind == DEV_SUB_CLOUD_IPC || device.kind == DEV_SUB_CLOUD_NVR)
        return false;
    alwaysShow = true;
    return true;
}

PermissionCameraPanel::PermissionCameraPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    m_bShowCount = false;
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

// Fetches the video channels of the given devices in one call. On failure the error is shown and
// the map stays as the call left it, so the tree may then lack channels.
void PermissionCameraPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = svc()->DevGetChannelList(deviceIds, CHANNEL_TYPE_VIDEO, 0xFFFFFFFFu,
                                            channelsByDevice);
    if (rc != 0)
        PageMessages::ShowError(rc);
}

// The kind is a property of the device, not of the channel, so the owning device is looked up
// first. Channels of intercoms and door stations of the two kinds named are refused; the base
// class decides on the others.
bool PermissionCameraPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlays)
{
    CDeviceBean device;
    svc()->DevGetElement(channel.deviceId, device);
    if (device.kind == DEV_SUB_CLOUD_INTERCOM_36870 || device.kind == DEV_SUB_CLOUD_DOOR_STATION)
        return false;
    return LogicDevicePanel::AcceptChannel(channel, overlays);
}

// The list is left as handed in, so no channels are added to the tree by this route.
void PermissionCameraPanel::GetOrgChannels(qint64, std::list<CChannelBean>&) {}

// ---- UserInfo -------------------------------------------------------------

const QString& UserInfo::GetLevelText(int level)
{
    // The reference returned points at this one static string, and the next call overwrites it.
    // Callers must copy the text at once, as addItem does, and not hold two results side by side.
    // It is assigned on each call, so it follows a change of translator.
    static QString text;
    switch (level) {
    case 0: text = tr("Super Administrator"); break;
    case 1: text = tr("Administrator"); break;
    case 2: text = tr("Operator"); break;
    default: text.clear(); break;
    }
    return text;
}

// Shares its one static buffer between calls just like GetLevelText, so copy the result before
// asking for another code. An unknown code gives an empty text.
const QString& UserInfo::GetPermissionText(int code)
{
    static QString text;
    switch (code) {
    case EditorRight::LIVE_VIEW: text = tr("Live View"); break;
    case EditorRight::PTZ_CONTROL: text = tr("PTZ Control"); break;
    case EditorRight::SNAPSHOT: text = tr("Snapshot"); break;
    case EditorRight::LOCAL_RECORDING: text = tr("Local Recording"); break;
    case EditorRight::PLAY_LOCAL_FILES: text = tr("Play Local Recordings & Snapshots"); break;
    case EditorRight::PLAY_REMOTE_RECORDING: text = tr("Play Remote Recording"); break;
    case EditorRight::DOWNLOAD_RECORDING: text = tr("Download Remote Recording"); break;
    case EditorRight::EMAP_EDIT: text = tr("Edit E-map"); break;
    case EditorRight::VIDEO_WALL: text = tr("Video Wall"); break;
    case EditorRight::TWO_WAY_AUDIO: text = tr("Two-way Audio"); break;
    case EditorRight::BROADCAST: text = tr("Broadcast"); break;
    case EditorRight::GROUP_MANAGEMENT: text = tr("Group Management"); break;
    case EditorRight::ENCODER_MANAGEMENT: text = tr("Encoding Device Management"); break;
    case EditorRight::DECODER_MANAGEMENT: text = tr("Decoding Device Management"); break;
    case EditorRight::STORAGE_MANAGEMENT: text = tr("Storage Device Management"); break;
    case EditorRight::STREAM_SERVER_MANAGEMENT: text = tr("Stream Media Server Management"); break;
    case EditorRight::DEVICE_MANAGEMENT: text = tr("Device Management"); break;
    case EditorRight::DEVICE_CONFIG: text = tr("Device Configuration"); break;
    case EditorRight::DEVICE_TIME_SYNC: text = tr("Device Time Synchronization"); break;
    case EditorRight::ALARM_CONFIG: text = tr("Alarm Configuration"); break;
    case EditorRight::ALARM_ACK: text = tr("Alarm Acknowledgement"); break;
    case EditorRight::RECORDING_SCHEDULE: text = tr("Recording Schedule"); break;
    case EditorRight::USER_MANAGEMENT: text = tr("User Management"); break;
    case EditorRight::SYSTEM_CONFIG: text = tr("System Configuration"); break;
    // The product name is configurable, so this text is composed on each call. The braces are
    // needed because a later case label may not jump over the initialization of info.
    case EditorRight::EXIT: {
        CCustomizedInfo info;
        svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
        text = tr("Exit %1").arg(QString::fromStdString(info.productName));
        break;
    }
    case EditorRight::PEOPLE_COUNTING: text = tr("People Counting"); break;
    case EditorRight::BEHAVIOUR_SEARCH: text = tr("Behavior Search"); break;
    case EditorRight::FACE_LIBRARIES: text = tr("Face Recognition Library Management"); break;
    case EditorRight::FACE_TASKS: text = tr("Face Recognition Monitoring Task"); break;
    case EditorRight::FACE_LIVE: text = tr("Face Recognition Realtime Monitoring"); break;
    case EditorRight::FACE_ALARM_RECORDS: text = tr("Face Recognition Alarm Records"); break;
    case EditorRight::FACE_PASS_RECORDS: text = tr("Face Recognition Pass-Thru Records"); break;
    case EditorRight::ACCESS_CONTROL: text = tr("Access Control"); break;
    case EditorRight::ACCESS_LIBRARIES: text = tr("Access Control Library Management"); break;
    case EditorRight::ACCESS_LIVE: text = tr("Access Control Realtime Monitoring"); break;
    case EditorRight::ACCESS_RECORDS: text = tr("Access Control Entry/Exit Records"); break;
    default: text.clear(); break;
    }
    return text;
}

UserInfo::UserInfo(CUserBean* user, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("UserInfo"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("User Info"));
    SetTitle(tr("User Info"));
    resize(714, 514);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    // The top margin includes the title height, so the first row starts below the dialog's own
    // title.
    grid->setContentsMargins(0, 10 + kTitleHeight, 0, 0);

    auto* leftForm = new QGridLayout;
    leftForm->setContentsMargins(20, 10, 10, 10);
    leftForm->setHorizontalSpacing(20);
    leftForm->setVerticalSpacing(10);
    m_level = new CustomBaseComboBox(this);
    m_level->setObjectName(QStringLiteral("cbUserLevel"));
    m_level->setMinimumWidth(95);
    m_level->setView(new QListView(m_level));
    m_name = new CustomEdit(this);
    m_name->setObjectName(QStringLiteral("editUsername"));
    m_name->SetInputType(3, 32, 1);
    // Characters outside the rule stay in the field, so that OK can say why
    // the name is refused instead of dropping them unseen.
    m_nameRule = m_name->validator();
    // Detaching doesn't delete the validator, since a line edit doesn't own it; m_nameRule stays
    // usable for the check in on_btnOK_clicked. If SetInputType installed none, m_nameRule is null
    // and that check is skipped.
    m_name->setValidator(nullptr);
    m_name->setMaxLength(32);
    leftForm->addWidget(new QLabel(tr("User Level"), this), 0, 0);
    leftForm->addWidget(m_level, 0, 1);
    leftForm->addWidget(new QLabel(tr("Username"), this), 1, 0);
    leftForm->addWidget(m_name, 1, 1);
    grid->addLayout(leftForm, 1, 0);

    auto* rightForm = new QGridLayout;
    rightForm->setContentsMargins(20, 10, 20, 10);
    rightForm->setHorizontalSpacing(20);
    rightForm->setVerticalSpacing(10);
    m_password = new CustomEdit(this);
    m_password->setObjectName(QStringLiteral("editPassword"));
    m_password->SetInputType(5, 32, 0);
    m_confirm = new CustomEdit(this);
    m_confirm->setObjectName(QStringLiteral("editConfirm"));
    m_confirm->SetInputType(5, 32, 0);
    rightForm->addWidget(new QLabel(tr("Password"), this), 0, 0);
    rightForm->addWidget(m_password, 0, 1);
    rightForm->addWidget(new QLabel(tr("Confirm Password"), this), 1, 0);
    rightForm->addWidget(m_confirm, 1, 1);
    grid->addLayout(rightForm, 1, 1);

    m_view = new PrivilegeView(this);
    m_view->setObjectName(QStringLiteral("oPrivilege"));
    m_view->setFrameShape(QFrame::NoFrame);
    grid->addWidget(m_view, 2, 0);
    auto* config = new QFrame(this);
    config->setObjectName(QStringLiteral("frameInUserinfo"));
    auto* configLayout = new QVBoxLayout(config);
    // Neither panel is put into a layout here. ShowScopeTabs adds them to the tab widget when a
    // permission with a scope is selected.
    m_cameraPanel = new PermissionCameraPanel(config);
    m_cameraPanel->setObjectName(QStringLiteral("oCamera"));
    m_devicePanel = new PermissionDevicePanel(config);
    m_devicePanel->setObjectName(QStringLiteral("oDevice"));
    m_tabs = new QTabWidget(config);
    m_tabs->setObjectName(QStringLiteral("tabWidgetInUserinfo"));
    configLayout->addWidget(m_tabs);
    grid->addWidget(config, 2, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* bar = new QHBoxLayout(bottom);
    bar->setSpacing(8);
    bar->setContentsMargins(0, 10, 16, 10);
    bar->addStretch();
    m_ok = new CustomMainBtn(bottom);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    bar->addWidget(m_ok);
    bar->addWidget(cancel);
    grid->addWidget(bottom, 3, 0, 1, 2);
    SetDefaultButton(m_ok);

    const QString colour = StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_621);
    // The element type is spelled out because the two pointers have different classes, and a bare
    // braced list of them wouldn't compile.
    for (DevicePanel* p : std::initializer_list<DevicePanel*>{m_cameraPanel, m_devicePanel}) {
        p->InitPanel(true, false, false, false);
        p->SetThemeColor(colour);
    }
    // The model keeps the address of m_rows, so LoadPermissions must refill that very list and not
    // replace it with another object. The column widths come after setModel, as the view has no
    // columns to size before it.
    m_model = new PrivilegeModel(m_view, &m_rows);
    m_view->setModel(m_model);
    m_view->setColumnWidth(0, 25);
    m_view->setColumnWidth(1, 0);
    m_view->setColumnWidth(2, 100);

    CUserBean me;
    svc()->SessionQueryUserInfo(me);
    if (user) {
        m_addMode = false;
        m_ok->setText(tr("OK"));
        // A copy: the caller's bean stays untouched, whether the dialog ends with OK or Cancel.
        m_user = *user;
        m_user.password.clear();
        // The own account is recognised by its name. Its level and name are locked, and
        // LoadPermissions, called further down, lists no permissions for it, so users can't change
        // their own rights here.
        if (m_user.name == me.name) {
            m_ownAccount = true;
            m_level->setEnabled(false);
            m_name->setEnabled(false);
        }
        // A higher number is a lower rank, and only lower ranks may be assigned. With me.level 1,
        // another account is offered level 2 alone. For the own account level 1 is added, since
        // findData would otherwise not find the level to display.
        for (int level = 0; level <= 2; ++level)
            if (level > me.level || (m_ownAccount && level == me.level))
                m_level->addItem(GetLevelText(level), level);
        m_level->setCurrentIndex(m_level->findData(m_user.level));
        m_name->setText(QString::fromStdString(m_user.name));
        // A stored password is never shown: empty fields keep it.
        m_password->setPlaceholderText(tr("Unchanged"));
        m_confirm->setPlaceholderText(tr("Unchanged"));
        // No reset: the rights stored for the account are what the ticks must show.
        LoadPermissions(m_user.level, false);
    } else {
        m_ok->setText(tr("Add"));
        for (int level = 0; level <= 2; ++level)
            if (level > me.level)
                m_level->addItem(GetLevelText(level), level);
        m_level->setCurrentIndex(0);
        // A new account starts from the preset of the first level on offer. A super administrator
        // gets levels 1 and 2, so the dialog opens with 1 and its full rights.
        LoadPermissions(m_level->currentData().toInt(), true);
    }

    connect(m_ok, &QPushButton::clicked, this, &UserInfo::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &UserInfo::on_btnCancel_clicked);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &UserInfo::onTableViewHeaderClicked);
    connect(m_view, &PrivilegeView::switch_row, this, &UserInfo::OnSwitchRow);
    connect(m_view, &PrivilegeView::click_check, this, &UserInfo::OnClickCheck);
    connect(m_cameraPanel, &DevicePanel::sel_changed, this, &UserInfo::OnSelCamera);
    connect(m_devicePanel, &DevicePanel::sel_changed, this, &UserInfo::OnSelDevice);
    // Connected only now, after the combo box is filled. Adding items and setting the index emit
    // currentIndexChanged too, and OnUserLevelChanged would then reset the stored rights of an
    // account opened for editing.
    connect(m_level, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &UserInfo::OnUserLevelChanged);
    // No row is selected yet, so there is no permission whose scope could be shown.
    m_currentCode = -1;
    HideScope();
}

UserInfo::~UserInfo()
{
    // The model points at m_rows, a member that is destroyed before the base class deletes the
    // child widgets. Detaching and deleting the model here keeps it from outliving the list it
    // reads.
    m_view->setModel(nullptr);
    delete m_model;
}

// The scopes a permission has: form 0 is cameras, form 1 devices. Two-way audio and alarm
// configuration have both. Broadcast gets the device form only when a preset is built, so its row
// is ticked and unticked by form 0 alone.
QList<int> UserInfo::FormsOf(int code, bool preset)
{
    if (code == EditorRight::TWO_WAY_AUDIO || code == EditorRight::ALARM_CONFIG
        || (preset && code == EditorRight::BROADCAST))
        return {0, 1};
    return {0};
}

// Rebuilds rows and ticks for a level. With reset, or for level 0, the rights are first replaced
// by the preset: everything for administrators, nothing for an operator. Otherwise the rights in
// m_user stay and only the ticks are derived from them.
void UserInfo::LoadPermissions(int level, bool reset)
{
    // Set before the early return below, because on_btnOK_clicked needs it for the own account
    // too.
    m_adminLevel = level != 2;
    m_rows.clear();
    const QString tip = tr("%1 to %2 characters, including letters and digits").arg(8).arg(32);
    m_password->setToolTip(tip);
    m_confirm->setToolTip(tip);
    // The own account gets an empty list. The rights in m_user aren't touched on this path, so OK
    // sends them back as they were loaded.
    if (m_ownAccount) {
        m_model->CheckedCodes().clear();
        m_model->Reset();
        return;
    }
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int code = PERMISSION_CAPABILITY_SET[i];
        // Operators can't be given these five permissions, so they get no row for them.
        if (level == 2
            && (code == EditorRight::EMAP_EDIT || code == EditorRight::DEVICE_MANAGEMENT
                || code == EditorRight::RECORDING_SCHEDULE || code == EditorRight::USER_MANAGEMENT
                || code == EditorRight::SYSTEM_CONFIG))
            continue;
        m_rows.append(PrivilegeItem{code, GetPermissionText(code)});
    }
    // For level 0 this happens even without reset: whatever was stored, a super administrator ends
    // up with the whole preset.
    if (level == 0 || reset) {
        m_user.menuRights.clear();
        m_user.scopedRights.clear();
        if (m_adminLevel) {
            for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
                const int code = PERMISSION_CAPABILITY_SET[i];
                for (int form : FormsOf(code, true)) {
                    const int n = CCommonUtil::ConvertPermToNormal(code, form);
                    // The conversion gives -1 where a permission has no right for that form;
                    // storing it would create a right that doesn't exist.
                    if (n == -1)
                        continue;
                    if (CCommonUtil::IsMenuPermissionType(code))
                        m_user.menuRights.push_back(n);
                    else if (!m_user.scopedRights.count(n))
                        m_user.scopedRights[n].code = n;
                }
            }
        }
    }
    QList<int>& checked = m_model->CheckedCodes();
    checked.clear();
    for (const PrivilegeItem& row : m_rows) {
        const int n = CCommonUtil::ConvertPermToNormal(row.code, 0);
        if (n == -1)
            continue;
        if (CCommonUtil::IsMenuPermissionType(row.code)) {
            for (int r : m_user.menuRights)
                if (r == n && !checked.contains(row.code))
                    checked.append(row.code);
            continue;
        }
        // One of the forms is enough for the tick: two-way audio granted for devices alone still
        // shows as checked.
        for (int form : FormsOf(row.code, false)) {
            const int m = CCommonUtil::ConvertPermToNormal(row.code, form);
            if (m != -1 && m_user.scopedRights.count(m) && !checked.contains(row.code))
                checked.append(row.code);
        }
    }
    // The list is rebuilt whatever happened before: no stale rows stay.
    m_model->Reset();
    // Brings the header check in line with the new ticks. The setter is called only on a
    // difference, to avoid a needless signal.
    if (!m_rows.isEmpty()) {
        const bool all = checked.size() == m_rows.size();
        if (all != m_model->AllChecked())
            m_model->SetAllChecked(all);
    }
}

// Changing the level throws away the ticks and scopes chosen so far and starts from the preset of
// the new level. The scope trees are hidden because they would still show the old marks.
void UserInfo::OnUserLevelChanged(int index)
{
    LoadPermissions(m_level->itemData(index).toInt(), true);
    HideScope();
}

void UserInfo::HideScope()
{
    // clear() takes the pages out without deleting them, so both panels live on and can be added
    // again. They are hidden one by one because they are no longer pages of the tab widget.
    m_tabs->clear();
    m_cameraPanel->hide();
    m_devicePanel->hide();
    m_tabs->hide();
}

void UserInfo::ShowScopeTabs(bool device, bool camera)
{
    // Starts from no tabs, so a panel isn't added twice and the tab count tells OnSwitchRow which
    // layout is up.
    m_tabs->clear();
    if (camera)
        m_tabs->addTab(m_cameraPanel, tr("Camera"));
    if (device)
        m_tabs->addTab(m_devicePanel, tr("Device"));
    m_cameraPanel->setVisible(camera);
    m_devicePanel->setVisible(device);
    m_tabs->setVisible(camera || device);
}

// The tree mixes node kinds, so the ids are filtered by the kind asked for. They are appended to
// out, which the caller has to pass in empty.
void UserInfo::GetPanelIds(DevicePanel* panel, TREE_NODE_TYPE_E kind, std::list<long long>& out)
{
    QList<TreeItem*> items;
    panel->Model()->GetAllItems(nullptr, items);
    for (TreeItem* item : items)
        if (item->bean.kind == kind)
            out.push_back(item->bean.id.toLongLong());
}

// Shows the stored scope of one form as marks in its tree. A right that isn't held shows no marks
// at all.
void UserInfo::UpdatePanel(int code, int form)
{
    DevicePanel* panel = form == 1 ? static_cast<DevicePanel*>(m_devicePanel) : m_cameraPanel;
    const TREE_NODE_TYPE_E kind = form == 1 ? TREE_NODE_DEVICE : TREE_NODE_CHANNEL;
    const int n = CCommonUtil::ConvertPermToNormal(code, form);
    if (n == -1)
        return;
    auto it = m_user.scopedRights.find(n);
    if (it == m_user.scopedRights.end()) {
        panel->SetCheckedItems({}, kind);
        return;
    }
    QList<qint64> marks;
    // With 1, 2 and 3 in the tree and the stored ids {2}, an administrator gets marks on 1 and 3,
    // an operator on 2. An empty id list thus marks everything for the one and nothing for the
    // other.
    if (m_adminLevel) {
        // Administrators keep the ids left out.
        std::list<long long> all;
        GetPanelIds(panel, kind, all);
        for (long long id : all)
            if (std::find(it->second.ids.begin(), it->second.ids.end(), id) == it->second.ids.end())
                marks << id;
    } else {
        for (long long id : it->second.ids)
            marks << id;
    }
    panel->SetCheckedItems(marks, kind);
}

// Makes a row current and shows the trees its permission can be narrowed by. Menu permissions have
// no scope, so both trees disappear.
void UserInfo::OnSwitchRow(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    const int code = m_rows.at(index.row()).code;
    // Ticks made in the trees later are stored under this code by OnSelPanel, so it must be set
    // before a tree is shown.
    m_currentCode = code;
    if (CCommonUtil::IsMenuPermissionType(code)) {
        HideScope();
        return;
    }
    if (code == EditorRight::TWO_WAY_AUDIO || code == EditorRight::ALARM_CONFIG) {
        // With both tabs already up they are left alone and only the marks change. Rebuilding them
        // would throw the user back to the first tab when moving between these two rows.
        if (m_tabs->count() != 2)
            ShowScopeTabs(true, true);
        UpdatePanel(code, 1);
        UpdatePanel(code, 0);
    } else if (code == EditorRight::DEVICE_CONFIG || code == EditorRight::DEVICE_TIME_SYNC) {
        ShowScopeTabs(true, false);
        UpdatePanel(code, 1);
    } else {
        ShowScopeTabs(false, true);
        UpdatePanel(code, 0);
    }
}

// Carries the new tick of a row over into the rights. Each right is compared with the tick before
// it is added or removed, so a call with nothing to change leaves the record as it is.
void UserInfo::OnClickCheck(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    const int code = m_rows.at(index.row()).code;
    const bool checked = m_model->CheckedCodes().contains(code);
    if (CCommonUtil::IsMenuPermissionType(code)) {
        const int n = CCommonUtil::ConvertPermToNormal(code, 0);
        const bool present = std::find(m_user.menuRights.begin(), m_user.menuRights.end(), n)
                             != m_user.menuRights.end();
        if (present && !checked)
            m_user.menuRights.remove(n);
        else if (!present && checked)
            m_user.menuRights.push_back(n);
    } else {
        for (int form : FormsOf(code, false)) {
            const int m = CCommonUtil::ConvertPermToNormal(code, form);
            if (m == -1)
                return;
            const bool key = m_user.scopedRights.count(m) > 0;
            // Erasing the entry loses the ids chosen in the trees. Ticking the row again starts
            // with an empty list: everything for an administrator, nothing yet for an operator.
            if (key && !checked)
                m_user.scopedRights.erase(m);
            else if (!key && checked)
                m_user.scopedRights[m].code = m;
        }
    }
    // The switch_row sent before this slot showed the scope with the old rights, so the trees are
    // filled again from the changed ones.
    OnSwitchRow(index);
}

// The reverse of UpdatePanel: reads the marks of one tree and stores them as the scope of the
// current permission. With 1, 2 and 3 in the tree and 1 and 3 marked, an administrator's record
// gets {2}, an operator's {1, 3}.
void UserInfo::OnSelPanel(DevicePanel* panel, int form)
{
    const TREE_NODE_TYPE_E kind = form == 1 ? TREE_NODE_DEVICE : TREE_NODE_CHANNEL;
    QList<qint64> marks;
    if (form == 1)
        panel->GetCheckedDevices(marks, false);
    else
        panel->GetCheckedChannels(marks, false);
    std::list<long long> ids;
    if (m_adminLevel) {
        std::list<long long> all;
        GetPanelIds(panel, kind, all);
        for (long long id : all)
            if (!marks.contains(id))
                ids.push_back(id);
    } else {
        ids.assign(marks.begin(), marks.end());
    }
    const int n = CCommonUtil::ConvertPermToNormal(m_currentCode, form);
    if (n == -1)
        return;
    auto it = m_user.scopedRights.find(n);
    // Marking something in the tree of a permission not yet held grants it and ticks its row. If
    // the right exists, only its ids change; removing the last mark doesn't withdraw it.
    if (it == m_user.scopedRights.end()) {
        m_user.scopedRights[n] = CUserPermissionParam{n, ids};
        if (!m_model->CheckedCodes().contains(m_currentCode))
            m_model->CheckedCodes().append(m_currentCode);
        // The code was added directly to the model's list, which sends no dataChanged, so the view
        // has to be told to repaint.
        m_view->viewport()->update();
    } else {
        it->second.ids = ids;
    }
    // For an administrator an empty id list means everything, so a form without marks needs an
    // explicit entry. If the other tree has no marks and no right yet, it gets one with all its
    // ids left out: choosing cameras for two-way audio then records that no device is granted.
    if (m_adminLevel
        && (m_currentCode == EditorRight::ALARM_CONFIG
            || m_currentCode == EditorRight::TWO_WAY_AUDIO)) {
        const int other = form == 0 ? 1 : 0;
        DevicePanel* otherPanel = other == 1 ? static_cast<DevicePanel*>(m_devicePanel)
                                             : m_cameraPanel;
        QList<qint64> otherMarks;
        if (other == 1)
            otherPanel->GetCheckedDevices(otherMarks, false);
        else
            otherPanel->GetCheckedChannels(otherMarks, false);
        const int m = CCommonUtil::ConvertPermToNormal(m_currentCode, other);
        if (otherMarks.isEmpty() && m != -1 && !m_user.scopedRights.count(m)) {
            std::list<long long> all;
            GetPanelIds(otherPanel, other == 1 ? TREE_NODE_DEVICE : TREE_NODE_CHANNEL, all);
            m_user.scopedRights[m] = CUserPermissionParam{m, all};
        }
    }
}

void UserInfo::OnSelCamera()
{
    OnSelPanel(m_cameraPanel, 0);
}

void UserInfo::OnSelDevice()
{
    OnSelPanel(m_devicePanel, 1);
}

// Grants or withdraws all listed permissions at once. The own account is left out because its
// rights can't be changed here.
void UserInfo::onTableViewHeaderClicked(int column)
{
    if (column != 0 || m_ownAccount)
        return;
    // The toggle comes first: it sets the ticks and decides the direction that the next line asks
    // for.
    m_model->ToggleAllChecked();
    if (m_model->AllGrantedByHeader()) {
        for (const PrivilegeItem& row : m_rows) {
            if (CCommonUtil::IsMenuPermissionType(row.code)) {
                const int n = CCommonUtil::ConvertPermToNormal(row.code, 0);
                if (std::find(m_user.menuRights.begin(), m_user.menuRights.end(), n)
                    == m_user.menuRights.end())
                    m_user.menuRights.push_back(n);
                continue;
            }
            for (int form : FormsOf(row.code, false)) {
                const int n = CCommonUtil::ConvertPermToNormal(row.code, form);
                // Scopes already chosen are kept; only missing rights are added, with an empty id
                // list.
                if (n != -1 && !m_user.scopedRights.count(n))
                    m_user.scopedRights[n].code = n;
            }
        }
    } else {
        m_user.menuRights.clear();
        m_user.scopedRights.clear();
    }
    // The visible trees would still show marks from before the change, so they go until a row is
    // clicked again.
    HideScope();
}

// Runs the checks in order and stops at the first failure with the dialog still open. m_user isn't
// written before all of them have passed.
void UserInfo::on_btnOK_clicked()
{
    const QString password = m_password->text();
    if (m_name->text().isEmpty()) {
        PageMessages::ShowPop(1, tr("Please enter a username."));
        return;
    }
    // A copy that can be changed, because validate takes its text by reference and may alter it.
    // isModified below is false after setText, so only a name the user has typed in is checked
    // again.
    QString name = m_name->text();
    int at = 0;
    // An account kept under a name of earlier rules can still be edited.
    if ((m_addMode || m_name->isModified()) && m_nameRule
        && m_nameRule->validate(name, at) != QValidator::Acceptable) {
        PageMessages::ShowPop(1, tr("The username may contain only letters (a-z, A-Z), digits "
                                    "(0-9), underscores (_), hyphens (-), plus signs (+) and "
                                    "dots (.)."));
        return;
    }
    if (password != m_confirm->text()) {
        PageMessages::ShowPop(1, tr("The passwords entered are not the same. Please try again."));
        return;
    }
    // An existing account keeps its password when the field stays empty.
    if (m_adminLevel && password.isEmpty() && m_addMode) {
        PageMessages::ShowPop(1, tr("The admin password must be set."));
        return;
    }
    // Applies to a new account and to a changed password. Empty fields in an edit mean keep the
    // old one and have nothing to check.
    if ((m_addMode || !password.isEmpty()) && !SvcIsStrongPassword(password.toStdString())) {
        PageMessages::ShowPop(1, tr("The password must have at least 8 characters, including "
                                    "letters and digits."));
        return;
    }
    // For the own account the locked combo box still holds the current level, so this writes back
    // the same value.
    m_user.level = m_level->currentData().toInt();
    m_user.name = m_name->text().toStdString();
    // Clear text in this record only; the library keeps nothing but a hash.
    m_user.password = password.toStdString();
    const int rc = m_addMode ? svc()->UserAddElement(m_user) : svc()->UserModifyElement(m_user);
    // Cleared on success and on failure alike. The dialog stays open after an error, and the next
    // OK takes the password from the field again.
    m_user.password.clear();
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

void UserInfo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_user_info.cpp"
