// The rights the user dialog offers and how each is stored: as a menu right
// or as a right over cameras and/or devices, under the code of the right that
// SessionQueryUserPermission tests. One table, so that what the editor grants
// is exactly what the session checks.

#include "common_util.h"
#include "svc_codes.h"

#include <QString>

namespace svc {
namespace {

struct PermissionRow
{
    int code;
    bool menu;
    int cameraForm; // stored code of the camera form, -1 none
    int deviceForm; // stored code of the device form, -1 none
};

// Stored codes 0-41 are the rights the client's modules test; 42 and up are
// the rights over what the devices themselves do, answered by the session in
// the same way.
using namespace SvcRight;
constexpr int NONE = -1;

const PermissionRow kRows[] = {
    {100, false, LIVE_VIEW, NONE},                     // Live View
    {101, false, VIEW_USE, NONE},                      // PTZ Control
    {102, false, SNAPSHOT, NONE},                      // Snapshot
    {103, false, LOCAL_RECORDING, NONE},               // Local Recording
    {200, false, PLAY_LOCAL_FILES, NONE},              // Play Local Recordings & Snapshots
    {201, false, PLAYBACK, NONE},                      // Play Remote Recording
    {202, false, DOWNLOAD_RECORDING, NONE},            // Download Remote Recording
    {300, true, EMAP_EDIT, NONE},                      // Edit E-map
    {400, true, WALL_CONTROL, NONE},                   // Video Wall
    {500, false, TWO_WAY_AUDIO, DEVICE_TWO_WAY_AUDIO}, // Two-way Audio
    {501, false, BROADCAST, DEVICE_BROADCAST},         // Broadcast
    {600, false, GROUP_MANAGEMENT, NONE},              // Group Management
    {601, false, ENCODER_MANAGEMENT, NONE},            // Encoding Device Management
    {602, false, DECODER_MANAGEMENT, NONE},            // Decoding Device Management
    {603, false, STORAGE_MANAGEMENT, NONE},            // Storage Device Management
    {604, false, STREAM_SERVER_MANAGEMENT, NONE},      // Stream Media Server Management
    {605, true, DEVICE_MANAGEMENT, NONE},              // Device Management
    {700, false, DEVICE_CONFIG, DEVICE_CONFIG},        // Device Configuration
    {701, false, DEVICE_TIME_SYNC, DEVICE_TIME_SYNC},  // Device Time Synchronization
    {800, false, ALARM_CONFIG, DEVICE_ALARM_CONFIG},   // Alarm Configuration
    {801, true, ALARM_ACK, NONE},                      // Alarm Acknowledgement
    {900, false, RECORDING_SCHEDULE, NONE},            // Recording Schedule
    {1000, true, USER_MANAGEMENT, NONE},               // User Management
    {1100, true, SYSTEM_CONFIG, NONE},                 // System Configuration
    {1101, true, EXIT, NONE},                          // Exit
    {1200, true, PEOPLE_COUNTING, NONE},               // People Counting
    {1300, true, BEHAVIOUR_SEARCH, NONE},              // Behavior Search
    {1401, true, FACE_LIBRARIES, NONE},                // Face Recognition Library Management
    {1402, true, FACE_TASKS, NONE},                    // Face Recognition Monitoring Task
    {1403, true, FACE_LIVE, NONE},                     // Face Recognition Realtime Monitoring
    {1404, true, FACE_ALARM_RECORDS, NONE},            // Face Recognition Alarm Records
    {1405, true, FACE_PASS_RECORDS, NONE},             // Face Recognition Pass-Thru Records
    {1500, true, ACCESS_CONTROL, NONE},                // Access Control
    {1501, true, ACCESS_LIBRARIES, NONE},              // Access Control Library Management
    {1502, true, ACCESS_LIVE, NONE},                   // Access Control Realtime Monitoring
    {1503, true, ACCESS_RECORDS, NONE},                // Access Control Entry/Exit Records
};

constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);

const PermissionRow* findRow(int code)
{
    for (const PermissionRow& r : kRows)
        if (r.code == code)
            return &r;
    return nullptr;
}

} // namespace

} // namespace svc

const int PERMISSION_CAPABILITY_SET[] = {100,  101,  102,  103,  200,  201,  202,  300,  400,
                                         500,  501,  600,  601,  602,  603,  604,  605,  700,
                                         701,  800,  801,  900,  1000, 1100, 1101, 1200, 1300,
                                         1401, 1402, 1403, 1404, 1405, 1500, 1501, 1502, 1503};
const int PERMISSION_CAPABILITY_COUNT = sizeof(PERMISSION_CAPABILITY_SET) / sizeof(int);
static_assert(sizeof(PERMISSION_CAPABILITY_SET) / sizeof(int) == svc::kRowCount,
              "every listed right has its row");

int CCommonUtil::ConvertPermToNormal(int code, int form)
{
    const svc::PermissionRow* r = svc::findRow(code);
    if (!r)
        return -1;
    return form == 0 ? r->cameraForm : form == 1 ? r->deviceForm : -1;
}

int CCommonUtil::IsMenuPermissionType(int code)
{
    const svc::PermissionRow* r = svc::findRow(code);
    return r && r->menu ? 1 : 0;
}

int CCommonUtil::TimeStringToSecCount2(char* text)
{
    if (!text)
        return -1;
    const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(':'));
    if (parts.size() != 3)
        return -1;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts.at(i).toInt(&ok);
        if (!ok || v[i] < 0 || parts.at(i).size() > 2)
            return -1;
    }
    if (v[1] > 59 || v[2] > 59 || v[0] > 24)
        return -1;
    const int secs = v[0] * 3600 + v[1] * 60 + v[2];
    return secs > 86400 ? -1 : secs;
}
