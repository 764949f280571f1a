#pragma once

// The pane's worker: every media call of a pane that may wait for a device
// runs here, one at a time in request order, so that the GUI thread never
// waits. The calls run on the threads of a pool that the panes share: a pane
// waiting for its device holds one of them while the other panes go on, and
// a pane with nothing to do holds none.
//
// Requests travel as values (channel lists, record lists, search requests)
// or as shared pointers to const (the file pair); answers travel as shared
// pointers to const: the last queued copy frees them, so nothing is left
// behind when the receiver is deleted before the answer arrives, and no
// receiver deletes anything.

#include "app/client_types.h"
#include "common/serial_work.h"
#include "service_manager.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QVector>

#include <functional>
#include <list>
#include <map>
#include <memory>

// A search request naming its channels, one record source, the record type
// and the searched span (local times).
class CSearchRecordInfo
{
public:
    std::list<CHN_ID> channels;
    quint32 source = 0;
    qint32 type = 21; // 21 = every type
    QDateTime begin;
    QDateTime end;
};

typedef QMap<RECORD_SRC_E, RECORD_LIST> RecSrcMap;
typedef QMap<CHN_ID, RecSrcMap> ChnRecMap;
typedef QPair<RECORD_SRC_E, RECORD_LIST> SmartPair;
typedef QPair<CRecordBean, RECORD_LIST> FilePair;
typedef std::map<CHN_ID, SNAP_LIST> SnapMap;
typedef std::map<CHN_ID, RECORDTAG_LIST> TagMap;
typedef std::map<CHN_ID, RECORDLOCK_LIST> LockMap;
// The cells of a smart search's area, row by row (1 = searched).
typedef QVector<N_BOOL> SmartCells;
constexpr int kSmartCells = SvcRecordings::kSmartCols * SvcRecordings::kSmartRows;

// Shared answers, read-only once sent.
using RecSrcMapPtr = std::shared_ptr<const RecSrcMap>;
using ChnRecMapPtr = std::shared_ptr<const ChnRecMap>;
using SmartPairPtr = std::shared_ptr<const SmartPair>;
using SnapMapPtr = std::shared_ptr<const SnapMap>;
using MonthStatusPtr = std::shared_ptr<const CRecMonthResult>;
using TagListPtr = std::shared_ptr<const RECORDTAG_LIST>;
using TagMapPtr = std::shared_ptr<const TagMap>;
using LockListPtr = std::shared_ptr<const RECORDLOCK_LIST>;
using LockMapPtr = std::shared_ptr<const LockMap>;
// A tag or lock as the library left it after adding, renaming or deleting it.
using TagInfoPtr = std::shared_ptr<const CPlaybackTagInfo>;
using LockInfoPtr = std::shared_ptr<const CPlaybackLockInfo>;
// A file to play and its segments; when it comes without segments the
// worker searches them and hands the completed pair back (finish_search).
using FilePairPtr = std::shared_ptr<const FilePair>;

Q_DECLARE_METATYPE(CSearchRecordInfo)
Q_DECLARE_METATYPE(RECORD_LIST)
Q_DECLARE_METATYPE(RecSrcMapPtr)
Q_DECLARE_METATYPE(ChnRecMapPtr)
Q_DECLARE_METATYPE(SmartPairPtr)
Q_DECLARE_METATYPE(SnapMapPtr)
Q_DECLARE_METATYPE(FilePairPtr)
Q_DECLARE_METATYPE(MonthStatusPtr)
Q_DECLARE_METATYPE(TagListPtr)
Q_DECLARE_METATYPE(TagMapPtr)
Q_DECLARE_METATYPE(LockListPtr)
Q_DECLARE_METATYPE(LockMapPtr)
Q_DECLARE_METATYPE(TagInfoPtr)
Q_DECLARE_METATYPE(LockInfoPtr)
Q_DECLARE_METATYPE(CPlaybackTagInfo)
Q_DECLARE_METATYPE(CPlaybackLockInfo)
Q_DECLARE_METATYPE(CRecMonthInfo)
Q_DECLARE_METATYPE(CRecordBean)
// Rows of the playback page's lists, in that page's own (same-thread) signals.
Q_DECLARE_METATYPE(CPlaybackTagInfo*)
Q_DECLARE_METATYPE(CPlaybackLockInfo*)
Q_DECLARE_METATYPE(CRecordBean*)

class VideoBackground : public QObject
{
    Q_OBJECT

public:
    // The worker lives on its pane's thread; its slots run on the pool's
    // threads when a request reaches them through Serve() or Queue().
    explicit VideoBackground(QObject* parent = nullptr);
    // As EndRequests().
    ~VideoBackground() override;

    // Registers the types of the request and result signals.
    static void RegisterTypes();

    // Runs job on a worker thread after the requests queued before it.
    void Queue(std::function<void()> job);
    // Each emission of the signal queues a call of the slot with the
    // signal's arguments: the pane's requests in the order it emitted them.
    template<typename Sender, typename Emitter, typename... SignalArgs, typename... SlotArgs>
    void Serve(const Sender* sender, void (Emitter::*signal)(SignalArgs...),
               void (VideoBackground::*slot)(SlotArgs...))
    {
        static_assert(sizeof...(SignalArgs) == sizeof...(SlotArgs),
                      "a request carries what its slot takes");
        connect(
            sender, signal, this,
            [this, slot](SignalArgs... args) {
                Queue([this, slot, args...] { (this->*slot)(args...); });
            },
            Qt::DirectConnection);
    }
    // Drops the requests not started and waits for the one running: no slot
    // runs once it has returned.
    void EndRequests();

    // Result of the day search of one channel over a source mask: the map
    // of the sources whose search succeeded (never null), whether one
    // failed, and the first source of 1, 2, 4, 8 holding a record of the day
    // (0 none).
    struct DaySearch
    {
        RecSrcMapPtr map;
        bool failed = false;
        quint32 chosen = 0;
    };
    static DaySearch SearchDay(CHN_ID channel, const QDate& date, quint32 mask, qint32 type);
    // Merges two day values of a month: 1 wins over 2, 2 over anything else.
    static int MergeDayStatus(int a, int b);

signals:
    void finish_changestream(qint32 nStream);
    void finish_playsound(qint32 lRet);
    void finish_recsearch(CHN_ID lChnId, qint32 lRet, QDate oDate, RecSrcMapPtr pResult);
    void finish_search(SnapMapPtr pResult);
    void finish_search(FilePairPtr pPair);
    void finish_alarmrec_search(ChnRecMapPtr pResult);
    void finish_smartsearch(CHN_ID lChnId, qint32 lRet, QDate oDate, RecSrcMapPtr pComResult,
                            SmartPairPtr pSmartResult, bool bSmartOnly);
    void finish_playback(CHN_ID lChnId, qint32 lRet, quint32 enSrc);
    void finish_fileplayback(CHN_ID lChnId, qint32 lRet, quint32 ulPlaySrc);
    void finish_get_play_time(N_TIME_T lTime);
    void finish_tagsearch(TagMapPtr pResult);
    void finish_tagsearch(qint32 lRet, QDate oDate, TagListPtr pResult);
    void finish_addtag(qint32 lRet, QDate oDate, TagInfoPtr pTagInfo);
    void finish_modify_del(qint32 lRet, QDate oDate, TagInfoPtr pTagInfo, bool bDel);
    void finish_modify_del(qint32 lRet, TagInfoPtr pTagInfo, bool bDel);
    void finish_rec_dailystatus(MonthStatusPtr pResult);
    void finish_locksearch(qint32 lRet, QDate oDate, LockListPtr pResult);
    void finish_locksearch(LockMapPtr pResult);
    void finish_addlock(qint32 lRet, LockInfoPtr pLockInfo);
    void finish_dellock(qint32 lRet, LockInfoPtr pLockInfo);
    void finish_onsetplaypos(N_TIME_T lTime);
    void sig_norecord();
    // Instant playback: the search's code and whether it found recordings
    // (which then play); a local file: the play's code and the file.
    void finish_instant_playback(qint32 lRet, bool bFound);
    // The span instant playback plays, before the play itself is asked for.
    void instant_span(CHN_ID lChnId, N_TIME_T begin, N_TIME_T end);
    void finish_localfile(qint32 lRet, QString strPath);

public slots:
    void OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, qint32 nStream, bool bOpenRecord,
                    bool bStopRecord, PLAY_TYPE_E enPlayType);
    void OnStopPlay(N_HWND pPlayWnd);
    void OnChangeStream(N_HWND pPlayWnd, qint32 nStream, bool bTip);
    // The camera goes to the preset; nothing is reported back.
    void OnGotoPreset(CHN_ID chnId, qint32 preset);
    // Hands a pane's event back to the library, on this worker's thread.
    void OnPlayEvent(N_HWND pPlayWnd, CEventBean event);
    // The pane's sound and two-way audio; the two-way audio calls report
    // their result through finish_playsound.
    void OnStartSound(N_HWND pPlayWnd);
    void OnStopSound();
    void OnStartIntercom(N_HWND pPlayWnd);
    void OnStartIntercom(CHN_ID lChnId);
    void OnStopIntercom();
    void OnSetSync(bool bSync);

    // Recording searches.
    void OnStartSearch(CHN_ID lChnId, QDate oDate, quint32 enSrc, qint32 lType);
    void OnStartSearchPic(QList<CHN_ID> channels, QDateTime lBeginTime, QDateTime lEndTime);
    void OnAlarmRecordSearch(CSearchRecordInfo info, quint32 ulSearchSrc);
    void OnSmartSearch(CHN_ID lChnId, QDate oDate, quint32 ulSearchSrc, N_HWND pPlayWnd,
                       SmartCells cells, qint32 lSensitiveValue, bool bSmartOnly);
    void OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, quint32 src);
    void OnSearchRecordTags(QList<CHN_ID> channels, QDateTime lBeginTime, QDateTime lEndTime,
                            quint32 enSrc, QString strKeyWords);
    void OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, quint32 src);
    void OnSearchRecordLocks(QList<CHN_ID> channels, QDateTime lBeginTime, QDateTime lEndTime,
                             quint32 enSrc);
    void OnSearchRecDailyStatus(quint32 ulSearchSrc, CRecMonthInfo query);

    // Playback.
    void OnSearchAndPlayback(CSearchRecordInfo info, quint32 ulSearchSrc, QDate oDate,
                             N_HWND pPlayWnd, qint32 nSpeed, qint32 start = 0);
    void OnPlayback(CHN_ID lChnId, RECORD_LIST records, N_TIME_T lPlayTime, quint32 enSrc,
                    qint32 enType, N_HWND pPlayWnd, qint32 nSpeed, bool bSmart);
    void OnPlayback(CHN_ID lChnId, RECORD_LIST records, N_TIME_T lPlayTime, N_HWND pPlayWnd,
                    qint32 nSpeed);
    void OnPlayback(FilePairPtr pair, N_TIME_T lStarTime, N_HWND pPlayWnd, qint32 nSpeed);
    void OnPlaybackByFile(CRecordBean file, N_HWND pPlayWnd, qint32 nSpeed);
    void OnPlayTrans(N_HWND pPlayWnd, CHN_ID nChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime,
                     quint32 lPlaySrc, quint32 ulSession);
    void OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd);
    void OnGetPlayTime(N_HWND pPlayWnd);
    void OnSyncPlayTime(N_HWND pPlayWnd, N_TIME_T lStdTime, N_TIME_T lThrethold, qint32 nSpeed);
    void OnSetPlaySpeed(N_HWND pPlayWnd, qint32 nSpeed);
    void OnPausePlay(N_HWND pPlayWnd, bool bPause);
    void OnStepBack(N_HWND pPlayWnd);
    void OnStepForward(N_HWND pPlayWnd);

    // The last 330 s before the device's time, device recordings of every
    // type, played in the pane.
    void OnInstantPlayback(N_HWND pPlayWnd, CHN_ID lChnId, qint32 nSpeed);
    void OnPlayLocalFile(N_HWND pPlayWnd, QString strPath);

    // Tags and locks.
    void OnAddTag(CPlaybackTagInfo tag, quint32 src);
    void OnModifyOrDelTag(CPlaybackTagInfo tag, bool bDel, bool bNoDate);
    void OnAddLock(CPlaybackLockInfo lock);
    void OnDelLock(CPlaybackLockInfo lock);

private:
    // Emits the day's tags and locks of a channel whose source 1 was chosen.
    void SearchTagsAndLocksOfDay(CHN_ID channel, const QDate& date);
    // No record to play from the time asked: a synchronised pane stops, a
    // pane of its own says so.
    void NothingToPlay(N_HWND pane);

    // Written and read by the worker's calls only, which run one at a time.
    bool m_sync = false;
    SerialWork m_requests;
};
