// Rows of the device status window: the table's texts for devices and
// cameras, and the refresh task that asks the library in batches of four.

#include "common/clock_timer.h"
#include "device/dev_status_model.h"
#include "device/refresh_status_thread.h"
#include "device/status_window.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QPointer>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

namespace {

CDevStatusBean deviceRow(int kind, int status = 0)
{
    CDevStatusBean r;
    r.devInfo.kind = kind;
    r.devInfo.status = status;
    r.devInfo.name = "Device";
    r.devInfo.address = "10.0.0.1";
    return r;
}

CDevStatusBean cameraRow(const std::string& code, int status)
{
    CDevStatusBean r;
    r.nRowType = 0;
    r.cameraInfo.key = code;
    r.cameraInfo.name = "Cam";
    r.cameraInfo.status = status;
    return r;
}

} // namespace

class DeviceStatusRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 1}, {"RecorderChannels", 2}, {"Cameras", 2}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void cellTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("storageStatus");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("usedOrFree");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("remark");
        QTest::newRow("recorder disks") << 1 << 0 << 2 << 4096 << 1000 << "NVR"
                                        << "Normal(3GB/4GB)"
                                        << "";
        QTest::newRow("camera card") << 2 << 0 << 2 << 30436 << 29000 << "IPC"
                                     << "Normal(28GB/30GB)"
                                     << "";
        QTest::newRow("no data") << 36869 << 0 << -1 << 0 << 0 << "NVR"
                                 << "--"
                                 << "";
        QTest::newRow("no disk") << 1 << 0 << 0 << 0 << 0 << "NVR"
                                 << "No Disk"
                                 << "";
        QTest::newRow("no card") << 36868 << 0 << 0 << 0 << 0 << "IPC"
                                 << "No SD Card"
                                 << "";
        QTest::newRow("disk abnormal") << 1 << 0 << 1 << 0 << 0 << "NVR"
                                       << "Disk Abnormal"
                                       << "";
        QTest::newRow("card abnormal") << 2 << 0 << 1 << 0 << 0 << "IPC"
                                       << "SD Card Abnormal"
                                       << "";
        QTest::newRow("access") << 12288 << 5095 << 2 << 4096 << 1000 << "Unknown"
                                << ""
                                << "Alarm subscription failed";
    }

    void cellTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(int, storageStatus);
        QFETCH(int, total);
        QFETCH(int, usedOrFree);
        QFETCH(QString, type);
        QFETCH(QString, storage);
        QFETCH(QString, remark);
        CDevStatusBean r = deviceRow(kind, status);
        r.diskInfo.status = storageStatus;
        r.diskInfo.totalMB = total;
        r.diskInfo.usedMB = usedOrFree;
        r.sdCardInfo.status = storageStatus;
        r.sdCardInfo.totalMB = total;
        r.sdCardInfo.freeMB = usedOrFree;
        QList<CDevStatusBean> rows{r};
        EncodeDevStatusModelEx model(nullptr, &rows);
        QCOMPARE(model.data(model.index(0, EncodeDevStatusModelEx::COL_TYPE)).toString(), type);
        QCOMPARE(model.data(model.index(0, EncodeDevStatusModelEx::COL_STORAGE)).toString(),
                 storage);
        QCOMPARE(model.data(model.index(0, EncodeDevStatusModelEx::COL_REMARKS)).toString(),
                 remark);
        QVERIFY(model.data(model.index(0, EncodeDevStatusModelEx::COL_STATUS)).toBool());
    }

    void cameraRows()
    {
        QList<CDevStatusBean> rows{cameraRow("a", 1), cameraRow("b", 0), cameraRow("c", 2)};
        rows[0].nRecording = 1;
        EncodeDevStatusModelEx model(nullptr, &rows);
        const int rec = EncodeDevStatusModelEx::COL_RECORDING;
        QCOMPARE(model.data(model.index(0, rec)).toString(), QString("true"));
        QCOMPARE(model.data(model.index(1, rec)).toString(), QString("NA"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("Camera"));
        // The status column tests for 1, the colour for 0.
        QVERIFY(!model.data(model.index(2, EncodeDevStatusModelEx::COL_STATUS)).toBool());
        QCOMPARE(model.data(model.index(2, 0), Qt::ForegroundRole),
                 model.data(model.index(0, 0), Qt::ForegroundRole));
        QVERIFY(model.data(model.index(1, 0), Qt::ForegroundRole)
                != model.data(model.index(0, 0), Qt::ForegroundRole));
        QVERIFY(!model.data(model.index(3, 0)).isValid());
    }

    void rowsRunInBatchesOfFour()
    {
        QList<CDevStatusBean> rows;
        for (int i = 0; i < 9; ++i)
            rows << cameraRow(std::to_string(i), 1);
        QList<int> sizes;
        for (const auto& b : RefreshStatusThread::SplitBatches(rows))
            sizes << b.size();
        QCOMPARE(sizes, (QList<int>{4, 4, 1}));
        QVERIFY(RefreshStatusThread::SplitBatches({}).isEmpty());
    }

    void refreshReportsStorageAndRecording()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        CDevStatusBean recorder = deviceRow(1);
        QCOMPARE(svc->DevGetElement(HalvernTest::deviceNamed("NVR 01"), recorder.devInfo), 0);
        CDevStatusBean camera = deviceRow(2);
        QCOMPARE(svc->DevGetElement(HalvernTest::deviceNamed("Camera 01"), camera.devInfo), 0);
        RefreshStatusThread task;
        QSignalSpy disks(&task, &RefreshStatusThread::disk_status_changed);
        QSignalSpy cards(&task, &RefreshStatusThread::sigSDCardStatusChanged);
        QSignalSpy recording(&task, &RefreshStatusThread::rec_status_changed);
        task.SetDevices({recorder, camera});
        task.start();
        QTRY_COMPARE(disks.size(), 1);
        QTRY_COMPARE(cards.size(), 1);
        QCOMPARE(disks.at(0).at(0).value<qint64>(), recorder.devInfo.id);
        QCOMPARE(disks.at(0).at(1).value<CDiskListInfo>().status, 2);
        QCOMPARE(cards.at(0).at(1).value<CSDCardListInfo>().status, 2);
        // Both record and were marked idle: both are reported.
        QTRY_COMPARE(recording.size(), 2);
        QVERIFY(recording.at(0).at(1).toBool());
    }

    void windowListsDevicesAndExpandsCameras()
    {
        CStatusWindow window;
        window.LoadDevices();
        // Device rows only until one is expanded; the access terminal too.
        QStringList names;
        for (const CDevStatusBean& r : window.VisibleRows())
            names << QString::fromStdString(r.devInfo.name);
        QVERIFY(names.contains("NVR 01"));
        QVERIFY(names.contains("Camera 01"));
        for (const CDevStatusBean& r : window.VisibleRows())
            QCOMPARE(r.nRowType, 1);
        const int nvr = names.indexOf("NVR 01");
        const int before = window.VisibleRows().size();
        window.OnExpandRow(nvr);
        QCOMPARE(window.VisibleRows().size(), before + 2);
        QCOMPARE(window.VisibleRows().at(nvr + 1).nRowType, 0);
        QCOMPARE(window.Model()
                     ->data(window.Model()->index(nvr, 0), EncodeDevStatusModelEx::ROLE_EXPAND)
                     .toInt(),
                 2);
        window.OnExpandRow(nvr);
        QCOMPARE(window.VisibleRows().size(), before);

        // The refresh fills storage and recording by queued signals.
        QTRY_COMPARE(window.Model()
                         ->data(window.Model()->index(nvr, EncodeDevStatusModelEx::COL_STORAGE))
                         .toString(),
                     QString("Normal(3GB/4GB)"));
        QCOMPARE(window.StorageToolTip(nvr), QString("Disk1 : Running\nDisk2 : Running"));
        const int cam = names.indexOf("Camera 01");
        QTRY_VERIFY(window.Model()
                        ->data(window.Model()->index(cam, EncodeDevStatusModelEx::COL_STORAGE))
                        .toString()
                        .startsWith("Normal("));
        QVERIFY(window.StorageToolTip(cam).startsWith("Video : "));
    }

    void windowRefreshesEveryTenToNinetyNineSeconds()
    {
        CStatusWindow window;
        auto* spin = window.findChild<QSpinBox*>("spinBox");
        QCOMPARE(spin->value(), 30);
        QCOMPARE(spin->minimum(), 10);
        QCOMPARE(spin->maximum(), 99);
        QVERIFY(!window.RefreshTimer()->isActive());
        spin->setValue(12);
        QCOMPARE(window.RefreshTimer()->interval(), 12000);
    }

    // Fault guarded: the rows' delegate had no owner and outlived the window.
    void windowTakesItsDelegateAndModelAlong()
    {
        auto* window = new CStatusWindow;
        window->LoadDevices();
        auto* view = window->findChild<QTableView*>();
        QVERIFY(view);
        const QPointer<QAbstractItemDelegate> delegate = view->itemDelegate();
        const QPointer<QAbstractItemModel> model = view->model();
        QVERIFY(delegate);
        QVERIFY(model);
        delete window;
        QVERIFY(delegate.isNull());
        QVERIFY(model.isNull());
    }

    // Fault guarded: batches still running reported to a destroyed owner.
    void destroyingTheTaskStopsItsBatches()
    {
        // Rows marked recording that are not: each one is reported.
        QList<CDevStatusBean> rows;
        for (int i = 0; i < 64; ++i) {
            rows << cameraRow("no camera " + std::to_string(i), 1);
            rows.last().nRecording = 1;
        }
        std::atomic<int> reports{0};
        int atDestruction = 0;
        {
            RefreshStatusThread task;
            connect(
                &task, &RefreshStatusThread::rec_status_changed, &task, [&reports] { ++reports; },
                Qt::DirectConnection);
            task.SetDevices(rows);
            task.start();
            QTRY_VERIFY(reports > 0);
        }
        atDestruction = reports;
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        // Nothing ran on after the task was gone.
        QCOMPARE(int(reports), atDestruction);
    }
};

HALVERN_TEST_MAIN(DeviceStatusRowsTest)
#include "tst_device_status_rows.moc"
