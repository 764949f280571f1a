#pragma once

// How long the GUI thread's event loop went without turning: a 10 ms timer
// whose longest gap between two of its ticks is the longest the thread was
// held by anything (a blocking call, a long paint) since reset().

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace HalvernTest {

class LoopProbe
{
public:
    LoopProbe()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
        reset();
        m_timer.start(10);
    }

    void reset()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
    }

    // The gap running now counts too.
    qint64 longestMs() const { return qMax(m_longest, m_clock.elapsed() - m_last); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace HalvernTest
