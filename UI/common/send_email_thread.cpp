#include "common/send_email_thread.h"

#include "service_manager.h"
#include "svc_clock.h"

#include <QMutexLocker>

namespace {

constexpr auto kPause = std::chrono::seconds(1);

} // namespace

SendEmailThread::SendEmailThread() = default;

void SendEmailThread::AddLetter(CEmailLetter letter)
{
    QMutexLocker lock(&m_mutex);
    m_letters.append(letter);
}

void SendEmailThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop = true;
    }
    m_stopWake.notify_all();
}

void SendEmailThread::Pause()
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    SvcClock& clock = SvcClock::Get();
    clock.WaitUntil(m_stopWake, lock, clock.Now() + kPause, [this] { return m_stop; });
}

void SendEmailThread::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_stopMutex);
            if (m_stop)
                return;
        }
        CEmailLetter letter;
        {
            QMutexLocker lock(&m_mutex);
            if (m_letters.isEmpty()) {
                lock.unlock();
                Pause();
                continue;
            }
            // The letter leaves the queue whatever the send's outcome: a
            // failed letter is dropped, not retried.
            letter = m_letters.takeFirst();
        }
        // Outside the lock, so that queuing never waits for a send.
        CServiceManager::GetInstance()->SendMail(letter);
        Pause();
    }
}
