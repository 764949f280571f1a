#pragma once

// What the pane benchmarks share: CPU time, a wait that keeps the event loop
// turning, and a count of the paint events of the widgets watched.

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>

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

} // namespace PaneBench
