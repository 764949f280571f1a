#pragma once

// Behaviour analysis and structured data of the simulated site: the cameras
// that simulator.ini marks raise intrusion and cross-line alarms and report
// what they recognise (faces, persons, non-motor and motor vehicles); a
// fresh site holds some days of both, then new ones come on a library
// thread paced by the library's clock. Every picture is drawn from what was
// stored, so the same record always shows the same picture: a behaviour
// alarm's is the channel's recorded picture of that second with the zone or
// line drawn in, a detection's are drawn to match its attributes.

#include "store/store.h"
#include "svc_behaviour.h"

#include <QByteArray>
#include <QDateTime>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace svc {

class Core;
class Statement;
class Store;
struct SiteSettings;

// One stored detection (a row of struct_records).
struct StructRow
{
    long long id = 0;
    int kind = 0; // 0 person, 1 face, 2 non-motor vehicle, 3 motor vehicle
    long long time = 0;
    CHN_ID chnId = -1;
    std::string source;
    CStructPersonAttr person; // the person, the face's carrier or the rider
    int glasses = 0;
    int speed = 0;
    int direction = 0;
    int nonMotorKind = 0;
    int vehicleType = 0;
    int vehicleColor = 0;
    int plateType = 0;
    int plateColor = 0;
    std::string plate;
    std::string logo;
    int speedTenths = 0; // measured speed in tenths of km/h
};

// Marks channels as raising intrusion or cross-line alarms or delivering
// structured data; nothing is stored for a channel that does none of them.
// One statement serves every channel of a seeding.
class BehaviourMarks
{
public:
    explicit BehaviourMarks(sqlite3* db);
    int mark(CHN_ID chnId, bool intrusion, bool crossLine, bool structured);

private:
    Statement m_insert;
};

// A channel marked for behaviour alarms or structured data, as the alarms
// and detections of its history name it.
struct MarkedChannel
{
    CHN_ID chn;
    DEV_ID device;
    long long offset; // the device's clock
    std::string devName;
    std::string chnName;
    bool intrusion;
    bool crossLine;
    bool structured;

    bool operator==(const MarkedChannel& o) const
    {
        return chn == o.chn && device == o.device && offset == o.offset && devName == o.devName
               && chnName == o.chnName && intrusion == o.intrusion && crossLine == o.crossLine
               && structured == o.structured;
    }
};

// The marked channels that are on line on a device on line, by channel id.
// structuredOnly: those that deliver structured data (a detection reads
// them alone, a few times a minute, on sites of thousands of marked channels).
std::vector<MarkedChannel> markedChannels(sqlite3* db, bool structuredOnly = false);
// Whether a channel's state or a device's status counts as on line there.
bool markedOnLine(int status);

// Seeds the behaviour alarms and the detections of the marked cameras over
// the settings' history days before now, inside the caller's transaction.
// planned: the marked channels the store will hold once its devices are in
// (markedChannels() of it then), when they are not in yet; else read from db.
int seedBehaviourSite(sqlite3* db, const SiteSettings& s, const QDateTime& now,
                      const std::vector<MarkedChannel>* planned = nullptr);
// After the transaction of seedBehaviourSite has ended (written or rolled
// back): lets go of the scratch store its detections were made in.
void dropDetectionsScratch(Store& store);

// A scratch store of a seeding beside the store of db: its path (empty for
// a store in memory), made new and opened for a thread's own writes without
// journal or syncs (nullptr when it cannot be), and let go of once the
// seeding's transaction has ended (detached from the store as schemaName,
// its files removed).
std::string seedScratchPath(sqlite3* db, const char* suffix);
sqlite3* openSeedScratch(const std::string& path);
void dropSeedScratch(Store& store, const char* schemaName, const char* suffix);

// Draws one detection of the kind (random attributes from seed) and stores
// it; row gets its id. 0 or a code.
int writeStructRow(sqlite3* db, StructRow& row, unsigned int seed);
// The columns of struct_records that structRowFrom reads, in its order.
extern const char* const kStructColumns;
StructRow structRowFrom(const Statement& st);

// Pictures, JPEG. The alarm picture of a behaviour alarm (empty when the
// alarm is not one of a known channel), a detection's cut-outs and its
// full-frame scene (empty for an unknown id).
QByteArray behaviourAlarmPicture(long long alarmId);
QByteArray behaviourAlarmPicture(CHN_ID chnId, int type, long long alarmTime);
QByteArray structFacePicture(const StructRow& row);
QByteArray structBodyPicture(const StructRow& row);
QByteArray structVehiclePicture(const StructRow& row);
QByteArray structPlatePicture(const StructRow& row);
QByteArray structScenePicture(long long recordId);

// The fields every structured record holds, live or stored, from its row.
template<class Record> void fillStructHead(Record& r, const StructRow& row)
{
    r.id = row.id;
    r.time = int32_t(row.time);
    r.source = QString::fromStdString(row.source);
    r.chnId = row.chnId;
}

// The live records of a stored detection, pictures drawn.
CStructFaceInfo structFaceInfo(const StructRow& row);
CStructPersonInfo structPersonInfo(const StructRow& row);
CStructNonMotorVehicleInfo structNonMotorInfo(const StructRow& row);
CStructVehicleInfo structVehicleInfo(const StructRow& row);
CAlarmSnapshotPic structSceneRef(long long recordId);

class BehaviourGenerator
{
public:
    explicit BehaviourGenerator(Core& core)
        : m_core(core)
    {}
    ~BehaviourGenerator();

    // alarmsPerHour: per marked camera and kind; detectionsPerMinute: per
    // structured camera; 0 = none of that.
    void start(int alarmsPerHour, int detectionsPerMinute);
    void stop();

    // One detection of a structured camera now (round robin), stored and
    // sent to its subscribers; 0 when one was made.
    int detectOne();

private:
    void alarmLoop(int perHour);
    void detectLoop(int perMinute);

    Core& m_core;
    std::thread m_alarmThread;
    std::thread m_detectThread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    unsigned int m_seed = 1;
    size_t m_next = 0; // round robin over the structured cameras
};

} // namespace svc
