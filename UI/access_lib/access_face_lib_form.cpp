#include "access_lib/access_face_lib_form.h"

#include "access_lib/access_face_batch_add_dlg.h"
#include "access_lib/access_face_lib_member_model.h"
#include "access_lib/import_access_background.h"
#include "common/client_log.h"
#include "common/service.h"
#include "common/sheet_writer.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/progress_bar_dialog.h"
#include "imports/access_face_lib_list.h"
#include "imports/access_lib_member_dlg.h"
#include "imports/access_select_lib_dlg.h"
#include "imports/face_import_dlg.h"
#include "imports/face_member_views.h"
#include "imports/face_person_csv.h"
#include "texts/access_person_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_menu.h"
#include "widgets/page_bar.h"
#include "widgets/pic_table_widget.h"
#include "widgets/tableview_ex.h"

#include "common_util.h"
#include "svc_face_libs.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <string>

namespace {

const char* const kAccessLibSource = "UI/access_facelibform";

// Texts of the person file keep their quotes off: a spreadsheet then reads a
// long number as text.
QString accessLibQuoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

CAlarmQueryCondItem accessLibItem(int code, const std::string& value,
                                  int op = SvcFaceLibs::kOpEqual)
{
    CAlarmQueryCondItem item;
    item.condCode = code;
    item.opCode = op;
    item.value = value;
    return item;
}

} // namespace

// ---- ExportAccessFaceInfoThread ------------------------------------------

ExportAccessFaceInfoThread::ExportAccessFaceInfoThread() = default;

ExportAccessFaceInfoThread::~ExportAccessFaceInfoThread()
{
    StopAndWait();
}

void ExportAccessFaceInfoThread::ExportData()
{
    CAlarmQueryCond cond = m_cond;
    cond.pageSize = AccessFaceLibForm::kMembersPerPage;
    cond.startIndex = 0;
    unsigned int total = 0;
    if (const int rc = svc()->FaceQueryElement(-1, cond, total)) {
        UiLog(4, kAccessLibSource, __LINE__, QStringLiteral("FaceQueryElement failed"));
        FailExport(rc);
        return;
    }
    nTotalCount = total;
    SheetWriter csv;
    if (!OpenExportFile(csv, kAccessLibSource))
        return;
    const QString folder = QFileInfo(strExportFile).absolutePath() + QStringLiteral("/Image/")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
                           + QLatin1Char('/');
    if (!MakeExportFolder(csv, folder))
        return;
    QStringList header;
    for (int kind : AccessPersonTexts::MemberColumns())
        header << AccessPersonTexts::TemplateColumnText(kind);
    csv.WriteRow(header);
    if (total > 0)
        UpdateProgress(0);
    const int rc = FacePersonCsv::WritePersonPages(
        -1, cond, total, AccessFaceLibForm::kMembersPerPage, folder, true, kAccessLibSource,
        [&csv](const CFaceInfo& f, const QString& picturePath) {
            csv.WriteRow({accessLibQuoted(QString::fromStdString(f.name)),
                          accessLibQuoted(f.number),
                          accessLibQuoted(QString::fromStdString(f.idNo)),
                          accessLibQuoted(QString::fromStdString(f.icNo)),
                          accessLibQuoted(f.remarks), picturePath});
        },
        [this, total](unsigned int done) {
            if (IsExportStop())
                return false;
            if (done < total)
                UpdateProgress(done);
            return true;
        });
    if (rc != 0) {
        // What was written stays; the export does not pass for complete.
        csv.Commit();
        FailExport(rc);
        return;
    }
    CommitExport(csv, total);
}

// ---- AccessFaceLibForm ----------------------------------------------------

AccessFaceLibForm::AccessFaceLibForm(QWidget* parent)
    : QWidget(parent)
{
    InitForm();
    InitTable();
    InitConnect();
    m_events.Attach({EVENT_GROUP_ACCESS_FACE_LIB});
}

AccessFaceLibForm::~AccessFaceLibForm()
{
    m_events.Detach();
    // A running export is stopped and waited for before its thread goes.
    delete m_exportThread;
    delete m_batchAdd;
    delete m_model;
}

void AccessFaceLibForm::InitForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AccessFaceLibForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("FrameComSplitter"));
    splitter->setHandleWidth(1);
    outer->addWidget(splitter);

    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("FrameDefBackGround"));
    left->setMinimumWidth(200);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(10, 0, 10, 0);
    auto* title = new QPushButton(tr("Library"), left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    leftColumn->addWidget(title);
    m_libList = new AccessFaceLibList(left);
    m_libList->setObjectName(QStringLiteral("oLibList"));
    leftColumn->addWidget(m_libList, 1);

    auto* right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("layoutWidget"));
    auto* column = new QVBoxLayout(right);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    splitter->setStretchFactor(1, 1);

    auto* search = new QFrame(right);
    search->setObjectName(QStringLiteral("AccSearchFrame"));
    search->setFrameShape(QFrame::StyledPanel);
    search->setLineWidth(0);
    auto* searchRow = new QHBoxLayout(search);
    searchRow->setContentsMargins(10, 17, 0, 15);
    searchRow->setSpacing(10);
    auto* nameLabel = new QLabel(tr("Name"), search);
    nameLabel->setObjectName(QStringLiteral("label"));
    m_nameEdit = new QLineEdit(search);
    m_nameEdit->setObjectName(QStringLiteral("liNameEdit"));
    m_nameEdit->setFixedWidth(170);
    auto* idLabel = new QLabel(tr("ID No."), search);
    idLabel->setObjectName(QStringLiteral("label_2"));
    m_idEdit = new QLineEdit(search);
    m_idEdit->setObjectName(QStringLiteral("liIDEdit"));
    m_idEdit->setFixedWidth(170);
    m_btnQuery = new CustomMainBtn(search);
    m_btnQuery->setObjectName(QStringLiteral("btnQuery"));
    m_btnQuery->setText(tr(" Search"));
    m_btnReset = new CustomComBtn(search);
    m_btnReset->setObjectName(QStringLiteral("btnReset"));
    m_btnReset->setText(tr("Reset"));
    searchRow->addWidget(nameLabel);
    searchRow->addWidget(m_nameEdit);
    searchRow->addWidget(idLabel);
    searchRow->addWidget(m_idEdit);
    searchRow->addWidget(m_btnQuery);
    searchRow->addWidget(m_btnReset);
    searchRow->addStretch();
    column->addWidget(search);

    auto* bar = new QFrame(right);
    bar->setObjectName(QStringLiteral("framePanelAccess"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setSpacing(6);
    barRow->setContentsMargins(10, 4, 10, 4);
    m_views = new FaceMemberViews(&m_members, kCardsPerRow, true, this);
    m_allChk = m_views->AddSelectAll(bar, barRow);
    auto* buttons = new QFrame(bar);
    buttons->setObjectName(QStringLiteral("frame"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const QString& text, int normal, int hover,
                            int disabled, int width) {
        auto* b = new CustomIconBtn(buttons);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->SetIcons(normal, hover, disabled);
        b->setIconSize(QSize(24, 24));
        b->setMinimumWidth(width);
        b->setMaximumHeight(30);
        buttonRow->addWidget(b);
        return b;
    };
    m_btnBatchAdd = button("btnBatchAdd", tr("Add"), 12, 13, 14, 80);
    m_btnDel = button("btnDel", tr("Delete"), 18, 19, 20, 80);
    m_btnDel->setAutoDefault(false);
    m_btnImport = button("btnImport", tr("Import"), 29, 30, 671, 100);
    m_btnBatchExport = button("btnBatchExport", tr("Export"), 487, 488, 671, 80);
    m_btnDownload = button("btnDownload", tr("Generate Template"), 32, 33, 671, 100);
    barRow->addWidget(buttons);
    barRow->addStretch();
    m_views->AddSwitch(bar, barRow);
    column->addWidget(bar);

    auto* members = new QFrame(right);
    members->setObjectName(QStringLiteral("FrameNoneBorder"));
    auto* memberRow = new QHBoxLayout(members);
    memberRow->setSpacing(0);
    memberRow->setContentsMargins(0, 0, 0, 0);
    m_grid = new PicTableWidget(members);
    m_grid->setObjectName(QStringLiteral("FaceLibPicTabelWdt"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::MultiSelection);
    memberRow->addWidget(m_grid);
    m_table = new TableViewEx(members);
    m_table->setObjectName(QStringLiteral("tableView"));
    memberRow->addWidget(m_table);
    column->addWidget(members, 1);

    auto* paging = new QFrame(right);
    paging->setObjectName(QStringLiteral("fraPageLayout"));
    auto* pagingRow = new QHBoxLayout(paging);
    pagingRow->setSpacing(0);
    pagingRow->setContentsMargins(0, 0, 0, 0);
    m_pageBar = new CommonPageWdt(paging);
    m_pageBar->setObjectName(QStringLiteral("frameRightB"));
    pagingRow->addWidget(m_pageBar);
    column->addWidget(paging);
}

void AccessFaceLibForm::InitTable()
{
    m_batchAdd = new AccessFaceBatchAddDlg;
    m_model = new AccessFaceLibMemeberModel(m_table, &m_members);
    m_table->setModel(m_model);
    m_table->SetCheckable(true);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The view's own delegate does not draw the row's edit and delete buttons.
    auto* delegate = new NoFocusDelegate(this);
    delegate->SetView(m_table);
    m_table->setItemDelegate(delegate);
    const int widths[] = {25, 150, 200, 200, 200, 300, 80};
    for (int i = 0; i < AccessFaceLibMemeberModel::COLUMN_COUNT; ++i)
        m_table->setColumnWidth(i, widths[i]);
    m_table->SetOperationButtons({OPERAT_EDIT, OPERAT_DELETE},
                                 AccessFaceLibMemeberModel::COLUMN_OPERATION);
    m_table->horizontalHeader()->setObjectName(QStringLiteral("AccessFaceHeadView"));

    m_addMenu = new CustomMenu(this);
    m_actSingleAdd = new QAction(tr("Add One Person"), this);
    m_actBatchAdd = new QAction(tr("Batch Add"), this);
    m_addMenu->addAction(m_actSingleAdd);
    m_addMenu->addAction(m_actBatchAdd);
    m_btnBatchAdd->setMenu(m_addMenu);
    connect(m_addMenu, &QMenu::aboutToShow, m_btnBatchAdd, &CustomIconBtn::slotShowMenu);
    connect(m_addMenu, &QMenu::aboutToHide, m_btnBatchAdd, &CustomIconBtn::slotHideMenu);

    m_views->SetViews(m_grid, m_table, m_model);

    m_libList->SetViewOptions(false, false, true, true, true);
    m_pageBar->SetPerPageOptions({kMembersPerPage});
    m_pageBar->SetPerPageVisible(false);
    m_columns = AccessPersonTexts::MemberColumns();
}

void AccessFaceLibForm::InitConnect()
{
    connect(m_libList, &AccessFaceLibList::sigQueryLib, this, &AccessFaceLibForm::slotQueryLib);
    connect(m_libList, &AccessFaceLibList::sigResetFaceLib, this,
            &AccessFaceLibForm::slotResetFaceLib);
    connect(m_btnQuery, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnQueryClicked);
    connect(m_btnReset, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnResetClicked);
    connect(m_pageBar, &CommonPageWdt::sigPageChange, this,
            &AccessFaceLibForm::slotPageChangeSearch);
    connect(m_views, &FaceMemberViews::editMember, this, &AccessFaceLibForm::slotEditFaceInfo);
    connect(m_views, &FaceMemberViews::deleteMember, this, &AccessFaceLibForm::slotDelFaceInfo);
    connect(m_table, &TableViewEx::sigDevEdit, this, &AccessFaceLibForm::slotEditMember);
    connect(m_table, &TableViewEx::sigItemDelete, this, &AccessFaceLibForm::slotDelMember);
    connect(m_actSingleAdd, &QAction::triggered, this, &AccessFaceLibForm::slotActSingleAddClicked);
    connect(m_actBatchAdd, &QAction::triggered, this, &AccessFaceLibForm::slotActBatchAddClicked);
    connect(m_btnDel, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnDelClicked);
    connect(m_btnImport, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnImportClicked);
    connect(m_btnDownload, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnDownloadClicked);
    connect(m_btnBatchExport, &QPushButton::clicked, this,
            &AccessFaceLibForm::slotBtnBatchExportClicked);
}

// ---- person file ----------------------------------------------------------

QStringList AccessFaceLibForm::TemplateSampleRow()
{
    const QString zeros(17, QLatin1Char('0'));
    return {accessLibQuoted(tr("Sample Person")),
            accessLibQuoted(QStringLiteral("C0001")),
            accessLibQuoted(zeros),
            accessLibQuoted(zeros),
            accessLibQuoted(QString()),
            QString()};
}

bool AccessFaceLibForm::WriteTemplate(const QString& path, QString& error)
{
    SheetWriter csv;
    if (!csv.Open(path)) {
        error = tr("Failed to open file.");
        return false;
    }
    QStringList header;
    for (int kind : AccessPersonTexts::MemberColumns())
        header << AccessPersonTexts::TemplateColumnText(kind);
    csv.WriteRow(header);
    csv.WriteRow(TemplateSampleRow());
    if (!csv.Commit()) {
        error = tr("Failed to write the file %1.").arg(path);
        return false;
    }
    return true;
}

void AccessFaceLibForm::slotBtnDownloadClicked()
{
    const QString path = ExportPath::AskSaveFile(
        this, tr("Generate Template"), tr("Access Control Person Template"),
        tr("Template File(*.csv)"), QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteTemplate(path, error)) {
        PageMessages::ShowPop(0, error);
        return;
    }
    QString openPath;
    CCommonUtil::ConvertFolderPath(path, openPath);
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(2, tr("Template generated successfully.") + QLatin1Char('\n') + path,
               QFileInfo(path).path(), -1, openPath));
}

// ---- query and views ------------------------------------------------------

void AccessFaceLibForm::MakeQueryCond(CAlarmQueryCond& cond) const
{
    cond.items.push_back(
        accessLibItem(SvcFaceLibs::kCondLibrary, std::to_string(qint64(m_currentLibId))));
    // A part of the name finds the person.
    if (!m_nameEdit->text().isEmpty())
        cond.items.push_back(accessLibItem(SvcFaceLibs::kCondName, m_nameEdit->text().toStdString(),
                                           SvcFaceLibs::kOpContains));
    if (!m_idEdit->text().isEmpty())
        cond.items.push_back(accessLibItem(SvcFaceLibs::kCondIdNo, m_idEdit->text().toStdString()));
}

bool AccessFaceLibForm::QueryPage(int start, int count)
{
    CAlarmQueryCond cond;
    MakeQueryCond(cond);
    cond.pageSize = count;
    cond.startIndex = start;
    unsigned int total = 0;
    QList<CFaceInfo> found;
    if (const int rc = svc()->FaceQueryLib(-1, cond, total, found)) {
        PageMessages::ShowError(rc);
        return false;
    }
    m_members.swap(found);
    m_total = total;
    m_pageBar->SetTotalCount(int(total));
    return true;
}

void AccessFaceLibForm::QueryMembers()
{
    QueryPage(0, m_pageBar->GetPerPageCount());
}

void AccessFaceLibForm::Requery()
{
    m_total = 0;
    if (m_currentLibId == -1) {
        m_members.clear();
        m_pageBar->SetTotalCount(0);
    } else {
        QueryMembers();
    }
    RefreshView();
}

void AccessFaceLibForm::slotQueryLib(COMMON_ID id)
{
    m_currentLibId = id;
    m_pageBar->ResetPage();
    Requery();
}

void AccessFaceLibForm::slotResetFaceLib()
{
    m_pageBar->ResetPage();
}

void AccessFaceLibForm::slotBtnQueryClicked()
{
    m_pageBar->ResetPage();
    Requery();
}

void AccessFaceLibForm::slotBtnResetClicked()
{
    m_nameEdit->clear();
    m_idEdit->clear();
    slotBtnQueryClicked();
}

void AccessFaceLibForm::slotPageChangeSearch(qint32 start, qint32 count)
{
    if (m_pageBar->GetTotalCount() <= 0 || m_currentLibId == -1)
        return;
    if (QueryPage(start, count))
        RefreshView();
}

bool AccessFaceLibForm::IsPictureMode() const
{
    return m_views->IsPictureMode();
}

QPushButton* AccessFaceLibForm::PictureButton() const
{
    return m_views->PictureButton();
}

QPushButton* AccessFaceLibForm::TableButton() const
{
    return m_views->TableButton();
}

void AccessFaceLibForm::RefreshView()
{
    if (IsPictureMode()) {
        m_views->FillPictures();
        return;
    }
    m_model->ClearChecked();
    m_model->RefreshModel();
    m_model->UpdateAllChecked();
}

void AccessFaceLibForm::OnReportEvent(const ServiceEvent& event)
{
    // While an import runs its end reloads once, in place of every event.
    if (m_importing)
        return;
    if (event.code == SvcEvent::ACCESS_LIB_PERSONS && event.p1 == m_currentLibId
        && m_currentLibId != -1)
        Requery();
}

void AccessFaceLibForm::slotRefresh(bool importing, bool refresh)
{
    m_importing = importing;
    if (refresh && !importing)
        Requery();
}

void AccessFaceLibForm::ResetForm()
{
    m_nameEdit->clear();
    m_idEdit->clear();
    m_grid->clearContents();
    m_members.clear();
    m_currentLibId = -1;
    m_total = 0;
    m_pageBar->ResetPage();
    m_pageBar->SetTotalCount(0);
    m_libList->ResetTree();
    RefreshView();
}

// ---- member actions -------------------------------------------------------

bool AccessFaceLibForm::FindFirstCheckedRow(int& row) const
{
    for (int i = 0; i < m_members.size(); ++i) {
        if (m_model->IsRowChecked(i)) {
            row = i;
            return true;
        }
    }
    return false;
}

void AccessFaceLibForm::slotEditMember()
{
    int row = -1;
    if (!FindFirstCheckedRow(row) || row >= m_members.size())
        return;
    CFaceInfo copy = m_members.at(row);
    AccessLibMemberDlg dlg(&copy, AccessLibMemberDlg::MODE_EDIT, false, this);
    dlg.exec();
}

void AccessFaceLibForm::slotDelMember()
{
    int row = -1;
    if (!FindFirstCheckedRow(row))
        return;
    AskDelete({qint64(m_members.at(row).id)});
}

void AccessFaceLibForm::slotEditFaceInfo(COMMON_ID id)
{
    for (const CFaceInfo& member : qAsConst(m_members)) {
        if (member.id != id)
            continue;
        CFaceInfo copy = member;
        AccessLibMemberDlg dlg(&copy, AccessLibMemberDlg::MODE_EDIT, false, nullptr);
        dlg.exec();
        return;
    }
    PageMessages::ShowBox(tr("No matches found."));
}

void AccessFaceLibForm::slotDelFaceInfo(COMMON_ID id)
{
    for (const CFaceInfo& member : qAsConst(m_members)) {
        if (member.id == id) {
            AskDelete({qint64(id)});
            return;
        }
    }
}

void AccessFaceLibForm::slotBtnDelClicked()
{
    const QList<qint64> checked = m_views->CheckedIds();
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return;
    }
    AskDelete(std::list<qint64>(checked.begin(), checked.end()));
}

void AccessFaceLibForm::AskDelete(std::list<qint64> ids)
{
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    DeleteMembers(ids);
}

void AccessFaceLibForm::DeleteMembers(std::list<qint64>& ids)
{
    if (ids.empty())
        return;
    std::list<long long> personIds(ids.begin(), ids.end());
    std::list<CBatchTaskResult> results;
    const long long libId = m_currentLibId;
    if (const int rc = svc()->AccessBatchFaceDel(libId, personIds, results))
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowBatchResult(results);
    m_model->UpdateAllChecked();
}

void AccessFaceLibForm::slotActSingleAddClicked()
{
    CFaceInfo info;
    slotSingleAddClicked(info);
}

void AccessFaceLibForm::slotSingleAddClicked(CFaceInfo& info)
{
    info.id = 0;
    CFaceInfo copy = info;
    auto* person = new AccessLibMemberDlg(&copy, AccessLibMemberDlg::MODE_ADD, true, this);
    auto* select = new AccessSelectLibDlg(0, true, this);
    // "Previous" comes back here with what was typed; the slot runs again
    // once this one has returned, so the two dialogs never nest.
    connect(select, &AccessSelectLibDlg::sigBtnPreClicked, this, [this](CFaceInfo& typed) {
        CFaceInfo again = typed;
        QMetaObject::invokeMethod(
            this, [this, again]() mutable { slotSingleAddClicked(again); }, Qt::QueuedConnection);
    });
    if (person->exec() == QDialog::Accepted && person->GetFaceInfo(&copy)) {
        select->AddFaceInfo(copy);
        select->exec();
    }
    delete select;
    delete person;
}

void AccessFaceLibForm::slotActBatchAddClicked()
{
    AccessSelectLibDlg select(m_currentLibId == -1 ? 0 : m_currentLibId, false, this);
    if (select.exec() != QDialog::Accepted)
        return;
    QList<qint64> libIds;
    select.GetSelectedLibs(libIds);
    m_batchAdd->SetLibIds(libIds);
    m_batchAdd->exec();
}

void AccessFaceLibForm::slotBtnImportClicked()
{
    auto* import = new FaceImportDlg(0, m_columns, this, new ImportAccessBackground(0, m_columns));
    auto* select = new AccessSelectLibDlg(m_currentLibId == -1 ? 0 : m_currentLibId, false, this);
    select->SetTreeStyleMode(0);
    if (select->exec() != QDialog::Accepted) {
        delete select;
        delete import;
        return;
    }
    QList<qint64> libIds;
    select->GetSelectedLibs(libIds);
    delete select;
    import->SetTargetLibIds(libIds);
    import->InitResultColumns(true);
    connect(import, &FaceImportDlg::RefreshLater, m_libList, &AccessFaceLibList::slotRefreshLater);
    connect(import, &FaceImportDlg::RefreshLater, this, &AccessFaceLibForm::slotRefresh);
    connect(import, &FaceImportDlg::download_template, this,
            &AccessFaceLibForm::slotBtnDownloadClicked);
    import->exec();
    delete import;
}

// ---- export ---------------------------------------------------------------

void AccessFaceLibForm::slotBtnBatchExportClicked()
{
    if (m_currentLibId == -1)
        return;
    const QString path = ExportPath::AskSaveFile(
        this, tr("Export Person Info"), tr("Access Control Person Info"),
        tr("Access Control Person Info(*.csv)"), QStringLiteral(".csv"));
    if (!path.isEmpty())
        StartExport(path);
}

void AccessFaceLibForm::StartExport(const QString& path)
{
    if (!m_exportThread) {
        m_exportThread = new ExportAccessFaceInfoThread;
        connect(m_exportThread, &SuperExportThread::sig_exprotfinished, this,
                &AccessFaceLibForm::slotExprotFinished, Qt::QueuedConnection);
        ShowExportMessages(m_exportThread, this, [this] { m_progress->hide(); });
        m_progress = new ProgressBarDialog(this, 100);
        connect(m_exportThread, &SuperExportThread::sig_progress, m_progress,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(m_progress, &ProgressBarDialog::sig_stop, this, &AccessFaceLibForm::slotStopExport,
                Qt::DirectConnection);
    }
    // One export at a time: an earlier one still at work ends first.
    m_exportThread->StopAndWait();
    m_exportThread->strExportFile = path;
    m_exportThread->nTotalCount = SuperExportThread::kTotalUnknown;
    CAlarmQueryCond cond;
    MakeQueryCond(cond);
    m_exportThread->SetQueryCond(cond);
    m_progress->ResetProgress(100, true);
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->show();
    m_exportThread->start(QThread::InheritPriority);
}

void AccessFaceLibForm::slotStopExport()
{
    if (m_exportThread)
        m_exportThread->OnSetExportStop(true);
}

void AccessFaceLibForm::slotExprotFinished(QString path, QString folder, QString openPath,
                                           int outcome, int)
{
    m_progress->hide();
    // Only a complete file is announced as completed.
    if (outcome == SuperExportThread::EXPORT_DONE)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(2, tr("Export completed.") + QLatin1Char('\n') + path, folder, -1, openPath));
    else if (outcome == SuperExportThread::EXPORT_STOPPED)
        PageMessages::ShowPop(1, tr("Export stopped. The file holds the persons written so far."));
    emit exportEnded(outcome);
}

#include "moc_access_face_lib_form.cpp"
