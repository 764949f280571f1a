#pragma once

// "Realtime Monitoring" of the access module: the access face terminals'
// cameras in up to four panes of screen 16 beside the latest ten passes as
// cards. The page observes the terminals' passes from its construction to
// its destruction, also while its tab is hidden: passes without a mask or
// with a high temperature pop up (one every 3 s, for users who may watch)
// and are mailed by the epidemic-control settings.

#include "common/observer_bridge.h"
#include "live/live_video_chn_panel.h"

#include "svc_beans_alarm.h"
#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QWidget>

class AccessRecordDetail;
class ClockTimer;
class LiveVideoManager;
class QFrame;
class QListWidget;
class QPushButton;
class SendEmailThread;

// The channel tree of the access face terminals' cameras.
class AccessLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit AccessLiveChnPanel(QWidget* parent = nullptr);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    bool GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                          QStringList& hoverPictures) override;
};

// The access page's playing registry (screen 16) under the names its callers use.
void AccessLiveAddPlayingWnd(CHN_ID chn, N_HWND wnd);
void AccessLiveRemovePlayingWnd(N_HWND wnd);
bool AccessLiveIsPlayingChn(CHN_ID chn);

class AccessLiveForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxCards = 10;

    explicit AccessLiveForm(QWidget* parent = nullptr);
    ~AccessLiveForm() override;

    void RefreshPage();
    void ResetPage();

    // Whether a pass raises an alarm by the settings (a temperature at or
    // above the threshold, or no mask).
    static bool IsPassAlarm(const CFaceRecordLogInfo& record, const CPreventionParam& prevention);
    static CEmailLetter ComposeLetter(const CFaceRecordLogInfo& record,
                                      const CPreventionParam& prevention);

    void AddPassCard(const CFaceRecordLogInfo& record);
    void CheckPassAlarm(const CFaceRecordLogInfo& record);

    AccessLiveChnPanel* Panel() const { return m_panel; }
    LiveVideoManager* Grid() const { return m_grid; }
    QListWidget* PassList() const { return m_list; }
    AccessRecordDetail* Detail() const { return m_detail; }
    QFrame* LeftColumn() const { return m_left; }
    QPushButton* HideButton() const { return m_btnHide; }
    QPushButton* Button(const char* name) const;
    bool IsFullScreen() const { return m_fullScreen; }
    int PopupsRaised() const { return m_popupsRaised; }
    int LettersQueued() const { return m_lettersQueued; }

public slots:
    // One pass as event 86 brings it.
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
    SendEmailThread* m_mail = nullptr;
    ClockTimer* m_popupPace = nullptr;
    bool m_fullScreen = false;
    int m_popupsRaised = 0;
    int m_lettersQueued = 0;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::ACCESS_PASS, SvcEvent::TEMPERATURE_UNIT}, &AccessLiveForm::OnReportEvent};
};
