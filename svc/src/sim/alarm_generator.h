#pragma once

// Alarms of the simulated site: on its own thread, now and then one on-line
// camera channel reports motion, tampering or video loss, or an alarm input
// of a recorder goes off, so that an operator sees alarms arrive; the server
// reports a fault and later its recovery; stored alarms past their retention
// are removed.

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

    // intervalSec: mean gap between alarms over the site; serverIntervalSec:
    // between the server's own alarms; 0 = none of that kind.
    void start(int intervalSec, int serverIntervalSec = 0);
    void stop();

    // Raises one alarm on a random on-line source now; 0 when one was raised.
    int raiseOne();
    // Raises the server's fault, or its recovery after a fault; 0 when raised.
    int raiseServerOne();

private:
    void loop(int intervalSec, int serverIntervalSec);

    Core& m_core;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_serverFault = false; // touched by the generator's thread (or a test) only
};

} // namespace svc
