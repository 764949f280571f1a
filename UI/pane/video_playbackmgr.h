#pragma once

// The playback engine of one video pane. It keeps what the pane is playing
// back (channel, record source, record type, date), the records, tags and
// locked spans found per date, and turns each request into a queued signal
// to the pane's worker; the worker's answers come back to the slots below on
// the GUI thread. Video never passes through here: every request names the
// pane by its native handle.
//
// Across threads, requests go to the worker as values (or the file pair as a
// shared pointer to const) and answers come back as shared pointers to
// const, which free themselves however many receivers, or none, take them.

#include "app/client_types.h"
#include "common/dated_lists.h"
#include "pane/video_background.h"
#include "svc_beans_media.h"
#include "svc_beans_playback.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QString>

#include <deque>
#include <map>
#include <vector>

class ClockTimer;
class VideoPlayStatusBean;

class VideoPlaybackMgr : public QObject
{
    Q_OBJECT

public:
    VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hwnd, int pane, QObject* parent = nullptr);
    ~VideoPlaybackMgr() override;

    // --- Records and playing ---
    // True when out holds the date's records now; otherwise they are
    // searched (mask 8 for the local family, 7 else) and come with refresh_record.
    bool GetRecordsOfDate(const QDate& date, RecSrcMap& out, int family);
    void SearchRecord(CHN_ID channel, uint mask, int type, const QDate& date);
    void SearchAndPlay(CHN_ID channel, uint mask, int type, const QDate& date);
    void SelectRecordSource(const QDate& date, int& source);
    bool HasRecordOfSource(const QDate& date, int source);
    bool NoRecordOnDate();
    void PlayAtTime(int time, int source, int speed, bool smart, bool force);
    void PlayAtDateTime(const QDateTime& time, int source, int speed, bool smart, bool force);
    void SeekTo(int time, bool smart, bool force);
    void PlayRecordList(CHN_ID channel, const RECORD_LIST& list, int begin, int end);
    void PlayRecord(const CRecordBean& record, int time);
    void PlayRecordFile(const CRecordBean& record);
    void SetSliderFlag(bool on) { m_sliderFlag = on; }
    // The cached records of a date, without searching; false when not cached.
    bool HasCachedDate(const QDate& date, RecSrcMap& out) const;
    // Binds the engine to a channel's day found by another engine (a zoom
    // preview mirroring a pane): cached, or merged source by source.
    void LoadRecordMap(CHN_ID channel, const QDate& date, const RecSrcMap& map);
    void ClosePlayback();
    QDate GetPlayDate();

    // --- Clock, speed, synchronisation, side searches ---
    void UpdatePlayTimer();
    void StopPlayTimer();
    void RequestPlayTime();
    void SetPlaySpeed(int code);
    void PausePlay(bool pause);
    void SetSync(bool on);
    void SyncPlayTime(int source, const QDateTime& time, int threshold, int speed);
    void MarkClip(bool start, bool cancel, bool useGiven, int given);
    void MarkLock(bool start, bool cancel, bool useGiven, int given);
    void GetTagsOfDate(const QDate& date, RECORDTAG_LIST& out);
    void SearchTags(CHN_ID channel, const QDate& date, int source);
    void SearchTagsOfChannels(const QList<CHN_ID>& channels, int source, const QDateTime& begin,
                              const QDateTime& end, const QString& name);
    void AddTag(const CPlaybackTagInfo& tag, uint source);
    void ModifyOrDeleteTag(const CPlaybackTagInfo& tag, bool del, bool many);
    void GetLocksOfDate(const QDate& date, RECORDLOCK_LIST& out);
    void SearchLocks(CHN_ID channel, const QDate& date, int source);
    void SearchLocksOfChannels(const QList<CHN_ID>& channels, int source, const QDateTime& begin,
                               const QDateTime& end);
    void AddLock(const CPlaybackLockInfo& lock);
    void DeleteLock(const CPlaybackLockInfo& lock);
    void SearchPictures(const QList<CHN_ID>& channels, const QDateTime& begin,
                        const QDateTime& end);
    void SearchAlarmRecords(const QList<CHN_ID>& channels, int mask, int type,
                            const QDateTime& begin, const QDateTime& end);
    // cells: 396 values of the 22 x 18 area; copied, the caller keeps its own.
    void SmartSearch(CHN_ID channel, uint mask, const QDate& date, const N_BOOL* cells,
                     int sensitivity, bool smartOnly);
    void SearchRecDailyStatus(uint mask, const CRecMonthInfo& month);

    // State, for the page and the pane.
    CHN_ID Channel() const { return m_channel; }
    int RecordSource() const { return m_source; }
    int RecordType() const { return m_recordType; }
    QDate Date() const { return m_date; }
    void SetDate(const QDate& date) { m_date = date; }
    void SetChannel(CHN_ID channel) { m_channel = channel; }
    int ClipBegin() const { return m_clipBegin; }
    int LockBegin() const { return m_lockBegin; }
    bool SliderFlag() const { return m_sliderFlag; }
    bool ReplayFlag() const { return m_replayFlag; }
    const QPair<CRecordBean, RECORD_LIST>& CurrentRecord() const { return m_current; }
    bool IsPlayTimerRunning() const;
    int PaneIndex() const { return m_pane; }
    // A swap renumbers the pane; the page's answers follow the new index.
    void SetPaneIndex(int pane) { m_pane = pane; }
    N_HWND Handle() const { return m_hwnd; }

public slots:
    void OnFinishRecSearch(CHN_ID channel, qint32 code, QDate date, RecSrcMapPtr map);
    void OnFinishPlayback(CHN_ID channel, qint32 code, quint32 source);
    void OnFinishRecFilePlayback(CHN_ID channel, qint32 code, quint32 source);
    void OnFinishSearch(FilePairPtr pair);
    // Recordings the pane's worker plays by itself (instant playback, a
    // local file): the clock and the slider follow them over the span
    // begin..end (device seconds; for a file 0..its length).
    void FollowRecordList(CHN_ID channel, N_TIME_T begin, N_TIME_T end);
    void FollowFile();

    void OnTimeOut();
    void OnSetPlayPos(int position);
    void SliderTimeOut(QPoint point, int position);
    void MouseOnSliderMove();
    void OnFinishGetPlayTime(N_TIME_T time);
    void OnSetPlayPosDone(N_TIME_T time);
    void OnFinishTagSearch(qint32 code, QDate date, TagListPtr list);
    void OnFinishTagsSearch(TagMapPtr map);
    void OnFinishAddTag(qint32 code, QDate date, TagInfoPtr tag);
    void OnFinishModifyDelTag(qint32 code, QDate date, TagInfoPtr tag, bool del);
    void OnFinishModifyDelTag(qint32 code, TagInfoPtr tag, bool del);
    void OnFinishLockSearch(qint32 code, QDate date, LockListPtr list);
    void OnFinishLockSearch(LockMapPtr map);
    void OnFinishAddLock(qint32 code, LockInfoPtr lock);
    void OnFinishDelLock(qint32 code, LockInfoPtr lock);
    void OnFinishSearch(SnapMapPtr map);
    void OnFinishAlarmSearch(ChnRecMapPtr map);
    void OnFinishSmartSearch(CHN_ID channel, qint32 code, QDate date, RecSrcMapPtr map,
                             SmartPairPtr pair, bool smartOnly);
    void OnFinshRecDailyStatus(MonthStatusPtr result);

signals:
    // Requests to the worker.
    void search_record(CHN_ID channel, QDate date, quint32 mask, qint32 type);
    // start: the device second to play from; 0 (or a time outside the day)
    // plays from the day's begin.
    void search_and_playback(CSearchRecordInfo info, quint32 mask, QDate date, N_HWND hwnd,
                             qint32 speed, qint32 start);
    void play_record(CHN_ID channel, RECORD_LIST list, N_TIME_T time, quint32 source, qint32 type,
                     N_HWND hwnd, qint32 speed, bool smart);
    void play_record(CHN_ID channel, RECORD_LIST list, N_TIME_T time, N_HWND hwnd, qint32 speed);
    void play_record(FilePairPtr pair, N_TIME_T time, N_HWND hwnd, qint32 speed);
    void sigPlayRecordByFile(CRecordBean record, N_HWND hwnd, qint32 speed);
    void set_play_pos(N_TIME_T time, N_HWND hwnd);
    void get_play_time(N_HWND hwnd);
    void set_play_speed(N_HWND hwnd, qint32 code);
    void pause_play(N_HWND hwnd, bool pause);
    void sig_setsync(bool on);
    void sync_play_time(N_HWND hwnd, N_TIME_T time, N_TIME_T threshold, qint32 speed);
    void search_tags(CHN_ID channel, QDate date, quint32 source);
    void search_tags(QList<CHN_ID> channels, QDateTime begin, QDateTime end, quint32 source,
                     QString name);
    void add_tag(CPlaybackTagInfo tag, quint32 source);
    void modify_del_tag(CPlaybackTagInfo tag, bool del, bool many);
    void search_locks(CHN_ID channel, QDate date, quint32 source);
    void search_locks(QList<CHN_ID> channels, QDateTime begin, QDateTime end, quint32 source);
    void add_lock(CPlaybackLockInfo lock);
    void del_lock(CPlaybackLockInfo lock);
    void search_picture(QList<CHN_ID> channels, QDateTime begin, QDateTime end);
    void search_alarmrec(CSearchRecordInfo info, quint32 mask);
    void record_smartsearch(CHN_ID channel, QDate date, quint32 mask, N_HWND hwnd, SmartCells cells,
                            qint32 sensitivity, bool smartOnly);
    void searchrec_dailystatus(quint32 mask, CRecMonthInfo month);

    // To the pane and the page.
    void refresh_record(QDate date, const RecSrcMap& map, int pane);
    void finish_playback(RECORD_SRC_E source, int pane);
    void finish_playback();
    void finish_setchannel();
    void finish_close_playback();
    void set_err_msg(int code);
    void reset_panel();
    void sig_norecord();
    void smartplay_success();
    void refresh_slider(int position);
    void finish_setplaypos(N_TIME_T time);
    void refresh_play_time(N_TIME_T time, int pane);
    void playback_preview(N_TIME_T time, QPoint point);
    void playback_preview_hide();
    void setDownloadBeginTime(N_TIME_T time, int pane);
    void resetDownloadStatus(int pane);
    void record_cut(N_TIME_T begin, N_TIME_T end);
    void setRecordLockBeginTime(N_TIME_T time, int pane);
    void setBtnLockStatus(bool on);
    void record_Lock(N_TIME_T begin, N_TIME_T end);
    void refresh_recordTags(QDate date, RECORDTAG_LIST& list, int pane);
    void refresh_recordTags(TagMap& map);
    void add_taginfo(CPlaybackTagInfo& tag, int pane);
    void finish_tag_modify(CPlaybackTagInfo& tag, bool del);
    void refresh_recordLocks(QDate date, RECORDLOCK_LIST& list, int pane);
    void refresh_recordLocks(LockMap& map);
    void add_lockinfo(CPlaybackLockInfo& lock, int pane);
    void finish_del_lock(int pane, CPlaybackLockInfo& lock);
    void refresh_picture(SnapMap& map);
    void refresh_alarmrecord(const ChnRecMap& map);
    void refresh_dailyrecresult(CRecMonthResult& result);

private:
    // The source a synchronous report plays this pane from at a device time.
    int SyncSource(int asked, int devTime) const;

    // A day search waiting for its answer.
    struct PendingSearch
    {
        quint64 seq = 0;
    };

    // Day searches are answered in request order by the one worker thread;
    // each request takes a number so that an answer to a request made
    // before a close or a newer search is dropped.
    PendingSearch& PushDaySearch();
    bool TakeDaySearchAnswer();
    void ShowPopup(int kind, const QString& text);
    void ResetClip();
    void ResetLock();
    bool ReadPlayTime(int& time);
    // Whether a worker's answer succeeded; its refusal is shown otherwise.
    bool Succeeded(qint32 code);
    // The kept list of `date` into `out`, telling the panel so; false when
    // it has to be searched. Without a channel `out` stays empty.
    template<typename Lists, typename List>
    bool KeptOfDate(const Lists& lists, const QDate& date, List& out);

    N_HWND m_hwnd = nullptr;
    int m_pane = 0;
    CHN_ID m_channel = -1;
    int m_source = 0;
    int m_recordType = 21;
    VideoPlayStatusBean* m_status = nullptr; // the pane's
    QDate m_date;
    int m_clipBegin = -1;
    int m_lockBegin = -1;
    DatedLists<CPlaybackTagInfo, &CPlaybackTagInfo::nTime> m_tags;
    DatedLists<CPlaybackLockInfo, &CPlaybackLockInfo::nBegin> m_locks;
    QMap<QDate, RecSrcMap> m_records;
    QPair<CRecordBean, RECORD_LIST> m_current;
    ClockTimer* m_timer = nullptr;
    bool m_sliderFlag = false;
    bool m_replayFlag = false;
    // The worker plays a span it chose itself (instant playback, a local
    // file): the span is known before the pane's status tells it.
    bool m_spanFollowed = false;
    quint64 m_nextSearch = 1;
    quint64 m_validFrom = 1;
    std::deque<PendingSearch> m_pendingSearches;
};
