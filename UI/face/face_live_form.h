#pragma once

// Real-time face monitoring: face cameras play in up to four panes of screen
// 9; each playing pane subscribes its camera's face records, which arrive as
// event 97. Snapshots fill a strip under the video, alarms a column on the
// right (match and not-match, or faces without a mask or with a high
// temperature), each at most 20 cards, newest first. The page also counts the
// day's faces of its own panes, and pops up and mails abnormal ones.

#include "common/ini_store.h"
#include "common/observer_bridge.h"
#include "face/face_live_chn_panel.h"
#include "video/playing_windows.h"

#include "svc_beans_alarm.h"
#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>

#include <memory>

class ClockTimer;
class QTimer;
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

class FaceLiveForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxCards = 20;
    // The cards follow the captures that events bring at most this often: a
    // flood makes the latest cards once a refresh, not a card a capture.
    static constexpr int kCardsRefreshMs = 250;
    // New cards a refresh makes at most (the rows on show are filled again
    // whatever their number): a list's first flood fills it over a few
    // refreshes.
    static constexpr int kNewCardsPerRefresh = 6;

    explicit FaceLiveForm(QWidget* parent = nullptr);
    ~FaceLiveForm() override;

    // After each login: lists emptied, both alarm kinds shown together.
    void RefreshForm();
    // The face page's tab closes: subscriptions dropped, panes stopped.
    void ResetForm();

    // Whether a record is abnormal by the epidemic-control settings: for the
    // alarm cards and counters a temperature must be above the threshold,
    // for pop-ups and mails at or above it.
    static bool IsAbnormal(const CFaceRecordLogInfo& record, const CPreventionParam& prevention,
                           bool atThreshold);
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
    const QList<CFaceRecordLogInfo>& MatchRecords() const { return m_match; }
    const QList<CFaceRecordLogInfo>& SnapRecords() const { return m_snaps; }
    const QList<CFaceRecordLogInfo>& CombinedRecords() const { return m_combined; }
    unsigned int TotalCount() const { return m_total; }
    unsigned int NoMaskCount() const { return m_noMask; }
    unsigned int AbnormalTemperatureCount() const { return m_abnormalTemp; }
    bool IsFullScreen() const { return m_fullScreen; }
    // Letters handed to the mail thread, face pop-ups raised, since the page
    // was built.
    int LettersQueued() const { return m_lettersQueued; }
    int PopupsRaised() const { return m_popupsRaised; }

signals:
    void sigJmpMenu(int target);
    void sigRefreshBtnStatus(QList<CFaceRecordLogInfo>* records);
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
    void slotZeroClear();
    void slotTimeOut();
    void slotAddFaceToLib(CPicFile& picture);

    bool ComparisonMode() const;
    bool IsLive(const CFaceRecordLogInfo& record) const;
    // A record into the page's lists, counters and notifications; the lists
    // whose cards it changes are marked for the next refresh.
    void TakeRecord(const CFaceRecordLogInfo& record);
    void PlaceAlarmCard(const CFaceRecordLogInfo& record);
    void MarkCards(QListWidget* list);
    const FaceCardSettings& CardSettings();
    void EmptyList(QListWidget* list);
    void RebuildList(QListWidget* list);

    // The pictures of a card, decoded at the live cards' size; the bytes are
    // kept with them, so that the key (where the bytes are) stays theirs.
    struct CardPictures
    {
        QByteArray faceBytes;
        QByteArray libraryBytes;
        bool library = false;
        QImage face;
        QImage libraryFace;
    };
    using PictureKey = QPair<const char*, const char*>;
    static PictureKey PictureKeyOf(const CFaceRecordLogInfo& record);
    static CardPictures PicturesToDecode(const CFaceRecordLogInfo& record);
    static void Decode(CardPictures& pictures);
    // The event path: a refresh of the marked lists once the last one is
    // kCardsRefreshMs old, their pictures decoded on the page's pool.
    void ScheduleCards();
    void StartCardsRefresh();
    // The marked lists' cards made now, pictures not decoded yet decoded here.
    void ShowMarkedCards();
    // The cards of list made to show records (oldest first) newest at the
    // top: a card whose record stays keeps its row, newer ones come on top,
    // and where most rows change the rows are filled again in place. At most
    // newCards new cards (-1: any number); false when the list needs more.
    bool ShowCards(QListWidget* list, const QList<CFaceRecordLogInfo>& records, int newCards = -1);
    void FillCard(QListWidget* list, QListWidgetItem* item, FaceSnapInfoWdt* card,
                  const CFaceRecordLogInfo& record);
    CustomListWidgetItem* NewCard(QListWidget* list, int row, const CFaceRecordLogInfo& record);
    void DeleteCard(QListWidget* list, int row);
    void KeepShownPictures();
    QList<CFaceRecordLogInfo>* RecordsOf(QListWidget* list);
    void MergeCombined();
    void ShowAlarmList(QListWidget* list);
    QListWidget* VisibleAlarmList() const;
    void MoveDetails(bool older, int kind, bool snap);

    void LoadCounters();
    void SaveCounters();
    void ShowCounters();
    void CountRecord(const CFaceRecordLogInfo& record, const CPreventionParam& prevention);
    void Notify(const CFaceRecordLogInfo& record, const CPreventionParam& prevention);
    void ArmMidnight();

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

    QList<CFaceRecordLogInfo> m_match;
    QList<CFaceRecordLogInfo> m_noMatch;
    QList<CFaceRecordLogInfo> m_shownMatch;
    QList<CFaceRecordLogInfo> m_shownNoMatch;
    QList<CFaceRecordLogInfo> m_abnormal;
    QList<CFaceRecordLogInfo> m_snaps;
    QList<CFaceRecordLogInfo> m_combined;
    QList<qint64> m_liveChannels;
    int m_cameraFilter = 0;
    bool m_fullScreen = false;

    unsigned int m_total = 0;
    unsigned int m_noMask = 0;
    unsigned int m_abnormalTemp = 0;
    ClockTimer* m_midnight = nullptr;
    ClockTimer* m_notify = nullptr;
    // Paces the counters' writes: a flood of captures writes the file once
    // a second, not once a capture, and off the GUI thread.
    QTimer* m_saveCounters = nullptr;
    std::unique_ptr<IniStore::WriteBehind> m_countersFile;
    std::unique_ptr<FaceCardSettings> m_cardSettings;
    unsigned m_cardSettingsAt = 0;
    SendEmailThread* m_mail = nullptr;
    int m_lettersQueued = 0;
    int m_popupsRaised = 0;

    // The lists whose cards no longer show their records.
    QList<QListWidget*> m_marked;
    // Counts the changes made to each list's cards outside a refresh: a
    // refresh whose pictures were decoding meanwhile leaves those lists alone.
    QHash<QListWidget*, unsigned> m_cardsChanged;
    QHash<PictureKey, CardPictures> m_pictures;
    QTimer* m_cardsTimer = nullptr;
    QElapsedTimer m_cardsShown;
    bool m_decoding = false;
    // Its destruction waits for a decoding under way, which holds only
    // copies.
    QThreadPool m_decoders;

    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::FACE_RECORD, SvcEvent::TEMPERATURE_UNIT, SvcEvent::RECORDS_DROPPED},
        &FaceLiveForm::OnReportEvent};
};
