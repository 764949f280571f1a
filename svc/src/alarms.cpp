// Alarm type look-ups: the type codes of each alarm group, the catalogue of
// alarm-control-panel and door-access sub-types with the sets in use, and
// whether an alarm's source is a device or a channel.

#include "svc_alarms.h"

#include "core/core.h"
#include "svc_errors.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

using namespace svc;

namespace {

// Answers which type codes belong to an alarm group, which sub-types are in use, and whether an
// alarm's source counts as a device. Fixed groups come from a constant table, while the panel and
// door groups come from two sets in a shared SubTypes, guarded by its mutex. Entry points that
// take this mutex make sure the catalogue is filled before they go on, because ids are checked
// against it. Functions ending in Locked expect the caller to hold the mutex already.
enum AlarmGroup : int {
    GROUP_DEVICE = 5000,
    GROUP_SYSTEM = 5001,
    GROUP_VIDEO = 5002,
    GROUP_VCA = 5003,
    GROUP_ALARM_INPUT = 5004,
    GROUP_PANEL = 5005,
    GROUP_DOOR = 5006,
    GROUP_EXTERNAL = 5007,
    GROUP_EVENT = 5008
};

// The door range is wider than the named events: 100500 counts as a door id, yet it is not in the
// catalogue and so is never accepted into a set.
constexpr long long kDoorFirst = 100400;
constexpr long long kDoorLast = 100999;
// Limits the panel and door sets together, not each one alone.
constexpr size_t kMaxSubTypes = 16;

// Both ends are included, so range(1, 19) gives 19 codes; a first above last gives an empty
// vector.
std::vector<long long> range(long long first, long long last)
{
    std::vector<long long> v;
    for (long long c = first; c <= last; ++c)
        v.push_back(c);
    return v;
}

// Fixed type codes of the groups whose types do not depend on the site.
const std::map<int, std::vector<long long>>& fixedTypes()
{
    // Built once, on the first call, and constant afterwards, so callers read it without a lock.
    static const std::map<int, std::vector<long long>> table = [] {
        std::map<int, std::vector<long long>> t;
        std::vector<long long> device = range(1, 19);
        // Code 20 is left out: the group holds 1 to 19 and 21 to 33.
        for (long long c : range(21, 33))
            device.push_back(c);
        t[GROUP_DEVICE] = device;
        t[GROUP_SYSTEM] = range(300, 314);
        t[GROUP_VIDEO] = range(501, 508);
        t[GROUP_VCA] = range(901, 926);
        t[GROUP_ALARM_INPUT] = {601, 602};
        t[GROUP_EXTERNAL] = {0, 1}; // the emergency-bell kinds
        t[GROUP_EVENT] = {1200};
        return t;
    }();
    return table;
}

bool isDeviceSourceType(long long type)
{
    for (int g : {GROUP_DEVICE, GROUP_SYSTEM}) {
        // at() throws for a group without a table entry, so a group named in this loop must also
        // be filled in fixedTypes().
        const auto& v = fixedTypes().at(g);
        if (std::find(v.begin(), v.end(), type) != v.end())
            return true;
    }
    return false;
}

bool isChannelSourceType(long long type)
{
    // These two codes are in no group of the table, so they have to be tested by hand.
    if (type == 701 || type == 801)
        return true;
    for (int g : {GROUP_VIDEO, GROUP_VCA, GROUP_ALARM_INPUT}) {
        const auto& v = fixedTypes().at(g);
        if (std::find(v.begin(), v.end(), type) != v.end())
            return true;
    }
    return false;
}

// Tests the range only; whether the id exists is up to knownLocked(). Callers treat a known id
// outside the range as a panel id.
bool isDoorSubType(long long id)
{
    return id >= kDoorFirst && id <= kDoorLast;
}

// The sub-types the site knows, and those the user has chosen to follow.
struct SubTypes : FamilyState
{
    explicit SubTypes(Core&) {}
    std::mutex mutex;
    // Empty means not built yet, which is what ensureCatalogueLocked() tests.
    std::vector<long long> catalogue;
    std::vector<long long> panel;
    std::vector<long long> door;
};

SubTypes& subTypes()
{
    return core().family<SubTypes>();
}

constexpr long long kPanelFirst = 100100;

// Names of the sub-types, by id from the first of their kind.
const char* const kPanelNames[] = {
    "Zone Alarm",      "Zone Alarm Cleared", "Zone Tamper",   "Zone Tamper Cleared",
    "Zone Fault",      "Zone Fault Cleared", "Zone Bypassed", "Zone Bypass Cleared",
    "Partition Armed", "Partition Disarmed", "Panel Tamper",  "Panel Tamper Cleared",
    "AC Power Loss",   "AC Power Restored",  "Low Battery",   "Low Battery Restored"};
// The position in the array sets the id, so a name inserted in the middle would shift the ids
// after it; new names belong at the end.
const char* const kDoorNames[] = {"Door Opened",
                                  "Door Closed",
                                  "Door Forced Open",
                                  "Door Open Too Long",
                                  "Door Open Too Long Cleared",
                                  "Card Accepted",
                                  "Card Rejected",
                                  "Unknown Card",
                                  "Expired Card",
                                  "Wrong Password",
                                  "Face Accepted",
                                  "Face Rejected",
                                  "Fingerprint Accepted",
                                  "Fingerprint Rejected",
                                  "Duress Alarm",
                                  "Anti-Passback Violation",
                                  "Remote Door Open",
                                  "Remote Door Close",
                                  "Exit Button Pressed",
                                  "Reader Tamper",
                                  "Reader Tamper Cleared",
                                  "Controller Tamper",
                                  "Controller Offline",
                                  "Controller Online"};
// Both counts follow the arrays, so an added name extends the name look-up and the catalogue
// together.
constexpr long long kPanelCount = sizeof(kPanelNames) / sizeof(kPanelNames[0]);
constexpr long long kDoorCount = sizeof(kDoorNames) / sizeof(kDoorNames[0]);

// Subtracts the first id of the kind to get the index: 100405 gives index 5, "Card Accepted". Null
// means the id has no name.
const char* subTypeName(long long id)
{
    if (id >= kPanelFirst && id < kPanelFirst + kPanelCount)
        return kPanelNames[id - kPanelFirst];
    if (id >= kDoorFirst && id < kDoorFirst + kDoorCount)
        return kDoorNames[id - kDoorFirst];
    return nullptr;
}

void buildCatalogueLocked(SubTypes& s)
{
    // Clearing first keeps a repeated build from doubling the ids.
    s.catalogue.clear();
    // Alarm-control-panel zone and panel events.
    for (long long c = kPanelFirst; c < kPanelFirst + kPanelCount; ++c)
        s.catalogue.push_back(c);
    // Door-access events.
    for (long long c = kDoorFirst; c < kDoorFirst + kDoorCount; ++c)
        s.catalogue.push_back(c);
}

bool knownLocked(const SubTypes& s, long long id)
{
    return std::find(s.catalogue.begin(), s.catalogue.end(), id) != s.catalogue.end();
}

// Keeps known ids of the right kind, without repeats, within the limit.
void keepValidLocked(SubTypes& s)
{
    // An id stays only if its kind matches the set it is in, so a door id in the panel set is
    // dropped, not moved.
    auto filter = [&](std::vector<long long>& v, bool door) {
        std::vector<long long> out;
        for (long long id : v)
            if (knownLocked(s, id) && isDoorSubType(id) == door
                && std::find(out.begin(), out.end(), id) == out.end())
                out.push_back(id);
        v.swap(out);
    };
    filter(s.panel, false);
    filter(s.door, true);
    // Door ids go first, from the end of their set: 10 panel and 9 door ids become 10 and 6.
    while (s.panel.size() + s.door.size() > kMaxSubTypes) {
        if (!s.door.empty())
            s.door.pop_back();
        else
            s.panel.pop_back();
    }
}

void ensureCatalogueLocked(SubTypes& s)
{
    if (s.catalogue.empty())
        buildCatalogueLocked(s);
}

} // namespace

int SvcAlarms::AlarmInitSubType()
{
    SubTypes& s = subTypes();
    std::lock_guard<std::mutex> lock(s.mutex);
    buildCatalogueLocked(s);
    // The chosen sets are kept and only filtered again, not emptied.
    keepValidLocked(s);
    return 0;
}

int SvcAlarms::GetAlarmType(int group, std::list<long long>& types)
{
    // Cleared up front, so an unknown group leaves the caller with an empty list as well as the
    // error.
    types.clear();
    if (group == GROUP_PANEL || group == GROUP_DOOR) {
        SubTypes& s = subTypes();
        std::lock_guard<std::mutex> lock(s.mutex);
        ensureCatalogueLocked(s);
        const auto& v = group == GROUP_PANEL ? s.panel : s.door;
        types.assign(v.begin(), v.end());
        return 0;
    }
    const auto it = fixedTypes().find(group);
    if (it == fixedTypes().end())
        return SvcErr::INVALID_PARAM;
    types.assign(it->second.begin(), it->second.end());
    return 0;
}

int SvcAlarms::InitAlarmSubType(std::list<long long>& panelSet, std::list<long long>& doorSet)
{
    SubTypes& s = subTypes();
    std::lock_guard<std::mutex> lock(s.mutex);
    ensureCatalogueLocked(s);
    s.panel.assign(panelSet.begin(), panelSet.end());
    s.door.assign(doorSet.begin(), doorSet.end());
    // Counted before filtering, so any dropped id shows up as a difference below. The valid ids
    // stay stored even then: a panel list of 100100 and 0 keeps 100100 and returns INVALID_PARAM.
    // Repeats and ids over the limit count as dropped too.
    const size_t given = s.panel.size() + s.door.size();
    keepValidLocked(s);
    // Unknown or misplaced ids (an empty part of a saved list reads as 0) are dropped.
    return s.panel.size() + s.door.size() == given ? 0 : int(SvcErr::INVALID_PARAM);
}

// Also adds the sub-type to its set when it is known and not there yet, so this is more than a
// query.
int SvcAlarms::CheckAlarmSubType(long long subType)
{
    SubTypes& s = subTypes();
    std::lock_guard<std::mutex> lock(s.mutex);
    ensureCatalogueLocked(s);
    if (!knownLocked(s, subType))
        return SvcErr::NOT_FOUND;
    std::vector<long long>& set = isDoorSubType(subType) ? s.door : s.panel;
    // Tested before the limit, so an id already in use succeeds even when the sets are full.
    if (std::find(set.begin(), set.end(), subType) != set.end())
        return 0;
    if (s.panel.size() + s.door.size() >= kMaxSubTypes)
        return SvcErr::RANGE_EXCEEDED;
    set.push_back(subType);
    return 0;
}

int SvcAlarms::RemoveAlarmSubType(long long subType)
{
    SubTypes& s = subTypes();
    std::lock_guard<std::mutex> lock(s.mutex);
    ensureCatalogueLocked(s);
    // The sizes before and after tell whether anything was erased; an id in neither set gives
    // NOT_FOUND.
    const size_t before = s.panel.size() + s.door.size();
    s.panel.erase(std::remove(s.panel.begin(), s.panel.end(), subType), s.panel.end());
    s.door.erase(std::remove(s.door.begin(), s.door.end(), subType), s.door.end());
    return s.panel.size() + s.door.size() < before ? 0 : int(SvcErr::NOT_FOUND);
}

int SvcAlarms::IsDeviceAlarm(int alarmType, long long sourceId)
{
    // Channel types are settled by the code alone, without a database read.
    if (isChannelSourceType(alarmType))
        return 0;
    Store& st = core().store();
    if (!st.isOpen())
        return 0;
    bool device = false;
    bool channel = false;
    st.read([&](sqlite3* db) {
        Statement d(db, "SELECT 1 FROM devices WHERE id = ?");
        d.bind(1, sourceId);
        device = d.next();
        Statement c(db, "SELECT 1 FROM channels WHERE id = ?");
        c.bind(1, sourceId);
        channel = c.next();
        return 0;
    });
    // A device type names its device; for other codes the id decides, and an
    // id that is also a channel (slot 0 of its device) counts as the channel.
    if (isDeviceSourceType(alarmType))
        return device ? 1 : 0;
    // An id found in both tables gives 0 for code 2000 but 1 for code 5, which is a device type
    // and returned above.
    return device && !channel ? 1 : 0;
}

int SvcAlarms::AlarmGetSubTypeList(std::list<long long>& list)
{
    SubTypes& s = subTypes();
    std::lock_guard<std::mutex> lock(s.mutex);
    ensureCatalogueLocked(s);
    // The whole catalogue is copied, panel ids before door ids, whether or not they are in use.
    list.assign(s.catalogue.begin(), s.catalogue.end());
    return 0;
}

int SvcAlarms::AlarmGetSubTypeName(long long subType, std::string& name)
{
    // Reads constant arrays only, so it needs neither the lock nor a built catalogue; on failure
    // the caller's name is left untouched.
    const char* n = subTypeName(subType);
    if (!n)
        return SvcErr::NOT_FOUND;
    name = n;
    return 0;
}
