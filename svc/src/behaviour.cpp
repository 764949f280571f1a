// Behaviour searches and the structured record searches.

#include "base/thread_name.h"
#include "svc_behaviour.h"

#include "core/core.h"
#include "sim/behaviour_site.h"
#include "store/keyset_page.h"
#include "store/store.h"
#include "svc_clock.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace svc;

namespace {

// Reading one camera's alarms takes this on the library's clock, so that the
// progress of a search of many cameras rises as it goes.
constexpr auto kBehChannelStep = std::chrono::milliseconds(5);
// The most records one page of a search may ask for: each comes with its picture.
constexpr int kBehMaxPage = 1000;
constexpr int kStructMaxPage = 200;

struct BehHit
{
    long long time;
    long long alarmId;
    CHN_ID chnId;
};

struct BehSearch
{
    int type = 0;
    std::vector<CHN_ID> channels;
    long long begin = 0;
    long long end = 0;
    std::vector<BehHit> hits; // oldest first
    unsigned int progress = 0;
    bool stopped = false;
    std::thread thread;
};

bool behHitBefore(const BehHit& a, const BehHit& b)
{
    return a.time != b.time ? a.time < b.time : a.alarmId < b.alarmId;
}

class BehaviourSearches : public FamilyState
{
public:
    explicit BehaviourSearches(Core&) {}
    ~BehaviourSearches() override { stop(); }

    void stop() override
    {
        std::map<unsigned int, std::shared_ptr<BehSearch>> all;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            all.swap(m_searches);
        }
        for (auto& entry : all)
            end(entry.second);
    }

    unsigned int add(const std::shared_ptr<BehSearch>& s)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Handles go round below the "no search" value, skipping those in use.
        do {
            m_lastHandle = m_lastHandle + 1 >= SVC_BEHAVIOR_NO_HANDLE ? 1 : m_lastHandle + 1;
        } while (m_searches.count(m_lastHandle));
        m_searches[m_lastHandle] = s;
        s->thread = svc::namedThread("behaviour", [this, s] { run(*s); });
        return m_lastHandle;
    }

    std::shared_ptr<BehSearch> find(unsigned int handle, int type)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_searches.find(handle);
        return it == m_searches.end() || it->second->type != type ? nullptr : it->second;
    }

    template<class F> auto read(BehSearch& s, F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(s);
    }

    bool remove(unsigned int handle, int type)
    {
        std::shared_ptr<BehSearch> s;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_searches.find(handle);
            if (it == m_searches.end() || it->second->type != type)
                return false;
            s = it->second;
            m_searches.erase(it);
        }
        end(s);
        return true;
    }

private:
    void end(const std::shared_ptr<BehSearch>& s)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            s->stopped = true;
        }
        m_wake.notify_all();
        if (s->thread.joinable() && s->thread.get_id() != std::this_thread::get_id())
            s->thread.join();
    }

    void run(BehSearch& s)
    {
        const std::size_t total = s.channels.size();
        std::size_t done = 0;
        for (CHN_ID chn : s.channels) {
            std::vector<BehHit> found;
            core().store().read([&](sqlite3* db) -> int {
                Statement st(db, "SELECT id, alarm_time FROM alarms WHERE source_id = ? AND "
                                 "type = ? AND alarm_time >= ? AND alarm_time <= ? "
                                 "ORDER BY alarm_time, id");
                st.bind(1, static_cast<long long>(chn)).bind(2, s.type).bind(3, s.begin);
                st.bind(4, s.end);
                while (st.next())
                    found.push_back({st.int64(1), st.int64(0), chn});
                return 0;
            });
            std::unique_lock<std::mutex> lock(m_mutex);
            SvcClock::Get().WaitUntil(m_wake, lock, SvcClock::Get().Now() + kBehChannelStep,
                                      [&] { return s.stopped; });
            if (s.stopped)
                return;
            const auto middle = s.hits.insert(s.hits.end(), found.begin(), found.end());
            std::inplace_merge(s.hits.begin(), middle, s.hits.end(), behHitBefore);
            ++done;
            s.progress = unsigned(done * 100 / total);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<unsigned int, std::shared_ptr<BehSearch>> m_searches;
    unsigned int m_lastHandle = 0;
};

BehaviourSearches& behaviourSearches()
{
    return core().family<BehaviourSearches>();
}

bool behKnownType(int type)
{
    return type == ALARM_TYPE_INTRUSION || type == ALARM_TYPE_CROSS_LINE;
}

// A found alarm with the recorded picture of its second.
CBehaviorPicInfo behPicOf(const BehHit& hit, int type)
{
    CBehaviorPicInfo pic;
    pic.chnId = hit.chnId;
    pic.alarmTime = uint32_t(hit.time);
    pic.picture.path = QStringLiteral("Alarm_%1").arg(hit.alarmId);
    pic.picture.id = "alarm/" + std::to_string(hit.alarmId) + "/1";
    pic.picture.bytes = behaviourAlarmPicture(hit.chnId, type, hit.time);
    return pic;
}

// A behaviour search's condition as the filter of a keyset read: checked
// like a search's start (a known type, a channel, a range, channels that exist).
int behRecordSource(tagAlarmType type, const CBehaviorStartCond& cond, KeysetSource& src)
{
    if (const int rc = requireRight(SvcRight::BEHAVIOUR_SEARCH))
        return rc;
    if (!behKnownType(type) || cond.chnIds.isEmpty() || cond.end < cond.begin)
        return SvcErr::INVALID_PARAM;
    std::vector<CHN_ID> channels;
    for (CHN_ID chn : cond.chnIds) {
        if (std::find(channels.begin(), channels.end(), chn) == channels.end())
            channels.push_back(chn);
    }
    Store& store = core().store();
    if (!store.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    const std::string ids = idArray(channels);
    const int rc = store.read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT COUNT(*) FROM channels WHERE id IN "
                         "(SELECT value FROM json_each(?))");
        st.bind(1, ids);
        if (!st.next())
            return SvcErr::DB_OPERATION_FAILED;
        return st.int64(0) == static_cast<long long>(channels.size()) ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc != 0)
        return rc;
    src.table = "alarms";
    src.columns = "source_id";
    src.columnCount = 1;
    src.timeColumn = "alarm_time";
    // A type's alarms in (time, id) order: a search that most of them pass
    // stops at its page; one of a few cameras reads theirs by the camera.
    src.timeIndex = "alarms_by_type_time";
    const char* const kBehChannels = "source_id IN (SELECT value FROM json_each(?))";
    src.where = std::string("type = ? AND alarm_time >= ? AND alarm_time <= ? AND ") + kBehChannels;
    // Through the cameras' own index (camera, type, time), which holds all
    // the filter reads; the page's key bounds stay out of index choice.
    src.whereByFilter = src.where;
    src.filterIndex = "alarms_by_source_type";
    src.values = {KeysetValue::of(static_cast<long long>(type)),
                  KeysetValue::of(static_cast<long long>(cond.begin)),
                  KeysetValue::of(static_cast<long long>(cond.end)), KeysetValue::of(ids)};
    src.ascending = true;
    src.days.table = "alarm_days";
    src.days.where = std::string("type = ? AND ") + kBehChannels;
    src.days.values = {src.values[0], src.values[3]};
    src.days.from = cond.begin;
    src.days.to = cond.end;
    return 0;
}

// --- structured record searches -------------------------------------------

enum class StructSearch { Face, NonMotor, Vehicle };

struct StructFilter
{
    std::string where;
    std::vector<std::pair<bool, std::string>> binds; // (is text, value)
    bool none = false;                               // a condition that nothing stored can match
};

bool structNumber(const std::string& text, long long& n)
{
    bool ok = false;
    n = QString::fromStdString(text).trimmed().toLongLong(&ok);
    return ok;
}

std::string structLike(const std::string& text)
{
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// The column an equality condition code reads in a search, or null when the
// search does not take that code.
const char* structColumn(StructSearch kind, int code)
{
    static const std::map<int, const char*> person = {
        {17, "gender"},      {41, "age_group"},  {43, "sleeve"},
        {44, "upper_color"}, {45, "lower_kind"}, {46, "lower_color"},
        {48, "shoes"},       {49, "hair"},       {50, "bag"}};
    if (kind != StructSearch::Vehicle) {
        auto it = person.find(code);
        if (it != person.end())
            return it->second;
    }
    if (kind == StructSearch::Face && code == 42)
        return "glasses";
    if (kind == StructSearch::NonMotor) {
        if (code == 51)
            return "speed";
        if (code == 52)
            return "nonmotor_kind";
        if (code == 40)
            return "direction";
    }
    if (kind == StructSearch::Vehicle) {
        static const std::map<int, const char*> vehicle = {
            {21, "vehicle_type"}, {22, "plate_color"}, {23, "plate_type"}, {24, "vehicle_color"},
            {40, "direction"},    {51, "speed"},       {53, "logo"}};
        auto it = vehicle.find(code);
        if (it != vehicle.end())
            return it->second;
    }
    return nullptr;
}

// Every search needs both bounds of its time range, at most a week apart.
int buildStructFilter(StructSearch kind, const CAlarmQueryCond& cond, StructFilter& f)
{
    if (cond.pageSize <= 0 || cond.pageSize > kStructMaxPage || cond.startIndex < 0)
        return SvcErr::INVALID_PARAM;
    switch (kind) {
    case StructSearch::Face: f.where = " WHERE kind = 1"; break;
    case StructSearch::NonMotor: f.where = " WHERE kind IN (0, 2)"; break;
    case StructSearch::Vehicle: f.where = " WHERE kind = 3"; break;
    }
    auto add = [&f](const std::string& clause, bool text, const std::string& v) {
        f.where += " AND " + clause;
        f.binds.emplace_back(text, v);
    };
    bool haveFrom = false;
    bool haveTo = false;
    long long from = 0;
    long long to = 0;
    for (const CAlarmQueryCondItem& it : cond.items) {
        if (it.value.size() > 256)
            return SvcErr::INVALID_PARAM;
        long long n = 0;
        if (it.condCode == 5) {
            if (it.opCode == 7)
                continue; // newest first, which every search is
            if (!structNumber(it.value, n) || (it.opCode != 3 && it.opCode != 4))
                return SvcErr::INVALID_PARAM;
            (it.opCode == 3 ? haveFrom : haveTo) = true;
            (it.opCode == 3 ? from : to) = n;
            add(it.opCode == 3 ? "time >= ?" : "time <= ?", false, std::to_string(n));
            continue;
        }
        if (it.condCode == 4 && it.opCode == 5) {
            add("source LIKE ? ESCAPE '\\'", true, structLike(it.value));
            continue;
        }
        if (kind == StructSearch::Vehicle && it.condCode == 20 && it.opCode == 5) {
            add("plate LIKE ? ESCAPE '\\'", true, structLike(it.value));
            continue;
        }
        if (kind == StructSearch::Vehicle && it.condCode == 54 && it.opCode == 5) {
            // Only records of structured data are kept here, not those of
            // plate recognition.
            if (it.value != "1")
                f.none = true;
            continue;
        }
        const char* column = structColumn(kind, it.condCode);
        if (!column || it.opCode != 0)
            return SvcErr::INVALID_PARAM;
        if (it.condCode == 53) {
            add(std::string(column) + " = ?", true, it.value);
            continue;
        }
        if (!structNumber(it.value, n))
            return SvcErr::INVALID_PARAM;
        add(std::string(column) + " = ?", false, std::to_string(n));
    }
    if (!haveFrom || !haveTo || to < from || to - from > SVC_STRUCT_MAX_SPAN)
        return SvcErr::INVALID_PARAM;
    return 0;
}

void structBind(Statement& st, const StructFilter& f)
{
    for (std::size_t i = 0; i < f.binds.size(); ++i) {
        if (f.binds[i].first)
            st.bind(int(i) + 1, f.binds[i].second);
        else
            st.bind(int(i) + 1, std::stoll(f.binds[i].second));
    }
}

int structQuery(StructSearch kind, const CAlarmQueryCond& cond, int& total,
                std::vector<StructRow>& rows)
{
    if (const int rc = requireRight(SvcRight::MIXED_TRAFFIC_RECORDS))
        return rc;
    StructFilter f;
    if (const int rc = buildStructFilter(kind, cond, f))
        return rc;
    total = 0;
    if (f.none)
        return 0;
    Store& store = core().store();
    if (!store.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    return store.read([&](sqlite3* db) -> int {
        Statement count(db, ("SELECT COUNT(*) FROM struct_records" + f.where).c_str());
        structBind(count, f);
        if (!count.next())
            return SvcErr::DB_OPERATION_FAILED;
        total = count.int32(0);
        const std::string sql = std::string("SELECT ") + kStructColumns + " FROM struct_records"
                                + f.where + " ORDER BY time DESC, id DESC LIMIT "
                                + std::to_string(cond.pageSize) + " OFFSET "
                                + std::to_string(cond.startIndex);
        Statement st(db, sql.c_str());
        structBind(st, f);
        while (st.next())
            rows.push_back(structRowFrom(st));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

} // namespace

int SvcBehaviour::GetBehaviorChannelInfo(CHN_ID chnId, CBehaviorChannelInfo& info)
{
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Smart))
        return rc;
    if (const int rc = requireSession())
        return rc;
    info = CBehaviorChannelInfo();
    info.chnId = chnId;
    return core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT b.intrusion, b.cross_line, b.structured FROM channels c "
                         "LEFT JOIN behaviour_channels b ON b.chn_id = c.id WHERE c.id = ?");
        st.bind(1, static_cast<long long>(chnId));
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        info.intrusion = st.int32(0);
        info.crossLine = st.int32(1);
        info.structData = st.int32(2);
        return 0;
    });
}

int SvcBehaviour::BehaviorSearchStart(tagAlarmType type, const CBehaviorStartCond& cond,
                                      unsigned int& handle)
{
    if (const int rc = requireRight(SvcRight::BEHAVIOUR_SEARCH))
        return rc;
    if (!behKnownType(type) || cond.chnIds.isEmpty() || cond.end < cond.begin)
        return SvcErr::INVALID_PARAM;
    auto s = std::make_shared<BehSearch>();
    s->type = type;
    s->begin = cond.begin;
    s->end = cond.end;
    for (CHN_ID chn : cond.chnIds) {
        if (std::find(s->channels.begin(), s->channels.end(), chn) == s->channels.end())
            s->channels.push_back(chn);
    }
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT COUNT(*) FROM channels WHERE id IN "
                         "(SELECT value FROM json_each(?))");
        st.bind(1, idArray(s->channels));
        if (!st.next())
            return SvcErr::DB_OPERATION_FAILED;
        return st.int64(0) == static_cast<long long>(s->channels.size()) ? 0
                                                                         : int(SvcErr::NOT_FOUND);
    });
    if (rc != 0)
        return rc;
    handle = behaviourSearches().add(s);
    return SvcErr::OK;
}

int SvcBehaviour::BehaviorGetSearchPro(tagAlarmType type, unsigned int handle,
                                       unsigned int& progress)
{
    if (const int rc = svc::requireRight(SvcRight::BEHAVIOUR_SEARCH))
        return rc;
    auto s = behaviourSearches().find(handle, type);
    if (!s)
        return SvcErr::NOT_FOUND;
    progress = behaviourSearches().read(*s, [](BehSearch& b) { return b.progress; });
    return SvcErr::OK;
}

int SvcBehaviour::BehaviorGetSearchData(tagAlarmType type, const CBehaviorSearchInfo& info,
                                        CBehaviorSearchResult& result)
{
    result.records.clear();
    // A handle is a small number: the pages are read only with the right.
    if (const int rc = requireRight(SvcRight::BEHAVIOUR_SEARCH))
        return rc;
    if (info.count <= 0 || info.count > kBehMaxPage || info.start < 0)
        return SvcErr::INVALID_PARAM;
    auto s = behaviourSearches().find(info.handle, type);
    if (!s)
        return SvcErr::NOT_FOUND;
    std::vector<BehHit> page;
    result.total = behaviourSearches().read(*s, [&](BehSearch& b) {
        const std::size_t from = std::min<std::size_t>(std::size_t(info.start), b.hits.size());
        const std::size_t to = std::min<std::size_t>(from + std::size_t(info.count), b.hits.size());
        page.assign(b.hits.begin() + long(from), b.hits.begin() + long(to));
        return int(b.hits.size());
    });
    // Pictures are drawn outside the search's lock: a stop waits for no read.
    for (const BehHit& hit : page)
        result.records.push_back(behPicOf(hit, type));
    return SvcErr::OK;
}

int SvcBehaviour::BehaviorSearchStop(tagAlarmType type, unsigned int handle)
{
    if (!existingCore())
        return SvcErr::OK;
    return behaviourSearches().remove(handle, type) ? int(SvcErr::OK) : int(SvcErr::NOT_FOUND);
}

int SvcBehaviour::GetFaceRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                        QList<CStructFaceRecordLogInfo>& records)
{
    std::vector<StructRow> rows;
    if (const int rc = structQuery(StructSearch::Face, cond, total, rows))
        return rc;
    records.clear();
    for (const StructRow& row : rows) {
        CStructFaceRecordLogInfo r;
        fillStructHead(r, row);
        const CStructPersonAttr& a = row.person;
        r.ageGroup = a.ageGroup;
        r.gender = a.gender;
        r.glasses = row.glasses;
        r.hat = a.hat;
        r.sleeve = a.sleeve;
        r.upperColor = a.upperColor;
        r.lowerKind = a.lowerKind;
        r.lowerColor = a.lowerColor;
        r.shoes = a.shoes;
        r.hair = a.hair;
        r.bag = a.bag;
        r.facePic.bytes = structFacePicture(row);
        r.personPic.bytes = structBodyPicture(row);
        r.scene = structSceneRef(row.id);
        records.append(r);
    }
    return SvcErr::OK;
}

int SvcBehaviour::GetNonVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                              QList<CStructNoMotorVheicleRecordLogInfo>& records)
{
    std::vector<StructRow> rows;
    if (const int rc = structQuery(StructSearch::NonMotor, cond, total, rows))
        return rc;
    records.clear();
    for (const StructRow& row : rows) {
        CStructNoMotorVheicleRecordLogInfo r;
        fillStructHead(r, row);
        r.speed = row.speed;
        r.direction = row.direction;
        r.kind = row.nonMotorKind;
        r.helmet = row.kind == 2 ? row.person.hat : 0;
        r.riders.append(row.person);
        r.picture.bytes = structBodyPicture(row);
        r.scene = structSceneRef(row.id);
        records.append(r);
    }
    return SvcErr::OK;
}

int SvcBehaviour::GetVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                           QList<CStructVehicleRecordLogInfo>& records)
{
    std::vector<StructRow> rows;
    if (const int rc = structQuery(StructSearch::Vehicle, cond, total, rows))
        return rc;
    records.clear();
    for (const StructRow& row : rows) {
        CStructVehicleRecordLogInfo r;
        fillStructHead(r, row);
        r.plate = row.plate;
        r.plateColor = row.plateColor;
        r.plateType = row.plateType;
        r.vehicleType = row.vehicleType;
        r.vehicleColor = row.vehicleColor;
        r.speedValue = float(row.speedTenths) / 10.0f;
        r.speedUnit = 0;
        r.speed = row.speed;
        r.direction = row.direction;
        r.logo = QString::fromStdString(row.logo);
        r.vehiclePic.bytes = structVehiclePicture(row);
        r.platePic.bytes = structPlatePicture(row);
        r.scene = structSceneRef(row.id);
        records.append(r);
    }
    return SvcErr::OK;
}

int SvcBehaviour::GetSystemPicture(const CAlarmSnapshotPic& reference, CPicFile& picture)
{
    if (const int rc = requireAnyRight(
            {SvcRight::MIXED_TRAFFIC_LIVE, SvcRight::MIXED_TRAFFIC_RECORDS}))
        return rc;
    // References are "struct/<id>"; anything else names no picture.
    const QString address = QString::fromStdString(reference.address);
    bool ok = false;
    const long long id = address.startsWith(QLatin1String("struct/"))
                             ? address.mid(7).toLongLong(&ok)
                             : 0;
    if (!ok || id <= 0)
        return SvcErr::INVALID_PARAM;
    picture.bytes = structScenePicture(id);
    return picture.bytes.isEmpty() ? int(SvcErr::NOT_FOUND) : int(SvcErr::OK);
}

int SvcBehaviour::BehaviorCountRecords(tagAlarmType type, const CBehaviorStartCond& cond,
                                       unsigned int& total)
{
    total = 0;
    KeysetSource src;
    if (const int rc = behRecordSource(type, cond, src))
        return rc;
    return core().store().read([&](sqlite3* db) -> int {
        Statement st(db, ("SELECT COUNT(*) FROM alarms WHERE " + src.whereByFilter).c_str());
        bindKeysetValues(st, src.values);
        if (!st.next())
            return SvcErr::DB_OPERATION_FAILED;
        total = unsigned(st.int64(0));
        return 0;
    });
}

int SvcBehaviour::BehaviorGetRecordPage(tagAlarmType type, const CBehaviorStartCond& cond,
                                        const CRecordPageQuery& page,
                                        std::list<CBehaviorPicInfo>& records, CRecordPageSpan& span)
{
    records.clear();
    span = CRecordPageSpan();
    KeysetSource src;
    if (const int rc = behRecordSource(type, cond, src))
        return rc;
    std::list<BehHit> hits;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        return readKeysetPage(db, src, page, hits, span, [](const Statement& row) {
            return BehHit{row.int64(1), row.int64(2), CHN_ID(row.int64(0))};
        });
    });
    if (rc != 0)
        return rc;
    // Pictures are drawn after the statement: drawn while it stepped, they
    // would spend the budget of its index walk.
    for (const BehHit& hit : hits)
        records.push_back(behPicOf(hit, type));
    return 0;
}
