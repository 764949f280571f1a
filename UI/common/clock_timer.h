#pragma once

// A timer of the client that runs on the installed clock (svc_clock.h): on
// the real clock it is a QTimer, on a clock a test moves it fires when that
// clock passes its moment. Used where a rule of the client depends on time,
// so that tests check the rule without waiting for it.

#include "svc_clock.h"

#include <QObject>
#include <QTimer>

class ClockTimer : public QObject, private SvcClockAlarm
{
    Q_OBJECT

public:
    explicit ClockTimer(QObject* parent = nullptr);
    ~ClockTimer() override;

    // As QTimer: changing the interval of a running timer starts it again.
    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_armed || m_timer.isActive(); }

    void start();
    void start(int ms);
    void stop();

    // Calls slot on receiver once, ms from now, unless receiver is gone by then.
    template<typename Receiver, typename Slot>
    static void singleShot(int ms, Receiver* receiver, Slot slot)
    {
        auto* timer = new ClockTimer(receiver);
        timer->setSingleShot(true);
        connect(timer, &ClockTimer::timeout, receiver, slot);
        connect(timer, &ClockTimer::timeout, timer, &QObject::deleteLater);
        timer->start(ms);
    }

signals:
    void timeout();

private:
    void Ring() override;
    void Rehome() override;

    QTimer m_timer;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_armed = false; // waiting on a clock other than the real one
};
