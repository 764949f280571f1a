#pragma once

// What the pane benchmarks share: CPU time, a wait that keeps the event loop
// turning, a count of the paint events of the widgets watched, and the
// site's cameras.

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "service_manager.h"

#include <sys/resource.h>

#include <functional>
#include <list>
#include <vector>

namespace PaneBench {

// CPU seconds (user and system) of the process (RUSAGE_SELF) or of the
// calling thread (RUSAGE_THREAD).
inline double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() or limitMs, checking every 2 ms; true when
// done() held. The loop sleeps between events as the client's own does: a
// processEvents loop would spin and take a core from the threads being timed.
inline bool waitUntil(const std::function<bool()>& done, int limitMs)
{
    if (done())
        return true;
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || t.elapsed() >= limitMs)
            loop.quit();
    });
    check.start(2);
    loop.exec();
    return done();
}

class PaintCounter : public QObject
{
public:
    long long count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The video channels of the site's encoding devices, in device order.
inline std::vector<CHN_ID> siteCameras()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::vector<CHN_ID> channels;
    std::list<long long> devices;
    svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long d : devices) {
        std::list<CChannelBean> chans;
        svc->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            channels.push_back(c.chnId);
    }
    return channels;
}

} // namespace PaneBench
