#pragma once

// The faces the simulated site sees: on a library thread, the on-line face
// cameras capture faces and the face terminal sees a passer, each at the rate
// of the settings. A round of captures takes a few cameras in turn, so that
// a site of thousands of face cameras costs its library what a small one
// does; a site of no more cameras than a round takes has each capture in
// every round.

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
    long long m_lastCamera = 0; // the channel of the last round's last capture
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

} // namespace svc
