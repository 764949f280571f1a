/*
 * Searches entry and exit records, shows them a page at a time with their photos, and exports the
 * whole result to a CSV file with picture files beside it. Search turns the input fields into
 * m_cond; paging changes just its start and size, and an export receives a copy of it. Fields
 * edited after a search therefore have no effect on paging or export until Search is pressed
 * again. RecordFields supplies the text columns for both table and file, which keeps the two
 * alike. A surrounding form puts this tab next to the attendance tab.
 */
#include "access_ctrl/acs_inout_record.h"

#include "access_ctrl/acs_attendance.h"
#include "common/export_picture_file.h"
#include "common/service.h"
#include "common/std_string_conv.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "skin/txt_err_code.h"
#include "widgets/common_datetime_edit.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/page_control_bar.h"

#include "common_util.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Codes for CCommonUtil::SetDateTimeByType, in the order of the quick button captions: 2 goes with
// "Last 7 days", 3 with 30 days and 4 with 90 days. The constructor pairs the two arrays by index,
// so they must be reordered together.
constexpr int kQuickPresets[3] = {2, 3, 4};

CAlarmQueryCondItem inoutItem(int code, int kind, const QString& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = kind;
    i.value = ToStdString(value);
    return i;
}

QString inoutTime(unsigned int secs)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString3(static_cast<int>(secs)));
}

} // namespace

// The wait is needed here and not just in the base class: a running export calls the overrides of
// this class and uses its name and picture members, which are gone by the time the base destructor
// runs.
InoutRecordExportThread::~InoutRecordExportThread()
{
    StopAndWait();
}

// Nine captions that must keep the order of ExportLine: the seven texts of RecordFields, then the
// captured and the registered photo. The table header in AccessCtrlInoutRecord follows the same
// order behind its check column.
QStringList InoutRecordExportThread::Header()
{
    return {tr("Door"),       tr("Direction"),       tr("Name"),
            tr("Type"),       tr("Entry/Exit Time"), tr("Phone No."),
            tr("Department"), tr("Captured Photo"),  tr("Registered Photo")};
}

QStringList InoutRecordExportThread::RecordFields(const CAcsPersonInoutRrecord& r)
{
    QString direction;
    QString type;
    AccessCtrlInoutRecord::GetInoutDirectionText(r.direction, direction);
    AccessCtrlInoutRecord::GetInoutPersonTypeText(r.personType, type);
    return {QString::fromStdString(r.doorName),
            direction,
            QString::fromStdString(r.name),
            type,
            inoutTime(r.time),
            QString::fromStdString(r.phone),
            QString::fromStdString(r.department)};
}

// Overwrites the paging part of the thread's own condition on each call and leaves the search
// items alone. The tab's condition is a separate copy, so its current page is not disturbed by an
// export.
int InoutRecordExportThread::FetchPage(quint32 start, quint32 count, QList<QStringList>& lines,
                                       quint32& total)
{
    m_cond.pageSize = int(count);
    m_cond.startIndex = int(start);
    std::list<CAcsPersonInoutRrecord> page;
    unsigned int found = 0;
    if (const int rc = CServiceManager::GetInstance()->AcsFindInoutRecord(m_cond, page, found))
        return rc;
    total = found;
    // Leaves before any line is built, because ExportLine writes picture files. The counting query
    // asks for the first record, which the first real page fetches again; without this exit its
    // captured photo would be written twice.
    if (IsCounting())
        return 0;
    for (const CAcsPersonInoutRrecord& r : page)
        lines << ExportLine(r);
    return 0;
}

// For a file /data/out.csv the result is /data/Image/. The closing slash matters, as ExportLine
// appends the names of the subfolders directly.
QString InoutRecordExportThread::PictureFolder(const QString& csvPath)
{
    return QFileInfo(csvPath).absolutePath() + QStringLiteral("/Image/");
}

void InoutRecordExportThread::ExportData()
{
    // The thread object is reused for further exports, so what the previous run remembered has to
    // go. A kept entry in m_registeredWritten would make the new file point to a picture of the
    // earlier run instead of writing one.
    m_capturedNames.clear();
    m_registeredNames.clear();
    m_registeredWritten.clear();
    m_folder = PictureFolder(strExportFile);
    // mkpath also succeeds when the folder exists already, so exporting to the same place again
    // works. If it fails, the run ends before the CSV file is opened.
    if (!QDir().mkpath(m_folder)) {
        FailExport(0, tr("Failed to create the folder %1.").arg(m_folder));
        return;
    }
    AcsPagedExportThread::ExportData();
}

// Builds one CSV line and writes the pictures belonging to it as a side effect; the two last
// fields hold what WriteExportPicture returned. A captured photo is handled for each record, while
// a registered photo is written once per person and its result reused.
QStringList InoutRecordExportThread::ExportLine(const CAcsPersonInoutRrecord& r)
{
    QStringList line = RecordFields(r);
    const QString when = QDateTime::fromSecsSinceEpoch(r.time).toString(
        QStringLiteral("yyyyMMddHHmmss"));
    const QString who = r.name.empty() ? tr("Unknown") : QString::fromStdString(r.name);
    line << WriteExportPicture(m_folder + QStringLiteral("CapturedPic/"),
                               QStringLiteral("%1_%2").arg(when, who), r.capturedPhoto.bytes,
                               m_capturedNames, LogSource());
    QString registered;
    if (!r.registeredPhoto.bytes.isEmpty()) {
        // Type and id together identify a person: type 1 with id 12 gives "1_12", which stays
        // distinct from a visitor with the same id, "0_12".
        const QString key = QStringLiteral("%1_%2").arg(r.personType).arg(r.personId);
        auto found = m_registeredWritten.constFind(key);
        if (found != m_registeredWritten.constEnd()) {
            registered = found.value();
        } else {
            // The person's number names the picture if there is one; otherwise the name does, or
            // the word for unknown.
            const QString stem = r.number.empty() ? who : QString::fromStdString(r.number);
            registered = WriteExportPicture(m_folder + QStringLiteral("RegisteredPic/"), stem,
                                            r.registeredPhoto.bytes, m_registeredNames,
                                            LogSource());
            // An empty result is not remembered, so the next record of the same person tries to
            // write the picture again.
            if (!registered.isEmpty())
                m_registeredWritten.insert(key, registered);
        }
    }
    line << registered;
    return line;
}

// Builds the fields, buttons, table and page bar, connects them, and ends with ResetCondition.
// That call has to come last, since it touches the time fields, quick buttons, text fields and
// both radio groups.
AccessCtrlInoutRecord::AccessCtrlInoutRecord(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlInoutRecord"));
    auto* layout = new QVBoxLayout(this);
    auto* timeRow = new QHBoxLayout;
    m_start = new CommonDateTimeEdit(this);
    m_start->setObjectName(QStringLiteral("oStartTime"));
    m_end = new CommonDateTimeEdit(this);
    m_end->setObjectName(QStringLiteral("oEndTime"));
    timeRow->addWidget(new QLabel(tr("Time"), this));
    timeRow->addWidget(m_start);
    timeRow->addWidget(new QLabel(QStringLiteral("-"), this));
    timeRow->addWidget(m_end);
    const QString quickTexts[3] = {tr("Last 7 days"), tr("Last 30 days"), tr("Last 90 days")};
    for (int i = 0; i < 3; ++i) {
        m_quick[i] = new QPushButton(quickTexts[i], this);
        m_quick[i]->setObjectName(QStringLiteral("QuickSearchBtn"));
        m_quick[i]->setCheckable(true);
        m_quick[i]->setMinimumWidth(100);
        timeRow->addWidget(m_quick[i]);
        const int preset = kQuickPresets[i];
        connect(m_quick[i], &QPushButton::clicked, this, [this, preset] { SetQuick(preset); });
    }
    timeRow->addStretch();
    layout->addLayout(timeRow);

    // Door, name, direction and type fold away behind "More".
    m_moreFrame = new QFrame(this);
    m_moreFrame->setObjectName(QStringLiteral("PanelBackground8"));
    auto* more = new QGridLayout(m_moreFrame);
    m_door = new QLineEdit(this);
    m_door->setObjectName(QStringLiteral("lineEditDoor"));
    m_door->setMaxLength(64);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditName"));
    m_name->setMaxLength(64);
    more->addWidget(new QLabel(tr("Door"), this), 0, 0);
    more->addWidget(m_door, 0, 1);
    more->addWidget(new QLabel(tr("Name"), this), 0, 2);
    more->addWidget(m_name, 0, 3);
    m_direction = new QButtonGroup(this);
    m_type = new QButtonGroup(this);
    const QString dirs[3] = {tr("All"), tr("In"), tr("Out")};
    auto* dirRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(dirs[i], this);
        m_direction->addButton(b, i); // 0 all; else the direction code + 1
        dirRow->addWidget(b);
    }
    // The captions are not in the order of the type codes, hence the separate id table. Employee
    // is code 1 and gets id 2, Visitor is code 0 and gets id 1, Unidentified gets id 3 and is
    // searched as code 2.
    const QString types[4] = {tr("All"), tr("Employee"), tr("Visitor"), tr("Unidentified")};
    // 0 all; else the person type code + 1.
    const int typeIds[4] = {0, 2, 1, 3};
    auto* typeRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(types[i], this);
        m_type->addButton(b, typeIds[i]);
        typeRow->addWidget(b);
    }
    more->addWidget(new QLabel(tr("Direction"), this), 1, 0);
    more->addLayout(dirRow, 1, 1);
    more->addWidget(new QLabel(tr("Type"), this), 1, 2);
    more->addLayout(typeRow, 1, 3);
    m_btnShrink = new QPushButton(m_moreFrame);
    m_btnShrink->setObjectName(QStringLiteral("SearchOption"));
    more->addWidget(m_btnShrink, 0, 4, Qt::AlignRight | Qt::AlignTop);
    more->setColumnStretch(4, 1);
    layout->addWidget(m_moreFrame);

    auto* buttons = new QHBoxLayout;
    m_btnQuery = new QPushButton(tr("Search"), this);
    m_btnQuery->setObjectName(QStringLiteral("btnFirst"));
    m_btnReset = new QPushButton(tr("Reset"), this);
    m_btnReset->setObjectName(QStringLiteral("btnFour"));
    m_btnMore = new QPushButton(tr("More"), this);
    m_btnMore->setObjectName(QStringLiteral("btnFour"));
    m_btnMore->setMinimumWidth(80);
    m_btnExport = new CustomIconBtn(this);
    m_btnExport->setObjectName(QStringLiteral("btnExport"));
    m_btnExport->setText(tr("Export"));
    m_btnExport->SetIcons(487, 488, 671);
    buttons->addWidget(m_btnQuery);
    buttons->addWidget(m_btnReset);
    buttons->addWidget(m_btnMore);
    buttons->addStretch();
    buttons->addWidget(m_btnExport);
    layout->addLayout(buttons);

    m_table = new CustomTableWdt(this);
    m_table->setObjectName(QStringLiteral("tableWidgetRcd"));
    m_table->SetCheckable(true);
    // Column 0 holds the check box, 1 to 7 the texts of RecordFields, 8 and 9 the photos.
    // Captions, widths and AddRecordRow all rely on this layout.
    m_table->setColumnCount(10);
    m_table->SetHeaderLabels({QStringLiteral("\u221A"), tr("Door"), tr("Direction"), tr("Name"),
                              tr("Type"), tr("Entry/Exit Time"), tr("Phone No."), tr("Department"),
                              tr("Captured Photo"), tr("Registered Photo")});
    const int widths[10] = {20, 180, 100, 160, 100, 160, 160, 200, 120, 120};
    for (int c = 0; c < 10; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(100);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table, 1);
    m_pageBar = new CommonPageControlWdt(this);
    m_pageBar->setObjectName(QStringLiteral("widget_bottom"));
    m_pageBar->SetPerPageOptions({{QStringLiteral("20"), quint32(kPageSize)}});
    m_pageBar->SetPerPageVisible(false);
    m_pageBar->ResetPage(kPageSize);
    layout->addWidget(m_pageBar);

    connect(m_btnQuery, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnQuery_clicked);
    connect(m_btnReset, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnReset_clicked);
    connect(m_btnExport, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnExport_clicked);
    connect(m_btnMore, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnMoreCondClicked);
    connect(m_btnShrink, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnShrinkClicked);
    connect(m_pageBar, &CommonPageControlWdt::page_search, this,
            &AccessCtrlInoutRecord::OnPageChangeSearch);
    // A time changed by hand no longer matches a quick range, so the quick buttons are released.
    // setDateTime emits the same signal when the code sets a range; m_settingQuick keeps the
    // handler quiet then.
    for (CommonDateTimeEdit* e : {m_start, m_end}) {
        connect(e, &QDateTimeEdit::dateTimeChanged, this, [this] {
            if (m_settingQuick)
                return;
            for (QPushButton* b : m_quick)
                b->setChecked(false);
        });
    }
    ResetCondition();
}

AccessCtrlInoutRecord::~AccessCtrlInoutRecord()
{
    // A running export ends before the tab's members go.
    delete m_export;
}

// Null until the first export has created the control. The cast holds because StartExport creates
// the control with an InoutRecordExportThread.
InoutRecordExportThread* AccessCtrlInoutRecord::ExportThread() const
{
    return m_export ? static_cast<InoutRecordExportThread*>(m_export->Thread()) : nullptr;
}

// Takes a preset code, not an index: 3 yields the second button, and a code without a button, such
// as 0, yields null.
QPushButton* AccessCtrlInoutRecord::QuickButton(int preset) const
{
    for (int i = 0; i < 3; ++i)
        if (kQuickPresets[i] == preset)
            return m_quick[i];
    return nullptr;
}

// Direction 0 is "In", 1 is "Out", and other values read as unknown. The radio buttons carry these
// codes plus one, so a change here concerns the constructor and BuildQueryCond too.
void AccessCtrlInoutRecord::GetInoutDirectionText(int direction, QString& text)
{
    text = direction == 0 ? tr("In") : direction == 1 ? tr("Out") : tr("Unknown");
}

void AccessCtrlInoutRecord::GetInoutPersonTypeText(int type, QString& text)
{
    text = type == 0 ? tr("Visitor") : type == 1 ? tr("Employee") : tr("Unidentified");
}

void AccessCtrlInoutRecord::SetQuick(int preset)
{
    QDateTime from;
    QDateTime to;
    CCommonUtil::SetDateTimeByType(preset, from, to);
    m_settingQuick = true;
    m_start->setDateTime(from);
    m_end->setDateTime(to);
    m_settingQuick = false;
    // Sets the state of the three buttons by hand, as they are not in an exclusive group. Clicking
    // a button that is already checked unchecks it first; this loop checks it again, so the active
    // range stays marked.
    for (int i = 0; i < 3; ++i)
        m_quick[i]->setChecked(kQuickPresets[i] == preset);
}

// Restores just the input fields, using preset 0, for which there is no quick button. The last
// condition, the table and the page bar are left alone, so after Reset the shown result can still
// be paged and exported.
void AccessCtrlInoutRecord::ResetCondition()
{
    QDateTime from;
    QDateTime to;
    CCommonUtil::SetDateTimeByType(0, from, to);
    m_settingQuick = true;
    m_start->setDateTime(from);
    m_end->setDateTime(to);
    m_settingQuick = false;
    for (QPushButton* b : m_quick)
        b->setChecked(false);
    m_door->clear();
    m_name->clear();
    m_direction->button(0)->setChecked(true);
    m_type->button(0)->setChecked(true);
}

// Goes further than the Reset button: results and paging are cleared as well, and with m_total at
// 0 an export is declined until a new search has found something.
void AccessCtrlInoutRecord::ResetQuery()
{
    ResetCondition();
    ClearTable();
    m_pageBar->ResetPage(kPageSize);
    m_total = 0;
}

void AccessCtrlInoutRecord::on_btnReset_clicked()
{
    ResetCondition();
}

void AccessCtrlInoutRecord::OnBtnMoreCondClicked()
{
    m_moreFrame->show();
}

void AccessCtrlInoutRecord::OnBtnShrinkClicked()
{
    m_moreFrame->hide();
}

// Rebuilds the search items from the fields; clearing first keeps those of the previous search
// from piling up. Times are sent as whole seconds since the epoch. Empty texts and the choice
// "All" add no item, so they do not narrow the search.
void AccessCtrlInoutRecord::BuildQueryCond()
{
    m_cond.items.clear();
    const QString from = QString::number(m_start->dateTime().toMSecsSinceEpoch() / 1000);
    const QString to = QString::number(m_end->dateTime().toMSecsSinceEpoch() / 1000);
    m_cond.items.push_back(inoutItem(SvcAcs::kCondTime, SvcAcs::kOpFrom, from));
    m_cond.items.push_back(inoutItem(SvcAcs::kCondTime, SvcAcs::kOpTo, to));
    if (!m_door->text().isEmpty())
        m_cond.items.push_back(inoutItem(SvcAcs::kCondDoor, SvcAcs::kOpContains, m_door->text()));
    if (!m_name->text().isEmpty())
        m_cond.items.push_back(inoutItem(SvcAcs::kCondName, SvcAcs::kOpContains, m_name->text()));
    // Id 0 is "All", and -1 would mean that no button is checked; both are skipped. "Out" has id 2
    // and is sent as 1.
    if (m_direction->checkedId() > 0)
        m_cond.items.push_back(inoutItem(SvcAcs::kCondDirection, SvcAcs::kOpEqual,
                                         QString::number(m_direction->checkedId() - 1)));
    if (m_type->checkedId() > 0)
        m_cond.items.push_back(inoutItem(SvcAcs::kCondPersonType, SvcAcs::kOpEqual,
                                         QString::number(m_type->checkedId() - 1)));
    m_cond.items.push_back(inoutItem(SvcAcs::kCondTime, SvcAcs::kOpMarkB, to));
}

void AccessCtrlInoutRecord::on_btnQuery_clicked()
{
    // Equal times are refused too. The check comes before BuildQueryCond, so a refused search
    // leaves the former condition and its result usable.
    if (!(m_start->dateTime() < m_end->dateTime())) {
        PageMessages::ShowPop(0, tr("The start time should be earlier than the end time."));
        return;
    }
    BuildQueryCond();
    m_cond.pageSize = kPageSize;
    m_cond.startIndex = 0;
    ClearTable();
    m_pageBar->ResetPage(kPageSize);
    SearchRecords();
}

// Reuses the items built by the last search and moves just the window, which keeps all pages of
// one result under the same condition.
void AccessCtrlInoutRecord::OnPageChangeSearch(quint32 start, quint32 count)
{
    m_cond.pageSize = int(count);
    m_cond.startIndex = int(start);
    SearchRecords();
}

void AccessCtrlInoutRecord::ClearTable()
{
    m_table->clearContents();
    // clearContents empties the cells but keeps the rows. AddRecordRow appends at rowCount, so
    // without this new records would land below blank rows.
    m_table->setRowCount(0);
    m_table->slotAllCheckedChanged(0, true);
}

// Runs m_cond as it stands and replaces the table content. The old rows go whether or not the
// query succeeds; on failure the page bar and m_total are reset as well, so no export can start
// from a result that is not shown.
void AccessCtrlInoutRecord::SearchRecords()
{
    std::list<CAcsPersonInoutRrecord> records;
    unsigned int total = 0;
    const int rc = svc()->AcsFindInoutRecord(m_cond, records, total);
    ClearTable();
    if (rc != 0) {
        m_pageBar->ResetPage(kPageSize);
        m_total = 0;
        PageMessages::ShowError(rc);
        return;
    }
    m_total = total;
    // The number of records received is passed on, not the page size, since the last page may be
    // shorter: of 45 records, a page of 20 starting at 40 brings 5.
    m_pageBar->SetPageInfo(quint32(m_cond.startIndex), quint32(records.size()), total);
    for (const CAcsPersonInoutRrecord& r : records)
        AddRecordRow(r);
}

void AccessCtrlInoutRecord::AddRecordRow(const CAcsPersonInoutRrecord& r)
{
    const int row = m_table->rowCount();
    m_table->setRowCount(row + 1);
    m_table->setRowHeight(row, 100);
    m_table->AddRowCheckBox(row);
    const QStringList fields = InoutRecordExportThread::RecordFields(r);
    for (int i = 0; i < fields.size(); ++i) {
        auto* item = new QTableWidgetItem(fields[i]);
        item->setTextAlignment(Qt::AlignCenter);
        // Shifted by one because column 0 has the check box. The seven fields fill columns 1 to 7,
        // directly before the photos at 8; another field in RecordFields would run into the photo
        // columns.
        m_table->setItem(row, i + 1, item);
    }
    const CPicFile* photos[2] = {&r.capturedPhoto, &r.registeredPhoto};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel;
        // Under its heading, which starts at the column's left: the last
        // column stretches over the rest of the row, and a centred photo
        // stood far right of its heading there.
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setContentsMargins(8, 0, 0, 0);
        QPixmap pic;
        // Missing or unreadable picture data makes loadFromData fail, and the cell then keeps an
        // empty label.
        if (pic.loadFromData(photos[i]->bytes))
            label->setPixmap(pic.scaledToWidth(80, Qt::SmoothTransformation));
        // The table takes ownership of the label, which is why it was created without a parent.
        m_table->setCellWidget(row, 8 + i, label);
    }
}

void AccessCtrlInoutRecord::on_btnExport_clicked()
{
    // m_total counts all matches of the last successful search, not just the rows on this page.
    if (m_total == 0) {
        PageMessages::ShowPop(1, tr("Please search first."));
        return;
    }
    const QString path = ExportPath::AskSaveFile(this, tr("Entry/Exit Records"),
                                                 tr("Entry Exit Records"), QStringLiteral("*.csv"),
                                                 QStringLiteral(".csv"));
    // An empty path means that no file was chosen, so nothing is started.
    if (path.isEmpty())
        return;
    StartExport(path);
}

void AccessCtrlInoutRecord::StartExport(const QString& path)
{
    // Control and thread are created on the first export and kept for later ones. The connection
    // is made in the same branch, otherwise each further export would add one and exportEnded
    // would be emitted several times per run.
    if (!m_export) {
        m_export = new AcsExportControl(new InoutRecordExportThread, tr("Entry/Exit Records"), this,
                                        this);
        connect(m_export, &AcsExportControl::ended, this, &AccessCtrlInoutRecord::exportEnded);
    }
    m_export->Start(m_cond, path);
}

AccessCtrlRecordForm::AccessCtrlRecordForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlRecordForm"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);
    m_inout = new AccessCtrlInoutRecord(m_tabs);
    m_tabs->addTab(m_inout, tr("Entry/Exit Records"));
    m_attendance = new CAccessCtrlAttendance(m_tabs);
    m_tabs->addTab(m_attendance, tr("Attendance Statistics"));
    m_tabs->setCurrentIndex(0);
}

// Resets both tabs, not just the visible one, and returns to the records tab.
void AccessCtrlRecordForm::ResetPage()
{
    m_inout->ResetQuery();
    m_attendance->ResetPage();
    m_tabs->setCurrentIndex(0);
}

#include "moc_acs_inout_record.cpp"
