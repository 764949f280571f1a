// The notification pop-up's face card is the face folder's FaceSnapInfoWdt in
// its pop-up kind. The shared pop-up cannot include the face folder, so the
// card is registered with it here, once, when the client library loads.

#include "dialogs/pop_info.h"
#include "face/face_snap_info_wdt.h"

namespace {

QWidget* createCard(QWidget* parent)
{
    return new FaceSnapInfoWdt(parent);
}

void fillCard(QWidget* card, const CFaceRecordLogInfo& record)
{
    auto* face = static_cast<FaceSnapInfoWdt*>(card);
    face->SetStyleKind(10);
    face->SetSnapInfo(record, 4);
}

const bool g_registered = (PopInfo::SetFaceCardFactory(createCard, fillCard), true);

} // namespace
