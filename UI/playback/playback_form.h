#pragma once

// The playback page: the operator checks up to 16 channels, picks a source
// (device or local), a kind of recording and a day or a time range, and the
// page hands the work to the playback engines of its 16 panes. Their answers
// go to the timeline and the control bar of the selected pane.

#include "app/client_types.h"
#include "app/page_form.h"
#include "pane/video_background.h"
#include "svc_beans_media.h"
#include "svc_beans_playback.h"
#include "svc_beans_view.h"
#include "trees/sidebar.h"
#include "video/video_manager.h"
#include "widgets/combo_box_ex.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class CSmartSearch;
class CustomCalendar;
class CustomDateTimeEdit;
class PlayBackTimelineForm;
class PlaybackPlayctrl;
class PlaybackRightPanel;
class ZoomPreviewWidget;
class PlaybackVideoChnPanel;
class CollectPanel;
class CShowPictureWidget;
class Sidebar;
class ViewPanel;
class VideoPlay;
class VideoPlaybackMgr;

// The kind of recording to play: a two-level tree of codes.
class RcdTypeComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit RcdTypeComboBox(QWidget* parent = nullptr);
    int CurrentCode() const;
    QTreeWidget* Tree() const { return m_tree; }

private:
    void InitTree();
    QTreeWidget* m_tree = nullptr;
};

// The page's screen manager: in smart search a double click keeps pane 0.
class PlaybackVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit PlaybackVideoManager(QWidget* parent = nullptr)
        : VideoManager(parent)
    {}
    bool m_bSmartMode = false;
};

class PlayBackForm : public PageForm
{
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 16;
    static constexpr int kPanes = 16;
    static constexpr int kWeekSeconds = 604800;
    static constexpr int kZoomDelayMs = 1000;

    // The download dialog lives with the task windows, above this folder:
    // the main window registers how to run it with what the page found.
    using DownloadOpener =
        std::function<void(const ChnRecMap& records, const CRecordBean& current, const TagMap& tags,
                           const LockMap& locks, int family, QWidget* parent)>;
    static void SetDownloadOpener(DownloadOpener opener);

    explicit PlayBackForm(int screen = 1, QWidget* parent = nullptr);
    ~PlayBackForm() override;

    void RefreshPage() override;
    void ResetPage() override;

    // Code of the type chooser to the record type searched and the family.
    static int GetRecordType(int code);
    static int GetPlaybackFamily(int code);
    // Empty when the range may be searched, else the text to show; limit
    // -1 means no upper bound.
    static QString CheckTimeRange(const QDateTime& start, const QDateTime& end, int limit);
    // The page's checked list after the panel sent incoming: at most 16, the
    // page's own first, topped up in the order of the new list. overflow is
    // set when more than 16 came.
    static QList<CHN_ID> MergeCheckedList(const QList<CHN_ID>& page, const QList<CHN_ID>& incoming,
                                          bool& overflow);

    int Family() const { return m_family; }
    int RecordSource() const { return m_recordSource; }
    const QList<CHN_ID>& CheckedChannels() const { return m_checked; }
    QDate PageDate() const { return m_pageDate; }
    PlaybackVideoManager* ScreenManager() const { return m_video; }
    PlaybackPlayctrl* ControlBar() const { return m_ctrl; }
    PlayBackTimelineForm* Timeline() const { return m_timeline; }
    PlaybackVideoChnPanel* ChannelPanel() const { return m_chnPanel; }
    CustomCalendar* Calendar() const { return m_calendar; }
    CustomDateTimeEdit* StartEdit() const { return m_startEdit; }
    CustomDateTimeEdit* EndEdit() const { return m_endEdit; }
    RcdTypeComboBox* TypeChooser() const { return m_type; }
    Sidebar* SideBar() const { return m_sidebar; }
    QStackedWidget* LeftStack() const { return m_stack; }
    CollectPanel* Favourites() const { return m_collect; }
    ViewPanel* Views() const { return m_viewPanel; }
    CShowPictureWidget* PicturePanel() const { return m_picturePanel; }
    CSmartSearch* SmartDrawer() const { return m_smart; }
    PlaybackRightPanel* RightPanel() const { return m_right; }
    ZoomPreviewWidget* Preview(int row) const
    {
        return row >= 0 && row < 4 ? m_previews[row] : nullptr;
    }
    VideoPlaybackMgr* Engine(int pane) const;

    // Searches a day for the channels, one per pane from the selected one on.
    void SearchByDay(const QList<CHN_ID>& channels, uint mask);
    // Takes the channels the panel sent; shows the limit when exceeded.
    void UpdateCheckedList(const QList<CHN_ID>& channels, bool fromFavourites = false);
    // Searches and plays the channels (the first 16) as "Search" does with
    // them ticked, from the first pane on: what another page hands over to
    // be played back.
    void PlayChannels(const QList<CHN_ID>& channels);

public slots:
    void on_btnQuery_clicked();
    // A pane's clip button: its engine starts or ends a clip.
    void OnRecordCut(bool cutting, int pane);
    void OnChnCheckedChanged();
    void OnColCheckedChanged();
    // A channel clicked in the channel tree or the favourites: in smart
    // search it becomes the page's one channel.
    void GetSelSmartChn(CHN_ID channel);
    void slotSidebarClick(SIDEBAR_BTN_E item);
    void OnHideShowCollectPanel(bool show);
    void OnOpenCollectDialog(CHN_ID channel);
    void OnViewRecordSearch(CViewBean& view);
    void OnSetPlaybackType(int);
    void OnBtnDeviceRecordClicked();
    void OnBtnLocalRecordClicked();
    void OnRadioBtnClicked();
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnCurDateChanged(QDate date);
    void OnSelPaneRefresh();
    void OnRefreshRecord(QDate date, const RecSrcMap& records, int pane);
    void OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane);
    void OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane);
    void OnFinshRecPlay(RECORD_SRC_E source, int pane);
    void OnFinishClosePlayBack();
    void OnSetPlayPos(N_TIME_T time, int pane);
    void OnGetPlayTime();
    void OnSyncPlayTime(RECORD_SRC_E source, QDateTime& time, N_TIME_T threshold);
    void OnPlaySyncRecord(QDateTime& time, RECORD_SRC_E source);
    void OnPausePlay(bool play);
    void OnChangeSpeed(int code);
    void OnSyncPlay(bool sync);
    void OnStop();
    void OnStepBack();
    void OnStepForward();
    void OnCloseAll();
    void OnFullScreen();
    void OnRecordDownload();
    void OnDownloadRecord(N_TIME_T begin, N_TIME_T end);
    void RefreshCtrlBar();
    void OnDrawSmartArea(bool on);
    void OnClearOrFullScreenDraw(bool set);
    void OnSmartRecordSearch(bool start);
    void OnPlayTagTime(N_TIME_T time, int secondsBefore);
    void OnModifyOrDelTag(CPlaybackTagInfo& tag, bool remove);
    void OnUnlockRecord(CPlaybackLockInfo* lock);
    void OnRefreshRecordTags(TagMap& tags);
    void OnRefreshRecordLocks(LockMap& locks);
    void OnBarZoomPreview(QPoint globalPos);
    void slotPlayRecordByTime(CRecordBean* record);
    void slotPlayRecordByFile(CRecordBean* record);
    void OnRefreshAlarmRec(const ChnRecMap& records);
    void OnRefreshPicture(SnapMap& pictures);
    void OnBarZoomPreviewHide();
    // An engine's hover over its pane's progress slider: window 0 shows the
    // picture of the slider's time.
    void OnPlayBackPreview(N_TIME_T time, QPoint globalPos);
    void OnPlayRecordZoomPreview(N_TIME_T time, RECORD_SRC_E source);
    // The selection has rested: the previews mirror the selected pane.
    void OnZoomTimeOut();
    // Tags and locks of the selected pane.
    void OnQuickTag();
    void OnDetailTag();
    void OnFinishAddTag(CPlaybackTagInfo& tag, int pane);
    void OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted);
    void OnLockRecord(bool on);
    void OnSetRecordLockStartTime(N_TIME_T time, int pane);
    void OnSetRecordLock(N_TIME_T begin, N_TIME_T end);
    // A pane's clip began or was ended: the timeline marks it from its begin.
    void OnSetDowStartTime(N_TIME_T time, int pane);
    void OnSetDowEndTime(int pane);
    void OnFinishAddLock(CPlaybackLockInfo& lock, int pane);
    void OnFinishDelLock(int pane, CPlaybackLockInfo& lock);
    void OnShowLock(CPlaybackLockInfo* lock);
    // Month marks of the page's and the timeline's calendars.
    void OnCalendarCurrentPageChanged(int year, int month);
    void OnPopCalendarDailyRec(QDate date);
    void OnRefreshDailyRecResult(CRecMonthResult& result);

public:
    // Adds a tag named name at time: to the selected pane, or in synchronous
    // playback to every pane playing a recording. Centre recordings only.
    void AddTag(const QString& name, int time);
    bool IsTagAllowed() const;
    // The source mask month marks are asked with; 0 when the family has none.
    int MonthMarkMask() const;
    bool IsFullScreen() const { return m_fullScreen; }
    // Back into its window from full screen (logout, closing).
    void LeaveFullScreen()
    {
        if (m_fullScreen)
            OnFullScreen();
    }

protected:
    // Escape leaves full screen.
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildWidgets();
    void ConnectPanes();
    void ApplyPlaybackType(int family);
    void ApplyPageLayout();
    void ApplyTypeLayout(int family);
    bool SelectedPaneValid() const;
    void ShowPaneRecords(const QDate& date);
    void SearchTimeRange(const QList<CHN_ID>& channels);
    // The search of the page's family for the channels: a day per pane for
    // recordings, else the time range.
    void SearchChannels(const QList<CHN_ID>& channels);
    void ShowInfo(const QString& text);
    // Synchronous playback stops: its clock halts and forgets its time.
    void StopSyncClock();
    QList<CHN_ID> GetSelIdList();
    // The channel item current in the visible one of tree and favourites;
    // -1 when none.
    CHN_ID GetCurrentChannel() const;
    // The page calendar's marks for the checked channels, or none.
    void RequestMonthMarks();
    void RebuildSearchedChannels();
    // Empties the right panel's file, tag and lock lists and the timeline.
    void ClearRecordData();
    void ClearPictures();
    void LoadPreviews(int pane);
    void StartSmartSearch(CHN_ID channel);
    void SearchMotionIn(RECORD_SRC_E source);
    // Plays a span of the selected pane's channel from the end the speed
    // starts at.
    void PlayRecordBean(N_TIME_T begin, N_TIME_T end, RECORD_SRC_E source);
    void AttachSmartDrawer(bool attach);
    // Asks before the record source changes to `source`; a refusal checks
    // the `current` source's button again. False when nothing is to change.
    bool ConfirmSourceSwitch(RECORD_SRC_E source, QPushButton* current);
    // The page of a record family after a switch of source or type: its
    // layout, the calendar without marks and, with `clearResults`, the
    // timeline and checked channels emptied.
    void EnterFamily(int family, bool clearResults);

    int m_screen = 1;
    int m_recordSource = RECORD_SRC_DEVICE;
    int m_family = 0;
    bool m_sync = false;
    bool m_syncPaused = true;
    int m_speed = PLAYBACK_SPEED_NORMAL;
    bool m_fullScreen = false;
    QDate m_pageDate;
    QList<CHN_ID> m_checked;
    bool m_resettingChecks = false;

    QPushButton* m_btnDevice = nullptr;
    QPushButton* m_btnLocal = nullptr;
    QButtonGroup* m_sourceGroup = nullptr;
    RcdTypeComboBox* m_type = nullptr;
    QWidget* m_typeFrame = nullptr;
    PlaybackVideoChnPanel* m_chnPanel = nullptr;
    Sidebar* m_sidebar = nullptr;
    QStackedWidget* m_stack = nullptr;
    CollectPanel* m_collect = nullptr;
    ViewPanel* m_viewPanel = nullptr;
    CShowPictureWidget* m_picturePanel = nullptr;
    CustomCalendar* m_calendar = nullptr;
    QWidget* m_timeRange = nullptr;
    CustomDateTimeEdit* m_startEdit = nullptr;
    CustomDateTimeEdit* m_endEdit = nullptr;
    QWidget* m_radioPanel = nullptr;
    QRadioButton* m_radioRecord = nullptr;
    QRadioButton* m_radioPicture = nullptr;
    QPushButton* m_btnQuery = nullptr;
    QWidget* m_leftPanel = nullptr;
    PlaybackVideoManager* m_video = nullptr;
    PlaybackPlayctrl* m_ctrl = nullptr;
    PlayBackTimelineForm* m_timeline = nullptr;
    CSmartSearch* m_smart = nullptr;
    PlaybackRightPanel* m_right = nullptr;
    ZoomPreviewWidget* m_previews[4] = {};
    QTimer* m_zoomTimer = nullptr;
    QPoint m_previewPos;
};
