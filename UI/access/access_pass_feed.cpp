#include "access/access_pass_feed.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "common/send_email_thread.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "texts/access_pass_texts.h"

#include "common_util.h"
#include "svc_codes.h"

#include <QDir>

namespace {

// Passes carry this flag; other records of the terminals do not show.
constexpr int kAccessFeedPassBit = 0x2;

} // namespace

AccessPassFeed::AccessPassFeed(QObject* parent)
    : CaptureFeed({SvcEvent::ACCESS_PASS}, kKeptPasses, parent)
{
    SetFilter([](const ServiceEvent& event) {
        return event.code == SvcEvent::ACCESS_PASS && event.faceRecord
               && (event.faceRecord->flags & kAccessFeedPassBit) != 0;
    });
    m_popupPace = new ClockTimer(this);
    m_popupPace->setSingleShot(true);
    m_popupPace->setInterval(3000);
    m_mail = new SendEmailThread;
    connect(this, &CaptureFeed::arrived, this, &AccessPassFeed::CheckPassAlarm);
}

AccessPassFeed::~AccessPassFeed()
{
    m_mail->Stop();
    // A send under way may take long: the thread then frees itself when it ends.
    if (m_mail->wait(3000)) {
        delete m_mail;
    } else {
        UiLog(2, "UI/access_passfeed", __LINE__,
              QStringLiteral("Mail thread still sending at close"));
        connect(m_mail, &QThread::finished, m_mail, &QObject::deleteLater);
    }
    QDir staged(CCommonUtil::GetDefaultDataPath() + QStringLiteral("EmailPic/"));
    if (staged.exists())
        staged.removeRecursively();
}

ServiceEvent AccessPassFeed::PassEvent(const CFaceRecordLogInfo& record)
{
    ServiceEvent event(CEventBean(SvcEvent::ACCESS_PASS, 0, 0, 0));
    event.faceRecord = record;
    return event;
}

bool AccessPassFeed::IsPassAlarm(const CFaceRecordLogInfo& record,
                                 const CPreventionParam& prevention)
{
    float t = record.temperature;
    if (prevention.temperatureUnit == 0)
        t = t * 9.0f / 5.0f + 32.0f;
    // An unmeasured temperature never reaches a threshold.
    const bool hot = prevention.temperatureDetection == 1 && record.temperature > 0.0f
                     && PassTemperatureReaches(t, prevention.threshold);
    const bool bare = prevention.maskDetection == 1 && record.mask == 1;
    return hot || bare;
}

void AccessPassFeed::CheckPassAlarm(const ServiceEvent& event)
{
    const CFaceRecordLogInfo& record = *event.faceRecord;
    CPreventionParam prevention;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &prevention);
    if (!IsPassAlarm(record, prevention))
        return;
    // Pop-ups are for users who may watch the passes; mails go on regardless.
    if (prevention.popupWindow == 1 && !m_popupPace->isActive()
        && svc()->SessionQueryUserPermission(SvcRight::ACCESS_LIVE) != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(4, QString(), QString(), -1, QString(), record));
        m_popupPace->start();
        ++m_popupsRaised;
    }
    if (prevention.sendMail == 1) {
        m_mail->AddLetter(PassAlarmLetter(record, prevention));
        ++m_lettersQueued;
    }
}

#include "moc_access_pass_feed.cpp"
