#include "alarm/send_email_thread.h"

#include "service_manager.h"

#include <QMutexLocker>

SendEmailThread::SendEmailThread()
    : m_stop(false)
{}

void SendEmailThread::AddLetter(CEmailLetter letter)
{
    QMutexLocker lock(&m_mutex);
    m_letters.append(letter);
}

void SendEmailThread::Stop()
{
    m_stop = true;
}

void SendEmailThread::run()
{
    while (!m_stop) {
        CEmailLetter letter;
        {
            QMutexLocker lock(&m_mutex);
            if (m_letters.isEmpty()) {
                lock.unlock();
                QThread::msleep(1000);
                continue;
            }
            // The letter leaves the queue whatever the send's outcome: a
            // failed letter is dropped, not retried.
            letter = m_letters.takeFirst();
        }
        // Outside the lock, so that queuing never waits for a send.
        CServiceManager::GetInstance()->SendMail(letter);
        QThread::msleep(1000);
    }
}
