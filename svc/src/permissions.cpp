// The rights the user dialog offers and how each is stored: as a menu right
// or as a right over cameras and/or devices, under the code of the right that
// SessionQueryUserPermission tests. One table, so that what the editor grants
// is exactly what the session checks.

#include "common_util.h"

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
const PermissionRow kRows[] = {
    {100, false, 0, -1},  // Live View
    {101, false, 10, -1}, // PTZ Control
    {102, false, 42, -1}, // Snapshot
    {103, false, 43, -1}, // Local Recording
    {200, false, 44, -1}, // Play Local Recordings & Snapshots
    {201, false, 1, -1},  // Play Remote Recording
    {202, false, 45, -1}, // Download Remote Recording
    {300, true, 3, -1},   // Edit E-map
    {400, true, 8, -1},   // Video Wall
    {500, false, 5, 46},  // Two-way Audio
    {501, false, 6, 47},  // Broadcast
    {600, false, 48, -1}, // Group Management
    {601, false, 49, -1}, // Encoding Device Management
    {602, false, 50, -1}, // Decoding Device Management
    {603, false, 51, -1}, // Storage Device Management
    {604, false, 52, -1}, // Stream Media Server Management
    {605, true, 31, -1},  // Device Management
    {700, false, 53, 53}, // Device Configuration
    {701, false, 54, 54}, // Device Time Synchronization
    {800, false, 2, 55},  // Alarm Configuration
    {801, true, 34, -1},  // Alarm Acknowledgement
    {900, false, 33, -1}, // Recording Schedule
    {1000, true, 32, -1}, // User Management
    {1100, true, 35, -1}, // System Configuration
    {1101, true, 36, -1}, // Exit
    {1200, true, 13, -1}, // People Counting
    {1300, true, 37, -1}, // Behavior Search
    {1401, true, 20, -1}, // Face Recognition Library Management
    {1402, true, 21, -1}, // Face Recognition Monitoring Task
    {1403, true, 22, -1}, // Face Recognition Realtime Monitoring
    {1404, true, 23, -1}, // Face Recognition Alarm Records
    {1405, true, 24, -1}, // Face Recognition Pass-Thru Records
    {1500, true, 38, -1}, // Access Control
    {1501, true, 39, -1}, // Access Control Library Management
    {1502, true, 40, -1}, // Access Control Realtime Monitoring
    {1503, true, 41, -1}, // Access Control Entry/Exit Records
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
