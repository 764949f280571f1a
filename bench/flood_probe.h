#pragma once

// What the flood benchmarks of the client pages share: the resident memory,
// milliseconds since a moment, and a 10 ms GUI timer whose lateness shows how
// a flood weighs on the GUI thread, with the peak of the resident memory
// sampled as it runs.

#include "bench_aim.h"
#include "process_status.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace FloodProbe {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

using HalvernTest::residentMb;

class GuiLateness
{
public:
    GuiLateness()
    {
        m_before = m_peak = residentMb();
        m_clock.start();
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_lateness.push_back(double(std::max<qint64>(0, now - m_expected)));
            m_expected = now + 10;
            if (++m_ticks % 50 == 0)
                m_peak = std::max(m_peak, residentMb());
        });
        m_tick.start(10);
    }

    // Stops the timer and prints the lateness (against its aim) and the
    // memory growth.
    void stopAndPrint(double latenessAimMs = 100)
    {
        m_tick.stop();
        const double after = residentMb();
        // Sampled every half second, the peak could miss the end itself.
        m_peak = std::max(m_peak, after);
        std::sort(m_lateness.begin(), m_lateness.end());
        const double worst = m_lateness.empty() ? 0 : m_lateness.back();
        const double p99 = m_lateness.empty()
                               ? 0
                               : m_lateness[size_t(double(m_lateness.size() - 1) * 0.99)];
        printAim("GUI timer lateness, worst", worst, "ms", latenessAimMs);
        std::printf("  %-44s %8.1f ms\n", "GUI timer lateness, 99th percentile", p99);
        printAim("resident memory growth", after - m_before, "MB", 64);
        std::printf("  %-44s %8.1f MB\n", "resident memory growth, peak", m_peak - m_before);
    }

private:
    QElapsedTimer m_clock;
    qint64 m_expected = 10;
    QTimer m_tick;
    int m_ticks = 0;
    double m_before = 0;
    double m_peak = 0;
    std::vector<double> m_lateness;
};

} // namespace FloodProbe
