#pragma once

// The first-use guide: finds the encoding devices on the local network that
// the site does not hold, adds the checked ones with one user name and
// password to the default group (as many as the 64-device limit leaves), and,
// while armed, reports the first device whose channels arrive so that live
// view can play it.

#include "common/observer_bridge.h"
#include "dialogs/dialog_ex.h"

class DevAddThread;
class DevSearchForm;

namespace Ui {
class GuideAddDev;
}

class GuideAddDev : public DialogEx
{
    Q_OBJECT
public:
    explicit GuideAddDev(QWidget* parent = nullptr);
    ~GuideAddDev() override;

    void SetGuideMode(bool on);
    bool IsGuideMode() const { return m_bGuide; }
    DevSearchForm* SearchForm() const;
    DevAddThread* AddThread() const { return m_pThread; }

    static constexpr int kMaxEncoders = 64;

signals:
    void sigGuideGotoPlayLive(qlonglong deviceId);

public slots:
    void slotBtnAdd();
    void slotBtnCancel();
    void slotCloseWindow();
    void slotTaskFinished();

protected:
    void LoadCredentials();
    void SaveCredentials(const QString& user, const QString& password);
    void StartAddThread(DevAddThread* thread);

private:
    void OnReportEvent(const ServiceEvent& event);

    Ui::GuideAddDev* ui;
    bool m_bGuide = false;
    DevAddThread* m_pThread = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::CHANNELS_CHANGED}, &GuideAddDev::OnReportEvent};
};
