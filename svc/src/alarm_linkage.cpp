// Alarm linkage per device and alarm type, the alarm-input settings of
// devices, and the engine that carries a stored linkage out when an alarm
// is raised.

#include "alarm_linkage.h"

#include "alarm_plan_rules.h"
#include "core/core.h"
#include "core/device_driver.h"
#include "core/device_store.h"
#include "svc_alarms.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_types.h"
#include "user_accounts.h"
#include "wall_panes.h"
#include "wall_tasks.h"

#include <QDateTime>
#include <QString>

#include <sqlite3.h>

#include <memory>
#include <set>

using namespace svc;

namespace {

// A set of 256 links passes and one of 257 is refused. This is checked only when a linkage is
// stored, never when it is read back.
constexpr int kMaxLinks = 256;
// Bounds the input name that keys a linkage as well as the preset and output names inside each
// link. Lengths are counted by chars(), not in bytes.
constexpr int kMaxLinkageNameChars = 64;
constexpr int kMaxInputNameChars = 32;
constexpr int kMaxAlarmIdChars = 20;

// Length in UTF-16 units, as QString counts them. A name of two Chinese characters takes six bytes
// in UTF-8 but counts as 2, while a character beyond the basic plane, such as an emoji, counts as
// 2 by itself.
int chars(const std::string& s)
{
    return QString::fromStdString(s).size();
}

// In preset, output and liveSeconds, -1 means that the action is not wanted. Zero is refused for
// all three, so a stored value is either -1 or positive, and carryOutAlarmLinkage can decide with
// a plain "> 0" test.
bool validBean(const CAlarmLinkActBean& b)
{
    if (b.toWall != 0 && b.toWall != 1)
        return false;
    if (b.preset != -1 && b.preset < 1)
        return false;
    if (b.output != -1 && b.output < 1)
        return false;
    // From one second to one day: 86400 is accepted, 86401 is not.
    if (b.liveSeconds != -1 && (b.liveSeconds < 1 || b.liveSeconds > 86400))
        return false;
    return chars(b.presetName) <= kMaxLinkageNameChars
           && chars(b.outputName) <= kMaxLinkageNameChars;
}

// Checks form only and needs no database. Whether the linked ids exist is left to checkLinked,
// which has to run inside the store.
bool validCfg(const CAlarmLinkActCfg& cfg)
{
    if ((cfg.sendMail != 0 && cfg.sendMail != 1) || int(cfg.links.size()) > kMaxLinks)
        return false;
    for (const auto& kv : cfg.links)
        if (!validBean(kv.second))
            return false;
    return true;
}

// The target must be a device of the site, or the second id of one.
int checkTarget(sqlite3* db, long long target)
{
    // The "parent_id <> 0" part matters for a target of 0: devices without a second id hold 0
    // there, so without it the id 0 would match any of them.
    Statement st(db, "SELECT 1 FROM devices WHERE id = ? OR (parent_id = ? AND parent_id <> 0)");
    st.bind(1, target).bind(2, target);
    if (st.next())
        return 0;
    // next() returns false both when there is no row and when the query broke; failed() tells the
    // two apart. The same test follows the other lookups here.
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
}

// Linked ids name a device or a channel of the site.
int checkLinked(sqlite3* db, const CAlarmLinkActCfg& cfg)
{
    // Both statements are prepared once and reset for each link, which saves preparing them up to
    // 256 times over.
    Statement dev(db, "SELECT 1 FROM devices WHERE id = ?");
    Statement chn(db, "SELECT 1 FROM channels WHERE id = ?");
    for (const auto& kv : cfg.links) {
        dev.reset();
        dev.bind(1, kv.first);
        if (dev.next())
            continue;
        chn.reset();
        chn.bind(1, kv.first);
        if (chn.next())
            continue;
        // Reached only when neither table gave a row for this id. A broken query must not be
        // reported as an id that does not exist.
        if (dev.failed() || chn.failed())
            return SvcErr::DB_OPERATION_FAILED;
        return SvcErr::NOT_FOUND;
    }
    return 0;
}

// A linkage is keyed by target, alarm type and input name together. A key with nothing stored is
// not an error: the result is 0 and cfg stays as Clear() left it, so callers cannot tell "never
// configured" from "configured as empty".
int readLink(sqlite3* db, long long target, int type, const std::string& name,
             CAlarmLinkActCfg& cfg)
{
    cfg.Clear();
    Statement head(db, "SELECT send_mail FROM alarm_links "
                       "WHERE target_id = ? AND alarm_type = ? AND input_name = ?");
    head.bind(1, target).bind(2, type).bind(3, name);
    if (head.next())
        cfg.sendMail = head.int32(0);
    else if (head.failed())
        return SvcErr::DB_OPERATION_FAILED;
    Statement items(db, "SELECT linked_id, to_wall, preset, live_seconds, output, preset_name, "
                        "output_name FROM alarm_link_items "
                        "WHERE target_id = ? AND alarm_type = ? AND input_name = ?");
    items.bind(1, target).bind(2, type).bind(3, name);
    while (items.next()) {
        CAlarmLinkActBean b;
        b.id = items.int64(0);
        b.toWall = items.int32(1);
        b.preset = items.int32(2);
        b.liveSeconds = items.int32(3);
        b.output = items.int32(4);
        b.presetName = items.text(5);
        b.outputName = items.text(6);
        cfg.links[b.id] = b;
    }
    return items.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// Replaces the whole linkage of one key: the old items go first, so links missing from cfg
// disappear instead of mixing with the new ones. With no links at all, only the head row with the
// mail flag remains. Call it inside Store::write, so that the deletion and the inserts stand or
// fall together.
int writeLink(sqlite3* db, long long target, int type, const std::string& name,
              const CAlarmLinkActCfg& cfg)
{
    Statement delItems(db, "DELETE FROM alarm_link_items "
                           "WHERE target_id = ? AND alarm_type = ? AND input_name = ?");
    delItems.bind(1, target).bind(2, type).bind(3, name);
    if (!delItems.exec())
        return SvcErr::DB_OPERATION_FAILED;
    // The head row is updated in place when the key exists, so setting the same linkage twice does
    // not break on a duplicate key.
    Statement head(db, "INSERT INTO alarm_links(target_id, alarm_type, input_name, send_mail) "
                       "VALUES(?, ?, ?, ?) ON CONFLICT(target_id, alarm_type, input_name) "
                       "DO UPDATE SET send_mail = excluded.send_mail");
    head.bind(1, target).bind(2, type).bind(3, name).bind(4, cfg.sendMail);
    if (!head.exec())
        return SvcErr::DB_OPERATION_FAILED;
    Statement ins(db, "INSERT INTO alarm_link_items(target_id, alarm_type, input_name, "
                      "linked_id, to_wall, preset, live_seconds, output, preset_name, "
                      "output_name) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& kv : cfg.links) {
        const CAlarmLinkActBean& b = kv.second;
        ins.reset();
        // The map key is the linked id, whatever the bean's own field says.
        ins.bind(1, target).bind(2, type).bind(3, name).bind(4, kv.first);
        ins.bind(5, b.toWall).bind(6, b.preset).bind(7, b.liveSeconds).bind(8, b.output);
        ins.bind(9, b.presetName).bind(10, b.outputName);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

// The video channel a linked id stands for: the channel itself, or the
// first video channel of a device; -1 when there is none.
long long videoChannelOf(sqlite3* db, long long id)
{
    // Type 0 is a video channel; types 2 and 3, used further down, are alarm inputs and alarm
    // outputs. The id is tried as a channel first and as a device second. A failed query also ends
    // as -1, just like a device without video.
    Statement c(db, "SELECT id FROM channels WHERE id = ? AND type = 0");
    c.bind(1, id);
    if (c.next())
        return c.int64(0);
    Statement d(db, "SELECT id FROM channels WHERE device_id = ? AND type = 0 "
                    "ORDER BY number LIMIT 1");
    d.bind(1, id);
    return d.next() ? d.int64(0) : -1;
}

using LinkJob = svc::AlarmLinkJob;

// Goes to a preset of the linked camera: 0, or why it could not.
int gotoPreset(sqlite3* db, const LinkJob& job)
{
    // Nothing moves here: this only checks, in turn, that there is a camera, that it has PTZ, that
    // it is on line and that the preset is stored. The caller asks the driver to move once this
    // returned 0. A negative channel comes from videoChannelOf, for a linked device without a
    // video channel.
    if (job.channel < 0)
        return SvcErr::NOT_FOUND;
    ChannelState chn;
    if (const int rc = readChannelState(db, job.channel, chn))
        return rc;
    if ((chn.ability & CHN_ABILITY_PTZ) == 0)
        return SvcErr::NOT_SUPPORTED;
    if (!SvcIsOnlineStatus(chn.state))
        return SvcErr::DEVICE_OFFLINE;
    Statement p(db, "SELECT 1 FROM ptz_presets WHERE chn_id = ? AND number = ?");
    p.bind(1, job.channel).bind(2, job.bean.preset);
    if (p.next())
        return 0;
    return p.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
}

// Triggers the numbered alarm output of the linked device: 0, or why not.
int triggerOutput(sqlite3* db, const LinkJob& job, bool& changed, long long& chnOut)
{
    changed = false;
    // One query finds the output by device and number, along with the device's status and the
    // output's present state. An output with no row in alarm_outputs reads as 1, not triggered;
    // the upsert below stores 0.
    Statement o(db, "SELECT c.id, d.status, COALESCE(a.state, 1) FROM channels c "
                    "JOIN devices d ON d.id = c.device_id "
                    "LEFT JOIN alarm_outputs a ON a.chn_id = c.id "
                    "WHERE c.device_id = ? AND c.type = 3 AND c.number = ?");
    o.bind(1, job.device).bind(2, job.bean.output);
    if (!o.next())
        return o.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    if (!SvcIsOnlineStatus(o.int32(1)))
        return SvcErr::DEVICE_OFFLINE;
    const long long chn = o.int64(0);
    chnOut = chn;
    // Taken from the state read before the upsert. Triggering an output that is already triggered
    // still succeeds, but leaves changed false, so no CHANNELS_CHANGED follows from it.
    changed = o.int32(2) != ALARM_OUT_TRIGGERED;
    Statement put(db, "INSERT INTO alarm_outputs(chn_id, state) VALUES(?, 0) "
                      "ON CONFLICT(chn_id) DO UPDATE SET state = 0");
    put.bind(1, chn);
    return put.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

// The actions of the alarm plans that the alarm sets off, as jobs like those
// of the per-device linkage; the plans' sound texts into sounds.
int planJobs(sqlite3* db, const CAlarmBean& alarm, std::vector<LinkJob>& jobs,
             std::list<std::string>& sounds)
{
    // The plans' time templates judge the local wall-clock day and time the
    // alarm's text names: read as fields, with no time-zone lookup (a parse
    // through the local zone cost a tenth of every alarm).
    const QString text = QString::fromStdString(alarm.alarmTime);
    // The expected form is "yyyy-MM-dd HH:mm:ss", 19 characters: the first 10 are the date, the
    // one at index 10 is a space, and the time starts at index 11. Any other length leaves the
    // time invalid and leads to the fallback below.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    const QTime time = text.size() == 19 && text.at(10) == QLatin1Char(' ')
                           ? QTime::fromString(text.mid(11), Qt::ISODate)
                           : QTime();
    // UTC is only a label that keeps the fields as written. The value holds local wall-clock time
    // and must not be converted or compared with true UTC times.
    QDateTime when(day, time, Qt::UTC);
    if (!day.isValid() || !time.isValid()) {
        // When either half is unreadable, both are replaced by the present local day and time,
        // labelled UTC in the same way so that matchingPlanRules sees one kind of value.
        const QDateTime now = QDateTime::currentDateTime();
        when = QDateTime(now.date(), now.time(), Qt::UTC);
    }
    std::list<CAlarmLinkRule> rules;
    if (const int rc = matchingPlanRules(db, alarm, when, rules, sounds))
        return rc;
    for (const CAlarmLinkRule& r : rules) {
        for (const CLinkLiveBean& l : r.liveList) {
            // Each plan action becomes a job of its own with just one field of the bean set.
            // carryOutAlarmLinkage tests the fields independently, so a per-device link may carry
            // several actions in one job.
            LinkJob job;
            job.bean.liveSeconds = l.playTime;
            job.channel = l.channelId;
            job.device = SvcDeviceOfChannel(l.channelId);
            jobs.push_back(job);
        }
        for (const CLinkPresetBean& p : r.presetList) {
            LinkJob job;
            job.bean.preset = p.presetNo;
            job.channel = p.channelId;
            job.device = SvcDeviceOfChannel(p.channelId);
            jobs.push_back(job);
        }
        for (const CLinkSwitchBean& o : r.outputList) {
            // Plans name an output by its channel id, whereas triggerOutput looks it up by device
            // and number, so the number is fetched here. An id that is no alarm output gives 0,
            // and its job is dropped without a failure event.
            Statement out(db, "SELECT number FROM channels WHERE id = ? AND type = 3");
            out.bind(1, o.channelId);
            LinkJob job;
            job.bean.output = out.next() ? out.int32(0) : 0;
            job.device = SvcDeviceOfChannel(o.channelId);
            if (job.bean.output > 0)
                jobs.push_back(job);
        }
        // Each channel of a chosen alarm-to-video-wall task goes to the wall.
        for (const CLinkWallBean& w : r.wallList) {
            std::vector<long long> channels;
            // A failure ends the collecting at once, but the jobs already appended stay in the
            // caller's vector.
            if (const int rc = wallTaskChannels(db, w.taskId, channels))
                return rc;
            for (long long chn : channels) {
                LinkJob job;
                job.bean.toWall = 1;
                job.channel = chn;
                job.device = SvcDeviceOfChannel(chn);
                jobs.push_back(job);
            }
        }
    }
    return 0;
}

} // namespace

namespace svc {

// Collects what an alarm sets off and changes nothing; carryOutAlarmLinkage acts on the result.
// Jobs of the per-device linkage come first, those of the alarm plans after them.
AlarmLinkage readAlarmLinkage(sqlite3* db, const CAlarmBean& alarm, const std::string& inputName)
{
    AlarmLinkage linkage;
    // Linkage is configured per device, so an alarm raised by a channel is looked up under the
    // device that owns it.
    const long long target = SvcDeviceOfChannel(alarm.sourceId);
    // Only types 601 and 602 use the input name as part of the key. Other types are looked up
    // under the empty name, so a linkage stored for them under a name is not found here.
    const bool input = alarm.type == 601 || alarm.type == 602;
    CAlarmLinkActCfg cfg;
    int rc = readLink(db, target, alarm.type, input ? inputName : std::string(), cfg);
    // The second id is tried only when the device's own linkage does nothing at all. A device with
    // no links but with mail switched on keeps its own setting.
    if (rc == 0 && cfg.links.empty() && cfg.sendMail == 0) {
        // Online and offline alarms of a device that has a second id are
        // configured under that id.
        Statement second(db, "SELECT parent_id FROM devices WHERE id = ? AND parent_id <> 0");
        second.bind(1, target);
        if ((alarm.type == 18 || alarm.type == 19) && second.next())
            rc = readLink(db, second.int64(0), alarm.type, std::string(), cfg);
    }
    // Set before the failure check on purpose of order: when the head row was read but the items
    // were not, the mail flag is still handed on, while the jobs, plan actions and sounds are left
    // out.
    linkage.sendMail = cfg.sendMail == 1;
    if (rc != 0)
        return linkage;
    // For a linked device without video the channel is -1. Its output can still be triggered, the
    // live view and the wall are skipped, and a preset ends in ALARM_PRESET_FAILED.
    for (const auto& kv : cfg.links) {
        LinkJob job;
        job.bean = kv.second;
        job.channel = videoChannelOf(db, kv.first);
        job.device = SvcDeviceOfChannel(kv.first);
        linkage.jobs.push_back(job);
    }
    // The result is not looked at: the device's own jobs, and any plan jobs added before a
    // failure, are carried out all the same.
    planJobs(db, alarm, linkage.jobs, linkage.sounds);
    return linkage;
}

// Runs the jobs in order. A preset or output that fails is reported as an event with the device
// and the code, and the next action goes on. Mail is not sent here: the return value only tells
// the caller whether the linkage asks for it.
bool carryOutAlarmLinkage(Core& c, const CAlarmBean& alarm, const AlarmLinkage& linkage)
{
    Store& st = c.store();
    const std::vector<LinkJob>& jobs = linkage.jobs;
    const std::list<std::string>& sounds = linkage.sounds;
    auto links = std::make_unique<std::list<CLinkLiveBean>>();
    // A set, so that a device with several outputs switched by one alarm is announced once, after
    // all jobs are done.
    std::set<long long> changedDevices;
    for (const LinkJob& job : jobs) {
        // Live views are only gathered in the loop; they go out together in one ALARM_LIVE_VIEW
        // event at the end.
        if (job.bean.liveSeconds > 0 && job.channel >= 0) {
            CLinkLiveBean live;
            live.idA = job.device;
            live.channelId = job.channel;
            live.playTime = job.bean.liveSeconds;
            links->push_back(live);
        }
        if (job.bean.preset > 0) {
            // The store is used only for the check. The driver is called after the read has
            // returned, so a slow camera does not hold up the database.
            int rc = st.read([&](sqlite3* db) { return gotoPreset(db, job); });
            // The camera itself moves; one that waits on its network answers
            // once asked and reports a refusal later.
            if (rc == 0)
                rc = driverOf(job.channel).ptzGotoPresetSoon(job.channel, job.bean.preset);
            if (rc != 0)
                c.bus().post(CEventBean(SvcEvent::ALARM_PRESET_FAILED, job.device, rc, 0));
        }
        if (job.bean.output > 0) {
            bool changed = false;
            long long output = -1;
            // The new state is stored first, and the relay is switched only if that worked.
            // triggerOutput also fills in the output's channel id, which the driver call needs.
            int rc = st.write([&](sqlite3* db) { return triggerOutput(db, job, changed, output); });
            // The device's relay follows; a refusal comes back from its driver.
            if (rc == 0)
                rc = driverOf(output).switchOutput(output, true);
            if (rc != 0)
                c.bus().post(CEventBean(SvcEvent::ALARM_OUTPUT_FAILED, job.device, rc, 0));
            else if (changed)
                changedDevices.insert(job.device);
        }
        if (job.bean.toWall == 1 && job.channel >= 0) {
            // The 64-bit channel id travels as two 32-bit halves, low half first. Channel
            // 4294967301, which is 2^32 + 5, is posted as 5 and 1, and a receiver rebuilds it as
            // high * 2^32 + low.
            c.bus().post(CEventBean(SvcEvent::WALL_ALARM_CHANNEL, job.channel & 0xffffffffLL,
                                    (job.channel >> 32) & 0xffffffffLL, 0));
            // The alarm window gives its place back when the linkage time is
            // over (the live link's, or its default of 30 s).
            wallAlarmTookWindow(job.bean.liveSeconds > 0 ? job.bean.liveSeconds : 30);
        }
    }
    for (long long dev : changedDevices)
        c.bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, dev, 0, 0));
    if (!links->empty()) {
        // Both records are the library's until every observer of the event has had them.
        auto alarmCopy = std::make_shared<CAlarmBean>(alarm);
        std::shared_ptr<std::list<CLinkLiveBean>> kept(links.release());
        // The event carries bare addresses as integers. The empty callback exists for its
        // captures: they hold the alarm and the list alive, and without them both would be freed
        // when this block ends. An observer that needs the data later has to copy it.
        c.bus().post(CEventBean(SvcEvent::ALARM_LIVE_VIEW,
                                reinterpret_cast<long long>(alarmCopy.get()),
                                reinterpret_cast<long long>(kept.get()), 0),
                     [alarmCopy, kept](const CEventBean&) {});
    }
    if (!sounds.empty()) {
        // Copies again, because alarm and linkage belong to the caller and may be gone before the
        // event is delivered. The captures below keep these alive as in the live view event.
        auto alarmCopy = std::make_shared<CAlarmBean>(alarm);
        auto texts = std::make_shared<std::list<std::string>>(sounds);
        c.bus().post(CEventBean(SvcEvent::ALARM_VOICE, reinterpret_cast<long long>(alarmCopy.get()),
                                reinterpret_cast<long long>(texts.get()), 0),
                     [alarmCopy, texts](const CEventBean&) {});
    }
    return linkage.sendMail;
}

} // namespace svc

// Needs a session but no special right. A known target with no linkage gives 0 and a cleared cfg;
// an unknown one gives NOT_FOUND.
int SvcAlarms::AlarmGetLink(long long targetId, int alarmType, const char* inputName,
                            CAlarmLinkActCfg& cfg)
{
    if (const int rc = svc::requireSession())
        return rc;
    const std::string name = inputName ? inputName : "";
    // Read into a local first, so the caller's cfg is untouched when anything fails.
    CAlarmLinkActCfg found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        if (const int check = checkTarget(db, targetId))
            return check;
        return readLink(db, targetId, alarmType, name, found);
    });
    if (rc == 0)
        cfg = found;
    return rc;
}

// Stores cfg as the complete linkage of this key, replacing what was there. Any alarm type is
// accepted as given, and a null input name means the empty one.
int SvcAlarms::AlarmSetLink(long long targetId, int alarmType, const char* inputName,
                            CAlarmLinkActCfg& cfg)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    const std::string name = inputName ? inputName : "";
    if (!validCfg(cfg) || chars(name) > kMaxLinkageNameChars)
        return SvcErr::INVALID_PARAM;
    // The existence checks share one write with the storing, so they judge the same data that the
    // new rows will refer to.
    const int rc = core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkTarget(db, targetId))
            return check;
        if (const int check = checkLinked(db, cfg))
            return check;
        return writeLink(db, targetId, alarmType, name, cfg);
    });
    // Posted only after the write has succeeded, so an observer that reads the linkage on this
    // event finds the new one.
    if (rc == 0)
        core().bus().post(CEventBean(SvcEvent::DEVICE_LINKAGE_CHANGED, targetId, 0, 0));
    return rc;
}

int SvcAlarms::CopyAlarmCfg(std::list<long long>& targets, int alarmType, const char* inputName,
                            CAlarmLinkActCfg& cfg)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    const std::string name = inputName ? inputName : "";
    if (targets.empty() || !validCfg(cfg) || chars(name) > kMaxLinkageNameChars)
        return SvcErr::INVALID_PARAM;
    // All targets or none: a copy that fails half way leaves nothing changed.
    const int rc = core().store().write([&](sqlite3* db) -> int {
        // The links are the same for all targets, so they are checked once before the loop; each
        // target is checked just before its own write.
        if (const int check = checkLinked(db, cfg))
            return check;
        for (long long t : targets) {
            if (const int check = checkTarget(db, t))
                return check;
            if (const int w = writeLink(db, t, alarmType, name, cfg))
                return w;
        }
        return 0;
    });
    // The set drops repeated targets: for 7, 7 and 9 the linkage is written three times, the
    // second write for 7 replacing the first, but only two events are posted.
    if (rc == 0)
        for (long long t : std::set<long long>(targets.begin(), targets.end()))
            core().bus().post(CEventBean(SvcEvent::DEVICE_LINKAGE_CHANGED, t, 0, 0));
    return rc;
}

int SvcAlarms::DevGetExpAlarmCapability(long long dev, std::list<int>& codes)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::AlarmInputs))
        return rc;
    // Cleared after the first two checks: a refusal by either leaves the caller's list as it was,
    // while a later failure leaves it empty.
    codes.clear();
    CDeviceBean d;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT kind, status FROM devices WHERE id = ?");
        st.bind(1, dev);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        d.kind = st.int32(0);
        d.status = st.int32(1);
        return 0;
    });
    if (rc != 0)
        return rc;
    if (d.kind != DEV_SUB_ADU && d.kind != DEV_SUB_ADU_KV)
        return SvcErr::NOT_SUPPORTED;
    // Decoders report being on line and off line, and their temperature.
    codes = {18, 19, 22, 23, 24};
    return 0;
}

// The id may be a channel's: the inputs listed are those of the device that owns it. The list is
// emptied once the session is accepted, so a later failure leaves it empty.
int SvcAlarms::DevGetSwitchInList(long long id, std::list<CResourceBean>& inputs)
{
    if (const int rc = svc::requireSession())
        return rc;
    inputs.clear();
    std::list<CResourceBean> found;
    const long long dev = SvcDeviceOfChannel(id);
    const int rc = core().store().read([&](sqlite3* db) -> int {
        // Tells an unknown device, NOT_FOUND, from a known one without inputs, which gives 0 and
        // an empty list.
        Statement d(db, "SELECT 1 FROM devices WHERE id = ?");
        d.bind(1, dev);
        if (!d.next())
            return d.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        Statement st(db, "SELECT number, name FROM channels WHERE device_id = ? AND type = 2 "
                         "ORDER BY number");
        st.bind(1, dev);
        while (st.next()) {
            CResourceBean r;
            // The id returned is therefore an input number, not a channel id: the channel numbered
            // 1 is returned as 0.
            r.id = st.int64(0) - 1; // the device counts its inputs from 0
            r.name = st.text(1);
            found.push_back(r);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        inputs.swap(found);
    return rc;
}

int SvcAlarms::DevGetSwitchOutList(long long id, std::list<CResourceBean>& outputs)
{
    if (const int rc = svc::requireSession())
        return rc;
    outputs.clear();
    std::list<CResourceBean> found;
    const long long dev = SvcDeviceOfChannel(id);
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement d(db, "SELECT 1 FROM devices WHERE id = ?");
        d.bind(1, dev);
        if (!d.next())
            return d.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        Statement st(db, "SELECT number, name FROM channels WHERE device_id = ? AND type = 3 "
                         "ORDER BY number");
        st.bind(1, dev);
        while (st.next()) {
            CResourceBean r;
            // Unlike inputs, outputs keep the stored number unshifted. It is the number that a
            // link's output field holds and triggerOutput searches for.
            r.id = st.int64(0);
            r.name = st.text(1);
            found.push_back(r);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        outputs.swap(found);
    return rc;
}

int SvcAlarms::DevGetAlarmInputConfig(long long dev, std::list<tagAlarmInputParam>& params)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::AlarmInputs))
        return rc;
    params.clear();
    std::list<tagAlarmInputParam> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement d(db, "SELECT 1 FROM devices WHERE id = ?");
        d.bind(1, dev);
        if (!d.next())
            return d.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        // Every input has a record: its stored settings, or the device's defaults.
        Statement st(db, "SELECT c.number, a.enable, a.reserved, a.status, a.alarm_name, "
                         "a.alarm_id FROM channels c LEFT JOIN alarm_inputs a "
                         "ON a.device_id = c.device_id AND a.number = c.number - 1 "
                         "WHERE c.device_id = ? AND c.type = 2 ORDER BY c.number");
        st.bind(1, dev);
        while (st.next()) {
            tagAlarmInputParam p;
            p.switchInNo = st.int64(0) - 1;
            // A null enable means that no record was joined. The channel numbered 1 then becomes
            // switchInNo 0 with the name "Alarm Input 1" and the id "1"; the remaining fields keep
            // the struct's initial values.
            if (st.isNull(1)) {
                p.alarmName = QStringLiteral("Alarm Input %1").arg(p.switchInNo + 1).toStdString();
                p.alarmId = std::to_string(p.switchInNo + 1);
            } else {
                p.enable = st.int32(1);
                p.reserved = st.int32(2);
                p.status = st.int32(3);
                p.alarmName = st.text(4);
                p.alarmId = st.text(5);
            }
            found.push_back(p);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        params.swap(found);
    return rc;
}

// The device is judged before the user's right, so an unsuitable device is reported even to a user
// who may not configure alarms.
int SvcAlarms::DevSetAlarmInputConfig(long long dev, tagAlarmInputParam& param)
{
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::AlarmInputs))
        return rc;
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    // The reserved field is stored as given. switchInNo is not checked here either: the channel
    // lookup below answers NOT_FOUND for a number the device does not have.
    if ((param.enable != 0 && param.enable != 1)
        || (param.status != ALARM_INPUT_NO && param.status != ALARM_INPUT_NC)
        || chars(param.alarmName) > kMaxInputNameChars || chars(param.alarmId) > kMaxAlarmIdChars)
        return SvcErr::INVALID_PARAM;
    return core().store().write([&](sqlite3* db) -> int {
        Statement in(db, "SELECT d.status FROM channels c JOIN devices d ON d.id = c.device_id "
                         "WHERE c.device_id = ? AND c.type = 2 AND c.number = ?");
        // switchInNo 2 looks for the channel numbered 3.
        in.bind(1, dev).bind(2, param.switchInNo + 1);
        if (!in.next())
            return in.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        // Settings of a device that is off line are refused before anything is written, so the
        // stored record stays as it was.
        if (!SvcIsOnlineStatus(in.int32(0)))
            return SvcErr::DEVICE_OFFLINE;
        Statement put(db, "INSERT INTO alarm_inputs(device_id, number, enable, reserved, status, "
                          "alarm_name, alarm_id) VALUES(?, ?, ?, ?, ?, ?, ?) "
                          "ON CONFLICT(device_id, number) DO UPDATE SET enable = excluded.enable, "
                          "reserved = excluded.reserved, status = excluded.status, "
                          "alarm_name = excluded.alarm_name, alarm_id = excluded.alarm_id");
        // Binds the number counted from 0, without the + 1 used in the lookup, because
        // DevGetAlarmInputConfig joins on that form.
        put.bind(1, dev).bind(2, param.switchInNo).bind(3, param.enable).bind(4, param.reserved);
        put.bind(5, param.status).bind(6, param.alarmName).bind(7, param.alarmId);
        return put.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}
