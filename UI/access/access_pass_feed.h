#pragma once

// The access terminals' passes from the login on, whether the access page has
// been made or not: the latest passes for the realtime page's cards, and the
// alarm of each pass without a mask or with a high temperature, popped up
// (one every 3 s, for users who may watch) and mailed by the epidemic-control
// settings as the pass arrives.

#include "common/capture_feed.h"

#include "svc_beans_face.h"
#include "svc_sys_config.h"

class ClockTimer;
class SendEmailThread;

class AccessPassFeed : public CaptureFeed
{
    Q_OBJECT
public:
    // The latest passes kept for the realtime page's cards.
    static constexpr int kKeptPasses = 10;

    explicit AccessPassFeed(QObject* parent = nullptr);
    ~AccessPassFeed() override;

    // The event of one pass, as the library brings it.
    static ServiceEvent PassEvent(const CFaceRecordLogInfo& record);
    // Whether a pass raises an alarm by the settings (a temperature at or
    // above the threshold, or no mask).
    static bool IsPassAlarm(const CFaceRecordLogInfo& record, const CPreventionParam& prevention);

    // Alarm pop-ups raised and letters handed to the mail thread so far.
    int PopupsRaised() const { return m_popupsRaised; }
    int LettersQueued() const { return m_lettersQueued; }

private:
    void CheckPassAlarm(const ServiceEvent& event);

    SendEmailThread* m_mail = nullptr;
    ClockTimer* m_popupPace = nullptr;
    int m_popupsRaised = 0;
    int m_lettersQueued = 0;
};
