#pragma once

// The faces the simulated site sees: on a library thread, every on-line face camera captures a face and the face
// terminal sees a passer, each at the rate of the settings.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace svc {

class Core;

class FaceGenerator
{
public:
    explicit FaceGenerator(Core& core)
        : m_core(core)
    {}
    ~FaceGenerator();

    // Gaps in milliseconds; 0 = none of that kind.
    void start(int captureMs, int passMs);
    void stop();

private:
    void loop(int captureMs, int passMs);
    void captureRound(unsigned int seed);
    void passRound(unsigned int seed);

    Core& m_core;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

} // namespace svc
