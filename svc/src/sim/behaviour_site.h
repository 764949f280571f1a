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
#include <thread>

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

// Seeds the behaviour alarms and the detections of the marked cameras over
// the settings' history days before now, inside the caller's transaction.
int seedBehaviourSite(sqlite3* db, const SiteSettings& s, const QDateTime& now);
// After the transaction of seedBehaviourSite has ended (written or rolled
// back): lets go of the scratch store its detections were made in.
void dropDetectionsScratch(Store& store);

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
