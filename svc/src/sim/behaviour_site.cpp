#include "sim/behaviour_site.h"
#include "base/thread_name.h"

#include "store/bulk_load.h"

#include "base/jpeg.h"
#include "base/log.h"
#include "base/private_files.h"
#include "base/test_picture.h"
#include "core/core.h"
#include "core/device_store.h"
#include "core/library_clock.h"
#include "core/site_settings.h"
#include "sim/recordings.h"
#include "store/bulk_load.h"
#include "store/store.h"
#include "svc_clock.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "core/smart_channels.h"
#include "svc_smart.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace svc {
namespace {

constexpr int kBehaviourAlarmLevel = 2;
// Detections in the history of a fresh site: one every few minutes per camera.
constexpr int kHistoryDetectionGapSec = 600;

unsigned int behMix(unsigned int x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A small generator for the attributes of one detection.
class BehRandom
{
public:
    explicit BehRandom(unsigned int seed)
        : m_state(behMix(seed + 0x9e3779b9U))
    {}
    int between(int lo, int hi) // inclusive
    {
        m_state = behMix(m_state + 0x6d2b79f5U);
        return lo + int(m_state % unsigned(hi - lo + 1));
    }

private:
    unsigned int m_state;
};

// The garment colours by code (1 to 20; 0 unknown), and the vehicle and
// plate colours, whose code is one less.
QColor garmentColour(int code)
{
    static const QRgb colours[] = {0x808080, 0x101010, 0xF4F4F4, 0x8A8A8A, 0xD02020, 0x2050D0,
                                   0xE8D020, 0xF08020, 0x7A4A20, 0x20A040, 0x8030B0, 0x20C0C8,
                                   0xF08CB0, 0xC8D8E0, 0xD8DCE0, 0x303438, 0xD8D0C0, 0x9A9A9A,
                                   0xB0D030, 0x50B070, 0x708090};
    return QColor(code >= 0 && code <= 20 ? colours[code] : colours[0]);
}
QColor vehicleColour(int code)
{
    return garmentColour(code >= 0 && code <= 18 ? code + 1 : 20);
}

// The recorded picture of a channel at a moment of the server's clock.
// deviceClock: the picture shows the camera's clock at that moment, as its
// recordings do; else the moment itself, as the server counts it.
QImage recordedPicture(CHN_ID chnId, long long serverSecs, QString* nameOut = nullptr,
                       bool deviceClock = true)
{
    QString name;
    core().store().read([&](sqlite3* db) {
        ChannelState chn;
        if (readChannelState(db, chnId, chn) == 0)
            name = QString::fromStdString(chn.name);
        return 0;
    });
    const SimStream st = core().settings().recordStream;
    QImage img(st.width, st.height, QImage::Format_RGB32);
    media::PictureInfo info = media::PictureInfo::recordedOf(chnId, name, st.width, st.height);
    const long long shift = deviceClock ? deviceClockShift(chnId) : 0;
    info.timeMs = (serverSecs + shift) * 1000;
    media::drawTestPicture(img, info);
    if (nameOut)
        *nameOut = name;
    return img;
}

// The zone (intrusion) or line (cross line) a channel watches, in 0-1000 of
// the picture's width and height: the same for every alarm of the channel.
QPolygon behaviourShape(CHN_ID chnId, int type, const QSize& size)
{
    BehRandom r(unsigned(chnId) * 31U + unsigned(type));
    auto pt = [&](int x, int y) {
        return QPoint(x * size.width() / 1000, y * size.height() / 1000);
    };
    QPolygon shape;
    if (type == ALARM_TYPE_INTRUSION) {
        const int x = r.between(120, 420);
        const int y = r.between(180, 360);
        shape << pt(x, y) << pt(x + r.between(250, 420), y + r.between(-40, 40))
              << pt(x + r.between(280, 460), y + r.between(280, 420))
              << pt(x - r.between(0, 60), y + r.between(260, 400));
    } else {
        shape << pt(r.between(80, 300), r.between(150, 400))
              << pt(r.between(650, 920), r.between(500, 800));
    }
    return shape;
}

void drawBox(QImage& img, const QRect& box, const QColor& colour)
{
    QPainter p(&img);
    p.setPen(QPen(colour, std::max(2, img.width() / 320)));
    p.drawRect(box);
}

// Where a detection stands in its scene picture.
QRect sceneBox(const StructRow& row, const QSize& size)
{
    BehRandom r(unsigned(row.id) * 7U + 3U);
    const int w = row.kind == 3   ? size.width() / 4
                  : row.kind == 1 ? size.width() / 12
                                  : size.width() / 10;
    const int h = row.kind == 3   ? size.height() / 4
                  : row.kind == 1 ? size.height() / 8
                                  : size.height() / 3;
    return QRect(r.between(0, size.width() - w - 1), r.between(0, size.height() - h - 1), w, h);
}

void drawPersonFigure(QPainter& p, const CStructPersonAttr& a, const QRect& r)
{
    const int headD = r.width() * 2 / 5;
    const QRect head(r.center().x() - headD / 2, r.top() + r.height() / 40, headD, headD);
    p.setPen(Qt::NoPen);
    if (a.hair == 1) { // long hair falls behind the shoulders
        p.setBrush(QColor(0x30, 0x20, 0x10));
        p.drawRect(head.left(), head.center().y(), head.width(), head.height());
    }
    p.setBrush(QColor(0xE0, 0xB8, 0x98));
    p.drawEllipse(head);
    const int bodyTop = head.bottom() + r.height() / 40;
    const int waist = r.top() + r.height() * 11 / 20;
    const int feet = r.bottom() - r.height() / 20;
    // Upper garment, with bare arms for short sleeves.
    const QRect torso(r.left() + r.width() / 5, bodyTop, r.width() * 3 / 5, waist - bodyTop);
    p.setBrush(garmentColour(a.upperColor));
    p.drawRect(torso);
    const int armW = r.width() / 8;
    const QRect leftArm(torso.left() - armW, bodyTop, armW, torso.height() * 9 / 10);
    const QRect rightArm(torso.right() + 1, bodyTop, armW, torso.height() * 9 / 10);
    p.drawRect(leftArm);
    p.drawRect(rightArm);
    if (a.sleeve == 1) {
        p.setBrush(QColor(0xE0, 0xB8, 0x98));
        p.drawRect(leftArm.adjusted(0, leftArm.height() / 3, 0, 0));
        p.drawRect(rightArm.adjusted(0, rightArm.height() / 3, 0, 0));
    }
    // Lower garment: shorts end above the knee.
    const int legW = torso.width() / 2 - 2;
    const int lowerEnd = a.lowerKind == 1 ? waist + (feet - waist) / 2 : feet;
    p.setBrush(garmentColour(a.lowerColor));
    p.drawRect(torso.left(), waist, legW, lowerEnd - waist);
    p.drawRect(torso.right() - legW + 1, waist, legW, lowerEnd - waist);
    if (a.lowerKind == 1) {
        p.setBrush(QColor(0xE0, 0xB8, 0x98));
        p.drawRect(torso.left(), lowerEnd, legW, feet - lowerEnd);
        p.drawRect(torso.right() - legW + 1, lowerEnd, legW, feet - lowerEnd);
    }
    // Shoes: boots reach higher.
    const int shoeH = a.shoes == 1 ? r.height() / 10 : r.height() / 30;
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRect(torso.left(), feet - shoeH, legW, shoeH + r.height() / 40);
    p.drawRect(torso.right() - legW + 1, feet - shoeH, legW, shoeH + r.height() / 40);
    // Bag: a handbag at the side, a backpack's straps over the shoulders.
    p.setBrush(QColor(0x60, 0x40, 0x20));
    if (a.bag == 1)
        p.drawRect(rightArm.right() + 1, waist - r.height() / 12, r.width() / 6, r.height() / 10);
    else if (a.bag == 2) {
        p.drawRect(torso.left() + torso.width() / 6, bodyTop, torso.width() / 10, torso.height());
        p.drawRect(torso.right() - torso.width() / 4, bodyTop, torso.width() / 10, torso.height());
    }
}

// A marked channel's history alarms of one kind, written by one statement:
// their times as one JSON array, the values they share bound once. Ten values
// bound for each row were a good part of what a row cost.
const char* const kBehaviourAlarmsInsert =
    "INSERT INTO alarms(type, sub_type, level, source_id, device_id, alarm_time, device_time, "
    "source_name, source_detail, has_picture) SELECT ?1, 0, ?2, ?3, ?4, value, value + ?5, ?6, "
    "?7, 1 FROM json_each(?8)";

class BehaviourAlarmRuns
{
public:
    explicit BehaviourAlarmRuns(sqlite3* db)
        : m_insert(db, kBehaviourAlarmsInsert)
    {}

    // An alarm of the channel's run of that kind; a run of another channel or
    // kind is written first. false when a write failed (the caller rolls back).
    bool add(const MarkedChannel& m, int type, long long when)
    {
        if (m_channel != &m || m_type != type) {
            if (!flush())
                return false;
            m_channel = &m;
            m_type = type;
        }
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, when).ptr;
        m_times += m_times.empty() ? '[' : ',';
        m_times.append(digits, end);
        return true;
    }

    // Writes the run under way; false when that failed.
    bool flush()
    {
        if (m_times.empty())
            return m_insert.ok();
        m_times += ']';
        m_insert.bind(1, m_type).bind(2, kBehaviourAlarmLevel);
        m_insert.bind(3, static_cast<long long>(m_channel->chn));
        m_insert.bind(4, static_cast<long long>(m_channel->device)).bind(5, m_channel->offset);
        m_insert.bindInPlace(6, m_channel->devName).bindInPlace(7, m_channel->chnName);
        m_insert.bindInPlace(8, m_times);
        const bool ok = m_insert.exec();
        // Ready for the next run, with nothing of this one left bound.
        m_insert.reset();
        m_times.clear();
        return ok;
    }

private:
    Statement m_insert;
    const MarkedChannel* m_channel = nullptr;
    int m_type = -1;
    std::string m_times;
};

} // namespace

bool markedOnLine(int status)
{
    // The states markedChannels() reads as on line.
    return SvcIsOnlineStatus(status);
}

std::vector<MarkedChannel> markedChannels(sqlite3* db, bool structuredOnly)
{
    std::vector<MarkedChannel> out;
    Statement st(db, structuredOnly
                         ? "SELECT c.id, d.id, d.clock_offset, d.name, c.name, b.intrusion, "
                           "b.cross_line, b.structured FROM behaviour_channels b "
                           "JOIN channels c ON c.id = b.chn_id JOIN devices d ON d.id = "
                           "c.device_id WHERE b.structured <> 0 AND c.state IN (0, 5095, 5116) "
                           "AND d.status IN (0, 5095, 5116) ORDER BY c.id"
                         : "SELECT c.id, d.id, d.clock_offset, d.name, c.name, b.intrusion, "
                           "b.cross_line, b.structured FROM behaviour_channels b "
                           "JOIN channels c ON c.id = b.chn_id JOIN devices d ON d.id = "
                           "c.device_id WHERE c.state IN (0, 5095, 5116) AND d.status IN (0, "
                           "5095, 5116) ORDER BY c.id");
    while (st.next()) {
        if (!driverOf(st.int64(0)).makesUp(MadeUp::Alarms))
            continue;
        out.push_back(MarkedChannel{st.int64(0), st.int64(1), st.int64(2), st.text(3), st.text(4),
                                    st.int32(5) != 0, st.int32(6) != 0, st.int32(7) != 0});
    }
    return out;
}

const char* const kStructColumns =
    "id, kind, time, chn_id, source, gender, age_group, sleeve, upper_color, lower_kind, "
    "lower_color, hat, shoes, hair, bag, glasses, speed, direction, nonmotor_kind, "
    "vehicle_type, vehicle_color, plate_type, plate_color, plate, logo, speed_tenths";

StructRow structRowFrom(const Statement& st)
{
    StructRow r;
    r.id = st.int64(0);
    r.kind = st.int32(1);
    r.time = st.int64(2);
    r.chnId = st.int64(3);
    r.source = st.text(4);
    CStructPersonAttr& a = r.person;
    a.gender = st.int32(5);
    a.ageGroup = st.int32(6);
    a.sleeve = st.int32(7);
    a.upperColor = st.int32(8);
    a.lowerKind = st.int32(9);
    a.lowerColor = st.int32(10);
    a.hat = st.int32(11);
    a.shoes = st.int32(12);
    a.hair = st.int32(13);
    a.bag = st.int32(14);
    r.glasses = st.int32(15);
    r.speed = st.int32(16);
    r.direction = st.int32(17);
    r.nonMotorKind = st.int32(18);
    r.vehicleType = st.int32(19);
    r.vehicleColor = st.int32(20);
    r.plateType = st.int32(21);
    r.plateColor = st.int32(22);
    r.plate = st.text(23);
    r.logo = st.text(24);
    r.speedTenths = st.int32(25);
    return r;
}

const char* const kStructRowInsert =
    "INSERT INTO struct_records(kind, time, chn_id, source, gender, age_group, sleeve, "
    "upper_color, lower_kind, lower_color, hat, shoes, hair, bag, glasses, speed, direction, "
    "nonmotor_kind, vehicle_type, vehicle_color, plate_type, plate_color, plate, logo, "
    "speed_tenths) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?)";

namespace {

// Draws the attributes of a detection of the row's kind from seed.
void drawStructRow(StructRow& row, unsigned int seed)
{
    BehRandom r(seed);
    CStructPersonAttr& a = row.person;
    if (row.kind != 3) {
        a.gender = r.between(0, 2);
        a.ageGroup = r.between(1, 5);
        a.sleeve = r.between(1, 2);
        a.upperColor = r.between(1, 20);
        a.lowerKind = r.between(1, 2);
        a.lowerColor = r.between(1, 20);
        a.hat = r.between(1, 2);
        a.shoes = r.between(1, 2);
        a.hair = r.between(1, 2);
        a.bag = r.between(0, 2);
    }
    if (row.kind == 1)
        row.glasses = r.between(0, 3);
    if (row.kind != 1) {
        row.speed = r.between(1, 4);
        row.direction = r.between(1, 9);
    }
    if (row.kind == 2)
        row.nonMotorKind = r.between(1, 5);
    if (row.kind == 3) {
        row.vehicleType = r.between(0, 28);
        row.vehicleColor = r.between(0, 18);
        row.plateType = r.between(0, 21);
        row.plateColor = r.between(0, 18);
        static const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
        static const char kChars[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
        row.plate = std::string(1, kLetters[r.between(0, 23)]);
        for (int i = 0; i < 5; ++i)
            row.plate += kChars[r.between(0, 33)];
        // A make the library can name.
        const int makes = std::max(1, int(core().settings().vehicleMakes.size()));
        row.logo = std::to_string(r.between(1, makes));
        row.speedTenths = r.between(0, 1200);
    }
}

const char* const kStructRowInsertHead =
    "INSERT INTO struct_records(kind, time, chn_id, source, gender, age_group, sleeve, "
    "upper_color, lower_kind, lower_color, hat, shoes, hair, bag, glasses, speed, direction, "
    "nonmotor_kind, vehicle_type, vehicle_color, plate_type, plate_color, plate, logo, "
    "speed_tenths)";
constexpr int kStructRowColumns = 25;

// The row's values in the order of kStructRowInsertHead's columns.
template<class Sink> void addStructValues(Sink&& add, const StructRow& row)
{
    const CStructPersonAttr& a = row.person;
    add(row.kind), add(row.time), add(static_cast<long long>(row.chnId)), add(row.source);
    add(a.gender), add(a.ageGroup), add(a.sleeve), add(a.upperColor), add(a.lowerKind);
    add(a.lowerColor), add(a.hat), add(a.shoes), add(a.hair), add(a.bag), add(row.glasses);
    add(row.speed), add(row.direction), add(row.nonMotorKind), add(row.vehicleType);
    add(row.vehicleColor), add(row.plateType), add(row.plateColor), add(row.plate);
    add(row.logo), add(row.speedTenths);
}

} // namespace

int writeStructRow(sqlite3* db, StructRow& row, unsigned int seed)
{
    drawStructRow(row, seed);
    std::string sql = std::string(kStructRowInsertHead) + " VALUES(?";
    for (int c = 1; c < kStructRowColumns; ++c)
        sql += ", ?";
    Statement ins(db, (sql + ")").c_str());
    int column = 0;
    addStructValues([&](const auto& v) { ins.bind(++column, v); }, row);
    if (!ins.exec())
        return SvcErr::DB_OPERATION_FAILED;
    row.id = sqlite3_last_insert_rowid(db);
    return 0;
}

BehaviourMarks::BehaviourMarks(sqlite3* db)
    : m_insert(db, "INSERT OR REPLACE INTO behaviour_channels(chn_id, intrusion, cross_line, "
                   "structured) VALUES(?, ?, ?, ?)")
{}

int BehaviourMarks::mark(CHN_ID chnId, bool intrusion, bool crossLine, bool structured)
{
    if (!intrusion && !crossLine && !structured)
        return 0;
    m_insert.reset();
    m_insert.bind(1, static_cast<long long>(chnId)).bind(2, intrusion ? 1 : 0);
    m_insert.bind(3, crossLine ? 1 : 0).bind(4, structured ? 1 : 0);
    return m_insert.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

namespace {

// The times of a marked channel's alarms of each kind it raises, about so
// many an hour, drawn from the channel's own numbers (its detections draw on
// after them). fn(type, time) false stops the walk and makes it false.
template<class Fn> bool forEachHistoryAlarm(const MarkedChannel& m, const SiteSettings& s,
                                            long long begin, long long end, BehRandom& r, Fn&& fn)
{
    for (int type : {int(ALARM_TYPE_INTRUSION), int(ALARM_TYPE_CROSS_LINE)}) {
        const bool raises = type == ALARM_TYPE_INTRUSION ? m.intrusion : m.crossLine;
        if (!raises || s.behaviourAlarmsPerHour <= 0)
            continue;
        const int gap = std::max(2, 3600 / s.behaviourAlarmsPerHour);
        for (long long t = begin + r.between(0, gap); t < end; t += gap / 2 + r.between(0, gap)) {
            if (!fn(type, t))
                return false;
        }
    }
    return true;
}

// The detections of the marked channels' history into the struct_records of
// db, channel after channel as the alarms. 0 or a code.
int writeHistoryDetections(sqlite3* db, const std::vector<MarkedChannel>& marked,
                           const SiteSettings& s, long long begin, long long end)
{
    BatchInsert detections(db, kStructRowInsertHead, kStructRowColumns);
    for (const MarkedChannel& m : marked) {
        if (!m.structured)
            continue;
        BehRandom r(unsigned(m.chn));
        forEachHistoryAlarm(m, s, begin, end, r, [](int, long long) { return true; });
        for (long long t = begin + r.between(0, kHistoryDetectionGapSec); t < end;
             t += kHistoryDetectionGapSec / 2 + r.between(0, kHistoryDetectionGapSec)) {
            StructRow row;
            row.kind = r.between(0, 3);
            row.time = t;
            row.chnId = m.chn;
            row.source = m.chnName;
            drawStructRow(row, unsigned(t) ^ unsigned(m.chn));
            addStructValues([&](const auto& v) { detections.add(v); }, row);
            if (!detections.endRow())
                return SvcErr::DB_OPERATION_FAILED;
        }
    }
    return detections.flush() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

const char* const kDetectionsScratchName = "seed_detections";
const char* const kDetectionsScratchSuffix = "-detections";

// The history's detections made on a thread of their own while the alarms
// and their indexes go into the store: into a scratch store beside it, with
// the same table, index and ids, that copyIn() then copies whole into the
// store (SQLite copies a table and its indexes from a like table in order,
// without sorting again). The scratch store needs no care for a crash: the
// store's own filling is made again whole after one.
class DetectionsOnThread
{
public:
    DetectionsOnThread(sqlite3* db, const std::vector<MarkedChannel>& marked, const SiteSettings& s,
                       long long begin, long long end)
        : m_db(db)
        , m_path(seedScratchPath(db, kDetectionsScratchSuffix))
    {
        if (m_path.empty())
            return;
        std::vector<std::string> schema;
        Statement st(db, "SELECT sql FROM sqlite_master WHERE tbl_name = 'struct_records' AND "
                         "sql IS NOT NULL ORDER BY type = 'index', name");
        while (st.next())
            schema.push_back(st.text(0));
        // The ids go on from those the store gave before.
        long long lastId = 0;
        Statement last(db, "SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = "
                           "'struct_records'), 0), COALESCE((SELECT MAX(id) FROM "
                           "struct_records), 0))");
        if (st.failed() || schema.empty() || !last.next()) {
            m_rc = SvcErr::DB_OPERATION_FAILED;
            return;
        }
        lastId = last.int64(0);
        m_thread = svc::namedThread("sim-fill", [this, &marked, &s, begin, end, schema, lastId] {
            giveWayToFilling();
            m_rc = fillScratch(schema, lastId, marked, s, begin, end);
        });
    }
    ~DetectionsOnThread()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    DetectionsOnThread(const DetectionsOnThread&) = delete;
    DetectionsOnThread& operator=(const DetectionsOnThread&) = delete;

    // Waits for the thread and copies its detections into the store. 0 or a
    // code.
    int copyIn(const std::vector<MarkedChannel>& marked, const SiteSettings& s, long long begin,
               long long end)
    {
        if (m_path.empty())
            return writeHistoryDetections(m_db, marked, s, begin, end);
        if (m_thread.joinable())
            m_thread.join();
        // Left attached until the transaction has ended (dropDetectionsScratch).
        Statement attach(m_db, (std::string("ATTACH ? AS ") + kDetectionsScratchName).c_str());
        if (m_rc == 0)
            attach.bind(1, m_path);
        if (m_rc != 0 || !attach.exec()) {
            // A folder that takes no second file still gets its detections,
            // made here.
            svcLog(3, "svc/simulator", __LINE__,
                   QStringLiteral("The history's detections could not be made beside the store "
                                  "(code %1); making them in it")
                       .arg(m_rc != 0 ? m_rc : int(SvcErr::DB_OPERATION_FAILED)));
            return writeHistoryDetections(m_db, marked, s, begin, end);
        }
        Statement copy(m_db, (std::string("INSERT INTO main.struct_records SELECT * FROM ")
                              + kDetectionsScratchName + ".struct_records")
                                 .c_str());
        return copy.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    }

private:
    int fillScratch(const std::vector<std::string>& schema, long long lastId,
                    const std::vector<MarkedChannel>& marked, const SiteSettings& s,
                    long long begin, long long end)
    {
        sqlite3* scratch = openSeedScratch(m_path);
        if (!scratch)
            return SvcErr::DB_OPERATION_FAILED;
        const auto exec = [scratch](const std::string& sql) {
            return sqlite3_exec(scratch, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        // The table first, its index built after its rows.
        bool ok = exec("BEGIN") && exec(schema.front());
        if (ok && lastId > 0) {
            Statement seq(scratch, "INSERT INTO sqlite_sequence(name, seq) "
                                   "VALUES('struct_records', ?)");
            seq.bind(1, lastId);
            ok = seq.exec();
        }
        ok = ok && writeHistoryDetections(scratch, marked, s, begin, end) == 0;
        for (std::size_t i = 1; ok && i < schema.size(); ++i)
            ok = exec(schema[i]);
        ok = ok && exec("COMMIT");
        sqlite3_close(scratch);
        return ok ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    }

    sqlite3* m_db;
    std::string m_path;
    std::thread m_thread;
    int m_rc = 0;
};

} // namespace

std::string seedScratchPath(sqlite3* db, const char* suffix)
{
    const char* main = sqlite3_db_filename(db, "main");
    return main && *main ? std::string(main) + suffix : std::string();
}

sqlite3* openSeedScratch(const std::string& path)
{
    QFile::remove(QString::fromStdString(path));
    QFile::remove(QString::fromStdString(path + "-journal"));
    // Empty, and the owner's alone like the store it is copied into.
    if (createPrivateFile(QString::fromStdString(path), QByteArray()) != 0)
        return nullptr;
    sqlite3* scratch = nullptr;
    if (sqlite3_open_v2(path.c_str(), &scratch,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        sqlite3_close(scratch);
        return nullptr;
    }
    // Made again whole after a crash, like the store's first filling.
    for (const char* pragma :
         {"PRAGMA journal_mode=OFF", "PRAGMA synchronous=OFF", "PRAGMA cache_size=-65536"}) {
        if (sqlite3_exec(scratch, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(scratch);
            return nullptr;
        }
    }
    return scratch;
}

void dropSeedScratch(Store& store, const char* schemaName, const char* suffix)
{
    // Attached to the store's own connection by the filling's write: a read
    // runs on another, where the detach would find nothing and the files
    // would go from under the store's connection (its next write then fails
    // on a file it can no longer find).
    store.onOwnConnection([&](sqlite3* db) {
        const std::string path = seedScratchPath(db, suffix);
        if (path.empty())
            return 0;
        sqlite3_exec(db, (std::string("DETACH ") + schemaName).c_str(), nullptr, nullptr, nullptr);
        QFile::remove(QString::fromStdString(path));
        QFile::remove(QString::fromStdString(path + "-journal"));
        return 0;
    });
}

void dropDetectionsScratch(Store& store)
{
    dropSeedScratch(store, kDetectionsScratchName, kDetectionsScratchSuffix);
}

int seedBehaviourSite(sqlite3* db, const SiteSettings& s, const QDateTime& now,
                      const std::vector<MarkedChannel>* planned)
{
    if (s.behaviourHistoryDays <= 0)
        return 0;
    const long long end = now.toSecsSinceEpoch();
    const long long begin = end - 86400LL * s.behaviourHistoryDays;
    const std::vector<MarkedChannel> marked = planned ? *planned : markedChannels(db);
    // The detections on a second core, while the alarms go in on this one.
    DetectionsOnThread detections(db, marked, s, begin, end);
    // A channel's history after another's: out of the indexes' time order.
    IndexesSetAside deferred(db, {"alarms"});
    // The alarms are counted per day here as they are made: the counts'
    // refill would sort every alarm of the history once more.
    CountTriggersSetAside counted(db, "alarms", "alarm_days");
    if (!deferred.ok() || !counted.ok())
        return SvcErr::DB_OPERATION_FAILED;
    struct DayCount
    {
        const MarkedChannel* channel;
        int type;
        long long day;
        long long n;
    };
    std::vector<DayCount> days;
    BehaviourAlarmRuns alarms(db);
    for (const MarkedChannel& m : marked) {
        BehRandom r(unsigned(m.chn));
        const bool written = forEachHistoryAlarm(m, s, begin, end, r, [&](int type, long long t) {
            if (!alarms.add(m, type, t))
                return false;
            // A channel's alarms of one kind come in time order.
            const long long day = alarmDayOf(t);
            if (days.empty() || days.back().channel != &m || days.back().type != type
                || days.back().day != day)
                days.push_back(DayCount{&m, type, day, 0});
            ++days.back().n;
            return true;
        });
        if (!written)
            return SvcErr::DB_OPERATION_FAILED;
    }
    if (!alarms.flush())
        return SvcErr::DB_OPERATION_FAILED;
    // What is written so far goes to the disk while the indexes are built.
    WriteBehind behind(db);
    behind.push();
    if (counted.kept()) {
        // A new alarm of the history: not acknowledged, by no user, of the
        // site's own origin (the alarms' defaults).
        Statement add(db, kAlarmDaysAdd);
        for (const DayCount& d : days) {
            add.reset();
            add.bind(1, d.day).bind(2, d.type).bind(3, 0).bind(4, kBehaviourAlarmLevel);
            add.bind(5, 0).bind(6, std::string()).bind(7, 0);
            add.bind(8, static_cast<long long>(d.channel->chn)).bind(9, d.channel->devName);
            add.bind(10, d.channel->chnName).bind(11, d.n);
            if (!add.exec())
                return SvcErr::DB_OPERATION_FAILED;
        }
    }
    const bool countsMade = counted.restore();
    if (!countsMade || !deferred.restore([&] { behind.push(); }))
        return SvcErr::DB_OPERATION_FAILED;
    return detections.copyIn(marked, s, begin, end);
}

QByteArray behaviourAlarmPicture(long long alarmId)
{
    CHN_ID chn = -1;
    int type = 0;
    long long when = 0;
    core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT source_id, type, alarm_time FROM alarms WHERE id = ?");
        st.bind(1, alarmId);
        if (st.next()) {
            chn = st.int64(0);
            type = st.int32(1);
            when = st.int64(2);
        }
        return 0;
    });
    return chn < 0 ? QByteArray() : behaviourAlarmPicture(chn, type, when);
}

QByteArray behaviourAlarmPicture(CHN_ID chnId, int type, long long alarmTime)
{
    if (type != ALARM_TYPE_INTRUSION && type != ALARM_TYPE_CROSS_LINE)
        return {};
    // An alarm's picture carries the time the alarm record gives, the one
    // every list shows beside it, not a camera clock that runs off it.
    QImage img = recordedPicture(chnId, alarmTime, nullptr, false);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QPolygon shape = behaviourShape(chnId, type, img.size());
        const int pen = std::max(2, img.width() / 200);
        if (type == ALARM_TYPE_INTRUSION) {
            p.setPen(QPen(QColor(0xF0, 0x30, 0x30), pen));
            p.setBrush(QColor(0xF0, 0x30, 0x30, 50));
            p.drawPolygon(shape);
        } else {
            p.setPen(QPen(QColor(0xF0, 0xC0, 0x20), pen));
            p.drawLine(shape[0], shape[1]);
            // The direction that raises the alarm, across the line's middle.
            const QPoint mid = (shape[0] + shape[1]) / 2;
            const QPoint d = shape[1] - shape[0];
            const QPoint n(-d.y() / 6, d.x() / 6);
            p.drawLine(mid, mid + n);
        }
    }
    return jpegBytes(img, 85);
}

QByteArray structFacePicture(const StructRow& row)
{
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(QColor(0x50, 0x58, 0x60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const CStructPersonAttr& a = row.person;
    p.setPen(Qt::NoPen);
    if (a.hair == 1) {
        p.setBrush(QColor(0x30, 0x20, 0x10));
        p.drawRect(18, 30, 64, 64);
    }
    p.setBrush(QColor(0xE0, 0xB8, 0x98));
    p.drawEllipse(22, 12, 56, 72);
    p.setBrush(QColor(0x30, 0x20, 0x10));
    p.drawChord(20, 6, 60, 40, 0, 180 * 16);
    // Glasses: clear rims, dark lenses for sunglasses.
    if (row.glasses >= 1 && row.glasses <= 3) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(row.glasses == 2 ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        p.drawEllipse(30, 40, 16, 12);
        p.drawEllipse(54, 40, 16, 12);
        p.drawLine(46, 46, 54, 46);
    } else {
        p.setBrush(Qt::black);
        p.drawEllipse(36, 44, 6, 6);
        p.drawEllipse(58, 44, 6, 6);
    }
    p.setPen(QPen(QColor(0x90, 0x40, 0x40), 2));
    p.drawLine(42, 68, 58, 68);
    p.end();
    return jpegBytes(img, 85);
}

QByteArray structBodyPicture(const StructRow& row)
{
    QImage img(100, 200, QImage::Format_RGB32);
    img.fill(QColor(0x68, 0x70, 0x78));
    QPainter p(&img);
    if (row.kind == 2) {
        // The rider over the vehicle's wheels.
        p.setPen(QPen(QColor(0x18, 0x18, 0x18), 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(8, 150, 36, 36);
        p.drawEllipse(56, 150, 36, 36);
        if (row.nonMotorKind == 2)
            p.drawEllipse(32, 158, 36, 36);
        p.drawLine(26, 168, 74, 168);
        drawPersonFigure(p, row.person, QRect(10, 10, 80, 150));
    } else {
        drawPersonFigure(p, row.person, QRect(10, 4, 80, 192));
    }
    p.end();
    return jpegBytes(img, 85);
}

QByteArray structVehiclePicture(const StructRow& row)
{
    QImage img(240, 160, QImage::Format_RGB32);
    img.fill(QColor(0x58, 0x60, 0x68));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(vehicleColour(row.vehicleColor));
    p.drawRoundedRect(20, 50, 200, 80, 12, 12);
    p.drawRoundedRect(50, 20, 140, 40, 10, 10);
    p.setBrush(QColor(0x90, 0xB0, 0xC8));
    p.drawRect(60, 26, 120, 28);
    p.setBrush(vehicleColour(row.plateColor));
    p.drawRect(85, 100, 70, 20);
    if (canDrawText()) {
        p.setPen(row.plateColor == 0 || row.plateColor == 4 ? Qt::white : Qt::black);
        p.drawText(QRect(85, 100, 70, 20), Qt::AlignCenter, QString::fromStdString(row.plate));
    }
    p.setBrush(QColor(0x18, 0x18, 0x18));
    p.drawEllipse(40, 118, 34, 34);
    p.drawEllipse(166, 118, 34, 34);
    p.end();
    return jpegBytes(img, 85);
}

QByteArray structPlatePicture(const StructRow& row)
{
    QImage img(160, 48, QImage::Format_RGB32);
    img.fill(vehicleColour(row.plateColor));
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(1, 1, 157, 45);
    if (canDrawText()) {
        QFont f = p.font();
        f.setPixelSize(28);
        f.setBold(true);
        p.setFont(f);
        p.setPen(row.plateColor == 0 || row.plateColor == 4 ? Qt::white : Qt::black);
        p.drawText(img.rect(), Qt::AlignCenter, QString::fromStdString(row.plate));
    }
    p.end();
    return jpegBytes(img, 85);
}

QByteArray structScenePicture(long long recordId)
{
    StructRow row;
    bool found = false;
    core().store().read([&](sqlite3* db) {
        Statement st(db,
                     (std::string("SELECT ") + kStructColumns + " FROM struct_records WHERE id = ?")
                         .c_str());
        st.bind(1, recordId);
        if (st.next()) {
            row = structRowFrom(st);
            found = true;
        }
        return 0;
    });
    if (!found)
        return {};
    QImage img = recordedPicture(row.chnId, row.time);
    const QRect box = sceneBox(row, img.size());
    {
        // The detection, drawn into its box as its cut-out shows it.
        QPainter p(&img);
        const QByteArray cut = row.kind == 3   ? structVehiclePicture(row)
                               : row.kind == 1 ? structFacePicture(row)
                                               : structBodyPicture(row);
        p.drawImage(box, QImage::fromData(cut, "JPG"));
    }
    drawBox(img, box, QColor(0x30, 0xE0, 0x60));
    return jpegBytes(img, 85);
}

CAlarmSnapshotPic structSceneRef(long long recordId)
{
    CAlarmSnapshotPic ref;
    ref.address = "struct/" + std::to_string(recordId);
    ref.detail = "scene";
    return ref;
}

CStructFaceInfo structFaceInfo(const StructRow& row)
{
    CStructFaceInfo f;
    fillStructHead(f, row);
    f.ageGroup = row.person.ageGroup;
    f.gender = row.person.gender;
    f.mask = row.person.hat;
    f.glasses = row.glasses;
    f.facePic.bytes = structFacePicture(row);
    f.personPic.bytes = structBodyPicture(row);
    f.scene = structSceneRef(row.id);
    return f;
}

CStructPersonInfo structPersonInfo(const StructRow& row)
{
    CStructPersonInfo p;
    fillStructHead(p, row);
    const CStructPersonAttr& a = row.person;
    p.gender = a.gender;
    p.ageGroup = a.ageGroup;
    p.sleeve = a.sleeve;
    p.upperColor = a.upperColor;
    p.lowerKind = a.lowerKind;
    p.lowerColor = a.lowerColor;
    p.hat = a.hat;
    p.shoes = a.shoes;
    p.hair = a.hair;
    p.bag = a.bag;
    p.facePic.bytes = structFacePicture(row);
    p.personPic.bytes = structBodyPicture(row);
    p.scene = structSceneRef(row.id);
    return p;
}

CStructNonMotorVehicleInfo structNonMotorInfo(const StructRow& row)
{
    CStructNonMotorVehicleInfo n;
    fillStructHead(n, row);
    n.speed = row.speed;
    n.direction = row.direction;
    n.kind = row.nonMotorKind;
    n.helmet = row.person.hat;
    n.riders.append(row.person);
    n.vehiclePic.bytes = structBodyPicture(row);
    n.scene = structSceneRef(row.id);
    return n;
}

CStructVehicleInfo structVehicleInfo(const StructRow& row)
{
    CStructVehicleInfo v;
    fillStructHead(v, row);
    v.vehicleType = row.vehicleType;
    v.vehicleColor = row.vehicleColor;
    v.speed = row.speed;
    v.direction = row.direction;
    v.logo = QString::fromStdString(row.logo);
    v.plate = QString::fromStdString(row.plate);
    v.plateType = row.plateType;
    v.plateColor = row.plateColor;
    v.vehiclePic.bytes = structVehiclePicture(row);
    v.platePic.bytes = structPlatePicture(row);
    v.scene = structSceneRef(row.id);
    return v;
}

BehaviourGenerator::~BehaviourGenerator()
{
    stop();
}

void BehaviourGenerator::start(int alarmsPerHour, int detectionsPerMinute)
{
    stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    if (alarmsPerHour > 0)
        m_alarmThread = svc::namedThread("sim-behaviours", &BehaviourGenerator::alarmLoop, this,
                                         alarmsPerHour);
    if (detectionsPerMinute > 0)
        m_detectThread = svc::namedThread("sim-detections", &BehaviourGenerator::detectLoop, this,
                                          detectionsPerMinute);
}

void BehaviourGenerator::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread* t : {&m_alarmThread, &m_detectThread}) {
        if (t->joinable() && t->get_id() != std::this_thread::get_id())
            t->join();
    }
}

void BehaviourGenerator::alarmLoop(int perHour)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    BehRandom r{unsigned(QDateTime::currentMSecsSinceEpoch())};
    const auto gap = std::chrono::milliseconds(3600000LL / perHour);
    while (!SvcClock::Get().WaitUntil(m_wake, lock, SvcClock::Get().Now() + gap,
                                      [this] { return m_stopping; })) {
        lock.unlock();
        std::vector<MarkedChannel> marked;
        m_core.store().read([&](sqlite3* db) {
            marked = markedChannels(db);
            return 0;
        });
        // Each marked camera raises each of its kinds about perHour times an hour.
        for (const MarkedChannel& m : marked) {
            for (int type : {int(ALARM_TYPE_INTRUSION), int(ALARM_TYPE_CROSS_LINE)}) {
                const bool raises = type == ALARM_TYPE_INTRUSION ? m.intrusion : m.crossLine;
                if (raises && r.between(0, 1) == 0)
                    m_core.raiseAlarm(type, m.chn, kBehaviourAlarmLevel);
            }
        }
        lock.lock();
    }
}

int BehaviourGenerator::detectOne()
{
    std::vector<MarkedChannel> marked;
    m_core.store().read([&](sqlite3* db) {
        marked = markedChannels(db, true);
        return 0;
    });
    if (marked.empty())
        return SvcErr::NOT_FOUND;
    const MarkedChannel& m = marked[m_next++ % marked.size()];
    const unsigned int seed = behMix(++m_seed ^ unsigned(QDateTime::currentMSecsSinceEpoch()));
    StructRow row;
    row.kind = int(seed % 4);
    row.time = clockNow();
    row.chnId = m.chn;
    row.source = m.chnName;
    if (const int rc = m_core.store().write(
            [&](sqlite3* db) { return writeStructRow(db, row, seed >> 2); }))
        return rc;
    if (!smartSubscribed(SMART_SUBSCRIBE_STRUCTURED, m.chn))
        return 0;
    auto* info = new CStructDataInfo;
    info->devName = QString::fromStdString(m.devName);
    info->devId = m.device;
    info->chnId = m.chn;
    info->chnName = QString::fromStdString(m.chnName);
    switch (row.kind) {
    case 0: info->persons.append(structPersonInfo(row)); break;
    case 1:
        // A camera reports a face with the person who carries it.
        info->faces.append(structFaceInfo(row));
        info->persons.append(structPersonInfo(row));
        break;
    case 2: info->nonMotors.append(structNonMotorInfo(row)); break;
    default: info->vehicles.append(structVehicleInfo(row)); break;
    }
    m_core.bus().postKept(
        CEventBean(SvcEvent::STRUCT_DATA, 0, reinterpret_cast<long long>(info), 0), info);
    return 0;
}

void BehaviourGenerator::detectLoop(int perMinute)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto gap = std::chrono::microseconds(60000000LL / perMinute);
    auto due = SvcClock::Get().Now() + gap;
    while (!SvcClock::Get().WaitUntil(m_wake, lock, due, [this] { return m_stopping; })) {
        lock.unlock();
        const int rc = detectOne();
        if (rc != 0 && rc != SvcErr::NOT_FOUND)
            svcLog(4, "svc/simulator", __LINE__,
                   QStringLiteral("Writing a detection failed (code %1)").arg(rc));
        lock.lock();
        // Keeps the rate when a detection takes longer than the gap, without
        // catching up on more than a second's worth.
        due = std::max(due + gap, SvcClock::Get().Now() - std::chrono::seconds(1));
    }
}

} // namespace svc
