/*
 * Shows the alarm points of one panel in a table and sends commands for them. A selection in the
 * tree runs OnSelChanged and then LoadDevice, which reads the device and its points and builds the
 * rows through AddRow. Commands start either at the toolbar, with the checked rows (ActOnChecked),
 * or at a button inside a row (ActOnRow), and both meet in SendCommand. What differs between
 * partitions and zones is mostly data in a Member constant; the subclasses add the slots and their
 * connections. The point id stored in the name cell ties a row to its command.
 */
#include "alarm/alarmhost_point_form.h"

#include "alarm/alarmhost_ctrl_panel.h"
#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"

#include "service_manager.h"
#include "svc_alarm_points.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Returned without a parent: the caller hands it to setCellWidget, which gives it to the table. An
// empty icon path leaves the button with text alone.
QPushButton* statusButton(const QString& text, const QString& icon)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QStringLiteral("StatusInTable"));
    if (!icon.isEmpty())
        b->setIcon(QIcon(icon));
    return b;
}

// The values are positional, so their order must follow the fields of Member. The marked texts
// stay in the source language here and are translated when Text() looks them up, which is why the
// context in each marker has to equal the first field. The form keeps a reference to this object,
// so it must outlive the form, as a constant at namespace scope does.
const AlarmHostPointForm::Member kPartitions = {
    "AlarmHostGroupForm",
    662,
    448,
    true,
    ALARM_POINT_ARM,
    ALARM_POINT_DISARM,
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Arm"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Disarm"),
    "btnArm",
    "btnDisarm",
    "Action_Arm",
    "Action_Disarm",
    ":/piccommon/play_ctrl/lock_normal.png",
    ":/piccommon/play_ctrl/lock_normal.png",
    ":/piccommon/play_ctrl/unlock_normal.png",
    ":/piccommon/play_ctrl/unlock_normal.png",
    ALARM_POINT_ARMED,
    ALARM_POINT_DISARMED,
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Armed"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Disarmed"),
    "UI/alarmhost_groupform",
};

// The false in the fourth place makes LoadDevice keep the points of kind 0. Unlike the partitions,
// the two actions have separate active pictures.
const AlarmHostPointForm::Member kZones = {
    "AlarmHostChnForm",
    653,
    475,
    false,
    ALARM_POINT_BYPASS,
    ALARM_POINT_UNBYPASS,
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Bypass"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Unbypass"),
    "btnBypass",
    "btnCancelBypass",
    "Action_Bypass",
    "Action_CancelBypass",
    ":/piccommon/button/disable_normal.png",
    ":/piccommon/button/disable_active.png",
    ":/piccommon/button/enable_normal.png",
    ":/piccommon/button/enable_active.png",
    ALARM_POINT_BYPASSED,
    ALARM_POINT_UNBYPASSED,
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Bypassed"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Unbypassed"),
    "UI/alarmhost_chnform",
};

} // namespace

// Builds the whole form but leaves the two toolbar buttons unconnected, since their slots belong
// to the subclasses. No row may be added from here: AddRow calls the pure virtual
// ConnectRowButtons, which has no implementation yet while the base is under construction.
AlarmHostPointForm::AlarmHostPointForm(const Member& member, QWidget* parent)
    : QWidget(parent)
    , m_member(member)
{
    setObjectName(QString::fromLatin1(member.context));
    resize(member.width, member.height);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setContentsMargins(5, 5, 5, 5);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    outer->addWidget(m_splitter);

    auto* left = new QWidget(m_splitter);
    left->setObjectName(QStringLiteral("layoutWidget"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName(QStringLiteral("verticalLayout"));
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_caption = new QPushButton(Text("Device"), left);
    m_caption->setObjectName(QStringLiteral("PanelCtrl"));
    leftLayout->addWidget(m_caption);
    m_panel = new AlarmHostCtrlPanel(left);
    m_panel->setObjectName(QStringLiteral("oDevicePanel"));
    leftLayout->addWidget(m_panel, 1);

    auto* right = new QWidget(m_splitter);
    right->setObjectName(QStringLiteral("layoutWidget_2"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setObjectName(QStringLiteral("horizontalLayout_3"));
    // The object name and the icon paths are used as given, while the text goes through Text().
    // The toolbar is captured by reference, so the helper is for use within this constructor.
    auto makeButton = [&](const char* name, const char* text, const char* normal,
                          const char* active) {
        auto* b = new CustomIconBtn(right);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(Text(text));
        b->setIconSize(QSize(24, 24));
        // No disabled picture: the normal one stands for it.
        b->SetIconFiles(QString::fromLatin1(normal), QString::fromLatin1(active), QString());
        toolbar->addWidget(b);
        return b;
    };
    m_first = makeButton(member.firstName, member.firstText, member.firstIcon,
                         member.firstIconActive);
    m_second = makeButton(member.secondName, member.secondText, member.secondIcon,
                          member.secondIconActive);
    toolbar->addStretch(1);
    rightLayout->addLayout(toolbar);

    const QStringList labels = {QStringLiteral("\u221A"), Text("Channel Name"), Text("Device"),
                                Text("Status"),           Text("Alarm Status"), Text("Operation")};
    // The partition table is a plain one, and AlarmHostGroupForm wires its header to check all
    // rows. The zone table is a CustomTableWdt, switched to checkable before its columns and
    // header are set. Both are kept as QTableWidget, so the code that fills and reads rows is the
    // same for the two.
    if (member.partitions) {
        m_table = new QTableWidget(right);
        m_table->setColumnCount(labels.size());
        m_table->setHorizontalHeaderLabels(labels);
        m_table->setMouseTracking(true);
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    } else {
        auto* table = new CustomTableWdt(right);
        table->SetCheckable(true);
        table->setColumnCount(labels.size());
        table->SetHeaderLabels(labels);
        m_table = table;
    }
    m_table->setObjectName(QStringLiteral("tableWidget"));
    // Five widths for six columns: the last one, the operations, takes the remaining space through
    // setStretchLastSection.
    const int widths[] = {30, 200, 200, 150, 150};
    for (int c = 0; c < 5; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    rightLayout->addWidget(m_table, 1);

    // The splitter scales these sizes to the width it has, so they act as a ratio: the tree gets
    // about one fifth.
    m_splitter->setSizes({100, 400});
    // DevicePanel names the tree's base class here, although the form has an accessor of the same
    // name: the lookup of a name before :: ignores functions. The table already exists at this
    // point, as OnSelChanged needs it.
    connect(m_panel, &DevicePanel::sel_changed, this, &AlarmHostPointForm::OnSelChanged);
}

// Looks the text up in the context of the actual member, so a text shared by both forms, such as
// "Status", needs an entry in each of the two contexts.
QString AlarmHostPointForm::Text(const char* source) const
{
    return QCoreApplication::translate(m_member.context, source);
}

// A row out of range, or a cell without a check box, counts as unchecked: cellWidget then gives
// null, and qobject_cast passes null through.
bool AlarmHostPointForm::IsRowChecked(int row) const
{
    auto* check = qobject_cast<CustomCenterCheck*>(m_table->cellWidget(row, ColCheck));
    return check && check->IsChecked();
}

// Does nothing where the row has no check box.
void AlarmHostPointForm::SetRowChecked(int row, bool on)
{
    if (auto* check = qobject_cast<CustomCenterCheck*>(m_table->cellWidget(row, ColCheck)))
        check->SetChecked(on);
}

void AlarmHostPointForm::OnSelChanged()
{
    LoadDevice(m_panel->GetCurrentItemId(TREE_NODE_DEVICE));
}

// Reads first and rebuilds afterwards. With an id of 0 or less both reads are skipped, so the
// empty list disables the buttons and clears the table along the normal path.
void AlarmHostPointForm::LoadDevice(qint64 deviceId)
{
    CDeviceBean device;
    std::list<CAlarmPointBean> points;
    if (deviceId > 0) {
        // A failed read leaves the table empty or without the device's name.
        CServiceManager::GetInstance()->DevGetElement(deviceId, device);
        CServiceManager::GetInstance()->AlarmPointGetList(deviceId, points);
    }
    // Both buttons follow every point of the panel, partitions and zones alike.
    m_first->setEnabled(!points.empty());
    m_second->setEnabled(!points.empty());
    m_table->clearContents();
    m_table->setRowCount(0);
    for (const CAlarmPointBean& p : points) {
        // Keeps a point when its kind matches the table. With kind 0 in the partition table, false
        // != true holds and the point is skipped; with kind 2 there, true != true fails and it
        // gets a row. In the zone table the results are reversed.
        if ((p.point.kind != 0) != m_member.partitions)
            continue;
        const int row = m_table->rowCount();
        // The row has to exist before AddRow runs, because setItem and setCellWidget do not create
        // one.
        m_table->insertRow(row);
        AddRow(p, device, row);
    }
}

// Fills one existing row; the table takes ownership of the items and cell widgets put into it. An
// offline point gets its check box, name, device and status, and the last two cells stay empty.
void AlarmHostPointForm::AddRow(const CAlarmPointBean& point, const CDeviceBean& device, int row)
{
    m_table->setCellWidget(row, ColCheck, new CustomCenterCheck);
    auto* name = new QTableWidgetItem(QString::fromStdString(point.channel.name));
    // The channel id travels with the name cell. ActOnChecked and ActOnRow read it back from this
    // role, so changing the role or the column here means changing them too.
    name->setData(Qt::UserRole, QVariant::fromValue<qint64>(point.channel.chnId));
    m_table->setItem(row, ColName, name);
    m_table->setItem(row, ColDevice, new QTableWidgetItem(QString::fromStdString(device.name)));

    const bool online = SvcIsOnlineStatus(point.channel.stateCode);
    m_table->setCellWidget(
        row, ColStatus,
        online
            ? statusButton(Text("Online"), QStringLiteral(":/piccommon/tree_node/chn_da_point.png"))
            : statusButton(Text("Offline"),
                           QStringLiteral(":/piccommon/tree_node/chn_da_point_offline.png")));
    // Without an operation cell an offline point has no row buttons, but its check box still lets
    // the toolbar actions include it.
    if (!online)
        return;

    const int state = point.point.state;
    QPushButton* stateButton = nullptr;
    // A state that matches neither value of the member is shown as "--". Neither row button is
    // hidden in that case, so both actions are offered.
    if (state == m_member.firstState)
        stateButton = statusButton(Text(m_member.firstStateText),
                                   QStringLiteral(":/piccommon/play_ctrl/lock_normal.png"));
    else if (state == m_member.secondState)
        stateButton = statusButton(Text(m_member.secondStateText),
                                   QStringLiteral(":/piccommon/play_ctrl/unlock_normal.png"));
    else
        stateButton = statusButton(QStringLiteral("--"), QString());
    m_table->setCellWidget(row, ColAlarmStatus, stateButton);

    auto* actions = new QWidget;
    auto* layout = new QHBoxLayout(actions);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto* first = new QPushButton(actions);
    first->setObjectName(QString::fromLatin1(m_member.firstRowName));
    first->setToolTip(Text(m_member.firstText));
    auto* second = new QPushButton(actions);
    second->setObjectName(QString::fromLatin1(m_member.secondRowName));
    second->setToolTip(Text(m_member.secondText));
    layout->addWidget(first);
    layout->addWidget(second);
    // The subclass connects the buttons to its own slots. Those slots use sender(), so the buttons
    // must be connected directly and not through a lambda or another object.
    ConnectRowButtons(first, second);
    // The action that would leave the point as it is is not offered.
    first->setVisible(state != m_member.firstState);
    second->setVisible(state != m_member.secondState);
    // The container itself becomes the cell widget. ActOnRow depends on that, as it compares the
    // cell widget with the parent of the clicked button; another widget between the two would
    // break the match.
    m_table->setCellWidget(row, ColOperation, actions);
}

// An empty table ends this silently, whereas a filled table with nothing checked passes an empty
// list on, and SendCommand then asks for a choice.
void AlarmHostPointForm::ActOnChecked(int action)
{
    if (m_table->rowCount() == 0)
        return;
    QList<qint64> ids;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem* name = m_table->item(row, ColName);
        if (IsRowChecked(row) && name)
            ids.append(name->data(Qt::UserRole).toLongLong());
    }
    SendCommand(action, ids);
}

// Finds the row afresh on every click, so no row number has to be stored in the button. A sender
// that is no push button is ignored; a button found in no row is logged and sends nothing.
void AlarmHostPointForm::ActOnRow(QObject* sender, int action)
{
    auto* button = qobject_cast<QPushButton*>(sender);
    if (!button)
        return;
    // The row whose operation cell holds the button; looked up by the cell
    // rather than by position, which a scrolled or not yet laid out table
    // would get wrong.
    int row = -1;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (m_table->cellWidget(r, ColOperation) == button->parentWidget()) {
            row = r;
            break;
        }
    }
    if (row < 0) {
        UiLog(4, m_member.logSource, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* name = m_table->item(row, ColName);
    if (!name) {
        UiLog(4, m_member.logSource, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    SendCommand(action, {name->data(Qt::UserRole).toLongLong()});
}

// Sends one command for all the ids. It does not reload the table itself; the rows are rebuilt
// when LoadDevice runs again.
void AlarmHostPointForm::SendCommand(int action, const QList<qint64>& ids)
{
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(
            0, Text(QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Please select at least one item."))));
        return;
    }
    // One entry per id, in the order given. The same list goes to the command and then to the
    // result display.
    std::list<CBatchTaskResult> items;
    for (qint64 id : ids) {
        CBatchTaskResult item;
        item.lId = id;
        items.push_back(item);
    }
    const int rc = CServiceManager::GetInstance()->AlarmPointSetCommand(action, items);
    // A non-zero code is reported as one error text for the whole command, and the list of single
    // results is not shown.
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(items, false);
}

// The toolbar buttons exist once the base constructor has returned, so they can be connected here.
AlarmHostGroupForm::AlarmHostGroupForm(QWidget* parent)
    : AlarmHostPointForm(kPartitions, parent)
{
    connect(FirstButton(), &QAbstractButton::clicked, this, &AlarmHostGroupForm::on_btnArm_clicked);
    connect(SecondButton(), &QAbstractButton::clicked, this,
            &AlarmHostGroupForm::on_btnDisarm_clicked);
    connect(Table()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &AlarmHostGroupForm::checkAll);
}

// Runs once for each online row. The connections end with the buttons when the table is rebuilt,
// so nothing has to be disconnected.
void AlarmHostGroupForm::ConnectRowButtons(QPushButton* first, QPushButton* second)
{
    connect(first, &QAbstractButton::clicked, this, &AlarmHostGroupForm::OnClickArm);
    connect(second, &QAbstractButton::clicked, this, &AlarmHostGroupForm::OnClickDisarm);
}

// sender() is the clicked row button, and it is valid only while the slot runs as the direct
// result of the signal.
void AlarmHostGroupForm::OnClickArm()
{
    ActOnRow(sender(), ALARM_POINT_ARM);
}

void AlarmHostGroupForm::OnClickDisarm()
{
    ActOnRow(sender(), ALARM_POINT_DISARM);
}

void AlarmHostGroupForm::on_btnArm_clicked()
{
    ActOnChecked(ALARM_POINT_ARM);
}

void AlarmHostGroupForm::on_btnDisarm_clicked()
{
    ActOnChecked(ALARM_POINT_DISARM);
}

// The first loop stops at the first unchecked row. With three rows of which the second is
// unchecked, it ends with all = false and every row becomes checked; the next click finds all =
// true and clears them. Clicks on other columns are ignored.
void AlarmHostGroupForm::checkAll(int section)
{
    const int rows = Table()->rowCount();
    if (section != 0 || rows == 0)
        return;
    bool all = true;
    for (int row = 0; row < rows && all; ++row)
        all = IsRowChecked(row);
    for (int row = 0; row < rows; ++row)
        SetRowChecked(row, !all);
}

// No header connection is made here, unlike in the partition form.
AlarmHostChnForm::AlarmHostChnForm(QWidget* parent)
    : AlarmHostPointForm(kZones, parent)
{
    connect(FirstButton(), &QAbstractButton::clicked, this,
            &AlarmHostChnForm::on_btnBypass_clicked);
    connect(SecondButton(), &QAbstractButton::clicked, this,
            &AlarmHostChnForm::on_btnCancelBypass_clicked);
}

// The order of the parameters follows kZones: the first button bypasses and the second cancels, so
// swapping the actions there means swapping the slots here.
void AlarmHostChnForm::ConnectRowButtons(QPushButton* first, QPushButton* second)
{
    connect(first, &QAbstractButton::clicked, this, &AlarmHostChnForm::OnClickBypass);
    connect(second, &QAbstractButton::clicked, this, &AlarmHostChnForm::OnClickCancelBypass);
}

void AlarmHostChnForm::OnClickBypass()
{
    ActOnRow(sender(), ALARM_POINT_BYPASS);
}

void AlarmHostChnForm::OnClickCancelBypass()
{
    ActOnRow(sender(), ALARM_POINT_UNBYPASS);
}

// Takes the checked rows and needs no sender, so it can also be called directly.
void AlarmHostChnForm::on_btnBypass_clicked()
{
    ActOnChecked(ALARM_POINT_BYPASS);
}

void AlarmHostChnForm::on_btnCancelBypass_clicked()
{
    ActOnChecked(ALARM_POINT_UNBYPASS);
}

#include "moc_alarmhost_point_form.cpp"
