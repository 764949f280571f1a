// The audio path and the people-counting report under load. Prints figures;
// asserts nothing.
//
//   bench_audio_flow [seconds]   a broadcast of a known microphone pattern to
//                                128 channels for that long (60 by default)
//                                on the null sink: whether every channel's
//                                file holds every sample in order, how soon
//                                the first block reached a device and the CPU
//                                the audio took; then a by-month report of
//                                60 months over 64 counting cameras from the
//                                Count click to its chart and table.
//
// Every run uses a new temporary data folder.

#include "pane_bench_util.h"
#include "passenger/passenger_chn_panel.h"
#include "passenger/passenger_report.h"
#include "service_manager.h"
#include "widgets/combo_box_ex.h"
#include "widgets/scope_select_wgt.h"

#include "voice_hooks.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <vector>

#include <time.h>

namespace {

const char* const kBenchAdminPassword = "Bench-Admin-Pw1";

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int16_t benchPattern(long long n)
{
    return int16_t((n * 7919) % 32000 - 16000);
}

// The samples of a 16-bit mono WAV file's data chunk.
std::vector<int16_t> benchWav(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    int pos = 12;
    while (pos + 8 <= all.size()) {
        quint32 size = 0;
        memcpy(&size, all.constData() + pos + 4, 4);
        if (all.mid(pos, 4) == "data") {
            const int bytes = std::min<int>(int(size), all.size() - pos - 8);
            std::vector<int16_t> out(std::size_t(bytes / 2));
            memcpy(out.data(), all.constData() + pos + 8, out.size() * 2);
            return out;
        }
        pos += 8 + int(size + (size & 1));
    }
    return {};
}

void writeBenchSite(const QString& dataDir)
{
    QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("AlarmPanels"), 0);
    ini.setValue(QStringLiteral("VideoWalls"), 0);
    ini.setValue(QStringLiteral("Recorders"), 8);
    ini.setValue(QStringLiteral("RecorderChannels"), 1);
    ini.setValue(QStringLiteral("RecorderAudioInputs"), 16);
    ini.setValue(QStringLiteral("OfflineRecorderChannels"), QString());
    ini.setValue(QStringLiteral("Cameras"), 64);
    ini.setValue(QStringLiteral("OfflineCameras"), QString());
    QStringList counting;
    for (int i = 1; i <= 64; ++i)
        counting << QString::number(i);
    ini.setValue(QStringLiteral("CountingCameras"), counting.join(QLatin1Char(',')));
    ini.setValue(QStringLiteral("AudioCameras"), QString());
    ini.endGroup();
}

void benchBroadcast(int seconds)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> channels;
    std::list<CDeviceBean> devices;
    QList<CDeviceBean> all;
    svc->DevQueryListByType({DEVICE_TYPE_ENCODER}, {}, all);
    for (const CDeviceBean& d : all) {
        std::list<CChannelBean> audio;
        svc->DevGetChannelList(d.id, CHANNEL_TYPE_AUDIO, SVC_AUDIO_MASK_BROADCAST, audio);
        for (const CChannelBean& c : audio)
            if (channels.size() < std::size_t(SVC_BROADCAST_MAX_CHANNELS))
                channels.push_back(c.chnId);
    }
    std::printf("broadcast: %zu channels, %d s on the null sink\n", channels.size(), seconds);

    std::atomic<long long> next{0};
    std::atomic<qint64> firstBlockNs{-1};
    QElapsedTimer clock;
    svc::setVoiceMicSource([&](int16_t* samples, int count) {
        if (firstBlockNs < 0)
            firstBlockNs = clock.nsecsElapsed();
        for (int i = 0; i < count; ++i)
            samples[i] = benchPattern(next++);
    });
    svc->AvSetMicVolume(255);
    svc->AvMicOpen();
    const double cpuBefore = processCpuMs();
    clock.start();
    if (svc->AvStartBroadcast(channels) != 0) {
        std::printf("broadcast: the start failed\n");
        return;
    }
    // The first block written: the first device's file grows.
    const QString firstFile = svc::voiceFileOf(channels.front());
    qint64 firstWrittenNs = -1;
    while (clock.elapsed() < 2000) {
        if (QFile(firstFile).size() > 44) {
            firstWrittenNs = clock.nsecsElapsed();
            break;
        }
        QThread::usleep(500);
    }
    while (clock.elapsed() < seconds * 1000LL)
        QThread::msleep(50);
    svc->AvStopBroadcast();
    const double wallMs = clock.nsecsElapsed() / 1e6;
    const double cpuMs = processCpuMs() - cpuBefore;
    svc::setVoiceMicSource(nullptr);

    int whole = 0;
    std::size_t shortest = SIZE_MAX;
    for (long long chn : channels) {
        const std::vector<int16_t> got = benchWav(svc::voiceFileOf(chn));
        shortest = std::min(shortest, got.size());
        bool inOrder = !got.empty();
        for (std::size_t n = 0; inOrder && n < got.size(); ++n)
            inOrder = got[n] == benchPattern(long(n));
        if (inOrder && got.size() + 160 >= std::size_t(next.load()))
            ++whole;
    }
    std::printf("broadcast: %d of %zu files hold every sample in order (%lld made, shortest "
                "file %zu)\n",
                whole, channels.size(), next.load(), shortest);
    std::printf("broadcast: first block made after %.1f ms, in a device's file after %.1f ms\n",
                firstBlockNs / 1e6, firstWrittenNs / 1e6);
    std::printf("broadcast: %.0f ms CPU over %.0f ms = %.1f%% of one core\n", cpuMs, wallMs,
                100.0 * cpuMs / wallMs);
}

void benchReport()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    PassengerReport report;
    report.resize(1400, 900);
    report.show();
    QList<qint64> cameras;
    QList<CDeviceBean> all;
    svc->DevQueryListByType({DEVICE_TYPE_ENCODER}, {}, all);
    for (const CDeviceBean& d : all) {
        std::list<CChannelBean> video;
        svc->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, video);
        for (const CChannelBean& c : video)
            if (c.counting)
                cameras << c.chnId;
    }
    report.Panel()->SetCheckedItems(cameras, TREE_NODE_CHANNEL);
    report.UnitBox()->setCurrentIndex(report.UnitBox()->findData(int(TRAFFIC_UNIT_MONTH)));
    const QDate thisMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    report.RangeSelector()->SetTimeRange(QDateTime(thisMonth.addMonths(-60), QTime(0, 0)),
                                         QDateTime(thisMonth.addMonths(-1), QTime(0, 0)));
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = processCpuMs();
    report.CountButton()->click();
    PaneBench::waitUntil([&] { return !report.Searching(); }, 30000);
    QCoreApplication::processEvents();
    std::printf("report: %d cameras by month over %d months: %d rows, Count to chart and table "
                "in %lld ms (%.0f ms CPU)\n",
                cameras.size(), report.BucketCount(), report.Rows().size(),
                (long long)clock.elapsed(), processCpuMs() - cpuBefore);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    QTemporaryDir data;
    if (!data.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kBenchAdminPassword);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    writeBenchSite(dataDir);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("HALVERN_MODULE_DIR"))
        qputenv("HALVERN_MODULE_DIR",
                QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/')));
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", kBenchAdminPassword, 0) != 0) {
        std::printf("the library did not start\n");
        return 1;
    }
    benchBroadcast(seconds);
    benchReport();
    CServiceManager::DelInstance();
    return 0;
}
