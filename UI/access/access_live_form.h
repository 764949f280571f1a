#pragma once

// "Realtime Monitoring" of the access module: the access face terminals'
// cameras in up to four panes of screen 16 beside the latest ten passes as
// cards. The passes come from a feed (AccessPassFeed) that the main window
// keeps from the login on, so that the page, made the first time it opens,
// shows the passes that came before, and the feed raises the alarms of passes
// without a mask or with a high temperature whether the page exists or not.

#include "access/access_pass_feed.h"
#include "common/observer_bridge.h"

#include "svc_beans_alarm.h"
#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QWidget>

class AccessLiveChnPanel;
class AccessRecordDetail;
class LiveVideoManager;
class QFrame;
class QListWidget;
class QPushButton;

class AccessLiveForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxCards = AccessPassFeed::kKeptPasses;

    // Shows the passes the feed kept and follows it; without a feed the page
    // makes and observes one of its own.
    explicit AccessLiveForm(QWidget* parent = nullptr, AccessPassFeed* feed = nullptr);
    ~AccessLiveForm() override;

    void RefreshPage();
    void ResetPage();

    void AddPassCard(const CFaceRecordLogInfo& record);

    AccessLiveChnPanel* Panel() const { return m_panel; }
    LiveVideoManager* Grid() const { return m_grid; }
    QListWidget* PassList() const { return m_list; }
    AccessRecordDetail* Detail() const { return m_detail; }
    QFrame* LeftColumn() const { return m_left; }
    QPushButton* HideButton() const { return m_btnHide; }
    QPushButton* Button(const char* name) const;
    bool IsFullScreen() const { return m_fullScreen; }
    AccessPassFeed* Feed() const { return m_feed; }
    int PopupsRaised() const;
    int LettersQueued() const;

public slots:
    // One pass as event 86 brings it: into the feed, which shows it here
    // and raises its alarm.
    void HandlePass(const CFaceRecordLogInfo& record);
    void slotHideDevTable();
    void slotCloseAllScreen();
    void slotFullScreen();
    void slotSnapInfoClicked(COMMON_ID lAlarmId);
    void slotSnapDetailShow(bool bShowPreNext, COMMON_ID lAlarmId, int lEventType);
    void SetCustomListWidgetItem(int nIndex);
    void slotAddFaceToLib(CFaceInfo& face);
    void slotBtnConfigClicked();
    void slotTempTypeChanged(bool bCentigrade);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildForm();
    void OnReportEvent(const ServiceEvent& event);
    void OnPass(const ServiceEvent& event);
    void SetLiveState(const char* state);

    AccessLiveChnPanel* m_panel = nullptr;
    LiveVideoManager* m_grid = nullptr;
    QFrame* m_left = nullptr;
    QFrame* m_hideColumn = nullptr;
    QPushButton* m_btnHide = nullptr;
    QFrame* m_liveFrame = nullptr;
    QFrame* m_blank = nullptr;
    QFrame* m_toolBar = nullptr;
    QPushButton* m_btnFull = nullptr;
    QFrame* m_header = nullptr;
    QListWidget* m_list = nullptr;
    AccessRecordDetail* m_detail = nullptr;
    AccessPassFeed* m_feed = nullptr;
    bool m_fullScreen = false;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::TEMPERATURE_UNIT}, &AccessLiveForm::OnReportEvent};
};
