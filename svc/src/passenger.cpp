// People counting on the simulated site. A counting camera's people form a
// fixed pattern per channel and local day, so that a span in the past gives
// the same numbers on every run and any bucket is summed without walking its
// minutes: the people entering in an hour of the day spread evenly over its
// minutes, and every person leaves an hour after entering, never later than
// the day's end. Left therefore never runs ahead of entered within a day, and
// minutes add up to their hour, hours to their day, days to their month and
// months to their year.

#include "base/thread_name.h"
#include "svc_passenger.h"

#include "core/core.h"
#include "core/device_store.h"
#include "svc_clock.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace svc;

namespace {

// The counting's pacing on the library's clock: asking one camera takes this.
constexpr auto kTrafficChannelStep = std::chrono::milliseconds(5);

uint64_t trafficMix(uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// People entering per hour of the day, before the channel's own scale: quiet
// at night, busy in the morning and the late afternoon.
constexpr int kTrafficProfile[24] = {2,  1,  1,  1,  2,  5,  15, 40, 70, 60, 45, 50,
                                     65, 55, 45, 50, 65, 80, 60, 40, 25, 15, 8,  4};

// One local day: its start in seconds since 1970 and its length in minutes
// (1380 to 1500 on the days the clocks change).
struct TrafficDay
{
    long long start = 0;
    long long julian = 0;
    int minutes = 1440;
};

class TrafficModel
{
public:
    // Entered in the day's minutes [a, b).
    static uint64_t entered(CHN_ID chn, const TrafficDay& day, long long a, long long b)
    {
        a = std::max<long long>(a, 0);
        b = std::min<long long>(b, day.minutes);
        uint64_t sum = 0;
        if (b <= a)
            return 0;
        for (long long hour = a / 60; hour * 60 < b; ++hour) {
            const long long from = std::max(a, hour * 60) - hour * 60;
            const long long to = std::min(b, hour * 60 + 60) - hour * 60;
            const uint64_t rate = hourRate(chn, day, int(hour));
            sum += rate * uint64_t(to) / 60 - rate * uint64_t(from) / 60;
        }
        return sum;
    }
    // Left in the day's minutes [a, b): those who entered an hour before.
    static uint64_t left(CHN_ID chn, const TrafficDay& day, long long a, long long b)
    {
        return entered(chn, day, a - 60, std::min<long long>(b, day.minutes) - 60);
    }

private:
    static uint64_t hourRate(CHN_ID chn, const TrafficDay& day, int hour)
    {
        const uint64_t h = trafficMix(uint64_t(chn) * 0x9e3779b97f4a7c15ULL
                                      ^ trafficMix(uint64_t(day.julian) * 48 + uint64_t(hour)));
        const uint64_t scale = 40 + trafficMix(uint64_t(chn)) % 80; // percent
        const uint64_t mean = uint64_t(kTrafficProfile[hour % 24]) * scale / 100;
        return mean / 2 + h % (mean + 1);
    }
};

// The local days that cover [from, to).
std::vector<TrafficDay> trafficDays(long long from, long long to)
{
    std::vector<TrafficDay> days;
    QDate date = QDateTime::fromSecsSinceEpoch(from).date();
    while (true) {
        TrafficDay d;
        d.start = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
        const long long next = QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
        if (d.start >= to)
            break;
        d.julian = date.toJulianDay();
        d.minutes = int((next - d.start) / 60);
        days.push_back(d);
        date = date.addDays(1);
    }
    return days;
}

// The bucket starts of a condition, the end last; empty when the unit or span
// is not valid or there are more than 60 buckets.
std::vector<long long> trafficBuckets(const CTrafficStatisticsCond& cond)
{
    std::vector<long long> edges;
    const long long start = cond.udwStart;
    const long long end = cond.udwEnd;
    const bool known = (cond.nUnit >= TRAFFIC_UNIT_MINUTE && cond.nUnit <= TRAFFIC_UNIT_MONTH)
                       || cond.nUnit == TRAFFIC_UNIT_YEAR;
    if (!known || end <= start)
        return edges;
    const QDateTime first = QDateTime::fromSecsSinceEpoch(start);
    for (int i = 0;; ++i) {
        long long edge = 0;
        switch (cond.nUnit) {
        case TRAFFIC_UNIT_MINUTE: edge = start + 60LL * i; break;
        case TRAFFIC_UNIT_HOUR: edge = start + 3600LL * i; break;
        case TRAFFIC_UNIT_DAY: edge = first.addDays(i).toSecsSinceEpoch(); break;
        case TRAFFIC_UNIT_MONTH: edge = first.addMonths(i).toSecsSinceEpoch(); break;
        default: edge = first.addYears(i).toSecsSinceEpoch(); break;
        }
        if (edge >= end) {
            edges.push_back(end);
            break;
        }
        if (i == SVC_TRAFFIC_MAX_BUCKETS)
            return {};
        edges.push_back(edge);
    }
    return edges;
}

struct TrafficSearch
{
    CTrafficStatisticsCond cond;
    std::vector<long long> edges;
    std::list<CTrafficStatisticsData> results;
    unsigned progress = 0;
    bool stopped = false;
    std::thread thread;
};

class TrafficState : public FamilyState
{
public:
    explicit TrafficState(Core&) {}
    ~TrafficState() override { stop(); }

    void stop() override
    {
        std::map<long long, std::shared_ptr<TrafficSearch>> all;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            all.swap(m_searches);
        }
        for (auto& [id, s] : all)
            end(s);
    }

    long long add(std::shared_ptr<TrafficSearch> s)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const long long id = ++m_lastId;
        m_searches[id] = s;
        s->thread = svc::namedThread("passenger", [this, s] { run(*s); });
        return id;
    }

    std::shared_ptr<TrafficSearch> find(long long id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_searches.find(id);
        return it == m_searches.end() ? nullptr : it->second;
    }

    template<class F> auto read(TrafficSearch& s, F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(s);
    }

    bool remove(long long id)
    {
        std::shared_ptr<TrafficSearch> s;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_searches.find(id);
            if (it == m_searches.end())
                return false;
            s = it->second;
            m_searches.erase(it);
        }
        end(s);
        return true;
    }

private:
    void end(const std::shared_ptr<TrafficSearch>& s)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            s->stopped = true;
        }
        m_wake.notify_all();
        if (s->thread.joinable())
            s->thread.join();
    }

    void run(TrafficSearch& s)
    {
        const long long now = QDateTime::currentSecsSinceEpoch();
        const std::vector<TrafficDay> days = trafficDays(s.edges.front(), s.edges.back());
        const std::size_t total = s.cond.chnIds.size();
        std::size_t done = 0;
        for (CHN_ID chn : s.cond.chnIds) {
            CTrafficStatisticsData data = count(chn, s.edges, days, now);
            std::unique_lock<std::mutex> lock(m_mutex);
            SvcClock::Get().WaitUntil(m_wake, lock, SvcClock::Get().Now() + kTrafficChannelStep,
                                      [&] { return s.stopped; });
            if (s.stopped)
                return;
            s.results.push_back(std::move(data));
            ++done;
            s.progress = unsigned(done * 100 / total);
        }
    }

    static CTrafficStatisticsData count(CHN_ID chn, const std::vector<long long>& edges,
                                        const std::vector<TrafficDay>& days, long long now)
    {
        CTrafficStatisticsData data;
        data.lChnId = chn;
        CChannelBean c;
        bool found = false;
        core().store().read([&](sqlite3* db) -> int {
            Statement st(db, (std::string("SELECT ") + kChannelColumns
                              + " FROM channels c JOIN devices d ON d.id = c.device_id "
                                "WHERE c.id = ?")
                                 .c_str());
            st.bind(1, static_cast<long long>(chn));
            if (st.next()) {
                c = readChannel(st);
                found = true;
            }
            return 0;
        });
        data.strChnName = c.name;
        const bool online = SvcIsOnlineStatus(c.stateCode);
        if (found && !driverOf(chn).makesUp(MadeUp::Captures)) {
            data.nResult = SvcErr::NOT_SUPPORTED;
            return data;
        }
        if (!found || !c.counting || !online) {
            data.nResult = found && !online ? 2019 : SvcErr::NOT_FOUND;
            return data;
        }
        data.nResult = 1;
        data.udwCount = uint32_t(edges.size() - 1);
        // Only whole minutes that have passed are counted.
        const long long counted = now / 60 * 60;
        std::size_t d = 0;
        for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
            const long long from = edges[b];
            const long long to = std::min(edges[b + 1], counted);
            uint64_t in = 0;
            uint64_t out = 0;
            while (d < days.size() && days[d].start + days[d].minutes * 60LL <= from)
                ++d;
            for (std::size_t k = d; k < days.size() && days[k].start < to; ++k) {
                const TrafficDay& day = days[k];
                const long long a = (std::max(from, day.start) - day.start) / 60;
                const long long z = (to - day.start) / 60;
                in += TrafficModel::entered(chn, day, a, z);
                out += TrafficModel::left(chn, day, a, z);
            }
            data.udwEnter[b] = uint32_t(std::min<uint64_t>(in, 0xffffffffu));
            data.udwLeft[b] = uint32_t(std::min<uint64_t>(out, 0xffffffffu));
        }
        return data;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<long long, std::shared_ptr<TrafficSearch>> m_searches;
    long long m_lastId = 0;
};

TrafficState& traffic()
{
    return core().family<TrafficState>();
}

} // namespace

int SvcPassengerFlow::AvSearchPassengerFlow(CTrafficStatisticsCond& cond, long long& searchId)
{
    if (const int rc = svc::requireRight(SvcRight::PEOPLE_COUNTING))
        return rc;
    if (cond.chnIds.empty())
        return SvcErr::INVALID_PARAM;
    auto s = std::make_shared<TrafficSearch>();
    s->cond = cond;
    s->edges = trafficBuckets(cond);
    if (s->edges.size() < 2)
        return SvcErr::INVALID_PARAM;
    searchId = traffic().add(s);
    return SvcErr::OK;
}

int SvcPassengerFlow::AvGetTreafficSearchPro(long long searchId, unsigned& progress)
{
    if (const int rc = svc::requireRight(SvcRight::PEOPLE_COUNTING))
        return rc;
    auto s = traffic().find(searchId);
    if (!s)
        return SvcErr::NOT_FOUND;
    progress = traffic().read(*s, [](TrafficSearch& t) { return t.progress; });
    return SvcErr::OK;
}

int SvcPassengerFlow::AvGetTrafficData(long long searchId, std::list<CTrafficStatisticsData>& data)
{
    if (const int rc = svc::requireRight(SvcRight::PEOPLE_COUNTING))
        return rc;
    auto s = traffic().find(searchId);
    if (!s)
        return SvcErr::NOT_FOUND;
    data = traffic().read(*s, [](TrafficSearch& t) { return t.results; });
    return SvcErr::OK;
}

int SvcPassengerFlow::AvStopTrafficSearch(long long searchId)
{
    if (!existingCore())
        return SvcErr::OK;
    return traffic().remove(searchId) ? int(SvcErr::OK) : int(SvcErr::NOT_FOUND);
}
