// Recording and storage state of the simulated devices, as the device status
// window asks for them: disks of recorders and SD cards of cameras from
// simulator.ini, recording from the cameras' state.

#include "service_manager.h"
#include "sim_site.h"
#include "svc_device_status.h"
#include "test_env.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

// Sets up a simulated site with one recorder and four cameras, then asks the service for disk, SD
// card and recording state and compares the answers with what the settings file describes.
// initTestCase writes the storage values before the service starts and then renames one camera, so
// that it matches a card entry in that file. The tests after it find devices by name and read
// their state, without changing the site. They share the single service instance, which
// cleanupTestCase removes.
class DeviceStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite(
            {{"Recorders", 1}, {"RecorderChannels", 2}, {"Cameras", 4}, {"OfflineCameras", "3"}});
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.beginGroup("Storage");
        ini.setValue("DiskCount", 2);
        ini.setValue("DiskMB", 2048);
        ini.setValue("DiskUsedMB", 500);
        ini.setValue("SDCardMB", 30436);
        ini.setValue("SDCardFreeMB", 29000);
        ini.setValue("NoSDCard", "Camera 02");
        ini.endGroup();
        // Writes the values out now, because the lines below append to the same file directly and
        // must come after them.
        ini.sync();
        // A camera named by the operator, and named so in the file in UTF-8.
        QFile file(HalvernTest::dataDir() + "simulator.ini");
        QVERIFY(file.open(QIODevice::Append));
        // The text is appended as raw bytes because QSettings would write the non-ASCII letter in
        // its own escaped form. The final "d" is given as \x64, since a plain "d" after \xbc would
        // be read as part of that hex escape.
        file.write("\n[Storage]\nAbnormalSDCard=Kamera S\xc3\xbc\x64\n");
        file.close();
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CDeviceBean fourth;
        QCOMPARE(CServiceManager::GetInstance()->DevGetElement(
                     HalvernTest::deviceNamed("Camera 04"), fourth),
                 0);
        // From here on this camera bears the name given in AbnormalSDCard, which the "damaged
        // card" row relies on.
        fourth.name = "Kamera S\xc3\xbc\x64";
        fourth.password.clear(); // keeps the stored password
        QCOMPARE(CServiceManager::GetInstance()->DevModifyElement(fourth), 0);
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void recorderDisks()
    {
        SvcDeviceStatus* st = CServiceManager::GetInstance();
        const long long recorder = HalvernTest::deviceNamed("NVR 01");
        QVERIFY(recorder > 0);
        CDiskListInfo disks;
        // The totals add up both configured disks: 2 x 2048 = 4096 MB in size and 2 x 500 = 1000
        // MB in use.
        QCOMPARE(st->DevGetDiskStatus(recorder, disks), 0);
        QCOMPARE(disks.status, 2);
        QCOMPARE(disks.totalMB, 4096);
        QCOMPARE(disks.usedMB, 1000);
        QCOMPARE(int(disks.disks.size()), 2);
        // A camera has no disks; an unknown device is not found.
        QCOMPARE(st->DevGetDiskStatus(HalvernTest::deviceNamed("Camera 01"), disks), 4);
        QCOMPARE(st->DevGetDiskStatus(987654, disks), 8);
    }

    // The status is 2 for a working card, 1 for a damaged one and 0 for none; when the query fails
    // it reads -1, so "unknown" stays apart from "no card". Sizes are 0 except for the working
    // card.
    void cameraCards_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("totalMB");
        QTest::addColumn<int>("freeMB");
        QTest::newRow("card") << "Camera 01" << 0 << 2 << 30436 << 29000;
        QTest::newRow("no card") << "Camera 02" << 0 << 0 << 0 << 0;
        QTest::newRow("off line") << "Camera 03" << int(SvcErr::DEVICE_OFFLINE) << -1 << 0 << 0;
        QTest::newRow("damaged card, named in UTF-8") << "Kamera S\u00fcd" << 0 << 1 << 0 << 0;
    }

    void cameraCards()
    {
        QFETCH(QString, camera);
        QFETCH(int, rc);
        QFETCH(int, status);
        QFETCH(int, totalMB);
        QFETCH(int, freeMB);
        const long long id = HalvernTest::deviceNamed(camera.toStdString());
        QVERIFY(id > 0);
        CSDCardListInfo card;
        QCOMPARE(CServiceManager::GetInstance()->DevGetSDCardStatus(id, card), rc);
        QCOMPARE(card.status, status);
        QCOMPARE(card.totalMB, totalMB);
        QCOMPARE(card.freeMB, freeMB);
        CSDCardListInfo detail;
        QCOMPARE(CServiceManager::GetInstance()->DevGetSDCardInfo(id, detail), rc);
        // For the "card" row the three partitions must add up to 30436 MB, and their use to 30436
        // - 29000 = 1436 MB.
        if (status == 2) {
            // The partitions share the card and its use.
            QCOMPARE(detail.videoTotal + detail.snapshotTotal + detail.smartTotal, totalMB);
            QCOMPARE(detail.videoUsed + detail.snapshotUsed + detail.smartUsed, totalMB - freeMB);
        }
    }

    void recordingFollowsTheCameras()
    {
        SvcDeviceStatus* st = CServiceManager::GetInstance();
        CServiceManager* svc = CServiceManager::GetInstance();
        const int now = int(QDateTime::currentSecsSinceEpoch());
        CDeviceBean online;
        QCOMPARE(svc->DevGetElement(HalvernTest::deviceNamed("Camera 01"), online), 0);
        // Starts at a value that is neither answer, so a call that leaves it unset fails the
        // check.
        int recording = -1;
        QCOMPARE(st->AvIsRecording(online.code.c_str(), now, recording), 0);
        QCOMPARE(recording, 1);
        CDeviceBean offline;
        QCOMPARE(svc->DevGetElement(HalvernTest::deviceNamed("Camera 03"), offline), 0);
        QCOMPARE(st->AvIsRecording(offline.code.c_str(), now, recording), 0);
        QCOMPARE(recording, 0);
        // A channel id names one camera of a recorder.
        const long long chn = HalvernTest::firstChannelOf("NVR 01");
        QCOMPARE(st->AvIsRecording(std::to_string(chn).c_str(), now, recording), 0);
        QCOMPARE(recording, 1);
        // Set to 1 again so that the 0 checked below can only come from the failing call, which
        // must clear the result.
        recording = 1;
        QCOMPARE(st->AvIsRecording("no such code", now, recording), 8);
        QCOMPARE(recording, 0);
        QCOMPARE(st->AvIsRecording(nullptr, now, recording), 2);
    }
};

HALVERN_TEST_MAIN(DeviceStatusTest)
#include "tst_device_status.moc"
