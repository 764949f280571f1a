#include "face/face_config_wizard.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "face/face_config_sel_lib.h"
#include "face/face_lib_form.h"
#include "skin/style_sheet.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QButtonGroup>
#include <QCursor>
#include <QDateTime>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr int kWizardDeleteButton = 0;
const char* const kWizardStar =
    "<html><head/><body><p><img src=\":/pic/status/star.png\"/></p></body></html>";

QLabel* wizardStar(QWidget* parent)
{
    auto* l = new QLabel(QLatin1String(kWizardStar), parent);
    l->setTextFormat(Qt::RichText);
    return l;
}

// OK / Cancel (or the wizard's four buttons) at the bottom of a dialog.
QFrame* wizardButtonStrip(QWidget* parent, const QList<QPushButton*>& buttons)
{
    auto* strip = new QFrame(parent);
    strip->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* lay = new QHBoxLayout(strip);
    lay->setContentsMargins(10, 10, 10, 10);
    lay->addStretch();
    for (QPushButton* b : buttons) {
        b->setParent(strip);
        lay->addWidget(b);
    }
    return strip;
}

void wizardTimeEdit(CustomDateTimeEdit* edit, const QTime& time)
{
    edit->SetPopupAbove(false);
    edit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    edit->SetCalendarType(2);
    edit->SetTimeType(0);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    edit->setCalendarPopup(true);
    edit->setDateTime(QDateTime(QDate::currentDate(), time));
}

QString wizardTypeHelp()
{
    return QObject::tr("Match Alarm: Alarm when a match is found for the snapshot.") + "\n"
           + QObject::tr("Not Match Alarm: Alarm when no matches are found for the snapshot.");
}

} // namespace

// --- chosen faces -------------------------------------------------------------

FaceMonitorList::FaceMonitorList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MonitorList"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelFrame5"));
    auto* lay = new QVBoxLayout(frame);
    lay->setSpacing(0);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QPushButton(tr("Selected"), frame);
    caption->setObjectName(QStringLiteral("PanelCtrl"));
    lay->addWidget(caption);
    m_view = new TreeViewEx(frame);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFrameShadow(QFrame::Plain);
    lay->addWidget(m_view, 1);
    outer->addWidget(frame);
    m_model = new TreeModel(m_view, false);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new TreeItemDelegate(false, true, m_view));
    connect(m_view, &TreeViewEx::click_left_button, this, &FaceMonitorList::on_pushTreeItemButton);
    connect(m_view, &TreeViewEx::mouse_over_button, this, &FaceMonitorList::OnMouseOverTreeButton);
}

FaceMonitorList::~FaceMonitorList()
{
    m_view->setModel(nullptr);
    delete m_model;
}

void FaceMonitorList::SetMembers(const QList<CFaceInfo>& persons)
{
    if (&persons != &m_persons)
        m_persons = persons;
    Rebuild();
}

void FaceMonitorList::GetMembers(QList<CFaceInfo>& persons) const
{
    persons = m_persons;
}

void FaceMonitorList::Rebuild()
{
    m_model->Clear(false);
    const QString deletePicture = StyleSheet::GetInstance()->GetStyle(
        StyleId::BUTTON_DELETE_NORMAL_18);
    for (const CFaceInfo& p : m_persons) {
        TreeItem item(TreeNode(TREE_NODE_NONE, QVariant::fromValue<qlonglong>(p.id),
                               QString::fromStdString(p.name)));
        item.iconPath = QStringLiteral(":/pic/tree_node/face.png");
        item.SetButtons({qMakePair(kWizardDeleteButton, deletePicture)});
        m_model->AddItem(item);
    }
    m_model->Reset();
}

void FaceMonitorList::on_pushTreeItemButton(long operation, const QModelIndex& index)
{
    if (operation != kWizardDeleteButton)
        return;
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    const qint64 id = item->bean.id.toLongLong();
    const QList<CFaceInfo> snapshot = m_persons;
    for (const CFaceInfo& p : snapshot) {
        if (p.id != id)
            continue;
        m_persons.removeAll(p);
        Rebuild();
        return;
    }
}

void FaceMonitorList::OnMouseOverTreeButton(int operation)
{
    if (operation == kWizardDeleteButton)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
}

// --- face picking dialog ------------------------------------------------------

FaceSelMemberDlg::FaceSelMemberDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceSelMemberDlg"));
    resize(1170, 780);
    SetTitle(tr("Select Face"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* frame = new QFrame(this);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 10, 10, 10);
    m_lib = new FaceLibForm(frame);
    row->addWidget(m_lib, 1);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    m_add = new QPushButton(frame);
    m_add->setObjectName(QStringLiteral("btnStep1"));
    m_add->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    m_add->setIconSize(QSize(60, 24));
    middle->addWidget(m_add);
    middle->addStretch();
    row->addLayout(middle);
    row->addSpacing(10);
    m_list = new FaceMonitorList(frame);
    m_list->setMinimumWidth(180);
    row->addWidget(m_list);
    outer->addWidget(frame, 1);
    m_ok = new CustomMainBtn;
    m_ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn;
    cancel->setText(tr("Cancel"));
    QFrame* strip = wizardButtonStrip(this, {m_ok, cancel});
    strip->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    outer->addWidget(strip);
    m_ok->setDefault(true);
    connect(m_add, &QPushButton::clicked, this, &FaceSelMemberDlg::on_btnAdd_clicked);
    connect(m_ok, &QPushButton::clicked, this, &FaceSelMemberDlg::on_btnOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceSelMemberDlg::on_btnCancel_clicked);
    m_lib->SetManageMode(false);
    m_lib->ResetQuery();
}

void FaceSelMemberDlg::SetMembers(const QList<CFaceInfo>& persons)
{
    m_list->SetMembers(persons);
}

void FaceSelMemberDlg::GetMembers(QList<CFaceInfo>& persons) const
{
    m_list->GetMembers(persons);
}

void FaceSelMemberDlg::on_btnAdd_clicked()
{
    QList<CFaceInfo> checked;
    m_lib->GetCheckedMembers(checked);
    QList<CFaceInfo> chosen;
    m_list->GetMembers(chosen);
    for (const CFaceInfo& p : checked)
        if (!chosen.contains(p))
            chosen.append(p);
    if (chosen.size() > kMaxFaces) {
        PageMessages::ShowPop(1, tr("Up to %1 faces are allowed.").arg(kMaxFaces));
        return;
    }
    m_list->SetMembers(chosen);
    m_lib->UncheckAll();
}

void FaceSelMemberDlg::on_btnOk_clicked()
{
    QList<CFaceInfo> checked;
    m_lib->GetCheckedMembers(checked);
    if (!checked.isEmpty()
        && PageMessages::AskYesNo(
               tr("The selected face(s) are not added to the monitoring list. Do you want to "
                  "cancel the selection and continue the current operation?"))
               != 1)
        return;
    accept();
}

void FaceSelMemberDlg::on_btnCancel_clicked()
{
    reject();
}

// --- select-face step ---------------------------------------------------------

FaceConfigSelFace::FaceConfigSelFace(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceConfigSelFace"));
    auto* lay = new QVBoxLayout(this);
    lay->setSpacing(5);
    lay->setContentsMargins(10, 0, 10, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_select = new QPushButton(tr("Select Face"), this);
    m_select->setObjectName(QStringLiteral("btnStep"));
    auto* tip = new QLabel(tr("Note: Up to 32 faces are allowed."), this);
    tip->setMargin(5);
    tip->setObjectName(QStringLiteral("TipText"));
    row->addWidget(m_select);
    row->addWidget(tip);
    row->addStretch();
    lay->addLayout(row);
    m_list = new FaceMonitorList(this);
    lay->addWidget(m_list, 1);
    connect(m_select, &QPushButton::clicked, this, &FaceConfigSelFace::on_btnSelFace_clicked);
}

void FaceConfigSelFace::on_btnSelFace_clicked()
{
    QList<CFaceInfo> persons;
    m_list->GetMembers(persons);
    FaceSelMemberDlg dlg(this);
    dlg.SetMembers(persons);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetMembers(persons);
    m_list->SetMembers(persons);
}

void FaceConfigSelFace::GetSelectedFaceCount(int& count) const
{
    QList<CFaceInfo> persons;
    m_list->GetMembers(persons);
    count = persons.size();
}

void FaceConfigSelFace::GetSelectedFaces(CFaceTaskInfo& task) const
{
    task.libId = 0;
    QList<CFaceInfo> persons;
    m_list->GetMembers(persons);
    // The names go along: the task keeps them for its lists.
    for (const CFaceInfo& p : persons)
        task.members.emplace(p.id, p.name);
}

void FaceConfigSelFace::SetSelectedFaces(const std::map<long long, std::string>& members)
{
    QList<CFaceInfo> persons;
    for (const auto& m : members) {
        CFaceInfo p;
        p.id = m.first;
        p.name = m.second;
        persons.append(p);
    }
    m_list->SetMembers(persons);
}

// --- device step --------------------------------------------------------------

FaceConfigChnPanel::FaceConfigChnPanel(QWidget* parent)
    : DevicePanel(parent)
{
    setObjectName(QStringLiteral("olistPanel"));
    m_bShowCount = false;
    InitPanel(true, false, false, false);
}

void FaceConfigChnPanel::SetCheckable(bool on)
{
    InitPanel(on, false, false, false);
    RefreshTreeLater();
    update();
}

void FaceConfigChnPanel::SetCapacities(const std::list<CDevMonitorCapacityInfo>& capacities)
{
    m_capacities = capacities;
}

void FaceConfigChnPanel::LoadTree()
{
    m_placed.clear();
    DevicePanel::LoadTree();
}

bool FaceConfigChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // The cameras that recognise faces run the tasks over devices.
    if ((device.capability & DEV_CAPABILITY_FACE) == 0 || device.devClass == DEVICE_TYPE_ACCESS
        || device.kind == DEV_SUB_ACCESS_TERMINAL)
        return false;
    if (!m_filter.isEmpty() && !m_filter.contains(device.id))
        return false;
    return DevicePanel::AcceptDevice(device, alwaysShow);
}

TreeItem* FaceConfigChnPanel::CreateOrgItem(const COrgBean& organisation, TreeItem* parent,
                                            int& online, int& total)
{
    online = 0;
    total = 0;
    std::list<COrgBean> subs;
    std::list<CDeviceBean> devices;
    std::list<CChannelBean> channels;
    if (!LoadOrgChildren(organisation, subs, devices, channels))
        return nullptr;
    if (subs.empty() && devices.empty())
        return nullptr;
    TreeItem item(
        TreeNode(TREE_NODE_ORG, QVariant::fromValue<qlonglong>(organisation.id),
                 organisation.id == 1 ? tr("root") : QString::fromStdString(organisation.name)));
    item.iconPath = QStringLiteral(":/pic/tree_node/group_new_normal.png");
    TreeItem* orgItem = m_model->AddItem(item, parent);
    for (const COrgBean& sub : subs) {
        int o = 0;
        int t = 0;
        CreateOrgItem(sub, orgItem, o, t);
    }
    for (const CDeviceBean& device : devices)
        CreateFaceDeviceItem(device, orgItem);
    if (!orgItem->HasChildren()) {
        m_model->RemoveItem(orgItem, parent);
        return nullptr;
    }
    return orgItem;
}

void FaceConfigChnPanel::CreateFaceDeviceItem(const CDeviceBean& device, TreeItem* parent)
{
    bool alwaysShow = false;
    if (!parent || !AcceptDevice(device, alwaysShow))
        return;
    TreeItem item;
    item.bean.id = QVariant::fromValue<qlonglong>(device.id);
    item.bean.kind = TREE_NODE_DEVICE;
    item.bean.status = device.status;
    QString name = QString::fromStdString(device.name);
    const auto cap = std::find_if(
        m_capacities.rbegin(), m_capacities.rend(),
        [&](const CDevMonitorCapacityInfo& c) { return c.devId == device.id; });
    if (cap != m_capacities.rend())
        name += tr("(Remaining capacity for face monitoring: %1)").arg(cap->capacity - cap->used);
    item.bean.name = name;
    item.iconPath = StyleSheet::GetInstance()->GetStyle(SvcIsOnlineStatus(device.status) ? 166
                                                                                         : 167);
    m_model->AddItem(item, parent);
    m_placed.append(device.id);
}

FaceConfigDevice::FaceConfigDevice(bool fixed, QWidget* parent)
    : QWidget(parent)
    , m_fixed(fixed)
{
    setObjectName(QStringLiteral("FaceConfigDevice"));
    resize(445, 421);
    auto* lay = new QVBoxLayout(this);
    lay->setSpacing(10);
    lay->setContentsMargins(20, 10, 20, 10);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("WarningText"));
    m_number = new QLabel(this);
    m_number->setObjectName(QStringLiteral("LabelFaceNum"));
    auto* tip = new QLabel(tr("Please ensure sufficient capacity on the device."), this);
    tip->setObjectName(QStringLiteral("TipText"));
    row->addWidget(m_count);
    row->addWidget(m_number);
    row->addSpacing(10);
    row->addWidget(tip);
    row->addStretch();
    lay->addLayout(row);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* frameLay = new QVBoxLayout(frame);
    frameLay->setSpacing(0);
    frameLay->setContentsMargins(0, 0, 0, 0);
    m_heading = new QPushButton(tr("Select Monitoring Device"), frame);
    m_heading->setObjectName(QStringLiteral("PanelCtrl"));
    frameLay->addWidget(m_heading);
    m_panel = new FaceConfigChnPanel(frame);
    frameLay->addWidget(m_panel, 1);
    lay->addWidget(frame, 1);

    if (m_fixed) {
        m_count->hide();
        m_number->hide();
        return;
    }
    // The room left on the cameras, read off the GUI thread; the watcher
    // goes with the step, so a late answer is dropped and freed.
    m_panel->Model(); // builds the tree now: its devices are asked about
    const QList<qint64> placed = m_panel->PlacedDevices();
    auto* watcher = new QFutureWatcher<std::list<CDevMonitorCapacityInfo>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        auto* result = new std::list<CDevMonitorCapacityInfo>(watcher->result());
        SlotGetCapacityFinished(result);
        watcher->deleteLater();
    });
    const std::list<qint64> ids(placed.begin(), placed.end());
    watcher->setFuture(QtConcurrent::run([ids] {
        std::list<CDevMonitorCapacityInfo> out;
        svc()->GetDevMonitorCapacity(0, ids, out);
        return out;
    }));
}

void FaceConfigDevice::SlotGetCapacityFinished(std::list<CDevMonitorCapacityInfo>* capacities)
{
    m_panel->SetCapacities(*capacities);
    m_panel->RefreshTreeLater();
    delete capacities;
}

void FaceConfigDevice::SetFaceCount(int count)
{
    if (count == -1) {
        m_count->hide();
        m_number->hide();
    }
    m_count->setText(tr("Face(s) selected: %1.").arg(count));
    m_number->setText(QString::number(count));
}

bool FaceConfigDevice::GetTaskInfo(CFaceTaskInfo& task)
{
    if (!m_selectable) {
        if (m_stored.isEmpty())
            return false;
        task.devIds.assign(m_stored.begin(), m_stored.end());
        return true;
    }
    QList<qint64> checked;
    if (!m_panel->GetCheckedDevices(checked, true))
        return false;
    for (qint64 id : checked)
        task.devIds.push_back(id);
    if (int(task.devIds.size()) > kMaxDevices) {
        PageMessages::ShowPop(0, tr("Up to %1 devices allowed.").arg(kMaxDevices));
        return false;
    }
    return true;
}

void FaceConfigDevice::SetTaskInfo(const CFaceTaskInfo& task)
{
    if (task.devIds.empty())
        return;
    m_stored = QList<qint64>(task.devIds.begin(), task.devIds.end());
    if (task.members.empty() && m_fixed) {
        m_selectable = false;
        m_heading->setText(tr("Selected Device"));
        m_panel->SetDeviceFilter(m_stored);
        m_panel->SetCheckable(false);
        return;
    }
    m_selectable = true;
    m_panel->SetCheckedItems(m_stored, TREE_NODE_DEVICE);
}

// --- shared task fields -------------------------------------------------------

void FaceTaskFields::Build(QWidget* owner, QGridLayout* grid, int objectRow)
{
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(10);
    grid->addWidget(wizardStar(owner), 0, 0);
    grid->addWidget(new QLabel(QObject::tr("Task Name"), owner), 0, 1);
    name = new CustomEdit(owner);
    name->SetInputType(1, 64, 0);
    name->setToolTip(QObject::tr("%1 to %2 characters").arg(0).arg(64));
    grid->addWidget(name, 0, 2);
    // The period stays hidden: a task keeps the day the dialog was opened on.
    QLabel* timeStar = wizardStar(owner);
    auto* timeLabel = new QLabel(QObject::tr("Monitoring Time"), owner);
    grid->addWidget(timeStar, 1, 0);
    grid->addWidget(timeLabel, 1, 1);
    auto* timeRow = new QHBoxLayout;
    start = new CustomDateTimeEdit(owner);
    auto* tilde = new QLabel(QStringLiteral("~"), owner);
    tilde->setMaximumWidth(10);
    end = new CustomDateTimeEdit(owner);
    timeRow->addWidget(start);
    timeRow->addWidget(tilde);
    timeRow->addWidget(end);
    grid->addLayout(timeRow, 1, 2);
    wizardTimeEdit(start, QTime(0, 0, 0));
    wizardTimeEdit(end, QTime(23, 59, 59));
    for (QWidget* w :
         {static_cast<QWidget*>(timeStar), static_cast<QWidget*>(timeLabel),
          static_cast<QWidget*>(start), static_cast<QWidget*>(tilde), static_cast<QWidget*>(end)})
        w->hide();
    grid->addWidget(wizardStar(owner), 2, 0);
    grid->addWidget(new QLabel(QObject::tr("Monitoring Type"), owner), 2, 1);
    auto* typeRow = new QHBoxLayout;
    match = new QRadioButton(QObject::tr("Match Alarm"), owner);
    noMatch = new QRadioButton(QObject::tr("Not Match Alarm"), owner);
    help = new QPushButton(owner);
    help->setObjectName(QStringLiteral("Help"));
    help->setToolTip(wizardTypeHelp());
    typeRow->addWidget(match);
    typeRow->addWidget(noMatch);
    typeRow->addStretch();
    typeRow->addWidget(help);
    grid->addLayout(typeRow, 2, 2);
    auto* types = new QButtonGroup(owner);
    types->addButton(match);
    types->addButton(noMatch);
    match->setChecked(true);
    grid->addWidget(wizardStar(owner), objectRow, 0);
    grid->addWidget(new QLabel(QObject::tr("Monitoring Object"), owner), objectRow, 1);
    auto* objectFrame = new QFrame(owner);
    auto* objectLay = new QHBoxLayout(objectFrame);
    objectLay->setContentsMargins(0, 0, 0, 0);
    libRadio = new QRadioButton(QObject::tr("Face Library"), objectFrame);
    faceRadio = new QRadioButton(QObject::tr("Face"), objectFrame);
    objectLay->addWidget(libRadio);
    objectLay->addWidget(faceRadio);
    objectLay->addStretch();
    grid->addWidget(objectFrame, objectRow, 2);
    libRadio->setChecked(true);
}

void FaceTaskFields::WriteTo(CFaceTaskInfo& task) const
{
    task.start = int(start->dateTime().toSecsSinceEpoch());
    task.end = int(end->dateTime().toSecsSinceEpoch());
    task.name = name->text().toStdString();
}

bool FaceTaskFields::CheckNameAndPeriod() const
{
    if (name->text().isEmpty()) {
        PageMessages::ShowPop(0, QObject::tr("Please enter a task name."));
        return false;
    }
    if (start->dateTime() >= end->dateTime()) {
        PageMessages::ShowPop(0,
                              QObject::tr("The start time should be earlier than the end time."));
        return false;
    }
    return true;
}

// --- information step ---------------------------------------------------------

FaceConfigInfo::FaceConfigInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceConfigInfo"));
    resize(492, 673);
    auto* lay = new QVBoxLayout(this);
    lay->setSpacing(10);
    lay->setContentsMargins(20, 20, 20, 0);
    auto* grid = new QGridLayout;
    m_fields.Build(this, grid, 4);
    auto* remarksLabel = new QLabel(tr("Remarks"), this);
    remarksLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    remarksLabel->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(remarksLabel, 3, 1);
    m_remarks = new MulitLineEdit(this);
    m_remarks->setMaximumHeight(40);
    m_remarks->SetLengthRange(128, 0);
    m_remarks->setToolTip(tr("%1 to %2 characters").arg(0).arg(128));
    grid->addWidget(m_remarks, 3, 2);
    lay->addLayout(grid);
    m_stack = new QStackedWidget(this);
    m_libs = new FaceConfigSelLib(false, this);
    m_faces = new FaceConfigSelFace(this);
    m_stack->addWidget(m_libs);
    m_stack->addWidget(m_faces);
    m_stack->setCurrentIndex(0);
    lay->addWidget(m_stack, 1);
    connect(m_fields.libRadio, &QRadioButton::clicked, this, &FaceConfigInfo::OnRefreshStack);
    connect(m_fields.faceRadio, &QRadioButton::clicked, this, &FaceConfigInfo::OnRefreshStack);
}

void FaceConfigInfo::OnRefreshStack()
{
    if (m_fields.libRadio->isChecked()) {
        m_libs->FillLibraryList();
        m_fields.libRadio->setChecked(true);
        m_stack->setCurrentIndex(0);
    } else {
        m_fields.faceRadio->setChecked(true);
        m_stack->setCurrentIndex(1);
    }
}

bool FaceConfigInfo::GetTaskInfo(CFaceTaskInfo& task)
{
    if (!m_fields.CheckNameAndPeriod())
        return false;
    task.id = -1;
    task.monitorType = m_fields.match->isChecked() ? MONITOR_TYPE_MATCH : MONITOR_TYPE_NOT_MATCH;
    if (m_fields.libRadio->isChecked()) {
        m_libs->GetChosenLibrary(task);
    } else {
        m_faces->GetSelectedFaces(task);
    }
    if (task.members.empty() && task.libId <= 0) {
        PageMessages::ShowPop(0, tr("Please select at least one face library or one face."));
        return false;
    }
    // A task over devices watches its one library through the library list too.
    if (task.libId > 0
        && std::find(task.libIds.begin(), task.libIds.end(), task.libId) == task.libIds.end())
        task.libIds.push_back(task.libId);
    task.status = 1;
    m_fields.WriteTo(task);
    task.remarks = m_remarks->toPlainText().toStdString();
    return true;
}

void FaceConfigInfo::GetFaceCount(int& count)
{
    if (m_fields.libRadio->isChecked())
        m_libs->GetChosenLibraryMemberCount(count);
    else
        m_faces->GetSelectedFaceCount(count);
}

// --- wizard -------------------------------------------------------------------

FaceConfigDialog::FaceConfigDialog(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceConfigDialog"));
    resize(606, 707);
    auto* lay = new QVBoxLayout(this);
    lay->setSpacing(10);
    lay->setContentsMargins(0, 30, 0, 0);
    m_stack = new QStackedWidget(this);
    lay->addWidget(m_stack, 1);
    m_prev = new QPushButton(tr("Previous"));
    m_prev->setObjectName(QStringLiteral("btnStep"));
    m_next = new QPushButton(tr("Next"));
    m_next->setObjectName(QStringLiteral("btnStep"));
    m_ok = new QPushButton(tr("OK"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    lay->addWidget(wizardButtonStrip(this, {m_prev, m_next, m_ok, cancel}));
    connect(m_prev, &QPushButton::clicked, this, &FaceConfigDialog::on_btnPre_clicked);
    connect(m_next, &QPushButton::clicked, this, &FaceConfigDialog::on_btnNext_clicked);
    connect(m_ok, &QPushButton::clicked, this, &FaceConfigDialog::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceConfigDialog::on_btnCancel_clicked);
    m_prev->hide();
    SetTitle(tr("Add Monitoring Task"));
    m_next->setDefault(true);
    m_next->setFocus();
    m_ok->hide();
    m_info = new FaceConfigInfo(this);
    m_device = new FaceConfigDevice(false, this);
    m_stack->insertWidget(0, m_info);
    m_stack->insertWidget(1, m_device);
    m_stack->setCurrentIndex(0);
}

void FaceConfigDialog::on_btnNext_clicked()
{
    CFaceTaskInfo scratch;
    if (!m_info->GetTaskInfo(scratch))
        return;
    int count = -1;
    m_info->GetFaceCount(count);
    m_device->SetFaceCount(count);
    m_stack->setCurrentIndex(1);
    m_device->setContentsMargins(20, 10, 20, 10);
    m_prev->show();
    m_next->hide();
    m_ok->show();
    m_ok->setDefault(true);
}

void FaceConfigDialog::on_btnPre_clicked()
{
    m_stack->setCurrentIndex(0);
    m_ok->hide();
    m_next->show();
    m_prev->hide();
}

void FaceConfigDialog::on_btnOK_clicked()
{
    CFaceTaskInfo task;
    task.id = -1;
    if (!m_info->GetTaskInfo(task) || !m_device->GetTaskInfo(task))
        return;
    if (const int rc = svc()->FaceAddTaskInfo(-1, task)) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
    emit task_start(QString::fromStdString(task.name), task.id);
}

void FaceConfigDialog::on_btnCancel_clicked()
{
    reject();
}

// --- edit dialog --------------------------------------------------------------

FaceConfigModify::FaceConfigModify(COMMON_ID taskId, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceConfigModify"));
    resize(942, 660);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    columns->setContentsMargins(20, 20, 20, 9);
    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    auto* grid = new QGridLayout;
    m_fields.Build(this, grid, 3);
    left->addLayout(grid);
    m_stack = new QStackedWidget(this);
    left->addWidget(m_stack, 1);
    columns->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    auto* remarksRow = new QHBoxLayout;
    remarksRow->setContentsMargins(10, 0, 0, 0);
    auto* remarksLabel = new QLabel(tr("Remarks"), this);
    remarksLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    remarksLabel->setFocusPolicy(Qt::NoFocus);
    m_remarks = new MulitLineEdit(this);
    m_remarks->setFixedHeight(80);
    m_remarks->SetLengthRange(128, 0);
    remarksRow->addWidget(remarksLabel);
    remarksRow->addWidget(m_remarks, 1);
    right->addLayout(remarksRow);
    columns->addLayout(right, 1);
    outer->addLayout(columns, 1);
    m_ok = new CustomMainBtn;
    m_ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn;
    cancel->setText(tr("Cancel"));
    outer->addWidget(wizardButtonStrip(this, {m_ok, cancel}));
    connect(m_ok, &QPushButton::clicked, this, &FaceConfigModify::on_btnok_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceConfigModify::on_btncancel_clicked);

    SetTitle(tr("Edit Monitoring Task"));
    m_ok->setDefault(true);
    m_libs = new FaceConfigSelLib(false, this);
    m_faces = new FaceConfigSelFace(this);
    m_device = new FaceConfigDevice(true, this);
    right->insertWidget(1, m_device, 1);
    right->addStretch();
    m_stack->insertWidget(0, m_libs);
    m_stack->insertWidget(1, m_faces);
    m_stack->setCurrentIndex(0);
    CFaceTaskInfo task;
    if (const int rc = svc()->FaceGetTaskInfo(taskId, task))
        PageMessages::ShowError(rc);
    setTaskInfo(task);
}

void FaceConfigModify::setTaskInfo(CFaceTaskInfo task)
{
    m_loaded = task;
    m_fields.name->setText(QString::fromStdString(task.name));
    m_remarks->setPlainText(QString::fromStdString(task.remarks));
    // The stored period is what the task holds: seconds since 1970.
    m_fields.start->setDateTime(QDateTime::fromSecsSinceEpoch(task.start));
    m_fields.end->setDateTime(QDateTime::fromSecsSinceEpoch(task.end));
    const QString plain = QStringLiteral("QRadioButton::indicator{image: none; width: 0px;}");
    // The type reads as the task list reads it: 0 match, 1 not match.
    QRadioButton* type = task.monitorType == MONITOR_TYPE_MATCH ? m_fields.match : m_fields.noMatch;
    QRadioButton* other = type == m_fields.match ? m_fields.noMatch : m_fields.match;
    type->setChecked(true);
    type->setStyleSheet(plain);
    other->hide();
    int count = 0;
    if (task.libId <= 0 && task.libIds.empty()) {
        m_fields.faceRadio->setChecked(true);
        m_fields.faceRadio->setStyleSheet(plain);
        m_fields.libRadio->hide();
        m_stack->setCurrentIndex(1);
        m_faces->SetSelectedFaces(task.members);
        m_faces->GetSelectedFaceCount(count);
    } else {
        const COMMON_ID lib = task.libId > 0 ? task.libId : task.libIds.front();
        m_fields.libRadio->setChecked(true);
        m_fields.libRadio->setStyleSheet(plain);
        m_fields.faceRadio->hide();
        m_stack->setCurrentIndex(0);
        m_libs->SetFixedLibrary(lib);
        m_libs->GetChosenLibraryMemberCount(count);
    }
    m_device->SetTaskInfo(task);
    m_device->SetFaceCount(count);
    m_inUse = task.status != 0;
    m_type = task.monitorType;
    m_taskId = task.id;
}

void FaceConfigModify::on_btnok_clicked()
{
    if (!m_fields.CheckNameAndPeriod())
        return;
    // Starts from the loaded task: what the dialog does not show goes back
    // as it was stored.
    CFaceTaskInfo task = m_loaded;
    task.id = m_taskId;
    task.monitorType = m_type;
    task.status = m_inUse ? 1 : 0;
    m_fields.WriteTo(task);
    task.remarks = m_remarks->toPlainText().toStdString();
    task.devIds.clear();
    if (m_fields.libRadio->isChecked()) {
        m_libs->GetChosenLibrary(task);
    } else {
        task.members.clear();
        m_faces->GetSelectedFaces(task);
    }
    if (task.members.empty() && task.libId <= 0 && task.libIds.empty()) {
        PageMessages::ShowPop(0, tr("Please select at least one face library or one face."));
        return;
    }
    if (!m_device->GetTaskInfo(task))
        return;
    if (const int rc = svc()->FaceModifyTaskInfo(task)) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
    emit task_start(QString::fromStdString(task.name), task.id);
}

void FaceConfigModify::on_btncancel_clicked()
{
    reject();
}

#include "moc_face_config_wizard.cpp"
