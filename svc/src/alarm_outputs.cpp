// Alarm outputs: each output channel keeps its state (triggered or cleared)
// in the store, and its device's driver switches the device's relay (a
// simulated output is its state alone); an output of an off-line device
// reads "unknown", and cannot be switched. Also the emergency alarm that an
// operator makes a door or intercom device raise.

#include "svc_alarm_outputs.h"
#include "svc_alarms.h"

#include "alarm_hooks.h"
#include "core/core.h"
#include "core/device_driver.h"
#include "oplog.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_types.h"
#include "user_accounts.h"

#include <sqlite3.h>

#include <set>

using namespace svc;

namespace {

// Alarm type "Manual Alarm", raised at the highest level.
constexpr int kManualAlarmType = 1200;
constexpr int kManualAlarmLevel = 0;

bool onlineStatus(int status)
{
    return status == 0 || status == SvcErr::ONLINE || status == SvcErr::ONLINE_SUBSCRIBED;
}

struct OutputRow
{
    bool known = false;
    bool isOutput = false;
    bool online = false;
    long long device = -1;
    int state = ALARM_OUT_UNKNOWN;
};

OutputRow readOutput(sqlite3* db, long long chnId, bool& failed)
{
    OutputRow r;
    Statement s(db, "SELECT c.type, c.device_id, d.status, o.state FROM channels c "
                    "JOIN devices d ON d.id = c.device_id "
                    "LEFT JOIN alarm_outputs o ON o.chn_id = c.id WHERE c.id = ?");
    s.bind(1, chnId);
    if (!s.next()) {
        failed = s.failed();
        return r;
    }
    r.known = true;
    r.isOutput = s.int32(0) == CHANNEL_TYPE_ALARM_OUT;
    r.device = s.int64(1);
    r.online = onlineStatus(s.int32(2));
    if (r.isOutput && r.online)
        r.state = s.isNull(3) ? ALARM_OUT_CLEARED : s.int32(3);
    return r;
}

} // namespace

int SvcAlarms::GetAlarmOutputStatus(std::list<CChannelBean>& outputs)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (outputs.empty())
        return SvcErr::INVALID_PARAM;
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    return st.read([&](sqlite3* db) -> int {
        int rc = 0;
        for (CChannelBean& c : outputs) {
            bool failed = false;
            const OutputRow r = readOutput(db, c.chnId, failed);
            if (failed)
                return SvcErr::DB_OPERATION_FAILED;
            c.alarmOutState = r.state;
            if (!r.known || !r.isOutput)
                rc = SvcErr::NOT_FOUND; // the others are still filled
        }
        return rc;
    });
}

int SvcAlarms::SetAlarmOutputStatus(int action, std::list<CChannelBean>& outputs)
{
    // Switching an output is an operator's act.
    if (!core().session().isLoggedIn())
        return SvcErr::NO_PERMISSION;
    if (outputs.empty() || action < ALARM_OUT_ACTION_TRIGGER || action > ALARM_OUT_ACTION_OTHER)
        return SvcErr::INVALID_PARAM;
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    std::set<long long> changedDevices;
    // Each output is switched on its own: one that cannot be (unknown, off
    // line) is reported in the result without undoing the others.
    int result = 0;
    const int rc = st.write([&](sqlite3* db) -> int {
        Statement put(db, "INSERT INTO alarm_outputs(chn_id, state) VALUES(?, ?) "
                          "ON CONFLICT(chn_id) DO UPDATE SET state = excluded.state");
        for (CChannelBean& c : outputs) {
            bool failed = false;
            OutputRow r = readOutput(db, c.chnId, failed);
            if (failed)
                return SvcErr::DB_OPERATION_FAILED;
            if (!r.known || !r.isOutput) {
                c.alarmOutState = ALARM_OUT_UNKNOWN;
                result = SvcErr::NOT_FOUND;
                continue;
            }
            if (!r.online) {
                // The device cannot be reached: its output's state is unknown.
                c.alarmOutState = ALARM_OUT_UNKNOWN;
                result = SvcErr::DEVICE_OFFLINE;
                continue;
            }
            // Action 2 leaves the output as it is and reads its state back.
            if (action != ALARM_OUT_ACTION_OTHER) {
                const int state = action == ALARM_OUT_ACTION_TRIGGER ? ALARM_OUT_TRIGGERED
                                                                     : ALARM_OUT_CLEARED;
                if (const int refused = svc::driverOf(c.chnId).switchOutput(
                        c.chnId, state == ALARM_OUT_TRIGGERED)) {
                    c.alarmOutState = r.state;
                    result = refused;
                    continue;
                }
                put.reset();
                put.bind(1, c.chnId).bind(2, state);
                if (!put.exec())
                    return SvcErr::DB_OPERATION_FAILED;
                if (state != r.state)
                    changedDevices.insert(r.device);
                r.state = state;
            }
            c.alarmOutState = r.state;
        }
        return 0;
    });
    if (rc != 0) {
        for (CChannelBean& c : outputs)
            c.alarmOutState = ALARM_OUT_UNKNOWN;
        return rc;
    }
    // Trees and maps show output states: tell them which devices changed.
    for (long long dev : changedDevices)
        core().bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, dev, 0, 0));
    return result;
}

int SvcAlarms::AlarmTriggerEmergency(long long dev)
{
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::AlarmInputs))
        return rc;
    // Making a device act is an operator's act.
    if (!core().session().isLoggedIn())
        return SvcErr::NO_PERMISSION;
    // A channel id names its device in its low 32 bits.
    const long long device = static_cast<int>(static_cast<unsigned int>(dev & 0xffffffffLL));
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    std::string name;
    int rc = st.read([&](sqlite3* db) -> int {
        Statement s(db, "SELECT status, name FROM devices WHERE id = ?");
        s.bind(1, device);
        if (!s.next())
            return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        name = s.text(1);
        return onlineStatus(s.int32(0)) ? 0 : int(SvcErr::DEVICE_OFFLINE);
    });
    if (rc == 0)
        rc = raiseAlarm(kManualAlarmType, device, kManualAlarmLevel);
    if (rc != SvcErr::NOT_FOUND) {
        OpLogEntry e;
        e.module = LOG_MODULE_ALARM;
        e.operation = OPLOG_ADD_ALARM_RECORD;
        e.result = rc;
        e.devName = name;
        e.p1 = name;
        logOperation(e);
    }
    return rc;
}

int SvcAlarmOutputs::OutputGroup(long long chnId, int& group)
{
    group = 0;
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    return st.read([&](sqlite3* db) -> int {
        Statement s(db, "SELECT CASE WHEN json_valid(extra) THEN "
                        "json_extract(extra, '$.outGroup') END FROM channels "
                        "WHERE id = ? AND type = ?");
        s.bind(1, chnId).bind(2, int(CHANNEL_TYPE_ALARM_OUT));
        if (!s.next())
            return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        group = s.isNull(0) ? 0 : s.int32(0);
        return 0;
    });
}
