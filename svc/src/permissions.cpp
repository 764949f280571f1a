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
    {EditorRight::LIVE_VIEW, false, LIVE_VIEW, NONE},             // Live View
    {EditorRight::PTZ_CONTROL, false, VIEW_USE, NONE},            // PTZ Control
    {EditorRight::SNAPSHOT, false, SNAPSHOT, NONE},               // Snapshot
    {EditorRight::LOCAL_RECORDING, false, LOCAL_RECORDING, NONE}, // Local Recording
    {EditorRight::PLAY_LOCAL_FILES, false, PLAY_LOCAL_FILES,
     NONE}, // Play Local Recordings & Snapshots
    {EditorRight::PLAY_REMOTE_RECORDING, false, PLAYBACK, NONE},        // Play Remote Recording
    {EditorRight::DOWNLOAD_RECORDING, false, DOWNLOAD_RECORDING, NONE}, // Download Remote Recording
    {EditorRight::EMAP_EDIT, true, EMAP_EDIT, NONE},                    // Edit E-map
    {EditorRight::VIDEO_WALL, true, WALL_CONTROL, NONE},                // Video Wall
    {EditorRight::TWO_WAY_AUDIO, false, TWO_WAY_AUDIO, DEVICE_TWO_WAY_AUDIO}, // Two-way Audio
    {EditorRight::BROADCAST, false, BROADCAST, DEVICE_BROADCAST},             // Broadcast
    {EditorRight::GROUP_MANAGEMENT, false, GROUP_MANAGEMENT, NONE},           // Group Management
    {EditorRight::ENCODER_MANAGEMENT, false, ENCODER_MANAGEMENT,
     NONE}, // Encoding Device Management
    {EditorRight::DECODER_MANAGEMENT, false, DECODER_MANAGEMENT,
     NONE}, // Decoding Device Management
    {EditorRight::STORAGE_MANAGEMENT, false, STORAGE_MANAGEMENT, NONE}, // Storage Device Management
    {EditorRight::STREAM_SERVER_MANAGEMENT, false, STREAM_SERVER_MANAGEMENT,
     NONE}, // Stream Media Server Management
    {EditorRight::DEVICE_MANAGEMENT, true, DEVICE_MANAGEMENT, NONE},   // Device Management
    {EditorRight::DEVICE_CONFIG, false, DEVICE_CONFIG, DEVICE_CONFIG}, // Device Configuration
    {EditorRight::DEVICE_TIME_SYNC, false, DEVICE_TIME_SYNC,
     DEVICE_TIME_SYNC}, // Device Time Synchronization
    {EditorRight::ALARM_CONFIG, false, ALARM_CONFIG, DEVICE_ALARM_CONFIG}, // Alarm Configuration
    {EditorRight::ALARM_ACK, true, ALARM_ACK, NONE},                       // Alarm Acknowledgement
    {EditorRight::RECORDING_SCHEDULE, false, RECORDING_SCHEDULE, NONE},    // Recording Schedule
    {EditorRight::USER_MANAGEMENT, true, USER_MANAGEMENT, NONE},           // User Management
    {EditorRight::SYSTEM_CONFIG, true, SYSTEM_CONFIG, NONE},               // System Configuration
    {EditorRight::EXIT, true, EXIT, NONE},                                 // Exit
    {EditorRight::PEOPLE_COUNTING, true, PEOPLE_COUNTING, NONE},           // People Counting
    {EditorRight::BEHAVIOUR_SEARCH, true, BEHAVIOUR_SEARCH, NONE},         // Behavior Search
    {EditorRight::FACE_LIBRARIES, true, FACE_LIBRARIES,
     NONE},                                            // Face Recognition Library Management
    {EditorRight::FACE_TASKS, true, FACE_TASKS, NONE}, // Face Recognition Monitoring Task
    {EditorRight::FACE_LIVE, true, FACE_LIVE, NONE},   // Face Recognition Realtime Monitoring
    {EditorRight::FACE_ALARM_RECORDS, true, FACE_ALARM_RECORDS,
     NONE}, // Face Recognition Alarm Records
    {EditorRight::FACE_PASS_RECORDS, true, FACE_PASS_RECORDS,
     NONE},                                                    // Face Recognition Pass-Thru Records
    {EditorRight::ACCESS_CONTROL, true, ACCESS_CONTROL, NONE}, // Access Control
    {EditorRight::ACCESS_LIBRARIES, true, ACCESS_LIBRARIES,
     NONE},                                                    // Access Control Library Management
    {EditorRight::ACCESS_LIVE, true, ACCESS_LIVE, NONE},       // Access Control Realtime Monitoring
    {EditorRight::ACCESS_RECORDS, true, ACCESS_RECORDS, NONE}, // Access Control Entry/Exit Records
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

const int PERMISSION_CAPABILITY_SET[] = {EditorRight::LIVE_VIEW,
                                         EditorRight::PTZ_CONTROL,
                                         EditorRight::SNAPSHOT,
                                         EditorRight::LOCAL_RECORDING,
                                         EditorRight::PLAY_LOCAL_FILES,
                                         EditorRight::PLAY_REMOTE_RECORDING,
                                         EditorRight::DOWNLOAD_RECORDING,
                                         EditorRight::EMAP_EDIT,
                                         EditorRight::VIDEO_WALL,
                                         EditorRight::TWO_WAY_AUDIO,
                                         EditorRight::BROADCAST,
                                         EditorRight::GROUP_MANAGEMENT,
                                         EditorRight::ENCODER_MANAGEMENT,
                                         EditorRight::DECODER_MANAGEMENT,
                                         EditorRight::STORAGE_MANAGEMENT,
                                         EditorRight::STREAM_SERVER_MANAGEMENT,
                                         EditorRight::DEVICE_MANAGEMENT,
                                         EditorRight::DEVICE_CONFIG,
                                         EditorRight::DEVICE_TIME_SYNC,
                                         EditorRight::ALARM_CONFIG,
                                         EditorRight::ALARM_ACK,
                                         EditorRight::RECORDING_SCHEDULE,
                                         EditorRight::USER_MANAGEMENT,
                                         EditorRight::SYSTEM_CONFIG,
                                         EditorRight::EXIT,
                                         EditorRight::PEOPLE_COUNTING,
                                         EditorRight::BEHAVIOUR_SEARCH,
                                         EditorRight::FACE_LIBRARIES,
                                         EditorRight::FACE_TASKS,
                                         EditorRight::FACE_LIVE,
                                         EditorRight::FACE_ALARM_RECORDS,
                                         EditorRight::FACE_PASS_RECORDS,
                                         EditorRight::ACCESS_CONTROL,
                                         EditorRight::ACCESS_LIBRARIES,
                                         EditorRight::ACCESS_LIVE,
                                         EditorRight::ACCESS_RECORDS};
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
