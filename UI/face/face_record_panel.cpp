#include "face/face_record_panel.h"

#include "common/service.h"

#include "svc_face_records.h"

FaceRecordPanel::FaceRecordPanel(QWidget* parent)
    : TreePanel(parent)
{
    setObjectName(QStringLiteral("oFaceRecordPanel"));
}

bool FaceRecordPanel::AcceptChannel(const CChannelBean& channel)
{
    // A face terminal's camera keeps its passes on the access pages.
    if ((channel.ability & SvcFaceRecords::kAccessTerminalAbility) != 0)
        return false;
    CDeviceBean device;
    return svc()->DevGetElement(channel.chnId, device) == 0
           && (device.capability & DEV_CAPABILITY_FACE) != 0;
}

#include "moc_face_record_panel.cpp"
