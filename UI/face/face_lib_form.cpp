#include "face/face_lib_form.h"

#include "common/service.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "face/face_lib_list.h"
#include "face/face_lib_list_dlg.h"
#include "face/face_lib_member_model.h"
#include "face/face_wipe_in_dlg.h"
#include "imports/face_batch_add_dlg.h"
#include "imports/face_custom_property.h"
#include "imports/face_import_dlg.h"
#include "imports/face_lib_member_dlg.h"
#include "imports/face_member_views.h"
#include "imports/face_person_csv.h"
#include "texts/face_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/page_bar.h"
#include "widgets/pic_table_widget.h"
#include "widgets/tableview_ex.h"

#include "common/sheet_reader.h"
#include "common/sheet_writer.h"
#include "common_util.h"
#include "service_manager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFaceCardsPerRow = 8;

} // namespace

// ---- FaceLibForm ---------------------------------------------------------

FaceLibForm::FaceLibForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("BehPanelBackgroud"));
    left->setFixedWidth(250);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto* libTitle = new QPushButton(tr("Face Library"), left);
    libTitle->setObjectName(QStringLiteral("PanelCtrl"));
    m_libList = new FaceLibList(left);
    m_libList->setObjectName(QStringLiteral("oLibList"));
    leftColumn->addWidget(libTitle);
    leftColumn->addWidget(m_libList, 1);
    // Under the libraries, the custom attributes that the persons' form, the
    // template and the export name.
    m_attributeFrame = new QFrame(left);
    m_attributeFrame->setObjectName(QStringLiteral("frame_Attribute"));
    auto* attributeColumn = new QVBoxLayout(m_attributeFrame);
    attributeColumn->setContentsMargins(0, 0, 0, 0);
    attributeColumn->setSpacing(0);
    auto* title = new QPushButton(tr("Custom Attribute"), m_attributeFrame);
    title->setObjectName(QStringLiteral("oTitle"));
    title->setCheckable(true);
    title->setChecked(true);
    m_property = new FaceCustomProperty(m_attributeFrame);
    m_property->setObjectName(QStringLiteral("oProperty"));
    attributeColumn->addWidget(title);
    attributeColumn->addWidget(m_property, 1);
    leftColumn->addWidget(m_attributeFrame, 1);
    outer->addWidget(left);

    auto* right = new QWidget(this);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    outer->addWidget(right, 1);

    // Search area.
    auto* search = new QFrame(right);
    search->setObjectName(QStringLiteral("BehTopRightFrameLine"));
    auto* searchRow = new QHBoxLayout(search);
    searchRow->setContentsMargins(10, 17, 0, 15);
    searchRow->setSpacing(10);
    m_nameEdit = new QLineEdit(search);
    m_nameEdit->setObjectName(QStringLiteral("liNameEdit"));
    m_nameEdit->setMinimumWidth(170);
    m_idEdit = new QLineEdit(search);
    m_idEdit->setObjectName(QStringLiteral("liIDEdit"));
    m_idEdit->setMinimumWidth(170);
    m_genderAll = new QRadioButton(tr("All"), search);
    m_genderMale = new QRadioButton(tr("Male"), search);
    m_genderFemale = new QRadioButton(tr("Female"), search);
    auto* genders = new QButtonGroup(this);
    genders->setExclusive(true);
    for (QRadioButton* b : {m_genderAll, m_genderMale, m_genderFemale})
        genders->addButton(b);
    m_genderAll->setChecked(true);
    auto* query = new CustomMainBtn(search);
    query->setObjectName(QStringLiteral("btnQuery"));
    query->setText(tr(" Search"));
    auto* reset = new CustomComBtn(search);
    reset->setObjectName(QStringLiteral("btnReset"));
    reset->setText(tr("Reset"));
    searchRow->addWidget(new QLabel(tr("Name"), search));
    searchRow->addWidget(m_nameEdit);
    searchRow->addWidget(new QLabel(tr("ID No."), search));
    searchRow->addWidget(m_idEdit);
    searchRow->addWidget(new QLabel(tr("Gender"), search));
    searchRow->addWidget(m_genderAll);
    searchRow->addWidget(m_genderMale);
    searchRow->addWidget(m_genderFemale);
    searchRow->addWidget(query);
    searchRow->addWidget(reset);
    searchRow->addStretch();
    column->addWidget(search);

    // The face-detection note, shown while detection is off.
    m_noteRow = new QWidget(right);
    auto* noteRow = new QHBoxLayout(m_noteRow);
    noteRow->setContentsMargins(10, 0, 10, 0);
    noteRow->addWidget(new QLabel(tr("Note:"), m_noteRow));
    noteRow->addWidget(new QLabel(
        tr("You need to enable face detection for face library operations."), m_noteRow));
    auto* open = new CustomMainBtn(m_noteRow);
    open->setText(tr("On"));
    noteRow->addWidget(open);
    noteRow->addStretch();
    m_noteRow->hide();
    column->addWidget(m_noteRow);

    // Operation bar.
    auto* bar = new QFrame(right);
    bar->setObjectName(QStringLiteral("FaceExportFrame"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(10, 4, 10, 4);
    barRow->setSpacing(6);
    m_views = new FaceMemberViews(&m_members, kFaceCardsPerRow, false, this);
    m_allChk = m_views->AddSelectAll(bar, barRow);
    m_operations = new QFrame(bar);
    auto* opsRow = new QHBoxLayout(m_operations);
    opsRow->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const QString& text, int normal, int width) {
        auto* b = new CustomIconBtn(m_operations);
        b->setText(text);
        b->SetIcons(normal, normal + 1, normal + 2);
        b->setIconSize(QSize(24, 24));
        b->setMinimumWidth(width);
        b->setMaximumHeight(30);
        opsRow->addWidget(b);
        return b;
    };
    m_btnBatchAdd = button(tr("Batch Add"), 12, 80);
    m_btnDel = button(tr("Delete"), 18, 80);
    m_btnImport = button(tr("Import"), 29, 100);
    m_btnExport = button(tr("Export"), 487, 80);
    m_btnDownload = button(tr("Generate Template"), 32, 100);
    // Built and served, but the page does not offer them.
    m_btnWipeIn = button(tr("Assign"), 0, 80);
    m_btnWipeIn->SetIconFiles(QStringLiteral(":/pic/button/divide_normal.png"),
                              QStringLiteral(":/pic/button/divide_active.png"), QString());
    m_btnWipeIn->hide();
    m_btnRemove = button(tr("Remove"), 0, 80);
    m_btnRemove->SetIconFiles(QStringLiteral(":/pic/button/cancel_normal.png"),
                              QStringLiteral(":/pic/button/cancel_active.png"), QString());
    m_btnRemove->hide();
    barRow->addWidget(m_operations);
    barRow->addStretch();
    m_views->AddSwitch(bar, barRow);
    column->addWidget(bar);

    m_grid = new PicTableWidget(right);
    m_grid->setObjectName(QStringLiteral("FaceLibPicTabelWdt"));
    column->addWidget(m_grid, 1);

    m_table = new TableViewEx(right);
    m_table->setObjectName(QStringLiteral("tableView"));
    m_model = new FaceLibMemeberModel(m_table, &m_members, this);
    m_table->setModel(m_model);
    m_table->SetCheckable(true);
    m_table->SetOperationButtons({OPERAT_EDIT, OPERAT_DELETE},
                                 FaceLibMemeberModel::COLUMN_OPERATION);
    // The view's own delegate does not draw the row's edit and delete buttons.
    auto* delegate = new NoFocusDelegate(m_table);
    delegate->SetView(m_table);
    m_table->setItemDelegate(delegate);
    m_table->horizontalHeader()->setStretchLastSection(true);
    const int widths[][2] = {{0, 25}, {1, 100}, {2, 100}, {3, 120}, {8, 150}, {10, 150}};
    for (const auto& w : widths)
        m_table->setColumnWidth(w[0], w[1]);
    m_table->setColumnHidden(FaceLibMemeberModel::COLUMN_STATUS, true);
    column->addWidget(m_table, 1);
    m_views->SetViews(m_grid, m_table, m_model);

    m_pageBar = new CommonPageWdt(right);
    m_pageBar->SetPerPageOptions({16, 24, 32});
    column->addWidget(m_pageBar);

    m_libList->SetDisplayMode(false, false, true, true, false);

    connect(query, &QPushButton::clicked, this, &FaceLibForm::on_btnQuery_clicked);
    connect(reset, &QPushButton::clicked, this, &FaceLibForm::on_btnReset_clicked);
    connect(m_btnDel, &QPushButton::clicked, this, &FaceLibForm::on_btnDel_clicked);
    connect(m_btnBatchAdd, &QPushButton::clicked, this, &FaceLibForm::on_btnBatchAdd_clicked);
    connect(m_btnExport, &QPushButton::clicked, this, &FaceLibForm::on_btnBatchExport_clicked);
    connect(m_btnDownload, &QPushButton::clicked, this, &FaceLibForm::on_btnDownload_clicked);
    connect(m_btnImport, &QPushButton::clicked, this, &FaceLibForm::on_btnImport_clicked);
    connect(m_btnWipeIn, &QPushButton::clicked, this, &FaceLibForm::on_btnWipeIn_clicked);
    connect(m_btnRemove, &QPushButton::clicked, this, &FaceLibForm::on_btnRemove_clicked);
    m_batchAdd = new FaceBatchAdddlg;
    connect(m_batchAdd, &FaceBatchAdddlg::sig_BatchWipeIn, this, &FaceLibForm::slot_OnWipeFaceLib);
    connect(open, &QPushButton::clicked, m_libList, &FaceLibList::EnableFaceDetection);
    connect(m_table, &TableViewEx::sigItemDelete, this, &FaceLibForm::OnDelMember);
    connect(m_table, &TableViewEx::sigDevEdit, this, &FaceLibForm::OnEditMember);
    connect(m_views, &FaceMemberViews::editMember, this, &FaceLibForm::slot_OnEditFaceInfo);
    connect(m_views, &FaceMemberViews::deleteMember, this, &FaceLibForm::slot_OnDelFaceInfo);
    connect(title, &QPushButton::toggled, this, &FaceLibForm::OnoTitleclicked);
    connect(m_libList, &FaceLibList::query_lib, this, &FaceLibForm::OnQueryLib);
    connect(m_libList, &FaceLibList::sig_del_member_list, this, &FaceLibForm::slotDelMemberList);
    connect(m_libList, &FaceLibList::sig_del_lib, this, &FaceLibForm::slot_OnDelLib);
    connect(m_libList, &FaceLibList::sigRefreshNotesStatus, this,
            &FaceLibForm::slotRefreshNotesStatus);
    connect(this, &FaceLibForm::sig_show_event, m_libList, &FaceLibList::slotRefreshNodeShow);
    connect(m_pageBar, &CommonPageWdt::sigPageChange, this, &FaceLibForm::slotPageChanged);
    connect(m_pageBar, &CommonPageWdt::sigPerNumberChange, this, &FaceLibForm::slotPageComboChange);

    m_events.Attach({EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK});
}

FaceLibForm::~FaceLibForm()
{
    m_events.Detach();
    delete m_batchAdd;
}

QRadioButton* FaceLibForm::GenderButton(int gender) const
{
    return gender == 1 ? m_genderMale : gender == 2 ? m_genderFemale : m_genderAll;
}

QPushButton* FaceLibForm::PictureButton() const
{
    return m_views->PictureButton();
}

QPushButton* FaceLibForm::TableButton() const
{
    return m_views->TableButton();
}

void FaceLibForm::on_btnDownload_clicked()
{
    const QString path = ExportPath::AskSaveTable(
        this, tr("Generate Template"), CCommonUtil::GetDefaultDataPath() + tr("Template"),
        tr("Template File(*.csv)"), tr("Template File(*.xlsx)"));
    if (!path.isEmpty())
        GenerateTemplate(path);
}

void FaceLibForm::GenerateTemplate(const QString& path)
{
    const std::list<CCustomProperty> attributes = FacePersonCsv::EnabledAttributes();
    SheetWriter csv;
    if (!csv.Open(path)) {
        PageMessages::ShowPop(0, tr("Failed to open file."));
        return;
    }
    csv.WriteRow(FacePersonCsv::Header(FacePersonCsv::ColumnKinds(), attributes));
    csv.WriteRow(FacePersonCsv::SampleRow(SheetReader::IsWorkbook(path)));
    if (!csv.Commit()) {
        PageMessages::ShowPop(0, tr("Failed to open file."));
        return;
    }
    PageMessages::ShowPop(1, tr("Template generated successfully."));
}

void FaceLibForm::on_btnImport_clicked()
{
    QList<COMMON_ID> libIds;
    if (!ChooseTargetLibs(libIds))
        return;
    FaceImportDlg import(m_currentLibId, FacePersonCsv::ColumnKinds(), this);
    import.SetTargetLibIds(libIds);
    import.InitResultColumns();
    connect(&import, &FaceImportDlg::RefreshLater, m_libList, &FaceLibList::OnRefreshLater);
    connect(&import, &FaceImportDlg::RefreshLater, this, &FaceLibForm::OnRefreshLater);
    connect(&import, &FaceImportDlg::download_template, this, &FaceLibForm::on_btnDownload_clicked);
    import.exec();
}

void FaceLibForm::on_btnBatchExport_clicked()
{
    if (m_currentLibId == -1)
        return;
    const QString path = ExportPath::AskSaveTable(
        this, tr("Export Face Info"), CCommonUtil::GetDefaultDataPath() + tr("Face Info"),
        tr("Face Info(*.csv)"), tr("Face Info(*.xlsx)"));
    if (!path.isEmpty())
        ExportTo(path);
}

void FaceLibForm::ExportTo(const QString& path)
{
    if (m_currentLibId == -1)
        return;
    CAlarmQueryCond cond = BuildQueryCond();
    cond.pageSize = 1;
    cond.startIndex = 0;
    unsigned int total = 0;
    if (const int rc = svc()->FaceQueryElement(m_currentLibId, cond, total)) {
        PageMessages::ShowError(rc);
        return;
    }
    StartTask(new ExportFaceInfoThread(path, m_currentLibId, int(total), cond));
}

void FaceLibForm::OnTaskFinished(int result, TaskThread*)
{
    if (result != 0)
        PageMessages::ShowError(result);
}

void FaceLibForm::SetManageMode(bool manage)
{
    m_manageMode = manage;
    if (!manage) {
        m_attributeFrame->hide();
        m_operations->hide();
        m_table->setColumnHidden(FaceLibMemeberModel::COLUMN_OPERATION, true);
    }
}

void FaceLibForm::ResetQuery()
{
    m_currentLibId = -1;
    m_members.clear();
    m_total = 0;
    // The pager goes with the table: the user before kept "Total 1305" and its
    // pages over the next user's empty table.
    m_pageBar->GoFirstPage();
    m_pageBar->SetTotalCount(0);
    m_allChk->SetChecked(false);
    RefreshMemberView();
    m_libList->ResetTree();
    m_property->RefreshList();
}

bool FaceLibForm::IsPictureMode() const
{
    return m_views->IsPictureMode();
}

QList<qint64> FaceLibForm::CheckedIdsOfView() const
{
    return m_views->CheckedIds();
}

void FaceLibForm::GetCheckedMembers(QList<CFaceInfo>& members) const
{
    members.clear();
    const QList<qint64> checked = CheckedIdsOfView();
    for (const CFaceInfo& f : m_members)
        if (checked.contains(f.id))
            members.append(f);
}

void FaceLibForm::UncheckAll()
{
    if (IsPictureMode()) {
        m_grid->SetAllChecked(false);
        m_allChk->SetChecked(false);
        return;
    }
    m_model->ClearChecked();
    m_model->RefreshModel();
}

void FaceLibForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit sig_show_event();
}

void FaceLibForm::OnReportEvent(const ServiceEvent& event)
{
    // The busy flag lives on this thread: it is read here, not by the
    // library's thread.
    switch (event.code) {
    case SvcEvent::FACE_TASKS:
        if (!m_busy)
            QueryLib(m_currentLibId);
        break;
    case SvcEvent::FACE_LIB_PERSONS:
        if (!m_busy && event.p1 == m_currentLibId)
            QueryLib(m_currentLibId);
        break;
    case SvcEvent::FACE_LIBS_PERSONS: {
        if (m_busy || !event.ids || event.ids->empty())
            break;
        const auto& ids = *event.ids;
        if (m_currentLibId == SvcFaceLibs::kRootLibraryId
            || std::find(ids.begin(), ids.end(), m_currentLibId) != ids.end())
            QueryLib(m_currentLibId);
        break;
    }
    default: break;
    }
}

bool FaceLibForm::ConfirmDropSelection()
{
    if (m_manageMode)
        return true;
    QList<CFaceInfo> checked;
    GetCheckedMembers(checked);
    if (checked.isEmpty())
        return true;
    return PageMessages::AskYesNo(
               tr("The selected face(s) are not added to the monitoring list. Do you want to "
                  "cancel the selection and continue the current operation?"))
           == 1;
}

void FaceLibForm::OnQueryLib(COMMON_ID id)
{
    QueryLib(id);
}

void FaceLibForm::QueryLib(COMMON_ID id)
{
    if (!ConfirmDropSelection())
        return;
    if (m_resetPage)
        m_pageBar->GoFirstPage();
    else
        m_resetPage = true;
    if (id != m_currentLibId) {
        m_libChanged = true;
        m_currentLibId = id;
    }
    m_total = 0;
    if (id == -1) {
        m_pageBar->SetTotalCount(0);
        m_members.clear();
        RefreshMemberView();
        return;
    }
    ReloadMembers();
}

void FaceLibForm::ReloadMembers()
{
    QueryMembers();
    RefreshMemberView();
    m_model->UpdateAllChecked();
}

CAlarmQueryCond FaceLibForm::BuildQueryCond() const
{
    CAlarmQueryCond cond;
    const auto add = [&cond](int key, int op, const std::string& value) {
        CAlarmQueryCondItem item;
        item.condCode = key;
        item.opCode = op;
        item.value = value;
        cond.items.push_back(item);
    };
    add(SvcFaceLibs::kCondLibrary, SvcFaceLibs::kOpEqual, std::to_string(m_currentLibId));
    if (!m_nameEdit->text().isEmpty())
        add(SvcFaceLibs::kCondName, SvcFaceLibs::kOpContains, m_nameEdit->text().toStdString());
    if (!m_idEdit->text().isEmpty())
        add(SvcFaceLibs::kCondIdNo, SvcFaceLibs::kOpContains, m_idEdit->text().toStdString());
    if (!m_genderAll->isChecked())
        add(SvcFaceLibs::kCondGender, SvcFaceLibs::kOpEqual,
            m_genderMale->isChecked()     ? "1"
            : m_genderFemale->isChecked() ? "2"
                                          : "0");
    return cond;
}

void FaceLibForm::QueryMembers()
{
    const int perPage = m_pageBar->GetPerPageCount();
    const int page = std::max(1, m_pageBar->GetCurrentPage());
    CAlarmQueryCond cond = BuildQueryCond();
    cond.pageSize = perPage;
    cond.startIndex = perPage * (page - 1);
    if (m_libChanged) {
        m_model->KeptSelection().clear();
        m_libChanged = false;
    } else {
        m_model->KeepPageChecks(m_members);
    }
    unsigned int total = 0;
    QList<CFaceInfo> found;
    int rc = svc()->FaceQueryLib(m_currentLibId, cond, total, found);
    if (rc == 0 && total > 0 && found.isEmpty() && page > 1) {
        // The page lies behind the end now: the one before it is shown.
        cond.startIndex = perPage * (page - 2);
        rc = svc()->FaceQueryLib(m_currentLibId, cond, total, found);
        if (rc == 0)
            m_pageBar->SetCurrentPage(page - 1);
    }
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    m_members.swap(found);
    m_total = total;
    m_pageBar->SetTotalCount(int(total));
}

void FaceLibForm::RefreshMemberView()
{
    m_model->RestoreChecked();
    if (IsPictureMode()) {
        m_views->FillPictures();
        m_grid->SetCheckedKeys(m_model->KeptSelection());
        m_views->UpdateSelectAll();
    } else {
        m_model->RefreshModel();
    }
}

void FaceLibForm::OnoTitleclicked(bool checked)
{
    m_property->setVisible(checked);
}

int FaceLibForm::FindCheckedRow() const
{
    // The table checks the pressed row before it reports an operation button.
    const QList<qint64> checked = m_model->GetCheckedIds();
    for (int row = 0; row < m_members.size(); ++row)
        if (checked.contains(m_members.at(row).id))
            return row;
    return -1;
}

void FaceLibForm::OnEditMember()
{
    const int row = FindCheckedRow();
    if (row < 0)
        return;
    FaceLibMemberDlg dialog(&m_members[row], FaceLibMemberDlg::MODE_EDIT, this);
    dialog.exec();
}

void FaceLibForm::CheckOnly(COMMON_ID id)
{
    m_model->ClearChecked();
    m_grid->SetAllChecked(false);
    m_model->SetCheckedIds({id});
    m_grid->SetCheckedKeys({id});
    m_allChk->SetChecked(m_members.size() == 1);
}

void FaceLibForm::slot_OnEditFaceInfo(COMMON_ID id)
{
    const auto it = std::find_if(m_members.begin(), m_members.end(),
                                 [id](const CFaceInfo& f) { return f.id == id; });
    if (it == m_members.end()) {
        PageMessages::ShowBox(tr("No matches found."));
        return;
    }
    CheckOnly(id);
    CFaceInfo copy = *it;
    FaceLibMemberDlg dialog(&copy, FaceLibMemberDlg::MODE_EDIT, this);
    // A saved edit comes back by the library's event: that reload keeps the page.
    m_resetPage = dialog.exec() != QDialog::Accepted;
}

void FaceLibForm::slot_OnDelFaceInfo(COMMON_ID id)
{
    const auto it = std::find_if(m_members.begin(), m_members.end(),
                                 [id](const CFaceInfo& f) { return f.id == id; });
    if (it == m_members.end())
        return;
    CheckOnly(id);
    AskDeleteMember(*it);
}

void FaceLibForm::slotPageChanged(int, int)
{
    ReloadMembers();
}

void FaceLibForm::slotPageComboChange()
{
    QueryLib(m_currentLibId);
}

void FaceLibForm::on_btnQuery_clicked()
{
    m_pageBar->ResetPage();
    QueryLib(m_currentLibId);
}

void FaceLibForm::on_btnReset_clicked()
{
    m_nameEdit->clear();
    m_idEdit->clear();
    m_genderAll->setChecked(true);
    m_model->ClearChecked();
    m_model->KeptSelection().clear();
    on_btnQuery_clicked();
}

void FaceLibForm::OnRefreshLater(bool busy, bool refresh)
{
    m_busy = busy;
    if (refresh && !busy)
        QueryLib(m_currentLibId);
}

void FaceLibForm::slotDelMemberList()
{
    m_members.clear();
    RefreshMemberView();
}

void FaceLibForm::slot_OnDelLib(COMMON_ID id)
{
    if (const int rc = svc()->FaceDeleteLib(id, 0))
        PageMessages::ShowError(rc);
}

void FaceLibForm::slotRefreshNotesStatus()
{
    const bool off = m_libList->NeedEnableFaceDetection();
    m_noteRow->setVisible(off);
    for (CustomIconBtn* b : {m_btnBatchAdd, m_btnDel, m_btnImport, m_btnExport})
        b->setEnabled(!off);
}

void FaceLibForm::on_btnDel_clicked()
{
    if (svc()->isFaceLibMonitor(m_currentLibId)) {
        PageMessages::ShowPop(
            0, tr("This face library is in use for monitoring and cannot be edited."));
        return;
    }
    const QList<qint64> checked = CheckedIdsOfView();
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Do you want to delete it?")) != 1)
        return;
    const int page = m_pageBar->GetCurrentPage();
    if (page > 1 && checked.size() == m_members.size())
        m_pageBar->SetCurrentPage(page - 1);
    DeleteMembers(std::list<long long>(checked.begin(), checked.end()));
}

void FaceLibForm::OnDelMember()
{
    const int row = FindCheckedRow();
    if (row < 0)
        return;
    AskDeleteMember(m_members.at(row));
}

void FaceLibForm::AskDeleteMember(const CFaceInfo& member)
{
    if (member.inUse) {
        PageMessages::ShowPop(0, tr("The face is in use for monitoring and cannot be deleted."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Do you want to delete it?")) != 1)
        return;
    const int page = m_pageBar->GetCurrentPage();
    if (page > 1 && m_members.size() == 1)
        m_pageBar->SetCurrentPage(page - 1);
    const COMMON_ID id = member.id;
    DeleteMembers({id});
}

void FaceLibForm::DeleteMembers(const std::list<long long>& ids)
{
    if (ids.empty())
        return;
    // The reload that the library's event brings keeps this page.
    m_resetPage = false;
    std::list<long long> request = ids;
    std::list<CBatchTaskResult> results;
    if (const int rc = svc()->BatchFaceDelete(m_currentLibId, request, results)) {
        PageMessages::ShowError(rc);
        return;
    }
    QList<qint64> checked = m_model->GetCheckedIds();
    for (const CBatchTaskResult& r : results) {
        if (r.nResult != 0)
            continue;
        m_model->KeptSelection().removeAll(r.lId);
        checked.removeAll(r.lId);
    }
    m_model->SetCheckedIds(checked);
    m_model->UpdateAllChecked();
    PageMessages::ShowBatchResult(results);
}

bool FaceLibForm::ChooseTargetLibs(QList<COMMON_ID>& libIds)
{
    if (svc()->isFaceLibMonitor(m_currentLibId)) {
        PageMessages::ShowBox(
            tr("This face library is in use for monitoring and cannot be edited."));
        return false;
    }
    FaceLibListDlg choose(m_currentLibId);
    choose.SetStyleType(0);
    if (choose.exec() != QDialog::Accepted)
        return false;
    choose.GetCheckedLibIds(libIds);
    return true;
}

void FaceLibForm::on_btnBatchAdd_clicked()
{
    QList<COMMON_ID> libIds;
    if (!ChooseTargetLibs(libIds))
        return;
    m_batchAdd->SetTargetLibs(libIds);
    m_batchAdd->exec();
}

void FaceLibForm::on_btnWipeIn_clicked()
{
    if (CheckedIdsOfView().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return;
    }
    FaceWipeInDlg dlg(m_currentLibId);
    connect(&dlg, &FaceWipeInDlg::sig_BatchWipeIn, this, &FaceLibForm::slot_OnWipeFaceLib);
    dlg.exec();
}

void FaceLibForm::on_btnRemove_clicked()
{
    if (svc()->isFaceLibMonitor(m_currentLibId)) {
        PageMessages::ShowBox(tr(
            "This face library is in use for monitoring and you cannot remove face(s) from it."));
        return;
    }
    const QList<qint64> checked = CheckedIdsOfView();
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Do you want to remove face(s) from the library?")) != 1)
        return;
    std::list<CBatchTaskResult> results;
    for (qint64 id : checked) {
        CBatchTaskResult r;
        r.lId = id;
        results.push_back(r);
    }
    std::list<long long> ids(checked.begin(), checked.end());
    if (const int rc = svc()->FaceWipeFaceCancel(ids, m_currentLibId, results)) {
        PageMessages::ShowError(rc);
        return;
    }
    PageMessages::ShowBatchResult(results);
}

void FaceLibForm::slot_OnWipeFaceLib(QList<COMMON_ID>& memberIds, QList<COMMON_ID>& libIds)
{
    if (memberIds.isEmpty()) {
        for (qint64 id : CheckedIdsOfView())
            memberIds.append(id);
    } else if (libIds.isEmpty()) {
        if (m_currentLibId == SvcFaceLibs::kRootLibraryId)
            return;
        if (m_currentLibId != -1)
            libIds.append(m_currentLibId);
    }
    for (COMMON_ID libId : QList<COMMON_ID>(libIds)) {
        CFaceLibInfo info;
        svc()->FaceGetLibInfo(libId, info);
        if (info.inUse)
            libIds.removeAll(libId);
    }
    const std::list<long long> members(memberIds.begin(), memberIds.end());
    for (COMMON_ID libId : libIds) {
        std::list<CBatchTaskResult> results;
        for (long long id : members) {
            CBatchTaskResult r;
            r.lId = id;
            results.push_back(r);
        }
        std::list<long long> request = members;
        if (svc()->FaceWipeFaceInfo(request, libId, results) != 0)
            PageMessages::ShowBatchResult(results);
    }
}

#include "moc_face_lib_form.cpp"
