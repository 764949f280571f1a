// Pictures of the vehicle page in the White and in the Black skin: its five
// tabs (libraries with their vehicles, monitoring tasks, the live tab with the
// plates a camera recognised while it was subscribed, alarm and passing
// records found by a search), the "Add Monitoring Task" dialog and the
// "Vehicle Info" dialog. The
// pictures go to HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh
// sets it and runs this under a virtual display), else to the test's own
// data folder.

#include "app/single_application.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "svc_vehicles.h"
#include "test_env.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_lib_dialogs.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_record_pages.h"
#include "widgets/combo_box_ex.h"

#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using HalvernTest::lib;

class TestVehicleScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    CHN_ID plateCamera = -1;

public:
    explicit TestVehicleScreenshot(SingleApplication* application)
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
                                {"PlateCameras", "1"},
                                {"PlatesPerMinute", 600},
                                {"VehicleTaskMs", 10}});
        QCOMPARE(HalvernTest::lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<long long> devices;
        HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        for (long long dev : devices) {
            std::list<CChannelBean> chans;
            HalvernTest::lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
            for (const CChannelBean& c : chans)
                if (c.ability & SvcVehicles::kPlateAbility)
                    plateCamera = c.chnId;
        }
        QVERIFY(plateCamera != -1);
        // A library of a dozen vehicles, watched by a match and a not-match task.
        SvcVehicles veh;
        CVehicleLibInfo lib;
        lib.strLibName = "Staff cars";
        QCOMPARE(veh.VehicleAddLib(lib), 0);
        std::list<CVehicleInfo> cars;
        for (int i = 1; i <= 12; ++i) {
            CVehicleInfo v;
            v.strPlateNo = QStringLiteral("SC%1").arg(i, 4, 10, QLatin1Char('0')).toStdString();
            v.nPlateColor = i % 5;
            v.nVehicleType = i % 7;
            v.nVehicleColor = i % 9;
            cars.push_back(v);
        }
        std::list<CBatchTaskResult> added;
        QCOMPARE(veh.BatchAddVehicle(lib.lLibId, cars, added), 0);
        for (int type = 0; type < 2; ++type) {
            CVehicleTaskInfo t;
            t.strTaskName = type == 0 ? "Staff arrivals" : "Visitors";
            t.nStatus = 1;
            t.nStartTime = 978307200;
            t.nEndTime = 2114380799;
            t.nAlarmType = type;
            t.nReason = type == 0 ? 1 : SvcVehicles::kNoReason;
            t.lLibId = lib.lLibId;
            QCOMPARE(veh.VehicleAddTaskInfo(t), 0);
        }
    }
    void cleanupTestCase()
    {
        HalvernTest::lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    void shots_data() { HalvernTest::addSkinRows(); }
    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        VehicleForm page;
        page.resize(1280, 800);
        page.RefreshPage();
        QCOMPARE(page.Tabs()->count(), 5);
        auto shoot = [&](QWidget& w, const QString& what) {
            return !HalvernTest::saveScreenshot(w, outDir,
                                                QStringLiteral("vehicle_%1_%2.png").arg(what, name))
                        .isNull();
        };

        // Live: the camera subscribed until alarms of both kinds and a few
        // passing snapshots came in.
        VehicleLiveForm* live = page.LivePage();
        page.Tabs()->setCurrentIndex(2);
        const N_HWND pane = N_HWND(0x5e01);
        live->OnPanelPlayChange(VIDEO_PLAY_LIVE, plateCamera, pane);
        const bool filled = QTest::qWaitFor(
            [&] { return live->Snapshots().size() >= 4 && !live->Unmatched().isEmpty(); }, 30000);
        live->OnPanelPlayChange(VIDEO_PLAY_NONE, plateCamera, pane);
        QVERIFY(filled);
        QVERIFY(shoot(page, QStringLiteral("live")));

        page.Tabs()->setCurrentIndex(0);
        QVERIFY(shoot(page, QStringLiteral("libraries")));
        page.Tabs()->setCurrentIndex(1);
        page.TaskPage()->ResetTaskList();
        QTRY_VERIFY(page.TaskPage()->Table()->rowCount() >= 2);
        QVERIFY(shoot(page, QStringLiteral("tasks")));

        VehicleRecordPage* records[] = {page.AlarmPage(), page.PassingPage()};
        const char* const kinds[] = {"alarms", "passing"};
        for (int i = 0; i < 2; ++i) {
            page.Tabs()->setCurrentIndex(3 + i);
            VehicleRecordPage* search = records[i];
            search->StartEdit()->setDateTime(QDateTime::currentDateTime().addSecs(-3600));
            search->EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(3600));
            // Not-match alarms are the ones every invented plate raises.
            if (i == 0)
                search->AlarmTypeBox()->setCurrentIndex(1);
            QTest::mouseClick(search->SearchButton(), Qt::LeftButton);
            // The search reads its first page on its own thread.
            QTRY_VERIFY_WITH_TIMEOUT(search->Table()->rowCount() > 0, 20000);
            QVERIFY(shoot(page, QLatin1String(kinds[i])));
        }

        VehicleConfigDialog task(&page);
        QVERIFY(shoot(task, QStringLiteral("task_dialog")));
        task.reject();

        CVehicleInfo fresh;
        VehicleLibBatchAddDlg vehicle(&fresh, 1, -1, &page);
        QVERIFY(shoot(vehicle, QStringLiteral("vehicle_dialog")));
        vehicle.reject();
    }
};

HALVERN_SCREENSHOT_MAIN(TestVehicleScreenshot)
#include "tst_vehicle_screenshot.moc"
