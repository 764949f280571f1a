#include "frame/module_rights.h"

#include "common/client_log.h"
#include "frame/frame_types.h"
#include "service_manager.h"
#include "svc_codes.h"

#include <initializer_list>

namespace {

struct BtnRule
{
    int capability;
    std::initializer_list<int> rights; // any one suffices; empty: none needed
};

using namespace SvcRight;

const BtnRule kBtnRules[PAGE_BTN_COUNT] = {
    {0, {}},                                                        // 0 home
    {1, {LIVE_VIEW}},                                               // 1 live
    {4, {PLAYBACK}},                                                // 2 playback
    {15, {EMAP_EDIT, EMAP_PREVIEW}},                                // 3 e-map
    {7, {WALL_CONFIG, WALL_CONTROL}},                               // 4 video wall
    {3, {VIEW_EDIT}},                                               // 5 view
    {8, {ALARM_CONFIG}},                                            // 6 alarm configuration
    {9, {}},                                                        // 7 alarm records
    {13, {SYSTEM_CONFIG}},                                          // 8 system configuration
    {2, {SEQUENCE_EDIT}},                                           // 9 sequence resource
    {11, {TWO_WAY_AUDIO, BROADCAST}},                               // 10 audio
    {12, {PEOPLE_COUNTING}},                                        // 11 people counting
    {10, {ALARM_HOST_PARTITIONS, ALARM_HOST_ZONES}},                // 12 alarm control panel
    {14, {DOOR_RECORDS, DOOR_CONTROL, DOOR_VISITORS, DOOR_ACCESS}}, // 13 door access control
    {18, {FACE_LIBRARIES, FACE_TASKS, FACE_LIVE, FACE_ALARM_RECORDS, FACE_PASS_RECORDS}}, // 14 face
    {19, {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS}}, // 15 vehicle
    {5, {DEVICE_MANAGEMENT}},                                                         // 16 devices
    {6, {USER_MANAGEMENT}},                                                           // 17 users
    {16, {}}, // 18 recording schedule
    {17, {}}, // 19 operation log
    {23,
     {ACCESS_CONTROL, ACCESS_LIBRARIES, ACCESS_RECORDS, ACCESS_LIVE}}, // 20 access face terminals
    {24, {}},                                                          // 21 attendance program
    {20, {}},                                                          // 22 screen control
    {21, {BEHAVIOUR_SEARCH}},                                          // 23 behaviour
    {22, {MIXED_TRAFFIC_LIVE, MIXED_TRAFFIC_RECORDS}},                 // 24 mixed-traffic detection
};

constexpr int kPageCount = 26;

// Per page: the capability that creates it and the button it answers to.
const int kPageCap[kPageCount] = {0,  1,  1,  1,  1,  4,  15, 7, 20, 3,  8,  9,  2,
                                  11, 12, 10, 14, 18, 19, 21, 5, 6,  16, 17, 22, 23};
const int kPageBtn[kPageCount] = {0,  1,  1,  1,  1,  2,  3,  4,  22, 5,  6,  7,  9,
                                  10, 11, 12, 13, 14, 15, 23, 16, 17, 18, 19, 24, 20};

} // namespace

namespace ModuleRights {

int ButtonAllowed(int button)
{
    if (button < 0 || button >= PAGE_BTN_COUNT) {
        UiLog(4, "UI/frame", __LINE__, QString("Invalid btn [%1]").arg(button));
        return 0;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const BtnRule& rule = kBtnRules[button];
    const int cap = svc->GetUiCapability(tagUiCapability(rule.capability));
    if (rule.rights.size() == 0)
        return cap;
    if (cap == 0)
        return 0;
    bool granted = false;
    for (int right : rule.rights) {
        if (svc->SessionQueryUserPermission(right) != 0) {
            granted = true;
            // Button 20 always asks all four of its rights.
            if (button != PAGE_BTN_ACCESS)
                break;
        }
    }
    return granted ? 1 : 0;
}

int PageAllowed(int page)
{
    if (page < 0 || page >= kPageCount) {
        UiLog(4, "UI/frame", __LINE__, QString("Invalid tab page [%1]").arg(page));
        return 0;
    }
    const int allowed = ButtonAllowed(kPageBtn[page]);
    if (page < 16 || page > 18)
        return allowed;
    if (allowed != 1)
        return 0;
    tagDiskModeType mode = DISK_MODE_NONE;
    CServiceManager::GetInstance()->GetDiskMode(false, mode);
    return mode != DISK_MODE_NONE ? 1 : 0;
}

int PageButton(int page)
{
    return (page < 0 || page >= kPageCount) ? -1 : kPageBtn[page];
}

int PageCapability(int page)
{
    return (page < 0 || page >= kPageCount) ? -1 : kPageCap[page];
}

} // namespace ModuleRights
