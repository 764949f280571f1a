// Recording schedules of channels and the schedule templates, kept in the
// store as JSON documents. Copies to several channels run as a batch task.

#include "svc_schedules.h"

#include "base/log.h"
#include "batch_tasks.h"
#include "common_util.h"
#include "core/core.h"
#include "core/device_driver.h"
#include "media/scheduled_recordings.h"
#include "oplog.h"
#include "session_hooks.h"
#include "sim/recordings.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <vector>

namespace svc {
namespace {

// The channels that carry a recording schedule.
constexpr unsigned int kScheduleAbility = 0x1000;
// Templates have the fixed ids 1 to 19: seedTemplates creates them all, and TempModifyElement
// changes 3 to 19.
constexpr long long kMaxTemplateId = 19;

// Writes every slot, used or not, so a period's position survives storing. The pointer must lead
// to PLAN_PERIOD_COUNT elements. The short keys are read back by periodsFrom, so changing one
// would make stored plans lose that value.
QJsonArray periodsJson(const CPlanPeriod* periods)
{
    QJsonArray a;
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
        QJsonObject p;
        p.insert(QStringLiteral("s"), QString::fromStdString(periods[i].start));
        p.insert(QStringLiteral("e"), QString::fromStdString(periods[i].end));
        p.insert(QStringLiteral("v"), periods[i].value);
        p.insert(QStringLiteral("r"), periods[i].resource);
        a.append(p);
    }
    return a;
}

// Counterpart of periodsJson. Surplus entries are ignored, and with too few the remaining slots
// keep what the caller's array held, which is why decodePlan passes fresh ones. A missing time
// becomes 00:00:00, so a slot without both times is empty.
void periodsFrom(const QJsonArray& a, CPlanPeriod* periods)
{
    for (int i = 0; i < PLAN_PERIOD_COUNT && i < a.size(); ++i) {
        const QJsonObject p = a.at(i).toObject();
        periods[i].start =
            p.value(QStringLiteral("s")).toString(QStringLiteral("00:00:00")).toStdString();
        periods[i].end =
            p.value(QStringLiteral("e")).toString(QStringLiteral("00:00:00")).toStdString();
        periods[i].value = p.value(QStringLiteral("v")).toInt();
        // A missing resource becomes -1, as 0 could be a real value; the period's value has 0 as
        // its default.
        periods[i].resource = p.value(QStringLiteral("r")).toInt(-1);
    }
}

// Turns a plan into the compact JSON text that rec_plans and plan_templates both hold. Days are
// identified by their position in the array, holidays carry their date.
std::string encodePlan(const CPlanBean& plan)
{
    QJsonObject o;
    o.insert(QStringLiteral("text"), QString::fromStdString(plan.text));
    QJsonArray days;
    for (const CDayPlan& d : plan.days) {
        QJsonObject day;
        day.insert(QStringLiteral("v"), d.value);
        day.insert(QStringLiteral("p"), periodsJson(d.periods));
        days.append(day);
    }
    o.insert(QStringLiteral("days"), days);
    QJsonArray holidays;
    for (const CExPlanBean& h : plan.holidays) {
        QJsonObject hol;
        hol.insert(QStringLiteral("n"), h.number);
        hol.insert(QStringLiteral("d"), QString::fromStdString(h.date));
        hol.insert(QStringLiteral("p"), periodsJson(h.periods));
        holidays.append(hol);
    }
    o.insert(QStringLiteral("holidays"), holidays);
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Reads without failing: text that is not a JSON object gives a default plan, and missing days
// keep their defaults. It does not check times or dates; validPlan does so before a plan is
// stored.
CPlanBean decodePlan(const std::string& text)
{
    CPlanBean plan;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    plan.text = o.value(QStringLiteral("text")).toString().toStdString();
    const QJsonArray days = o.value(QStringLiteral("days")).toArray();
    for (int i = 0; i < PLAN_DAY_COUNT && i < days.size(); ++i) {
        const QJsonObject day = days.at(i).toObject();
        plan.days[i].value = day.value(QStringLiteral("v")).toInt();
        periodsFrom(day.value(QStringLiteral("p")).toArray(), plan.days[i].periods);
    }
    for (const QJsonValue& v : o.value(QStringLiteral("holidays")).toArray()) {
        const QJsonObject hol = v.toObject();
        CExPlanBean h;
        h.number = hol.value(QStringLiteral("n")).toInt();
        h.date = hol.value(QStringLiteral("d")).toString().toStdString();
        periodsFrom(hol.value(QStringLiteral("p")).toArray(), h.periods);
        plan.holidays.push_back(h);
    }
    return plan;
}

// The fields become one comma-separated text, such as 1,0,0,0,0,0, and their order is all that
// identifies them.
std::string storeSrcText(const CStoreSrcBean& s)
{
    QStringList parts;
    for (int f : s.fields)
        parts << QString::number(f);
    return parts.join(QLatin1Char(',')).toStdString();
}

// Takes six numbers at most. Missing ones keep the bean's defaults and parts that are not numbers
// become 0; an empty text splits into one empty part, so it sets the first field to 0.
CStoreSrcBean storeSrcFrom(const std::string& text)
{
    CStoreSrcBean s;
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(','));
    for (int i = 0; i < 6 && i < parts.size(); ++i)
        s.fields[i] = parts.at(i).toInt();
    return s;
}

// Requires the exact hh:mm:ss width before converting. An end may be 24:00:00, which is 86400
// seconds, so that a period can reach midnight; a start must lie within the day, at 23:59:59 or
// 86399 at the latest.
bool validTime(const std::string& t, bool end)
{
    if (t.size() != 8 || t[2] != ':' || t[5] != ':')
        return false;
    const int secs = CCommonUtil::TimeStringToSecCount2(const_cast<char*>(t.c_str()));
    return secs >= 0 && secs <= (end ? 86400 : 86399);
}

// Unused slots are tested too, so they need readable times such as 00:00:00 for both. An end
// before its start is not refused; scheduledSpans skips such a slot.
bool validPeriods(const CPlanPeriod* periods)
{
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i)
        if (!validTime(periods[i].start, false) || !validTime(periods[i].end, true))
            return false;
    return true;
}

// Periods in range, at most 16 holidays, dates unique and ascending.
bool validPlan(const CPlanBean& plan)
{
    for (const CDayPlan& d : plan.days)
        if (!validPeriods(d.periods))
            return false;
    if (plan.holidays.size() > size_t(PLAN_MAX_HOLIDAYS))
        return false;
    // Points at the date inside the list, which does not change during the loop, so no copy is
    // needed.
    const std::string* previous = nullptr;
    for (const CExPlanBean& h : plan.holidays) {
        if (!QDate::fromString(QString::fromStdString(h.date), QStringLiteral("yyyy-MM-dd"))
                 .isValid()
            || !validPeriods(h.periods))
            return false;
        // Zero-padded year-month-day texts sort as their dates do, so comparing strings is enough.
        // The strict comparison refuses a repeated date as well as one out of order.
        if (previous && !(*previous < h.date))
            return false;
        previous = &h.date;
    }
    return true;
}

// Uses the first slot of each day and leaves its start at the bean's default. The end of 24:00:00
// lets one day's span touch the next without a missing second.
CPlanBean allDayPlan()
{
    CPlanBean p;
    for (CDayPlan& d : p.days)
        d.periods[0].end = "24:00:00";
    return p;
}

// Days 1 to 5 are Monday to Friday in QDate's numbering, which scheduledSpans uses as its index.
// The other days keep their default periods.
CPlanBean workDayPlan()
{
    CPlanBean p;
    for (int day = 1; day <= 5; ++day) {
        p.days[day].periods[0].start = "08:00:00";
        p.days[day].periods[0].end = "18:00:00";
    }
    return p;
}

// Used in two places: for simulated channels without a stored schedule, and as the answer to a
// request for the default plan.
CLocalRecordPlanBean defaultRecordPlan()
{
    CLocalRecordPlanBean r;
    r.enabled = 1;
    r.capacityFlag = 0;
    r.holidayFlag = 1;
    r.plan = allDayPlan();
    return r;
}

// What storePlan needs to know of a channel: the name for the log, the device status for the
// online check and the ability bits.
struct ChannelInfo
{
    std::string name;
    int deviceStatus = 0;
    unsigned int ability = 0;
};

// Finds the channel and decides whether it can have a schedule. A channel whose device row is
// missing is NOT_FOUND because of the join.
int readChannel(sqlite3* db, long long chnId, ChannelInfo& out)
{
    Statement s(db, "SELECT c.name, c.ability, d.status FROM channels c JOIN devices d "
                    "ON d.id = c.device_id WHERE c.id = ?");
    s.bind(1, chnId);
    if (!s.next())
        return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out.name = s.text(0);
    out.ability = static_cast<unsigned int>(s.int64(1));
    out.deviceStatus = s.int32(2);
    // Tests one bit only: ability 0x3000 passes, 0x0fff gives NOT_SUPPORTED. The output is already
    // filled by then in both cases.
    return (out.ability & kScheduleAbility) ? 0 : int(SvcErr::NOT_SUPPORTED);
}

// A status of 0 counts as online, next to the two explicit online codes; every other value makes
// storePlan refuse.
bool online(int status)
{
    return status == 0 || status == SvcErr::ONLINE || status == SvcErr::ONLINE_SUBSCRIBED;
}

// Reads a channel's row: 0 found, NOT_FOUND without one. readOnly tells the
// channels that only show their plan.
int readPlanRow(sqlite3* db, long long chnId, CLocalRecordPlanBean& plan, bool& readOnly)
{
    Statement s(db, "SELECT enabled, capacity_flag, holiday_flag, store_src, plan, read_only "
                    "FROM rec_plans WHERE chn_id = ?");
    s.bind(1, chnId);
    if (!s.next())
        return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    plan.enabled = s.int32(0);
    plan.capacityFlag = s.int32(1);
    plan.holidayFlag = s.int32(2);
    plan.storeSrc = storeSrcFrom(s.text(3));
    plan.plan = decodePlan(s.text(4));
    readOnly = s.int32(5) != 0;
    return 0;
}

// Stores the plan of one channel with its log record, inside a transaction.
int storePlan(sqlite3* db, long long chnId, const CLocalRecordPlanBean& plan,
              const std::string& user)
{
    ChannelInfo chn;
    if (const int rc = readChannel(db, chnId, chn))
        return rc;
    CLocalRecordPlanBean old;
    bool readOnly = false;
    // The old row is read for its read-only flag. NOT_FOUND is the normal case of a first schedule
    // and must pass; other errors end the call.
    const int found = readPlanRow(db, chnId, old, readOnly);
    if (found != 0 && found != SvcErr::NOT_FOUND)
        return found;
    if (readOnly)
        return SvcErr::NOT_SUPPORTED;
    if (!online(chn.deviceStatus))
        return SvcErr::DEVICE_OFFLINE;
    // REPLACE covers both the first and a later schedule. Writing read_only as 0 cannot unlock a
    // row, since read-only ones were turned away above.
    Statement s(db, "INSERT OR REPLACE INTO rec_plans(chn_id, enabled, capacity_flag, "
                    "holiday_flag, store_src, plan, stored_at, read_only) "
                    "VALUES(?, ?, ?, ?, ?, ?, ?, 0)");
    s.bind(1, chnId).bind(2, plan.enabled ? 1 : 0).bind(3, plan.capacityFlag);
    s.bind(4, plan.holidayFlag).bind(5, storeSrcText(plan.storeSrc));
    // The time of storing is what storedRecordPlan later hands out; a row whose time is 0 does not
    // count there as stored.
    s.bind(6, encodePlan(plan.plan)).bind(7, clockNow());
    if (!s.exec())
        return SvcErr::DB_OPERATION_FAILED;
    OpLogEntry e;
    e.type = LOG_TYPE_CONFIG;
    e.module = LOG_MODULE_STORAGE;
    e.operation = OPLOG_SET_REC_PLAN;
    e.p1 = plan.enabled ? "1" : "0";
    e.p2 = chn.name;
    e.devName = chn.name;
    e.user = user;
    // A log record that cannot be written makes the result an error although the plan's statement
    // has run, so the caller's write learns that the pair is incomplete.
    return writeOpLog(db, e) ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

// Fills the template table once. It acts only on an empty table, so templates changed by users are
// never overwritten.
int seedTemplates(sqlite3* db)
{
    Statement c(db, "SELECT COUNT(*) FROM plan_templates");
    if (!c.next())
        return SvcErr::DB_OPERATION_FAILED;
    if (c.int32(0) > 0)
        return 0;
    Statement s(db, "INSERT INTO plan_templates(id, name, plan) VALUES(?, ?, ?)");
    for (long long id = 1; id <= kMaxTemplateId; ++id) {
        // The statement is prepared once and must be reset before it can be bound again for the
        // next id.
        s.reset();
        // Id 1 is the all-day plan, 2 the work-day plan; 3 to 19 start as default plans with an
        // empty name, ready to be filled in.
        const CPlanBean plan = id == 1 ? allDayPlan() : id == 2 ? workDayPlan() : CPlanBean();
        s.bind(1, id)
            .bind(2, std::string(id == 1   ? "All Day"
                                 : id == 2 ? "Work Day"
                                           : ""))
            .bind(3, encodePlan(plan));
        if (!s.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

// Called by each template method before it touches the table, so whichever comes first creates the
// rows. Counting and inserting share one write.
int ensureTemplates()
{
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    return st.write(seedTemplates);
}

// Every user opens the recording schedules; only a holder of the
// recording-schedule right changes them. The account is the one acting.
int scheduleEditor(UserAccount& me)
{
    // The account is handed back to the caller, which needs its name for the log record.
    if (const int rc = actingAccount(me))
        return rc;
    return me.bean.enabled && accountHasRight(me.bean, SvcRight::RECORDING_SCHEDULE)
               ? 0
               : int(SvcErr::NO_PERMISSION);
}

} // namespace

// True only for a plan that was really stored and may be changed: no row, a read error, a
// read-only row and a storing time of 0 all give false. The caller's plan may be overwritten even
// then, while storedAt is set only on success.
bool storedRecordPlan(long long chnId, CLocalRecordPlanBean& plan, long long& storedAt)
{
    bool readOnly = false;
    long long at = 0;
    const int rc = core().store().read([&](sqlite3* db) {
        const int r = readPlanRow(db, chnId, plan, readOnly);
        if (r == 0) {
            Statement s(db, "SELECT stored_at FROM rec_plans WHERE chn_id = ?");
            s.bind(1, chnId);
            if (s.next())
                at = s.int64(0);
        }
        return r;
    });
    if (rc != 0 || readOnly || at == 0)
        return false;
    storedAt = at;
    return true;
}

// Turns a plan into start and end times in seconds, cut to the range asked for. For an all-day
// plan, 36000 to 90000 gives (36000, 86400) and (86400, 90000): spans that touch or overlap are
// not merged. A disabled plan or an empty range gives none.
std::vector<std::pair<long long, long long>> scheduledSpans(const CLocalRecordPlanBean& plan,
                                                            long long from, long long to)
{
    std::vector<std::pair<long long, long long>> out;
    if (!plan.enabled || to <= from)
        return out;
    // Day by day on the wall clock the times are counted in.
    for (long long day = from - ((from % 86400) + 86400) % 86400; day < to; day += 86400) {
        // The loop starts at the midnight at or before from: 90000 leaves 3600, so day is 86400.
        // The second modulo keeps this right below zero, where C++ remainders are negative. UTC is
        // used so that no time zone shifts these wall-clock seconds again.
        const QDate date = QDateTime::fromSecsSinceEpoch(day, Qt::UTC).date();
        const CPlanPeriod* periods = plan.plan.days[date.dayOfWeek()].periods;
        const std::string text = date.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        // A holiday replaces the weekday's periods altogether; one with only empty slots means no
        // recording on that date.
        for (const CExPlanBean& h : plan.plan.holidays)
            if (h.date == text)
                periods = h.periods;
        for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
            const int a = CCommonUtil::TimeStringToSecCount2(
                const_cast<char*>(periods[i].start.c_str()));
            const int b = CCommonUtil::TimeStringToSecCount2(
                const_cast<char*>(periods[i].end.c_str()));
            // Passes over unreadable times and empty slots: 00:00:00 to 00:00:00 gives a and b of
            // 0.
            if (a < 0 || b <= a)
                continue;
            // Cuts the period to the range. A period wholly outside ends up with s not below e and
            // is dropped.
            const long long s = std::max(from, day + a);
            const long long e = std::min(to, day + b);
            if (s < e)
                out.emplace_back(s, e);
        }
    }
    // Slots of a day may be filled in any order, so the spans are sorted for the caller.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace svc

using namespace svc;

// Gives the stored plan, or the default prepared beforehand when the channel has no row. Nothing
// is written to the store by asking.
int SvcSchedules::CameraGetLocalRecordPlan(long long channelId, CLocalRecordPlanBean& plan) const
{
    if (const int rc = requireSession())
        return rc;
    bool readOnly = false;
    // The simulated site records all day until a schedule is stored; any
    // other camera has none until one is.
    CLocalRecordPlanBean out = driverOf(channelId).makesUp(MadeUp::Recordings)
                                   ? defaultRecordPlan()
                                   : CLocalRecordPlanBean();
    const int rc = core().store().read([&](sqlite3* db) {
        ChannelInfo chn;
        if (const int r = readChannel(db, channelId, chn))
            return r;
        const int r = readPlanRow(db, channelId, out, readOnly);
        // A missing row is not an error here: out still holds the default chosen above, because
        // readPlanRow fills it only after finding a row.
        return r == SvcErr::NOT_FOUND ? 0 : r;
    });
    if (rc != 0)
        return rc;
    // Assigned before the read-only answer, so a caller that gets NOT_SUPPORTED for a read-only
    // row still has the plan to show. The errors above leave its plan untouched.
    plan = out;
    return readOnly ? int(SvcErr::NOT_SUPPORTED) : 0;
}

// Stores one channel's plan at once, whereas CopyRecplan does it for several in a batch. Right and
// plan are checked before the write begins.
int SvcSchedules::CameraSetLocalRecordPlan(long long channelId, CLocalRecordPlanBean& plan) const
{
    UserAccount me;
    if (const int rc = scheduleEditor(me))
        return rc;
    if (!validPlan(plan.plan))
        return SvcErr::INVALID_PARAM;
    const int rc = core().store().write(
        [&](sqlite3* db) { return storePlan(db, channelId, plan, me.bean.name); });
    // Told after the write has returned and only on success, so the recorder reads the new
    // schedule.
    if (rc == 0)
        media::recordSchedulesChanged();
    return rc;
}

int SvcSchedules::CameraGetDefaultLocalRecordPlan(long long channelId,
                                                  CLocalRecordPlanBean& plan) const
{
    if (const int rc = requireSession())
        return rc;
    // Run only for its checks: a channel that does not exist or carries no schedule gets an error
    // in place of a default.
    const int rc = core().store().read([&](sqlite3* db) {
        ChannelInfo chn;
        return readChannel(db, channelId, chn);
    });
    if (rc != 0)
        return rc;
    plan = defaultRecordPlan();
    return 0;
}

// A result of 0 means that the batch was started, not that the plans are stored; each device's own
// code comes from its batch item.
int SvcSchedules::CopyRecplan(std::list<long long>& channelIds, CLocalRecordPlanBean& plan,
                              int mode)
{
    UserAccount me;
    if (const int rc = scheduleEditor(me))
        return rc;
    if (mode != 0 || channelIds.empty() || !validPlan(plan.plan))
        return SvcErr::INVALID_PARAM;
    // One batch item per device, in the order the devices first appear.
    std::list<long long> devices;
    std::map<long long, std::list<long long>> byDevice;
    for (long long chn : channelIds) {
        // The low 32 bits of a channel id are its device id: 8589934597 is 2 * 2^32 + 5 and
        // belongs to device 5. The step through int keeps the sign of a negative device id.
        const long long dev = static_cast<long long>(static_cast<int>(chn & 0xffffffffLL));
        // Must be tested before the line that adds the channel, because operator[] creates the key
        // and the device would then never enter the list.
        if (!byDevice.count(dev))
            devices.push_back(dev);
        byDevice[dev].push_back(chn);
    }
    const CLocalRecordPlanBean copy = plan;
    const std::string user = me.bean.name;
    // The channels, the plan and the user's name are captured by value, so the task does not
    // depend on this call's objects or the caller's plan still existing.
    startBatch(devices, [byDevice, copy, user](DEV_ID dev) {
        const auto it = byDevice.find(dev);
        if (it == byDevice.end())
            return int(SvcErr::NOT_FOUND);
        // All channels of a device share one write. The first that fails ends the loop, and its
        // code becomes the result for the device.
        const int rc = core().store().write([&](sqlite3* db) {
            for (long long chn : it->second)
                if (const int rc = storePlan(db, chn, copy, user))
                    return rc;
            return 0;
        });
        if (rc == 0)
            media::recordSchedulesChanged();
        return rc;
    });
    return 0;
}

// The list is emptied before the session check, so it holds nothing from an earlier call whatever
// the result.
int SvcSchedules::TempQueryElement(std::list<long long>& ids) const
{
    ids.clear();
    if (const int rc = requireSession())
        return rc;
    if (const int rc = ensureTemplates())
        return rc;
    return core().store().read([&](sqlite3* db) {
        Statement s(db, "SELECT id FROM plan_templates ORDER BY id");
        while (s.next())
            ids.push_back(s.int64(0));
        return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcSchedules::TempGetElement(long long id, CPlanTemplateBean& tmpl) const
{
    if (const int rc = requireSession())
        return rc;
    if (const int rc = ensureTemplates())
        return rc;
    return core().store().read([&](sqlite3* db) {
        Statement s(db, "SELECT id, name, plan FROM plan_templates WHERE id = ?");
        s.bind(1, id);
        if (!s.next())
            return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        // Built apart and assigned at the end, so the caller's template stays as it was when the
        // id is not found.
        CPlanTemplateBean t;
        t.id = s.int64(0);
        t.name = s.text(1);
        t.plan = decodePlan(s.text(2));
        tmpl = t;
        return 0;
    });
}

// Changes name and plan of templates 3 to 19. Ids 1 and 2 give NOT_SUPPORTED, all others outside
// the range INVALID_PARAM.
int SvcSchedules::TempModifyElement(CPlanTemplateBean& tmpl)
{
    UserAccount me;
    if (const int rc = scheduleEditor(me))
        return rc;
    // The two built-in templates stay as they are.
    if (tmpl.id < 3 || tmpl.id > kMaxTemplateId)
        return tmpl.id == 1 || tmpl.id == 2 ? int(SvcErr::NOT_SUPPORTED)
                                            : int(SvcErr::INVALID_PARAM);
    // The name's limit counts bytes, not characters, and an empty name is allowed.
    if (tmpl.name.size() > 256 || !validPlan(tmpl.plan))
        return SvcErr::INVALID_PARAM;
    // The UPDATE below needs existing rows; on a store whose templates were never listed it would
    // otherwise find none.
    if (const int rc = ensureTemplates())
        return rc;
    return core().store().write([&](sqlite3* db) {
        Statement s(db, "UPDATE plan_templates SET name = ?, plan = ? WHERE id = ?");
        s.bind(1, tmpl.name).bind(2, encodePlan(tmpl.plan)).bind(3, tmpl.id);
        if (!s.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (sqlite3_changes(db) == 0)
            return int(SvcErr::NOT_FOUND);
        OpLogEntry e;
        e.type = LOG_TYPE_CONFIG;
        e.module = LOG_MODULE_STORAGE;
        e.operation = OPLOG_MODIFY_TEMPLATE;
        // An unnamed template is logged by its number, so that the record still tells which one
        // was changed.
        e.p1 = tmpl.name.empty() ? std::to_string(tmpl.id) : tmpl.name;
        e.user = me.bean.name;
        return writeOpLog(db, e) ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}
