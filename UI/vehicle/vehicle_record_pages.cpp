/*
 * Searches stored vehicle records, shows them page by page beside a detail pane, and exports the
 * whole result to a CSV file. OnSearch freezes the form into m_cond; StartSearch gives copies of
 * it to the jobs of RecordPagedSearch, whose results fill m_records, the table and the page bar. A
 * clicked row passes its entry of m_records to VehicleRecordDetail. StartExport hands the same
 * m_cond to a reused worker thread, which reads the records again in its own batches, so the file
 * does not depend on the page on show or on later edits of the form.
 */
#include "vehicle/vehicle_record_pages.h"

#include "common/csv_writer.h"
#include "common/record_paged_search.h"
#include "common/service.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/progress_bar_dialog.h"
#include "dialogs/super_export_thread.h"
#include "panels/vehicle_plate.h"
#include "texts/vehicle_texts.h"
#include "vehicle/vehicle_files.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/page_control_bar.h"
#include "widgets/quick_range_buttons.h"

#include "common_util.h"
#include "svc_errors.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <list>
#include <memory>

namespace {

// Records per read of the export. The stop flag is tested once per batch, so after a stop request
// up to this many rows may still be handled.
constexpr int kExportBatch = 200;

QString recordTime(const CVehicleRecordLogInfo& r)
{
    return CCommonUtil::GetLocalTimeString(int(r.nSnapTime));
}

// A picture as its reader shows it: the bytes when they decode, else the
// placeholder.
QPixmap recordPicture(const QByteArray& bytes, const QString& placeholder)
{
    QImage img = QImage::fromData(bytes);
    if (img.isNull() || img.width() == 0)
        img = QImage(placeholder);
    return QPixmap::fromImage(img);
}

} // namespace

// The records of a search, in batches, into the CSV file and an "Image"
// folder of plate pictures beside it.
class VehicleRecordExportThread : public SuperExportThread
{
public:
    // Both are set by StartExport while the worker is stopped and read during the run, so they
    // must not change while it runs.
    CAlarmQueryCond cond;
    tagVehicleRecordType kind = VEHICLE_RECORD_ALARM;

protected:
    // Runs on the worker thread: takes the total, writes the header, then copies batches until
    // that many rows are written. Inside the loop a stop, a failed read, a lost picture or a
    // failed row cancels the CSV before returning, so only a commit leaves a finished file.
    void ExportData() override
    {
        CAlarmQueryCond c = cond;
        c.startIndex = 0;
        // This read of one record is made only for the total; its batch is not written. The paging
        // is changed in a copy, so cond stays as the page set it.
        c.pageSize = 1;
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> batch;
        if (const int rc = svc()->VehicleRecordGetElement(c, kind, total, batch)) {
            FailExport(rc);
            return;
        }
        nTotalCount = total;
        CsvWriter csv;
        if (!csv.Open(strExportFile)) {
            FailExport(0, QCoreApplication::translate("VehicleRecordPage", "Failed to open file."));
            return;
        }
        const QString folder = QFileInfo(strExportFile).absolutePath() + QStringLiteral("/Image/");
        QDir().mkpath(folder);
        // The nine titles and the nine cells of each row below must keep the same order. They are
        // translated in the page's context, as the worker has no texts of its own.
        const char* const titles[] = {"Plate Image", "Plate No.",     "Plate Color",
                                      "Plate Type",  "Vehicle Type",  "Vehicle Color",
                                      "Camera Name", "Snapshot Time", "Speed"};
        QStringList header;
        for (const char* t : titles)
            header << QCoreApplication::translate("VehicleRecordPage", t);
        // With no records the loop below does not run, so the file holding just the header is
        // committed here.
        if (!csv.WriteRow(header) || (total == 0 && !csv.Commit())) {
            FailExport(SvcErr::IO_FAILED);
            return;
        }
        // With nothing to write this already reports the end: the file is in place.
        UpdateProgress(0);
        // Pages come newest first by (time, id). Records stored while the
        // export runs land above the part already read and push it down, so
        // a page can start with records written before: each is written once,
        // by keeping to keys below the last one written.
        unsigned int offset = 0;
        // Counts rows written, while offset counts records read. If 3 records arrive after the
        // first 200 are written, the next page starts with 3 old ones: offset becomes 400 but
        // written 397, and the loop goes on for the rest.
        unsigned int written = 0;
        bool anyWritten = false;
        QSet<QString> taken;
        N_TIME_T lastTime = 0;
        COMMON_ID lastId = 0;
        while (written < total) {
            if (IsExportStop()) {
                csv.Cancel();
                return;
            }
            c.startIndex = int(offset);
            c.pageSize = kExportBatch;
            unsigned int batchTotal = 0;
            if (const int rc = svc()->VehicleRecordGetElement(c, kind, batchTotal, batch)) {
                csv.Cancel();
                FailExport(rc);
                return;
            }
            // Nothing left although the total is not reached: records have gone since the count.
            // Leaving the loop also keeps it from running forever.
            if (batch.empty())
                break;
            offset += unsigned(batch.size());
            for (const CVehicleRecordLogInfo& r : batch) {
                if (written >= total)
                    break;
                // After time 1000, id 57, the records (1000, 58) and (1000, 57) are skipped, while
                // (1000, 56) and (999, 80) are written. The first record has nothing to be
                // compared with; against the initial zeros it would be skipped, hence anyWritten.
                if (anyWritten
                    && (r.nSnapTime > lastTime
                        || (r.nSnapTime == lastTime && r.lRecordId >= lastId)))
                    continue;
                anyWritten = true;
                lastTime = r.nSnapTime;
                lastId = r.lRecordId;
                const QString ownName = QStringLiteral("plate_%1.jpg").arg(r.lRecordId);
                // A record without a stored path asks for a name made from its id, such as
                // plate_57.jpg. The set of taken names lives as long as the export, so it covers
                // all batches and not just this one. The returned name becomes the first cell of
                // the row.
                const QString picture = VehicleFiles::SavePicture(
                    folder, r.picPlate.path.isEmpty() ? ownName : r.picPlate.path, r.picPlate.bytes,
                    ownName, taken);
                // An empty name counts as a failure only when there were bytes to save; a record
                // that has no plate picture still gets its row.
                if (picture.isEmpty() && !r.picPlate.bytes.isEmpty()) {
                    // A record whose picture is not in the folder is not exported.
                    csv.Cancel();
                    FailExport(SvcErr::IO_FAILED);
                    return;
                }
                const QStringList row = {picture,
                                         QString::fromStdString(r.strPlateNo),
                                         VehicleTexts::PlateColorText(r.nPlateColor),
                                         VehicleTexts::PlateTypeText(r.nPlateType),
                                         VehicleTexts::VehicleTypeText(r.nVehicleType),
                                         VehicleTexts::VehicleColorText(r.nVehicleColor),
                                         QString::fromStdString(r.strChnName),
                                         recordTime(r),
                                         VehicleTexts::SpeedText(r.fSpeed, r.nSpeedUnit)};
                if (!csv.WriteRow(row)) {
                    csv.Cancel();
                    FailExport(SvcErr::IO_FAILED);
                    return;
                }
                ++written;
            }
            // Commit comes before the progress call, because reaching the total reports the end
            // and the file must be in place by then.
            if (written >= total && !csv.Commit()) {
                FailExport(SvcErr::IO_FAILED);
                return;
            }
            UpdateProgress(written);
        }
        if (written < total) {
            // The records went meanwhile: what there was is the file.
            nTotalCount = written;
            if (!csv.Commit())
                FailExport(SvcErr::IO_FAILED);
        }
    }
};

// --- detail pane --------------------------------------------------------------

VehicleRecordDetail::VehicleRecordDetail(bool alarm, QWidget* parent)
    : QWidget(parent)
    , m_alarm(alarm)
{
    setObjectName(alarm ? QStringLiteral("VehicleRecordAlarmDetail")
                        : QStringLiteral("VehicleRecordPassingDetail"));
    setFixedWidth(340);
    auto* lay = new QVBoxLayout(this);
    m_scene = new QLabel(this);
    m_scene->setObjectName(QStringLiteral("labelScene"));
    m_scene->setFixedSize(320, 180);
    m_scene->setScaledContents(true);
    lay->addWidget(m_scene);
    auto* pics = new QHBoxLayout;
    m_plate = new QLabel(this);
    m_plate->setObjectName(QStringLiteral("labelPlate"));
    m_plate->setFixedSize(150, 40);
    m_plate->setScaledContents(true);
    pics->addWidget(m_plate);
    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("labelVehiclePhoto"));
    m_photo->setFixedSize(150, 100);
    m_photo->setScaledContents(true);
    m_photo->setVisible(alarm);
    pics->addWidget(m_photo);
    lay->addLayout(pics);
    auto* grid = new QGridLayout;
    // The names tie three places together: Clear empties labels by the "value" prefix and
    // ShowRecord finds each one by its full name. A new field needs an entry here and one in
    // ShowRecord.
    const char* const fields[][2] = {{"valuePlate", QT_TR_NOOP("Plate No.")},
                                     {"valuePlateColor", QT_TR_NOOP("Plate Color")},
                                     {"valuePlateType", QT_TR_NOOP("Plate Type")},
                                     {"valueVehicleType", QT_TR_NOOP("Vehicle Type")},
                                     {"valueVehicleColor", QT_TR_NOOP("Vehicle Color")},
                                     {"valueCamera", QT_TR_NOOP("Camera Name")},
                                     {"valueTime", QT_TR_NOOP("Snapshot Time")},
                                     {"valueSpeed", QT_TR_NOOP("Speed")},
                                     {"valueReason", QT_TR_NOOP("Cause")}};
    int row = 0;
    for (const auto& f : fields) {
        // The passing pane has no cause. The row number advances only for added fields, so
        // skipping one leaves no gap, and ShowRecord passes over a field it cannot find.
        if (!alarm && QLatin1String(f[0]) == QLatin1String("valueReason"))
            continue;
        grid->addWidget(new QLabel(tr(f[1]), this), row, 0);
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(f[0]));
        grid->addWidget(value, row++, 1);
    }
    lay->addLayout(grid);
    lay->addStretch(1);
}

QLabel* VehicleRecordDetail::Field(const QString& objectName) const
{
    return findChild<QLabel*>(objectName);
}

void VehicleRecordDetail::Clear()
{
    // The prefix test spares the captions, which have no object name; clearing every label would
    // wipe them for good, since they are set only in the constructor.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("value")))
            l->clear();
    m_scene->clear();
    m_plate->clear();
    m_photo->clear();
}

void VehicleRecordDetail::ShowRecord(CVehicleRecordLogInfo& record)
{
    // The record is passed on by reference, and OnRowClicked gives the page's own list entry, so
    // what the call puts into it stays in m_records. Where the bytes do not decode, the
    // placeholders below are shown.
    svc()->VehicleGetRecordPicSingle(record);
    m_scene->setPixmap(recordPicture(record.picBig.bytes,
                                     QStringLiteral(":/piccommon/status/load_pic_fail_2.png")));
    m_plate->setPixmap(recordPicture(
        record.picPlate.bytes, QStringLiteral(":/pic/status/vehicle_unidentified_details.png")));
    const struct
    {
        const char* name;
        QString text;
    } values[] = {{"valuePlate", QString::fromStdString(record.strPlateNo)},
                  {"valuePlateColor", VehicleTexts::PlateColorText(record.nPlateColor)},
                  {"valuePlateType", VehicleTexts::PlateTypeText(record.nPlateType)},
                  {"valueVehicleType", VehicleTexts::VehicleTypeText(record.nVehicleType)},
                  {"valueVehicleColor", VehicleTexts::VehicleColorText(record.nVehicleColor)},
                  {"valueCamera", QString::fromStdString(record.strChnName)},
                  {"valueTime", recordTime(record)},
                  {"valueSpeed", VehicleTexts::SpeedText(record.fSpeed, record.nSpeedUnit)},
                  {"valueReason", VehicleTexts::ReasonText(record.nReason)}};
    for (const auto& v : values)
        if (QLabel* l = Field(QLatin1String(v.name)))
            l->setText(v.text);
    // Cleared first, so that the photo of the vehicle shown before cannot stay beside a record
    // that has none.
    m_photo->clear();
    // Only an alarm with a vehicle id above zero is looked up. If the lookup fails the photo stays
    // empty; the placeholder is for a vehicle that was found but whose picture does not decode.
    if (m_alarm && record.lVehicleId > 0) {
        CVehicleInfo member;
        if (svc()->VehicleGetMemberInfo(record.lVehicleId, member) == 0)
            m_photo->setPixmap(
                recordPicture(member.picVehicle.bytes,
                              QStringLiteral(":/pic/status/vehicle_unidentified_details.png")));
    }
}

// --- page ---------------------------------------------------------------------

VehicleRecordPage::VehicleRecordPage(tagVehicleRecordType kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    const bool alarm = kind == VEHICLE_RECORD_ALARM;
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    main->addLayout(left, 1);
    auto* cond = new QGridLayout;
    left->addLayout(cond);
    // The choices are created for both kinds, so BuildCondition and ResetCondition can read them
    // without null checks; the kind only decides which of them are laid out and visible.
    m_alarmType = new CustomBaseComboBox(this);
    m_alarmType->setObjectName(QStringLiteral("comboAralmType"));
    m_start = new QDateTimeEdit(this);
    m_start->setObjectName(QStringLiteral("startTime"));
    m_end = new QDateTimeEdit(this);
    m_end->setObjectName(QStringLiteral("endTime"));
    for (QDateTimeEdit* e : {m_start, m_end})
        e->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    m_camera = new QLineEdit(this);
    m_camera->setObjectName(QStringLiteral("editCamera"));
    m_plate = new VehiclePlate(this);
    m_plateColor = new CustomBaseComboBox(this);
    m_plateColor->setObjectName(QStringLiteral("oPlateCorBox"));
    m_vehColor = new CustomBaseComboBox(this);
    m_vehColor->setObjectName(QStringLiteral("oVehicleCorBox"));
    m_vehType = new CustomBaseComboBox(this);
    m_vehType->setObjectName(QStringLiteral("oVehicleTypeBox"));
    m_vehType->hide();
    m_reason = new CustomBaseComboBox(this);
    m_reason->setObjectName(QStringLiteral("oConReasonBox"));
    m_reasonLabel = new QLabel(tr("Cause"), this);
    int col = 0;
    // Takes col by reference, so each assignment to col moves the next pair: with col 2 the label
    // goes to column 2 and its field to column 3.
    auto add = [&](const QString& label, QWidget* w, int row) {
        cond->addWidget(new QLabel(label, this), row, col);
        cond->addWidget(w, row, col + 1);
    };
    if (alarm)
        add(tr("Monitoring Type"), m_alarmType, 0);
    col = 2;
    add(tr("Start Time"), m_start, 0);
    col = 4;
    add(tr("End Time"), m_end, 0);
    auto* quickGroup = new QWidget(this);
    quickGroup->setObjectName(QStringLiteral("oBtnGroup"));
    auto* quickLay = new QHBoxLayout(quickGroup);
    quickLay->setContentsMargins(0, 0, 0, 0);
    quickLay->setSpacing(20);
    // The days are counted back from today, which is itself part of the range: 6 back makes seven
    // days, 29 back makes thirty.
    const struct
    {
        const char* name;
        const char* text;
        int daysBack;
    } quick[] = {{"btnToday", QT_TR_NOOP("Today"), 0},
                 {"btnLast7Days", QT_TR_NOOP("Last 7 days"), 6},
                 {"btnLast1Month", QT_TR_NOOP("Last 30 days"), 29}};
    for (const auto& q : quick) {
        auto* b = new CustomLinkBtn(quickGroup);
        b->setObjectName(QLatin1String(q.name));
        b->setText(tr(q.text));
        b->setCheckable(true);
        quickLay->addWidget(b);
        m_quick << b;
        const int daysBack = q.daysBack;
        connect(b, &QPushButton::clicked, this, [this, b, daysBack] { QuickRange(b, daysBack); });
    }
    quickLay->addStretch(1);
    // Under the end time rather than beside it: the records' column beside
    // the details has no room for a seventh column at the window's default
    // size, and cut the quick ranges there.
    cond->addWidget(quickGroup, 2, 4, 1, 2);
    col = 0;
    add(tr("Camera Name"), m_camera, 1);
    col = 2;
    add(tr("Plate No."), m_plate, 1);
    col = 4;
    add(tr("Plate Color"), m_plateColor, 1);
    col = 0;
    add(tr("Vehicle Color"), m_vehColor, 2);
    if (alarm) {
        cond->addWidget(m_reasonLabel, 2, 2);
        cond->addWidget(m_reason, 2, 3);
    } else {
        m_reasonLabel->hide();
        m_reason->hide();
        m_alarmType->hide();
    }
    auto* buttons = new QHBoxLayout;
    m_search = new QPushButton(tr("Search"), this);
    m_search->setObjectName(QStringLiteral("searchBtn"));
    auto* reset = new QPushButton(tr("Reset"), this);
    reset->setObjectName(QStringLiteral("resetBtn"));
    m_export = new QPushButton(tr("Export"), this);
    m_export->setObjectName(QStringLiteral("exportBtn"));
    buttons->addWidget(m_search);
    buttons->addWidget(reset);
    buttons->addWidget(m_export);
    buttons->addStretch(1);
    left->addLayout(buttons);

    // Column order shared with FillTable. For alarms "Cause" is column 8 and "Speed" column 9; for
    // passing records "Speed" is column 8.
    QStringList headers = {tr("Plate Image"), tr("Plate No."),    tr("Plate Color"),
                           tr("Plate Type"),  tr("Vehicle Type"), tr("Vehicle Color"),
                           tr("Camera Name"), tr("Snapshot Time")};
    if (alarm)
        headers << tr("Cause");
    headers << tr("Speed");
    m_table = new QTableWidget(0, headers.size(), this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setIconSize(QSize(100, 30));
    m_table->horizontalHeader()->setStretchLastSection(true);
    left->addWidget(m_table, 1);
    m_pageBar = new CommonPageControlWdt(this);
    m_pageBar->SetPerPageOptions(
        {{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
    left->addWidget(m_pageBar);
    m_detail = new VehicleRecordDetail(alarm, this);
    main->addWidget(m_detail);

    // Filled before the signal is connected: the first item added makes itself current, and
    // OnAlarmTypeChanged would otherwise run while the page is still being built. The data 0 and 1
    // are what BuildCondition tests.
    m_alarmType->addItem(VehicleTexts::MatchAlarmTypeText(0), 0);
    m_alarmType->addItem(VehicleTexts::MatchAlarmTypeText(1), 1);
    connect(m_alarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VehicleRecordPage::OnAlarmTypeChanged);
    connect(m_search, &QPushButton::clicked, this, &VehicleRecordPage::OnSearch);
    connect(reset, &QPushButton::clicked, this, [this] {
        ResetCondition();
        OnSearch();
    });
    connect(m_export, &QPushButton::clicked, this, &VehicleRecordPage::OnExport);
    connect(m_pageBar, &CommonPageControlWdt::page_search, this, &VehicleRecordPage::QueryPage);
    m_pager = new RecordPagedSearch(this);
    // Only errors are handled here; the rows of a page arrive through the show function that
    // StartSearch's job supplies.
    connect(m_pager, &RecordPagedSearch::pageRead, this, [](int, int rc) {
        if (rc != 0)
            PageMessages::ShowError(rc);
    });
    // The total comes apart from the pages, so the page bar is brought up to date again when it is
    // known. A failed count leaves the rows on show and the total as it was.
    connect(m_pager, &RecordPagedSearch::counted, this, [this](unsigned int total, int rc) {
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return;
        }
        m_total = total;
        ShowPageInfo();
    });
    connect(m_pager, &RecordPagedSearch::busyChanged, this, [this](bool busy) {
        if (busy)
            m_table->viewport()->setCursor(Qt::BusyCursor);
        else
            m_table->viewport()->unsetCursor();
    });
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) { OnRowClicked(row); });
    // Comes last because it fills the boxes, the times and the plate entry, which must all exist.
    ResetCondition();
}

VehicleRecordPage::~VehicleRecordPage()
{
    // The worker has no parent to delete it, and destroying a QThread that still runs ends the
    // program, so it is stopped and waited for first.
    if (m_thread) {
        m_thread->StopAndWait();
        delete m_thread;
    }
}

void VehicleRecordPage::QuickRange(QPushButton* pressed, int daysBack)
{
    ApplyQuickRange(m_quick, pressed, daysBack, m_start, m_end);
}

// Sets the times to the whole of today, 00:00:00 to 23:59:59, and refills the choices. The
// monitoring type is left as chosen; ClearPage resets that separately. No search is started here:
// the Reset button does so itself.
void VehicleRecordPage::ResetCondition()
{
    for (QPushButton* b : m_quick)
        b->setChecked(false);
    const QDate today = QDate::currentDate();
    m_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_camera->clear();
    m_plate->Init(true);
    const struct
    {
        CustomBaseComboBox* box;
        QString (*text)(int);
        int last;
    } combos[] = {{m_plateColor, &VehicleTexts::PlateColorText, 19},
                  {m_vehColor, &VehicleTexts::VehicleColorText, 19},
                  {m_vehType, &VehicleTexts::VehicleTypeText, 28}};
    for (const auto& c : combos)
        VehicleTexts::FillCodes(c.box, c.text, c.last, true);
    VehicleTexts::FillCodes(m_reason, &VehicleTexts::ReasonText, 5, false);
}

void VehicleRecordPage::ClearPage()
{
    // The search is stopped before its results are dropped, so that it does not go on for a list
    // that has just been emptied.
    m_pager->Stop();
    m_total = 0;
    m_records.clear();
    m_table->setRowCount(0);
    m_detail->Clear();
    // Passing the present page size back keeps the user's choice of rows per page.
    m_pageBar->ResetPage(m_pageBar->GetPerPageCount());
    m_cond = CAlarmQueryCond();
    // A search made by the previous login is not this login's to export.
    m_searched = false;
    // Going back to the first type also brings the cause choice back through OnAlarmTypeChanged.
    // On the passing page the hidden box is already at 0, so no signal comes and the cause stays
    // hidden.
    if (m_alarmType->count() > 0)
        m_alarmType->setCurrentIndex(0);
    ResetCondition();
}

void VehicleRecordPage::OnAlarmTypeChanged()
{
    const bool match = m_alarmType->currentData().toInt() == 0;
    m_reason->setVisible(match);
    m_reasonLabel->setVisible(match);
}

// Turns the form into a list of (field, operation, value) items and stores it in m_cond. Paging
// and export work from that stored copy, so editing the form has no effect on them until the next
// search.
void VehicleRecordPage::BuildCondition()
{
    CAlarmQueryCond c;
    auto add = [&c](int key, int op, const std::string& value) {
        CAlarmQueryCondItem i;
        i.condCode = key;
        i.opCode = op;
        i.value = value;
        c.items.push_back(i);
    };
    const bool alarm = m_kind == VEHICLE_RECORD_ALARM;
    const int type = m_alarmType->currentData().toInt();
    add(SvcVehicles::kCondSource, SvcVehicles::kOpContains, "0");
    if (alarm && (type == 0 || type == 1))
        add(SvcVehicles::kCondAlarmType, SvcVehicles::kOpEqual, type == 0 ? "918" : "923");
    // Both ends of the range go out as decimal text in whole seconds since the epoch, converted
    // from the local time in the fields.
    add(SvcVehicles::kCondTime, SvcVehicles::kOpFrom,
        std::to_string(m_start->dateTime().toSecsSinceEpoch()));
    add(SvcVehicles::kCondTime, SvcVehicles::kOpTo,
        std::to_string(m_end->dateTime().toSecsSinceEpoch()));
    if (!m_camera->text().isEmpty())
        add(SvcVehicles::kCondCameraName, SvcVehicles::kOpContains, m_camera->text().toStdString());
    std::string plate;
    m_plate->GetPlateNo(plate);
    // Stays empty when the province is "All" and nothing is typed. With a province chosen it is
    // never empty: the province alone then searches for plates containing it.
    if (!plate.empty())
        add(SvcVehicles::kCondPlate, SvcVehicles::kOpContains, plate);
    const struct
    {
        CustomBaseComboBox* box;
        int key;
    } combos[] = {{m_vehType, SvcVehicles::kCondVehicleType},
                  {m_plateColor, SvcVehicles::kCondPlateColor},
                  {m_vehColor, SvcVehicles::kCondVehicleColor}};
    // The value -1 marks the entry that sets no condition; a box without a current item is passed
    // over too.
    for (const auto& cb : combos)
        if (cb.box->currentIndex() >= 0 && cb.box->currentData().toInt() != -1)
            add(cb.key, SvcVehicles::kOpEqual, std::to_string(cb.box->currentData().toInt()));
    // The cause applies to type 0 only, as its box is hidden for the other type but keeps its
    // choice. Here the first entry is the one that sets no condition, so the test is on the index
    // and not on -1.
    if (alarm && type == 0 && m_reason->currentIndex() > 0)
        add(SvcVehicles::kCondReason, SvcVehicles::kOpEqual,
            std::to_string(m_reason->currentData().toInt()));
    // An order rather than a filter, so its value is empty. The export depends on it: it skips
    // every record that is not older than the last one written, and in any other order it would
    // lose rows.
    add(SvcVehicles::kCondTime, SvcVehicles::kOpNewestFirst, "");
    c.pageSize = int(m_pageBar->GetPerPageCount());
    m_cond = c;
    // Column 8 is the cause only on the alarm page; on the passing page it is the speed, which
    // must stay visible.
    if (alarm)
        m_table->setColumnHidden(8, type != 0);
}

void VehicleRecordPage::OnSearch()
{
    // Equal times are refused as well. Returning here leaves m_cond and the results of the last
    // search untouched.
    if (m_start->dateTime() >= m_end->dateTime()) {
        PageMessages::ShowPop(0, tr("The start time should be earlier than the end time."));
        return;
    }
    BuildCondition();
    m_searched = true;
    // The page bar goes back to its start with the same page size, which StartSearch then reads
    // from it.
    m_pageBar->ResetPage(m_pageBar->GetPerPageCount());
    StartSearch();
}

bool VehicleRecordPage::IsSearching() const
{
    return m_pager->IsBusy();
}

void VehicleRecordPage::StartSearch()
{
    // The jobs read their own copy of the condition on the search thread.
    const CAlarmQueryCond cond = m_cond;
    const tagVehicleRecordType kind = m_kind;
    // Until the new count arrives the page bar is given 0, not the total of the search before.
    m_total = 0;
    // The page may be destroyed while a job is still under way; the guarded pointer turns null
    // then, and show does nothing.
    QPointer<VehicleRecordPage> self(this);
    RecordPagedSearch::PageJob readPage = [cond, kind, self](const CRecordPageQuery& request,
                                                             CRecordPageSpan& span,
                                                             std::function<void()>& show) {
        // Shared, because show runs after the job has returned and must still find the rows. The
        // job itself touches neither m_records nor the widgets; that is left to show.
        auto page = std::make_shared<std::list<CVehicleRecordLogInfo>>();
        const int rc = svc()->VehicleRecordQueryPage(cond, kind, request, *page, span);
        show = [self, page]() {
            if (!self)
                return;
            self->m_records = QList<CVehicleRecordLogInfo>(page->begin(), page->end());
            self->ShowPageInfo();
            self->FillTable();
        };
        return rc;
    };
    RecordPagedSearch::CountJob count = [cond, kind](unsigned int& total) {
        return svc()->VehicleRecordCount(cond, kind, total);
    };
    m_pager->Start(readPage, count, int(m_pageBar->GetPerPageCount()));
}

void VehicleRecordPage::ShowPageInfo()
{
    // Page 3 at 20 rows starts at 40. Page 0, before any page is read, counts as the first;
    // without qMax the -1 would become a huge unsigned number.
    const quint32 start = quint32(qMax(0, m_pager->CurrentPage() - 1))
                          * quint32(m_pager->Cursor().PageSize());
    m_cond.startIndex = int(start);
    m_pageBar->SetPageInfo(start, quint32(m_records.size()), m_total);
}

void VehicleRecordPage::QueryPage(quint32 start, quint32 perPage)
{
    // Guards the division below.
    if (perPage == 0)
        return;
    m_cond.pageSize = int(perPage);
    // Another page size is another paging of the search.
    if (!m_pager->HasSearch() || int(perPage) != m_pager->Cursor().PageSize()) {
        StartSearch();
        return;
    }
    // The page bar counts records from 0 and the pager counts pages from 1: start 40 with 20 per
    // page is page 3.
    m_pager->GoToPage(int(start / perPage) + 1);
}

void VehicleRecordPage::FillTable()
{
    m_table->setRowCount(0);
    // The record in the detail pane belongs to the rows being replaced.
    m_detail->Clear();
    // Row n of the table is entry n of m_records. OnRowClicked relies on this, so the rows must
    // not be sorted or filtered in the table alone.
    for (const CVehicleRecordLogInfo& r : m_records) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        QImage img = QImage::fromData(r.picPlate.bytes);
        if (img.isNull() || img.width() == 0)
            img = QImage(QStringLiteral(":/pic/status/vehicle_unidentified_list.png"));
        auto* pic = new QTableWidgetItem;
        // Scales to a width of 100 in proportion: 200 x 60 becomes 100 x 30. The test keeps the
        // division from a zero width when even the placeholder did not load; the cell then has no
        // icon.
        if (!img.isNull() && img.width() > 0)
            pic->setIcon(QPixmap::fromImage(img.scaled(100, img.height() * 100 / img.width())));
        pic->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(r.lRecordId));
        m_table->setItem(row, 0, pic);
        QStringList texts = {QString::fromStdString(r.strPlateNo),
                             VehicleTexts::PlateColorText(r.nPlateColor),
                             VehicleTexts::PlateTypeText(r.nPlateType),
                             VehicleTexts::VehicleTypeText(r.nVehicleType),
                             VehicleTexts::VehicleColorText(r.nVehicleColor),
                             QString::fromStdString(r.strChnName),
                             recordTime(r)};
        if (m_kind == VEHICLE_RECORD_ALARM)
            texts << VehicleTexts::ReasonText(r.nReason);
        texts << VehicleTexts::SpeedText(r.fSpeed, r.nSpeedUnit);
        // Column 0 is the picture, so column c takes text c - 1. The cause goes in before the
        // speed for alarms only, matching the headers made in the constructor.
        for (int c = 1; c < m_table->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(texts.value(c - 1));
            item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(r.lRecordId));
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(row, c, item);
        }
    }
}

void VehicleRecordPage::OnRowClicked(int row)
{
    if (row < 0 || row >= m_records.size())
        return;
    // Passes the entry itself, not a copy, so that pictures read for it are kept until the page is
    // replaced.
    m_detail->ShowRecord(m_records[row]);
}

void VehicleRecordPage::OnExport()
{
    // Without a search in this login m_cond holds no conditions. The flag stays set after a search
    // that found nothing, which exports just the header.
    if (!m_searched) {
        PageMessages::ShowPop(1, tr("Please search first."));
        return;
    }
    const bool alarm = m_kind == VEHICLE_RECORD_ALARM;
    const QString path = ExportPath::AskSaveFile(
        this, alarm ? tr("Export Alarm Records") : tr("Export Pass-Thru Records"),
        alarm ? tr("Alarm Records") : tr("Pass-Thru Records"),
        alarm ? tr("Alarm Records(*.csv)") : tr("Pass-Thru Records(*.csv)"),
        QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    StartExport(path);
}

// Null until the first export has been started.
SuperExportThread* VehicleRecordPage::ExportWorker() const
{
    return m_thread;
}

void VehicleRecordPage::StartExport(const QString& path)
{
    // One worker serves all exports of the page, so its signals are connected once. They are
    // queued because they come from the worker thread, while the slots touch widgets.
    if (!m_thread) {
        m_thread = new VehicleRecordExportThread;
        connect(m_thread, &SuperExportThread::sig_exprotfinished, this,
                &VehicleRecordPage::OnExportFinished, Qt::QueuedConnection);
        ShowExportMessages(m_thread, this);
    }
    // The order matters: an earlier run must have ended before its fields are written, and the
    // stop flag is lowered only after that, or the new run would cancel itself at its first batch.
    m_thread->StopAndWait();
    m_thread->OnSetExportStop(false);
    m_thread->cond = m_cond;
    m_thread->kind = m_kind;
    m_thread->strExportFile = path;
    // The worker sets the real number once its first read has brought the total.
    m_thread->nTotalCount = SuperExportThread::kTotalUnknown;
    // Created once, after the worker it is connected to. A new connection for each export would
    // report the same progress several times.
    if (!m_progress) {
        m_progress = new ProgressBarDialog(this, 100);
        connect(m_thread, &SuperExportThread::sig_progress, m_progress,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        // Only raises the flag and does not wait. The worker sees it before its next batch,
        // cancels the file and returns.
        connect(m_progress, &ProgressBarDialog::sig_stop, this, [this] {
            if (m_thread)
                m_thread->OnSetExportStop(true);
        });
    }
    m_progress->SetTitle(m_kind == VEHICLE_RECORD_ALARM ? tr("Export LRP Alarms")
                                                        : tr("Export Pass-Thru Records"));
    // Clears what the last export left in the reused dialog before the worker can report anything.
    m_progress->ResetProgress(100, true);
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->show();
    m_thread->start();
}

void VehicleRecordPage::OnExportFinished(QString path, QString folder, QString openPath,
                                         int outcome, int code)
{
    Q_UNUSED(code)
    if (m_progress)
        m_progress->hide();
    // The message is chosen by outcome: finished and stopped exports are told here, while any
    // other outcome just closes the progress dialog. The signal at the end is sent in every case.
    if (outcome == SuperExportThread::EXPORT_DONE)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(2, tr("Export finished.") + QLatin1Char('\n') + path, folder, -1, openPath));
    else if (outcome == SuperExportThread::EXPORT_STOPPED)
        PageMessages::ShowPop(1, tr("Export stopped. No file was written."));
    emit exportEnded(outcome);
}

// Both pages differ only in the kind given to the base class, which decides the conditions, the
// columns, the detail pane and the export texts.
VehicleRecordAlarm::VehicleRecordAlarm(QWidget* parent)
    : VehicleRecordPage(VEHICLE_RECORD_ALARM, parent)
{
    setObjectName(QStringLiteral("VehicleRecordAlarm"));
}

VehicleRecordPassing::VehicleRecordPassing(QWidget* parent)
    : VehicleRecordPage(VEHICLE_RECORD_PASSING, parent)
{
    setObjectName(QStringLiteral("VehicleRecordPassing"));
}

#include "moc_vehicle_record_pages.cpp"
