#include "media/scheduled_recordings.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_driver.h"
#include "core/library_clock.h"
#include "media/kept_recordings.h"
#include "media/live_stream.h"
#include "media/play_registry.h"
#include "sim/recordings.h"
#include "store/store.h"
#include "svc_clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <sqlite3.h>

#if defined(__GLIBC__)
#include <pthread.h>
#endif

namespace svc {
namespace media {

namespace {

// The longest the schedules go unread: a camera added or gone, or a device
// clock moved, is seen by then.
constexpr long long kLongestWaitMs = 60000;
// How long before a section the stream is opened: its recording then starts
// at the key frame before the section rather than the first one after the
// camera answered.
constexpr long long kLeadMs = 10000;

// Where a channel's schedule stands at a moment (library milliseconds).
struct Standing
{
    bool stream = false; // in a section or about to be
    bool record = false; // in a section
    long long changesAt = LLONG_MAX;
};

Standing standingOf(CHN_ID chnId, long long nowMs)
{
    Standing out;
    CLocalRecordPlanBean plan;
    long long storedAt = 0;
    if (!storedRecordPlan(chnId, plan, storedAt) || !plan.enabled)
        return out;
    const long long shiftMs = deviceClockShift(chnId) * 1000;
    const long long at = (nowMs + shiftMs) / 1000;
    // Two days ahead covers a section that runs over midnight into the next.
    const auto spans = scheduledSpans(plan, at, at + 2 * 86400);
    if (spans.empty())
        return out;
    // Sections that meet are one recording.
    long long begin = spans.front().first;
    long long end = spans.front().second;
    for (size_t i = 1; i < spans.size() && spans[i].first <= end; ++i)
        end = std::max(end, spans[i].second);
    // The section's first second is cut to the present.
    begin = begin * 1000 - shiftMs;
    end = end * 1000 - shiftMs;
    if (begin <= nowMs)
        begin = std::min(begin, nowMs);
    out.record = begin <= nowMs && nowMs < end;
    out.stream = begin - kLeadMs <= nowMs && nowMs < end;
    out.changesAt = nowMs < begin - kLeadMs ? begin - kLeadMs : nowMs < begin ? begin : end;
    return out;
}

// The channels with a stored schedule that their own driver serves.
std::vector<CHN_ID> scheduledChannels()
{
    std::vector<CHN_ID> out;
    core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT chn_id FROM rec_plans WHERE enabled <> 0 AND read_only = 0");
        while (st.next())
            out.push_back(st.int64(0));
        return 0;
    });
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](CHN_ID c) { return driverOf(c).makesUp(MadeUp::Recordings); }),
              out.end());
    return out;
}

class ScheduledRecordings : public FamilyState
{
public:
    explicit ScheduledRecordings(Core&)
    {
        // The streams and the centre's recordings are made first, so that
        // the library's stop ends this family before them.
        liveStreamOf(nullptr);
        endKeptRecording(nullptr);
        m_thread = std::thread([this] { run(); });
    }
    ~ScheduledRecordings() override { stop(); }

    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        std::map<CHN_ID, Running> all;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            all.swap(m_running);
        }
        for (auto& r : all)
            end(r.first, r.second.key.get());
        // The library stops: a stream still handing its last piece what it
        // had received ends with what it handed.
        std::map<N_HWND, std::unique_ptr<char>> finishing;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            finishing.swap(m_finishing);
        }
        for (auto& f : finishing)
            stopLiveStream(f.first);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished.clear();
    }

    void changed()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_changed = true;
        }
        m_cv.notify_all();
    }

    bool records(CHN_ID chnId)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_running.find(chnId);
        return it != m_running.end() && it->second.recording && it->second.writing->load();
    }

private:
    // A channel's stream, under a key of its own: the address of a byte no
    // pane can have; and whether it is kept on the centre.
    struct Running
    {
        std::unique_ptr<char> key = std::make_unique<char>(0);
        bool recording = false;
        // A piece of the recording is being written (the stream is up).
        std::shared_ptr<std::atomic<bool>> writing = std::make_shared<std::atomic<bool>>(false);
    };

    // A piece began or ended: the panes that show the channel are told on
    // this family's thread (the recording's lock is held here).
    void pieceWritten(CHN_ID chnId, const std::shared_ptr<std::atomic<bool>>& flag, bool on)
    {
        if (flag->exchange(on) == on)
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_marked.insert(chnId);
            m_changed = true;
        }
        m_cv.notify_all();
    }

    void record(CHN_ID chnId, N_HWND key, const std::shared_ptr<std::atomic<bool>>& flag)
    {
        // A stream still waiting to be opened again is tried now rather
        // than at the end of its wait.
        retryLiveStream(key);
        const auto written = [this, chnId, flag](bool on) { pieceWritten(chnId, flag, on); };
        if (!startKeptRecording(key, chnId, written))
            svcLog(4, "svc/media", __LINE__,
                   QStringLiteral("Scheduled recording of channel [%1] not started").arg(chnId));
        else
            svcLog(2, "svc/media", __LINE__,
                   QStringLiteral("Scheduled recording of channel [%1] started").arg(chnId));
    }
    // The section is over: its last piece takes what the stream received
    // before its end (the pool may be behind the stream); ended, once it has.
    static void endRecord(CHN_ID chnId, N_HWND key,
                          std::function<void()> ended = std::function<void()>())
    {
        if (stopKeptRecording(key, ended))
            logEnded(chnId);
        else if (ended)
            ended();
    }
    // The library stops: the stream and its recording end at once.
    static void end(CHN_ID chnId, N_HWND key)
    {
        if (endKeptRecording(key))
            logEnded(chnId);
        stopLiveStream(key);
    }
    static void logEnded(CHN_ID chnId)
    {
        svcLog(2, "svc/media", __LINE__,
               QStringLiteral("Scheduled recording of channel [%1] ended").arg(chnId));
    }
    // The stream is no longer wanted: stopped once its last piece is
    // finished, its key kept until then.
    void endThenStop(CHN_ID chnId, std::unique_ptr<char> key)
    {
        const N_HWND h = key.get();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finishing[h] = std::move(key);
        }
        endRecord(chnId, h, [this, h] {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_finished.push_back(h);
                m_changed = true;
            }
            m_cv.notify_all();
        });
    }
    void stopFinished()
    {
        std::vector<std::unique_ptr<char>> keys;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (N_HWND h : m_finished) {
                auto it = m_finishing.find(h);
                if (it == m_finishing.end())
                    continue;
                keys.push_back(std::move(it->second));
                m_finishing.erase(it);
            }
            m_finished.clear();
        }
        for (const auto& k : keys)
            stopLiveStream(k.get());
    }

    void run()
    {
#if defined(__GLIBC__)
        pthread_setname_np(pthread_self(), "rec-schedule");
#endif
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stopping) {
            m_changed = false;
            lock.unlock();
            const long long now = clockNowMs();
            long long next = now + kLongestWaitMs;
            std::map<CHN_ID, Standing> wanted;
            const std::vector<CHN_ID> scheduled = scheduledChannels();
            for (CHN_ID chn : scheduled) {
                const Standing s = standingOf(chn, now);
                next = std::min(next, s.changesAt);
                if (s.stream)
                    wanted[chn] = s;
            }
            settle(wanted);
            lock.lock();
            std::set<CHN_ID> marked;
            marked.swap(m_marked);
            lock.unlock();
            // Their record marks follow the schedule's recording.
            for (CHN_ID chn : marked)
                PlayRegistry::instance().refreshLivePlaysOf(chn);
            lock.lock();
            if (m_stopping || m_changed)
                continue;
            // Without a schedule there is nothing to be due: the thread waits
            // for a stored schedule, not on the clock (whose waiting threads
            // a replaced clock runs and counts).
            if (scheduled.empty() && m_running.empty()) {
                m_cv.wait(lock, [this] { return m_stopping || m_changed; });
                continue;
            }
            SvcClock& clock = SvcClock::Get();
            const auto due = clock.Now() + std::chrono::milliseconds(std::max(10LL, next - now));
            clock.WaitUntil(m_cv, lock, due, [this] { return m_stopping || m_changed; });
        }
    }

    // Brings the streams and their recordings in line with what is wanted.
    void settle(const std::map<CHN_ID, Standing>& wanted)
    {
        std::vector<std::pair<CHN_ID, std::unique_ptr<char>>> ended;
        std::vector<std::pair<CHN_ID, N_HWND>> opened, unrecorded;
        struct Recorded
        {
            CHN_ID chnId;
            N_HWND key;
            std::shared_ptr<std::atomic<bool>> writing;
        };
        std::vector<Recorded> recorded;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (auto it = m_running.begin(); it != m_running.end();) {
                if (wanted.count(it->first)) {
                    ++it;
                    continue;
                }
                ended.emplace_back(it->first, std::move(it->second.key));
                it = m_running.erase(it);
            }
            for (const auto& w : wanted) {
                auto found = m_running.find(w.first);
                if (found == m_running.end()) {
                    found = m_running.emplace(w.first, Running()).first;
                    opened.emplace_back(w.first, found->second.key.get());
                }
                Running& r = found->second;
                if (w.second.record != r.recording) {
                    r.recording = w.second.record;
                    if (r.recording)
                        recorded.push_back({w.first, r.key.get(), r.writing});
                    else
                        unrecorded.emplace_back(w.first, r.key.get());
                }
            }
        }
        for (auto& e : ended)
            endThenStop(e.first, std::move(e.second));
        stopFinished();
        for (auto& o : opened)
            startHeadlessStream(o.second, o.first, 0);
        for (auto& u : unrecorded)
            endRecord(u.first, u.second);
        for (auto& r : recorded)
            record(r.chnId, r.key, r.writing);
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stopping = false;
    bool m_changed = false;
    std::map<CHN_ID, Running> m_running;
    std::set<CHN_ID> m_marked; // channels whose panes' marks are due a refresh
    // The streams whose recording ended and whose last piece is still being
    // handed what they had received, by their keys; those of them whose
    // piece is finished, due to be stopped.
    std::map<N_HWND, std::unique_ptr<char>> m_finishing;
    std::vector<N_HWND> m_finished;
    std::thread m_thread;
};

} // namespace

void startScheduledRecordings()
{
    core().family<ScheduledRecordings>();
}

void recordSchedulesChanged()
{
    if (Core* c = existingCore())
        c->family<ScheduledRecordings>().changed();
}

bool scheduleRecords(CHN_ID chnId)
{
    Core* c = existingCore();
    return c && c->family<ScheduledRecordings>().records(chnId);
}

} // namespace media
} // namespace svc
