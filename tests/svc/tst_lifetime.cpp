// The library's lifetime: DelInstance stops every library thread and forgets
// every family's state, so that GetInstance then gives a fresh library in
// the same process; observers of the old library hear nothing of the new.
// One data folder holds one running library: a second process is refused
// while the first runs and starts once it has cleaned up or died.

#include "download_recorder.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QDateTime>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <cstdio>

using HalvernTest::lib;

namespace {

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
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean d;
        lib()->DevGetElement(id, d);
        if (d.name != "Camera 01")
            continue;
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans);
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
    if (lib()->AvRecordStartDownload(chn, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL, now - 3600, now,
                                     DOWNLOAD_SPEED_NORMAL)
        != 0)
        return 0;
    if (!QTest::qWaitFor([&] { return !rec.ids().empty(); }, 10000))
        return 0;
    return rec.ids().back();
}

// Set in a child of this program: it starts the library on the inherited data
// folder, prints the start's code and, when it started, holds the library
// until its input closes.
const char kLifetimeChild[] = "HALVERN_LIFETIME_CHILD";

int runLifetimeChild()
{
    const int rc = lib()->StartupService();
    std::printf("%d\n", rc);
    std::fflush(stdout);
    if (rc == 0) {
        while (std::getchar() != EOF) {
        }
        lib()->CleanupService();
    }
    CServiceManager::DelInstance();
    return 0;
}

// A second process on this program's data folder; its first line is the code
// of its library's start.
struct LifetimeChild
{
    QProcess process;
    int code = -1;

    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kLifetimeChild), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!process.waitForStarted())
            return false;
        while (!process.canReadLine() && process.state() == QProcess::Running)
            process.waitForReadyRead(1000);
        bool ok = false;
        code = process.readLine().trimmed().toInt(&ok);
        return ok;
    }
};

QByteArray libraryLog()
{
    QFile f(HalvernTest::dataDir() + QStringLiteral("log/halvern.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
            QCOMPARE(lib()->StartupService(), 0);
            QCOMPARE(HalvernTest::loginAdmin(), 0);
            EventRecorder oldSkin(EVENT_GROUP_SKIN);
            QCOMPARE(lib()->AttachVideoPlayEvent(&oldPane, pane), 0);
            QCOMPARE(lib()->DevOnvifAttachEvent(&oldAnswers), 0);
            QCOMPARE(lib()->CheckUpgradeInfo(), 0);
            CDeviceBean up;
            QTRY_VERIFY((lib()->GetCheckUpgradeInfo(up), up.upgradeStatus != 0));

            // A download still runs when the library goes: its worker is
            // stopped and joined, not left writing into a destroyed core.
            HalvernTest::DownloadRecorder rec;
            firstTask = startLongDownload(rec);
            QVERIFY(firstTask > 0);
            QVERIFY(rec.waitState(firstTask, DOWNLOAD_STATE_DOWNLOADING, 10000));
            CServiceManager::DelInstance();
        }
        // Detaching from a library that is gone neither fails nor starts one.
        QCOMPARE(lib()->DevOnvifDetachEvent(&oldAnswers), 0);

        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CDeviceBean up;
        QCOMPARE(lib()->GetCheckUpgradeInfo(up), 0);
        QCOMPARE(up.upgradeStatus, 0);
        PaneEvents newPane;
        QCOMPARE(lib()->AttachVideoPlayEvent(&newPane, pane), 0);

        HalvernTest::DownloadRecorder rec;
        QCOMPARE(startLongDownload(rec), firstTask);

        Answers newAnswers;
        QCOMPARE(lib()->DevOnvifAttachEvent(&newAnswers), 0);
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        QTRY_VERIFY(newAnswers.count.load() > 0);
        QCOMPARE(oldAnswers.count.load(), 0);
        QCOMPARE(lib()->DevOnvifDetachEvent(&newAnswers), 0);
        QCOMPARE(lib()->DetachVideoPlayEvent(pane), 0);

        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // Regression: two library processes on one data folder both ran and wrote
    // its store; only the client kept itself to one copy.
    void secondLibraryOnTheFolderIsRefused()
    {
        // A lock file left longer than the process id written into it now.
        {
            QFile left(HalvernTest::dataDir() + QStringLiteral("halvern.lock"));
            QVERIFY(left.open(QIODevice::WriteOnly));
            left.write("1234567890123456789012345678901234567890\n");
        }
        QCOMPARE(lib()->StartupService(), 0);
        // A start again in the same process keeps its hold.
        QCOMPARE(lib()->StartupService(), 0);

        LifetimeChild refused;
        QVERIFY(refused.start());
        QCOMPARE(refused.code, int(SvcErr::DATA_FOLDER_IN_USE));
        QVERIFY(refused.process.waitForFinished());
        QVERIFY2(libraryLog().contains("is in use by another running library (process "
                                       + QByteArray::number(QCoreApplication::applicationPid())
                                       + ")"),
                 libraryLog().right(2000).constData());
        QVERIFY(QFileInfo(HalvernTest::dataDir() + QStringLiteral("halvern.lock")).isFile());

        // Once this library has cleaned up, another process starts on the folder.
        lib()->CleanupService();
        CServiceManager::DelInstance();
        LifetimeChild holder;
        QVERIFY(holder.start());
        QCOMPARE(holder.code, 0);
        QCOMPARE(lib()->StartupService(), int(SvcErr::DATA_FOLDER_IN_USE));
        CServiceManager::DelInstance();

        // A holder killed outright leaves nothing that keeps the folder.
        holder.process.kill();
        QVERIFY(holder.process.waitForFinished());
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kLifetimeChild)) {
        // The parent's data folder and settings, inherited.
        QApplication app(argc, argv);
        return runLifetimeChild();
    }
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    TestLifetime tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_lifetime.moc"
