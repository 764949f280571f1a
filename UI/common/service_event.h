#pragma once

#include "svc_beans_alarm.h"
#include "svc_beans_core.h"
#include "svc_beans_face.h"
#include "svc_beans_task.h"
#include "svc_beans_vehicle.h"
#include "svc_beans_wall.h"
#include "svc_behaviour.h"

#include <QList>
#include <QString>

#include <list>
#include <optional>
#include <string>

// A library event as the GUI thread receives it: the code and parameters of
// the record, and its own copy of the payload the code carries. The library's
// payloads live only during its call (or, for receiver-owned records, until
// the receiver frees them), so a parameter that pointed at a payload is zero
// here and the typed member below holds the copy instead.
class ServiceEvent : public CEventBean
{
public:
    ServiceEvent() = default;
    // An event without payload (client posts, tests).
    explicit ServiceEvent(const CEventBean& bean)
        : CEventBean(bean)
    {}

    // On the library thread, during its call: copies the payload that the
    // code carries and takes over a receiver-owned record.
    static ServiceEvent FromLibrary(const CEventBean& event);
    // Frees the receiver-owned record of an event that nobody keeps, so that
    // filtering one out does not leak it.
    static void Release(const CEventBean& event);

    // Each member is set when the library's event carried that payload.
    std::optional<CAlarmBean> alarm;                      // 9 (p2); 42, 43 (p1)
    std::optional<std::list<std::string>> voiceTemplates; // 43: UTF-8 texts
    QList<CLinkLiveBean> liveLinks;                       // 42: linked live views
    std::optional<CDownloadTaskBean> downloadTask;        // 72, sub-kind 1
    std::optional<std::list<long long>> ids;              // 72/2 devices; 90 libraries
    std::optional<CNewSubRecplanBean> batchResult;        // 72, sub-kind 3
    QString path;                                         // 69: the local recording
    std::optional<CFaceRecordLogInfo> faceRecord;         // 86, 97 (receiver-owned)
    std::optional<CVehicleRecordLogInfo> vehicleRecord;   // 99
    std::optional<CStructDataInfo> structData;            // 104
    QList<CVideoWallChange> wallChanges;                  // 46, 48, 49 (p1)
};
