#include "trees/device_kinds.h"

#include "svc_types.h"

namespace DeviceKinds {

// Built at first use rather than by a static initialiser, which runs at every
// start before main() whether or not a picker is ever opened.
const QSet<int>& All()
{
    static const QSet<int> kinds{DEV_SUB_NVR,
                                 DEV_SUB_IPC,
                                 DEV_SUB_DECODER,
                                 DEV_SUB_ALARM_DECODER,
                                 DEV_SUB_ENCODER,
                                 DEV_SUB_ALARM_HOST,
                                 DEV_SUB_ADU,
                                 DEV_SUB_CAMERA_256,
                                 DEV_SUB_ADU_CARD,
                                 DEV_SUB_CAMERA_1024,
                                 DEV_SUB_CAMERA_2048,
                                 DEV_SUB_ALARM_HOST_4096,
                                 DEV_SUB_ALARM_HOST_8192,
                                 DEV_SUB_ACCESS_TERMINAL,
                                 DEV_SUB_CLOUD_IPC,
                                 DEV_SUB_CLOUD_NVR};
    return kinds;
}

const QSet<int>& Video()
{
    static const QSet<int> kinds{DEV_SUB_NVR,        DEV_SUB_IPC,         DEV_SUB_ENCODER,
                                 DEV_SUB_CAMERA_256, DEV_SUB_CAMERA_1024, DEV_SUB_CAMERA_2048,
                                 DEV_SUB_CLOUD_IPC,  DEV_SUB_CLOUD_NVR};
    return kinds;
}

const QSet<int>& AllWithSystem()
{
    static const QSet<int> kinds = [] {
        QSet<int> k = All();
        k.insert(DEV_SUB_SERVER);
        return k;
    }();
    return kinds;
}

} // namespace DeviceKinds
