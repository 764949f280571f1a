/*
 * Carries out a pane's library calls (live play, recording searches, playback, tag and lock
 * changes) and reports results as signals. A recording search over several sources or channels is
 * split into one item each, run side by side and merged into a shared result before that result is
 * signalled. A day search also picks the source to play from, which decides whether tags and locks
 * are searched and which records a search-and-play request hands to playback. Playback from
 * records chooses a range and a start before the library is called. The sync flag outlives a call
 * and decides how a pane with nothing to play is treated.
 */
#include "pane/video_background.h"

#include "common/client_log.h"
#include "skin/txt_rc.h"

#include "svc_errors.h"

#include <QThreadPool>
#include <QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace {

// The panes' worker threads: started while every running one is busy (up to
// the panes of a full screen, so that panes waiting for slow devices do not
// hold up the others), ended after a few idle seconds.
QThreadPool& paneWorkers()
{
    // One pool for all panes, made at first use. C++ runs the initialiser of a static once even
    // when threads arrive together, so the limits are set before the pool is handed out.
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(64);
        pool.setExpiryTimeout(5000);
        return true;
    }();
    Q_UNUSED(once)
    return pool;
}

} // namespace

VideoBackground::VideoBackground(QObject* parent)
    : QObject(parent)
    , m_requests(paneWorkers(), "pane-worker")
{
    // Before any signal can be queued, since Qt cannot queue a signal whose argument type it does
    // not know.
    RegisterTypes();
}

VideoBackground::~VideoBackground()
{
    // Done before the members go, as queued jobs may still use this object.
    EndRequests();
}

void VideoBackground::Queue(std::function<void()> job)
{
    m_requests.Post(std::move(job));
}

void VideoBackground::EndRequests()
{
    m_requests.End();
}

void VideoBackground::RegisterTypes()
{
    // The static makes the list run once per process, however many panes are built. Typedefs are
    // registered under their own names, for Qt's lookup of queued arguments by type name.
    static const bool done = [] {
        RegisterQueuedTypes();
        qRegisterMetaType<CSearchRecordInfo>("CSearchRecordInfo");
        qRegisterMetaType<RECORD_LIST>("RECORD_LIST");
        qRegisterMetaType<QList<CHN_ID>>("QList<CHN_ID>");
        qRegisterMetaType<RecSrcMap>("RecSrcMap");
        qRegisterMetaType<ChnRecMap>("ChnRecMap");
        qRegisterMetaType<RecSrcMapPtr>("RecSrcMapPtr");
        qRegisterMetaType<ChnRecMapPtr>("ChnRecMapPtr");
        qRegisterMetaType<SmartPairPtr>("SmartPairPtr");
        qRegisterMetaType<SnapMapPtr>("SnapMapPtr");
        qRegisterMetaType<FilePairPtr>("FilePairPtr");
        qRegisterMetaType<MonthStatusPtr>("MonthStatusPtr");
        qRegisterMetaType<TagListPtr>("TagListPtr");
        qRegisterMetaType<TagMapPtr>("TagMapPtr");
        qRegisterMetaType<LockListPtr>("LockListPtr");
        qRegisterMetaType<LockMapPtr>("LockMapPtr");
        qRegisterMetaType<TagInfoPtr>("TagInfoPtr");
        qRegisterMetaType<LockInfoPtr>("LockInfoPtr");
        qRegisterMetaType<CPlaybackTagInfo>("CPlaybackTagInfo");
        qRegisterMetaType<CPlaybackLockInfo>("CPlaybackLockInfo");
        qRegisterMetaType<CRecMonthInfo>("CRecMonthInfo");
        qRegisterMetaType<CRecordBean>("CRecordBean");
        qRegisterMetaType<SmartCells>("SmartCells");
        return true;
    }();
    Q_UNUSED(done);
}

void VideoBackground::OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, qint32 nStream, bool bOpenRecord,
                                 bool bStopRecord, PLAY_TYPE_E enPlayType)
{
    // Failures come back as events of the handle.
    CServiceManager::GetInstance()->AvPlayLive(nChnId, pPlayWnd, nStream, bOpenRecord ? 1 : 0,
                                               bStopRecord ? 1 : 0,
                                               static_cast<tagWndPlayType>(enPlayType));
}

void VideoBackground::OnStopPlay(N_HWND pPlayWnd)
{
    CServiceManager::GetInstance()->AvStopPlay(pPlayWnd);
}

void VideoBackground::OnChangeStream(N_HWND pPlayWnd, qint32 nStream, bool bTip)
{
    const int rc = CServiceManager::GetInstance()->AvRealPlayChangeStream(pPlayWnd, nStream);
    if (rc == 0 && bTip)
        emit finish_changestream(nStream);
}

void VideoBackground::OnGotoPreset(CHN_ID chnId, qint32 preset)
{
    CServiceManager::GetInstance()->PtzGotoPreset(chnId, preset);
}

void VideoBackground::OnPlayEvent(N_HWND pPlayWnd, CEventBean event)
{
    CServiceManager::GetInstance()->AvOnReportEvent(pPlayWnd, &event);
}

void VideoBackground::OnSetSync(bool bSync)
{
    // Read by NothingToPlay: when set, a pane without a recording is stopped; when clear, a signal
    // is sent instead.
    m_sync = bSync;
}

// ---------------------------------------------------------------------------
// Recording searches

namespace {

// Source flags, one bit each, in order of preference: SearchDay chooses the first with a recording
// in the day. A mask of 6 makes items for 2 and 4, in that order.
constexpr quint32 kSourceOrder[] = {1, 2, 4, 8};

// code tells an answer without recordings (0) from a failed search, which the records alone
// cannot.
struct DayItemResult
{
    quint32 source = 0;
    int code = 0;
    RECORD_LIST records;
};

// Runs fn on every item, the first on the calling thread and the others on
// the global pool; the results in item order. (QtConcurrent's mapped calls
// need its library, loaded at every start for these searches alone; a wait
// for a task not yet started runs it on the waiting thread.)
template<typename Result, typename Item>
QList<Result> videoBackgroundMapped(const QList<Item>& items, Result (*fn)(const Item&))
{
    // The others are started before the first item runs here, so that they can overlap; the other
    // way round, the first would hold up the rest.
    QList<QFuture<Result>> others;
    for (int i = 1; i < items.size(); ++i)
        others.append(QtConcurrent::run(fn, items.at(i)));
    QList<Result> results;
    if (!items.isEmpty())
        results.append(fn(items.first()));
    // result() waits for its task, and reading in list order keeps each result in the place of its
    // item.
    for (QFuture<Result>& f : others)
        results.append(f.result());
    return results;
}

// One channel and one source of a day search; runs on a pool thread. The
// device-time helpers it calls keep their cache under a lock.
DayItemResult SearchDayItem(const CSearchRecordInfo& item)
{
    DayItemResult out;
    out.source = item.source;
    if (item.channels.empty()) {
        UiLog(4, "video/background", __LINE__,
              QStringLiteral("Channel list is empty, src[%1]").arg(item.source));
        return out;
    }
    const CHN_ID channel = item.channels.front();
    const int src = int(item.source);
    // The item's times are local, and the conversion takes both channel and source, so each item
    // converts its own.
    const int begin = LocalToDevTime(channel, item.begin, src);
    const int end = LocalToDevTime(channel, item.end, src);
    out.code = CServiceManager::GetInstance()->AvSearchRecord(
        channel, tagRecordSrc(src), tagRecordType(item.type), begin, end, out.records);
    return out;
}

struct AlarmItemResult
{
    CHN_ID channel = 0;
    quint32 source = 0;
    RECORD_LIST records;
};

AlarmItemResult SearchAlarmItem(const CSearchRecordInfo& item)
{
    AlarmItemResult out;
    if (item.channels.size() != 1) {
        UiLog(
            4, "video/background", __LINE__,
            QStringLiteral("Invalid mapped alarm search  channels (%1)").arg(item.channels.size()));
        return out;
    }
    out.channel = item.channels.front();
    out.source = item.source;
    // Converted as device times whatever the source.
    const int begin = LocalToDevTime(out.channel, item.begin, 0);
    const int end = LocalToDevTime(out.channel, item.end, 0);
    CServiceManager::GetInstance()->AvSearchRecord(
        out.channel, tagRecordSrc(item.source), tagRecordType(item.type), begin, end, out.records);
    return out;
}

CRecMonthResult SearchMonthItem(const CRecMonthInfo& item)
{
    CRecMonthInfo query = item;
    CRecMonthResult result;
    CServiceManager::GetInstance()->AvQureryRecordMonthStatus(query, result);
    // The echo of the query.
    result.nYear = item.nYear;
    result.nMonth = item.nMonth;
    result.lRequester = item.lRequester;
    return result;
}

bool HasRecordInDay(const RECORD_LIST& records, int dayBegin, int dayEnd)
{
    for (const CRecordBean& r : records) {
        // Both ends count: for a day of 1000 to 2000, a record of 900 to 1000 is in it and one of
        // 2001 to 2100 is not.
        if (r.end >= dayBegin && r.begin <= dayEnd)
            return true;
    }
    return false;
}

} // namespace

// Searches the day once per source in the mask and chooses the source to play. chosen stays 0 when
// no source has a recording inside the day, and failed then tells callers whether that is an empty
// day or an error. The map is never null, even for an empty mask, so callers can read it
// unchecked.
VideoBackground::DaySearch VideoBackground::SearchDay(CHN_ID channel, const QDate& date,
                                                      quint32 mask, qint32 type)
{
    CSearchRecordInfo tmpl;
    tmpl.channels.push_back(channel);
    tmpl.type = type;
    tmpl.begin = QDateTime(date, QTime(0, 0, 0, 0));
    tmpl.end = QDateTime(date, QTime(23, 59, 59, 0));
    QList<CSearchRecordInfo> items;
    for (const quint32 src : kSourceOrder) {
        if (mask & src) {
            CSearchRecordInfo item = tmpl;
            item.source = src;
            items.append(item);
        }
    }
    DaySearch out;
    auto map = std::make_shared<RecSrcMap>();
    out.map = map;
    if (items.isEmpty())
        return out;
    // Results come back in item order, whatever order they finish in.
    QList<DayItemResult> results = videoBackgroundMapped(items, SearchDayItem);
    // A camera whose own storage cannot be asked for has what the centre
    // kept of it: a search of the device finds the centre's recordings.
    const auto unsupported = [](const DayItemResult& r) { return r.code == SvcErr::NOT_SUPPORTED; };
    // Tried only when the device was asked for without the centre. Say the device answers
    // NOT_SUPPORTED and the centre answers 0: the map then holds the centre's records alone and
    // failed stays false.
    if (!(mask & RECORD_SRC_CENTER) && (mask & RECORD_SRC_DEVICE)
        && std::any_of(results.cbegin(), results.cend(), unsupported)) {
        CSearchRecordInfo centre = tmpl;
        centre.source = RECORD_SRC_CENTER;
        results.prepend(SearchDayItem(centre));
    }
    // A source the channel does not have is no failure while another answers.
    const bool someAnswered = std::any_of(results.cbegin(), results.cend(),
                                          [](const DayItemResult& r) { return r.code == 0; });
    // An error other than NOT_SUPPORTED marks the search failed even beside good answers;
    // NOT_SUPPORTED does so only when no source answered 0.
    for (const DayItemResult& r : results) {
        if (r.code == 0)
            map->insert(RECORD_SRC_E(r.source), r.records);
        else if (!someAnswered || r.code != SvcErr::NOT_SUPPORTED)
            out.failed = true;
    }
    if (map->isEmpty())
        return out;
    int dayBegin = 0;
    int dayEnd = 0;
    // A source that answered 0 may still have no record in the day, so the records are checked
    // against the day's device range before a source is chosen.
    GetDevDayRange(channel, date, dayBegin, dayEnd, int(mask));
    for (const quint32 src : kSourceOrder) {
        const auto it = out.map->constFind(RECORD_SRC_E(src));
        if (it != out.map->constEnd() && HasRecordInDay(*it, dayBegin, dayEnd)) {
            out.chosen = src;
            break;
        }
    }
    return out;
}

// 1 outranks 2, and 2 outranks the rest, whichever side it comes from: 2 and 1 give 1, 2 and 0
// give 2.
int VideoBackground::MergeDayStatus(int a, int b)
{
    if (a == 1 || b == 1)
        return 1;
    if (a == 2 || b == 2)
        return 2;
    return 0;
}

// Each of the two sends its own signal, tags first. Both ask the centre alone, so callers come
// here only when the centre was chosen.
void VideoBackground::SearchTagsAndLocksOfDay(CHN_ID channel, const QDate& date)
{
    OnSearchOneChnIdTag(channel, date, RECORD_SRC_CENTER);
    OnSearchOneChnLock(channel, date, RECORD_SRC_CENTER);
}

void VideoBackground::OnStartSearch(CHN_ID lChnId, QDate oDate, quint32 enSrc, qint32 lType)
{
    const DaySearch day = SearchDay(lChnId, oDate, enSrc, lType);
    // No recording in the day: code 1 for a failed search, 0 for an empty day. The map goes along
    // either way.
    if (day.chosen == 0) {
        emit finish_recsearch(lChnId, day.failed ? 1 : 0, oDate, day.map);
        return;
    }
    // Sent before the tag and lock searches, so that the recordings need not wait for them.
    emit finish_recsearch(lChnId, 0, oDate, day.map);
    if (day.chosen == RECORD_SRC_CENTER)
        SearchTagsAndLocksOfDay(lChnId, oDate);
}

void VideoBackground::OnStartSearchPic(QList<CHN_ID> channels, QDateTime lBeginTime,
                                       QDateTime lEndTime)
{
    auto found = std::make_shared<SnapMap>();
    const std::list<CHN_ID> asked(channels.begin(), channels.end());
    // The bounds go to the library as epoch seconds, without the device-time conversion of the
    // recording searches.
    CServiceManager::GetInstance()->AvSearchSnap(asked, int(lBeginTime.toSecsSinceEpoch()),
                                                 int(lEndTime.toSecsSinceEpoch()), *found);
    emit finish_search(SnapMapPtr(std::move(found)));
}

void VideoBackground::OnAlarmRecordSearch(CSearchRecordInfo info, quint32 ulSearchSrc)
{
    // No channel, no signal; a mask without a known source still gets an answer, with an empty
    // map.
    if (info.channels.empty())
        return;
    QList<CSearchRecordInfo> items;
    for (const CHN_ID channel : info.channels) {
        for (const quint32 src : kSourceOrder) {
            if (!(ulSearchSrc & src))
                continue;
            CSearchRecordInfo item;
            item.channels.push_back(channel);
            item.source = src;
            item.type = info.type;
            item.begin = info.begin;
            item.end = info.end;
            items.append(item);
        }
    }
    const QList<AlarmItemResult> results = videoBackgroundMapped(items, SearchAlarmItem);
    auto merged = std::make_shared<ChnRecMap>();
    for (const AlarmItemResult& r : results)
        (*merged)[r.channel][RECORD_SRC_E(r.source)] = r.records;
    emit finish_alarmrec_search(std::move(merged));
}

// Searches the day in the given cells. Unless only the smart result is wanted, an ordinary day
// search comes first; it chooses the source for the smart search, and a day without recordings
// ends the request with finish_recsearch instead of finish_smartsearch.
void VideoBackground::OnSmartSearch(CHN_ID lChnId, QDate oDate, quint32 ulSearchSrc,
                                    N_HWND pPlayWnd, SmartCells cells, qint32 lSensitiveValue,
                                    bool bSmartOnly)
{
    Q_UNUSED(pPlayWnd);
    // The library gets a bare pointer to the cells without a count, so the list is brought to
    // kSmartCells first: a longer one is cut, a shorter one filled up with 1.
    if (cells.size() != kSmartCells) {
        // Searched whole where the area is short, as an area not given is.
        UiLog(4, "video/background", __LINE__,
              QStringLiteral("Smart search area of %1 cells").arg(cells.size()));
        const int given = cells.size();
        cells.resize(kSmartCells);
        for (int i = given; i < kSmartCells; ++i)
            cells[i] = 1;
    }
    RecSrcMapPtr map;
    quint32 source = ulSearchSrc;
    if (!bSmartOnly) {
        const DaySearch day = SearchDay(lChnId, oDate, ulSearchSrc, 21);
        if (day.chosen == 0) {
            emit finish_recsearch(lChnId, day.failed ? 1 : 0, oDate, day.map);
            return;
        }
        map = day.map;
        source = day.chosen;
    } else {
        map = std::make_shared<const RecSrcMap>();
    }
    auto smart = std::make_shared<SmartPair>(RECORD_SRC_E(source), RECORD_LIST());
    const int begin = LocalToDevTime(lChnId, QDateTime(oDate, QTime(0, 0, 0, 0)), 0);
    const int end = LocalToDevTime(lChnId, QDateTime(oDate, QTime(23, 59, 59, 0)), 0);
    const int code = CServiceManager::GetInstance()->AvSmartRecordSearch(
        lChnId, tagRecordSrc(source), begin, end, cells.constData(), lSensitiveValue,
        smart->second);
    emit finish_smartsearch(lChnId, code, oDate, std::move(map), std::move(smart), bSmartOnly);
}

void VideoBackground::OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, quint32 src)
{
    // Other sources end here without a signal, so a caller must not wait for one.
    if (src != RECORD_SRC_CENTER)
        return;
    int begin = 0;
    int end = 0;
    GetDevDayRange(lChnId, oDate, begin, end, 0);
    auto tags = std::make_shared<RECORDTAG_LIST>();
    const int code = CServiceManager::GetInstance()->AvSearchRecordTags(
        lChnId, SVC_RECORD_SRC_CENTER, begin, end, std::string(), *tags);
    emit finish_tagsearch(code, oDate, tags);
}

void VideoBackground::OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, quint32 src)
{
    // As for tags, only the centre is searched, and any other source gets no signal.
    if (src != RECORD_SRC_CENTER)
        return;
    int begin = 0;
    int end = 0;
    GetDevDayRange(lChnId, oDate, begin, end, 0);
    auto locks = std::make_shared<RECORDLOCK_LIST>();
    const int code = CServiceManager::GetInstance()->AvSearchLockedRecord(
        lChnId, begin, end, SVC_RECORD_SRC_CENTER, *locks);
    emit finish_locksearch(code, oDate, locks);
}

void VideoBackground::OnSearchRecordTags(QList<CHN_ID> asked, QDateTime lBeginTime,
                                         QDateTime lEndTime, quint32 enSrc, QString strKeyWords)
{
    auto found = std::make_shared<TagMap>();
    const std::list<CHN_ID> channels(asked.begin(), asked.end());
    CServiceManager::GetInstance()->AvSearchChnsRecTags(
        channels, tagRecordSrc(enSrc), int(lBeginTime.toSecsSinceEpoch()),
        int(lEndTime.toSecsSinceEpoch()), strKeyWords.toUtf8().toStdString(), *found);
    // Every channel asked for is answered, with an empty list if need be.
    for (const CHN_ID channel : channels)
        (*found)[channel];
    emit finish_tagsearch(found);
}

void VideoBackground::OnSearchRecordLocks(QList<CHN_ID> asked, QDateTime lBeginTime,
                                          QDateTime lEndTime, quint32 enSrc)
{
    auto found = std::make_shared<LockMap>();
    const std::list<CHN_ID> channels(asked.begin(), asked.end());
    CServiceManager::GetInstance()->AvSearchLockedRecord(
        channels, int(lBeginTime.toSecsSinceEpoch()), int(lEndTime.toSecsSinceEpoch()),
        tagRecordSrc(enSrc), *found);
    for (const CHN_ID channel : channels)
        (*found)[channel];
    emit finish_locksearch(found);
}

void VideoBackground::OnSearchRecDailyStatus(quint32 ulSearchSrc, CRecMonthInfo query)
{
    QList<CRecMonthInfo> items;
    // As a day search of the device finds what the centre kept of a camera
    // whose own storage is not reached, its days are marked from the centre.
    if ((ulSearchSrc & RECORD_SRC_DEVICE) && !(ulSearchSrc & RECORD_SRC_CENTER))
        ulSearchSrc |= RECORD_SRC_CENTER;
    for (const quint32 src : kSourceOrder) {
        if (ulSearchSrc & src) {
            CRecMonthInfo item = query;
            item.nSrc = int(src);
            items.append(item);
        }
    }
    const QList<CRecMonthResult> results = videoBackgroundMapped(items, SearchMonthItem);
    auto merged = std::make_shared<CRecMonthResult>();
    if (!results.isEmpty()) {
        merged->nYear = results.first().nYear;
        merged->nMonth = results.first().nMonth;
        merged->lRequester = results.first().lRequester;
    }
    for (const CRecMonthResult& r : results) {
        // Slots 0 to 31 are merged one by one, so a slot becomes 1 as soon as one source gave 1.
        for (int day = 0; day < 32; ++day)
            merged->nStatus[day] = MergeDayStatus(merged->nStatus[day], r.nStatus[day]);
    }
    emit finish_rec_dailystatus(merged);
}

// ---------------------------------------------------------------------------
// Playback

namespace {

// Tolerance around the play time: three seconds of the speed's play, less
// than none backward. A record that ends (forward) or begins (backward)
// within it of the play time is passed over: the play that reached a
// record's end, or its begin, goes on to the next one, not into it again.
int Tolerance(int speed)
{
    // At a magnification of 1 this is 3 forward and -3 backward; at 0.25 the cast makes 0.75 into
    // 0 and no tolerance is left.
    const int T = int(CCommonUtil::GetPlaybackSpeedMagnification(speed) * 3.0);
    return CCommonUtil::IsPlayForward(speed) == 1 ? T : -T;
}

// The local calendar day holding the play time, as device times.
void PlayDayBounds(CHN_ID channel, N_TIME_T playTime, int& dayBegin, int& dayEnd)
{
    // The day is found on the local calendar and then converted back, since midnight on the device
    // need not fall on the local one.
    const QDate day = DevTimeToLocal(channel, int(playTime), 0).date();
    dayBegin = LocalToDevTime(channel, QDateTime(day, QTime(0, 0, 0)), 0);
    dayEnd = LocalToDevTime(channel, QDateTime(day, QTime(23, 59, 59)), 0);
}

QDate LocalDateOf(CHN_ID channel, int time)
{
    return DevTimeToLocal(channel, time, 0).date();
}

} // namespace

void VideoBackground::NothingToPlay(N_HWND pane)
{
    if (m_sync)
        CServiceManager::GetInstance()->AvStopPlay(pane);
    else
        emit sig_norecord();
}

// Picks the run of records to play: the first usable one in play direction, stretched over the
// following records of the same segment. The list must be in ascending time order, since both
// loops stop at the first record that neither holds the play time nor belongs to the segment.
void VideoBackground::OnPlayback(CHN_ID lChnId, RECORD_LIST records, N_TIME_T lPlayTime,
                                 quint32 enSrc, qint32 enType, N_HWND pPlayWnd, qint32 nSpeed,
                                 bool bSmart)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int dayBegin = 0;
    int dayEnd = 0;
    PlayDayBounds(lChnId, lPlayTime, dayBegin, dayEnd);
    const int T = Tolerance(nSpeed);
    const qint64 playTime = lPlayTime;

    bool found = false;
    qint64 begin = 0;
    qint64 end = 0;
    qint64 start = 0;
    long long segment = 0;
    const auto contains = [&](const CRecordBean& r) {
        return r.begin <= playTime && r.end >= playTime;
    };
    // Smart play takes this branch whatever the speed says.
    if (bSmart || CCommonUtil::IsPlayForward(nSpeed) == 1) {
        // The play range is held inside the day. The start is never before the record's begin, so
        // a play time in a gap moves on to the next record.
        const auto startRun = [&](const CRecordBean& r) {
            found = true;
            begin = std::max<qint64>(dayBegin, r.begin);
            end = std::min<qint64>(dayEnd, r.end);
            segment = r.segmentId;
            start = std::max<qint64>(r.begin, playTime);
        };
        // For a play time of 1000 and T of 3: a record of 900 to 1001 is passed over (998 is below
        // 1000), one of 1001 to 1100 starts the run at 1001, and one of 1100 to 1200 in the same
        // segment stretches the end to 1200.
        for (const CRecordBean& r : records) {
            if (r.type == 6 || r.end - T < playTime)
                continue;
            // A later record that holds the play time starts the run anew, even in another
            // segment, so of overlapping records the last one holding it wins.
            if (!found || contains(r))
                startRun(r);
            else if (r.segmentId == segment)
                end = std::min<qint64>(dayEnd, r.end);
            else
                break;
        }
    } else {
        const auto startRun = [&](const CRecordBean& r) {
            found = true;
            begin = std::max<qint64>(dayBegin, r.begin);
            end = std::min<qint64>(dayEnd, r.end);
            segment = r.segmentId;
            // At least three seconds before the record's end, so that backward play does not start
            // on the very end: with a record ending at 1000 and a play time of 1200, the start is
            // 997.
            start = std::min<qint64>(playTime, r.end - 3);
        };
        // Latest record first. With T at -3 and a play time of 1000, a record beginning at 998 is
        // passed over, as 998 + 3 is past 1000.
        for (auto it = records.crbegin(); it != records.crend(); ++it) {
            const CRecordBean& r = *it;
            if (r.type == 6 || r.begin - T > playTime)
                continue;
            if (!found || contains(r))
                startRun(r);
            else if (r.segmentId == segment)
                begin = std::max<qint64>(dayBegin, r.begin);
            else
                break;
        }
    }
    if (!found) {
        NothingToPlay(pPlayWnd);
        return;
    }
    CVideoRecordParam param;
    param.segmentId = static_cast<unsigned int>(segment);
    param.chnId = lChnId;
    param.begin = int(begin);
    param.end = int(end);
    param.start = int(start);
    param.src = int(enSrc);
    param.type = enType;
    param.smart = bSmart ? 1 : 0;
    param.records = std::move(records);
    if (!bSmart)
        param.speed = nSpeed;
    const int code = svc->AvRecordPlay(pPlayWnd, param);
    emit finish_playback(lChnId, code, enSrc);
}

// Hands the library the whole local day instead of a chosen run; the records are only checked for
// something left to play in the play direction.
void VideoBackground::OnPlayback(CHN_ID lChnId, RECORD_LIST records, N_TIME_T lPlayTime,
                                 N_HWND pPlayWnd, qint32 nSpeed)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int dayBegin = 0;
    int dayEnd = 0;
    PlayDayBounds(lChnId, lPlayTime, dayBegin, dayEnd);
    const bool forward = CCommonUtil::IsPlayForward(nSpeed) == 1;
    bool found = false;
    for (const CRecordBean& r : records) {
        if (r.end < dayBegin || r.begin > dayEnd)
            continue;
        // The record must reach beyond the play time: at 1000 forward, one ending at 1000 does not
        // count and one ending at 1001 does.
        if (forward ? r.end > lPlayTime : r.begin < lPlayTime) {
            found = true;
            break;
        }
    }
    if (!found) {
        NothingToPlay(pPlayWnd);
        return;
    }
    CVideoRecordParam param;
    param.chnId = lChnId;
    param.begin = dayBegin;
    param.end = dayEnd;
    param.start = int(lPlayTime);
    param.src = RECORD_SRC_DEVICE;
    param.type = 21;
    param.records = std::move(records);
    param.speed = nSpeed;
    const int code = svc->AvRecordPlay(pPlayWnd, param);
    emit finish_playback(lChnId, code, RECORD_SRC_DEVICE);
}

// Plays one recording file, given with its segments or without. A start time of 0 means the first
// segment from its begin, or the last one from its end when backward; any other value is a seek.
void VideoBackground::OnPlayback(FilePairPtr request, N_TIME_T lStarTime, N_HWND pPlayWnd,
                                 qint32 nSpeed)
{
    if (!request)
        return;
    FilePairPtr pair = std::move(request);
    CServiceManager* svc = CServiceManager::GetInstance();
    // Copied, since pair may be replaced below and its old contents released with it.
    const CRecordBean file = pair->first;
    if (pair->second.empty()) {
        // A new pair: the request is read-only and may be shared.
        auto searched = std::make_shared<FilePair>(file, RECORD_LIST());
        const int code = svc->AvSearchRecord(file.chnId, tagRecordSrc(file.src), RECORD_TYPE_ALL,
                                             file.begin, file.end, searched->second);
        // An empty answer ends here as well, which also keeps front() and back() below off an
        // empty list.
        if (code != 0 || searched->second.empty()) {
            emit finish_playback(file.chnId, code, quint32(file.src));
            return;
        }
        pair = std::move(searched);
        // The pair now carries its segments; a request that brings them along skips this search.
        emit finish_search(pair);
    }
    const RECORD_LIST& segments = pair->second;
    const bool forward = CCommonUtil::IsPlayForward(nSpeed) == 1;
    bool found = false;
    qint64 begin = 0;
    qint64 end = 0;
    long long segment = 0;
    if (lStarTime == 0) {
        const CRecordBean& s = forward ? segments.front() : segments.back();
        found = true;
        begin = s.begin;
        end = s.end;
        segment = s.segmentId;
    } else if (forward) {
        const int T = Tolerance(nSpeed);
        for (const CRecordBean& s : segments) {
            if (s.end - T < lStarTime)
                continue;
            const bool holds = s.begin <= lStarTime && s.end >= lStarTime;
            if (!found || holds) {
                found = true;
                begin = std::max<qint64>(s.begin, lStarTime);
                end = std::min<qint64>(s.end, file.end);
                segment = s.segmentId;
            } else if (s.begin >= file.end || s.segmentId != segment) {
                // The run ends at the file's end or at a change of segment, whichever comes first.
                break;
            } else {
                end = std::min<qint64>(s.end, file.end);
            }
        }
    } else {
        const int T = Tolerance(nSpeed);
        // The mirror image: from the last segment back, with the start time as the upper limit of
        // the range and the file's begin as the lower one.
        for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
            const CRecordBean& s = *it;
            if (s.begin - T > lStarTime)
                continue;
            const bool holds = s.begin <= lStarTime && s.end >= lStarTime;
            if (!found || holds) {
                found = true;
                begin = std::max<qint64>(s.begin, file.begin);
                end = std::min<qint64>(s.end, lStarTime);
                segment = s.segmentId;
            } else if (s.end <= file.begin || s.segmentId != segment) {
                break;
            } else {
                begin = std::max<qint64>(s.begin, file.begin);
            }
        }
    }
    if (!found) {
        emit finish_playback(file.chnId, 0, quint32(file.src));
        return;
    }
    CVideoRecordParam param;
    param.segmentId = static_cast<unsigned int>(segment);
    param.chnId = file.chnId;
    param.begin = int(begin);
    param.end = int(end);
    // With a segment of 100 to 400 and no start time, forward play starts at 100 and backward play
    // at 400.
    param.start = lStarTime == 0 ? int(forward ? begin : end) : int(lStarTime);
    param.src = file.src;
    param.type = file.type;
    param.speed = nSpeed;
    param.records = RECORD_LIST{file};
    const int code = svc->AvRecordPlay(pPlayWnd, param);
    // A seek is answered as a seek, with its time; only play without a start time reports the
    // library's code.
    if (lStarTime != 0)
        emit finish_onsetplaypos(lStarTime);
    else
        emit finish_playback(file.chnId, code, quint32(file.src));
}

void VideoBackground::OnPlaybackByFile(CRecordBean file, N_HWND pPlayWnd, qint32 nSpeed)
{
    CVideoRecordParam param;
    param.chnId = file.chnId;
    param.begin = file.begin;
    param.end = file.end;
    // No search here: the file's own bounds are the range, and backward play starts at its end.
    param.start = CCommonUtil::IsPlayForward(nSpeed) == 1 ? file.begin : file.end;
    param.src = file.src;
    param.type = file.type;
    param.speed = nSpeed;
    param.records = RECORD_LIST{file};
    const int code = CServiceManager::GetInstance()->AvRecordPlay(pPlayWnd, param);
    emit finish_fileplayback(file.chnId, code, quint32(file.src));
}

// A day search followed by play in one request. The search signals go out first, so the recordings
// are announced before the play is reported.
void VideoBackground::OnSearchAndPlayback(CSearchRecordInfo info, quint32 ulSearchSrc, QDate oDate,
                                          N_HWND pPlayWnd, qint32 nSpeed, qint32 start)
{
    if (info.channels.size() != 1)
        return;
    const CHN_ID channel = info.channels.front();
    const qint32 type = info.type;
    const DaySearch day = SearchDay(channel, oDate, ulSearchSrc, type);
    if (day.chosen == 0) {
        emit finish_recsearch(channel, day.failed ? 1 : 0, oDate, day.map);
        return;
    }
    // A copy, as the map is shared with the receivers and playback takes its list over.
    RECORD_LIST records = day.map->value(RECORD_SRC_E(day.chosen));
    emit finish_recsearch(channel, 0, oDate, day.map);
    if (day.chosen == RECORD_SRC_CENTER)
        SearchTagsAndLocksOfDay(channel, oDate);
    int dayBegin = 0;
    int dayEnd = 0;
    GetDevDayRange(channel, oDate, dayBegin, dayEnd, int(day.chosen));
    // Only a start inside the day is taken: for a day of 1000 to 2000, 1500 stays, while 0 and
    // 2001 become 1000.
    const int from = start > dayBegin && start <= dayEnd ? start : dayBegin;
    OnPlayback(channel, std::move(records), from, day.chosen, type, pPlayWnd, nSpeed, false);
}

void VideoBackground::OnPlayTrans(N_HWND pPlayWnd, CHN_ID nChnId, N_TIME_T lBeginTime,
                                  N_TIME_T lEndTime, quint32 lPlaySrc, quint32 ulSession)
{
    const int code = CServiceManager::GetInstance()->AvPlayTransByTime(
        pPlayWnd, nChnId, int(lBeginTime), int(lEndTime), int(lPlaySrc), ulSession);
    emit finish_playback(nChnId, code, lPlaySrc);
}

void VideoBackground::OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd)
{
    CServiceManager::GetInstance()->AvSetPlayTime(pPlayWnd, int(lTime));
    emit finish_onsetplaypos(lTime);
}

void VideoBackground::OnGetPlayTime(N_HWND pPlayWnd)
{
    int time = 0;
    // A failed read is answered with 0, so each request gets a reply.
    if (CServiceManager::GetInstance()->AvGetPlayTime(pPlayWnd, time) != 0)
        time = 0;
    emit finish_get_play_time(time);
}

void VideoBackground::OnSyncPlayTime(N_HWND pPlayWnd, N_TIME_T lStdTime, N_TIME_T lThrethold,
                                     qint32 nSpeed)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int current = 0;
    if (svc->AvGetPlayTime(pPlayWnd, current) != 0)
        return;
    const bool forward = CCommonUtil::IsPlayForward(nSpeed) == 1;
    // With a reference of 1000 and a threshold of 2, forward play at 1003 is ahead and gets
    // paused, at 997 it is behind and jumps to 1000, and from 998 to 1002 it is left alone.
    // Backward the sides swap.
    const bool ahead = forward ? current > lStdTime + lThrethold : current < lStdTime - lThrethold;
    const bool behind = forward ? current < lStdTime - lThrethold : current > lStdTime + lThrethold;
    if (ahead) {
        svc->AvPausePlay(pPlayWnd, 1);
    } else if (behind) {
        // Back to the reference, as forward play does.
        svc->AvSetPlayTime(pPlayWnd, int(lStdTime));
        svc->AvSpeedPlay(pPlayWnd, nSpeed);
    }
}

void VideoBackground::OnSetPlaySpeed(N_HWND pPlayWnd, qint32 nSpeed)
{
    CServiceManager::GetInstance()->AvSpeedPlay(pPlayWnd, nSpeed);
}

void VideoBackground::OnPausePlay(N_HWND pPlayWnd, bool bPause)
{
    CServiceManager::GetInstance()->AvPausePlay(pPlayWnd, bPause ? 1 : 0);
}

void VideoBackground::OnStepBack(N_HWND pPlayWnd)
{
    CServiceManager::GetInstance()->AvStepBack(pPlayWnd);
}

void VideoBackground::OnStepForward(N_HWND pPlayWnd)
{
    CServiceManager::GetInstance()->AvStepForward(pPlayWnd);
}

void VideoBackground::OnAddTag(CPlaybackTagInfo tag, quint32 src)
{
    // The library gives the added tag its id.
    auto added = std::make_shared<CPlaybackTagInfo>(std::move(tag));
    // A copy of its own, so that the text argument does not point into the tag being filled in.
    const std::string text = added->strText;
    const int code = CServiceManager::GetInstance()->AvAddChnTag(*added, tagRecordSrc(src), text);
    // Worked out before the emit, which moves added away.
    const QDate date = LocalDateOf(added->chnId, added->nTime);
    emit finish_addtag(code, date, std::move(added));
}

// bNoDate picks the form of the signal: one without a day, or one with the local day of the tag's
// time.
void VideoBackground::OnModifyOrDelTag(CPlaybackTagInfo tag, bool bDel, bool bNoDate)
{
    auto changed = std::make_shared<CPlaybackTagInfo>(std::move(tag));
    CServiceManager* svc = CServiceManager::GetInstance();
    const int code = bDel ? svc->AvDeleteTag(*changed, SVC_RECORD_SRC_CENTER)
                          : svc->AvModifyTagName(*changed, SVC_RECORD_SRC_CENTER);
    if (bNoDate) {
        emit finish_modify_del(code, std::move(changed), bDel);
    } else {
        const QDate date = LocalDateOf(changed->chnId, changed->nTime);
        emit finish_modify_del(code, date, std::move(changed), bDel);
    }
}

void VideoBackground::OnAddLock(CPlaybackLockInfo lock)
{
    auto added = std::make_shared<CPlaybackLockInfo>(std::move(lock));
    const int code = CServiceManager::GetInstance()->AvAddRecordLock(*added);
    emit finish_addlock(code, std::move(added));
}

void VideoBackground::OnDelLock(CPlaybackLockInfo lock)
{
    auto removed = std::make_shared<CPlaybackLockInfo>(std::move(lock));
    const int code = CServiceManager::GetInstance()->AvDeleteReordLock(*removed);
    emit finish_dellock(code, std::move(removed));
}

// ---------------------------------------------------------------------------
// Instant playback and local files

void VideoBackground::OnInstantPlayback(N_HWND pPlayWnd, CHN_ID lChnId, qint32 nSpeed)
{
    // Seconds to go back: five and a half minutes.
    constexpr int kSpan = 330;
    CServiceManager* svc = CServiceManager::GetInstance();
    // A time of 0 counts as none given, and the computer's clock stands in.
    N_TIME_T now = svc->DevGetCurrentTime(SvcDeviceOfChannel(lChnId));
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    // The device's clock is a moment; its recordings count its wall clock.
    CDevTimeCfg cfg;
    GetDevTimeCfg(lChnId, cfg);
    int t = int(now);
    // Changes t in place, so it must come before the search bounds are taken from t.
    CCommonUtil::SwitchTimeToDev(cfg, t);
    RECORD_LIST records;
    const int code = svc->AvSearchRecord(lChnId, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL, t - kSpan,
                                         t, records);
    const bool found = code == 0 && !records.empty();
    // Sent before play begins, and alone when nothing was found; otherwise the span follows, then
    // the outcome of the play.
    emit finish_instant_playback(code, found);
    if (!found)
        return;
    emit instant_span(lChnId, t - kSpan, t);
    // Play is asked for from the earliest point searched: for t of 10000 that is 9670, and if the
    // first record begins at 9800, forward play starts there.
    OnPlayback(lChnId, std::move(records), t - kSpan, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, pPlayWnd,
               nSpeed, false);
}

void VideoBackground::OnPlayLocalFile(N_HWND pPlayWnd, QString strPath)
{
    emit finish_localfile(CServiceManager::GetInstance()->AvFilePlay(pPlayWnd, strPath), strPath);
}

#include "moc_video_background.cpp"
