#pragma once

// The linkage engine: what the library does for an alarm that was just
// stored, from the linkage stored for its device, type and alarm input.

#include "svc_beans_alarm.h"

#include <list>
#include <string>
#include <vector>

struct sqlite3;

namespace svc {

class Core;

// One thing the linkage of an alarm does on a linked channel or device.
struct AlarmLinkJob
{
    CAlarmLinkActBean bean;
    long long channel = -1; // the linked video channel, -1 none
    long long device = -1;  // the linked device
};

// What the linkage stored for an alarm asks for.
struct AlarmLinkage
{
    std::vector<AlarmLinkJob> jobs;
    std::list<std::string> sounds;
    bool sendMail = false;
};

// Reads the linkage stored for the alarm (its device is the low half of the
// source id; inputName names the alarm input for types 601 and 602), on the
// store's connection under its lock: the alarm path reads it with the
// alarm's own write, so that an alarm waits for the store once.
AlarmLinkage readAlarmLinkage(sqlite3* db, const CAlarmBean& alarm, const std::string& inputName);

// Carries out what was read: live views (event 42), presets (event 13 on
// failure), outputs (event 14 on failure) and the video wall (event 23 per
// channel). Returns whether the linkage asks for the alarm to be mailed.
bool carryOutAlarmLinkage(Core& c, const CAlarmBean& alarm, const AlarmLinkage& linkage);

} // namespace svc
