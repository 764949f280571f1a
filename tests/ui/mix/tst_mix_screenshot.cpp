// Pictures of the mixed-traffic page in the White and in the Black skin: the
// live tab with the snapshots a structured-data camera reported while it was
// subscribed, and each record search with the records stored today. The
// pictures go to HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh
// sets it and runs this under a virtual display), else to the test's own
// data folder.

#include "app/single_application.h"
#include "library_under_test.h"
#include "mix/mix_detection_form.h"
#include "mix/mix_live_form.h"
#include "mix/mix_record_search.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

using HalvernTest::lib;

// Runs shots() once per row of addSkinRows(). Each row switches the skin, builds a page of its
// own, saves the live tab and then one picture per record search. The service, the login and the
// camera in structured are set up once and shared by the rows.
class TestMixScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    // Stays -1 until initTestCase() finds an online camera whose structData is 1, and the run
    // stops there if none does.
    CHN_ID structured = -1;

public:
    explicit TestMixScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        HalvernTest::writeSite({{"Recorders", 0},
                                {"Cameras", 2},
                                {"OfflineCameras", ""},
                                {"StructuredCameras", "1"},
                                {"DetectionsPerMinute", 1200}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // A channel whose info cannot be read is passed over, and if several match, the last one
        // is kept.
        for (long long chn : HalvernTest::onlineCameras(2)) {
            CBehaviorChannelInfo info;
            if (lib()->GetBehaviorChannelInfo(chn, info) == 0 && info.structData == 1)
                structured = chn;
        }
        QVERIFY(structured != -1);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    void shots_data() { HalvernTest::addSkinRows(); }
    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        MixDetectionForm page;
        page.resize(1280, 800);
        page.RefreshPage();
        MixDetectionLiveForm* live = page.LiveView();
        // The start and the stop below must carry the same handle, as they speak of one pane. No
        // widget is made for it here.
        const N_HWND pane = N_HWND(0x5c01);
        live->OnPanelPlayChange(VIDEO_PLAY_LIVE, structured, pane);
        // Checks the lists again and again for up to 20 seconds, and goes on as soon as 4 persons,
        // 3 vehicles and 2 faces are in.
        const bool filled = QTest::qWaitFor(
            [&] {
                return live->Persons().size() >= 4 && live->Vehicles().size() >= 3
                       && live->Faces().size() >= 2;
            },
            20000);
        Q_UNUSED(filled) // checked below, for the lists the picture needs
        live->OnPanelPlayChange(VIDEO_PLAY_NONE, structured, pane);
        // Faces are waited for but not required: 4 persons, 3 vehicles and 1 face after the full
        // wait still give a picture.
        QVERIFY(live->Persons().size() >= 4 && live->Vehicles().size() >= 3);
        page.Tabs()->setCurrentIndex(0);
        QVERIFY(
            !HalvernTest::saveScreenshot(page, outDir, QStringLiteral("mix_live_%1.png").arg(name))
                 .isNull());

        page.Tabs()->setCurrentIndex(1);
        MixDetectionVideoStructForm* records = page.RecordsView();
        const char* const kinds[] = {"vehicle", "person", "face"};
        // The index i picks the button, the expected stack page and the word in the file name, so
        // buttons and kinds must keep the order of the pages in the stack.
        for (int i = 0; i < 3; ++i) {
            QPushButton* buttons[] = {records->VehicleButton(), records->PersonButton(),
                                      records->FaceButton()};
            QTest::mouseClick(buttons[i], Qt::LeftButton);
            QCOMPARE(records->Stack()->currentIndex(), i);
            auto* search = qobject_cast<MixRecordSearch*>(records->Stack()->widget(i));
            // The button is found by its object name, so renaming it in the form breaks this step.
            QTest::mouseClick(search->findChild<QPushButton*>(QStringLiteral("queryBtn")),
                              Qt::LeftButton);
            // Read straight after the click without waiting, so the search must have filled its
            // records by the time the click returns.
            QVERIFY(search->RecordCount() > 0);
            // For i = 1 the file is mix_records_person_, then the name of the skin row, then .png.
            // A null result means no picture and fails the row.
            QVERIFY(!HalvernTest::saveScreenshot(
                         page, outDir,
                         QStringLiteral("mix_records_%1_%2.png").arg(QLatin1String(kinds[i]), name))
                         .isNull());
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestMixScreenshot)
#include "tst_mix_screenshot.moc"
