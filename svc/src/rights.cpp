// Rights of the logged-in user and the installation's capability table,
// disk mode and edition entries.

#include "svc_rights.h"

#include "common_util.h"
#include "core/core.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QDir>

#include <sqlite3.h>

using namespace svc;

// Stops the build when a right is added behind DEVICE_ALARM_CONFIG, or the count is changed,
// without the other being adapted. SessionQueryUserPermission uses that count as its upper limit.
static_assert(SvcRight::DEVICE_ALARM_CONFIG + 1 == SVC_RIGHT_COUNT,
              "every right code has its name");

namespace {

// Module names of the edition entries, by capability.
const char* const kModuleNames[UI_CAP_COUNT] = {"Control Panel",
                                                "Live View",
                                                "Sequence Resource",
                                                "View",
                                                "Playback",
                                                "Device Management",
                                                "User Management",
                                                "Video Wall",
                                                "Alarm Configuration",
                                                "Alarm Records",
                                                "Alarm Control Panel",
                                                "Audio",
                                                "People Counting",
                                                "System Configuration",
                                                "Door Access Control",
                                                "E-map",
                                                "Recording Schedule",
                                                "Operation Log",
                                                "Face Recognition",
                                                "LPR",
                                                "Screen Control",
                                                "Behavior Search",
                                                "Mixed-Traffic Detection",
                                                "Access Control",
                                                "Attendance Management"};

// The settings list what is disabled, so a capability that is not mentioned there is present.
// Values outside the table count as absent, which also keeps them from being used as an index into
// the names.
bool capabilityPresent(int cap)
{
    if (cap < 0 || cap >= UI_CAP_COUNT)
        return false;
    return core().settings().disabledCapabilities.count(cap) == 0;
}

} // namespace

// Answers 1 or 0, never an error code: an unknown right, an account that cannot be read and a
// disabled account all give 0.
int SvcRights::SessionQueryUserPermission(int right)
{
    if (right < 0 || right >= SVC_RIGHT_COUNT)
        return 0;
    // Read afresh: a change of the account's rights applies at once.
    UserAccount acc;
    // The enabled flag is tested apart from the rights, so a disabled account has none, whatever
    // its record grants.
    if (actingAccount(acc) != 0 || !acc.bean.enabled)
        return 0;
    return accountHasRight(acc.bean, right) ? 1 : 0;
}

int SvcRights::GetUiCapability(tagUiCapability cap)
{
    return capabilityPresent(cap) ? 1 : 0;
}

int SvcRights::GetDiskMode(bool /*refresh: the mode is read from the settings every time*/,
                           tagDiskModeType& mode)
{
    const int m = core().settings().diskMode;
    // Only the local and array modes are passed on; any other number in the settings is reported
    // as DISK_MODE_NONE and not cast to an enum value that does not exist.
    mode = (m == DISK_MODE_LOCAL || m == DISK_MODE_ARRAY) ? tagDiskModeType(m) : DISK_MODE_NONE;
    return 0;
}

// Fills the structure from settings, store and disk on each call, and returns 0 even if the store
// read yields nothing.
int SvcRights::GetDevVersion(CDeviceVerInfo& info)
{
    const SiteSettings& cfg = core().settings();
    info = CDeviceVerInfo();
    // One entry per module the installation has, coded by its capability.
    for (int cap = 0; cap < UI_CAP_COUNT; ++cap) {
        if (!capabilityPresent(cap))
            continue;
        CDeviceVerEntry e;
        // The code is the capability's own number, not its place in the list. With capability 2
        // disabled the codes run 0, 1, 3, and 3 still means "View".
        e.code = cap;
        // Names go by position. A capability added without a name at the same index would leave a
        // null pointer here.
        e.name = kModuleNames[cap];
        e.version = cfg.serverVersion;
        info.entries.push_back(e);
    }
    // External alarms are offered once the site holds an emergency bell; the
    // embedded site has no service line.
    int bells = 0;
    core().store().read([&bells](sqlite3* db) {
        // EXISTS gives one row with 0 or 1, so the search can end at the first bell and no count
        // is needed.
        Statement st(db, "SELECT EXISTS(SELECT 1 FROM channels WHERE type = ?)");
        st.bind(1, int(CHANNEL_TYPE_DOORBELL));
        if (st.next())
            bells = st.int32(0);
        return 0;
    });
    info.externalAlarm = bells != 0 ? 1 : 0;
    info.customerService = 0;
    info.noProvince = cfg.noProvince;
    // Looks for files directly in the program's directory, not in its subfolders; one match in
    // whatever language is enough.
    const QStringList manuals = QDir(CCommonUtil::GetModulePath())
                                    .entryList({QStringLiteral("User_Manual_*.pdf")}, QDir::Files);
    info.userManual = manuals.isEmpty() ? 0 : 1;
    return 0;
}
