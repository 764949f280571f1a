#pragma once

// Real-time face monitoring: face cameras play in up to four panes of screen
// 9; each playing pane subscribes its camera's face records, which arrive as
// event 97. Snapshots fill a strip under the video, alarms a column on the
// right (match and not-match, or faces without a mask or with a high
// temperature), each at most 20 cards, newest first. The page also counts the
// day's faces of its own panes, and pops up and mails abnormal ones.

#include "common/observer_bridge.h"
#include "face/face_card_feed.h"
#include "face/face_day_counters.h"
#include "face/face_live_chn_panel.h"
#include "video/playing_windows.h"

#include "svc_beans_alarm.h"
#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QList>
#include <QWidget>

#include <memory>

class ClockTimer;
class CustomBaseComboBox;
class CustomListWidgetItem;
class FaceLiveDetail;
class FaceSnapInfoWdt;
struct FaceCardSettings;
class LiveVideoManager;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class SendEmailThread;

class RecordsNotShown;

// The page shows the cards of its card feed (face_card_feed.h) in its list
// widgets.
class FaceLiveForm : public QWidget, private FaceCardFeed::Cards
{
    Q_OBJECT
public:
    static constexpr int kMaxCards = FaceCardFeed::kMaxCards;

    explicit FaceLiveForm(QWidget* parent = nullptr);
    ~FaceLiveForm() override;

    // After each login: lists emptied, both alarm kinds shown together.
    void RefreshForm();
    // The face page's tab closes: subscriptions dropped, panes stopped.
    void ResetForm();

    // The alarm mail of an abnormal record.
    static CEmailLetter ComposeLetter(const CFaceRecordLogInfo& record,
                                      const CPreventionParam& prevention);

    FaceLiveChnPanel* Panel() const { return m_panel; }
    LiveVideoManager* Grid() const { return m_grid; }
    QListWidget* SnapList() const { return m_listSnap; }
    QListWidget* AllList() const { return m_listAll; }
    QListWidget* MatchList() const { return m_listMatch; }
    QListWidget* NoMatchList() const { return m_listNoMatch; }
    CustomBaseComboBox* ModeBox() const { return m_mode; }
    CustomBaseComboBox* FilterBox() const { return m_filter; }
    QPushButton* MatchButton() const { return m_btnMatch; }
    QPushButton* NoMatchButton() const { return m_btnNoMatch; }
    QFrame* StatisticsBar() const { return m_stats; }
    FaceLiveDetail* Detail() const { return m_detail; }
    const QList<qint64>& LiveChannels() const { return m_liveChannels; }
    FaceCardFeed& Feed() { return m_feed; }
    const QList<CFaceRecordLogInfo>& MatchRecords() const { return m_feed.MatchRecords(); }
    const QList<CFaceRecordLogInfo>& SnapRecords() const
    {
        return m_feed.Records(FaceCardFeed::Snaps);
    }
    const QList<CFaceRecordLogInfo>& CombinedRecords() const
    {
        return m_feed.Records(FaceCardFeed::All);
    }
    unsigned int TotalCount() const { return m_counters->Total(); }
    unsigned int NoMaskCount() const { return m_counters->NoMask(); }
    unsigned int AbnormalTemperatureCount() const { return m_counters->AbnormalTemperature(); }
    bool IsFullScreen() const { return m_fullScreen; }
    // Letters handed to the mail thread, face pop-ups raised, since the page
    // was built.
    int LettersQueued() const { return m_lettersQueued; }
    int PopupsRaised() const { return m_popupsRaised; }

signals:
    void sigJmpMenu(int target);
    void sigRefreshBtnStatus(const QList<CFaceRecordLogInfo>* records);
    void sig_full_screen(int page, bool full);

public slots:
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E state, CHN_ID channel, N_HWND pane);
    // One record as event 97 brings it, its cards made at once.
    void HandleRecord(const CFaceRecordLogInfo& record);
    void OnAlarmFilter();
    void OnFullScreen();
    // Opens the details of a card (modal).
    void OpenDetails(QListWidgetItem* item);
    void OnAlarmPreDetailShow(COMMON_ID id, int kind, bool snap, CustomListWidgetItem* item);
    void OnAlarmNextDetailShow(COMMON_ID id, int kind, bool snap, CustomListWidgetItem* item);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildForm();
    void OnReportEvent(const ServiceEvent& event);
    void slotRecordFilter(int index);
    void slotSetCurrentAlarmRecord();
    void slotAddFaceToLib(CPicFile& picture);

    // A record into the page's lists, counters and notifications.
    void TakeRecord(const CFaceRecordLogInfo& record);
    const FaceCardSettings& CardSettings();
    QListWidget* ListOf(FaceCardFeed::List list) const;
    void ShowAlarmList(QListWidget* list);
    void MoveDetails(bool older, int kind, bool snap);
    void FillCard(QListWidget* list, QListWidgetItem* item, FaceSnapInfoWdt* card,
                  const CFaceRecordLogInfo& record, const FaceCardFeed::Pictures& pictures);

    // The cards in the list widgets.
    int Count(FaceCardFeed::List list) const override;
    const CFaceRecordLogInfo& RecordAt(FaceCardFeed::List list, int row) const override;
    void Insert(FaceCardFeed::List list, int row, const CFaceRecordLogInfo& record,
                const FaceCardFeed::Pictures& pictures) override;
    bool Refill(FaceCardFeed::List list, int row, const CFaceRecordLogInfo& record,
                const FaceCardFeed::Pictures& pictures) override;
    void Remove(FaceCardFeed::List list, int row) override;
    void Clear(FaceCardFeed::List list) override;
    void BeginShow(FaceCardFeed::List list) override;
    void EndShow(FaceCardFeed::List list, bool changed) override;

    void ShowCounters();
    void Notify(const CFaceRecordLogInfo& record, const CPreventionParam& prevention);

    FaceLiveChnPanel* m_panel = nullptr;
    LiveVideoManager* m_grid = nullptr;
    QFrame* m_left = nullptr;
    QFrame* m_snapFrame = nullptr;
    QFrame* m_stats = nullptr;
    QLabel* m_labTotal = nullptr;
    RecordsNotShown* m_notShown = nullptr;
    QLabel* m_labNoMask = nullptr;
    QLabel* m_labTemp = nullptr;
    QListWidget* m_listSnap = nullptr;
    QListWidget* m_listAll = nullptr;
    QListWidget* m_listMatch = nullptr;
    QListWidget* m_listNoMatch = nullptr;
    CustomBaseComboBox* m_mode = nullptr;
    CustomBaseComboBox* m_filter = nullptr;
    QPushButton* m_btnMatch = nullptr;
    QPushButton* m_btnNoMatch = nullptr;
    FaceLiveDetail* m_detail = nullptr;
    // The item whose details are shown; every removal of a card clears it
    // when it is that card.
    CustomListWidgetItem* m_currentItem = nullptr;

    QList<qint64> m_liveChannels;
    // The record whose details were open as a list's cards changed: it keeps
    // its place in the new cards.
    bool m_holdsCurrent = false;
    CFaceRecordLogInfo m_heldRecord;
    bool m_fullScreen = false;

    FaceDayCounters* m_counters = nullptr;
    ClockTimer* m_notify = nullptr;
    std::unique_ptr<FaceCardSettings> m_cardSettings;
    unsigned m_cardSettingsAt = 0;
    SendEmailThread* m_mail = nullptr;
    int m_lettersQueued = 0;
    int m_popupsRaised = 0;

    FaceCardFeed m_feed{this};

    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::FACE_RECORD, SvcEvent::TEMPERATURE_UNIT, SvcEvent::RECORDS_DROPPED},
        &FaceLiveForm::OnReportEvent};
};
