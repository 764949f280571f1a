/*
 * Turns a library event, whose parameters may hold addresses of payloads, into a ServiceEvent with
 * copies of its own. FromLibrary() picks the payload type by event code, copies what the address
 * points at and zeroes that parameter in the copy. An event goes either to FromLibrary() or, when
 * it is dropped, to Release().
 */
#include "common/service_event.h"

#include "svc_event_codes.h"

#include <memory>

namespace {

// Reads a parameter as the address of a P, with 0 giving a null pointer. Nothing checks the type,
// so the event code alone must decide which P is asked for.
template<typename P> const P* payloadAt(long long param)
{
    return reinterpret_cast<const P*>(static_cast<quintptr>(param));
}

} // namespace

ServiceEvent ServiceEvent::FromLibrary(const CEventBean& event)
{
    // Starts with the code and all parameters as they came; a code without a case below keeps them
    // unchanged.
    ServiceEvent copy(event);
    switch (event.code) {
    case SvcEvent::ALARM_MAIL:
        if (const auto* alarm = payloadAt<CAlarmBean>(event.p2))
            copy.alarm = *alarm;
        copy.p2 = 0;
        break;
    case SvcEvent::ALARM_LIVE_VIEW:
        if (const auto* alarm = payloadAt<CAlarmBean>(event.p1))
            copy.alarm = *alarm;
        if (const auto* links = payloadAt<std::list<CLinkLiveBean>>(event.p2))
            for (const CLinkLiveBean& link : *links)
                copy.liveLinks.append(link);
        copy.p1 = copy.p2 = 0;
        break;
    case SvcEvent::ALARM_VOICE:
        if (const auto* alarm = payloadAt<CAlarmBean>(event.p1))
            copy.alarm = *alarm;
        if (const auto* templates = payloadAt<std::list<std::string>>(event.p2))
            copy.voiceTemplates = *templates;
        copy.p1 = copy.p2 = 0;
        break;
    case SvcEvent::LOCAL_RECORD_DONE:
        if (const auto* path = payloadAt<QString>(event.p2))
            copy.path = *path;
        copy.p2 = 0;
        break;
    case SvcEvent::TASK_EVENT:
        // Without an address there is nothing to copy, and the cases below dereference without a
        // test of their own.
        if (event.p2 == 0)
            break;
        // The sub-kind in p3 decides the payload's type. An unlisted one copies nothing, yet p2 is
        // still zeroed.
        switch (event.p3) {
        case TASK_EVENT_DOWNLOAD:
            copy.downloadTask = *payloadAt<CDownloadTaskBean>(event.p2);
            break;
        case TASK_EVENT_BATCH_START: copy.ids = *payloadAt<std::list<long long>>(event.p2); break;
        case TASK_EVENT_BATCH_RESULT:
            copy.batchResult = *payloadAt<CNewSubRecplanBean>(event.p2);
            break;
        default: break;
        }
        copy.p2 = 0;
        break;
    case SvcEvent::FACE_LIBS_PERSONS:
    case SvcEvent::VEHICLE_LIB_MEMBERS:
    case SvcEvent::VEHICLE_LIBS:
        if (const auto* libs = payloadAt<std::list<long long>>(event.p1))
            copy.ids = *libs;
        copy.p1 = 0;
        break;
    case SvcEvent::WALL_SCENES:
    case SvcEvent::WALL_AUDIO_OUT:
    case SvcEvent::WALL_WINDOWS:
    case SvcEvent::WALL_LEDS:
        if (const auto* changes = payloadAt<std::list<CVideoWallChange>>(event.p1))
            for (const CVideoWallChange& c : *changes)
                copy.wallChanges.append(c);
        copy.p1 = 0;
        break;
    case SvcEvent::DISK_REMOVED:
        // The removed disk's records: the client does not read them.
        copy.p1 = 0;
        break;
    case SvcEvent::VEHICLE_RECORD:
        if (const auto* record = payloadAt<CVehicleRecordLogInfo>(event.p2))
            copy.vehicleRecord = *record;
        copy.p2 = 0;
        break;
    case SvcEvent::STRUCT_DATA:
        if (const auto* report = payloadAt<CStructDataInfo>(event.p2))
            copy.structData = *report;
        copy.p2 = 0;
        break;
    case SvcEvent::ACCESS_PASS:
    // Moving out of the record needs a non-const pointer, hence the cast here instead of
    // payloadAt(). The caller's event still holds the old address afterwards, so it must not be
    // passed to Release().
    case SvcEvent::FACE_RECORD: {
        // The record is this receiver's from now on, whatever becomes of the copy.
        std::unique_ptr<CFaceRecordLogInfo> record(
            reinterpret_cast<CFaceRecordLogInfo*>(static_cast<quintptr>(event.p2)));
        if (record)
            copy.faceRecord = std::move(*record);
        copy.p2 = 0;
        break;
    }
    default: break;
    }
    return copy;
}

void ServiceEvent::Release(const CEventBean& event)
{
    // Other codes carry payloads that the library keeps, which must not be deleted here. A p2 of 0
    // is harmless, since deleting null does nothing.
    if (SvcEvent::isReceiverOwned(event.code))
        delete payloadAt<CFaceRecordLogInfo>(event.p2);
}
