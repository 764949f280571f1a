// Pictures of the face library page (its persons as a table and as picture
// cards), of the import dialog after an import with failures and of the
// monitoring-task page with a task's members shown, in the White
// and in the Black skin, the skin applied the way the client applies it. The
// pictures go to HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh
// sets it and runs this under a virtual display), else to the test's own data
// folder.

#include "access/access_live_form.h"
#include "access/access_record_detail.h"
#include "access/access_record_form.h"
#include "access_lib/access_face_lib_form.h"
#include "access_lib/access_face_lib_member_model.h"
#include "app/single_application.h"
#include "face/face_config_form.h"
#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face/face_lib_member_model.h"
#include "face/face_live_form.h"
#include "face/face_record_pages.h"
#include "face_site.h"
#include "imports/face_import_dlg.h"
#include "imports/face_person_csv.h"
#include "page_said.h"
#include "skin_switch.h"
#include "widgets/custom_table_wdt.h"

#include "widgets/custom_table_wdt.h"
#include "widgets/scope_select_wgt.h"

#include "../../../svc/src/face_capture.h"

#include <QDateTimeEdit>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The site is built once in initTestCase and shared by both skin rows. In shots a page lives in
// its own block and is destroyed before the next is made; what a later page needs, such as the
// records a search found, is kept outside the block. The ids below stay -1 until the setup has
// created what they refer to.
class TestFaceScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    COMMON_ID lib = -1;
    long long channel = -1;
    long long member = -1;
    long long door = -1;
    long long accessLib = -1;

    // A failed QVERIFY2 leaves this helper, not the caller: the failure is recorded and shots goes
    // on to its next step.
    void save(QWidget& w, const QString& file)
    {
        QVERIFY2(!HalvernTest::saveScreenshot(w, outDir, file).isNull(), qPrintable(file));
        w.close();
    }

public:
    // The application object is kept because switchSkin needs it in shots.
    explicit TestFaceScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        // The site has to run before the library calls below. A failure here makes Qt Test skip
        // the pictures altogether.
        QVERIFY(FaceTest::startSite());
        lib = FaceTest::addLib(FaceTest::deviceNamed("Camera 01"), QStringLiteral("Staff"));
        const char* names[] = {"Li Wei",    "Anna Berg",   "Bo Chen",  "Carla Diaz", "Dev Patel",
                               "Emma Roth", "Farid Nouri", "Grace Ho", "Hugo Lind",  "Ines Sol"};
        // The persons are derived from the index: for i = 3 the gender is 2, the birth date
        // 1985-04-13 and the picture 132 pixels wide. The date is valid just while i has one
        // digit.
        for (int i = 0; i < 10; ++i) {
            CFaceInfo f;
            f.name = names[i];
            f.gender = 1 + i % 2;
            f.birth = "1985-04-1" + std::to_string(i);
            f.idNo = "11010119850" + std::to_string(400 + i);
            f.picture.bytes = FaceTest::jpeg(120 + 4 * i, 160);
            std::list<CFaceInfo> faces{f};
            std::list<CBatchTaskResult> results;
            // The call's return value covers the batch; the new person's id comes back in the
            // result entry, and the first one is kept as the member to capture.
            QCOMPARE(HalvernTest::lib()->BatchAddFace(lib, faces, results), 0);
            if (member < 0)
                member = results.front().lId;
        }
        channel = HalvernTest::firstChannelOf("Camera 01");
        CFaceTaskInfo task;
        task.name = "Front door";
        task.remarks = "Staff entrance";
        task.threshold = 80;
        // The task watches the library that holds the member, which is what links a capture of
        // that person to this task.
        task.libIds = {lib};
        QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(channel, task), 0);
        // Captures of the member (alarms of the task) and of strangers, and
        // passes at the door terminal.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Even rounds capture the member, odd ones strangers 1, 3, 5 and 7. The times run from 300
        // to 293 seconds ago, one second apart, well inside the hour the record pages search.
        for (int i = 0; i < 8; ++i) {
            svc::FaceCaptureSpec spec;
            spec.seed = 70u + unsigned(i);
            if (i % 2 == 0)
                spec.personId = member;
            else
                spec.stranger = i;
            spec.when = now - 300 + i;
            QCOMPARE(svc::captureFace(channel, spec), 0);
        }
        std::list<long long> doors;
        HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, doors);
        QVERIFY(!doors.empty());
        door = doors.front();
        CFaceLibInfo doorLib;
        doorLib.name = QStringLiteral("Entrance");
        doorLib.type = 3;
        QCOMPARE(HalvernTest::lib()->AccessAddLib(door, doorLib), 0);
        // AccessAddLib writes the new id into the object passed to it, so it can be read after the
        // call has succeeded.
        accessLib = doorLib.id;
        for (int i = 0; i < 10; ++i) {
            CFaceInfo f;
            f.name = names[i];
            f.number = QStringLiteral("E%1").arg(100 + i);
            f.idNo = "11010119850" + std::to_string(400 + i);
            f.icNo = "7700" + std::to_string(10 + i);
            // Persons 0, 3, 6 and 9 carry a remark, so the table shows filled and empty cells.
            f.remarks = i % 3 == 0 ? QStringLiteral("Visitor") : QString();
            f.picture.path = QStringLiteral("door_%1.jpg").arg(i);
            f.picture.bytes = FaceTest::jpeg(120 + 4 * i, 160);
            std::list<CFaceInfo> faces{f};
            std::list<CBatchTaskResult> results;
            QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(accessLib, faces, results), 0);
        }
        // The seeds 170 to 175 do not overlap with the 70 to 77 of the channel captures.
        for (int i = 0; i < 6; ++i) {
            svc::FaceCaptureSpec spec;
            spec.seed = 170u + unsigned(i);
            spec.stranger = i;
            spec.when = now - 200 + i;
            QCOMPARE(svc::captureAccessPass(door, spec), 0);
        }
    }
    void cleanupTestCase() { FaceTest::stopSite(); }
    // The rows supply the two columns that shots fetches: the skin number and the name that goes
    // into the picture files.
    void shots_data() { HalvernTest::addSkinRows(); }
    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        // The skin is switched before the pages of this row are made, so a picture does not mix
        // two skins.
        QVERIFY(HalvernTest::switchSkin(app, skin));
        {
            FaceLibForm page;
            page.resize(1600, 900);
            // Emitting the list's own signal stands in for a user picking the library. The member
            // count is checked right after, so the query has to finish within the emit.
            emit page.LibList()->query_lib(lib);
            QCOMPARE(page.Members().size(), 10);
            save(page, QStringLiteral("face_library_table_%1.png").arg(name));
        }
        {
            FaceLibForm page;
            page.resize(1600, 900);
            emit page.LibList()->query_lib(lib);
            page.PictureButton()->click();
            save(page, QStringLiteral("face_library_cards_%1.png").arg(name));
        }
        {
            const QString file = outDir + QStringLiteral("/face_import_%1.csv").arg(name);
            QFile csv(file);
            QVERIFY(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The first person has 30 February as birth date and no image; the second has no name
            // and no ID type.
            csv.write("Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,"
                      "Province,City,ID Type (ID Card  Passport  Driver's License  Other),"
                      "ID No.,Image Path\n"
                      "Jon,Male,20000230,,,,ID Card,1,\n,Female,,,,,,2,\n");
            csv.close();
            // Set up ahead of the dialog, so it is in place when the import reports its outcome.
            HalvernTest::PageSaid said;
            FaceImportDlg dialog(lib, FacePersonCsv::ColumnKinds());
            dialog.SetTargetLibIds({lib});
            dialog.InitResultColumns();
            dialog.SetFilePath(file);
            dialog.ImportButton()->click();
            // The import is awaited by polling: QTRY_VERIFY keeps the event loop running until the
            // condition holds or its time runs out.
            QTRY_VERIFY(dialog.IsFinished());
            // Both lines fail: the dialog lists why.
            QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
            QCOMPARE(said.pops.first().second,
                     QStringLiteral("No person was added. The failed items say why."));
            // The list was just input; removing it leaves the pictures in the output folder.
            QFile::remove(file);
            save(dialog, QStringLiteral("face_import_%1.png").arg(name));
        }
        {
            FaceConfigForm page;
            page.resize(1600, 900);
            page.ResetTaskList();
            // A click lands on a built tree; a pick made before the build waits for it.
            page.ChannelPanel()->Model();
            page.ChannelPanel()->OnSetSelectChn(channel);
            // The selection is set in code, so the panel's signal is emitted by hand to make the
            // page load the channel's tasks. The setup created one task, hence one row.
            emit page.ChannelPanel()->sel_changed();
            QCOMPARE(page.Table()->rowCount(), 1);
            page.OnSetTableDetails(0);
            page.OnExpandRow(0);
            save(page, QStringLiteral("face_tasks_%1.png").arg(name));
        }
        // Declared outside the block because the search page is gone by the time the live page
        // shows these records.
        QList<CFaceRecordLogInfo> alarms;
        {
            FaceRecordForm page;
            page.resize(1600, 900);
            page.show();
            // The range runs from an hour ago to ten minutes ahead, so captures dated a few
            // minutes back stay inside it even when the run is slow.
            page.StartEdit()->setDateTime(QDateTime::currentDateTime().addSecs(-3600));
            page.EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(600));
            QSignalSpy done(&page, &FaceRecordSearch::searchFinished);
            page.SearchButton()->click();
            // wait() counts signals that arrive after it is called. The search therefore has to
            // finish through the event loop; one finishing inside click() would let this time out.
            QVERIFY(done.wait(20000));
            QVERIFY(!page.Cards().isEmpty());
            alarms = page.Records();
            // With the further conditions open: every condition in view.
            page.MoreButton()->click();
            save(page, QStringLiteral("face_alarm_records_%1.png").arg(name));
        }
        {
            FaceLiveForm page;
            page.resize(1600, 900);
            for (const CFaceRecordLogInfo& r : alarms)
                page.HandleRecord(r);
            save(page, QStringLiteral("face_live_%1.png").arg(name));
        }
        // The page opens as a table; the second round presses the button that turns it into cards.
        for (bool pictures : {false, true}) {
            AccessFaceLibForm page;
            page.resize(1600, 900);
            page.slotQueryLib(accessLib);
            QCOMPARE(page.Members().size(), 10);
            if (pictures)
                page.PictureButton()->click();
            save(page,
                 QStringLiteral("access_library_%1_%2.png")
                     .arg(pictures ? QStringLiteral("cards") : QStringLiteral("table"), name));
        }
        QList<CFaceRecordLogInfo> passes;
        {
            AccessRecordForm page;
            page.resize(1600, 900);
            page.TimeRange()->SetTimeRange(QDateTime::currentDateTime().addSecs(-3600),
                                           QDateTime::currentDateTime().addSecs(600));
            page.SearchButton()->click();
            // Unlike the alarm search, this one is checked without waiting, so its rows must be
            // there when click() returns.
            QVERIFY(page.Table()->rowCount() > 0);
            passes = page.Records();
            save(page, QStringLiteral("access_records_%1.png").arg(name));
            // save has closed the page, which hides it but does not destroy it: it lives on the
            // stack until the block ends, and click() works on a hidden button.
            page.DetailsButton(0)->click();
            save(*page.Detail(), QStringLiteral("access_pass_details_%1.png").arg(name));
        }
        {
            AccessLiveForm page;
            page.resize(1600, 900);
            // Taken by value so that setting the flag bit does not change the stored list. The
            // other bits are kept: 0x1 becomes 0x3.
            for (CFaceRecordLogInfo r : passes) {
                r.flags |= 0x2;
                page.HandlePass(r);
            }
            save(page, QStringLiteral("access_live_%1.png").arg(name));
        }
    }
};

// This main hands the SingleApplication to the constructor, which the plain test main of the
// neighbouring tests is not used for.
HALVERN_SCREENSHOT_MAIN(TestFaceScreenshot)
#include "tst_face_screenshot.moc"
