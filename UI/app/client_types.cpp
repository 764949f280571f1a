/*
 * Registers the type names by which Qt finds how to copy queued signal arguments, so it must run
 * before such signals are connected.
 */
#include "app/client_types.h"

void RegisterQueuedTypes()
{
    qRegisterMetaType<qlonglong>("CHN_ID");
    qRegisterMetaType<qlonglong>("N_TIME_T");
    qRegisterMetaType<qlonglong>("COMMON_ID");
    qRegisterMetaType<void*>("N_HWND");
    qRegisterMetaType<qlonglong>("DEV_ID");
    qRegisterMetaType<PLAY_TYPE_E>("PLAY_TYPE_E");
    qRegisterMetaType<RECORD_SRC_E>("RECORD_SRC_E");
    qRegisterMetaType<CDeviceBean>("CDeviceBean");
    qRegisterMetaType<TAB_PAGE_E>("TAB_PAGE_E");
}
