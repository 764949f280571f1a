/*
 * Each start asks the installed clock first: if Arm() accepts, the clock calls Ring(), otherwise
 * the QTimer does the waiting. start() stops both beforehand, so they never run together.
 */
#include "common/clock_timer.h"

#include <chrono>

ClockTimer::ClockTimer(QObject* parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
}

ClockTimer::~ClockTimer()
{
    stop();
}

void ClockTimer::setInterval(int ms)
{
    m_interval = ms;
    if (isActive())
        start();
}

void ClockTimer::start(int ms)
{
    m_interval = ms;
    start();
}

void ClockTimer::start()
{
    stop();
    SvcClock& clock = SvcClock::Get();
    if (clock.Arm(this, clock.Now() + std::chrono::milliseconds(m_interval))) {
        m_armed = true;
        return;
    }
    m_timer.setSingleShot(m_singleShot);
    m_timer.start(m_interval);
}

void ClockTimer::stop()
{
    m_timer.stop();
    if (m_armed) {
        m_armed = false;
        SvcClock::Get().Disarm(this);
    }
}

void ClockTimer::Ring()
{
    m_armed = false;
    // Started again before the signal, so that a slot calling stop() ends the repetition instead
    // of being overruled.
    if (!m_singleShot)
        start();
    emit timeout();
}

void ClockTimer::Rehome()
{
    if (!m_armed)
        return;
    m_armed = false;
    start();
}

#include "moc_clock_timer.cpp"
