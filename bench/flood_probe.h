#pragma once

// What the flood benchmarks of the client pages share: the resident memory,
// milliseconds since a moment, and a 10 ms GUI timer whose lateness shows how
// a flood weighs on the GUI thread, with the peak of the resident memory
// sampled as it runs.

#include "../svc/src/store_hooks.h"
#include "bench_aim.h"
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace FloodProbe {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

inline double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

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

    // Stops the timer and prints the lateness and the memory growth.
    void stopAndPrint()
    {
        m_tick.stop();
        const double after = residentMb();
        std::sort(m_lateness.begin(), m_lateness.end());
        const double worst = m_lateness.empty() ? 0 : m_lateness.back();
        const double p99 = m_lateness.empty()
                               ? 0
                               : m_lateness[size_t(double(m_lateness.size() - 1) * 0.99)];
        printAim("GUI timer lateness, worst", worst, "ms", 100);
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

// Another process beside the benchmark writing a big file and syncing it to
// the disk over and over, as a recorder or a backup does: a store write that
// syncs the disk then takes as long as the disk is busy.
class DiskLoad
{
public:
    explicit DiskLoad(const QString& folder)
    {
        const QString file = folder + QStringLiteral("/disk-load.bin");
        m_process.start(QStringLiteral("sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("while :; do dd if=/dev/zero of='%1' bs=1M count=256 "
                                        "conv=fsync status=none; done")
                             .arg(file)});
        m_running = m_process.waitForStarted(5000);
    }
    ~DiskLoad()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool running() const { return m_running && m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
    bool m_running = false;
};

// The GUI thread's waits for the store's lock: watched from construction,
// the longest printed against its aim (a frame's time).
class StoreWaits
{
public:
    StoreWaits() { svc::takeStoreLockWaitUs(std::this_thread::get_id()); }
    bool print(bool diskLoaded) const
    {
        const double ms = svc::takeStoreLockWaitUs(std::this_thread::get_id()) / 1000.0;
        return printAim("GUI thread's longest wait for the store", ms, "ms", 16, AimKind::AtMost,
                        diskLoaded ? "a disk-syncing process beside" : "no disk load beside");
    }
};

} // namespace FloodProbe
