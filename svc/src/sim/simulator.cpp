#include "sim/simulator.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_store.h"
#include "core/secrets.h"
#include "core/site_settings.h"
#include "core/wall_scene_codec.h"
#include "sim/acs_site.h"
#include "sim/channel_kinds.h"
#include "store/bulk_load.h"
#include "svc_alarm_points.h"
#include "svc_beans_wall.h"
#include "svc_clock.h"
#include "svc_errors.h"
#include "svc_face_records.h"
#include "svc_vehicles.h"
#include "svc_voice.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace svc {
namespace {

// Device kind of the emergency-bell host: one of the kinds whose alarm inputs
// the alarm configuration offers, and neither a camera nor a recorder.
constexpr int kBellHostKind = 4;

// Addresses of the simulated devices are texts only; nothing contacts them.
std::string cameraAddress(int index)
{
    const int n = 100 + index;
    return QStringLiteral("192.168.%1.%2").arg(1 + n / 250).arg(1 + n % 250).toStdString();
}

std::string serial(const char* prefix, int n)
{
    return QStringLiteral("%1%2")
        .arg(QLatin1String(prefix))
        .arg(n, 7, 10, QLatin1Char('0'))
        .toStdString();
}

int digits(int n)
{
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

// Alarm control panels: partition 1 armed, partition 2 disarmed, zone 2
// bypassed, the other zones unbypassed and zone 6 not answering.
// An audio channel of a device: a camera's own (IPC flag 1), which talks
// both ways and takes a broadcast, or a recorder's audio input (IPC flag 0).
CChannelBean audioChannel(const std::string& deviceName, int number, int ipcFlag)
{
    CChannelBean c;
    c.type = CHANNEL_TYPE_AUDIO;
    c.number = number;
    c.name = QStringLiteral("%1 Audio %2")
                 .arg(QString::fromStdString(deviceName))
                 .arg(number, 2, 10, QLatin1Char('0'))
                 .toStdString();
    c.stateCode = kOnlineStatus;
    c.ability = SVC_AUDIO_MASK_TALK | SVC_AUDIO_MASK_BROADCAST
                | (ipcFlag ? 0u : SVC_AUDIO_MASK_RECORDER);
    c.audio = 1;
    c.ipcFlag = ipcFlag;
    return c;
}

// The video an audio channel sounds with is known once both have their ids.
// One statement links every audio channel of a seeding.
class AudioLinks
{
public:
    explicit AudioLinks(sqlite3* db)
        : m_update(db, "UPDATE channels SET extra = json_set(CASE WHEN json_valid(extra) THEN "
                       "extra ELSE '{}' END, '$.linkedVideo', ?) WHERE id = ?")
    {}
    bool link(CHN_ID video, CHN_ID audio)
    {
        m_update.reset();
        m_update.bind(1, QString::number(video).toStdString())
            .bind(2, static_cast<long long>(audio));
        return m_update.exec();
    }

private:
    Statement m_update;
};

int seedAlarmPanels(sqlite3* db, DeviceWriter& writer, long long org, int count)
{
    Statement point(db, "INSERT INTO alarm_points(chn_id, kind, state) VALUES(?, ?, ?)");
    for (int p = 1; p <= count; ++p) {
        CDeviceBean d;
        d.devClass = p % 2 == 0 ? DEVICE_TYPE_ALARM_PANEL_EX : DEVICE_TYPE_ALARM_PANEL;
        d.kind = 4096;
        d.name = QStringLiteral("Alarm Panel %1").arg(p, 2, 10, QLatin1Char('0')).toStdString();
        d.address = QStringLiteral("192.168.1.%1").arg(70 + p).toStdString();
        d.port = 8000;
        d.user = "admin";
        d.password = randomPassword(12);
        d.status = kOnlineStatus;
        d.model = "HN-AP8Z";
        d.version = "V2.1.0 build 260703";
        d.code = serial("HVP", p);
        struct Seed
        {
            const char* name;
            int number;
            int kind;
            int state;
            int status;
        };
        const Seed seeds[] = {
            {"Partition", 1, 1, ALARM_POINT_ARMED, kOnlineStatus},
            {"Partition", 2, 1, ALARM_POINT_DISARMED, kOnlineStatus},
            {"Zone", 1, 0, ALARM_POINT_UNBYPASSED, kOnlineStatus},
            {"Zone", 2, 0, ALARM_POINT_BYPASSED, kOnlineStatus},
            {"Zone", 3, 0, ALARM_POINT_UNBYPASSED, kOnlineStatus},
            {"Zone", 4, 0, ALARM_POINT_UNBYPASSED, kOnlineStatus},
            {"Zone", 5, 0, ALARM_POINT_UNBYPASSED, kOnlineStatus},
            {"Zone", 6, 0, ALARM_POINT_UNBYPASSED, kOfflineStatus},
        };
        std::vector<CChannelBean> chans;
        for (const Seed& x : seeds) {
            CChannelBean c;
            c.type = CHANNEL_TYPE_ALARM_POINT;
            c.number = x.number;
            c.name = d.name + " " + x.name + " " + std::to_string(x.number);
            c.stateCode = x.status;
            c.ability = 0;
            chans.push_back(c);
        }
        DeviceClock clock;
        clock.zoneIndex = localZoneIndex();
        if (const int rc = writer.add(d, org, chans, clock))
            return rc;
        for (size_t i = 0; i < chans.size(); ++i) {
            point.reset();
            point.bind(1, chans[i].chnId).bind(2, seeds[i].kind).bind(3, seeds[i].state);
            if (!point.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
    }
    return 0;
}

// A device on line at port 8000 that the site reaches with its own account.
CDeviceBean onlineDevice(int devClass, int kind, const char* name, const char* address,
                         const char* model, const char* version, std::string code, int channelCount)
{
    CDeviceBean d;
    d.devClass = devClass;
    d.kind = kind;
    d.name = name;
    d.address = address;
    d.port = 8000;
    d.user = "admin";
    d.password = randomPassword(12);
    d.status = kOnlineStatus;
    d.model = model;
    d.version = version;
    d.code = std::move(code);
    d.channelCount = channelCount;
    return d;
}

// One bell host holding the emergency bells; their kinds take turns.
int seedEmergencyBells(DeviceWriter& writer, long long org, int count)
{
    if (count <= 0)
        return 0;
    CDeviceBean d = onlineDevice(DEVICE_TYPE_ENCODER, kBellHostKind, "Emergency Bell Host",
                                 "192.168.1.95", "HN-EB16", "V1.0.4 build 260615", serial("HVE", 1),
                                 count);
    std::vector<CChannelBean> bells;
    for (int n = 1; n <= count; ++n) {
        CChannelBean c;
        c.type = CHANNEL_TYPE_DOORBELL;
        c.number = n;
        c.name = QStringLiteral("Emergency Bell %1").arg(n, 2, 10, QLatin1Char('0')).toStdString();
        c.stateCode = kOnlineStatus;
        c.ability = 0;
        c.extAlarmKind = (n - 1) % 2;
        bells.push_back(c);
    }
    DeviceClock clock;
    clock.zoneIndex = localZoneIndex();
    return writer.add(d, org, bells, clock);
}

// A device of the site that drives video walls, with its model's outputs.
long long seedWallDevice(DeviceWriter& writer, long long org, const SiteSettings& s, int devClass,
                         int kind, const char* name, const char* address, const char* model,
                         const char* code)
{
    CDeviceBean d = onlineDevice(devClass, kind, name, address, model, "V3.1.0 build 260910", code,
                                 0);
    std::vector<CChannelBean> chans;
    if (const SimDecoderModel* m = s.decoderModel(model))
        chans = decoderChannels(d, *m);
    DeviceClock clock;
    clock.zoneIndex = localZoneIndex();
    return writer.add(d, org, chans, clock) == 0 ? d.id : -1;
}

// The site's KV controller and decoder, its recorder with a decoding card
// when a card wall is seeded, and the walls of the settings on them: walls 1, 4, ... decoder walls of 2 x 2
// screens on the decoder, 2, 5, ... KV walls of 2 x 3 screens on the KV
// controller, 3, 6, ... decoding-card walls of 2 x 3 screens on the card.
// Each screen takes the next free output of its device, while there is one;
// a wall its device has no room for (its most walls, or two card walls) is
// left out.
int seedWalls(sqlite3* db, DeviceWriter& writer, long long org, const SiteSettings& s)
{
    const long long kv = seedWallDevice(writer, org, s, DEVICE_TYPE_DECODER, DEV_SUB_ADU_KV,
                                        "KV Controller", "192.168.1.60", "HN-ADU16",
                                        serial("HVK", 1).c_str());
    const long long dec = seedWallDevice(writer, org, s, DEVICE_TYPE_DECODER,
                                         DEV_SUB_DECODER_BY_ADDRESS, "Decoder", "192.168.1.61",
                                         "HN-DEC4", serial("HVD", 1).c_str());
    // The recorder with a decoding card only comes with a card wall: it would
    // stand among the site's recorders otherwise.
    const long long card = s.videoWalls >= 3
                               ? seedWallDevice(writer, org, s, DEVICE_TYPE_ENCODER, DEV_SUB_NVR,
                                                "Decoding Card NVR", "192.168.1.62", "HN-NVR8D",
                                                serial("HVN", 90).c_str())
                               : 0;
    if (kv < 0 || dec < 0 || card < 0)
        return int(SvcErr::DB_OPERATION_FAILED);
    const char* const models[] = {"HN-DEC4", "HN-ADU16", "HN-NVR8D"};
    const long long devices[] = {dec, kv, card};
    std::map<long long, std::vector<long long>> free;
    for (long long dev : devices) {
        Statement outs(db, "SELECT id FROM channels WHERE device_id = ? AND type IN (1, 12) "
                           "ORDER BY slot");
        outs.bind(1, dev);
        while (outs.next())
            free[dev].push_back(outs.int64(0));
    }
    std::map<long long, int> wallsOn;
    Statement wall(db, "INSERT INTO video_walls(sim_no, kind, dev_id, name, cols, rows, video_fmt, "
                       "usable, free_wnd, scene) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Statement bind(db, "INSERT INTO wall_binds(wall_id, screen, chn_id) VALUES(?, ?, ?)");
    for (int i = 1; i <= s.videoWalls; ++i) {
        const int kind = (i - 1) % 3;
        const long long dev = devices[kind];
        const SimDecoderModel* model = s.decoderModel(models[kind]);
        const int maxWalls = model ? model->cap.nMaxWall : 0;
        if (wallsOn[dev] >= maxWalls || (kind == VIDEO_WALL_CARD && wallsOn[dev] >= 2)) {
            svcLog(2, "svc/simulator", __LINE__,
                   QStringLiteral("Wall %1 left out: its device carries no more walls").arg(i));
            continue;
        }
        ++wallsOn[dev];
        const int cols = kind == VIDEO_WALL_DC ? 2 : 3;
        const int rows = 2;
        const QString name = kind == VIDEO_WALL_DC   ? QStringLiteral("Decoder Wall %1").arg(i)
                             : kind == VIDEO_WALL_KV ? QStringLiteral("KV Wall %1").arg(i)
                                                     : QStringLiteral("Card Wall %1").arg(i);
        wall.reset();
        wall.bind(1, i)
            .bind(2, kind)
            .bind(3, dev)
            .bind(4, name)
            .bind(5, cols)
            .bind(6, rows)
            .bind(7, int(VIDEO_FMT_1080P50))
            .bind(8, model ? int(model->cap.bUsable) : 0)
            .bind(9, model ? model->cap.nFreeWnd : 0)
            .bind(10, initialWallScene(kind, cols, rows));
        if (!wall.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        const long long wallId = sqlite3_last_insert_rowid(db);
        std::vector<long long>& outs = free[dev];
        for (int screen = 1; screen <= cols * rows && !outs.empty(); ++screen) {
            bind.reset();
            bind.bind(1, wallId).bind(2, screen).bind(3, outs.front());
            if (!bind.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            outs.erase(outs.begin());
        }
    }
    return 0;
}

// A recorder (camera false, index its number) or a camera (index its
// number) of the site with its channels, the texts of its rows made.
struct SeedDevice
{
    bool camera = false;
    int index = 0;
    CDeviceBean device;
    std::vector<CChannelBean> chans;
    std::size_t firstAudio = 0; // a recorder's audio inputs from here
    DeviceClock clock;
    DeviceTexts texts;
    int rc = 0; // the texts could not be made
};

void makeRecorder(const SiteSettings& s, int r, SeedDevice& out)
{
    CDeviceBean& d = out.device;
    d.devClass = DEVICE_TYPE_ENCODER;
    d.kind = DEV_SUB_NVR;
    d.name = QStringLiteral("NVR %1").arg(r, 2, 10, QLatin1Char('0')).toStdString();
    // The first 49 in the site's own range (.60 and up hold other
    // devices), the rest in a range of their own.
    d.address = (r < 50 ? QStringLiteral("192.168.1.%1").arg(10 + r)
                        : QStringLiteral("192.168.3.%1").arg(r - 49))
                    .toStdString();
    d.port = 8000;
    d.user = "admin";
    d.password = randomPassword(12);
    d.status = kOnlineStatus;
    d.model = QStringLiteral("HN-NVR%1").arg(s.recorderChannels).toStdString();
    d.version = "V4.2.1 build 261105";
    d.code = serial("HVN", r);
    if (s.faceRecorders.count(r))
        d.capability |= DEV_CAPABILITY_FACE;
    d.channelCount = s.recorderChannels;
    std::vector<CChannelBean>& chans = out.chans;
    chans = channelsForDevice(d);
    for (CChannelBean& c : chans) {
        if (s.offlineRecorderChannels.count(c.number))
            c.stateCode = kOfflineStatus;
    }
    // One alarm input and one alarm output beside the video channels.
    CChannelBean in;
    in.type = CHANNEL_TYPE_ALARM_IN;
    in.number = 1;
    in.name = d.name + " Alarm Input 01";
    in.stateCode = kOnlineStatus;
    in.ability = 0;
    CChannelBean alarmOut = in;
    alarmOut.type = CHANNEL_TYPE_ALARM_OUT;
    alarmOut.name = d.name + " Alarm Output 01";
    chans.push_back(in);
    chans.push_back(alarmOut);
    out.firstAudio = chans.size();
    for (int a = 1; a <= s.recorderAudioInputs; ++a)
        chans.push_back(audioChannel(d.name, a, 0));
    out.clock.offsetSec = (r * 37) % 121 - 60;
}

void makeCamera(const SiteSettings& s, int i, int width, SeedDevice& out)
{
    const bool ptz = i % 4 == 0;
    CDeviceBean& d = out.device;
    d.devClass = DEVICE_TYPE_ENCODER;
    d.kind = DEV_SUB_IPC;
    d.name = QStringLiteral("Camera %1").arg(i, width, 10, QLatin1Char('0')).toStdString();
    d.address = cameraAddress(i);
    d.port = 80;
    d.user = "admin";
    d.password = randomPassword(12);
    d.status = s.offlineCameras.count(i) ? kOfflineStatus : kOnlineStatus;
    d.model = ptz ? "HN-PD4A" : s.thermalCameras.count(i) ? "HN-TB4A" : "HN-B4A";
    // The fixed cameras recognise faces and keep face libraries.
    if (!ptz)
        d.capability |= DEV_CAPABILITY_FACE;
    d.version = "V5.7.3 build 260930";
    d.code = serial("HVC", i);
    d.channelCount = 1;
    std::vector<CChannelBean>& chans = out.chans;
    chans = channelsForDevice(d);
    CChannelBean& front = chans.front();
    front.streams = {0, 1, 2};
    if (ptz) {
        front.ptzFlag = 1;
        front.trackAbility = 1;
        front.ability |= kPtzAbility;
    }
    if (s.fisheyeCameras.count(i))
        front.ability |= kFisheyeAbility;
    if (s.linkedCameras.count(i))
        front.ability |= kLinkBallAbility | kTrackingAbility;
    if (s.plateCameras.count(i))
        front.ability |= SvcVehicles::kPlateAbility;
    if (s.countingCameras.count(i))
        front.counting = 1;
    // The channels added below move the list: front is not used after them.
    if (s.doorStationCameras.count(i)) {
        front.ability |= kDoorAbility | kIntercomAbility | kAlarmOutAbility;
        // The station's own alarm output, which its pane offers to switch.
        CChannelBean alarmOut;
        alarmOut.type = CHANNEL_TYPE_ALARM_OUT;
        alarmOut.number = 1;
        alarmOut.name = d.name + " Alarm Output 01";
        alarmOut.stateCode = kOnlineStatus;
        chans.push_back(alarmOut);
    }
    if (s.audioCameras.count(i))
        chans.push_back(audioChannel(d.name, 1, 1));
    out.clock.offsetSec = (i * 37) % 121 - 60;
}

// The site's recorders, then its cameras, made on a thread of their own a
// few hundred ahead of the one that writes them: making a camera's names,
// password and texts costs about what writing its rows does.
class DevicesAhead
{
public:
    // background: for a writer that itself gives way to a filling.
    explicit DevicesAhead(const SiteSettings& s, bool background = false)
        : m_thread(svc::namedThread("sim-seed", [this, &s, background] {
            if (background)
                giveWayToFilling();
            make(s);
        }))
    {}
    ~DevicesAhead()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    DevicesAhead(const DevicesAhead&) = delete;
    DevicesAhead& operator=(const DevicesAhead&) = delete;

    // The next device, in the order they are written; false after the last.
    bool next(SeedDevice& out)
    {
        if (m_taken.empty()) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_made.empty() || m_done; });
            if (m_made.empty())
                return false;
            m_taken.swap(m_made);
            lock.unlock();
            m_wake.notify_all();
        }
        out = std::move(m_taken.front());
        m_taken.pop_front();
        return true;
    }

private:
    static constexpr std::size_t kAhead = 256;

    void make(const SiteSettings& s)
    {
        const int width = std::max(2, digits(s.cameras));
        const int zone = localZoneIndex();
        const int total = std::max(0, s.recorders) + std::max(0, s.cameras);
        for (int k = 0; k < total; ++k) {
            SeedDevice d;
            try {
                d.camera = k >= s.recorders;
                d.index = d.camera ? k - std::max(0, s.recorders) + 1 : k + 1;
                d.clock.zoneIndex = zone;
                if (d.camera)
                    makeCamera(s, d.index, width, d);
                else
                    makeRecorder(s, d.index, d);
                d.rc = makeDeviceTexts(d.device, d.chans, d.texts);
            } catch (...) {
                d.rc = SvcErr::DB_EXCEPTION;
            }
            const bool failed = d.rc != 0;
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_made.size() < kAhead || m_stop; });
            if (m_stop)
                return;
            m_made.push_back(std::move(d));
            if (m_made.size() == 1 || failed) {
                lock.unlock();
                m_wake.notify_all();
                lock.lock();
            }
            // The writer stops at a device that could not be made.
            if (failed)
                break;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
        m_wake.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<SeedDevice> m_made;  // under m_mutex
    std::deque<SeedDevice> m_taken; // the writer's own
    bool m_done = false;
    bool m_stop = false;
    std::thread m_thread; // last: it starts once the rest is made
};

// What a recorder's video channel of the number, or the camera of the
// index, is marked for.
struct SeedMarks
{
    bool intrusion;
    bool crossLine;
    bool structured;
};
SeedMarks recorderMarks(const SiteSettings& s, int number)
{
    return {s.intrusionRecorderChannels.count(number) != 0,
            s.crossLineRecorderChannels.count(number) != 0,
            s.structuredRecorderChannels.count(number) != 0};
}
SeedMarks cameraMarks(const SiteSettings& s, int index)
{
    return {s.intrusionCameras.count(index) != 0, s.crossLineCameras.count(index) != 0,
            s.structuredCameras.count(index) != 0};
}

// The recorders' and cameras' rows, and what hangs on their ids, into db.
int writeSiteDevices(sqlite3* db, const SiteSettings& s, long long building, long long perimeter,
                     bool background = false)
{
    DeviceWriter writer(db);
    BehaviourMarks marks(db);
    AudioLinks audio(db);
    // The recorders' and cameras' rows are made on a second thread ahead
    // of this one, which writes them and what hangs on their ids.
    DevicesAhead ahead(s, background);
    long long group = -1;
    std::unique_ptr<Statement> member;
    const auto makeGroup = [&] {
        Statement g(db, "INSERT INTO device_groups(name) VALUES('')");
        if (!g.exec())
            return false;
        group = sqlite3_last_insert_rowid(db);
        member = std::make_unique<Statement>(db, "INSERT INTO group_cameras(group_id, key, "
                                                 "name, value) VALUES(?, ?, ?, ?)");
        return true;
    };
    SeedDevice d;
    while (ahead.next(d)) {
        if (d.rc != 0)
            return d.rc;
        if (d.camera && group < 0 && !makeGroup())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (const int rc = writer.add(d.device, d.camera ? perimeter : building, d.chans, d.clock,
                                      d.texts))
            return rc;
        if (!d.camera) {
            for (const CChannelBean& c : d.chans) {
                if (c.type != CHANNEL_TYPE_VIDEO)
                    continue;
                const SeedMarks m = recorderMarks(s, c.number);
                if (const int rc = marks.mark(c.chnId, m.intrusion, m.crossLine, m.structured))
                    return rc;
            }
            // Each audio input sounds with the recorder's video channel of its number.
            for (std::size_t a = d.firstAudio; a < d.chans.size(); ++a) {
                const int number = d.chans[a].number;
                if (number <= s.recorderChannels
                    && !audio.link(d.chans[std::size_t(number - 1)].chnId, d.chans[a].chnId))
                    return int(SvcErr::DB_OPERATION_FAILED);
            }
            continue;
        }
        const int i = d.index;
        const CChannelBean& front = d.chans.front();
        const SeedMarks m = cameraMarks(s, i);
        if (const int rc = marks.mark(front.chnId, m.intrusion, m.crossLine, m.structured))
            return rc;
        if (s.audioCameras.count(i) && !audio.link(front.chnId, d.chans.back().chnId))
            return int(SvcErr::DB_OPERATION_FAILED);
        if (s.readOnlyPlanCameras.count(i)) {
            // The camera keeps a schedule of its own that the site only shows.
            Statement plan(db, "INSERT OR REPLACE INTO rec_plans(chn_id, enabled, plan, "
                               "read_only) VALUES(?, 1, '{}', 1)");
            plan.bind(1, front.chnId);
            if (!plan.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        member->reset();
        member->bind(1, group)
            .bind(2, (group << 32) + d.device.id)
            .bind(3, d.device.name)
            .bind(4, front.chnId);
        if (!member->exec())
            return int(SvcErr::DB_OPERATION_FAILED);
    }
    if (group < 0 && !makeGroup())
        return int(SvcErr::DB_OPERATION_FAILED);
    return 0;
}

// The seeding missed what it worked out ahead: it is made again the
// present way. Not a code of the library's.
constexpr int kPlanMissed = -1;

// The tables writeSiteDevices() writes, in an order their references allow.
const char* const kSiteDeviceTables[] = {"devices",       "channels",           "device_groups",
                                         "group_cameras", "behaviour_channels", "rec_plans"};
const char* const kDevicesScratchName = "seed_devices";
const char* const kDevicesScratchSuffix = "-devices";

// The marked channels the site's recorders and cameras have once
// writeSiteDevices() has written them into a store whose next device id is
// firstDevice, as markedChannels() reads them back: a device's id is the one
// after the last written, a channel's is made of its device's and its slot.
std::vector<MarkedChannel> plannedMarks(const SiteSettings& s, long long firstDevice)
{
    std::vector<MarkedChannel> out;
    const auto add = [&](const SeedDevice& d, long long device, std::size_t slot,
                         const SeedMarks& m) {
        const CChannelBean& c = d.chans[slot];
        if ((!m.intrusion && !m.crossLine && !m.structured) || !markedOnLine(c.stateCode)
            || !markedOnLine(d.device.status))
            return;
        out.push_back(MarkedChannel{SvcMakeChannelId(device, int(slot) + 1), device,
                                    d.clock.offsetSec, d.device.name, c.name, m.intrusion,
                                    m.crossLine, m.structured});
    };
    const int recorders = std::max(0, s.recorders);
    for (int r = 1; r <= recorders; ++r) {
        SeedDevice d;
        makeRecorder(s, r, d);
        for (std::size_t slot = 0; slot < d.chans.size(); ++slot) {
            if (d.chans[slot].type == CHANNEL_TYPE_VIDEO)
                add(d, firstDevice + r - 1, slot, recorderMarks(s, d.chans[slot].number));
        }
    }
    const int width = std::max(2, digits(s.cameras));
    for (int i = 1; i <= s.cameras; ++i) {
        const SeedMarks m = cameraMarks(s, i);
        if (!m.intrusion && !m.crossLine && !m.structured)
            continue;
        SeedDevice d;
        makeCamera(s, i, width, d);
        add(d, firstDevice + recorders + i - 1, 0, m);
    }
    std::sort(out.begin(), out.end(),
              [](const MarkedChannel& a, const MarkedChannel& b) { return a.chn < b.chn; });
    return out;
}

// The site's recorders and cameras written on a thread of their own into a
// scratch store beside the store, with the store's own tables and ids, while
// the store takes what does not hang on their rows; then copied in. The
// scratch store needs no care for a crash: the store's own filling is made
// again whole after one.
class DevicesBeside
{
public:
    DevicesBeside(sqlite3* db, const SiteSettings& s, long long building, long long perimeter)
        : m_db(db)
        , m_settings(s)
        , m_building(building)
        , m_perimeter(perimeter)
        , m_path(seedScratchPath(db, kDevicesScratchSuffix))
    {
        if (m_path.empty())
            return;
        // Only into tables that are empty, as in a new store: each row goes
        // in as it is.
        std::string empty = "SELECT 0";
        std::string tables;
        for (const char* table : kSiteDeviceTables) {
            empty += std::string(" + (SELECT COUNT(*) FROM ") + table + ")";
            tables += std::string(tables.empty() ? "'" : ", '") + table + "'";
        }
        Statement rows(db, empty.c_str());
        if (!rows.next() || rows.int64(0) != 0)
            return;
        std::vector<std::string> schema;
        Statement st(db, ("SELECT sql FROM sqlite_master WHERE tbl_name IN (" + tables
                          + ") AND type IN ('table', 'index') AND sql IS NOT NULL "
                            "ORDER BY type = 'index', name")
                             .c_str());
        while (st.next())
            schema.push_back(st.text(0));
        // The ids go on from those the store gave before.
        std::vector<std::pair<std::string, long long>> sequences;
        Statement seq(
            db, ("SELECT name, seq FROM sqlite_sequence WHERE name IN (" + tables + ")").c_str());
        while (seq.next())
            sequences.emplace_back(seq.text(0), seq.int64(1));
        if (st.failed() || seq.failed() || schema.empty())
            return;
        m_firstDevice = 1;
        for (const auto& [name, last] : sequences) {
            if (name == "devices")
                m_firstDevice = last + 1;
        }
        m_thread = svc::namedThread("sim-fill", [this, schema, sequences] {
            giveWayToFilling();
            m_rc = fill(schema, sequences);
        });
    }
    ~DevicesBeside()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    DevicesBeside(const DevicesBeside&) = delete;
    DevicesBeside& operator=(const DevicesBeside&) = delete;

    // Whether the devices are being written beside the store.
    bool started() const { return m_thread.joinable(); }
    long long firstDeviceId() const { return m_firstDevice; }

    // Waits for the thread and copies the devices into the store; where the
    // scratch store could not be written, writes them into the store. 0 or a
    // code.
    int copyIn()
    {
        if (m_thread.joinable())
            m_thread.join();
        // Left attached until the transaction has ended (dropDevicesScratch).
        Statement attach(m_db, (std::string("ATTACH ? AS ") + kDevicesScratchName).c_str());
        if (m_rc == 0)
            attach.bind(1, m_path);
        // A device that could not be made ends the seeding as it would in
        // the store.
        if (m_rc != 0 && m_rc != int(SvcErr::DB_OPERATION_FAILED))
            return m_rc;
        if (m_rc != 0 || !attach.exec()) {
            svcLog(3, "svc/simulator", __LINE__,
                   QStringLiteral("The site's devices could not be made beside the store "
                                  "(code %1); making them in it")
                       .arg(m_rc != 0 ? m_rc : int(SvcErr::DB_OPERATION_FAILED)));
            return writeSiteDevices(m_db, m_settings, m_building, m_perimeter);
        }
        for (const char* table : kSiteDeviceTables) {
            Statement copy(m_db, (std::string("INSERT INTO main.") + table + " SELECT * FROM "
                                  + kDevicesScratchName + "." + table)
                                     .c_str());
            if (!copy.exec())
                return SvcErr::DB_OPERATION_FAILED;
        }
        return 0;
    }

private:
    int fill(const std::vector<std::string>& schema,
             const std::vector<std::pair<std::string, long long>>& sequences)
    {
        sqlite3* scratch = openSeedScratch(m_path);
        if (!scratch)
            return SvcErr::DB_OPERATION_FAILED;
        bool ok = sqlite3_exec(scratch, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (std::size_t i = 0; ok && i < schema.size(); ++i)
            ok = sqlite3_exec(scratch, schema[i].c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const auto& [name, last] : sequences) {
            Statement set(scratch, "INSERT INTO sqlite_sequence(name, seq) VALUES(?, ?)");
            set.bind(1, name).bind(2, last);
            ok = ok && set.exec();
        }
        int rc = ok ? writeSiteDevices(scratch, m_settings, m_building, m_perimeter, true)
                    : int(SvcErr::DB_OPERATION_FAILED);
        if (rc == 0 && sqlite3_exec(scratch, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            rc = SvcErr::DB_OPERATION_FAILED;
        sqlite3_close(scratch);
        return rc;
    }

    sqlite3* m_db;
    const SiteSettings& m_settings;
    long long m_building;
    long long m_perimeter;
    std::string m_path;
    long long m_firstDevice = 1;
    int m_rc = 0;
    std::thread m_thread; // last: it starts once the rest is made
};
long long addOrg(sqlite3* db, long long parent, int type, const std::string& name, int sort)
{
    Statement st(db, "INSERT INTO orgs(parent_id, type, name, sort) VALUES(?, ?, ?, ?)");
    st.bind(1, parent).bind(2, type).bind(3, name).bind(4, sort);
    return st.exec() ? sqlite3_last_insert_rowid(db) : -1;
}

} // namespace

Simulator::Simulator(Core& core)
    : m_core(core)
    , m_alarms(core)
    , m_passages(core)
    , m_behaviour(core)
    , m_driver(*this)
{
    // Every device no other driver takes is the simulated site's.
    core.drivers().setSite(&m_driver);
}

Simulator::~Simulator()
{
    stop();
    m_core.drivers().remove(&m_driver);
}

int Simulator::seed(Store& store, const SiteSettings& s, bool* seeded)
{
    if (seeded)
        *seeded = false;
    // planAhead: the history's alarms go in from the ids the devices will
    // get, before the devices themselves are in.
    bool planAhead = true;
    // A new store is filled unlogged: a start that dies in the middle leaves
    // a store the next open makes new and this seeds again.
    const auto fill = [&](sqlite3* db) -> int {
        // The favourites root may exist already (asked for before start); any
        // other organisation or a device means the site is there.
        {
            Statement any(db, "SELECT (SELECT COUNT(*) FROM orgs WHERE type <> 3) "
                              "+ (SELECT COUNT(*) FROM devices)");
            if (!any.next())
                return int(SvcErr::DB_OPERATION_FAILED);
            if (any.int64(0) > 0)
                return 0;
        }
        if (seeded)
            *seeded = true;
        // A big site's history goes into the time-ordered indexes of its
        // records out of order: with the pages of those indexes kept in
        // memory for the seeding, each row costs no read and write of a page.
        // The whole store of a 40,000-channel site (some 90 MB) fits, so the
        // indexes built over it at the end read no page back either.
        PageCacheRaised cache(db, 128);
        const std::string siteName = s.siteName.empty() ? std::string("Site") : s.siteName;
        const long long root = addOrg(db, 0, ORG_TYPE_ORG, siteName, 0);
        const long long building = addOrg(db, root, ORG_TYPE_SUB_ORG, "Main Building", 0);
        const long long perimeter = addOrg(db, root, ORG_TYPE_SUB_ORG, "Perimeter", 1);
        if (root < 0 || building < 0 || perimeter < 0 || favouritesRoot(db, 0) < 0)
            return int(SvcErr::DB_OPERATION_FAILED);

        const std::vector<MarkedChannel>* plan = nullptr;
        std::vector<MarkedChannel> planned;
        std::unique_ptr<DevicesBeside> beside;
        if (planAhead && s.behaviourHistoryDays > 0) {
            beside = std::make_unique<DevicesBeside>(db, s, building, perimeter);
            if (beside->started()) {
                planned = plannedMarks(s, beside->firstDeviceId());
                plan = &planned;
            }
        }
        if (plan) {
            // The history's alarms and their indexes go in at once, while
            // the devices are written beside the store.
            if (const int rc = seedBehaviourSite(db, s, QDateTime::currentDateTime(), plan))
                return rc;
            if (const int rc = beside->copyIn())
                return rc;
            if (markedChannels(db) != planned)
                return kPlanMissed;
        } else {
            if (const int rc = writeSiteDevices(db, s, building, perimeter))
                return rc;
        }

        DeviceWriter writer(db);
        DeviceClock clock;
        clock.zoneIndex = localZoneIndex();

        if (const int rc = seedAlarmPanels(db, writer, building, s.alarmPanels))
            return rc;
        if (const int rc = seedEmergencyBells(writer, perimeter, s.emergencyBells))
            return rc;

        // The first door controller is also the site's access face terminal.
        clock.offsetSec = 0;
        for (int k = 1; k <= std::max(1, s.doorControllers); ++k) {
            const std::string name = k == 1 ? std::string("Door Controller")
                                            : "Door Controller " + std::to_string(k);
            const std::string address = "192.168.1." + std::to_string(89 + k);
            CDeviceBean door = onlineDevice(
                DEVICE_TYPE_ACCESS, DEV_SUB_ACCESS_TERMINAL, name.c_str(), address.c_str(),
                "HN-AC2D", "V1.3.0 build 260812", serial("HVA", k), s.doorsPerController);
            std::vector<CChannelBean> doors = channelsForDevice(door);
            if (k == 1) {
                door.capability = DEV_CAPABILITY_ACCESS_FACE;
                // The face terminal's camera, which plays like any camera.
                CChannelBean cam;
                cam.type = CHANNEL_TYPE_VIDEO;
                cam.number = s.doorsPerController + 1;
                cam.name = name + " Camera";
                cam.stateCode = kOnlineStatus;
                cam.ability = kVideoAbility | SvcFaceRecords::kAccessTerminalAbility;
                cam.streams = {0, 1};
                doors.push_back(cam);
            }
            if (const int rc = writer.add(door, building, doors, clock))
                return rc;
        }
        if (const int rc = seedAccessSite(db, s, QDateTime::currentDateTime()))
            return rc;
        if (!plan) {
            if (const int rc = seedBehaviourSite(db, s, QDateTime::currentDateTime()))
                return rc;
        }
        return seedWalls(db, writer, building, s);
    };
    const auto dropScratch = [&] {
        dropDetectionsScratch(store);
        dropSeedScratch(store, kDevicesScratchName, kDevicesScratchSuffix);
    };
    int rc = store.fillNew(fill);
    dropScratch();
    if (rc == kPlanMissed) {
        // Rolled back whole: made again with the devices in first.
        svcLog(3, "svc/simulator", __LINE__,
               QStringLiteral("The site's devices did not get the ids worked out for them; "
                              "seeding it again"));
        planAhead = false;
        rc = store.fillNew(fill);
        dropScratch();
    }
    return rc;
}

int Simulator::start()
{
    stop();
    Store& store = m_core.store();
    const SiteSettings& s = m_core.settings();
    bool seeded = false;
    const auto began = std::chrono::steady_clock::now();
    const int rc = seed(store, s, &seeded);
    if (rc != 0) {
        svcLog(4, "svc/simulator", __LINE__,
               QStringLiteral("Seeding the site failed (code %1)").arg(rc));
        return rc;
    }
    m_seedMs = seeded ? std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now()
                                                                  - began)
                            .count()
                      : -1.0;
    if (seeded) {
        long long channels = 0;
        store.read([&](sqlite3* db) {
            Statement count(db, "SELECT COUNT(*) FROM channels");
            if (count.next())
                channels = count.int64(0);
            return 0;
        });
        svcLog(2, "svc/simulator", __LINE__,
               QStringLiteral("Site seeded: %1 channels in %2 ms")
                   .arg(channels)
                   .arg(qRound64(m_seedMs.load())));
    }
    m_alarms.start(s.alarmIntervalSeconds, s.serverAlarmIntervalSeconds);
    m_passages.start(s.passagesPerHour);
    m_behaviour.start(s.behaviourAlarmsPerHour, s.detectionsPerMinute);
    if (s.statusFlapSeconds <= 0)
        return 0;

    // The first camera that is on line, else the first camera.
    DEV_ID camera = -1;
    store.read([&](sqlite3* db) {
        Statement st(db, "SELECT id FROM devices WHERE kind = 2 AND dev_class = 0 "
                         "ORDER BY status IN (0, 5095, 5116) DESC, id LIMIT 1");
        if (st.next())
            camera = st.int64(0);
        return 0;
    });
    if (camera < 0)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    m_thread = svc::namedThread("sim-flap", &Simulator::flapLoop, this, &store, &m_core.bus(),
                                camera, s.statusFlapSeconds);
    return 0;
}

void Simulator::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_restartMutex);
        m_restartStopping = true;
    }
    m_restartWake.notify_all();
    if (m_restartThread.joinable())
        m_restartThread.join();
    {
        // Devices still restarting come back at once: a restart never
        // leaves a device off line in the store.
        std::lock_guard<std::mutex> lock(m_restartMutex);
        for (const PendingRestart& r : m_restarts)
            svc::setDeviceStatus(m_core.store(), m_core.bus(), r.id, r.status);
        m_restarts.clear();
        m_restartStopping = false;
    }
    m_alarms.stop();
    m_passages.stop();
    m_behaviour.stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

int Simulator::setDeviceStatus(DEV_ID id, int status)
{
    return svc::setDeviceStatus(m_core.store(), m_core.bus(), id, status);
}

int Simulator::restartDevice(DEV_ID id)
{
    int status = kOfflineStatus;
    const int rc = m_core.store().read([&](sqlite3* db) {
        Statement st(db, "SELECT status FROM devices WHERE id = ?");
        st.bind(1, id);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        status = st.int32(0);
        return 0;
    });
    if (rc != 0)
        return rc;
    if (!SvcIsOnlineStatus(status))
        return SvcErr::DEVICE_OFFLINE;
    const int seconds = m_core.settings().restartSeconds;
    {
        std::lock_guard<std::mutex> lock(m_restartMutex);
        for (const PendingRestart& r : m_restarts)
            if (r.id == id)
                return SvcErr::DEVICE_OFFLINE; // already restarting
        m_restarts.push_back({id, status, SvcClock::Get().Now() + std::chrono::seconds(seconds)});
        if (!m_restartThread.joinable())
            m_restartThread = svc::namedThread("sim-restart", &Simulator::restartLoop, this);
    }
    m_restartWake.notify_all();
    return svc::setDeviceStatus(m_core.store(), m_core.bus(), id, kOfflineStatus);
}

void Simulator::restartLoop()
{
    std::unique_lock<std::mutex> lock(m_restartMutex);
    while (!m_restartStopping) {
        if (m_restarts.empty()) {
            SvcClock::Get().WaitIdle(m_restartWake, lock,
                                     [this] { return m_restartStopping || !m_restarts.empty(); });
            continue;
        }
        auto next = m_restarts.begin();
        for (auto it = m_restarts.begin(); it != m_restarts.end(); ++it)
            if (it->due < next->due)
                next = it;
        const auto due = next->due;
        const std::size_t waiting = m_restarts.size();
        // Woken early by a stop or by a new restart that may be due sooner.
        if (!SvcClock::Get().WaitUntil(m_restartWake, lock, due, [&] {
                return m_restartStopping || m_restarts.size() != waiting;
            })) {
            for (auto it = m_restarts.begin(); it != m_restarts.end();) {
                if (it->due <= SvcClock::Get().Now()) {
                    const PendingRestart back = *it;
                    it = m_restarts.erase(it);
                    lock.unlock();
                    svc::setDeviceStatus(m_core.store(), m_core.bus(), back.id, back.status);
                    lock.lock();
                } else {
                    ++it;
                }
            }
        }
    }
}

void Simulator::flapLoop(Store* store, EventBus* bus, DEV_ID camera, int periodSec)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto stopping = [this] { return m_stopping; };
    // On the installed clock, so that tests move the site's time themselves.
    const auto period = std::chrono::seconds(periodSec);
    while (!SvcClock::Get().WaitUntil(m_wake, lock, SvcClock::Get().Now() + period, stopping)) {
        lock.unlock();
        int status = kOfflineStatus;
        store->read([&](sqlite3* db) {
            Statement st(db, "SELECT status FROM devices WHERE id = ?");
            st.bind(1, camera);
            if (st.next())
                status = st.int32(0);
            return 0;
        });
        svc::setDeviceStatus(*store, *bus, camera,
                             SvcIsOnlineStatus(status) ? kOfflineStatus : kOnlineStatus);
        lock.lock();
    }
}

} // namespace svc
