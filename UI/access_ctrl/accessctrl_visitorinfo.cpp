#include "access_ctrl/accessctrl_visitorinfo.h"

#include "access_ctrl/acs_visitor_dialogs.h"
#include "access_ctrl/acs_visitor_permission.h"
#include "common/client_log.h"
#include "common/service.h"
#include "common/std_string_conv.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_control_bar.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* kVisitorLog = "UI/accessctrl_visitorinfo";
constexpr quint32 kVisitorDefaultPage = 20;

CAlarmQueryCondItem visitorListItem(int code, int kind, const QString& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = kind;
    i.value = ToStdString(value);
    return i;
}

} // namespace

VisitorRecordExportThread::~VisitorRecordExportThread()
{
    StopAndWait();
}

QStringList VisitorRecordExportThread::Header()
{
    return {tr("Visitor's Name"), tr("Organization"), tr("Phone No."), tr("Person to Visit"),
            tr("Department")};
}

QStringList VisitorRecordExportThread::RecordFields(const CAcsPersonRegisterRecord& r)
{
    return {QString::fromStdString(r.name), QString::fromStdString(r.organization),
            QString::fromStdString(r.phone), QString::fromStdString(r.visitPersonName),
            QString::fromStdString(r.visitPersonDept)};
}

int VisitorRecordExportThread::FetchPage(quint32 start, quint32 count, QList<QStringList>& lines,
                                         quint32& total)
{
    m_cond.pageSize = int(count);
    m_cond.startIndex = int(start);
    std::list<CAcsPersonRegisterRecord> page;
    unsigned int found = 0;
    if (const int rc = CServiceManager::GetInstance()->AcsFindPersonRegisterRecord(m_cond, page,
                                                                                   found))
        return rc;
    total = found;
    for (const CAcsPersonRegisterRecord& r : page)
        lines << RecordFields(r);
    return 0;
}

AccessCtrlVisitorInfo::AccessCtrlVisitorInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorInfo"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 0);

    auto* top = new QFrame(this);
    auto* topRow = new QHBoxLayout(top);
    topRow->setSpacing(10);
    m_name = new CustomEdit(top);
    m_name->setObjectName(QStringLiteral("lineEditName"));
    m_visit = new CustomEdit(top);
    m_visit->setObjectName(QStringLiteral("lineEditIntervieweeName"));
    for (CustomEdit* e : {m_name, m_visit}) {
        e->setMinimumWidth(200);
        e->SetInputType(1, 20, 0);
    }
    m_btnSearch = new CustomMainBtn(top);
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_btnSearch->setText(tr("Search"));
    m_btnReset = new CustomComBtn(top);
    m_btnReset->setObjectName(QStringLiteral("btnReset"));
    m_btnReset->setText(tr("Reset"));
    topRow->addWidget(new QLabel(tr("Visitor's Name"), top));
    topRow->addWidget(m_name);
    topRow->addWidget(new QLabel(tr("Person to Visit"), top));
    topRow->addWidget(m_visit);
    topRow->addStretch();
    topRow->addWidget(m_btnSearch);
    topRow->addWidget(m_btnReset);
    layout->addWidget(top);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto* actions = new QHBoxLayout;
    m_btnEntry = new CustomIconBtn(this);
    m_btnEntry->setText(tr("Sign In"));
    m_btnEntry->SetIconFiles(QStringLiteral(":/pic/button/visitor_entry_normal.png"),
                             QStringLiteral(":/pic/button/visitor_entry_active.png"),
                             QStringLiteral(":/pic/button/visitor_entry_normal.png"));
    m_btnSignout = new CustomIconBtn(this);
    m_btnSignout->setText(tr("Sign Out"));
    m_btnSignout->SetIconFiles(QStringLiteral(":/pic/button/visitor_sigout_normal.png"),
                               QStringLiteral(":/pic/button/visitor_sigout_active.png"),
                               QStringLiteral(":/pic/button/visitor_sigout_normal.png"));
    m_btnExport = new CustomIconBtn(this);
    m_btnExport->setText(tr("Export"));
    m_btnExport->SetIcons(487, 488, 671);
    for (CustomIconBtn* b : {m_btnEntry, m_btnSignout, m_btnExport}) {
        b->setObjectName(QStringLiteral("btnIcon"));
        b->setIconSize(QSize(24, 24));
        actions->addWidget(b);
    }
    actions->addStretch();
    layout->addLayout(actions);

    m_table = new CustomTableWdt(this);
    m_table->setObjectName(QStringLiteral("tableWdtVistorRecord"));
    m_table->SetCheckable(true);
    m_table->setColumnCount(7);
    m_table->SetHeaderLabels({QStringLiteral("\u221A"), tr("Visitor's Name"), tr("Organization"),
                              tr("Phone No."), tr("Person to Visit"), tr("Department"),
                              tr("Operation")});
    const int widths[7] = {20, 160, 200, 160, 160, 200, 120};
    for (int c = 0; c < 7; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table, 1);
    m_pageBar = new CommonPageControlWdt(this);
    m_pageBar->setObjectName(QStringLiteral("wdt_bottom"));
    m_pageBar->SetPerPageOptions(
        {{QStringLiteral("20"), 20u}, {QStringLiteral("30"), 30u}, {QStringLiteral("50"), 50u}});
    m_pageBar->ResetPage(kVisitorDefaultPage);
    layout->addWidget(m_pageBar);

    connect(m_btnSearch, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnSearch);
    connect(m_btnReset, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnResetCond);
    connect(m_btnEntry, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnVisitorEntry);
    connect(m_btnSignout, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnSignout);
    connect(m_btnExport, &QPushButton::clicked, this,
            &AccessCtrlVisitorInfo::OnExportVisitorRecord);
    connect(m_pageBar, &CommonPageControlWdt::page_search, this,
            &AccessCtrlVisitorInfo::OnPageChangeSearch);
}

AccessCtrlVisitorInfo::~AccessCtrlVisitorInfo()
{
    // A running export ends before the tab's members go.
    delete m_export;
}

void AccessCtrlVisitorInfo::ResetPage()
{
    m_name->clear();
    m_visit->clear();
    ClearTable();
    m_pageBar->ResetPage(m_pageBar->GetPerPageCount());
}

void AccessCtrlVisitorInfo::ClearTable()
{
    m_table->clearContents();
    m_table->setRowCount(0);
    m_table->slotAllCheckedChanged(0, true);
}

void AccessCtrlVisitorInfo::OnResetCond()
{
    m_name->clear();
    m_visit->clear();
}

void AccessCtrlVisitorInfo::OnBtnSearch()
{
    m_cond.items.clear();
    if (!m_name->text().isEmpty())
        m_cond.items.push_back(
            visitorListItem(SvcAcs::kCondName, SvcAcs::kOpContains, m_name->text()));
    if (!m_visit->text().isEmpty())
        m_cond.items.push_back(
            visitorListItem(SvcAcs::kCondVisitName, SvcAcs::kOpContains, m_visit->text()));
    m_cond.startIndex = 0;
    m_cond.pageSize = int(m_pageBar->GetPerPageCount());
    ClearTable();
    m_pageBar->ResetPage(m_pageBar->GetPerPageCount());
    Query();
}

void AccessCtrlVisitorInfo::OnPageChangeSearch(quint32 start, quint32 count)
{
    m_cond.startIndex = int(start);
    m_cond.pageSize = int(count);
    Query();
}

void AccessCtrlVisitorInfo::Query()
{
    std::list<CAcsPersonRegisterRecord> records;
    unsigned int total = 0;
    const int rc = svc()->AcsFindPersonRegisterRecord(m_cond, records, total);
    ClearTable();
    if (rc != 0) {
        m_pageBar->ResetPage(m_pageBar->GetPerPageCount());
        PageMessages::ShowError(rc);
        return;
    }
    for (const CAcsPersonRegisterRecord& r : records)
        AddRow(r);
    m_pageBar->SetPageInfo(quint32(m_cond.startIndex), quint32(records.size()), total);
}

void AccessCtrlVisitorInfo::AddRow(const CAcsPersonRegisterRecord& r)
{
    const int row = m_table->rowCount();
    m_table->setRowCount(row + 1);
    m_table->AddRowCheckBox(row);
    const QStringList fields = VisitorRecordExportThread::RecordFields(r);
    for (int i = 0; i < fields.size(); ++i) {
        auto* item = new QTableWidgetItem(fields[i]);
        item->setTextAlignment(Qt::AlignCenter);
        if (i == 0)
            item->setData(Qt::UserRole, r.personId);
        m_table->setItem(row, COL_NAME + i, item);
    }
    auto* cell = new QWidget;
    auto* cellRow = new QHBoxLayout(cell);
    cellRow->setContentsMargins(0, 0, 0, 0);
    cellRow->setSpacing(10);
    auto* edit = new QPushButton(cell);
    edit->setObjectName(QStringLiteral("IconBtn_Detail"));
    edit->setToolTip(tr("Edit"));
    auto* permission = new QPushButton(cell);
    permission->setObjectName(QStringLiteral("IconBtn_Permission"));
    permission->setToolTip(tr("Visitor Permissions"));
    cellRow->addStretch();
    cellRow->addWidget(edit);
    cellRow->addWidget(permission);
    cellRow->addStretch();
    connect(edit, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnEditVisitorInfo);
    connect(permission, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnPermissionInfo);
    m_table->setCellWidget(row, COL_OPERATION, cell);
}

QPushButton* AccessCtrlVisitorInfo::EditButton(int row) const
{
    QWidget* cell = m_table->cellWidget(row, COL_OPERATION);
    return cell ? cell->findChild<QPushButton*>(QStringLiteral("IconBtn_Detail")) : nullptr;
}

QPushButton* AccessCtrlVisitorInfo::PermissionButton(int row) const
{
    QWidget* cell = m_table->cellWidget(row, COL_OPERATION);
    return cell ? cell->findChild<QPushButton*>(QStringLiteral("IconBtn_Permission")) : nullptr;
}

int AccessCtrlVisitorInfo::RowOfSender() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return -1;
    // The button's cell widget lies in the viewport: its corner names the row.
    return m_table->indexAt(button->parentWidget()->pos()).row();
}

void AccessCtrlVisitorInfo::OnBtnEditVisitorInfo()
{
    const int row = RowOfSender();
    if (row < 0)
        return;
    QTableWidgetItem* item = m_table->item(row, COL_NAME);
    if (!item) {
        UiLog(4, kVisitorLog, __LINE__, QStringLiteral("Item is null"));
        return;
    }
    OpenVisitor(item->data(Qt::UserRole).toUInt(), OPEN_EDIT);
}

void AccessCtrlVisitorInfo::OnBtnPermissionInfo()
{
    const int row = RowOfSender();
    if (row < 0)
        return;
    QTableWidgetItem* item = m_table->item(row, COL_NAME);
    if (!item) {
        UiLog(4, kVisitorLog, __LINE__, QStringLiteral("Item is null"));
        return;
    }
    CAcsPersonPermissionInfo permission;
    if (const int rc = svc()->AcsGetPersonPermission(item->data(Qt::UserRole).toUInt(),
                                                     permission)) {
        PageMessages::ShowError(rc);
        return;
    }
    AccessCtrlVisitorPermissionDisplay dialog;
    dialog.SetVisitorName(item->text());
    dialog.SetInfo(permission);
    RunDialog(dialog);
}

void AccessCtrlVisitorInfo::OnVisitorEntry()
{
    AccessCtrlVisitorAppointDetail wizard;
    wizard.SetBasicInfoMode(0);
    if (RunDialog(wizard) == QDialog::Accepted)
        OnBtnSearch();
}

void AccessCtrlVisitorInfo::OnBtnSignout()
{
    if (m_table->rowCount() == 0) {
        PageMessages::ShowPop(0, tr("Please select one item."));
        return;
    }
    int checked = 0;
    quint32 personId = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (!m_table->IsRowChecked(row))
            continue;
        QTableWidgetItem* item = m_table->item(row, COL_NAME);
        if (!item) {
            UiLog(4, kVisitorLog, __LINE__, QStringLiteral("pItem is null"));
            return;
        }
        ++checked;
        m_signoutRow = row;
        personId = item->data(Qt::UserRole).toUInt();
    }
    if (checked != 1) {
        PageMessages::ShowPop(0, tr("Please select one item."));
        return;
    }
    OpenVisitor(personId, OPEN_SIGN_OUT);
}

void AccessCtrlVisitorInfo::OpenVisitor(quint32 personId, int mode)
{
    CAcsPersonInfo person;
    person.personId = personId;
    if (const int rc = svc()->AcsGetPersonInfo(person)) {
        PageMessages::ShowError(rc);
        return;
    }
    if (mode == OPEN_EDIT) {
        CAcsPersonPermissionInfo permission;
        if (const int rc = svc()->AcsGetPersonPermission(personId, permission)) {
            PageMessages::ShowError(rc);
            return;
        }
        AccessCtrlVisitorAppointDetail wizard;
        wizard.SetBasicInfoMode(0);
        wizard.SetVisitorInfo(person, permission);
        if (RunDialog(wizard) == QDialog::Accepted)
            OnBtnSearch();
        return;
    }
    AccessctrlVisitorBasicInfoDisplay details(AccessctrlVisitorBasicInfoDisplay::MODE_SIGN_OUT,
                                              this);
    details.SetPersonInfo(person);
    if (RunDialog(details) != QDialog::Accepted)
        return;
    m_table->removeRow(m_signoutRow);
    // The footer counts the visitors the library still holds; a page the
    // sign-out emptied gives way to the one before it.
    if (m_table->rowCount() == 0 && m_cond.startIndex > 0)
        m_cond.startIndex = std::max(0, m_cond.startIndex - m_cond.pageSize);
    Query();
}

void AccessCtrlVisitorInfo::OnExportVisitorRecord()
{
    if (m_pageBar->GetTotalCount() == 0) {
        PageMessages::ShowPop(1, tr("Please search first."));
        return;
    }
    const QString path = ExportPath::AskSaveFile(this, tr("Visitor Info"), tr("Visitor Info"),
                                                 QStringLiteral("*.csv"), QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    if (!m_export) {
        m_export = new AcsExportControl(new VisitorRecordExportThread, tr("Export Visitor Info"),
                                        this, this);
        connect(m_export, &AcsExportControl::ended, this, &AccessCtrlVisitorInfo::exportEnded);
    }
    m_export->Start(m_cond, path);
}

void AccessCtrlVisitorInfo::OnStopExport()
{
    if (m_export)
        m_export->Stop();
}

VisitorRecordExportThread* AccessCtrlVisitorInfo::ExportThread() const
{
    return m_export ? static_cast<VisitorRecordExportThread*>(m_export->Thread()) : nullptr;
}

#include "moc_accessctrl_visitorinfo.cpp"
