// A process killed while it records and downloads leaves no file under a final
// name that lacks its end; the next start finishes what plays up to the cut
// and removes the rest, with a log line for each. Regression: an MP4
// recording killed half-way stayed under its final name, unplayable ("moov
// atom not found").
//
// The recorder is this program itself, started again as a child that records
// and downloads until it is killed with SIGKILL.

#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_probe.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <cstdio>

namespace {

const char kChildVariable[] = "HALVERN_UNFINISHED_CHILD";

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The data folder, the parent's own in the child too (inherited).
QString dataFolder()
{
    return qEnvironmentVariable("HALVERN_DATA_DIR") + QLatin1Char('/');
}

QString recordFolder()
{
    return dataFolder() + QStringLiteral("files/Record/");
}

QString downloadFolder()
{
    return dataFolder() + QStringLiteral("files/Download/");
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

qint64 sizeOfFirst(const QString& folder, const QString& pattern)
{
    const QStringList names = QDir(folder).entryList({pattern}, QDir::Files);
    return names.isEmpty() ? -1 : QFileInfo(folder + names.first()).size();
}

void setRecordFormat(int format)
{
    CRecordParam p;
    svc()->GetSysConfig(SysConfigId::RECORD, &p);
    p.localFormat = format;
    p.localFolder = recordFolder();
    p.downloadFolder = downloadFolder();
    p.downloadFormat = 0;
    svc()->SetSysConfig(SysConfigId::RECORD, &p);
}

N_HWND handleOf(QWidget& w)
{
    return reinterpret_cast<N_HWND>(w.winId());
}

// The child: an MP4 and a transport-stream recording and a long download
// run until the parent kills the process.
int runChild()
{
    if (svc()->StartupService() != 0
        || svc()->SessionLogin("admin", HalvernTest::adminPassword(), 0) != 0)
        return 2;
    const long long camera = HalvernTest::firstChannelOf("Camera 01");
    QWidget mp4Pane;
    QWidget tsPane;
    for (QWidget* w : {&mp4Pane, &tsPane}) {
        w->resize(320, 180);
        w->show();
        if (svc()->AvPlayLive(camera, handleOf(*w), 0, 0, 0, WND_PLAY_LIVE) != 0)
            return 3;
    }
    setRecordFormat(0);
    if (svc()->AvStartRecord(handleOf(mp4Pane)) != 0)
        return 4;
    setRecordFormat(1);
    if (svc()->AvStartRecord(handleOf(tsPane)) != 0)
        return 4;
    const int to = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3600);
    if (svc()->AvRecordStartDownload(camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL, to - 1200, to,
                                     DOWNLOAD_SPEED_NORMAL)
        != 0)
        return 5;
    // Ready once every file has some of its bytes: then the parent kills.
    const bool ready = QTest::qWaitFor(
        [] {
            const QStringList downloads = filesIn(downloadFolder());
            return sizeOfFirst(recordFolder(), QStringLiteral("*.mp4*")) > 0
                   && sizeOfFirst(recordFolder(), QStringLiteral("*.ts*")) > 0
                   && !downloads.isEmpty()
                   && QFileInfo(downloadFolder() + downloads.first()).size() > 0;
        },
        120000);
    if (ready) {
        std::printf("ready\n");
        std::fflush(stdout);
    }
    // The recordings and the download go on until the kill.
    QEventLoop running;
    return running.exec();
}

} // namespace

class UnfinishedFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void killedRecordingsAndDownloadsAreSettledAtTheNextStart()
    {
        // A small recorded stream: minutes are made quickly.
        HalvernTest::writeVideo({{QStringLiteral("RecordStream"), QStringLiteral("160x96@5,48")}});
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!child.canReadLine() && child.state() == QProcess::Running
               && waited.elapsed() < 180000)
            child.waitForReadyRead(500);
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        child.kill(); // SIGKILL: nothing of the child's own runs after it
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // What the kill left: nothing under a final name, only temporary files.
        const QStringList recorded = filesIn(recordFolder());
        const QStringList downloaded = filesIn(downloadFolder());
        qInfo("left by the kill: %s | %s", qPrintable(recorded.join(QLatin1Char(' '))),
              qPrintable(downloaded.join(QLatin1Char(' '))));
        QCOMPARE(recorded.size(), 2);
        for (const QString& name : recorded)
            QVERIFY2(name.endsWith(QLatin1String(".part")), qPrintable(name));
        QCOMPARE(downloaded.size(), 1);
        QVERIFY2(!downloaded.first().endsWith(QLatin1String(".mp4")),
                 qPrintable(downloaded.first()));

        // The next start: the transport stream is kept under its final name and
        // plays; the MP4 without its index and the download are removed.
        QCOMPARE(svc()->StartupService(), 0);
        const QStringList kept = filesIn(recordFolder());
        QCOMPARE(kept.size(), 1);
        QVERIFY2(kept.first().endsWith(QLatin1String(".ts")), qPrintable(kept.first()));
        const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(recordFolder()
                                                                      + kept.first());
        QVERIFY(probe.ok);
        QCOMPARE(probe.streams, QStringList{QStringLiteral("video:h264")});
        QVERIFY(probe.duration > 0);
        QVERIFY2(filesIn(downloadFolder()).isEmpty(),
                 qPrintable(filesIn(downloadFolder()).join(QLatin1Char(' '))));

        QFile log(dataFolder() + QStringLiteral("log/halvern.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QCOMPARE(text.count(QStringLiteral("left unfinished by a stop")), 3);

        // Settled once: a further start finds nothing left to do.
        svc()->CleanupService();
        CServiceManager::DelInstance();
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(filesIn(recordFolder()), kept);
        svc()->CleanupService();
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The parent's data folder and settings, inherited.
        QApplication app(argc, argv);
        return runChild();
    }
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    UnfinishedFilesTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_unfinished_files.moc"
