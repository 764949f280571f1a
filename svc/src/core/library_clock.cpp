/*
 * Gives the time from the system clock or from a replacement function set by tests; the atomic
 * pointer is loaded once per call, so a concurrent reset cannot null it before use.
 */
#include "core/library_clock.h"

#include <QDateTime>

#include <atomic>

namespace {

std::atomic<svc::ClockFn> g_libraryClock{nullptr};

} // namespace

namespace svc {

long long clockNow()
{
    if (ClockFn fn = g_libraryClock.load())
        return fn();
    return QDateTime::currentSecsSinceEpoch();
}

long long clockNowMs()
{
    if (ClockFn fn = g_libraryClock.load())
        return fn() * 1000;
    return QDateTime::currentMSecsSinceEpoch();
}

void setClockForTests(ClockFn fn)
{
    g_libraryClock.store(fn);
}

} // namespace svc
