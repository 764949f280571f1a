// A process killed while it records and downloads leaves no file under a final
// name that lacks its end; the next start finishes what plays up to the cut
// (a transport stream, an MP4 in fragments, cut to its last whole part) and
// removes the rest, with a log line for each. Regressions: an MP4 recording
// killed half-way stayed under its final name, unplayable ("moov atom not
// found"); then a killed recording of a real camera lost all it had recorded.
//
// The recorder is this program itself, started again as a child that records
// and downloads until it is killed with SIGKILL.

#include "library_under_test.h"
#include "live_camera.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_probe.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using HalvernTest::lib;

namespace {

const char kChildVariable[] = "HALVERN_UNFINISHED_CHILD";
// In a child that records a camera: the camera's stream.
const char kCameraVariable[] = "HALVERN_UNFINISHED_CAMERA";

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
    lib()->GetSysConfig(SysConfigId::RECORD, &p);
    p.localFormat = format;
    p.localFolder = recordFolder();
    p.downloadFolder = downloadFolder();
    p.downloadFormat = 0;
    lib()->SetSysConfig(SysConfigId::RECORD, &p);
}

N_HWND handleOf(QWidget& w)
{
    return reinterpret_cast<N_HWND>(w.winId());
}

QString centreFolder(long long camera)
{
    return dataFolder() + QStringLiteral("CentreRecordings/%1/").arg(camera);
}

// How many fragments an MP4 holds so far (its movie fragment boxes).
int fragmentsIn(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count("moof") : 0;
}

// The spans a search found, "begin-end" each, for a failure message.
QString spansOf(const std::list<CRecordBean>& found)
{
    QStringList spans;
    for (const CRecordBean& r : found)
        spans << QStringLiteral("%1-%2").arg(r.begin).arg(r.end);
    return QStringLiteral("spans [%1]").arg(spans.join(QLatin1Char(' ')));
}

// The child's first line when a step fails before it is ready: the step and
// what the library answered, for the parent's failure message.
int childFailed(int code, const char* step, long answer)
{
    std::printf("%s failed (%ld)\n", step, answer);
    std::fflush(stdout);
    return code;
}

// The child that records a real camera: one pane plays its stream, recorded
// locally (MP4) and on the centre at once, until the parent kills it.
int runCameraChild(const QString& url)
{
    if (const int r = lib()->StartupService())
        return childFailed(2, "startup", r);
    if (const int r = lib()->SessionLogin("admin", HalvernTest::adminPassword(), 0))
        return childFailed(2, "login", r);
    const long long camera = HalvernTest::firstChannelOf("Camera 01");
    HalvernTest::FakeOnvif onvif;
    svc::onvif::StreamEndpoint ep;
    ep.uri = url.toStdString();
    ep.transport = 1;
    ep.width = 480;
    ep.height = 270;
    ep.encoding = "H264";
    onvif.set(camera, {ep});
    QWidget pane;
    pane.resize(240, 135);
    pane.show();
    if (const int r = lib()->AvPlayLive(camera, handleOf(pane), 0, 0, 0, WND_PLAY_LIVE))
        return childFailed(3, "live play", r);
    CStreamStatBean stats;
    int statsAnswer = -1;
    if (!QTest::qWaitFor(
            [&] {
                statsAnswer = lib()->AvVideoGetStatistics(handleOf(pane), stats);
                return statsAnswer == 0 && stats.nFrameRate > 0;
            },
            60000))
        return childFailed(4, "a frame rate within 60 s", statsAnswer);
    setRecordFormat(0);
    if (const int r = lib()->AvStartRecord(handleOf(pane)))
        return childFailed(5, "local recording", r);
    if (const int r = lib()->AvStartManualRec(handleOf(pane)))
        return childFailed(5, "centre recording", r);
    std::printf("ready\n");
    std::fflush(stdout);
    QEventLoop running;
    return running.exec();
}

// The child: an MP4 and a transport-stream recording and a long download
// run until the parent kills the process.
int runChild()
{
    if (const int r = lib()->StartupService())
        return childFailed(2, "startup", r);
    if (const int r = lib()->SessionLogin("admin", HalvernTest::adminPassword(), 0))
        return childFailed(2, "login", r);
    const long long camera = HalvernTest::firstChannelOf("Camera 01");
    QWidget mp4Pane;
    QWidget tsPane;
    for (QWidget* w : {&mp4Pane, &tsPane}) {
        w->resize(320, 180);
        w->show();
        if (const int r = lib()->AvPlayLive(camera, handleOf(*w), 0, 0, 0, WND_PLAY_LIVE))
            return childFailed(3, "live play", r);
    }
    setRecordFormat(0);
    if (const int r = lib()->AvStartRecord(handleOf(mp4Pane)))
        return childFailed(4, "MP4 recording", r);
    setRecordFormat(1);
    if (const int r = lib()->AvStartRecord(handleOf(tsPane)))
        return childFailed(4, "transport stream recording", r);
    const int to = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3600);
    if (const int r = lib()->AvRecordStartDownload(camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                                   to - 1200, to, DOWNLOAD_SPEED_NORMAL))
        return childFailed(5, "download", r);
    // Ready once every file has some of its bytes, the MP4 a whole fragment
    // (one more begun after it): then the parent kills.
    const bool ready = QTest::qWaitFor(
        [] {
            const QStringList downloads = filesIn(downloadFolder());
            const QStringList mp4 =
                QDir(recordFolder()).entryList({QStringLiteral("*.mp4*")}, QDir::Files);
            return !mp4.isEmpty() && fragmentsIn(recordFolder() + mp4.first()) >= 2
                   && sizeOfFirst(recordFolder(), QStringLiteral("*.ts*")) > 0
                   && !downloads.isEmpty()
                   && QFileInfo(downloadFolder() + downloads.first()).size() > 0;
        },
        120000);
    if (!ready)
        return childFailed(6, "every file begun within 120 s", 0);
    std::printf("ready\n");
    std::fflush(stdout);
    // The recordings and the download go on until the kill.
    QEventLoop running;
    return running.exec();
}

// Starts this program again as the child (recording camera when it is not
// empty, else the simulated site) and gives its first line: "ready" once it
// records, else the step that failed, or how the child ended.
QByteArray startChild(QProcess& child, const QString& camera)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    if (!camera.isEmpty())
        env.insert(QLatin1String(kCameraVariable), camera);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForStarted())
        return QByteArray("not started");
    QElapsedTimer waited;
    waited.start();
    while (!child.canReadLine() && child.state() == QProcess::Running && waited.elapsed() < 180000)
        child.waitForReadyRead(500);
    if (child.canReadLine())
        return child.readLine().trimmed();
    if (child.state() == QProcess::Running)
        return QByteArray("silent for 180 s");
    return QByteArrayLiteral("ended with code ") + QByteArray::number(child.exitCode())
           + (child.exitStatus() == QProcess::CrashExit ? QByteArray(" (crashed)") : QByteArray());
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
        QCOMPARE(startChild(child, {}), QByteArray("ready"));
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

        // The next start: the transport stream and the MP4 in fragments are
        // kept under their final names and play; the download is removed.
        QCOMPARE(lib()->StartupService(), 0);
        const QStringList kept = filesIn(recordFolder());
        QCOMPARE(kept.size(), 2);
        for (const QString& name : kept) {
            QVERIFY2(name.endsWith(QLatin1String(".ts")) || name.endsWith(QLatin1String(".mp4")),
                     qPrintable(name));
            const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(recordFolder() + name);
            QVERIFY(probe.ok);
            QCOMPARE(probe.streams, QStringList{QStringLiteral("video:h264")});
            QVERIFY2(probe.duration > 0, qPrintable(name));
        }
        QVERIFY2(filesIn(downloadFolder()).isEmpty(),
                 qPrintable(filesIn(downloadFolder()).join(QLatin1Char(' '))));

        QFile log(dataFolder() + QStringLiteral("log/halvern.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QCOMPARE(text.count(QStringLiteral("left unfinished by a stop")), 3);

        // Settled once: a further start finds nothing left to do.
        lib()->CleanupService();
        CServiceManager::DelInstance();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(filesIn(recordFolder()), kept);
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // A real camera's local and centre recordings, killed at a moment the
    // test draws at random (a number of bytes into the recording past its
    // first whole fragment), each time: the next start keeps both under
    // their final names, the MP4 cut to its last whole fragment plays
    // cleanly, and the centre's piece is found by the search.
    void killedCameraRecordingsPlayUpToTheKill()
    {
        HalvernTest::RtspServer::Stream stream{QStringLiteral("/live"),
                                               QStringLiteral("h264"),
                                               QSize(480, 270),
                                               25,
                                               QStringLiteral("bars"),
                                               {},
                                               true};
        stream.soundCodec = QStringLiteral("aac");
        stream.bframes = true;
        HalvernTest::RtspServer server({stream});
        QVERIFY2(server.start(), server.errors().constData());
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        const long long camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        {
            // The camera's stream has run before it is recorded, as a camera's
            // has: the server's first client is sent what its encoder made
            // before anyone played (a key frame, a picture stamped with the
            // same time, then a gap), which a camera that has been on for a
            // while never sends.
            HalvernTest::FakeOnvif onvif;
            onvif.set(camera,
                      {HalvernTest::endpointOf(server, QStringLiteral("/live"), QSize(480, 270))});
            QWidget pane;
            pane.resize(240, 135);
            pane.show();
            QCOMPARE(lib()->AvPlayLive(camera, handleOf(pane), 0, 0, 0, WND_PLAY_LIVE), 0);
            CStreamStatBean stats;
            QTRY_VERIFY_WITH_TIMEOUT(lib()->AvVideoGetStatistics(handleOf(pane), stats) == 0
                                         && stats.nFrameRate > 0,
                                     60000);
            QCOMPARE(lib()->AvStopPlay(handleOf(pane)), 0);
        }
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
        // Only this test's recordings in the folder.
        QVERIFY(QDir(recordFolder()).removeRecursively());
        for (int round = 1; round <= 3; ++round) {
            QProcess child;
            QCOMPARE(startChild(child, server.url(QStringLiteral("/live"))), QByteArray("ready"));
            const qint64 extra = QRandomGenerator::global()->bounded(400000);
            qint64 whole = -1;
            const auto part = [] {
                const QStringList parts =
                    QDir(recordFolder()).entryList({QStringLiteral("*.mp4.part")}, QDir::Files);
                return parts.isEmpty() ? QString() : recordFolder() + parts.first();
            };
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    const QString p = part();
                    if (p.isEmpty())
                        return false;
                    if (whole < 0 && fragmentsIn(p) >= 2)
                        whole = QFileInfo(p).size();
                    return whole >= 0 && QFileInfo(p).size() >= whole + extra;
                }(),
                60000);
            child.kill();
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QVERIFY(!filesIn(centreFolder(camera)).isEmpty());

            QCOMPARE(lib()->StartupService(), 0);
            const QStringList local =
                QDir(recordFolder()).entryList({QStringLiteral("*.mp4")}, QDir::Files);
            QCOMPARE(local.size(), round);
            QVERIFY(QDir(recordFolder()).entryList({QStringLiteral("*.part")}).isEmpty());
            const QString newest = recordFolder() + local.last();
            const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(newest);
            QVERIFY(probe.ok);
            QCOMPARE(probe.streams,
                     (QStringList{QStringLiteral("video:h264"), QStringLiteral("audio:aac")}));
            QVERIFY2(probe.duration > 0, qPrintable(QString::number(probe.duration)));
            const QString complaints = HalvernTest::decodeComplaints(newest);
            QVERIFY2(complaints.isEmpty(), qPrintable(complaints.left(2000)));

            const QStringList centre =
                QDir(centreFolder(camera)).entryList({QStringLiteral("*.ts")}, QDir::Files);
            QCOMPARE(centre.size(), round);
            QVERIFY(QDir(centreFolder(camera)).entryList({QStringLiteral("*.part")}).isEmpty());
            const HalvernTest::VideoProbe kept = HalvernTest::probeVideo(centreFolder(camera)
                                                                         + centre.last());
            QVERIFY(kept.ok);
            QVERIFY(kept.streams.contains(QStringLiteral("video:h264")));
            QVERIFY2(kept.duration > 0, qPrintable(QString::number(kept.duration)));
            // Found where the playback page looks for the camera's recordings.
            QCOMPARE(HalvernTest::loginAdmin(), 0);
            HalvernTest::FakeOnvif onvif;
            onvif.set(camera,
                      {HalvernTest::endpointOf(server, QStringLiteral("/live"), QSize(480, 270))});
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            std::list<CRecordBean> found;
            int searched = -1;
            // The newest piece (named by its first millisecond, in the device's
            // time) is within a span found, to its end. A search ends at the
            // device's present, and a camera that caught up on a lag sent the
            // piece's seconds faster than they passed: its end may be found
            // a few seconds after the kill.
            const qint64 pieceBegin = QFileInfo(centre.last()).completeBaseName().toLongLong()
                                      / 1000;
            const auto pieceFound = [&] {
                searched = lib()->AvSearchRecord(camera, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                                                 int(now - 2 * 86400), int(now + 2 * 86400), found);
                return searched == 0
                       && std::any_of(found.begin(), found.end(), [&](const CRecordBean& r) {
                              return r.begin <= pieceBegin + 1
                                     && r.end >= pieceBegin + qint64(kept.duration);
                          });
            };
            QTRY_VERIFY2_WITH_TIMEOUT(pieceFound(),
                                      qPrintable(QStringLiteral("%1 + %2 s in %3 (search: %4)")
                                                     .arg(pieceBegin)
                                                     .arg(kept.duration)
                                                     .arg(spansOf(found))
                                                     .arg(searched)),
                                      30000);
            lib()->SessionLogout();
            lib()->CleanupService();
            CServiceManager::DelInstance();
        }
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The parent's data folder and settings, inherited.
        QApplication app(argc, argv);
        return qEnvironmentVariableIsSet(kCameraVariable)
                   ? runCameraChild(qEnvironmentVariable(kCameraVariable))
                   : runChild();
    }
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    UnfinishedFilesTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_unfinished_files.moc"
