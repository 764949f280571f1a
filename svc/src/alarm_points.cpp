// Partitions and zones of the alarm control panels: their kinds and states
// live in the store beside their channels; commands change them in one
// transaction and answer per point.

#include "svc_alarm_points.h"

#include "alarm_hooks.h"
#include "core/core.h"
#include "core/device_store.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_types.h"
#include "user_accounts.h"

#include <sqlite3.h>

using namespace svc;

namespace {

constexpr int kPanelAlarm = 701;
// Panel event sub-types of the state changes a command makes.
int subTypeOf(int newState)
{
    switch (newState) {
    case ALARM_POINT_ARMED: return 100108;    // "Partition Armed"
    case ALARM_POINT_DISARMED: return 100109; // "Partition Disarmed"
    case ALARM_POINT_BYPASSED: return 100106; // "Zone Bypassed"
    default: return 100107;                   // "Zone Bypass Cleared"
    }
}

bool isPanelClass(int devClass)
{
    return devClass == DEVICE_TYPE_ALARM_PANEL || devClass == DEVICE_TYPE_ALARM_PANEL_EX;
}

} // namespace

int SvcAlarmPoints::AlarmPointGetList(long long dev, std::list<CAlarmPointBean>& points)
{
    if (const int rc = svc::requireSession())
        return rc;
    points.clear();
    std::list<CAlarmPointBean> found;
    const long long device = SvcDeviceOfChannel(dev);
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement d(db, "SELECT dev_class FROM devices WHERE id = ?");
        d.bind(1, device);
        if (!d.next())
            return d.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        if (!isPanelClass(d.int32(0)))
            return SvcErr::NOT_SUPPORTED;
        const std::string sql = std::string("SELECT ") + kChannelColumns
                                + ", p.kind, p.state FROM channels c JOIN devices d ON d.id = "
                                  "c.device_id JOIN alarm_points p ON p.chn_id = c.id "
                                  "WHERE c.device_id = ? AND c.type = 7 ORDER BY c.slot";
        Statement st(db, sql.c_str());
        st.bind(1, device);
        while (st.next()) {
            CAlarmPointBean p;
            p.channel = readChannel(st);
            p.point.kind = st.int32(10);
            p.point.state = st.int32(11);
            found.push_back(p);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        points.swap(found);
    return rc;
}

int SvcAlarmPoints::AlarmPointSetCommand(int action, std::list<CBatchTaskResult>& items)
{
    bool partitions = false;
    int newState = -1;
    switch (action) {
    case ALARM_POINT_ARM:
        partitions = true;
        newState = ALARM_POINT_ARMED;
        break;
    case ALARM_POINT_DISARM:
        partitions = true;
        newState = ALARM_POINT_DISARMED;
        break;
    case ALARM_POINT_BYPASS: newState = ALARM_POINT_BYPASSED; break;
    case ALARM_POINT_UNBYPASS: newState = ALARM_POINT_UNBYPASSED; break;
    default: return SvcErr::INVALID_PARAM;
    }
    if (const int rc = requireRight(partitions ? SvcRight::ALARM_HOST_PARTITIONS
                                               : SvcRight::ALARM_HOST_ZONES))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;

    std::list<CBatchTaskResult> answered = items;
    std::list<long long> changed;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement look(db, "SELECT p.kind, d.dev_class, d.status, c.state, p.state FROM "
                           "alarm_points p "
                           "JOIN channels c ON c.id = p.chn_id JOIN devices d ON d.id = "
                           "c.device_id WHERE p.chn_id = ? AND c.type = 7");
        Statement set(db, "UPDATE alarm_points SET state = ? WHERE chn_id = ?");
        int no = 0;
        for (CBatchTaskResult& item : answered) {
            item.nItemNo = no++;
            look.reset();
            look.bind(1, item.lId);
            if (!look.next()) {
                if (look.failed())
                    return int(SvcErr::DB_OPERATION_FAILED);
                item.nResult = SvcErr::NOT_FOUND;
                continue;
            }
            const bool isPartition = look.int32(0) != 0;
            if (!isPanelClass(look.int32(1)) || isPartition != partitions) {
                item.nResult = SvcErr::NOT_SUPPORTED;
                continue;
            }
            if (!SvcIsOnlineStatus(look.int32(2)) || !SvcIsOnlineStatus(look.int32(3))) {
                item.nResult = SvcErr::DEVICE_OFFLINE;
                continue;
            }
            const bool changes = look.int32(4) != newState;
            set.reset();
            set.bind(1, newState).bind(2, item.lId);
            if (!set.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            item.nResult = 0;
            if (changes)
                changed.push_back(item.lId);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    items.swap(answered);
    // The panel reports each change it made as an alarm of its own.
    for (long long point : changed)
        raiseAlarmIn(core(), kPanelAlarm, point, 1, subTypeOf(newState));
    return 0;
}
