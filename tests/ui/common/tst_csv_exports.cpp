// Every record export read back as a spreadsheet reads it: each data row has
// as many fields as the header titles, no empty field after the last title
// (the behaviour export, whose header itself ends with a separator, has one
// title fewer than separators). Each export runs on records the test made,
// so that no row of the table is checked on an empty file.

#include "access/access_record_form.h"
#include "access_ctrl/accessctrl_visitorinfo.h"
#include "access_ctrl/acs_attendance.h"
#include "access_ctrl/acs_inout_record.h"
#include "access_lib/access_face_lib_form.h"
#include "alarm/alarmrecord_historyrecordinfo.h"
#include "behavior/behavior_export.h"
#include "common/csv_reader.h"
#include "dialogs/export_path.h"
#include "dialogs/super_export_thread.h"
#include "face/face_record_export.h"
#include "file_answers.h"
#include "imports/face_person_csv.h"
#include "library_under_test.h"
#include "passenger/passenger_chn_panel.h"
#include "passenger/passenger_report.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_acs.h"
#include "svc_face_records.h"
#include "svc_vehicles.h"
#include "test_env.h"
#include "users/log_form.h"
#include "vehicle/vehicle_lib_form.h"
#include "widgets/combo_box_ex.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/treemodel.h"

#include "../../../svc/src/alarm_hooks.h"
#include "../../../svc/src/face_capture.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using HalvernTest::lib;

namespace {

// Every record that needs a picture gets the same bytes from here: a plain 80 by 100 image encoded
// as JPEG in memory and brought up to at least 12000 bytes.
QByteArray csvExportJpeg()
{
    QImage img(80, 100, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    // The zeros go after the encoded image, so the image data itself is unchanged. An encoding of
    // 2000 bytes gets 10000 zeros, and one of 12000 or more is left as it is.
    if (bytes.size() < 12000)
        bytes.append(QByteArray(12000 - bytes.size(), '\0'));
    return bytes;
}

// The value is text whatever it stands for: callers turn library ids and times in seconds into
// strings before they pass them.
CAlarmQueryCondItem csvExportItem(int code, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = op;
    i.value = value;
    return i;
}

// Runs an export thread to its end; true when it finished whole.
bool runExport(SuperExportThread& thread, const QString& path)
{
    // A spy records only what is emitted after it was made, so it has to exist before the thread
    // starts.
    QSignalSpy finished(&thread, &SuperExportThread::sig_exprotfinished);
    thread.strExportFile = path;
    thread.start();
    // The signal comes from within the export, so its arrival does not mean that the thread has
    // ended. The second wait lets run() return before the caller destroys its local thread object,
    // since destroying a running QThread is fatal.
    if (!finished.wait(30000) || !thread.wait(30000))
        return false;
    // The fourth argument of the signal tells how the export ended; any ending other than
    // EXPORT_DONE counts as a failure.
    return finished.at(0).at(3).toInt() == SuperExportThread::EXPORT_DONE;
}

using Exporter = std::function<bool(const QString& path)>;

} // namespace

// Lets a std::function travel in a QVariant, which is how QtTest stores the columns of a data
// table. It stands outside the namespace and before the first addColumn or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(Exporter)

class CsvExportsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this first, then the _data function, then the test once for each row, and
    // cleanupTestCase last. The rows therefore share one running service and the records made
    // here.
    void initTestCase();
    void rowsHaveTheHeadersFields_data();
    void rowsHaveTheHeadersFields();
    void cleanupTestCase();

private:
    // Holds one CSV file per row and is removed with its contents when the test object goes.
    QTemporaryDir m_dir;
    // This id and the three below stay -1 until initTestCase has run. The exporters capture this
    // and read the ids when their row runs, not when the table is built.
    long long m_door = -1;
    long long m_accessLib = -1;
    CHN_ID m_counting = -1;
    COMMON_ID m_vehicleLib = -1;
};

// The order matters: the site is written before the service starts on it, and the login comes
// before any record is added. A failed check returns from here at once, and QtTest then runs none
// of the rows.
void CsvExportsTest::initTestCase()
{
    qRegisterMetaType<Exporter>();
    QVERIFY(m_dir.isValid());
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 2},
                            {"CountingCameras", "1"},
                            {"IntrusionCameras", "2"},
                            {"FaceCaptureMs", 0},
                            {"AccessPassMs", 0}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> doors;
    lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, doors);
    // front() on an empty list is undefined, so the list is checked first.
    QVERIFY(!doors.empty());
    m_door = doors.front();
    m_counting = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(m_counting > 0);

    // Face persons in the root library, access persons in a terminal's.
    std::list<CFaceInfo> faces;
    for (int i = 0; i < 2; ++i) {
        CFaceInfo f;
        f.name = "Face " + std::to_string(i);
        f.idNo = "4401" + std::to_string(i);
        f.picture.path = QStringLiteral("face_%1.jpg").arg(i);
        f.picture.bytes = csvExportJpeg();
        faces.push_back(f);
    }
    std::list<CBatchTaskResult> results;
    QCOMPARE(lib()->BatchAddFace(1, faces, results), 0);
    CFaceLibInfo accessLib;
    accessLib.name = QStringLiteral("Staff");
    accessLib.type = 3;
    QCOMPARE(lib()->AccessAddLib(m_door, accessLib), 0);
    // The id is read after AccessAddLib, which fills it in; the batch below and the access persons
    // row both need it.
    m_accessLib = accessLib.id;
    std::list<CFaceInfo> persons;
    CFaceInfo p;
    p.number = QStringLiteral("A1");
    // The comma is deliberate: if an export wrote this name without quotes, it would be read as
    // two fields and the row would be one longer than the header.
    p.name = "Ann, Jr";
    p.picture.path = QStringLiteral("ann.jpg");
    p.picture.bytes = csvExportJpeg();
    persons.push_back(p);
    // The list still holds the results of the face batch; without clearing it, front() below could
    // show one of those.
    results.clear();
    QCOMPARE(lib()->AccessBatchAddFace(m_accessLib, persons, results), 0);
    // The batch's return value speaks for the call as a whole, while each entry has a result of
    // its own, so both are checked.
    QCOMPARE(results.front().nResult, 0);
    // Passes at the terminal, a visitor, an alarm.
    for (unsigned int seed = 1; seed <= 2; ++seed) {
        svc::FaceCaptureSpec spec;
        spec.seed = seed;
        spec.stranger = int(seed);
        QCOMPARE(svc::captureAccessPass(m_door, spec), 0);
    }
    CAcsPersonInfo visitor;
    visitor.name = "Vera";
    visitor.idNo = "V-1";
    // Another comma inside a value, this time for the visitor export.
    visitor.phone = "555,1";
    QCOMPARE(lib()->AcsAddPersonInfo(visitor), 0);
    QCOMPARE(svc::raiseAlarm(1, m_counting, 1), 0);
    // Faces passing the face camera.
    const CHN_ID faceCamera = HalvernTest::firstChannelOf("Camera 02");
    for (unsigned int seed = 1; seed <= 2; ++seed) {
        svc::FaceCaptureSpec spec;
        spec.seed = seed;
        spec.stranger = int(seed);
        QCOMPARE(svc::captureFace(faceCamera, spec), 0);
    }
    // Vehicles.
    SvcVehicles vehicles;
    CVehicleLibInfo vlib;
    vlib.strLibName = "Fleet";
    QCOMPARE(vehicles.VehicleAddLib(vlib), 0);
    m_vehicleLib = vlib.lLibId;
    std::list<CVehicleInfo> cars(2);
    cars.front().strPlateNo = "QC00001";
    cars.front().nPlateColor = 4;
    cars.back().strPlateNo = "QC00002";
    results.clear();
    QCOMPARE(vehicles.BatchAddVehicle(m_vehicleLib, cars, results), 0);
}

void CsvExportsTest::cleanupTestCase()
{
    ModalRunner::Process().AnswerFiles(nullptr);
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

// Only builds the table: each exporter is stored here and called later by the test with the path
// to write. It returns false when its export could not be made, which fails that row alone.
void CsvExportsTest::rowsHaveTheHeadersFields_data()
{
    QTest::addColumn<Exporter>("exporter");
    // Lines before the header (a title line).
    QTest::addColumn<int>("leadingLines");
    // The header's own last field is empty: it ends with a separator.
    QTest::addColumn<bool>("headerEndsWithSeparator");

    QTest::newRow("face library members") << Exporter([](const QString& path) {
        CAlarmQueryCond cond;
        unsigned int total = 0;
        if (lib()->FaceQueryElement(1, cond, total) != 0)
            return false;
        // The thread's constructor wants the number of members, hence the query before it. RunTask
        // is called directly, so this export runs in the test's own thread and its return value is
        // checked in place of a signal.
        ExportFaceInfoThread thread(path, 1, int(total), cond);
        return thread.RunTask() == 0;
    }) << 0 << false;
    QTest::newRow("face pass-through records") << Exporter([](const QString& path) {
        ExportRecordPassingThread thread;
        CAlarmQueryCond cond;
        cond.items.push_back(
            csvExportItem(SvcFaceRecords::kCondKind, SvcFaceRecords::kOpEqual, "0"));
        cond.items.push_back(csvExportItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpEnd, ""));
        thread.SetQueryCond(cond);
        return runExport(thread, path);
    }) << 0 << false;
    QTest::newRow("access persons") << Exporter([this](const QString& path) {
        ExportAccessFaceInfoThread thread;
        CAlarmQueryCond cond;
        cond.items.push_back(csvExportItem(26, 0, std::to_string(m_accessLib)));
        thread.SetQueryCond(cond);
        return runExport(thread, path);
    }) << 0 << false;
    // Adds two rows. The flag is captured by value, because the loop variable is gone by the time
    // a row runs.
    for (bool pictures : {false, true}) {
        QTest::newRow(pictures ? "access passes with pictures" : "access passes")
            << Exporter([this, pictures](const QString& path) {
                   ExportSnapRecordThread thread;
                   thread.SetDeviceId(m_door);
                   thread.SetExportPicture(pictures);
                   thread.SetQueryCond(CAlarmQueryCond());
                   return runExport(thread, path);
               })
            << 0 << false;
    }
    QTest::newRow("entry/exit records") << Exporter([](const QString& path) {
        // One person's passages on the day of the newest one.
        CAlarmQueryCond first;
        first.pageSize = 1;
        std::list<CAcsPersonInoutRrecord> newest;
        unsigned int total = 0;
        if (lib()->AcsFindInoutRecord(first, newest, total) != 0 || newest.empty())
            return false;
        // Cut back to midnight local time for the query: a passage at 14:30 gives 00:00 of the
        // same day, so the record found lies inside the range.
        const QDateTime at = QDateTime::fromSecsSinceEpoch(newest.front().time);
        CAlarmQueryCond cond;
        cond.items.push_back(
            csvExportItem(SvcAcs::kCondName, SvcAcs::kOpContains, newest.front().name));
        cond.items.push_back(csvExportItem(
            5, 3, std::to_string(QDateTime(at.date(), QTime(0, 0)).toSecsSinceEpoch())));
        InoutRecordExportThread thread;
        thread.SetQueryCond(cond);
        return runExport(thread, path);
    }) << 0 << false;
    QTest::newRow("attendance") << Exporter([](const QString& path) {
        ExportAttendanceRecordThread thread;
        // A week back: the site's staff pass its doors on working days only,
        // so three days back from a Monday evening hold no attendance at all.
        CAlarmQueryCond cond;
        cond.items.push_back(csvExportItem(
            5, 3, std::to_string(QDateTime::currentDateTime().addDays(-7).toSecsSinceEpoch())));
        thread.SetQueryCond(cond);
        return runExport(thread, path);
    }) << 0 << false;
    QTest::newRow("visitors") << Exporter([](const QString& path) {
        VisitorRecordExportThread thread;
        thread.SetQueryCond(CAlarmQueryCond());
        return runExport(thread, path);
    }) << 0 << false;
    QTest::newRow("alarm records") << Exporter([](const QString& path) {
        AlarmRecordExportThread thread;
        return runExport(thread, path);
    }) << 0 << false;
    QTest::newRow("operation logs") << Exporter([](const QString& path) {
        LogExportThread thread;
        return runExport(thread, path);
    }) << 0 << false;
    QTest::newRow("behaviour records") << Exporter([](const QString& path) {
        BehaviorExportThread thread;
        CBehaviorBean row;
        row.devName = "Camera 02";
        row.chnName = "Camera 02";
        row.alarmTime = "2026-01-02 03:04:05";
        row.alarmType = ALARM_TYPE_INTRUSION;
        row.picture.path = QStringLiteral("Alarm_1");
        row.picture.bytes = csvExportJpeg();
        // A device off line exports the rows of the page on show.
        thread.deviceStatus = 1;
        // The rows are handed over directly, so this export needs no behaviour record in the
        // service.
        thread.pageRows = {row, row};
        return runExport(thread, path);
    }) << 0 << true;
    QTest::newRow("vehicle members") << Exporter([this](const QString& path) {
        VehicleLibForm page;
        page.ResetQuery();
        page.OnQueryLib(m_vehicleLib);
        // Answers the page's question for a file name in place of a user. The path is copied into
        // the handler, which the runner keeps after this statement.
        ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
            [path](QWidget*, const QString&, const QString&, const QString&) { return path; }));
        page.Button(QStringLiteral("btnBatchExport"))->click();
        ModalRunner::Process().AnswerFiles(nullptr);
        // The export goes on after the click, so the page has to live until it is no longer busy.
        // qWaitFor keeps events running meanwhile and gives false after 20 seconds.
        return QTest::qWaitFor([&] { return !page.IsBusy(); }, 20000);
    }) << 0 << false;
    QTest::newRow("people counting report") << Exporter([this](const QString& path) {
        PassengerReport report;
        report.Panel()->SetCheckedItems({m_counting}, TREE_NODE_CHANNEL);
        // The unit is found by its data, so neither its position nor its text in the box matters.
        report.UnitBox()->setCurrentIndex(report.UnitBox()->findData(int(TRAFFIC_UNIT_HOUR)));
        const QDate day(2025, 3, 12);
        report.RangeSelector()->SetTimeRange(QDateTime(day, QTime(8, 0)),
                                             QDateTime(day, QTime(12, 0)));
        report.CountButton()->click();
        // The export takes what the search found, so the search must have ended with at least one
        // row before the button is clicked.
        if (!QTest::qWaitFor([&] { return !report.Searching(); }, 20000) || report.Rows().isEmpty())
            return false;
        ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
            [path](QWidget*, const QString&, const QString&, const QString&) { return path; }));
        report.ExportButton()->click();
        ModalRunner::Process().AnswerFiles(nullptr);
        // Nothing waits here: the file has to exist as soon as the click returns.
        return QFile::exists(path);
    }) << 1 << false;
}

void CsvExportsTest::rowsHaveTheHeadersFields()
{
    QFETCH(Exporter, exporter);
    QFETCH(int, leadingLines);
    QFETCH(bool, headerEndsWithSeparator);
    // The row's tag names its file. A slash would point into a folder that does not exist, so
    // "entry/exit records" becomes "entry_exit records.csv".
    const QString path = m_dir.filePath(
        QString::fromLatin1(QTest::currentDataTag()).replace('/', '_') + ".csv");
    QVERIFY(exporter(path));
    QList<QStringList> rows;
    QString error;
    QVERIFY2(CsvReader::ReadFile(path, rows, error), qPrintable(error));
    rows = rows.mid(leadingLines);
    // A header and at least one data row must remain; with the header alone the loop below would
    // check nothing and the test would pass.
    QVERIFY(rows.size() >= 2);
    QStringList header = rows.takeFirst();
    // A header line "a,b," is read as three fields, the last one empty. Dropping that one leaves
    // two titles, which is what the data rows are measured against.
    if (headerEndsWithSeparator) {
        QCOMPARE(header.last(), QString());
        header.removeLast();
    }
    // Catches a separator after the last title in the exports that should have none, and a missing
    // title in any of them.
    QVERIFY(!header.contains(QString()));
    // Rows in the message are counted from 1 at the first data row, without the header. The fields
    // are joined with a bar so that a comma inside a value is not taken for a field boundary.
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY2(rows.at(i).size() == header.size(),
                 qPrintable(QStringLiteral("row %1 has %2 fields, the header %3: %4")
                                .arg(i + 1)
                                .arg(rows.at(i).size())
                                .arg(header.size())
                                .arg(rows.at(i).join(QLatin1Char('|')))));
}

HALVERN_TEST_MAIN(CsvExportsTest)
#include "tst_csv_exports.moc"
