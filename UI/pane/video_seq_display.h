#pragma once

// The sequence of one pane: the channels of a sequence resource shown one
// after another, each for the resource's dwell interval, wrapping at the end.
// While no sequence runs the same timer ticks every 30 seconds, and the pane
// then retries a view channel the library could not link yet.

#include "service_manager.h"

#include <QObject>

class ClockTimer;
class PaneSequence;

class VideoSeqDisplay : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIdleTickMs = 30000;

    // Starts idle.
    explicit VideoSeqDisplay(PaneSequence* pane, QObject* parent = nullptr);

    // Loads the resource and plays its first channel; a resource that cannot
    // be read or has no channels leaves the pane idle (its video untouched).
    void Start(COMMON_ID id);
    // Back to idle: no resource, the idle tick.
    void Stop();
    void Next();
    void Prev();
    void PauseResume();
    void PlayCurrent();

    // A sequence runs exactly while the id is above 0.
    COMMON_ID Id() const { return m_seq.id; }
    bool IsRunning() const { return m_seq.id > 0; }
    bool IsPaused() const { return m_paused; }
    int CurrentIndex() const { return m_index; }
    const CPatrolBean& Sequence() const { return m_seq; }
    ClockTimer* Timer() const { return m_timer; }

signals:
    void start_timer(int ms);
    void stop_timer();

public slots:
    void OnTimeout();

private:
    int DwellMs() const;
    void Log(int level, const QString& text) const;

    int m_index = 0;
    CPatrolBean m_seq;
    bool m_paused = false;
    PaneSequence* m_pane = nullptr;
    ClockTimer* m_timer = nullptr;
};
