/*
 * Runs the vehicle library page: the tree picks a library, the condition widgets narrow it down,
 * and one page of matching vehicles is fetched from the service into m_members. The table model
 * reads that same list through a pointer and keeps the checks by vehicle id, so a change to either
 * has to be followed by Refresh, and then by ShowRowButtons, because a model reset drops the row
 * widgets. The edit, delete, assign and import actions do not touch the list themselves;
 * OnReportEvent fetches it again when the service reports a change. Export works on the library
 * and condition rather than on the shown page, through a task that does its own paging. With
 * manage mode off the page serves only for picking vehicles, and it asks before a new query
 * discards the checks.
 */
#include "vehicle/vehicle_lib_form.h"

#include "common/csv_writer.h"
#include "common/service.h"
#include "common/sheet_writer.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "panels/vehicle_plate.h"
#include "skin/txt_err_code.h"
#include "texts/vehicle_texts.h"
#include "vehicle/vehicle_files.h"
#include "vehicle/vehicle_lib_dialogs.h"
#include "vehicle/vehicle_lib_list.h"
#include "widgets/combo_box_ex.h"
#include "widgets/page_control_bar.h"

#include "svc_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The members of a library that match a condition, with their photos, into
// the vehicle CSV and a "VehicleImage" folder beside it.
class VehicleExportThread : public TaskThread
{
public:
    // Takes copies of the path and the condition, so the task reads no widget while it runs and
    // later changes to the condition widgets do not affect it.
    VehicleExportThread(const QString& path, int count, COMMON_ID lib, const CAlarmQueryCond& cond)
        : m_path(path)
        , m_count(count)
        , m_lib(lib)
        , m_cond(cond)
    {}

protected:
    // Returns 0 or a service error code, which OnTaskFinished turns into a message. The header
    // goes out first, then the matches page by page, each photo being saved just before the row
    // that names it.
    int RunTask() override
    {
        SheetWriter csv;
        if (!csv.Open(m_path))
            return SvcErr::IO_FAILED;
        QStringList header;
        // Column 3 of the template is left out. The order here must match the cells of each row
        // below, and the template download writes the same five headers.
        for (int c : {0, 1, 2, 4})
            header << VehicleTexts::TemplateColumnText(c);
        header << VehicleTexts::TemplateColumnText(5);
        if (!csv.WriteRow(header))
            return SvcErr::IO_FAILED;
        const QString folder = QFileInfo(m_path).absolutePath() + QStringLiteral("/VehicleImage/");
        QDir().mkpath(folder);
        // Records name their photos as they came: one export writes each
        // under a name of its own.
        QSet<QString> taken;
        // The index moves on by the rows written, not by the page size, so a short page leaves no
        // gap. With a count of 450 the queries start at 0, 200 and 400.
        for (int i = 0; i < m_count;) {
            std::list<CVehicleInfo> page;
            // A fresh copy for each page: only the start and size differ, the filter items stay as
            // they were when the export began.
            CAlarmQueryCond cond = m_cond;
            cond.startIndex = i;
            cond.pageSize = 200;
            int total = 0;
            const int rc = svc()->VehicleQueryLib(cond, m_lib, total, page);
            if (rc != 0) {
                csv.Cancel();
                return rc;
            }
            // The count was taken before the task started. If vehicles have been deleted since,
            // fewer rows come back than counted, and without this exit the loop would ask for the
            // same empty page forever.
            if (page.empty())
                break;
            for (const CVehicleInfo& v : page) {
                const QString picture = VehicleFiles::SavePicture(
                    folder, v.picVehicle.path, v.picVehicle.bytes,
                    QStringLiteral("vehicle_%1.jpg").arg(v.lVehicleId), taken);
                // Codes, as the headers' code lists promise and the import reads.
                const QStringList row = {QString::fromStdString(v.strPlateNo),
                                         VehicleTexts::ColorCell(v.nPlateColor),
                                         VehicleTexts::PlateTypeCell(v.nPlateType),
                                         VehicleTexts::ColorCell(v.nVehicleColor), picture};
                // A photo whose row could not be written would be named by no line of the table,
                // so it is removed again.
                if (!csv.WriteRow(row)) {
                    if (!picture.isEmpty())
                        QFile::remove(picture);
                    return SvcErr::IO_FAILED;
                }
                ++i;
            }
        }
        // Reached when the counted rows are written or the matches run out; a failed commit is
        // reported like a failed write.
        return csv.Commit() ? 0 : int(SvcErr::IO_FAILED);
    }

private:
    QString m_path;
    int m_count;
    COMMON_ID m_lib;
    CAlarmQueryCond m_cond;
};

// A batch that failed as a whole (no session, the library gone) has no item
// results to count: its own error says what happened.
void reportVehicleBatch(int rc, const std::list<CBatchTaskResult>& results)
{
    // Item failures take precedence over the overall code: with rc 5 and one item at 7 the batch
    // result is shown, with rc 5 and no failed item the error 5 is shown.
    const bool itemFailed = std::any_of(results.begin(), results.end(),
                                        [](const CBatchTaskResult& r) { return r.nResult != 0; });
    if (rc != 0 && !itemFailed)
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowBatchResult(results);
}

} // namespace

// --- member model -------------------------------------------------------------

VehicleLibMemberModel::VehicleLibMemberModel(const QList<CVehicleInfo>* members, QObject* parent)
    : QAbstractTableModel(parent)
    , m_members(members)
{}

int VehicleLibMemberModel::rowCount(const QModelIndex& parent) const
{
    // Rows exist only under the invalid root index; a valid parent is a cell, and cells of a flat
    // table have no children.
    return parent.isValid() ? 0 : m_members->size();
}

int VehicleLibMemberModel::columnCount(const QModelIndex& parent) const
{
    // One column for each section that headerData names, from the check mark to the row buttons.
    return parent.isValid() ? 0 : 7;
}

QVariant VehicleLibMemberModel::data(const QModelIndex& index, int role) const
{
    // The list belongs to the form and can shrink before Refresh tells the view, so a row is
    // checked against the current size and not only against the index.
    if (!index.isValid() || index.row() >= m_members->size())
        return QVariant();
    const CVehicleInfo& v = m_members->at(index.row());
    // Any column gives the vehicle id under this role.
    if (role == Qt::UserRole)
        return QVariant::fromValue<qlonglong>(v.lVehicleId);
    // The check state is looked up by id and not stored per row, so it does not depend on the
    // order of the list.
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK)
        return checkedIds.contains(v.lVehicleId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    // The check and operation columns have no text: the first shows only its check state, the
    // second is covered by the widgets from ShowRowButtons.
    switch (index.column()) {
    case COL_PLATE: return QString::fromStdString(v.strPlateNo);
    case COL_PLATE_COLOR: return VehicleTexts::PlateColorText(v.nPlateColor);
    case COL_PLATE_TYPE: return VehicleTexts::PlateTypeText(v.nPlateType);
    case COL_COLOR: return VehicleTexts::VehicleColorText(v.nVehicleColor);
    case COL_STATUS: return v.nMonitor ? tr("In Use") : tr("Not In Use");
    default: return QVariant();
    }
}

QVariant VehicleLibMemberModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case COL_CHECK: return QStringLiteral("\u221a");
    case COL_PLATE: return tr("Plate No.");
    case COL_PLATE_COLOR: return tr("Plate Color");
    case COL_PLATE_TYPE: return tr("Plate Type");
    case COL_COLOR: return tr("Vehicle Color");
    case COL_STATUS: return tr("Status");
    case COL_OP: return tr("Operation");
    default: return QVariant();
    }
}

bool VehicleLibMemberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_members->size())
        return false;
    // Only a check in the first column is stored; other edits change nothing.
    if (role != Qt::CheckStateRole || index.column() != COL_CHECK)
        return true;
    const qint64 id = m_members->at(index.row()).lVehicleId;
    // Removing first keeps each id in the list at most once, even if the same state is set twice.
    // The header click relies on this, as it compares the number of checked ids with the number of
    // rows.
    checkedIds.removeAll(id);
    // Anything but unchecked counts as checked, so a partial state would select the vehicle too.
    if (value.toInt() != Qt::Unchecked)
        checkedIds.append(id);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags VehicleLibMemberModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Without this flag the view would draw the box but not let the user toggle it.
    if (index.column() == COL_CHECK)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void VehicleLibMemberModel::Refresh()
{
    // The list has already been changed by the caller, so this only makes the views read
    // everything anew. A reset also discards the index widgets, which is why the row buttons are
    // built after it.
    beginResetModel();
    endResetModel();
}

// --- page ---------------------------------------------------------------------

VehicleLibForm::VehicleLibForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("VehicleLibForm"));
    auto* main = new QHBoxLayout(this);
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    left->setFixedWidth(250);
    auto* leftLay = new QVBoxLayout(left);
    leftLay->setSpacing(0);
    auto* header = new QPushButton(tr("Vehicle Library"), left);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    m_tree = new VehicleLibList(left);
    m_tree->setObjectName(QStringLiteral("oLibList"));
    leftLay->addWidget(header);
    leftLay->addWidget(m_tree, 1);
    main->addWidget(left);

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    main->addLayout(right, 1);
    auto* cond = new QFrame(this);
    cond->setObjectName(QStringLiteral("frame_3"));
    auto* grid = new QGridLayout(cond);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(10);
    m_plate = new VehiclePlate(cond);
    m_plateType = new CustomBaseComboBox(cond);
    m_plateType->setObjectName(QStringLiteral("comb_PlateType"));
    m_vehType = new CustomBaseComboBox(cond);
    m_vehType->setObjectName(QStringLiteral("comb_VehType"));
    m_vehColor = new CustomBaseComboBox(cond);
    m_vehColor->setObjectName(QStringLiteral("comb_VehColor"));
    m_plateColor = new CustomBaseComboBox(cond);
    m_plateColor->setObjectName(QStringLiteral("comb_PlateColor"));
    // As wide as their longest choice ("Large Vehicle Plate"), so that a
    // choice made shows whole.
    for (CustomBaseComboBox* c : {m_plateType, m_vehType, m_vehColor, m_plateColor})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* vehTypeLabel = new QLabel(tr("Vehicle Type"), cond);
    grid->addWidget(new QLabel(tr("Plate No."), cond), 0, 0);
    grid->addWidget(m_plate, 0, 1);
    grid->addWidget(new QLabel(tr("Plate Type"), cond), 0, 2);
    grid->addWidget(m_plateType, 0, 3);
    grid->addWidget(vehTypeLabel, 0, 4);
    grid->addWidget(m_vehType, 0, 5);
    grid->addWidget(new QLabel(tr("Vehicle Color"), cond), 1, 0);
    grid->addWidget(m_vehColor, 1, 1);
    grid->addWidget(new QLabel(tr("Plate Color"), cond), 1, 2);
    grid->addWidget(m_plateColor, 1, 3);
    auto* query = new QPushButton(tr("Search"), cond);
    query->setObjectName(QStringLiteral("btnQuery"));
    auto* reset = new QPushButton(tr("Reset"), cond);
    reset->setObjectName(QStringLiteral("btnReset"));
    grid->addWidget(query, 1, 4);
    grid->addWidget(reset, 1, 5);
    // The vehicle type choice is hidden, yet it is still filled, reset and read by BuildCondition
    // like the other three.
    vehTypeLabel->hide();
    m_vehType->hide();
    right->addWidget(cond);

    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    right->addWidget(m_line);
    m_ops = new QFrame(this);
    m_ops->setObjectName(QStringLiteral("frame_4"));
    auto* opsLay = new QHBoxLayout(m_ops);
    // One entry per button: the object name is what Button() looks up, the text is marked here for
    // translation and translated when the button is made, and the slot is connected in the loop.
    const struct
    {
        const char* name;
        const char* text;
        void (VehicleLibForm::*slot)();
    } ops[] = {
        {"btnBatchAdd", QT_TR_NOOP("Batch Add"), &VehicleLibForm::OnBatchAdd},
        {"btnDel", QT_TR_NOOP("Delete"), &VehicleLibForm::OnDelete},
        {"btnWipeIn", QT_TR_NOOP("Assign"), &VehicleLibForm::OnAssign},
        {"btnRemove", QT_TR_NOOP("Remove"), &VehicleLibForm::OnRemove},
        {"btnImport", QT_TR_NOOP("Import"), &VehicleLibForm::OnImport},
        {"btnBatchExport", QT_TR_NOOP("Export"), &VehicleLibForm::OnExport},
        {"btnDownload", QT_TR_NOOP("Download Template"), &VehicleLibForm::OnDownloadTemplate}};
    for (const auto& op : ops) {
        auto* b = new QPushButton(tr(op.text), m_ops);
        b->setObjectName(QLatin1String(op.name));
        b->setMinimumWidth(80);
        opsLay->addWidget(b);
        connect(b, &QPushButton::clicked, this, op.slot);
    }
    opsLay->addStretch(1);
    right->addWidget(m_ops);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableView"));
    // The model gets the address of the list object itself, so QueryPage can assign a new list to
    // m_members without telling the model of a new pointer.
    m_model = new VehicleLibMemberModel(&m_members, this);
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(0, 20);
    for (int c = 1; c <= 4; ++c)
        m_table->setColumnWidth(c, 150);
    m_table->setColumnWidth(6, 150);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    right->addWidget(m_table, 1);
    m_pageBar = new CommonPageControlWdt(this);
    m_pageBar->SetPerPageOptions(
        {{QStringLiteral("16"), 16}, {QStringLiteral("24"), 24}, {QStringLiteral("32"), 32}});
    right->addWidget(m_pageBar);

    // Searches again in the library last chosen; with none chosen the id is -1 and the table is
    // just emptied.
    connect(query, &QPushButton::clicked, this, [this] { OnQueryLib(m_currentLib); });
    connect(reset, &QPushButton::clicked, this, [this] {
        if (ConfirmDropSelection())
            InitCondition(false);
    });
    connect(m_tree, &VehicleLibList::query_lib, this, &VehicleLibForm::OnQueryLib);
    connect(m_tree, &VehicleLibList::sig_del_lib, this, &VehicleLibForm::slot_OnDelLib);
    // Goes straight to QueryPage, since OnQueryLib would start again at the first row. The
    // question about checked vehicles therefore has to be asked here.
    connect(m_pageBar, &CommonPageControlWdt::page_search, this,
            [this](quint32 start, quint32 per) {
                if (ConfirmDropSelection())
                    QueryPage(start, per);
            });
    // A press on the check column's header toggles the whole page. With 3 of 16 rows checked it
    // checks the visible rows; with 16 of 16 it clears them.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        if (section != 0 || m_members.isEmpty())
            return;
        const bool all = m_model->checkedIds.size() == m_members.size();
        m_model->checkedIds.clear();
        if (!all)
            for (int r = 0; r < m_members.size(); ++r)
                if (!m_table->isRowHidden(r))
                    m_model->checkedIds.append(m_members[r].lVehicleId);
        m_model->Refresh();
        ShowRowButtons();
    });
    InitCondition(true);
    // Attached last, when the list, the model and the page bar that OnReportEvent works with
    // exist.
    m_events.Attach({EVENT_GROUP_VEHICLE_LIB, EVENT_GROUP_VEHICLE_TASK});
}

VehicleLibForm::~VehicleLibForm()
{
    // Events stop before the members are destroyed, so none can arrive at a half destroyed page.
    m_events.Detach();
}

QPushButton* VehicleLibForm::Button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

void VehicleLibForm::InitCondition(bool reload)
{
    // Without reload the choices stay and only the selection goes back to the first one; with it
    // the plate field and the code lists are set up again.
    if (!reload) {
        m_plate->ClearPlate();
        for (CustomBaseComboBox* c : {m_vehType, m_plateType, m_vehColor, m_plateColor})
            c->setCurrentIndex(0);
        return;
    }
    m_plate->Init(true);
    const struct
    {
        CustomBaseComboBox* box;
        QString (*text)(int);
        int last;
    } combos[] = {{m_vehType, &VehicleTexts::VehicleTypeText, 28},
                  {m_plateColor, &VehicleTexts::PlateColorText, 19},
                  {m_vehColor, &VehicleTexts::VehicleColorText, 19},
                  {m_plateType, &VehicleTexts::PlateTypeText, 22}};
    for (const auto& c : combos)
        VehicleTexts::FillCodes(c.box, c.text, c.last, true);
}

void VehicleLibForm::BuildCondition(CAlarmQueryCond& cond) const
{
    // Sets only the filter items. The start index and page size are left to the callers, which
    // differ: a page query, a count, or the export's own paging.
    cond.items.clear();
    std::string plate;
    m_plate->GetPlateNo(plate);
    auto add = [&](int key, int op, const std::string& value) {
        CAlarmQueryCondItem i;
        i.condCode = key;
        i.opCode = op;
        i.value = value;
        cond.items.push_back(i);
    };
    // An empty plate adds no item, because it is no restriction; a given one matches as a part of
    // the plate number.
    if (!plate.empty())
        add(SvcVehicles::kCondPlate, SvcVehicles::kOpContains, plate);
    const struct
    {
        CustomBaseComboBox* box;
        int key;
    } combos[] = {{m_vehType, SvcVehicles::kCondVehicleType},
                  {m_plateColor, SvcVehicles::kCondPlateColor},
                  {m_plateType, SvcVehicles::kCondPlateType},
                  {m_vehColor, SvcVehicles::kCondVehicleColor}};
    // A combo with nothing selected, or with a choice whose data is -1, adds no condition. A
    // choice with data 3 adds an equality item with the value "3".
    for (const auto& c : combos)
        if (c.box->currentIndex() >= 0 && c.box->currentData().toInt() != -1)
            add(c.key, SvcVehicles::kOpEqual, std::to_string(c.box->currentData().toInt()));
}

void VehicleLibForm::ResetQuery()
{
    m_members.clear();
    // No library is chosen from here on, so a service event does not load anything until the tree
    // names one.
    m_currentLib = -1;
    m_pageBar->ResetPage(16);
    m_model->checkedIds.clear();
    m_model->Refresh();
    m_tree->ResetTree();
    InitCondition(true);
}

void VehicleLibForm::SetManageMode(bool manage)
{
    // The flag also steers other methods: without it ShowRowButtons builds no buttons and
    // ConfirmDropSelection starts asking.
    m_manage = manage;
    if (!manage) {
        m_line->hide();
        m_ops->hide();
        m_table->setColumnHidden(VehicleLibMemberModel::COL_OP, true);
    }
}

void VehicleLibForm::GetCheckedMembers(QList<CVehicleInfo>& out) const
{
    // Goes through the loaded page, so the result is in row order and not in the order of
    // checking.
    out.clear();
    for (const CVehicleInfo& v : m_members)
        if (m_model->checkedIds.contains(v.lVehicleId))
            out.append(v);
}

void VehicleLibForm::ClearCheckedMembers()
{
    m_model->checkedIds.clear();
    m_model->Refresh();
    ShowRowButtons();
}

bool VehicleLibForm::ConfirmDropSelection()
{
    // In manage mode checks are only marks for the next action, and losing them costs little. In
    // picking mode they are a choice not yet handed on, so the user is asked.
    if (m_manage)
        return true;
    QList<CVehicleInfo> checked;
    GetCheckedMembers(checked);
    if (checked.isEmpty())
        return true;
    return PageMessages::AskYesNo(
               tr("The selected vehicle(s) are not added to the monitoring list. Do you want to "
                  "cancel the selection and continue the current operation?"))
           == 1;
}

void VehicleLibForm::OnQueryLib(COMMON_ID libId)
{
    // Must come before anything is changed: if the user declines, the library, the page and the
    // checks all stay as they were.
    if (!ConfirmDropSelection())
        return;
    m_currentLib = libId;
    // Read before the reset and handed back to it, so a chosen page length survives a change of
    // library.
    const quint32 per = m_pageBar->GetPerPageCount();
    m_pageBar->ResetPage(per);
    if (libId == -1) {
        m_members.clear();
    } else {
        QueryPage(0, per);
        // Removing takes vehicles out of the current library, and the root library does not offer
        // it. The button comes back when another library is chosen.
        if (QPushButton* remove = Button(QStringLiteral("btnRemove")))
            remove->setVisible(libId != SvcVehicles::kRootLibraryId);
    }
    // The branch without a library does not go through QueryPage, so the checks and the view are
    // brought up to date here as well.
    m_model->checkedIds.clear();
    m_model->Refresh();
    ShowRowButtons();
}

void VehicleLibForm::QueryPage(quint32 start, quint32 perPage)
{
    CAlarmQueryCond cond;
    BuildCondition(cond);
    cond.pageSize = int(perPage);
    cond.startIndex = int(start);
    int total = 0;
    std::list<CVehicleInfo> page;
    // On an error the method leaves before the list, the page bar and the checks are touched.
    if (const int rc = svc()->VehicleQueryLib(cond, m_currentLib, total, page)) {
        PageMessages::ShowError(rc);
        return;
    }
    m_members = QList<CVehicleInfo>(page.begin(), page.end());
    m_pageBar->SetPageInfo(start, quint32(m_members.size()), quint32(total));
    // The checked ids belong to the page just replaced. Kept, they would spoil the count that the
    // header click compares with the number of rows.
    m_model->checkedIds.clear();
    m_model->Refresh();
    ShowRowButtons();
}

void VehicleLibForm::ShowRowButtons()
{
    if (!m_manage)
        return;
    // Has to run after each Refresh, since the reset removed the previous widgets. The view owns
    // the new ones once they are set.
    for (int r = 0; r < m_members.size(); ++r) {
        auto* cell = new QWidget(m_table);
        auto* lay = new QHBoxLayout(cell);
        lay->setContentsMargins(2, 0, 2, 0);
        auto* edit = new QPushButton(tr("Edit"), cell);
        edit->setObjectName(QStringLiteral("btnEditRow"));
        auto* del = new QPushButton(tr("Delete"), cell);
        del->setObjectName(QStringLiteral("btnDelRow"));
        lay->addWidget(edit);
        lay->addWidget(del);
        const qint64 id = m_members[r].lVehicleId;
        // The row is found again by id: the page may have been refilled.
        auto rowOf = [this, id] {
            for (int i = 0; i < m_members.size(); ++i)
                if (m_members[i].lVehicleId == id)
                    return i;
            return -1;
        };
        // When the vehicle is no longer on the page rowOf gives -1, which OnEditMember and
        // OnDelMember turn away with their range checks.
        connect(edit, &QPushButton::clicked, this, [this, rowOf] { OnEditMember(rowOf()); });
        connect(del, &QPushButton::clicked, this, [this, rowOf] { OnDelMember(rowOf()); });
        m_table->setIndexWidget(m_model->index(r, VehicleLibMemberModel::COL_OP), cell);
    }
}

bool VehicleLibForm::CheckedIds(std::list<long long>& ids, const QString& noneText)
{
    ids.clear();
    // Fills the ids in row order. With nothing checked the caller's text is shown and false
    // returned, so callers can simply stop.
    for (const CVehicleInfo& v : m_members)
        if (m_model->checkedIds.contains(v.lVehicleId))
            ids.push_back(v.lVehicleId);
    if (ids.empty())
        PageMessages::ShowPop(0, noneText);
    return !ids.empty();
}

void VehicleLibForm::OnEditMember(int row)
{
    if (row < 0 || row >= m_members.size())
        return;
    // A copy, because the dialog runs its own event loop: a service event can refill m_members
    // meanwhile, and a pointer into the list would then dangle.
    CVehicleInfo member = m_members[row];
    VehicleLibBatchAddDlg dlg(&member, 0, m_currentLib, this);
    dlg.exec();
}

void VehicleLibForm::OnDelMember(int row)
{
    if (row < 0 || row >= m_members.size())
        return;
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    std::list<long long> ids = {m_members[row].lVehicleId};
    std::list<CBatchTaskResult> results;
    // The vehicle's own result says more than the overall code, so it is preferred when it is not
    // 0. With rc 5 and an item result of 7 the error shown is 7; with no results it is 5.
    if (const int rc = svc()->BatchVehicleDelete(ids, results))
        PageMessages::ShowError(
            results.empty() || results.front().nResult == 0 ? rc : results.front().nResult);
}

bool VehicleLibForm::ConfirmLibInUse()
{
    // The question comes up only for a library that is being monitored; otherwise the answer is
    // yes without asking.
    return !svc()->isVehicleLibMonitor(m_currentLib)
           || PageMessages::AskYesNo(
                  tr("This library is already in use, and operations (add, delete, import, "
                     "remove) to its member(s)  will affect the related monitoring task(s). "
                     "Continue?"))
                  == 1;
}

void VehicleLibForm::OnDelete()
{
    if (!ConfirmLibInUse())
        return;
    std::list<long long> ids;
    if (!CheckedIds(ids, tr("Please select at least one image.")))
        return;
    std::list<CBatchTaskResult> results;
    reportVehicleBatch(svc()->BatchVehicleDelete(ids, results), results);
}

void VehicleLibForm::OnRemove()
{
    if (!ConfirmLibInUse())
        return;
    std::list<long long> ids;
    if (!CheckedIds(ids, tr("Please select at least one image.")))
        return;
    std::list<CBatchTaskResult> results;
    // Cancels the assignment to the current library, unlike OnDelete, which passes no library and
    // deletes the vehicles themselves.
    reportVehicleBatch(svc()->VehicleWipeInfoCancel(ids, m_currentLib, results), results);
}

void VehicleLibForm::OnAssign()
{
    // Makes sure that something is checked before the dialog opens. The ids are not passed to it;
    // slot_OnWipeVehicleLib can gather them again from the checks.
    std::list<long long> ids;
    if (!CheckedIds(ids, tr("Please select at least one item.")))
        return;
    VehicleWipeInDlg dlg(m_currentLib, this);
    connect(&dlg, &VehicleWipeInDlg::sig_BatchWipeIn, this, &VehicleLibForm::slot_OnWipeVehicleLib);
    dlg.exec();
}

void VehicleLibForm::slot_OnWipeVehicleLib(QList<COMMON_ID>& members, QList<COMMON_ID>& libraries)
{
    // Serves both the assign dialog and the import dialog. An empty list of members stands for the
    // checked vehicles and is filled in place, so the sender's list changes too.
    if (members.isEmpty())
        for (const CVehicleInfo& v : m_members)
            if (m_model->checkedIds.contains(v.lVehicleId))
                members.append(v.lVehicleId);
    // An empty list of libraries means the current one. With no library or the root chosen there
    // is nothing to assign to, and the slot ends without a message.
    if (libraries.isEmpty()) {
        if (m_currentLib == -1 || m_currentLib == SvcVehicles::kRootLibraryId)
            return;
        libraries.append(m_currentLib);
    }
    // One call per library with a result list of its own, so two libraries give two reports and a
    // failure in the first does not stop the second.
    for (COMMON_ID lib : libraries) {
        std::list<long long> ids(members.begin(), members.end());
        std::list<CBatchTaskResult> results;
        reportVehicleBatch(svc()->VehicleWipeVehicleInfo(ids, lib, results), results);
    }
}

void VehicleLibForm::OnBatchAdd()
{
    if (!ConfirmLibInUse())
        return;
    // A blank record for the dialog's add mode, where OnEditMember passes a filled one with mode
    // 0.
    CVehicleInfo fresh;
    VehicleLibBatchAddDlg dlg(&fresh, 1, m_currentLib, this);
    dlg.exec();
}

void VehicleLibForm::slot_OnDelLib(COMMON_ID libId)
{
    // The root's tree button clears it: the tree has asked already.
    int withMembers = 1;
    if (libId != SvcVehicles::kRootLibraryId) {
        CVehicleLibInfo info;
        if (const int rc = svc()->VehicleGetLibInfo(libId, info)) {
            PageMessages::ShowError(rc);
            return;
        }
        // Answering no still deletes the library; it only keeps the vehicles. An empty library is
        // deleted without this question and with the flag left at 1.
        if (info.nVehicleNum != 0
            && PageMessages::AskYesNo(
                   tr("Do you also want to delete all the vehicles in the library?"))
                   != 1)
            withMembers = 0;
    }
    if (const int rc = svc()->VehicleDeleteLib(libId, withMembers))
        PageMessages::ShowError(rc);
}

void VehicleLibForm::OnRefreshLater(bool busy, bool refresh)
{
    // While an import is busy OnReportEvent ignores events, so the table is not queried again for
    // each imported vehicle. One query at the end makes up for them if a refresh is asked for.
    m_suspended = busy;
    if (refresh && !busy)
        OnQueryLib(m_currentLib);
}

void VehicleLibForm::OnReportEvent(const ServiceEvent& event)
{
    if (m_suspended)
        return;
    // The event may carry no ids at all, which is treated as an empty list.
    const QList<long long> ids = event.ids ? QList<long long>(event.ids->begin(), event.ids->end())
                                           : QList<long long>();
    bool reload = false;
    if (event.code == SvcEvent::VEHICLE_TASKS) {
        reload = true;
    } else if (event.code == SvcEvent::VEHICLE_LIB_MEMBERS) {
        // A member event reloads when p2 is 0, or else when one of its ids is on the loaded page.
        // Ids 7 and 9 with only 9 shown cause a reload; with neither shown the page stays.
        reload = event.p2 == 0;
        for (const CVehicleInfo& v : m_members)
            reload = reload || ids.contains(v.lVehicleId);
    } else if (event.code == SvcEvent::VEHICLE_LIBS) {
        reload = ids.contains(m_currentLib);
    }
    // The reload goes through OnQueryLib, so it returns to the first page, clears the checks and,
    // in picking mode, may ask the user first.
    if (reload && m_currentLib != -1)
        OnQueryLib(m_currentLib);
}

void VehicleLibForm::OnDownloadTemplate()
{
    // Also reached from the import dialog through its download_template signal.
    const QString path = ExportPath::AskSaveFile(
        this, tr("Download Template"), QStringLiteral("Template"), tr("Template File(*.csv)"),
        QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    CsvWriter csv;
    QStringList header;
    for (int c : {0, 1, 2, 4, 5})
        header << VehicleTexts::TemplateColumnText(c);
    // The steps stop at the first failure, and opening, writing and committing share one message.
    if (!csv.Open(path) || !csv.WriteRow(header) || !csv.Commit()) {
        PageMessages::ShowPop(0, tr("Failed to open file."));
        return;
    }
    PageMessages::ShowPop(1, tr("Template downloaded successfully."));
}

void VehicleLibForm::OnExport()
{
    const QString path = ExportPath::AskSaveTable(
        this, tr("Export Vehicle Info"),
        ExportPath::DefaultFolder() + QStringLiteral("Vehicle Info"), tr("Vehicle Info(*.csv)"),
        tr("Vehicle Info(*.xlsx)"));
    if (path.isEmpty())
        return;
    CAlarmQueryCond cond;
    BuildCondition(cond);
    // Only the count is wanted here, so the page is kept minimal; the export task sets its own
    // start and size for each query.
    cond.pageSize = 1;
    int count = 0;
    if (const int rc = svc()->VehicleQueryElement(cond, m_currentLib, count)) {
        PageMessages::ShowError(rc);
        return;
    }
    StartTask(new VehicleExportThread(path, count, m_currentLib, cond));
}

void VehicleLibForm::OnTaskFinished(int result, TaskThread* thread)
{
    // An I/O failure gets a text of its own and other codes the service's error message; a
    // finished export adds no message here.
    Q_UNUSED(thread);
    if (result == SvcErr::IO_FAILED)
        PageMessages::ShowPop(0, tr("Failed to open file."));
    else if (result != 0)
        PageMessages::ShowError(result);
}

void VehicleLibForm::OnImport()
{
    // Stricter than the other changes, which only ask for confirmation: a monitored library takes
    // no import.
    if (svc()->isVehicleLibMonitor(m_currentLib)) {
        PageMessages::ShowBox(
            tr("This vehicle library is in use for monitoring and cannot be edited."));
        return;
    }
    VehicleImportDlg dlg(m_currentLib, this);
    connect(&dlg, &VehicleImportDlg::download_template, this, &VehicleLibForm::OnDownloadTemplate);
    // Connected before the dialog runs, so that the events of its imports are held back from the
    // start.
    connect(&dlg, &VehicleImportDlg::RefreshLater, this, &VehicleLibForm::OnRefreshLater);
    connect(&dlg, &VehicleImportDlg::sig_BatchWipeIn, this, &VehicleLibForm::slot_OnWipeVehicleLib);
    dlg.exec();
}

#include "moc_vehicle_lib_form.cpp"
