#pragma once

// The playback page: the operator checks up to 16 channels, picks a source
// (device or local), a kind of recording and a day or a time range, and the
// page hands the work to the playback engines of its 16 panes. Their answers
// go to the timeline and the control bar of the selected pane.

#include "app/client_types.h"
#include "app/page_form.h"
#include "pane/video_background.h"
#include "playback/playback_context.h"
#include "playback/playback_marks.h"
#include "playback/playback_record_lists.h"
#include "playback/playback_search.h"
#include "playback/playback_sync_bar.h"
#include "playback/playback_types.h"
#include "playback/playback_video_manager.h"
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
#include <memory>

class QButtonGroup;
class QFrame;
class QSplitter;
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

class PlayBackForm : public PageForm
{
    Q_OBJECT

public:
    static constexpr int kMaxChannels = kPlaybackMaxChannels;
    static constexpr int kPanes = kPlaybackPanes;
    static constexpr int kWeekSeconds = PlaybackSearch::kWeekSeconds;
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
    static int GetRecordType(int code) { return PlaybackRecordTypeOf(code); }
    static int GetPlaybackFamily(int code) { return PlaybackFamilyOf(code); }
    // Empty when the range may be searched, else the text to show; limit
    // -1 means no upper bound.
    static QString CheckTimeRange(const QDateTime& start, const QDateTime& end, int limit)
    {
        return PlaybackSearch::CheckTimeRange(start, end, limit);
    }
    // The page's checked list after the panel sent incoming: at most 16, the
    // page's own first, topped up in the order of the new list. overflow is
    // set when more than 16 came.
    static QList<CHN_ID> MergeCheckedList(const QList<CHN_ID>& page, const QList<CHN_ID>& incoming,
                                          bool& overflow)
    {
        return PlaybackSearch::MergeCheckedList(page, incoming, overflow);
    }

    int Family() const { return m_family; }
    int RecordSource() const { return m_recordSource; }
    const QList<CHN_ID>& CheckedChannels() const { return m_search->CheckedChannels(); }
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
    void SearchByDay(const QList<CHN_ID>& channels, uint mask)
    {
        m_search->SearchByDay(channels, mask);
    }
    // Takes the channels the panel sent; shows the limit when exceeded.
    void UpdateCheckedList(const QList<CHN_ID>& channels, bool fromFavourites = false)
    {
        m_search->UpdateCheckedList(channels, fromFavourites);
    }
    // Searches and plays the channels (the first 16) as "Search" does with
    // them ticked, from the first pane on: what another page hands over to
    // be played back.
    void PlayChannels(const QList<CHN_ID>& channels) { m_search->PlayChannels(channels); }

public slots:
    void on_btnQuery_clicked() { m_search->Search(); }
    // A pane's clip button: its engine starts or ends a clip.
    void OnRecordCut(bool cutting, int pane);
    void OnChnCheckedChanged() { m_search->OnChnCheckedChanged(); }
    void OnColCheckedChanged() { m_search->OnColCheckedChanged(); }
    // A channel clicked in the channel tree or the favourites: in smart
    // search it becomes the page's one channel.
    void GetSelSmartChn(CHN_ID channel) { m_search->GetSelSmartChn(channel); }
    void slotSidebarClick(SIDEBAR_BTN_E item);
    void OnHideShowCollectPanel(bool show);
    void OnOpenCollectDialog(CHN_ID channel);
    void OnViewRecordSearch(CViewBean& view) { m_search->SearchView(view); }
    void OnSetPlaybackType(int);
    void OnBtnDeviceRecordClicked();
    void OnBtnLocalRecordClicked();
    void OnRadioBtnClicked();
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnCurDateChanged(QDate date);
    void OnSelPaneRefresh();
    void OnRefreshRecord(QDate date, const RecSrcMap& records, int pane)
    {
        m_lists->OnRefreshRecord(date, records, pane);
    }
    void OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane)
    {
        m_lists->OnRefreshRecordTag(date, tags, pane);
    }
    void OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane)
    {
        m_lists->OnRefreshRecordLock(date, locks, pane);
    }
    void OnFinshRecPlay(RECORD_SRC_E source, int pane) { m_lists->OnFinshRecPlay(source, pane); }
    void OnFinishClosePlayBack() { m_lists->OnFinishClosePlayBack(); }
    void OnSetPlayPos(N_TIME_T time, int pane) { m_lists->OnSetPlayPos(time, pane); }
    void OnGetPlayTime();
    void OnSyncPlayTime(RECORD_SRC_E source, QDateTime& time, N_TIME_T threshold)
    {
        m_syncBar->OnSyncPlayTime(source, time, threshold);
    }
    void OnPlaySyncRecord(QDateTime& time, RECORD_SRC_E source)
    {
        m_syncBar->OnPlaySyncRecord(time, source);
    }
    void OnPausePlay(bool play) { m_syncBar->OnPausePlay(play); }
    void OnChangeSpeed(int code) { m_syncBar->OnChangeSpeed(code); }
    void OnSyncPlay(bool sync) { m_syncBar->OnSyncPlay(sync); }
    void OnStop() { m_syncBar->OnStop(); }
    void OnStepBack() { m_syncBar->OnStepBack(); }
    void OnStepForward() { m_syncBar->OnStepForward(); }
    void OnCloseAll();
    void OnFullScreen();
    void OnRecordDownload();
    void OnDownloadRecord(N_TIME_T begin, N_TIME_T end);
    void RefreshCtrlBar() { m_syncBar->RefreshCtrlBar(); }
    void OnDrawSmartArea(bool on);
    void OnClearOrFullScreenDraw(bool set);
    void OnSmartRecordSearch(bool start);
    void OnPlayTagTime(N_TIME_T time, int secondsBefore)
    {
        m_lists->OnPlayTagTime(time, secondsBefore);
    }
    void OnModifyOrDelTag(CPlaybackTagInfo& tag, bool remove)
    {
        m_marks->OnModifyOrDelTag(tag, remove);
    }
    void OnUnlockRecord(CPlaybackLockInfo* lock) { m_marks->OnUnlockRecord(lock); }
    void OnRefreshRecordTags(TagMap& tags) { m_lists->OnRefreshRecordTags(tags); }
    void OnRefreshRecordLocks(LockMap& locks) { m_lists->OnRefreshRecordLocks(locks); }
    void OnBarZoomPreview(QPoint globalPos);
    void slotPlayRecordByTime(CRecordBean* record) { m_lists->slotPlayRecordByTime(record); }
    void slotPlayRecordByFile(CRecordBean* record) { m_lists->slotPlayRecordByFile(record); }
    void OnRefreshAlarmRec(const ChnRecMap& records) { m_lists->OnRefreshAlarmRec(records); }
    void OnRefreshPicture(SnapMap& pictures) { m_lists->OnRefreshPicture(pictures); }
    void OnBarZoomPreviewHide();
    // An engine's hover over its pane's progress slider: window 0 shows the
    // picture of the slider's time.
    void OnPlayBackPreview(N_TIME_T time, QPoint globalPos);
    void OnPlayRecordZoomPreview(N_TIME_T time, RECORD_SRC_E source);
    // The selection has rested: the previews mirror the selected pane.
    void OnZoomTimeOut();
    // Tags and locks of the selected pane.
    void OnQuickTag() { m_marks->OnQuickTag(); }
    void OnDetailTag() { m_marks->OnDetailTag(); }
    void OnFinishAddTag(CPlaybackTagInfo& tag, int pane) { m_marks->OnFinishAddTag(tag, pane); }
    void OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted)
    {
        m_marks->OnFinishTagModifyDel(tag, deleted);
    }
    void OnLockRecord(bool on) { m_marks->OnLockRecord(on); }
    void OnSetRecordLockStartTime(N_TIME_T time, int pane)
    {
        m_marks->OnSetRecordLockStartTime(time, pane);
    }
    void OnSetRecordLock(N_TIME_T begin, N_TIME_T end) { m_marks->OnSetRecordLock(begin, end); }
    // A pane's clip began or was ended: the timeline marks it from its begin.
    void OnSetDowStartTime(N_TIME_T time, int pane) { m_marks->OnSetDowStartTime(time, pane); }
    void OnSetDowEndTime(int pane) { m_marks->OnSetDowEndTime(pane); }
    void OnFinishAddLock(CPlaybackLockInfo& lock, int pane)
    {
        m_marks->OnFinishAddLock(lock, pane);
    }
    void OnFinishDelLock(int pane, CPlaybackLockInfo& lock)
    {
        m_marks->OnFinishDelLock(pane, lock);
    }
    void OnShowLock(CPlaybackLockInfo* lock) { m_marks->OnShowLock(lock); }
    // Month marks of the page's and the timeline's calendars.
    void OnCalendarCurrentPageChanged(int year, int month)
    {
        m_search->OnCalendarCurrentPageChanged(year, month);
    }
    void OnPopCalendarDailyRec(QDate date) { m_search->OnPopCalendarDailyRec(date); }
    void OnRefreshDailyRecResult(CRecMonthResult& result)
    {
        m_search->OnRefreshDailyRecResult(result);
    }

public:
    // Adds a tag named name at time: to the selected pane, or in synchronous
    // playback to every pane playing a recording. Centre recordings only.
    void AddTag(const QString& name, int time) { m_marks->AddTag(name, time); }
    bool IsTagAllowed() const { return m_marks->IsTagAllowed(); }
    // The source mask month marks are asked with; 0 when the family has none.
    int MonthMarkMask() const { return m_search->MonthMarkMask(); }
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
    // The first time the page shows, at its size: the channel column as wide
    // as it asks, the panes and the timeline all the rest.
    void showEvent(QShowEvent* event) override;

private:
    void BuildWidgets();
    QFrame* BuildSourceBar();
    void BuildLeftPanel(QSplitter* splitter);
    void BuildPlayArea(QSplitter* splitter);
    // The widgets' signals to the page and its sections.
    void ConnectWidgets();
    void ConnectPanes();
    void ApplyPlaybackType(int family);
    void ApplyPageLayout();
    void ApplyTypeLayout(int family);
    bool SelectedPaneValid() const;
    void ShowInfo(const QString& text);
    void LoadPreviews(int pane);
    void StartSmartSearch(CHN_ID channel);
    void SearchMotionIn(RECORD_SRC_E source);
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
    bool m_fullScreen = false;
    QDate m_pageDate;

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
    QSplitter* m_splitter = nullptr;
    bool m_splitterPlaced = false;
    PlaybackVideoManager* m_video = nullptr;
    PlaybackPlayctrl* m_ctrl = nullptr;
    PlayBackTimelineForm* m_timeline = nullptr;
    CSmartSearch* m_smart = nullptr;
    PlaybackRightPanel* m_right = nullptr;
    ZoomPreviewWidget* m_previews[4] = {};
    QTimer* m_zoomTimer = nullptr;
    QPoint m_previewPos;
    // What the sections see of the page, and the sections.
    PlaybackWidgets m_widgets;
    class Context;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<PlaybackSearch> m_search;
    std::unique_ptr<PlaybackSyncBar> m_syncBar;
    std::unique_ptr<PlaybackRecordLists> m_lists;
    std::unique_ptr<PlaybackMarks> m_marks;
};
