#pragma once

// Sends e-mail letters one at a time through the service library, in the
// order they were queued, pausing a second after each send and sleeping
// while none is queued. Its owner queues letters from the GUI thread and
// never waits for a send; the first letter starts the thread.

#include "svc_beans_alarm.h"

#include <QList>
#include <QThread>

#include <condition_variable>
#include <mutex>

class SendEmailThread : public QThread
{
public:
    SendEmailThread();

    void run() override;
    // Queues a copy of the letter, starts the thread unless it runs or was
    // stopped, and returns at once.
    virtual void AddLetter(CEmailLetter letter);
    // Asks the thread to end; it ends at once unless it is sending, and
    // letters still queued then are never sent.
    void Stop();

private:
    // Waits a second on the installed clock, or less when Stop is called.
    void Pause();

    // The queue and the stop, and the wake for either.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QList<CEmailLetter> m_letters;
    bool m_stop = false;
};
