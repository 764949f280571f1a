// A flood of live records into a slow receiver: face captures, plate
// recognitions and structured-data detections at 500 to 600 a second in all,
// every one stored and announced to an observer that takes 5 ms a call, far
// slower than the flood. The observer's queue in the library keeps its bound:
// the oldest records beyond it are dropped and counted for the observer, so
// that the memory stays flat. Prints, every 10 s, the records made in that
// time, what the observer got and was told it missed, and the resident
// memory; then the growth of the memory after the first minute.
//
// Exits 1 when the flood never reached 500 records a second over a 10 s
// window (the run then says nothing about the bound), 2 when the resident
// memory grew by 64 MB or more after the first minute, else 0.
//
//   bench_record_flood [seconds, default 600] [face captures a second, default 200]
//
// Every run uses a new temporary data folder.

#include "bench_aim.h"
#include "flood_probe.h"
#include "service_manager.h"
#include "svc_event_codes.h"

#include "../svc/src/face_capture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using FloodProbe::Clock;

constexpr double kFloodRate = 500;          // records a second the flood must reach
constexpr double kMemoryBoundMb = 64;       // growth after the first minute
constexpr int kPlatesPerMinute = 12000;     // 200 a second over the plate cameras
constexpr int kDetectionsPerMinute = 12000; // 200 a second over the structured cameras

CServiceManager* library()
{
    return CServiceManager::GetInstance();
}

// The slow receiver: 5 ms a call, as a page that draws each record would take.
class SlowReceiver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (e->code == SvcEvent::RECORDS_DROPPED) {
            missed += e->p2;
            return;
        }
        if (SvcEvent::isReceiverOwned(e->code))
            delete reinterpret_cast<CFaceRecordLogInfo*>(static_cast<quintptr>(e->p2));
        if (SvcEvent::isLiveRecord(e->code))
            ++got;
    }
    std::atomic<long long> got{0};
    std::atomic<long long> missed{0};
};

// Counts the plates and detections the library announces (each goes to every
// observer; the faces go to the first only, the slow one, and are counted
// where they are made).
class Counter : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        if (e->code == SvcEvent::VEHICLE_RECORD || e->code == SvcEvent::STRUCT_DATA)
            ++seen;
    }
    std::atomic<long long> seen{0};
};

std::vector<CHN_ID> videoChannels()
{
    std::vector<CHN_ID> out;
    std::list<long long> devices;
    library()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long id : devices) {
        std::list<CChannelBean> chans;
        library()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            out.push_back(c.chnId);
    }
    return out;
}

std::vector<CHN_ID> faceChannels()
{
    std::vector<CHN_ID> out;
    std::list<long long> devices;
    library()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long id : devices) {
        CDeviceBean d;
        if (library()->DevGetElement(id, d) != 0 || !(d.capability & DEV_CAPABILITY_FACE))
            continue;
        std::list<CChannelBean> chans;
        library()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            out.push_back(c.chnId);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    {
        QSettings ini(QDir(data.path()).filePath(QStringLiteral("simulator.ini")),
                      QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), 8);
        ini.setValue(QStringLiteral("PlateCameras"), QStringLiteral("1,2,3,4"));
        ini.setValue(QStringLiteral("StructuredCameras"), QStringLiteral("5,6,7,8"));
        ini.setValue(QStringLiteral("PlatesPerMinute"), kPlatesPerMinute);
        ini.setValue(QStringLiteral("DetectionsPerMinute"), kDetectionsPerMinute);
        ini.setValue(QStringLiteral("FaceCaptureMs"), 0);
        ini.setValue(QStringLiteral("AccessPassMs"), 0);
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("VehicleTaskMs"), 0);
        ini.endGroup();
    }
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    const int faceRate = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    if (library()->StartupService() != 0
        || library()->SessionLogin("admin", "Bench-Admin-1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 3;
    }
    const std::vector<CHN_ID> faces = faceChannels();
    if (faces.empty()) {
        std::fprintf(stderr, "the site has no face camera\n");
        return 3;
    }
    // Every camera subscribed as a playing pane would subscribe it: the
    // library announces live records of subscribed channels only.
    std::vector<int> owners(64);
    int owner = 0;
    for (CHN_ID chn : videoChannels())
        for (tagSmartSubscribeInfo kind :
             {SMART_SUBSCRIBE_FACE, SMART_SUBSCRIBE_VEHICLE, SMART_SUBSCRIBE_STRUCTURED})
            if (owner < int(owners.size()))
                library()->SmartSubscribe(kind, chn, &owners[size_t(owner++)]);

    // The slow receiver first: the face records go to the first observer.
    SlowReceiver slow;
    Counter counter;
    for (tagEventGroup g :
         {EVENT_GROUP_FACE_LIVE, EVENT_GROUP_VEHICLE_LIVE, EVENT_GROUP_STRUCT_DATA})
        library()->AttachServiceEvent(&slow, g);
    for (tagEventGroup g : {EVENT_GROUP_VEHICLE_LIVE, EVENT_GROUP_STRUCT_DATA})
        library()->AttachServiceEvent(&counter, g);

    std::atomic<bool> stop{false};
    std::atomic<long long> facesMade{0};
    std::thread producer([&] {
        const auto step = std::chrono::microseconds(1000000 / faceRate);
        auto next = Clock::now();
        unsigned int seed = 1;
        size_t i = 0;
        while (!stop) {
            svc::FaceCaptureSpec spec;
            spec.seed = seed++;
            if (svc::captureFace(faces[i++ % faces.size()], spec) == 0)
                ++facesMade;
            next += step;
            // A slow capture does not pile up captures behind it.
            next = std::max(next, Clock::now() - std::chrono::seconds(1));
            std::this_thread::sleep_until(next);
        }
    });

    std::printf("records into an observer taking 5 ms a call, %d s (faces %d/s, plates %d/s, "
                "detections %d/s asked):\n",
                seconds, faceRate, kPlatesPerMinute / 60, kDetectionsPerMinute / 60);
    std::printf("  %6s %10s %10s %10s %10s %10s %10s\n", "s", "made/s", "faces/s", "others/s",
                "got/s", "missed/s", "RSS MB");
    const auto start = Clock::now();
    long long lastMade = 0;
    long long lastFaces = 0;
    long long lastGot = 0;
    long long lastMissed = 0;
    double bestRate = 0;
    double afterMinute = -1;
    double peakAfterMinute = 0;
    for (int t = 10; t <= seconds; t += 10) {
        std::this_thread::sleep_until(start + std::chrono::seconds(t));
        const long long madeFaces = facesMade.load();
        const long long made = madeFaces + counter.seen.load();
        const long long got = slow.got.load();
        const long long missed = slow.missed.load();
        const double rate = double(made - lastMade) / 10.0;
        const double rss = FloodProbe::residentMb();
        bestRate = std::max(bestRate, rate);
        const double faceRateNow = double(madeFaces - lastFaces) / 10.0;
        std::printf("  %6d %10.0f %10.0f %10.0f %10.0f %10.0f %10.1f\n", t, rate, faceRateNow,
                    rate - faceRateNow, double(got - lastGot) / 10.0,
                    double(missed - lastMissed) / 10.0, rss);
        std::fflush(stdout);
        if (t == 60 || (afterMinute < 0 && t >= seconds))
            afterMinute = rss;
        if (afterMinute >= 0)
            peakAfterMinute = std::max(peakAfterMinute, rss);
        lastMade = made;
        lastFaces = madeFaces;
        lastGot = got;
        lastMissed = missed;
    }
    stop = true;
    producer.join();
    for (tagEventGroup g : {EVENT_GROUP_VEHICLE_LIVE, EVENT_GROUP_STRUCT_DATA})
        library()->DetachServiceEvent(&counter, g);
    for (tagEventGroup g :
         {EVENT_GROUP_FACE_LIVE, EVENT_GROUP_VEHICLE_LIVE, EVENT_GROUP_STRUCT_DATA})
        library()->DetachServiceEvent(&slow, g);
    for (int& o : owners)
        for (tagSmartSubscribeInfo kind :
             {SMART_SUBSCRIBE_FACE, SMART_SUBSCRIBE_VEHICLE, SMART_SUBSCRIBE_STRUCTURED})
            library()->SmartUnsubscribe(kind, &o);

    const double growth = peakAfterMinute - afterMinute;
    printAim("best 10 s flood rate, records a second", bestRate, "/s", kFloodRate,
             AimKind::AtLeast);
    std::printf("  observer got %lld records and was told of %lld it missed\n", slow.got.load(),
                slow.missed.load());
    std::printf("  resident memory after the first minute %.1f MB, at most %.1f MB later\n",
                afterMinute, peakAfterMinute);
    printAim("resident memory growth after the first minute", growth, "MB", kMemoryBoundMb);
    library()->CleanupService();
    CServiceManager::DelInstance();
    if (bestRate < kFloodRate) {
        std::printf("  the flood never reached %.0f records a second: no figure of the bound\n",
                    kFloodRate);
        return 1;
    }
    return growth < kMemoryBoundMb ? 0 : 2;
}
