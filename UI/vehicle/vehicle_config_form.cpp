/*
 * Lets the operator list, add, edit, enable and delete vehicle monitoring tasks. The table form
 * opens a dialog around a settings page; the page fills a CVehicleTaskInfo from either one library
 * or a list of vehicles, and the dialog sends it to the service. A successful write emits
 * task_start, which opens a progress dialog and polls the service once a second. When the progress
 * reaches 100 or the poll fails, the form reports a VEHICLE_TASKS event, and receiving that event
 * is what reloads the table. The write handlers therefore do not touch the rows themselves.
 */
#include "vehicle/vehicle_config_form.h"

#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "dialogs/progress_bar_dialog.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "texts/vehicle_texts.h"
#include "vehicle/vehicle_lib_form.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/tableview_ex.h"

#include "common_util.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The text carries no zone, so it is read as local time and the result depends on the machine:
// "2001-01-01 00:00:00" is 978307200 in UTC but 978278400 at UTC+8. The text must match the format
// exactly.
N_TIME_T localInstant(const char* text)
{
    return QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toSecsSinceEpoch();
}

} // namespace

// --- library choice -----------------------------------------------------------

VehicleConfigSelLib::VehicleConfigSelLib(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleConfigSelLib"));
    // RefreshLibList adds its buttons through layout(), so the layout has to exist before the
    // first call below.
    new QVBoxLayout(this);
    std::list<CVehicleLibInfo> libs;
    svc()->VehicleGetAllLib(libs);
    // Libraries without vehicles are not offered. The list and its counts are read once here; a
    // later refresh rebuilds the buttons from m_libs without asking the service again.
    for (const CVehicleLibInfo& l : libs)
        if (l.nVehicleNum > 0)
            m_libs.append(l);
    RefreshLibList();
}

// Remembers the library and rebuilds the buttons, since the check mark is set while they are
// built. An id of 0 or less is ignored and leaves the earlier choice in place.
void VehicleConfigSelLib::SetSelectedLib(COMMON_ID libId)
{
    if (libId <= 0)
        return;
    m_preset = libId;
    RefreshLibList();
}

void VehicleConfigSelLib::RefreshLibList()
{
    // Deleting a button also takes it out of the layout and the parent. The pointer list must be
    // cleared with it, or GetSelectedLib would read deleted buttons.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const CVehicleLibInfo& l : m_libs) {
        const QString name = l.lLibId == SvcVehicles::kRootLibraryId
                                 ? tr("Root Library")
                                 : QString::fromStdString(l.strLibName);
        auto* b = new QRadioButton(
            QStringLiteral("%1(%2)").arg(name, QString::number(l.nVehicleNum)), this);
        // Library ids are 64-bit: kept whole.
        b->setProperty("libId", QVariant::fromValue<qlonglong>(l.lLibId));
        // A click is not written back to m_preset, so a rebuild returns to the preset: with 7
        // preset and 9 clicked, 7 is checked again. If the preset is not among the listed
        // libraries, no button is checked.
        b->setChecked(l.lLibId == m_preset);
        layout()->addWidget(b);
        m_buttons.append(b);
    }
}

// Writes the id only when a button is checked; otherwise the task keeps the value it came with.
// GetTaskInfo relies on this to notice that nothing was chosen. The buttons share a parent, so Qt
// lets at most one be checked.
void VehicleConfigSelLib::GetSelectedLib(CVehicleTaskInfo& task) const
{
    for (QRadioButton* b : m_buttons)
        if (b->isChecked())
            task.lLibId = b->property("libId").toLongLong();
}

// --- chosen vehicles ----------------------------------------------------------

VehicleMonitorList::VehicleMonitorList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleMonitorList"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(new QLabel(tr("Selected"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listSelected"));
    lay->addWidget(m_list);
    auto* remove = new QPushButton(tr("Delete"), this);
    remove->setObjectName(QStringLiteral("btnRemoveSelected"));
    lay->addWidget(remove);
    // Destroying an item removes it from the list widget. selectedItems returns a list of its own,
    // so the removals do not disturb the loop over it.
    connect(remove, &QPushButton::clicked, this, [this] { qDeleteAll(m_list->selectedItems()); });
}

// Adds the new vehicles or, when they would not fit, none of them. The result is also true when
// there was nothing new to add, so false means just that the limit refused the request.
bool VehicleMonitorList::AddVehicles(const QList<QPair<qint64, QString>>& vehicles)
{
    // The limit counts the list as it would be after the add: a vehicle
    // already listed, or offered twice, is listed once.
    QList<qint64> merged = Ids();
    QList<QPair<qint64, QString>> fresh;
    for (const auto& v : vehicles) {
        if (merged.contains(v.first))
            continue;
        merged.append(v.first);
        fresh.append(v);
    }
    // With the limit of 32 named in the message, 30 listed vehicles and 4 offered ones of which 1
    // is already listed give 33, so the add is refused. If 2 of the 4 are listed, the sum is 32
    // and the other 2 are added.
    if (merged.size() > SvcVehicles::kMaxTaskVehicles) {
        PageMessages::ShowPop(1, tr("Up to 32 vehicles are allowed."));
        return false;
    }
    for (const auto& v : fresh) {
        auto* item = new QListWidgetItem(v.second, m_list);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(v.first));
    }
    return true;
}

// Replaces the rows with exactly what is given, without the duplicate and limit checks of
// AddVehicles. It takes the form that Vehicles returns, which is how a list travels between the
// page and the picker.
void VehicleMonitorList::SetVehicles(const QList<QPair<qint64, QString>>& vehicles)
{
    m_list->clear();
    for (const auto& v : vehicles) {
        auto* item = new QListWidgetItem(v.second, m_list);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(v.first));
    }
}

// Returns the rows in display order, the id from the item's user data and the name from its
// visible text.
QList<QPair<qint64, QString>> VehicleMonitorList::Vehicles() const
{
    QList<QPair<qint64, QString>> vehicles;
    for (int i = 0; i < m_list->count(); ++i)
        vehicles << qMakePair(qint64(m_list->item(i)->data(Qt::UserRole).toLongLong()),
                              m_list->item(i)->text());
    return vehicles;
}

QList<qint64> VehicleMonitorList::Ids() const
{
    QList<qint64> ids;
    for (int i = 0; i < m_list->count(); ++i)
        ids << m_list->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

VehicleConfigSelVehicle::VehicleConfigSelVehicle(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleConfigSelVehicle"));
    auto* lay = new QVBoxLayout(this);
    m_choose = new QPushButton(tr("Select Vehicle"), this);
    m_choose->setObjectName(QStringLiteral("btnSelVehicle"));
    m_chosen = new VehicleMonitorList(this);
    lay->addWidget(m_choose);
    lay->addWidget(m_chosen);
    connect(m_choose, &QPushButton::clicked, this, [this] {
        // The picker works on a copy of the list. Its result is written back only on OK, so Cancel
        // leaves the page as it was.
        VehicleMemberPicker picker(this);
        picker.SetSelectedVehicles(m_chosen->Vehicles());
        if (picker.exec() == QDialog::Accepted)
            m_chosen->SetVehicles(picker.SelectedVehicles());
    });
}

void VehicleConfigSelVehicle::SetVehicles(const std::map<long long, std::string>& vehicles)
{
    // A stored task shows all its vehicles, however many: the limit is for
    // adding, and the operator can still remove vehicles or keep them.
    QList<QPair<qint64, QString>> list;
    for (const auto& v : vehicles)
        list.append(qMakePair(qint64(v.first), QString::fromStdString(v.second)));
    m_chosen->SetVehicles(list);
}

// Makes the task a vehicle task: whatever library or vehicles it held before are dropped.
void VehicleConfigSelVehicle::GetVehicles(CVehicleTaskInfo& task) const
{
    // A library id of 1 or more is what SetTaskInfo takes as the sign of a library task, so it
    // must be 0 here.
    task.lLibId = 0;
    task.mapVehicle.clear();
    // Only the ids are passed on; the names stay empty. The map keeps one entry per id, and the
    // count is taken from it afterwards, so it counts distinct vehicles.
    for (qint64 id : m_chosen->Ids())
        task.mapVehicle[id] = std::string();
    task.nVehicleNum = int(task.mapVehicle.size());
}

VehicleMemberPicker::VehicleMemberPicker(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("VehicleMemberPicker"));
    SetTitle(tr("Select Vehicle"));
    resize(1170, 780);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 40, 10, 10);
    auto* sides = new QHBoxLayout;
    m_lib = new VehicleLibForm(this);
    m_lib->SetManageMode(false);
    m_lib->ResetQuery();
    sides->addWidget(m_lib, 1);
    m_add = new QPushButton(tr("Add"), this);
    m_add->setObjectName(QStringLiteral("btnAdd"));
    sides->addWidget(m_add);
    m_chosen = new VehicleMonitorList(this);
    m_chosen->setMinimumWidth(180);
    sides->addWidget(m_chosen);
    lay->addLayout(sides, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    lay->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &VehicleMemberPicker::OnAdd);
    connect(m_ok, &QPushButton::clicked, this, &VehicleMemberPicker::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void VehicleMemberPicker::SetSelectedVehicles(const QList<QPair<qint64, QString>>& vehicles)
{
    m_chosen->SetVehicles(vehicles);
}

QList<QPair<qint64, QString>> VehicleMemberPicker::SelectedVehicles() const
{
    return m_chosen->Vehicles();
}

// Moves the vehicles checked in the library to the chosen list, with the plate number as the row
// text. With nothing checked the list does not change.
void VehicleMemberPicker::OnAdd()
{
    QList<CVehicleInfo> checked;
    m_lib->GetCheckedMembers(checked);
    QList<QPair<qint64, QString>> list;
    for (const CVehicleInfo& v : checked)
        list.append(qMakePair(qint64(v.lVehicleId), QString::fromStdString(v.strPlateNo)));
    // A refused add keeps the checks, so that fewer can be unchecked and added.
    if (m_chosen->AddVehicles(list))
        m_lib->ClearCheckedMembers();
}

// A vehicle that is checked but not yet added would be dropped on closing, so the operator is
// asked first. A successful OnAdd clears the checks, which is why what remains checked here has
// not been moved over. An answer other than 1 keeps the picker open.
void VehicleMemberPicker::OnOk()
{
    QList<CVehicleInfo> checked;
    m_lib->GetCheckedMembers(checked);
    if (!checked.isEmpty()
        && PageMessages::AskOkCancel(
               tr("The selected vehicle(s) are not added to the monitoring list. Do you want "
                  "to cancel the selection and continue the current operation?"))
               != 1)
        return;
    accept();
}

// --- settings page ------------------------------------------------------------

VehicleConfigInfo::VehicleConfigInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleConfigInfo"));
    auto* lay = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(10);
    lay->addLayout(grid);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("oNameEdit"));
    m_name->setMaxLength(SvcVehicles::kMaxNameChars);
    m_match = new QRadioButton(tr("Match"), this);
    m_match->setObjectName(QStringLiteral("RadioMatch"));
    m_noMatch = new QRadioButton(tr("Not Match"), this);
    m_noMatch->setObjectName(QStringLiteral("RadioNoMatch"));
    auto* help = new QPushButton(this);
    help->setObjectName(QStringLiteral("Help"));
    help->setToolTip(tr("Match Alarm: Alarm when a match is found for the snapshot.") + "\n"
                     + tr("Not Match Alarm: Alarm when no matches are found for the snapshot."));
    m_reasonLabel = new QLabel(tr("Cause"), this);
    m_reason = new CustomBaseComboBox(this);
    m_reason->setObjectName(QStringLiteral("reasonBox"));
    // The code is stored with the entry, so loading and saving go by code and not by position or
    // translated text.
    for (int code = 1; code <= 5; ++code)
        m_reason->addItem(VehicleTexts::ReasonText(code), code);
    auto* remarks = new MulitLineEdit(this);
    remarks->SetLengthRange(SvcVehicles::kMaxRemarkChars, 0);
    m_remarks = remarks;
    m_remarks->setObjectName(QStringLiteral("discript_textEdit"));
    m_remarks->setMaximumHeight(40);
    m_libRadio = new QRadioButton(tr("Vehicle Library"), this);
    m_libRadio->setObjectName(QStringLiteral("radioLib"));
    m_vehicleRadio = new QRadioButton(tr("Vehicle"), this);
    m_vehicleRadio->setObjectName(QStringLiteral("radioVehicle"));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_match);
    kinds->addWidget(m_noMatch);
    kinds->addStretch(1);
    kinds->addWidget(help);
    auto* objects = new QHBoxLayout;
    objects->addWidget(m_libRadio);
    objects->addWidget(m_vehicleRadio);
    objects->addStretch(1);
    grid->addWidget(new QLabel(tr("Task Name"), this), 0, 1);
    grid->addWidget(m_name, 0, 2);
    grid->addWidget(new QLabel(tr("Monitoring Type"), this), 1, 1);
    grid->addLayout(kinds, 1, 2);
    grid->addWidget(m_reasonLabel, 2, 1);
    grid->addWidget(m_reason, 2, 2);
    grid->addWidget(new QLabel(tr("Remarks"), this), 3, 1);
    grid->addWidget(m_remarks, 3, 2);
    grid->addWidget(new QLabel(tr("Monitoring Object"), this), 4, 1);
    grid->addLayout(objects, 4, 2);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_libs = new VehicleConfigSelLib(this);
    m_vehicles = new VehicleConfigSelVehicle(this);
    m_stack->insertWidget(0, m_libs);
    m_stack->insertWidget(1, m_vehicles);
    lay->addWidget(m_stack, 1);
    // setChecked does not emit clicked, so the page is selected by hand on the next line.
    // SetTaskInfo has the same need and calls OnRefreshStack.
    m_libRadio->setChecked(true);
    m_stack->setCurrentIndex(0);
    // The four radio buttons share one parent, and Qt would treat them as a single exclusive set;
    // choosing Vehicle would then uncheck Match. The two groups keep the questions apart. Match is
    // checked after it has joined its group, since before that the check would clear the library
    // button.
    m_kinds = new QButtonGroup(this);
    m_kinds->addButton(m_match, 0);
    m_kinds->addButton(m_noMatch, 1);
    m_match->setChecked(true);
    auto* objectGroup = new QButtonGroup(this);
    objectGroup->addButton(m_libRadio);
    objectGroup->addButton(m_vehicleRadio);
    connect(m_libRadio, &QRadioButton::clicked, this, [this] {
        // A new look at the libraries forgets the one picked before.
        m_libs->RefreshLibList();
        OnRefreshStack();
    });
    connect(m_vehicleRadio, &QRadioButton::clicked, this, &VehicleConfigInfo::OnRefreshStack);
    // The alarm kind changes only the cause row: the chosen library stays.
    connect(m_kinds, &QButtonGroup::idClicked, this, &VehicleConfigInfo::OnRefreshStack);
}

// Derives the visible page and the cause row from the radio buttons alone, so it can be called
// after any change to them. Hiding the cause does not clear it: going to Not Match and back shows
// the same entry.
void VehicleConfigInfo::OnRefreshStack()
{
    m_stack->setCurrentIndex(m_libRadio->isChecked() ? 0 : 1);
    m_reasonLabel->setVisible(m_match->isChecked());
    m_reason->setVisible(m_match->isChecked());
}

// Checks the page and fills the task, or shows a message and returns false. After false the task
// may be partly filled and must not be sent.
bool VehicleConfigInfo::GetTaskInfo(CVehicleTaskInfo& task) const
{
    if (m_name->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter a task name."));
        return false;
    }
    // The page does not know which task is being edited. It writes -1, and the dialog puts the
    // real id in for an edit.
    task.lTaskId = -1;
    task.nAlarmType = m_match->isChecked() ? 0 : 1;
    if (m_libRadio->isChecked())
        m_libs->GetSelectedLib(task);
    else
        m_vehicles->GetVehicles(task);
    // One test covers both branches. A choice of 3 vehicles gives library id 0 and a map of 3,
    // which passes; an empty vehicle list gives 0 and an empty map, which is refused.
    if (task.mapVehicle.empty() && task.lLibId <= 0) {
        PageMessages::ShowPop(0, tr("Please select at least one vehicle library or one vehicle."));
        return false;
    }
    // No selected entry counts as 0, and a value outside 1 to 5 becomes kNoReason. For a not-match
    // task the cause is left alone here; on an edit the dialog restores the stored one.
    if (m_match->isChecked()) {
        const int reason = m_reason->currentIndex() >= 0 ? m_reason->currentData().toInt() : 0;
        task.nReason = reason >= 1 && reason <= 5 ? reason : SvcVehicles::kNoReason;
    }
    // Defaults for a new task: in use, with a fixed period the page does not show. An edit
    // overwrites these three fields with the stored values.
    task.nStatus = 1;
    task.nStartTime = localInstant("2001-01-01 00:00:00");
    task.nEndTime = localInstant("2036-12-31 23:59:59");
    task.strTaskName = m_name->text().toStdString();
    task.strRemark = m_remarks->toPlainText().toStdString();
    return true;
}

void VehicleConfigInfo::SetTaskInfo(const CVehicleTaskInfo& task)
{
    m_name->setText(QString::fromStdString(task.strTaskName));
    (task.nAlarmType == 0 ? m_match : m_noMatch)->setChecked(true);
    // findData gives -1 for a cause that is not in the box, such as 0. The box then shows no
    // entry, and saving a match task in that state writes kNoReason.
    const int at = m_reason->findData(task.nReason);
    m_reason->setCurrentIndex(at);
    m_remarks->setPlainText(QString::fromStdString(task.strRemark));
    // The library id decides the kind of task: 1 or more is a library task, anything else shows
    // the vehicle map. This mirrors GetVehicles, which writes 0.
    if (task.lLibId >= 1) {
        m_libRadio->setChecked(true);
        m_libs->SetSelectedLib(task.lLibId);
    } else {
        m_vehicleRadio->setChecked(true);
        m_vehicles->SetVehicles(task.mapVehicle);
    }
    OnRefreshStack();
}

// --- add and edit dialog ------------------------------------------------------

VehicleConfigDialog::VehicleConfigDialog(QWidget* parent, COMMON_ID taskId)
    : DialogEx(parent)
    , m_taskId(taskId)
{
    // Registered by name so that a signal carrying a COMMON_ID, like task_start, can also be
    // delivered through a queued connection.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    setObjectName(taskId > 0 ? QStringLiteral("VehicleConfigModifyDlg")
                             : QStringLiteral("VehicleConfigDialog"));
    SetTitle(taskId > 0 ? tr("Edit Monitoring Task") : tr("Add Monitoring Task"));
    resize(480, 640);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 40, 10, 10);
    m_page = new VehicleConfigInfo(this);
    lay->addWidget(m_page, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &VehicleConfigDialog::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (taskId > 0) {
        if (const int rc = svc()->VehicleGetTaskInfo(taskId, m_stored)) {
            // Saving what could not be read would overwrite the stored task.
            m_loaded = false;
            m_ok->setEnabled(false);
            PageMessages::ShowError(rc);
        } else {
            m_page->SetTaskInfo(m_stored);
        }
    }
}

void VehicleConfigDialog::OnOk()
{
    // Backs up the disabled button: a task that could not be read is not saved, however this slot
    // is reached.
    if (!m_loaded)
        return;
    // A new task is filled on each press, so values from an attempt that was refused do not carry
    // over.
    CVehicleTaskInfo task;
    if (!m_page->GetTaskInfo(task))
        return;
    int rc = 0;
    if (m_taskId > 0) {
        // An edit keeps what the page does not show: status, period and,
        // for a not-match task, the stored cause.
        task.lTaskId = m_taskId;
        task.nStatus = m_stored.nStatus;
        task.nStartTime = m_stored.nStartTime;
        task.nEndTime = m_stored.nEndTime;
        if (task.nAlarmType != 0)
            task.nReason = m_stored.nReason;
        rc = svc()->VehicleModifyTaskInfo(task);
    } else {
        rc = svc()->VehicleAddTaskInfo(task);
    }
    // On failure the dialog stays open with the entries intact, so the operator can correct them
    // and press OK again.
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    // accept hides this dialog before the signal makes the form show its progress dialog, so the
    // two are not on screen together. The object is still alive for the emit, because exec in the
    // caller returns only after this slot has ended.
    accept();
    emit task_start(QString::fromStdString(task.strTaskName), task.lTaskId);
}

// --- task list ----------------------------------------------------------------

VehicleConfigForm::VehicleConfigForm(QWidget* parent)
    : QWidget(parent)
{
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    setObjectName(QStringLiteral("VehicleConfigForm"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 6, 0, 6);
    auto* tools = new QHBoxLayout;
    m_add = new QPushButton(tr("Add"), this);
    m_add->setObjectName(QStringLiteral("btnAdd"));
    m_del = new QPushButton(tr("Delete"), this);
    m_del->setObjectName(QStringLiteral("btnDel"));
    tools->addWidget(m_add);
    tools->addWidget(m_del);
    tools->addStretch(1);
    lay->addLayout(tools);
    m_table = new QTableWidget(0, 8, this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    // The header of the check column draws the box that checks every row.
    m_checkHeader = TableViewHeaderEx::Install(m_table);
    m_table->setHorizontalHeaderLabels({QString(), tr("Name"), tr("Start time"), tr("End time"),
                                        tr("Remarks"), tr("Alarm Type"), tr("Status"),
                                        tr("Operation")});
    // One width for each of the 8 columns; the array, the loop, the labels and the column count
    // must change together.
    const int widths[] = {30, 300, 200, 200, 600, 200, 200, 200};
    for (int c = 0; c < 8; ++c)
        m_table->setColumnWidth(c, widths[c]);
    // The two time columns are hidden but still filled, so the column numbers used for the later
    // cells hold: 6 is the status and 7 the buttons.
    m_table->setColumnHidden(2, true);
    m_table->setColumnHidden(3, true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(m_table, 1);
    m_timer = new ClockTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &ClockTimer::timeout, this, &VehicleConfigForm::OnRefreshProgress);
    connect(m_checkHeader, &QHeaderView::sectionPressed, this, &VehicleConfigForm::CheckAll);
    // The form emits this itself after enabling and deleting. The add and edit dialogs have a
    // signal of the same name, connected to the same slot when they are opened.
    connect(this, &VehicleConfigForm::task_start, this, &VehicleConfigForm::OnStartProgress);
    connect(m_add, &QPushButton::clicked, this, &VehicleConfigForm::OnAdd);
    connect(m_del, &QPushButton::clicked, this, &VehicleConfigForm::OnDeleteChecked);
    m_events.Attach({EVENT_GROUP_VEHICLE_TASK});
}

VehicleConfigForm::~VehicleConfigForm()
{
    // The form must stop receiving events before its table is destroyed, as OnReportEvent rebuilds
    // that table.
    m_events.Detach();
}

void VehicleConfigForm::ResetTaskList()
{
    m_table->clearContents();
    m_table->setRowCount(0);
    RefreshTaskList();
}

// Rebuilds the table from the service's list. Row checks are lost with the old widgets, so the
// header box is cleared to match.
void VehicleConfigForm::RefreshTaskList()
{
    std::list<CVehicleTaskInfo> tasks;
    svc()->VehicleGetTaskList(tasks);
    m_table->clearContents();
    m_table->setRowCount(0);
    m_checkHeader->setbCheckedType(false);
    for (const CVehicleTaskInfo& t : tasks) {
        const int r = m_table->rowCount();
        m_table->insertRow(r);
        m_table->setCellWidget(r, 0, new QCheckBox(m_table));
        auto item = [](const QString& text) {
            auto* i = new QTableWidgetItem(text);
            i->setTextAlignment(Qt::AlignCenter);
            return i;
        };
        QTableWidgetItem* name = item(QString::fromStdString(t.strTaskName));
        // The id travels with the name cell, and the row handlers read it from column 1. A name
        // could be shared by two tasks, so it cannot serve as the key.
        name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(t.lTaskId));
        m_table->setItem(r, 1, name);
        m_table->setItem(r, 2, item(CCommonUtil::GetLocalTimeString(int(t.nStartTime))));
        // The cast to int holds times up to January 2038. The end that GetTaskInfo writes, the
        // last second of 2036, is 2114380799 in UTC and fits below 2147483647.
        m_table->setItem(r, 3, item(CCommonUtil::GetLocalTimeString(int(t.nEndTime))));
        m_table->setItem(r, 4, item(QString::fromStdString(t.strRemark)));
        m_table->setItem(r, 5, item(VehicleTexts::MatchAlarmTypeText(t.nAlarmType)));
        QTableWidgetItem* status = item(t.nStatus == 1 ? tr("In Use") : tr("Not In Use"));
        // The raw number is kept beside the translated text, so OnClickEnable can flip it without
        // comparing words.
        status->setData(Qt::UserRole, t.nStatus);
        m_table->setItem(r, 6, status);
        auto* cell = new QWidget(m_table);
        auto* cellLay = new QHBoxLayout(cell);
        cellLay->setContentsMargins(0, 0, 0, 0);
        cellLay->setAlignment(Qt::AlignCenter);
        auto* edit = new QPushButton(cell);
        edit->setObjectName(QStringLiteral("ScenebtnEdit"));
        edit->setToolTip(tr("Edit"));
        auto* del = new QPushButton(cell);
        del->setObjectName(QStringLiteral("ScenebtnDel"));
        del->setToolTip(tr("Delete"));
        auto* enable = new QPushButton(cell);
        enable->setToolTip(t.nStatus == 1 ? tr("Disable") : tr("Enable"));
        enable->setStyleSheet(TaskSwitchStyle(t.nStatus == 1));
        for (QPushButton* b : {edit, del, enable}) {
            b->setFixedSize(24, 24);
            cellLay->addWidget(b);
        }
        connect(edit, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEdit);
        connect(del, &QPushButton::clicked, this, &VehicleConfigForm::OnClickDelete);
        connect(enable, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEnable);
        m_table->setCellWidget(r, 7, cell);
    }
}

// Finds a button by its place in the cell: 0 edit, 1 delete, 2 enable, which is the order
// RefreshTaskList creates them in. A row without a cell or a number out of range gives null.
QPushButton* VehicleConfigForm::RowButton(int row, int which) const
{
    QWidget* cell = m_table->cellWidget(row, 7);
    if (!cell)
        return nullptr;
    const QList<QPushButton*> buttons = cell->findChildren<QPushButton*>();
    return which >= 0 && which < buttons.size() ? buttons[which] : nullptr;
}

// Finds the row whose button cell is the parent of the given button. The row is looked up at the
// time of the click because a rebuild can shift it. A null or foreign button gives -1, which the
// handlers take as nothing to do.
int VehicleConfigForm::RowOf(QObject* button) const
{
    for (int r = 0; r < m_table->rowCount(); ++r) {
        QWidget* cell = m_table->cellWidget(r, 7);
        if (cell && button && button->parent() == cell)
            return r;
    }
    return -1;
}

// Only a press on the check column counts. If at least one row is unchecked, the press checks the
// whole table; if none is, it clears it. With checked, unchecked, checked, the first press gives
// three checks and the second removes them. The header box follows the result, and an empty table
// leaves it clear.
void VehicleConfigForm::CheckAll(int column)
{
    if (column != 0)
        return;
    bool all = true;
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (auto* c = qobject_cast<QCheckBox*>(m_table->cellWidget(r, 0)))
            all = all && c->isChecked();
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (auto* c = qobject_cast<QCheckBox*>(m_table->cellWidget(r, 0)))
            c->setChecked(!all);
    m_checkHeader->setbCheckedType(!all && m_table->rowCount() > 0);
}

void VehicleConfigForm::OnAdd()
{
    VehicleConfigDialog dlg(this);
    // Connected before exec, because the dialog emits the signal while exec is still running.
    connect(&dlg, &VehicleConfigDialog::task_start, this, &VehicleConfigForm::OnStartProgress);
    dlg.exec();
}

void VehicleConfigForm::OnClickEdit()
{
    const int row = RowOf(sender());
    QTableWidgetItem* name = row >= 0 ? m_table->item(row, 1) : nullptr;
    if (!name)
        return;
    // Only the id is taken from the row; the dialog reads the task afresh from the service.
    VehicleConfigDialog dlg(this, name->data(Qt::UserRole).toLongLong());
    connect(&dlg, &VehicleConfigDialog::task_start, this, &VehicleConfigForm::OnStartProgress);
    dlg.exec();
}

// Switches a task between in use and not in use. The row holds just part of the task, while the
// modify call takes a whole one, so the task is read first and only its status is changed.
void VehicleConfigForm::OnClickEnable()
{
    const int row = RowOf(sender());
    QTableWidgetItem* name = row >= 0 ? m_table->item(row, 1) : nullptr;
    QTableWidgetItem* status = row >= 0 ? m_table->item(row, 6) : nullptr;
    if (!name || !status)
        return;
    CVehicleTaskInfo task;
    int rc = svc()->VehicleGetTaskInfo(name->data(Qt::UserRole).toLongLong(), task);
    if (rc == 0) {
        // The flip starts from the status shown in the row, not the one just read: 0 becomes 1,
        // any other value becomes 0.
        task.nStatus = status->data(Qt::UserRole).toInt() == 0 ? 1 : 0;
        rc = svc()->VehicleModifyTaskInfo(task);
    }
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    emit task_start(QString::fromStdString(task.strTaskName), task.lTaskId);
}

void VehicleConfigForm::OnClickDelete()
{
    const int row = RowOf(sender());
    QTableWidgetItem* name = row >= 0 ? m_table->item(row, 1) : nullptr;
    if (!name)
        return;
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    // One task is sent as a list of one, so that it shares DeleteTasks with the deletion of
    // checked rows.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = name->data(Qt::UserRole).toLongLong();
    DeleteTasks(items);
}

void VehicleConfigForm::OnDeleteChecked()
{
    // An empty table is passed over silently; the message further down is for a table that has
    // rows but no check.
    if (m_table->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> items;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        auto* c = qobject_cast<QCheckBox*>(m_table->cellWidget(r, 0));
        if (c && c->isChecked() && m_table->item(r, 1)) {
            CBatchTaskResult i;
            i.lId = m_table->item(r, 1)->data(Qt::UserRole).toLongLong();
            items.push_back(i);
        }
    }
    if (items.empty()) {
        PageMessages::ShowPop(1, tr("Please select at least one monitoring task."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    DeleteTasks(items);
}

// The service writes a result into each item, 0 for deleted. An error code with nothing deleted
// shows just the error. With results 0, 5, 0 and an error code, two tasks are gone, so the
// per-item results are shown and the progress and reload follow as after a full success.
void VehicleConfigForm::DeleteTasks(std::list<CBatchTaskResult>& items)
{
    const int rc = svc()->VehicleDeleteTaskInfoList(items);
    const bool anyDone = std::any_of(items.begin(), items.end(),
                                     [](const CBatchTaskResult& i) { return i.nResult == 0; });
    if (rc != 0 && !anyDone) {
        PageMessages::ShowError(rc);
        return;
    }
    PageMessages::ShowBatchResult(items);
    // A batch has no single task to name, hence the empty name and -1.
    emit task_start(QString(), -1);
}

// Shared end of the add, edit, enable and delete paths. A progress dialog that is still open is
// used again and set back to the start; otherwise a new one is made.
void VehicleConfigForm::OnStartProgress(QString name, COMMON_ID taskId)
{
    m_timer->start(1000);
    if (!m_progress) {
        m_progress = new ProgressBarDialog(this, 100);
        m_progress->HideStopButton();
        m_progress->SetTaskInfo(name, taskId);
        m_progress->SetTitle(tr("Monitoring Task"));
    }
    m_progress->ResetProgress(100, false);
    // Modal without a nested loop: the list stays responsive to the ticks.
    m_progress->setModal(true);
    m_progress->show();
}

// Runs after success and after a failed poll alike. Both events are reported in either case, so
// the table is reloaded even when the progress could not be read.
void VehicleConfigForm::EndProgress()
{
    m_timer->stop();
    if (m_progress) {
        m_progress->hide();
        // deleteLater leaves the dialog alive until control is back in the event loop. The pointer
        // is cleared at once, so the next start makes a new dialog and a later tick finds none.
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    svc()->ReportEvent(CEventBean(SvcEvent::VEHICLE_LIB_CHANGED, -1, 0, -1));
    svc()->ReportEvent(CEventBean(SvcEvent::VEHICLE_TASKS, -1, 0, -1));
}

// Runs on each timer tick. An error is shown and ends the progress, 100 or more ends it quietly,
// and a value such as 40 moves the bar. The query takes no task id, so the percentage is not tied
// to the task named in the dialog.
void VehicleConfigForm::OnRefreshProgress()
{
    int percent = 0;
    if (const int rc = svc()->FaceGetTaskProgress(percent)) {
        PageMessages::ShowError(rc);
        EndProgress();
        return;
    }
    if (percent >= 100) {
        EndProgress();
        return;
    }
    // Without a dialog there is nothing to show, so the polling stops too.
    if (m_progress)
        m_progress->OnChangeProgressByCurrentPos(percent);
    else
        m_timer->stop();
}

// Other events of the attached group are ignored. EndProgress reports this same code, so the
// form's own changes reach the list by the same path as a report from elsewhere.
void VehicleConfigForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::VEHICLE_TASKS)
        RefreshTaskList();
}

#include "moc_vehicle_config_form.cpp"
