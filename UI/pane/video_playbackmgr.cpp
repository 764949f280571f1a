/*
 * Drives the playback of one pane: a request updates the state kept here and goes out as a signal,
 * and the matching OnFinish slot stores the answer by date and emits a refresh for the pane.
 * Playing runs in two modes told apart by m_replayFlag: lowered, positions are looked up in the
 * day's recordings in m_records; raised, they belong to the single record or span in m_current,
 * which also sets the slider's scale. Searches for a day's recordings are numbered when sent, and
 * their answers must be checked against those numbers before they touch the state. The slider
 * clock starts only when the pane is in recorded play and m_sliderFlag is up, so the flag has to
 * be set before UpdatePlayTimer runs.
 */
#include "pane/video_playbackmgr.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "common/playback_family.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/video_play_status_bean.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

#include <QTime>

#include <algorithm>
#include <memory>

namespace {

const char kVideoPlaybackmgrLogSrc[] = "UI/video_playbackmgr";
// The order is the precedence in SelectRecordSource: the first source with a recording inside the
// day wins.
const int kSources[] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP};

// The answer of a search over several channels, each channel's list put in
// the order `Lists` keeps; the answer itself is freed.
template<typename Lists, typename Map> Map SortedCopy(const std::shared_ptr<const Map>& map)
{
    // The shared answer is const and sorting works in place, so a copy is sorted. A null answer
    // becomes an empty map.
    Map copy = map ? *map : Map();
    for (auto& entry : copy)
        Lists::Sort(entry.second);
    return copy;
}

// The local days a locked span touches.
QList<QDate> DaysOf(const CPlaybackLockInfo& lock)
{
    // A span from 23:50 on the 3rd to 00:10 on the 4th gives both days, so the lock can be kept
    // under each. An invalid begin date, or an end date before the begin date, gives an empty
    // list.
    QList<QDate> days;
    const QDate last = DevTimeToLocal(lock.chnId, lock.nEnd, 0).date();
    for (QDate d = DevTimeToLocal(lock.chnId, lock.nBegin, 0).date(); d.isValid() && d <= last;
         d = d.addDays(1))
        days << d;
    return days;
}

} // namespace

VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hwnd, int pane,
                                   QObject* parent)
    : QObject(parent)
    , m_hwnd(hwnd)
    , m_pane(pane)
    , m_status(status)
    , m_date(QDate::currentDate())
{
    VideoBackground::RegisterTypes();
}

VideoPlaybackMgr::~VideoPlaybackMgr()
{
    // The timer is made on first use in UpdatePlayTimer, so it may still be null here. Deleting it
    // also takes it off this object's child list, so QObject does not delete it a second time.
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
    }
}

// --- Records and playing ---------------------------------------------------

VideoPlaybackMgr::PendingSearch& VideoPlaybackMgr::PushDaySearch()
{
    // Call this once for each day search, ahead of its emit, so that the number is queued before
    // the answer can come. Example: two searches in a row take 1 and 2 and leave m_validFrom at 2;
    // the answer to the first pops 1, which is below 2, and is dropped, while the second pops 2
    // and is used.
    PendingSearch pending;
    pending.seq = m_nextSearch++;
    // A newer day search makes the answers of the older ones stale.
    m_validFrom = pending.seq;
    m_pendingSearches.push_back(std::move(pending));
    return m_pendingSearches.back();
}

bool VideoPlaybackMgr::TakeDaySearchAnswer()
{
    if (m_pendingSearches.empty())
        return true; // an answer the engine did not ask for: no order to check
    // The front number belongs to the answer at hand because answers come in request order. It has
    // to be popped for stale and failed answers too, or the later answers would be matched with
    // the wrong numbers.
    const quint64 seq = m_pendingSearches.front().seq;
    m_pendingSearches.pop_front();
    return seq >= m_validFrom;
}

bool VideoPlaybackMgr::GetRecordsOfDate(const QDate& date, RecSrcMap& out, int family)
{
    m_date = date;
    out.clear();
    // Without a channel there is nothing to search, so the caller gets an empty map and true, and
    // no answer will follow.
    if (m_channel < 0)
        return true;
    const auto it = m_records.constFind(date);
    // A date cached with an empty map counts as found, so a day known to have no recordings is not
    // searched again.
    if (it != m_records.constEnd()) {
        out = *it;
        emit reset_panel();
        return true;
    }
    PushDaySearch();
    emit search_record(m_channel, date, family == PlaybackFamily::LOCAL ? 8u : 7u, m_recordType);
    return false;
}

void VideoPlaybackMgr::SearchRecord(CHN_ID channel, uint mask, int type, const QDate& date)
{
    // The type is kept for the searches that GetRecordsOfDate and PlayAtTime start later. The
    // channel and date are not taken over here but when the answer arrives in OnFinishRecSearch.
    m_recordType = type;
    PushDaySearch();
    emit search_record(channel, date, mask, type);
}

void VideoPlaybackMgr::SearchAndPlay(CHN_ID channel, uint mask, int type, const QDate& date)
{
    // With both flags down, SeekTo goes through PlayAtTime instead of replaying m_current, and
    // UpdatePlayTimer starts no slider clock.
    m_sliderFlag = false;
    m_replayFlag = false;
    m_recordType = type;
    CSearchRecordInfo info;
    info.channels.push_back(channel);
    info.type = type;
    PushDaySearch();
    emit search_and_playback(info, mask, date, m_hwnd, m_status->status.nPlaySpeed, 0);
}

void VideoPlaybackMgr::SelectRecordSource(const QDate& date, int& source)
{
    // A source already in play is kept without looking at the date's recordings. The search below
    // runs only while m_source is none of these three.
    if (m_source == RECORD_SRC_CENTER || m_source == RECORD_SRC_DEVICE
        || m_source == RECORD_SRC_BACKUP) {
        source = m_source;
        return;
    }
    int dayBegin = 0;
    int dayEnd = 0;
    GetDevDayRange(m_channel, date, dayBegin, dayEnd, 0);
    const auto it = m_records.constFind(date);
    if (it == m_records.constEnd()) {
        UiLog(3, kVideoPlaybackmgrLogSrc, __LINE__,
              QStringLiteral("fail find Chn record [%1]  playSrc[%2]")
                  .arg(date.toString(Qt::TextDate))
                  .arg(source));
        // On this path, and when no recording overlaps the day, the caller's source is left as it
        // was passed in.
        return;
    }
    for (int src : kSources) {
        const auto list = it->constFind(RECORD_SRC_E(src));
        if (list == it->constEnd())
            continue;
        for (const CRecordBean& r : *list) {
            // Both ends count here: with a day of 1000..2000, a recording of 900..1000 is enough
            // to choose its source.
            if (r.end >= dayBegin && r.begin <= dayEnd) {
                source = src;
                return;
            }
        }
    }
}

// Unlike GetRecordsOfDate, a lookup here moves no date and emits nothing, and on a miss out is
// left untouched.
bool VideoPlaybackMgr::HasCachedDate(const QDate& date, RecSrcMap& out) const
{
    const auto it = m_records.constFind(date);
    if (it == m_records.constEnd())
        return false;
    out = *it;
    return true;
}

void VideoPlaybackMgr::LoadRecordMap(CHN_ID channel, const QDate& date, const RecSrcMap& map)
{
    // The cache is keyed by date alone, so the days of another channel must go before the new
    // channel's are added.
    if (channel != m_channel)
        m_records.clear();
    m_channel = channel;
    m_date = date;
    // The entry is created even when map is empty, which marks the day as searched. A source
    // present in map replaces the cached list of that source; the other sources of the day stay.
    RecSrcMap& cached = m_records[date];
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        cached.insert(it.key(), it.value());
}

bool VideoPlaybackMgr::HasRecordOfSource(const QDate& date, int source)
{
    const auto it = m_records.constFind(date);
    // A day that was not searched yet returns false silently. sig_norecord goes out only for a
    // cached day that has nothing from this source.
    if (it == m_records.constEnd())
        return false;
    const auto list = it->constFind(RECORD_SRC_E(source));
    if (list != it->constEnd() && !list->empty())
        return true;
    emit sig_norecord();
    return false;
}

// Answers for m_date from the cache alone, so a day that is not cached also counts as having no
// record.
bool VideoPlaybackMgr::NoRecordOnDate()
{
    const auto it = m_records.constFind(m_date);
    if (it == m_records.constEnd() || it->isEmpty())
        return true;
    for (int src : {1, 2, 4, 8}) {
        const auto list = it->constFind(RECORD_SRC_E(src));
        if (list == it->constEnd())
            continue;
        int dayBegin = 0;
        int dayEnd = 0;
        // The day's range in device seconds is asked for per source, so it has to be worked out
        // inside the loop.
        GetDevDayRange(m_channel, m_date, dayBegin, dayEnd, src);
        for (const CRecordBean& r : *list) {
            // The comparison is strict: with a day of 1000..2000, a recording of 900..1000 only
            // touches the day and does not count, while 900..1001 does.
            if (r.end > dayBegin && r.begin < dayEnd)
                return false;
        }
    }
    return true;
}

void VideoPlaybackMgr::PlayAtTime(int time, int source, int speed, bool smart, bool force)
{
    // 0 is the value m_source has while nothing plays, so a SeekTo on a closed pane ends here
    // without a request.
    if (m_channel < 0 || source == 0 || source == 0xFFFF)
        return;
    const CPlayStatusBean& st = m_status->status;
    // A time inside the run already playing from the same source needs only a seek. With a run of
    // 1000..4600, time 2000 sends set_play_pos and time 5000 goes on to the lookup below. Speed
    // and smart have no effect on this path; force skips it.
    if (!force && source == m_source && st.nBeginTime <= time && time <= st.nEndTime) {
        emit set_play_pos(time, m_hwnd);
        return;
    }
    m_sliderFlag = false;
    m_replayFlag = false;
    m_status->status.nPlaySpeed = speed;
    // The day is taken from the requested time and not from m_date, so a time on another day finds
    // that day's recordings.
    const QDate date = DevTimeToLocal(m_channel, time, source).date();
    const auto it = m_records.constFind(date);
    if (it != m_records.constEnd()) {
        const auto list = it->constFind(RECORD_SRC_E(source));
        if (list != it->constEnd()) {
            emit play_record(m_channel, *list, time, quint32(source), m_recordType, m_hwnd, speed,
                             smart);
            return;
        }
        // A smart request stops here only when the day is cached without this source. A day that
        // is not cached at all is still searched below, smart or not.
        if (smart)
            return;
        UiLog(3, kVideoPlaybackmgrLogSrc, __LINE__,
              QStringLiteral("chn[%1] of src [%2] no record").arg(m_channel).arg(source));
    }
    CSearchRecordInfo info;
    info.channels.push_back(m_channel);
    info.type = m_recordType;
    PushDaySearch();
    // The day was not searched in this source yet: it plays from the time
    // asked for once found, not from the day's begin.
    emit search_and_playback(info, quint32(source), date, m_hwnd, speed, time);
}

void VideoPlaybackMgr::PlayAtDateTime(const QDateTime& time, int source, int speed, bool smart,
                                      bool force)
{
    PlayAtTime(LocalToDevTime(m_channel, time, 0), source, speed, smart, force);
}

void VideoPlaybackMgr::SeekTo(int time, bool smart, bool force)
{
    if (m_replayFlag) {
        // In replay mode the time belongs to the record in m_current. PlayRecord raises
        // m_sliderFlag itself, so the flag can only be lowered after the call.
        PlayRecord(m_current.first, time);
        m_sliderFlag = false;
        return;
    }
    PlayAtTime(time, m_source, m_status->status.nPlaySpeed, smart, force);
}

void VideoPlaybackMgr::PlayRecordList(CHN_ID channel, const RECORD_LIST& list, int begin, int end)
{
    m_channel = channel;
    m_sliderFlag = true;
    m_replayFlag = true;
    m_spanFollowed = false;
    // The span becomes the slider's scale, 0 at begin and 1000 at end, and begin is also the time
    // from which the worker is asked to play.
    m_current.first.begin = begin;
    m_current.first.end = end;
    emit play_record(channel, list, begin, m_hwnd, PLAYBACK_SPEED_NORMAL);
}

void VideoPlaybackMgr::FollowRecordList(CHN_ID channel, N_TIME_T begin, N_TIME_T end)
{
    m_channel = channel;
    m_sliderFlag = true;
    m_replayFlag = true;
    m_spanFollowed = true;
    // The span is of the device's recordings of every type (instant playback):
    // a position past the run the player holds is played from them again.
    CRecordBean span;
    span.chnId = channel;
    span.begin = int(begin);
    span.end = int(end);
    span.src = SVC_RECORD_SRC_DEVICE;
    span.type = RECORD_TYPE_ALL;
    m_current.first = span;
    m_current.second.clear();
    // The play state may have come first: the clock starts now, or with it.
    UpdatePlayTimer();
}

void VideoPlaybackMgr::PlayRecord(const CRecordBean& record, int time)
{
    m_sliderFlag = true;
    m_replayFlag = true;
    m_spanFollowed = false;
    // Time 0 starts a new record and forgets the segments of the old one. With another time the
    // record argument is not used: m_current is played again from that time, which is how SeekTo
    // and OnSetPlayPos call it.
    if (time == 0) {
        m_current.first = record;
        m_current.second.clear();
    }
    // The worker gets its own copy, so later changes to m_current do not reach it. The segments
    // that OnFinishSearch stores for the current record travel along the next time it is played
    // from a time other than 0.
    emit play_record(std::make_shared<const FilePair>(m_current), time, m_hwnd,
                     m_status->status.nPlaySpeed);
}

void VideoPlaybackMgr::PlayRecordFile(const CRecordBean& record)
{
    m_sliderFlag = true;
    m_spanFollowed = false;
    m_current.first = record;
    m_current.second.clear();
    emit sigPlayRecordByFile(m_current.first, m_hwnd, m_status->status.nPlaySpeed);
}

// Pending numbers stay queued, since answers still on their way must each pop their own. With
// searches 1 to 3 sent, m_nextSearch is 4; taking it as m_validFrom drops those three answers and
// lets the next search through.
void VideoPlaybackMgr::ClosePlayback()
{
    m_channel = -1;
    m_source = 0;
    // Answers of the searches made so far belong to the closed playback.
    m_validFrom = m_nextSearch;
    m_records.clear();
    // GetPlayDate may move m_date to the day being played, so it comes before the tag and lock
    // signals, which carry m_date.
    emit refresh_record(GetPlayDate(), RecSrcMap(), m_pane);
    m_tags.Clear();
    // The signal takes a non-const reference, so the empty list needs a variable of its own; the
    // lock list below is the same.
    RECORDTAG_LIST noTags;
    emit refresh_recordTags(m_date, noTags, m_pane);
    m_locks.Clear();
    RECORDLOCK_LIST noLocks;
    emit refresh_recordLocks(m_date, noLocks, m_pane);
    emit finish_setchannel();
    emit finish_close_playback();
    emit set_err_msg(0);
}

QDate VideoPlaybackMgr::GetPlayDate()
{
    int time = 0;
    // The player is asked only in recorded play. If that fails or gives time 0, the last known
    // date is returned. A good answer also updates m_date, so this getter changes state.
    if (m_status->status.nPlayStatus == PlayState::RECORDED
        && CServiceManager::GetInstance()->AvGetPlayTime(m_hwnd, time) == 0 && time > 0)
        m_date = DevTimeToLocal(m_channel, time, 0).date();
    return m_date;
}

void VideoPlaybackMgr::OnFinishRecSearch(CHN_ID channel, qint32 code, QDate date, RecSrcMapPtr map)
{
    // This comes ahead of the error check, as a failed answer uses up its number too.
    if (!TakeDaySearchAnswer()) {
        // Asked before a close or a newer search: the pane shows none of it.
        return;
    }
    m_channel = channel;
    m_date = date;
    // Nothing is cached on failure, so a later GetRecordsOfDate searches the day again unless an
    // earlier answer had already stored it.
    if (code != 0) {
        emit set_err_msg(code);
        return;
    }
    auto it = m_records.find(date);
    if (it == m_records.end()) {
        // A null map is stored as an empty day, which marks the day as searched.
        m_records.insert(date, map ? *map : RecSrcMap());
    } else {
        // A search for one source adds to what others found: a day cached with centre recordings
        // keeps them when a device search answers, and only the device entry is replaced.
        if (map)
            for (auto src = map->constBegin(); src != map->constEnd(); ++src)
                it->insert(src.key(), src.value());
    }
    // The signal passes a reference, so a copy is sent: a receiver that calls back and changes
    // m_records cannot alter the map that later receivers read.
    const RecSrcMap merged = m_records.value(date);
    emit refresh_record(date, merged, m_pane);
    emit set_err_msg(0);
}

void VideoPlaybackMgr::OnFinishPlayback(CHN_ID channel, qint32 code, quint32 source)
{
    // Channel and source are stored before the signals, so a receiver that reads them back through
    // the getters gets the new values.
    m_channel = channel;
    m_source = int(source);
    emit set_err_msg(code);
    emit finish_playback(RECORD_SRC_E(source), m_pane);
    emit finish_playback();
    if (code == 0) {
        // 6 is the record type that SmartSearch sets.
        if (m_recordType == 6)
            emit smartplay_success();
        if (m_sliderFlag)
            emit refresh_slider(0);
    }
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID channel, qint32 code, quint32 source)
{
    m_channel = channel;
    m_source = int(source);
    if (code == 0)
        emit refresh_slider(0);
    emit set_err_msg(code);
}

void VideoPlaybackMgr::OnFinishSearch(FilePairPtr pair)
{
    // Only the segments of the record still current are kept.
    if (pair && pair->first == m_current.first)
        m_current.second = pair->second;
}

void VideoPlaybackMgr::FollowFile()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Starts at 1 so that the span is 0..1 rather than empty if the player does not fill it in;
    // OnTimeOut skips an empty span.
    int length = 1;
    svc->AvGetFileTime(m_hwnd, &length);
    CRecordBean fresh;
    fresh.begin = 0;
    fresh.end = length;
    m_current.first = fresh;
    tagPlaybackSpeed speed = PLAYBACK_SPEED_NORMAL;
    svc->AvGetPlaySpeed(m_hwnd, speed);
    // The player's own speed wins over the one in the status. While the pane is idle neither the
    // status nor the worker is told.
    if (int(speed) != m_status->status.nPlaySpeed
        && m_status->status.nPlayStatus != PlayState::IDLE) {
        m_status->status.nPlaySpeed = int(speed);
        emit set_play_speed(m_hwnd, int(speed));
    }
    // The flags must be up before UpdatePlayTimer, which returns without starting the clock while
    // m_sliderFlag is down.
    m_sliderFlag = true;
    m_replayFlag = true;
    UpdatePlayTimer();
}

// --- Clock and slider --------------------------------------------------------

bool VideoPlaybackMgr::IsPlayTimerRunning() const
{
    return m_timer && m_timer->isActive();
}

void VideoPlaybackMgr::UpdatePlayTimer()
{
    // Clip and lock marks are times within the recording being played, so leaving recorded play
    // drops them along with the clock.
    if (!PlayState::isRecorded(m_status->status.nPlayStatus)) {
        ResetClip();
        ResetLock();
        StopPlayTimer();
        return;
    }
    // A lowered flag only keeps the clock from being started; one already running goes on until
    // StopPlayTimer.
    if (!m_sliderFlag)
        return;
    if (!m_timer) {
        m_timer = new ClockTimer(this);
        m_timer->setInterval(1000);
        connect(m_timer, &ClockTimer::timeout, this, &VideoPlaybackMgr::OnTimeOut);
    }
    if (!m_timer->isActive())
        m_timer->start();
}

void VideoPlaybackMgr::StopPlayTimer()
{
    // The -1 goes out only when a running clock is stopped, so repeated calls are silent.
    if (m_timer && m_timer->isActive()) {
        m_timer->stop();
        emit refresh_slider(-1);
    }
}

void VideoPlaybackMgr::OnTimeOut()
{
    int t = 0;
    if (CServiceManager::GetInstance()->AvGetPlayTime(m_hwnd, t) != 0)
        return;
    const int begin = m_current.first.begin;
    const int end = m_current.first.end;
    // An empty span would divide by zero below.
    if (end == begin)
        return;
    // The position is in thousandths of the span: with 1000..4600 and a play time of 1900 it is
    // 900 * 1000 / 3600 = 250. The product is widened to 64 bits because an int overflows once the
    // difference passes 2147483 seconds.
    emit refresh_slider(int((qint64(t) - begin) * 1000 / (qint64(end) - begin)));
}

void VideoPlaybackMgr::OnSetPlayPos(int position)
{
    const int begin = m_current.first.begin;
    const int end = m_current.first.end;
    // The inverse of OnTimeOut: position 250 of 1000..4600 gives 1000 + 3600 * 250 / 1000 = 1900.
    // One slider step there is 3.6 seconds, cut to whole seconds.
    const int t = int(begin + (qint64(end) - begin) * position / 1000);
    const CPlayStatusBean& st = m_status->status;
    // A position in the run of recordings the worker plays is a seek; any
    // other is played again from the recordings at that time. The pane's
    // status may not tell the run of a followed span yet (its event comes
    // after the play starts): until it does, the span stands for it, as
    // replaying would lose the seek. Once told, the run decides: a span over
    // an hour's end plays as the run of its first hour only, and the player
    // refuses a seek past it.
    const bool runKnown = st.nBeginTime < st.nEndTime;
    const bool inRun = runKnown ? st.nBeginTime <= t && t <= st.nEndTime
                                : m_spanFollowed && begin <= t && t <= end;
    if (inRun)
        emit set_play_pos(t, m_hwnd);
    else
        PlayRecord(m_current.first, t);
}

void VideoPlaybackMgr::SliderTimeOut(QPoint point, int position)
{
    const int begin = m_current.first.begin;
    const int end = m_current.first.end;
    // Uses the same mapping as OnSetPlayPos but only asks for a preview; the play position does
    // not move.
    emit playback_preview(N_TIME_T(begin + (qint64(end) - begin) * position / 1000), point);
}

void VideoPlaybackMgr::MouseOnSliderMove()
{
    emit playback_preview_hide();
}

void VideoPlaybackMgr::RequestPlayTime()
{
    if (m_channel < 0)
        return;
    // In recorded play the time comes back later through OnFinishGetPlayTime; otherwise 0 is
    // reported at once. Without a channel nothing is reported.
    if (PlayState::isRecorded(m_status->status.nPlayStatus))
        emit get_play_time(m_hwnd);
    else
        emit refresh_play_time(0, m_pane);
}

void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T time)
{
    emit refresh_play_time(time, m_pane);
}

void VideoPlaybackMgr::OnSetPlayPosDone(N_TIME_T time)
{
    emit finish_setplaypos(time);
}

// --- Speed, pause, synchronous play -------------------------------------

void VideoPlaybackMgr::SetPlaySpeed(int code)
{
    if (code == m_status->status.nPlaySpeed || m_status->status.nPlayStatus == PlayState::IDLE)
        return;
    // The status takes the new speed at once, so asking for the same speed again sends no second
    // request.
    m_status->status.nPlaySpeed = code;
    emit set_play_speed(m_hwnd, code);
}

void VideoPlaybackMgr::PausePlay(bool pause)
{
    emit pause_play(m_hwnd, pause);
}

void VideoPlaybackMgr::SetSync(bool on)
{
    emit sig_setsync(on);
}

void VideoPlaybackMgr::SyncPlayTime(int source, const QDateTime& time, int threshold, int speed)
{
    const int devTime = LocalToDevTime(m_status->status.lChnId, time, 0);
    const CPlayStatusBean& st = m_status->status;
    int p = 0;
    // What is tested is the pane's own position, not the requested time: a pane playing inside its
    // run is only asked to adjust, and any other is started at the requested time. The order
    // matters, since p is meaningful only after AvGetPlayTime succeeds.
    if (PlayState::isRecorded(st.nPlayStatus)
        && CServiceManager::GetInstance()->AvGetPlayTime(m_hwnd, p) == 0 && st.nBeginTime <= p
        && p <= st.nEndTime) {
        emit sync_play_time(m_hwnd, devTime, threshold, speed);
        return;
    }
    m_date = time.date();
    PlayAtTime(devTime, SyncSource(source, devTime), speed, false, false);
    emit reset_panel();
}

int VideoPlaybackMgr::SyncSource(int asked, int devTime) const
{
    // The common clock names one source for every pane, but a pane whose
    // recordings of the day another source found (a real camera's, kept by
    // the centre) plays on from that one: asking the named source again
    // would search the day anew at every report.
    const auto day = m_records.constFind(DevTimeToLocal(m_channel, devTime, asked).date());
    // An uncached day keeps the asked source, so PlayAtTime will search it. The test is for the
    // source's entry, so an empty list counts as found too.
    if (day == m_records.constEnd() || day->contains(RECORD_SRC_E(asked)))
        return asked;
    // If source A is asked for, the day holds only B and the pane plays B, the answer is B. If the
    // pane plays a source the day does not hold either, it stays A.
    return m_source != 0 && day->contains(RECORD_SRC_E(m_source)) ? m_source : asked;
}

// --- Clip and lock marking ---------------------------------------------

void VideoPlaybackMgr::ShowPopup(int kind, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text));
}

void VideoPlaybackMgr::ResetClip()
{
    // -1 means that no begin is marked; MarkClip tests for it when the clip ends.
    m_clipBegin = -1;
    m_status->SetClipping(false);
    emit resetDownloadStatus(m_pane);
}

void VideoPlaybackMgr::ResetLock()
{
    m_status->SetLockPending(false);
    emit setBtnLockStatus(false);
    m_lockBegin = -1;
    emit setRecordLockBeginTime(-1, m_pane);
}

bool VideoPlaybackMgr::ReadPlayTime(int& time)
{
    if (CServiceManager::GetInstance()->AvGetPlayTime(m_hwnd, time) == 0)
        return true;
    ShowPopup(1, tr("Failed to get playing time."));
    return false;
}

// A clip takes two calls: start at 1200 stores the begin, and the end call at 1500 emits
// record_cut(1200, 1500). Cancel is looked at first and overrides the other arguments.
void VideoPlaybackMgr::MarkClip(bool start, bool cancel, bool useGiven, int given)
{
    if (cancel) {
        ResetClip();
        return;
    }
    int time = given;
    // The time is read before any state changes, so a failed read leaves an open clip open and the
    // user can try again.
    if (!useGiven && !ReadPlayTime(time))
        return;
    m_status->SetClipping(start);
    if (start) {
        // Clip and lock marking exclude each other: starting one drops the other's open begin,
        // here and in MarkLock.
        if (m_status->IsLockPending())
            ResetLock();
        m_clipBegin = time;
        emit setDownloadBeginTime(time, m_pane);
        return;
    }
    // The begin is taken out and cleared before record_cut, so a receiver finds no clip open and a
    // second end call without a new start is refused.
    const int oldBegin = m_clipBegin;
    m_clipBegin = -1;
    emit resetDownloadStatus(m_pane);
    if (oldBegin != -1 && m_status->status.lChnId != -1 && time != -1)
        emit record_cut(oldBegin, time);
    else
        ShowPopup(1, tr("Invalid parameters."));
}

// Works like MarkClip with its own begin mark: start at 1200 and end at 1500 emit
// record_Lock(1200, 1500), and a failed time read changes nothing.
void VideoPlaybackMgr::MarkLock(bool start, bool cancel, bool useGiven, int given)
{
    if (cancel) {
        ResetLock();
        return;
    }
    int time = given;
    if (!useGiven && !ReadPlayTime(time))
        return;
    m_status->SetLockPending(start);
    if (start) {
        if (m_status->clipping) {
            m_clipBegin = -1;
            m_status->SetClipping(false);
            emit resetDownloadStatus(m_pane);
        }
        m_lockBegin = time;
        emit setRecordLockBeginTime(time, m_pane);
        return;
    }
    const int oldBegin = m_lockBegin;
    m_lockBegin = -1;
    emit setRecordLockBeginTime(-1, m_pane);
    // An end without a start, a pane without a channel or a time of -1 shows the popup and sends
    // no request.
    if (oldBegin != -1 && m_status->status.lChnId != -1 && time != -1)
        emit record_Lock(oldBegin, time);
    else
        ShowPopup(1, tr("Invalid parameters."));
}

// --- Tags ----------------------------------------------------------------

bool VideoPlaybackMgr::Succeeded(qint32 code)
{
    if (code != 0)
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
    return code == 0;
}

// One lookup for tags and locks. The body can stand here because its two callers, GetTagsOfDate
// and GetLocksOfDate, are in the same source file.
template<typename Lists, typename List>
bool VideoPlaybackMgr::KeptOfDate(const Lists& lists, const QDate& date, List& out)
{
    m_date = date;
    out.clear();
    // True with an empty list keeps the callers from sending a search for channel -1.
    if (m_channel < 0)
        return true;
    if (!lists.Lookup(date, out))
        return false;
    emit reset_panel();
    return true;
}

void VideoPlaybackMgr::GetTagsOfDate(const QDate& date, RECORDTAG_LIST& out)
{
    // No PushDaySearch here: tag and lock answers do not go through TakeDaySearchAnswer, so a
    // number queued for them would be popped by the next record answer.
    if (!KeptOfDate(m_tags, date, out))
        emit search_tags(m_channel, date, 1u);
}

void VideoPlaybackMgr::SearchTags(CHN_ID channel, const QDate& date, int source)
{
    emit search_tags(channel, date, quint32(source));
}

void VideoPlaybackMgr::SearchTagsOfChannels(const QList<CHN_ID>& channels, int source,
                                            const QDateTime& begin, const QDateTime& end,
                                            const QString& name)
{
    emit search_tags(channels, begin, end, quint32(source), name);
}

void VideoPlaybackMgr::OnFinishTagSearch(qint32 code, QDate date, TagListPtr list)
{
    if (code == 0 && list) {
        // Store hands back the list kept in m_tags and the signal passes it by reference, so
        // receivers work on the kept list itself.
        RECORDTAG_LIST& kept = m_tags.Store(date, *list);
        m_date = date;
        emit refresh_recordTags(date, kept, m_pane);
    }
}

void VideoPlaybackMgr::OnFinishTagsSearch(TagMapPtr map)
{
    // Results over several channels are passed on without entering m_tags, which holds days by
    // date only. The type of m_tags merely supplies the sort order.
    TagMap copy = SortedCopy<decltype(m_tags)>(map);
    emit refresh_recordTags(copy);
}

void VideoPlaybackMgr::AddTag(const CPlaybackTagInfo& tag, uint source)
{
    emit add_tag(tag, source);
}

void VideoPlaybackMgr::OnFinishAddTag(qint32 code, QDate date, TagInfoPtr tag)
{
    if (!tag || !Succeeded(code))
        return;
    // The answer is const while add_taginfo takes a non-const reference, so receivers get a local
    // copy.
    CPlaybackTagInfo added = *tag;
    RECORDTAG_LIST& kept = m_tags.Insert(date, added);
    emit add_taginfo(added, m_pane);
    emit refresh_recordTags(date, kept, m_pane);
}

void VideoPlaybackMgr::ModifyOrDeleteTag(const CPlaybackTagInfo& tag, bool del, bool many)
{
    emit modify_del_tag(tag, del, many);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(qint32 code, QDate date, TagInfoPtr tag, bool del)
{
    if (!tag || !Succeeded(code))
        return;
    // This check is what allows the result of Find to be dereferenced below.
    if (!m_tags.Contains(date)) {
        UiLog(3, kVideoPlaybackmgrLogSrc, __LINE__,
              QStringLiteral("modify del tag not find in map"));
    } else {
        RECORDTAG_LIST& list = *m_tags.Find(date);
        // The tag is matched by its id because a modified tag may differ from the kept one in its
        // other fields.
        auto it = std::find_if(list.begin(), list.end(), [&](const CPlaybackTagInfo& t) {
            return t.strTagId == tag->strTagId;
        });
        if (it != list.end()) {
            if (del)
                list.erase(it);
            else
                *it = *tag;
        }
        emit refresh_recordTags(date, list, m_pane);
    }
}

void VideoPlaybackMgr::OnFinishModifyDelTag(qint32 code, TagInfoPtr tag, bool del)
{
    if (tag && Succeeded(code)) {
        // This overload has no date, so it leaves m_tags alone and only passes the result on.
        CPlaybackTagInfo copy = *tag;
        emit finish_tag_modify(copy, del);
    }
}

// --- Locked recordings -------------------------------------------------

void VideoPlaybackMgr::GetLocksOfDate(const QDate& date, RECORDLOCK_LIST& out)
{
    if (!KeptOfDate(m_locks, date, out))
        emit search_locks(m_channel, date, 1u);
}

void VideoPlaybackMgr::SearchLocks(CHN_ID channel, const QDate& date, int source)
{
    emit search_locks(channel, date, quint32(source));
}

void VideoPlaybackMgr::SearchLocksOfChannels(const QList<CHN_ID>& channels, int source,
                                             const QDateTime& begin, const QDateTime& end)
{
    emit search_locks(channels, begin, end, quint32(source));
}

void VideoPlaybackMgr::OnFinishLockSearch(qint32 code, QDate date, LockListPtr list)
{
    m_date = date;
    if (code == 0 && list) {
        emit refresh_recordLocks(date, m_locks.Store(date, *list), m_pane);
    } else {
        // A failed search shows the day as empty but stores nothing, so GetLocksOfDate does not
        // take the failure for a known empty day.
        RECORDLOCK_LIST empty;
        emit refresh_recordLocks(date, empty, m_pane);
    }
}

void VideoPlaybackMgr::OnFinishLockSearch(LockMapPtr map)
{
    LockMap copy = SortedCopy<decltype(m_locks)>(map);
    emit refresh_recordLocks(copy);
}

void VideoPlaybackMgr::AddLock(const CPlaybackLockInfo& lock)
{
    emit add_lock(lock);
}

void VideoPlaybackMgr::OnFinishAddLock(qint32 code, LockInfoPtr lock)
{
    if (!lock || !Succeeded(code))
        return;
    CPlaybackLockInfo added = *lock;
    // A lock that crosses midnight is inserted under both days, and each day's list is refreshed.
    // add_lockinfo follows once for the whole lock.
    for (const QDate& d : DaysOf(added))
        emit refresh_recordLocks(d, m_locks.Insert(d, added), m_pane);
    emit add_lockinfo(added, m_pane);
}

void VideoPlaybackMgr::DeleteLock(const CPlaybackLockInfo& lock)
{
    emit del_lock(lock);
}

void VideoPlaybackMgr::OnFinishDelLock(qint32 code, LockInfoPtr lock)
{
    if (!lock || !Succeeded(code))
        return;
    CPlaybackLockInfo removed = *lock;
    for (const QDate& d : DaysOf(removed)) {
        // Find gives null for a day whose locks are not kept. The entry is matched by equality
        // with the whole lock, not by an id.
        if (RECORDLOCK_LIST* list = m_locks.Find(d)) {
            auto found = std::find(list->begin(), list->end(), removed);
            if (found != list->end())
                list->erase(found);
        }
        emit finish_del_lock(m_pane, removed);
    }
}

// --- Pictures, alarm records, smart search, month status ----------------

void VideoPlaybackMgr::SearchPictures(const QList<CHN_ID>& channels, const QDateTime& begin,
                                      const QDateTime& end)
{
    emit search_picture(channels, begin, end);
}

void VideoPlaybackMgr::OnFinishSearch(SnapMapPtr map)
{
    SnapMap copy = map ? *map : SnapMap();
    emit refresh_picture(copy);
}

void VideoPlaybackMgr::SearchAlarmRecords(const QList<CHN_ID>& channels, int mask, int type,
                                          const QDateTime& begin, const QDateTime& end)
{
    // Alarm searches take no day search number, as OnFinishAlarmSearch does not check one.
    CSearchRecordInfo info;
    for (CHN_ID c : channels)
        info.channels.push_back(c);
    info.type = type;
    info.begin = begin;
    info.end = end;
    emit search_alarmrec(info, quint32(mask));
}

void VideoPlaybackMgr::OnFinishAlarmSearch(ChnRecMapPtr map)
{
    emit refresh_alarmrecord(map ? *map : ChnRecMap());
}

void VideoPlaybackMgr::SmartSearch(CHN_ID channel, uint mask, const QDate& date,
                                   const N_BOOL* cells, int sensitivity, bool smartOnly)
{
    m_sliderFlag = false;
    m_replayFlag = false;
    m_recordType = 6;
    // A smart search counts as a day search: its answer passes TakeDaySearchAnswer, and it makes
    // earlier day searches stale.
    PushDaySearch();
    // The cells start at 1, so a null pointer searches with the whole area set. Otherwise cells
    // must point to at least kSmartCells values.
    SmartCells area(kSmartCells, 1);
    if (cells)
        std::copy(cells, cells + kSmartCells, area.begin());
    emit record_smartsearch(channel, date, mask, m_hwnd, area, sensitivity, smartOnly);
}

void VideoPlaybackMgr::OnFinishSmartSearch(CHN_ID channel, qint32 code, QDate date,
                                           RecSrcMapPtr map, SmartPairPtr pair, bool smartOnly)
{
    if (!TakeDaySearchAnswer())
        return;
    m_channel = channel;
    m_date = date;
    if (code != 0) {
        emit set_err_msg(code);
        return;
    }
    RecSrcMap report;
    // With smartOnly the ordinary recordings are taken from the cache, and the answer's map serves
    // only if the date is not cached. Without it the answer replaces the cache, and the other days
    // kept there are dropped as well.
    if (smartOnly) {
        const auto it = m_records.constFind(date);
        if (it != m_records.constEnd()) {
            report = *it;
        } else {
            UiLog(4, kVideoPlaybackmgrLogSrc, __LINE__,
                  QStringLiteral("fail find common record(date: %1)")
                      .arg(date.toString(QStringLiteral("dd.MM.yyyy"))));
            report = map ? *map : RecSrcMap();
        }
    } else {
        m_records.clear();
        m_records.insert(date, map ? *map : RecSrcMap());
        report = map ? *map : RecSrcMap();
    }
    if (pair) {
        auto list = report.find(pair->first);
        if (list != report.end()) {
            // The hits go into report only. m_records keeps the plain recordings, so repeating the
            // search does not pile up hits, and the list PlayAtTime uses below does not contain
            // them.
            for (CRecordBean hit : pair->second) {
                hit.type = 6;
                list->push_back(hit);
            }
            // Set before playing, since PlayAtTime below plays from m_source and returns at once
            // if it is 0.
            m_source = int(pair->first);
        } else {
            UiLog(4, kVideoPlaybackmgrLogSrc, __LINE__,
                  QStringLiteral("fail find related src record(date: %1, src: %2)")
                      .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                      .arg(int(pair->first)));
        }
    }
    emit refresh_record(date, report, m_pane);

    int dayBegin = 0;
    int dayEnd = 0;
    GetDevDayRange(m_channel, date, dayBegin, dayEnd, 0);
    // SmartSearch lowered this flag, so it is up only if a replay was started while the search
    // ran. That record is then played on, and as in SeekTo the slider flag is lowered after
    // PlayRecord has raised it.
    if (m_replayFlag) {
        PlayRecord(m_current.first, dayBegin);
        m_sliderFlag = false;
    } else {
        // Force makes the day play anew even if its begin lies in the current run, where a plain
        // call would only seek. Smart keeps a cached day that lacks this source from being
        // searched again.
        PlayAtTime(dayBegin, m_source, m_status->status.nPlaySpeed, true, true);
    }
}

void VideoPlaybackMgr::SearchRecDailyStatus(uint mask, const CRecMonthInfo& month)
{
    emit searchrec_dailystatus(mask, month);
}

void VideoPlaybackMgr::OnFinshRecDailyStatus(MonthStatusPtr result)
{
    // A null result is reported as a default one, so the receiver still gets its signal.
    CRecMonthResult copy = result ? *result : CRecMonthResult();
    emit refresh_dailyrecresult(copy);
}

#include "moc_video_playbackmgr.cpp"
