// The library's lifetime: DelInstance stops every library thread and forgets
// every family's state, so that GetInstance then gives a fresh library in
// the same process; observers of the old library hear nothing of the new.

#include "download_recorder.h"
#include "event_recorder.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QDateTime>
#include <QtTest>

#include <atomic>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

class Answers : public IObserver<CDiscoveryBean>
{
public:
    void Update(CDiscoveryBean*) override { ++count; }
    std::atomic<int> count{0};
};

class PaneEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean*) override { ++count; }
    std::atomic<int> count{0};
};

CHN_ID firstCamera()
{
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean d;
        svc()->DevGetElement(id, d);
        if (d.name != "Camera 01")
            continue;
        std::list<CChannelBean> chans;
        svc()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans);
        return chans.empty() ? -1 : chans.front().chnId;
    }
    return -1;
}

// Starts a long download and returns its id once reported running.
unsigned int startLongDownload(HalvernTest::DownloadRecorder& rec)
{
    const CHN_ID chn = firstCamera();
    if (chn <= 0)
        return 0;
    const int now = int(QDateTime::currentSecsSinceEpoch());
    if (svc()->AvRecordStartDownload(chn, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL, now - 3600, now,
                                     DOWNLOAD_SPEED_NORMAL)
        != 0)
        return 0;
    QElapsedTimer timer;
    timer.start();
    while (rec.ids().empty() && timer.elapsed() < 10000)
        QTest::qWait(20);
    return rec.ids().empty() ? 0 : rec.ids().back();
}

} // namespace

class TestLifetime : public QObject
{
    Q_OBJECT

private slots:
    // Regression: the families kept their state in function statics, so a
    // second library in the same process inherited the first one's update
    // check, download ids, pane observers and discovery observers.
    void delInstanceThenGetInstanceGivesAFreshLibrary()
    {
        const N_HWND pane = reinterpret_cast<N_HWND>(quintptr(0x5eed));
        PaneEvents oldPane;
        Answers oldAnswers;
        unsigned int firstTask = 0;
        {
            QCOMPARE(svc()->StartupService(), 0);
            QCOMPARE(HalvernTest::loginAdmin(), 0);
            EventRecorder oldSkin(EVENT_GROUP_SKIN);
            QCOMPARE(svc()->AttachVideoPlayEvent(&oldPane, pane), 0);
            QCOMPARE(svc()->DevOnvifAttachEvent(&oldAnswers), 0);
            QCOMPARE(svc()->CheckUpgradeInfo(), 0);
            CDeviceBean up;
            QTRY_VERIFY((svc()->GetCheckUpgradeInfo(up), up.upgradeStatus != 0));

            // A download still runs when the library goes: its worker is
            // stopped and joined, not left writing into a destroyed core.
            HalvernTest::DownloadRecorder rec;
            firstTask = startLongDownload(rec);
            QVERIFY(firstTask > 0);
            QVERIFY(rec.waitState(firstTask, DOWNLOAD_STATE_DOWNLOADING, 10000));
            CServiceManager::DelInstance();
        }
        // Detaching from a library that is gone neither fails nor starts one.
        QCOMPARE(svc()->DevOnvifDetachEvent(&oldAnswers), 0);

        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CDeviceBean up;
        QCOMPARE(svc()->GetCheckUpgradeInfo(up), 0);
        QCOMPARE(up.upgradeStatus, 0);
        PaneEvents newPane;
        QCOMPARE(svc()->AttachVideoPlayEvent(&newPane, pane), 0);

        HalvernTest::DownloadRecorder rec;
        QCOMPARE(startLongDownload(rec), firstTask);

        Answers newAnswers;
        QCOMPARE(svc()->DevOnvifAttachEvent(&newAnswers), 0);
        QCOMPARE(svc()->DevOnvifDiscovery(), 0);
        QTRY_VERIFY(newAnswers.count.load() > 0);
        QCOMPARE(oldAnswers.count.load(), 0);
        QCOMPARE(svc()->DevOnvifDetachEvent(&newAnswers), 0);
        QCOMPARE(svc()->DetachVideoPlayEvent(pane), 0);

        svc()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestLifetime)
#include "tst_lifetime.moc"
