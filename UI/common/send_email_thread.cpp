#include "common/send_email_thread.h"

#include "service_manager.h"
#include "svc_clock.h"

namespace {

constexpr auto kPause = std::chrono::seconds(1);

} // namespace

SendEmailThread::SendEmailThread()
{
    // The thread's name in the system's lists, where wake-ups are counted.
    setObjectName(QStringLiteral("mail"));
}

void SendEmailThread::AddLetter(CEmailLetter letter)
{
    bool stopped = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stopped = m_stop;
        m_letters.append(std::move(letter));
    }
    m_wake.notify_all();
    // Started by the first letter: a client that sends none holds no thread.
    if (!stopped && !isRunning())
        start(QThread::InheritPriority);
}

void SendEmailThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
}

void SendEmailThread::Pause()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    SvcClock& clock = SvcClock::Get();
    clock.WaitUntil(m_wake, lock, clock.Now() + kPause, [this] { return m_stop; });
}

void SendEmailThread::run()
{
    for (;;) {
        CEmailLetter letter;
        {
            // An empty queue is waited on until a letter or the stop comes,
            // never looked at again on a timer: an idle client's mail
            // threads do not wake.
            std::unique_lock<std::mutex> lock(m_mutex);
            SvcClock::Get().WaitIdle(m_wake, lock,
                                     [this] { return m_stop || !m_letters.isEmpty(); });
            if (m_stop)
                return;
            // The letter leaves the queue whatever the send's outcome: a
            // failed letter is dropped, not retried.
            letter = m_letters.takeFirst();
        }
        // Outside the lock, so that queuing never waits for a send.
        CServiceManager::GetInstance()->SendMail(letter);
        Pause();
    }
}
