// Pictures of the face library page (its persons as a table and as picture
// cards), of the import dialog after an import with failures and of the
// monitoring-task page with a task's members shown, in the White
// and in the Black skin, the skin applied the way the client applies it. The
// pictures go to HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh
// sets it and runs this under a virtual display), else to the test's own data
// folder.

#include "app/single_application.h"
#include "face/face_config_form.h"
#include "face/face_import_dlg.h"
#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face/face_person_csv.h"
#include "face_site.h"
#include "page_said.h"
#include "skin_switch.h"
#include "widgets/custom_table_wdt.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

class TestFaceScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    COMMON_ID lib = -1;
    long long channel = -1;

    void save(QWidget& w, const QString& file)
    {
        QVERIFY2(!HalvernTest::saveScreenshot(w, outDir, file).isNull(), qPrintable(file));
        w.close();
    }

public:
    explicit TestFaceScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        QVERIFY(FaceTest::startSite());
        lib = FaceTest::addLib(FaceTest::deviceNamed("Camera 01"), QStringLiteral("Staff"));
        const char* names[] = {"Li Wei",    "Anna Berg",   "Bo Chen",  "Carla Diaz", "Dev Patel",
                               "Emma Roth", "Farid Nouri", "Grace Ho", "Hugo Lind",  "Ines Sol"};
        for (int i = 0; i < 10; ++i) {
            CFaceInfo f;
            f.name = names[i];
            f.gender = 1 + i % 2;
            f.birth = "1985-04-1" + std::to_string(i);
            f.idNo = "11010119850" + std::to_string(400 + i);
            f.picture.bytes = FaceTest::jpeg(120 + 4 * i, 160);
            std::list<CFaceInfo> faces{f};
            std::list<CBatchTaskResult> results;
            QCOMPARE(FaceTest::service()->BatchAddFace(lib, faces, results), 0);
        }
        channel = HalvernTest::firstChannelOf("Camera 01");
        CFaceTaskInfo task;
        task.name = "Front door";
        task.remarks = "Staff entrance";
        task.threshold = 80;
        task.libIds = {lib};
        QCOMPARE(FaceTest::service()->FaceAddTaskInfo(channel, task), 0);
    }
    void cleanupTestCase() { FaceTest::stopSite(); }
    void shots_data() { HalvernTest::addSkinRows(); }
    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        {
            FaceLibForm page;
            page.resize(1600, 900);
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
            csv.write("Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,"
                      "Province,City,ID Type (ID Card  Passport  Driver's License  Other),"
                      "ID No.,Image Path\n"
                      "Jon,Male,20000230,,,,ID Card,1,\n,Female,,,,,,2,\n");
            csv.close();
            HalvernTest::PageSaid said;
            FaceImportDlg dialog(lib, FacePersonCsv::ColumnKinds());
            dialog.SetTargetLibIds({lib});
            dialog.InitResultColumns();
            dialog.SetFilePath(file);
            dialog.ImportButton()->click();
            QTRY_VERIFY(dialog.IsFinished());
            QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
            QFile::remove(file);
            save(dialog, QStringLiteral("face_import_%1.png").arg(name));
        }
        {
            FaceConfigForm page;
            page.resize(1600, 900);
            page.ResetTaskList();
            page.ChannelPanel()->OnSetSelectChn(channel);
            emit page.ChannelPanel()->sel_changed();
            QCOMPARE(page.Table()->rowCount(), 1);
            page.OnSetTableDetails(0);
            page.OnExpandRow(0);
            save(page, QStringLiteral("face_tasks_%1.png").arg(name));
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestFaceScreenshot)
#include "tst_face_screenshot.moc"
