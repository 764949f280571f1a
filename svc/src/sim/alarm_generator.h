#pragma once

// Alarms of the simulated site: on its own thread, now and then one on-line
// camera channel reports motion, tampering or video loss, or an alarm input
// of a recorder goes off, so that an operator sees alarms arrive.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace svc {

class Core;

class AlarmGenerator
{
public:
    explicit AlarmGenerator(Core& core)
        : m_core(core)
    {}
    ~AlarmGenerator();

    // intervalSec: mean gap between alarms over the site; 0 = none.
    void start(int intervalSec);
    void stop();

    // Raises one alarm on a random on-line source now; 0 when one was raised.
    int raiseOne();

private:
    void loop(int intervalSec);

    Core& m_core;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

} // namespace svc
