#include "sim/alarm_generator.h"

#include "alarm_hooks.h"
#include "core/core.h"
#include "svc_errors.h"
#include "svc_types.h"

#include <QRandomGenerator>

#include <sqlite3.h>

#include <chrono>
#include <vector>

namespace svc {
namespace {

struct Kind
{
    int type;
    int level;
};

// Video channel alarms: motion, tampering, video loss.
const Kind kVideoKinds[] = {{501, 2}, {501, 2}, {503, 1}, {505, 0}};
const Kind kInputKind = {601, 1};

} // namespace

AlarmGenerator::~AlarmGenerator()
{
    stop();
}

void AlarmGenerator::start(int intervalSec)
{
    stop();
    if (intervalSec <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    m_thread = std::thread(&AlarmGenerator::loop, this, intervalSec);
}

void AlarmGenerator::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

int AlarmGenerator::raiseOne()
{
    struct Source
    {
        long long id;
        int type;
    };
    std::vector<Source> sources;
    const int rc = m_core.store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT c.id, c.type FROM channels c JOIN devices d ON d.id = "
                         "c.device_id WHERE c.type IN (0, 2) AND d.dev_class = 0 "
                         "AND c.state IN (0, 5095, 5116) AND d.status IN (0, 5095, 5116) "
                         "ORDER BY c.id");
        while (st.next())
            sources.push_back({st.int64(0), st.int32(1)});
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc != 0)
        return rc;
    if (sources.empty())
        return SvcErr::NOT_FOUND;
    QRandomGenerator* rnd = QRandomGenerator::global();
    const Source& s = sources[rnd->bounded(int(sources.size()))];
    const Kind k = s.type == CHANNEL_TYPE_ALARM_IN
                       ? kInputKind
                       : kVideoKinds[rnd->bounded(int(sizeof(kVideoKinds) / sizeof(Kind)))];
    return raiseAlarmIn(m_core, k.type, s.id, k.level);
}

void AlarmGenerator::loop(int intervalSec)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto stopping = [this] { return m_stopping; };
    for (;;) {
        const long long ms = 1000LL * intervalSec / 2
                             + QRandomGenerator::global()->bounded(1000 * intervalSec + 1);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(ms), stopping))
            return;
        lock.unlock();
        raiseOne();
        lock.lock();
    }
}

} // namespace svc
