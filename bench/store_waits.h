#pragma once

// What the flood benchmarks measure of the store's lock: another process
// loading the disk beside them, and the GUI thread's longest wait for the
// store. Kept apart from flood_probe.h: the library's own namespace comes
// with it.

#include "../svc/src/store_hooks.h"
#include "bench_aim.h"

#include <QProcess>
#include <QString>

#include <thread>

namespace FloodProbe {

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
